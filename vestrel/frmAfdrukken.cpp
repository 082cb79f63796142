/*
 * Builds preview windows for sheet documents. MaakVoorbeeld links a document to messages, a PDF
 * button and a page limit; frmAfdrukken uses it for the frequency sheets and owns layout, document
 * and window together.
 */
#include "frmAfdrukken.h"

#include "PdfKnop.h"
#include "Staat.h"
#include "Voorbeeldvenster.h"

namespace vestrel {

// The PDF lambda keeps `st` by reference and reads DocumentenMap when called, so the state must
// outlive the window.
std::unique_ptr<tlm::Voorbeeldvenster> MaakVoorbeeld(Staat& st, tlm::Document& doc, tlm::Printerkeuze& keuze, QWidget* ouder,
                                                     const QString& naam, const QString& titel, int maxPaginas,
                                                     const QString& pdfNaam) {
    auto venster = std::make_unique<tlm::Voorbeeldvenster>(doc, keuze, ouder);
    venster->setObjectName(naam);
    venster->setWindowTitle(titel);
    venster->zetMeldingen(st.meldingen);
    // Without a printer (or to print elsewhere) the sheets go to a PDF file.
    if (st.meldingen)
        tlm::VoegPdfKnopToe(*venster, doc, *st.meldingen, [&st, pdfNaam] { return tlm::PdfVoorstel(st.DocumentenMap, pdfNaam); },
                            titel);
    if (venster->zetPaginaLimiet(maxPaginas))
        st.waarschuwing(QStringLiteral("\r\nEr worden niet meer dan ") + QString::number(maxPaginas) +
                        QStringLiteral(" pagina's tegelijk geprint!\r\n"));
    return venster;
}

frmAfdrukken::frmAfdrukken(Staat& st, const frequentiestaten::Opties& o, tlm::Printerkeuze& keuze, QWidget* ouder) {
    // The layout comes first, since the document is made from it.
    indeling = frequentiestaten::LayoutData_Toekennen(st, o);
    document = frequentiestaten::MaakDocument(st, o, indeling);
    venster = MaakVoorbeeld(st, *document, keuze, ouder, QStringLiteral("frmAfdrukken"),
                            QStringLiteral("Afdrukvoorbeeld van frequentiestaten uit het Rekenprogramma"), frequentiestaten::kMaxPaginas,
                            QStringLiteral("Frequentiestaten.pdf"));
    venster->resize(900, 1000);
}

// Defined here because the header only forward-declares Voorbeeldvenster, and unique_ptr needs the
// full type to delete it.
frmAfdrukken::~frmAfdrukken() = default;

}  // namespace vestrel
