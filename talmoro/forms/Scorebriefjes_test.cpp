/*
 * Checks the score slips in three stages: the millimetre layout, the lookup of session results in
 * PercZit.txt, and the text that ends up on the page. The layout and lookup tests call their
 * functions directly on small inputs or on files written by the test itself. The drawing tests
 * skip BereidVoor and fill the score table, the movement list and the line top by hand, then draw
 * on an Opnamevlak that records each text with its position and font. The expected strings
 * therefore depend on exact padding, rounding and decimal signs, and a change in any of these
 * shows up here.
 */
#include "Scorebriefjes.h"

#include "Contractnotatie.h"
#include "Opnamevlak.h"
#include "Staat.h"
#include "TestOmgeving.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace scorebriefjes_test {

using namespace Scorebriefjes;

namespace {

// Sets only the names switch, the remark and the round limit. Everything else keeps its default,
// so a test that depends on the decimal sign sets that itself.
Keuzes MetOpties(bool namen, const QString& opm, bool max7 = false) {
    Keuzes k;
    k.opties.chkNamenTja = namen;
    k.opties.txtOpm1 = opm;
    k.max7 = max7;
    return k;
}

// One slip is 45.7 mm high. Five take 228.5 mm of the 273 mm left between the top margin of 8 and
// the bottom margin of 16, while six would need 274.2. So 24 pairs fill four pages and put four
// slips on a fifth.
TEST(Scorebriefjes, IndelingVan24ParenIn7Ronden) {
    const Indeling ind = LayoutData_Toekennen(24, 7, 4, MetOpties(true, "Veel plezier"), false);
    EXPECT_FALSE(ind.liggend());
    EXPECT_DOUBLE_EQ(ind.KolomBreedte, 27);
    EXPECT_DOUBLE_EQ(ind.BriefjeBreedte, 189);
    EXPECT_NEAR(ind.BriefjeHoogte, 8 + 12 + 15.2 + 10.5, 1e-9);
    EXPECT_EQ(ind.perPagina, 5);
    EXPECT_EQ(ind.AantBladen, 5);
}

TEST(Scorebriefjes, KolomEnPaginaPerAantalRonden) {
    // R is the number of rounds asked for and rondes the number left after the limit of seven. The
    // last three values are millimetres.
    struct Geval { int R; bool max7; bool indiv; bool liggend; double kolom; int rondes; double score, contract; };
    // Twelve columns share 270 mm, so each becomes 22.5 and the insets shrink by the same factor
    // 22.5 / 27: 1.5 becomes 1.25 and 13 becomes 130 / 12. Thirteen individual rounds would take
    // 351 mm at full width, hence the factor 270 / 351. Nine rounds cut to seven must also fall
    // back to portrait, which shows that the limit is applied before the orientation is chosen.
    for (const Geval& g : std::vector<Geval>{
             {7, false, false, false, 27, 7, 1.5, 13},   {8, false, false, true, 30, 8, 3, 14.5},
             {9, false, false, true, 30, 9, 3, 14.5},    {10, false, false, true, 27, 10, 1.5, 13},
             {9, true, false, false, 27, 7, 1.5, 13},    {5, false, false, false, 30, 5, 3, 14.5},
             {12, false, false, true, 22.5, 12, 1.25, 130.0 / 12},   // many rounds share ten columns
             {13, false, true, true, 27 * 270.0 / 351, 13, 1.5 * 270.0 / 351, 13 * 270.0 / 351}}) {
        SCOPED_TRACE(g.R);
        const Indeling ind = LayoutData_Toekennen(10, g.R, 3, MetOpties(false, "", g.max7), g.indiv);
        EXPECT_EQ(ind.liggend(), g.liggend);
        EXPECT_NEAR(ind.KolomBreedte, g.kolom, 1e-9);
        EXPECT_EQ(ind.AantRonden, g.rondes);
        EXPECT_NEAR(ind.ScoreInspring, g.score, 1e-9);
        EXPECT_NEAR(ind.ContractInspring, g.contract, 1e-9);
        // The 10 is the left margin: a slip may not run off the right edge of the sheet. The
        // tolerance covers the rounding in the scaled columns.
        EXPECT_LE(ind.BriefjeBreedte, ind.BladBreedte - 10 + 1e-9);
    }
    // Fewer than six rounds: header and footer six columns wide.
    EXPECT_DOUBLE_EQ(LayoutData_Toekennen(10, 5, 3, MetOpties(false, ""), false).BriefjeBreedte, 180);
}

TEST(Scorebriefjes, PaginasBijVijfPerPagina) {
    // Fifteen slips fill three pages exactly and must not add an empty fourth; the sixteenth does
    // start one.
    EXPECT_EQ(LayoutData_Toekennen(15, 7, 4, MetOpties(true, "x"), false).AantBladen, 3);
    EXPECT_EQ(LayoutData_Toekennen(16, 7, 4, MetOpties(true, "x"), false).AantBladen, 4);
    // Individual: names band 16 mm with names, 8.2 without.
    EXPECT_NEAR(LayoutData_Toekennen(16, 7, 4, MetOpties(true, ""), true).NamenHoogte, 16, 1e-9);
    EXPECT_NEAR(LayoutData_Toekennen(16, 7, 4, MetOpties(false, ""), true).NamenHoogte, 8.2, 1e-9);
}

// With a schema the top is half the seated players less 2. Variant 1 rests one of 9 players and
// variant 2 rests two of 10, so both seat 8 and give 4 - 2 = 2. Without a schema, 10 players with
// an absent one in field 15 give 10 - 4 = 6.
TEST(Scorebriefjes, TopVanEenIndividueleLijn) {
    talmoro::TestStaat t;
    t.st.LijnTabel.maak(1, 15);
    t.st.LijnTabel(1, 3) = "9";
    t.st.IndivSchema = 1;
    t.st.IndivVariant = 1;
    EXPECT_DOUBLE_EQ(IndivLijnTop(t.st, 1), 2);
    t.st.IndivVariant = 2;
    t.st.LijnTabel(1, 3) = "10";
    EXPECT_DOUBLE_EQ(IndivLijnTop(t.st, 1), 2);
    t.st.IndivSchema = 0;
    t.st.LijnTabel(1, 15) = "3";
    EXPECT_DOUBLE_EQ(IndivLijnTop(t.st, 1), 6);
}

TEST(Scorebriefjes, ZittingresultaatUitPercZitZonderHoofdletters) {
    talmoro::TestStaat t;
    t.st.ZittingenMap = t.pad("Zittingen");
    t.st.ActieveZitting = "Avond";
    QDir().mkpath(t.pad("Zittingen/Avond"));
    QFile f(t.pad("Zittingen/Avond/perczit.txt"));   // another spelling than the writer's
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The second record has only blanks for a pair. It still has seven fields, so it must not make
    // the file count as broken or hide the record after it.
    f.write("\"x\",\"1\",\"A1\",\"\",\"55,5\",\"\",\"\"\r\n\"x\",\"3\",\"  \",\"\",\"1\",\"\",\"\"\r\n"
            "\"x\",\"2\",\"A5\",\"\",\"52.25\",\"\",\"-1.5\"\r\n");
    f.close();
    QString rang;
    // Starts at a value that is not in the file, so the 0 expected below proves that an empty
    // correction field is written out as 0.
    double corr = 9;
    // Without a correction the text of field 5 comes back as it stands, comma included.
    EXPECT_EQ(Lees_Zitperc(t.st, 1, 1, &rang, &corr), "55,5");
    EXPECT_EQ(rang, "1");
    EXPECT_DOUBLE_EQ(corr, 0);
    // 52.25 with a correction of -1.5 gives 50.75.
    EXPECT_EQ(Lees_Zitperc(t.st, 1, 5, &rang, &corr), "50.75");
    EXPECT_EQ(rang, "2");
    EXPECT_DOUBLE_EQ(corr, -1.5);
    // Pair 5 exists in line A only. The rank must be emptied as well, or the 2 from the previous
    // lookup would stay behind and be taken for this pair's.
    EXPECT_EQ(Lees_Zitperc(t.st, 2, 5, &rang, &corr), "0");
    EXPECT_TRUE(rang.isEmpty());
    // There is no folder for this session, so the file is missing; the call also leaves out both
    // output pointers.
    t.st.ActieveZitting = "Weg";
    EXPECT_EQ(Lees_Zitperc(t.st, 1, 1), "0");
}

// A result file cut inside a record, or with a record of too few fields, gives no result
// for any pair, and says which line of which file; a whole file says nothing.
TEST(Scorebriefjes, AfgebrokenUitslagbestandGeeftGeenUitslag) {
    talmoro::TestStaat t;
    t.st.ZittingenMap = t.pad("Zittingen");
    t.st.ActieveZitting = "Avond";
    QDir().mkpath(t.pad("Zittingen/Avond"));
    const QByteArray heel = "\"x\",\"1\",\"A1\",\"\",\"55,5\",\"\",\"\"\r\n"
                            "\"x\",\"2\",\"B6\",\"\",\"59,75\",\"\",\"-3\"\r\n";
    // The second case drops the last twelve bytes, which leaves field 5 open at 59,7: a plausible
    // but wrong result if it were accepted. The third case breaks the first record and keeps the
    // second whole, so the reported line must be the broken one and not the last.
    const struct {
        QByteArray inhoud;
        int regel;   // 0: whole
    } gevallen[] = {
        {heel, 0},
        {heel.left(heel.size() - 12), 2},                                          // cut inside B6's record
        {"\"x\",\"1\",\"A1\",\"\",\"55,5\"\r\n" + heel.mid(heel.indexOf('\n') + 1), 1},   // five fields
        {heel + "\"x\",\"3\",\"A", 3},                                           // a record begun
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.regel);
        // Opening for writing empties the file, so each case replaces the one before. The whole
        // file comes first, which means a result remembered from an earlier read would make the
        // later cases fail.
        QFile f(t.pad("Zittingen/Avond/PercZit.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(g.inhoud);
        f.close();
        const QString fout = ZitpercFout(t.st);
        if (g.regel == 0) {
            EXPECT_EQ(fout, QString());
            EXPECT_EQ(Lees_Zitperc(t.st, 1, 1), "55,5");
            // 59,75 less 3. Once a correction is applied the result is written with a point, even
            // though the file has a comma.
            EXPECT_EQ(Lees_Zitperc(t.st, 2, 6), "56.75");
            continue;
        }
        EXPECT_EQ(fout, QStringLiteral("Het uitslagbestand '") + QDir::toNativeSeparators(f.fileName()) +
                            QStringLiteral("' kan niet helemaal worden gelezen: regel ") + QString::number(g.regel) +
                            QStringLiteral(" is geen volledig record van zeven velden."));
        // A1's own record is intact in the second and fourth cases, yet it gives no result either:
        // one broken line rejects the whole file.
        EXPECT_EQ(Lees_Zitperc(t.st, 1, 1), "0");
        EXPECT_EQ(Lees_Zitperc(t.st, 2, 6), "0");
    }
}

// --- The contract cell and the names ---

TEST(Contractnotatie, CellenInLettersEnTekens) {
    // PrintContract changes the string it is given, so na is the text afterwards and teksten are
    // the pieces drawn, in order. A suit sign is a piece of its own and splits the text around it.
    // No trump is shortened from SA to N, and ArbS and PAS keep their final S as a letter.
    struct Geval { QString in; bool symbolen; QString na; QStringList teksten; };
    for (const Geval& g : std::vector<Geval>{
             {"*z3SAx -1", true, "*z3Nx -1", {"*z3Nx -1"}},
             {"n4H  C", true, "n4H  C", {"n4", "\u2665", "  C"}},
             {"w2Kx -2", true, "w2Kx -2", {"w2", "\u2663", "x -2"}},
             {"o3SR C", true, "o3SR C", {"o3S", "\u2666", " C"}},   // diamonds before spades
             {"n2S C", false, "n2S C", {"n2S C"}},
             {"ArbS", true, "ArbS", {"ArbS"}},
             {"PAS", true, "PAS", {"PAS"}},
             {"Niet gesp", true, "Niet gesp", {"Niet gesp"}}}) {
        SCOPED_TRACE(g.in.toStdString());
        tlm::Opnamevlak v;
        v.zetLettertype({"Arial", 8});
        QString tekst = g.in;
        Contractnotatie::PrintContract(v, 50, 20, tekst, g.symbolen);
        EXPECT_EQ(tekst, g.na);
        QStringList getekend = v.tekstregels();
        // Empty pieces may be drawn before or after a sign; they leave nothing on the page and are
        // not compared.
        getekend.removeAll(QString());
        EXPECT_EQ(getekend, g.teksten);
    }
}

// On paper the suit sign is one point larger than the text and sits 0.7 higher, at 19.3 instead of
// 20. On screen it keeps the size and height of the text.
TEST(Contractnotatie, TekenGrootterEnHogerOpPapier) {
    for (bool papier : {false, true}) {
        tlm::Opnamevlak v;
        v.zetOpPapier(papier);
        v.zetLettertype({"Arial", 8});
        QString tekst = "n4H  C";
        Contractnotatie::PrintContract(v, 50, 20, tekst, true);
        const tlm::Tekenopdracht* h = v.zoekTekst("\u2665");
        ASSERT_NE(h, nullptr);
        EXPECT_DOUBLE_EQ(h->lettertype.punten, papier ? 9 : 8);
        EXPECT_NEAR(h->y, papier ? 19.3 : 20, 1e-9);
    }
}

TEST(Contractnotatie, NamenPassenInDeKolom) {
    tlm::Opnamevlak v;
    v.zetLettertype({"Arial", 8});
    const QString lang = "Wilhelmina van Oostrum-Bergsma";
    const QString a = Contractnotatie::NaamInkorten1(v, lang, 30);
    const QString b = Contractnotatie::NaamInkorten2(v, lang, 30);
    EXPECT_LT(v.tekstBreedte(a), 27);
    // The result must be the longest that fits: it stays under 27, the column of 30 less 3, and
    // one more letter of the name would reach that limit. The second function leaves only 1 free,
    // hence 29. Taking the next letter requires that the name was really shortened.
    EXPECT_GE(v.tekstBreedte(a + lang.at(a.size())), 27);
    EXPECT_LT(v.tekstBreedte(b), 29);
    EXPECT_GE(v.tekstBreedte(b + lang.at(b.size())), 29);
    EXPECT_EQ(Contractnotatie::NaamInkorten1(v, "Jan", 30), "Jan");
}

// --- The drawing of a pair slip ---

class SbSlipTest : public ::testing::Test {
protected:
    void SetUp() override {
        st.ZittingenMap = t.pad("Zittingen");
        st.ActieveZitting = "Avond";
        QDir().mkpath(t.pad("Zittingen/Avond"));
        QFile f(t.pad("Zittingen/Avond/PercZit.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Rank 3 and 54,5 with a correction of 1,5, so the head must show 56,00%.
        f.write("\"x\",\"3\",\"A1\",\"\",\"54,5\",\"\",\"1,5\"\r\n");
        f.close();
        st.LijnTabel.maak(1, 15);
        st.LijnTabel(1, 2) = "A";
        st.PaarTabel.maak(1, 3);
        for (int p = 1; p <= 3; ++p) st.PaarTabel(1, p) = QString::number(p);
        st.ScoreTabel.maak(1, 8, 3);
        st.ZittingDatum = "05-03-2024";
        st.ZittingTitel = "Dinsdag";
        st.ClubNaam = "BC Troef";
        b.LijnNr = 1;
        b.LijnLetter = "A";
        b.LijnTop = 4;
        b.keuzes = MetOpties(true, "");
        b.keuzes.opties.decimaalTeken = u',';
        // Two slips are laid out although the tables hold three pairs; pair 3 is needed only as an
        // opponent.
        b.indeling = LayoutData_Toekennen(2, 2, 2, b.keuzes, false);
        // Pair 1: round 1 against 2 at North-South, boards 1-2; round 2 against 3, boards 3-4.
        b.List1 = {"A01R0102:0102T01#01", "A01R0203:0103T01#03", "A02R0101-0102T01#01", "A03R0201-0103T01#03"};
        // Fills the fields of one board for one pair: field 7 is the score, set against a top of 4
        // (0,38 gives 9.5 %), and field 12 the contract text. Dashes around field 2 mark a board
        // that was defended.
        auto rij = [&](int spel, int paar, const char* f2, const char* f3, const char* f7, const char* f8, const char* f12) {
            st.ScoreTabel(1, spel, paar, 2) = f2;
            st.ScoreTabel(1, spel, paar, 3) = f3;
            st.ScoreTabel(1, spel, paar, 7) = f7;
            st.ScoreTabel(1, spel, paar, 8) = f8;
            st.ScoreTabel(1, spel, paar, 12) = f12;
        };
        rij(1, 1, "4H", "", "4", "", "n4H  C");      // declared: 100 %
        rij(2, 1, "-2-", "", "0,38", "", "o3K  -1"); // defended: 9.5 %
        rij(3, 1, "2S", "", "1", "", "z2S  +1");     // declared: 25 %
        rij(4, 1, "-3-", "", "2", "", "NG");         // not played
    }
    talmoro::TestStaat t;
    // Must stay below t: members are initialised in the order of declaration, and this reference
    // binds to a part of t.
    talmoro::Staat& st = t.st;
    Briefjes b;
};

TEST_F(SbSlipTest, KopVoetEnScores) {
    tlm::Opnamevlak v;
    Printing(v, st, b, 1, 1);
    const tlm::Tekenopdracht* kop = v.zoekTekstMet("Zitting%:");
    ASSERT_NE(kop, nullptr);
    EXPECT_EQ(kop->tekst, "Zitting%:56,00%  (Corr=1,5)   Rang:3");
    EXPECT_DOUBLE_EQ(kop->x, 113);
    EXPECT_NE(v.zoekTekst("100,0%"), nullptr);              // no blanks before 100
    EXPECT_NE(v.zoekTekst("    9,5%"), nullptr);            // four before 9.5
    // The contract text NG is printed in words.
    EXPECT_NE(v.zoekTekst("Niet gesp"), nullptr);
    // Declared 100 % and 25 %: 62.5 % formatted "##0", the half going up.
    EXPECT_NE(v.zoekTekst("gespeeld: 2x (63%)   tegengespeeld: 1x (10%)"), nullptr);
    // The session and the club each in their own room of the footer.
    ASSERT_NE(v.zoekTekst("Dinsdag"), nullptr);
    ASSERT_NE(v.zoekTekst("BC Troef"), nullptr);
    EXPECT_LT(v.zoekTekst("Dinsdag")->rechts(), v.zoekTekst("BC Troef")->links);
    // The boards and the opponent of round 2, taken from the second movement entry.
    EXPECT_NE(v.zoekTekst("(3-4)"), nullptr);
    EXPECT_NE(v.zoekTekst("A3"), nullptr);
}

TEST_F(SbSlipTest, ButlerOpvulling) {
    st.chkImpScores = 1;
    st.ScoreTabel(1, 1, 1, 7) = "-3";
    st.ScoreTabel(1, 2, 1, 7) = "12";
    tlm::Opnamevlak v;
    Printing(v, st, b, 1, 1);
    EXPECT_NE(v.zoekTekst("   -3 imp"), nullptr);
    EXPECT_NE(v.zoekTekst("  12 imp"), nullptr);
    // -3 + 12 + 1 = 10. The 2 on the unplayed board is left out, and the total comes from the
    // boards rather than from the 54,5 in the result file.
    EXPECT_NE(v.zoekTekstMet("Zitting-IMPs: 10,0"), nullptr);
}

// A team slip's head names the top-integral group when the session result file holds that
// group's result (its Butler averages written as the group's sheet writes them: five digits,
// six decimals), and says nothing of it when the file holds each line's own result.
TEST_F(SbSlipTest, ButlerKopNoemtDeTopintegraleGroep) {
    st.chkImpScores = 1;
    st.ScoreTabel(1, 1, 1, 7) = "-3";
    st.ScoreTabel(1, 2, 1, 7) = "12";
    const struct {
        const char* naam;
        QByteArray bestand;
        const char* kop;
        bool groep;   // "TI:" anywhere on the slip
    } gevallen[] = {
        {"groep AB",
         "\"x\",\"3\",\"A1\",\"\",\"10001,250000\",\"\",\"0\"\r\n\"x\",\"1\",\"B2\",\"\",\"10003,500000\",\"\",\"0\"\r\n"
         "\"x\",\"2\",\"A2\",\"\",\"10002,000000\",\"\",\"0\"\r\n",
         "Zitting-IMPs: 10,0   Rang (TI:AB):3", true},
        {"lijnen",
         "\"x\",\"3\",\"A1\",\"\",\"10001,25\",\"\",\"0\"\r\n\"x\",\"1\",\"B2\",\"\",\"10003,5\",\"\",\"0\"\r\n"
         "\"x\",\"2\",\"A2\",\"\",\"10002\",\"\",\"0\"\r\n",
         "Zitting-IMPs: 10,0   Rang:3", false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        QFile f(t.pad("Zittingen/Avond/PercZit.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(g.bestand);
        f.close();
        tlm::Opnamevlak v;
        Printing(v, st, b, 1, 1);
        const tlm::Tekenopdracht* kop = v.zoekTekstMet("Zitting-IMPs:");
        ASSERT_NE(kop, nullptr);
        // The imp total is the same in both cases because it is added up from the boards; only the
        // rank and its label depend on the file.
        EXPECT_EQ(kop->tekst.toStdString(), g.kop);
        EXPECT_EQ(v.zoekTekstMet("TI:") != nullptr, g.groep);
    }
}

TEST_F(SbSlipTest, PaginaBereik) {
    // Overrides the computed layout so that page number and pair number are the same.
    b.indeling.perPagina = 1;
    b.indeling.BriefjeHoogte = 200;   // one slip a page
    b.indeling.AantParen = 3;
    tlm::Opnamevlak v;
    Printing(v, st, b, 2, 3);
    EXPECT_EQ(v.aantalPaginas(), 2);
    // The second argument counts pages on the surface, so slip page 2 is the first one recorded.
    EXPECT_NE(v.zoekTekstMet("A2  ", 1), nullptr);
    EXPECT_NE(v.zoekTekstMet("A3  ", 2), nullptr);
    // The two blanks tell the head of a slip from an opponent's cell, since pair 2 meets pair 1
    // and may show A1 there.
    EXPECT_EQ(v.zoekTekstMet("A1  "), nullptr);
}

// --- The individual slip ---

TEST(ScorebriefjesIndiv, TegenstandersUitDeVierPlaatsen) {
    talmoro::TestStaat t;
    talmoro::Staat& st = t.st;
    st.LijnTabel.maak(1, 15);
    st.LijnTabel(1, 2) = "A";
    st.PaarTabel.maak(1, 40);
    for (int p = 1; p <= 40; ++p) st.PaarTabel(1, p) = QString::number(p);
    st.ScoreTabel.maak(1, 2, 2);
    Briefjes b;
    b.indiv = true;
    b.LijnNr = 1;
    b.LijnLetter = "A";
    b.LijnTop = 2;
    b.keuzes = MetOpties(true, "");
    b.indeling = LayoutData_Toekennen(31, 1, 2, b.keuzes, true);
    // Player 31 sits West; South is 3 and East 12 ("03" + "12" holds "31" as text).
    b.List1 = {"A31R0112-07_0312_31T01#01"};
    tlm::Opnamevlak v;
    // Player numbers start at 1, so 1 is subtracted before the division and added again for the
    // page.
    const int blad = (31 - 1) / b.indeling.perPagina + 1;
    PrintingIndiv(v, st, b, blad, blad);
    // With 31 at West, players 7 and 3 are the opponents and East, player 12, is the partner,
    // marked by a plus sign.
    EXPECT_NE(v.zoekTekstMet("7 "), nullptr);
    EXPECT_NE(v.zoekTekstMet("3 "), nullptr);
    EXPECT_NE(v.zoekTekstMet("+A12"), nullptr);
}

TEST(ScorebriefjesIndiv, RusttafelEnZittingPercentage) {
    talmoro::TestStaat t;
    talmoro::Staat& st = t.st;
    st.LijnTabel.maak(1, 15);
    st.LijnTabel(1, 2) = "A";
    st.PaarTabel.maak(1, 5);
    for (int p = 1; p <= 5; ++p) st.PaarTabel(1, p) = QString::number(p);
    st.IndivSchema = 1;
    st.IndivVariant = 1;
    // Indexed by round number, so element 0 is a filler: player 5 rests in round 1 and player 1 in
    // round 2.
    st.StilzitSpelers = QStringList{QString(), "05", "01"};
    st.RondeTafelParen.maak(2, 2);
    st.RondeTafelParen.zet(1, 1, 2, "1,2");
    st.RondeTafelParen.zet(1, 2, 2, "3,4");
    st.ScoreTabel.maak(1, 2, 2);
    st.ScoreTabel(1, 1, 1, 2) = "3SA";
    st.ScoreTabel(1, 1, 1, 7) = "2";
    st.ScoreTabel(1, 1, 1, 12) = "n3SA  C";
    Briefjes b;
    b.indiv = true;
    b.LijnNr = 1;
    b.LijnLetter = "A";
    b.LijnTop = 2;
    b.keuzes = MetOpties(false, "");
    b.keuzes.opties.decimaalTeken = u',';
    b.indeling = LayoutData_Toekennen(5, 2, 1, b.keuzes, true);
    // Player 1 has an entry for round 1 only; round 2 must be recognised as a rest from the list
    // above.
    b.List1 = {"A01R0102:01_0203_04T01#01"};
    tlm::Opnamevlak v;
    PrintingIndiv(v, st, b, 1, 1);
    EXPECT_EQ(v.zoekTeksten("- RUSTTAFEL -").size(), 2u);   // player 1 in round 2, player 5 in round 1
    // 2 out of a top of 2 on the single board played; counting the rest round as well would halve
    // it to 50.
    EXPECT_NE(v.zoekTekst("Zitting%: 100,00%"), nullptr);   // the rest round does not count
}

}  // namespace
}  // namespace scorebriefjes_test
