/*
 * Shows the score cards in a modal preview window and prints them. ToonScorekaarten is the one
 * path to the screen: it computes the layout, builds a preview document, hands it to P6a at the
 * zoom in m_zoom and shows page 1. The constructor, an accepted click on the sheet and a print all
 * end in it, so m_zoom is set first and the call follows. Printing builds a document of its own
 * from the same m_st and m_keuze.
 */
#include "frmToonSckrt.h"

#include "Document.h"
#include "Melding.h"
#include "Printen.h"
#include "Staat.h"
#include "UitslagPrint.h"
#include "Voorbeeldvenster.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

// Without a given choice the cards follow from the state. The choice is copied, so the caller's
// object may go afterwards; st and printerkeuze are kept by reference and must outlive the window.
// m_laatste is filled here so that laatstePrint() can be called before the first print.
frmToonSckrt::frmToonSckrt(talmoro::Staat& st, tlm::Printerkeuze& printerkeuze, QWidget* ouder,
                           const Scorekaarten::Keuze* keuze)
    : QDialog(ouder), m_st(st), m_printerkeuze(printerkeuze),
      m_keuze(keuze ? *keuze : Scorekaarten::KeuzeUitStaat(st)),
      m_laatste(std::make_unique<tlm::Printresultaat>()) {
    setObjectName(QStringLiteral("frmToonSckrt"));
    setWindowTitle(QStringLiteral("Scorekaarten"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setModal(true);
    if (ouder) setWindowIcon(ouder->window()->windowIcon());

    P6a = new tlm::Paginabeeld(this);
    P6a->setObjectName(QStringLiteral("P6a"));
    P6a->setStyleSheet(QStringLiteral("QScrollArea#P6a { background: rgb(192, 192, 192); }"));
    HScroll1 = P6a->horizontalScrollBar();
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    VScroll1 = P6a->verticalScrollBar();
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    cmdPrint = new QPushButton(QStringLiteral("Printen ..."), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdEinde = new QPushButton(QStringLiteral("Einde"), this);
    cmdEinde->setObjectName(QStringLiteral("cmdEinde"));
    Label1 = new QLabel(QStringLiteral("Beeld vergroten:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont f = Label1->font();
    f.setBold(true);
    Label1->setFont(f);
    Label2 = new QLabel(QStringLiteral("Klik in het beeld voor 1x vergroting."), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(QStringLiteral("CTRL + klik is 2x vergroting."), this);
    Label3->setObjectName(QStringLiteral("Label3"));

    auto* labels = new QGridLayout;
    labels->addWidget(Label1, 0, 0);
    labels->addWidget(Label2, 0, 1);
    labels->addWidget(Label3, 1, 1);
    auto* onder = new QHBoxLayout;
    onder->addLayout(labels);
    onder->addStretch();
    onder->addWidget(cmdPrint);
    onder->addSpacing(60);
    onder->addWidget(cmdEinde);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(P6a, 1);
    lay->addLayout(onder);

    // 12300 twips wide, the screen height less 600 twips, at the top, centred across.
    const int breedte = 820;
    setFixedWidth(breedte);
    tlm::PlaatsBovenaan(*this, breedte, 40, 300);

    connect(cmdPrint, &QPushButton::clicked, this, &frmToonSckrt::cmdPrint_Click);
    connect(cmdEinde, &QPushButton::clicked, this, &frmToonSckrt::cmdEinde_Click);
    connect(P6a, &tlm::Paginabeeld::geklikt, this, &frmToonSckrt::P6_MouseDown);
    ToonScorekaarten();
}

// Defined here because the header only declares the types behind the unique_ptr members, and
// deleting them needs the complete types.
frmToonSckrt::~frmToonSckrt() = default;

void frmToonSckrt::ToonScorekaarten() {
    m_indeling = Scorekaarten::BerekenIndeling(m_st, m_keuze, Scorekaarten::InitMaten());
    // The page holds a raw pointer to the old document, which the next assignment destroys, so it
    // is detached first.
    P6a->zetDocument(nullptr);
    m_voorbeeld = Scorekaarten::MaakVoorbeeldDocument(m_st, m_keuze);
    P6a->zetDocument(m_voorbeeld.get());
    P6a->zetZoom(m_zoom);
    P6a->toonPagina(1);
}

void frmToonSckrt::cmdPrint_Click() {
    const auto doc = Scorekaarten::MaakPrintDocument(m_st, m_keuze);
    *m_laatste = UitslagPrint(m_st, *doc, m_printer, m_eigenPrinter, m_printerkeuze, true, QStringLiteral("Scorekaarten"));
    // Runs whatever came of the print: after a cancelled dialog too, the sheet returns to 1x.
    m_zoom = 1.0;
    ToonScorekaarten();
}

void frmToonSckrt::cmdEinde_Click() { close(); }

void frmToonSckrt::P6_MouseDown(Qt::MouseButton knop, Qt::KeyboardModifiers toetsen) {
    if (knop != Qt::LeftButton) return;
    // Other modifiers, such as the keypad flag, are masked out and do not spoil the comparison.
    // From any enlargement an accepted click goes back to 1x: a plain click at 3.8 gives 1.0, not
    // 2.0. Ctrl alone, or Shift+Ctrl+Alt, matches neither case and leaves the sheet as it is.
    const Qt::KeyboardModifiers mods = toetsen & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mods == Qt::NoModifier)
        m_zoom = m_zoom != 1.0 ? 1.0 : 2.0;
    else if (mods == (Qt::ShiftModifier | Qt::ControlModifier))
        m_zoom = m_zoom != 1.0 ? 1.0 : 3.8;
    else
        return;
    ToonScorekaarten();
}

const tlm::Printresultaat& frmToonSckrt::laatstePrint() const { return *m_laatste; }
