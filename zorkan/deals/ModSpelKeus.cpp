/*
 * Fills the deal table from a deal file or a workbook sheet and deals one board of it.
 * LaadSpellenbestand and LaadExcelBlad both end in SpellenGeladen, which picks the lowest board
 * and has TabelNaarVerdeelStrings build the strings that VerdeelActSpel needs. All state lives in
 * Staat, and failure travels in FoutStatus: a load that ends with 1 calls WisSpelKeus, so no
 * half-read table stays behind.
 */
#include "ModSpelKeus.h"

#include "Bestanden.h"
#include "Melding.h"
#include "Staat.h"
#include "modExcel.h"
#include "modLogFiles.h"
#include "modMachine.h"
#include "modPlaybridge.h"

#include <QFileInfo>

namespace ModSpelKeus {

// FoutStatus is left alone, so a caller can set it to 1 first and still report the failure after
// clearing.
void WisSpelKeus(Staat& st) {
    st.Spellen.wis();
    st.VerdeelString.clear();
    st.VerdeelStringGemaakt = false;
    st.Label21.clear();
    st.GekozenSpelNr = 0;
}

void LaadSpellenbestand(Staat& st, const QString& pad) {
    st.FoutStatus = 0;
    const QFileInfo fi(pad);
    st.SpellenBestandMap = fi.absolutePath();
    st.SpellenBestandNaam = fi.fileName();
    tlm::BigDealOpties o;
    int status = st.SpelBron == 1 ? tlm::modPlaybridge::LeesPlaybridge(pad, st.Spellen, st.meldingen)
                                  : tlm::LeesBigDealBestand(pad, st.Spellen, st.meldingen, o);
    // The table check runs here only for source 1, and only after a read with status 0. Its own
    // result replaces status, so a rejected table ends in the failure branch below.
    if (st.SpelBron == 1 && status == 0) status = tlm::ControleerSpelTabel(pad, st.Spellen, st.meldingen);
    if (status == 1) {
        st.FoutStatus = 1;
        WisSpelKeus(st);
        return;
    }
    SpellenGeladen(st);
}

// Loads no boards. The folder and name are stored only after the workbook opened, and
// LaadExcelBlad does not set them itself, so this call has to come first.
void OpenWerkboek(Staat& st, const QString& pad) {
    modExcel::OpenExcel(st, pad);
    if (st.FoutStatus == 1) {
        WisSpelKeus(st);
        return;
    }
    const QFileInfo fi(pad);
    st.SpellenBestandMap = fi.absolutePath();
    st.SpellenBestandNaam = fi.fileName();
}

void LaadExcelBlad(Staat& st, const QString& pad, const QString& blad, const WerkboekOpener& open) {
    modExcel::LeesExcelBlad(st, pad, blad, open);
    // a hand typed in wrong is a board dealt wrong: the sheet's boards are checked as a file's
    if (st.FoutStatus == 0 && tlm::ControleerSpelTabel(pad, st.Spellen, st.meldingen) == 1) st.FoutStatus = 1;
    if (st.FoutStatus == 1) {
        WisSpelKeus(st);
        return;
    }
    SpellenGeladen(st);
}

void SpellenGeladen(Staat& st) {
    // A range of 0..0 makes the steps below build only the placeholder string, which
    // VerdeelActSpel then reports as no deals.
    if (st.Spellen.laag > st.Spellen.hoog) {  // nothing read
        st.Spellen.laag = 0;
        st.Spellen.hoog = 0;
    }
    if (st.LogAan == 1 && st.GekozenOptie == 6 && !st.SerieleBouw) {
        modLogFiles::RuimLogbestandenOp(st);
        modLogFiles::MaakLogbestand(st, st.SpellenBestandNaam);
    }
    st.GekozenSpelNr = st.Spellen.laag;
    TabelNaarVerdeelStrings(st);
    st.VolgensSpel = true;
    st.ActSpelNr = st.GekozenSpelNr;
}

void TabelNaarVerdeelStrings(Staat& st) {
    const int hoog = std::max(0, st.Spellen.hoog);
    st.VerdeelString = QStringList();
    st.VerdeelString.reserve(hoog + 1);
    // Index 0 is a placeholder, so a board number is its own index in the list.
    st.VerdeelString << QString();
    static const char kKleuren[4] = {'S', 'H', 'R', 'K'};
    for (int b = 1; b <= hoog; ++b) {
        QString s(200, u' ');
        for (int h = 0; h < 4; ++h) {
            QString hand;
            for (int k = 0; k < 4; ++k) {
                // Hand h and suit k give the table column: east (1), diamonds (2) is 4 + 5 + 2 =
                // 11. Each hand takes five columns because a seat letter precedes its four suits.
                const QString cel = st.Spellen.tabel.waarde(b, 4 + 5 * h + k);
                if (cel == u"-") continue;
                for (qsizetype i = 0; i < cel.size();) {
                    // Only the ten takes two characters. Spades "HV102" become " SH SV S10 S2".
                    const qsizetype lengte = cel.at(i) == u'1' ? 2 : 1;
                    hand += u' ' + QString(QLatin1Char(kKleuren[k])) + cel.mid(i, lengte);
                    i += lengte;
                }
            }
            // Thirteen cards with four tens take 13 * 3 + 4 = 43 characters, so a full hand fits.
            // The cap keeps a longer one out of the next hand's 50.
            const qsizetype n = std::min<qsizetype>(hand.size(), 50);
            s.replace(50 * h, n, hand.left(n));
        }
        st.VerdeelString << s.left(200);
    }
    st.VerdeelStringGemaakt = true;
}

QString VerdeelStringVan(const Staat& st, int bord) { return st.VerdeelString.value(bord); }

bool SpelAanwezig(const Staat& st, int bord) {
    return bord >= 1 && bord <= tlm::SpelTabel::AantalSpellen && !st.Spellen.tabel.waarde(bord, 1).isEmpty();
}

// richting must not be 0, since the loop ends by stepping out of the range. With boards 1, 2 and 4
// loaded, 2 going up gives 4, and 4 going up gives 4 again.
int VolgendSpel(const Staat& st, int bord, int richting) {
    for (int b = bord + richting; b >= 1 && b <= tlm::SpelTabel::AantalSpellen; b += richting)
        if (SpelAanwezig(st, b)) return b;
    return bord;
}

void VerdeelActSpel(Staat& st) {
    if (!st.VerdeelStringGemaakt) {
        st.meldingen.waarschuwing(QStringLiteral("Er zijn GEEN spellen beschikbaar!"));
        return;
    }
    if (st.VerdeelString.size() <= 1) {
        st.meldingen.waarschuwing(QStringLiteral("Geen spellen beschikbaar!"));
        st.FoutStatus = 1;
        return;
    }
    // a board the file does not hold has no deal: the machine would run the pack for nothing
    if (!SpelAanwezig(st, st.ActSpelNr)) {
        st.meldingen.waarschuwing(QStringLiteral("Spel ") + QString::number(st.ActSpelNr) +
                                  QStringLiteral(" zit niet in het spellenbestand: er wordt niet verdeeld."));
        st.FoutStatus = 1;
        return;
    }
    if (!st.LogBestandNaam.isEmpty()) {
        const QString s = VerdeelStringVan(st, st.ActSpelNr).leftJustified(200, u' ');
        modLogFiles::SchrijfLogregel(st, QStringLiteral("\r\n--- ActSpelNR: ") + QString::number(st.ActSpelNr) + QStringLiteral(" ---"));
        modLogFiles::SchrijfLogregel(st, QStringLiteral("Noord: ") + s.mid(0, 50));
        modLogFiles::SchrijfLogregel(st, QStringLiteral("Oost : ") + s.mid(50, 50));
        modLogFiles::SchrijfLogregel(st, QStringLiteral("Zuid : ") + s.mid(100, 50));
        modLogFiles::SchrijfLogregel(st, QStringLiteral("West : ") + s.mid(150, 50));
    }
    modMachine::cmdStartKaartlezen_Click(st);
    if (st.FoutStatus == 1) st.Label21.clear();
}

}  // namespace ModSpelKeus
