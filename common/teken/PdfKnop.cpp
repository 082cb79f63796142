/*
 * Leads from a click on the preview's button to a PDF on disk: the proposal is asked, the user
 * picks a path, the document is written there and the outcome is reported. Cancelling the dialog
 * ends it without a message.
 */
#include "PdfKnop.h"

#include "Bestandsacties.h"
#include "Melding.h"
#include "PdfBestand.h"
#include "Voorbeeldvenster.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>

namespace tlm {

QString PdfVoorstel(const QString& pdfMap, const QString& naam) {
    if (pdfMap.isEmpty()) return naam;
    static_cast<void>(MaakMap(pdfMap));
    return QDir(pdfMap).filePath(naam);
}

QString MaakPdfBestand(Document& doc, Meldingen& meldingen, const QString& voorstel, const QString& titel, int totPagina) {
    QString pad = meldingen.kiesOpslaanBestandMetFilter(QStringLiteral("Opslaan als PDF-bestand"), voorstel,
                                                        QStringLiteral("PDF-bestanden (*.pdf)"));
    if (pad.isEmpty()) return QString();
    // The test ignores case, so "Uitslag.PDF" stays as it is, while "Uitslag.txt" becomes
    // "Uitslag.txt.pdf".
    if (!pad.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) pad += QStringLiteral(".pdf");
    PdfOpties opties;
    opties.maakMap = true;
    opties.titel = titel;
    opties.tot = totPagina;
    QString fout;
    if (!SchrijfPdf(pad, doc, opties, &fout)) {
        meldingen.waarschuwing(QStringLiteral("Het PDF-bestand '") + QDir::toNativeSeparators(pad) +
                               QStringLiteral("' kon niet worden gemaakt:\r\n") + fout);
        return QString();
    }
    meldingen.informatie(QStringLiteral("Het PDF-bestand is klaar:\r\n") + QDir::toNativeSeparators(pad));
    return pad;
}

QPushButton* VoegPdfKnopToe(Voorbeeldvenster& venster, Document& doc, Meldingen& meldingen,
                            std::function<QString()> voorstel, const QString& titel) {
    auto* k = new QPushButton(QStringLiteral("PDF maken ..."), &venster);
    k->setObjectName(QStringLiteral("cmdPDF"));
    // Otherwise Enter in a dialog could press this button.
    k->setAutoDefault(false);
    k->setToolTip(QStringLiteral("Maakt van wat hier getoond wordt een PDF-bestand, ook zonder printer."));
    venster.extraBalk()->addWidget(k);
    // The window is the context object, so the connection ends with it. `doc` and `meldingen` are
    // held by reference and must live as long as the window can be clicked. Proposal and page
    // count are read at the click, not when the button is made.
    QObject::connect(k, &QPushButton::clicked, &venster, [&venster, &doc, &meldingen, voorstel = std::move(voorstel), titel] {
        static_cast<void>(MaakPdfBestand(doc, meldingen, voorstel ? voorstel() : QString(), titel, venster.getoondePaginas()));
    });
    return k;
}

}  // namespace tlm
