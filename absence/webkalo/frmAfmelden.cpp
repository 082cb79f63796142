/*
 * Builds the window in which the settings of one playing moment are chosen, and turns them on
 * closing into the script webkalo.js and the moment's settings file. The constructor lays out and
 * connects the controls; Form_Load fills them from the paths in the shared Staat and shows the
 * window, so those must be set first. Group ticks lead through lst1_Click to the member list and
 * the partner files, both kept for the script. Closing runs from closeEvent to ProbeerSluiten,
 * which checks the input and then has the script and the settings written. Breaking off skips
 * those checks and writes.
 */
#include "frmAfmelden.h"
#include "frmSitekop.h"
#include "frmHulpvensters.h"

#include "Bestanden.h"
#include "Codepagina.h"
#include "Ledenbestand.h"
#include "Codepagina.h"
#include "Melding.h"
#include "Staat.h"
#include "modInstellingen.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <memory>
#include <QDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace webkalo {

namespace {

// Making the item with the list as its parent appends it there and gives the list ownership, so
// the caller does not delete it. Rows thus follow the order in which entries are added, and the
// saved positions of days and addresses rest on that order.
QListWidgetItem* AmVinkItem(const QString& tekst, QListWidget* lijst) {
    // Keyed entries (text, 40 blanks, key) show their text only; the whole entry is the item's data.
    const qsizetype sleutel = tekst.indexOf(QString(40, u' '));
    // A text without the 40 blanks gives -1 here and is shown whole. With "ma 5" + 40 blanks +
    // "key" the list shows "ma 5", while the item's data still holds everything.
    auto* item = new QListWidgetItem(sleutel < 0 ? tekst : tekst.left(sleutel), lijst);
    item->setData(Qt::UserRole, tekst);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // Qt draws a check box for an item that has a check state, so the flag alone would show none.
    // The item is already in its list, so this line also sends itemChanged; Form_Load therefore
    // sets m_vult while it fills the groups.
    item->setCheckState(Qt::Unchecked);
    return item;
}

// The row must lie between 0 and count() - 1: item() gives null outside it, and the result is used
// at once.
bool AmAangevinkt(const QListWidget* l, int i) { return l->item(i)->checkState() == Qt::Checked; }

// The rows come in rising order, counted from 0: ticks on the first and third of three rows give
// {0, 2}. An empty result means that nothing is ticked, which ProbeerSluiten and chkWijzData_Click
// test for.
std::vector<int> AmVinkPosities(const QListWidget* l) {
    std::vector<int> p;
    for (int i = 0; i < l->count(); ++i)
        if (AmAangevinkt(l, i)) p.push_back(i);
    return p;
}

// The pairs are first brought back to single line feeds, otherwise a "\r\n" already present would
// become "\r\r\n". "a\r\nb\nc" goes through "a\nb\nc" to "a\r\nb\r\nc". The text is taken by
// value, so the caller's string stays as it is.
QString AmCrLf(QString t) { return t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n")); }

// This replaces the whole style sheet of the box, so a later colour takes the place of the earlier
// one and any other style set on the box is lost.
void AmKleur(QLineEdit* e, const char* kleur) { e->setStyleSheet(QStringLiteral("background: %1").arg(QLatin1String(kleur))); }

}  // namespace

// The order is moved into m_o and kept for the life of the window, since the script and the header
// window need its club name later. No settings are read here: the window has its contents only
// after Form_Load.
frmAfmelden::frmAfmelden(Staat& st, AfmeldOpdracht opdracht, QWidget* ouder)
    : QWidget(ouder, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowTitleHint), m_st(st), m_o(std::move(opdracht)) {
    setObjectName(QStringLiteral("frmAfmelden"));
    // Qt deletes the window once a close is accepted. It must therefore be made with new, and a
    // pointer to it is no longer valid after closing; a close that closeEvent ignores leaves it
    // alive.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* hoofd = new QGridLayout(this);

    // 1. Season months and the calendar.
    auto* maanden = new QGroupBox(QStringLiteral("1. Kies Seizoenmaanden"), this);
    auto* ml = new QVBoxLayout(maanden);
    auto* lblSpeeldag = new QLabel(maanden);
    // No member holds this label: Form_Load finds it again by this name and uses the result
    // without a test, so the two names must stay the same.
    lblSpeeldag->setObjectName(QStringLiteral("lblSpeeldag"));
    lblSpeeldag->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    ml->addWidget(lblSpeeldag);
    m_chkWijzData = new QCheckBox(QStringLiteral("Data wijzigen?"), maanden);
    m_chkWijzData->setObjectName(QStringLiteral("chkWijzData"));
    ml->addWidget(m_chkWijzData);
    ml->addWidget(new QLabel(QStringLiteral("Van Seizoenmaand:"), maanden));
    m_cmbVan = new QComboBox(maanden);
    m_cmbVan->setObjectName(QStringLiteral("cmbVan"));
    ml->addWidget(m_cmbVan);
    ml->addWidget(new QLabel(QStringLiteral("t/m Seizoenmaand:"), maanden));
    m_cmbTot = new QComboBox(maanden);
    m_cmbTot->setObjectName(QStringLiteral("cmbTot"));
    ml->addWidget(m_cmbTot);
    m_cmdMaakDatums = new QPushButton(QStringLiteral("Maak de speelkalender"), maanden);
    m_cmdMaakDatums->setObjectName(QStringLiteral("cmdMaakDatums"));
    ml->addWidget(m_cmdMaakDatums);
    auto* selecteer = new QLabel(QStringLiteral("Selecteer nu hiernaast de juiste speeldagen."), maanden);
    selecteer->setWordWrap(true);
    ml->addWidget(selecteer);
    ml->addStretch();
    hoofd->addWidget(maanden, 0, 0, 2, 1);

    auto* kalender = new QWidget(this);
    auto* kl = new QVBoxLayout(kalender);
    kl->setContentsMargins(0, 0, 0, 0);
    kl->addWidget(new QLabel(QStringLiteral("1a. Speelkalender"), kalender));
    m_lstDagen = new QListWidget(kalender);
    m_lstDagen->setObjectName(QStringLiteral("lstDagen"));
    m_lstDagen->setToolTip(QStringLiteral("Actuele speeldagen AAN- of AFVINKEN.  Verlopen datums zullen nimmer getoond worden."));
    m_lstDagen->setMinimumWidth(230);
    kl->addWidget(m_lstDagen);
    auto* selKnoppen = new QHBoxLayout;
    m_cmdSelect = new QPushButton(QStringLiteral("Selecteer alles"), kalender);
    m_cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    m_cmdDeselect = new QPushButton(QStringLiteral("Selecteer niets"), kalender);
    m_cmdDeselect->setObjectName(QStringLiteral("cmdDeselect"));
    selKnoppen->addWidget(m_cmdSelect);
    selKnoppen->addWidget(m_cmdDeselect);
    kl->addLayout(selKnoppen);
    hoofd->addWidget(kalender, 0, 1, 2, 1);

    // 2. and 3. Addresses.
    auto* adressen = new QGroupBox(QStringLiteral("2. Emailadr. van evt afmeldadr."), this);
    auto* al = new QVBoxLayout(adressen);
    auto* a1 = new QLabel(QStringLiteral("Email-adressen van personen die de AFMELDING eventueel kunnen ontvangen."), adressen);
    a1->setWordWrap(true);
    al->addWidget(a1);
    auto* a2 = new QLabel(QStringLiteral("Kies bij punt 3 wie daadwerkelijk de afmelding krijgt."), adressen);
    a2->setWordWrap(true);
    al->addWidget(a2);
    m_txtEmailadressen = new QPlainTextEdit(adressen);
    m_txtEmailadressen->setObjectName(QStringLiteral("txtEmailadressen"));
    m_txtEmailadressen->setToolTip(QStringLiteral("secretaris@uwclub.nl (eenmalig)"));
    // Leaving the box is noticed through eventFilter, which then cleans the addresses and refills
    // the list of point 3.
    m_txtEmailadressen->installEventFilter(this);
    al->addWidget(m_txtEmailadressen);
    hoofd->addWidget(adressen, 0, 2);
    auto* actueel = new QGroupBox(QStringLiteral("3. Te gebruiken afmeldadressen"), this);
    auto* acl = new QVBoxLayout(actueel);
    acl->addWidget(new QLabel(QStringLiteral("Actuele AFMELDadressen aanvinken:"), actueel));
    m_lstActEmails = new QListWidget(actueel);
    m_lstActEmails->setObjectName(QStringLiteral("lstActEmails"));
    m_lstActEmails->setToolTip(QStringLiteral("Alleen de AANGEVINKTE emailadressen ontvangen de AFMELDINGEN."));
    acl->addWidget(m_lstActEmails);
    hoofd->addWidget(actueel, 1, 2);

    // 4. Other settings, under the season months, beside the member groups (so that the
    // window fits a screen of 768 pixels high).
    auto* diverse = new QGroupBox(QStringLiteral("4. Diverse"), this);
    auto* dl = new QGridLayout(diverse);
    dl->addWidget(new QLabel(QStringLiteral("Naam contactpersoon: (niet verplicht)"), diverse), 0, 0, 1, 3);
    m_txtContactPers = new QLineEdit(diverse);
    m_txtContactPers->setObjectName(QStringLiteral("txtContactPers"));
    m_txtContactPers->setToolTip(QStringLiteral("Jan Jansen (verschijnt op de site, indien leeg verschijnt niets)"));
    dl->addWidget(m_txtContactPers, 1, 0, 1, 3);
    dl->addWidget(new QLabel(QStringLiteral("Eindtijd voor afmelden:"), diverse), 2, 0);
    m_txtEindtijd = new QLineEdit(diverse);
    m_txtEindtijd->setObjectName(QStringLiteral("txtEindtijd"));
    m_txtEindtijd->setToolTip(QStringLiteral("Tijdstip tot wanneer er gemeld kan worden, bijv 15:30 uur op de actuele speeldag."));
    // The validator limits which characters can be typed, not what they mean: "99:99" passes here.
    // Whether it is a time is decided by txtEindtijd_LostFocus, on leaving the box and again on
    // closing.
    m_txtEindtijd->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9:.]*")), m_txtEindtijd));
    m_txtEindtijd->setMaximumWidth(70);
    m_txtEindtijd->installEventFilter(this);
    dl->addWidget(m_txtEindtijd, 2, 1);
    dl->addWidget(new QLabel(QStringLiteral("uur"), diverse), 2, 2);
    dl->addWidget(new QLabel(QStringLiteral("Inschakelen van acties op de site."), diverse), 3, 0, 1, 3);
    m_chk1 = new QCheckBox(QStringLiteral("Afmeldadressen activeren."), diverse);
    m_chk1->setObjectName(QStringLiteral("chk1"));
    m_chk1->setChecked(true);
    // The user cannot change this box, but its state is still data: Form_Load sets it from the
    // moment's settings, and both the script and the settings file take it from here.
    m_chk1->setEnabled(false);
    m_chk2 = new QCheckBox(QStringLiteral("Emailbevestiging activeren."), diverse);
    m_chk2->setObjectName(QStringLiteral("chk2"));
    m_chk2->setChecked(true);
    dl->addWidget(m_chk1, 4, 0, 1, 3);
    dl->addWidget(m_chk2, 5, 0, 1, 3);
    hoofd->addWidget(diverse, 2, 0);

    // 5. Member groups, members, partner file and the site's name boxes.
    auto* spelers = new QGroupBox(QStringLiteral("5 Spelergroep(en) kiezen  "), this);
    auto* sl = new QGridLayout(spelers);
    sl->addWidget(new QLabel(QStringLiteral("Regel    LedenGrNr    Speler"), spelers), 0, 0);
    m_txt1 = new QPlainTextEdit(spelers);
    m_txt1->setObjectName(QStringLiteral("txt1"));
    m_txt1->setReadOnly(true);
    m_txt1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The member list arrives as plain text laid out for a given group width, and columns made
    // that way stay under one another only in a font with equal letter widths.
    m_txt1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_txt1->setMinimumWidth(320);
    sl->addWidget(m_txt1, 1, 0, 3, 1);
    m_lblAantal = new QLabel(QStringLiteral("Aantal ...."), spelers);
    m_lblAantal->setObjectName(QStringLiteral("lblAantal"));
    sl->addWidget(m_lblAantal, 4, 0);
    auto* kiesGroepen = new QGroupBox(QStringLiteral("Kies benodigde spelergroep(en)"), spelers);
    auto* kgl = new QVBoxLayout(kiesGroepen);
    m_lst1 = new QListWidget(kiesGroepen);
    m_lst1->setObjectName(QStringLiteral("lst1"));
    kgl->addWidget(m_lst1);
    sl->addWidget(kiesGroepen, 1, 1);
    auto* partnerFrame = new QGroupBox(QStringLiteral("Kies evt. Partnerbestand"), spelers);
    // lst1_Click looks this frame up by its name to enable it, so the name must not change on one
    // side alone.
    partnerFrame->setObjectName(QStringLiteral("fraPartner"));
    auto* pl = new QGridLayout(partnerFrame);
    m_chkToonPartner = new QCheckBox(QStringLiteral("Toon Partner op website"), partnerFrame);
    m_chkToonPartner->setObjectName(QStringLiteral("chkToonPartner"));
    m_chkToonPartner->setToolTip(QStringLiteral("Aanvinken als u daadwerkelijk gebruik wil maken van deze optie. (niet verplicht)"));
    pl->addWidget(m_chkToonPartner, 0, 0, 1, 2);
    m_cmbPartner = new QComboBox(partnerFrame);
    m_cmbPartner->setObjectName(QStringLiteral("cmbPartner"));
    // Because the box is editable, its text need not be one of its entries. That is why
    // ProbeerSluiten looks the text up in the list and ScriptAanmaken tests the name again before
    // making a path of it.
    m_cmbPartner->setEditable(true);
    m_cmbPartner->setEnabled(false);
    m_cmbPartner->setToolTip(QStringLiteral("Kies hier het vereiste parenbestand voor 'naam1' en 'partner'."));
    pl->addWidget(m_cmbPartner, 1, 0);
    auto* partnerHulp = new QPushButton(QStringLiteral("?"), partnerFrame);
    partnerHulp->setObjectName(QStringLiteral("cmdPartnerHelp"));
    partnerHulp->setMaximumWidth(30);
    pl->addWidget(partnerHulp, 1, 1);
    sl->addWidget(partnerFrame, 2, 1);

    auto* vakken = new QGroupBox(QStringLiteral("Site-naamvakken vullen:"), spelers);
    auto* vl = new QGridLayout(vakken);
    vl->addWidget(new QLabel(QStringLiteral("Welk SpelerGroepNummer(s) naar welk keuzevak op de site:"), vakken), 0, 0, 1, 3);
    const char* namen[4] = {"naam1", "partner", "inval1", "inval3"};
    const char* tips[4] = {"'naam1' is 1e keuzevak op de Site", "'partner' is 2e keuzevak op de Site of autom. getoonde Partner.",
                           "\u00ednval1' is 3e keuzevak op de Site", "'inval3' is 4e keuzevak op de Site"};
    // Declared outside the loop because the second box fills it and the connection to
    // chkToonPartner further down copies the pointer. That connection relies on the pass with i ==
    // 1 having run.
    QStackedLayout* stapel = nullptr;
    for (int i = 0; i < 4; ++i) {
        auto* naam = new QLineEdit(QLatin1String(namen[i]), vakken);
        naam->setObjectName(QStringLiteral("txtB1_%1").arg(i));
        naam->setReadOnly(true);
        naam->setToolTip(QString::fromUtf8(tips[i]));
        naam->setMaximumWidth(70);
        vl->addWidget(naam, i + 1, 0);
        vl->addWidget(new QLabel(QStringLiteral("<"), vakken), i + 1, 1);
        // The index i is the box number throughout: the same 0 to 3 is used for the vakken of the
        // saved settings, the groepvakken of the script and the box that a failed check points at.
        // The grid row is i + 1 because row 0 holds the heading.
        m_txtB2[static_cast<size_t>(i)] = new QLineEdit(vakken);
        QLineEdit* vak = m_txtB2[static_cast<size_t>(i)];
        vak->setObjectName(QStringLiteral("txtB2_%1").arg(i));
        vak->setToolTip(i == 0 ? QStringLiteral("1 wil zeggen: de leden van bovenstaande groep 1")
                               : QStringLiteral("1,3 wil zeggen: de leden van groep 1 EN 3."));
        // Digits and commas can be typed, so "1,3" passes, but so do an empty text and ",,". The
        // numbers themselves are checked against the groups when the box is left and on closing.
        vak->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), vak));
        vak->installEventFilter(this);
        // The second box shares its place with a read-only one: page 0 of the stack is the box for
        // group numbers, page 1 shows "(partners)". The box underneath keeps its text while it is
        // covered.
        if (i == 1) {
            stapel = new QStackedLayout;
            stapel->addWidget(vak);
            m_Text1 = new QLineEdit(QStringLiteral("(partners)"), vakken);
            m_Text1->setObjectName(QStringLiteral("Text1"));
            m_Text1->setReadOnly(true);
            m_Text1->setToolTip(QStringLiteral("Partner van 'naam1' wordt automatisch getoond."));
            stapel->addWidget(m_Text1);
            vl->addLayout(stapel, i + 1, 2);
        } else {
            vl->addWidget(vak, i + 1, 2);
        }
    }
    m_chkPartnerOok = new QCheckBox(QStringLiteral("Speler 'Partner..' ook tonen"), vakken);
    m_chkPartnerOok->setObjectName(QStringLiteral("chkPartnerOok"));
    m_chkPartnerOok->setChecked(true);
    m_chkPartnerOok->setEnabled(false);
    m_chkPartnerOok->setToolTip(QStringLiteral("Ook de dummyleden 'Partner1' enz  in de lijsten, zodat losse spelers zich ook kunnen melden."));
    vl->addWidget(m_chkPartnerOok, 5, 0, 1, 3);
    sl->addWidget(vakken, 1, 2, 3, 1);
    hoofd->addWidget(spelers, 2, 1, 1, 2);

    // Buttons.
    auto* knoppen = new QHBoxLayout;
    auto* kop = new QGroupBox(QStringLiteral("Site-koptekst maken"), this);
    auto* kopl = new QHBoxLayout(kop);
    auto* kopKnop = new QPushButton(QStringLiteral("Koptekst en logo instellen"), kop);
    kopKnop->setObjectName(QStringLiteral("cmdKopInstellen"));
    kopl->addWidget(kopKnop);
    knoppen->addWidget(kop);
    auto* hulp = new QPushButton(QStringLiteral("Aanwijzingen"), this);
    hulp->setObjectName(QStringLiteral("cmdHelp"));
    auto* overzicht = new QPushButton(QStringLiteral("Bekijk overzicht"), this);
    overzicht->setObjectName(QStringLiteral("cmdOverzicht"));
    auto* afbreken = new QPushButton(QStringLiteral("Afbreken\n(niet opslaan)"), this);
    afbreken->setObjectName(QStringLiteral("cmbAfbreken"));
    auto* einde = new QPushButton(QStringLiteral("Indien OKE dan terug "), this);
    einde->setObjectName(QStringLiteral("cmdEinde"));
    einde->setStyleSheet(QStringLiteral("background-color: #80FF80; padding: 6px 14px"));
    knoppen->addStretch();
    knoppen->addWidget(hulp);
    knoppen->addWidget(overzicht);
    knoppen->addWidget(afbreken);
    knoppen->addWidget(einde);
    hoofd->addLayout(knoppen, 3, 0, 1, 3);

    connect(m_cmdSelect, &QPushButton::clicked, this, [this] {
        for (int i = m_lstDagen->count() - 1; i >= 0; --i) m_lstDagen->item(i)->setCheckState(Qt::Checked);
        m_lstDagen->setCurrentRow(0);
    });
    connect(m_cmdDeselect, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < m_lstDagen->count(); ++i) m_lstDagen->item(i)->setCheckState(Qt::Unchecked);
        m_lstDagen->setCurrentRow(0);
    });
    // The signal activated comes from a choice by the user and not from setCurrentIndex, so
    // filling the boxes in VulMaandlijsten does not end up here.
    for (QComboBox* c : {m_cmbVan, m_cmbTot})
        connect(c, &QComboBox::activated, this, [this] {
            // The days shown belong to the earlier choice of months. They are dropped, ticks
            // included, until the calendar is made anew.
            m_lstDagen->clear();
            KnoppenSelectie();
        });
    connect(m_cmdMaakDatums, &QPushButton::clicked, this, [this] {
        MaakSpeelkalender();
        KnoppenSelectie();
    });
    connect(m_chkWijzData, &QCheckBox::clicked, this, &frmAfmelden::chkWijzData_Click);
    // itemChanged is sent for changes made by the program as well. Without the test on m_vult,
    // filling the list or restoring its ticks would work out the members again for each item.
    connect(m_lst1, &QListWidget::itemChanged, this, [this] {
        if (!m_vult) lst1_Click();
    });
    connect(m_chkPartnerOok, &QCheckBox::clicked, this, &frmAfmelden::lst1_Click);
    // "(partners)" covers box 2 while partners are shown.
    connect(m_chkToonPartner, &QCheckBox::toggled, this, [stapel](bool aan) { stapel->setCurrentIndex(aan ? 1 : 0); });
    // Another partner file switches the showing of partners off, and the user has to tick it again
    // on purpose. The choices VulPartnerbestanden makes itself do not send this signal and so keep
    // the tick it sets.
    connect(m_cmbPartner, &QComboBox::activated, this, [this] { m_chkToonPartner->setChecked(false); });
    connect(partnerHulp, &QPushButton::clicked, this, [this] {
        // The dialog has this window as its parent, which would keep it until the window goes. The
        // unique_ptr deletes it as soon as it is closed, so repeated use leaves no dialogs behind.
        std::unique_ptr<QDialog> d(MaakHelpPartner(this));
        d->exec();
    });
    connect(hulp, &QPushButton::clicked, this, [this] {
        std::unique_ptr<QDialog> d(MaakHelp2(this));
        d->exec();
    });
    connect(overzicht, &QPushButton::clicked, this, [this] {
        const QString pdf = tlm::PadIn(m_st.ProgrammaMap, QStringLiteral("Overzicht werking webkalo.pdf"));
        if (!tlm::BestaatBestand(pdf)) m_st.meldingen.waarschuwing(QStringLiteral("Overzicht niet aanwezig!"));
        else m_st.meldingen.openExtern(tlm::ZoekPad(pdf));
    });
    connect(kopKnop, &QPushButton::clicked, this, [this] {
        frmSitekop ontwerp(m_st, m_o.clubnaam, this);
        ontwerp.exec();
    });
    // Both buttons end in closeEvent. The difference is the mark m_afbreken that cmbAfbreken_Click
    // sets first; a plain close goes through the checks and the saving.
    connect(afbreken, &QPushButton::clicked, this, &frmAfmelden::cmbAfbreken_Click);
    connect(einde, &QPushButton::clicked, this, &QWidget::close);
    resize(1250, 720);
}

frmAfmelden::~frmAfmelden() = default;

// The steps depend on one another: the settings give the start month, the months give the
// calendar, and the saved day positions mean something only in that calendar. Likewise the groups
// must be listed before HerstelLedengroepen can tick them. The moment's name, folder and settings
// path must already be in m_st.
void frmAfmelden::Form_Load() {
    setWindowTitle(QStringLiteral("Alle ingevoerde gegevens gelden voor Speeldag: ") + m_st.ActueelMoment);
    findChild<QLabel*>(QStringLiteral("lblSpeeldag"))->setText(QStringLiteral("Speeldag: ") + m_st.ActueelMoment);
    m_afbreken = 0;
    m_startMaand = QDate();

    const modInstellingen::MomentInstellingen m = modInstellingen::LeesMomentIni(m_st.MomentIniPad, m_st.kop);
    // The file's contents at this moment are kept beside the parsed values. SchrijfMomentIni hands
    // them over as the point of comparison that tells a change made here from one made elsewhere.
    m_momentGelezen = modInstellingen::MomentIniZoalsGelezen(m_st.MomentIniPad);
    // A text in another form than yyyy-MM-dd gives an invalid date, and VulMaandlijsten treats
    // that as no date: the months then start from today.
    if (!m.van.isEmpty()) m_startMaand = QDate::fromString(m.van, QStringLiteral("yyyy-MM-dd"));
    m_chk1->setChecked(m.chk1 != 0);
    m_chk2->setChecked(m.chk2 != 0);
    m_chkPartnerOok->setChecked(m.chkPook != 0);
    m_txtContactPers->setText(m.contactpersoon);
    for (int i = 0; i < 4; ++i) m_txtB2[static_cast<size_t>(i)]->setText(m.vakken[static_cast<size_t>(i)]);
    m_txtEindtijd->setText(m.eindtijd);
    if (!m.adressen.isEmpty()) {
        m_txtEmailadressen->setPlainText(m.adressen);
        // The list must be built before the ticks are put back, because VulAfmeldadressen makes
        // its items anew and unticked. A saved position past the end of the list is passed over.
        VulAfmeldadressen();
        for (int p : m.actEmails)
            if (p < m_lstActEmails->count()) m_lstActEmails->item(p)->setCheckState(Qt::Checked);
        m_lstActEmails->setCurrentRow(0);
    }
    // These four wait in members because their controls are not filled yet: the days are ticked
    // below once the calendar exists, the groups and the partner choice after the members have
    // been read.
    m_bewaardeDagen = m.dagen;
    m_bewaardeGroepen = m.ledenBest;
    m_bewaardPartner = m.partnerBest;
    m_bewaardToonPartner = m.toonPartner;

    KnoppenSelectie();
    VulMaandlijsten();
    modInstellingen::LeesIniKop(tlm::PadIn(m_st.MomentMap, QStringLiteral("IniKop.ini")), m_st.kop);
    // The snapshot is taken from the file and not from kop, so the standard values that
    // VulKopStandaard puts into kop next are not part of it.
    m_st.IniKopGelezen = modInstellingen::IniKopZoalsGelezen(tlm::PadIn(m_st.MomentMap, QStringLiteral("IniKop.ini")));
    modInstellingen::VulKopStandaard(m_st.kop);
    MaakSpeelkalender();
    KnoppenSelectie();
    // With saved days the month choice is locked, since the ticks are stored as row numbers and
    // another range would make them point at other dates. chkWijzData opens it again, after a
    // question when days are ticked.
    const bool bewaard = !m_bewaardeDagen.isEmpty();
    if (bewaard) {
        for (int p : modInstellingen::Posities(m_bewaardeDagen))
            if (p >= 0 && p < m_lstDagen->count()) m_lstDagen->item(p)->setCheckState(Qt::Checked);
        m_lstDagen->setCurrentRow(0);
    }
    m_cmbVan->setEnabled(!bewaard);
    m_cmbTot->setEnabled(!bewaard);
    m_cmdMaakDatums->setEnabled(!bewaard);

    // A member file that is not whole gives no groups: no script is made from half of it.
    QString ledenFout;
    tlm::Cp1252Aanpassingen aangepast;   // a name the suite's files cannot hold: its nearest letters, said once
    const auto leden = modMaakSript::LeesLeden(m_st.SpelerMap, &ledenFout, &aangepast);
    tlm::ZegEnHerschrijfLeden(m_st.meldingen, aangepast, m_st.SpelerMap);
    // A member file that does not exist gives no message here; the warning is for one that is
    // present but could not be read.
    if (!leden && tlm::BestaatBestand(tlm::ZoekPad(tlm::PadIn(m_st.SpelerMap, tlm::kLedenBestandNaam))))
        m_st.meldingen.waarschuwing(ledenFout + QStringLiteral("\r\n\r\nEr kan geen scriptbestand worden gemaakt tot het "
                                                               "ledenbestand hersteld is (in Rosterix)."));
    // Without a result the fields become an empty table. The group list then stays empty, no
    // members can be chosen, and ScriptAanmaken refuses to make a script.
    m_ledenVelden = leden.value_or(std::vector<QStringList>{});
    m_vult = true;
    m_lst1->clear();
    for (const QString& g : modMaakSript::VulGroepenlijst(m_ledenVelden)) AmVinkItem(g, m_lst1);
    m_vult = false;
    // From here the event filter does its work, since it acts on a visible window only. Focus
    // changes during the filling above start no checks.
    show();
    HerstelLedengroepen();
}

// The list does not call this by itself: code that fills or empties lstDagen has to call it
// afterwards, or the buttons keep the state of the old contents.
void frmAfmelden::KnoppenSelectie() {
    m_cmdSelect->setEnabled(m_lstDagen->count() > 0);
    m_cmdDeselect->setEnabled(m_lstDagen->count() > 0);
}

// Fills both month boxes from the same list, starting from m_startMaand or, when that is not a
// valid date, from today. The calendar is emptied as well because its days no longer belong to the
// months shown.
void frmAfmelden::VulMaandlijsten() {
    const QStringList maanden = modInstellingen::Maandlijst(m_startMaand.isValid() ? m_startMaand : QDate::currentDate());
    m_cmbVan->clear();
    m_cmbTot->clear();
    for (const QString& m : maanden) {
        // A month entry is built like a keyed list entry: the part before the 40 blanks is shown,
        // and the whole entry goes along as data, with its date in the last ten characters.
        const QString zicht = m.left(m.indexOf(QString(40, u' ')));
        m_cmbVan->addItem(zicht, m);
        m_cmbTot->addItem(zicht, m);
    }
    m_cmbVan->setCurrentIndex(0);
    // The last month is chosen to begin with, so a calendar made without further choice covers the
    // whole list of months.
    m_cmbTot->setCurrentIndex(static_cast<int>(maanden.size()) - 1);
    m_lstDagen->clear();
    KnoppenSelectie();
}

// Takes the dates from the last ten characters of the chosen entries, for example "2030-09-01".
// The old days go before the dates are tested, so an invalid choice leaves an empty calendar. New
// items start unticked, and callers follow up with KnoppenSelectie.
void frmAfmelden::MaakSpeelkalender() {
    const QDate van = QDate::fromString(m_cmbVan->currentData().toString().right(10), QStringLiteral("yyyy-MM-dd"));
    const QDate tot = QDate::fromString(m_cmbTot->currentData().toString().right(10), QStringLiteral("yyyy-MM-dd"));
    m_lstDagen->clear();
    if (!van.isValid() || !tot.isValid()) return;
    for (const QString& d : modInstellingen::MaakSpeelkalender(m_st.ActueelMoment, van, tot)) AmVinkItem(d, m_lstDagen);
    m_lstDagen->setCurrentRow(0);
}

void frmAfmelden::chkWijzData_Click() {
    if (m_chkWijzData->isChecked()) {
        // The question comes only when days are ticked, as otherwise there is no selection to
        // lose.
        if (!AmVinkPosities(m_lstDagen).empty() &&
            !m_st.meldingen.vraagVerwijderen(
                QStringLiteral("Als u deze maanden wilt wijzigen worden alle bestaande speeldagen verwijderd!\r\n"
                               "U zult dan opnieuw de juiste selecties moeten maken en uploaden!\r\n\r\nWilt u doorgaan!\r\n"),
                QStringLiteral("Datums wijzigen?"), tlm::MeldingSoort::Waarschuwing, tlm::VerliesKnoppen::OKAnnuleren)) {
            m_chkWijzData->setChecked(false);
            // setChecked does not send clicked, so the method calls itself to bring the controls
            // in line. The box is off by then, so this second pass skips the question and the
            // refill and just locks the month choice.
            chkWijzData_Click();
            return;
        }
        // Without a start date VulMaandlijsten begins at the current month instead of the saved
        // one. It also clears the days, as the question announced.
        m_startMaand = QDate();
        VulMaandlijsten();
    }
    const bool aan = m_chkWijzData->isChecked();
    m_cmbVan->setEnabled(aan);
    m_cmbTot->setEnabled(aan);
    m_cmdMaakDatums->setEnabled(aan);
}

// Puts the cleaned addresses both in the text box and, one item per address line, in the list. The
// items are new, so ticks set earlier do not survive it; Form_Load sets the saved ones afterwards.
void frmAfmelden::VulAfmeldadressen() {
    const QString schoon = modInstellingen::SchoonAdressen(AmCrLf(m_txtEmailadressen->toPlainText()));
    if (schoon.isEmpty()) return;
    m_lstActEmails->clear();
    m_txtEmailadressen->setPlainText(schoon);
    for (const QString& r : modInstellingen::AdresRegels(schoon)) AmVinkItem(r, m_lstActEmails);
    m_lstActEmails->setCurrentRow(0);
}

QStringList frmAfmelden::Groepen() const {
    QStringList g;
    for (int i = 0; i < m_lst1->count(); ++i) g << m_lst1->item(i)->text();
    return g;
}

// Runs over the same rows in the same order as Groepen, so entry i of both belongs to one group.
// The checks of the name boxes receive them as such a pair.
std::vector<bool> frmAfmelden::GroepVinken() const {
    std::vector<bool> v;
    for (int i = 0; i < m_lst1->count(); ++i) v.push_back(AmAangevinkt(m_lst1, i));
    return v;
}

QStringList frmAfmelden::AangevinkteGroepen() const {
    QStringList g;
    for (int i = 0; i < m_lst1->count(); ++i)
        if (AmAangevinkt(m_lst1, i)) g << m_lst1->item(i)->text();
    return g;
}

// Works out again all that depends on the ticked groups: the member list, its count, the partner
// files and the switch for showing partners. It starts from the cleared state, so nothing of an
// earlier choice remains visible.
void frmAfmelden::lst1_Click() {
    m_cmbPartner->clear();
    m_lblAantal->setText(QStringLiteral("Aantal ...."));
    m_chkToonPartner->setChecked(false);
    const QStringList gekozen = AangevinkteGroepen();
    if (!gekozen.isEmpty()) {
        m_chkToonPartner->setChecked(true);
        findChild<QGroupBox*>(QStringLiteral("fraPartner"))->setEnabled(true);
    }
    m_chkToonPartner->setEnabled(!gekozen.isEmpty());
    m_txt1->clear();
    // With no group ticked m_leden keeps the members of the previous choice. ScriptAanmaken
    // therefore tests the ticked groups as well as m_leden.
    if (gekozen.isEmpty()) return;
    m_leden = modMaakSript::LeesGroepsleden(m_ledenVelden, gekozen, m_chkPartnerOok->isChecked());
    m_lblAantal->setText(QStringLiteral("Aantal regels: ") + QString::number(m_leden.size()));
    int breedte = 0;
    // The group column is as wide as the longest chosen entry less 3: entries of 9 and 14
    // characters give 11. Starting from 0 keeps the width from becoming negative with very short
    // entries.
    for (const QString& g : gekozen) breedte = std::max(breedte, static_cast<int>(g.size()) - 3);
    const QString tekst = modMaakSript::ToonLedenlijst(m_leden, breedte);
    m_txt1->setPlainText(QString(tekst).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    if (tekst.isEmpty()) {
        m_chkToonPartner->setChecked(false);
        m_chkToonPartner->setEnabled(false);
    }
    // This comes last because it refills the partner box, which was emptied above, and has the
    // final say over the tick for showing partners.
    VulPartnerbestanden();
}

// Offers the ticked groups that have a file of their own name in Parenmap. It expects an empty
// partner box, which lst1_Click provides. With no file the switch goes off and is disabled; with
// files it is off until the user ticks it, unless the saved partner file is among them.
void frmAfmelden::VulPartnerbestanden() {
    const QString parenmap = tlm::PadIn(tlm::PadIn(m_st.DataMap, QStringLiteral("TLMspelers")), QStringLiteral("Parenmap"));
    for (const QString& entry : AangevinkteGroepen()) {
        const QString groep = modMaakSript::GroepUitRegel(entry);
        // The group name becomes part of a path, so a name that is not a single file name is left
        // out.
        if (!tlm::IsEnkeleNaam(groep + QStringLiteral(".txt"))) continue;
        if (tlm::BestaatBestand(tlm::PadIn(parenmap, groep + QStringLiteral(".txt")))) {
            m_cmbPartner->addItem(groep);
            m_cmbPartner->setEnabled(true);
        }
    }
    if (m_cmbPartner->count() > 0) {
        m_cmbPartner->setCurrentIndex(0);
        m_chkToonPartner->setChecked(false);
    }
    if (m_cmbPartner->count() == 0) {
        m_cmbPartner->setEnabled(false);
        m_chkToonPartner->setChecked(false);
        m_chkToonPartner->setEnabled(false);
    } else if (!m_bewaardPartner.isEmpty()) {
        // The saved choice is looked for at each refill, not just at the start, so it returns when
        // its group is ticked again. Capitals make no difference: a saved "dames" finds "Dames".
        for (int i = 0; i < m_cmbPartner->count(); ++i) {
            if (m_cmbPartner->itemText(i).compare(m_bewaardPartner, Qt::CaseInsensitive) == 0) {
                m_cmbPartner->setCurrentIndex(i);
                m_chkToonPartner->setChecked(m_bewaardToonPartner != 0);
                m_chkToonPartner->setEnabled(true);
                break;
            }
        }
    }
}

void frmAfmelden::HerstelLedengroepen() {
    if (!m_bewaardeGroepen.isEmpty()) {
        // While the ticks are put back lst1_Click is held off; the single call at the end works
        // out the result for all groups together.
        m_vult = true;
        for (int i = 0; i < m_lst1->count(); ++i) {
            // The number in front is cut off at the first blank, as SchrijfMomentIni does when
            // saving: "2 Dames" is looked up as "Dames". A group is thus found by its name, also
            // when its number has changed.
            const QString t = m_lst1->item(i)->text();
            if (m_bewaardeGroepen.contains(t.mid(t.indexOf(u' ')).trimmed())) m_lst1->item(i)->setCheckState(Qt::Checked);
        }
        m_vult = false;
        m_lst1->setCurrentRow(0);
    }
    // Called without saved groups too, so that the partner controls and the count get their state
    // for an empty choice.
    lst1_Click();
}

// Serves both the leaving of the box and the closing of the window. The result matters to the
// latter: false there keeps the window open, with the message given and the focus back in the box.
bool frmAfmelden::txtEindtijd_LostFocus() {
    const QString fout = modInstellingen::ControleerEindtijd(m_txtEindtijd->text());
    if (fout.isEmpty()) {
        // "17.00" as the site's script and the moment's settings hold it: "17:00".
        if (const QString vorm = modInstellingen::EindtijdVorm(m_txtEindtijd->text()); vorm != m_txtEindtijd->text())
            m_txtEindtijd->setText(vorm);
        return true;
    }
    m_st.meldingen.waarschuwing(fout);
    m_txtEindtijd->setFocus();
    return false;
}

bool frmAfmelden::txtB2_LostFocus(int vak) {
    QLineEdit* e = m_txtB2[static_cast<size_t>(vak)];
    // White first, so that the yellow of an earlier mistake disappears once the contents are
    // right.
    AmKleur(e, "white");
    const auto fout = modInstellingen::ControleerVakBijVerlaten(
        vak, e->text(), modInstellingen::AangevinkteGroepen(Groepen(), GroepVinken()));
    if (!fout) return true;
    m_st.meldingen.toon(fout->waarschuwing ? tlm::MeldingSoort::Waarschuwing : tlm::MeldingSoort::Geen, fout->melding, QString(),
                        tlm::Knoppen::OK);
    // The rejected text is removed and the box gets the focus back for a new entry. Yellow is kept
    // for findings marked as a warning; the others give just their message.
    e->clear();
    e->setFocus();
    if (fout->waarschuwing) AmKleur(e, "yellow");
    return false;
}

bool frmAfmelden::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusOut && isVisible() && !m_gesloten) {
        if (o == m_txtEmailadressen) VulAfmeldadressen();
        else if (o == m_txtEindtijd) txtEindtijd_LostFocus();
        else
            for (int i = 0; i < 4; ++i)
                if (o == m_txtB2[static_cast<size_t>(i)]) txtB2_LostFocus(i);
    }
    // The event is passed on, not swallowed: the box needs its own focus event to finish editing,
    // for instance to hide its cursor.
    return QWidget::eventFilter(o, e);
}

void frmAfmelden::cmbAfbreken_Click() {
    // The mark must be set before close(), because that calls closeEvent directly.
    m_afbreken = 1;
    close();
}

// Goes through the checks one by one and stops at the first that fails, with its message given and
// false as the result. Writing starts after the last check, so a refused close leaves the script
// and the settings untouched.
bool frmAfmelden::ProbeerSluiten() {
    std::array<QString, 4> vakken;
    for (int i = 0; i < 4; ++i) vakken[static_cast<size_t>(i)] = m_txtB2[static_cast<size_t>(i)]->text();
    AmKleur(m_txtB2[0], "white");
    const auto fout = modInstellingen::ControleerKeuzevakken(vakken, m_chkToonPartner->isChecked(), Groepen(), GroepVinken(),
                                                             m_cmbPartner->currentText());
    // The second box takes its text from the array after the check, before a failure is dealt
    // with, so the box shows the value the check was left with.
    m_txtB2[1]->setText(vakken[1]);
    if (fout) {
        m_st.meldingen.toon(fout->waarschuwing ? tlm::MeldingSoort::Waarschuwing : tlm::MeldingSoort::Geen, fout->melding, QString(),
                            tlm::Knoppen::OK);
        QLineEdit* e = m_txtB2[static_cast<size_t>(fout->vak)];
        e->clear();
        AmKleur(e, "yellow");
        e->setFocus();
        return false;
    }
    if (AmVinkPosities(m_lstDagen).empty()) {
        m_st.meldingen.waarschuwing(QStringLiteral("Er zijn g\u00e9\u00e9n speeldagen geselecteerd in de speelkalender!"));
        return false;
    }
    // The script and the moment's settings hold Windows-1252: a letter they cannot hold is
    // named with the nearest one, and the user decides.
    const auto contact = tlm::ControleerCp1252(m_st.meldingen, QStringLiteral("Contactpersoon"), m_txtContactPers->text(),
                                               QStringLiteral("webkalo.js"));
    if (!contact) {
        m_txtContactPers->setFocus();
        return false;
    }
    // The accepted spelling goes back into the box because the script and the settings both read
    // the name from there.
    if (*contact != m_txtContactPers->text()) m_txtContactPers->setText(*contact);
    if (AmVinkPosities(m_lstActEmails).empty() &&
        m_st.meldingen.toon(tlm::MeldingSoort::Waarschuwing,
                            QStringLiteral("Er zijn nog g\u00e9\u00e9n Afmeld-emailadres(sen) geselecteerd!\r\nDat is niet verplicht, "
                                           "wel een extra zekerheid.\r\n\r\nWilt u toch doorgaan?."),
                            QString(), tlm::Knoppen::JaNee) != tlm::Antwoord::Ja)
        return false;
    // A name typed into the box that is not among its entries gives -1. The comparison is exact,
    // capitals included.
    if (m_chkToonPartner->isChecked() && m_cmbPartner->findText(m_cmbPartner->currentText()) < 0) {
        m_st.meldingen.toon(tlm::MeldingSoort::Geen, QStringLiteral("U hebt nog geen Partnerbestand gekozen\r\n\r\n"), QString(),
                            tlm::Knoppen::OK);
        return false;
    }
    // The closing time as it stands, also when the box still has the focus: a time typed
    // "17.00" reaches the script as 17:00, and one that is no time is not written.
    if (!m_txtEindtijd->text().trimmed().isEmpty() && !txtEindtijd_LostFocus()) return false;
    // Neither writing step returns a result: they report their own failures, and the window closes
    // all the same.
    ScriptAanmaken();
    // The call back to the opener is optional, so it is tested before use.
    if (m_o.vernieuwStart) m_o.vernieuwStart();
    SchrijfMomentIni();
    return true;
}

void frmAfmelden::ScriptAanmaken() {
    // Both tests are needed: m_leden can be empty with groups ticked that have no members, and it
    // can still be filled from an earlier choice when no group is ticked any more.
    if (m_leden.empty() || AangevinkteGroepen().isEmpty()) {
        m_st.meldingen.waarschuwing(
            QStringLiteral("Er wordt g\u00e9\u00e9n scriptbestand aangemaakt want er moeten spelers beschikbaar zijn!"));
        return;
    }
    ScriptInvoer in;
    in.clubnaam = m_o.clubnaam;
    in.moment = m_st.ActueelMoment;
    in.chk1 = m_chk1->isChecked() ? 1 : 0;
    in.chk2 = m_chk2->isChecked() ? 1 : 0;
    in.contactpersoon = m_txtContactPers->text();
    in.eindtijd = m_txtEindtijd->text();
    in.toonInvallers = m_o.toonInvallers;
    in.toonPartner = m_chkToonPartner->isChecked() ? 1 : 0;
    in.kop = m_st.kop;
    for (int i = 0; i < m_lstActEmails->count(); ++i)
        if (AmAangevinkt(m_lstActEmails, i)) in.adressen << m_lstActEmails->item(i)->text();
    // Days go into the script as the whole entry from the item's data, key included, where the
    // addresses above go in as shown.
    for (int i = 0; i < m_lstDagen->count(); ++i)
        if (AmAangevinkt(m_lstDagen, i)) in.dagen << m_lstDagen->item(i)->data(Qt::UserRole).toString();
    for (int i = 0; i < 4; ++i) in.groepvakken[static_cast<size_t>(i)] = m_txtB2[static_cast<size_t>(i)]->text();
    in.partnerOok = m_chkPartnerOok->isChecked();
    in.leden = m_leden;
    if (in.toonPartner) {
        const QString groep = m_cmbPartner->currentText();
        // The box can hold typed text, so the name is tested again before it becomes part of a
        // path. If it does not pass, the list of pairs stays empty.
        if (tlm::IsEnkeleNaam(groep + QStringLiteral(".txt"))) {
            QString fout;
            const auto paren = modMaakSript::LeesPartnerbestand(
                tlm::PadIn(tlm::PadIn(tlm::PadIn(m_st.DataMap, QStringLiteral("TLMspelers")), QStringLiteral("Parenmap")),
                           groep + QStringLiteral(".txt")),
                &fout);
            // Partners from half a file would show members with no partner or another's.
            if (!paren) {
                m_st.meldingen.waarschuwing(fout + QStringLiteral("\r\n\r\nEr wordt g\u00e9\u00e9n scriptbestand aangemaakt."));
                return;
            }
            in.parenlijst = *paren;
        }
    }
    if (QString fout; !modMaakSript::SchrijfScriptbestand(tlm::PadIn(m_st.MomentMap, QStringLiteral("webkalo.js")), modMaakSript::BouwScript(in), &fout)) {
        m_st.meldingen.waarschuwing(QStringLiteral("Het Script-bestand kan niet worden geschreven.\r\n") + fout);
        return;
    }
    m_st.meldingen.informatie(QStringLiteral("\r\nHet Script-bestand voor '") + m_st.ActueelMoment +
                              QStringLiteral("' is gemaakt.\r\n\r\nU moet het hierna nog Uploaden.\r\n\r\nAls u ook een "
                                             "logoafbeelding hebt gemaakt of gewijzigd moet u die \u00f3\u00f3k uploaden."));
}

// Stores what Form_Load reads back, in the same forms. It reads the controls themselves and not
// the script's input, so the settings are saved even when no script was made.
void frmAfmelden::SchrijfMomentIni() {
    modInstellingen::MomentInstellingen m;
    // The first month is kept as a date, so that the calendar can start there again whatever the
    // current month is. The last month is kept as its row in the list.
    m.van = m_cmbVan->currentData().toString().right(10);
    m.tot = m_cmbTot->currentIndex();
    m.chk1 = m_chk1->isChecked() ? 1 : 0;
    m.chk2 = m_chk2->isChecked() ? 1 : 0;
    m.chkPook = m_chkPartnerOok->isChecked() ? 1 : 0;
    m.contactpersoon = m_txtContactPers->text();
    for (int i = 0; i < 4; ++i) m.vakken[static_cast<size_t>(i)] = m_txtB2[static_cast<size_t>(i)]->text();
    m.eindtijd = m_txtEindtijd->text();
    m.adressen = AmCrLf(m_txtEmailadressen->toPlainText());
    // Row numbers are enough because the addresses are saved beside them in the same order. Ticks
    // on the first and third address are kept as 0 and 2.
    m.actEmails = AmVinkPosities(m_lstActEmails);
    // The day positions are converted to the text form that Posities turns back into numbers in
    // Form_Load.
    m.dagen = modInstellingen::Tweecijferig(AmVinkPosities(m_lstDagen));
    QStringList groepen;
    for (const QString& g : AangevinkteGroepen()) groepen << g.mid(g.indexOf(u' ')).trimmed();
    m.ledenBest = groepen.join(u',');
    m.partnerBest = m_cmbPartner->currentText();
    m.toonPartner = m_chkToonPartner->isChecked() ? 1 : 0;
    // Webkalo on another computer of the club may have saved this moment meanwhile: only what
    // changed here goes onto the file, and a setting both changed is said.
    std::vector<tlm::AndersGezet> anders;
    if (!modInstellingen::SchrijfMomentIni(m_st.MomentIniPad, m, m_momentGelezen, &anders)) {
        m_st.meldingen.waarschuwing(QStringLiteral("De instellingen van dit speelmoment kunnen niet worden opgeslagen."));
        return;
    }
    // After a successful save the comparison starts from the values just written; after a failure
    // the old snapshot stays, so the changes still count as changes.
    m_momentGelezen = modInstellingen::MomentIniRegels(m);
    if (!anders.empty()) m_st.meldingen.informatie(tlm::AndersGezetTekst(m_st.MomentIniPad, anders));
}

void frmAfmelden::closeEvent(QCloseEvent* e) {
    // A second close event on a window that has already agreed to close is accepted at once,
    // without the questions, the script or the message of breaking off again.
    if (m_gesloten) return e->accept();
    if (m_afbreken) {
        m_st.meldingen.waarschuwing(QStringLiteral("Er is afgebroken, de wijzigingen worden niet bewaard!"));
    } else if (!ProbeerSluiten()) {
        // An ignored event keeps the window open and prevents its deletion, with the input still
        // in place to be corrected.
        e->ignore();
        return;
    }
    // Set before the window disappears: its boxes can lose the focus while it closes, and
    // eventFilter then leaves their checks out.
    m_gesloten = true;
    e->accept();
}

}  // namespace webkalo
