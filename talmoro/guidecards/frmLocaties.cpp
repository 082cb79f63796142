/*
 * Lets the user give up to 50 playing locations three pieces of text each, and every table of the
 * session a location number. The constructor builds the boxes, loads the session's file into the
 * shared Staat and shows it. From then on, leaving a box checks its content, copies it to Staat or
 * m_tafelLijst and has Opslaan write the file. A failed write is remembered in m_nietOpgeslagen
 * and tried again, at the latest in done(), which can keep the window open. While m_melden is set,
 * a focus change caused by a message box starts no second check.
 */
#include "frmLocaties.h"

#include "Codepagina.h"
#include "LocatieTekening.h"
#include "Melding.h"
#include "Printen.h"
#include "Staat.h"
#include "Vensterdelen.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// With punten 0 the font keeps its own size, and without kleur the label keeps the colour of the
// palette.
QLabel* LocLabel(const QString& tekst, QWidget* ouder, bool vet = false, int punten = 0, const char* kleur = nullptr) {
    auto* l = new QLabel(tekst, ouder);
    QFont f = l->font();
    f.setBold(vet);
    if (punten > 0) f.setPointSize(punten);
    l->setFont(f);
    if (kleur) l->setStyleSheet(QStringLiteral("color: %1;").arg(QString::fromLatin1(kleur)));
    return l;
}

// A scrolling list on a light grey panel.
QScrollArea* LocLijst(QWidget* ouder, QWidget* inhoud, const char* naam) {
    // The scroll area takes ownership of inhoud through setWidget, which is why callers create the
    // panel without a parent.
    auto* s = new QScrollArea(ouder);
    s->setObjectName(QString::fromLatin1(naam));
    inhoud->setObjectName(QString::fromLatin1(naam) + QStringLiteral("_paneel"));
    inhoud->setAutoFillBackground(true);
    // The grey shows because autoFillBackground is on; without it the palette colour would not be
    // painted.
    QPalette p = inhoud->palette();
    p.setColor(QPalette::Window, QColor(224, 224, 224));
    inhoud->setPalette(p);
    s->setWidget(inhoud);
    // The panel follows the width of the list. There is no horizontal bar, so a column added to
    // the grid must fit within that width.
    s->setWidgetResizable(true);
    s->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return s;
}

}  // namespace

// The order matters: m_tafelLijst is made before the boxes that show it, and loading comes last
// because it fills those boxes. printerkeuze and st are kept by reference and must outlive the
// window.
frmLocaties::frmLocaties(talmoro::Staat& st, tlm::Printerkeuze& printerkeuze, std::function<void()> toonSchema,
                         QWidget* ouder)
    : QDialog(ouder), m_st(st), m_printerkeuze(printerkeuze), m_toonSchema(std::move(toonSchema)) {
    setObjectName(QStringLiteral("frmLocaties"));
    setWindowTitle(QStringLiteral("Speellocaties opgeven"));
    if (ouder) setWindowIcon(ouder->windowIcon());

    // --- Head: the session ---
    auto* kop = new QHBoxLayout;
    kop->addWidget(LocLabel(QStringLiteral("Opgeven van speellocaties voor de zitting:"), this, true));
    lblZitting = LocLabel(ZittingTekst(m_st), this, true, 0, "blue");
    lblZitting->setObjectName(QStringLiteral("lblZitting"));
    kop->addWidget(lblZitting);
    kop->addStretch();

    // --- Left: texts per location number ---
    auto* fraLinks = new QGroupBox(QStringLiteral("Specificatie per locatienummer"), this);
    fraLinks->setObjectName(QStringLiteral("fraLinks"));
    auto* links = new QVBoxLayout(fraLinks);
    auto* uitleg = LocLabel(QStringLiteral("De locatie-tekst wordt gebruikt op de Gidsbriefjes, Scoreformulieren en "
                                           "Contractenformuliertjes."),
                            fraLinks, true, 0, "blue");
    uitleg->setWordWrap(true);
    links->addWidget(uitleg);
    auto* paneelL = new QWidget;
    auto* gridL = new QGridLayout(paneelL);
    gridL->setVerticalSpacing(2);
    gridL->addWidget(LocLabel(QStringLiteral("Locatie nummer"), paneelL, false, 0, "blue"), 0, 0);
    for (int k = 1; k <= 3; ++k) gridL->addWidget(LocLabel(QStringLiteral("Tekstvak ") + QString::number(k), paneelL), 0, k);
    // The file holds texts between double quotes without escapes: a quote cannot be typed.
    auto* zonderQuote = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\"]*")), this);
    // Sized before the loop, which assigns by index. Locations and text columns count from 1 and
    // the array from 0: box 3 of location 50 is txtTekst[49][2].
    txtTekst.resize(50);
    for (int n = 1; n <= 50; ++n) {
        auto* nr = LocLabel(QString::number(n), paneelL, true, 12);
        nr->setAlignment(Qt::AlignCenter);
        gridL->addWidget(nr, n, 0);
        for (int k = 1; k <= 3; ++k) {
            auto* t = new QLineEdit(paneelL);
            t->setObjectName(QStringLiteral("txt%1_%2").arg(k).arg(n));
            // The validator stops a quote that is typed or pasted, but setText goes past it. Text
            // set by the program is therefore passed through VeiligeLocatieTekst before it is
            // stored.
            t->setValidator(zonderQuote);
            connect(t, &QLineEdit::inputRejected, this, &frmLocaties::AanhalingstekenGeweigerd);
            t->setMinimumWidth(110);
            // The window sees the box lose focus through eventFilter; without this line the text
            // would not be checked and saved on leaving the box.
            t->installEventFilter(this);
            gridL->addWidget(t, n, k);
            txtTekst[static_cast<size_t>(n - 1)][static_cast<size_t>(k - 1)] = t;
        }
    }
    P0 = LocLijst(fraLinks, paneelL, "P0");
    links->addWidget(P0, 1);
    lblAanhaling = LocLabel(QStringLiteral("Een dubbel aanhalingsteken (\") kan niet in een locatietekst staan: het bestand "
                                           "Locaties.txt zet de teksten zelf tussen dubbele aanhalingstekens. Gebruik een "
                                           "enkel aanhalingsteken (') in plaats daarvan."),
                            fraLinks, true, 0, "red");
    lblAanhaling->setObjectName(QStringLiteral("lblAanhaling"));
    lblAanhaling->setWordWrap(true);
    // Hidden until the first refused quote; after that it stays in view for as long as the window
    // is open.
    lblAanhaling->setVisible(false);
    links->addWidget(lblAanhaling);
    auto* onderL = new QHBoxLayout;
    onderL->addWidget(LocLabel(QStringLiteral("Regels en/of vakken mogen leeg zijn."), fraLinks));
    onderL->addStretch();
    cmdWisLinks = tlm::Knop(QStringLiteral("Alles wissen"), QStringLiteral("cmdWisLinks"), fraLinks);
    onderL->addWidget(cmdWisLinks);
    links->addLayout(onderL);

    // --- Right: a location number per table ---
    auto* fraRechts = new QGroupBox(QStringLiteral("Tafels op locatienummer"), this);
    fraRechts->setObjectName(QStringLiteral("fraRechts"));
    fraRechts->setMinimumWidth(290);
    auto* rechts = new QVBoxLayout(fraRechts);
    auto* uitlegR = LocLabel(QStringLiteral("Geef het locatienummer voor elke tafel in de lijn."), fraRechts, false, 0, "blue");
    uitlegR->setWordWrap(true);
    rechts->addWidget(uitlegR);
    // Fixed for the life of the window: txt10[i] always belongs to m_tafelLijst[i]. Adding or
    // removing an entry later would put numbers with the wrong table.
    m_tafelLijst = modLocaties::TafelLijst(m_st);
    auto* paneelR = new QWidget;
    auto* gridR = new QGridLayout(paneelR);
    gridR->setVerticalSpacing(2);
    gridR->addWidget(LocLabel(QStringLiteral("Lijn"), paneelR), 0, 0);
    gridR->addWidget(LocLabel(QStringLiteral("Tafel"), paneelR), 0, 1);
    gridR->addWidget(LocLabel(QStringLiteral("Locatie nummer"), paneelR, false, 0, "blue"), 0, 2);
    for (size_t i = 0; i < m_tafelLijst.size(); ++i) {
        // Grid row 0 holds the headings, so the table at index 0 is in row 1, and its box is
        // called txt10_1.
        const int r = static_cast<int>(i) + 1;
        auto* l = LocLabel(QString(m_tafelLijst[i].lijn), paneelR, true, 12);
        l->setAlignment(Qt::AlignCenter);
        gridR->addWidget(l, r, 0);
        auto* t = LocLabel(QString::number(m_tafelLijst[i].tafel), paneelR, true, 12);
        t->setAlignment(Qt::AlignCenter);
        gridR->addWidget(t, r, 1);
        auto* box = new QLineEdit(paneelR);
        box->setObjectName(QStringLiteral("txt10_%1").arg(r));
        box->setAlignment(Qt::AlignCenter);
        // Two characters at most. Whether the number itself is allowed is checked on leaving the
        // box, in txt10_LostFocus.
        box->setMaxLength(2);
        box->setFixedWidth(60);
        box->installEventFilter(this);
        gridR->addWidget(box, r, 2);
        txt10.push_back(box);
    }
    if (m_tafelLijst.empty())
        gridR->addWidget(LocLabel(QStringLiteral("Deze zitting heeft nog geen tafels."), paneelR), 1, 0, 1, 3);
    // An empty row below the last one takes up the spare height and keeps the rows together at the
    // top. With 3 tables that is row 5; with none it is row 2, just under the message in row 1.
    gridR->setRowStretch(static_cast<int>(m_tafelLijst.size()) + 2, 1);
    P10 = LocLijst(fraRechts, paneelR, "P10");
    rechts->addWidget(P10, 1);
    auto* onderR = new QHBoxLayout;
    onderR->addStretch();
    cmdWisRechts = tlm::Knop(QStringLiteral("Alles wissen"), QStringLiteral("cmdWisRechts"), fraRechts);
    onderR->addWidget(cmdWisRechts);
    rechts->addLayout(onderR);

    auto* midden = new QHBoxLayout;
    midden->addWidget(fraLinks, 3);
    midden->addWidget(fraRechts, 1);

    // --- Bottom bar ---
    cmdPrint = tlm::Knop(QStringLiteral("Printen"), QStringLiteral("cmdPrint"), this, QStringLiteral("#c0ffc0"));
    cmdToonSchema = tlm::Knop(QStringLiteral("Toon zittingschema(s)"), QStringLiteral("cmdToonSchema"), this,
                              QStringLiteral("#ffffc0"));
    cmdEinde = tlm::Knop(QStringLiteral("OK"), QStringLiteral("cmdEinde"), this, QStringLiteral("#80ff80"));
    auto* notities = new QVBoxLayout;
    notities->addWidget(LocLabel(QStringLiteral("De ingevoerde gegevens worden niet gecontroleerd!"), this, true));
    notities->addWidget(LocLabel(QStringLiteral("Alle ingevoerde gegevens worden direct opgeslagen."), this));
    notities->addWidget(LocLabel(QStringLiteral("Locatietekst wordt per ZITTING bewaard."), this));
    auto* notities2 = new QVBoxLayout;
    notities2->addWidget(LocLabel(QStringLiteral("De 3 tekstvakken worden naast elkaar geprint."), this));
    notities2->addWidget(LocLabel(QStringLiteral("U kunt dus zelf de layout en inhoud van de regel bepalen."), this));
    auto* balk = new QHBoxLayout;
    balk->addWidget(cmdPrint);
    balk->addWidget(cmdToonSchema);
    balk->addSpacing(20);
    balk->addLayout(notities);
    balk->addSpacing(20);
    balk->addLayout(notities2);
    balk->addStretch();
    balk->addWidget(cmdEinde);

    auto* hoofd = new QVBoxLayout(this);
    hoofd->addLayout(kop);
    hoofd->addLayout(midden, 1);
    hoofd->addLayout(balk);
    resize(1100, 720);

    connect(cmdWisLinks, &QPushButton::clicked, this, &frmLocaties::cmdWisLinks_Click);
    connect(cmdWisRechts, &QPushButton::clicked, this, &frmLocaties::cmdWisRechts_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmLocaties::cmdPrint_Click);
    // The callback may be empty, in which case the button does nothing.
    connect(cmdToonSchema, &QPushButton::clicked, this, [this] {
        if (m_toonSchema) m_toonSchema();
    });
    // accept() ends in done(), so "OK" gets the same last check and save as the other ways of
    // closing.
    connect(cmdEinde, &QPushButton::clicked, this, &QDialog::accept);

    // Load: read the file, show what it holds.
    m_st.TafelLocaties.clear();
    const auto lezing = modLocaties::LoadLocs(m_st);
    // Filling the boxes from here causes no loss of focus, so showing the loaded data does not
    // write the file again.
    ToonLocatieTeksten();
    ToonTafelLocaties();
    // Told before the user edits anything.
    const QString melding = modLocaties::OnleesbaarMelding(lezing, m_st, modLocaties::LocatieBestand(m_st));
    if (!melding.isEmpty()) m_st.meldingen().waarschuwing(melding);
}

// For a competition the heading is put together from its name, round and session, as in "Naam
// Ronde-2 Zitting-1"; otherwise it is just the name of the active session.
QString frmLocaties::ZittingTekst(const talmoro::Staat& st) {
    if (st.CompetitieModus == 1)
        return st.ActieveCompetitie + QStringLiteral(" Ronde-") + QString::number(st.ActCompRonde) +
               QStringLiteral(" Zitting-") + QString::number(st.ActCompZitting);
    return st.ActieveZitting;
}

void frmLocaties::ToonLocatieTeksten() {
    for (int n = 1; n <= 50; ++n)
        for (int k = 1; k <= 3; ++k)
            txtTekst[static_cast<size_t>(n - 1)][static_cast<size_t>(k - 1)]->setText(m_st.LocatieTekst.waarde(n, k));
}

void frmLocaties::ToonTafelLocaties() {
    // Nothing was loaded for the tables: the boxes stay empty, as they were built.
    if (m_st.TafelLocaties.isEmpty()) return;
    for (size_t i = 0; i < m_tafelLijst.size(); ++i) {
        auto& r = m_tafelLijst[i];
        // Looks the number up by line and table and not by position, so the order in the file need
        // not be that of m_tafelLijst. A 0 means no location and is shown as an empty box.
        const int n = modLocaties::LocatieNummer(m_st.TafelLocaties, r.lijn, r.tafel);
        r.locatie = QString::number(n);
        txt10[i]->setText(n == 0 ? QString() : r.locatie);
    }
}

// Shared by the warning in Opslaan and the question in done(); each adds its own ending.
QString frmLocaties::FoutTekst() const {
    return QStringLiteral("De speellocaties konden niet worden opgeslagen in '") +
           QDir::toNativeSeparators(modLocaties::LocatieBestand(m_st)) + QStringLiteral("'.");
}

// Writes all texts and table numbers together, whatever was edited. Returns true when the file was
// written; on false the data is still in memory and m_nietOpgeslagen is set.
bool frmLocaties::Opslaan() {
    // The texts are already in Staat, but the table numbers live in m_tafelLijst, so they are
    // converted first. Without this step the file would get the previous numbers.
    m_st.TafelLocaties = modLocaties::MaakTafelLocaties(m_tafelLijst);
    QString fout;
    if (modLocaties::SchrijfLocaties(m_st, &fout)) {
        // Clearing both flags after a success means that a new failure later on is told again.
        m_nietOpgeslagen = false;
        m_foutGemeld = false;
        return true;
    }
    // What was typed stays in the window and is written at the next edit or at "OK"; the
    // failure is told once (the message box itself takes the focus from the next box).
    m_nietOpgeslagen = true;
    // When another message is already on screen the failure is not told, and m_foutGemeld stays
    // off, so that the next failed save can still report it.
    if (!m_foutGemeld && !m_melden) {
        m_foutGemeld = true;
        // The message box takes the focus from the box being edited. With m_melden set, the
        // resulting LostFocus call returns at once and does not save and warn a second time.
        m_melden = true;
        m_st.meldingen().waarschuwing(FoutTekst() + (fout.isEmpty() ? QString() : QStringLiteral("\r\n") + fout) +
                                      QStringLiteral("\r\n\r\nWat u intypt blijft staan en wordt opgeslagen "
                                                                   "zodra dat weer kan, uiterlijk bij 'OK'."));
        m_melden = false;
    }
    return false;
}

// accept(), reject() and closing the window all pass through here. Returning without calling
// QDialog::done keeps the window open.
void frmLocaties::done(int r) {
    // A text not yet stored (the box still has the focus, or a letter the file cannot hold
    // was refused) goes through its check now; after "Nee" the window stays.
    for (int n = 1; n <= 50; ++n)
        for (int k = 1; k <= 3; ++k)
            if (modLocaties::VeiligeLocatieTekst(txtTekst[static_cast<size_t>(n - 1)][static_cast<size_t>(k - 1)]->text()) !=
                    m_st.LocatieTekst.waarde(n, k) &&
                !txtTekst_LostFocus(n, k))
                return;
    // "OK" (and closing the window) saves what a failed save left; when it fails again the
    // user decides whether the typed locations may be lost.
    if (m_nietOpgeslagen && !m_melden && !Opslaan()) {
        // Set around the question for the same reason as in Opslaan: the focus it takes away must
        // not start another check.
        m_melden = true;
        const bool sluiten = m_st.meldingen().vraagVerwijderen(
            FoutTekst() + QStringLiteral("\r\n\r\nAls u het venster nu sluit, gaan de ingetypte speellocaties verloren.\r\n\r\n"
                                         "Wilt u het venster toch sluiten?"));
        m_melden = false;
        // The user chose to stay: m_nietOpgeslagen is still set, so the next attempt to close
        // saves again.
        if (!sluiten) return;
    }
    // Reached when everything is stored, or when the user accepted the loss.
    QDialog::done(r);
}

// False means one thing: the text was refused and the box gets the focus back. True covers the
// rest, including an index out of range, a message already on screen and a failed save, which
// m_nietOpgeslagen keeps for later.
bool frmLocaties::txtTekst_LostFocus(int locatie, int kolom) {
    if (locatie < 1 || locatie > 50 || kolom < 1 || kolom > 3 || m_melden) return true;
    QLineEdit* t = txtTekst[static_cast<size_t>(locatie - 1)][static_cast<size_t>(kolom - 1)];
    // The check can put a question to the user, which moves the focus; the flag keeps that from
    // starting this method again.
    m_melden = true;
    const auto gecontroleerd = tlm::ControleerCp1252(m_st.meldingen(), QStringLiteral("Tekstvak %1 van locatie %2").arg(kolom).arg(locatie),
                                                     t->text(), QStringLiteral("Locaties.txt"));
    m_melden = false;
    if (!gecontroleerd) {
        // Delayed until the current focus change is finished, otherwise that change would take the
        // focus away again. With t as context object the call lapses if the box is gone by then.
        QTimer::singleShot(0, t, [t] { t->setFocus(); });
        return false;
    }
    // The check may hand back an altered text. It is put in the box when it differs; setting an
    // equal text would needlessly move the cursor.
    if (*gecontroleerd != t->text()) t->setText(*gecontroleerd);
    const QString tekst = modLocaties::VeiligeLocatieTekst(t->text());
    // An unreadable record stays as it stood until the user types in its row.
    if (tekst != m_st.LocatieTekst.waarde(locatie, kolom)) m_st.LocatieOnleesbaar.remove(locatie);
    // Must come after the comparison above: once stored, the two texts are equal and the mark for
    // an unreadable record would never be removed.
    m_st.LocatieTekst(locatie, kolom) = tekst;
    // A failed save is said once; what was typed stays and is saved again, at the latest at "OK".
    static_cast<void>(Opslaan());
    return true;
}

bool frmLocaties::txt10_LostFocus(int rij) {
    if (rij < 1 || rij > static_cast<int>(txt10.size()) || m_melden) return true;
    QLineEdit* box = txt10[static_cast<size_t>(rij - 1)];
    // An empty box gives 0 and so passes, which is how a location number is taken away. With
    // AantalLocaties at 12, "12" is accepted and "13" refused.
    if (box->text().toInt() > m_st.AantalLocaties) {
        m_st.meldingen().waarschuwing(QStringLiteral("Mag niet groter zijn dan ") + QString::number(m_st.AantalLocaties));
        // As in txtTekst_LostFocus the focus goes back after the current event. The cursor is put
        // at the end, so that Backspace removes the wrong digit directly.
        QTimer::singleShot(0, box, [box] {
            box->setFocus();
            box->setCursorPosition(static_cast<int>(box->text().size()));
        });
        // The refused number is not copied to m_tafelLijst, which keeps the last accepted one.
        return false;
    }
    if (box->text() != m_tafelLijst[static_cast<size_t>(rij - 1)].locatie) TafelsIngevuld();
    m_tafelLijst[static_cast<size_t>(rij - 1)].locatie = box->text();
    // A failed save is said once; what was typed stays and is saved again, at the latest at "OK".
    static_cast<void>(Opslaan());
    return true;
}

void frmLocaties::AanhalingstekenGeweigerd() {
    // The file keeps its texts between double quotes: such a quote cannot be typed. Said beside
    // the texts and not in a box, so the keys typed after the quote still go into the text.
    lblAanhaling->setVisible(true);
}

void frmLocaties::cmdWisLinks_Click() {
    if (!m_st.meldingen().vraagVerwijderen(QStringLiteral("Weet u zeker dat u al deze tekstvakken leeg wilt maken?"),
                                           QString(), tlm::MeldingSoort::Informatie, tlm::VerliesKnoppen::OKAnnuleren))
        return;
    // Clearing the boxes does not run their LostFocus check, so the table in Staat is emptied here
    // itself; otherwise the save below would write the old texts back.
    m_st.LocatieTekst.maak(50, 3);
    // Marks 1 to 50 belong to the text records. Mark 51, for the tables, is left alone because
    // this button does not touch them.
    for (int n = 1; n <= 50; ++n) m_st.LocatieOnleesbaar.remove(n);
    for (auto& rij : txtTekst)
        for (QLineEdit* t : rij) t->clear();
    // A failed save is said once; what was typed stays and is saved again, at the latest at "OK".
    static_cast<void>(Opslaan());
}

void frmLocaties::cmdWisRechts_Click() {
    if (!m_st.meldingen().vraagVerwijderen(QStringLiteral("Weet u zeker dat u alle locatienummers bij de tafels wilt verwijderen?"),
                                           QString(), tlm::MeldingSoort::Informatie, tlm::VerliesKnoppen::OKAnnuleren))
        return;
    // Both the list and the box are cleared: Opslaan reads the list, the user sees the box.
    for (size_t i = 0; i < m_tafelLijst.size(); ++i) {
        m_tafelLijst[i].locatie.clear();
        txt10[i]->clear();
    }
    TafelsIngevuld();
    // A failed save is said once; what was typed stays and is saved again, at the latest at "OK".
    static_cast<void>(Opslaan());
}

void frmLocaties::TafelsIngevuld() {
    // The tables are filled anew: an unreadable table record gives way, with the tables
    // that had no readable location as they are shown (empty).
    m_st.LocatieOnleesbaar.remove(51);
}

void frmLocaties::cmdPrint_Click() {
    // Reset first, because PrintLocaties sets it to 1 on cancelling and otherwise leaves it as it
    // is; an old 1 would look like a cancelled run.
    m_st.LeesStatus = 0;
    PrintLocaties();
}

void frmLocaties::PrintLocaties() {
    // For a competition the title is its name alone, without the round and session that
    // ZittingTekst adds.
    const QString titel = m_st.CompetitieModus == 1 ? m_st.ActieveCompetitie : m_st.ActieveZitting;
    // The drawing uses Staat and m_tafelLijst and not the boxes, so it shows what was accepted
    // last. The function refers to this window and is used while Print runs, within this method.
    tlm::StroomDocument doc(tlm::Paginaformaat::A4(), [this, titel](tlm::Tekenvlak& v) {
        TekenLocatieOverzicht(v, m_st, m_tafelLijst, titel);
    });
    QPrinter printer;
    tlm::Printopdracht opdracht;
    opdracht.documentnaam = QStringLiteral("Speellocaties");
    const auto r = tlm::Print(doc, printer, m_printerkeuze, opdracht);
    // Cancelling is the user's own choice and gives no message, just the status; a failure is
    // reported with the text that came back from Print.
    if (r.uitkomst == tlm::Printuitkomst::Geannuleerd) m_st.LeesStatus = 1;
    else if (r.uitkomst == tlm::Printuitkomst::Mislukt) m_st.meldingen().waarschuwing(r.fout);
}

bool frmLocaties::eventFilter(QObject* obj, QEvent* e) {
    auto* box = qobject_cast<QLineEdit*>(obj);
    // Objects other than the text boxes are left to the base class.
    if (!box) return QDialog::eventFilter(obj, e);
    // Tells the two kinds of boxes apart: one found in txt10 holds a table number, and any other
    // is handled further down as a location text.
    const auto it = std::find(txt10.begin(), txt10.end(), box);
    if (it != txt10.end()) {
        const int rij = static_cast<int>(it - txt10.begin()) + 1;
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            const QString t = k->text();
            // Keys for editing and moving are let through before the test on digits, which would
            // stop them because they do not produce a digit.
            if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab ||
                k->key() == Qt::Key_Left || k->key() == Qt::Key_Right || k->key() == Qt::Key_Delete)
                return false;
            // Returning true swallows the key. Letters go, and so do keys without text such as
            // Home. A "0" is refused in an empty box but accepted after a "1", so 10 can be typed
            // and a lone 0 cannot.
            if (t.size() != 1 || !t[0].isDigit() || (t == u"0" && box->text().isEmpty())) return true;
        } else if (e->type() == QEvent::FocusOut) {
            // The result is not needed here: after a refusal the method itself arranges for the
            // focus to return. The event goes on to the box, which has its own work to do on
            // losing focus.
            txt10_LostFocus(rij);
        }
        return false;
    }
    if (e->type() == QEvent::FocusOut) {
        // Going to "OK": its click goes through, and "OK" checks and stores the text itself. A
        // question here would take the button's release, and "OK" would have to be clicked again.
        if (QApplication::focusWidget() == cmdEinde) return false;
        // A box does not know its own place, so it is looked up by pointer: txtTekst[6][1] leads
        // to location 7, column 2.
        for (int n = 1; n <= 50; ++n)
            for (int k = 1; k <= 3; ++k)
                if (txtTekst[static_cast<size_t>(n - 1)][static_cast<size_t>(k - 1)] == box) txtTekst_LostFocus(n, k);
    }
    // The event is watched, not taken: the text box still handles it itself.
    return false;
}
