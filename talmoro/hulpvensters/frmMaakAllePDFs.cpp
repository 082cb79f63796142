/*
 * Prints several kinds of output in one go, or makes PDF files of them, for the kinds ticked in
 * the window. The two options set PrintIpvPDF in the shared state and clear the ticks; ticking a
 * kind enables Start. A run sets LeesStatus and PDFauto, saves them, opens the log and handles the
 * ticked kinds one by one, getting data and windows through the callbacks in `m_hoofd`. MaakSoort
 * reports success through LeesStatus, and a failure ends the run in Fout. Each way out of a
 * started run must put PDFauto back to 0 and save it.
 */
#include "frmMaakAllePDFs.h"

#include "Document.h"
#include "Hulpvenster.h"
#include "Melding.h"
#include "Printen.h"
#include "Staat.h"
#include "modAlgemeen.h"
#include "modMaakAllePDFs.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>

namespace talmoro {

using hulpvenster::Tw;

namespace {

// The kind boxes from top to bottom, and the order of a run.
constexpr int kMapVolgorde[] = {1, 3, 2, 4, 5};
// Indexed by kind number, not by row on the screen. Kinds count from 1, so slot 0 is empty. Fout
// uses the same titles in its message.
const char* const kMapTitels[] = {"", "Zittinguitslagen", "Frequentiestaten", "Scorebriefjes", "Spelverdelingen",
                                  "Competitie-stand"};

// Position and size are in twips and are converted here, so callers pass plain layout numbers.
QLabel* MapLabel(QWidget* ouder, const char* naam, const QString& tekst, int x, int y, int b, int h) {
    auto* l = new QLabel(tekst, ouder);
    l->setObjectName(QString::fromLatin1(naam));
    l->setWordWrap(true);
    l->setGeometry(Tw(x), Tw(y), Tw(b), Tw(h));
    return l;
}

// Qt stacks override cursors, and a run calls this once at the start and again for each kind.
// MapGewoon therefore pops until none is left; a single restore would leave the wait cursor on.
void MapWacht() { QApplication::setOverrideCursor(Qt::WaitCursor); }
void MapGewoon() {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

}  // namespace

// Builds the widgets, connects them and then sets the starting state. That last part needs the
// check boxes and Start to exist, because ZetModus changes them.
frmMaakAllePDFs::frmMaakAllePDFs(Staat& st, tlm::Printerkeuze& printer, Hoofdvenster hoofd, QWidget* ouder)
    : QDialog(ouder), m_st(st), m_printer(printer), m_hoofd(std::move(hoofd)) {
    setObjectName(QStringLiteral("frmMaakAllePDFs"));
    setWindowTitle(QStringLiteral("Printen van meerdere lijnen tegelijk  en maken van PDF-bestanden"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Tw(8775), Tw(7095));
    if (ouder) {
        setWindowIcon(ouder->windowIcon());
        // Its right edge 300 twips right of the main window's, its top 300 above.
        const QRect h = ouder->frameGeometry();
        move(h.right() + Tw(300) - width(), h.top() - Tw(300));
    }

    Label5 = MapLabel(this, "Label5", QString(), 240, 120, 8300, 300);
    QFont vet = Label5->font();
    vet.setBold(true);
    Label5->setFont(vet);
    Label6 = MapLabel(this, "Label6", QString(), 240, 420, 8300, 300);
    Label2 = MapLabel(this, "Label2", QStringLiteral("Kies een of meer Rubrieken door aan te vinken."), 240, 1980, 5000, 300);

    auto* frame = new QGroupBox(QStringLiteral("Wat wilt u doen?"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(Tw(240), Tw(780), Tw(5200), Tw(1100));
    Option1 = new QRadioButton(QStringLiteral("Uitvoer printen (alle lijnen tegelijk)"), frame);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setGeometry(Tw(200), Tw(300), Tw(4800), Tw(330));
    Option2 = new QRadioButton(QStringLiteral("Maken van PDF's (tbv TLM-USS)"), frame);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option2->setGeometry(Tw(200), Tw(680), Tw(4800), Tw(330));

    for (int rij = 0; rij < 5; ++rij) {
        const int k = kMapVolgorde[rij];
        // Rows are 380 twips apart, and the kind number comes from kMapVolgorde: row 1 is kind 3
        // at y = 2340 + 380 = 2720.
        const int y = 2340 + rij * 380;
        Check[k] = new QCheckBox(QString::fromLatin1(kMapTitels[k]), this);
        Check[k]->setObjectName(QStringLiteral("Check%1").arg(k));
        Check[k]->setGeometry(Tw(360), Tw(y), Tw(2600), Tw(330));
        Label9[k] = MapLabel(this, "", QStringLiteral("."), 3000, y, 2400, 330);
        Label9[k]->setObjectName(QStringLiteral("Label9%1").arg(k));
        Label9[k]->setWordWrap(false);
        // clicked() fires for the user and not for setChecked(), so clearing the ticks in ZetModus
        // does not run Check_Click.
        connect(Check[k], &QCheckBox::clicked, this, [this, k] { Check_Click(k); });
    }
    chkInclRPZU = new QCheckBox(QStringLiteral("Toon de Rankingpunten bij de ZITTING-uitslag."), this);
    chkInclRPZU->setObjectName(QStringLiteral("chkInclRPZU"));
    chkInclRPZU->setGeometry(Tw(360), Tw(4300), Tw(5280), Tw(330));
    chkInclRPSC = new QCheckBox(QStringLiteral("Toon de Rankingpunten bij de SCOREBRIEFJES."), this);
    chkInclRPSC->setObjectName(QStringLiteral("chkInclRPSC"));
    chkInclRPSC->setGeometry(Tw(360), Tw(4640), Tw(5280), Tw(330));

    cmdStart = new QPushButton(QStringLiteral("Start"), this);
    cmdStart->setObjectName(QStringLiteral("cmdStart"));
    cmdStart->setGeometry(Tw(5700), Tw(900), Tw(2840), Tw(600));
    cmdStart->setStyleSheet(QStringLiteral("QPushButton { background: rgb(192, 255, 192); font-weight: bold; }"));
    Label1 = MapLabel(this, "Label1", QStringLiteral("Meldingen"), 5700, 1980, 2840, 300);
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setStyleSheet(QStringLiteral("QPlainTextEdit { background: rgb(255, 255, 192); }"));
    QFont klein(QStringLiteral("Arial"));
    klein.setPointSizeF(8.25);
    Text1->setFont(klein);
    Text1->setGeometry(Tw(5700), Tw(2300), Tw(2840), Tw(3000));
    cmdEinde = new QPushButton(QStringLiteral("Einde"), this);
    cmdEinde->setObjectName(QStringLiteral("cmdEinde"));
    cmdEinde->setGeometry(Tw(8775 - 240 - 1215), Tw(7095 - 120 - 450), Tw(1215), Tw(450));
    cmdEinde->setStyleSheet(QStringLiteral("QPushButton { background: rgb(0, 192, 0); }"));
    Label4 = MapLabel(this, "Label4", QStringLiteral("De naam van deze PDF-bestanden wordt voorafgegaan door de zittingdatum."),
                      240, 5500, 5300, 450);
    Label7 = MapLabel(this, "Label7", QStringLiteral("Deze datum is nodig voor gebruik in de TLM-Uitslagesite (USS)."),
                      240, 5980, 5300, 450);

    connect(Option1, &QRadioButton::clicked, this, &frmMaakAllePDFs::Option1_Click);
    connect(Option2, &QRadioButton::clicked, this, &frmMaakAllePDFs::Option2_Click);
    connect(cmdStart, &QPushButton::clicked, this, &frmMaakAllePDFs::cmdStart_Click);
    connect(cmdEinde, &QPushButton::clicked, this, &frmMaakAllePDFs::cmdEinde_Click);

    // Load.
    Label5->setText(QStringLiteral("Met dit programmadeel kunt u meerdere uitvoerlijsten tegelijk verwerken."));
    Label6->setText(QStringLiteral("Verwerken betekent: De uitvoer PRINTEN en/of PDF-bestanden maken van de uitvoer."));
    Option1->setChecked(true);
    // setChecked() does not emit clicked(), so the handler is called by hand. Opening the window
    // thus already selects printing and saves that choice.
    Option1_Click();
    if (m_st.MaakPDF == 0) {
        Option2->hide();
        Label4->hide();
        Label7->hide();
    }
    // The same code is tested again in cmdStart_Click, so the ranking variants are not requested
    // while these boxes are hidden.
    if (m_st.OnderdrukCodes.contains(QLatin1String("ODRANK"))) {
        chkInclRPZU->hide();
        chkInclRPSC->hide();
    }
}

frmMaakAllePDFs::~frmMaakAllePDFs() = default;

// Switches between paper and PDF and saves the choice at once. The ticks are cleared and Start is
// disabled, so the kinds have to be chosen again after each switch.
void frmMaakAllePDFs::ZetModus(bool papier) {
    for (int k = 1; k <= 5; ++k) Check[k]->setChecked(false);
    m_st.PrintIpvPDF = papier ? 1 : 0;
    modAlgemeen::SchrijfMappenIniMeld(m_st);
    for (int k = 1; k <= 4; ++k) Check[k]->setEnabled(true);
    // The competition standing can be chosen only in competition mode.
    Check[5]->setEnabled(m_st.CompetitieModus == 1);
    cmdStart->setText(papier ? QStringLiteral("Start het Printen") : QStringLiteral("Start maken PDF's"));
    cmdStart->setEnabled(false);
}

void frmMaakAllePDFs::Option1_Click() { ZetModus(true); }

void frmMaakAllePDFs::Option2_Click() {
    if (m_st.Win2PDFAanwezig == 0) {
        m_st.meldingen().waarschuwing(QStringLiteral("Dit kunt u pas gebruiken als het programma 'Win2PDF' op de PC "
                                                     "aanwezig is, lees bij 'Instellingen'"));
        // Selecting Option1 releases Option2, as both radio buttons share one frame. The mode is
        // still set explicitly because setChecked() does not trigger Option1_Click.
        Option1->setChecked(true);
        ZetModus(true);
        return;
    }
    ZetModus(false);
}

// Wipes the traces of the previous run: progress texts, the blue marking and the log shown in
// Text1. The ticks stay.
void frmMaakAllePDFs::Herstel() {
    for (int k = 1; k <= 5; ++k) {
        Label9[k]->setText(QStringLiteral("."));
        Check[k]->setStyleSheet(QString());
    }
    Text1->clear();
}

void frmMaakAllePDFs::Check_Click(int k) {
    Herstel();
    // Unticking does not disable Start again, so cmdStart_Click checks for itself whether anything
    // is ticked.
    if (Check[k]->isChecked()) cmdStart->setEnabled(true);
}

// Common end of a failed run. Kind 0 stands for a failure outside a kind, such as the log, and
// then no title is named. With k = 3 while printing the message reads "Het printen is afgebroken
// (bij: Scorebriefjes): niet alles is geprint." Start is not disabled here, so the user can try
// again with the same ticks.
void frmMaakAllePDFs::Fout(int k) {
    // Before the message, so the user does not answer it under a wait cursor.
    MapGewoon();
    m_st.LeesStatus = 1;
    m_st.PDFauto = 0;
    modAlgemeen::SchrijfMappenIniMeld(m_st);
    if (k > 0) Label9[k]->setText(QStringLiteral("mislukt"));
    const QString wat = k > 0 ? QStringLiteral(" (bij: ") + QString::fromLatin1(kMapTitels[k]) + QStringLiteral(")") : QString();
    m_st.meldingen().waarschuwing(m_st.PrintIpvPDF == 1
                                      ? QStringLiteral("Het printen is afgebroken") + wat +
                                            QStringLiteral(": niet alles is geprint.")
                                      : QStringLiteral("Fout bij het maken van de PDF's") + wat + u'.');
}

// Makes one kind. `soort` must not be empty: its first letter picks the data source, so "ZR" and
// "Z" use the same one, while the whole code goes to MaakPDFs. Without a callback or a source,
// GeenBron takes its place. `bron` and `geen` are declared before `batch` so that they outlive it.
bool frmMaakAllePDFs::MaakSoort(const QString& soort, int k) {
    std::unique_ptr<modPdfUitvoer::PdfBronnen> bron = m_hoofd.bronnen ? m_hoofd.bronnen(soort.front()) : nullptr;
    modMaakAllePDFs::GeenBron geen;
    modMaakAllePDFs::BatchBronnen batch(
        bron ? *bron : static_cast<modPdfUitvoer::PdfBronnen&>(geen),
        [this](tlm::Document& doc, QString* fout) {
            // A new printer object for each document, printed without a dialog, so the batch is
            // not held up by a question per list.
            QPrinter printer;
            tlm::Printopdracht opdracht;
            opdracht.dialoog = false;
            const auto r = tlm::Print(doc, printer, m_printer, opdracht);
            if (r.uitkomst == tlm::Printuitkomst::Geprint) return true;
            // The job went to the system's printer (not to a file), and the computer has none.
            const bool geenPrinter = printer.outputFileName().isEmpty() && QPrinterInfo::availablePrinterNames().isEmpty();
            // The caller may pass no place for the error text; the return value still tells that
            // it failed.
            if (fout) *fout = geenPrinter ? tlm::kGeenPrinterTekst : r.fout;
            return false;
        },
        [this, k](QChar, const QString& letters) {
            Label9[k]->setText(u'.' + letters);
            // Lets the label repaint during the run but holds back mouse and keyboard input, so no
            // second Start or close can come in between.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    QString s = soort;
    modPdfUitvoer::MaakPDFs(m_st, s, batch);
    // This works only because cmdStart_Click sets LeesStatus to 0 before the first kind; a value
    // left from an earlier failure would make each kind look failed.
    return m_st.LeesStatus == 0;
}

// Runs the ticked kinds in the order 1, 3, 2, 4, 5, the same as the rows on the screen.
void frmMaakAllePDFs::cmdStart_Click() {
    bool iets = false;
    for (int k = 1; k <= 5; ++k) iets = iets || Check[k]->isChecked();
    if (!iets) {
        m_st.meldingen().waarschuwing(QStringLiteral("Er is nog niets aangevinkt!"));
        return;
    }
    Herstel();
    // Saved before any work starts. PDFauto stays 1 during the run and returns to 0 at the end
    // below or in Fout.
    m_st.LeesStatus = 0;
    m_st.PDFauto = 1;
    m_st.PDFLogNaam = QStringLiteral("LogPdf.txt");
    modAlgemeen::SchrijfMappenIniMeld(m_st);
    MapWacht();
    if (!modMaakAllePDFs::StartLog(m_st, QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")))) {
        Fout(0);
        return;
    }
    const bool rank = !m_st.OnderdrukCodes.contains(QLatin1String("ODRANK"));
    // The callbacks of the main window are optional; one that is not set is skipped.
    const auto sluit = [this](const char* naam) {
        if (m_hoofd.sluit) m_hoofd.sluit(QString::fromLatin1(naam));
    };
    // Marks the kind in blue and repaints at once. The marking stays after the kind is done, until
    // Herstel clears it.
    const auto bezig = [&](int k) {
        MapWacht();
        Check[k]->setStyleSheet(QStringLiteral("QCheckBox { color: blue; font-weight: bold; }"));
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    // A kind that fails ends the run: what was done stays, the rest is not started.
    const auto mislukt = [&](int k) {
        if (m_hoofd.terug) m_hoofd.terug();
        Fout(k);
    };
    if (Check[1]->isChecked()) {
        bezig(1);
        // The ranking variant needs both: ranking not suppressed and its box ticked. Otherwise the
        // plain code "Z" is used.
        const bool ok = MaakSoort(rank && chkInclRPZU->isChecked() ? QStringLiteral("ZR") : QStringLiteral("Z"), 1);
        // Closed before the result is looked at, so a failed kind does not leave this window open.
        // The other kinds keep the same order.
        sluit("frmToonVerzamelst");
        if (!ok) return mislukt(1);
    }
    if (Check[3]->isChecked()) {
        bezig(3);
        const bool ok = MaakSoort(rank && chkInclRPSC->isChecked() ? QStringLiteral("CR") : QStringLiteral("C"), 3);
        sluit("frmPrintScorebr");
        sluit("frmScorebriefjes");
        if (!ok) return mislukt(3);
    }
    if (Check[2]->isChecked()) {
        bezig(2);
        const bool ok = MaakSoort(QStringLiteral("F"), 2);
        sluit("frmFQSmain");
        if (!ok) return mislukt(2);
    }
    if (Check[4]->isChecked()) {
        bezig(4);
        // This kind runs through two callbacks instead of MaakSoort, so its label is set by hand:
        // "bezig" before them and "klaar" once they have returned.
        Label9[4]->setText(QStringLiteral("bezig"));
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (m_hoofd.spelverdeling) m_hoofd.spelverdeling();
        if (m_hoofd.akkoord) m_hoofd.akkoord();
        Label9[4]->setText(QStringLiteral("klaar"));
    }
    if (Check[5]->isChecked()) {
        bezig(5);
        // Results and overview come first, before the standing is made in MaakSoort.
        if (m_hoofd.uitslagen) m_hoofd.uitslagen();
        if (m_hoofd.compOverzicht) m_hoofd.compOverzicht();
        const bool ok = MaakSoort(QStringLiteral("E"), 5);
        sluit("frmCompStand");
        sluit("frmCompWijz");
        if (!ok) return mislukt(5);
    }
    MapGewoon();
    if (m_hoofd.terug) m_hoofd.terug();
    if (m_st.PrintIpvPDF == 1) {
        Text1->clear();
        m_st.meldingen().waarschuwing(QStringLiteral("Klaar met printen."));
    } else {
        // The closing text depends on whether the log mentions anything made. Only after it is
        // written is the log read back for display, so Text1 includes it. If writing fails, the
        // run ends as a failure without a kind.
        if (!modAlgemeen::SchrijfPDFlog(m_st, modMaakAllePDFs::SluitTekst(m_st, modMaakAllePDFs::LogNoemtGemaakt(m_st)))) {
            Fout(0);
            return;
        }
        Text1->setPlainText(modMaakAllePDFs::LeesLog(m_st).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
    m_st.PDFauto = 0;
    modAlgemeen::SchrijfMappenIniMeld(m_st);
    // The ticks remain, but a new run needs a fresh tick, which also clears the shown results
    // through Herstel.
    cmdStart->setEnabled(false);
}

// PrintIpvPDF goes back to 0 before `akkoord` runs, so the main window no longer sees print mode
// at that point. close() then leads to closeEvent, which saves the value.
void frmMaakAllePDFs::cmdEinde_Click() {
    m_st.PrintIpvPDF = 0;
    if (m_hoofd.akkoord) m_hoofd.akkoord();
    close();
}

// Also reached through the close button in the title bar, which bypasses cmdEinde_Click; hence the
// reset here too.
void frmMaakAllePDFs::closeEvent(QCloseEvent* e) {
    m_st.PrintIpvPDF = 0;
    modAlgemeen::SchrijfMappenIniMeld(m_st);
    QDialog::closeEvent(e);
}

}  // namespace talmoro
