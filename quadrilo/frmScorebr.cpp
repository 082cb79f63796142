/*
 * Puts personal score slips in a preview window, reading the guide cards into a private copy of
 * the program state. The constructor builds the document, the window and the extra controls, then
 * LeesZitspecEnTel reads the file, works out the layout and sets the page count; a click on the
 * checkbox runs that same path again. Pages are drawn later, by a callback that uses the members
 * as they stand at that moment.
 */
#include "frmScorebr.h"

#include "Bestanden.h"
#include "Contractscore.h"
#include "Document.h"
#include "Melding.h"
#include "PdfKnop.h"
#include "Printen.h"
#include "Voorbeeldvenster.h"
#include "modZitspec.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>

namespace quadrilo {

// m_st refers to the copy behind m_eigen, so m_eigen has to stay declared before m_st; the
// initialisers run in declaration order.
frmScorebr::frmScorebr(Staat& st, modTeamuitslag::Uitslagen uitslagen, tlm::Printerkeuze& keuze, QWidget* ouder)
    : m_bron(st), m_eigen(std::make_unique<Staat>(st)), m_st(*m_eigen), m_uitslagen(std::move(uitslagen)) {
    tlm::VulImpSchaal(m_st.ImpSchaal);
    m_doc = std::make_unique<tlm::FunctieDocument>(1, tlm::Paginaformaat::A4(), [this](tlm::Tekenvlak& v, int pagina) {
        const modScorebr::Gegevens g{m_st, m_uitslagen, modScorebr::SoortVan(m_st), m_indeling.regels};
        modScorebr::TekenPagina(v, g, m_indeling, pagina);
    });
    // Looked up from m_indeling on every call, so a new layout can turn the sheet: a BladHoogte of
    // 210 gives landscape, 297 gives portrait.
    m_doc->zetFormaatPerPagina([this](int) {
        return tlm::Paginaformaat::A4(m_indeling.BladHoogte < 297 ? tlm::Stand::Liggend : tlm::Stand::Staand);
    });
    m_venster = std::make_unique<tlm::Voorbeeldvenster>(*m_doc, keuze, ouder);
    m_venster->setObjectName(QStringLiteral("frmScorebr"));
    m_venster->setWindowTitle(QStringLiteral("Viertallen scorebriefjes"));
    m_venster->zetMeldingen(&st.meldingen);
    m_venster->printopdracht().paginabereik = true;
    m_venster->printopdracht().documentnaam = QStringLiteral("Viertallen scorebriefjes");
    chkInEenKolom = new QCheckBox(QStringLiteral("Naar 1 kolom"), m_venster.get());
    chkInEenKolom->setObjectName(QStringLiteral("chkInEenKolom"));
    chkInEenKolom->setEnabled(st.AantalWedstrijden != 2 && st.BekerWedstrijd != 1);
    Label2 = new QLabel(QStringLiteral("Imp-WP tabel 2013"), m_venster.get());
    Label2->setObjectName(QStringLiteral("Label2"));
    m_venster->extraBalk()->addWidget(chkInEenKolom);
    m_venster->extraBalk()->addWidget(Label2);
    cmdPDF = tlm::VoegPdfKnopToe(*m_venster, *m_doc, st.meldingen, [this] {
        const QString map = m_st.PdfMap.isEmpty() ? tlm::PadIn(m_st.ProgrammaMap, QStringLiteral("TLMpdfs")) : m_st.PdfMap;
        return tlm::PdfVoorstel(map, QStringLiteral("Viertallen-scorebriefjes.pdf"));
    }, QStringLiteral("Viertallen scorebriefjes"));
    QObject::connect(chkInEenKolom, &QCheckBox::clicked, m_venster.get(), [this] { chkInEenKolom_Click(); });
    // Comes last because it uses the checkbox, the document and the window made above.
    LeesZitspecEnTel();
}

frmScorebr::~frmScorebr() = default;

void frmScorebr::LeesZitspecEnTel() {
    // Read afresh from the program's state: the line choice and settings as they stand there.
    // A file that cannot be read again gets the reader's warning; the slips use what was read.
    m_st.GekozenLijnLetters = m_bron.GekozenLijnLetters;
    // The result is dropped on purpose: the layout below is made from whatever m_st holds after
    // the attempt.
    static_cast<void>(modZitspec::LeesZitspec1wed(m_st, tlm::PadIn(m_st.CSVPad, m_st.CSVFile), m_st.GekozenLijnLetters));
    m_indeling = modScorebr::MaakIndeling(m_st, chkInEenKolom->isChecked());
    m_doc->zetAantalPaginas(std::min(m_indeling.AantalPaginas, modScorebr::kMaxPaginas));
    if (m_indeling.AantalPaginas > modScorebr::kMaxPaginas)
        m_st.meldingen.waarschuwing(QStringLiteral("\r\nEr worden niet meer dan ") + QString::number(modScorebr::kMaxPaginas) +
                                    QStringLiteral(" pagina's tegelijk geprint!\r\n"));
    m_venster->vernieuw();
    // The new count may be lower than the page on view, so the preview goes back to page 1.
    m_venster->toonPagina(1);
}

void frmScorebr::chkInEenKolom_Click() { LeesZitspecEnTel(); }

}  // namespace quadrilo
