/*
 * The window sets the shared Staat to one line, collects the print choices and opens the preview
 * or dialog that goes with each button. Construction builds the widgets, connects them and then
 * loads: it sets RekenLijn, finds the highest board number and reads the deals. Typed board
 * numbers pass through VerwerkSpelnrs into m_fg, which is also handed to the table build and the
 * sheets. AlleenRekenLijn is 1 from loading until the window ends, and the ways out put it back to
 * 0. Windows are opened through toon, so one replaceable function decides how they are shown.
 */
#include "frmFQSmain.h"

#include "Spelnummers.h"

#include "Getallen.h"
#include "Melding.h"
#include "Staat.h"
#include "Voorbeeldvenster.h"
#include "frmFQSinvulForm.h"
#include "frmFQSthuis.h"
#include "frmToonLeiderPr.h"
#include "modAlgemeen_Spellen.h"
#include "modBerekenCtr.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Converts twips to pixels at 15 twips a pixel, rounded to the nearest: 700 gives 1415 / 30 = 47,
// where plain division would give 46. It suits values from 0 up, as integer division cuts negative
// ones towards zero.
int FqmTw(int twips) { return (twips * 2 + 15) / 30; }

// The window's width, and the left edges of the frames "Kies" (centred), "Tonen cq Printen:"
// below it and the option frames right-aligned with it, in twips.
constexpr int kFqmBreedte = 9000;
// Gives (9000 - 200 - 6800) / 2 = 1000, measured inside the outer frame, which is 200 narrower
// than the window.
constexpr int kFqmLinks = (kFqmBreedte - 200 - 6800) / 2;
// Gives 1000 + 6800 - 2900 = 4900, so a frame 2900 wide ends at 7800, level with the right edge of
// "Kies".
constexpr int kFqmRechts = kFqmLinks + 6800 - 2900;

// W needs a constructor that takes a text and a parent. Position and size are in twips relative to
// the parent, which also owns and deletes the widget.
template <class W>
W* FqmMaak(QWidget* ouder, const char* naam, const QString& tekst, int x, int y, int b, int h) {
    auto* w = new W(tekst, ouder);
    w->setObjectName(QString::fromLatin1(naam));
    w->setGeometry(FqmTw(x), FqmTw(y), FqmTw(b), FqmTw(h));
    return w;
}

// The style is bound to the object name, so the name must be unique enough to select this frame
// alone. The second rule gives everything inside black text of normal weight, and the one arg call
// fills both %1 markers.
QGroupBox* FqmFrame(QWidget* ouder, const char* naam, const QString& titel, int x, int y, int b, int h) {
    auto* f = FqmMaak<QGroupBox>(ouder, naam, titel, x, y, b, h);
    f->setStyleSheet(QStringLiteral("QGroupBox#%1 { color: blue; font-weight: bold; } "
                                    "QGroupBox#%1 * { color: black; font-weight: normal; font-size: 8pt; }")
                         .arg(QString::fromLatin1(naam)));
    return f;
}

QPushButton* FqmKnop(QWidget* ouder, const char* naam, const QString& tekst, int x, int y, int b, int h,
                     const char* kleur) {
    auto* k = FqmMaak<QPushButton>(ouder, naam, tekst, x, y, b, h);
    // Stops Enter from pressing whichever of these buttons has the focus; the constructor names
    // one button as the default instead.
    k->setAutoDefault(false);
    k->setStyleSheet(QStringLiteral("QPushButton { background: %1; }").arg(QLatin1String(kleur)));
    return k;
}

}  // namespace

frmFQSmain::frmFQSmain(talmoro::Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder)
    : QDialog(ouder), m_st(st), m_keuze(keuze) {
    setObjectName(QStringLiteral("frmFQSmain"));
    setWindowTitle(QStringLiteral("Frequentiestaten en Vestrel"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Wider than the old form's 8000 twips, so that every caption reads whole in this font.
    setFixedSize(FqmTw(kFqmBreedte), FqmTw(7640));
    QFont letter(QStringLiteral("Arial"));
    letter.setPointSize(8);
    setFont(letter);
    // exec returns when the opened window closes, which lets the click handlers keep that window
    // and its document as local variables.
    toonModaal = [](QDialog& d) { d.exec(); };

    auto* omlijst = FqmMaak<QGroupBox>(this, "fraOmlijst", QString(), 100, 100, kFqmBreedte - 200, 6300);
    fraKies = FqmFrame(omlijst, "fraKies", QStringLiteral("Kies"), kFqmLinks, 700, 6800, 700);
    Option1 = FqmMaak<QRadioButton>(fraKies, "Option1", QStringLiteral("Frequentiestaten"), 200, 280, 2600, 330);
    Option2 = FqmMaak<QRadioButton>(fraKies, "Option2", QStringLiteral("Thuisbridge-frequentiestaten"), 3300, 280,
                                     3350, 330);
    // A widget's own style sheet wins over that of its ancestors, so these two stay bold inside a
    // frame that resets its children.
    for (QRadioButton* o : {Option1, Option2}) o->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 8pt;"));

    fraTonen = FqmFrame(omlijst, "fraTonen", QStringLiteral("Tonen cq Printen:"), kFqmLinks, 1700, 3700, 3000);
    opt1_1 = FqmMaak<QRadioButton>(fraTonen, "opt1_1", QString(), 120, 300, 3500, 330);
    opt1_2 = FqmMaak<QRadioButton>(fraTonen, "opt1_2", QStringLiteral("Alleen de volgende spelnummer(s):"), 120, 700,
                                    3500, 330);
    txtSpelnr = new QLineEdit(fraTonen);
    txtSpelnr->setObjectName(QStringLiteral("txtSpelnr"));
    txtSpelnr->setGeometry(FqmTw(300), FqmTw(1100), FqmTw(1600), FqmTw(330));
    txtSpelnr->setAlignment(Qt::AlignCenter);
    txtSpelnr->setStyleSheet(QStringLiteral("QLineEdit { background: #E0FFFF; font-weight: bold; }"));
    FqmMaak<QLabel>(fraTonen, "lblVoorbeeld", QStringLiteral("(bijv: 3,2,5-9,12)"), 300, 1480, 2000, 300);
    lblMax = FqmMaak<QLabel>(fraTonen, "lblMax", QString(), 1980, 1130, 850, 300);
    chkSVprinten = FqmMaak<QCheckBox>(fraTonen, "chkSVprinten", QStringLiteral("Spelverdelingen ook printen"), 120,
                                       2300, 3500, 330);

    // This panel and fraThuis start at the same spot; the Option handlers show the one and hide
    // the other.
    fraFreq = new QWidget(omlijst);
    fraFreq->setObjectName(QStringLiteral("fraFreq"));
    fraFreq->setGeometry(FqmTw(kFqmRechts), FqmTw(1700), FqmTw(2900), FqmTw(3000));
    auto* fraTaal = FqmFrame(fraFreq, "fraTaal", QStringLiteral("Kaarttekens"), 0, 0, 2900, 700);
    optTaal0 = FqmMaak<QRadioButton>(fraTaal, "optTaal0", QStringLiteral("AHVB10"), 150, 300, 1200, 330);
    optTaal0->setToolTip(QStringLiteral("Nederlandse kaarttekens"));
    optTaal1 = FqmMaak<QRadioButton>(fraTaal, "optTaal1", QStringLiteral("AKQJT"), 1500, 300, 1200, 330);
    optTaal1->setToolTip(QStringLiteral("Engelse kaarttekens"));
    chkSymbJa = FqmMaak<QCheckBox>(fraFreq, "chkSymbJa", QStringLiteral("Kaartsymbolen ipv letters"), 60, 850, 2800,
                                    330);
    chkSymbJa->setToolTip(QStringLiteral("Bij een zwart/wit printer zijn symbolen minder duidelijk"));
    lblKrtTekens = FqmMaak<QLabel>(fraFreq, "lblKrtTekens", QString(), 60, 1200, 2800, 450);
    lblKrtTekens->setWordWrap(true);
    cmdAfdrukFS = FqmKnop(fraFreq, "cmdAfdrukFS", QStringLiteral("Toon/print frequentiestaten"), 60, 1800, 2780, 500,
                          "#C0FFC0");
    cmdAfdrukFS->setDefault(true);

    fraLP = FqmFrame(omlijst, "fraLP", QStringLiteral("Overzicht leider-prestaties"), kFqmRechts, 4780, 2900, 900);
    cmdLP = FqmKnop(fraLP, "cmdLP", QStringLiteral("Toon/print leider-prestaties"), 60, 300, 2780, 500, "#C0FFC0");

    fraThuis = new QWidget(omlijst);
    fraThuis->setObjectName(QStringLiteral("fraThuis"));
    fraThuis->setGeometry(FqmTw(kFqmRechts), FqmTw(1700), FqmTw(2900), FqmTw(4000));
    chkDbl = FqmMaak<QCheckBox>(fraThuis, "chkDbl", QStringLiteral("Gedoubleerd uitsluiten"), 60, 60, 2800, 330);
    chkRedbl = FqmMaak<QCheckBox>(fraThuis, "chkRedbl", QStringLiteral("Geredoubleerd uitsluiten"), 60, 420, 2800, 330);
    opt3x1 = FqmMaak<QRadioButton>(fraThuis, "opt3x1", QStringLiteral("Layout 3x1"), 60, 900, 1400, 330);
    opt2x2 = FqmMaak<QRadioButton>(fraThuis, "opt2x2", QStringLiteral("Layout 2x2"), 1500, 900, 1400, 330);
    opt2x2->setChecked(true);
    cmdThuisFS = FqmKnop(fraThuis, "cmdThuisFS", QStringLiteral("Toon/print Scorekaartjes"), 60, 1400, 2780, 500,
                         "#C0FFC0");
    cmdUitleg = FqmKnop(fraThuis, "cmdUitleg", QStringLiteral("Toelichting"), 60, 2000, 2780, 450, "#FFFFC0");
    cmdToonPrintInvul = FqmKnop(fraThuis, "cmdToonPrintInvul", QStringLiteral("Toon/print Invullijst"), 60, 2550, 2780,
                                500, "#C0FFC0");

    cmdEinde = FqmKnop(this, "cmdEinde", QStringLiteral("Terug"), kFqmBreedte - 100 - 1300, 7640 - 100 - 450, 1300, 450,
                       "#80FF80");

    // clicked is emitted for a user's click and not for setChecked, so the loading code below has
    // to call the handlers itself.
    connect(Option1, &QRadioButton::clicked, this, &frmFQSmain::Option1_Click);
    connect(Option2, &QRadioButton::clicked, this, &frmFQSmain::Option2_Click);
    connect(opt1_1, &QRadioButton::clicked, this, [this] { opt1_Click(1); });
    connect(opt1_2, &QRadioButton::clicked, this, [this] { opt1_Click(2); });
    // editingFinished comes with Enter or loss of focus and not with each key, so a half-typed
    // list is not judged while typing.
    connect(txtSpelnr, &QLineEdit::editingFinished, this, &frmFQSmain::VerwerkSpelnrs);
    connect(cmdAfdrukFS, &QPushButton::clicked, this, &frmFQSmain::cmdAfdrukFS_Click);
    connect(cmdLP, &QPushButton::clicked, this, &frmFQSmain::cmdLP_Click);
    connect(cmdThuisFS, &QPushButton::clicked, this, &frmFQSmain::cmdThuisFS_Click);
    connect(cmdUitleg, &QPushButton::clicked, this, &frmFQSmain::cmdUitleg_Click);
    connect(cmdToonPrintInvul, &QPushButton::clicked, this, &frmFQSmain::cmdToonPrintInvul_Click);
    connect(cmdEinde, &QPushButton::clicked, this, &frmFQSmain::cmdEinde_Click);

    // Load.
    const QString lijnLetter = (st.UitvLijn >= 1 && st.UitvLijn <= 26)
                                   ? QString(QChar(static_cast<char16_t>(64 + st.UitvLijn)))
                                   : QString();
    cmdAfdrukFS->setEnabled(!lijnLetter.isEmpty());
    chkSVprinten->setChecked(false);
    // The deals stay off until the read at the end of the loading has found some.
    chkSVprinten->setEnabled(false);
    opt1_1->setText(st.chkUitslag_TI != 0 ? QStringLiteral("Alle spellen van lijnen ") + st.TIlijnen
                                          : QStringLiteral("Alle spellen van lijn ") + lijnLetter);
    opt1_1->setChecked(true);
    opt1_Click(1);
    Option1->setChecked(true);
    Option1_Click();
    chkSymbJa->setChecked(true);
    optTaal0->setChecked(true);
    InitKaarten();
    chkDbl->setChecked(true);
    chkRedbl->setChecked(true);

    // The flag goes up before the board count and the deals are read below, so that these reads
    // already run with it set.
    m_st.AlleenRekenLijn = 1;
    if (m_st.TopIntegraal == 1) {
        m_st.RekenLijn = 0;
        // For a top-integral group the first line with a value above 0 in column 3 is taken: 0, 0,
        // 24 gives RekenLijn 3. The break matters, as later lines would otherwise replace it. When
        // no line qualifies RekenLijn stays 0, and row 0 is used for the board count.
        for (int i = 1; i <= m_st.cmbUitvLijn.size(); ++i)
            if (tlm::Val(m_st.LijnTabel.waarde(i, 3)) > 0) {
                m_st.RekenLijn = i;
                break;
            }
        m_fg.MaxSpelnummer = tlm::GeheelDeel(tlm::Val(m_st.LijnTabel.waarde(m_st.RekenLijn, 4)));
    } else {
        m_st.RekenLijn = m_st.UitvLijn;
        m_fg.MaxSpelnummer = modBerekenCtr::AantalSpellenLijn(m_st, m_st.RekenLijn);
    }
    lblMax->setText(QStringLiteral("(Max=") + QString::number(m_fg.MaxSpelnummer) + u')');
    // Both tests are needed: the box is offered, and ticked at once, when the read succeeds and
    // has also left a last board number above 0.
    if (modAlgemeen::LeesSpelverdelingen(m_st) && m_st.LaatsteSpelnummer > 0) {
        chkSVprinten->setEnabled(true);
        chkSVprinten->setChecked(true);
    }
    // Clears whatever status the reads above left, so the window starts without an old failure.
    m_st.LeesStatus = 0;
}

// Covers a window that is destroyed without having been closed, for instance one that was never
// shown.
frmFQSmain::~frmFQSmain() { m_st.AlleenRekenLijn = 0; }

// With an empty toonModaal nothing is shown and the caller simply carries on.
void frmFQSmain::toon(QDialog& d) {
    if (toonModaal) toonModaal(d);
}

void frmFQSmain::InitKaarten() {
    // Index 0 is left empty so that the suits count from 1; mid(1) drops it again for the label,
    // which then reads "K,R,H,S,SA".
    m_KaartKleurTekens = {QString(), "K", "R", "H", "S", "SA"};
    lblKrtTekens->setText(QStringLiteral("Kaartkleuren: ") + m_KaartKleurTekens.mid(1).join(u',') +
                          QStringLiteral(" (Sans wordt N)"));
}

void frmFQSmain::Option1_Click() {
    fraThuis->hide();
    fraFreq->show();
    // The value 1 in either field is enough to hide the declarer overview. Since this is tested on
    // each click, coming back from Option2 restores the right state.
    fraLP->setVisible(m_st.IndivSchema != 1 && m_st.chkImpScores != 1);
}

void frmFQSmain::Option2_Click() {
    fraThuis->show();
    fraFreq->hide();
    fraLP->hide();
}

// Index 1 empties and locks the number box; any other index opens it and moves the focus there.
// The numbers parsed earlier stay in m_fg, and it is the state of opt1_1 that afdrukOpties reports
// as "all boards".
void frmFQSmain::opt1_Click(int index) {
    if (index == 1) {
        cmdAfdrukFS->setEnabled(true);
        txtSpelnr->clear();
        txtSpelnr->setEnabled(false);
    } else {
        txtSpelnr->setEnabled(true);
        txtSpelnr->setFocus();
    }
}

// Replaces the earlier choice by what the box holds now and sets LeesStatus to match. On a line of
// 24 boards "3,99,abc" keeps "-03-", warns about the other two and leaves the status 0; "0,30"
// keeps nothing, warns and sets it to 1.
void frmFQSmain::VerwerkSpelnrs() {
    m_st.LeesStatus = 0;
    const tlm::Spelnummerkeuze k = tlm::LeesSpelnummers(txtSpelnr->text(), m_fg.MaxSpelnummer);
    m_fg.GekozenSpelnummers = k.gekozen;
    // What was typed but is not used is said.
    const QString overgeslagen = tlm::OvergeslagenRegels(k);
    if (m_fg.GekozenSpelnummers.isEmpty()) {
        m_st.meldingen().waarschuwing(QStringLiteral("Geen geldige spelnummers opgegeven!") +
                                      (overgeslagen.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + overgeslagen));
        m_st.LeesStatus = 1;
    } else if (!overgeslagen.isEmpty()) {
        m_st.meldingen().waarschuwing(QStringLiteral("Niet alle opgegeven spelnummers worden gebruikt:\r\n\r\n") + overgeslagen);
    }
}

// Reads the widgets afresh on each call. The parsed board numbers are not set here: they are in
// m_fg, which callers pass along beside these options.
FQSafdrukken::Opties frmFQSmain::afdrukOpties() const {
    FQSafdrukken::Opties o;
    o.alleSpellen = opt1_1->isChecked();
    o.txtSpelnr = txtSpelnr->text();
    o.spelverdelingen = chkSVprinten->isChecked();
    o.symbolen = chkSymbJa->isChecked();
    o.engels = optTaal1->isChecked();
    return o;
}

bool frmFQSmain::engelseKaarten() const { return optTaal1->isChecked(); }

void frmFQSmain::cmdAfdrukFS_Click() {
    // Parses once more so that the text as it stands now counts, also when it was set from code
    // and no editingFinished followed.
    if (opt1_2->isChecked()) VerwerkSpelnrs();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = modFrequentie::BouwFrequentieTabel(m_st, m_fg, false);
    // Restored before the result is tested, so a failed build does not leave the wait cursor
    // behind.
    QApplication::restoreOverrideCursor();
    if (!ok) return;
    const FQSafdrukken::Opties o = afdrukOpties();
    const FQSafdrukken::Indeling ind = FQSafdrukken::BepaalIndeling(m_st, m_fg, o);
    auto doc = FQSafdrukken::MaakDocument(m_st, m_fg, o, ind);
    // The preview works on the document by reference. Being declared after doc, it is destroyed
    // first, and that order must stay.
    tlm::Voorbeeldvenster venster(*doc, m_keuze, this);
    venster.setObjectName(QStringLiteral("frmFQSafdrukken"));
    venster.setWindowTitle(QStringLiteral("Afdrukvoorbeeld van frequentiestaten uit het Rekenprogramma"));
    venster.zetMeldingen(&m_st.meldingen());
    venster.printopdracht().paginabereik = true;
    venster.cmdPrint->setText(QStringLiteral("Printen"));
    venster.cmdEinde->setText(QStringLiteral("Terug"));
    if (venster.zetPaginaLimiet(FQSafdrukken::kMaxPaginas))
        m_st.meldingen().waarschuwing(QStringLiteral("\r\nEr worden niet meer dan ") +
                                      QString::number(FQSafdrukken::kMaxPaginas) +
                                      QStringLiteral(" pagina's tegelijk geprint!\r\n"));
    toon(venster);
}

void frmFQSmain::cmdLP_Click() {
    // With IndivSchema 1 the table is built without the leader flag; Option1_Click hides this
    // button's frame in that case.
    const bool leider = m_st.IndivSchema != 1;
    bool gevuld = false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = modFrequentie::BouwFrequentieTabel(m_st, m_fg, leider, &gevuld);
    QApplication::restoreOverrideCursor();
    if (!ok) return;
    // A build can succeed and still leave gevuld false. There are then no performances to list,
    // and the frequency sheets are previewed instead.
    if (!gevuld) {
        // Butler scoring: the build ends in the print window.
        const FQSafdrukken::Opties o = afdrukOpties();
        const FQSafdrukken::Indeling ind = FQSafdrukken::BepaalIndeling(m_st, m_fg, o);
        auto doc = FQSafdrukken::MaakDocument(m_st, m_fg, o, ind);
        tlm::Voorbeeldvenster venster(*doc, m_keuze, this);
        venster.setWindowTitle(QStringLiteral("Afdrukvoorbeeld van frequentiestaten uit het Rekenprogramma"));
        toon(venster);
        return;
    }
    frmToonLeiderPr venster(m_st, m_fg.List2, m_fg.lstLPlijnen, m_keuze, this);
    toon(venster);
}

void frmFQSmain::cmdThuisFS_Click() {
    // The size is tested before at(), which must not be given an index outside the list. A
    // non-empty entry for RekenLijn refuses the cards before the typed numbers are looked at.
    if (m_st.CombiTafelLijnen.size() > 1 && m_st.RekenLijn < m_st.CombiTafelLijnen.size() &&
        !m_st.CombiTafelLijnen.at(m_st.RekenLijn).isEmpty()) {
        m_st.meldingen().waarschuwing(QStringLiteral("Dit is een Combitafel, printen niet mogelijk!"));
        return;
    }
    if (opt1_2->isChecked()) VerwerkSpelnrs();
    // This window goes in twice: once as the frmFQSmain that the cards window works with and once
    // as its Qt parent.
    frmFQSthuis venster(m_st, *this, m_keuze, this);
    toon(venster);
}

void frmFQSmain::cmdToonPrintInvul_Click() {
    frmFQSinvulForm venster(m_keuze, this);
    toon(venster);
}

void frmFQSmain::cmdUitleg_Click() {
    frmFQSuitleg venster(this);
    toon(venster);
}

// reject leads on to done, which sets the flag to 0 again; repeating it does no harm, as it is a
// plain value and not a counter.
void frmFQSmain::cmdEinde_Click() {
    m_st.AlleenRekenLijn = 0;
    reject();
}

// Closing by the title bar arrives here first. The base class must still be called, as it turns
// the close into a reject.
void frmFQSmain::closeEvent(QCloseEvent* e) {
    m_st.AlleenRekenLijn = 0;
    QDialog::closeEvent(e);
}

// Both accept and reject pass through here. The flag is lowered before QDialog::done, which emits
// finished, so a slot on that signal already sees 0.
void frmFQSmain::done(int r) {
    m_st.AlleenRekenLijn = 0;
    QDialog::done(r);
}
