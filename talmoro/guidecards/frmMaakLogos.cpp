/*
 * Lets the user place a logo on a view of the printed page, scale it and store it under a name in
 * a sorted list that is kept in LogoInfo.txt. Position and size are held in twips and the scale as
 * a percentage; drawing, labels and the stored record are all derived from these, so the pixels on
 * the screen are never the source. A slider move, a drag, a click in the list or a newly chosen
 * picture changes that state, after which the logo is placed again. Each save passes on both the
 * records as last read or written and the new list, so the last known records must be renewed
 * after every save that succeeds and left alone after one that fails.
 */
#include "frmMaakLogos.h"

#include "Bestanden.h"
#include "Codepagina.h"
#include "Getallen.h"
#include "Melding.h"
#include "Namen.h"
#include "Staat.h"
#include "Vensterdelen.h"

#include <QBuffer>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// There are 567 twips to a centimetre, so 21 cm x 567 = 11907.
constexpr int kLogoPaginaTwips = 11907;  // 210 mm

// The page: the caller's picture with a light blue grid every centimetre.
class LogoPagina : public QWidget {
public:
    // Takes a picture that may be null; the page is then plain white under the grid.
    LogoPagina(const QImage& beeld, QWidget* ouder) : QWidget(ouder), m_beeld(beeld) {}
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        if (!m_beeld.isNull()) p.drawImage(rect(), m_beeld);
        p.setPen(QColor(210, 210, 255));
        // The step stays a double, so that rounding does not add up across the page and the last
        // grid line still lies at its true centimetre.
        const double stap = 567.0 / frmMaakLogos::kTwipsPerPixel;
        for (double y = 0; y < height(); y += stap) p.drawLine(QPointF(0, y), QPointF(width(), y));
        for (double x = 0; x < width(); x += stap) p.drawLine(QPointF(x, 0), QPointF(x, height()));
    }
private:
    QImage m_beeld;
};

// The logo: the picture at its scale, or a dotted frame with its diagonals; dragged by the mouse.
class LogoVlak : public QWidget {
public:
    // The callback gets the distance dragged in pixels; this widget does not move itself. The
    // window turns the distance into twips and sets the geometry, so the stored position and the
    // drawn one stay together.
    LogoVlak(QWidget* ouder, std::function<void(QPoint)> verschuif) : QWidget(ouder), m_verschuif(std::move(verschuif)) {}
    QImage beeld;
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(192, 255, 192));
        const int r = width() - 2, o = height() - 2;
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(0, 0, r, o);
        p.drawLine(0, 0, r, o);
        p.drawLine(0, height() - 1, width() - 1, 0);
        // The picture is stretched to the widget, so the size set by PlaatsLogo is what makes the
        // scale visible; a picture without transparency covers the frame and diagonals drawn
        // before it.
        if (!beeld.isNull()) p.drawImage(rect(), beeld);
    }
    void mousePressEvent(QMouseEvent* e) override {
        m_slepen = true;
        // The grabbed point, in the widget's own coordinates. Because the widget moves along with
        // the mouse, this point comes under the pointer again after each move, and the next
        // difference counts just the new movement. It must therefore not be updated while
        // dragging.
        m_begin = e->position().toPoint();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (m_slepen && (e->buttons() & Qt::LeftButton)) m_verschuif(e->position().toPoint() - m_begin);
    }
    void mouseReleaseEvent(QMouseEvent*) override { m_slepen = false; }
private:
    std::function<void(QPoint)> m_verschuif;
    bool m_slepen = false;
    QPoint m_begin;
};

// Without a colour the label keeps the colour of the window's style. The label belongs to its
// parent, which deletes it.
QLabel* LogoLabel(const QString& tekst, QWidget* ouder, bool vet = false, const char* kleur = nullptr) {
    auto* l = new QLabel(tekst, ouder);
    QFont f = l->font();
    f.setBold(vet);
    l->setFont(f);
    if (kleur) l->setStyleSheet(QStringLiteral("color: %1;").arg(QString::fromLatin1(kleur)));
    return l;
}

// The library's order: Dutch, letter case ignored, an accented letter with its base letter.
bool LogoKleiner(const QString& a, const QString& b) { return tlm::NederlandsVoor(a, b); }

}  // namespace

// Builds the widgets, connects them and only then loads the list and the starting state. Reading
// the list can already show a warning, before the window itself is on the screen. The parent may
// be null.
frmMaakLogos::frmMaakLogos(talmoro::Staat& st, const QImage& paginaBeeld, std::function<void()> naTerug,
                           QWidget* ouder)
    : QDialog(ouder), m_st(st), m_pagina(paginaBeeld), m_naTerug(std::move(naTerug)) {
    setObjectName(QStringLiteral("frmMaakLogos"));
    setWindowTitle(QStringLiteral("Aanmaken en onderhouden van logo's voor gebruik op gidsbriefjes."));
    if (ouder) setWindowIcon(ouder->windowIcon());

    // --- Top: purpose and way of working ---
    auto* doel = new QVBoxLayout;
    doel->addWidget(LogoLabel(QStringLiteral("Doel van dit programma."), this, true, "blue"));
    doel->addWidget(LogoLabel(QStringLiteral("Tonen van afbeeldingen, logo's ed op Gidsbriefjes."), this));
    lblModus = LogoLabel(QString(), this, true, "blue");
    lblModus->setObjectName(QStringLiteral("lblModus"));
    doel->addWidget(lblModus);
    doel->addStretch();
    auto* werkwijze = new QGroupBox(QStringLiteral("Werkwijze per afbeelding"), this);
    werkwijze->setStyleSheet(QStringLiteral("QGroupBox { color: blue; font-weight: bold; }"));
    auto* ww = new QVBoxLayout(werkwijze);
    for (const char* r : {"1. Kies een afbeelding op de pc. ",
                          "2. Maak de afbeelding (met de schuifbalk) op de gewenste grootte.",
                          "3. Sleep de afbeelding (hieronder) naar de gewenste positie.",
                          "4. Type onderaan een  herkenbare naam. (zie Toelichting ...)",
                          "5. Bewaar deze afbeelding met zijn instellingen met de knop 'Situatie opslaan'. ",
                          "Vervolgens maakt u op het scherm van de gidsbriefjes de keus welke afbeelding(en) u erop wilt zien.",
                          "Met de knop \"Toon 1e blad\" kunt u uw keus controleren.  ",
                          "Tbv figuren onderaan elk gidsbriefje kun je afstand ertussen vergroten, zie voorscherm."}) {
        auto* l = new QLabel(QString::fromUtf8(r), werkwijze);
        l->setStyleSheet(QStringLiteral("color: black; font-weight: normal;"));
        // The steps wrap in their frame, so that the window keeps to the screen.
        l->setWordWrap(true);
        ww->addWidget(l);
    }

    // --- Choose and work ---
    auto* verwerk = new QGroupBox(QStringLiteral("Kies en verwerk"), this);
    verwerk->setObjectName(QStringLiteral("fraKies"));
    auto* vk = new QVBoxLayout;
    cmdKiesAfb = tlm::Knop(QStringLiteral("Kies een nieuwe afbeelding op de pc"), QStringLiteral("cmdKiesAfb"), verwerk,
                           QStringLiteral("#c0ffc0"));
    vk->addWidget(cmdKiesAfb);
    auto* eind = new QHBoxLayout;
    eind->addWidget(new QLabel(QStringLiteral("<Kleiner"), verwerk));
    eind->addStretch();
    eind->addWidget(new QLabel(QStringLiteral("Groter>"), verwerk));
    vk->addLayout(eind);
    HScroll2 = new QScrollBar(Qt::Horizontal, verwerk);
    HScroll2->setObjectName(QStringLiteral("HScroll2"));
    // The slider holds 100 minus the percentage, so 0..99 stands for 100% down to 1%; a scale of
    // 0, which would leave no logo, cannot be reached. With the inverted appearance 99 (1%) lies
    // at the left, under "<Kleiner".
    HScroll2->setRange(0, 99);
    HScroll2->setSingleStep(1);
    HScroll2->setPageStep(5);
    HScroll2->setInvertedAppearance(true);  // 99 at the left end
    vk->addWidget(HScroll2);
    lblVerkleining = new QLabel(QStringLiteral("Verkleining = "), verwerk);
    lblVerkleining->setObjectName(QStringLiteral("lblVerkleining"));
    lblVerkleining->setAlignment(Qt::AlignCenter);
    vk->addWidget(lblVerkleining);
    lblAfmeting = new QLabel(QStringLiteral("Printafmeting: "), verwerk);
    lblAfmeting->setObjectName(QStringLiteral("lblAfmeting"));
    lblAfmeting->setAlignment(Qt::AlignCenter);
    vk->addWidget(lblAfmeting);
    cmdToelicht = tlm::Knop(QStringLiteral("Toelichting op de naamgeving"), QStringLiteral("cmdToelicht"), verwerk,
                            QStringLiteral("#ffffc0"));
    vk->addWidget(cmdToelicht);
    auto* lijstKant = new QVBoxLayout;
    lijstKant->addWidget(new QLabel(QStringLiteral("Reeds gemaakte afbeeldingen:"), verwerk));
    List1 = new QListWidget(verwerk);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(QFont(QStringLiteral("Courier New"), 9));
    lijstKant->addWidget(List1);
    auto* lijstKnoppen = new QHBoxLayout;
    cmdVerwijderLogo = tlm::Knop(QStringLiteral("Verwijder afbeelding"), QStringLiteral("cmdVerwijderLogo"), verwerk);
    cmdSitOpslaan = tlm::Knop(QStringLiteral("Situatie opslaan"), QStringLiteral("cmdSitOpslaan"), verwerk,
                              QStringLiteral("#c0ffc0"));
    lijstKnoppen->addWidget(cmdVerwijderLogo);
    lijstKnoppen->addWidget(cmdSitOpslaan);
    lijstKant->addLayout(lijstKnoppen);
    // The outer layout is installed on the group box here, after both columns are filled; their
    // widgets already have the box as parent.
    auto* kiesRij = new QHBoxLayout(verwerk);
    kiesRij->addLayout(vk, 1);
    kiesRij->addLayout(lijstKant, 2);

    auto* boven = new QHBoxLayout;
    boven->addLayout(doel);
    boven->addWidget(werkwijze, 1);
    boven->addWidget(verwerk, 2);

    // --- The page view ---
    auto* sleep = LogoLabel(QStringLiteral("Sleep de afbeelding naar de gewenste positie."), this, true);
    P0 = new QScrollArea(this);
    P0->setObjectName(QStringLiteral("P0"));
    P0->setStyleSheet(QStringLiteral("QScrollArea#P0 { background: rgb(255, 255, 192); border: 1px solid black; }"));
    const int paginaBreedte = kLogoPaginaTwips / kTwipsPerPixel;
    // A given picture sets the height by its own proportions: one of 1000 x 1400 pixels gives 1.4
    // times the page width. Without a picture it is A4, 297 x 567 / 10 = 16839 twips. The test on
    // width 0 keeps the division from failing.
    const int paginaHoogte = m_pagina.isNull() || m_pagina.width() == 0
                                 ? 297 * 567 / 10 / kTwipsPerPixel
                                 : m_pagina.height() * paginaBreedte / m_pagina.width();
    // Made without a parent, since setWidget hands the page to the scroll area, which then owns
    // it.
    P1 = new LogoPagina(m_pagina, nullptr);
    P1->setObjectName(QStringLiteral("P1"));
    P1->setFixedSize(paginaBreedte, paginaHoogte);
    P0->setWidget(P1);
    // A child of the page and not of the scroll area: its coordinates count from the page's corner
    // and it scrolls along with the page.
    P7 = new LogoVlak(P1, [this](QPoint d) {
        ZetPositie(m_links + d.x() * kTwipsPerPixel, m_boven + d.y() * kTwipsPerPixel);
    });
    P7->setObjectName(QStringLiteral("P7"));

    // --- Bottom bar ---
    txtLogonaam = new QLineEdit(this);
    txtLogonaam->setObjectName(QStringLiteral("txtLogonaam"));
    // Typing stops at the width the name has in a record.
    txtLogonaam->setMaxLength(modLogos::NaamBreedte);
    cmdEinde = tlm::Knop(QStringLiteral("Terug"), QStringLiteral("cmdEinde"), this, QStringLiteral("#80ff80"));
    auto* balk = new QHBoxLayout;
    balk->addWidget(new QLabel(QStringLiteral("Geef deze instellingen een naam:"), this));
    balk->addWidget(txtLogonaam, 1);
    balk->addStretch();
    balk->addWidget(cmdEinde);

    auto* hoofd = new QVBoxLayout(this);
    hoofd->addLayout(boven);
    hoofd->addWidget(sleep);
    hoofd->addWidget(P0, 1);
    hoofd->addLayout(balk);
    resize(paginaBreedte + 60, 700);

    connect(cmdKiesAfb, &QPushButton::clicked, this, &frmMaakLogos::cmdKiesAfb_Click);
    connect(HScroll2, &QScrollBar::valueChanged, this, &frmMaakLogos::HScroll2_Change);
    connect(List1, &QListWidget::itemClicked, this, &frmMaakLogos::List1_Click);
    connect(cmdSitOpslaan, &QPushButton::clicked, this, &frmMaakLogos::cmdSitOpslaan_Click);
    connect(cmdVerwijderLogo, &QPushButton::clicked, this, &frmMaakLogos::cmdVerwijderLogo_Click);
    connect(cmdToelicht, &QPushButton::clicked, this, &frmMaakLogos::cmdToelicht_Click);
    connect(cmdEinde, &QPushButton::clicked, this, &frmMaakLogos::cmdEinde_Click);

    // Load.
    cmdSitOpslaan->setEnabled(false);
    LeesLogoInfo();
    cmdVerwijderLogo->setEnabled(false);
    Verkleining = 50;
    {
        // The slider is already connected; without the blocker, setting it would draw the logo
        // before its starting position is set below.
        const QSignalBlocker stil(HScroll2);
        HScroll2->setValue(50);
    }
    // With another mode the label stays empty.
    if (m_st.LogoModus == u"GIDS") lblModus->setText(QStringLiteral("Bezig met de 'Gidsbriefjes'"));
    else if (m_st.LogoModus == u"INVUL") lblModus->setText(QStringLiteral("Bezig met 'Persoonlijk A4-Scoreformulier'"));
    // Two centimetres from the left and the top: 2 x 567 = 1134 twips.
    m_links = 1134;
    m_boven = 1134;
    // TekenLogo gives the empty frame its place and size, and WisLogo then empties the two labels
    // it filled. The other way round, the labels would show the print size of a logo that is not
    // there.
    TekenLogo();
    WisLogo();
}

// Printed width in twips at the present scale: a picture 400 pixels wide at 50% gives 200 x
// kTwipsPerPixel. Without a picture the width of the empty frame is scaled in the same way.
int frmMaakLogos::LogoBreedte() const {
    const int w = m_metAfbeelding ? m_afbeelding.width() * kTwipsPerPixel : m_leegBreedte;
    return tlm::RondGeheel(w * Verkleining / 100.0);
}

int frmMaakLogos::LogoHoogte() const {
    const int h = m_metAfbeelding ? m_afbeelding.height() * kTwipsPerPixel : m_leegHoogte;
    return tlm::RondGeheel(h * Verkleining / 100.0);
}

// Takes twips. They are kept as given and only PlaatsLogo rounds them to pixels, so a position
// from a record does not shift by being shown, and a drag adds whole pixels to the exact value.
void frmMaakLogos::ZetPositie(int links, int boven) {
    m_links = links;
    m_boven = boven;
    PlaatsLogo();
}

void frmMaakLogos::PlaatsLogo() {
    // The divisions round down. At least one pixel remains in each direction, so that a small
    // picture at 1% does not get an empty geometry.
    P7->setGeometry(m_links / kTwipsPerPixel, m_boven / kTwipsPerPixel, std::max(1, LogoBreedte() / kTwipsPerPixel),
                    std::max(1, LogoHoogte() / kTwipsPerPixel));
    P7->update();
}

void frmMaakLogos::TekenLogoVlak() {
    // The cast rests on P7 being made as a LogoVlak in the constructor. An empty image makes it
    // show the dotted frame.
    static_cast<LogoVlak*>(P7)->beeld = m_metAfbeelding ? m_afbeelding : QImage();
    PlaatsLogo();
}

namespace {
// The pictures the logo library takes.
const QString kAfbeeldingFilter = QStringLiteral("Afbeeldingen (*.bmp *.gif *.jpg *.jpeg *.png *.ico)");
}  // namespace

// The name is emptied before the file is chosen, so a new picture is not saved under the previous
// logo's name by accident. After a cancel the name stays empty, but the picture shown before
// remains in use.
void frmMaakLogos::cmdKiesAfb_Click() {
    txtLogonaam->clear();
    GekozenAfbeelding.clear();
    const QString pad = m_st.meldingen().kiesBestandMetFilter(QStringLiteral("Kies een afbeelding voor het logo"),
                                                              m_st.ProgrammaMap, kAfbeeldingFilter);
    if (pad.isEmpty()) return;
    GekozenAfbeelding = pad;
    LaadAfbeelding();
}

// Reads the chosen file and keeps the present scale and position for it. The members change only
// after the reading has succeeded.
void frmMaakLogos::LaadAfbeelding() {
    if (GekozenAfbeelding.isEmpty()) return;
    QImageReader lezer(GekozenAfbeelding);
    QImage beeld = lezer.read();
    if (beeld.isNull()) {
        // No picture: said, and the logo shown stays as it was.
        m_st.meldingen().waarschuwing(QStringLiteral("Het bestand '") + QDir::toNativeSeparators(GekozenAfbeelding) +
                                      QStringLiteral("' is geen afbeelding die kan worden gelezen.\r\n"
                                                     "Kies een afbeelding van het soort bmp, gif, jpg, png of ico."));
        GekozenAfbeelding.clear();
        return;
    }
    m_afbeelding = beeld;
    m_metAfbeelding = true;
    {
        // The slider is put level with the scale without its signal; the drawing is done once, by
        // TekenLogo below.
        const QSignalBlocker stil(HScroll2);
        HScroll2->setValue(100 - Verkleining);
    }
    TekenLogo();
}

// Reached when the user moves the slider, since code that sets it blocks the signal. Slider 25
// gives 75%.
void frmMaakLogos::HScroll2_Change() {
    Verkleining = 100 - HScroll2->value();
    TekenLogo();
}

// Brings labels and logo in line with the scale, picture and position, and makes saving possible.
// At 50% the label reads "0,50x" on a system with a decimal comma. Call it after each change of
// picture or scale; a move alone needs just PlaatsLogo.
void frmMaakLogos::TekenLogo() {
    lblVerkleining->setText(QStringLiteral("Verkleining = ") +
                            tlm::FormatVast(Verkleining / 100.0, 2, tlm::SysteemDecimaalTeken()) + u'x');
    TekenLogoVlak();
    const QChar d = tlm::SysteemDecimaalTeken();
    lblAfmeting->setText(QStringLiteral("Printafmeting: ") + tlm::FormatVast(LogoBreedte() / modLogos::TwipsPerMM, 1, d) +
                         QStringLiteral(" x ") + tlm::FormatVast(LogoHoogte() / modLogos::TwipsPerMM, 1, d) +
                         QStringLiteral("mm"));
    cmdSitOpslaan->setEnabled(true);
}

// Clears what is shown and nothing more: m_afbeelding and m_metAfbeelding keep their values, so a
// caller that wants the picture gone must reset them, or the next TekenLogo brings it back.
void frmMaakLogos::WisLogo() {
    static_cast<LogoVlak*>(P7)->beeld = QImage();
    P7->update();
    lblAfmeting->setText(QStringLiteral("Printafmeting: "));
    lblVerkleining->setText(QStringLiteral("Verkleining = "));
}

void frmMaakLogos::LeesLogoInfo() {
    List1->clear();
    const auto info = modLogos::LeesLogoInfo(m_st);
    // Kept in file order and before sorting: this is the state against which a later save
    // determines what was changed in this window.
    m_gelezen = info.regels;
    QStringList regels = info.regels;
    // A stable sort, so that records which compare as equal keep the order they have in the file.
    std::stable_sort(regels.begin(), regels.end(), LogoKleiner);
    List1->addItems(regels);
    if (!info.onleesbaarNr.isEmpty()) {
        QStringList nrs;
        for (int n : info.onleesbaarNr) nrs << QString::number(n);
        m_st.meldingen().waarschuwing(QStringLiteral("Regel ") + nrs.join(QStringLiteral(", ")) +
                                      QStringLiteral(" van LogoInfo.txt kan niet worden gelezen en wordt overgeslagen; "
                                                     "deze regel(s) blijven in het bestand staan."));
    }
}

void frmMaakLogos::SchrijfLogoInfo() {
    QStringList regels;
    for (int i = 0; i < List1->count(); ++i) regels << List1->item(i)->text();
    // What changed here goes onto the file as it is now: Talmoro on another computer of the
    // club keeps its logos.
    std::vector<tlm::AndersGezet> anders;
    // The folder is made first; if that fails, no writing is tried. On a failure m_gelezen keeps
    // its old value, so the next save still sees these changes as not yet written.
    if (!modLogos::LogoMap_Aanmaken(m_st) || !modLogos::BewaarLogoInfo(modLogos::LogoInfoBestand(m_st), m_gelezen, regels, &anders)) {
        m_st.meldingen().waarschuwing(QStringLiteral("Kan '") + modLogos::LogoInfoBestand(m_st) +
                                      QStringLiteral("' niet schrijven."));
        return;
    }
    m_gelezen = regels;
    // Reported after a save that did succeed, so the user is told about these records while the
    // window's list is already written.
    if (!anders.empty()) m_st.meldingen().waarschuwing(tlm::AndersGezetTekst(modLogos::LogoInfoBestand(m_st), anders));
}

// Puts the record before the first one that sorts after it, and after its equals, which matches
// the order of the stable sort in LeesLogoInfo. With "Appel" and "Kerst" in the list, "Club" gets
// row 1; in an empty list it gets row 0. The row becomes the current one, on which List1_Click
// relies after a save.
void frmMaakLogos::VoegToe(const QString& regel) {
    int i = 0;
    while (i < List1->count() && !LogoKleiner(regel, List1->item(i)->text())) ++i;
    List1->insertItem(i, regel);
    List1->setCurrentRow(i);
}

// Shows the current record with its picture, scale and position. It is called by a click and also
// by cmdSitOpslaan_Click, so it goes by the current item and not by the one clicked.
void frmMaakLogos::List1_Click() {
    if (!List1->currentItem()) return;
    cmdVerwijderLogo->setEnabled(true);
    cmdSitOpslaan->setEnabled(true);
    const auto r = modLogos::LeesLogoRecord(List1->currentItem()->text());
    if (!r) {
        m_st.meldingen().waarschuwing(QStringLiteral("Deze regel kan niet worden gelezen."));
        return;
    }
    txtLogonaam->setText(r->naam);
    // Held within what the slider can show: a record with 130 becomes 100, which is slider 0.
    Verkleining = std::clamp(r->schaal, 1, 100);
    m_links = r->links;
    m_boven = r->boven;
    // On false the row has already been taken out of the list, so the current item is no longer
    // the record read above; nothing more may be done with it here.
    if (!LaadLogoAfbeelding(r->naam)) return;
    {
        const QSignalBlocker stil(HScroll2);
        HScroll2->setValue(100 - Verkleining);
    }
    TekenLogo();
}

// Loads the stored picture of the current row. Without a picture the record is of no use: the row
// is removed and the file written at once. Call it only while the row belonging to the name is
// current, because that is the row removed.
bool frmMaakLogos::LaadLogoAfbeelding(const QString& naam) {
    const QImage beeld = modLogos::LaadLogoAfbeelding(m_st, naam);
    if (!beeld.isNull()) {
        m_afbeelding = beeld;
        m_metAfbeelding = true;
        return true;
    }
    m_st.meldingen().waarschuwing(QStringLiteral("De bijbehorende afbeelding is verdwenen, de regel wordt verwijderd!"));
    txtLogonaam->clear();
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete List1->takeItem(List1->currentRow());
    SchrijfLogoInfo();
    return false;
}

// Saves picture and record under the typed name. All checks and the question about overwriting
// come before the save, and the list is changed after it, so a refusal, a cancel or a failure
// leaves list and file records as they were.
void frmMaakLogos::cmdSitOpslaan_Click() {
    const auto gecontroleerd = tlm::ControleerCp1252(m_st.meldingen(), QStringLiteral("Naam"), txtLogonaam->text().trimmed(),
                                                     QStringLiteral("LogoInfo.txt"));
    if (!gecontroleerd) {   // nothing saved: the typed name stays, to be put right
        txtLogonaam->setFocus();
        return;
    }
    const QString naam = *gecontroleerd;
    // The check may have replaced letters that the file cannot hold; the box then shows the name
    // that is really used.
    txtLogonaam->setText(naam);
    const QString fout = modLogos::NaamFout(naam);
    if (!fout.isEmpty()) {
        m_st.meldingen().waarschuwing(fout);
        txtLogonaam->setFocus();
        return;
    }
    if (!m_metAfbeelding) {
        m_st.meldingen().waarschuwing(QStringLiteral("Kies eerst een afbeelding op de pc."));
        return;
    }
    // The row with the same name, or -1. The name is the part before the first comma, compared
    // without surrounding spaces but with letter case. If more rows matched, the last one would
    // count.
    int bestaand = -1;
    for (int i = 0; i < List1->count(); ++i)
        if (List1->item(i)->text().section(u',', 0, 0).trimmed() == naam) bestaand = i;
    if (bestaand >= 0 && !m_st.meldingen().vraagVerwijderen(QStringLiteral("De naam bestaat al, overschrijven?"), QString(),
                                                            tlm::MeldingSoort::Waarschuwing, tlm::VerliesKnoppen::OKAnnuleren))
        return;
    // The picture and its record are one save: a cut-off save leaves the old picture with its
    // old record, or the new with the new.
    QByteArray bmp;
    {
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        // The picture is stored at full size and without transparency; the scale goes into the
        // record. A logo saved at 20% can thus be enlarged later without losing detail.
        m_afbeelding.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP");
    }
    const modLogos::LogoRecord r{naam, Verkleining, m_links, m_boven, LogoBreedte(), LogoHoogte()};
    // The new list is built apart from the window: the old record of this name is left out and the
    // new one added at the end. The order in the window is restored separately by VoegToe.
    QStringList regels;
    for (int i = 0; i < List1->count(); ++i)
        if (i != bestaand) regels << List1->item(i)->text();
    regels << r.tekst();
    std::vector<tlm::AndersGezet> anders;
    QString reden;
    if (!modLogos::BewaarLogoMetAfbeelding(m_st, naam, bmp, m_gelezen, regels, &anders, &reden)) {
        m_st.meldingen().waarschuwing(QStringLiteral("De afbeelding kan niet worden opgeslagen in '") +
                                      modLogos::LogoAfbeeldingPad(m_st, naam) + QStringLiteral("'.") +
                                      (reden.isEmpty() ? QString() : QStringLiteral("\r\n") + reden));
        return;
    }
    // The old row goes first, because inserting the new one could shift it and bestaand would then
    // point to another logo.
    if (bestaand >= 0) delete List1->takeItem(bestaand);
    VoegToe(r.tekst());
    // The records now in the list become the new starting point; without this the next save would
    // offer the same change again.
    m_gelezen.clear();
    for (int i = 0; i < List1->count(); ++i) m_gelezen << List1->item(i)->text();
    if (!anders.empty()) m_st.meldingen().waarschuwing(tlm::AndersGezetTekst(modLogos::LogoInfoBestand(m_st), anders));
    m_st.meldingen().informatie(QStringLiteral("De afbeelding '") + naam + QStringLiteral("' is opgeslagen."));
    // Loads the logo back from the library, so the window shows what was really stored. This also
    // fills in the name, which is why the box is emptied after it and not before.
    List1_Click();
    txtLogonaam->clear();
}

void frmMaakLogos::cmdVerwijderLogo_Click() {
    QListWidgetItem* item = List1->currentItem();
    // A list can have a current item that is not selected, for instance through the keyboard
    // focus; that does not count as a choice.
    if (!item || !item->isSelected()) return;  // nothing chosen: nothing is removed
    const QString naam = item->text().section(u',', 0, 0).trimmed();
    if (!m_st.meldingen().vraagVerwijderen(QStringLiteral("Weet u zeker dat u '") + naam + QStringLiteral("' wilt verwijderen?"),
                                           QString(), tlm::MeldingSoort::Waarschuwing, tlm::VerliesKnoppen::OKAnnuleren))
        return;
    txtLogonaam->clear();
    delete List1->takeItem(List1->row(item));
    // Taking a row out makes a neighbour current. Without this line a second click on the button
    // could concern a logo the user did not choose.
    List1->setCurrentRow(-1);
    SchrijfLogoInfo();
    // The picture is dropped before the drawing, so that TekenLogoVlak falls back to the empty
    // frame and its size. Saving then asks for a picture first.
    m_afbeelding = QImage();
    m_metAfbeelding = false;
    TekenLogoVlak();
    WisLogo();
}

QString frmMaakLogos::Toelichting() {
    // The accented letters are written as UTF-8 bytes and read back with fromUtf8. A hex escape
    // runs on as long as hex digits follow, so a digit or a letter a-f directly after one would be
    // taken into it. The two adjacent strings without a comma between them form one line of the
    // text.
    const char* regels[] = {
        "Je mag elke willekeurige naam opgeven, bijv:  Kerst 2014",
        "Maak de naam niet langer dan het vakje, zodat deze goed leesbaar blijft.",
        "",
        "Met de naamgeving kunt je ook sturen welke regel(s) je kunt kiezen bij de gidsbriefjes.",
        "Daarvoor plaats je v\xc3\xb3\xc3\xb3r de naam: #1, bijv:  #1 Kerst 2014",
        "Namen met # zonder cijfer erachter worden niet getoond bij de gidsbriefjes.",
        " - Namen die beginnen met #1 worden uitsluitend getoond in het scherm van de Gidsbriefjes.",
        " - Namen die beginnen met #2 worden uitsluitend getoond in het scherm van de Pers.ScoreNotatieformulieren.",
        "",
        "U kunt een afbeelding of logo ook permanent op de briefjes tonen, als volgt:",
        " - Zet de letter 'p' of 'P' achter #1 en dat logo zal permanent aangevinkt zijn, totdat het"
        " handmatig wordt afgevinkt, bijv:  #1p Kerst 2014.",
        "",
        "In de map 'Logos' worden de logo-gegevens bewaard.",
        "Die map kan men kopieren naar een ander pc."};
    QString t;
    for (const char* r : regels) t += QString::fromUtf8(r) + QStringLiteral("\r\n");
    return t;
}

void frmMaakLogos::cmdToelicht_Click() {
    m_st.meldingen().bericht(Toelichting(), QStringLiteral("Toelichting op het geven van een (bewaar-)naam."));
}

// Writes the list once more, so a change whose earlier save failed gets another try. If this one
// fails too, the warning is shown and the window still closes. The callback may be empty and runs
// before the dialog is accepted.
void frmMaakLogos::cmdEinde_Click() {
    SchrijfLogoInfo();
    if (m_naTerug) m_naTerug();
    accept();
}
