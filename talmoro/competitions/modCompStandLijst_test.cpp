/*
 * Tests the standing list by filling a small overview in memory, letting VulStandTabel turn it
 * into ranked rows, and drawing those on a recording surface whose texts and rules can be looked
 * up by page, text and position. LijstStaat supplies the starting state and LijstRijen appends
 * pairs to it, so settings, marks and dates have to be in place before VulStandTabel reads them.
 * Changes made to the returned list afterwards affect just the drawing, which the layout tests use
 * to put in long names. One test goes through the PDF run instead and reads the text back from a
 * file on disk.
 */
#include "modCompStandLijst.h"

#include "Bestanden.h"
#include "Opmaakkeuring.h"
#include "Opnamevlak.h"
#include "PdfBestand.h"
#include "TestOmgeving.h"
#include "modCompstand.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modcompstandlijst_test {

namespace {

using talmoro::TestStaat;

// An overview of `n` pairs in line `letter` with the given averages and `z` sessions.
void LijstRijen(talmoro::Staat& st, const QString& letter, const std::vector<QString>& gem, int z = 2) {
    // Rows are added below what is there, so calling this for "A" and then "B" gives one overview
    // with both lines. Table rows count from 1; the max keeps an empty table's upper bound from
    // going below 0.
    auto& t = st.CorrectieTabel;
    const int begin = std::max(t.bovenRij(), 0);
    // Seven fixed columns plus three per session: 13 for two sessions, 67 for twenty. The resize
    // has to keep the earlier rows, or a second line would wipe out the first.
    t.behoudMaak(begin + static_cast<int>(gem.size()), 3 * z + 7);
    for (size_t i = 0; i < gem.size(); ++i) {
        const int r = begin + static_cast<int>(i) + 1;
        t(r, 1) = QString::number(r);
        t(r, 2) = letter;
        // The number within the line restarts at 01 on each call, while column 1 runs on over the
        // whole overview: after twelve pairs in A, the first of B is row 13 with number 01.
        t(r, 3) = QStringLiteral("%1").arg(i + 1, 2, 10, QChar(u'0'));
        t(r, 4) = QString::number(1000 + 2 * r);
        t(r, 5) = QString::number(1001 + 2 * r);
        // Column 6 stays empty here; a test writes "BUM" there to put a pair out of competition.
        t(r, 7) = gem[i];
        // The sessions get the same score as the round result, so the two agree for whatever
        // number of sessions. `z` should match ActCompZitting, which sets how many sessions the
        // list shows.
        for (int s = 1; s <= z; ++s) {
            t(r, modCompstand::ScoreKolom(s)) = gem[i];
            t(r, modCompstand::ScoreKolom(s) + 1) = "24";
        }
    }
}

// Starting state with two sessions in round 1 and an overview of 0 rows by 13 columns (3 * 2 + 7).
// A test with more sessions raises ActCompZitting itself and lets LijstRijen widen the table.
struct LijstStaat : TestStaat {
    LijstStaat() {
        st.DecimaalTeken = u',';
        st.ActCompZitting = 2;
        st.ActCompRonde = 1;
        st.ActieveCompetitie = "Najaar";
        st.CompetitieModus = 1;
        st.CorrectieTabel.maak(0, 13);
    }
};

// Gives `n` results, each 1 lower than the one before, with a decimal comma to match
// DecimaalTeken: Aflopend(3, 62) is 62,00, 61,00, 60,00. No two are equal, so no rank is shared
// and the last rank equals the number of pairs.
std::vector<QString> Aflopend(int n, double hoogste) {
    std::vector<QString> r;
    for (int i = 0; i < n; ++i) r.push_back(QString::number(hoogste - i, 'f', 2).replace(u'.', u','));
    return r;
}

// Counts the texts on page 1 that consist of the arrow alone; an arrow inside a longer text is not
// counted.
int Pijlen(const tlm::Opnamevlak& v, QChar pijl) {
    int n = 0;
    for (const auto& o : v.tekstenOpPagina(1))
        if (o.tekst == QString(pijl)) ++n;
    return n;
}

TEST(CompStandLijst, PijlenEnGedeeldeRang) {
    LijstStaat t;
    // 12 pairs; rows 4-6 (display) share 56,5.
    LijstRijen(t.st, "A", {"60", "59", "58", "56,5", "56,5", "56,5", "54", "53", "52", "51", "50", "49"});
    // The 70 in line B is higher than anything in A, so it would come first if the list of line A
    // let other lines in.
    LijstRijen(t.st, "B", {"70"});
    // Each block is a letter, two digits for promotion and two for relegation: A has 0 up and 3
    // down, B has 2 up and 0 down.
    t.st.PromDegrString = "A0003B0200";
    const auto l = modCompStandLijst::VulStandTabel(t.st, 1, false);
    ASSERT_EQ(l.rijen.size(), 12u);
    EXPECT_EQ(l.rang, QStringList({"1", "2", "3", "(4)", "(4)", "(4)", "7", "8", "9", "10", "11", "12"}));
    // Equal results: the later pair of the overview first.
    EXPECT_EQ(l.rijen[3].nr, 6);
    EXPECT_EQ(l.rijen[5].nr, 4);
    EXPECT_EQ(l.degradatie, 3);

    // Arrow counts expected on a list of 12 pairs. In the last case 10 go up and 5 are to go down,
    // but only 12 - 10 = 2 rows remain, so a row never carries both arrows. Hidden arrows and an
    // empty setting both give none.
    struct Geval {
        const char* instelling;
        bool verbergen;
        int op, neer;
    } gevallen[] = {{"A0203B0200", false, 2, 3}, {"A0203B0200", true, 0, 0}, {"", false, 0, 0}, {"A1005", false, 10, 2}};
    for (const auto& g : gevallen) {
        t.st.PromDegrString = g.instelling;
        const auto lijst = modCompStandLijst::VulStandTabel(t.st, 1, false);
        modCompStandLijst::Opties o;
        o.promVerbergen = g.verbergen;
        tlm::Opnamevlak v;
        modCompStandLijst::TekenPagina(v, lijst, o, modCompStandLijst::Doel::Voorbeeld, 1);
        EXPECT_EQ(Pijlen(v, QChar(0x21D1)), g.op) << g.instelling;
        EXPECT_EQ(Pijlen(v, QChar(0x21D3)), g.neer) << g.instelling;
    }
    // Arrow up on rows 1-2, down on rows 10-12.
    t.st.PromDegrString = "A0203";
    tlm::Opnamevlak v;
    modCompStandLijst::TekenPagina(v, modCompStandLijst::VulStandTabel(t.st, 1, false), {}, modCompStandLijst::Doel::Voorbeeld, 1);
    std::vector<double> neer;
    for (const auto& o : v.tekstenOpPagina(1))
        if (o.tekst == QString(QChar(0x21D3))) neer.push_back(o.y);
    ASSERT_EQ(neer.size(), 3u);
    EXPECT_NEAR(neer[0] - neer.front(), 0, 1e-9);
    // Rows are 4.8 mm high, so the arrows of rows 10 and 12 lie 9.6 mm apart.
    EXPECT_NEAR(neer[2] - neer[0], 2 * 4.8, 1e-6);
    // Nine rows come before the first relegated one: 43.5 + 9 * 4.8 = 86.7 mm, less 0.1 for
    // tolerance. This ties the arrows to the bottom of the list, where the distance between them
    // alone would not.
    EXPECT_GT(neer[0], 34.5 + 9 + 4.8 * 9 - 0.1);
}

// Results have to be ordered as numbers: as text, "100" would sort below "99" and "45". The pair
// with 80 would be third, but is left out as "BUM", so 45 takes rank 3.
TEST(CompStandLijst, HonderdBovenNegenennegentigEnBuitenMededinging) {
    LijstStaat t;
    LijstRijen(t.st, "A", {"99", "100", "45", "80"});
    t.st.CorrectieTabel(4, 6) = "BUM";
    // A mark with a number counts as a correction and puts "c" behind the score of session 1;
    // "TNM" in session 2 does not.
    t.st.CorrectieTabel(3, modCompstand::MarkKolom(1)) = "+2";
    t.st.CorrectieTabel(3, modCompstand::MarkKolom(2)) = "TNM";
    const auto l = modCompStandLijst::VulStandTabel(t.st, 1, false);
    ASSERT_EQ(l.rijen.size(), 3u);
    EXPECT_EQ(l.rijen[0].nr, 2);
    EXPECT_EQ(l.rijen[1].nr, 1);
    EXPECT_EQ(l.rijen[2].zittingen, QStringList({"45,00c", "45,00"}));
    // An entry opens with a blank and closes with a comma and a blank, which gives two blanks
    // between entries.
    EXPECT_EQ(modCompStandLijst::RedactieRegels(l),
              QString(" 1 %1 100,00%,  2 %2 99,00%,  3 %3 45,00%, ").arg(l.rijen[0].namen, l.rijen[1].namen, l.rijen[2].namen));
}

// Negative averages have to sort below the positive one and by value among themselves: 1,2, then
// -0,5, then -2,1, which are overview rows 2, 1 and 3.
TEST(CompStandLijst, ButlerNegatiefOnderaan) {
    LijstStaat t;
    t.st.chkImpScores = 1;
    LijstRijen(t.st, "A", {"-0,5", "1,2", "-2,1"});
    const auto l = modCompStandLijst::VulStandTabel(t.st, 1, true);
    ASSERT_EQ(l.rijen.size(), 3u);
    EXPECT_EQ(l.rijen[0].nr, 2);
    EXPECT_EQ(l.rijen[2].nr, 3);
    tlm::Opnamevlak v;
    modCompStandLijst::TekenPagina(v, l, {}, modCompStandLijst::Doel::Voorbeeld, 1);
    EXPECT_TRUE(v.zoekTekst("GemIMP"));
    EXPECT_TRUE(v.zoekTekst("Butlertelling"));
    const auto* r = v.zoekTekst("-2,10");
    ASSERT_TRUE(r);
    // The Butler result is aligned on its right edge, at 15 + 92 = 107 mm, so a minus sign grows
    // to the left and the decimals stay in line.
    EXPECT_NEAR(r->rechts(), 15 + 92, 1e-6);
}

// Pages: a top-integral list of 50 pairs prints 45 + 5 rows and previews on one page; a
// line longer than a page breaks with its headers repeated; no cap at 99 pairs.
TEST(CompStandLijst, Paginas) {
    // `eersteRijen` is the number of rows on page 1; the rest follows from it: 50 + 50 + 20 for
    // 120 pairs, 32 + 8 for 40 pairs with eight sessions. The limit of 45 shows for the printer
    // and not in the preview of the same 50 pairs.
    struct Geval {
        bool ti;
        int paren, zittingen;
        modCompStandLijst::Doel doel;
        int paginas, eersteRijen;
    } gevallen[] = {
        {true, 50, 2, modCompStandLijst::Doel::Printer, 2, 45},
        {true, 50, 2, modCompStandLijst::Doel::Voorbeeld, 1, 50},
        {false, 120, 2, modCompStandLijst::Doel::Printer, 3, 50},
        {false, 120, 2, modCompStandLijst::Doel::Voorbeeld, 3, 50},
        {false, 40, 8, modCompStandLijst::Doel::Printer, 2, 32},
    };
    for (const auto& g : gevallen) {
        LijstStaat t;
        t.st.CompTopIntegraal = g.ti ? 1 : 0;
        t.st.ActCompZitting = g.zittingen;
        // With 120 pairs the results run from 99,00 down to -20,00, so the size check below also
        // shows that pairs at or under zero stay in the list.
        LijstRijen(t.st, "A", Aflopend(g.paren, 99), g.zittingen);
        const auto l = modCompStandLijst::VulStandTabel(t.st, 1, false);
        ASSERT_EQ(static_cast<int>(l.rijen.size()), g.paren);
        auto doc = modCompStandLijst::MaakDocument(l, {}, g.doel);
        tlm::Opnamevlak v;
        tlm::TekenDocument(*doc, v);
        ASSERT_EQ(v.aantalPaginas(), g.paginas) << g.paren;
        int rijen = 0;
        // The result is the text in a row that ends in " %", so counting those counts the rows.
        for (const auto& o : v.tekstenOpPagina(1))
            if (o.tekst.endsWith(" %")) ++rijen;
        EXPECT_EQ(rijen, g.eersteRijen) << g.paren;
        for (int p = 1; p <= g.paginas; ++p) {
            EXPECT_TRUE(v.zoekTekst("Competitiestand", p));
            EXPECT_TRUE(v.zoekTekst("Rang", p));
        }
        // Every row stands on the page.
        for (const auto& o : v.vanSoort(tlm::Opdrachtsoort::Tekst)) EXPECT_LT(o.y + o.hoogte, v.formaatVanPagina(o.pagina).hoogte - 5);
        if (g.paren > 99) EXPECT_EQ(l.rang.last(), QString::number(g.paren));
    }
}

TEST(CompStandLijst, ZittingbereikEnDatums) {
    LijstStaat t;
    t.st.ActCompZitting = 20;
    LijstRijen(t.st, "A", {"50"}, 20);
    // Index 0 stays empty so that session z finds its date at index z.
    t.st.ZittingDatums = QStringList{QString()};
    for (int z = 1; z <= 20; ++z) t.st.ZittingDatums << QDate(2026, 9, 1).addDays(7 * (z - 1)).toString("dd-MM-yyyy");
    const auto l = modCompStandLijst::VulStandTabel(t.st, 1, false);
    EXPECT_EQ(modCompStandLijst::Formaat(l).stand(), tlm::Stand::Liggend);
    modCompStandLijst::Opties o;
    tlm::Opnamevlak v;
    modCompStandLijst::TekenPagina(v, l, o, modCompStandLijst::Doel::Voorbeeld, 1);
    EXPECT_TRUE(v.zoekTekst("Zit-13"));
    EXPECT_FALSE(v.zoekTekst("Zit-14"));
    EXPECT_TRUE(v.zoekTekst("1sep"));
    // The red ">13" tells the reader that sessions after the drawn range exist. Range 2 runs to
    // min(26, 20) = 20, the last session, so no such mark may appear there.
    const auto* m = v.zoekTekst(">13");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->kleur, QColor(255, 0, 0));
    EXPECT_TRUE(v.zoekTekst("Over 20 zittingen"));
    o.bereik = 2;
    tlm::Opnamevlak v2;
    modCompStandLijst::TekenPagina(v2, l, o, modCompStandLijst::Doel::Voorbeeld, 1);
    const auto* z14 = v2.zoekTekst("Zit-14");
    ASSERT_TRUE(z14);
    // Session 14 stands in the first session column, at 15 + 111 + 7 = 133 mm: columns are counted
    // from the start of the range, not from session 1.
    EXPECT_NEAR(z14->x, 15 + 111 + 7, 1e-6);
    EXPECT_FALSE(v2.zoekTekstMet(">"));
    // Six sessions: portrait.
    LijstStaat t6;
    t6.st.ActCompZitting = 6;
    LijstRijen(t6.st, "A", {"50"}, 6);
    EXPECT_EQ(modCompStandLijst::Formaat(modCompStandLijst::VulStandTabel(t6.st, 1, false)).stand(), tlm::Stand::Staand);
}

// One PDF per line through the PDF run, checked with poppler's tools.
TEST(CompStandLijst, PdfPerLijn) {
    LijstStaat t;
    t.st.CompsMap = t.pad("Comps");
    t.st.PDFMap = t.pad("PDF");
    t.st.Win2PDFaan = 1;
    t.st.ZittingDatum = "05-09-2026";
    LijstRijen(t.st, "A", {"60", "50"});
    LijstRijen(t.st, "B", {"55", "45"});
    t.st.LijnTabel.maak(2, 15);
    t.st.LijnTabel(1, 3) = "2";
    t.st.LijnTabel(2, 3) = "2";
    // No Rondedata.txt is written in this folder, the case in which LijnLetters takes the letters
    // from the overview, here A and B.
    QDir().mkpath(t.st.CompsMap + "/Najaar/Ronde-1");
    modCompStandLijst::CompStandBronnen bronnen({}, false);
    QString soort = "E";
    const QStringList gemaakt = modPdfUitvoer::MaakPDFs(t.st, soort, bronnen);
    ASSERT_EQ(gemaakt.size(), 2);
    // The file name starts with the session date turned round to year-month-day.
    EXPECT_TRUE(gemaakt[0].endsWith("2026-09-05_Competitiestand_lijn-A.pdf"));
    EXPECT_TRUE(gemaakt[1].endsWith("_Competitiestand_lijn-B.pdf"));
    // The run takes `soort` by reference and sets it back to "0" when done, so it has to be a
    // variable and cannot be used afterwards to tell which kind was made.
    EXPECT_EQ(soort, "0");
    QProcess p;
    p.start("pdftotext", {gemaakt[1], "-"});
    // Without a working pdftotext the rest is skipped; the checks on the file names and `soort`
    // have been made by then.
    if (!p.waitForFinished(20000) || p.exitCode() != 0) GTEST_SKIP() << "pdftotext";
    const QString tekst = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(tekst.contains("Competitiestand"));
    EXPECT_TRUE(tekst.contains("Lijn B"));
    EXPECT_TRUE(tekst.contains("55,00 %"));
}

// The standing with the club's longest pairs, club name and a competition named at length:
// per line with arrows, top-integral, Butler, portrait and landscape, preview and print: no
// text over another, over a rule or past the paper.
// Two sessions on a portrait page leave 45 mm right of the table: a pair of 101 characters
// takes that room and stands whole, no smaller than the floor (it was drawn in 6 points and
// still cut with those 45 mm empty), the result and the sessions moved right with it, the
// table within the margin; a list of short names keeps its columns where they were.
TEST(CompStandLijst, LangPaarKrijgtDeRuimteNaastDeTabel) {
    for (const bool lang : {true, false}) {
        SCOPED_TRACE(lang ? "101 characters" : "short names");
        LijstStaat t;
        LijstRijen(t.st, "A", Aflopend(3, 62), 2);
        auto l = modCompStandLijst::VulStandTabel(t.st, 1, false);
        ASSERT_EQ(l.rijen.size(), 3u);
        // The names are replaced after VulStandTabel, so their length is fixed here and does not
        // depend on how the list looks up names.
        for (size_t i = 0; i < l.rijen.size(); ++i)
            l.rijen[i].namen = lang ? tlm::toets::LangePaarnaam(static_cast<int>(i)) : QStringLiteral("Jan Smit - Els Bos");
        auto doc = modCompStandLijst::MaakDocument(l, {}, modCompStandLijst::Doel::Printer);
        tlm::Opnamevlak v;
        tlm::TekenDocument(*doc, v);
        EXPECT_EQ(tlm::toets::Opmaakfouten(v).join(u'\n').toStdString(), "") << tlm::toets::Teksten(v).toStdString();
        // Whole, or a shorter form of the one order of names (the first names as initials).
        const tlm::Tekenopdracht* naam = v.zoekTekst(QStringLiteral("Jan Smit - Els Bos"));
        // The drawing may have chosen a shorter form of the name, so the forms for the first
        // pair's two players are tried in turn until one is found on the page.
        if (lang) {
            const auto& s = tlm::toets::LangeSpelers();
            for (const QString& vorm : tlm::PaarNaamVormen(s[0], s[1]))
                if (!naam) naam = v.zoekTekst(vorm);
        }
        ASSERT_NE(naam, nullptr) << tlm::toets::Teksten(v).toStdString();
        EXPECT_GE(naam->lettertype.punten, 6.0);
        const auto* perc = v.zoekTekst(QStringLiteral("62,00 %"));
        ASSERT_NE(perc, nullptr) << tlm::toets::Teksten(v).toStdString();
        // At least 1 mm has to stay free between the end of the name and the start of the
        // percentage.
        EXPECT_LE(naam->rechts(), perc->links - 1.0);
        // The table's rules end within the right margin of 15 mm.
        double rechts = 0;
        // Either end of a rule may be the right-hand one, so both are compared.
        for (const auto& o : v.vanSoort(tlm::Opdrachtsoort::Lijn)) rechts = std::max(rechts, std::max(o.x, o.x2));
        EXPECT_LE(rechts, 210 - 15 + 1e-6);
        // Short names: the percentage centred at 15 + 89.5 mm as the list has it.
        if (!lang) {
            EXPECT_NEAR(perc->x, 15 + 89.5, 1e-6);
            // Two session columns of 12 mm end the table at 15 + 111 + 24 = 150 mm, which leaves
            // the 45 mm up to the margin at 195 that a long name may use.
            EXPECT_NEAR(rechts, 15 + 111 + 2 * 12, 1e-6);
        } else {
            // With long names the percentage has to move more than 20 mm from its usual 104.5 mm;
            // a smaller shift would mean the free room is hardly used.
            EXPECT_GT(perc->x, 15 + 89.5 + 20);
        }
    }
}

TEST(CompStandLijst, LangeNamenOpmaak) {
    // One layout to draw with names of extreme length; `wat` names the case in a failure message.
    // `andereSoort` has a default, so cases without such sessions can leave it out.
    struct Geval {
        const char* wat;
        bool ti, butler;
        int zittingen;
        modCompStandLijst::Doel doel;
        std::vector<int> andereSoort = {};  // sessions counted with the other kind of result
    };
    const std::vector<Geval> gevallen = {
        {"lijn", false, false, 2, modCompStandLijst::Doel::Printer},
        {"lijn voorbeeld", false, false, 6, modCompStandLijst::Doel::Voorbeeld},
        {"topintegraal", true, false, 2, modCompStandLijst::Doel::Printer},
        {"butler liggend", false, true, 20, modCompStandLijst::Doel::Printer},
        {"liggend voorbeeld", false, false, 20, modCompStandLijst::Doel::Voorbeeld},
        {"lijn, zitting 2 topintegraal", false, false, 2, modCompStandLijst::Doel::Printer, {2}},
        {"topintegraal, zittingen per lijn", true, false, 6, modCompStandLijst::Doel::Voorbeeld, {1, 3, 6}},
        {"liggend, zittingen topintegraal", false, true, 20, modCompStandLijst::Doel::Printer, {2, 9, 12, 13, 14, 20}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        LijstStaat t;
        t.st.CompTopIntegraal = g.ti ? 1 : 0;
        t.st.ActCompZitting = g.zittingen;
        t.st.ZittingDatums = QStringList{QString()};
        for (int z = 1; z <= g.zittingen; ++z) t.st.ZittingDatums << QDate(2026, 9, 1).addDays(7 * (z - 1)).toString("dd-MM-yyyy");
        // Butler results start at 4 and run down to -3, so the layout is also tried with minus
        // signs.
        LijstRijen(t.st, "A", Aflopend(8, g.butler ? 4 : 62), g.zittingen);
        t.st.PromDegrString = "A0202";
        auto l = modCompStandLijst::VulStandTabel(t.st, 1, g.butler);
        for (size_t i = 0; i < l.rijen.size(); ++i) l.rijen[i].namen = tlm::toets::LangePaarnaam(static_cast<int>(i));
        l.club = tlm::toets::LangeClubnaam();
        l.competitie = tlm::toets::LangeZittingnaam();
        // The sessions are put in the list directly, without result files. As in a real list,
        // group letters go with a list per line and stay empty in a top-integral one. With twenty
        // sessions the drawn range is 1-13, so 14 and 20 are marked without having a column on the
        // page.
        for (const int z : g.andereSoort) l.andereSoort.push_back({z, g.ti ? QString() : QStringLiteral("ABC")});
        // Five decimals make the results wider and leave less room beside the names, so each case
        // is drawn both ways.
        for (const bool vijf : {false, true}) {
            modCompStandLijst::Opties o;
            o.vijfDecimalen = vijf;
            auto doc = modCompStandLijst::MaakDocument(l, o, g.doel);
            tlm::Opnamevlak v;
            tlm::TekenDocument(*doc, v);
            EXPECT_EQ(tlm::toets::Opmaakfouten(v).join(u'\n').toStdString(), "") << tlm::toets::Teksten(v).toStdString();
        }
    }
}

}  // namespace

}  // namespace modcompstandlijst_test
