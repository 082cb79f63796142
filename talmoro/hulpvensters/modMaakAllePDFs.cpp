#include "modMaakAllePDFs.h"

#include "Bestanden.h"
#include "Document.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"
#include "modAlgemeen.h"

#include <QDir>
#include <QFile>

namespace modMaakAllePDFs {

bool StartLog(talmoro::Staat& st, const QString& datum) {
    // Written in one step over an earlier log; on a failure the run does not start (said there).
    const QString pad = tlm::PadIn(st.ProgrammaMap, st.PDFLogNaam);
    return tlm::SchrijfRegelsAtomair(pad, {datum + QStringLiteral(", PDF-logs."), QString()});
}

QString SluitTekst(const talmoro::Staat& st, bool gemaakt) {
    const QString crlf = QStringLiteral("\r\n");
    if (!gemaakt)
        return crlf + QStringLiteral("Er is geen PDF gemaakt; hierboven staat per soort waarom niet.");
    return crlf + QStringLiteral("De PDF's zijn opgeslagen in de map: ") + crlf + QDir::toNativeSeparators(st.PDFMap) + crlf +
           crlf + QStringLiteral("en in de map: ") + crlf +
           QDir::toNativeSeparators(modPdfUitvoer::SessieMap(st, u'Z') + QStringLiteral("/USS/PDFs"));
}

bool LogNoemtGemaakt(const talmoro::Staat& st) {
    for (const QString& regel : tlm::SplitsRegels(LeesLog(st)))
        if (regel.trimmed().startsWith(QStringLiteral("- Gemaakt: "))) return true;
    return false;
}

QString LeesLog(const talmoro::Staat& st) {
    return tlm::LeesTekstBestand(tlm::PadIn(st.ProgrammaMap, st.PDFLogNaam)).value_or(QString());
}

QStringList GeenBron::lijnen(const talmoro::Staat& st, QChar) {
    QStringList r;
    for (int l = 1; l <= st.LijnTabel.bovenRij(); ++l) r << QString(QChar(u'A' + l - 1));
    return r;
}

std::unique_ptr<tlm::Document> GeenBron::document(talmoro::Staat& st, QChar soort, int, bool) {
    if (!m_gemeld) {
        m_gemeld = true;
        const QString tekst = QStringLiteral("De ") + modPdfUitvoer::TekstVan(soort).samenvatting.mid(13).section(u' ', 0, 0) +
                              QStringLiteral(" kunnen in deze versie nog niet worden gemaakt.");
        if (st.PDFauto == 1) modAlgemeen::SchrijfPDFlogOfMeld(st, tekst);
        else st.meldingen().waarschuwing(tekst);
    }
    return nullptr;
}

}  // namespace modMaakAllePDFs
