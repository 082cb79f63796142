#include "Setupaid.h"

#include "Melding.h"
#include "Register.h"
#include "frmMain.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace setupaid_test {

const QString kFonts = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts\\";

void Maak(const QString& pad) {
    QDir().mkpath(QFileInfo(pad).path());
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

struct Machine {
    QTemporaryDir map;
    platform::GeheugenRegister reg;
    tlm::TestMeldingen meldingen;
    QStringList geregistreerd;
    setupaid::Omgeving o{map.filePath("prog"), map.filePath("Windows"), reg, meldingen,
                         [this](const QString& pad) {
                             geregistreerd << QFileInfo(pad).fileName();
                             if (!QFile::exists(pad)) return setupaid::RegistreerNiet(pad);
                             return setupaid::Registratie{true, 0, 0, {}};
                         }};
};

TEST(Setupaid, SystemFolderByVariant) {
    QTemporaryDir map;
    EXPECT_EQ(setupaid::Variant(map.path()), "b");
    EXPECT_TRUE(setupaid::SysteemMap(map.path()).endsWith("/System32"));
    QDir().mkpath(map.filePath("SysWoW64"));
    EXPECT_EQ(setupaid::Variant(map.path()), "a");
    EXPECT_TRUE(setupaid::SysteemMap(map.path()).endsWith("/SysWoW64"));
}

// First run: two of the three files in HulpFiles are copied and registered; the third is
// missing everywhere, its registration fails with its error. Second run: "Bestaat al", then
// registered again.
TEST(Setupaid, ControlFilesCopiedAndRegistered) {
    Machine m;
    Maak(m.map.filePath("prog/HulpFiles/COMDLG32.OCX"));
    Maak(m.map.filePath("prog/HulpFiles/MSINET.OCX"));
    EXPECT_EQ(setupaid::KopieerBesturingen(m.o), QStringList({"Geregistreerd", "Geregistreerd", "Niet in bron"}));
    EXPECT_TRUE(QFile::exists(m.map.filePath("Windows/System32/COMDLG32.OCX")));
    EXPECT_EQ(m.geregistreerd, QStringList({"COMDLG32.OCX", "MSINET.OCX", "MsComm32.OCX"}));
    ASSERT_EQ(m.meldingen.teksten().size(), 1);
    EXPECT_TRUE(m.meldingen.teksten().at(0).startsWith("Error: 53 "));

    Machine tweede;
    Maak(tweede.map.filePath("prog/HulpFiles/COMDLG32.OCX"));
    Maak(tweede.map.filePath("Windows/System32/COMDLG32.OCX"));
    setupaid::Omgeving zonder{tweede.o.programmaMap, tweede.o.windowsMap, tweede.reg, tweede.meldingen,
                              [](const QString&) { return setupaid::Registratie{true, 5, 0, {}}; }};
    const QStringList s = setupaid::KopieerBesturingen(zonder);
    EXPECT_EQ(s.at(0), "NIET geregistreerd");
    EXPECT_TRUE(tweede.meldingen.teksten().isEmpty());
}

TEST(Setupaid, CallThatCannotBeMadeKeepsTheCopyStatus) {
    Machine m;
    Maak(m.map.filePath("prog/HulpFiles/COMDLG32.OCX"));
    setupaid::Omgeving o{m.o.programmaMap, m.o.windowsMap, m.reg, m.meldingen};   // this machine's registrar
    const QStringList s = setupaid::KopieerBesturingen(o);
    EXPECT_EQ(s, QStringList({"Gekopieerd", "Niet in bron", "Niet in bron"}));
    ASSERT_EQ(m.meldingen.teksten().size(), 3);
    EXPECT_TRUE(m.meldingen.teksten().at(0).startsWith("Error: 48 "));
    EXPECT_TRUE(m.meldingen.teksten().at(1).startsWith("Error: 53 "));
    // A second run finds the copy.
    EXPECT_EQ(setupaid::KopieerBesturingen(o).at(0), "Bestaat al");
}

// A font known with a name is left; one known with an empty text is copied; a missing
// source is reported and skipped.
TEST(Setupaid, Fonts) {
    Machine m;
    m.reg.zet(kFonts + "Arial Narrow (TrueType)", "ARIALN.TTF");
    m.reg.zet(kFonts + "Arial Narrow Bold (TrueType)", "");
    Maak(m.map.filePath("prog/Hulpfiles/Arialnb.ttf"));
    Maak(m.map.filePath("prog/Hulpfiles/Arialnbi.ttf"));
    EXPECT_EQ(setupaid::InstalleerFonts(m.o), QStringList({"Bestaat al", "Geinstalleerd", "Ontbreekt", "Geinstalleerd"}));
    EXPECT_TRUE(QFile::exists(m.map.filePath("Windows/FONTS/Arialnb.ttf")));
    EXPECT_FALSE(QFile::exists(m.map.filePath("Windows/FONTS/Arialn.ttf")));
    EXPECT_EQ(m.meldingen.teksten(),
              QStringList({"Het te installeren font 'Arialni.ttf' is niet te vinden, het wordt overgeslagen."}));
    // Run again (the fonts are still not in the register): copied over the earlier copies.
    EXPECT_EQ(setupaid::InstalleerFonts(m.o).at(1), "Geinstalleerd");
}

TEST(frmMain, InstallRunsBothSteps) {
    Machine m;
    Maak(m.map.filePath("prog/HulpFiles/MSCOMM32.OCX"));
    setupaid::frmMain f(m.o);
    EXPECT_EQ(f.windowTitle(), "TLM-setupaid");
    EXPECT_TRUE(f.lblWindowsMap->text().startsWith("WindowsMap is: "));
    EXPECT_TRUE(f.cmdCopyFile->isHidden());
    f.cmdStarten->click();
    EXPECT_EQ(f.lblStatus[2]->text(), "Geregistreerd");
    EXPECT_EQ(f.lblTTFstatus[0]->text(), "Ontbreekt");
    EXPECT_EQ(f.lblResultaat->text(), "De benodigde bestanden zijn verwerkt.\r\nAls de foutmelding blijft moet u de pc herstarten.");
    const int voor = m.meldingen.teksten().size();
    f.cmdVraag->click();
    ASSERT_EQ(m.meldingen.teksten().size(), voor + 1);
    EXPECT_TRUE(m.meldingen.teksten().last().startsWith("Hoe start je als 'Administrator'?\r\n\r\nRechtsklik"));
}

}  // namespace setupaid_test
