/*
 * Previews personal score sheets and prints the ticked ones or writes them to a PDF. An
 * InvulBriefjesBron holds the data, layout, preview sheets and document, and the drawing function
 * reads them while drawing; handlers therefore change that data first and then call Herteken. The
 * ticks in List2 decide what is printed but do not alter the preview: Selectie turns them into
 * keys, and SelectieDocument builds a second document from those. The ticked logos travel by
 * ZetLogos into the shared data, so they appear on the preview and on the output alike.
 */
#include "frmInvulBriefjes.h"

#include "modZitData.h"
#include "Getallen.h"
#include "Melding.h"
#include "Namen.h"
#include "Schildervlak.h"
#include "Staat.h"
#include "frmMaakLogos.h"
#include "modLogos.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QDir>

namespace {

// Selected (green) on the guide cards that opened the window.
bool InvulGeselecteerd(const talmoro::Staat& st, int lijn, int paar) {
    // Rows count from 0 and pairs from 1. A pair outside the table is simply not selected, so a
    // table smaller than the line list does no harm.
    if (lijn < 0 || lijn > st.GBSelectie.bovenRij() || paar < 1 || paar > st.GBSelectie.bovenKolom()) return false;
    return st.GBSelectie.waarde(lijn, paar) == 1;
}

// What the guide cards handed over: special rounds and borrowed tables.
void InvulOvername(const talmoro::Staat& st, Scoreformulier::Gegevens& g) {
    g.BijzondereRondes = st.GBRondeBijzonderheden;
    g.LeenTafels = st.GBLeentafels;
}

}  // namespace

// Only the data and the layout are filled here. The sheets and the page count follow in the
// window's constructor, after the selection and the borrowed tables have been put into gegevens.
InvulBriefjesBron::InvulBriefjesBron(talmoro::Staat& s)
    : st(s), doc(0, tlm::Paginaformaat::A4(), [this](tlm::Tekenvlak& v, int p) {
          // The page count can be higher than the number of sheets, as it is the larger of the
          // list and the sheets; a page without a sheet stays blank.
          if (p >= 1 && p <= static_cast<int>(bladen.size()))
              Scoreformulier::TekenBlad(v, st, gegevens, layout, bladen[static_cast<size_t>(p - 1)]);
      }) {
    gegevens = Scoreformulier::Maak(st);
    layout = Scoreformulier::KolomLayout_Toekennen(Scoreformulier::Optie::D);
}

frmInvulBriefjes::frmInvulBriefjes(talmoro::Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder)
    : frmInvulBriefjes(std::make_unique<InvulBriefjesBron>(st), keuze, ouder) {}

// The base class gets the document and the state through the parameter, before ownership passes to
// m_bron. The source itself does not move, which matters because its drawing function holds its
// address.
frmInvulBriefjes::frmInvulBriefjes(std::unique_ptr<InvulBriefjesBron> bron, tlm::Printerkeuze& keuze, QWidget* ouder)
    : FormulierVoorbeeld(bron->doc, bron->st, keuze, QStringLiteral("frmInvulBriefjes"),
                         QStringLiteral("Toon/print Persoonlijke Scoreformulieren."), ouder),
      m_bron(std::move(bron)), m_keuze(keuze) {
    talmoro::Staat& st = m_bron->st;
    // (this window prints the ticked sheets with its own button)
    QGridLayout* l2 = MaakVolgordeKeuze(true);
    optA->setToolTip(QStringLiteral("'Scorevia' volgorde scherm 1 en 2"));
    optB->setToolTip(QStringLiteral("'Scorevia' volgorde scherm 3"));
    // Qt makes radio buttons exclude each other within one parent, so this one has to be a child
    // of Frame2.
    optD = new QRadioButton(QStringLiteral("Optie D"), Frame2);
    optD->setObjectName(QStringLiteral("optD"));
    optD->setToolTip(QStringLiteral("'Bridgemate' volgorde"));
    l2->addWidget(optD, 1, 1);
    chkTafelTonen = new QCheckBox(QStringLiteral("Tafelnummers tonen"), this);
    chkTafelTonen->setObjectName(QStringLiteral("chkTafelTonen"));
    chkLeentaTonen = new QCheckBox(QStringLiteral("Leentafels tonen"), this);
    chkLeentaTonen->setObjectName(QStringLiteral("chkLeentaTonen"));
    chkLocatieVermelden = new QCheckBox(QStringLiteral("Locatie tonen"), this);
    chkLocatieVermelden->setObjectName(QStringLiteral("chkLocatieVermelden"));
    Label3 = new QLabel(QStringLiteral("Maximaal 5 spellen per ronde. "), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label2 = new QLabel(QStringLiteral("Maximaal 8 ronden per ziiting."), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    auto* opties = new QVBoxLayout;
    opties->addWidget(Frame2);
    opties->addWidget(chkTafelTonen);
    opties->addWidget(chkLeentaTonen);
    opties->addWidget(chkLocatieVermelden);
    opties->addWidget(Label3);
    opties->addWidget(Label2);

    Label5 = new QLabel(QStringLiteral("Afbeelding(en) kiezen:"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    lstLogoKeus = new QListWidget(this);
    lstLogoKeus->setObjectName(QStringLiteral("lstLogoKeus"));
    lstLogoKeus->setMaximumHeight(90);
    cmdLogoMaken = new QPushButton(QStringLiteral("Afbeelding aanmaken"), this);
    cmdLogoMaken->setObjectName(QStringLiteral("cmdLogoMaken"));
    auto* logo = new QVBoxLayout;
    logo->addWidget(Label5);
    logo->addWidget(lstLogoKeus);
    logo->addWidget(cmdLogoMaken, 0, Qt::AlignLeft);

    MaakSelectie();
    List2->setMaximumHeight(110);
    List2->setMinimumWidth(230);
    cmdPrinten = new QPushButton(QStringLiteral("Printen ..."), this);
    cmdPrinten->setObjectName(QStringLiteral("cmdPrinten"));
    // The same sheets as a PDF file: for a club without a printer, or to print elsewhere.
    cmdPDF = new QPushButton(QStringLiteral("PDF maken ..."), this);
    cmdPDF->setObjectName(QStringLiteral("cmdPDF"));
    cmdPDF->setToolTip(QStringLiteral("Maakt van de aangevinkte scoreformulieren een PDF-bestand."));
    // Keeps Enter from pressing one of these buttons, as a Qt dialog would otherwise let it do.
    for (QPushButton* k : {cmdSelAlles, cmdSelNiets, cmdPrinten, cmdPDF, cmdLogoMaken}) k->setAutoDefault(false);
    auto* knoppen = new QVBoxLayout;
    knoppen->addWidget(cmdSelAlles);
    knoppen->addWidget(cmdSelNiets);
    knoppen->addWidget(cmdPrinten);
    knoppen->addWidget(cmdPDF);
    knoppen->addStretch();
    extraBalk()->addLayout(opties);
    extraBalk()->addLayout(logo);
    extraBalk()->addWidget(List2);
    extraBalk()->addLayout(knoppen);

    // Selectie later reads the line and the pair back from the first four characters of these
    // texts, so that start must keep its form.
    for (const QString& e : m_bron->gegevens.List2) VoegToe(e);
    // The guide cards' selection, the special rounds and the borrowed tables they handed over.
    Scoreformulier::Gegevens& g = m_bron->gegevens;
    // The state is captured by reference, so each call looks at the selection as it is at that
    // moment.
    g.geselecteerd = [&st](int lijn, int paar) { return InvulGeselecteerd(st, lijn, paar); };
    // Comes before Bladen, which is given g to build the sheets from.
    InvulOvername(st, g);
    // No key list is passed, unlike in SelectieDocument, so the preview is not limited to the
    // ticked entries.
    m_bron->bladen = Scoreformulier::Bladen(st, g, nullptr);
    // With 10 entries and 12 sheets there are 12 pages; with 10 entries and 8 sheets there are 10,
    // the last two blank.
    m_bron->doc.zetAantalPaginas(std::max<int>(static_cast<int>(List2->count()), static_cast<int>(m_bron->bladen.size())));

    // These calls only set the boxes. The handlers are connected further down, so the flags in
    // gegevens keep the values they got from Maak until a box is clicked.
    chkTafelTonen->setChecked(true);
    chkLeentaTonen->setChecked(true);
    BepaalLocatieTonen();
    // Matches the option D layout the source was made with; no handler runs to bring the two
    // together.
    optD->setChecked(true);

    for (QRadioButton* o : {optA, optB, optC, optD}) connect(o, &QRadioButton::clicked, this, &frmInvulBriefjes::opt_Click);
    // One handler serves the three boxes and copies all their states, so it does not matter which
    // one was clicked.
    for (QCheckBox* c : {chkTafelTonen, chkLeentaTonen, chkLocatieVermelden})
        connect(c, &QCheckBox::clicked, this, [this] {
            m_bron->gegevens.tafelTonen = chkTafelTonen->isChecked();
            m_bron->gegevens.leentaTonen = chkLeentaTonen->isChecked();
            m_bron->gegevens.locatieVermelden = chkLocatieVermelden->isChecked();
            Herteken();
        });
    connect(List2, &QListWidget::itemChanged, this, [this] { List2_Click(); });
    connect(List2, &QListWidget::currentRowChanged, this, [this] { List2_Click(); });
    connect(cmdPrinten, &QPushButton::clicked, this, [this] { cmdPrinten_Click(); });
    connect(cmdPDF, &QPushButton::clicked, this, [this] { cmdPDF_Click(); });
    connect(cmdLogoMaken, &QPushButton::clicked, this, &frmInvulBriefjes::cmdLogoMaken_Click);
    // itemChanged also fires when code sets a tick. m_logoStil silences it then, so that filling
    // the list does not reload and redraw for each entry.
    connect(lstLogoKeus, &QListWidget::itemChanged, this, [this] {
        if (m_logoStil) return;
        ZetLogos();
        Herteken();
    });
    if (List2->count() > 0) List2->setCurrentRow(0);
    // Called directly as well, because an empty list gives no signal and the print and PDF buttons
    // must then be disabled.
    List2_Click();

    // 12500 twips wide (at least), the screen height less 800 twips, at the top, centred.
    // (wider when the bottom bar needs it, so that no control is cut off; on a narrow screen
    // the bar's own controls go under it)
    VerdeelBalk();
    // 12500 / 15 is 833.3, rounded up to 834, and 800 / 15 gives the 53 below. The size hint is
    // asked only after VerdeelBalk has divided the controls, as that can change the width needed.
    const int breedte = std::max(834, sizeHint().width());
    setMinimumWidth(834);
    Toon(breedte, 53);
    LeesLogoInfo_naar_lstLogoKeus();
}

frmInvulBriefjes::~frmInvulBriefjes() = default;

// The scroll position is read before the redraw and put back after it, so that the user stays at
// the same place. Qt limits the value to the new range if the pages became shorter.
void frmInvulBriefjes::Herteken() {
    const int waarde = P7a->verticalScrollBar()->value();
    P7a->vernieuw();
    P7a->verticalScrollBar()->setValue(waarde);
}

// D is what remains when A, B and C are all unchecked. The layout is replaced in place, so later
// drawing picks it up without rebuilding the sheets.
void frmInvulBriefjes::opt_Click() {
    const auto o = optA->isChecked()   ? Scoreformulier::Optie::A
                   : optB->isChecked() ? Scoreformulier::Optie::B
                   : optC->isChecked() ? Scoreformulier::Optie::C
                                       : Scoreformulier::Optie::D;
    m_bron->layout = Scoreformulier::KolomLayout_Toekennen(o);
    Herteken();
}

// Printing and PDF are possible only with at least one tick; an empty list leaves both disabled.
// The base class reaches this through SelectieGewijzigd too.
void frmInvulBriefjes::List2_Click() {
    bool aan = false;
    for (int i = 0; i < List2->count(); ++i) aan = aan || List2->item(i)->checkState() == Qt::Checked;
    cmdPrinten->setEnabled(aan);
    cmdPDF->setEnabled(aan);
}

QStringList frmInvulBriefjes::Selectie() const {
    QStringList selectie;
    for (int i = 0; i < List2->count(); ++i) {
        if (List2->item(i)->checkState() != Qt::Checked) continue;
        const QString e = List2->item(i)->text();
        // A text starting with "0203" gives 64 + 2 = 66, the letter B, followed by "03", so the
        // key is "B03".
        selectie << QString(QChar(char16_t(64 + tlm::Val(e.left(2))))) + e.mid(2, 2);
    }
    return selectie;
}

// The selected sheets' pages, counted as pages (a line of 9-16 rounds has two a sheet).
std::unique_ptr<tlm::FunctieDocument> frmInvulBriefjes::SelectieDocument(const QStringList& selectie) const {
    talmoro::Staat& st = m_bron->st;
    // Shared, so that the sheets live as long as the drawing function does and copies of that
    // function use the same list.
    auto bladen = std::make_shared<std::vector<Scoreformulier::Blad>>(
        Scoreformulier::Bladen(st, m_bron->gegevens, &selectie));
    // The callers must test for null: without a ticked entry, or when the entries give no sheets,
    // there is no document.
    if (selectie.isEmpty() || bladen->empty()) return nullptr;
    // The sheets are fixed in the list above, but data and layout are read through these pointers
    // while drawing. The document must therefore be finished before the window and its source go.
    const auto* g = &m_bron->gegevens;
    const auto* lay = &m_bron->layout;
    return std::make_unique<tlm::FunctieDocument>(static_cast<int>(bladen->size()), tlm::Paginaformaat::A4(),
                                                  [&st, g, lay, bladen](tlm::Tekenvlak& v, int p) {
                                                      if (p <= static_cast<int>(bladen->size()))
                                                          Scoreformulier::TekenBlad(v, st, *g, *lay,
                                                                                    (*bladen)[static_cast<size_t>(p - 1)]);
                                                  });
}

// The first letter of each key gives the line, so "B03" gives 66 - 64 = 2. A line is passed on
// once for each ticked sheet, repeats included. An empty selection yields an empty list and is
// dealt with later by the callers.
bool frmInvulBriefjes::LijnZonderSchema(const QStringList& selectie) {
    std::vector<int> lijnen;
    for (const QString& s : selectie)
        if (!s.isEmpty()) lijnen.push_back(s.at(0).toUpper().unicode() - 64);
    const QString melding = modZitData::LijnenZonderSchema(m_bron->st, lijnen, QStringLiteral("scoreformulieren"));
    if (melding.isEmpty()) return false;
    m_bron->st.meldingen().waarschuwing(melding);
    return true;
}

QString frmInvulBriefjes::cmdPDF_Click() {
    talmoro::Staat& st = m_bron->st;
    const QStringList selectie = Selectie();
    if (LijnZonderSchema(selectie)) return QString();
    const auto doc = SelectieDocument(selectie);
    // The button is disabled without ticks, but this method is public and can be called directly;
    // it can also be that the ticked entries give no sheet.
    if (!doc) {
        st.meldingen().waarschuwing(QStringLiteral("Er is geen scoreformulier aangevinkt."));
        return QString();
    }
    return FormulierPdfMaken(st, *doc, QStringLiteral("Scoreformulieren opslaan als PDF"),
                             FormulierPdfVoorstel(st, QStringLiteral("_Scoreformulieren"), QString()),
                             QStringLiteral("Persoonlijke scoreformulieren"),
                             QStringLiteral("De scoreformulieren staan in het PDF-bestand:"));
}

tlm::Printresultaat frmInvulBriefjes::cmdPrinten_Click() {
    talmoro::Staat& st = m_bron->st;
    tlm::Printresultaat r;
    r.uitkomst = tlm::Printuitkomst::Geannuleerd;
    const QStringList selectie = Selectie();
    if (LijnZonderSchema(selectie)) return r;
    // The number named is that of the ticked entries, which can be lower than the number of pages.
    if (!st.meldingen().vraagOKAnnuleren(QStringLiteral("U gaat ") + QString::number(selectie.size()) +
                                         QStringLiteral(" scoreformulieren (op A4) afdrukken...")))
        return r;
    const auto doc = SelectieDocument(selectie);
    QPrinter printer(QPrinter::HighResolution);
    tlm::Paginabereik b{0, 0};
    // 0 while the dialog is open and after it was accepted, 1 when it was cancelled.
    st.LeesStatus = 0;
    // The upper end is at least 1, so the dialog never gets a range of 1 to 0.
    if (!m_keuze.kies(printer, {1, std::max(1, static_cast<int>(selectie.size())), true}, b)) {
        st.LeesStatus = 1;
        return r;
    }
    // Tested after the dialog, so with nothing to print the dialog still appears and the result
    // stays Geannuleerd.
    if (!doc) return r;
    // Every ticked sheet is printed, whatever range the dialog returned.
    tlm::Printopdracht opdracht;
    // The printer was already chosen above; this keeps Print from asking a second time.
    opdracht.dialoog = false;
    opdracht.documentnaam = QStringLiteral("Scoreformulieren");
    r = tlm::Print(*doc, printer, m_keuze, opdracht);
    if (r.uitkomst == tlm::Printuitkomst::Mislukt) st.meldingen().waarschuwing(r.fout);
    return r;
}

void frmInvulBriefjes::BepaalLocatieTonen() { m_bron->gegevens.locatieVermelden = LeesLocaties(chkLocatieVermelden); }

void frmInvulBriefjes::LeesLogoInfo_naar_lstLogoKeus() {
    talmoro::Staat& st = m_bron->st;
    st.LeesStatus = 0;
    // Setting a tick on an item that is already in the list emits itemChanged. The flag holds that
    // back until the list is complete, after which ZetLogos and Herteken run once.
    m_logoStil = true;
    lstLogoKeus->clear();
    // In the Dutch order of the library, accented names with their base letter.
    auto keuzes = modLogos::LogoKeuzes(st, modLogos::LogoDoel::Scoreformulieren);
    // A stable sort, so entries that compare as equal keep the order in which the library gave
    // them.
    std::stable_sort(keuzes.begin(), keuzes.end(), [](const auto& a, const auto& b) { return tlm::NederlandsVoor(a.tekst, b.tekst); });
    for (const modLogos::LogoKeus& k : keuzes) {
        // Given the list as parent, the item is added to it at once and is deleted by it in
        // clear().
        auto* item = new QListWidgetItem(k.tekst, lstLogoKeus);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(k.aangevinkt ? Qt::Checked : Qt::Unchecked);
    }
    m_logoStil = false;
    const bool iets = lstLogoKeus->count() > 0;
    lstLogoKeus->setEnabled(iets);
    Label5->setEnabled(iets);
    if (iets) lstLogoKeus->setCurrentRow(0);
    ZetLogos();
    Herteken();
}

// Builds the logos anew from the ticks each time and does not redraw; the callers follow it with
// Herteken.
void frmInvulBriefjes::ZetLogos() {
    talmoro::Staat& st = m_bron->st;
    std::vector<Scoreformulier::Logo> logos;
    for (int i = 0; i < lstLogoKeus->count(); ++i) {
        if (lstLogoKeus->item(i)->checkState() != Qt::Checked) continue;
        // The text of the entry is itself the record, so the name, scale and position are read
        // from what the list shows.
        const auto r = modLogos::LeesLogoRecord(lstLogoKeus->item(i)->text());
        if (!r) continue;   // a record that cannot be read is not painted
        const QImage beeld = modLogos::LaadLogoAfbeelding(st, r->naam);
        if (beeld.isNull()) continue;   // nor a picture that cannot be loaded   // nor a picture that cannot be loaded
        // At 96 pixels per inch a pixel is 15 twips and a millimetre about 56.7, so a pixel is
        // some 0.265 mm and a picture 200 pixels wide comes to about 53 mm before scaling.
        const double mmPerPixel = modLogos::kTwipsPerPixel / modLogos::TwipsPerMM;
        logos.push_back(Scoreformulier::LogoOpBlad(beeld, beeld.width() * mmPerPixel, beeld.height() * mmPerPixel,
                                                   r->schaal, r->links, r->boven));
    }
    // Replaces the former list as a whole, so with no usable tick the sheets have no logo.
    m_bron->gegevens.logos = std::move(logos);
}

void frmInvulBriefjes::cmdLogoMaken_Click() {
    talmoro::Staat& st = m_bron->st;
    st.LogoModus = QStringLiteral("INVUL");
    m_logoStil = true;
    // All logos go off first, so that the page picture handed to the library below is without
    // them. The ticks change silently, which is why ZetLogos has to be called by hand.
    for (int i = 0; i < lstLogoKeus->count(); ++i) lstLogoKeus->item(i)->setCheckState(Qt::Unchecked);
    m_logoStil = false;
    ZetLogos();
    Herteken();
    if (QString fout; !modLogos::LogoMap_Aanmaken(st, &fout)) {
        st.meldingen().waarschuwing(QStringLiteral("De logomap '") + QDir::toNativeSeparators(modLogos::LogoMap(st)) +
                                    QStringLiteral("' kan niet worden gemaakt.\r\n") + fout);
        return;
    }
    // When this function is set it takes the place of the library window, and no page picture is
    // made.
    if (openLogoBibliotheek) {
        openLogoBibliotheek(*this);
    } else {
        // 96 / 25.4 is about 3.78 pixels per millimetre, so an A4 page 210 mm wide becomes about
        // 794 pixels.
        const QImage beeldPagina = tlm::PaginaAfbeelding(m_bron->doc, pagina(), 96 / 25.4);
        // The library gets a function that fills the logo list again, which brings back the ticks
        // and the logos cleared above.
        frmMaakLogos bibliotheek(st, beeldPagina, [this] { LeesLogoInfo_naar_lstLogoKeus(); }, this);
        bibliotheek.exec();
    }
    Herteken();
}
