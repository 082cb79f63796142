#include "frmPrintScorebr_TI.h"

#include "Melding.h"
#include "Staat.h"
#include "RankBalk.h"
#include "UitslagVensterHulp.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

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

frmPrintScorebr_TI::frmPrintScorebr_TI(std::unique_ptr<ScorebrTIBron> bron, tlm::Printerkeuze& keuze,
                                       UitslagVensterHulp& hulp, QWidget* ouder)
    : tlm::Voorbeeldvenster(bron->doc, keuze, ouder), m_bron(std::move(bron)), m_hulp(hulp) {
    talmoro::Staat& st = m_bron->st;
    const ScorebriefTI::Opties& opties = m_bron->opties;
    setObjectName(QStringLiteral("frmPrintScorebr_TI"));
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
    const RankBalk balk = MaakRankBalk(this, extraBalk());
    chkToonRank = balk.chkToonRank;
    cmdRankToel = balk.cmdRankToel;
    Label2 = balk.Label2;
    connect(chkToonRank, &QCheckBox::clicked, this, &frmPrintScorebr_TI::chkToonRank_Click);
    connect(cmdRankToel, &QPushButton::clicked, this, &frmPrintScorebr_TI::cmdRankToel_Click);
    Toon_AantStandLijnen();   // before the width is taken: the caption counts
    chkToonRank->setEnabled(opties.chkZitPerc);

    // 12500 twips wide, the screen height less 500 twips, at the top, centred across.
    // (wider when the bottom bar needs it, so that no control is cut off)
    const int breedte = std::max(834, sizeHint().width());
    setFixedWidth(breedte);
    tlm::PlaatsBovenaan(*this, breedte, 33);

    vernieuw();
    begrensPaginas(kPaginaLimiet);
    toonPagina(1);
}

frmPrintScorebr_TI::~frmPrintScorebr_TI() = default;

void frmPrintScorebr_TI::Toon_AantStandLijnen() { Label2->setText(UitslagTeksten::RankLabel(m_bron->st)); }

void frmPrintScorebr_TI::chkToonRank_Click() {
    if (!KiesRankVoorTonen(m_bron->st, m_hulp, chkToonRank->isChecked())) chkToonRank->setChecked(false);
    m_bron->opties.toonRank = chkToonRank->isChecked();
    Toon_AantStandLijnen();
    P7a->vernieuw();
}

void frmPrintScorebr_TI::cmdRankToel_Click() { m_hulp.diaRankRekenOpm(); }
