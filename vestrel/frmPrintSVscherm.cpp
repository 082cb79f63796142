#include "frmPrintSVscherm.h"

#include "Printen.h"
#include "Staat.h"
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

namespace vestrel {

namespace {

// Numbers the print jobs of several copies one after another (the back end numbers each
// call's jobs from 1).
class SvTaakTeller : public tlm::Printerkeuze {
public:
    explicit SvTaakTeller(tlm::Printerkeuze& k) : m_k(k) {}
    bool kies(QPrinter& p, const tlm::Printvraag& v, tlm::Paginabereik& b) override { return m_k.kies(p, v, b); }
    void voorTaak(QPrinter& p, int) override { m_k.voorTaak(p, ++taken); }
    int taken = 0;

private:
    tlm::Printerkeuze& m_k;
};

}  // namespace

frmPrintSVscherm::frmPrintSVscherm(Staat& st, const QString& lijnKeuze, tlm::Printerkeuze& keuze, QWidget* ouder)
    : QDialog(ouder), m_st(st), m_keuze(keuze) {
    setObjectName(QStringLiteral("frmPrintSVscherm"));
    setWindowTitle(QStringLiteral("Afdrukvoorbeeld spelverdeling"));
    resize(860, 900);
    afdruk = spelverdelingprint::BepaalAfdruk(st, st.PerHandModus, lijnKeuze);
    m_voorbeeld = spelverdelingprint::Voorbeeld(st, afdruk);

    auto* lay = new QVBoxLayout(this);
    P1 = new tlm::Paginabeeld(this);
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
    fl->addWidget(Bladscroll);
    txtAantPages = new QLineEdit(frame);
    txtAantPages->setObjectName(QStringLiteral("txtAantPages"));
    txtAantPages->setReadOnly(true);
    txtAantPages->setFrame(false);
    txtAantPages->setFixedWidth(80);
    fl->addWidget(txtAantPages);
    onder->addWidget(frame);
    onder->addStretch(1);
    onder->addWidget(new QLabel(QStringLiteral("Print-exemplaren:"), P9));
    cmbCopies = new QComboBox(P9);
    cmbCopies->setObjectName(QStringLiteral("cmbCopies"));
    for (int i = 1; i <= 10; ++i) cmbCopies->addItem(QString::number(i));
    cmbCopies->setToolTip(
        QStringLiteral("Kies hier het aantal exemplaren want 'Aantal exemplaren in het printerscherm  werkt niet."));
    onder->addWidget(cmbCopies);
    cmdPrinten = new QPushButton(QStringLiteral("Print ...."), P9);
    cmdPrinten->setObjectName(QStringLiteral("cmdPrinten"));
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
    Bladscroll->setSingleStep(1);
    Bladscroll->setPageStep(1);
    if (st.BackupStatus == 1) {
        // Left so by a failure before: nothing to show or print.
        Bladscroll->setRange(1, 1);
        txtBlad->setText(QStringLiteral("1"));
        cmdPrinten->setEnabled(false);
    } else {
        Bladscroll->setRange(1, afdruk.AantalBladen);
        Bladscroll->setValue(1);
        txtBlad->setText(QStringLiteral("1"));
        txtAantPages->setText(QStringLiteral("Totaal: ") + QString::number(afdruk.AantalBladen));
        ToonBlad();
    }

    connect(Bladscroll, &QScrollBar::valueChanged, this, [this](int w) { Bladscroll_Change(w); });
    connect(P1, &tlm::Paginabeeld::geklikt, this, [this] { P1_MouseDown(); });
    connect(cmdPrinten, &QPushButton::clicked, this, [this] { cmdPrinten_Click(); });
    connect(cmdEinde, &QPushButton::clicked, this, &QDialog::reject);
}

frmPrintSVscherm::~frmPrintSVscherm() = default;

void frmPrintSVscherm::ToonBlad() {
    if (m_st.BackupStatus == 1) return;
    P1->zetDocument(m_voorbeeld.get());
    P1->toonPagina(Bladscroll->value());
}

void frmPrintSVscherm::Bladscroll_Change(int waarde) {
    txtBlad->setText(QString::number(waarde));
    ToonBlad();
}

void frmPrintSVscherm::P1_MouseDown() {
    txtBlad->setText(QString::number(Bladscroll->value()));
    if (ZoomFactor == 1.0) {
        const double zichtbaar = P1->viewport()->height() / P1->pxPerMm() * P1->zoom();
        ZoomFactor = zichtbaar / (4 * 5 + m_voorbeeld->formaat(1).hoogte);
    } else {
        ZoomFactor = 1;
    }
    P1->zetZoom(ZoomFactor);
    ToonBlad();
}

int frmPrintSVscherm::cmdPrinten_Click() {
    const int kopieen = cmbCopies->currentText().toInt();
    QPrinter printer(QPrinter::HighResolution);
    printer.setCopyCount(kopieen);
    tlm::Paginabereik bereik;
    if (!m_keuze.kies(printer, {1, afdruk.AantalBladen, false}, bereik)) return 0;
    auto document = spelverdelingprint::Printdocument(m_st, afdruk);
    tlm::Printopdracht opdracht;
    opdracht.dialoog = false;
    opdracht.documentnaam = windowTitle();
    SvTaakTeller teller(m_keuze);
    for (int k = 0; k < kopieen; ++k) {
        // the copies of the list, not the dialog's: each one a complete job
        printer.setCopyCount(1);
        const tlm::Printresultaat r = tlm::Print(*document, printer, teller, opdracht);
        if (r.uitkomst == tlm::Printuitkomst::Mislukt) m_st.waarschuwing(r.fout);
        if (r.uitkomst != tlm::Printuitkomst::Geprint) return 0;
    }
    return teller.taken;
}

}  // namespace vestrel
