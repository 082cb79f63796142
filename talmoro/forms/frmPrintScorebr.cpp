/*
 * Prepares the score slips of a line first and then shows them in a preview window. The source
 * object owns both the slips and the document, and the document's drawing callback reads the slips
 * again at each page. A change made through ZetToonRank therefore reaches the next drawing without
 * the document being rebuilt.
 */
#include "frmPrintScorebr.h"

#include "Staat.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

ScorebrBron::ScorebrBron(talmoro::Staat& s, int lijn, const Scorebriefjes::Keuzes& k, bool indiv)
    : st(s), doc(0, tlm::Paginaformaat::A4(), [this](tlm::Tekenvlak& v, int p) {
          if (briefjes.indiv) Scorebriefjes::PrintingIndiv(v, st, briefjes, p, p);
          else Scorebriefjes::Printing(v, st, briefjes, p, p);
      }) {
    // The document starts with 0 pages because its page count and orientation are known only once
    // the slips are prepared.
    briefjes = Scorebriefjes::BereidVoor(st, lijn, k, indiv);
    doc.zetAantalPaginas(briefjes.indeling.AantBladen);
    const tlm::Paginaformaat f =
        tlm::Paginaformaat::A4(briefjes.indeling.liggend() ? tlm::Stand::Liggend : tlm::Stand::Staand);
    doc.zetFormaatPerPagina([f](int) { return f; });
}

frmPrintScorebr::frmPrintScorebr(talmoro::Staat& st, int lijn, const Scorebriefjes::Keuzes& k,
                                 tlm::Printerkeuze& keuze, UitslagVensterHulp* hulp, QWidget* ouder)
    : frmPrintScorebr(std::make_unique<ScorebrBron>(st, lijn, k, false), keuze, hulp, ouder) {}

// The base is initialised before m_bron, so bron is still filled when its document and flags are
// read here. Moving the pointer leaves the document at its address.
frmPrintScorebr::frmPrintScorebr(std::unique_ptr<ScorebrBron> bron, tlm::Printerkeuze& keuze,
                                 UitslagVensterHulp* hulp, QWidget* ouder)
    : ScorebrVoorbeeld(bron->doc, bron->st, keuze, hulp,
                       bron->briefjes.indiv ? QStringLiteral("frmPrintScorebr_INDIV") : QStringLiteral("frmPrintScorebr"),
                       !bron->briefjes.indiv, ouder),
      m_bron(std::move(bron)) {
    if (chkToonRank) {
        // An individual session passes no hulp, so its rank controls stay hidden even when RankAan
        // is 1.
        const bool rank = m_st.RankAan == 1 && m_hulp;
        chkToonRank->setVisible(rank);
        cmdRankToel->setVisible(rank);
        Label2->setVisible(rank);
        chkToonRank->setEnabled(m_bron->briefjes.keuzes.opties.chkZitPerc);
        chkToonRank->setChecked(m_bron->briefjes.keuzes.opties.toonRank);
    }
    Toon();
}

frmPrintScorebr::~frmPrintScorebr() = default;

frmPrintScorebr_INDIV::frmPrintScorebr_INDIV(talmoro::Staat& st, int lijn, const Scorebriefjes::Keuzes& k,
                                             tlm::Printerkeuze& keuze, QWidget* ouder)
    : frmPrintScorebr(std::make_unique<ScorebrBron>(st, lijn, k, true), keuze, nullptr, ouder) {}
