#include "modOnderdrukken.h"

namespace modOnderdrukken {

const QList<Functie>& Functies() {
    static const QList<Functie> functies = {
        {11, "ODBUTLER", "Ik speel geen zittingen met 'Butler-uitslagen'."},
        {12, "ODRANK", "Ik gebruik geen TLM-RANKING-systeem. (zie Diversen > Ranking-manager)"},
        {13, "ODPLI", "Ik gebruik geen PLINTO-optimalisatie bij zittingindeling."},
        {14, "ODSPELV", "Spelverdelingen (voorgeschudde spellen) zijn niet van toepassing."},
        {21, "ODNBB28", "Ik werk niet met NBB-2.8 of NBB-3. (zie Rosterix en import BWS)"},
        {22, "ODBRIT5", "Ik werk niet met Bridge-It-5. (tbv import BWS)"},
        {23, "ODNBB4SP", "Ophalen van SPELER-gegevens uit NBB-4 is niet van toepassing. (zie Rosterix)"},
        {24, "ODNBB4ZD",
         "Uitwisseling van ZITTING-data met NBB-4 en Bridge-IT (zgn. BWS-zitting) is niet van toepassing."},
        {25, "ODNBB4VT", "Ik speel geen VIERTALLEN. (Viertallen kan alleen i.c.m. NBB-4, zie Diversen)"},
        {31, "ODBRMATE", "Ik gebruik geen Bridgemates."},
        {32, "ODFORMSC", "Ik gebruik geen Blankora."},
        {33, "ODSCOREVIA",
         "Ik gebruik geen Scorevia. (met tablet of pc via Internet doorgeven van gespeelde contracten)"},
        {34, "ODLOGB", "Ik maak geen gebruik van Logboek-contracten. (alleen beschikbaar bij Bridgemategebruik en BWS)"},
        {41, "ODFREQ", "Ik gebruik geen 'Frequentiestaten'."},
        {42, "ODSCOREB", "Ik gebruik geen persoonlijke 'Scorebriefjes' met uitslagen per tafel."},
        {43, "ODSCOREK", "Ik gebruik geen 'Scorekaarten' met contracten."},
        {45, "ODMEDIA", "Ik stuur geen uitslagen naar de MEDIA. (met 'Redactie-tekst')"},
        {46, "ODPDF", "Ik maak normaliter geen PDF-bestanden t.b.v. printen."},
        {47, "ODUSS", "Ik maak geen gebruik van de TLM-UITSLAGEN-site. (zie Diversen > Algemeen)"},
        {51, "ODLUPERC",
         "Ik speel geen ludieke zittingen zoals 'Percentage raden'. (zie menu 7. Uitslagen ... > Overige)"},
        {52, "ODLUTEAMS", "Ik speel geen ludieke zittingen zoals 'Zitting-Teams'. (zie menu 7. Uitslagen ... > Overige)"},
        {62, "ODAFM", "Ik gebruik geen eigen AFMELD-site. (zie Diversen > Allerlei)"},
        {63, "ODAANM", "Ik gebruik geen eigen AANMELD-site (zie Diversen > Allerlei)"},
        {65, "ODFICCTR", "Ik gebruik geen fictieve contracten tbv testen. (zie menu 6)"},
        {66, "ODZORKAN", "Ik gebruik geen zelfgebouwde ZORKAN."},
    };
    return functies;
}

QStringList GroepTitels() {
    return {QStringLiteral("ZITTINGEN"),          QStringLiteral("NBB / BRIDGE-IT"),    QStringLiteral("INVOERMEDIUM (menu 6)"),
            QStringLiteral("UITSLAGEN (Menu 7)"), QStringLiteral("LUDIEK"),             QStringLiteral("DIVERSEN")};
}

QStringList AlleTokens() {
    QStringList t;
    for (const Functie& f : Functies()) t << QString::fromLatin1(f.token);
    return t;
}

bool Aangevinkt(const QString& codes, const char* token) {
    return codes.contains(u'#' + QString::fromLatin1(token));
}

QString Codes(const QList<bool>& aangevinkt) {
    QString codes;
    const QList<Functie>& f = Functies();
    for (qsizetype i = 0; i < f.size() && i < aangevinkt.size(); ++i)
        if (aangevinkt[i]) codes += u'#' + QString::fromLatin1(f[i].token);
    return codes;
}

int AantalTokens(const QString& codes) {
    int n = 0;
    for (const QString& t : codes.split(u'#'))
        if (!t.isEmpty()) ++n;
    return n;
}

}  // namespace modOnderdrukken
