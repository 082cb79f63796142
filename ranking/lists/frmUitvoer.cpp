/*
 * Shows a ranking or championship list as pages on screen, and prints it or writes it as PDF from
 * the same m_doc. m_soort decides the list: 1 players, 2 pairs, 3 the championship of players, 4
 * that of pairs. After the constructor Form_Load has to run; it first asks for the pairs or the
 * criteria where needed and then builds through MaakUitvoerLijst. That fills m_u, from which the
 * drawing function takes its pages. m_bezig keeps the controls quiet while code changes them, and
 * m_st.Kamp brings the criteria from the dialog to the calculation.
 */
#include "frmUitvoer.h"

#include "Bestanden.h"
#include "Document.h"
#include "Melding.h"
#include "PdfBestand.h"
#include "Printen.h"
#include "RankStaat.h"
#include "Voorbeeldvenster.h"
#include "Modaal.h"
#include "Tekenvlak.h"
#include "Tekstafdruk.h"
#include "Vensterdelen.h"
#include "diaCriteriaPrimset.h"
#include "modKampioen.h"
#include "modRKacties.h"
#include "modSessies.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace ranking {

// Qt::Window makes this a window of its own even with a parent. Nothing is calculated here, so m_u
// is empty and the page blank until Form_Load has run.
frmUitvoer::frmUitvoer(RankStaat& st, int soort, QWidget* ouder) : QWidget(ouder, Qt::Window), m_st(st), m_soort(soort) {
    setObjectName(QStringLiteral("frmUitvoer"));
    setWindowTitle(QStringLiteral("Ranking uitvoerlijsten"));
    // Kept in a member so that another function can take its place and give a name without a file
    // dialog. An empty answer means that nothing is saved.
    KiesPdfNaam = [this](const QString& voorstel) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("PDF-bestand opslaan"), voorstel,
                                            QStringLiteral("PDF-bestand (*.pdf)"));
    };
    // The options are read from the controls at the moment a page is drawn. A change of colour or
    // decimals therefore needs no new calculation, and print and PDF follow what is ticked at that
    // time.
    m_doc = std::make_unique<tlm::FunctieDocument>(1, tlm::Paginaformaat::A4(), [this](tlm::Tekenvlak& v, int p) {
        modUitvoer::TekenOpties o;
        o.kleur = chkKleur->isChecked();
        o.vijfDecimalen = chk5decim->isChecked();
        o.plusMin = chkPMkolTonen->isChecked();
        o.aantalLijnen = m_st.AantalCompLijnen;
        o.laatsteZitDag = modUitvoer::LaatsteZitDag(m_st);
        o.minimum = cmbMinstens->currentText().toInt();
        o.verval = cmbMagVerval->currentText().toInt();
        if (m_u.aantalRegels() > 0) modUitvoer::TekenPagina(v, m_st, m_u, p, o);
    });
    auto* l = new QVBoxLayout(this);
    P1 = new tlm::Paginabeeld(this);
    P1->setObjectName(QStringLiteral("P1"));
    l->addWidget(P1, 1);
    auto* P9 = new QWidget(this);
    P9->setObjectName(QStringLiteral("P9"));
    auto* pl = new QHBoxLayout(P9);
    auto* frame1 = Frame1 = new QGroupBox(QStringLiteral("Toon pagina"), P9);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setMinimumWidth(380);
    auto* fl = new QHBoxLayout(frame1);
    fl->addWidget(new QLabel(QStringLiteral("Pagina:"), frame1));
    txtBlad = new QLabel(QStringLiteral("1"), frame1);
    txtBlad->setObjectName(QStringLiteral("txtBlad"));
    Bladscroll = new QScrollBar(Qt::Horizontal, frame1);
    Bladscroll->setObjectName(QStringLiteral("Bladscroll"));
    Bladscroll->setMinimumWidth(120);
    txtAantPages = new QLabel(frame1);
    txtAantPages->setObjectName(QStringLiteral("txtAantPages"));
    fl->addWidget(txtBlad);
    fl->addWidget(Bladscroll);
    fl->addWidget(txtAantPages);
    auto* links = new QVBoxLayout;
    links->addWidget(frame1);
    // The championship options.
    Frame2 = new QGroupBox(P9);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* f2 = new QGridLayout(Frame2);
    Label7 = new QLabel(QStringLiteral("Aantal vereiste scores:"), Frame2);
    cmbMinstens = new QComboBox(Frame2);
    cmbMinstens->setObjectName(QStringLiteral("cmbMinstens"));
    Label3 = new QLabel(QStringLiteral("Aantal laagste scores dat mag vervallen:"), Frame2);
    cmbMagVerval = new QComboBox(Frame2);
    cmbMagVerval->setObjectName(QStringLiteral("cmbMagVerval"));
    Label4 = new QLabel(QStringLiteral("(Alleen bij meer scores dan vereist aantal)"), Frame2);
    cmdCriteria = tlm::Knop(QStringLiteral("Wijzig lijn en criteria"), QStringLiteral("cmdCriteria"), Frame2);
    Label5 = new QLabel(QStringLiteral("Toon berekening:"), Frame2);
    cmbControle = new QComboBox(Frame2);
    cmbControle->setObjectName(QStringLiteral("cmbControle"));
    cmbControle->setToolTip(QStringLiteral("Kies de speler en druk op de knop 'Bereken'"));
    cmbControle->setMinimumContentsLength(28);
    cmbControle->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmdBereken = tlm::Knop(QStringLiteral("Toon"), QStringLiteral("cmdBereken"), Frame2);
    cmdBereken->setEnabled(false);
    f2->addWidget(Label7, 0, 0);
    f2->addWidget(cmbMinstens, 0, 1);
    // Lies in the same cell as Label7. Form_Load hides this button for `soort` 3 and the label for
    // `soort` 4, so they do not show on top of each other.
    f2->addWidget(cmdCriteria, 0, 0, 1, 1, Qt::AlignLeft);
    f2->addWidget(Label3, 1, 0);
    f2->addWidget(cmbMagVerval, 1, 1);
    f2->addWidget(Label4, 1, 2);
    f2->addWidget(Label5, 2, 0);
    f2->addWidget(cmbControle, 2, 1, 1, 2);
    f2->addWidget(cmdBereken, 2, 3);
    Frame2->setVisible(soort == 3 || soort == 4);
    links->addWidget(Frame2);
    pl->addLayout(links);
    auto* opties = new QVBoxLayout;
    chk5decim = new QCheckBox(QStringLiteral("Toon in 5 decimalen"), P9);
    chk5decim->setObjectName(QStringLiteral("chk5decim"));
    chkKleur = new QCheckBox(QStringLiteral("Toon de lijnen in kleur"), P9);
    chkKleur->setObjectName(QStringLiteral("chkKleur"));
    chkKleur->setChecked(true);
    chkPMkolTonen = new QCheckBox(QStringLiteral("Plus/min kolom tonen"), P9);
    chkPMkolTonen->setObjectName(QStringLiteral("chkPMkolTonen"));
    chkPMkolTonen->setChecked(true);
    chkPMkolTonen->setVisible(soort == 1);
    for (auto* c : {chk5decim, chkKleur, chkPMkolTonen}) opties->addWidget(c);
    pl->addLayout(opties);
    auto* info = new QVBoxLayout;
    Label6 = new QLabel(P9);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label2 = new QLabel(QStringLiteral("Tip: Print ín 'pdf'-formaat en upload naar de site."), P9);
    Label2->setObjectName(QStringLiteral("Label2"));
    cmdMaakCSV = new QPushButton(QStringLiteral("Opslaan CSV-lijst: Key-Naam-Rank"), P9);
    cmdMaakCSV->setObjectName(QStringLiteral("cmdMaakCSV"));
    cmdMaakCSV->setToolTip(QStringLiteral("Opslaan in CSV: Nr-TLMkey-Rankpunten-Naam "));
    // Comes into view through mousePressEvent, after a click with Shift and Ctrl held down.
    cmdMaakCSV->setVisible(false);
    info->addWidget(Label6);
    info->addWidget(Label2);
    info->addWidget(cmdMaakCSV);
    pl->addLayout(info, 1);
    auto* knoppen = new QVBoxLayout;
    cmdPrint = new QPushButton(QStringLiteral("Printen"), P9);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdMaakPdf = new QPushButton(QStringLiteral("pdf"), P9);
    cmdMaakPdf->setObjectName(QStringLiteral("cmdMaakPdf"));
    cmdMaakPdf->setVisible(m_st.MaakPDF == 1);
    cmdEinde = new QPushButton(QStringLiteral("Einde"), P9);
    cmdEinde->setObjectName(QStringLiteral("cmdEinde"));
    for (auto* k : {cmdPrint, cmdMaakPdf, cmdEinde}) knoppen->addWidget(k);
    pl->addLayout(knoppen);
    l->addWidget(P9);
    resize(900, 900);
    // P1 gets a plain pointer, m_doc stays the owner. The controls that the drawing function reads
    // have all been made by now.
    P1->zetDocument(m_doc.get());
    // The explanation box over the page, with its two buttons.
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    QFont tf(QStringLiteral("Liberation Mono"), 9);
    tf.setBold(true);
    Text1->setFont(tf);
    Text1->setStyleSheet(QStringLiteral("QPlainTextEdit#Text1 { background: #FFFFE0; }"));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cmdPrintText1 = tlm::Knop(QStringLiteral("Print"), QStringLiteral("cmdPrintText1"), this);
    cmdSluitText1 = tlm::Knop(QStringLiteral("Sluiten"), QStringLiteral("cmdSluitText1"), this);
    for (QWidget* w : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(cmdPrintText1), static_cast<QWidget*>(cmdSluitText1)})
        w->hide();

    connect(Bladscroll, &QScrollBar::valueChanged, this, [this](int v) {
        txtBlad->setText(QString::number(v));
        // The page number always follows the bar, but drawing waits while MaakUitvoerLijst is
        // setting the range; that method draws once at its end.
        if (!m_bezig) Tekenen();
    });
    connect(chk5decim, &QCheckBox::clicked, this, [this] { Tekenen(); });
    connect(chkKleur, &QCheckBox::clicked, this, [this] { Tekenen(); });
    // A list with nothing to show says why, and its buttons are off.
    connect(chkPMkolTonen, &QCheckBox::clicked, this, [this] { static_cast<void>(MaakUitvoerLijst()); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdMaakPdf, &QPushButton::clicked, this, [this] { cmdMaakPdf_Click(); });
    connect(cmdMaakCSV, &QPushButton::clicked, this, [this] {
        // The export reads the entries of the ranking per player; other lists have other ones.
        if (m_soort != 1)
            m_st.meldingen.waarschuwing(QStringLiteral("De CSV-lijst is er alleen voor de ranking per speler."), m_st.titel);
        else
            static_cast<void>(modUitvoer::SchrijfCsv(m_st, m_u));  // says where the file went, or why not
    });
    connect(cmdEinde, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdCriteria, &QPushButton::clicked, this, [this] { cmdCriteria_Click(); });
    // currentIndexChanged also comes when code fills or clears a box. Code that does so must set
    // m_bezig or block the box first, or a list is built for every step.
    connect(cmbMinstens, &QComboBox::currentIndexChanged, this, [this] { cmbMinstens_Click(); });
    connect(cmbMagVerval, &QComboBox::currentIndexChanged, this, [this] { cmbMagVerval_Click(); });
    connect(cmbControle, &QComboBox::currentIndexChanged, this, [this] { cmbControle_Click(); });
    connect(cmdBereken, &QPushButton::clicked, this, [this] { cmdBereken_Click(); });
    connect(cmdPrintText1, &QPushButton::clicked, this, [this] { cmdPrintText1_Click(); });
    connect(cmdSluitText1, &QPushButton::clicked, this, [this] { cmdSluitText1_Click(); });
}

// Holds m_bezig while the boxes are filled, then gets the pairs or the criteria and builds the
// first list. If the user gives no criteria or the pair file fails, the window stays open with its
// controls blocked and m_bezig still set.
void frmUitvoer::Form_Load() {
    m_bezig = true;
    modRKacties::BepaalLegeKolommen(m_st);
    m_st.AantalStartScores = modKampioen::StartScores(m_st);
    if (m_soort == 3) {
        cmdCriteria->hide();
        Label5->setText(QStringLiteral("Toon berekening voor speler:"));
        cmbMagVerval->addItems(modKampioen::Getallen(0, 10));
        cmbMagVerval->setCurrentIndex(0);
    } else if (m_soort == 4) {
        for (QWidget* w : {static_cast<QWidget*>(Label7), static_cast<QWidget*>(cmbMinstens), static_cast<QWidget*>(Label3),
                           static_cast<QWidget*>(cmbMagVerval), static_cast<QWidget*>(Label4)})
            w->hide();
        cmdCriteria->show();
        Label5->setText(QStringLiteral("Toon berekening voor paar:"));
    }
    // Pairs must be known before the build, since BerekenRankingParen gets m_paren.
    if (m_soort == 2 && !KiesParen()) {
        BlokkeerKnoppen();
        ZetPdfTip();
        return;
    }
    if (m_soort == 3 || m_soort == 4) {
        cmdCriteria_Click();
        // Empty after Annuleren, and also after OKE without a ticked session; in both cases
        // cmdCriteria_Click has built nothing.
        if (m_st.Kamp.GekozenKolommen.isEmpty()) {
            BlokkeerKnoppen();
            ZetPdfTip();
            return;
        }
    } else {
        static_cast<void>(MaakUitvoerLijst());
    }
    // A build that succeeded has already cleared the flag; this line is for one that failed.
    m_bezig = false;
    ZetPdfTip();
}

void frmUitvoer::ZetPdfTip() {
    QString tip = QStringLiteral("Maak '%1'").arg(modUitvoer::PdfNaam(m_soort, m_st.Kamp.GekozenLijn));
    if (m_soort == 4) {
        const int g = m_st.Kamp.GekozenLijn;
        if (g >= 1 && g <= 4)
            tip += QStringLiteral(" (lijn-") +
                   (g <= m_st.LijnenInRankZitPa.size() ? m_st.LijnenInRankZitPa.at(g - 1) : QChar(u'A' + g - 1)) + u')';
    }
    cmdMaakPdf->setToolTip(tip);
}

// Used when there is no list to work with at all. It goes further than ZetKnoppen: the two check
// boxes go off as well, and ZetKnoppen does not turn them on again. cmdEinde stays usable, so the
// window can be closed.
void frmUitvoer::BlokkeerKnoppen() {
    for (QWidget* w : {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Frame2), static_cast<QWidget*>(chk5decim),
                       static_cast<QWidget*>(chkKleur), static_cast<QWidget*>(cmdPrint)})
        w->setEnabled(false);
}

// Runs the dialog and reads the outcome from m_st.Kamp, not from a dialog result. A count of 0
// means cancelled or nothing ticked, and then the list on screen is left as it was.
void frmUitvoer::cmdCriteria_Click() {
    diaCriteriaPrimset d(m_st, m_soort, this);
    ToonModaal()(d);
    ZetPdfTip();
    if (m_st.Kamp.AantalGekozenZittingen == 0) return;
    if (m_soort == 3) {
        // The required scores are offered up to the number of chosen sessions; the list is
        // built once, with one required score.
        const bool bezig = m_bezig;
        m_bezig = true;
        cmbMinstens->clear();
        cmbMinstens->addItems(modKampioen::Getallen(1, m_st.Kamp.AantalGekozenZittingen));
        cmbMinstens->setCurrentIndex(0);
        m_bezig = bezig;
    }
    static_cast<void>(MaakUitvoerLijst());
}

// Another number of required scores ends the explanation in view: the chosen player is dropped,
// the button goes off and the box closes. This part also runs while m_bezig is set; just the new
// build is held back.
void frmUitvoer::cmbMinstens_Click() {
    ControleKeus = 0;
    {
        // Without the blocker, resetting the box would call cmbControle_Click in the middle of
        // this method. An empty box gets index -1, which means no selection.
        const QSignalBlocker blok(cmbControle);
        cmbControle->setCurrentIndex(cmbControle->count() > 0 ? 0 : -1);
    }
    cmdBereken->setEnabled(false);
    cmdSluitText1_Click();
    if (!m_bezig) static_cast<void>(MaakUitvoerLijst());
}

// Unlike cmbMinstens_Click this keeps ControleKeus, so the new build runs for the same player and
// can show a new explanation.
void frmUitvoer::cmbMagVerval_Click() {
    Text1->hide();
    if (!m_bezig) static_cast<void>(MaakUitvoerLijst());
}

void frmUitvoer::cmbControle_Click() {
    // MaakUitvoerLijst empties and refills this box. Without this return the clearing would set
    // ControleKeus to 0, and the choice would be lost before it could be restored.
    if (m_bezig) return;
    ControleKeus = std::max(0, cmbControle->currentIndex());
    // Entry 0 counts as no choice; a calculation can be asked for from entry 1 on.
    cmdBereken->setEnabled(ControleKeus > 0);
}

// There is no separate calculation for one player or pair: the whole list is built again, with the
// chosen text as k.controle, and the explanation comes back along with it.
void frmUitvoer::cmdBereken_Click() {
    Text1->hide();
    static_cast<void>(MaakUitvoerLijst());
}

// Places the box from the present width of the window: at 900 wide its left side is at 900 - 440 -
// 27 = 433. The place is worked out at each call and does not follow a later resize.
void frmUitvoer::ToonToelichting(const QString& tekst) {
    const int h = 400, b = 440;  // 6000 twips high
    Text1->setGeometry(width() - b - 27, 167, b, h);
    // The widths are needed for the moves below, so the buttons take their proper size first.
    cmdSluitText1->adjustSize();
    cmdPrintText1->adjustSize();
    cmdSluitText1->move(Text1->x() + b - cmdSluitText1->width() - 23, Text1->y() + h - cmdSluitText1->height() - 1);
    cmdPrintText1->move(cmdSluitText1->x() - cmdPrintText1->width() - 20, cmdSluitText1->y());
    // AfdrukToelichting splits the text on a single newline, so no carriage returns may stay
    // behind.
    Text1->setPlainText(QString(tekst).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // The order matters: each widget is raised above the ones before it, so both buttons end up on
    // top of the text box that they overlap.
    for (QWidget* w : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(cmdPrintText1), static_cast<QWidget*>(cmdSluitText1)}) {
        w->show();
        w->raise();
    }
}

void frmUitvoer::cmdSluitText1_Click() {
    for (QWidget* w : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(cmdPrintText1), static_cast<QWidget*>(cmdSluitText1)})
        w->hide();
}

// Makes a new document from the text now in the box, one entry per line, and hands it to the
// caller to own.
std::unique_ptr<tlm::Document> frmUitvoer::AfdrukToelichting() const {
    Tekstopmaak o;
    o.links = 20;
    return TekstDocument(Text1->toPlainText().split(u'\n'), o);
}

void frmUitvoer::cmdPrintText1_Click() {
    const auto doc = AfdrukToelichting();
    QPrinter printer;
    tlm::SchermPrinterkeuze scherm(this);
    // A printer choice set from outside goes before the one on screen, which makes printing
    // possible without a dialog.
    tlm::Printerkeuze& keuze = printerkeuze ? *printerkeuze : scherm;
    const auto r = tlm::Print(*doc, printer, keuze);
    // Cancelling is passed on through LeesFout and gives no message; a print that failed does get
    // a warning.
    m_st.LeesFout = r.uitkomst == tlm::Printuitkomst::Geannuleerd ? 1 : 0;
    if (r.uitkomst == tlm::Printuitkomst::Mislukt) m_st.meldingen.waarschuwing(r.fout, m_st.titel);
}

frmUitvoer::~frmUitvoer() = default;

// Takes the fixed pairs if there are any and otherwise asks whether all pairs may be shown. False
// comes only from a pair file that could not be read. After "Nee" the answer is still true, with
// m_paren empty, and the list is built from that.
bool frmUitvoer::KiesParen() {
    m_paren = m_st.VastePaarkeys;
    if (!m_paren.isEmpty()) return true;
    const bool alle = m_st.meldingen.toon(
                          tlm::MeldingSoort::Waarschuwing,
                          QStringLiteral("Er zijn nog geen VASTE PAREN aangewezen!\r\n\r\nVaste paren moet u opgeven in het venster van 'Seatora'.\r\n"
                                         "Zie daarvoor de optie als u rechtsklikt achter een paar.\r\n\r\n"
                                         "Wilt u verdergaan en ALLE paren zien, \r\ndus ook de incidentele paren?"),
                          m_st.titel, tlm::Knoppen::JaNee) == tlm::Antwoord::Ja;
    // All pairs: the pairs of members that played in the stored sessions; none from a pair
    // file that does not read whole (said, naming the file and the line).
    if (!alle) return true;
    QString fout;
    const auto paren = modUitvoer::AlleParen(m_st.RankZitPaPad, &fout);
    if (!paren) {
        m_st.meldingen.waarschuwing(fout, m_st.titel);
        return false;
    }
    m_paren = *paren;
    return true;
}

void frmUitvoer::ZetKnoppen(bool aan) {
    Frame1->setEnabled(aan);
    Frame2->setEnabled(aan);
    cmdPrint->setEnabled(aan);
}

// Builds the list for m_soort into m_u and shows its first page. On false the buttons are off, and
// the callers do not need to add a message or clean up.
bool frmUitvoer::MaakUitvoerLijst() {
    ZetKnoppen(true);
    // The ranking per player first reads its table again; if that fails, it stops before m_u is
    // touched.
    if (m_soort == 1 && !m_st.AlleenLezen && !modSessies::LeesTabelOpnieuw(m_st)) {
        ZetKnoppen(false);
        return false;
    }
    bool gebouwd = false;
    modKampioen::Uitkomst uit;
    if (m_soort == 3 || m_soort == 4) {
        modKampioen::Keuze k;
        // For `soort` 4 both boxes are hidden and never filled, so these become 0; the limits per
        // line are in m_st.Kamp.
        k.minimum = cmbMinstens->currentText().toInt();
        k.verval = cmbMagVerval->currentText().toInt();
        k.controle = cmbControle->currentText();
        gebouwd = m_soort == 3 ? modKampioen::BerekenKampioenSpelers(m_st, k, m_u, uit)
                               : modKampioen::BerekenKampioenParen(m_st, k, m_u, uit);
    } else if (m_soort == 2) {
        gebouwd = modUitvoer::BerekenRankingParen(m_st, m_paren, m_st.LedenGroepNaam, m_u);
    } else {
        modUitvoer::SpelerOpties o;
        o.groep = m_st.LedenGroepNaam;
        o.plusMin = chkPMkolTonen->isChecked();
        gebouwd = modUitvoer::BerekenRankingSpelers(m_st, o, m_u);
    }
    if (!gebouwd) {
        ZetKnoppen(false);
        // An empty list makes the drawing function leave the page blank, and stops cmdPrint_Click
        // and cmdMaakPdf_Click at their first test.
        m_u = {};
        m_doc->zetAantalPaginas(1);
        P1->vernieuw();
        return false;
    }
    Label6->setText((m_soort == 2 || m_soort == 4 ? QStringLiteral("Aantal paren: ") : QStringLiteral("Aantal spelers: ")) +
                    QString::number(m_u.aantalRegels()));
    // From here the boxes and the bar are changed by code. The flag keeps cmbControle_Click from
    // overwriting ControleKeus and the bar from drawing too early.
    m_bezig = true;
    if (m_soort == 3 || m_soort == 4) {
        cmbControle->clear();
        cmbControle->addItems(uit.controle);
        // Selects the same entry again if the new list is long enough: choice 7 returns with 10
        // entries, but with 5 the box falls back to 0.
        cmbControle->setCurrentIndex(ControleKeus < cmbControle->count() ? ControleKeus : 0);
        cmdBereken->setEnabled(cmbControle->currentIndex() > 0);
        if (!uit.toelichting.isEmpty()) ToonToelichting(uit.toelichting);
    }
    Bladscroll->setRange(1, m_u.aantalBladen());
    Bladscroll->setPageStep(1);
    Bladscroll->setValue(1);
    // Written here as well, because setValue(1) sends no signal when the bar was already at 1.
    txtBlad->setText(QStringLiteral("1"));
    txtAantPages->setText(QStringLiteral("(Totaal %1)").arg(m_u.aantalBladen()));
    m_bezig = false;
    // The document must know its new page count before the first page is drawn.
    m_doc->zetAantalPaginas(m_u.aantalBladen());
    Tekenen();
    return true;
}

void frmUitvoer::Tekenen() {
    P1->toonPagina(Bladscroll->value());
    P1->vernieuw();
}

// Prints the same m_doc as shown on screen, with the options as they are ticked now. With an empty
// list it does nothing.
void frmUitvoer::cmdPrint_Click() {
    if (m_u.aantalRegels() <= 0) return;
    QPrinter printer;
    tlm::SchermPrinterkeuze scherm(this);
    tlm::Printerkeuze& keuze = printerkeuze ? *printerkeuze : scherm;
    const auto r = tlm::Print(*m_doc, printer, keuze);
    m_st.LeesFout = r.uitkomst == tlm::Printuitkomst::Geannuleerd ? 1 : 0;
    if (r.uitkomst == tlm::Printuitkomst::Mislukt) m_st.meldingen.waarschuwing(r.fout, m_st.titel);
}

void frmUitvoer::cmdMaakPdf_Click() {
    const QString naam = modUitvoer::PdfNaam(m_soort, m_st.Kamp.GekozenLijn);
    if (m_u.aantalRegels() <= 0) {
        m_st.meldingen.waarschuwing(QStringLiteral("Er is geen lijst om als PDF-bestand op te slaan."), m_st.titel);
        return;
    }
    QString pad;
    // With Win2PdfAan set, the file goes to PdfMap under its fixed name without a question.
    // Otherwise that path is only a proposal, and an empty answer ends the work quietly.
    if (m_st.Win2PdfAan != 0) {
        pad = tlm::PadIn(m_st.PdfMap, naam);
    } else {
        pad = KiesPdfNaam(tlm::PadIn(m_st.PdfMap, naam));
        if (pad.isEmpty()) return;
    }
    QString fout;
    if (!tlm::SchrijfPdf(pad, *m_doc, {.maakMap = true, .titel = naam}, &fout)) {
        m_st.meldingen.waarschuwing(QStringLiteral("Fout bij het maken van PDF-bestand '") + naam + QStringLiteral("'.") +
                                        (fout.isEmpty() ? QString() : QStringLiteral("\r\n") + fout),
                                    m_st.titel);
        return;
    }
    // Someone who picked the name always gets a confirmation. In the other case it depends on
    // PDFauto: 0 names the file and the folder, another value keeps it silent. A failure has been
    // reported above in both cases.
    if (m_st.Win2PdfAan == 0)
        m_st.meldingen.informatie(QStringLiteral("Het PDF-bestand ") + QFileInfo(pad).fileName() + QStringLiteral(" is aangemaakt."),
                                  m_st.titel);
    else if (m_st.PDFauto == 0)
        m_st.meldingen.informatie(QStringLiteral("Het PDF-bestand '") + naam + QStringLiteral("' is opgeslagen in de map: \r\n\r\n") +
                                      m_st.PdfMap + u'.',
                                  m_st.titel);
}

// Shows the CSV button for a left click with exactly Shift and Ctrl; with Alt added it does not
// count. Any other press that reaches the window hides the button again.
void frmUitvoer::mousePressEvent(QMouseEvent* e) {
    const auto mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    cmdMaakCSV->setVisible(e->button() == Qt::LeftButton && mods == (Qt::ShiftModifier | Qt::ControlModifier));
    QWidget::mousePressEvent(e);
}

}  // namespace ranking
