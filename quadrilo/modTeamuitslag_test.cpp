#include "AccessBestand.h"
#include "Contractscore.h"
#include "modTeamuitslag.h"

#include <gtest/gtest.h>

namespace modteamuitslag_test {

using namespace quadrilo;
namespace tu = quadrilo::modTeamuitslag;

// ReceivedData rows: section, round, NS, EW, board, declarer, contract, result, remarks, time.
// The table is the one the North-South pair sits at in a team match (NS 1 at table 1, NS 4 at
// table 2, ...).
platform::AccessTabel Tabel(const std::vector<QStringList>& rijen) {
    platform::AccessTabel t;
    t.naam = "ReceivedData";
    t.kolommen = {"Section", "Round", "PairNS", "PairEW", "Board", "NS/EW", "Contract", "Result", "Remarks", "DateLog",
                  "TimeLog", "Table"};
    for (const QStringList& r : rijen) {
        const int ns = r.value(2).toInt();
        t.rijen.push_back(QStringList(r.mid(0, 9)) << "2026-12-10" << r.value(9) << QString::number((ns + 1) / 2));
    }
    return t;
}

std::vector<int> Schaal() {
    std::vector<int> s;
    tlm::VulImpSchaal(s);
    return s;
}

struct ScoreGeval {
    int spel;
    const char* contract;
    const char* resultaat;
    const char* leider;
    int score;
};

TEST(modTeamuitslag, ScoreUitBWS) {
    const ScoreGeval gevallen[] = {
        {1, "4 S", "C", "N", 420},   {1, "1 H x", "+1", "N", 260}, {2, "3 SA", "C", "Z", 600},
        {4, "7 SA xx", "C", "O", 2980}, {1, "3 S x", "-3", "W", -500}, {4, "3 S x", "-3", "W", -800},
        {2, "1 H xx", "-1", "N", -400}, {1, "PAS", "", "", 0},        {3, "2 R", "+2", "O", 130},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(tu::ScoreUitBWS(g.spel, g.contract, g.resultaat, g.leider), g.score) << g.contract << g.resultaat;
    for (const char* fout : {"", "8 S", "4 Q", "4 S y", "S"}) EXPECT_FALSE(tu::ScoreUitBWS(1, fout, "C", "N")) << fout;
    EXPECT_FALSE(tu::ScoreUitBWS(1, "4 S", "?", "N"));
    EXPECT_EQ(tu::NaarNederlands("3 NT"), "3 SA");
    EXPECT_EQ(tu::NaarNederlands("4 D x"), "4 R x");
    EXPECT_EQ(tu::NaarNederlands("2 C"), "2 K");
    const int kw[] = {0, 0, 1, 0, 1, 1, 0, 1, 0, 0, 1, 0, 1, 1, 0, 1, 0};   // NZ per board 1..16
    for (int b = 1; b <= 16; ++b) EXPECT_EQ(tu::IsKwetsbaar(b, "Z"), kw[b]) << b;
    EXPECT_EQ(tu::IsKwetsbaar(17, "N"), 0);
    EXPECT_EQ(tu::IsKwetsbaar(3, "O"), 1);
}

TEST(modTeamuitslag, ImpsVanTweeScores) {
    const auto s = Schaal();
    EXPECT_EQ(tu::Bepaal_Imp("420", "-420", s), "0");
    EXPECT_EQ(tu::Bepaal_Imp("620", "-170", s), "+10");
    EXPECT_EQ(tu::Bepaal_Imp("-620", "0", s), "-12");
    EXPECT_EQ(tu::Bepaal_Imp("11000", "0", s), "0");   // above 10000 counts 0
    EXPECT_EQ(tu::Bepaal_Imp("NG", "100", s), "?");
    EXPECT_EQ(tu::Bepaal_Imp("100", "", s), "?");
    EXPECT_EQ(tu::ImpBijArb("620", "40%", s), "+9");
    EXPECT_EQ(tu::ImpBijArb("-620", "60%", s), "-9");
    EXPECT_EQ(tu::ImpBijArb("60%", "60%", s), "+6");
    EXPECT_EQ(tu::ImpBijArb("60%", "40%", s), "0");
    EXPECT_EQ(tu::ImpBijArb("55%", "0", s), "0");
    EXPECT_EQ(tu::ImpTelling(50, s), 2);
    EXPECT_EQ(tu::ImpTelling(4000, s), 24);
}

TEST(modTeamuitslag, NieuwsteInvoerGeldt) {
    const tu::Uitslagen u(Tabel({
        {"1", "1", "1", "3", "1", "N", "4 S", "=", "", "20:01"},
        {"1", "1", "1", "3", "1", "N", "3 NT", "+1", "", "20:30"},        // corrected later: counts
        {"1", "1", "1", "3", "2", "E", "2 H", "-1", "", "20:05"},
        {"1", "1", "1", "3", "2", "E", "", "", "Result erased", "20:40"},  // erased
        {"1", "1", "1", "3", "3", "N", "PASS", "", "60%-40%", "20:10"},
        {"1", "1", "1", "3", "4", "", "", "", "60%-40%", "20:15"},
        {"1", "1", "4", "2", "4", "", "", "", "60%-40%", "20:15"},
        {"1", "1", "4", "2", "1", "S", "3 NT", "+1", "", "20:10"},
        {"2", "1", "1", "3", "1", "N", "7 S", "=", "", "20:10"},           // another line
    }));
    const auto eigen = tu::LeesBWSSpelTabel(u, 1, 1, 1);
    EXPECT_EQ(eigen.richting, "NZ");
    ASSERT_EQ(eigen.rijen.size(), 4u);
    EXPECT_EQ(eigen.rijen[0].contract, "3 SA");
    EXPECT_EQ(eigen.rijen[0].resultaat, "+1");
    EXPECT_EQ(eigen.rijen[0].score, "430");
    EXPECT_EQ(eigen.rijen[0].tegen, "3");
    EXPECT_EQ(eigen.rijen[1].contract, "NG");
    EXPECT_EQ(eigen.rijen[1].leider, "");
    EXPECT_EQ(eigen.rijen[1].score, "");
    EXPECT_EQ(eigen.rijen[2].contract, "PAS");
    EXPECT_EQ(eigen.rijen[2].score, "0");
    EXPECT_EQ(eigen.rijen[3].contract, "ARBS");
    EXPECT_EQ(eigen.rijen[3].score, "60%");

    const auto ow = tu::LeesBWSSpelTabel(u, 1, 1, 3);   // read as East-West
    EXPECT_EQ(ow.richting, "OW");
    EXPECT_EQ(ow.rijen[0].score, "-430");
    EXPECT_EQ(ow.rijen[3].score, "40%");
    // the team-mate pair 2 sat East-West on board 1: minus the declarer's score
    const auto neven = tu::LeesBWSNevenpaar(u, 1, 2, 1);
    EXPECT_EQ(neven.richting, "OW");
    ASSERT_EQ(neven.rijen.size(), 1u);
    EXPECT_EQ(neven.rijen[0].leider, "Z");
    EXPECT_EQ(neven.rijen[0].score, "-430");
    EXPECT_EQ(tu::Bepaal_Imp(eigen.rijen[0].score, neven.rijen[0].score, Schaal()), "0");
    EXPECT_EQ(tu::LeesBWSNevenpaar(u, 1, 2, 4).rijen[0].score, "40%");
    EXPECT_TRUE(tu::LeesBWSSpelTabel(u, 1, 2, 1).rijen.empty());
    EXPECT_EQ(tu::LeesBWSSpelTabel(u, 1, 2, 1).richting, "");
}

// An adjusted score from the terminals' remark: each side's own share, whatever its digits
// ("100%-0%" is 100 % for North-South and 0 % for East-West); a remark without two shares is
// not scored.
TEST(modTeamuitslag, ArbitraleScoreVanElkeZijde) {
    const struct {
        const char* opmerking;
        const char* nz;
        const char* ow;
    } gevallen[] = {
        {"60%-40%", "60%", "40%"}, {"40%-60%", "40%", "60%"}, {"100%-0%", "100%", "0%"},
        {"0%-100%", "0%", "100%"}, {"50%-50%", "50%", "50%"}, {"60 % - 40 %", "60%", "40%"},
        {"60%", "?", "?"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.opmerking);
        const tu::Uitslagen u(Tabel({{"1", "1", "1", "3", "4", "", "", "", g.opmerking, "20:15"}}));
        const auto nz = tu::LeesBWSSpelTabel(u, 1, 1, 1);
        ASSERT_EQ(nz.rijen.size(), 1u);
        EXPECT_EQ(nz.rijen[0].contract, "ARBS");
        EXPECT_EQ(nz.rijen[0].score, g.nz);
        const auto ow = tu::LeesBWSSpelTabel(u, 1, 1, 3);
        ASSERT_EQ(ow.rijen.size(), 1u);
        EXPECT_EQ(ow.rijen[0].score, g.ow);
    }
}

// The slips of a team match as the tables last entered it: pair 1 (North-South at table 1)
// and its team-mate pair 2 (East-West at table 2). Scores and IMPs worked out by hand:
//  board 1: 6S= (980) corrected to 4S+2 (480); pair 2 -480 against 4S+2 by South: 0 IMPs;
//  board 2 (NS vulnerable): 5H+1 (680) corrected to 6H= (1430); pair 2 -680: 750 -> +13;
//  board 3: 6NTx+1 by South (1330) sent twice; pair 2 -990 against 6NT=: 340 -> +8;
//  board 4: 7C= erased: "NG", no score, IMPs "?";
//  line B has its own table 1 with board 1: 6S= by North, 980, apart from line A.
TEST(modTeamuitslag, ScorebriefjesZoalsDeTafelsHetLaatstInvoerden) {
    const tu::Uitslagen u(Tabel({
        {"1", "1", "1", "3", "1", "N", "6 S", "=", "", "20:01"},
        {"1", "1", "1", "3", "2", "N", "5 H", "+1", "", "20:02"},
        {"1", "1", "1", "3", "3", "S", "6 NT x", "+1", "", "20:03"},
        {"1", "1", "1", "3", "4", "N", "7 C", "=", "", "20:04"},
        {"1", "1", "1", "3", "1", "N", "4 S", "+2", "", "20:05"},
        {"1", "1", "1", "3", "2", "N", "6 H", "=", "", "20:06"},
        {"1", "1", "1", "3", "4", "N", "", "", "Result erased", "20:07"},
        {"1", "1", "1", "3", "3", "S", "6 NT x", "+1", "", "20:11"},
        {"1", "1", "4", "2", "1", "S", "4 S", "+2", "", "20:01"},
        {"1", "1", "4", "2", "2", "S", "4 H", "+2", "", "20:02"},
        {"1", "1", "4", "2", "3", "N", "6 NT", "=", "", "20:03"},
        {"2", "1", "1", "3", "1", "N", "6 S", "=", "", "20:09"},
    }));
    const auto schaal = Schaal();
    const struct {
        int spel;
        const char* contract;
        const char* score;
        const char* imps;
    } verwacht[] = {{1, "4 S", "480", "0"}, {2, "6 H", "1430", "+13"}, {3, "6 SA x", "1330", "+8"}, {4, "NG", "", "?"}};
    const auto eigen = tu::LeesBWSSpelTabel(u, 1, 1, 1);
    ASSERT_EQ(eigen.rijen.size(), std::size(verwacht));
    for (std::size_t i = 0; i < std::size(verwacht); ++i) {
        const auto& v = verwacht[i];
        SCOPED_TRACE(v.spel);
        EXPECT_EQ(eigen.rijen[i].spel, QString::number(v.spel));
        EXPECT_EQ(eigen.rijen[i].contract, v.contract);
        EXPECT_EQ(eigen.rijen[i].score, v.score);
        const auto neven = tu::LeesBWSNevenpaar(u, 1, 2, v.spel);
        const QString nevenScore = neven.rijen.empty() ? QString() : neven.rijen[0].score;
        EXPECT_EQ(tu::Bepaal_Imp(eigen.rijen[i].score, nevenScore, schaal), v.imps);
    }
    const auto lijnB = tu::LeesBWSSpelTabel(u, 2, 1, 1);
    ASSERT_EQ(lijnB.rijen.size(), 1u);
    EXPECT_EQ(lijnB.rijen[0].contract, "6 S");
    EXPECT_EQ(lijnB.rijen[0].score, "980");
}

}  // namespace modteamuitslag_test
