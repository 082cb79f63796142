#include "BordVlak.h"
#include "frmMain.h"

#include "TestStaat.h"
#include "modAlgemeen.h"

#include "Printen.h"
#include "Voorbeeldvenster.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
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

void Achtergrond(QWidget* w, Qt::MouseButton knop, Qt::KeyboardModifiers toetsen, QPointF p = QPointF(2, 2)) {
    QMouseEvent e(QEvent::MouseButtonPress, p, w->mapToGlobal(p), knop, knop, toetsen);
    QApplication::sendEvent(w, &e);
}

TEST(BordMuis, PrintNaarScherm) {
    DemoStaat t;
    frmMain w(t.st);
    w.show();
    w.Form_Load();
    auto* naarScherm = w.findChild<QCheckBox*>("chkPrintNaarScherm");
    ASSERT_NE(naarScherm, nullptr);
    EXPECT_TRUE(naarScherm->isHidden());
    // A press on a control is no press on the background, whatever keys are held.
    if (qEnvironmentVariableIsSet("TLM_BORDAFDRUK")) w.grab().save(qEnvironmentVariable("TLM_BORDAFDRUK"));
    Achtergrond(w.findChild<QLabel*>("lblKop"), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, QPointF(3, 3));
    EXPECT_TRUE(naarScherm->isHidden());
    // Shift+Ctrl with the left button on the window's background shows the box.
    Achtergrond(&w, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_FALSE(naarScherm->isHidden());
    naarScherm->setChecked(true);
    ASSERT_TRUE(w.cmdPrintPR_Click());
    QPointer<tlm::Voorbeeldvenster> pr = w.findChild<tlm::Voorbeeldvenster*>("PR");
    ASSERT_NE(pr, nullptr);
    EXPECT_TRUE(pr->isVisible());
    EXPECT_EQ(pr->aantalPaginas(), 1);
    EXPECT_EQ(t.st.PrintNaarPrinter, 0);
    if (qEnvironmentVariableIsSet("TLM_SCHERMAFDRUK")) pr->grab().save(qEnvironmentVariable("TLM_SCHERMAFDRUK"));
    // Shift+Ctrl again keeps both; the print on the screen is made anew, one at a time.
    Achtergrond(&w, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_FALSE(naarScherm->isHidden());
    EXPECT_TRUE(pr->isVisible());
    ASSERT_TRUE(w.cmdPrintPR_Click());
    EXPECT_FALSE(pr && pr->isVisible());
    pr = w.findChildren<tlm::Voorbeeldvenster*>("PR").last();

    // Any other press on the background hides the box and the print on the screen.
    struct Geval {
        Qt::MouseButton knop;
        Qt::KeyboardModifiers toetsen;
    };
    const Geval gevallen[] = {{Qt::LeftButton, Qt::NoModifier},
                              {Qt::LeftButton, Qt::ShiftModifier},
                              {Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier},
                              {Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier}};
    for (const Geval& g : gevallen) {
        Achtergrond(&w, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
        ASSERT_FALSE(naarScherm->isHidden());
        Achtergrond(&w, g.knop, g.toetsen);
        EXPECT_TRUE(naarScherm->isHidden()) << g.knop << " " << g.toetsen.toInt();
    }
    EXPECT_FALSE(pr && pr->isVisible());
    // Hidden again, the box no longer sends the print to the screen: "Print" asks for a printer.
    auto keuze = std::make_unique<tlm::TestPrinterkeuze>();
    keuze->annuleren = true;
    w.printerkeuze = keuze.get();
    EXPECT_FALSE(w.cmdPrintPR_Click());
    EXPECT_EQ(keuze->vragen.size(), 1u);
    EXPECT_EQ(t.st.FoutVlag, 1);
}

}  // namespace BordMuis_test
