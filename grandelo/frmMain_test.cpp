// The main window on a small club and on a copy of the demo club, as a scorer starts it;
// the screens are kept as PNG files in the build folder to look at.
#include "Alleenlezentoets.h"
#include "Toetsbestanden.h"
#include "Bestandskenmerk.h"
#include "frmMain.h"

#include "Melding.h"
#include "Printen.h"
#include "Rooster.h"
#include "Staat.h"
#include "TestClub.h"
#include "diaUitvoer.h"
#include "Schuifvlak.h"
#include "Vensterkeuring.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include <QLineEdit>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QPushButton>

namespace frmmain_test {

// Every window these tests show is checked as it goes: it fits the small screen, its captions
// read whole and its controls lie side by side.
static const bool keuring = tlm::toets::KeurVenstersBijSluiten();

namespace {

QString PdfTekst(const QString& pad) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pad, QStringLiteral("-")});
    if (!p.waitForFinished(10000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString Lees(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

using tlm::toets::Bytes;

struct Venster {
    tlm::TestMeldingen m;
    grandelo::Staat st{m};
    tlm::TestPrinterkeuze keuze;
    std::unique_ptr<grandelo::frmMain> f;
    explicit Venster(const QString& map) {
        st.ProgrammaMap = map;
        keuze.pdfMap = map;
        f = std::make_unique<grandelo::frmMain>(st, keuze);
        f->lokaleBwsMap = map + "/GeenLokaleMap";
        f->show();
        f->Laden();
    }
};

// The choices FirstStartWithoutSettings saves, as the next start shows them: the kind, the
// points, the group and the one session, ticked.
void ToontDeBewaardeKeuzes(const Venster& w) {
    EXPECT_TRUE(w.m.teksten().isEmpty()) << w.m.teksten().join('|').toStdString();
    EXPECT_TRUE(w.f->chk2->isChecked());
    EXPECT_EQ(w.f->cmb6->currentText(), "5");
    EXPECT_EQ(w.f->lstGroepNrs->item(0)->checkState(), Qt::Checked);
    ASSERT_EQ(w.f->List1->count(), 1);
    EXPECT_EQ(w.f->List1->item(0)->checkState(), Qt::Checked);
}

}  // namespace

TEST(GrandeloVenster, FirstStartWithoutSettings) {
    grandelo_testclub::Club club;
    club.Zitting("Zittingen/Een", "2026-01-01", "A01 1 - 2\r\n", grandelo_testclub::Contract("1", 1, 1, 2, "N", "6", "C"));
    Venster v(club.dir.path());
    // "Einde" in the bottom right corner shows where the screen has room for the window; on a
    // screen too small for it (1280 x 720 at 125 %) the window scrolls one way only, and a
    // scroll brings "Einde" in view.
    QApplication::processEvents();
    EXPECT_NE(tlm::Schuift(v.f.get()), Qt::Horizontal | Qt::Vertical);
    if (!tlm::toets::PastZonderSchuiven(v.f.get())) tlm::toets::BrengInBeeld(v.f->cmdEinde);
    EXPECT_TRUE(tlm::toets::ToontHeel(v.f->cmdEinde));
    EXPECT_EQ(v.m.teksten(), QStringList({"\r\nFout bij het lezen van het slem.ini-bestand.\r\n"}));
    EXPECT_EQ(v.f->windowTitle(), "Maak een Grandelo");
    EXPECT_EQ(v.f->Frame1->title(), "Kies de gewenste zittingen.");
    EXPECT_EQ(v.f->List1->count(), 0);   // every kind box unticked
    EXPECT_FALSE(v.f->cmdHaalSlems->isEnabled());
    EXPECT_EQ(v.f->cmb6->count(), 10);
    EXPECT_EQ(v.f->cmb6down->itemText(5), "-5");
    EXPECT_EQ(v.f->lstGroepNrs->count(), 3);

    v.f->chk2->click();
    ASSERT_EQ(v.f->List1->count(), 1);
    EXPECT_EQ(v.f->Label8->text(), "(1)");
    v.m.getoond.clear();
    v.f->cmdHaalSlems_Click();
    EXPECT_EQ(v.m.teksten(), QStringList({"Er zijn nog geen zittingen gekozen!"}));
    EXPECT_FALSE(v.f->cmdToonGroep->isEnabled());

    v.f->List1->item(0)->setCheckState(Qt::Checked);
    v.f->lstGroepNrs->item(0)->setCheckState(Qt::Checked);
    v.f->cmb6->setCurrentIndex(4);
    v.f->cmdHaalSlems_Click();
    ASSERT_EQ(v.f->picP0->aantalRijen(), 2);
    EXPECT_EQ(v.f->picP0->rijen()[0][3].tekst, "5");
    EXPECT_TRUE(v.f->cmdUitvoer->isEnabled());

    // Saved and read back at the next start: kinds, points, groups and the ticked session.
    v.f->cmdSelSave_Click();
    Venster w(club.dir.path());
    ToontDeBewaardeKeuzes(w);
}

// The settings file after an editor left blanks and tabs behind every line: the next start
// has the same kinds, points, groups and ticked session as with the file as it was saved.
TEST(GrandeloVenster, InstellingenMetBlanksAchterElkeRegel) {
    grandelo_testclub::Club club;
    club.Zitting("Zittingen/Een", "2026-01-01", "A01 1 - 2\r\n", grandelo_testclub::Contract("1", 1, 1, 2, "N", "6", "C"));
    {
        Venster v(club.dir.path());
        v.f->chk2->click();
        ASSERT_EQ(v.f->List1->count(), 1);
        v.f->List1->item(0)->setCheckState(Qt::Checked);
        v.f->lstGroepNrs->item(0)->setCheckState(Qt::Checked);
        v.f->cmb6->setCurrentIndex(4);
        v.f->cmdSelSave_Click();
    }
    QString ini = Lees(club.pad("Slems.ini"));
    ASSERT_TRUE(ini.contains("CMB6=4\r\n")) << ini.toStdString();
    ini.replace("\r\n", " \t \r\n");
    {
        QFile f(club.pad("Slems.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(ini.toLatin1());
    }
    Venster w(club.dir.path());
    ToontDeBewaardeKeuzes(w);
}

// A session whose part in the list (its date and the first letters of its name, cut at their
// length) ends in a blank: ticked and saved, it stays ticked when the list is filled again,
// and at the next start.
TEST(GrandeloVenster, AangevinktDeelMetBlankAanHetEindeBlijftAangevinkt) {
    grandelo_testclub::Club club;
    // 36 letters, a blank, then more: the part keeps the 36 letters and the blank.
    const QString naam = QString(36, u'A') + QStringLiteral(" Bridge");
    club.Zitting("Zittingen/" + naam, "2026-01-01", "A01 1 - 2\r\n", grandelo_testclub::Contract("1", 1, 1, 2, "N", "6", "C"));
    {
        Venster v(club.dir.path());
        v.f->chk2->click();
        ASSERT_EQ(v.f->List1->count(), 1);
        ASSERT_TRUE(v.f->List1->item(0)->text().endsWith(naam)) << v.f->List1->item(0)->text().toStdString();
        v.f->List1->item(0)->setCheckState(Qt::Checked);
        v.m.getoond.clear();  // the start said that there were no settings yet
        v.f->cmdSelSave->click();
        EXPECT_TRUE(v.m.teksten().isEmpty()) << v.m.teksten().join('|').toStdString();
        // The list filled again: the kind off and on.
        v.f->chk2->click();
        ASSERT_EQ(v.f->List1->count(), 0);
        v.f->chk2->click();
        ASSERT_EQ(v.f->List1->count(), 1);
        EXPECT_EQ(v.f->List1->item(0)->checkState(), Qt::Checked);
    }
    EXPECT_TRUE(Lees(club.pad("Slems.ini")).contains("\r\n2026-01-01   " + QString(36, u'A') + "\r\n"))
        << Lees(club.pad("Slems.ini")).toStdString();
    Venster w(club.dir.path());
    ASSERT_EQ(w.f->List1->count(), 1);
    EXPECT_EQ(w.f->List1->item(0)->checkState(), Qt::Checked);
}

// Sessions without a date whose folders are named like a setting or a section ("FILTER=avond",
// "CHK1=1", "[Oud]"): ticked and saved, each is written as a ticked session line and read back
// so at the next start, ticked, while the filter and the kinds keep what was set; a session
// with a date is written as every version wrote it. Unticked and saved, its line goes.
TEST(GrandeloVenster, ZittingZonderDatumMetEenNaamAlsEenInstelling) {
    grandelo_testclub::Club club;
    const QStringList namen = {"FILTER=avond", "CHK1=1", "[Oud]"};
    for (const QString& naam : namen)
        club.Zitting("Zittingen/" + naam, "", "A01 1 - 2\r\n", grandelo_testclub::Contract("1", 1, 1, 2, "N", "6", "C"));
    club.Zitting("Zittingen/Een", "2026-01-01", "A01 1 - 2\r\n", grandelo_testclub::Contract("1", 1, 1, 2, "N", "6", "C"));
    const auto aangevinkt = [](const Venster& v) {
        QStringList r;
        for (int i = 0; i < v.f->List1->count(); ++i)
            if (v.f->List1->item(i)->checkState() == Qt::Checked) r << v.f->List1->item(i)->text().mid(18);
        r.sort();
        return r;
    };
    {
        Venster v(club.dir.path());
        v.f->chk2->click();
        ASSERT_EQ(v.f->List1->count(), 4);
        for (int i = 0; i < v.f->List1->count(); ++i) v.f->List1->item(i)->setCheckState(Qt::Checked);
        v.m.getoond.clear();
        v.f->cmdSelSave->click();
        EXPECT_TRUE(v.m.teksten().isEmpty()) << v.m.teksten().join('|').toStdString();
    }
    const QString ini = Lees(club.pad("Slems.ini"));
    EXPECT_TRUE(ini.startsWith("CHK1=0\r\n")) << ini.toStdString();
    for (const char* regel : {"\r\nFILTER=\r\n", "\r\nZIT=FILTER=avond\r\n", "\r\nZIT=CHK1=1\r\n", "\r\nZIT=[Oud]\r\n",
                              "\r\n2026-01-01   Een\r\n"})
        EXPECT_TRUE(ini.contains(QString::fromLatin1(regel))) << regel << "\n" << ini.toStdString();
    {
        Venster w(club.dir.path());
        EXPECT_TRUE(w.m.teksten().isEmpty()) << w.m.teksten().join('|').toStdString();
        EXPECT_TRUE(w.f->Text2->text().isEmpty()) << w.f->Text2->text().toStdString();
        EXPECT_FALSE(w.f->chk1->isChecked());
        EXPECT_TRUE(w.f->chk2->isChecked());
        ASSERT_EQ(w.f->List1->count(), 4);
        EXPECT_EQ(aangevinkt(w), QStringList({"CHK1=1", "Een", "FILTER=avond", "[Oud]"}));
        // "CHK1=1" unticked and saved: its line goes, the others stay.
        for (int i = 0; i < w.f->List1->count(); ++i)
            if (w.f->List1->item(i)->text().endsWith("CHK1=1")) w.f->List1->item(i)->setCheckState(Qt::Unchecked);
        w.f->cmdSelSave->click();
    }
    const QString na = Lees(club.pad("Slems.ini"));
    EXPECT_FALSE(na.contains("CHK1=1")) << na.toStdString();
    EXPECT_EQ(na.count("FILTER=avond"), 1) << na.toStdString();
    Venster x(club.dir.path());
    EXPECT_EQ(aangevinkt(x), QStringList({"Een", "FILTER=avond", "[Oud]"}));
}

// A file an older version wrote with a session without a date named "A=1" as its bare part: read
// as ticked (as that version read it), and written back once, with its key.
TEST(GrandeloVenster, OudeRegelVanEenZittingZonderDatumWordtEenmaalHerschreven) {
    grandelo_testclub::Club club;
    club.Zitting("Zittingen/A=1", "", "A01 1 - 2\r\n", grandelo_testclub::Contract("1", 1, 1, 2, "N", "6", "C"));
    {
        QFile f(club.pad("Slems.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("CHK1=0\r\nCHK2=1\r\nCHK2A=0\r\nCHK4=0\r\nCMB7=0\r\nCMB6=0\r\nCMB7D=0\r\nCMB6D=0\r\nCHKRANG=0\r\nCHKSPECS=0\r\n"
                "NULTO=0\r\nTEXT1=\r\nGRSTRING=\r\nFILTER=\r\nA=1\r\n");
    }
    Venster v(club.dir.path());
    ASSERT_EQ(v.f->List1->count(), 1);
    EXPECT_EQ(v.f->List1->item(0)->checkState(), Qt::Checked);
    v.f->cmdSelSave->click();
    const QString na = Lees(club.pad("Slems.ini"));
    EXPECT_TRUE(na.endsWith("\r\nFILTER=\r\nZIT=A=1\r\n")) << na.toStdString();
}

// A grouping text with a letter the settings file cannot hold: named at saving with the
// nearest letter; "Nee" saves nothing, "Ja" saves the proposal.
TEST(GrandeloVenster, TekstBuitenDeCodepaginaBijBewaren) {
    grandelo_testclub::Club club;
    Venster v(club.dir.path());
    v.f->Text1->setPlainText(QString::fromUtf16(u"Łódź:1-2"));
    v.m.getoond.clear();
    v.m.antwoorden = {tlm::Antwoord::Nee};
    v.f->cmdSelSave_Click();
    EXPECT_FALSE(QFile::exists(club.pad("Slems.ini")));
    ASSERT_EQ(v.m.teksten().size(), 1);
    EXPECT_TRUE(v.m.teksten()[0].startsWith(QString::fromUtf16(u"In het veld 'Groepering' staat 'Łódź:1-2'."))) << v.m.teksten()[0].toStdString();
    v.m.antwoorden = {tlm::Antwoord::Ja};
    v.f->cmdSelSave_Click();
    EXPECT_TRUE(Lees(club.pad("Slems.ini")).contains(QString::fromUtf16(u"TEXT1=Lódz:1-2"))) << Lees(club.pad("Slems.ini")).toStdString();
}

// The demo's team database with two entries added: table 1 corrects its 6 S = on board 3 to
// 5 S +1, and table 2 sends its 6 NT x +1 on board 3 again. As the tables last entered them
// (the demo's points: small slam made 2, down -1): Hanna Claes and Gijs Mertens (pair 4,
// North-South at table 2) 6 NT x +1 on board 3 (2) and 6 D -2 on board 15 (-1): 1; Fenna de
// Boer and Evert Groen (pair 1 at table 1) no slam left: 0. Every row counted would give 3
// and 2.
TEST(GrandeloVenster, DemoTeamdatabaseZoalsDeTafelsHetLaatstInvoerden) {
    QTemporaryDir club;
    tlm::toets::KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), club.path());
    const QString bws = club.filePath("Documenten/NBB-Rekenprogramma/BWSdata/vDemo viertallen.bws");
    {
        const QString naam = QStringLiteral("grandelo-demo-bws");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), naam);
            db.setDatabaseName(bws);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec("insert into ReceivedData values (9,1,1,1,3,1,3,0,'N','5 S','+1','SA','','2026-11-26','20:10:00')"));
            ASSERT_TRUE(q.exec("insert into ReceivedData values (10,1,2,1,3,4,2,0,'S','6 NT x','+1','SA','','2026-11-26','20:11:00')"));
            q.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(naam);
    }
    Venster v(club.path());
    ASSERT_TRUE(v.m.teksten().isEmpty()) << v.m.teksten().join('|').toStdString();
    // "NBB4-Viertallenzittingen" unticked and ticked: the team databases are read again.
    v.f->chk4->click();
    v.f->chk4->click();
    ASSERT_TRUE(v.f->chk4->isChecked());
    bool gevonden = false;
    for (int i = 0; i < v.f->List1->count(); ++i) {
        const bool deze = v.f->List1->item(i)->text().endsWith("VT-Demo viertallen ronde 1uitDoc");
        gevonden = gevonden || deze;
        v.f->List1->item(i)->setCheckState(deze ? Qt::Checked : Qt::Unchecked);
    }
    ASSERT_TRUE(gevonden);
    v.f->cmdHaalSlems_Click();
    std::map<QString, QString> totaal;
    for (const auto& rij : v.f->picP0->rijen()) totaal[rij[2].tekst] = rij[3].tekst;
    const std::map<QString, QString> verwacht = {
        {"Hanna Claes", "1"}, {"Gijs Mertens", "1"}, {"Fenna de Boer", "0"}, {"Evert Groen", "0"}};
    for (const auto& [naam, punten] : verwacht) {
        SCOPED_TRACE(naam.toStdString());
        // A player without a slam that counts has no row, or 0.
        if (punten == "0") {
            EXPECT_TRUE(!totaal.count(naam) || totaal[naam] == "0") << totaal[naam].toStdString();
            continue;
        }
        ASSERT_TRUE(totaal.count(naam));
        EXPECT_EQ(totaal[naam], punten);
    }
}

TEST(GrandeloVenster, DemoClubAllKindsCollectGroupAndOutput) {
    QTemporaryDir club;
    tlm::toets::KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), club.path());
    Venster v(club.path());
    ASSERT_TRUE(v.m.teksten().isEmpty()) << v.m.teksten().join('|').toStdString();
    EXPECT_TRUE(v.f->chk1->isChecked() && v.f->chk2->isChecked() && v.f->chk4->isChecked());
    EXPECT_TRUE(v.f->List1->findItems("VT-Demo viertallen ronde 1uitDoc", Qt::MatchEndsWith).size() == 1);
    EXPECT_EQ(v.f->aangevinkteZittingen().size(), 3) << v.f->aangevinkteZittingen().join("|").toStdString();
    EXPECT_EQ(v.f->Label18->text(), "(1)");
    v.f->grab().save(QStringLiteral(TLM_BINMAP "/../grandelo_demo_start.png"));

    v.f->cmdHaalSlems_Click();
    EXPECT_TRUE(v.m.teksten().isEmpty()) << v.m.teksten().join('|').toStdString();
    // The slam points of the first two sessions worked out by hand from their contracts, with
    // the demo's Slems.ini (small slam made 2, down -1; grand slam made 4, down -2; every
    // player of the demo's pairs is in a counted group). Both players of the declaring pair:
    //  Demo dinsdag: A01 6H= +2, 6SA-2 -1 -> 1; A02 6R+1, 6H= -> 4; A03 6R=, 6H= -> 4;
    //    A05 6SA=, 6K= -> 4; A07 6SA= -> 2; A08 6S= -> 2; B01 6H= -> 2; B02 6R= -> 2;
    //    B03 6K=, 6H+1, 6K+1 -> 6; B04 6K=, 6S+1, 6SA= -> 6.
    //  Demo_najaar round 1 session 1: A01 6S=, 6S= -> 4; A02 6K-1, 6H= -> 1; A03 6H-1 -> -1;
    //    A05 6K=, 6K+1 -> 4; A07 6K=, 6R-2 -> 1; B02 6R=, 6SA-1 -> 1; B03 6H= -> 2;
    //    B04 6K+1 -> 2; B06 6S+1 -> 2; B07 6S= -> 2.
    // (The pairs by key: A01 100001-100002 ... A08 100015-100016, B01 100017-100018 ...; in the
    // competition session B06 is 100027-100028 and B07 100029-100030.)
    ASSERT_EQ(v.f->aangevinkteZittingen().value(0).right(12), "Demo dinsdag");
    ASSERT_TRUE(v.f->aangevinkteZittingen().value(1).endsWith("Demo_najaar"));
    {
        const std::map<int, std::pair<int, int>> verwacht = {
            {100001, {1, 4}}, {100002, {1, 4}}, {100003, {4, 1}}, {100004, {4, 1}}, {100005, {4, -1}},
            {100006, {4, -1}}, {100009, {4, 4}}, {100010, {4, 4}}, {100013, {2, 1}}, {100014, {2, 1}},
            {100015, {2, 0}}, {100016, {2, 0}}, {100017, {2, 0}}, {100018, {2, 0}}, {100019, {2, 1}},
            {100020, {2, 1}}, {100021, {6, 2}}, {100022, {6, 2}}, {100023, {6, 2}}, {100024, {6, 2}},
            {100027, {0, 2}}, {100028, {0, 2}}, {100029, {0, 2}}, {100030, {0, 2}}};
        std::set<int> gezien;
        for (const auto& sp : v.st.SlemPunten) {
            if (sp.sleutel == 0) continue;
            ASSERT_GE(sp.punten.size(), 2u);
            const auto w = verwacht.find(sp.sleutel);
            const std::pair<int, int> punten = w == verwacht.end() ? std::pair<int, int>{0, 0} : w->second;
            EXPECT_EQ(sp.punten[0], punten.first) << sp.sleutel;
            EXPECT_EQ(sp.punten[1], punten.second) << sp.sleutel;
            gezien.insert(sp.sleutel);
        }
        for (const auto& [sleutel, punten] : verwacht) EXPECT_TRUE(gezien.count(sleutel)) << sleutel;
    }
    ASSERT_GT(v.f->picP0->aantalRijen(), 4);
    EXPECT_EQ(v.f->picP0->koppen().size(), 7);
    bool teamSpeler = false;
    for (const auto& rij : v.f->picP0->rijen()) teamSpeler = teamSpeler || rij[2].tekst == "Evert Groen";
    EXPECT_TRUE(teamSpeler);
    v.f->grab().save(QStringLiteral(TLM_BINMAP "/../grandelo_demo_ranking.png"));

    v.f->Text1->setPlainText("Dinsdag:1-20\nNajaar:1-20\nViertal:1-20");
    v.f->cmdToonGroep_Click();
    EXPECT_TRUE(v.m.teksten().isEmpty()) << v.m.teksten().join('|').toStdString();
    EXPECT_EQ(v.f->picP0->koppen().mid(4), QStringList({"Dinsdag", "Najaar", "Viertal"}));
    v.f->grab().save(QStringLiteral(TLM_BINMAP "/../grandelo_demo_gegroepeerd.png"));

    v.f->show();
    v.f->cmdUitvoer_Click(false);
    auto* d = v.f->uitvoer();
    ASSERT_NE(d, nullptr);
    d->show();
    EXPECT_EQ(d->windowTitle(), "Uitvoerkeuze");
    EXPECT_EQ(d->cmbkolbr->currentText(), "15");
    d->grab().save(QStringLiteral(TLM_BINMAP "/../grandelo_demo_uitvoer.png"));
    // The files the tooltip names are the files the buttons make.
    EXPECT_EQ(d->fraAnders->toolTip(), "Wordt opgeslagen als 'SlemHtml.html' (of 'SlemsCSV.csv') in de TLM-map 'Grandelo'.");
    d->cmdCSV->click();
    d->cmdHTML->click();
    d->cmdPDF->click();
    d->cmdPrinten->click();
    EXPECT_TRUE(Lees(club.filePath("Grandelo/SlemsCSV.csv")).startsWith("Rang;Naam;Totaal;Dinsdag;Najaar;Viertal\r\n"));
    // The demo club is called "Bridgeclub De Demo": its name is printed once, as it is.
    const QString html = Lees(club.filePath("Grandelo/SlemHtml.html"));
    EXPECT_TRUE(html.contains(">Bridgeclub De Demo<")) << html.toStdString();
    EXPECT_FALSE(html.contains("Bridgeclub Bridgeclub"));
    ASSERT_TRUE(QFile::exists(club.filePath("TLMpdfs/Grandelo.pdf")));
    QFile::remove(QStringLiteral(TLM_BINMAP "/../grandelo_demo.pdf"));
    QFile::copy(club.filePath("TLMpdfs/Grandelo.pdf"), QStringLiteral(TLM_BINMAP "/../grandelo_demo.pdf"));
    ASSERT_EQ(v.keuze.bestanden.size(), 1);
    const QString pdf = PdfTekst(club.filePath("TLMpdfs/Grandelo.pdf"));
    if (!pdf.isNull()) {
        EXPECT_TRUE(pdf.contains("Grandelo (per")) << pdf.toStdString();
        EXPECT_TRUE(pdf.contains("Viertal"));
        EXPECT_TRUE(pdf.contains("Evert Groen"));
        EXPECT_TRUE(pdf.contains("Bridgeclub De Demo")) << pdf.toStdString();
        EXPECT_FALSE(pdf.contains("Bridgeclub Bridgeclub")) << pdf.toStdString();
    }
    EXPECT_EQ(v.m.teksten().size(), 3);   // the three files are reported

    v.f->cmdToelichting_Click();
    ASSERT_NE(v.f->toelichting(), nullptr);
    EXPECT_TRUE(v.f->toelichting()->Text1->toPlainText().contains("Voorbeeld 3e regel:  Viert:13-18"));
    v.f->toelichting()->show();
    v.f->toelichting()->grab().save(QStringLiteral(TLM_BINMAP "/../grandelo_demo_toelichting.png"));
    v.f->toelichting()->close();
    d->close();
    v.f->close();
}

// The team-session folder gets the read-only mark after the window opened: reading the team
// databases again ("NBB4-Viertallenzittingen" unticked and ticked) says so once, naming the
// folder, and removes and writes nothing; the list still shows the team session on disk.
TEST(GrandeloVenster, TeamzittingenInEenMapDieAlleenLezenWerd) {
    QTemporaryDir club;
    tlm::toets::KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), club.path());
    Venster v(club.path());
    ASSERT_TRUE(v.m.teksten().isEmpty()) << v.m.teksten().join('|').toStdString();
    const QString teams = club.filePath("Documenten/NBB4-VTzittingSlems");
    const QString sessie = "VT-Demo viertallen ronde 1uitDoc";
    ASSERT_TRUE(QFile::exists(teams + "/" + sessie + "/HandCtr.txt"));
    const QStringList voor = tlm::toets::InhoudVan(teams);
    tlm::toets::MetAlleenLezen vast(teams);
    for (int keer = 0; keer < 2; ++keer) {
        v.f->chk4->click();
        v.f->chk4->click();
        ASSERT_TRUE(v.f->chk4->isChecked());
        EXPECT_EQ(tlm::toets::InhoudVan(teams), voor);
        EXPECT_EQ(v.f->List1->findItems(sessie, Qt::MatchEndsWith).size(), 1);
        EXPECT_EQ(v.f->Label18->text(), "(1)");
    }
    ASSERT_EQ(v.m.teksten().size(), 1) << v.m.teksten().join('|').toStdString();
    EXPECT_EQ(v.m.getoond[0].soort, tlm::MeldingSoort::Waarschuwing);
    EXPECT_TRUE(v.m.teksten()[0].startsWith("Er kan niets worden opgeslagen in de teamzittingen")) << v.m.teksten()[0].toStdString();
    EXPECT_TRUE(v.m.teksten()[0].contains("NBB4-VTzittingSlems")) << v.m.teksten()[0].toStdString();
}

// The settings file gets the read-only mark after the window opened: either save button names
// the file and the reason, and the file stays as it was.
TEST(GrandeloVenster, InstellingenInEenBestandDatAlleenLezenWerd) {
    for (const char* knop : {"cmdSelSave", "cmdSelSave1"}) {
        SCOPED_TRACE(knop);
        grandelo_testclub::Club club;
        Venster v(club.dir.path());
        v.f->cmdSelSave_Click();
        const QString ini = club.pad("Slems.ini");
        const QByteArray voor = Bytes(ini);
        ASSERT_TRUE(voor.contains("CMB6=-1\r\n")) << voor.constData();
        tlm::toets::MetAlleenLezen vast(ini);
        v.f->cmb6->setCurrentIndex(4);
        v.m.getoond.clear();
        v.f->findChild<QPushButton*>(knop)->click();
        ASSERT_EQ(v.m.teksten().size(), 1) << v.m.teksten().join('|').toStdString();
        EXPECT_EQ(v.m.getoond[0].soort, tlm::MeldingSoort::Waarschuwing);
        EXPECT_EQ(v.m.teksten()[0], "Het bestand 'Slems.ini' kan niet worden gemaakt!\r\n\r\n" + QDir::toNativeSeparators(ini) +
                                        ": het bestand heeft het kenmerk Alleen-lezen");
        EXPECT_EQ(Bytes(ini), voor);
    }
}

// An output file, or its folder, gets the read-only mark after the window opened: the button
// names the file and the reason, says no success, and the file stays as it was.
TEST(GrandeloVenster, UitvoerDieNietKanWordenGeschreven) {
    const struct {
        const char* knop;
        const char* bestand;
        bool map;   // the mark on the file's folder, else on the file
    } gevallen[] = {
        {"cmdCSV", "Grandelo/SlemsCSV.csv", false}, {"cmdHTML", "Grandelo/SlemHtml.html", false},
        {"cmdPDF", "TLMpdfs/Grandelo.pdf", false},  {"cmdCSV", "Grandelo/SlemsCSV.csv", true},
        {"cmdHTML", "Grandelo/SlemHtml.html", true}, {"cmdPDF", "TLMpdfs/Grandelo.pdf", true},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::string(g.knop) + (g.map ? " map" : " bestand"));
        QTemporaryDir club;
        tlm::toets::KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), club.path());
        Venster v(club.path());
        v.f->cmdHaalSlems_Click();
        ASSERT_GT(v.f->picP0->aantalRijen(), 0);
        v.f->cmdUitvoer_Click(false);
        ASSERT_NE(v.f->uitvoer(), nullptr);
        const QString pad = club.filePath(g.bestand);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(pad).path()));
        if (!g.map) grandelo_testclub::Schrijf(pad, "de lijst van gisteren\r\n");
        const QByteArray voor = Bytes(pad);
        tlm::toets::MetAlleenLezen vast(g.map ? QFileInfo(pad).path() : pad);
        v.m.getoond.clear();
        v.f->uitvoer()->findChild<QPushButton*>(g.knop)->click();
        ASSERT_EQ(v.m.teksten().size(), 1) << v.m.teksten().join('|').toStdString();
        const QString t = v.m.teksten()[0];
        EXPECT_TRUE(t.contains(QDir::toNativeSeparators(pad))) << t.toStdString();
        EXPECT_TRUE(t.contains("kenmerk Alleen-lezen")) << t.toStdString();
        EXPECT_FALSE(t.contains("met succes") || t.contains("is klaar")) << t.toStdString();
        EXPECT_EQ(Bytes(pad), voor);
        v.f->uitvoer()->close();
    }
}

}  // namespace frmmain_test
