// The board's aids: the player information box of a right click on a name label, the
// seating by double click at the pointer frame, and the print on the screen.
#include "BordVlak.h"
#include "frmMain.h"

#include "Printen.h"
#include "Staat.h"
#include "Voorbeeldvenster.h"
#include "modPrScherm.h"
#include "modSlepen.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QPointer>

namespace seatora {

void frmMain::VerbindBordhulp() {
    // A press on the free surface of either side hides both information boxes.
    for (BordVlak* vlak : {m_bord, m_beschikbaar})
        connect(vlak, &BordVlak::vrijGeklikt, this, [this] {
            m_bord->verbergInfo();
            m_beschikbaar->verbergInfo();
        });
    // Every drop hides the pointer.
    for (BordVlak* vlak : {m_bord, m_beschikbaar})
        connect(vlak, &BordVlak::labelLosgelaten, this, [this] {
            modSlepen::VerbergWijzer(m_bord->wijzer());
            m_bord->update();
        });
    connect(m_beschikbaar, &BordVlak::labelDubbelgeklikt, this, [this](int nummer) {
        const bool zoeken = m_st.ZoekenAan;
        if (!modSlepen::DubbelKlik(m_st, m_bord->wijzer(), nummer)) return;
        if (zoeken) ZoekenHerstellen();
        Ververs();
        m_bord->update();
    });
}

void frmMain::mousePressEvent(QMouseEvent* e) {
    // Only the free background: a press that a control let pass is not one.
    if (!childAt(e->position().toPoint())) AchtergrondGeklikt(e->button(), e->modifiers());
    QWidget::mousePressEvent(e);
}

void frmMain::AchtergrondGeklikt(Qt::MouseButton knop, Qt::KeyboardModifiers toetsen) {
    m_bord->verbergInfo();
    m_beschikbaar->verbergInfo();
    const Qt::KeyboardModifiers mods = toetsen & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (knop == Qt::LeftButton && mods == (Qt::ShiftModifier | Qt::ControlModifier)) {
        m_naarScherm->show();
        return;
    }
    m_naarScherm->hide();
    if (m_pr) m_pr->close();
}

QWidget* frmMain::PrintNaarScherm() {
    if (m_st.BordTabel.N() <= 0) return nullptr;
    if (!printerkeuze) {
        m_schermKeuze = std::make_unique<tlm::SchermPrinterkeuze>(this);
        printerkeuze = m_schermKeuze.get();
    }
    m_st.PrintNaarPrinter = 0;
    // The preview keeps its own document; the page is drawn from the board as it is now.
    struct Houder {
        std::unique_ptr<tlm::Document> doc;
    };
    struct Scherm : Houder, tlm::Voorbeeldvenster {
        Scherm(std::unique_ptr<tlm::Document> d, tlm::Printerkeuze& k, QWidget* o)
            : Houder{std::move(d)}, tlm::Voorbeeldvenster(*doc, k, o) {}
    };
    if (m_pr) m_pr->close();
    auto* venster = new Scherm(modPrScherm::SchermDocument(m_st), *printerkeuze, this);
    m_pr = venster;
    venster->setObjectName(QStringLiteral("PR"));
    venster->setAttribute(Qt::WA_DeleteOnClose);
    venster->setWindowTitle(QStringLiteral("Seatora - print naar scherm"));
    venster->zetMeldingen(&m_st.meldingen());
    venster->printopdracht().documentnaam = QStringLiteral("Seatora");
    venster->vernieuw();
    venster->show();
    return venster;
}

}  // namespace seatora
