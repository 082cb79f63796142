#include "BordVlak.h"
#include "frmMain.h"

#include "TestStaat.h"
#include "modGeometrie.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace BordIndeling_test {

using namespace seatora;

TEST(BordIndeling, VasteBreedteMinimaleHoogteEnBordframe) {
    DemoStaat t;
    frmMain w(t.st);
    w.show();
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), "TLM-zittingindeling     Spelers/Paren indelen per lijn");
    // The width always returns to 15900 twips; the height never goes below 9900.
    const int breedte = VensterPx(15900);
    w.resize(breedte + 200, VensterPx(6000));
    QApplication::processEvents();
    EXPECT_EQ(w.width(), breedte);
    EXPECT_GE(w.height(), VensterPx(9900));
    w.resize(breedte, w.height() + 300);
    QApplication::processEvents();

    // The board frame: 125 twips from the left, 850 from the top, 100 above the window's
    // bottom; the board with its scroll bar, then the list with its own.
    auto* bord = w.findChild<QScrollArea*>("bordScroll");
    auto* lijst = w.findChild<QScrollArea*>("p2Scroll");
    EXPECT_EQ(bord->x(), VensterPx(125));
    EXPECT_EQ(bord->y(), VensterPx(850));
    EXPECT_EQ(bord->width(), static_cast<int>(152.2 * BordVlak::kPxPerMm + 0.5));
    EXPECT_EQ(lijst->x(), bord->x() + bord->width());
    EXPECT_NEAR(lijst->geometry().right() + 1, VensterPx(125 + 10954.44), 1);
    EXPECT_NEAR(bord->geometry().bottom() + 1, w.height() - VensterPx(100), 1);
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

}  // namespace BordIndeling_test
