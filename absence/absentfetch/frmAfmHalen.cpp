/*
 * Fetches a club's absence notices over HTTP for a chosen playing moment, reads them into m_g and
 * shows them in an application-modal overview. Form_Load fills the fields from Quellor.ini;
 * cmdToon_Click reads those fields back, builds the option buttons, runs HaalEnLees and opens the
 * overview. From then on control comes in by signals: an option or "Verversen" runs HaalEnLees
 * again and redraws, and the overview's destruction runs NaOverzicht, which saves and either
 * closes this window or brings it back. Each reading has to be followed by Indeling, then
 * Vernieuwen and VensterPlaatsen, because Indeling works out m_bladHoogte from the fresh m_g and
 * VensterPlaatsen uses it.
 */
#include "frmAfmHalen.h"

#include "Instellingbestand.h"

#include "Bestanden.h"
#include "Melding.h"
#include "PdfBestand.h"
#include "frmToon.h"
#include "modOverzicht.h"
#include "modAlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace absentfetch {

using afmelding::DatumOptie;
namespace modAlg = afmelding::modAlg;

// `http` and `meldingen` are kept as references and have to outlive the window. No settings are
// read here; that waits for Form_Load, so a caller can first connect to Beeindigd or set
// `vandaag`.
frmAfmHalen::frmAfmHalen(QString dataMap, platform::HttpHaler& http, tlm::Meldingen& meldingen, QWidget* ouder)
    : QWidget(ouder, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_dataMap(std::move(dataMap)), m_http(http), m_m(meldingen) {
    setObjectName(QStringLiteral("frmAfmHalen"));
    setWindowTitle(QStringLiteral("Verwerk de Afmeldgegevens"));
    auto* hoofd = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("Haal en Toon de Afmeldgegevens van de InternetSite "), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* rooster = new QGridLayout(frame);
    rooster->addWidget(new QLabel(QStringLiteral("Kies de speeldag:"), frame), 0, 0);
    m_cmbSpeeldag = new QComboBox(frame);
    m_cmbSpeeldag->setObjectName(QStringLiteral("cmbSpeeldag"));
    QFont f = m_cmbSpeeldag->font();
    f.setPointSizeF(9.75);
    m_cmbSpeeldag->setFont(f);
    m_cmbSpeeldag->setMinimumWidth(170);
    rooster->addWidget(m_cmbSpeeldag, 0, 1);
    auto* site = new QLabel(QStringLiteral("Site:"), frame);
    site->setStyleSheet(QStringLiteral("color: #A0A0A0"));
    rooster->addWidget(site, 1, 0);
    m_txtDomeinNaam = new QLineEdit(frame);
    m_txtDomeinNaam->setObjectName(QStringLiteral("txtDomeinNaam"));
    m_txtDomeinNaam->setReadOnly(true);
    m_txtDomeinNaam->setFrame(false);
    m_txtDomeinNaam->setAlignment(Qt::AlignCenter);
    m_txtDomeinNaam->setStyleSheet(QStringLiteral("color: #A0A0A0; background: palette(button)"));
    // The click that unlocks the field lands on the line edit, not on this window, so the window
    // has to watch the field through a filter.
    m_txtDomeinNaam->installEventFilter(this);
    rooster->addWidget(m_txtDomeinNaam, 1, 1);
    m_chkGeenVoorscherm = new QCheckBox(QStringLiteral("Dit venster niet meer tonen."), frame);
    m_chkGeenVoorscherm->setObjectName(QStringLiteral("chkGeenVoorscherm"));
    m_chkGeenVoorscherm->setToolTip(QStringLiteral("In het volgende venster kan weer herroepen worden."));
    rooster->addWidget(m_chkGeenVoorscherm, 2, 0, 1, 2);
    hoofd->addWidget(frame);
    auto* knoppen = new QHBoxLayout;
    m_cmdToon = new QPushButton(QStringLiteral("Toon de Meldingen"), this);
    m_cmdToon->setObjectName(QStringLiteral("cmdToon"));
    m_cmdToon->setStyleSheet(QStringLiteral("background-color: #C0FFC0; padding: 4px 10px"));
    m_cmdToon->setDefault(true);
    m_cmdToon->setAutoDefault(true);
    auto* einde = new QPushButton(QStringLiteral("Einde"), this);
    einde->setObjectName(QStringLiteral("cmdEinde"));
    knoppen->addWidget(m_cmdToon);
    knoppen->addStretch();
    knoppen->addWidget(einde);
    hoofd->addLayout(knoppen);

    // `activated` comes from a choice by the user, not from setCurrentIndex. Form_Load can
    // therefore set the saved moment without setting off the warning about a missing domain.
    connect(m_cmbSpeeldag, &QComboBox::activated, this, [this] { cmbSpeeldag_Click(); });
    connect(m_cmdToon, &QPushButton::clicked, this, [this] { cmdToon_Click(); });
    connect(einde, &QPushButton::clicked, this, &QWidget::close);
    // Taken last, since the size hint has to count every widget placed above.
    setFixedSize(sizeHint());
}

// The overview still open is deleted with this window's children, after this window's own
// part is gone: it must not call back into it then.
frmAfmHalen::~frmAfmHalen() {
    // Cuts the `destroyed` connection that leads to NaOverzicht, which would otherwise save
    // settings from widgets and show a window that are being torn down. m_toon is a QPointer, so
    // it is null when the overview went earlier.
    if (m_toon) m_toon->disconnect(this);
}

// Without a data folder nothing is filled in and the list of moments stays empty, so cmdToon_Click
// refuses as well.
void frmAfmHalen::Form_Load() {
    if (m_dataMap.isEmpty()) return;
    m_cmbSpeeldag->clear();
    m_cmbSpeeldag->addItems(modAlg::Speeldagen());
    m_cmbSpeeldag->setCurrentIndex(-1);
    const modAlg::QuellorInstellingen inst = modAlg::LeesQuellorIni(m_dataMap);
    // Kept as the state to compare with when SchrijfInstellingen saves.
    m_gelezen = inst;
    m_txtDomeinNaam->setText(inst.domein);
    // An index outside the list leaves no moment chosen (-1), which cmdToon_Click refuses just as
    // it does 0.
    m_cmbSpeeldag->setCurrentIndex(inst.speeld);
    m_chkGeenVoorscherm->setChecked(inst.geenVoorscherm == 1);
    // Has to stay last: cmdToon_Click takes the domain and the moment from the fields filled just
    // above.
    if (m_chkGeenVoorscherm->isChecked()) cmdToon_Click();
}

// Without a domain the button goes off, and filling in the domain does not switch it on again by
// itself: that takes another choice from the list.
void frmAfmHalen::cmbSpeeldag_Click() {
    if (m_txtDomeinNaam->text().isEmpty()) {
        m_cmdToon->setEnabled(false);
        m_m.waarschuwing(QStringLiteral("Er is geen DomeinNaam opgegeven, u kunt niet verder!"));
        return;
    }
    m_cmdToon->setEnabled(true);
    m_afmeldURL = modAlg::MaakAfmeldURL(m_txtDomeinNaam->text(), m_cmbSpeeldag->currentText());
}

bool frmAfmHalen::eventFilter(QObject* o, QEvent* e) {
    // Shift+Ctrl with the left button unlocks (or locks) the domain.
    if (o == m_txtDomeinNaam && e->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(e);
        // The modifiers are compared for equality, so Ctrl+Shift+Alt does nothing. The press is
        // not swallowed: the field still handles it and places its cursor.
        if (me->button() == Qt::LeftButton && me->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier))
            m_txtDomeinNaam->setReadOnly(!m_txtDomeinNaam->isReadOnly());
    }
    return QWidget::eventFilter(o, e);
}

// A button that does not exist counts as not ticked, so A is the answer while there is no
// overview. NaOverzicht sets the pointers to null for this reason.
DatumOptie frmAfmHalen::Optie() const {
    if (m_optToon[1] && m_optToon[1]->isChecked()) return DatumOptie::B;
    if (m_optToon[2] && m_optToon[2]->isChecked()) return DatumOptie::C;
    return DatumOptie::A;
}

// Works from m_afmeldURL and m_afmeldBestand, which cmdToon_Click sets, and from the option ticked
// at this moment. It tells the user about a failure itself, so callers need no message of their
// own. False means a failed download, which leaves m_g untouched, or a copy that cannot be read.
bool frmAfmHalen::HaalEnLees() {
    FoutVlag = 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool gehaald = modAlg::DownloadAfmeldbestand(m_http, m_afmeldURL, m_afmeldBestand, m_m);
    // Put back before any message appears, so that the user does not answer it under a wait
    // cursor.
    QApplication::restoreOverrideCursor();
    if (!gehaald) {
        FoutVlag = 1;
        return false;
    }
    QString leesfout;
    const modAlg::Inlezing r = modAlg::MeldingenInlezen(m_g, m_afmeldBestand, Optie(), vandaag(), &leesfout);
    if (r == modAlg::Inlezing::Onleesbaar) {
        // No notice of a copy that does not read whole.
        m_m.waarschuwing(leesfout + QStringLiteral("\r\n\r\nEr zijn geen meldingen ingelezen."));
        FoutVlag = 1;
        // During the first reading in cmdToon_Click there may be no overview yet, hence the test.
        if (m_toon) m_toon->Vernieuwen();   // the page shows none either
        return false;
    }
    // An outcome that is neither Gelezen nor Onleesbaar is told but still counts as success: the
    // overview then opens without notices.
    if (r != modAlg::Inlezing::Gelezen) m_m.waarschuwing(QStringLiteral("Geen Afmeld-bestand aanwezig."));
    const QString onleesbaar = afmelding::OnleesbaarBericht(m_g, QDir::toNativeSeparators(m_afmeldBestand));
    if (!onleesbaar.isEmpty()) m_m.waarschuwing(onleesbaar);
    tlm::ZegAanpassingen(m_m, m_g.Aangepast);
    return true;
}

// Refuses just when no moment is chosen. After a failed fetch it still opens the overview, then
// empty, and returns true; FoutVlag holds the failure.
bool frmAfmHalen::cmdToon_Click() {
    FoutVlag = 0;
    const QString moment = m_cmbSpeeldag->currentText();
    // Entry 0 is not accepted as a playing moment, and -1 means nothing is chosen.
    if (m_cmbSpeeldag->currentIndex() < 1) {
        m_m.waarschuwing(QStringLiteral("U moet een speeldag kiezen!"));
        FoutVlag = 1;
        return false;
    }
    // The copy of the notices is kept there; a folder that cannot be made is said by the
    // download, which names the file it cannot write.
    (void)tlm::MaakMap(modAlg::AfmeldDataMap(m_dataMap));
    // With "dinsdag-avond" chosen the copy becomes AfmeldData/dinsdag-avond.txt in the data
    // folder, so each moment keeps its own copy.
    m_afmeldBestand = modAlg::AfmeldBestandPad(m_dataMap, moment);
    m_afmeldURL = modAlg::MaakAfmeldURL(m_txtDomeinNaam->text(), moment);
    // Emptied before the fetch: should that fail, the overview shows no notices left from an
    // earlier moment.
    m_g = afmelding::AfmeldGegevens{};
    m_g.GekozenSpeeldag = moment;

    // The overview's options: A at the start, B when A leaves no notice.
    auto* opties = new QWidget;
    // This panel goes into `eigen` and with it into the overview, so the option buttons die with
    // the overview and not with this window.
    opties->setObjectName(QStringLiteral("fraOpties"));
    auto* ol = new QVBoxLayout(opties);
    ol->setContentsMargins(0, 0, 0, 0);
    const char* teksten[3] = {"A. Toon de komende speeldag.", "B. Toon deze en alle toekomstige speeldagen.",
                              "C. Als B maar Toon ook voorgaande speeldagen."};
    for (int i = 0; i < 3; ++i) {
        m_optToon[i] = new QRadioButton(QString::fromUtf8(teksten[i]), opties);
        m_optToon[i]->setObjectName(QStringLiteral("optToon_%1").arg(i));
        ol->addWidget(m_optToon[i]);
    }
    // HaalEnLees reads the option from the buttons, so one has to be ticked before it runs. The
    // `toggled` connections are made further down; ticking A or B here therefore starts no fetch
    // of its own.
    m_optToon[0]->setChecked(true);
    const bool gehaald = HaalEnLees();
    if (gehaald && m_g.lstA.empty()) {
        m_optToon[1]->setChecked(true);
        // The second fetch says its own failure; the overview then shows what the first one read.
        static_cast<void>(HaalEnLees());
    }
    // The club name of the last notice that names it.
    QString clubNaam;
    for (auto it = m_g.lstA.crbegin(); it != m_g.lstA.crend() && clubNaam.isEmpty(); ++it)
        clubNaam = afmelding::MeldingTekst(afmelding::Extract(it->regel, QStringLiteral("#clubn")));

    afmelding::OverzichtOmgeving omgeving{&m_m, nullptr, printerkeuze, QString(), clubNaam, nullptr};
    // Can only follow the reading, since the sheet height depends on the dates and notices in m_g.
    omgeving.indeling = Indeling(modOverzicht::BladIndelingInstellen());
    m_toon = new afmelding::frmToon(m_g, omgeving, DatumOptie::C, 0, this);
    m_toon->setWindowTitle(QStringLiteral("Overzicht van de meldingen"));
    if (auto* l1 = m_toon->findChild<QLabel*>(QStringLiteral("Label1")))
        l1->setText(QStringLiteral("Doorgestreepte (geblokkeerde) regels hoeven NIET verwerkt te worden in de zitting."));
    auto* eigen = new QWidget;
    auto* el = new QHBoxLayout(eigen);
    el->addWidget(opties);
    auto* rechts = new QVBoxLayout;
    auto* verversen = new QPushButton(QStringLiteral("Verversen"), eigen);
    verversen->setObjectName(QStringLiteral("cmdVerversen"));
    verversen->setStyleSheet(QStringLiteral("background-color: #C0FFC0; padding: 4px 10px"));
    auto* welVoorscherm = new QCheckBox(QStringLiteral("Voorscherm weer tonen."), eigen);
    welVoorscherm->setObjectName(QStringLiteral("chkWelVoorscherm"));
    // The notices as a PDF file: for a club without a printer, or to print elsewhere.
    auto* pdf = new QPushButton(QStringLiteral("PDF maken ..."), eigen);
    pdf->setObjectName(QStringLiteral("cmdPDF"));
    pdf->setToolTip(QStringLiteral("Maakt van de meldingen, zoals 'Printen per speeldag' ze print, een PDF-bestand."));
    rechts->addWidget(welVoorscherm);
    rechts->addWidget(verversen);
    rechts->addWidget(pdf);
    el->addLayout(rechts);
    opties->setMinimumWidth(opties->sizeHint().width());
    welVoorscherm->setMinimumWidth(welVoorscherm->sizeHint().width());
    m_toon->VoegToeAanPaneel(eigen);
    // The limits are in twips and Qt wants pixels: 11000 twips, for example, become 733.
    m_toon->setMinimumSize(modOverzicht::kMinBreedte / 15, modOverzicht::kMinHoogte / 15);
    // `eigen` was added after the overview was built and may need more width than it had; it is
    // widened here, never narrowed.
    m_toon->resize(std::max(m_toon->width(), m_toon->sizeHint().width()), m_toon->height());
    VensterPlaatsen();

    // "Verversen" keeps a lowered row height (and may lower it further); an option starts
    // from the layout's defaults.
    auto ververs = [this](bool standaard) {
        // After a failed download the overview keeps the notices and the layout it had; after an
        // unreadable copy HaalEnLees has already redrawn it.
        if (!HaalEnLees() || !m_toon) return;
        m_toon->zetIndeling(Indeling(standaard ? modOverzicht::BladIndelingInstellen() : m_toon->indeling()));
        m_toon->Vernieuwen();
        VensterPlaatsen();
    };
    // With m_toon as context these connections end when the overview does, so no late click
    // reaches a lambda that works on it.
    connect(verversen, &QPushButton::clicked, m_toon, [ververs] { ververs(false); });
    connect(pdf, &QPushButton::clicked, m_toon, [this] { cmdPDF_Click(); });
    // Changing the option toggles two buttons, one off and one on. Answering just the one that
    // goes on keeps it to a single download per choice.
    for (QRadioButton* o : m_optToon)
        connect(o, &QRadioButton::toggled, m_toon, [ververs](bool aan) { if (aan) ververs(true); });
    m_welVoorscherm = false;
    // Copied into a member because the check box no longer exists when NaOverzicht asks for the
    // answer.
    connect(welVoorscherm, &QCheckBox::toggled, this, [this](bool aan) { m_welVoorscherm = aan; });
    // After a failed fetch ZonderVoorscherm is left alone. At its starting value of 0 the start
    // window then returns once the overview closes, even when the user had chosen to skip it.
    if (gehaald) {
        const bool zonder = m_chkGeenVoorscherm->isChecked();
        welVoorscherm->setEnabled(zonder);
        welVoorscherm->setChecked(false);
        ZonderVoorscherm = zonder ? 1 : 0;
    }
    connect(m_toon, &QObject::destroyed, this, [this] { NaOverzicht(); });
    // Qt ignores a change of modality on a visible window, so this comes before show(). show()
    // does not wait: the method returns while the overview is open, and NaOverzicht carries on
    // when it is gone.
    m_toon->setWindowModality(Qt::ApplicationModal);
    m_toon->show();
    return true;
}

bool frmAfmHalen::cmdPDF_Click() {
    if (!m_toon) return false;
    const QString map = pdfMap.isEmpty() ? tlm::PadIn(m_dataMap, QStringLiteral("TLMpdfs")) : pdfMap;
    // The dialog opens there; a folder that cannot be made is said when the file is written.
    (void)tlm::MaakMap(map);
    QString pad = m_m.kiesOpslaanBestandMetFilter(
        QStringLiteral("Internet-afmeldingen opslaan als PDF"),
        tlm::PadIn(map, QStringLiteral("Afmeldingen_") + m_g.GekozenSpeeldag + QStringLiteral(".pdf")),
        QStringLiteral("PDF-bestanden (*.pdf)"));
    if (pad.isEmpty()) return false;
    // "meldingen" becomes "meldingen.pdf", while "meldingen.PDF" stays as typed.
    if (!pad.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) pad += QStringLiteral(".pdf");
    const auto doc = m_toon->PrintDocument();
    QString fout;
    // `maakMap` lets the user name a folder that does not exist yet.
    if (!tlm::SchrijfPdf(pad, *doc, {.maakMap = true, .titel = QStringLiteral("Internet-afmeldingen")}, &fout)) {
        m_m.waarschuwing(QStringLiteral("Het PDF-bestand kon niet worden gemaakt.\r\n\r\n") + fout);
        return false;
    }
    m_m.informatie(QStringLiteral("Het PDF-bestand met de meldingen is klaar:\r\n\r\n") + QDir::toNativeSeparators(pad));
    return true;
}

// Has a side effect: it sets m_bladHoogte for VensterPlaatsen. DagenDim starts with an empty
// entry, so {"", "20261222-1", "20261229-1"} counts as 2 dates.
afmelding::OverzichtTekening::Indeling frmAfmHalen::Indeling(afmelding::OverzichtTekening::Indeling ind) {
    ind.leegBericht = QStringLiteral(" Er zijn nog geen afmeldingen voor de komende speeldagen!");
    m_bladHoogte = modOverzicht::BerekenBladHoogte(ind, static_cast<int>(m_g.DagenDim.size()) - 1, afmelding::AantalMeldingen(m_g));
    return ind;
}

void frmAfmHalen::VensterPlaatsen() {
    if (!m_toon) return;
    const QScreen* scherm = m_toon->screen() ? m_toon->screen() : QGuiApplication::primaryScreen();
    if (!scherm) return;
    // Twips: 15 to the pixel on a screen of 96 dots per inch.
    const int schermHoogte = scherm->availableGeometry().height() * 15;
    const bool a = m_optToon[0] && m_optToon[0]->isChecked();
    const modOverzicht::VensterMaat m = modOverzicht::VensterHoogte(a, m_bladHoogte, schermHoogte);
    // Opened over the start window, centred across it and within the screen; once shown it
    // stays where the user put it.
    int x = m_toon->x();
    if (!m_toon->isVisible()) {
        const QRect vrij = scherm->availableGeometry();
        // When the start window was skipped it has no place on the screen, and the overview is
        // centred on the screen itself.
        const QRect start = isVisible() ? frameGeometry() : vrij;
        // On a free width of 1366 from 0, an overview of 733 wide may start at 633 at most
        // (right() is 1365, hence the + 1); around a centre of 683 it starts at 317. The inner max
        // keeps the upper limit from falling below the lower one when the overview is wider than
        // the screen, which std::clamp does not allow.
        x = std::clamp(start.center().x() - m_toon->width() / 2, vrij.left(), std::max(vrij.left(), vrij.right() + 1 - m_toon->width()));
    }
    m_toon->setGeometry(x, scherm->availableGeometry().top() + m.boven / 15, m_toon->width(), m.hoogte / 15);
}

// Runs on the overview's `destroyed` signal, when its widgets can no longer be asked anything; it
// relies on members of this window alone.
void frmAfmHalen::NaOverzicht() {
    for (QRadioButton*& o : m_optToon) o = nullptr;
    if (m_welVoorscherm) ZonderVoorscherm = 0;
    if (ZonderVoorscherm == 1) {
        SchrijfInstellingen();
        // close() ends up in closeEvent, which emits Beeindigd, also when this window was never
        // shown.
        close();
        return;
    }
    // Unticked before saving, so that the start window also appears at the next start.
    m_chkGeenVoorscherm->setChecked(false);
    SchrijfInstellingen();
    show();
}

void frmAfmHalen::SchrijfInstellingen() {
    if (m_dataMap.isEmpty()) return;
    modAlg::QuellorInstellingen inst;
    inst.domein = m_txtDomeinNaam->text();
    inst.speeld = m_cmbSpeeldag->currentIndex();
    inst.geenVoorscherm = m_chkGeenVoorscherm->isChecked() ? 1 : 0;
    std::vector<tlm::AndersGezet> anders;
    if (!modAlg::SchrijfQuellorIniOphaler(m_dataMap, inst, m_gelezen, &anders))
        m_m.waarschuwing(QStringLiteral("Het bestand Quellor.ini kan niet worden opgeslagen."));
    else
        m_gelezen = inst;
    if (!anders.empty()) m_m.informatie(tlm::AndersGezetTekst(tlm::PadIn(m_dataMap, QStringLiteral("Quellor.ini")), anders));
}

// "Einde", the window's close button and NaOverzicht all come through here, so the settings are
// saved before Beeindigd tells the program to end.
void frmAfmHalen::closeEvent(QCloseEvent* e) {
    SchrijfInstellingen();
    e->accept();
    emit Beeindigd();
}

}  // namespace absentfetch
