/*
 * Drives the operator window from choosing a workbook to the loaded boards, with real clicks and
 * the demo workbook. The file dialog is answered from the queue gekozenBestanden, and the hook
 * voorModaal operates the sheet chooser. ExcelPaneel brings each test to the same starting point,
 * after which the tests compare Staat with what the window shows.
 */
#include "Bestanden.h"
#include "TestMachine.h"
#include "frmKiesExcelBlad.h"
#include "frmMain.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace frmkiesexcelblad_test {

using namespace zorkan;

// Saves a picture only when the environment variable names a folder, so an ordinary run writes
// nothing.
void BewaarExcel(QWidget* w, const char* naam) {
    const QString map = qEnvironmentVariable("ZORKAN_SCHERMBEELDEN");
    if (!map.isEmpty()) w->grab().save(map + u'/' + QLatin1String(naam));
}

// The operator window on the dealing panel with the demo club's hand-entry workbook in its
// ExcelMap.
struct ExcelPaneel {
    // t has to stand before f: members are built in this order, and f takes a reference to t.st.
    TestMachine t{{}, false};
    frmMain f{t.st};
    QString werkboek;
    ExcelPaneel() {
        EXPECT_TRUE(f.Laden());
        QDir().mkpath(t.st.ExcelMap);
        // The tests work on a copy, so a case may overwrite the workbook without touching the demo
        // file.
        werkboek = QDir(t.st.ExcelMap).filePath(QStringLiteral("Zorkan-tabel.xls"));
        QFile::copy(QStringLiteral(TLM_BRONMAP "/demo/club/BridgeZK/Excelmap/Zorkan-tabel.xls"), werkboek);
        // isVisible is true only for widgets whose window is shown, so without this the visibility
        // checks would fail.
        f.show();
        f.Option1[5]->click();
        f.cmdMenuAkkoord->click();
        f.opt1[2]->click();
    }
    int zichtbareKnoppen() const {
        int n = 0;
        for (QPushButton* b : f.cmdB) n += b->isVisible() ? 1 : 0;
        return n;
    }
};

TEST(frmKiesExcelBlad, ASheetOfTheWorkbookIsChosenAndLoaded) {
    ExcelPaneel p;
    EXPECT_EQ(p.t.st.SpelBron, 2);
    p.t.meldingen.gekozenBestanden.push_back(p.werkboek);
    // Proves that the hook ran. Otherwise its expectations would be passed over unnoticed.
    bool getoond = false;
    p.f.voorModaal = [&](QDialog& d) {
        getoond = true;
        // The cast to a reference throws when another dialog turns up, so the test cannot go on
        // with the wrong one.
        auto& v = dynamic_cast<frmKiesExcelBlad&>(d);
        EXPECT_EQ(v.windowTitle(), "Kies een blad uit het Excelbestand");
        ASSERT_EQ(v.cmbExcelBlad->count(), 3);
        EXPECT_EQ(v.cmbExcelBlad->currentText(), "Handingave");
        EXPECT_TRUE(v.cmdOK->isDefault());
        // The box leaves out the unused entry 0 of ExcelBladen, so index 0 is "Handingave" and
        // index 1 "Les 1".
        v.cmbExcelBlad->setCurrentIndex(1);
        v.show();
        BewaarExcel(&v, "zorkan_excelblad.png");
        v.cmdOK->click();
    };
    p.f.cmdKiesSpellenbestand->click();
    EXPECT_TRUE(getoond);
    EXPECT_EQ(p.t.meldingen.bestandVragen, QStringList{"Kies het spellenbestand|" + p.t.st.ExcelMap});
    EXPECT_EQ(p.t.st.FoutStatus, 0);
    EXPECT_EQ(p.t.st.GekozenExcelBlad, "Les 1");
    EXPECT_EQ(p.f.lblSpellenbestand->text(), " Zorkan-tabel.xls ");
    EXPECT_EQ(p.f.lblSpellenExcelBlad->text(), " Blad: Les 1 ");
    EXPECT_TRUE(p.f.lblSpellenExcelBlad->isVisible());
    EXPECT_EQ(p.t.st.Spellen.laag, 1);
    EXPECT_EQ(p.t.st.Spellen.hoog, 16);
    EXPECT_EQ(p.zichtbareKnoppen(), 16);
    EXPECT_TRUE(p.f.cmdStartDupli->isEnabled());
    EXPECT_EQ(p.f.cmbSpellen->count(), 16);
    EXPECT_EQ(p.f.lblSpel->text(), "Spel: 1");
    EXPECT_EQ(p.f.lblKwb->text(), "N / Niem");
    // the deal strings carry the typed hands: 13 cards a hand
    const QString s = p.t.st.VerdeelString.value(1);
    // Cards are separated by blanks and a ten such as "S10" is one piece, so the number of pieces
    // is the number of cards.
    for (int h = 0; h < 4; ++h) EXPECT_EQ(s.mid(50 * h, 50).split(u' ', Qt::SkipEmptyParts).size(), 13) << h;
    BewaarExcel(&p.f, "zorkan_excel_geladen.png");
    // another source clears the choice and the sheet label
    p.f.opt1[0]->click();
    EXPECT_FALSE(p.f.lblSpellenExcelBlad->isVisible());
    EXPECT_EQ(p.zichtbareKnoppen(), 0);
}

// Each case must end in the same cleared state, and only the message differs. A null melding means
// that no message may appear, as with Cancel.
TEST(frmKiesExcelBlad, CancelOrAnUnsuitableSheetClearsTheChoice) {
    struct Geval {
        int blad;         // -1: Cancel, -2: the file is no workbook (no sheet chooser)
        const char* melding;
    };
    const Geval gevallen[] = {{-1, nullptr},
                              {0, "Bij spel 1 is de noordhand leeg!\r\n\r\nEr wordt afgebroken!"},
                              {-2, "\r\nEr is een fout opgetreden tijdens het openen van het Excel-bestand\r\n"}};
    for (const Geval& g : gevallen) {
        ExcelPaneel p;
        // The text goes under the workbook's own name, so the file exists but opening it as a
        // workbook fails.
        if (g.blad == -2) {
            ASSERT_TRUE(tlm::SchrijfAtomair(p.werkboek, "Spel;Gever\r\n1;N / Niem\r\n"));
        }
        p.t.meldingen.gekozenBestanden.push_back(p.werkboek);
        p.f.voorModaal = [&](QDialog& d) {
            // For the unreadable file the chooser may not open at all. After this check a negative
            // blad can only mean Cancel.
            ASSERT_NE(g.blad, -2);
            auto& v = dynamic_cast<frmKiesExcelBlad&>(d);
            if (g.blad < 0) {
                v.cmdCancel->click();
            } else {
                v.cmbExcelBlad->setCurrentIndex(g.blad);
                v.cmdOK->click();
            }
        };
        p.f.cmdKiesSpellenbestand->click();
        EXPECT_EQ(p.t.st.FoutStatus, 1);
        EXPECT_EQ(p.t.meldingen.teksten(), g.melding ? QStringList{QString::fromUtf8(g.melding)} : QStringList{});
        EXPECT_EQ(p.t.st.Spellen.hoog, 0);
        EXPECT_EQ(p.zichtbareKnoppen(), 0);
        EXPECT_FALSE(p.f.cmdStartDupli->isEnabled());
        EXPECT_FALSE(p.f.lblSpellenExcelBlad->isVisible());
        EXPECT_EQ(p.f.lblSpellenbestand->text(), "");
    }
}

TEST(frmKiesExcelBlad, TheHandEntryButtonOpensTheWorkbook) {
    ExcelPaneel p;
    p.f.cmdTerug1->click();
    p.f.chkToonGenerOpties->click();
    ASSERT_TRUE(p.f.cmdGetExcel->isVisible());
    p.f.cmdGetExcel->click();
    // The list must hold exactly one path, the copy in ExcelMap.
    EXPECT_EQ(p.t.meldingen.geopend, QStringList{p.werkboek});
}

}  // namespace frmkiesexcelblad_test
