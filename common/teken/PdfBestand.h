#pragma once
// PDF files written directly: no printer driver, no waiting. The file is made in memory,
// written to a temporary name in the target folder and renamed over the target, so a
// failure never leaves half a file or touches an old one.
//
//     tlm::FunctieDocument doc(1, tlm::Paginaformaat::A4(), [&](tlm::Tekenvlak& v, int) {
//         TekenUitslag(v);
//     });
//     const QString pad = map + u'/' + tlm::PdfNaam(datum, "_ZitUitslag_lijn-", "B");
//     QString fout;
//     if (!tlm::SchrijfPdf(pad, doc, {.maakMap = true}, &fout))
//         meldingen.waarschuwing(fout);

#include "Document.h"

#include <QString>

class QDate;

namespace tlm {

struct PdfOpties {
    bool maakMap = false;       // make the target folder (and its parents) when missing
    QString titel;              // the document title in the file's properties
    int van = 1;                // page range; tot 0 means up to the last page
    int tot = 0;
};

// Writes the document as a PDF at `pad`. False with a Dutch reason in `fout` on failure;
// an existing file at `pad` then stays as it was.
[[nodiscard]] bool SchrijfPdf(const QString& pad, Document& doc, const PdfOpties& opties = {},
                QString* fout = nullptr);

// The document as PDF bytes (for callers that store it themselves).
QByteArray MaakPdf(Document& doc, const PdfOpties& opties = {}, QString* fout = nullptr);

// The name of a dated result document: "2024-03-05" + deel + lijn + ".pdf",
// for example PdfNaam(datum, "_ZitUitslag_lijn-", "B") = "2024-03-05_ZitUitslag_lijn-B.pdf".
QString PdfNaam(const QDate& datum, const QString& deel, const QString& lijn);

}  // namespace tlm
