// The top-integral result window on a small session of two lines scored by the scoring code.

#include "frmToonVerzamelst_TI.h"

#include "ContractLezer.h"
#include "Getallen.h"
#include "Opmaakkeuring.h"
#include "Opnamevlak.h"
#include "Printen.h"
#include "ResultatenTestHulp.h"
#include "TestOmgeving.h"
#include "UitslagVensterHulp.h"
#include "Voorbeeldvenster.h"
#include "frmMainUitslag.h"
#include "modZitData.h"
#include "modZitDefaults.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace frmtoonverzamelst_ti_test {

namespace {

// Stands in for the dialogs: keeps the editorial text for the test to read and answers the
// question for the number of pairs per club with clubBesten, where 0 plays the cancelled dialog.
struct Hulp : UitslagVensterHulp {
    QString redactie;
    int clubBesten = 2;
    int clubVragen = 0;
    void frmRedactieTXT(const QString& t) override { redactie = t; }
    int diaUitslagAltern() override {
        ++clubVragen;
        return clubBesten;
    }
};

// Receives the call with which the session result action opens the window. The three pointers must
// be set before that action runs, because the window is built from them. It is opened with show,
// which returns at once, so the test can go on clicking.
struct Vensters : frmMainUitslag::UitslagVensters {
    talmoro::Staat* st = nullptr;
    tlm::Printerkeuze* keuze = nullptr;
    Hulp* hulp = nullptr;
    std::unique_ptr<frmToonVerzamelst_TI> venster;
    void toonVerzamelstTI() override {
        venster = std::make_unique<frmToonVerzamelst_TI>(*st, *keuze, *hulp);
        venster->show();
    }
};

class ToonVerzamelstTITest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(resultatentest::OpenTestZitting(ts, "paren"));
        // Member keys of six digits; the first players of line A in club GR01, of B in GR02.
        for (int l = 1; l <= 2; ++l)
            for (int p = 1; p <= 4; ++p) {
                const int k = 100000 + l * 100 + p * 2;
                st.PaarTabel(l, p) = QString::number(k) + " - " + QString::number(k + 1);
                st.SpelerNamen.zet(k, QString("Speler %1").arg(k));
                st.SpelerNamen.zet(k + 1, QString("Speler %1").arg(k + 1));
                // Only the first player of a pair carries a club. The second is M in pairs 1 and 3
                // and V in pairs 2 and 4, so there are pairs of two M players and mixed ones, but
                // none of two V players.
                st.SpelerKenmerken.zetRij(k, {"", "", l == 1 ? "Gr01" : "Gr02", "M", "", ""});
                st.SpelerKenmerken.zetRij(k + 1, {"", "", "", p % 2 ? "M" : "V", "", ""});
            }
        st.ZittingTitel = "Dinsdagavond";
        st.KnopRT = 1;
        // With these settings the action below has to arrive at toonVerzamelstTI. If it took
        // another way, venster would stay null and the assertion at the end would stop the test.
        st.TopIntegraal = 1;
        st.chkUitslag_TI = 1;
        st.TIlijnen = "AB";
        vensters.st = &st;
        vensters.keuze = &keuze;
        vensters.hulp = &hulp;
        frmMainUitslag::cmdZittingUitslag_Click(st, vensters);
        ASSERT_NE(vensters.venster, nullptr);
    }
    // The texts of row k on page 1, from a band of 5 mm: row 1 lies between 45 and 50 mm, row 8
    // between 80 and 85. A row without texts gives an empty list, so indexing the result needs a
    // filled row.
    QStringList Rij(int k) const {
        QStringList t;
        for (const auto& o : vensters.venster->opname().tekstenInBand(1, 40 + 5.0 * k, 45 + 5.0 * k)) t << o.tekst;
        return t;
    }
    // Expected values are written with a comma and converted to the system's decimal sign, so the
    // tests do not depend on the locale.
    QString Dec(const QString& s) const { return QString(s).replace(u',', tlm::SysteemDecimaalTeken()); }

    // Members are destroyed in reverse order. With vensters last, the window goes before the
    // state, the printer choice and the helper it refers to.
    talmoro::TestStaat ts;
    talmoro::Staat& st = ts.st;
    tlm::TestPrinterkeuze keuze;
    Hulp hulp;
    Vensters vensters;
};

TEST_F(ToonVerzamelstTITest, OpentOpDeGroep) {
    frmToonVerzamelst_TI& w = *vensters.venster;
    EXPECT_TRUE(w.optUitslag->isChecked());
    EXPECT_TRUE(w.optPrintAlle->isChecked());
    EXPECT_EQ(w.optPrintEven->text(), "Print EVEN paarnrs ");
    EXPECT_EQ(w.optClubBesten->text(), "Beste ... paren per club ");
    EXPECT_TRUE(w.cmdMaakRedTxt->isVisible());
    EXPECT_TRUE(w.chkToonRank->isVisible());
    EXPECT_EQ(w.Label2->text(), "(Aant stand lijnen 0)");
    EXPECT_NE(w.opname().zoekTekst("Zittinguitslag (TopInt AB)"), nullptr);
    // Eight pairs at 5 mm each plus 50 mm give a page 90 mm high.
    EXPECT_DOUBLE_EQ(w.voorbeeld().formaat(1).hoogte, 5 * 8 + 50);
    // Both lines played the same contracts: B1 and A1 share the first place.
    EXPECT_EQ(Rij(1), QStringList({"(1)", "B1", "Speler 100202 - Speler 100203", Dec("72,22%"), Dec("26,0"), "6"}));
    EXPECT_EQ(Rij(2).mid(0, 2), QStringList({"(1)", "A1"}));
    // Brackets mark a shared place. The last two rows share place 7, so row 8 shows (7) and not 8.
    EXPECT_EQ(Rij(8).mid(0, 2), QStringList({"(7)", "A3"}));

    w.chk5Dec->click();
    // 26 points out of 36 are 0.722222, shown as 72,22% before the click and as 72,22222% after
    // it.
    EXPECT_EQ(Rij(1)[3], Dec("72,22222%"));
    w.optPrintEven->click();   // takes effect at the next drawing
    w.optUitslag->click();
    QStringList paren;
    for (int k = 1; k <= 4; ++k) paren << Rij(k)[1];
    EXPECT_EQ(paren, QStringList({"B4", "B2", "A4", "A2"}));   // equal scores: the later row first
    // The filter does not renumber from the pairs' own places: B4 stands first among the even
    // pairs and gets the first rank text.
    EXPECT_EQ(Rij(1)[0], "(1)");   // the rank texts from the first on
    w.cmdMaakRedTxt->click();
    EXPECT_TRUE(hulp.redactie.startsWith("Zittinguitslag: Dinsdagavond\r\n\r\nTopintegraaluitslag van lijnen AB\r\n (1) "));

    // The scores per round switch off the best pairs, the printing and the editorial text; going
    // back to the final view switches them on again.
    w.optVerzamelstaat->click();
    EXPECT_FALSE(w.Frame3->isEnabled());
    EXPECT_FALSE(w.FramePrint->isEnabled());
    EXPECT_FALSE(w.cmdMaakRedTxt->isEnabled());
    EXPECT_NE(w.opname().zoekTekst("Overzicht MP per ronde. (Topint AB)"), nullptr);
    EXPECT_NE(w.opname().zoekTekst("R1"), nullptr);
    w.optUitslag->click();
    EXPECT_TRUE(w.Frame3->isEnabled());
}

TEST_F(ToonVerzamelstTITest, ClubweergaveBlijftEnPrint) {
    frmToonVerzamelst_TI& w = *vensters.venster;
    hulp.clubBesten = 0;   // the dialog cancelled: no drawing
    w.optClubBesten->click();
    EXPECT_EQ(w.opname().zoekTekstMet("beste van de Groep"), nullptr);
    hulp.clubBesten = 2;
    // The button is still checked from the cancelled attempt, but a click on a checked radio
    // button emits clicked again, so the number is asked once more.
    w.optClubBesten->click();
    EXPECT_EQ(w.AantalClubBesten(), 2);
    EXPECT_NE(w.opname().zoekTekst("2 beste van de Groep cq Club"), nullptr);
    EXPECT_NE(w.opname().zoekTekst("Gemiddelde voor: GR01"), nullptr);
    EXPECT_NE(w.opname().zoekTekst("Gemiddelde voor: GR02"), nullptr);
    EXPECT_FALSE(w.chk5Dec->isEnabled());
    EXPECT_FALSE(w.Frame1->isEnabled());
    EXPECT_FALSE(w.Frame3->isEnabled());

    QTemporaryDir uit;
    keuze.pdfMap = uit.path();
    w.cmdPrint->click();
    // A hard stop, because the file name is taken from this list by index further on.
    ASSERT_EQ(keuze.bestanden.size(), 1);
    EXPECT_EQ(keuze.vragen.size(), 1u);
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) ontbreekt: de tekst van de PDF is niet gecontroleerd";
    QProcess p;
    // The dash as output name makes pdftotext write to standard output, where the test reads it.
    p.start(pdftotext, {"-layout", keuze.bestanden[0], "-"});
    ASSERT_TRUE(p.waitForFinished(-1));
    const QString tekst = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(tekst.contains("Gemiddelde voor: GR01")) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains("2 beste van de Groep cq Club"));
}


// The bottom bar at the window's fixed width: every control gets at least the room its
// caption asks, lies inside the bar and covers none of the others.
TEST_F(ToonVerzamelstTITest, OnderbalkPast) {
    frmToonVerzamelst_TI& w = *vensters.venster;
    // Handles the pending show and layout events first; before that the controls may not have
    // their final places and sizes.
    QApplication::processEvents();
    QList<QWidget*> delen;
    // The search goes through all levels, so the controls inside the frames are found as well as
    // the frames themselves.
    for (QWidget* d : w.P9->findChildren<QWidget*>()) {
        if (!d->isVisible()) continue;
        if (!qobject_cast<QAbstractButton*>(d) && !qobject_cast<QLabel*>(d) && !qobject_cast<QGroupBox*>(d)) continue;
        delen << d;
    }
    // Guards the loops below, which would pass without checking anything if the list were empty.
    ASSERT_GE(delen.size(), 12);
    const QRect balk = w.P9->rect();
    for (QWidget* d : delen) {
        const QString naam = d->objectName() + " \"" + d->property("text").toString() + d->property("title").toString() + '"';
        // A control in a frame has its position relative to that frame; mapTo converts it to the
        // bar's coordinates, so that all rectangles can be compared.
        const QRect r(d->mapTo(w.P9, QPoint(0, 0)), d->size());
        // (a push button: its caption with room for the frame; the style's least button
        // width does not count)
        const int nodig = qobject_cast<QPushButton*>(d)
                              ? d->fontMetrics().horizontalAdvance(d->property("text").toString()) + 8
                              : d->sizeHint().width();
        EXPECT_GE(d->width(), nodig) << naam.toStdString();
        EXPECT_GE(d->height(), d->minimumSizeHint().height()) << naam.toStdString();
        EXPECT_TRUE(balk.contains(r)) << naam.toStdString();
        for (QWidget* a : delen) {
            // A frame lawfully covers its own controls, so a pair of which one contains the other
            // is left out.
            if (a == d || a->isAncestorOf(d) || d->isAncestorOf(a)) continue;
            const QRect ra(a->mapTo(w.P9, QPoint(0, 0)), a->size());
            EXPECT_FALSE(r.intersects(ra)) << naam.toStdString() << " / " << a->objectName().toStdString();
        }
    }
}

// The window with the club's longest names: every view on the screen and what "Printen"
// prints keep their texts apart, clear of the rules and on the paper.
class ToonVerzamelstTILangTest : public ToonVerzamelstTITest {
protected:
    // The base class opens the window with its own names, so the long ones placed here appear from
    // the first click in the test on.
    void SetUp() override {
        const auto& lang = tlm::toets::LangeSpelers();
        st.ClubNaam = tlm::toets::LangeClubnaam();
        ToonVerzamelstTITest::SetUp();
        // A fatal failure inside the base SetUp only returns from that function; this check stops
        // here as well when there is no window.
        ASSERT_NE(vensters.venster, nullptr);
        for (int l = 1; l <= 2; ++l)
            for (int p = 1; p <= 4; ++p) {
                const int k = 100000 + l * 100 + p * 2;
                // The second player takes the next name of the list, wrapping round at the end:
                // with four names, pair 4 combines the last and the first. The list must not be
                // empty, as its size is the divisor.
                st.SpelerNamen.zet(k, tlm::VolleNaam(lang[static_cast<size_t>(p - 1) % lang.size()]));
                st.SpelerNamen.zet(k + 1, tlm::VolleNaam(lang[static_cast<size_t>(p) % lang.size()]));
            }
        st.ClubNaam = tlm::toets::LangeClubnaam();
        st.ZittingTitel = tlm::toets::LangeZittingnaam();
    }
};

TEST_F(ToonVerzamelstTILangTest, LangeNamenOpmaak) {
    frmToonVerzamelst_TI& w = *vensters.venster;
    struct Keuze {
        const char* wat;
        QAbstractButton* knop;
    };
    const std::vector<Keuze> keuzes = {{"einduitslag", w.optUitslag},  {"herenparen", w.optSekse1},
                                       {"damesparen", w.optSekse2},    {"gemengd", w.optSekse3},
                                       {"per club", w.optClubBesten},  {"per ronde", w.optVerzamelstaat}};
    for (const Keuze& k : keuzes) {
        // Names the choice in a failure message, since all choices run through the same checks.
        SCOPED_TRACE(k.wat);
        k.knop->click();
        EXPECT_EQ(tlm::toets::Opmaakfouten(w.opname()).join(u'\n').toStdString(), "") << tlm::toets::Teksten(w.opname()).toStdString();
        const auto doc = w.PrintDocument();
        // The print document is drawn on a recording surface, so its layout can be checked without
        // a printer or a PDF.
        tlm::Opnamevlak v;
        tlm::TekenDocument(*doc, v);
        // Joining the faults into one string and comparing it with an empty one puts the whole
        // list in the failure message.
        EXPECT_EQ(tlm::toets::Opmaakfouten(v).join(u'\n').toStdString(), "") << tlm::toets::Teksten(v).toStdString();
    }
}

}  // namespace

}  // namespace frmtoonverzamelst_ti_test
