/*
 * Drives the frequency-table print with invented data and reads back what was drawn: a
 * tlm::Opnamevlak records texts, fonts, colours, rectangles and pages instead of printing them.
 * The first tests call the shared text routines on their own. The IndelingTest cases follow the
 * order the print itself needs: size the tables, fill their cells, let BepaalIndeling work out the
 * layout, then draw with TekenPagina or MaakDocument from that same layout and the same options.
 * Positions are in millimetres on A4 portrait, so the expected numbers can be checked by adding up
 * margins and rows.
 */
#include "FQSafdrukken.h"

#include "Document.h"
#include "Opnamevlak.h"
#include "TestOmgeving.h"
#include "ToetsLeden.h"
#include "modFrequentie.h"

#include <gtest/gtest.h>

namespace fqsafdrukken_test {

namespace {

using modFrequentie::FrequentieGegevens;

// Pins where the shortening stops. Lower-case "van", "van de", "van den" and "van der" shrink, but
// "de" and "de la" stay whole. A capital "Van den" counts as part of the surname and is kept, and
// so is a "van" behind a hyphen, as in "Oosterhout-van Schaijk". When one side is a bare number,
// as in "230 - Piet Bos", the other side keeps its first name too.
TEST(PaarNaamInkorten, Namen) {
    const std::pair<const char*, const char*> gevallen[] = {
        {"Jan van den Berg - Piet de Vries", "vd Berg - de Vries"},
        {"Anna van Dijk - Kees van der Meer", "v Dijk - vd Meer"},
        {"Marie Jansen - Els Bakker", "Jansen - Bakker"},
        {"Jansen - Bakker", "Jansen - Bakker"},
        {"Henk van de Ven - Kees Van den Berg", "vd Ven - Van den Berg"},
        // Initials and first names all go; a hyphen inside a name stays in it.
        {"A. B. Smit - C. Dekker", "Smit - Dekker"},
        {"Anna Jansen-Smit - Piet Bos", "Jansen-Smit - Bos"},
        {"Brouwer-Smit - Bart de Vries", "Brouwer-Smit - de Vries"},
        {"Maria-Jos\u00e9 Oosterhout-van Schaijk - Carmen de la Fuente", "Oosterhout-van Schaijk - de la Fuente"},
        {"Johanna Wilhelmina van Barneveld-Oudshoorn-Hoogendijk - J.P. Brink",
         "v Barneveld-Oudshoorn-Hoogendijk - Brink"},
        {"230 - Piet Bos", "230 - Piet Bos"},
        {"0 - 0", "0 - 0"},
        {"Piet Bos", "Piet Bos"},
    };
    for (const auto& [in, uit] : gevallen) EXPECT_EQ(FQSafdrukken::PaarNaamInkorten(in), QString::fromUtf8(uit)) << in;
}

TEST(NaamInkorten1, PastInBreedte) {
    tlm::Opnamevlak v;
    v.zetLettertype({"Times New Roman", 8});
    const QString lang = "Wilhelmina van Oranje-Nassau - Bernhard van Lippe-Biesterfeld";
    const QString kort = FQSafdrukken::NaamInkorten1(lang, 27.0, v);
    // The result must stay strictly under the width and be a plain prefix of the name, so no cut
    // mark may be added. An empty string would meet both demands, hence the minimum length that
    // follows.
    EXPECT_LT(v.tekstBreedte(kort), 27.0);
    EXPECT_TRUE(lang.startsWith(kort));
    EXPECT_GT(kort.size(), 5);
    EXPECT_EQ(FQSafdrukken::NaamInkorten1("Bos", 27.0, v), "Bos");
    EXPECT_EQ(FQSafdrukken::NaamInkorten1("", 27.0, v), "");
}

TEST(PrintSymb, RoodEnArial7Na) {
    tlm::Opnamevlak v;
    // Starts from a font and colour that differ from everything expected below. The sign picks its
    // own 9 point Symbol and red, is drawn 1.2 mm above the given y (20 becomes 18.8), and leaves
    // Arial 7 in black behind rather than the caller's bold blue Courier. A caller that wants
    // another font afterwards has to set it again.
    v.zetLettertype({"Courier New", 12, true});
    v.zetKleur(Qt::blue);
    FQSafdrukken::PrintSymb(v, "R", 10, 20);
    const auto t = v.vanSoort(tlm::Opdrachtsoort::Tekst);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].lettertype.naam, "Symbol");
    EXPECT_DOUBLE_EQ(t[0].lettertype.punten, 9.0);
    EXPECT_DOUBLE_EQ(t[0].y, 18.8);
    EXPECT_EQ(t[0].kleur, QColor(255, 0, 0));
    EXPECT_EQ(v.lettertype(), (tlm::Lettertype{"Arial", 7}));
    EXPECT_EQ(v.kleur(), QColor(Qt::black));
}

// A notrump contract comes out as one text with "SA" turned into "N", while a suit contract with
// symbols is split into level, sign and remainder. The doubling mark gets a space in front, so
// "4HX -1" ends in " X -1"; the remainder of "4H  C" already has its spaces and stays "  C".
TEST(PrintContract, SansEnSymbolen) {
    {
        tlm::Opnamevlak v;
        FQSafdrukken::PrintContract(v, "3SAX -1", 10, 20, true);
        EXPECT_EQ(v.tekstregels(), QStringList{"3NX -1"});
    }
    {
        tlm::Opnamevlak v;
        FQSafdrukken::PrintContract(v, "4HX -1", 10, 20, true);
        const auto t = v.vanSoort(tlm::Opdrachtsoort::Tekst);
        ASSERT_EQ(t.size(), 3u);
        EXPECT_EQ(t[0].tekst, "4");
        EXPECT_EQ(t[1].lettertype.naam, "Symbol");
        EXPECT_EQ(t[1].kleur, QColor(255, 0, 0));
        EXPECT_EQ(t[2].tekst, " X -1");
    }
    {
        tlm::Opnamevlak v;
        FQSafdrukken::PrintContract(v, "4H  C", 10, 20, true);
        EXPECT_EQ(v.tekstregels().last(), "  C");
    }
    {
        tlm::Opnamevlak v;
        FQSafdrukken::PrintContract(v, "4H  C", 10, 20, false);
        EXPECT_EQ(v.tekstregels(), QStringList{"4H  C"});
    }
    {
        // With symbols the suit letter is a text of its own, so the rank is the last text
        // recorded; without them the lead is one text, as given.
        tlm::Opnamevlak v;
        FQSafdrukken::PrintUitkomst(v, "H10", 10, 20, true);
        EXPECT_EQ(v.tekstregels().last(), "10");
        tlm::Opnamevlak w;
        FQSafdrukken::PrintUitkomst(w, "H10", 10, 20, false);
        EXPECT_EQ(w.tekstregels(), QStringList{"H10"});
    }
}

TEST(ScoreTekst, Tekens) {
    EXPECT_EQ(FQSafdrukken::ScoreTekst("420"), "+420");
    EXPECT_EQ(FQSafdrukken::ScoreTekst("-50"), "-50");
    EXPECT_EQ(FQSafdrukken::ScoreTekst("0"), "0");
}

// One line, "A", with 24 boards. The number of boards laid out follows fg.MaxSpelnummer: tests
// that want fewer lower that field and leave the "24" in LijnTabel as it is.
class IndelingTest : public ::testing::Test {
protected:
    void SetUp() override {
        st.LijnTabel.maak(1, 15);
        st.LijnTabel(1, 2) = "A";
        st.LijnTabel(1, 3) = "24";
        st.cmbUitvLijn = QStringList{"A"};
        st.UitvLijn = 1;
        st.DecimaalTeken = u',';
        fg.MaxSpelnummer = 24;
    }
    // Gives each board a blank table of R rows. There are 25 tables because boards are indexed
    // from 1 and index 0 goes unused. Call it before filling cells, since it replaces all tables.
    void Maak(int R) {
        fg.R = R;
        fg.Tabel.assign(25, talmoro::TekstTabel(R, 11));
    }
    talmoro::TestStaat ts;
    // A reference into ts, so ts has to be declared before it.
    talmoro::Staat& st = ts.st;
    FrequentieGegevens fg;
};

// The expected heights are 3.7 mm a row plus 15.2 mm: 12 rows give 44.4 + 15.2 = 59.6. With the
// deal beside it a table has a minimum height, so 5 rows take 44.8 instead of 33.7, as much as 8
// rows would. The pages follow from 24 boards: 4 a page gives 6 pages, 8 a page gives 3. At 80
// rows each board needs two pages, hence 48.
TEST_F(IndelingTest, HoogteEnPaginas) {
    struct Geval { int R; bool deals; double hoogte; int perPagina; int paginas; };
    const Geval gevallen[] = {{12, true, 59.6, 4, 6}, {12, false, 59.6, 4, 6}, {5, true, 44.8, 6, 4},
                              {5, false, 33.7, 8, 3}, {80, false, 311.2, 1, 48}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.R);
        Maak(g.R);
        FQSafdrukken::Opties o;
        o.spelverdelingen = g.deals;
        const auto ind = FQSafdrukken::BepaalIndeling(st, fg, o);
        EXPECT_NEAR(ind.tabelHoogte, g.hoogte, 1e-9);
        EXPECT_EQ(ind.tabellenPerPagina, g.perPagina);
        EXPECT_EQ(ind.aantalPaginas, g.paginas);
        EXPECT_DOUBLE_EQ(ind.kolomBreedte[4], g.deals ? 33.0 : 53.5);
        // Deal and table share a fixed 191 mm, so what the deal takes is lost to the columns;
        // column 4 goes from 53.5 to 33 mm.
        EXPECT_DOUBLE_EQ(ind.spelverdBreedte + ind.tabelBreedte, 191.0);
    }
}

TEST_F(IndelingTest, GekozenSpellenOplopendOpTweePaginas) {
    Maak(12);
    // The parsed list and the typed text are both filled in, as an empty text box alone makes the
    // layout invalid. The list is out of order on purpose: it names eight boards, which must print
    // ascending, four to a page.
    fg.GekozenSpelnummers = modFrequentie::VerwerkSpelnrs("3,2,5-9,12", 24);
    FQSafdrukken::Opties o;
    o.alleSpellen = false;
    o.txtSpelnr = "3,2,5-9,12";
    const auto ind = FQSafdrukken::BepaalIndeling(st, fg, o);
    EXPECT_EQ(ind.aantalPaginas, 2);
    auto doc = FQSafdrukken::MaakDocument(st, fg, o, ind);
    tlm::Opnamevlak v;
    tlm::TekenDocument(*doc, v);
    ASSERT_EQ(v.aantalPaginas(), 2);
    QStringList p1, p2;
    // "Lijn A   Spel " is 14 characters long, so mid(14) leaves the board number.
    for (const auto& t : v.vanSoort(tlm::Opdrachtsoort::Tekst, 1))
        if (t.tekst.startsWith("Lijn A")) p1 << t.tekst.mid(14);
    for (const auto& t : v.vanSoort(tlm::Opdrachtsoort::Tekst, 2))
        if (t.tekst.startsWith("Lijn A")) p2 << t.tekst.mid(14);
    EXPECT_EQ(p1, (QStringList{"2", "3", "5", "6"}));
    EXPECT_EQ(p2, (QStringList{"7", "8", "9", "12"}));
}

// A table taller than a page (80 rows) runs on: 70 rows on its first page, the other 10 on
// the next under the same title with "(vervolg)"; no row falls below the bottom margin.
TEST_F(IndelingTest, LangeTabelLooptDoorOpVolgendeBladzijde) {
    Maak(80);
    fg.MaxSpelnummer = 2;
    // Keeps indexes 0 to 2, which leaves boards 1 and 2.
    fg.Tabel.resize(3, talmoro::TekstTabel(80, 11));
    using namespace modFrequentie;
    // Pair number and result are equal, so best-first order runs from pair 80 down to pair 1 and
    // the split between the pages can be read off the codes. The East-West pair stays blank, which
    // leaves one code a row.
    for (int b = 1; b <= 2; ++b)
        for (int r = 1; r <= 80; ++r) {
            fg.Tabel[b](r, kPaarNZ) = QString::number(r);
            fg.Tabel[b](r, kResultaatNZ) = QString::number(r);
        }
    for (bool deals : {false, true}) {
        SCOPED_TRACE(deals);
        FQSafdrukken::Opties o;
        o.spelverdelingen = deals;
        const auto ind = FQSafdrukken::BepaalIndeling(st, fg, o);
        // Seventy rows need 70 * 3.7 + 15.2 = 274.2 mm, which fits the 275 mm between a 6 mm top
        // and a 16 mm bottom margin; a 71st would need 277.9 mm.
        EXPECT_EQ(ind.rijenPerStuk, 70);
        EXPECT_EQ(ind.stukkenPerTabel, 2);
        ASSERT_EQ(ind.aantalPaginas, 4);
        auto doc = FQSafdrukken::MaakDocument(st, fg, o, ind);
        tlm::Opnamevlak v;
        tlm::TekenDocument(*doc, v);
        ASSERT_EQ(v.aantalPaginas(), 4);
        // Collects the pair codes of a page in drawing order. Other texts that begin with an A
        // drop out because toInt gives 0 for what is not a number. Each code found is also checked
        // against the bottom margin.
        auto codes = [&](int pagina) {
            QStringList c;
            for (const auto& t : v.tekstenOpPagina(pagina))
                if (t.tekst.size() >= 2 && t.tekst.front() == u'A' && t.tekst.mid(1).toInt() > 0) {
                    c << t.tekst;
                    EXPECT_LE(t.y + t.hoogte, 297.0 - 16.0 + 1e-9) << t.tekst.toStdString();
                }
            return c;
        };
        const QStringList p1 = codes(1), p2 = codes(2);
        ASSERT_EQ(p1.size(), 70);
        ASSERT_EQ(p2.size(), 10);
        EXPECT_EQ(p1.front(), "A80");
        EXPECT_EQ(p1.back(), "A11");
        EXPECT_EQ(p2.front(), "A10");
        EXPECT_EQ(p2.back(), "A1");
        EXPECT_NE(v.zoekTekst("Lijn A   Spel 1", 1), nullptr);
        EXPECT_NE(v.zoekTekst("Lijn A   Spel 1  (vervolg)", 2), nullptr);
        EXPECT_NE(v.zoekTekst("Lijn A   Spel 2", 3), nullptr);
        EXPECT_NE(v.zoekTekst("Lijn A   Spel 2  (vervolg)", 4), nullptr);
        EXPECT_EQ(codes(4).size(), 10);
        // The deal goes with the first piece only.
        EXPECT_EQ(v.vanSoort(tlm::Opdrachtsoort::Rechthoek, 1).size(),
                  v.vanSoort(tlm::Opdrachtsoort::Rechthoek, 2).size() + (deals ? 1u : 0u));
    }
}

// An empty box with chosen boards must be refused: an invalid layout, LeesStatus 1 and exactly one
// message, which the test environment collects.
TEST_F(IndelingTest, LegeSpelnummerbox) {
    Maak(6);
    FQSafdrukken::Opties o;
    o.alleSpellen = false;
    const auto ind = FQSafdrukken::BepaalIndeling(st, fg, o);
    EXPECT_FALSE(ind.geldig);
    EXPECT_EQ(st.LeesStatus, 1);
    ASSERT_EQ(ts.env.meldingen.getoond.size(), 1u);
}

TEST_F(IndelingTest, RijvolgordeEnCellen) {
    Maak(6);
    fg.MaxSpelnummer = 1;
    auto& t = fg.Tabel[1];
    using namespace modFrequentie;
    // Four kinds of row: made, not played ("NG"), doubled and down, and passed out; rows 5 and 6
    // stay blank. The results 12, 7.5 and 3 tell numeric from text order, because as text "12"
    // would sort below "3".
    t(1, kContractNZ) = "4H  C"; t(1, kLeider) = "N"; t(1, kPaarNZ) = "1"; t(1, kPaarOW) = "2";
    t(1, kScoreNZ) = "420"; t(1, kResultaatNZ) = "7.5"; t(1, kResultaatOW) = "4.5"; t(1, kPercNZ) = "62,5";
    t(2, kContractNZ) = "NG"; t(2, kContractOW) = "NG"; t(2, kPaarNZ) = "3"; t(2, kPaarOW) = "4";
    t(3, kContractOW) = "3SAX -1"; t(3, kLeider) = "W"; t(3, kPaarNZ) = "5"; t(3, kPaarOW) = "6";
    t(3, kScoreNZ) = "-50"; t(3, kResultaatNZ) = "3"; t(3, kResultaatOW) = "9";
    t(4, kContractNZ) = "Pas"; t(4, kContractOW) = "Pas"; t(4, kPaarNZ) = "7"; t(4, kPaarOW) = "8";
    t(4, kScoreNZ) = "0"; t(4, kResultaatNZ) = "12"; t(4, kResultaatOW) = "0";
    FQSafdrukken::Opties o;
    // Without symbols a contract is one text, so it can be searched for whole.
    o.symbolen = false;
    const auto ind = FQSafdrukken::BepaalIndeling(st, fg, o);
    tlm::Opnamevlak v;
    FQSafdrukken::TekenPagina(v, st, fg, o, ind, 1);
    // The rows: 12 (row 4), 7.5 (row 1), 3 (row 3), the empty rows 6 and 5, not played (row 2).
    auto rijVan = [&](const QString& tekst) {
        const auto* o2 = v.zoekTekst(tekst);
        return o2 ? static_cast<int>((o2->y - 6.0 - 8.2 - 0.4) / 3.7 + 0.5) + 1 : -1;
    };
    EXPECT_EQ(rijVan("A7"), 1);
    EXPECT_EQ(rijVan("A1"), 2);
    EXPECT_EQ(rijVan("A5"), 3);
    EXPECT_EQ(rijVan("A3"), 6);
    EXPECT_NE(v.zoekTekst("+420"), nullptr);
    EXPECT_NE(v.zoekTekst("-50"), nullptr);
    // "SA" becomes "N" even with symbols off. Below, the percentage is padded to two decimals
    // while the board result keeps its own point.
    EXPECT_NE(v.zoekTekst("3NX -1"), nullptr);
    EXPECT_NE(v.zoekTekst("62,50"), nullptr);
    EXPECT_NE(v.zoekTekst("7.5"), nullptr);
    EXPECT_NE(v.zoekTekst("Lijn A   Spel 1"), nullptr);
}

// Every pair name of the table in both pair columns, wide (without the deals) and narrow
// (with them): each name within its column, both players showing.
TEST_F(IndelingTest, PaarnamenBinnenHunKolom) {
    const int n = talmoro::toets::ZetToetsParen(st);
    Maak(n);
    fg.MaxSpelnummer = 1;
    auto& t = fg.Tabel[1];
    using namespace modFrequentie;
    for (int r = 1; r <= n; ++r) {
        t(r, kContractNZ) = "4H  C";
        t(r, kLeider) = "N";
        t(r, kPaarNZ) = QString::number(r);
        // Counts down while North-South counts up, so each pair stands once in either column. That
        // is why 2 * n shown pairs are expected below.
        t(r, kPaarOW) = QString::number(n + 1 - r);
        t(r, kScoreNZ) = "420";
        t(r, kResultaatNZ) = QString::number(r);
        t(r, kResultaatOW) = QString::number(n - r);
    }
    for (bool deals : {false, true}) {
        SCOPED_TRACE(deals);
        FQSafdrukken::Opties o;
        o.spelverdelingen = deals;
        const auto ind = FQSafdrukken::BepaalIndeling(st, fg, o);
        tlm::Opnamevlak v;
        FQSafdrukken::TekenPagina(v, st, fg, o, ind, 1);
        // Compares with an empty list rather than a count, so a failure prints the names that
        // stick out.
        EXPECT_EQ(tlm::toets::NamenOverDeKolom(v, tlm::toets::HeeftToetsNaam), QStringList());
        // The names of each pair, found in both columns.
        EXPECT_EQ(tlm::toets::GetoondeParen(v).size(), static_cast<size_t>(2 * n));
    }
}

// A double surname stays whole on the narrow columns: "Brouwer-Smit - de Vries".
TEST_F(IndelingTest, DubbeleAchternaamBlijftHeel) {
    st.PaarTabel.maak(1, 2);
    // The pair cell holds two player numbers; the names and name parts below are filed under those
    // same numbers. Player 101 has no first name or infix, only the double surname.
    st.PaarTabel(1, 1) = "101 - 102";
    st.SpelerNamen.zet(101, "Brouwer-Smit");
    st.SpelerNaamdelen.insert(101, {"", "", "Brouwer-Smit"});
    st.SpelerNamen.zet(102, "Bart de Vries");
    st.SpelerNaamdelen.insert(102, {"Bart", "de", "Vries"});
    Maak(1);
    fg.MaxSpelnummer = 1;
    fg.Tabel[1](1, modFrequentie::kPaarNZ) = "1";
    FQSafdrukken::Opties o;
    o.spelverdelingen = true;
    const auto ind = FQSafdrukken::BepaalIndeling(st, fg, o);
    tlm::Opnamevlak v;
    FQSafdrukken::TekenPagina(v, st, fg, o, ind, 1);
    EXPECT_NE(v.zoekTekst("Brouwer-Smit - de Vries"), nullptr);
    // The wide columns have room for the first name. The layout is worked out anew, since the
    // column widths depend on this option.
    o.spelverdelingen = false;
    tlm::Opnamevlak w;
    FQSafdrukken::TekenPagina(w, st, fg, o, FQSafdrukken::BepaalIndeling(st, fg, o), 1);
    EXPECT_NE(w.zoekTekst("Brouwer-Smit - Bart de Vries"), nullptr);
}

}  // namespace

}  // namespace fqsafdrukken_test
