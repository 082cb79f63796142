/*
 * Wraps the general preview window around sheets that are drawn on demand, and adds option boxes,
 * a one-sheet print and a PDF export. The preview, both print buttons and the PDF all end in
 * TekenBlad, which reads the boxes through Opties() at that moment, so they share one set of
 * options. The sheets themselves come from the state, which must already hold the filled table and
 * the sheet count when the constructor runs. m_een selects between two sets of boxes and two
 * drawing routines. A4Modus in the state goes back to 0 when the window finishes and again in the
 * destructor.
 */
#include "frmA4ToonVTgb.h"

#include "Bestanden.h"
#include "Document.h"
#include "Melding.h"
#include "PdfBestand.h"
#include "Printen.h"
#include "Voorbeeldvenster.h"
#include "modImpWp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace quadrilo {

namespace {
// The box becomes a child of the given group box. The constructor depends on that: it connects the
// boxes by asking each group for its QCheckBox children.
QCheckBox* A4VensterVak(QWidget* ouder, QGridLayout* l, const char* naam, const QString& tekst, bool aan, int rij, int kolom) {
    auto* c = new QCheckBox(tekst, ouder);
    c->setObjectName(QString::fromLatin1(naam));
    c->setChecked(aan);
    l->addWidget(c, rij, kolom);
    return c;
}
}  // namespace

frmA4ToonVTgb::frmA4ToonVTgb(Staat& st, bool eenWedstrijd, tlm::Printerkeuze& keuze, QWidget* ouder)
    : m_st(st), m_een(eenWedstrijd), m_keuze(keuze) {
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    const auto liggend = tlm::Paginaformaat::A4(tlm::Stand::Liggend);
    // The sheet count is taken from the state here, so a caller has to store AantalA4Briefjes
    // before building this window.
    m_doc = std::make_unique<tlm::FunctieDocument>(st.AantalA4Briefjes, liggend, [this](tlm::Tekenvlak& v, int blad) { TekenBlad(v, blad); });
    // A document of one page that ignores its own page number and asks the preview which sheet is
    // shown at the moment of drawing. With sheet 3 in view, printing its page 1 calls TekenBlad(v,
    // 3). The lambda may name m_venster before it is made, since it only looks at it when it
    // draws.
    m_eenBlad = std::make_unique<tlm::FunctieDocument>(1, liggend, [this](tlm::Tekenvlak& v, int) { TekenBlad(v, m_venster->pagina()); });
    m_venster = std::make_unique<tlm::Voorbeeldvenster>(*m_doc, keuze, ouder);
    m_venster->setObjectName(m_een ? QStringLiteral("frmA4ToonVTgb_1") : QStringLiteral("frmA4ToonVTgb"));
    m_venster->setWindowTitle(QStringLiteral("Afdrukvoorbeeld van een A4-gidsbriefje"));
    m_venster->zetMeldingen(&st.meldingen);
    // The window gets a plain pointer; m_printer keeps the ownership. The printer and both
    // documents are declared before m_venster in the class, so they are destroyed after the window
    // that uses them. Keep that order.
    m_venster->zetPrinter(m_printer.get());
    m_venster->printopdracht().documentnaam = QStringLiteral("A4-gidsbriefjes");
    // This button and cmdEinde belong to the preview window and are only given new texts here;
    // further on they move to the panel with the new buttons.
    cmdPrinten = m_venster->cmdPrint;
    cmdPrinten->setText(QStringLiteral("Print alle (") + QString::number(st.AantalA4Briefjes) + QStringLiteral(") A4-gidsbriefjes"));
    cmdEinde = m_venster->cmdEinde;
    cmdEinde->setText(QStringLiteral("Terug"));
    cmdEinde->setDefault(true);

    auto* opties = new QGroupBox(QStringLiteral("Printopties tonen/niet tonen"), m_venster.get());
    opties->setObjectName(QStringLiteral("framePrint"));
    auto* g = new QGridLayout(opties);
    g->setVerticalSpacing(1);
    chkCompnaam = A4VensterVak(opties, g, "chkCompnaam", QStringLiteral("Competitienaam tonen"), true, 0, 0);
    chkNamenTeg = A4VensterVak(opties, g, "chkNamenTeg", QStringLiteral("Namen van tegenstanders tonen"), true, 1, 0);
    chkClubnaam = A4VensterVak(opties, g, "chkClubnaam", QStringLiteral("Clubnaam tonen"), true, 2, 0);
    chkPaarnrs = A4VensterVak(opties, g, "chkPaarnrs", QStringLiteral("Paarnummers tonen"), true, 3, 0);
    chkTeamnamen = A4VensterVak(opties, g, "chkTeamnamen", QStringLiteral("Teamnamen tonen"), m_een, 0, 1);
    chkTeamnamen->setEnabled(m_een);
    chkDatum = A4VensterVak(opties, g, "chkDatum", QStringLiteral("Datum tonen"), true, 1, 1);
    chkRonde = A4VensterVak(opties, g, "chkRonde", QStringLiteral("Ronde-info tonen"), true, 2, 1);
    chkSpeelpaar = A4VensterVak(opties, g, "chkSpeelpaar", QStringLiteral("Speelpaar tonen"), true, 3, 1);
    chkNevenpaar = A4VensterVak(opties, g, "chkNevenpaar", QStringLiteral("Nevenpaar tonen"), true, 0, 2);
    // Made for two matches only. In the other case the pointer stays null, which is why Opties()
    // and chkBlanco_Click() test it before use.
    if (!m_een) chkOpmDH = A4VensterVak(opties, g, "chkOpmDH", QStringLiteral("Opmerkingen bij Driehoek tonen"), true, 1, 2);
    chkBlanco = A4VensterVak(opties, g, "chkBlanco", QStringLiteral("Alles blanco maken"), false, 2, 2);
    Label2 = new QLabel(QStringLiteral("WP-tabel 2013:"), opties);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setEnabled(false);
    cmbWPtabel = new QComboBox(opties);
    cmbWPtabel->setObjectName(QStringLiteral("cmbWPtabel"));
    cmbWPtabel->addItems(modImpWp::WPLijst());
    cmbWPtabel->setCurrentIndex(0);
    cmbWPtabel->setEnabled(false);
    auto* wp = new QHBoxLayout;
    wp->addWidget(Label2);
    wp->addWidget(cmbWPtabel, 1);
    g->addLayout(wp, 3, 2);

    auto* extra = new QGroupBox(QStringLiteral("Opties"), m_venster.get());
    extra->setObjectName(QStringLiteral("Frame1"));
    auto* e = new QGridLayout(extra);
    e->setVerticalSpacing(1);
    // The two branches make different boxes, and those not made stay null and count as off in
    // Opties(). chkParaafvakTonen is made in both and after the boxes of the other frame:
    // TekenBlad takes it as the sign that the boxes Opties() reads without a test exist.
    if (m_een) {
        chkOpmNietWassen = A4VensterVak(extra, e, "chkOpmNietWassen", QStringLiteral("Opmerking 'Niet wassen' tonen"), false, 0, 0);
        chkOdrukOntbrN = A4VensterVak(extra, e, "chkOdrukOntbrN", QStringLiteral("'Naam ontbreekt' onderdrukken"), false, 1, 0);
        chkParaafvakTonen = A4VensterVak(extra, e, "chkParaafvakTonen", QStringLiteral("Paraaf-vak tonen"), false, 2, 0);
    } else {
        chkParaafvakTonen = A4VensterVak(extra, e, "chkParaafvakTonen", QStringLiteral("Paraaf-vak tonen"), false, 0, 0);
        chkWijZijInKleur = A4VensterVak(extra, e, "chkWijZijInKleur", QStringLiteral("Bij driehoek 'wij/zij' in kleur"), true, 1, 0);
    }
    // Below the page bar, a panel of its own: the two option frames, and at the right the
    // three buttons above each other with "Terug" at the bottom, so that the window fits a
    // screen of 1366 pixels.
    auto* P9 = new QWidget(m_venster.get());
    P9->setObjectName(QStringLiteral("P9a4"));
    auto* paneel = new QHBoxLayout(P9);
    paneel->setContentsMargins(4, 0, 4, 2);
    paneel->addWidget(extra);
    paneel->addWidget(opties);
    paneel->addStretch(1);
    cmdPrint1blad = new QPushButton(QStringLiteral("Print dit getoonde blad"), P9);
    cmdPrint1blad->setObjectName(QStringLiteral("cmdPrint1blad"));
    cmdPdf = new QPushButton(QStringLiteral("Maak PDF-bestand"), P9);
    cmdPdf->setObjectName(QStringLiteral("cmdPdf"));
    cmdPdf->setToolTip(QStringLiteral("Alle A4-gidsbriefjes in een PDF-bestand, ook zonder printer."));
    auto* knoppen = new QVBoxLayout;
    paneel->addLayout(knoppen);
    for (QPushButton* k : {cmdPrint1blad, cmdPdf, cmdPrinten, cmdEinde}) {
        // The two buttons of the preview still sit in a layout of their old parent and have to
        // leave it before they get a place here. For the two new buttons the call finds nothing to
        // remove. Because knoppen already belongs to the layout of P9, adding a button also makes
        // P9 its parent.
        if (QLayout* oud = k->parentWidget()->layout()) oud->removeWidget(k);
        knoppen->addWidget(k);
    }
    knoppen->addStretch(1);
    // On a screen narrower than the panel (1280 x 720 at 125 %) the two option frames stand
    // above each other.
    const QRect ruimte = m_venster->screen() ? m_venster->screen()->availableGeometry() : QRect(0, 0, 1366, 768);
    // The 16 pixels are spare room. On a screen 1280 wide, a panel that needs 1264 still fits side
    // by side, while one that needs 1265 is stacked.
    if (P9->minimumSizeHint().width() + 16 > ruimte.width()) {
        paneel->removeWidget(extra);
        paneel->removeWidget(opties);
        auto* stapel = new QVBoxLayout;
        stapel->addWidget(extra);
        stapel->addWidget(opties);
        // Index 0 keeps the stacked frames at the left, before the stretch and the buttons.
        paneel->insertLayout(0, stapel);
    }
    if (auto* hoofd = qobject_cast<QBoxLayout*>(m_venster->layout())) hoofd->addWidget(P9);

    // chkBlanco is left out because its own handler changes many boxes and then redraws once. The
    // signal is clicked, which setChecked() does not send, so changes made by code start no
    // redraw.
    for (QCheckBox* c : opties->findChildren<QCheckBox*>())
        if (c != chkBlanco) QObject::connect(c, &QCheckBox::clicked, m_venster.get(), [this] { TekenOpnieuw(); });
    for (QCheckBox* c : extra->findChildren<QCheckBox*>())
        QObject::connect(c, &QCheckBox::clicked, m_venster.get(), [this] { TekenOpnieuw(); });
    QObject::connect(chkBlanco, &QCheckBox::clicked, m_venster.get(), [this] { chkBlanco_Click(); });
    QObject::connect(cmbWPtabel, &QComboBox::activated, m_venster.get(), [this] { TekenOpnieuw(); });
    // Connections from the print button to the preview window are cut, so that a click runs only
    // cmdPrinten_Click(), which calls the preview's print routine itself. This has to come before
    // the next line: the new connection also has m_venster as its receiver and would be cut as
    // well.
    QObject::disconnect(cmdPrinten, nullptr, m_venster.get(), nullptr);
    QObject::connect(cmdPrinten, &QPushButton::clicked, m_venster.get(), [this] { cmdPrinten_Click(); });
    QObject::connect(cmdPrint1blad, &QPushButton::clicked, m_venster.get(), [this] { cmdPrint1blad_Click(); });
    QObject::connect(cmdPdf, &QPushButton::clicked, m_venster.get(), [this] { cmdPdf_Click(); });
    QObject::connect(m_venster->P7a, &tlm::Paginabeeld::geklikt, m_venster.get(), [this] { Zoom(); });
    // Another sheet is shown from the top of the page.
    QObject::connect(m_venster.get(), &tlm::Voorbeeldvenster::paginaGewijzigd, m_venster.get(),
                     [this] { m_venster->P7a->verticalScrollBar()->setValue(0); });
    QObject::connect(m_venster.get(), &QDialog::finished, m_venster.get(), [this] { m_st.A4Modus = 0; });
    // The page width and its margins, within the screen; the screen height less a bit.
    const QRect scherm = m_venster->screen() ? m_venster->screen()->availableGeometry() : QRect(0, 0, 1366, 768);
    // An available area of 1366 x 728 gives 1172 x 661; one of 1024 x 440 gives 1024 x 400, as the
    // height does not go below 400.
    m_venster->resize(std::min(1172, scherm.width()), std::max(400, scherm.height() - 67));
    // From here on the boxes exist, so TekenBlad no longer returns early and the first sheet can
    // appear.
    m_venster->vernieuw();
    m_venster->toonPagina(1);
}

frmA4ToonVTgb::~frmA4ToonVTgb() { m_st.A4Modus = 0; }

modA4Gidsbrief::Opties frmA4ToonVTgb::Opties() const {
    modA4Gidsbrief::Opties o;
    o.Compnaam = chkCompnaam->isChecked();
    o.NamenTeg = chkNamenTeg->isChecked();
    o.Clubnaam = chkClubnaam->isChecked();
    o.OpmDH = chkOpmDH && chkOpmDH->isChecked();
    o.Paarnrs = chkPaarnrs->isChecked();
    // The one-match sheets carry the team names inside the pair texts: the box changes nothing.
    o.Teamnamen = !m_een && chkTeamnamen->isChecked();
    o.Datum = chkDatum->isChecked();
    o.Ronde = chkRonde->isChecked();
    o.Speelpaar = chkSpeelpaar->isChecked();
    o.Nevenpaar = chkNevenpaar->isChecked();
    o.Blanco = chkBlanco->isChecked();
    o.ParaafvakTonen = chkParaafvakTonen->isChecked();
    o.WijZijInKleur = chkWijZijInKleur && chkWijZijInKleur->isChecked();
    o.OpmNietWassen = chkOpmNietWassen && chkOpmNietWassen->isChecked();
    o.OdrukOntbrN = chkOdrukOntbrN && chkOdrukOntbrN->isChecked();
    o.WPSpellen = modA4Gidsbrief::BordenUitWPItem(cmbWPtabel->currentText());
    // Read from the printer at each call, not kept, so a drawing uses the resolution the printer
    // has at that moment.
    o.PrinterDpi = m_printer->resolution();
    return o;
}

// Draws one sheet for screen, paper or PDF; numbers outside 1 to AantalA4Briefjes draw nothing. As
// a side effect it stores the board count of the sheet, which chkBlanco_Click() needs to pick an
// entry of the victory-point list.
void frmA4ToonVTgb::TekenBlad(tlm::Tekenvlak& v, int blad) {
    // The preview draws once while it is made, before the option boxes exist.
    if (blad < 1 || blad > m_st.AantalA4Briefjes || !chkParaafvakTonen) return;
    const modA4Gidsbrief::Opties o = Opties();
    if (m_een) {
        modA4Gidsbrief::TekenPagina1(v, m_st, o, blad);
        m_laatsteSpellen = modA4Gidsbrief::BepaalBlad1(m_st, blad).AantalSpellen;
    } else {
        modA4Gidsbrief::TekenA4Blad(v, m_st, o, blad);
        m_laatsteSpellen = modA4Gidsbrief::BepaalBlad2(m_st, blad).AantalSpellen;
    }
}

void frmA4ToonVTgb::TekenOpnieuw() {
    // While chkBlanco_Click() is changing boxes, a redraw is skipped, so that no half-changed set
    // of options is drawn.
    if (m_bezig) return;
    m_venster->P7a->vernieuw();
}

// Blank mode unticks the listed boxes and opens the victory-point choice; leaving it ticks them
// and closes the choice. The former ticks are not remembered. Boxes that the list does not name,
// such as chkParaafvakTonen, keep their state.
void frmA4ToonVTgb::chkBlanco_Click() {
    m_bezig = true;
    const bool blanco = chkBlanco->isChecked();
    for (QCheckBox* c : {chkClubnaam, chkCompnaam, chkDatum, chkNamenTeg, chkOpmDH, chkOpmNietWassen, chkPaarnrs, chkRonde,
                         chkTeamnamen, chkSpeelpaar, chkNevenpaar})
        if (c) c->setChecked(!blanco);
    cmbWPtabel->setEnabled(blanco);
    Label2->setEnabled(blanco);
    if (!blanco) {
        // Looks up the list entry for twice the board count of the last sheet drawn: 8 boards
        // search for 16. A negative index means there is no such entry, and the current choice
        // then stays.
        const int i = modImpWp::WPLijstIndex(2 * m_laatsteSpellen);
        if (i >= 0) cmbWPtabel->setCurrentIndex(i);
    }
    m_bezig = false;
    TekenOpnieuw();
}

tlm::Printresultaat frmA4ToonVTgb::cmdPrint1blad_Click() {
    m_st.LijstenStatus = 0;
    tlm::Printopdracht opdracht;
    opdracht.documentnaam = QStringLiteral("A4-gidsbriefje");
    const tlm::Printresultaat r = tlm::Print(*m_eenBlad, *m_printer, m_keuze, opdracht);
    // Only cancelling sets LijstenStatus to 1. After a failed print it stays 0 and the user gets
    // the error text, so a caller has to look at the returned result to tell failure from success.
    if (r.uitkomst == tlm::Printuitkomst::Geannuleerd) m_st.LijstenStatus = 1;
    if (r.uitkomst == tlm::Printuitkomst::Mislukt) m_st.meldingen.waarschuwing(r.fout);
    return r;
}

bool frmA4ToonVTgb::cmdPdf_Click() {
    // The dialog opens in the suite's PDF folder with a name and only PDF files in view.
    const QString map = m_st.PdfMap.isEmpty() ? tlm::PadIn(m_st.ProgrammaMap, QStringLiteral("TLMpdfs")) : m_st.PdfMap;
    // A folder that cannot be made is said when the file is written there.
    (void)tlm::MaakMap(map);
    QString pad = m_st.meldingen.kiesOpslaanBestandMetFilter(QStringLiteral("Opslaan als A4-gidsbriefjes.pdf"),
                                                              tlm::PadIn(map, QStringLiteral("A4-gidsbriefjes.pdf")),
                                                              QStringLiteral("PDF-bestanden (*.pdf)"));
    if (pad.isEmpty()) return false;
    // 'kaart' becomes 'kaart.pdf' and 'kaart.v2' becomes 'kaart.v2.pdf', while 'kaart.PDF' stays
    // as typed.
    if (!pad.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) pad += QStringLiteral(".pdf");
    QString fout;
    // Writes m_doc, so the file gets the full set of sheets with the options now ticked, whichever
    // sheet is in view.
    if (!tlm::SchrijfPdf(pad, *m_doc, {.maakMap = true, .titel = QStringLiteral("A4-gidsbriefjes")}, &fout)) {
        m_st.meldingen.waarschuwing(QStringLiteral("Het PDF-bestand kon niet worden gemaakt.\r\n\r\n") + fout);
        return false;
    }
    m_st.meldingen.informatie(QStringLiteral("Het PDF-bestand met ") + QString::number(m_st.AantalA4Briefjes) +
                              QStringLiteral(" A4-gidsbriefje(s) is klaar:\r\n\r\n") + QDir::toNativeSeparators(pad));
    return true;
}

// Prints through the preview window and turns a cancelled print into LijstenStatus 1. A failure is
// not reported here; it is only passed on in the result.
tlm::Printresultaat frmA4ToonVTgb::cmdPrinten_Click() {
    m_st.LijstenStatus = 0;
    const tlm::Printresultaat r = m_venster->cmdPrint_Click();
    if (r.uitkomst == tlm::Printuitkomst::Geannuleerd) m_st.LijstenStatus = 1;
    return r;
}

void frmA4ToonVTgb::Zoom() {
    // The exact comparison works because the other branch sets precisely 1.0. From any other zoom
    // a click first returns to 1.0.
    if (m_venster->zoom() == 1.0) {
        // 210 mm is the height of a landscape A4 sheet. At 4 pixels per mm the page is 840 pixels
        // high; a viewport of 634 less 4 gives 630 / 840 = 0.75. A viewport taller than the page
        // gives a zoom above 1, and the lower bound of 0.1 keeps a tiny viewport from giving zero
        // or a negative zoom.
        const double hoogtePx = 210.0 * m_venster->P7a->pxPerMm() / m_venster->zoom();
        m_venster->zetZoom(std::max(0.1, (m_venster->P7a->viewport()->height() - 4) / hoogtePx));
    } else {
        m_venster->zetZoom(1.0);
    }
    m_venster->P7a->verticalScrollBar()->setValue(0);
}

}  // namespace quadrilo
