/*
 * Runs the board routines on small boards held in memory and compares the cells, labels, marks and
 * messages they leave. Rows written as text are filled into the table and then laid out, so that
 * labels stand on their slots before a routine reads them. Board rows and columns count from 1
 * while the string lists count from 0, so rijen[4] is board row 5. Row commands take their row
 * from GekozenRegel, which is therefore set just before such a call. State carries over between
 * calls within a test, and several tests depend on that.
 */
#include "modBord.h"

#include "TestStaat.h"
#include "modAlgemeen.h"

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modbord_test {

using namespace seatora;

namespace {

// Hides the program's own BordStaat inside this namespace: here the name means the fixture, and
// the state handed to the routines is its member st.
struct BordStaat : TestStaat {
    explicit BordStaat(int labels = 12) {
        modAlgemeen::StartInstellingen(st);
        st.WijzigenToegestaan = 1;
        // Entry 0 is a filler, so that label n sits at lblN[n] and matches the cell text "lbl"
        // plus n.
        st.lblN.assign(1, Naamlabel{});
        for (int i = 1; i <= labels; ++i)
            st.lblN.push_back(Naamlabel{"Speler" + QString::number(i) + " #1#Gr01- #2#" + QString::number(100000 + i) +
                                        " #3#" + QString::number(i)});
        modBord::LabelsTerugNaarP2(st);
    }
    // Rows as "col1|col2|col3|col5|col6".
    void bord(const QStringList& rijen) {
        // The cells must be filled first, because ToonDim places the labels from what the cells
        // say. Columns 4 and 7 have no field in the row text; the tests read "+" from the one and
        // the row number from the other.
        VulBord(st, rijen);
        modBord::ToonDim(st);
    }
    QStringList kolom(int k) const {
        QStringList r;
        for (int i = 1; i <= st.BordTabel.N(); ++i) r << st.BordTabel(i, k);
        return r;
    }
    QStringList teksten() const { return meldingen.teksten(); }
};

// A line of n full pairs, labels 2i-1 and 2i.
QStringList Lijn(QChar letter, int n, int eersteLabel = 1) {
    // The closing empty string is the blank row that ends a line, so n pairs give n + 1 rows.
    // Lijn('B', 1, 3) gives "B1||lbl3|lbl4|" and "".
    QStringList r;
    for (int i = 1; i <= n; ++i)
        r << QString(letter) + QString::number(i) + "||lbl" + QString::number(eersteLabel + 2 * i - 2) + "|lbl" +
                 QString::number(eersteLabel + 2 * i - 1) + "|";
    r << "";
    return r;
}

// The cells follow the label positions, not the other way round: a label counts for a slot only
// when it lies on it.
TEST(Bijwerken, LabelPositiesNaarCellen) {
    BordStaat t;
    t.bord({"A1||||", "A2||0|0|", ""});
    // Label 1 on A1 player 1, label 2 0.5 mm off A1 player 2, label 3 on the sit-out row.
    modBord::PlaatsLabel(t.st, 1, 1, 3);
    modBord::PlaatsLabel(t.st, 2, 1, 5);
    // Half a millimetre is already too far, so cell (1, 5) has to stay empty.
    t.st.lblN[2].links += 0.5;
    modBord::PlaatsLabel(t.st, 3, 2, 5);
    modBord::PlaatsLabel(t.st, 4, 2, 5);  // two labels on one slot: the lower number counts
    modBord::Bijwerken_RE(t.st);
    EXPECT_EQ(t.st.BordTabel(1, 3), "lbl1");
    EXPECT_EQ(t.st.BordTabel(1, 5), "");
    EXPECT_EQ(t.st.BordTabel(2, 5), "lbl3");
    EXPECT_EQ(t.st.BordTabel(2, 3), "");  // the sit-out became a pair row with one open place
    EXPECT_EQ(t.st.FoutGezien, 1);
}

// Sending label 1 home empties its cell on the next rebuild, but typed text has no label behind it
// and must survive that rebuild.
TEST(Bijwerken, GetypteTekstBlijft) {
    BordStaat t;
    t.bord({"A1|:Remark|lbl1|lbl2|", ""});
    modBord::ZetLabelTerug(t.st, 1);
    modBord::Bijwerken_RE(t.st);
    EXPECT_EQ(t.st.BordTabel(1, 2), ":Remark");
    EXPECT_EQ(t.st.BordTabel(1, 3), "");
}

// A blank row does not by itself start a new line: B5 after the gap continues from B4 instead of
// becoming C1. Rows marked "ti" keep that text and get no pair number.
TEST(Nummering, LegeRegelInLijnTeltDoor) {
    BordStaat t;
    t.bord({"A1||0|0|", "", "B1||0|0|", "B2||0|0|", "B3||0|0|", "B4||0|0|", "", "B5||0|0|", "B6||0|0|", ""});
    modBord::PaarNrsREupdaten(t.st);
    EXPECT_EQ(t.kolom(1), (QStringList{"A1", "", "B1", "B2", "B3", "B4", "", "B5", "B6", ""}));
    t.bord({"ti||0|0|", "ti||0|0|", ""});
    modBord::PaarNrsREupdaten(t.st);
    EXPECT_EQ(t.kolom(1), (QStringList{"ti", "ti", ""}));
}

TEST(OnEven, Waarden) {
    EXPECT_FALSE(modBord::OnEven(0));
    EXPECT_TRUE(modBord::OnEven(7));
    EXPECT_FALSE(modBord::OnEven(28));
}

// The marks are compared as (kind, row, column) in the order they were added, so a change in the
// order of checking fails here too. Rows 2 and 3 show that a sit-out and a "(naam ontbreekt)" pair
// are complete and get no mark.
TEST(Controle, Markeringen) {
    BordStaat t;
    t.st.lblN[3].tekst = "Partner1 #1#Gr01- #2#100003 #3#3";
    t.bord({"A1||lbl1||", "A2||0|0|", "A3||(naam ontbreekt)|(naam ontbreekt)|", "A4||100099|lbl3|",
            "A5|lbl4|lbl5|lbl6|", "|lbl7|||", "A6||lbl103|Jansen|", "A7||:Opmerking|lbl1|", ""});
    modBord::FoutControle(t.st);
    std::vector<std::tuple<int, int, int>> m;
    for (const auto& k : t.st.Markeringen) m.emplace_back(static_cast<int>(k.soort), k.regel, k.kolom);
    const std::vector<std::tuple<int, int, int>> verwacht = {
        {0, 1, 5},  // empty place: red
        {0, 4, 3},  // member id without label: red
        {1, 4, 6},  // a "Partner" label: question mark beside it
        {2, 5, 2},  // a label parked in an auxiliary place: yellow
        {2, 6, 2},  // also on an empty row
        // A6's "Jansen" is a guest by his name: a player, no mark.
        {0, 8, 3},  // a marked side text in a player's place: red
    };
    EXPECT_EQ(m, verwacht);
    EXPECT_EQ(t.st.FoutGezien, 1);
    // The full pair must bring FoutGezien back to 0 after the faulty board set it to 1.
    t.bord({"A1||lbl1|lbl2|", ""});
    modBord::FoutControle(t.st);
    EXPECT_EQ(t.st.FoutGezien, 0);
    EXPECT_TRUE(t.st.Markeringen.empty());
}

// With IsIndividueel set, an empty column 5 and a label in column 2 of a numbered row are both
// accepted.
TEST(Controle, Individueel) {
    BordStaat t;
    t.st.IsIndividueel = 1;
    t.bord({"A1|lbl2|lbl1||", "|lbl3|||", ""});
    modBord::FoutControle(t.st);
    ASSERT_EQ(t.st.Markeringen.size(), 1u);  // only the empty row's auxiliary place
    EXPECT_EQ(t.st.Markeringen[0].regel, 2);
}

// The sit-out must carry the highest number of its line. With A1 to A8 and the sit-out on A5, the
// message has to name both A5 and A8.
TEST(Stilzit, HoogsteNummer) {
    BordStaat t(16);
    QStringList rijen = Lijn('A', 8);
    rijen[4] = "A5||0|0|";
    t.bord(rijen);
    modBord::ContrStilzitHoogstenr(t.st);
    EXPECT_EQ(t.st.FoutVlag, 1);
    EXPECT_EQ(t.teksten().value(0),
              "Om te HUSSELEN moet een stilzit altijd het hoogste paarnummer in de lijn zijn.\r\n\r\nIn lijn A is de "
              "STILZIT A5.\r\nMaak paar A8 de STILZIT, de stilzit kan na het husselen nog gewijzigd worden.");
    rijen = Lijn('A', 8);
    // Index 7 is A8, the highest pair, so the flag left at 1 by the first call must end at 0.
    rijen[7] = "A8||0|0|";
    t.bord(rijen);
    modBord::ContrStilzitHoogstenr(t.st);
    EXPECT_EQ(t.st.FoutVlag, 0);
}

// The new row takes the chosen position and pushes the old one down: lbl5 moves from row 3 to row
// 4, and columns 1 and 7 are renumbered. Deleting is refused while players sit on the row;
// removing the empty row closes the numbering again.
TEST(Regels, InvoegenEnVerwijderen) {
    BordStaat t;
    t.bord(Lijn('A', 6));
    t.st.GekozenRegel = 3;
    modBord::RegelInvoegen(t.st);
    EXPECT_EQ(t.kolom(1), (QStringList{"A1", "A2", "A3", "A4", "A5", "A6", "A7", ""}));
    EXPECT_EQ(t.st.BordTabel(3, 3), "");
    EXPECT_EQ(t.st.BordTabel(4, 3), "lbl5");
    EXPECT_EQ(t.kolom(7), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
    t.st.GekozenRegel = 4;
    modBord::RegelVerwijderen(t.st);
    EXPECT_EQ(t.teksten().value(0), "Deze regel 4 mag niet worden verwijderd, eerst de spelers verwijderen!");
    t.st.GekozenRegel = 3;
    modBord::RegelVerwijderen(t.st);
    EXPECT_EQ(t.kolom(1), (QStringList{"A1", "A2", "A3", "A4", "A5", "A6", ""}));
}

TEST(Regels, PaarnummerToevoegen) {
    BordStaat t(18);
    QStringList rijen = Lijn('A', 1);
    for (int i = 1; i <= 9; ++i) rijen << "B" + QString::number(i) + "||0|0|";
    rijen << "";
    t.bord(rijen);
    // Row 12 is the blank row behind B9 (A1, a blank, then B1 to B9 in rows 3 to 11). It becomes
    // B10 itself, and a fresh blank row 13 ends the line.
    t.st.GekozenRegel = 12;
    modBord::LijnregelToevoegen(t.st);
    EXPECT_EQ(t.st.BordTabel(12, 1), "B10");
    EXPECT_EQ(t.st.BordTabel(12, 4), "+");
    EXPECT_EQ(t.st.BordTabel(13, 1), "");
    EXPECT_EQ(t.st.FoutGezien, 1);
}

TEST(Regels, NieuweLijnEnLaatsteLijn) {
    BordStaat t;
    t.st.LijnTabel.maak(3, 15);
    t.bord(Lijn('A', 1) + Lijn('B', 1, 3) + Lijn('C', 1, 5));
    // Ten pairs plus the closing blank row add 11 rows to the 6. The new places hold "(naam
    // ontbreekt)" instead of nothing, which is why FoutGezien stays 0.
    modBord::Uitbreiden(t.st, 10);
    EXPECT_EQ(t.st.BordTabel.N(), 6 + 11);
    EXPECT_EQ(t.st.BordTabel(7, 1), "D1");
    EXPECT_EQ(t.st.BordTabel(16, 1), "D10");
    EXPECT_EQ(t.st.BordTabel(16, 3), "(naam ontbreekt)");
    EXPECT_EQ(t.st.BordTabel(17, 1), "");
    EXPECT_EQ(t.st.LijnTabel.rijen(), 4);
    EXPECT_EQ(t.st.FoutGezien, 0);

    // Removing line C with players: Cancel keeps everything, OK puts the players back.
    t.bord(Lijn('A', 1) + Lijn('B', 1, 3) + Lijn('C', 1, 5));
    t.meldingen.antwoorden = {tlm::Antwoord::Annuleren};
    modBord::LijnVerwijderen(t.st, "C");
    EXPECT_EQ(t.st.BordTabel.N(), 6);
    // No answer is queued for this second call, and the removal goes through.
    modBord::LijnVerwijderen(t.st, "C");
    EXPECT_EQ(t.kolom(1), (QStringList{"A1", "", "B1", ""}));
    EXPECT_FALSE(t.st.lblN[5].opBord);
    EXPECT_EQ(t.st.LijnTabel.rijen(), 3);
}

// Only A, with 13 pairs, gains a row. B is even already, and C keeps its single sit-out row
// although 1 is odd, so the table grows by exactly one.
TEST(Regels, EvenParen) {
    BordStaat t(60);
    QStringList rijen;
    for (int i = 1; i <= 13; ++i) rijen << "A" + QString::number(i) + "||0|0|";
    rijen << "";
    for (int i = 1; i <= 12; ++i) rijen << "B" + QString::number(i) + "||0|0|";
    rijen << "" << "C1||0|0|" << "";
    for (QString& r : rijen)
        if (r.startsWith('A') || r.startsWith('B')) r = r.section('|', 0, 0) + "||(naam ontbreekt)|(naam ontbreekt)|";
    t.bord(rijen);
    modBord::cmdEvenParenMaken_Click(t.st);
    EXPECT_EQ(t.st.BordTabel(14, 1), "A14");
    // Unlike a row added by LijnregelToevoegen, this one carries no "+" in column 4.
    EXPECT_EQ(t.st.BordTabel(14, 4), "");
    EXPECT_EQ(t.st.BordTabel(15, 1), "");
    EXPECT_EQ(t.st.BordTabel.N(), static_cast<int>(rijen.size()) + 1);
    // From a competition round the new row becomes the sit-out.
    t.bord(rijen);
    t.st.OphaalOptie = 2;
    modBord::EvenParenMaken(t.st);
    EXPECT_EQ(t.st.BordTabel(14, 3), "0");
    EXPECT_EQ(t.st.BordTabel(14, 5), "0");
}

// Old rows A2, A3 and A4 go: a side text alone, or a member id without a label, does not keep a
// row. A5 stays because of lbl3 in its auxiliary place and becomes A2; A6 becomes A3.
TEST(Regels, LegeRegelsVerwijderen) {
    BordStaat t;
    t.bord({"A1||lbl1|lbl2|", "A2||||", "A3|:tekst|||", "A4||100099||", "A5|lbl3|0|0|", "A6||lbl4|lbl5|", ""});
    modBord::cmdVerwijderLegeRegels_Click(t.st);
    EXPECT_EQ(t.kolom(1), (QStringList{"A1", "A2", "A3", ""}));
    EXPECT_EQ(t.st.BordTabel(2, 2), "lbl3");
    // In individual mode the row with "0" in column 3 is kept, so all 3 rows remain.
    t.st.IsIndividueel = 1;
    t.bord({"A1||lbl1||", "A2||0||", ""});
    modBord::cmdVerwijderLegeRegels_Click(t.st);
    EXPECT_EQ(t.st.BordTabel.N(), 3);
}

// The order of the calls matters: row 2 becomes the sit-out without a message, and only then is
// row 3 refused because line A already has one. The refused rows must stay unchanged.
TEST(Regels, StilzitMaken) {
    BordStaat t;
    t.bord({"A1||lbl1|lbl2|", "A2||||", "A3||||", "", "|||", ""});
    t.st.GekozenRegel = 1;
    modBord::MaakStilzitPaar(t.st);
    t.st.GekozenRegel = 4;
    modBord::MaakStilzitPaar(t.st);
    t.st.GekozenRegel = 2;
    modBord::MaakStilzitPaar(t.st);
    t.st.GekozenRegel = 3;
    modBord::MaakStilzitPaar(t.st);
    EXPECT_EQ(t.teksten(), (QStringList{"Eerst de spelers naar een andere regel verplaatsen!",
                                        "Niet op een loze regel, maar op een regel met een paarnummer. (bijv A3)",
                                        "In deze A-lijn komt al een AFWEZIG PAAR (=stilzit) voor."}));
    EXPECT_EQ(t.st.BordTabel(2, 3), "0");
    EXPECT_EQ(t.st.BordTabel(3, 3), "");
}

// Column 3 holds each row's old number, so the new order can be read from it: row 2 lands on 5 and
// the rows 3 to 5 move up one. Column 7 must still end at 11, the last row.
TEST(VerplaatsDeRegel, NaarBeneden) {
    BordStaat t;
    QStringList rijen;
    for (int i = 1; i <= 10; ++i) rijen << "ti||" + QString::number(i) + "|x|";
    rijen << "";
    t.bord(rijen);
    modBord::VerplaatsDeRegel(t.st, 1, 2);  // one line of 10: target row 5
    EXPECT_EQ(t.kolom(3), (QStringList{"1", "3", "4", "5", "2", "6", "7", "8", "9", "10", ""}));
    EXPECT_EQ(t.kolom(7).last(), "11");
}

}  // namespace

}  // namespace modbord_test
