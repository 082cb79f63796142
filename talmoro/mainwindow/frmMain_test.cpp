// The main window on its real widgets: start-up, the step column, the session choice and
// the results panel, up to a result window on the demo club.

#include "Toetsbestanden.h"
#include "frmMain.h"
#include "frmCompetitie.h"
#include "frmCompWijz.h"
#include "diaKiesBWS.h"
#include "frmBWSzitting.h"

#include "Bestanden.h"
#include "Contractenbestand.h"
#include "Opstart.h"
#include "Printen.h"
#include "Tekst.h"
#include "TestOmgeving.h"
#include "Vensteropener.h"
#include "frmToonVerzamelst.h"
#include "frmMainUitslag.h"
#include "ScorebriefTI.h"
#include "modVerzamelstaat.h"
#include "Document.h"
#include "Opnamevlak.h"
#include "Getallen.h"
#include "frmContrIngWijz.h"
#include "TestKlik.h"
#include "Vensterkeuring.h"
#include "modHoofdvenster.h"
#include "modZitData.h"
#include "ZitdataBestand.h"
#include "Processen.h"
#include "modComp.h"
#include "ZittingHouders.h"
#include "ZittingSlot.h"
#include "BwsBestand.h"
#include "frmMonitor.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <QScrollBar>
#include <QScrollArea>
#include <QScreen>
#include <QStandardPaths>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace frmmain_test {

// Every window Talmoro's tests show is checked as the user sees it when it goes.
static const bool uitz_mainwindow = tlm::toets::KeurVenstersBijSluiten({});

using namespace talmoro;

namespace {

const char* kPersonal =
    "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders\\Personal";

using tlm::toets::KopieerMap;

// Remembers every window the main window asks to open.
struct TestOpener : Vensteropener {
    using Vensteropener::Vensteropener;
    bool open(const QString& naam, Wijze) override {
        geopend << naam;
        return true;
    }
    void sluit(const QString& naam) override { gesloten << naam; }
    QStringList geopend;
    QStringList gesloten;
};

// A program folder with a Documents folder, optionally the demo club in it.
struct Opstelling {
    TestStaat t;
    TestOpener opener{t.env.meldingen};
    tlm::TestPrinterkeuze printer;
    std::unique_ptr<frmMain> f;
    QStringList modaal;  // object names of the modal windows shown

    explicit Opstelling(bool demo = false) {
        QDir().mkpath(t.pad("Docs"));
        t.env.register_.zet(kPersonal, t.pad("Docs"));
        if (demo) {
            t.st.ActieveZitting = QStringLiteral("Demo dinsdag");  // the session these tests work on
            KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), t.map.path());
            QFile::copy(QStringLiteral(TLM_BRONMAP "/talmoro/sessionstore/data/Schemas.txt"), t.pad("Schemas.txt"));
        }
        else {
            QFile::copy(QStringLiteral(TLM_BRONMAP "/talmoro/sessionstore/data/Schemas.txt"), t.pad("Schemas.txt"));
        }
        ZetProgrammaMappen(t.st, t.map.path());
        printer.pdfMap = t.pad("Docs");
    }
    frmMain& start() {
        f = std::make_unique<frmMain>(t.st);
        f->kiesRekenprogramma = [this] {
            ++rekenprogrammaVragen;
            return 2;
        };
        if (alGestart) f->AlGestart = [] { return true; };
        f->zetOpener(&opener);
        f->zetPrinterkeuze(&printer);
        f->toonModaal = [this](QDialog& d) {
            d.show();
            modaal << d.objectName();
            if (naModaal) naModaal(d);
            d.close();
        };
        f->Laden();
        return *f;
    }
    std::function<void(QDialog&)> naModaal;
    int rekenprogrammaVragen = 0;
    bool alGestart = false;
    QStringList teksten() const { return t.env.meldingen.teksten(); }
};

// A left press on `w` with the given keys held.
void Druk(QWidget* w, Qt::KeyboardModifiers toetsen) {
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                  Qt::LeftButton, toetsen);
    QApplication::sendEvent(w, &e);
}

}  // namespace

// --- Start-up ---

TEST(frmMainOpstart, LegeProgrammamapVraagtEersteSpeler) {
    Opstelling o;
    frmMain& f = o.start();
    EXPECT_EQ(QStringList({"Het 'Spelerbestand' is nog leeg.\nU moet als eerste zorgen dat er minimaal 1 spelernaam "
                           "bekend is. U kunt ook een BACKUP terugzetten."}),
              o.teksten());
    for (const char* m : {"Zittingen", "TLMspelers", "Comps", "Rankings", "TLMpdfs", "TLMspelers/Parenmap", "Plinto"})
        EXPECT_TRUE(QFileInfo(o.t.pad(m)).isDir()) << m;
    for (const char* b : {"TLMspelers/TLMGroepen.txt", "TLMspelers/TLMspelers.txt"}) {
        ASSERT_TRUE(QFileInfo::exists(o.t.pad(b))) << b;
        EXPECT_EQ(0, QFileInfo(o.t.pad(b)).size()) << b;
    }
    EXPECT_TRUE(QFileInfo::exists(o.t.pad("Mappen.ini")));
    EXPECT_TRUE(QFileInfo(o.t.pad("Docs/Backups-TLM")).isDir());
    for (QPushButton* k : {f.cmdKiesZitting, f.cmdOverzicht, f.cmdGidsbriefjes, f.cmdContracten, f.cmdUitslagen})
        EXPECT_FALSE(k->isEnabled()) << k->objectName().toStdString();
    EXPECT_TRUE(f.cmdRosterix->isEnabled());
    EXPECT_TRUE(f.cmdEinde->isEnabled());
    EXPECT_TRUE(f.Frame1->isEnabled());
    // The main choice frees step 3 again.
    f.Option1->click();
    EXPECT_TRUE(f.cmdKiesZitting->isEnabled());
}

TEST(frmMainOpstart, LedenbestandTeltNietLegeRegels) {
    struct Geval {
        QByteArray inhoud;
        bool leeg;
    } gevallen[] = {
        {"kop\r\n1,\"Anna\"\r\n", false},
        {"kop\r\n", true},
        {"kop\r\n   \r\n\r\n", true},
        {"", true},
    };
    for (const Geval& g : gevallen) {
        Opstelling o;
        QDir().mkpath(o.t.pad("TLMspelers"));
        QFile bestand(o.t.pad("TLMspelers/TLMspelers.txt"));
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.write(g.inhoud);
        bestand.close();
        frmMain& f = o.start();
        EXPECT_EQ(g.leeg, !o.teksten().isEmpty()) << g.inhoud.toStdString();
        EXPECT_EQ(!g.leeg, f.cmdKiesZitting->isEnabled()) << g.inhoud.toStdString();
    }
}

TEST(frmMainOpstart, ZonderDocumentenAlleenEinde) {
    TestStaat t;
    ZetProgrammaMappen(t.st, t.map.path());
    frmMain f(t.st);
    f.Laden();
    // the way to give a folder: the line for the data folder's registry.ini
    EXPECT_EQ(QStringList({"Controleer of de DocumentenMap aanwezig is.\n\nGeef de map op in het bestand '" +
                           QDir::toNativeSeparators(t.pad("registry.ini")) +
                           "' met de regel:\n" + QString::fromLatin1(kPersonal) + "=<de map>\n\nU kunt nu niet verder!"}),
              t.env.meldingen.teksten());
    EXPECT_EQ(tlm::MeldingSoort::Waarschuwing, t.env.meldingen.getoond.at(0).soort);
    EXPECT_FALSE(f.Keuzeknoppen->isEnabled());
    EXPECT_FALSE(f.cmdTLMinstellingen->isEnabled());
    EXPECT_FALSE(f.cmdBackup->isEnabled());
    EXPECT_FALSE(f.cmdPrintOverzicht->isEnabled());
    EXPECT_TRUE(f.cmdEinde->isEnabled());
    EXPECT_FALSE(f.HulpRij1->isVisibleTo(&f));
    f.close();
    EXPECT_FALSE(QFileInfo::exists(t.pad("TLM.ini")));  // nothing written after a failed start
}

// A Documents folder that cannot be made (a file of its name stands in the way): the warning
// names the folder looked for with the reason, and how to give another; nothing goes further.
TEST(frmMainOpstart, DocumentenmapDieNietKanWordenGemaaktWordtGenoemd) {
    TestStaat t;
    QTemporaryDir thuis;
    const QString documenten = thuis.filePath("Documents");
    {
        QFile blok(documenten);
        ASSERT_TRUE(blok.open(QIODevice::WriteOnly));
    }
    t.st.DocumentenMapFout = BereidDataMapVoor(t.env.register_, documenten, t.map.path(),
                                               QStringLiteral(TLM_BRONMAP "/talmoro/sessionstore/data"), t.env.meldingen);
    EXPECT_TRUE(t.st.DocumentenMapFout.startsWith("De map '" + QDir::toNativeSeparators(documenten) + "' kan niet worden gemaakt"))
        << t.st.DocumentenMapFout.toStdString();
    ZetProgrammaMappen(t.st, t.map.path());
    frmMain f(t.st);
    f.Laden();
    ASSERT_EQ(1, t.env.meldingen.teksten().size()) << t.env.meldingen.teksten().join('|').toStdString();
    EXPECT_EQ("Controleer of de DocumentenMap aanwezig is.\n\n" + t.st.DocumentenMapFout + "\nGeef de map op in het bestand '" +
                  QDir::toNativeSeparators(t.pad("registry.ini")) + "' met de regel:\n" + QString::fromLatin1(kPersonal) +
                  "=<de map>\n\nU kunt nu niet verder!",
              t.env.meldingen.teksten()[0]);
    EXPECT_FALSE(f.Keuzeknoppen->isEnabled());
    EXPECT_TRUE(f.cmdEinde->isEnabled());
}

// A new club from nothing on a computer without a Documents folder (the administrator of a
// fresh system): an empty data folder and a home folder without Documents. The start makes
// the Documents folder, as the data folder is made, and puts the program's schemas in the
// data folder; the window starts as for a first start (the member file is empty), step 1 and
// the main choice can be used; with a member entered (as the member register writes them)
// step 3 makes a new individual session on the schemas that came with the program.
TEST(frmMainOpstart, NieuweClubVanNietsZonderDocumentenmap) {
    QTemporaryDir leeg, thuis;  // (they outlive the window, which holds its session)
    Opstelling o;
    o.t.env.register_.wis(QString::fromLatin1(kPersonal));  // a register that names no folder
    const QString club = leeg.filePath("NieuweClub");
    ASSERT_TRUE(QDir().mkpath(club));
    const QString documenten = thuis.filePath("Documents");
    ASSERT_FALSE(QFileInfo::exists(documenten));
    o.t.st.DocumentenMapFout = BereidDataMapVoor(o.t.env.register_, documenten, club,
                                                 QStringLiteral(TLM_BRONMAP "/talmoro/sessionstore/data"), o.t.env.meldingen);
    EXPECT_TRUE(o.t.st.DocumentenMapFout.isEmpty()) << o.t.st.DocumentenMapFout.toStdString();
    EXPECT_TRUE(QFileInfo(documenten).isDir());
    EXPECT_EQ(documenten, o.t.env.register_.lees(QString::fromLatin1(kPersonal)).value_or(QString()));
    const auto schemas = tlm::LeesTekstBestand(club + "/Schemas.txt");
    ASSERT_TRUE(schemas);
    EXPECT_TRUE(schemas->contains("##Individueel_08IHOW07"));
    ZetProgrammaMappen(o.t.st, club);
    frmMain& f = o.start();
    EXPECT_EQ(QStringList({"Het 'Spelerbestand' is nog leeg.\nU moet als eerste zorgen dat er minimaal 1 spelernaam "
                           "bekend is. U kunt ook een BACKUP terugzetten."}),
              o.teksten());
    EXPECT_EQ(QDir::toNativeSeparators(documenten), QDir::toNativeSeparators(f.lblDocMap->text()));
    EXPECT_TRUE(QFileInfo(documenten + "/Backups-TLM").isDir());
    EXPECT_TRUE(QFileInfo(documenten + "/NBB4-Uitslagen").isDir());
    EXPECT_TRUE(f.Keuzeknoppen->isEnabled());
    EXPECT_TRUE(f.cmdRosterix->isEnabled());
    EXPECT_TRUE(f.Frame1->isEnabled());
    EXPECT_TRUE(f.cmdTLMinstellingen->isEnabled());
    // Eight members, as the member register writes its file (a header with the highest key,
    // one record of 18 fields per member).
    QStringList leden{"HKEY=100008"};
    for (int k = 1; k <= 8; ++k) {
        QStringList velden(18);
        velden[0] = QString::number(k);
        velden[1] = QString::number(100000 + k);
        velden[2] = "Gr05-";
        velden[3] = "Speler";
        velden[5] = QStringLiteral("Nummer%1").arg(k);
        velden[12] = "M";
        leden << velden.join(u',');
    }
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(club + "/TLMspelers/TLMspelers.txt", leden));
    f.Option1->click();
    ASSERT_TRUE(f.cmdKiesZitting->isEnabled());
    f.zetOpener(nullptr);  // the real new-session dialog
    f.cmdKiesZitting->click();
    ASSERT_TRUE(f.cmdZitNieuw->isEnabled());
    QString gekozen;
    o.naModaal = [&](QDialog& d) {
        if (d.objectName() != u"dlgZittingOpzet") return;
        auto* keuzes = d.findChild<QComboBox*>("cmbSchemas");
        keuzes->setCurrentIndex(keuzes->findText("Individueel_08IHOW07, 7-ronden"));
        ASSERT_GE(keuzes->currentIndex(), 0);
        gekozen = keuzes->currentText();
        d.findChild<QLineEdit*>("txtZitnaam")->setText("Eerste individueel");
        d.findChild<QPushButton*>("cmdOK")->click();
    };
    f.cmdZitNieuw->click();
    EXPECT_EQ("Individueel_08IHOW07, 7-ronden", gekozen);
    ASSERT_TRUE(QFileInfo::exists(club + "/Zittingen/Eerste_individueel/Zitdata.txt"));
    EXPECT_EQ(QStringLiteral("Eerste_individueel"), o.t.st.ActieveZitting);
    EXPECT_EQ(1, o.t.st.IndivSchema);
    EXPECT_EQ(QStringLiteral("Eerste_individueel"), f.txtZitting->text());
    EXPECT_TRUE(f.lblActSchema->text().startsWith("Individueel_08IHOW07, 7-ronden")) << f.lblActSchema->text().toStdString();
    // eight players, seven rounds of the schema that came with the program
    EXPECT_EQ(QStringLiteral("8"), o.t.st.LijnTabel.waarde(1, 3));
    EXPECT_EQ(QStringLiteral("908"), o.t.st.LijnTabel.waarde(1, 12));
    EXPECT_EQ(QStringLiteral("7"), o.t.st.LijnTabel.waarde(1, 14));
    EXPECT_EQ(QStringList({"Het 'Spelerbestand' is nog leeg.\nU moet als eerste zorgen dat er minimaal 1 spelernaam "
                           "bekend is. U kunt ook een BACKUP terugzetten.",
                           "U dient als eerste een nieuwe zitting aan te maken.",
                           "Gekozen schema is:   Individueel_08IHOW07, 7-ronden\r\n\r\nIs dat akkoord?"}),
              o.teksten());
}

TEST(frmMainOpstart, Zod28UitMaaktGeenUitslagenmap) {
    for (int uit : {0, 1}) {
        Opstelling o;
        ASSERT_TRUE(tlm::SchrijfRegelsAtomair(o.t.pad("TLM.ini"), {QStringLiteral("ZOD28UIT=%1").arg(uit)}));
        o.start();
        EXPECT_EQ(uit == 0, QFileInfo(o.t.pad("Docs/ZOD28-Uitslagen")).isDir()) << uit;
        EXPECT_TRUE(QFileInfo(o.t.pad("Docs/NBB4-VTzittingSlems")).isDir());
    }
}

TEST(frmMainOpstart, VraagtekenAlleenMetSchermoverzicht) {
    for (bool pdf : {false, true}) {
        Opstelling o;
        if (pdf) ASSERT_TRUE(tlm::SchrijfAtomair(o.t.pad("TLM-schermoverzichten.pdf"), "%PDF"));
        frmMain& f = o.start();
        EXPECT_EQ(pdf, f.cmdSchermOverzicht->isVisibleTo(&f));
        EXPECT_EQ(f.cmdEinde->x() - f.cmdSchermOverzicht->width() - modHoofdvenster::Px(100), f.cmdSchermOverzicht->x());
    }
}

TEST(frmMainOpstart, HoofdkeuzeBlijftBewaard) {
    Opstelling o(true);
    frmMain& f = o.start();
    EXPECT_TRUE(f.Option1->isChecked());
    f.Option2->click();
    EXPECT_EQ(QStringLiteral("3. Competitie-Ronde/-Zitting kiezen en/of indelen"), f.cmdKiesZitting->text());
    f.close();
    frmMain tweede(o.t.st);
    o.t.st.CompetitieModus = 0;
    tweede.Laden();
    EXPECT_TRUE(tweede.Option2->isChecked());
    EXPECT_EQ(1, o.t.st.CompetitieModus);
}

// --- Step column ---

TEST(frmMainStappen, CijferreeksenVanVrijEnBlokkeer) {
    Opstelling o(true);
    frmMain& f = o.start();
    QPushButton* knoppen[] = {f.cmdRosterix, f.cmdKiesZitting, f.cmdOverzicht, f.cmdGidsbriefjes, f.cmdContracten,
                              f.cmdUitslagen};
    struct Geval {
        const char* begin;  // all free, then blocked with this
        bool vrij;          // call KnoppenVrij with `cijfers` (else KnoppenBlokkeer from all free)
        const char* cijfers;
        const char* bruikbaar;  // the usable step buttons afterwards, as "1 3 4 5 6 7"
        bool einde;
    } gevallen[] = {
        {"124567", true, "3", "", true},
        {"", false, "", "134567", false},
        {"", false, "124567", "", false},
        {"", false, "34567", "13", false},
        {"124567", true, "x17", "17", true},
    };
    const char* stappen = "134567";
    for (const Geval& g : gevallen) {
        f.KnoppenVrij("1234567");
        f.KnoppenBlokkeer(g.begin);
        f.KnoppenVrij("1234567");
        if (*g.begin) f.KnoppenBlokkeer(g.begin);
        if (g.vrij) f.KnoppenVrij(g.cijfers);
        else f.KnoppenBlokkeer(g.cijfers);
        QString bruikbaar;
        for (int i = 0; i < 6; ++i)
            if (knoppen[i]->isEnabled()) bruikbaar += QChar::fromLatin1(stappen[i]);
        EXPECT_EQ(QString::fromLatin1(g.bruikbaar), bruikbaar) << g.cijfers;
        EXPECT_EQ(g.einde, f.cmdEinde->isEnabled()) << g.cijfers;
    }
}

TEST(frmMainStappen, StaatVanDeKolomPerGebeurtenis) {
    Opstelling o(true);
    frmMain& f = o.start();
    QPushButton* knoppen[] = {f.cmdRosterix, f.cmdKiesZitting, f.cmdOverzicht, f.cmdGidsbriefjes, f.cmdContracten,
                              f.cmdUitslagen};
    const auto stand = [&] {
        QString s;
        const char* stappen = "134567";
        for (int i = 0; i < 6; ++i)
            if (knoppen[i]->isEnabled()) s += QChar::fromLatin1(stappen[i]);
        return s + (f.cmdEinde->isEnabled() ? "E" : "") + (f.Frame1->isEnabled() ? "H" : "") +
               (f.cmdTLMinstellingen->isEnabled() ? "I" : "");
    };
    struct Stap {
        std::function<void()> doe;
        const char* stand;  // usable steps, E = Einde, H = main choice, I = Instellingen
        int paneel;
    } stappen[] = {
        {[] {}, "13EHI", 4},
        {[&] { f.cmdKiesZitting->click(); }, "", 0},
        {[&] { f.cmdOK->click(); }, "134567EHI", 4},
        {[&] { f.cmdOverzicht->click(); }, "4", 5},
        {[&] { f.cmdOKOverz->click(); }, "134567EHI", 4},
        {[&] { f.cmdGidsbriefjes->click(); }, "5", 1},
        {[&] { f.cmdOKGb->click(); }, "134567EHI", 4},
        {[&] { f.cmdContracten->click(); }, "6", 2},
        {[&] { f.cmdOKCtr->click(); }, "134567EHI", 4},
        {[&] { f.cmdUitslagen->click(); }, "7", 3},
        {[&] { f.cmdOKUitsl->click(); }, "134567EHI", 4},
        {[&] { f.Option1->click(); }, "13EHI", 4},
    };
    int i = 0;
    for (const Stap& s : stappen) {
        s.doe();
        EXPECT_EQ(QString::fromLatin1(s.stand), stand()) << "stap " << i;
        EXPECT_TRUE(f.Fr[s.paneel]->isVisibleTo(&f)) << "stap " << i;
        ++i;
    }
}

TEST(frmMainStappen, OnderdrukteBronnenHoudenHunPlaats) {
    Opstelling o(true);
    frmMain& f = o.start();
    f.ToonFrame(2);
    const int b = f.fraBlankora->x(), i = f.fraInternet->x();
    o.t.st.OnderdrukCodes = "ODBRMATE#ODLOGB";
    f.ToonFrame(2);
    EXPECT_FALSE(f.fraBridgemates->isVisibleTo(&f));
    EXPECT_FALSE(f.fraLogboek->isVisibleTo(&f));
    EXPECT_TRUE(f.fraBlankora->isVisibleTo(&f));
    EXPECT_TRUE(f.fraInternet->isVisibleTo(&f));
    EXPECT_EQ(b, f.fraBlankora->x());
    EXPECT_EQ(i, f.fraInternet->x());
    o.t.st.OnderdrukCodes.clear();
    f.ToonFrame(2);
    EXPECT_TRUE(f.fraBridgemates->isVisibleTo(&f));
}

TEST(frmMainStappen, ShiftCtrlKlikTweemaalHerstelt) {
    Opstelling o(true);
    frmMain& f = o.start();
    const bool schema = !f.cmdSchemasNaarBestand->isHidden();
    const bool rij = !f.HulpRij1->isHidden();
    Druk(f.midden, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_NE(schema, !f.cmdSchemasNaarBestand->isHidden());
    EXPECT_NE(rij, !f.HulpRij1->isHidden());
    Druk(f.midden, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(schema, !f.cmdSchemasNaarBestand->isHidden());
    EXPECT_EQ(rij, !f.HulpRij1->isHidden());
    // Only Shift, or with Alt as well: nothing changes.
    Druk(f.midden, Qt::ShiftModifier);
    Druk(f.midden, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(schema, !f.cmdSchemasNaarBestand->isHidden());
    // On the backup strip: the hidden recovery button; on the result frame: the correction.
    Druk(f.lblLaBU, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_FALSE(f.cmdSvReverse->isHidden());
    const bool corr = f.cmdZitCorr->isHidden();
    Druk(f.fraZitUitslag, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_NE(corr, f.cmdZitCorr->isHidden());
}

// --- End to end on the demo club ---

TEST(frmMainDemo, LosseZittingTotUitslagVanLijnA) {
    Opstelling o(true);
    frmMain& f = o.start();
    ASSERT_TRUE(o.teksten().isEmpty()) << o.teksten().join('|').toStdString();
    f.Option1->click();
    f.cmdKiesZitting->click();
    ASSERT_TRUE(f.Fr[0]->isVisibleTo(&f));
    ASSERT_GE(f.cmbZittingen->findText("Demo dinsdag"), 0);
    f.cmbZittingen->setCurrentIndex(f.cmbZittingen->findText("Demo dinsdag"));
    f.cmbZittingen_Click();
    f.cmdOK->click();
    EXPECT_EQ(QStringLiteral("Demo dinsdag"), f.txtZitting->text());
    EXPECT_EQ(QStringLiteral("Actieve zitting: (er zijn al contracten)"), f.Frame11->title());
    ASSERT_TRUE(f.cmdUitslagen->isEnabled());
    f.cmdUitslagen->click();
    ASSERT_TRUE(f.Fr[3]->isVisibleTo(&f));
    EXPECT_EQ(QStringLiteral("A"), f.cmbDummy->currentText());
    EXPECT_EQ(QStringLiteral("Toon/print Zittinguitslag van lijn A"), f.cmdZittingUitslag->text());
    const QString afdrukken = qEnvironmentVariable("TLM_SCHERMAFDRUKKEN");  // a folder to look at the screens
    if (!afdrukken.isEmpty())
        o.naModaal = [&](QDialog& d) { d.grab().save(afdrukken + "/uitslag.png"); };
    f.show();
    f.cmdZittingUitslag->click();
    if (!afdrukken.isEmpty()) {
        f.grab().save(afdrukken + "/paneel3.png");
        f.cmdOKUitsl->click();
        f.cmdKiesZitting->click();
        f.grab().save(afdrukken + "/paneel0.png");
        f.cmdOK->click();
        f.grab().save(afdrukken + "/paneel4.png");
    }
    EXPECT_TRUE(o.teksten().isEmpty()) << o.teksten().join('|').toStdString();
    EXPECT_EQ(QStringList({"frmToonVerzamelst"}), o.modaal);
    const auto perczit = tlm::LeesTekstBestand(o.t.pad("Zittingen/Demo dinsdag/PercZit.txt"));
    ASSERT_TRUE(perczit.has_value());
    EXPECT_TRUE(perczit->contains("\"A1\"")) << perczit->toStdString();
    EXPECT_TRUE(perczit->contains("\"B6\"")) << perczit->toStdString();
    // The program's own windows: the corrections window of the loose session.
    f.zetOpener(nullptr);
    o.modaal.clear();
    f.cmdZitCorr->click();
    EXPECT_TRUE(o.modaal.contains("frmZitCorr")) << o.modaal.join('|').toStdString();
}

// --- Session choice, results panel, session management ---

TEST(frmMainZitting, AkkoordGeeftStap7AlleenMetContracten) {
    for (bool contracten : {false, true}) {
        Opstelling o(true);
        if (!contracten) QFile::remove(o.t.pad("Zittingen/Demo dinsdag/HandCtr.txt"));
        frmMain& f = o.start();
        f.cmdKiesZitting->click();
        f.cmdOK->click();
        EXPECT_EQ(contracten, f.cmdUitslagen->isEnabled());
        EXPECT_TRUE(f.cmdContracten->isEnabled());
        EXPECT_EQ(contracten ? 0 : 1, o.t.st.WijzigenOk);
        EXPECT_TRUE(QFileInfo(o.t.pad("Zittingen/Demo dinsdag/USS/PDFs")).isDir());
    }
}

TEST(frmMainZitting, GeenZittingVraagtEenNieuwe) {
    Opstelling o(true);
    QDir(o.t.pad("Zittingen")).removeRecursively();
    QDir().mkpath(o.t.pad("Zittingen"));
    frmMain& f = o.start();
    f.cmdKiesZitting->click();
    EXPECT_EQ(QStringList({"U dient als eerste een nieuwe zitting aan te maken."}), o.teksten());
    EXPECT_FALSE(f.cmdOverzicht->isEnabled());
    EXPECT_TRUE(f.cmdZitNieuw->isEnabled());
}

TEST(frmMainZitting, LaatsteZittingNietVerwijderenAndereWel) {
    Opstelling o(true);
    // Only "Demo dinsdag" stays of the demo club's sessions.
    for (const QString& naam : QDir(o.t.pad("Zittingen")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (naam != u"Demo dinsdag") QDir(o.t.pad("Zittingen/" + naam)).removeRecursively();
    frmMain& f = o.start();
    f.cmdKiesZitting->click();
    f.chkZittingVerw->click();
    ASSERT_TRUE(f.cmdZitVerwijderen->isEnabled());
    f.cmdZitVerwijderen->click();
    EXPECT_EQ(QStringList({"U kunt deze zitting pas verwijderen als er nog een zitting voorhanden is.\nEr moet minimaal "
                           "1 zitting aanwezig zijn."}),
              o.teksten());
    EXPECT_TRUE(QFileInfo(o.t.pad("Zittingen/Demo dinsdag")).isDir());
    // With a second, older session the chosen one goes; the newest remaining is shown.
    KopieerMap(o.t.pad("Zittingen/Demo dinsdag"), o.t.pad("Zittingen/Oud"));
    TekstTabel tabel;
    o.t.st.ZitdataBestand = o.t.pad("Zittingen/Oud/Zitdata.txt");
    ASSERT_TRUE(modZitData::LeesZitdata(o.t.st));
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(o.t.pad("Zittingen/Oud/Zitdata.txt"),
                                          modZitData::ZitdataRegels("Oud", "01-01-2020", o.t.st.LijnTabel)));
    o.t.env.meldingen.getoond.clear();
    f.cmdOK->click();
    f.cmdKiesZitting->click();
    ASSERT_EQ(QStringList({"Demo dinsdag", "Oud"}), QStringList({f.cmbZittingen->itemText(0), f.cmbZittingen->itemText(1)}));
    f.chkZittingVerw->click();
    // Enter answers "Annuleren": the session and its contracts stay.
    o.t.env.meldingen.alsEnter = true;
    f.cmdZitVerwijderen->click();
    EXPECT_EQ(o.t.env.meldingen.getoond.back().knoppen, tlm::Knoppen::OKAnnulerenStandaardAnnuleren);
    EXPECT_TRUE(QFileInfo::exists(o.t.pad("Zittingen/Demo dinsdag/HandCtr.txt")));
    o.t.env.meldingen.alsEnter = false;
    f.chkZittingVerw->setChecked(true);
    f.cmdZitVerwijderen->setEnabled(true);
    f.cmdZitVerwijderen->click();
    EXPECT_FALSE(QFileInfo::exists(o.t.pad("Zittingen/Demo dinsdag")));
    EXPECT_EQ(QStringLiteral("Oud"), f.cmbZittingen->currentText());
    EXPECT_EQ(QStringLiteral("Alle zittinggegevens van 'Demo dinsdag' zijn verwijderd."), o.teksten().back());
}

TEST(frmMainZitting, BwsImportWordtGekozen) {
    Opstelling o(true);
    KopieerMap(o.t.pad("Zittingen/Demo dinsdag"), o.t.pad("Zittingen/BWS-Club1"));
    o.t.st.ZitdataBestand = o.t.pad("Zittingen/BWS-Club1/Zitdata.txt");
    ASSERT_TRUE(modZitData::LeesZitdata(o.t.st));
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(o.t.st.ZitdataBestand,
                                          modZitData::ZitdataRegels("BWS-Club1", "01-01-2020", o.t.st.LijnTabel)));
    frmMain& f = o.start();
    o.t.st.NieuweBWSZitting = "Club1";
    f.cmdKiesZitting->click();
    EXPECT_EQ(QStringLiteral("BWS-Club1"), f.cmbZittingen->currentText());
    EXPECT_TRUE(o.t.st.NieuweBWSZitting.isEmpty());
}

TEST(frmMainZitting, BwsImportVenstersOverDeActieveZitting) {
    // The real import window on the demo database, twice: the second import overwrites the
    // active session, whose date the user had changed meanwhile; the main window shows the
    // session as the import wrote it.
    Opstelling o(true);
    const QString bws = o.t.pad("Docs/NBB-Rekenprogramma/BWSdata");
    QDir().mkpath(bws);
    QFile::copy(o.t.pad("Documenten/NBB-Rekenprogramma/BWSdata/Demo BWS.bws"), bws + "/Demo BWS.bws");
    frmMain& f = o.start();
    f.zetOpener(nullptr);   // the main window's own windows
    o.naModaal = [](QDialog& d) {
        auto* venster = qobject_cast<frmBWSzitting*>(&d);
        if (!venster) return;
        venster->KiesUitLijst = [](const QStringList& lijst) { return BWSkeuzeRegels(lijst).value(0); };
        venster->cmdKiesMap4->click();
        venster->cmdStartOphalen->click();
        venster->cmdTerug->click();
    };
    f.cmdKiesZitting->click();
    f.cmdImporteerBWS_Click();
    ASSERT_EQ(QStringLiteral("BWS-Demo BWS A_B"), f.cmbZittingen->currentText()) << o.teksten().join('|').toStdString();
    EXPECT_EQ(QStringLiteral("05-03-2023"), f.txtZitdatum->text());

    o.t.st.ZitdataBestand = o.t.pad("Zittingen/BWS-Demo BWS A_B/Zitdata.txt");
    ASSERT_TRUE(modZitData::LeesZitdata(o.t.st));
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(o.t.st.ZitdataBestand,
                                          modZitData::ZitdataRegels("BWS-Demo BWS A_B", "01-01-2020", o.t.st.LijnTabel)));
    f.cmbZittingen_Click();
    ASSERT_EQ(QStringLiteral("01-01-2020"), f.txtZitdatum->text());

    f.cmdImporteerBWS_Click();   // "Deze zitting bestaat al ...", naming it: OK
    const QString vraag = QStringLiteral("Deze zitting bestaat al, als u verder gaat worden alle bestaande gegevens "
                                         "overschreven en reeds bestaande contracten worden verwijderd!\r\n\r\n"
                                         "Zitting 'BWS-Demo BWS A_B'");
    const QStringList teksten = o.teksten();
    EXPECT_EQ(1, std::count_if(teksten.cbegin(), teksten.cend(), [&](const QString& t) { return t.startsWith(vraag); }))
        << teksten.join('|').toStdString();
    EXPECT_EQ(QStringLiteral("BWS-Demo BWS A_B"), f.cmbZittingen->currentText());
    EXPECT_EQ(QStringLiteral("05-03-2023"), f.txtZitdatum->text());
    EXPECT_EQ(QStringLiteral("05-03-2023"), o.t.st.ZittingDatum);
}

TEST(frmMainZitting, ContractenResetEnCompetitiezitting) {
    Opstelling o(true);
    frmMain& f = o.start();
    f.cmdKiesZitting->click();
    f.cmdOK->click();
    const QString map = o.t.pad("Zittingen/Demo dinsdag/");
    for (const char* n : {"PercZit.txt", "PercZitGecorr.txt", "Schemas.txt", "CTspecs-C.txt", "TIgr.txt", "Spelers.txt"})
        ASSERT_TRUE(tlm::SchrijfAtomair(map + n, "x"));
    f.cmdContracten->click();
    // Cancelled: nothing goes.
    o.t.env.meldingen.antwoorden.push_back(tlm::Antwoord::Annuleren);
    f.chkCtrBestVerw->click();
    f.cmdCtrBestVerw->click();
    // The question names the session and what would be lost (the demo's 144 contracts and
    // the two result files written above).
    EXPECT_EQ(QStringLiteral("Het contractenbestand en de uitslagen van zitting 'Demo dinsdag' worden verwijderd, "
                             "daarbij gaat verloren:\n   - 'HandCtr.txt': 144 contracten\n   - 'PercZit.txt': de uitslag"
                             "\n   - 'PercZitGecorr.txt': de uitslag\n\nWeet u het zeker?"),
              o.teksten().back())
        << o.teksten().back().toStdString();
    EXPECT_TRUE(QFileInfo::exists(map + "HandCtr.txt"));
    EXPECT_FALSE(f.cmdCtrBestVerw->isEnabled());
    // Enter answers "Annuleren": nothing goes.
    o.t.env.meldingen.alsEnter = true;
    f.chkCtrBestVerw->click();
    f.cmdCtrBestVerw->click();
    EXPECT_EQ(o.t.env.meldingen.getoond.back().knoppen, tlm::Knoppen::OKAnnulerenStandaardAnnuleren);
    for (const char* n : {"HandCtr.txt", "PercZit.txt", "PercZitGecorr.txt"}) EXPECT_TRUE(QFileInfo::exists(map + n)) << n;
    o.t.env.meldingen.alsEnter = false;
    f.chkCtrBestVerw->click();
    f.cmdCtrBestVerw->click();
    for (const char* n : {"HandCtr.txt", "PercZit.txt", "PercZitGecorr.txt", "TIgr.txt"})
        EXPECT_FALSE(QFileInfo::exists(map + n)) << n;
    // The movement files stay: the session's own schemas and its combination tables.
    for (const char* n : {"Schemas.txt", "CTspecs-C.txt", "Spelers.txt", "Zitdata.txt"})
        EXPECT_TRUE(QFileInfo::exists(map + n)) << n;
    EXPECT_TRUE(o.teksten().contains(QStringLiteral("De Contracten en Score-bestanden zijn verwijderd!")));
    EXPECT_EQ(QStringLiteral("TLM-contractenbestand is afwezig"), f.Label13->text());
    // A competition session keeps the single-session file name.
    o.t.st.CompetitieModus = 1;
    o.t.st.ActieveCompetitie = "Voorjaar";
    o.t.st.ActCompRonde = 1;
    o.t.st.ActCompZitting = 3;
    const QString comp = o.t.pad("Comps/Voorjaar/Ronde-1/Zitting-3/");
    QDir().mkpath(comp);
    for (const char* n : {"PercZit-3.txt", "PercZit.txt", "HandCtr.txt"}) ASSERT_TRUE(tlm::SchrijfAtomair(comp + n, "x"));
    EXPECT_EQ(QStringList({"PercZit-3.txt", "HandCtr.txt"}), modHoofdvenster::VerwijderContractbestanden(o.t.st));
    EXPECT_TRUE(QFileInfo::exists(comp + "PercZit.txt"));
}

TEST(frmMainUitslagen, PaneelVolgtDeZitting) {
    Opstelling o(true);
    frmMain& f = o.start();
    f.cmdKiesZitting->click();
    f.cmdOK->click();
    f.cmdUitslagen->click();
    EXPECT_FALSE(f.fraCompStand->isVisibleTo(&f));
    EXPECT_EQ(QStringLiteral("Zittinguitslag"), f.fraZitUitslag->title());
    EXPECT_TRUE(f.chkNZOWuitslag->isEnabled());
    EXPECT_TRUE(f.cmdZitCorr->isEnabled());
    f.cmdOKUitsl->click();
    // Suppressed features: exactly the score cards, the frequency tables and their pdf.
    o.t.st.OnderdrukCodes = "ODSCOREK#ODFREQ";
    o.t.st.MaakPDF = 1;
    f.cmdUitslagen->click();
    QStringList verborgen;
    for (QPushButton* k : f.fraZitUitslag->findChildren<QPushButton*>())
        if (k->isHidden()) verborgen << k->objectName();
    verborgen.sort();
    EXPECT_EQ(QStringList({"cmdFQSstaten", "cmdMaakPdf_F", "cmdToonScorekrt"}), verborgen);
    f.cmdOKUitsl->click();
    // A Butler session: the correction button is disabled at once.
    f.cmdKiesZitting->click();
    f.chkButlerZit->click();
    f.cmdOK->click();
    f.cmdUitslagen->click();
    EXPECT_FALSE(f.cmdZitCorr->isEnabled());
    EXPECT_TRUE(f.chkImpScores->isChecked());
    f.cmdOKUitsl->click();
    // A competition session.
    o.t.st.CompetitieModus = 1;
    o.t.st.ActCompZitting = 3;
    f.cmdUitslagen->click();
    EXPECT_EQ(QStringLiteral("Competitie-zitting 3"), f.fraZitUitslag->title());
    EXPECT_TRUE(f.fraCompStand->isVisibleTo(&f));
    EXPECT_FALSE(f.chkNZOWuitslag->isEnabled());
}

TEST(frmMainCompetitie, AkkoordMaaktDeGekozenZittingActief) {
    Opstelling o(true);
    frmMain& f = o.start();
    f.zetOpener(nullptr);  // the program's own opener shows the competition window
    o.t.st.CompetitieModus = 1;
    o.t.st.ActieveCompetitie = QStringLiteral("Demo_najaar");
    bool akkoord = true;
    o.naModaal = [&akkoord](QDialog& d) {
        auto* c = qobject_cast<frmCompetitie*>(&d);
        ASSERT_NE(c, nullptr);
        if (!akkoord) return c->cmdAnnuleren_Click();
        c->cmdZ1_Click(3);  // round 1, session 3
        c->cmdAkkoord_Click();
    };
    f.cmdKiesZitting->click();
    EXPECT_TRUE(f.Frame1->isEnabled());
    EXPECT_EQ(QStringLiteral("MULTI"), o.t.st.SchemaSoort);
    EXPECT_EQ(3, o.t.st.ActCompZitting);
    EXPECT_EQ(QStringLiteral("8"), o.t.st.LijnTabel.waarde(2, 3));  // line B of the chosen session
    for (QPushButton* k : {f.cmdKiesZitting, f.cmdContracten})
        EXPECT_TRUE(k->isEnabled()) << k->objectName().toStdString();

    // "Annuleren": the header is cleared and only the first steps are free.
    akkoord = false;
    f.cmdKiesZitting->click();
    EXPECT_TRUE(f.Frame1->isEnabled());
    EXPECT_FALSE(f.cmdContracten->isEnabled());
}

// A competition's schema of a long name stands whole under the session, with its rounds, and
// fits its label; the codes after the blanks do not show.
TEST(frmMainCompetitie, LangeSchemanaamHeelOnderDeZitting) {
    Opstelling o(true);
    const QString naam = "MultiLijn_Mitchell_OW_slaat_over_na_ronde_5, 7-ronden";
    {
        const QString pad = o.t.pad("Comps/Demo_najaar/Compdata.txt");
        auto regels = tlm::LeesRegels(pad);
        ASSERT_TRUE(regels && regels->size() > 13);
        ASSERT_TRUE((*regels)[12].startsWith("\"Howell_8_paren, 7-ronden "));
        (*regels)[12] = "\"" + naam + QString(35, u' ') + "0408-00000408-07\"";
        ASSERT_TRUE(tlm::SchrijfRegelsAtomair(pad, *regels));
    }
    frmMain& f = o.start();
    f.zetOpener(nullptr);
    o.t.st.CompetitieModus = 1;
    o.t.st.ActieveCompetitie = QStringLiteral("Demo_najaar");
    o.naModaal = [](QDialog& d) {
        auto* c = qobject_cast<frmCompetitie*>(&d);
        ASSERT_NE(c, nullptr);
        // The competition window's summary shows it whole too.
        auto* lbl = c->findChild<QLabel*>("lblSchema");
        ASSERT_NE(lbl, nullptr);
        EXPECT_EQ(lbl->text(), "MultiLijn_Mitchell_OW_slaat_over_na_ronde_5, 7-ronden");
        c->cmdZ1_Click(3);
        c->cmdAkkoord_Click();
    };
    f.cmdKiesZitting->click();
    ASSERT_EQ(3, o.t.st.ActCompZitting);
    EXPECT_EQ(f.lblActSchema->text(), naam);
    EXPECT_LE(f.lblActSchema->fontMetrics().horizontalAdvance(f.lblActSchema->text()), f.lblActSchema->contentsRect().width());
}

// Step 7 of a competition session offers its lines, as a loose session's does.
TEST(frmMainCompetitie, Stap7BiedtDeLijnenVanDeZitting) {
    Opstelling o(true);
    frmMain& f = o.start();
    f.zetOpener(nullptr);
    f.show();
    o.t.st.CompetitieModus = 1;
    o.t.st.ActieveCompetitie = QStringLiteral("Demo_najaar");
    o.naModaal = [](QDialog& d) {
        if (auto* c = qobject_cast<frmCompetitie*>(&d)) {
            c->cmdZ1_Click(3);  // round 1, session 3: lines A and B
            c->cmdAkkoord_Click();
        }
    };
    f.cmdKiesZitting->click();
    toets::KlikOpPlaats(f.cmdUitslagen);
    ASSERT_TRUE(f.Fr[3]->isVisible());
    EXPECT_TRUE(toets::Klikbaar(f.cmbDummy));
    ASSERT_EQ(2, f.cmbDummy->count());
    EXPECT_EQ(QStringLiteral("A"), f.cmbDummy->currentText());
    EXPECT_EQ(QStringLiteral("Toon/print Zittinguitslag van lijn A"), f.cmdZittingUitslag->text());
    f.cmbDummy->setCurrentIndex(1);
    emit f.cmbDummy->activated(1);
    EXPECT_EQ(2, o.t.st.UitvLijn);
    EXPECT_EQ(QStringLiteral("Toon/print Zittinguitslag van lijn B"), f.cmdZittingUitslag->text());
    // The note beside "Terug" reads whole, under the frame "Overige".
    EXPECT_EQ(QStringLiteral("De uitslagen van de zitting worden direct verwerkt in de competitie."), f.lblMeld1->text());
    EXPECT_LE(f.lblMeld1->heightForWidth(f.lblMeld1->width()), f.lblMeld1->height());
    EXPECT_FALSE(f.lblMeld1->geometry().intersects(f.fraOverige->geometry()));
}

// "Competitie-overzicht en correcties": the round overview of the chosen competition
// session in the correction window, not modal; a second click brings it forward.
TEST(frmMainCompetitie, OverzichtEnCorrecties) {
    Opstelling o(true);
    frmMain& f = o.start();
    f.zetOpener(nullptr);
    o.t.st.CompetitieModus = 1;
    o.t.st.ActieveCompetitie = QStringLiteral("Demo_najaar");
    o.naModaal = [](QDialog& d) {
        if (auto* c = qobject_cast<frmCompetitie*>(&d)) {
            c->cmdZ1_Click(3);
            c->cmdAkkoord_Click();
        }
    };
    f.cmdKiesZitting->click();
    f.cmdUitslagen->click();
    f.cmdCompOverz->setEnabled(true);
    f.cmdCompOverz->click();
    const auto vensters = f.findChildren<frmCompWijz*>();
    ASSERT_EQ(vensters.size(), 1);
    frmCompWijz* v = vensters.front();
    EXPECT_TRUE(v->isVisible());
    EXPECT_FALSE(v->isModal());
    EXPECT_EQ(v->grid().rijen, 16);
    EXPECT_EQ(o.t.st.CorrectieTabel(8, 6), QStringLiteral("BUM"));  // the demo's saved marks
    f.cmdCompOverz->click();
    EXPECT_EQ(f.findChildren<frmCompWijz*>().size(), 1);
    v->close();
}

TEST(frmMainUitslagen, FrequentiestatenTopintegraalTot99Paren) {
    Opstelling o(true);
    frmMain& f = o.start();
    f.cmdKiesZitting->click();
    f.cmdOK->click();
    f.cmdUitslagen->click();
    for (int b : {39, 40}) {
        o.t.st.LijnTabel(1, 3) = "60";
        o.t.st.LijnTabel(2, 3) = QString::number(b);
        f.chkUitslag_TI->click();
        ASSERT_TRUE(f.chkUitslag_TI->isChecked());
        EXPECT_EQ(QStringLiteral("AB"), o.t.st.TIlijnen);
        o.t.env.meldingen.getoond.clear();
        o.opener.geopend.clear();
        f.cmdFQSstaten->click();
        if (b == 39) {
            EXPECT_TRUE(o.teksten().isEmpty());
            EXPECT_EQ(QStringList({"frmFQSmain"}), o.opener.geopend);
        } else {
            EXPECT_EQ(QStringList({"Er zijn 100 paren\nEr kunnen maximaal 99 paren worden getoond.\nU kunt niet verder!"}),
                      o.teksten());
            EXPECT_TRUE(o.opener.geopend.isEmpty());
        }
        f.chkUitslag_TI->click();
    }
}

TEST(frmMainUitslagen, RichtingsuitslagEnScorekaarten) {
    Opstelling o(true);
    frmMain& f = o.start();
    f.cmdKiesZitting->click();
    f.cmdOK->click();
    f.cmdUitslagen->click();
    f.chkNZOWuitslag->click();
    EXPECT_EQ(QStringList({"U beoordeelt zelf aan de hand van het gekozen schema of de NZ/OW-uitslag van lijn A de "
                           "juiste uitslag is!"}),
              o.teksten());
    EXPECT_TRUE(f.chkNZOWuitslag->isChecked());
    f.cmdZittingUitslag->click();
    EXPECT_EQ(QStringList({"frmUitslagNZ"}), o.opener.geopend);
    f.chkNZOWuitslag->click();
    f.cmbDummy->setCurrentIndex(1);
    f.cmbDummy_Click();
    EXPECT_EQ(2, o.t.st.UitvLijn);
    f.cmdToonScorekrt->click();
    f.cmdScorebriefjes->click();
    EXPECT_EQ(QStringList({"frmToonSckrt", "frmScorebriefjes"}), o.modaal);
    // Top-integral: the group's result window and back to the step buttons. (The group's
    // reader takes the boards of line A's count only: line B's boards above it are left
    // out here.)
    const QString ctr = o.t.pad("Zittingen/Demo dinsdag/HandCtr.txt");
    QStringList regels = tlm::LeesTekstBestand(ctr)->split("\r\n", Qt::SkipEmptyParts);
    regels.removeIf([](const QString& r) { return r.section(',', 6, 6).remove('"').toInt() > 21; });
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(ctr, regels));
    f.chkUitslag_TI->click();
    f.cmdZittingUitslag->click();
    EXPECT_EQ("frmToonVerzamelst_TI", o.modaal.back()) << o.teksten().join('|').toStdString();
    EXPECT_TRUE(f.Fr[4]->isVisibleTo(&f));
}

// --- Launchers, quick lookup, help ---

// A session with contracts is opened in the seating program for its pair names only: the
// button says so, the warning comes first, and the seating program gets that session with
// WijzOk=0 and a contracts file that holds contracts: what the seating window reads to leave
// out its pair sources and its processing panel.
TEST(frmMainStarten, IndelenNaContractenWaarschuwtEnGeeftWijzOk0) {
    Opstelling o(true);
    o.t.st.BinMap = "/bin-tlm";
    frmMain& f = o.start();
    f.cmdKiesZitting->click();
    EXPECT_EQ(QStringLiteral("Paarnamen wijzigen"), f.cmdIndelen->text());
    EXPECT_TRUE(f.cmdIndelen->isEnabled());
    o.t.st.WijzigenOk = 1;
    f.cmdIndelen->click();
    ASSERT_EQ(1u, o.t.env.meldingen.getoond.size());
    EXPECT_TRUE(o.teksten()[0].startsWith("LET OP: \nHet contractenbestand van 'Demo dinsdag' bestaat al"));
    EXPECT_EQ(0, o.t.st.WijzigenOk);
    ASSERT_EQ(1u, o.t.env.processen.starts.size());
    EXPECT_EQ(QStringLiteral("/bin-tlm/Seatora"), o.t.env.processen.starts[0].programma);
    EXPECT_TRUE(o.t.env.processen.starts[0].wachten);
    const auto mappen = tlm::LeesTekstBestand(o.t.st.MappenBestand);
    ASSERT_TRUE(mappen.has_value());
    EXPECT_TRUE(mappen->contains("WijzOk=0"));
    EXPECT_TRUE(mappen->contains("ACTZit=Demo dinsdag"));
    EXPECT_TRUE(tlm::ContractenbestandHeeftContract(o.t.pad("Zittingen/Demo dinsdag/HandCtr.txt")));
}

TEST(frmMainStarten, KampioenschapEnPubliceren) {
    Opstelling o(true);
    o.t.st.BinMap = "/bin-tlm";
    frmMain& f = o.start();
    o.t.st.Competitiedata.maak(0, 15);
    o.t.st.Competitiedata(0, 11) = "1";
    f.cmdPrimavo_Click();
    EXPECT_EQ(QStringList({"Deze competitie is met Butlertelling, hiervan kan geen kampioenschap berekent worden."}),
              o.teksten());
    EXPECT_TRUE(o.t.env.processen.starts.empty());
    o.t.env.meldingen.getoond.clear();
    o.t.env.processen.ontbrekend << "/bin-tlm/TLMpublish";
    f.cmdPublish_Click();
    EXPECT_EQ(QStringList({"Het programma 'TLMpublish.exe' is niet te vinden!"}), o.teksten());
    // After a failed start of the member register the window is set up again.
    o.t.env.meldingen.getoond.clear();
    o.t.env.processen.ontbrekend << "/bin-tlm/Rosterix";
    f.cmdKiesZitting->click();
    f.cmdOK->click();
    f.cmdRosterix->click();
    EXPECT_EQ(QStringLiteral("Error"), o.t.env.meldingen.getoond.at(0).titel);
    EXPECT_TRUE(f.cmdBackup->isEnabled());
    EXPECT_TRUE(f.cmdKiesZitting->isEnabled());
    EXPECT_FALSE(f.cmdUitslagen->isEnabled());  // the main choice blocks 4 to 7 again
}

TEST(frmMainStarten, ContractenpaneelMaaktHetContractenbestandEnHoudtHetBestaande) {
    Opstelling o(true);
    frmMain& f = o.start();
    f.cmdKiesZitting->click();
    f.cmdOK->click();
    const QString ctr = o.t.pad("Zittingen/Demo dinsdag/HandCtr.txt");
    auto bytes = [](const QString& pad) {
        QFile b(pad);
        return b.open(QIODevice::ReadOnly) ? b.readAll() : QByteArray();
    };
    const QByteArray voor = bytes(ctr);
    ASSERT_FALSE(voor.isEmpty());
    f.cmdContracten->click();  // the typed contracts stay as they are
    EXPECT_EQ(voor, bytes(ctr));
    f.cmdOKCtr->click();
    // Without a contracts file, opening the panel makes one: a record per table, round and board.
    ASSERT_TRUE(QFile::remove(ctr));
    f.cmdContracten->click();
    const auto regels = tlm::LeesRegels(ctr);
    ASSERT_TRUE(regels.has_value());
    EXPECT_EQ(4 * 7 * 3 + 3 * 5 * 4, static_cast<int>(regels->size()));
    EXPECT_EQ(QStringLiteral("Contractenbestand is aanwezig."), f.Label13->text());
}

// Step 6 works on the session as it is now: what another program changed since "Akkoord"
// (the pairs seated anew, the contracts gone) shows; a session that no longer reads is not
// touched.
TEST(frmMainStarten, Stap6LeestDeZittingZoalsZeNuIs) {
    Opstelling o(true);
    frmMain& f = o.start();
    f.cmdKiesZitting->click();
    f.cmdOK->click();
    ASSERT_EQ(QStringLiteral("Actieve zitting: (er zijn al contracten)"), f.Frame11->title());
    ASSERT_EQ(0, o.t.st.WijzigenOk);
    const QString map = o.t.pad("Zittingen/Demo dinsdag");
    auto spelers = tlm::LeesRegels(map + "/Spelers.txt");
    ASSERT_TRUE(spelers.has_value());
    const qsizetype a1 = spelers->indexOf("A01 100001 - 100002");
    ASSERT_GE(a1, 0);
    (*spelers)[a1] = "A01 100011 - 100012";
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(map + "/Spelers.txt", *spelers));
    ASSERT_TRUE(QFile::remove(map + "/HandCtr.txt"));
    f.cmdContracten->click();
    EXPECT_TRUE(f.Fr[2]->isVisibleTo(&f));
    EXPECT_EQ(QStringLiteral("100011 - 100012"), o.t.st.PaarTabel(1, 1).trimmed());
    EXPECT_EQ(QStringLiteral("Actieve zitting: (nog geen contracten)"), f.Frame11->title());
    EXPECT_EQ(1, o.t.st.WijzigenOk);
    f.cmdOKCtr->click();

    // The line table gone: step 6 says so and makes no contracts file.
    ASSERT_TRUE(QFile::remove(map + "/HandCtr.txt"));
    ASSERT_TRUE(QFile::remove(map + "/Zitdata.txt"));
    o.t.env.meldingen.getoond.clear();
    f.cmdContracten->click();
    EXPECT_FALSE(f.Fr[2]->isVisibleTo(&f));
    EXPECT_EQ(1u, o.t.env.meldingen.getoond.size()) << o.teksten().join('|').toStdString();
    EXPECT_FALSE(QFile::exists(map + "/HandCtr.txt"));
}

TEST(frmMainStarten, ContractenpaneelInternetEnRev) {
    Opstelling o(true);
    frmMain& f = o.start();
    f.cmdKiesZitting->click();
    f.cmdOK->click();
    f.cmdContracten->click();
    EXPECT_EQ(QStringLiteral("Niet aanwezig"), f.lblQV->text());
    EXPECT_FALSE(f.cmdStartQV->isEnabled());
    EXPECT_TRUE(f.fraInternet->isVisibleTo(&f));
    EXPECT_EQ(QStringLiteral("Contractenbestand is aanwezig."), f.Label13->text());
    f.cmdOKCtr->click();
    QDir().mkpath(o.t.pad("Scorevia-2.3"));
    ASSERT_TRUE(tlm::SchrijfAtomair(o.t.pad("Scorevia-2.3/Scorevia-2.3.exe"), "x"));
    for (const char* naam : {"Clubavond_Rev", "Clubavond_rev"}) {
        // The session is there: step 6 reads it before it opens.
        KopieerMap(o.t.pad("Zittingen/Demo dinsdag"), o.t.pad(QStringLiteral("Zittingen/") + naam));
        o.t.st.ActieveZitting = naam;
        f.cmdContracten->click();
        EXPECT_EQ(QString(naam).endsWith("_Rev"), !f.fraInternet->isVisibleTo(&f)) << naam;
        EXPECT_EQ(QStringLiteral("Scorevia-\n2.3"), f.lblQV->text());
        EXPECT_TRUE(f.cmdStartQV->isEnabled());
        f.cmdOKCtr->click();
    }
    // A program chosen by hand whose name is wrong.
    o.t.st.ScoreviaExe.clear();
    o.t.env.meldingen.gekozenBestanden = {"/c/Teller.exe"};
    f.cmdSelectQVprog_Click();
    EXPECT_EQ(QStringLiteral("niet gevonden"), f.lblQV->text());
    EXPECT_EQ(1, o.t.st.LeesStatus);
    EXPECT_FALSE(f.cmdStartQV->isEnabled());
}

TEST(frmMainSnelSpel, RegelsVanHetSpelinfoVak) {
    Opstelling o(true);
    frmMain& f = o.start();
    f.cmdKiesZitting->click();
    f.cmdOK->click();
    struct Geval {
        const char* tekst;
        const char* venster;  // "" nothing
        int lijn, spel;
    } gevallen[] = {
        {"a4", "frmScorekaart", 1, 4}, {"a4s", "frmPicSpel", 1, 4}, {"A4S", "frmPicSpel", 1, 4},
        {"a12s", "frmPicSpel", 1, 12}, {"b20", "frmScorekaart", 2, 20}, {"a0", "", 0, 0},
        {"a", "", 0, 0},               {"as", "", 0, 0},          {"a22", "", 0, 0},
        {"q4", "", 0, 0},              {"4a", "", 0, 0},
    };
    for (const Geval& g : gevallen) {
        o.opener.geopend.clear();
        f.txtSnelSpel->setText(g.tekst);
        f.ToonSnelSpel();
        EXPECT_TRUE(f.txtSnelSpel->text().isEmpty()) << g.tekst;
        EXPECT_EQ(*g.venster ? QStringList({g.venster}) : QStringList(), o.opener.geopend) << g.tekst;
        if (*g.venster) {
            EXPECT_EQ(g.lijn, o.t.st.SnelSpelLijn) << g.tekst;
            EXPECT_EQ(g.spel, o.t.st.SnelSpelNr) << g.tekst;
        }
        EXPECT_EQ(0, o.t.st.SnelSpelActief);
    }
    // Keys that cannot be typed; Enter runs the lookup.
    f.txtSnelSpel->clear();
    f.txtSnelSpel->setFocus();
    for (const char* toets : {" ", "-", "+", "a", "4"}) {
        QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(toets));
        QApplication::sendEvent(f.txtSnelSpel, &k);
    }
    EXPECT_EQ(QStringLiteral("a4"), f.txtSnelSpel->text());
    o.opener.geopend.clear();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(f.txtSnelSpel, &enter);
    EXPECT_EQ(QStringList({"frmScorekaart"}), o.opener.geopend);
    // An individual session refuses the score card.
    o.t.st.IndivSchema = 1;
    f.txtSnelSpel->setText("a4");
    f.ToonSnelSpel();
    EXPECT_EQ(QStringLiteral("Scorekaart van een Individuele zitting kan niet getoond worden."), o.teksten().back());
}

TEST(frmMainHulp, DocumentenEnUitleg) {
    Opstelling o(true);
    QDir().mkpath(o.t.pad("Blankora"));
    ASSERT_TRUE(tlm::SchrijfAtomair(o.t.pad("Blankora/Blankora.exe"), "x"));  // its frame is usable only with the program
    frmMain& f = o.start();
    f.cmdMethode1->click();
    EXPECT_EQ(QStringList({"Instructie niet aanwezig!"}), o.teksten());
    EXPECT_TRUE(o.t.env.meldingen.geopend.isEmpty());
    ASSERT_TRUE(tlm::SchrijfAtomair(o.t.pad("Werkwijze 'DuriDarArar-erezoz' Methode 2.pdf"), "%PDF"));
    f.cmdMethode2->click();
    EXPECT_EQ(QStringList({o.t.pad("Werkwijze 'DuriDarArar-erezoz' Methode 2.pdf")}), o.t.env.meldingen.geopend);
    o.t.env.meldingen.getoond.clear();
    f.cmdQVuitleg->click();
    f.cmdFSuitleg->click();
    ASSERT_EQ(2u, o.t.env.meldingen.getoond.size());
    EXPECT_EQ(QStringLiteral("Wat doet het hulpprogramma 'Scorevia....'?"), o.t.env.meldingen.getoond[0].titel);
    EXPECT_EQ(tlm::MeldingSoort::Geen, o.t.env.meldingen.getoond[0].soort);
    EXPECT_TRUE(o.t.env.meldingen.getoond[0].tekst.endsWith(
        "lees de 'Handleiding' in het voorscherm van het programma.\n\n"));
    EXPECT_EQ(QStringLiteral("Wat doet de Blankora'?"), o.t.env.meldingen.getoond[1].titel);
    EXPECT_EQ(7, o.t.env.meldingen.getoond[1].tekst.count('\n'));
    // Printing the overview: cancelled prints nothing; OK gives one print job.
    o.printer.annuleren = true;
    f.cmdPrintOverzicht->click();
    EXPECT_EQ(1, o.t.st.LeesStatus);
    EXPECT_TRUE(o.printer.bestanden.isEmpty());
    o.printer.annuleren = false;
    f.cmdPrintOverzicht->click();
    EXPECT_EQ(0, o.t.st.LeesStatus);
    EXPECT_EQ(1, o.printer.bestanden.size());
    // Windows of later parts each give one message naming them.
    TestStaat t;
    Vensteropener echt(t.env.meldingen);
    echt.open("frmCompetitie", Wijze::Modaal);
    EXPECT_EQ(QStringList({"Het venster 'Competitie' (frmCompetitie) is in deze versie nog niet beschikbaar."}),
              t.env.meldingen.teksten());
}

TEST(frmMainDemo, ButlerzittingRekentOok) {
    Opstelling o(true);
    frmMain& f = o.start();
    f.cmdKiesZitting->click();
    const int butler = f.cmbZittingen->findText("Demo november Butler");
    ASSERT_GT(butler, f.cmbZittingen->findText("Demo dinsdag"));  // newest first
    f.cmbZittingen->setCurrentIndex(butler);
    f.cmbZittingen_Click();
    EXPECT_TRUE(f.chkButlerZit->isChecked());
    f.cmdOK->click();
    f.cmdUitslagen->click();
    EXPECT_TRUE(f.chkImpScores->isChecked());
    EXPECT_FALSE(f.cmdZitCorr->isEnabled());
    f.cmdZittingUitslag->click();
    EXPECT_TRUE(o.teksten().isEmpty()) << o.teksten().join('|').toStdString();
    EXPECT_EQ(QStringList({"frmToonVerzamelst"}), o.modaal);
    EXPECT_TRUE(QFileInfo::exists(o.t.pad("Zittingen/Demo november Butler/PercZit.txt")));
}

TEST(frmMainPapier, GidsbriefjesMetStandaardopmerkingen) {
    Opstelling o(true);
    frmMain& f = o.start();
    f.cmdKiesZitting->click();
    f.cmdOK->click();
    f.cmdGidsbriefjes->click();
    f.cmdGidsbr->click();
    EXPECT_TRUE(QFileInfo::exists(o.t.pad("GBopmAlg/GBopmAlg.txt")));
    EXPECT_EQ(QStringList({"frmGidsbriefjes"}), o.opener.geopend);
    o.t.st.LijnTabel.maak(0, 15);
    f.cmdGidsbr->click();
    EXPECT_EQ(QStringList({"Nog geen geschikte lijnen voorhanden."}), o.teksten());
    o.t.st.IndivSchema = 1;
    f.cmdGidsbr->click();
    EXPECT_EQ(QStringLiteral("frmGidsbriefjesINDIV"), o.opener.geopend.back());
    EXPECT_EQ(QStringLiteral("Deelnemerslijsten ..."), f.cmdPrintDeeln->text());
}

TEST(frmMainOpstart, TweedeKopieStoptMetEenMelding) {
    Opstelling o;
    o.alGestart = true;
    o.start();
    EXPECT_EQ(QStringList({"Het programma is al gestart!..."}), o.teksten());
    EXPECT_FALSE(QFileInfo::exists(o.t.pad("Mappen.ini")));  // nothing further was done
    EXPECT_TRUE(o.f->lblVersie->text().isEmpty());
}

TEST(frmMainOpstart, RekenprogrammaEnWin2PDF) {
    const QString opties = "HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\%1\\Options\\DataRoot";
    struct Geval {
        bool nbb, brit, win2pdf;
        int keus, vragen, aanwezig;
        const char* map;
    } gevallen[] = {
        {false, false, false, 0, 0, 0, ""},
        {true, false, true, 1, 0, 1, "/nbb"},
        {false, true, false, 2, 0, 0, "/brit"},
        {true, true, false, 2, 1, 0, "/brit"},  // both: the user is asked
    };
    for (const Geval& g : gevallen) {
        Opstelling o;
        if (g.nbb) o.t.env.register_.zet(opties.arg("NBB-Rekenprogramma"), "/nbb");
        if (g.brit) o.t.env.register_.zet(opties.arg("Bridge-It"), "/brit");
        if (g.win2pdf) o.t.env.register_.zet("HKEY_CURRENT_USER\\Software\\Dane Prairie Systems\\Win2PDF\\Versie", "10");
        o.start();
        EXPECT_EQ(g.keus, o.t.st.GekozenRekenprogramma) << g.keus;
        EXPECT_EQ(g.vragen, o.rekenprogrammaVragen) << g.keus;
        EXPECT_EQ(QString::fromLatin1(g.map), o.t.st.RekenprogrammaMap) << g.keus;
        EXPECT_EQ(g.aanwezig, o.t.st.Win2PDFAanwezig) << g.keus;
    }
}

TEST(frmMainZitting, ZitSpecsZonderZittingEnMonitorSluit) {
    Opstelling o(true);
    frmMain& f = o.start();
    // No line table at all: a message; an empty one: nothing.
    o.t.st.LijnTabel = TekstTabel();
    f.cmdHaalZitSpecs_Click();
    EXPECT_EQ(QStringLiteral("Er is nog geen zitting gekozen."), o.teksten().back());
    o.t.st.LijnTabel.maak(0, 15);
    const auto aantal = o.teksten().size();
    o.opener.geopend.clear();
    f.cmdHaalZitSpecs_Click();
    EXPECT_EQ(aantal, o.teksten().size());
    EXPECT_TRUE(o.opener.geopend.isEmpty());
    // Choosing a session closes the monitor; so does the contracts panel.
    f.cmdKiesZitting->click();
    EXPECT_TRUE(o.opener.gesloten.contains("frmMonitor"));
    f.cmdOK->click();
    o.opener.geopend.clear();
    f.cmdHaalZitSpecs_Click();
    EXPECT_EQ(QStringList({"frmZitSpecs"}), o.opener.geopend);
    o.opener.gesloten.clear();
    f.cmdContracten->click();
    EXPECT_EQ(QStringList({"frmMonitor"}), o.opener.gesloten);
    // A click into the quick lookup closes its two windows.
    o.opener.gesloten.clear();
    Druk(f.txtSnelSpel, Qt::NoModifier);
    EXPECT_EQ(QStringList({"frmPicSpel", "frmScorekaart"}), o.opener.gesloten);
}

TEST(frmMainVensters, EigenOpenerOpentDeVenstersVanSchemasInstellingenBackupEnLogboek) {
    Opstelling o(true);
    frmMain& f = o.start();
    f.zetOpener(nullptr);  // the program's own opener
    QStringList titels;
    o.naModaal = [&titels](QDialog& d) { titels << d.windowTitle(); };
    o.t.env.meldingen.getoond.clear();
    for (QPushButton* knop : {f.cmdToonSchema, f.cmdSchemaUitleg, f.cmdSchemasNaarBestand, f.cmdTLMinstellingen,
                              f.cmdBackup, f.cmdLogboek}) {
        const qsizetype voor = titels.size();
        knop->setEnabled(true);
        knop->click();
        EXPECT_EQ(voor + 1, titels.size()) << knop->objectName().toStdString();
    }
    for (const QString& t : o.teksten()) EXPECT_FALSE(t.contains(QStringLiteral("nog niet beschikbaar"))) << t.toStdString();
}

// The wrapped captions of step 6 (the logbook button's among them) read whole in their place.
TEST(frmMainVensters, Stap6OpschriftenLezenHeel) {
    Opstelling o(true);
    frmMain& f = o.start();
    f.show();
    f.cmdKiesZitting->click();
    f.cmbZittingen->setCurrentIndex(f.cmbZittingen->findText("Demo dinsdag"));
    f.cmbZittingen_Click();
    f.cmdOK->click();
    f.cmdContracten->click();
    ASSERT_TRUE(f.Fr[2]->isVisible());
    ASSERT_NE(nullptr, f.findChild<QLabel*>("cmdLogboek_tekst"));
    for (QLabel* l : f.Fr[2]->findChildren<QLabel*>()) {
        if (!l->isVisible() || !l->wordWrap() || l->text().isEmpty()) continue;
        EXPECT_LE(l->heightForWidth(l->width()), l->height()) << l->objectName().toStdString();
    }
}

TEST(frmMainVensters, EigenOpenerOpentDeHulpvensters) {
    Opstelling o(true);
    frmMain& f = o.start();
    f.zetOpener(nullptr);  // the program's own opener
    EXPECT_EQ("Versie 205L3", f.lblVersie->text());
    QStringList titels, teksten;
    o.naModaal = [&](QDialog& d) {
        titels << d.windowTitle();
        if (auto* tekst = d.findChild<QPlainTextEdit*>(QStringLiteral("Text1"))) teksten << tekst->toPlainText().left(15);
    };
    o.t.env.meldingen.getoond.clear();
    f.cmdUpdate->setEnabled(true);
    f.cmdUpdate->click();
    EXPECT_EQ(QStringList({"Update-historie"}), titels);
    EXPECT_EQ(QStringList({"\nVersie: 205L3\n"}), teksten);
    // the Stepbridge help opens by name from the standings window
    EXPECT_TRUE(f.opener().open(QStringLiteral("frmStepHelp"), Wijze::Modaal));
    EXPECT_EQ(QStringList({"Update-historie", "Help voor Stepbridge-uitslagen"}), titels);
    EXPECT_TRUE(o.teksten().isEmpty());
}

TEST(frmMainVensters, EigenOpenerOpentDeUitlegVanDeBridgematesEnDeVerzamelmap) {
    Opstelling o(true);
    frmMain& f = o.start();
    f.zetOpener(nullptr);  // the program's own opener
    o.t.env.meldingen.getoond.clear();
    QStringList titels;
    o.naModaal = [&titels](QDialog& d) {
        titels << d.windowTitle();
        // The settings dialog's buttons open the import explanation and the gathering.
        if (d.objectName() == u"diaTLMInstellingen") {
            for (const char* knop : {"cmdBWShelp", "cmdImpExpMap"}) d.findChild<QPushButton*>(knop)->click();
        }
    };
    for (QPushButton* knop : {f.cmdBMuitleg, f.cmdLBuitleg, f.cmdTLMinstellingen}) {
        knop->setEnabled(true);
        knop->click();
    }
    EXPECT_TRUE(f.opener().open(QStringLiteral("diaBWScompzitting"), Wijze::Modaal));
    EXPECT_EQ(QStringList({"Uitleg over het gebruik van Bridgemates met TLM.", "Toelichting", "Instellingen",
                           "Importeren van gegevens uit een BWS-bestand.", "Aanmaken van een Verzamelmap",
                           "Keus voor zitting indelen"}),
              titels);
    EXPECT_EQ(QStringList({"frmBMhelp", "frmLogboekHelp", "diaTLMInstellingen", "frmBWShelp", "diaImpExpMap",
                           "diaBWScompzitting"}),
              o.modaal);
    EXPECT_TRUE(o.teksten().isEmpty()) << o.teksten().join(u'|').toStdString();
}

TEST(frmMainVensters, HulpschermenNietModaalEenPerKnop) {
    Opstelling o(true);
    frmMain& f = o.start();
    f.zetOpener(nullptr);  // the program's own opener
    o.t.env.meldingen.getoond.clear();
    const auto helpvensters = [&f] {
        QStringList namen;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName().startsWith("frmHelp") && w->parent() == &f) namen << w->objectName();
        namen.sort();
        return namen;
    };
    for (QPushButton* knop : {f.cmdHelp1, f.cmdHelp2, f.cmdHelp3, f.cmdHelp2}) {
        knop->setEnabled(true);
        knop->click();
    }
    EXPECT_EQ(QStringList({"frmHelp1", "frmHelp2", "frmHelp3"}), helpvensters());
    auto* tweede = f.findChild<QDialog*>("frmHelp2");
    ASSERT_NE(nullptr, tweede);
    EXPECT_TRUE(tweede->findChild<QPlainTextEdit*>("Text1")->toPlainText().contains("Ranking speelt met TLM?"));
    EXPECT_TRUE(o.teksten().isEmpty());
}

TEST(frmMainVensters, EigenOpenerMeldtVenstersVanLatereOnderdelen) {
    Opstelling o(true);
    frmMain& f = o.start();
    f.zetOpener(nullptr);  // the program's own opener
    o.t.env.meldingen.getoond.clear();
    // A window this version does not have gets the message that names it.
    EXPECT_FALSE(f.opener().open(QStringLiteral("frmOnbekend"), Wijze::Modaal));
    ASSERT_FALSE(o.t.env.meldingen.getoond.empty());
    EXPECT_EQ(tlm::MeldingSoort::Informatie, o.t.env.meldingen.getoond.back().soort);
    EXPECT_EQ(QStringLiteral("Het venster 'frmOnbekend' (frmOnbekend) is in deze versie nog niet beschikbaar."),
              o.teksten().back());
    // The participant list exists: it opens modally.
    f.cmdAlphaLijst->setEnabled(true);
    f.cmdAlphaLijst->click();
    EXPECT_TRUE(o.modaal.contains("frmAlphalijst"));
}

// --- A club's evening: the session the user made or chose ---

namespace {
// Chooses the list entry with this text, as a user does.
void KiesInLijst(frmMain& f, const QString& tekst) {
    const int i = f.cmbZittingen->findText(tekst);
    ASSERT_GE(i, 0) << tekst.toStdString();
    f.cmbZittingen->setCurrentIndex(i);
    emit f.cmbZittingen->activated(i);
}
QString MappenWaarde(const Opstelling& o, const QString& sleutel) {
    const auto inhoud = tlm::LeesTekstBestand(o.t.pad("Mappen.ini"));
    for (const QString& r : inhoud.value_or(QString()).split(QStringLiteral("\r\n")))
        if (r.startsWith(sleutel)) return r.mid(sleutel.size());
    return QStringLiteral("<ontbreekt>");
}
}  // namespace

// Opening step 6 writes the contracts file with an empty record for every table; the session
// is not played by that. The seating program may still seat it anew, and the contract entry
// then follows the new seating up to the result.
TEST(frmMainAvond, LeegContractenbestandLaatHetIndelenVrijEnVolgtDeNieuweIndeling) {
    Opstelling o(true);
    const QString sessie = o.t.pad("Zittingen/Demo dinsdag");
    for (const char* n : {"HandCtr.txt", "PercZit.txt"}) QFile::remove(sessie + u'/' + QLatin1String(n));
    o.t.st.BinMap = "/bin-tlm";
    frmMain& f = o.start();
    f.zetOpener(nullptr);
    f.show();
    f.cmdKiesZitting->click();
    KiesInLijst(f, "Demo dinsdag");
    f.cmdOK->click();
    f.cmdContracten->click();
    ASSERT_TRUE(QFileInfo::exists(sessie + "/HandCtr.txt"));
    f.cmdOKCtr->click();
    EXPECT_EQ(QStringLiteral("Actieve zitting: (nog geen contracten)"), f.Frame11->title());

    f.cmdKiesZitting->click();
    KiesInLijst(f, "Demo dinsdag");
    EXPECT_EQ(QStringLiteral("Actieve zitting: (nog geen contracten)"), f.Frame11->title());
    EXPECT_EQ(QStringLiteral("Deze zitting indelen"), f.cmdIndelen->text());
    EXPECT_EQ(QStringLiteral("1"), MappenWaarde(o, "WijzOk="));
    f.cmdIndelen->click();
    EXPECT_TRUE(o.teksten().isEmpty()) << o.teksten().join('|').toStdString();
    ASSERT_EQ(1u, o.t.env.processen.starts.size());
    EXPECT_EQ(QStringLiteral("1"), MappenWaarde(o, "WijzOk="));

    // What the seating program wrote meanwhile: line A 6 pairs (schema 106, 5 rounds of 4
    // boards), line B 8 pairs (schema 108, 7 rounds of 3 boards).
    QStringList zitdata = tlm::SplitsRegels(*tlm::LeesTekstBestand(sessie + "/Zitdata.txt"));
    ASSERT_EQ(38, zitdata.size());
    for (int k = 1; k <= 14; ++k) {
        if (k == 1 || k == 2) continue;   // number and letter of the line stay
        std::swap(zitdata[8 + k - 1], zitdata[8 + 15 + k - 1]);
    }
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(sessie + "/Zitdata.txt", zitdata));
    QStringList paren{"# Demo dinsdag"};
    for (int p = 1; p <= 14; ++p)
        paren << QStringLiteral("%1%2 %3 - %4")
                     .arg(p <= 6 ? 'A' : 'B')
                     .arg(p <= 6 ? p : p - 6, 2, 10, QChar(u'0'))
                     .arg(100000 + 2 * p - 1)
                     .arg(100000 + 2 * p);
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(sessie + "/Spelers.txt", paren));

    f.cmdKiesZitting->click();
    KiesInLijst(f, "Demo dinsdag");
    f.cmdOK->click();
    f.cmdContracten->click();
    toets::KlikOpPlaats(f.cmdCtrIngeven);
    frmContrIngWijz* c = f.findChild<frmContrIngWijz*>();
    ASSERT_NE(nullptr, c);
    EXPECT_TRUE(o.teksten().isEmpty()) << o.teksten().join('|').toStdString();
    EXPECT_EQ(QStringLiteral("A"), c->cmbDummy->currentText());
    EXPECT_EQ(60, c->AantalRijen);   // 3 tables, 5 rounds, 4 boards
    c->cmdS[1]->click();
    c->cmdClearPP->click();
    c->cRi[1]->click();
    c->cH[4]->click();
    c->cK[3]->click();
    c->cD[1]->click();
    c->cRes[1]->click();
    c->cmdOK->click();
    // Line A, table 1 of round 1 of the six-pair movement (6 against 1), 4 hearts by North
    // made; the file holds line A's 60 records and line B's 84.
    QStringList records = tlm::SplitsRegels(*tlm::LeesTekstBestand(sessie + "/HandCtr.txt"));
    ASSERT_EQ(60 + 84, records.size());
    EXPECT_EQ(QStringLiteral(R"("1","1","1","1","6","1","1","N","4","H","","C","")"), records[0]);
    EXPECT_EQ(60, records.filter(QRegularExpression(R"(^"\d+","1",)")).size());
    // Each line's board 1 at two tables, so that the result has a board to compare in both.
    const auto speel = [&](int rij, int res) {
        c->cmdS[static_cast<size_t>(rij)]->click();
        c->cmdClearPP->click();
        c->cRi[1]->click();
        c->cH[4]->click();
        c->cK[3]->click();
        c->cD[1]->click();
        c->cRes[static_cast<size_t>(res)]->click();
        c->cmdOK->click();
    };
    const auto bordEen = [&](int van, int tot, int na) {
        for (int i = std::max(van, na + 1); i < tot; ++i)
            if (records[i].split(',').value(6) == QStringLiteral("\"1\"")) return i;
        return -1;
    };
    const int tweede = bordEen(0, 60, 0);
    ASSERT_GT(tweede, 0);
    speel(tweede + 1, 8);   // one down
    c->cmbIngW->setCurrentIndex(c->cmbIngW->findText("B"));
    c->cmbIngW_Click("B");
    const int b1 = bordEen(60, 144, -1), b2 = bordEen(60, 144, b1);
    ASSERT_GT(b1, 0);
    ASSERT_GT(b2, b1);
    speel(b1 - 60 + 1, 1);
    speel(b2 - 60 + 1, 8);
    c->close();
    records = tlm::SplitsRegels(*tlm::LeesTekstBestand(sessie + "/HandCtr.txt"));
    for (int i : {tweede, b1, b2})
        EXPECT_EQ(records[i].split(',').mid(6, 3).join(','), QStringLiteral(R"("1","N","4")")) << records[i].toStdString();

    f.cmdOKCtr->click();
    EXPECT_EQ(QStringLiteral("Actieve zitting: (er zijn al contracten)"), f.Frame11->title());
    f.cmdKiesZitting->click();
    KiesInLijst(f, "Demo dinsdag");
    EXPECT_EQ(QStringLiteral("Actieve zitting: (er zijn al contracten)"), f.Frame11->title());
    EXPECT_EQ(QStringLiteral("0"), MappenWaarde(o, "WijzOk="));
    f.cmdOK->click();
    f.cmdUitslagen->click();
    f.zetOpener(&o.opener);
    f.cmdZittingUitslag->click();
    EXPECT_TRUE(o.teksten().isEmpty()) << o.teksten().join('|').toStdString();
    const auto perczit = tlm::LeesTekstBestand(sessie + "/PercZit.txt");
    ASSERT_TRUE(perczit.has_value());
    EXPECT_TRUE(perczit->contains("\"A6\"")) << perczit->toStdString();
    EXPECT_FALSE(perczit->contains("\"A7\"")) << perczit->toStdString();
    EXPECT_TRUE(perczit->contains("\"B8\"")) << perczit->toStdString();
}

TEST(frmMainAvond, NieuweZittingWordtGetoondEnActief) {
    Opstelling o(true);
    frmMain& f = o.start();
    f.zetOpener(nullptr);  // the real new-session dialog
    f.cmdKiesZitting->click();
    ASSERT_NO_FATAL_FAILURE(KiesInLijst(f, "Demo dinsdag"));
    ASSERT_FALSE(f.cmbSPPR->isEnabled());  // played: the boards per round are fixed
    // Cancelled: the chosen session stays chosen and played.
    o.naModaal = [](QDialog& d) { d.reject(); };
    f.cmdZitNieuw->click();
    EXPECT_EQ(QStringLiteral("Demo dinsdag"), f.cmbZittingen->currentText());
    EXPECT_EQ(QStringLiteral("Demo dinsdag"), o.t.st.ActieveZitting);
    EXPECT_FALSE(f.cmbSPPR->isEnabled());
    // Made: the new session is first in the list, chosen and loaded.
    o.naModaal = [](QDialog& d) {
        if (d.objectName() != u"dlgZittingOpzet") return;
        d.findChild<QLineEdit*>("txtZitnaam")->setText("Nieuwe avond");
        d.findChild<QPushButton*>("cmdOK")->click();
    };
    f.cmdZitNieuw->click();
    ASSERT_TRUE(QFileInfo::exists(o.t.pad("Zittingen/Nieuwe_avond/Zitdata.txt")));
    EXPECT_EQ(0, f.cmbZittingen->currentIndex());
    EXPECT_EQ(QStringLiteral("Nieuwe_avond"), f.cmbZittingen->currentText());
    EXPECT_EQ(QStringLiteral("Nieuwe_avond"), o.t.st.ActieveZitting);
    EXPECT_EQ(QStringLiteral("Nieuwe_avond"), f.txtZitting->text());
    EXPECT_TRUE(o.t.st.ZitdataBestand.endsWith("Zittingen/Nieuwe_avond/Zitdata.txt"));
    EXPECT_TRUE(f.cmbSPPR->isEnabled());  // a new session: not played yet
    EXPECT_EQ(QStringLiteral("Deze zitting indelen"), f.cmdIndelen->text());
    // The played session is untouched and still in the list.
    EXPECT_GE(f.cmbZittingen->findText("Demo dinsdag"), 1);
    f.cmdOK->click();
    EXPECT_EQ(QStringLiteral("Nieuwe_avond"), f.txtZitting->text());
    EXPECT_FALSE(f.cmdUitslagen->isEnabled());  // no contracts yet
}

// The longest schema name of the schema file, chosen for a new session, stands whole under
// the session's name, with its rounds, and fits its label.
TEST(frmMainAvond, LangeSchemanaamHeelOnderDeZitting) {
    Opstelling o(true);
    frmMain& f = o.start();
    f.zetOpener(nullptr);  // the real new-session dialog
    f.cmdKiesZitting->click();
    const QString naam = "Mitchell_10_tafels_OW_slaat_over_na_ronde_5";
    o.naModaal = [&](QDialog& d) {
        if (d.objectName() != u"dlgZittingOpzet") return;
        auto* schemas = d.findChild<QComboBox*>("cmbSchemas");
        schemas->setCurrentIndex(schemas->findText(naam + ", 9-ronden"));
        ASSERT_GE(schemas->currentIndex(), 0);
        d.findChild<QLineEdit*>("txtZitnaam")->setText("Lange avond");
        d.findChild<QPushButton*>("cmdOK")->click();
    };
    f.cmdZitNieuw->click();
    ASSERT_EQ(QStringLiteral("Lange_avond"), o.t.st.ActieveZitting);
    EXPECT_EQ(f.lblActSchema->text(), naam + ", 9-ronden");
    EXPECT_LE(f.lblActSchema->fontMetrics().horizontalAdvance(f.lblActSchema->text()), f.lblActSchema->contentsRect().width());
    // Chosen again from the list, as the next evening does.
    ASSERT_NO_FATAL_FAILURE(KiesInLijst(f, "Demo dinsdag"));
    ASSERT_NO_FATAL_FAILURE(KiesInLijst(f, "Lange_avond"));
    EXPECT_EQ(f.lblActSchema->text(), naam + ", 9-ronden");
}

// A session another program holds (a lock of another computer) is not deleted and not asked
// about; "Annuleren" to the question keeps a played session whole.
TEST(frmMainZitting, ZittingInGebruikOfGeannuleerdBlijft) {
    Opstelling o(true);
    KopieerMap(o.t.pad("Zittingen/Demo dinsdag"), o.t.pad("Zittingen/Oud"));
    o.t.st.ZitdataBestand = o.t.pad("Zittingen/Oud/Zitdata.txt");
    ASSERT_TRUE(modZitData::LeesZitdata(o.t.st));
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(o.t.pad("Zittingen/Oud/Zitdata.txt"),
                                          modZitData::ZitdataRegels("Oud", "01-01-2020", o.t.st.LijnTabel)));
    frmMain& f = o.start();
    f.cmdKiesZitting->click();
    ASSERT_NO_FATAL_FAILURE(KiesInLijst(f, "Oud"));
    {
        QFile slot(o.t.pad("Zittingen/Oud/.TLMactief.lock"));
        ASSERT_TRUE(slot.open(QIODevice::WriteOnly));
        slot.write("12345\nSeatora\nanderepc\n");
    }
    o.t.env.meldingen.getoond.clear();
    f.chkZittingVerw->click();
    f.cmdZitVerwijderen->click();
    ASSERT_EQ(o.teksten().size(), 1) << o.teksten().join('|').toStdString();
    // Refused, naming who holds it.
    EXPECT_TRUE(o.teksten()[0].startsWith("Let op. De zitting 'Oud' wordt in Seatora ingedeeld.")) << o.teksten()[0].toStdString();
    EXPECT_TRUE(QFileInfo::exists(o.t.pad("Zittingen/Oud/HandCtr.txt")));
    ASSERT_TRUE(QFile::remove(o.t.pad("Zittingen/Oud/.TLMactief.lock")));
    o.t.env.meldingen.getoond.clear();
    o.t.env.meldingen.antwoorden = {tlm::Antwoord::Annuleren};
    f.chkZittingVerw->setChecked(true);
    f.cmdZitVerwijderen->setEnabled(true);
    f.cmdZitVerwijderen->click();
    ASSERT_EQ(o.teksten().size(), 1);
    EXPECT_TRUE(o.teksten()[0].endsWith("\n\nDeze zitting bevat contracten en een uitslag.\n"));
    EXPECT_TRUE(QFileInfo::exists(o.t.pad("Zittingen/Oud/HandCtr.txt")));
}

TEST(frmMainAvond, KopieVanEenZittingGaatOpZijnMap) {
    Opstelling o(true);
    KopieerMap(o.t.pad("Zittingen/Demo dinsdag"), o.t.pad("Zittingen/Demo dinsdag kopie"));
    frmMain& f = o.start();
    f.cmdKiesZitting->click();
    // One name in two folders: the list says which folder each entry is.
    EXPECT_LT(f.cmbZittingen->findText("Demo dinsdag"), 0);
    ASSERT_GE(f.cmbZittingen->findText("Demo dinsdag (map Demo dinsdag)"), 0);
    ASSERT_NO_FATAL_FAILURE(KiesInLijst(f, "Demo dinsdag (map Demo dinsdag kopie)"));
    EXPECT_EQ(QStringLiteral("Demo dinsdag kopie"), o.t.st.ActieveZitting);
    EXPECT_TRUE(o.t.st.ContractenBestand.endsWith("Zittingen/Demo dinsdag kopie/HandCtr.txt"));
    EXPECT_EQ(QStringLiteral("Demo dinsdag"), o.t.st.ZittingTitel);
    EXPECT_EQ(QStringLiteral("Demo dinsdag kopie"), MappenWaarde(o, "ACTZit="));
    // A change to the copy is written into the copy, under the name it holds.
    f.txtZitdatum->setText("02-12-2026");
    emit f.txtZitdatum->editingFinished();
    const auto kopie = tlm::LeesTekstBestand(o.t.pad("Zittingen/Demo dinsdag kopie/Zitdata.txt"));
    ASSERT_TRUE(kopie.has_value());
    EXPECT_TRUE(kopie->startsWith("\"Demo dinsdag\"\r\n\"Demo dinsdag\"\r\n\"02-12-2026\"")) << kopie->left(60).toStdString();
    EXPECT_TRUE(tlm::LeesTekstBestand(o.t.pad("Zittingen/Demo dinsdag/Zitdata.txt"))->contains("01-12-2026"));
    // Deleting the copy removes the copy's folder only.
    f.chkZittingVerw->click();
    f.cmdZitVerwijderen->click();
    // The copy holds the evening's contracts and result: the question says so.
    EXPECT_TRUE(o.teksten().contains("Weet u zeker dat u zitting 'Demo dinsdag (map Demo dinsdag kopie)' volledig wil verwijderen?\n"
                                     "\nDeze zitting bevat contracten en een uitslag.\n"))
        << o.teksten().join('|').toStdString();
    EXPECT_FALSE(QFileInfo::exists(o.t.pad("Zittingen/Demo dinsdag kopie")));
    EXPECT_TRUE(QFileInfo::exists(o.t.pad("Zittingen/Demo dinsdag/HandCtr.txt")));
    EXPECT_TRUE(QFileInfo::exists(o.t.pad("Zittingen/Demo dinsdag/Zitdata.txt")));
    EXPECT_GE(f.cmbZittingen->findText("Demo dinsdag"), 0);  // one folder again: the plain name
}

// A long entry of the session list ("... (map ...)") reads whole where it is shown: the open
// list is as wide as its entries, the shut list and the yellow title shorten it in the
// middle, and both give it whole in their tool tips.
TEST(frmMainAvond, LangeZittingsnaamLeesbaarInLijstEnTitel) {
    Opstelling o(true);
    KopieerMap(o.t.pad("Zittingen/Demo dinsdag"), o.t.pad("Zittingen/Demo dinsdag kopie voor de zomercompetitie"));
    frmMain& f = o.start();
    f.show();
    f.cmdKiesZitting->click();
    const QString lang = "Demo dinsdag (map Demo dinsdag kopie voor de zomercompetitie)";
    ASSERT_NO_FATAL_FAILURE(KiesInLijst(f, lang));
    // The shut list.
    f.cmbZittingen->grab();
    const QString zichtbaar = f.cmbZittingen->property("zichtbaar").toString();
    EXPECT_EQ(lang, f.cmbZittingen->toolTip());
    ASSERT_TRUE(zichtbaar.contains(QChar(0x2026))) << zichtbaar.toStdString();
    EXPECT_TRUE(lang.startsWith(zichtbaar.section(QChar(0x2026), 0, 0)));
    EXPECT_TRUE(lang.endsWith(zichtbaar.section(QChar(0x2026), 1)));
    EXPECT_LT(f.cmbZittingen->fontMetrics().horizontalAdvance(zichtbaar), f.cmbZittingen->width() - modHoofdvenster::Px(200));
    // The open list.
    f.cmbZittingen->showPopup();
    QAbstractItemView* lijst = f.cmbZittingen->view();
    for (int i = 0; i < f.cmbZittingen->count(); ++i)
        EXPECT_LE(lijst->fontMetrics().horizontalAdvance(f.cmbZittingen->itemText(i)) + modHoofdvenster::Px(100), lijst->viewport()->width())
            << f.cmbZittingen->itemText(i).toStdString();
    f.cmbZittingen->hidePopup();
    const QString afdruk = qEnvironmentVariable("TLM_SCHERMAFDRUKKEN");
    if (!afdruk.isEmpty()) f.grab().save(afdruk + "/paneel0_lang.png");
    // The yellow title box.
    const QString titel = f.txtZitting->text();
    EXPECT_EQ(lang, f.txtZitting->toolTip());
    EXPECT_LE(f.txtZitting->fontMetrics().horizontalAdvance(titel), f.txtZitting->width() - modHoofdvenster::Px(100)) << titel.toStdString();
    if (titel != lang) {
        ASSERT_TRUE(titel.contains(QChar(0x2026))) << titel.toStdString();
        EXPECT_TRUE(lang.startsWith(titel.section(QChar(0x2026), 0, 0)));
        EXPECT_TRUE(lang.endsWith(titel.section(QChar(0x2026), 1)));
    }
    // A short name stands whole, in 12 points.
    ASSERT_NO_FATAL_FAILURE(KiesInLijst(f, "Demo combitafel"));
    EXPECT_EQ(QStringLiteral("Demo combitafel"), f.txtZitting->text());
    EXPECT_EQ(12, f.txtZitting->font().pointSize());
}

TEST(frmMainAvond, OnleesbareZittingWordtNietGeaccepteerd) {
    Opstelling o(true);
    const QString zitdata = o.t.pad("Zittingen/Demo indeling/Zitdata.txt");
    QString inhoud = *tlm::LeesTekstBestand(zitdata);
    ASSERT_TRUE(inhoud.contains("2,15"));
    ASSERT_TRUE(tlm::SchrijfAtomair(zitdata, tlm::CodeerCp1252(inhoud.replace("2,15", "2,abc")).bytes().value()));
    frmMain& f = o.start();
    f.cmdKiesZitting->click();
    ASSERT_NO_FATAL_FAILURE(KiesInLijst(f, "Zomer week 4"));
    ASSERT_EQ(QStringLiteral("A"), f.cmbDummy->currentText());
    o.t.env.meldingen.getoond.clear();
    ASSERT_NO_FATAL_FAILURE(KiesInLijst(f, "Demo indeling"));
    EXPECT_EQ(QStringList({"Fout bij het inlezen van de zittinggegevens.\r\nMap 'Demo indeling', bestand 'Zitdata.txt', "
                           "regel 8.\r\n"}),
              o.teksten());
    EXPECT_LT(o.t.st.LijnTabel.bovenRij(), 1);  // nothing of "Zomer week 4" stays
    EXPECT_EQ(0, f.cmbDummy->count());
    // Nothing is offered on it: no seating, no deal files; a handler that runs all the same
    // reads the file again, says so, and starts nothing. Its header claims nothing.
    EXPECT_FALSE(f.cmdIndelen->isEnabled());
    EXPECT_FALSE(f.cmdSpelverdeling->isEnabled());
    EXPECT_EQ(QStringLiteral("Actieve zitting:"), f.Frame11->title());
    EXPECT_EQ(QString(), f.lblDatum->text());
    o.t.env.meldingen.getoond.clear();
    f.cmdIndelen_Click();
    f.cmdSpelverdeling_Click();
    EXPECT_EQ(2, o.teksten().filter("Fout bij het inlezen van de zittinggegevens.").size()) << o.teksten().join('|').toStdString();
    EXPECT_TRUE(o.t.env.processen.starts.empty());
    f.cmdOK->click();
    EXPECT_EQ(QStringLiteral("De zittinggegevens van 'Demo indeling' zijn niet te lezen (Zitdata.txt).\nKies een andere "
                             "zitting, of herstel het bestand en kies de zitting opnieuw."),
              o.teksten().back());
    EXPECT_TRUE(f.Fr[0]->isVisibleTo(&f));  // the choice goes on
    for (QPushButton* k : {f.cmdOverzicht, f.cmdGidsbriefjes, f.cmdContracten, f.cmdUitslagen})
        EXPECT_FALSE(k->isEnabled()) << k->objectName().toStdString();
    EXPECT_FALSE(QFileInfo::exists(o.t.pad("Zittingen/Demo indeling/HandCtr.txt")));
    // Repaired and chosen again, it is taken.
    ASSERT_TRUE(tlm::SchrijfAtomair(zitdata, tlm::CodeerCp1252(inhoud.replace("2,abc", "2,15")).bytes().value()));
    ASSERT_NO_FATAL_FAILURE(KiesInLijst(f, "Demo indeling"));
    f.cmdOK->click();
    EXPECT_TRUE(f.cmdContracten->isEnabled());
    EXPECT_EQ(2, o.t.st.LijnTabel.bovenRij());
}

namespace {

QByteArray Bytes(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Keys typed as a user types them: to the widget that has the focus.
void Typ(const QString& tekst) {
    for (QChar c : tekst) {
        QWidget* doel = QApplication::focusWidget();
        if (!doel) return;
        QKeyEvent druk(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(doel, &druk);
        QKeyEvent los(QEvent::KeyRelease, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(doel, &los);
    }
}
void Tab() {
    if (QWidget* doel = QApplication::focusWidget()) {
        QKeyEvent druk(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(doel, &druk);
    }
}
// A click as the window system gives it: the widget on top at the centre of `w` takes the
// focus when it is enabled and takes focus by clicking, and gets the click.
void KlikMetFocus(QWidget* w) {
    QWidget* doel = toets::OpZijnPlaats(w);
    if (doel && doel->isEnabled() && (doel->focusPolicy() & Qt::ClickFocus)) doel->setFocus(Qt::MouseFocusReason);
    toets::KlikOpPlaats(w);
}
// The window as the user has it: shown and active, so that a click gives the focus.
void Actief(frmMain& f) {
    f.show();
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    QApplication::processEvents();
}

}  // namespace

// A session whose line table could not be read is written by none of its settings: the
// date box, the boards per round and the two boxes stay off, and the routines behind them
// refuse the write. The file stays as it was, byte for byte.
TEST(frmMainAvond, OnleesbareZittingWordtDoorGeenInstellingOverschreven) {
    Opstelling o(true);
    const QString zitdata = o.t.pad("Zittingen/Demo indeling/Zitdata.txt");
    QString inhoud = *tlm::LeesTekstBestand(zitdata);
    ASSERT_TRUE(tlm::SchrijfAtomair(zitdata, tlm::CodeerCp1252(inhoud.replace("2,15", "2,abc")).bytes().value()));
    const QByteArray voor = Bytes(zitdata);
    frmMain& f = o.start();
    Actief(f);
    f.cmdKiesZitting->click();
    ASSERT_NO_FATAL_FAILURE(KiesInLijst(f, "Demo indeling"));
    ASSERT_EQ(1, o.teksten().size());
    for (QWidget* w : std::initializer_list<QWidget*>{f.txtZitdatum, f.cmbSPPR, f.chkZitTI, f.chkButlerZit})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // Click the empty date box, type a date, Tab; click the two boxes and the boards box.
    KlikMetFocus(f.txtZitdatum);
    EXPECT_NE(f.txtZitdatum, QApplication::focusWidget());
    Typ("09-12-2026");
    Tab();
    KlikMetFocus(f.chkButlerZit);
    KlikMetFocus(f.chkZitTI);
    KlikMetFocus(f.cmbSPPR);
    EXPECT_EQ(voor, Bytes(zitdata));
    EXPECT_FALSE(f.chkButlerZit->isChecked());
    EXPECT_EQ(1, o.teksten().size()) << o.teksten().join('|').toStdString();
    // Should a handler run all the same, the write is refused, named, and nothing changes.
    const QString weiger = "De zittinggegevens zijn niet gelezen en worden niet overschreven.\r\nMap 'Demo indeling', "
                           "bestand 'Zitdata.txt'.\r\nHerstel het bestand en kies de zitting opnieuw.\r\n";
    f.txtZitdatum->setText("09-12-2026");
    emit f.txtZitdatum->editingFinished();
    EXPECT_EQ(QString(), f.txtZitdatum->text());
    f.chkButlerZit->setChecked(true);
    f.chkButlerZit_Click();
    EXPECT_FALSE(f.chkButlerZit->isChecked());
    f.chkZitTI->setChecked(true);
    f.chkZitTI_Click();
    EXPECT_FALSE(f.chkZitTI->isChecked());
    f.cmbSPPR->setCurrentIndex(2);
    f.cmbSPPR_Click();
    EXPECT_EQ(voor, Bytes(zitdata));
    EXPECT_EQ(QStringList({weiger, weiger, weiger, weiger}), o.teksten().mid(1));
    EXPECT_EQ(0, o.t.st.PercentageTelling);
    EXPECT_EQ(0, o.t.st.TopIntegraal);
    // Another session is chosen: its boxes are on again and write.
    ASSERT_NO_FATAL_FAILURE(KiesInLijst(f, "Demo dinsdag"));
    for (QWidget* w : std::initializer_list<QWidget*>{f.txtZitdatum, f.chkZitTI, f.chkButlerZit})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    KlikMetFocus(f.txtZitdatum);
    ASSERT_EQ(f.txtZitdatum, QApplication::focusWidget());
    f.txtZitdatum->selectAll();
    Typ("09-12-2026");
    Tab();
    EXPECT_EQ(QStringLiteral("09-12-2026"), o.t.st.ZittingDatum);
    EXPECT_TRUE(tlm::LeesTekstBestand(o.t.pad("Zittingen/Demo dinsdag/Zitdata.txt"))->contains("\"09-12-2026\""));
    EXPECT_EQ(voor, Bytes(zitdata));
}

// A second record for a pair and board in the demo's contracts: the result of line A names it.
TEST(frmMainAvond, DubbelContractVoorEenPaarWordtGenoemd) {
    Opstelling o(true);
    const QString ctr = o.t.pad("Zittingen/Demo dinsdag/HandCtr.txt");
    ASSERT_TRUE(tlm::VoegRegelToe(ctr, "\"145\",\"1\",\"1\",\"1\",\"8\",\"1\",\"1\",\"N\",\"4\",\"R\",\"x\",\"-4\",\"K3\""));
    frmMain& f = o.start();
    f.cmdKiesZitting->click();
    ASSERT_NO_FATAL_FAILURE(KiesInLijst(f, "Demo dinsdag"));
    f.cmdOK->click();
    f.cmdUitslagen->click();
    o.t.env.meldingen.getoond.clear();
    f.cmdZittingUitslag->click();
    const QStringList t = o.teksten().filter("dubbel");
    ASSERT_FALSE(t.isEmpty()) << o.teksten().join('|').toStdString();
    EXPECT_TRUE(t.front().contains("1 contract(en) staan dubbel voor een paar en een spel; het laatste telt (eerste: "
                                   "sleutel 145, lijn 1, ronde 1, paren 8 - 1, spel 1; eerder: sleutel "))
        << t.front().toStdString();
}

// A text that is no date is not the session's date: the box gets the stored one back.
TEST(frmMainAvond, GeenDatumGeenZittingsdatum) {
    Opstelling o(true);
    const QString zitdata = o.t.pad("Zittingen/Demo dinsdag/Zitdata.txt");
    const QByteArray voor = Bytes(zitdata);
    frmMain& f = o.start();
    Actief(f);
    f.cmdKiesZitting->click();
    ASSERT_NO_FATAL_FAILURE(KiesInLijst(f, "Demo dinsdag"));
    KlikMetFocus(f.txtZitdatum);
    ASSERT_EQ(f.txtZitdatum, QApplication::focusWidget());
    f.txtZitdatum->selectAll();
    Typ("zaterdag");
    Tab();
    EXPECT_EQ(QStringList({"'zaterdag' is geen datum.\nGeef de datum van de zitting als dag-maand-jaar, bijvoorbeeld "
                           "01-12-2026."}),
              o.teksten());
    EXPECT_EQ(QStringLiteral("01-12-2026"), f.txtZitdatum->text());
    EXPECT_EQ(QStringLiteral("01-12-2026"), f.lblDatum->text());
    EXPECT_EQ(QStringLiteral("01-12-2026"), o.t.st.ZittingDatum);
    EXPECT_EQ(voor, Bytes(zitdata));
}

// A session without its pairs file is refused at "Akkoord", naming the file; its result file
// is not touched.
TEST(frmMainAvond, ZittingZonderParenbestandWordtGeweigerd) {
    Opstelling o(true);
    const QString sessie = o.t.pad("Zittingen/Demo dinsdag");
    const QByteArray perczit = Bytes(sessie + "/PercZit.txt");
    ASSERT_EQ(14, perczit.count('\n'));
    ASSERT_TRUE(QFile::remove(sessie + "/Spelers.txt"));
    frmMain& f = o.start();
    f.show();
    f.cmdKiesZitting->click();
    ASSERT_NO_FATAL_FAILURE(KiesInLijst(f, "Demo dinsdag"));
    o.t.env.meldingen.getoond.clear();
    toets::KlikOpPlaats(f.cmdOK);
    EXPECT_EQ(QStringList({"Het parenbestand van deze zitting ontbreekt:\n" +
                           QDir::toNativeSeparators(sessie + "/Spelers.txt") +
                           "\n\nDeel de zitting opnieuw in of zet een backup terug."}),
              o.teksten());
    EXPECT_TRUE(f.Fr[0]->isVisibleTo(&f));  // the choice goes on
    for (QPushButton* k : {f.cmdOverzicht, f.cmdGidsbriefjes, f.cmdContracten, f.cmdUitslagen})
        EXPECT_FALSE(k->isEnabled()) << k->objectName().toStdString();
    EXPECT_EQ(perczit, Bytes(sessie + "/PercZit.txt"));
    // A pairs file that seats none of the session's pairs is refused alike.
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(sessie + "/Spelers.txt", {"# leeg", "C01 1 - 2"}));
    o.t.env.meldingen.getoond.clear();
    toets::KlikOpPlaats(f.cmdOK);
    ASSERT_EQ(1, o.teksten().size());
    EXPECT_TRUE(o.teksten().front().startsWith("Het parenbestand van deze zitting bevat geen enkel paar van haar lijnen:\n"));
    EXPECT_FALSE(f.cmdUitslagen->isEnabled());
    EXPECT_EQ(perczit, Bytes(sessie + "/PercZit.txt"));
}

// A Zitdata.txt of random bytes: listed by its folder, last, never chosen for the user; chosen
// by hand it is named by folder, file and line.
TEST(frmMainAvond, ZitdataVanWillekeurigeBytesOnderZijnMap) {
    Opstelling o(true);
    o.t.st.ActieveZitting.clear();
    const QString map = o.t.pad("Zittingen/Kapotte avond");
    QDir().mkpath(map);
    ASSERT_TRUE(tlm::SchrijfAtomair(map + "/Zitdata.txt",
                                    QByteArray::fromHex("22ff220d0a22ff220d0a227a7a7a220d0a8f1e00c3a9ff2c0d0a7f4b2c2c0d0a")));
    frmMain& f = o.start();
    f.cmdKiesZitting->click();
    EXPECT_EQ(QStringList(), o.teksten());
    const int i = f.cmbZittingen->findText("Kapotte avond");
    ASSERT_EQ(f.cmbZittingen->count() - 1, i);
    EXPECT_NE(i, f.cmbZittingen->currentIndex());
    EXPECT_GE(f.cmbZittingen->currentIndex(), 0);
    // Remembered as the active session, it is not chosen either.
    o.t.st.ActieveZitting = "Kapotte avond";
    f.cmdKiesZitting->click();
    EXPECT_NE(i, f.cmbZittingen->currentIndex());
    EXPECT_EQ(QStringList(), o.teksten());
    ASSERT_NO_FATAL_FAILURE(KiesInLijst(f, "Kapotte avond"));
    EXPECT_EQ(QStringList({"Fout bij het inlezen van de zittinggegevens.\r\nMap 'Kapotte avond', bestand 'Zitdata.txt', "
                           "regel 4.\r\n"}),
              o.teksten());
}

TEST(frmMainAvond, SpellenPerRondeEnDatumVolgenDeZitting) {
    Opstelling o(true);
    frmMain& f = o.start();
    f.cmdKiesZitting->click();
    ASSERT_NO_FATAL_FAILURE(KiesInLijst(f, "Demo dinsdag"));
    EXPECT_EQ(QStringLiteral("3"), f.cmbSPPR->currentText());
    EXPECT_EQ(QStringLiteral("3"), MappenWaarde(o, "SpelPR="));
    ASSERT_NO_FATAL_FAILURE(KiesInLijst(f, "Demo combitafel"));
    EXPECT_EQ(QStringLiteral("4"), f.cmbSPPR->currentText());
    EXPECT_EQ(QStringLiteral("4"), MappenWaarde(o, "SpelPR="));
    // The grey date of the header follows a change of the date box.
    ASSERT_NO_FATAL_FAILURE(KiesInLijst(f, "Demo dinsdag"));
    EXPECT_EQ(QStringLiteral("01-12-2026"), f.lblDatum->text());
    f.txtZitdatum->setText("08-12-2026");
    emit f.txtZitdatum->editingFinished();
    EXPECT_EQ(QStringLiteral("08-12-2026"), f.lblDatum->text());
    EXPECT_EQ(QStringLiteral("08-12-2026"), o.t.st.ZittingDatum);
}

// "Aantal spellen per ronde" typed in the box and Enter: a value the session can have is
// taken; one it cannot (more than 99 boards for its 7 rounds, no boards, no whole number) is
// refused with a message, Zitdata.txt stays byte for byte, the box shows the stored value
// again and the session is taken with "Akkoord" as before.
TEST(frmMainAvond, GetyptAantalSpellenPerRondeAlleenAlsDeZittingHetKanHebben) {
    Opstelling o(true);
    frmMain& f = o.start();
    f.show();
    f.cmdKiesZitting->click();
    ASSERT_NO_FATAL_FAILURE(KiesInLijst(f, "Zomer week 1"));
    const QString zitdata = o.t.pad("Zittingen/Zomer week 1/Zitdata.txt");
    ASSERT_EQ(QStringLiteral("3"), f.cmbSPPR->currentText());
    const auto typ = [&](const QString& waarde) {
        QLineEdit* vak = f.cmbSPPR->lineEdit();
        vak->selectAll();
        for (QChar c : waarde) {
            QKeyEvent druk(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(vak, &druk);
        }
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(vak, &enter);
    };
    const struct {
        const char* waarde;
        const char* melding;  // what the message says; empty: taken
    } gevallen[] = {
        {"15", "Lijn A: het aantal spellen (kolom 4) wordt 105; een lijn kan ten hoogste 99 spellen hebben."},
        {"99", "Lijn A: het aantal spellen (kolom 4) wordt 693; een lijn kan ten hoogste 99 spellen hebben."},
        {"0", "'0' is geen aantal spellen per ronde"},
        {"abc", "'abc' is geen aantal spellen per ronde"},
        {"3,5", "'3,5' is geen aantal spellen per ronde"},
        {"4", ""},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.waarde);
        const QByteArray voor = Bytes(zitdata);
        const QString opgeslagen = f.cmbSPPR->currentText();
        o.t.env.meldingen.getoond.clear();
        typ(QString::fromLatin1(g.waarde));
        if (*g.melding) {
            ASSERT_EQ(1, o.teksten().size()) << o.teksten().join('|').toStdString();
            EXPECT_TRUE(o.teksten()[0].contains(QString::fromLatin1(g.melding))) << o.teksten()[0].toStdString();
            EXPECT_EQ(Bytes(zitdata), voor);
            EXPECT_EQ(f.cmbSPPR->currentText(), opgeslagen);
        } else {
            EXPECT_TRUE(o.teksten().isEmpty()) << o.teksten().join('|').toStdString();
            const auto g2 = tlm::LeesLijnTabel(*tlm::LeesTekstBestand(zitdata));
            ASSERT_TRUE(g2.ok);
            EXPECT_EQ(g2.tabel.waarde(1, 6), "4");
            EXPECT_EQ(g2.tabel.waarde(1, 4), "28");
            EXPECT_EQ(f.cmbSPPR->currentText(), "4");
        }
        EXPECT_EQ(f.cmbSPPR->count(), 7);  // a typed value is never added to the list
        // The session is taken as it is.
        o.t.env.meldingen.getoond.clear();
        f.cmdOK->click();
        EXPECT_TRUE(o.teksten().isEmpty()) << o.teksten().join('|').toStdString();
        EXPECT_TRUE(f.cmdContracten->isEnabled());
        f.cmdKiesZitting->click();
        ASSERT_NO_FATAL_FAILURE(KiesInLijst(f, "Zomer week 1"));
    }
}

// "Demo viertallen", a team evening without a movement (schema 0), chosen after "Demo
// dinsdag": the schema label is its own (no schema), not the Howell of the session before; it
// is taken; step 6 says in one message what it cannot do for it and makes no contracts file.
TEST(frmMainAvond, ViertallenzittingZonderSchemaEenMelding) {
    Opstelling o(true);
    frmMain& f = o.start();
    f.cmdKiesZitting->click();
    ASSERT_NO_FATAL_FAILURE(KiesInLijst(f, "Demo dinsdag"));
    ASSERT_TRUE(f.lblActSchema->text().startsWith("Howell")) << f.lblActSchema->text().toStdString();
    o.t.env.meldingen.getoond.clear();
    ASSERT_NO_FATAL_FAILURE(KiesInLijst(f, "Demo viertallen"));
    EXPECT_EQ(QStringLiteral("Geen schema (viertallen)"), f.lblActSchema->text());
    f.cmdOK->click();
    EXPECT_TRUE(o.teksten().isEmpty()) << o.teksten().join('|').toStdString();
    EXPECT_EQ(QStringLiteral("Geen schema (viertallen)"), f.lblActSchema->text());
    f.cmdContracten->click();
    ASSERT_EQ(1, o.teksten().size()) << o.teksten().join('|').toStdString();
    EXPECT_EQ(o.teksten()[0], QStringLiteral(
        "De zitting 'Demo viertallen' heeft geen schema (een viertallenzitting). Stap 6 kan daarvoor geen "
        "contractenbestand maken en geen contracten invoeren of importeren: de contracten en de uitslag van een "
        "viertallenavond komen uit het rekenprogramma en QuadriloNBB4."));
    EXPECT_FALSE(QFileInfo::exists(o.t.pad("Zittingen/Demo viertallen/HandCtr.txt")));
    EXPECT_FALSE(f.Fr[2]->isVisibleTo(&f));
}

TEST(frmMainAvond, ProgrammaOverzichtOpHetStartpaneelEnOpPapier) {
    Opstelling o(true);
    frmMain& f = o.start();
    ASSERT_TRUE(f.Fr[4]->isVisibleTo(&f));
    const QString tekst = f.Text1->toPlainText();
    for (const char* regel : {"\t\t\tTalmoro (TLM)\tOverzicht van de mogelijkheden van dit BRIDGE-RekenProgramma.",
                              "   - Parendrives, met minimaal 4 paren",
                              "   - Individuele drives voor 8 spelers.",
                              "   - Competities: maximaal 24 ronden à 52 zittingen.",
                              "   - Tot 26 lijnen en 32 paren per lijn.", "VRIJWARING", "Licentie en kosten"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(regel))) << regel;
    EXPECT_FALSE(tekst.contains("WERKWIJZE"));  // a normal start: no way of working
    // Back on the start panel after a step, the same overview.
    f.cmdKiesZitting->click();
    f.cmdOK->click();
    EXPECT_EQ(tekst, f.Text1->toPlainText());
    // "Print dit overzicht " prints that overview.
    f.cmdPrintOverzicht->click();
    ASSERT_EQ(1, o.printer.bestanden.size());
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext ontbreekt";
    QProcess p;
    p.start("pdftotext", {o.printer.bestanden.front(), "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString papier = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(papier.contains("Overzicht van de mogelijkheden van dit BRIDGE-RekenProgramma.")) << papier.left(300).toStdString();
    EXPECT_TRUE(papier.contains("VRIJWARING"));
}

TEST(frmMainAvond, ZonderDocumentenOfLedenGeenZittingsknoppen) {
    {
        TestStaat t;
        ZetProgrammaMappen(t.st, t.map.path());
        frmMain f(t.st);
        f.Laden();
        // The way of working is shown when the start-up stopped.
        EXPECT_TRUE(f.Text1->toPlainText().contains("Wat is, in het kort, de WERKWIJZE bij het spelen van een bridgezitting?"));
        for (QWidget* w : std::initializer_list<QWidget*>{f.cmdMonitor, f.cmdDiversen, f.txtSnelSpel, f.lblSpelinfo,
                                                          f.cmdHaalZitSpecs})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_TRUE(f.cmdEinde->isEnabled());
    }
    // Documents, but an empty member file: only the member register and "Einde".
    Opstelling o;
    frmMain& f = o.start();
    ASSERT_FALSE(f.cmdKiesZitting->isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{f.cmdMonitor, f.cmdDiversen, f.txtSnelSpel, f.lblSpelinfo,
                                                      f.cmdHaalZitSpecs})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(f.cmdRosterix->isEnabled());
    // With members the main choice frees Diversen again.
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(o.t.pad("TLMspelers/TLMspelers.txt"),
                                          {"\"1\",\"Jan\"", "\"2\",\"Piet\""}));
    f.cmdRosterix->click();
    f.Option1->click();
    EXPECT_TRUE(f.cmdDiversen->isEnabled());
    EXPECT_FALSE(f.cmdMonitor->isEnabled());  // no session chosen yet
}

namespace {
// The contract window as step 6 opens it on the demo's "Demo dinsdag", the main window shown.
frmContrIngWijz* OpenContractvenster(Opstelling& o) {
    frmMain& f = *o.f;
    f.zetOpener(nullptr);
    f.show();
    f.move(40, 0);
    f.cmdKiesZitting->click();
    KiesInLijst(f, "Demo dinsdag");
    f.cmdOK->click();
    f.cmdContracten->click();
    toets::KlikOpPlaats(f.cmdCtrIngeven);
    return f.findChild<frmContrIngWijz*>();
}
}  // namespace

TEST(frmMainAvond, ContractvensterOverHetHoofdvensterMetHoogteknop) {
    Opstelling o(true);
    o.start();
    frmContrIngWijz* c = OpenContractvenster(o);
    ASSERT_NE(nullptr, c);
    ASSERT_TRUE(c->isVisible());
    const QRect beeld = c->screen()->availableGeometry();
    EXPECT_EQ(o.f->frameGeometry().left(), c->frameGeometry().left());
    EXPECT_TRUE(beeld.contains(c->frameGeometry())) << c->frameGeometry().x() << "," << c->frameGeometry().y();
    EXPECT_EQ(qRound(7640 / 15.0), c->height());
    EXPECT_EQ(beeld.top() + (beeld.height() - c->frameGeometry().height()) / 2, c->frameGeometry().top());
    // The height spin beside the line choice: up makes it screen-high, down gives it back.
    ASSERT_NE(nullptr, c->VScroll3);
    EXPECT_TRUE(toets::Klikbaar(c->VScroll3));
    c->VScroll3->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(beeld.top() + qRound(20 / 15.0), c->frameGeometry().top());
    EXPECT_EQ(beeld.height() - qRound(800 / 15.0), c->height());
    c->VScroll3->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(qRound(7640 / 15.0), c->height());
    // Another line starts at the top of its grid.
    auto* balk = c->P0->verticalScrollBar();
    ASSERT_GT(balk->maximum(), 0);
    balk->setValue(balk->maximum());
    c->cmbDummy->setCurrentIndex(c->cmbDummy->findText("B"));
    emit c->cmbDummy->activated(c->cmbDummy->currentIndex());
    EXPECT_EQ(0, balk->value());
    c->close();
}

// A session without contracts, then the monitor fetches one from the terminals' database:
// the main window's header no longer says "(nog geen contracten)".
TEST(frmMainAvond, KopVolgtDeContractenDieDeMonitorOphaalt) {
    Opstelling o(true);
    const QString sessie = o.t.pad("Zittingen/Demo dinsdag");
    for (const char* n : {"HandCtr.txt", "PercZit.txt"}) QFile::remove(sessie + u'/' + QLatin1String(n));
    frmMain& f = o.start();
    f.zetOpener(nullptr);
    f.show();
    f.cmdKiesZitting->click();
    KiesInLijst(f, "Demo dinsdag");
    f.cmdOK->click();
    f.cmdContracten->click();
    f.cmdOKCtr->click();
    ASSERT_EQ(QStringLiteral("Actieve zitting: (nog geen contracten)"), f.Frame11->title());
    ASSERT_TRUE(platform::MaakSqliteBestand(
        sessie + "/TLM00.bws",
        "[ReceivedData] ID|Section|Table|Round|PairNS|PairEW|Board|NS/EW|Contract|Result|LeadCard|Remarks|DateLog|TimeLog\n"
        "1|1|1|1|8|1|2|N|2 H|+1|NULL|NULL|2026-11-26|20:02:00\n"));
    o.t.st.MonitorUitgebreid = 1;
    f.cmdMonitor->click();
    frmMonitor* m = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* mon = dynamic_cast<frmMonitor*>(w); mon && mon->isVisible()) m = mon;
    ASSERT_NE(nullptr, m) << o.teksten().join('|').toStdString();
    ASSERT_TRUE(m->chkBM1->isEnabled());
    m->chkBM1->setChecked(true);
    m->chkBron1_Click();
    m->cmdToon_Click();
    EXPECT_EQ(m->Label2->text(), "Er zijn 1 BRIDGEMATE-contracten opgehaald.");
    EXPECT_EQ(QStringLiteral("Actieve zitting: (er zijn al contracten)"), f.Frame11->title());
    m->close();
}

TEST(frmMainAvond, MonitorInHetContractvensterOpentDeMonitor) {
    Opstelling o(true);
    o.start();
    frmContrIngWijz* c = OpenContractvenster(o);
    ASSERT_NE(nullptr, c);
    EXPECT_TRUE(toets::Klikbaar(c->cmdMonitor)) << (toets::OpZijnPlaats(c->cmdMonitor)
                                                        ? toets::OpZijnPlaats(c->cmdMonitor)->objectName().toStdString()
                                                        : std::string("niets"));
    toets::KlikOpPlaats(c->cmdMonitor);
    QWidget* monitor = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == u"frmMonitor" && w->isVisible()) monitor = w;
    ASSERT_NE(nullptr, monitor) << o.teksten().join('|').toStdString();
    monitor->close();
    c->close();
    // In an individual session the button stays grey.
    o.t.st.IndivSchema = 1;
    frmContrIngWijz indiv(o.t.st);
    EXPECT_FALSE(indiv.cmdMonitor->isEnabled());
}

// With the contract window open beside the panel, the removal closes it first (its grid
// saved): a window left open would write every contract back at its next save or its close.
TEST(frmMainZitting, ContractenVerwijderenMetOpenContractvenster) {
    Opstelling o(true);
    o.start();
    frmMain& f = *o.f;
    const QString handctr = o.t.pad("Zittingen/Demo dinsdag/HandCtr.txt");
    ASSERT_TRUE(tlm::ContractenbestandHeeftContract(handctr));
    QPointer<frmContrIngWijz> c = OpenContractvenster(o);
    ASSERT_TRUE(c && c->isVisible());
    f.chkCtrBestVerw->click();
    f.cmdCtrBestVerw->click();
    EXPECT_TRUE(!c || !c->isVisible());
    if (c) c->close();
    QApplication::processEvents();
    EXPECT_FALSE(tlm::ContractenbestandHeeftContract(handctr));
    EXPECT_FALSE(QFileInfo::exists(o.t.pad("Zittingen/Demo dinsdag/PercZit.txt")));
}

// The contract window belongs to the session it was opened on. Step 3 closes it before
// another session is chosen; should the active session change all the same, the window
// writes nothing into the other session's contracts file, neither at a confirmed contract
// nor at its close.
TEST(frmMainAvond, ContractvensterSchrijftNietInEenAndereZitting) {
    Opstelling o(true);
    o.start();
    const QString dinsdag = o.t.pad("Zittingen/Demo dinsdag/HandCtr.txt");
    const QString butler = o.t.pad("Zittingen/Demo november Butler/HandCtr.txt");
    const QByteArray dinsdagVoor = Bytes(dinsdag), butlerVoor = Bytes(butler);
    ASSERT_FALSE(butlerVoor.isEmpty());
    frmMain& f = *o.f;
    {
        QPointer<frmContrIngWijz> c = OpenContractvenster(o);
        ASSERT_TRUE(c && c->isVisible());
        f.cmdOKCtr->click();
        f.cmdKiesZitting->click();
        EXPECT_TRUE(!c || !c->isVisible());  // closed before another session can be chosen
        KiesInLijst(f, "Demo november Butler");
        f.cmdOK->click();
        if (c) c->close();
        QApplication::processEvents();
        EXPECT_EQ(butlerVoor, Bytes(butler));
        EXPECT_EQ(dinsdagVoor, Bytes(dinsdag));
    }
    // The active session changed with the window open (as another way of choosing could):
    // the window keeps its hands off that session's file and says so.
    f.cmdKiesZitting->click();
    KiesInLijst(f, "Demo dinsdag");
    f.cmdOK->click();
    QPointer<frmContrIngWijz> c = OpenContractvenster(o);
    ASSERT_TRUE(c && c->Opslaan());
    ASSERT_TRUE(modHoofdvenster::MaakPaden(o.t.st, QStringLiteral("Demo november Butler")));
    o.t.env.meldingen.getoond.clear();
    EXPECT_FALSE(c->CtrW_naarBestand());
    EXPECT_TRUE(o.teksten().join('|').contains("Demo dinsdag")) << o.teksten().join('|').toStdString();
    c->close();
    QApplication::processEvents();
    EXPECT_TRUE(!c || !c->isVisible());
    EXPECT_EQ(butlerVoor, Bytes(butler));
    EXPECT_EQ(dinsdagVoor, Bytes(dinsdag));
}

namespace {
// Step 7 of the demo's "Demo dinsdag" as a top-integral result over its lines A and B.
// Talmoro started with PDFs on, "Demo dinsdag" chosen and step 7's results panel open.
frmMain& UitslagpaneelVanDemoDinsdag(Opstelling& o) {
    o.t.st.MaakPDF = 1;
    frmMain& f = o.start();
    f.show();
    f.cmdKiesZitting->click();
    KiesInLijst(f, "Demo dinsdag");
    f.cmdOK->click();
    f.cmdUitslagen->click();
    return f;
}

// "Toon/print TopInt-Zittinguitslag" shows the group's sheet; `tijdensStaat` runs while it
// is open (the session result file then holds the group's result). Its "Einde" takes the main
// window back to the start page and ends the look: the file holds each line's own result again.
void TopintegraalUitslagVanDemoDinsdag(Opstelling& o, const std::function<void()>& tijdensStaat = nullptr) {
    frmMain& f = *o.f;
    f.cmdKiesZitting->click();
    KiesInLijst(f, "Demo dinsdag");
    f.cmdOK->click();
    f.cmdUitslagen->click();
    f.chkUitslag_TI->click();
    ASSERT_TRUE(f.frameTI->isVisible() || f.frameTI->isVisibleTo(&f));
    ASSERT_EQ(QStringLiteral("AB"), o.t.st.TIlijnen);
    const auto naModaal = o.naModaal;
    o.naModaal = [&](QDialog& d) {
        if (naModaal) naModaal(d);
        if (d.objectName() == u"frmToonVerzamelst_TI" && tijdensStaat) tijdensStaat();
    };
    f.cmdZittingUitslag->click();
    o.naModaal = naModaal;
}

// The records of the session's result file by pair ("B5"); empty when it cannot be read.
QMap<QString, QStringList> PercZitRijen(Opstelling& o) {
    QMap<QString, QStringList> rij;
    const auto perczit = tlm::LeesTekstBestand(o.t.pad("Zittingen/Demo dinsdag/PercZit.txt"));
    if (!perczit) return rij;
    for (const QString& r : tlm::SplitsRegels(*perczit)) {
        tlm::ItemLezer l(r);
        if (const auto v = l.volgende(7)) rij[v->at(2)] = *v;
    }
    return rij;
}

// True when the session's result file holds the top-integral group's result (its scores with
// six decimals), false for each line's own; nothing when it does not read.
std::optional<bool> PercZitIsTopIntegraal(Opstelling& o) {
    const auto records = modVerzamelstaat::LeesPercZitRecords(o.t.pad("Zittingen/Demo dinsdag/PercZit.txt"));
    if (!records) return std::nullopt;
    return modVerzamelstaat::IsTopIntegraal(*records);
}

// The top-integral slips of the result just made, drawn on `v`.
auto TekenTIbriefjes(talmoro::Staat& st, const ScorebriefTI::Opties& opties, tlm::Opnamevlak& v) {
    frmMainUitslag::BouwTIparen(st);
    auto b = ScorebriefTI::BereidVoor(st, opties);
    tlm::TekenDocument(*ScorebriefTI::MaakDocument(st, b.gegevens, opties, b.indeling), v);
    return b;
}
}  // namespace

TEST(frmMainAvond, TopintegraalOverLijnenVanVerschillendeLengte) {
    // The demo's "Demo dinsdag": line A 8 pairs, 21 boards of 3 a round (schema 108, every
    // board group played at 4 tables); line B 6 pairs, 24 boards of 4 a round in 5 rounds
    // (schema 106: groups A-C at 3 tables, D-F at 2). Every contract is made the same, 3SA
    // by North made, so each board's matchpoints follow from how often it was played.
    // Worked out by hand (top of the group 2 x 7 - 2 = 12, the board played most: 7 tables):
    //  - boards 1..21 at 7 or 6 tables: all scores equal, 6 (or (5 + 1) x 7 / 6 - 1 = 6,0)
    //    for each pair: 50 %;
    //  - boards 22..24 (group F of line B only, 2 tables): 12 x 0,60 = 7,2 each;
    //  - B1, B2 (round 4) and B5, B6 (round 5) play group F: 17 x 6 + 3 x 7,2 = 123,6 over
    //    20 boards: 123,6 / (20 x 12) = 51,50 %; B3, B4 and all of line A: 50,00 %;
    //  - every pair of B played 20 boards (5 rounds of 4), every pair of A 21 (7 of 3).
    Opstelling o(true);
    const QString ctr = o.t.pad("Zittingen/Demo dinsdag/HandCtr.txt");
    QStringList regels;
    for (const QString& r : tlm::SplitsRegels(*tlm::LeesTekstBestand(ctr))) {
        if (r.isEmpty()) continue;
        QStringList v = r.split(',');
        ASSERT_EQ(13, v.size()) << r.toStdString();
        v[7] = "\"N\"", v[8] = "\"3\"", v[9] = "\"SA\"", v[10] = "\"\"", v[11] = "\"C\"", v[12] = "\"\"";
        regels << v.join(',');
    }
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(ctr, regels));
    o.start();
    // The file and the slips while the group's sheet is shown.
    QMap<QString, QStringList> rij;
    ScorebriefTI::Opties opties;
    opties.decimaalTeken = u',';
    tlm::Opnamevlak v(tlm::Paginaformaat::A4(tlm::Stand::Staand));
    int rondes = 0, spellen = 0;
    ASSERT_NO_FATAL_FAILURE(TopintegraalUitslagVanDemoDinsdag(o, [&] {
        EXPECT_EQ(7, o.t.st.AantalRondes);  // the longer line's rounds on the sheet
        rij = PercZitRijen(o);
        const auto b = TekenTIbriefjes(o.t.st, opties, v);
        rondes = b.gegevens.R;
        spellen = b.gegevens.B;
    }));
    EXPECT_EQ(std::optional<bool>(false), PercZitIsTopIntegraal(o));  // the look ended with the sheet
    ASSERT_EQ(14, rij.size());
    for (const char* p : {"B1", "B2", "B5", "B6"}) {
        EXPECT_NEAR(51.5, tlm::Val(QString(rij[p][4]).replace(',', '.')), 1e-6) << p;
        EXPECT_EQ(QStringLiteral("20"), rij[p][5]) << p;
    }
    for (const char* p : {"B3", "B4"}) {
        EXPECT_NEAR(50.0, tlm::Val(QString(rij[p][4]).replace(',', '.')), 1e-6) << p;
        EXPECT_EQ(QStringLiteral("20"), rij[p][5]) << p;
    }
    for (int a = 1; a <= 8; ++a) {
        const QString p = QStringLiteral("A%1").arg(a);
        EXPECT_NEAR(50.0, tlm::Val(QString(rij[p][4]).replace(',', '.')), 1e-6) << p.toStdString();
        EXPECT_EQ(QStringLiteral("21"), rij[p][5]) << p.toStdString();
    }
    // The slips agree with the sheet and show each line's own rounds.
    EXPECT_EQ(7, rondes);
    EXPECT_EQ(4, spellen);
    // Four pairs share the first place, ten the fifth.
    EXPECT_EQ(4u, v.zoekTeksten("Zitting%: (TI:AB) 51,50%   Rang:(1)").size());
    EXPECT_EQ(10u, v.zoekTeksten("Zitting%: (TI:AB) 50,00%   Rang:(5)").size());
    // B5's rounds: groups B, A, C, E, F of 4 boards (schema 106); A1's first: group A of 3.
    for (const char* reeks : {"(5-8)", "(1-4)", "(9-12)", "(17-20)", "(21-24)", "(1-3)"})
        EXPECT_FALSE(v.zoekTeksten(reeks).empty()) << reeks;
    EXPECT_TRUE(v.zoekTeksten("(5-7)").empty());  // no 3-board rounds of line B
}

TEST(frmMainAvond, TopintegraalBriefjesEnStaatGelijkOpDeDemo) {
    // The demo's own contracts: every pair's slip shows the percentage the sheet wrote.
    Opstelling o(true);
    o.start();
    // The file and the slips while the group's sheet is shown.
    QMap<QString, QStringList> rijen;
    ScorebriefTI::Opties opties;
    opties.decimaalTeken = u',';
    opties.chkZitRang = false;
    tlm::Opnamevlak v(tlm::Paginaformaat::A4(tlm::Stand::Staand));
    ASSERT_NO_FATAL_FAILURE(TopintegraalUitslagVanDemoDinsdag(o, [&] {
        rijen = PercZitRijen(o);
        TekenTIbriefjes(o.t.st, opties, v);
    }));
    // The percentage of the file as the sheet holds it, in single precision: its first 7
    // digits, then two decimals with a half going up ("00046.124996" is 46.12500, shown 46,13).
    // Worked out on the file's digits.
    QStringList staat;
    for (const QStringList& v : rijen) {
        const QStringList delen = QString(v.at(4)).replace(u'.', u',').trimmed().split(u',');
        const QString heel = QString::number(delen.value(0).toLongLong());
        const long long miljoensten = heel.toLongLong() * 1000000 + delen.value(1).leftJustified(6, u'0').toLongLong();
        long long stap = 1;  // the place of the 7th digit
        for (qsizetype i = heel.size() + 6 - 7; i > 0; --i) stap *= 10;
        const long long zeven = (miljoensten + stap / 2) / stap * stap;
        const long long honderdsten = (zeven + 5000) / 10000;
        staat << QStringLiteral("Zitting%: (TI:AB) ") + QString::number(honderdsten / 100) + u',' +
                     QString::number(honderdsten % 100).rightJustified(2, u'0') + u'%';
    }
    ASSERT_EQ(14, staat.size());
    QStringList briefjes;
    for (const QString& t : v.tekstregels())
        if (t.startsWith(QStringLiteral("Zitting%:"))) briefjes << t;
    staat.sort();
    briefjes.sort();
    EXPECT_EQ(staat.join(u'|').toStdString(), briefjes.join(u'|').toStdString());
}

namespace {
// What a command line tool prints for `args`; empty when it is not there.
QString Uitvoer(const QString& programma, const QStringList& args) {
    if (QStandardPaths::findExecutable(programma).isEmpty()) return QString();
    QProcess p;
    p.start(programma, args);
    if (!p.waitForFinished(30000)) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}
}  // namespace

// The top-integral slips rank each pair as the top-integral result ranks it, whatever result
// the session result file holds since; "pdf" makes one file for the group, named and titled
// after it. The step-7 button follows the choice of the result.
TEST(frmMainAvond, TopintegraalBriefjesRangenEnBestandVanDeGroep) {
    Opstelling o(true);
    o.t.st.MaakPDF = 1;
    frmMain& f = o.start();
    f.show();
    QMap<QString, QStringList> ti;
    ASSERT_NO_FATAL_FAILURE(TopintegraalUitslagVanDemoDinsdag(o, [&] { ti = PercZitRijen(o); }));
    ASSERT_EQ(14, ti.size());
    // Step 7 again: the box is unticked, as the file holds each line's own result, and the
    // button names line A again.
    f.cmdUitslagen->click();
    ASSERT_FALSE(f.chkUitslag_TI->isChecked());
    EXPECT_EQ(std::optional<bool>(false), PercZitIsTopIntegraal(o));
    EXPECT_EQ(QStringLiteral("Toon/print Zittinguitslag van lijn A"), f.cmdZittingUitslag->text());
    f.chkUitslag_TI->click();
    EXPECT_EQ(QStringLiteral("Toon/print TopInt-Zittinguitslag"), f.cmdZittingUitslag->text());
    f.chkUitslag_TI->click();
    EXPECT_EQ(QStringLiteral("Toon/print Zittinguitslag van lijn A"), f.cmdZittingUitslag->text());
    // Line A's result: the file now holds each line's own ranks.
    f.cmdZittingUitslag->click();
    const QMap<QString, QStringList> lijnen = PercZitRijen(o);
    ASSERT_EQ(14, lijnen.size());
    int anders = 0;
    for (auto it = ti.cbegin(); it != ti.cend(); ++it) anders += lijnen[it.key()][1] != it.value()[1];
    ASSERT_GT(anders, 0);  // the two results rank differently
    // The slips of the group, "pdf".
    f.cmdUitslagen->click();
    f.chkUitslag_TI->click();
    ASSERT_EQ(QStringLiteral("AB"), o.t.st.TIlijnen);
    o.t.env.meldingen.getoond.clear();
    o.naModaal = [](QDialog& d) {
        if (d.objectName() != u"frmScorebriefjes") return;
        auto* pdf = d.findChild<QPushButton*>("cmdMaakPDF_C");
        ASSERT_NE(nullptr, pdf);
        ASSERT_TRUE(pdf->isVisible());
        pdf->click();
    };
    f.cmdScorebriefjes->click();
    o.naModaal = nullptr;
    const QStringList pdfs = QDir(o.t.st.PDFMap).entryList({"*Scorebr*"}, QDir::Files, QDir::Name);
    ASSERT_EQ(1, pdfs.size()) << pdfs.join('|').toStdString();
    EXPECT_TRUE(pdfs.front().endsWith("_Scorebr_TopInt-AB.pdf")) << pdfs.front().toStdString();
    // One box for the one file.
    EXPECT_EQ(1, o.teksten().count("De PDF-Scorebriefjes van TopInt-AB zijn klaar.")) << o.teksten().join('|').toStdString();
    EXPECT_FALSE(o.teksten().contains("Gemaakt: PDF-Scorebriefjes voor TopInt-AB")) << o.teksten().join('|').toStdString();
    const QString pad = o.t.st.PDFMap + "/" + pdfs.front();
    if (const QString info = Uitvoer("pdfinfo", {pad}); !info.isEmpty())
        EXPECT_TRUE(info.contains(QRegularExpression("Title: +Scorebriefjes van TopInt-AB\n"))) << info.toStdString();
    // Each of the 14 slips shows the rank the top-integral result gives its pair.
    ScorebriefTI::Opties opties;
    opties.decimaalTeken = u',';
    tlm::Opnamevlak v(tlm::Paginaformaat::A4(tlm::Stand::Staand));
    TekenTIbriefjes(o.t.st, opties, v);
    const auto teksten = v.vanSoort(tlm::Opdrachtsoort::Tekst);
    int briefjes = 0;
    for (const tlm::Tekenopdracht& kop : teksten) {
        const QRegularExpressionMatch m = QRegularExpression("^([AB][1-8])  ").match(kop.tekst);
        if (!m.hasMatch()) continue;
        ++briefjes;
        const QString paar = m.captured(1);
        const tlm::Tekenopdracht* regel = nullptr;
        for (const tlm::Tekenopdracht& t : teksten)
            if (t.pagina == kop.pagina && std::abs(t.y - kop.y) < 2 && t.tekst.startsWith("Zitting%:")) regel = &t;
        ASSERT_NE(nullptr, regel) << paar.toStdString();
        EXPECT_TRUE(regel->tekst.endsWith("Rang:" + ti[paar][1])) << paar.toStdString() << ": " << regel->tekst.toStdString()
                                                                   << " (TI " << ti[paar][1].toStdString() << ")";
    }
    EXPECT_EQ(14, briefjes);
    // The PDF shows the same: A1 with its rank in the group.
    if (const QString tekst = Uitvoer("pdftotext", {"-layout", pad, "-"}); !tekst.isEmpty()) {
        const QRegularExpressionMatch a1 = QRegularExpression("A1 +[^\\n]*Rang:(\\S+)").match(tekst);
        ASSERT_TRUE(a1.hasMatch()) << tekst.left(400).toStdString();
        EXPECT_EQ(ti["A1"][1], a1.captured(1));
    }
}

// Step 7's "Topintegraal uitslag" and the session result file agree on every path that sets
// the box: "Demo dinsdag" is scored per line (A1 44,17 %, 7th of line A); a tick gives the file
// the group's result (A1 49,33 %, 11th of 14), and leaving step 7 ("Terug", or the group's
// sheet with its "Einde", which takes the main window to its start page) ends that look: the
// file holds each line's own again, as the box shows when step 7 opens again, also after
// another session was chosen in between. A file that still holds the group's result when
// step 7 opens (left by a program that was closed during a look) follows the box as well. A
// session set to be top-integral ("Deze zitting is Topintegraal") keeps its tick and its
// file on every path.
TEST(frmMainAvond, TopintegraalVakjeEnUitslagbestandOpElkPad) {
    Opstelling o(true);
    frmMain& f = UitslagpaneelVanDemoDinsdag(o);
    const auto a1 = [&o] {
        const QStringList r = PercZitRijen(o).value(QStringLiteral("A1"));
        return std::make_pair(modVerzamelstaat::LeesWaarde(r.value(4)), r.value(1));
    };
    // The box as step 7 shows it, and the kind of result the file holds.
    const auto zelfde = [&](const char* pad, bool ti) {
        SCOPED_TRACE(pad);
        EXPECT_TRUE(f.Fr[3]->isVisibleTo(&f));
        EXPECT_EQ(ti, f.chkUitslag_TI->isChecked());
        EXPECT_EQ(std::optional<bool>(ti), PercZitIsTopIntegraal(o));
        EXPECT_NEAR(ti ? 49.33 : 44.17, a1().first, 0.005);
        EXPECT_EQ(ti ? QStringLiteral("11") : QStringLiteral("7"), a1().second);
    };
    zelfde("step 7 opened", false);
    f.chkUitslag_TI->click();
    zelfde("ticked", true);
    f.cmdOKUitsl->click();
    EXPECT_TRUE(f.Fr[4]->isVisibleTo(&f));
    EXPECT_EQ(std::optional<bool>(false), PercZitIsTopIntegraal(o));  // at once, for the other programs
    f.cmdUitslagen->click();
    zelfde("\"Terug\" and step 7 again", false);
    f.chkUitslag_TI->click();
    zelfde("ticked again", true);
    f.cmdZittingUitslag->click();
    EXPECT_EQ("frmToonVerzamelst_TI", o.modaal.back());
    EXPECT_TRUE(f.Fr[4]->isVisibleTo(&f));  // the sheet's "Einde": the start page
    EXPECT_EQ(std::optional<bool>(false), PercZitIsTopIntegraal(o));
    f.cmdUitslagen->click();
    zelfde("the group's sheet, \"Einde\" and step 7 again", false);
    f.chkUitslag_TI->click();
    f.cmdOKUitsl->click();
    f.cmdKiesZitting->click();
    ASSERT_NO_FATAL_FAILURE(KiesInLijst(f, "Zomer week 1"));
    f.cmdOK->click();
    f.cmdKiesZitting->click();
    ASSERT_NO_FATAL_FAILURE(KiesInLijst(f, "Demo dinsdag"));
    f.cmdOK->click();
    f.cmdUitslagen->click();
    zelfde("another session and back", false);
    // The group's result left in the file by a look that never ended.
    f.chkUitslag_TI->click();
    const QByteArray groep = Bytes(o.t.pad("Zittingen/Demo dinsdag/PercZit.txt"));
    f.cmdOKUitsl->click();
    ASSERT_TRUE(tlm::SchrijfAtomair(o.t.pad("Zittingen/Demo dinsdag/PercZit.txt"), groep));
    f.cmdUitslagen->click();
    zelfde("a file left with the group's result", false);

    // The session set top-integral: ticked at opening, and so its file, also after "Terug".
    f.cmdOKUitsl->click();
    f.cmdKiesZitting->click();
    f.chkZitTI->click();
    ASSERT_TRUE(f.chkZitTI->isChecked());
    f.cmdOK->click();
    for (const char* pad : {"a top-integral session's step 7", "\"Terug\" and step 7 again", "its sheet, \"Einde\" and step 7 again"}) {
        f.cmdUitslagen->click();
        zelfde(pad, true);
        if (QByteArray(pad).startsWith("\"Terug\"")) {
            f.chkUitslag_TI->click();
            zelfde("unticked: each line's own result", false);
            f.chkUitslag_TI->click();
            f.cmdZittingUitslag->click();  // the sheet and its "Einde"
        } else {
            f.cmdOKUitsl->click();
        }
        EXPECT_EQ(std::optional<bool>(true), PercZitIsTopIntegraal(o)) << pad;
    }
}

// "Demo dinsdag" is scored per line. A look at its top-integral result (tick, "pdf") gives
// the session result file the group's figures while the box is ticked; unticking gives it
// each line's own again at once, so that the score slips made next ("pdf") show line A's
// figures, as line A's sheet has them: A1 44,17 % 7th and A4 39,17 % 8th of 8, not the
// group's 49,33 % 11th and 35,71 % 14th of 14.
TEST(frmMainAvond, TopintegraalKijkjeGeeftDeLijnuitslagTerug) {
    Opstelling o(true);
    frmMain& f = UitslagpaneelVanDemoDinsdag(o);
    const auto procent = [&o](const char* paar) {
        return modVerzamelstaat::LeesWaarde(PercZitRijen(o).value(QString::fromLatin1(paar)).value(4));
    };
    const auto rang = [&o](const char* paar) { return PercZitRijen(o).value(QString::fromLatin1(paar)).value(1); };
    const QMap<QString, QStringList> lijnen = PercZitRijen(o);  // the club's result, per line
    ASSERT_EQ(14, lijnen.size());
    ASSERT_NEAR(44.17, procent("A1"), 0.005);
    ASSERT_EQ(QStringLiteral("7"), rang("A1"));

    f.chkUitslag_TI->click();
    f.cmdMaakPDF_Z->click();
    // The group's figures as its sheet shows them, to two decimals.
    EXPECT_NEAR(49.33, procent("A1"), 0.005);
    EXPECT_EQ(QStringLiteral("11"), rang("A1"));
    EXPECT_NEAR(35.71, procent("A4"), 0.005);
    EXPECT_EQ(QStringLiteral("14"), rang("A4"));

    f.chkUitslag_TI->click();  // unticked: each line's own result, at once
    const QMap<QString, QStringList> terug = PercZitRijen(o);
    ASSERT_EQ(14, terug.size());
    for (auto it = lijnen.cbegin(); it != lijnen.cend(); ++it) {
        EXPECT_EQ(it.value()[1], terug[it.key()][1]) << it.key().toStdString();
        EXPECT_NEAR(modVerzamelstaat::LeesWaarde(it.value()[4]), modVerzamelstaat::LeesWaarde(terug[it.key()][4]), 1e-4)
            << it.key().toStdString();
    }
    EXPECT_NEAR(39.17, procent("A4"), 0.005);
    EXPECT_EQ(QStringLiteral("8"), rang("A4"));

    // "Toon/print Scorebriefjes", "pdf": line A's slips with line A's figures.
    o.t.env.meldingen.getoond.clear();
    o.naModaal = [](QDialog& d) {
        if (d.objectName() != u"frmScorebriefjes") return;
        auto* pdf = d.findChild<QPushButton*>("cmdMaakPDF_C");
        ASSERT_NE(nullptr, pdf);
        pdf->click();
    };
    f.cmdScorebriefjes->click();
    o.naModaal = nullptr;
    const QStringList pdfs = QDir(o.t.st.PDFMap).entryList({"*Scorebr_lijn-A*"}, QDir::Files, QDir::Name);
    ASSERT_EQ(1, pdfs.size()) << QDir(o.t.st.PDFMap).entryList().join('|').toStdString() << " "
                              << o.teksten().join('|').toStdString();
    if (const QString tekst = Uitvoer("pdftotext", {"-layout", o.t.st.PDFMap + "/" + pdfs.front(), "-"}); !tekst.isEmpty()) {
        for (const auto& [paar, kop] : {std::pair{"A1", "Zitting%:44[.,]17% +Rang:7"}, std::pair{"A4", "Zitting%:39[.,]17% +Rang:8"}}) {
            const QRegularExpressionMatch m =
                QRegularExpression(QStringLiteral("\\b") + paar + QStringLiteral(" [^\\n]*") + kop).match(tekst);
            EXPECT_TRUE(m.hasMatch()) << paar << ": " << tekst.left(1500).toStdString();
        }
        EXPECT_FALSE(tekst.contains("TI:")) << tekst.left(800).toStdString();
    }
}

// "pdf" of the top-integral result makes one PDF for the group, named and titled after its
// lines, said in one box; read back, it holds every pair of both lines once.
TEST(frmMainAvond, TopintegraalPdfIsEenBestandVoorDeGroep) {
    Opstelling o(true);
    o.t.st.MaakPDF = 1;
    frmMain& f = o.start();
    f.show();
    ASSERT_NO_FATAL_FAILURE(TopintegraalUitslagVanDemoDinsdag(o));
    f.cmdUitslagen->click();
    if (!f.chkUitslag_TI->isChecked()) f.chkUitslag_TI->click();
    ASSERT_EQ(QStringLiteral("AB"), o.t.st.TIlijnen);
    ASSERT_TRUE(talmoro::toets::Klikbaar(f.cmdMaakPDF_Z));
    ASSERT_EQ(0, o.t.st.Win2PDFaan);
    for (const QString& p : QDir(o.t.st.PDFMap).entryList(QDir::Files)) QFile::remove(o.t.st.PDFMap + "/" + p);
    o.t.env.meldingen.getoond.clear();
    talmoro::toets::KlikOpPlaats(f.cmdMaakPDF_Z);
    const QStringList pdfs = QDir(o.t.st.PDFMap).entryList({"*.pdf"}, QDir::Files, QDir::Name);
    ASSERT_EQ(1, pdfs.size()) << pdfs.join('|').toStdString();
    EXPECT_TRUE(pdfs.front().endsWith("_ZitUitslag_TopInt-AB.pdf")) << pdfs.front().toStdString();
    EXPECT_EQ(QStringList{"De PDF-Zittinguitslag van TopInt-AB is klaar."}, o.teksten());
    const QString pad = o.t.st.PDFMap + "/" + pdfs.front();
    if (const QString info = Uitvoer("pdfinfo", {pad}); !info.isEmpty())
        EXPECT_TRUE(info.contains(QRegularExpression("Title: +Zittinguitslag van TopInt-AB\n"))) << info.toStdString();
    const QString tekst = Uitvoer("pdftotext", {"-layout", pad, "-"});
    if (tekst.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) ontbreekt";
    EXPECT_TRUE(tekst.contains("Zittinguitslag (TopInt AB)")) << tekst.toStdString();
    for (const char* lijn : {"A", "B"})
        for (int p = 1; p <= (*lijn == 'A' ? 8 : 6); ++p) {
            const QRegularExpression rij(QStringLiteral("\\s%1%2\\s+\\S").arg(lijn).arg(p));
            EXPECT_EQ(1, tekst.count(rij)) << lijn << p << "\n" << tekst.toStdString();
        }
}

namespace {
// The pages of a PDF as Qt writes them: one "/Type /Page" object each.
int PdfPaginas(const QString& pad) {
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray b = f.readAll();
    return static_cast<int>(b.count("/Type /Page\n") + b.count("/Type /Page\r") + b.count("/Type /Page ") +
                            b.count("/Type /Page/") + b.count("/Type /Page>"));
}
}  // namespace

TEST(frmMainAvond, PdfVanDeFrequentiestatenPerLijn) {
    Opstelling o(true);
    frmMain& f = o.start();
    o.t.st.MaakPDF = 1;
    f.show();
    f.cmdKiesZitting->click();
    KiesInLijst(f, "Demo dinsdag");
    f.cmdOK->click();
    f.cmdUitslagen->click();
    ASSERT_TRUE(toets::Klikbaar(f.cmdMaakPdf_F));
    o.t.env.meldingen.getoond.clear();
    toets::KlikOpPlaats(f.cmdMaakPdf_F);
    // One PDF a line. Worked out by hand from the page layout (A4, 275 mm usable): a board's
    // table is 4,5 mm title + 33,3 mm deal (both lines have deal files) + 7 mm space =
    // 44,8 mm, so 6 boards a page; line A has 21 boards (4 pages), line B 24 (4 pages).
    const QStringList pdfs = QDir(o.t.st.PDFMap).entryList({"*.pdf"}, QDir::Files, QDir::Name);
    ASSERT_EQ(2, pdfs.size()) << pdfs.join('|').toStdString() << o.teksten().join('|').toStdString();
    EXPECT_TRUE(pdfs[0].contains("lijn-A")) << pdfs[0].toStdString();
    EXPECT_TRUE(pdfs[1].contains("lijn-B")) << pdfs[1].toStdString();
    EXPECT_EQ(4, PdfPaginas(o.t.st.PDFMap + "/" + pdfs[0]));
    EXPECT_EQ(4, PdfPaginas(o.t.st.PDFMap + "/" + pdfs[1]));
}

TEST(frmMainAvond, VerborgenKnoppenZijnTeKlikken) {
    Opstelling o(true);
    frmMain& f = o.start();
    f.zetOpener(nullptr);  // the program's own windows
    f.show();
    // The "?" of the logbook route on the contracts panel.
    f.cmdKiesZitting->click();
    KiesInLijst(f, "Demo dinsdag");
    f.cmdOK->click();
    f.cmdContracten->click();
    ASSERT_EQ(f.fraLogboek, f.cmdLBuitleg->parentWidget());
    const QString afdruk = qEnvironmentVariable("TLM_SCHERMAFDRUKKEN");
    if (!afdruk.isEmpty()) f.grab().save(afdruk + "/paneel2.png");
    EXPECT_TRUE(toets::Klikbaar(f.cmdLBuitleg));
    toets::KlikOpPlaats(f.cmdLBuitleg);
    EXPECT_EQ(QStringList({"frmLogboekHelp"}), o.modaal) << o.teksten().join('|').toStdString();
    f.cmdOKCtr->click();
    // The recovery button: Shift+Ctrl on the strip of the last backup shows it, on top.
    ASSERT_TRUE(toets::Klikbaar(f.lblLaBU));
    Druk(f.lblLaBU, Qt::ShiftModifier | Qt::ControlModifier);
    ASSERT_TRUE(f.cmdSvReverse->isVisible());
    EXPECT_TRUE(toets::Klikbaar(f.cmdSvReverse)) << (toets::OpZijnPlaats(f.cmdSvReverse)
                                                         ? toets::OpZijnPlaats(f.cmdSvReverse)->objectName().toStdString()
                                                         : std::string("niets"));
    toets::KlikOpPlaats(f.cmdSvReverse);
    EXPECT_EQ(QStringList({"frmLogboekHelp", "diaSvReverse"}), o.modaal) << o.teksten().join('|').toStdString();
}

namespace {
// The visible controls of `venster` (buttons, boxes, lists, labels with text) that lie over
// `w`, by object name; its own containers do not count.
QStringList ControlsOnder(QWidget* venster, QWidget* w) {
    const QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
    QStringList onder;
    for (QWidget* c : venster->findChildren<QWidget*>()) {
        if (c == w || c->isAncestorOf(w) || w->isAncestorOf(c) || !c->isVisible()) continue;
        const auto* l = qobject_cast<QLabel*>(c);
        const bool control = qobject_cast<QAbstractButton*>(c) || qobject_cast<QLineEdit*>(c) ||
                             qobject_cast<QComboBox*>(c) || qobject_cast<QAbstractScrollArea*>(c) ||
                             (l && !l->text().isEmpty());
        if (!control) continue;
        const QRect s = r.intersected(QRect(c->mapToGlobal(QPoint(0, 0)), c->size()));
        if (s.width() > 2 && s.height() > 2) onder << c->objectName();
    }
    return onder;
}
}  // namespace

// The recovery button, once shown, lies over no control of any panel: "Akkoord" stays to be
// clicked, and the button goes again when its window closes.
TEST(frmMainAvond, HerstelknopLigtNergensOverheen) {
    Opstelling o(true);
    frmMain& f = o.start();
    f.show();
    ASSERT_TRUE(toets::Klikbaar(f.lblLaBU));
    Druk(f.lblLaBU, Qt::ShiftModifier | Qt::ControlModifier);
    ASSERT_TRUE(f.cmdSvReverse->isVisible());
    f.cmdKiesZitting->click();
    KiesInLijst(f, "Demo dinsdag");
    ASSERT_TRUE(f.Fr[0]->isVisible());
    EXPECT_TRUE(toets::Klikbaar(f.cmdOK));
    EXPECT_TRUE(toets::Klikbaar(f.cmdSvReverse));
    for (int paneel = 0; paneel <= 5; ++paneel) {
        f.ToonFrame(paneel);
        EXPECT_EQ(QStringList(), ControlsOnder(&f, f.cmdSvReverse)) << "paneel " << paneel;
        EXPECT_TRUE(toets::Klikbaar(f.cmdSvReverse)) << "paneel " << paneel;
    }
    f.ToonFrame(2);
    EXPECT_TRUE(toets::Klikbaar(f.cmdOKCtr));
    f.ToonFrame(0);
    EXPECT_EQ(QStringList(), tlm::toets::KeurVenster(&f));
    toets::KlikOpPlaats(f.cmdSvReverse);
    EXPECT_EQ(QStringList({"diaSvReverse"}), o.opener.geopend.filter("diaSvReverse"));
    EXPECT_FALSE(f.cmdSvReverse->isVisible());
    toets::KlikOpPlaats(f.cmdOK);  // "Akkoord" takes the session
    EXPECT_TRUE(f.cmdUitslagen->isEnabled());
}

// "Deze zitting indelen" starts the seating program and waits for it without freezing the
// window: meanwhile the windows take no input but repaint, and the main window says what it
// waits for; when the seating program ends, all is as before. The program is a stand-in
// that ends when the test says so.
TEST(frmMainAvond, WachtenOpSeatoraZonderBevrorenVenster) {
    TestOmgeving env;
    platform::EchteProcessen echt;
    Omgeving omgeving{env.meldingen, env.register_, echt, env.vensters};
    QTemporaryDir map;
    Staat st(omgeving);
    st.ProgrammaMap = map.path();
    QDir().mkpath(map.filePath("Docs"));
    env.register_.zet(kPersonal, map.filePath("Docs"));
    KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), map.path());
    QFile::copy(QStringLiteral(TLM_BRONMAP "/talmoro/sessionstore/data/Schemas.txt"), map.filePath("Schemas.txt"));
    ZetProgrammaMappen(st, map.path());
    st.ActieveZitting = QStringLiteral("Demo indeling");
    // The seating program's stand-in: it runs until the file "klaar" is there (10 seconds at
    // most: a window that does not run its events while it waits never makes it).
    QDir().mkpath(map.filePath("bin"));
    st.BinMap = map.filePath("bin");
    const QString klaar = map.filePath("klaar");
    {
        QFile stub(map.filePath("bin/Seatora"));
        ASSERT_TRUE(stub.open(QIODevice::WriteOnly));
        stub.write(("#!/bin/sh\nn=0\nwhile [ ! -e '" + klaar + "' ] && [ $n -lt 500 ]; do sleep 0.02; n=$((n+1)); done\n")
                       .toUtf8());
        stub.close();
        stub.setPermissions(stub.permissions() | QFileDevice::ExeOwner);
    }
    frmMain f(st);
    f.kiesRekenprogramma = [] { return 2; };
    TestOpener opener{env.meldingen};
    f.zetOpener(&opener);
    f.toonModaal = [](QDialog& d) { d.close(); };
    echt.zetWachtscherm(&f.wachtscherm());
    f.Laden();
    f.show();
    f.cmdKiesZitting->click();
    ASSERT_NO_FATAL_FAILURE(KiesInLijst(f, "Demo indeling"));
    ASSERT_EQ(QStringLiteral("Deze zitting indelen"), f.cmdIndelen->text());
    ASSERT_TRUE(toets::Klikbaar(f.cmdIndelen));
    // Paints of the window while it waits.
    struct Verf : QObject {
        int keer = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++keer;
            return false;
        }
    } verf;
    f.midden->installEventFilter(&verf);
    int tikken = 0, verfVoor = 0;
    bool uit = false, gezegd = false, leesbaar = false, geklikt = false;
    QString tekst;
    QTimer tik;
    QObject::connect(&tik, &QTimer::timeout, [&] {
        ++tikken;
        if (tikken == 1) {
            uit = !f.isEnabled() && !f.cmdZitNieuw->isEnabled();
            gezegd = f.lblWacht->isVisible();
            tekst = f.lblWacht->text();
            leesbaar = toets::OpZijnPlaats(f.lblWacht) == f.lblWacht;
            // A click on a button meanwhile does nothing.
            const int voor = opener.geopend.size();
            toets::KlikOpPlaats(f.cmdZitNieuw);
            geklikt = opener.geopend.size() != voor;
            verfVoor = verf.keer;
            f.midden->update();  // as when another window moved over it
            if (const QString afdruk = qEnvironmentVariable("TLM_SCHERMAFDRUKKEN"); !afdruk.isEmpty())
                f.grab().save(afdruk + "/wacht.png");
        }
        if (tikken == 10) QFile(klaar).open(QIODevice::WriteOnly);
    });
    tik.start(30);
    toets::KlikOpPlaats(f.cmdIndelen);
    tik.stop();
    EXPECT_GE(tikken, 10);
    EXPECT_TRUE(uit);
    EXPECT_TRUE(gezegd);
    EXPECT_EQ(QStringLiteral("Even geduld: Talmoro wacht tot Seatora klaar is.\nDaarna gaat u hier verder."), tekst);
    EXPECT_TRUE(leesbaar);
    EXPECT_FALSE(geklikt);
    EXPECT_GT(verf.keer, verfVoor);  // repainted while it waited
    // Back as before.
    EXPECT_TRUE(f.isEnabled());
    EXPECT_FALSE(f.lblWacht->isVisible());
    EXPECT_TRUE(f.cmdZitNieuw->isEnabled());
    EXPECT_EQ(nullptr, QApplication::overrideCursor());
    EXPECT_EQ(QStringList(), env.meldingen.teksten());
}

TEST(frmMainAvond, UitslagpaneelLeesbaarOokTopintegraal) {
    Opstelling o(true);
    frmMain& f = UitslagpaneelVanDemoDinsdag(o);
    const QString afdruk = qEnvironmentVariable("TLM_SCHERMAFDRUKKEN");
    if (!afdruk.isEmpty()) f.grab().save(afdruk + "/paneel3_lijn.png");
    EXPECT_EQ(QStringList(), tlm::toets::KeurVenster(&f));
    f.chkUitslag_TI->click();
    ASSERT_TRUE(f.frameTI->isVisible());
    if (!afdruk.isEmpty()) f.grab().save(afdruk + "/paneel3_ti.png");
    EXPECT_EQ(QStringList(), tlm::toets::KeurVenster(&f));
    // In top-integral mode the frame's caption, its check boxes and the pdf buttons stay in sight.
    for (QWidget* w : std::initializer_list<QWidget*>{f.chkUitslag_TI, f.chkImpScores, f.chkNZOWuitslag, f.cmdMaakPDF_Z,
                                                      f.cmdMaakPDF_ZR, f.List2, f.cmdZittingUitslag})
        EXPECT_TRUE(w->isVisible() && toets::OpZijnPlaats(w) && (toets::OpZijnPlaats(w) == w || w->isAncestorOf(toets::OpZijnPlaats(w))))
            << w->objectName().toStdString() << " onder "
            << (toets::OpZijnPlaats(w) ? toets::OpZijnPlaats(w)->objectName().toStdString() : std::string("niets"));
    EXPECT_GE(f.frameTI->y(), f.fraZitUitslag->fontMetrics().height());  // under the caption "Zittinguitslag"
}

// --- The lock of the session, both ways ---

// Seatora seats "Demo indeling": step 3 warns when it is chosen and "Akkoord" does not take
// it; once Seatora is closed the same choice is taken, and Talmoro holds it.
TEST(frmMainZittingSlot, ZittingDieSeatoraIndeeltWordtNietGenomen) {
    Opstelling o(true);
    frmMain& f = o.start();
    f.Option1->click();
    const QString map = o.t.pad("Zittingen/Demo indeling");
    auto seatora = std::make_unique<tlm::toets::ZittingHouderProces>(tlm::toets::kSeatoraHouder, map);
    o.t.env.meldingen.getoond.clear();
    f.cmdKiesZitting->click();
    KiesInLijst(f, "Demo indeling");
    const QString waarschuwing = QStringLiteral(
        "Let op. De zitting 'Demo indeling' wordt in Seatora ingedeeld.\r\n\r\nZolang Seatora deze zitting open houdt, "
        "neemt Talmoro haar niet als actieve zitting: wat hier wordt ingevoerd, zou daar kunnen worden overschreven.\r\n"
        "Sluit eerst Seatora, of kies een andere zitting.");
    EXPECT_EQ(QStringList({waarschuwing}), o.teksten());
    f.cmdOK->click();
    EXPECT_EQ(QStringList({waarschuwing, waarschuwing}), o.teksten());  // "Akkoord" says it once more
    EXPECT_TRUE(f.Fr[0]->isVisibleTo(&f));  // still choosing
    EXPECT_FALSE(f.cmdContracten->isEnabled());
    EXPECT_TRUE(o.t.st.ZittingSlot.map().isEmpty());
    EXPECT_TRUE(o.t.st.LijnTabel.bovenRij() < 1);  // nothing of it was loaded

    seatora.reset();  // Seatora closed
    o.t.env.meldingen.getoond.clear();
    f.cmdOK->click();
    EXPECT_TRUE(o.teksten().isEmpty()) << o.teksten().join('|').toStdString();
    EXPECT_EQ(QStringLiteral("Demo indeling"), f.txtZitting->text());
    EXPECT_TRUE(f.cmdContracten->isEnabled());
    EXPECT_EQ(o.t.st.ZittingSlot.map(), QDir::cleanPath(map));
    QProcess ander;
    ander.start(QString::fromLocal8Bit(tlm::toets::kSeatoraHouder), {map});
    ASSERT_TRUE(ander.waitForFinished(10000));
    EXPECT_EQ(ander.exitCode(), 1);  // a Seatora not started by Talmoro cannot take it
}

// While the warning that Seatora holds the chosen session is open, nothing of the session
// shown before stands behind it: not its schema line (nor that line's tool tip), date, kind
// of scoring or pairs overview.
TEST(frmMainZittingSlot, WaarschuwingToontNietsVanDeVorigeZitting) {
    Opstelling o(true);
    frmMain& f = o.start();
    f.show();
    f.Option1->click();
    f.cmdKiesZitting->click();
    KiesInLijst(f, "Demo dinsdag");
    const QString schema = f.lblActSchema->text();
    ASSERT_FALSE(schema.trimmed().isEmpty());
    ASSERT_FALSE(f.lblDatum->text().isEmpty());
    const QString map = o.t.pad("Zittingen/Demo indeling");
    tlm::toets::ZittingHouderProces seatora(tlm::toets::kSeatoraHouder, map);
    QStringList achter;  // what the window shows behind the warning
    bool gezien = false;
    o.t.env.meldingen.bijTonen = [&](const tlm::TestMeldingen::Getoond& m) {
        if (!m.tekst.contains("wordt in Seatora ingedeeld")) return;
        gezien = true;
        if (const QString afdruk = qEnvironmentVariable("TLM_SCHERMAFDRUKKEN"); !afdruk.isEmpty())
            f.grab().save(afdruk + "/zitting_vast_waarschuwing.png");
        for (QLabel* l : f.findChildren<QLabel*>())
            if (l->isVisible() && (!l->text().isEmpty() || !l->toolTip().isEmpty()))
                achter << l->objectName() + u'=' + l->text() + u'|' + l->toolTip();
        for (QLineEdit* e : f.findChildren<QLineEdit*>())
            if (e->isVisible() && !e->text().isEmpty()) achter << e->objectName() + u'=' + e->text();
        for (QPlainTextEdit* e : f.findChildren<QPlainTextEdit*>())
            if (e->isVisible() && !e->toPlainText().isEmpty()) achter << e->objectName() + u'=' + e->toPlainText();
    };
    KiesInLijst(f, "Demo indeling");
    o.t.env.meldingen.bijTonen = nullptr;
    ASSERT_TRUE(gezien) << o.teksten().join('|').toStdString();
    const QString alles = achter.join('\n');
    EXPECT_FALSE(alles.contains(schema.trimmed())) << alles.toStdString();
    EXPECT_FALSE(alles.contains("Demo dinsdag")) << alles.toStdString();
    EXPECT_FALSE(alles.contains("01-12-2026")) << alles.toStdString();  // Demo dinsdag's date
    EXPECT_TRUE(alles.contains("txtZitting=Demo indeling")) << alles.toStdString();
    // And after it, the same.
    EXPECT_TRUE(f.lblActSchema->text().isEmpty());
    EXPECT_TRUE(f.lblActSchema->toolTip().isEmpty());
}

// A session Seatora holds is not read here, so none of its settings writes its Zitdata.txt:
// the boxes are off, and a handler that runs all the same is refused.
TEST(frmMainZittingSlot, ZittingDieSeatoraIndeeltWordtNietOverschreven) {
    Opstelling o(true);
    frmMain& f = o.start();
    f.Option1->click();
    const QString map = o.t.pad("Zittingen/Demo indeling");
    const QByteArray voor = Bytes(map + "/Zitdata.txt");
    tlm::toets::ZittingHouderProces seatora(tlm::toets::kSeatoraHouder, map);
    f.cmdKiesZitting->click();
    KiesInLijst(f, "Demo indeling");
    for (QWidget* w : std::initializer_list<QWidget*>{f.txtZitdatum, f.cmbSPPR, f.chkZitTI, f.chkButlerZit})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    o.t.env.meldingen.getoond.clear();
    f.txtZitdatum->setText("09-12-2026");
    emit f.txtZitdatum->editingFinished();
    f.chkButlerZit->setChecked(true);
    f.chkButlerZit_Click();
    f.cmbSPPR->setCurrentIndex(2);
    f.cmbSPPR_Click();
    EXPECT_EQ(voor, Bytes(map + "/Zitdata.txt"));
    EXPECT_EQ(3, o.teksten().filter("worden niet overschreven").size()) << o.teksten().join('|').toStdString();
}

// A lock that Talmoro left on another computer: step 3 warns and offers to open the
// session anyway, naming the risk. "Nee" leaves it, "Ja" takes it and its lock.
TEST(frmMainZittingSlot, SlotVanEenAndereComputer) {
    Opstelling o(true);
    frmMain& f = o.start();
    f.Option1->click();
    const QString slot = o.t.pad("Zittingen/Demo indeling/") + tlm::kZittingSlotBestand;
    {
        QFile b(slot);
        ASSERT_TRUE(b.open(QIODevice::WriteOnly));
        b.write("12345\nTalmoro\nanderepc\n");
    }
    o.t.env.meldingen.getoond.clear();
    o.t.env.meldingen.antwoorden = {tlm::Antwoord::Nee, tlm::Antwoord::Ja};
    f.cmdKiesZitting->click();
    KiesInLijst(f, "Demo indeling");
    ASSERT_EQ(1u, o.t.env.meldingen.getoond.size()) << o.teksten().join('|').toStdString();
    const auto& vraag = o.t.env.meldingen.getoond.front();
    EXPECT_EQ(tlm::Knoppen::JaNeeStandaardNee, vraag.knoppen);
    EXPECT_TRUE(vraag.tekst.startsWith("Let op. De zitting 'Demo indeling' is geopend in Talmoro.")) << vraag.tekst.toStdString();
    EXPECT_TRUE(vraag.tekst.contains("De zitting is geopend door Talmoro op de computer 'anderepc' (sinds "));
    EXPECT_TRUE(vraag.tekst.endsWith("Wilt u de zitting toch openen?"));
    EXPECT_TRUE(o.t.st.ZittingSlot.map().isEmpty());
    f.cmdOK->click();  // asked again: "Ja"
    EXPECT_EQ(2u, o.t.env.meldingen.getoond.size());
    EXPECT_EQ(QStringLiteral("Demo indeling"), f.txtZitting->text());
    EXPECT_TRUE(f.cmdContracten->isEnabled());
    EXPECT_FALSE(tlm::ZittingVastgehouden(o.t.pad("Zittingen/Demo indeling")));  // Talmoro's own now
    QFile b(slot);
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_TRUE(b.readAll().startsWith(QByteArray::number(QCoreApplication::applicationPid()) + "\n"));
}

// Step 3 of a competition: a session chosen in the competition window is held; "Annuleren"
// releases it (Talmoro then shows no session), "Akkoord" keeps it.
// A choice dropped in the competition window (another competition chosen in the list) lets go
// of its lock at once, before the window closes.
TEST(frmMainZittingSlot, LosgelatenKeuzeLaatHaarSlotLos) {
    talmoro::TestStaat t;
    tlm::toets::KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), t.map.path());
    ZetProgrammaMappen(t.st, t.map.path());
    t.st.ActieveCompetitie = QStringLiteral("Demo_najaar");
    frmCompetitie v(t.st);
    v.cmdToonRoZi_Click();
    v.cmdZ1_Click(4);  // round 2, session 1
    const QString slot = t.pad("Comps/Demo_najaar/Ronde-2/Zitting-1/") + tlm::kZittingSlotBestand;
    ASSERT_TRUE(QFile::exists(slot));
    v.cmbActComp->setCurrentIndex(v.cmbActComp->findText("Demo Voorjaarscompetitie"));
    v.cmbActComp_Click();
    EXPECT_FALSE(QFile::exists(slot));
    EXPECT_TRUE(t.st.ZittingSlot.map().isEmpty());
    // Chosen again and the board rebuilt ("Toon de zittingen"): let go as well.
    v.cmbActComp->setCurrentIndex(v.cmbActComp->findText("Demo_najaar"));
    v.cmbActComp_Click();
    v.cmdToonRoZi_Click();
    v.cmdZ1_Click(4);
    ASSERT_TRUE(QFile::exists(slot));
    v.cmdToonRoZi_Click();
    EXPECT_FALSE(QFile::exists(slot));
}

TEST(frmMainZittingSlot, AnnulerenLaatDeGekozenZittingLos) {
    Opstelling o(true);
    frmMain& f = o.start();
    f.zetOpener(nullptr);  // the program's own opener shows the competition window
    o.t.st.CompetitieModus = 1;
    o.t.st.ActieveCompetitie = QStringLiteral("Demo_najaar");
    const QString map = modComp::ZittingMap(o.t.st, QStringLiteral("Demo_najaar"), 1, 3).value_or(QString());
    ASSERT_FALSE(map.isEmpty());
    const QString slot = QDir(map).filePath(tlm::kZittingSlotBestand);
    for (const bool akkoord : {false, true}) {
        bool gehouden = false;
        o.naModaal = [&](QDialog& d) {
            auto* c = qobject_cast<frmCompetitie*>(&d);
            ASSERT_NE(c, nullptr);
            c->cmdZ1_Click(3);  // round 1, session 3
            gehouden = QFile::exists(slot);
            if (akkoord) c->cmdAkkoord_Click();
            else c->cmdAnnuleren_Click();
        };
        f.cmdKiesZitting->click();
        EXPECT_TRUE(gehouden);
        EXPECT_EQ(QFile::exists(slot), akkoord) << akkoord;
        EXPECT_EQ(tlm::ZittingVastgehouden(map), false);  // this program's own, or free
        EXPECT_EQ(f.cmdContracten->isEnabled(), akkoord);
        // The header: the session taken with its contracts ("Demo_najaar" round 1 session 3 is
        // played), or no session and no word about contracts.
        EXPECT_EQ(f.Frame11->title(), akkoord ? QStringLiteral("Actieve zitting: (er zijn al contracten)")
                                              : QStringLiteral("Actieve zitting:"));
        EXPECT_EQ(f.txtZitting->text().isEmpty(), !akkoord);
        if (!akkoord) {
            // Free for Seatora, which would otherwise say "in Talmoro geopend".
            tlm::toets::ZittingHouderProces seatora(tlm::toets::kSeatoraHouder, map);
            EXPECT_TRUE(seatora.vast);
        }
    }
    // Seatora seats that session: the competition window does not choose it.
    o.t.st.ZittingSlot.LaatLos();
    tlm::toets::ZittingHouderProces seatora(tlm::toets::kSeatoraHouder, map);
    o.t.env.meldingen.getoond.clear();
    o.naModaal = [&](QDialog& d) {
        auto* c = qobject_cast<frmCompetitie*>(&d);
        ASSERT_NE(c, nullptr);
        c->cmdZ1_Click(3);
        c->cmdAkkoord_Click();
    };
    f.cmdKiesZitting->click();
    ASSERT_EQ(2, o.teksten().size()) << o.teksten().join('|').toStdString();
    EXPECT_TRUE(o.teksten()[0].startsWith("Let op. De zitting 'Demo_najaar  Zitting-3 (Ronde-1)' wordt in Seatora ingedeeld."));
    EXPECT_EQ(QStringLiteral("U moet nog een zitting kiezen!"), o.teksten()[1]);
    EXPECT_FALSE(f.cmdContracten->isEnabled());
}


// --- The hand-over to the other programs ---

namespace {

// Runs the program's events for `ms` milliseconds.
void Verwerk(int ms) {
    for (int i = 0; i < ms / 10; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
}

// Runs the program's events until `klaar` holds, at most five seconds.
template <typename F>
bool WachtOp(F klaar) {
    for (int i = 0; i < 500 && !klaar(); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
    return klaar();
}

// Answers the competition window's question how the session is seated: a plain session.
struct GewoneZittingOpener : Vensteropener {
    explicit GewoneZittingOpener(TestStaat& t) : Vensteropener(t.env.meldingen), st(t.st) {}
    bool open(const QString& naam, Wijze) override {
        if (naam == u"diaBWScompzitting") st.BWSkeuze = 1;
        return true;
    }
    Staat& st;
};

}  // namespace

// Mappen.ini that cannot be written: choosing a session says so once, naming the file (not
// again at "Akkoord", nor when the session is chosen again); no other program is started on
// the session the file names instead, and once the file can be written the start goes on
// with the session on the screen.
TEST(frmMainOverdracht, MappenIniDieNietGeschrevenKanWorden) {
    Opstelling o(true);
    o.t.st.BinMap = "/bin-tlm";
    frmMain& f = o.start();
    f.show();
    f.Option1->click();
    const QString mappen = o.t.pad("Mappen.ini");
    ASSERT_EQ(QStringLiteral("Demo dinsdag"), MappenWaarde(o, "ACTZit="));
    const QByteArray voor = Bytes(mappen);
    const QString gemeld = QStringLiteral(
        "Het bestand Mappen.ini, waarin de andere programma's lezen welke zitting hier gekozen is, kon niet worden "
        "geschreven:\r\n") + QDir::toNativeSeparators(mappen) + QStringLiteral("\r\n");
    {
        tlm::toets::Onveranderbaar slot(mappen);
        ASSERT_TRUE(slot.gelukt);
        o.t.env.meldingen.getoond.clear();
        f.cmdKiesZitting->click();  // chooses "Demo dinsdag" again
        ASSERT_NO_FATAL_FAILURE(KiesInLijst(f, "Zomer week 1"));
        ASSERT_EQ(1, o.teksten().size()) << o.teksten().join('|').toStdString().c_str();
        EXPECT_TRUE(o.teksten()[0].startsWith(gemeld)) << o.teksten()[0].toStdString();
        EXPECT_TRUE(o.teksten()[0].endsWith("Zolang dat niet lukt, start Talmoro geen ander programma."));
        f.cmdOK->click();
        EXPECT_EQ(QStringLiteral("Zomer week 1"), f.txtZitting->text());
        EXPECT_EQ(1, o.teksten().size()) << o.teksten().join('|').toStdString();  // said once
        // The member register, which writes no hand-over of its own, is not started on it.
        ASSERT_TRUE(toets::Klikbaar(f.cmdRosterix));
        toets::KlikOpPlaats(f.cmdRosterix);
        ASSERT_EQ(2, o.teksten().size());
        EXPECT_TRUE(o.teksten()[1].startsWith(gemeld));
        EXPECT_TRUE(o.teksten()[1].endsWith("Rosterix is niet gestart: het zou een andere zitting krijgen dan die "
                                            "hier gekozen is.")) << o.teksten()[1].toStdString();

        // "Deze zitting indelen" would give Seatora "Demo dinsdag": it is not started.
        f.cmdKiesZitting->click();
        EXPECT_EQ(QStringLiteral("Zomer week 1"), f.cmbZittingen->currentText());
        EXPECT_EQ(2, o.teksten().size()) << o.teksten().join('|').toStdString();
        ASSERT_TRUE(toets::Klikbaar(f.cmdIndelen));
        toets::KlikOpPlaats(f.cmdIndelen);
        ASSERT_EQ(3, o.teksten().size());
        EXPECT_TRUE(o.teksten()[2].startsWith(gemeld));
        EXPECT_TRUE(o.teksten()[2].endsWith(
            "Seatora is niet gestart: het zou een andere zitting krijgen dan die hier gekozen is."));
        EXPECT_TRUE(o.t.env.processen.starts.empty());
        EXPECT_EQ(voor, Bytes(mappen));
        EXPECT_EQ(QStringLiteral("Demo dinsdag"), MappenWaarde(o, "ACTZit="));
    }
    // Writable again: Seatora starts on the session on the screen.
    o.t.env.meldingen.getoond.clear();
    toets::KlikOpPlaats(f.cmdIndelen);
    EXPECT_TRUE(o.teksten().isEmpty()) << o.teksten().join('|').toStdString();
    ASSERT_EQ(1u, o.t.env.processen.starts.size());
    EXPECT_EQ(QStringLiteral("/bin-tlm/Seatora"), o.t.env.processen.starts[0].programma);
    EXPECT_EQ(QStringLiteral("Zomer week 1"), MappenWaarde(o, "ACTZit="));
}

// Seatora seats "Demo indeling": when it is chosen here nothing is offered on it (seating,
// deal files, removal), and a handler that runs all the same writes no Mappen.ini for it
// and starts nothing. Once Seatora is closed the same choice offers it all again.
TEST(frmMainZittingSlot, ZittingDieSeatoraIndeeltBiedtNietsAan) {
    Opstelling o(true);
    o.t.st.BinMap = "/bin-tlm";
    frmMain& f = o.start();
    f.show();
    f.Option1->click();
    const QString map = o.t.pad("Zittingen/Demo indeling");
    auto seatora = std::make_unique<tlm::toets::ZittingHouderProces>(tlm::toets::kSeatoraHouder, map);
    f.cmdKiesZitting->click();
    ASSERT_NO_FATAL_FAILURE(KiesInLijst(f, "Demo dinsdag"));
    for (QWidget* w : std::initializer_list<QWidget*>{f.cmdIndelen, f.cmdSpelverdeling, f.chkZittingVerw})
        EXPECT_TRUE(toets::Klikbaar(w)) << w->objectName().toStdString();
    const QByteArray mappen = Bytes(o.t.pad("Mappen.ini"));
    ASSERT_EQ(QStringLiteral("Demo dinsdag"), MappenWaarde(o, "ACTZit="));
    o.t.env.meldingen.getoond.clear();
    ASSERT_NO_FATAL_FAILURE(KiesInLijst(f, "Demo indeling"));
    ASSERT_EQ(1, o.teksten().size());
    EXPECT_TRUE(o.teksten()[0].startsWith("Let op. De zitting 'Demo indeling' wordt in Seatora ingedeeld."));
    for (QWidget* w : std::initializer_list<QWidget*>{f.cmdIndelen, f.cmdSpelverdeling, f.chkZittingVerw})
        EXPECT_FALSE(toets::Klikbaar(w)) << w->objectName().toStdString();
    f.cmdIndelen_Click();
    f.cmdSpelverdeling_Click();
    ASSERT_EQ(3, o.teksten().size());
    EXPECT_TRUE(o.teksten()[1].startsWith("Let op. De zitting 'Demo indeling' wordt in Seatora ingedeeld."));
    EXPECT_TRUE(o.teksten()[2].startsWith("Let op. De zitting 'Demo indeling' wordt in Seatora ingedeeld."));
    EXPECT_TRUE(o.t.env.processen.starts.empty());
    EXPECT_EQ(mappen, Bytes(o.t.pad("Mappen.ini")));
    EXPECT_TRUE(QFileInfo::exists(map + "/Zitdata.txt"));

    seatora.reset();  // Seatora closed
    o.t.env.meldingen.getoond.clear();
    ASSERT_NO_FATAL_FAILURE(KiesInLijst(f, "Demo indeling"));
    EXPECT_TRUE(o.teksten().isEmpty()) << o.teksten().join('|').toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{f.cmdIndelen, f.cmdSpelverdeling, f.chkZittingVerw})
        EXPECT_TRUE(toets::Klikbaar(w)) << w->objectName().toStdString();
    EXPECT_EQ(QStringLiteral("Demo indeling"), MappenWaarde(o, "ACTZit="));
    toets::KlikOpPlaats(f.cmdIndelen);
    ASSERT_EQ(1u, o.t.env.processen.starts.size());
    EXPECT_EQ(QStringLiteral("/bin-tlm/Seatora"), o.t.env.processen.starts[0].programma);
}

// Seatora seats "Demo indeling": chosen after "Demo dinsdag", the header names it and shows
// nothing of the session chosen before (no schema, date, top-integral mark or deal files of
// "Demo dinsdag"), nor a claim about its contracts.
TEST(frmMainZittingSlot, ZittingDieSeatoraIndeeltToontAlleenWatBijHaarHoort) {
    Opstelling o(true);
    frmMain& f = o.start();
    f.show();
    f.Option1->click();
    f.cmdKiesZitting->click();
    ASSERT_NO_FATAL_FAILURE(KiesInLijst(f, "Demo dinsdag"));
    ASSERT_FALSE(f.lblActSchema->text().isEmpty());
    ASSERT_EQ(QStringLiteral("01-12-2026"), f.lblDatum->text());
    f.chkZitTI->setChecked(true);  // the box of a session of more than one line, as a club ticks it
    f.chkZitTI_Click();
    f.cmdOK->click();
    ASSERT_FALSE(f.lblTI->text().isEmpty());
    f.cmdKiesZitting->click();
    const QString map = o.t.pad("Zittingen/Demo indeling");
    tlm::toets::ZittingHouderProces seatora(tlm::toets::kSeatoraHouder, map);
    ASSERT_NO_FATAL_FAILURE(KiesInLijst(f, "Demo indeling"));
    EXPECT_EQ(QStringLiteral("Demo indeling"), f.txtZitting->text());
    EXPECT_EQ(QString(), f.lblActSchema->text());
    EXPECT_EQ(QString(), f.lblDatum->text());
    EXPECT_EQ(QString(), f.lblTI->text());
    EXPECT_EQ(QStringLiteral("Spelverd afwezig"), f.lblSPVDserie->text());
    EXPECT_EQ(QStringLiteral("Actieve zitting:"), f.Frame11->title());
}

// A session of a competition: "Indelen Zitting-3" hands its lock to the Seatora it starts,
// which it does not wait for. A second "Indelen Zitting-3" while that Seatora holds the
// session starts nothing and writes no Mappen.ini; once the Seatora has ended, the session
// is held here again, and no other program can take it.
TEST(frmMainZittingSlot, CompetitieZittingKomtTerugNaSeatora) {
    Opstelling o(true);
    o.t.st.BinMap = "/bin-tlm";
    frmMain& f = o.start();
    f.zetOpener(nullptr);  // the program's own opener shows the competition window
    o.t.st.CompetitieModus = 1;
    o.t.st.ActieveCompetitie = QStringLiteral("Demo_najaar");
    const QString map = QDir::cleanPath(modComp::ZittingMap(o.t.st, QStringLiteral("Demo_najaar"), 1, 3).value_or(QString()));
    ASSERT_FALSE(map.isEmpty());
    GewoneZittingOpener keuze(o.t);
    bool eerst = false, losGelaten = false, nietTweemaal = false, terug = false, nietVoorAnderen = false;
    QByteArray mappenTijdens, mappenNa;
    QStringList meldingen;
    o.naModaal = [&](QDialog& d) {
        auto* c = qobject_cast<frmCompetitie*>(&d);
        ASSERT_NE(c, nullptr);
        c->zetOpener(&keuze);
        QPushButton* indelen = c->findChild<QPushButton*>("cmdZ_3");
        ASSERT_NE(indelen, nullptr);
        ASSERT_EQ(QStringLiteral("Indelen Zitting-3"), indelen->text());
        o.t.env.meldingen.getoond.clear();
        indelen->click();
        auto& starts = o.t.env.processen.starts;
        eerst = starts.size() == 1 && starts[0].programma == u"/bin-tlm/Seatora" && !starts[0].wachten &&
                o.t.env.processen.lopend.size() == 1;
        if (!eerst) return;
        const qint64 pid = o.t.env.processen.lopend.front();
        losGelaten = o.t.st.ZittingSlot.map().isEmpty() && !QFileInfo::exists(map + "/" + tlm::kZittingSlotBestand);
        {
            // The Seatora started takes the session.
            tlm::toets::ZittingHouderProces seatora(tlm::toets::kSeatoraHouder, map);
            mappenTijdens = Bytes(o.t.pad("Mappen.ini"));
            o.t.env.meldingen.getoond.clear();
            indelen->click();
            meldingen = o.teksten().filter("Seatora");
            nietTweemaal = starts.size() == 1 && Bytes(o.t.pad("Mappen.ini")) == mappenTijdens;
            // While it runs, nothing is taken back.
            Verwerk(700);
            nietTweemaal = nietTweemaal && o.t.st.ZittingSlot.map().isEmpty();
        }
        o.t.env.processen.Beeindig(pid);  // Seatora ends
        terug = WachtOp([&] { return o.t.st.ZittingSlot.map() == map; });
        QProcess ander;
        ander.start(QString::fromLocal8Bit(tlm::toets::kSeatoraHouder), {map});
        nietVoorAnderen = ander.waitForFinished(10000) && ander.exitCode() == 1;
        c->cmdZ1_Click(3);
        c->cmdAkkoord_Click();
    };
    f.cmdKiesZitting->click();
    EXPECT_TRUE(eerst);
    EXPECT_TRUE(losGelaten);
    ASSERT_EQ(1, meldingen.size()) << meldingen.join('|').toStdString();
    EXPECT_EQ(QStringLiteral("Let op. De zitting 'Demo_najaar  Zitting-3 (Ronde-1)' is geopend in Seatora.\r\n\r\n"
                             "Seatora wordt er niet voor gestart: sluit eerst Seatora, of ga daar verder."),
              meldingen[0]);
    EXPECT_TRUE(nietTweemaal);
    EXPECT_TRUE(terug);
    EXPECT_TRUE(nietVoorAnderen);
    EXPECT_EQ(o.t.st.ZittingSlot.map(), map);
    EXPECT_TRUE(f.cmdContracten->isEnabled());
}

// "Demo dinsdag" with its pairs file cut short, as a cut copy leaves it: after A08 (line B
// gone) or after B03. "Akkoord" refuses it, naming the file and line B; a result computed
// all the same is refused as well, and PercZit.txt stays as it was, byte for byte (its 14
// records once became the 8 of line A).
TEST(frmMainAvond, ParenbestandDatLijnBMistWordtGeweigerd) {
    for (const int regels : {9, 12}) {
        SCOPED_TRACE(regels);
        Opstelling o(true);
        const QString sessie = o.t.pad("Zittingen/Demo dinsdag");
        const QByteArray perczit = Bytes(sessie + "/PercZit.txt");
        ASSERT_EQ(14, tlm::SplitsRegels(QString::fromLatin1(perczit)).size());
        const QStringList paren = tlm::SplitsRegels(*tlm::LeesTekstBestand(sessie + "/Spelers.txt"));
        ASSERT_EQ(15, paren.size());
        ASSERT_TRUE(tlm::SchrijfRegelsAtomair(sessie + "/Spelers.txt", paren.mid(0, regels)));
        frmMain& f = o.start();
        f.show();
        f.Option1->click();
        o.t.env.meldingen.getoond.clear();
        f.cmdKiesZitting->click();
        ASSERT_NO_FATAL_FAILURE(KiesInLijst(f, "Demo dinsdag"));
        f.cmdOK->click();
        const QString fout = QStringLiteral("Het parenbestand van deze zitting mist de paren van lijn B (") +
                             (regels == 9 ? QStringLiteral("alle 6 paren") : QStringLiteral("B04 t/m B06")) +
                             QStringLiteral("):\n") + QDir::toNativeSeparators(sessie + "/Spelers.txt") +
                             QStringLiteral("\n\nDeel de zitting opnieuw in of zet een backup terug.");
        EXPECT_EQ(QStringList{fout}, o.teksten());
        EXPECT_TRUE(f.Fr[0]->isVisibleTo(&f));  // still choosing
        EXPECT_FALSE(f.cmdUitslagen->isEnabled());
        // The result all the same, from the pairs as the file gives them.
        o.t.env.meldingen.getoond.clear();
        frmMainUitslag::cmdZittingUitslag_Click(o.t.st, f.uitslagVensters());
        EXPECT_EQ(1, o.t.st.LeesStatus);
        EXPECT_EQ(QStringList{"De uitslag wordt niet berekend.\n" + fout}, o.teksten());
        EXPECT_EQ(perczit, Bytes(sessie + "/PercZit.txt"));
    }
}

}  // namespace frmmain_test
