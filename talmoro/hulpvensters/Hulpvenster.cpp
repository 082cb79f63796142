/*
 * Builds the yellow text box of the auxiliary windows and prints either a window's picture or a
 * plain text. PrintBeeld paints one grabbed pixmap straight on the printer. PrintTekst goes
 * through a document: TekstDocument wraps TekenTekst, which lays the lines out each time the
 * document is drawn. Both print functions return false for a cancelled and a failed print alike,
 * but only a failure is reported, through hvMeldPrintfout.
 */
#include "Hulpvenster.h"

#include "Document.h"
#include "Melding.h"
#include "SchermMeldingen.h"
#include "Printen.h"
#include "Tekenvlak.h"
#include "Tekststroom.h"

#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPrinter>

namespace talmoro::hulpvenster {

QPlainTextEdit* MaakTekstvak(QWidget* ouder, const char* naam) {
    // The parent owns the box and deletes it, so callers keep a plain pointer.
    auto* t = new QPlainTextEdit(ouder);
    t->setObjectName(QString::fromLatin1(naam));
    t->setReadOnly(true);
    t->setLineWrapMode(QPlainTextEdit::NoWrap);
    QPalette p = t->palette();
    p.setColor(QPalette::Base, QColor(255, 255, 192));
    t->setPalette(p);
    return t;
}

namespace {
// Tells a print that failed; nothing stays unsaid when the caller has no messages of its own.
void hvMeldPrintfout(tlm::Meldingen* meldingen, const QString& fout) {
    if (meldingen) {
        meldingen->waarschuwing(fout);
    } else {
        tlm::SchermMeldingen scherm;
        scherm.waarschuwing(fout);
    }
}
}  // namespace

bool PrintBeeld(QWidget& w, tlm::Printerkeuze& keuze, bool dialoog, tlm::Meldingen* meldingen) {
    QPrinter printer(QPrinter::HighResolution);
    if (dialoog) {
        tlm::Paginabereik bereik{0, 0};
        // Cancelling is the user's own choice, so it returns without a message.
        if (!keuze.kies(printer, tlm::Printvraag{}, bereik)) return false;
    }
    keuze.voorTaak(printer, 1);
    const QPixmap beeld = w.grab();
    QPainter p;
    const QString fout = QStringLiteral("Fout bij het printen: de printer kan niet worden geopend.");
    if (!p.begin(&printer)) {
        hvMeldPrintfout(meldingen, fout);
        return false;
    }
    const QRect pagina = p.viewport();
    // Scales the picture until it meets the page's width or height, whichever comes first. For
    // example, 650 x 500 on a page of 4800 x 6800 becomes 4800 x 3692.
    const QSize maat = beeld.size().scaled(pagina.size(), Qt::KeepAspectRatio);
    p.drawPixmap(QRect(QPoint(0, 0), maat), beeld);
    if (p.end()) return true;
    hvMeldPrintfout(meldingen, fout);
    return false;
}

void TekenTekst(tlm::Tekenvlak& v, const QString& tekst, const QString& font, double punten, int leegBoven) {
    tlm::Lettertype l;
    l.naam = font;
    l.punten = punten;
    v.zetLettertype(l);
    constexpr double kHvMarge = 15.0, kHvHoogte = 297.0;  // mm
    // A line wider than the page between its margins goes on on the next line.
    tlm::Tekstkolom k;
    k.links = kHvMarge;
    k.breedte = v.paginaformaat().breedte - 2 * kHvMarge;
    k.boven = kHvMarge;
    k.onder = kHvHoogte - kHvMarge;
    // Carriage returns go first, so CRLF and LF texts split into the same lines.
    QStringList regels = QString(tekst).remove(u'\r').split(u'\n');
    // A tab becomes eight blanks wherever it stands; it does not jump to a tab stop.
    for (QString& r : regels) r.replace(u'\t', QStringLiteral("        "));
    // `leegBoven` lowers only the starting height, not the column's top: with 2 empty lines of 5
    // mm the text starts at 25 mm, while the column still runs from 15 to 282 mm.
    tlm::TekenRegels(v, regels, k, kHvMarge + leegBoven * v.tekstHoogte());
}

std::unique_ptr<tlm::Document> TekstDocument(const QString& tekst, const QString& font, double punten, int leegBoven) {
    // The lambda holds copies of the texts, because the document is drawn after this function has
    // returned.
    return std::make_unique<tlm::StroomDocument>(
        tlm::Paginaformaat::A4(), [tekst, font, punten, leegBoven](tlm::Tekenvlak& v) { TekenTekst(v, tekst, font, punten, leegBoven); });
}

bool PrintTekst(const QString& tekst, const QString& font, double punten, int leegBoven, tlm::Printerkeuze& keuze,
                bool dialoog, tlm::Meldingen* meldingen) {
    const auto doc = TekstDocument(tekst, font, punten, leegBoven);
    QPrinter printer(QPrinter::HighResolution);
    tlm::Printopdracht opdracht;
    opdracht.dialoog = dialoog;
    const tlm::Printresultaat r = tlm::Print(*doc, printer, keuze, opdracht);
    if (r.uitkomst == tlm::Printuitkomst::Mislukt) hvMeldPrintfout(meldingen, r.fout);
    return r.uitkomst == tlm::Printuitkomst::Geprint;
}

}  // namespace talmoro::hulpvenster
