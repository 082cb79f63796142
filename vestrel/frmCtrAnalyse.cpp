/*
 * Shows the contract analysis of the session in the state and prints it. TelContracten counts the
 * chosen line, or all lines, into `telling`; TekenOpScherm draws that as a one-page document and
 * puts its image in P1; ToonRichting adds a message when a single line is chosen. Resizing redraws
 * from the same count, and printing sends it through the same drawing function with paper sizes.
 * After a count the session connection and its tables are dropped from the state.
 */
#include "frmCtrAnalyse.h"

#include "Document.h"
#include "Printen.h"
#include "Schildervlak.h"
#include "Staat.h"
#include "modLeesNBBzittingen.h"
#include "Schuifvlak.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

namespace vestrel {

namespace {
// Window sizes of the design, in twips (1440 an inch).
constexpr double kCaTwipsPerMm = 1440.0 / 25.4;
// At 96 dots an inch the opening size of 15360 by 9000 twips is about 1024 by 600 pixels.
constexpr double kCaBreedte = 15360, kCaHoogte = 9000, kCaMinBreedte = 9000, kCaMinHoogte = 6000;
}  // namespace

frmCtrAnalyse::frmCtrAnalyse(Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder)
    : QWidget(ouder, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint),
      m_st(st), m_keuze(keuze) {
    setObjectName(QStringLiteral("frmCtrAnalyse"));
    setWindowTitle(QStringLiteral("Contract-analyse"));
    // Closing deletes the window, so it must be made with new and not be used after close().
    setAttribute(Qt::WA_DeleteOnClose);
    P1 = new QLabel(this);
    P1->setObjectName(QStringLiteral("P1"));
    P1->setStyleSheet(QStringLiteral("background: white;"));
    P1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Frame2 = new QGroupBox(QStringLiteral("Toon lijnen"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* fl = new QHBoxLayout(Frame2);
    auto* label = new QLabel(QStringLiteral("Lijn:"), Frame2);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fl->addWidget(label);
    cmbLijnen = new QComboBox(Frame2);
    cmbLijnen->setObjectName(QStringLiteral("cmbLijnen"));
    cmbLijnen->setMinimumWidth(60);
    fl->addWidget(cmbLijnen);
    cmdPrinten = new QPushButton(QStringLiteral("Print dit scherm"), this);
    cmdPrinten->setObjectName(QStringLiteral("cmdPrinten"));
    cmdPrinten->setStyleSheet(QStringLiteral("background-color: #80FF80;"));
    cmdEinde = new QPushButton(QStringLiteral("Terug"), this);
    cmdEinde->setObjectName(QStringLiteral("cmdEinde"));

    const double px = pxPerMm();
    setMinimumSize(static_cast<int>(kCaMinBreedte / kCaTwipsPerMm * px), static_cast<int>(kCaMinHoogte / kCaTwipsPerMm * px));
    // Needed before the count: TelContracten reads the choice from this list and does not refill
    // it while m_bezigMetLaden is set.
    VulLijnKeuze();
    resize(static_cast<int>(kCaBreedte / kCaTwipsPerMm * px), static_cast<int>(kCaHoogte / kCaTwipsPerMm * px));
    TelContracten();
    // Cleared only after the count, because the resize above may already bring a resize event, and
    // drawing then would use an empty `telling`.
    m_bezigMetLaden = false;
    m_st.ZittingVerbinding.reset();
    m_st.ZittingTabellen.clear();

    // `activated` fires for a choice by the user only, so refilling the list in VulLijnKeuze does
    // not start a new count.
    connect(cmbLijnen, qOverload<int>(&QComboBox::activated), this, [this] { cmbLijnen_Click(); });
    connect(cmdPrinten, &QPushButton::clicked, this, [this] { cmdPrinten_Click(); });
    connect(cmdEinde, &QPushButton::clicked, this, [this] { cmdEinde_Click(); });
    Form_Resize();
}

double frmCtrAnalyse::pxPerMm() const { return logicalDpiX() / 25.4; }
// The 4 mm are the margins of 2 mm that PlaatsDelen leaves left and right of P1.
double frmCtrAnalyse::paginaBreedte() const { return width() / pxPerMm() - 4; }
double frmCtrAnalyse::vensterHoogte() const { return height() / pxPerMm(); }

// Refills the list and keeps the choice by its text, not its position: with B chosen, B stays
// chosen even if it moves. Of each LijnLijst entry only the first character is shown.
void frmCtrAnalyse::VulLijnKeuze() {
    const QString gekozen = cmbLijnen->currentText();
    cmbLijnen->clear();
    cmbLijnen->addItem(QStringLiteral("Alle"));
    for (const QString& e : m_st.LijnLijst) cmbLijnen->addItem(e.left(1));
    const int i = cmbLijnen->findText(gekozen);
    // findText gives -1 when the former line is gone; the choice then falls back to "Alle".
    cmbLijnen->setCurrentIndex(i > 0 ? i : 0);
}

void frmCtrAnalyse::TelContracten() {
    setCursor(Qt::WaitCursor);
    // The main window may have chosen another session meanwhile: its lines and heading count.
    if (!m_bezigMetLaden) VulLijnKeuze();
    modLeesNBBzittingen::MaakZittingTitel(m_st);
    // Uses the text as it stands after the refill, so a line missing from the new session is
    // counted as "Alle".
    telling = contractanalyse::TelContracten(m_st, cmbLijnen->currentText());
    unsetCursor();
}

void frmCtrAnalyse::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (m_bezigMetLaden) return;
    // The controls at once at their places (the window may just have been fitted to the screen);
    // one drawing (and one direction message) for a run of size changes.
    PlaatsDelen();
    if (m_herschikken) return;
    m_herschikken = true;
    // The timer is not restarted by later events: a burst within 150 ms gives one drawing, a
    // longer drag one for each such period. With `this` as context the call lapses if the window
    // is destroyed first.
    QTimer::singleShot(150, this, [this] {
        m_herschikken = false;
        Form_Resize();
    });
}

void frmCtrAnalyse::Form_Resize() {
    if (m_bezigMetLaden) return;
    PlaatsDelen();
    TekenOpScherm();
    ToonRichting();
}

void frmCtrAnalyse::PlaatsDelen() {
    // On a small screen the window scrolls: the controls keep their places on its surface.
    const QWidget* vlak = tlm::Werkvlak(this);
    const double px = pxPerMm();
    const int b = vlak->width(), h = vlak->height();
    // Starting 2 mm down and 16 mm shorter than the surface, the picture leaves a strip of 14 mm
    // below it for the controls.
    P1->setGeometry(static_cast<int>(2 * px), static_cast<int>(2 * px), b - static_cast<int>(4 * px),
                    h - static_cast<int>(16 * px));
    const QSize k = cmdEinde->sizeHint(), p = cmdPrinten->sizeHint(), f = Frame2->sizeHint();
    cmdEinde->setGeometry(b - static_cast<int>(3 * px) - k.width(), h - static_cast<int>(2 * px) - k.height(), k.width(), k.height());
    // The left edges are fixed places from the design: 6240 twips is about 110 mm, and 3120 for
    // the frame about 55 mm. Only cmdEinde moves with the right edge.
    cmdPrinten->setGeometry(static_cast<int>(6240 / kCaTwipsPerMm * px), h - static_cast<int>(3.5 * px) - p.height(), p.width(),
                            p.height());
    Frame2->setGeometry(static_cast<int>(3120 / kCaTwipsPerMm * px), h - static_cast<int>(2 * px) - f.height(), f.width(), f.height());
}

void frmCtrAnalyse::TekenOpScherm() {
    setCursor(Qt::WaitCursor);
    const double W = paginaBreedte(), Hf = vensterHoogte();
    // The page matches P1, 16 mm lower than the window: a height of 158 mm gives a page of 142 mm.
    // The lower bound of 1 keeps the page height positive in a very low window. The lambda refers
    // to local variables, which is possible because the page is rendered before this method
    // returns.
    tlm::FunctieDocument doc(1, tlm::Paginaformaat{W, std::max(1.0, Hf - 16)},
                             [&](tlm::Tekenvlak& v, int) { contractanalyse::TekenAnalyse(v, m_st, telling, W, Hf); });
    // Rendered at the screen's own pixels per mm, so a millimetre on the page is one in the
    // window.
    m_beeld = tlm::PaginaAfbeelding(doc, 1, pxPerMm());
    P1->setPixmap(QPixmap::fromImage(m_beeld));
    unsetCursor();
}

// Silent when all lines are counted together or when nothing was read.
void frmCtrAnalyse::ToonRichting() {
    if (!telling.EenLijnGekozen || !telling.gelezen) return;
    m_st.melding().bericht(contractanalyse::RichtingOverzicht(telling), QStringLiteral("NZ en OW-contracten in deze spellen"));
}

// The count must come first, as the drawing and the message both use the new `telling`.
void frmCtrAnalyse::cmbLijnen_Click() {
    if (m_bezigMetLaden) return;
    TelContracten();
    m_st.ZittingVerbinding.reset();
    m_st.ZittingTabellen.clear();
    TekenOpScherm();
    ToonRichting();
}

// BackupStatus reports the outcome through the state as well: 0 on success, 1 for any other
// result.
bool frmCtrAnalyse::cmdPrinten_Click() {
    m_st.BackupStatus = 0;
    // The page is 210 mm across; its heights follow the window, kept on the paper.
    const double Hf = std::min(vensterHoogte(), 290.0);
    // The drawing height is capped at 290 mm, within the 297 mm of A4: a window of 400 mm prints
    // as 290, one of 158 mm keeps its 158.
    tlm::FunctieDocument doc(1, tlm::Paginaformaat::A4(),
                             [&](tlm::Tekenvlak& v, int) { contractanalyse::TekenAnalyse(v, m_st, telling, 210, Hf); });
    QPrinter printer(QPrinter::HighResolution);
    tlm::Printopdracht opdracht;
    opdracht.documentnaam = windowTitle();
    const tlm::Printresultaat r = tlm::Print(doc, printer, m_keuze, opdracht);
    // Only a failure gives a warning; any other result without a print ends quietly, but still
    // returns false.
    if (r.uitkomst == tlm::Printuitkomst::Mislukt) m_st.waarschuwing(r.fout);
    if (r.uitkomst != tlm::Printuitkomst::Geprint) {
        m_st.BackupStatus = 1;
        return false;
    }
    ToonRichting();
    return true;
}

void frmCtrAnalyse::cmdEinde_Click() {
    // The session data is released before close(), since closing also disposes of the window.
    m_st.ZittingVerbinding.reset();
    m_st.ZittingTabellen.clear();
    close();
}

}  // namespace vestrel
