/*
 * Lets the user try colour orders, label font and size, pair source and switches, with most
 * controls writing straight into the shared Staat as they are used. The constructor first takes a
 * snapshot of those settings, then builds the controls from them. From there the window ends in
 * one of two ways: cmdEinde_Click checks the colour boxes, rebuilds the colour tables, saves and
 * accepts, while reject puts the snapshot back. The row height and the colour tables change only
 * on the first way, so the snapshot leaves them out.
 */
#include "frmInstellingen.h"

#include "Melding.h"
#include "Staat.h"
#include "modAlgemeen.h"
#include "modHoofdvenster.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace seatora {

namespace modInstellingen {

// The text is compared exactly, so "7", "10", an empty box or "9" with a space beside it all give
// 3.93.
double RegelHoogteVoorGrootte(const QString& tekst) { return tekst == QLatin1String("9") ? 4.23 : 3.93; }

// The order is built in a local string and handed over only after the last box has passed, so a
// failure halfway leaves the caller's order alone. With hoogste 6, the boxes 2,1,3,4,5,6 give
// "213456", and a 7 in one of them gives false. Duplicates pass, and the number of boxes is not
// checked.
bool NeemVolgordeOver(const QStringList& vakken, int hoogste, QString& volgorde) {
    QString nieuw;
    for (const QString& v : vakken) {
        // The size test comes first because v[0] may not be read from an empty string. The upper
        // bound is a single character, '0' + hoogste, which holds for hoogste up to 9.
        if (v.size() != 1 || v[0] < u'1' || v[0].unicode() > u'0' + hoogste) return false;
        nieuw += v;
    }
    volgorde = nieuw;
    return true;
}

}  // namespace modInstellingen

namespace {

QString InKleurStijl(const QColor& achter, bool witteTekst) {
    return QStringLiteral("background-color: %1; color: %2").arg(achter.name(), witteTekst ? QStringLiteral("white") : QStringLiteral("black"));
}

// The object name is how AlleenLettertype finds the swatches to hide them.
QLabel* InStaal(const QColor& c, QWidget* ouder) {
    auto* l = new QLabel(ouder);
    l->setObjectName(QStringLiteral("staal"));
    l->setFixedSize(22, 14);
    l->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray").arg(c.name()));
    return l;
}

}  // namespace

frmInstellingen::frmInstellingen(Staat& st, QWidget* ouder) : QDialog(ouder), m_st(st) {
    setObjectName(QStringLiteral("frmInstellingen"));
    setWindowTitle(QStringLiteral("Instellingen"));
    // These two are what cmdEinde_Click falls back on when a row of boxes is incomplete. They and
    // m_start must be taken before a control can write to m_st.
    m_startLijnen = m_st.KleurVolgordeLijnen;
    m_startGroepen = m_st.KleurVolgordeGroepen;
    m_start = Huidig();
    auto* rooster = new QGridLayout(this);

    // The colour frames: swatches of the palette, then the order in boxes.
    const auto kleurFrame = [this](const QString& titel, int aantal, bool lijn, QCheckBox*& wijz, std::vector<QLineEdit*>& vakken,
                                   const QStringList& onder) {
        auto* f = new QGroupBox(titel, this);
        auto* l = new QGridLayout(f);
        // wijz refers to the member pointer, so it must be filled before the handlers below copy
        // it.
        wijz = new QCheckBox(QStringLiteral("Wijzigen?"), f);
        wijz->setObjectName(lijn ? QStringLiteral("chkWijz1") : QStringLiteral("chkWijz2"));
        l->addWidget(wijz, 0, 0);
        l->addWidget(new QLabel(QStringLiteral("Standaard kleurvolgorde"), f), 1, 0);
        auto* label = new QLabel(QStringLiteral("Wijzig hier de         kleurvolgorde:"), f);
        label->setWordWrap(true);
        l->addWidget(label, 3, 0);
        QFont groot(QStringLiteral("MS Sans Serif"));
        groot.setPointSizeF(13.5);
        groot.setBold(true);
        // j counts from 0 for the object names (txt1_0), while palette and order table are read
        // from index 1: box txt1_0 goes with colour number 1 above it.
        for (int j = 0; j < aantal; ++j) {
            auto* nr = new QLabel(QString::number(j + 1), f);
            nr->setAlignment(Qt::AlignCenter);
            l->addWidget(nr, 1, j + 1);
            const QColor c = lijn ? m_st.LijnKleuren[static_cast<size_t>(j + 1)] : m_st.LedenGroepKleuren[static_cast<size_t>(j + 1)];
            l->addWidget(InStaal(c, f), 2, j + 1, Qt::AlignCenter);
            auto* vak = new QLineEdit(f);
            vak->setObjectName(QStringLiteral("%1_%2").arg(lijn ? QStringLiteral("txt1") : QStringLiteral("txt2")).arg(j));
            vak->setFont(groot);
            vak->setAlignment(Qt::AlignCenter);
            vak->setFixedSize(30, 28);
            // The validator holds back typing only. setText passes it by, so kleurVak and
            // NeemVolgordeOver check the range again.
            vak->setMaxLength(1);
            // Only the colour numbers of the palette.
            vak->setValidator(new QRegularExpressionValidator(QRegularExpression(lijn ? QStringLiteral("[1-6]") : QStringLiteral("[1-9]")), vak));
            const auto& tabel = lijn ? m_st.LijnKleurTabel : m_st.LedenGroepKleurTabel;
            // A table shorter than the row of boxes leaves the remaining boxes empty instead of
            // reading past its end.
            const size_t i = static_cast<size_t>(j + 1);
            vak->setText(i < tabel.size() ? QString::number(tabel[i]) : QString());
            vak->installEventFilter(this);
            // Connected after the first setText, so filling the box writes nothing. Once
            // "Wijzigen?" is ticked, each change joins all boxes into the order in m_st, which may
            // be incomplete for a while: "123456" with its first box emptied becomes "23456".
            // cmdEinde_Click or reject settles it.
            connect(vak, &QLineEdit::textChanged, this, [this, vak, lijn, wijz](const QString&) {
                if (!wijz->isChecked()) return;
                kleurVak(vak, lijn);
                QString volgorde;
                for (QLineEdit* v : (lijn ? m_txt1 : m_txt2)) volgorde += v->text();
                (lijn ? m_st.KleurVolgordeLijnen : m_st.KleurVolgordeGroepen) = volgorde;
            });
            // The list is the member m_txt1 or m_txt2 itself, so the handler above sees the whole
            // row, including boxes added after it was connected.
            vakken.push_back(vak);
            l->addWidget(vak, 3, j + 1);
            kleurVak(vak, lijn);
        }
        int r = 4;
        for (const QString& t : onder) l->addWidget(new QLabel(t, f), r++, 0, 1, aantal + 1);
        // Copies the list of boxes, so it has to be made after the loop has filled it. The copy
        // also outlives this call, as the connection needs.
        const auto zet = [vakken, label](bool aan) {
            for (QLineEdit* v : vakken) v->setEnabled(aan);
            label->setEnabled(aan);
        };
        connect(wijz, &QCheckBox::toggled, this, zet);
        // The tick box starts unticked and so sends no toggled signal; without this call the boxes
        // would start enabled.
        zet(false);
        return f;
    };
    rooster->addWidget(kleurFrame(QStringLiteral("Kleuren van spelers uit de diverse LedenGroepen"), 9, false, m_wijz2, m_txt2,
                                  {QStringLiteral("Deze kleurvolgorde van de ledenGroepen wordt altijd aangehouden."),
                                   QStringLiteral("De kleur is dus NIET gekoppeld aan de NAAM van een ledenGroep.")}),
                       0, 0);
    rooster->addWidget(kleurFrame(QStringLiteral("Kleur van de LIJNEN"), 6, true, m_wijz1, m_txt1,
                                  {QStringLiteral("Bij meer dan 6 lijnen wordt telkens dit kleurenpatroon herhaald.")}),
                       1, 0);

    // Pair source: only the current session is offered; the other sources stay hidden.
    auto* paren = new QGroupBox(QStringLiteral("Paren ophalen"), this);
    auto* pl = new QVBoxLayout(paren);
    pl->addWidget(new QLabel(QStringLiteral("Standaard de paren ophalen:"), paren));
    auto* bronnen = new QButtonGroup(this);
    // Exclusivity is switched off in the group and on each button, and the handler below does it
    // by hand: it ticks the clicked source and unticks the others. A second click on the ticked
    // source therefore leaves it ticked.
    bronnen->setExclusive(false);
    for (int i = 0; i < 7; ++i) {
        auto* o = new QRadioButton(i == 0 ? QStringLiteral("uit de Actuele zitting") : modHoofdvenster::OptieTekst(m_st, i), paren);
        o->setObjectName(QStringLiteral("opt5_%1").arg(i));
        o->setAutoExclusive(false);
        // With a stored source other than 0 the ticked button is a hidden one, and the visible
        // button shows unticked until it is clicked.
        o->setChecked(i == m_st.StandaardOphaalBron);
        o->setVisible(i == 0);
        bronnen->addButton(o, i);
        pl->addWidget(o);
    }
    connect(bronnen, &QButtonGroup::idClicked, this, [this, bronnen](int i) {
        m_st.StandaardOphaalBron = i;
        for (QAbstractButton* b : bronnen->buttons()) b->setChecked(bronnen->id(b) == i);
    });
    auto* meld = new QCheckBox(QStringLiteral("Melding geven na ophalen."), paren);
    meld->setObjectName(QStringLiteral("chkMeldOphalen"));
    meld->setChecked(m_st.MeldingNaOphalen == 1);
    connect(meld, &QCheckBox::toggled, this, [this](bool a) { m_st.MeldingNaOphalen = a ? 1 : 0; });
    pl->addWidget(meld);
    pl->addStretch();
    rooster->addWidget(paren, 0, 1);

    auto* div = new QGroupBox(QStringLiteral("Diverse"), this);
    auto* dl = new QGridLayout(div);
    dl->addWidget(new QLabel(QStringLiteral("Lettertype spelers:"), div), 0, 0);
    m_font = new QComboBox(div);
    m_font->setObjectName(QStringLiteral("cmbFont"));
    m_font->addItems(m_st.LettertypeTabel);
    m_font->setCurrentIndex(m_st.SpelerLettertype);
    // activated comes from a choice by the user, not from setCurrentIndex, so showing the stored
    // font does not write it back.
    connect(m_font, &QComboBox::activated, this, [this](int i) { m_st.SpelerLettertype = i; });
    dl->addWidget(m_font, 0, 1);
    dl->addWidget(new QLabel(QStringLiteral("Lettergrootte:"), div), 1, 0);
    m_fontHo = new QComboBox(div);
    m_fontHo->setObjectName(QStringLiteral("cmbFontHo"));
    // Text put in the box without choosing an item leaves SpelerLettergrootte as it was, yet
    // cmdEinde_Click takes the row height from that text: "9" gives 4.23 mm with the former size
    // index kept.
    m_fontHo->setEditable(true);
    for (int g : m_st.LettergrootteTabel) m_fontHo->addItem(QString::number(g));
    m_fontHo->setCurrentIndex(m_st.SpelerLettergrootte);
    connect(m_fontHo, &QComboBox::activated, this, [this](int i) { m_st.SpelerLettergrootte = i; });
    dl->addWidget(m_fontHo, 1, 1);
    auto* vtp = new QCheckBox(QStringLiteral("Toon Vaste tafel-paar, bijv tbv rolstoeler."), div);
    vtp->setObjectName(QStringLiteral("chkToonVaTaPaar"));
    vtp->setChecked(m_st.ToonVastTafelPaar == 1);
    connect(vtp, &QCheckBox::toggled, this, [this](bool a) { m_st.ToonVastTafelPaar = a ? 1 : 0; });
    auto* vtpRij = new QHBoxLayout;
    vtpRij->addWidget(vtp);
    vtpRij->addWidget(InStaal(QColor(255, 0, 255), div));
    dl->addLayout(vtpRij, 2, 0, 1, 2);
    auto* uitleg = new QLabel(QStringLiteral("Deze markering kan pas getoond worden als het schema van de lijn(en) bekend is."), div);
    uitleg->setWordWrap(true);
    // Room for two lines: the text runs onto a second where the screen's scale makes it wider.
    uitleg->setMinimumHeight(2 * uitleg->fontMetrics().lineSpacing());
    dl->addWidget(uitleg, 3, 0, 1, 2);
    dl->addWidget(new QLabel(QStringLiteral("Opties o.a. voor testdoeleinden:"), div), 4, 0, 1, 2);
    auto* vul = new QCheckBox(QStringLiteral("Tonen submenuoptie: \"Vul een lijn met spelers\""), div);
    vul->setObjectName(QStringLiteral("chkVulLijnSpelers"));
    vul->setChecked(m_st.MenuVulLijnSpelers == 1);
    connect(vul, &QCheckBox::toggled, this, [this](bool a) { m_st.MenuVulLijnSpelers = a ? 1 : 0; });
    auto* verw = new QCheckBox(QStringLiteral("Tonen submenuoptie: \"Verwijder alle spelers uit een lijn\""), div);
    verw->setObjectName(QStringLiteral("chkVerwLijnSpelers"));
    verw->setChecked(m_st.MenuVerwijderLijnSpelers == 1);
    connect(verw, &QCheckBox::toggled, this, [this](bool a) { m_st.MenuVerwijderLijnSpelers = a ? 1 : 0; });
    dl->addWidget(vul, 5, 0, 1, 2);
    dl->addWidget(verw, 6, 0, 1, 2);
    rooster->addWidget(div, 1, 1);

    auto* ok = new QPushButton(QStringLiteral("OK en opslaan"), this);
    ok->setObjectName(QStringLiteral("cmdEinde"));
    ok->setStyleSheet(QStringLiteral("background-color: #C0FFC0; padding: 4px 12px"));
    connect(ok, &QPushButton::clicked, this, &frmInstellingen::cmdEinde_Click);
    rooster->addWidget(ok, 2, 1, Qt::AlignRight);
}

// Text that is no number reads as 0, so the range test catches it before the palette is indexed.
// An empty box turns black, other text out of range white. Only line colours 1 and 2 get white
// text; the same numbers in the group boxes keep black.
void frmInstellingen::kleurVak(QLineEdit* vak, bool lijn) {
    const int c = vak->text().toInt();
    const int hoogste = lijn ? 6 : 9;
    if (c < 1 || c > hoogste) {
        vak->setStyleSheet(vak->text().isEmpty() ? InKleurStijl(Qt::black, true) : InKleurStijl(Qt::white, false));
        return;
    }
    const QColor achter = lijn ? m_st.LijnKleuren[static_cast<size_t>(c)] : m_st.LedenGroepKleuren[static_cast<size_t>(c)];
    vak->setStyleSheet(InKleurStijl(achter, lijn && (c == 1 || c == 2)));
}

// A box holds one character, so emptying it makes room for the next digit. Clearing also fires
// textChanged, which recolours the box and rewrites the order. The event is passed on, so the
// click still gives the box the focus.
bool frmInstellingen::eventFilter(QObject* o, QEvent* e) {
    // A click in a colour box empties it (black: no colour yet).
    if (e->type() == QEvent::MouseButtonPress)
        if (auto* vak = qobject_cast<QLineEdit*>(o); vak && vak->isEnabled()) vak->clear();
    return QDialog::eventFilter(o, e);
}

// The boxes are read whether or not "Wijzigen?" is ticked. The orders must be final before the
// tables are built from them, and both come before the save.
void frmInstellingen::cmdEinde_Click() {
    m_st.RegelHoogte = modInstellingen::RegelHoogteVoorGrootte(m_fontHo->currentText());
    // NeemVolgordeOver leaves the order alone on failure, but the boxes' handler may already have
    // changed it, so the order from the window's opening is put back. With the fourth group box
    // emptied, m_st holds "12356789" and returns to "123456789". Each row is judged by itself: a
    // good line order is kept beside a rejected group order.
    const auto neem = [this](const std::vector<QLineEdit*>& vakken, int hoogste, QString& volgorde, QString oud) {
        QStringList teksten;
        for (QLineEdit* v : vakken) teksten << v->text();
        if (!modInstellingen::NeemVolgordeOver(teksten, hoogste, volgorde)) {
            volgorde = oud;
            m_st.meldingen().waarschuwing(QStringLiteral("U dient alle velden in te geven."));
        }
    };
    neem(m_txt1, 6, m_st.KleurVolgordeLijnen, m_startLijnen);
    neem(m_txt2, 9, m_st.KleurVolgordeGroepen, m_startGroepen);
    // This can also replace an order with characters outside the palette by the default one, a
    // further reason to do it before the save.
    modAlgemeen::LijnKleurenNaarTabel(m_st);
    modAlgemeen::GroepKleurenNaarTabel(m_st);
    // The settings hold for this run; a Seatini.ini that cannot keep them is said there.
    if (bewaarInstellingen) bewaarInstellingen();
    else static_cast<void>(modAlgemeen::SchrijfSeatiniIni(m_st));
    // The window closes as accepted even after the warning about empty boxes; the other settings
    // are kept.
    accept();
}

// The values are matched to Keuzes by position. Seven of them are ints, so a different order here
// would compile and mix up settings on reject.
frmInstellingen::Keuzes frmInstellingen::Huidig() const {
    return {m_st.KleurVolgordeLijnen,  m_st.KleurVolgordeGroepen, m_st.StandaardOphaalBron,
            m_st.MeldingNaOphalen,     m_st.SpelerLettertype,     m_st.SpelerLettergrootte,
            m_st.ToonVastTafelPaar,    m_st.MenuVulLijnSpelers,   m_st.MenuVerwijderLijnSpelers};
}

// Qt brings Escape and the title bar's button here as well. A new setting that a control writes at
// once needs a place in Keuzes, in Huidig and in this list, or leaving the window will not undo
// it.
void frmInstellingen::reject() {
    m_st.KleurVolgordeLijnen = m_start.lijnen;
    m_st.KleurVolgordeGroepen = m_start.groepen;
    m_st.StandaardOphaalBron = m_start.bron;
    m_st.MeldingNaOphalen = m_start.melding;
    m_st.SpelerLettertype = m_start.lettertype;
    m_st.SpelerLettergrootte = m_start.lettergrootte;
    m_st.ToonVastTafelPaar = m_start.vastTafelPaar;
    m_st.MenuVulLijnSpelers = m_start.vulLijn;
    m_st.MenuVerwijderLijnSpelers = m_start.verwijderLijn;
    QDialog::reject();
}

// Call it once, after construction: each call adds a button. Parts are found by title, object name
// or the start of their text, so a changed text in the constructor must be changed here too.
// Hidden controls keep their values, and cmdEinde_Click still reads the colour boxes.
void frmInstellingen::AlleenLettertype() {
    for (QGroupBox* f : findChildren<QGroupBox*>())
        if (f->title() != QLatin1String("Diverse")) f->hide();
    for (const char* naam : {"chkToonVaTaPaar", "chkVulLijnSpelers", "chkVerwLijnSpelers"})
        if (auto* w = findChild<QWidget*>(QLatin1String(naam))) w->hide();
    for (QLabel* l : findChildren<QLabel*>())
        if (l->text().startsWith(QLatin1String("Deze markering")) || l->text().startsWith(QLatin1String("Opties o.a.")))
            l->hide();
    // Swatches in the colour frames went with their frames; this is for the one beside the
    // fixed-table switch in "Diverse".
    for (QWidget* staal : findChildren<QWidget*>(QStringLiteral("staal"))) staal->hide();
    auto* annuleren = new QPushButton(QStringLiteral("Annuleren"), this);
    annuleren->setObjectName(QStringLiteral("cmdAnnuleren"));
    connect(annuleren, &QPushButton::clicked, this, &QDialog::reject);
    if (auto* ok = findChild<QPushButton*>(QStringLiteral("cmdEinde"))) {
        auto* rij = new QHBoxLayout;
        rij->addStretch();
        rij->addWidget(annuleren);
        if (auto* rooster = qobject_cast<QGridLayout*>(layout())) {
            // The button leaves its own cell first, since the new row spans both columns of that
            // same grid row. Removing it from the layout does not delete it.
            rooster->removeWidget(ok);
            rij->addWidget(ok);
            rooster->addLayout(rij, 2, 0, 1, 2);
        }
    }
    // Comes last, so that the window shrinks to what is still visible.
    adjustSize();
}

}  // namespace seatora
