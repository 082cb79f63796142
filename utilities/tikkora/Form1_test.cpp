#include "Form1.h"

#include "Bestanden.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>

namespace form1_test {

// A key pressed and released on a widget, as typed.
void Toets(QWidget* w, Qt::Key k) {
    QString tekst;
    if (k >= Qt::Key_0 && k <= Qt::Key_9) tekst = QString(QChar(u'0' + (k - Qt::Key_0)));
    else if (k >= Qt::Key_A && k <= Qt::Key_Z) tekst = QString(QChar(u'a' + (k - Qt::Key_A)));
    else if (k == Qt::Key_Space) tekst = QStringLiteral(" ");
    QKeyEvent in(QEvent::KeyPress, k, Qt::NoModifier, tekst);
    QApplication::sendEvent(w, &in);
    QKeyEvent uit(QEvent::KeyRelease, k, Qt::NoModifier, tekst);
    QApplication::sendEvent(w, &uit);
}

struct TelGeluid : tikkora::Geluid {
    void SpeelGeluid() override { ++keer; }
    int keer = 0;
};

struct Venster {
    QTemporaryDir map;
    TelGeluid geluid;
    std::unique_ptr<tikkora::Form1> f;
    explicit Venster(const QStringList& tikset = {}) {
        if (!tikset.isEmpty()) tlm::SchrijfRegelsAtomair(map.filePath("Tikset.ini"), tikset);
        f = std::make_unique<tikkora::Form1>(map.filePath("Tikset.ini"), geluid, [] { return QTime(20, 7, 31); });
    }
};

TEST(Form1, StartsOnTheDefaultsWithoutASettingsFile) {
    Venster v;
    EXPECT_EQ(v.f->windowTitle(), "Tikkora");
    EXPECT_EQ(v.f->txtRondetijd->text(), "30");
    EXPECT_EQ(v.f->txtAlarmtijd->text(), "5");
    EXPECT_EQ(v.f->txtPauzetijd->text(), "2");
    EXPECT_TRUE(v.f->chkGeluidaan->isChecked());
    EXPECT_FALSE(v.f->cmbPauze->isEnabled());
    EXPECT_FALSE(v.f->Timer1->isActive());
    EXPECT_EQ(v.f->Label2->text(), ".............");
    EXPECT_EQ(v.f->lblTijd->text(), "Actuele tijd\r\n20:07 uur");
    EXPECT_EQ(v.f->txtRondetijd->toolTip(), "Wijzigen? cursor erachter en BACKSPACE");
}

TEST(Form1, StartTicksPauseAndReset) {
    Venster v({"RONDE=1", "ALARM=0", "PAUZE=1", "GELUID=1"});
    v.f->cmbStart_Click();
    EXPECT_TRUE(v.f->Timer1->isActive());
    EXPECT_FALSE(v.f->cmbStart->isEnabled());
    EXPECT_FALSE(v.f->txtRondetijd->isEnabled());
    EXPECT_TRUE(v.f->cmbPauze->isEnabled());
    for (int i = 0; i < 60; ++i) v.f->Timer1_Timer();
    EXPECT_EQ(v.geluid.keer, 2);   // the round's first 0:59 and its 0:00
    v.f->Timer1_Timer();
    EXPECT_EQ(v.f->Label2->text(), "pauzetijd");

    // Interrupted and resumed: the status line comes back.
    v.f->cmbPauze_Click();
    EXPECT_FALSE(v.f->Timer1->isActive());
    EXPECT_EQ(v.f->cmbPauze->text(), "Doorstarten");
    EXPECT_EQ(v.f->Label2->text(), "pauzetijd: klok is onderbroken");
    Toets(v.f.get(), Qt::Key_Space);
    EXPECT_TRUE(v.f->Timer1->isActive());
    EXPECT_EQ(v.f->cmbPauze->text(), "Onderbreken");
    EXPECT_EQ(v.f->Label2->text(), "pauzetijd");

    // Sound off: no tones.
    v.f->chkGeluidaan->setChecked(false);
    for (int i = 0; i < 60; ++i) v.f->Timer1_Timer();
    EXPECT_EQ(v.f->klok().fase(), "rondetijd");
    EXPECT_EQ(v.geluid.keer, 2);

    v.f->cmbReset_Click();
    EXPECT_FALSE(v.f->Timer1->isActive());
    EXPECT_TRUE(v.f->cmbStart->isEnabled());
    EXPECT_TRUE(v.f->txtRondetijd->isEnabled());
    EXPECT_FALSE(v.f->cmbPauze->isEnabled());
    EXPECT_EQ(v.f->Loopt, 0);
    EXPECT_TRUE(v.f->Label2->text().isEmpty());
    // The pause button does nothing once reset.
    v.f->cmbPauze_Click();
    EXPECT_FALSE(v.f->Timer1->isActive());
}

TEST(Form1, ZeroRoundAndPauseDoNotStart) {
    Venster v({"RONDE=0", "PAUZE=0"});
    v.f->cmbStart_Click();
    EXPECT_FALSE(v.f->Timer1->isActive());
    EXPECT_EQ(v.f->Loopt, 0);
    EXPECT_TRUE(v.f->cmbStart->isEnabled());
}

// A third digit is refused; after Backspace a digit is taken; letters never; Enter passes
// the round box only.
TEST(Form1, TimeBoxesTakeAtMostTwoDigits) {
    Venster v;
    QLineEdit* r = v.f->txtRondetijd;
    r->setFocus();
    r->end(false);
    Toets(r, Qt::Key_5);
    EXPECT_EQ(r->text(), "30");
    Toets(r, Qt::Key_Backspace);
    EXPECT_EQ(r->text(), "3");
    Toets(r, Qt::Key_5);
    EXPECT_EQ(r->text(), "35");
    QLineEdit* p = v.f->txtPauzetijd;
    p->end(false);
    Toets(p, Qt::Key_A);
    Toets(p, Qt::Key_7);
    EXPECT_EQ(p->text(), "27");
    Toets(p, Qt::Key_8);
    EXPECT_EQ(p->text(), "27");
}

TEST(Form1, SettingsAreSavedAsTyped) {
    Venster v;
    v.f->txtRondetijd->setText("24");
    v.f->chkGeluidaan->setChecked(false);
    v.f->cmdOpslaan->click();
    QFile f(v.map.filePath("Tikset.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("RONDE=24\r\nALARM=5\r\nPAUZE=2\r\nGELUID=0\r\n"));
}

TEST(Form1, KeepsItsSmallestSizeAndLaysOutTheButtons) {
    Venster v;
    v.f->show();
    const auto px = [&v](int twips) { return static_cast<int>(std::lround(twips * v.f->logicalDpiX() / 1440.0)); };
    v.f->resize(200, 200);
    QApplication::processEvents();
    EXPECT_GE(v.f->width(), px(11500));
    EXPECT_GE(v.f->height(), px(6500));
    // Reset, Start and Onderbreken from left to right, equally wide, inside the frame.
    EXPECT_LT(v.f->cmbReset->x(), v.f->cmbStart->x());
    EXPECT_LT(v.f->cmbStart->x(), v.f->cmbPauze->x());
    EXPECT_EQ(v.f->cmbReset->width(), v.f->cmbPauze->width());
    EXPECT_LE(v.f->cmbPauze->geometry().right(), v.f->Frame1->width());
    EXPECT_GT(v.f->Label2->y(), v.f->P2->height());
}

}  // namespace form1_test
