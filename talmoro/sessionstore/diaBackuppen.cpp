/*
 * Builds the backup dialog in code and hands the real work, making, restoring and deleting, to
 * modBackup, with the same Staat each time. The texts in the name box and the chosen-backup box
 * are the dialog's state: their textChanged handlers do most of the enabling of buttons, so the
 * click handlers mainly set or clear a text. Picking from the list fills the chosen box, and
 * starting on a new name empties it again. A successful restore closes the dialog and then calls
 * Beeindig, which by default ends the program.
 */
#include "diaBackuppen.h"

#include "Staat.h"
#include "modAlgemeen.h"
#include "modBackup.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <QDir>

namespace talmoro {

namespace {
// The busy pointer while 7za runs.
struct BackupBezig {
    // Qt keeps override cursors on a stack, so this call needs one matching restore. The
    // destructor gives it when the block ends, also when an exception leaves the block.
    BackupBezig() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BackupBezig() { QApplication::restoreOverrideCursor(); }
};
}  // namespace

// The order is widgets, layouts, first filling, connections. No handler runs during the filling,
// so the buttons that need a text are disabled by hand, and the handlers take over from that
// starting point.
diaBackuppen::diaBackuppen(Staat& st, QWidget* ouder) : QDialog(ouder), m_st(st) {
    setObjectName(QStringLiteral("diaBackuppen"));
    setWindowTitle(QStringLiteral("Backuppen"));
    // exit() asks the event loop to stop and then returns, so code after the call still runs.
    Beeindig = [] { QCoreApplication::exit(0); };
    const auto knop = [this](const char* naam, const QString& tekst) {
        auto* b = new QPushButton(tekst, this);
        b->setObjectName(QString::fromLatin1(naam));
        // Push buttons in a QDialog are auto-default, and Enter in a line edit would press one of
        // them. With this off, Enter in the name box starts no action.
        b->setAutoDefault(false);
        return b;
    };
    const auto label = [this](const char* naam, const QString& tekst) {
        auto* l = new QLabel(tekst, this);
        l->setObjectName(QString::fromLatin1(naam));
        l->setWordWrap(true);
        return l;
    };
    txtBUmap = new QLineEdit(st.BackupStandaardMap, this);
    txtBUmap->setObjectName(QStringLiteral("txtBUmap"));
    txtBUmap->setReadOnly(true);
    txtMaakBUnaam = new QLineEdit(this);
    txtMaakBUnaam->setObjectName(QStringLiteral("txtMaakBUnaam"));
    // QLineEdit has no signal for gaining focus, so eventFilter catches the event. txtBUgekozen,
    // which the filter uses, is made a few lines on, before the dialog can be shown and receive
    // focus.
    txtMaakBUnaam->installEventFilter(this);
    cmdPatroon = knop("cmdPatroon", QStringLiteral("Of kies het patroon van een 'Gekozen backup' rechts"));
    cmdMaakBackup = knop("cmdMaakBackup", QStringLiteral("Maak de Backup"));
    cmdMaakBackup->setEnabled(false);
    lstBU = new QListWidget(this);
    lstBU->setObjectName(QStringLiteral("lstBU"));
    txtBUgekozen = new QLineEdit(this);
    txtBUgekozen->setObjectName(QStringLiteral("txtBUgekozen"));
    txtBUgekozen->setReadOnly(true);
    cmdBUterug = knop("cmdBUterug", QStringLiteral("Terugzetten backup"));
    cmdBUterug->setEnabled(false);
    cmdVerwBU = knop("cmdVerwBU", QStringLiteral("Verwijder deze backup uit de standaardmap"));
    cmdVerwBU->setEnabled(false);
    cmdEinde = knop("cmdEinde", QStringLiteral("Terug"));
    Label7 = label("Label7", QStringLiteral("Een backup bevat de data van ALLE Zittingen en Competities, Spelers en de "
                                            "benodigde instellingen."));
    Label8 = label("Label8", QStringLiteral("Een backup wordt gebruikt om de genoemde gegevens over te brengen naar een "
                                            "andere pc."));
    Label5 = label("Label5", QStringLiteral("De gemaakte backups worden geplaatst in de Standaardmap (zie boven), van "
                                            "waar ze via 'Verkenner' kunnen worden bereikt."));
    Label6 = label("Label6", QStringLiteral("Ontvangen backups moeten ook in deze Standaardmap worden geplaatst.\r\n"
                                            " Zorg dat de naam verschilt van de bestaande namen!"));

    auto* frame1 = new QGroupBox(QStringLiteral("Maken van een Backup"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* f1 = new QVBoxLayout(frame1);
    f1->addWidget(new QLabel(QStringLiteral("Type hier de naam voor de nieuwe backup:"), frame1));
    // Adding a widget to a layout that belongs to a group box makes the box its parent, so widgets
    // created with the dialog as parent move into the frame here.
    f1->addWidget(txtMaakBUnaam);
    f1->addWidget(new QLabel(QStringLiteral("(gebruik letters en/of cijfers,  geen vreemde tekens)"), frame1));
    f1->addWidget(cmdPatroon);
    f1->addWidget(cmdMaakBackup, 0, Qt::AlignHCenter);
    for (QLabel* l : {Label7, Label8, Label5, Label6}) f1->addWidget(l);
    f1->addStretch();
    auto* frame2 = new QGroupBox(QStringLiteral("Terugzetten van een Backup"), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* f2 = new QVBoxLayout(frame2);
    f2->addWidget(new QLabel(QStringLiteral("Kies een Backup uit de standaardmap:"), frame2));
    f2->addWidget(lstBU);
    f2->addWidget(new QLabel(QStringLiteral("Gekozen backup:"), frame2));
    f2->addWidget(txtBUgekozen);
    f2->addWidget(cmdBUterug, 0, Qt::AlignHCenter);
    f2->addWidget(cmdVerwBU, 0, Qt::AlignLeft);

    auto* kop = new QHBoxLayout;
    kop->addWidget(new QLabel(QStringLiteral("Standaard-map voor alle Backups is:"), this));
    kop->addWidget(txtBUmap, 1);
    auto* frames = new QHBoxLayout;
    frames->addWidget(frame1, 1);
    frames->addWidget(frame2, 1);
    auto* l = new QVBoxLayout(this);
    l->addLayout(kop);
    l->addLayout(frames);
    l->addWidget(cmdEinde, 0, Qt::AlignRight);
    resize(820, 520);

    // An existing folder is listed; a missing one is made and, being new, has nothing to list. If
    // that fails the user is warned and the dialog still opens, with an empty list.
    if (QFileInfo(st.BackupStandaardMap).isDir()) ToonBackups();
    else if (!modAlgemeen::MaakMapAlsNodig(st.BackupStandaardMap))
        st.meldingen().waarschuwing(QStringLiteral("De backupmap '") + QDir::toNativeSeparators(st.BackupStandaardMap) +
                                    QStringLiteral("' kan niet worden gemaakt."));

    // setText fires the textChanged handler below, which enables cmdBUterug; cmdVerwBU is enabled
    // here, after a pick from the list. Moving with the arrow keys gives no itemClicked, so the
    // highlighted row can differ from the chosen box.
    connect(lstBU, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) {
        txtBUgekozen->setText(i->text());
        cmdVerwBU->setEnabled(true);
    });
    connect(txtBUgekozen, &QLineEdit::textChanged, this, [this](const QString& t) {
        const bool gekozen = !t.trimmed().isEmpty();
        cmdBUterug->setEnabled(gekozen);
        // Clearing the chosen box is thus enough to disable both restore and delete; the other
        // handlers rely on that.
        if (!gekozen) cmdVerwBU->setEnabled(false);
    });
    connect(txtMaakBUnaam, &QLineEdit::textChanged, this, [this](const QString& t) {
        cmdMaakBackup->setEnabled(!t.trimmed().isEmpty());
        txtBUgekozen->clear();
    });
    connect(cmdPatroon, &QPushButton::clicked, this, [this] {
        // With "Club01" chosen, the name box becomes "Club01", its handler enables cmdMaakBackup
        // and clears the chosen box, and that in turn disables cmdBUterug and cmdVerwBU.
        if (!txtBUgekozen->text().isEmpty()) txtMaakBUnaam->setText(txtBUgekozen->text());
    });
    connect(cmdMaakBackup, &QPushButton::clicked, this, &diaBackuppen::cmdMaakBackup_Click);
    connect(cmdBUterug, &QPushButton::clicked, this, &diaBackuppen::cmdBUterug_Click);
    connect(cmdVerwBU, &QPushButton::clicked, this, &diaBackuppen::cmdVerwBU_Click);
    connect(cmdEinde, &QPushButton::clicked, this, &QDialog::accept);
}

bool diaBackuppen::eventFilter(QObject* o, QEvent* e) {
    if (o == txtMaakBUnaam && e->type() == QEvent::FocusIn) txtBUgekozen->clear();
    // Passing the event on matters: returning true would keep the focus event from the line edit
    // itself.
    return QDialog::eventFilter(o, e);
}

void diaBackuppen::ToonBackups() {
    lstBU->clear();
    lstBU->addItems(modBackup::ToonBackups(m_st));
}

void diaBackuppen::cmdMaakBackup_Click() {
    // Declared outside the block so that the result outlives the busy pointer, which is gone
    // before the list is refreshed.
    modBackup::Uitkomst u;
    {
        BackupBezig bezig;
        u = modBackup::MaakBackup(m_st, txtMaakBUnaam->text().trimmed());
    }
    ToonBackups();
    // Clearing the name disables cmdMaakBackup through textChanged. After any other result the
    // name stays for another try.
    if (u == modBackup::Uitkomst::Gelukt) txtMaakBUnaam->clear();
}

void diaBackuppen::cmdBUterug_Click() {
    modBackup::Uitkomst u;
    {
        BackupBezig bezig;
        u = modBackup::ZetBackupTerug(m_st, txtBUgekozen->text().trimmed());
    }
    // Without success the dialog stays open with the choice intact.
    if (u != modBackup::Uitkomst::Gelukt) return;
    accept();
    // Comes after accept(), so the dialog is already closed when the program is told to end.
    // Calling an empty std::function throws, hence the test.
    if (Beeindig) Beeindig();
}

void diaBackuppen::cmdVerwBU_Click() {
    const auto u = modBackup::VerwijderBackup(m_st, txtBUgekozen->text());
    // A cancelled deletion leaves list and choice as they were. Any other result rereads the
    // folder, but a failed one keeps the chosen name.
    if (u == modBackup::Uitkomst::Geannuleerd) return;
    ToonBackups();
    if (u == modBackup::Uitkomst::Gelukt) txtBUgekozen->clear();
}

}  // namespace talmoro
