#include "frmMonitor.h"

#include "BWSTestHulp.h"
#include "Codepagina.h"
#include "Spelersbestand.h"
#include "modBWSzitting.h"
#include "modMaakBWS.h"

#include "Bestanden.h"
#include "Beschadigd.h"
#include "modMonitor.h"
#include "modContrIngave.h"
#include "Bestandskenmerk.h"
#include "Contractenbestand.h"
#include "BwsBestand.h"
#include "Toetsbestanden.h"
#include "Opnamevlak.h"
#include "Tekst.h"
#include "Opstart.h"
#include "Printen.h"
#include "Staat.h"
#include "TestOmgeving.h"
#include "frmContrIngWijz.h"
#include "frmPicSpel.h"
#include "modCtrImport.h"
#include "frmScorekaart.h"
#include "frmToonLijnParen.h"
#include "Schuifvlak.h"
#include "modAlgemeen_Spelers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace frmMonitor_test {

using namespace talmoro;

// The demo club's "Demo dinsdag" in a temporary program folder.
struct MonitorClub {
    TestStaat t;
    Staat& st = t.st;
    QString sessie;
    tlm::TestPrinterkeuze printer;
    explicit MonitorClub(bool metContracten = true, const QString& naam = QStringLiteral("Demo dinsdag")) {
        const QString bron = QStringLiteral(TLM_BRONMAP "/demo/club/Zittingen/") + naam;
        sessie = t.pad("Zittingen/") + naam;
        QDir().mkpath(sessie + "/Spelverd");
        for (const QString& f : QDir(bron).entryList(QDir::Files))
            if (f != "PercZit.txt" && (metContracten || f != "HandCtr.txt")) QFile::copy(bron + u'/' + f, sessie + u'/' + f);
        for (const QString& f : QDir(bron + "/Spelverd").entryList(QDir::Files))
            QFile::copy(bron + "/Spelverd/" + f, sessie + "/Spelverd/" + f);
        QFile::copy(QStringLiteral(TLM_BRONMAP "/talmoro/sessionstore/data/Schemas.txt"), t.pad("Schemas.txt"));
        QDir().mkpath(t.pad("TLMspelers"));
        QFile::copy(QStringLiteral(TLM_BRONMAP "/demo/club/TLMspelers/TLMspelers.txt"), t.pad("TLMspelers/TLMspelers.txt"));
        ZetProgrammaMappen(st, t.map.path());
        EXPECT_TRUE(modAlgemeen::LeesSpelerNamen(st));
        EXPECT_TRUE(KiesZitting(st, naam));
        st.cmbUitvLijn = {"A", "B"};
        st.UitvLijn = 1;
        printer.pdfMap = t.pad("pdf");
        QDir().mkpath(printer.pdfMap);
    }
    bool uitslagBerekend() const { return QFile::exists(sessie + "/PercZit.txt"); }
};

TEST(frmMonitor, VanuitHoofdvensterAlleenBestaandeContracten) {
    MonitorClub c;
    frmMonitor m(c.st, &c.printer, nullptr);
    EXPECT_EQ("Zittingmonitor", m.windowTitle());
    EXPECT_EQ("Actuele zitting: Demo dinsdag", m.lblZitnaam->text());
    EXPECT_FALSE(m.chkBM1->isVisibleTo(&m));
    EXPECT_FALSE(m.chkInt1->isVisibleTo(&m));
    EXPECT_FALSE(m.Frame3->isVisibleTo(&m));
    EXPECT_FALSE(m.cmdPublish->isVisibleTo(&m));
    EXPECT_TRUE(m.chkBest->isVisibleTo(&m));
    EXPECT_TRUE(m.chkBest->isChecked());
    EXPECT_EQ(QStringLiteral("Opgehaald uit TLM: %1 contracten.").arg(m.Data.AantalContracten), m.Label2->text());
    EXPECT_GT(m.Data.AantalContracten, 100);
    EXPECT_NE(nullptr, m.raster().zoekTekst("Lijn B"));
    EXPECT_TRUE(c.uitslagBerekend());
    EXPECT_EQ(0, c.st.UitslagStil);
    EXPECT_EQ(3, m.lstParen->count());   // heading and lines A and B
    EXPECT_EQ(" Lijn A\t  8p\t", m.lstParen->item(1)->text());
    EXPECT_EQ(2, m.cmbPrL->count());
    EXPECT_TRUE(c.t.env.meldingen.getoond.empty());
}

// A line table cut short is named with its file and line; the line table of the session
// stays as it was read when it was chosen, not what the cut file held.
TEST(frmMonitor, AfgebrokenZitdataGenoemdEnDeLijnTabelBlijft) {
    MonitorClub c;
    const auto tabel = c.st.LijnTabel;
    const QString pad = c.sessie + "/Zitdata.txt";
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray heel = f.readAll();
    f.close();
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(heel.left(heel.size() / 2));
    f.close();
    frmMonitor m(c.st, &c.printer, nullptr);
    const QStringList teksten = c.t.env.meldingen.teksten();
    ASSERT_FALSE(teksten.isEmpty());
    EXPECT_TRUE(teksten[0].startsWith("Fout bij het inlezen van de zittinggegevens.\r\n'" + QDir::toNativeSeparators(pad) +
                                      "', regel "))
        << teksten[0].toStdString();
    ASSERT_EQ(tabel.bovenRij(), c.st.LijnTabel.bovenRij());
    ASSERT_EQ(tabel.bovenKolom(), c.st.LijnTabel.bovenKolom());
    for (int r = 0; r <= tabel.bovenRij(); ++r)
        for (int k = 0; k <= tabel.bovenKolom(); ++k) EXPECT_EQ(tabel(r, k), c.st.LijnTabel(r, k)) << r << ' ' << k;
}

TEST(frmMonitor, UitgebreidEnOnderdrukteBronnen) {
    const struct {
        const char* codes;
        bool internet, bridgemate, repeterend;
    } gevallen[] = {{"", true, true, true},
                    {"#ODSCOREVIA#", false, true, true},
                    {"#ODBRMATE#", true, false, true},
                    {"#ODSCOREVIA##ODBRMATE#", false, false, false}};
    for (const auto& g : gevallen) {
        MonitorClub c;
        c.st.OnderdrukCodes = g.codes;
        c.st.MonitorUitgebreid = 1;
        frmMonitor m(c.st, &c.printer, nullptr);
        EXPECT_EQ(g.internet, m.chkInt1->isVisibleTo(&m)) << g.codes;
        EXPECT_EQ(g.internet, m.chkInt2->isVisibleTo(m.Frame3)) << g.codes;
        EXPECT_EQ(g.bridgemate, m.chkBM1->isVisibleTo(&m)) << g.codes;
        EXPECT_EQ(g.repeterend, m.Frame3->isVisibleTo(&m)) << g.codes;
        EXPECT_TRUE(m.cmdPublish->isVisibleTo(&m));
        // No Bridgemate database in the session: both boxes disabled.
        EXPECT_FALSE(m.chkBM1->isEnabled());
    }
}

TEST(frmMonitor, HerhaalcyclusEnVoortgang) {
    const struct {
        int index, cyclus, deel;
    } gevallen[] = {{0, 10000, 1000}, {1, 20000, 2000}, {2, 29500, 2950}, {3, 45000, 4500}, {4, 60000, 6000}};
    MonitorClub c;
    c.st.MonitorUitgebreid = 1;
    frmMonitor m(c.st, &c.printer, nullptr);
    EXPECT_FALSE(m.cmdToonRepet->isEnabled());
    m.chkInt2->setChecked(true);
    m.chkBron2_Click();
    ASSERT_TRUE(m.cmdToonRepet->isEnabled());
    for (const auto& g : gevallen) {
        m.cmdToonRepetStop_Click();
        m.cmbAutoVervers->setCurrentIndex(g.index);
        m.Label2->setText("ongewijzigd");
        m.cmdToonRepet_Click();
        EXPECT_EQ(g.cyclus, m.TimerCycles.interval());
        EXPECT_EQ(g.deel, m.TimerDeelCyclus.interval());
        EXPECT_EQ("ongewijzigd", m.Label2->text());   // Start itself does not refresh
    }
    EXPECT_EQ(1, m.HaalModus);
    EXPECT_FALSE(m.Frame2->isEnabled());
    m.TimerDeelCyclus_Timer();
    m.TimerDeelCyclus_Timer();
    EXPECT_DOUBLE_EQ(0.2, m.voortgang());
    // Unticking both repeat sources stops the cycle.
    m.chkInt2->setChecked(false);
    m.chkBron2_Click();
    EXPECT_FALSE(m.TimerCycles.isActive());
    EXPECT_EQ(0, m.HaalModus);
    EXPECT_TRUE(m.Frame2->isEnabled());
}

TEST(frmMonitor, BeideImportsGevenTweeStatusregels) {
    MonitorClub c;
    QFile leeg(c.sessie + "/TLM00.bws");
    ASSERT_TRUE(leeg.open(QIODevice::WriteOnly));
    leeg.close();
    c.st.MonitorUitgebreid = 1;
    frmMonitor m(c.st, &c.printer, nullptr);
    ASSERT_TRUE(m.chkBM1->isEnabled());
    m.chkBM1->setChecked(true);
    m.chkBron1_Click();
    m.chkInt1->setChecked(true);
    m.chkBron1_Click();
    EXPECT_FALSE(m.chkBest->isChecked());
    QFile::remove(c.sessie + "/PercZit.txt");
    m.cmdToon_Click();
    const QStringList regels = m.Label2->text().split(u'\n');
    ASSERT_EQ(2, regels.size());
    EXPECT_TRUE(regels[0].startsWith("Er zijn ")) << regels[0].toStdString();
    EXPECT_EQ("Geen INTERNET-contracten voorhanden.", regels[1]);
    EXPECT_FALSE(c.uitslagBerekend());   // the refresh ends there
}

// The live fetch from the terminal database places what each table last entered: a board
// the table erased loses what an earlier fetch placed, and no later fetch places it again.
// The status counts the boards placed, not the database's rows.
TEST(frmMonitor, EenGewistResultaatKomtBijHetOphalenNietTerug) {
    MonitorClub c;
    const QString bws = c.sessie + "/TLM00.bws";
    const QString handctr = c.sessie + "/HandCtr.txt";
    const QString kop = "[ReceivedData] ID|Section|Table|Round|PairNS|PairEW|Board|NS/EW|Contract|Result|LeadCard|Remarks|DateLog|TimeLog\n";
    const QString ingevoerd = "1|1|1|1|8|1|2|N|2 H|+1|NULL|NULL|2026-11-26|20:02:00\n"
                              "2|1|1|1|8|1|2|N|2 H|+1|NULL|NULL|2026-11-26|20:02:30\n";   // sent twice
    ASSERT_TRUE(platform::MaakSqliteBestand(bws, kop + ingevoerd));
    c.st.MonitorUitgebreid = 1;
    frmMonitor m(c.st, &c.printer, nullptr);
    ASSERT_TRUE(m.chkBM1->isEnabled());
    m.chkBM1->setChecked(true);
    m.chkBron1_Click();
    m.cmdToon_Click();
    EXPECT_EQ(m.Label2->text(), "Er zijn 1 BRIDGEMATE-contracten opgehaald.");
    const QString bord2 = "\"2\",\"1\",\"1\",\"1\",\"8\",\"1\",\"2\",";
    ASSERT_EQ(tlm::LeesRegels(handctr)->value(1), bord2 + "\"N\",\"2\",\"H\",\"\",\"+1\",\"\"");

    // The table erases board 2 at a later time.
    ASSERT_TRUE(QFile::remove(bws));
    ASSERT_TRUE(platform::MaakSqliteBestand(bws, kop + ingevoerd + "3|1|1|1|8|1|2|NULL|NULL|NULL|NULL|Result erased|2026-11-26|20:05:00\n"));
    for (int keer = 1; keer <= 2; ++keer) {
        m.cmdToon_Click();
        EXPECT_EQ(m.Label2->text(), "Er zijn 0 BRIDGEMATE-contracten opgehaald.") << keer;
        EXPECT_EQ(tlm::LeesRegels(handctr)->value(1), bord2 + "\"\",\"\",\"\",\"\",\"\",\"\"") << keer;
    }
    // Entered again after the erasure: placed again.
    ASSERT_TRUE(QFile::remove(bws));
    ASSERT_TRUE(platform::MaakSqliteBestand(bws, kop + ingevoerd + "3|1|1|1|8|1|2|NULL|NULL|NULL|NULL|Result erased|2026-11-26|20:05:00\n"
                                                                   "4|1|1|1|8|1|2|W|3 NT|-1|NULL|NULL|2026-11-26|20:06:00\n"));
    m.cmdToon_Click();
    EXPECT_EQ(m.Label2->text(), "Er zijn 1 BRIDGEMATE-contracten opgehaald.");
    EXPECT_EQ(tlm::LeesRegels(handctr)->value(1), bord2 + "\"W\",\"3\",\"SA\",\"\",\"-1\",\"\"");
}

// The terminal software writes the database just as the monitor refreshes: the monitor says
// so in its picture, without a box (it refreshes again by itself), and fetches nothing; the
// next refresh, the write done, fetches the contracts.
// The status line shows its whole text: wrapped, as high as its lines need, left of the
// bar's buttons.
bool StatusHeel(const frmMonitor& m) {
    const QLabel* l = m.Label2;
    return l->wordWrap() && l->heightForWidth(l->width()) <= l->height() && l->geometry().right() < m.cmdMOhelp->x() &&
           m.P9->geometry().bottom() <= tlm::Werkvlak(&m)->height();
}

TEST(frmMonitor, EenBwsInGebruikWordtBijDeVolgendeVerversingOpgehaald) {
    MonitorClub c;
    const QString bws = c.sessie + "/TLM00.bws";
    ASSERT_TRUE(platform::MaakSqliteBestand(
        bws, "[ReceivedData] Section|Table|Round|PairNS|PairEW|Board|NS/EW|Contract|Result|LeadCard|Remarks\n"
             "1|1|1|8|1|2|N|2 H|+1|NULL|NULL\n"));
    const QString handctr = c.sessie + "/HandCtr.txt";
    const QByteArray voor = tlm::toets::Bytes(handctr);
    c.st.MonitorUitgebreid = 1;
    frmMonitor m(c.st, &c.printer, nullptr);
    ASSERT_TRUE(m.chkBM1->isEnabled());
    m.chkBM1->setChecked(true);
    m.chkBron1_Click();
    {
        tlm::toets::SqliteSchrijver terminal(bws, "INSERT INTO ReceivedData VALUES ('1','1','1','8','1','3','W','3 NT','-1',NULL,NULL)");
        ASSERT_TRUE(terminal.bezig());
        m.cmdToon_Click();
        EXPECT_EQ(m.Label2->text(), "De Bridgemate-database is nu in gebruik (de Bridgemate-software schrijft erin): er is niets "
                                    "opgehaald. De volgende verversing probeert het opnieuw.");
        // The whole reason and the next step can be read: the line wraps within the bar, clear
        // of its buttons, at the window's width on a small screen.
        m.resize(1000, 640);
        m.show();
        QApplication::processEvents();
        EXPECT_TRUE(StatusHeel(m)) << m.Label2->width() << "x" << m.Label2->height();
        EXPECT_TRUE(c.t.env.meldingen.getoond.empty()) << c.t.env.meldingen.teksten().join('\n').toStdString();
        EXPECT_EQ(tlm::toets::Bytes(handctr), voor);
    }
    m.cmdToon_Click();
    EXPECT_EQ(m.Label2->text(), "Er zijn 2 BRIDGEMATE-contracten opgehaald.");
    EXPECT_EQ(tlm::LeesRegels(handctr)->value(2), "\"3\",\"1\",\"1\",\"1\",\"8\",\"1\",\"3\",\"W\",\"3\",\"SA\",\"\",\"-1\",\"\"");
}

// The contracts file has the read-only mark when the refresh fetches from the terminal
// database: the writer's box names the file, the status line says the fetched contracts
// were not stored, the grid shows the file as it is (not the database's rows) and no result
// is made from them. Once the mark is gone, the next refresh stores them.
TEST(frmMonitor, OpgehaaldMaarNietBewaardWordtZoGezegd) {
    MonitorClub c;
    const QString handctr = c.sessie + "/HandCtr.txt";
    ASSERT_TRUE(platform::MaakSqliteBestand(
        c.sessie + "/TLM00.bws", "[ReceivedData] Section|Table|Round|PairNS|PairEW|Board|NS/EW|Contract|Result|LeadCard|Remarks\n"
                                 "1|1|1|8|1|1|S|3 NT x|=|CQ|NULL\n"));
    c.st.MonitorUitgebreid = 1;
    frmMonitor m(c.st, &c.printer, nullptr);
    m.chkBM1->setChecked(true);
    m.chkBron1_Click();
    const QByteArray voor = *tlm::LeesBestand(handctr);
    ASSERT_TRUE(platform::ZetAlleenLezen(handctr, true));
    c.t.env.meldingen.getoond.clear();
    m.cmdToon_Click();
    const QStringList teksten = c.t.env.meldingen.teksten();
    ASSERT_EQ(teksten.size(), 1) << teksten.join('|').toStdString();
    EXPECT_TRUE(teksten[0].startsWith("Het contractenbestand kon niet worden geschreven.")) << teksten[0].toStdString();
    EXPECT_EQ(m.Label2->text(), "Er zijn 1 BRIDGEMATE-contracten opgehaald, maar NIET bewaard: het contractenbestand kon "
                                "niet worden geschreven.");
    m.resize(1000, 640);
    m.show();
    QApplication::processEvents();
    EXPECT_TRUE(StatusHeel(m)) << m.Label2->width() << "x" << m.Label2->height();
    EXPECT_EQ(*tlm::LeesBestand(handctr), voor);
    // The grid holds the file's contract of board 1 at table 1 (4 clubs by North, +1), not 3NT.
    modMonitor::MonitorData bestand;
    modMonitor::LeesHctrNaarDimBC(c.st, bestand);
    EXPECT_EQ(m.Data.BCtabel.N(), bestand.BCtabel.N());
    EXPECT_EQ(m.Data.AantalContracten, bestand.AantalContracten);

    ASSERT_TRUE(platform::ZetAlleenLezen(handctr, false));
    c.t.env.meldingen.getoond.clear();
    m.cmdToon_Click();
    // Stored now; what it replaced of the demo's contracts is named, as at every fetch.
    ASSERT_EQ(c.t.env.meldingen.teksten().size(), 1) << c.t.env.meldingen.teksten().join('|').toStdString();
    EXPECT_TRUE(c.t.env.meldingen.teksten()[0].endsWith("lijn A, ronde 1, tafel 1, spel 1: 4R +1 (N) werd 3SAx C (Z)"));
    EXPECT_EQ(m.Label2->text(), "Er zijn 1 BRIDGEMATE-contracten opgehaald.");
    EXPECT_NE(*tlm::LeesBestand(handctr), voor);
}

// A terminal evening before the first round ends: the contracts file holds only the empty
// records the contract entry wrote. The monitor opens, and its repeat cycle runs on, without
// a box ("U moet eerst contracten ingeven ..." belongs to the result asked for by hand) and
// without a result; the first contracts fetched make one.
TEST(frmMonitor, ZonderContractenWachtDeHerhaalcyclusStil) {
    MonitorClub c(false);
    ASSERT_TRUE(modContrIngave::MaakLeegCtrBestand(c.st));
    ASSERT_FALSE(tlm::ContractenbestandHeeftContract(c.st.ContractenBestand));
    const QString bws = c.sessie + "/TLM00.bws";
    const QString kop = "[ReceivedData] Section|Table|Round|PairNS|PairEW|Board|NS/EW|Contract|Result|LeadCard|Remarks\n";
    ASSERT_TRUE(platform::MaakSqliteBestand(bws, kop));
    c.st.MonitorUitgebreid = 1;
    frmMonitor m(c.st, &c.printer, nullptr);
    EXPECT_TRUE(c.t.env.meldingen.getoond.empty()) << c.t.env.meldingen.teksten().join('|').toStdString();
    m.chkBM2->setChecked(true);
    m.chkBron2_Click();
    m.cmdToonRepet_Click();
    ASSERT_TRUE(m.TimerCycles.isActive());
    for (int cyclus = 1; cyclus <= 3; ++cyclus) {
        m.Label2->clear();
        m.TimerCycles_Timer();
        EXPECT_EQ(m.Label2->text(), "Er zijn 0 BRIDGEMATE-contracten opgehaald.") << cyclus;
        EXPECT_TRUE(m.TimerDeelCyclus.isActive()) << cyclus;
    }
    EXPECT_TRUE(c.t.env.meldingen.getoond.empty()) << c.t.env.meldingen.teksten().join('|').toStdString();
    EXPECT_FALSE(c.uitslagBerekend());
    // Table 1 of line A enters board 1: the cycle fetches it, still without a box.
    ASSERT_TRUE(QFile::remove(bws));
    ASSERT_TRUE(platform::MaakSqliteBestand(bws, kop + "1|1|1|8|1|1|S|3 NT x|=|CQ|NULL\n"));
    m.TimerCycles_Timer();
    EXPECT_EQ(m.Label2->text(), "Er zijn 1 BRIDGEMATE-contracten opgehaald.");
    EXPECT_TRUE(tlm::ContractenbestandHeeftContract(c.st.ContractenBestand));
    EXPECT_TRUE(c.t.env.meldingen.getoond.empty()) << c.t.env.meldingen.teksten().join('|').toStdString();
    m.cmdToonRepetStop_Click();
}

// The monitor's pair counts on the demo's session of two lines of five pairs and a sit-out
// each: "5p" with the absent pair 6, not the six places.
TEST(frmMonitor, ParenAantalZonderDeStilzit) {
    MonitorClub c(false, QStringLiteral("Demo combitafel"));
    frmMonitor m(c.st, &c.printer, nullptr);
    ASSERT_EQ(m.lstParen->count(), 3);
    EXPECT_EQ(m.lstParen->item(1)->text(), " Lijn A\t  5p\t  6");
    EXPECT_EQ(m.lstParen->item(2)->text(), " Lijn B\t  5p\t  6");
}

// What a terminal sent for a line's sit-out table is no board played: the fetch places none
// of it and says how many once, and the result counts no board of the sit-out place. Over
// the demo's two lines of five pairs and a sit-out place 6: rows sent for that table, none
// sent, and the same lines without a sit-out (pair 6 a real pair). Every pair's boards are
// its rounds played times four; the percentages are computed here from the rows sent.
TEST(frmMonitor, DeStilzittafelTeltNietMee) {
    struct Geval {
        const char* naam;
        bool stilzit;        // pair 6 is the lines' sit-out place ("0 - 0")
        bool rijenStilzit;   // the terminals sent rows for the table of pair 6
        bool plaatshouders = false;   // pair 6 is "230 - 230", kept without players, no sit-out place
    };
    const Geval gevallen[] = {{"stilzitplaats met rijen", true, true},
                              {"stilzitplaats zonder rijen", true, false},
                              {"zonder stilzit", false, true},
                              {"twee plaatshouders zonder stilzitplaats", false, false, true}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        MonitorClub c(false, QStringLiteral("Demo combitafel"));
        if (!g.stilzit) {
            // Pair 6 of both lines plays: names, and no sit-out place in the line table.
            auto zitdata = tlm::LeesRegels(c.sessie + "/Zitdata.txt");
            ASSERT_TRUE(zitdata);
            for (int lijn = 0; lijn < 2; ++lijn) (*zitdata)[8 + lijn * 15 + 14] = "\"0\"";
            ASSERT_TRUE(tlm::SchrijfAtomair(c.sessie + "/Zitdata.txt", (zitdata->join("\r\n") + "\r\n").toLatin1()));
            auto spelers = tlm::LeesRegels(c.sessie + "/Spelers.txt");
            ASSERT_TRUE(spelers);
            for (QString& r : *spelers)
                if (r.endsWith("06 0 - 0"))
                    r.replace("0 - 0", g.plaatshouders ? "230 - 230" : r.startsWith('A') ? "100001 - 100002" : "100003 - 100004");
            ASSERT_TRUE(tlm::SchrijfAtomair(c.sessie + "/Spelers.txt", (spelers->join("\r\n") + "\r\n").toLatin1()));
            ASSERT_TRUE(KiesZitting(c.st, QStringLiteral("Demo combitafel")));
        }
        ASSERT_TRUE(modContrIngave::MaakLeegCtrBestand(c.st));
        const QString handctr = c.sessie + "/HandCtr.txt";
        const auto leeg = tlm::LeesRegels(handctr);
        ASSERT_TRUE(leeg);
        // One 3NT by North per table and board, its tricks drawn from the keys; the sit-out
        // table's rows are sent or not.
        struct Tafel {
            int lijn, nz, ow, spel, slagen;
        };
        std::vector<Tafel> gespeeld;
        QString rijen = "[ReceivedData] ID|Section|Table|Round|PairNS|PairEW|Board|NS/EW|Contract|Result|LeadCard|Remarks|DateLog|TimeLog\n";
        int id = 0, stilzitRijen = 0;
        for (const QString& r : *leeg) {
            const QStringList v = modContrIngave::ItemsVanRegel(r);
            if (v.size() < 7) continue;
            const int lijn = v[1].toInt(), nz = v[4].toInt(), ow = v[5].toInt(), spel = v[6].toInt();
            const bool bijStilzit = nz == 6 || ow == 6;
            if (bijStilzit && !g.rijenStilzit) continue;
            const int slagen = (spel * 7 + nz * 3 + ow * 5) % 5 - 2;
            const QString uitslag = slagen == 0 ? QString("=") : QString::asprintf("%+d", slagen);
            rijen += QStringLiteral("%1|%2|%3|%4|%5|%6|%7|N|3 NT|%8|NULL|NULL|2026-12-15|20:00:00\n")
                         .arg(++id).arg(lijn).arg(v[2]).arg(v[3]).arg(nz).arg(ow).arg(spel).arg(uitslag);
            if (bijStilzit && g.stilzit) ++stilzitRijen;
            else gespeeld.push_back({lijn, nz, ow, spel, slagen});
        }
        ASSERT_TRUE(platform::MaakSqliteBestand(c.sessie + "/TLM00.bws", rijen));
        c.st.MonitorUitgebreid = 1;
        frmMonitor m(c.st, &c.printer, nullptr);
        ASSERT_TRUE(m.chkBM1->isEnabled());
        m.chkBM1->setChecked(true);
        m.chkBron1_Click();
        m.cmdToon_Click();
        QString status = QStringLiteral("Er zijn %1 BRIDGEMATE-contracten opgehaald.").arg(gespeeld.size());
        if (stilzitRijen > 0)
            status += QStringLiteral("\n%1 resultaat/resultaten van de stilzit-tafel (tegen de stilzitplaats van de lijn) "
                                     "zijn niet ingelezen: daar is niet gespeeld.").arg(stilzitRijen);
        EXPECT_EQ(m.Label2->text(), status);
        EXPECT_EQ(stilzitRijen, g.stilzit && g.rijenStilzit ? 40 : 0);
        // The picture draws no board played at the sit-out table.
        if (g.stilzit)
            for (int i = 1; i <= m.Data.BCtabel.N(); ++i) {
                const auto& b = m.Data.BCtabel.rijen[static_cast<size_t>(i)];
                EXPECT_TRUE(b[5] != "6" && b[6] != "6") << i;
            }
        // No contract stands at the sit-out table, after this refresh nor after the next.
        for (int keer = 1; keer <= 2; ++keer) {
            if (keer == 2) m.cmdToon_Click();
            const auto na = tlm::LeesRegels(handctr);
            ASSERT_TRUE(na);
            int metContract = 0;
            for (const QString& r : *na) {
                const QStringList v = modContrIngave::ItemsVanRegel(r);
                if (v.size() < 13 || v[8].isEmpty()) continue;
                ++metContract;
                if (g.stilzit) EXPECT_TRUE(v[4] != "6" && v[5] != "6") << r.toStdString();
            }
            EXPECT_EQ(metContract, static_cast<int>(gespeeld.size())) << keer;
        }

        // The figures apart, by the club's rule: per board 2 matchpoints for each table beaten
        // and 1 for each equal, over a top of 2 less than twice the tables of the board played
        // most; a board played at fewer tables gets, on either side, (g + 1) x M / n - 1 from
        // four tables on, 55, 60 or 65 % of the top at two tables and 60 % at one.
        std::map<std::pair<int, int>, int> tafels;   // per line and board
        int meest[3] = {0, 0, 0};
        for (const Tafel& a : gespeeld) meest[a.lijn] = std::max(meest[a.lijn], ++tafels[{a.lijn, a.spel}]);
        std::map<std::pair<int, int>, double> mp, top;
        std::map<std::pair<int, int>, int> borden;
        for (const Tafel& a : gespeeld) {
            const int k = tafels[{a.lijn, a.spel}], M = meest[a.lijn], spelTop = 2 * M - 2;
            int g = 0;
            for (const Tafel& b : gespeeld)
                if (&a != &b && a.lijn == b.lijn && a.spel == b.spel) g += a.slagen > b.slagen ? 2 : a.slagen == b.slagen ? 1 : 0;
            const auto waarde = [&](int gg) -> double {
                if (k == M) return gg;
                if (k >= 4 || (k == 3 && M < 10)) return (gg + 1.0) * M / k - 1;
                if (k == 3) return spelTop * (0.50 + 0.05 * gg);
                if (k == 2) return spelTop * (0.55 + 0.05 * gg);
                return spelTop * 0.60;
            };
            mp[{a.lijn, a.nz}] += waarde(g);
            mp[{a.lijn, a.ow}] += waarde(2 * k - 2 - g);
            top[{a.lijn, a.nz}] += spelTop;
            top[{a.lijn, a.ow}] += spelTop;
            ++borden[{a.lijn, a.nz}];
            ++borden[{a.lijn, a.ow}];
        }
        ASSERT_TRUE(c.uitslagBerekend());
        const auto perczit = tlm::LeesRegels(c.sessie + "/PercZit.txt");
        ASSERT_TRUE(perczit);
        std::map<std::pair<int, int>, std::pair<double, int>> uitslag;
        for (const QString& r : *perczit) {
            const QStringList v = modContrIngave::ItemsVanRegel(r);
            if (v.size() < 6) continue;
            uitslag[{v[2].at(0).unicode() - u'A' + 1, v[2].mid(1).toInt()}] = {QString(v[4]).replace(',', '.').toDouble(), v[5].toInt()};
        }
        const bool zonderPaar6 = g.stilzit || g.plaatshouders;
        EXPECT_EQ(uitslag.size(), zonderPaar6 ? 10u : 12u) << perczit->join('\n').toStdString();
        for (const auto& [paar, b] : borden) {
            SCOPED_TRACE(QStringLiteral("lijn %1 paar %2").arg(paar.first).arg(paar.second).toStdString());
            EXPECT_EQ(b, (zonderPaar6 ? 4 : 5) * 4);
            ASSERT_TRUE(uitslag.count(paar));
            EXPECT_EQ(uitslag[paar].second, b);
            EXPECT_NEAR(uitslag[paar].first, 100.0 * mp[paar] / top[paar], 0.005);
        }
        if (zonderPaar6) EXPECT_FALSE(uitslag.count({1, 6}) || uitslag.count({2, 6}));
    }
}

TEST(frmMonitor, ZonderContractenbestandGetekendZonderUitslag) {
    MonitorClub c(false);
    frmMonitor m(c.st, &c.printer, nullptr);
    EXPECT_NE(nullptr, m.raster().zoekTekst("Lijn A"));
    EXPECT_FALSE(c.uitslagBerekend());
}

TEST(frmMonitor, TweeKopieenPrintenDeLijnTweemaal) {
    struct TweeKopieen : tlm::TestPrinterkeuze {
        bool kies(QPrinter& p, const tlm::Printvraag& v, tlm::Paginabereik& b) override {
            const bool ok = TestPrinterkeuze::kies(p, v, b);
            p.setCopyCount(2);
            return ok;
        }
    };
    MonitorClub c;
    TweeKopieen printer;
    printer.pdfMap = c.printer.pdfMap;
    frmMonitor m(c.st, &printer, nullptr);
    m.cmbPrL->setCurrentIndex(1);
    m.cmdPrinten_Click();
    EXPECT_EQ(2, printer.bestanden.size());
    EXPECT_EQ("0102", m.TeTekenenLijnen);   // the screen is drawn again
    EXPECT_NE(nullptr, m.raster().zoekTekst("Lijn A"));
    printer.annuleren = true;
    m.cmdPrinten_Click();
    EXPECT_EQ(1, m.MonitorStatus);
    EXPECT_EQ(2, printer.bestanden.size());
}

TEST(frmMonitor, KlikKnippertEnRechtsKlikOpentScorekaart) {
    MonitorClub c;
    frmMonitor m(c.st, &c.printer, nullptr);
    const auto& g = m.Geometrie;
    const auto& b = g.LijnVakken[2];   // line B
    const double top = b.boven + g.TafelKopHoogte;
    const double yPaar = top + g.NaamBandHoogte + 2;
    m.P1_MouseDown(1, g.RasterLinks + 1, yPaar);   // NS box, round 1, table 1
    const int paar = m.LaatsteKlik.nz;
    ASSERT_GT(paar, 0);
    EXPECT_EQ(2, m.LaatsteKlik.lijn);
    EXPECT_GT(m.aantalKnippers(), 0);
    EXPECT_TRUE(m.TimerBlink.isActive());
    m.P1_MouseDown(1, 1, 1);
    EXPECT_EQ(0, m.aantalKnippers());

    QStringList menu;
    QStringList geopend;
    m.toonMenu = [&](QMenu& mm) {
        for (QAction* a : mm.actions()) menu << a->text();
        mm.actions().first()->trigger();
    };
    m.toonModaal = [&](QDialog& d) {
        geopend << d.objectName();
        if (auto* k = dynamic_cast<frmScorekaart*>(&d)) geopend << QString::number(k->Spel);
    };
    const double ySpel = top + g.SpelBandOffset + 2;
    m.P1_MouseDown(2, g.RasterLinks + 2.5 * b.spelBreedte, ySpel);   // third board of table 1, round 1
    EXPECT_EQ(QStringList({"Toon scorekaart", "Toon spelverdeling"}), menu);
    const int eerste = m.LaatsteKlik.tafelInfo.mid(8, 2).toInt();
    EXPECT_EQ(QStringList({"frmScorekaart", QString::number(eerste + 2)}), geopend);
    EXPECT_EQ(2, c.st.KlikLijn);
}

TEST(frmMonitor, DeelnemersVanDeLijn) {
    MonitorClub c;
    frmMonitor m(c.st, &c.printer, nullptr);
    QString tekst;
    m.toonMenu = [](QMenu& mm) { mm.actions().first()->trigger(); };
    m.toonModaal = [&](QDialog& d) {
        if (auto* v = dynamic_cast<frmToonLijnParen*>(&d)) tekst = v->Text1->toPlainText();
    };
    const auto& g = m.Geometrie;
    m.P1_MouseDown(2, g.RasterLinks + 1, g.LijnVakken[1].boven + g.TafelKopHoogte + g.NaamBandHoogte + 2);
    EXPECT_TRUE(tekst.startsWith("\tPaarnamen in lijn A\n\n A1  ")) << tekst.toStdString();
    EXPECT_EQ(10, tekst.count(u'\n'));   // heading, blank line, eight pairs
}

TEST(frmMonitor, HintsEnSluiten) {
    MonitorClub c;
    auto* m = new frmMonitor(c.st, &c.printer, nullptr);
    m->cmdMOhelp_Click();
    ASSERT_EQ(1u, c.t.env.meldingen.getoond.size());
    EXPECT_EQ("Functies in Monitor", c.t.env.meldingen.getoond[0].titel);
    EXPECT_EQ(3, c.t.env.meldingen.getoond[0].tekst.count("\r\n"));
    m->cmdPublish_Click();
    ASSERT_EQ(1u, c.t.env.processen.starts.size());
    m->cmdEinde_Click();
    EXPECT_FALSE(m->TimerTijd.isActive());
    delete m;
}

TEST(frmPicSpel, CombitafelPositieEnLegeHanden) {
    MonitorClub c;
    QFile::remove(c.sessie + "/Spelverd/SPVD-A.txt");   // the demo session has deals: this case has none
    frmPicSpel beeld(c.st, c.printer, 1, 4, nullptr);
    EXPECT_EQ("Spelverdeling van spel A4", beeld.windowTitle());
    EXPECT_NE(nullptr, beeld.beeld().zoekTekst("Spel: A4"));
    EXPECT_NE(nullptr, beeld.beeld().zoekTekst("W / Allen"));
    EXPECT_EQ(16u, beeld.beeld().zoekTeksten("-").size());   // no deal file
}

// The deal window is wide enough for its caption beside the title bar's icon and buttons
// ("Spelverdeling van spel A12" read whole), with the picture and the buttons inside it.
TEST(frmPicSpel, TitelPastInHetVenster) {
    MonitorClub c;
    for (int spel : {2, 12}) {
        frmPicSpel beeld(c.st, c.printer, 1, spel, nullptr);
        beeld.show();
        QApplication::processEvents();
        const QString titel = beeld.windowTitle();
        EXPECT_EQ(titel, "Spelverdeling van spel A" + QString::number(spel));
        QFont vet = QApplication::font();
        vet.setBold(true);
        EXPECT_GE(beeld.width(), QFontMetrics(vet).horizontalAdvance(titel) + 120) << spel;
        QWidget* plaatje = beeld.findChild<QWidget*>(QStringLiteral("picSpel"));
        ASSERT_NE(plaatje, nullptr);
        for (QWidget* w : {plaatje, static_cast<QWidget*>(beeld.cmdPrint), static_cast<QWidget*>(beeld.cmdTerug)})
            EXPECT_TRUE(beeld.rect().contains(w->geometry())) << w->objectName().toStdString();
        // The picture in the middle.
        EXPECT_LE(std::abs(plaatje->geometry().center().x() - beeld.rect().center().x()), 2);
    }
}

TEST(frmScorekaart, VanMonitorMarkeertDeTafel) {
    MonitorClub c;
    c.st.KlikTafelInfo = " 8- 1 A|01#03";
    frmScorekaart kaart(c.st, c.printer, 1, 2, KaartOpener::Monitor, nullptr);
    EXPECT_EQ("SCOREKAART", c.st.ScorekaartOpen);
    EXPECT_NE(nullptr, kaart.kaart().zoekTekst("   Lijn A     Spel 2"));
    const auto rood = kaart.kaart().vanSoort(tlm::Opdrachtsoort::Tekst);
    EXPECT_EQ(4, std::count_if(rood.begin(), rood.end(), [](const auto& o) { return o.kleur == QColor(255, 0, 0) && o.lettertype.naam != "Symbol"; }));
    kaart.chkNamenZwart->setChecked(true);
    kaart.Vernieuw();
    const auto zwart = kaart.kaart().vanSoort(tlm::Opdrachtsoort::Tekst);
    EXPECT_EQ(0, std::count_if(zwart.begin(), zwart.end(), [](const auto& o) {
                  return o.kleur == QColor(255, 0, 0) && o.lettertype.naam != "Symbol";
              }));
    kaart.cmdPrint_Click();
    EXPECT_EQ(1, c.printer.bestanden.size());
    kaart.accept();
    EXPECT_TRUE(c.st.ScorekaartOpen.isEmpty());
}

// The card's buttons show their captions whole: "Toon Spelverdeling" wraps in its 21.4 mm in
// the buttons' 7-point font, every word within the face, both lines within its height.
TEST(frmScorekaart, KnopopschriftenPassen) {
    MonitorClub c;
    frmScorekaart kaart(c.st, c.printer, 1, 2, KaartOpener::Monitor, nullptr);
    kaart.show();
    QApplication::processEvents();
    for (QPushButton* k : {kaart.cmdToonSpelverd, kaart.cmdPrint, kaart.cmdTerug}) {
        auto* l = k->findChild<QLabel*>(k->objectName() + "_tekst");
        if (!l) {   // on one line
            EXPECT_LE(QFontMetrics(k->font()).horizontalAdvance(k->text()) + 8, k->width()) << k->text().toStdString();
            continue;
        }
        EXPECT_TRUE(l->isVisible());
        EXPECT_LE(l->font().pointSizeF(), 7.0) << k->text().toStdString();
        const QFontMetrics fm(l->font());
        for (const QString& w : k->text().split(u' '))
            EXPECT_LE(fm.horizontalAdvance(w), l->width()) << w.toStdString();
        EXPECT_LE(fm.boundingRect(l->rect(), Qt::AlignCenter | Qt::TextWordWrap, k->text()).height(), l->height())
            << k->text().toStdString();
        EXPECT_TRUE(k->rect().contains(l->geometry())) << k->text().toStdString();
    }
    EXPECT_NE(nullptr, kaart.cmdToonSpelverd->findChild<QLabel*>("cmdToonSpelverd_tekst"));
}

// A deal record cut short (record 2 of line A after "A32): only board 2 is empty; the grid
// marks the other boards as dealt, "Toon spelverdeling" of board 1 shows its hands, and the
// warning naming the file and the line comes once a session, not at every click or refresh.
TEST(frmMonitor, AfgebrokenSpelverdelingMaaktAlleenDatSpelLeeg) {
    MonitorClub c(true, QStringLiteral("Demo live"));
    const QString pad = c.sessie + "/Spelverd/SPVD-A.txt";
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QList<QByteArray> regels = f.readAll().split('\n');
    f.close();
    ASSERT_TRUE(regels[1].startsWith("\"2\",\"O / N-Z\",\"N\",\"82\",\"A32\""));
    regels[1] = "\"2\",\"O / N-Z\",\"N\",\"82\",\"A32\r";
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(regels.join('\n'));
    f.close();

    c.st.MonitorUitgebreid = 1;
    frmMonitor m(c.st, &c.printer, nullptr);
    ASSERT_EQ(1, c.t.env.meldingen.teksten().size());
    const QString melding = c.t.env.meldingen.teksten()[0];
    EXPECT_TRUE(melding.startsWith("Fout bij het lezen van spelverdeling 'Demo live'.")) << melding.toStdString();
    EXPECT_TRUE(melding.contains("SPVD-A.txt', regel 2: het record is afgebroken")) << melding.toStdString();
    EXPECT_TRUE(melding.contains("spel 2 blijft leeg")) << melding.toStdString();
    c.t.env.meldingen.getoond.clear();
    // Every board of the file but board 2 counts as dealt.
    const auto marken = modMonitor::HaalLijnSpelvNrs(c.st, 1);
    EXPECT_TRUE(marken.aanwezig);
    EXPECT_FALSE(marken.isBekend(2));
    int bekend = 0, records = 0;
    for (int b = 1; b <= 21; ++b) bekend += marken.isBekend(b);
    for (const QByteArray& r : regels) records += !r.trimmed().isEmpty();
    EXPECT_EQ(bekend, records - 1);
    EXPECT_TRUE(marken.isBekend(1) && marken.isBekend(3));

    const auto& g = m.Geometrie;
    m.show();
    QApplication::processEvents();
    auto* vlak = m.findChild<QWidget*>(QStringLiteral("P1"));
    ASSERT_NE(vlak, nullptr);
    m.toonMenu = [](QMenu& mm) {
        for (QAction* act : mm.actions())
            if (act->text() == "Toon spelverdeling") act->trigger();
    };
    // "Toon spelverdeling" on the first box of board `spel` of line A, clicked in its middle.
    const auto toon = [&](int spel, QString& titel) {
        const auto raak = [&](double xx, double yy) {
            const modMonitorRaster::Klik k = modMonitorRaster::LosKlikOp(g, xx, yy);
            return k.lijn == 1 && k.spel == spel && k.vak == modMonitorRaster::KlikVak::Spel;
        };
        double x = -1, y = -1;
        const auto& a = g.LijnVakken[1];
        for (double yy = a.boven; yy < a.onder && x < 0; yy += 0.5)
            for (double xx = a.links; xx < a.rechts && x < 0; xx += 0.5)
                if (raak(xx, yy)) x = xx, y = yy;
        EXPECT_GE(x, 0);
        double xEind = x, yEind = y;
        while (raak(xEind + 0.5, y)) xEind += 0.5;
        while (raak(x, yEind + 0.5)) yEind += 0.5;
        const QPoint plek(qRound((x + xEind) / 2 * 96.0 / 25.4), qRound((y + yEind) / 2 * 96.0 / 25.4));
        const QPoint scherm = vlak->mapToGlobal(plek);
        EXPECT_EQ(QApplication::widgetAt(scherm), vlak);
        QStringList handen;
        m.toonModaal = [&](QDialog& d) {
            auto* p = dynamic_cast<frmPicSpel*>(&d);
            if (!p) return;
            titel = p->windowTitle();
            for (const auto& o : p->beeld().vanSoort(tlm::Opdrachtsoort::Tekst))
                if (o.lettertype.naam == "Arial" && o.lettertype.punten == 8 && o.y > 1.5 && !o.tekst.contains(" / "))
                    handen << o.tekst;
        };
        QMouseEvent druk(QEvent::MouseButtonPress, QPointF(plek), QPointF(scherm), Qt::RightButton, Qt::RightButton,
                         Qt::NoModifier);
        QApplication::sendEvent(vlak, &druk);
        return handen;
    };
    QString titel;
    const QStringList leeg = toon(2, titel);
    EXPECT_EQ("Spelverdeling van spel A2", titel);
    EXPECT_EQ(leeg.filter(QRegularExpression("^-$")).size(), 16) << leeg.join("|").toStdString() << " / " << titel.toStdString();
    EXPECT_FALSE(leeg.contains("A98"));   // north's hearts of board 3
    const QStringList heel = toon(1, titel);
    EXPECT_EQ("Spelverdeling van spel A1", titel);
    EXPECT_TRUE(heel.contains("A86")) << heel.join("|").toStdString();       // north's spades of board 1
    EXPECT_TRUE(heel.contains("VB642")) << heel.join("|").toStdString();
    // Clicks and refreshes of the same session warn no more.
    toon(2, titel);
    m.cmdToon_Click();
    EXPECT_TRUE(c.t.env.meldingen.teksten().isEmpty()) << c.t.env.meldingen.teksten().join("|").toStdString();
}

// The deal file read record by record: each damaged or repeated record empties its own
// board and is named with its line.
TEST(MonitorSpelverdeling, BeschadigdeRecordsPerSpel) {
    MonitorClub c(true, QStringLiteral("Demo live"));
    const QString pad = c.sessie + "/Spelverd/SPVD-A.txt";
    const QStringList heel = *tlm::LeesRegels(pad);
    ASSERT_GE(heel.size(), 6);
    const struct {
        const char* geval;
        int regel;            // the record changed (0-based)
        QString nieuw;        // what it becomes
        std::vector<int> leeg;
        const char* reden;
    } gevallen[] = {
        {"afgebroken", 1, heel[1].left(30), {2}, "regel 2: het record is afgebroken"},
        {"te weinig velden", 2, heel[2].section(u',', 0, 20), {3}, "regel 3: 21 velden in plaats van 22"},
        {"geen spelnummer", 3, "\"x\"" + heel[3].mid(heel[3].indexOf(u',')), {}, "regel 4: spelnummer 'x' is geen spelnummer"},
        {"spel herhaald", 5, "\"1\"" + heel[5].mid(heel[5].indexOf(u',')), {1}, "regel 6: spel 1 staat ook al op regel 1"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.geval);
        QStringList regels = heel;
        regels[g.regel] = g.nieuw;
        ASSERT_TRUE(tlm::SchrijfRegelsAtomair(pad, regels));
        const auto l = modMonitor::LeesLijnSpelverdeling(pad);
        ASSERT_EQ(l.fouten.size(), 1) << l.fouten.join("|").toStdString();
        EXPECT_TRUE(l.fouten[0].contains(g.reden)) << l.fouten[0].toStdString();
        for (const int b : g.leeg) EXPECT_EQ(l.spellen.count(b), 0u) << b;
        for (int b = 1; b <= 6; ++b)
            if (std::find(g.leeg.begin(), g.leeg.end(), b) == g.leeg.end() && b != g.regel + 1) EXPECT_EQ(l.spellen.count(b), 1u) << b;
        QString fout;
        const auto eerste = modMonitor::LeesSpelverdeling(c.st, 1, 1, &fout);
        if (g.leeg != std::vector<int>{1}) {
            EXPECT_EQ(eerste[4], "A86");
            EXPECT_TRUE(fout.isEmpty()) << fout.toStdString();
        } else {
            EXPECT_EQ(eerste[4], "");
            EXPECT_TRUE(fout.contains("regel 6")) << fout.toStdString();
        }
    }
}

// The monitor and the contract window open together. While a correction stands open in the
// contract window, a refresh from the internet writes nothing under it: the typed boxes stay
// and "OK" saves them. A later refresh puts the internet's contract in the rows it holds (as
// the import always did) and names, once, the row whose own contract it replaced.
TEST(frmMonitor, CorrectieInHetContractvensterOverleeftEenVerversing) {
    MonitorClub c;
    c.st.ScoreviaExe = c.t.pad("Scorevia/Scorevia-Deriz.exe");
    const QString handctr = c.sessie + "/HandCtr.txt";
    const QStringList hand = *tlm::LeesRegels(handctr);
    ASSERT_TRUE(hand[0].startsWith("\"1\",\"1\",\"1\",\"1\",\"8\",\"1\",\"1\",\"N\",\"4\",\"R\""));
    ASSERT_TRUE(hand[2].startsWith("\"3\",\"1\",\"1\",\"1\",\"8\",\"1\",\"3\",\"N\",\"5\",\"S\",\"x\",\"-1\""));
    // The internet holds board 2 as the file has it and board 3 otherwise: 4 hearts by west, made.
    const QString net = modCtrImport::QVContractenPad(c.st);
    QDir().mkpath(QFileInfo(net).path());
    const QString sleutel3 = hand[2].section(u',', 1, 6);   // line, table, round, pairs and board of board 3
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(net, {hand[1].mid(hand[1].indexOf(u',') + 1),
                                               sleutel3 + ",\"W\",\"4\",\"H\",\"\",\"C\",\"\""}));

    frmContrIngWijz contr(c.st);
    contr.show();
    c.st.MonitorUitgebreid = 1;
    frmMonitor m(c.st, &c.printer, nullptr, &contr);
    c.st.MonitorUitgebreid = 0;
    m.chkInt1->setChecked(true);
    m.chkBron1_Click();
    c.t.env.meldingen.getoond.clear();

    // A correction of board 1 typed, not yet confirmed.
    contr.cmdS_Click(1);
    ASSERT_TRUE(contr.PP->isVisible());
    contr.cRi_Click(3);
    contr.cH_Click(3);
    contr.cK_Click(1);
    for (int k = 1; k <= 20; ++k)
        if (contr.cRes[static_cast<size_t>(k)]->text() == u"C") contr.cRes_Click(k);
    QFile lees(handctr);
    ASSERT_TRUE(lees.open(QIODevice::ReadOnly));
    const QByteArray bytesVoor = lees.readAll();
    lees.close();
    m.cmdToon_Click();
    QFile opnieuw(handctr);
    ASSERT_TRUE(opnieuw.open(QIODevice::ReadOnly));
    EXPECT_EQ(opnieuw.readAll(), bytesVoor);
    opnieuw.close();
    EXPECT_TRUE(contr.PP->isVisible());
    EXPECT_EQ(contr.lblC[1]->text(), "Z");
    EXPECT_EQ(contr.lblC[2]->text(), "3");
    EXPECT_EQ(contr.lblC[3]->text(), "SA");
    EXPECT_TRUE(m.Label2->text().contains("correctie open")) << m.Label2->text().toStdString();
    EXPECT_TRUE(c.t.env.meldingen.teksten().isEmpty()) << c.t.env.meldingen.teksten().join("|").toStdString();

    // "OK" saves it; the next refresh keeps it (the internet has no board 1) and replaces
    // board 3, naming it.
    contr.cmdOK_Click();
    c.t.env.meldingen.getoond.clear();
    m.cmdToon_Click();
    const QStringList na = *tlm::LeesRegels(handctr);
    EXPECT_TRUE(na[0].startsWith("\"1\",\"1\",\"1\",\"1\",\"8\",\"1\",\"1\",\"Z\",\"3\",\"N\",\"\",\"C\"")) << na[0].toStdString();
    EXPECT_FALSE(contr.CorrectieBezig()) << m.Label2->text().toStdString();
    EXPECT_TRUE(na[2].startsWith("\"3\",\"1\",\"1\",\"1\",\"8\",\"1\",\"3\",\"W\",\"4\",\"H\"")) << na[2].toStdString();
    const QStringList m1 = c.t.env.meldingen.teksten();
    ASSERT_EQ(m1.size(), 1) << m1.join("|").toStdString() << " / " << m.Label2->text().toStdString();
    EXPECT_TRUE(m1[0].startsWith("Bij het ophalen van internet zijn deze contracten vervangen")) << m1[0].toStdString();
    EXPECT_TRUE(m1[0].contains("lijn A, ronde 1, tafel 1, spel 3: 5Sx -1 (N) werd 4H C (W)")) << m1[0].toStdString();
    EXPECT_FALSE(m1[0].contains("spel 1:")) << m1[0].toStdString();
    EXPECT_FALSE(m1[0].contains("spel 2:")) << m1[0].toStdString();
    // Once: the next refresh changes nothing and says nothing.
    c.t.env.meldingen.getoond.clear();
    m.cmdToon_Click();
    EXPECT_TRUE(c.t.env.meldingen.teksten().isEmpty()) << c.t.env.meldingen.teksten().join("|").toStdString();
    contr.close();
}

// The demo's session in play: the grid on the screen shows played boards light green, the
// board not played red, the arbitral score violet and the wrong-way bar (set
// MONITOR_SCHERM=<folder> to keep the pictures).
TEST(frmMonitor, DemoLiveOpHetScherm) {
    MonitorClub c(true, QStringLiteral("Demo live"));
    c.st.MonitorUitgebreid = 1;
    frmMonitor m(c.st, &c.printer, nullptr);
    m.show();
    const QImage beeld = m.grab().toImage();
    // The whole grid as drawn (its view shows part of it on a small screen), in its own pixels.
    QWidget* vel = m.P0->findChild<QWidget*>("P1");
    ASSERT_NE(vel, nullptr);
    QImage raster(vel->size(), QImage::Format_RGB32);
    vel->render(&raster);
    int groen = 0, rood = 0, violet = 0;
    for (int y = 0; y < raster.height(); y += 2)
        for (int x = 0; x < raster.width(); x += 2) {
            const QColor k = raster.pixelColor(x, y);
            groen += k == QColor(128, 255, 128);
            rood += k == QColor(255, 0, 0);
            violet += k == QColor(127, 0, 255);
        }
    EXPECT_GT(groen, 100);
    EXPECT_GT(rood, 5);
    EXPECT_GT(violet, 5);
    EXPECT_NE(nullptr, m.raster().zoekTekst("Spelverdelingen aanwezig:"));
    const QString map = qEnvironmentVariable("MONITOR_SCHERM");
    if (!map.isEmpty()) {
        beeld.save(map + "/monitor.png");
        m.chkBM1->setChecked(true);
        m.chkBron1_Click();
        m.cmdToon_Click();
        m.grab().save(map + "/monitor_bm.png");
        frmScorekaart kaart(c.st, c.printer, 1, 2, KaartOpener::Monitor, nullptr);
        kaart.show();
        kaart.grab().save(map + "/kaart.png");
        frmPicSpel spel(c.st, c.printer, 1, 4, nullptr);
        spel.show();
        spel.grab().save(map + "/spel.png");
        tlm::TestPrinterkeuze p;
        p.pdfMap = map;
        frmScorekaart kaart2(c.st, p, 1, 4, KaartOpener::Monitor, nullptr);
        kaart2.cmdPrint_Click();
        frmMonitor m2(c.st, &p, nullptr);
        m2.cmdPrinten_Click();
    }
}


// An evening with a guest typed by his name ("A07 100013 - Gast Jansen"): the terminals are
// made (the guest's seat gets his name), a contract entered at his table is fetched, and the
// terminal database, carried to another computer and chosen as one of the newer program's, is
// imported back as a session of its own that opens with every pair and the guest by name.
// The same database without pairs in its movement makes no session and says so.
TEST(frmMonitor, EenAvondMetEenGastBijNaam) {
    MonitorClub c(false);
    const QString spelers = c.sessie + "/Spelers.txt";
    QByteArray paren = tlm::LeesBestand(spelers).value();
    ASSERT_TRUE(paren.contains("A07 100013 - 100014"));
    paren.replace("A07 100013 - 100014", "A07 100013 - Gast Jansen");
    ASSERT_TRUE(tlm::SchrijfAtomair(spelers, paren));
    ASSERT_TRUE(KiesZitting(c.st, "Demo dinsdag")) << c.t.env.meldingen.teksten().join('|').toStdString();
    ASSERT_EQ(c.st.PaarTabel.waarde(1, 7), "100013 - Gast Jansen");

    // Terminals made.
    ASSERT_TRUE(bwstest::MaakBWS(c.t.pad("TLM00.bws")));
    ASSERT_TRUE(modMaakBWS::KopieerSjabloon(c.st, c.sessie));
    ASSERT_TRUE(modMaakBWS::VulBWStabellen(c.st, c.sessie, false)) << c.t.env.meldingen.teksten().join('|').toStdString();
    const QString bws = c.sessie + "/TLM00.bws";
    const auto gast = bwstest::Rijen(bws, "SELECT * FROM PlayerNumbers WHERE \"Name\"='Gast Jansen'");
    ASSERT_EQ(gast.size(), 1);
    EXPECT_EQ(gast[0]["Number"], "<null>");
    EXPECT_EQ(gast[0]["Section"], "1");
    const QString tafel = gast[0]["Table"];
    const auto naast = bwstest::Rijen(bws, "SELECT * FROM PlayerNumbers WHERE \"Number\"=100013");
    ASSERT_EQ(naast.size(), 1);
    EXPECT_EQ(naast[0]["Table"], tafel);
    EXPECT_EQ(naast[0]["Name"], modMaakBWS::Verkort(c.st.SpelerNamen[100013]));
    const auto ronde1 = bwstest::Rijen(bws, "SELECT * FROM RoundData WHERE \"Section\"=1 AND \"Round\"=1 AND \"Table\"=" + tafel);
    ASSERT_EQ(ronde1.size(), 1);

    // A contract at the guest's table, fetched by the monitor.
    ASSERT_TRUE(bwstest::Voer(bws, {"INSERT INTO ReceivedData (\"Section\",\"Table\",\"Round\",\"Board\",\"PairNS\",\"PairEW\","
                                    "\"NS/EW\",\"Contract\",\"Result\",\"LeadCard\",\"Remarks\",\"DateLog\",\"TimeLog\") VALUES "
                                    "(1," + tafel + ",1," + ronde1[0]["LowBoard"] + "," + ronde1[0]["NSPair"] + "," +
                                    ronde1[0]["EWPair"] + ",'N','3 NT','=','','','2026-12-01','20:01:00')"}));
    {
        c.st.MonitorUitgebreid = 1;
        frmMonitor m(c.st, &c.printer, nullptr);
        m.chkBM1->setChecked(true);
        m.chkBron1_Click();
        m.cmdToon_Click();
        EXPECT_EQ(m.Label2->text(), "Er zijn 1 BRIDGEMATE-contracten opgehaald.");
    }

    // Carried to another computer and imported back.
    QDir().mkpath(c.t.pad("Elders"));
    const QString kopie = c.t.pad("Elders/TLM00.bws");
    ASSERT_TRUE(QFile::copy(bws, kopie));
    modBWSzitting::ImportKeuze k;
    k.customParen = true;
    c.t.env.meldingen.getoond.clear();
    const auto u = modBWSzitting::HaalBWSzittingOp(c.st, kopie, k);
    ASSERT_TRUE(u.klaar) << c.t.env.meldingen.teksten().join('|').toStdString();
    EXPECT_EQ(c.t.env.meldingen.teksten().last(), modBWSzitting::kKlaar);
    c.t.env.meldingen.getoond.clear();
    ASSERT_TRUE(KiesZitting(c.st, QFileInfo(u.map).fileName())) << c.t.env.meldingen.teksten().join('|').toStdString();
    EXPECT_FALSE(c.t.env.meldingen.teksten().join('|').contains("geen enkel paar")) << c.t.env.meldingen.teksten().join('|').toStdString();
    ASSERT_EQ(c.st.LijnTabel.bovenRij(), 2);
    EXPECT_EQ(c.st.LijnTabel.waarde(1, 3), "8");
    EXPECT_EQ(c.st.LijnTabel.waarde(2, 3), "6");
    const QStringList ingelezen = tlm::PaarItems(tlm::VanBestandBytes(tlm::LeesBestand(u.map + "/Spelers.txt").value()));
    EXPECT_EQ(ingelezen.size(), 14) << ingelezen.join('|').toStdString();
    // The members by their keys again (their number and name as the terminals got them), the
    // guest by his name: the pairs file as the session had it.
    EXPECT_EQ(c.st.PaarTabel.waarde(1, 7), "100013 - Gast Jansen");
    QStringList verwacht = tlm::PaarItems(tlm::VanBestandBytes(paren));
    std::sort(verwacht.begin(), verwacht.end());
    QStringList gekregen = ingelezen;
    std::sort(gekregen.begin(), gekregen.end());
    EXPECT_EQ(gekregen.join('|').toStdString(), verwacht.join('|').toStdString());
    for (int p = 1; p <= 8; ++p) EXPECT_FALSE(c.st.PaarTabel.waarde(1, p).trimmed().isEmpty()) << p;

    // A database whose movement holds no pair: said, and no session.
    const QString leeg = c.t.pad("Elders/Leeg.bws");
    ASSERT_TRUE(QFile::copy(bws, leeg));
    ASSERT_TRUE(bwstest::Voer(leeg, {"UPDATE RoundData SET \"NSPair\"=0, \"EWPair\"=0", "UPDATE Session SET \"Name\"='Leeg'"}));
    c.t.env.meldingen.getoond.clear();
    const auto v = modBWSzitting::HaalBWSzittingOp(c.st, leeg, k);
    EXPECT_FALSE(v.klaar);
    ASSERT_FALSE(c.t.env.meldingen.teksten().isEmpty());
    EXPECT_TRUE(c.t.env.meldingen.teksten().last().startsWith("In het BWS-bestand '" + QDir::toNativeSeparators(leeg) +
                                                              "' staan geen paren"))
        << c.t.env.meldingen.teksten().join('|').toStdString();
    EXPECT_FALSE(c.t.env.meldingen.teksten().contains(modBWSzitting::kKlaar));
    EXPECT_FALSE(QFileInfo::exists(c.t.pad("Zittingen/BWS-Leeg")));

    // One whose line B has no players at its tables: said, naming the line, and no session.
    const QString zonderB = c.t.pad("Elders/ZonderB.bws");
    ASSERT_TRUE(QFile::copy(bws, zonderB));
    ASSERT_TRUE(bwstest::Voer(zonderB, {"DELETE FROM PlayerNumbers WHERE \"Section\"=2", "UPDATE Session SET \"Name\"='ZonderB'"}));
    c.t.env.meldingen.getoond.clear();
    EXPECT_FALSE(modBWSzitting::HaalBWSzittingOp(c.st, zonderB, k).klaar);
    ASSERT_FALSE(c.t.env.meldingen.teksten().isEmpty());
    EXPECT_TRUE(c.t.env.meldingen.teksten().last().contains("aan de tafels van lijn B geen spelers"))
        << c.t.env.meldingen.teksten().join('|').toStdString();
    EXPECT_FALSE(c.t.env.meldingen.teksten().contains(modBWSzitting::kKlaar));
    EXPECT_FALSE(QFileInfo::exists(c.t.pad("Zittingen/BWS-ZonderB")));
}

}  // namespace frmMonitor_test
