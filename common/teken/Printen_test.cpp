/*
 * Runs Print on small documents and checks the outcome, the counts of jobs and pages, and the PDF
 * files that the jobs leave behind. The answer of the dialog comes from a TestPrinterkeuze, except
 * in the test where the screen version has to report that there is no printer. Pages in the files
 * are counted with pdfinfo and that check is passed over where the tool is absent, so the counts
 * in Printresultaat are the ones tested everywhere.
 */
#include "Printen.h"

#include "Document.h"
#include "Melding.h"
#include "Tekenvlak.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace printen_test {

namespace {

using tlm::Paginabereik;
using tlm::Printuitkomst;

tlm::FunctieDocument DriePaginas() {
    return tlm::FunctieDocument(3, tlm::Paginaformaat::A4(), [](tlm::Tekenvlak& v, int k) {
        v.zetLettertype({"Arial", 14, true});
        v.tekst(20, 20, QStringLiteral("Pagina %1").arg(k));
    });
}

// Pages of a PDF by pdfinfo; -1 when pdfinfo is not there.
int Paginas(const QString& pad) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) return -1;
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pad});
    p.waitForFinished(30000);
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                       .match(QString::fromUtf8(p.readAllStandardOutput()));
    // 0 means that pdfinfo ran but gave no page count, as with a broken file. VerwachtPaginas then
    // fails, whereas -1 makes it check nothing.
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// Checks the page count when pdfinfo is there.
void VerwachtPaginas(const QString& pad, int n) {
    const int gevonden = Paginas(pad);
    if (gevonden >= 0) {
        EXPECT_EQ(gevonden, n) << qPrintable(pad);
    }
}

TEST(Printen, GeannuleerdeDialoogPrintNiets) {
    QTemporaryDir tmp;
    auto doc = DriePaginas();
    QPrinter printer;
    tlm::TestPrinterkeuze keuze;
    keuze.pdfMap = tmp.path();
    keuze.annuleren = true;
    tlm::Printopdracht opdracht;
    opdracht.paginabereik = true;
    const tlm::Printresultaat r = tlm::Print(doc, printer, keuze, opdracht);
    EXPECT_EQ(r.uitkomst, Printuitkomst::Geannuleerd);
    EXPECT_EQ(r.taken, 0);
    EXPECT_EQ(r.paginas, 0);
    // The question is asked once and covers the whole document, pages 1 to 3, even though it is
    // then cancelled.
    ASSERT_EQ(keuze.vragen.size(), 1u);
    EXPECT_EQ(keuze.vragen[0].minPagina, 1);
    EXPECT_EQ(keuze.vragen[0].maxPagina, 3);
    EXPECT_TRUE(keuze.vragen[0].paginabereik);
    // The list is filled by voorTaak, so an empty one shows that no job was begun.
    EXPECT_TRUE(keuze.bestanden.isEmpty());
}

// Without a printer the dialog is not shown: the user is told, nothing is printed.
TEST(Printen, ZonderPrinterWordtDatGezegd) {
    auto doc = DriePaginas();
    QPrinter printer;
    tlm::TestMeldingen meldingen;
    tlm::SchermPrinterkeuze keuze(nullptr, &meldingen);
    // Makes the outcome the same on a computer that does have printers. kies returns before it
    // builds the dialog, so no window waits for an answer during the test.
    keuze.printerAanwezig = [] { return false; };
    const tlm::Printresultaat r = tlm::Print(doc, printer, keuze);
    // Print sees only that kies returned false, so a missing printer gives the same outcome as a
    // cancelled dialog.
    EXPECT_EQ(r.uitkomst, Printuitkomst::Geannuleerd);
    EXPECT_EQ(r.taken, 0);
    EXPECT_EQ(meldingen.teksten(), QStringList({tlm::kGeenPrinterTekst}));
    ASSERT_EQ(meldingen.getoond.size(), 1u);
    EXPECT_EQ(meldingen.getoond[0].soort, tlm::MeldingSoort::Waarschuwing);
}

TEST(Printen, AllePaginasOfHetGekozenBereik) {
    struct Geval {
        Paginabereik gekozen;
        int paginas;
    };
    // In turn: all pages, a range within the document, an end past the last page that is cut back
    // to 3, and an open end that runs to the last page, here page 3 alone.
    for (const Geval& g : {Geval{{0, 0}, 3}, Geval{{2, 3}, 2}, Geval{{2, 9}, 2}, Geval{{3, 0}, 1}}) {
        QTemporaryDir tmp;
        auto doc = DriePaginas();
        QPrinter printer;
        tlm::TestPrinterkeuze keuze;
        keuze.pdfMap = tmp.path();
        keuze.bereik = g.gekozen;
        const tlm::Printresultaat r = tlm::Print(doc, printer, keuze);
        EXPECT_EQ(r.uitkomst, Printuitkomst::Geprint) << r.fout.toStdString();
        EXPECT_EQ(r.paginas, g.paginas) << g.gekozen.van << "-" << g.gekozen.tot;
        // Without a limit in the Printopdracht the whole range goes out as one job.
        EXPECT_EQ(r.taken, 1);
        ASSERT_EQ(keuze.bestanden.size(), 1);
        EXPECT_TRUE(QFile::exists(keuze.bestanden[0]));
        VerwachtPaginas(keuze.bestanden[0], g.paginas);
    }
}

TEST(Printen, HoogstensNPaginasPerKeer) {
    QTemporaryDir tmp;
    auto doc = DriePaginas();
    QPrinter printer;
    tlm::TestPrinterkeuze keuze;
    keuze.pdfMap = tmp.path();
    std::vector<Paginabereik> gevraagd;
    tlm::Printopdracht opdracht;
    opdracht.maxPerKeer = 2;
    // Records each run it is asked about and agrees, so that the order and number of questions can
    // be checked afterwards.
    opdracht.doorgaan = [&](const Paginabereik& r) {
        gevraagd.push_back(r);
        return true;
    };
    tlm::Printresultaat r = tlm::Print(doc, printer, keuze, opdracht);
    EXPECT_EQ(r.uitkomst, Printuitkomst::Geprint);
    EXPECT_EQ(r.taken, 2);
    EXPECT_EQ(r.paginas, 3);
    // Three pages with at most 2 at a time give the runs 1-2 and 3-3, and only the second is asked
    // about.
    EXPECT_EQ(gevraagd, std::vector<Paginabereik>({{3, 3}}));
    ASSERT_EQ(keuze.bestanden.size(), 2);
    VerwachtPaginas(keuze.bestanden[0], 2);
    VerwachtPaginas(keuze.bestanden[1], 1);

    // The caller stops after the first run.
    tlm::TestPrinterkeuze keuze2;
    // This is the same folder as before, so the new taak1.pdf replaces the earlier one; the checks
    // on the files of the first half must stay above this point.
    keuze2.pdfMap = tmp.path() + QStringLiteral("/");
    opdracht.doorgaan = [](const Paginabereik&) { return false; };
    r = tlm::Print(doc, printer, keuze2, opdracht);
    EXPECT_EQ(r.uitkomst, Printuitkomst::Gestopt);
    // The refusal comes before the second job is counted, which leaves one job with pages 1 and 2.
    EXPECT_EQ(r.taken, 1);
    EXPECT_EQ(r.paginas, 2);
}

TEST(Printen, ZonderDialoogOpDeHuidigePrinter) {
    QTemporaryDir tmp;
    auto doc = DriePaginas();
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(tmp.filePath(QStringLiteral("direct.pdf")));
    // pdfMap stays empty, so voorTaak leaves the printer alone and the output goes to direct.pdf
    // as set above.
    tlm::TestPrinterkeuze keuze;
    tlm::Printopdracht opdracht;
    opdracht.dialoog = false;
    const tlm::Printresultaat r = tlm::Print(doc, printer, keuze, opdracht);
    EXPECT_EQ(r.uitkomst, Printuitkomst::Geprint);
    // With dialoog off, kies is not called at all and no question is recorded.
    EXPECT_TRUE(keuze.vragen.empty());
    EXPECT_TRUE(QFile::exists(tmp.filePath(QStringLiteral("direct.pdf"))));
    VerwachtPaginas(tmp.filePath(QStringLiteral("direct.pdf")), 3);
}

TEST(Printen, FoutenWordenGemeld) {
    QPrinter printer;
    tlm::TestPrinterkeuze keuze;
    // The missing drawing function does no harm here: with 0 pages Print returns before anything
    // is drawn.
    tlm::FunctieDocument leeg(0, tlm::Paginaformaat::A4(), nullptr);
    tlm::Printresultaat r = tlm::Print(leeg, printer, keuze);
    EXPECT_EQ(r.uitkomst, Printuitkomst::Mislukt);
    EXPECT_EQ(r.fout, QStringLiteral("Er zijn geen pagina's om af te drukken."));

    // A printer that cannot begin (its output goes to a folder that does not exist).
    auto doc = DriePaginas();
    // voorTaak builds the output path from this folder without making it, so the fault appears
    // only when the job is begun.
    keuze.pdfMap = QStringLiteral("/bestaat/niet");
    r = tlm::Print(doc, printer, keuze);
    EXPECT_EQ(r.uitkomst, Printuitkomst::Mislukt);
    // Only the prefix that Print adds is compared; the text after it comes from TekenOpPapier.
    EXPECT_TRUE(r.fout.startsWith(QStringLiteral("Fout bij het printen: "))) << r.fout.toStdString();
}

}  // namespace

}  // namespace printen_test
