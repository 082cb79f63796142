/*
 * Checks the register's files by their exact bytes, through a TestStaat whose Staat holds the
 * paths, the member table and the highest key, and whose meldingen collects the messages shown.
 * The usual path is: Schrijf puts raw bytes on disk, a read fills SpelerTabel and HoogsteKey, the
 * test changes the table, a write follows, and Lees fetches the bytes to compare. A failed read or
 * a failed making of a file sets LeesMislukt in that state and blocks later writes, so a test with
 * several cases takes a new TestStaat for each.
 */
#include "modLeden.h"

#include "Bestandskenmerk.h"
#include "Tekst.h"
#include "TestOmgeving.h"
#include "Toetsbestanden.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modleden_test {

using namespace rosterix;

namespace {
// The text "<ontbreekt>" stands for a file that cannot be opened, so a comparison tells a missing
// file from an empty one.
QByteArray Lees(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ontbreekt>");
}
// Makes the parent folder first, as a test may write before the code under test has made it. The
// bytes go out in binary, so the test itself decides on line ends and encoding. ASSERT_TRUE needs
// a void function, and its failure leaves only this helper: the calling test runs on.
void Schrijf(const QString& pad, const QByteArray& inhoud) {
    QDir().mkpath(QFileInfo(pad).absolutePath());
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}
// A member line with 18 fields.
QByteArray Lid(const char* nr, const char* key, const char* groep, const char* achternaam, const char* voornaam = "") {
    // Five commas up to the surname and twelve after it make 17, so 18 fields. The first name is
    // the fourth field and the surname the sixth.
    return QByteArray(nr) + ',' + key + ',' + groep + ',' + voornaam + ",," + achternaam + QByteArray(12, ',') + "\r\n";
}
// The row gets no key, so it stands for a half-filled member in the table.
Rij Velden(const QString& voornaam, const QString& achternaam) {
    Rij r{};
    r[kVoornaam] = voornaam;
    r[kAchternaam] = achternaam;
    return r;
}
}  // namespace

TEST(modLeden, LeegRegisterEersteSpelerBytePerByte) {
    TestStaat t;
    ASSERT_TRUE(modLeden::MaakSpelerHoofdbestandAan(t.st));
    EXPECT_EQ(QByteArray("HKEY=100000\r\n"), Lees(t.st.SpelerBestandPad));
    ASSERT_TRUE(modLeden::LeesSpelerHoofdbestand(t.st));
    EXPECT_TRUE(t.st.SpelerTabel.empty());
    EXPECT_TRUE(t.env.meldingen.getoond.empty());

    // The file holds HKEY=100000, the highest key in use, so the first member gets 100001, and the
    // save below must write that raised number back.
    auto key = modLeden::VolgendeKey(t.st);
    ASSERT_TRUE(key.has_value());
    Rij r{};
    r[kKey] = QString::number(*key);
    r[kGroep] = QStringLiteral("Gr01-");
    r[kAchternaam] = QStringLiteral("Smit");
    t.st.SpelerTabel.push_back(r);
    ASSERT_TRUE(modLeden::SchrijfSpelerHoofdbestand(t.st));
    // The leading 1 is not set in the row: the save takes it from the row's place in the table.
    const QByteArray regel = "1,100001,Gr01-,,,Smit" + QByteArray(12, ',');
    EXPECT_EQ(17, regel.count(','));
    EXPECT_EQ("HKEY=100001\r\n" + regel + "\r\n", Lees(t.st.SpelerBestandPad));
}

TEST(modLeden, HkeyRegelWordtGelezen) {
    struct Geval { const char* regel; long hkey; };
    // 100000 is the floor: 99000 and an empty value both end there, while 123456 is kept in spite
    // of the spaces around it.
    const Geval gevallen[] = {{"HKEY=99000", 100000}, {"HKEY= 123456 ", 123456}, {"HKEY=", 100000},
                              {"HKEY=150000", 150000}};
    for (const Geval& g : gevallen) {
        TestStaat t;
        Schrijf(t.st.SpelerBestandPad, QByteArray(g.regel) + "\r\n");
        ASSERT_TRUE(modLeden::LeesSpelerHoofdbestand(t.st)) << g.regel;
        EXPECT_EQ(g.hkey, t.st.HoogsteKey) << g.regel;
    }
}

// Without an HKEY line the highest key comes from the members: the largest of 100007 and 100003,
// not the last one read, so 100008 is next. The save then adds the missing line at the top.
TEST(modLeden, ZonderHkeyKomtDeVolgendeKeyBovenDeGelezenKeys) {
    TestStaat t;
    Schrijf(t.st.SpelerBestandPad, Lid("1", "100007", "Gr01-", "Bos") + Lid("2", "100003", "Gr01-", "Dam"));
    ASSERT_TRUE(modLeden::LeesSpelerHoofdbestand(t.st));
    EXPECT_EQ(100008, *modLeden::VolgendeKey(t.st));
    ASSERT_TRUE(modLeden::SchrijfSpelerHoofdbestand(t.st));
    EXPECT_TRUE(Lees(t.st.SpelerBestandPad).startsWith("HKEY=100008\r\n"));
}

TEST(modLeden, KeysBoven199999WordenGeweigerd) {
    TestStaat t;
    t.st.HoogsteKey = 199999;
    EXPECT_FALSE(modLeden::VolgendeKey(t.st).has_value());
    // The refused call must leave the counter at 199999, otherwise a later save would put a key
    // out of range in the HKEY line.
    EXPECT_EQ(199999, t.st.HoogsteKey);
    ASSERT_EQ(1u, t.env.meldingen.getoond.size());
    EXPECT_TRUE(t.env.meldingen.getoond[0].tekst.contains("199999"));
}

TEST(modLeden, LezenGroepVeldLegeAchternaamEnRijnummers) {
    TestStaat t;
    // The group field is cut to its code, "Gr03-". The line for Jan has no surname and is skipped
    // together with the blank line; although it has only 9 fields, it does not count as damage, so
    // the read still succeeds.
    Schrijf(t.st.SpelerBestandPad, "HKEY=100010\r\n" + Lid("7", "100001", "Gr03-extra text", "Dam") +
                                       "8,100002,Gr01-,Jan,,,,,\r\n\r\n" + Lid("9", "100004", "Gr01-", "Bos"));
    ASSERT_TRUE(modLeden::LeesSpelerHoofdbestand(t.st));
    ASSERT_EQ(2u, t.st.SpelerTabel.size());
    EXPECT_EQ(QStringLiteral("Gr03-"), t.st.SpelerTabel[0][kGroep]);
    EXPECT_EQ(QStringLiteral("7"), t.st.SpelerTabel[0][kNr]);  // the number in the file stays
    // Rows without a key are left out, and the others keep their position as number.
    t.st.SpelerTabel.insert(t.st.SpelerTabel.begin() + 1, Rij{});
    t.st.SpelerTabel.insert(t.st.SpelerTabel.begin() + 2, t.st.SpelerTabel[0]);
    t.st.SpelerTabel[2][kKey] = QStringLiteral("100005");
    ASSERT_EQ(4u, t.st.SpelerTabel.size());
    // A surname does not make this row a member: without a key it stays out of the file.
    t.st.SpelerTabel[1][kAchternaam] = QStringLiteral("Leeg");
    const QStringList r = modLeden::SpelerRegels(t.st);
    // The HKEY line and three members. The keyless second row still uses up its place, so the
    // numbers run 1, 3, 4, and the 7 and 9 from the file are replaced.
    ASSERT_EQ(4, r.size());
    EXPECT_TRUE(r[1].startsWith("1,100001,"));
    EXPECT_TRUE(r[2].startsWith("3,100005,"));
    EXPECT_TRUE(r[3].startsWith("4,100004,"));
}

TEST(modLeden, OnleesbaarBestandWaarschuwtEnBlokkeertSchrijven) {
    TestStaat t;
    // A first line that does not start with HKEY= is taken as a member line, here with one field.
    Schrijf(t.st.SpelerBestandPad, "abc\r\n");
    EXPECT_FALSE(modLeden::LeesSpelerHoofdbestand(t.st));
    // The file and the line are named (it used to be reported as an empty file).
    ASSERT_EQ(1u, t.env.meldingen.getoond.size());
    EXPECT_TRUE(t.env.meldingen.teksten()[0].startsWith("Het spelerbestand " + t.st.SpelerBestandPad +
                                                        " kan niet helemaal worden gelezen:\r\nregel 1: 1 velden"));
    // A short player line between good ones: the others are read, nothing may be written.
    TestStaat u;
    const QByteArray inhoud = "HKEY=100005\r\n" + Lid("1", "100001", "Gr01-", "Bos") + "2,100002,Gr01-,,,Dam,,\r\n" +
                              Lid("3", "100003", "Gr01-", "Vos");
    Schrijf(u.st.SpelerBestandPad, inhoud);
    EXPECT_FALSE(modLeden::LeesSpelerHoofdbestand(u.st));
    EXPECT_TRUE(u.st.LeesMislukt);
    ASSERT_EQ(2u, u.st.SpelerTabel.size());
    EXPECT_EQ(QStringLiteral("Bos"), u.st.SpelerTabel[0][kAchternaam]);
    EXPECT_EQ(QStringLiteral("Vos"), u.st.SpelerTabel[1][kAchternaam]);
    EXPECT_TRUE(u.env.meldingen.teksten()[0].contains("regel 3: 8 velden in plaats van 18"));
    EXPECT_FALSE(modLeden::SchrijfSpelerHoofdbestand(u.st));
    EXPECT_EQ(inhoud, Lees(u.st.SpelerBestandPad));
    // One message from the read and one from the refused save: the user is told again why nothing
    // was written.
    EXPECT_EQ(2u, u.env.meldingen.getoond.size());
    // A key that is no key (found by fuzzing: "1E22" was taken as a number past every integer).
    for (const char* sleutel : {"1E22", "abc", "", "-5"}) {
        TestStaat k;
        Schrijf(k.st.SpelerBestandPad, "HKEY=100005\r\n" + Lid("1", "100001", "Gr01-", "Bos") + Lid("2", sleutel, "Gr01-", "Dam"));
        EXPECT_FALSE(modLeden::LeesSpelerHoofdbestand(k.st)) << sleutel;
        ASSERT_EQ(1u, k.st.SpelerTabel.size()) << sleutel;
        EXPECT_TRUE(k.env.meldingen.teksten()[0].contains("regel 3: '" + QString::fromLatin1(sleutel) + "' is geen spelersleutel"))
            << k.env.meldingen.teksten()[0].toStdString();
        // The highest key still comes from the HKEY line; the rejected text has no influence on
        // it.
        EXPECT_EQ(100005, k.st.HoogsteKey);
    }
}

// A comma in the address gives a line of 19 fields: read as it stood it shifts every later
// field, and the next write lost the federation number. It is damaged like a short line.
TEST(modLeden, RegelMetMeerDan18VeldenIsBeschadigd) {
    TestStaat t;
    const QByteArray inhoud = "HKEY=100010\r\n" + Lid("1", "100001", "Gr01-", "Bos") +
                              "10,100010,Gr01-,Jan,,Kuipers,0101-123410,,Dorpsstraat 1, bus 2,1234 AB,Demodorp,,M,JanK,,,,2100010\r\n" +
                              Lid("3", "100003", "Gr01-", "Vos");
    Schrijf(t.st.SpelerBestandPad, inhoud);
    EXPECT_FALSE(modLeden::LeesSpelerHoofdbestand(t.st));
    EXPECT_TRUE(t.st.LeesMislukt);
    ASSERT_EQ(1u, t.env.meldingen.getoond.size());
    EXPECT_TRUE(t.env.meldingen.teksten()[0].contains(
        "regel 3: 19 velden in plaats van 18: 10,100010,Gr01-,Jan,,Kuipers,0101-123410,,Dorpsstraat 1, b"))
        << t.env.meldingen.teksten()[0].toStdString();
    ASSERT_EQ(2u, t.st.SpelerTabel.size());  // no shifted row
    EXPECT_EQ(QStringLiteral("Vos"), t.st.SpelerTabel[1][kAchternaam]);
    // Keys are still handed out after a failed read. It is the save that refuses, so the new row
    // stays in memory and the file keeps its damaged line for repair.
    ASSERT_TRUE(modLeden::VolgendeKey(t.st).has_value());
    t.st.SpelerTabel.push_back(Velden(QStringLiteral("Nieuw"), QStringLiteral("Lid")));
    EXPECT_FALSE(modLeden::SchrijfSpelerHoofdbestand(t.st));
    EXPECT_EQ(inhoud, Lees(t.st.SpelerBestandPad));
    // Exactly 18 fields is a whole line.
    TestStaat u;
    // The same member with "_" for the comma has 18 fields, and the federation number is back in
    // the last one; with the comma it stood in a nineteenth.
    Schrijf(u.st.SpelerBestandPad, "HKEY=100010\r\n10,100010,Gr01-,Jan,,Kuipers,0101-123410,,Dorpsstraat 1_ bus 2,"
                                   "1234 AB,Demodorp,,M,JanK,,,,2100010\r\n");
    EXPECT_TRUE(modLeden::LeesSpelerHoofdbestand(u.st));
    ASSERT_EQ(1u, u.st.SpelerTabel.size());
    EXPECT_EQ(QStringLiteral("2100010"), u.st.SpelerTabel[0][kNBBnr]);
}

TEST(modLeden, LegeTabelSchrijftAlleenDeHkeyRegel) {
    TestStaat t;
    Schrijf(t.st.SpelerBestandPad, "HKEY=100001\r\n" + Lid("1", "100001", "Gr01-", "Bos"));
    ASSERT_TRUE(modLeden::LeesSpelerHoofdbestand(t.st));
    // The highest key is kept apart from the rows, so it outlives the last member: the file still
    // says 100001.
    t.st.SpelerTabel.clear();
    ASSERT_TRUE(modLeden::SchrijfSpelerHoofdbestand(t.st));
    EXPECT_EQ(QByteArray("HKEY=100001\r\n"), Lees(t.st.SpelerBestandPad));
    ASSERT_TRUE(modLeden::LeesSpelerHoofdbestand(t.st));
    EXPECT_TRUE(t.st.SpelerTabel.empty());
    EXPECT_EQ(100002, *modLeden::VolgendeKey(t.st));  // a deleted key is not issued again
}

TEST(modLeden, KommasWordenBijHetSchrijvenUnderscores) {
    TestStaat t;
    ASSERT_TRUE(modLeden::MaakSpelerHoofdbestandAan(t.st));
    Rij r{};
    r[kKey] = QStringLiteral("100001");
    r[kGroep] = QStringLiteral("Gr01-");
    // Written with its comma this name would give a line of 19 fields, which the next read would
    // reject as damaged. Only the comma changes; the space after it stays.
    r[kAchternaam] = QStringLiteral("Bos, van");
    t.st.SpelerTabel.push_back(r);
    ASSERT_TRUE(modLeden::SchrijfSpelerHoofdbestand(t.st));
    ASSERT_TRUE(modLeden::LeesSpelerHoofdbestand(t.st));
    ASSERT_EQ(1u, t.st.SpelerTabel.size());
    EXPECT_EQ(QStringLiteral("Bos_ van"), t.st.SpelerTabel[0][kAchternaam]);
}

TEST(modLeden, BijzondereTekensOverlevenLezenEnSchrijven) {
    TestStaat t;
    // The bytes are Windows-1252: EB is ë, E9 is é and 80 is the euro sign, which Latin-1 does not
    // have. A hex escape takes in every hex digit that follows, so a name with a letter from a to
    // f right after the escape needs a split literal.
    const QByteArray inhoud = "HKEY=100001\r\n" + Lid("1", "100001", "Gr01-", "Zo\xEBtmulder", "Ren\xE9\x80");
    Schrijf(t.st.SpelerBestandPad, inhoud);
    ASSERT_TRUE(modLeden::LeesSpelerHoofdbestand(t.st));
    EXPECT_EQ(QStringLiteral("René€"), t.st.SpelerTabel[0][kVoornaam]);
    EXPECT_EQ(QStringLiteral("Zoëtmulder"), t.st.SpelerTabel[0][kAchternaam]);
    ASSERT_TRUE(modLeden::SchrijfSpelerHoofdbestand(t.st));
    EXPECT_EQ(inhoud, Lees(t.st.SpelerBestandPad));
}

TEST(modLeden, LfRegelsWordenOokGelezen) {
    TestStaat t;
    // Written out instead of using Lid, which ends its lines with CR LF.
    Schrijf(t.st.SpelerBestandPad, "HKEY=100001\n1,100001,Gr01-,,,Bos,,,,,,,,,,,,\n");
    ASSERT_TRUE(modLeden::LeesSpelerHoofdbestand(t.st));
    EXPECT_EQ(1u, t.st.SpelerTabel.size());
}

// A member file that cannot be made is named, and nothing may be written after it.
TEST(modLeden, SpelerbestandDatNietKanWordenAangemaakt) {
    TestStaat t;
    // The folder has to exist before it is locked, so that the making of the file is what fails
    // and not the making of the folder.
    ASSERT_TRUE(QDir().mkpath(t.st.SpelerMap));
    tlm::toets::Onveranderbaar vast(t.st.SpelerMap);
    if (!vast.gelukt) GTEST_SKIP() << "chattr +i is not available here";
    EXPECT_FALSE(modLeden::MaakSpelerHoofdbestandAan(t.st));
    EXPECT_TRUE(t.st.LeesMislukt);
    // Counted before the calls below, which may add messages of their own.
    ASSERT_EQ(t.env.meldingen.getoond.size(), 1u);
    const QString tekst = t.env.meldingen.teksten()[0];
    EXPECT_TRUE(tekst.startsWith("Het bestand " + t.st.SpelerBestandPad + " kan niet worden aangemaakt: ")) << tekst.toStdString();
    EXPECT_TRUE(tekst.endsWith(modLeden::kAlleenLezen)) << tekst.toStdString();
    EXPECT_FALSE(QFile::exists(t.st.SpelerBestandPad));
    // The group file lies in the same locked folder, so its making fails too and must leave
    // nothing behind.
    EXPECT_FALSE(modLeden::MaakGroepenBestandAan(t.st));
    EXPECT_FALSE(QFile::exists(t.st.GroepenBestandPad));
    EXPECT_FALSE(modLeden::MagSchrijven(t.st));
}

// The window's last choices that cannot be kept (the admin folder made unwritable) are said,
// naming the file; the file stays as it was.
TEST(modLeden, KeuzesDieNietKunnenWordenBewaard) {
    TestStaat t;
    ASSERT_FALSE(t.st.SpAdmPad.isEmpty());
    // The first save stores 3 and the blocked one tries 8. With equal values an overwritten file
    // could not be told from a kept one.
    t.st.OptieIndex = 3;
    ASSERT_TRUE(modLeden::SchrijfSpAdmIni(t.st));
    const QByteArray voor = Lees(t.st.SpAdmPad);
    tlm::toets::Onveranderbaar vast(t.st.AdminMap);
    if (!vast.gelukt) GTEST_SKIP() << "chattr +i is not available here";
    t.st.OptieIndex = 8;
    EXPECT_FALSE(modLeden::SchrijfSpAdmIni(t.st));
    ASSERT_EQ(t.env.meldingen.getoond.size(), 1u);
    EXPECT_TRUE(t.env.meldingen.teksten()[0].startsWith("Het bestand " + t.st.SpAdmPad + " kan niet worden geschreven: "))
        << t.env.meldingen.teksten()[0].toStdString();
    EXPECT_EQ(Lees(t.st.SpAdmPad), voor);
}

// Rosterix on the club's other computer makes the register and the groups file, with its
// member and its group name, between this start's check and its making of them: both are kept
// byte for byte and this start reads that register (its highest key too).
TEST(modLeden, RegisterEnGroepenDieIntussenKwamenBlijven) {
    TestStaat t;
    ASSERT_TRUE(QDir().mkpath(t.st.SpelerMap));
    const QByteArray register_ = "HKEY=100042\r\n" + Lid("42", "100042", "Gr01-", "Computer", "Tweede");
    const QByteArray groepen = "Gr01-Dinsdag\r\nGr02-\r\n";
    // The hook runs with the path of the temporary file just before it is renamed into place, the
    // last moment at which another computer's file can appear. One hook serves both files: the
    // temporary name is a dot, the real file name and another dot, so its start tells which file
    // is being made.
    platform::ZetVoorHernoemen([&](const QString& tijdelijk) {
        const QString naam = QFileInfo(tijdelijk).fileName();
        if (naam.startsWith('.' + QFileInfo(t.st.SpelerBestandPad).fileName() + '.')) Schrijf(t.st.SpelerBestandPad, register_);
        if (naam.startsWith('.' + QFileInfo(t.st.GroepenBestandPad).fileName() + '.')) Schrijf(t.st.GroepenBestandPad, groepen);
    });
    // The results are kept in variables so that the hook is cleared before any check can end the
    // test. It refers to local variables, and left in place it would also act in later tests.
    const bool speler = modLeden::MaakSpelerHoofdbestandAan(t.st);
    const bool groep = modLeden::MaakGroepenBestandAan(t.st);
    platform::ZetVoorHernoemen({});
    EXPECT_TRUE(speler);
    EXPECT_TRUE(groep);
    EXPECT_EQ(Lees(t.st.SpelerBestandPad), register_);
    EXPECT_EQ(Lees(t.st.GroepenBestandPad), groepen);
    ASSERT_TRUE(modLeden::LeesSpelerHoofdbestand(t.st));
    EXPECT_EQ(t.st.SpelerTabel.size(), 1u);
    EXPECT_EQ(t.st.HoogsteKey, 100042);
    EXPECT_TRUE(t.env.meldingen.getoond.empty()) << t.env.meldingen.teksten().join("|").toStdString();
    // Temporary files start with a dot and are hidden on Linux, hence QDir::Hidden; without it a
    // leftover would go unnoticed.
    for (const QString& naam : QDir(t.st.SpelerMap).entryList(QDir::Files | QDir::Hidden))
        EXPECT_FALSE(naam.startsWith(u'.')) << naam.toStdString();
}

TEST(modLeden, Groepenbestand) {
    TestStaat t;
    QDir().mkpath(t.st.SpelerMap);
    ASSERT_TRUE(modLeden::MaakGroepenBestandAan(t.st));
    QByteArray verwacht;
    // Padding to two digits gives Gr01- up to Gr50-.
    for (int i = 1; i <= 50; ++i) verwacht += "Gr" + QByteArray::number(i).rightJustified(2, '0') + "-\r\n";
    EXPECT_EQ(verwacht, Lees(t.st.GroepenBestandPad));

    // The line "onzin" is skipped without using up a place, so Gr07-Junioren is the third item and
    // lands at index 2; its own number 7 plays no part.
    Schrijf(t.st.GroepenBestandPad, "Gr01-Dinsdag\r\nonzin\r\nGr02-\r\nGr07-Junioren\r\n");
    modLeden::LeesGroepNamen(t.st);
    EXPECT_EQ(QStringLiteral("Dinsdag"), t.st.GroepTeksten[0]);
    EXPECT_EQ(QStringLiteral("Junioren"), t.st.GroepTeksten[2]);  // the third "Gr" item names group 3

    // Sixty items on one line: commas separate items as line ends do. All carry Gr01, so only
    // their order places them: T50 fills the last index, 49, and T51 to T60 are dropped without a
    // message.
    QByteArray zestig;
    for (int i = 1; i <= 60; ++i) zestig += (i > 1 ? "," : "") + QByteArray("Gr01-T") + QByteArray::number(i);
    Schrijf(t.st.GroepenBestandPad, zestig + "\r\n");
    // A second state, so that names read earlier cannot pass for names from this file.
    TestStaat u;
    u.st.GroepenBestandPad = t.st.GroepenBestandPad;
    modLeden::LeesGroepNamen(u.st);
    EXPECT_EQ(QStringLiteral("T50"), u.st.GroepTeksten[49]);
    EXPECT_TRUE(u.env.meldingen.getoond.empty());

    // The comma separates items in this file, so it has to become "_" or the name would be split
    // at the next read.
    u.st.GroepTeksten[1] = QStringLiteral("Dinsdag, middag");
    ASSERT_TRUE(modLeden::SchrijfGroepNamen(u.st));
    EXPECT_TRUE(Lees(u.st.GroepenBestandPad).contains("\r\nGr02-Dinsdag_ middag\r\n"));
}

TEST(modLeden, SpAdmIni) {
    TestStaat t;
    modLeden::LeesSpAdmIni(t.st);  // no file: both 0, so the window shows Gr01- first
    EXPECT_EQ(0, t.st.OptieIndex);
    EXPECT_EQ(0, t.st.LaatsteGroep);
    // The keys are recognised in lower case as well; the save below writes them in capitals.
    Schrijf(t.st.SpAdmPad, "optind=8\r\nLOSTGR=4\r\n");
    modLeden::LeesSpAdmIni(t.st);
    EXPECT_EQ(8, t.st.OptieIndex);
    EXPECT_EQ(4, t.st.LaatsteGroep);
    t.st.OptieIndex = 13;
    ASSERT_TRUE(modLeden::SchrijfSpAdmIni(t.st));
    EXPECT_EQ(QByteArray("OPTIND=13\r\nLOSTGR=4\r\n"), Lees(t.st.SpAdmPad));
}

TEST(modLeden, MappenIni) {
    TestStaat t;
    Schrijf(t.pad("Mappen.ini"), "TLMmap=C:\\TLM\r\nSpeMap=TLMspelers\r\nADMMap=.\r\nDFIMPG=Gr05-\r\nNEWPAGR=1\r\n"
                                 "ZOD28UIT=1\r\nWINMAP=Docs\r\nODKEYS=#ODNBB28\r\nDFIMPG=Gr06-\r\n");
    // A new Staat next to the one in t, so the folders checked below come from Mappen.ini and not
    // from the test's own setup.
    Staat st(t.env.omgeving);
    ASSERT_TRUE(modLeden::LeesMappenIni(st, modLeden::MappenIniPad(t.map.path())));
    // Both folders are relative in the file: "TLMspelers" becomes a folder beside Mappen.ini, and
    // "." the folder that holds it.
    EXPECT_EQ(QDir::cleanPath(t.pad("TLMspelers")), st.SpelerMap);
    EXPECT_EQ(QDir::cleanPath(t.map.path()), st.AdminMap);
    EXPECT_EQ(QStringLiteral("Gr06-"), st.ImportGroep);  // the later line counts
    EXPECT_EQ(1, st.NieuwePaarGroepen);
    EXPECT_EQ(1, st.ZOD28Uit);
    EXPECT_EQ(QStringLiteral("#ODNBB28"), st.OnderdrukCodes);
    // Upper and lower case count: a last folder "Admin" leads to the parent, while "admin" keeps
    // the file in the folder itself.
    EXPECT_EQ(QStringLiteral("/data/TLM/Mappen.ini"), modLeden::MappenIniPad(QStringLiteral("/data/TLM/Admin")));
    EXPECT_EQ(QStringLiteral("/data/TLM/admin/Mappen.ini"), modLeden::MappenIniPad(QStringLiteral("/data/TLM/admin")));
    // A club folder below a folder whose name holds "Admin" keeps its own file.
    EXPECT_EQ(QStringLiteral("/data/Admin club/club/Mappen.ini"), modLeden::MappenIniPad(QStringLiteral("/data/Admin club/club")));
    EXPECT_FALSE(modLeden::LeesMappenIni(st, t.pad("weg/Mappen.ini")));
}

}  // namespace modleden_test
