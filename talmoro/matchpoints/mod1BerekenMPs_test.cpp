#include "mod1BerekenMPs.h"

#include "Staat.h"
#include "TestOmgeving.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace mod1berekenmps_test {

using namespace mod1BerekenMPs;
using talmoro::TekstTabel;

namespace {

// A working table: North-South scores in rows 1..nz.size(), East-West scores after them.
TekstTabel Tabel(const std::vector<QString>& nz, const std::vector<QString>& ow = {}) {
    TekstTabel t = MaakSpelScoreTabel(static_cast<int>(nz.size() + ow.size()));
    int r = 1;
    for (const auto& s : nz) t(r++, 0) = s;
    for (const auto& s : ow) t(r++, 1) = s;
    return t;
}

std::vector<QString> Uitslagen(const TekstTabel& t, int kolom) {
    std::vector<QString> u;
    for (int r = 1; r <= t.bovenRij(); ++r)
        if (!t(r, kolom - 2).isEmpty() || !t(r, kolom).isEmpty()) u.push_back(t(r, kolom));
    return u;
}

using V = std::vector<QString>;

TEST(mod1BerekenMPs, HeleMPsMetGedeeldeTop) {
    // Seven tables, top 12, every board played at every table.
    TekstTabel t = Tabel({"420", "420", "400", "300", "200", "100", "-50"},
                         {"-420", "-420", "-400", "-300", "-200", "-100", "50"});
    BerekenMPs(t, BordTop{12, 12, 14});
    EXPECT_EQ(Uitslagen(t, 2), (V{"11", "11", "8", "6", "4", "2", "0"}));
    EXPECT_EQ(Uitslagen(t, 3), (V{"1", "1", "4", "6", "8", "10", "12"}));
}

TEST(mod1BerekenMPs, AangepastVoorAfwijkendeEnOntbrekendeResultaten) {
    struct Geval {
        const char* naam;
        V nz;
        BordTop top;
        V verwacht;
    };
    const Geval gevallen[] = {
        // Seven results and one "NG" at eight tables: (13 x 8 / 7) - 1 = 13.857.
        {"Neuberg", {"620", "600", "500", "450", "420", "400", "100", "NG"}, {14, 14, 16},
         {"13.9", "11.6", "9.3", "7.0", "4.7", "2.4", "0.1", ""}},
        // Two of seven tables (d = 5): fixed shares of 0.55 / 0.65 and 0.60.
        {"twee tafels", {"100", "200"}, {12, 12, 4}, {"6.6", "7.8"}},
        {"twee gelijk", {"140", "140"}, {12, 12, 4}, {"7.2", "7.2"}},
        // One table: 60% of the top.
        {"een tafel", {"-100"}, {12, 12, 2}, {"7.2"}},
        // Three results, ten tables expected: fixed shares 0.50 / 0.60 / 0.70.
        {"drie van tien", {"100", "200", "300"}, {18, 18, 6}, {"9.0", "10.8", "12.6"}},
        // Three results, nine expected: the formula (g + 1) x 9 / 3 - 1.
        {"drie van negen", {"100", "200", "300"}, {16, 16, 6}, {"2.0", "8.0", "14.0"}},
        // Arbitral share of the top (A60 of 8 is 4.8); the others are scaled to five results
        // and their halves (7.75, 5.25, 2.75, 0.25) move towards the average.
        {"arbitraal", {"A60", "300", "200", "100", "0"}, {8, 8, 10}, {"4.8", "7.7", "5.2", "2.8", "0.3"}},
        // Not played at three tables of seven, one "NG": only the two real results are
        // compared (n = 2), so the fixed shares apply.
        {"minder tafels met NG", {"100", "NG", "200"}, {12, 12, 6}, {"6.6", "", "7.8"}},
        // An empty score has no result and is not compared.
        {"leeg en DH", {"100", "", "DH", "300"}, {2, 2, 4}, {"0", "", "", "2"}},
    };
    for (const auto& g : gevallen) {
        TekstTabel t = Tabel(g.nz);
        BerekenMPs(t, g.top);
        V uit;
        for (int r = 1; r <= t.bovenRij(); ++r) uit.push_back(t(r, 2));
        EXPECT_EQ(uit, g.verwacht) << g.naam;
    }
}

TEST(mod1BerekenMPs, DecimaalTekenVanHetSysteem) {
    TekstTabel t = Tabel({"620", "600", "500", "450", "420", "400", "100", "NG"});
    BerekenMPs(t, BordTop{14, 14, 16}, u',');
    EXPECT_EQ(t(1, 2), "13,9");
}

TEST(mod1BerekenMPs, HalveDecimaalRegelEnOpmaak) {
    struct Geval {
        float v;
        int top;
        const char* tekst;
    };
    const Geval gevallen[] = {
        {3.25f, 10, "3.3"},      // raised to 3.35, shown 3.3
        {7.25f, 10, "7.2"},      // lowered to 7.15, shown 7.2
        {4.95f, 10, "4.9"},      // raised to 5.05 and lowered back
        {13.857143f, 14, "13.9"},
        {6.6f, 12, "6.6"},
        {0.142857f, 14, "0.1"},
    };
    for (const auto& g : gevallen) EXPECT_EQ(HalveDecimaalTekst(g.v, g.top), g.tekst) << g.v;

    EXPECT_EQ(FormatDecimalen(2.25, 1), "2.3");  // halves away from zero
    EXPECT_EQ(FormatDecimalen(3.25, 2, u'.', 2), "03.25");
    EXPECT_EQ(FormatDecimalen(0.05f, 1), "0.1");
    EXPECT_EQ(FormatDecimalen(12.6, 1, u','), "12,6");
}

TEST(mod1BerekenMPs, ImpSchaal) {
    struct Geval {
        int verschil;
        const char* imps;
    };
    const Geval gevallen[] = {{0, "0"},       {10, "0"},      {-10, "0"},     {11, "+1"},
                              {40, "+1"},     {41, "+2"},     {-80, "-2"},    {-81, "-3"},
                              {420, "+9"},    {421, "+10"},   {3990, "+23"},  {3991, "+24"},
                              {10000, "+24"}, {10001, "+24"}, {-15200, "-24"}};
    for (const auto& g : gevallen) EXPECT_EQ(ImpsVoorVerschil(g.verschil), g.imps) << g.verschil;

    talmoro::TestStaat ts;
    VulImpSchaal(ts.st);
    ASSERT_EQ(ts.st.ImpSchaal.size(), 26u);
    EXPECT_EQ(ts.st.ImpSchaal[1], 10);
    EXPECT_EQ(ts.st.ImpSchaal[25], 10000);
}

TEST(mod1BerekenMPs, ButlerDatumEnImps) {
    struct Geval {
        V nz;
        int datum;
    };
    const Geval datums[] = {
        {{"420", "450", "-50"}, 270},
        {{"420", "450", "-50", "NG", ""}, 270},
        {{"420", "450", "-50", "A60", "A40"}, 270},  // arbitral rows have no score to average
        {{"-437"}, -430},
        {{"270", "275"}, 270},  // 272.5 -> 272 -> 270
        {{"NG"}, 0},
    };
    for (const auto& g : datums) {
        EXPECT_EQ(BerekenDatum(Tabel(g.nz)).nz, g.datum);
        EXPECT_EQ(BerekenDatum(Tabel({}, g.nz)).ow, g.datum);
    }

    TekstTabel t = Tabel({"420", "450", "-50", "A60", "A50", "A40", "A45", "NG", ""}, {"-420", "-450"});
    const Datum d = BerekenDatum(t);
    EXPECT_EQ(d.nz, 270);
    EXPECT_EQ(d.ow, -430);
    BerekenButlerImps(t, d);
    V nz, ow;
    for (int r = 1; r <= t.bovenRij(); ++r) nz.push_back(t(r, 2)), ow.push_back(t(r, 3));
    EXPECT_EQ(nz, (V{"+4", "+5", "-8", "+3", "", "-3", "", "", "", "", ""}));
    EXPECT_EQ(ow, (V{"", "", "", "", "", "", "", "", "", "0", "-1"}));
}

TEST(mod1BerekenMPs, ViertallenImps) {
    struct Geval {
        const char* nz1;
        const char* ow4;
        V verwacht;  // NS result row 1, EW row 2, NS row 3, EW row 4
    };
    const Geval gevallen[] = {
        {"420", "-410", {"", "", "", ""}},       // c = 10
        {"420", "-409", {"+1", "", "", "+1"}},   // c = 11
        {"-420", "409", {"", "+1", "+1", ""}},   // c = -11
        {"620", "-100", {"+11", "", "", "+11"}}, // c = 520
        {"7600", "7600", {"+24", "", "", "+24"}},
        {"NG", "-50", {"", "+2", "+2", ""}},     // a text without a number counts 0
    };
    for (const auto& g : gevallen) {
        TekstTabel t = MaakSpelScoreTabel(4);
        t(1, 0) = g.nz1;
        t(2, 1) = "999";
        t(3, 0) = "-999";
        t(4, 1) = g.ow4;
        t(1, 2) = t(2, 3) = t(3, 2) = t(4, 3) = "oud";
        BerekenViertallenImps(t);
        EXPECT_EQ((V{t(1, 2), t(2, 3), t(3, 2), t(4, 3)}), g.verwacht) << g.nz1 << " " << g.ow4;
    }
}

TEST(mod1BerekenMPs, SplitsGroepen) {
    EXPECT_EQ(TafelsSplitsing(10, ""), 5);   // empty: no sit-out
    EXPECT_EQ(TafelsSplitsing(10, "0"), 5);
    EXPECT_EQ(TafelsSplitsing(10, "9"), 4);
    EXPECT_EQ(TafelsSplitsing(7, "8"), 3);   // 3.5 -> 4 tables, one of them the sit-out
    EXPECT_EQ(TafelsSplitsing(9, "0"), 4);   // 4.5 -> 4

    // Ten pairs, five tables (top 8). NS pairs 1,3,5 in group 1, 7 and 9 in group 2;
    // East-West row 10 has an arbitral score.
    const QString regel = QStringLiteral("A05_AG2_GROEP1_NZ,1,3,5,_OW,2,4,6,_GROEP2_NZ,7,9,_OW,8,10,");
    auto maak = [](const QString& nz9) {
        TekstTabel t = MaakSpelScoreTabel(10);
        t(1, 0) = "100"; t(3, 0) = "200"; t(5, 0) = "300";
        t(2, 1) = "-100"; t(4, 1) = "-200"; t(6, 1) = "-300";
        t(7, 0) = "50"; t(9, 0) = nz9;
        t(8, 1) = "-50"; t(10, 1) = "A60";
        return t;
    };
    TekstTabel t = maak(QStringLiteral("-50"));
    BerekenSplitsSpel(t, regel, 8, TafelsSplitsing(10, ""));
    // Group 1: n = 3 of M = 5 -> (g + 1) x 5 / 3 - 1, one decimal.
    EXPECT_EQ((V{t(1, 2), t(3, 2), t(5, 2)}), (V{"0.7", "4.0", "7.3"}));
    EXPECT_EQ((V{t(2, 3), t(4, 3), t(6, 3)}), (V{"7.3", "4.0", "0.7"}));
    // Group 2: two results compared with each other only (fixed shares of the top 8).
    EXPECT_EQ((V{t(7, 2), t(9, 2)}), (V{"5.2", "4.4"}));
    // East-West of group 2: one result and one arbitral row of the group itself.
    EXPECT_EQ(t(8, 3), "4.8");   // n = 1: 60% of the top
    EXPECT_EQ(t(10, 3), "4.8");  // A60 of the top 8

    // A "NG" in group 2 does not change the counts of group 1.
    TekstTabel t2 = maak(QStringLiteral("NG"));
    BerekenSplitsSpel(t2, regel, 8, 5);
    EXPECT_EQ((V{t2(1, 2), t2(3, 2), t2(5, 2)}), (V{"0.7", "4.0", "7.3"}));
    EXPECT_EQ(t2(7, 2), "4.8");
    EXPECT_EQ(t2(9, 2), "");

    // The record of a board, by line letter and two-digit board number.
    const QStringList regels{QString(), QStringLiteral("B05_AG2"), regel, QStringLiteral("A15_AG2")};
    EXPECT_EQ(ZoekSplitsRegel(regels, 1, 5), regel);
    EXPECT_EQ(ZoekSplitsRegel(regels, 1, 6), QString());
    EXPECT_EQ(ZoekSplitsRegel(regels, 2, 5), QStringLiteral("B05_AG2"));
}

// ---- Entry points on the program state ---------------------------------------------------

struct Lijn {
    talmoro::TestStaat ts;
    talmoro::Staat& st = ts.st;
    // Line A with `paren` pairs; board `spel`: NS rows get nz[i], EW rows ow[i].
    Lijn(int paren, int spellen) {
        st.LijnTabel.maak(2, 15);
        st.LijnTabel(1, 3) = QString::number(paren);
        st.LijnTabel(1, 15) = "0";
        st.ScoreTabel.maak(2, spellen, paren);
        st.AantalPerSpel.assign(static_cast<size_t>(spellen) + 1, 0);
    }
    void zet(int spel, int rij, int veld, const QString& s) {
        st.ScoreTabel(1, spel, rij, 1) = QString::number(rij);
        st.ScoreTabel(1, spel, rij, veld) = s;
    }
    QString uit(int spel, int rij, int veld) { return st.ScoreTabel(1, spel, rij, veld); }
};

TEST(mod1BerekenMPs, BerekenSpelLijnMatchpuntenEnSplitsing) {
    Lijn l(8, 2);
    // Board 1 at four tables: 1-2, 3-4, 5-6, 7-8 (NS the odd pairs).
    const char* nz[4] = {"420", "400", "400", "-50"};
    for (int t = 0; t < 4; ++t) {
        l.zet(1, 2 * t + 1, 5, nz[t]);
        l.zet(1, 2 * t + 2, 6, QString::number(-QString(nz[t]).toInt()));
        l.zet(2, 2 * t + 1, 5, nz[t]);
        l.zet(2, 2 * t + 2, 6, QString::number(-QString(nz[t]).toInt()));
    }
    l.st.TopPerSpel = 6;
    l.st.AantalPerSpel = {0, 8, 8};
    l.st.SplitsRegels = QStringList{QString(), QStringLiteral("A02_AG2_GROEP1_NZ,1,3,_OW,2,4,_GROEP2_NZ,5,_OW,6,")};
    mod1BerekenMPs::BerekenSpelLijn(l.st, 1, 1);
    EXPECT_EQ((V{l.uit(1, 1, 7), l.uit(1, 3, 7), l.uit(1, 5, 7), l.uit(1, 7, 7)}), (V{"6", "3", "3", "0"}));
    EXPECT_EQ((V{l.uit(1, 2, 8), l.uit(1, 4, 8), l.uit(1, 6, 8), l.uit(1, 8, 8)}), (V{"0", "3", "3", "6"}));
    EXPECT_EQ(l.uit(1, 1, 8), "");

    // Board 2 is split: pairs 7 and 8 are in no group and keep what their fields held.
    l.st.ScoreTabel(1, 2, 7, 7) = "oud";
    mod1BerekenMPs::BerekenSpelLijn(l.st, 1, 2);
    EXPECT_EQ(l.uit(2, 7, 7), "oud");
    // Group 1, two results at four tables: 0.65 and 0.55 of the top 6.
    EXPECT_EQ(l.uit(2, 1, 7), "3.9");
    EXPECT_EQ(l.uit(2, 3, 7), "3.3");
    EXPECT_EQ(l.uit(2, 5, 7), "3.6");  // alone in group 2
    EXPECT_EQ(l.uit(2, 6, 8), "3.6");

    // With Butler imps the split record is not used.
    l.st.chkImpScores = 1;
    mod1BerekenMPs::BerekenSpelLijn(l.st, 1, 1);
    mod1BerekenMPs::BerekenSpelLijn(l.st, 1, 2);
    EXPECT_EQ(l.st.DatumScores, (QStringList{QString(), "290_-290", "290_-290"}));
    EXPECT_EQ(l.uit(2, 7, 7), "-8");   // -50 against 290
    EXPECT_EQ(l.uit(2, 1, 7), "+4");   // 420 against 290
    mod1BerekenMPs::BerekenSpelLijn(l.st, 1, 1);  // board 1 again starts the list anew
    EXPECT_EQ(l.st.DatumScores.size(), 2);

    // Team imps: rows 1..4 only, no datum kept.
    l.st.chkVTimps = 1;
    mod1BerekenMPs::BerekenSpelLijn(l.st, 1, 2);
    EXPECT_EQ(l.st.DatumScores.size(), 2);
    EXPECT_EQ(l.uit(2, 1, 7), "+1");  // 420 + (-400) = 20
    EXPECT_EQ(l.uit(2, 4, 8), "+1");
    EXPECT_EQ(l.uit(2, 5, 7), "");
}

// A board scored again with the same score texts takes its kept result: results changed
// since in any row (the first, the last) are put back; a changed score is scored anew.
TEST(mod1BerekenMPs, BerekenSpelLijnNeemtEerdereUitslagOver) {
    Lijn l(8, 1);
    const char* nz[4] = {"420", "400", "400", "-50"};
    for (int t = 0; t < 4; ++t) {
        l.zet(1, 2 * t + 1, 5, nz[t]);
        l.zet(1, 2 * t + 2, 6, QString::number(-QString(nz[t]).toInt()));
    }
    l.st.TopPerSpel = 6;
    l.st.AantalPerSpel = {0, 8};
    const auto uitslag = [&] {
        V u;
        for (int r = 1; r <= 8; ++r) u.push_back(l.uit(1, r, 7) + "/" + l.uit(1, r, 8));
        return u;
    };
    mod1BerekenMPs::BerekenSpelLijn(l.st, 1, 1);
    const V eerst = uitslag();
    EXPECT_EQ(eerst, (V{"6/", "/0", "3/", "/3", "3/", "/3", "0/", "/6"}));

    mod1BerekenMPs::BerekenSpelLijn(l.st, 1, 1);
    EXPECT_EQ(uitslag(), eerst);
    for (const auto& [rij, veld] : std::vector<std::pair<int, int>>{{1, 7}, {8, 8}, {2, 7}, {5, 8}}) {
        l.st.ScoreTabel(1, 1, rij, veld) = QStringLiteral("9");
        mod1BerekenMPs::BerekenSpelLijn(l.st, 1, 1);
        EXPECT_EQ(uitslag(), eerst) << rij << "," << veld;
    }
    l.st.ScoreTabel(1, 1, 1, 7) = QString();
    l.st.ScoreTabel(1, 1, 8, 8) = QString();
    mod1BerekenMPs::BerekenSpelLijn(l.st, 1, 1);
    EXPECT_EQ(uitslag(), eerst);

    // A changed score in the first row: the board is scored anew.
    l.st.ScoreTabel(1, 1, 1, 5) = QStringLiteral("-600");
    mod1BerekenMPs::BerekenSpelLijn(l.st, 1, 1);
    EXPECT_EQ((V{l.uit(1, 1, 7), l.uit(1, 3, 7), l.uit(1, 5, 7), l.uit(1, 7, 7)}), (V{"0", "5", "5", "2"}));
}

// A board whose table noted no change since it was last scored takes its kept result
// without a look at its scores: every way of changing a score is noted, so the board with
// a changed score is scored anew (the same as a table made with that score at once).
TEST(mod1BerekenMPs, BerekenSpelLijnZietElkeGewijzigdeScore) {
    using talmoro::ScoreTabelT;
    const char* nz[4] = {"420", "400", "400", "-50"};
    const auto bord = [&](Lijn& l) {
        for (int t = 0; t < 4; ++t) {
            l.zet(1, 2 * t + 1, 5, nz[t]);
            l.zet(1, 2 * t + 2, 6, QString::number(-QString(nz[t]).toInt()));
        }
        l.st.TopPerSpel = 6;
        l.st.AantalPerSpel = {0, 8};
    };
    // Read without reaching the table for writing (which would itself count as a change).
    const auto uitslag = [](const Lijn& l) {
        const ScoreTabelT& t = l.st.ScoreTabel;
        V u;
        for (int r = 1; r <= 8; ++r) u.push_back(t(1, 1, r, 7) + "/" + t(1, 1, r, 8));
        return u;
    };
    struct Geval {
        const char* wijze;
        int rij, veld;
        std::function<void(ScoreTabelT&, int, int, const QString&)> zet;
    };
    const std::vector<Geval> gevallen = {
        {"cel", 1, 5, [](ScoreTabelT& t, int r, int v, const QString& s) { t(1, 1, r, v) = s; }},
        {"rij", 8, 6, [](ScoreTabelT& t, int r, int v, const QString& s) { t.rij(1, 1, r)[v] = s; }},
        {"veld", 3, 5, [](ScoreTabelT& t, int r, int v, const QString& s) { t.veld(v)[t.rijNummer(1, 1, r)] = s; }},
        {"kopie", 4, 6,
         [](ScoreTabelT& t, int r, int v, const QString& s) {
             ScoreTabelT k = t;
             k(1, 1, r, v) = s;
             t = k;
         }},
        {"verplaatst", 5, 5,
         [](ScoreTabelT& t, int r, int v, const QString& s) {
             ScoreTabelT k = t;
             k(1, 1, r, v) = s;
             t = std::move(k);
         }},
        // The whole row emptied (its other fields hold nothing the scoring reads): only an
        // empty score is made this way.
        {"rij geleegd", 3, 5, [](ScoreTabelT& t, int r, int, const QString&) { t.leegRijen(t.rijNummer(1, 1, r), 1); }},
    };
    for (const Geval& g : gevallen) {
        const bool alleenLeeg = std::string_view(g.wijze) == "rij geleegd";
        for (const QString& score : {QStringLiteral("-600"), QStringLiteral("NG"), QString()}) {
            if (alleenLeeg && !score.isNull()) continue;
            Lijn verwacht(8, 1);
            bord(verwacht);
            verwacht.zet(1, g.rij, g.veld, score);
            mod1BerekenMPs::BerekenSpelLijn(verwacht.st, 1, 1);

            Lijn l(8, 1);
            bord(l);
            mod1BerekenMPs::BerekenSpelLijn(l.st, 1, 1);
            const V eerst = uitslag(l);
            // Scored again without a change: the kept result, also over results changed since
            // (the result fields are reached without counting as a change).
            l.st.ScoreTabel.uitslagVelden(1, 1, 2)[1] = QStringLiteral("9");
            mod1BerekenMPs::BerekenSpelLijn(l.st, 1, 1);
            ASSERT_EQ(uitslag(l), eerst) << g.wijze;
            g.zet(l.st.ScoreTabel, g.rij, g.veld, score);
            mod1BerekenMPs::BerekenSpelLijn(l.st, 1, 1);
            EXPECT_EQ(uitslag(l), uitslag(verwacht)) << g.wijze << " " << score.toStdString();
            EXPECT_NE(uitslag(l), eerst) << g.wijze << " " << score.toStdString();
        }
    }
}

TEST(mod1BerekenMPs, BerekenSpelLijnIndividueel) {
    Lijn l(13, 1);
    l.st.IndivSchema = 1;
    l.st.IndivVariant = 1;  // 13 players, variant 1: 6 rows, top 4
    l.st.TopPerSpel = 99;
    l.st.AantalPerSpel = {0, 6};
    l.zet(1, 1, 5, "A60");
    l.zet(1, 3, 5, "100");
    l.zet(1, 5, 5, "200");
    l.zet(1, 7, 5, "300");  // row 7 lies beyond the six rows
    mod1BerekenMPs::BerekenSpelLijn(l.st, 1, 1);
    EXPECT_EQ(l.uit(1, 1, 7), "2.4");
    EXPECT_EQ(l.uit(1, 7, 7), "");
}

TEST(mod1BerekenMPs, BerekenSpelTI) {
    talmoro::TestStaat ts;
    auto& st = ts.st;
    st.LijnTabel.maak(3, 15);
    st.LijnTabel(1, 3) = "2";
    st.LijnTabel(2, 3) = "4";  // not in the group
    st.LijnTabel(3, 3) = "2";
    st.TIlijnen = "AC";
    st.ScoreTabel.maak(1, 1, 6);
    // Rows 1..4 of lines A and C: two tables; row 5 lies outside N = 4.
    const char* velden[6][2] = {{"400", ""}, {"", "-400"}, {"420", ""}, {"", "-420"}, {"600", ""}, {"", ""}};
    for (int r = 1; r <= 6; ++r) {
        st.ScoreTabel(1, 1, r, 5) = velden[r - 1][0];
        st.ScoreTabel(1, 1, r, 6) = velden[r - 1][1];
    }
    st.TopPerSpel = 2;
    st.AantalPerSpel = {0, 4};
    mod1BerekenMPs::BerekenSpelTI(st, 1, 1);
    EXPECT_EQ((V{st.ScoreTabel(1, 1, 1, 7), st.ScoreTabel(1, 1, 2, 8), st.ScoreTabel(1, 1, 3, 7),
                 st.ScoreTabel(1, 1, 4, 8), st.ScoreTabel(1, 1, 5, 7)}),
              (V{"0", "2", "2", "0", ""}));

    st.chkImpScores = 1;
    mod1BerekenMPs::BerekenSpelTI(st, 1, 1);
    EXPECT_EQ(st.DatumScores, (QStringList{QString(), "410_-410"}));
    EXPECT_EQ(st.ScoreTabel(1, 1, 3, 7), "0");
}

}  // namespace

}  // namespace mod1berekenmps_test
