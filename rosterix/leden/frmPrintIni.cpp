/*
 * Lets the user choose columns, subgroups and a scale for a group's member list, and shows the
 * result in a preview that prints one page at a time or writes a PDF. The constructor builds the
 * window and has VulSubgroepen fill in what depends on the group, which is obtained by calling
 * m_groepKeus. cmdPrinten_Click turns the ticks into a sorted table, hands it to a document in
 * m_doc and opens m_voorbeeld on that document. PrintBlad then prints the page on show through
 * Blad, which draws from the same m_doc. The preview and the page documents lean on m_doc, so it
 * has to outlive them.
 */
#include "frmPrintIni.h"

#include "Bestanden.h"
#include "Melding.h"
#include "Printen.h"
#include "PdfKnop.h"
#include "Voorbeeldvenster.h"
#include "modLedenlijst.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

namespace rosterix {

namespace {

QPushButton* PrintIniKnop(QWidget* ouder, const char* naam, const QString& tekst) {
    auto* k = new QPushButton(tekst, ouder);
    k->setObjectName(QString::fromLatin1(naam));
    return k;
}

QListWidget* PrintIniLijst(QWidget* ouder, const char* naam) {
    auto* l = new QListWidget(ouder);
    l->setObjectName(QString::fromLatin1(naam));
    return l;
}

// Gives the ticked texts from top to bottom, and an empty list when nothing is ticked. It serves
// both lists: for the columns only the emptiness counts, for the subgroups the names themselves
// are passed on.
QStringList PrintIniAangevinkt(const QListWidget* l) {
    QStringList namen;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->checkState() == Qt::Checked) namen << l->item(i)->text();
    return namen;
}

}  // namespace

// The order of titels matters: row i of lstKeus is later read as column kVoornaam + i, so the
// titles have to follow the column order of Rij from kVoornaam on, without gaps.
frmPrintIni::frmPrintIni(Staat& st, std::function<QString()> groepKeus, const QStringList& titels,
                         tlm::Printerkeuze& keuze, QWidget* ouder)
    : QWidget(ouder, Qt::Window), m_st(st), m_groepKeus(std::move(groepKeus)), m_keuze(keuze) {
    setObjectName(QStringLiteral("frmPrintIni"));
    setWindowTitle(QStringLiteral("Printen van ledenlijsten per groep"));
    if (ouder) setWindowIcon(ouder->windowIcon());

    auto* frame = new QGroupBox(QStringLiteral("Welke kolommen te printen"), this);
    auto* fl = new QGridLayout(frame);
    fl->addWidget(new QLabel(QStringLiteral("Gekozen Groep:"), frame), 0, 0);
    lblGroep = new QLabel(frame);
    lblGroep->setObjectName(QStringLiteral("lblGroep"));
    fl->addWidget(lblGroep, 0, 1);
    fl->addWidget(new QLabel(QStringLiteral("Te printen Rubrieken (kolommen)"), frame), 1, 0);
    lblNBBgr = new QLabel(QStringLiteral("Print alleen deze Subgroep(en):"), frame);
    lblNBBgr->setObjectName(QStringLiteral("lblNBBgr"));
    fl->addWidget(lblNBBgr, 1, 1);
    lstKeus = PrintIniLijst(frame, "lstKeus");
    for (int i = 0; i < titels.size(); ++i) {
        // The tick is set before itemChanged is connected further down, so filling the list does
        // not run the handler, which uses a button and a label that do not exist yet at this
        // point.
        auto* it = new QListWidgetItem(titels[i], lstKeus);
        // Rows 0 to 7 start ticked, so the ninth title and later ones are printed only when the
        // user asks for them.
        it->setCheckState(i < 8 ? Qt::Checked : Qt::Unchecked);
    }
    fl->addWidget(lstKeus, 2, 0);
    lstNBBgr = PrintIniLijst(frame, "lstNBBgr");
    fl->addWidget(lstNBBgr, 2, 1);
    cmdSelAlles = PrintIniKnop(frame, "cmdSelAlles", QStringLiteral("Selecteer alles"));
    cmdSelNiets = PrintIniKnop(frame, "cmdSelNiets", QStringLiteral("Selecteer niets"));
    auto* sl = new QHBoxLayout;
    sl->addWidget(cmdSelAlles);
    sl->addWidget(cmdSelNiets);
    fl->addLayout(sl, 3, 0);

    auto* schaal = new QHBoxLayout;
    schaal->addWidget(new QLabel(QStringLiteral("Printuitvoer verkleinen of vergroten:"), this));
    schaal->addWidget(new QLabel(QStringLiteral("Kies de schaal:"), this));
    cmbSchaal = new QComboBox(this);
    cmbSchaal->setObjectName(QStringLiteral("cmbSchaal"));
    cmbSchaal->addItems(modLedenlijst::Schalen());
    cmbSchaal->setCurrentIndex(3);
    schaal->addWidget(cmbSchaal);
    schaal->addStretch();

    lblLeeg = new QLabel(QStringLiteral("Deze groep is leeg"), this);
    lblLeeg->setObjectName(QStringLiteral("lblLeeg"));
    lblLeeg->setStyleSheet(QStringLiteral("color: red"));
    cmdPrinten = PrintIniKnop(this, "cmdPrinten", QStringLiteral("Printen..."));
    cmdTerug = PrintIniKnop(this, "cmdTerug", QStringLiteral("Terug"));
    auto* kl = new QHBoxLayout;
    kl->addWidget(lblLeeg);
    kl->addStretch();
    kl->addWidget(cmdPrinten);
    kl->addWidget(cmdTerug);

    auto* l = new QVBoxLayout(this);
    l->addWidget(frame);
    l->addLayout(schaal);
    l->addLayout(kl);
    // Fixed before VulSubgroepen can hide the subgroup list and its label, so the window is
    // equally large for a group with subgroups and one without.
    setFixedSize(sizeHint().expandedTo(QSize(560, 420)));

    connect(cmdSelAlles, &QPushButton::clicked, this, [this] { Selecteer(true); });
    connect(cmdSelNiets, &QPushButton::clicked, this, [this] { Selecteer(false); });
    // Printing needs at least one ticked column and a group with players. isHidden is used because
    // it tells whether the label itself was hidden; isVisible would also be false while the window
    // is not on screen.
    connect(lstKeus, &QListWidget::itemChanged, this,
            [this] { cmdPrinten->setEnabled(!PrintIniAangevinkt(lstKeus).isEmpty() && lblLeeg->isHidden()); });
    connect(cmdPrinten, &QPushButton::clicked, this, [this] { cmdPrinten_Click(); });
    connect(cmdTerug, &QPushButton::clicked, this, &QWidget::close);
    // Both Enter keys close the window, just as 'Terug' does; they do not start a print.
    for (int toets : {int(Qt::Key_Return), int(Qt::Key_Enter)})
        connect(new QShortcut(QKeySequence(toets), this), &QShortcut::activated, this, &QWidget::close);

    lblGroep->setText(m_groepKeus());
    VulSubgroepen();
}

// Defined here, where the document and preview types are complete, as the unique_ptr members need
// to delete what they hold.
frmPrintIni::~frmPrintIni() = default;

// Refills the subgroups, all unticked, and sets the empty-group label and the print button to
// match the group. Ticks the user made in the subgroup list are lost.
void frmPrintIni::VulSubgroepen() {
    const QString groep = m_groepKeus();
    // Players are matched on the first five characters of the choice: 'Gr01-Dinsdag' looks for
    // 'Gr01-'. The comparison is exact, so case counts.
    const bool leeg = std::none_of(m_st.SpelerTabel.begin(), m_st.SpelerTabel.end(),
                                   [&](const Rij& r) { return r[kGroep] == groep.left(5); });
    lstNBBgr->clear();
    for (const QString& s : modLedenlijst::VulSubgroepen(m_st, groep))
        (new QListWidgetItem(s, lstNBBgr))->setCheckState(Qt::Unchecked);
    lstNBBgr->setVisible(lstNBBgr->count() > 0);
    lblNBBgr->setVisible(lstNBBgr->count() > 0);
    lblLeeg->setVisible(leeg);
    cmdPrinten->setEnabled(!leeg);
}

// Each tick that really changes fires itemChanged, so the print button follows by itself: after
// Selecteer(false) it is disabled.
void frmPrintIni::Selecteer(bool aan) {
    for (int i = 0; i < lstKeus->count(); ++i) lstKeus->item(i)->setCheckState(aan ? Qt::Checked : Qt::Unchecked);
    lstKeus->setCurrentRow(0);
}

// Returns the preview it opened, or nullptr after a warning when no column is ticked or a required
// subgroup is missing. On those early returns an earlier preview stays as it was.
tlm::Voorbeeldvenster* frmPrintIni::cmdPrinten_Click() {
    std::vector<int> kolommen;
    QStringList titels;
    for (int i = 0; i < lstKeus->count(); ++i)
        if (lstKeus->item(i)->checkState() == Qt::Checked) {
            // With rows 0 and 2 ticked this gives kVoornaam and kVoornaam + 2. titels grows in the
            // same step, so both lists keep the same length and order.
            kolommen.push_back(kVoornaam + i);
            titels << lstKeus->item(i)->text();
        }
    if (kolommen.empty()) {
        m_st.env.meldingen.waarschuwing(QStringLiteral("U moet minimaal de rubriek 'Achternaam' selecteren."));
        return nullptr;
    }
    const QStringList subgroepen = PrintIniAangevinkt(lstNBBgr);
    // A tick is required only when there are subgroups to choose from; for a group without them an
    // empty selection goes on to the table.
    if (lstNBBgr->count() > 0 && subgroepen.isEmpty()) {
        m_st.env.meldingen.waarschuwing(QStringLiteral("U moet nog een subgroep kiezen."));
        return nullptr;
    }
    const QString groep = m_groepKeus();
    modLedenlijst::PrintTabel tabel =
        modLedenlijst::GroepsNamenNaarPrintDim(m_st, groep, kolommen, titels, subgroepen);
    // Sorting has to come before the document is made, because the table is moved into it and is
    // no longer usable here afterwards.
    modLedenlijst::SorteerHP(tabel);
    // The comma becomes the decimal sign of the current locale, so '0,8' is read as 0.8 under an
    // English locale too. Text that is not a number gives 0, which becomes scale 1.0 below.
    const double schaal = QLocale().toDouble(cmbSchaal->currentText().replace(u',', QLocale().decimalPoint()));
    const QString datum = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);

    // The old preview was built on the old document, so it has to go before m_doc is replaced; the
    // other way round it would briefly refer to a deleted document.
    m_voorbeeld.reset();
    m_doc = std::make_unique<modLedenlijst::LedenlijstDocument>(std::move(tabel), schaal > 0 ? schaal : 1.0,
                                                                modLedenlijst::Koptekst{m_st.AppExeNaam, groep, datum});
    const modLedenlijst::BladLayout& l = m_doc->layout();
    if (l.teBreed)
        m_st.env.meldingen.waarschuwing(QStringLiteral("De printbreedte is groter dan het liggende A4.\n"
                                                       "Rechts ontbreken dus kolommen!"));

    m_voorbeeld = std::make_unique<tlm::Voorbeeldvenster>(*m_doc, m_keuze, this);
    tlm::Voorbeeldvenster* v = m_voorbeeld.get();
    v->setWindowFlag(Qt::Window);
    // Not modal, so this call returns at once and the window with the choices stays usable beside
    // the preview.
    v->setModal(false);
    v->setWindowTitle(QStringLiteral("Toon/print ...."));
    v->setWindowIcon(windowIcon());
    v->zetMeldingen(&m_st.env.meldingen);
    v->printopdracht().documentnaam = QStringLiteral("Ledenlijst");
    v->cmdEinde->setText(QStringLiteral("Terug"));
    v->cmdPrint->setText(QStringLiteral("Printen"));
    lblFormaat = new QLabel(l.formaat.stand() == tlm::Stand::Staand ? QStringLiteral("Printformaat: A4-staand")
                                                                     : QStringLiteral("Printformaat: A4-liggend"),
                            v);
    lblFormaat->setObjectName(QStringLiteral("lblFormaat"));
    lblFormaat->setToolTip(
        QStringLiteral("Er wordt geprint op A4-staand of A4-liggend afhankelijk van de printbreedte"));
    v->extraBalk()->addWidget(lblFormaat);
    // Every page as a PDF file, also without a printer.
    cmdPDF = tlm::VoegPdfKnopToe(*v, *m_doc, m_st.env.meldingen, [this] {
        return tlm::PdfVoorstel(tlm::PadIn(m_st.ProgrammaMap, QStringLiteral("TLMpdfs")), QStringLiteral("Ledenlijst.pdf"));
    }, QStringLiteral("Ledenlijst"));
    // Only the page shown goes to the printer.
    disconnect(v->cmdPrint, &QPushButton::clicked, v, nullptr);
    // The disconnect above drops what the preview itself had tied to this click; otherwise such a
    // handler would run along with PrintBlad.
    connect(v->cmdPrint, &QPushButton::clicked, this, &frmPrintIni::PrintBlad);
    connect(v, &tlm::Voorbeeldvenster::paginaGewijzigd, this,
            [v](int p) { v->cmdPrint->setText(QStringLiteral("Print blad ") + QString::number(p)); });
    if (l.paginas > modLedenlijst::kPaginaLimiet)
        m_st.env.meldingen.waarschuwing(QStringLiteral("\nEr worden niet meer dan %1 pagina's tegelijk geprint!\n")
                                            .arg(modLedenlijst::kPaginaLimiet));
    v->toonPagina(1);
    // Set after toonPagina, so the button starts as 'Printen' even if showing page 1 emits
    // paginaGewijzigd, whose handler makes it 'Print blad 1'.
    v->cmdPrint->setText(QStringLiteral("Printen"));
    v->show();
    v->raise();
    return v;
}

// Wraps one page as a document of its own: for pagina 3 the result has a single page, which draws
// page 3 of m_doc in that page's format. The drawing function keeps this and reads m_doc when it
// runs, so the result must be used before m_doc is replaced or the window is gone. Without m_doc
// it returns nullptr.
std::unique_ptr<tlm::Document> frmPrintIni::Blad(int pagina) const {
    if (!m_doc) return nullptr;
    return std::make_unique<tlm::FunctieDocument>(1, m_doc->formaat(pagina),
                                                  [this, pagina](tlm::Tekenvlak& v, int) { m_doc->tekenPagina(v, pagina); });
}

void frmPrintIni::PrintBlad() {
    // The test on m_doc also guarantees that Blad does not return nullptr, so blad can be
    // dereferenced below.
    if (!m_doc || !m_voorbeeld) return;
    const auto blad = Blad(m_voorbeeld->pagina());
    QPrinter printer(QPrinter::HighResolution);
    // A copy, so whatever printing changes in the job does not reach the settings held by the
    // preview.
    tlm::Printopdracht opdracht = m_voorbeeld->printopdracht();
    const tlm::Printresultaat r = tlm::Print(*blad, printer, m_keuze, opdracht);
    // Only a failed print is reported; any other outcome ends without a message.
    if (r.uitkomst == tlm::Printuitkomst::Mislukt) m_st.env.meldingen.waarschuwing(r.fout);
}

}  // namespace rosterix
