/*
 * Fetches the notice file of a chosen playing moment, reads it into m_g and opens the overview
 * that shows it. The constructor fills the window from Quellor.ini and, when the settings ask to
 * skip it, runs the fetch at once. cmdToon_Click does the whole round: folder, download, reading,
 * messages, overview, saving the choices. The overview works on m_g by reference, so this window
 * has to stay alive, shown or hidden, as long as the overview does.
 */
#include "frmAfmHalen.h"

#include "Instellingbestand.h"

#include "Bestanden.h"
#include "Melding.h"
#include "Startroutine.h"
#include "Tekst.h"
#include "modAlg.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace afmelding {

// `http` is kept by reference and has to outlive the window. In the skip case cmdToon_Click runs
// before the constructor returns, so `vandaag` is then still the current date, and the host asks
// voorschermOvergeslagen() afterwards to know whether to show the window.
frmAfmHalen::frmAfmHalen(QString dataMap, platform::HttpHaler& http, OverzichtOmgeving omgeving, QWidget* ouder)
    : QWidget(ouder, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_dataMap(std::move(dataMap)), m_http(http), m_o(std::move(omgeving)) {
    setObjectName(QStringLiteral("frmAfmHalen"));
    setWindowTitle(QStringLiteral("Afmeldingen via Internet"));
    auto* hoofd = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("Ophalen en Tonen van de INTERNET-afmeldingen."), this);
    auto* fl = new QVBoxLayout(frame);
    auto* r1 = new QHBoxLayout;
    r1->addWidget(new QLabel(QStringLiteral("Kies de speeldag:"), frame));
    m_cmbSpeeldag = new QComboBox(frame);
    m_cmbSpeeldag->setObjectName(QStringLiteral("cmbSpeeldag"));
    m_cmbSpeeldag->addItems(modAlg::Speeldagen());
    r1->addWidget(m_cmbSpeeldag, 1);
    fl->addLayout(r1);
    auto* r2 = new QHBoxLayout;
    r2->addWidget(new QLabel(QStringLiteral("Site:"), frame));
    m_txtDomeinNaam = new QLineEdit(frame);
    m_txtDomeinNaam->setObjectName(QStringLiteral("txtDomeinNaam"));
    m_txtDomeinNaam->setAlignment(Qt::AlignCenter);
    m_txtDomeinNaam->setFrame(false);
    m_txtDomeinNaam->setReadOnly(true);
    m_txtDomeinNaam->setStyleSheet(QStringLiteral("color: #A0A0A0; background: palette(button)"));
    // A read-only field still gets mouse presses, so the filter can see the key combination that
    // makes it editable.
    m_txtDomeinNaam->installEventFilter(this);
    r2->addWidget(m_txtDomeinNaam, 1);
    fl->addLayout(r2);
    const char* opties[3] = {"A. Toon de komende speeldag.", "B. Toon deze en alle toekomstige speeldagen.",
                             "C. Als B maar Toon ook voorgaande speeldagen."};
    for (int i = 0; i < 3; ++i) {
        m_optToon[i] = new QRadioButton(QString::fromLatin1(opties[i]), frame);
        m_optToon[i]->setObjectName(QStringLiteral("optToon%1").arg(i));
        fl->addWidget(m_optToon[i]);
    }
    m_optToon[0]->setChecked(true);
    auto* toon = new QPushButton(QStringLiteral("Toon de Meldingen"), frame);
    toon->setObjectName(QStringLiteral("cmdToon"));
    toon->setDefault(true);
    fl->addWidget(toon);
    m_chkGeenVoorscherm = new QCheckBox(QStringLiteral("Dit venster niet tonen."), frame);
    m_chkGeenVoorscherm->setObjectName(QStringLiteral("chkGeenVoorscherm"));
    m_chkGeenVoorscherm->setToolTip(QStringLiteral("In het volgende venster kan dit weer ingeschakeld worden."));
    m_chkGeenVoorscherm->hide();
    hoofd->addWidget(frame);

    auto* r3 = new QHBoxLayout;
    auto* sg = new QLabel(QStringLiteral("Schermgrootte:"), this);
    sg->setToolTip(QStringLiteral("Betreft de schermgrootte van het venster met de internet-meldingen."));
    r3->addWidget(sg);
    auto* groep = new QButtonGroup(this);
    // The position is the zoom number that goes to Quellor.ini and to frmToon, so this order has
    // to match the table of scales there: 0 is 100%, 4 is 55%.
    const char* maten[5] = {"100%", "90%", "80%", "70%", "55%"};
    for (int i = 0; i < 5; ++i) {
        m_opt1[i] = new QRadioButton(QString::fromLatin1(maten[i]), this);
        m_opt1[i]->setObjectName(QStringLiteral("opt1_%1").arg(i));
        groep->addButton(m_opt1[i], i);
        r3->addWidget(m_opt1[i]);
    }
    // idClicked comes from the user only; the setChecked near the end of the constructor leaves
    // SchermZoom as it was read.
    connect(groep, &QButtonGroup::idClicked, this, [this](int i) { SchermZoom = i; });
    hoofd->addLayout(r3);
    auto* einde = new QPushButton(QStringLiteral("Einde"), this);
    einde->setObjectName(QStringLiteral("cmdEinde"));
    hoofd->addWidget(einde, 0, Qt::AlignRight);
    connect(einde, &QPushButton::clicked, this, &QWidget::close);
    connect(toon, &QPushButton::clicked, this, [this] { cmdToon_Click(); });

    // The settings of the last fetch.
    const modAlg::QuellorInstellingen inst = modAlg::LeesQuellorIni(m_dataMap);
    m_gelezen = inst;
    m_cmbSpeeldag->setCurrentIndex(inst.speeld);
    m_txtDomeinNaam->setText(inst.domein);
    if (inst.zoom) SchermZoom = *inst.zoom;
    m_chkGeenVoorscherm->setChecked(false);
    if (m_o.editor) {
        // The editor's window: four sizes, and "Toon de Meldingen" waits for a chosen moment
        // (nothing is chosen before the first fetch wrote the settings).
        frame->setTitle(QStringLiteral("Ophalen en Tonen van de Internet-afmeldingen."));
        m_opt1[4]->hide();
        // With the fifth size hidden, a stored 4 (55%) has no button here and falls back to 0, the
        // full size.
        if (SchermZoom > 3) SchermZoom = 0;
        if (!QFileInfo::exists(tlm::PadIn(m_dataMap, QStringLiteral("Quellor.ini")))) m_cmbSpeeldag->setCurrentIndex(-1);
        toon->setEnabled(m_cmbSpeeldag->currentIndex() >= 0);
        connect(m_cmbSpeeldag, &QComboBox::currentIndexChanged, toon, [toon](int i) { toon->setEnabled(i >= 0); });
        // The hidden box keeps the skip of the settings file.
        m_chkGeenVoorscherm->setChecked(inst.geenVoorscherm == 1);
    }
    m_opt1[(SchermZoom >= 0 && SchermZoom <= 4) ? SchermZoom : 0]->setChecked(true);
    // The size is fixed only now, because hiding the fifth size changes what the layout asks for.
    setFixedSize(sizeHint());
    // Skipped: fetch and show at once, before this window is ever shown.
    if (m_chkGeenVoorscherm->isChecked()) cmdToon_Click();
}

void frmAfmHalen::PlaatsRechtsIn(const QWidget* hoofd) {
    if (!hoofd) return;
    const QRect h = hoofd->frameGeometry();
    // The window already has its fixed size, so its place can be worked out before it is shown.
    // QRect::right() is the last pixel inside the rectangle, hence the + 1 below: a main frame
    // from 100 with width 1000 has right() 1099, and a window 400 wide with its frame goes to 700
    // and ends at the same edge.
    const QSize k = size().grownBy(tlm::VerwachtKader(this));
    move(h.right() + 1 - k.width(), h.top() + (h.height() - k.height()) / 2);
}

frmAfmHalen::~frmAfmHalen() = default;

DatumOptie frmAfmHalen::optie() const {
    return m_optToon[1]->isChecked() ? DatumOptie::B : m_optToon[2]->isChecked() ? DatumOptie::C : DatumOptie::A;
}

bool frmAfmHalen::eventFilter(QObject* o, QEvent* e) {
    // Ctrl+Shift with the left button unlocks (or locks) the domain.
    if (o == m_txtDomeinNaam && e->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(e);
        if (me->button() == Qt::LeftButton && (me->modifiers() & Qt::ControlModifier) && (me->modifiers() & Qt::ShiftModifier))
            m_txtDomeinNaam->setReadOnly(!m_txtDomeinNaam->isReadOnly());
    }
    return QWidget::eventFilter(o, e);
}

// False stands for no choice, no folder, a failed download or an unreadable file. A missing file,
// or one that could not be rewritten, only gives a warning: the round goes on and the overview
// opens with what m_g holds. m_o.meldingen has to be set, since it is used without a test.
bool frmAfmHalen::cmdToon_Click() {
    tlm::Meldingen& m = *m_o.meldingen;
    // -1 is an empty box and 0 the first entry; neither counts as a choice.
    if (m_cmbSpeeldag->currentIndex() <= 0) {
        m.waarschuwing(QStringLiteral("U moet een speeldag kiezen!"));
        return false;
    }
    const QString moment = m_cmbSpeeldag->currentText();
    QString fout;
    if (!tlm::MaakMap(modAlg::AfmeldDataMap(m_dataMap), &fout)) {
        m.waarschuwing(fout);
        return false;
    }
    const QString pad = modAlg::AfmeldBestandPad(m_dataMap, moment);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool gehaald = modAlg::DownloadAfmeldbestand(m_http, modAlg::MaakAfmeldURL(m_txtDomeinNaam->text(), moment), pad, m);
    QApplication::restoreOverrideCursor();
    // So far m_g and an open overview are untouched: after a failed download the earlier notices
    // stay as they were.
    if (!gehaald) return false;
    // The editor keeps an open overview: it only comes to the front, and picks the new
    // notices up at its next redraw.
    const bool houden = m_o.editor && m_toon;
    if (m_toon && !houden) m_toon->close();

    // Line ends, reading and sorting, the dates.
    m_g = AfmeldGegevens{};
    // Set after the reset, which would wipe them, and before the reading. The reset assigns into
    // the same object, so the reference held by an open overview stays valid.
    m_g.GekozenSpeeldag = moment;
    m_g.AlleenTLMid = m_o.editor;
    QString leesfout;
    const modAlg::Inlezing r = modAlg::MeldingenInlezen(m_g, pad, optie(), vandaag(), &leesfout);
    if (r == modAlg::Inlezing::Onleesbaar) {
        // No notice of a copy that does not read whole: nothing is shown as if it were all.
        m.waarschuwing(leesfout + QStringLiteral("\r\n\r\nEr zijn geen meldingen ingelezen."));
        if (houden) {
            // The kept overview still shows the earlier notices, which m_g no longer holds;
            // drawing again brings the page in line with m_g.
            m_toon->Vernieuwen();
            m_toon->raise();
        }
        return false;
    }
    if (r == modAlg::Inlezing::NietHerschreven) m.waarschuwing(QStringLiteral("Fout bij het lezen van PcMapfile!"));
    if (r == modAlg::Inlezing::Ontbreekt) m.waarschuwing(QStringLiteral("Geen Afmeld-bestand aanwezig."));
    const QString onleesbaar = OnleesbaarBericht(m_g, QDir::toNativeSeparators(pad));
    if (!onleesbaar.isEmpty()) m.waarschuwing(onleesbaar);
    tlm::ZegAanpassingen(m, m_g.Aangepast);

    if (houden) {
        m_toon->raise();
        m_toon->activateWindow();
    } else {
        // This window is the parent, but the overview deletes itself on closing, which is why
        // m_toon is a QPointer. The zoom is taken at this moment; another size chosen later does
        // not change an overview that is kept open.
        m_toon = new frmToon(m_g, m_o, optie(), SchermZoom, this);
        m_toon->show();
        // The overview takes over the skip, and this window goes once it is open; it stays
        // alive (hidden) while the overview reads its notices, and closes with it.
        m_zonderVoorscherm = m_chkGeenVoorscherm->isChecked();
        m_chkGeenVoorscherm->setChecked(false);
    }
    // In the skip case the function ends here, without writing Quellor.ini. With a kept overview
    // this block runs again at the next fetch; the unique connection then still leads to one
    // close.
    if (m_zonderVoorscherm) {
        hide();
        // Queued: the overview is gone by then, and nothing runs if this window went first.
        connect(m_toon, &QObject::destroyed, this, &QWidget::close,
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
        return true;
    }
    m_chkGeenVoorscherm->setChecked(false);
    modAlg::QuellorInstellingen inst;
    inst.speeld = m_cmbSpeeldag->currentIndex();
    inst.domein = m_txtDomeinNaam->text();
    inst.zoom = SchermZoom;
    // The overview is open all the same; only the choices are not kept for the next time.
    std::vector<tlm::AndersGezet> anders;
    // m_gelezen moves on only after a successful write, so after a failed one the next save again
    // compares with the values last known to be in the file.
    if (!modAlg::SchrijfQuellorIni(m_dataMap, inst, m_gelezen, &anders))
        m_o.meldingen->waarschuwing(QStringLiteral("Het bestand Quellor.ini kan niet worden opgeslagen."));
    else
        m_gelezen = inst;
    if (!anders.empty()) m_o.meldingen->informatie(tlm::AndersGezetTekst(tlm::PadIn(m_dataMap, QStringLiteral("Quellor.ini")), anders));
    return true;
}

void frmAfmHalen::closeEvent(QCloseEvent* e) {
    // m_toon is null when the overview went first, as in the skip case, where its destruction
    // brings this close about.
    if (m_toon) m_toon->close();
    QWidget::closeEvent(e);
}

}  // namespace afmelding
