/*
 * Checks the result sheet by drawing it on an Opnamevlak, which records every text, line and
 * filled area, and then asking for texts by content or by the band of a row. Most tests fill a
 * TestStaat through ZetUitslag, which writes the tables as a finished computation would, set any
 * options or switches afterwards, and draw. One test computes its result from a contracts file
 * instead, and some go through MaakDocument to cover pages and PDF output. Expected positions are
 * worked out from the constants and column functions of the sheet itself, in millimetres.
 */
#include "VerzamelstaatTekening.h"

#include "Opmaakkeuring.h"
#include "Opnamevlak.h"
#include "PdfBestand.h"
#include "TestOmgeving.h"
#include "modZitDefaults.h"
#include "ResultatenTestHulp.h"
#include "ToetsPaarnamen.h"
#include "Tekst.h"
#include "mod1BerekenMPs.h"
#include "modAlgemeen_Contracten.h"
#include "modAlgemeen_Spellen.h"
#include "modBerekenCtr.h"
#include "modCompstand_Verzamelstaat.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "Paarnamen.h"

#include <algorithm>
#include <map>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace verzamelstaattekening_test {

using namespace VerzamelstaatTekening;
using VerzamelstaatTekening::kBoven;
using VerzamelstaatTekening::kLinks;

namespace {

// One row of the result. The values in rondes go to column 3 onwards, so the first is round 1 and
// a seventeenth lands in column 19, the correction.
struct Paar { int nr; QString spelers; double score; double totaal; int spellen; QString rang; std::vector<double> rondes; };

// Line A with the pairs given best first; the result as the computation leaves it.
void ZetUitslag(talmoro::Staat& st, const std::vector<Paar>& paren, int rondes) {
    st.UitvLijn = 1;
    st.AantalRondes = rondes;
    st.LijnTabel.maak(1, 15);
    st.LijnTabel(1, 3) = QString::number(paren.size());
    st.LijnTabel(1, 5) = QString::number(rondes);
    st.LijnTabel(1, 14) = QString::number(rondes);
    // At least 20 places, so that pair numbers above the number of pairs given still fit, such as
    // pair 7 as the only pair.
    const int plaats = std::max(20, static_cast<int>(paren.size()));
    st.PaarTabel.maak(1, plaats);
    st.UitslagTabel.maak(1, plaats);
    st.RangTabel.maak(plaats, 2);
    st.lstSort1.clear();
    st.ZittingDatum = "05-03-2024";
    st.ZittingTitel = "Dinsdagavond";
    st.ClubNaam = "BC De Troef";
    for (size_t i = 0; i < paren.size(); ++i) {
        const Paar& p = paren[i];
        st.PaarTabel(1, p.nr) = p.spelers;
        st.UitslagTabel(1, p.nr, 1) = st.UitslagTabel(1, p.nr, 2) = static_cast<float>(p.nr);
        // Rounds that are not given keep what maak leaves in the table.
        for (size_t r = 0; r < p.rondes.size(); ++r) st.UitslagTabel(1, p.nr, 3 + static_cast<int>(r)) = static_cast<float>(p.rondes[r]);
        st.UitslagTabel(1, p.nr, 20) = static_cast<float>(p.score);
        st.UitslagTabel(1, p.nr, 21) = static_cast<float>(p.totaal);
        st.UitslagTabel(1, p.nr, 22) = static_cast<float>(p.spellen);
        st.RangTabel(static_cast<int>(i) + 1, 1) = p.rang;
        // lstSort1 is sorted ascending: the best pair last
        st.lstSort1.prepend(QString::asprintf("%012.6f--%02d", p.score, p.nr));
    }
    st.VerzamelstaatBerekend = 1;
}

// The decimal comma is set explicitly, so the expected texts do not depend on the number settings
// of the machine. googletest builds the fixture anew for each test, but a loop inside a test keeps
// the options and state of its previous turn.
class VerzamelstaatTest : public ::testing::Test {
protected:

    talmoro::TestStaat t;
    Opties o{.decimaalTeken = u','};
};

// The texts of table row k on page 1. The header row is band 0, so the first pair is row 1, from
// 45.5 to 51 mm.
std::vector<tlm::Tekenopdracht> Rij(const tlm::Opnamevlak& v, int k) {
    return v.tekstenInBand(1, kKopRij + kRij * k, kKopRij + kRij * (k + 1));
}


TEST_F(VerzamelstaatTest, EinduitslagKolommenEnRijen) {
    ZetUitslag(t.st, {{3, "100001 - 100002", 57.123456, 88.5, 24, "1", {}},
                      {1, "100003 - 100004", 50.0, 77.0, 24, "(2)", {}},
                      {4, "", 50.0, 77.0, 24, "x", {}},               // no pair text: no row
                      {2, "100005 - 100006", 42.8, 66.5, 24, "(2)", {}}},
               7);
    t.st.KnopRT = 1;
    tlm::Opnamevlak v;
    QString redactie;
    // Four pairs go in and three come out: the pair without text is skipped and takes no row.
    EXPECT_EQ(TekenVerzamelstaat(v, t.st, o, &redactie), 3);

    ASSERT_NE(v.zoekTekst("Zittinguitslag voor lijn A"), nullptr);
    EXPECT_NEAR(v.zoekTekst("Zittinguitslag voor lijn A")->x, kLinks + 1, 1e-9);
    // The second line of the heading lies 7 mm below the top margin of 20.
    EXPECT_NEAR(v.zoekTekst("05-03-2024 (uit TLM)")->y, 27, 1e-9);
    EXPECT_NEAR(v.zoekTekst("BC De Troef")->rechts(), 210 - kLinks, 1e-6);
    const QStringList kop = {"Rang", "Paar", "Paarnaam", "Perc", "MP", "Spellen"};
    const auto koprij = v.tekstenInBand(1, kKopRij, kKopRij + kRij);
    ASSERT_EQ(koprij.size(), static_cast<size_t>(kop.size()));
    for (int i = 0; i < kop.size(); ++i) {
        EXPECT_EQ(koprij[i].tekst, kop[i]);
        EXPECT_TRUE(koprij[i].lettertype.vet);
    }
    EXPECT_NEAR(v.zoekTekst("Paarnaam")->x, kLinks + 27, 1e-9);

    struct Verwacht { QStringList teksten; };
    // Taken from the function that the drawing uses itself, so this test checks where the name
    // stands and not how it is put together.
    const QString naam3 = modZitDefaults::PaarNaam(t.st, 1, 3);
    const auto rij1 = Rij(v, 1);
    QStringList t1;
    for (const auto& o : rij1) t1 << o.tekst;
    EXPECT_EQ(t1, QStringList({"1", "A3", naam3, "57,12%", "88,5", "24"}).filter(QRegularExpression(".+")));
    EXPECT_TRUE(v.zoekTekst("57,12%")->lettertype.vet);
    // Column 20 starts at 129 and is 17 wide; the score ends 2 mm before its right side, at 144 mm
    // into the table.
    EXPECT_NEAR(v.zoekTekst("57,12%")->rechts(), kLinks + 129 + 17 - 2, 1e-6);
    // Column 21 keeps 4 mm free on the right: 146 + 16 - 4 gives 158.
    EXPECT_NEAR(v.zoekTekst("88,5")->rechts(), kLinks + 146 + 16 - 4, 1e-6);
    EXPECT_NEAR(v.zoekTekst("A3")->x, kLinks + 15 + 4, 1e-9);
    // equal scores: the higher pair number first, both "(2)"
    EXPECT_EQ(Rij(v, 2)[1].tekst, "A1");
    EXPECT_EQ(Rij(v, 2)[0].tekst, "(2)");
    EXPECT_EQ(Rij(v, 3)[1].tekst, "A2");
    EXPECT_TRUE(Rij(v, 4).empty());
    // The editorial text has points where the sheet has commas: 57,12% on paper is 57.12% here,
    // followed by the separating comma.
    EXPECT_TRUE(redactie.startsWith(" 1 " + naam3 + " 57.12%, (2) "));
    EXPECT_TRUE(redactie.endsWith(" 42.80%,"));
}

// The same two pairs drawn with both IMP kinds. The stored averages carry the 10000 that the sheet
// takes off again, which turns 9999.5 into a negative score; for teams column 20 stays empty in
// the heading and in the rows.
TEST_F(VerzamelstaatTest, ButlerEnViertallen) {
    struct Geval { int vt; QString titel; QString kop20; QStringList scores; };
    const std::vector<Geval> gevallen = {
        {0, "Zittinguitslag in Butler-IMPs voor lijn A", "Gemid IMP", {"1,23", "-0,50"}},
        {1, "Zittinguitslag in Viertallen-IMPs voor lijn A", "", {}},
    };
    for (const auto& g : gevallen) {
        ZetUitslag(t.st, {{1, "100001 - 100002", 10001.234, 29.6, 24, "1", {}},
                          {2, "100003 - 100004", 9999.5, -12.0, 24, "2", {}}}, 7);
        t.st.chkImpScores = 1;
        t.st.chkVTimps = g.vt;
        tlm::Opnamevlak v;
        TekenVerzamelstaat(v, t.st, o);
        EXPECT_NE(v.zoekTekst(g.titel), nullptr);
        if (!g.kop20.isEmpty()) EXPECT_NE(v.zoekTekst(g.kop20), nullptr);
        // The title contains the word as well, so a count of one shows that whole texts are
        // matched and that only the heading of column 21 is found.
        EXPECT_EQ(v.zoekTeksten("IMPs").size(), 1u);
        EXPECT_EQ(v.zoekTekst("Perc"), nullptr);
        for (const auto& s : g.scores) EXPECT_NE(v.zoekTekst(s), nullptr) << s.toStdString();
        // Rank, label, name, total and boards make five texts; Butler adds the average as a sixth.
        EXPECT_EQ(Rij(v, 1).size(), g.scores.isEmpty() ? 5u : 6u);
        EXPECT_NE(v.zoekTekst("-12,0"), nullptr);
    }
}

TEST_F(VerzamelstaatTest, PerRonde) {
    // The first pair played round 2 for 0, which has to show. The second has 17 values: seven
    // rounds, nine zeros for rounds beyond the session, which stay empty, and -3 as the
    // correction.
    ZetUitslag(t.st, {{1, "100001 - 100002", 60.0, 80, 21, "1", {10, 0, 12.5, 8, 9, 11, 14}},
                      {2, "100003 - 100004", 40.0, 60, 21, "2", {5, 6, 7, 8, 9, 10, 15, 0, 0, 0, 0, 0, 0, 0, 0, 0, -3}}},
               7);
    o.weergave = Weergave::PerRonde;
    tlm::Opnamevlak v;
    TekenVerzamelstaat(v, t.st, o);
    EXPECT_NE(v.zoekTekst("Overzicht MP per ronde voor lijn A"), nullptr);
    const auto kop = v.tekstenInBand(1, kKopRij, kKopRij + kRij);
    QStringList kt;
    for (const auto& k : kop) kt << k.tekst;
    // The line has 7 rounds, so the columns for rounds 8 to 16 have no heading and "C" follows
    // directly on "7".
    EXPECT_EQ(kt, QStringList({"Rang", "Paar", "1", "2", "3", "4", "5", "6", "7", "C", "Perc", "MP", "Spellen"}));
    EXPECT_EQ(kop[2].lettertype.naam, "Arial Narrow");
    EXPECT_EQ(kop[9].lettertype.naam, "Arial Narrow");   // "C"
    EXPECT_EQ(kop[10].lettertype.naam, "Arial");

    QStringList r1;
    for (const auto& o : Rij(v, 1)) r1 << o.tekst;
    // There is no text between the last round and the percentage: a correction of 0 is left empty.
    EXPECT_EQ(r1, QStringList({"1", "A1", "10,0", "0,0", "12,5", "8,0", "9,0", "11,0", "14,0", "60,00%", "80,0", "21"}));
    const auto r2 = Rij(v, 2);
    // Rank and label come first and seven rounds follow at 2 to 8, which puts the correction at 9.
    EXPECT_EQ(r2[9].tekst, "-3,0");                        // the correction column
    // Column 19 starts at 123 and is 6 wide, so a centred text has its middle at 126.
    EXPECT_NEAR(r2[9].links + r2[9].breedte / 2, kLinks + 123 + 3, 1e-6);
    EXPECT_EQ(r2[2].lettertype.naam, "Arial Narrow");
    EXPECT_DOUBLE_EQ(r2[2].lettertype.punten, 8);

    int grijs = 0;
    for (const auto& l : v.vanSoort(tlm::Opdrachtsoort::Lijn))
        if (l.kleur == QColor(200, 200, 200)) ++grijs;
    // Each of the two rows has 15 grey separators, those at the left edges of columns 4 to 18; the
    // other column lines are black.
    EXPECT_EQ(grijs, 2 * 15);
}

// Line A of four pairs over three rounds of two boards, computed from its contracts file: at
// table 2 round 2 (pairs 4 and 2) is not played ("NG"), and round 3 of table 2 (pairs 2 and
// 3) has no records, as a sit-out round. Those rounds stay empty on the sheet per round; the
// rounds played show their sums (a round played for 0 shows its 0: VerzamelstaatTest.PerRonde).
TEST(VerzamelstaatPerRonde, NietGespeeldeRondenBlijvenLeeg) {
    talmoro::TestStaat ts;
    ASSERT_NO_FATAL_FAILURE(resultatentest::OpenTestZitting(ts, "paren"));
    talmoro::Staat& st = ts.st;
    auto regels = *tlm::LeesRegels(st.ContractenBestand);
    // Records 7 and 8 (round 2, table 2) not played; records 11 and 12 (round 3, table 2) gone.
    for (const int i : {6, 7}) {
        tlm::ItemLezer l(regels[i]);
        QStringList v = *l.volgende(13);
        v[8] = "NG";
        v[9] = v[10] = v[11] = "";
        regels[i] = resultatentest::Ctr(v);
    }
    // The higher index goes first; removing 10 first would move record 12 down to 10, and the
    // second removal would hit a later line.
    regels.removeAt(11);
    regels.removeAt(10);
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(st.ContractenBestand, regels));
    // From here the steps build on each other: the contracts are read from the changed file, the
    // top of the line is set, each board is scored, and the session result is computed from those
    // scores. Drawing before the last step would find no result.
    modAlgemeen::LeesContracten(st);
    ASSERT_EQ(st.LeesStatus, 0);
    st.UitvLijn = 1;
    modAlgemeen::BepaalTopLijn(st, 1);
    for (int b = 1; b <= modBerekenCtr::AantalSpellenLijn(st, 1); ++b) mod1BerekenMPs::BerekenSpelLijn(st, 1, b);
    modCompstand::BerekenVerzamelstaat(st);
    Opties o{.decimaalTeken = u','};
    o.weergave = Weergave::PerRonde;
    tlm::Opnamevlak v;
    TekenVerzamelstaat(v, st, o);
    // The round cells of each pair's row, by the pair's label.
    std::map<QString, QStringList> rondes;
    for (int k = 1; k <= 4; ++k) {
        QString label;
        QStringList cellen(3);
        // The order of the rows depends on the computed scores, so each row is recognised by its
        // label and not by its place.
        for (const auto& t : Rij(v, k)) {
            if (t.tekst.startsWith('A') && t.tekst.size() == 2) label = t.tekst;
            // Round figures are centred in their columns, so the middle of a text tells which
            // round it belongs to. A round without a text leaves its cell empty, which is what the
            // checks below look for.
            const double midden = t.links + t.breedte / 2;
            for (int r = 1; r <= 3; ++r)
                if (midden > kLinks + KolomLinks(r + 2) && midden < kLinks + KolomLinks(r + 2) + KolomBreedte(r + 2))
                    cellen[r - 1] = t.tekst;
        }
        rondes[label] = cellen;
    }
    // Pair 1 is not at table 2 in either changed round, so it keeps all three figures. Pair 2 is
    // there in both and is left with round 1 alone.
    EXPECT_FALSE(rondes["A1"][0].isEmpty());
    EXPECT_FALSE(rondes["A1"][1].isEmpty());
    EXPECT_FALSE(rondes["A1"][2].isEmpty());
    EXPECT_FALSE(rondes["A2"][0].isEmpty());
    EXPECT_EQ(rondes["A2"][1], "");  // not played
    EXPECT_EQ(rondes["A2"][2], "");  // no records: sat out
    EXPECT_EQ(rondes["A3"][2], "");
    EXPECT_FALSE(rondes["A3"][1].isEmpty());
    EXPECT_EQ(rondes["A4"][1], "");
    EXPECT_FALSE(rondes["A4"][2].isEmpty());
}

// Every name of the club's register fits its column on the result sheet (and so in its PDF,
// drawn the same way): it ends left of the score, and left of the ranking points when they
// are shown, and of a cut pair name both players show.
TEST_F(VerzamelstaatTest, NaamPastInZijnKolom) {
    for (const auto& paar : tlm::toets::ToetsPaarnamen()) {
        SCOPED_TRACE(paar.naam().toStdString());
        t.st.SpelerNamen.zet(100001, tlm::VolleNaam(paar.eerste));
        t.st.SpelerNamen.zet(100002, tlm::VolleNaam(paar.tweede));
        ZetUitslag(t.st, {{7, "100001 - 100002", 52.94, 66.7, 21, "3", {}}}, 7);
        // These give 0.2 times 52.94 minus 4, about 6.59 points. The result has to be above zero,
        // otherwise nothing is drawn and there are no points to measure the name against.
        t.st.RankParam[1] = 0.2f;
        t.st.RankParam[2] = -4.0f;
        for (const bool rank : {false, true}) {
            o.toonRank = rank;
            tlm::Opnamevlak v;
            TekenVerzamelstaat(v, t.st, o);
            const auto rij = Rij(v, 1);
            const auto score = std::find_if(rij.cbegin(), rij.cend(), [](const tlm::Tekenopdracht& d) { return d.tekst == "52,94%"; });
            ASSERT_NE(score, rij.cend());
            // The name is the text of the row that contains " - "; a name cut to fit has to keep
            // that separator to be found at all.
            const auto naam = std::find_if(rij.cbegin(), rij.cend(), [](const tlm::Tekenopdracht& d) { return d.tekst.contains(" - "); });
            ASSERT_NE(naam, rij.cend());
            // Up to 1.5 mm before the row's score: its column, and what the score leaves.
            EXPECT_LE(naam->rechts(), score->links - 1.5 + 1e-6);
            EXPECT_LE(naam->rechts(), std::max(kLinks + KolomLinks(3) + NaamBreedte(rank), score->links - 1.5) + 1e-6);
            if (rank) {
                // The points are found by elimination: a right-aligned text with a decimal comma
                // that is neither the score nor the total.
                const auto punten = std::find_if(rij.cbegin(), rij.cend(), [](const tlm::Tekenopdracht& d) {
                    return d.tekst.contains(',') && d.uitlijning == tlm::Uitlijning::Rechts && d.tekst != "52,94%" &&
                           d.tekst != "66,7";
                });
                ASSERT_NE(punten, rij.cend());
                EXPECT_LE(naam->rechts(), punten->links - 1.5 + 1e-6);
            }
            // Both players show: text on each side of " - ".
            const QStringList delen = naam->tekst.split(QStringLiteral(" - "));
            ASSERT_EQ(delen.size(), 2);
            EXPECT_FALSE(delen[0].trimmed().isEmpty());
            EXPECT_FALSE(delen[1].trimmed().isEmpty());
        }
    }
}

// A pairs file edited by hand holds names instead of member keys for a pair that played its
// 20 boards: the sheet shows its names (it showed "-- Stilzit --" beside the boards), and
// keys and names mixed as they stand; "0 - 0" stays the sit-out.
TEST_F(VerzamelstaatTest, NamenInPlaatsVanSleutelsZijnGeenStilzit) {
    t.st.SpelerNamen.zet(100001, "Anneke Brouwer");
    ZetUitslag(t.st, {{1, "Jan Smit - Els Bos", 61.25, 122.5, 20, "1", {}},
                      {2, "100001 - Piet de Wit", 55.0, 110.0, 20, "2", {}},
                      {3, "0 - 0", 50.0, 100.0, 20, "3", {}}},
               5);
    tlm::Opnamevlak v;
    TekenVerzamelstaat(v, t.st, o);
    EXPECT_NE(v.zoekTekst("Jan Smit - Els Bos"), nullptr) << tlm::toets::Teksten(v).toStdString();
    EXPECT_NE(v.zoekTekst("Anneke Brouwer - Piet de Wit"), nullptr) << tlm::toets::Teksten(v).toStdString();
    // Exactly one, for "0 - 0": neither of the two pairs with names in their text may be shown as
    // a sit-out.
    EXPECT_EQ(v.zoekTeksten("-- Stilzit --").size(), 1u) << tlm::toets::Teksten(v).toStdString();
    // The players of the prints drawn by name fields the same way.
    EXPECT_EQ(Paarnamen::PaarNaam(t.st, 1, 1), "Jan Smit - Els Bos");
    EXPECT_EQ(Paarnamen::Spelers(t.st, 1, 1).second, (tlm::Naamdelen{"Els", "", "Bos"}));
    EXPECT_EQ(Paarnamen::PaarNaam(t.st, 1, 2), "Anneke Brouwer - Piet de Wit");
    EXPECT_EQ(Paarnamen::PaarNaam(t.st, 1, 3), "-- Stilzit --");
}

TEST_F(VerzamelstaatTest, SekseFilterEnRankpunten) {
    // The gender is field 3, counted from 0, the field that the filter reads. Players 1, 2 and 5
    // are men and 3, 4 and 6 women, which makes pair 1 a men's, pair 2 a women's and pair 3 a
    // mixed pair.
    for (int k : {100001, 100002, 100005}) t.st.SpelerKenmerken.zetRij(k, {"", "", "", "M", "", ""});
    for (int k : {100003, 100004, 100006}) t.st.SpelerKenmerken.zetRij(k, {"", "", "", "V", "", ""});
    ZetUitslag(t.st, {{1, "100001 - 100002", 60, 80, 24, "1", {}},
                      {2, "100003 - 100004", 55, 70, 24, "2", {}},
                      {3, "100005 - 100006", 50, 60, 24, "3", {}},
                      {4, "230 - 100004", 45, 50, 24, "4", {}}},
               7);
    struct Geval { Sekse s; QStringList paren; QString titel; };
    const std::vector<Geval> gevallen = {
        {Sekse::Heren, {"A1", "A4"}, "Zittinguitslag voor lijn A  (beste herenparen)"},
        {Sekse::Dames, {"A2", "A4"}, "Zittinguitslag voor lijn A  (beste damesparen)"},
        {Sekse::Gemengd, {"A3", "A4"}, "Zittinguitslag voor lijn A  (beste gemengde paren)"},
    };
    for (const auto& g : gevallen) {
        o.sekse = g.s;
        tlm::Opnamevlak v;
        // Two rows in every list: the one pair that qualifies and pair 4, whose unnamed player 230
        // lets it through each filter.
        EXPECT_EQ(TekenVerzamelstaat(v, t.st, o), 2);
        EXPECT_NE(v.zoekTekst(g.titel), nullptr);
        EXPECT_EQ(Rij(v, 1)[1].tekst, g.paren[0]);
        EXPECT_EQ(Rij(v, 2)[1].tekst, g.paren[1]);
        EXPECT_EQ(Rij(v, 2)[0].tekst, "2");   // rank text of position 2 of the whole line
    }

    // The loop left the last filter in the options; without this reset the sheet would show the
    // mixed pairs only.
    o.sekse = Sekse::Alle;
    o.toonRank = true;
    // Half the percentage minus 25: the pairs with 60, 55, 50 and 45 get 5, 2.5, 0 and -2.5
    // points, of which the first two are drawn. Line A has no deduction for its place.
    t.st.RankParam[1] = 0.5f;
    t.st.RankParam[2] = -25.0f;
    t.st.RankDecimalen = 2;
    tlm::Opnamevlak v;
    TekenVerzamelstaat(v, t.st, o);
    EXPECT_NE(v.zoekTekst("Rankpu"), nullptr);
    const auto* p = v.zoekTekst("5,00");
    ASSERT_NE(p, nullptr);
    EXPECT_NEAR(p->rechts(), kLinks + 121, 1e-6);
    // The points are in regular type, although the score in the same row is bold.
    EXPECT_FALSE(p->lettertype.vet);
    EXPECT_NE(v.zoekTekst("2,50"), nullptr);
    EXPECT_EQ(v.zoekTekst("0,00"), nullptr);   // 0 points: nothing
    EXPECT_EQ(v.zoekTekst("-2,50"), nullptr);
}

TEST_F(VerzamelstaatTest, NietBerekendEnIndividueel) {
    ZetUitslag(t.st, {{1, "100001", 60, 80, 24, "1", {}}}, 7);
    // Has to follow ZetUitslag, which sets the flag to 1.
    t.st.VerzamelstaatBerekend = 0;
    t.st.IndivSchema = 1;
    tlm::Opnamevlak v;
    // Returns 0 although a pair is present in the tables; the headings, with their wording for
    // single players, are drawn all the same.
    EXPECT_EQ(TekenVerzamelstaat(v, t.st, o), 0);
    EXPECT_NE(v.zoekTekst("Speler"), nullptr);
    EXPECT_NE(v.zoekTekst("Naam"), nullptr);
    const auto* ind = v.zoekTekst("(Individuele drive)");
    ASSERT_NE(ind, nullptr);
    EXPECT_NEAR(ind->rechts(), 210 - kLinks, 1e-6);
    EXPECT_TRUE(Rij(v, 1).empty());
}

// The sheet as a PDF: one A4 page. TLM_UITSLAG_PDF names a copy to look at by hand.
TEST_F(VerzamelstaatTest, AlsPdf) {
    t.st.SpelerNamen.zet(100001, "Jan Jansen");
    t.st.SpelerNamen.zet(100002, "Piet Pietersen");
    ZetUitslag(t.st, {{1, "100001 - 100002", 61.234, 88.5, 24, "1", {12, 9.5, 14, 11, 13, 10, 8, 11}},
                      {2, "100003 - 100004", 52.1, 75.0, 24, "2", {10, 9, 8, 11, 12, 7, 9, 9}},
                      {3, "100005 - 100006", 38.7, 55.0, 24, "3", {6, 7, 5, 8, 9, 4, 8, 8}}},
               8);
    for (Weergave w : {Weergave::Einduitslag, Weergave::PerRonde}) {
        o.weergave = w;
        const auto doc = MaakDocument(t.st, o);
        EXPECT_EQ(doc->aantalPaginas(), 1);
        // Each view writes its own file, so the second does not replace the first.
        const QString pad = t.pad(w == Weergave::PerRonde ? "ronde.pdf" : "eind.pdf");
        QString fout;
        ASSERT_TRUE(tlm::SchrijfPdf(pad, *doc, {}, &fout)) << fout.toStdString();
        const QString kopie = qEnvironmentVariable("TLM_UITSLAG_PDF");
        // QFile::copy does not overwrite, so a copy from an earlier run stays as it was until it
        // is removed.
        if (!kopie.isEmpty()) QFile::copy(pad, kopie + (w == Weergave::PerRonde ? "-ronde.pdf" : "-eind.pdf"));
    }
}

// Everything on the sheet keeps to the page's margins, equal left and right, in both views:
// the table ends where the heading rule ends.
TEST_F(VerzamelstaatTest, BinnenDeMarges) {
    ZetUitslag(t.st, {{1, "100001 - 100002", 60.0, 80, 21, "1", {10, 0, 12.5, 8, 9, 11, 14}},
                      {2, "100003 - 100004", 40.0, 60, 21, "2", {5, 6, 7, 8, 9, 10, 15}}},
               7);
    t.st.ClubNaam = "BC De Troef";
    for (Weergave w : {Weergave::Einduitslag, Weergave::PerRonde}) {
        o.weergave = w;
        tlm::Opnamevlak v;
        TekenVerzamelstaat(v, t.st, o);
        // Both start at the opposite side of the page, so the first drawing replaces them.
        double links = 210, rechts = 0;
        for (const auto& d : v.opdrachten()) {
            // Three kinds of drawing are measured: a text by its own edges, a line by its two
            // ends, an area by its left side and width. An x2 of 0 is taken as not set, which
            // keeps an area from counting as starting at the paper's edge.
            const double l = d.soort == tlm::Opdrachtsoort::Tekst ? d.links : std::min(d.x, d.x2 == 0 ? d.x : d.x2);
            const double r = d.soort == tlm::Opdrachtsoort::Tekst ? d.rechts()
                             : d.soort == tlm::Opdrachtsoort::Lijn ? std::max(d.x, d.x2)
                                                                   : d.x + d.breedte;
            links = std::min(links, l);
            rechts = std::max(rechts, r);
        }
        EXPECT_GE(links, kLinks - 1e-6);
        EXPECT_LE(rechts, 210 - kLinks + 1e-6);
        const auto vlakken = v.vanSoort(tlm::Opdrachtsoort::Vlak);
        // They come in drawing order: the rule belongs to the title block, which is drawn before
        // the grey band.
        ASSERT_EQ(vlakken.size(), 2u);   // the heading rule and the header band
        EXPECT_NEAR(vlakken[0].x + vlakken[0].breedte, vlakken[1].x + vlakken[1].breedte, 1e-9);
        // The left margin equals the right one: 17 mm against 210 - 193.
        EXPECT_NEAR(vlakken[1].x, 210 - (vlakken[1].x + vlakken[1].breedte), 1e-9);
    }
}

// A line longer than a page goes on over further pages, each with the title block and the
// header row; every pair appears once, in rank order.
TEST_F(VerzamelstaatTest, LangeLijnOpMeerPaginas) {
    std::vector<Paar> paren;
    // Pair p gets the keys 100000 + 2p - 1 and 100000 + 2p and scores half a point less than the
    // pair before it, so rank, pair number and position are all equal to p.
    for (int p = 1; p <= 60; ++p)
        paren.push_back({p, QString("%1 - %2").arg(100000 + 2 * p - 1).arg(100000 + 2 * p), 80.0 - p * 0.5, 100.0 - p,
                         24, QString::number(p), {}});
    ZetUitslag(t.st, paren, 7);
    const auto doc = MaakDocument(t.st, o);
    tlm::Opnamevlak v;
    tlm::TekenDocument(*doc, v);
    // 42 rows fit on the first page, and the remaining 18 go on the second.
    ASSERT_EQ(v.aantalPaginas(), 2);
    QStringList gezien;
    for (int pagina = 1; pagina <= 2; ++pagina) {
        EXPECT_NE(v.zoekTekst("Zittinguitslag voor lijn A", pagina), nullptr);
        EXPECT_NE(v.zoekTekst("Paarnaam", pagina), nullptr);
        double onder = 0;
        for (const auto& d : v.tekstenOpPagina(pagina)) {
            // Picks out the pair labels: an A followed by nothing but a number above zero. Names
            // and headings fail the conversion and are passed over.
            if (d.tekst.size() >= 2 && d.tekst.front() == u'A' && d.tekst.mid(1).toInt() > 0) gezien << d.tekst;
            onder = std::max(onder, d.y + d.hoogte);
        }
        EXPECT_LE(onder, 297 - kBoven);   // nothing in the bottom margin
    }
    QStringList verwacht;
    for (int p = 1; p <= 60; ++p) verwacht << QString("A%1").arg(p);
    // Compared as one list, so a pair that is lost at the page break, drawn twice or out of order
    // shows up here.
    EXPECT_EQ(gezien, verwacht);
    // The first text of the first row on page 2 is the rank, which continues at 43 instead of
    // starting again at 1.
    EXPECT_EQ(v.tekstenInBand(2, kKopRij + kRij, kKopRij + 2 * kRij)[0].tekst,
              QString::number(kRijenPerPagina + 1));   // rank texts go on
    const QString kopie = qEnvironmentVariable("TLM_LANG_PDF");   // to look at by hand
    if (!kopie.isEmpty()) EXPECT_TRUE(tlm::SchrijfPdf(kopie, *doc));
}

// The gender filter takes the players' keys from the pair text split at " - ", whatever
// their length.
TEST_F(VerzamelstaatTest, SekseFilterSleutelsVanElkeLengte) {
    struct Geval { QString m1, m2, v1, v2; };
    // Three, four and six digits, and a last case that mixes lengths within one pair. A filter
    // that cut the keys at fixed positions would pass one length and fail on the others.
    for (const Geval& g : std::vector<Geval>{{"101", "102", "103", "104"},
                                             {"1001", "1002", "1003", "1004"},
                                             {"100001", "100002", "100003", "100004"},
                                             {"101", "100002", "1003", "104"}}) {
        for (const QString& k : {g.m1, g.m2}) t.st.SpelerKenmerken.zetRij(k.toInt(), {"", "", "", "M", "", ""});
        for (const QString& k : {g.v1, g.v2}) t.st.SpelerKenmerken.zetRij(k.toInt(), {"", "", "", "V", "", ""});
        // Pair 1 is two men, pair 2 two women, and pair 3 takes the first man with the second
        // woman, so each list holds exactly one pair.
        ZetUitslag(t.st, {{1, g.m1 + " - " + g.m2, 60, 80, 24, "1", {}},
                          {2, g.v1 + " - " + g.v2, 55, 70, 24, "2", {}},
                          {3, g.m1 + " - " + g.v2, 50, 60, 24, "3", {}}},
                   7);
        for (auto [sekse, paar] : std::vector<std::pair<Sekse, QString>>{
                 {Sekse::Heren, "A1"}, {Sekse::Dames, "A2"}, {Sekse::Gemengd, "A3"}}) {
            o.sekse = sekse;
            tlm::Opnamevlak v;
            EXPECT_EQ(TekenVerzamelstaat(v, t.st, o), 1) << g.m1.toStdString();
            // Stops the test on an empty row, since the next line takes the second text of the row
            // without looking.
            ASSERT_FALSE(Rij(v, 1).empty()) << g.m1.toStdString();
            EXPECT_EQ(Rij(v, 1)[1].tekst, paar);
        }
        o.sekse = Sekse::Alle;
    }
}

// The session title loses its "BWS-" as the club asked (MinBWS).
TEST_F(VerzamelstaatTest, TitelZonderBwsVoorvoegsel) {
    ZetUitslag(t.st, {{1, "100001 - 100002", 60, 80, 24, "1", {}}}, 7);
    t.st.ZittingTitel = "BWS-Dinsdagavond";
    t.st.MinBWS = 1;
    tlm::Opnamevlak v;
    TekenVerzamelstaat(v, t.st, o);
    // Together with the next check this shows that whole texts are compared: the shortened title
    // is there and the full one is gone.
    EXPECT_NE(v.zoekTekst("Dinsdagavond"), nullptr);
    EXPECT_EQ(v.zoekTekst("BWS-Dinsdagavond"), nullptr);
    t.st.MinBWS = 0;
    tlm::Opnamevlak w;
    TekenVerzamelstaat(w, t.st, o);
    EXPECT_NE(w.zoekTekst("BWS-Dinsdagavond"), nullptr);
}

// The sheet in each view and score kind with the club's longest names (the players, the
// club and the session): nothing over another text, over a rule or past the paper; the
// special lists' title keeps clear of the club name.
TEST_F(VerzamelstaatTest, LangeNamenOpmaak) {
    struct Geval {
        const char* wat;
        Weergave weergave;
        Sekse sekse;
        int imps;     // 0 percentages, 1 Butler, 2 teams
        bool indiv;
        bool rank;
    };
    const std::vector<Geval> gevallen = {
        {"einduitslag", Weergave::Einduitslag, Sekse::Alle, 0, false, false},
        {"met rankpunten", Weergave::Einduitslag, Sekse::Alle, 0, false, true},
        {"herenparen", Weergave::Einduitslag, Sekse::Heren, 0, false, false},
        {"damesparen", Weergave::Einduitslag, Sekse::Dames, 0, false, false},
        {"gemengde paren", Weergave::Einduitslag, Sekse::Gemengd, 0, false, false},
        {"per ronde", Weergave::PerRonde, Sekse::Alle, 0, false, false},
        {"butler", Weergave::Einduitslag, Sekse::Alle, 1, false, false},
        {"viertallen per ronde", Weergave::PerRonde, Sekse::Alle, 2, false, false},
        {"individueel", Weergave::Einduitslag, Sekse::Alle, 0, true, false},
    };
    const auto& lang = tlm::toets::LangeSpelers();
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        // A new state for every case, so the switches and names of one case do not carry over to
        // the next.
        talmoro::TestStaat s;
        std::vector<Paar> paren;
        for (int p = 1; p <= 4; ++p) {
            const int k = 100000 + 2 * p - 1;
            s.st.SpelerNamen.zet(k, tlm::VolleNaam(lang[static_cast<size_t>(p - 1) % lang.size()]));
            s.st.SpelerNamen.zet(k + 1, tlm::VolleNaam(lang[static_cast<size_t>(p) % lang.size()]));
            // Pair 1 is two men, pairs 2 and 3 are mixed and pair 4 is two women. Each special
            // list therefore has at least one row to draw next to its longer title.
            s.st.SpelerKenmerken.zetRij(k, {"", "", "", p % 2 ? "M" : "V", "", ""});
            s.st.SpelerKenmerken.zetRij(k + 1, {"", "", "", p <= 2 ? "M" : "V", "", ""});
            paren.push_back({p, g.indiv ? QString::number(k) : QString("%1 - %2").arg(k).arg(k + 1), 62.5 - 5 * p,
                             80.5 - p, 24, QString::number(p), {10, 9.5, 12, 8, 11, 13, 7}});
        }
        ZetUitslag(s.st, paren, 7);
        s.st.ClubNaam = tlm::toets::LangeClubnaam();
        s.st.ZittingTitel = tlm::toets::LangeZittingnaam();
        s.st.IndivSchema = g.indiv ? 1 : 0;
        s.st.chkImpScores = g.imps > 0 ? 1 : 0;
        s.st.chkVTimps = g.imps == 2 ? 1 : 0;
        // With scores of 57.5 down to 42.5 this gives 8.75 down to 1.25 points, above zero in
        // every row, so the case with ranking points has a figure beside each name.
        s.st.RankParam[1] = 0.5f;
        s.st.RankParam[2] = -20.0f;
        o.weergave = g.weergave;
        o.sekse = g.sekse;
        o.toonRank = g.rank;
        const auto doc = MaakDocument(s.st, o);
        tlm::Opnamevlak v;
        tlm::TekenDocument(*doc, v);
        // The faults are joined into one text and compared with an empty one, so a failure prints
        // which they are, followed by the texts of the sheet.
        EXPECT_EQ(tlm::toets::Opmaakfouten(v).join(u'\n').toStdString(), "") << tlm::toets::Teksten(v).toStdString();
    }
}

// A special list without a pair that qualifies says so under its header row.
TEST_F(VerzamelstaatTest, LegeLijstZegtHet) {
    // Both players are men, so the women's and the mixed list stay empty and the men's list has
    // its one row.
    for (int k : {100001, 100002}) t.st.SpelerKenmerken.zetRij(k, {"", "", "", "M", "", ""});
    ZetUitslag(t.st, {{1, "100001 - 100002", 60, 80, 24, "1", {}}}, 7);
    for (const auto& [sekse, regel] : std::vector<std::pair<Sekse, QString>>{
             {Sekse::Dames, "Geen damesparen in deze uitslag."},
             {Sekse::Gemengd, "Geen gemengde paren in deze uitslag."}}) {
        o.sekse = sekse;
        tlm::Opnamevlak v;
        // The notice is not a row: the count stays 0 while the text is on the page.
        EXPECT_EQ(TekenVerzamelstaat(v, t.st, o), 0);
        const auto* t1 = v.zoekTekst(regel);
        ASSERT_NE(t1, nullptr) << tlm::toets::Teksten(v).toStdString();
        EXPECT_GE(t1->y, kKopRij + kRij - 1e-9);
    }
    o.sekse = Sekse::Heren;
    tlm::Opnamevlak v;
    EXPECT_EQ(TekenVerzamelstaat(v, t.st, o), 1);
    // With a pair in the list the notice has to stay away; this searches for a part of a text, so
    // it covers every wording that starts that way.
    EXPECT_EQ(v.zoekTekstMet("Geen "), nullptr);
}

}  // namespace
}  // namespace verzamelstaattekening_test
