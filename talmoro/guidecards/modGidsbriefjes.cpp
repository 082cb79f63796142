/*
 * Turns a selection of pairs into card positions on numbered sheets, and prepares the remark
 * texts. The option flags give a set of measures, which the placing loop combines with the rounds
 * of each line to find card heights and sheet breaks. Reading the remarks stands apart from this:
 * it resets the texts in the shared state and then fills them from the session's file, creating
 * that file if needed.
 */
#include "modGidsbriefjes.h"

#include "Bestanden.h"
#include "Bestandsacties.h"
#include "Getallen.h"
#include "Staat.h"
#include "modAlgemeen.h"
#include "modAlgemeen_Spelers.h"

#include <QDir>

namespace modGidsbriefjes {

// The A5 layout takes precedence: with it, location and borrowed table leave the columns
// unchanged. On A4 the borrowed table matters only together with the location.
KaartMaten BepaalKaartMaten(const KaartOpties& o) {
    KaartMaten m;
    m.tussenruimte = o.tussenruimte;
    if (o.a5) {
        m.margeLinks = m.margeRechts = 10;
        m.kolomX = {0, 0, 9, 19, 33, 46, 60, 110, 128};
    } else {
        double k5 = 58, k6 = 78;
        if (o.locatie) {
            k5 = 56;
            k6 = o.leentafel ? 73 : 60;
        }
        // Column 7 keeps 50 mm from column 6, so it moves along with the options: 78 gives 128, 73
        // gives 123 and 60 gives 110.
        m.kolomX = {0, 0, 12, 26, 46, k5, k6, k6 + 50, 180};
    }
    m.tekstBreedte = m.kolomX[8];
    return m;
}

KaartMaten IndivKaartMaten(double tussenruimte) {
    KaartMaten m;
    m.tussenruimte = tussenruimte;
    m.kolomX = {0, 0, 10, 21, 36, 48, 64, 110, 180};
    m.tekstBreedte = 180;
    return m;
}

double Onderkant(const KaartMaten& m) { return kPapierHoogte - m.margeBoven - m.margeOnder; }

bool PastOpBlad(const KaartMaten& m, double y, double hoogte) {
    // A small tolerance keeps sums of tenths of millimetres from tipping a card that fits.
    constexpr double eps = 1e-6;
    // With a gap of 10, a 47.4 mm card at 237.6 passes: 275 against 276, and 285 against 297. The
    // first test lets a card end at 276 plus the gap, so above a gap of 21 the paper edge is the
    // stricter limit.
    return y - m.tussenruimte + hoogte <= Onderkant(m) + eps && y + hoogte <= kPapierHoogte + eps;
}

std::vector<KaartPlaats> PlaatsKaarten(const Staat& st, const std::vector<int>& lijnen, const KaartMaten& m,
                                       bool nieuwBlad, bool eersteBladAlleen) {
    std::vector<KaartPlaats> uit;
    const auto& sel = st.GBSelectie;
    int blad = 1;
    double y = m.margeBoven;
    double vorige = 0;
    bool eersteOpBlad = true;
    bool eersteLijn = true;
    for (const int lijn : lijnen) {
        if (lijn < 0 || lijn > sel.bovenRij()) continue;
        bool iets = false;
        // A line with nothing selected is skipped before any sheet is started, so it leaves no
        // blank sheet and does not count as the first line.
        for (int p = 1; p <= sel.bovenKolom() && !iets; ++p) iets = sel(lijn, p) != 0;
        if (!iets) continue;
        const double h = m.kaartHoogte(LijnRondes(st, lijn));
        if (nieuwBlad) {
            if (!eersteLijn) {
                if (eersteBladAlleen) return uit;
                ++blad;
            }
            eersteOpBlad = true;
            y = m.margeBoven;
            vorige = 0;
        }
        for (int p = 1; p <= sel.bovenKolom(); ++p) {
            if (sel(lijn, p) == 0) continue;
            // Steps by the height of the card above, which may belong to another line with other
            // rounds: 8 + 47.4 + 10 = 65.4.
            if (!eersteOpBlad) y += vorige + m.tussenruimte;
            if (!PastOpBlad(m, y, h)) {
                if (eersteBladAlleen) break;  // the first sheet is full
                ++blad;
                y = m.margeBoven;
            }
            eersteOpBlad = false;
            uit.push_back({blad, lijn, p, y});
            vorige = h;
        }
        eersteLijn = false;
    }
    return uit;
}

// Counts only the value 1, whereas PlaatsKaarten places a card for any value other than 0.
int AantalGeselecteerd(const Staat& st) {
    int n = 0;
    for (int l = 0; l <= st.GBSelectie.bovenRij(); ++l)
        for (int p = 0; p <= st.GBSelectie.bovenKolom(); ++p) n += st.GBSelectie(l, p) == 1 ? 1 : 0;
    return n;
}

std::vector<int> GidsLijnen(const Staat& st) {
    std::vector<int> lijnen;
    for (int l = 1; l <= st.LijnTabel.bovenRij(); ++l) {
        // The list may be shorter than the line table; a line beyond its end counts as an ordinary
        // one.
        const bool combi = l < st.CombiTafelLijnen.size() && !st.CombiTafelLijnen[l].isEmpty();
        if (!combi) lijnen.push_back(l);
    }
    return lijnen;
}

int LijnRondes(const Staat& st, int lijn) {
    // A negative number becomes 0, so a card is never lower than its head and foot, 15.2 mm.
    return std::max(0, tlm::GeheelDeel(tlm::Val(st.LijnTabel.waarde(lijn, 14))));
}

QString GBopmBestand(const Staat& st) {
    const QString map = modAlgemeen::ZittingMap(st);
    return map.isEmpty() ? QString() : tlm::PadIn(map, QStringLiteral("GBopm/GBopm.txt"));
}

QString GBopmAlgBestand(const Staat& st) { return tlm::PadIn(st.ProgrammaMap, QStringLiteral("GBopmAlg/GBopmAlg.txt")); }

bool LeesGBopmVoorVenster(Staat& st) {
    st.GBopmGedeeltelijk = false;
    st.GBopmLijnTeksten = QStringList(27);
    const QString bestand = GBopmBestand(st);
    // Without a session folder the result is false too, but GBopmGedeeltelijk stays false and the
    // 27 texts stay empty.
    if (bestand.isEmpty()) return false;
    if (!tlm::BestaatBestand(bestand)) {
        // The folder and the empty file are made for later; one that cannot be made is said,
        // naming the file, and the window's own save says it again. A file the club's other
        // computer made meanwhile is kept, and read below.
        (void)tlm::MaakMap(QFileInfo(tlm::ZoekPad(bestand)).absolutePath());   // said as the file is made below
        QString fout;
        switch (tlm::MaakBestandAlsNieuw(bestand, QByteArray(), &fout)) {
        case tlm::NieuwBestand::Gemaakt:
            return true;
        case tlm::NieuwBestand::Mislukt:
            st.meldingen().waarschuwing(QStringLiteral("Fout bij het schrijven van het bestand ") + bestand +
                                        QStringLiteral(".\r\n") + fout);
            // There is nothing to read, so after the warning the caller goes on with empty texts,
            // as with a newly made file.
            return true;
        case tlm::NieuwBestand::WasEr:
            break;
        }
    }
    if (modAlgemeen::LeesGBopm(st, bestand)) return true;
    // Marks the texts as incomplete, which tells this failure apart from the missing folder above.
    st.GBopmGedeeltelijk = true;
    return false;
}

}  // namespace modGidsbriefjes
