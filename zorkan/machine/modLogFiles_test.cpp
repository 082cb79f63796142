/*
 * Tests the dealing log and the reading of deal files against real files on disk. The log tests
 * call modLogFiles directly or reach it through ModSpelKeus::LaadSpellenbestand, and look at both
 * the bytes written and LogBestandNaam, which tells whether a log is open. The later tests check
 * board ranges, the demo series in five formats, a folder that cannot be written and boards beyond
 * the table. Cases with a locked file or folder are skipped where the lock cannot be set.
 */
#include "ModSpelKeus.h"
#include "TestMachine.h"
#include "Toetsbestanden.h"
#include "modLogFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace modlogfiles_test {

using namespace zorkan;

// The three shapes of a name: one extension, an extra dot that has to stay, and no extension at
// all.
TEST(Logboek, Namen) {
    EXPECT_EQ("ZK-2009ABC.log", modLogFiles::LogNaam("2009ABC.pbn"));
    EXPECT_EQ("ZK-a.b.log", modLogFiles::LogNaam("a.b.pbn"));
    EXPECT_EQ("ZK-abc.log", modLogFiles::LogNaam("abc"));
}

TEST(Logboek, KopByteVoorByteEnOpruimen) {
    TestMachine t;
    // The comma in the second line makes the header show it as two lines, TP001_O:ZKR-SIM and
    // _B:0.25.
    t.schrijf("ZKR.ini", "TP000=1\r\nTP001_O:ZKR-SIM,_B:0.25\r\n");
    // The quotes around 7 enclose only part of the item, so they are expected back in the log
    // unchanged.
    t.schrijf("ZKU.ini", "MACHNR=ZKR-SIM\r\nMAXLOGDAGEN=\"7\"\r\n");
    t.st.LogAan = 1;
    t.st.GekozenKaartSoort = 3;
    t.st.Spellen.hoog = 24;
    t.st.MaxLogDagen = 0;
    // This first call sets LogMap and makes the folder; without it the old log below could not be
    // created.
    modLogFiles::RuimLogbestandenOp(t.st);
    const QString ander = t.pad("Logbestanden/ZK-oud.log");
    QFile(ander).open(QIODevice::WriteOnly);
    // A fixed time, passed to both the header and the closing block, makes the comparison byte for
    // byte possible.
    const QDateTime nu(QDate(2026, 12, 15), QTime(12, 47, 45));
    modLogFiles::RuimLogbestandenOp(t.st);  // 0 days: every log goes
    EXPECT_FALSE(QFile::exists(ander));
    modLogFiles::MaakLogbestand(t.st, "2009ABC.pbn", nu);
    modLogFiles::SluitLog(t.st, "Gestopt ('Einde-toets'): ", nu);
    EXPECT_TRUE(t.st.LogBestandNaam.isEmpty());
    QFile f(t.pad("Logbestanden/ZK-2009ABC.log"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The header, both settings files, the card type and the closing block in one piece, so a
    // changed line ending or a lost empty line fails the test as well. The 24 comes from
    // Spellen.hoog, the number of the highest board.
    const QByteArray verwacht =
        "\r\n" + QByteArray(80, '-') + "\r\nLog gemaakt: 15-12-2026 12:47:45\r\n_____ Spellenbestand: 2009ABC.pbn _____\r\n"
        "Aantal spellen: 24\r\n\r\n_____ [PC-specs] _____\r\nZorkan: Programmaversie: 103h\r\n\r\n_____ [ZKR.INI] _____\r\n"
        "TP000=1\r\nTP001_O:ZKR-SIM\r\n_B:0.25\r\n\r\n_____ [ZKU.INI] _____\r\nMACHNR=ZKR-SIM\r\nMAXLOGDAGEN=\"7\"\r\n\r\n"
        "_____ [Kaartsoort] _____\r\nKaartsoortnr=3 Nederlands-1\r\n"
        "\r\nGestopt ('Einde-toets'): 15-12-2026 12:47:45\r\n" + QByteArray(80, '=') + "\r\n\r\n";
    EXPECT_EQ(verwacht, f.readAll());
}

// A log line that cannot be written is said once, naming the log; the run goes on without it.
TEST(Logboek, RegelDieNietKanWordenGeschreven) {
    TestMachine t;
    t.schrijf("ZKR.ini", "TP000=1\r\n");
    t.schrijf("ZKU.ini", "MACHNR=ZKR-SIM\r\n");
    t.st.LogAan = 1;
    t.st.GekozenKaartSoort = 3;
    modLogFiles::RuimLogbestandenOp(t.st);  // makes the log folder
    modLogFiles::MaakLogbestand(t.st, "a.pbn", QDateTime(QDate(2026, 12, 15), QTime(12, 0)));
    ASSERT_EQ(t.st.LogBestandNaam, "ZK-a.log");
    const QString log = t.pad("Logbestanden/ZK-a.log");
    // The immutable flag also stops an administrator, whom plain read-only permissions would not
    // stop.
    tlm::toets::Onveranderbaar vast(log);
    if (!vast.gelukt) GTEST_SKIP() << "chattr +i is not available here";
    // Counted beforehand, so that only messages from the two lines below matter.
    const auto voor = t.meldingen.getoond.size();
    modLogFiles::SchrijfLogregel(t.st, "Spel 1");
    // The first failure has cleared LogBestandNaam, so this call returns at once and adds no
    // second message.
    modLogFiles::SchrijfLogregel(t.st, "Spel 2");
    ASSERT_EQ(t.meldingen.getoond.size(), voor + 1);
    const QString tekst = t.meldingen.teksten().last();
    EXPECT_TRUE(tekst.startsWith("Er is een fout opgetreden met de logbestanden!\r\n\r\n'" + QDir::toNativeSeparators(log) +
                                 "' kan niet worden geschreven: "))
        << tekst.toStdString();
    EXPECT_TRUE(t.st.LogBestandNaam.isEmpty());
}

TEST(Logboek, AlleenBijOptie6) {
    TestMachine t;
    t.schrijf("a.pbn", "[Board \"1\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n[Deal \"N:AKQJT98765432... .AKQJT98765432.. "
                       "..AKQJT98765432. ...AKQJT98765432\"]\r\n");
    // With 1 the load leaves no log name and no log folder; with 5 the same load opens ZK-a.log.
    modOpstart::Option1_Click(t.st, 1);
    ModSpelKeus::LaadSpellenbestand(t.st, t.pad("a.pbn"));
    EXPECT_TRUE(t.st.LogBestandNaam.isEmpty());
    EXPECT_FALSE(QFile::exists(t.pad("Logbestanden")));
    modOpstart::Option1_Click(t.st, 5);
    ModSpelKeus::LaadSpellenbestand(t.st, t.pad("a.pbn"));
    EXPECT_EQ("ZK-a.log", t.st.LogBestandNaam);
    // a card type outside the table: the message, no log kept
    t.st.GekozenKaartSoort = 0;
    ModSpelKeus::LaadSpellenbestand(t.st, t.pad("a.pbn"));
    EXPECT_EQ("Er is een fout opgetreden met de logbestanden!", t.meldingen.teksten().last());
    EXPECT_TRUE(t.st.LogBestandNaam.isEmpty());
}

TEST(Deals, SpellenVijfTotTien) {
    TestMachine t;
    QByteArray pbn;
    for (int b = 5; b <= 10; ++b)
        pbn += QStringLiteral("[Board \"%1\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n[Deal \"N:AKQJT98765432... "
                              ".AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432\"]\r\n").arg(b).toLatin1();
    t.schrijf("b.pbn", pbn);
    ModSpelKeus::LaadSpellenbestand(t.st, t.pad("b.pbn"));
    EXPECT_EQ(5, t.st.Spellen.laag);
    EXPECT_EQ(10, t.st.Spellen.hoog);
    EXPECT_EQ(5, t.st.GekozenSpelNr);
    // The table is indexed by board number: 0 to 10 makes 11 entries, although only boards 5 to 10
    // were in the file.
    ASSERT_EQ(11, t.st.VerdeelString.size());
    // Boards below the first one hold 200 spaces, the same length as a filled board.
    for (int b = 1; b <= 4; ++b) EXPECT_EQ(QString(200, u' '), t.st.VerdeelString[b]);
    // Each card has a space before it, and the ten takes one character more: four times 3, then 4,
    // then 3 makes 19.
    EXPECT_EQ(" SA SH SV SB S10 S9", t.st.VerdeelString[5].left(19));
    // The second hand of the deal, all hearts, starts at position 50.
    EXPECT_EQ(" HA", t.st.VerdeelString[5].mid(50, 3));
    EXPECT_EQ(200, t.st.VerdeelString[5].size());
}


// The demo series in the five formats reads as the same 24 boards.
TEST(DemoSerie, VijfFormatenGelijk) {
    QTemporaryDir kopie;
    const QString map = kopie.path() + u'/';
    const QDir bron(QStringLiteral(TLM_BRONMAP "/demo/club/BridgeZK/Bigdeal"));
    for (const QString& n : bron.entryList({"serie24.*"}, QDir::Files)) ASSERT_TRUE(QFile::copy(bron.filePath(n), map + n));
    tlm::TestMeldingen m;
    // The PBN table is the reference with which the other four formats are compared, so a failed
    // read of it ends the test.
    tlm::SpelTabel pbn;
    ASSERT_EQ(0, tlm::LeesBigDealBestand(map + "serie24.pbn", pbn, m));
    EXPECT_EQ(1, pbn.laag);
    EXPECT_EQ(24, pbn.hoog);
    for (const char* ext : {"csv", "bri", "dup", "dge"}) {
        tlm::SpelTabel t;
        // A format that fails does not end the test, so the remaining ones are still compared; the
        // extension in the message tells which it was.
        EXPECT_EQ(0, tlm::LeesBigDealBestand(map + "serie24." + ext, t, m)) << ext;
        EXPECT_EQ(24, t.hoog) << ext;
        for (int b = 1; b <= 24; ++b)
            for (int k = 1; k <= 22; ++k) EXPECT_EQ(pbn.tabel(b, k), t.tabel(b, k)) << ext << " board " << b << " column " << k;
    }
    // One message collector serves all five reads, so a warning from any of them shows up here.
    EXPECT_TRUE(m.getoond.empty()) << m.teksten().join("|").toStdString();
}

// The demo series on a stick or a CD that cannot be written (its files read-only, nothing can
// be made in its folder, not even by the administrator the tests run as): the PBN file loads
// its 24 boards without a word, and nothing appears beside it.
TEST(DemoSerie, VanEenStickDieNietKanWordenBeschreven) {
    TestMachine t;
    QTemporaryDir stick;
    const QDir bron(QStringLiteral(TLM_BRONMAP "/demo/club/BridgeZK/Bigdeal"));
    for (const QString& n : bron.entryList({"serie24.*"}, QDir::Files)) {
        ASSERT_TRUE(QFile::copy(bron.filePath(n), stick.filePath(n)));
        ASSERT_TRUE(QFile::setPermissions(stick.filePath(n), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    }
    // Listed before the load, to be compared with the listing after it.
    const QStringList voor = tlm::toets::InhoudVan(stick.path());
    // Declared after stick, so it is destroyed before the temporary folder is.
    tlm::toets::Onveranderbaar vast(stick.path());
    if (!vast.gelukt) GTEST_SKIP() << "chattr +i is not available here";
    ModSpelKeus::LaadSpellenbestand(t.st, stick.filePath("serie24.pbn"));
    EXPECT_EQ(0, t.st.FoutStatus);
    EXPECT_EQ(1, t.st.Spellen.laag);
    EXPECT_EQ(24, t.st.Spellen.hoog);
    EXPECT_TRUE(t.meldingen.getoond.empty()) << t.meldingen.teksten().join("|").toStdString();
    EXPECT_EQ(voor, tlm::toets::InhoudVan(stick.path()));
}

// The second part of a series of 60 (boards 37 to 60), none of which the table holds: one
// message, that no board was taken, and nothing is loaded.
TEST(Deals, SpellenBovenDeTabelEenMelding) {
    TestMachine t;
    QByteArray pbn;
    // Every board lies above 36, so reading stops at the first one; the test expects a single
    // message instead of one for each of the 24 boards.
    for (int b = 37; b <= 60; ++b)
        pbn += QStringLiteral("[Board \"%1\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n[Deal \"N:AKQJT98765432... "
                              ".AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432\"]\r\n\r\n").arg(b).toLatin1();
    t.schrijf("37-60.pbn", pbn);
    ModSpelKeus::LaadSpellenbestand(t.st, t.pad("37-60.pbn"));
    EXPECT_EQ(1, t.st.FoutStatus);
    EXPECT_EQ(0, t.st.Spellen.hoog);
    EXPECT_EQ(QStringList{"\r\nIn het bestand '37-60.pbn' staat een spel met een nummer boven 36, het hoogste dat de spellentabel "
                          "kan houden; daar stopt het lezen.\r\nEr is geen spel genomen.\r\n"},
              t.meldingen.teksten());
}

}  // namespace modlogfiles_test
