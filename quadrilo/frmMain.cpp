/*
 * Builds the main window and carries a session from the chosen CSV file to the forms that print
 * it. OpenCSV only checks the file and lists its lines; the pairs and rounds are read into the
 * shared Staat by cmdGaVerder_Click (two matches a session) or cmdPrintLijsten_Click (one match or
 * cup), and the other windows work on that. After each read attempt ToonLeesKnoppen first clears
 * away what belonged to the previous read, and then the handler shows the buttons for its own
 * form. The text boxes write back into Staat and into the headers of lists already read.
 */
#include "frmMain.h"

#include "Bestanden.h"
#include "Codepagina.h"
#include "Melding.h"
#include "Staat.h"
#include "diaKiesActVT.h"
#include "frmGidsbriefjes.h"
#include "frmScorebr.h"
#include "frmTafelopstelling.h"
#include "frmZittinglijstAlle.h"
#include "Voorbeeldvenster.h"
#include "modAlgemeen.h"
#include "modTeamuitslag.h"
#include "modZitspec.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

namespace quadrilo {

namespace {
// The parent owns the new button. The object name equals the member's name, so a widget can also
// be found by name.
QPushButton* HoofdKnop(QWidget* ouder, const char* naam, const QString& tekst) {
    auto* k = new QPushButton(tekst, ouder);
    k->setObjectName(QString::fromLatin1(naam));
    return k;
}
QLineEdit* HoofdVak(QWidget* ouder, const char* naam) {
    auto* v = new QLineEdit(ouder);
    v->setObjectName(QString::fromLatin1(naam));
    return v;
}
}  // namespace

// The window works directly on the caller's Staat and shares it with the windows it opens, so both
// arguments must outlive it. Nothing is read from disk here; that is left to Laden.
frmMain::frmMain(Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder) : QMainWindow(ouder), m_st(st), m_keuze(keuze) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("QuadriloNBB4 - Viertallijsten"));
    auto* centraal = new QWidget(this);
    setCentralWidget(centraal);
    auto* hoofd = new QHBoxLayout(centraal);
    auto* links = new QVBoxLayout;
    // Stretch 0 here and 1 for the right side: extra width goes to the table of pairs and the
    // column of buttons keeps its size.
    hoofd->addLayout(links, 0);

    auto* fraCSV = new QGroupBox(QStringLiteral("Gidsbriefjes-export van NBB-Rekenprogramma"), centraal);
    auto* c = new QVBoxLayout(fraCSV);
    cmdKiesCSV = HoofdKnop(fraCSV, "cmdKiesCSV", QStringLiteral("Kies een CSV-bestand"));
    lblCSVpad = new QLabel(fraCSV);
    lblCSVpad->setObjectName(QStringLiteral("lblCSVpad"));
    lblCSVfile = new QLabel(fraCSV);
    lblCSVfile->setObjectName(QStringLiteral("lblCSVfile"));
    QFont vet = lblCSVfile->font();
    vet.setBold(true);
    lblCSVfile->setFont(vet);
    cmdKiesXML = HoofdKnop(fraCSV, "cmdKiesXML", QStringLiteral("Kies het uitslag-XML-bestand (teamnamen)"));
    lblXML = new QLabel(fraCSV);
    lblXML->setObjectName(QStringLiteral("lblXML"));
    c->addWidget(cmdKiesCSV);
    c->addWidget(lblCSVpad);
    c->addWidget(lblCSVfile);
    c->addWidget(cmdKiesXML);
    c->addWidget(lblXML);
    links->addWidget(fraCSV);

    auto* fraKop = new QGroupBox(QStringLiteral("Zitting"), centraal);
    auto* f = new QFormLayout(fraKop);
    txtCompNaam = HoofdVak(fraKop, "txtCompNaam");
    txtDatum = HoofdVak(fraKop, "txtDatum");
    txtClub = HoofdVak(fraKop, "txtClub");
    f->addRow(QStringLiteral("Competitie:"), txtCompNaam);
    f->addRow(QStringLiteral("Datum:"), txtDatum);
    f->addRow(QStringLiteral("Club:"), txtClub);
    links->addWidget(fraKop);

    auto* fraLijnen = new QGroupBox(QStringLiteral("Lijnen"), centraal);
    auto* l = new QVBoxLayout(fraLijnen);
    lstLijnen = new QListWidget(fraLijnen);
    lstLijnen->setObjectName(QStringLiteral("lstLijnen"));
    lstLijnen->setMaximumHeight(110);
    // Three lines high at least (a longer list scrolls in itself): with the table layout that
    // "Ga verder" shows, the column then fits 1366 x 768 at 100 % with a window manager's frame.
    lstLijnen->setMinimumHeight(3 * lstLijnen->fontMetrics().height() + 2 * lstLijnen->frameWidth());
    txtDriehoek = HoofdVak(fraLijnen, "txtDriehoek");
    txtDriehoek->setPlaceholderText(QStringLiteral("bijv. B3: driehoek lijn B vanaf tafel 3"));
    l->addWidget(lstLijnen);
    l->addWidget(new QLabel(QStringLiteral("Driehoeken (lijn en eerste tafel):"), fraLijnen));
    l->addWidget(txtDriehoek);
    links->addWidget(fraLijnen);

    cmdGaVerder = HoofdKnop(centraal, "cmdGaVerder", QStringLiteral("Ga verder (2 wedstrijden per zitting)"));
    cmdPrintLijsten = HoofdKnop(centraal, "cmdPrintLijsten", QStringLiteral("Print de lijsten ... (1 wedstrijd / beker)"));
    cmdSpelverd = HoofdKnop(centraal, "cmdSpelverd", QStringLiteral("Spelverdeling naar VT-bestand ..."));
    cmdZittinglijst = HoofdKnop(centraal, "cmdZittinglijst", QStringLiteral("Toon/print Zittingdeelnemers"));
    cmdScorebr = HoofdKnop(centraal, "cmdScorebr", QStringLiteral("Scorebriefjes"));
    lblBWS = new QLabel(centraal);
    lblBWS->setObjectName(QStringLiteral("lblBWS"));
    lblBeker = new QLabel(QStringLiteral("Bekerwedstrijd"), centraal);
    lblBeker->setObjectName(QStringLiteral("lblBeker"));
    lblBeker->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0); font-weight: bold;"));
    lblBeker->setVisible(false);
    auto* fraTafels = new QGroupBox(QStringLiteral("Tafelopstelling"), centraal);
    Frame6 = fraTafels;
    Frame6->setObjectName(QStringLiteral("Frame6"));
    auto* t = new QGridLayout(fraTafels);
    // The first text is empty so that the index equals the button number, 1 to 4.
    const char* tafelTeksten[] = {"", "Wed-1 Ronde-1", "Wed-1 Ronde-2", "Wed-2 Ronde-1", "Wed-2 Ronde-2"};
    for (int k = 1; k <= 4; ++k) {
        cmdTafels[k] = HoofdKnop(fraTafels, QStringLiteral("cmdTafels%1").arg(k).toUtf8().constData(), QString::fromLatin1(tafelTeksten[k]));
        // Two buttons a row: number 3 gives row 2 / 2 = 1 and column 2 % 2 = 0, so match 2 comes
        // below match 1.
        t->addWidget(cmdTafels[k], (k - 1) / 2, (k - 1) % 2);
        // k is captured by value; a reference would point to a loop variable that is gone by the
        // time of the click.
        connect(cmdTafels[k], &QPushButton::clicked, this, [this, k] { cmdTafels_Click(k); });
    }
    cmdGidsbriefjes = HoofdKnop(centraal, "cmdGidsbriefjes", QStringLiteral("Gidsbriefjes"));
    // Hidden until cmdGaVerder_Click has read a session. Its counterpart cmdGidsbriefjes_1 waits
    // for cmdPrintLijsten_Click, and the flag in each connection tells the form which of the two
    // it is for.
    cmdGidsbriefjes->setVisible(false);
    connect(cmdGidsbriefjes, &QPushButton::clicked, this, [this] { cmdGidsbriefjes_Click(false); });
    Frame6->setVisible(false);
    cmdGidsbriefjes_1 = HoofdKnop(centraal, "cmdGidsbriefjes_1", QStringLiteral("Gidsbriefjes"));
    cmdGidsbriefjes_1->setVisible(false);
    connect(cmdGidsbriefjes_1, &QPushButton::clicked, this, [this] { cmdGidsbriefjes_Click(true); });
    // The default shows the form modally. It can be replaced to work on the form without waiting
    // for a user.
    toonGidsbriefjes = [](frmGidsbriefjes& f) { f.exec(); };
    cmdOptie3 = HoofdKnop(centraal, "cmdOptie3", QStringLiteral("Tafelopstelling"));
    cmdOptie3->setVisible(false);
    // The 0 lies outside the buttons 1 to 4 and stands for the plan of the one-match form, which
    // has a window of its own.
    connect(cmdOptie3, &QPushButton::clicked, this, [this] { cmdTafels_Click(0); });
    links->addWidget(cmdGaVerder);
    links->addWidget(cmdPrintLijsten);
    links->addWidget(cmdGidsbriefjes);
    links->addWidget(Frame6);
    links->addWidget(cmdGidsbriefjes_1);
    links->addWidget(cmdOptie3);
    links->addWidget(lblBeker);
    links->addWidget(cmdZittinglijst);
    links->addWidget(cmdScorebr);
    links->addWidget(lblBWS);
    links->addStretch();
    links->addWidget(cmdSpelverd);

    auto* rechts = new QVBoxLayout;
    lblStatus = new QLabel(QStringLiteral("Kies het CSV-bestand van de gidsbriefjes."), centraal);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    grdParen = new QTableWidget(0, 4, centraal);
    grdParen->setObjectName(QStringLiteral("grdParen"));
    grdParen->setHorizontalHeaderLabels({QStringLiteral("Paar"), QStringLiteral("Naam"), QStringLiteral("Ronde 1"),
                                         QStringLiteral("Wedstrijd")});
    grdParen->horizontalHeader()->setStretchLastSection(true);
    grdParen->setWordWrap(false);
    grdParen->verticalHeader()->setVisible(false);
    grdParen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rechts->addWidget(lblStatus);
    rechts->addWidget(grdParen);
    hoofd->addLayout(rechts, 1);

    connect(cmdKiesCSV, &QPushButton::clicked, this, [this] { cmdKiesCSV_Click(); });
    connect(cmdKiesXML, &QPushButton::clicked, this, [this] { cmdKiesXML_Click(); });
    connect(cmdGaVerder, &QPushButton::clicked, this, [this] { cmdGaVerder_Click(); });
    connect(cmdPrintLijsten, &QPushButton::clicked, this, [this] { cmdPrintLijsten_Click(); });
    connect(cmdSpelverd, &QPushButton::clicked, this, [this] { cmdSpelverd_Click(); });
    connect(cmdZittinglijst, &QPushButton::clicked, this, [this] { cmdZittinglijst_Click(); });
    connect(cmdScorebr, &QPushButton::clicked, this, [this] { cmdScorebr_Click(); });
    // editingFinished comes on Enter or on loss of focus, not on each key, and setText does not
    // cause it. Code that fills a box must therefore call the handler itself if Staat has to
    // follow.
    connect(txtCompNaam, &QLineEdit::editingFinished, this, [this] { txtCompNaam_LostFocus(); });
    connect(txtDatum, &QLineEdit::editingFinished, this, [this] { txtDatum_LostFocus(); });
    connect(txtClub, &QLineEdit::editingFinished, this, [this] { txtClub_LostFocus(); });
    resize(1000, 580);
}

// Defined here, where the window classes held by unique_ptr are complete types, as deleting them
// requires.
frmMain::~frmMain() = default;

// To be called after construction. It fills the labels and opens the last CSV file if that still
// exists.
void frmMain::Laden() {
    // A Mappen.ini that is missing or cannot be read was named, with the advice to start the
    // program from Talmoro; the window then finds no club's files.
    static_cast<void>(modAlgemeen::LeesMapInstellingen(m_st));
    modAlgemeen::LeesVTalgdata(m_st);
    txtClub->setText(m_st.VTClubNaam);
    lblCSVpad->setText(m_st.CSVPad);
    lblCSVfile->setText(m_st.CSVFile);
    // Checked first, so that a first start or a file since removed gives no warning; OpenCSV would
    // report it as a read error.
    if (!m_st.CSVFile.isEmpty() && tlm::BestaatBestand(tlm::PadIn(m_st.CSVPad, m_st.CSVFile)))
        // A file that cannot be read was said, and the buttons that need it are off.
        static_cast<void>(OpenCSV(tlm::PadIn(m_st.CSVPad, m_st.CSVFile)));
}

void frmMain::cmdKiesCSV_Click() {
    const QString pad = m_st.meldingen.kiesBestand(QStringLiteral("Kies een CSV-bestand"),
                                                   m_st.CSVPad.isEmpty() ? m_st.DocumentenMap : m_st.CSVPad);
    // Cancel leaves the labels, the lists and the settings as they were.
    if (pad.isEmpty()) return;
    const QFileInfo fi(pad);
    // The labels change even when the file turns out to be unreadable: the read buttons build
    // their path from them, not from CSVPad and CSVFile.
    lblCSVpad->setText(fi.absolutePath());
    lblCSVfile->setText(fi.fileName());
    // A new file has not been read in either form yet; the two read buttons set this to 2 or 1.
    m_st.AantalWedstrijden = 0;
    if (!OpenCSV(pad)) return;
    // Only a file that could be read is the one to start with next time.
    m_st.CSVPad = fi.absolutePath();
    m_st.CSVFile = fi.fileName();
    if (QString fout; !modAlgemeen::SchrijfVTalgdata(m_st, &fout))
        m_st.meldingen.waarschuwing(QStringLiteral("De instellingen (VTalgdata.ini) kunnen niet worden bewaard.\r\n") + fout);
}

// Call this straight after a read attempt and before showing any button for the result, because it
// hides the buttons of both forms. On failure the buttons that need a readable file are switched
// off as well.
void frmMain::ToonLeesKnoppen(bool gelezen) {
    for (QPushButton* k : {cmdGaVerder, cmdPrintLijsten, cmdZittinglijst, cmdScorebr}) k->setEnabled(gelezen);
    // What was shown after the last read works on that read's tables: it goes until the file
    // chosen now is read.
    Frame6->setVisible(false);
    cmdGidsbriefjes->setVisible(false);
    cmdGidsbriefjes_1->setVisible(false);
    cmdOptie3->setVisible(false);
    // Destroys the plan windows, open or not, so the next click on a plan button builds one from
    // the new tables.
    m_opstelling.reset();
    m_opstelling1.reset();
}

// Tests whether the file can be read and fills the list of lines; the table of pairs stays empty
// until a read button is clicked. It also clears the cup mark, so a results XML has to be chosen
// after the CSV.
bool frmMain::OpenCSV(const QString& pad) {
    m_st.BekerWedstrijd = 0;
    lblBeker->setVisible(false);
    lstLijnen->clear();
    grdParen->setRowCount(0);
    QString fout;
    const auto recs = modZitspec::LeesGidsbriefjesCSV(pad, &fout);
    // Comes before the test for failure, so that an unreadable file also switches off the buttons
    // of the previous one.
    ToonLeesKnoppen(recs.has_value());
    if (!recs) {
        m_st.LijstenStatus = 1;
        lblStatus->setText(QStringLiteral("Fout bij het lezen van CSV-bestand."));
        m_st.meldingen.waarschuwing(modZitspec::LeesfoutTekst(pad, fout));
        return false;
    }
    for (const QString& l : modZitspec::LijnenInBestand(*recs)) {
        auto* it = new QListWidgetItem(QStringLiteral("Lijn ") + l, lstLijnen);
        // The bare letter is kept beside the text "Lijn A", so GekozenLijnLetters need not take
        // the text apart.
        it->setData(Qt::UserRole, l);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        // Every line starts ticked: without a further choice the whole file is read.
        it->setCheckState(Qt::Checked);
    }
    lblStatus->setText(QString::number(recs->size()) + QStringLiteral(" paren in ") + QString::number(lstLijnen->count()) +
                       QStringLiteral(" lijn(en). Kies \"Ga verder\" of \"Print de lijsten ...\"."));
    return true;
}

void frmMain::cmdKiesXML_Click() {
    const QString pad = m_st.meldingen.kiesBestand(QStringLiteral("Kies het uitslag-XML-bestand"), m_st.CSVPad);
    if (pad.isEmpty()) return;
    // If the reading fails, the boxes and labels here stay as they were.
    if (!modZitspec::LeesVTParenzitUitslagXML(m_st, pad)) return;
    lblXML->setText(QFileInfo(pad).fileName());
    txtCompNaam->setText(m_st.CompNaam);
    txtDatum->setText(m_st.ZitDatum);
    // The boxes feed the headers of the lists already read, as when the user types in them.
    txtCompNaam_LostFocus();
    txtDatum_LostFocus();
    lblBeker->setVisible(m_st.BekerWedstrijd == 1);
    ToonBWS();
}

// Shows the file name up to the first " -": a name like "X - Y" appears as "X". cmdScorebr_Click
// opens the file by the same BWSNaam.
void frmMain::ToonBWS() {
    if (modAlgemeen::ZoekBWSbestand(m_st))
        lblBWS->setText(QStringLiteral("BWS: ") + m_st.BWSNaam.section(QStringLiteral(" -"), 0, 0));
    else
        lblBWS->setText(QStringLiteral("Geen BWS-bestand van deze zitting gevonden."));
}

// The letters in list order: with A and C ticked and B not, the result is "AC". With nothing
// ticked it is an empty string.
QString frmMain::GekozenLijnLetters() const {
    QString s;
    for (int i = 0; i < lstLijnen->count(); ++i)
        if (lstLijnen->item(i)->checkState() == Qt::Checked) s += lstLijnen->item(i)->data(Qt::UserRole).toString();
    return s;
}

void frmMain::VulDriehoekTafels() {
    // Index 1 to 26 is line A to Z and index 0 stays unused. The list is made anew each time, so a
    // triangle removed from the box is gone at the next read.
    m_st.DriehoekTafels = QStringList(27);
    static const QRegularExpression deel(QStringLiteral("([A-Za-z])\\s*(\\d{1,2})"));
    auto it = deel.globalMatch(txtDriehoek->text());
    while (it.hasNext()) {
        const auto m = it.next();
        // "b3, D 1" gives index 66 - 64 = 2 with table 3 and index 4 with table 1. Text between
        // the matches is skipped, and if a line occurs twice the last one counts.
        const int l = m.captured(1).toUpper().at(0).unicode() - 64;
        m_st.DriehoekTafels[l] = modZitspec::DriehoekTekst(m.captured(2).toInt());
    }
}

void frmMain::cmdGaVerder_Click() {
    const QString pad = tlm::PadIn(lblCSVpad->text(), lblCSVfile->text());
    // Before the read, so that the triangles in Staat are those now in the box.
    VulDriehoekTafels();
    const bool gelezen = modZitspec::LeesZitspec2wed(m_st, pad, GekozenLijnLetters());
    ToonLeesKnoppen(gelezen);
    if (!gelezen) return;
    // Set before ToonParen, which uses it for the last column and the status line.
    m_st.AantalWedstrijden = 2;
    Frame6->setVisible(true);
    cmdGidsbriefjes->setVisible(true);
    ToonParen();
    // Asked last, so that the table is already filled behind the warning. The last argument is
    // true for the two-match form.
    const QString weggelaten = modZitspec::RondesNietAfgedrukt(m_st, pad, true);
    if (!weggelaten.isEmpty()) m_st.meldingen.waarschuwing(weggelaten);
}

// The one-match counterpart of cmdGaVerder_Click. Both fill the same List2, so the button clicked
// last decides what the other windows work with, and the first form's buttons disappear.
void frmMain::cmdPrintLijsten_Click() {
    const QString pad = tlm::PadIn(lblCSVpad->text(), lblCSVfile->text());
    VulDriehoekTafels();
    const bool gelezen = modZitspec::LeesZitspec1wed(m_st, pad, GekozenLijnLetters());
    ToonLeesKnoppen(gelezen);
    if (!gelezen) return;
    m_st.AantalWedstrijden = 1;
    cmdOptie3->setVisible(true);
    cmdGidsbriefjes_1->setVisible(true);
    ToonParen();
    const QString weggelaten = modZitspec::RondesNietAfgedrukt(m_st, pad, false);
    if (!weggelaten.isEmpty()) m_st.meldingen.waarschuwing(weggelaten);
}

void frmMain::ToonParen() {
    // The rows must exist before setItem can place anything in them.
    grdParen->setRowCount(static_cast<int>(m_st.List2.size()));
    int rij = 0;
    for (const PaarRegel& e : m_st.List2) {
        // The line letter becomes a number, A = 1, so "B" gives 66 - 64 = 2. Element 0 must
        // therefore hold at least one character.
        const int l = e[0].at(0).unicode() - 64;
        const int p = e[1].toInt();
        // The cell of match 1, round 1 is a text with semicolons: field 1 is the table, field 2
        // the direction and field 6 the boards. Fields "1", "OW" and "1-8" become "T1 OW - spellen
        // 1-8". With fewer than seven fields the column stays empty.
        const QStringList cel = m_st.Zitspec.cel(l, p, 1, 1).split(u';');
        const QString plaats = cel.size() > 6 ? QStringLiteral("T") + cel[1].trimmed() + u' ' + cel[2].trimmed() +
                                                    QStringLiteral(" - spellen ") + cel[6].trimmed()
                                              : QString();
        // Element 5 follows the name in brackets if there is one; value(5) gives an empty text
        // when the list is shorter.
        const QString naam = e.value(5).isEmpty() ? e[3] : e[3] + QStringLiteral("  (") + e[5] + u')';
        // The matches a session as the chosen form prints them: one-match forms print every
        // line as one match.
        const bool twee = m_st.AantalWedstrijden == 2 && m_st.LijnInfoTabel.waarde(l, 5) == u"2";
        const QStringList waarden{e[2], naam, plaats,
                                  twee ? QStringLiteral("2 per zitting") : QStringLiteral("1 per zitting")};
        // The table takes ownership of the items and deletes those it held in the same cells.
        for (int k = 0; k < 4; ++k) grdParen->setItem(rij, k, new QTableWidgetItem(waarden[k]));
        ++rij;
    }
    // The last column is left out because it stretches to fill what remains.
    for (int k = 0; k < 3; ++k) grdParen->resizeColumnToContents(k);
    grdParen->resizeRowsToContents();
    lblStatus->setText((m_st.AantalWedstrijden == 2 ? QStringLiteral("Twee wedstrijden per zitting: ")
                                                    : QStringLiteral("Eén wedstrijd per zitting: ")) +
                       QString::number(m_st.List2.size()) + QStringLiteral(" paren gelezen ") + m_st.ZitKopTabel.value(4));
    lblBeker->setVisible(m_st.BekerWedstrijd == 1);
    ToonBWS();
}

void frmMain::cmdSpelverd_Click() {
    // The dialog deletes itself on closing, so m_overbrengen has to be null again by then for the
    // next click to make a new one. While it is open, a click only brings it forward.
    if (!m_overbrengen) {
        m_overbrengen = new diaKiesActVT(m_st, this);
        m_overbrengen->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_overbrengen->show();
    m_overbrengen->raise();
}

void frmMain::cmdZittinglijst_Click() {
    // A file that cannot be read gets its message and no list.
    if (!modZitspec::LeesZitlijstCSV(m_st, tlm::PadIn(lblCSVpad->text(), lblCSVfile->text()))) {
        // Besides switching off the buttons this takes away the plan windows, just as after a
        // failed read elsewhere.
        ToonLeesKnoppen(false);
        return;
    }
    // Modal and local: exec returns when the user closes the list, and the window goes with it.
    frmZittinglijstAlle lijst(m_st, m_keuze, this);
    lijst.exec();
}

void frmMain::cmdTafels_Click(int keuze) {
    // A reference to the pointer itself, so the new window lands in the right member. Choices 1 to
    // 4 share one window: if it was made for choice 1, a click on 3 brings that same window
    // forward.
    auto& venster = keuze == 0 ? m_opstelling1 : m_opstelling;
    // An open window is only brought to the front: it keeps its plan and its colours.
    if (!venster) {
        venster = std::make_unique<frmTafelopstelling>(m_st, keuze, m_keuze, this);
        // Not modal, so the main window can be used beside the plan.
        venster->venster().setModal(false);
    }
    venster->venster().show();
    venster->venster().raise();
}

void frmMain::cmdScorebr_Click() {
    QString fout;
    const QString pad = QDir(m_st.BWSMap).filePath(m_st.BWSNaam);
    // With an empty BWSNaam nothing is opened. The path is then just the folder, which is not a
    // file, so the general message below appears instead of the one with a read error.
    auto uitslagen = m_st.BWSNaam.isEmpty() ? std::nullopt : modTeamuitslag::Uitslagen::Lees(pad, &fout);
    if (!uitslagen) {
        m_st.LijstenStatus = 1;
        // A file that is there but cannot be read is named with what is wrong with it.
        if (QFileInfo(pad).isFile()) {
            m_st.meldingen.waarschuwing(fout + QStringLiteral("\r\n\r\nZonder een leesbaar BWS-bestand kunnen geen "
                                                             "scorebriefjes worden gemaakt."));
            return;
        }
        m_st.meldingen.waarschuwing(
            QStringLiteral("Het BWS-bestand van deze zitting kan niet worden geopend of gelezen.\r\n\r\n"
                           "De Bridgemates moeten na het indelen van de zitting minstens één keer zijn opgestart, "
                           "zodat het BWS-bestand wordt aangemaakt.\r\nZonder dat bestand kunnen geen scorebriefjes worden gemaakt."));
        return;
    }
    m_st.LijstenStatus = 0;
    // The results move into the new window. A window from an earlier click is destroyed when the
    // new one takes its place.
    m_scorebr = std::make_unique<frmScorebr>(m_st, std::move(*uitslagen), m_keuze, this);
    m_scorebr->venster().setModal(false);
    m_scorebr->venster().show();
}

void frmMain::cmdGidsbriefjes_Click(bool eenWedstrijd) {
    // The form lives only until this method returns, so toonGidsbriefjes must be done with it by
    // then and must not keep a reference.
    frmGidsbriefjes keuze(m_st, eenWedstrijd, m_keuze, this);
    toonGidsbriefjes(keuze);
}

void frmMain::txtCompNaam_LostFocus() {
    m_st.CompNaam = txtCompNaam->text().trimmed();
    // The header table may still be empty before the first read, hence the size test. Element 1 is
    // the competition, 2 the date and 3 the club, so an edit reaches lists already read without
    // reading the file again.
    if (m_st.ZitKopTabel.size() > 1) m_st.ZitKopTabel[1] = m_st.CompNaam;
    ToonBWS();
}

void frmMain::txtDatum_LostFocus() {
    m_st.ZitDatum = txtDatum->text().trimmed();
    if (m_st.ZitKopTabel.size() > 2) m_st.ZitKopTabel[2] = m_st.ZitDatum;
}

void frmMain::txtClub_LostFocus() {
    // The settings file holds Windows-1252: a letter it cannot hold is named with the nearest
    // one, and the user decides; the box's own focus change asks nothing more.
    if (m_clubBezig) return;
    m_clubBezig = true;
    const auto club = tlm::ControleerCp1252(m_st.meldingen, QStringLiteral("Club"), txtClub->text(), QStringLiteral("VTalgdata.ini"));
    m_clubBezig = false;
    // No value means the user did not accept the replacement: the cursor goes back to the box, and
    // neither Staat nor the settings file changes.
    if (!club) {
        txtClub->setFocus();
        return;
    }
    // An accepted replacement is put back in the box, so that it shows the same letters as the
    // settings file.
    if (*club != txtClub->text()) txtClub->setText(*club);
    m_st.VTClubNaam = txtClub->text().trimmed();
    if (m_st.ZitKopTabel.size() > 3) m_st.ZitKopTabel[3] = m_st.VTClubNaam;
    // Saved at once, unlike the competition and the date, which are only kept in Staat here.
    if (QString fout; !modAlgemeen::SchrijfVTalgdata(m_st, &fout))
        m_st.meldingen.waarschuwing(QStringLiteral("De instellingen (VTalgdata.ini) kunnen niet worden bewaard.\r\n") + fout);
}

}  // namespace quadrilo
