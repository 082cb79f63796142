#include "BordVlak.h"
#include "frmMain.h"

#include "TestStaat.h"
#include "modAlgemeen.h"

#include "Voorbeeldvenster.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace BordMuis_test {

using namespace seatora;

void Druk(QWidget* w, QEvent::Type soort, Qt::MouseButton knop, double xmm, double ymm) {
    const QPointF p(xmm * BordVlak::kPxPerMm, ymm * BordVlak::kPxPerMm);
    QMouseEvent e(soort, p, w->mapToGlobal(p), knop, knop, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

TEST(BordMuis, WijzerDubbelKlikEnSpelerInfo) {
    DemoStaat t;
    frmMain w(t.st);
    w.show();
    w.Form_Load();
    ASSERT_GT(t.st.BordTabel.N(), 3);
    auto* bord = w.findChild<BordVlak*>("P1");
    auto* lijst = w.findChild<BordVlak*>("P2");
    const int n = modAlgemeen::LabelNummer(t.st.BordTabel(1, 3));
    w.LabelNaarBeschikbaar(n);
    ASSERT_EQ(t.st.BordTabel(1, 3), "");

    // A left press on the free Speler1 place of A1 marks it.
    Druk(bord, QEvent::MouseButtonPress, Qt::LeftButton, 50, t.st.RegelHoogte / 2);
    EXPECT_EQ(bord->wijzer().regel, 1);
    EXPECT_EQ(bord->wijzer().kolom, 3);
    // A double click on the player in the list seats him there; Speler2 of A1 is taken, so
    // the pointer is gone.
    const Naamlabel& l = t.st.lblN[static_cast<size_t>(n)];
    Druk(lijst, QEvent::MouseButtonDblClick, Qt::LeftButton, l.links + 2, l.boven + 1);
    EXPECT_EQ(t.st.BordTabel(1, 3), "lbl" + QString::number(n));
    EXPECT_FALSE(bord->wijzer().aan());

    // A right click on a seated label shows its information beside it; a press on the free
    // list surface hides it.
    const Naamlabel& zit = t.st.lblN[static_cast<size_t>(n)];
    Druk(bord, QEvent::MouseButtonPress, Qt::RightButton, zit.links + 2, zit.boven + 1);
    QLabel* info = bord->infoVak();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isVisible());
    EXPECT_TRUE(info->text().startsWith("    Spelergegevens:\nNaam:  "));
    EXPECT_TRUE(info->text().contains("SpelerID:  1000"));
    EXPECT_EQ(info->x(), static_cast<int>((zit.links + 8) * BordVlak::kPxPerMm));
    Druk(lijst, QEvent::MouseButtonPress, Qt::LeftButton, 1, lijst->height() / BordVlak::kPxPerMm - 1);
    EXPECT_FALSE(info->isVisible());
}

TEST(BordMuis, PrintNaarScherm) {
    DemoStaat t;
    frmMain w(t.st);
    w.show();
    w.Form_Load();
    auto* naarScherm = w.findChild<QCheckBox*>("chkPrintNaarScherm");
    ASSERT_NE(naarScherm, nullptr);
    EXPECT_TRUE(naarScherm->isHidden());
    // Shift+Ctrl with the left button on the window's background shows the box.
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(2, 2), w.mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::LeftButton,
                  Qt::ShiftModifier | Qt::ControlModifier);
    QApplication::sendEvent(&w, &e);
    EXPECT_FALSE(naarScherm->isHidden());
    naarScherm->setChecked(true);
    ASSERT_TRUE(w.cmdPrintPR_Click());
    auto* pr = w.findChild<tlm::Voorbeeldvenster*>("PR");
    ASSERT_NE(pr, nullptr);
    EXPECT_EQ(pr->aantalPaginas(), 1);
    EXPECT_EQ(t.st.PrintNaarPrinter, 0);
    if (qEnvironmentVariableIsSet("TLM_SCHERMAFDRUK")) pr->grab().save(qEnvironmentVariable("TLM_SCHERMAFDRUK"));
}

}  // namespace BordMuis_test
