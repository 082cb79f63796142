#include "frmSchemaWijz.h"

#include "SchemaVensters.h"
#include "diaCombiTafels.h"
#include "frmMain.h"

#include "TestStaat.h"
#include "Toetsbestanden.h"
#include "ZitdataBestand.h"
#include "modSchemaWijz.h"
#include "modSchemas.h"
#include "modMDB.h"
#include "modAlgemeen.h"
#include "Bestanden.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QCoreApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPointer>
#include <functional>
#include <gtest/gtest.h>

namespace frmschemawijz_test {

using namespace seatora;

const QStringList kSwSchemas{
    "00000011P11R06T06G06##Mitchell_X", "Schemanr:11", "        T01", "Ronde 1| 1- 2:A", "",
    "00000012P12R06T06G06##Mitchell_X", "Schemanr:12", "        T01", "Ronde 1| 1- 2:A", "",
    "00000013P11R06T06G06##Mitchell_X", "Schemanr:13", "        T01", "Ronde 1| 1- 2:A", "",
    "00000020P12R06T06G06##Een_naam_van_meer_dan_twintig_tekens", "Schemanr:20", "        T01", "Ronde 1| 1- 2:A", "",
    "00000030P12R06T06G06##INDIVIDUEEL_12", "Schemanr:30 INDIV", "        T01", "Ronde 1| 1- 2:A", "",
    "00000040P08R07T04G07##Howell_8", "Schemanr:40", "        T01", "Ronde 1| 1- 2:A", ""};

struct SwOpzet : TestStaat {
    SwOpzet() {
        schrijf("Schemas.txt", kSwSchemas);
        modSchemas::LeesSchemasTxt(st);
        st.ZittingenMap = pad("Zittingen");
        st.ActueleZitting = "Dinsdag 12";
        st.ZitiniBestand = pad("Zittingen/Dinsdag 12/Zitini.txt");
        st.WijzigenToegestaan = 1;
        QDir().mkpath(pad("Zittingen/Dinsdag 12"));
    }
    // Per line: pairs, schema number, rounds, boards per round, sit-out pair.
    void lijnen(const std::vector<std::array<const char*, 5>>& l) {
        st.LijnTabel.maak(static_cast<int>(l.size()), 15);
        for (int i = 1; i <= static_cast<int>(l.size()); ++i) {
            const auto& r = l[static_cast<size_t>(i - 1)];
            st.LijnTabel(i, 1) = QString::number(i);
            st.LijnTabel(i, 2) = QChar(64 + i);
            st.LijnTabel(i, 3) = r[0];
            st.LijnTabel(i, 12) = r[1];
            st.LijnTabel(i, 14) = r[2];
            st.LijnTabel(i, 6) = r[3];
            st.LijnTabel(i, 15) = r[4];
        }
    }
    tlm::TekstTabel geschreven() const {
        return tlm::LeesLijnTabel(QString::fromLatin1(lees("Zittingen/Dinsdag 12/Zitdata.txt"))).tabel;
    }
};

TEST(frmSchemaWijz, OpeningZoektSchemaVanDezelfdeNaam) {
    SwOpzet t;
    t.lijnen({{"11", "12", "6", "4", "0"}, {"8", "12", "6", "4", "0"}});
    frmSchemaWijz w(t.st);
    w.Form_Load();
    // 11 pairs: the lower of the two 11-pair schemas of that name; the table is written.
    EXPECT_EQ(t.st.LijnTabel(1, 12), "11");
    EXPECT_EQ(t.st.LijnTabel(1, 13), "6");
    EXPECT_EQ(t.st.LijnTabel(1, 4), "24");
    EXPECT_TRUE(w.rijPast(1));
    // 8 pairs: no such schema: red, no schema number, in the file too.
    EXPECT_FALSE(w.rijPast(2));
    EXPECT_EQ(t.st.LijnTabel(2, 12), "");
    const tlm::TekstTabel f = t.geschreven();
    EXPECT_EQ(f.waarde(1, 12), "11");
    EXPECT_EQ(f.waarde(2, 12), "");
    EXPECT_EQ(w.lblS[2]->text(), "  8-pa,  6-ro,  Mitchell_X");  // the former name, in red
    EXPECT_TRUE(w.lblS[2]->styleSheet().contains("red"));
    EXPECT_EQ(w.windowTitle(), "Lijnschema's aanpassen van zitting: 'Dinsdag 12'");

    // "Klaar" refuses while a row is red.
    w.cmdEindeOpzetten_Click();
    ASSERT_EQ(t.meldingen.teksten().size(), 1);
    EXPECT_TRUE(t.meldingen.teksten()[0].startsWith("De schema's van de lijn(en) kloppen niet. (rode tekst)"));
}

TEST(frmSchemaWijz, ZoekenEnWijzigenInDrieStappen) {
    SwOpzet t;
    t.lijnen({{"12", "12", "6", "2", "0"}, {"8", "40", "7", "3", "0"}});
    frmSchemaWijz w(t.st);
    w.Form_Load();
    w.cmbApa->setCurrentText("12");
    w.cmbAro->setCurrentText("6");
    w.cmdZoek_Click();
    ASSERT_EQ(w.combo1->count(), 3);
    EXPECT_EQ(w.combo1->itemText(0), "12-Paren, 6-Ronden, Mitchell_X  nr:12");
    EXPECT_EQ(w.combo1->itemText(1), "12-Paren, 6-Ronden, Een_naam_van_meer_da  nr:20");
    EXPECT_EQ(w.lblLijstTitel->text(), "Schema's voor 12-paren en 6-ronden:");
    EXPECT_EQ(w.lblAantal->text(), "3 schema's gevonden");

    // Step 1 enables the viewer only.
    w.combo1->setCurrentIndex(1);
    w.combo1_Click();
    EXPECT_FALSE(w.cmdSchemaOK->isEnabled());
    w.cmdToonSchemaNieuw_Click();
    EXPECT_TRUE(w.Text2->toPlainText().startsWith("Schemanr:20\n          T01\n"));
    // Step 2 on line A, then a look at line B's schema does not change the choice.
    w.cmdLS_Click(1);
    EXPECT_TRUE(w.cmdSchemaOK->isEnabled());
    EXPECT_EQ(w.cmdSchemaOK->text(), "Nieuwe Schema voor lijn A\nAkkoord?");
    w.lblS_Click(2);
    EXPECT_EQ(w.lblText1Titel->text(), "Actuele schema van lijn B");
    // Step 3.
    w.cmdSchemaOK_Click();
    EXPECT_EQ(t.st.LijnTabel(1, 12), "20");
    EXPECT_EQ(t.st.LijnTabel(1, 4), "12");
    EXPECT_EQ(t.meldingen.teksten().back(), "Schema voor lijn A is aangepast.");
    EXPECT_EQ(w.cmdSchemaOK->text(), "klaar");
    EXPECT_FALSE(w.cmdSchemaOK->isEnabled());
    EXPECT_EQ(t.geschreven().waarde(1, 12), "20");
    EXPECT_TRUE(w.lblS[1]->text().startsWith("12-pa,  6-ro,  Een_naam"));

    // A search that finds nothing.
    w.cmbApa->setCurrentText("32");
    w.cmdZoek_Click();
    EXPECT_EQ(w.combo1->count(), 0);
    EXPECT_EQ(w.lblLijstTitel->text(), "");
    EXPECT_EQ(w.lblAantal->text(), "0 schema's gevonden");
    // Step 2 without a choice shows the row's schema and keeps the big button off.
    w.cmdLS_Click(2);
    EXPECT_FALSE(w.cmdSchemaOK->isEnabled());
    EXPECT_EQ(w.gekozenLijn(), 0);
    EXPECT_TRUE(w.Text1->toPlainText().startsWith("Schemanr:40"));
}

TEST(frmSchemaWijz, IndividueelNietMengen) {
    SwOpzet t;
    t.lijnen({{"12", "12", "6", "2", "0"}, {"12", "30", "6", "2", "0"}});
    frmSchemaWijz w(t.st);
    w.Form_Load();
    w.cmdZoek_Click();  // 12 pairs, 6 rounds
    w.combo1->setCurrentIndex(0);
    w.combo1_Click();
    w.cmdLS_Click(1);
    EXPECT_TRUE(w.cmdSchemaOK->isEnabled());
    w.cmdLS_Click(2);  // an individual row may not take a pair schema
    EXPECT_FALSE(w.cmdSchemaOK->isEnabled());
    EXPECT_EQ(t.meldingen.teksten().back(),
              "Binnen een zitting mogen Individuele-schema's NIET gemengd worden met Paren-schema's.");
}

TEST(frmSchemaWijz, SpellenPerRondeEnMulti) {
    SwOpzet t;
    t.lijnen({{"12", "12", "6", "0", "0"}});
    frmSchemaWijz w(t.st);
    w.kiesSpellen = [&](int) {
        diaWijzigSPPR d(t.st, w.lblSP[1]->text().toInt());
        d.show();
        EXPECT_EQ(d.cmbSPPR->currentIndex(), -1);  // 0 preselects nothing
        d.cmbSPPR->setCurrentIndex(3);
        d.cmdOK_Click();
    };
    w.Form_Load();
    w.cmdSW_Click(1);
    EXPECT_EQ(t.st.LijnTabel(1, 6), "4");
    EXPECT_EQ(t.st.LijnTabel(1, 4), "24");
    EXPECT_EQ(w.lblSP[1]->text(), "4");
    EXPECT_EQ(t.geschreven().waarde(1, 4), "24");
    // Cancel changes nothing.
    w.kiesSpellen = [&](int) {
        diaWijzigSPPR d(t.st, 4);
        d.show();
        d.CancelButton->click();
    };
    w.cmdSW_Click(1);
    EXPECT_EQ(t.st.LijnTabel(1, 6), "4");

    // OK without a choice stores 0 boards and empties the row's value.
    w.kiesSpellen = [&](int) {
        diaWijzigSPPR d(t.st, 0);
        d.show();
        d.cmdOK->click();
    };
    w.cmdSW_Click(1);
    EXPECT_EQ(t.st.LijnTabel(1, 6), "0");
    EXPECT_EQ(t.st.LijnTabel(1, 4), "0");
    EXPECT_EQ(w.lblSP[1]->text(), "");

    w.chkMultiUit->setChecked(true);
    w.chkMultiUit_Click();
    EXPECT_EQ(t.st.MultiUit, 1);
    EXPECT_EQ(t.lees("Zittingen/Dinsdag 12/Zitini.txt"), QByteArray("1\r\n"));
}

TEST(frmSchemaWijz, NietMeerWijzigen) {
    SwOpzet t;
    t.st.WijzigenToegestaan = 0;
    t.lijnen({{"11", "12", "6", "4", "0"}});
    frmSchemaWijz w(t.st);
    w.show();
    w.Form_Load();
    EXPECT_FALSE(w.cmdLS[1]->isVisible());
    EXPECT_FALSE(w.cmdSW[1]->isVisible());
    EXPECT_FALSE(w.Text2->isVisible());
    EXPECT_TRUE(w.lblNietWijzigen->text().startsWith("Wijzigen niet meer toegestaan"));
    EXPECT_EQ(t.geschreven().waarde(1, 12), "11");  // the check still runs and writes
}

TEST(frmSchemaWijz, EindeVanHetOpzetten) {
    struct Geval {
        const char* naam;
        int lijnen;
        int stilzitten;
        bool topint;
        QString knop;
        QString melding;
        bool combitafels;
    };
    const std::vector<Geval> gevallen{
        {"een stilzit", 2, 1, false, "Klaar", "", false},
        {"twee stilzitten", 3, 2, false, "Volgende: Combitafels >>", "", true},
        {"topintegraal", 3, 3, true, "Volgende: Combitafels >>",
         "Deze zitting is ingesteld voor een Topintegraal uitslag, dan zijn combitafels niet mogelijk!", false},
        {"26 lijnen", 26, 0, false, "Klaar", "U kunt geen combitafels instellen omdat het maximum aantal lijnen (26)",
         false},
    };
    for (const Geval& g : gevallen) {
        SwOpzet t;
        std::vector<std::array<const char*, 5>> l;
        for (int i = 0; i < g.lijnen; ++i) l.push_back({"12", "12", "6", "2", i < g.stilzitten ? "12" : "0"});
        t.lijnen(l);
        if (g.topint) t.st.LijnTabel(1, 10) = "1";
        auto* w = new frmSchemaWijz(t.st);
        bool einde = false, combi = false;
        w->beeindigProgramma = [&] { einde = true; };
        w->openCombiTafels = [&] { combi = true; };
        w->Form_Load();
        EXPECT_EQ(w->cmdEindeOpzetten->text(), g.knop) << g.naam;
        w->cmdEindeOpzetten_Click();
        EXPECT_EQ(combi, g.combitafels) << g.naam;
        EXPECT_EQ(einde, !g.combitafels) << g.naam;
        if (g.melding.isEmpty()) EXPECT_TRUE(t.meldingen.teksten().isEmpty()) << g.naam;
        else EXPECT_TRUE(!t.meldingen.teksten().isEmpty() && t.meldingen.teksten()[0].startsWith(g.melding)) << g.naam;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(diaLijnToevoegen, AantalParen) {
    struct Geval {
        QString invoer;
        bool ok;
        int paren, geannuleerd;
    };
    for (const Geval& g : std::vector<Geval>{{"8", true, 8, 0}, {"5", true, 5, 0}, {"abc", true, 0, 0},
                                             {"99999", true, 0, 0}, {"12", false, 0, 1}}) {
        TestStaat t;
        diaLijnToevoegen d(t.st);
        d.show();
        EXPECT_EQ(d.cmbNL->currentText(), "8");
        EXPECT_EQ(t.st.DialoogGeannuleerd, 1);
        d.cmbNL->setCurrentText(g.invoer);
        (g.ok ? d.OKButton : d.CancelButton)->click();
        EXPECT_EQ(t.st.NieuweLijnParen, g.paren) << g.invoer.toStdString();
        EXPECT_EQ(t.st.DialoogGeannuleerd, g.geannuleerd) << g.invoer.toStdString();
    }
}

TEST(diaBekijkSchemas, ToontAlleSchemas) {
    SwOpzet t;
    diaBekijkSchemas d(t.st);
    d.show();
    const QString tekst = d.txtSchemas->toPlainText();
    EXPECT_TRUE(tekst.startsWith("00000011P11R06T06G06##Mitchell_X\nVoor 11 paren.\n\t  T01\nRonde 1| 1- 2:A\n\n"));
    EXPECT_TRUE(tekst.contains("00000030P12R06T06G06##INDIVIDUEEL_12\nINDIV\n"));
    EXPECT_TRUE(tekst.contains("00000040P08R07T04G07##Howell_8\nVoor 8 paren.\n"));
}

// The demo club's session of two lines with a sit-out each, from the pair board: the
// button "Volgende stap" transfers the board and opens the schema window on it.
//   SEATORA_SCHEMA_AFDRUK=/tmp/schema.png seatora_ui_test --gtest_filter=*VanafHetBord*
TEST(frmSchemaWijz, VanafHetBord) {
    TestStaat t;
    const QString bron = QStringLiteral(TLM_BRONMAP) + "/demo/club";
    QDirIterator it(bron, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString van = it.next();
        const QString naar = t.map.path() + van.mid(bron.size());
        QDir().mkpath(QFileInfo(naar).path());
        QFile::copy(van, naar);
    }
    const QString m = t.map.path();
    t.schrijf("Mappen.ini", {"TLMmap=" + m, "ZITmap=" + m + "/Zittingen", "SpeMap=" + m + "/TLMspelers",
                             "COMMAP=" + m + "/Comps", "ACTZit=Demo combitafel", "ONElin=0", "INDIVI=0", "WijzOk=1",
                             "Compet=0", "SpInde=0", "ZinfoF=Zitdata.txt", "ZspeFi=Spelers.txt", "AANTRO=5",
                             "WINMAP=" + m + "/Documenten"});
    frmMain f(t.st);
    f.VensterInstellen();
    f.show();
    f.Form_Load();
    ASSERT_GE(t.st.BordTabel.N(), 12);
    auto* knop = f.findChild<QPushButton*>("cmdSchemaWijz");
    ASSERT_NE(knop, nullptr);
    EXPECT_EQ(knop->text(), "Volgende stap: Naar Schema's  >>");
    frmSchemaWijz* w = cmdSchemaWijz_Click(f, t.st);
    ASSERT_NE(w, nullptr) << t.meldingen.teksten().join(" | ").toStdString();
    EXPECT_EQ(w->windowTitle(), "Lijnschema's aanpassen van zitting: 'Demo combitafel'");
    ASSERT_EQ(w->lblS.size(), 3u);
    EXPECT_EQ(w->lblS[1]->text(), "  6-pa,  5-ro,  Howell_6_paren");
    EXPECT_TRUE(w->rijPast(1));
    EXPECT_TRUE(w->rijPast(2));
    EXPECT_EQ(w->cmdEindeOpzetten->text(), "Volgende: Combitafels >>");
    // The session's MULTI switch file is named, and not made by opening (it reads as 0).
    EXPECT_EQ(t.st.ZitiniBestand, m + "/Zittingen/Demo combitafel/Zitini.txt");
    EXPECT_FALSE(QFile::exists(m + "/Zittingen/Demo combitafel/Zitini.txt"));
    w->cmbApa->setCurrentText("6");
    w->cmbAro->setCurrentText("5");
    w->cmdZoek_Click();
    w->combo1->setCurrentIndex(0);
    w->combo1_Click();
    w->cmdToonSchemaNieuw_Click();
    w->lblS_Click(1);
    const QString doel = qEnvironmentVariable("SEATORA_SCHEMA_AFDRUK");
    if (!doel.isEmpty()) {
        QApplication::processEvents();
        EXPECT_TRUE(w->grab().save(doel));
        EXPECT_TRUE(f.grab().save(doel + ".bord.png"));
    }
    // The board handed to the session cannot change while the schema window and the
    // combination-table window after it are open; a press on the board reaches nothing.
    EXPECT_FALSE(f.isEnabled());
    EXPECT_FALSE(f.bord()->isEnabled());
    w->beeindigProgramma = [] {};
    w->cmdEindeOpzetten_Click();  // "Volgende: Combitafels >>"
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    diaCombiTafels* combi = nullptr;
    for (QWidget* v : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<diaCombiTafels*>(v); d && d->isVisible()) combi = d;
    ASSERT_NE(combi, nullptr);
    EXPECT_FALSE(f.isEnabled());
    combi->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isEnabled());
}

// "Terug" of the schema window gives the board back to the user.
TEST(frmSchemaWijz, TerugGeeftHetBordWeerVrij) {
    DemoStaat t(QStringLiteral("Demo indeling"));
    frmMain f(t.st);
    f.show();
    f.Form_Load();
    frmSchemaWijz* w = cmdSchemaWijz_Click(f, t.st);
    ASSERT_NE(w, nullptr) << t.meldingen.teksten().join(" | ").toStdString();
    EXPECT_FALSE(f.isEnabled());
    w->cmdTerug_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isEnabled());
}

// The schema window works on the main window and its state: it does not outlive it.
TEST(frmSchemaWijz, GaatMetHetHoofdvenster) {
    DemoStaat t(QStringLiteral("Demo indeling"));
    QPointer<frmSchemaWijz> w;
    {
        frmMain f(t.st);
        f.show();
        f.Form_Load();
        w = cmdSchemaWijz_Click(f, t.st);
        ASSERT_FALSE(w.isNull()) << t.meldingen.teksten().join(" | ").toStdString();
        EXPECT_TRUE(w->isVisible());
    }
    EXPECT_TRUE(w.isNull());
    for (QWidget* v : QApplication::topLevelWidgets()) EXPECT_FALSE(v->isVisible()) << v->metaObject()->className();
}

// A change of a line that cannot be written to Zitdata.txt (the session folder made
// unwritable) is named, and the line table stays as the file has it.
TEST(frmSchemaWijz, NietBewaardeLijnwijzigingBlijftUit) {
    SwOpzet t;
    t.lijnen({{"12", "12", "6", "4", "0"}});
    ASSERT_TRUE(modMDB::SchrijfZitdata(t.st));
    const QByteArray voor = t.lees("Zittingen/Dinsdag 12/Zitdata.txt");
    const auto tabel = t.st.LijnTabel;
    tlm::toets::Onveranderbaar slot(t.pad("Zittingen/Dinsdag 12"));
    if (!slot.gelukt) GTEST_SKIP() << "chattr +i is not available here";
    const struct {
        const char* wat;
        std::function<void()> doe;
    } gevallen[] = {
        {"spellen per ronde", [&] { modSchemaWijz::ZetSpellenPerRonde(t.st, 1, 3); }},
        {"schema", [&] { modSchemaWijz::ZetSchema(t.st, 1, 11); }},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        t.meldingen.getoond.clear();
        g.doe();
        EXPECT_EQ(t.st.FoutVlag, 1);
        for (int r = 1; r <= tabel.rijen(); ++r)
            for (int k = 1; k <= tabel.kolommen(); ++k) EXPECT_EQ(t.st.LijnTabel.waarde(r, k), tabel.waarde(r, k)) << r << "," << k;
        ASSERT_EQ(t.meldingen.teksten().size(), 1);
        EXPECT_TRUE(t.meldingen.teksten()[0].contains(QDir::toNativeSeparators(t.pad("Zittingen/Dinsdag 12/Zitdata.txt"))))
            << t.meldingen.teksten()[0].toStdString();
        EXPECT_EQ(t.lees("Zittingen/Dinsdag 12/Zitdata.txt"), voor);
    }
}

// "Volgende stap" on "Demo indeling" (line A of 8 pairs, keys 100001-100016 in order, schema
// 108; line B of 6, 100017-100028, schema 106) with four boards, each ended three ways: the
// session's files change only when the schema step ends with "Klaar", and then hold the
// board; after "Terug" or a "Klaar" that is refused they are as they were byte for byte, the
// line table in memory is the session's again, and the board, still the user's work, asks
// before the window closes.
namespace {

enum class SwBord { Gewisseld, Gekrompen, Gegroeid, LijnErbij };
enum class SwEinde { Klaar, Terug, Geweigerd };

// The label of the member with this key.
QString SwLabel(const Staat& st, long long sleutel) {
    for (size_t n = 1; n < st.lblN.size(); ++n)
        if (modAlgemeen::HaalIdUitTekst(st.lblN[n].tekst) == sleutel) return "lbl" + QString::number(n);
    return QString();
}

// The board of the lines given: per line its letter and its pairs (two member keys each),
// an empty row after every line.
void SwZetBord(Staat& st, const std::vector<std::pair<QChar, std::vector<std::pair<long long, long long>>>>& lijnen) {
    std::vector<std::array<QString, 7>> rijen;
    for (const auto& [letter, paren] : lijnen) {
        for (size_t i = 0; i < paren.size(); ++i)
            rijen.push_back({QString(letter) + QString::number(i + 1), "", SwLabel(st, paren[i].first), "+",
                             SwLabel(st, paren[i].second), "", ""});
        rijen.push_back({});
    }
    st.BordTabel.maak(static_cast<int>(rijen.size()));
    for (size_t r = 0; r < rijen.size(); ++r)
        for (int c = 1; c <= 7; ++c)
            st.BordTabel(static_cast<int>(r) + 1, c) = c == 7 ? QString::number(r + 1) : rijen[r][static_cast<size_t>(c - 1)];
    for (size_t n = 1; n < st.lblN.size(); ++n) st.lblN[n].opBord = false;
    for (int r = 1; r <= st.BordTabel.N(); ++r)
        for (int c : {3, 5})
            if (const QString cel = st.BordTabel(r, c); cel.startsWith("lbl")) st.lblN[static_cast<size_t>(cel.mid(3).toInt())].opBord = true;
}

// Pairs "van" .. "tot" of consecutive keys from `eerste` on.
std::vector<std::pair<long long, long long>> SwParen(long long eerste, int aantal) {
    std::vector<std::pair<long long, long long>> p;
    for (int i = 0; i < aantal; ++i) p.push_back({eerste + 2 * i, eerste + 2 * i + 1});
    return p;
}

// The session as its files hold it: per line of Zitdata.txt its letter, pairs and schema
// number, then the pair lines of Spelers.txt.
QString SwSessie(const TestStaat& t) {
    const QString map = "Zittingen/Demo indeling/";
    const tlm::LijnTabelGelezen z = tlm::LeesLijnTabel(QString::fromLatin1(t.lees(map + "Zitdata.txt")));
    QStringList uit;
    for (int i = 1; i <= z.tabel.bovenRij(); ++i)
        uit << z.tabel.waarde(i, 2) + " " + z.tabel.waarde(i, 3) + " " + z.tabel.waarde(i, 12);
    for (const QString& r : QString::fromLatin1(t.lees(map + "Spelers.txt")).split("\r\n", Qt::SkipEmptyParts))
        if (!r.startsWith('#')) uit << r;
    return uit.join(" | ");
}

// The same, written by hand: the lines with their pairs and schemas, and the pair lines.
QString SwVerwacht(const std::vector<std::tuple<QChar, int, int>>& lijnen, const QStringList& paren) {
    QStringList uit;
    for (const auto& [l, n, schema] : lijnen) uit << QString(l) + " " + QString::number(n) + " " + QString::number(schema);
    return (uit + paren).join(" | ");
}

QStringList SwRegels(QChar lijn, long long eerste, int aantal, int vanaf = 1) {
    QStringList r;
    for (int i = 0; i < aantal; ++i)
        r << QString(lijn) + QString::number(vanaf + i).rightJustified(2, '0') + " " + QString::number(eerste + 2 * i) +
                 " - " + QString::number(eerste + 2 * i + 1);
    return r;
}

}  // namespace

TEST(frmSchemaWijz, SessieGeschrevenBijKlaarAlleen) {
    struct Geval {
        SwBord bord;
        const char* wat;
        int lijn;             // the line whose schema no longer fits (0: none)
        const char *paren, *ronden;  // the schema chosen for it
        QString klaar;        // the session after "Klaar"
    };
    const QString oudeA = SwRegels('A', 100001, 8).join(" | "), oudeB = SwRegels('B', 100017, 6).join(" | ");
    const Geval gevallen[] = {
        {SwBord::Gewisseld, "lijnen gelijk, A01 en A02 gewisseld", 0, "", "",
         SwVerwacht({{'A', 8, 108}, {'B', 6, 106}},
                    QStringList{"A01 100003 - 100004", "A02 100001 - 100002"} + SwRegels('A', 100005, 6, 3) + SwRegels('B', 100017, 6))},
        {SwBord::Gekrompen, "lijn A 2 paren kleiner", 1, "6", "5",
         SwVerwacht({{'A', 6, 106}, {'B', 6, 106}}, SwRegels('A', 100001, 6) + SwRegels('B', 100017, 6))},
        {SwBord::Gegroeid, "lijn A 2 paren groter", 1, "10", "9",
         SwVerwacht({{'A', 10, 110}, {'B', 6, 106}},
                    SwRegels('A', 100001, 8) + SwRegels('A', 100029, 2, 9) + SwRegels('B', 100017, 6))},
        {SwBord::LijnErbij, "lijn C erbij van 4 paren", 3, "4", "3",
         SwVerwacht({{'A', 8, 108}, {'B', 6, 106}, {'C', 4, 104}},
                    SwRegels('A', 100001, 8) + SwRegels('B', 100017, 6) + SwRegels('C', 100029, 4))},
    };
    for (const Geval& g : gevallen)
        for (const SwEinde einde : {SwEinde::Klaar, SwEinde::Terug, SwEinde::Geweigerd}) {
            SCOPED_TRACE(std::string(g.wat) + (einde == SwEinde::Klaar ? ", Klaar" : einde == SwEinde::Terug ? ", Terug" : ", geweigerd"));
            DemoStaat t(QStringLiteral("Demo indeling"));
            const QByteArray zitdata = t.lees("Zittingen/Demo indeling/Zitdata.txt");
            const QByteArray spelers = t.lees("Zittingen/Demo indeling/Spelers.txt");
            ASSERT_EQ(SwSessie(t), SwVerwacht({{'A', 8, 108}, {'B', 6, 106}}, QStringList{oudeA, oudeB}));
            auto f = std::make_unique<frmMain>(t.st);
            f->show();
            f->Form_Load();
            ASSERT_TRUE(t.meldingen.teksten().isEmpty()) << t.meldingen.teksten().join('|').toStdString();
            const TekstTabel lijnenVoor = t.st.LijnTabel;
            switch (g.bord) {
            case SwBord::Gewisseld: {
                auto a = SwParen(100001, 8);
                std::swap(a[0], a[1]);
                SwZetBord(t.st, {{'A', a}, {'B', SwParen(100017, 6)}});
                break;
            }
            case SwBord::Gekrompen: SwZetBord(t.st, {{'A', SwParen(100001, 6)}, {'B', SwParen(100017, 6)}}); break;
            case SwBord::Gegroeid: {
                auto a = SwParen(100001, 8);
                for (const auto& p : SwParen(100029, 2)) a.push_back(p);
                SwZetBord(t.st, {{'A', a}, {'B', SwParen(100017, 6)}});
                break;
            }
            case SwBord::LijnErbij:
                SwZetBord(t.st, {{'A', SwParen(100001, 8)}, {'B', SwParen(100017, 6)}, {'C', SwParen(100029, 4)}});
                break;
            }
            f->BordOpnieuw();
            t.meldingen.getoond.clear();
            f->findChild<QPushButton*>("cmdSchemaWijz")->click();
            frmSchemaWijz* w = nullptr;
            for (QWidget* v : QApplication::topLevelWidgets())
                if (auto* s = qobject_cast<frmSchemaWijz*>(v); s && s->isVisible()) w = s;
            ASSERT_NE(w, nullptr) << t.meldingen.teksten().join('|').toStdString();
            w->beeindigProgramma = [] {};
            // Nothing is written while the step is open.
            EXPECT_EQ(t.lees("Zittingen/Demo indeling/Zitdata.txt"), zitdata);
            EXPECT_EQ(t.lees("Zittingen/Demo indeling/Spelers.txt"), spelers);
            if (g.lijn > 0) {
                // The line whose pairs changed has no fitting schema: "Klaar" is refused.
                EXPECT_FALSE(w->rijPast(g.lijn));
                t.meldingen.getoond.clear();
                w->cmdEindeOpzetten->click();
                ASSERT_EQ(t.meldingen.teksten().size(), 1);
                EXPECT_TRUE(t.meldingen.teksten()[0].startsWith("De schema's van de lijn(en) kloppen niet."));
                EXPECT_TRUE(w->isVisible());
                EXPECT_EQ(t.lees("Zittingen/Demo indeling/Zitdata.txt"), zitdata);
                // A schema chosen for it in three steps.
                w->cmbApa->setCurrentText(g.paren);
                w->cmbAro->setCurrentText(g.ronden);
                w->cmdZoek->click();
                ASSERT_GE(w->combo1->count(), 1);
                w->combo1->setCurrentIndex(0);
                w->combo1_Click();
                w->cmdLS[static_cast<size_t>(g.lijn)]->click();
                w->cmdSchemaOK->click();
                EXPECT_TRUE(w->rijPast(g.lijn));
                EXPECT_EQ(t.lees("Zittingen/Demo indeling/Zitdata.txt"), zitdata);
            }
            t.meldingen.getoond.clear();
            if (einde == SwEinde::Geweigerd)
                // Contracts reached the session meanwhile: "Klaar" writes nothing.
                t.schrijf("Zittingen/Demo indeling/HandCtr.txt", {R"("1","1","1","1","8","1","1","N","4","R","","+1","K3")"});
            if (einde == SwEinde::Terug) w->cmdTerug->click();
            else w->cmdEindeOpzetten->click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (einde == SwEinde::Klaar) {
                EXPECT_EQ(SwSessie(t).toStdString(), g.klaar.toStdString());
                EXPECT_EQ(t.meldingen.teksten().join('|'), "");
                // What the board holds is in the session: the window closes without a question.
                EXPECT_TRUE(f->close());
                EXPECT_TRUE(t.meldingen.teksten().isEmpty()) << t.meldingen.teksten().join('|').toStdString();
                continue;
            }
            if (einde == SwEinde::Geweigerd) {
                ASSERT_EQ(t.meldingen.teksten().filter("contracten ingevoerd nadat Seatora").size(), 1)
                    << t.meldingen.teksten().join('|').toStdString();
                // Left with "Terug" after all.
                QPointer<frmSchemaWijz> open(w);
                for (QWidget* v : QApplication::topLevelWidgets())
                    if (auto* s = qobject_cast<frmSchemaWijz*>(v); s && s->isVisible()) s->cmdTerug->click();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                EXPECT_TRUE(open.isNull());
            }
            EXPECT_EQ(t.lees("Zittingen/Demo indeling/Zitdata.txt"), zitdata);
            EXPECT_EQ(t.lees("Zittingen/Demo indeling/Spelers.txt"), spelers);
            EXPECT_TRUE(f->isEnabled());
            EXPECT_EQ(t.st.LijnTabel.rijen(), lijnenVoor.rijen());
            for (int r = 1; r <= lijnenVoor.rijen(); ++r)
                for (int k = 1; k <= lijnenVoor.kolommen(); ++k)
                    EXPECT_EQ(t.st.LijnTabel.waarde(r, k), lijnenVoor.waarde(r, k)) << r << "," << k;
            // The board is the user's work still: the window asks ("Nee", the default, keeps it).
            t.meldingen.getoond.clear();
            t.meldingen.alsEnter = true;
            EXPECT_FALSE(f->close());
            ASSERT_EQ(t.meldingen.teksten().size(), 1);
            EXPECT_TRUE(t.meldingen.teksten()[0].contains("deze indeling is nog niet bewaard")) << t.meldingen.teksten()[0].toStdString();
            t.meldingen.alsEnter = false;
            for (QWidget* v : QApplication::topLevelWidgets())
                if (v != f.get() && v->isVisible()) v->close();
        }
}

}  // namespace frmschemawijz_test
