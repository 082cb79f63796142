/*
 * Builds the main window and passes each choice down a chain: backup, session, line, boards.
 * KiesBackup empties the window, unpacks the file and fills the session list; choosing a session
 * fills the line list and chooses its first line; choosing a line decides which print controls are
 * usable. The handlers talk to the reading modules through the shared Staat: they call a module
 * first and then copy its results into the controls, so that order matters. The sheet windows for
 * states and deals run modally, while the analysis, the fill-in forms and the help stay open
 * beside this window.
 */
#include "frmMain.h"

#include "Staat.h"
#include "Printen.h"
#include "Voorbeeldvenster.h"
#include "frmAfdrukken.h"
#include "frmCtrAnalyse.h"
#include "frmInvulForm.h"
#include "frmThuisFS.h"
#include "Spelbladvenster.h"
#include "frmPrintSVscherm.h"
#include "frmUitleg.h"
#include "modAlgemeen.h"
#include "modLeesNBBzittingen.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace vestrel {

namespace {

// The object name is what findChild and style sheets look a control up by. The parent owns the
// button, so nobody deletes it by hand.
QPushButton* HoofdKnop(QWidget* ouder, const char* naam, const QString& tekst, const QString& tip = QString()) {
    auto* k = new QPushButton(tekst, ouder);
    k->setObjectName(QString::fromLatin1(naam));
    if (!tip.isEmpty()) k->setToolTip(tip);
    return k;
}

// Returns the widget with its own type, so that a control can be created, named and stored in its
// member in one expression.
template <class T>
T* HoofdNaam(T* w, const char* naam) {
    w->setObjectName(QString::fromLatin1(naam));
    return w;
}

}  // namespace

// The controls come first, then the printer choice, then the connections, and last the locked
// starting state. Each control is a child of the window or of one of its group boxes, which frees
// it.
frmMain::frmMain(Staat& st, QWidget* ouder) : QWidget(ouder), m_st(st) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Maken van Vestrel"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    auto* hoofd = new QVBoxLayout(this);

    cmdKiesNBBDatamap = HoofdKnop(this, "cmdKiesNBBDatamap", QStringLiteral("Kies een backup-bestand van NBB versie 2.8"));
    cmdKiesNBBDatamap->setDefault(true);
    hoofd->addWidget(cmdKiesNBBDatamap);
    auto* rijNaam = new QHBoxLayout;
    rijNaam->addWidget(new QLabel(QStringLiteral("Gekozen backup:"), this));
    lblZitfilenaam = HoofdNaam(new QLabel(this), "lblZitfilenaam");
    lblZitfilenaam->setStyleSheet(QStringLiteral("background: white; border: 1px solid gray; padding: 1px 4px;"));
    rijNaam->addWidget(lblZitfilenaam, 1);
    hoofd->addLayout(rijNaam);

    auto* fraZitting = HoofdNaam(new QGroupBox(QStringLiteral("Kies een zitting"), this), "fraZitting");
    auto* gz = new QGridLayout(fraZitting);
    auto* koppen = new QLabel(QStringLiteral("    Ronde      Zitting      Competitie"), fraZitting);
    gz->addWidget(koppen, 0, 0, 1, 3);
    cmbZittingen = HoofdNaam(new QComboBox(fraZitting), "cmbZittingen");
    // The width is held fixed here and in the popup list, so a long competition name cannot widen
    // the window.
    cmbZittingen->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbZittingen->setMinimumContentsLength(48);
    cmbZittingen->setFixedWidth(400);
    cmbZittingen->view()->setMinimumWidth(400);
    gz->addWidget(cmbZittingen, 1, 0, 1, 2);
    lblZitdatum = HoofdNaam(new QLabel(QStringLiteral("Datum"), fraZitting), "lblZitdatum");
    gz->addWidget(lblZitdatum, 1, 2);
    auto* gegevens = new QHBoxLayout;
    gegevens->addWidget(new QLabel(QStringLiteral("Zittinggegevens:"), fraZitting));
    lblTopIntegraal = HoofdNaam(new QLabel(QStringLiteral("TopIntegraal"), fraZitting), "lblTopIntegraal");
    lblCombitafel = HoofdNaam(new QLabel(QStringLiteral("Combitafel aanw"), fraZitting), "lblCombitafel");
    lblZitbestand = HoofdNaam(new QLabel(fraZitting), "lblZitbestand");
    lblZitbestand->setEnabled(false);
    // These two stay hidden until cmbNBBlijn_Click finds their mode set in Staat.
    lblTopIntegraal->hide();
    lblCombitafel->hide();
    gegevens->addWidget(lblTopIntegraal);
    gegevens->addWidget(lblCombitafel);
    gegevens->addStretch();
    gegevens->addWidget(lblZitbestand);
    gz->addLayout(gegevens, 2, 0, 1, 3);
    auto* lijnenRij = new QHBoxLayout;
    lijnenRij->addWidget(new QLabel(QStringLiteral("Lijnen in deze zitting:"), fraZitting));
    lblLijnen = HoofdNaam(new QLabel(fraZitting), "lblLijnen");
    lijnenRij->addWidget(lblLijnen, 1);
    gz->addLayout(lijnenRij, 3, 0, 1, 3);
    hoofd->addWidget(fraZitting);

    fraTonen = HoofdNaam(new QGroupBox(QStringLiteral("Tonen/printen"), this), "fraTonen");
    auto* gt = new QGridLayout(fraTonen);
    auto* fraLijn = HoofdNaam(new QGroupBox(QStringLiteral("Kies de lijn"), fraTonen), "fraLijn");
    auto* gl = new QGridLayout(fraLijn);
    // Radio buttons with the same parent exclude each other, so this pair must stay together in
    // fraLijn. The layout pair further down does the same in fraVestrel.
    Opt1_1 = HoofdNaam(new QRadioButton(QStringLiteral("Alle spellen van lijn:"), fraLijn), "Opt1_1");
    Opt1_2 = HoofdNaam(new QRadioButton(QStringLiteral("Alleen de spelnummer(s):"), fraLijn), "Opt1_2");
    cmbNBBlijn = HoofdNaam(new QComboBox(fraLijn), "cmbNBBlijn");
    cmbNBBlijn->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbNBBlijn->setMinimumContentsLength(2);
    cmbNBBlijn->setFixedWidth(56);
    cmbNBBlijn->view()->setMinimumWidth(56);
    lblLijnOmschrijving = HoofdNaam(new QLabel(fraLijn), "lblLijnOmschrijving");
    txtSpelnr = HoofdNaam(new QLineEdit(fraLijn), "txtSpelnr");
    txtSpelnr->setFixedWidth(120);
    // A line edit has no signal for a mouse press, so eventFilter watches the box for the press
    // and for the loss of focus.
    txtSpelnr->installEventFilter(this);
    gl->addWidget(Opt1_1, 0, 0);
    gl->addWidget(cmbNBBlijn, 0, 1);
    gl->addWidget(lblLijnOmschrijving, 0, 2);
    gl->addWidget(Opt1_2, 1, 0);
    gl->addWidget(txtSpelnr, 1, 1);
    gl->addWidget(new QLabel(QStringLiteral("(bijv: 3,2,5-9,12)"), fraLijn), 1, 2);
    gl->setColumnStretch(2, 1);
    gt->addWidget(fraLijn, 0, 0, 1, 2);

    fraSpelverdelingen = HoofdNaam(new QGroupBox(QStringLiteral("Spelverdelingen: "), fraTonen), "fraSpelverdelingen");
    auto* gs = new QVBoxLayout(fraSpelverdelingen);
    cmdPrintPerHand = HoofdKnop(fraSpelverdelingen, "cmdPrintPerHand", QStringLiteral("Toon/print per hand"),
                                QStringLiteral("Zodat elke speler (per spel) zijn eigen hand kan samenstellen."));
    cmdPrintSVnormaal = HoofdKnop(fraSpelverdelingen, "cmdPrintSVnormaal", QStringLiteral("Toon/print normaal"));
    cmdSavePBN = HoofdKnop(fraSpelverdelingen, "cmdSavePBN", QStringLiteral("Opslaan als PBN-bestand"),
                           QStringLiteral("Ten behoeve van kaartverdeelmachine"));
    gs->addWidget(cmdPrintPerHand);
    gs->addWidget(cmdPrintSVnormaal);
    gs->addWidget(cmdSavePBN);
    gt->addWidget(fraSpelverdelingen, 1, 0);

    auto* rechts = new QVBoxLayout;
    auto* fraNormaal = HoofdNaam(new QGroupBox(QStringLiteral("Normale frequentiestaten"), fraTonen), "fraNormaal");
    auto* gn = new QVBoxLayout(fraNormaal);
    cmdAfdruk = HoofdKnop(fraNormaal, "cmdAfdruk", QStringLiteral("Toon/print frequentiestaten"));
    gn->addWidget(cmdAfdruk);
    rechts->addWidget(fraNormaal);
    auto* fraDiverse = HoofdNaam(new QGroupBox(QStringLiteral("Diverse"), fraTonen), "fraDiverse");
    auto* gd = new QVBoxLayout(fraDiverse);
    cmdAnalyse = HoofdKnop(fraDiverse, "cmdAnalyse", QStringLiteral("Contracten-analyse"),
                           QStringLiteral("Zitten er leuke contracten in de lijnen?"));
    gd->addWidget(cmdAnalyse);
    rechts->addWidget(fraDiverse);
    gt->addLayout(rechts, 1, 1);

    auto* fraVestrel = HoofdNaam(new QGroupBox(QStringLiteral("Vestrel"), fraTonen), "fraVestrel");
    auto* gv = new QGridLayout(fraVestrel);
    chkDbl = HoofdNaam(new QCheckBox(QStringLiteral("Gedoubleerd uitsluiten"), fraVestrel), "chkDbl");
    chkRedbl = HoofdNaam(new QCheckBox(QStringLiteral("Geredoubleerd uitsluiten"), fraVestrel), "chkRedbl");
    opt3x1 = HoofdNaam(new QRadioButton(QStringLiteral("Layout 3x1"), fraVestrel), "opt3x1");
    opt2x2 = HoofdNaam(new QRadioButton(QStringLiteral("Layout 2x2"), fraVestrel), "opt2x2");
    opt2x2->setChecked(true);
    chkSVprinten = HoofdNaam(new QCheckBox(QStringLiteral("Spelverdelingen ook tonen/printen?"), fraVestrel), "chkSVprinten");
    cmdToonPrintInvul = HoofdKnop(fraVestrel, "cmdToonPrintInvul", QStringLiteral("Toon/print Invullijst"));
    cmdThuisFS = HoofdKnop(fraVestrel, "cmdThuisFS", QStringLiteral("Toon/print frequentiestaten"));
    gv->addWidget(chkDbl, 0, 0);
    gv->addWidget(opt3x1, 0, 1);
    gv->addWidget(chkRedbl, 1, 0);
    gv->addWidget(opt2x2, 1, 1);
    gv->addWidget(chkSVprinten, 2, 0, 1, 2);
    gv->addWidget(cmdToonPrintInvul, 3, 0);
    gv->addWidget(cmdThuisFS, 3, 1);
    gt->addWidget(fraVestrel, 2, 0, 1, 2);
    gt->setColumnStretch(0, 3);
    gt->setColumnStretch(1, 2);
    hoofd->addWidget(fraTonen);

    auto* onder = new QHBoxLayout;
    cmdUitleg = HoofdKnop(this, "cmdUitleg", QStringLiteral("Toelichting"));
    cmdEinde = HoofdKnop(this, "cmdEinde", QStringLiteral("Einde"));
    onder->addWidget(cmdUitleg);
    onder->addStretch();
    onder->addWidget(cmdEinde);
    hoofd->addLayout(onder);

    // The window owns this dialog, but the handlers go through the raw pointer, which a caller may
    // point at another object. Such an object is not owned here and must outlive the windows that
    // were opened with it.
    m_eigenKeuze = std::make_unique<tlm::SchermPrinterkeuze>(this);
    printerkeuze = m_eigenKeuze.get();
    toonModaal = [](QDialog& d) { d.exec(); };

    // The signals clicked and activated come from the user and not from setChecked or
    // setCurrentIndex. Code that sets a control must therefore call the handler itself, as
    // VulZittingen does.
    connect(cmdKiesNBBDatamap, &QPushButton::clicked, this, [this] { cmdKiesNBBDatamap_Click(); });
    connect(cmbZittingen, qOverload<int>(&QComboBox::activated), this, [this] { cmbZittingen_Click(); });
    connect(cmbNBBlijn, qOverload<int>(&QComboBox::activated), this, [this] { cmbNBBlijn_Click(); });
    connect(Opt1_1, &QRadioButton::clicked, this, [this] { Opt1_Click(1); });
    connect(Opt1_2, &QRadioButton::clicked, this, [this] { Opt1_Click(2); });
    connect(cmdAfdruk, &QPushButton::clicked, this, [this] { cmdAfdruk_Click(); });
    connect(cmdThuisFS, &QPushButton::clicked, this, [this] { cmdThuisFS_Click(); });
    connect(cmdToonPrintInvul, &QPushButton::clicked, this, [this] { cmdToonPrintInvul_Click(); });
    connect(cmdAnalyse, &QPushButton::clicked, this, [this] { cmdAnalyse_Click(); });
    connect(cmdPrintPerHand, &QPushButton::clicked, this, [this] { cmdPrintPerHand_Click(); });
    connect(cmdPrintSVnormaal, &QPushButton::clicked, this, [this] { cmdPrintSVnormaal_Click(); });
    connect(cmdSavePBN, &QPushButton::clicked, this, [this] { modAlgemeen::BewaarPBN(m_st); });
    connect(cmdUitleg, &QPushButton::clicked, this, [this] { cmdUitleg_Click(); });
    connect(cmdEinde, &QPushButton::clicked, this, [this] { cmdEinde_Click(); });

    // Stays locked until cmbNBBlijn_Click has a line that could be read.
    fraTonen->setEnabled(false);
    cmdKiesNBBDatamap->setFocus();
    setFixedWidth(640);
}

// Defined here and not in the header, because the unique_ptr needs the complete Printerkeuze type
// to delete it, and the header has just a forward declaration.
frmMain::~frmMain() = default;

frmCtrAnalyse* frmMain::analyse() const { return m_analyse; }
frmInvulForm* frmMain::invulForm() const { return m_invul; }

void frmMain::cmdKiesNBBDatamap_Click() {
    // A new choice starts with status 0. A cancelled dialog turns it into 1, which makes
    // cmbZittingen_Click keep the print controls off.
    m_st.BackupStatus = 0;
    // The connections are closed before the dialog opens, so they are closed after a cancel too.
    // The texts on screen stay as they were then, since clearing them belongs to KiesBackup.
    modLeesNBBzittingen::SluitVerbindingen(m_st);
    const QString start = m_st.DocumentenMap + QStringLiteral("/Backups-NBB");
    const QString zip =
        m_st.melding().kiesBestandMetFilter(QStringLiteral("Kies een backup-bestand van NBB versie 2.8"), start,
                                            QStringLiteral("Backups (*.zip)"));
    if (zip.isEmpty()) {
        m_st.BackupStatus = 1;
        return;
    }
    KiesBackup(zip);
}

// The test on BackupMap decides whether the choice goes on; the return value of the unpacking is
// dropped on purpose. After a failure the window stays as empty as WisZittinggegevens left it.
void frmMain::KiesBackup(const QString& zip) {
    // Nothing of the previous backup stays in view, whatever becomes of this one.
    WisZittinggegevens();
    // A backup that cannot be unpacked or has no index was said there and leaves no folder.
    static_cast<void>(modAlgemeen::HaalBackupOp(m_st, zip));
    if (m_st.BackupMap.isEmpty()) return;   // not unpacked, or no index: the choice ends
    lblZitfilenaam->setText(m_st.BackupZipNaam);
    VulZittingen();
    NaBackupKeuze();
}

void frmMain::WisZittinggegevens() {
    lblZitfilenaam->clear();
    {
        // Emptying a combo box changes its current index; the blocker keeps that change from being
        // signalled halfway through the clearing.
        const QSignalBlocker b(cmbZittingen);
        cmbZittingen->clear();
    }
    cmbZittingen->setEnabled(false);
    // Back to the text that the constructor gave the label, so the window looks as it did before
    // the first backup.
    lblZitdatum->setText(QStringLiteral("Datum"));
    lblTopIntegraal->hide();
    lblCombitafel->hide();
    lblZitbestand->clear();
    lblLijnen->clear();
    {
        const QSignalBlocker b(cmbNBBlijn);
        cmbNBBlijn->clear();
    }
    lblLijnOmschrijving->clear();
    fraSpelverdelingen->setTitle(QStringLiteral("Spelverdelingen: "));
    // The save button names no line until a line of the new backup is chosen.
    cmdSavePBN->setText(QStringLiteral("Opslaan als PBN-bestand"));
    cmdSavePBN->setEnabled(false);
    fraTonen->setEnabled(false);
    // A control disabled on its own stays disabled when its parent is enabled again. The two
    // options therefore wait for ToonOpties(1), even after fraTonen opens.
    ToonOpties(0);
}

// The first session is loaded at once, so a good backup shows a date, lines and deals without a
// further click. With no sessions nothing is loaded, and NaBackupKeuze locks the controls.
void frmMain::VulZittingen() {
    const QSignalBlocker b(cmbZittingen);
    cmbZittingen->clear();
    // The user sees the description, while the raw entry travels along as item data.
    // cmbZittingen_Click reads that data, so the shown text can change without harm.
    for (const QString& entry : m_st.ZittingLijst) cmbZittingen->addItem(modLeesNBBzittingen::ZittingOmschrijving(entry), entry);
    if (!m_st.ZittingLijst.isEmpty()) {
        cmbZittingen->setCurrentIndex(0);
        cmbZittingen_Click();
    }
}

void frmMain::NaBackupKeuze() {
    if (m_st.ZittingLijst.isEmpty()) {
        cmdAfdruk->setEnabled(false);
        cmbZittingen->setEnabled(false);
        fraTonen->setEnabled(false);
    } else {
        // The first place is empty, so the suits count from 1: index 1 is K, index 3 is H and
        // index 5 is SA.
        m_st.KleurTekens = {QString(), QStringLiteral("K"), QStringLiteral("R"), QStringLiteral("H"), QStringLiteral("S"),
                            QStringLiteral("SA")};
        cmbZittingen->setEnabled(true);
        // Back to all boards for the new backup, unless the status was set to 1 along the way.
        if (m_st.BackupStatus == 0) {
            const QSignalBlocker b(Opt1_1);
            Opt1_1->setChecked(true);
        }
    }
    m_st.NaamKeuze = 1;
    // Both exclusions return to on with each backup that was unpacked, whatever the user had set
    // for the previous one.
    chkDbl->setChecked(true);
    chkRedbl->setChecked(true);
    // This comes after VulZittingen, so a connection or tables left by loading the first session
    // are dropped once its labels are filled.
    m_st.ZittingVerbinding.reset();
    m_st.ZittingTabellen.clear();
}

void frmMain::cmbZittingen_Click() {
    // Goes first because the labels, the line list and the status test below read Staat after this
    // call.
    modLeesNBBzittingen::VulLijnenLijst(m_st, cmbZittingen->currentData().toString());
    lblZitbestand->setText(m_st.ZittingBestandLabel);
    lblLijnen->setText(m_st.LijnenLabel);
    {
        const QSignalBlocker b(cmbNBBlijn);
        cmbNBBlijn->clear();
        cmbNBBlijn->addItems(m_st.LijnLijst);
    }
    // The labels and the line list are already filled at this point; with status 1 they stay
    // readable, but nothing can be printed from them.
    if (m_st.BackupStatus == 1) {
        cmdAfdruk->setEnabled(false);
        cmdThuisFS->setEnabled(false);
        fraTonen->setEnabled(false);
        ToonOpties(0);
        return;
    }
    cmdAfdruk->setEnabled(true);
    cmdThuisFS->setEnabled(true);
    lblZitdatum->setText(m_st.ZittingDatum);
    modLeesNBBzittingen::LeesLeden(m_st);
    // With an empty line list the index stays at -1 and the text is empty, so cmbNBBlijn_Click
    // keeps fraTonen locked and ToonOpties gets 0.
    cmbNBBlijn->setCurrentIndex(0);
    cmbNBBlijn_Click();
    ToonOpties(m_st.LijnLijst.isEmpty() ? 0 : 1);
}

// Runs for a user's choice, for a new session and for the return to all boards. It starts by
// switching the deals option off and turns it on again at the end if the line allows it, so
// nothing of the previous line lingers.
void frmMain::cmbNBBlijn_Click() {
    const bool gekozen = !cmbNBBlijn->currentText().isEmpty();
    chkSVprinten->setEnabled(false);
    chkSVprinten->setChecked(false);
    if (gekozen) cmdSavePBN->setText(QStringLiteral("Spelverdelingen van lijn ") + cmbNBBlijn->currentText().left(1) +
                                     QStringLiteral(" opslaan als PBN-bestand"));
    // The modes, the description and the heading below are read from Staat, so the line must be
    // chosen before any of them is shown.
    const bool ok = modLeesNBBzittingen::KiesLijn(m_st, cmbNBBlijn->currentIndex());
    lblTopIntegraal->setVisible(m_st.TopIntegraalModus == 1);
    lblCombitafel->setVisible(m_st.CombiTafelAanwezig == 1);
    // The list is free when all boards are wanted and the session is not top-integral. The same
    // condition returns after each modal sheet window.
    cmbNBBlijn->setEnabled(m_st.TopIntegraalModus != 1 && !Opt1_2->isChecked());
    fraTonen->setEnabled(gekozen && ok);
    lblLijnOmschrijving->setText(m_st.CombiTafelAanwezig == 1 ? m_st.LijnOmschrijving : QString());
    fraSpelverdelingen->setTitle(m_st.SpelverdelingenKop);
    cmdSavePBN->setEnabled(m_st.PBNknopAan);
    // A line with 17 deals gets the option enabled and ticked; a line with none keeps it off and
    // disabled.
    if (ok && m_st.BackupStatus != 1 && m_st.AantalSpelverdelingen > 0) {
        chkSVprinten->setEnabled(true);
        chkSVprinten->setChecked(true);
    }
}

// Only status 1 enables the two options; any other value disables both.
void frmMain::ToonOpties(int status) {
    Opt1_1->setEnabled(status == 1);
    Opt1_2->setEnabled(status == 1);
}

// Index 1 means all boards of a line, and any other index means the typed board numbers. In the
// second case the line list stays disabled, because the numbers belong to the line chosen at that
// moment.
void frmMain::Opt1_Click(int index) {
    cmbNBBlijn->setEnabled(false);
    if (index == 1) {
        {
            // Checking one option unchecks the other even with signals blocked. cmbNBBlijn_Click
            // below relies on that when it looks at Opt1_2.
            const QSignalBlocker b(Opt1_1);
            Opt1_1->setChecked(true);
        }
        cmbNBBlijn->setEnabled(m_st.TopIntegraalModus != 1);
        cmbNBBlijn_Click();
        txtSpelnr->clear();
    } else {
        const QSignalBlocker b(Opt1_2);
        Opt1_2->setChecked(true);
    }
}

// Turns the typed text into the list in Staat: "3,1" becomes "-03--01-", in the typed order and
// with two digits per board.
void frmMain::txtSpelnr_LostFocus() { modAlgemeen::VerwerkSpelnrs(m_st, txtSpelnr->text()); }

bool frmMain::eventFilter(QObject* o, QEvent* e) {
    if (o == txtSpelnr) {
        // A click into the box counts as choosing the option beside it. The event still goes on to
        // the line edit through the base class, so the cursor lands as usual.
        if (e->type() == QEvent::MouseButtonPress && txtSpelnr->isEnabled()) Opt1_Click(2);
        if (e->type() == QEvent::FocusOut) txtSpelnr_LostFocus();
    }
    return QWidget::eventFilter(o, e);
}

void frmMain::cmdAfdruk_Click() {
    m_st.BackupStatus = 0;
    modLeesNBBzittingen::MaakZittingTitel(m_st);
    // The box may still have the focus, for instance when this handler is called directly. Without
    // this step the sheets would use the boards of an earlier text.
    if (Opt1_2->isChecked()) txtSpelnr_LostFocus();
    frequentiestaten::Opties o;
    o.alleSpellen = Opt1_1->isChecked();
    o.txtSpelnr = txtSpelnr->text();
    o.spelverdelingen = chkSVprinten->isChecked();
    {
        // The inner block destroys the sheet window before the line list is set again. The printer
        // choice is looked up now, so a replaced one counts from the next window on.
        frmAfdrukken f(m_st, o, *printerkeuze, this);
        toonModaal(*f.venster);
    }
    cmbNBBlijn->setEnabled(m_st.TopIntegraalModus != 1 && !Opt1_2->isChecked());
}

void frmMain::cmdThuisFS_Click() {
    if (Opt1_2->isChecked()) txtSpelnr_LostFocus();
    // A copy of the choices as they stand now. The layout is a single flag: when layout3x1 is
    // false, the 2x2 layout is meant.
    thuisstaten::Opties o;
    o.layout3x1 = opt3x1->isChecked();
    o.alleSpellen = Opt1_1->isChecked();
    o.txtSpelnr = txtSpelnr->text();
    o.spelverdelingen = chkSVprinten->isChecked();
    o.dblUitsluiten = chkDbl->isChecked();
    o.redblUitsluiten = chkRedbl->isChecked();
    o.lijnKeuze = cmbNBBlijn->currentText();
    {
        frmThuisFS f(m_st, o, *printerkeuze, this);
        toonModaal(*f.venster);
    }
    cmbNBBlijn->setEnabled(m_st.TopIntegraalModus != 1 && !Opt1_2->isChecked());
}

void frmMain::cmdToonPrintInvul_Click() {
    // At most one form at a time. While it is open, a further click just raises it, with the
    // counts it was built with. It deletes itself on closing, which empties the QPointer, and the
    // next click builds a new one from the current line.
    if (!m_invul) m_invul = new frmInvulForm(m_st, *printerkeuze, this);
    m_invul->show();
    m_invul->raise();
}

void frmMain::cmdAnalyse_Click() {
    // The window keeps a reference to the printer choice it is created with; replacing
    // printerkeuze later does not reach an analysis that is already open.
    if (!m_analyse) m_analyse = new frmCtrAnalyse(m_st, *printerkeuze, this);
    m_analyse->show();
    m_analyse->raise();
}

void frmMain::cmdPrintPerHand_Click() { ToonSpelverdelingen(1); }
void frmMain::cmdPrintSVnormaal_Click() { ToonSpelverdelingen(0); }

void frmMain::ToonSpelverdelingen(int perHandModus) {
    // Set before the window is made, since its constructor receives Staat: 1 asks for the per-hand
    // print and 0 for the normal one.
    m_st.PerHandModus = perHandModus;
    m_st.BackupStatus = 0;   // an earlier cancelled dialog does not stop the deals of the chosen line
    frmPrintSVscherm f(m_st, cmbNBBlijn->currentText(), *printerkeuze, this);
    toonModaal(*f.venster);
}

void frmMain::cmdUitleg_Click() {
    // Built once and then reused. This is a plain pointer and not a QPointer, so the help window
    // must not delete itself on closing.
    if (!m_uitleg) m_uitleg = new frmUitleg(this);
    m_uitleg->show();
    m_uitleg->raise();
}

void frmMain::cmdEinde_Click() {
    modLeesNBBzittingen::SluitVerbindingen(m_st);
    if (m_uitleg) m_uitleg->close();
    if (m_analyse) m_analyse->close();
    if (m_invul) m_invul->close();
    // Leads to closeEvent, which goes over the same windows again; closing one that is already
    // closed does no harm.
    close();
}

// Also reached from the title bar, without cmdEinde_Click. The side windows are closed here by
// name, so they do not stay behind after the main window.
void frmMain::closeEvent(QCloseEvent* e) {
    m_st.ZittingVerbinding.reset();
    m_st.ZittingTabellen.clear();
    if (m_uitleg) m_uitleg->close();
    if (m_analyse) m_analyse->close();
    if (m_invul) m_invul->close();
    e->accept();
}

}  // namespace vestrel
