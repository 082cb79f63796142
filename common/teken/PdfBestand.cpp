/*
 * Builds the whole PDF in memory and only then hands the bytes to the atomic write, so a failure
 * while drawing ends before the target file is touched.
 */
#include "PdfBestand.h"

#include "Bestanden.h"
#include "Schildervlak.h"

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>

namespace tlm {

QByteArray MaakPdf(Document& doc, const PdfOpties& opties, QString* fout) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    bool goed;
    {
        // The inner block ends the writer before the bytes are read and while its buffer still
        // exists.
        QPdfWriter schrijver(&buffer);
        schrijver.setResolution(1200);
        schrijver.setCreator(QStringLiteral("TLM"));
        if (!opties.titel.isEmpty()) schrijver.setTitle(opties.titel);
        // With `van` 2, `tot` 0 and five pages this writes pages 2 to 5.
        const int tot = opties.tot > 0 ? opties.tot : doc.aantalPaginas();
        goed = TekenOpPapier(schrijver, doc, opties.van, tot, fout);
    }
    // Empty bytes are the sign of failure that `SchrijfPdf` tests for.
    if (!goed) return {};
    return buffer.data();
}

bool SchrijfPdf(const QString& pad, Document& doc, const PdfOpties& opties, QString* fout) {
    const QString doel = ZoekPad(pad);
    const QString map = QFileInfo(doel).absolutePath();
    // The folder is settled before any page is drawn, so a missing one fails early.
    if (!QFileInfo(map).isDir()) {
        if (!opties.maakMap) {
            if (fout) *fout = QStringLiteral("De map bestaat niet: ") + QDir::toNativeSeparators(map);
            return false;
        }
        if (!MaakMap(map, fout)) return false;
    }
    QString reden;
    const QByteArray pdf = MaakPdf(doc, opties, &reden);
    if (pdf.isEmpty()) {
        if (fout) *fout = QStringLiteral("Het PDF-bestand kan niet worden gemaakt: ") + reden;
        return false;
    }
    if (!SchrijfAtomair(doel, pdf, &reden)) {
        if (fout)
            *fout = QStringLiteral("Het PDF-bestand kan niet worden opgeslagen: ") +
                    QDir::toNativeSeparators(doel) + QStringLiteral(" (") + reden + u')';
        return false;
    }
    return true;
}

// An invalid date gives an empty text, and the name then starts with `deel`.
QString PdfNaam(const QDate& datum, const QString& deel, const QString& lijn) {
    return datum.toString(QStringLiteral("yyyy-MM-dd")) + deel + lijn + QStringLiteral(".pdf");
}

}  // namespace tlm
