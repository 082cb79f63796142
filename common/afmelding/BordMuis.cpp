/*
 * Ties the signals of the two board surfaces to the pointer, the information boxes and the
 * seating, and shows the board in a preview or sends it to a printer. The constructor makes the
 * connections; after that the surfaces drive the object by signals and the host by direct calls.
 * Both print routes record their choice in the state's PrintNaarPrinter.
 */
#include "BordMuis.h"

#include "BordStaat.h"
#include "BordVlak.h"
#include "Printen.h"
#include "Voorbeeldvenster.h"
#include "modPrScherm.h"
#include "modSlepen.h"

#include <QCheckBox>
#include <QPrinter>

namespace afmelding {

BordMuis::BordMuis(BordStaat& st, BordVlak* bord, BordVlak* beschikbaar, QCheckBox* naarScherm, QWidget* venster,
                   QString programma)
    : QObject(venster),
      m_st(st),
      m_bord(bord),
      m_beschikbaar(beschikbaar),
      m_naarScherm(naarScherm),
      m_venster(venster),
      m_programma(std::move(programma)) {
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
        if (!dubbelKlikZetten) return;
        // Read before the seating, so that the host hears whether a search was on at the click,
        // whatever the seating does to it.
        const bool zoeken = m_st.ZoekenAan;
        if (!modSlepen::DubbelKlik(m_st, m_bord->wijzer(), nummer)) return;
        if (naDubbelKlik) naDubbelKlik(zoeken);
        m_bord->update();
    });
}

BordMuis::~BordMuis() = default;

void BordMuis::AchtergrondGeklikt(Qt::MouseButton knop, Qt::KeyboardModifiers toetsen) {
    m_bord->verbergInfo();
    m_beschikbaar->verbergInfo();
    // Other modifiers, such as the keypad's, are dropped so that they cannot spoil the exact
    // comparison; Alt stays in, so Shift+Ctrl+Alt counts as any other press.
    const Qt::KeyboardModifiers mods = toetsen & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (knop == Qt::LeftButton && mods == (Qt::ShiftModifier | Qt::ControlModifier)) {
        if (m_naarScherm) m_naarScherm->show();
        return;
    }
    if (m_naarScherm) m_naarScherm->hide();
    if (m_pr) m_pr->close();
}

QWidget* BordMuis::PrintNaarScherm(tlm::Printerkeuze*& keuze) {
    if (m_st.BordTabel.N() <= 0) return nullptr;
    // `keuze` refers to the host's own pointer, so the new dialog is handed back through it, while
    // m_schermKeuze stays its owner: the host must not delete it.
    if (!keuze) {
        m_schermKeuze = std::make_unique<tlm::SchermPrinterkeuze>(m_venster);
        keuze = m_schermKeuze.get();
    }
    m_st.PrintNaarPrinter = 0;
    // The preview keeps its own document; the page is drawn from the board as it is now.
    struct Houder {
        std::unique_ptr<tlm::Document> doc;
    };
    // Houder comes first among the bases: the document then exists before the preview takes a
    // reference to it, and is destroyed after the preview.
    struct Scherm : Houder, tlm::Voorbeeldvenster {
        Scherm(std::unique_ptr<tlm::Document> d, tlm::Printerkeuze& k, QWidget* o)
            : Houder{std::move(d)}, tlm::Voorbeeldvenster(*doc, k, o) {}
    };
    if (m_pr) m_pr->close();
    auto* venster = new Scherm(modPrScherm::SchermDocument(m_st), *keuze, m_venster);
    m_pr = venster;
    venster->setObjectName(QStringLiteral("PR"));
    venster->setAttribute(Qt::WA_DeleteOnClose);
    venster->setWindowTitle(m_programma + QStringLiteral(" - print naar scherm"));
    venster->zetMeldingen(&m_st.meldingen());
    venster->printopdracht().documentnaam = m_programma;
    venster->vernieuw();
    venster->show();
    return venster;
}

bool PrintBordOpPrinter(BordStaat& st, tlm::Printerkeuze& keuze, const QString& documentnaam) {
    auto doc = modPrScherm::PrintDocument(st);
    QPrinter printer(QPrinter::HighResolution);
    tlm::Printopdracht opdracht;
    opdracht.documentnaam = documentnaam;
    st.FoutVlag = 0;
    const tlm::Printresultaat r = tlm::Print(*doc, printer, keuze, opdracht);
    // Only a cancelled choice raises the flag; after a failure it stays 0 and the caller learns of
    // it from the false result.
    if (r.uitkomst == tlm::Printuitkomst::Geannuleerd) st.FoutVlag = 1;
    if (r.uitkomst == tlm::Printuitkomst::Mislukt) st.meldingen().waarschuwing(r.fout);
    st.PrintNaarPrinter = 1;
    return r.uitkomst == tlm::Printuitkomst::Geprint;
}

}  // namespace afmelding
