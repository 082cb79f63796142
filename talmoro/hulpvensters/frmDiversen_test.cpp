// The miscellaneous functions window on its real widgets.

#include "frmDiversen.h"

#include "Bestanden.h"
#include "TestOmgeving.h"
#include "Vensteropener.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace frmdiversen_test {

using namespace talmoro;

namespace {

// Test double that opens no window: it adds the requested name to `geopend`, ignores the mode and
// reports success. The tests compare that list, so both the names and the order of the clicks
// count.
struct DivOpener : Vensteropener {
    using Vensteropener::Vensteropener;
    bool open(const QString& naam, Wijze) override {
        geopend << naam;
        return true;
    }
    QStringList geopend;
};

// One window with everything it refers to. Member order matters: `opener` is built from `t`, and
// `d` comes last so that the window is destroyed while the state and the opener still exist. The
// lambdas in open() hold `this`, so an instance must stay where it is once open() has run.
struct DivOpstelling {
    TestStaat t;
    DivOpener opener{t.env.meldingen};
    bool lijstLeeg = false;
    int beeindigd = 0;
    std::unique_ptr<frmDiversen> d;
    frmDiversen& open() {
        // Paths of started programs are expected under this folder, such as "/bin/suite/Ranking".
        // A test that sets BinMap itself before open() loses that value here.
        t.st.BinMap = "/bin/suite";
        d = std::make_unique<frmDiversen>(t.st, opener, [this] { return lijstLeeg; });
        // Counts the request to end the program, so the test process keeps running and can check
        // it.
        d->beeindig = [this] { ++beeindigd; };
        d->show();
        return *d;
    }
};

}  // namespace

// Each row gives the codes and RankAan, then the expected state: ranking frame visible, frame
// enabled, ranking button not hidden, scripts button visible, Zorkan button visible. "#ODAFM" or
// "#ODAANM" alone leaves the scripts button; only the row with both hides it.
TEST(frmDiversen, InstellingenBepalenWatZichtbaarIs) {
    struct Geval {
        const char* codes;
        int rankAan;
        bool rankFrame, rankAan_, rankKnop, scripts, zorkan;
    } gevallen[] = {
        {"", 1, true, true, true, true, true},
        {"#ODRANK", 1, false, true, true, true, true},
        {"", 0, true, false, false, true, true},
        {"#ODAFM", 1, true, true, true, true, true},
        {"#ODAANM", 1, true, true, true, true, true},
        {"#ODAFM#ODAANM", 1, true, true, true, false, true},
        {"#ODZORKAN", 1, true, true, true, true, false},
    };
    for (const Geval& g : gevallen) {
        // A fresh window for each row, with the settings in place before open(), so no row
        // inherits the visibility of the one before.
        DivOpstelling o;
        o.t.st.OnderdrukCodes = g.codes;
        o.t.st.RankAan = g.rankAan;
        frmDiversen& d = o.open();
        EXPECT_EQ(g.rankFrame, d.fraRanking->isVisible()) << g.codes << g.rankAan;
        EXPECT_EQ(g.rankAan_, d.fraRanking->isEnabled()) << g.codes << g.rankAan;
        // isHidden() looks at the button's own flag. In the "#ODRANK" row the frame is hidden
        // while the button is expected not to be, a difference that isVisible() would not show.
        EXPECT_EQ(g.rankKnop, !d.cmdRanking->isHidden()) << g.codes << g.rankAan;
        EXPECT_EQ(g.scripts, d.cmdMaakScripts->isVisible()) << g.codes;
        EXPECT_EQ(g.zorkan, d.cmdStartZorkan->isVisible()) << g.codes;
        EXPECT_TRUE(d.cmdStartZorkanNANO->isVisible());
    }
    DivOpstelling o;
    // The codes and ZOD28Uit are set together, so the checks below do not tell which setting hides
    // which control.
    o.t.st.OnderdrukCodes = "#ODNBB4VT#ODNBB4ZD";
    o.t.st.ZOD28Uit = 1;
    frmDiversen& d = o.open();
    EXPECT_FALSE(d.fraViertallen->isVisible());
    EXPECT_FALSE(d.fraNBB4->isVisible());
    EXPECT_FALSE(d.cmdToonNBBgaps->isVisible());
    EXPECT_FALSE(d.cmdInfoSchermen->isVisible());  // no screen overview in the program folder
}

TEST(frmDiversen, ZonderZittingEnBwsZitting) {
    DivOpstelling o;
    o.lijstLeeg = true;
    frmDiversen& d = o.open();
    EXPECT_EQ("...", d.Label4->text());
    EXPECT_FALSE(d.cmdIndelingNBB4->isEnabled());
    EXPECT_FALSE(d.Label6->isEnabled());
    EXPECT_TRUE(d.cmdSpelvNaarBWS->isEnabled());
    // The button stays enabled without a session; the refusal comes on the click, as a message,
    // and the opener is not reached.
    d.cmdSpelvNaarBWS->click();
    EXPECT_EQ("Er is nog geen zitting actief in TLM!", o.t.env.meldingen.teksten().back());
    EXPECT_TRUE(o.opener.geopend.isEmpty());

    DivOpstelling b;
    // Lower case on purpose: the refusal of 'BWS-' sessions further down must also hold for
    // "bws-".
    b.t.st.ActieveZitting = "bws-Club1";
    b.t.st.DocumentenMap = "/docs";
    frmDiversen& e = b.open();
    EXPECT_EQ("bws-Club1", e.Label4->text());
    EXPECT_TRUE(e.cmdIndelingNBB4->isEnabled());
    EXPECT_EQ("Gaat naar map: /docs/NBB4-ZittingIndelingen", e.cmdIndelingNBB4->toolTip());
    e.cmdZomerComp->click();
    EXPECT_EQ("Kies eerst een zitting die NIET begint met 'BWS-'.", b.t.env.meldingen.teksten().back());
    EXPECT_TRUE(b.opener.geopend.isEmpty());
    // Changed while the window is already open: the next click must go by the session of that
    // moment, not by the one at opening.
    b.t.st.ActieveZitting = "Demo dinsdag";
    e.cmdZomerComp->click();
    // Cancel at the question starts nothing; OK hands over to the BWS routine.
    b.t.env.meldingen.antwoorden = {tlm::Antwoord::Annuleren, tlm::Antwoord::OK};
    e.cmdSpelvNaarBWS->click();
    e.cmdSpelvNaarBWS->click();
    // Three clicks but two names: the cancelled question left no entry.
    EXPECT_EQ(QStringList({"frmCompIndInst", "modSpelvNaarBWS"}), b.opener.geopend);
}

TEST(frmDiversen, StartenEnEindigen) {
    DivOpstelling o;
    // With RankAan 0 the ranking frame is disabled and its button hidden, as the table test above
    // shows.
    o.t.st.RankAan = 1;
    frmDiversen& d = o.open();
    // A missing program warns and the window stays.
    o.t.env.processen.ontbrekend << "/bin/suite/Zorkan";
    d.cmdStartZorkan->click();
    EXPECT_EQ("Het programma 'Zorkan.exe' is niet te vinden.", o.t.env.meldingen.teksten().back());
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(0, o.beeindigd);
    // Ranking starts from the suite's folder, without arguments, without waiting.
    d.cmdRanking->click();
    // Two starts, because the failed attempt for Zorkan is recorded as well.
    ASSERT_EQ(2u, o.t.env.processen.starts.size());
    EXPECT_EQ("/bin/suite/Ranking", o.t.env.processen.starts.back().programma);
    EXPECT_FALSE(o.t.env.processen.starts.back().wachten);
    // A successful start hides the window, which is why it is shown again before the next click.
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(0, o.beeindigd);
    // Zorkan-NANO ends the main program after its start.
    d.show();
    d.cmdStartZorkanNANO->click();
    EXPECT_EQ("/bin/suite/Zorkan-N", o.t.env.processen.starts.back().programma);
    // Still 0 after Ranking, 1 now: only the NANO start asked for the end of the program.
    EXPECT_EQ(1, o.beeindigd);
}

TEST(frmDiversen, ShiftCtrlWisseltDeUitslagensiteknop) {
    DivOpstelling o;
    frmDiversen& d = o.open();
    EXPECT_FALSE(d.cmdTLMUSS->isVisible());
    for (bool zicht : {true, false}) {
        // The same press is sent twice: the first must show the button, the second hide it again.
        // sendEvent() delivers at once, so the result can be checked on the next line.
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), d.mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
        QApplication::sendEvent(&d, &e);
        EXPECT_EQ(zicht, d.cmdTLMUSS->isVisible());
    }
    // Other windows open through the opener.
    d.cmdKomtVoorIn->click();
    d.cmdMaakScripts->click();
    EXPECT_EQ(QStringList({"frmKomtVoorIn", "diaScripts"}), o.opener.geopend);
}

TEST(frmDiversen, GeenAfgeknipteOpschriften) {
    // Every caption fits its button, in one line or, on a button two lines high, in two.
    DivOpstelling o;
    o.t.st.ActieveZitting = "Avond";
    frmDiversen& d = o.open();
    if (!qEnvironmentVariableIsEmpty("TLM_SCHERMAFDRUK"))
        d.grab().save(qEnvironmentVariable("TLM_SCHERMAFDRUK") + "/frmDiversen.png");
    // Captions that do not fit are gathered first, so one failure names them all.
    QStringList teLang;
    for (QPushButton* k : d.findChildren<QPushButton*>()) {
        if (k->text().isEmpty()) continue;
        // A button two lines high carries its caption in a child label named after it plus
        // "_tekst". Its wrapped text must fit the label in height and width.
        if (const QLabel* tweeRegels = k->findChild<QLabel*>(k->objectName() + "_tekst")) {
            EXPECT_EQ(k->text(), tweeRegels->text());
            const QRect nodig = tweeRegels->fontMetrics().boundingRect(tweeRegels->rect(), Qt::TextWordWrap | Qt::AlignCenter,
                                                                       tweeRegels->text());
            if (nodig.height() > tweeRegels->height() || nodig.width() > tweeRegels->width())
                teLang << k->objectName() + ": " + k->text();
            continue;
        }
        // Eight pixels are kept free beside the text: on a button 100 wide a caption of 92 passes
        // and one of 93 is reported.
        if (QFontMetrics(k->font()).horizontalAdvance(k->text()) + 8 > k->width())
            teLang << k->objectName() + ": " + k->text();
    }
    EXPECT_TRUE(teLang.isEmpty()) << teLang.join(" | ").toStdString();
}

}  // namespace frmdiversen_test
