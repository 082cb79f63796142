#include "frmInstellingen.h"

#include "BordTekening.h"
#include "TestStaat.h"
#include "frmMain.h"
#include "modAlgemeen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace frmInstellingen_test {

using namespace seatora;

TEST(modInstellingen, RegelhoogteEnVolgorde) {
    EXPECT_DOUBLE_EQ(modInstellingen::RegelHoogteVoorGrootte("9"), 4.23);
    EXPECT_DOUBLE_EQ(modInstellingen::RegelHoogteVoorGrootte("7"), 3.93);
    EXPECT_DOUBLE_EQ(modInstellingen::RegelHoogteVoorGrootte("8"), 3.93);
    QString v = "123456";
    EXPECT_TRUE(modInstellingen::NeemVolgordeOver({"2", "1", "3", "4", "5", "6"}, 6, v));
    EXPECT_EQ(v, "213456");
    EXPECT_FALSE(modInstellingen::NeemVolgordeOver({"2", "", "3", "4", "5", "6"}, 6, v));
    EXPECT_FALSE(modInstellingen::NeemVolgordeOver({"7", "1", "3", "4", "5", "6"}, 6, v));
    EXPECT_EQ(v, "213456");
}

struct InstStaat : TestStaat {
    InstStaat() { modAlgemeen::StartInstellingen(st); }
};

TEST(frmInstellingen, GrootteKleurenEnOpslaan) {
    InstStaat t;
    {
        frmInstellingen f(t.st);
        f.show();
        // Size 7 chosen from the list: smaller rows.
        auto* grootte = f.findChild<QComboBox*>("cmbFontHo");
        grootte->setCurrentIndex(0);
        emit grootte->activated(0);
        // Line order 21...: line A blue with white text; an empty group box keeps the old order.
        f.findChild<QCheckBox*>("chkWijz1")->setChecked(true);
        f.findChild<QLineEdit*>("txt1_0")->setText("2");
        f.findChild<QLineEdit*>("txt1_1")->setText("1");
        f.findChild<QCheckBox*>("chkWijz2")->setChecked(true);
        f.findChild<QLineEdit*>("txt2_3")->setText("");
        EXPECT_TRUE(f.findChild<QLineEdit*>("txt1_0")->styleSheet().contains("color: white"));
        f.cmdEinde_Click();
    }
    EXPECT_DOUBLE_EQ(t.st.RegelHoogte, 3.93);
    EXPECT_EQ(t.st.SpelerLettergrootte, 0);
    EXPECT_EQ(t.st.KleurVolgordeLijnen, "213456");
    EXPECT_EQ(modAlgemeen::LijnKleur(t.st, 1), QColor(0, 0, 255));  // &H00FF0000: blue
    EXPECT_EQ(t.st.KleurVolgordeGroepen, "123456789");
    EXPECT_EQ(t.meldingen.teksten(), QStringList({"U dient alle velden in te geven."}));
    EXPECT_TRUE(t.lees("Seatini.ini").startsWith("KV1=213456\r\nKV2=123456789\r\n"));
    // A colour box takes only the palette's numbers.
    frmInstellingen g(t.st);
    g.show();
    g.findChild<QCheckBox*>("chkWijz1")->setChecked(true);
    auto* vak = g.findChild<QLineEdit*>("txt1_2");
    vak->clear();
    vak->insert("7");
    EXPECT_EQ(vak->text(), "");
    // "9" typed (not chosen): 4.23 mm rows, the former size index kept.
    auto* grootte = g.findChild<QComboBox*>("cmbFontHo");
    grootte->setEditText("9");
    vak->setText("3");
    g.cmdEinde_Click();
    EXPECT_DOUBLE_EQ(t.st.RegelHoogte, 4.23);
    EXPECT_EQ(t.st.SpelerLettergrootte, 0);
}

TEST(frmInstellingen, KleurvolgordeUitInstellingenbestand) {
    InstStaat t;
    t.schrijf("Seatini.ini", {"KV1=654321"});
    modAlgemeen::StartInstellingen(t.st);
    // Line A and the seventh line in light cyan (colour 6).
    EXPECT_EQ(modAlgemeen::LijnKleur(t.st, 1), t.st.LijnKleuren[6]);
    EXPECT_EQ(modAlgemeen::LijnKleur(t.st, 7), t.st.LijnKleuren[6]);
    // Line G in line A's colour with the default order.
    t.st.KleurVolgordeLijnen = "123456";
    modAlgemeen::LijnKleurenNaarTabel(t.st);
    EXPECT_EQ(modAlgemeen::LijnKleur(t.st, 7), modAlgemeen::LijnKleur(t.st, 1));
    // Characters outside the palette read as the default order.
    t.st.KleurVolgordeLijnen = "129456";
    modAlgemeen::LijnKleurenNaarTabel(t.st);
    EXPECT_EQ(t.st.KleurVolgordeLijnen, "123456");
}

TEST(frmInstellingen, VanuitHoofdvenster) {
    DemoStaat t;
    frmMain w(t.st);
    w.show();
    w.Form_Load();
    const QString eerste = t.st.BordTabel(1, 3);
    w.toonInstellingen = [](frmInstellingen& f) {
        f.show();
        if (qEnvironmentVariableIsSet("SEATORA_INSTELLINGEN")) f.grab().save(qEnvironmentVariable("SEATORA_INSTELLINGEN"));
        f.findChild<QComboBox*>("cmbFontHo")->setCurrentIndex(1);
        f.cmdEinde_Click();
        return true;
    };
    EXPECT_TRUE(w.cmdInstellingen_Click());
    EXPECT_DOUBLE_EQ(t.st.RegelHoogte, 3.93);
    // The labels are made anew and stand on their places again.
    EXPECT_EQ(t.st.BordTabel(1, 3), eerste);
    const int n = modAlgemeen::LabelNummer(eerste);
    EXPECT_TRUE(t.st.lblN[static_cast<size_t>(n)].opBord);
    EXPECT_DOUBLE_EQ(t.st.lblN[static_cast<size_t>(n)].boven, t.st.BordBoven);
}

// Settings tried in "Instellingen" and left without "OK en opslaan" (Escape, as the title bar's
// button and "Annuleren" leave it): the next save of Seatini.ini, at the main window's close,
// writes the settings as they were, not what was tried.
TEST(frmInstellingen, VerlatenZonderOpslaanSchrijftNietsVanWatWerdGeprobeerd) {
    DemoStaat t;
    frmMain w(t.st);
    w.show();
    w.Form_Load();
    const int grootte = t.st.SpelerLettergrootte, vtp = t.st.ToonVastTafelPaar, vul = t.st.MenuVulLijnSpelers;
    const QString lijnen = t.st.KleurVolgordeLijnen;
    w.toonInstellingen = [](frmInstellingen& f) {
        f.show();
        auto* g = f.findChild<QComboBox*>("cmbFontHo");
        const int andere = g->currentIndex() == 0 ? 1 : 0;
        g->setCurrentIndex(andere);
        emit g->activated(andere);
        f.findChild<QCheckBox*>("chkToonVaTaPaar")->click();
        f.findChild<QCheckBox*>("chkVulLijnSpelers")->click();
        f.findChild<QCheckBox*>("chkWijz1")->setChecked(true);
        f.findChild<QLineEdit*>("txt1_0")->setText("2");
        f.findChild<QLineEdit*>("txt1_1")->setText("1");
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&f, &escape);
        EXPECT_FALSE(f.isVisible());
        return f.result() == QDialog::Accepted;
    };
    EXPECT_FALSE(w.cmdInstellingen_Click());
    EXPECT_EQ(t.st.SpelerLettergrootte, grootte);
    EXPECT_EQ(t.st.ToonVastTafelPaar, vtp);
    EXPECT_EQ(t.st.MenuVulLijnSpelers, vul);
    EXPECT_EQ(t.st.KleurVolgordeLijnen, lijnen);
    w.close();
    const QString ini = QString::fromLatin1(t.lees("Seatini.ini"));
    EXPECT_TRUE(ini.contains(QStringLiteral("\r\nSPFTH=%1\r\n").arg(grootte))) << ini.toStdString();
    EXPECT_TRUE(ini.contains(QStringLiteral("\r\nTOONVTP=%1\r\n").arg(vtp))) << ini.toStdString();
    EXPECT_TRUE(ini.contains(QStringLiteral("\r\nVULLIJNSP=%1\r\n").arg(vul))) << ini.toStdString();
    EXPECT_TRUE(ini.startsWith(QStringLiteral("KV1=%1\r\n").arg(lijnen))) << ini.toStdString();
}

}  // namespace frmInstellingen_test
