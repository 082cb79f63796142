/*
 * Turns deal tables into printed pages, either one table in a preview window or the lines of a
 * session in one run that writes PDFs or sends them to the printer. Both ways take their rows from
 * PrintTabel and their layout from the dialog's controls, and the dialog refuses both while the
 * extra margin is invalid. A line is chosen on a copy of Staat, so the caller's state keeps its
 * own line. The run sets PDFsoort back to "0" at both of its exits.
 */
#include "frmPrintSpelverd.h"

#include "Bestandsacties.h"
#include "Vensterhulp.h"
#include "Bestanden.h"
#include "Melding.h"
#include "PdfBestand.h"
#include "Printen.h"
#include "Routines.h"
#include "Staat.h"
#include "Voorbeeldvenster.h"
#include "modTLM.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

namespace zkexporter {

namespace {

const QString kPrCrLf = QStringLiteral("\r\n");

}  // namespace

// Returns a copy that the caller may change, with the number of deals in aantal. Any bron other
// than BRON means the chosen line, whose first column is replaced by the session's numbers: with
// EersteSpelnummer 9, rows 1, 2 and 3 become 9, 10 and 11.
tlm::TekstTabel PrintTabel(const Staat& st, const QString& bron, int& aantal) {
    if (bron == u"BRON") {
        aantal = std::min(st.Bron.hoog, tlm::SpelTabel::AantalSpellen);
        return st.Bron.tabel;
    }
    aantal = st.AantalLijnSpellen;
    tlm::TekstTabel t = st.DoelSpelverdelingTabel;
    if (t.bovenRij() < 0) t.maak(tlm::SpelTabel::AantalSpellen, 22);
    // A row with an empty first column stays empty, but its number is still used up: if row 2 is
    // empty, row 3 remains 11. The smaller bound keeps the index inside the table when aantal is
    // larger.
    for (int i = 1; i <= std::min(aantal, t.bovenRij()); ++i)
        if (!t(i, 1).isEmpty()) t(i, 1) = QString::number(st.EersteSpelnummer + i - 1);
    return t;
}

// Tries year-first, then day-first; the four-digit year at one end or the other tells them apart.
// Empty or unreadable text gives today's date, so callers need not handle an invalid one.
QDate ZittingDatumVan(const QString& tekst) {
    QDate d = QDate::fromString(tekst.trimmed(), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid()) d = QDate::fromString(tekst.trimmed(), QStringLiteral("dd-MM-yyyy"));
    return d.isValid() ? d : QDate::currentDate();
}

// Returns 0 when the run went through and 1 at the first failure, which ends it: later lines are
// not tried and files already made stay. A line without deals or a cancelled save dialog only
// skips that line.
int MaakPDFperLijn(Staat& st, const tlm::SpelbladInstelling& basis, tlm::Printerkeuze& keuze) {
    Staat w = st;  // the lines are chosen one by one on a copy: the window keeps its line
    QString rapport = QStringLiteral("Gemaakt: PDF-Spelverdelingen voor lijn: ");
    const QDate datum = ZittingDatumVan(st.ZittingDatum);
    // Stays empty unless both the session folder and its PDF folder name are known. Without it,
    // writing without a dialog fails below, while the way that asks falls back on PdfMap.
    const QString ussMap = st.SessieMap.isEmpty() || st.ZitPdfMap.isEmpty()
                               ? QString()
                               : tlm::PadIn(st.SessieMap, QStringLiteral("USS/") + st.ZitPdfMap);
    QPrinter printer;
    QString laatste;
    for (const QString& letter : st.Lijnen) {
        modTLM::KiesLijn(w, letter);
        if (w.DoelGevuld != 1) continue;  // no deals in this line: nothing to print
        int aantal = 0;
        tlm::TekstTabel tabel = PrintTabel(w, QStringLiteral("DOEL"), aantal);
        // A fresh copy for each line: layout, header and margin are shared, while name and date
        // are filled in here.
        tlm::SpelbladInstelling s = basis;
        s.bestandsnaam = st.ZittingNaam + QStringLiteral(" - lijn ") + letter;
        s.datum = datum;
        tlm::SpelbladDocument doc(tabel, aantal, s);
        QString fout;
        if (st.PrintenIpvPDF == 1) {
            tlm::Printopdracht o;
            o.dialoog = false;
            o.documentnaam = QStringLiteral("Spelverdelingen lijn ") + letter;
            const auto r = tlm::Print(doc, printer, keuze, o);
            if (r.uitkomst == tlm::Printuitkomst::Mislukt) fout = r.fout;
        } else {
            const QString naam = tlm::PdfNaam(datum, QStringLiteral("_Spelverd_lijn-"), letter);
            QString doel;
            if (st.Win2PDFaan != 0) {
                if (ussMap.isEmpty()) fout = QStringLiteral("Er is geen map voor de PDF-bestanden van de zitting.");
                else doel = tlm::PadIn(ussMap, naam);
            } else {
                // Proposed in the session's PDF folder (else the suite's), under its own name.
                const QString map = !ussMap.isEmpty() ? ussMap : st.PdfMap;
                // a folder that cannot be made: the dialog starts elsewhere, and the writing
                // names what fails
                if (!map.isEmpty()) static_cast<void>(tlm::MaakMap(map));
                doel = st.meldingen.kiesOpslaanBestandMetFilter(QStringLiteral("PDF-bestand opslaan: ") + naam,
                                                                map.isEmpty() ? naam : tlm::PadIn(map, naam),
                                                                QStringLiteral("PDF-bestanden (*.pdf)"));
                if (doel.isEmpty()) continue;  // the user cancelled this line
            }
            // When no folder was found, doel is still empty, so fout is tested first and no write
            // is attempted.
            if (fout.isEmpty() && tlm::SchrijfPdf(doel, doc, {.maakMap = true, .titel = s.bestandsnaam}, &fout)) {
                laatste = doel;
                if (st.Win2PDFaan == 0)
                    st.meldingen.informatie(QStringLiteral("De PDF-spelverdeling van Lijn ") + letter + QStringLiteral(" is klaar."));
            }
        }
        if (!fout.isEmpty()) {
            st.meldingen.waarschuwing(QStringLiteral("Fout bij het maken van PDF-bestanden.") + kPrCrLf + kPrCrLf + fout);
            st.PDFsoort = QStringLiteral("0");
            return 1;
        }
        // Reached only after a print or a written file: with lines A, B and C and B cancelled, the
        // report ends in AC.
        rapport += letter;
    }
    if (st.PDFauto == 0) st.meldingen.informatie(rapport);
    else if (!Routines::SchrijfPdfLog(st, QStringLiteral(" - ") + rapport))
        // The log cannot take it: the report is shown instead, naming the log.
        st.meldingen.informatie(rapport + kPrCrLf + kPrCrLf + QStringLiteral("(Het PDF-logbestand '") +
                                QDir::toNativeSeparators(tlm::PadIn(st.HoofdMap, st.PdfLogNaam)) +
                                QStringLiteral("' kan niet worden bijgeschreven.)"));
    st.PDFsoort = QStringLiteral("0");
    // Only for PDFs written without asking, since those are all in ussMap; with the save dialog
    // each file may lie elsewhere.
    if (st.Win2PDFaan == 1 && st.PDFauto == 0 && st.PrintenIpvPDF == 0 && !laatste.isEmpty())
        st.meldingen.informatie(QStringLiteral("De PDF-bestanden zijn opgeslagen in de volgende map: ") + kPrCrLf + kPrCrLf + ussMap + u'.');
    return 0;
}

frmPrintSpelverd::frmPrintSpelverd(Staat& s, tlm::Printerkeuze& k, QWidget* ouder)
    : QDialog(ouder, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint), st(s), keuze(k), Bron(s.PrintBron) {
    setObjectName(QStringLiteral("frmPrintSpelverd"));
    setWindowTitle(QStringLiteral("Tonen/printen van spelverdelingen"));
    if (ouder) setWindowIcon(ouder->windowIcon());
    setFixedSize(660, 360);
    // The layouts, each with the small grid of its page beside it: the grids' picture is drawn
    // 48 pixels a layout, shown here at the options' 40.
    auto* fra = Maak<QGroupBox>(this, "Frame1", 8, 8, 390, 270);
    fra->setTitle(QStringLiteral("Layout"));
    // The index of a button is the layout number that Instelling returns and that PrintlayoutTekst
    // names.
    for (int i = 0; i < tlm::kAantalPrintlayouts; ++i) {
        optLay[static_cast<size_t>(i)] = Maak<QRadioButton>(fra, "optLay", 12, 26 + 40 * i, 290, 24);
        optLay[static_cast<size_t>(i)]->setObjectName(QStringLiteral("optLay%1").arg(i));
        optLay[static_cast<size_t>(i)]->setText(tlm::PrintlayoutTekst(i));
    }
    optLay[1]->setChecked(true);
    Picture1 = Maak<QLabel>(fra, "Picture1", 308, 22, 73, 248);
    Picture1->setPixmap(QPixmap::fromImage(tlm::TekenPrintlayouts()).scaled(73, 248, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    chkKofBr = Maak<QCheckBox>(this, "chkKofBr", 16, 284, 190, 22);
    chkKofBr->setText(QStringLiteral("Kofferbridge"));
    chkKofBr->setEnabled(false);
    // The box goes with layout 5 alone, and starts disabled because layout 1 is checked. Disabling
    // keeps its tick, which is why Instelling tests the layout as well.
    connect(optLay[5], &QRadioButton::toggled, chkKofBr, &QCheckBox::setEnabled);

    auto* l1 = Maak<QLabel>(this, "Label1", 410, 16, 240, 18);
    l1->setText(QStringLiteral("Koptekst:"));
    txtKoptekst = Maak<QLineEdit>(this, "txtKoptekst", 410, 36, 240, 24);
    auto* l2 = Maak<QLabel>(this, "Label2", 410, 68, 180, 18);
    l2->setText(QStringLiteral("Extra bovenmarge (mm):"));
    txtExtraMarge = Maak<QLineEdit>(this, "txtExtraMarge", 600, 66, 50, 24);
    txtExtraMarge->setText(QStringLiteral("0"));
    lblInhoud = Maak<QLabel>(this, "lblInhoud", 410, 100, 240, 40);
    lblInhoud->setWordWrap(true);
    auto* lLijn = Maak<QLabel>(this, "lblLijn", 410, 148, 60, 24);
    lLijn->setText(QStringLiteral("Lijn:"));
    cmbLijn = Maak<QComboBox>(this, "cmbLijn", 470, 148, 60, 24);
    const bool doel = Bron == u"DOEL";
    lLijn->setVisible(doel);
    cmbLijn->setVisible(doel);
    if (doel) {
        cmbLijn->addItems(st.Lijnen);
        const qsizetype i = st.Lijnen.indexOf(st.DoelLijn);
        // A DoelLijn that is not in the list falls back to the first line.
        cmbLijn->setCurrentIndex(i < 0 ? 0 : static_cast<int>(i));
        // Connected after filling and selecting, so those steps do not trigger cmbLijn_Click; the
        // call at the end of the constructor sets m_lijn once.
        connect(cmbLijn, &QComboBox::currentIndexChanged, this, [this] { cmbLijn_Click(); });
    }
    cmdToon = Maak<QPushButton>(this, "cmdToon", 410, 220, 240, 30);
    cmdToon->setText(QStringLiteral("Tonen/Printen "));
    connect(cmdToon, &QPushButton::clicked, this, [this] { cmdToon_Click(); });
    cmdMaakPDF_S = Maak<QPushButton>(this, "cmdMaakPDF_S", 410, 256, 240, 30);
    cmdMaakPDF_S->setText(QStringLiteral("Maak PDFs"));
    cmdMaakPDF_S->setVisible(st.MaakPDF == 1 && doel);
    connect(cmdMaakPDF_S, &QPushButton::clicked, this, [this] { cmdMaakPDF_S_Click(); });
    cmdTerug = Maak<QPushButton>(this, "cmdTerug", 8, 320, 120, 30);
    cmdTerug->setText(QStringLiteral("Terug"));
    connect(cmdTerug, &QPushButton::clicked, this, &QDialog::close);
    cmbLijn_Click();
}

void frmPrintSpelverd::cmbLijn_Click() {
    if (Bron == u"DOEL") {
        m_lijn = cmbLijn->currentText();
        lblInhoud->setText(m_lijn.isEmpty() ? QStringLiteral("Geen lijnen in de zitting.")
                                            : QStringLiteral("De spelverdelingen van lijn ") + m_lijn + QStringLiteral(" van ") + st.ZittingNaam);
    } else {
        lblInhoud->setText(QStringLiteral("De spelverdelingen van ") + Routines::BestandsnaamKaal(st.BronBestand));
    }
}

// Reads the controls afresh at each call and leaves bestandsnaam and datum to the caller. The
// margin is passed on as text, which MargePast has checked.
tlm::SpelbladInstelling frmPrintSpelverd::Instelling() const {
    tlm::SpelbladInstelling s;
    for (int i = 0; i < tlm::kAantalPrintlayouts; ++i)
        if (optLay[static_cast<size_t>(i)]->isChecked()) s.layout = i;
    s.kofferbridge = s.layout == 5 && chkKofBr->isChecked();
    s.koptekst = txtKoptekst->text();
    s.extraMarge = txtExtraMarge->text();
    return s;
}

// Must pass before any output: on an error the message is shown and the entry is selected for
// retyping.
bool frmPrintSpelverd::MargePast() {
    const QString fout = tlm::SpelbladMargeFout(Instelling());
    if (fout.isEmpty()) return true;
    st.meldingen.waarschuwing(fout);
    txtExtraMarge->setFocus();
    txtExtraMarge->selectAll();
    return false;
}

void frmPrintSpelverd::cmdToon_Click() {
    if (!MargePast()) return;
    Staat w = st;
    if (Bron == u"DOEL") modTLM::KiesLijn(w, m_lijn);
    int aantal = 0;
    tlm::TekstTabel tabel = PrintTabel(w, Bron, aantal);
    tlm::SpelbladInstelling s = Instelling();
    s.bestandsnaam = Bron == u"DOEL" ? st.ZittingNaam + QStringLiteral(" - lijn ") + m_lijn : Routines::BestandsnaamKaal(st.BronBestand);
    if (Bron == u"DOEL") s.datum = ZittingDatumVan(st.ZittingDatum);
    // Declared before the window, so the document outlives the preview that shows it.
    tlm::SpelbladDocument doc(tabel, aantal, s);
    tlm::Voorbeeldvenster venster(doc, keuze, this);
    venster.setWindowTitle(QStringLiteral("Spelverdelingen"));
    venster.zetMeldingen(&st.meldingen);
    if (voorTonen) voorTonen(venster);
    else venster.exec();
}

void frmPrintSpelverd::cmdMaakPDF_S_Click() {
    if (!MargePast()) return;
    // Set after the margin check, so a refused entry leaves PDFsoort alone; MaakPDFperLijn resets
    // it on success and on failure.
    st.PDFsoort = QStringLiteral("S");
    static_cast<void>(MaakPDFperLijn(st, Instelling(), keuze));  // the report, or the failure, is said there
}

}  // namespace zkexporter
