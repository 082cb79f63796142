#pragma once
// The result documents of every line of the session as PDF files (or, in the batch
// window's paper mode, on the current printer): session results (kind Z, "ZR" with
// ranking points), frequency tables (F), score slips (C, "CR") and competition standings
// (E). The files are written directly where they belong; no printer driver is involved.
//
//     modPdfUitvoer::UitslagBronnen bronnen;            // the session results
//     QString PDFsoort = "Z";
//     modPdfUitvoer::MaakPDFs(st, PDFsoort, bronnen);   // PDFsoort is "0" afterwards
//
// With Win2PDFaan 1 every document gets its name without a question, the dated file in
// the session's USS\PDFs folder (made when missing) and, for kind Z, a copy "Rank0-B.pdf"
// in PDFMap; without it the name is asked (kiesPdfNaam) and a message follows each line.

#include "ScorebriefTI.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <memory>

namespace talmoro {
struct Staat;
}
namespace tlm {
class Document;
}

namespace modPdfUitvoer {

using talmoro::Staat;

// What a run takes from the rest of the program.
class PdfBronnen {
public:
    virtual ~PdfBronnen() = default;
    // The entries of the kind's line list, each beginning with the line letter. The
    // default: the main window's result lines (cmbUitvLijn) for Z and F, none for C and E.
    virtual QStringList lijnen(const Staat& st, QChar soort);
    // The document of line `lijn`. Null when the line is refused (after its own message,
    // with LeesStatus 1) or the kind cannot be made here.
    virtual std::unique_ptr<tlm::Document> document(Staat& st, QChar soort, int lijn, bool rankpunten) = 0;
    // Paper mode: prints on the current printer without the printer dialog.
    virtual bool print(tlm::Document& doc, QString* fout) {
        (void)doc;
        if (fout) *fout = QStringLiteral("Er is geen printer gekozen.");
        return false;
    }
    // Without Win2PDF: the path to save under (the proposal is PDFMap + the dated name);
    // empty leaves the line out.
    virtual QString kiesPdfNaam(const QString& voorstel) { return voorstel; }
    // The name of the one document a kind makes for a group of lines (the top-integral slips:
    // "TopInt-AB"); empty when the kind makes one document a line. A group's file and title
    // go by this name instead of "lijn-" and the letter.
    virtual QString groepNaam(const Staat& st, QChar soort) {
        (void)st;
        (void)soort;
        return QString();
    }
    // The progress label of the batch window for the kind: the letters made so far.
    virtual void voortgang(QChar soort, const QString& letters) {
        (void)soort;
        (void)letters;
    }
};

// Session results from the result computation of the main window: the sheet of the line,
// or the one sheet of the top-integral group, made once, under its first line, as
// "TopInt-" and its letters; and the frequency tables of the line (kind F). The other kinds
// are not made by this source.
class UitslagBronnen : public PdfBronnen {
public:
    QStringList lijnen(const Staat& st, QChar soort) override;
    std::unique_ptr<tlm::Document> document(Staat& st, QChar soort, int lijn, bool rankpunten) override;
    QString groepNaam(const Staat& st, QChar soort) override;
};

// Score slips (kinds C and CR) of the slip options window: its line list and options.
// The slips that exist are those of a top-integral group; they cover every line of the
// group, so the group is made once, under its first line, as "TopInt-" and its letters. The slips of a single line
// (pairs and individual sessions) are not made by this source.
class ScorebriefBronnen : public PdfBronnen {
public:
    ScorebriefBronnen(QStringList cmbLijn, const ScorebriefTI::Opties& opties)
        : m_cmbLijn(std::move(cmbLijn)), m_opties(opties) {}
    QStringList lijnen(const Staat& st, QChar soort) override;
    std::unique_ptr<tlm::Document> document(Staat& st, QChar soort, int lijn, bool rankpunten) override;
    QString groepNaam(const Staat& st, QChar soort) override;

private:
    QStringList m_cmbLijn;
    ScorebriefTI::Opties m_opties;
};

// The fixed texts of a kind.
struct Soorttekst {
    QString samenvatting;   // "Gemaakt: PDF-Zittinguitslagen voor lijn: "
    QString naamdeel;       // "_ZitUitslag_lijn-"
    QString perLijnVoor;    // "De PDF-Zittinguitslag van Lijn "
    QString perLijnNa;      // " is klaar."
};
Soorttekst TekstVan(QChar soort);

// The session's folder for the copies: the single session, or the competition's
// Ronde-r\Zitting-z (always for kind E).
QString SessieMap(const Staat& st, QChar soort);
// The date part of the names: ZittingDatum as yyyy-mm-dd.
QString DatumTekst(const Staat& st);

// The run. Returns the files written. A file or print job that fails is told and ends the
// run with LeesStatus 1. A group's one document is told once: its own message, or (with
// Win2PDF) the kind's summary.
QStringList MaakPDFs(Staat& st, QString& PDFsoort, PdfBronnen& bronnen);

}  // namespace modPdfUitvoer
