#include "frmCtrAnalyse.h"

#include "AnalyseKader.h"
#include "Document.h"
#include "Staat.h"
#include "Voorbeeldvenster.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kCaBreedte = 13000 / 15, kCaHoogte = 8000 / 15;
const char* const kCaKop = "QGroupBox { font-weight: bold; color: rgb(0, 0, 255); }";

}  // namespace

frmCtrAnalyse::frmCtrAnalyse(talmoro::Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder)
    : QDialog(ouder), m_st(st), m_keuze(keuze) {
    setObjectName(QStringLiteral("frmCtrAnalyse"));
    setWindowTitle(QStringLiteral("Voorkomende contracten in een zitting"));
    if (ouder) setWindowIcon(ouder->windowIcon());
    setWindowFlags(windowFlags() & ~Qt::WindowMinimizeButtonHint);
    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(8, 8, 8, 8);
    P1 = new tlm::Paginabeeld(this);
    P1->setObjectName(QStringLiteral("P1"));
    P1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    P1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hoofd->addWidget(P1, 1);
    P1->viewport()->installEventFilter(this);

    auto* onder = new QHBoxLayout;
    Frame5 = new QGroupBox(QStringLiteral("Kies een zitting"), this);
    Frame5->setStyleSheet(QString::fromLatin1(kCaKop));
    auto* f5 = new QVBoxLayout(Frame5);
    List1 = new QListWidget(Frame5);
    List1->setObjectName(QStringLiteral("List1"));
    // Room for eight sessions, as high as the list draws its rows.
    List1->addItem(QStringLiteral("Demo"));
    const int rij = std::max(List1->sizeHintForRow(0), List1->fontMetrics().height());
    List1->clear();
    List1->setFixedHeight(rij * 8 + 2 * List1->frameWidth() + 2);
    List1->setMinimumWidth(300);
    List1->setStyleSheet(QStringLiteral("font-weight: normal; color: black;"));
    f5->addWidget(List1);
    auto* soorten = new QHBoxLayout;
    chk1 = new QCheckBox(QStringLiteral("Competitiezittingen"), Frame5);
    chk2 = new QCheckBox(QStringLiteral("Losse zittingen"), Frame5);
    chk1->setObjectName(QStringLiteral("chk1"));
    chk2->setObjectName(QStringLiteral("chk2"));
    soorten->addWidget(chk1);
    soorten->addWidget(chk2);
    f5->addLayout(soorten);
    onder->addWidget(Frame5);

    auto* Frame2 = new QGroupBox(QStringLiteral("Toon lijn(en)"), this);
    Frame2->setStyleSheet(QString::fromLatin1(kCaKop));
    auto* f2 = new QHBoxLayout(Frame2);
    f2->addWidget(new QLabel(QStringLiteral("Lijn:"), Frame2));
    cmbLijnen = new QComboBox(Frame2);
    cmbLijnen->setObjectName(QStringLiteral("cmbLijnen"));
    f2->addWidget(cmbLijnen);
    onder->addWidget(Frame2, 0, Qt::AlignTop);

    auto* Frame3 = new QGroupBox(QStringLiteral("Richting"), this);
    Frame3->setStyleSheet(QString::fromLatin1(kCaKop));
    auto* f3 = new QVBoxLayout(Frame3);
    chkN = new QCheckBox(QStringLiteral("Contr in N"), Frame3);
    chkZ = new QCheckBox(QStringLiteral("Contr in Z"), Frame3);
    chkO = new QCheckBox(QStringLiteral("Contr in O"), Frame3);
    chkW = new QCheckBox(QStringLiteral("Contr in W"), Frame3);
    for (QCheckBox* c : {chkN, chkZ, chkO, chkW}) {
        c->setObjectName(QStringLiteral("chk") + c->text().right(1));
        c->setChecked(true);
        c->setStyleSheet(QStringLiteral("font-weight: normal; color: black;"));
        f3->addWidget(c);
        connect(c, &QCheckBox::clicked, this, &frmCtrAnalyse::cmbLijnen_Click);
    }
    onder->addWidget(Frame3);
    onder->addStretch(1);

    auto* rechts = new QVBoxLayout;
    chkA4hor = new QCheckBox(QStringLiteral("Print A4-horizontaal"), this);
    chkA4hor->setObjectName(QStringLiteral("chkA4hor"));
    chkA4hor->setChecked(true);
    cmdPrinten = new QPushButton(QStringLiteral("Print dit scherm"), this);
    cmdPrinten->setObjectName(QStringLiteral("cmdPrinten"));
    cmdPrinten->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 192)"));
    cmdPrinten->setEnabled(false);
    auto* Label2 = new QLabel(QStringLiteral("Doel: Contracten-analyse"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    cmdEinde = new QPushButton(QStringLiteral("Terug"), this);
    cmdEinde->setObjectName(QStringLiteral("cmdEinde"));
    cmdEinde->setStyleSheet(QStringLiteral("background-color: rgb(128, 255, 128)"));
    // The purpose stands over both buttons, so that it reads whole beside the frames.
    rechts->addStretch(1);
    rechts->addWidget(Label2, 0, Qt::AlignRight);
    rechts->addSpacing(12);
    rechts->addWidget(chkA4hor);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(cmdPrinten);
    knoppen->addWidget(cmdEinde);
    rechts->addLayout(knoppen);
    onder->addLayout(rechts);
    hoofd->addLayout(onder);
    // At least as wide as the bar below the page needs, and the window widens with it (a longer
    // session name widens the list): the least width is the layout's, the page's own the design's.
    P1->setMinimumWidth(kCaBreedte - hoofd->contentsMargins().left() - hoofd->contentsMargins().right());
    setMinimumHeight(kCaHoogte);

    connect(chk1, &QCheckBox::clicked, this, &frmCtrAnalyse::HaalZittingen_TLM);
    connect(chk2, &QCheckBox::clicked, this, &frmCtrAnalyse::HaalZittingen_TLM);
    // A session chosen with the mouse or the keyboard is analysed.
    connect(List1, &QListWidget::currentRowChanged, this, &frmCtrAnalyse::List1_Click);
    connect(cmbLijnen, qOverload<int>(&QComboBox::activated), this, &frmCtrAnalyse::cmbLijnen_Click);
    connect(cmdPrinten, &QPushButton::clicked, this, &frmCtrAnalyse::cmdPrinten_Click);
    connect(cmdEinde, &QPushButton::clicked, this, &QDialog::close);

    chk1->setChecked(true);
    chk2->setChecked(true);
    HaalZittingen_TLM();
    // As wide as the list of sessions now makes it, with the fonts of its style sheets: the window
    // opens at its size, and does not widen once it is on the screen.
    ensurePolished();
    resize(std::max(kCaBreedte, hoofd->totalMinimumSize().width()), kCaHoogte);
}

frmCtrAnalyse::~frmCtrAnalyse() {
    if (P1) P1->zetDocument(nullptr);
}

void frmCtrAnalyse::HaalZittingen_TLM() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_zittingen = modCtrAnalyse::HaalZittingen(m_st, chk1->isChecked(), chk2->isChecked(),
                                               [] { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    QApplication::restoreOverrideCursor();
    modCtrAnalyse::SorteerOpDatum(m_zittingen);
    const QSignalBlocker b(List1);
    List1->clear();
    // The entries carry no padding; the list is as wide as its longest entry needs (up to a
    // limit), so that nothing has to be scrolled sideways.
    int breedste = 0;
    for (const auto& z : m_zittingen) {
        List1->addItem(z.lijstTekst());
        breedste = std::max(breedste, List1->fontMetrics().horizontalAdvance(z.lijstTekst()));
    }
    List1->setMinimumWidth(std::clamp(breedste + List1->verticalScrollBar()->sizeHint().width() + 2 * List1->frameWidth() + 12,
                                      300, 560));
    List1->setCurrentRow(-1);
    m_gekozen = -1;
}

void frmCtrAnalyse::List1_Click() {
    const int rij = List1->currentRow();
    if (rij < 0 || rij >= static_cast<int>(m_zittingen.size())) return;
    if (rij != m_gekozen) m_gemeld.clear();
    m_gekozen = rij;
    m_gekozenZitting = m_zittingen[static_cast<size_t>(rij)].tekst;
    const int lijnen = modCtrAnalyse::LijnAantal(m_gekozenZitting);
    {
        const QSignalBlocker b(cmbLijnen);
        cmbLijnen->clear();
        cmbLijnen->addItem(QStringLiteral("Alle"));
        for (int l = 1; l <= std::min(lijnen, 26); ++l) cmbLijnen->addItem(QString(QChar(64 + l)));
        cmbLijnen->setCurrentIndex(0);
    }
    cmbLijnen_Click();
}

void frmCtrAnalyse::cmbLijnen_Click() {
    // Without a chosen session there is nothing to analyse: the window keeps its page.
    if (m_gekozen < 0) return;
    modCtrAnalyse::Keuze k;
    k.lijn = cmbLijnen->currentText();
    k.N = chkN->isChecked();
    k.O = chkO->isChecked();
    k.Z = chkZ->isChecked();
    k.W = chkW->isChecked();
    cmdPrinten->setEnabled(false);
    int status = 0;
    QString melding;
    const auto regels = modCtrAnalyse::LeesHandCtr(
        modCtrAnalyse::ZittingMap(m_st, m_zittingen[static_cast<size_t>(m_gekozen)]), k, status, &melding);
    m_st.LeesStatus = status;
    // Told once per session chosen, not again at every change of line or direction.
    if (!melding.isEmpty() && melding != m_gemeld) m_st.meldingen().waarschuwing(melding);
    m_gemeld = melding;
    if (status != 0) {
        m_telling = modCtrAnalyse::Telling{};
    } else {
        cmdPrinten->setEnabled(true);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_telling = modCtrAnalyse::TelContracten(regels);
        QApplication::restoreOverrideCursor();
    }
    m_geteld = true;
    teken();
}

modCtrAnalyse::Pagina frmCtrAnalyse::pagina() const {
    modCtrAnalyse::Pagina p;
    p.clubNaam = m_st.ClubNaam;
    p.zitting = modCtrAnalyse::Zichtbaar(m_gekozenZitting);
    p.lijn = cmbLijnen->currentText();
    p.eenLijn = p.lijn.toUpper() != u"ALLE";
    const double pxMm = P1->pxPerMm();
    p.breedte = P1->viewport()->width() / pxMm;
    p.H = P1->viewport()->height() / pxMm - 27;
    return p;
}

modCtrAnalyse::Pagina frmCtrAnalyse::papierPagina() const {
    modCtrAnalyse::Pagina p = pagina();
    // The bars keep the window's height on paper; their width follows the paper.
    p.breedte = chkA4hor->isChecked() ? 297 : 210;
    // ... as far as the paper has room for them and the axis labels under them.
    const double papier = chkA4hor->isChecked() ? 210 : 297;
    p.H = std::min(height() / P1->pxPerMm() - 27, papier - 15 - 12);
    return p;
}

void frmCtrAnalyse::teken() {
    const modCtrAnalyse::Pagina p = pagina();
    const modCtrAnalyse::Telling t = m_telling;
    tlm::Paginaformaat f;
    f.breedte = p.breedte;
    f.hoogte = p.H + 27;
    auto doc = std::make_unique<tlm::FunctieDocument>(
        1, f, [t, p](tlm::Tekenvlak& v, int) { modCtrAnalyse::TekenAnalyse(v, t, p); });
    P1->zetDocument(doc.get());
    m_doc = std::move(doc);
    P1->toonPagina(1);
}

bool frmCtrAnalyse::eventFilter(QObject* o, QEvent* e) {
    // The page follows the size of its picture once a count was made.
    if (o == P1->viewport() && e->type() == QEvent::Resize && m_geteld) teken();
    return QDialog::eventFilter(o, e);
}

void frmCtrAnalyse::cmdPrinten_Click() {
    const modCtrAnalyse::Pagina p = papierPagina();
    const modCtrAnalyse::Telling t = m_telling;
    tlm::FunctieDocument doc(1, tlm::Paginaformaat::A4(chkA4hor->isChecked() ? tlm::Stand::Liggend : tlm::Stand::Staand),
                             [t, p](tlm::Tekenvlak& v, int) { modCtrAnalyse::TekenAnalyse(v, t, p); });
    analyses::PrintAnalyse(m_st, m_keuze, doc, windowTitle());
}
