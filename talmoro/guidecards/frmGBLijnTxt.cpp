/*
 * Lets the user edit one remark per line of the session and a shared list of standard texts, and
 * keeps both in the Staat until they are written to file. The rows are lblL0 and txt0, parallel to
 * m_lijnen; KiesLijn marks one as current, and the copy buttons work from ActieveLijnTekst.
 * eventFilter turns clicks and focus changes into that choice. The OK button, Escape and the close
 * box all pass through MagSluiten, which has TekstenPassen check the texts before Sluiten stores
 * and writes them.
 */
#include "frmGBLijnTxt.h"

#include "Bestanden.h"
#include "Codepagina.h"
#include "Melding.h"
#include "Namen.h"
#include "Staat.h"
#include "Vensterdelen.h"
#include "modAlgemeen_Spelers.h"
#include "modGidsbriefjes.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Background of a line box that is not the current one; KiesLijn makes the current one white.
const char* kLijnTxtGeel = "background: rgb(255, 255, 192);";

}  // namespace

// Builds the widgets, fills them from st and only then connects the signals, so filling the
// standard-text box does not set off the width check. st is held by reference and must outlive the
// window.
frmGBLijnTxt::frmGBLijnTxt(talmoro::Staat& st, std::vector<int> lijnen, QWidget* ouder)
    : QDialog(ouder), m_st(st), m_lijnen(std::move(lijnen)) {
    setObjectName(QStringLiteral("frmGBLijnTxt"));
    setWindowTitle(QStringLiteral("Gidsbriefjes: teksten voor opmerkingen"));
    if (ouder) setWindowIcon(ouder->windowIcon());

    // In competition mode the title names competition, round and session instead of the plain
    // session name, ending for instance in "Ronde-2 Zitting-3".
    QString zitting = m_st.ActieveZitting;
    if (m_st.CompetitieModus == 1)
        zitting = m_st.ActieveCompetitie + QStringLiteral(" Ronde-") + QString::number(m_st.ActCompRonde) +
                  QStringLiteral(" Zitting-") + QString::number(m_st.ActCompZitting);
    Frame2 = new QGroupBox(QStringLiteral("Aanmaken/wijzigen van lijn-teksten voor zitting: ") + zitting, this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* f2 = new QVBoxLayout(Frame2);
    f2->addWidget(new QLabel(QStringLiteral("Klik op een lijn en type of wijzig."), Frame2));
    auto* rijen = new QWidget;
    auto* grid = new QGridLayout(rijen);
    grid->setVerticalSpacing(3);
    for (size_t i = 0; i < m_lijnen.size(); ++i) {
        const int l = m_lijnen[i];
        // Only the last character of the trimmed cell is shown: "A" gives "Lijn A:". KiesLijn and
        // TekstenPassen cut the final colon off again, so it has to stay one character.
        auto* lbl = new QLabel(QStringLiteral("Lijn ") + m_st.LijnTabel.waarde(l, 2).trimmed().right(1) + u':', rijen);
        lbl->setObjectName(QStringLiteral("lblL0_%1").arg(i + 1));
        QFont f = lbl->font();
        f.setPointSize(10);
        lbl->setFont(f);
        lbl->setStyleSheet(QStringLiteral("background: rgb(255, 255, 0);"));
        lbl->setFixedWidth(60);
        lbl->installEventFilter(this);
        auto* txt = new QLineEdit(l < m_st.GBopmLijnTeksten.size() ? m_st.GBopmLijnTeksten[l] : QString(), rijen);
        txt->setObjectName(QStringLiteral("txt0_%1").arg(i + 1));
        txt->setStyleSheet(QString::fromLatin1(kLijnTxtGeel));
        txt->setMinimumWidth(500);
        txt->installEventFilter(this);
        grid->addWidget(lbl, static_cast<int>(i), 0);
        grid->addWidget(txt, static_cast<int>(i), 1);
        // Index i means the same line in lblL0, txt0 and m_lijnen; the other methods count on the
        // three staying equally long and in the same order.
        lblL0.push_back(lbl);
        txt0.push_back(txt);
    }
    // The empty row below the last line takes the spare height, so a few lines stay together at
    // the top.
    grid->setRowStretch(static_cast<int>(m_lijnen.size()), 1);
    auto* scroll = new QScrollArea(Frame2);
    // rijen was made without a parent; the scroll area becomes its owner here.
    scroll->setWidget(rijen);
    scroll->setWidgetResizable(true);
    f2->addWidget(scroll, 1);
    auto* f2knoppen = new QHBoxLayout;
    cmdKopieVerder = tlm::Knop(QStringLiteral("Kopieer naar alle volgende lijnen"), QStringLiteral("cmdKopieVerder"), Frame2);
    cmdKopieVerder->setToolTip(QStringLiteral("Klik op het vraagteken voor aanwijzingen."));
    cmdSchoon = tlm::Knop(QStringLiteral("Alle regels leeg maken"), QStringLiteral("cmdSchoon"), Frame2);
    cmdSchoon->setToolTip(QStringLiteral("Verwijdert de tekst bij alle lijnen "));
    f2knoppen->addWidget(cmdKopieVerder);
    f2knoppen->addStretch();
    f2knoppen->addWidget(cmdSchoon);
    f2->addLayout(f2knoppen);

    auto* Frame4 = new QGroupBox(
        QStringLiteral("Standaardteksten:  Typen, bewaren, verwijderen of kies een Standaardtekst."), this);
    auto* f4 = new QHBoxLayout(Frame4);
    cmbVrijeteksten = new QComboBox(Frame4);
    cmbVrijeteksten->setObjectName(QStringLiteral("cmbVrijeteksten"));
    cmbVrijeteksten->setEditable(true);
    // Enter in the box must not add an entry by itself: new texts come in through
    // cmdBewaren_Click, which checks the code page and keeps the order.
    cmbVrijeteksten->setInsertPolicy(QComboBox::NoInsert);
    cmbVrijeteksten->setMinimumWidth(420);
    cmdBewaren = tlm::Knop(QStringLiteral("Bewaren"), QStringLiteral("cmdBewaren"), Frame4);
    cmdBewaren->setToolTip(QStringLiteral("Bewaart deze standaard-tekst"));
    cmdVerwVrijeTekst = tlm::Knop(QStringLiteral("Verwijder"), QStringLiteral("cmdVerwVrijeTekst"), Frame4);
    cmdVerwVrijeTekst->setToolTip(QStringLiteral("Verwijdert deze standaard-tekst"));
    cmdKiesVT = tlm::Knop(QStringLiteral("Kies"), QStringLiteral("cmdKiesVT"), Frame4);
    f4->addWidget(cmbVrijeteksten, 1);
    f4->addWidget(cmdBewaren);
    f4->addWidget(cmdVerwVrijeTekst);
    f4->addWidget(cmdKiesVT);

    cmdUitleg1 = tlm::Knop(QStringLiteral("Uitleg"), QStringLiteral("cmdUitleg1"), this);
    cmdEinde = tlm::Knop(QStringLiteral("OK"), QStringLiteral("cmdEinde"), this, QStringLiteral("#80ff80"));
    auto* uitleg = new QHBoxLayout;
    uitleg->addStretch();
    uitleg->addWidget(cmdUitleg1);
    auto* onder = new QHBoxLayout;
    onder->addStretch();
    onder->addWidget(cmdEinde);
    auto* hoofd = new QVBoxLayout(this);
    hoofd->addWidget(Frame2, 1);
    hoofd->addLayout(uitleg);
    hoofd->addWidget(Frame4);
    hoofd->addLayout(onder);
    resize(900, 560);

    // Entry 0 of GBopmTeksten is a placeholder, skipped here and put back by Sluiten. The sorting
    // matters beyond looks, as cmdBewaren_Click finds its insertion place by it.
    QStringList vt = m_st.GBopmTeksten.mid(1);
    std::stable_sort(vt.begin(), vt.end(), tlm::NederlandsVoor);
    cmbVrijeteksten->addItems(vt);
    ToonEerste();

    connect(cmbVrijeteksten, &QComboBox::editTextChanged, this, [this] { cmbVrijeteksten_Change(); });
    connect(cmdBewaren, &QPushButton::clicked, this, &frmGBLijnTxt::cmdBewaren_Click);
    connect(cmdVerwVrijeTekst, &QPushButton::clicked, this, &frmGBLijnTxt::cmdVerwVrijeTekst_Click);
    connect(cmdKiesVT, &QPushButton::clicked, this, &frmGBLijnTxt::cmdKiesVT_Click);
    connect(cmdKopieVerder, &QPushButton::clicked, this, &frmGBLijnTxt::cmdKopieVerder_Click);
    connect(cmdSchoon, &QPushButton::clicked, this, &frmGBLijnTxt::cmdSchoon_Click);
    connect(cmdUitleg1, &QPushButton::clicked, this, &frmGBLijnTxt::cmdUitleg1_Click);
    // accept() closes without saving anything, so MagSluiten has to come first.
    connect(cmdEinde, &QPushButton::clicked, this, [this] {
        if (MagSluiten()) accept();
    });
    cmbVrijeteksten->lineEdit()->installEventFilter(this);

    // No line is current at the start, so both buttons that need one are off until KiesLijn runs.
    // The focus goes to a button because a line box receiving it would become the current line
    // through eventFilter.
    ActieveLijnTekst = 0;
    cmdKopieVerder->setEnabled(false);
    cmdKiesVT->setEnabled(false);
    cmdUitleg1->setDefault(true);
    cmdUitleg1->setFocus();
    if (m_st.GBopmGedeeltelijk)
        m_st.meldingen().waarschuwing(QStringLiteral("Het bestand GBopm.txt van deze zitting kon niet helemaal worden "
                                                     "gelezen. De lijnteksten worden daarom niet opgeslagen."));
}

// Converts pixels to millimetres at 25.4 mm an inch, taking 96 dpi when the widget reports none.
// At 96 dpi a text of 480 pixels is 480 * 25.4 / 96 = 127 mm, which is over kMaxTekstBreedte.
double frmGBLijnTxt::TekstBreedteMM(const QString& tekst) const {
    const QFontMetricsF fm(cmbVrijeteksten->font());
    const double dpi = cmbVrijeteksten->logicalDpiX() > 0 ? cmbVrijeteksten->logicalDpiX() : 96;
    return fm.horizontalAdvance(tekst) * 25.4 / dpi;
}

// Puts the first standard text in the box, or empties it when the list is empty. The signals are
// blocked so that showing an entry does not raise the width warning.
void frmGBLijnTxt::ToonEerste() {
    const QSignalBlocker stil(cmbVrijeteksten);
    if (cmbVrijeteksten->count() > 0) cmbVrijeteksten->setCurrentIndex(0);
    cmbVrijeteksten->setEditText(cmbVrijeteksten->count() > 0 ? cmbVrijeteksten->itemText(0) : QString());
}

void frmGBLijnTxt::HerstelLijnKleuren() {
    for (QLineEdit* t : txt0) t->setStyleSheet(QString::fromLatin1(kLijnTxtGeel));
}

// Makes row rij current; a number outside 1 to the row count is ignored. All boxes turn yellow
// first, so at most one is white. For row 2 with label "Lijn B:" the button becomes "Breng deze
// tekst naar Lijn B".
void frmGBLijnTxt::KiesLijn(int rij) {
    if (rij < 1 || rij > static_cast<int>(txt0.size())) return;
    HerstelLijnKleuren();
    ActieveLijnTekst = rij;
    cmdKopieVerder->setEnabled(true);
    QString kop = lblL0[static_cast<size_t>(rij - 1)]->text();
    kop.chop(1);
    cmdKiesVT->setText(QStringLiteral("Breng deze tekst naar ") + kop);
    cmdKiesVT->setEnabled(true);
    txt0[static_cast<size_t>(rij - 1)]->setStyleSheet(QStringLiteral("background: white;"));
}

// Runs at each change of the standard-text box, typed or chosen. A text of exactly the maximum
// width passes.
void frmGBLijnTxt::cmbVrijeteksten_Change() {
    if (m_bezig) return;
    QString t = cmbVrijeteksten->currentText();
    if (TekstBreedteMM(t) <= kMaxTekstBreedte) return;
    // setEditText below raises editTextChanged again; the flag makes that nested call return at
    // once, so one change gives one warning.
    m_bezig = true;
    m_st.meldingen().waarschuwing(QStringLiteral("De tekst heeft de toegestane lengte bereikt!"));
    t.chop(1);
    cmbVrijeteksten->setEditText(t);
    cmbVrijeteksten->lineEdit()->setCursorPosition(static_cast<int>(t.size()));
    m_bezig = false;
}

// Adds the text in the box to the list; the file itself is written by Sluiten. The new entry goes
// before the first one that sorts after it: "Koffie >= 10 min" lands between "Koffie" and "Pauze
// na ronde 3". A text equal to an existing one is added again, behind it.
void frmGBLijnTxt::cmdBewaren_Click() {
    const auto gecontroleerd = tlm::ControleerCp1252(m_st.meldingen(), QStringLiteral("Standaardtekst"), cmbVrijeteksten->currentText(),
                                                     QStringLiteral("GBopmAlg.txt"));
    if (!gecontroleerd) return;   // the typed text stays, to be put right
    const QString t = *gecontroleerd;
    int i = 0;
    while (i < cmbVrijeteksten->count() && !tlm::NederlandsVoor(t, cmbVrijeteksten->itemText(i))) ++i;
    {
        // Inserting into an empty list also changes the current entry, which would start the width
        // check.
        const QSignalBlocker stil(cmbVrijeteksten);
        cmbVrijeteksten->insertItem(i, t);
    }
    ToonEerste();
}

void frmGBLijnTxt::cmdVerwVrijeTekst_Click() {
    if (cmbVrijeteksten->count() == 0) return;
    const QString t = cmbVrijeteksten->currentText();
    // The current index can still point at the entry chosen last while other text has been typed
    // over it, hence the comparison of the texts.
    int weg = cmbVrijeteksten->currentIndex();
    if (weg < 0 || cmbVrijeteksten->itemText(weg) != t) weg = 0;  // not a chosen entry: the first goes
    {
        const QSignalBlocker stil(cmbVrijeteksten);
        cmbVrijeteksten->removeItem(weg);
    }
    ToonEerste();
}

// Replaces the whole text of the current line with what the box shows, whether chosen from the
// list or just typed.
void frmGBLijnTxt::cmdKiesVT_Click() {
    if (ActieveLijnTekst < 1) return;
    txt0[static_cast<size_t>(ActieveLijnTekst - 1)]->setText(cmbVrijeteksten->currentText());
}

void frmGBLijnTxt::cmdKopieVerder_Click() {
    if (ActieveLijnTekst < 1) return;
    const QString t = txt0[static_cast<size_t>(ActieveLijnTekst - 1)]->text();
    // ActieveLijnTekst counts from 1, so used as an index from 0 it is already the row after the
    // current one. With row 2 current, txt0[1] is copied to txt0[2] and on; row 1 keeps its text.
    for (size_t i = static_cast<size_t>(ActieveLijnTekst); i < txt0.size(); ++i) txt0[i]->setText(t);
}

// Empties the line boxes only; the standard texts and the current line stay as they are.
void frmGBLijnTxt::cmdSchoon_Click() {
    for (QLineEdit* t : txt0) t->clear();
}

void frmGBLijnTxt::cmdUitleg1_Click() {
    const QStringList r = {QString(),
                           QStringLiteral("U KUNT ELKE LIJN EEN EIGEN TEKST GEVEN."),
                           QString(),
                           QStringLiteral(" - Een te lange tekst wordt automatisch gemeld."),
                           QStringLiteral(" - U kunt de tekst van een lijn kopieren (rechtsklikken) en in een andere lijn plakken."),
                           QStringLiteral(" - U kunt ook Standaardteksten aanmaken en aan de lijnen toekennen."),
                           QStringLiteral(" - Standaardteksten kunnen bij alle zittingen worden gebruikt."),
                           QStringLiteral(" - Lijnteksten zijn gebonden aan de zitting."),
                           QStringLiteral(" - Alle teksten worden bewaard!")};
    m_st.meldingen().informatie(r.join(QStringLiteral("\r\n")));
}

// Copies the boxes into the Staat first, since the writers get their texts from there. Both files
// are tried even if the first fails, and m_gesloten is set only when both succeed, so a later
// attempt writes both again.
bool frmGBLijnTxt::Sluiten() {
    if (m_gesloten) return true;
    // The empty entry 0 that the constructor skipped comes back here. Text still in the edit box
    // but never kept with "Bewaren" is no list entry and is not stored.
    QStringList vt{QString()};
    for (int i = 0; i < cmbVrijeteksten->count(); ++i) vt << cmbVrijeteksten->itemText(i);
    m_st.GBopmTeksten = vt;
    // 27 entries make the indexes 1 to 26 valid, the range accepted in the loop below.
    if (m_st.GBopmLijnTeksten.size() < 27) m_st.GBopmLijnTeksten.resize(27);
    for (size_t i = 0; i < m_lijnen.size(); ++i)
        if (m_lijnen[i] >= 1 && m_lijnen[i] <= 26) m_st.GBopmLijnTeksten[m_lijnen[i]] = txt0[i]->text();
    // A file that could not be read whole is not rewritten from what was read of it.
    const QString opm = modGidsbriefjes::GBopmBestand(m_st);
    // A partly read file or an empty path counts as done, so neither holds the window open.
    const bool lijnen =
        m_st.GBopmGedeeltelijk || opm.isEmpty() || modAlgemeen::SchrijfGBopm(m_st, tlm::ZoekPad(opm));
    const bool standaard = modAlgemeen::SchrijfGBopmAlg(m_st, tlm::ZoekPad(modGidsbriefjes::GBopmAlgBestand(m_st)));
    m_gesloten = lijnen && standaard;
    return m_gesloten;
}

// Checks the line boxes and then the list entries, stopping at the first refusal. Accepted
// proposals go back into the widgets, because Sluiten reads its texts from there.
bool frmGBLijnTxt::TekstenPassen() {
    // After a partial read the line texts will not be written, so they are not checked either.
    for (size_t i = 0; i < txt0.size() && !m_st.GBopmGedeeltelijk; ++i) {
        const auto t = tlm::ControleerCp1252(m_st.meldingen(), lblL0[i]->text().chopped(1), txt0[i]->text(), QStringLiteral("GBopm.txt"));
        if (!t) {
            KiesLijn(static_cast<int>(i) + 1);
            txt0[i]->setFocus();
            return false;
        }
        if (*t != txt0[i]->text()) txt0[i]->setText(*t);
    }
    for (int i = 0; i < cmbVrijeteksten->count(); ++i) {
        const auto t = tlm::ControleerCp1252(m_st.meldingen(), QStringLiteral("Standaardtekst"), cmbVrijeteksten->itemText(i),
                                             QStringLiteral("GBopmAlg.txt"));
        if (!t) {
            // The refused entry is shown with signals blocked, so no width warning follows the
            // question just answered.
            const QSignalBlocker stil(cmbVrijeteksten);
            cmbVrijeteksten->setCurrentIndex(i);
            return false;
        }
        if (*t != cmbVrijeteksten->itemText(i)) cmbVrijeteksten->setItemText(i, *t);
    }
    return true;
}

// QDialog::closeEvent calls reject() for a visible window, so one click on the close box can come
// here twice. Once both files are written, m_gesloten makes the second call return true without
// checking or writing again.
bool frmGBLijnTxt::MagSluiten() {
    if (!m_gesloten && !TekstenPassen()) return false;
    if (Sluiten()) return true;
    // The writer has named the file. The texts stay in the window, to be saved once the
    // cause is gone; or the user lets them go.
    return m_st.meldingen().vraagVerwijderen(QStringLiteral("De teksten in dit venster zijn niet (alle) bewaard. Als u het "
                                                            "venster nu sluit, gaan ze verloren.\r\n\r\nWilt u het venster "
                                                            "toch sluiten?"));
}

void frmGBLijnTxt::closeEvent(QCloseEvent* e) {
    if (!MagSluiten()) {
        // Ignoring the event keeps the window open with its texts.
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void frmGBLijnTxt::reject() {
    // Escape saves as the close box does.
    if (MagSluiten()) QDialog::reject();
}

// Only watches: it returns false throughout, so the widgets still handle their own events.
bool frmGBLijnTxt::eventFilter(QObject* obj, QEvent* e) {
    // The line boxes get this filter before the standard-text box and its button exist, so events
    // can arrive while those pointers are still null.
    if (!cmbVrijeteksten || !cmdKiesVT) return false;  // still being built
    if (obj == cmbVrijeteksten->lineEdit()) {
        // Typing a standard text turns the white line box yellow, but ActieveLijnTekst stays, so
        // cmdKiesVT still fills that line.
        if (e->type() == QEvent::KeyPress) HerstelLijnKleuren();
        return false;
    }
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::FocusIn) {
        for (size_t i = 0; i < txt0.size(); ++i)
            if (obj == txt0[i] || obj == lblL0[i]) {
                // A mouse press selects the row again even if it was current, making it white once
                // more. Focus merely returning to the current row, as when the window is activated
                // again, changes nothing.
                if (!(e->type() == QEvent::FocusIn && ActieveLijnTekst == static_cast<int>(i) + 1)) KiesLijn(static_cast<int>(i) + 1);
            }
    }
    // The old box loses focus before the new one gains it, so ActieveLijnTekst still names the row
    // being left by Tab. Its text goes to the Staat only; the file waits for Sluiten.
    if (e->type() == QEvent::FocusOut && ActieveLijnTekst >= 1) {
        const int l = m_lijnen[static_cast<size_t>(ActieveLijnTekst - 1)];
        if (l >= 1 && l < m_st.GBopmLijnTeksten.size()) m_st.GBopmLijnTeksten[l] = txt0[static_cast<size_t>(ActieveLijnTekst - 1)]->text();
    }
    return false;
}
