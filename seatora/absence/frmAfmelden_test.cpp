/*
 * Tests the making of absence lists, from the file names up to the files on disk and the messages
 * shown. Each test works on its own LijstStaat with a small board, drives the window by calling
 * its handlers directly and then looks at the files and the recorded messages. The cases cover a
 * range of sessions, a loose list, a failed write, a refused board and a board that changes while
 * the window is open.
 */
#include "frmAfmelden.h"

#include "AfmeldVensters.h"
#include "TestStaat.h"
#include "modAfmelden.h"
#include "modAlgemeen.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <gtest/gtest.h>

namespace frmAfmelden_test {

using namespace seatora;

// A board of two rows, the fewest for which the window opens, and a list folder that is really
// created, because the tests check files on disk.
struct LijstStaat : TestStaat {
    LijstStaat() {
        modAlgemeen::StartInstellingen(st);
        st.AfmeldlijstenMap = pad("Afmeldlijsten");
        QDir().mkpath(st.AfmeldlijstenMap);
        VulBord(st, {"A1||lbl1|lbl2|", "A2||lbl3|lbl4|"});
    }
};

TEST(modAfmelden, NamenPerZitting) {
    // Both ends count: 2 up to and including 10 gives nine names.
    const QStringList namen = modAfmelden::CompetitieNamen("(Opgehaald uit: Ronde 3)", 2, 10);
    ASSERT_EQ(namen.size(), 9);
    // The heading's colon would make every write fail: names are cleaned.
    EXPECT_EQ(namen.first(), "(Opgehaald uit_ Ronde 3)_Zitting-2");
    EXPECT_EQ(namen.last(), "(Opgehaald uit_ Ronde 3)_Zitting-10");
    // The heading is cut at "_zitting" in upper or lower case, so the old number and the extension
    // go before the new number is added.
    EXPECT_EQ(modAfmelden::CompetitieNamen("Lijst_zitting-7.txt", 4, 4), QStringList({"Lijst_Zitting-4"}));
}

TEST(frmAfmelden, CompetitieLijstenEnLosseLijst) {
    LijstStaat t;
    t.st.Label5 = "(Opgehaald uit de Actuele CompZitting)";
    frmAfmelden f(t.st);
    f.show();
    auto* van = f.findChild<QComboBox*>("cmbVanZit");
    auto* tot = f.findChild<QComboBox*>("cmbTotZit");
    f.Option1_Click();
    // 10 and 9 are chosen on purpose: compared as text they would seem to be in the right order
    // and the end would not move.
    van->setCurrentText("10");
    tot->setCurrentText("9");
    // setCurrentText does not emit `activated`, so the handler has to be called here.
    f.cmbVanZit_Click();
    EXPECT_EQ(tot->currentText(), "10");
    van->setCurrentText("1");
    tot->setCurrentText("2");
    ASSERT_TRUE(f.cmdMaakAfmeldlijsten_Click());
    EXPECT_TRUE(QFile::exists(t.pad("Afmeldlijsten/(Opgehaald uit de Actuele CompZitting)_Zitting-1.TLMafm")));
    EXPECT_TRUE(QFile::exists(t.pad("Afmeldlijsten/(Opgehaald uit de Actuele CompZitting)_Zitting-2.TLMafm")));
    EXPECT_TRUE(t.meldingen.teksten().last().startsWith("De Afmeldlijsten zijn aangemaakt.\r\n\r\nDe volgende bestand(en)"));
    EXPECT_TRUE(t.meldingen.teksten().last().contains("_Zitting-2.TLMafm\r\n\r\nDeze kunnen als bijlagen worden verzonden."));

    // A second window, as the first one closed itself after its success. It starts on the loose
    // list, so no option has to be chosen.
    frmAfmelden los(t.st);
    los.show();
    los.findChild<QLineEdit*>("txtBestNaam")->setText("   ");
    EXPECT_FALSE(los.cmdMaakAfmeldlijsten_Click());
    EXPECT_EQ(t.meldingen.teksten().last(), "U moet een bestandsnaam opgeven! Bijv. Kerst 2013");
    // The outer spaces are trimmed, the colon and the slash each become an underscore, and the
    // inner space stays.
    los.findChild<QLineEdit*>("txtBestNaam")->setText(" Kerst: 2013/2 ");
    ASSERT_TRUE(los.cmdMaakAfmeldlijsten_Click());
    EXPECT_TRUE(QFile::exists(t.pad("Afmeldlijsten/Kerst_ 2013_2.TLMafm")));
    EXPECT_TRUE(t.meldingen.teksten().last().startsWith("De Afmeldlijst is aangemaakt."));
}

TEST(frmAfmelden, MisluktSchrijvenGeenSuccesmelding) {
    LijstStaat t;
    // This folder is never created, so opening the file for writing fails.
    t.st.AfmeldlijstenMap = t.pad("bestaat/niet");
    frmAfmelden f(t.st);
    f.findChild<QLineEdit*>("txtBestNaam")->setText("Kerst");
    EXPECT_FALSE(f.cmdMaakAfmeldlijsten_Click());
    // Exactly one message: the failure is reported once and no success message follows it.
    ASSERT_EQ(t.meldingen.teksten().size(), 1);
    // Only the start is compared; the reason after the last colon is left open.
    EXPECT_TRUE(t.meldingen.teksten()[0].startsWith("Er is een fout opgetreden tijdens het maken van de HV-afmeldlijsten!\r\n\r\n'" +
                                                    QDir::toNativeSeparators(t.pad("bestaat/niet/Kerst.TLMafm")) +
                                                    "' kan niet worden geschreven: "))
        << t.meldingen.teksten()[0].toStdString();
}

TEST(frmAfmelden, OpenenGeweigerd) {
    LijstStaat t;
    // Replaces the two rows of the fixture by a single one, just below the minimum.
    VulBord(t.st, {"A1||lbl1|lbl2|"});
    EXPECT_EQ(OpenMaakAfmeldlijsten(t.st, nullptr), nullptr);
    EXPECT_EQ(t.meldingen.teksten().last(), "Haal eerst de paren op.");
}

// The window stays open beside the board: the lists hold the board and are named after its
// source heading as they are when "Maak de Afmeldlijst(en)" is pressed; a board emptied
// meanwhile writes nothing.
TEST(frmAfmelden, HetBordZoalsHetNuIs) {
    LijstStaat t;
    t.st.Label5 = "(Opgehaald uit de Actuele Zitting)";
    QWidget* w = OpenMaakAfmeldlijsten(t.st, nullptr);
    ASSERT_NE(w, nullptr);
    auto* f = qobject_cast<frmAfmelden*>(w);
    ASSERT_NE(f, nullptr);
    // Meanwhile on the board: pairs of a competition round, and a third pair.
    t.st.Label5 = "(Opgehaald uit de Actuele CompRonde)";
    VulBord(t.st, {"A1||lbl1|lbl2|", "A2||lbl3|lbl4|", "A3||lbl5|lbl6|"});
    f->Option1_Click();
    f->findChild<QComboBox*>("cmbVanZit")->setCurrentText("3");
    f->findChild<QComboBox*>("cmbTotZit")->setCurrentText("3");
    // The QPointer becomes null when the window is deleted, which a plain pointer would not show.
    QPointer<QWidget> open = w;
    ASSERT_TRUE(f->cmdMaakAfmeldlijsten_Click());
    const QString pad = t.pad("Afmeldlijsten/(Opgehaald uit de Actuele CompRonde)_Zitting-3.TLMafm");
    ASSERT_TRUE(QFile::exists(pad));
    // The heading from the moment of opening must not end up in a file name.
    EXPECT_FALSE(QFile::exists(t.pad("Afmeldlijsten/(Opgehaald uit de Actuele Zitting)_Zitting-3.TLMafm")));
    // No event loop runs in the test, so the deferred delete that close() posted is delivered by
    // hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(open.isNull());  // closed after the lists were made

    // Opened again, then the board emptied: nothing is written.
    auto* g = qobject_cast<frmAfmelden*>(OpenMaakAfmeldlijsten(t.st, nullptr));
    ASSERT_NE(g, nullptr);
    t.st.BordTabel.maak(0);
    g->findChild<QLineEdit*>("txtBestNaam")->setText("Kerst");
    // Cleared so that the comparison below sees the messages of this attempt only.
    t.meldingen.getoond.clear();
    EXPECT_FALSE(g->cmdMaakAfmeldlijsten_Click());
    EXPECT_EQ(t.meldingen.teksten(), QStringList{"Haal eerst de paren op."});
    EXPECT_FALSE(QFile::exists(t.pad("Afmeldlijsten/Kerst.TLMafm")));
    // The refused attempt left the window open, so the test closes it itself.
    g->close();
}

}  // namespace frmAfmelden_test
