/*
 * Runs the dialog that turns a choice of pairs into guide cards on paper, in a PDF or on screen.
 * The choice sits in GBSelectie of the shared state: the constructor sizes that table before it
 * builds the selection picture, and closing the dialog empties it. Printing, PDF and preview
 * follow one path: read the options, derive the card sizes, place the cards, load the ticked
 * logos, and hand a drawing function to a helper that supplies the surface. Eight option boxes and
 * the printer word write to the state as they change; the other options last as long as the
 * window.
 */
#include "frmGidsbriefjes.h"

#include "Document.h"
#include "GidsRuns.h"
#include "Getallen.h"
#include "Melding.h"
#include "Namen.h"
#include "Opnamevlak.h"
#include "Printen.h"
#include "Schildervlak.h"
#include "Staat.h"
#include "Vensterdelen.h"
#include "frmGBLijnTxt.h"
#include "frmMaakLogos.h"
#include "frmToonGB.h"
#include "modLocaties.h"
#include "modLogos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QDir>


// The order of the steps matters. The selection table must exist before P7 is made, stored
// settings go into their boxes before those boxes are connected, and the opening ticks come after
// the connections because they work through them.
frmGidsbriefjes::frmGidsbriefjes(talmoro::Staat& st, tlm::Printerkeuze& printerkeuze, QWidget* ouder)
    : QDialog(ouder), m_st(st), m_printerkeuze(printerkeuze) {
    setObjectName(QStringLiteral("frmGidsbriefjes"));
    setWindowTitle(QStringLiteral("Printen van de gidsbriefjes"));
    if (ouder) setWindowIcon(ouder->windowIcon());
    toonModaal = [](QDialog& d) { d.exec(); };

    auto* kop = new QLabel(QStringLiteral("Alle 'groene' paarnummers worden geprint."), this);
    QFont vet = kop->font();
    vet.setBold(true);
    kop->setFont(vet);
    auto* kop2 = new QLabel(QStringLiteral("Klik in een vakje om losse paarnrs te selecteren."), this);

    // --- Selection picture ---
    InitSelectieRaster();
    P7scroll = new QScrollArea(this);
    P7scroll->setObjectName(QStringLiteral("P7scroll"));
    P7scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Made without a parent: setWidget below hands ownership to the scroll area.
    P7 = new GidsSelectie(m_st, m_rijen, kMaxVakken, true);
    P7scroll->setWidget(P7);
    // A low picture is shown whole and a high one scrolls: 100 pixels gives a minimum of 104, 400
    // pixels gives 260.
    P7scroll->setMinimumHeight(std::min(P7->height() + 4, 260));
    // The horizontal scroll bar is switched off, so the full width of the picture has to fit, with
    // 24 pixels to spare for the vertical bar and the frame.
    P7scroll->setMinimumWidth(P7->width() + 24);

    chkAlle = new QCheckBox(QStringLiteral("Selecteer alles of niets"), this);
    chkAlle->setObjectName(QStringLiteral("chkAlle"));
    chkAlle->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));

    // --- Options ---
    auto* frame = new QGroupBox(QStringLiteral("Informatie op de gidsbriefjes"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* fg = new QGridLayout(frame);
    // Makes one option box and puts it in the grid. The text goes through fromUtf8 because the
    // labels hold a bullet, which fromLatin1 would garble; the object names are plain ASCII.
    auto maak = [&](const char* naam, const char* tekst, int rij, int kol) {
        auto* c = new QCheckBox(QString::fromUtf8(tekst), frame);
        c->setObjectName(QString::fromLatin1(naam));
        fg->addWidget(c, rij, kol);
        return c;
    };
    chkZitnaam = maak("chkZitnaam", "Zittingnaam en datum vermelden \u2022", 0, 0);
    chkSPnamen = maak("chkSPnamen", "Namen van de spelers vermelden \u2022", 1, 0);
    chkTegNamen = maak("chkTegNamen", "Namen van de tegenstanders vermelden \u2022", 2, 0);
    chkClubnaam = maak("chkClubnaam", "Clubnaam vermelden \u2022", 3, 0);
    chkSchemanr = maak("chkSchemanr", "Schemanummer vermelden \u2022", 4, 0);
    chkLocatieVermelden = maak("chkLocatieVermelden", "Speellocatie vermelden \u2022", 0, 1);
    chkNieuwBlad = maak("chkNieuwBlad", "Begin elke lijn op een nieuw blad \u2022", 1, 1);
    chkToonLeentafel = maak("chkToonLeentafel", "Leentafel vermelden \u2022", 2, 1);
    chkBreedteA5 = maak("chkBreedteA5", "Tekstbreedte 13 cm tbv A5", 3, 1);
    chkNietTonenLaRo = maak("chkNietTonenLaRo", "Laatste ronde NIET tonen.", 4, 1);
    cmdNietTonenLaRo = tlm::Knop(QStringLiteral("?"), QStringLiteral("cmdNietTonenLaRo"), frame);
    cmdNietTonenLaRo->setFixedWidth(24);
    fg->addWidget(cmdNietTonenLaRo, 4, 2);
    auto* stip = new QLabel(QStringLiteral("Rubrieksinstellingen met stip worden bewaard."), frame);
    stip->setStyleSheet(QStringLiteral("color: red;"));
    fg->addWidget(stip, 5, 0, 1, 2);
    auto* afstand = new QHBoxLayout;
    afstand->addWidget(new QLabel(QStringLiteral("Afstand tussen de gidsbriefjes (in mm):"), frame));
    cmbGBafstand = new QComboBox(frame);
    cmbGBafstand->setObjectName(QStringLiteral("cmbGBafstand"));
    for (int a = 0; a <= 150; a += 2) cmbGBafstand->addItem(QString::number(a));
    // The list is not editable, so setCurrentText works only for a text that is in it. With steps
    // of 2 an odd default would be ignored and the first entry, 0, would stay.
    cmbGBafstand->setCurrentText(QStringLiteral("10"));
    afstand->addWidget(cmbGBafstand);
    afstand->addStretch();
    fg->addLayout(afstand, 6, 0, 1, 2);
    // Printers that want each sheet as a job of its own, by a word of their name.
    auto* merk = new QHBoxLayout;
    merk->addWidget(new QLabel(QStringLiteral("Elk blad een eigen printopdracht bij printers met in de naam:"), frame));
    txtPrinterMerk = new QLineEdit(frame);
    txtPrinterMerk->setObjectName(QStringLiteral("txtPrinterMerk"));
    txtPrinterMerk->setToolTip(QStringLiteral("Bijvoorbeeld het merk van de printer. Leeg: alle bladen in één printopdracht. "
                                              "Wordt bewaard."));
    txtPrinterMerk->setMaximumWidth(140);
    merk->addWidget(txtPrinterMerk);
    merk->addStretch();
    fg->addLayout(merk, 7, 0, 1, 2);
    auto* logoKant = new QVBoxLayout;
    lblLogoKeus = new QLabel(QStringLiteral("Afbeelding(en) kiezen:"), frame);
    lblLogoKeus->setObjectName(QStringLiteral("lblLogoKeus"));
    lstLogoKeus = new QListWidget(frame);
    lstLogoKeus->setObjectName(QStringLiteral("lstLogoKeus"));
    lstLogoKeus->setToolTip(QStringLiteral("Prefab-afbeeldingen met hun instellingen. (positie, verkleining)."));
    lstLogoKeus->setMaximumHeight(90);
    cmdLogoMaken = tlm::Knop(QStringLiteral("Afbeelding maken"), QStringLiteral("cmdLogoMaken"), frame);
    cmdLogoMaken->setToolTip(QStringLiteral("Afbeeldingen vastleggen voor later gebruik."));
    logoKant->addWidget(lblLogoKeus);
    logoKant->addWidget(lstLogoKeus);
    logoKant->addWidget(cmdLogoMaken);
    fg->addLayout(logoKant, 0, 3, 5, 1);
    cmdGBonderhoud = tlm::Knop(QStringLiteral("Opmerking-teksten tonen/maken"), QStringLiteral("cmdGBonderhoud"), frame);
    cmdToon1e = tlm::Knop(QStringLiteral("Toon 1e printblad"), QStringLiteral("cmdToon1e"), frame, QStringLiteral("#ffffc0"));
    fg->addWidget(cmdGBonderhoud, 5, 3);
    fg->addWidget(cmdToon1e, 6, 3);
    fg->setColumnStretch(3, 1);

    // --- Buttons ---
    cmdInvulbriefjes = tlm::Knop(QStringLiteral("Print persoonlijke SCORE-formulieren..."), QStringLiteral("cmdInvulbriefjes"), this);
    cmdAfdPrinten = tlm::Knop(QStringLiteral("Print alle geselecteerde (groene) gidsbriefjes ..."), QStringLiteral("cmdAfdPrinten"),
                              this, QStringLiteral("#c0ffc0"));
    // The same cards as a PDF file: for a club without a printer, or to print elsewhere.
    cmdPDF = tlm::Knop(QStringLiteral("PDF maken ..."), QStringLiteral("cmdPDF"), this);
    cmdPDF->setToolTip(QStringLiteral("Maakt van alle geselecteerde (groene) gidsbriefjes een PDF-bestand."));
    cmdEinde = tlm::Knop(QStringLiteral("Einde"), QStringLiteral("cmdEinde"), this, QStringLiteral("#80ff80"));
    auto* maxen = new QVBoxLayout;
    maxen->addWidget(new QLabel(QStringLiteral("Max: 26 lijnen"), this));
    maxen->addWidget(new QLabel(QStringLiteral("Max: 32 paren/lijn"), this));
    auto* balk = new QHBoxLayout;
    balk->addLayout(maxen);
    balk->addStretch();
    balk->addWidget(cmdInvulbriefjes);
    balk->addWidget(cmdAfdPrinten);
    balk->addWidget(cmdPDF);
    balk->addStretch();
    balk->addWidget(cmdEinde);

    auto* hoofd = new QVBoxLayout(this);
    auto* kopRij = new QHBoxLayout;
    kopRij->addWidget(kop);
    kopRij->addStretch();
    kopRij->addWidget(chkAlle);
    hoofd->addLayout(kopRij);
    hoofd->addWidget(kop2);
    hoofd->addWidget(P7scroll, 1);
    hoofd->addWidget(frame);
    hoofd->addLayout(balk);

    connect(chkAlle, &QCheckBox::toggled, this, [this](bool aan) { P7->KiesAlles(aan); });
    connect(chkBreedteA5, &QCheckBox::toggled, this, &frmGidsbriefjes::chkBreedteA5_Click);
    // Pairs each box with the state field that keeps it. chkBreedteA5 and chkNietTonenLaRo are not
    // in the table, so they start unticked in each new window.
    const std::pair<QCheckBox*, int talmoro::StaatAlgemeen::*> instellingen[] = {
        {chkZitnaam, &talmoro::StaatAlgemeen::GBZitnaam},         {chkSPnamen, &talmoro::StaatAlgemeen::GBSpelernamen},
        {chkTegNamen, &talmoro::StaatAlgemeen::GBTegenstanders},  {chkClubnaam, &talmoro::StaatAlgemeen::GBClubnaam},
        {chkSchemanr, &talmoro::StaatAlgemeen::GBSchemanr},       {chkLocatieVermelden, &talmoro::StaatAlgemeen::GBLocatie},
        {chkNieuwBlad, &talmoro::StaatAlgemeen::GBNieuwBlad},     {chkToonLeentafel, &talmoro::StaatAlgemeen::GBLeentafel}};
    for (const auto& [box, veld] : instellingen) {
        // Set before connecting, so that loading does not write back. Only the value 1 counts as
        // ticked; another value shows as off and stays in the state until the box is toggled.
        box->setChecked((m_st.*veld) == 1);
        // The init capture copies the member pointer. The lambda outlives this table, and a
        // structured binding cannot be captured by name before C++20.
        connect(box, &QCheckBox::toggled, this, [this, veld = veld](bool aan) { m_st.*veld = aan ? 1 : 0; });
    }
    txtPrinterMerk->setText(m_st.GBPrinterMerk);
    // The state gets the trimmed word while the field keeps what was typed, so a space in the
    // middle of typing does not disappear under the cursor.
    connect(txtPrinterMerk, &QLineEdit::textChanged, this, [this](const QString& t) { m_st.GBPrinterMerk = t.trimmed(); });
    connect(cmdNietTonenLaRo, &QPushButton::clicked, this, &frmGidsbriefjes::cmdNietTonenLaRo_Click);
    connect(cmdLogoMaken, &QPushButton::clicked, this, &frmGidsbriefjes::cmdLogoMaken_Click);
    connect(cmdGBonderhoud, &QPushButton::clicked, this, &frmGidsbriefjes::cmdGBonderhoud_Click);
    connect(cmdToon1e, &QPushButton::clicked, this, &frmGidsbriefjes::cmdToon1e_Click);
    connect(cmdAfdPrinten, &QPushButton::clicked, this, &frmGidsbriefjes::cmdAfdPrinten_Click);
    // The path returned is of use to direct callers; a click has nowhere to put it.
    connect(cmdPDF, &QPushButton::clicked, this, [this] { static_cast<void>(cmdPDF_Click()); });
    connect(cmdInvulbriefjes, &QPushButton::clicked, this, &frmGidsbriefjes::cmdInvulbriefjes_Click);
    connect(cmdEinde, &QPushButton::clicked, this, &QDialog::accept);

    // Opening: every pair selected, the remark texts, the locations, the logos.
    chkAlle->setChecked(true);
    // Both conditions are needed for the warning: a read that returns false without
    // GBopmGedeeltelijk set passes in silence.
    if (!modGidsbriefjes::LeesGBopmVoorVenster(m_st) && m_st.GBopmGedeeltelijk)
        m_st.meldingen().waarschuwing(QStringLiteral("Het bestand '") +
                                      QDir::toNativeSeparators(modGidsbriefjes::GBopmBestand(m_st)) +
                                      QStringLiteral("' kan niet helemaal worden gelezen; de opmerkingen op de "
                                                     "gidsbriefjes zijn daarom niet volledig."));
    ControleerLocaties();
    m_st.LogoModus.clear();
    LeesLogoInfo_naar_lstLogoKeus();
    resize(std::max(760, P7->width() + 60), 700);
}

frmGidsbriefjes::~frmGidsbriefjes() = default;

// QDialog sends accept, reject and the close button through done, so the selection is emptied
// however the user leaves. Only the constructor sizes the table again, so make a new dialog for
// each showing.
void frmGidsbriefjes::done(int r) {
    m_st.GBSelectie = talmoro::Tabel2<int>(0, 0);
    QDialog::done(r);
}

void frmGidsbriefjes::InitSelectieRaster() {
    m_rijen.clear();
    QStringList teBreed;
    // The table never gets narrower than 24, however small the lines are.
    int maxParen = 24;
    int bovenLijn = 0;
    for (const int l : modGidsbriefjes::GidsLijnen(m_st)) {
        const int paren = tlm::GeheelDeel(tlm::Val(m_st.LijnTabel.waarde(l, 3)));
        if (paren > kMaxVakken) {  // no room in the picture, nor on a card's table
            teBreed << m_st.LijnTabel.waarde(l, 2).trimmed();
            continue;
        }
        m_rijen.push_back(l);
        maxParen = std::max(maxParen, paren);
        // The highest accepted line number, not the number of rows, since the table must be able
        // to take the line number itself as index.
        bovenLijn = std::max(bovenLijn, l);
    }
    // The refused lines are reported together in one message. The 36 in its text repeats
    // kMaxVakken and has to change along with it.
    if (!teBreed.isEmpty())
        m_st.meldingen().waarschuwing(QStringLiteral("Lijn ") + teBreed.join(QStringLiteral(", ")) +
                                      QStringLiteral(" heeft meer dan 36 paren; daarvoor kunnen hier geen gidsbriefjes "
                                                     "worden gemaakt."));
    m_st.GBSelectie = talmoro::Tabel2<int>(bovenLijn, maxParen);
}

// Reads the locations and lets the outcome decide whether cards can mention them. It runs after
// the boxes are connected, so a change of the tick here also reaches GBLocatie in the state.
void frmGidsbriefjes::ControleerLocaties() {
    const auto lezing = modLocaties::LoadLocs(m_st);
    // The tables of a location whose record is unreadable get no location on their cards.
    const QString melding = modLocaties::OnleesbaarMelding(lezing, m_st, modLocaties::LocatieBestand(m_st));
    if (!melding.isEmpty()) m_st.meldingen().waarschuwing(melding);
    const bool heeft = modLocaties::HeeftLocaties(m_st.TafelLocaties);
    chkLocatieVermelden->setChecked(heeft);
    // Without a single location the box is off and locked, so Opties cannot ask for something
    // there is no data for.
    chkLocatieVermelden->setEnabled(heeft);
}

void frmGidsbriefjes::chkBreedteA5_Click() {
    const bool a5 = chkBreedteA5->isChecked();
    for (QCheckBox* c : {chkLocatieVermelden, chkClubnaam, chkSchemanr}) {
        // setChecked emits toggled when the value changes, so GBLocatie, GBClubnaam and GBSchemanr
        // in the state follow these boxes.
        c->setChecked(!a5);
        c->setEnabled(!a5);
    }
}

void frmGidsbriefjes::cmdNietTonenLaRo_Click() {
    m_st.meldingen().bericht(QStringLiteral(
        "\t\tMogelijke toepassing:\r\n\r\n1. Als van een zitting bekend is dat de laatste ronde toch niet gespeeld wordt."
        "\r\n\r\n2. Om bijv. tijdens een toernooi te voorkomen dat er spellen geleend moeten worden, dit voorkomt fouten "
        "en geeft rust tijdens de zitting.\r\nVoorbeeld: Heeft men 14 paren in een lijn maar men wil slechts 6 ronden "
        "spelen dan moet er geleend worden, neem dan een schema van 7 ronden en speel de laatste ronde niet."));
}

// Fills the logo list anew, at opening and again when the logo library calls back. clear deletes
// the items with their ticks; the new ticks come from LogoKeuzes, not from what stood in the list.
void frmGidsbriefjes::LeesLogoInfo_naar_lstLogoKeus() {
    lstLogoKeus->clear();
    auto keuzes = modLogos::LogoKeuzes(m_st, modLogos::LogoDoel::Gidsbriefjes);
    // Stable, so logos whose texts rank equal in Dutch order keep the order in which LogoKeuzes
    // gave them.
    std::stable_sort(keuzes.begin(), keuzes.end(),
                     [](const auto& a, const auto& b) { return tlm::NederlandsVoor(a.tekst, b.tekst); });
    for (const auto& k : keuzes) {
        // The user sees the part before the first comma: a record "Beker, 10, 20" is listed as
        // "Beker". Passing the list as parent also appends the item to it.
        auto* item = new QListWidgetItem(k.tekst.section(u',', 0, 0).trimmed(), lstLogoKeus);
        // The whole record travels along unseen, because GekozenLogos needs it to load the logo
        // and the visible name is not enough.
        item->setData(Qt::UserRole, k.tekst);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(k.aangevinkt ? Qt::Checked : Qt::Unchecked);
    }
    const bool leeg = lstLogoKeus->count() == 0;
    lstLogoKeus->setEnabled(!leeg);
    lblLogoKeus->setEnabled(!leeg);
    if (!leeg) lstLogoKeus->setCurrentRow(0);
}

// Goes by the ticks, not by the highlighted row, and hands the records over in list order. With
// nothing ticked an empty list is passed on.
std::vector<GidsLogo> frmGidsbriefjes::GekozenLogos() const {
    QStringList records;
    for (int i = 0; i < lstLogoKeus->count(); ++i)
        if (lstLogoKeus->item(i)->checkState() == Qt::Checked) records << lstLogoKeus->item(i)->data(Qt::UserRole).toString();
    return LaadGidsLogos(m_st, records);
}

// Takes a snapshot of the boxes. metKader is not set here; cmdLogoMaken_Click turns it on for its
// own page.
modGidsbriefjes::KaartOpties frmGidsbriefjes::Opties() const {
    modGidsbriefjes::KaartOpties o;
    o.zitnaam = chkZitnaam->isChecked();
    o.spelerNamen = chkSPnamen->isChecked();
    o.tegNamen = chkTegNamen->isChecked();
    o.clubnaam = chkClubnaam->isChecked();
    o.schemanr = chkSchemanr->isChecked();
    o.locatie = chkLocatieVermelden->isChecked();
    o.nieuwBlad = chkNieuwBlad->isChecked();
    o.leentafel = chkToonLeentafel->isChecked();
    o.a5 = chkBreedteA5->isChecked();
    o.nietLaatsteRonde = chkNietTonenLaRo->isChecked();
    o.tussenruimte = cmbGBafstand->currentText().toDouble();
    return o;
}

// Derives the card sizes from the boxes again. The handlers do the same for drawing, and the two
// must agree, or cards would be drawn in other sizes than they were placed with.
std::vector<modGidsbriefjes::KaartPlaats> frmGidsbriefjes::Kaarten(bool eersteBlad) const {
    const auto o = Opties();
    return modGidsbriefjes::PlaatsKaarten(m_st, m_rijen, modGidsbriefjes::BepaalKaartMaten(o), o.nieuwBlad, eersteBlad);
}

void frmGidsbriefjes::Toon(QDialog& d) {
    // Calling an empty std::function throws, so a caller that cleared toonModaal gets the ordinary
    // exec.
    if (toonModaal) toonModaal(d);
    else d.exec();
}

void frmGidsbriefjes::cmdAfdPrinten_Click() {
    const auto o = Opties();
    const auto m = modGidsbriefjes::BepaalKaartMaten(o);
    const auto plaatsen = Kaarten(false);
    const auto logos = GekozenLogos();
    // The lambda holds references to the locals above, so it may be used only while this call
    // lasts.
    GidsPrintRun(m_st, m_printerkeuze, [&](tlm::Tekenvlak& v) { TekenKaarten(v, m_st, o, m, plaatsen, logos); });
}

QString frmGidsbriefjes::cmdPDF_Click() {
    const auto o = Opties();
    const auto m = modGidsbriefjes::BepaalKaartMaten(o);
    const auto plaatsen = Kaarten(false);
    const auto logos = GekozenLogos();
    return GidsPdfRun(m_st, [&](tlm::Tekenvlak& v) { TekenKaarten(v, m_st, o, m, plaatsen, logos); });
}

// Hands over both follow-ups as functions: printing the guide cards from this window, and opening
// the score-form window as the main window set it.
void frmGidsbriefjes::cmdInvulbriefjes_Click() {
    GidsScoreformRun(m_st, [this] { cmdAfdPrinten_Click(); }, openInvulBriefjes);
}

void frmGidsbriefjes::cmdToon1e_Click() {
    // The helper returns the finished message, naming the obstacle, or an empty text when there is
    // none. With a message the preview stops before any card is placed.
    if (const QString zonder = GidsLijnenZonderSchema(m_st, QStringLiteral("gidsbriefjes")); !zonder.isEmpty()) {
        m_st.meldingen().waarschuwing(zonder);
        return;
    }
    const auto o = Opties();
    const auto m = modGidsbriefjes::BepaalKaartMaten(o);
    const auto plaatsen = Kaarten(true);
    const auto logos = GekozenLogos();
    GidsToonEersteBlad([&](tlm::Tekenvlak& v) { TekenKaarten(v, m_st, o, m, plaatsen, logos); }, this, toonModaal);
}

// Draws a sample sheet without logos, cuts it down to about one card and opens the logo library on
// it. The folder comes first: if it cannot be made, the user is told why and no library opens.
void frmGidsbriefjes::cmdLogoMaken_Click() {
    m_st.LogoModus = QStringLiteral("GIDS");
    if (QString fout; !modLogos::LogoMap_Aanmaken(m_st, &fout)) {
        m_st.meldingen().waarschuwing(QStringLiteral("De logomap '") + QDir::toNativeSeparators(modLogos::LogoMap(m_st)) +
                                      QStringLiteral("' kan niet worden gemaakt.\r\n") + fout);
        return;
    }
    auto o = Opties();
    o.metKader = true;
    const auto m = modGidsbriefjes::BepaalKaartMaten(o);
    const auto plaatsen = Kaarten(true);
    tlm::FunctieDocument doc(1, tlm::Paginaformaat::A4(), [&](tlm::Tekenvlak& v, int) {
        // The empty list keeps logos already ticked off the sample, so it shows the bare card.
        TekenKaarten(v, m_st, o, m, plaatsen, {});
    });
    // The page: one card of the last line drawn, with the top margin, 210 mm wide.
    const int rondes = plaatsen.empty() ? 0 : modGidsbriefjes::LijnRondes(m_st, plaatsen.back().lijn);
    // In millimetres. With 7 rounds and a spacing of 10 this is 32.2 + 10.2 + 8 + 5 + 10 + 4 =
    // 69.4, which at 96 dots per inch comes to 262 pixels.
    const double hoogte = rondes * 4.6 + 10.2 + 8 + 5.0 + o.tussenruimte + 4;
    const double pxPerMm = 96 / 25.4;
    const QImage blad = tlm::PaginaAfbeelding(doc, 1, pxPerMm);
    // Limited to the page height, because QImage::copy fills whatever lies outside the source with
    // blank pixels.
    picLogoHulp = blad.copy(0, 0, blad.width(), std::min(blad.height(), static_cast<int>(hoogte * pxPerMm)));
    // The callback refills the list in this window when the library reports a change. The library
    // stands on the stack, so Toon has to be modal.
    frmMaakLogos bib(m_st, picLogoHulp, [this] { LeesLogoInfo_naar_lstLogoKeus(); }, this);
    Toon(bib);
}

void frmGidsbriefjes::cmdGBonderhoud_Click() {
    // Gets the same line numbers as the picture, so lines refused by InitSelectieRaster are not
    // passed on.
    frmGBLijnTxt venster(m_st, m_rijen, this);
    Toon(venster);
}
