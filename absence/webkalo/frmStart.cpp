/*
 * Builds the start window and leads the user from its settings to the absence window of one
 * playing moment. Form_Load must run after construction: it sets the script folder in the shared
 * Staat and fills the controls from AfmScript.ini. From there cmdAfmeld_Click checks the input,
 * saves the settings, puts the moment's name and paths in Staat and opens frmAfmelden, which gets
 * a callback to refill the list of moments that have a script. Closing the window saves the
 * settings once more, merged with what another computer wrote since they were read.
 */
#include "frmStart.h"
#include "frmHulpvensters.h"

#include "Bestanden.h"
#include "Clubmappen.h"
#include "Codepagina.h"
#include "Mapverwijderen.h"
#include "Melding.h"
#include "Staat.h"
#include "frmAfmelden.h"
#include "modAlg.h"
#include "modInstellingen.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <memory>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace webkalo {

// Only builds and connects the controls; no file is read and no folder made until Form_Load.
frmStart::frmStart(Staat& st, QWidget* ouder)
    : QWidget(ouder, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowTitleHint), m_st(st) {
    // The object names are how the tests find the controls with findChild, so renaming one breaks
    // them.
    setObjectName(QStringLiteral("frmStart"));
    setWindowTitle(QStringLiteral("Maak hier een Databestand (=Script) tbv de internet AFMELD-site. (vanuit Talmoro)"));
    // A grid of three columns by three rows: the explanation fills column 0, the settings, the
    // moment's data and the removal stand under each other in column 1, and the upload text covers
    // the first two rows of column 2 above the closing button.
    auto* hoofd = new QGridLayout(this);

    auto* uitleg = new QGroupBox(QStringLiteral("Toelichting en werkwijze"), this);
    auto* ul = new QVBoxLayout(uitleg);
    ul->addWidget(WkLabel(QStringLiteral("Doel:"), uitleg, true));
    ul->addWidget(WkLabel(QStringLiteral("De internet-AANMELD-site voorzien van de juiste clubgegevens."), uitleg));
    ul->addWidget(WkLabel(QStringLiteral("Waarom:"), uitleg, true));
    ul->addWidget(WkLabel(QStringLiteral("Gestructureerde datarespons en daardoor automatische verwerking van de meldingen mogelijk."), uitleg));
    ul->addWidget(WkLabel(QStringLiteral("Benodigde gegevens zijn o.a.:"), uitleg, true));
    ul->addWidget(WkLabel(QStringLiteral("- Speelkalender.\n- Namen van de spelers.\n- Afmeld-emailadressen."), uitleg));
    ul->addWidget(WkLabel(QStringLiteral("Doorloop achtereenvolgend de vensters 1 t/m 3."), uitleg, true));
    ul->addWidget(WkLabel(QStringLiteral("1. Algemene gegevens. (eenmalig)\n2. Aanmaken/wijzigen van de data. (per speeldag)\n"
                                         "3. Het UPLOADEN van de data voor die speeldag."), uitleg));
    ul->addStretch();
    hoofd->addWidget(uitleg, 0, 0, 3, 1);

    auto* alg = new QGroupBox(QStringLiteral("1. Algemene instellingen"), this);
    auto* al = new QVBoxLayout(alg);
    al->addWidget(new QLabel(QStringLiteral("Clubnaam:"), alg));
    // Controls that later methods read are kept in members; the others stay local, and Qt's parent
    // ownership deletes them with the window.
    m_txtClubnaam = new QLineEdit(alg);
    m_txtClubnaam->setObjectName(QStringLiteral("txtClubnaam"));
    al->addWidget(m_txtClubnaam);
    al->addWidget(WkLabel(QStringLiteral("Deze clubnaam verschijnt in de emails en de bevestigingen ( NIET in de Site-kop)."), alg));
    m_chkToonInvallers = new QCheckBox(QStringLiteral("Toon op de site de knop: 'Beschikbare spelers'. "), alg);
    m_chkToonInvallers->setObjectName(QStringLiteral("chkToonInvallers"));
    al->addWidget(m_chkToonInvallers);
    al->addWidget(new QLabel(QStringLiteral("(Voor als men een invaller zoekt)"), alg));
    hoofd->addWidget(alg, 0, 1);

    auto* aanmaken = new QGroupBox(QStringLiteral("2. Aanmaken van data voor de Internetsite"), this);
    auto* aml = new QVBoxLayout(aanmaken);
    aml->addWidget(WkLabel(QStringLiteral("Nieuw AANMAKEN of WIJZIGEN van de data voor de gekozen speeldag (of speelmoment)"), aanmaken));
    aml->addWidget(new QLabel(QStringLiteral("Kies een speeldag"), aanmaken));
    m_cmbSpeeldag = new QComboBox(aanmaken);
    m_cmbSpeeldag->setObjectName(QStringLiteral("cmbSpeeldag"));
    QFont f9 = m_cmbSpeeldag->font();
    f9.setPointSizeF(9.75);
    m_cmbSpeeldag->setFont(f9);
    aml->addWidget(m_cmbSpeeldag);
    aml->addWidget(new QLabel(QStringLiteral("Voor deze speeldag:"), aanmaken));
    m_cmdAfmeld = new QPushButton(QStringLiteral("Maak de AFMELD-data"), aanmaken);
    m_cmdAfmeld->setObjectName(QStringLiteral("cmdAfmeld"));
    m_cmdAfmeld->setStyleSheet(QStringLiteral("background-color: #C0FFC0; padding: 4px 10px"));
    aml->addWidget(m_cmdAfmeld);
    hoofd->addWidget(aanmaken, 1, 1);

    auto* upload = new QGroupBox(QStringLiteral("3. Uploaden"), this);
    auto* upl = new QVBoxLayout(upload);
    upl->addWidget(WkLabel(QStringLiteral("Het nieuwe of gewijzigde Script-bestand heeft altijd de naam: 'webkalo.js'."), upload, true));
    upl->addWidget(WkLabel(QStringLiteral("Een eventueel Logo-bestand heeft de naam 'logofile.xxx', waarbij xxx staat voor: jpg, bmp, gif of ico."), upload, true));
    upl->addWidget(WkLabel(QStringLiteral("Alleen een nieuw of gewijzigd Logo-bestand moet men uploaden."), upload));
    upl->addWidget(WkLabel(QStringLiteral("Deze bestand(en) bevinden zich op deze pc in de map: 'Talmoro\\AfmeldSiteScript\\donderdag' (of een ander speelmoment)."), upload));
    upl->addWidget(WkLabel(QStringLiteral("Elk speelmoment heeft zijn eigen map."), upload));
    upl->addWidget(WkLabel(QStringLiteral("U moet de bestand(en) dus uploaden naar de internetsite, dat kunt u doen met bijv 'WinSCP' of 'FileZilla'."), upload, true));
    upl->addWidget(WkLabel(QStringLiteral("De site-structuur is '.../afm/donderdag"), upload));
    auto* voorbeeld = new QPushButton(QStringLiteral("Zie voorbeeld site-structuur"), upload);
    voorbeeld->setObjectName(QStringLiteral("Command1"));
    voorbeeld->setStyleSheet(QStringLiteral("background-color: #FFFFC0; padding: 4px 10px"));
    upl->addWidget(voorbeeld);
    upl->addWidget(WkLabel(QStringLiteral("De respons van de afmeldingen kunt u gebruiken voor de zittingindeling."), upload));
    upl->addWidget(WkLabel(QStringLiteral("Zie menu 3, knop  'Deze zitting indelen' > knop 'Internet afmeldingen'. "), upload));
    hoofd->addWidget(upload, 0, 2, 2, 1);

    auto* weg = new QGroupBox(QStringLiteral("Speeldagen verwijderen van de pc"), this);
    auto* wl = new QVBoxLayout(weg);
    wl->addWidget(new QLabel(QStringLiteral("Bestaande speeldagen:"), weg));
    m_lstHulp = new QListWidget(weg);
    m_lstHulp->setObjectName(QStringLiteral("lstHulp"));
    wl->addWidget(m_lstHulp);
    auto* verwijder = new QPushButton(QStringLiteral("Verwijder geselecteerde speeldag ..."), weg);
    verwijder->setObjectName(QStringLiteral("cmdVerwijderDag"));
    verwijder->setToolTip(QStringLiteral("Hiermee worden alle gegevens van deze speeldag gewist. "));
    wl->addWidget(verwijder);
    hoofd->addWidget(weg, 2, 1);

    auto* onder = new QVBoxLayout;
    onder->addWidget(new QLabel(QStringLiteral("Alle ingevoerde gegevens worden per speelmoment bewaard."), this));
    onder->addWidget(new QLabel(QStringLiteral("Versie 100e"), this));
    onder->addStretch();
    auto* einde = new QPushButton(QStringLiteral("Einde"), this);
    einde->setObjectName(QStringLiteral("cmdEinde"));
    einde->setStyleSheet(QStringLiteral("background-color: #80FF80; padding: 6px 20px"));
    onder->addWidget(einde, 0, Qt::AlignRight);
    hoofd->addLayout(onder, 2, 2);

    // Fires on changes made by code as well as by the user, so also while Form_Load refills the
    // list. It stays silent when the index is set to the value it already has.
    connect(m_cmbSpeeldag, &QComboBox::currentIndexChanged, this, [this] { cmbSpeeldag_Click(); });
    connect(m_cmdAfmeld, &QPushButton::clicked, this, [this] { cmdAfmeld_Click(); });
    connect(verwijder, &QPushButton::clicked, this, &frmStart::cmdVerwijderDag_Click);
    // exec blocks until the example is closed, after which the unique_ptr deletes it. Without that
    // each click would leave a dialog behind as a child of this window until it goes.
    connect(voorbeeld, &QPushButton::clicked, this, [this] {
        std::unique_ptr<QDialog> d(MaakSitestructuur(this));
        d->exec();
    });
    connect(einde, &QPushButton::clicked, this, &QWidget::close);
    resize(1080, 610);
}

frmStart::~frmStart() = default;

// The script folder comes first, because the ini path and the list of moments are built on it. The
// list of playing days has to be filled before the stored index can be chosen in it.
void frmStart::Form_Load() {
    m_st.ScriptHoofdmap = tlm::PadIn(m_st.DataMap, QStringLiteral("AfmeldSiteScript"));
    // A folder that cannot be made is said when a file is written in it, naming the file.
    (void)tlm::MaakMap(m_st.ScriptHoofdmap);
    // A day's folder whose removal a power cut stopped, renamed aside, goes now.
    static_cast<void>(tlm::RuimTijdelijkeBestandenOp({m_st.ScriptHoofdmap}));
    m_txtClubnaam->clear();
    // Emptied first, so that loading again does not put the days in the list twice.
    m_cmbSpeeldag->clear();
    m_cmbSpeeldag->addItems(afmelding::modAlg::Speeldagen());
    m_cmbSpeeldag->setCurrentIndex(0);
    const modInstellingen::StartInstellingen s =
        modInstellingen::LeesAfmScriptIni(tlm::PadIn(m_st.ScriptHoofdmap, QStringLiteral("AfmScript.ini")));
    // An index outside the list leaves the combo box without a choice (-1), which keeps the button
    // for the absence data off.
    m_cmbSpeeldag->setCurrentIndex(s.speeldag);
    m_txtClubnaam->setText(s.clubnaam);
    m_chkToonInvallers->setChecked(s.toonInvallers != 0);
    // The values as read, kept as the base for the next save: a setting that differs from this
    // base counts as changed here.
    m_gelezen = modInstellingen::AfmScriptRegels(s);
    // Called outright, since no signal comes when the stored index equals the current one.
    cmbSpeeldag_Click();
    Scripts_naar_lstHulp();
}

// Entry 0 is not a playing moment, so both 0 and -1 (no choice) disable the button; index 7
// enables it.
void frmStart::cmbSpeeldag_Click() { m_cmdAfmeld->setEnabled(m_cmbSpeeldag->currentIndex() > 0); }

void frmStart::SchrijfInstellingen() {
    // Still empty when Form_Load has not run: closing such a window must not save its blank
    // controls as settings.
    if (m_st.ScriptHoofdmap.isEmpty()) return;
    modInstellingen::StartInstellingen s{m_cmbSpeeldag->currentIndex(), m_txtClubnaam->text(), m_chkToonInvallers->isChecked() ? 1 : 0};
    // Webkalo on another computer of the club may have saved its own choice meanwhile: only
    // what changed here goes onto the file, and a setting both changed is said.
    const QString pad = tlm::PadIn(m_st.ScriptHoofdmap, QStringLiteral("AfmScript.ini"));
    // Collects the settings changed both here and in the file. Read as day 7, set to 12 here and
    // saved as 3 elsewhere: 12 is written and the day is reported, while a club name changed only
    // elsewhere stays as it is there.
    std::vector<tlm::AndersGezet> anders;
    if (!modInstellingen::SchrijfAfmScriptIni(pad, s, m_gelezen, &anders)) {
        m_st.meldingen.waarschuwing(QStringLiteral("Het bestand AfmScript.ini kan niet worden opgeslagen."));
        // m_gelezen keeps the old base here, so the next save still sees these changes as unsaved.
        return;
    }
    // The base moves on to what was just saved; otherwise the next close would take the same
    // change for a new one and write it over a later choice of another computer.
    m_gelezen = modInstellingen::AfmScriptRegels(s);
    if (!anders.empty()) m_st.meldingen.informatie(tlm::AndersGezetTekst(pad, anders));
}

// Each refusal returns null before any window is made, and the first three put the focus on the
// control to correct. The tests use the returned window; the button's handler ignores it.
frmAfmelden* frmStart::cmdAfmeld_Click() {
    // Checked here too, although the button is disabled then, because the method can also be
    // called directly.
    if (m_cmbSpeeldag->currentIndex() < 1) {
        m_st.meldingen.waarschuwing(QStringLiteral("U moet nog een Speeldag kiezen."));
        m_cmbSpeeldag->setFocus();
        return nullptr;
    }
    if (m_txtClubnaam->text().trimmed().isEmpty()) {
        m_st.meldingen.waarschuwing(QStringLiteral("U moet een Clubnaam opgeven!"));
        m_txtClubnaam->setFocus();
        return nullptr;
    }
    // The club's name goes into the settings and the site's script, which hold Windows-1252.
    const auto club = tlm::ControleerCp1252(m_st.meldingen, QStringLiteral("Clubnaam"), m_txtClubnaam->text(),
                                            QStringLiteral("AfmScript.ini"));
    // No value means the user declined the proposed spelling: the text stays as typed and nothing
    // is saved or opened.
    if (!club) {
        m_txtClubnaam->setFocus();
        return nullptr;
    }
    // The accepted name can differ from the typed one. It goes back into the box, since both the
    // settings and the order for the absence window read it from there.
    if (*club != m_txtClubnaam->text()) m_txtClubnaam->setText(*club);
    // A failed save gives a warning but does not stop the absence window from opening.
    SchrijfInstellingen();
    // The moment's text doubles as folder and file name: index 12 gives 'dinsdag-avond', so the
    // folder AfmeldSiteScript/dinsdag-avond and in it dinsdag-avond.ini. All three fields must be
    // set before frmAfmelden is made, which works from the same Staat.
    m_st.ActueelMoment = m_cmbSpeeldag->currentText();
    m_st.MomentMap = tlm::PadIn(m_st.ScriptHoofdmap, m_st.ActueelMoment);
    QString fout;
    if (!tlm::MaakMap(m_st.MomentMap, &fout)) {
        m_st.meldingen.waarschuwing(fout + QStringLiteral("\r\n\r\nDe gegevens van deze speeldag kunnen niet worden opgeslagen."));
        return nullptr;
    }
    m_st.MomentIniPad = tlm::PadIn(m_st.MomentMap, m_st.ActueelMoment + QStringLiteral(".ini"));
    AfmeldOpdracht o{m_txtClubnaam->text(), m_chkToonInvallers->isChecked() ? 1 : 0, [this] { Scripts_naar_lstHulp(); }};
    // This window is the parent, and m_afmelden is a QPointer, so it turns null by itself once the
    // absence window is deleted.
    m_afmelden = new frmAfmelden(m_st, o, this);
    // Set before Form_Load, as Qt ignores a change of modality on a window that is already
    // visible. The method does not wait for the window to close.
    m_afmelden->setWindowModality(Qt::ApplicationModal);
    m_afmelden->Form_Load();
    return m_afmelden;
}

// Rebuilds the list from the disk, which also drops every tick. Links to folders are left out.
void frmStart::Scripts_naar_lstHulp() {
    m_lstHulp->clear();
    QDir map(m_st.ScriptHoofdmap);
    for (const QString& naam : map.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name)) {
        // A folder without webkalo.js is skipped, so a moment whose settings were saved but whose
        // script was never made does not show.
        if (!tlm::BestaatBestand(tlm::PadIn(map.filePath(naam), QStringLiteral("webkalo.js")))) continue;
        // Passing the list as parent both appends the item and gives the list its ownership.
        auto* item = new QListWidgetItem(naam, m_lstHulp);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Qt draws a check box only for an item that has a check state, so the unticked state is
        // set explicitly.
        item->setCheckState(Qt::Unchecked);
    }
}

// Goes by the ticks, not by the highlighted row, and continues only with exactly one.
void frmStart::cmdVerwijderDag_Click() {
    QStringList gekozen;
    for (int i = 0; i < m_lstHulp->count(); ++i)
        if (m_lstHulp->item(i)->checkState() == Qt::Checked) gekozen << m_lstHulp->item(i)->text();
    if (gekozen.isEmpty()) {
        m_st.meldingen.waarschuwing(QStringLiteral("Er is geen dag geselecteerd!"));
        return;
    }
    if (gekozen.size() > 1) {
        m_st.meldingen.waarschuwing(QStringLiteral("U mag slechts 1 dag tegelijk verwijderen!"));
        return;
    }
    // The name is tested after the user agrees and before it becomes part of a path to delete; if
    // it fails the test, nothing is removed.
    if (m_st.meldingen.vraagVerwijderen(QStringLiteral("Weet u zeker dat u ALLE gegevens van deze dag wilt verwijderen?"),
                                        QString(), tlm::MeldingSoort::Geen, tlm::VerliesKnoppen::OKAnnuleren) &&
        tlm::IsEnkeleNaam(gekozen.first())) {
        // The moment's folder with what it holds, in one step (a power cut leaves it whole or
        // gone); a link in it is removed, not followed.
        const QString map = tlm::PadIn(m_st.ScriptHoofdmap, gekozen.first());
        QString fout;
        if (!platform::VerwijderMapInEenStap(tlm::ZoekPad(map), tlm::ZoekPad(m_st.ScriptHoofdmap), &fout))
            m_st.meldingen.waarschuwing(QStringLiteral("De map '") + map + QStringLiteral("' kon niet helemaal worden verwijderd: ") + fout);
    }
    // Also runs after a cancel or a failed removal, so the list shows what is still on disk and
    // the day must be ticked again for another try.
    Scripts_naar_lstHulp();
}

// Reached by the 'Einde' button as well as the title bar. The close is accepted even if saving
// failed, so an unwritable file cannot hold the window open.
void frmStart::closeEvent(QCloseEvent* e) {
    SchrijfInstellingen();
    e->accept();
}

}  // namespace webkalo
