/*
 * Writes a fixed two-page sample document to PDF and checks the result from the outside: by the
 * bytes of the file, by what is left in the folder and, where the poppler tools are installed, by
 * page sizes and extracted text. The tests of SchrijfPdf work in a temporary folder of their own;
 * the last test takes its bytes straight from MaakPdf and also checks the names that PdfNaam
 * builds. The sample is drawn by one function that is told the page number, so a string changed
 * there must also be changed where a test looks for it.
 */
#include "PdfBestand.h"

#include "Document.h"
#include "Tekenvlak.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace pdf_test {

namespace {

using tlm::Paginaformaat;
using tlm::Stand;
using tlm::Uitlijning;

// Runs a poppler tool; empty when it is not there.
QString Poppler(const QString& programma, const QStringList& args) {
    // A run of more than 30 seconds or a non-zero exit code gives an empty string as well, so a
    // failed tool shows up in the caller as text that is not found.
    QProcess p;
    p.start(programma, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Both tools are required at once, because the test that asks takes the page sizes from one and
// the text from the other.
bool HeeftPoppler() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// A small sheet: title, grey header band, rows, a line with the suit signs; page 2 landscape.
void TekenVoorbeeld(tlm::Tekenvlak& v, int pagina) {
    // Measures are in millimetres: from 20, a width of 170 ends at 190 and leaves 20 free on the
    // right of a 210 wide page.
    const double x0 = 20, y0 = 20, w = 170;
    if (pagina == 1) {
        // Placed by its foot: 20 + 12 - 0.4 puts the top of the bar at 31.6, so that it ends at
        // 32.
        v.vulRechthoek(x0, y0 + 12 - 0.4, w, 0.4, Qt::black);
        v.zetLettertype({"Times New Roman", 16, true});
        v.tekst(x0, y0, QStringLiteral("Bridgeclub Café de Brug"));
        v.zetLettertype({"Arial", 10});
        v.tekst(x0 + w, y0 + 3, QStringLiteral("dinsdag 5 maart 2024"), Uitlijning::Rechts);
        v.zetLettertype({"Arial", 12, true});
        // 105 is the middle of the 210 mm wide portrait page.
        v.tekst(105, y0 + 14, QStringLiteral("Zittinguitslag lijn B"), Uitlijning::Midden);
        v.vulRechthoek(x0, 40, 176, 5.5, QColor(200, 200, 200));
        v.lijn(x0, 45.5, x0 + 176, 45.5);
        v.zetLettertype({"Arial", 10, true});
        const char* koppen[] = {"Nr", "Paar", "Namen", "Score", "Totaal"};
        // Column edges measured from x0, one more than there are headings, because column i runs
        // from randen[i] to randen[i + 1]: "Namen" from 27 to 146 is 119 wide.
        const double randen[] = {0, 15, 27, 146, 162, 176};
        for (int i = 0; i < 5; ++i)
            v.tekstInKolom(x0 + randen[i], randen[i + 1] - randen[i], v.midden(40, 5.5),
                           QString::fromLatin1(koppen[i]));
        v.zetLettertype({"Arial", 11});
        const char* namen[] = {"Jansen - de Vries", "Müller - Öztürk", "Bakker - Visser"};
        const char* scores[] = {"57,12%", "51,30%", "-0,50"};
        for (int r = 0; r < 3; ++r) {
            // Rows follow the header band, which ends at 40 + 5.5. The last row starts at 56.5 and
            // its line lies at 62, which is also the foot of the frame of four rows drawn after
            // the loop.
            const double y = 45.5 + 5.5 * r;
            v.tekstInKolom(x0, 15, v.midden(y, 5.5), QString::number(r + 1));
            v.tekst(x0 + 15 + 4, v.midden(y, 5.5), QStringLiteral("B%1").arg(r + 2));
            // The names hold letters outside ASCII and are read as UTF-8; the headings and scores
            // are plain ASCII, for which Latin-1 is enough.
            v.tekst(x0 + 27, v.midden(y, 5.5), QString::fromUtf8(namen[r]));
            // Bold is switched off again after the score, otherwise the number and names of the
            // next row would be bold too.
            v.zetVet(true);
            v.tekst(x0 + 162 - 2, v.midden(y, 5.5), QString::fromLatin1(scores[r]), Uitlijning::Rechts);
            v.zetVet(false);
            v.lijn(x0, y + 5.5, x0 + 176, y + 5.5);
        }
        v.rechthoek(x0, 40, 176, 5.5 * 4);
        v.zetLettertype({"Arial", 11});
        // Each call returns the x at which the next piece begins, so text and suit signs join into
        // one line without any width being worked out here.
        double x = v.tekst(x0, 80, QStringLiteral("Contract: 4"));
        x = v.kaartkleur(x, 80, tlm::Kaartkleur::Schoppen);
        x = v.tekst(x, 80, QStringLiteral(" 3"));
        x = v.kaartkleur(x, 80, tlm::Kaartkleur::Harten);
        x = v.tekst(x, 80, QStringLiteral(" 5"));
        x = v.kaartkleur(x, 80, tlm::Kaartkleur::Ruiten);
        x = v.tekst(x, 80, QStringLiteral(" 2"));
        v.kaartkleur(x, 80, tlm::Kaartkleur::Klaveren);
        v.zetLettertype({"Arial Narrow", 8});
        v.tekst(x0, 90, QStringLiteral("gespeeld: 5x (56%)   tegengespeeld: 7x (48%)"));
    } else {
        v.zetLettertype({"Arial", 14, true});
        // 148.5 is half of 297, the width of A4 in landscape; the frame below keeps 10 mm free on
        // all sides (10 + 277 = 287, 10 + 190 = 200).
        v.tekst(148.5, 20, QStringLiteral("Pagina 2 liggend"), Uitlijning::Midden);
        v.rechthoek(10, 10, 277, 190);
    }
}

tlm::FunctieDocument VoorbeeldDocument() {
    tlm::FunctieDocument doc(2, Paginaformaat::A4(), TekenVoorbeeld);
    // The function given here decides the format of each page, so page 2 is landscape although the
    // constructor was given portrait A4.
    doc.zetFormaatPerPagina([](int k) { return Paginaformaat::A4(k == 1 ? Stand::Staand : Stand::Liggend); });
    return doc;
}

TEST(Pdf, TweePaginasMetTekstEnKaartkleuren) {
    QTemporaryDir tmp;
    // With TLM_BEWAAR_PDF set the folder stays, to look at the file.
    tmp.setAutoRemove(qEnvironmentVariableIsEmpty("TLM_BEWAAR_PDF"));
    const QString pad = tmp.filePath(QStringLiteral("voorbeeld.pdf"));
    auto doc = VoorbeeldDocument();
    QString fout;
    ASSERT_TRUE(tlm::SchrijfPdf(pad, doc, {}, &fout)) << fout.toStdString();
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-");
    if (!tmp.autoRemove()) std::printf("PDF: %s\n", qPrintable(pad));

    // The checks above need no tools. Without poppler the rest is reported as skipped, so that a
    // run does not look as if the contents were checked.
    if (!HeeftPoppler()) GTEST_SKIP() << "pdfinfo/pdftotext (poppler-utils) not installed";
    // With a page range pdfinfo prints a size line for each page, which the two patterns below
    // rely on.
    const QString info = Poppler(QStringLiteral("pdfinfo"),
                                 {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                  QStringLiteral("2"), pad});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << info.toStdString();
    // A4 is about 595.28 by 841.89 points; the pattern accepts 841 or 842, with or without
    // decimals, so that rounding does not matter.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page\\s+1 size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page\\s+2 size:\\s+84[12](\\.\\d+)? x 595(\\.\\d+)? pts \\(A4\\)"))))
        << info.toStdString();

    // The final "-" makes pdftotext write to standard output, which is what Poppler() reads;
    // without it the text would go to a file.
    const QString tekst1 = Poppler(QStringLiteral("pdftotext"),
                                   {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                    QStringLiteral("1"), QStringLiteral("-layout"), pad, QStringLiteral("-")});
    EXPECT_TRUE(tekst1.contains(QStringLiteral("Bridgeclub Café de Brug"))) << tekst1.toStdString();
    EXPECT_TRUE(tekst1.contains(QStringLiteral("Müller - Öztürk")));
    EXPECT_TRUE(tekst1.contains(QStringLiteral("57,12%")));
    EXPECT_TRUE(tekst1.contains(QStringLiteral("gespeeld: 5x (56%)")));
    // The signs must come back as characters; a sign drawn as a mere outline would be visible on
    // the page but not found here.
    for (const char* teken : {"\u2660", "\u2665", "\u2666", "\u2663"})
        EXPECT_TRUE(tekst1.contains(QString::fromUtf8(teken))) << teken << "\n" << tekst1.toStdString();
    // The word is drawn on page 2 only, so finding it here would mean that the pages ran together.
    EXPECT_FALSE(tekst1.contains(QStringLiteral("liggend")));
    const QString tekst2 = Poppler(QStringLiteral("pdftotext"),
                                   {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
                                    QStringLiteral("2"), pad, QStringLiteral("-")});
    EXPECT_TRUE(tekst2.contains(QStringLiteral("Pagina 2 liggend"))) << tekst2.toStdString();
}

TEST(Pdf, MapDieOntbreektAlleenOpVerzoekGemaakt) {
    QTemporaryDir tmp;
    auto doc = VoorbeeldDocument();
    // Two folder levels are missing, so the second half of the test also shows that nested folders
    // are made.
    const QString pad = tmp.filePath(QStringLiteral("USS/PDFs/2024-03-05_ZitUitslag_lijn-B.pdf"));
    QString fout;
    EXPECT_FALSE(tlm::SchrijfPdf(pad, doc, {}, &fout));
    EXPECT_TRUE(fout.startsWith(QStringLiteral("De map bestaat niet: "))) << fout.toStdString();
    // The refusal must leave nothing behind at the target.
    EXPECT_FALSE(QFile::exists(pad));

    fout.clear();
    tlm::PdfOpties opties;
    opties.maakMap = true;
    EXPECT_TRUE(tlm::SchrijfPdf(pad, doc, opties, &fout)) << fout.toStdString();
    EXPECT_TRUE(QFile::exists(pad));
}

TEST(Pdf, VervangtBestaandBestandZonderRestjes) {
    QTemporaryDir tmp;
    const QString pad = tmp.filePath(QStringLiteral("Rank0-A.pdf"));
    {
        // The inner block destroys the QFile, which flushes and closes it before SchrijfPdf
        // replaces the file.
        QFile oud(pad);
        ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
        oud.write("oud");
    }
    auto doc = VoorbeeldDocument();
    ASSERT_TRUE(tlm::SchrijfPdf(pad, doc));
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF-"));
    // Hidden files are listed too, so that a temporary file left beside the target also fails the
    // test.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"Rank0-A.pdf"}));
}

TEST(Pdf, MisluktSchrijvenWordtGemeld) {
    QTemporaryDir tmp;
    // The target is a folder: nothing can be renamed over it.
    const QString pad = tmp.filePath(QStringLiteral("bezet.pdf"));
    ASSERT_TRUE(QDir().mkpath(pad));
    auto doc = VoorbeeldDocument();
    QString fout;
    EXPECT_FALSE(tlm::SchrijfPdf(pad, doc, {}, &fout));
    EXPECT_TRUE(fout.startsWith(QStringLiteral("Het PDF-bestand kan niet worden opgeslagen: ")))
        << fout.toStdString();
    // The failed write must leave the folder in place. The listing below shows files only, so the
    // folder itself does not count and an empty list means no leftovers.
    EXPECT_TRUE(QFileInfo(pad).isDir());
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST(Pdf, PaginabereikEnNamen) {
    auto doc = VoorbeeldDocument();
    tlm::PdfOpties opties;
    // Only the start is set; in a document of two pages that leaves page 2 alone.
    opties.van = 2;
    const QByteArray pdf = tlm::MaakPdf(doc, opties);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // One page object only.
    EXPECT_EQ(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))), 1);

    // Month and day are padded to two digits: 5 March becomes 03-05.
    EXPECT_EQ(tlm::PdfNaam(QDate(2024, 3, 5), QStringLiteral("_ZitUitslag_lijn-"), QStringLiteral("B")),
              QStringLiteral("2024-03-05_ZitUitslag_lijn-B.pdf"));
    EXPECT_EQ(tlm::PdfNaam(QDate(2023, 11, 28), QStringLiteral("_Scorebr_lijn-"), QStringLiteral("C")),
              QStringLiteral("2023-11-28_Scorebr_lijn-C.pdf"));
}

}  // namespace

}  // namespace pdf_test
