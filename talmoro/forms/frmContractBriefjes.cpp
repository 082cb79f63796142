/*
 * Shows the contract forms page by page in a preview and prints them, or writes them to a PDF, for
 * one line and one or more rounds. The data, the column layout and the document sit together in a
 * ContractBriefjesBron; its pages are drawn from those members at the moment of drawing, so a
 * handler changes the member first and then calls vernieuw. Printing and PDF share one path:
 * LijnZonderSchema may stop it, KiesSelectie turns the combo boxes into form indexes, and
 * SelectieDocument makes a separate document of just those forms.
 */
#include "frmContractBriefjes.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Melding.h"
#include "Printen.h"
#include "modZitData.h"
#include "Staat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Table cells and combo entries are both text here; Val reads the number and RondGeheel makes it
// whole, so the two can be compared and used as row numbers.
int CbGeheel(const QString& t) { return tlm::RondGeheel(tlm::Val(t)); }
}  // namespace

// The document starts with 0 pages because its drawing function needs gegevens, layout and alle,
// which the body fills afterwards. That function captures this, so the object must stay at one
// address; the window keeps it behind a unique_ptr for that reason.
ContractBriefjesBron::ContractBriefjesBron(talmoro::Staat& s)
    : st(s), doc(0, tlm::Paginaformaat::A4(), [this](tlm::Tekenvlak& v, int p) {
          Contractformulier::TekenPagina(v, st, gegevens, layout, alle, p);
      }) {
    gegevens = Contractformulier::Maak(st);
    layout = Contractformulier::KolomLayout_Toekennen(Contractformulier::Optie::B);
    alle = Contractformulier::AlleFormulieren(gegevens);
    // The count depends on both the form list and the layout, so it comes last.
    doc.zetAantalPaginas(Contractformulier::AantalPaginas(alle, layout));
}

// The source is made first and then handed on, because the base class already needs its document
// and state when it is constructed.
frmContractBriefjes::frmContractBriefjes(talmoro::Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder)
    : frmContractBriefjes(std::make_unique<ContractBriefjesBron>(st), keuze, ouder) {}

// The base class is initialised before m_bron, so it takes its references through the parameter.
// Moving the unique_ptr afterwards changes only the owner; the object stays where it is and the
// references remain valid.
frmContractBriefjes::frmContractBriefjes(std::unique_ptr<ContractBriefjesBron> bron, tlm::Printerkeuze& keuze,
                                         QWidget* ouder)
    : FormulierVoorbeeld(bron->doc, bron->st, keuze, QStringLiteral("frmContractBriefjes"),
                         QStringLiteral("Toon/print Contract-formuliertjes."), ouder),
      m_bron(std::move(bron)), m_keuze(keuze) {
    // The parameter bron is empty after the move, so the body goes through m_bron.
    talmoro::Staat& st = m_bron->st;
    // (the print of this window is the one in its frame "Printen")
    MaakVolgordeKeuze(false);
    chkLocatieTonen = new QCheckBox(QStringLiteral("Locatie tonen"), this);
    chkLocatieTonen->setObjectName(QStringLiteral("chkLocatieTonen"));

    Frame1 = new QGroupBox(QStringLiteral("Printen"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label2 = new QLabel(QStringLiteral("Lijn: "), Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    cmbLijn = new QComboBox(Frame1);
    cmbLijn->setObjectName(QStringLiteral("cmbLijn"));
    Label3 = new QLabel(QStringLiteral("Ronde:"), Frame1);
    Label3->setObjectName(QStringLiteral("Label3"));
    cmbRonde = new QComboBox(Frame1);
    cmbRonde->setObjectName(QStringLiteral("cmbRonde"));
    // Being editable, this box can hold text that is not in its list; KiesSelectie therefore
    // converts the current text to a number instead of using the index.
    cmbRonde->setEditable(true);
    chkAlleRonden = new QCheckBox(QStringLiteral("Alle ronden"), Frame1);
    chkAlleRonden->setObjectName(QStringLiteral("chkAlleRonden"));
    cmdPrinten = new QPushButton(QStringLiteral("Printen ..."), Frame1);
    cmdPrinten->setObjectName(QStringLiteral("cmdPrinten"));
    // Push buttons in a Qt dialog are auto-default, so without this Enter in the round box could
    // start a print.
    cmdPrinten->setAutoDefault(false);
    // The same forms as a PDF file: for a club without a printer, or to print elsewhere.
    cmdPDF = new QPushButton(QStringLiteral("PDF maken ..."), Frame1);
    cmdPDF->setObjectName(QStringLiteral("cmdPDF"));
    cmdPDF->setAutoDefault(false);
    cmdPDF->setToolTip(QStringLiteral("Maakt van de contractformulieren van de gekozen lijn en ronde(n) een PDF-bestand."));
    // Two rows, so that the window with its page controls fits a small screen.
    auto* l1 = new QGridLayout(Frame1);
    l1->addWidget(Label2, 0, 0);
    l1->addWidget(cmbLijn, 0, 1);
    l1->addWidget(Label3, 0, 2);
    l1->addWidget(cmbRonde, 0, 3);
    l1->addWidget(chkAlleRonden, 1, 0, 1, 2);
    l1->addWidget(cmdPrinten, 1, 2);
    l1->addWidget(cmdPDF, 1, 3);
    MaakSelectie();
    auto* links = new QVBoxLayout;
    links->addWidget(Frame2);
    links->addWidget(chkLocatieTonen);
    extraBalk()->addLayout(links);
    extraBalk()->addWidget(Frame1);
    extraBalk()->addWidget(List2);
    extraBalk()->addWidget(cmdSelAlles);
    extraBalk()->addWidget(cmdSelNiets);

    // The lines with pairs; the rounds of the first of them.
    for (int i = 0; i < st.cmbPrL.size(); ++i)
        if (CbGeheel(st.LijnTabel.waarde(i + 1, 3)) > 0) cmbLijn->addItem(st.cmbPrL.at(i));
    // The first line shown need not be line A, as lines without pairs were skipped; the table row
    // is therefore found from the letter and not from the combo index.
    const QString eerste = cmbLijn->count() > 0 ? cmbLijn->itemText(0) : QString();
    // 'A' is 65, so 65 - 64 gives row 1, and a first entry 'C' gives row 3. Without any line there
    // are 0 rounds and cmbRonde stays empty.
    const int rondes = eerste.isEmpty() ? 0 : CbGeheel(st.LijnTabel.waarde(eerste.front().unicode() - 64, 14));
    for (int r = 1; r <= rondes; ++r) cmbRonde->addItem(QString::number(r));
    if (cmbRonde->count() > 0) cmbRonde->setCurrentIndex(0);
    // The pair labels: a print needs one ticked (the print button ticks them all).
    for (int i = 0; i < static_cast<int>(m_bron->gegevens.PaarLabels.size()); ++i) {
        // The index in PaarLabels is the same number as the row in LijnTabel, so a line without
        // pairs is passed over with all its labels.
        if (CbGeheel(st.LijnTabel.waarde(i, 3)) <= 0) continue;
        for (const QString& label : m_bron->gegevens.PaarLabels[static_cast<size_t>(i)])
            if (!label.isEmpty()) VoegToe(label);
    }
    List2->sortItems();
    // Hidden, but still in use: KiesSelectie ticks its entries and cmdPrinten_Click looks for a
    // ticked one.
    List2->hide();
    cmdSelAlles->hide();
    cmdSelNiets->hide();
    BepaalLocatieTonen();
    // This must agree with the option B layout that the source started with: setChecked does not
    // emit clicked, so opt_Click does not run here.
    optB->setChecked(true);

    connect(optA, &QRadioButton::clicked, this, &frmContractBriefjes::opt_Click);
    connect(optB, &QRadioButton::clicked, this, &frmContractBriefjes::opt_Click);
    connect(optC, &QRadioButton::clicked, this, &frmContractBriefjes::opt_Click);
    // The flag has to be stored before the redraw, since the pages read it from gegevens while
    // they are drawn.
    connect(chkLocatieTonen, &QCheckBox::clicked, this, [this] {
        m_bron->gegevens.locatieTonen = chkLocatieTonen->isChecked();
        P7a->vernieuw();
    });
    connect(chkAlleRonden, &QCheckBox::clicked, this, &frmContractBriefjes::chkAlleRonden_Click);
    connect(cmdPrinten, &QPushButton::clicked, this, [this] { cmdPrinten_Click(); });
    connect(cmdPDF, &QPushButton::clicked, this, [this] { cmdPDF_Click(); });

    // At 15 twips per pixel, 12700 / 15 is 846.7, rounded to 847, and 600 / 15 is 40.
    Toon(847, 40);   // 12700 twips wide, the screen height less 600 twips
}

frmContractBriefjes::~frmContractBriefjes() = default;

// B is the outcome when neither A nor C is checked. The layout is overwritten in place, so the
// drawing function finds the new one without a new document.
void frmContractBriefjes::opt_Click() {
    const auto o = optA->isChecked() ? Contractformulier::Optie::A
                   : optC->isChecked() ? Contractformulier::Optie::C : Contractformulier::Optie::B;
    m_bron->layout = Contractformulier::KolomLayout_Toekennen(o);
    P7a->vernieuw();
}

// The state is inverted: with all rounds ticked the single round no longer counts, so its box and
// label go grey. The text in the box is kept for when the tick is removed.
void frmContractBriefjes::chkAlleRonden_Click() {
    const bool aan = !chkAlleRonden->isChecked();
    cmbRonde->setEnabled(aan);
    Label3->setEnabled(aan);
}

void frmContractBriefjes::BepaalLocatieTonen() { m_bron->gegevens.locatieTonen = LeesLocaties(chkLocatieTonen); }

// With rounds 1 to 3 in the list and all rounds ticked, RondeSelectie becomes "-01-02-03"; with
// only round 3 it becomes "03". The string is cleared first because the rounds are appended to it.
// The result can be empty, which the callers test.
QList<int> frmContractBriefjes::KiesSelectie() {
    RondeSelectie.clear();
    if (chkAlleRonden->isChecked()) {
        for (int i = 0; i < cmbRonde->count(); ++i)
            RondeSelectie += u'-' + tlm::MetNullen(CbGeheel(cmbRonde->itemText(i)), 2);
    } else {
        RondeSelectie = tlm::MetNullen(CbGeheel(cmbRonde->currentText()), 2);
    }
    // click() also works on a hidden button, and it runs the same code as a press by the user.
    cmdSelAlles->click();
    return Contractformulier::Selectie(m_bron->gegevens, cmbLijn->currentText(), RondeSelectie);
}

// The number of pages is fixed here from the present layout, so the layout should not change
// between making this document and drawing it. At least one page is counted, even for an empty
// selection.
std::unique_ptr<tlm::FunctieDocument> frmContractBriefjes::SelectieDocument(const QList<int>& keuze) {
    talmoro::Staat& st = m_bron->st;
    // The drawing function keeps its own copy of keuze but only pointers to the data and the
    // layout, so the document may not outlive m_bron.
    const auto* g = &m_bron->gegevens;
    const auto* lay = &m_bron->layout;
    // The pages are counted from the forms the print selects, so that a dialog left at all
    // pages prints every one of them.
    return std::make_unique<tlm::FunctieDocument>(std::max(1, Contractformulier::AantalPaginas(keuze, *lay)),
                                                  tlm::Paginaformaat::A4(),
                                                  [&st, g, lay, keuze](tlm::Tekenvlak& v, int p) {
                                                      Contractformulier::TekenPagina(v, st, *g, *lay, keuze, p);
                                                  });
}

tlm::Printresultaat frmContractBriefjes::cmdPrinten_Click() {
    talmoro::Staat& st = m_bron->st;
    tlm::Printresultaat r;
    // Each early return below hands back this value, so a caller sees a stopped print as
    // cancelled.
    r.uitkomst = tlm::Printuitkomst::Geannuleerd;
    // Without a printer nothing is asked first: the window's PDF button is the way on.
    if (!m_keuze.heeftPrinter()) {
        st.meldingen().waarschuwing(tlm::kGeenPrinterTekst);
        return r;
    }
    if (LijnZonderSchema()) return r;
    // Runs before the question is asked, so RondeSelectie is already changed when the user answers
    // with cancel.
    const QList<int> keuze = KiesSelectie();
    const QString lijn = cmbLijn->currentText();
    const QString vraag = chkAlleRonden->isChecked()
                              ? QStringLiteral("U gaat voor lijn-") + lijn +
                                    QStringLiteral(" voor ALLE ronden de Contractformulieren afdrukken...")
                              : QStringLiteral("U gaat voor lijn-") + lijn + QStringLiteral(" ronde ") +
                                    cmbRonde->currentText() + QStringLiteral(" de Contractformulieren afdrukken...");
    if (!st.meldingen().vraagOKAnnuleren(vraag)) return r;
    // Stays false when List2 has no entries at all, for then there was nothing to tick.
    bool aangevinkt = false;
    for (int i = 0; i < List2->count(); ++i) aangevinkt = aangevinkt || List2->item(i)->checkState() == Qt::Checked;
    const auto doc = SelectieDocument(keuze);
    tlm::Printopdracht opdracht;
    opdracht.paginabereik = true;
    opdracht.documentnaam = QStringLiteral("Contractformulieren");
    QPrinter printer(QPrinter::HighResolution);
    if (!aangevinkt || keuze.isEmpty()) {
        // Nothing to print: the dialog is still shown, as the question promised a print.
        tlm::Paginabereik b;
        if (!m_keuze.kies(printer, {1, 1, true}, b)) return r;
        // An accepted dialog counts as printed here, though no page is drawn; a cancelled one
        // keeps Geannuleerd.
        r.uitkomst = tlm::Printuitkomst::Geprint;
        return r;
    }
    r = tlm::Print(*doc, printer, m_keuze, opdracht);
    // Only a failure gets a message; a cancelled print ends in silence.
    if (r.uitkomst == tlm::Printuitkomst::Mislukt) st.meldingen().waarschuwing(r.fout);
    return r;
}

// Line A with round 3 adds "A_ronde-3" to the name, and with all rounds just "A". The round is
// taken as it stands in the box, without the leading zero of RondeSelectie.
QString frmContractBriefjes::PdfVoorstel() const {
    const QString ronde = chkAlleRonden->isChecked() ? QString() : QStringLiteral("_ronde-") + cmbRonde->currentText().trimmed();
    return FormulierPdfVoorstel(m_bron->st, QStringLiteral("_Contractformulieren_lijn-"), cmbLijn->currentText() + ronde);
}

bool frmContractBriefjes::LijnZonderSchema() {
    const QString lijn = cmbLijn->currentText().trimmed();
    // Without this test at(0) would read from an empty string. No line chosen is not reported
    // here, and the caller goes on.
    if (lijn.isEmpty()) return false;
    const QString melding =
        modZitData::LijnenZonderSchema(m_bron->st, {lijn.at(0).toUpper().unicode() - 64}, QStringLiteral("contractformulieren"));
    if (melding.isEmpty()) return false;
    m_bron->st.meldingen().waarschuwing(melding);
    return true;
}

QString frmContractBriefjes::cmdPDF_Click() {
    talmoro::Staat& st = m_bron->st;
    if (LijnZonderSchema()) return QString();
    const QList<int> keuze = KiesSelectie();
    // SelectieDocument counts at least one page, so an empty selection has to stop here or a PDF
    // without forms would be offered.
    if (keuze.isEmpty()) {
        st.meldingen().waarschuwing(QStringLiteral("Er zijn voor deze lijn en ronde(n) geen contractformulieren."));
        return QString();
    }
    const auto doc = SelectieDocument(keuze);
    return FormulierPdfMaken(st, *doc, QStringLiteral("Contractformulieren opslaan als PDF"), PdfVoorstel(),
                             QStringLiteral("Contractformulieren lijn ") + cmbLijn->currentText(),
                             QStringLiteral("De contractformulieren staan in het PDF-bestand:"));
}
