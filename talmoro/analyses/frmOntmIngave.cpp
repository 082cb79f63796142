/*
 * Lets the user tick sessions and choose a line, then hands both to the meetings window. Choosing
 * a kind fills m_lijst and builds List1 from it in the same order, so row i of the list and
 * m_lijst.items[i] are the same session; ticks are read back through that index. Changes to the
 * ticks end in List1_Click, which counts them and decides whether the table can be opened. The
 * constructor restores the saved kind and ticks, and m_gelezen keeps that state as the base for
 * the next save.
 */
#include "frmOntmIngave.h"

#include "Bestanden.h"
#include "Melding.h"
#include "Staat.h"
#include "frmOntmoetingen.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QDir>

namespace {

// A null kleur leaves the button with the look of the current style.
QPushButton* oiKnop(QWidget* ouder, const char* naam, const QString& tekst, const char* kleur = nullptr) {
    auto* k = new QPushButton(tekst, ouder);
    k->setObjectName(QString::fromLatin1(naam));
    if (kleur) k->setStyleSheet(QStringLiteral("background-color: ") + QString::fromLatin1(kleur));
    return k;
}

// Handed to the readers as their callback, so that the window can repaint during a long read.
// Clicks and keys wait in the queue meanwhile, so the user cannot start a second fill while
// m_lijst is still being read.
void oiBeurt() { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace

frmOntmIngave::frmOntmIngave(talmoro::Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder)
    : QDialog(ouder), m_st(st), m_keuze(keuze) {
    setObjectName(QStringLiteral("frmOntmIngave"));
    setWindowTitle(QStringLiteral("Ontmoetingen "));
    if (ouder) setWindowIcon(ouder->windowIcon());
    setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint);
    // Whole-number division: 833 by 506 pixels.
    resize(12500 / 15, 7600 / 15);
    // Has to be filled before cmdStart_Click can run, since calling an empty std::function throws.
    toonModaal = [](QDialog& d) { d.exec(); };

    auto* hoofd = new QVBoxLayout(this);
    auto* Frame1 = new QGroupBox(this);
    auto* f1boven = new QVBoxLayout(Frame1);
    auto* f1 = new QGridLayout;
    auto* Label7 = new QLabel(
        QStringLiteral("U kunt hier de paar-ontmoetingen bekijken van losse zittingen of competitie-zittingen."), Frame1);
    auto* Label8 = new QLabel(QStringLiteral("Selecteer zelf de zittingen waarover u het wil zien."), Frame1);
    f1boven->addWidget(Label7);
    f1boven->addWidget(Label8);
    f1boven->addLayout(f1, 1);

    auto* Frame2 = new QGroupBox(QStringLiteral("Selecteer hier de gewenste zittingen"), Frame1);
    auto* f2 = new QVBoxLayout(Frame2);
    auto* koppen = new QHBoxLayout;
    auto* Label14 = new QLabel(QStringLiteral("Regel"), Frame2);
    auto* Label4 = new QLabel(QStringLiteral("Datum"), Frame2);
    Label1 = new QLabel(QStringLiteral("Ronde"), Frame2);
    Label2 = new QLabel(QStringLiteral("Zitting"), Frame2);
    Label3 = new QLabel(QStringLiteral("Competitienaam"), Frame2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3->setObjectName(QStringLiteral("Label3"));
    Label14->setFixedWidth(45);
    Label4->setFixedWidth(110);
    Label1->setFixedWidth(60);
    Label2->setFixedWidth(75);
    for (QLabel* l : {Label14, Label4, Label1, Label2, Label3}) koppen->addWidget(l);
    koppen->addStretch(1);
    f2->addLayout(koppen);
    List1 = new QListWidget(Frame2);
    List1->setObjectName(QStringLiteral("List1"));
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPointSize(9);
    List1->setFont(mono);
    f2->addWidget(List1, 1);
    // Spans rows 2 to 9: the list stands beside the controls of rows 2 to 8 and also takes the
    // height of row 9, the one that stretches.
    f1->addWidget(Frame2, 2, 0, 8, 1);

    auto* Frame5 = new QGroupBox(QStringLiteral("Soort zitting"), Frame1);
    auto* f5 = new QVBoxLayout(Frame5);
    Option1 = new QRadioButton(QStringLiteral("Competitiezittingen"), Frame5);
    Option2 = new QRadioButton(QStringLiteral("Losse zittingen"), Frame5);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2->setObjectName(QStringLiteral("Option2"));
    f5->addWidget(Option1);
    f5->addWidget(Option2);
    f1->addWidget(Frame5, 2, 1);

    auto* lijnRij = new QHBoxLayout;
    auto* lblLijn = new QLabel(QStringLiteral("Toon lijn:"), Frame1);
    cmbLijn = new QComboBox(Frame1);
    cmbLijn->setObjectName(QStringLiteral("cmbLijn"));
    lijnRij->addWidget(lblLijn);
    lijnRij->addWidget(cmbLijn, 1);
    f1->addLayout(lijnRij, 3, 1);

    auto* telRij = new QGridLayout;
    auto* Label5 = new QLabel(QStringLiteral("Aantal zittingen: "), Frame1);
    Label6 = new QLabel(QStringLiteral("0"), Frame1);
    auto* Label10 = new QLabel(QStringLiteral("Gekozen:"), Frame1);
    Label11 = new QLabel(QStringLiteral("0"), Frame1);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label11->setObjectName(QStringLiteral("Label11"));
    telRij->addWidget(Label5, 0, 0);
    telRij->addWidget(Label6, 0, 1);
    telRij->addWidget(Label10, 1, 0);
    telRij->addWidget(Label11, 1, 1);
    f1->addLayout(telRij, 4, 1);

    cmdSelectAlles = oiKnop(Frame1, "cmdSelectAlles", QStringLiteral("Selecteer alles"));
    cmdSelectNiets = oiKnop(Frame1, "cmdSelectNiets", QStringLiteral("Selecteer niets"));
    cmdSelSave = oiKnop(Frame1, "cmdSelSave", QStringLiteral("Instellingen bewaren"), "rgb(255, 192, 128)");
    cmdStart = oiKnop(Frame1, "cmdStart", QStringLiteral("Toon/print ontmoetingen"), "rgb(192, 255, 192)");
    cmdStart->setEnabled(false);
    f1->addWidget(cmdSelectAlles, 5, 1);
    f1->addWidget(cmdSelectNiets, 6, 1);
    f1->addWidget(cmdSelSave, 7, 1);
    f1->addWidget(cmdStart, 8, 1);
    f1->setColumnStretch(0, 1);
    f1->setRowStretch(9, 1);
    hoofd->addWidget(Frame1, 1);

    cmdEinde = oiKnop(this, "cmdEinde", QStringLiteral("Einde"), "rgb(128, 255, 128)");
    auto* onder = new QHBoxLayout;
    onder->addStretch(1);
    onder->addWidget(cmdEinde);
    hoofd->addLayout(onder);

    // The clicked signal comes from a click, not from setChecked, which is why the constructor
    // calls the two handlers itself further on.
    connect(Option1, &QRadioButton::clicked, this, &frmOntmIngave::Option1_Click);
    connect(Option2, &QRadioButton::clicked, this, &frmOntmIngave::Option2_Click);
    // A tick sends itemChanged and a move to another row sends currentRowChanged. Both only
    // recount, so getting the two for one click does no harm.
    connect(List1, &QListWidget::itemChanged, this, &frmOntmIngave::List1_Click);
    connect(List1, &QListWidget::currentRowChanged, this, &frmOntmIngave::List1_Click);
    connect(cmdSelectAlles, &QPushButton::clicked, this, &frmOntmIngave::cmdSelectAlles_Click);
    connect(cmdSelectNiets, &QPushButton::clicked, this, &frmOntmIngave::cmdSelectNiets_Click);
    connect(cmdSelSave, &QPushButton::clicked, this, &frmOntmIngave::cmdSelSave_Click);
    connect(cmdStart, &QPushButton::clicked, this, &frmOntmIngave::cmdStart_Click);
    connect(cmdEinde, &QPushButton::clicked, this, &QDialog::close);

    // The saved kind and ticks.
    modOntmoetingen::Instellingen inst;
    // None saved yet: nothing ticked. A file that is there but does not read is said; the
    // window then starts with nothing ticked too.
    if (!modOntmoetingen::LeesInstellingen(instellingenPad(), inst) && tlm::BestaatBestand(instellingenPad()))
        m_st.meldingen().waarschuwing(QStringLiteral("Het bestand '") + QDir::toNativeSeparators(instellingenPad()) +
                                      QStringLiteral("' kan niet worden gelezen; de keuzes beginnen leeg."));
    // With neither kind saved, no button is chosen and the list stays empty until the user picks
    // one.
    if (inst.soort == modOntmoetingen::Competitiezittingen) {
        Option1->setChecked(true);
        Option1_Click();
    } else if (inst.soort == modOntmoetingen::LosseZittingen) {
        Option2->setChecked(true);
        Option2_Click();
    }
    // Has to come after the list is filled: vulLijst makes every row unticked, so ticks set
    // earlier would be lost.
    markeer(inst);
    m_gelezen = inst;
    // markeer works with the signals of the list blocked, so the count and the start button are
    // brought up to date here.
    List1_Click();
}

QString frmOntmIngave::instellingenPad() const { return tlm::PadIn(m_st.ProgrammaMap, QStringLiteral("Ontm.ini")); }

void frmOntmIngave::Option1_Click() {
    Label2->show();
    Label3->show();
    Label1->setText(QStringLiteral("Ronde"));
    vulLijst(modOntmoetingen::Competitiezittingen);
}

// A single session needs fewer columns: the first heading after the date now names the session and
// the other two disappear. Option1_Click puts them back.
void frmOntmIngave::Option2_Click() {
    Label2->hide();
    Label3->hide();
    Label1->setText(QStringLiteral("Zitting"));
    vulLijst(modOntmoetingen::LosseZittingen);
}

// Replaces the whole list by that of the given kind; the ticks and the chosen line of the previous
// list are dropped. The saved ticks are not put back here, only the constructor does that.
void frmOntmIngave::vulLijst(int soort) {
    m_soort = soort;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_lijst = soort == modOntmoetingen::Competitiezittingen ? modOntmoetingen::LeesCompZittingen(m_st, oiBeurt)
                                                            : modOntmoetingen::LeesLosseZittingen(m_st, oiBeurt);
    QApplication::restoreOverrideCursor();
    {
        // Without the blocker each setCheckState would send itemChanged and recount a half-built
        // list.
        const QSignalBlocker b(List1);
        List1->clear();
        for (const auto& it : m_lijst.items) {
            auto* li = new QListWidgetItem(it.tekst, List1);
            li->setFlags(li->flags() | Qt::ItemIsUserCheckable);
            li->setCheckState(Qt::Unchecked);
        }
    }
    Label6->setText(QString::number(m_lijst.items.size()));
    cmbLijn->clear();
    // Line numbers become letters: 64 + 1 gives 'A', 64 + 3 gives 'C'. With hoogsteLijnen at 0 the
    // box stays empty and cmdStart_Click does nothing.
    for (int l = 1; l <= m_lijst.hoogsteLijnen; ++l) cmbLijn->addItem(QString(QChar(64 + l)));
    if (cmbLijn->count() > 0) cmbLijn->setCurrentIndex(0);
    List1_Click();
}

// Sets every row, ticked or unticked, by asking inst about the item with the same index, so no
// earlier tick lingers. List1 and m_lijst must be equally long, and the caller has to recount
// afterwards.
void frmOntmIngave::markeer(const modOntmoetingen::Instellingen& inst) {
    const QSignalBlocker b(List1);
    for (int i = 0; i < List1->count(); ++i)
        List1->item(i)->setCheckState(inst.kiest(m_lijst.items[static_cast<size_t>(i)]) ? Qt::Checked : Qt::Unchecked);
}

// Counts afresh instead of keeping a running total, so any handler may call it at any moment.
void frmOntmIngave::List1_Click() {
    int n = 0;
    for (int i = 0; i < List1->count(); ++i)
        if (List1->item(i)->checkState() == Qt::Checked) ++n;
    Label11->setText(QString::number(n));
    cmdStart->setEnabled(n > 0);
}

void frmOntmIngave::cmdSelectAlles_Click() {
    {
        const QSignalBlocker b(List1);
        for (int i = 0; i < List1->count(); ++i) List1->item(i)->setCheckState(Qt::Checked);
    }
    // Sends currentRowChanged only if the row really changes; when row 0 was current already, or
    // the list is empty, the call below does the recount.
    if (List1->count() > 0) List1->setCurrentRow(0);
    List1_Click();
}

// Same order as cmdSelectAlles_Click: all rows change under the blocker, followed by a recount.
void frmOntmIngave::cmdSelectNiets_Click() {
    {
        const QSignalBlocker b(List1);
        for (int i = 0; i < List1->count(); ++i) List1->item(i)->setCheckState(Qt::Unchecked);
    }
    if (List1->count() > 0) List1->setCurrentRow(0);
    List1_Click();
}

// Returns copies, so the result stays usable after the list is filled again.
std::vector<modOntmoetingen::Item> frmOntmIngave::Gekozen() const {
    std::vector<modOntmoetingen::Item> r;
    for (int i = 0; i < List1->count(); ++i)
        if (List1->item(i)->checkState() == Qt::Checked) r.push_back(m_lijst.items[static_cast<size_t>(i)]);
    return r;
}

// Having nothing ticked is no obstacle: an empty list of keys is then passed on to be saved.
void frmOntmIngave::cmdSelSave_Click() {
    QStringList sleutels;
    for (const auto& it : Gekozen()) sleutels << it.sleutel();
    QString fout;
    // The state last read or saved goes along with the new kind and keys. On failure m_gelezen is
    // left as it was, so a next try starts from the same base.
    if (!modOntmoetingen::BewaarInstellingen(instellingenPad(), m_gelezen, m_soort, sleutels, &fout)) {
        m_st.meldingen().waarschuwing(QStringLiteral("De instellingen konden niet worden bewaard.\r\n") + fout);
        return;
    }
    m_gelezen.soort = m_soort;
    m_gelezen.sleutels.clear();
    // Kept without surrounding spaces, whereas the save above gets the keys as they came from the
    // items.
    for (const QString& k : sleutels) m_gelezen.sleutels << k.trimmed();
}

void frmOntmIngave::cmdStart_Click() {
    const int lijn = cmbLijn->currentIndex() + 1;
    if (lijn < 1) return;
    // Lives on the stack during the modal call, so a replacement for toonModaal must not hold on
    // to the window after it returns.
    frmOntmoetingen venster(m_st, m_keuze, Gekozen(), lijn, this);
    toonModaal(venster);
}
