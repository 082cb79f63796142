/*
 * Shows the standings of a session, or chosen pictures, page by page in a window that runs by
 * itself. Laden restores the saved choices and window place and then starts the standings through
 * Option1_Click; pictures start from cmdHaalAfb_Click. The cycle runs on one loop: Tik gives
 * m_cyclus the time and gets back when it wants the next turn, and Plan sets the timer for it.
 * toonPagina reads a page and fixes its heights, and the two painting widgets draw from those
 * stored values. Page measures are millimetres, turned into pixels by pxPerMm, and the settings
 * and tables live in the shared Staat.
 */
#include "frmPublish.h"

#include "Bestanden.h"
#include "Instellingen.h"
#include "Melding.h"
#include "Opnamevlak.h"
#include "Schildervlak.h"
#include "Staat.h"
#include "modAlg.h"
#include "Schuifvlak.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace tlmpublish {

namespace {

// Draws on a widget in millimetres, offset by (dx, dy) mm.
template <typename F>
void Teken(QWidget* w, double pxPerMm, double breedte, double hoogte, F tekenaar) {
    QPainter p(w);
    p.fillRect(w->rect(), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    tlm::Paginaformaat f;
    f.breedte = breedte;
    // The heading is 0 mm high in picture mode, so the format is kept at 1 mm or more.
    f.hoogte = std::max(hoogte, 1.0);
    tlm::Schildervlak v(p, pxPerMm, pxPerMm, f);
    v.zetMinimaalEenPixel(true);
    tekenaar(v);
}

QStringList Getallen(int van, int tot) {
    QStringList l;
    for (int i = van; i <= tot; ++i) l << QString::number(i);
    return l;
}

}  // namespace

// Paints from the window's current measures and state and keeps only the line number itself.
// Whoever changes `lijn` must call update() as well, as toonPagina does.
class KopVlak : public QWidget {
public:
    KopVlak(frmPublish& f, QWidget* ouder) : QWidget(ouder), m_f(f) {}
    int lijn = 1;
protected:
    void paintEvent(QPaintEvent*) override {
        const Maten& m = m_f.m_maten;
        Teken(this, m_f.pxPerMm(), m.B, m.H, [&](tlm::Tekenvlak& v) { ToonKop(v, m_f.m_st, m, lijn); });
    }
private:
    frmPublish& m_f;
};

// Paints the whole page at its full height, also the part out of sight. Scrolling only moves this
// widget inside P7a, which clips it. The measures and m_paginaHoogte must therefore be set before
// it is repainted.
class PaginaVlak : public QWidget {
public:
    PaginaVlak(frmPublish& f, QWidget* ouder) : QWidget(ouder), m_f(f) {}
protected:
    void paintEvent(QPaintEvent*) override {
        const Maten& m = m_f.m_maten;
        Teken(this, m_f.pxPerMm(), m.B, m_f.m_paginaHoogte, [&](tlm::Tekenvlak& v) {
            // No page has been chosen yet: the sheet stays white.
            if (m_f.m_pagina < 1) return;
            if (m_f.afbeeldingModus())
                ToonAfbeelding(v, m, m.W, m_f.m_beeld, m_f.m_beeldNaam);
            else if (!m_f.m_st.Overslaan(m_f.m_pagina))
                ToonRegels(v, m_f.m_st, m, m_f.m_pagina);
        });
    }
    void mousePressEvent(QMouseEvent*) override { m_f.PaginaKlik(); }
private:
    frmPublish& m_f;
};

// --- The picture chooser -----------------------------------------------------------------

diaKiesAfb::diaKiesAfb(Staat& st, Bestandskeuze kiesBestand, QWidget* ouder)
    : QDialog(ouder), m_st(st), m_kies(std::move(kiesBestand)) {
    setWindowTitle(QStringLiteral("Publish "));
    setModal(true);
    if (ouder) setWindowIcon(ouder->windowIcon());
    Frame1 = new QGroupBox(QStringLiteral("Kies de afbeeldingen"), this);
    cmdKiesAfbMap = new QPushButton(QStringLiteral("Kies een map met afbeelding(en)"), Frame1);
    lblAfbMap = new QLabel(QStringLiteral("Gekozen map:"), Frame1);
    lstFig = new QListWidget(Frame1);
    lstFig->setSelectionMode(QAbstractItemView::MultiSelection);
    lstFig->setSortingEnabled(true);
    cmdSelAll = new QPushButton(QStringLiteral("Selecteer alles"), Frame1);
    cmdSelNone = new QPushButton(QStringLiteral("Selecteer niets"), Frame1);
    cmdToonSel = new QPushButton(QStringLiteral("Toon de selectie "), this);
    CancelButton = new QPushButton(QStringLiteral("Annuleren"), this);
    auto* l1 = new QGridLayout(Frame1);
    l1->addWidget(cmdKiesAfbMap, 0, 0, 1, 2);
    l1->addWidget(lblAfbMap, 1, 0, 1, 2);
    l1->addWidget(lstFig, 2, 0, 1, 2);
    l1->addWidget(cmdSelAll, 3, 0);
    l1->addWidget(cmdSelNone, 3, 1);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Frame1);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(cmdToonSel);
    knoppen->addWidget(CancelButton);
    l->addLayout(knoppen);
    for (const auto& [w, naam] : std::initializer_list<std::pair<QWidget*, const char*>>{
             {Frame1, "Frame1"}, {cmdKiesAfbMap, "cmdKiesAfbMap"}, {lblAfbMap, "lblAfbMap"}, {lstFig, "lstFig"},
             {cmdSelAll, "cmdSelAll"}, {cmdSelNone, "cmdSelNone"}, {cmdToonSel, "cmdToonSel"},
             {CancelButton, "CancelButton"}})
        w->setObjectName(QString::fromLatin1(naam));
    connect(cmdKiesAfbMap, &QPushButton::clicked, this, [this] { cmdKiesAfbMap_Click(); });
    connect(cmdSelAll, &QPushButton::clicked, this, [this] { cmdSelAll_Click(); });
    connect(cmdSelNone, &QPushButton::clicked, this, [this] { cmdSelNone_Click(); });
    connect(cmdToonSel, &QPushButton::clicked, this, [this] { cmdToonSel_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
    connect(lstFig, &QListWidget::itemSelectionChanged, this, [this] { KnoppenBij(); });
    // Emptied before anything is chosen, so that however the dialog is closed, only
    // cmdToonSel_Click leaves names behind. cmdHaalAfb_Click relies on this: an empty list means
    // back to the standings.
    m_st.Afbeeldingen.clear();
    LeesPublAfb();
}

void diaKiesAfb::KnoppenBij() {
    // The buttons that select need a filled list; showing needs at least one selected picture too.
    const bool iets = lstFig->count() > 0;
    cmdSelAll->setEnabled(iets);
    cmdSelNone->setEnabled(iets);
    cmdToonSel->setEnabled(iets && !lstFig->selectedItems().isEmpty());
}

void diaKiesAfb::LeesPublAfb() {
    lstFig->clear();
    std::vector<AfbeeldingKeuze> lijst;
    // Without PublAfb.txt the session offers no pictures: the list stays empty.
    static_cast<void>(tlmpublish::LeesPublAfb(m_st.ZittingMap, m_st.AfbeeldingenMap, lijst));
    for (const auto& a : lijst) {
        // The item enters the list on construction, at its sorted place. Only then can it be
        // selected, since selection belongs to the list and not to a loose item.
        auto* item = new QListWidgetItem(a.naam, lstFig);
        item->setSelected(a.gekozen);
    }
    lblAfbMap->setText(QStringLiteral("Gekozen map: ") + m_st.AfbeeldingenMap);
    KnoppenBij();
    cmdToonSel->setEnabled(!lstFig->selectedItems().isEmpty());
}

void diaKiesAfb::cmdKiesAfbMap_Click() {
    lstFig->clear();
    lblAfbMap->clear();
    if (m_st.AfbeeldingenMap.isEmpty()) m_st.AfbeeldingenMap = QDir::homePath() + u'/';
    const QString bestand = m_kies ? m_kies(QStringLiteral("Kies 'n bestand in de gekozen map"), m_st.AfbeeldingenMap,
                                            QStringLiteral("Afbeeldingen (*.jpg *.bmp *.JPG *.BMP)"))
                                   : QString();
    m_st.AfbeeldingenMap = bestand;
    if (!bestand.isEmpty()) {
        // The chosen file only serves to point out its folder: picking foto/a.jpg lists the
        // pictures of foto, and a.jpg is not selected by it.
        const QFileInfo f(bestand);
        m_st.AfbeeldingenMap = f.absolutePath();
        lblAfbMap->setText(QStringLiteral("Gekozen map: ") + QDir(f.absolutePath()).dirName());
        VulLijst();
    }
    KnoppenBij();
}

void diaKiesAfb::VulLijst() {
    lstFig->clear();
    for (const QString& n : AfbeeldingBestanden(m_st.AfbeeldingenMap)) new QListWidgetItem(n, lstFig);
    // NoUpdate makes the first row current without selecting it, so the selection stays as it was.
    if (lstFig->count() > 0) lstFig->setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

void diaKiesAfb::cmdSelAll_Click() {
    lstFig->selectAll();
    if (lstFig->count() > 0) lstFig->setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

void diaKiesAfb::cmdSelNone_Click() {
    lstFig->clearSelection();
    if (lstFig->count() > 0) lstFig->setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

void diaKiesAfb::cmdToonSel_Click() {
    if (lstFig->count() > 0) {
        std::vector<AfbeeldingKeuze> lijst;
        // Names that are not selected are saved as well, with their flag, so that LeesPublAfb can
        // bring back both the list and the choice. If saving fails, the user is warned and the
        // selection is still shown this time.
        for (int i = 0; i < lstFig->count(); ++i) lijst.push_back({lstFig->item(i)->text(), lstFig->item(i)->isSelected()});
        QString fout;
        if (!SchrijfPublAfb(m_st.ZittingMap, m_st.AfbeeldingenMap, lijst, &fout))
            m_st.meldingen.waarschuwing(QStringLiteral("De keuze van de afbeeldingen kon niet worden bewaard.\r\n") + fout);
    }
    m_st.Afbeeldingen.clear();
    // The names are taken in the sorted order of the list, and that is the order of the pages:
    // page 1 is the first selected name.
    for (int i = 0; i < lstFig->count(); ++i)
        if (lstFig->item(i)->isSelected()) m_st.Afbeeldingen << lstFig->item(i)->text();
    accept();
}

void diaKiesAfb::CancelButton_Click() {
    m_st.Afbeeldingen.clear();
    reject();
}

// --- The display window --------------------------------------------------------------------

frmPublish::frmPublish(Staat& st, QWidget* ouder) : QWidget(ouder), m_st(st), m_cyclus(*this) {
    setWindowTitle(QStringLiteral("Standen in de zitting"));
    setMinimumSize(400, 460);
    // No child widget exists yet. That is no problem for resizeEvent, because Qt holds back the
    // resize event of a hidden widget until it is shown.
    resize(845, 460);
    m_start.start();
    // All times of the cycle are milliseconds on this one clock. StartCyclus, Tik and Plan must
    // read the same one, or the waiting times come out wrong.
    m_klok = [this] { return m_start.elapsed(); };
    // The file dialog and the picture chooser are reached through function members, so that they
    // can be replaced by something that does not wait for a user.
    kiesBestand = [this](const QString& titel, const QString& map, const QString& filter) {
        return QFileDialog::getOpenFileName(this, titel, map, filter);
    };
    toonKiezer = [](diaKiesAfb& d) { return d.exec() == QDialog::Accepted; };
    m_timer = new QTimer(this);
    // Single shot, because the wait differs from turn to turn: each tick returns the time of the
    // next one and Plan starts the timer again.
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] { Plan(Tik()); });

    Pkop = new KopVlak(*this, this);
    P7a = new QWidget(this);
    P7a->setAutoFillBackground(true);
    QPalette wit = P7a->palette();
    wit.setColor(QPalette::Window, Qt::white);
    P7a->setPalette(wit);
    // The nesting matters: P7 lies in P7a and is clipped by it, and the marker lblW lies in P7 and
    // so travels along when the page scrolls.
    P7 = new PaginaVlak(*this, P7a);
    lblW = new QLabel(P7);
    lblW->setStyleSheet(QStringLiteral("background-color: rgb(100, 100, 100)"));
    lblW->hide();
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) {
        // The bar counts whole millimetres downwards, while m_top is the place of the page's upper
        // edge: at value 30 the page stands 30 mm higher, at m_top = -30.
        m_top = -v;
        PlaatsPagina();
    });
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { PlaatsPagina(); });

    Frame1 = new QGroupBox(QStringLiteral("Instellingen"), this);
    Frame1->setAutoFillBackground(true);
    Option1 = new QRadioButton(QStringLiteral("Toon Zitting"), Frame1);
    Option2 = new QRadioButton(QStringLiteral("Toon afbeelding"), Frame1);
    cmdHaalAfb = new QPushButton(QStringLiteral("Kies afbeelding"), Frame1);
    cmdHaalAfb->setToolTip(QStringLiteral("Kies een afbeelding ipv zittingen lezen. "));
    chkKopItem = new QCheckBox(QStringLiteral("'Tussenstand' of 'Zittinguitslag'"), Frame1);
    chkToonSp = new QCheckBox(QStringLiteral("Aantal gesp. spellen tonen"), Frame1);
    auto lijst = [this](const QStringList& waarden) {
        auto* c = new QComboBox(Frame1);
        c->addItems(waarden);
        c->setCurrentIndex(-1);
        return c;
    };
    // The settings keep positions in these lists, not values, so each first value must agree with
    // the conversions in Keuzes. Position 2 is 3 s in the pause lists (position + 1), but 4 mm in
    // the scroll list (position + 2). Changing a list's start changes the meaning of saved
    // settings.
    cmbPauze1 = lijst(Getallen(1, 40));
    cmbLijnInterval = lijst(Getallen(1, 30));
    cmbPauze2 = lijst(Getallen(1, 40));
    cmbScroll = lijst(Getallen(2, 15));
    cmbScrollSec = lijst(Getallen(1, 15));
    cmbMargeLR = lijst(Getallen(0, 25));
    QStringList schalen;
    // Counted in tenths, so the text is exact: position 6 gives i = 13 and "1,3", the same as 0.7
    // + 6 / 10 in Keuzes::Schaal.
    for (int i = 7; i <= 30; ++i) schalen << QStringLiteral("%1,%2").arg(i / 10).arg(i % 10);
    cmbSchaal = lijst(schalen);
    auto* g = new QGridLayout(Frame1);
    g->addWidget(Option1, 0, 0, 1, 2);
    g->addWidget(Option2, 0, 2, 1, 2);
    g->addWidget(cmdHaalAfb, 0, 4, 1, 2);
    const auto rij = [&](int r, int k, const QString& label, QComboBox* c, const QString& na) {
        g->addWidget(new QLabel(label, Frame1), r, k);
        auto* h = new QHBoxLayout;
        h->addWidget(c);
        if (!na.isEmpty()) h->addWidget(new QLabel(na, Frame1));
        g->addLayout(h, r, k + 1);
    };
    rij(1, 0, QStringLiteral("Beginpauze:"), cmbPauze1, QStringLiteral("sec"));
    rij(1, 2, QStringLiteral("Lijn-interval:"), cmbLijnInterval, QStringLiteral("sec"));
    rij(1, 4, QStringLiteral("Eindpauze:"), cmbPauze2, QStringLiteral("sec"));
    rij(2, 0, QStringLiteral("Scroll mm:"), cmbScroll, QString());
    rij(2, 2, QStringLiteral("per:"), cmbScrollSec, QStringLiteral("sec"));
    rij(2, 4, QStringLiteral("Marges L-R:"), cmbMargeLR, QString());
    rij(3, 0, QStringLiteral("Schaal:"), cmbSchaal, QString());
    g->addWidget(chkKopItem, 3, 2, 1, 2);
    g->addWidget(chkToonSp, 3, 4, 1, 2);
    lblWeigering = new QLabel(this);
    lblWeigering->setStyleSheet(QStringLiteral("color: rgb(160, 0, 0); background-color: rgb(255, 255, 210)"));
    lblWeigering->hide();
    cmdHelp = new QPushButton(QStringLiteral("?"), this);
    cmdInstel = new QPushButton(QStringLiteral("Instel"), this);
    cmdEinde = new QPushButton(QStringLiteral("Einde"), this);

    for (const auto& [w, naam] : std::initializer_list<std::pair<QWidget*, const char*>>{
             {Frame1, "Frame1"}, {Option1, "Option1"}, {Option2, "Option2"}, {cmdHaalAfb, "cmdHaalAfb"},
             {chkKopItem, "chkKopItem"}, {chkToonSp, "chkToonSp"}, {cmbPauze1, "cmbPauze1"},
             {cmbLijnInterval, "cmbLijnInterval"}, {cmbPauze2, "cmbPauze2"}, {cmbScroll, "cmbScroll"},
             {cmbScrollSec, "cmbScrollSec"}, {cmbMargeLR, "cmbMargeLR"}, {cmbSchaal, "cmbSchaal"},
             {cmdHelp, "cmdHelp"}, {cmdInstel, "cmdInstel"}, {cmdEinde, "cmdEinde"}, {Pkop, "Pkop"},
             {P7a, "P7a"}, {P7, "P7"}, {lblW, "lblW"}, {VScroll1, "VScroll1"}, {HScroll1, "HScroll1"},
             {lblWeigering, "lblWeigering"}})
        w->setObjectName(QString::fromLatin1(naam));

    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(cmdHaalAfb, &QPushButton::clicked, this, [this] { cmdHaalAfb_Click(); });
    connect(cmdInstel, &QPushButton::clicked, this, [this] { cmdInstel_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    connect(cmdEinde, &QPushButton::clicked, this, [this] { close(); });
    // `activated` and `clicked` come from the user's actions only, not from setCurrentIndex or
    // setChecked, so filling the panel from the settings does not save them again.
    for (QComboBox* c : {cmbPauze1, cmbLijnInterval, cmbPauze2, cmbScroll, cmbScrollSec, cmbMargeLR, cmbSchaal})
        connect(c, &QComboBox::activated, this, [this] { KeuzeGewijzigd(); });
    connect(chkKopItem, &QCheckBox::clicked, this, [this] {
        KeuzeGewijzigd();
        if (chkKopItem->isChecked())
            m_st.meldingen.informatie(QStringLiteral("Let op! \nVergeet niet de evt correcties in NBB ook in TLM door te "
                                                     "voeren voordat u de Zittinguitslag toont!"),
                                      QStringLiteral("TLM-publiceer"));
    });
    connect(chkToonSp, &QCheckBox::clicked, this, [this] { KeuzeGewijzigd(); });
}

frmPublish::~frmPublish() = default;

// The vertical resolution serves both directions, which keeps pictures in proportion. At 96 dpi a
// millimetre is 96 / 25.4, about 3.78 pixels.
double frmPublish::pxPerMm() const { return logicalDpiY() / 25.4; }

bool frmPublish::afbeeldingModus() const { return Option2->isChecked(); }

void frmPublish::ZetKeuzes() {
    // While this is set KeuzeGewijzigd returns at once. Otherwise a change reported halfway would
    // read back a panel that is only partly filled.
    m_stil = true;
    const Keuzes& k = m_st.keuzes;
    cmbPauze1->setCurrentIndex(k.pauze1);
    cmbLijnInterval->setCurrentIndex(k.lijnInterval);
    cmbPauze2->setCurrentIndex(k.pauze2);
    cmbScroll->setCurrentIndex(k.scroll);
    cmbScrollSec->setCurrentIndex(k.scrollSec);
    cmbMargeLR->setCurrentIndex(k.margeLR);
    cmbSchaal->setCurrentIndex(k.schaal);
    chkKopItem->setChecked(k.kopItem != 0);
    chkToonSp->setChecked(k.toonSp != 0);
    m_stil = false;
}

void frmPublish::LeesKeuzes() {
    Keuzes& k = m_st.keuzes;
    // A box without a choice gives -1, and the boxes start that way, so ZetKeuzes must have filled
    // the panel before this runs.
    k.pauze1 = cmbPauze1->currentIndex();
    k.lijnInterval = cmbLijnInterval->currentIndex();
    k.pauze2 = cmbPauze2->currentIndex();
    k.scroll = cmbScroll->currentIndex();
    k.scrollSec = cmbScrollSec->currentIndex();
    k.margeLR = cmbMargeLR->currentIndex();
    k.schaal = cmbSchaal->currentIndex();
    k.kopItem = chkKopItem->isChecked() ? 1 : 0;
    k.toonSp = chkToonSp->isChecked() ? 1 : 0;
}

const Keuzes& frmPublish::keuzes() { return m_st.keuzes; }

void frmPublish::Laden() {
    // Comes first, because the window place, the panel and the measures below all use what it
    // reads.
    LeesPublIni(m_st);
    const bool eigenHoogte = m_st.MeHoog > 0;
    // The saved place is in twips, 15 to a pixel: 9000 becomes 600 pixels, and anything under 6900
    // is raised to the minimum of 460.
    if (eigenHoogte) resize(width(), std::max(460, m_st.MeHoog / 15));
    if (m_st.MeLeft > 0 || m_st.MeTop > 0) move(m_st.MeLeft / 15, m_st.MeTop / 15);
    const bool mappen = modAlg::LeesMappenIni(m_st);
    ZetKeuzes();
    lblW->hide();
    m_maten = InitMaten(m_st.keuzes);
    Option1->setChecked(true);
    if (!mappen) {
        // The disabled panel also serves as a sign that nothing could be loaded: PaginaKlik looks
        // at it and then starts no cycle.
        Frame1->setEnabled(false);
        return;
    }
    Option1_Click();
    // Only after Option1_Click, which reads the results that the height is reckoned from. A height
    // the user had before is left alone.
    if (!eigenHoogte) HoogteVoorDeLijst();
}

void frmPublish::HoogteVoorDeLijst() {
    // The rows of the longest line, the settings panel under them with a row to spare, the
    // scroll bar and the buttons; no higher than the screen.
    double rijen = 0;
    for (int lijn = 1; lijn <= aantalPaginas(); ++lijn) rijen = std::max(rijen, PaginaHoogte(m_st, m_maten, lijn));
    Frame1->adjustSize();
    const int balk = 17, onder = 40;
    // P7a->y() is the heading's height in pixels. At scale 1 a longest line of 20 rows takes 110
    // mm, and the spare row makes it 115.5 mm.
    int hoogte = P7a->y() + static_cast<int>(std::ceil((rijen + m_maten.R) * pxPerMm())) + Frame1->height() + balk + onder;
    if (const QScreen* scherm = screen()) {
        const QRect ruimte = scherm->availableGeometry();
        // The title bar and borders count on the screen but not in height(), so they are taken off
        // the room first.
        const int rand = frameGeometry().height() - height();
        hoogte = std::min(hoogte, ruimte.height() - rand);
    }
    // The window only grows here; a list that needs less leaves it as it is.
    if (hoogte > height()) resize(width(), hoogte);
}

void frmPublish::KeuzeGewijzigd() {
    if (m_stil) return;
    // The old choices are kept to see what changed, since each change asks for a different amount
    // of work: margins and scale alter the measures and thus the whole layout, boards played
    // alters the rows, and the title only the heading.
    const Keuzes oud = m_st.keuzes;
    LeesKeuzes();
    m_st.MeHoog = height() * 15;
    m_st.MeLeft = x() * 15;
    m_st.MeTop = y() * 15;
    BewaarPublIni();
    if (oud.margeLR != m_st.keuzes.margeLR || oud.schaal != m_st.keuzes.schaal) {
        m_maten = InitMaten(m_st.keuzes, !afbeeldingModus());
        Plaats_P7a();
        toonPagina(1);
    } else if (oud.toonSp != m_st.keuzes.toonSp) {
        toonPagina(1);
    } else if (oud.kopItem != m_st.keuzes.kopItem) {
        Pkop->lijn = 1;
        Pkop->update();
    }
}

void frmPublish::Option1_Click() {
    m_cyclus.stop();
    cmdHaalAfb->setEnabled(false);
    chkKopItem->setEnabled(true);
    chkToonSp->setEnabled(true);
    // Laden and cmdHaalAfb_Click call this too, without a click on the button. It must be set
    // before ToonWeigeringen and StartCyclus, because both depend on afbeeldingModus, which looks
    // at Option2.
    Option1->setChecked(true);
    modAlg::LeesSpelerNamen(m_st);
    if (!m_st.LedenOnheel) modAlg::LeesZitdata(m_st);
    // Each reader builds on the one before, so the chain goes no further once LeesFout is set; the
    // cycle is not started then either.
    if (m_st.LeesFout == 0) modAlg::LeesSpelers(m_st);
    if (m_st.LeesFout == 0) modAlg::LeesLijnUitslag(m_st);
    ToonWeigeringen();
    if (m_st.LeesFout != 0) {
        Frame1->setEnabled(false);
        return;
    }
    m_maten = InitMaten(m_st.keuzes, true);
    Plaats_P7a();
    lblW->show();
    StartCyclus();
}

void frmPublish::Option2_Click() {
    chkKopItem->setEnabled(false);
    chkToonSp->setEnabled(false);
    m_cyclus.stop();
    m_timer->stop();
    cmdHaalAfb->setEnabled(true);
    Option2->setChecked(true);
    ToonWeigeringen();
    // Without a session the heading height is 0, so Plaats_P7a gives the picture the whole height.
    // Nothing is shown until pictures are chosen.
    m_maten = InitMaten(m_st.keuzes, false);
    Plaats_P7a();
    lblW->hide();
}

void frmPublish::cmdHaalAfb_Click() {
    diaKiesAfb dia(m_st, kiesBestand, this);
    toonKiezer(dia);
    // The dialog's answer is not needed: its constructor empties the list and only a confirmed
    // choice fills it. Empty means cancelled or nothing selected, and the standings come back.
    if (!m_st.Afbeeldingen.isEmpty()) {
        lblW->show();
        StartCyclus();
    } else {
        Option1_Click();
    }
}

void frmPublish::cmdInstel_Click() {
    Frame1->setVisible(!Frame1->isVisible());
    // Someone is at the screen now: what the strip names is told in full.
    if (Frame1->isVisible() && !afbeeldingModus()) modAlg::MeldWeigeringen(m_st);
}

void frmPublish::ToonWeigeringen() {
    if (afbeeldingModus() || m_st.Weigeringen.empty()) {
        lblWeigering->clear();
        lblWeigering->setToolTip(QString());
        lblWeigering->hide();
        return;
    }
    QString tekst = m_st.Weigeringen.front().kort;
    // The strip has room for one: with three refusals it shows the first and " (en nog 2)". The
    // tooltip holds all the full messages.
    if (m_st.Weigeringen.size() > 1) tekst += QStringLiteral(" (en nog %1)").arg(m_st.Weigeringen.size() - 1);
    QStringList alles;
    for (const auto& w : m_st.Weigeringen) alles << w.melding;
    lblWeigering->setToolTip(alles.join(u'\n'));
    // The text is cut to the present width, so Plaats_P7a calls this function again when the strip
    // changes size.
    lblWeigering->setText(lblWeigering->fontMetrics().elidedText(tekst, Qt::ElideRight, lblWeigering->width() - 8));
    lblWeigering->show();
    lblWeigering->raise();
}

void frmPublish::PaginaKlik() {
    Frame1->hide();
    // The panel is hidden even when no cycle can start; a disabled one means that loading failed.
    if (!Frame1->isEnabled()) return;
    if (afbeeldingModus() && m_st.Afbeeldingen.isEmpty()) return;
    StartCyclus();   // one cycle: a click restarts it at the first line
}

void frmPublish::cmdHelp_Click() {
    m_st.meldingen.toon(
        tlm::MeldingSoort::Geen,
        QStringLiteral("Publiceren is het continue tonen van tussenstanden, zittinguitslag of afbeeldingen.\n"
                       "Daarvoor kan een monitor of overheadprojector worden gebruikt.\n\n"
                       "De knop 'Instel' vertoont een schermpje waarin de instellingen plaatsvinden.\n"
                       "Alle instellingen blijven bewaard.\n\n"
                       "Cyclus bij het tonen van een lijn:\n"
                       "\tBeginpauze:  pauzetijd vanaf het begin van tonen.\n"
                       "\tLijninterval:  tijd die volgt op beginpauze.\n"
                       "\tEindpauze:  tijd als laatste regel in beeld is.\n"
                       "\tAlleen als niet alle regels in het scherm passen:\n"
                       "\t\tScroll in mm:  vertikale opschuiving.\n"
                       "\t\tScroll in sec:  vertikale opschuiving per aantal seconden.\n"
                       "\tMargeLR:  breedte van de kleurband links en rechts.\n"
                       "\tSchaal:  Uitvergroting van de presentatie.\n\n"
                       "De knop 'Publiceren' vind je op 2 plaatsen.\n"
                       "1. In het Uitslagenscherm (7), hier wordt de laatst berekende uitslag getoond.\n"
                       "2. In het Contractenscherm (6), kies 'Monitor'. Voor tonen van tussenstanden.\n\n"),
        QStringLiteral("Help voor het Publiceer-scherm"), tlm::Knoppen::OK);
}

void frmPublish::StartCyclus() {
    m_cyclus.start(m_klok());
    // The first tick is taken at once instead of through the timer, and its result plans the
    // second.
    Plan(Tik());
}

qint64 frmPublish::Tik() { return m_cyclus.tik(m_klok()); }

void frmPublish::Plan(qint64 volgende) {
    // A negative time means that no further tick is wanted.
    if (volgende < 0) {
        m_timer->stop();
        return;
    }
    // `volgende` is a point on m_klok, not a duration: 5200 at clock 5000 waits 200 ms. A moment
    // already past becomes 0, as a timer takes no negative interval.
    m_timer->start(static_cast<int>(std::max<qint64>(0, volgende - m_klok())));
}

int frmPublish::aantalPaginas() {
    if (afbeeldingModus()) return static_cast<int>(m_st.Afbeeldingen.size());
    // Index 0 is unused, so a size of 4 means 3 lines. An empty table gives -1, and a loop from 1
    // then does nothing.
    return static_cast<int>(m_st.LijnAantallen.size()) - 1;
}

bool frmPublish::overslaan(int pagina) { return !afbeeldingModus() && m_st.Overslaan(pagina); }

void frmPublish::toonPagina(int pagina) {
    // Stored first, because the paint that follows later draws whatever page this names.
    m_pagina = pagina;
    m_top = 0;
    if (afbeeldingModus()) {
        if (pagina < 1 || pagina > m_st.Afbeeldingen.size()) return;
        m_beeldNaam = m_st.Afbeeldingen.at(pagina - 1);
        // A file that cannot be read gives an empty image. The page height then becomes that of
        // the line naming the file, which ToonAfbeelding draws.
        m_beeld = QImage(tlm::PadIn(m_st.AfbeeldingenMap, m_beeldNaam));
        m_paginaHoogte = AfbeeldingPaginaHoogte(m_maten, m_beeld);
        m_rijenHoogte = m_paginaHoogte;
    } else {
        // Results added meanwhile appear at the line change; what is refused is named in the
        // strip, and the cycle runs on.
        modAlg::LeesLijnUitslag(m_st, false);
        ToonWeigeringen();
        Pkop->lijn = pagina;
        Pkop->update();
        // A trial run: the rows are drawn on a recording surface only to learn how many there are.
        // Three rows at scale 1 make 16.5 mm, over which zetMarker spreads its steps. A skipped
        // line counts 0 rows.
        tlm::Opnamevlak telling;
        const int r = m_st.Overslaan(pagina) ? 0 : ToonRegels(telling, m_st, m_maten, pagina);
        m_paginaHoogte = std::max(PaginaHoogte(m_st, m_maten, pagina), 1.0);
        m_rijenHoogte = r * m_maten.R;
    }
    const double mm = pxPerMm();
    // The cast drops the fraction of a pixel; the extra one keeps the last row's lower edge from
    // being cut off.
    P7->resize(static_cast<int>(m_maten.B * mm), static_cast<int>(m_paginaHoogte * mm) + 1);
    // For standings the marker is a tenth of the rows' height, 11 mm for 110 mm. For a picture it
    // is the height divided by the seconds of the line interval: 120 mm at 3 s gives 40 mm.
    const double marker = afbeeldingModus() ? m_rijenHoogte / m_st.keuzes.LijnIntervalSec() : m_rijenHoogte / 10;
    lblW->setGeometry(0, 0, static_cast<int>(m_maten.M * mm), static_cast<int>(marker * mm));
    // Setting the range or value would otherwise call the bar's handler, which places the page
    // while this function is still at work.
    VScroll1->blockSignals(true);
    VScroll1->setMaximum(std::max(0, static_cast<int>(m_paginaHoogte - viewportHoogte())));
    VScroll1->setEnabled(m_paginaHoogte > viewportHoogte());
    VScroll1->setValue(0);
    VScroll1->blockSignals(false);
    PlaatsPagina();
    P7->update();
}

double frmPublish::viewportHoogte() { return P7a->height() / pxPerMm(); }

void frmPublish::zetPaginaTop(double top) {
    m_top = top;
    // The bar holds whole millimetres only. With its signals on, a top of -12.7 would set it to
    // 12, and the handler would write -12 back into m_top, so the scrolling would lose its
    // fractions.
    VScroll1->blockSignals(true);
    VScroll1->setValue(static_cast<int>(-top));
    VScroll1->blockSignals(false);
    PlaatsPagina();
}

void frmPublish::zetMarker(int stap, int stappen) {
    // Dividing by stappen + 1 leaves room below the last step. With 9 steps over 110 mm, step 9
    // starts at 99 mm, and a marker of 11 mm ends exactly at the last row.
    lblW->move(0, static_cast<int>(static_cast<double>(stap) / (stappen + 1) * m_rijenHoogte * pxPerMm()));
    lblW->show();
}

void frmPublish::PlaatsPagina() {
    const double mm = pxPerMm();
    P7->move(static_cast<int>(-HScroll1->value() * mm), static_cast<int>(m_top * mm));
    // The heading follows sideways, to stay above its columns, but not up or down: it stays in
    // view while the rows scroll.
    Pkop->move(static_cast<int>(-HScroll1->value() * mm), 0);
}

void frmPublish::Plaats_P7a() {
    // On a small screen the window scrolls: the controls keep their places on its surface.
    const QWidget* vlak = tlm::Werkvlak(this);
    const double mm = pxPerMm();
    const int kop = static_cast<int>(m_maten.H * mm);
    Pkop->setVisible(!afbeeldingModus());
    Pkop->setGeometry(0, 0, static_cast<int>(m_maten.B * mm), kop);
    const int balk = 17;
    const int onder = 40;
    // What is left between the heading and the controls: a surface 460 pixels high with a heading
    // of 40 leaves 460 - 40 - 17 - 40 = 363 for the page.
    P7a->setGeometry(0, kop, vlak->width() - balk, vlak->height() - kop - balk - onder);
    VScroll1->setGeometry(vlak->width() - balk, kop, balk, P7a->height());
    HScroll1->setGeometry(0, kop + P7a->height(), P7a->width(), balk);
    HScroll1->setMaximum(std::max(0, static_cast<int>(m_maten.B - P7a->width() / mm)));
    HScroll1->setEnabled(m_maten.B * mm > P7a->width());
    const int y = vlak->height() - onder + 6;
    cmdHelp->setGeometry(10, y, 40, 28);
    cmdInstel->setGeometry(56, y, 70, 28);
    cmdEinde->setGeometry(132, y, 70, 28);
    lblWeigering->setGeometry(210, y, std::max(0, vlak->width() - 220), 28);
    // After the new width is set, since the text is cut to it.
    if (lblWeigering->isVisible()) ToonWeigeringen();
    Frame1->adjustSize();
    Frame1->move(7, vlak->height() - Frame1->height() - onder - balk);
    // The panel lies over the lower part of the page and must stay on top to be usable.
    Frame1->raise();
    PlaatsPagina();
}

void frmPublish::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Plaats_P7a();
}

void frmPublish::BewaarPublIni() {
    QString fout;
    // A failed save gives a warning and nothing more, so the display runs on and the window can
    // still close.
    if (SchrijfPublIni(m_st, &fout)) return;
    m_st.meldingen.waarschuwing(QStringLiteral("Het bestand '") +
                                QDir::toNativeSeparators(tlm::PadIn(m_st.ProgrammaMap, QStringLiteral("TLMpubl.ini"))) +
                                QStringLiteral("' kan niet worden opgeslagen: ") + fout);
}

void frmPublish::closeEvent(QCloseEvent* e) {
    // Cycle and timer stop before the save, as its warning may wait for the user and no page
    // should turn behind it.
    m_cyclus.stop();
    m_timer->stop();
    // Pixels become twips, the reverse of Laden: 460 is saved as 6900. x() and y() include the
    // window frame, as move() expects, and height() leaves it out, as resize() does, so the window
    // does not shift between sessions.
    m_st.MeHoog = height() * 15;
    m_st.MeLeft = x() * 15;
    m_st.MeTop = y() * 15;
    BewaarPublIni();
    e->accept();
}

}  // namespace tlmpublish
