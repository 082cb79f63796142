#include "frmPrintScorebr.h"

#include "Melding.h"
#include "Staat.h"
#include "RankBalk.h"
#include "UitslagVensterHulp.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

ScorebrBron::ScorebrBron(talmoro::Staat& s, int lijn, const Scorebriefjes::Keuzes& k, bool indiv)
    : st(s), doc(0, tlm::Paginaformaat::A4(), [this](tlm::Tekenvlak& v, int p) {
          if (briefjes.indiv) Scorebriefjes::PrintingIndiv(v, st, briefjes, p, p);
          else Scorebriefjes::Printing(v, st, briefjes, p, p);
      }) {
    briefjes = Scorebriefjes::BereidVoor(st, lijn, k, indiv);
    doc.zetAantalPaginas(briefjes.indeling.AantBladen);
    const tlm::Paginaformaat f =
        tlm::Paginaformaat::A4(briefjes.indeling.liggend() ? tlm::Stand::Liggend : tlm::Stand::Staand);
    doc.zetFormaatPerPagina([f](int) { return f; });
}

frmPrintScorebr::frmPrintScorebr(talmoro::Staat& st, int lijn, const Scorebriefjes::Keuzes& k,
                                 tlm::Printerkeuze& keuze, UitslagVensterHulp* hulp, QWidget* ouder)
    : frmPrintScorebr(std::make_unique<ScorebrBron>(st, lijn, k, false), keuze, hulp, ouder) {}

frmPrintScorebr::frmPrintScorebr(std::unique_ptr<ScorebrBron> bron, tlm::Printerkeuze& keuze,
                                 UitslagVensterHulp* hulp, QWidget* ouder)
    : tlm::Voorbeeldvenster(bron->doc, keuze, ouder), m_bron(std::move(bron)), m_hulp(hulp) {
    talmoro::Staat& st = m_bron->st;
    const bool indiv = m_bron->briefjes.indiv;
    setObjectName(indiv ? QStringLiteral("frmPrintScorebr_INDIV") : QStringLiteral("frmPrintScorebr"));
    setWindowTitle(QStringLiteral("Afdrukvoorbeeld van de scorebriefjes"));
    if (ouder) setWindowIcon(ouder->window()->windowIcon());
    zetMeldingen(&st.meldingen());
    printopdracht().paginabereik = true;
    printopdracht().documentnaam = QStringLiteral("Scorebriefjes");

    cmdPrinten = cmdPrint;
    cmdPrinten->setObjectName(QStringLiteral("cmdPrinten"));
    cmdAnnuleren = cmdEinde;
    cmdAnnuleren->setObjectName(QStringLiteral("cmdAnnuleren"));
    cmdAnnuleren->setText(QStringLiteral("Terug"));
    if (!indiv) {
        const RankBalk balk = MaakRankBalk(this, extraBalk());
        chkToonRank = balk.chkToonRank;
        cmdRankToel = balk.cmdRankToel;
        Label2 = balk.Label2;
        connect(chkToonRank, &QCheckBox::clicked, this, &frmPrintScorebr::chkToonRank_Click);
        connect(cmdRankToel, &QPushButton::clicked, this, [this] {
            if (m_hulp) m_hulp->diaRankRekenOpm();
        });
        const bool rank = st.RankAan == 1 && m_hulp;
        chkToonRank->setVisible(rank);
        cmdRankToel->setVisible(rank);
        Label2->setVisible(rank);
        chkToonRank->setEnabled(m_bron->briefjes.keuzes.opties.chkZitPerc);
        chkToonRank->setChecked(m_bron->briefjes.keuzes.opties.toonRank);
        ToonAantStandLijnen();
    }

    // 12500 twips wide, the screen height less 500 twips, at the top, centred across.
    // (wider when the bottom bar needs it, so that no control is cut off)
    const int breedte = std::max(834, sizeHint().width());
    setFixedWidth(breedte);
    tlm::PlaatsBovenaan(*this, breedte, 33);

    vernieuw();
    begrensPaginas(MaxBladen);
    toonPagina(1);
}

frmPrintScorebr::~frmPrintScorebr() = default;

void frmPrintScorebr::ToonAantStandLijnen() {
    if (Label2) Label2->setText(UitslagTeksten::RankLabel(m_bron->st));
}

void frmPrintScorebr::chkToonRank_Click() {
    if (!chkToonRank || !m_hulp) return;
    if (!KiesRankVoorTonen(m_bron->st, *m_hulp, chkToonRank->isChecked())) chkToonRank->setChecked(false);
    m_bron->briefjes.keuzes.opties.toonRank = chkToonRank->isChecked();
    ToonAantStandLijnen();
    P7a->vernieuw();
}

frmPrintScorebr_INDIV::frmPrintScorebr_INDIV(talmoro::Staat& st, int lijn, const Scorebriefjes::Keuzes& k,
                                             tlm::Printerkeuze& keuze, QWidget* ouder)
    : frmPrintScorebr(std::make_unique<ScorebrBron>(st, lijn, k, true), keuze, nullptr, ouder) {}
