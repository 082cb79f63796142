// The frequency tables of the batch PDF run: one PDF a line with pairs, whose page count,
// read back with poppler's pdfinfo, is the count of the print layout.

#include "modMaakAllePDFs.h"
#include "modPdfUitvoer.h"

#include "Bestanden.h"
#include "Document.h"
#include "TestOmgeving.h"
#include "modZitData.h"
#include "modZitDefaults.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace frequentiepdf_test {

namespace {

// The page count pdfinfo reads from a PDF; -1 when it cannot be read.
int FpdfPaginas(const QString& pdf) {
    const QString exe = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (exe.isEmpty()) return -1;
    QProcess p;
    p.start(exe, {pdf});
    p.waitForFinished(-1);
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                       .match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

class FrequentiePdfTest : public ::testing::Test {
protected:
    // The fixture session of two lines of four pairs; line A plays 13 rounds of 2 boards
    // (26 boards, results for the first six), line B keeps its 6 boards.
    void SetUp() override {
        st.ZittingenMap = ts.pad("Zittingen");
        st.ActieveZitting = "Paren";
        const QString map = st.ZittingenMap + "/Paren";
        QDir().mkpath(map);
        const QString bron = QStringLiteral(TLM_BRONMAP) + "/talmoro/scoring/testdata/paren";
        for (const QString& f : QDir(bron).entryList(QDir::Files)) ASSERT_TRUE(QFile::copy(bron + u'/' + f, map + u'/' + f));
        st.ZitdataBestand = map + "/Zitdata.txt";
        st.SpelersBestand = map + "/Spelers.txt";
        st.ContractenBestand = map + "/HandCtr.txt";
        ASSERT_TRUE(modZitData::LeesZitdata(st));
        st.MaxParen = 4;
        ASSERT_TRUE(modZitDefaults::LeesSpelersParen(st));
        st.LijnTabel(1, 4) = "26";
        st.LijnTabel(1, 5) = "13";
        st.cmbUitvLijn = QStringList({"A", "B"});
        st.UitvLijn = 1;
        st.PDFMap = ts.pad("TLMpdfs");
        QDir().mkpath(st.PDFMap);
        st.ZittingDatum = "05-03-2024";
        st.Win2PDFaan = 1;
        st.PDFauto = 1;
    }
    talmoro::TestStaat ts;
    talmoro::Staat& st = ts.st;
};

TEST_F(FrequentiePdfTest, EenPdfPerLijnMetHetGoedeAantalBladzijden) {
    modPdfUitvoer::UitslagBronnen uitslagen;
    modMaakAllePDFs::BatchBronnen batch(
        uitslagen, [](tlm::Document&, QString*) { return false; }, [](QChar, const QString&) {});
    QString soort = "F";
    const QStringList gemaakt = modPdfUitvoer::MaakPDFs(st, soort, batch);
    ASSERT_EQ(gemaakt.size(), 2) << gemaakt.join(u' ').toStdString();
    EXPECT_TRUE(gemaakt[0].endsWith("_Freqstaat_lijn-A.pdf")) << gemaakt[0].toStdString();
    EXPECT_TRUE(gemaakt[1].endsWith("_Freqstaat_lijn-B.pdf")) << gemaakt[1].toStdString();
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        << "pdfinfo (poppler-utils, scripts/install-deps) ontbreekt";
    // Two rows a board and no deals: 22.6 mm a table, 12 tables a page; 26 boards on three
    // pages, 6 boards on one.
    EXPECT_EQ(FpdfPaginas(gemaakt[0]), 3);
    EXPECT_EQ(FpdfPaginas(gemaakt[1]), 1);
    EXPECT_EQ(st.AlleenRekenLijn, 0);
}

}  // namespace

}  // namespace frequentiepdf_test
