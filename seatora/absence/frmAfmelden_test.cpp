#include "frmAfmelden.h"

#include "AfmeldVensters.h"
#include "TestStaat.h"
#include "modAfmelden.h"
#include "modAlgemeen.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace frmAfmelden_test {

using namespace seatora;

struct LijstStaat : TestStaat {
    LijstStaat() {
        modAlgemeen::StartInstellingen(st);
        st.AfmeldlijstenMap = pad("Afmeldlijsten");
        QDir().mkpath(st.AfmeldlijstenMap);
        VulBord(st, {"A1||lbl1|lbl2|", "A2||lbl3|lbl4|"});
    }
};

TEST(modAfmelden, NamenPerZitting) {
    const QStringList namen = modAfmelden::CompetitieNamen("(Opgehaald uit: Ronde 3)", 2, 10);
    ASSERT_EQ(namen.size(), 9);
    // The heading's colon would make every write fail: names are cleaned.
    EXPECT_EQ(namen.first(), "(Opgehaald uit_ Ronde 3)_Zitting-2");
    EXPECT_EQ(namen.last(), "(Opgehaald uit_ Ronde 3)_Zitting-10");
    EXPECT_EQ(modAfmelden::CompetitieNamen("Lijst_zitting-7.txt", 4, 4), QStringList({"Lijst_Zitting-4"}));
}

TEST(frmAfmelden, CompetitieLijstenEnLosseLijst) {
    LijstStaat t;
    frmAfmelden f(t.st, "(Opgehaald uit de Actuele CompZitting)");
    f.show();
    auto* van = f.findChild<QComboBox*>("cmbVanZit");
    auto* tot = f.findChild<QComboBox*>("cmbTotZit");
    f.Option1_Click();
    van->setCurrentText("10");
    tot->setCurrentText("9");
    f.cmbVanZit_Click();
    EXPECT_EQ(tot->currentText(), "10");
    van->setCurrentText("1");
    tot->setCurrentText("2");
    ASSERT_TRUE(f.cmdMaakAfmeldlijsten_Click());
    EXPECT_TRUE(QFile::exists(t.pad("Afmeldlijsten/(Opgehaald uit de Actuele CompZitting)_Zitting-1.TLMafm")));
    EXPECT_TRUE(QFile::exists(t.pad("Afmeldlijsten/(Opgehaald uit de Actuele CompZitting)_Zitting-2.TLMafm")));
    EXPECT_TRUE(t.meldingen.teksten().last().startsWith("De Afmeldlijsten zijn aangemaakt.\r\n\r\nDe volgende bestand(en)"));
    EXPECT_TRUE(t.meldingen.teksten().last().contains("_Zitting-2.TLMafm\r\n\r\nDeze kunnen als bijlagen worden verzonden."));

    frmAfmelden los(t.st, "x");
    los.show();
    los.findChild<QLineEdit*>("txtBestNaam")->setText("   ");
    EXPECT_FALSE(los.cmdMaakAfmeldlijsten_Click());
    EXPECT_EQ(t.meldingen.teksten().last(), "U moet een bestandsnaam opgeven! Bijv. Kerst 2013");
    los.findChild<QLineEdit*>("txtBestNaam")->setText(" Kerst: 2013/2 ");
    ASSERT_TRUE(los.cmdMaakAfmeldlijsten_Click());
    EXPECT_TRUE(QFile::exists(t.pad("Afmeldlijsten/Kerst_ 2013_2.TLMafm")));
    EXPECT_TRUE(t.meldingen.teksten().last().startsWith("De Afmeldlijst is aangemaakt."));
}

TEST(frmAfmelden, MisluktSchrijvenGeenSuccesmelding) {
    LijstStaat t;
    t.st.AfmeldlijstenMap = t.pad("bestaat/niet");
    frmAfmelden f(t.st, "x");
    f.findChild<QLineEdit*>("txtBestNaam")->setText("Kerst");
    EXPECT_FALSE(f.cmdMaakAfmeldlijsten_Click());
    ASSERT_EQ(t.meldingen.teksten().size(), 1);
    EXPECT_TRUE(t.meldingen.teksten()[0].startsWith("Er is een fout opgetreden tijdens het maken van de HV-afmeldlijsten!\r\n\r\n'" +
                                                    QDir::toNativeSeparators(t.pad("bestaat/niet/Kerst.TLMafm")) +
                                                    "' kan niet worden geschreven: "))
        << t.meldingen.teksten()[0].toStdString();
}

TEST(frmAfmelden, OpenenGeweigerd) {
    LijstStaat t;
    VulBord(t.st, {"A1||lbl1|lbl2|"});
    EXPECT_EQ(OpenMaakAfmeldlijsten(t.st, nullptr, "x"), nullptr);
    EXPECT_EQ(t.meldingen.teksten().last(), "Haal eerst de paren op.");
}

}  // namespace frmAfmelden_test
