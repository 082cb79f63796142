/*
 * Lets the user choose a range of letters, a font, a title, a frame and a paper orientation, shows
 * a reduced preview and prints the range in one or more copies. Preview and print both start from
 * keuze(), which reads the controls afresh into one value, and both draw through
 * modLijnletters::TekenPagina, so they share the same page layout. The preview cuts its own copy
 * of that value down to one sheet, while printing uses the full range. The preview document
 * belongs to the dialog and the picture widget only points at it, which fixes the order in which
 * documents are replaced and released.
 */
#include "frmLijnletters.h"

#include "Document.h"
#include "Melding.h"
#include "Printen.h"
#include "Staat.h"
#include "Voorbeeldvenster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

frmLijnletters::frmLijnletters(talmoro::Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder)
    : QDialog(ouder), m_st(st), m_keuze(keuze) {
    setObjectName(QStringLiteral("frmLijnletters"));
    setWindowTitle(QStringLiteral("Print grote letters op A4 voor de lijnen A t/m Z "));
    if (ouder) setWindowIcon(ouder->windowIcon());
    setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint);
    setFixedSize(8055 / 15, 8040 / 15);

    auto* hoofd = new QHBoxLayout(this);
    P1 = new tlm::Paginabeeld(this);
    P1->setObjectName(QStringLiteral("P1"));
    P1->setFixedSize(290, 470);
    hoofd->addWidget(P1, 0, Qt::AlignTop);

    auto* Frame1 = new QGroupBox(QStringLiteral("Instellingen"), this);
    auto* f1 = new QFormLayout(Frame1);
    optStaand = new QRadioButton(QStringLiteral("op A4 staand"), Frame1);
    optLiggend = new QRadioButton(QStringLiteral("op A4 liggend (2 per blad)"), Frame1);
    optStaand->setObjectName(QStringLiteral("optStaand"));
    optLiggend->setObjectName(QStringLiteral("optLiggend"));
    f1->addRow(optStaand);
    f1->addRow(optLiggend);
    cmbVan = new QComboBox(Frame1);
    cmbTot = new QComboBox(Frame1);
    cmbFont = new QComboBox(Frame1);
    cmbCopies = new QComboBox(Frame1);
    cmbCopies->setEditable(true);
    cmbVan->setObjectName(QStringLiteral("cmbVan"));
    cmbTot->setObjectName(QStringLiteral("cmbTot"));
    cmbFont->setObjectName(QStringLiteral("cmbFont"));
    cmbCopies->setObjectName(QStringLiteral("cmbCopies"));
    // Character codes 65 to 90 give A to Z. Both lists have the same order, so vanTot_Click can
    // compare indexes instead of letters.
    for (int i = 1; i <= 26; ++i) {
        cmbVan->addItem(QString(QChar(64 + i)));
        cmbTot->addItem(QString(QChar(64 + i)));
    }
    for (int i = 1; i <= 5; ++i) cmbCopies->addItem(QString::number(i));
    cmbFont->addItems({QStringLiteral("Arial Narrow"), QStringLiteral("Arial"), QStringLiteral("Times new Roman")});
    f1->addRow(QStringLiteral("Van letter:"), cmbVan);
    f1->addRow(QStringLiteral("Tot letter:"), cmbTot);
    f1->addRow(QStringLiteral("Letterfont:"), cmbFont);
    f1->addRow(QStringLiteral("Aantal kopieën:"), cmbCopies);
    txtTitel = new QLineEdit(Frame1);
    txtTitel->setObjectName(QStringLiteral("txtTitel"));
    f1->addRow(QStringLiteral("Titeltekst:"), txtTitel);
    chkTitel = new QCheckBox(QStringLiteral("Print Titel"), Frame1);
    chkKader = new QCheckBox(QStringLiteral("Print omkadering"), Frame1);
    chkTitel->setObjectName(QStringLiteral("chkTitel"));
    chkKader->setObjectName(QStringLiteral("chkKader"));
    chkTitel->setChecked(true);
    chkKader->setChecked(true);
    f1->addRow(chkTitel);
    f1->addRow(chkKader);
    cmdPrinten = new QPushButton(QStringLiteral("Print de letters 'van-tot' ..."), Frame1);
    cmdPrinten->setObjectName(QStringLiteral("cmdPrinten"));
    cmdPrinten->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 192)"));
    f1->addRow(cmdPrinten);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(Frame1);
    rechts->addStretch(1);
    cmdEinde = new QPushButton(QStringLiteral("Einde"), this);
    cmdEinde->setObjectName(QStringLiteral("cmdEinde"));
    cmdEinde->setStyleSheet(QStringLiteral("background-color: rgb(128, 255, 128)"));
    rechts->addWidget(cmdEinde, 0, Qt::AlignRight);
    hoofd->addLayout(rechts, 1);

    // The signals are connected after the lists are filled, because adding the first item to an
    // empty combo box changes its index and would draw with a half-built form.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{optStaand, optLiggend, chkTitel, chkKader})
        connect(b, &QAbstractButton::clicked, this, &frmLijnletters::TekenLetters);
    connect(cmbFont, qOverload<int>(&QComboBox::currentIndexChanged), this, &frmLijnletters::TekenLetters);
    connect(cmbVan, qOverload<int>(&QComboBox::currentIndexChanged), this, &frmLijnletters::vanTot_Click);
    connect(cmbTot, qOverload<int>(&QComboBox::currentIndexChanged), this, &frmLijnletters::vanTot_Click);
    connect(cmdPrinten, &QPushButton::clicked, this, &frmLijnletters::cmdPrinten_Click);
    connect(cmdEinde, &QPushButton::clicked, this, &QDialog::close);
    // setChecked does not emit clicked, so the first preview has to be drawn explicitly.
    optStaand->setChecked(true);
    TekenLetters();
}

frmLijnletters::~frmLijnletters() {
    // Members are destroyed before the QWidget base deletes its children, so P1 outlives m_doc for
    // a moment and must let go of it first.
    if (P1) P1->zetDocument(nullptr);
}

void frmLijnletters::vanTot_Click() {
    // The range is never empty: a "Tot letter" before the "Van letter" moves up to it.
    if (cmbTot->currentIndex() < cmbVan->currentIndex()) {
        // Without the blocker, moving cmbTot would call this slot again and draw the preview
        // twice. With Van at F and Tot at C, Tot becomes F and one drawing follows.
        const QSignalBlocker b(cmbTot);
        cmbTot->setCurrentIndex(cmbVan->currentIndex());
    }
    TekenLetters();
}

modLijnletters::Keuze frmLijnletters::keuze() const {
    modLijnletters::Keuze k;
    k.liggend = optLiggend->isChecked();
    // at(0) needs a non-empty text; the constructor fills both lists and selects A, and neither
    // can be edited.
    k.van = cmbVan->currentText().at(0);
    k.tot = cmbTot->currentText().at(0);
    k.font = cmbFont->currentText();
    k.titel = txtTitel->text();
    k.printTitel = chkTitel->isChecked();
    k.kader = chkKader->isChecked();
    return k;
}

void frmLijnletters::TekenLetters() {
    // The preview shows the first letter, or the first sheet in landscape.
    modLijnletters::Keuze k = keuze();
    if (k.liggend)
        k.tot = std::min(k.tot, QChar(k.van.unicode() + 1));
    else
        k.tot = k.van;
    auto doc = std::make_unique<tlm::FunctieDocument>(
        1, tlm::Paginaformaat::A4(k.liggend ? tlm::Stand::Liggend : tlm::Stand::Staand),
        [k](tlm::Tekenvlak& v, int p) { modLijnletters::TekenPagina(v, k, p); });
    // P1 gets the new document before the assignment to m_doc destroys the old one, so it never
    // points at a deleted document.
    P1->zetDocument(doc.get());
    m_doc = std::move(doc);
    // A proportional reduction of the sheet that fits the preview.
    const double pxMm = P1->pxPerMm() / P1->zoom();
    const double b = k.liggend ? 297.0 : 210.0, h = k.liggend ? 210.0 : 297.0;
    // The tighter side decides. In the 290 by 470 picture a portrait sheet allows 286/210 = 1.36
    // pixels per mm across and 466/297 = 1.57 down, so the width wins; the factor 0.92 leaves a
    // margin.
    P1->zetZoom(0.92 * std::min((P1->width() - 4) / (b * pxMm), (P1->height() - 4) / (h * pxMm)));
    P1->toonPagina(1);
}

void frmLijnletters::cmdPrinten_Click() {
    bool ok = false;
    // The copies box is editable, so its text may be no number or lie outside the listed 1 to 5; a
    // larger number is accepted, while zero, negative or unreadable input ends the method without
    // printing.
    const int kopieen = static_cast<int>(cmbCopies->currentText().trimmed().toInt(&ok));
    m_geannuleerd = 0;
    const modLijnletters::Keuze k = keuze();
    const int perKopie = modLijnletters::AantalPaginas(k);
    if (!ok || kopieen < 1 || perKopie < 1) return;
    // Every copy is a print job of its own holding the whole range.
    tlm::FunctieDocument doc(kopieen * perKopie,
                             tlm::Paginaformaat::A4(k.liggend ? tlm::Stand::Liggend : tlm::Stand::Staand),
                             [k, perKopie](tlm::Tekenvlak& v, int p) {
                                 // Maps the running page number back to a page within one copy:
                                 // with 3 pages per copy, page 4 gives (4 - 1) % 3 + 1 = 1, the
                                 // first page of the second copy.
                                 modLijnletters::TekenPagina(v, k, (p - 1) % perKopie + 1);
                             });
    QPrinter printer(QPrinter::HighResolution);
    tlm::Printopdracht opdracht;
    opdracht.documentnaam = windowTitle();
    // Must equal the pages of one copy, so that the split into jobs falls exactly between copies.
    opdracht.maxPerKeer = perKopie;
    const tlm::Printresultaat r = tlm::Print(doc, printer, m_keuze, opdracht);
    if (r.uitkomst == tlm::Printuitkomst::Geannuleerd) m_geannuleerd = 1;
    if (r.uitkomst == tlm::Printuitkomst::Mislukt) {
        // A failure sets the same flag as a cancellation, but only a failure is reported to the
        // user.
        m_geannuleerd = 1;
        m_st.meldingen().waarschuwing(QStringLiteral("Het printen is mislukt: ") + r.fout);
    }
}
