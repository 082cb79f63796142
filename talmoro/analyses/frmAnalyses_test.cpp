// The analysis windows on their real widgets, on a copy of the demo club.

#include "Toetsbestanden.h"
#include "AnalyseVensters.h"
#include "Getallen.h"
#include "Opnamevlak.h"
#include "Opstart.h"
#include "Printen.h"
#include "Staat.h"
#include "Tekst.h"
#include "TestKlik.h"
#include "TestOmgeving.h"
#include "Vensteropener.h"
#include "Vensterkeuring.h"
#include "Voorbeeldvenster.h"
#include "frmDiversen.h"
#include "frmMain.h"
#include "frmToonRusttafels.h"
#include "frmOnwContr.h"
#include "frmOntmIngave.h"
#include "frmCtrAnalyse.h"
#include "frmZittingZoeken.h"
#include "frmLijnletters.h"
#include "frmPercentageRaden.h"
#include "frmOntmoetingen.h"
#include "frmRedactieTXT.h"
#include "frmSlems.h"
#include "frmZitTeamUitslag.h"
#include "modRedactie.h"
#include "modAlgemeen_Spelers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QApplication>
#include <QLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QProcess>
#include <gtest/gtest.h>

namespace frmAnalyses_test {

using namespace talmoro;

// The demo club with its played session "Demo dinsdag" active.
struct Democlub {
    // The tests declare the club before their windows, so this state and the printer below outlive
    // the windows that were built on them.
    TestStaat t;
    tlm::TestPrinterkeuze printer;
    Democlub() {
        // The tests rewrite and delete files, so they work on a copy. The order counts: first the
        // files, then the program folders that point at them, then the choice of a session in
        // those folders.
        tlm::toets::KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), t.map.path());
        // QFile::copy does not overwrite: a Schemas.txt that came along with the demo club stays
        // as it is.
        QFile::copy(QStringLiteral(TLM_BRONMAP "/talmoro/sessionstore/data/Schemas.txt"), t.pad("Schemas.txt"));
        ZetProgrammaMappen(t.st, t.map.path());
        t.st.ClubNaam = QStringLiteral("Bridgeclub De Demo");
        // EXPECT and not ASSERT, because a fatal assertion returns from its function and
        // GoogleTest does not allow that in a constructor.
        EXPECT_TRUE(KiesZitting(t.st, QStringLiteral("Demo dinsdag")));
        t.st.cmbUitvLijn = QStringList{"A", "B"};   // as the main window's line chooser holds them
        printer.pdfMap = t.pad("Documenten");
    }
    // The texts of the messages shown since the club was made, in order. The tests compare the
    // whole list, its size or its last entry, so one unexpected message more makes them fail.
    QStringList teksten() const { return t.env.meldingen.teksten(); }
};

// With TLM_SCHERMAFDRUK set to a folder, a window is saved there as a PNG to look at.
void Afdruk(QWidget& w) {
    const QString map = qEnvironmentVariable("TLM_SCHERMAFDRUK");
    // Without the variable the window is not even shown here, so an ordinary run is the same as
    // one without this call.
    if (map.isEmpty()) return;
    w.show();
    w.grab().save(map + u'/' + w.objectName() + QStringLiteral(".png"));
}

TEST(frmZitTeamUitslag, OpensWithTheParticipantsListOfTheDemoSession) {
    Democlub d;
    frmZitTeamUitslag w(d.t.st, d.printer);
    // Line A plays a Howell: its rest pairs meet every pair of their line.
    ASSERT_EQ(d.teksten().size(), 1);
    EXPECT_TRUE(d.teksten()[0].startsWith("Paar A7 (en hoger) kan niet worden ingedeeld"));
    EXPECT_EQ(w.teams().RestMelding, "A7 (en hoger) zijn niet ingedeeld!");
    EXPECT_TRUE(w.Option1->isChecked());
    EXPECT_FALSE(w.chk4Decimalen->isEnabled());
    EXPECT_TRUE(w.chkLayoutLang->isChecked());
    const auto& z = w.teams();
    EXPECT_EQ(z.AantalLijnen, 2);
    // Six teams take the pairs 1 to 6 of both lines, which is why the message above starts at A7.
    EXPECT_EQ(z.AantalTeams, 6);
    EXPECT_EQ(z.AantalRestparen, 2);

    // The result options enable the four decimals; back to the list disables it, tick kept.
    w.Option3->click();
    EXPECT_TRUE(w.chk4Decimalen->isEnabled());
    w.chk4Decimalen->click();
    w.Option1->click();
    EXPECT_FALSE(w.chk4Decimalen->isEnabled());
    // Disabling a check box leaves its state alone, so the choice is there again when a result
    // option is clicked.
    EXPECT_TRUE(w.chk4Decimalen->isChecked());

    // Unticking the long layout disables the scroll button.
    w.chkLayoutLang->click();
    EXPECT_FALSE(w.cmdScroll->isEnabled());
    w.chkLayoutLang->click();
    w.cmdScroll->click();
    EXPECT_TRUE(w.scrollt());
    EXPECT_EQ(w.cmdScroll->text(), "Scroll UIT");
    w.close();
    // The window stands on the stack and still exists after close(), so it can be asked whether
    // closing also stopped the scrolling.
    EXPECT_FALSE(w.scrollt());
}

TEST(frmZitTeamUitslag, PrintsTheTeamResultAndCancelPrintsNothing) {
    Democlub d;
    frmZitTeamUitslag w(d.t.st, d.printer);
    w.Option2->click();
    // The ranked list is read below, so the test stops here with the messages when the result
    // could not be made.
    ASSERT_EQ(d.t.st.LeesStatus, 0) << d.teksten().join("|").toStdString();
    EXPECT_GT(tlm::LeesDecimaal(w.teams().TeamRangLijst(1, 4)), 0.0);   // in the machine's decimal sign
    d.printer.annuleren = true;
    w.cmdPrinten->click();
    EXPECT_TRUE(d.printer.bestanden.isEmpty());
    // A cancelled print leaves two traces: no file at the printer and LeesStatus at 1. The second
    // print then gives the first file, so the count is 1.
    EXPECT_EQ(d.t.st.LeesStatus, 1);
    d.printer.annuleren = false;
    w.cmdPrinten->click();
    EXPECT_EQ(d.printer.bestanden.size(), 1);
    const QString kopie = qEnvironmentVariable("TLM_TEAMS_PDF");   // to look at by hand
    // QFile::copy leaves an existing file alone, so an older copy has to be removed by hand first.
    if (!kopie.isEmpty()) QFile::copy(d.printer.bestanden[0], kopie);
}

// The demo's team result with the rest pairs at their mean: teams 1 and 4 have the same
// result and rank by team number, team 1 first; the rest-pair warning comes once a window,
// not at every option click.
TEST(frmZitTeamUitslag, EqualTeamsRankByNumberAndTheWarningComesOnce) {
    Democlub d;
    frmZitTeamUitslag w(d.t.st, d.printer);
    ASSERT_EQ(d.teksten().size(), 1);
    w.Option3->click();
    w.Option2->click();
    w.Option4->click();
    // The row of clicks ends on Option3, because the equal results checked below belong to that
    // option.
    w.Option3->click();
    w.chkLayoutLang->click();
    EXPECT_EQ(d.teksten().size(), 1) << d.teksten().join("|").toStdString();
    ASSERT_EQ(d.t.st.LeesStatus, 0);
    const auto& z = w.teams();
    // With two lines the members stand in columns 1 to 3, the result in column 4 and the team
    // number in column 5 of the ranked list.
    const int L = z.AantalLijnen;
    int rang1 = 0, rang4 = 0;
    for (int r = 1; r <= z.AantalTeams; ++r) {
        if (z.TeamRangLijst(r, L + 3) == "1") rang1 = r;
        if (z.TeamRangLijst(r, L + 3) == "4") rang4 = r;
    }
    // Zero means that the team was not found in the list; row 0 must not be read as a rank.
    ASSERT_GT(rang1, 0);
    ASSERT_GT(rang4, 0);
    // First the two texts as the list holds them, then the number itself, so that both teams at
    // the same wrong value would fail as well.
    EXPECT_EQ(z.TeamRangLijst(rang1, L + 2), z.TeamRangLijst(rang4, L + 2));
    EXPECT_EQ(tlm::LeesDecimaal(z.TeamRangLijst(rang1, L + 2)), 46.7083);
    EXPECT_EQ(rang4, rang1 + 1);
    // A new window warns again.
    frmZitTeamUitslag w2(d.t.st, d.printer);
    EXPECT_EQ(d.teksten().size(), 2);
}

// Shift+Ctrl with the left button on the bottom bar hides its texts and options, and a
// second time shows them again; the buttons stay where a user clicks them.
TEST(frmZitTeamUitslag, ShiftCtrlClickHidesTheBarAndBack) {
    Democlub d;
    frmZitTeamUitslag w(d.t.st, d.printer);
    w.show();
    QApplication::processEvents();
    // Kept before the first click, to see that the second one brings back exactly this height and
    // not one near it.
    const int hoog = w.P9->height();
    const auto klik = [&](Qt::KeyboardModifiers m) {
        // The press is sent straight to the bar with its modifiers, near the corner. Only the
        // press is sent, so the bar must react to that and not to the release.
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), w.P9->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, m);
        QApplication::sendEvent(w.P9, &e);
        QApplication::processEvents();
    };
    klik(Qt::ShiftModifier);   // Shift alone does nothing
    EXPECT_TRUE(w.Frame1->isVisible());
    klik(Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_TRUE(w.balkVerborgen());
    EXPECT_FALSE(w.Label3->isVisible());
    EXPECT_FALSE(w.Text1->isVisible());
    EXPECT_FALSE(w.Frame1->isVisible());
    // 37.8 with a margin of 1 accepts a height of 37 or 38 pixels, whichever way the rounding
    // goes.
    EXPECT_NEAR(w.P9->height(), 10 * 3.78, 1);
    EXPECT_GT(w.P1->height(), 0);
    for (QPushButton* k : {w.cmdScroll, w.cmdEinde}) {
        ASSERT_TRUE(k->isVisible());
        // childAt gives the topmost child at that point. It is the button itself only when nothing
        // lies over its centre, which a check on visibility would not show.
        EXPECT_EQ(w.childAt(k->mapTo(&w, k->rect().center())), k) << k->objectName().toStdString();
    }
    EXPECT_TRUE(tlm::toets::KeurVenster(&w).isEmpty()) << tlm::toets::KeurVenster(&w).join('\n').toStdString();
    klik(Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_FALSE(w.balkVerborgen());
    EXPECT_TRUE(w.Frame1->isVisible());
    EXPECT_TRUE(w.Label3->isVisible());
    EXPECT_EQ(w.P9->height(), hoog);
    w.close();
}

// At the opening size the options and their explanation stand one under the other.
TEST(frmZitTeamUitslag, OptionsReadWholeAtTheOpeningSize) {
    Democlub d;
    frmZitTeamUitslag w(d.t.st, d.printer);
    w.show();
    QApplication::processEvents();
    // The list is in the order from top to bottom, and the loop compares each entry with its
    // successor. The label has no member here and is looked up by its object name.
    QList<QWidget*> rij{w.Option1, w.findChild<QLabel*>("Label1"), w.Option2, w.Option3, w.Option4, w.chk4Decimalen};
    for (int i = 0; i + 1 < rij.size(); ++i) {
        ASSERT_NE(rij[i], nullptr);
        // QRect::bottom() is the last pixel row, top + height - 1, so a control that starts right
        // under the one before it passes.
        EXPECT_LE(rij[i]->geometry().bottom(), rij[i + 1]->geometry().top()) << i;
        EXPECT_GE(rij[i]->height(), rij[i]->sizeHint().height()) << i;
    }
    EXPECT_TRUE(w.Frame1->geometry().bottom() < w.P9->height());
    w.close();
}

TEST(frmZitTeamUitslag, OneLineLocksTheOptions) {
    Democlub d;
    // This one cell leaves fewer than two lines to form teams from. It is changed before the
    // window is made, since the message already comes from the constructor.
    d.t.st.LijnTabel(2, 7) = QStringLiteral("1");
    frmZitTeamUitslag w(d.t.st, d.printer);
    EXPECT_EQ(d.teksten(), QStringList{"U hebt minstens 2 lijnen nodig om dit programma te kunnen gebruiken!"});
    EXPECT_FALSE(w.Frame1->isEnabled());
}

TEST(frmZitTeamUitslag, ZoomFitsTheWidthAndBack) {
    Democlub d;
    frmZitTeamUitslag w(d.t.st, d.printer);
    // The size is fixed before the first click, because the fitted factor follows from the width
    // of the window.
    w.resize(900, 600);
    w.show();
    w.P1_Klik();
    EXPECT_NE(w.Zoomfactor(), 1.0);
    w.P1_Klik();
    // Compared exactly: the second click has to set the factor to 1 again, and the view returns to
    // the top of the page.
    EXPECT_EQ(w.Zoomfactor(), 1.0);
    EXPECT_EQ(w.P1->verticalScrollBar()->value(), 0);
}

TEST(AnalyseKnoppen, TeamButtonsRefuseAnIndividualSessionAndOpenOneWindow) {
    Democlub d;
    talmoro::frmMain f(d.t.st);
    tlm::TestPrinterkeuze keuze;
    f.zetPrinterkeuze(&keuze);
    d.t.st.IndivSchema = 1;
    f.cmdTeamControle->click();
    EXPECT_EQ(d.teksten(), QStringList{"Niet mogelijk met een Individueel schema!"});
    // The window is looked for among the children of the main window; a refusal must leave none
    // behind, not even a hidden one.
    EXPECT_EQ(f.findChildren<frmZitTeamUitslag*>().size(), 0);
    d.t.st.IndivSchema = 0;
    f.cmdTeamControle->click();
    f.cmdZitTeams->click();
    // Two buttons were clicked and one window exists, so the second button used the window of the
    // first. The count would be 2 if each button made its own.
    EXPECT_EQ(f.findChildren<frmZitTeamUitslag*>().size(), 1);
}

TEST(AnalyseKnoppen, RestTablesBehindTheHiddenDiversenButton) {
    Democlub d;
    talmoro::frmMain f(d.t.st);
    tlm::TestPrinterkeuze keuze;
    f.zetPrinterkeuze(&keuze);
    QStringList getoond;
    // The main window hands its modal windows to this function. The test looks at the window in it
    // and returns, so no modal loop waits for a user.
    f.toonModaal = [&](QDialog& w) {
        if (auto* r = qobject_cast<frmToonRusttafels*>(&w)) getoond << r->cmbComps->currentText() + "/" + r->cmbLijn->currentText();
    };
    frmDiversen div(d.t.st, f.opener(), [] { return false; }, &f);
    EXPECT_TRUE(div.cmdToonRusttafels->isHidden());
    // Without the folder there is nothing to find, so the first click must end in the message. The
    // list of shown windows holds one entry at the end, which proves that this click opened none.
    QDir(d.t.st.PlintoMap).removeRecursively();
    div.cmdToonRusttafels->click();
    EXPECT_EQ(d.teksten(), QStringList{"Er zijn geen Competities-Ronden met rusttafels voorhanden."});
    QDir().mkpath(d.t.st.PlintoMap + "/Comp_Ronde1");
    QFile r(d.t.st.PlintoMap + "/Comp_Ronde1/Rustta-A.txt");
    ASSERT_TRUE(r.open(QIODevice::WriteOnly));
    // A rest table as small as can be: a head line for line A and one pair. The folder name and
    // the letter in the file name come back in the two choosers.
    r.write("\"A\",1,4\r\n\"1\",\"100001-100002 Jan - Piet\",\"1\",\"1\"\r\n");
    r.close();
    div.cmdToonRusttafels->click();
    EXPECT_EQ(getoond, QStringList{"Comp_Ronde1/A"});
}

TEST(AnalyseKnoppen, ResultWindowPressTextHookOpensThePressText) {
    Democlub d;
    talmoro::frmMain f(d.t.st);
    tlm::TestPrinterkeuze keuze;
    f.zetPrinterkeuze(&keuze);
    QString tekst;
    f.toonModaal = [&](QDialog& w) {
        if (auto* r = qobject_cast<frmRedactieTXT*>(&w)) tekst = r->Text1->toPlainText();
    };
    // Set before the window opens, as the result windows do; the text box must then hold it
    // unchanged.
    d.t.st.RedactieTekst = "Zittinguitslag: x";
    f.opener().open("frmRedactieTXT", Wijze::Modaal);
    EXPECT_EQ(tekst, "Zittinguitslag: x");
}

TEST(frmSlems, DemoSessionListsItsSlamsAndPrints) {
    Democlub d;
    frmSlems w(d.t.st, d.printer);
    EXPECT_TRUE(d.teksten().isEmpty()) << d.teksten().join("|").toStdString();
    EXPECT_EQ(w.Text1->font().family(), "Arial");
    EXPECT_TRUE(w.Text1->toPlainText().contains("Slemcontracten in de zitting van: DEMO DINSDAG"));
    const qsizetype gemaakt = w.List1().size();
    w.Option5->click();
    // The other option may list more entries but not fewer; equal numbers are accepted, as the
    // demo session decides how many there are.
    EXPECT_GE(w.List1().size(), gemaakt);
    w.cmdPrint->click();
    EXPECT_EQ(d.printer.bestanden.size(), 1);
    d.printer.annuleren = true;
    w.cmdPrint->click();
    // Still the one file of the first print: the cancelled one added nothing.
    EXPECT_EQ(d.printer.bestanden.size(), 1);
}

// Where each tab-separated field of a line of the text box begins, in pixels.
std::vector<int> VeldPosities(QPlainTextEdit& t, const QString& begin) {
    // Looks up the first line that contains the text and notes the place after each tab in it. The
    // first field has no tab before it, so the result starts with column 2; a text that is not
    // found gives an empty list.
    const QTextBlock b = t.document()->find(begin).block();
    std::vector<int> x;
    if (!b.isValid()) return x;
    const QString tekst = b.text();
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        if (tekst[i] != u'\t') continue;
        QTextCursor c(b);
        // The cursor goes one character past the tab, so its rectangle marks where the next field
        // begins and not where the tab starts.
        c.setPosition(b.position() + static_cast<int>(i) + 1);
        x.push_back(t.cursorRect(c).left());
    }
    return x;
}

TEST(frmSlems, EntriesStandUnderTheirColumnHeadsOnScreen) {
    Democlub d;
    frmSlems w(d.t.st, d.printer);
    w.Option5->click();
    w.show();
    ASSERT_FALSE(w.List1().isEmpty()) << d.teksten().join("|").toStdString() << w.Text1->toPlainText().toStdString();
    const std::vector<int> koppen = VeldPosities(*w.Text1, "Lijn\tSpelnr");
    // The first entry: its line letter and board number follow the margin.
    const QString regel = w.Text1->toPlainText().split(u'\n').filter(QRegularExpression("^ {13}[A-Z]\t")).value(0);
    ASSERT_FALSE(regel.isEmpty());
    // Twenty characters are the margin of 13, the letter, a tab and five more: enough to find the
    // line again in the text box.
    const std::vector<int> velden = VeldPosities(*w.Text1, regel.left(20));
    ASSERT_EQ(koppen.size(), 6u);
    // An entry may hold more tabs than the line of heads, so at least six are asked for; the first
    // six are compared.
    ASSERT_GE(velden.size(), 6u);
    // Index 0 is the field after the first tab, hence "k + 2" as the column number in the message.
    for (size_t k = 0; k < koppen.size(); ++k) EXPECT_EQ(velden[k], koppen[k]) << "kolom " << k + 2;
    // And the heads themselves stand apart.
    for (size_t k = 1; k < koppen.size(); ++k) EXPECT_GT(koppen[k], koppen[k - 1]);
}

TEST(frmSlems, WithoutContractsFileSaysSo) {
    Democlub d;
    // This session of the demo club has no contracts file. The name alone is changed, before the
    // window is made, because the constructor gives the message.
    d.t.st.ActieveZitting = QStringLiteral("Demo indeling");
    frmSlems w(d.t.st, d.printer);
    EXPECT_EQ(d.teksten(), QStringList{"Het contracten-bestand bestaat nog niet."});
}

TEST(frmOnwContr, SearchesOnEveryChoiceAndOpensTheScoreCard) {
    Democlub d;
    frmOnwContr w(d.t.st, d.printer);
    EXPECT_EQ(w.cmbCtrLijn->count(), 3);
    EXPECT_EQ(w.cmbNiveau->currentText(), "3");
    EXPECT_TRUE(w.cmdToon->isHidden());
    w.cmbNiveau->setCurrentIndex(0);
    // The button is hidden, so its handler is called directly. Index 0 of the level chooser is
    // picked first, where the demo session has a find.
    w.cmdToon_Click();
    const auto vondsten = w.OnwTabel();
    ASSERT_FALSE(vondsten.empty()) << "the demo session holds an improbable pair of contracts";
    // isHidden() tells whether the button itself was hidden. The window is not shown here, so
    // isVisible() would be false for every button in it.
    EXPECT_FALSE(w.cmd1[1]->isHidden());
    // The buttons count from 1 along with the finds: with two finds, 1 and 2 show and 3 is hidden.
    EXPECT_TRUE(w.cmd1[static_cast<int>(vondsten.size()) + 1]->isHidden());
    // Without the score card the button says so; with it, the find's line, board and pairs go.
    w.cmd1_Click(1);
    EXPECT_TRUE(d.teksten().back().contains("frmScorekaart"));
    QString kaart;
    // The hook takes the place of the score card window and writes down what it is given. The
    // first find has index 0 in the table and button 1 in the window.
    w.ToonScorekaart = [&](int l, int s, const QString& nz, const QString& ow) {
        kaart = QString("%1/%2/%3/%4").arg(l).arg(s).arg(nz, ow);
    };
    w.cmd1[1]->click();
    EXPECT_EQ(kaart, QString("%1/%2/%3/%4").arg(vondsten[0].lijn).arg(vondsten[0].spel).arg(vondsten[0].nzPaar).arg(vondsten[0].owPaar));
    // Printing an image of the window goes to the default printer without a dialog.
    w.cmdPrint->click();
    EXPECT_EQ(d.printer.bestanden.size(), 1);
    EXPECT_TRUE(d.printer.vragen.empty());
}

TEST(AnalyseKnoppen, ImprobableContractsNeedAContractsFile) {
    Democlub d;
    talmoro::frmMain f(d.t.st);
    tlm::TestPrinterkeuze keuze;
    f.zetPrinterkeuze(&keuze);
    QStringList getoond;
    // The object name is enough here: the test asks which windows open, not what is in them.
    f.toonModaal = [&](QDialog& w) { getoond << w.objectName(); };
    f.cmdOnwaarsContr->click();
    f.cmdZitSlems->click();
    EXPECT_EQ(getoond, QStringList({"frmOnwContr", "frmSlems"}));
    // Chosen through KiesZitting, so the whole state follows to a session without contracts. Both
    // buttons were tried before on a session that has them, which shows that the refusal depends
    // on the file.
    ASSERT_TRUE(KiesZitting(d.t.st, QStringLiteral("Demo indeling")));
    f.cmdOnwaarsContr->click();
    EXPECT_EQ(d.teksten().back(), "Er zijn nog geen contracten");
}

TEST(frmRedactieTXT, SaveNameGetsTxtUnlessItEndsInExactlyTxt) {
    EXPECT_EQ(modRedactie::OpslaanNaam("uitslag"), "uitslag.txt");
    EXPECT_EQ(modRedactie::OpslaanNaam("uitslag.txt"), "uitslag.txt");
    EXPECT_EQ(modRedactie::OpslaanNaam("UITSLAG.TXT"), "UITSLAG.TXT.txt");
}

TEST(frmRedactieTXT, NamesUnderEachOtherAndBackThenSaveTheEditedBoxInCp1252) {
    TestStaat t;
    tlm::TestPrinterkeuze keuze;
    keuze.pdfMap = t.map.path();
    const QString tekst = QStringLiteral("Zittinguitslag: Comp, Ronde-1\r\n\r\nLijn-A\r\n 1 Jan - Piet 61.97, 2 Ren\u00e9 - Els 55.00,");
    t.st.RedactieTekst = tekst;
    frmRedactieTXT w(t.st, keuze);
    EXPECT_EQ(w.Text1->font().family(), "Arial");
    EXPECT_EQ(w.Text1->font().pointSize(), 10);
    w.chkNamenopregel->click();
    // Each comma followed by a blank becomes a line end, in the title as well. The comma at the
    // very end has no blank after it and stays.
    EXPECT_EQ(t.st.RedactieTekst,
              "Zittinguitslag: Comp\r\nRonde-1\r\n\r\nLijn-A\r\n 1 Jan - Piet 61.97\r\n2 Ren\u00e9 - Els 55.00,");
    w.chkNamenopregel->click();
    // The text had line ends of its own, so going back cannot mean turning every line end into a
    // comma; the text has to come back character for character.
    EXPECT_EQ(t.st.RedactieTekst, tekst);

    // Another font discards edits; the saved file holds the box as edited.
    w.Text1->setPlainText("weg");
    // The box is filled anew from the press text when the font changes, so the typed "weg" is
    // gone.
    w.optFont[2]->click();
    EXPECT_EQ(w.Text1->font().family(), "Courier New");
    EXPECT_TRUE(w.Text1->toPlainText().startsWith("Zittinguitslag"));
    w.Text1->setPlainText(QStringLiteral("Ren\u00e9\nklaar"));
    // The answer for the save dialog, a name without extension; the file looked for below
    // therefore carries ".txt".
    t.env.meldingen.gekozenBestanden.push_back(t.pad("pers"));
    w.cmdOpslaan->click();
    QFile f(t.pad("pers.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The single line feed of the box is written as CR LF, the last line gets an end too, and the
    // accented letter is one byte, E9, where UTF-8 would need two.
    EXPECT_EQ(f.readAll(), QByteArray("Ren\xe9\r\nklaar\r\n"));

    // A cancelled save writes nothing; a print goes to the printer in the box's font.
    w.cmdOpslaan->click();
    // The one prepared file name was used up by the save above, so this dialog gives no name and
    // counts as cancelled.
    EXPECT_EQ(t.st.LeesStatus, 1);
    w.cmdPrint->click();
    EXPECT_EQ(keuze.bestanden.size(), 1);
}

// The ranked list stands on one line of the text; on paper it goes on over as many lines as
// it needs, every word inside the page.
TEST(frmRedactieTXT, PrintWrapsTheRankedListInsideThePage) {
    TestStaat t;
    tlm::TestPrinterkeuze keuze;
    keuze.pdfMap = t.map.path();
    const QStringList namen = {"Anna de Vries - Bert Jansen", "Carla Smit - Dirk Bos", "Eva Mulder - Frans de Wit",
                               "Greet Visser - Henk Bakker", "Ineke Meijer - Jan de Boer", "Karin Dekker - Lars Peters",
                               "Mieke Hendriks - Nico van Dijk", "Olga Smits - Piet de Graaf"};
    QStringList entries;
    // Makes entries from "1 Anna de Vries - Bert Jansen 62%" down to "8 Olga Smits - Piet de Graaf
    // 48%". Joined with commas they form one line, far wider than a page.
    for (int i = 0; i < namen.size(); ++i) entries << QStringLiteral("%1 %2 %3%").arg(i + 1).arg(namen[i]).arg(62 - 2 * i);
    t.st.RedactieTekst = "Zittinguitslag: Demo dinsdag\r\n\r\nLijn-A\r\n" + entries.join(", ");
    frmRedactieTXT w(t.st, keuze);
    w.show();
    QApplication::processEvents();
    w.optSize[2]->click();   // 12 points: the widest print
    // "Print", as a user clicks it.
    ASSERT_TRUE(talmoro::toets::Klikbaar(w.cmdPrint));
    talmoro::toets::KlikOpPlaats(w.cmdPrint);
    ASSERT_EQ(keuze.bestanden.size(), 1);
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    // The widths are read back from the PDF with a tool from outside; where it is not installed
    // the test is skipped and not failed, after the print itself was checked.
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) ontbreekt";
    QProcess p;
    // With -bbox the tool writes each word with its box in page units, and "-" sends that to
    // standard output.
    p.start(pdftotext, {"-bbox", keuze.bestanden[0], "-"});
    ASSERT_TRUE(p.waitForFinished(-1));
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    const auto pagina = QRegularExpression(R"re(<page width="([\d.]+)")re").match(html);
    ASSERT_TRUE(pagina.hasMatch());
    const double breedte = pagina.captured(1).toDouble();
    QStringList woorden;
    // Captures the left edge, the right edge and the text of a word. The vertical edges are passed
    // over, since the test is about words that stick out sideways.
    const QRegularExpression woord(R"re(<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)"[^>]*>([^<]*)</word>)re");
    for (auto it = woord.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        EXPECT_GE(m.captured(1).toDouble(), 0.0) << m.captured(3).toStdString();
        // A word cut off at the right edge would have its xMax past the page width; checking the
        // left edge alone would miss that.
        EXPECT_LE(m.captured(2).toDouble(), breedte) << m.captured(3).toStdString();
        woorden << m.captured(3);
    }
    // Every entry is there, whole and in its order.
    const QString gedrukt = woorden.join(u' ');
    // The words are joined with single blanks, so an entry that runs over a line break is found as
    // well. The comma behind an entry sticks to its last word and does not disturb contains().
    for (const QString& e : entries) EXPECT_TRUE(gedrukt.contains(e)) << e.toStdString();
}

TEST(frmRedactieTXT, SaveIntoAMissingFolderIsTold) {
    TestStaat t;
    tlm::TestPrinterkeuze keuze;
    t.st.RedactieTekst = QStringLiteral("x");
    frmRedactieTXT w(t.st, keuze);
    // The folders in this path do not exist, and saving must not pass over that in silence: one
    // message, which names the place.
    t.env.meldingen.gekozenBestanden.push_back(t.pad("geen/map/pers"));
    w.cmdOpslaan->click();
    ASSERT_EQ(t.env.meldingen.getoond.size(), 1u);
    EXPECT_TRUE(t.env.meldingen.getoond[0].tekst.startsWith("De tekst kon niet worden opgeslagen in "));
}

// The press text's save dialog opens in the user's Documents folder.
TEST(frmRedactieTXT, SaveDialogOpensInTheDocumentsFolder) {
    Democlub d;
    d.t.st.DocumentenMap = d.t.pad("Documenten");
    d.t.st.RedactieTekst = QStringLiteral("Uitslag");
    frmRedactieTXT w(d.t.st, d.printer);
    d.t.env.meldingen.gekozenBestanden.push_back(d.t.pad("Documenten/pers"));
    w.cmdOpslaan->click();
    ASSERT_EQ(d.t.env.meldingen.bestandVragen.size(), 1);
    // The test dialogs note each file question as title, bar and start folder, so both are
    // compared at once.
    EXPECT_EQ(d.t.env.meldingen.bestandVragen[0], w.windowTitle() + u'|' + d.t.pad("Documenten"));
    EXPECT_TRUE(QFile::exists(d.t.pad("Documenten/pers.txt")));
}

// The contract analysis' session list: newest first, eight rows high, its entries without
// the padding that kept the line count out of sight (nothing to scroll sideways).
TEST(frmCtrAnalyse, SessionListByDateHighEnoughWithoutPadding) {
    Democlub d;
    frmCtrAnalyse a(d.t.st, d.printer);
    a.show();
    QApplication::processEvents();
    ASSERT_GT(a.List1->count(), 3);
    // Measured on the viewport, the part in which rows are really shown, without the frame of the
    // list.
    EXPECT_GE(a.List1->viewport()->height(), 8 * a.List1->fontMetrics().height());
    QDate vorige;
    bool zonderDatum = false;
    for (int i = 0; i < a.List1->count(); ++i) {
        const QString t = a.List1->item(i)->text();
        EXPECT_FALSE(t.contains("   " + QString(20, u' '))) << t.toStdString();
        EXPECT_EQ(t, t.trimmed()) << t.toStdString();
        // The date is looked for in brackets at the very end of the entry, so a number elsewhere
        // in a session name does not count as one.
        const auto m = QRegularExpression("\\((\\d\\d-\\d\\d-\\d{4})\\)$").match(t);
        if (!m.hasMatch()) {
            zonderDatum = true;   // sessions without a date come last
            continue;
        }
        EXPECT_FALSE(zonderDatum) << t.toStdString();
        const QDate dag = QDate::fromString(m.captured(1), "dd-MM-yyyy");
        // Equal dates may follow each other in either order. The first dated entry has nothing to
        // be compared with, as a default QDate is not valid.
        if (vorige.isValid()) EXPECT_LE(dag, vorige) << t.toStdString();
        vorige = dag;
    }
    EXPECT_EQ(a.List1->horizontalScrollBar()->maximum(), 0);
    // The session chosen from its shown entry is still the right one.
    const auto items = a.List1->findItems("Demo dinsdag ", Qt::MatchStartsWith);
    // The blank after the name in the search keeps out sessions whose names merely begin with the
    // same words, so exactly one entry is left.
    ASSERT_EQ(items.size(), 1);
    a.List1->setCurrentItem(items[0]);
    EXPECT_EQ(a.cmbLijnen->count(), 3);
    EXPECT_GT(a.telling().n, 0);
}

// The demo's session names make the list wider than its least width: the window has that room
// before it is first shown, so it does not widen once it is on the screen (on a real display
// the list stood cut by its frame until the window manager had answered the widening).
TEST(frmCtrAnalyse, OpensAsWideAsItsSessionList) {
    Democlub d;
    frmCtrAnalyse a(d.t.st, d.printer);
    // Makes sure that the demo names really widen the list past 300; otherwise the rest of the
    // test would pass without testing it.
    ASSERT_GT(a.List1->minimumWidth(), 300);
    const QSize voor = a.size();
    EXPECT_GE(voor.width(), a.layout()->totalMinimumSize().width());
    a.show();
    QApplication::processEvents();
    // The size before showing is compared with the size after the pending events, the moment at
    // which a late widening would be seen.
    EXPECT_EQ(a.size(), voor);
    EXPECT_GE(a.List1->width(), a.List1->minimumWidth());
    a.close();
}

TEST(frmOntmIngave, ChoosesCompetitionSessionsShowsTheTableAndKeepsTheChoice) {
    Democlub d;
    EXPECT_TRUE(modAlgemeen::LeesSpelerNamen(d.t.st));
    talmoro::frmMain f(d.t.st);
    f.zetPrinterkeuze(&d.printer);
    std::vector<int> paren;
    int printjobs = 0;
    // This function is entered twice, the second time from within the first: the start button of
    // the chooser opens the table while the chooser is still being handled. The type of the window
    // decides which part runs.
    f.toonModaal = [&](QDialog& w) {
        if (auto* k = qobject_cast<frmOntmIngave*>(&w)) {
            EXPECT_EQ(k->windowTitle(), "Ontmoetingen ");
            EXPECT_FALSE(k->Option1->isChecked());
            EXPECT_FALSE(k->Option2->isChecked());
            EXPECT_FALSE(k->cmdStart->isEnabled());
            k->Option1->click();
            // A failed ASSERT in here leaves the function and not the test. The check on the
            // number of tables after the click makes the test fail in that case.
            ASSERT_GT(k->List1->count(), 1);
            EXPECT_EQ(k->Label6->text(), QString::number(k->List1->count()));
            EXPECT_TRUE(k->List1->item(0)->text().contains("   C-  1"));
            EXPECT_GE(k->cmbLijn->count(), 1);
            k->cmdSelectAlles->click();
            // Label6 shows how many sessions there are and Label11 how many are ticked, so after
            // "select all" both show the same number.
            EXPECT_EQ(k->Label11->text(), QString::number(k->List1->count()));
            EXPECT_TRUE(k->cmdStart->isEnabled());
            k->cmdSelectNiets->click();
            EXPECT_FALSE(k->cmdStart->isEnabled());
            // Ticked on the item itself, as by a click on its box; the counter has to follow this
            // too and not just the two buttons.
            k->List1->item(0)->setCheckState(Qt::Checked);
            EXPECT_EQ(k->Label11->text(), "1");
            // Saved with one tick. After it all are ticked again without saving, so the window
            // made at the end must come back with 1 and not with the last state.
            k->cmdSelSave->click();
            k->cmdSelectAlles->click();
            Afdruk(*k);
            k->cmdStart->click();
            return;
        }
        if (auto* o = qobject_cast<frmOntmoetingen*>(&w)) {
            // Collects the size of the table. One entry in the list afterwards means that the
            // table window opened exactly once.
            paren.push_back(o->uitkomst().n());
            EXPECT_TRUE(o->cmdPrinten->isEnabled());
            EXPECT_TRUE(o->chkKleur->isEnabled());
            EXPECT_TRUE(o->frameAfdrukv->isHidden());
            o->chkKleur->click();
            Afdruk(*o);
            d.printer.annuleren = true;
            o->cmdPrinten->click();
            EXPECT_EQ(d.printer.bestanden.size(), 0);
            d.printer.annuleren = false;
            o->cmdPrinten->click();
            // Counted after a cancelled and a confirmed print, so 1 means that the cancelled one
            // sent nothing.
            printjobs = static_cast<int>(d.printer.bestanden.size());
        }
    };
    frmDiversen div(d.t.st, f.opener(), [] { return false; }, &f);
    div.findChild<QPushButton*>("cmdOntm")->click();
    ASSERT_EQ(paren.size(), 1u);
    EXPECT_GT(paren[0], 0);
    EXPECT_EQ(printjobs, 1);
    EXPECT_TRUE(d.teksten().isEmpty()) << d.teksten().join("|").toStdString();

    // The kind and the one saved tick come back.
    frmOntmIngave k(d.t.st, d.printer);
    // This is a new window on the same folder: what it shows can come from the saved choice alone,
    // as no window of before lives on.
    EXPECT_TRUE(k.Option1->isChecked());
    EXPECT_EQ(k.Label11->text(), "1");
    EXPECT_EQ(k.List1->item(0)->checkState(), Qt::Checked);
    QFile ini(d.t.pad("Ontm.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readAll().startsWith("OPTIE=1\r\n"));
}

// The saved choice after an editor left blanks and tabs behind every line of Ontm.ini: the
// window opens with the same kind and the same ticked sessions.
TEST(frmOntmIngave, KeuzeMetBlanksAchterDeRegelsKomtTerug) {
    Democlub d;
    {
        // Lives in a block of its own, so that it is gone before the file is changed and cannot
        // write over the change.
        frmOntmIngave k(d.t.st, d.printer);
        k.Option1->click();
        ASSERT_GT(k.List1->count(), 2);
        k.List1->item(0)->setCheckState(Qt::Checked);
        // The rows 0 and 2 with a gap between them: a reader that restored merely the number of
        // ticks, or the first ones, would be found out at row 1.
        k.List1->item(2)->setCheckState(Qt::Checked);
        k.cmdSelSave->click();
    }
    QFile ini(d.t.pad("Ontm.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    QByteArray inhoud = ini.readAll();
    ini.close();
    ASSERT_TRUE(inhoud.startsWith("OPTIE=1\r\n"));
    // The files are opened without text mode, so the CR LF pairs are there to be replaced. The
    // first line becomes "OPTIE=1", a blank, a tab and a blank before its line end.
    inhoud.replace("\r\n", " \t \r\n");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write(inhoud);
    ini.close();
    frmOntmIngave k(d.t.st, d.printer);
    EXPECT_TRUE(k.Option1->isChecked());
    EXPECT_EQ(k.Label11->text(), "2");
    EXPECT_EQ(k.List1->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(k.List1->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(k.List1->item(2)->checkState(), Qt::Checked);
    // The blanks must be passed over without a word; a message about an unknown session would show
    // up here.
    EXPECT_TRUE(d.teksten().isEmpty()) << d.teksten().join("|").toStdString();
}

TEST(frmCtrAnalyse, AnalysesTheClickedSessionByLineAndDirection) {
    Democlub d;
    talmoro::frmMain f(d.t.st);
    f.zetPrinterkeuze(&d.printer);
    // Counts the openings. The checks stand inside the function below, and without this count the
    // test would pass if the button opened nothing at all.
    int geopend = 0;
    f.toonModaal = [&](QDialog& w) {
        auto* a = qobject_cast<frmCtrAnalyse*>(&w);
        ASSERT_NE(a, nullptr);
        ++geopend;
        EXPECT_TRUE(a->chk1->isChecked());
        EXPECT_TRUE(a->chk2->isChecked());
        EXPECT_FALSE(a->cmdPrinten->isEnabled());
        // Nothing chosen yet: a direction box changes nothing.
        a->chkN->click();
        EXPECT_EQ(a->telling().n, 0);
        // The second click puts the direction back, so the counts below start with both directions
        // on.
        a->chkN->click();
        const auto items = a->List1->findItems("Demo dinsdag ", Qt::MatchStartsWith);
        ASSERT_EQ(items.size(), 1);
        // Competition sessions are listed with their round and session number before the name, and
        // so can be told from the single ones by how the entry begins.
        EXPECT_FALSE(a->List1->findItems("Comp   R-1   Z-1   Demo_najaar", Qt::MatchStartsWith).isEmpty());
        a->List1->setCurrentItem(items[0]);
        a->List1_Click();
        EXPECT_EQ(a->cmbLijnen->count(), 3);
        EXPECT_EQ(a->cmbLijnen->currentText(), "Alle");
        // The count over both lines and all directions, the measure for the two filters that
        // follow.
        const int alle = a->telling().n;
        EXPECT_GT(alle, 0);
        EXPECT_TRUE(a->cmdPrinten->isEnabled());
        a->chkN->click();
        EXPECT_LT(a->telling().n, alle);
        // Put back before the line is chosen, so that the lower count below is due to the line and
        // not to the direction.
        a->chkN->click();
        // Index 0 is "Alle", so index 1 is the first line of the session.
        a->cmbLijnen->setCurrentIndex(1);
        a->cmbLijnen_Click();
        EXPECT_LT(a->telling().n, alle);
        Afdruk(*a);
        a->cmdPrinten->click();
        EXPECT_EQ(d.printer.bestanden.size(), 1);
        // Only the single sessions: the list is filled anew, nothing chosen.
        a->chk1->click();
        EXPECT_TRUE(a->List1->findItems("Comp", Qt::MatchStartsWith).isEmpty());
        a->chk2->click();
        // With the second box off as well, neither kind of session is wanted and the list must be
        // empty, not filled with everything.
        EXPECT_EQ(a->List1->count(), 0);
    };
    frmDiversen div(d.t.st, f.opener(), [] { return false; }, &f);
    div.findChild<QPushButton*>("cmdCtrAnalyse")->click();
    EXPECT_EQ(geopend, 1);
}

// A session chosen with the arrow keys is analysed as one clicked.
TEST(frmCtrAnalyse, KeyboardSelectionAnalysesTheSession) {
    Democlub d;
    talmoro::frmMain f(d.t.st);
    f.zetPrinterkeuze(&d.printer);
    int geopend = 0;
    f.toonModaal = [&](QDialog& w) {
        auto* a = qobject_cast<frmCtrAnalyse*>(&w);
        ASSERT_NE(a, nullptr);
        ++geopend;
        a->show();
        // The keys belong to the list that has the focus, and a window without a window manager
        // does not become active by itself.
        QApplication::setActiveWindow(a);
        a->List1->setFocus();
        ASSERT_GT(a->List1->count(), 1);
        // Down the list to the demo's played session.
        QKeyEvent neer(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        // Goes down at most as many rows as there are and stops at the wanted session; each key
        // press also analyses the session it passes.
        for (int i = 0; i < a->List1->count(); ++i) {
            QApplication::sendEvent(a->List1, &neer);
            if (a->List1->currentItem() && a->List1->currentItem()->text().startsWith("Demo dinsdag ")) break;
        }
        // The loop also ends when the session was not found, so the row is checked once more
        // before its numbers are.
        ASSERT_TRUE(a->List1->currentItem() && a->List1->currentItem()->text().startsWith("Demo dinsdag "));
        EXPECT_GT(a->telling().n, 0);
        EXPECT_TRUE(a->cmdPrinten->isEnabled());
        EXPECT_EQ(a->cmbLijnen->count(), 3);   // "Alle", A and B
        a->close();
    };
    frmDiversen div(d.t.st, f.opener(), [] { return false; }, &f);
    div.findChild<QPushButton*>("cmdCtrAnalyse")->click();
    EXPECT_EQ(geopend, 1);
}

// A contract whose board number is no number: choosing the session with a click on its row
// tells the user which record of which file was passed over, and the other contracts count.
TEST(frmCtrAnalyse, ClickedSessionWithADamagedBoardNumberSaysSo) {
    Democlub d;
    const QString pad = d.t.pad("Zittingen/Demo dinsdag/HandCtr.txt");
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray inhoud = f.readAll();
    f.close();
    const QByteArray goed = "\"3\",\"1\",\"1\",\"1\",\"8\",\"1\",\"3\",";
    // Without this record the replacement below would change nothing and the test would look at a
    // whole file.
    ASSERT_TRUE(inhoud.contains(goed));
    // The count of the file as it was, chosen the same way.
    int heel = 0;
    // Chooses the session with a real press and release on its row. A failed ASSERT in it leaves
    // this function alone; the checks after each call notice that nothing was chosen.
    const auto kies = [&](frmCtrAnalyse& a) {
        a.show();
        QApplication::processEvents();
        const auto items = a.List1->findItems("Demo dinsdag ", Qt::MatchStartsWith);
        ASSERT_EQ(items.size(), 1);
        // Scrolled into view first, because the rectangle asked for next is in coordinates of the
        // visible part.
        a.List1->scrollToItem(items[0]);
        // On the row's text, where it shows: the row may be wider than the list.
        const QRect rij = a.List1->visualItemRect(items[0]);
        const QPoint plek(rij.left() + 20, rij.center().y());
        QWidget* vlak = a.List1->viewport();
        // Makes sure that the point is really on the list: a window lying over it would take a
        // user's click, while sendEvent would still deliver it.
        ASSERT_EQ(QApplication::widgetAt(vlak->mapToGlobal(plek)), vlak);
        QMouseEvent druk(QEvent::MouseButtonPress, QPointF(plek), QPointF(vlak->mapToGlobal(plek)), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vlak, &druk);
        QMouseEvent los(QEvent::MouseButtonRelease, QPointF(plek), QPointF(vlak->mapToGlobal(plek)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(vlak, &los);
        QApplication::processEvents();
        ASSERT_EQ(a.List1->currentItem(), items[0]);
    };
    {
        frmCtrAnalyse a(d.t.st, d.printer);
        kies(a);
        heel = a.telling().n;
        EXPECT_TRUE(d.teksten().isEmpty()) << d.teksten().join("|").toStdString();
        a.close();
    }
    // At least two contracts are needed, so that some are left to count after one is damaged.
    ASSERT_GT(heel, 1);
    // The seventh field, the board number, goes from 3 to "x7"; the message below quotes it as it
    // stands in the file.
    inhoud.replace(goed, "\"3\",\"1\",\"1\",\"1\",\"8\",\"1\",\"x7\",");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhoud);
    f.close();

    frmCtrAnalyse a(d.t.st, d.printer);
    kies(a);
    // One message for the one damaged record, although press, release and the change of row all
    // reach the list.
    ASSERT_EQ(d.teksten().size(), 1);
    const QString melding = d.teksten()[0];
    EXPECT_TRUE(melding.contains("HandCtr.txt")) << melding.toStdString();
    EXPECT_TRUE(melding.contains("spel x7")) << melding.toStdString();
    // One less than the whole file: the damaged record is left out by itself and the rest of the
    // session is still counted and can be printed.
    EXPECT_EQ(a.telling().n, heel - 1);
    EXPECT_TRUE(a.cmdPrinten->isEnabled());
    a.close();
}

TEST(frmKomtVoorIn, FindsTheDemoPlayerInSessionsAndPrints) {
    Democlub d;
    EXPECT_TRUE(modAlgemeen::LeesSpelerNamen(d.t.st));
    talmoro::frmMain f(d.t.st);
    f.zetPrinterkeuze(&d.printer);
    int geopend = 0;
    f.toonModaal = [&](QDialog& w) {
        auto* k = qobject_cast<frmKomtVoorIn*>(&w);
        ASSERT_NE(k, nullptr);
        ++geopend;
        EXPECT_EQ(k->Label2->text(), "----- komt voor in: ");
        // Nothing is searched until a player is chosen, so the list starts empty and the label
        // shows dashes for the name.
        EXPECT_EQ(k->List1->count(), 0);
        ASSERT_GT(k->lstSpelers->count(), 2);
        const auto anne = k->lstSpelers->findItems("100001 ", Qt::MatchStartsWith);
        // The blank after the number in the search keeps out longer numbers that begin the same
        // way.
        ASSERT_EQ(anne.size(), 1);
        k->lstSpelers->setCurrentItem(anne[0]);
        EXPECT_TRUE(k->Label2->text().endsWith(" komt voor in: "));
        // The entry is matched whole: session, line letter with the pair in two digits, then both
        // player numbers.
        EXPECT_FALSE(k->List1->findItems("Demo dinsdag    in: A01 100001 - 100002", Qt::MatchExactly).isEmpty());
        EXPECT_FALSE(k->List1->findItems("Comp ", Qt::MatchStartsWith).isEmpty());
        Afdruk(*k);
        k->cmdPrint->click();
        EXPECT_EQ(d.printer.bestanden.size(), 1);
        // Only competitions: no single session left; neither box: nothing.
        k->chkLos->click();
        EXPECT_EQ(k->List1->count(), 0);
        // Setting the current item to the one that is already current gives no signal in Qt, so
        // the choice goes by way of another row to start a new search.
        k->lstSpelers->setCurrentRow(0);
        k->lstSpelers->setCurrentItem(anne[0]);
        EXPECT_TRUE(k->List1->findItems("Demo dinsdag", Qt::MatchStartsWith).isEmpty());
        EXPECT_GT(k->List1->count(), 0);
        k->chkComp->click();
        k->lstSpelers->setCurrentRow(0);
        k->lstSpelers->setCurrentItem(anne[0]);
        // With both boxes off there is nowhere to search, and the same player gives an empty list.
        EXPECT_EQ(k->List1->count(), 0);
    };
    frmDiversen div(d.t.st, f.opener(), [] { return false; }, &f);
    div.findChild<QPushButton*>("cmdKomtVoorIn")->click();
    EXPECT_EQ(geopend, 1);
}

TEST(frmToonLijnStilzit, ListsSingleAndCompetitionSessionsWithASitOut) {
    Democlub d;
    talmoro::frmMain f(d.t.st);
    f.zetPrinterkeuze(&d.printer);
    int geopend = 0;
    f.toonModaal = [&](QDialog& w) {
        auto* s = qobject_cast<frmToonLijnStilzit*>(&w);
        ASSERT_NE(s, nullptr);
        ++geopend;
        EXPECT_TRUE(s->Option1->isChecked());
        EXPECT_TRUE(s->chkBWS->isChecked());
        EXPECT_TRUE(s->Text1->toPlainText().contains("Totalen:"));
        s->chkBWS->click();
        // The box was ticked at the start; with it off the demo session must be among the lines of
        // the text.
        EXPECT_FALSE(s->chkBWS->isChecked());
        EXPECT_TRUE(s->Text1->toPlainText().contains("Demo dinsdag"));
        Afdruk(*s);
        s->chkRank->click();
        // The ranking takes the place of the list of sessions and is not added to it, so the
        // session name must be gone from the text.
        EXPECT_FALSE(s->Text1->toPlainText().contains("Demo dinsdag"));
        EXPECT_TRUE(s->Text1->toPlainText().contains("Ranking"));
        s->chkBWS->click();
        // Clicking one box takes the tick from the other, so the two do not hold together after
        // this click.
        EXPECT_FALSE(s->chkRank->isChecked());
        s->Option2->click();
        EXPECT_TRUE(s->Text1->toPlainText().startsWith(QString(4, ' ') + "Totalen:") ||
                    s->Text1->toPlainText().contains("Totalen:"));
    };
    frmDiversen div(d.t.st, f.opener(), [] { return false; }, &f);
    div.findChild<QPushButton*>("cmdLijnStilzits")->click();
    EXPECT_EQ(geopend, 1);
    // The whole tour through the options must not raise a message; a file that cannot be read
    // would show up here.
    EXPECT_TRUE(d.teksten().isEmpty()) << d.teksten().join("|").toStdString();
}

TEST(frmLijnletters, RangeNeverEmptyAndEveryCopyIsAPrintJob) {
    Democlub d;
    talmoro::frmMain f(d.t.st);
    f.zetPrinterkeuze(&d.printer);
    int geopend = 0;
    f.toonModaal = [&](QDialog& w) {
        auto* l = qobject_cast<frmLijnletters*>(&w);
        ASSERT_NE(l, nullptr);
        ++geopend;
        EXPECT_TRUE(l->optStaand->isChecked());
        EXPECT_EQ(l->cmbVan->currentText(), "A");
        EXPECT_EQ(l->cmbFont->currentText(), "Arial Narrow");
        l->cmbVan->setCurrentIndex(2);
        EXPECT_EQ(l->cmbTot->currentText(), "C");   // moved up to the "Van letter"
        // Back to A and on to C, so the range is A to C, with index 1 of the copies chooser
        // standing for two copies.
        l->cmbVan->setCurrentIndex(0);
        l->cmbTot->setCurrentIndex(2);
        l->cmbCopies->setCurrentIndex(1);
        l->txtTitel->setText("Inschrijving");
        l->TekenLetters();
        Afdruk(*l);
        d.printer.annuleren = true;
        l->cmdPrinten->click();
        // The window remembers that the dialog was cancelled, apart from the printer, which got no
        // file.
        EXPECT_EQ(l->DialoogGeannuleerd(), 1);
        EXPECT_TRUE(d.printer.bestanden.isEmpty());
        d.printer.annuleren = false;
        l->cmdPrinten->click();
        EXPECT_EQ(d.printer.bestanden.size(), 2);   // two copies of A to C
        l->optLiggend->click();
        // The document in the window has one page, while the choice itself counts 2 pages for A to
        // C in landscape. The two numbers answer different questions and need not be equal.
        EXPECT_EQ(l->document()->aantalPaginas(), 1);
        EXPECT_EQ(modLijnletters::AantalPaginas(l->keuze()), 2);
    };
    frmDiversen div(d.t.st, f.opener(), [] { return false; }, &f);
    div.findChild<QPushButton*>("cmdPrLijnL")->click();
    EXPECT_EQ(geopend, 1);
}

void Typ(QLineEdit* vak, const QString& tekst) {
    // One key event for each character, sent straight to the box, so that a handler which changes
    // the text while typing runs at each step. setText() would go round such a handler.
    for (const QChar c : tekst) {
        QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(vak, &e);
    }
}

TEST(frmPercentageRaden, ButtonsRefuseAndEntryKeepsTheTypedGuesses) {
    const talmoro::Landinstelling nl("nl_NL");   // a Dutch machine: a decimal comma
    Democlub d;
    EXPECT_TRUE(modAlgemeen::LeesSpelerNamen(d.t.st));
    talmoro::frmMain f(d.t.st);
    f.zetPrinterkeuze(&d.printer);
    // One entry for each opening, the text of the end button, which tells the entry window from
    // the results window. The two refusals must not add one.
    QStringList modi;
    f.toonModaal = [&](QDialog& w) {
        auto* p = qobject_cast<frmPercentageRaden*>(&w);
        ASSERT_NE(p, nullptr);
        modi << p->cmdEinde->text();
        if (p->cmdEinde->text() != "Opslaan en Einde") {
            // Results: ranked per line, or in one overview over both lines.
            EXPECT_EQ(p->cmdPrinten->text(), "Print de uitslagen per lijn");
            EXPECT_TRUE(p->chkTotaal->isEnabled());
            EXPECT_FALSE(p->gegevens().sleutels.isEmpty());
            // The results window has no boxes to type in; it reads the guesses from the file.
            EXPECT_TRUE(p->txt1().empty());
            p->chkTotaal->click();
            EXPECT_EQ(p->cmdPrinten->text(), "Print lijn-perc als totaal");
            // In the overview over both lines the sort keys start with a blank where a line would
            // stand.
            EXPECT_TRUE(p->gegevens().sleutels[0].startsWith(' '));
            Afdruk(*p);
            p->cmdPrinten->click();
            return;
        }
        // One box for each pair of the session. A fatal check, since the first two boxes are used
        // below.
        ASSERT_EQ(static_cast<int>(p->txt1().size()), p->gegevens().aantalRegels);
        QLineEdit* vak = p->txt1()[0];
        vak->clear();
        Typ(vak, "055.5");   // the leading zero is dropped, the full stop becomes a comma
        EXPECT_EQ(vak->text(), "55,5");
        EXPECT_TRUE(p->txt1_LostFocus(0));
        QLineEdit* tweede = p->txt1()[1];
        tweede->clear();
        Typ(tweede, "100");
        // False means refused. A number of three digits can be typed, so the limit is tested when
        // the box is left and not at each key.
        EXPECT_FALSE(p->txt1_LostFocus(1));
        EXPECT_EQ(d.teksten().last(), "Moet kleiner zijn dan 99.9999!");
        tweede->clear();
        // An empty box is allowed and stands for no guess; it comes back as 0 in the file.
        EXPECT_TRUE(p->txt1_LostFocus(1));
        Afdruk(*p);
        p->cmdPrinten->click();   // the fill-in forms, one page per line
        EXPECT_EQ(d.printer.bestanden.size(), 1);
        p->cmdEinde->click();
    };
    // The modes are switched on for one click each and off again, so that each refusal has a
    // single cause and the real opening later meets neither.
    d.t.st.CompetitieModus = 1;
    f.cmdPercIng->click();
    d.t.st.CompetitieModus = 0;
    d.t.st.PercentageTelling = 1;
    f.cmdPercRaden->click();
    d.t.st.PercentageTelling = 0;
    EXPECT_EQ(d.teksten(), QStringList({"Alleen mogelijk met een losse zitting!", "Niet mogelijk met een Butler-zitting!"}));
    f.cmdPercIng->click();
    const auto regels = tlm::LeesRegels(d.t.st.ZittingenMap + "/Demo dinsdag/PercRa.txt");
    ASSERT_TRUE(regels);
    // Line, pair and guess. The file holds a full stop although "55,5" stood in the box on a Dutch
    // machine, so it reads the same under another locale.
    EXPECT_EQ(regels->at(0), "1,1,55.5");
    EXPECT_EQ(regels->at(1), "1,2,0");
    f.cmdPercRaden->click();
    EXPECT_EQ(modi, QStringList({"Opslaan en Einde", "Einde"}));
    // One print from the entry window, the forms, and one from the results.
    EXPECT_EQ(d.printer.bestanden.size(), 2);
}

// Guesses typed and not saved are not dropped without a word: the title bar's close button
// and Escape ask, Enter ("Nee") keeps the window with its guesses and writes nothing; "Ja"
// lets them go. Closed as opened, or after "Opslaan en Einde", the window asks nothing.
TEST(frmPercentageRaden, SluitenMetIngetypteGokkenVraagtEerst) {
    const talmoro::Landinstelling nl("nl_NL");
    Democlub d;
    EXPECT_TRUE(modAlgemeen::LeesSpelerNamen(d.t.st));
    const QString pad = d.t.st.ZittingenMap + "/Demo dinsdag/PercRa.txt";
    // The content of the file beforehand, to compare byte for byte after each way of closing.
    const auto bewaard = tlm::LeesBestand(pad);
    ASSERT_TRUE(bewaard);
    auto& m = d.t.env.meldingen;
    const QString vraag = QStringLiteral(
        "De geraden percentages die u hebt ingetypt, zijn nog niet bewaard.\r\n\r\nAls u het venster nu sluit, gaat dat "
        "verloren; met 'Nee' blijft het venster open en kunt u het bewaren met 'Opslaan en Einde'.\r\n\r\nWilt u het "
        "venster toch sluiten?");
    {
        // The last argument false opens the window for typing; true, as in the last test, opens
        // the results.
        frmPercentageRaden w(d.t.st, d.printer, false);
        w.show();
        EXPECT_TRUE(w.close());   // nothing typed: no question
        EXPECT_TRUE(m.getoond.empty());
    }
    frmPercentageRaden w(d.t.st, d.printer, false);
    w.show();
    ASSERT_GE(w.txt1().size(), 2u);
    QLineEdit* vak = w.txt1()[0];
    vak->setFocus();
    vak->clear();
    Typ(vak, "55,5");
    // Lets the test answer a message as Enter does, with its default button, so the answer follows
    // from what the window itself chose as default.
    m.alsEnter = true;
    // The title bar's close button while the box still has the focus, then Escape after it
    // was left.
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(vak->text(), "55,5");
    ASSERT_TRUE(w.txt1_LostFocus(0));
    // QDialog handles Escape through reject() and the title bar through the close event. Both ways
    // must ask the question, and so both are tried.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&w, &esc);
    EXPECT_TRUE(w.isVisible());
    // Two attempts, two questions: refusing once must not make the next attempt pass without
    // asking.
    ASSERT_EQ(m.getoond.size(), 2u);
    for (const auto& g : m.getoond) {
        EXPECT_EQ(g.tekst, vraag);
        EXPECT_EQ(g.knoppen, tlm::Knoppen::JaNeeStandaardNee);
    }
    EXPECT_EQ(tlm::LeesBestand(pad), bewaard);
    m.alsEnter = false;
    // An answer given on purpose now, since Enter no longer lets the window close.
    m.antwoorden = {tlm::Antwoord::Ja};
    EXPECT_TRUE(w.close());
    // Still the old content: letting the guesses go does not save them on the way out.
    EXPECT_EQ(tlm::LeesBestand(pad), bewaard);

    // Typed and saved: "Opslaan en Einde" closes without a question.
    frmPercentageRaden opnieuw(d.t.st, d.printer, false);
    opnieuw.show();
    opnieuw.txt1()[1]->setFocus();
    opnieuw.txt1()[1]->clear();
    Typ(opnieuw.txt1()[1], "48");
    m.getoond.clear();
    opnieuw.cmdEinde->click();
    // The button has saved first, so closing finds nothing unsaved and the list of messages,
    // emptied just before, stays empty.
    EXPECT_FALSE(opnieuw.isVisible());
    EXPECT_TRUE(m.getoond.empty()) << d.teksten().join("|").toStdString();
    const auto regels = tlm::LeesRegels(pad);
    ASSERT_TRUE(regels);
    EXPECT_EQ(regels->value(1), "1,2,48");
}

// A click or Tab into a guess box selects its text: what is typed replaces it (before, "55.25"
// typed into "55,25" gave "55,552525"). A text that is not one number is kept as typed,
// marked, and "Opslaan en Einde" refuses it naming the pair; nothing is written.
TEST(frmPercentageRaden, GokvakKiestZijnTekstEnWeigertWatGeenGetalIs) {
    const talmoro::Landinstelling nl("nl_NL");
    Democlub d;
    EXPECT_TRUE(modAlgemeen::LeesSpelerNamen(d.t.st));
    const QString pad = d.t.st.ZittingenMap + "/Demo dinsdag/PercRa.txt";
    {
        frmPercentageRaden w(d.t.st, d.printer, false);
        w.show();
        QApplication::setActiveWindow(&w);   // the focus events a user's click brings
        QApplication::processEvents();
        ASSERT_GE(w.txt1().size(), 3u);
        QLineEdit* vak = w.txt1()[0];
        vak->setText("55,25");
        // A click in the middle of the text.
        vak->setFocus(Qt::MouseFocusReason);
        // The middle of the box, because a press normally puts the cursor there and drops the
        // selection made by the focus. The text must be selected after the whole click, not just
        // after the focus.
        const QPointF midden(vak->width() / 2.0, vak->height() / 2.0);
        QMouseEvent in(QEvent::MouseButtonPress, midden, vak->mapToGlobal(midden), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent uit(QEvent::MouseButtonRelease, midden, vak->mapToGlobal(midden), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(vak, &in);
        QApplication::sendEvent(vak, &uit);
        QApplication::processEvents();
        EXPECT_EQ(vak->selectedText(), "55,25");
        Typ(vak, "55.25");
        // The typed text replaced the old one, and its full stop became the decimal comma of the
        // machine.
        EXPECT_EQ(vak->text(), "55,25");
        EXPECT_TRUE(w.txt1_LostFocus(0));
        // Tab into the next box: its text selected too.
        w.txt1()[1]->setText("48");
        w.txt1()[1]->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(w.txt1()[1]->selectedText(), "48");
        // Both guesses are good, so the button saves and closes. The file is read after the block,
        // when the window is gone.
        w.cmdEinde->click();
        EXPECT_FALSE(w.isVisible());
    }
    auto regels = tlm::LeesRegels(pad);
    ASSERT_TRUE(regels);
    EXPECT_EQ(regels->value(0), "1,1,55.25");
    EXPECT_EQ(regels->value(1), "1,2,48");

    // Every full stop becomes a comma while typing, so "1.000,5" stands in the box as "1,000,5",
    // with two commas, and is refused and not read as a thousand.
    const struct {
        const char* getypt;
        const char* staat;   // the box after typing
    } gevallen[] = {{"5.5,5", "5,5,5"}, {"55,,5", "55,,5"}, {"5 5", "5 5"}, {"1.000,5", "1,000,5"}, {"5a", "5a"}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.getypt);
        // Read anew for each case, so a case that wrote something is reported under its own name.
        const auto voor = tlm::LeesBestand(pad);
        d.t.env.meldingen.getoond.clear();
        frmPercentageRaden w(d.t.st, d.printer, false);
        w.show();
        QLineEdit* vak = w.txt1()[0];
        vak->setFocus();
        vak->clear();
        Typ(vak, g.getypt);
        EXPECT_EQ(vak->text(), g.staat);
        // Leaving the box gives false but does not touch the text, so the user can mend it and
        // need not type it again.
        EXPECT_FALSE(w.txt1_LostFocus(0));
        EXPECT_EQ(vak->text(), g.staat);   // kept as typed
        EXPECT_TRUE(vak->styleSheet().contains("255, 160, 64")) << vak->styleSheet().toStdString();   // marked
        // Leaving the box marks it without a message; the message comes from the save button below
        // and names the pair, here A1.
        EXPECT_TRUE(d.t.env.meldingen.getoond.empty());
        w.cmdEinde->click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(d.teksten(), QStringList{QStringLiteral("Dit geraden percentage is geen getal:\n  A1: '") + g.staat +
                                           "'\n\nVerbeter het (bijv. 55,25) of maak het vak leeg; er is niets opgeslagen."});
        EXPECT_EQ(tlm::LeesBestand(pad), voor);
        // The typed text was not saved, so closing asks its question; "Ja" lets the window go
        // before the next case opens its own.
        d.t.env.meldingen.antwoorden = {tlm::Antwoord::Ja};
        w.close();
    }
}

// Results of the percentage game asked for before the session result is made: said once,
// and nothing is ranked (no pair at difference 0), shown or printed.
TEST(frmPercentageRaden, ZonderUitslagGeenRangschikking) {
    Democlub d;
    EXPECT_TRUE(modAlgemeen::LeesSpelerNamen(d.t.st));
    // This file holds the result of the session. The guess written below stays, so there is
    // something to compare but nothing to compare it with.
    ASSERT_TRUE(QFile::remove(d.t.st.ZittingenMap + "/Demo dinsdag/PercZit.txt"));
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(d.t.st.ZittingenMap + "/Demo dinsdag/PercRa.txt", {"1,1,55.5"}));
    frmPercentageRaden w(d.t.st, d.printer, true);
    // The message comes from opening the window, before a button is touched, and the window still
    // exists afterwards with its print button and total box disabled.
    ASSERT_EQ(d.teksten(), QStringList({"Van deze zitting is nog geen uitslag berekend: de geraden percentages kunnen nog niet "
                                        "worden vergeleken.\n\nMaak eerst de zittinguitslag (stap 7, 'Zittinguitslag')."}));
    EXPECT_TRUE(w.gegevens().sleutels.isEmpty());
    // No lines and no sort keys: the pair with a guess must not appear in the ranking with a
    // difference of 0.
    EXPECT_EQ(w.gegevens().aantalLijnen, 0);
    EXPECT_FALSE(w.cmdPrinten->isEnabled());
    EXPECT_FALSE(w.chkTotaal->isEnabled());
    // The handler is called directly, because click() does nothing on a disabled button. It has to
    // refuse by itself, without a print and without a second message.
    w.cmdPrinten_Click();
    EXPECT_TRUE(d.printer.bestanden.isEmpty());
    EXPECT_EQ(d.teksten().size(), 1);
}

}  // namespace frmAnalyses_test
