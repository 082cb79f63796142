/*
 * Lets the user design the header of a site with a live preview, and saves it together with its
 * logo. The controls write straight into the shared m_st.kop, and the preview and the layout
 * methods read from there, so a change shows at the next repaint. The constructor keeps a snapshot
 * for cancelling, fills in defaults, builds the controls, loads them through Vullen and only then
 * connects their signals. A newly chosen logo stays a path in m_nieuwBeeld until cmdAkkoord_Click
 * stores it and writes IniKop.ini.
 */
#include "frmSitekop.h"

#include "Bestanden.h"
#include "Melding.h"
#include "Staat.h"
#include "modInstellingen.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFontDialog>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace webkalo {

namespace {

// Colours are kept as one int with red in the lowest byte, then green, then blue: 65535 is
// 0x00FFFF, so red 255, green 255, blue 0, which is yellow. This is the reverse of the usual
// 0xRRGGBB order, so the int must not go to QColor directly.
QColor SkKleur(int c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
// The inverse of SkKleur; alpha is dropped. Yellow gives 255 + 256 * 255 = 65535 again.
int SkGetal(const QColor& k) { return k.red() + 256 * k.green() + 65536 * k.blue(); }

QFont SkKopFont(const KopInstellingen& kop) {
    QFont f(kop.kopfont);
    // kophoog is in points and is turned into pixels at a fixed 96 per inch, so the preview does
    // not depend on the screen's own resolution: 24 becomes 32, and 10 becomes 13 by integer
    // division. Qt needs a pixel size above zero, hence the lower limit of 1 for a height of 0.
    f.setPixelSize(std::max(1, kop.kophoog * 96 / 72));
    f.setBold(kop.kopvet != 0);
    return f;
}

QFont SkOnderFont() {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(10 * 96 / 72);
    return f;
}

void SkStaal(QLabel* l, int kleur) {
    l->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray").arg(SkKleur(kleur).name()));
}

}  // namespace

// The preview: the header box as the site draws it, one pixel of border around it.
class frmSitekop::Kopvak : public QWidget {
public:
    // Being a nested class, it may read the dialog's private members; it keeps no settings itself.
    // The dialog is its parent and deletes it.
    explicit Kopvak(frmSitekop& f) : QWidget(&f), m_f(f) { setObjectName(QStringLiteral("P0")); }
    // Has to run after each change of the header's width or height, since the widget's fixed size
    // does not follow the settings by itself. The 2 extra pixels are the border on both sides.
    void pasAan() {
        setFixedSize(m_f.m_st.kop.kopvakbr + 2, m_f.m_st.kop.kopvakho + 2);
        update();
    }
    // Draws on whatever painter it is given, so that the widget on screen and the image from
    // Voorbeeld come out of the same code.
    void teken(QPainter& p) const {
        const KopInstellingen& k = m_f.m_st.kop;
        p.fillRect(QRectF(0, 0, k.kopvakbr + 2, k.kopvakho + 2), SkKleur(k.kopback));
        p.setPen(Qt::black);
        // A one-pixel outline covers one pixel more than the rectangle's width and height, so a
        // 750 x 100 header needs a rectangle of 751 x 101 to end exactly on the edge of the 752 x
        // 102 widget.
        p.drawRect(QRectF(0, 0, k.kopvakbr + 1, k.kopvakho + 1));
        // From here on (0, 0) is the corner inside the border, the origin the layout methods of
        // the dialog count from.
        p.translate(1, 1);
        if (k.logojn != 0) {
            const double vak = m_f.logoVakBreedte();
            const QRectF beeld = m_f.logoBeeld();
            if (!beeld.isEmpty()) {
                p.drawImage(beeld, m_f.m_beeld);
            } else {
                // Without a picture a white block marks where the logo may come: the whole logo
                // room less the margin on each side. A room of 250 x 100 with margin 5 leaves 240
                // x 90.
                const double m = k.logomarge;
                const QSize r = m_f.logoRuimte();
                p.fillRect(QRectF(m, m, r.width() - 2 * m, r.height() - 2 * m), Qt::white);
            }
            // Starts at -1 and ends one pixel below the box, so that the dividing line meets the
            // border at both ends.
            p.drawLine(QPointF(vak + 1, -1), QPointF(vak + 1, k.kopvakho + 1));
        }
        p.setFont(SkKopFont(k));
        p.setPen(SkKleur(k.kopkleur));
        const QFontMetricsF fm(p.font());
        // drawText takes the baseline while kopvert is the top of the text, so the ascent of the
        // font is added.
        p.drawText(QPointF(m_f.kopTekstLinks(), k.kopvert + fm.ascent()), k.koptekst);
        p.setFont(SkOnderFont());
        p.setPen(Qt::black);
        const QFontMetricsF om(p.font());
        // Both bottom texts share this baseline: their descenders end 3 pixels above the bottom of
        // the box.
        const double onder = k.kopvakho - 3 - om.descent();
        p.drawText(QPointF(m_f.tekstLinksonderX(), onder), k.tekstlo);
        // Aligned right by subtracting the text's own width, which leaves 6 pixels to the edge, as
        // tekstLinksonderX does on the left.
        p.drawText(QPointF(k.kopvakbr - 6 - om.horizontalAdvance(k.tekstro), onder), k.tekstro);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        teken(p);
    }

private:
    frmSitekop& m_f;
};

frmSitekop::frmSitekop(Staat& st, QString clubnaam, QWidget* ouder) : QDialog(ouder), m_st(st), m_clubnaam(std::move(clubnaam)) {
    setObjectName(QStringLiteral("frmSitekop"));
    setWindowTitle(QStringLiteral("Inrichten van de kop van een internetsite"));
    // The snapshot first, then the defaults of what is unset.
    m_bewaard = m_st.kop;
    // Works on the live settings, so the controls and the preview below start from filled-in
    // values. Because m_bewaard was taken before this, cancelling also undoes the defaults.
    modInstellingen::VulKopStandaard(m_st.kop);

    auto* hoofd = new QVBoxLayout(this);
    m_lblKopBreed = new QLabel(QStringLiteral("Kopgrootte= 750x100 pixels"), this);
    m_lblKopBreed->setObjectName(QStringLiteral("lblKopBreed"));
    hoofd->addWidget(m_lblKopBreed);
    hoofd->addWidget(new QLabel(QStringLiteral("Werkelijke beeld op de internet-site"), this));
    m_P0 = new Kopvak(*this);
    hoofd->addWidget(m_P0, 0, Qt::AlignLeft);

    auto* midden = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    auto* maat = new QGroupBox(QStringLiteral("Kopvak-afmetingen (in pixels)"), this);
    auto* ml = new QGridLayout(maat);
    m_txtKopVakBr = new QLineEdit(maat);
    m_txtKopVakBr->setObjectName(QStringLiteral("txtKopVakBr"));
    // Allows digits only; the range is checked in txtKopVakBr_LostFocus. The pattern also accepts
    // an empty box, so that editingFinished is still emitted then and the check gets to see a
    // width of 0.
    m_txtKopVakBr->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_txtKopVakBr));
    m_txtKopVakBr->setToolTip(QStringLiteral("Waarde overnemen van de breedte van de internet-pagina. Internet-pagina wordt niet gewijzigd!!"));
    m_txtKopVakBr->setMaximumWidth(60);
    m_cmbKopVakHo = new QComboBox(maat);
    m_cmbKopVakHo->setObjectName(QStringLiteral("cmbKopVakHo"));
    m_cmbKopVakHo->setToolTip(QStringLiteral("100 pixels is een gemiddelde waarde."));
    // Entry i stands for 70 + 2 * i pixels. Vullen and the signal handler calculate with this
    // instead of reading the text, so a change of range or step has to be made in all three
    // places.
    for (int h = 70; h <= 130; h += 2) m_cmbKopVakHo->addItem(QString::number(h));
    ml->addWidget(new QLabel(QStringLiteral("Kopvak-breedte:"), maat), 0, 0);
    ml->addWidget(m_txtKopVakBr, 0, 1);
    ml->addWidget(new QLabel(QStringLiteral("(500-999)"), maat), 0, 2);
    ml->addWidget(new QLabel(QStringLiteral("Kopvak-hoogte:"), maat), 1, 0);
    ml->addWidget(m_cmbKopVakHo, 1, 1);
    ml->addWidget(new QLabel(QStringLiteral("(70-130)"), maat), 1, 2);
    links->addWidget(maat);

    m_chkLogojanee = new QCheckBox(QStringLiteral("Logo daadwerkelijk plaatsen?"), this);
    m_chkLogojanee->setObjectName(QStringLiteral("chkLogojanee"));
    m_chkLogojanee->setToolTip(QStringLiteral("Hiermee bepaalt u of er werkelijk een logo geplaatst wordt, zoniet dan beslaat de tekst de hele kopbreedte"));
    links->addWidget(m_chkLogojanee);
    const QString kopTip = QStringLiteral("Met deze instellingen bepaalt u zelf hoe de kop op de afmeldsite er uit gaat zien");
    m_fraLogo = new QGroupBox(QStringLiteral("Maak een logo"), this);
    m_fraLogo->setObjectName(QStringLiteral("fraLogo"));
    m_fraLogo->setToolTip(kopTip);
    auto* ll = new QGridLayout(m_fraLogo);
    ll->addWidget(new QLabel(QStringLiteral("Maximale LOGO-ruimte links in de kop is:"), m_fraLogo), 0, 0, 1, 2);
    m_lblRuimte = new QLabel(m_fraLogo);
    m_lblRuimte->setObjectName(QStringLiteral("lblLogoRuimte"));
    ll->addWidget(m_lblRuimte, 1, 0, 1, 2);
    m_cmbMa = new QComboBox(m_fraLogo);
    m_cmbMa->setObjectName(QStringLiteral("cmbMa"));
    // Here the index is the margin itself, which the handler and Vullen rely on.
    for (int m = 0; m <= 30; ++m) m_cmbMa->addItem(QString::number(m));
    ll->addWidget(new QLabel(QStringLiteral("Marge (in pixels) rond het logo:"), m_fraLogo), 2, 0);
    ll->addWidget(m_cmbMa, 2, 1);
    m_lblGekozen = new QLabel(QStringLiteral("Gekozen bestand: "), m_fraLogo);
    m_lblGekozen->setObjectName(QStringLiteral("lblGekozen"));
    ll->addWidget(m_lblGekozen, 3, 0, 1, 2);
    m_lblBestand = new QLabel(QStringLiteral("..."), m_fraLogo);
    m_lblBestand->setObjectName(QStringLiteral("lblBestand"));
    ll->addWidget(m_lblBestand, 4, 0, 1, 2);
    ll->addWidget(new QLabel(QStringLiteral(".bmp\n.gif\n.jpg\n.ico"), m_fraLogo), 5, 0);
    auto* kies = new QPushButton(QStringLiteral("Kies een afbeelding"), m_fraLogo);
    kies->setObjectName(QStringLiteral("cmdKiesAfb"));
    ll->addWidget(kies, 5, 1, Qt::AlignBottom);
    links->addWidget(m_fraLogo);
    links->addStretch();
    midden->addLayout(links);

    auto* teksten = new QGroupBox(QStringLiteral("Maak de kopteksten"), this);
    teksten->setToolTip(kopTip);
    auto* tl = new QGridLayout(teksten);
    m_txtKopTekst = new QLineEdit(teksten);
    m_txtKopTekst->setObjectName(QStringLiteral("txtKopTekst"));
    tl->addWidget(new QLabel(QStringLiteral("Koptekst:"), teksten), 0, 0);
    tl->addWidget(m_txtKopTekst, 0, 1, 1, 2);
    auto* font = new QPushButton(QStringLiteral("Lettertype "), teksten);
    font->setObjectName(QStringLiteral("cmdKopFont"));
    font->setToolTip(QStringLiteral("Kies hier alleen het lettertype, de rest wordt genegeerd."));
    m_lblFont = new QLabel(teksten);
    m_lblFont->setObjectName(QStringLiteral("lblKopFont"));
    tl->addWidget(font, 1, 0);
    tl->addWidget(m_lblFont, 1, 1, 1, 2);
    m_cmbKopHoog = new QComboBox(teksten);
    m_cmbKopHoog->setObjectName(QStringLiteral("cmbKopHoog"));
    // Entry i stands for 10 + 2 * i points; the handler below uses the same formula.
    for (int h = 10; h <= 90; h += 2) m_cmbKopHoog->addItem(QString::number(h));
    m_chkKopVet = new QCheckBox(QStringLiteral("Vet"), teksten);
    m_chkKopVet->setObjectName(QStringLiteral("chkKopVet"));
    tl->addWidget(new QLabel(QStringLiteral("Letterhoogte:"), teksten), 2, 0);
    tl->addWidget(m_cmbKopHoog, 2, 1);
    tl->addWidget(m_chkKopVet, 2, 2);
    m_cmbKopVert = new QComboBox(teksten);
    m_cmbKopVert->setObjectName(QStringLiteral("cmbKopVert"));
    m_cmbKopVert->setToolTip(QStringLiteral("Uitproberen, dit kan per lettertype verschillen."));
    // Entry i stands for 2 * i pixels from the top of the box; the handler below uses the same
    // formula.
    for (int v = 0; v <= 70; v += 2) m_cmbKopVert->addItem(QString::number(v));
    tl->addWidget(new QLabel(QStringLiteral("Positie vertikaal:"), teksten), 3, 0);
    tl->addWidget(m_cmbKopVert, 3, 1);
    auto* kleur = new QPushButton(QStringLiteral("Tekstkleur"), teksten);
    kleur->setObjectName(QStringLiteral("cmdKopKleur"));
    auto* achter = new QPushButton(QStringLiteral("Achtergrondkleur"), teksten);
    achter->setObjectName(QStringLiteral("cmdKopBack"));
    m_stalenTekst = new QLabel(teksten);
    m_stalenAchter = new QLabel(teksten);
    for (QLabel* s : {m_stalenTekst, m_stalenAchter}) s->setFixedSize(24, 16);
    tl->addWidget(kleur, 4, 0);
    tl->addWidget(m_stalenTekst, 4, 1);
    tl->addWidget(achter, 5, 0);
    tl->addWidget(m_stalenAchter, 5, 1);
    m_txtTL = new QLineEdit(teksten);
    m_txtTL->setObjectName(QStringLiteral("txtTL"));
    m_txtTR = new QLineEdit(teksten);
    m_txtTR->setObjectName(QStringLiteral("txtTR"));
    tl->addWidget(new QLabel(QStringLiteral("Tekst linksonder:"), teksten), 6, 0);
    tl->addWidget(m_txtTL, 6, 1, 1, 2);
    tl->addWidget(new QLabel(QStringLiteral("Tekst rechtsonder:"), teksten), 7, 0);
    tl->addWidget(m_txtTR, 7, 1, 1, 2);
    midden->addWidget(teksten, 1);
    hoofd->addLayout(midden);

    auto* knoppen = new QHBoxLayout;
    auto* annu = new QPushButton(QStringLiteral("Annuleren"), this);
    annu->setObjectName(QStringLiteral("cmdAnnu"));
    annu->setToolTip(QStringLiteral("Met annuleren worden eventuele wijzigingen niet doorgevoerd."));
    auto* akkoord = new QPushButton(QStringLiteral("Akkoord en opslaan"), this);
    akkoord->setObjectName(QStringLiteral("cmdAkkoord"));
    knoppen->addStretch();
    knoppen->addWidget(annu);
    knoppen->addSpacing(20);
    knoppen->addWidget(akkoord);
    hoofd->addLayout(knoppen);

    // The default answers open Qt's own dialogs. They are function members so that a caller can
    // replace them after construction; the click handlers look them up at each click. An invalid
    // colour is how QColorDialog reports a cancel.
    kiesKleur = [this](int huidig) -> std::optional<int> {
        const QColor k = QColorDialog::getColor(SkKleur(huidig), this);
        if (!k.isValid()) return std::nullopt;
        return SkGetal(k);
    };
    kiesLettertype = [this](const QString& huidig) -> std::optional<QString> {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, QFont(huidig), this);
        if (!ok) return std::nullopt;
        // Only the family is kept: size and bold come from the letter height box and the "Vet"
        // check box.
        return f.family();
    };

    // Before the connects on purpose: filling the controls then sets off none of the handlers, so
    // a value that a box can only show clamped or not at all is not written back into the
    // settings.
    Vullen();

    connect(m_txtKopVakBr, &QLineEdit::editingFinished, this, [this] { txtKopVakBr_LostFocus(); });
    // Index -1 means that no height is selected, and the stored one then stays. The height also
    // determines the logo room, so the full PasKopmaatAan is needed here, not just a repaint.
    connect(m_cmbKopVakHo, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i < 0) return;
        m_st.kop.kopvakho = 70 + 2 * i;
        PasKopmaatAan();
    });
    connect(m_cmbMa, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (m_laden) return;
        m_st.kop.logomarge = i;
        LaadLogo();
        Ververs();
    });
    connect(m_chkLogojanee, &QCheckBox::toggled, this, [this](bool aan) {
        if (m_laden) return;
        m_st.kop.logojn = aan ? 1 : 0;
        ToonLogoDeel();
    });
    connect(m_txtKopTekst, &QLineEdit::textChanged, this, [this](const QString& t) {
        m_st.kop.koptekst = t;
        if (!m_laden) Ververs();
    });
    // Keeps the index and the height it stands for in step: index 7 gives 10 + 14 = 24 points.
    // Vullen reads the index back, while the drawing uses the height, so they have to be written
    // together.
    connect(m_cmbKopHoog, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i < 0) return;
        m_st.kop.kophoogi = i;
        m_st.kop.kophoog = 10 + 2 * i;
        if (!m_laden) Ververs();
    });
    // Like the letter height, stored twice: index 5 gives 10 pixels. The index serves the box, the
    // pixels serve the drawing.
    connect(m_cmbKopVert, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i < 0) return;
        m_st.kop.kopverti = i;
        m_st.kop.kopvert = 2 * i;
        if (!m_laden) Ververs();
    });
    connect(m_chkKopVet, &QCheckBox::toggled, this, [this](bool aan) {
        m_st.kop.kopvet = aan ? 1 : 0;
        if (!m_laden) Ververs();
    });
    connect(m_txtTL, &QLineEdit::textChanged, this, [this](const QString& t) {
        m_st.kop.tekstlo = t;
        Ververs();
    });
    connect(m_txtTR, &QLineEdit::textChanged, this, [this](const QString& t) {
        m_st.kop.tekstro = t;
        Ververs();
    });
    // Cancelling gives an empty optional, and then neither the setting nor the label changes. The
    // two colour buttons work the same way.
    connect(font, &QPushButton::clicked, this, [this] {
        if (const auto f = kiesLettertype(m_st.kop.kopfont)) {
            m_st.kop.kopfont = *f;
            m_lblFont->setText(*f);
            Ververs();
        }
    });
    connect(kleur, &QPushButton::clicked, this, [this] {
        if (const auto k = kiesKleur(m_st.kop.kopkleur)) {
            m_st.kop.kopkleur = *k;
            SkStaal(m_stalenTekst, *k);
            Ververs();
        }
    });
    connect(achter, &QPushButton::clicked, this, [this] {
        if (const auto k = kiesKleur(m_st.kop.kopback)) {
            m_st.kop.kopback = *k;
            SkStaal(m_stalenAchter, *k);
            Ververs();
        }
    });
    connect(kies, &QPushButton::clicked, this, &frmSitekop::cmdKiesAfb_Click);
    connect(annu, &QPushButton::clicked, this, &frmSitekop::cmdAnnu_Click);
    connect(akkoord, &QPushButton::clicked, this, &frmSitekop::cmdAkkoord_Click);
}

frmSitekop::~frmSitekop() = default;

// Copies the settings into the controls. While m_laden is true, handlers that test it skip their
// repaint, or their whole work; the closing LaadLogo and Ververs bring the preview up to date in
// one go.
void frmSitekop::Vullen() {
    m_laden = true;
    KopInstellingen& k = m_st.kop;
    m_nieuwBeeld.clear();
    const int hoogte = k.kopvakho;
    // Only even heights from 70 to 130 have an entry: 100 gives index 15, while 85 gives -1, which
    // leaves the box blank and the stored height as it is.
    const int i = (hoogte >= 70 && hoogte <= 130 && hoogte % 2 == 0) ? (hoogte - 70) / 2 : -1;
    m_cmbKopVakHo->setCurrentIndex(i);
    m_cmbMa->setCurrentIndex(std::clamp(k.logomarge, 0, 30));
    m_txtKopVakBr->setText(QString::number(k.kopvakbr));
    m_txtKopTekst->setText(k.koptekst);
    m_lblFont->setText(k.kopfont);
    m_chkKopVet->setChecked(k.kopvet != 0);
    // The clamp keeps an index from outside the list from blanking the box; it changes what is
    // shown, not the setting.
    m_cmbKopHoog->setCurrentIndex(std::clamp(k.kophoogi, 0, m_cmbKopHoog->count() - 1));
    m_cmbKopVert->setCurrentIndex(std::clamp(k.kopverti, 0, m_cmbKopVert->count() - 1));
    SkStaal(m_stalenTekst, k.kopkleur);
    SkStaal(m_stalenAchter, k.kopback);
    m_txtTL->setText(k.tekstlo);
    m_txtTR->setText(k.tekstro);
    m_chkLogojanee->setChecked(k.logojn == 1);
    m_lblGekozen->setText(QStringLiteral("Bestaande logobestand"));
    m_lblBestand->setText(k.logojn == 1 && !k.logofile.isEmpty() ? k.logofile : QStringLiteral("..."));
    PasKopmaatAan();
    ToonLogoDeel();
    m_laden = false;
    LaadLogo();
    Ververs();
}

// Brings everything that depends on the header's size up to date: both size labels, the preview
// widget, the logo and the window itself. Call it after kopvakbr or kopvakho has changed. For 750
// x 100 the logo room reads 250 x 100.
void frmSitekop::PasKopmaatAan() {
    m_lblKopBreed->setText(QStringLiteral("Kopafmeting= ") + QString::number(m_st.kop.kopvakbr) + u'x' +
                           QString::number(m_st.kop.kopvakho) + QStringLiteral(" pixels"));
    const QSize r = logoRuimte();
    m_lblRuimte->setText(QString::number(r.width()) + QStringLiteral(" x ") + QString::number(r.height()) + QStringLiteral("pixels"));
    m_P0->pasAan();
    LaadLogo();
    // The preview has a fixed size, so the window has to grow or shrink along with it.
    adjustSize();
}

bool frmSitekop::txtKopVakBr_LostFocus() {
    // Empty text, or a number too large for an int, becomes 0 and is refused as out of range.
    const int b = m_txtKopVakBr->text().toInt();
    const QString fout = modSitekop::ControleerBreedte(b);
    if (!fout.isEmpty()) {
        m_st.meldingen.waarschuwing(fout);
        // The refused text stays in the box for correction, and m_st.kop keeps the last accepted
        // width.
        m_txtKopVakBr->setFocus();
        return false;
    }
    m_st.kop.kopvakbr = b;
    // Writes the number back in plain form, so "0750" becomes "750".
    m_txtKopVakBr->setText(QString::number(b));
    PasKopmaatAan();
    return true;
}

void frmSitekop::LaadLogo() {
    if (m_st.kop.logofile.isEmpty()) return;
    // A newly chosen picture goes before the stored one. It is read from its own place, since it
    // is not copied into the moment folder until "Akkoord en opslaan".
    const QString pad = m_nieuwBeeld.isEmpty() ? QDir(m_st.MomentMap).filePath(m_st.kop.logofile) : m_nieuwBeeld;
    QImage b(pad);
    // A file that cannot be read leaves m_beeld as it was; a caller that wants the old picture
    // gone must clear it first, as cmdKiesAfb_Click does.
    if (b.isNull()) return;
    m_beeld = b;
    Ververs();
}

// Besides enabling the logo group this repaints, because the header text and the bottom-left text
// shift when the logo area comes or goes.
void frmSitekop::ToonLogoDeel() {
    const bool aan = m_st.kop.logojn != 0;
    m_fraLogo->setEnabled(aan);
    Ververs();
}

void frmSitekop::Ververs() {
    // update() only schedules a repaint and Qt merges several requests into one, so calling this
    // more than once in a row costs little.
    if (m_P0) m_P0->update();
}

void frmSitekop::cmdKiesAfb_Click() {
    const QString start = tlm::ProfielPad(QStringLiteral("Pictures"));
    const QString gekozen = m_st.meldingen.kiesBestandMetFilter(QString(), start,
                                                                QStringLiteral("Graphic Files (*.bmp *.gif *.jpg *.ico)"));
    // Cancelled: the logo shown, its name and a picture chosen before all stay as they were,
    // so that what is shown is what "Akkoord en opslaan" keeps.
    if (gekozen.isEmpty()) return;
    // Cleared before loading: if the new file cannot be read, the white block appears and not the
    // previous logo beside the new file name.
    m_beeld = QImage();
    m_lblBestand->clear();
    m_nieuwBeeld = gekozen;
    // Native separators are for display only; m_nieuwBeeld keeps the path as it was chosen.
    m_lblBestand->setText(QDir::toNativeSeparators(gekozen));
    m_lblGekozen->setText(QStringLiteral("Nieuw gekozen logobestand"));
    LaadLogo();
    Ververs();
}

void frmSitekop::cmdAkkoord_Click() {
    QString fout;
    // Goes before the ini file, because it can change kop.logofile and that name has to end up in
    // IniKop.ini: club.bmp replacing 000001.jpg is stored as 000001.bmp. When it fails, the user
    // is warned and the other settings are still written.
    if (!modSitekop::BewaarLogo(m_st.MomentMap, m_nieuwBeeld, m_st.kop, &fout))
        m_st.meldingen.waarschuwing(QStringLiteral("Het logo kon niet worden opgeslagen; het vorige logo blijft staan.\r\n\r\n") +
                                    fout);
    const QString kopPad = QDir(m_st.MomentMap).filePath(QStringLiteral("IniKop.ini"));
    std::vector<tlm::AndersGezet> anders;
    if (!modInstellingen::SchrijfIniKop(kopPad, m_st.ActueelMoment, m_clubnaam.trimmed(), m_st.kop, m_st.IniKopGelezen,
                                        &anders)) {
        m_st.meldingen.waarschuwing(QStringLiteral("Het bestand IniKop.ini kan niet worden opgeslagen."));
    } else {
        // Renewed only after a successful write, so that it matches the file; after a failure it
        // keeps its earlier contents.
        m_st.IniKopGelezen = modInstellingen::IniKopRegels(m_st.kop);
        if (!anders.empty()) m_st.meldingen.informatie(tlm::AndersGezetTekst(kopPad, anders));
    }
    accept();
}

void frmSitekop::cmdAnnu_Click() {
    // The controls have been changing the shared settings all along, so cancelling means putting
    // the whole snapshot back.
    m_st.kop = m_bewaard;
    reject();
}

QSize frmSitekop::logoRuimte() const { return modSitekop::LogoRuimte(m_st.kop); }

// Position and size of the scaled logo inside the box. The empty rectangle makes the preview draw
// the white block. A 30 x 20 picture in a room of 250 x 100 with margin 5 has 240 x 90 to fill:
// the factor is min(8, 4.5) = 4.5, which gives 135 x 90 at (5, 5).
QRectF frmSitekop::logoBeeld() const {
    if (m_beeld.isNull() || m_st.kop.logojn == 0) return {};
    return modSitekop::SchaalLogo(logoRuimte(), m_st.kop.logomarge, m_beeld.size()).beeld;
}

// Without a picture the logo area takes up the full room, so the header text already stands clear
// of the white block.
double frmSitekop::logoVakBreedte() const {
    if (m_beeld.isNull()) return logoRuimte().width();
    return modSitekop::SchaalLogo(logoRuimte(), m_st.kop.logomarge, m_beeld.size()).vakBreedte;
}

// Centres the header text in what the logo area leaves free. With a box of 750, an area of 250 and
// a text 200 wide it starts at (750 - 250 - 200) / 2 + 250 = 400, and without a logo at 275. A
// text wider than the free space starts further left than that space.
double frmSitekop::kopTekstLinks() const {
    const KopInstellingen& k = m_st.kop;
    const double tekst = QFontMetricsF(SkKopFont(k)).horizontalAdvance(k.koptekst);
    if (k.logojn == 1) return (k.kopvakbr - logoVakBreedte() - tekst) / 2 + logoVakBreedte();
    return (k.kopvakbr - tekst) / 2;
}

// Six pixels from the edge, or from the logo area when there is one: 256 with an area of 250.
double frmSitekop::tekstLinksonderX() const { return m_st.kop.logojn == 1 ? logoVakBreedte() + 6 : 6; }

// Renders the header without needing the window on screen. The image includes the border, so a 750
// x 100 header gives 752 x 102 pixels.
QImage frmSitekop::Voorbeeld() const {
    QImage b(m_st.kop.kopvakbr + 2, m_st.kop.kopvakho + 2, QImage::Format_RGB32);
    b.fill(Qt::white);
    QPainter p(&b);
    m_P0->teken(p);
    return b;
}

}  // namespace webkalo
