#pragma once
// Printing a document on the printer. The printer dialog is behind the interface
// Printerkeuze: the programs pass a SchermPrinterkeuze, tests a TestPrinterkeuze that
// answers as the test wants and sends every print job to a PDF file.
//
//     tlm::SchermPrinterkeuze keuze(this);
//     tlm::Printopdracht opdracht;
//     opdracht.paginabereik = true;                 // the dialog offers from/to pages
//     opdracht.maxPerKeer = 15;                     // at most 15 pages in one print job
//     opdracht.doorgaan = [&](const tlm::Paginabereik& r) {
//         return meldingen.vraagOKAnnuleren("Verder met pagina " + QString::number(r.van) + "?");
//     };
//     const tlm::Printresultaat r = tlm::Print(doc, printer, keuze, opdracht);
//     if (r.uitkomst == tlm::Printuitkomst::Geannuleerd) return;   // dialog cancelled
//     if (r.uitkomst == tlm::Printuitkomst::Mislukt) meldingen.waarschuwing(r.fout);
//
// With opdracht.dialoog = false the document goes straight to `printer` as it is set
// (unattended runs on the printer chosen before).

#include "Document.h"
#include "Opnamevlak.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QPrinter;
class QWidget;

namespace tlm {

// What the printer dialog is asked to offer.
struct Printvraag {
    int minPagina = 1;
    int maxPagina = 1;
    bool paginabereik = false;   // from/to pages can be chosen
};

class Printerkeuze {
public:
    virtual ~Printerkeuze() = default;
    // Shows the printer dialog for `printer`. False when the user cancels or the dialog fails.
    // On true `bereik` holds the pages chosen, or {0, 0} for all pages.
    virtual bool kies(QPrinter& printer, const Printvraag& vraag, Paginabereik& bereik) = 0;
    // Called before every print job (numbered from 1) begins.
    virtual void voorTaak(QPrinter& printer, int taak) {
        (void)printer;
        (void)taak;
    }
    // Called once the pages to print are known, before the first print job.
    virtual void voorDocument(Document& doc, const Paginabereik& bereik) {
        (void)doc;
        (void)bereik;
    }
    // Whether the computer has a printer at all, so that a window can say so before it asks
    // anything; the dialog itself says it too.
    virtual bool heeftPrinter() const { return true; }
    // The device name of the printer the dialog left in `printer`.
    virtual QString printerNaam(const QPrinter& printer) const;
};

class Meldingen;

// Said when the computer has no printer; the dialog is not shown then.
inline const QString kGeenPrinterTekst = QStringLiteral(
    "Er is geen printer geïnstalleerd, dus er kan niet worden geprint.\r\n\r\n"
    "Installeer een printer, of maak een PDF-bestand waar het venster daarvoor een knop heeft.");

// The printer dialog on the screen: no selection, no print to file, collated copies.
// Without any printer it says so (kGeenPrinterTekst) and answers as cancelled.
class SchermPrinterkeuze : public Printerkeuze {
public:
    // `meldingen`: where the no-printer message goes; the screen's boxes when null.
    explicit SchermPrinterkeuze(QWidget* ouder = nullptr, Meldingen* meldingen = nullptr)
        : m_ouder(ouder), m_meldingen(meldingen) {}
    bool kies(QPrinter& printer, const Printvraag& vraag, Paginabereik& bereik) override;
    bool heeftPrinter() const override;
    // Whether the computer has a printer; tests replace it.
    std::function<bool()> printerAanwezig;

private:
    QWidget* m_ouder;
    Meldingen* m_meldingen;
};

// For tests: answers with `annuleren` and `bereik`, keeps every question, and makes every
// print job a PDF file in `pdfMap` ("taak1.pdf", "taak2.pdf", ...; kept in `bestanden`),
// and draws every document printed on a recording surface (`opnames`, the pages printed), so
// that a test checks what the user's print button sent.
class TestPrinterkeuze : public Printerkeuze {
public:
    bool kies(QPrinter& printer, const Printvraag& vraag, Paginabereik& gekozen) override;
    void voorTaak(QPrinter& printer, int taak) override;
    bool heeftPrinter() const override { return !geenPrinter; }
    QString printerNaam(const QPrinter& printer) const override;
    void voorDocument(Document& doc, const Paginabereik& bereik) override;

    bool annuleren = false;
    bool geenPrinter = false;     // the computer has no printer (the dialog still answers as told)
    QString naam;                 // the printer the dialog "chose" (its own name when empty)
    Paginabereik bereik{0, 0};
    QString pdfMap;
    std::vector<Printvraag> vragen;
    QStringList bestanden;
    std::vector<std::shared_ptr<Opnamevlak>> opnames;
};

enum class Printuitkomst {
    Geprint,       // every page asked for went to the printer
    Geannuleerd,   // the dialog was cancelled: nothing printed
    Gestopt,       // the caller stopped between two runs of pages
    Mislukt        // see Printresultaat::fout
};

struct Printopdracht {
    bool dialoog = true;          // show the printer dialog first
    bool paginabereik = false;    // let the dialog offer a page range
    int maxPerKeer = 0;           // at most this many pages per print job (0: no limit)
    // Asked before every print job after the first; false stops printing.
    std::function<bool(const Paginabereik& volgende)> doorgaan;
    QString documentnaam;         // the name of the job in the printer queue
};

struct Printresultaat {
    Printuitkomst uitkomst = Printuitkomst::Geprint;
    int paginas = 0;              // pages printed
    int taken = 0;                // print jobs begun
    QString fout;
};

Printresultaat Print(Document& doc, QPrinter& printer, Printerkeuze& keuze,
                     const Printopdracht& opdracht = {});

// "Print dit scherm": the window's picture from (links, boven), `breedte` wide at most and
// narrower, in its own proportions, where it would otherwise pass the page's foot (the same
// margin below as above).
void TekenSchermbeeld(Tekenvlak& v, const QImage& beeld, double links, double boven, double breedte);

// The one page a window's "Print dit scherm" prints: its picture drawn by TekenSchermbeeld
// on a page of `formaat`.
std::unique_ptr<Document> SchermafdrukDocument(const QImage& beeld, const Paginaformaat& formaat, double links,
                                               double boven, double breedte);

}  // namespace tlm
