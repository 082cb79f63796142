// Tests of the result sheets of a line and of a top-integral group, the arbitral
// correction, shared ranks and the session result file.

#include "modVerzamelstaat.h"

#include "Bestanden.h"
#include "ResultatenTestHulp.h"
#include "Tekstbronnen.h"
#include "TestOmgeving.h"
#include "Toetsbestanden.h"
#include "modArbCorrGemidd.h"
#include "modCompstand_Verzamelstaat.h"
#include "modVerzamelstaatTI.h"
#include "modZitDefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modverzamelstaat_test {

using namespace resultatentest;
using talmoro::TestStaat;

namespace {

// Board b of pair row p of line l: played with board result `resultaat` (field 7), or with
// the given score text in field 5 ("NG", "A40").
void Bord(talmoro::Staat& st, int l, int b, int p, const QString& resultaat, const QString& score = "100") {
    auto& t = st.ScoreTabel;
    t(l, b, p, 1) = QString::number(p);
    t(l, b, p, 2) = "-99-";
    t(l, b, p, 5) = score;
    t(l, b, p, 7) = resultaat;
    t(l, b, p, 12) = score.startsWith('A') ? score : (score == "NG" ? QString("NG") : QString("n1SA  C"));
}

// A line of `paren` pairs where every pair plays every board (so the top is paren - 2);
// every pair row gets result `basis` on every board.
void VulLijn(talmoro::Staat& st, int l, int paren, int spellen, const QString& basis = "0") {
    for (int b = 1; b <= spellen; ++b)
        for (int p = 1; p <= paren; ++p) Bord(st, l, b, p, basis);
}

QStringList LeesPercZit(const QString& pad) {
    auto regels = tlm::LeesRegels(pad);
    return regels ? *regels : QStringList{"<ontbreekt>"};
}

class LijnUitslagTest : public ::testing::Test {
protected:
    void SetUp() override {
        st.ZittingenMap = ts.pad("Zittingen");
        st.ActieveZitting = "Dinsdag";
        QDir().mkpath(st.ZittingenMap + "/Dinsdag");
        st.ActCompZitting = 1;
    }
    QString PercZit() const { return st.ZittingenMap + "/Dinsdag/PercZit.txt"; }
    // Lines A (7 pairs, the second named `naam`) and B (6 pairs), four boards each.
    void TweeLijnen(const QString& naam) {
        MaakLijnen(st, {{7, 2, 2, 2}, {6, 2, 2, 2}});
        st.PaarTabel(1, 2) = naam;
        st.ScoreTabel.maak(2, 4, 7);
        VulLijn(st, 1, 7, 4, "2");
        VulLijn(st, 2, 6, 4, "1");
        for (int b = 1; b <= 4; ++b) Bord(st, 2, b, 2, "3");
    }
    TestStaat ts;
    talmoro::Staat& st = ts.st;
};

struct PaarGeval {
    const char* naam;
    int butler;
    std::vector<std::pair<QString, QString>> borden;  // 24 boards: (result, score text)
    QString correcties;
    const char* sleutel;
    float kol19, kol20, kol21;
    int kol22;
    const char* kol5;
    const char* kol7;
};

std::vector<std::pair<QString, QString>> Borden(std::initializer_list<std::pair<int, std::pair<QString, QString>>> delen) {
    std::vector<std::pair<QString, QString>> v;
    for (const auto& [aantal, bord] : delen)
        for (int i = 0; i < aantal; ++i) v.push_back(bord);
    return v;
}

TEST_F(LijnUitslagTest, UitslagVanEenPaar) {
    const std::pair<QString, QString> vijf{"5", "100"};
    const std::vector<PaarGeval> gevallen = {
        {"130 uit 24 spellen, top 12", 0, Borden({{22, vijf}, {2, {"10", "100"}}}), "", "00045.138889--07", 0,
         45.138889f, 130, 24, "45.1388893127441", "0"},
        {"Butler -12 uit 24 spellen", 1, Borden({{12, {"-1", "100"}}, {12, {"0", "100"}}}), "", "09999.500000--07",
         0, 9999.5f, -12, 24, "9999.5", "0"},
        {"een NG-spel telt niet mee", 0, Borden({{23, vijf}, {1, {"", "NG"}}}), "", "00041.666664--07", 0,
         41.666664f, 115, 23, "41.6666641235352", "0"},
        {"arbitraal A40 onder 40%: correctie op eigen gemiddelde", 0,
         Borden({{23, {"4", "100"}}, {1, {"4,8", "A40"}}}), "", "00033.611115--07", -0.8f, 33.333332f, 96.0f, 24,
         "33.6111145019531", "0"},
        {"35% met alleen een A60-spel: geen correctie", 0, Borden({{23, {"4", "100"}}, {1, {"1", "A60"}}}), "",
         "00032.291664--07", 0, 32.291664f, 93, 24, "32.2916641235352", "0"},
        {"A50 onder 40%: geen spel met de code, geen correctie", 0,
         Borden({{23, {"4", "100"}}, {1, {"6", "A50"}}}), "", "00034.027779--07", 0, 34.027779f, 98, 24,
         "34.0277786254883", "0"},
        {"zittingcorrectie +2,5", 0, Borden({{24, vijf}}), "#A03_1#A07_2,5#", "00044.166664--07", 0, 44.166664f, 120,
         24, "41.6666641235352", "2.5"},
    };
    for (const PaarGeval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        MaakLijnen(st, {{14, 8, 3, 8}});
        st.ScoreTabel.maak(1, 24, 14);
        VulLijn(st, 1, 14, 24);
        for (int b = 1; b <= 24; ++b) Bord(st, 1, b, 7, g.borden[b - 1].first, g.borden[b - 1].second);
        st.chkImpScores = g.butler;
        st.ZitCorrecties = g.correcties;
        st.PercZitSchrijven = 1;
        st.PercZitToevoegen = 0;
        modCompstand::BerekenVerzamelstaat(st);
        EXPECT_EQ(st.TopPerSpel, 12);
        EXPECT_TRUE(st.lstSort1.contains(g.sleutel)) << st.lstSort1.join(' ').toStdString();
        EXPECT_NEAR(st.UitslagTabel(1, 7, 19), g.kol19, 1e-4);
        EXPECT_NEAR(st.UitslagTabel(1, 7, 20), g.kol20, 1e-4);
        EXPECT_NEAR(st.UitslagTabel(1, 7, 21), g.kol21, 1e-4);
        EXPECT_EQ(st.UitslagTabel(1, 7, 22), g.kol22);
        EXPECT_EQ(st.UitslagTabel(1, 7, 1), 7);
        EXPECT_EQ(st.PercZitRijen(7, 5), g.kol5);
        EXPECT_EQ(st.PercZitRijen(7, 7), g.kol7);
        EXPECT_EQ(st.PercZitRijen(7, 6), QString::number(g.kol22));
    }
}

TEST_F(LijnUitslagTest, RondesInBlokkenVanDeSpellenPerRonde) {
    MaakLijnen(st, {{4, 3, 2, 3}});
    st.ScoreTabel.maak(1, 6, 4);
    VulLijn(st, 1, 4, 6, "1");
    Bord(st, 1, 3, 2, "2");
    modCompstand::BerekenVerzamelstaat(st);
    EXPECT_EQ(st.UitslagTabel(1, 2, 3), 2);
    EXPECT_EQ(st.UitslagTabel(1, 2, 4), 3);
    EXPECT_EQ(st.UitslagTabel(1, 2, 5), 2);
    EXPECT_EQ(st.UitslagTabel(1, 2, 21), 7);
    EXPECT_EQ(st.AantalRondes, 3);
}

// The sums of a line are kept with the texts they were made of: a run over rows that hold
// the same texts gives what a first run gives, and every change of a summed field, also one
// made in place in a cell's text, is seen. Each step is compared with a run that keeps nothing.
TEST_F(LijnUitslagTest, BewaardeSommenAlleenBijDezelfdeTeksten) {
    MaakLijnen(st, {{4, 3, 2, 3}});
    st.ScoreTabel.maak(1, 6, 4);
    VulLijn(st, 1, 4, 6, "1");
    auto& t = st.ScoreTabel;
    for (int b = 1; b <= 5; ++b) t(1, b, 1, 7) = "0";  // pair 1 far below 40%
    auto uitkomst = [this] {
        st.PercZitSchrijven = 1;
        st.PercZitToevoegen = 0;
        modCompstand::BerekenVerzamelstaat(st);
        QStringList u = st.lstSort1;
        for (int p = 1; p <= 4; ++p) {
            for (int k = 1; k <= 22; ++k) u << QString::number(st.UitslagTabel(1, p, k));
            for (int k = 1; k <= 7; ++k) u << st.PercZitRijen(p, k);
        }
        return u;
    };
    const QString zeven = QStringLiteral("7");
    struct Stap {
        const char* naam;
        std::function<void()> wijzig;
        int gecorrigeerd = -1;  // 1: pair 1 gets the arbitral correction, 0: not, -1: either
    };
    const std::vector<Stap> stappen = {
        {"niets", [] {}},
        {"dezelfde tekst opnieuw", [&] { t(1, 3, 2, 7) = QString(t(1, 3, 2, 7)); }},
        {"uitslag", [&] { t(1, 3, 2, 7) = "2"; }},
        {"uitslag in de tekst zelf", [&] { t(1, 3, 2, 7)[0] = u'5'; }},
        {"uitslag van de andere kant", [&] { t(1, 4, 2, 8) = "3"; }},
        // (Written as the scoring writes: not noted as a change of the table.)
        {"uitslag van de telling", [&] { t.uitslagVelden(1, 3, 3)[0] = "4"; }},
        {"uitslag van de telling, in de tekst zelf", [&] { t.uitslagVelden(1, 3, 3)[0][0] = u'6'; }},
        {"uitslag van de telling, andere kant", [&] { t.uitslagVelden(1, 1, 4)[1] = "2"; }},
        {"niet gespeeld", [&] { t(1, 5, 3, 5) = "NG"; }},
        {"niet gespeeld, tegenstander", [&] { t(1, 5, 4, 6) = "NG"; }},
        {"arbitrale score", [&] { t(1, 2, 1, 5) = "A40"; }, 0},
        {"arbitraal", [&] { t(1, 2, 1, 12) = "A40"; }, 1},
        {"niet meer arbitraal, in de tekst zelf", [&] { t(1, 2, 1, 12)[0] = u'a'; }, 0},
        {"weer arbitraal, in de tekst zelf", [&] { t(1, 2, 1, 12)[0] = u'A'; }, 1},
        {"rij leeg", [&] { t(1, 1, 2, 2) = QString(); }},
        {"rij weer gevuld", [&] { t(1, 1, 2, 3) = "-99-"; }},
        {"een ronde meer per blok", [&] { st.LijnTabel(1, 6) = "3"; }},
        {"gedeelde tekst", [&] { t(1, 6, 1, 7) = zeven; t(1, 6, 2, 7) = zeven; }},
        {"gedeelde tekst, de ene gewijzigd", [&] { t(1, 6, 2, 7)[0] = u'8'; }},
        {"tabel opnieuw gemaakt, dezelfde uitslagen", [&] {
             const std::vector<QString> uitslagen(t.uitslagVeld(), t.uitslagVeld() + 2 * t.aantalRijen());
             t.maak(1, 6, 4);
             std::copy(uitslagen.begin(), uitslagen.end(), t.uitslagVeld());
         }},
    };
    for (const Stap& s : stappen) {
        SCOPED_TRACE(s.naam);
        uitkomst();  // kept from here
        s.wijzig();
        const QStringList bewaard = uitkomst();
        if (s.gecorrigeerd >= 0) EXPECT_EQ(s.gecorrigeerd == 1, st.UitslagTabel(1, 1, 19) != 0);
        st.VerzamelstaatSommen.clear();
        EXPECT_EQ(bewaard, uitkomst());
    }
}

struct ArbGeval {
    const char* naam;
    std::vector<std::pair<QString, QString>> borden;  // (result, field 12)
    const char* code;
    float correctie;
    float percentage;
};

TEST(ArbCorrGemiddelde, Gevallen) {
    const std::vector<ArbGeval> gevallen = {
        {"23 spellen samen 92 en een A40 van 4,8", Borden({{23, {"4", "n1SA  C"}}, {1, {"4,8", "A40"}}}), "A40", -0.8f,
         33.333332f},
        // b x d / b - d leaves about -4.8e-7 in 4-byte floats: no board of the code, no correction.
        {"geen spel met de code", Borden({{2, {"1,9", "n1SA  C"}}, {1, {"1,9", "A50"}}}), "A40", 0, 0},
        {"alle spellen met de code", Borden({{3, {"4,8", "A40"}}}), "A40", 0, 0},
        {"een NG-spel telt niet als gespeeld", Borden({{2, {"6", "n1SA  C"}}, {1, {"", "NG"}}, {1, {"7,2", "A60"}}}),
         "A60", -1.2f, 50.0f},
    };
    for (const ArbGeval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        TestStaat ts;
        talmoro::Staat& st = ts.st;
        const int spellen = static_cast<int>(g.borden.size());
        st.ScoreTabel.maak(1, spellen, 1);
        for (int b = 1; b <= spellen; ++b) {
            const auto& [res, f12] = g.borden[static_cast<size_t>(b - 1)];
            Bord(st, 1, b, 1, res, f12 == "NG" || f12.startsWith('A') ? f12 : QString("100"));
        }
        st.ArbCorrPercentage = 0;
        modArbCorrGemidd::ArbCorrGemiddelde(st, 1, 1, 12, 0, g.code);
        EXPECT_EQ(st.ArbCorrectie == 0, g.correctie == 0);
        EXPECT_NEAR(st.ArbCorrectie, g.correctie, 1e-5);
        EXPECT_NEAR(st.ArbCorrPercentage, g.percentage, 1e-4);
    }
}

TEST_F(LijnUitslagTest, IndividueleZittingPerSpeler) {
    MaakLijnen(st, {{8, 1, 2, 1}});
    st.IndivSchema = 1;
    st.ScoreTabel.maak(1, 2, 8);
    auto rij = [&](int b, int r, const char* spelers, const char* score, const char* resultaat, bool nz) {
        st.ScoreTabel(1, b, r, 1) = spelers;
        st.ScoreTabel(1, b, r, nz ? 2 : 3) = "-9-";
        st.ScoreTabel(1, b, r, nz ? 5 : 6) = score;
        st.ScoreTabel(1, b, r, nz ? 7 : 8) = resultaat;
    };
    rij(1, 1, "1,2", "100", "2", true);
    rij(1, 2, "3,4", "-100", "0", false);
    rij(1, 3, "5,6", "50", "0", true);
    rij(1, 4, "7,8", "-50", "2", false);
    rij(2, 1, "1,3", "100", "1", true);
    rij(2, 2, "2,4", "-100", "1", false);
    rij(2, 3, "5,7", "NG", "", true);
    rij(2, 4, "6,8", "NG", "", false);
    st.PercZitSchrijven = 1;
    modCompstand::BerekenVerzamelstaat(st);
    EXPECT_EQ(st.UitslagTabel.bovenRij(), 8);
    const float verwacht[] = {75, 75, 25, 25, 0, 0, 100, 100};  // 5 to 8 played one board
    for (int q = 1; q <= 8; ++q) {
        EXPECT_FLOAT_EQ(st.UitslagTabel(1, q, 20), verwacht[q - 1]) << q;
        EXPECT_EQ(st.UitslagTabel(1, q, 2), q);
    }
    EXPECT_EQ(st.UitslagTabel(1, 5, 22), 1);
    EXPECT_EQ(st.lstSort1.size(), 8);
    EXPECT_EQ(st.lstSort1.last(), "00100.000000--08");
    EXPECT_EQ(st.RangTabel(1, 1), "(1)");
    EXPECT_EQ(st.RangTabel(3, 1), "(3)");
    EXPECT_FALSE(QFile::exists(PercZit()));  // no result file in an individual session
}

struct RangGeval {
    const char* naam;
    QStringList scores;  // positions 1.. best first
    QStringList rangen;
};

TEST(MarkeerGedeeldeRang, Gevallen) {
    const std::vector<RangGeval> gevallen = {
        {"geen gelijke", {"3", "2", "1"}, {"1", "2", "3"}},
        {"drie delen plaats 4", {"9", "8", "7", "5", "5", "5", "4"}, {"1", "2", "3", "(4)", "(4)", "(4)", "7"}},
        {"gelijk aan het begin en eind", {"5", "5", "3", "1", "1"}, {"(1)", "(1)", "3", "(4)", "(4)"}},
        {"allemaal gelijk", {"5", "5"}, {"(1)", "(1)"}},
    };
    for (const RangGeval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        talmoro::TekstTabel rang(g.scores.size() + 2, 2);  // two empty positions at the end
        for (int i = 1; i <= g.scores.size(); ++i) {
            rang(i, 1) = QString::number(i);
            rang(i, 2) = g.scores[i - 1];
        }
        modVerzamelstaat::MarkeerGedeeldeRang(rang);
        for (int i = 1; i <= g.scores.size(); ++i) EXPECT_EQ(rang(i, 1), g.rangen[i - 1]) << i;
        EXPECT_TRUE(rang(g.scores.size() + 1, 1).isEmpty());
    }
}

TEST_F(LijnUitslagTest, GelijkeScoresDelenDeRangHogerPaarEerst) {
    MaakLijnen(st, {{6, 2, 2, 2}});
    st.ScoreTabel.maak(1, 4, 6);
    VulLijn(st, 1, 6, 4, "1");
    for (int b = 1; b <= 4; ++b) {
        Bord(st, 1, b, 1, "4");
        Bord(st, 1, b, 3, "3");
        Bord(st, 1, b, 8 - 2, "3");  // pair 6
        Bord(st, 1, b, 5, "2");
    }
    st.PercZitSchrijven = 1;
    modCompstand::BerekenVerzamelstaat(st);
    EXPECT_EQ(st.RangTabel(2, 2), st.RangTabel(3, 2));
    EXPECT_EQ(st.lstSort1.at(st.lstSort1.size() - 2), "00075.000000--06");
    EXPECT_EQ(st.lstSort1.at(st.lstSort1.size() - 3), "00075.000000--03");
    EXPECT_EQ(st.RangTabel(2, 1), "(2)");
    EXPECT_EQ(st.RangTabel(3, 1), "(2)");
    EXPECT_EQ(st.RangTabel(4, 1), "4");
    EXPECT_EQ(st.PercZitRijen(3, 2), "(2)");
    EXPECT_EQ(st.PercZitRijen(6, 2), "(2)");
    EXPECT_EQ(st.PercZitRijen(1, 2), "1");
}

TEST_F(LijnUitslagTest, RijenBovenHetAantalParenKrijgenGeenRangOfRegel) {
    // Line B has 8 pairs in a table sized for line A's 10: rows 9 and 10 have no pair entry.
    MaakLijnen(st, {{10, 2, 2, 2}, {8, 2, 2, 2}});
    st.PaarTabel(2, 3) = "0 - 0";
    st.ScoreTabel.maak(2, 4, 10);
    VulLijn(st, 2, 8, 4, "3");
    st.UitvLijn = 2;
    st.PercZitSchrijven = 1;
    modCompstand::BerekenVerzamelstaat(st);
    EXPECT_EQ(st.lstSort1.size(), 7);  // 8 pairs less the empty pair 3
    EXPECT_TRUE(st.RangTabel(8, 1).isEmpty());
    EXPECT_EQ(st.UitslagTabel(2, 9, 1), 9);  // the row itself is still in the table
    const QStringList regels = LeesPercZit(PercZit());
    EXPECT_EQ(regels.size(), 7);
    EXPECT_EQ(regels.filter("\"B3\"").size(), 0);
    EXPECT_EQ(regels.filter("\"B9\"").size(), 0);
}

TEST_F(LijnUitslagTest, TweeLijnenGevenDertienRegels) {
    MaakLijnen(st, {{7, 2, 2, 2}, {6, 2, 2, 2}});
    st.ScoreTabel.maak(2, 4, 7);
    VulLijn(st, 1, 7, 4, "2");
    VulLijn(st, 2, 6, 4, "1");
    for (int b = 1; b <= 4; ++b) Bord(st, 2, b, 2, "3");
    ASSERT_TRUE(SchrijfBestand(PercZit(), {"\"oud\"", "\"oud\""}));
    st.PercZitToevoegen = 0;
    for (int l = 1; l <= 2; ++l) {
        st.UitvLijn = l;
        st.PercZitSchrijven = 1;
        modCompstand::BerekenVerzamelstaat(st);
        st.PercZitSchrijven = 0;
        EXPECT_EQ(st.PercZitToevoegen, 1);
    }
    const QStringList regels = LeesPercZit(PercZit());
    ASSERT_EQ(regels.size(), 13);
    EXPECT_EQ(regels[0], "\"1\",\"(1)\",\"A1\",\"1011 - 1012\",\"40\",\"4\",\"0\"");
    EXPECT_EQ(regels[6], "\"1\",\"(1)\",\"A7\",\"1071 - 1072\",\"40\",\"4\",\"0\"");
    EXPECT_EQ(regels[7], "\"1\",\"(2)\",\"B1\",\"2011 - 2012\",\"25\",\"4\",\"0\"");
    EXPECT_EQ(regels[8], "\"1\",\"1\",\"B2\",\"2021 - 2022\",\"75\",\"4\",\"0\"");
    EXPECT_EQ(regels[12], "\"1\",\"(2)\",\"B6\",\"2061 - 2062\",\"25\",\"4\",\"0\"");
    const QByteArray ruw = [&] {
        QFile f(PercZit());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    EXPECT_EQ(ruw.count("\r\n"), 13);
}

// A pass over all lines gathers the records and writes them at once: the same bytes as
// writing line after line, also for names outside ASCII (in Windows-1252).
TEST_F(LijnUitslagTest, VerzameldeRegelsZoalsLijnNaLijnGeschreven) {
    TweeLijnen(QString::fromUtf8("M\u00fcller - D\u00fcrr \u20ac"));
    auto bytes = [this] {
        QFile f(PercZit());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ontbreekt>");
    };
    auto lijnen = [this] {
        for (int l = 1; l <= 2; ++l) {
            st.UitvLijn = l;
            st.PercZitSchrijven = 1;
            modCompstand::BerekenVerzamelstaat(st);
            st.PercZitSchrijven = 0;
        }
    };
    st.PercZitToevoegen = 0;
    lijnen();
    const QByteArray lijnNaLijn = bytes();
    ASSERT_TRUE(QFile::remove(PercZit()));
    st.PercZitToevoegen = 0;
    modVerzamelstaat::BeginVerzamelen(st);
    lijnen();
    EXPECT_FALSE(QFile::exists(PercZit()));  // gathered, not written yet
    EXPECT_TRUE(modVerzamelstaat::SchrijfVerzameldePercZit(st));
    EXPECT_EQ(bytes(), lijnNaLijn);
    EXPECT_EQ(lijnNaLijn.count("\r\n"), 13);
    EXPECT_TRUE(lijnNaLijn.contains("\"M\xfcller - D\xfcrr \x80\""));
}

// A pair whose name holds a letter the result file cannot hold (a guest typed as "Łukasz"):
// the result is not written with a "?" in its place but refused, naming the letter and the
// file, and the old file stays; in a pass over all lines nothing of the pass is written, and
// it is said once.
TEST_F(LijnUitslagTest, NaamBuitenWindows1252WordtGeweigerdEnGemeld) {
    for (const bool verzamelen : {false, true}) {
        SCOPED_TRACE(verzamelen);
        TweeLijnen(QString::fromUtf8("Łukasz Nowak - Zoë Groß"));
        ASSERT_TRUE(SchrijfBestand(PercZit(), {"\"oud\""}));
        ts.env.meldingen.getoond.clear();
        st.PercZitToevoegen = 0;
        if (verzamelen) modVerzamelstaat::BeginVerzamelen(st);
        for (int l = 1; l <= 2; ++l) {
            st.UitvLijn = l;
            st.PercZitSchrijven = 1;
            modCompstand::BerekenVerzamelstaat(st);
            st.PercZitSchrijven = 0;
            st.PercZitToevoegen = 1;   // the next line of the run appends
        }
        if (verzamelen) EXPECT_FALSE(modVerzamelstaat::SchrijfVerzameldePercZit(st));
        EXPECT_EQ(1, st.PercZitFout);
        ASSERT_EQ(1u, ts.env.meldingen.getoond.size()) << ts.env.meldingen.teksten().join("|").toStdString();
        const QString m = ts.env.meldingen.getoond[0].tekst;
        EXPECT_TRUE(m.startsWith("Fout bij het schrijven van de zittinguitslag '" + PercZit() + "'")) << m.toStdString();
        EXPECT_TRUE(m.contains(QString::fromUtf8("De letter 'Ł' in '"))) << m.toStdString();
        EXPECT_TRUE(m.contains(QString::fromUtf8("Łukasz Nowak - Zoë Groß"))) << m.toStdString();
        EXPECT_TRUE(m.contains("kan niet worden bewaard in 'PercZit.txt'")) << m.toStdString();
        EXPECT_EQ(LeesPercZit(PercZit()), QStringList{"\"oud\""});
    }
}

// A pairs file an editor saved as UTF-8 that names a pair by its players, one of them with a
// letter the result file cannot hold: the pairs are read with the nearest letters, said once
// naming Spelers.txt, and the result pass writes the whole evening, that pair as it was read;
// a pass over it again says nothing more.
TEST_F(LijnUitslagTest, NaamUitHetParenbestandMetDeLetterDieErOpLijkt) {
    for (const tlm::toets::Bronnaam& g : tlm::toets::kBronnamen) {
        for (const bool verzamelen : {false, true}) {
            SCOPED_TRACE(g.naam().toStdString() + (verzamelen ? " (alle lijnen)" : ""));
            TweeLijnen("x");
            ts.env.meldingen.getoond.clear();
            const QString spelers = st.ZittingenMap + "/Dinsdag/Spelers.txt";
            QString regels;
            for (int p = 1; p <= 7; ++p)
                regels += QString("A%1 ").arg(p, 2, 10, QChar('0')) +
                          (p == 2 ? g.naam() + " - Anna Bos" : QString("%1 - %2").arg(1000 + 10 * p + 1).arg(1000 + 10 * p + 2)) + "\r\n";
            for (int p = 1; p <= 6; ++p) regels += QString("B%1 %2 - %3\r\n").arg(p, 2, 10, QChar('0')).arg(2000 + 10 * p + 1).arg(2000 + 10 * p + 2);
            ASSERT_TRUE(tlm::SchrijfAtomair(spelers, tlm::toets::Utf8MetMerk(regels)));
            st.SpelersBestand = spelers;
            st.MaxParen = 9;
            ASSERT_TRUE(modZitDefaults::LeesSpelersParen(st));
            EXPECT_EQ(st.PaarTabel(1, 2), g.geschreven() + " - Anna Bos");
            st.PercZitToevoegen = 0;
            if (verzamelen) modVerzamelstaat::BeginVerzamelen(st);
            for (int l = 1; l <= 2; ++l) {
                st.UitvLijn = l;
                st.PercZitSchrijven = 1;
                modCompstand::BerekenVerzamelstaat(st);
                st.PercZitSchrijven = 0;
                st.PercZitToevoegen = 1;
            }
            if (verzamelen) EXPECT_TRUE(modVerzamelstaat::SchrijfVerzameldePercZit(st));
            EXPECT_EQ(0, st.PercZitFout);
            const QStringList terug = LeesPercZit(PercZit());
            ASSERT_EQ(terug.size(), 13) << terug.join('|').toStdString();
            EXPECT_EQ(terug.filter("\"A2\",\"" + g.geschreven() + " - Anna Bos\",").size(), 1) << terug.join('|').toStdString();
            // Said at the first reading of the file; the program running on, the same file read
            // for the next pass says nothing (but what the writer might refuse).
            tlm::toets::ControleerGezegd(ts.env.meldingen.teksten(), QDir::toNativeSeparators(spelers),
                                         {g.naam() + " - Anna Bos"}, {(verzamelen ? g.naam() : g.geschreven()) + " - Anna Bos"});
            // The pairs read again (the next step, a refresh): nothing more is said.
            const auto voor = ts.env.meldingen.getoond.size();
            ASSERT_TRUE(modZitDefaults::LeesSpelersParen(st));
            EXPECT_EQ(ts.env.meldingen.getoond.size(), voor);
        }
    }
}

TEST_F(LijnUitslagTest, BestaandeNaamInAndereHoofdlettersWordtHerschreven) {
    MaakLijnen(st, {{4, 1, 2, 1}});
    st.ScoreTabel.maak(1, 2, 4);
    VulLijn(st, 1, 4, 2, "1");
    ASSERT_TRUE(SchrijfBestand(st.ZittingenMap + "/Dinsdag/PERCZIT.TXT", {"\"oud\""}));
    st.PercZitSchrijven = 1;
    modCompstand::BerekenVerzamelstaat(st);
    EXPECT_EQ(QDir(st.ZittingenMap + "/Dinsdag").entryList(QDir::Files), QStringList{"PERCZIT.TXT"});
    EXPECT_EQ(LeesPercZit(st.ZittingenMap + "/Dinsdag/PERCZIT.TXT").size(), 4);
}

TEST_F(LijnUitslagTest, CompetitieZittingInHaarEigenMap) {
    st.CompetitieModus = 1;
    st.CompsMap = ts.pad("Comps");
    st.ActieveCompetitie = "Winter";
    st.ActCompRonde = 2;
    st.ActCompZitting = 3;
    QDir().mkpath(st.CompsMap + "/Winter/Ronde-2/Zitting-3");
    EXPECT_EQ(modVerzamelstaat::PercZitPad(st), st.CompsMap + "/Winter/Ronde-2/Zitting-3/PercZit-3.txt");
    st.ZitCorrecties = "#A01_5#";  // not applied in a competition
    MaakLijnen(st, {{4, 1, 2, 1}});
    st.ScoreTabel.maak(1, 2, 4);
    VulLijn(st, 1, 4, 2, "1");
    st.PercZitSchrijven = 1;
    modCompstand::BerekenVerzamelstaat(st);
    const QStringList regels = LeesPercZit(modVerzamelstaat::PercZitPad(st));
    ASSERT_EQ(regels.size(), 4);
    EXPECT_EQ(regels[0], "\"3\",\"(1)\",\"A1\",\"1011 - 1012\",\"50\",\"2\",\"0\"");
}

TEST_F(LijnUitslagTest, MisluktSchrijvenWordtGemeldEnHetOudeBestandBlijftHeel) {
    MaakLijnen(st, {{4, 1, 2, 1}});
    st.ScoreTabel.maak(1, 2, 4);
    VulLijn(st, 1, 4, 2, "1");
    // The result file's name is taken by a folder: the rewrite cannot rename over it.
    QDir().mkpath(PercZit() + "/bezet");
    st.PercZitSchrijven = 1;
    modCompstand::BerekenVerzamelstaat(st);
    EXPECT_EQ(st.PercZitFout, 1);
    ASSERT_EQ(ts.env.meldingen.getoond.size(), 1u);
    EXPECT_TRUE(ts.env.meldingen.getoond[0].tekst.startsWith("Fout bij het schrijven van de zittinguitslag '"));
    EXPECT_TRUE(QFileInfo(PercZit() + "/bezet").isDir());
    // The next line of the same run would append to a file that was not replaced: it is
    // left out without a second message.
    st.PercZitToevoegen = 1;
    EXPECT_FALSE(modVerzamelstaat::SchrijfPercZit(st));
    EXPECT_EQ(ts.env.meldingen.getoond.size(), 1u);
}

// A result without one pair (the pairs file of the session gone, say) never replaces a file
// holding records: the other programs read it. The file stays byte for byte, and it says so.
TEST_F(LijnUitslagTest, LegeUitslagVervangtGeenVolBestand) {
    const QStringList vol{"\"1\",\"1\",\"A1\",\"1 - 2\",\"50\",\"2\",\"0\"", "\"1\",\"2\",\"A2\",\"3 - 4\",\"50\",\"2\",\"0\""};
    ASSERT_TRUE(SchrijfBestand(PercZit(), vol));
    QFile f(PercZit());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray voor = f.readAll();
    f.close();
    // Rows whose pair is empty give no record.
    st.PercZitRijen.maak(3, 7);
    for (int i = 1; i <= 3; ++i) st.PercZitRijen(i, 2) = QString::number(i);
    const QString melding = "Fout bij het schrijven van de zittinguitslag '" + PercZit() +
                            "'\r\nDe berekening gaf voor geen enkel paar een uitslag; het bestand houdt er 2.\r\n"
                            "Controleer het parenbestand (Spelers.txt) van de zitting.\r\n\r\nHet bestaande bestand is "
                            "niet gewijzigd.";
    for (bool verzamelen : {false, true}) {
        SCOPED_TRACE(verzamelen);
        ts.env.meldingen.getoond.clear();
        st.PercZitToevoegen = 0;
        if (verzamelen) {
            // The final pass of the result action gathers every line and writes once.
            modVerzamelstaat::BeginVerzamelen(st);
            EXPECT_TRUE(modVerzamelstaat::SchrijfPercZit(st));
            EXPECT_FALSE(modVerzamelstaat::SchrijfVerzameldePercZit(st));
        } else {
            EXPECT_FALSE(modVerzamelstaat::SchrijfPercZit(st));
        }
        EXPECT_EQ(1, st.PercZitFout);
        EXPECT_EQ(QStringList{melding}, ts.env.meldingen.teksten());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(voor, f.readAll());
        f.close();
    }
    // Over an empty file, or none, an empty result is what it is.
    ASSERT_TRUE(QFile::remove(PercZit()));
    st.PercZitToevoegen = 0;
    ts.env.meldingen.getoond.clear();
    EXPECT_TRUE(modVerzamelstaat::SchrijfPercZit(st));
    EXPECT_TRUE(ts.env.meldingen.getoond.empty());
    EXPECT_TRUE(QFile::exists(PercZit()));
    // A result with pairs replaces it as ever.
    st.PercZitRijen(1, 4) = "5 - 6";
    EXPECT_TRUE(modVerzamelstaat::SchrijfPercZit(st));
    EXPECT_EQ(1, LeesPercZit(PercZit()).size());
}

// A result file that does not read to its end may hold pairs: an empty result does not
// replace it, nor is a line added to what could be read of it. The message names the file.
TEST_F(LijnUitslagTest, UitslagOverEenLeesfoutNiet) {
    struct Geval {
        const char* naam;
        int toevoegen;
        int rijenMetPaar;
        QString reden;
    };
    const Geval gevallen[] = {
        {"lege uitslag", 0, 0, "De berekening gaf voor geen enkel paar een uitslag. "},
        {"toevoegen", 1, 1, "Het bestaande bestand kan niet worden gelezen. "},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        ASSERT_TRUE(tlm::toets::MaakLeesfoutBestand(PercZit()));
        ts.env.meldingen.getoond.clear();
        st.PercZitFout = 0;
        st.PercZitRijen.maak(2, 7);
        for (int i = 1; i <= 2; ++i) st.PercZitRijen(i, 2) = QString::number(i);
        if (g.rijenMetPaar) st.PercZitRijen(1, 4) = "5 - 6";
        st.PercZitToevoegen = g.toevoegen;
        EXPECT_FALSE(modVerzamelstaat::SchrijfPercZit(st));
        EXPECT_EQ(1, st.PercZitFout);
        EXPECT_EQ(ts.env.meldingen.teksten().size(), 1);
        const QString begin = "Fout bij het schrijven van de zittinguitslag '" + PercZit() + "'\r\n" + g.reden +
                              "Het bestand '" + PercZit() + "' kan niet helemaal worden gelezen (";
        EXPECT_TRUE(ts.env.meldingen.teksten().value(0).startsWith(begin)) << ts.env.meldingen.teksten().value(0).toStdString();
        EXPECT_TRUE(ts.env.meldingen.teksten().value(0).endsWith("\r\n\r\nHet bestaande bestand is niet gewijzigd."));
        EXPECT_TRUE(QFileInfo(PercZit()).isSymLink());
    }
}

TEST_F(LijnUitslagTest, ToevoegenSchrijftOudeEnNieuweRegelsSamen) {
    ASSERT_TRUE(SchrijfBestand(PercZit(), {"\"1\",\"1\",\"A1\",\"1 - 2\",\"50\",\"2\",\"0\""}));
    st.PercZitRijen.maak(2, 7);
    for (int k = 1; k <= 7; ++k) st.PercZitRijen(1, k) = QString::number(k);
    st.PercZitToevoegen = 1;
    ASSERT_TRUE(modVerzamelstaat::SchrijfPercZit(st));
    EXPECT_EQ(LeesPercZit(PercZit()),
              QStringList({"\"1\",\"1\",\"A1\",\"1 - 2\",\"50\",\"2\",\"0\"", "\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\""}));
}

// Every text of one or two characters (digits, signs, points, other characters) reads as
// the general reading gives it: the short forms are read directly.
TEST(GetalTeksten, KorteTekstenAlsDeAlgemeneLezing) {
    const QString tekens = QStringLiteral("0123456789+-.,/: a") + QChar(0xFF11) + QChar(0x0660);
    std::vector<QString> teksten{QString(), QStringLiteral("")};
    for (QChar a : tekens) {
        teksten.push_back(QString(a));
        for (QChar b : tekens) teksten.push_back(QString(a) + b);
    }
    for (const QString& t : teksten) {
        const double kort = modVerzamelstaat::LeesWaarde(t), algemeen = modVerzamelstaat::LeesWaardeAlgemeen(t);
        EXPECT_TRUE(kort == algemeen || (std::isnan(kort) && std::isnan(algemeen))) << t.toStdString();
    }
    EXPECT_EQ(modVerzamelstaat::LeesWaarde("7"), 7.0);
    EXPECT_EQ(modVerzamelstaat::LeesWaarde("30"), 30.0);
    EXPECT_EQ(modVerzamelstaat::LeesWaarde("09"), 9.0);
}

TEST(GetalTeksten, SleutelsAltijdMetPunt) {
    EXPECT_EQ(modVerzamelstaat::SleutelGetal(45.138889), "00045.138889");
    EXPECT_EQ(modVerzamelstaat::SleutelGetal(9999.5), "09999.500000");
    EXPECT_EQ(modVerzamelstaat::SleutelGetal(0), "00000.000000");
    EXPECT_EQ(modVerzamelstaat::VastGetal(57.25, u','), "00057,250000");
    EXPECT_EQ(modVerzamelstaat::GetalTekst(57.25, 15, u','), "57,25");
    EXPECT_EQ(modVerzamelstaat::GetalTekst(0.5, 7, u'.'), "0.5");
    EXPECT_EQ(modVerzamelstaat::GetalTekst(-1.5f, 7, u'.'), "-1.5");
    EXPECT_DOUBLE_EQ(modVerzamelstaat::LeesWaarde("7,3"), 7.3);
    EXPECT_DOUBLE_EQ(modVerzamelstaat::LeesWaarde("+3"), 3);
}

TEST(SpelerSleutels, GesplitstBijStreepje) {
    using P = std::pair<QString, QString>;
    EXPECT_EQ(modVerzamelstaat::SpelerSleutels("230 - 230"), P("230", "230"));
    EXPECT_EQ(modVerzamelstaat::SpelerSleutels("101 - 104377"), P("101", "104377"));
    EXPECT_EQ(modVerzamelstaat::SpelerSleutels("104377 - 101"), P("104377", "101"));
    EXPECT_EQ(modVerzamelstaat::SpelerSleutels("12"), P("12", ""));
}

// --- Top-integral ---

class TIUitslagTest : public LijnUitslagTest {
protected:
    void Groep(int butler) {
        MaakLijnen(st, {{7, 2, 2, 2}, {7, 2, 2, 2}});
        st.TIlijnen = "AB";
        st.TIparen = {0};
        for (int l = 1; l <= 2; ++l)
            for (int p = 1; p <= 7; ++p) st.TIparen.push_back(l * 100 + p);
        st.TIaantalParen = 14;
        st.ScoreTabel.maak(1, 4, 14);
        VulLijn(st, 1, 14, 4, butler ? "0" : "6");
        for (int b = 1; b <= 4; ++b) Bord(st, 1, b, 10, butler ? (b <= 2 ? "-1" : "0") : "9");
        st.TopPerSpel = 12;
        st.chkImpScores = butler;
        st.PercZitSchrijven = 1;
    }
};

TEST_F(TIUitslagTest, SleutelsEnRegelsVanDeGroep) {
    Groep(0);
    modVerzamelstaatTI::BerekenVerzamelstaatTI(st);
    EXPECT_EQ(st.lstSort1.size(), 14);
    EXPECT_EQ(st.lstSort1.last(), "00075.000000--010-0203");
    EXPECT_EQ(st.UitslagTabel(1, 10, 2), 203);
    EXPECT_EQ(st.RangTabel(1, 1), "1");
    EXPECT_EQ(st.RangTabel(2, 1), "(2)");
    const QStringList regels = LeesPercZit(PercZit());
    ASSERT_EQ(regels.size(), 14);
    EXPECT_EQ(regels[9], "\"1\",\"1\",\"B3\",\"2031 - 2032\",\"00075.000000\",\"4\",\"0\"");
    EXPECT_EQ(regels[0], "\"1\",\"(2)\",\"A1\",\"1011 - 1012\",\"00050.000000\",\"4\",\"0\"");
}

TEST_F(TIUitslagTest, ButlerMetDeVerschuivingVan10000) {
    Groep(1);
    modVerzamelstaatTI::BerekenVerzamelstaatTI(st);
    EXPECT_EQ(st.lstSort1.first(), "09999.500000--010-0203");
    const QStringList regels = LeesPercZit(PercZit());
    ASSERT_EQ(regels.size(), 14);
    EXPECT_EQ(regels[9], "\"1\",\"14\",\"B3\",\"2031 - 2032\",\"9999.500000\",\"4\",\"0\"");
    EXPECT_EQ(regels[0], "\"1\",\"(1)\",\"A1\",\"1011 - 1012\",\"10000.000000\",\"4\",\"0\"");
}

TEST_F(TIUitslagTest, LegePaarKrijgtGeenSleutel) {
    Groep(0);
    st.PaarTabel(2, 5) = "0 - 0";
    modVerzamelstaatTI::BerekenVerzamelstaatTI(st);
    EXPECT_EQ(st.lstSort1.size(), 13);
    EXPECT_EQ(LeesPercZit(PercZit()).size(), 13);
    EXPECT_EQ(st.UitslagTabel(1, 12, 2), 205);
}

// Remaking the result table gives an all-zero table, whatever was written before: on the
// last line, on the first, through a kept reference, and over a shrink and a grow.
TEST(UitslagTabel, NieuwGemaaktIsOveralNul) {
    talmoro::UitslagTabelT t;
    auto allesNul = [&t] {
        for (int l = 0; l <= t.bovenLijn(); ++l)
            for (int r = 0; r <= t.bovenRij(); ++r)
                for (int k = 0; k <= talmoro::UitslagTabelT::kBovenKolom; ++k)
                    if (t(l, r, k) != 0.0f) return false;
        return true;
    };
    struct Geval {
        int lijn, rij, kolom, bovenLijn, bovenRij;
    };
    const Geval gevallen[] = {{3, 5, 20, 3, 8}, {0, 0, 0, 3, 8}, {3, 8, 22, 2, 9}, {1, 9, 1, 5, 4}, {5, 4, 3, 0, 0}};
    t.maak(3, 8);
    for (const Geval& g : gevallen) {
        float& cel = t(g.lijn, g.rij, g.kolom);
        t(0, 1, 2) = 7.5f;
        cel = 1.25f;
        t.maak(g.bovenLijn, g.bovenRij);
        EXPECT_TRUE(allesNul()) << g.lijn << "," << g.rij << "," << g.kolom;
        if (t.geldig(g.lijn, g.rij, g.kolom)) EXPECT_EQ(t.waarde(g.lijn, g.rij, g.kolom), 0.0f);
        t.maak(5, 9);  // grown back: the cells written before the shrink are zero too
        EXPECT_TRUE(allesNul());
        EXPECT_EQ(t.waarde(3, 8, 22), 0.0f);
    }
}

}  // namespace

}  // namespace modverzamelstaat_test
