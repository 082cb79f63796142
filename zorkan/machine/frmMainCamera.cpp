// The operator window's menu bar and the camera's choices: "&Formaat..." chooses the format
// of the camera device, "C&amera..." the device itself, each from what the platform's camera
// layer lists.
#include "Camera.h"
#include "Maakhulp.h"
#include "Melding.h"
#include "Staat.h"
#include "Vensters.h"
#include "frmMain.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A list to choose one entry from, the current one selected: the chosen row after OK, -1 after
// Cancel.
int CameraKeuze(frmMain& f, const char* naam, const QString& titel, const QString& uitleg, const QStringList& keuzes, int huidig) {
    // The dialog lives on the stack and owns its widgets, so the chosen row must be read before
    // the function returns.
    QDialog d(&f);
    d.setObjectName(QLatin1String(naam));
    d.setWindowTitle(titel);
    auto* lay = new QVBoxLayout(&d);
    lay->addWidget(new QLabel(uitleg, &d));
    auto* lijst = new QListWidget(&d);
    lijst->setObjectName(QStringLiteral("lstKeuze"));
    lijst->addItems(keuzes);
    // A source with nothing chosen passes -1, which falls outside the list and opens it on row 0;
    // with three entries, 2 stays 2 but 3 becomes 0.
    lijst->setCurrentRow(huidig >= 0 && huidig < keuzes.size() ? huidig : 0);
    lijst->setMinimumSize(320, 160);
    lay->addWidget(lijst);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("OK"), &d);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    auto* annuleren = new QPushButton(QStringLiteral("Annuleren"), &d);
    annuleren->setObjectName(QStringLiteral("cmdAnnuleren"));
    knoppen->addWidget(ok);
    knoppen->addWidget(annuleren);
    lay->addLayout(knoppen);
    QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
    QObject::connect(annuleren, &QPushButton::clicked, &d, &QDialog::reject);
    QObject::connect(lijst, &QListWidget::itemDoubleClicked, &d, &QDialog::accept);
    // With voorModaal set, no modal loop runs: the callback must press a button or call accept
    // itself. If it does neither, result() is still Rejected and the caller gets -1.
    const int uitkomst = f.voorModaal ? (f.voorModaal(d), d.result()) : d.exec();
    return uitkomst == QDialog::Accepted ? lijst->currentRow() : -1;
}

}  // namespace

// Needs the window's other controls to exist already, because they are shifted down here. It must
// run once: a second call would add another bar and shift everything again.
void frmMain::BouwMenubalk() {
    menuBalk = new QMenuBar(this);
    menuBalk->setObjectName(QStringLiteral("menuBalk"));
    QMenu* instellingen = menuBalk->addMenu(QStringLiteral("&Instellingen"));
    mnuFormat = instellingen->addAction(QStringLiteral("&Formaat..."));
    mnuSource = instellingen->addAction(QStringLiteral("C&amera..."));
    Wijzigingen = menuBalk->addAction(QStringLiteral("&Laatste wijzigingen"));
    mnuAbout = menuBalk->addAction(QStringLiteral("&About..."));
    mnuExit = menuBalk->addAction(QStringLiteral("&Sluiten"));
    connect(mnuFormat, &QAction::triggered, this, &frmMain::mnuFormat_Click);
    connect(mnuSource, &QAction::triggered, this, &frmMain::mnuSource_Click);
    connect(Wijzigingen, &QAction::triggered, this, [this] { ToonVenster<frmUpdate>(this, st); });
    connect(mnuAbout, &QAction::triggered, this, [this] { ToonVenster<frmAbout>(this, st); });
    connect(mnuExit, &QAction::triggered, this, &frmMain::cmdEinde_Click);
    // everything else stands below the bar
    const int h = menuBalk->sizeHint().height();
    // Only direct children move, since nested controls travel with their parent; children that are
    // windows of their own keep their place on the screen. With a bar 22 high, a control at y 8
    // goes to y 30.
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w != menuBalk && !w->isWindow()) w->move(w->x(), w->y() + h);
    menuBalk->setGeometry(0, 0, width(), h);
    // The window grows by the same height, so the controls at the bottom still fit.
    resize(width(), height() + h);
}

// Gives null when there is no reader or the reader is not a CameraKaartLezer; every caller has to
// check for that.
zorkan::BeeldBron* frmMain::Beeldbron() const {
    auto* camera = dynamic_cast<zorkan::CameraKaartLezer*>(st.lezer);
    return camera ? camera->bron() : nullptr;
}

void frmMain::mnuFormat_Click() {
    zorkan::BeeldBron* bron = Beeldbron();
    const QStringList formaten = bron ? bron->formaten() : QStringList();
    if (formaten.isEmpty()) {
        // An empty list has two causes: a device is chosen but reports no formats, or there is no
        // source or device at all. From here on bron cannot be null, as only a source can have
        // filled the list.
        st.meldingen.waarschuwing(bron && bron->apparaat() >= 0 ? QStringLiteral("Deze camera geeft geen beeldformaten op.")
                                                                : QStringLiteral("Er is geen camera gekozen."));
        return;
    }
    const int keuze = CameraKeuze(*this, "frmVideoFormaat", QStringLiteral("Beeldformaat"),
                                  QStringLiteral("Kies het beeldformaat van de camera:"), formaten, bron->formaat());
    // Row numbers serve directly as format indexes, so the list must keep the order in which the
    // source gave it.
    if (keuze >= 0) bron->kiesFormaat(keuze);
}

void frmMain::mnuSource_Click() {
    zorkan::BeeldBron* bron = Beeldbron();
    const QStringList apparaten = bron ? bron->apparaten() : QStringList();
    if (apparaten.isEmpty()) {
        st.meldingen.waarschuwing(QStringLiteral("Er is geen camera gevonden."));
        return;
    }
    const int keuze = CameraKeuze(*this, "frmVideoBron", QStringLiteral("Camera"), QStringLiteral("Kies de camera van de machine:"),
                                  apparaten, bron->apparaat());
    // Cancelling must not reach kiesApparaat, not even with the current index, since a source may
    // drop its chosen format there.
    if (keuze < 0) return;
    bron->kiesApparaat(keuze);
    ToonCameraGevonden();
}

// Copies the reader's connection state into st.CameraAangesloten. Opwarmen and VernieuwCapWin go
// by that stored flag, so this must run after each change of device or connection.
void frmMain::ToonCameraGevonden() {
    st.CameraAangesloten = st.lezer && st.lezer->aangesloten() ? 1 : 0;
    const QString tekst = st.CameraAangesloten ? QString() : QStringLiteral("Camera niet aangesloten");
    lblCamFound->setText(tekst);
    // QLabel holds either a text or a picture, and setText drops the picture. So a connected
    // camera's last picture is left alone, while a lost camera replaces it with the message.
    if (!st.CameraAangesloten || pic1->pixmap().isNull()) pic1->setText(tekst);
}

// With a camera and a card set the camera settles over twenty readings at start-up; pic1
// then shows the card under it.
void frmMain::Opwarmen() {
    // Tests the stored flag and does not ask the reader again, so ToonCameraGevonden must have set
    // it before.
    if (!st.CameraAangesloten || st.GekozenKaartSoort == 0) return;
    for (int i = 0; i < 20; ++i) LeesHandmatig(false);
}

// ------------------------------------------------------------------ live preview

void frmMain::BouwCapWin() {
    // under the camera picture, over what stands there while it is shown
    capWin = zorkan::MaakLabel(this, "ZKcapWin", QString(), pic1->x(), pic1->y() + pic1->height() + 8, 320, 240);
    capWin->setStyleSheet(QStringLiteral("background: black; color: #a0a0a0;"));
    capWin->setAlignment(Qt::AlignCenter);
    capWin->hide();
    // The timer is only prepared here; chkCapWinAan_Click starts and stops it, so a hidden preview
    // asks the camera for nothing.
    capTimer = new QTimer(this);
    capTimer->setObjectName(QStringLiteral("capTimer"));
    capTimer->setInterval(100);  // the preview rate
    connect(capTimer, &QTimer::timeout, this, &frmMain::VernieuwCapWin);
}

void frmMain::chkCapWinAan_Click() {
    // the camera is disconnected and connected again, the preview shown or hidden by the box
    if (zorkan::BeeldBron* bron = Beeldbron()) bron->verbindOpnieuw();
    // Must come between the reconnection and the first preview: VernieuwCapWin reads the flag set
    // here and would otherwise judge by the old connection.
    ToonCameraGevonden();
    const bool aan = chkCapWinAan->isChecked();
    capWin->setVisible(aan);
    if (aan) {
        // Raised because it overlaps other controls, and drawn once directly so that the first
        // picture does not wait 100 ms for the timer.
        capWin->raise();
        VernieuwCapWin();
        capTimer->start();
    } else {
        capTimer->stop();
    }
    update();
}

// Runs from the timer and directly from chkCapWinAan_Click. It takes voorbeeld() and not a
// reading, so the recognition is not involved.
void frmMain::VernieuwCapWin() {
    zorkan::BeeldBron* bron = Beeldbron();
    const QImage beeld = bron && st.CameraAangesloten ? bron->voorbeeld() : QImage();
    if (beeld.isNull()) {
        capWin->setPixmap(QPixmap());
        capWin->setText(QStringLiteral("Geen camerabeeld"));
        return;
    }
    // The picture is stretched to fill the label, so proportions may change: 1280 x 720 becomes
    // 320 x 240, divided by 4 across and by 3 down. Setting it also removes an earlier "Geen
    // camerabeeld".
    capWin->setPixmap(QPixmap::fromImage(beeld.scaled(capWin->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}
