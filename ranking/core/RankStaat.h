#pragma once
// The state of the ranking program: hand-over settings, member tables, the chosen ranking
// session with its settings and its table. Owned by main, passed to every routine and window.

#include <QString>
#include <QStringList>

#include <vector>

namespace tlm {
class Meldingen;
}

namespace ranking {

constexpr int VasteKolommen = 5;
constexpr int StandaardRegels = 200;
constexpr int StandaardZittingen = 60;
// The largest table the size dialog makes and the viewer shows: 700 player rows and 100
// session columns. A header that announces more is damaged.
constexpr int MaxRegels = 700;
constexpr int MaxZittingen = 100;
constexpr int OntbrekendeSpeler = 230;
constexpr int MaxSleutel = 199999;

// The ranking table: rows 0..R, columns 0..C of text cells (row 0 and column 0 unused).
class RankTabel {
public:
    void maak(int r, int c) {
        m_r = r;
        m_c = c;
        m_cellen.assign(static_cast<size_t>(r + 1) * static_cast<size_t>(c + 1), QString());
    }
    int R() const { return m_r; }
    int C() const { return m_c; }
    QString& operator()(int rij, int kol) { return m_cellen[static_cast<size_t>(rij) * (m_c + 1) + kol]; }
    const QString& operator()(int rij, int kol) const {
        return m_cellen[static_cast<size_t>(rij) * (m_c + 1) + kol];
    }

private:
    int m_r = 0;
    int m_c = 0;
    std::vector<QString> m_cellen;
};

struct RankStaat {
    explicit RankStaat(tlm::Meldingen& m) : meldingen(m) {}
    tlm::Meldingen& meldingen;
    QString titel = QStringLiteral("Ranking");
    QChar dec = u',';  // the club's decimal sign

    // Hand-over settings (Mappen.ini).
    QString ProgrammaMap, SpelersMap, ZittingenMap, CompsMap, ActieveZitting, ClubNaam, PdfMap,
        DocumentenMap;
    int IndivSchema = 0, ParenPerGroep = 0, Win2PdfAan = 0, MaakPDF = 0, PDFauto = 0,
        RankDecimalen = 0, ZOD28Uit = 0;

    // Member master, by member key 0..199999.
    std::vector<QString> SpelerNamen, SpelerGroepen, SpelerNBBnrs;
    QStringList LidGroepen;  // the list of member groups, sorted as a sorted list box does

    // Paths.
    QString RankingsMap, RanksIniPad, RankSessieMap, RankDimPad, RankingIniPad, RankZitPaPad;
    int RankSessieIndex = 0;
    // The session chosen last by name: the list is ordered by folder time, which every store
    // changes, so a position alone finds another session.
    QString RankSessieNaam;
    QString SessieNaam;  // the chosen ranking session (text of cmbRankComps)

    // The chosen session's table and column column texts.
    RankTabel Tabel;
    QStringList lstToolTips;
    // Set when RankDim.txt could not be read: the table in memory is not the session's,
    // so nothing may write it over the file.
    bool AlleenLezen = false;

    // Session settings (Ranking.ini).
    int AantalCompLijnen = 0;
    float TopScoreParen = 0, TopScoreButler = 0, TopScoreViertallen = 0;
    int AantalLaatsteScores = 0, RekenWijze = 0, UitslagBron = 0, LosseZittingIndex = 0,
        CompIndex = 0, CompRondeIndex = 0, CompZittingIndex = 0, TxtKl = 0, LedenGroepIndex = 0;
    QString LedenGroepNaam;
    int KampioenAlleLijnen = 0;
    QString LosseZittingNaam;      // LZNAAM: the loose session chosen last, by name
    QStringList RankingIniOverig;  // items of Ranking.ini this program has no key for, kept
    // The settings of the main window as Ranking.ini was last read or written: what the
    // window's boxes are measured against for settings typed and not yet saved.
    struct Hoofdinstellingen {
        int AantalCompLijnen = 0;
        float TopScoreParen = 0, TopScoreButler = 0;
        int AantalLaatsteScores = 0;
    };
    Hoofdinstellingen RankingIniBewaard;

    // The championships: what the criteria dialog chose, the lines of RankZitPa.txt and the
    // number of start-ranking columns the championships pass by.
    struct KampCriteria {
        QString GekozenKolommen;          // ",n+S," per chosen session
        int AantalGekozenZittingen = 0;
        QString VanZitting, TotZitting;
        QStringList MinScoresPerLijn, VervalPerLijn;  // entry k: "<letter>=<value>"; entry 0 blank
        QString MinScoresTekst, VervalTekst;
        int GekozenLijn = 0;               // position in LijnenInRankZitPa, from 1
    } Kamp;
    QString LijnenInRankZitPa;
    int AantalStartScores = 0;

    // Values of the main window that the other windows read.
    int AantRanks = 5;              // cmbAantRanks
    bool StartRankingsAan = true;   // chkAan
    bool AlleenLeden = true;        // chkAlleenLeden
    QString VastePaarkeys;

    int LeesFout = 0;

    QString naam(int sleutel) const {
        if (sleutel < 0 || sleutel >= static_cast<int>(SpelerNamen.size())) return QString();
        return SpelerNamen[static_cast<size_t>(sleutel)];
    }
};

}  // namespace ranking
