/*
 * Shows page 1 of a document in a dialog, at either of two zooms. Construction builds the button
 * and page view, sets the window height and then fits the page to it; the click handler goes to
 * zoom 1 instead. Both routes reset the width to suit the new zoom and keep the height.
 */
#include "frmToonGB.h"

#include "Voorbeeldvenster.h"
#include "Vensterdelen.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

frmToonGB::frmToonGB(tlm::Document& doc, QWidget* ouder) : QDialog(ouder), m_doc(doc) {
    setObjectName(QStringLiteral("frmToonGB"));
    setWindowTitle(QStringLiteral("Eerste pagina van de gidsbriefjes"));
    if (ouder) setWindowIcon(ouder->windowIcon());
    cmdToon1op1 = tlm::Knop(QStringLiteral("Toon 1:1"), QStringLiteral("cmdToon1op1"), this);
    P5 = new tlm::Paginabeeld(this);
    P5->setObjectName(QStringLiteral("P5"));
    P5->zetDocument(&doc);
    auto* balk = new QHBoxLayout;
    balk->addWidget(cmdToon1op1);
    balk->addStretch();
    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(3, 3, 3, 3);
    hoofd->addLayout(balk);
    hoofd->addWidget(P5, 1);
    // As high as the screen less about two centimetres.
    const QScreen* scherm = QGuiApplication::primaryScreen();
    const int hoogte = scherm ? scherm->availableGeometry().height() - 80 : 900;
    resize(620, std::max(400, hoogte));
    connect(cmdToon1op1, &QPushButton::clicked, this, &frmToonGB::cmdToon1op1_Click);
    PasAan();
}

void frmToonGB::PasAan() {
    // Dividing out the current zoom gives the scale at zoom 1, so the fit can be repeated from any
    // zoom.
    const double pxPerMmBij1 = P5->pxPerMm() / P5->zoom();
    const double binnen = height() - cmdToon1op1->sizeHint().height() - 30;
    // Leaves 4 mm spare: at 4 px per mm and 800 px inside, (800 - 16) / 1188 gives about 0.66. The
    // floor of 0.1 keeps the zoom positive in a very low window.
    P5->zetZoom(std::max(0.1, (binnen - 4 * pxPerMmBij1) / (297.0 * pxPerMmBij1)));
    P5->toonPagina(1);
    resize(static_cast<int>(210 * P5->pxPerMm()) + 40, height());
}

void frmToonGB::cmdToon1op1_Click() {
    P5->zetZoom(1.0);
    P5->toonPagina(1);
    resize(static_cast<int>(216 * P5->pxPerMm()) + 40, height());
}
