/*
 * Builds five modal-style dialogs by hand with Qt widgets, for work on one ranking session:
 * emptying a column, removing players, cleaning up for a new season, resizing the table and
 * listing the sessions' columns for print. The first four keep a reference to the same RankStaat,
 * so it must outlive them. The dialogs hold the input, wording and confirmation, while
 * modOpschonen changes the table. The three that delete data ask through meldingen first, then
 * call modOpschonen, then let the viewer redraw with ToonData, if there is one. The listing takes
 * its text from RankStaat once, when it is built, and prints that text.
 */
#include "Dialogen.h"

#include "Tekstafdruk.h"

#include "Document.h"
#include "Getal.h"
#include "Melding.h"
#include "Printen.h"
#include "RankStaat.h"
#include "frmMain.h"
#include "frmToonRk.h"
#include "modAlgemeen.h"
#include "modBereken.h"
#include "modOpschonen.h"
#include "modRKacties.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "Vensterdelen.h"

namespace ranking {

namespace {

// Makes a word-wrapped label with o as its parent, so Qt deletes it along with that parent. The
// style sheet is put together from the parts asked for; with kleur left null no colour is set and
// the label keeps the one it inherits. The text of kleur goes into the style sheet as it stands,
// so it must be a colour that Qt style sheets know, such as "red".
QLabel* Tekst(QWidget* o, const QString& t, bool vet = false, const char* kleur = nullptr) {
    auto* l = new QLabel(t, o);
    l->setWordWrap(true);
    QString stijl;
    if (vet) stijl += QStringLiteral("font-weight: bold;");
    if (kleur) stijl += QStringLiteral("color: %1;").arg(QString::fromLatin1(kleur));
    l->setStyleSheet(stijl);
    return l;
}

}  // namespace

diaClearKol::diaClearKol(RankStaat& st, frmToonRk* viewer) : QDialog(viewer), m_st(st), m_viewer(viewer) {
    setObjectName(QStringLiteral("diaClearKol"));
    setWindowTitle(QStringLiteral("Kolom leeg maken"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(Tekst(this, QStringLiteral("Verwijder alle gegevens uit kolom 'Zit-nr':")));
    cmbClearKol = new QComboBox(this);
    cmbClearKol->setObjectName(QStringLiteral("cmbClearKol"));
    QFont f = cmbClearKol->font();
    f.setBold(true);
    cmbClearKol->setFont(f);
    l->addWidget(cmbClearKol);
    chkInschuiven = new QCheckBox(QStringLiteral("Tevens de rechter kolommen inschuiven"), this);
    chkInschuiven->setObjectName(QStringLiteral("chkInschuiven"));
    l->addWidget(chkInschuiven);
    cmdVerwijder = tlm::Knop(QStringLiteral("Verwijder"), QStringLiteral("cmdVerwijder"), this);
    OKButton = tlm::Knop(QStringLiteral("Terug"), QStringLiteral("OKButton"), this);
    auto* k = new QHBoxLayout;
    k->addWidget(cmdVerwijder);
    k->addWidget(OKButton);
    l->addLayout(k);
    // Shifting the columns on the right inwards has no meaning for the last column, so the tick
    // box is off while that one is chosen. With 12 session columns after the fixed ones, the
    // choice "Zit-12" becomes "ZIT-12" and matches; "Zit-11" leaves the box on.
    connect(cmbClearKol, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        chkInschuiven->setEnabled(t.toUpper() != QStringLiteral("ZIT-") + QString::number(m_st.Tabel.C() - VasteKolommen));
    });
    connect(cmdVerwijder, &QPushButton::clicked, this, [this] { cmdVerwijder_Click(); });
    // "Terug" closes with accept, so the dialog's result does not tell whether anything was
    // removed. What was deleted before it stays deleted.
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    // Filling comes after the connections, so that the first choice already passes through the
    // handler above and sets the state of the tick box.
    VulCmb();
}

// Rebuilds the choices from the table as it is now, at the start and again after each removal. The
// delete button goes off first and comes back only if there is a column to choose, so an empty
// list cannot start a removal.
void diaClearKol::VulCmb() {
    cmdVerwijder->setEnabled(false);
    cmbClearKol->clear();
    cmbClearKol->addItems(modOpschonen::ClearKolomKeuze(m_st, m_st.AantRanks));
    if (cmbClearKol->count() > 0) {
        cmbClearKol->setCurrentIndex(0);
        cmdVerwijder->setEnabled(true);
    }
}

void diaClearKol::cmdVerwijder_Click() {
    const QString tekst = cmbClearKol->currentText();
    // The column number is read back from the chosen text, so the texts from ClearKolomKeuze and
    // the reading in KolomUitTekst have to stay in step.
    const int n = static_cast<int>(modBereken::KolomUitTekst(tekst));
    if (!m_st.meldingen.vraagVerwijderen(QStringLiteral("Weet u zeker dat alle gegevens van kolom '") + tekst +
                                             QStringLiteral("' gewist mogen worden?"),
                                         m_st.titel, tlm::MeldingSoort::Waarschuwing, tlm::VerliesKnoppen::OKAnnuleren))
        return;
    if (m_viewer) m_viewer->P1->kolomZichtbaar = false;
    // A column that cannot be emptied (said there) stays as the file has it.
    static_cast<void>(modOpschonen::MaakKolomLeeg(m_st, n, chkInschuiven->isEnabled() && chkInschuiven->isChecked(), m_st.AantRanks));
    if (m_viewer) m_viewer->ToonData();
    VulCmb();
    // The tick is dropped after each removal, so the next column shifts the others only if the
    // user asks for it again.
    chkInschuiven->setChecked(false);
}

diaVerwSpeler::diaVerwSpeler(RankStaat& st, frmToonRk* viewer) : QDialog(viewer), m_st(st), m_viewer(viewer) {
    setObjectName(QStringLiteral("diaVerwSpeler"));
    setWindowTitle(QStringLiteral("Speler verwijderen"));
    auto* l = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("Overzicht van alle spelers"), this);
    auto* fl = new QVBoxLayout(frame);
    List2 = new QListWidget(frame);
    List2->setObjectName(QStringLiteral("List2"));
    fl->addWidget(List2);
    Label2 = Tekst(frame, QStringLiteral("Aantal:"));
    fl->addWidget(Label2);
    l->addWidget(frame);
    l->addWidget(Tekst(this, QStringLiteral("U verwijdert een speler ALLEEN in geval van bijv overlijden of wanneer u zeker weet dat hij niet meer in deze lijst thuis hoort!"), true));
    l->addWidget(Tekst(this, QStringLiteral("Elk paar waarin de speler voorkomt wordt ontbonden, de overblijvende partner komt dus niet meer voor in de overzichten van de paren!"), true));
    l->addWidget(Tekst(this, QStringLiteral("Kies een of meerdere personen die u uit het rankingoverzicht wilt verwijderen.")));
    cmdDeselect = tlm::Knop(QStringLiteral("Selectie(s) ongedaan maken"), QStringLiteral("cmdDeselect"), this);
    cmdVerwijder = tlm::Knop(QStringLiteral("Verwijder"), QStringLiteral("cmdVerwijder"), this);
    cmdVerwijder->setEnabled(false);
    OKButton = tlm::Knop(QStringLiteral("Terug"), QStringLiteral("OKButton"), this);
    auto* k = new QHBoxLayout;
    for (auto* b : {cmdDeselect, cmdVerwijder, OKButton}) k->addWidget(b);
    l->addLayout(k);
    // A player is selected by the check box in front of the name, not by the highlighted row, so
    // it is itemChanged that keeps the count and the button up to date.
    connect(List2, &QListWidget::itemChanged, this, [this] { List2_Click(); });
    connect(cmdDeselect, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < List2->count(); ++i) List2->item(i)->setCheckState(Qt::Unchecked);
        // Unticking sends itemChanged only for items whose state really changes. With nothing
        // ticked there is no signal at all, and this call still brings the label up to date.
        List2_Click();
    });
    connect(cmdVerwijder, &QPushButton::clicked, this, [this] { cmdVerwijder_Click(); });
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    VulLijst();
}

void diaVerwSpeler::VulLijst() {
    // Without the blocker, setting the check state of each new item could run List2_Click in the
    // middle of filling. The price is that label and button are not updated here; a caller that
    // refills the list must call List2_Click itself.
    const QSignalBlocker blok(List2);
    List2->clear();
    for (const QString& s : modOpschonen::SpelerLijst(m_st)) {
        auto* item = new QListWidgetItem(s, List2);
        item->setCheckState(Qt::Unchecked);
    }
}

// Counts the ticked items afresh instead of keeping a running total, so it is right after any
// change, a refill of the list included. The delete button works only from one ticked player
// upwards.
void diaVerwSpeler::List2_Click() {
    int k = 0;
    for (int i = 0; i < List2->count(); ++i) k += List2->item(i)->checkState() == Qt::Checked;
    Label2->setText(QStringLiteral("Aantal geselecteerd: ") + QString::number(k));
    cmdVerwijder->setEnabled(k > 0);
    cmdVerwijder->setText(k > 0 ? QStringLiteral("Verwijder %1 spelers").arg(k) : QStringLiteral("Verwijder"));
}

void diaVerwSpeler::cmdVerwijder_Click() {
    QStringList sleutels;
    for (int i = 0; i < List2->count(); ++i)
        if (List2->item(i)->checkState() == Qt::Checked) {
            const QString t = List2->item(i)->text();
            // The key of the player is what follows the first "##" in the item text, without the
            // spaces around it: "abc ##17 " gives "17". The format of SpelerLijst and this line
            // therefore belong together.
            sleutels << t.mid(t.indexOf(QStringLiteral("##")) + 2).trimmed();
        }
    if (sleutels.isEmpty()) return;
    // The players by their names as the table holds them; "Nee" (Enter) keeps them.
    QStringList namen;
    for (const QString& k : sleutels)
        for (int r = 1; r <= m_st.Tabel.R(); ++r)
            if (m_st.Tabel(r, 1) == k) {
                namen << QStringLiteral("   ") + m_st.Tabel(r, 2) + QStringLiteral(" (") + k + u')';
                break;
            }
    // Keeps the question small enough for the screen. With 25 names the first 20 are written out,
    // followed by "... en nog 5"; with exactly 20 the extra line is left out.
    constexpr qsizetype kGenoemd = 20;
    QString lijst = namen.mid(0, kGenoemd).join(QStringLiteral("\r\n"));
    if (namen.size() > kGenoemd) lijst += QStringLiteral("\r\n   ... en nog %1").arg(namen.size() - kGenoemd);
    const bool een = sleutels.size() == 1;
    // For several players both values go into one arg call, which fills them in a single pass, so
    // a "%1" inside the session name is not replaced in turn. The names are joined on after arg
    // for the same reason: a percent sign in them stays as it is.
    if (!m_st.meldingen.vraagVerwijderen(
            (een ? QStringLiteral("Wilt u deze speler met al zijn punten uit de Ranking-sessie '%1' verwijderen?")
                       .arg(m_st.SessieNaam)
                 : QStringLiteral("Wilt u deze %1 spelers met al hun punten uit de Ranking-sessie '%2' verwijderen?")
                       .arg(QString::number(sleutels.size()), m_st.SessieNaam)) +
                QStringLiteral("\r\n\r\n") + lijst +
                QStringLiteral("\r\n\r\nElk paar waarin een van hen voorkomt, wordt ontbonden."),
            m_st.titel))
        return;
    // A failure is said there; the list shows the table as it is.
    static_cast<void>(modOpschonen::VerwijderSpelers(m_st, sleutels));
    if (m_viewer) m_viewer->ToonData();
    VulLijst();
    // VulLijst filled the list with its signals blocked and everything unticked, so the count and
    // the button still show the old selection until this call.
    List2_Click();
}

diaNieuwSeizoen::diaNieuwSeizoen(RankStaat& st, frmToonRk* viewer, frmMain* hoofd)
    : QDialog(viewer), m_st(st), m_viewer(viewer), m_hoofd(hoofd) {
    setObjectName(QStringLiteral("diaNieuwSeizoen"));
    setWindowTitle(QStringLiteral("Opschoning bij aanvang van een nieuw Sessie"));
    tlm::TitelPastInDeBalk(this);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Tekst(this, QStringLiteral("Starten met een nieuw seizoen (of sessie) betekent: "), true));
    l->addWidget(Tekst(this, QStringLiteral("alle overbodige scores verwijderen (opschoning)."), true));
    l->addWidget(Tekst(this, QStringLiteral("Echter: een minimum aantal (jongste) scores zal moeten blijven staan als basis voor de volgende zitting-indeling.")));
    l->addWidget(Tekst(this, QStringLiteral("Dat aantal moet u hieronder opgeven.")));
    l->addWidget(Tekst(this, QStringLiteral("(Als u het aantal groter kiest dan het aantal bestaande scores dan worden de lege vakken gevuld met het gemiddelde van de bestaande scores)")));
    l->addWidget(Tekst(this, QStringLiteral("Kies hier het aantal laatste scores dat moet blijven:")));
    cmb1 = new QComboBox(this);
    cmb1->setObjectName(QStringLiteral("cmb1"));
    // Being editable, the box can show and accept numbers outside the 3 to 7 offered, such as a
    // current setting of 10. It also lets in text that is not a number, which
    // cmdStartIndeling_Click has to catch.
    cmb1->setEditable(true);
    for (int i = 3; i <= 7; ++i) cmb1->addItem(QString::number(i));
    cmb1->setCurrentText(QString::number(m_st.AantalLaatsteScores > 0 ? m_st.AantalLaatsteScores : m_st.AantRanks));
    l->addWidget(cmb1);
    l->addWidget(Tekst(this, QStringLiteral("(Oftewel: over hoeveel laatste scores de Ranking wordt berekend.)")));
    cmdStartIndeling = tlm::Knop(QStringLiteral("Opschonen en opslaan"), QStringLiteral("cmdStartIndeling"), this);
    l->addWidget(cmdStartIndeling);
    l->addWidget(Tekst(this, QStringLiteral("Deze handeling kan het beste worden uitgevoerd als je een nieuwe Sessie hebt aangemaakt en daarbij een kopie van een lopende sessie hebt geimporteerd. "), false, "red"));
    cmdEinde = tlm::Knop(QStringLiteral("Terug"), QStringLiteral("cmdEinde"), this);
    l->addWidget(cmdEinde);
    connect(cmdStartIndeling, &QPushButton::clicked, this, [this] { cmdStartIndeling_Click(); });
    connect(cmdEinde, &QPushButton::clicked, this, &QDialog::accept);
}

// Runs in a fixed order: confirm, check the input, set the new number, clean up, and then either
// put the old number back or store the new one. Both early returns come before the first change to
// m_st.
void diaNieuwSeizoen::cmdStartIndeling_Click() {
    if (!m_st.meldingen.vraagVerwijderen(
            QStringLiteral("Weet u zeker dat u deze aktie wilt uitvoeren, er wordt veel data verwijderd?"), m_st.titel,
            tlm::MeldingSoort::Waarschuwing, tlm::VerliesKnoppen::OKAnnuleren)) {
        m_st.meldingen.bericht(QStringLiteral("De aktie is afgebroken."), m_st.titel);
        return;
    }
    const QString t = cmb1->currentText().trimmed();
    // Empty text passes this check. The test n > 0 further on keeps a zero or negative number from
    // becoming the session's number of scores.
    if (!t.isEmpty() && !IsGetal(t)) {
        m_st.meldingen.waarschuwing(QStringLiteral("'%1' is geen aantal.").arg(t), m_st.titel);
        return;
    }
    // The number chosen belongs to the clean-up: it becomes the session's number of last scores
    // (the averages are made over it) only once the clean-up is agreed, and is kept in
    // Ranking.ini only once the cleaned table is stored. "Terug" leaves both as they were.
    const int n = static_cast<int>(LeidendGetal(t));
    // The two numbers are kept apart because they can differ: AantalLaatsteScores may be 0 while
    // AantRanks holds the number in use, as the constructor allows for. One saved value could not
    // restore both.
    const int vorigAantal = m_st.AantalLaatsteScores, vorigRanks = m_st.AantRanks;
    const bool nieuwAantal = n > 0 && n != m_st.AantRanks;
    // Set before the clean-up, so that NieuwSeizoen already finds the new number in m_st. With
    // AantRanks 5 and a choice of 7 both become 7; if the clean-up fails, the saved values return.
    if (nieuwAantal) m_st.AantalLaatsteScores = m_st.AantRanks = n;
    // A clean-up that cannot be stored is said there; the table stays as the files have it.
    if (!modOpschonen::NieuwSeizoen(m_st, n)) {
        m_st.AantalLaatsteScores = vorigAantal;
        m_st.AantRanks = vorigRanks;
    } else if (nieuwAantal) {
        m_st.RankingIniBewaard.AantalLaatsteScores = n;
        // A file that cannot keep the number is named by the writer; it holds for this run.
        static_cast<void>(modAlgemeen::SchrijfRankingIni(m_st));
        if (m_hoofd) {
            // findText gives -1 for a number the main window does not offer, which can happen
            // because the box here is editable. The choice there is then left alone.
            const int i = m_hoofd->cmbAantRanks->findText(QString::number(n));
            if (i >= 0) m_hoofd->cmbAantRanks->setCurrentIndex(i);
        }
    }
    if (m_viewer) m_viewer->ToonData();
}

frmDBgrootte::frmDBgrootte(RankStaat& st, QWidget* ouder) : QDialog(ouder), m_st(st) {
    setObjectName(QStringLiteral("frmDBgrootte"));
    setWindowTitle(QStringLiteral("Grootte van de Database aanpassen"));
    tlm::TitelPastInDeBalk(this);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Tekst(this, QStringLiteral("Bij het aanmaken van een nieuwe Sessie wordt standaard een Database aangemaakt voor %1 spelers en %2 zittingen. Elke Sessie heeft zijn eigen Database.")
                                 .arg(StandaardRegels)
                                 .arg(StandaardZittingen)));
    l->addWidget(Tekst(this, QStringLiteral("Elke speler benodigt 1 regel en bij 1 zitting per week kan men 1 jaar vooruit.")));
    l->addWidget(Tekst(this, QStringLiteral("Verschijnt er in het programma een melding dat de Database te klein is, dan kan men hier de grootte aanpassen. Neem dit ruim genoeg.")));
    // The minimum is worked out once, from the table at opening, and serves only for the two
    // "Minimaal" labels. The lists below do not start from it, so the answer of GrootteAanpassen
    // decides whether a size is accepted.
    const auto m = modOpschonen::MinimumGrootte(st);
    cmbNregs = new QComboBox(this);
    cmbNregs->setObjectName(QStringLiteral("cmbNregs"));
    for (int i = 100; i <= MaxRegels; i += 10) cmbNregs->addItem(QString::number(i));
    // This box is not editable, so setCurrentText selects only a text that is in the list. The
    // steps of ten from 100 must keep passing 200, or the first entry stays selected.
    cmbNregs->setCurrentText(QStringLiteral("200"));
    cmbNkols = new QComboBox(this);
    cmbNkols->setObjectName(QStringLiteral("cmbNkols"));
    for (int i = 10; i <= MaxZittingen; ++i) cmbNkols->addItem(QString::number(i));
    cmbNkols->setCurrentText(QStringLiteral("52"));
    auto* r1 = new QHBoxLayout;
    r1->addWidget(Tekst(this, QStringLiteral("Gewenste aantal speler-regels: ")));
    r1->addWidget(cmbNregs);
    r1->addWidget(Tekst(this, QStringLiteral("(Minimaal %1)").arg(m.regels)));
    l->addLayout(r1);
    auto* r2 = new QHBoxLayout;
    r2->addWidget(Tekst(this, QStringLiteral("Gewenste aantal zittingen:")));
    r2->addWidget(cmbNkols);
    r2->addWidget(Tekst(this, QStringLiteral("(Minimaal %1)").arg(m.zittingen)));
    l->addLayout(r2);
    l->addWidget(Tekst(this, QStringLiteral("Huidige grootte: %1 x %2").arg(st.Tabel.R()).arg(st.Tabel.C() - VasteKolommen)));
    cmdGRaanpassen = tlm::Knop(QStringLiteral("Akkoord en aanpassen"), QStringLiteral("cmdGRaanpassen"), this);
    cmdTerug = tlm::Knop(QStringLiteral("Terug"), QStringLiteral("cmdTerug"), this);
    auto* k = new QHBoxLayout;
    k->addWidget(cmdGRaanpassen);
    k->addWidget(cmdTerug);
    l->addLayout(k);
    // The dialog stays open after either outcome, and a refusal puts the focus back on the number
    // of rows for another try. toInt can rely on digits here, since both boxes hold only numbers
    // added by the constructor.
    connect(cmdGRaanpassen, &QPushButton::clicked, this, [this] {
        if (!modOpschonen::GrootteAanpassen(m_st, cmbNregs->currentText().toInt(), cmbNkols->currentText().toInt()))
            cmbNregs->setFocus();
    });
    connect(cmdTerug, &QPushButton::clicked, this, &QDialog::accept);
}

// Writes one line for each session column, also for a column without a text, so the numbering in
// the list has no gaps. The fixed columns are skipped: column VasteKolommen + 1 becomes "Zit-1".
QString diaZitspecs::Regels(const RankStaat& st) {
    QString uit;
    for (int c = VasteKolommen + 1; c <= st.Tabel.C(); ++c) {
        QString kop = QStringLiteral("Zit-") + QString::number(c - VasteKolommen);
        // Pads a single-digit heading to the width of a two-digit one: "Zit-7" has 5 characters
        // and gets a space, "Zit-12" has 6 already.
        if (kop.size() == 5) kop += u' ';
        // lstToolTips is indexed by the column number of the table and may be shorter than the
        // table is wide. A column past its end counts as one without text.
        const QString kolomTekst = c < st.lstToolTips.size() ? st.lstToolTips[c] : QString();
        QString datum, rest;
        if (kolomTekst.size() > 2) {
            // The part up to the first space is taken as the date; without a space the whole text
            // is. Only that part is measured below, where one of 10 characters gets a leading
            // space and so lines up with one of 11.
            const qsizetype b = kolomTekst.indexOf(u' ');
            datum = b < 0 ? kolomTekst : kolomTekst.left(b);
            rest = b < 0 ? QString() : kolomTekst.mid(b + 1);
            if (datum.size() == 10) datum.prepend(u' ');
        }
        uit += kop + QStringLiteral("   ") + datum + rest + QStringLiteral("\r\n");
    }
    return uit;
}

diaZitspecs::diaZitspecs(RankStaat& st, QWidget* ouder) : QDialog(ouder) {
    setObjectName(QStringLiteral("diaZitspecs"));
    setWindowTitle(QStringLiteral("Ranking-zittingen in deze sessie: ") + st.SessieNaam);
    tlm::TitelPastInDeBalk(this);  // a long session name included
    auto* l = new QVBoxLayout(this);
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The padding done in Regels lines up only in a font with equal character widths, and only
    // while lines are not wrapped.
    QFont f(QStringLiteral("Liberation Mono"), 9);
    f.setBold(true);
    Text1->setFont(f);
    Text1->setPlainText(Regels(st));
    l->addWidget(Text1);
    cmdPrint = tlm::Knop(QStringLiteral("Print"), QStringLiteral("cmdPrint"), this);
    cmdTerug = tlm::Knop(QStringLiteral("Terug"), QStringLiteral("cmdTerug"), this);
    auto* k = new QHBoxLayout;
    k->addStretch();
    k->addWidget(cmdPrint);
    k->addWidget(cmdTerug);
    l->addLayout(k);
    resize(467, 600);
    connect(cmdTerug, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdPrint, &QPushButton::clicked, this, [this] {
        // doc owns the document and lives until the end of this handler, so it is still there
        // while Print uses it through the reference.
        const auto doc = Afdruk();
        QPrinter printer;
        tlm::SchermPrinterkeuze keuze(this);
        tlm::Print(*doc, printer, keuze);
    });
}

// Prints what the text box holds, not a new reading of the table. Regels ends its lines with
// "\r\n", but toPlainText gives them back separated by a single "\n", so splitting on that leaves
// no stray "\r". The line end after the last column yields one empty line at the end.
std::unique_ptr<tlm::Document> diaZitspecs::Afdruk() const { return TekstDocument(Text1->toPlainText().split(u'\n')); }

}  // namespace ranking
