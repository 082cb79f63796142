/*
 * Shows the control files and the fonts in two blocks of rows, and fills in their status when the
 * button is pressed. The constructor takes the names from Besturingen and Lettertypen and leaves
 * the status labels empty. A press sets the status of the control files, then checks the fonts and
 * keeps the results in m_fonts, from which the summary is made last. Nothing is installed or
 * copied; the window only reports.
 */
#include "frmMain.h"

#include "Vensterdelen.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace setupaid {

namespace {

// A column of names, each with its status label beside it.
void SetupRijen(QWidget* ouder, const QStringList& namen, const QString& naamNaam, std::vector<QLabel*>& naamLabels,
                const QString& statusNaam, std::vector<QLabel*>& status) {
    // The grid becomes the layout of the box itself. Row k adds one label to each vector, so the
    // same index in both means the same row, and the object names end in that index, such as
    // lblOcx0 and lblStatus0.
    auto* rooster = new QGridLayout(ouder);
    for (int k = 0; k < namen.size(); ++k) {
        auto* n = new QLabel(namen[k], ouder);
        n->setObjectName(naamNaam + QString::number(k));
        auto* l = new QLabel(ouder);
        l->setObjectName(statusNaam + QString::number(k));
        rooster->addWidget(n, k, 0);
        rooster->addWidget(l, k, 1);
        naamLabels.push_back(n);
        status.push_back(l);
    }
    // Spare width goes to the status column, whose texts are longer and arrive only later.
    rooster->setColumnStretch(1, 1);
}

}  // namespace

// The Omgeving is moved into the window and decides at each check which files exist. All parts are
// laid out before the size is fixed, since that is taken from sizeHint: the width becomes at least
// 520, the height stays as the layout asks.
frmMain::frmMain(Omgeving omgeving, QWidget* ouder) : QWidget(ouder), m_o(std::move(omgeving)) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("TLM-setupaid"));
    auto* lay = new QVBoxLayout(this);
    auto* kop = new QLabel(QStringLiteral("Installeren van hulpbestanden nodig voor o.a. Talmoro (TLM)."), this);
    kop->setStyleSheet(QStringLiteral("font-weight: bold"));
    lay->addWidget(kop);
    lay->addWidget(new QLabel(QStringLiteral("(Als 'Halvisto' op de pc aanwezig is dan is dit niet nodig)"), this));

    auto* ocx = new QGroupBox(QStringLiteral("Besturingsbestanden"), this);
    SetupRijen(ocx, Besturingen(), QStringLiteral("lblOcx"), lblOcx, QStringLiteral("lblStatus"), lblStatus);
    lay->addWidget(ocx);

    QStringList fonts;
    // In the order of Lettertypen, which is also the order of the check results, so that each
    // status lands beside its own font.
    for (const Lettertype& l : Lettertypen()) fonts << l.naam;
    auto* ttf = new QGroupBox(QStringLiteral("Lettertypen waarmee de programma's printen"), this);
    SetupRijen(ttf, fonts, QStringLiteral("lblTTF"), lblTTF, QStringLiteral("lblTTFstatus"), lblTTFstatus);
    lay->addWidget(ttf);

    cmdStarten = tlm::Knop(QStringLiteral("Controleer"), QStringLiteral("cmdStarten"), this);
    lay->addWidget(cmdStarten, 0, Qt::AlignLeft);
    // Still empty when the window gets its fixed size, so the layout cannot know the height of the
    // summary. The minimum height below reserves it; without that a long summary would be cut off.
    lblResultaat = new QLabel(this);
    lblResultaat->setObjectName(QStringLiteral("lblResultaat"));
    lblResultaat->setWordWrap(true);
    // Room for the longest summary: four lines.
    lblResultaat->setMinimumHeight(4 * lblResultaat->fontMetrics().lineSpacing());
    lblResultaat->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lay->addWidget(lblResultaat);

    auto* kader = new QGroupBox(this);
    auto* kl = new QVBoxLayout(kader);
    auto* uitleg = new QLabel(QStringLiteral("Op Linux printen de programma's met de lettertypen uit de pakketten "
                                             "'fonts-liberation' en 'fonts-dejavu-core'. Ontbreekt er een, installeer dan het "
                                             "genoemde pakket, bijvoorbeeld met 'sudo apt-get install fonts-liberation'."),
                              kader);
    uitleg->setWordWrap(true);
    kl->addWidget(uitleg);
    lay->addWidget(kader);

    auto* onder = new QHBoxLayout;
    onder->addWidget(new QLabel(QStringLiteral("Versie 101a"), this));
    onder->addStretch(1);
    cmdEinde = tlm::Knop(QStringLiteral("Einde"), QStringLiteral("cmdEinde"), this);
    onder->addWidget(cmdEinde);
    lay->addLayout(onder);

    connect(cmdStarten, &QPushButton::clicked, this, &frmMain::cmdStarten_Click);
    connect(cmdEinde, &QPushButton::clicked, this, &QWidget::close);

    // A fixed size, centred on the screen.
    setFixedSize(sizeHint().expandedTo(QSize(520, 0)));
    // Comes after the size is fixed, because rect() must give the final size for the centre to be
    // right.
    if (QScreen* s = QApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}

// The summary must come last: it reads m_fonts, which cmdInstallTTF_Click fills anew at each
// press.
void frmMain::cmdStarten_Click() {
    cmdCopyFile_Click();
    cmdInstallTTF_Click();
    lblResultaat->setText(Samenvatting(m_fonts));
}

// The same text for each control file; nothing on the computer is looked at.
void frmMain::cmdCopyFile_Click() {
    for (QLabel* l : lblStatus) l->setText(BesturingStatus());
}

// Checks again at every call, so a package installed in the meantime shows up at the next press.
// Results and labels are matched by index: if a file of Arial Narrow is missing, label 1 names
// fonts-liberation. The loop stops at the shorter of the two lists.
void frmMain::cmdInstallTTF_Click() {
    m_fonts = ControleerLettertypen(m_o);
    for (size_t i = 0; i < lblTTFstatus.size() && i < m_fonts.size(); ++i) lblTTFstatus[i]->setText(m_fonts[i].tekst);
}

}  // namespace setupaid
