/*
 * Shows the participant lists of a session in a preview window, one page per line, and prints or
 * saves the ticked ones. The source object reads the players and the lines before the window is
 * built, and its document draws straight from that list. The tick list is filled from the same
 * lines. Printing and PDF making do not use the preview document: both collect the ticked lines
 * and build a second document from them, in which page numbers count only those lines.
 */
#include "frmZitDeelnemers.h"

#include "Deelnemerslijst.h"
#include "FormulierVoorbeeld.h"
#include "Melding.h"
#include "Staat.h"
#include "modZitDefaults.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

ZitDeelnemersBron::ZitDeelnemersBron(talmoro::Staat& s)
    : st(s), doc(0, tlm::Paginaformaat::A4(), [this](tlm::Tekenvlak& v, int p) {
          const QString l = lijnen.value(p - 1);
          if (l.isEmpty()) return;
          Deelnemerslijst::PrintKop(v, st, 20, 15, 1.0);
          Deelnemerslijst::PrintDeelnemers(v, st, l.front().unicode() - 64, 1.0);
      }) {
    static_cast<void>(modZitDefaults::LeesSpelersParenMeld(st));  // a failure is said there
    lijnen = Deelnemerslijst::Lijnen(st);
    // The document was made with 0 pages, so it gets its real count only after the lines are
    // known.
    doc.zetAantalPaginas(static_cast<int>(lijnen.size()));
}

frmZitDeelnemers::frmZitDeelnemers(talmoro::Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder)
    : frmZitDeelnemers(std::make_unique<ZitDeelnemersBron>(st), keuze, ouder) {}

// The base class takes its reference to the document before bron is moved into m_bron. The source
// lives on the heap, so that reference still holds after the move.
frmZitDeelnemers::frmZitDeelnemers(std::unique_ptr<ZitDeelnemersBron> bron, tlm::Printerkeuze& keuze,
                                   QWidget* ouder)
    : tlm::Voorbeeldvenster(bron->doc, keuze, ouder), m_bron(std::move(bron)), m_keuze(keuze) {
    talmoro::Staat& st = m_bron->st;
    setObjectName(QStringLiteral("frmZitDeelnemers"));
    setWindowTitle(QStringLiteral("Zitting-deelnemers"));
    if (ouder) setWindowIcon(ouder->window()->windowIcon());
    zetMeldingen(&st.meldingen());
    cmdPrint->hide();   // the print of this window is the one in its frame "Print lijn(en)"
    cmdEinde->setText(QStringLiteral("Terug"));
    cmdEinde->setDefault(true);

    Frame1 = new QGroupBox(QStringLiteral("Print lijn(en)"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    List1 = new QListWidget(Frame1);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setMaximumHeight(70);
    List1->setMaximumWidth(60);
    cmdSelAlle = new QPushButton(QStringLiteral("Selecteer alle"), Frame1);
    cmdSelAlle->setObjectName(QStringLiteral("cmdSelAlle"));
    cmdSelNiets = new QPushButton(QStringLiteral("Selecteer niets"), Frame1);
    cmdSelNiets->setObjectName(QStringLiteral("cmdSelNiets"));
    cmdPrinten = new QPushButton(QStringLiteral("Print ..."), Frame1);
    cmdPrinten->setObjectName(QStringLiteral("cmdPrinten"));
    // The same lists as a PDF file: for a club without a printer, or to print elsewhere.
    cmdPDF = new QPushButton(QStringLiteral("PDF maken ..."), Frame1);
    cmdPDF->setObjectName(QStringLiteral("cmdPDF"));
    cmdPDF->setToolTip(QStringLiteral("Maakt van de deelnemerslijsten van de aangevinkte lijnen een PDF-bestand."));
    // A push button in a dialog can take over the Enter key when it gets the focus. With that
    // switched off, Enter stays with cmdEinde, the default button.
    for (QPushButton* k : {cmdSelAlle, cmdSelNiets, cmdPrinten, cmdPDF}) k->setAutoDefault(false);
    auto* knoppen = new QGridLayout;
    knoppen->addWidget(cmdSelAlle, 0, 0);
    knoppen->addWidget(cmdSelNiets, 1, 0);
    knoppen->addWidget(cmdPrinten, 0, 1);
    knoppen->addWidget(cmdPDF, 1, 1);
    auto* l1 = new QHBoxLayout(Frame1);
    l1->addWidget(List1);
    l1->addLayout(knoppen);
    extraBalk()->addWidget(Frame1);
    txtAantPages->setObjectName(QStringLiteral("txtAantPages"));

    for (const QString& l : m_bron->lijnen) {
        auto* item = new QListWidgetItem(l, List1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Each line starts ticked, so printing without touching the list covers the whole session.
        item->setCheckState(Qt::Checked);
    }
    // The connections below each keep a copy of this lambda, which itself holds only the window
    // pointer, so it stays usable after the constructor has returned.
    auto alles = [this](bool aan) {
        for (int i = 0; i < List1->count(); ++i) List1->item(i)->setCheckState(aan ? Qt::Checked : Qt::Unchecked);
    };
    connect(cmdSelAlle, &QPushButton::clicked, this, [alles] { alles(true); });
    connect(cmdSelNiets, &QPushButton::clicked, this, [alles] { alles(false); });
    connect(cmdPrinten, &QPushButton::clicked, this, [this] { cmdPrinten_Click(); });
    connect(cmdPDF, &QPushButton::clicked, this, [this] { cmdPDF_Click(); });
    connect(P7a, &tlm::Paginabeeld::geklikt, this, [this](Qt::MouseButton, Qt::KeyboardModifiers) { P1_MouseDown(); });
    // The label gives the number of lines in the session, whatever is ticked. It is written again
    // after a page change and after a zoom click.
    connect(this, &tlm::Voorbeeldvenster::paginaGewijzigd, this, [this](int) {
        txtAantPages->setText(QStringLiteral("Aantal: ") + QString::number(m_bron->lijnen.size()));
    });

    // 12620 twips wide, the screen height less 600 twips, at the top, centred across.
    const int breedte = 841;
    // At 15 twips a pixel, 12620 twips come to 841 pixels and 600 twips to 40.
    tlm::PlaatsBovenaan(*this, breedte, 40);
    vernieuw();
    toonPagina(1);
    txtAantPages->setText(QStringLiteral("Aantal: ") + QString::number(m_bron->lijnen.size()));
}

frmZitDeelnemers::~frmZitDeelnemers() = default;

void frmZitDeelnemers::P1_MouseDown() {
    if (zoom() == 1.0) {
        // The factor makes the 297 mm page height plus 4 mm of room fill the view. Dividing by
        // zoom() brings the scale back to real size. At 4 pixels per mm and a view of 602 pixels
        // it is 602 / (301 * 4) = 0.5. A scale or factor that is not positive falls back to 1.0.
        const double px = P7a->pxPerMm();
        const double hoogte = P7a->viewport()->height();
        const double factor = px > 0 ? hoogte / ((297.0 + 4.0) * px / zoom()) : 1.0;
        zetZoom(factor > 0 ? factor : 1.0);
    } else {
        zetZoom(1.0);
    }
    txtAantPages->setText(QStringLiteral("Aantal: ") + QString::number(m_bron->lijnen.size()));
}

// The texts come back in list order, which is also the page order of the print and the PDF.
QStringList frmZitDeelnemers::Gekozen() const {
    QStringList gekozen;
    for (int i = 0; i < List1->count(); ++i)
        if (List1->item(i)->checkState() == Qt::Checked) gekozen << List1->item(i)->text();
    return gekozen;
}

// One page per line of `lijnen`.
std::unique_ptr<tlm::FunctieDocument> frmZitDeelnemers::LijnenDocument(const QStringList& lijnen) const {
    talmoro::Staat& st = m_bron->st;
    // The callback keeps its own copy of the lines, so the document may outlive the caller's list,
    // but it holds st by reference. It needs non-empty entries and a page from 1 to the size of
    // the list, since at() and front() have no fallback.
    return std::make_unique<tlm::FunctieDocument>(static_cast<int>(lijnen.size()), tlm::Paginaformaat::A4(),
                                                  [&st, lijnen](tlm::Tekenvlak& v, int p) {
                                                      Deelnemerslijst::PrintKop(v, st, 20, 15, 1.0);
                                                      Deelnemerslijst::PrintDeelnemers(
                                                          v, st, lijnen.at(p - 1).front().unicode() - 64, 1.0);
                                                  });
}

QString frmZitDeelnemers::cmdPDF_Click() {
    talmoro::Staat& st = m_bron->st;
    const QStringList gekozen = Gekozen();
    // Without a tick there would be a document of 0 pages, so the user is told and the empty path
    // reports that no file was written.
    if (gekozen.isEmpty()) {
        st.meldingen().waarschuwing(QStringLiteral("Er is geen lijn aangevinkt."));
        return QString();
    }
    QString letters;
    // Lines A and C give "AC", which goes into both the proposed file name and the document title.
    for (const QString& l : gekozen) letters += l.left(1);
    const auto doc = LijnenDocument(gekozen);
    return FormulierPdfMaken(st, *doc, QStringLiteral("Deelnemerslijsten opslaan als PDF"),
                             FormulierPdfVoorstel(st, QStringLiteral("_Deelnemerslijst_lijn-"), letters),
                             QStringLiteral("Deelnemerslijst lijn ") + letters,
                             QStringLiteral("De deelnemerslijsten staan in het PDF-bestand:"));
}

tlm::Printresultaat frmZitDeelnemers::cmdPrinten_Click() {
    zetZoom(1.0);
    talmoro::Staat& st = m_bron->st;
    const QStringList gekozen = Gekozen();
    tlm::Printresultaat r;
    QPrinter printer(QPrinter::HighResolution);
    // LeesStatus tells the rest of the program how this ended: 0 unless the printer choice is
    // cancelled, then 1.
    st.LeesStatus = 0;
    tlm::Paginabereik b{0, 0};
    if (!m_keuze.kies(printer, {1, 1, false}, b)) {
        st.LeesStatus = 1;
        r.uitkomst = tlm::Printuitkomst::Geannuleerd;
        return r;
    }
    // With nothing ticked the default result goes back without a message, and LeesStatus stays 0.
    if (gekozen.isEmpty()) return r;
    // One page per ticked line, each a print job of its own.
    const auto doc = LijnenDocument(gekozen);
    tlm::Printopdracht opdracht;
    // The printer was already chosen above, so the print itself must not open the dialog a second
    // time.
    opdracht.dialoog = false;
    opdracht.maxPerKeer = 1;
    opdracht.documentnaam = QStringLiteral("Deelnemerslijst");
    r = tlm::Print(*doc, printer, m_keuze, opdracht);
    // Only a failed print gives a message; other outcomes are left to the caller through r.
    if (r.uitkomst == tlm::Printuitkomst::Mislukt) st.meldingen().waarschuwing(r.fout);
    return r;
}
