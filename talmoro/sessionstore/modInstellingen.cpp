#include "modInstellingen.h"

#include "Staat.h"

namespace modInstellingen {

int AantalOnderdrukt(const QString& codes) { return codes.isEmpty() ? 0 : int(codes.split(u'#').size()) - 1; }

QString AantalOnderdruktTekst(int n) {
    if (n == 0) return QString();
    if (n == 1) return QStringLiteral("Er is 1 functie onderdrukt.");
    return QStringLiteral("Er zijn ") + QString::number(n) + QStringLiteral(" functies onderdrukt.");
}

Zichtbaar PasOnderdrukkingToe(talmoro::Staat& st) {
    const auto heeft = [&](const char* code) { return st.OnderdrukCodes.contains(QLatin1String(code)); };
    Zichtbaar z;
    z.importGroep = !heeft("ODNBB4SP");
    z.bwsFrame = !heeft("ODNBB4ZD");
    st.BWSok1 = st.BWSok2 = z.bwsFrame ? 1 : 0;
    st.MinBWS = 1;
    z.ranking = !heeft("ODRANK");
    st.RankAan = z.ranking ? 1 : 0;
    st.KnopRT = heeft("ODMEDIA") ? 0 : 1;
    st.TLMussAan = heeft("ODUSS") ? 0 : 1;
    z.pdf = !heeft("ODPDF");
    st.MaakPDF = z.pdf ? 1 : 0;
    ZetWin2PDFKeuze(st);
    st.ZOD28Uit = heeft("ODNBB28") ? 1 : 0;
    return z;
}

bool ZetWin2PDFKeuze(talmoro::Staat& st) {
    if (st.MaakPDF == 1 && st.Win2PDFAanwezig == 1) return true;
    st.Win2PDFaan = 0;
    return false;
}

QString HulpRanking() {
    return QStringLiteral("\r\n\r\nDit Rankingsysteem kan gebruikt worden voor zowel TLM-zelf als voor NBB-4.\r\n");
}

QString HulpPDF() {
    return QStringLiteral(
        "Hiermee kunt u een 'pdf'-knopje tonen bij:\r\n  -- Zittinguitslag\r\n  -- Frequentiestaten.\r\n"
        "  -- Scorebriefjes\r\n  -- Spelverdelingen\r\n  -- Competitiestand\r\n"
        "Door daar op te klikken wordt voor alle lijnen achter elkaar de PDF-uitvoer gemaakt en opgeslagen.\r\n"
        "Men moet handmatig voor elk bestand de bestandsnaam typen/kiezen.\r\n\r\n"
        "Met de optie 'Win2PDF' kunnen de bestandsnamen automatisch worden toegekend met voorop de Zittingsdatum en "
        "achtereenvolgens per lijn opgeslagen. Bij meerdere lijnen in een zitting werkt dit zeer snel.\r\n"
        "Het programma 'Win2PDF' moet dan wel op de pc aanwezig zijn.\r\n"
        "Dit programma kan (gratis) van internet worden gedownload.\r\n\r\n"
        "Als de PDF-bestanden worden opgeslagen in zittingmap: '..\\USS\\PDFs' dan zijn ze direct beschikbaar bij het "
        "maken van de 'TLM-Uitslagensite' zie: 'Diversen'.");
}

QString HulpImportGroep() {
    return QStringLiteral(
        "Dit is bij 'Speler-Administratie' de Groep waar ALLE NBB-spelers in worden geplaatst.\r\n\r\nWaarom?\r\n"
        "Wil men van een BWS-zitting ook gebruik kunnen maken van bijzondere TLM-uitslagen e.d. dan moeten 'M/V', "
        "'NBB-Groep' en 'NBB-Bondsnummer' bekend zijn.\r\n"
        "Spelers uit deze standaard-groep kan men eventueel kopieren naar ander groepen.\r\n"
        "Lees meer bij 'Speler-Administratie' > 'Importeer NBB-spelers'\r\n");
}

}  // namespace modInstellingen
