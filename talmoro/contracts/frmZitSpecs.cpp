/*
 * Builds a dialog around one table that is read once, in the constructor: the session state
 * becomes a set of specs, these are drawn into a recording, and the panel inside the scroll area
 * gets a pointer to that recording. Later changes to the session state do not redraw it.
 */
#include "frmZitSpecs.h"

#include "Staat.h"
#include "TekenPaneel.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

frmZitSpecs::frmZitSpecs(const talmoro::Staat& st, QWidget* ouder)
    : QDialog(ouder), m_specs(modZitSpecs::MaakZitSpecs(st)), m_tekening(std::make_unique<tlm::Opnamevlak>()) {
    setObjectName(QStringLiteral("frmZitSpecs"));
    setWindowTitle(m_specs.titel);
    modZitSpecs::TekenZitSpecs(m_specs, *m_tekening);

    P1 = new QScrollArea(this);
    P1->setObjectName(QStringLiteral("P1"));
    P1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    P1->verticalScrollBar()->setObjectName(QStringLiteral("VScroll1"));
    P2 = new TekenPaneel(nullptr);
    P2->setObjectName(QStringLiteral("P2"));
    P2->opname = m_tekening.get();
    const int regels = static_cast<int>(m_specs.rijen.size());
    P2->setFixedSize(mm(m_specs.breedte() + 1), mm(regels * modZitSpecs::kRijHoogte + 1));
    if (m_specs.ietsRood()) P2->setToolTip(modZitSpecs::kRoodTip);
    // The scroll area takes ownership of the panel here, which is why P2 could be made without a
    // parent.
    P1->setWidget(P2);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(3, 3, 3, 3);
    lay->addWidget(P1);
    const int breedte = qRound((m_specs.breedte() * 56.7 + 730) / 15.0);
    const int hoogte = qRound(((regels - 1) * modZitSpecs::kRijHoogte * 56.7 + 1200) / 15.0);
    setMinimumHeight(qRound(1200 / 15.0));
    resize(std::max(breedte, P2->width() + 30), hoogte);
}

// Defined here because the header only forward-declares Opnamevlak, and the unique_ptr needs the
// complete type to delete it.
frmZitSpecs::~frmZitSpecs() = default;
