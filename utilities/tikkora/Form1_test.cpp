#include "Form1.h"

#include "Bestanden.h"
#include "Melding.h"
#include "Vensterkeuring.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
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

// Every window these tests show is checked as it goes: it fits the small screen, its captions
// read whole and its controls lie side by side.
static const bool keuring = tlm::toets::KeurVenstersBijSluiten();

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
    bool SpeelGeluid() override {
        ++keer;
        return true;
    }
    QString Belemmering() const override { return QString(); }
    int keer = 0;
};

struct Venster {
    QTemporaryDir map;
    TelGeluid geluid;
    tlm::TestMeldingen meldingen;
    std::unique_ptr<tikkora::Form1> f;
    qint64 ms = 0;   // the clock the window counts from
    explicit Venster(const QStringList& tikset = {}) {
        if (!tikset.isEmpty()) EXPECT_TRUE(tlm::SchrijfRegelsAtomair(map.filePath("Tikset.ini"), tikset));
        f = std::make_unique<tikkora::Form1>(map.filePath("Tikset.ini"), geluid, meldingen, [] { return QTime(20, 7, 31); });
        f->zetKlok([this] { return ms; });
    }
    // `n` seconds go by, a timer tick at the end of each.
    void seconden(int n) {
        for (int i = 0; i < n; ++i) {
            ms += 1000;
            f->Timer1_Timer();
        }
    }
    QString cijfers() const {
        return QString::number(f->klok().toonMin()) + ':' + QStringLiteral("%1").arg(f->klok().toonSec(), 2, 10, QChar('0'));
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

// The space bar interrupts the clock anywhere in the window: also after a click on
// "Instellingen bewaren" or "Geluid aan" gave that control the focus, where the key would
// otherwise work the control (saving again, the sound switched back).
TEST(Form1, SpatiebalkOpEenKnopOnderbreektDeKlok) {
    Venster v({"RONDE=10", "ALARM=0", "PAUZE=1", "GELUID=1"});
    v.f->cmbStart_Click();
    ASSERT_TRUE(v.f->Timer1->isActive());
    v.f->cmdOpslaan->click();
    const QString ini = v.map.filePath("Tikset.ini");
    ASSERT_TRUE(QFile::exists(ini));
    ASSERT_TRUE(QFile::remove(ini));
    Toets(v.f->cmdOpslaan, Qt::Key_Space);
    EXPECT_FALSE(v.f->Timer1->isActive());
    EXPECT_EQ(v.f->cmbPauze->text(), "Doorstarten");
    EXPECT_FALSE(QFile::exists(ini));   // not saved a second time

    v.f->chkGeluidaan->click();   // sound off
    ASSERT_FALSE(v.f->chkGeluidaan->isChecked());
    Toets(v.f->chkGeluidaan, Qt::Key_Space);
    EXPECT_TRUE(v.f->Timer1->isActive());
    EXPECT_EQ(v.f->cmbPauze->text(), "Onderbreken");
    EXPECT_FALSE(v.f->chkGeluidaan->isChecked());   // the sound stays off
    // On the pause button itself the key interrupts once, not twice.
    Toets(v.f->cmbPauze, Qt::Key_Space);
    EXPECT_FALSE(v.f->Timer1->isActive());
    EXPECT_TRUE(v.meldingen.getoond.empty());
}

TEST(Form1, StartTicksPauseAndReset) {
    Venster v({"RONDE=1", "ALARM=0", "PAUZE=1", "GELUID=1"});
    v.f->cmbStart_Click();
    EXPECT_TRUE(v.f->Timer1->isActive());
    EXPECT_FALSE(v.f->cmbStart->isEnabled());
    EXPECT_FALSE(v.f->txtRondetijd->isEnabled());
    EXPECT_TRUE(v.f->cmbPauze->isEnabled());
    v.seconden(60);
    EXPECT_EQ(v.geluid.keer, 2);   // the round's first 0:59 and its 0:00
    v.seconden(1);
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
    v.seconden(60);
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

// The count-down follows the clock, not the number of timer ticks: ticks that come late,
// early or not at all change nothing, and an interruption is not counted.
TEST(Form1, TeltVanDeKlokNietVanDeTikken) {
    Venster v({"RONDE=30", "ALARM=5", "PAUZE=2", "GELUID=1"});
    v.f->cmbStart_Click();
    for (int i = 0; i < 20; ++i) {   // quarter-second ticks: five seconds
        v.ms += 250;
        v.f->Timer1_Timer();
    }
    EXPECT_EQ(v.cijfers().toStdString(), "29:55");
    EXPECT_EQ(v.geluid.keer, 1);     // the round's start, once
    v.ms += 3700;                    // ticks lost: the next catches up (8.7 s)
    v.f->Timer1_Timer();
    EXPECT_EQ(v.cijfers().toStdString(), "29:52");
    v.ms += 200;                     // within the same second: nothing new
    v.f->Timer1_Timer();
    EXPECT_EQ(v.cijfers().toStdString(), "29:52");
    v.f->cmbPauze_Click();           // interrupted for ten minutes
    v.ms += 600000;
    v.f->Timer1_Timer();
    v.f->cmbPauze_Click();
    v.ms += 1000;
    v.f->Timer1_Timer();
    EXPECT_EQ(v.cijfers().toStdString(), "29:51");   // 9.9 s run
    // On to 25 minutes in one go: the alarm minute is reached, its tone sounds once.
    const int voor = v.geluid.keer;
    v.ms += 1490100;
    v.f->Timer1_Timer();
    EXPECT_EQ(v.cijfers().toStdString(), "5:00");
    EXPECT_EQ(v.geluid.keer, voor + 1);
    EXPECT_EQ(v.f->Label2->text(), "rondetijd");
}

// The tone is the build's, found beside the program whatever the working folder, and the
// player gets it by its full name.
TEST(Geluid, ToonNaastHetProgramma) {
    QTemporaryDir elders;
    const QString werkmap = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elders.path()));
    const QString toon = tikkora::Geluid::ToonPad();
    EXPECT_EQ(QFileInfo(toon).absolutePath(), QCoreApplication::applicationDirPath());
    QFile f(toon);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << toon.toStdString();
    const QByteArray wav = f.readAll();
    ASSERT_GT(wav.size(), 44);
    EXPECT_EQ(wav.left(4), "RIFF");
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
    const auto woord16 = [&](int i) { return static_cast<qint16>(static_cast<quint8>(wav[i]) | (static_cast<quint8>(wav[i + 1]) << 8)); };
    const auto woord32 = [&](int i) { return static_cast<quint32>(static_cast<quint16>(woord16(i))) | (static_cast<quint32>(static_cast<quint16>(woord16(i + 2))) << 16); };
    EXPECT_EQ(woord16(20), 1);    // PCM
    EXPECT_EQ(woord16(22), 1);    // mono
    EXPECT_EQ(woord16(34), 16);   // 16 bits
    const quint32 rate = woord32(24);
    ASSERT_GT(rate, 0u);
    // 1000 Hz: two sign changes a millisecond.
    const int n = (wav.size() - 44) / 2;
    int wissels = 0;
    for (int i = 1; i < n; ++i) wissels += (woord16(44 + 2 * i - 2) < 0) != (woord16(44 + 2 * i) < 0);
    const double seconden = static_cast<double>(n) / rate;
    EXPECT_NEAR(wissels / seconden, 2000, 20);

    // A player on the PATH that writes down what it was given.
    const QByteArray pad = qgetenv("PATH");
    const QString stub = elders.filePath("aplay");
    QFile s(stub);
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    s.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"${0%/*}/gespeeld.tmp\" && mv \"${0%/*}/gespeeld.tmp\" \"${0%/*}/gespeeld\"\n");
    s.close();
    s.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("PATH", elders.path().toLocal8Bit() + ":/usr/bin:/bin");   // the stub first
    tikkora::Geluid geluid;
    EXPECT_EQ(geluid.Belemmering(), "");
    EXPECT_TRUE(geluid.SpeelGeluid());
    QFile gespeeld(elders.filePath("gespeeld"));
    for (int i = 0; i < 100 && !gespeeld.exists(); ++i) QThread::msleep(20);
    ASSERT_TRUE(gespeeld.open(QIODevice::ReadOnly));
    EXPECT_EQ(gespeeld.readAll(), "-q\n" + toon.toLocal8Bit() + "\n");
    // Without a player it says why, and plays nothing.
    QFile::remove(stub);
    qputenv("PATH", elders.path().toLocal8Bit());
    EXPECT_TRUE(geluid.Belemmering().startsWith("er is geen programma")) << geluid.Belemmering().toStdString();
    EXPECT_FALSE(geluid.SpeelGeluid());
    qputenv("PATH", pad);
    QDir::setCurrent(werkmap);
}

TEST(Form1, ZeroRoundAndPauseDoNotStart) {
    Venster v({"RONDE=0", "PAUZE=0"});
    v.f->Laden();
    EXPECT_TRUE(v.meldingen.getoond.empty());   // 0 is a time the clock can take
    v.f->cmbStart->click();
    EXPECT_FALSE(v.f->Timer1->isActive());
    EXPECT_EQ(v.f->Loopt, 0);
    EXPECT_TRUE(v.f->cmbStart->isEnabled());
    // It says why.
    ASSERT_EQ(v.meldingen.getoond.size(), 1u);
    EXPECT_EQ(v.meldingen.getoond[0].soort, tlm::MeldingSoort::Waarschuwing);
    EXPECT_EQ(v.meldingen.getoond[0].tekst,
              "De klok kan niet starten: de rondetijd en de pauzetijd zijn allebei 0 minuten.\r\n\r\n"
              "Vul een rondetijd in (1 tot 99 minuten) en druk dan op Start.");
    // An emptied round box counts as 0 as well; with a round time it starts.
    v.f->txtRondetijd->clear();
    v.f->cmbStart->click();
    EXPECT_EQ(v.meldingen.getoond.size(), 2u);
    EXPECT_FALSE(v.f->Timer1->isActive());
    v.f->txtRondetijd->setText("1");
    v.f->cmbStart->click();
    EXPECT_EQ(v.meldingen.getoond.size(), 2u);
    EXPECT_TRUE(v.f->Timer1->isActive());
}

// Settings the clock cannot use take their defaults, and the window says which, once it is
// shown; Start then runs on them.
TEST(Form1, OnbruikbareInstellingenKrijgenHunStandaard) {
    Venster v({"RONDE=99999999999", "ALARM=-5", "PAUZE=abc", "GELUID=1"});
    EXPECT_EQ(v.f->txtRondetijd->text(), "30");
    EXPECT_EQ(v.f->txtAlarmtijd->text(), "5");
    EXPECT_EQ(v.f->txtPauzetijd->text(), "2");
    EXPECT_TRUE(v.f->chkGeluidaan->isChecked());
    EXPECT_EQ(v.cijfers(), "30:00");
    EXPECT_TRUE(v.meldingen.getoond.empty());
    v.f->show();
    v.f->Laden();
    ASSERT_EQ(v.meldingen.getoond.size(), 1u);
    EXPECT_EQ(v.meldingen.getoond[0].soort, tlm::MeldingSoort::Waarschuwing);
    EXPECT_EQ(v.meldingen.getoond[0].tekst,
              "In " + QDir::toNativeSeparators(v.map.filePath("Tikset.ini")) +
                  " staan instellingen die de klok niet kan gebruiken; daarvoor gelden de standaardwaarden:\r\n\r\n"
                  "RONDE=99999999999: rondetijd 30 minuten\r\n"
                  "ALARM=-5: alarmtijd 5 minuten\r\n"
                  "PAUZE=abc: pauzetijd 2 minuten\r\n\r\n"
                  "Een tijd is een heel aantal minuten van 0 tot 99, het geluid 0 (uit) of 1 (aan).");
    v.f->cmbStart->click();
    EXPECT_TRUE(v.f->Timer1->isActive());
    v.seconden(1);
    EXPECT_EQ(v.cijfers(), "29:59");
    EXPECT_EQ(v.meldingen.getoond.size(), 1u);
}

// A settings file that cannot be written is said, with its name.
TEST(Form1, BewarenDatMisluktWordtGemeld) {
    Venster v;
    v.f->cmdOpslaan->click();
    EXPECT_TRUE(v.meldingen.getoond.empty());
    QDir(v.map.path()).mkdir("weg");
    tlm::TestMeldingen m;
    TelGeluid g;
    const QString pad = v.map.filePath("weg/niet/Tikset.ini");
    tikkora::Form1 f(pad, g, m, [] { return QTime(20, 7, 31); });
    f.cmdOpslaan->click();
    ASSERT_EQ(m.getoond.size(), 1u);
    EXPECT_TRUE(m.getoond[0].tekst.startsWith("De instellingen konden niet worden bewaard in " +
                                              QDir::toNativeSeparators(pad) + ".\r\n\r\n"))
        << m.getoond[0].tekst.toStdString();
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
