// Ranking's saves: the store of an evening (RankDim.txt and RankZitPa.txt) and the clean-up of
// a column with the columns after it shifted in, on the demo club's "Demo ranking".
#include "Opslagtabel.h"

#include "Bestanden.h"
#include "Clubmappen.h"
#include "Getal.h"
#include "Melding.h"
#include "RankStaat.h"
#include "Toetsbestanden.h"
#include "modAlgemeen.h"
#include "modBereken.h"
#include "modKampioen.h"
#include "modOpschonen.h"
#include "modRKacties.h"
#include "modSessies.h"
#include "modUitvoer.h"

#include <QTemporaryDir>

namespace opslagen {

namespace {

using ranking::RankStaat;

// The demo club with Ranking opened on "Demo ranking", as the program opens it: the folders
// of the rankings cleared of what a cut-off save left, the session's settings and table read.
struct Ranking {
    QTemporaryDir d;
    tlm::TestMeldingen meldingen;
    RankStaat st{meldingen};
    Ranking() { tlm::toets::KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), d.path()); }
    static void Open(RankStaat& st, const QString& club) {
        st.ProgrammaMap = club;
        st.RankingsMap = tlm::PadIn(club, QStringLiteral("Rankings"));
        st.SpelersMap = tlm::PadIn(club, QStringLiteral("TLMspelers"));
        st.ZittingenMap = tlm::PadIn(club, QStringLiteral("Zittingen"));
        st.StartRankingsAan = true;
        // As the program's start opens them (the club writable): what it cannot finish is said.
        ranking::modAlgemeen::OpenRankingmappen(st, true);
        ranking::modAlgemeen::LeesSpelerHoofdbestand(st);
        ranking::modAlgemeen::MaakSessiePaden(st, QStringLiteral("Demo ranking"));
        ranking::modAlgemeen::LeesRankingIni(st);
        st.AantRanks = st.AantalLaatsteScores;
        if (!ranking::modRKacties::LeesRankDim(st)) throw std::runtime_error("Demo ranking does not read");
    }
    // What the next start of Ranking shows: player 100001 (Anneke Brouwer) in the player
    // ranking (scores, average of the last ones), and the pair Anneke Brouwer - Bart de Vries
    // in the pairs championship over every session after the start rankings, per line.
    QString stand() {
        tlm::TestMeldingen m;
        RankStaat s{m};
        Open(s, d.path());
        QStringList delen;
        for (int r = 1; r <= s.Tabel.R(); ++r) {
            if (s.Tabel(r, 1) != u"100001") continue;
            QStringList scores;
            for (int z = 6; z <= 12; ++z) scores << s.Tabel(r, ranking::VasteKolommen + z).trimmed();
            delen << QStringLiteral("100001: aantal ") + s.Tabel(r, 3) + QStringLiteral(", gemiddeld ") + s.Tabel(r, 4) +
                         QStringLiteral(", Zit-6..12 ") + scores.join(u'/');
        }
        s.Kamp.MinScoresTekst = QStringLiteral("A=1,B=1");
        s.Kamp.VervalTekst = QStringLiteral("A=0,B=0");
        s.Kamp.MinScoresPerLijn = ranking::modKampioen::PerLijn(s.Kamp.MinScoresTekst);
        s.Kamp.VervalPerLijn = ranking::modKampioen::PerLijn(s.Kamp.VervalTekst);
        s.Kamp.GekozenLijn = 1;
        s.KampioenAlleLijnen = 1;
        s.AantalStartScores = ranking::modKampioen::StartScores(s);
        s.Kamp.GekozenKolommen = ranking::modKampioen::GekozenKolommen({6, 7, 8, 9, 10, 11, 12}, s.AantalStartScores);
        s.Kamp.AantalGekozenZittingen = 7;
        ranking::modUitvoer::Uitvoer u;
        ranking::modKampioen::Uitkomst uit;
        if (!ranking::modKampioen::BerekenKampioenParen(s, {}, u, uit)) delen << QStringLiteral("geen parenkampioenschap");
        for (int i = 1; i <= u.aantalRegels(); ++i)
            if (u.tabel[i][5].contains(QStringLiteral("Anneke Brouwer - Bart de Vries")))
                delen << u.tabel[i][5].left(3) + u' ' + u.tabel[i][3] + QStringLiteral(" over ") + u.tabel[i][4];
        if (!m.teksten().isEmpty()) delen << QStringLiteral("gezegd: ") + m.teksten().join(QStringLiteral(" / "));
        return delen.join(QStringLiteral(" | "));
    }
};

// The store of "Ranking procent" (line A, Anneke Brouwer - Bart de Vries in it) in the first
// free column, Zit-12, by the session's own method.
struct Opslaan : Geval, Ranking {
    ranking::modBereken::Uitslag u;
    QString perc;
    long long kolom = 0;
    QString kop;
    Opslaan() {
        Open(st, d.path());
        perc = tlm::PadIn(st.ZittingenMap, QStringLiteral("Ranking procent/PercZit.txt"));
        u.butler = false;
        if (!ranking::modBereken::MaakLijnTabel(st, perc, st.RekenWijze, st.AantalCompLijnen, u))
            throw std::runtime_error("Ranking procent does not read");
        const auto rek = ranking::modBereken::Rekfactor(QString::number(u.aantalLijnen()), st.AantalCompLijnen);
        ranking::modBereken::Parameters p;
        p.methode = st.RekenWijze;
        p.tsp = st.TopScoreParen;
        p.tsb = st.TopScoreButler;
        p.bz = static_cast<float>(ranking::LeesGetal(rek.bz));
        p.sz = static_cast<float>(ranking::LeesGetal(rek.sz));
        if (!ranking::modBereken::BerekenPunten(st, u, p)) throw std::runtime_error("no points");
        kolom = ranking::modBereken::KolomUitTekst(ranking::modBereken::KolomKeuze(st).first());
        kop = ranking::modBereken::KolomSpec(QStringLiteral("2026-12-15"), QStringLiteral("Ranking procent"), false);
        Ranking::meldingen.getoond.clear();
    }
    bool opslaan() override { return ranking::modBereken::Opslaan(st, u, kolom, kop, perc).geschreven; }
    QStringList meldingen() override { return Ranking::meldingen.teksten(); }
    QString stand() override { return Ranking::stand(); }
    QStringList mappen() override { return {tlm::PadIn(st.RankingsMap, QStringLiteral("Demo ranking"))}; }
};

// The clean-up of Zit-8 with the columns after it shifted in.
struct Opschonen : Geval, Ranking {
    Opschonen() {
        Open(st, d.path());
        Ranking::meldingen.getoond.clear();
    }
    bool opslaan() override { return ranking::modOpschonen::MaakKolomLeeg(st, 8, true, st.AantRanks); }
    QStringList meldingen() override { return Ranking::meldingen.teksten(); }
    QString stand() override { return Ranking::stand(); }
    QStringList mappen() override { return {tlm::PadIn(st.RankingsMap, QStringLiteral("Demo ranking"))}; }
};

// The sessions of the rankings as the next start of Ranking lists them, and the files of
// "Najaar 2027": each named with whether it holds the bytes of Demo ranking's file; what the
// start said.
QString Sessies(const QString& club) {
    tlm::TestMeldingen m;
    RankStaat s{m};
    s.ProgrammaMap = club;
    s.RankingsMap = tlm::PadIn(club, QStringLiteral("Rankings"));
    ranking::modAlgemeen::OpenRankingmappen(s, true);
    QStringList sessies = ranking::modSessies::VulRankComps(s);
    sessies.sort();
    QStringList delen{QStringLiteral("sessies ") + sessies.join(QStringLiteral(", "))};
    const QString nieuw = tlm::PadIn(s.RankingsMap, QStringLiteral("Najaar 2027"));
    if (tlm::BestaatMap(nieuw)) {
        QStringList bestanden;
        for (const QString& b : QDir(nieuw).entryList(QDir::Files | QDir::Hidden, QDir::Name))
            bestanden << b + (tlm::LeesBestand(QDir(nieuw).filePath(b)) ==
                                      tlm::LeesBestand(tlm::PadIn(s.RankingsMap, QStringLiteral("Demo ranking/") + b))
                                  ? QStringLiteral(" gelijk")
                                  : QStringLiteral(" anders"));
        delen << QStringLiteral("Najaar 2027: ") + bestanden.join(QStringLiteral(", "));
    }
    if (!m.teksten().isEmpty()) delen << QStringLiteral("gezegd: ") + m.teksten().join(QStringLiteral(" / "));
    return delen.join(QStringLiteral(" | "));
}

// "Nieuwe Sessie" named "Najaar 2027", "Kopieer uit" Demo ranking ticked.
struct SessieKopie : Geval, Ranking {
    SessieKopie() {
        st.ProgrammaMap = d.path();
        st.RankingsMap = tlm::PadIn(d.path(), QStringLiteral("Rankings"));
    }
    bool opslaan() override {
        QString naam = QStringLiteral("Najaar 2027");
        return ranking::modSessies::MaakSessie(st, naam, QStringLiteral("Demo ranking")) == ranking::modSessies::Aanmaak::Gemaakt;
    }
    QStringList meldingen() override { return Ranking::meldingen.teksten(); }
    QString stand() override { return Sessies(d.path()); }
    QStringList mappen() override { return {st.RankingsMap}; }
};

// "Verwijder Sessie" of Winter 2026 (its table and its settings).
struct SessieVerwijderen : SessieKopie {
    bool opslaan() override { return ranking::modSessies::VerwijderSessie(st, QStringLiteral("Winter 2026")); }
};

// Demo ranking opened: "Nieuw seizoen" keeping 5 scores a player, or "Verwijder spelers" of
// Anneke Brouwer (100001); each makes the reserve copies of RankDim.txt and RankZitPa.txt first.
struct Schoonmaak : Geval, Ranking {
    bool seizoen;
    explicit Schoonmaak(bool s) : seizoen(s) {
        Open(st, d.path());
        Ranking::meldingen.getoond.clear();
    }
    bool opslaan() override {
        return seizoen ? ranking::modOpschonen::NieuwSeizoen(st, 5) : ranking::modOpschonen::VerwijderSpelers(st, {QStringLiteral("100001")});
    }
    QStringList meldingen() override { return Ranking::meldingen.teksten(); }
    QString stand() override { return QString(); }
    QStringList mappen() override { return {tlm::PadIn(st.RankingsMap, QStringLiteral("Demo ranking"))}; }
};

}  // namespace

std::vector<Actie> RankingActies() {
    return {{QStringLiteral("Ranking, een sessie verwijderen"), [] { return std::make_unique<SessieVerwijderen>(); }, {}, {}},
            {QStringLiteral("Ranking, een nieuw seizoen met 5 scores per speler"), [] { return std::make_unique<Schoonmaak>(true); }, {}, {}},
            {QStringLiteral("Ranking, een speler verwijderen"), [] { return std::make_unique<Schoonmaak>(false); }, {}, {}}};
}

std::vector<Rij> RankingRijen() {
    // Anneke Brouwer (100001) in Demo ranking: start rankings 80 in Zit-1..5, then Zit-6..11
    // 65,33333 67,33334 82 78 62 58; her average of the last five: (58 + 62 + 78 + 82 + 67,33334) / 5
    // = 69,46667. With Bart de Vries she played at A06, B08 and B10 (RankZitPa.txt): line A
    // 65,33333 over 1, line B (82 + 62) / 2 = 72 over 2.
    const QString voor = QStringLiteral("100001: aantal 5, gemiddeld 69,46667, Zit-6..12 65,33333/67,33334/82,00000/78,00000/"
                                        "62,00000/58,00000/");
    const QString paren = QStringLiteral(" | (B) 72,00000 over 002 | (A) 65,33333 over 001");
    // The store: "Ranking procent" (two lines, its line A's band 100 to 60) gives her, for her
    // 47,30% against the session's 50 and top 63,5: 80 + (47,3 - 50) / (63,5 - 50) x 40 / 2 = 76
    // in Zit-12; her average
    // (76 + 58 + 62 + 78 + 82) / 5 = 71,2; the pair in line A (65,33333 + 76) / 2 = 70,66667 over 2.
    const QString opgeslagen = QStringLiteral("100001: aantal 5, gemiddeld 71,20000, Zit-6..12 65,33333/67,33334/82,00000/78,00000/"
                                              "62,00000/58,00000/76,00000 | (B) 72,00000 over 002 | (A) 70,66667 over 002");
    // The clean-up of Zit-8: her Zit-8..10 become 78 62 58; average
    // (58 + 62 + 78 + 67,33334 + 65,33333) / 5 = 66,133334 (66,13334 in single precision); the
    // pair's B08 is gone and B10 is B09 now: line B 62 over 1, line A as it was.
    const QString opgeschoond = QStringLiteral("100001: aantal 5, gemiddeld 66,13334, Zit-6..12 65,33333/67,33334/78,00000/62,00000/"
                                               "58,00000// | (A) 65,33333 over 001 | (B) 62,00000 over 001");
    return {
        {tlm::Opslag::RankingOpslaan, QStringLiteral("Ranking, een avond opslaan in Zit-12"), [] { return std::make_unique<Opslaan>(); },
         voor + paren, opgeslagen, QStringLiteral("rankings verwerkt")},
        {tlm::Opslag::RankingOpschonen, QStringLiteral("Ranking, Zit-8 leegmaken en de kolommen erna inschuiven"),
         [] { return std::make_unique<Opschonen>(); }, voor + paren, opgeschoond, QString()},
        // The demo club's rankings: Demo ranking (RankDim.txt, RankZitPa.txt, Ranking.ini),
        // Dinsdag ranking and Winter 2026; the copy holds Demo ranking's three files.
        {tlm::Opslag::RankingSessieKopie, QStringLiteral("Ranking, een nieuwe sessie als kopie van een andere"),
         [] { return std::make_unique<SessieKopie>(); },
         QStringLiteral("sessies Demo ranking, Dinsdag ranking, Winter 2026"),
         QStringLiteral("sessies Demo ranking, Dinsdag ranking, Najaar 2027, Winter 2026 | Najaar 2027: RankDim.txt gelijk, "
                        "RankZitPa.txt gelijk, Ranking.ini gelijk"),
         QStringLiteral("is aangemaakt")},
    };
}

}  // namespace opslagen
