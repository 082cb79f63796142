/*
 * Lets the user choose a source of NBB members (a member database, or a folder of XML or CSV
 * exports), tick member files and import their players into the group ImportGroep. KiesBron
 * empties the list for a new source, LeesMdbLijst or cmdKiesExportMap_Click fills it, and a tick
 * enables the buttons through LijstGewijzigd. The import and the check dialog both read a file
 * with ImportUitCSV, which brings the source to CSV text and parses it into Items. Each read
 * overwrites Items, ImportSubgroep and TempCSVbestand, so a caller has to use them before it reads
 * the next file.
 */
#include "frmImportNBB.h"

#include "AccessBestand.h"
#include "Bestanden.h"
#include "Melding.h"
#include "Printen.h"
#include "Tekst.h"
#include "diaControleNBB.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace rosterix {

namespace {

using modImportNBB::Bron;

const QString kImpGroen = QStringLiteral("background: rgb(128,255,128)");
const QString kImpGeel = QStringLiteral("background: rgb(255,255,192)");

// The object name does real work for the help buttons: HelpTekst picks its text by it, so renaming
// a button here without changing HelpTekst gives it the wrong text. With autoDefault off, Enter
// does not press the button.
QPushButton* ImpKnop(QWidget* ouder, const char* naam, const QString& tekst, const QString& stijl = QString()) {
    auto* k = new QPushButton(tekst, ouder);
    k->setObjectName(QString::fromLatin1(naam));
    k->setAutoDefault(false);
    if (!stijl.isEmpty()) k->setStyleSheet(stijl);
    return k;
}

const QString kImpLetOp = QStringLiteral(
    "Let op: Als u de naam van een ledenbestand zou willen wijzigen moet u de ledenbestandsnaam voorop laten staan "
    "gevolgd door een spatie.");

}  // namespace

// `knop` is the object name of the button that asks. A name that matches none of the four export
// buttons, such as cmdHint, gets the text about fictitious numbers. An empty string in the list
// becomes a blank line, as the lines are joined with CR LF.
QString frmImportNBB::HelpTekst(const QString& knop, int zod28Uit) {
    QStringList r;
    if (knop == QStringLiteral("cmdHelpImport28")) {
        r = {QStringLiteral("\tHebt u 'NBBR-versie 2.8' doe dan het volgende:"),
             QStringLiteral(" - Start het Rekenprogramma en kies in menu 'Systeem' > 'Ledenbeheer' > 'Import/Export ledenbestand'."),
             QStringLiteral(" - Kies nu tabblad 'Export'."),
             QStringLiteral(" - Kies (1 voor 1) het gewenste ledenbestand en geef eventueel een andere bestandsnaam."),
             QStringLiteral(" - Kies daarna de knop 'Exporteren' en onthoudt de getoonde naam van de map."),
             QStringLiteral("Het is deze map die u met de knop hiernaast moet kiezen."), QString(), kImpLetOp,
             QStringLiteral("Voorbeeld: 'Club 20170125' mag u wijzigen in 'Club Nijmegen'."), QString()};
    } else if (knop == QStringLiteral("cmdHelpImport31")) {
        r = {QStringLiteral("In 'NBBR-versie 4' gaat u als volgt te werk:"), QString(),
             QStringLiteral("\t2. Exporteren als 'XML-bestand'."),
             QStringLiteral(" - Start het Rekenprogramma en klik op toets F6, of kies in menu 'Club' > 'Ledenbeheer' > 'Leden'."),
             QStringLiteral(" - Kies 1 voor 1 de gewenste ledenbestand(en) en druk op 'Afdrukken/Exporteren'."),
             QStringLiteral(" - Zorg nu dat 'XML(.xml)' actief is, klik op de knop 'Exporteren' en kies een map om te bewaren."),
             QStringLiteral("Het is deze map die u met de knop hiernaast moet kiezen."), QString(),
             kImpLetOp + QStringLiteral(" Deze naam is namelijk de naam van een speler-Subgroep in TLM."),
             QStringLiteral("Voorbeeld: 'Club 20170125' mag u wijzigen in 'Club Nijmegen'.")};
    } else if (knop == QStringLiteral("cmdHelpImport4")) {
        r = {QString(), QStringLiteral("In 'NBBR-versie 4' gaat u als volgt te werk:"),
             QStringLiteral("\tExporteren als 'XML-bestand'."),
             QStringLiteral(" - Start het Rekenprogramma en klik op toets F6, of kies in menu 'Club' > 'Leden'."),
             QStringLiteral(" - Kies het gewenste ledenbestand en druk (rechts onder in het scherm) op 'Afdrukken/Exporteren'."),
             QStringLiteral(" - Zorg nu dat 'XML(.xml)' actief is, klik op de knop 'Exporteren' en kies de map "
                            "'Documenten\\NBB4-Leden' om op te slaan."),
             QStringLiteral("Het is deze map die u met de knop hiernaast moet kiezen."),
             QStringLiteral("Elk ledenbestand moet op deze manier afzonderlijk worden geexporteerd."), QString(), kImpLetOp,
             QStringLiteral("Deze tekst is namelijk de naam van een speler-Subgroep in TLM."),
             QStringLiteral("Voorbeeld: 'Club 20170125' mag u wijzigen in 'Club Nijmegen'."), QString()};
    } else if (knop == QStringLiteral("cmbHelpCSV")) {
        r = {QStringLiteral("Het importeren uit 'NBBR-4' van XML-ledenbestanden lukt niet altijd, neem dan een CSV-bestand."),
             QString(), QStringLiteral("Ga daarvoor als volgt te werk:"),
             QStringLiteral(" - In NBB4, kies tabblad 'Club' daarna de knop 'Import/Export'. (bovenin het scherm)"),
             QStringLiteral(" - Kies nu tabje 'Exporteren'."),
             QStringLiteral(" - Kies het gewenste ledenbestand (1 voor 1) en druk op 'Exporteren'."),
             QStringLiteral(" - Kies de map '...Documenten\\NBB4-Leden' en druk op 'Opslaan'."), QString(), kImpLetOp,
             QStringLiteral("Voorbeeld: 'Club.csv' mag u wijzigen in 'Club 30.csv'."), QString()};
    } else {
        r = {QStringLiteral("Als u fictieve 'NBB-nrs' moet toekennen aan spelers die nog geen nummer hebben, bijv gasten, "
                            "dan begint u gewoon te nummeren bij bijv 100."),
             QStringLiteral("Blijf altijd onder 9999 om niet in conflict te komen met de echte NBB-nummers."), QString()};
        // The tips for finding the last number given out are added only when ZOD28Uit is 0;
        // otherwise the text ends with the blank line above.
        if (zod28Uit == 0)
            r << QStringLiteral("Op een gegeven moment weet u niet meer welke nummers al geweest zijn.")
              << QStringLiteral("Om snel te weten wat het laatst toegekende nummer was kunt u het volgende doen:") << QString()
              << QStringLiteral(" - Druk (rechtsonder) op de knop 'Sorteerlijst op' >> 'NBB-nr'.")
              << QStringLiteral(" - Of: In het NBB-programma: klik in de ledenlijst op de titel 'Bondsnummer', er "
                                "verschijnt dan een 'warrige' sorteerlijst.")
              << QString();
    }
    return r.join(QStringLiteral("\r\n"));
}

// The widgets are built first, then the signals are connected, and only then is a source chosen:
// KiesBron uses the list, the label and the buttons, so it cannot run before all of them exist.
// The database opener is passed in and kept, which lets a caller supply its own or one that gives
// no database.
frmImportNBB::frmImportNBB(Staat& st, OpenDatabase openDb, QWidget* ouder)
    : QDialog(ouder), m_st(st), m_openDb(std::move(openDb)) {
    setObjectName(QStringLiteral("frmImportNBB"));
    setWindowTitle(QStringLiteral("Importeer een NBB-ledenbestand"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);

    auto* label1 = new QLabel(QStringLiteral("Om TLM en NBB4 naadloos met elkaar te kunnen laten werken is het van het "
                                             "grootste belang dat de gegevens van de spelers in beide programma's gelijk zijn.\n"),
                              this);
    QFont vet = label1->font();
    vet.setBold(true);
    vet.setPointSizeF(vet.pointSizeF() * 1.15);
    label1->setFont(vet);
    label1->setWordWrap(true);
    auto* label4 = new QLabel(
        QStringLiteral("Hieronder kunt u spelergegevens uit het NBB-Rekenprogramma importeren in Talmoro (TLM)."), this);
    auto* label11 = new QLabel(QStringLiteral("Werkt ook met Bridge-It als daar bij 'NBB-nummer' een uniek fictief nummer "
                                              "wordt ingevuld lager dan 9999."),
                               this);
    label11->setWordWrap(true);
    cmdHint = ImpKnop(this, "cmdHint", QStringLiteral("Hint voor toekennen van fictieve NBB-nummers"), kImpGeel);

    auto* frame1 = new QGroupBox(QStringLiteral("Spelergegevens importeren"), this);
    auto* fraBron = new QGroupBox(QStringLiteral("Haal de spelers op:"), frame1);
    Option1 = new QRadioButton(QStringLiteral("direct uit NBBR 2.8"), fraBron);
    Option3 = new QRadioButton(QStringLiteral("uit een geexporteerd XML-ledenbestand"), fraBron);
    lblNBBR3 = new QLabel(QStringLiteral("(uit NBBR-3)"), fraBron);
    auto* lblNBB4 = new QLabel(QStringLiteral("Uit NBB-4:"), fraBron);
    auto* lblKies = new QLabel(QStringLiteral("Kies eventueel 'CSV-ledenbestand' i.p.v. 'XML'"), fraBron);
    lblNBB4->setStyleSheet(QStringLiteral("color: red"));
    lblKies->setStyleSheet(QStringLiteral("color: red"));
    Option4 = new QRadioButton(QStringLiteral("uit een geexporteerd XML-ledenbestand"), fraBron);
    Option2 = new QRadioButton(QStringLiteral("uit een geexporteerd CSV-ledenbestand"), fraBron);
    for (auto [o, n] : {std::pair{Option1, "Option1"}, {Option2, "Option2"}, {Option3, "Option3"}, {Option4, "Option4"}})
        o->setObjectName(QString::fromLatin1(n));
    cmdKiesExportMap = ImpKnop(fraBron, "cmdKiesExportMap", QString());
    auto* bl = new QVBoxLayout(fraBron);
    for (QWidget* w : std::initializer_list<QWidget*>{Option1, Option3, lblNBBR3, lblNBB4, lblKies, Option4, Option2,
                                                      cmdKiesExportMap})
        bl->addWidget(w);

    auto* fraKeus = new QGroupBox(QStringLiteral("Naar keus inclusief:"), frame1);
    auto* kl = new QVBoxLayout(fraKeus);
    // These five are ticked and locked because they are no choice: they show what an import takes
    // along in any case. No pointer to them is kept, and Keuzes() reads only the three boxes
    // below.
    for (const char* vast : {"Voornaam", "Tussenvoegsel", "Achternaam", "M/V", "NBBnummer"}) {
        auto* c = new QCheckBox(QString::fromLatin1(vast), fraKeus);
        c->setChecked(true);
        c->setEnabled(false);
        kl->addWidget(c);
    }
    chkNAW = new QCheckBox(QStringLiteral("NAW-gegevens"), fraKeus);
    chkNAW->setToolTip(QStringLiteral("Straat+huisnr, Postcode, Plaats, Land"));
    chkTel = new QCheckBox(QStringLiteral("Telefoonnr"), fraKeus);
    chkEmail = new QCheckBox(QStringLiteral("Emailadres"), fraKeus);
    for (QCheckBox* c : {chkNAW, chkTel, chkEmail}) kl->addWidget(c);

    lblExportMap = new QLabel(frame1);
    lblExportMap->setObjectName(QStringLiteral("lblExportMap"));
    lblExportMap->setAlignment(Qt::AlignCenter);
    QFont vet2 = lblExportMap->font();
    vet2.setBold(true);
    lblExportMap->setFont(vet2);
    lstNBBbest = new QListWidget(frame1);
    lstNBBbest->setObjectName(QStringLiteral("lstNBBbest"));
    cmdControleNBBnrs = ImpKnop(frame1, "cmdControleNBBnrs", QStringLiteral("Overzicht NBBnrs van geselecteerde groepen"));
    // Stays off until a file is ticked; LijstGewijzigd turns it on.
    cmdControleNBBnrs->setEnabled(false);
    auto* lijst = new QVBoxLayout;
    lijst->addWidget(new QLabel(QStringLiteral("Ledenbestanden:"), frame1));
    lijst->addWidget(lblExportMap);
    lijst->addWidget(lstNBBbest, 1);
    lijst->addWidget(new QLabel(QStringLiteral("Selecteer 1 of meer groepen"), frame1));
    lijst->addWidget(cmdControleNBBnrs);

    cmdHelpImport28 = ImpKnop(frame1, "cmdHelpImport28", QStringLiteral("Hoe exporteer je een ledenbestand uit NBBR-2.8?"), kImpGeel);
    cmdHelpImport31 = ImpKnop(frame1, "cmdHelpImport31", QStringLiteral("Hoe exporteer je een ledenbestand uit  NBBR-3.1?"), kImpGeel);
    cmdHelpImport4 = ImpKnop(frame1, "cmdHelpImport4", QStringLiteral("Hoe exporteer je een XML-ledenbestand uit  NBBR-4?"), kImpGeel);
    cmbHelpCSV = ImpKnop(frame1, "cmbHelpCSV", QStringLiteral("Hoe exporteer je een CSV-ledenbestand uit  NBBR-4?"), kImpGeel);
    auto* help = new QVBoxLayout;
    // One handler serves the four buttons: it captures the button and passes its object name on.
    // ZOD28Uit is read at the click, not when the window is built.
    for (QPushButton* k : {cmdHelpImport28, cmdHelpImport31, cmdHelpImport4, cmbHelpCSV}) {
        help->addWidget(k);
        connect(k, &QPushButton::clicked, this, [this, k] {
            m_st.env.meldingen.informatie(HelpTekst(k->objectName(), m_st.ZOD28Uit));
        });
    }
    help->addStretch(1);

    auto* label5 = new QLabel(QStringLiteral("De spelers in de gekozen bestanden gaan standaard naar de TLM-verzamelgroep '") +
                                  m_st.ImportGroep +
                                  QStringLiteral("' ,van daaruit kunt u ze eventueel kopieren naar andere groepen."),
                              frame1);
    label5->setWordWrap(true);
    auto* label6 = new QLabel(
        QStringLiteral("Bestaande spelers worden overschreven (ververst) nieuwe spelers worden toegevoegd. "), frame1);
    auto* label7 = new QLabel(
        QStringLiteral("Let op: alleen spelers met een ingevuld (eventueel fictief) NBB-nummer worden geimporteerd."), frame1);
    label7->setStyleSheet(QStringLiteral("color: red"));
    cmdImporteer = ImpKnop(frame1, "cmdImporteer", QStringLiteral("Importeer"));
    cmdAnnuleren = ImpKnop(this, "cmdAnnuleren", QStringLiteral("Terug"));

    auto* fg = new QGridLayout(frame1);
    fg->addWidget(fraBron, 0, 0);
    fg->addLayout(lijst, 0, 1);
    fg->addWidget(fraKeus, 0, 2);
    fg->addLayout(help, 0, 3);
    fg->addWidget(label5, 1, 0, 1, 4);
    fg->addWidget(label6, 2, 0, 1, 4);
    fg->addWidget(label7, 3, 0, 1, 3);
    fg->addWidget(cmdImporteer, 3, 3);
    fg->setColumnStretch(1, 1);

    auto* l = new QVBoxLayout(this);
    l->addWidget(label1);
    l->addWidget(label4);
    auto* r11 = new QHBoxLayout;
    r11->addWidget(label11, 1);
    r11->addWidget(cmdHint);
    l->addLayout(r11);
    l->addWidget(frame1, 1);
    l->addWidget(cmdAnnuleren, 0, Qt::AlignRight);
    resize(980, 560);

    connect(cmdHint, &QPushButton::clicked, this, [this] {
        m_st.env.meldingen.toon(tlm::MeldingSoort::Geen, HelpTekst(QStringLiteral("cmdHint"), m_st.ZOD28Uit),
                                QStringLiteral("Hint"), tlm::Knoppen::OK);
    });
    // Connected to clicked and not to toggled, so a setChecked() in code does not choose a source.
    // That is why the constructor calls KiesBron itself after each setChecked().
    connect(Option1, &QRadioButton::clicked, this, [this] { KiesBron(Bron::Mdb); });
    connect(Option2, &QRadioButton::clicked, this, [this] { KiesBron(Bron::Csv); });
    connect(Option3, &QRadioButton::clicked, this, [this] { KiesBron(Bron::XmlR3); });
    connect(Option4, &QRadioButton::clicked, this, [this] { KiesBron(Bron::XmlR4); });
    connect(cmdKiesExportMap, &QPushButton::clicked, this, &frmImportNBB::cmdKiesExportMap_Click);
    connect(cmdImporteer, &QPushButton::clicked, this, &frmImportNBB::cmdImporteer_Click);
    connect(cmdControleNBBnrs, &QPushButton::clicked, this, &frmImportNBB::cmdControleNBBnrs_Click);
    connect(cmdAnnuleren, &QPushButton::clicked, this, &QDialog::reject);
    // Sent for any change of an item, a tick included. The code that fills the list therefore
    // blocks the signals of the list while it adds rows.
    connect(lstNBBbest, &QListWidget::itemChanged, this, [this] { LijstGewijzigd(); });

    // The scoring program's member database, when its data folder is known.
    const bool rekenprogramma = !m_st.NBBDataMap.isEmpty();
    Option1->setEnabled(rekenprogramma);
    if (rekenprogramma) {
        // Has to be set before KiesBron(Bron::Mdb), which opens the database at this path straight
        // away. Without a data folder the path stays unset and Option1 is disabled.
        MembersPad = tlm::PadIn(m_st.NBBDataMap, QStringLiteral("Members.mdb"));
        // Looks at the whole path in either case: a data folder such as "C:\bridge\data" gives
        // BRIT, one without that word NBBR. In this file the outcome only decides the heading
        // above the list.
        m_rekenprogramma = m_st.NBBDataMap.contains(QStringLiteral("Bridge"), Qt::CaseInsensitive) ? QStringLiteral("BRIT")
                                                                                                  : QStringLiteral("NBBR");
        Option1->setChecked(true);
        KiesBron(Bron::Mdb);
    }
    // Hiding a button does not clear its choice, so the source is set explicitly below to one that
    // remains visible.
    if (m_st.ZOD28Uit == 1)
        for (QWidget* w : std::initializer_list<QWidget*>{cmdHelpImport28, cmdHelpImport31, Option1, Option3, lblNBBR3})
            w->hide();
    // The window opens on the NBB-4 XML export, with or without a data folder. This KiesBron call
    // also empties the list that the database choice may have filled.
    Option4->setChecked(true);
    KiesBron(Bron::XmlR4);
}

// The values go in by position, so their order must match the fields of the struct: address,
// telephone, e-mail. They are read anew for each file, so a box changed in between counts from the
// next read on.
modImportNBB::Keuzes frmImportNBB::Keuzes() const {
    return {chkNAW->isChecked(), chkTel->isChecked(), chkEmail->isChecked()};
}

// Source and list have to change together: a list text stands for a member file in the database or
// for a file name in ExportMap, and ImportUitCSV decides by `bron` which of the two it is. An old
// row left under a new source would be looked up in the wrong place.
void frmImportNBB::KiesBron(Bron b) {
    bron = b;
    lstNBBbest->clear();
    Items.clear();
    // Clearing the list sends no itemChanged, so LijstGewijzigd does not run and the buttons are
    // turned off by hand here.
    cmdImporteer->setEnabled(false);
    cmdImporteer->setStyleSheet(QString());
    cmdControleNBBnrs->setEnabled(false);
    // The database needs no folder: the folder button goes off and the list is filled at once. For
    // the other sources the list stays empty until the user has chosen a file.
    if (b == Bron::Mdb) {
        cmdKiesExportMap->setEnabled(false);
        cmdKiesExportMap->setStyleSheet(QString());
        lblExportMap->setText(m_rekenprogramma == QStringLiteral("BRIT") ? QStringLiteral("Ledenbestanden direct uit BridgeIt:")
                                                                        : QStringLiteral("Ledenbestanden direct uit NBBR-2.8:"));
        LeesMdbLijst();
        return;
    }
    cmdKiesExportMap->setEnabled(true);
    cmdKiesExportMap->setStyleSheet(kImpGroen);
    cmdKiesExportMap->setText(b == Bron::XmlR3   ? QStringLiteral("Kies een map en selecteer 'n 'XML'-bestand")
                              : b == Bron::XmlR4 ? QStringLiteral("Kies een map en wijs een XML-bestand aan")
                                                 : QStringLiteral("Kies een map en selecteer een 'CSV'-bestand"));
    lblExportMap->clear();
}

// Fills the list with the member files in the database. Without an opener, or when it gives no
// database, the same warning appears as for a failed read, only without the reason in `fout`. A
// database that holds no member files is no failure and gives an empty list.
void frmImportNBB::LeesMdbLijst() {
    std::unique_ptr<platform::AccessBron> db = m_openDb ? m_openDb(MembersPad) : nullptr;
    QString fout;
    const auto lijst = db ? modImportNBB::MdbLedenbestanden(*db, &fout) : std::nullopt;
    if (!lijst) {
        m_st.env.meldingen.waarschuwing(QStringLiteral("\r\nFout bij het lezen van de ledenbestanden!\r\n") +
                                        (fout.isEmpty() ? QString() : QStringLiteral("\r\n") + fout + QStringLiteral("\r\n")));
        return;
    }
    // An item joins the list as soon as it is made, so setting its flags and its check state would
    // send itemChanged and run LijstGewijzigd for each row. The blocker prevents that until the
    // end of the function.
    const QSignalBlocker blok(lstNBBbest);
    for (const QString& t : *lijst) {
        auto* i = new QListWidgetItem(t, lstNBBbest);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(Qt::Unchecked);
    }
    lstNBBbest->setCurrentRow(0);
}

// The user points at one file, but it only tells the folder: all files there that suit the source
// are listed, unticked. After a cancel the list and the heading stay empty.
void frmImportNBB::cmdKiesExportMap_Click() {
    lstNBBbest->clear();
    lblExportMap->clear();
    const QString leden = tlm::PadIn(m_st.DocumentenMap, QStringLiteral("NBB4-Leden"));
    if (ExportMap.isEmpty()) ExportMap = m_st.DocumentenMap;
    if (bron != Bron::XmlR3) ExportMap = leden;
    const QString filter = bron == Bron::Csv ? QStringLiteral("CSV-ledenbestand (*.csv *.CSV)")
                                             : QStringLiteral("XML-ledenbestand (*.xml *.XML)");
    const QString gekozen = m_st.env.meldingen.kiesBestandMetFilter(QStringLiteral("Kies 1 bestand uit de gekozen map"),
                                                                    bron == Bron::Csv ? ExportMap : leden, filter);
    if (gekozen.isEmpty()) return;
    // Must be the folder the rows below come from, since ImportUitCSV joins it with the text of a
    // row to find the file again.
    ExportMap = QFileInfo(gekozen).absolutePath();
    lblExportMap->setText(bron == Bron::Csv     ? QStringLiteral("CSV-Ledenbestanden: ")
                          : bron == Bron::XmlR3 ? QStringLiteral("XML-Ledenbestanden uit NBBR-3: ")
                                                : QStringLiteral("XML-Ledenbestanden uit NBBR-4: "));
    const QSignalBlocker blok(lstNBBbest);
    for (const QString& naam : modImportNBB::BestandenVoorBron(ExportMap, bron)) {
        auto* i = new QListWidgetItem(naam, lstNBBbest);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(Qt::Unchecked);
    }
    // A folder may yield no row for this source, and then there is none to make current.
    if (lstNBBbest->count() > 0) lstNBBbest->setCurrentRow(0);
}

// Runs after each change of a row. Players read earlier may belong to another selection, so Items
// is emptied. One ticked row is enough to enable both buttons, and unticking the last one disables
// them again.
void frmImportNBB::LijstGewijzigd() {
    Items.clear();
    bool iets = false;
    for (int i = 0; i < lstNBBbest->count(); ++i) iets = iets || lstNBBbest->item(i)->checkState() == Qt::Checked;
    cmdImporteer->setEnabled(iets);
    cmdImporteer->setStyleSheet(iets ? kImpGroen : QString());
    cmdControleNBBnrs->setEnabled(iets);
}

// Opens the check list on this window, which the dialog uses to read the ticked files. A printer
// choice set from outside goes before the on-screen one.
void frmImportNBB::cmdControleNBBnrs_Click() {
    // Declared before the dialog so that it is destroyed after it: the dialog keeps a reference to
    // the printer choice.
    std::unique_ptr<tlm::SchermPrinterkeuze> scherm;
    if (!printerkeuze) scherm = std::make_unique<tlm::SchermPrinterkeuze>(this);
    diaControleNBB d(m_st, *this, printerkeuze ? *printerkeuze : *scherm, this);
    d.setWindowIcon(windowIcon());
    // Goes through a replaceable function, so that a caller can handle the dialog without a modal
    // loop, as the test of the check list does.
    toonModaal(d);
}

// Reads one row of the list into Items. A CSV export is parsed as it is; a database or XML source
// is first turned into rows, written to the temporary CSV and read back, so that one parser serves
// all sources. False means that the user has already been told why, so callers add no message of
// their own.
bool frmImportNBB::ImportUitCSV(const QString& lijstTekst) {
    // Set before anything is read, because the name of the temporary file is made from the
    // subgroup. After a failed read both therefore already belong to the file that failed.
    ImportSubgroep = modImportNBB::Subgroep(lijstTekst);
    TempCSVbestand = modImportNBB::TempCsvPad(m_st, ImportSubgroep);
    // Emptied first, so that a read that fails halfway does not leave the players of the previous
    // file behind as if they came from this one.
    Items.clear();
    std::optional<QString> tekst;
    // The letters the member file cannot hold, replaced by the nearest ones, are said once for
    // the file, with the members they changed.
    tlm::Cp1252Aanpassingen aangepast;
    // Carries what the replacement of letters gave back to ZetBewaardeNamen at the end. For a
    // database or XML source that replacement happens while there are only rows, before Items is
    // filled, so the result has to wait here.
    QHash<QString, QStringList> bewaard;
    // The name used for the source when replaced letters are told: the full path of the file. A
    // database row has no file of its own and gets its first word instead, further down.
    QString bronNaam = QDir::toNativeSeparators(tlm::ZoekPad(tlm::PadIn(ExportMap, lijstTekst)));
    if (bron == Bron::Csv) {
        tekst = tlm::LeesTekstBestand(tlm::PadIn(ExportMap, lijstTekst));
    } else {
        // No value means that reading failed, which is something else than a member file without
        // members: that gives a list and goes on.
        std::optional<QStringList> regels;
        if (bron == Bron::Mdb) {
            std::unique_ptr<platform::AccessBron> db = m_openDb ? m_openDb(MembersPad) : nullptr;
            QString fout;
            // The member file is found by the id that MdbId takes from the text of the row, so the
            // text has to stay as LeesMdbLijst put it in the list.
            if (db) regels = modImportNBB::MdbNaarCsv(*db, modImportNBB::MdbId(lijstTekst), &fout);
            if (!regels) {
                m_st.env.meldingen.waarschuwing(
                    QStringLiteral("\r\nFout bij het lezen van het ledenbestand (alle items)!\r\n") +
                    (fout.isEmpty() ? QString() : QStringLiteral("\r\n") + fout + QStringLiteral("\r\n")));
                return false;
            }
        } else {
            QString naam;
            // Only the two XML sources get here, so whatever is not NBBR-3 is NBBR-4. The kind
            // decides how the file is read and which name the error message gives.
            const auto soort = bron == Bron::XmlR3 ? modImportNBB::XmlSoort::NBBR3 : modImportNBB::XmlSoort::NBBR4;
            const QString xml = tlm::ZoekPad(tlm::PadIn(ExportMap, lijstTekst));
            regels = modImportNBB::XmlNaarCsv(xml, soort, naam);
            // `naam` can already be filled when the read fails; the message then names the member
            // file as well as the path.
            if (!regels) {
                m_st.env.meldingen.waarschuwing(
                    QStringLiteral("Fout bij het lezen van het ") +
                    (soort == modImportNBB::XmlSoort::NBBR3 ? QStringLiteral("NBB3") : QStringLiteral("NBB4")) +
                    QStringLiteral("-XML-ledenbestand '") + xml + u'\'' +
                    (naam.isEmpty() ? QString() : QStringLiteral(" (ledenbestand '") + naam + QStringLiteral("')")) +
                    QStringLiteral(".\r\nHet bestand is onleesbaar of heeft niet de vorm van een NBB-ledenexport."));
                return false;
            }
        }
        if (bron == Bron::Mdb) bronNaam = lijstTekst.left(lijstTekst.indexOf(u' '));
        // Has to come before the rows are encoded: a letter such as č has no code in Windows-1252
        // and could not be written to the temporary file. Players from a CSV export get the same
        // treatment after parsing.
        bewaard = modImportNBB::MaakPassendVoorCp1252(*regels, u';', 2, 4, 5, 0, bronNaam, aangepast);
        // The converted members go through the temporary member CSV, as an export would.
        if (!tlm::SchrijfAtomair(TempCSVbestand, tlm::CodeerCp1252(tlm::VoegRegelsSamen(*regels) + QStringLiteral("\r\n")))) {
            // Stopping here matters: going on would read a temporary file that does not hold the
            // rows of this source.
            m_st.env.meldingen.waarschuwing(QStringLiteral("Het tijdelijke bestand '") + TempCSVbestand +
                                            QStringLiteral("' kan niet worden geschreven."));
            return false;
        }
        // Read back from disk on purpose: from here on a converted source is handled just like an
        // export in CSV form.
        tekst = tlm::LeesTekstBestand(TempCSVbestand);
    }
    // The test on `tekst` has to come first, since the parser is given its contents. A file that
    // cannot be opened and one that cannot be parsed end in the same message.
    if (!tekst || !modImportNBB::LeesLedenCsv(*tekst, Keuzes(), Items)) {
        // Names the file that was really parsed: the user's own export for CSV, the temporary file
        // for the other sources.
        const QString csv = bron == Bron::Csv ? tlm::ZoekPad(tlm::PadIn(ExportMap, lijstTekst)) : TempCSVbestand;
        m_st.env.meldingen.waarschuwing(QStringLiteral("Fout bij het lezen van het CSV-bestand '") + csv +
                                        QStringLiteral("'.\r\nWaarschijnlijk is de inhoud niet juist."));
        return false;
    }
    // Only for CSV, where the players exist as Items by now; the rows of the other sources were
    // done before they were written. The separator differs as well: a comma here, a semicolon
    // there.
    if (bron == Bron::Csv) bewaard = modImportNBB::MaakPassendVoorCp1252(Items, u',', 0, 1, 2, 10, bronNaam, aangepast);
    // Needed for every source, and only possible here, once Items holds the parsed players.
    modImportNBB::ZetBewaardeNamen(Items, bewaard);
    // Said once for the file while the program runs, not at each import of it again.
    tlm::ZegAanpassingen(m_st.env.meldingen, aangepast);
    return true;
}

// Handles the ticked files one by one: read, ask, import, report. Refusing one file leaves the
// next ones to be asked. A file that cannot be read ends the run, while what was imported before
// it stays. The window closes in both cases; only when nothing is ticked does it stay open.
void frmImportNBB::cmdImporteer_Click() {
    QList<int> gekozen;
    for (int i = 0; i < lstNBBbest->count(); ++i)
        if (lstNBBbest->item(i)->checkState() == Qt::Checked) gekozen << i;
    if (gekozen.isEmpty()) {
        m_st.env.meldingen.waarschuwing(QStringLiteral("U moet nog ledenbestand(en) selecteren!"));
        return;
    }
    // Override cursors form a stack. In the loop one is taken off before the question and put back
    // after the import, so exactly one is left for the restore at the end, also when a failed read
    // breaks off the loop.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (int i : gekozen) {
        const QString tekst = lstNBBbest->item(i)->text();
        const bool gelezen = ImportUitCSV(tekst);
        if (gelezen) {
            // A database row is named by its first word: "Club 12" is asked about as "Club".
            // Without a space indexOf gives -1, and left(-1) returns the whole text. A file keeps
            // its full name.
            const QString naam = bron == Bron::Mdb ? tekst.left(tekst.indexOf(u' ')) : tekst;
            QApplication::restoreOverrideCursor();
            // Members already in the group get the file's fields over theirs: Enter keeps them.
            const bool ok = m_st.env.meldingen.vraagVerwijderen(QStringLiteral("U gaat van '") + naam + QStringLiteral("' ") +
                                                                    QString::number(Items.size()) +
                                                                    QStringLiteral(" spelers importeren naar groep '") +
                                                                    m_st.ImportGroep + QStringLiteral("'."),
                                                                QString(), tlm::MeldingSoort::Informatie,
                                                                tlm::VerliesKnoppen::OKAnnuleren);
            // A file without usable players is still asked about, with 0 players, but an OK then
            // imports nothing and shows no count.
            if (ok && !Items.isEmpty()) {
                // Uses Items and ImportSubgroep as the read above left them, so it has to be done
                // before the loop reads the next file.
                const auto u = modImportNBB::Importeer(m_st, Items, ImportSubgroep);
                // The players that were not processed are told first, then the totals, and both
                // for each file separately.
                if (!u.nietVerwerkt.isEmpty()) m_st.env.meldingen.waarschuwing(modImportNBB::NietVerwerktTekst(u));
                m_st.env.meldingen.informatie(modImportNBB::TellingTekst(u));
            }
            QApplication::setOverrideCursor(Qt::WaitCursor);
        }
        // The temporary list is made anew for every file: one left behind is read by nothing.
        if (bron == Bron::XmlR3 || bron == Bron::XmlR4) (void)tlm::VerwijderBestand(TempCSVbestand);
        // Stands after the removal, so that the temporary list of an XML file that failed is
        // cleared away too before the loop ends.
        if (!gelezen) break;
    }
    QApplication::restoreOverrideCursor();
    accept();
}

}  // namespace rosterix
