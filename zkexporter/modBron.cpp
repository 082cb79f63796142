/*
 * Loads a chosen deal file into st.Bron and derives the card codes, the loaded flag and the source
 * format from it. LeesBronBestand picks the reader by st.BronKeuze and then by the file extension,
 * and a failed read goes through ResetBron so that no half-read series stays behind. BronFilter
 * and BronStartMap serve the file dialog and use the same choice numbers, so a new source kind has
 * to be added in all three.
 */
#include "modBron.h"

#include "Bestanden.h"
#include "Melding.h"
#include "Routines.h"
#include "Staat.h"
#include "Tekst.h"
#include "modExcelCSV.h"

#include <QFile>
#include <QFileInfo>

namespace zkexporter::modBron {

void ResetBron(Staat& st) {
    st.Bron.wis();
    st.ZKDcodeTabel = QStringList{QString()};
    st.OverTeBrengen.clear();
    st.BronGeladen = 0;
    st.BronBestand.clear();
    // Worked out last, because it takes the whole state and must see the emptied one.
    st.BronFormaat = Routines::BronFormaat(st);
}

int LeesBronBestand(Staat& st, const QString& pad) {
    st.FoutStatus = 0;
    const QString crlf = QStringLiteral("\r\n");
    if (st.BronKeuze == 1) {
        // The page is refused unless the first comma field of its first line holds PBN, in
        // capitals or not. A file that cannot be read gives an empty field and meets the same
        // refusal.
        const auto inhoud = tlm::LeesTekstBestand(tlm::ZoekPad(pad));
        const QString eerste = inhoud ? inhoud->section(u'\n', 0, 0).section(u',', 0, 0) : QString();
        if (!eerste.contains(QLatin1String("PBN"), Qt::CaseInsensitive)) {
            st.meldingen.waarschuwing(QStringLiteral("De inhoud van dit HTML-bestand ('") + QFileInfo(pad).fileName() +
                                      QStringLiteral("') is geen PBN-formaat!") + crlf + crlf +
                                      QStringLiteral("Kies een ander bestand."));
            ResetBron(st);
            st.FoutStatus = 1;
            return 1;
        }
    }
    st.BronBestand = pad;
    const QString boven = pad.toUpper();
    const tlm::BigDealOpties opties{st.Dup1, true, true};
    int status = 0;
    bool dlm = false;
    if (st.BronKeuze == 2) {
        status = tlm::modExcelCSV::LeesExcelCSV(pad, st.Bron, st.meldingen);
        if (status == 0) status = tlm::ControleerSpelTabel(pad, st.Bron, st.meldingen);
    } else if (boven.endsWith(QLatin1String(".HTML"))) {
        tlm::modBigDealPBN::PBNKopie kopie;
        status = tlm::modBigDealPBN::ZetOmNaarBigDealPBN(pad, kopie, st.meldingen);
        if (status == 0) status = tlm::modBigDealPBN::LeesPBN(kopie, st.Bron, st.meldingen, opties);
        if (status == 0) status = tlm::ControleerSpelTabel(pad, st.Bron, st.meldingen);
    } else {
        bool gelezen = false;
        status = tlm::LeesBigDealBestand(pad, st.Bron, st.meldingen, opties, &gelezen);
        dlm = boven.endsWith(QLatin1String(".DLM"));
        if (!gelezen) st.Bron.begin();
    }
    if (status == 1) {
        // ResetBron clears the file name too, so it is kept aside and put back: after a failed
        // read the name stays known, while the refusal above leaves it empty.
        const QString bewaard = st.BronBestand;
        ResetBron(st);
        st.BronBestand = bewaard;
        st.FoutStatus = 1;
        return 1;
    }
    if (dlm) {
        // The DLM file names no seats: they are put in as every other reader does.
        for (int r = 0; r <= st.Bron.tabel.bovenRij(); ++r) {
            // Rows without a board number get no seats. Each seat column stands before its four
            // suits: north in 3 with 4 to 7, east in 8 with 9 to 12.
            if (st.Bron.tabel(r, 1).isEmpty()) continue;
            st.Bron.tabel(r, 3) = QStringLiteral("N");
            st.Bron.tabel(r, 8) = QStringLiteral("O");
            st.Bron.tabel(r, 13) = QStringLiteral("Z");
            st.Bron.tabel(r, 18) = QStringLiteral("W");
        }
    }
    Routines::MaakZKDcodes(st);
    st.BronGeladen = st.HoogsteBronSpel() > 0 ? 1 : 0;
    st.BronFormaat = Routines::BronFormaat(st);
    Routines::VulSpellen(st);
    return st.BronGeladen == 1 ? 0 : 1;
}

QString BronFilter(int keuze) {
    // names from Windows may be in capitals: both spellings are offered
    switch (keuze) {
    case 1: return QStringLiteral("Playbridge-pagina's (*.html *.HTML)");
    case 2: return QStringLiteral("Excel CSV-bestanden (*.CSV *.csv)");
    default:
        return QStringLiteral("Spelverdelingen (*.pbn *.csv *.bri *.dge *.dup *.dlm *.PBN *.CSV *.BRI *.DGE *.DUP *.DLM);;Alle bestanden (*)");
    }
}

QString BronStartMap(const Staat& st) {
    switch (st.BronKeuze) {
    case 1: return st.PlaybridgeMap;
    case 2: return st.ExcelMap;
    default: return st.BigdealMap;
    }
}

}  // namespace zkexporter::modBron
