/*
 * Prepares the top-integral slips completely before the preview window exists, then lets that
 * window draw them page by page. ScorebrTIBron turns the session and the options into data, a
 * layout and a document; the window owns it and passes the document to its base.
 */
#include "frmPrintScorebr_TI.h"

#include <QCheckBox>

// The drawing callback keeps this object's address and reads its fields at every page, so the
// object must stay where it was built.
ScorebrTIBron::ScorebrTIBron(talmoro::Staat& s, const ScorebriefTI::Opties& o)
    : st(s), opties(o), doc(0, tlm::Paginaformaat::A4(), [this](tlm::Tekenvlak& v, int p) {
          ScorebriefTI::Printing(v, st, gegevens, opties, indeling, p, p);
      }) {
    ScorebriefTI::Briefjes b = ScorebriefTI::BereidVoor(st, opties);
    gegevens = std::move(b.gegevens);
    indeling = b.indeling;
    doc.zetAantalPaginas(indeling.paginas);
    const tlm::Paginaformaat f =
        tlm::Paginaformaat::A4(indeling.liggend ? tlm::Stand::Liggend : tlm::Stand::Staand);
    doc.zetFormaatPerPagina([f](int) { return f; });
}

frmPrintScorebr_TI::frmPrintScorebr_TI(talmoro::Staat& st, const ScorebriefTI::Opties& opties,
                                       tlm::Printerkeuze& keuze, UitslagVensterHulp& hulp, QWidget* ouder)
    : frmPrintScorebr_TI(std::make_unique<ScorebrTIBron>(st, opties), keuze, hulp, ouder) {}

// The base is initialised before m_bron, so it takes references from bron while bron still owns
// the object. Moving the pointer afterwards leaves the object at its address, and those references
// stay valid.
frmPrintScorebr_TI::frmPrintScorebr_TI(std::unique_ptr<ScorebrTIBron> bron, tlm::Printerkeuze& keuze,
                                       UitslagVensterHulp& hulp, QWidget* ouder)
    : ScorebrVoorbeeld(bron->doc, bron->st, keuze, &hulp, QStringLiteral("frmPrintScorebr_TI"), true, ouder),
      m_bron(std::move(bron)) {
    chkToonRank->setEnabled(m_bron->opties.chkZitPerc);
    Toon();
}

frmPrintScorebr_TI::~frmPrintScorebr_TI() = default;
