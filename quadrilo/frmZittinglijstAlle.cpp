/*
 * Shows the participants of a session as a paged list in a preview window. The list and its page
 * count are made once in the constructor, and the drawing callback then renders pages from that
 * stored list. Later changes to the pairs therefore need a new window.
 */
#include "frmZittinglijstAlle.h"

#include "Document.h"
#include "Bestanden.h"
#include "Melding.h"
#include "PdfKnop.h"
#include "Printen.h"
#include "Voorbeeldvenster.h"

namespace quadrilo {

frmZittinglijstAlle::frmZittinglijstAlle(Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder) : m_st(st) {
    m_zitlijst = modZitlijst::MaakZitlijst(st);
    m_bladen = modZitlijst::TelBladen(m_zitlijst);
    // Only the document is capped at kMaxBladen. m_bladen keeps the full count, which the warning
    // below needs and AantalBladen returns, so it can exceed the number of pages shown.
    m_doc = std::make_unique<tlm::FunctieDocument>(
        std::min(m_bladen, modZitlijst::kMaxBladen), tlm::Paginaformaat::A4(),
        [this](tlm::Tekenvlak& v, int pagina) { modZitlijst::TekenZitlijst(v, m_st, m_zitlijst, pagina, pagina); });
    m_venster = std::make_unique<tlm::Voorbeeldvenster>(*m_doc, keuze, ouder);
    m_venster->setObjectName(QStringLiteral("frmZittinglijstAlle"));
    m_venster->setWindowTitle(QStringLiteral("Zittingdeelnemers"));
    m_venster->zetMeldingen(&st.meldingen);
    m_venster->printopdracht().documentnaam = QStringLiteral("Zittingdeelnemers");
    cmdPDF = tlm::VoegPdfKnopToe(*m_venster, *m_doc, st.meldingen, [this] {
        const QString map = m_st.PdfMap.isEmpty() ? tlm::PadIn(m_st.ProgrammaMap, QStringLiteral("TLMpdfs")) : m_st.PdfMap;
        return tlm::PdfVoorstel(map, QStringLiteral("Zittingdeelnemers.pdf"));
    }, QStringLiteral("Zittingdeelnemers"));
    if (m_bladen > modZitlijst::kMaxBladen)
        st.meldingen.waarschuwing(QStringLiteral("\r\nEr worden niet meer dan ") + QString::number(modZitlijst::kMaxBladen) +
                                  QStringLiteral(" pagina's tegelijk geprint!\r\n"));
    m_venster->toonPagina(1);
}

frmZittinglijstAlle::~frmZittinglijstAlle() = default;

int frmZittinglijstAlle::exec() { return m_venster->exec(); }

}  // namespace quadrilo
