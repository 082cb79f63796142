/*
 * Fills a state by hand, builds the table and compares its texts, red marks and title; the first
 * test also draws it on a recording surface and looks up the colours. The lines are chosen to take
 * different branches: ordinary, unused, individual schema and combination table.
 */
#include "modZitSpecs.h"

#include "Opnamevlak.h"
#include "Staat.h"
#include "TestOmgeving.h"

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modzitspecs_test {

namespace {

// Line i: pairs, sit-out, boards/round, boards, groups, scoring, schema, tables, rounds.
void Lijn(talmoro::Staat& st, int i, const QStringList& w) {
    // `kol` gives the table column for each entry of `w`: the fourth entry, the boards, goes to
    // column 4, while the last two put tables in 13 and rounds in 14.
    const int kol[] = {3, 15, 6, 4, 5, 11, 12, 13, 14};
    st.LijnTabel(i, 2) = QString(QChar(static_cast<char16_t>(64 + i)));
    for (int k = 0; k < 9; ++k) st.LijnTabel(i, kol[k]) = w[k];
}

TEST(ZitSpecs, RijenPerLijn) {
    talmoro::TestStaat ts;
    auto& st = ts.st;
    st.ActieveZitting = "Dinsdag";
    st.LijnTabel.maak(5, 15);
    st.SchemaIndex = QStringList(10);
    st.SchemaIndex[8] = "00000008P08R07T04G07##Howell_8_paren_extra_lang";
    // Lower case on purpose: the prefix is matched without regard to case and shortened to
    // "Indiv".
    st.SchemaIndex[9] = "00000009P08R07T04G07##individueel_12";
    Lijn(st, 1, {"8", "0", "3", "21", "7", "0", "8", "4", "7"});
    Lijn(st, 2, {"0", "", "", "", "", "", "", "", ""});
    Lijn(st, 3, {"8", "8", "3", "27", "9", "1", "9", "4", "10"});
    Lijn(st, 4, {"8", "", "3", "27", "10", "", "8", "4", "9"});
    Lijn(st, 5, {"6", "", "3", "", "3", "", "", "3", "3"});
    st.LijnTabel(5, 7) = "1";
    st.CTspecsTabel.assign(27, talmoro::TekstTabel(20, 15));
    st.CTspecsTabel[5](1, 3) = "A";
    st.CTspecsTabel[5](1, 4) = "B";
    st.CTspecsTabel[5](1, 9) = "25";
    st.CTspecsTabel[5](1, 10) = "27";
    // 27 entries is the least for which the last column shows letters; with fewer, line A would
    // show a dash instead of E.
    st.CombiTafelLijnen = QStringList(27);
    st.CTLijnVerwijzing[1] = 5;
    st.SpelverdLijnen = "A-C";
    const auto z = modZitSpecs::MaakZitSpecs(st);
    ASSERT_EQ(z.rijen.size(), 6u);
    EXPECT_EQ(z.titel, "Zittingspecificatie van zitting:    Dinsdag");
    EXPECT_EQ(z.rijen[0][1], "Paren");
    // The schema name is cut at 15 characters, which drops "extra_lang".
    EXPECT_EQ(z.rijen[1], QStringList({"A", "8", "-", "3", "21", "7", "ja", "%", "8", "Howell_8_paren_", "7", "4", "E"}));
    EXPECT_EQ(z.rijen[2], QStringList({"B", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-"}));
    EXPECT_EQ(z.rijen[3], QStringList({"C", "8", "8", "3", "27", "9", "ja", "Butler", "9", "Indiv_12", "10", "4", "-"}));
    EXPECT_EQ(z.rijen[5][4], "25-27");
    EXPECT_EQ(z.rijen[5][8], "-");
    EXPECT_EQ(z.rijen[5][9], "CombiT A-B");
    EXPECT_EQ(z.rijen[5][6], "ja");   // the deal text is shorter than the line number
    // Rounds 10 over groups 9: red; rounds 9 over groups 10: not.
    EXPECT_EQ(z.rood, std::vector<bool>({false, false, false, true, false, false}));
    EXPECT_TRUE(z.ietsRood());
    tlm::Opnamevlak vlak;
    modZitSpecs::TekenZitSpecs(z, vlak);
    // "9" also stands in the table as a schema number and as a number of rounds, both in black, so
    // one red hit among them is enough.
    const auto negen = vlak.zoekTeksten("9");
    bool roodGezien = false;
    for (const auto& t : negen) roodGezien = roodGezien || t.kleur == Qt::red;
    EXPECT_TRUE(roodGezien);
    EXPECT_EQ(vlak.zoekTekst("Lijn")->kleur, Qt::white);
}

TEST(ZitSpecs, IndividueelEnCompetitie) {
    talmoro::TestStaat ts;
    auto& st = ts.st;
    st.IndivSchema = 1;
    st.CompetitieModus = 1;
    st.ActieveCompetitie = "Voorjaar";
    st.ActCompRonde = 2;
    st.ActCompZitting = 3;
    st.Competitiedata.maak(0, 11);
    // The line's own scoring is 0, which would give "%"; "Butler" can only come from this
    // competition setting.
    st.Competitiedata(0, 11) = "1";
    st.LijnTabel.maak(1, 15);
    Lijn(st, 1, {"12", "0", "3", "21", "7", "0", "8", "3", "7"});
    const auto z = modZitSpecs::MaakZitSpecs(st);
    EXPECT_EQ(z.rijen[0][1], "Spelers");
    EXPECT_EQ(z.rijen[1][7], "Butler");
    EXPECT_EQ(z.titel, "Zittingspecificatie van zitting:    Competitie Voorjaar   Ronde-2 Zitting-3");
    // Rounds and groups are both 7: equal is not red.
    EXPECT_FALSE(z.ietsRood());
}

}  // namespace

}  // namespace modzitspecs_test
