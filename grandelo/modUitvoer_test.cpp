/*
 * Checks how a ranking leaves the program: as CSV, as an HTML page, and as a printed or PDF
 * document. Vul fills a Staat with players and points and ranks it; the tests then change names or
 * settings and call an output function. The ranking rows carry the names as text, so a test that
 * changes SpelerNaam runs Rangschik again before the output. Most print tests draw on an
 * Opnamevlak, which records the drawing commands, so texts, fonts and positions can be compared
 * without a printer.
 */
#include "Melding.h"
#include "Opmaakkeuring.h"
#include "Opnamevlak.h"
#include "Staat.h"
#include "modKlassement.h"
#include "modMaakUitvoer.h"
#include "modPrinten.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace moduitvoer_test {

// `n` players with points in `k` sessions labelled from `eerste` in steps of 2.
grandelo::Staat& Vul(grandelo::Staat& st, int n, int k, int eerste = 3) {
    // Keys run from 1 to n and serve as the index, so the list has one place more and place 0
    // stays empty.
    st.SpelerNaam.assign(static_cast<size_t>(n) + 1, QString());
    for (int s = 0; s < k; ++s) {
        st.Zfiles << QString("2026-01-01   Z%1").arg(s);
        // With eerste 3 the labels are 03, 05, 07, which keeps a session's list number apart from
        // the position of its column.
        st.ZitKolomLabels << QString("%1").arg(eerste + 2 * s, 2, 10, QChar('0'));
    }
    for (int r = 1; r <= n; ++r) {
        st.SpelerNaam[static_cast<size_t>(r)] = QString("Speler <%1>").arg(r);
        std::vector<int> p(static_cast<size_t>(k), 0);
        // The points all go into the first session, so k must be at least 1. Players 1 and 2 tie
        // at 5; from player 3 on the points are 13, 14 and so on, so with three or more players
        // the highest key leads the ranking.
        p[0] = r <= 2 ? 5 : 10 + r;
        // Points, session files and labels are added to what st already holds, so st has to be a
        // fresh one.
        st.SlemPunten.push_back({r, 0, p});
    }
    modKlassement::Rangschik(st);
    return st;
}

TEST(GrandeloCsv, HeadingsCellsAndSharedRanks) {
    tlm::TestMeldingen m;
    grandelo::Staat st(m);
    Vul(st, 4, 3);
    // The semicolon and the quotes make the CSV put this name between quotes, with each quote
    // inside it doubled.
    st.SpelerNaam[1] = "Jan; \"de\" Wit";
    modKlassement::Rangschik(st);
    EXPECT_EQ(modMaakCSV::SlemsCSV(st), "Rang;Naam;Totaal\r\n1;Speler <4>;14\r\n2;Speler <3>;13\r\n3;Speler <2>;5\r\n"
                                        "4;\"Jan; \"\"de\"\" Wit\";5\r\n");
    // SlemsCSV reads these settings itself, without a new Rangschik in between. ToonSpecs adds a
    // column per session, and RangExEquo turns the ranks 3 and 4 of the two tied players into (3)
    // for both.
    st.ToonSpecs = 1;
    st.RangExEquo = 1;
    EXPECT_EQ(modMaakCSV::SlemsCSV(st), "Rang;Naam;Totaal;03;05;07\r\n1;Speler <4>;14;14;0;0\r\n2;Speler <3>;13;13;0;0\r\n"
                                        "(3);Speler <2>;5;5;0;0\r\n(3);\"Jan; \"\"de\"\" Wit\";5;5;0;0\r\n");
    st.RangExEquo = 0;
    // "3-5" takes in the sessions labelled 03 and 05, and "7" the one labelled 07. For the leader
    // the first group adds up to 14 + 0; the second has no points and gives an empty cell, where a
    // single session gives 0.
    ASSERT_TRUE(modGroeperenJa::Groepeer(st, "Ronde1:3-5\nRonde2:7", 7));   // by session-list number
    EXPECT_TRUE(modMaakCSV::SlemsCSV(st).startsWith("Rang;Naam;Totaal;Ronde1;Ronde2\r\n1;Speler <4>;14;14;\r\n"))
        << modMaakCSV::SlemsCSV(st).toStdString();
}

TEST(GrandeloHtml, PageWithEscapedTexts) {
    tlm::TestMeldingen m;
    grandelo::Staat st(m);
    Vul(st, 1, 2);
    st.ClubNaam = "De <Troef> & Co";
    st.ToonSpecs = 1;
    // The date is passed in, so the page does not change with the day on which the test runs.
    const QString h = modMaakHtml::HtmlTekst(st, QDate(2026, 12, 17));
    // The page is compared character by character, so a change to a tag or blank in it needs the
    // same change here. The session without points shows a non-breaking blank, not the 0 of the
    // CSV.
    EXPECT_EQ(h,
              "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
              "<title>Grandelo</title><STYLE TYPE=text/css>BODY { font-family:sans-serif;}"
              "H5 { font-weight:normal;}</STYLE></head><body><table BORDER=1 FRAME=BOX RULES=ALL cellspacing=0>"
              "<tr ><td colspan=5 BGCOLOR=#99CCFF align=center><font size=5><b>Grandelo per 17-12-2026</b></font></td></tr>"
              "<tr ><td colspan=5 align=center><font size=2>Bridgeclub De &lt;Troef&gt; &amp; Co</font></td></tr>"
              "<tr BGCOLOR=#E0E0E0 align=center><td><font size=3><b>Rang</b></font></td><td align=left><font size=3><b>"
              "Speler</b></font></td><td><font size=3><b>Totaal</b></font></td><td><font size=3><b>03</b></font></td>"
              "<td><font size=3><b>05</b></font></td></b></font></tr><tr align=center><font size=2><td><b>1</b></td>"
              "<td align=left>Speler &lt;1&gt;</td><td><b>5</b></td><td >5</td><td>&nbsp;</td></tr>"
              "</font></table></body> </html>");
    st.ToonSpecs = 0;
    // The title spans three fixed columns plus one for each session shown: 5 above, 3 without
    // ToonSpecs.
    EXPECT_TRUE(modMaakHtml::HtmlTekst(st, QDate(2026, 12, 17)).contains("<td colspan=3 "));
}

struct Geprint {
    tlm::Opnamevlak v;
    modPrinten::PaginaIndeling p;
    // The layout p is worked out in the initialiser list, because the body already draws with it.
    Geprint(const grandelo::Staat& st, int breedte = 15) : p(modPrinten::PaginaInstellen(st, breedte)) {
        modPrinten::PrintKlassement(v, st, p, QDate(2026, 12, 17));
    }
    // Counts the drawn texts equal to t over all pages together: a heading repeated on two pages
    // counts twice, and a text that merely contains t does not count.
    int Telling(const QString& t) const {
        int n = 0;
        for (const auto& o : v.opdrachten())
            if (o.soort == tlm::Opdrachtsoort::Tekst && o.tekst == t) ++n;
        return n;
    }
};

TEST(GrandeloPrint, OrientationAndColumnsPerPage) {
    struct Geval {
        int sessies;
        bool gegroepeerd;
        bool liggend;
        int perPagina;
    };
    // These are the turning points: 22 sessions still fit upright and 23 turn the page; for groups
    // that happens between 9 and 10. KolommenPerPagina is the room on the page, not the number in
    // use: 23 sessions give 37.
    const Geval gevallen[] = {{22, false, false, 22}, {23, false, true, 37}, {9, true, false, 9}, {10, true, true, 14}};
    for (const auto& g : gevallen) {
        tlm::TestMeldingen m;
        grandelo::Staat st(m);
        Vul(st, 3, g.sessies);
        if (g.gegroepeerd) {
            QString tekst;
            // The group numbers start at 1 and the session labels at 03, so G1 and G2 match no
            // chosen session. Groepeer accepts such groups.
            for (int i = 1; i <= g.sessies; ++i) tekst += QString("G%1:%1\n").arg(i);
            ASSERT_TRUE(modGroeperenJa::Groepeer(st, tekst, g.sessies));
        }
        const auto p = modPrinten::PaginaInstellen(st, 15);
        EXPECT_EQ(p.Liggend, g.liggend) << g.sessies;
        EXPECT_EQ(p.KolommenPerPagina, g.perPagina) << g.sessies;
    }
}

TEST(GrandeloPrint, HeadingsBeyondThePageShowArrows) {
    tlm::TestMeldingen m;
    grandelo::Staat st(m);
    Vul(st, 3, 40, 1);
    Geprint g(st);
    EXPECT_TRUE(g.p.Liggend);
    EXPECT_EQ(g.Telling(">>"), 1);
    // The labels run 01, 03, 05 and so on, so "37" is the heading of the 19th session, well inside
    // the 37 columns that a landscape page holds.
    const auto* kop = g.v.zoekTekst("37");
    ASSERT_NE(kop, nullptr);
    EXPECT_EQ(kop->lettertype.punten, 8);
    EXPECT_EQ(g.v.zoekTekst("38"), nullptr);   // "38" is neither a heading nor a value here

    tlm::TestMeldingen m2;
    grandelo::Staat gst(m2);
    Vul(gst, 3, 15);
    QString tekst;
    for (int i = 1; i <= 15; ++i) tekst += QString("G%1:%1\n").arg(i);
    ASSERT_TRUE(modGroeperenJa::Groepeer(gst, tekst, 15));
    Geprint gg(gst);
    // The page has room for 14 groups: the 14th is drawn, and arrows show that there are more. G14
    // matches no session, as the labels here are odd, and still gets its heading.
    EXPECT_EQ(gg.Telling("G14"), 1);
    EXPECT_EQ(gg.Telling("G15"), 0);
    EXPECT_EQ(gg.Telling(">>"), 1);
}

TEST(GrandeloPrint, RowsPerPageNamesCutAndHeader) {
    tlm::TestMeldingen m;
    grandelo::Staat st(m);
    st.ClubNaam = "De Demo";
    Vul(st, 56, 2);
    // Player 56 has 10 + 56 = 66 points and leads the ranking, so this name stands on the first
    // page.
    st.SpelerNaam[56] = "Wilhelmina Johanna Cornelia van der Boomgaard-Lansink";
    modKlassement::Rangschik(st);
    Geprint g(st);
    EXPECT_EQ(g.v.aantalPaginas(), 2);
    // Title, club name and column headings come back on each page, hence 2 for each.
    EXPECT_EQ(g.Telling("Grandelo (per 17-12-2026)"), 2);
    EXPECT_EQ(g.Telling("Bridgeclub De Demo"), 2);
    int opTwee = 0;
    for (const auto& o : g.v.opdrachten())
        if (o.pagina == 2 && o.soort == tlm::Opdrachtsoort::Tekst && o.tekst.startsWith("Speler <")) ++opTwee;
    // A page holds 55 rows, so 56 players leave one for the second.
    EXPECT_EQ(opTwee, 1);
    // The long name gets the room it needs: whole, and within its column.
    bool gevonden = false;
    for (const auto& o : g.v.opdrachten())
        if (o.soort == tlm::Opdrachtsoort::Tekst && o.tekst.startsWith("Wilhelmina")) {
            gevonden = true;
            EXPECT_EQ(o.tekst, st.SpelerNaam[56]);
            // KolomX is measured from p.links. The name must end at least 0.5 before KolomX[3],
            // the right edge of its column.
            EXPECT_LE(o.links + o.breedte, g.p.links + g.p.KolomX[3] - 0.5);
        }
    EXPECT_TRUE(gevonden);
    EXPECT_EQ(g.Telling("Totaal"), 2);
}

// The column of names as wide as the longest needs, and the session columns after it: a
// 30-character name stands whole in the PDF, beside its total, however long the other names.
TEST(GrandeloPrint, LangeNaamHeelInDePdf) {
    // pdftotext is a separate program; where it is not on the search path the test is skipped and
    // does not fail.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext ontbreekt";
    struct Geval {
        const char* naam;
        int sessies;
    };
    const Geval gevallen[] = {{"Jan-Willem de Boer-Smitshuizen", 2},   // 30 characters
                              {"Jan-Willem de Boer-Smitshuizen", 30},
                              {"Wilhelmina Johanna Cornelia van der Boomgaard-Lansink", 22}};
    for (const auto& g : gevallen) {
        tlm::TestMeldingen m;
        grandelo::Staat st(m);
        Vul(st, 4, g.sessies);
        st.SpelerNaam[3] = QString::fromLatin1(g.naam);
        modKlassement::Rangschik(st);
        QTemporaryDir d;
        // With 1 no name is asked for: the file is written as Grandelo.pdf in PdfMap.
        st.Win2PdfKeuze = 1;
        st.PdfMap = d.path();
        ASSERT_TRUE(modPrinten::MaakSlemsPdf(st, 15)) << m.teksten().join("|").toStdString();
        QProcess p;
        // "-layout" keeps the cells of a row on one line of text, which the search below depends
        // on; the final "-" sends the text to standard output.
        p.start("pdftotext", {"-layout", d.filePath("Grandelo.pdf"), "-"});
        ASSERT_TRUE(p.waitForFinished(20000));
        const QString tekst = QString::fromUtf8(p.readAllStandardOutput());
        QString regel;
        for (const QString& r : tekst.split(u'\n'))
            if (r.contains("Jan-Willem") || r.contains("Wilhelmina")) regel = r;
        EXPECT_TRUE(regel.contains(QString::fromLatin1(g.naam))) << regel.toStdString();
        // The total follows the name, not over it.
        const auto p2 = modPrinten::PaginaInstellen(st, 15);
        // Even the longest name has to leave room for at least one session column.
        EXPECT_GE(p2.KolommenPerPagina, 1);
        // Player 3 has 10 + 3 = 13 points. simplified turns the blanks between the columns into
        // one, so name and total can be matched as one text.
        EXPECT_TRUE(regel.simplified().contains(QString::fromLatin1(g.naam) + " 13")) << regel.toStdString();
    }
}

// Without the PDF driver the name is asked: in the PDF folder, "Grandelo.pdf" proposed, PDF
// files only; a cancelled dialog makes nothing and says so.
TEST(GrandeloPrint, PdfNaamGevraagdInDePdfMap) {
    tlm::TestMeldingen m;
    grandelo::Staat st(m);
    Vul(st, 4, 2);
    modKlassement::Rangschik(st);
    QTemporaryDir d;
    st.Win2PdfKeuze = 0;
    st.PdfMap = d.filePath("pdfs");
    // No file has been put in gekozenBestanden yet, so the dialog counts as cancelled.
    EXPECT_FALSE(modPrinten::MaakSlemsPdf(st, 15));
    EXPECT_EQ(m.bestandVragen.last(), "Opslaan als Grandelo.pdf|" + d.filePath("pdfs/Grandelo.pdf"));
    EXPECT_EQ(m.bestandFilters.last(), "PDF-bestanden (*.pdf)");
    EXPECT_EQ(m.teksten().last(), "Er is een fout opgetreden bij het maken van het PDF-bestand of er is afgebroken.");
    // The chosen name has no extension, and ".pdf" is added to it. The test does not make the
    // folder pdfs itself, so it has to come into being during the calls.
    m.gekozenBestanden = {d.filePath("pdfs/Slems")};
    ASSERT_TRUE(modPrinten::MaakSlemsPdf(st, 15)) << m.teksten().join("|").toStdString();
    EXPECT_TRUE(QFile::exists(d.filePath("pdfs/Slems.pdf")));
}

// The printed ranking with a club's longest names and club name, in portrait, landscape and
// beyond the page's columns, grouped and not: nothing over another text, across a rule or
// past the paper.
TEST(GrandeloPrint, OpmaakMetLangeNamen) {
    struct Geval {
        int sessies;
        bool gegroepeerd;
    };
    // 40 sessions and 20 groups are more than the 37 and 14 columns that a landscape page holds
    // with short names, so these cases also draw the arrows.
    for (const Geval g : {Geval{3, false}, Geval{22, false}, Geval{40, false}, Geval{9, true}, Geval{20, true}}) {
        tlm::TestMeldingen m;
        grandelo::Staat st(m);
        st.ClubNaam = tlm::toets::LangeClubnaam();
        Vul(st, 6, g.sessies);
        // The remainder keeps the index inside LangeSpelers when that holds fewer than seven
        // names; some names then come back.
        for (int r = 1; r <= 6; ++r)
            st.SpelerNaam[static_cast<size_t>(r)] =
                tlm::VolleNaam(tlm::toets::LangeSpelers()[static_cast<size_t>(r) % tlm::toets::LangeSpelers().size()]);
        // Points in every session, two figures each.
        for (auto& sp : st.SlemPunten)
            for (auto& p : sp.punten) p = 10 + sp.sleutel;
        // Names and points have both changed since Vul, so the ranking is made again. The totals
        // can reach three figures: player 6 has 16 in each of 40 sessions, which is 640.
        modKlassement::Rangschik(st);
        if (g.gegroepeerd) {
            QString tekst;
            for (int i = 1; i <= g.sessies; ++i) tekst += QString("Ronde%1:%1\n").arg(i);
            ASSERT_TRUE(modGroeperenJa::Groepeer(st, tekst, g.sessies));
        }
        // KlassementDocument lays out the ranking and TekenDocument draws it on the recording
        // surface; Opmaakfouten then works from the recorded commands and gives a text for each
        // fault.
        const auto doc = modPrinten::KlassementDocument(st, 15, QDate(2026, 12, 17));
        tlm::Opnamevlak v;
        tlm::TekenDocument(*doc, v);
        const QString fouten = tlm::toets::Opmaakfouten(v).join(u'\n');
        // The loop sets no trace, so the failure text itself names the case.
        EXPECT_TRUE(fouten.isEmpty()) << fouten.toStdString() << "\n" << g.sessies << " zittingen, gegroepeerd " << g.gegroepeerd;
    }
}

}  // namespace moduitvoer_test
