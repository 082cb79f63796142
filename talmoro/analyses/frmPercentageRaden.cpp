/*
 * Serves two windows with one class: entering the guessed percentages of the pairs, or showing the
 * ranking of those guesses against the result. ToonOverzicht gathers the pairs into m_g and teken
 * draws them; in entry mode teken also lays an edit box over each row. A guess goes from its box
 * through txt1_LostFocus into both m_gokken, which survives a new gathering, and m_g, which is
 * drawn and saved. cmdEinde_Click checks the boxes and writes the guesses, while done() guards the
 * other ways out when something is unsaved.
 */
#include "frmPercentageRaden.h"

#include "Bestanden.h"
#include "Document.h"
#include "Getallen.h"
#include "Melding.h"
#include "Opnamevlak.h"
#include "Staat.h"
#include "Voorbeeldvenster.h"
#include "modAlgemeen_Hulp.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Green marks a filled box, yellow an empty one.
const char* const kPrGroen = "background-color: rgb(192, 255, 192)";
const char* const kPrGeel = "background-color: rgb(255, 255, 192)";
// Marks the box that has the focus; it does not mean an error.
const char* const kPrRood = "background-color: rgb(255, 192, 192)";
// A box whose text is not one number: kept as typed, marked until it is put right.
const char* const kPrFout = "background-color: rgb(255, 160, 64); color: rgb(128, 0, 0)";

}  // namespace

frmPercentageRaden::frmPercentageRaden(talmoro::Staat& st, tlm::Printerkeuze& keuze, bool uitslag, QWidget* ouder)
    : Voorbeeldkader(st, keuze, ouder, 19), m_uitslag(uitslag) {
    setObjectName(QStringLiteral("frmPercentageRaden"));
    setWindowTitle(QStringLiteral("Zitting-percentage vooraf raden"));
    setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint);
    const int schermHoogte = QApplication::primaryScreen() ? QApplication::primaryScreen()->availableGeometry().height() : 900;
    // 866 pixels wide; the height is that of the screen less 93, but at least 500. A screen with
    // 1040 available gives 947.
    resize(13000 / 15, std::max(500, schermHoogte - 1400 / 15));

    auto* balk = new QHBoxLayout(P9);
    balk->setContentsMargins(4, 2, 4, 2);
    Label2 = new QLabel(P9);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label2->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 255); color: blue; font-weight: bold;"
                                         " border: 1px solid gray;"));
    Label2->setMaximumWidth(330);
    QFont klein = Label2->font();
    klein.setPointSize(7);
    Label2->setFont(klein);
    balk->addWidget(Label2);
    Frame3 = new QGroupBox(P9);
    auto* f3 = new QHBoxLayout(Frame3);
    Option1 = new QRadioButton(QStringLiteral("Lijn-Percentage"), Frame3);
    chkTotaal = new QCheckBox(QStringLiteral("Toon in 1 overzicht "), Frame3);
    chk4Decimalen = new QCheckBox(QStringLiteral("Toon 4 decimalen"), Frame3);
    Option1->setObjectName(QStringLiteral("Option1"));
    chkTotaal->setObjectName(QStringLiteral("chkTotaal"));
    chk4Decimalen->setObjectName(QStringLiteral("chk4Decimalen"));
    Option1->setChecked(true);
    f3->addWidget(Option1);
    f3->addWidget(chkTotaal);
    f3->addWidget(chk4Decimalen);
    balk->addWidget(Frame3);
    auto* Frame1 = new QGroupBox(QStringLiteral("Printen"), P9);
    auto* f1 = new QHBoxLayout(Frame1);
    cmdPrinten = maakPrintknop(QStringLiteral("Print"));
    cmdPrinten->setParent(Frame1);
    cmdPrinten->setObjectName(QStringLiteral("cmdPrinten"));
    f1->addWidget(cmdPrinten);
    balk->addWidget(Frame1);
    balk->addStretch(1);
    cmdEinde = new QPushButton(P9);
    cmdEinde->setObjectName(QStringLiteral("cmdEinde"));
    cmdEinde->setStyleSheet(QStringLiteral("background-color: rgb(128, 255, 128)"));
    balk->addWidget(cmdEinde, 0, Qt::AlignBottom);

    connect(Option1, &QRadioButton::clicked, this, [this] {
        // One overview over the lines makes sense only when there is more than one.
        chkTotaal->setEnabled(m_g.aantalLijnen > 1);
        ToonOverzicht();
    });
    // Putting the lines together changes the ranking, so the data is gathered again. The number of
    // decimals changes only the drawing, so teken is enough there.
    connect(chkTotaal, &QCheckBox::clicked, this, &frmPercentageRaden::ToonOverzicht);
    connect(chk4Decimalen, &QCheckBox::clicked, this, &frmPercentageRaden::teken);
    connect(cmdPrinten, &QPushButton::clicked, this, &frmPercentageRaden::cmdPrinten_Click);
    connect(cmdEinde, &QPushButton::clicked, this, &frmPercentageRaden::cmdEinde_Click);

    QString uitleg = QStringLiteral("Tbv van een speciale drive waarbij paren van tevoren hun verwachte eind-percentage raden.");
    // Entry mode: the result options are hidden and switched off, and the closing button saves as
    // well.
    if (!m_uitslag) {
        cmdEinde->setText(QStringLiteral("Opslaan en Einde"));
        Frame3->hide();
        Label2->setText(uitleg + QStringLiteral("\n\nVoor de uitslag zie 7."));
        chk4Decimalen->setEnabled(false);
        Option1->setEnabled(false);
        chkTotaal->setEnabled(false);
        ToonOverzicht();
        cmdPrinten->setText(QStringLiteral("Print de invulformulieren"));
    } else {
        cmdEinde->setText(QStringLiteral("Einde"));
        Label2->setText(uitleg + QStringLiteral("\n\nVoor ingeven percentages zie 4."));
        // Set before ToonOverzicht, which reads the tick to decide how to rank.
        chkTotaal->setChecked(m_st.chkUitslag_TI == 1);
        if (!tlm::BestaatBestand(modPercRaden::PercRaPad(m_st)))
            m_st.meldingen().waarschuwing(
                QStringLiteral("De te raden percentages zijn nog niet opgegeven!\n\nGa daarvoor naar menu 4."));
        ToonOverzicht();
        // Only after ToonOverzicht, because the number of lines is not known before the first
        // gathering.
        chkTotaal->setEnabled(m_g.aantalLijnen > 1);
    }
}

// Gathers the choices on the window and the session's names into one value, so that screen,
// measuring and print draw from the same settings.
modPercRaden::Opmaak frmPercentageRaden::opmaak() const {
    modPercRaden::Opmaak o;
    o.uitslag = m_uitslag;
    // Entry mode has no overview over all lines, whatever the hidden tick says.
    o.totaal = m_uitslag && chkTotaal->isChecked();
    o.vierDecimalen = chk4Decimalen->isChecked();
    o.titelSessie = modAlgemeen::VerwijderBWSprefix(m_st, m_st.ActieveZitting);
    o.club = m_st.ClubNaam;
    // The result ranked against says which kind it is.
    o.topInt = m_uitslag ? m_uitslagTI : m_st.chkUitslag_TI == 1;
    o.decimaal = tlm::SysteemDecimaalTeken();
    return o;
}

void frmPercentageRaden::ToonOverzicht() {
    // The guesses typed so far stay; the first gathering reads them from PercRa.txt.
    modPercRaden::Uitkomst u;
    // No guesses in memory yet means this is the first gathering; the messages below depend on it
    // so that they are not repeated at each click.
    const bool eerste = m_gokken.empty();
    m_g = modPercRaden::HaalParenEnUitslag(m_st, m_uitslag, m_uitslag && chkTotaal->isChecked(),
                                           eerste ? nullptr : &m_gokken, &u);
    // Taken back from the gathered data, so m_gokken has the same lines and rows as m_g and can be
    // indexed with the same l and r.
    m_gokken = modPercRaden::GokkenVan(m_g);
    // The starting point that OnbewaardeGokken compares with to see whether anything was changed.
    if (eerste) m_bewaardeGokken = m_gokken;
    m_uitslagTI = u.topIntegraal;
    if (m_uitslag && !u.uitslagFout.isEmpty()) {
        // No ranking without the result it compares with: every pair would stand at 0.
        if (eerste) m_st.meldingen().waarschuwing(u.uitslagFout);
        // Remembered so that cmdPrinten_Click refuses too, even when it is called without the
        // button.
        m_geweigerd = true;
        // Emptied before teken, so that no ranking of the refused data appears.
        m_g = modPercRaden::Gegevens{};
        for (QWidget* w : std::initializer_list<QWidget*>{Option1, chkTotaal, chk4Decimalen, cmdPrinten}) w->setEnabled(false);
        teken();
        return;
    }
    if (eerste && u.vervallen > 0)
        m_st.meldingen().waarschuwing(
            (u.vervallen == 1 ? QStringLiteral("Het geraden percentage van 1 paar dat niet meer in deze zitting speelt, "
                                               "wordt niet getoond.")
                              : QStringLiteral("De geraden percentages van ") + QString::number(u.vervallen) +
                                    QStringLiteral(" paren die niet meer in deze zitting spelen, worden niet getoond.")) +
            (m_uitslag ? QString() : QStringLiteral("\nBij 'Opslaan en Einde' vervallen ze.")));
    if (eerste && u.overgeslagen > 0)
        m_st.meldingen().waarschuwing(QStringLiteral("In 'PercRa.txt' ") +
                                      (u.overgeslagen == 1 ? QStringLiteral("is 1 onleesbare regel")
                                                           : QStringLiteral("zijn ") + QString::number(u.overgeslagen) +
                                                                 QStringLiteral(" onleesbare regels")) +
                                      QStringLiteral(" overgeslagen; de andere percentages zijn gelezen."));
    if (m_uitslag)
        cmdPrinten->setText(chkTotaal->isChecked() ? QStringLiteral("Print lijn-perc als totaal")
                                                   : QStringLiteral("Print de uitslagen per lijn"));
    teken();
}

// The filter goes first: a box that still loses its focus while being removed must not reach
// txt1_LostFocus. deleteLater puts off the deletion, so this may run while an event of a box is
// being handled. m_vakken and m_vakRij are parallel and are emptied together.
void frmPercentageRaden::verwijderInvulvakken() {
    for (QLineEdit* v : m_vakken) {
        v->removeEventFilter(this);
        v->deleteLater();
    }
    m_vakken.clear();
    m_vakRij.clear();
}

// The focus colour goes before all others, so text that is not yet a number is not marked while it
// is being typed. After that comes the error mark, then yellow for empty and green for filled.
void frmPercentageRaden::zetKleur(QLineEdit* vak, bool focus) {
    const bool fout = !focus && !modPercRaden::LeesGok(vak->text());
    vak->setStyleSheet(QString::fromLatin1(focus ? kPrRood : fout ? kPrFout : vak->text().isEmpty() ? kPrGeel : kPrGroen) +
                       QStringLiteral("; font-weight: bold;"));
    // An empty text takes an earlier tooltip away once the box has been put right.
    vak->setToolTip(fout ? QStringLiteral("Geen getal: verbeter het percentage (bijv. 55,25) of maak het vak leeg.")
                         : QString());
}

// Names a box for the messages by the label of its row. A row without a label gets its number, for
// example "regel 4".
QString frmPercentageRaden::VakNaam(int k) const {
    const auto [l, r] = m_vakRij[static_cast<size_t>(k)];
    const modPercRaden::Rij& rij = m_g.rij(l, r);
    return rij.label.isEmpty() ? QStringLiteral("regel %1").arg(r) : rij.label;
}

// Draws the page anew and, in entry mode, builds the boxes again. The old boxes are replaced by
// new ones filled from m_g, so text that was not accepted as a guess is not carried over.
void frmPercentageRaden::teken() {
    verwijderInvulvakken();
    const modPercRaden::Opmaak o = opmaak();
    const modPercRaden::Gegevens g = m_g;
    std::vector<std::tuple<int, int, double>> vakken;
    tlm::Paginaformaat f;
    // At least 297 mm high; a list that needs 420 mm gets one page of 420.
    f.hoogte = std::max(297.0, modPercRaden::SchermHoogte(g, o));
    // The screen shows one long page; the boxes go where the drawing puts their rows.
    auto doc = std::make_unique<tlm::FunctieDocument>(1, f, [g, o](tlm::Tekenvlak& v, int) {
        modPercRaden::TekenOverzicht(v, g, o);
    });
    toonDocument(std::move(doc));
    // The ranking is for reading only and has no boxes.
    if (m_uitslag) return;
    // Where the rows are: draw once on a throw-away surface.
    tlm::Opnamevlak meter(f);
    // Draws the same data with the same settings as the screen, so the reported heights match the
    // rows the user sees. The function is called with line, row and height for the rows that get a
    // box.
    modPercRaden::TekenOverzicht(meter, g, o, [&](int l, int r, double y) { vakken.emplace_back(l, r, y); });
    // Asked after toonDocument, as the boxes must follow the scale of the page now shown.
    const double px = P1->pxPerMm();
    QWidget* vel = P1->widget();
    const std::vector<double> k = modPercRaden::Kolommen(false);
    for (const auto& [l, r, y] : vakken) {
        auto* vak = new QLineEdit(vel);
        vak->setObjectName(QStringLiteral("txt1_%1").arg(m_vakken.size() + 1));
        vak->setAlignment(Qt::AlignCenter);
        vak->setFrame(false);
        // Left and width follow the columns in millimetres, 18 mm to the right of column 3. The
        // height is a fixed 19 pixels (285 / 15) and does not grow with the scale.
        vak->setGeometry(static_cast<int>((k[3] + 18) * px), static_cast<int>((y - 0.35) * px),
                         static_cast<int>((k[4] - k[3]) * px), static_cast<int>(285 / 15.0));
        vak->setText(modPercRaden::GokTekst(m_g.rij(l, r).geraden));
        zetKleur(vak, false);
        // Installed once the text and colour are set, so the filter sees only what happens to a
        // finished box.
        vak->installEventFilter(this);
        // A child added to a window that is already visible stays hidden until it is shown.
        vak->show();
        m_vakken.push_back(vak);
        // Gives box k its line and row; it has to be filled in step with m_vakken.
        m_vakRij.emplace_back(l, r);
    }
}

// Takes the text of box k over as the guess of its row. False means that the text is no number or
// that the value is above 99.9999; cmdEinde_Click then stops, while a plain loss of focus ignores
// the answer. When the text is no number, the earlier guess stays in m_gokken.
bool frmPercentageRaden::txt1_LostFocus(int k) {
    QLineEdit* vak = m_vakken[static_cast<size_t>(k)];
    const auto [l, r] = m_vakRij[static_cast<size_t>(k)];
    const auto v = modPercRaden::LeesGok(vak->text());
    if (!v) {
        // Kept as typed and marked; "Opslaan en Einde" names it.
        zetKleur(vak, false);
        return false;
    }
    // Both copies are updated: m_gokken is handed to the next gathering, m_g is what gets written
    // to the file.
    m_gokken[static_cast<size_t>(l)][static_cast<size_t>(r)] = *v;
    m_g.rij(l, r).geraden = *v;
    // Rewrites the number in the standard notation. An empty box is left empty.
    if (!vak->text().isEmpty()) vak->setText(modPercRaden::GokTekst(*v));
    zetKleur(vak, false);
    if (*v > 99.9999f) {
        m_st.meldingen().bericht(QStringLiteral("Moet kleiner zijn dan 99.9999!"));
        vak->setFocus();
        return false;
    }
    return true;
}

// Handles the focus and the keys of the boxes; events of other objects go straight to the base
// class. The index in m_vakken is looked up each time, because teken builds the boxes anew.
bool frmPercentageRaden::eventFilter(QObject* o, QEvent* e) {
    const auto it = std::find(m_vakken.begin(), m_vakken.end(), o);
    if (it == m_vakken.end()) return Voorbeeldkader::eventFilter(o, e);
    const int k = static_cast<int>(it - m_vakken.begin());
    QLineEdit* vak = *it;
    // Ignores a move past either end: Up in the first box and Down in the last leave the focus
    // where it is.
    const auto naar = [this](int i) {
        if (i >= 0 && i < static_cast<int>(m_vakken.size())) m_vakken[static_cast<size_t>(i)]->setFocus();
    };
    if (e->type() == QEvent::FocusIn) {
        zetKleur(vak, true);
        // Clicked or tabbed into, the box's text is selected: what is typed replaces it. (After
        // the click has placed the caret.)
        const auto reden = static_cast<QFocusEvent*>(e)->reason();
        // setFocus without a reason counts as OtherFocusReason, so boxes reached with the arrow
        // keys or Enter are selected as well. Other reasons, such as the window becoming active
        // again, leave the caret alone. With vak as its context the timer does nothing if the box
        // is deleted first.
        if (reden == Qt::MouseFocusReason || reden == Qt::TabFocusReason || reden == Qt::BacktabFocusReason ||
            reden == Qt::OtherFocusReason)
            QTimer::singleShot(0, vak, [vak] { vak->selectAll(); });
    } else if (e->type() == QEvent::FocusOut) {
        // The answer is not used: a wrong text is marked but does not hold the user in the box.
        txt1_LostFocus(k);
    } else if (e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        switch (ke->key()) {
        // Returning true ends the key here. Enter therefore goes to the next box and does not
        // reach a button of the dialog.
        case Qt::Key_Up: naar(k - 1); return true;
        case Qt::Key_Down:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab: naar(k + 1); return true;
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        // Editing and caret keys are left to the box itself.
        case Qt::Key_End: return false;
        default: break;
        }
        // Keys that give no character, such as Shift, pass through.
        if (ke->text().isEmpty()) return false;
        // Toets judges the typed character from the text and the caret, and gives back the one to
        // insert or nothing. The key itself is swallowed in both cases, so a refused character
        // does not get into the box; insert replaces any selected text.
        const auto c = modPercRaden::Toets(vak->text(), vak->cursorPosition(), ke->text()[0]);
        if (c) vak->insert(QString(*c));
        return true;
    }
    return Voorbeeldkader::eventFilter(o, e);
}

void frmPercentageRaden::cmdPrinten_Click() {
    if (m_geweigerd) return;  // no ranking without a result (said when the window opened)
    // Gathers again just before printing, with the guesses in memory and not those in the file, so
    // unsaved guesses are printed too.
    m_g = modPercRaden::HaalParenEnUitslag(m_st, m_uitslag, m_uitslag && chkTotaal->isChecked(), &m_gokken);
    const modPercRaden::Opmaak o = opmaak();
    const modPercRaden::Gegevens g = m_g;
    // Draws the same overview as the screen, but on A4 sheets where the screen has one long page.
    // The data is captured by value, apart from what the window shows.
    tlm::StroomDocument doc(tlm::Paginaformaat::A4(), [g, o](tlm::Tekenvlak& v) {
        v.zetOpPapier(true);
        modPercRaden::TekenOverzicht(v, g, o);
    });
    analyses::PrintAnalyse(m_st, m_keuze, doc, windowTitle());
}

// In the result window this only closes. In entry mode it first looks for texts that are no number
// and names them all in one message, then takes over what is still pending, and writes the file
// last; a problem at any step leaves the window open.
void frmPercentageRaden::cmdEinde_Click() {
    if (!m_uitslag) {
        // A box whose text is not one number is named, and nothing is saved.
        QStringList geenGetal;
        int eerste = -1;
        for (size_t k = 0; k < m_vakken.size(); ++k) {
            if (modPercRaden::LeesGok(m_vakken[k]->text())) continue;
            zetKleur(m_vakken[k], false);
            geenGetal << VakNaam(static_cast<int>(k)) + QStringLiteral(": '") + m_vakken[k]->text() + u'\'';
            // The first wrong box gets the focus after the message.
            if (eerste < 0) eerste = static_cast<int>(k);
        }
        if (!geenGetal.isEmpty()) {
            m_st.meldingen().waarschuwing(
                (geenGetal.size() == 1 ? QStringLiteral("Dit geraden percentage is geen getal:\n  ")
                                  : QStringLiteral("Deze geraden percentages zijn geen getal:\n  ")) +
                geenGetal.join(QStringLiteral("\n  ")) +
                QStringLiteral("\n\nVerbeter het (bijv. 55,25) of maak het vak leeg; er is niets opgeslagen."));
            m_vakken[static_cast<size_t>(eerste)]->setFocus();
            return;
        }
        // The box that has the focus counts too, and any box whose text is not yet among the
        // guesses.
        for (size_t k = 0; k < m_vakken.size(); ++k) {
            const auto [l, r] = m_vakRij[k];
            const auto v = modPercRaden::LeesGok(m_vakken[k]->text());
            // A box that was left normally already equals its guess and is skipped, unless it
            // still has the focus.
            const bool anders = !v || *v != m_gokken[static_cast<size_t>(l)][static_cast<size_t>(r)];
            if ((m_vakken[k]->hasFocus() || anders) && !txt1_LostFocus(static_cast<int>(k))) return;
        }
        QString fout;
        if (!modPercRaden::SchrijfPercRa(modPercRaden::PercRaPad(m_st), m_g, &fout)) {
            m_st.meldingen().waarschuwing(QStringLiteral("De percentages konden niet worden bewaard.\n") + fout);
            return;
        }
        // Set before close(), which ends in done(); without it a changed guess would still bring
        // up the question about unsaved work.
        m_opgeslagen = true;
    }
    close();
}

// Compares with the guesses as first read, so a value that was changed and then put back does not
// count. The result window has nothing to save.
bool frmPercentageRaden::OnbewaardeGokken() const {
    if (m_uitslag || m_opgeslagen) return false;
    if (m_gokken != m_bewaardeGokken) return true;
    // A box still being typed in holds what is not yet among the guesses.
    for (size_t k = 0; k < m_vakken.size(); ++k) {
        const auto [l, r] = m_vakRij[k];
        const auto v = modPercRaden::LeesGok(m_vakken[k]->text());
        // Text that is not a number counts as unsaved too.
        if (!v || *v != m_gokken[static_cast<size_t>(l)][static_cast<size_t>(r)]) return true;
    }
    return false;
}

// Escape, the close button of the window and close() all come through here. Returning without
// calling the base class keeps the dialog open when the user does not want to drop the guesses.
void frmPercentageRaden::done(int r) {
    if (OnbewaardeGokken() &&
        !m_st.meldingen().vraagSluitenZonderBewaren(QStringLiteral("De geraden percentages die u hebt ingetypt, zijn nog "
                                                                   "niet bewaard."),
                                                    QStringLiteral("'Opslaan en Einde'")))
        return;
    Voorbeeldkader::done(r);
}
