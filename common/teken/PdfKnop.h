#pragma once
// The "PDF maken ..." way of a preview window: the pages the preview offers as one PDF file,
// for a club without a printer or to print elsewhere. The save dialog opens at a proposed
// name in the suite's PDF folder; the file is written whole (SchrijfPdf) and its place is
// said, or why it could not be made.
//
//     QPushButton* k = tlm::VoegPdfKnopToe(venster, doc, st.meldingen, [&] {
//         return tlm::PdfVoorstel(pdfMap, QStringLiteral("Scorebriefjes.pdf")); }, QStringLiteral("Scorebriefjes"));

#include <QString>
#include <functional>

class QPushButton;

namespace tlm {

class Document;
class Meldingen;
class Voorbeeldvenster;

// The proposed path `naam` in `pdfMap`; the folder is made when missing (a folder that cannot
// be made is said when the file is written there).
QString PdfVoorstel(const QString& pdfMap, const QString& naam);

// Asks where (starting at `voorstel`), then writes pages 1 .. `totPagina` (0: all) of `doc`
// there with `titel` in the file's properties. The path written, or empty (cancelled, or the
// failure said).
[[nodiscard]] QString MaakPdfBestand(Document& doc, Meldingen& meldingen, const QString& voorstel, const QString& titel,
                                     int totPagina = 0);

// Puts a "PDF maken ..." button in the preview's bottom bar; a click writes the pages the
// preview offers through MaakPdfBestand, the proposal asked of `voorstel` at the click.
QPushButton* VoegPdfKnopToe(Voorbeeldvenster& venster, Document& doc, Meldingen& meldingen,
                            std::function<QString()> voorstel, const QString& titel);

}  // namespace tlm
