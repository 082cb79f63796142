// The PDF run of the session results on a small session of three lines, the second
// without pairs; the PDFs are checked with poppler's tools when they are installed.

#include "modPdfUitvoer.h"

#include "Bestanden.h"
#include "ContractLezer.h"
#include "Document.h"
#include "Tekst.h"
#include "TestOmgeving.h"
#include "modZitData.h"
#include "modZitDefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

class PdfRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        st.ZittingenMap = ts.pad("Zittingen");
        st.ActieveZitting = "Paren";
        map = st.ZittingenMap + "/Paren";
        Kopieer(map);
        st.PDFMap = ts.pad("TLMpdfs");
        QDir().mkpath(st.PDFMap);
        st.ZittingDatum = "05-03-2024";
        st.Win2PDFaan = 1;
    }
    // The fixture session with a third line C that plays as line A, and line B emptied.
    void Kopieer(const QString& doel) {
        QDir().mkpath(doel);
        const QString bron = QStringLiteral(TLM_BRONMAP) + "/talmoro/scoring/testdata/paren";
        for (const QString& f : QDir(bron).entryList(QDir::Files)) {
            QFile::remove(doel + u'/' + f);
            ASSERT_TRUE(QFile::copy(bron + u'/' + f, doel + u'/' + f));
        }
        st.ZitdataBestand = doel + "/Zitdata.txt";
        st.SpelersBestand = doel + "/Spelers.txt";
        st.ContractenBestand = doel + "/HandCtr.txt";
        ASSERT_TRUE(modZitData::LeesZitdata(st));
        st.MaxParen = 4;
        ASSERT_TRUE(modZitDefaults::LeesSpelersParen(st));
        st.LijnTabel.behoudMaak(3, 15);
        st.PaarTabel.behoudMaak(3, st.PaarTabel.bovenKolom());
        for (int k = 1; k <= 15; ++k) st.LijnTabel(3, k) = st.LijnTabel(1, k);
        st.LijnTabel(3, 1) = "3";
        st.LijnTabel(3, 2) = "C";
        st.LijnTabel(2, 3) = "0";
        for (int p = 1; p <= 4; ++p) st.PaarTabel(3, p) = QString("%1 - %2").arg(300 + 2 * p - 1).arg(300 + 2 * p);
        auto regels = tlm::LeesRegels(st.ContractenBestand).value_or(QStringList());
        const QStringList a = regels;
        for (const QString& r : a)
            if (r.section(u',', 1, 1) == "\"1\"") regels << r.section(u',', 0, 0) + ",\"3\"," + r.section(u',', 2);
        ASSERT_TRUE(tlm::SchrijfRegelsAtomair(st.ContractenBestand, regels));
        st.cmbUitvLijn = QStringList({"A", "B", "C"});
        st.cmbDummy = QStringList({"A", "C"});
        st.UitvLijn = 3;
    }
    static QString Poppler(const QString& programma, const QStringList& args) {
        const QString exe = QStandardPaths::findExecutable(programma);
        if (exe.isEmpty()) return QString();
        QProcess p;
        p.start(exe, args);
        p.waitForFinished(-1);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    talmoro::TestStaat ts;
    talmoro::Staat& st = ts.st;
    modPdfUitvoer::UitslagBronnen bronnen;
    QString map;
};

TEST_F(PdfRunTest, Win2PdfNamenEnMappen) {
    QString soort = "Z";
    const QStringList gemaakt = modPdfUitvoer::MaakPDFs(st, soort, bronnen);
    EXPECT_EQ(soort, "0");
    const QString uss = map + "/USS/PDFs/";
    EXPECT_EQ(gemaakt, QStringList({uss + "2024-03-05_ZitUitslag_lijn-A.pdf", st.PDFMap + "/Rank0-A.pdf",
                                    uss + "2024-03-05_ZitUitslag_lijn-C.pdf", st.PDFMap + "/Rank0-C.pdf"}));
    for (const QString& f : gemaakt) EXPECT_TRUE(QFileInfo::exists(f)) << f.toStdString();
    EXPECT_EQ(QDir(st.PDFMap).entryList(QDir::Files), QStringList({"Rank0-A.pdf", "Rank0-C.pdf"}));
    EXPECT_EQ(ts.env.meldingen.teksten(),
              QStringList({"Gemaakt: PDF-Zittinguitslagen voor lijn: AC  (zonder paren: B)",
                           "De PDF-bestanden zijn opgeslagen in de volgende map: \r\n\r\n" +
                               QDir::toNativeSeparators(map + "/USS/PDFs") + "."}));
    EXPECT_EQ(st.UitvLijn, 1);   // the first entry chosen again

    const QString info = Poppler("pdfinfo", {gemaakt[2]});
    if (info.isEmpty()) GTEST_SKIP() << "pdfinfo/pdftotext (poppler-utils) ontbreken: de PDF's zijn niet gecontroleerd";
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts")));
    const QString tekst = Poppler("pdftotext", {"-layout", gemaakt[2], "-"});
    EXPECT_TRUE(tekst.contains("Zittinguitslag voor lijn C")) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains("C1"));
    EXPECT_TRUE(Poppler("pdftotext", {gemaakt[1], "-"}).contains("Zittinguitslag voor lijn A"));
    const QString kopie = qEnvironmentVariable("TLM_RUN_PDF");   // to look at by hand
    if (!kopie.isEmpty()) QFile::copy(gemaakt[2], kopie);
}

TEST_F(PdfRunTest, BatchInHetLogboekEnCompetitie) {
    st.PDFauto = 1;
    st.PDFLogNaam = "LogPdf.txt";
    st.CompetitieModus = 1;
    st.CompsMap = ts.pad("Comps");
    st.ActieveCompetitie = "Dinsdag";
    st.ActCompRonde = 2;
    st.ActCompZitting = 3;
    const QString comp = st.CompsMap + "/Dinsdag/Ronde-2/Zitting-3";
    Kopieer(comp);
    st.ZittingDatum = "05-03-2024";
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(st.PDFMap + "/Rank0-A.pdf", {"oud"}));
    QString soort = "ZR";
    const QStringList gemaakt = modPdfUitvoer::MaakPDFs(st, soort, bronnen);
    ASSERT_EQ(gemaakt.size(), 4);
    EXPECT_EQ(gemaakt[0], comp + "/USS/PDFs/2024-03-05_ZitUitslag_lijn-A.pdf");
    EXPECT_GT(QFileInfo(st.PDFMap + "/Rank0-A.pdf").size(), 100);   // replaced
    EXPECT_TRUE(ts.env.meldingen.teksten().isEmpty());
    EXPECT_EQ(tlm::LeesRegels(ts.pad("LogPdf.txt")).value_or(QStringList()),
              QStringList{" - Gemaakt: PDF-Zittinguitslagen voor lijn: AC  (zonder paren: B)"});
}

TEST_F(PdfRunTest, ZonderWin2PdfEnGeweigerd) {
    st.Win2PDFaan = 0;
    QString soort = "Z";
    const QStringList gemaakt = modPdfUitvoer::MaakPDFs(st, soort, bronnen);
    EXPECT_EQ(gemaakt, QStringList({st.PDFMap + "/2024-03-05_ZitUitslag_lijn-A.pdf",
                                    st.PDFMap + "/2024-03-05_ZitUitslag_lijn-C.pdf"}));
    EXPECT_EQ(ts.env.meldingen.teksten(), QStringList({"De PDF-Zittinguitslag van Lijn A is klaar.",
                                                       "De PDF-Zittinguitslag van Lijn C is klaar.",
                                                       "Gemaakt: PDF-Zittinguitslagen voor lijn: AC  (zonder paren: B)"}));
    EXPECT_FALSE(QDir(map + "/USS").exists());

    // A refused line (no contracts file): its own message, not listed, LeesStatus 0 again.
    ts.env.meldingen.getoond.clear();
    QFile::remove(st.ContractenBestand);
    soort = "Z";
    EXPECT_TRUE(modPdfUitvoer::MaakPDFs(st, soort, bronnen).isEmpty());
    EXPECT_EQ(st.LeesStatus, 0);
    EXPECT_EQ(ts.env.meldingen.teksten(), QStringList({"U moet eerst contracten ingeven in deze zitting!",
                                                       "U moet eerst contracten ingeven in deze zitting!",
                                                       "Gemaakt: PDF-Zittinguitslagen voor lijn:   (zonder paren: B)"}));
}

TEST_F(PdfRunTest, MislukteMapWordtGemeld) {
    // "USS" is a file: the folder cannot be made. The failure is reported, the run ends,
    // nothing is left half and nothing else is touched.
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(map + "/USS", {"geen map"}));
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(st.PDFMap + "/Rank0-A.pdf", {"oud"}));
    QString soort = "Z";
    EXPECT_TRUE(modPdfUitvoer::MaakPDFs(st, soort, bronnen).isEmpty());
    EXPECT_EQ(soort, "0");
    const QStringList t = ts.env.meldingen.teksten();
    ASSERT_EQ(t.size(), 1);
    EXPECT_TRUE(t[0].startsWith("Fout bij het maken van PDF-bestanden.\r\n")) << t[0].toStdString();
    EXPECT_EQ(tlm::LeesRegels(st.PDFMap + "/Rank0-A.pdf").value_or(QStringList()), QStringList{"oud"});
    EXPECT_EQ(QDir(st.PDFMap).entryList(QDir::Files), QStringList{"Rank0-A.pdf"});
}

TEST_F(PdfRunTest, PapierEnAndereSoorten) {
    struct Papier : modPdfUitvoer::UitslagBronnen {
        QList<int> paginas;
        QStringList voortgangen;
        bool print(tlm::Document& d, QString*) override {
            paginas << d.aantalPaginas();
            return true;
        }
        void voortgang(QChar s, const QString& l) override { voortgangen << QString(s) + l; }
    } papier;
    st.PrintIpvPDF = 1;
    QString soort = "Z";
    EXPECT_TRUE(modPdfUitvoer::MaakPDFs(st, soort, papier).isEmpty());
    EXPECT_EQ(papier.paginas, QList<int>({1, 1}));
    EXPECT_EQ(papier.voortgangen, QStringList({"ZA", "ZAC"}));
    EXPECT_FALSE(QDir(map + "/USS").exists());
    EXPECT_EQ(ts.env.meldingen.teksten(), QStringList{"Gemaakt: PDF-Zittinguitslagen voor lijn: AC  (zonder paren: B)"});
    // Frequency tables are not made by this source: nothing is listed.
    ts.env.meldingen.getoond.clear();
    st.PrintIpvPDF = 0;
    soort = "F";
    EXPECT_TRUE(modPdfUitvoer::MaakPDFs(st, soort, papier).isEmpty());
    EXPECT_EQ(ts.env.meldingen.teksten(), QStringList{"Gemaakt: PDF-frequentiestaten voor lijn:   (zonder paren: B)"});
}

TEST(PdfRun, Teksten) {
    struct Geval { QChar soort; const char* deel; const char* bericht; };
    for (const Geval& g : std::vector<Geval>{{u'Z', "_ZitUitslag_lijn-", "De PDF-Zittinguitslag van Lijn B is klaar."},
                                             {u'F', "_Freqstaat_lijn-", "De PDF-Frequentiestaat van Lijn B is klaar"},
                                             {u'C', "_Scorebr_lijn-", "De PDF-Scorebriefjes van Lijn B zijn klaar."},
                                             {u'E', "_Competitiestand_lijn-", "De PDF-Competitiestand van Lijn B zijn klaar."}}) {
        const auto t = modPdfUitvoer::TekstVan(g.soort);
        EXPECT_EQ(t.naamdeel, g.deel);
        EXPECT_EQ(t.perLijnVoor + "B" + t.perLijnNa, g.bericht);
    }
}

}  // namespace
