// End-to-end tests of the session result action: a session folder with its line table,
// pairs and contracts file gives the session result file, for a pairs line, Butler imps,
// a top-integral group and lines that share a combination table.

#include "frmMainUitslag.h"

#include "ContractLezer.h"
#include "ResultatenTestHulp.h"
#include "TestOmgeving.h"
#include "Toetsbestanden.h"
#include "modAlgemeen.h"
#include "mod1BerekenMPs.h"
#include "mod1Uitslag.h"
#include "modCTroutines.h"
#include "modVerzamelstaat.h"
#include "modZitData.h"
#include "modZitDefaults.h"
#include "Opnamevlak.h"
#include "Scorebriefjes.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include <sys/stat.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace frmmainuitslag_test {

using resultatentest::SchrijfBestand;
using talmoro::TestStaat;

namespace {

// Records what the action opened.
struct Vensters : frmMainUitslag::UitslagVensters {
    QStringList geopend;
    bool bezig = false;
    bool ooitBezig = false;
    void toonVerzamelst() override { geopend << "Verzamelst"; }
    void laadVerzamelstVerborgen() override { geopend << "VerzamelstVerborgen"; }
    void toonVerzamelstTI() override { geopend << "Verzamelst_TI"; }
    void toonUitslagNZ() override { geopend << "UitslagNZ"; }
    void cmdOKUitsl_Click() override { geopend << "cmdOKUitsl"; }
    void toonScorekaart() override { geopend << "Scorekaart"; }
    void toonZitCorr() override { geopend << "ZitCorr"; }
    void zetBezig(bool b) override {
        bezig = b;
        ooitBezig = ooitBezig || b;
    }
};

// The fields of a session result record.
QStringList Velden(const QString& regel) {
    tlm::ItemLezer l(regel);
    return l.volgende(7).value_or(QStringList());
}

class ZittingUitslagTest : public ::testing::Test {
protected:
    // Copies the fixture session into the program folder and reads it as the main window does.
    void Open(const QString& fixture, const QString& naam) {
        st.ZittingenMap = ts.pad("Zittingen");
        st.ActieveZitting = naam;
        map = st.ZittingenMap + u'/' + naam;
        QDir().mkpath(map);
        const QString bron = QStringLiteral(TLM_BRONMAP) + "/talmoro/scoring/testdata/" + fixture;
        for (const QString& f : QDir(bron).entryList(QDir::Files)) {
            const QString doel = f == "Schemas.txt" ? ts.pad(f) : map + u'/' + f;
            QFile::remove(doel);
            ASSERT_TRUE(QFile::copy(bron + u'/' + f, doel)) << f.toStdString();
        }
        st.ZitdataBestand = map + "/Zitdata.txt";
        st.SpelersBestand = map + "/Spelers.txt";
        st.ContractenBestand = map + "/HandCtr.txt";
        ASSERT_TRUE(modZitData::LeesZitdata(st));
        st.MaxParen = 0;
        for (int l = 1; l <= st.LijnTabel.bovenRij(); ++l)
            st.MaxParen = std::max(st.MaxParen, contractlezer::Geheel(st.LijnTabel(l, 3)));
        ASSERT_TRUE(modZitDefaults::LeesSpelersParen(st));
        st.cmbUitvLijn.clear();
        st.cmbDummy.clear();
        for (int l = 1; l <= st.LijnTabel.bovenRij(); ++l) {
            st.cmbUitvLijn << st.LijnTabel(l, 2);
            if (contractlezer::Geheel(st.LijnTabel(l, 3)) > 0) st.cmbDummy << st.LijnTabel(l, 2);
        }
        modCTroutines::ZoekCTspecsBestanden(st, map + u'/');
        if (!st.CTlijnen.isEmpty()) modCTroutines::LeesCTspecs(st);
        st.UitvLijn = 1;
    }
    QStringList PercZit() const {
        auto r = tlm::LeesRegels(map + "/PercZit.txt");
        return r ? *r : QStringList{"<ontbreekt>"};
    }
    void Bereken() {
        st.AlleenBerekenen = 1;
        frmMainUitslag::cmdZittingUitslag_Click(st, vensters);
    }
    TestStaat ts;
    talmoro::Staat& st = ts.st;
    Vensters vensters;
    QString map;
};

TEST_F(ZittingUitslagTest, ParenlijnenInProcenten) {
    Open("paren", "Paren");
    ASSERT_TRUE(SchrijfBestand(map + "/perczit.txt", {"\"oud\""}));  // replaced, in its own spelling
    Bereken();
    EXPECT_EQ(st.LeesStatus, 0);
    EXPECT_TRUE(vensters.geopend.isEmpty());
    EXPECT_TRUE(vensters.ooitBezig);
    EXPECT_FALSE(vensters.bezig);
    EXPECT_EQ(st.AlleenBerekenen, 0);
    EXPECT_EQ(QDir(map).entryList({"perczit*"}, QDir::Files), QStringList{"perczit.txt"});
    const auto regels = tlm::LeesRegels(map + "/perczit.txt").value_or(QStringList());
    ASSERT_EQ(regels.size(), 8);
    // Line A: pair 1 10 of 12 matchpoints, pairs 2 and 4 6 each, pair 3 2.
    const QStringList verwacht[] = {
        {"1", "1", "A1", "101 - 102", "83.3333282470703", "6", "0"},
        {"1", "(2)", "A2", "103 - 104", "50", "6", "0"},
        {"1", "4", "A3", "105 - 106", "16.6666679382324", "6", "0"},
        {"1", "(2)", "A4", "107 - 108", "50", "6", "0"},
    };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Velden(regels[i]), verwacht[i]) << i;
        EXPECT_EQ(Velden(regels[i + 4]).mid(1, 1), verwacht[i].mid(1, 1));  // line B plays the same
        EXPECT_EQ(Velden(regels[i + 4])[2], "B" + QString::number(i + 1));
    }
    // Every field quoted, CR LF after every record.
    QFile f(map + "/perczit.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("\"1\",\"1\",\"A1\",\"101 - 102\",\"83.3333282470703\",\"6\",\"0\"\r\n"));
    EXPECT_EQ(st.UitvLijn, 1);
}

// On a Dutch system the session results carry a decimal comma, and read back the same.
TEST_F(ZittingUitslagTest, ParenlijnenOpEenNederlandsSysteem) {
    const QLocale oud;
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    Open("paren", "Paren");
    Bereken();
    const QStringList regels = PercZit();
    QLocale::setDefault(oud);
    ASSERT_EQ(regels.size(), 8);
    const QStringList a1 = Velden(regels[0]);
    EXPECT_EQ(a1, QStringList({"1", "1", "A1", "101 - 102", "83,3333282470703", "6", "0"}));
    EXPECT_NEAR(modVerzamelstaat::LeesWaarde(a1[4]), 250.0 / 3, 1e-5);
    EXPECT_EQ(Velden(regels[2])[4], "16,6666679382324");
}

// Before any board has been played twice nothing can be compared: the result, of a line, of
// the top-integral group (whose lines are compared with each other) or in north-south and
// east-west, says so (naming the line or the group) and opens no window; the monitor's
// silent result says nothing; the result file stays as it was, and no pair is written at 0.
// One board played at two tables is enough. (A line with a combination table counts its
// rounds there: CombitafelTelltMeeInDeLijnen.)
TEST_F(ZittingUitslagTest, GeenSpelTweeKeerGespeeldGeenUitslag) {
    Open("paren", "Paren");
    const auto origineel = tlm::LeesRegels(map + "/HandCtr.txt");
    ASSERT_TRUE(origineel);
    // Only table 1 of round 1 played: boards 1 and 2 once, in both lines.
    const auto alleen = [&](const std::function<bool(const QStringList&)>& gespeeld) {
        QStringList uit;
        for (const QString& regel : *origineel) {
            QStringList v = regel.split(',');
            if (!gespeeld(v)) for (int i = 7; i < 13; ++i) v[i] = "\"\"";
            uit << v.join(',');
        }
        ASSERT_TRUE(SchrijfBestand(map + "/HandCtr.txt", uit));
    };
    const auto tafel1 = [](const QStringList& v) { return v[2] == "\"1\"" && v[3] == "\"1\""; };
    ASSERT_TRUE(SchrijfBestand(map + "/PercZit.txt", {"\"vorige\""}));
    struct Geval {
        const char* naam;
        int stil, ti, nzow;
        QString melding;
    };
    const QString pad = QDir::toNativeSeparators(map + "/PercZit.txt");
    const QString lijnA = "Van lijn A kan nog geen uitslag worden gemaakt: nog geen enkel spel is al twee keer gespeeld, dus "
                          "er valt nog niets te vergelijken.\r\nHet uitslagbestand '" + pad + "' is niet gewijzigd.";
    const Geval gevallen[] = {
        {"lijn", 0, 0, 0, lijnA},
        {"NZ/OW", 0, 0, 1, lijnA},
        {"topintegraal", 0, 1, 0,
         "Van de topintegraal-groep kan nog geen uitslag worden gemaakt: nog geen enkel spel is al twee keer gespeeld, dus "
         "er valt nog niets te vergelijken.\r\nHet uitslagbestand '" + pad + "' is niet gewijzigd."},
        {"monitor", 1, 0, 0, QString()},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // A top-integral group compares the lines with each other: only line A has played.
        if (g.ti) alleen([&](const QStringList& v) { return tafel1(v) && v[1] == "\"1\""; });
        else alleen(tafel1);
        ts.env.meldingen.getoond.clear();
        vensters.geopend.clear();
        st.UitslagStil = g.stil;
        st.TopIntegraal = st.chkUitslag_TI = g.ti;
        st.TIlijnen = g.ti ? "AB" : "";
        st.chkNZOWuitslag = g.nzow;
        st.UitvLijn = 1;
        frmMainUitslag::cmdZittingUitslag_Click(st, vensters);
        EXPECT_EQ(st.LeesStatus, 1);
        EXPECT_TRUE(vensters.geopend.isEmpty()) << vensters.geopend.join('|').toStdString();
        EXPECT_EQ(ts.env.meldingen.teksten(), g.melding.isEmpty() ? QStringList() : QStringList{g.melding});
        EXPECT_EQ(PercZit(), QStringList{"\"vorige\""});
    }
    st.UitslagStil = 0;
    st.TopIntegraal = st.chkUitslag_TI = 0;
    st.chkNZOWuitslag = 0;

    // Board 1 played at both tables of round 1: the result is made, every pair in it.
    alleen([](const QStringList& v) { return v[3] == "\"1\"" && (v[2] == "\"1\"" || v[6] == "\"1\""); });
    ts.env.meldingen.getoond.clear();
    st.UitvLijn = 1;
    Bereken();
    EXPECT_EQ(st.LeesStatus, 0);
    EXPECT_TRUE(ts.env.meldingen.getoond.empty()) << ts.env.meldingen.teksten().join('|').toStdString();
    EXPECT_EQ(PercZit().size(), 8);
}

TEST_F(ZittingUitslagTest, ButlerImps) {
    Open("paren", "Paren");
    st.chkImpScores = 1;
    mod1BerekenMPs::VulImpSchaal(st);
    Bereken();
    const QStringList regels = PercZit();
    ASSERT_EQ(regels.size(), 8);
    // Imps against the datum: pair 1 +29, pair 2 -7, pair 3 -21, pair 4 -1 over 6 boards.
    const double gemiddeld[] = {29.0 / 6, -7.0 / 6, -3.5, -1.0 / 6};
    const char* rang[] = {"1", "3", "4", "2"};
    for (int i = 0; i < 4; ++i) {
        const QStringList v = Velden(regels[i]);
        EXPECT_NEAR(modVerzamelstaat::LeesWaarde(v[4]), 10000 + gemiddeld[i], 1e-5) << i;
        EXPECT_EQ(v[1], rang[i]) << i;
        EXPECT_EQ(v[6], "0");
    }
    EXPECT_EQ(st.lstSort1.last().left(12), "10004.833333");
}

TEST_F(ZittingUitslagTest, VensterVanDeGekozenLijn) {
    Open("paren", "Paren");
    st.UitvLijn = 2;
    frmMainUitslag::cmdZittingUitslag_Click(st, vensters);
    EXPECT_EQ(vensters.geopend, QStringList{"Verzamelst"});
    EXPECT_EQ(PercZit().size(), 8);
    st.PDFauto = 1;
    vensters.geopend.clear();
    frmMainUitslag::cmdZittingUitslag_Click(st, vensters);
    EXPECT_EQ(vensters.geopend, QStringList{"VerzamelstVerborgen"});
}

TEST_F(ZittingUitslagTest, TopintegraalGroep) {
    Open("paren", "Paren");
    st.TopIntegraal = 1;
    st.chkUitslag_TI = 1;
    st.TIlijnen = "AB";
    frmMainUitslag::cmdZittingUitslag_Click(st, vensters);
    EXPECT_EQ(vensters.geopend, QStringList({"Verzamelst_TI", "cmdOKUitsl"}));
    EXPECT_EQ(st.TIaantalParen, 8);
    EXPECT_EQ(st.TIparen, std::vector<int>({0, 101, 102, 103, 104, 201, 202, 203, 204}));
    const QStringList regels = PercZit();
    ASSERT_EQ(regels.size(), 8);
    // Both lines played the same contracts: every board at four tables, top 6. A pair
    // with 2 of 2 in its line gets 5 of 6 here, with 0 of 2 it gets 1.
    EXPECT_EQ(Velden(regels[0]), QStringList({"1", "(1)", "A1", "101 - 102", "00072.222221", "6", "0"}));
    EXPECT_EQ(Velden(regels[4]), QStringList({"1", "(1)", "B1", "201 - 202", "00072.222221", "6", "0"}));
    EXPECT_EQ(Velden(regels[1])[1], "(3)");
    EXPECT_EQ(Velden(regels[3])[1], "(3)");
    EXPECT_EQ(Velden(regels[2]), QStringList({"1", "(7)", "A3", "105 - 106", "00027.777779", "6", "0"}));
    EXPECT_EQ(st.lstSort1.last(), "00072.222221--005-0201");  // the later row of two equal scores first
}

// --- A look at the top-integral result of a session scored per line, and back ---

// A scorer of its own for these tests: matchpoints from the NS scores typed below, each result
// 2 for every result of the same board it beats and 1 for every one it ties, the top twice the
// other results; EW gets the top less NS's. A pair's percentage is its total over the boards
// it played times the top; ranks go by the order, a run of equal scores sharing "(k)".
struct Gespeeld {
    QChar lijn;
    int spel, tafel, nz, ow;
    int score;  // for NS
};
struct Figuur {
    double procent = 0;
    QString rang;
};
std::map<QString, Figuur> ApartGescoord(const std::vector<Gespeeld>& spellen, const QString& groep) {
    std::map<QString, int> mp, gespeeld;
    int top = 0;
    for (int b = 1; b <= 6; ++b) {
        std::vector<const Gespeeld*> rs;
        for (const Gespeeld& g : spellen)
            if (g.spel == b && groep.contains(g.lijn)) rs.push_back(&g);
        top = 2 * (static_cast<int>(rs.size()) - 1);
        for (const Gespeeld* x : rs) {
            int m = 0;
            for (const Gespeeld* y : rs)
                if (y != x) m += x->score > y->score ? 2 : x->score == y->score ? 1 : 0;
            const QString nz = x->lijn + QString::number(x->nz), ow = x->lijn + QString::number(x->ow);
            mp[nz] += m;
            mp[ow] += top - m;
            ++gespeeld[nz];
            ++gespeeld[ow];
        }
    }
    std::vector<std::pair<double, QString>> orde;
    for (const auto& [paar, m] : mp) orde.push_back({100.0 * m / (gespeeld[paar] * top), paar});
    std::sort(orde.begin(), orde.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::map<QString, Figuur> uit;
    for (size_t i = 0; i < orde.size(); ++i) {
        size_t eerste = i;
        while (eerste > 0 && std::abs(orde[eerste - 1].first - orde[i].first) < 1e-9) --eerste;
        const bool gedeeld = eerste != i || (i + 1 < orde.size() && std::abs(orde[i + 1].first - orde[i].first) < 1e-9);
        const QString k = QString::number(eerste + 1);
        uit[orde[i].second] = {orde[i].first, gedeeld ? u'(' + k + u')' : k};
    }
    return uit;
}

// The Howell of the fixture (pairs 1-4 at two tables, two boards a round) with partscores whose
// score does not depend on vulnerability: 1SA= 90, 2S= 110, 1SA+1 120, 3S= 140, 1SA+2 150; East
// declaring 1SA= or 2S= gives NS -90 or -110. Lines A and B play the boards differently.
std::vector<Gespeeld> TweeLijnen() {
    const int paren[3][2][2] = {{{1, 2}, {3, 4}}, {{1, 3}, {4, 2}}, {{1, 4}, {2, 3}}};
    const int a[6][2] = {{90, 110}, {140, 120}, {150, 90}, {150, 110}, {110, 140}, {-90, -110}};
    const int b[6][2] = {{140, 150}, {-90, 110}, {120, 140}, {90, -110}, {150, 90}, {140, 140}};
    std::vector<Gespeeld> uit;
    for (const QChar lijn : {u'A', u'B'})
        for (int spel = 1; spel <= 6; ++spel)
            for (int t = 0; t < 2; ++t) {
                const int* p = paren[(spel - 1) / 2][t];
                uit.push_back({lijn, spel, t + 1, p[0], p[1], (lijn == u'A' ? a : b)[spel - 1][t]});
            }
    return uit;
}

QStringList TweeLijnenContracten(const std::vector<Gespeeld>& spellen) {
    const std::map<int, QStringList> contract = {
        {90, {"N", "1", "SA", "", "C"}},   {110, {"N", "2", "S", "", "C"}}, {120, {"N", "1", "SA", "", "+1"}},
        {140, {"N", "3", "S", "", "C"}},   {150, {"N", "1", "SA", "", "+2"}}, {-90, {"O", "1", "SA", "", "C"}},
        {-110, {"O", "2", "S", "", "C"}}};
    QStringList regels;
    int sleutel = 0;
    for (const Gespeeld& g : spellen)
        regels << resultatentest::Ctr(QStringList{QString::number(++sleutel), QString::number(g.lijn.unicode() - 64),
                                                  QString::number(g.tafel), QString::number((g.spel + 1) / 2),
                                                  QString::number(g.nz), QString::number(g.ow), QString::number(g.spel)} +
                                      contract.at(g.score) + QStringList{"H5"});
    return regels;
}

// What the session result file holds: per pair its score and rank.
std::map<QString, Figuur> UitHetBestand(const QStringList& regels) {
    std::map<QString, Figuur> uit;
    for (const QString& r : regels) {
        const QStringList v = Velden(r);
        if (v.size() == 7) uit[v[2]] = {modVerzamelstaat::LeesWaarde(v[4]), v[1]};
    }
    return uit;
}

// "Demo dinsdag" as a club has it: two lines, each scored over its own top. A look at the
// top-integral result (the box ticked, the result made) gives the session result file the
// group's figures; unticking gives it each line's own at once, and the score slips, which read
// that file, say which kind they show.
TEST_F(ZittingUitslagTest, TopintegraalKijkjeEnTerugNaarDeLijnen) {
    Open("paren", "Paren");
    const std::vector<Gespeeld> spellen = TweeLijnen();
    ASSERT_TRUE(SchrijfBestand(map + "/HandCtr.txt", TweeLijnenContracten(spellen)));
    std::map<QString, Figuur> perLijn = ApartGescoord(spellen, "A");
    perLijn.merge(ApartGescoord(spellen, "B"));
    const std::map<QString, Figuur> groep = ApartGescoord(spellen, "AB");
    // Worked by hand, for the scorer itself: A1 at NS scores 90, 140, 150, 150, 110, -90 on
    // boards 1-6. In line A (one other result a board, top 2) it beats 120, 90, 110 and -110:
    // 8 of 12 = 66.67 %, shared first with A2. Over both lines (top 6): 0, 6, 6, 6, 2, 2 = 22
    // of 36 = 61.11 %, second behind B3 (23 of 36).
    EXPECT_NEAR(perLijn.at("A1").procent, 800.0 / 12, 1e-9);
    EXPECT_EQ(perLijn.at("A1").rang, "(1)");
    EXPECT_NEAR(groep.at("A1").procent, 2200.0 / 36, 1e-9);
    EXPECT_EQ(groep.at("A1").rang, "2");
    EXPECT_EQ(groep.at("B3").rang, "1");

    const auto klopt = [&](const std::map<QString, Figuur>& verwacht, const char* wat) {
        const auto gelezen = UitHetBestand(PercZit());
        ASSERT_EQ(verwacht.size(), gelezen.size()) << wat;
        for (const auto& [paar, f] : verwacht) {
            ASSERT_TRUE(gelezen.count(paar)) << wat << " " << paar.toStdString();
            EXPECT_NEAR(f.procent, gelezen.at(paar).procent, 1e-4) << wat << " " << paar.toStdString();
            EXPECT_EQ(f.rang, gelezen.at(paar).rang) << wat << " " << paar.toStdString();
        }
    };
    // The slips of line A: the head of each pair's slip.
    const auto koppen = [&]() {
        Scorebriefjes::Briefjes b;
        b.LijnNr = 1;
        b.LijnLetter = "A";
        b.LijnTop = 2;
        b.keuzes.opties.decimaalTeken = u',';
        b.indeling = Scorebriefjes::LayoutData_Toekennen(4, 3, 2, b.keuzes, false);
        tlm::Opnamevlak v;
        Scorebriefjes::Printing(v, st, b, 1, 9);
        QStringList uit;  // in the order of the slips, A1 first
        for (const auto& t : v.vanSoort(tlm::Opdrachtsoort::Tekst))
            if (t.tekst.startsWith("Zitting%")) uit << t.tekst;
        return uit;
    };
    const auto kop = [](const QString& voor, const Figuur& f) {
        return voor + QString::number(f.procent, 'f', 2).replace(u'.', u',') + QStringLiteral("%   Rang:") + f.rang;
    };

    // The evening scored as the club scores it: each line over its own top.
    Bereken();
    ASSERT_EQ(0, st.LeesStatus);
    ASSERT_NO_FATAL_FAILURE(klopt(perLijn, "per lijn"));

    // The box ticked and the group's result made, as its "pdf" makes it.
    st.TopIntegraal = st.chkUitslag_TI = 1;
    st.TIlijnen = "AB";
    vensters.ooitBezig = false;
    EXPECT_TRUE(frmMainUitslag::ZetUitslagSoort(st, vensters, true));
    ASSERT_NO_FATAL_FAILURE(klopt(groep, "topintegraal"));
    EXPECT_TRUE(vensters.geopend.isEmpty()) << vensters.geopend.join('|').toStdString();  // no sheet, no panel closed
    EXPECT_TRUE(vensters.ooitBezig);
    EXPECT_FALSE(vensters.bezig);
    EXPECT_EQ(QStringList({kop("Zitting%: (TI:AB) ", groep.at("A1")), kop("Zitting%: (TI:AB) ", groep.at("A2")),
                           kop("Zitting%: (TI:AB) ", groep.at("A3")), kop("Zitting%: (TI:AB) ", groep.at("A4"))}),
              koppen());
    EXPECT_EQ(st.TIlijnen, "AB");
    EXPECT_EQ(st.TopIntegraal, 1);

    // Unticked: each line's own result is back in the file at once, and on the slips.
    st.TopIntegraal = st.chkUitslag_TI = 0;
    st.UitvLijn = 2;
    EXPECT_TRUE(frmMainUitslag::ZetUitslagSoort(st, vensters, false));
    ASSERT_NO_FATAL_FAILURE(klopt(perLijn, "terug per lijn"));
    EXPECT_EQ(QStringList({kop("Zitting%:", perLijn.at("A1")), kop("Zitting%:", perLijn.at("A2")),
                           kop("Zitting%:", perLijn.at("A3")), kop("Zitting%:", perLijn.at("A4"))}),
              koppen());
    EXPECT_EQ(st.UitvLijn, 2);  // the line chosen stays chosen
    EXPECT_EQ(st.AlleenBerekenen, 0);
    EXPECT_TRUE(ts.env.meldingen.getoond.empty()) << ts.env.meldingen.teksten().join('|').toStdString();

    // The kind the file holds already: nothing is written (its time stays a day back).
    {
        QFile f(map + "/PercZit.txt");
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    }
    const QDateTime tijd = QFileInfo(map + "/PercZit.txt").lastModified();
    EXPECT_TRUE(frmMainUitslag::ZetUitslagSoort(st, vensters, false));
    EXPECT_EQ(tijd, QFileInfo(map + "/PercZit.txt").lastModified());

    // A group's result that cannot be made back into the lines' (the contracts file damaged
    // meanwhile): the file stays whole, and the warning says what it still holds.
    st.TopIntegraal = st.chkUitslag_TI = 1;
    ASSERT_TRUE(frmMainUitslag::ZetUitslagSoort(st, vensters, true));
    const QStringList ti = PercZit();
    QStringList afgebroken = TweeLijnenContracten(spellen);
    afgebroken.back().chop(6);
    ASSERT_TRUE(SchrijfBestand(map + "/HandCtr.txt", afgebroken));
    st.ContractenGelezen.reset();
    st.TopIntegraal = st.chkUitslag_TI = 0;
    ts.env.meldingen.getoond.clear();
    EXPECT_FALSE(frmMainUitslag::ZetUitslagSoort(st, vensters, false));
    EXPECT_EQ(ti, PercZit());
    ASSERT_FALSE(ts.env.meldingen.getoond.empty());
    EXPECT_EQ(QStringLiteral("Het uitslagbestand '") + QDir::toNativeSeparators(map + "/PercZit.txt") +
                  "' houdt nog de topintegraal-uitslag: de uitslag per lijn kon niet worden gemaakt.\r\nScorebriefjes, "
                  "lijsten en de competitie lezen tot dan die uitslag; maak de uitslag opnieuw met 'Toon/print "
                  "Zittinguitslag'.",
              ts.env.meldingen.getoond.back().tekst);
}

// The form that tells the kinds of result apart, as both sheets write their scores.
TEST(UitslagSoort, TopintegraalAanDeScores) {
    for (const char* ti : {"00061.111111", "00100.000000", "00000.000000", "10000.541667", "9999.500000", "00045,138889"})
        EXPECT_TRUE(modVerzamelstaat::IsTopIntegraalScore(ti)) << ti;
    for (const char* lijn : {"66.6666641235352", "50", "57,25", "100", "0", "10000.5", "9999.5", "45.703125", "", "abcd.efghij",
                             "0061.11111"})
        EXPECT_FALSE(modVerzamelstaat::IsTopIntegraalScore(lijn)) << lijn;
}

TEST_F(ZittingUitslagTest, TopintegraalLaatLijnenZonderParenWeg) {
    Open("paren", "Paren");
    st.LijnTabel(2, 3) = "0";
    st.TopIntegraal = 1;
    st.chkUitslag_TI = 1;
    st.TIlijnen = "AB";
    Bereken();
    EXPECT_EQ(st.TIlijnen, "A");
    EXPECT_EQ(st.TIaantalParen, 4);
    EXPECT_EQ(PercZit().size(), 4);
}

// A recovered session holds its sit-out as a mark in the pairs file: that place is no pair of
// the result, per line or over a top-integral group; every pair that played keeps its row.
TEST_F(ZittingUitslagTest, StilzitterVanEenHersteldeZittingKrijgtGeenUitslag) {
    for (const bool ti : {false, true}) {
        SCOPED_TRACE(ti ? "topintegraal" : "per lijn");
        Open("paren", "Paren");
        const int paren = contractlezer::Geheel(st.LijnTabel(2, 3));
        st.PaarTabel(2, paren) = "-- STILZIT --";
        if (ti) {
            st.TopIntegraal = 1;
            st.chkUitslag_TI = 1;
            st.TIlijnen = "AB";
        }
        Bereken();
        ASSERT_EQ(st.LeesStatus, 0) << ts.env.meldingen.teksten().join('|').toStdString();
        QStringList codes;
        for (const QString& r : PercZit()) codes << Velden(r).value(2);
        const QString stil = QStringLiteral("B%1").arg(paren);
        EXPECT_FALSE(codes.contains(stil)) << codes.join(' ').toStdString();
        EXPECT_TRUE(codes.contains("B1")) << codes.join(' ').toStdString();
        EXPECT_TRUE(codes.contains("A1")) << codes.join(' ').toStdString();
        EXPECT_EQ(codes.size(), contractlezer::Geheel(st.LijnTabel(1, 3)) + paren - 1);
    }
}

TEST_F(ZittingUitslagTest, ButlerTopintegraalMetVerschuiving) {
    Open("paren", "Paren");
    st.chkImpScores = 1;
    mod1BerekenMPs::VulImpSchaal(st);
    st.TopIntegraal = 1;
    st.chkUitslag_TI = 1;
    st.TIlijnen = "AB";
    Bereken();
    const QStringList regels = PercZit();
    ASSERT_EQ(regels.size(), 8);
    const QStringList v = Velden(regels[0]);
    EXPECT_NEAR(modVerzamelstaat::LeesWaarde(v[4]), 10000 + 29.0 / 6, 1e-5);
    EXPECT_EQ(v[4], "10004.833333");
    EXPECT_EQ(v[6], "0");
    EXPECT_EQ(Velden(regels[2])[4], "9996.500000");
}

TEST_F(ZittingUitslagTest, RichtingsuitslagOverAlleSpellenVanDeLijn) {
    Open("paren", "Paren");
    st.LijnTabel(1, 4) = "4";  // the stored board count is not the range: column 5 x column 6 is
    st.chkNZOWuitslag = 1;
    frmMainUitslag::cmdZittingUitslag_Click(st, vensters);
    EXPECT_EQ(vensters.geopend, QStringList{"UitslagNZ"});
    const QStringList regels = PercZit();
    ASSERT_EQ(regels.size(), 8);
    EXPECT_EQ(Velden(regels[0])[4], "83.3333282470703");
    EXPECT_EQ(Velden(regels[0])[5], "6");
}

struct Weigering {
    const char* naam;
    int lijn;
    const char* contracten;  // nullptr: the fixture's; "-": no file; else the file's bytes
    const char* melding;
};

TEST_F(ZittingUitslagTest, Weigeringen) {
    const char* geen = "U moet eerst contracten ingeven in deze zitting!";
    const std::string blanco(70000, ' ');  // more than any one block read
    const std::vector<Weigering> gevallen = {
        {"contractenbestand met alleen spaties", 1, blanco.c_str(), geen},
        {"geen contractenbestand", 1, "-", geen},
        {"leeg contractenbestand", 1, "", geen},
        {"contractenbestand met alleen regeleinden", 1, "\r\n \r\n", geen},
        {"alleen de lege records van de contractingave", 1,
         "\"1\",\"1\",\"1\",\"1\",\"1\",\"4\",\"1\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
         "\"2\",\"1\",\"1\",\"1\",\"1\",\"4\",\"2\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n",
         geen},
        {"lijn zonder paren", 3, nullptr, "Lijn C heeft GEEN paren!"},
    };
    for (const Weigering& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Open("paren", "Paren");
        st.LijnTabel.behoudMaak(3, 15);
        st.LijnTabel(3, 3) = "0";
        st.cmbUitvLijn << "C";
        if (g.contracten) {
            QFile::remove(st.ContractenBestand);
            if (QByteArray(g.contracten) != "-") ASSERT_TRUE(tlm::SchrijfAtomair(st.ContractenBestand, g.contracten));
        }
        st.UitvLijn = g.lijn;
        ts.env.meldingen.getoond.clear();
        Bereken();
        EXPECT_EQ(st.LeesStatus, 1);
        ASSERT_EQ(ts.env.meldingen.getoond.size(), 1u);
        EXPECT_EQ(ts.env.meldingen.getoond[0].tekst, g.melding);
        EXPECT_FALSE(QFile::exists(map + "/PercZit.txt"));
    }
}

// A contracts file that cannot be read whole gives no result: the session result file of
// the last good computation stays as it was, for line results and a top-integral group.
TEST_F(ZittingUitslagTest, BeschadigdContractenbestandLaatPercZitStaan) {
    struct Geval {
        const char* naam;
        bool topintegraal;
        const char* reden;
    };
    const std::vector<Geval> gevallen = {
        {"afgebroken, lijnen", false, "Het contractenbestand eindigt midden in een contract."},
        {"afgebroken, topintegraal", true, "Het contractenbestand eindigt midden in een contract."},
        {"vijf velden, lijnen", false, "Regel 5 van het contractenbestand heeft niet de 13 velden van een contract."},
        {"vijf velden, topintegraal", true,
         "Regel 5 van het contractenbestand heeft niet de 13 velden van een contract."},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Open("paren", "Paren");
        if (g.topintegraal) {
            st.TopIntegraal = 1;
            st.chkUitslag_TI = 1;
            st.TIlijnen = "AB";
        }
        const QByteArray oud = "\"oud\",\"resultaat\"\r\n";
        ASSERT_TRUE(tlm::SchrijfAtomair(map + "/PercZit.txt", oud));
        QFile f(st.ContractenBestand);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QList<QByteArray> regels = f.readAll().split('\n');
        f.close();
        if (QByteArray(g.naam).startsWith("afgebroken")) {
            while (regels.size() > 20) regels.removeLast();
            regels.last() = regels.last().left(30);
        } else {
            regels[4] = "\"5\",\"1\",\"1\",\"2\",\"1\"\r";
        }
        ASSERT_TRUE(tlm::SchrijfAtomair(st.ContractenBestand, regels.join('\n')));
        ts.env.meldingen.getoond.clear();
        frmMainUitslag::cmdZittingUitslag_Click(st, vensters);
        EXPECT_EQ(st.LeesStatus, 1);
        ASSERT_EQ(ts.env.meldingen.getoond.size(), 1u);
        EXPECT_TRUE(ts.env.meldingen.getoond[0].tekst.endsWith(g.reden)) << ts.env.meldingen.getoond[0].tekst.toStdString();
        QFile uit(map + "/PercZit.txt");
        ASSERT_TRUE(uit.open(QIODevice::ReadOnly));
        EXPECT_EQ(uit.readAll(), oud);
        EXPECT_TRUE(vensters.geopend.isEmpty());
    }
}

TEST_F(ZittingUitslagTest, ZittingcorrectiesUitHetCorrectiebestand) {
    Open("paren", "Paren");
    ASSERT_TRUE(SchrijfBestand(map + "/PercZitGecorr.txt",
                               {"2,10", "\"1\",\"A\",\"02\",\"\",\"\",\"\",\"\",\"\",\"\",\"2,5\"",
                                "\"2\",\"A\",\"03\",\"\",\"\",\"\",\"\",\"\",\"\",\" \""}));
    Bereken();
    EXPECT_EQ(st.ZitCorrecties, "#A02_2,5#");
    const QStringList regels = PercZit();
    ASSERT_EQ(regels.size(), 8);
    EXPECT_EQ(Velden(regels[1]), QStringList({"1", "2", "A2", "103 - 104", "50", "6", "2.5"}));
    EXPECT_EQ(Velden(regels[3])[1], "3");

    // A file whose name differs in case only (copied from another system) is read as well.
    ASSERT_TRUE(QFile::rename(map + "/PercZitGecorr.txt", map + "/perczitgecorr.TXT"));
    st.ZitCorrecties.clear();
    Bereken();
    EXPECT_EQ(st.ZitCorrecties, "#A02_2,5#");
}

// "Demo dinsdag" with its corrections table as the corrections window writes it: 14 rows, +2
// on A01 and -3 on B06. Read whole, B6 has 62,75 - 3 = 59,75 %; the file cut inside B06's
// record is refused, naming the file and the line, and the session result stays as it was.
TEST(ZittingcorrectiesDemo, AfgebrokenCorrectiebestandWordtGeweigerd) {
    TestStaat ts;
    talmoro::Staat& st = ts.st;
    tlm::toets::KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), ts.map.path());
    talmoro::ZetProgrammaMappen(st, ts.map.path());
    st.SchemaBestand = st.ProgrammaMap + "/Schemas.txt";
    modAlgemeen::LeesInstellingen(st);
    ASSERT_TRUE(talmoro::KiesZitting(st, "Demo dinsdag"));
    for (int l = 1; l <= st.LijnTabel.bovenRij(); ++l) {
        st.cmbUitvLijn << st.LijnTabel(l, 2);
        st.cmbDummy << st.LijnTabel(l, 2);
    }
    const QString map = st.ZittingenMap + "/Demo dinsdag";
    // The rows: A01..A08 (keys 100001..100016) and B01..B06 (100017..100028).
    QStringList regels{"14,10"};
    for (int r = 1; r <= 14; ++r) {
        const QString lijn = r <= 8 ? "A" : "B";
        const int paar = r <= 8 ? r : r - 8;
        const QString correctie = r == 1 ? "+2" : r == 14 ? "-3" : "";
        regels << QStringLiteral("\"%1\",\"%2\",\"%3\",\"%4\",\"%5\",\"\",\"\",\"50\",\"20\",\"%6\"")
                      .arg(r)
                      .arg(lijn)
                      .arg(paar, 2, 10, QChar('0'))
                      .arg(100000 + 2 * r - 1)
                      .arg(100000 + 2 * r)
                      .arg(correctie);
    }
    ASSERT_TRUE(SchrijfBestand(map + "/PercZitGecorr.txt", regels));
    frmmainuitslag_test::Vensters vensters;
    st.UitvLijn = 1;
    st.AlleenBerekenen = 1;
    frmMainUitslag::cmdZittingUitslag_Click(st, vensters);
    ASSERT_EQ(st.LeesStatus, 0);
    EXPECT_EQ(st.ZitCorrecties, "#A01_+2##B06_-3#");
    const auto regelsUit = tlm::LeesRegels(map + "/PercZit.txt");
    ASSERT_TRUE(regelsUit);
    const auto b6 = std::find_if(regelsUit->cbegin(), regelsUit->cend(), [](const QString& r) { return Velden(r).value(2) == "B6"; });
    ASSERT_NE(b6, regelsUit->cend());
    const QStringList v = Velden(*b6);
    EXPECT_EQ(v.at(6), "-3");
    EXPECT_NEAR(modVerzamelstaat::LeesWaarde(v.at(4)) + modVerzamelstaat::LeesWaarde(v.at(6)), 59.75, 1e-4);
    QFile heel(map + "/PercZit.txt");
    ASSERT_TRUE(heel.open(QIODevice::ReadOnly));
    const QByteArray voor = heel.readAll();
    heel.close();

    // Cut inside B06's record, at a few places.
    QFile gecorr(map + "/PercZitGecorr.txt");
    ASSERT_TRUE(gecorr.open(QIODevice::ReadOnly));
    const QByteArray geheel = gecorr.readAll();
    gecorr.close();
    const qsizetype b06 = geheel.lastIndexOf("\"14\",");
    for (const qsizetype snede : {b06 + 3, b06 + 30, qsizetype(geheel.size() - 4)}) {
        SCOPED_TRACE(snede);
        ASSERT_TRUE(tlm::SchrijfAtomair(map + "/PercZitGecorr.txt", geheel.left(snede)));
        ts.env.meldingen.getoond.clear();
        st.AlleenBerekenen = 1;
        frmMainUitslag::cmdZittingUitslag_Click(st, vensters);
        EXPECT_EQ(st.LeesStatus, 1);
        ASSERT_EQ(ts.env.meldingen.getoond.size(), 1u);
        const QString tekst = ts.env.meldingen.getoond[0].tekst;
        EXPECT_TRUE(tekst.startsWith("De uitslag wordt niet berekend: de correcties op de zittinguitslag zijn niet te lezen.\n"
                                     "Het bestand '" + QDir::toNativeSeparators(map + "/PercZitGecorr.txt") +
                                     "' is beschadigd (regel 15: "))
            << tekst.toStdString();
        QFile na(map + "/PercZit.txt");
        ASSERT_TRUE(na.open(QIODevice::ReadOnly));
        EXPECT_EQ(na.readAll(), voor);
    }
}

// The monitor reruns the action on every refresh: a result file that comes out the same is
// left as it is (the same file), one that changes is written.
TEST_F(ZittingUitslagTest, GelijkeUitslagLaatHetBestandStaan) {
    Open("paren", "Paren");
    auto inode = [this] {
        struct stat s {};
        return ::stat(QFile::encodeName(map + "/PercZit.txt").constData(), &s) == 0 ? s.st_ino : ino_t{0};
    };
    Bereken();
    const QStringList eerst = PercZit();
    const auto eerste = inode();
    ASSERT_NE(eerste, ino_t{0});
    Bereken();
    EXPECT_EQ(inode(), eerste);
    EXPECT_EQ(PercZit(), eerst);

    ASSERT_TRUE(SchrijfBestand(map + "/PercZitGecorr.txt",
                               {"1,10", "\"1\",\"A\",\"02\",\"\",\"\",\"\",\"\",\"\",\"\",\"2,5\""}));
    Bereken();
    EXPECT_NE(inode(), eerste);
    const QStringList regels = PercZit();
    ASSERT_EQ(regels.size(), 8);
    EXPECT_EQ(Velden(regels[1]).at(6), "2.5");
}

TEST_F(ZittingUitslagTest, CorrectiesRekenenVoorEnNaHetVenster) {
    Open("paren", "Paren");
    struct Corrigeer : Vensters {
        QString map;
        void toonZitCorr() override {
            Vensters::toonZitCorr();
            EXPECT_TRUE(SchrijfBestand(map + "/PercZitGecorr.txt",
                           {"1,10", "\"1\",\"B\",\"04\",\"\",\"\",\"\",\"\",\"\",\"\",\"-1\""}));
        }
    } corrigeer;
    corrigeer.map = map;
    frmMainUitslag::cmdZitCorr_Click(st, corrigeer);
    EXPECT_EQ(corrigeer.geopend, QStringList{"ZitCorr"});
    EXPECT_EQ(st.AlleenBerekenen, 0);
    const QStringList regels = PercZit();
    ASSERT_EQ(regels.size(), 8);
    EXPECT_EQ(Velden(regels[7]), QStringList({"1", "3", "B4", "207 - 208", "50", "6", "-1"}));

    st.CompetitieModus = 1;
    corrigeer.geopend.clear();
    frmMainUitslag::cmdZitCorr_Click(st, corrigeer);
    EXPECT_TRUE(corrigeer.geopend.isEmpty());
    EXPECT_EQ(ts.env.meldingen.teksten().last(),
              "Correcties in Competitie-zittingen moeten gebeuren bij 'Competitie-overzicht en correcties'.");
}

TEST_F(ZittingUitslagTest, CompetitieZittingNaarBestand) {
    Open("paren", "Paren");
    // The same session as session 2 of round 1 of competition "Winter".
    st.CompetitieModus = 1;
    st.CompsMap = ts.pad("Comps");
    st.ActieveCompetitie = "Winter";
    st.ActCompRonde = 1;
    st.ActCompZitting = 2;
    QDir().mkpath(st.CompsMap + "/Winter/Ronde-1/Zitting-2");
    st.ZitCorrecties = "#A01_5#";
    frmMainUitslag::cmdCompZitPercNaarBest_Click(st, vensters);
    EXPECT_TRUE(vensters.geopend.isEmpty());
    const auto regels = tlm::LeesRegels(st.CompsMap + "/Winter/Ronde-1/Zitting-2/PercZit-2.txt");
    ASSERT_TRUE(regels);
    ASSERT_EQ(regels->size(), 8);
    EXPECT_EQ(Velden(regels->at(0)), QStringList({"2", "1", "A1", "101 - 102", "83.3333282470703", "6", "0"}));
    EXPECT_EQ(st.UitvLijn, 1);
}

TEST_F(ZittingUitslagTest, ScorekaartenVanDeLijn) {
    Open("paren", "Paren");
    st.UitvLijn = 2;
    frmMainUitslag::cmdToonScorekrt_Click(st, vensters);
    EXPECT_EQ(vensters.geopend, QStringList{"Scorekaart"});
    EXPECT_EQ(st.ScorekaartModus, 0);
    EXPECT_EQ(st.ScoreTabel(2, 1, 1, 7), "2");
    EXPECT_FALSE(QFile::exists(map + "/PercZit.txt"));
}

// --- Combination table ---

TEST_F(ZittingUitslagTest, CombitafelTotalenEnGroepen) {
    Open("combitafel", "Combitafel");
    ASSERT_EQ(st.CombiTafelLijnen.value(3), "AB");
    frmMainUitslag::BerekenCTtafels(st, 3);
    EXPECT_EQ(st.LeesStatus, 0);
    EXPECT_EQ(st.TopCombitafel, 4);
    const talmoro::TekstTabel& s = st.CTspecsTabel[3];
    // Board 7: 620, 650 and -100 for North-South; board 8: 400, 430 and 400.
    EXPECT_EQ(s(1, 11), "3");
    EXPECT_EQ(s(1, 12), "5");
    EXPECT_EQ(s(2, 11), "8");
    EXPECT_EQ(s(2, 12), "0");
    EXPECT_EQ(s(3, 11), "1");
    EXPECT_EQ(s(3, 12), "7");
    EXPECT_EQ(s(1, 13), "2");
    EXPECT_EQ(s(1, 14), "07:n:4S C:H5:2:2:50:50#08:n:3SA C:H5:3:5:25:75");
    // Missing pair 4 sits East-West in rounds 1 and 3 and North-South in round 2.
    EXPECT_EQ(s(1, 7), "1");
    EXPECT_EQ(s(2, 7), "2");
    EXPECT_EQ(s(3, 7), "3");
    EXPECT_EQ(s(2, 8), "2");
}

TEST_F(ZittingUitslagTest, CombitafelTelltMeeInDeLijnen) {
    Open("combitafel", "Combitafel");
    Bereken();
    EXPECT_EQ(st.LeesStatus, 0);
    const QStringList regels = PercZit();
    ASSERT_EQ(regels.size(), 6);  // A1..A3 and B1..B3; the empty pairs 4 and line C are not written
    // The line's own boards were played at one table only and are worth 0; each pair's
    // round at the combination table counts scaled to the line's top (1 of 4).
    EXPECT_EQ(Velden(regels[0]), QStringList({"1", "3", "A1", "101 - 102", "4.16666698455811", "6", "0"}));
    EXPECT_EQ(Velden(regels[1])[4], "33.3333358764648");
    EXPECT_EQ(Velden(regels[2])[4], "12.5");
    EXPECT_EQ(Velden(regels[3])[2], "B1");
    EXPECT_EQ(Velden(regels[3])[4], "29.1666660308838");
    EXPECT_EQ(Velden(regels[4])[4], "0");
    EXPECT_EQ(Velden(regels[5])[4], "20.8333320617676");
}

TEST_F(ZittingUitslagTest, CombitafelSpecificatieWordtEerstGeladen) {
    Open("combitafel", "Combitafel");
    modCTroutines::MaakCTspecsTabel(st);  // not loaded: the last board reads 0
    ASSERT_TRUE(mod1Uitslag::BerekenLijnScores(st, 3));
    EXPECT_EQ(st.LeesStatus, 0);
    EXPECT_EQ(st.ScoreTabel.bovenSpel(), 8);
    EXPECT_EQ(st.ScoreTabel(3, 7, 3, 5), "650");  // round 2: rows 3 and 4

    modCTroutines::MaakCTspecsTabel(st);
    st.CTlijnen = "D";  // a file that is not there
    frmMainUitslag::BerekenCTtafels(st, 3);
    EXPECT_EQ(st.LeesStatus, 1);
    EXPECT_EQ(ts.env.meldingen.teksten(), QStringList{"Geen CTspecs-bestand aanwezig."});
}

TEST_F(ZittingUitslagTest, CombitafelZelfWordtGeweigerd) {
    Open("combitafel", "Combitafel");
    st.UitvLijn = 3;
    Bereken();
    EXPECT_EQ(st.LeesStatus, 1);
    ASSERT_EQ(ts.env.meldingen.getoond.size(), 1u);
    EXPECT_EQ(ts.env.meldingen.getoond[0].tekst, "Deze lijn C is een combitafel!");
    EXPECT_EQ(ts.env.meldingen.getoond[0].soort, tlm::MeldingSoort::Informatie);
}

TEST_F(ZittingUitslagTest, CombitafelZoektDeStilzitterBijDeTafels) {
    Open("combitafel", "Combitafel");
    // Schema 1002: ten rounds; missing pair 10 sits East-West in round r at group r. The
    // text of round 10 begins "01-10-", which holds no pair number.
    st.LijnTabel(1, 12) = "1002";
    st.LijnTabel(1, 15) = "10";
    frmMainUitslag::BerekenCTtafels(st, 3);
    EXPECT_EQ(st.LeesStatus, 0);
    for (int r = 1; r <= 10; ++r) EXPECT_EQ(st.CTspecsTabel[3](r, 7), QString::number(r)) << r;
}

// The final pass writes every line or none: line A computes, line B's combination table does
// not (its schema has no place for A's missing pair): the result file stays byte for byte,
// and the message names line B.
TEST_F(ZittingUitslagTest, EenLijnDieNietRekentLaatHetUitslagbestandStaan) {
    Open("combitafel", "Combitafel");
    const QByteArray oud = "\"oud\",\"resultaat\"\r\n";
    ASSERT_TRUE(tlm::SchrijfAtomair(map + "/PercZit.txt", oud));
    const auto verwijzing = st.CTLijnVerwijzing[1];
    st.CTLijnVerwijzing[1] = 0;  // line A plays without the combination table here
    // ... and so needs a board of its own played twice to compute: table 2 of round 1 plays
    // boards 1 and 2 too.
    auto contracten = tlm::LeesRegels(map + "/HandCtr.txt");
    ASSERT_TRUE(contracten);
    (*contracten)[2] = R"("3","1","2","1","3","4","1","N","3","SA","","-1","S2")";
    (*contracten)[3] = R"("4","1","2","1","3","4","2","N","3","SA","","+1","S2")";
    ASSERT_TRUE(SchrijfBestand(map + "/HandCtr.txt", *contracten));
    const QString afwezig = st.LijnTabel(1, 15);
    st.LijnTabel(1, 15) = "7";   // a missing pair the schema does not have
    ts.env.meldingen.getoond.clear();
    Bereken();
    EXPECT_EQ(st.LeesStatus, 1);
    QFile f(map + "/PercZit.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), oud);
    const QStringList teksten = ts.env.meldingen.teksten();
    ASSERT_FALSE(teksten.isEmpty());
    EXPECT_EQ(teksten.last(), "De uitslag van lijn B kan niet worden berekend: de combitafel (lijn C) kan niet worden "
                              "berekend.\r\nHet uitslagbestand '" + QDir::toNativeSeparators(map + "/PercZit.txt") +
                              "' is niet gewijzigd; geen lijn staat er half in.");
    EXPECT_FALSE(vensters.bezig);
    EXPECT_EQ(st.PercZitVerzamelen, 0);
    // Put right, every line is written: line A's missing pair and its combination table as
    // they were (the records typed at the missing pair's table score nothing: no board is
    // played against a sit-out place).
    st.LijnTabel(1, 15) = afwezig;
    st.CTLijnVerwijzing[1] = verwijzing;
    ts.env.meldingen.getoond.clear();
    Bereken();
    EXPECT_EQ(st.LeesStatus, 0) << ts.env.meldingen.teksten().join('|').toStdString();
    const QStringList regels = PercZit();
    EXPECT_TRUE(std::any_of(regels.cbegin(), regels.cend(), [](const QString& r) { return Velden(r).value(2) == "B1"; }));
    EXPECT_TRUE(std::any_of(regels.cbegin(), regels.cend(), [](const QString& r) { return Velden(r).value(2) == "A1"; }));
}

TEST_F(ZittingUitslagTest, SchemafoutBijDeCombitafel) {
    Open("combitafel", "Combitafel");
    st.LijnTabel(1, 15) = "7";  // a missing pair the schema does not have
    frmMainUitslag::BerekenCTtafels(st, 3);
    EXPECT_EQ(st.LeesStatus, 9);
    ASSERT_EQ(ts.env.meldingen.getoond.size(), 1u);
    EXPECT_EQ(ts.env.meldingen.getoond[0].tekst,
              "Waarschijnlijk een schemafout bij de combitafel!\r\nDeze zitting kan niet op deze manier worden "
              "geimporteerd!");
}

}  // namespace

// An individual session of eight players at two tables over two rounds of one board: the
// contracts carry seat-pair numbers, the reader names the players of each seat pair and
// the result is computed per player.
TEST(IndividueleZitting, ContractenEnUitslagPerSpeler) {
    TestStaat ts;
    talmoro::Staat& st = ts.st;
    ASSERT_TRUE(SchrijfBestand(ts.pad("Schemas.txt"),
                               {"", "00000950P08R02T02G02##Individueel_acht", "Schemanr:950 Individueel: voor 8 spelers",
                                "             T01           T02", "Ronde 1|01_02-03_04:A|05_06-07_08:A",
                                "Ronde 2|01_03-02_04:B|05_07-06_08:B", ""}));
    st.ZittingenMap = ts.pad("Zittingen");
    st.ActieveZitting = "Indiv";
    QDir().mkpath(st.ZittingenMap + "/Indiv");
    st.LijnTabel.maak(1, 15);
    const QStringList kolommen{"1", "A", "8", "2", "2", "1", "", "", "", "", "", "950", "", "2", "0"};
    for (int k = 1; k <= 15; ++k) st.LijnTabel(1, k) = kolommen[k - 1];
    st.IndivSchema = 1;
    st.cmbPr = st.cmbUitvLijn = st.cmbDummy = QStringList{"A"};
    st.UitvLijn = 1;
    st.ContractenBestand = st.ZittingenMap + "/Indiv/HandCtr.txt";
    using resultatentest::Gespeeld;
    ASSERT_TRUE(SchrijfBestand(st.ContractenBestand,
                               {Gespeeld(1, 1, 1, 2, 1, "N", "4", "H", "", "C"),    // players 1,2: 420
                                Gespeeld(1, 1, 3, 4, 1, "N", "3", "SA", "", "C"),   // players 5,6: 400
                                Gespeeld(1, 2, 1, 2, 2, "W", "2", "S", "", "C"),    // players 2,4: 110
                                resultatentest::Ctr({"4", "1", "2", "2", "3", "4", "2", "", "PAS", "", "", "", ""})}));
    st.AlleenBerekenen = 1;
    st.PercZitSchrijven = 1;
    Vensters v;
    frmMainUitslag::cmdZittingUitslag_Click(st, v);
    ASSERT_EQ(0, st.LeesStatus) << ts.env.meldingen.teksten().join('|').toStdString();
    EXPECT_TRUE(ts.env.meldingen.teksten().isEmpty()) << ts.env.meldingen.teksten().join('|').toStdString();
    // Field 1 holds the two players of the seat pair in that round.
    EXPECT_EQ("1,2", st.ScoreTabel(1, 1, 1, 1));
    EXPECT_EQ("7,8", st.ScoreTabel(1, 1, 4, 1));
    EXPECT_EQ("1,3", st.ScoreTabel(1, 2, 1, 1));
    EXPECT_EQ("6,8", st.ScoreTabel(1, 2, 4, 1));
    // Top 2 a board: players 2 and 7 won both boards, 3 and 6 neither.
    const float verwacht[] = {50, 100, 0, 50, 50, 0, 100, 50};
    for (int q = 1; q <= 8; ++q) {
        EXPECT_FLOAT_EQ(verwacht[q - 1], st.UitslagTabel(1, q, 20)) << q;
        EXPECT_EQ(2, st.UitslagTabel(1, q, 22)) << q;
    }
    EXPECT_EQ("00100.000000--07", st.lstSort1.last());
    EXPECT_FALSE(QFile::exists(st.ZittingenMap + "/Indiv/PercZit.txt"));   // none for an individual session
}

}  // namespace frmmainuitslag_test
