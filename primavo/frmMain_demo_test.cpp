// The window on a copy of the demo club, as a scorer starts it; the screens are kept as PNG
// files in the build folder to look at.
#include "Toetsbestanden.h"
#include "frmMain.h"

#include "Melding.h"
#include "PdfBestand.h"
#include "Printen.h"
#include "Rooster.h"
#include "Staat.h"
#include "Tekst.h"
#include "Voorbeeldvenster.h"
#include "frmPrinten.h"
#include "modLijsten.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QCheckBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace frmmain_demo_test {

namespace {

using tlm::toets::KopieerMap;

}  // namespace

// The text of a PDF file through poppler's pdftotext; a null text where it is missing.
QString PdfTekst(const QString& pad) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pad, QStringLiteral("-")});
    if (!p.waitForFinished(10000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(PrimavoDemo, ComputesListsAndFilesOnTheDemoClub) {
    QTemporaryDir club;
    KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), club.path());
    tlm::TestMeldingen meldingen;
    primavo::Staat st(meldingen);
    st.ProgrammaMap = club.path();
    tlm::TestPrinterkeuze keuze;
    keuze.pdfMap = club.path();
    primavo::frmMain f(st, keuze);
    f.resize(1280, 760);
    f.show();
    f.Laden();
    ASSERT_TRUE(meldingen.teksten().isEmpty()) << meldingen.teksten().join("|").toStdString();
    EXPECT_EQ(f.Label1->text(), "Demo Voorjaarscompetitie");
    ASSERT_EQ(f.txt1.size(), 3u);

    f.txt1[1]->setText("3");
    f.cmd1_Click(0);
    ASSERT_GT(f.P20->aantalRijen(), 0);
    EXPECT_TRUE(meldingen.teksten().isEmpty()) << meldingen.teksten().join("|").toStdString();
    f.grab().save(QStringLiteral(TLM_BINMAP "/../primavo_demo_bereken.png"));

    f.cmdPrinten_Click();
    ASSERT_NE(f.printen(), nullptr);
    f.printen()->venster->grab().save(QStringLiteral(TLM_BINMAP "/../primavo_demo_lijst.png"));
    // Printed from the list window: the test printer makes each job a PDF file.
    f.printen()->venster->cmdPrint_Click();
    ASSERT_EQ(keuze.bestanden.size(), 1);
    const QString perLijn = PdfTekst(keuze.bestanden[0]);
    if (!perLijn.isNull()) {
        EXPECT_TRUE(perLijn.contains(QStringLiteral("Lijn A")));
        EXPECT_TRUE(perLijn.contains(QStringLiteral("Lijn B")));
        EXPECT_TRUE(perLijn.contains(QStringLiteral("(Minimum=3)")));
    }
    f.printen()->cmdMaakCSV->click();
    f.printen()->cmdMaakHtml->click();
    EXPECT_TRUE(QFile::exists(club.filePath("Primavo/Primset_Demo_Voorjaarscompetitie_LijnAB.CSV")));
    EXPECT_TRUE(QFile::exists(club.filePath("Primavo/Primset_Demo_Voorjaarscompetitie_LijnAB.HTML")));
    // The demo club is called "Bridgeclub De Demo": the page names it once, as it is.
    QFile html(club.filePath("Primavo/Primset_Demo_Voorjaarscompetitie_LijnAB.HTML"));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    const QString pagina = QString::fromUtf8(html.readAll());
    EXPECT_TRUE(pagina.contains(QStringLiteral(">Bridgeclub De Demo<"))) << pagina.toStdString();
    EXPECT_FALSE(pagina.contains(QStringLiteral("Bridgeclub Bridgeclub")));

    f.chkGemAlleLijnen->click();
    f.cmd1_Click(0);
    f.cmdPrinten_Click();
    ASSERT_NE(f.printenTI(), nullptr);
    f.printenTI()->venster->cmdPrint_Click();
    ASSERT_EQ(keuze.bestanden.size(), 2);
    const QString alle = PdfTekst(keuze.bestanden[1]);
    if (!alle.isNull()) {
        EXPECT_TRUE(alle.contains(QStringLiteral("Demo Voorjaarscompetitie")));
        EXPECT_FALSE(alle.contains(QStringLiteral("Lijn B")));
    }

    f.cmd2_Click(1);
    EXPECT_GT(f.P20->aantalRijen(), 0);
    f.grab().save(QStringLiteral(TLM_BINMAP "/../primavo_demo_controle.png"));
}

}  // namespace frmmain_demo_test
