/*
 * Shows one player as rows of label, text field and selector, numbered 1 to 18 like the cells of a
 * Rij. Typing passes through eventFilter, leaving a field runs VeldVerlaten, and OK or the close
 * box runs BewaarVelden, which repeats the field rules, checks the texts and copies them into
 * IngaveVelden. A caller can use IngaveVelden only after the dialog was accepted. The selectors
 * choose the field that gets the focus when the dialog opens; that choice lives in OptieIndex of
 * the shared Staat and is kept through modLeden.
 */
#include "diaIngave.h"

#include "Codepagina.h"
#include "Melding.h"
#include "modLeden.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace rosterix {

// Whether this is the collecting group is decided once, from the first five characters of the
// group text, and then governs titles and visibility. The order inside matters: all fields exist
// before the gender, group and tab order steps use them.
diaIngave::diaIngave(Staat& st, const Rij& rij, int regelNummer, bool aanmaken, const QString& groepTekst,
                     const QStringList& rubrieken, QWidget* ouder)
    : QDialog(ouder), m_st(st), m_importGroep(groepTekst.left(5) == st.ImportGroep) {
    setObjectName(QStringLiteral("diaIngave"));
    setWindowTitle(QStringLiteral("Ingeven persoonsgegevens"));
    QFont klein = font();
    klein.setPointSizeF(8);

    Label1 = new QLabel(aanmaken ? QStringLiteral("Aanmaken nieuwe regel")
                                 : QStringLiteral("Regelnummer ") + QString::number(regelNummer),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont kop = font();
    kop.setBold(true);
    kop.setPointSizeF(9.75);
    Label1->setFont(kop);
    Label1->setAlignment(Qt::AlignCenter);

    auto* raster = new QGridLayout;
    raster->setVerticalSpacing(2);
    // Radio buttons with the same parent normally exclude each other. Separate button groups keep
    // choosing a gender from clearing the chosen return field.
    auto* terugkeer = new QButtonGroup(this);
    for (int i = 1; i <= 18; ++i) {
        // The titles count from 0 and the fields from 1: field 1 takes rubrieken[0]. A title that
        // is not in the list leaves just the colon.
        QString titel = rubrieken.value(i - 1) + u':';
        if (i == kMV) titel.clear();
        if (!m_importGroep && i == kNBBgr) titel = QStringLiteral("Subgroep");
        if (!m_importGroep && i == kNBBnr) titel = QStringLiteral("-----");
        lbl1[i] = new QLabel(titel, this);
        lbl1[i]->setObjectName(QStringLiteral("lbl1_%1").arg(i));
        lbl1[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lbl1[i]->setFont(klein);
        if (i == kAchternaam) {
            QFont v = klein;
            v.setBold(true);
            lbl1[i]->setFont(v);
            lbl1[i]->setStyleSheet(QStringLiteral("color: red"));
        }
        txt1[i] = new QLineEdit(rij[i], this);
        txt1[i]->setObjectName(QStringLiteral("txt1_%1").arg(i));
        txt1[i]->setFont(klein);
        txt1[i]->setMinimumWidth(170);
        txt1[i]->installEventFilter(this);
        // These boxes are filled by code only. Disabling them as well as making them read-only
        // keeps the focus out.
        if (i <= kGroep || i == kMV) {
            txt1[i]->setReadOnly(true);
            txt1[i]->setEnabled(false);
        }
        if (i == kNBBgr) txt1[i]->setText(txt1[i]->text().toUpper());
        connect(txt1[i], &QLineEdit::editingFinished, this, [this, i]() { VeldVerlaten(i); });
        opt1[i] = new QRadioButton(this);
        opt1[i]->setObjectName(QStringLiteral("opt1_%1").arg(i));
        opt1[i]->setToolTip(QStringLiteral("Kies hier het terugkeerveld tbv snelle ingave"));
        // The selectors are chosen with the mouse; Tab goes from field to field.
        opt1[i]->setFocusPolicy(Qt::NoFocus);
        // The selectors of the leading fields are made but hidden, so opt1 has no null entries
        // from 1 to 18.
        opt1[i]->setVisible(i >= kVoornaam);
        terugkeer->addButton(opt1[i], i);
        connect(opt1[i], &QRadioButton::clicked, this, [this, i]() { KiesTerugkeerveld(i); });

        raster->addWidget(lbl1[i], i, 0);
        if (i == kMV) {
            auto* rijMV = new QHBoxLayout;
            optMan = new QRadioButton(QStringLiteral("Man"), this);
            optMan->setObjectName(QStringLiteral("optMan"));
            optVrouw = new QRadioButton(QStringLiteral("Vrouw"), this);
            optVrouw->setObjectName(QStringLiteral("optVrouw"));
            auto* mv = new QButtonGroup(this);
            mv->addButton(optMan);
            mv->addButton(optVrouw);
            txt1[i]->setMaximumWidth(35);
            txt1[i]->setMinimumWidth(35);
            txt1[i]->setAlignment(Qt::AlignCenter);
            rijMV->addWidget(optMan);
            rijMV->addWidget(optVrouw);
            rijMV->addStretch();
            rijMV->addWidget(txt1[i]);
            raster->addLayout(rijMV, i, 1);
            // clicked is sent for a user's click and not for setChecked, so preselecting an option
            // in code leaves the text alone.
            connect(optMan, &QRadioButton::clicked, this, [this]() {
                if (optMan->isChecked()) txt1[kMV]->setText(QStringLiteral("M"));
            });
            connect(optVrouw, &QRadioButton::clicked, this, [this]() {
                if (optVrouw->isChecked()) txt1[kMV]->setText(QStringLiteral("V"));
            });
        } else {
            raster->addWidget(txt1[i], i, 1);
        }
        raster->addWidget(opt1[i], i, 2);
        if (i == kStatus) {
            cmdH = new QPushButton(QStringLiteral("?"), this);
            cmdH->setObjectName(QStringLiteral("cmdH"));
            cmdH->setFixedWidth(22);
            cmdH->setFocusPolicy(Qt::NoFocus);
            cmdH->setStyleSheet(QStringLiteral("background: yellow; font-weight: bold"));
            raster->addWidget(cmdH, i, 3);
            connect(cmdH, &QPushButton::clicked, this, [this]() {
                m_st.env.meldingen.informatie(
                    QStringLiteral("Status: type 'overl' of 'overleden'. (is overleden)\r\n\r\n"
                                   "Deze speler wordt niet meer getoond bij 'Seatora'.\r\n\r\n\r\n"
                                   "Tekst mag in hoofdletters of kleine letters."),
                    QStringLiteral("Hulp voor Status"));
            });
        }
    }
    // Gender: "M" and "V" select their option; empty becomes "M"; anything else stays.
    const QString mv = txt1[kMV]->text();
    if (mv.isEmpty()) txt1[kMV]->setText(QStringLiteral("M"));
    // The comparison is exact: with "m" or another text neither option is chosen, and the text
    // goes back unchanged unless the user picks one. A new player has an empty cell, has just
    // received "M", and so starts with Man.
    if (txt1[kMV]->text() == u"M") optMan->setChecked(true);
    else if (txt1[kMV]->text() == u"V") optVrouw->setChecked(true);

    // Replaces the text from the row by the full text of the group chooser. BewaarVelden copies
    // all fields, so this text is also what the caller gets back in that cell.
    txt1[kGroep]->setText(groepTekst);
    QFont groep = font();
    groep.setBold(true);
    groep.setPointSizeF(10);
    txt1[kGroep]->setFont(groep);
    txt1[kGroep]->setAlignment(Qt::AlignCenter);
    txt1[kGroep]->setStyleSheet(QStringLiteral("color: red"));
    txt1[kAchternaam]->setStyleSheet(QStringLiteral("background: yellow"));
    // The federation number only in the collecting group; elsewhere it is kept unseen.
    for (QWidget* w : {static_cast<QWidget*>(lbl1[kNBBnr]), static_cast<QWidget*>(txt1[kNBBnr]),
                       static_cast<QWidget*>(opt1[kNBBnr])})
        w->setVisible(m_importGroep);

    auto* rood = new QLabel(QStringLiteral("Rood = verplichte ingave"), this);
    rood->setStyleSheet(QStringLiteral("color: red"));
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdAnnuleren = new QPushButton(QStringLiteral("Annuleren"), this);
    cmdAnnuleren->setObjectName(QStringLiteral("cmdAnnuleren"));
    // Without this, Enter in a text field would press a button and end the dialog.
    cmdOK->setAutoDefault(false);
    cmdAnnuleren->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, &diaIngave::accept);
    connect(cmdAnnuleren, &QPushButton::clicked, this, &diaIngave::reject);

    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(rood);
    knoppen->addStretch();
    knoppen->addWidget(cmdAnnuleren);
    knoppen->addWidget(cmdOK);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Label1);
    l->addLayout(raster);
    l->addStretch();
    l->addLayout(knoppen);

    // Tab order: the fields in column order (the gender options stand in for the locked
    // M/V box), then OK and Annuleren.
    QWidget* vorige = nullptr;
    // Each step links the previous widget to the next. After the gender row the chain must go on
    // from optVrouw, otherwise the second option would fall out of its place.
    for (int i = kVoornaam; i <= kNBBnr; ++i) {
        QWidget* w = i == kMV ? static_cast<QWidget*>(optMan) : static_cast<QWidget*>(txt1[i]);
        if (vorige) setTabOrder(vorige, w);
        vorige = w;
        if (i == kMV) {
            setTabOrder(optMan, optVrouw);
            vorige = optVrouw;
        }
    }
    setTabOrder(vorige, cmdOK);
    setTabOrder(cmdOK, cmdAnnuleren);

    // Must come before OptieIndex is read, since the stored choice is loaded here.
    modLeden::LeesSpAdmIni(m_st);
    const int o = m_st.OptieIndex;
    // An index outside the range, such as 0, selects nothing instead of reaching beyond the
    // selectors on show.
    if (o >= kVoornaam && o <= kNBBnr) opt1[o]->setChecked(true);
}

// Puts the cursor in the chosen return field each time the dialog appears. The gender box is
// skipped because it is locked, and a hidden number field is skipped through isVisibleTo.
void diaIngave::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    const int o = m_st.OptieIndex;
    if (o >= kVoornaam && o <= kNBBnr && o != kMV && txt1[o]->isVisibleTo(this)) {
        txt1[o]->setFocus();
        // The cursor goes to the end of the text, but not past position 50: a text of 12
        // characters gives 12, one of 60 gives 50.
        txt1[o]->setCursorPosition(std::min<int>(50, static_cast<int>(txt1[o]->text().size())));
    }
}

// Remembers the choice first, then moves the focus at once so that the user can go on typing
// there.
void diaIngave::KiesTerugkeerveld(int i) {
    m_st.OptieIndex = i;
    // The choice holds for this run; a file that cannot keep it was named there.
    static_cast<void>(modLeden::SchrijfSpAdmIni(m_st));
    if (i >= kVoornaam && i != kMV && txt1[i]->isVisible()) {
        txt1[i]->setFocus();
        txt1[i]->setCursorPosition(std::min<int>(50, static_cast<int>(txt1[i]->text().size())));
    }
}

// Sees key presses before the text fields do. Returning true swallows the key; everything else
// goes on to the normal handling.
bool diaIngave::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        // Keys without text, such as the arrows, and low control characters such as Backspace (8),
        // Tab (9) and Enter (13) must pass, or editing and moving between fields would stop
        // working.
        if (t.isEmpty() || t[0].unicode() < 15) return QDialog::eventFilter(o, e);
        if (o == txt1[kNBBgr] && t != t.toUpper()) {
            // The capital is inserted by hand, at the cursor and over any selection, and the
            // original key is swallowed so the letter does not appear twice.
            txt1[kNBBgr]->insert(t.toUpper());
            return true;
        }
        if (o == txt1[kNBBnr]) {
            // isDigit also accepts digits of other scripts; the comparison with '9' leaves only 0
            // to 9. With eight characters present a further key is refused.
            if (!t[0].isDigit() || t[0].unicode() > '9' || txt1[kNBBnr]->text().size() > 7) return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// Tidies one field and may be called repeatedly: once the commas and blanks are replaced, the same
// text gives no further message.
void diaIngave::VeldVerlaten(int i) {
    QLineEdit* t = txt1[i];
    if (t->text().contains(u',')) {
        m_st.env.meldingen.informatie(QStringLiteral("Komma's worden veranderd in Underscores"));
        t->setText(t->text().replace(u',', u'_'));
    }
    // The first seven letters are compared without regard to case, so "Partner van Jan" becomes
    // "Partner_van_Jan". Other surnames keep their blanks.
    if (i == kAchternaam && t->text().left(7).toUpper() == u"PARTNER" && t->text().contains(u' ')) {
        m_st.env.meldingen.informatie(
            QStringLiteral("Bij dummy-speler 'Partner...' worden spaties veranderd in Underscores"));
        t->setText(t->text().replace(u' ', u'_'));
    }
    // Also covers text that did not come from single key presses, such as pasted text.
    if (i == kNBBgr) t->setText(t->text().toUpper());
}

// Works in two stages: check and tidy in the fields, then copy. On failure IngaveFout is 1, the
// focus is on the field concerned, and IngaveVelden has not been changed.
bool diaIngave::BewaarVelden() {
    IngaveFout = 0;
    // A surname of blanks only counts as empty.
    if (txt1[kAchternaam]->text().trimmed().isEmpty()) {
        m_st.env.meldingen.waarschuwing(QStringLiteral("U moet minimaal de ACHTERNAAM invullen!"));
        IngaveFout = 1;
        txt1[kAchternaam]->setFocus();
        return false;
    }
    for (int i = kVoornaam; i <= 18; ++i) {
        // A field still being typed in has not been left yet: its rules apply now.
        VeldVerlaten(i);
        // The member file holds Windows-1252: a letter it cannot hold would be stored as "?".
        // The user takes the nearest letters it holds, or puts the field right by hand.
        QString veld = lbl1[i]->text();
        // The label doubles as the field name in the message, so "Naam:" is shown as "Naam". Rows
        // whose label is blank or just dashes get a fixed name on the next line.
        if (veld.endsWith(u':')) veld.chop(1);
        if (veld.isEmpty() || veld == u"-----") veld = i == kMV ? QStringLiteral("M/V") : QStringLiteral("NBBnr");
        const auto tekst = tlm::ControleerCp1252(m_st.env.meldingen, veld, txt1[i]->text(), QStringLiteral("TLMspelers.txt"));
        if (!tekst) {
            IngaveFout = 1;
            txt1[i]->setFocus();
            txt1[i]->selectAll();
            return false;
        }
        // The accepted text must be in the field, because the copy below reads the fields.
        if (*tekst != txt1[i]->text()) txt1[i]->setText(*tekst);
    }
    // Runs only when every check has passed, and includes the locked and hidden fields, so their
    // values are not lost to the caller.
    for (int i = 1; i <= 18; ++i) IngaveVelden[i] = txt1[i]->text();
    return true;
}

// When the check fails the base accept is not called, which keeps the dialog open for correction.
void diaIngave::accept() {
    if (BewaarVelden()) QDialog::accept();
}

// Escape arrives here too, like the cancel button. The flag is set before the base call because
// closeEvent looks at it.
void diaIngave::reject() {
    DialoogAfgebroken = true;
    QDialog::reject();
}

// The standard handling would turn closing into a reject, so a visible dialog that was not
// cancelled takes its own path here.
void diaIngave::closeEvent(QCloseEvent* e) {
    // The close box counts as OK.
    if (DialoogAfgebroken || !isVisible()) {
        QDialog::closeEvent(e);
        return;
    }
    // Ignoring the event keeps the window open, with the focus on the field that needs attention.
    if (!BewaarVelden()) {
        e->ignore();
        return;
    }
    e->accept();
    // Calls the base version directly: the fields are already stored, and the dialog's own accept
    // would run all checks a second time.
    QDialog::accept();
}

}  // namespace rosterix
