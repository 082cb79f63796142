/*
 * Runs the guide-card dialog for individual sessions, where a cell of the selection picture stands
 * for a player instead of a pair. The constructor fixes the rows and sizes GBSelectie in the
 * shared state, then builds the picture on it, selects everyone and reads the remark texts and the
 * playing schedule. Print, PDF and preview each read the options, place the cards and pass a
 * drawing function to a shared helper. Closing the dialog empties the selection again.
 */
#include "frmGidsbriefjesINDIV.h"

#include "Document.h"
#include "GidsRuns.h"
#include "Getallen.h"
#include "Melding.h"
#include "Opnamevlak.h"
#include "Printen.h"
#include "Staat.h"
#include "Vensterdelen.h"
#include "frmGBLijnTxt.h"
#include "frmToonGB.h"
#include "modzzIndvHaalop.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QDir>

// GBSelectie is sized before P7 is built, and chkAlle is ticked after its connection, since that
// signal is what makes the opening selection.
frmGidsbriefjesINDIV::frmGidsbriefjesINDIV(talmoro::Staat& st, tlm::Printerkeuze& printerkeuze, QWidget* ouder)
    : QDialog(ouder), m_st(st), m_printerkeuze(printerkeuze) {
    setObjectName(QStringLiteral("frmGidsbriefjesINDIV"));
    setWindowTitle(QStringLiteral("Printen van de gidsbriefjes"));
    if (ouder) setWindowIcon(ouder->windowIcon());
    toonModaal = [](QDialog& d) { d.exec(); };

    // One row per line; the window has room for fifteen.
    const int lijnen = std::max(0, m_st.LijnTabel.bovenRij());
    // The rows run from 1 without gaps, so a row and its line number are the same. A session of 17
    // lines gives rows 1 to 15 and the warning below.
    for (int l = 1; l <= std::min(lijnen, kMaxLijnen); ++l) m_rijen.push_back(l);
    // The number 15 is written out in the message and has to follow kMaxLijnen when that changes.
    if (lijnen > kMaxLijnen)
        m_st.meldingen().waarschuwing(QStringLiteral("Deze zitting heeft meer dan 15 lijnen; alleen de eerste 15 kunnen "
                                                     "hier gidsbriefjes krijgen."));
    int maxSpelers = 24;
    // The longest line sets the width, with 24 as the least: lines of 16 and 20 players give 24,
    // lines of 20 and 28 give 28, and a line of 120 is cut to 99 below.
    for (const int l : m_rijen) maxSpelers = std::max(maxSpelers, tlm::GeheelDeel(tlm::Val(m_st.LijnTabel.waarde(l, 3))));
    maxSpelers = std::min(maxSpelers, 99);  // two-digit player numbers
    // The row count can serve as the highest line number here because m_rijen has no gaps.
    m_st.GBSelectie = talmoro::Tabel2<int>(static_cast<int>(m_rijen.size()), maxSpelers);

    auto* kop = new QLabel(QStringLiteral("Alle 'groene' spelernummers worden geprint."), this);
    QFont vet = kop->font();
    vet.setBold(true);
    kop->setFont(vet);
    auto* kop3 = new QLabel(QStringLiteral("Klik in een vakje om losse spelers te selecteren."), this);
    P7 = new GidsSelectie(m_st, m_rijen, maxSpelers, false);
    auto* scroll = new QScrollArea(this);
    // The scroll area takes ownership of P7, which was made without a parent.
    scroll->setWidget(P7);
    // Capped at 1100 pixels, because a row can hold up to 99 cells; a wider picture scrolls
    // sideways.
    scroll->setMinimumWidth(std::min(P7->width() + 24, 1100));
    scroll->setMinimumHeight(std::min(P7->height() + 4, 260));
    chkAlle = new QCheckBox(QStringLiteral("Selecteer alles of niets"), this);
    chkAlle->setObjectName(QStringLiteral("chkAlle"));
    chkAlle->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));

    auto* frame = new QGroupBox(QStringLiteral("Informatie op de gidsbriefjes"), this);
    auto* fl = new QVBoxLayout(frame);
    chkZitnaam = new QCheckBox(QStringLiteral("Zittingnaam en datum vermelden"), frame);
    chkZitnaam->setObjectName(QStringLiteral("chkZitnaam"));
    chkSPnamen = new QCheckBox(QStringLiteral("Namen van speler en partner vermelden"), frame);
    chkSPnamen->setObjectName(QStringLiteral("chkSPnamen"));
    chkTegNamen = new QCheckBox(QStringLiteral("Namen van de tegenspelers vermelden"), frame);
    chkTegNamen->setObjectName(QStringLiteral("chkTegNamen"));
    // These boxes start ticked in each new window; this dialog neither loads them from the state
    // nor stores them there.
    for (QCheckBox* c : {chkZitnaam, chkSPnamen, chkTegNamen}) {
        c->setChecked(true);
        fl->addWidget(c);
    }
    auto* afstand = new QHBoxLayout;
    afstand->addWidget(new QLabel(QStringLiteral("Afstand tussen de gidsbriefjes (in mm):"), frame));
    cmbGBafstand = new QComboBox(frame);
    cmbGBafstand->setObjectName(QStringLiteral("cmbGBafstand"));
    for (int a = 0; a <= 30; ++a) cmbGBafstand->addItem(QString::number(a));
    // Takes effect because "10" is one of the entries 0 to 30; a text outside the list would leave
    // the first entry, 0, selected.
    cmbGBafstand->setCurrentText(QStringLiteral("10"));
    afstand->addWidget(cmbGBafstand);
    afstand->addStretch();
    fl->addLayout(afstand);
    auto* fk = new QHBoxLayout;
    cmdGBonderhoud = tlm::Knop(QStringLiteral("Opmerking-teksten tonen/maken"), QStringLiteral("cmdGBonderhoud"), frame);
    cmdToon1e = tlm::Knop(QStringLiteral("Toon 1e printblad"), QStringLiteral("cmdToon1e"), frame, QStringLiteral("#ffffc0"));
    fk->addWidget(cmdGBonderhoud);
    fk->addWidget(cmdToon1e);
    fk->addStretch();
    fl->addLayout(fk);

    cmdInvulbriefjes = tlm::Knop(QStringLiteral("Print persoonlijke SCORE-formulieren..."), QStringLiteral("cmdInvulbriefjes"), this);
    cmdAfdPrinten = tlm::Knop(QStringLiteral("Print alle geselecteerde (groene) gidsbriefjes ..."), QStringLiteral("cmdAfdPrinten"),
                              this, QStringLiteral("#c0ffc0"));
    // The same cards as a PDF file: for a club without a printer, or to print elsewhere.
    cmdPDF = tlm::Knop(QStringLiteral("PDF maken ..."), QStringLiteral("cmdPDF"), this);
    cmdPDF->setToolTip(QStringLiteral("Maakt van alle geselecteerde (groene) gidsbriefjes een PDF-bestand."));
    cmdEinde = tlm::Knop(QStringLiteral("Einde"), QStringLiteral("cmdEinde"), this, QStringLiteral("#80ff80"));
    auto* balk = new QHBoxLayout;
    balk->addStretch();
    balk->addWidget(cmdInvulbriefjes);
    balk->addWidget(cmdAfdPrinten);
    balk->addWidget(cmdPDF);
    balk->addStretch();
    balk->addWidget(cmdEinde);
    auto* kopRij = new QHBoxLayout;
    kopRij->addWidget(kop);
    kopRij->addStretch();
    kopRij->addWidget(chkAlle);
    auto* hoofd = new QVBoxLayout(this);
    hoofd->addLayout(kopRij);
    hoofd->addWidget(kop3);
    hoofd->addWidget(scroll, 1);
    hoofd->addWidget(frame);
    hoofd->addLayout(balk);

    connect(chkAlle, &QCheckBox::toggled, this, [this](bool aan) { P7->KiesAlles(aan); });
    connect(cmdGBonderhoud, &QPushButton::clicked, this, &frmGidsbriefjesINDIV::cmdGBonderhoud_Click);
    connect(cmdToon1e, &QPushButton::clicked, this, &frmGidsbriefjesINDIV::cmdToon1e_Click);
    connect(cmdAfdPrinten, &QPushButton::clicked, this, &frmGidsbriefjesINDIV::cmdAfdPrinten_Click);
    // A click has no use for the returned path, so it is dropped on purpose.
    connect(cmdPDF, &QPushButton::clicked, this, [this] { static_cast<void>(cmdPDF_Click()); });
    connect(cmdInvulbriefjes, &QPushButton::clicked, this, &frmGidsbriefjesINDIV::cmdInvulbriefjes_Click);
    connect(cmdEinde, &QPushButton::clicked, this, &QDialog::accept);

    // Changes the box from unticked to ticked, so toggled fires and P7 selects all players.
    chkAlle->setChecked(true);
    // The remark texts of the active session (single or competition session alike).
    if (!modGidsbriefjes::LeesGBopmVoorVenster(m_st) && m_st.GBopmGedeeltelijk)
        m_st.meldingen().waarschuwing(QStringLiteral("Het bestand '") +
                                      QDir::toNativeSeparators(modGidsbriefjes::GBopmBestand(m_st)) +
                                      QStringLiteral("' kan niet helemaal worden gelezen; de opmerkingen op de "
                                                     "gidsbriefjes zijn daarom niet volledig."));
    modzzIndvHaalop::LeesIndivSchema(m_st, tlm::GeheelDeel(tlm::Val(m_st.LijnTabel.waarde(1, 12))));
}

// Accept, reject and the close button all end here in QDialog, so no selection stays behind in the
// state. Showing the dialog again takes a new object, as only the constructor sizes the table.
void frmGidsbriefjesINDIV::done(int r) {
    m_st.GBSelectie = talmoro::Tabel2<int>(0, 0);
    QDialog::done(r);
}

void frmGidsbriefjesINDIV::Toon(QDialog& d) {
    // An empty std::function would throw when called, hence the fallback to exec.
    if (toonModaal) toonModaal(d);
    else d.exec();
}

modIndivGids::IndivOpties frmGidsbriefjesINDIV::Opties() const {
    // Filled by position. All three values are bool, so the compiler would not notice a swap; keep
    // them in the order of the fields of IndivOpties.
    return {chkZitnaam->isChecked(), chkSPnamen->isChecked(), chkTegNamen->isChecked()};
}

std::vector<modGidsbriefjes::KaartPlaats> frmGidsbriefjesINDIV::Kaarten(bool eersteBlad) const {
    // The sizes depend on the chosen spacing alone. The handlers compute them again for drawing
    // from the same list, so placing and drawing agree.
    return modGidsbriefjes::PlaatsKaarten(m_st, m_rijen, modGidsbriefjes::IndivKaartMaten(cmbGBafstand->currentText().toDouble()),
                                          false, eersteBlad);
}

void frmGidsbriefjesINDIV::cmdAfdPrinten_Click() {
    const auto o = Opties();
    const auto m = modGidsbriefjes::IndivKaartMaten(cmbGBafstand->currentText().toDouble());
    const auto plaatsen = Kaarten(false);
    // Captures the locals by reference, so the drawing function must not be kept after this call
    // returns.
    GidsPrintRun(m_st, m_printerkeuze, [&](tlm::Tekenvlak& v) { modIndivGids::TekenIndivKaarten(v, m_st, o, m, plaatsen); });
}

// Same steps as printing, on a PDF surface; the path from the helper goes back to the caller.
QString frmGidsbriefjesINDIV::cmdPDF_Click() {
    const auto o = Opties();
    const auto m = modGidsbriefjes::IndivKaartMaten(cmbGBafstand->currentText().toDouble());
    const auto plaatsen = Kaarten(false);
    return GidsPdfRun(m_st, [&](tlm::Tekenvlak& v) { modIndivGids::TekenIndivKaarten(v, m_st, o, m, plaatsen); });
}

void frmGidsbriefjesINDIV::cmdInvulbriefjes_Click() {
    // Passes on both a way to print the guide cards from here and the function that opens the
    // score-form window.
    GidsScoreformRun(m_st, [this] { cmdAfdPrinten_Click(); }, openInvulBriefjes);
}

void frmGidsbriefjesINDIV::cmdToon1e_Click() {
    // An empty text means there is nothing to report. Otherwise it is shown as it stands and no
    // preview follows.
    if (const QString zonder = GidsLijnenZonderSchema(m_st, QStringLiteral("gidsbriefjes")); !zonder.isEmpty()) {
        m_st.meldingen().waarschuwing(zonder);
        return;
    }
    const auto o = Opties();
    const auto m = modGidsbriefjes::IndivKaartMaten(cmbGBafstand->currentText().toDouble());
    // With true, only the cards of the first sheet are placed, which is all the preview shows.
    const auto plaatsen = Kaarten(true);
    GidsToonEersteBlad([&](tlm::Tekenvlak& v) { modIndivGids::TekenIndivKaarten(v, m_st, o, m, plaatsen); }, this, toonModaal);
}

void frmGidsbriefjesINDIV::cmdGBonderhoud_Click() {
    // Works on the same rows as the picture, so lines above the limit are not handed to it.
    frmGBLijnTxt venster(m_st, m_rijen, this);
    Toon(venster);
}
