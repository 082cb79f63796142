/*
 * Prints an analysis document through the printer dialog and builds the frame in which the
 * analysis windows show one. The frame stacks a stretching page picture over a bar of fixed
 * height, on which derived windows place their buttons. It owns the document while the picture
 * only borrows it, so the two are always changed in a fixed order.
 */
#include "AnalyseKader.h"

#include "Document.h"
#include "Melding.h"
#include "Printen.h"
#include "Staat.h"
#include "Voorbeeldvenster.h"

#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace analyses {

bool PrintAnalyse(talmoro::Staat& st, tlm::Printerkeuze& keuze, tlm::Document& doc, const QString& naam,
                  bool paginabereik) {
    st.LeesStatus = 0;
    QPrinter printer(QPrinter::HighResolution);
    tlm::Printopdracht opdracht;
    opdracht.documentnaam = naam;
    opdracht.paginabereik = paginabereik;
    const tlm::Printresultaat r = tlm::Print(doc, printer, keuze, opdracht);
    if (r.uitkomst == tlm::Printuitkomst::Geprint) return true;
    st.LeesStatus = 1;
    // Cancelling the dialog gives no message, as the user did that himself; both cases leave
    // LeesStatus at 1.
    if (r.uitkomst == tlm::Printuitkomst::Mislukt)
        st.meldingen().waarschuwing(QStringLiteral("Het printen is mislukt: ") + r.fout);
    return false;
}

Voorbeeldkader::Voorbeeldkader(talmoro::Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder, int balkHoogteMm)
    : QDialog(ouder), m_st(st), m_keuze(keuze) {
    if (ouder) setWindowIcon(ouder->windowIcon());
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    P1 = new tlm::Paginabeeld(this);
    P1->setObjectName(QStringLiteral("P1"));
    lay->addWidget(P1, 1);
    P9 = new QWidget(this);
    P9->setObjectName(QStringLiteral("P9"));
    // Millimetres to pixels at 96 per inch (96 / 25.4 = 3.78), rounded down: 20 mm gives 75.
    P9->setFixedHeight(static_cast<int>(balkHoogteMm * 3.78));
    lay->addWidget(P9);
}

Voorbeeldkader::~Voorbeeldkader() {
    // The picture is a child widget and outlives m_doc, so it must let go of the document first.
    if (P1) P1->zetDocument(nullptr);
}

void Voorbeeldkader::toonDocument(std::unique_ptr<tlm::Document> doc) {
    // The picture gets the new document before the move frees the old one, so it never points at a
    // deleted document.
    P1->zetDocument(doc.get());
    m_doc = std::move(doc);
    P1->toonPagina(1);
}

QPushButton* Voorbeeldkader::maakSluitknop(const QString& tekst) {
    auto* k = new QPushButton(tekst, P9);
    k->setStyleSheet(QStringLiteral("background-color: rgb(128, 255, 128)"));
    connect(k, &QPushButton::clicked, this, &QDialog::close);
    return k;
}

QPushButton* Voorbeeldkader::maakPrintknop(const QString& tekst) {
    auto* k = new QPushButton(tekst, P9);
    k->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 192)"));
    // No click is connected here; the derived window does that itself.
    return k;
}

}  // namespace analyses
