/*
 * Computes the meetings table once, in the constructor, and shows it as a drawn document in the
 * preview frame it derives from. toon() rebuilds that document from the stored result m_u and
 * layout m_o, so switching the colours needs no new calculation. The page bar drives the page
 * label and the preview together through valueChanged. Printing uses the same document as the
 * screen.
 */
#include "frmOntmoetingen.h"

#include "Document.h"
#include "Melding.h"
#include "Staat.h"
#include "Voorbeeldvenster.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

frmOntmoetingen::frmOntmoetingen(talmoro::Staat& st, tlm::Printerkeuze& keuze,
                                 const std::vector<modOntmoetingen::Item>& gekozen, int lijn, QWidget* ouder)
    : Voorbeeldkader(st, keuze, ouder, 16) {
    setObjectName(QStringLiteral("frmOntmoetingen"));
    setWindowTitle(QStringLiteral("Ontmoetingstabellen"));
    setWindowFlags(windowFlags() & ~Qt::WindowMinimizeButtonHint);
    const QRect scherm = QApplication::primaryScreen() ? QApplication::primaryScreen()->availableGeometry()
                                                       : QRect(0, 0, 1280, 1000);
    // 853 pixels wide; the height follows the screen but is at least 400. A screen with 1040
    // available gives 1040 - 133 = 907.
    resize(12800 / 15, std::max(400, scherm.height() - 2000 / 15));

    auto* balk = new QHBoxLayout(P9);
    chkKleur = new QCheckBox(QStringLiteral("Aantallen kleuren (>2)"), P9);
    chkKleur->setObjectName(QStringLiteral("chkKleur"));
    balk->addWidget(chkKleur);
    frameAfdrukv = new QGroupBox(QStringLiteral("Afdrukvoorbeeld"), P9);
    frameAfdrukv->setObjectName(QStringLiteral("frameAfdrukv"));
    auto* fa = new QHBoxLayout(frameAfdrukv);
    fa->setContentsMargins(4, 0, 4, 0);
    Bladscroll = new QScrollBar(Qt::Horizontal, frameAfdrukv);
    Bladscroll->setObjectName(QStringLiteral("Bladscroll"));
    Bladscroll->setMinimumWidth(80);
    txtBlad = new QLabel(QStringLiteral("1"), frameAfdrukv);
    txtAantPages = new QLabel(frameAfdrukv);
    fa->addWidget(Bladscroll);
    fa->addWidget(txtBlad);
    fa->addWidget(txtAantPages);
    frameAfdrukv->hide();
    balk->addWidget(frameAfdrukv);
    balk->addStretch(1);
    cmdPrinten = maakPrintknop(QStringLiteral("Print"));
    cmdPrinten->setObjectName(QStringLiteral("cmdPrinten"));
    cmdEinde = maakSluitknop(QStringLiteral("Terug"));
    cmdEinde->setObjectName(QStringLiteral("cmdEinde"));
    cmdEinde->setDefault(true);
    balk->addWidget(cmdPrinten);
    balk->addSpacing(40);
    balk->addWidget(cmdEinde);
    // Both stay off until the calculation below has given at least one pair.
    chkKleur->setEnabled(false);
    cmdPrinten->setEnabled(false);
    connect(chkKleur, &QCheckBox::clicked, this, &frmOntmoetingen::chkKleur_Click);
    connect(cmdPrinten, &QPushButton::clicked, this, &frmOntmoetingen::cmdPrinten_Click);
    connect(Bladscroll, &QScrollBar::valueChanged, this, [this](int p) {
        txtBlad->setText(QString::number(p));
        P1->toonPagina(p);
    });

    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The callback lets the window repaint during the calculation and holds back clicks and keys.
    m_u = modOntmoetingen::BerekenOntmoetingen(
        m_st, gekozen, lijn, [] { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    QApplication::restoreOverrideCursor();
    m_o = modOntmoetingen::BepaalOpmaak(m_u.n());
    // A result without pairs is drawn too.
    toon();
    if (m_u.n() > 0) {
        chkKleur->setEnabled(true);
        cmdPrinten->setEnabled(true);
    }
}

void frmOntmoetingen::toon() {
    // Copies, because the drawing function is still used after this call returns. Only st is held
    // by reference, so it must outlive the document.
    const auto u = m_u;
    const auto o = m_o;
    const bool kleur = chkKleur->isChecked();
    talmoro::Staat& st = m_st;
    tlm::Paginaformaat formaat;
    formaat.breedte = o.breedte;
    formaat.hoogte = o.hoogte;
    toonDocument(std::make_unique<tlm::FunctieDocument>(
        o.paginas, formaat,
        [&st, u, o, kleur](tlm::Tekenvlak& v, int p) { modOntmoetingen::TekenPagina(v, st, u, o, kleur, p); }));
    // A table that does not fit on page 1 stands on page 2: the page bar shows it.
    frameAfdrukv->setVisible(o.paginas > 1);
    Bladscroll->setRange(1, std::min(o.paginas, modOntmoetingen::kMaxPaginas));
    // The bar sends no signal when it already stood at 1, so the label is also set by hand.
    Bladscroll->setValue(1);
    txtBlad->setText(QStringLiteral("1"));
    txtAantPages->setText(QStringLiteral("(Totaal ") + QString::number(o.paginas) + u')');
}

void frmOntmoetingen::chkKleur_Click() {
    // Read before toon(), which goes back to page 1. Coming from page 2, setValue(2) then sends
    // valueChanged and page 2 returns, now with the new colours.
    const int p = P1->pagina();
    toon();
    Bladscroll->setValue(p);
}

void frmOntmoetingen::cmdPrinten_Click() {
    // Only the print is refused; the table on the screen is left as it is.
    if (m_u.n() > modOntmoetingen::kMaxPrintParen) {
        m_st.meldingen().informatie(QStringLiteral("Het aantal te printen paren is ") + QString::number(m_u.n()) +
                                    QStringLiteral(", het maximum is ") +
                                    QString::number(modOntmoetingen::kMaxPrintParen) +
                                    QStringLiteral(".\r\nDit kan dus niet geprint worden.\r\n\r\nHet scherm zal wel alles tonen."));
        return;
    }
    analyses::PrintAnalyse(m_st, m_keuze, *document(), windowTitle(), true);
    // The preview returns to its first page after printing.
    Bladscroll->setValue(1);
}
