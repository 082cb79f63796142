/*
 * Shows the hands of one board in a fixed-size dialog. The constructor settles size, position and
 * board, draws the picture once into m_beeld and lends that recording to the panel. Closing passes
 * through done, which empties the ScorekaartOpen flag in the shared state.
 */
#include "frmPicSpel.h"

#include "Getallen.h"
#include "MonitorKaart.h"
#include "Opnamevlak.h"
#include "Staat.h"
#include "TekenPaneel.h"
#include "frmToonLijnParen.h"
#include "modCTroutines.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QScreen>

frmPicSpel::frmPicSpel(talmoro::Staat& st, tlm::Printerkeuze& printer, int lijn, int spel, QWidget* ouder)
    : QDialog(ouder), m_st(st), m_beeld(std::make_unique<tlm::Opnamevlak>(
                                    tlm::Paginaformaat{modMonitorKaart::kSpelbeeldBreedte, modMonitorKaart::kSpelbeeldHoogte, {}})) {
    setObjectName(QStringLiteral("frmPicSpel"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    if (ouder) setWindowIcon(ouder->window()->windowIcon());
    const int beeldBreedte = mm(3975 / 56.7);
    Lijn = lijn;
    Spel = spel;
    setWindowTitle(QStringLiteral("Spelverdeling van spel ") + st.LijnTabel.waarde(lijn, 2) + QString::number(spel));
    // Wide enough for its caption beside the title bar's icon and buttons; the picture and
    // the buttons stand in the middle.
    const int breedte = std::max(beeldBreedte, TitelBreedte(windowTitle()));
    // Half the surplus goes left of the picture: a window of 300 pixels round a picture of 260
    // gives 20.
    const int dx = (breedte - beeldBreedte) / 2;
    setFixedSize(breedte, mm(3990 / 56.7));
    // Beside an open score card, else centred on the screen.
    QWidget* kaart = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == u"frmScorekaart" && w->isVisible()) kaart = w;
    // The flag alone is not enough, since the position is taken from the card's own window. A card
    // at x 100 with a frame 600 wide puts this dialog at x 700, with the tops level.
    if (st.ScorekaartOpen == u"SCOREKAART" && kaart) move(kaart->x() + kaart->frameGeometry().width(), kaart->y());
    else if (screen()) move(screen()->availableGeometry().center() - rect().center());
    // Position 3 with a table value of 9 becomes board 3 + 9 - 1 = 11. This has to follow the
    // caption, which keeps the position, and precede TekenSpelbeeld, which draws the board in
    // Spel.
    if (st.SpelverdelingVanMonitor == 1 && st.LijnTabel.waarde(lijn, 7) == u"1")
        Spel = spel + tlm::GeheelDeel(tlm::Val(modCTroutines::CTspecsWaarde(st, lijn, 1, 9))) - 1;
    modMonitorKaart::TekenSpelbeeld(st, *m_beeld, Lijn, Spel);
    picSpel = new TekenPaneel(this);
    picSpel->setObjectName(QStringLiteral("picSpel"));
    picSpel->setGeometry(dx, 0, mm(modMonitorKaart::kSpelbeeldBreedte), mm(modMonitorKaart::kSpelbeeldHoogte));
    picSpel->opname = m_beeld.get();
    cmdPrint = new QPushButton(QStringLiteral("Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setGeometry(dx + mm(1200 / 56.7), mm(3720 / 56.7), mm(735 / 56.7), mm(255 / 56.7));
    cmdTerug = new QPushButton(QStringLiteral("Terug"), this);
    cmdTerug->setObjectName(QStringLiteral("cmdTerug"));
    cmdTerug->setGeometry(dx + mm(2760 / 56.7), mm(3600 / 56.7), mm(1095 / 56.7), mm(375 / 56.7));
    cmdTerug->setStyleSheet(QStringLiteral("background: rgb(128,255,128);"));
    cmdTerug->setDefault(true);
    connect(cmdTerug, &QPushButton::clicked, this, &QDialog::accept);
    // The lambda holds printer by reference, so the caller's object must outlive this dialog.
    connect(cmdPrint, &QPushButton::clicked, this, [this, &printer] { PrintVensterbeeld(*this, printer, m_st); });
}

int frmPicSpel::TitelBreedte(const QString& titel) {
    // The title bar's font is the window system's: the application font, set bold by many,
    // and room for the icon, three buttons and the margins.
    QFont f = QApplication::font();
    f.setBold(true);
    return QFontMetrics(f).horizontalAdvance(titel) + 150;
}

// Defined here because the header only forward-declares Opnamevlak, and unique_ptr needs the
// complete type to delete it.
frmPicSpel::~frmPicSpel() = default;

void frmPicSpel::done(int r) {
    m_st.ScorekaartOpen.clear();
    QDialog::done(r);
}
