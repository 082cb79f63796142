#pragma once
// The standings display's state: the folder settings, the active session's tables and the
// display list, the choices of the settings panel and the chosen pictures.
#include <QString>
#include <QStringList>
#include <vector>

namespace tlm {
class Meldingen;
}

namespace tlmpublish {

// One result record: rank, pair code, keys, score with correction, boards, correction.
struct UitslagRegel {
    QString rang;
    QString code;
    QString spelers;
    double score = 0.0;
    QString spellen;
    QString correctie;
};

// One entry of the display list: ordered by line (not in a top-integral session), then by
// score, then by pair number; the drawing walks it from the end.
struct RangSleutel {
    int lijn = 0;
    double score = 0.0;
    int paar = 0;
    int record = 0;   // index into UitslagRegels
};

// The choices of the settings panel, as list positions (the settings file keeps these).
struct Keuzes {
    int pauze1 = 2;        // 1..40 s
    int lijnInterval = 2;  // 1..30 s
    int pauze2 = 2;        // 1..40 s
    int scroll = 2;        // 2..15 mm
    int scrollSec = 0;     // 1..15 s
    int margeLR = 10;      // 0..25 mm
    int schaal = 6;        // 0.7..3.0
    int kopItem = 0;       // "Zittinguitslag" instead of "Tussenstand"
    int toonSp = 0;        // show boards played

    int Pauze1Sec() const { return pauze1 + 1; }
    int LijnIntervalSec() const { return lijnInterval + 1; }
    int Pauze2Sec() const { return pauze2 + 1; }
    int ScrollMm() const { return scroll + 2; }
    int ScrollSec() const { return scrollSec + 1; }
    int MargeMm() const { return margeLR; }
    double Schaal() const { return 0.7 + schaal / 10.0; }
};

struct Staat {
    explicit Staat(tlm::Meldingen& m) : meldingen(m) {}
    tlm::Meldingen& meldingen;

    QString ProgrammaMap;

    // From Mappen.ini.
    QString ZittingenMap;
    QString SpelersMap;
    QString ActieveZitting;
    int Individueel = 0;
    QString CompsMap;
    int Competitie = 0;
    QString ActieveCompetitie;
    int ActCompRonde = 0;
    int ActCompZitting = 0;

    QString ZittingMap;   // the active session's folder

    QString ZittingNaam;
    std::vector<std::vector<QString>> LijnTabel;   // [line 1..L][column 1..C], index 0 unused
    std::vector<std::vector<QString>> PaarTabel;   // [line 0..L][pair 0..32]
    std::vector<QString> SpelerNamen;              // by member key
    bool NaamModus = false;                        // stays on once seen
    // The member file was there but not whole: nothing of it is shown, and no standings.
    bool LedenOnheel = false;

    std::vector<UitslagRegel> UitslagRegels;
    std::vector<RangSleutel> Rangorde;
    std::vector<int> LijnAantallen;                // [1..n], index 0 unused
    bool Butler = false;                           // stored scores above 1000: imps + 10000
    int LeesFout = 0;
    // The last read found no results file: no standings are shown until one is read again.
    bool GeenUitslag = false;
    // What the page says instead of standings then: no results yet, an empty results file, or
    // one that cannot be read.
    QString GeenUitslagTekst;
    // Results records left out because a score is no number, as told to the user: each is told
    // once, not at every turn of the display.
    QStringList GemeldeWeigeringen;
    // What the last read of the results left out or could not read: the whole message, and the
    // short form the running display shows in its strip instead of a box that would stop the
    // cycle.
    struct Weigering {
        QString melding;
        QString kort;
    };
    std::vector<Weigering> Weigeringen;

    Keuzes keuzes;
    int MeHoog = 0, MeLeft = 0, MeTop = 0;         // window place (twips), 0 when unknown

    QString AfbeeldingenMap;
    QStringList Afbeeldingen;

    int L() const { return static_cast<int>(LijnTabel.size()) - 1; }
    QString Cel(int lijn, int kolom) const;
    bool Topintegraal() const { return Cel(1, 10) == QLatin1String("1"); }
    bool Overslaan(int lijn) const { return !Topintegraal() && Cel(lijn, 7) == QLatin1String("1"); }
};

}  // namespace tlmpublish
