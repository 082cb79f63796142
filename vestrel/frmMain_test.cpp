/*
 * Drives the main window as a user would, but by setting controls and calling the handlers
 * directly. ProefOmgeving supplies the Staat, a temporary folder, test backups and a message
 * recorder that also answers the file dialog. Modal windows go through a replaced toonModaal and
 * printing through a TestPrinterkeuze that writes PDF files, so no test waits for a person. The
 * first tests follow the choices and the failures; the last ones open every sheet window on the
 * demo backup and read the printed text back with pdftotext.
 */
#include "frmMain.h"

#include "VestrelProef.h"
#include "Printen.h"
#include "Voorbeeldvenster.h"
#include "Vensterkeuring.h"
#include "frmCtrAnalyse.h"
#include "frmInvulForm.h"
#include "Spelbladvenster.h"
#include "frmUitleg.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace frmMain_test {

// Every window these tests show is checked as it goes: it fits the small screen, its captions
// read whole and its controls lie side by side.
static const bool keuring = tlm::toets::KeurVenstersBijSluiten();

using vestrelproef::ProefOmgeving;

// One long walk in which each step builds on the state left by the previous one: cancel, first
// backup, competition session, typed boards, sheets and a top-integral session. Moving a step
// changes what the later checks see.
TEST(VestrelHoofdvenster, BackupZittingEnLijnKiezen) {
    ProefOmgeving o;
    // Must be set before the dialog opens, since the start folder is derived from it.
    o.st.DocumentenMap = o.tmp.path();
    vestrel::frmMain f(o.st);
    EXPECT_EQ("Maken van Vestrel", f.windowTitle());
    EXPECT_FALSE(f.fraTonen->isEnabled());

    // The dialog starts in Documents/Backups-NBB; cancelling changes nothing.
    f.cmdKiesNBBDatamap_Click();
    // No file has been queued yet, so the dialog answers with an empty name, and that counts as a
    // cancel.
    EXPECT_EQ(1, o.st.BackupStatus);
    ASSERT_EQ(1, o.meldingen.bestandVragen.size());
    EXPECT_TRUE(o.meldingen.bestandVragen[0].endsWith("|" + o.tmp.path() + "/Backups-NBB"));

    // Queues the answer for the next file dialog, which then behaves as if the user had picked
    // this zip.
    o.meldingen.gekozenBestanden.push_back(o.ProefZip("Backup NBB.zip"));
    f.cmdKiesNBBDatamap_Click();
    EXPECT_TRUE(o.meldingen.getoond.empty());
    EXPECT_EQ("Backup NBB.zip", f.lblZitfilenaam->text());
    ASSERT_EQ(5, f.cmbZittingen->count());
    // No session was clicked: the labels checked below are filled because the first session is
    // loaded along with the backup.
    EXPECT_EQ(0, f.cmbZittingen->currentIndex());
    EXPECT_EQ("01-mei-2008", f.lblZitdatum->text());
    EXPECT_EQ("temp.ses", f.lblZitbestand->text());
    EXPECT_EQ("D ", f.lblLijnen->text());
    EXPECT_TRUE(f.fraTonen->isEnabled());
    EXPECT_TRUE(f.Opt1_1->isChecked());
    EXPECT_TRUE(f.chkDbl->isChecked());
    EXPECT_TRUE(f.chkRedbl->isChecked());
    EXPECT_TRUE(f.opt2x2->isChecked());
    // The 17 deals in the heading are also why the deals option is enabled and ticked.
    EXPECT_EQ("Spelverdelingen: (17)", f.fraSpelverdelingen->title());
    EXPECT_TRUE(f.chkSVprinten->isEnabled());
    EXPECT_TRUE(f.chkSVprinten->isChecked());
    EXPECT_EQ("Spelverdelingen van lijn D opslaan als PBN-bestand", f.cmdSavePBN->text());

    // The competition session: two lines, round and session in the heading.
    f.cmbZittingen->setCurrentIndex(3);
    // setCurrentIndex does not emit activated, so the handler has to be called by hand. The same
    // pair of calls returns throughout these tests.
    f.cmbZittingen_Click();
    EXPECT_EQ("A-B ", f.lblLijnen->text());
    EXPECT_EQ("Voorjaar  Ronde-3  Zitting-2  15-mrt-2008", o.st.ZittingTitel);
    f.cmbNBBlijn->setCurrentIndex(1);
    f.cmbNBBlijn_Click();
    EXPECT_EQ("B", o.st.LijnLetter);
    EXPECT_EQ(2, o.st.LijnId);

    // Boards only: the line list is fixed; back to all boards empties the box.
    f.Opt1_Click(2);
    EXPECT_FALSE(f.cmbNBBlijn->isEnabled());
    f.txtSpelnr->setText("3,1");
    f.txtSpelnr_LostFocus();
    // Two digits per board, in the typed order and not sorted.
    EXPECT_EQ("-03--01-", o.st.GekozenSpellen);
    EXPECT_TRUE(o.meldingen.getoond.empty()) << o.meldingen.teksten().join('|').toStdString();
    // A board the line does not have and a text that is no board are said, not passed over.
    ASSERT_LT(o.st.TotaalSpellen, 99);
    f.txtSpelnr->setText("3,99,abc");
    f.txtSpelnr_LostFocus();
    EXPECT_EQ("-03-", o.st.GekozenSpellen);
    // Exactly one message for both wrong entries together: the text lists 99 and abc with a reason
    // each, while board 3 is still used.
    ASSERT_EQ(1u, o.meldingen.getoond.size());
    EXPECT_EQ(o.meldingen.getoond[0].soort, tlm::MeldingSoort::Waarschuwing);
    EXPECT_EQ(o.meldingen.getoond[0].tekst, QStringLiteral("Niet alle opgegeven spelnummers worden gebruikt:\r\n\r\n  99 (deze "
                                                           "lijn heeft de spellen 1 t/m %1)\r\n  abc (geen spelnummer)")
                                                .arg(o.st.TotaalSpellen));
    // Emptied so that the warning just checked is not mistaken for a later one.
    o.meldingen.getoond.clear();
    f.Opt1_Click(1);
    EXPECT_TRUE(f.cmbNBBlijn->isEnabled());
    EXPECT_EQ("", f.txtSpelnr->text());

    // The normal frequency sheets open modally on the chosen boards and leave the line fixed.
    tlm::TestPrinterkeuze keuze;
    keuze.pdfMap = o.tmp.path();
    // Points at a local object, which therefore has to live as long as any window opened with it
    // in this test.
    f.printerkeuze = &keuze;
    int getoond = 0;
    // Replaces exec(), which would wait for a user. The cast holds because cmdAfdruk_Click passes
    // a preview window; another handler may pass another type.
    f.toonModaal = [&](QDialog& d) {
        auto& v = static_cast<tlm::Voorbeeldvenster&>(d);
        EXPECT_EQ(1, v.aantalPaginas());
        ++getoond;
    };
    EXPECT_TRUE(f.cmdAfdruk->isEnabled());
    f.Opt1_Click(2);
    f.txtSpelnr->setText("2");
    // The box was filled without gaining or losing the focus, so this also covers that the handler
    // itself takes over the typed boards.
    f.cmdAfdruk_Click();
    EXPECT_EQ(1, getoond);
    // The option for separate boards is still on after the window has closed, so the line list has
    // to stay fixed.
    EXPECT_FALSE(f.cmbNBBlijn->isEnabled());
    f.Opt1_Click(1);

    // A top-integral session keeps the line list disabled.
    f.cmbZittingen->setCurrentIndex(2);
    f.cmbZittingen_Click();
    // The main window itself is not shown in this test, so isVisible() would be false for every
    // label; isVisibleTo looks at the label's own state.
    EXPECT_TRUE(f.lblTopIntegraal->isVisibleTo(&f));
    EXPECT_FALSE(f.cmbNBBlijn->isEnabled());
    // Returning to all boards normally frees the line list, but the top-integral mode weighs
    // heavier.
    f.Opt1_Click(1);
    EXPECT_FALSE(f.cmbNBBlijn->isEnabled());
}

// The unpacking program is set to a path that does not exist, so the unpacking fails. The window
// must stay empty and say so exactly once.
TEST(VestrelHoofdvenster, MisluktUitpakkenLaatAllesStaan) {
    ProefOmgeving o;
    o.st.ArchiverPad = o.tmp.path() + "/geen-7za";
    vestrel::frmMain f(o.st);
    f.KiesBackup(o.ProefZip());
    EXPECT_EQ("", f.lblZitfilenaam->text());
    EXPECT_EQ(0, f.cmbZittingen->count());
    EXPECT_FALSE(f.fraTonen->isEnabled());
    ASSERT_EQ(1u, o.meldingen.getoond.size());
}

// The session list shows what a user reads; the tags the program reads stay behind it.
TEST(VestrelHoofdvenster, ZittingenZonderInterneLabels) {
    ProefOmgeving o;
    vestrel::frmMain f(o.st);
    f.KiesBackup(o.ProefZip());
    ASSERT_EQ(5, f.cmbZittingen->count());
    for (int i = 0; i < f.cmbZittingen->count(); ++i) {
        // An underscore or an equals sign would betray a raw entry, such as one with "_ZFN=",
        // shown in place of its description.
        EXPECT_FALSE(f.cmbZittingen->itemText(i).contains('_')) << f.cmbZittingen->itemText(i).toStdString();
        EXPECT_FALSE(f.cmbZittingen->itemText(i).contains('=')) << f.cmbZittingen->itemText(i).toStdString();
        EXPECT_TRUE(f.cmbZittingen->itemData(i).toString().contains("_ZFN="));
    }
    // The shown text is laid out in columns with spaces; simplified() folds them, so the check
    // does not depend on the column widths.
    EXPECT_EQ(f.cmbZittingen->itemText(3).simplified(), "3 2 Voorjaar");
    f.cmbZittingen->setCurrentIndex(3);
    f.cmbZittingen_Click();
    EXPECT_EQ("A-B ", f.lblLijnen->text());
}

// A backup that cannot be used after one that could: none of the earlier session's facts stay.
TEST(VestrelHoofdvenster, MisluktNaGoedeBackupWistDeGegevens) {
    ProefOmgeving o;
    vestrel::frmMain f(o.st);
    f.KiesBackup(o.ProefZip());
    // Chosen because it shows the top-integral label. Without it, the later check that the label
    // is hidden would pass even if nothing had been cleared.
    f.cmbZittingen->setCurrentIndex(2);   // the top-integral session
    f.cmbZittingen_Click();
    ASSERT_TRUE(f.lblTopIntegraal->isVisibleTo(&f));
    ASSERT_FALSE(f.lblLijnen->text().isEmpty());
    ASSERT_TRUE(f.cmdSavePBN->text().startsWith("Spelverdelingen van lijn ")) << f.cmdSavePBN->text().toStdString();
    // Broken only now: the first backup had to succeed so that there is something to clear.
    o.st.ArchiverPad = o.tmp.path() + "/geen-7za";
    f.KiesBackup(o.ProefZip("Tweede.zip"));
    EXPECT_EQ("", f.lblZitfilenaam->text());
    EXPECT_EQ(0, f.cmbZittingen->count());
    EXPECT_EQ(0, f.cmbNBBlijn->count());
    EXPECT_EQ("Datum", f.lblZitdatum->text());
    EXPECT_EQ("", f.lblZitbestand->text());
    EXPECT_EQ("", f.lblLijnen->text());
    EXPECT_FALSE(f.lblTopIntegraal->isVisibleTo(&f));
    EXPECT_FALSE(f.lblCombitafel->isVisibleTo(&f));
    EXPECT_FALSE(f.fraTonen->isEnabled());
    EXPECT_FALSE(f.Opt1_1->isEnabled());
    // Without a line the button returns to its neutral text; "van lijn" with the old letter would
    // point at a backup that is gone.
    EXPECT_EQ("Opslaan als PBN-bestand", f.cmdSavePBN->text());
    EXPECT_FALSE(f.cmdSavePBN->isEnabled());
}

TEST(VestrelHoofdvenster, Toelichting) {
    ProefOmgeving o;
    vestrel::frmMain f(o.st);
    f.cmdUitleg_Click();
    // The main window offers no accessor for the help window, so it is found by its object name.
    auto* u = f.findChild<vestrel::frmUitleg*>("frmUitleg");
    ASSERT_NE(nullptr, u);
    EXPECT_EQ("Toelichting", u->windowTitle());
    EXPECT_TRUE(u->txtUitleg->isReadOnly());
    EXPECT_TRUE(u->txtUitleg->toPlainText().startsWith("\tDoel.\n"));
    EXPECT_TRUE(u->txtUitleg->toPlainText().contains(" - Bij meer dan 5 contracten vervallen de laagste."));
}

// Every window on the demo club's backup, at the size it opens with: each is checked as it
// closes (fits the screen, captions whole, nothing on top of another control).
TEST(VestrelHoofdvenster, ElkVensterOpHetKleineScherm) {
    ProefOmgeving o;
    vestrel::frmMain f(o.st);
    // Really shown, unlike in the other tests, because the check of the windows is about their
    // size and layout on screen.
    f.show();
    f.KiesBackup(QStringLiteral(TLM_BRONMAP) + "/demo/club/Documenten/Backups-NBB/Demo-NBB28.zip");
    f.cmbZittingen->setCurrentIndex(3);
    f.cmbZittingen_Click();
    tlm::TestPrinterkeuze keuze;
    keuze.pdfMap = o.tmp.path();
    f.printerkeuze = &keuze;
    int modaal = 0;
    // Shows and closes the window instead of running exec(). The closing matters, since that is
    // the moment at which a window is checked.
    f.toonModaal = [&](QDialog& d) {
        d.show();
        ++modaal;
        d.close();
    };
    f.cmdAfdruk_Click();
    f.cmdThuisFS_Click();
    f.cmdPrintPerHand_Click();
    f.cmdPrintSVnormaal_Click();
    // Two kinds of frequency sheets and two kinds of deal prints; a lower count means that a
    // handler returned without opening its window.
    EXPECT_EQ(modaal, 4);
    f.cmdToonPrintInvul_Click();
    ASSERT_NE(f.invulForm(), nullptr);
    // The side windows do not pass through toonModaal, so they are closed here one by one.
    f.invulForm()->close();
    f.cmdAnalyse_Click();
    ASSERT_NE(f.analyse(), nullptr);
    f.analyse()->close();
    f.cmdUitleg_Click();
    // Closing the main window takes the help window along, so that one is checked as well.
    f.close();
}

// The demo club's backup, as a scorer meets it: every window drawn, the sheets printed to PDF.
TEST(VestrelHoofdvenster, DemoBackup) {
    ProefOmgeving o;
    const QString zip = QStringLiteral(TLM_BRONMAP) + "/demo/club/Documenten/Backups-NBB/Demo-NBB28.zip";
    // Stops here if the demo file is absent, before the many checks below fail for that single
    // reason.
    ASSERT_TRUE(QFileInfo::exists(zip));
    vestrel::frmMain f(o.st);
    f.KiesBackup(zip);
    EXPECT_TRUE(o.meldingen.getoond.empty());
    ASSERT_EQ(5, f.cmbZittingen->count());
    EXPECT_TRUE(f.cmbZittingen->itemText(0).contains("Lopende avond"));
    EXPECT_TRUE(f.cmbZittingen->itemText(3).contains("Voorjaarscompetitie"));
    f.cmbZittingen->setCurrentIndex(3);
    f.cmbZittingen_Click();
    EXPECT_EQ("A-B ", f.lblLijnen->text());
    EXPECT_TRUE(f.lblCombitafel->isVisibleTo(&f));
    EXPECT_EQ("Spelverdelingen: (12)", f.fraSpelverdelingen->title());
    // Pictures are saved when this variable names a folder; the checks themselves do not depend on
    // it.
    const QString pngMap = qEnvironmentVariable("VESTREL_PNG_MAP");
    // The window is not shown here, so it gets its preferred size by hand before it is drawn to a
    // picture.
    f.resize(f.sizeHint());
    if (!pngMap.isEmpty()) f.grab().save(pngMap + "/vestrel_hoofd.png");

    tlm::TestPrinterkeuze keuze;
    keuze.pdfMap = o.tmp.path();
    f.printerkeuze = &keuze;
    f.toonModaal = [&](QDialog& d) {
        auto& v = static_cast<tlm::Voorbeeldvenster&>(d);
        EXPECT_EQ(2, v.aantalPaginas());
        if (!pngMap.isEmpty()) {
            v.resize(900, 1100);
            v.grab().save(pngMap + "/vestrel_frequentiestaat.png");
        }
        // Printing has to happen inside this function, because the window is destroyed as soon as
        // cmdAfdruk_Click returns.
        v.cmdPrint_Click();
    };
    f.cmdAfdruk_Click();
    ASSERT_EQ(1, keuze.bestanden.size());
    QProcess p;
    p.start("pdftotext", {"-layout", keuze.bestanden[0], "-"});
    // Also fails when pdftotext cannot be started, so the program must be installed and found
    // through the path.
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString tekst = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(tekst.contains("Spel 12")) << tekst.left(400).toStdString();
    EXPECT_TRUE(tekst.contains("Paar NZ"));
    EXPECT_TRUE(tekst.contains("Voorjaarscompetitie"));

    // The deal prints of line A, normal and per hand, each printed to PDF.
    for (const bool perHand : {false, true}) {
        tlm::TestPrinterkeuze svKeuze;
        // Each pass has its own folder and its own printer choice, so exactly one file can be
        // expected every time.
        svKeuze.pdfMap = o.tmp.path() + (perHand ? "/hand" : "/normaal");
        QDir().mkpath(svKeuze.pdfMap);
        // svKeuze ends with this pass. The next pass and the blocks below each set their own
        // before opening a window.
        f.printerkeuze = &svKeuze;
        EXPECT_TRUE(f.cmdPrintPerHand->isEnabled());
        EXPECT_TRUE(f.cmdPrintSVnormaal->isEnabled());
        f.toonModaal = [&](QDialog& d) {
            auto& v = static_cast<tlm::Spelbladvenster&>(d);
            EXPECT_EQ("Totaal: 1", v.txtAantPages->text());
            if (!pngMap.isEmpty()) {
                v.resize(900, 1100);
                v.grab().save(pngMap + (perHand ? "/vestrel_perhand.png" : "/vestrel_spelverdeling.png"));
            }
            EXPECT_EQ(1, v.cmdPrinten_Click());
        };
        if (perHand) f.cmdPrintPerHand_Click();
        else f.cmdPrintSVnormaal_Click();
        ASSERT_EQ(1, svKeuze.bestanden.size());
        p.start("pdftotext", {"-layout", svKeuze.bestanden[0], "-"});
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString sv = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_TRUE(sv.contains("A12")) << sv.left(600).toStdString();
        // The two prints write the same date differently, which shows that PerHandModus really
        // reached the window: the per-hand print adds the line letter to the digits.
        EXPECT_TRUE(sv.contains(perHand ? "20080315A" : "15 mrt 2008")) << sv.left(600).toStdString();
    }

    // The home-bridge cards of line A in both layouts with deals, printed to PDF.
    f.cmbNBBlijn->setCurrentIndex(0);
    // Choosing the line again also ticks the deals option when the line has deals, and the page
    // counts below are taken with it on.
    f.cmbNBBlijn_Click();
    for (const bool drieEen : {false, true}) {
        tlm::TestPrinterkeuze thKeuze;
        thKeuze.pdfMap = o.tmp.path() + (drieEen ? "/thuis3x1" : "/thuis2x2");
        QDir().mkpath(thKeuze.pdfMap);
        f.printerkeuze = &thKeuze;
        (drieEen ? f.opt3x1 : f.opt2x2)->setChecked(true);
        ASSERT_TRUE(f.cmdThuisFS->isEnabled());
        ASSERT_TRUE(f.chkSVprinten->isChecked());
        f.toonModaal = [&](QDialog& d) {
            auto& v = static_cast<tlm::Voorbeeldvenster&>(d);
            // The counts fit the twelve boards of this line: at four to a page 12 / 4 gives 3, and
            // at three to a page 12 / 3 gives 4.
            EXPECT_EQ(drieEen ? 4 : 3, v.aantalPaginas());
            if (!pngMap.isEmpty()) v.grab().save(pngMap + (drieEen ? "/vestrel_thuis3x1.png" : "/vestrel_thuis2x2.png"));
            v.cmdPrint_Click();
        };
        f.cmdThuisFS_Click();
        ASSERT_EQ(1, thKeuze.bestanden.size());
        p.start("pdftotext", {"-layout", thKeuze.bestanden[0], "-"});
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString th = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_TRUE(th.contains("SPEL 12")) << th.left(800).toStdString();
        EXPECT_TRUE(th.contains("20080315A")) << th.left(800).toStdString();
    }
    // The fill-in forms for the line's rounds and boards.
    {
        tlm::TestPrinterkeuze ifKeuze;
        ifKeuze.pdfMap = o.tmp.path() + "/invul";
        QDir().mkpath(ifKeuze.pdfMap);
        f.printerkeuze = &ifKeuze;
        ASSERT_TRUE(f.cmdToonPrintInvul->isEnabled());
        f.cmdToonPrintInvul_Click();
        vestrel::frmInvulForm* inv = f.invulForm();
        ASSERT_NE(nullptr, inv);
        // Taken from the line: 4 rounds of 3 boards make 12, which is why the number 12 is looked
        // for in the printed form.
        EXPECT_EQ("4", inv->cmbAantRo->currentText());
        EXPECT_EQ("3", inv->cmbSppr->currentText());
        if (!pngMap.isEmpty()) inv->grab().save(pngMap + "/vestrel_invul.png");
        // One copy gives one sheet, even though that sheet holds two forms.
        EXPECT_EQ(1, inv->cmdPrinten_Click());
        // value(0) gives an empty name when nothing was printed, so the text check below fails
        // instead of the index.
        p.start("pdftotext", {"-layout", ifKeuze.bestanden.value(0), "-"});
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString iv = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_TRUE(iv.contains("Totaal voor deze tafel:")) << iv.toStdString();
        EXPECT_TRUE(iv.contains("12"));
        // Closed while ifKeuze still exists, because the form holds a reference to it.
        inv->close();
    }

    // The contract analysis of the session, all lines and line B, printed to PDF.
    {
        tlm::TestPrinterkeuze caKeuze;
        caKeuze.pdfMap = o.tmp.path() + "/analyse";
        QDir().mkpath(caKeuze.pdfMap);
        f.printerkeuze = &caKeuze;
        ASSERT_TRUE(f.cmdAnalyse->isEnabled());
        f.cmdAnalyse_Click();
        vestrel::frmCtrAnalyse* a = f.analyse();
        ASSERT_NE(nullptr, a);
        // "Alle" and the lines A and B, so index 2 below is line B.
        ASSERT_EQ(3, a->cmbLijnen->count());
        if (!pngMap.isEmpty()) a->grab().save(pngMap + "/vestrel_analyse_alle.png");
        a->cmbLijnen->setCurrentIndex(2);
        a->cmbLijnen_Click();
        // With a single line chosen a message about the directions follows the drawing; back()
        // takes the latest one, whatever was shown before.
        EXPECT_EQ("NZ en OW-contracten in deze spellen", o.meldingen.getoond.back().titel);
        if (!pngMap.isEmpty()) a->grab().save(pngMap + "/vestrel_analyse_b.png");
        EXPECT_TRUE(a->cmdPrinten_Click());
        ASSERT_EQ(1, caKeuze.bestanden.size());
        p.start("pdftotext", {"-layout", caKeuze.bestanden[0], "-"});
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString ca = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_TRUE(ca.contains("Gemiddeld score-percentage per contract over alle resultaten")) << ca.toStdString();
        EXPECT_TRUE(ca.contains("Voorjaarscompetitie")) << ca.toStdString();
        a->cmdEinde_Click();
    }

    // Draws the help window for the picture alone; its text is covered by the test Toelichting.
    if (!pngMap.isEmpty()) {
        f.cmdUitleg_Click();
        auto* u = f.findChild<vestrel::frmUitleg*>("frmUitleg");
        u->grab().save(pngMap + "/vestrel_uitleg.png");
    }
}

}  // namespace frmMain_test
