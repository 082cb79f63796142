/*
 * Shows the score card of one board in a modal dialog, prints it and opens the deal beside it.
 * Screen and printer share one path: BerekenKaart works the card out in the shared state, then
 * TekenKaart records it on a surface, which goes either to the panel or to the print document.
 * ScorekaartOpen in that state tells the deal window to place itself beside the card. Both dialogs
 * clear it on closing, so it is set after an earlier window has been closed, not before.
 */
#include "frmScorekaart.h"

#include "MonitorKaart.h"
#include "MonitorVensters.h"
#include "Melding.h"
#include "Opnamevlak.h"
#include "Printen.h"
#include "Staat.h"
#include "TekenPaneel.h"
#include "Tekenvlak.h"
#include "Vensterdelen.h"
#include "frmPicSpel.h"
#include "Schuifvlak.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr double kKrtVensterBreedte = 8680 / 56.7;

}  // namespace

frmScorekaart::frmScorekaart(talmoro::Staat& st, tlm::Printerkeuze& printer, int lijn, int spel,
                             talmoro::KaartOpener opener, QWidget* ouder)
    : QDialog(ouder), m_st(st), m_printer(printer), m_opener(opener), m_kaart(std::make_unique<tlm::Opnamevlak>()) {
    setObjectName(QStringLiteral("frmScorekaart"));
    setWindowTitle(QStringLiteral("Scorekaart"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    if (ouder) setWindowIcon(ouder->window()->windowIcon());
    // Kept as a replaceable function, so that a caller can show the deal window without entering
    // exec.
    toonModaal = [](QDialog& d) { d.exec(); };
    Lijn = lijn;
    Spel = spel;
    st.ScorekaartOpen = QStringLiteral("SCOREKAART");
    pic1 = new TekenPaneel(this);
    pic1->setObjectName(QStringLiteral("pic1"));
    pic1->setAutoFillBackground(true);
    cmdTerug = new QPushButton(QStringLiteral("Terug"), this);
    cmdPrint = new QPushButton(QStringLiteral("Print scorekaart"), this);
    cmdToonSpelverd = new QPushButton(QStringLiteral("Toon Spelverdeling"), this);
    // Two lines in its 23.5 mm, as the caption wraps on the form.
    chkPrSpelVerd = new QCheckBox(QStringLiteral("Print inclusief\nspelverdeling"), this);
    chkWit = new QCheckBox(QStringLiteral("Achtergrond wit"), this);
    chkNamenZwart = new QCheckBox(QStringLiteral("Namen zwart"), this);
    Label1 = new QLabel(QStringLiteral("Cz=Contrazit"), this);
    Label2 = new QLabel(QStringLiteral("Spel is gesplitst."), this);
    const struct {
        QWidget* w;
        const char* naam;
        double b, h;
    } delen[] = {{cmdTerug, "cmdTerug", 17.2, 8.7},           {cmdPrint, "cmdPrint", 17.2, 8.7},
                 {cmdToonSpelverd, "cmdToonSpelverd", 21.4, 8.7}, {chkPrSpelVerd, "chkPrSpelVerd", 23.5, 8.7},
                 {chkWit, "chkWit", 25.7, 3.4},               {chkNamenZwart, "chkNamenZwart", 25.7, 3.4}};
    for (const auto& d : delen) {
        d.w->setObjectName(QString::fromLatin1(d.naam));
        d.w->resize(mm(d.b), mm(d.h));
    }
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setStyleSheet(QStringLiteral("font-weight: bold;"));
    Label2->hide();
    cmdTerug->setStyleSheet(QStringLiteral("background: rgb(128,255,128);"));
    cmdToonSpelverd->setStyleSheet(QStringLiteral("background: rgb(192,255,192);"));
    cmdTerug->setDefault(true);
    chkPrSpelVerd->setChecked(true);
    QFont klein(QStringLiteral("Arial"), 7);
    // Sizes and font are both settled before PasOpschriftAan, because whether a caption fits its
    // button depends on the two together.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdPrint, cmdToonSpelverd, chkPrSpelVerd, chkWit, chkNamenZwart, Label1, Label2})
        w->setFont(klein);
    // Captions wider than their buttons take the buttons' two lines.
    tlm::PasOpschriftAan(cmdPrint);
    tlm::PasOpschriftAan(cmdToonSpelverd);
    connect(cmdTerug, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdPrint, &QPushButton::clicked, this, &frmScorekaart::cmdPrint_Click);
    connect(cmdToonSpelverd, &QPushButton::clicked, this, &frmScorekaart::cmdToonSpelverd_Click);
    // clicked answers the user and not setChecked, so setting a box from code does not redraw the
    // card. chkPrSpelVerd has no connection because it is read only when printing.
    connect(chkWit, &QCheckBox::clicked, this, &frmScorekaart::Vernieuw);
    connect(chkNamenZwart, &QCheckBox::clicked, this, &frmScorekaart::Vernieuw);
    Vernieuw();
    const int paren = static_cast<int>(st.LijnTabel.waarde(lijn, 3).toDouble());
    // The width comes to 150.1 mm, just enough for the 150 mm panel. The height is 37.4 mm plus
    // kRegelHoogte for each of paren, but at least 70.5 mm; an empty table value reads as 0 and so
    // gives that minimum.
    setFixedSize(mm(kKrtVensterBreedte - 3),
                 std::max(mm(4000 / 56.7), mm(modMonitorKaart::kRegelHoogte * paren + 20 + 6 + 1100 / 56.7 - 8)));
    if (screen()) move(screen()->availableGeometry().center() - rect().center());
}

frmScorekaart::~frmScorekaart() = default;

void frmScorekaart::Vernieuw() {
    auto nieuw = std::make_unique<tlm::Opnamevlak>(tlm::Paginaformaat{150, 400, {}});
    QPalette p = pic1->palette();
    // The background belongs to the panel's palette and not to the recording, so chkWit has no
    // effect on the printed card.
    p.setColor(QPalette::Window, chkWit->isChecked() ? QColor(Qt::white) : QColor(255, 255, 176));
    pic1->setPalette(p);
    m_st.ScorekaartOpener = m_opener;
    // If the calculation fails, nothing is drawn and the new surface replaces the old card as it
    // is.
    if (modMonitorKaart::BerekenKaart(m_st, Lijn, Spel)) {
        modMonitorKaart::KaartInvoer k{Lijn, Spel, false, true, chkNamenZwart->isChecked()};
        const auto maten = modMonitorKaart::TekenKaart(m_st, *nieuw, k);
        Label2->setVisible(maten.gesplitst);
        if (maten.gesplitst) Label2->setStyleSheet(QStringLiteral("font-weight: bold; background: %1;").arg(m_st.GroepKleuren[2].name()));
    }
    // The assignment frees the previous surface, to which the panel still points, so opname must
    // be renewed before control returns to the event loop. update only queues the repaint, which
    // therefore finds the new surface.
    m_kaart = std::move(nieuw);
    pic1->opname = m_kaart.get();
    pic1->update();
}

void frmScorekaart::cmdPrint_Click() {
    QPrinter printer(QPrinter::HighResolution);
    tlm::Paginabereik bereik{0, 0};
    // The choice is made before any calculation, so cancelling leaves the card untouched and only
    // sets LeesStatus to 1.
    if (!m_printer.kies(printer, tlm::Printvraag{}, bereik)) {
        m_st.LeesStatus = 1;
        return;
    }
    m_st.LeesStatus = 0;
    m_st.ScorekaartOpener = m_opener;
    if (!modMonitorKaart::BerekenKaart(m_st, Lijn, Spel)) return;
    // A separate surface keeps the printed layout out of m_kaart. The document is built on blad,
    // which therefore has to last until Print returns.
    tlm::Opnamevlak blad;
    modMonitorKaart::TekenKaart(m_st, blad, {Lijn, Spel, true, chkPrSpelVerd->isChecked(), chkNamenZwart->isChecked()});
    tlm::OpnameDocument doc(blad);
    tlm::Printopdracht opdracht;
    // The user has already chosen the printer above, so Print must not ask again.
    opdracht.dialoog = false;
    opdracht.documentnaam = QStringLiteral("Scorekaart");
    const tlm::Printresultaat r = tlm::Print(doc, printer, m_printer, opdracht);
    if (r.uitkomst == tlm::Printuitkomst::Mislukt) m_st.meldingen().waarschuwing(r.fout);
    // Calculates and draws the screen card afresh, now that the print run has used the same shared
    // state.
    Vernieuw();
}

void frmScorekaart::cmdToonSpelverd_Click() {
    SluitMonitorVenster(QStringLiteral("frmPicSpel"));
    // Set again on every click, since the done of a previous deal window has emptied it while this
    // card stayed open. It follows the close above for the same reason.
    m_st.ScorekaartOpen = QStringLiteral("SCOREKAART");
    frmPicSpel beeld(m_st, m_printer, Lijn, Spel, this);
    toonModaal(beeld);
}

void frmScorekaart::resizeEvent(QResizeEvent* e) {
    // On a small screen the window scrolls: the controls keep their places on its surface.
    const QWidget* vlak = tlm::Werkvlak(this);
    QDialog::resizeEvent(e);
    const int h = vlak->height(), b = vlak->width();
    // The controls hang from the bottom edge. cmdTerug starts 10.2 mm above it, and the row to its
    // left takes over that top. With the sizes from the constructor the row runs from 57 mm to
    // 126.1 mm, short of cmdTerug at about 131.4 mm.
    cmdTerug->move(b - mm(1.5) - cmdTerug->width(), h - mm(1.5) - cmdTerug->height());
    const int top = cmdTerug->y();
    cmdToonSpelverd->move(mm(57), top);
    cmdPrint->move(cmdToonSpelverd->x() + cmdToonSpelverd->width() + mm(4), top);
    chkPrSpelVerd->move(cmdPrint->x() + cmdPrint->width() + mm(3), top);
    chkWit->move(mm(2), h - mm(10));
    chkNamenZwart->move(mm(2), chkWit->y() + mm(1.5) + chkWit->height());
    Label1->adjustSize();
    Label2->adjustSize();
    Label1->move(mm(31), h - mm(5));
    Label2->move(mm(31), chkWit->y());
    // Leaves a strip of 12 mm below the card for the controls, the highest of which starts 10.2 mm
    // from the bottom.
    pic1->setGeometry(0, 0, mm(150), h - mm(12));
}

// Accepting, rejecting and the title bar's close button all arrive here, so the deal window does
// not stay behind and the flag does not outlive the card.
void frmScorekaart::done(int r) {
    SluitMonitorVenster(QStringLiteral("frmPicSpel"));
    m_st.ScorekaartOpen.clear();
    QDialog::done(r);
}

void ToonScorekaart(talmoro::Staat& st, tlm::Printerkeuze& printer, int lijn, int spel, talmoro::KaartOpener opener,
                    QWidget* ouder) {
    // Must come before the constructor, which sets ScorekaartOpen: closing the earlier card
    // afterwards would clear the flag of the new one.
    SluitMonitorVenster(QStringLiteral("frmScorekaart"));
    frmScorekaart kaart(st, printer, lijn, spel, opener, ouder);
    // Blocks until the card is closed, so the card can live on the stack and the references passed
    // in need to last only for this call.
    kaart.exec();
}
