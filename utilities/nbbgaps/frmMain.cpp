/*
 * Shows the numbers in use in a sorted list and reads them again on request. Laden settles once
 * which database file to use and keeps its path; NamenNaar_lstN1 opens that file, has the lines
 * made and puts them in the list. The button for refreshing goes straight to the second step, so
 * it does not ask for the scoring program again. A failure ends in one warning, an empty list and
 * LeesFoutLeden at 1.
 */
#include "frmMain.h"

#include "AccessBestand.h"
#include "BwsBestand.h"
#include "Melding.h"
#include "Vensterdelen.h"
#include "VrijeNummers.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace nbbgaps {

// The register and the messages are kept as references, so both must outlive the window. The
// controls belong to the window through their Qt parents and are not deleted by hand.
frmMain::frmMain(const platform::Register& reg, tlm::Meldingen& m, std::function<int()> kies, Opener open,
                 QWidget* ouder)
    : QWidget(ouder), m_reg(reg), m_meldingen(m), m_kies(std::move(kies)), m_open(std::move(open)) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Vrije lage NBB-nummers in NBB-2.8"));
    // Calling an empty std::function throws, so without an opener from the caller the usual one is
    // put in its place.
    if (!m_open) m_open = [](const QString& pad, QString* fout) { return platform::OpenBwsBestand(pad, fout); };

    auto* paneel = new QGroupBox(this);
    auto* kop1 = new QLabel(QStringLiteral("Reeds gebruikte lage NBB-nummers  (<9999) tbv TLM"), paneel);
    auto* kop2 = new QLabel(QStringLiteral("Gelezen in NBBR versie 2.8"), paneel);
    for (QLabel* k : {kop1, kop2}) {
        k->setStyleSheet(QStringLiteral("color: #0000FF; font-weight: bold"));
        k->setAlignment(Qt::AlignCenter);
    }
    lstN1 = new QListWidget(paneel);
    lstN1->setObjectName(QStringLiteral("lstN1"));
    // The list sorts its items as text. That gives the order of the numbers because they are
    // padded with spaces: "       250" comes before "      9998".
    lstN1->setSortingEnabled(true);
    // A fixed-width font, or the padded numbers would not line up.
    QFont vast = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    vast.setBold(true);
    lstN1->setFont(vast);
    auto* pl = new QVBoxLayout(paneel);
    pl->addWidget(kop1);
    pl->addWidget(kop2);
    pl->addWidget(lstN1, 1);

    cmdRefresh = tlm::Knop(QStringLiteral("Vernieuwen"), QStringLiteral("cmdRefresh"), this);
    cmdLeesAlleLeden = tlm::Knop(QStringLiteral("Lees alle leden"), QStringLiteral("cmdLeesAlleLeden"), this);
    cmdLeesAlleLeden->hide();
    cmdEinde = tlm::Knop(QStringLiteral("Einde"), QStringLiteral("cmdEinde"), this);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(cmdRefresh);
    knoppen->addStretch(1);
    knoppen->addWidget(cmdEinde);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(paneel, 1);
    lay->addLayout(knoppen);
    connect(cmdRefresh, &QPushButton::clicked, this, &frmMain::NamenNaar_lstN1);
    connect(cmdLeesAlleLeden, &QPushButton::clicked, this, &frmMain::NamenNaar_lstN1);
    connect(cmdEinde, &QPushButton::clicked, this, &QWidget::close);

    // A fixed size, centred on the screen.
    setFixedSize(480, 520);
    // rect() already has the fixed size here, which is why that is set first. On a free area of
    // 1920 by 1080 the centres are (959, 539) and (239, 259), so the window goes to (720, 280).
    if (QScreen* s = QApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}

// An empty path means that the message has already been given, so nothing is read.
void frmMain::Laden() {
    LedenBestand = BepaalLedenBestand(m_reg, m_kies, m_meldingen);
    if (!LedenBestand.isEmpty()) NamenNaar_lstN1();
}

// The error mark and the list are reset before anything can fail, so an earlier result never stays
// beside a new error.
void frmMain::NamenNaar_lstN1() {
    LeesFoutLeden = 0;
    lstN1->clear();
    if (LedenBestand.isEmpty()) return;
    QString fout;
    std::unique_ptr<platform::AccessBron> db = m_open(LedenBestand, &fout);
    const auto regels = db ? LeesGebruikteNummers(*db, LedenBestand, &fout) : std::nullopt;
    if (!regels) {
        // Nothing of a database read in part is listed; the reason names the file.
        LeesFoutLeden = 1;
        // An opener may return nothing without giving a reason; the warning then still names the
        // file.
        if (fout.isEmpty()) fout = QStringLiteral("Het bestand '") + LedenBestand + QStringLiteral("' kan niet worden geopend.");
        m_meldingen.waarschuwing(QStringLiteral("\r\nFout bij het lezen van het ledenbestand (vrije NBBnrs)!\r\n\r\n") +
                                 fout + QStringLiteral("\r\n"));
        return;
    }
    lstN1->addItems(*regels);
    if (lstN1->count() > 0) {
        // The list is sorted, so the last row holds the highest number: with 17, 250 and 9998 that
        // is row 2.
        lstN1->setCurrentRow(lstN1->count() - 1);
        lstN1->scrollToItem(lstN1->currentItem());
    }
}

}  // namespace nbbgaps
