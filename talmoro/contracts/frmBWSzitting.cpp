/*
 * Shows the dialog that picks a terminal database and starts its import, either as a whole session
 * or, in contract mode, for the active session. A folder button lists the databases of one folder,
 * and the entry chosen there goes into the shared state as path, folder and file name, with a
 * description in Text1. Every change of Text1 sets the start button, so the path must be in the
 * state before Text1 is filled. Starting hands that path and the ticked parts to the import, whose
 * outcome sets the green ticks. Going back passes on the name of the imported session and clears
 * the choice.
 */
#include "frmBWSzitting.h"

#include "BwsBestand.h"
#include "Melding.h"
#include "Staat.h"
#include "diaKiesBWS.h"
#include "modBWSkeuze.h"
#include "modBWSzitting.h"
#include "AccessBestand.h"
#include "Bestanden.h"
#include "diaRekProgkeus.h"
#include "modAlgemeen.h"
#include "modHaalNBBleden.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace talmoro {

namespace {

const QString kBWSzitCrLf = QStringLiteral("\r\n");

// Creates one child widget with its object name, caption and place. The caller gets a plain
// pointer and never deletes it, because the Qt parent owns the widget.
template <class W>
W* BWSzitMaak(QWidget* ouder, const char* naam, const QString& tekst, int x, int y, int b, int h) {
    auto* w = new W(ouder);
    w->setObjectName(QString::fromLatin1(naam));
    // QGroupBox has a title and no setText, so the choice must be made at compile time; with an
    // ordinary if the template would not compile for group boxes.
    if constexpr (std::is_base_of_v<QGroupBox, W>) w->setTitle(tekst);
    else w->setText(tekst);
    w->setGeometry(x, y, b, h);
    return w;
}

// Hourglass while databases are listed or read; restored on every way out.
struct BWSzitWachtcursor {
    // Qt keeps override cursors on a stack, so each object pushes one and its destructor pops one.
    // Tie it to a block that ends where the waiting ends.
    BWSzitWachtcursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BWSzitWachtcursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// The order matters: first the widgets, then the connections, then the presets. Setting Option1 or
// Text1 at the end already runs ZetMapTeksten and Text1_Change, which use widgets made earlier.
frmBWSzitting::frmBWSzitting(Staat& staat, bool contractModus, QWidget* ouder)
    : QDialog(ouder), st(staat), m_contractModus(contractModus) {
    setObjectName(QStringLiteral("frmBWSzitting"));
    setWindowTitle(QStringLiteral("Kies het BWS-bestand "));
    setFixedSize(720, 500);

    Label1 = BWSzitMaak<QLabel>(this, "Label1", QString(), 10, 8, 700, 36);
    Label1->setWordWrap(true);
    Label2 = BWSzitMaak<QLabel>(this, "Label2", QString(), 10, 44, 700, 20);

    Frame1 = BWSzitMaak<QGroupBox>(this, "Frame1", QString(), 10, 70, 700, 190);
    Frame1->installEventFilter(this);
    Label4 = BWSzitMaak<QLabel>(Frame1, "Label4", QString(), 10, 8, 500, 20);
    const auto rij = [&](QPushButton*& knop, const char* knopNaam, const char* knopTekst, QLabel*& map,
                         const char* mapNaam, QLabel*& opm, const char* opmNaam, const QString& opmTekst, int y) {
        // The pointers come in by reference, so the row fills the dialog's own members. The labels
        // stand 4 pixels below the top of the button: a row at y 32 has its button at 32 and its
        // texts at 36.
        knop = BWSzitMaak<QPushButton>(Frame1, knopNaam, QString::fromLatin1(knopTekst), 10, y, 130, 28);
        map = BWSzitMaak<QLabel>(Frame1, mapNaam, QString(), 150, y + 4, 300, 20);
        opm = BWSzitMaak<QLabel>(Frame1, opmNaam, opmTekst, 460, y + 4, 230, 20);
        opm->setStyleSheet(QStringLiteral("color: #404040;"));
    };
    rij(cmdKiesMapNBB3, "cmdKiesMapNBB3", "Ga naar deze map", Label5, "Label5", Label7, "Label7",
        QStringLiteral("(bij lopende zitting met NBBR-2.8 of 3)"), 32);
    rij(cmdKiesMapNBB4, "cmdKiesMapNBB4", "Ga naar deze map ", Label11, "Label11", Label12, "Label12", QString(), 66);
    rij(cmdKiesMap2, "cmdKiesMap2", "Ga naar deze map", Label6, "Label6", Label8, "Label8",
        QStringLiteral("(van teruggezette backup uit NBBR-2.8 of 3)"), 100);
    rij(cmdKiesMap4, "cmdKiesMap4", "Ga naar deze map", Label13, "Label13", Label14, "Label14", QString(), 134);
    cmdKiesMap3 = BWSzitMaak<QPushButton>(Frame1, "cmdKiesMap3", QStringLiteral("Kies een VT-zitting"), 540, 4, 150, 26);
    cmdKiesMap3->setToolTip(QStringLiteral("INFORMEEL: alleen tbv Freq.staten en spelverdeling, rest is ter info."));
    cmdKiesMap3->hide();

    Frame3 = BWSzitMaak<QGroupBox>(this, "Frame3", QString(), 10, 268, 220, 64);
    Frame3->setToolTip(QStringLiteral("Standaard instellen bij 'Instellingen'."));
    Option1 = BWSzitMaak<QRadioButton>(Frame3, "Option1", QStringLiteral("uit NBB4"), 10, 8, 200, 22);
    Option2 = BWSzitMaak<QRadioButton>(Frame3, "Option2", QStringLiteral("uit Bridge-IT-5"), 10, 34, 200, 22);

    Label10 = BWSzitMaak<QLabel>(this, "Label10", QStringLiteral("Gekozen BWS-bestand:"), 250, 270, 200, 20);
    Text1 = BWSzitMaak<QLineEdit>(this, "Text1", QString(), 250, 292, 340, 26);
    Text1->setReadOnly(true);
    Text1->setAlignment(Qt::AlignCenter);
    QFont vet = Text1->font();
    vet.setBold(true);
    Text1->setFont(vet);
    Label3 = BWSzitMaak<QLabel>(this, "Label3", QString(), 600, 296, 110, 20);

    Frame2 = BWSzitMaak<QGroupBox>(this, "Frame2", QString(), 10, 340, 460, 150);
    const char* chkTekst[] = {"Haal Zittinggegevens", "Haal de Schema's", "Haal Paarnamen", "Haal de Spelverdelingen",
                              "Haal Contracten"};
    for (int i = 0; i < 5; ++i) {
        // The rows are 27 pixels apart, at 8, 35, 62, 89 and 116, so the fifth ends at 140 within
        // the frame's height of 150. The shared name given here is replaced by a numbered one,
        // chk0 to chk4, on the next line.
        chk[i] = BWSzitMaak<QCheckBox>(Frame2, "chk", QString::fromUtf8(chkTekst[i]), 40, 8 + 27 * i, 300, 24);
        chk[i]->setObjectName(QStringLiteral("chk%1").arg(i));
        Image1[i] = BWSzitMaak<QLabel>(Frame2, "Image1", QStringLiteral("\u2714"), 12, 8 + 27 * i, 24, 24);
        Image1[i]->setObjectName(QStringLiteral("Image1_%1").arg(i));
        Image1[i]->setStyleSheet(QStringLiteral("color: green; font-weight: bold; font-size: 16px;"));
        Image1[i]->hide();
    }

    cmdStartOphalen = BWSzitMaak<QPushButton>(this, "cmdStartOphalen", QStringLiteral("Start het ophalen"), 490, 340, 220, 36);
    cmdStartOphalen->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 192);"));
    cmdHaalNBBlidSpecs = BWSzitMaak<QPushButton>(this, "cmdHaalNBBlidSpecs", QStringLiteral("Haal NBBlidSpecs"), 490, 382, 220, 28);
    cmdHaalNBBlidSpecs->setToolTip(QStringLiteral("Haal geslacht en groep van de leden uit het NBB-Rekenprogramma voor deze zitting."));
    cmdToelichting = BWSzitMaak<QPushButton>(this, "cmdToelichting", QStringLiteral("Toelichting"), 490, 416, 220, 28);
    cmdTerug = BWSzitMaak<QPushButton>(this, "cmdTerug", QStringLiteral("Terug"), 490, 452, 220, 32);

    // The number passed on selects the folder and is not always the number in the button's name:
    // cmdKiesMap4 passes 1. GaNaarBWSmap treats 1 apart when it sets CustomParen.
    connect(cmdKiesMapNBB3, &QPushButton::clicked, this, [this] { GaNaarBWSmap(3); });
    connect(cmdKiesMapNBB4, &QPushButton::clicked, this, [this] { GaNaarBWSmap(4); });
    connect(cmdKiesMap2, &QPushButton::clicked, this, [this] { GaNaarBWSmap(2); });
    connect(cmdKiesMap4, &QPushButton::clicked, this, [this] { GaNaarBWSmap(1); });
    connect(cmdKiesMap3, &QPushButton::clicked, this, &frmBWSzitting::cmdKiesMap3_Click);
    connect(cmdStartOphalen, &QPushButton::clicked, this, &frmBWSzitting::cmdStartOphalen_Click);
    connect(cmdToelichting, &QPushButton::clicked, this, &frmBWSzitting::cmdToelichting_Click);
    connect(cmdTerug, &QPushButton::clicked, this, &frmBWSzitting::cmdTerug_Click);
    connect(cmdHaalNBBlidSpecs, &QPushButton::clicked, this, &frmBWSzitting::cmdHaalNBBlidSpecs_Click);
    KiesRekenprogramma = [this] { return tlm::KiesRekenprogramma(this); };
    connect(Text1, &QLineEdit::textChanged, this, &frmBWSzitting::Text1_Change);
    // The two radio buttons exclude each other, so Option1 toggles on every switch in either
    // direction and one connection is enough.
    connect(Option1, &QRadioButton::toggled, this, [this] { ZetMapTeksten(); });

    // The choice comes back through st.GekozenBWSregel, not through the dialog's result.
    // GaNaarBWSmap empties that field before the call, so an earlier choice cannot return as a new
    // one.
    KiesUitLijst = [this](const QStringList& List2) {
        diaKiesBWS dia(st, List2, this);
        dia.exec();
        return st.GekozenBWSregel;
    };

    // load
    if (!st.OnderdrukCodes.contains(QStringLiteral("ODBRIT5"))) {
        Frame3->setEnabled(true);
    } else {
        // With this code set only the NBB4 source is left, so the frame around the remaining
        // option is disabled too.
        Option2->hide();
        Frame3->setEnabled(false);
    }
    Option1->setChecked(true);
    ZetMapTeksten();
    if (m_contractModus) {
        Label1->setText(QStringLiteral("Ophalen van de contracten uit een BWS-zitting"));
        QFont f = Label1->font();
        f.setBold(true);
        Label1->setFont(f);
        Label1->setAlignment(Qt::AlignCenter);
        Label2->clear();
        chk[3]->setText(QStringLiteral("Haal tevens de Spelverdelingen"));
        // In contract mode the contracts are always fetched and only the deals, chk[3], remain a
        // free choice. The three hidden boxes must be unticked, because the start reads them
        // whether they are visible or not.
        for (int i = 0; i < 4; ++i) chk[i]->setChecked(false);
        chk[4]->setChecked(true);
        for (int i = 0; i < 3; ++i) chk[i]->hide();
        // This tick only informs the user: the start does not read chk[4] but passes on
        // m_contractModus.
        chk[4]->setEnabled(false);
    } else {
        Label1->setText(QStringLiteral("Bridgemate-ingaven worden opgeslagen in een BWS-bestand, dat is een bestand dat "
                                       "eindigt op de letters .bws"));
        Label2->setText(QStringLiteral("Dit programma kan de gegevens uit dat bestand inlezen en verwerken."));
        chk[3]->setText(QStringLiteral("Haal de Spelverdelingen"));
        for (int i = 0; i < 4; ++i) {
            // A session import always takes these four parts together, so they are ticked and
            // locked.
            chk[i]->setChecked(true);
            chk[i]->setEnabled(false);
        }
        chk[4]->setChecked(false);
        chk[4]->hide();
        Text1->setText(st.BWSbestandsnaam);
    }
    // Must come after Text1 is filled: a remembered file name makes Text1_Change enable the
    // button, while no database has been chosen in this dialog yet.
    cmdStartOphalen->setEnabled(false);
    // A session import first builds its session; the contract mode works on the active one.
    cmdHaalNBBlidSpecs->setEnabled(m_contractModus);
}

void frmBWSzitting::cmdHaalNBBlidSpecs_Click() {
    // Contract mode writes into the folder of the active session, the other mode into that of the
    // session imported last. The check below catches no folder, an empty name and a folder that is
    // not on disk alike.
    const std::optional<QString> map = m_contractModus ? std::optional<QString>(modAlgemeen::ZittingMap(st))
                                                       : modBWSzitting::ImportZittingMap(st, st.BWSzitNaam);
    if (!map || map->isEmpty() || !QFileInfo(*map).isDir()) {
        st.meldingen().waarschuwing(QStringLiteral("Er is nog geen zitting opgehaald uit een BWS-bestand."));
        return;
    }
    // The result is declared outside the block so that the hourglass is gone before the closing
    // message appears.
    bool ok = false;
    {
        BWSzitWachtcursor wacht;
        ok = modHaalNBBleden::LeesNBBledenSpecs(st, *map, KiesRekenprogramma, OpenLedenbestand);
    }
    if (!ok) return;  // the reader has said why
    int leden = 0;
    // Rows count from 1 up to and including bovenRij. Only members whose field 6 holds more than
    // blanks are counted, so the number reported can be lower than the number of rows.
    for (int r = 1; r <= st.NBBledenTabel.bovenRij(); ++r)
        if (!st.NBBledenTabel.waarde(r, 6).trimmed().isEmpty()) ++leden;
    st.meldingen().informatie(QStringLiteral("De ledenspecificatie van %1 NBB-leden is opgeslagen in '").arg(leden) +
                              tlm::PadIn(*map, QStringLiteral("NBBlidSpecs.txt")) + QStringLiteral("'."));
}

void frmBWSzitting::ZetMapTeksten() {
    const bool nbb4 = Option1->isChecked();
    Label4->setText(QStringLiteral("BWS-bestanden kunnen zich bevinden in diverse mappen:"));
    Label5->setText(nbb4 ? QStringLiteral("C:\\..\\Local\\NBB-Rekenprogramma\\Bwsdata") : QString());
    Label11->setText(nbb4 ? QStringLiteral("C:\\..\\Local\\NBB-Rekenprogramma-4\\Bwsdata")
                          : QStringLiteral("C:\\..\\Local\\Bridge-It-5\\Bwsdata"));
    Label12->setText(nbb4 ? QStringLiteral("(bij lopende zitting met NBBR-4)") : QStringLiteral("(bij lopende zitting met Bridge-It-5)"));
    Label6->setText(nbb4 ? QStringLiteral("Bureaublad\\Bwsdata") : QString());
    Label13->setText(nbb4 ? QStringLiteral("Documenten\\NBB-Rekenprogramma\\Bwsdata") : QStringLiteral("Documenten\\Bridge-It\\Bwsdata"));
    Label14->setText(nbb4 ? QStringLiteral("(van teruggezette backup uit NBBR-4)")
                          : QStringLiteral("(van teruggezette backup uit Bridge-It-5)"));
    // Each remark stands a little right of its folder.
    for (auto [map, opm] : {std::pair{Label5, Label7}, {Label11, Label12}, {Label6, Label8}, {Label13, Label14}}) {
        // The label shrinks to its text first, since the remark's place follows from its right
        // edge. A label at 150 with a text 200 wide ends at 350; the remark then starts at 357 and
        // is 700 - 350 - 14 = 336 wide, which leaves 7 pixels on both sides.
        map->resize(map->sizeHint().width(), map->height());
        const int eind = map->x() + map->width();
        opm->setGeometry(eind + 7, opm->y(), Frame1->width() - eind - 14, opm->height());
    }
    // The older program's rows go with Bridge-It, and when switched off in the settings.
    if (!nbb4 || st.ZOD28Uit == 1)
        for (QWidget* w : std::initializer_list<QWidget*>{cmdKiesMapNBB3, Label5, Label7, cmdKiesMap2, Label6, Label8}) w->hide();
}

void frmBWSzitting::VerbergVinkjes() {
    for (QLabel* l : Image1) l->hide();
}

void frmBWSzitting::Text1_Change() {
    const QString t = Text1->text().trimmed();
    // Blanks count as no choice. During an import the button stays off whatever the text becomes.
    cmdStartOphalen->setEnabled(!t.isEmpty() && !m_bezig);
    if (!t.isEmpty() && st.CompetitieModus == 1 && !modBWSkeuze::JuisteCompZitting(t, st.ActCompRonde, st.ActCompZitting))
        st.meldingen().waarschuwing(QStringLiteral("Controleer of dit werkelijk de juiste Competitie-zitting is?"));
}

void frmBWSzitting::GaNaarBWSmap(int knop) {
    // A first value, which stands if the user chooses nothing. For the other buttons the folder
    // name decides at the end.
    st.CustomParen = knop == 1 ? 1 : 0;
    const bool bridgeIt = Option2->isChecked();
    const QString map = modBWSkeuze::BWSkeuzeMap(knop, bridgeIt, st.DocumentenMap);
    st.BWSkeuzeMap = map;
    VerbergVinkjes();
    // Emptying Text1 switches the start button off through Text1_Change. That is needed because
    // st.BWSbestand keeps the earlier path until a new choice is complete. It also makes choosing
    // the same entry again count as a change of text.
    Text1->clear();
    st.GekozenBWSregel.clear();
    Label3->clear();
    st.BWSbestandsnaam.clear();

    QStringList List2;
    // Without a folder nothing is read, and the choice dialog still opens, with an empty list.
    if (!map.isEmpty()) {
        BWSzitWachtcursor wacht;
        const auto lijst = modBWSkeuze::LijstBWSbestanden(map, st.VTkeuze == 1, st.CompetitieModus == 1);
        if (!lijst.onleesbaar.isEmpty())
            st.meldingen().waarschuwing(modBWSzitting::kVerbindFout + kBWSzitCrLf + kBWSzitCrLf + lijst.onleesbaar.join(kBWSzitCrLf));
        List2 = lijst.regels;
        std::reverse(List2.begin(), List2.end());   // ascending, as the choice dialog takes it
    }
    const QString keuze = KiesUitLijst ? KiesUitLijst(List2) : QString();
    st.GekozenBWSregel = keuze;
    if (keuze.isEmpty()) return;
    // Only an entry that was offered names a database.
    const QString pad = modBWSkeuze::PadVanKeuze(map, keuze, BWSkeuzeRegels(List2));
    if (pad.isEmpty()) return;
    // Path and folder are stored before Text1 is filled, because filling it enables the start.
    st.BWSbestand = pad;
    st.BWSmap = map;
    // An entry is cut at its first space and its last '#'. "A B #C.bws" gives "A" in Label3, "B
    // #C.bws" in Text1 and "C.bws" as file name. Without a '#' the whole entry becomes the file
    // name, as lastIndexOf then gives -1 and the cut starts at 0.
    Label3->setText(keuze.section(u' ', 0, 0));
    Text1->setText(keuze.mid(keuze.indexOf(u' ') + 1).trimmed());
    st.BWSbestandsnaam = keuze.mid(keuze.lastIndexOf(u'#') + 1).trimmed();
    if (knop != 1) {
        const QString groot = map.toUpper();
        // Button 2 is tested against the NBB folder under either option; 3 and 4 follow the
        // option. A folder with "NBB-Rekenprogramma-4" in its path gives 1, one with
        // "NBB-Rekenprogramma" without the "-4" gives 0. The path is in capitals so that its
        // spelling on disk does not matter.
        const bool nieuw = (knop == 2 || !bridgeIt) ? groot.contains(QStringLiteral("NBB-REKENPROGRAMMA-4"))
                                                    : groot.contains(QStringLiteral("BRIDGE-IT-5"));
        st.CustomParen = nieuw ? 1 : 0;
    }
}

void frmBWSzitting::cmdKiesMap3_Click() {
    VerbergVinkjes();
    Text1->clear();
    st.GekozenBWSregel.clear();
    Label3->clear();
    st.BWSbestandsnaam.clear();
    // Set before the file is chosen, so it stays 1 after a cancel, and GaNaarBWSmap then lists its
    // folders with this setting.
    st.VTkeuze = 1;
    st.BWSbestand.clear();
    st.BWSmap.clear();
    st.BWSbestand = st.meldingen().kiesBestand(QStringLiteral("BWS-bestanden (v*.bws)"), st.DocumentenMap);
    if (st.BWSbestand.isEmpty()) return;
    const QFileInfo fi(st.BWSbestand);
    st.BWSkeuzeMap = fi.absolutePath();
    const QString naam = fi.fileName().trimmed();
    // Individual sessions are refused on the name alone, before the database is opened. Text1 is
    // still empty here, so the start stays off.
    if (modBWSkeuze::BepaalBwsOrgNaam(naam).startsWith(u'I', Qt::CaseInsensitive)) {
        st.meldingen().waarschuwing(QStringLiteral("De bestandsnaam mag NIET beginnen met 'I' (=Individuele zitting)."));
        return;
    }
    BWSzitWachtcursor wacht;
    QString fout;
    bool inGebruik = false;
    const auto db = platform::OpenBwsBestand(st.BWSbestand, &fout, &inGebruik);
    // The result is empty both when the database did not open and when its Session table could not
    // be read, so the one test below covers both.
    const auto sessie = db ? db->leesTabel(QStringLiteral("Session")) : std::nullopt;
    if (!sessie) {
        // A database the terminal software writes now: said so, to be tried again.
        if (!db) st.meldingen().waarschuwing(inGebruik ? modBWSzitting::kVerbindFout + kBWSzitCrLf + kBWSzitCrLf + fout
                                                       : modBWSzitting::kVerbindFout);
        st.meldingen().waarschuwing(sessie.metReden(QStringLiteral("Fout bij het ophalen van de BWS-files."), QStringLiteral("\r\n\r\n")));
        return;
    }
    // Without a session row there is no date or name to show; the choice ends here with Text1
    // empty and the start off.
    if (sessie->rijen.empty()) return;
    st.BWSbestandsnaam = naam;
    st.BWSmap = st.BWSkeuzeMap;
    Label3->setText(modBWSkeuze::BWSDatumKort(sessie->waarde(0, QStringLiteral("Date"))));
    // Filled last, because this enables the start: path, folder and file name are in place by
    // then.
    Text1->setText(sessie->waarde(0, QStringLiteral("Name")) + QStringLiteral("  ") + naam);
}

void frmBWSzitting::cmdStartOphalen_Click() {
    // Guards against a second start while an import is still running.
    if (m_bezig) return;
    if (st.CompetitieModus == 1 && st.BWSimportZitting == 1) return;
    m_bezig = true;
    cmdStartOphalen->setEnabled(false);
    modBWSzitting::ImportKeuze k;
    // Session data and schemas are fetched as one part: either box asks for both, and one result
    // sets both ticks.
    k.zitting = chk[0]->isChecked() || chk[1]->isChecked();
    k.namen = chk[2]->isChecked();
    k.spelverdelingen = chk[3]->isChecked();
    k.contractModus = m_contractModus;
    k.customParen = st.CustomParen == 1;
    modBWSzitting::ImportUitkomst u;
    {
        BWSzitWachtcursor wacht;
        u = modBWSzitting::HaalBWSzittingOp(st, st.BWSbestand, k);
    }
    // Only a finished import that read a name replaces the remembered one; after a failure the
    // earlier name stays.
    if (u.klaar && !u.naam.isEmpty()) st.BWSzitNaam = u.naam;
    if (!m_contractModus) cmdHaalNBBlidSpecs->setEnabled(u.klaar && !st.BWSzitNaam.isEmpty());
    Image1[0]->setVisible(u.zittingGedaan);
    Image1[1]->setVisible(u.zittingGedaan);
    Image1[2]->setVisible(u.namenGedaan);
    Image1[3]->setVisible(u.spelverdGedaan);
    m_bezig = false;
    // Text1 has not changed during the import, so its handler does not run and the button has to
    // be set here. The same database can then be fetched again.
    cmdStartOphalen->setEnabled(!Text1->text().trimmed().isEmpty());
}

void frmBWSzitting::cmdToelichting_Click() {
    const QString t =
        QStringLiteral("\t\tBelangrijke mededeling:") + kBWSzitCrLf +
        QStringLiteral("Met deze optie kan de zittingdata uit een BWS-bestand worden gelezen en verwerkt.") + kBWSzitCrLf +
        QStringLiteral("Met de zittingmonitor kan men ook de voortgang (realtime) van de lopende zitting volgen. Ga daarvoor "
                       "naar '6. Contracten' en kies 'Monitor'.") +
        kBWSzitCrLf +
        QStringLiteral("Het programma kan o.a. gebruikt worden voor uitvoerlijsten met een andere opzet als in NBBR.") +
        kBWSzitCrLf + QStringLiteral("Denk aan: Gidsbriefjes met opmaak, Scorebriefjes, Spelverdelingen, enz, enz.") +
        kBWSzitCrLf + kBWSzitCrLf +
        QStringLiteral("ATTENTIE: Van alle spelers in het NBB-Rekenprogramma moet het Bondsnummer zijn ingevuld. ") +
        QStringLiteral("Spelers zonder Bondsnummer dient u zelf een uniek nummer te geven, bijv vanaf 1.") + kBWSzitCrLf +
        QStringLiteral("   Voor Competitie-zittingen en speciale uitslagen is dat essentieel.") + kBWSzitCrLf + kBWSzitCrLf +
        QStringLiteral("Ten overvloede:") + kBWSzitCrLf +
        QStringLiteral("   Handmatige correcties van contracten in NBBR moeten natuurlijk ook in TLM worden doorgevoerd.") +
        kBWSzitCrLf;
    st.meldingen().bericht(t);
}

void frmBWSzitting::cmdTerug_Click() {
    // The contract window takes only the chosen database; a session import hands its name on.
    if (!m_contractModus) st.NieuweBWSZitting = st.BWSzitNaam;
    // The folder and file name are cleared, but st.BWSbestand is left as it is, so the chosen path
    // is still in the state after the dialog closes.
    st.BWSimportZitting = 0;
    st.BWSmap.clear();
    st.BWSbestandsnaam.clear();
    accept();
}

// Holding Ctrl and Shift while clicking the frame with the left button shows or hides the VT
// button. The mask asks for both keys and ignores others, so Alt held as well makes no difference.
// The event is still passed on to QDialog.
bool frmBWSzitting::eventFilter(QObject* o, QEvent* e) {
    if (o == Frame1 && e->type() == QEvent::MouseButtonPress) {
        const auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::LeftButton &&
            (m->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) == (Qt::ShiftModifier | Qt::ControlModifier))
            cmdKiesMap3->setVisible(!cmdKiesMap3->isVisible());
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace talmoro
