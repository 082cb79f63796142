/*
 * Sets up the preview window for score slips and ties its ranking controls to the ranking dialogs.
 * The constructor gives the base window's buttons their own names and adds the ranking bar on
 * request; a derived window then calls Toon as its last step. A click on the tick box goes through
 * ZetToonRank to the derived window and redraws the page.
 */
#include "ScorebrVoorbeeld.h"

#include "Melding.h"
#include "RankBalk.h"
#include "Staat.h"
#include "UitslagVensterHulp.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

ScorebrVoorbeeld::ScorebrVoorbeeld(tlm::Document& doc, talmoro::Staat& st, tlm::Printerkeuze& keuze,
                                   UitslagVensterHulp* hulp, const QString& naam, bool rank, QWidget* ouder)
    : tlm::Voorbeeldvenster(doc, keuze, ouder), m_st(st), m_hulp(hulp) {
    setObjectName(naam);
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
    // Without the bar the three pointers stay null, which the methods below test for.
    if (!rank) return;
    const RankBalk balk = MaakRankBalk(this, extraBalk());
    chkToonRank = balk.chkToonRank;
    cmdRankToel = balk.cmdRankToel;
    Label2 = balk.Label2;
    connect(chkToonRank, &QCheckBox::clicked, this, &ScorebrVoorbeeld::chkToonRank_Click);
    connect(cmdRankToel, &QPushButton::clicked, this, &ScorebrVoorbeeld::cmdRankToel_Click);
    ToonAantStandLijnen();
}

void ScorebrVoorbeeld::Toon() {
    VerdeelBalk();   // on a narrow screen the bar's own controls go under it
    // Measured after VerdeelBalk, as moving controls changes the width needed.
    const int breedte = std::max(834, sizeHint().width());
    setFixedWidth(breedte);
    tlm::PlaatsBovenaan(*this, breedte, 33);
    vernieuw();
    begrensPaginas(MaxBladen);
    toonPagina(1);
}

void ScorebrVoorbeeld::ToonAantStandLijnen() {
    if (Label2) Label2->setText(UitslagTeksten::RankLabel(m_st));
}

void ScorebrVoorbeeld::chkToonRank_Click() {
    if (!chkToonRank || !m_hulp) return;
    // When no ranking is chosen the tick is removed; setChecked does not emit clicked, so this
    // slot is not entered again.
    if (!KiesRankVoorTonen(m_st, *m_hulp, chkToonRank->isChecked())) chkToonRank->setChecked(false);
    ZetToonRank(chkToonRank->isChecked());
    ToonAantStandLijnen();
    P7a->vernieuw();
}

void ScorebrVoorbeeld::cmdRankToel_Click() {
    if (m_hulp) m_hulp->diaRankRekenOpm();
}
