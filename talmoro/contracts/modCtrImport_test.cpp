#include "modCtrImport.h"

#include "AccessBestand.h"
#include "Beschadigd.h"
#include "Bestanden.h"
#include "BwsBestand.h"
#include "Staat.h"
#include "TestOmgeving.h"
#include "Toetsbestanden.h"
#include "modLeesCtrTbvWijz.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modctrimport_test {

namespace modctrimporttest {

using namespace modCtrImport;
using platform::AccessTabel;

const QStringList kRdKolommen{"Section", "Table", "Round", "PairNS", "PairEW", "Board",
                              "NS/EW", "Contract", "Result", "LeadCard", "Remarks"};

AccessTabel Rd(const std::vector<QStringList>& rijen) {
    AccessTabel t;
    t.naam = QStringLiteral("ReceivedData");
    t.kolommen = kRdKolommen;
    t.rijen = rijen;
    return t;
}

// Line 1 (two tables, one round, boards 1-2) and line 2 (one table, board 1).
void VulRooster(modLeesCtrTbvWijz::CtrWTabelT& t) {
    t.maak(2, 8);
    const std::vector<QStringList> rijen{{"1", "1", "1", "1", "1", "4", "1"}, {"2", "1", "1", "1", "1", "4", "2"},
                                         {"3", "1", "2", "1", "2", "5", "1"}, {"4", "1", "2", "1", "2", "5", "2"},
                                         {"5", "2", "1", "1", "1", "2", "1"}};
    std::array<int, 3> n{0, 0, 0};
    for (const auto& r : rijen) {
        const int l = r[1].toInt();
        const int j = ++n[static_cast<size_t>(l)];
        for (int f = 1; f <= 7; ++f) t(l, j, f) = r[f - 1];
    }
}

QStringList CtrImpVelden(const modLeesCtrTbvWijz::CtrWTabelT& t, int l, int r) {
    QStringList v;
    for (int f = 8; f <= 14; ++f) v << t(l, r, f);
    return v;
}

struct RdGeval {
    QStringList rij;       // NS/EW, Contract, Result, LeadCard, Remarks
    QStringList velden;    // fields 1, 8..13
};

TEST(ReceivedData, OmzettingNaarContractcodes) {
    const std::vector<RdGeval> gevallen{
        {{"S", "3 NT x", "=", "", ""}, {"", "Z", "3", "SA", "x", "C", ""}},
        {{"N", "4 H", "+1", "CQ", ""}, {"", "N", "4", "H", "", "+1", "KV"}},
        {{"E", "2 C xx", "-2", "DJ", ""}, {"", "O", "2", "K", "xx", "-2", "RB"}},
        {{"WE", "1 D", "=", "SK", ""}, {"", "W", "1", "R", "", "C", "SH"}},
        {{"N", "5 S", "=", "H10", ""}, {"", "N", "5", "S", "", "C", "H10"}},
        {{"N", "PASS", "", "", ""}, {"", "", "PAS", "", "", "", ""}},
        {{"N", "4 S", "=", "", "Wrong direction"}, {"CONTRAZIT", "N", "4", "S", "", "C", ""}},
        {{"", "", "", "", "60%-40%"}, {"", "", "ARBS", "60-40", "", "", ""}},
        {{"", "", "", "", "Not played"}, {"", "", "NG", "", "", "", ""}},
        {{"", "", "", "", "50%"}, {"", "", "", "", "", "", ""}},
    };
    for (const auto& g : gevallen) {
        const AccessTabel rd = Rd({QStringList{"1", "2", "3", "4", "5", "6"} + g.rij});
        BCrij r;
        ASSERT_TRUE(ZetReceivedDataRij(rd, 0, r)) << g.rij.join('|').toStdString();
        QStringList uit{r[1]};
        for (int f = 8; f <= 13; ++f) uit << r[static_cast<size_t>(f)];
        EXPECT_EQ(g.velden, uit) << g.rij.join('|').toStdString();
        EXPECT_EQ((QStringList{r[2], r[3], r[4], r[5], r[6], r[7]}), (QStringList{"1", "2", "3", "4", "5", "6"}));
    }
    BCrij r;
    EXPECT_FALSE(ZetReceivedDataRij(Rd({{"1", "1", "1", "1", "4", "1", "N", "4 H", "=", "", "Result ERASED"}}), 0, r));
}

TEST(ReceivedData, GewisteRijTeltMeeMaarKrijgtGeenRij) {
    const auto t = LeesReceivedData(Rd({{"1", "1", "1", "1", "4", "1", "N", "4 H", "=", "", "result erased"},
                                        {"1", "1", "1", "1", "4", "2", "N", "PASS", "", "", ""}}));
    EXPECT_EQ(2, t.N());
    EXPECT_EQ(QStringLiteral("2"), t.rijen[1][7]);
    EXPECT_TRUE(t.rijen[2][2].isEmpty());
    EXPECT_EQ(1, LeesReceivedData(Rd({})).rijen.size());
}

TEST(ReceivedData, PlaatsenOpSleutelsAlsTekst) {
    talmoro::TestStaat ts;
    auto& g = ts.st.CtrWTabel;
    VulRooster(g);
    g(1, 1, 14) = QStringLiteral("CONTRAZIT");
    g(1, 2, 13) = QStringLiteral("S2");   // typed lead that the import wipes
    auto bc = LeesReceivedData(Rd({
        {"1", "1", "1", "1", "4", "1", "N", "3 NT", "=", "", ""},
        {"1", "1", "1", "1", "4", "1", "S", "4 H", "-1", "", ""},         // later wins, the board counts once
        {"1", "1", "1", "1", "4", "2", "N", "PASS", "", "", ""},
        {"1", "03", "1", "1", "4", "1", "N", "1 S", "=", "", ""},          // line 1 has no table 3: no row
        {"1", "2", "1", "2", "5", "2", "E", "2 S", "=", "", "Wrong direction"},
        {"3", "1", "1", "1", "1", "1", "N", "2 S", "=", "", ""},           // no such line
    }));
    BCrij scor;   // a recovered session's score: no contract level, never placed
    scor[2] = "2", scor[3] = "1", scor[4] = "1", scor[5] = "1", scor[6] = "2", scor[7] = "1", scor[9] = "SCOR";
    bc.rijen.push_back(scor);
    EXPECT_EQ(3, PlaatsBCtabel(g, bc));
    EXPECT_EQ((QStringList{"Z", "4", "H", "", "-1", "", ""}), CtrImpVelden(g, 1, 1));
    EXPECT_EQ((QStringList{"", "PAS", "", "", "", "", ""}), CtrImpVelden(g, 1, 2));
    EXPECT_EQ((QStringList{"O", "2", "S", "", "C", "", "CONTRAZIT"}), CtrImpVelden(g, 1, 4));
    EXPECT_EQ(QStringLiteral("1"), g(1, 1, 7));   // keys never change
}

TEST(ReceivedData, NummersAlsGetallenScoresEnZonderRijGeteld) {
    talmoro::TestStaat ts;
    auto& g = ts.st.CtrWTabel;
    VulRooster(g);
    auto bc = LeesReceivedData(Rd({
        {"01", "01", "01", "01", "04", "02", "N", "3 NT", "=", "", ""},   // leading zeros: row 2
        {"1", "1", "1", "1", "4", "9", "N", "2 S", "=", "", ""},          // no board 9: no row
    }));
    BCrij scor;
    scor[2] = "1", scor[3] = "1", scor[4] = "1", scor[5] = "1", scor[6] = "4", scor[7] = "1", scor[9] = "SCOR";
    scor[10] = "120";
    bc.rijen.push_back(scor);
    BWSUitkomst u;
    EXPECT_EQ(1, PlaatsBCtabel(g, bc, &u));
    EXPECT_EQ((QStringList{"N", "3", "SA", "", "C", "", ""}), CtrImpVelden(g, 1, 2));
    EXPECT_TRUE(g(1, 1, 9).isEmpty());  // the score is no contract
    EXPECT_EQ(1, u.scores);
    EXPECT_EQ(1, u.zonderRij);
    EXPECT_EQ(QStringLiteral("\n1 score-regel(s) (SCOR) zijn geen contract en zijn niet ingelezen."
                             "\n1 regel(s) horen bij geen spel van deze zitting en zijn niet ingelezen."),
              ImportAanvulling(u.scores, u.zonderRij));
    EXPECT_TRUE(ImportAanvulling(0, 0).isEmpty());
}

TEST(ReceivedData, DeLaatsteCorrectieBlijftOokInAndereDatabasevolgorde) {
    // The database hands the rows in another order than they were entered.
    AccessTabel rd = Rd({});
    rd.kolommen.prepend("ID");
    rd.rijen = {{"7", "1", "1", "1", "1", "4", "1", "N", "4 H", "=", "", ""},
                {"3", "1", "1", "1", "1", "4", "1", "N", "3 NT", "=", "", ""}};
    talmoro::TestStaat ts;
    auto& g = ts.st.CtrWTabel;
    VulRooster(g);
    EXPECT_EQ(1, PlaatsBCtabel(g, LeesReceivedData(rd)));
    EXPECT_EQ(QStringLiteral("H"), g(1, 1, 10));  // record 7 was entered last
    // Without record numbers the logged time decides.
    AccessTabel tijd = Rd({});
    tijd.kolommen << "DateLog" << "TimeLog";
    tijd.rijen = {{"1", "1", "1", "1", "4", "1", "N", "2 S", "=", "", "", "05/03/23 00:00:00", "12/30/99 20:14:05"},
                  {"1", "1", "1", "1", "4", "1", "N", "1 K", "=", "", "", "05/03/23 00:00:00", "12/30/99 20:09:40"}};
    VulRooster(g);
    PlaatsBCtabel(g, LeesReceivedData(tijd));
    EXPECT_EQ(QStringLiteral("S"), g(1, 1, 10));
}

// What the tables last entered goes into the grid: a correction, an erasure, an erasure and
// a new entry, a repeat and two sections, each worked out by hand. An erasure takes away the
// contract an earlier entry of its board placed, not one typed there by hand.
TEST(ReceivedData, WatDeTafelsHetLaatstInvoerden) {
    struct Cel {
        int lijn, rij;
        QStringList velden;   // fields 8..14
    };
    struct Geval {
        const char* wat;
        std::vector<Cel> vooraf;        // the grid before the import
        std::vector<QStringList> rijen;
        std::vector<Cel> na;
        int geplaatst, vervangen, wissingen, weggehaald;
    };
    const QStringList leeg{"", "", "", "", "", "", ""};
    const QStringList tweeHartenPlus1{"N", "2", "H", "", "+1", "", ""};
    const std::vector<Geval> gevallen = {
        {"een correctie", {},
         {{"1", "1", "1", "1", "4", "1", "N", "3 NT", "=", "", ""}, {"1", "1", "1", "1", "4", "1", "S", "4 H", "-1", "", ""}},
         {{1, 1, {"Z", "4", "H", "", "-1", "", ""}}}, 1, 1, 0, 0},
        {"gewist na een eerdere import", {{1, 2, tweeHartenPlus1}},
         {{"1", "1", "1", "1", "4", "2", "N", "2 H", "+1", "", ""}, {"1", "1", "1", "1", "4", "2", "", "", "", "", "Result erased"}},
         {{1, 2, leeg}}, 0, 1, 1, 1},
        {"gewist, met een contract dat met de hand is ingevoerd", {{1, 2, {"W", "3", "SA", "", "C", "", ""}}},
         {{"1", "1", "1", "1", "4", "2", "N", "2 H", "+1", "", ""}, {"1", "1", "1", "1", "4", "2", "", "", "", "", "Result erased"}},
         {{1, 2, {"W", "3", "SA", "", "C", "", ""}}}, 0, 1, 1, 0},
        {"gewist zonder eerdere invoer", {{1, 2, tweeHartenPlus1}},
         {{"1", "1", "1", "1", "4", "2", "", "", "", "", "RESULT ERASED"}}, {{1, 2, tweeHartenPlus1}}, 0, 0, 1, 0},
        {"gewist en opnieuw ingevoerd", {{1, 2, tweeHartenPlus1}},
         {{"1", "1", "1", "1", "4", "2", "N", "2 H", "+1", "", ""},
          {"1", "1", "1", "1", "4", "2", "", "", "", "", "Result erased"},
          {"1", "1", "1", "1", "4", "2", "N", "3 H", "=", "", ""}},
         {{1, 2, {"N", "3", "H", "", "C", "", ""}}}, 1, 2, 0, 0},
        {"twee keer verzonden", {},
         {{"1", "2", "1", "2", "5", "1", "N", "4 S", "=", "", ""}, {"1", "2", "1", "2", "5", "1", "N", "4 S", "=", "", ""}},
         {{1, 3, {"N", "4", "S", "", "C", "", ""}}}, 1, 1, 0, 0},
        {"twee lijnen, dezelfde tafel en hetzelfde spel", {},
         {{"1", "1", "1", "1", "4", "1", "N", "4 S", "=", "", ""}, {"2", "1", "1", "1", "2", "1", "E", "2 D", "-1", "", ""}},
         {{1, 1, {"N", "4", "S", "", "C", "", ""}}, {2, 1, {"O", "2", "R", "", "-1", "", ""}}}, 2, 0, 0, 0},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        talmoro::TestStaat ts;
        auto& rooster = ts.st.CtrWTabel;
        VulRooster(rooster);
        for (const Cel& c : g.vooraf)
            for (int f = 8; f <= 14; ++f) rooster(c.lijn, c.rij, f) = c.velden[f - 8];
        BWSUitkomst u;
        EXPECT_EQ(g.geplaatst, PlaatsBCtabel(rooster, LeesReceivedData(Rd(g.rijen)), &u));
        for (const Cel& c : g.na) EXPECT_EQ(c.velden, CtrImpVelden(rooster, c.lijn, c.rij)) << c.lijn << "/" << c.rij;
        EXPECT_EQ(g.vervangen, u.vervangen);
        EXPECT_EQ(g.wissingen, u.wissingen);
        EXPECT_EQ(g.weggehaald, u.weggehaald);
    }
}

// The message counts the boards placed, and says what was passed over or taken away.
TEST(ReceivedData, ImportTekstTeltDeGeplaatsteSpellen) {
    BWSUitkomst u;
    u.N = 15;
    u.geplaatst = 9;
    EXPECT_EQ(QStringLiteral("Er zijn 9 contracten opgehaald uit het BWS-bestand."), BWSImportTekst(u));
    u.vervangen = 4;
    u.wissingen = 2;
    EXPECT_EQ(QStringLiteral("Er zijn 9 contracten opgehaald uit het BWS-bestand.\n"
                             "4 eerdere invoer(en) van een spel, door de tafel later verbeterd of opnieuw verzonden, zijn "
                             "overgeslagen.\n"
                             "2 door de tafel gewist(e) resultaat/resultaten zijn overgeslagen."),
              BWSImportTekst(u));
    u.weggehaald = 1;
    u.zonderRij = 1;
    EXPECT_EQ(QStringLiteral("Er zijn 9 contracten opgehaald uit het BWS-bestand.\n"
                             "4 eerdere invoer(en) van een spel, door de tafel later verbeterd of opnieuw verzonden, zijn "
                             "overgeslagen.\n"
                             "2 door de tafel gewist(e) resultaat/resultaten zijn overgeslagen; 1 eerder opgehaald(e) "
                             "contract(en) daarvan is/zijn weer uit de invoer gehaald.\n"
                             "1 regel(s) horen bij geen spel van deze zitting en zijn niet ingelezen."),
              BWSImportTekst(u));
}

void MaakBws(const QString& pad, const QString& tekst) {
    QString fout;
    ASSERT_TRUE(platform::MaakSqliteBestand(pad, tekst, &fout)) << fout.toStdString();
}

TEST(ReceivedData, ImportUitSqliteBestand) {
    talmoro::TestStaat ts;
    VulRooster(ts.st.CtrWTabel);
    BCtabelT bc;
    const QString pad = ts.pad("TLM00.bws");
    MaakBws(pad, "[ReceivedData] Section|Table|Round|PairNS|PairEW|Board|NS/EW|Contract|Result|LeadCard|Remarks\n"
                 "1|1|1|1|4|1|N|4 H|=|SK|NULL\n"
                 "1|1|1|1|4|2|N|4 H|=|NULL|Result erased\n");
    const auto u = ImporteerUitBWS(bc, ts.st.CtrWTabel, pad);
    EXPECT_FALSE(u.fout);
    EXPECT_EQ(2, u.N);
    EXPECT_EQ(1, u.geplaatst);
    EXPECT_EQ((QStringList{"N", "4", "H", "", "C", "SH", ""}), CtrImpVelden(ts.st.CtrWTabel, 1, 1));

    const auto weg = ImporteerUitBWS(bc, ts.st.CtrWTabel, ts.pad("weg.bws"));
    EXPECT_TRUE(weg.fout);
    EXPECT_EQ(QStringLiteral("Kan '") + ts.pad("weg.bws") + QStringLiteral("' niet vinden!"), weg.melding);
    MaakBws(ts.pad("leeg.bws"), "[Session] Name\n");
    EXPECT_TRUE(ImporteerUitBWS(bc, ts.st.CtrWTabel, ts.pad("leeg.bws")).fout);
}

// Entries amid a table that cannot be read whole: no contract of it is placed, and the
// message names the file. Board 1 of table 1 comes first, the rest fills several pages.
TEST(ReceivedData, BeschadigdeTabelPlaatstNiets) {
    talmoro::TestStaat ts;
    VulRooster(ts.st.CtrWTabel);
    BCtabelT bc;
    const QString pad = ts.pad("TLM00.bws");
    QString tekst = "[ReceivedData] Section|Table|Round|PairNS|PairEW|Board|NS/EW|Contract|Result|LeadCard|Remarks\n"
                    "1|1|1|1|4|1|N|4 H|=|SK|NULL\n";
    for (int i = 0; i < 300; ++i) tekst += "9|9|9|9|9|9|N|3 NT|+1|NULL|correctie van een eerdere invoer op een andere tafel\n";
    MaakBws(pad, tekst);
    const auto paginas = tlm::toets::LeesSqlitePaginas(pad);
    ASSERT_GT(paginas.aantal - paginas.wortel.at("ReceivedData"), 4);
    ASSERT_TRUE(tlm::toets::NulPagina(pad, paginas.aantal - 1, paginas.grootte));
    const auto u = ImporteerUitBWS(bc, ts.st.CtrWTabel, pad);
    EXPECT_TRUE(u.fout);
    EXPECT_TRUE(u.melding.startsWith("Het bestand '" + pad + "' is beschadigd: de tabel 'ReceivedData' kan niet helemaal worden gelezen"))
        << u.melding.toStdString();
    EXPECT_EQ(0, u.geplaatst);
    EXPECT_EQ((QStringList{"", "", "", "", "", "", ""}), CtrImpVelden(ts.st.CtrWTabel, 1, 1));
}

TEST(ReceivedData, PadVanDeDatabase) {
    talmoro::TestStaat ts;
    ts.st.ZittingenMap = ts.pad("Zittingen");
    ts.st.ActieveZitting = QStringLiteral("BWS-A_B");
    QDir().mkpath(ts.pad("Zittingen/BWS-A_B"));
    ts.st.BWSimportZitting = 1;
    auto k = BepaalBWSpad(ts.st);
    EXPECT_TRUE(k.fout);          // no BWSpad.txt: the warning names an empty path
    EXPECT_TRUE(k.pad.isEmpty());
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(ts.pad("Zittingen/BWS-A_B/BWSpad.txt"), {"\"C:\\BWS\\a b.bws\""}));
    k = BepaalBWSpad(ts.st);
    EXPECT_FALSE(k.fout);
    EXPECT_EQ(QStringLiteral("C:\\BWS\\a b.bws"), k.pad);
    ts.st.BWSimportZitting = 0;
    EXPECT_TRUE(BepaalBWSpad(ts.st).kies);
    ASSERT_TRUE(tlm::SchrijfAtomair(ts.pad("Zittingen/BWS-A_B/TLM00.bws"), "x"));
    k = BepaalBWSpad(ts.st);
    EXPECT_FALSE(k.kies);
    EXPECT_TRUE(k.pad.endsWith("TLM00.bws"));
}

// ---------------------------------------------------------------- files

struct BestandOmgeving {
    talmoro::TestStaat ts;
    BestandOmgeving() {
        ts.st.ZittingenMap = ts.pad("Zittingen");
        ts.st.ActieveZitting = QStringLiteral("Avond");
        QDir().mkpath(ts.pad("Zittingen/Avond"));
        VulRooster(ts.st.CtrWTabel);
    }
    void schrijf(const QString& naam, const QStringList& regels) {
        ASSERT_TRUE(tlm::SchrijfRegelsAtomair(ts.pad(naam), regels));
    }
};

TEST(Scanner, PlaatstOpSleutelsZoalsGeschreven) {
    BestandOmgeving o;
    auto& g = o.ts.st.CtrWTabel;
    g(1, 1, 13) = "H2";
    g(1, 1, 14) = "CONTRAZIT";
    auto u = ImporteerScannerBestand(o.ts.st, g);
    EXPECT_TRUE(u.fout);
    EXPECT_EQ(QStringLiteral("Geen contractenbestand voor 'Avond' aanwezig!"), u.melding);
    o.schrijf("Zittingen/Avond/FSctr.txt", {});
    u = ImporteerScannerBestand(o.ts.st, g);
    EXPECT_FALSE(u.fout);
    EXPECT_EQ(0, u.aantal);
    o.schrijf("Zittingen/Avond/FSctr.txt",
              {"\"\",\"1\",\"1\",\"1\",\"1\",\"4\",\"1\",\"N\",\"3\",\"SA\",\"\",\"+1\"",
               "\"\",\"1\",\"03\",\"1\",\"1\",\"4\",\"2\",\"N\",\"3\",\"SA\",\"\",\"+1\"",   // no table 3
               "\"\",\"1\",\"1\",\"1\",\"1\",\"4\",\"2\",\"N\",\"\",\"SA\",\"\",\"+1\"",     // no level
               "\"\",\"1\",\"1\",\"1\",\"1\",\"4\",\"2\",\"N\",\"2\",\"S\",\"\",\"C\""});
    u = ImporteerScannerBestand(o.ts.st, g);
    EXPECT_FALSE(u.fout) << u.melding.toStdString();
    EXPECT_EQ(2, u.aantal);
    EXPECT_EQ(1, u.zonderRij);
    EXPECT_EQ((QStringList{"N", "3", "SA", "", "+1", "", ""}), CtrImpVelden(g, 1, 1));   // lead and marker emptied
    EXPECT_EQ((QStringList{"N", "2", "S", "", "C", "", ""}), CtrImpVelden(g, 1, 2));
}

// Every file import of the contract window reads and checks its whole file before it places
// a contract: a record of a line the session lacks, a record cut short at the end or a file
// that fails when read places nothing (the rows keep what they held), and the message names
// the file, the line and what is wrong.
TEST(BestandImport, EenFoutInHetBestandPlaatstNiets) {
    const QString goed1 = "\"1\",\"1\",\"1\",\"1\",\"4\",\"1\",\"N\",\"3\",\"SA\",\"\",\"+1\",\"H2\"";
    const QString goed2 = "\"1\",\"1\",\"1\",\"1\",\"4\",\"2\",\"W\",\"4\",\"H\",\"x\",\"-1\",\"S5\"";
    const QString lijnC = "\"3\",\"1\",\"1\",\"1\",\"4\",\"1\",\"N\",\"1\",\"S\",\"\",\"C\",\"\"";
    const QString lijnA = "\"A\",\"1\",\"1\",\"1\",\"4\",\"1\",\"N\",\"1\",\"S\",\"\",\"C\",\"\"";
    struct Soort {
        const char* naam;
        QString bestand;                                            // within the test folder
        QString kop;                                                // the message's first line
        QString voorRecord;                                         // a scanner record: its free key field first
        QString naRecord;                                           // a log record: its marker last
        QStringList eerste;                                         // the log file's heading
        std::function<FileUitkomst(BestandOmgeving&, const QString& pad)> importeer;
    };
    const Soort soorten[] = {
        {"scanner", "Zittingen/Avond/FSctr.txt", "Het contractenbestand van de Formulier-Scanner is niet in orde:", "\"\",", "", {},
         [](BestandOmgeving& o, const QString&) { return ImporteerScannerBestand(o.ts.st, o.ts.st.CtrWTabel); }},
        {"internet", "contractenNBB.txt", "Leesfout in contractenbestand!", "", "", {},
         [](BestandOmgeving& o, const QString& pad) { return ImporteerQVBestand(o.ts.st, o.ts.st.CtrWTabel, pad); }},
        {"logboek", "LogCTR.temp", "Mogelijke fout met inlezen van Combitafels!", "", ",\"\"", {"\"12-03-2024  19:30:00   V.bws\""},
         [](BestandOmgeving& o, const QString& pad) { return ImporteerLogBestand(o.ts.st, o.ts.st.CtrWTabel, pad, "ABC"); }},
    };
    struct Fout {
        const char* naam;
        int record;        // the bad record: its place among the three records written
        QString wat;       // empty: the file is made unreadable
        QString reden;
    };
    const Fout fouten[] = {
        {"lijn buiten de zitting", 3, "C", "het lijnnummer '3' is geen lijn van deze zitting (die heeft 2 lijnen)"},
        {"lijn die geen getal is", 3, "A", "het lijnnummer 'A' is geen lijn van deze zitting (die heeft 2 lijnen)"},
        {"afgebroken record", 3, "kort", ""},
        {"onleesbaar", 0, "", ""},
    };
    for (const Soort& soort : soorten) {
        for (const Fout& fout : fouten) {
            SCOPED_TRACE(std::string(soort.naam) + ", " + fout.naam);
            BestandOmgeving o;
            auto& g = o.ts.st.CtrWTabel;
            g(1, 1, 13) = "H9";
            g(1, 1, 14) = "CONTRAZIT";
            const auto voor = std::vector<QStringList>{CtrImpVelden(g, 1, 1), CtrImpVelden(g, 1, 2), CtrImpVelden(g, 2, 1)};
            const QString pad = o.ts.pad(soort.bestand);
            // The scanner's record has no lead after the result.
            const auto rec = [&](const QString& r) {
                return soort.voorRecord + (soort.voorRecord.isEmpty() ? r : r.section(u',', 0, 10)) + soort.naRecord;
            };
            QStringList regels = soort.eerste;
            regels << rec(goed1) << rec(goed2);
            int regelNr = 0;
            if (fout.wat == "kort") {
                regels << rec(goed1).section(u',', 0, 4);
                regelNr = static_cast<int>(regels.size());
            } else if (!fout.wat.isEmpty()) {
                regels << rec(fout.wat == "C" ? lijnC : lijnA);
                regelNr = static_cast<int>(regels.size());
            }
            if (fout.wat.isEmpty()) ASSERT_TRUE(tlm::toets::MaakLeesfoutBestand(pad));
            else o.schrijf(soort.bestand, regels);
            const FileUitkomst u = soort.importeer(o, pad);
            EXPECT_TRUE(u.fout);
            EXPECT_EQ(0, u.aantal);
            EXPECT_EQ(voor, (std::vector<QStringList>{CtrImpVelden(g, 1, 1), CtrImpVelden(g, 1, 2), CtrImpVelden(g, 2, 1)}));
            const QString zonder = QStringLiteral(".\r\nEr is geen contract uit ingelezen.");
            if (fout.wat.isEmpty()) {
                EXPECT_TRUE(u.melding.contains("Het bestand '" + pad + "' kan niet helemaal worden gelezen (")) << u.melding.toStdString();
                continue;
            }
            const int velden = soort.voorRecord.isEmpty() ? (soort.naRecord.isEmpty() ? 12 : 13) : 12;
            // The log names its lines by letter: a line that is no number is no line A to Z.
            const QString reden = fout.wat == "kort" ? QStringLiteral("het bestand eindigt midden in een record (%1 van de %2 velden)")
                                                           .arg(5)
                                                           .arg(velden)
                                  : fout.wat == "A" && velden == 13 ? QStringLiteral("het lijnnummer 'A' is geen lijn A tot en met Z")
                                                                    : fout.reden;
            EXPECT_EQ(u.melding.toStdString(),
                      (soort.kop + "\r\n'" + pad + "', regel " + QString::number(regelNr) + ": " + reden + zonder).toStdString());
        }
    }
}

TEST(Internet, NamenVanMapEnClub) {
    talmoro::TestStaat ts;
    ts.st.ActieveZitting = QStringLiteral("Avond 12-3");
    EXPECT_EQ(QStringLiteral("Avond_12_3"), QVZittingNaam(ts.st));
    ts.st.CompetitieModus = 1;
    ts.st.ActieveCompetitie = QStringLiteral("Voorjaar");
    ts.st.ActCompRonde = 2;
    ts.st.ActCompZitting = 3;
    EXPECT_EQ(QStringLiteral("Voorjaar_R2_Z3"), QVZittingNaam(ts.st));
    ts.st.ScoreviaExe = ts.pad("Scorevia/Scorevia-Deriz.exe");
    EXPECT_EQ(QStringLiteral("Deriz"), QVExeClub(ts.st.ScoreviaExe));
    EXPECT_EQ(QStringLiteral("Deriz"), QVClubNaam(ts.st, "Avond"));
    EXPECT_EQ(ts.pad("Scorevia/Deriz_Voorjaar_R2_Z3/contractenNBB.txt"), QVContractenPad(ts.st));
    QDir().mkpath(ts.pad("Scorevia"));
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(ts.pad("Scorevia/Clubmap.txt"), {"\"Klaver\""}));
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(ts.pad("Scorevia/Rev_Clubnaam.txt"), {"\"Oud\""}));
    EXPECT_EQ(QStringLiteral("Klaver"), QVClubNaam(ts.st, "Avond"));
    EXPECT_EQ(QStringLiteral("Oud"), QVClubNaam(ts.st, "Avond_Rev"));
    EXPECT_EQ(QStringLiteral("3"), NumeriekeTekst("03"));
    EXPECT_EQ(QStringLiteral("0"), NumeriekeTekst(""));
    EXPECT_EQ(QStringLiteral("7"), NumeriekeTekst("7a"));
}

TEST(Internet, AlleSleutelnummersNumeriekEnOnbekendeRegelsGeteld) {
    BestandOmgeving o;
    auto& g = o.ts.st.CtrWTabel;
    g(1, 1, 14) = "CONTRAZIT";
    const QString pad = o.ts.pad("c.txt");
    EXPECT_EQ(QStringLiteral("Geen contractenbestand voor '") + pad + "' aanwezig!",
              ImporteerQVBestand(o.ts.st, g, pad).melding);
    o.schrijf("c.txt", {"\"1\",\"01\",\"1\",\"01\",\"4\",\"1\",\"W\",\"2\",\"H\",\"x\",\"-1\",\"SA\"",
                        "\"1\",\"1\",\"1\",\"1\",\"04\",\"2\",\"W\",\"2\",\"H\",\"x\",\"-1\",\"SA\"",
                        "\"1\",\"1\",\"1\",\"1\",\"4\",\"2\",\"W\",\"\",\"H\",\"x\",\"-1\",\"SA\""});
    auto u = ImporteerQVBestand(o.ts.st, g, pad);
    EXPECT_FALSE(u.fout);
    // EW "04" is pair 4, as table "01" is table 1; the record without level is no contract.
    EXPECT_EQ(2, u.aantal);
    EXPECT_EQ(0, u.zonderRij);
    EXPECT_EQ((QStringList{"W", "2", "H", "x", "-1", "SA", ""}), CtrImpVelden(g, 1, 1));
    EXPECT_EQ((QStringList{"W", "2", "H", "x", "-1", "SA", ""}), CtrImpVelden(g, 1, 2));
    // A board the session does not have, and a recovered session's score, are counted apart.
    o.schrijf("c.txt", {"\"1\",\"1\",\"1\",\"1\",\"4\",\"07\",\"W\",\"2\",\"H\",\"x\",\"-1\",\"SA\"",
                        "\"1\",\"1\",\"1\",\"1\",\"4\",\"1\",\"\",\"SCOR\",\"120\",\"\",\"\",\"\""});
    u = ImporteerQVBestand(o.ts.st, g, pad);
    EXPECT_EQ(0, u.aantal);
    EXPECT_EQ(1, u.zonderRij);
    EXPECT_EQ(1, u.scores);
    EXPECT_EQ(QStringLiteral("W"), g(1, 1, 8));  // the score record did not overwrite the contract
}

QString LogRecord(const QString& lijn, const QString& tafel, const QString& spel, const QString& niveau,
                  const QString& opm) {
    return QStringLiteral("\"%1\",\"%2\",\"1\",\"1\",\"4\",\"%3\",\"N\",\"%4\",\"S\",\"\",\"C\",\"\",\"%5\"")
        .arg(lijn, tafel, spel, niveau, opm);
}

// The transfer file lies in the club's folder: one written here that Talmoro on another computer
// wrote over, or removed, since is not read as this window's; one this program wrote none of
// since it started is read as it stands.
TEST(Logboek, EenBestandVanEenAndereComputerWordtNietIngelezen) {
    BestandOmgeving o;
    const QString pad = o.ts.pad("LogCTR.temp");
    o.schrijf("LogCTR.temp", {"\"kop\"", LogRecord("1", "1", "1", "4", "")});
    EXPECT_EQ(QString(), LogBestandVanAnder(o.ts.st, pad));
    o.ts.st.LogCTRGeschreven = *tlm::LeesBestand(pad);
    EXPECT_EQ(QString(), LogBestandVanAnder(o.ts.st, pad));
    o.schrijf("LogCTR.temp", {"\"kop daar\"", LogRecord("2", "1", "1", "3", "")});
    const QString tekst = LogBestandVanAnder(o.ts.st, pad);
    EXPECT_TRUE(tekst.startsWith("Het Loghulpbestand '" + QDir::toNativeSeparators(pad) +
                                 "' is intussen overschreven (door Talmoro op een andere computer"))
        << tekst.toStdString();
    EXPECT_TRUE(tekst.endsWith("Er is niets ingelezen."));
    ASSERT_TRUE(QFile::remove(pad));
    EXPECT_TRUE(LogBestandVanAnder(o.ts.st, pad).contains("' is intussen verwijderd (door Talmoro"));
}

TEST(Logboek, LijnenEnPlaatsen) {
    BestandOmgeving o;
    auto& g = o.ts.st.CtrWTabel;
    const QString pad = o.ts.pad("LogCTR.temp");
    EXPECT_TRUE(LeesLogLijnen(pad).fout);
    o.schrijf("LogCTR.temp", {"\"12-03-2024  19:30:00   V20240312.bws\"", LogRecord("1", "1", "1", "4", ""),
                              LogRecord("1", "1", "2", "4", ""), LogRecord("2", "1", "1", "3", ""),
                              LogRecord("2", "1", "1", "3", ""), LogRecord("1", "01", "1", "5", "Contrazit")});
    const auto l = LeesLogLijnen(pad);
    EXPECT_FALSE(l.fout);
    EXPECT_EQ(QStringLiteral("ABA"), l.lijnen);
    EXPECT_EQ(QStringLiteral("12-03-2024  19:30:00   V20240312.bws"), l.kop);

    auto u = ImporteerLogBestand(o.ts.st, g, pad, "A");
    EXPECT_EQ(3, u.aantal);
    EXPECT_TRUE(u.melding.isEmpty());
    EXPECT_EQ((QStringList{"N", "5", "S", "", "C", "", "CONTRAZIT"}), CtrImpVelden(g, 1, 1));
    EXPECT_TRUE(g(2, 1, 9).isEmpty());   // line B not chosen

    // An erased entry takes the board's contract away; other remarks are no marker.
    o.schrijf("LogCTR.temp", {"\"kop\"", LogRecord("1", "1", "1", "", "Gewist"), LogRecord("1", "1", "2", "2", "Verwijderd"),
                              LogRecord("3", "1", "1", "2", ""), LogRecord("2", "1", "1", "3", "")});
    u = ImporteerLogBestand(o.ts.st, g, pad, "AB");
    EXPECT_FALSE(u.fout) << u.melding.toStdString();
    EXPECT_EQ((QStringList{"", "", "", "", "", "", ""}), CtrImpVelden(g, 1, 1));
    EXPECT_EQ((QStringList{"N", "2", "S", "", "C", "", ""}), CtrImpVelden(g, 1, 2));
    EXPECT_EQ(1, u.zonderRij);   // line B's record meets no row; line C is not chosen
    // A chosen line beyond the session's lines (a combination table): nothing is placed.
    g(1, 1, 9) = "6";
    u = ImporteerLogBestand(o.ts.st, g, pad, "ABC");
    EXPECT_TRUE(u.fout);
    EXPECT_TRUE(u.melding.startsWith(QStringLiteral("Mogelijke fout met inlezen van Combitafels!\r\n'") + pad + "', regel 4: "))
        << u.melding.toStdString();
    EXPECT_EQ(QStringLiteral("6"), g(1, 1, 9));   // the erased entry before it took nothing away
}

// The lines of the log transfer file: a record cut short, or one whose line is no letter,
// gives no line to choose and a message naming the file and the line.
TEST(Logboek, LijnenVanEenBeschadigdBestand) {
    BestandOmgeving o;
    const QString pad = o.ts.pad("LogCTR.temp");
    o.schrijf("LogCTR.temp", {"\"kop\"", LogRecord("1", "1", "1", "4", ""), LogRecord("2", "1", "1", "3", ""), "\"2\",\"1\""});
    auto l = LeesLogLijnen(pad);
    EXPECT_TRUE(l.fout);
    EXPECT_TRUE(l.lijnen.isEmpty());
    EXPECT_TRUE(l.kop.isEmpty());
    EXPECT_EQ(l.melding.toStdString(), ("Het Loghulpbestand is niet in orde:\r\n'" + pad +
                                        "', regel 4: het bestand eindigt midden in een record (2 van de 13 velden).\r\n"
                                        "Er is geen contract uit ingelezen.")
                                           .toStdString());
    o.schrijf("LogCTR.temp", {"\"kop\"", LogRecord("1", "1", "1", "4", ""), LogRecord("x", "1", "1", "3", "")});
    l = LeesLogLijnen(pad);
    EXPECT_TRUE(l.fout);
    EXPECT_TRUE(l.melding.contains("', regel 3: het lijnnummer 'x' is geen lijn A tot en met Z.")) << l.melding.toStdString();
    ASSERT_TRUE(tlm::toets::MaakLeesfoutBestand(pad));
    l = LeesLogLijnen(pad);
    EXPECT_TRUE(l.fout);
    EXPECT_TRUE(l.melding.startsWith("Het bestand '" + pad + "' kan niet helemaal worden gelezen (")) << l.melding.toStdString();
    // Not there: no message of its own (the window asks for the file to be filled first).
    QFile::remove(pad);
    l = LeesLogLijnen(pad);
    EXPECT_TRUE(l.fout);
    EXPECT_TRUE(l.melding.isEmpty());
}

}  // namespace modctrimporttest

TEST(ReceivedData, DeDemoDatabase) {
    const QString pad = QStringLiteral(TLM_BRONMAP "/demo/club/Documenten/NBB-Rekenprogramma/BWSdata/Demo BWS.bws");
    QString fout;
    auto db = platform::OpenBwsBestand(pad, &fout);
    ASSERT_TRUE(db) << fout.toStdString();
    const auto rd = db->leesTabel("ReceivedData");
    ASSERT_TRUE(rd.has_value());
    const auto bc = modCtrImport::LeesReceivedData(*rd);
    EXPECT_EQ(37, bc.N());                          // 36 results and one erasure
    // The erasure (the last row) leaves board 1 of table 1 without an entry: its earlier
    // result (the first row) does not stand, and 35 rows do, in the table's order.
    EXPECT_TRUE(bc.rijen[36][2].isEmpty() && bc.rijen[37][2].isEmpty());
    EXPECT_EQ(QStringLiteral("2"), bc.rijen[1][7]);
    ASSERT_EQ(1u, bc.gewist.size());
    EXPECT_EQ(QStringLiteral("4"), bc.gewist[0][9]);   // 4 S -1, which the erasure takes away
    EXPECT_EQ(1, bc.wissingen);
    EXPECT_EQ(1, bc.vervangen);
    EXPECT_EQ(QStringLiteral("PAS"), bc.rijen[4][9]);
    EXPECT_EQ(QStringLiteral("CONTRAZIT"), bc.rijen[8][1]);
    EXPECT_EQ(QStringLiteral("ARBS"), bc.rijen[13][9]);
    EXPECT_EQ(QStringLiteral("60-40"), bc.rijen[13][10]);
    for (const char* t : {"Session", "Section", "RoundData", "PlayerNumbers", "HandRecord"})
        EXPECT_TRUE(db->leesTabel(QLatin1String(t)).has_value()) << t;
}

}  // namespace modctrimport_test
