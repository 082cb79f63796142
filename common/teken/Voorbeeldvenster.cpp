/*
 * Draws one page of a document into an image and puts a dialog around it for leafing, zooming and
 * printing. Paginabeeld holds the image and its sheet Vel paints it; a change of document, page or
 * zoom ends in Paginabeeld::vernieuw, which redraws the image and resizes the sheet.
 * Voorbeeldvenster clamps page numbers to the page count and the limit, hands them to the view and
 * lets werkBalkBij bring the bar in line. The count is cached in m_aantal, so
 * Voorbeeldvenster::vernieuw must run after the document grows or shrinks.
 */
#include "Voorbeeldvenster.h"

#include "Document.h"
#include "Melding.h"
#include "Schildervlak.h"
#include "Startroutine.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace tlm {

// The white sheet: shows the picture of the page.
class Paginabeeld::Vel : public QWidget {
public:
    Vel(const QImage& beeld, QWidget* ouder) : QWidget(ouder), m_beeld(beeld) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers)> bijKlik;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // With WA_OpaquePaintEvent Qt no longer clears the background, so the sheet must fill
        // every pixel itself, also where the image has rounded a pixel short.
        p.fillRect(rect(), Qt::white);
        p.drawImage(QPointF(0, 0), m_beeld);
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (bijKlik) bijKlik(e->button(), e->modifiers());
    }

private:
    // Refers to the view's own m_beeld: an image assigned there shows at the next paint, without
    // handing it over.
    const QImage& m_beeld;
};

Paginabeeld::Paginabeeld(QWidget* ouder) : QScrollArea(ouder) {
    setObjectName(QStringLiteral("Paginabeeld"));
    // The sheet must exist before vernieuw() runs at the end of this constructor, because that
    // sizes it through m_vel.
    m_vel = new Vel(m_beeld, this);
    m_vel->setObjectName(QStringLiteral("Vel"));
    m_vel->bijKlik = [this](Qt::MouseButton k, Qt::KeyboardModifiers t) { emit geklikt(k, t); };
    setWidget(m_vel);
    setWidgetResizable(false);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);
    setBackgroundRole(QPalette::Window);
    viewport()->setPalette(pal);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);
    vernieuw();
}

void Paginabeeld::zetDocument(Document* doc) {
    // The document is kept by pointer and not owned. Null is allowed and gives a blank A4 sheet.
    m_doc = doc;
    m_pagina = 1;
    vernieuw();
}

void Paginabeeld::toonPagina(int pagina) {
    // Only the lower bound is kept here. A page past the end stays in m_pagina and shows as a
    // blank sheet; Voorbeeldvenster::toonPagina clamps the upper end.
    m_pagina = std::max(1, pagina);
    vernieuw();
    verticalScrollBar()->setValue(0);
}

void Paginabeeld::zetZoom(double zoom) {
    // A zoom of zero or less would give an image without size, so the old zoom stays.
    if (zoom <= 0.0) return;
    m_zoom = zoom;
    vernieuw();
}

double Paginabeeld::pxPerMm() const {
    // Logical pixels per mm: at 96 dpi and zoom 1 this is 96 / 25.4 = 3.78, so the 210 mm of an A4
    // sheet take 794 pixels.
    const int dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    return m_zoom * dpi / 25.4;
}

void Paginabeeld::vernieuw() {
    const double px = pxPerMm();
    const double dpr = std::max(1.0, devicePixelRatioF());
    if (m_doc && m_pagina <= m_doc->aantalPaginas()) {
        // The image is made in device pixels, so that it stays sharp on a scaled screen: at a
        // ratio of 2, 3.78 becomes 7.56 pixels per mm.
        m_beeld = PaginaAfbeelding(*m_doc, m_pagina, px * dpr);
    } else {
        // The blank sheet takes the size of page 1, which is thus also asked of a document without
        // pages.
        const Paginaformaat f = m_doc ? m_doc->formaat(1) : Paginaformaat::A4();
        m_beeld = QImage(static_cast<int>(std::lround(f.breedte * px * dpr)),
                         static_cast<int>(std::lround(f.hoogte * px * dpr)),
                         QImage::Format_ARGB32_Premultiplied);
        m_beeld.fill(Qt::white);
    }
    m_beeld.setDevicePixelRatio(dpr);
    // Back to logical pixels for the widget: a blank A4 sheet at ratio 1.5 is 1191 device pixels
    // wide and gives 1191 / 1.5 = 794.
    m_vel->setFixedSize(static_cast<int>(std::lround(m_beeld.width() / dpr)),
                        static_cast<int>(std::lround(m_beeld.height() / dpr)));
    // Steps of 20 mm.
    const int stap = std::max(1, static_cast<int>(std::lround(20.0 * px)));
    verticalScrollBar()->setSingleStep(stap);
    horizontalScrollBar()->setSingleStep(stap);
    // Another page of the same size leaves the sheet's size as it was, which causes no repaint by
    // itself.
    m_vel->update();
}

// The dialog keeps references to `doc` and `keuze`, so both must outlive it.
Voorbeeldvenster::Voorbeeldvenster(Document& doc, Printerkeuze& keuze, QWidget* ouder)
    : QDialog(ouder), m_doc(doc), m_keuze(keuze) {
    setWindowTitle(QStringLiteral("Afdrukvoorbeeld"));
    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(2, 2, 2, 2);

    P7a = new Paginabeeld(this);
    P7a->setObjectName(QStringLiteral("P7a"));
    hoofd->addWidget(P7a, 1);

    auto* P9 = new QWidget(this);
    P9->setObjectName(QStringLiteral("P9"));
    auto* rijen = new QVBoxLayout(P9);
    rijen->setContentsMargins(4, 2, 4, 2);
    rijen->setSpacing(2);
    auto* balk = new QHBoxLayout;
    balk->setContentsMargins(0, 0, 0, 0);
    rijen->addLayout(balk);
    m_rij1 = balk;
    auto* lblPagina = new QLabel(QStringLiteral("Pagina:"), P9);
    lblPagina->setObjectName(QStringLiteral("Label1"));
    balk->addWidget(lblPagina);
    cmdVorige = new QPushButton(QStringLiteral("<"), P9);
    cmdVorige->setObjectName(QStringLiteral("cmdVorige"));
    cmdVorige->setToolTip(QStringLiteral("Vorige pagina"));
    // In a QDialog push buttons are auto-default, and Enter would then press one of them; each
    // button of the bar turns this off.
    cmdVorige->setAutoDefault(false);
    balk->addWidget(cmdVorige);
    Bladscroll = new QScrollBar(Qt::Horizontal, P9);
    Bladscroll->setObjectName(QStringLiteral("Bladscroll"));
    Bladscroll->setMinimumWidth(120);
    Bladscroll->setSingleStep(1);
    Bladscroll->setPageStep(1);
    balk->addWidget(Bladscroll);
    cmdVolgende = new QPushButton(QStringLiteral(">"), P9);
    cmdVolgende->setObjectName(QStringLiteral("cmdVolgende"));
    cmdVolgende->setToolTip(QStringLiteral("Volgende pagina"));
    cmdVolgende->setAutoDefault(false);
    balk->addWidget(cmdVolgende);
    txtBlad = new QLabel(P9);
    txtBlad->setObjectName(QStringLiteral("txtBlad"));
    txtBlad->setMinimumWidth(24);
    txtBlad->setAlignment(Qt::AlignCenter);
    balk->addWidget(txtBlad);
    txtAantPages = new QLabel(P9);
    txtAantPages->setObjectName(QStringLiteral("txtAantPages"));
    balk->addWidget(txtAantPages);
    balk->addSpacing(12);
    auto* lblZoom = new QLabel(QStringLiteral("Zoom:"), P9);
    lblZoom->setObjectName(QStringLiteral("lblZoom"));
    balk->addWidget(lblZoom);
    cmbZoom = new QComboBox(P9);
    cmbZoom->setObjectName(QStringLiteral("cmbZoom"));
    // The factor itself is the item's data, the text only its percentage (0.75 gives "75%"). Index
    // 2 is 1.0, the zoom the view starts with, and is chosen before the signal is connected.
    for (double z : {0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 4.0})
        cmbZoom->addItem(QString::number(qRound(z * 100)) + u'%', z);
    cmbZoom->setCurrentIndex(2);
    balk->addWidget(cmbZoom);
    m_extra = new QHBoxLayout;
    balk->addLayout(m_extra);
    balk->addStretch(1);
    cmdPrint = new QPushButton(QStringLiteral("Printen ..."), P9);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setAutoDefault(false);
    balk->addWidget(cmdPrint);
    cmdEinde = new QPushButton(QStringLiteral("Einde"), P9);
    cmdEinde->setObjectName(QStringLiteral("cmdEinde"));
    cmdEinde->setAutoDefault(false);
    balk->addWidget(cmdEinde);
    m_rij2 = new QHBoxLayout;
    m_rij2->setContentsMargins(0, 0, 0, 0);
    rijen->addLayout(m_rij2);
    hoofd->addWidget(P9);

    connect(cmdVorige, &QPushButton::clicked, this, [this] { toonPagina(pagina() - 1); });
    connect(cmdVolgende, &QPushButton::clicked, this, [this] { toonPagina(pagina() + 1); });
    // Reacts when the user moves the bar; werkBalkBij blocks this signal while it sets the bar
    // itself.
    connect(Bladscroll, &QScrollBar::valueChanged, this, [this](int v) {
        if (v != pagina()) toonPagina(v);
    });
    connect(cmbZoom, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) zetZoom(cmbZoom->itemData(i).toDouble());
    });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdEinde, &QPushButton::clicked, this, &QDialog::accept);

    resize(900, 800);
    P7a->zetDocument(&m_doc);
    vernieuw();
}

// Deletes only the printer made in cmdPrint_Click, which has no Qt parent; one given through
// zetPrinter stays with its owner.
Voorbeeldvenster::~Voorbeeldvenster() { delete m_eigenPrinter; }

void Voorbeeldvenster::setVisible(bool zichtbaar) {
    // Only on the way from hidden to shown, and before the base class shows the dialog, so that it
    // opens with the bar already divided.
    if (zichtbaar && !isVisible()) VerdeelBalk();
    QDialog::setVisible(zichtbaar);
}

void Voorbeeldvenster::VerdeelBalk() {
    // Nothing to move without own controls, and nothing left to do once m_extra hangs under
    // m_rij2: a second call returns here.
    if (!m_extra || m_extra->count() == 0 || m_extra->parent() == m_rij2) return;
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s || !layout()) return;
    layout()->activate();
    const QMargins kader = VerwachtKader(this);
    // On a screen 1024 wide with a thin frame this gives 1024 - 4 - 4 = 1016: a window that needs
    // 1000 keeps its single bar, one that needs 1100 is divided.
    const int ruimte = s->availableGeometry().width() - std::max(kader.left(), 4) - std::max(kader.right(), 4);
    if (std::max(minimumWidth(), layout()->totalMinimumSize().width()) <= std::max(ruimte, 0)) return;
    // The window's own controls under the bar, in as many rows as they need: each row as wide
    // as the screen holds (the window's and the bar's margins off).
    const int plek = m_rij1->indexOf(m_extra);
    m_rij1->takeAt(plek);  // the item taken is the row of controls itself
    // addLayout refuses a layout that still has a parent.
    m_extra->setParent(nullptr);
    m_rij2->addLayout(m_extra);
    auto* rijen = qobject_cast<QBoxLayout*>(m_rij2->parent());
    const int rijBreedte = ruimte - 24;
    QHBoxLayout* rij = m_extra;
    // m_extra is emptied first, because it is itself the first row and is filled again below; the
    // pointer from extraBalk() stays valid.
    std::vector<QLayoutItem*> items;
    while (m_extra->count() > 0) items.push_back(m_extra->takeAt(0));
    int breedte = 0;
    for (QLayoutItem* it : items) {
        const int b = it->sizeHint().width();
        // With 992 to fill, a spacing of 6 and controls of 500, 400 and 300: 500 + 6 + 400 = 906
        // fits, 906 + 6 + 300 = 1212 does not, so the third starts a new row. A control wider than
        // a whole row gets one to itself, since an empty row never breaks.
        if (breedte > 0 && breedte + m_extra->spacing() + b > rijBreedte && rijen) {
            rij->addStretch(1);
            rij = new QHBoxLayout;
            rij->setContentsMargins(0, 0, 0, 0);
            rijen->addLayout(rij);
            breedte = 0;
        }
        breedte += (breedte > 0 ? m_extra->spacing() : 0) + b;
        if (QLayout* l = it->layout()) {
            l->setParent(nullptr);
            rij->addLayout(l);
        } else if (QWidget* w = it->widget()) {
            rij->addWidget(w);
            // addWidget makes a new layout item, so the old one goes; the widget itself is
            // untouched. Layouts and spacers are their own items and move over as they are.
            delete it;
        } else {
            rij->addItem(it);
        }
    }
    rij->addStretch(1);
    m_rij2->addStretch(1);
    // The bar's rows first, then the window's layout, which gives the window its least size.
    if (QWidget* balk = m_rij1->parentWidget()) {
        if (QLayout* r = balk->layout()) {
            r->invalidate();
            r->activate();
        }
        balk->updateGeometry();
    }
    layout()->invalidate();
    layout()->activate();
}

bool Voorbeeldvenster::zetPaginaLimiet(int max) {
    // A negative limit counts as 0, no limit. With page 3 on view and a limit of 2 the view then
    // steps back to page 2.
    m_limiet = std::max(0, max);
    werkBalkBij();
    if (pagina() > getoondePaginas()) toonPagina(getoondePaginas());
    return paginaLimietBereikt();
}

bool Voorbeeldvenster::begrensPaginas(int max) {
    const bool meer = zetPaginaLimiet(max);
    // The limit holds without m_meldingen too; only the message is left out.
    if (meer && m_meldingen)
        m_meldingen->waarschuwing(QStringLiteral("\r\nEr worden niet meer dan ") + QString::number(max) +
                                  QStringLiteral(" pagina's tegelijk geprint!\r\n"));
    return meer;
}

bool Voorbeeldvenster::paginaLimietBereikt() const { return m_limiet > 0 && m_aantal > m_limiet; }

int Voorbeeldvenster::getoondePaginas() const {
    return m_limiet > 0 ? std::min(m_aantal, m_limiet) : m_aantal;
}

int Voorbeeldvenster::pagina() const { return P7a->pagina(); }

void Voorbeeldvenster::toonPagina(int pagina) {
    // An empty document offers 0 pages, and std::clamp needs an upper bound not below the lower,
    // hence at least 1.
    const int p = std::clamp(pagina, 1, std::max(1, getoondePaginas()));
    const bool anders = p != P7a->pagina();
    P7a->toonPagina(p);
    werkBalkBij();
    // Sent last, so that a slot finds view and bar up to date. vernieuw() can also move the page,
    // but sends no signal.
    if (anders) emit paginaGewijzigd(p);
}

void Voorbeeldvenster::zetZoom(double zoom) {
    P7a->zetZoom(zoom);
    const int i = cmbZoom->findData(zoom);
    // Without the blocker the new index would call zetZoom again. A zoom that is not in the list
    // leaves the box as it was.
    const QSignalBlocker stil(cmbZoom);
    if (i >= 0) cmbZoom->setCurrentIndex(i);
}

double Voorbeeldvenster::zoom() const { return P7a->zoom(); }

void Voorbeeldvenster::vernieuw() {
    m_aantal = m_doc.aantalPaginas();
    const int p = std::clamp(P7a->pagina(), 1, std::max(1, getoondePaginas()));
    P7a->toonPagina(p);
    werkBalkBij();
}

void Voorbeeldvenster::werkBalkBij() {
    const int n = getoondePaginas();
    const int p = P7a->pagina();
    {
        // A smaller range can move the bar's value by itself, which would call toonPagina in the
        // middle of this update.
        const QSignalBlocker stil(Bladscroll);
        Bladscroll->setRange(1, std::max(1, n));
        Bladscroll->setValue(p);
    }
    Bladscroll->setEnabled(n > 1);
    cmdVorige->setEnabled(p > 1);
    cmdVolgende->setEnabled(p < n);
    txtBlad->setText(QString::number(p));
    // The total is that of the document, also when the limit offers fewer pages.
    txtAantPages->setText(QStringLiteral("(Totaal %1)").arg(m_aantal));
    cmdPrint->setEnabled(m_aantal > 0);
}

Printresultaat Voorbeeldvenster::cmdPrint_Click() {
    QPrinter* printer = m_printer;
    if (!printer) {
        // Made at the first print without a printer set, then kept for later ones.
        if (!m_eigenPrinter) m_eigenPrinter = new QPrinter(QPrinter::HighResolution);
        printer = m_eigenPrinter;
    }
    // Stored before the message and the signal, so that laatstePrint() already gives this result
    // to whoever reacts to them.
    m_laatste = Print(m_doc, *printer, m_keuze, m_opdracht);
    if (m_laatste.uitkomst == Printuitkomst::Mislukt && m_meldingen)
        m_meldingen->waarschuwing(m_laatste.fout);
    emit geprint(m_laatste);
    return m_laatste;
}

void PlaatsBovenaan(QWidget& w, int breedte, int minder, int minHoogte) {
    if (QScreen* s = QApplication::primaryScreen()) {
        const QRect g = s->availableGeometry();
        w.resize(breedte, std::max(minHoogte, g.height() - minder));
        // On a free area 1920 wide a window of 900 gets x = (1920 - 900) / 2 = 510, plus the
        // area's own left edge.
        w.move(g.x() + (g.width() - breedte) / 2, g.y());
        // On a screen lower than that least height: within it (with a scroll area where the
        // window needs one).
        if (w.isVisible()) PasGegroeidVensterInScherm(&w);
    }
}

}  // namespace tlm
