// The slip options window and the top-integral slips window, on a small session of two
// lines whose boards the scoring code scores.

#include "frmPrintScorebr_TI.h"
#include "frmScorebriefjes.h"

#include "Bestanden.h"
#include "ContractLezer.h"
#include "Getallen.h"
#include "Opmaakkeuring.h"
#include "Opnamevlak.h"
#include "Printen.h"
#include "ResultatenTestHulp.h"
#include "TestOmgeving.h"
#include "UitslagVensterHulp.h"
#include "frmMainUitslag.h"
#include "modZitData.h"
#include "modPdfUitvoer.h"
#include "modZitDefaults.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace frmscorebriefjes_test {

namespace {

// Records the calls of the window instead of opening anything, so a test can compare which form
// was asked for, in what order, and how the line list was switched.
struct Vensters : ScorebriefjesVensters {
    QStringList geopend;
    QList<bool> lijnlijst;
    ScorebriefTI::Opties opties;
    void toonScorebrTI(talmoro::Staat&, const ScorebriefTI::Opties& o, QWidget*) override {
        geopend << "TI";
        opties = o;
    }
    void toonScorebrParen(frmScorebriefjes& v, bool verborgen) override {
        // The line number shows which line was passed: B gives "Paren 2", and a batch run would
        // give "Paren 2 verborgen".
        geopend << QString("Paren %1%2").arg(v.gekozenLijn()).arg(verborgen ? " verborgen" : "");
    }
    void toonScorebrIndiv(frmScorebriefjes&) override { geopend << "Indiv"; }
    void MaakPDFs(frmScorebriefjes&, const QString& soort) override { geopend << "PDF " + soort; }
    void zetLijnlijstAan(bool aan) override { lijnlijst << aan; }
};

// Each test gets a fresh session and fresh recorders. They are members, so they outlive the
// windows made in a test body, whose destructors may still call vensters.
class ScorebriefjesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in a helper only leaves that helper; the wrapper makes SetUp stop as
        // well.
        ASSERT_NO_FATAL_FAILURE(resultatentest::OpenTestZitting(ts, "paren"));
        const char* namen[] = {"Jan Jansen", "Piet Pietersen", "Klaas Vaak", "Anna Smit",
                               "Els de Vries", "Rob Bakker", "Mies Bouwman", "Henk Visser"};
        // Line A gets numbers 101 to 108 and line B 201 to 208 with the same names in reverse. So
        // 101 and 102 form pair A1, Jan Jansen and Piet Pietersen, and 201 is Henk Visser.
        for (int i = 0; i < 8; ++i) {
            st.SpelerNamen.zet(101 + i, namen[i]);
            st.SpelerNamen.zet(201 + i, namen[7 - i]);
        }
        // The movement the contracts were played on: three rounds of two tables.
        ASSERT_TRUE(tlm::SchrijfRegelsAtomair(
            ts.pad("Schemas.txt"),
            {"00000104P04R03T02G03##Howell_4_paren", "Schemanr:104 Howell_4_paren", "          T01     T02   ",
             "Ronde 1| 1- 2:A| 3- 4:A", "Ronde 2| 1- 3:B| 4- 2:B", "Ronde 3| 1- 4:C| 2- 3:C", ""}));
        // Both lines point to the movement written above by its number, 104.
        for (int l = 1; l <= 2; ++l) st.LijnTabel(l, 12) = "104";
        st.ZittingTitel = "Dinsdagavond";
        st.ClubNaam = "BC De Troef";
    }
    // Turns the two-line session into a top-integral one. The flags come first because the result
    // code reads the state. The result run then writes the ranks that the slips show, and the pair
    // list of the group is built last. Call it after setting names and titles and before opening a
    // window.
    void TopIntegraal() {
        st.TopIntegraal = 1;
        st.chkUitslag_TI = 1;
        st.TIlijnen = "AB";
        struct Stil : frmMainUitslag::UitslagVensters {} stil;
        frmMainUitslag::cmdZittingUitslag_Click(st, stil);   // writes the ranks
        ASSERT_EQ(st.LeesStatus, 0);
        frmMainUitslag::BouwTIparen(st);
    }
    // Expected texts are written with a comma here; this puts in the decimal sign of the system,
    // so they match under any locale.
    QString Dec(const QString& s) const { return QString(s).replace(u',', tlm::SysteemDecimaalTeken()); }
    talmoro::TestStaat ts;
    // A short name for the state inside ts, which must be declared first because members are
    // initialised in order.
    talmoro::Staat& st = ts.st;
    Vensters vensters;
    tlm::TestPrinterkeuze keuze;
    UitslagVensterHulp hulp;
};

TEST_F(ScorebriefjesTest, OptiesVenster) {
    st.CombiTafelLijnen = QStringList({"", "", "", "AB"});
    st.LijnTabel.behoudMaak(3, 15);
    // C gets two pairs, so its absence from the list below can only come from the combination
    // entry.
    st.LijnTabel(3, 3) = "2";
    st.cmbUitvLijn << "C";
    st.MaakPDF = 1;
    frmScorebriefjes w(st, vensters);
    w.show();
    EXPECT_EQ(w.windowTitle(), "Printen van scorebriefjes");
    EXPECT_EQ(w.cmbLijn->count(), 2);   // C is a combination table
    EXPECT_EQ(w.cmbLijn->currentText(), "A");
    EXPECT_EQ(vensters.lijnlijst, QList<bool>{false});
    for (QCheckBox* c : {w.chkZitPerc, w.chkZitRang, w.chkNamenTja, w.chkSymbJa}) EXPECT_TRUE(c->isChecked());
    EXPECT_EQ(w.chkZitPerc->text(), "Zitting-% tonen");
    EXPECT_TRUE(w.opt10ro->isChecked());
    EXPECT_FALSE(w.FrameRonden->isVisible());
    EXPECT_FALSE(w.Label12->isVisible());
    EXPECT_FALSE(w.FrameAttentie->isVisible());
    EXPECT_EQ(w.cmdAfdruk->text(), "Toon/Print scorebriefjes voor lijn A");
    EXPECT_TRUE(w.cmdMaakPDF_C->isVisible());
    EXPECT_TRUE(w.cmdMaakPDF_CR->isVisible());
    // Changing the index from code does not emit activated, so the handler is called by hand as a
    // user's choice would do.
    w.cmbLijn->setCurrentIndex(1);
    w.cmbLijn_Click();
    EXPECT_EQ(w.cmdAfdruk->text(), "Toon/Print scorebriefjes voor lijn B");
    w.cmdAfdruk->click();
    w.cmdMaakPDF_CR->click();
    // The main button passes line B, 66 - 64 = 2, and not hidden. The PDF button reaches the
    // overridden MaakPDFs, so no file is written.
    EXPECT_EQ(vensters.geopend, QStringList({"Paren 2", "PDF CR"}));
    // B loses its pairs while it is still in the list and still chosen. The click reads the count
    // again and warns.
    st.LijnTabel(2, 3) = "0";
    w.cmdAfdruk->click();
    EXPECT_EQ(ts.env.meldingen.teksten(), QStringList{"Deze lijn heeft GEEN paren!"});
    w.txtOpm1->setText("Tot volgende week");
    w.chkSymbJa->setChecked(false);
    EXPECT_EQ(w.opties().txtOpm1, "Tot volgende week");
    EXPECT_FALSE(w.opties().chkSymbJa);
    w.cmdEinde->click();
    // Checked while w still exists, so the second value comes from the close event and not from
    // the destructor.
    EXPECT_EQ(vensters.lijnlijst, QList<bool>({false, true}));
}

TEST_F(ScorebriefjesTest, TopintegraalEnButler) {
    struct Geval { int ti; int imps; int indiv; int maakPdf; QString perc; bool pdf, pdfR; QString knop; };
    // The first case is top-integral and hides the line list. The second combines IMP scores with
    // an individual movement, which keeps "pdf" but hides "pdf+R". The third has PDF output off,
    // which hides both buttons.
    const std::vector<Geval> gevallen = {
        {1, 0, 0, 1, "Zitting-% tonen", true, true, "Toon/Print scorebriefjes Topintegraal. (over alle lijnen)"},
        {0, 1, 1, 1, "Zitting-IMPs tonen", true, false, "Toon/Print scorebriefjes voor lijn A"},
        {0, 0, 0, 0, "Zitting-% tonen", false, false, "Toon/Print scorebriefjes voor lijn A"},
    };
    for (const Geval& g : gevallen) {
        // The session is shared by the cases, so each one sets all five values; otherwise the
        // previous case would show through.
        st.chkUitslag_TI = g.ti;
        st.TopIntegraal = g.ti;
        st.chkImpScores = g.imps;
        st.IndivSchema = g.indiv;
        st.MaakPDF = g.maakPdf;
        vensters.geopend.clear();
        frmScorebriefjes w(st, vensters);
        // isVisible() is true only for controls in a shown window, so the checks on visibility
        // need this call.
        w.show();
        EXPECT_EQ(w.chkZitPerc->text(), g.perc);
        EXPECT_EQ(w.cmdMaakPDF_C->isVisible(), g.pdf);
        EXPECT_EQ(w.cmdMaakPDF_CR->isVisible(), g.pdfR);
        EXPECT_EQ(w.cmdAfdruk->text(), g.knop);
        EXPECT_EQ(w.cmbLijn->isVisible(), g.ti == 0);
        EXPECT_EQ(w.Label12->isVisible(), g.ti == 1);
        w.cmdAfdruk->click();
        // The form follows the same order of choice as the click handler: top-integral first, then
        // individual, then pairs for the first line.
        EXPECT_EQ(vensters.geopend, QStringList(g.ti ? "TI" : g.indiv ? "Indiv" : "Paren 1"));
    }
}

TEST_F(ScorebriefjesTest, TopintegraleBriefjes) {
    TopIntegraal();
    ScorebriefTI::Opties o;
    o.txtOpm1 = "Tot volgende week";
    frmPrintScorebr_TI w(st, o, keuze, hulp);
    w.show();
    EXPECT_EQ(w.windowTitle(), "Afdrukvoorbeeld van de scorebriefjes");
    EXPECT_EQ(w.cmdAnnuleren->text(), "Terug");
    EXPECT_EQ(w.cmdPrinten->text(), "Printen ...");
    EXPECT_EQ(w.Label2->text(), "(Aant stand lijnen 0)");
    const auto& g = w.gegevens();
    EXPECT_EQ(g.R, 3);
    EXPECT_EQ(g.B, 2);
    // Two lines, two tables, three rounds and two pairs a table: 24 entries, one for each of the 8
    // pairs in each of the 3 rounds.
    ASSERT_EQ(g.List1.size(), 2 * 2 * 3 * 2);
    EXPECT_EQ(g.List1.first(), "A01R0102:0102T01#01");
    EXPECT_TRUE(g.List1.contains("B02R0204-0402T02#03"));
    // The entries follow the movement: in round 3 table 2 has "2- 3:C", so pair 3 of line A meets
    // pair 2 there. With two boards a round, set C starts at board 5.
    EXPECT_TRUE(g.List1.contains("A03R0302-0203T02#05"));
    // 8 + 12 + 2 x 3.8 + 10.5 high: seven a portrait page, so two pages for eight pairs.
    EXPECT_FALSE(w.indeling().liggend);
    // One slip is 38.1 high, so seven take 266.7 and an eighth would bring 304.8, more than the
    // 297 of an upright A4.
    EXPECT_EQ(w.indeling().perPagina, 7);
    EXPECT_EQ(w.aantalPaginas(), 2);
    EXPECT_EQ(w.txtAantPages->text(), "(Totaal 2)");

    tlm::Opnamevlak v;
    tlm::TekenDocument(w.document(), v, 1, 1);
    // The date stands once on each slip, so counting it counts the slips; the eighth is on page 2.
    EXPECT_EQ(v.zoekTeksten(st.ZittingDatum).size(), 7u);   // seven slips on page 1
    const auto* a1 = v.zoekTekst("A1  Jan Jansen - Piet Pietersen");
    ASSERT_NE(a1, nullptr);
    // Pair A1 as in the result: 72.22 % over the group, rank (1) from the session result file.
    EXPECT_NE(v.zoekTekst(Dec("Zitting%: (TI:AB) 72,22%   Rang:(1)")), nullptr);
    EXPECT_NE(v.zoekTekst("(1-2)"), nullptr);
    EXPECT_NE(v.zoekTekst("Klaas Vaak+"), nullptr);   // A2 in round 1
    EXPECT_NE(v.zoekTekstMet("gespeeld: "), nullptr);

    QTemporaryDir uit;
    // The test printer choice writes its PDF into this temporary folder, which is deleted at the
    // end of the test.
    keuze.pdfMap = uit.path();
    w.cmdPrinten->click();
    ASSERT_EQ(keuze.bestanden.size(), 1);
    EXPECT_EQ(w.laatstePrint().paginas, 2);
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    // The tool is optional. The checks on the window and the drawn page have run by now; only the
    // look into the PDF is skipped.
    if (pdfinfo.isEmpty()) GTEST_SKIP() << "pdfinfo (poppler-utils) ontbreekt: de PDF is niet gecontroleerd";
    QProcess p;
    p.start(pdfinfo, {keuze.bestanden[0]});
    ASSERT_TRUE(p.waitForFinished(-1));
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+2")));
    // Setting this variable to a path keeps a copy of the PDF to look at. QFile::copy does not
    // overwrite, so an existing file there stays as it is.
    const QString kopie = qEnvironmentVariable("TLM_SLIPS_PDF");
    if (!kopie.isEmpty()) QFile::copy(keuze.bestanden[0], kopie);
}

TEST_F(ScorebriefjesTest, HoogstensVijftienPaginas) {
    TopIntegraal();
    // At seven slips a page, 7 x 16 = 112 pairs fill exactly 16 pages, one above the limit.
    st.TIaantalParen = 7 * 16;   // the pair count at opening sets the pages
    frmPrintScorebr_TI w(st, ScorebriefTI::Opties{.txtOpm1 = "x"}, keuze, hulp);
    // The document keeps all 16 pages while the preview and its scroll bar stop at 15. The message
    // is already there although the window was never shown, so opening it is enough.
    EXPECT_EQ(w.aantalPaginas(), 16);
    EXPECT_EQ(w.getoondePaginas(), 15);
    EXPECT_EQ(w.Bladscroll->maximum(), 15);
    EXPECT_EQ(w.txtAantPages->text(), "(Totaal 16)");
    EXPECT_EQ(ts.env.meldingen.teksten(),
              QStringList{"\r\nEr worden niet meer dan 15 pagina's tegelijk geprint!\r\n"});
}

TEST_F(ScorebriefjesTest, RankpuntenZonderFormule) {
    TopIntegraal();
    struct Hulp : UitslagVensterHulp {
        int vragen = 0;
        // Stands in for the window that asks for the ranking formula and answers that there is
        // none, by leaving RankCompl at 0.
        void diaRankSpecs(talmoro::Staat& s) override {
            ++vragen;
            s.RankCompl = 0;
        }
    } h;
    frmPrintScorebr_TI w(st, ScorebriefTI::Opties{}, keuze, h);
    EXPECT_TRUE(w.chkToonRank->isEnabled());
    // Ticking the box asks for the formula once. Without one the box goes back to unticked, and
    // that must not ask a second time.
    w.chkToonRank->click();
    EXPECT_EQ(h.vragen, 1);
    EXPECT_FALSE(w.chkToonRank->isChecked());
    // The ranking box depends on the option for the session percentage: with it off, the box is
    // disabled from the start.
    frmPrintScorebr_TI zonder(st, ScorebriefTI::Opties{.chkZitPerc = false}, keuze, h);
    EXPECT_FALSE(zonder.chkToonRank->isEnabled());
}

// The preview's bottom bar, ranking controls included: every control gets the room its
// caption asks and lies inside the window.
TEST_F(ScorebriefjesTest, TopintegraleBalkPast) {
    TopIntegraal();
    frmPrintScorebr_TI w(st, ScorebriefTI::Opties{}, keuze, hulp);
    w.show();
    // Lets the pending layout and show events finish, so the widths measured below are the final
    // ones.
    QApplication::processEvents();
    int gezien = 0;
    for (QWidget* d : w.findChildren<QWidget*>()) {
        if (!d->isVisible() || (!qobject_cast<QAbstractButton*>(d) && !qobject_cast<QLabel*>(d))) continue;
        // Everything inside the scrolling page area is left out; that part may be larger than the
        // window.
        if (d->parentWidget() == w.P7a->viewport() || w.P7a->isAncestorOf(d)) continue;
        ++gezien;
        const QString naam = d->objectName() + " \"" + d->property("text").toString() + '"';
        // (a push button: its caption with room for the frame; the style's least button
        // width does not count)
        const int nodig = qobject_cast<QPushButton*>(d)
                              ? d->fontMetrics().horizontalAdvance(d->property("text").toString()) + 8
                              : d->sizeHint().width();
        EXPECT_GE(d->width(), nodig) << naam.toStdString();
        EXPECT_TRUE(w.rect().contains(QRect(d->mapTo(&w, QPoint(0, 0)), d->size()))) << naam.toStdString();
    }
    // Guards against a loop that skipped everything and so checked nothing.
    EXPECT_GE(gezien, 7);
}

}  // namespace

namespace {

// Gives the output of pdfinfo for a file, or an empty text when the tool is not installed; callers
// use that to tell the two apart.
QString PdfInfo(const QString& pad) {
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    if (pdfinfo.isEmpty()) return QString();
    QProcess p;
    p.start(pdfinfo, {pad});
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// "pdf" and "pdf+R" of the slip window write the slips through the PDF run: a top-integral
// group once, one file named and titled after the group ("TopInt-AB"), not after its first
// line; the top-integral result of the run is one file of the group too.
TEST_F(ScorebriefjesTest, PdfKnoppenMakenDeBriefjes) {
    ASSERT_NO_FATAL_FAILURE(TopIntegraal());
    st.MaakPDF = 1;
    st.Win2PDFaan = 1;
    st.ActieveZitting = "Paren";
    st.ZittingDatum = "05-03-2024";
    st.PDFMap = ts.pad("TLMpdfs");
    QDir().mkpath(st.PDFMap);
    // The base class itself, not the recorder, so the clicks below really write files.
    ScorebriefjesVensters echt;   // the program's own PDF run
    const QString uss = st.ZittingenMap + "/Paren/USS/PDFs/";
    // The loop holds pointers to the two button fields, so both buttons go through the same
    // checks, each in a window of its own.
    for (auto knop : {&frmScorebriefjes::cmdMaakPDF_C, &frmScorebriefjes::cmdMaakPDF_CR}) {
        // Messages and file of the first button are removed, so the second cannot pass on what the
        // first left behind.
        ts.env.meldingen.getoond.clear();
        QFile::remove(uss + "2024-03-05_Scorebr_TopInt-AB.pdf");
        frmScorebriefjes venster(st, echt);
        (venster.*knop)->click();
        EXPECT_EQ(ts.env.meldingen.teksten().value(0), "Gemaakt: PDF-Scorebriefjes voor TopInt-AB")
            << ts.env.meldingen.teksten().join(u'|').toStdString();
        const QString pdf = uss + "2024-03-05_Scorebr_TopInt-AB.pdf";
        ASSERT_TRUE(QFileInfo::exists(pdf));
        // Exactly one slip file may be there: a run that also made one for each line would show
        // more names.
        EXPECT_EQ(QStringList{"2024-03-05_Scorebr_TopInt-AB.pdf"}, QDir(uss).entryList({"*Scorebr*"}));
        EXPECT_FALSE(QFileInfo::exists(st.PDFMap + "/Rank0-A.pdf"));   // that copy is for results only
        const QString info = PdfInfo(pdf);
        if (info.isEmpty()) GTEST_SKIP() << "pdfinfo (poppler-utils) ontbreekt";
        EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+Scorebriefjes van TopInt-AB\\n"))) << info.toStdString();
    }
    // The run takes the kind as a variable. With "Z" it makes the session result, and its return
    // value lists the files in the order made: first the one in the session folder, then the copy
    // in PDFMap.
    QString soort = "Z";
    modPdfUitvoer::UitslagBronnen uitslag;
    const QStringList gemaakt = modPdfUitvoer::MaakPDFs(st, soort, uitslag);
    EXPECT_EQ((QStringList{st.ZittingenMap + "/Paren/USS/PDFs/2024-03-05_ZitUitslag_TopInt-AB.pdf",
                           st.PDFMap + "/Rank0-TopInt-AB.pdf"}),
              gemaakt);
    // Stops before gemaakt[0] is read from an empty list.
    ASSERT_FALSE(gemaakt.isEmpty());
    // In the loop above pdfinfo has already answered, so an empty text here cannot mean that the
    // tool is absent.
    EXPECT_TRUE(PdfInfo(gemaakt[0]).contains(QRegularExpression("Title:\\s+Zittinguitslag van TopInt-AB\\n")));
}

// The top-integral slips of the window with the club's longest names and a long remark:
// every page of the document it prints keeps its texts apart and on the paper.
TEST_F(ScorebriefjesTest, TopintegraleBriefjesLangeNamen) {
    const auto& lang = tlm::toets::LangeSpelers();
    for (int i = 0; i < 8; ++i) {
        // The remainder starts the names again when there are fewer than eight: with five, i = 7
        // takes name 2 for line A and name 3 for line B. The shift by one gives the lines
        // different pairs.
        st.SpelerNamen.zet(101 + i, tlm::VolleNaam(lang[static_cast<size_t>(i) % lang.size()]));
        st.SpelerNamen.zet(201 + i, tlm::VolleNaam(lang[static_cast<size_t>(i + 1) % lang.size()]));
    }
    st.ClubNaam = tlm::toets::LangeClubnaam();
    st.ZittingTitel = tlm::toets::LangeZittingnaam();
    // Called after the long names and titles are set, so the results and the pair list are built
    // with them.
    TopIntegraal();
    // The ranking changes what a slip shows, so the layout is checked both without and with it.
    for (const bool rank : {false, true}) {
        ScorebriefTI::Opties o;
        o.txtOpm1 = "Volgende week dinsdag geen bridge: de zaal is verhuurd aan de harmonie";
        o.toonRank = rank;
        frmPrintScorebr_TI w(st, o, keuze, hulp);
        // A new recording surface for each round keeps the texts of the two documents from being
        // compared with each other.
        tlm::Opnamevlak v;
        tlm::TekenDocument(w.document(), v);
        // The faults are joined to one text and compared with "", so a failure prints which faults
        // there are, followed by all the texts drawn.
        EXPECT_EQ(tlm::toets::Opmaakfouten(v).join(u'\n').toStdString(), "") << tlm::toets::Teksten(v).toStdString();
    }
}

}  // namespace

}  // namespace frmscorebriefjes_test
