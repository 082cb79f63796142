/*
 * Sends a result document to the printer through tlm::Print and passes the outcome on through the
 * shared state and the returned result.
 */
#include "UitslagPrint.h"

#include "Melding.h"
#include "Staat.h"

#include <QPrinter>

tlm::Printresultaat UitslagPrint(talmoro::Staat& st, tlm::Document& doc, QPrinter* printer,
                                 std::unique_ptr<QPrinter>& eigenPrinter, tlm::Printerkeuze& keuze, bool dialoog,
                                 const QString& documentnaam) {
    if (!printer) {
        // The caller owns eigenPrinter, so a later print that passes it again reuses this printer.
        if (!eigenPrinter) eigenPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer = eigenPrinter.get();
    }
    tlm::Printopdracht opdracht;
    opdracht.dialoog = dialoog;
    opdracht.documentnaam = documentnaam;
    const tlm::Printresultaat r = tlm::Print(doc, *printer, keuze, opdracht);
    // A failed print gives 0 too; the returned result tells it from success.
    st.LeesStatus = r.uitkomst == tlm::Printuitkomst::Geannuleerd ? 1 : 0;
    if (r.uitkomst == tlm::Printuitkomst::Mislukt) st.meldingen().waarschuwing(r.fout);
    return r;
}
