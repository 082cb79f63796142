/*
 * Carries a print request from page count to result: Print lets a Printerkeuze settle the printer
 * and pages, fits the pages to the document, cuts them into runs and has TekenOpPapier draw each
 * run as a print job. Its calls on the Printerkeuze have a fixed order: kies if a dialog is
 * wanted, voorDocument once, then voorTaak ahead of each job. The test version answers from its
 * fields and records what it was asked and sent. The last two functions make a one-page document
 * of a picture, which can be printed in the same way.
 */
#include "Printen.h"

#include "Schildervlak.h"
#include "SchermMeldingen.h"

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace tlm {

// A function set in printerAanwezig takes the place of the system's printer list altogether.
bool SchermPrinterkeuze::heeftPrinter() const {
    return printerAanwezig ? printerAanwezig() : !QPrinterInfo::availablePrinterNames().isEmpty();
}

bool SchermPrinterkeuze::kies(QPrinter& printer, const Printvraag& vraag, Paginabereik& bereik) {
    if (!heeftPrinter()) {
        // The local object is made even when m_meldingen is set, because the reference on the next
        // line may bind to it and needs it alive during the call.
        SchermMeldingen scherm(m_ouder);
        (m_meldingen ? *m_meldingen : static_cast<Meldingen&>(scherm)).waarschuwing(kGeenPrinterTekst);
        return false;
    }
    // Over the window the user works in.
    QWidget* actief = QApplication::activeWindow();
    // Without a visible active window the dialog falls back to the parent given at construction.
    QPrintDialog dialoog(&printer, actief && actief->isVisible() ? actief : m_ouder);
    QAbstractPrintDialog::PrintDialogOptions opties = QAbstractPrintDialog::PrintCollateCopies |
                                                      QAbstractPrintDialog::PrintShowPageSize;
    if (vraag.paginabereik) opties |= QAbstractPrintDialog::PrintPageRange;
    dialoog.setOptions(opties);
    dialoog.setMinMax(vraag.minPagina, vraag.maxPagina);
    if (dialoog.exec() != QDialog::Accepted) return false;
    // Any other choice in the dialog becomes {0, 0}, which Print takes as the whole document.
    if (vraag.paginabereik && printer.printRange() == QPrinter::PageRange)
        bereik = {printer.fromPage(), printer.toPage()};
    else
        bereik = {0, 0};
    return true;
}

QString Printerkeuze::printerNaam(const QPrinter& printer) const { return printer.printerName(); }

QString TestPrinterkeuze::printerNaam(const QPrinter& printer) const {
    return naam.isEmpty() ? printer.printerName() : naam;
}

bool TestPrinterkeuze::kies(QPrinter& printer, const Printvraag& vraag, Paginabereik& gekozen) {
    (void)printer;
    // Stored before the cancel check, so a test can also see what was asked in a dialog that it
    // cancels.
    vragen.push_back(vraag);
    if (annuleren) return false;
    gekozen = bereik;
    return true;
}

void TestPrinterkeuze::voorTaak(QPrinter& printer, int taak) {
    // Without a folder the printer keeps its own output settings, which lets a test print to a
    // file it has set itself.
    if (pdfMap.isEmpty()) return;
    const QString pad = QDir(pdfMap).filePath(QStringLiteral("taak%1.pdf").arg(taak));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pad);
    bestanden << pad;
}

void TestPrinterkeuze::voorDocument(Document& doc, const Paginabereik& bereik) {
    auto opname = std::make_shared<Opnamevlak>(doc.formaat(std::max(1, bereik.van)));
    TekenDocument(doc, *opname, bereik.van, bereik.tot);
    opnames.push_back(std::move(opname));
}

Printresultaat Print(Document& doc, QPrinter& printer, Printerkeuze& keuze,
                     const Printopdracht& opdracht) {
    Printresultaat r;
    const int n = doc.aantalPaginas();
    if (n < 1) {
        r.uitkomst = Printuitkomst::Mislukt;
        r.fout = QStringLiteral("Er zijn geen pagina's om af te drukken.");
        return r;
    }
    // Puts the origin at the corner of the paper instead of the printable area, so positions in
    // millimetres count from the paper's edge.
    printer.setFullPage(true);
    if (!opdracht.documentnaam.isEmpty()) printer.setDocName(opdracht.documentnaam);

    Paginabereik bereik{1, n};
    if (opdracht.dialoog) {
        Paginabereik gekozen{0, 0};
        if (!keuze.kies(printer, {1, n, opdracht.paginabereik}, gekozen)) {
            r.uitkomst = Printuitkomst::Geannuleerd;
            return r;
        }
        // One filled end is enough. With 3 pages, {2, 9} becomes 2 to 3 and {3, 0} becomes 3 to 3;
        // {0, 0} leaves the full range.
        if (gekozen.van > 0 || gekozen.tot > 0) {
            bereik.van = std::max(1, gekozen.van);
            bereik.tot = gekozen.tot > 0 ? std::min(n, gekozen.tot) : n;
        }
    }
    keuze.voorDocument(doc, bereik);
    const std::vector<Paginabereik> reeksen =
        VerdeelInReeksen(bereik.van, bereik.tot, opdracht.maxPerKeer);
    for (size_t i = 0; i < reeksen.size(); ++i) {
        // The first run starts without asking. On a stop, r keeps the jobs and pages of the runs
        // already done.
        if (i > 0 && opdracht.doorgaan && !opdracht.doorgaan(reeksen[i])) {
            r.uitkomst = Printuitkomst::Gestopt;
            return r;
        }
        // Counted before drawing, so a job that fails is included in taken, while its pages are
        // added only after success.
        ++r.taken;
        keuze.voorTaak(printer, r.taken);
        QString fout;
        if (!TekenOpPapier(printer, doc, reeksen[i].van, reeksen[i].tot, &fout)) {
            r.uitkomst = Printuitkomst::Mislukt;
            r.fout = QStringLiteral("Fout bij het printen: ") + fout;
            return r;
        }
        r.paginas += reeksen[i].aantal();
    }
    r.uitkomst = Printuitkomst::Geprint;
    return r;
}

void TekenSchermbeeld(Tekenvlak& v, const QImage& beeld, double links, double boven, double breedte) {
    if (beeld.isNull()) return;
    const double verhouding = static_cast<double>(beeld.height()) / std::max(1, beeld.width());
    const double ruimte = v.paginaformaat().hoogte - 2 * boven;
    // The smallest of three widths wins: the one asked for, the one between equal side margins,
    // and the one at which the height just fits. On portrait A4 with margins of 20 and a width of
    // 170, a picture of 1000 x 2000 pixels has ratio 2 and 257 of height to fill, so it becomes
    // 128.5 wide and 257 high.
    const double b = std::min({breedte, v.paginaformaat().breedte - 2 * links, ruimte / verhouding});
    v.afbeelding(links, boven, b, b * verhouding, beeld);
}

std::unique_ptr<Document> SchermafdrukDocument(const QImage& beeld, const Paginaformaat& formaat, double links,
                                               double boven, double breedte) {
    // The picture is captured by value, so the document does not depend on the caller's image
    // staying alive.
    return std::make_unique<FunctieDocument>(
        1, formaat, [beeld, links, boven, breedte](Tekenvlak& v, int) { TekenSchermbeeld(v, beeld, links, boven, breedte); });
}

}  // namespace tlm
