#include "BordVlak.h"
#include "frmMain.h"

#include "TestStaat.h"
#include "Tekst.h"
#include "modAlgemeen.h"
#include "modGeometrie.h"
#include "Vensterkeuring.h"
#include "Schuifvlak.h"

#include <QApplication>
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QMouseEvent>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace BordIndeling_test {

using namespace seatora;

TEST(BordIndeling, VasteBreedteMinimaleHoogteEnBordframe) {
    DemoStaat t;
    frmMain w(t.st);
    w.show();
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), "TLM-zittingindeling     Spelers/Paren indelen per lijn");
    // The board's surface always keeps 15900 twips of width and never goes below 9900 in
    // height; the window can be made smaller, and then scrolls.
    const int breedte = VensterPx(15900);
    w.resize(breedte + 200, VensterPx(6000));
    QApplication::processEvents();
    EXPECT_EQ(tlm::Werkvlak(&w)->width(), breedte);
    EXPECT_GE(tlm::Werkvlak(&w)->height(), VensterPx(9900));
    EXPECT_EQ(w.height(), VensterPx(6000));
    EXPECT_TRUE(tlm::HeeftSchuifvlak(&w));
    // Then as it opens on the small screen: its height less 600 twips.
    w.VensterInstellen();
    QApplication::processEvents();
    EXPECT_EQ(w.height(), w.screen()->availableGeometry().height() - VensterPx(600));

    // The board frame: 125 twips from the left, 850 from the top, 100 above the window's
    // bottom; the board with its scroll bar, then the list with its own.
    auto* bord = w.findChild<QScrollArea*>("bordScroll");
    auto* lijst = w.findChild<QScrollArea*>("p2Scroll");
    EXPECT_EQ(bord->x(), VensterPx(125));
    EXPECT_EQ(bord->y(), VensterPx(850));
    EXPECT_EQ(bord->width(), static_cast<int>(152.2 * BordVlak::kPxPerMm + 0.5));
    EXPECT_EQ(lijst->x(), bord->x() + bord->width());
    EXPECT_NEAR(lijst->geometry().right() + 1, VensterPx(125 + 10954.44), 1);
    EXPECT_NEAR(bord->geometry().bottom() + 1, tlm::Werkvlak(&w)->height() - VensterPx(100), 1);
    // The heading strip right above the board.
    auto* koppen = w.findChild<BordVlak*>("Koppen");
    EXPECT_EQ(koppen->x(), bord->x());
    EXPECT_NEAR(koppen->geometry().bottom() + 1, bord->y(), 1);
    // The panels stand to the right of the frame.
    auto* groepen = w.findChild<QWidget*>("fraSpelerGroepen");
    EXPECT_GE(groepen->mapTo(&w, QPoint(0, 0)).x(), lijst->geometry().right());

    // "Print" in the board's bottom right corner, over the board; "Print naar scherm" left of it.
    auto* print = w.findChild<QPushButton*>("cmdPrintPR");
    auto* naarScherm = w.findChild<QCheckBox*>("chkPrintNaarScherm");
    EXPECT_TRUE(bord->geometry().contains(print->geometry()));
    EXPECT_NEAR(print->geometry().bottom() + 1, bord->geometry().bottom() + 1 - VensterPx(100), 1);
    EXPECT_NEAR(naarScherm->geometry().right() + 1, print->x() - VensterPx(20), 1);
    EXPECT_EQ(naarScherm->y(), print->y());

    // A loose session has no date to change; the caption over the player columns.
    EXPECT_TRUE(w.findChild<QLineEdit*>("txtZitdatum")->isHidden());
    EXPECT_TRUE(w.findChild<QLabel*>("lblZitdatum")->isHidden());
    EXPECT_EQ(w.findChild<QLabel*>("Label10")->text(), "Deze paren gaan naar de zitting.");

    // A board longer than the frame scrolls; one that fits does not.
    EXPECT_EQ(bord->verticalScrollBar()->maximum(), 0);
    t.st.BordTabel.rijen.resize(t.st.BordTabel.rijen.size() + 150);
    w.Ververs();
    QApplication::processEvents();
    EXPECT_GT(bord->verticalScrollBar()->maximum(), 0);
    if (qEnvironmentVariableIsSet("TLM_BORDAFDRUK")) w.grab().save(qEnvironmentVariable("TLM_BORDAFDRUK"));
}

namespace {

// A window's rectangle in the window's own coordinates.
QRect InVenster(const QWidget* w, const QWidget* venster) { return QRect(w->mapTo(venster, QPoint(0, 0)), w->size()); }

// "Demo indeling": a loose session without contracts, so every panel is there.
void KiesDemoIndeling(DemoStaat& t) {
    QStringList mappen = tlm::LeesRegels(t.pad("Mappen.ini")).value();
    mappen.replaceInStrings("ACTZit=Demo dinsdag", "ACTZit=Demo indeling");
    t.schrijf("Mappen.ini", mappen);
}

}  // namespace

TEST(BordIndeling, VolgendeStapRechtsOnder) {
    DemoStaat t;
    frmMain w(t.st);
    w.show();
    w.Form_Load();
    auto* volgende = w.findChild<QPushButton*>("cmdSchemaWijz");
    ASSERT_NE(volgende, nullptr);
    // At the small screen's start height and at the least height.
    w.VensterInstellen();
    for (const int hoogte : {w.height(), VensterPx(9900)}) {
        w.resize(VensterPx(15900), hoogte);
        QApplication::processEvents();
        EXPECT_TRUE(volgende->isVisible());
        EXPECT_NEAR(volgende->geometry().right() + 1, tlm::Werkvlak(&w)->width() - VensterPx(120), 1) << hoogte;
        EXPECT_NEAR(volgende->geometry().bottom() + 1, tlm::Werkvlak(&w)->height() - VensterPx(120), 1) << hoogte;
    }
    // "Indeling Akkoord" and "Einde" are not offered beside it; "Indeling Akkoord" still
    // follows the board.
    EXPECT_TRUE(w.findChild<QPushButton*>("cmdIndelingAkkoord")->isHidden());
    EXPECT_TRUE(w.findChild<QPushButton*>("cmdEinde")->isHidden());
    EXPECT_TRUE(w.findChild<QPushButton*>("cmdIndelingAkkoord")->isEnabled());
}

TEST(BordIndeling, EindeRechtsOnderInDeAfmeldlijsteditor) {
    DemoStaat t;
    modAlgemeen::StartInstellingen(t.st);
    frmMain w(t.st);
    w.StartAfmeldadresModus();
    w.VensterInstellen();
    w.show();
    QApplication::processEvents();
    auto* einde = w.findChild<QPushButton*>("cmdEinde");
    EXPECT_TRUE(einde->isVisible());
    EXPECT_NEAR(einde->geometry().right() + 1, tlm::Werkvlak(&w)->width() - VensterPx(120), 1);
    EXPECT_NEAR(einde->geometry().bottom() + 1, tlm::Werkvlak(&w)->height() - VensterPx(120), 1);
    for (const char* naam : {"cmdSchemaWijz", "cmdIndelingAkkoord", "cmbZittingen", "Label7", "Frame1"})
        EXPECT_FALSE(w.findChild<QWidget*>(naam)->isVisible()) << naam;
    // "Hoe te gebruiken:" 120 above the member groups' place, as wide as the panels; "Akties"
    // 100 under it; "Instellingen" 100 under that, at its left edge.
    auto* hulp = w.findChild<QWidget*>("Frame8");
    auto* akties = w.findChild<QWidget*>("Frame7");
    auto* instellingen = w.findChild<QPushButton*>("cmdInstellingen");
    EXPECT_NEAR(hulp->y(), VensterPx(750 - 120), 1);
    EXPECT_NEAR(hulp->x(), VensterPx(125 + 10954.44 + 100), 1);
    EXPECT_NEAR(hulp->width(), VensterPx(4600), 1);
    EXPECT_NEAR(akties->y(), hulp->geometry().bottom() + 1 + VensterPx(100), 1);
    EXPECT_TRUE(instellingen->isVisible());
    EXPECT_EQ(instellingen->x(), akties->x());
    EXPECT_NEAR(instellingen->y(), akties->geometry().bottom() + 1 + VensterPx(100), 1);
    // The version label under it, not on it.
    EXPECT_GT(w.findChild<QLabel*>("Label12")->y(), instellingen->geometry().bottom());
}

// On a screen high enough for the panels (13900 twips): each where the window's layout puts it.
TEST(BordIndeling, PanelenOpHunPlaats) {
    DemoStaat t;
    KiesDemoIndeling(t);
    frmMain w(t.st);
    w.show();
    w.Form_Load();
    w.resize(VensterPx(15900), VensterPx(13900));
    QApplication::processEvents();
    // Their column does not scroll there.
    auto* kolom = w.findChild<QScrollArea*>("panelenScroll");
    ASSERT_NE(kolom, nullptr);
    EXPECT_FALSE(kolom->verticalScrollBar()->isVisible());
    EXPECT_EQ(kolom->widget()->height(), kolom->viewport()->height());
    // (on the window's surface: its page, where the window scrolls on a small screen)
    const auto vak = [&w](const char* naam) {
        auto* x = w.findChild<QWidget*>(naam);
        EXPECT_NE(x, nullptr) << naam;
        return x ? InVenster(x, tlm::Werkvlak(&w)) : QRect();
    };
    const auto rechts = [](const QRect& r) { return r.right() + 1; };
    const auto onder = [](const QRect& r) { return r.bottom() + 1; };
    const QRect frame2 = vak("fraSpelerGroepen"), frame3 = vak("fraParenOphalen"), frame6 = vak("fraVerwerken"),
                frame1 = vak("Frame1"), frame9 = vak("Frame9"), info = vak("txtLijnInfo"), toel = vak("cmdToelichting"),
                hints = vak("cmdHelp1"), instellingen = vak("cmdInstellingen");
    // The panels 100 twips right of the board frame; the member groups 100 above it.
    EXPECT_NEAR(frame3.x(), VensterPx(125 + 10954.44 + 100), 1);
    EXPECT_NEAR(frame3.width(), VensterPx(4600), 1);
    EXPECT_EQ(frame2.x(), frame3.x());
    EXPECT_NEAR(frame2.y(), VensterPx(750), 1);
    EXPECT_NEAR(info.x(), rechts(frame2) + VensterPx(100), 1);
    EXPECT_NEAR(rechts(info), rechts(frame3), 1);
    EXPECT_EQ(vak("Label9").x(), info.x());
    EXPECT_NEAR(onder(vak("cmdVolgorde")), onder(frame2) - VensterPx(100), 2);
    EXPECT_EQ(vak("LBakkoord").y(), vak("cmdVolgorde").y());
    // Each frame under the one before it.
    EXPECT_NEAR(frame3.y(), onder(frame2) + VensterPx(140), 1);
    EXPECT_NEAR(frame6.y(), onder(frame3) + VensterPx(10), 1);
    EXPECT_EQ(frame6.x(), frame3.x());
    EXPECT_EQ(frame6.width(), frame3.width());
    EXPECT_NEAR(frame1.y(), onder(frame6) + VensterPx(50), 1);
    EXPECT_EQ(frame1.x(), frame6.x());
    EXPECT_NEAR(rechts(toel), rechts(frame6) - VensterPx(15), 1);
    EXPECT_NEAR(toel.y(), frame1.y() + VensterPx(20), 1);
    EXPECT_EQ(hints.y(), toel.y());
    EXPECT_NEAR(rechts(hints), toel.x() - VensterPx(130), 1);
    EXPECT_EQ(instellingen.x(), toel.x());
    EXPECT_NEAR(instellingen.y(), onder(toel), 1);
    // The name search beside the line list, under "Hints", left of "Instellingen".
    EXPECT_NEAR(frame9.x(), rechts(frame1) + VensterPx(100), 1);
    EXPECT_NEAR(frame9.y(), onder(hints) + VensterPx(50), 1);
    EXPECT_NEAR(rechts(frame9), instellingen.x() - VensterPx(100), 1);
    // Buttons right-aligned in their panel, 120 twips from its edge.
    for (const char* naam : {"cmdEmailAfm", "cmdHaalParen", "cmdHaalRankParen", "cmdClearP1", "cmdBewaren", "cmdRanking"}) {
        auto* k = w.findChild<QWidget*>(naam);
        if (!k->isVisible()) continue;
        EXPECT_NEAR(k->geometry().right() + 1, k->parentWidget()->width() - VensterPx(120), 2) << naam;
    }
    // "Haal RankAfmParen" right above "Haal de paren op", 50 twips apart.
    if (w.findChild<QWidget*>("cmdHaalRankParen")->isVisible())
        EXPECT_NEAR(onder(vak("cmdHaalRankParen")) + VensterPx(50), vak("cmdHaalParen").y(), 2);

    // Usable: what is shown beside the board stays in the window and covers nothing else.
    std::vector<std::pair<QString, QRect>> getoond;
    for (const char* naam : {"fraSpelerGroepen", "txtLijnInfo", "Label9", "fraParenOphalen", "fraVerwerken", "Frame1",
                             "Frame9", "cmdToelichting", "cmdHelp1", "cmdInstellingen", "cmdNaarPlinto", "cmdHusselen",
                             "cmdSchemaWijz", "lblKop", "lblSchemaType"}) {
        auto* x = w.findChild<QWidget*>(naam);
        if (!x || !x->isVisible()) continue;
        const QRect r = InVenster(x, tlm::Werkvlak(&w));
        EXPECT_TRUE(tlm::Werkvlak(&w)->rect().contains(r)) << naam;
        for (const auto& [ander, ar] : getoond) EXPECT_FALSE(r.intersects(ar)) << naam << " / " << ander.toStdString();
        getoond.emplace_back(QString::fromLatin1(naam), r);
    }
    if (qEnvironmentVariableIsSet("TLM_PANELENAFDRUK")) w.grab().save(qEnvironmentVariable("TLM_PANELENAFDRUK"));
    // Back to the small screen's size, at which the check on closing judges the window.
    w.VensterInstellen();
    QApplication::processEvents();
}

namespace {

// A click of the left button at `p` (window coordinates) on whatever stands there.
void Klik(QWidget* venster, const QPoint& p) {
    QWidget* doel = venster->childAt(p);
    ASSERT_NE(doel, nullptr);
    const QPointF hier = doel->mapFrom(venster, p);
    for (const QEvent::Type soort : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(soort, hier, doel->mapToGlobal(hier), Qt::LeftButton,
                      soort == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(doel, &e);
    }
}

}  // namespace

// The sessions of the demo club as the seating program gets them on the small screen: a loose
// session with every panel (ranking on, so its buttons show too), one with contracts, and a
// session of a competition round.
enum class DemoSoort { Los, MetContracten, Ronde };
void KiesDemo(DemoStaat& t, DemoSoort soort) {
    QStringList mappen = tlm::LeesRegels(t.pad("Mappen.ini")).value();
    mappen << "RANKMAP=" + t.pad("Rankings") << "RANKAAN=1";
    if (soort == DemoSoort::Los) mappen.replaceInStrings("ACTZit=Demo dinsdag", "ACTZit=Demo indeling");
    if (soort == DemoSoort::Ronde) {
        mappen.replaceInStrings("ACTZit=Demo dinsdag", "ACTZit=Demo_najaar");
        mappen.replaceInStrings("Compet=0", "Compet=1");
        mappen << "ActCom=Demo_najaar" << "ActCRo=2" << "ActCZi=1";
    }
    t.schrijf("Mappen.ini", mappen);
}

// On the small screen (1366 x 768), at the window's start height and at its least height,
// every button and box of the seating window is in sight without scrolling: the panels'
// column does not scroll, and each control lies whole in the window (in the column's view
// when it stands there), on top at its place, over no other; a click there reaches it.
TEST(BordIndeling, AllesInBeeldOpHetKleineScherm) {
    for (const DemoSoort soort : {DemoSoort::Los, DemoSoort::MetContracten, DemoSoort::Ronde})
        for (const bool kleinst : {false, true}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(soort)) + (kleinst ? " op de kleinste hoogte" : " op de starthoogte"));
            DemoStaat t;
            KiesDemo(t, soort);
            if (soort == DemoSoort::MetContracten) t.schrijf("Zittingen/Demo dinsdag/HandCtr.txt", {});
            frmMain w(t.st);
            w.VensterInstellen();
            w.show();
            w.Form_Load();
            if (kleinst) w.resize(w.width(), VensterPx(9900));
            QApplication::processEvents();
            ASSERT_LE(w.height(), 768);
            auto* kolom = w.findChild<QScrollArea*>("panelenScroll");
            auto* volgende = w.findChild<QPushButton*>("cmdSchemaWijz");
            ASSERT_NE(kolom, nullptr);
            const QRect kolomVak = kolom->geometry();
            EXPECT_TRUE(tlm::Werkvlak(&w)->rect().contains(kolomVak));
            EXPECT_LE(kolomVak.bottom(), volgende->y());
            EXPECT_FALSE(kolom->verticalScrollBar()->isVisible());
            EXPECT_LE(kolom->widget()->height(), kolom->viewport()->height());
            EXPECT_TRUE(tlm::toets::KeurVenster(&w, tlm::toets::UitzonderingenBijSluiten()).isEmpty())
                << tlm::toets::KeurVenster(&w, tlm::toets::UitzonderingenBijSluiten()).join('\n').toStdString();
            const QRect zicht(kolom->viewport()->mapTo(tlm::Werkvlak(&w), QPoint(0, 0)), kolom->viewport()->size());

            std::vector<QWidget*> controls;
            for (QWidget* c : w.findChildren<QWidget*>())
                if (c->isVisibleTo(&w) && c->window() == &w &&
                    (qobject_cast<QAbstractButton*>(c) || qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c) ||
                     c->objectName() == "lstB" || c->objectName() == "lstLijn"))
                    controls.push_back(c);
            const auto getoond = [&](const char* naam) {
                return std::any_of(controls.begin(), controls.end(), [naam](QWidget* c) { return c->objectName() == naam; });
            };
            for (const char* naam : {"cmdNaarPlinto", "cmdPlintoReset", "cmdHusselen", "cmdHusselReset", "Text2", "cmdHelp1",
                                     "cmdToelichting", "cmdInstellingen", "lstLijn", "cmdSchemaWijz", "cmdPrintPR"})
                EXPECT_TRUE(getoond(naam)) << naam;
            if (soort == DemoSoort::Los)
                for (const char* naam : {"cmdHaalParen", "cmdHaalRankParen", "cmdVerwijderLegeRegels", "cmdLaatsteLijnVerw",
                                         "cmdRanking", "cmdHVafmDataSave", "cmdTIopdelen", "cmbMaxLijnGr"})
                    EXPECT_TRUE(getoond(naam)) << naam;
            if (soort == DemoSoort::Ronde) EXPECT_TRUE(getoond("cmdToonRusttafels"));
            std::vector<std::pair<QWidget*, QRect>> gezien;
            for (QWidget* c : controls) {
                const QRect r = InVenster(c, tlm::Werkvlak(&w));
                const std::string naam = c->objectName().toStdString();
                EXPECT_TRUE(tlm::Werkvlak(&w)->rect().contains(r)) << naam;
                if (kolom->isAncestorOf(c)) EXPECT_TRUE(zicht.contains(r)) << naam;
                QWidget* daar = tlm::Werkvlak(&w)->childAt(r.center());
                EXPECT_TRUE(daar == c || c->isAncestorOf(daar)) << naam;
                // Controls side by side, each within its own place (the board's print button
                // and its box stand over the board, not over a control).
                for (const auto& [ander, ar] : gezien)
                    if (!ander->isAncestorOf(c) && !c->isAncestorOf(ander))
                        EXPECT_FALSE(r.intersects(ar)) << naam << " / " << ander->objectName().toStdString();
                gezien.emplace_back(c, r);
            }
            if (soort == DemoSoort::Los && !kleinst && qEnvironmentVariableIsSet("TLM_PANELENAFDRUK"))
                w.grab().save(qEnvironmentVariable("TLM_PANELENAFDRUK"));
            // "Hints", where it stands, opens its window at a click.
            auto* hints = w.findChild<QPushButton*>("cmdHelp1");
            Klik(tlm::Werkvlak(&w), hints->mapTo(tlm::Werkvlak(&w), hints->rect().center()));
            QWidget* venster = nullptr;
            for (QWidget* v : QApplication::topLevelWidgets())
                if (v->isVisible() && v->windowTitle() == "Hints") venster = v;
            ASSERT_NE(venster, nullptr);
            venster->close();
            // A press on the column's free ground is one on the window's: with Shift and Ctrl
            // it shows "Print naar scherm".
            auto* frame3 = w.findChild<QWidget*>("fraParenOphalen");
            QWidget* grond = kolom->widget();
            const QPoint vrij = frame3->geometry().topLeft() + QPoint(2, -4);
            ASSERT_EQ(grond->childAt(vrij), nullptr);
            QMouseEvent druk(QEvent::MouseButtonPress, vrij, grond->mapToGlobal(vrij), Qt::LeftButton, Qt::LeftButton,
                             Qt::ShiftModifier | Qt::ControlModifier);
            QApplication::sendEvent(grond, &druk);
            EXPECT_FALSE(w.findChild<QCheckBox*>("chkPrintNaarScherm")->isHidden());
            w.close();
        }
}

// On the demo club at the window's start size: the source heading ends before the session's
// heading, and the captions of the chosen (bold) option and the processing buttons read whole.
TEST(BordIndeling, KoppenEnOpschriftenLezenHeel) {
    DemoStaat t;
    t.schrijf("Zittingen/Demo dinsdag/HandCtr.txt", {});
    frmMain w(t.st);
    w.show();
    w.Form_Load();
    QApplication::processEvents();
    auto* kop = w.findChild<QLabel*>("lblKop");
    auto* bron = w.findChild<QLabel*>("Label5");
    ASSERT_TRUE(kop->isVisible());
    EXPECT_FALSE(kop->geometry().intersects(bron->geometry())) << bron->geometry().right() << " " << kop->x();
    EXPECT_GE(bron->width(), bron->sizeHint().width());
    for (const char* naam : {"Opt_0", "cmdVerwijderLegeRegels", "cmdEvenParenMaken", "cmdEmailAfm", "cmdRanking"}) {
        auto* k = w.findChild<QAbstractButton*>(naam);
        ASSERT_NE(k, nullptr) << naam;
        if (!k->isVisible()) continue;
        EXPECT_GE(k->width(), k->sizeHint().width()) << naam;
    }
    EXPECT_TRUE(w.findChild<QRadioButton*>("Opt_0")->font().bold());
}

TEST(BordIndeling, BordhoogteNaResizeEnNaTekenen) {
    DemoStaat t;
    frmMain w(t.st);
    w.show();
    w.Form_Load();
    w.VensterInstellen();  // as high as it opens on the small screen
    QApplication::processEvents();
    auto* scroll = w.findChild<QScrollArea*>("bordScroll");
    auto* bord = w.findChild<BordVlak*>("P1");
    // A board lower than the view fills it and does not scroll.
    EXPECT_EQ(bord->height(), scroll->viewport()->height());
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
    // 150 rows more: a redraw makes the board its rows plus 10 mm, a resize plus 3 mm.
    t.st.BordTabel.rijen.resize(t.st.BordTabel.rijen.size() + 150);
    const int n = t.st.BordTabel.N();
    w.Ververs();
    EXPECT_NEAR(bord->height(), (n * t.st.RegelHoogte + 10) * BordVlak::kPxPerMm, 1.5);
    w.resize(VensterPx(15900), VensterPx(9900));  // the least height
    QApplication::processEvents();
    EXPECT_NEAR(bord->height(), (n * t.st.RegelHoogte + 3) * BordVlak::kPxPerMm, 0.5);
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), bord->height() - scroll->viewport()->height());
}

}  // namespace BordIndeling_test
