#include "Setupaid.h"

#include "Lettertypen.h"
#include "Vensterkeuring.h"
#include "frmMain.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <gtest/gtest.h>

namespace setupaid_test {

// Every window these tests show is checked as it goes: it fits the small screen, its captions
// read whole and its controls lie side by side.
static const bool keuring = tlm::toets::KeurVenstersBijSluiten();

// A computer on which the files of `ontbrekend` (file names) are missing.
setupaid::Omgeving Zonder(const QStringList& ontbrekend) {
    return {[ontbrekend](const QString& pad) { return !ontbrekend.contains(QFileInfo(pad).fileName()); }};
}

// The fonts are the ones the programs load, every file of them under one of the five.
TEST(Setupaid, DeLettertypenVanDeProgrammas) {
    const auto fonts = setupaid::Lettertypen();
    ASSERT_EQ(fonts.size(), 5u);
    EXPECT_EQ(fonts[1].naam, "Arial Narrow");
    EXPECT_EQ(fonts[1].familie, "Liberation Sans Narrow");
    EXPECT_EQ(fonts[4].pakket, "fonts-dejavu-core");
    QSet<QString> verdeeld;
    for (const auto& l : fonts) {
        EXPECT_EQ(l.bestanden.size(), 4) << l.naam.toStdString();
        for (const QString& b : l.bestanden) EXPECT_FALSE(verdeeld.contains(b)) << b.toStdString();
        for (const QString& b : l.bestanden) verdeeld.insert(b);
    }
    const QStringList alle = tlm::LettertypeBestanden();
    EXPECT_EQ(verdeeld, QSet<QString>(alle.begin(), alle.end()));
}

// What the run reports, per font and in the summary: the truth about what is there.
TEST(Setupaid, StatusEnSamenvatting) {
    struct Geval {
        QStringList ontbrekend;
        std::vector<bool> aanwezig;
        QString samenvatting;
    };
    const QString windows = "De 3 Windows-onderdelen zijn op Linux niet nodig.";
    const Geval gevallen[] = {
        {{}, {true, true, true, true, true}, "Klaar: de 5 lettertypen waarmee de programma's printen zijn aanwezig.\n" + windows},
        {{"LiberationSansNarrow-Bold.ttf"}, {true, false, true, true, true},
         "Niet klaar: 1 van de 5 lettertypen ontbreekt (Arial Narrow).\nInstalleer: sudo apt-get install fonts-liberation\n" + windows},
        {{"LiberationMono-Regular.ttf", "DejaVuSans.ttf"}, {true, true, true, false, false},
         "Niet klaar: 2 van de 5 lettertypen ontbreken (Courier New, Symbol).\nInstalleer: sudo apt-get install fonts-liberation "
         "fonts-dejavu-core\n" + windows},
    };
    for (const Geval& g : gevallen) {
        const auto s = setupaid::ControleerLettertypen(Zonder(g.ontbrekend));
        ASSERT_EQ(s.size(), g.aanwezig.size());
        for (size_t i = 0; i < s.size(); ++i) {
            EXPECT_EQ(s[i].aanwezig, g.aanwezig[i]) << i;
            EXPECT_EQ(s[i].tekst.startsWith("Aanwezig ("), g.aanwezig[i]) << s[i].tekst.toStdString();
        }
        EXPECT_EQ(setupaid::Samenvatting(s).toStdString(), g.samenvatting.toStdString());
    }
    EXPECT_EQ(setupaid::ControleerLettertypen(Zonder({"DejaVuSans-Bold.ttf"}))[4].tekst,
              "Ontbreekt: installeer het pakket fonts-dejavu-core");
}

// The window: per Windows component that it is not needed here, per font what was found, and
// the summary; no message boxes, nothing reported as done that was not.
TEST(frmMain, ControleerToontElkOnderdeel) {
    setupaid::frmMain f(Zonder({"LiberationSansNarrow-Italic.ttf"}));
    f.show();
    EXPECT_EQ(f.windowTitle(), "TLM-setupaid");
    ASSERT_EQ(f.lblOcx.size(), 3u);
    EXPECT_EQ(f.lblOcx[0]->text(), "COMDLG32.OCX");
    ASSERT_EQ(f.lblTTF.size(), 5u);
    EXPECT_EQ(f.lblTTF[1]->text(), "Arial Narrow");
    EXPECT_EQ(f.childAt(f.cmdStarten->geometry().center()), f.cmdStarten);
    f.cmdStarten->click();
    for (QLabel* l : f.lblStatus) EXPECT_EQ(l->text(), "Windows-onderdeel: op Linux niet nodig");
    EXPECT_EQ(f.lblTTFstatus[0]->text(), "Aanwezig (Liberation Sans)");
    EXPECT_EQ(f.lblTTFstatus[1]->text(), "Ontbreekt: installeer het pakket fonts-liberation");
    EXPECT_TRUE(f.lblResultaat->text().startsWith("Niet klaar: 1 van de 5 lettertypen ontbreekt (Arial Narrow)."))
        << f.lblResultaat->text().toStdString();
    EXPECT_TRUE(f.lblResultaat->isVisible());
    // The whole summary has room.
    EXPECT_GE(f.lblResultaat->height(), f.lblResultaat->heightForWidth(f.lblResultaat->width()));
    if (qEnvironmentVariableIsSet("TLM_SCHERMAFDRUK")) f.grab().save(qEnvironmentVariable("TLM_SCHERMAFDRUK"));
    f.close();
}

// On this machine (the suite installs both packages): everything there.
TEST(frmMain, DezeComputer) {
    if (!QFile::exists(tlm::LettertypeBestanden().value(0))) GTEST_SKIP() << "fonts-liberation ontbreekt op deze computer";
    setupaid::frmMain f(setupaid::DezeComputer());
    f.cmdStarten_Click();
    EXPECT_TRUE(f.lblResultaat->text().startsWith("Klaar: de 5 lettertypen")) << f.lblResultaat->text().toStdString();
}

}  // namespace setupaid_test
