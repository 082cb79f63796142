// The evening of a session imported from a terminal database with a combination table: the
// demo's database imported into the demo club, the session opened as the main window opens
// it, the results fetched by the contract window's "Importeer uit BWS" and the session result
// computed.

#include "frmContrIngWijz.h"
#include "frmMainUitslag.h"

#include "Beschadigd.h"
#include "Bestanden.h"
#include "Opstart.h"
#include "Staat.h"
#include "TestOmgeving.h"
#include "Toetsbestanden.h"
#include "modBWSzitting.h"
#include "modHoofdvenster.h"
#include "modVerzamelstaat.h"

#include <QDir>
#include <QPushButton>
#include <gtest/gtest.h>

#include <map>

namespace bwszittinguitslag_test {

namespace {

// The session result records by pair ("A1" ...): pair, percentage, boards played.
using Uitslag = std::map<QString, QStringList>;

// The demo club in a temporary folder; `wijzig` (SQL statements) is done on its copy of the
// demo database before the import.
struct Avond {
    talmoro::TestStaat t;
    talmoro::Staat& st = t.st;
    QString map;

    void speel(const QStringList& wijzig, Uitslag& uitslag) {
        tlm::toets::KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), t.map.path());
        t.env.register_.zet(
            "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders\\Personal",
            t.pad("Documenten"));
        talmoro::ZetProgrammaMappen(st, t.map.path());
        ASSERT_TRUE(talmoro::Opstarten(st).documentenGevonden);
        const QString bws = t.pad("Documenten/NBB-Rekenprogramma/BWSdata/Demo BWS.bws");
        for (const QString& opdracht : wijzig) {
            tlm::toets::SqliteSchrijver s(bws, opdracht);
            ASSERT_TRUE(s.bezig()) << opdracht.toStdString();
        }
        const auto u = modBWSzitting::HaalBWSzittingOp(st, bws, modBWSzitting::ImportKeuze{});
        ASSERT_TRUE(u.klaar) << t.env.meldingen.teksten().join('|').toStdString();
        map = u.map;
        t.env.meldingen.getoond.clear();
        // The main window's choice of the session and its "Akkoord".
        const auto beeld = modHoofdvenster::LaadZitting(st, "BWS-Demo BWS A_B");
        ASSERT_TRUE(beeld.geladen);
        ASSERT_TRUE(beeld.bwsImport);
        static_cast<void>(modHoofdvenster::Akkoord(st));
        {
            frmContrIngWijz f(st);
            f.show();
            f.cmdImpBwsCtr->click();
            EXPECT_EQ(f.FaalVlag, 0);
            f.close();
        }
        ASSERT_TRUE(t.env.meldingen.getoond.empty()) << t.env.meldingen.teksten().join('|').toStdString();
        // The result only, as the monitor and the corrections compute it: no window opens.
        frmMainUitslag::UitslagVensters v;
        st.AlleenBerekenen = 1;
        frmMainUitslag::cmdZittingUitslag_Click(st, v);
        EXPECT_EQ(st.LeesStatus, 0);
        EXPECT_TRUE(t.env.meldingen.getoond.empty()) << t.env.meldingen.teksten().join('|').toStdString();
        const auto regels = tlm::LeesRegels(map + "/PercZit.txt");
        ASSERT_TRUE(regels);
        for (const QString& regel : *regels) {
            tlm::ItemLezer l(regel);
            const QStringList v = l.volgende(7).value_or(QStringList());
            ASSERT_EQ(v.size(), 7) << regel.toStdString();
            EXPECT_FALSE(uitslag.count(v[2])) << v[2].toStdString();
            uitslag[v[2]] = {v[3], v[4], v[5]};
        }
    }
};

// Every pair of lines A and B once, the combination pairs among them; line C has none.
void ElkPaarEenKeer(const Uitslag& u) {
    QStringList paren;
    for (const auto& [paar, v] : u) paren << paar;
    EXPECT_EQ(paren.join(' '), "A1 A2 A3 A4 A5 A6 A7 B1 B2 B3 B4 B5 B6 B7");
    EXPECT_EQ(u.at("A7").value(0), "Kees Combi - Karin Combi");
    EXPECT_EQ(u.at("B7").value(0), "Bert Combi - Bea Combi");
}

// Lines A and B by hand, from the database's ReceivedData (board, NS pair-EW pair, NS score;
// vulnerability by board number: 2 and 5 NS, 3 and 6 EW, 4 both). A top of 2 a board: 1 for
// each score beaten, 1/2 for each equal.
// A1 (North-South, table 1): board 1 was erased at its table (not played); board 2 -130
// against 100 and 50: 0; board 5 -200 against pass (0) and 620: 0; board 6 730 against -110
// and -110: 2; board 3 200 against 120 and 200: 1.5; board 4 the arbitral 60%-40%: 60% of 2
// = 1.2. 4.7 of 5 x 2 = 10: 47%.
// B5 (East-West, NS scores: lower is better): board 3 -650 against 200 and -300: 2; board 4
// 150 against 150 and -90: 0.5; board 5 -200 against 360 and -200: 1.5; board 6 100 against
// 90 and -620: 0; boards 1 and 2 -140 against 130, 50 and 130, 140: 2 + 2. 8 of 12: 66.67%.
void LijnenMetDeHand(const Uitslag& u) {
    EXPECT_NEAR(modVerzamelstaat::LeesWaarde(u.at("A1").value(1)), 47.0, 1e-4);
    EXPECT_EQ(u.at("A1").value(2), "5");
    EXPECT_NEAR(modVerzamelstaat::LeesWaarde(u.at("B5").value(1)), 800.0 / 12, 1e-4);
    EXPECT_EQ(u.at("B5").value(2), "6");
}

}  // namespace

// The demo database as it is: the terminals sent no result from the combination table, so
// the combination pairs A07 and B07 are in the result with nothing played (0 boards, 0%),
// beside their lines computed from their own boards.
TEST(BWSzittingUitslag, DeDemoDatabaseGeeftDeUitslagVanElkPaar) {
    Avond a;
    Uitslag u;
    ASSERT_NO_FATAL_FAILURE(a.speel({}, u));
    ElkPaarEenKeer(u);
    LijnenMetDeHand(u);
    for (const char* paar : {"A7", "B7"}) {
        EXPECT_EQ(u.at(paar).value(1), "0") << paar;
        EXPECT_EQ(u.at(paar).value(2), "0") << paar;
    }
}

// The combination table with its results, playing boards 5 and 6 in every round (as the
// import reads its boards): pair 7 of A (North-South) and of B (East-West) play there all
// evening, and every round of theirs counts.
// By hand (top 4 a board at the combination table: 2 for each score beaten): board 5 (NS
// vulnerable) 4S= 620, 4S-1 -100, 2S= 110; board 6 (EW vulnerable) 3NT= 400, 3NT-1 -50,
// 1NT= 90. North-South by round: 4 + 4, 0 + 0, 2 + 2; East-West: 0 + 0, 4 + 4, 2 + 2. Each
// pair has 12 of 6 x 4 over the three rounds: 50%, scaled to the line's top or not. Only its
// first round would give A07 100% and B07 0% on 2 boards.
TEST(BWSzittingUitslag, ElkeRondeAanDeCombitafelTeltMee) {
    Avond a;
    Uitslag u;
    const QString rij = "(%1,3,1,%2,%3,7,7,0,'N','%4','%5','HA','','2023-03-05','%6')";
    const QStringList rijen{rij.arg(38).arg(1).arg(5).arg("4 S", "=", "20:01:00"),
                            rij.arg(39).arg(1).arg(6).arg("3 NT", "=", "20:02:00"),
                            rij.arg(40).arg(2).arg(5).arg("4 S", "-1", "20:11:00"),
                            rij.arg(41).arg(2).arg(6).arg("3 NT", "-1", "20:12:00"),
                            rij.arg(42).arg(3).arg(5).arg("2 S", "=", "20:21:00"),
                            rij.arg(43).arg(3).arg(6).arg("1 NT", "=", "20:22:00")};
    ASSERT_NO_FATAL_FAILURE(a.speel({"UPDATE RoundData SET LowBoard = 5, HighBoard = 6 WHERE Section = 3",
                                     "INSERT INTO ReceivedData VALUES " + rijen.join(',')},
                                    u));
    ElkPaarEenKeer(u);
    LijnenMetDeHand(u);
    for (const char* paar : {"A7", "B7"}) {
        EXPECT_NEAR(modVerzamelstaat::LeesWaarde(u.at(paar).value(1)), 50.0, 1e-4) << paar;
        EXPECT_EQ(u.at(paar).value(2), "6") << paar;
    }
}

}  // namespace bwszittinguitslag_test
