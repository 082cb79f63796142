// An adjusted score in every form the suite's writers store it, scored on the demo's "Demo
// live" session: the shares on both sides of "-", or after "NZ" and "OW", however many digits.

#include "frmMainUitslag.h"

#include "AccessBestand.h"
#include "ResultatenTestHulp.h"
#include "TestOmgeving.h"
#include "Toetsbestanden.h"
#include "Opstart.h"
#include "modAlgemeen.h"
#include "modCtrImport.h"
#include "modLogboek.h"
#include "modSvReverse.h"
#include "modVerzamelstaat.h"

#include <QDir>
#include <gtest/gtest.h>

#include <map>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace arbitralescoredemo_test {

namespace {

struct GeenVensters : frmMainUitslag::UitslagVensters {
    void toonVerzamelst() override {}
    void laadVerzamelstVerborgen() override {}
    void toonVerzamelstTI() override {}
    void toonUitslagNZ() override {}
    void cmdOKUitsl_Click() override {}
    void toonScorekaart() override {}
    void toonZitCorr() override {}
    void zetBezig(bool) override {}
};

QStringList Velden(const QString& regel) {
    tlm::ItemLezer l(regel);
    return l.volgende(7).value_or(QStringList());
}

// The split the terminal import stores for a terminal's remark ("100%-0%").
QString VanTerminal(const QString& opmerking) {
    platform::AccessTabel t;
    t.naam = QStringLiteral("ReceivedData");
    t.kolommen = QStringList{"Section", "Table", "Round", "PairNS", "PairEW", "Board", "NS/EW", "Contract", "Result",
                             "LeadCard", "Remarks"};
    t.rijen = {QStringList{"1", "1", "1", "8", "1", "1", "", "", "", "", opmerking}};
    modCtrImport::BCrij r;
    EXPECT_TRUE(modCtrImport::ZetReceivedDataRij(t, 0, r));
    EXPECT_EQ(r[9], "ARBS");
    return r[10];
}

// The split the log import stores for a log's line ("door (100%-0%)").
QString VanLogboek(const QString& aandelen) {
    const auto r = talmoro::modLogboek::LeesContract("A1, 8-1, ronde 1, spel 1, door (" + aandelen + ")");
    EXPECT_TRUE(r.has_value());
    if (!r) return {};
    EXPECT_EQ((*r)[8], "ARBS");
    return (*r)[9];
}

// The split the session recovery stores for an adjusted score in the site's contract file
// (a table block with one contract line: "SP1 - 1_ARBS_" and the parts after the status).
QString VanHerstel(const QString& delen) {
    const auto d = modSvReverse::DecodeerSiteContracten("SP0 - A_8_1_R1_T1_\r\nSP1 - 1_ARBS_" + delen + "\r\n---\r\n");
    EXPECT_EQ(d.fout, QString());
    EXPECT_EQ(d.records.size(), 1);
    if (d.records.size() != 1) return {};
    tlm::ItemLezer l(d.records[0]);
    const QStringList v = l.volgende(12).value_or(QStringList());
    EXPECT_EQ(v.value(7), "ARBS");
    return v.value(8);
}

// A copy of the demo club with "Demo live" the active session, as the main window opens it.
void OpenDemoLive(talmoro::TestStaat& ts) {
    talmoro::Staat& st = ts.st;
    tlm::toets::KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), ts.map.path());
    talmoro::ZetProgrammaMappen(st, ts.map.path());
    st.SchemaBestand = st.ProgrammaMap + "/Schemas.txt";
    modAlgemeen::LeesInstellingen(st);
    ASSERT_TRUE(talmoro::KiesZitting(st, "Demo live"));
    for (int l = 1; l <= st.LijnTabel.bovenRij(); ++l) {
        st.cmbUitvLijn << st.LijnTabel(l, 2);
        st.cmbDummy << st.LijnTabel(l, 2);
    }
}

// The session result of line A, as the main window's result button computes it.
void BerekenLijnA(talmoro::Staat& st) {
    GeenVensters vensters;
    st.UitvLijn = 1;
    st.AlleenBerekenen = 1;
    frmMainUitslag::cmdZittingUitslag_Click(st, vensters);
}

}  // namespace

// "Demo live": line A is 8 pairs on a Howell of 7 rounds of 3 boards; each pair plays all 21
// boards, each board at 4 tables. Every record of the session gets the same contract (North
// 3 SA made), so every pair scores 50 % on every board, but one: board 1 at table 1 (North-South
// A8, East-West A1) gets the adjusted score. On that board the three other tables, all equal,
// keep 50 % among themselves (scaled to the four results: 3 x 4 / 3 - 1 = 3 of the top 6).
// Worked out apart, with the pair's share s on board 1:
//   A8 (North-South): (20 x 50 + s_NZ) / 21; A1 (East-West): (20 x 50 + s_OW) / 21; the
//   others 50 %.
//   100-0: A8 (1000 + 100) / 21 = 52,381 %, first; A1 1000 / 21 = 47,619 %, last.
//   0-100: A8 47,619 %, A1 52,381 %.   60-40: A8 1060 / 21 = 50,476 %, A1 1040 / 21 = 49,524 %.
//   40-60: the other way round.         50-50: both 50 %.
TEST(ArbitraleScoreDemo, ElkeVormVanDeSplitsTeltVoorZijnAandeel) {
    struct Geval {
        const char* naam;
        QString split;   // as the writer stores it
        double a8, a1;
        const char* rangA8;
        const char* rangA1;
    };
    const std::vector<Geval> gevallen = {
        {"100-0 (the entry's form)", "100-0", 1100.0 / 21, 1000.0 / 21, "1", "8"},
        {"0-100", "0-100", 1000.0 / 21, 1100.0 / 21, "8", "1"},
        {"60-40", "60-40", 1060.0 / 21, 1040.0 / 21, "1", "8"},
        {"40-60", "40-60", 1040.0 / 21, 1060.0 / 21, "8", "1"},
        {"50-50", "50-50", 50.0, 50.0, "(1)", "(1)"},
        {"the terminal import of 100%-0%", VanTerminal("100%-0%"), 1100.0 / 21, 1000.0 / 21, "1", "8"},
        {"the terminal import of 0%-100%", VanTerminal("0%-100%"), 1000.0 / 21, 1100.0 / 21, "8", "1"},
        {"the log import of 100%-0%", VanLogboek("100%-0%"), 1100.0 / 21, 1000.0 / 21, "1", "8"},
        {"the log import of 0%-100%", VanLogboek("0%-100%"), 1000.0 / 21, 1100.0 / 21, "8", "1"},
        {"the log import of 60%-40%", VanLogboek("60%-40%"), 1060.0 / 21, 1040.0 / 21, "1", "8"},
        {"the long form NZ50OW50", "NZ50OW50", 50.0, 50.0, "(1)", "(1)"},
        {"the long form NZ100OW0", "NZ100OW0", 1100.0 / 21, 1000.0 / 21, "1", "8"},
        {"the recovery of NZ100_OW0_", VanHerstel("NZ100_OW0_"), 1100.0 / 21, 1000.0 / 21, "1", "8"},
        {"the recovery of NZ0_OW100_", VanHerstel("NZ0_OW100_"), 1000.0 / 21, 1100.0 / 21, "8", "1"},
        {"the recovery of NZ60_OW40_", VanHerstel("NZ60_OW40_"), 1060.0 / 21, 1040.0 / 21, "1", "8"},
        {"the recovery of NZ40_OW60_", VanHerstel("NZ40_OW60_"), 1040.0 / 21, 1060.0 / 21, "8", "1"},
        {"the recovery of NZ50_OW50_", VanHerstel("NZ50_OW50_"), 50.0, 50.0, "(1)", "(1)"},
        {"the recovery of 100-0_", VanHerstel("100-0_"), 1100.0 / 21, 1000.0 / 21, "1", "8"},
    };
    // What the writers store, so that the table reads as the files hold them.
    EXPECT_EQ(gevallen[5].split, "100-0");
    EXPECT_EQ(gevallen[7].split, "NZ100OW0");
    EXPECT_EQ(gevallen[8].split, "NZ0OW100");
    EXPECT_EQ(gevallen[12].split, "NZ100OW0");
    EXPECT_EQ(gevallen[13].split, "NZ0OW100");
    EXPECT_EQ(gevallen[17].split, "NZ100OW0");
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        talmoro::TestStaat ts;
        talmoro::Staat& st = ts.st;
        ASSERT_NO_FATAL_FAILURE(OpenDemoLive(ts));
        const QString map = st.ZittingenMap + "/Demo live";
        // Every record of the demo's contracts file, its contract replaced.
        const auto demo = tlm::LeesRegels(map + "/HandCtr.txt");
        ASSERT_TRUE(demo);
        QStringList regels;
        int aangepast = 0;
        for (const QString& regel : *demo) {
            tlm::ItemLezer l(regel);
            QStringList v = l.volgende(13).value_or(QStringList());
            ASSERT_EQ(v.size(), 13) << regel.toStdString();
            const bool deze = v[1] == "1" && v[2] == "1" && v[3] == "1" && v[6] == "1";
            if (deze) {
                ASSERT_EQ(v[4], "8");
                ASSERT_EQ(v[5], "1");
                v = QStringList{v[0], v[1], v[2], v[3], v[4], v[5], v[6], "", "ARBS", g.split, "", "", ""};
                ++aangepast;
            } else {
                v = QStringList{v[0], v[1], v[2], v[3], v[4], v[5], v[6], "N", "3", "SA", "", "C", "S2"};
            }
            for (QString& f : v) f = u'"' + f + u'"';
            regels << v.join(u',');
        }
        ASSERT_EQ(aangepast, 1);
        ASSERT_TRUE(resultatentest::SchrijfBestand(map + "/HandCtr.txt", regels));
        BerekenLijnA(st);
        ASSERT_EQ(st.LeesStatus, 0) << ts.env.meldingen.teksten().join('|').toStdString();
        EXPECT_TRUE(ts.env.meldingen.getoond.empty()) << ts.env.meldingen.teksten().join('|').toStdString();
        const auto uit = tlm::LeesRegels(map + "/PercZit.txt");
        ASSERT_TRUE(uit);
        std::map<QString, QStringList> perPaar;
        for (const QString& r : *uit) perPaar[Velden(r).value(2)] = Velden(r);
        for (int p = 1; p <= 8; ++p) ASSERT_TRUE(perPaar.count("A" + QString::number(p))) << p;
        EXPECT_NEAR(modVerzamelstaat::LeesWaarde(perPaar["A8"].at(4)), g.a8, 1e-4);
        EXPECT_NEAR(modVerzamelstaat::LeesWaarde(perPaar["A1"].at(4)), g.a1, 1e-4);
        EXPECT_EQ(perPaar["A8"].at(1), g.rangA8);
        EXPECT_EQ(perPaar["A1"].at(1), g.rangA1);
        for (int p = 2; p <= 7; ++p)
            EXPECT_NEAR(modVerzamelstaat::LeesWaarde(perPaar["A" + QString::number(p)].at(4)), 50.0, 1e-4) << p;
        // Every pair played the 21 boards.
        for (int p = 1; p <= 8; ++p) EXPECT_EQ(perPaar["A" + QString::number(p)].at(5), "21") << p;
    }
}

// A split that holds no shares ("?", "6040", a share above 100) is no adjusted score: the
// record is refused with the others that cannot be scored, named, and scores nothing; the
// rest of the session scores.
TEST(ArbitraleScoreDemo, EenOnleesbareSplitsWordtGenoemd) {
    for (const char* split : {"?", "6040", "NZ150OW0", "ab-cd", ""}) {
        SCOPED_TRACE(split);
        talmoro::TestStaat ts;
        talmoro::Staat& st = ts.st;
        ASSERT_NO_FATAL_FAILURE(OpenDemoLive(ts));
        const QString map = st.ZittingenMap + "/Demo live";
        auto regels = tlm::LeesRegels(map + "/HandCtr.txt");
        ASSERT_TRUE(regels);
        // Board 1 at table 1 of line A: an adjusted score with this split.
        const QString voor = (*regels)[0];
        ASSERT_TRUE(voor.startsWith("\"1\",\"1\",\"1\",\"1\",\"8\",\"1\",\"1\",")) << voor.toStdString();
        (*regels)[0] = QStringLiteral("\"1\",\"1\",\"1\",\"1\",\"8\",\"1\",\"1\",\"\",\"ARBS\",\"%1\",\"\",\"\",\"\"").arg(split);
        ASSERT_TRUE(resultatentest::SchrijfBestand(map + "/HandCtr.txt", *regels));
        BerekenLijnA(st);
        const QString teksten = ts.env.meldingen.teksten().join('|');
        EXPECT_TRUE(teksten.contains("1 contract(en) hebben een ongeldig getal, niveau, resultaat, leider, kleur of "
                                     "doublering (eerste: sleutel 1, lijn "))
            << teksten.toStdString();
    }
}

}  // namespace arbitralescoredemo_test
