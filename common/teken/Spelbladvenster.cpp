/*
 * Builds the preview dialog and runs its printing. The page count set by zetAantalBladen governs
 * both halves: below 1, nothing is shown and nothing is printed. Scrolling, a click on the page
 * and a new page count end in ToonBlad, which shows the scroll bar's current page from the preview
 * document. Printing takes a separate path: it asks for a printer once, has the print document
 * made by the callback, and then calls Print once per copy. The preview document and the printer
 * chooser are held by reference, so they must outlive the window.
 */
#include "Spelbladvenster.h"

#include "Melding.h"
#include "Printen.h"
#include "Voorbeeldvenster.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tlm {

namespace {

// Numbers the print jobs of several copies one after another (Print numbers each call's
// jobs from 1).
class SbTaakTeller : public Printerkeuze {
public:
    explicit SbTaakTeller(Printerkeuze& k) : m_k(k) {}
    bool kies(QPrinter& p, const Printvraag& v, Paginabereik& b) override { return m_k.kies(p, v, b); }
    // The number passed in is dropped and replaced by a running one. Two copies of one job each
    // would both arrive as job 1; here they reach the wrapped chooser as 1 and 2.
    void voorTaak(QPrinter& p, int) override { m_k.voorTaak(p, ++taken); }
    int taken = 0;

private:
    Printerkeuze& m_k;
};

}  // namespace

Spelbladvenster::Spelbladvenster(Document& voorbeeld, Printdocument print, Printerkeuze& keuze, bool exemplarenLijst,
                                 QWidget* ouder)
    : QDialog(ouder), m_voorbeeld(voorbeeld), m_print(std::move(print)), m_keuze(keuze) {
    setObjectName(QStringLiteral("frmPrintSVscherm"));
    setWindowTitle(QStringLiteral("Afdrukvoorbeeld spelverdeling"));
    resize(860, 900);
    auto* lay = new QVBoxLayout(this);
    P1 = new Paginabeeld(this);
    P1->setObjectName(QStringLiteral("P1"));
    lay->addWidget(P1, 1);
    auto* P9 = new QWidget(this);
    P9->setObjectName(QStringLiteral("P9"));
    auto* onder = new QHBoxLayout(P9);
    auto* frame = new QGroupBox(QStringLiteral("Afrdukvoorbeeld"), P9);
    auto* fl = new QHBoxLayout(frame);
    fl->addWidget(new QLabel(QStringLiteral("Pagina:"), frame));
    txtBlad = new QLineEdit(frame);
    txtBlad->setObjectName(QStringLiteral("txtBlad"));
    txtBlad->setReadOnly(true);
    txtBlad->setAlignment(Qt::AlignCenter);
    txtBlad->setFixedWidth(40);
    fl->addWidget(txtBlad);
    Bladscroll = new QScrollBar(Qt::Horizontal, frame);
    Bladscroll->setObjectName(QStringLiteral("Bladscroll"));
    Bladscroll->setFixedWidth(80);
    Bladscroll->setSingleStep(1);
    Bladscroll->setPageStep(1);
    fl->addWidget(Bladscroll);
    txtAantPages = new QLineEdit(frame);
    txtAantPages->setObjectName(QStringLiteral("txtAantPages"));
    txtAantPages->setReadOnly(true);
    txtAantPages->setFrame(false);
    txtAantPages->setFixedWidth(80);
    fl->addWidget(txtAantPages);
    onder->addWidget(frame);
    onder->addStretch(1);
    if (exemplarenLijst) {
        onder->addWidget(new QLabel(QStringLiteral("Print-exemplaren:"), P9));
        // Made only when the list is asked for. Elsewhere a null cmbCopies is the sign that the
        // printer dialog decides the number of copies.
        cmbCopies = new QComboBox(P9);
        cmbCopies->setObjectName(QStringLiteral("cmbCopies"));
        for (int i = 1; i <= 10; ++i) cmbCopies->addItem(QString::number(i));
        cmbCopies->setToolTip(
            QStringLiteral("Kies hier het aantal exemplaren want 'Aantal exemplaren in het printerscherm  werkt niet."));
        onder->addWidget(cmbCopies);
    }
    cmdPrinten = new QPushButton(QStringLiteral("Print ...."), P9);
    cmdPrinten->setObjectName(QStringLiteral("cmdPrinten"));
    // Without this, the button would become the default one while it has the focus, and Enter
    // would print. Now Enter keeps going to "Terug".
    cmdPrinten->setAutoDefault(false);
    cmdPrinten->setStyleSheet(QStringLiteral("background-color: #C0FFC0;"));
    onder->addWidget(cmdPrinten);
    cmdEinde = new QPushButton(QStringLiteral("Terug"), P9);
    cmdEinde->setObjectName(QStringLiteral("cmdEinde"));
    cmdEinde->setDefault(true);
    cmdEinde->setStyleSheet(QStringLiteral("background-color: #80FF80;"));
    onder->addWidget(cmdEinde);
    lay->addWidget(P9);
    P1->zetZoom(1.0);
    // Runs before the signals are connected, so filling the scroll bar here triggers no handler.
    // It also leaves the print button disabled until a real page count is set.
    zetAantalBladen(0);

    connect(Bladscroll, &QScrollBar::valueChanged, this, [this](int w) { Bladscroll_Change(w); });
    connect(P1, &Paginabeeld::geklikt, this, [this] { P1_MouseDown(); });
    connect(cmdPrinten, &QPushButton::clicked, this, [this] { cmdPrinten_Click(); });
    connect(cmdEinde, &QPushButton::clicked, this, &QDialog::reject);
}

Spelbladvenster::~Spelbladvenster() = default;

// The count is stored first because changing the scroll bar can call Bladscroll_Change, and
// through it ToonBlad, which tests m_aantal.
void Spelbladvenster::zetAantalBladen(int n) {
    m_aantal = n;
    // The range never drops below one value: a count of 0 gives 1 to 1, a count of 5 gives 1 to 5.
    Bladscroll->setRange(1, std::max(1, n));
    Bladscroll->setValue(1);
    // Set by hand, as is the ToonBlad call below: a scroll bar already at 1 sends no valueChanged.
    txtBlad->setText(QStringLiteral("1"));
    txtAantPages->setText(n > 0 ? QStringLiteral("Totaal: ") + QString::number(n) : QString());
    cmdPrinten->setEnabled(n > 0);
    ToonBlad();
}

void Spelbladvenster::ToonBlad() {
    if (m_aantal < 1) return;
    P1->zetDocument(&m_voorbeeld);
    P1->toonPagina(Bladscroll->value());
}

void Spelbladvenster::Bladscroll_Change(int waarde) {
    txtBlad->setText(QString::number(waarde));
    ToonBlad();
}

void Spelbladvenster::P1_MouseDown() {
    txtBlad->setText(QString::number(Bladscroll->value()));
    if (Zoomfactor == 1.0) {
        // The whole page height in view.
        const double zichtbaar = P1->viewport()->height() / P1->pxPerMm() * P1->zoom();
        // The fitting zoom is the height in mm visible at real size, divided by the page height
        // plus 20 mm. For a page 297 mm high with 158.5 mm in view this gives 158.5 / 317 = 0.5.
        Zoomfactor = zichtbaar / (4 * 5 + m_voorbeeld.formaat(1).hoogte);
    } else {
        Zoomfactor = 1;
    }
    P1->zetZoom(Zoomfactor);
    ToonBlad();
}

int Spelbladvenster::cmdPrinten_Click() {
    if (m_aantal < 1) return 0;
    QPrinter printer(QPrinter::HighResolution);
    printer.setCopyCount(cmbCopies ? cmbCopies->currentText().toInt() : 1);
    Paginabereik bereik;
    // A cancelled dialog ends here, before the print document is made.
    if (!m_keuze.kies(printer, {1, m_aantal, false}, bereik)) return 0;
    // Read after the dialog, since the user may have changed the printer's copy count there. The
    // loop below resets that count to 1, otherwise the copies would be multiplied: 3 jobs of 3
    // copies.
    const int kopieen = cmbCopies ? cmbCopies->currentText().toInt() : std::max(1, printer.copyCount());
    // Made once and used for every copy.
    const std::unique_ptr<Document> document = m_print();
    Printopdracht opdracht;
    // The printer has been chosen by now, so Print need not ask again for each copy.
    opdracht.dialoog = false;
    opdracht.documentnaam = windowTitle();
    SbTaakTeller teller(m_keuze);
    for (int k = 0; k < kopieen; ++k) {
        // every copy a complete job of its own on the printer chosen in the dialog
        printer.setCopyCount(1);
        const Printresultaat r = Print(*document, printer, teller, opdracht);
        if (r.uitkomst == Printuitkomst::Mislukt && m_meldingen) m_meldingen->waarschuwing(r.fout, m_titel);
        // Stops the remaining copies as well. The result is then 0, even when earlier copies were
        // printed.
        if (r.uitkomst != Printuitkomst::Geprint) return 0;
    }
    return teller.taken;
}

}  // namespace tlm
