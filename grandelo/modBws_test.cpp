#include "Beschadigd.h"
#include "Bestandskenmerk.h"
#include "BwsBestand.h"
#include "Melding.h"
#include "Staat.h"
#include "TestClub.h"
#include "Toetsbestanden.h"
#include "modNBB4leesBWS.h"
#include "modTLM.h"

#include <gtest/gtest.h>

#include <QDir>

#include <optional>

namespace modbws_test {

using grandelo_testclub::Club;

// A team match at tables 1 and 2 of section A: the players of keys 8 and 9 (numbers 1008,
// 1009) and a player whose number no member carries; two slams and a part score.
QString Bws(const QString& naam, bool slems = true) {
    QString t = "[Session] ID|Name|Date\n1|" + naam + "|2023-03-05 00:00:00\n"
                "[PlayerNumbers] Section|Table|Direction|Number|Name\n"
                "1|2|W|1009|Hans\n1|1|N|1008|Gerda\n1|1|S|1009|Hans\n1|1|E|1008|Gerda\n1|1|W|5555|Onbekend\n"
                "1|2|N|1009|Hans\n1|2|S|1008|Gerda\n1|2|E|1008|Gerda\n"
                "[ReceivedData] Section|Table|Round|PairNS|PairEW|Board|NS/EW|Contract|Result\n";
    if (slems) t += "1|1|1|1|3|5|S|6 NT x|=\n1|2|1|4|2|6|E|7 C|-1\n";
    t += "1|1|1|1|3|7|N|4 H|+1\n";
    return t;
}

struct Import {
    Club club;
    tlm::TestMeldingen m;
    grandelo::Staat st{m};
    QString lokaal;
    QString doc;
    Import() {
        club.Laad(st);
        lokaal = club.pad("Local/NBB-Rekenprogramma-4/BWSData");
        doc = modNBB4leesBWS::DocumentenBwsMap(st);
        QDir().mkpath(lokaal);
        QDir().mkpath(doc);
    }
    QString Teamzitting(const QString& naam, const QString& bestand) const {
        QFile f(club.pad("Docs/Slems/" + naam + "/" + bestand));
        if (!f.open(QIODevice::ReadOnly)) return "<none>";
        return QString::fromLatin1(f.readAll());
    }
};

// The exchange folders gathered (the hand-over names the gathering folder as the Documents
// folder): the federation program's own folder is still looked for in the Documents folder.
TEST(GrandeloBws, DocumentsFolderOfTheFederationProgramAfterTheGathering) {
    tlm::TestMeldingen m;
    grandelo::Staat st{m};
    st.DocumentenMap = "/d/TLM-ImportExport";
    EXPECT_EQ("/d/NBB-Rekenprogramma/BWSData", modNBB4leesBWS::DocumentenBwsMap(st).toStdString());
    st.DocumentenMap = "/d";
    EXPECT_EQ("/d/NBB-Rekenprogramma/BWSData", modNBB4leesBWS::DocumentenBwsMap(st).toStdString());
}

TEST(GrandeloBws, FilesOfBothFoldersWithLowerCaseV) {
    Import t;
    for (const QString& n : {"v1.bws", "V2.bws", "x3.BWS"}) ASSERT_TRUE(platform::MaakSqliteBestand(t.lokaal + "/" + n, Bws("L")));
    ASSERT_TRUE(platform::MaakSqliteBestand(t.doc + "/vDoc.BWS", Bws("D")));
    const auto b = modNBB4leesBWS::ZoekBwsBestanden(t.lokaal, t.doc);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_TRUE(b[0].pad.endsWith("/v1.bws"));
    EXPECT_EQ(b[0].herkomst, "uitLocal");
    EXPECT_TRUE(b[1].pad.endsWith("/vDoc.BWS"));
    EXPECT_EQ(b[1].herkomst, "uitDoc");
}

// What each table last entered counts, and a slam only when that entry is one. Lines A and B
// each have table 1 (pairs 1 and 3) with the players of keys 8 (North in A, South in B) and 9;
// the slams worked out by hand, each row with its ID, date and time:
//  board 1: 6S= corrected to 5S+1: no slam;    board 2: 5H+1 corrected to 6H=: a slam;
//  board 3: 6NTx+1 sent twice: one slam;       board 4: 7C= erased: none;
//  board 5: 6D-1 erased, then 6D= entered: one slam (made);
//  board 6: 6S= and 5S= at the same minute: the later ID (5S=) stands: none;
//  board 7: 4H= on the 26th, 6H= on the 27th: the later day's slam;
//  line B, board 1: 6S=, apart from line A's correction of its board 1: a slam.
// With small slams made 2 and down -1, grand slams 4 and -2: keys 8 and 9 each 5 x 2 = 10
// (every row counted, as before, would give 19).
TEST(GrandeloBws, AlleenWatDeTafelHetLaatstInvoerdeTelt) {
    Import t;
    const QString kop = "[Session] ID|Name|Date\n1|Correcties|2026-11-26 00:00:00\n"
                        "[PlayerNumbers] Section|Table|Direction|Number|Name\n"
                        "1|1|N|1008|Gerda\n1|1|S|1009|Hans\n2|1|N|1009|Hans\n2|1|S|1008|Gerda\n"
                        "[ReceivedData] ID|Section|Table|Round|Board|PairNS|PairEW|NS/EW|Contract|Result|Remarks|DateLog|TimeLog\n";
    const QString rijen =
        "1|1|1|1|1|1|3|N|6 S|=||2026-11-26|20:01:00\n"
        "2|1|1|1|2|1|3|N|5 H|+1||2026-11-26|20:02:00\n"
        "3|1|1|1|3|1|3|N|6 NT x|+1||2026-11-26|20:03:00\n"
        "4|1|1|1|4|1|3|N|7 C|=||2026-11-26|20:04:00\n"
        "5|1|1|1|5|1|3|N|6 D|-1||2026-11-26|20:05:00\n"
        "6|1|1|1|1|1|3|N|5 S|+1||2026-11-26|20:10:00\n"
        "7|1|1|1|2|1|3|N|6 H|=||2026-11-26|20:11:00\n"
        "8|1|1|1|3|1|3|N|6 NT x|+1||2026-11-26|20:12:00\n"
        "9|1|1|1|4|1|3|N|||Result erased|2026-11-26|20:13:00\n"
        "10|1|1|1|5|1|3|N|||RESULT ERASED|2026-11-26|20:14:00\n"
        "11|1|1|1|5|1|3|N|6 D|=||2026-11-26|20:15:00\n"
        "13|1|1|1|6|1|3|N|5 S|=||2026-11-26|20:20:00\n"
        "12|1|1|1|6|1|3|N|6 S|=||2026-11-26|20:20:00\n"
        "14|1|1|1|7|1|3|N|6 H|=||2026-11-27|20:00:00\n"
        "15|1|1|1|7|1|3|N|4 H|=||2026-11-26|21:00:00\n"
        "16|2|1|1|1|1|3|N|6 S|=||2026-11-26|20:01:00\n";
    ASSERT_TRUE(platform::MaakSqliteBestand(t.doc + "/vCorrecties.bws", kop + rijen));
    modNBB4leesBWS::LeesBWSbestanden(t.st, modNBB4leesBWS::ZoekBwsBestanden(QString(), t.doc));
    EXPECT_TRUE(t.m.teksten().isEmpty()) << t.m.teksten().join('|').toStdString();
    EXPECT_EQ(t.Teamzitting("VT-CorrectiesuitDoc", "HandCtr.txt"),
              "\"1\",\"1\",\"1\",\"1\",\"1\",\"3\",\"2\",\"N\",\"6\",\"H\",\"\",\"C\",\"\"\r\n"
              "\"2\",\"1\",\"1\",\"1\",\"1\",\"3\",\"3\",\"N\",\"6\",\"SA\",\"x\",\"+1\",\"\"\r\n"
              "\"3\",\"1\",\"1\",\"1\",\"1\",\"3\",\"5\",\"N\",\"6\",\"R\",\"\",\"C\",\"\"\r\n"
              "\"4\",\"1\",\"1\",\"1\",\"1\",\"3\",\"7\",\"N\",\"6\",\"H\",\"\",\"C\",\"\"\r\n"
              "\"5\",\"2\",\"1\",\"1\",\"1\",\"3\",\"1\",\"N\",\"6\",\"S\",\"\",\"C\",\"\"\r\n");
    const auto lijst = modTLM::VulZittingLijst(t.st, false, false, false, true);
    ASSERT_EQ(lijst.regels.size(), 1);
    t.st.GRSTRING = "#Gr05-#";
    t.st.CMB6 = 1;
    t.st.CMB6D = 1;
    t.st.CMB7 = 3;
    t.st.CMB7D = 2;
    modTLM::ZfilesNaarDim(t.st, lijst.regels);
    modTLM::HaalSlems(t.st);
    ASSERT_EQ(t.st.SlemPunten.size(), 2u);
    for (const auto& sp : t.st.SlemPunten) {
        EXPECT_TRUE(sp.sleutel == 8 || sp.sleutel == 9) << sp.sleutel;
        EXPECT_EQ(sp.punten, std::vector<int>({10})) << sp.sleutel;
    }
}

// The user's profile for as long as it lives: "userprofile" set, the other names the
// programs look at unset; everything back as it was at the end.
struct Profiel {
    static constexpr const char* kNamen[] = {"USERPROFILE", "userprofile", "LOCALAPPDATA", "localappdata"};
    std::vector<std::optional<QByteArray>> oud;
    explicit Profiel(const QString& map) {
        for (const char* n : kNamen) {
            oud.push_back(qEnvironmentVariableIsSet(n) ? std::optional<QByteArray>(qgetenv(n)) : std::nullopt);
            qunsetenv(n);
        }
        qputenv("userprofile", map.toLocal8Bit());
    }
    ~Profiel() {
        for (std::size_t i = 0; i < std::size(kNamen); ++i) {
            if (oud[i]) qputenv(kNamen[i], *oud[i]);
            else qunsetenv(kNamen[i]);
        }
    }
};

// The federation program keeps its team databases in the profile's local application folder,
// spelled as it spells it ("Appdata"): a team database there is found and imported as
// "uitLocal".
TEST(GrandeloBws, EenTeamdatabaseInHetProfielIsUitLocal) {
    Import t;
    const Profiel profiel(t.club.pad("Gebruiker"));
    const QString map = t.club.pad("Gebruiker/Appdata/Local/NBB-Rekenprogramma-4/BWSData");
    ASSERT_TRUE(QDir().mkpath(map));
    ASSERT_TRUE(platform::MaakSqliteBestand(map + "/vThuis.bws", Bws("Thuis")));
    EXPECT_EQ(modNBB4leesBWS::LokaleBwsMap(), map);
    const auto b = modNBB4leesBWS::ZoekBwsBestanden(modNBB4leesBWS::LokaleBwsMap(), t.doc);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].pad, map + "/vThuis.bws");
    EXPECT_EQ(b[0].herkomst, "uitLocal");
    modNBB4leesBWS::LeesBWSbestanden(t.st, b);
    EXPECT_EQ(QDir(t.club.pad("Docs/Slems")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList({"VT-ThuisuitLocal"}));
}

// A member file cut short gives no team session: the message names the file and the line,
// and the team sessions made before stay as they were.
TEST(GrandeloBws, EenAfgebrokenLedenbestandGeeftGeenTeamzitting) {
    Import t;
    ASSERT_TRUE(platform::MaakSqliteBestand(t.doc + "/vEerst.bws", Bws("Eerst")));
    modNBB4leesBWS::LeesBWSbestanden(t.st, modNBB4leesBWS::ZoekBwsBestanden(QString(), t.doc));
    ASSERT_EQ(QDir(t.club.pad("Docs/Slems")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList({"VT-EerstuitDoc"}));
    const QString leden = t.club.pad("TLMspelers/TLMspelers.txt");
    QFile f(leden);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray heel = f.readAll();
    f.close();
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(heel.left(heel.size() - 10));   // the last member line without its last fields
    f.close();
    ASSERT_TRUE(platform::MaakSqliteBestand(t.doc + "/vTweede.bws", Bws("Tweede")));
    t.m.getoond.clear();
    modNBB4leesBWS::LeesBWSbestanden(t.st, modNBB4leesBWS::ZoekBwsBestanden(QString(), t.doc));
    EXPECT_EQ(t.st.FoutVlag, 1);
    ASSERT_EQ(t.m.teksten().size(), 1);
    EXPECT_TRUE(t.m.teksten()[0].contains(QDir::toNativeSeparators(leden))) << t.m.teksten()[0].toStdString();
    EXPECT_TRUE(t.m.teksten()[0].contains("regel 10 heeft ")) << t.m.teksten()[0].toStdString();
    EXPECT_EQ(QDir(t.club.pad("Docs/Slems")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList({"VT-EerstuitDoc"}));
}

TEST(GrandeloBws, PairNumbersByTableAndSeat) {
    EXPECT_EQ(modNBB4leesBWS::PaarNummer(1, true), 1);
    EXPECT_EQ(modNBB4leesBWS::PaarNummer(1, false), 3);
    EXPECT_EQ(modNBB4leesBWS::PaarNummer(2, true), 4);
    EXPECT_EQ(modNBB4leesBWS::PaarNummer(2, false), 2);
    EXPECT_EQ(modNBB4leesBWS::PaarNummer(17, true), 33);
    EXPECT_EQ(modNBB4leesBWS::PaarNummer(18, false), 34);
    EXPECT_EQ(modNBB4leesBWS::VTnaam("a/b\\..c:d", "uitDoc"), "VT-a_b__c_duitDoc");
}

TEST(GrandeloBws, ImportWritesOneSessionFolderPerFile) {
    Import t;
    ASSERT_TRUE(platform::MaakSqliteBestand(t.doc + "/vMatch.bws", Bws("Match 1")));
    ASSERT_TRUE(platform::MaakSqliteBestand(t.doc + "/vZonder.bws", Bws("Zonder", false)));
    QDir().mkpath(t.club.pad("Docs/Slems/VT-oud/sub"));
    QDir().mkpath(t.club.pad("Docs/Slems/Eigen map"));
    for (int keer = 0; keer < 2; ++keer)
        modNBB4leesBWS::LeesBWSbestanden(t.st, modNBB4leesBWS::ZoekBwsBestanden(QString(), t.doc));
    EXPECT_EQ(QDir(t.club.pad("Docs/Slems")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList({"Eigen map", "VT-Match 1uitDoc", "VT-ZonderuitDoc"}));
    EXPECT_EQ(t.Teamzitting("VT-Match 1uitDoc", "Zitdata.txt"),
              "VT-Match 1uitDoc\r\nVT-Match 1uitDoc\r\n2023-03-05 00:00:00\r\n");
    // Tables 1 and 2: pairs 01, 03, 04, 02; a number of no member gives an empty key.
    EXPECT_EQ(t.Teamzitting("VT-Match 1uitDoc", "Spelers.txt"), "A01 8 - 9\r\nA03 8 - \r\nA04 9 - 8\r\nA02 8 - 9\r\n\r\n");
    EXPECT_EQ(t.Teamzitting("VT-Match 1uitDoc", "HandCtr.txt"),
              "\"1\",\"1\",\"1\",\"1\",\"1\",\"3\",\"5\",\"Z\",\"6\",\"SA\",\"x\",\"C\",\"\"\r\n"
              "\"2\",\"1\",\"2\",\"1\",\"4\",\"2\",\"6\",\"O\",\"7\",\"K\",\"\",\"-1\",\"\"\r\n");
    EXPECT_EQ(t.Teamzitting("VT-ZonderuitDoc", "HandCtr.txt"), "<none>");
    EXPECT_TRUE(t.m.teksten().isEmpty()) << t.m.teksten().join('|').toStdString();

    // Listed and counted like any session: pair 1 made 6NTx (Z), pair 2 went down in 7C (O).
    const auto lijst = modTLM::VulZittingLijst(t.st, false, false, false, true);
    ASSERT_EQ(lijst.regels, QStringList({"01   2023-03-05   VT-Match 1uitDoc"}));
    t.st.GRSTRING = "#Gr05-#";
    t.st.CMB6 = 0;
    t.st.CMB7D = 5;
    modTLM::ZfilesNaarDim(t.st, lijst.regels);
    modTLM::HaalSlems(t.st);
    EXPECT_EQ(t.st.SlemPunten.size(), 2u);
    EXPECT_EQ(t.st.SlemPunten[0].punten, std::vector<int>({1 - 5}));
}

// A team database whose entries cannot be read whole gives no team session, said naming the
// file; the other databases are read as they are.
TEST(GrandeloBws, ADamagedDatabaseGivesNoSession) {
    Import t;
    ASSERT_TRUE(platform::MaakSqliteBestand(t.doc + "/vMatch.bws", Bws("Match 1")));
    const QString kapot = t.doc + "/vKapot.bws";
    ASSERT_TRUE(platform::MaakSqliteBestand(kapot, Bws("Kapot")));
    const auto paginas = tlm::toets::LeesSqlitePaginas(kapot);
    ASSERT_TRUE(tlm::toets::NulPagina(kapot, paginas.wortel.at("ReceivedData"), paginas.grootte));
    modNBB4leesBWS::LeesBWSbestanden(t.st, modNBB4leesBWS::ZoekBwsBestanden(QString(), t.doc));
    EXPECT_EQ(QDir(t.club.pad("Docs/Slems")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList({"VT-Match 1uitDoc"}));
    ASSERT_EQ(t.m.teksten().size(), 1);
    EXPECT_TRUE(t.m.teksten()[0].startsWith("Het bestand '" + kapot + "' is beschadigd: de tabel 'ReceivedData'"))
        << t.m.teksten()[0].toStdString();
    EXPECT_EQ(t.st.FoutVlag, 1);
}

// An old team session that cannot be removed stops the import, naming its folder: nothing is
// read into a store that still holds it.
TEST(GrandeloBws, AnOldSessionThatCannotBeRemovedStopsTheImport) {
    Import t;
    ASSERT_TRUE(platform::MaakSqliteBestand(t.doc + "/vMatch.bws", Bws("Match 1")));
    const QString oud = t.club.pad("Docs/Slems/VT-oud");
    ASSERT_TRUE(QDir().mkpath(oud + "/sub"));
    tlm::toets::Onveranderbaar vast(oud + "/sub");
    if (!vast.gelukt) GTEST_SKIP() << "chattr +i is not available here";
    modNBB4leesBWS::LeesBWSbestanden(t.st, modNBB4leesBWS::ZoekBwsBestanden(QString(), t.doc));
    ASSERT_EQ(t.m.teksten().size(), 1);
    EXPECT_TRUE(t.m.teksten()[0].startsWith("De oude teamzitting '" + QDir::toNativeSeparators(oud) +
                                            "' kan niet worden verwijderd: "))
        << t.m.teksten()[0].toStdString();
    EXPECT_TRUE(t.m.teksten()[0].endsWith("Er worden geen BWS-bestanden ingelezen.")) << t.m.teksten()[0].toStdString();
    EXPECT_EQ(t.st.FoutVlag, 1);
    EXPECT_EQ(QDir(t.club.pad("Docs/Slems")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList({"VT-oud"}));
}

TEST(GrandeloBws, AnEmptyOrOddFolderNameRemovesNothing) {
    Import t;
    QDir().mkpath(t.club.pad("Docs/Eigen"));
    for (const QString& naam : {QString(), QString(".."), QString("a/b")}) {
        t.st.NBBSLMAP = naam;
        EXPECT_FALSE(modNBB4leesBWS::WisVTzittingen(t.st));
        modNBB4leesBWS::LeesBWSbestanden(t.st, {});
        EXPECT_TRUE(QDir(t.club.pad("Docs/Eigen")).exists());
        EXPECT_TRUE(QDir(t.club.pad("Docs/Slems")).exists());
    }
}

// Team sessions with the read-only mark (their folder, or a file of a session) are not read
// in again: said once, naming what has the mark, and every session stays as it was.
TEST(GrandeloBws, TeamzittingenMetHetKenmerkAlleenLezenBlijvenStaan) {
    for (const char* vast : {"Docs/Slems", "Docs/Slems/VT-Match 1uitDoc/HandCtr.txt"}) {
        SCOPED_TRACE(vast);
        Import t;
        ASSERT_TRUE(platform::MaakSqliteBestand(t.doc + "/vMatch.bws", Bws("Match 1")));
        modNBB4leesBWS::LeesBWSbestanden(t.st, modNBB4leesBWS::ZoekBwsBestanden(QString(), t.doc));
        ASSERT_TRUE(t.m.teksten().isEmpty()) << t.m.teksten().join('|').toStdString();
        ASSERT_TRUE(platform::MaakSqliteBestand(t.doc + "/vTweede.bws", Bws("Tweede")));
        const QString teams = t.club.pad("Docs/Slems");
        const QStringList voor = tlm::toets::InhoudVan(teams);
        const QString pad = t.club.pad(vast);
        ASSERT_TRUE(platform::ZetAlleenLezen(pad, true));
        modNBB4leesBWS::LeesBWSbestanden(t.st, modNBB4leesBWS::ZoekBwsBestanden(QString(), t.doc));
        const bool nogVast = platform::IsAlleenLezen(pad);
        ASSERT_TRUE(platform::ZetAlleenLezen(pad, false));
        EXPECT_TRUE(nogVast);
        EXPECT_EQ(tlm::toets::InhoudVan(teams), voor);
        EXPECT_EQ(t.m.teksten(), QStringList({"De teamzittingen kunnen niet worden vernieuwd: '" + QDir::toNativeSeparators(pad) +
                                              "' heeft het kenmerk Alleen-lezen.\r\nEr worden geen BWS-bestanden ingelezen."}));
        EXPECT_EQ(t.st.FoutVlag, 1);
    }
}

// A file of another program in the team-session folder (a note, as the demo holds one) with the
// read-only mark is not the program's: the sessions are read in anew, and the file stays.
TEST(GrandeloBws, EenVreemdBestandMetHetKenmerkInDeTeammapHoudtNietsTegen) {
    Import t;
    ASSERT_TRUE(platform::MaakSqliteBestand(t.doc + "/vMatch.bws", Bws("Match 1")));
    const QString notitie = t.club.pad("Docs/Slems/Lees mij.txt");
    QDir().mkpath(QFileInfo(notitie).path());
    {
        QFile f(notitie);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("van de club\r\n");
    }
    ASSERT_TRUE(platform::ZetAlleenLezen(notitie, true));
    modNBB4leesBWS::LeesBWSbestanden(t.st, modNBB4leesBWS::ZoekBwsBestanden(QString(), t.doc));
    const bool nogVast = platform::IsAlleenLezen(notitie);
    ASSERT_TRUE(platform::ZetAlleenLezen(notitie, false));
    EXPECT_TRUE(t.m.teksten().isEmpty()) << t.m.teksten().join('|').toStdString();
    EXPECT_EQ(t.st.FoutVlag, 0);
    EXPECT_TRUE(nogVast);
    EXPECT_TRUE(QFileInfo(t.club.pad("Docs/Slems/VT-Match 1uitDoc/HandCtr.txt")).isFile());
    EXPECT_EQ(tlm::toets::Bytes(notitie), QByteArray("van de club\r\n"));
}

// A team database the terminal software writes at this moment is said to be in use, with a
// retry: "Nee" reads nothing and leaves the team sessions of before as they were (the one of
// that database included); "Ja" once the write is done reads it.
TEST(GrandeloBws, EenTeamdatabaseInGebruikWordtOpnieuwGeprobeerd) {
    for (const bool opnieuw : {false, true}) {
        SCOPED_TRACE(opnieuw ? "opnieuw" : "niet opnieuw");
        Import t;
        const QString eerst = t.doc + "/vEerst.bws";
        const QString tweede = t.doc + "/vTweede.bws";
        ASSERT_TRUE(platform::MaakSqliteBestand(eerst, Bws("Eerst")));
        ASSERT_TRUE(platform::MaakSqliteBestand(tweede, Bws("Tweede")));
        modNBB4leesBWS::LeesBWSbestanden(t.st, modNBB4leesBWS::ZoekBwsBestanden(QString(), t.doc));
        ASSERT_EQ(QDir(t.club.pad("Docs/Slems")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                  QStringList({"VT-EerstuitDoc", "VT-TweedeuitDoc"}));
        // The first database's match is renamed meanwhile; the second is being written.
        ASSERT_TRUE(platform::MaakSqliteBestand(eerst, Bws("Eerst bis")));
        const QString voor = t.Teamzitting("VT-TweedeuitDoc", "HandCtr.txt");
        auto terminal = std::make_unique<tlm::toets::SqliteSchrijver>(
            tweede, "INSERT INTO ReceivedData VALUES ('1','1','1','1','3','8','N','6 S','=')");
        ASSERT_TRUE(terminal->bezig());
        t.m.getoond.clear();
        t.m.antwoorden = opnieuw ? std::deque<tlm::Antwoord>{tlm::Antwoord::Ja, tlm::Antwoord::Ja}
                                 : std::deque<tlm::Antwoord>{tlm::Antwoord::Nee};
        // At the second question the write is done.
        t.m.bijTonen = [&](const tlm::TestMeldingen::Getoond&) {
            if (t.m.getoond.size() == 2) terminal.reset();
        };
        t.st.FoutVlag = 0;
        modNBB4leesBWS::LeesBWSbestanden(t.st, modNBB4leesBWS::ZoekBwsBestanden(QString(), t.doc));
        const std::string vraag = ("Fout met verbinden BWS-bestand.\r\n\r\nHet bestand '" + tweede +
                                   "' is in gebruik: een ander programma schrijft er nu in, zodat het nu niet helemaal kan "
                                   "worden gelezen.\r\nProbeer het over enkele seconden opnieuw.\r\n\r\nWilt u het nu "
                                   "opnieuw proberen?")
                                      .toStdString();
        const auto& getoond = t.m.getoond;
        ASSERT_EQ(getoond.size(), opnieuw ? 2u : 1u) << t.m.teksten().join("\n----\n").toStdString();
        for (const auto& g : getoond) {
            EXPECT_EQ(g.tekst.toStdString(), vraag);
            EXPECT_EQ(g.knoppen, tlm::Knoppen::JaNee);
        }
        if (!opnieuw) {
            // Nothing read, nothing written: both team sessions as the first read made them.
            EXPECT_EQ(t.st.FoutVlag, 1);
            EXPECT_EQ(QDir(t.club.pad("Docs/Slems")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                      QStringList({"VT-EerstuitDoc", "VT-TweedeuitDoc"}));
            EXPECT_EQ(t.Teamzitting("VT-TweedeuitDoc", "HandCtr.txt"), voor);
            continue;
        }
        EXPECT_EQ(t.st.FoutVlag, 0);
        EXPECT_EQ(QDir(t.club.pad("Docs/Slems")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                  QStringList({"VT-Eerst bisuitDoc", "VT-TweedeuitDoc"}));
        // The slam the terminal wrote meanwhile: board 8, 6S= by North of table 1 (pairs 1 and 3).
        EXPECT_EQ(t.Teamzitting("VT-TweedeuitDoc", "HandCtr.txt"),
                  voor + "\"3\",\"1\",\"1\",\"1\",\"1\",\"3\",\"8\",\"N\",\"6\",\"S\",\"\",\"C\",\"\"\r\n");
    }
}

}  // namespace modbws_test
