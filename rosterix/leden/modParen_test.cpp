/*
 * Tests the fixed pairs from member rows to file, window and CSV output. Player rows become pair
 * rows through PaarRij, SchrijfParenBestand reduces those to keys, and LeesParenBestand gives the
 * keys back for ToonGevormdeParen to dress with names from a pool. Tests that need members or
 * files build their own TestStaat, fill its table with ParenLid or its folders with ParenSchrijf,
 * and compare exact bytes and texts, since the file layout itself is part of what is checked.
 */
#include "modParen.h"

#include "TestOmgeving.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modparen_test {

using namespace rosterix;

namespace {

// A file that cannot be opened yields a marker instead of empty bytes, so a missing file is told
// apart from an empty one in the failure text.
QByteArray ParenLees(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ontbreekt>");
}
// The folder is made first because QFile creates a file but no missing directories. WriteOnly
// truncates, so one path can be reused for case after case. A failed ASSERT leaves this helper
// only; the calling test runs on.
void ParenSchrijf(const QString& pad, const QByteArray& inhoud) {
    QDir().mkpath(QFileInfo(pad).absolutePath());
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}
// Appends straight to the member table, so no key is issued and the row number stays empty. Mind
// the argument order: surname, first name, particle.
void ParenLid(Staat& st, const char* key, const char* groep, const char* sub, const char* achter,
              const char* voor = "", const char* tusv = "", const char* status = "") {
    Rij r{};
    r[kKey] = QString::fromUtf8(key);
    r[kGroep] = QString::fromUtf8(groep);
    r[kNBBgr] = QString::fromUtf8(sub);
    r[kAchternaam] = QString::fromUtf8(achter);
    r[kVoornaam] = QString::fromUtf8(voor);
    r[kTusv] = QString::fromUtf8(tusv);
    r[kStatus] = QString::fromUtf8(status);
    st.SpelerTabel.push_back(r);
}

}  // namespace

// An item is 6 + 1 + 6 characters and its "#", so 14; three items make 42, and CR LF brings the
// file to 44 bytes.
TEST(modParen, DriePaarRegelVan42TekensMetCrLf) {
    TestStaat t;
    const QStringList rijen = {modParen::PaarRij("100001 Smit Jan", "100002 Bos Piet"),
                               modParen::PaarRij("100003 A", "100004 B"), modParen::PaarRij("100005 C", "100006 D")};
    const QString pad = modParen::ParenBestandPad(t.st, "Gr05-");
    ASSERT_TRUE(modParen::SchrijfParenBestand(pad, rijen));
    EXPECT_TRUE(pad.endsWith("/TLMspelers/Parenmap/Gr05-.txt"));
    const QByteArray b = ParenLees(pad);
    EXPECT_EQ(QByteArray("100001-100002#100003-100004#100005-100006#\r\n"), b);
    EXPECT_EQ(44, b.size());
}

// The pairs of the last line that holds anything; an item that is not a pair of keys (the
// file cut short inside it, or a key damaged) makes the file unreadable, named with its line
// and item, so that no save drops it unseen.
TEST(modParen, LezenNeemtDeLaatsteRegelHeelOfWeigert) {
    TestStaat t;
    // A null `fout` marks content that must be read without complaint; otherwise it is the middle
    // of the expected sentence, from the line number to the quoted item.
    struct Geval { QByteArray inhoud; QStringList paren; const char* fout; };
    const Geval gevallen[] = {
        {"100001-100002#100003-100004#\r\n", {"100001-100002", "100003-100004"}, nullptr},
        {"100001-100002#\r\n100003-100004#\r\n", {"100003-100004"}, nullptr},          // the second line counts
        {"100001-100002#\r\n\r\n", {"100001-100002"}, nullptr},                          // an empty line after it
        {"100001-100002#", {"100001-100002"}, nullptr},                                    // without a line end
        {"", {}, nullptr},
        {"100001-100002#100003-100004\r\n", {}, "regel 1, paar 2 ('100003-100004')"},      // cut before its "#"
        {"100001-100002#100003-10\r\n", {}, "regel 1, paar 2 ('100003-10')"},              // cut in a key
        {"100001-100002#10003-100004#\r\n", {}, "regel 1, paar 2 ('10003-100004')"},       // a five-digit key
        {"100001+100002#\r\n", {}, "regel 1, paar 1 ('100001+100002')"},
        {"100001-100002#\r\n100003-1000", {}, "regel 2, paar 1 ('100003-1000')"},
    };
    const QString pad = t.pad("TLMspelers/Parenmap/Gr05-.txt");
    for (const Geval& g : gevallen) {
        // The cases share one loop, so the content is added to a failure to show which case it
        // was.
        SCOPED_TRACE(g.inhoud.constData());
        ParenSchrijf(pad, g.inhoud);
        const auto gelezen = modParen::LeesParenBestand(pad);
        EXPECT_EQ(g.paren, gelezen.paren);
        if (!g.fout) {
            EXPECT_TRUE(gelezen.fout.isEmpty()) << gelezen.fout.toStdString();
            continue;
        }
        EXPECT_EQ(gelezen.fout, "Het parenbestand '" + QDir::toNativeSeparators(pad) + "' is beschadigd: " +
                                    QString::fromLatin1(g.fout) + " is geen paar van twee keys.");
    }
    // No file means no pairs and no message, which keeps a subgroup without saved pairs apart from
    // a damaged file.
    const auto weg = modParen::LeesParenBestand(t.pad("TLMspelers/Parenmap/weg.txt"));
    EXPECT_TRUE(weg.paren.isEmpty());
    EXPECT_TRUE(weg.fout.isEmpty());
}

TEST(modParen, SubgroepIsEenGewoneNaamEnHoofdlettersMakenGeenVerschil) {
    TestStaat t;
    // Stored with "A" and asked for with "a": the existing file must be found on a file system
    // that tells case apart as well.
    ParenSchrijf(t.pad("TLMspelers/Parenmap/Gr05-A.txt"), "100001-100002#\r\n");
    EXPECT_EQ(QStringList{"100001-100002"}, modParen::LeesParenBestand(modParen::ParenBestandPad(t.st, "Gr05-a")).paren);
    EXPECT_TRUE(modParen::ParenBestandPad(t.st, "Gr05-../x").isEmpty());
    EXPECT_TRUE(modParen::ParenBestandPad(t.st, "Gr05-a\\b").isEmpty());
    // The refused name gives an empty path, and writing to that must report failure.
    EXPECT_FALSE(modParen::SchrijfParenBestand(modParen::ParenBestandPad(t.st, "Gr05-../x"), {"100001 A          +100002 B"}));
}

TEST(modParen, OverledenAlleenAlsDeelVanHetWoord) {
    // "overl" just reaches the five letters and "over" does not; the dot of "overl." does not
    // occur in OVERLEDEN, and "Overledenen" is longer than the word it would have to stand within.
    for (const char* s : {"overl", "Overleden", "OVERLED"}) EXPECT_TRUE(modParen::IsOverleden(s)) << s;
    for (const char* s : {"over", "overl.", "", "Overledenen"}) EXPECT_FALSE(modParen::IsOverleden(s)) << s;
}

TEST(modParen, GroepSubgroepenEnSpelers) {
    TestStaat t;
    ParenLid(t.st, "100003", "Gr03-", "", "Zee", "Jan");
    ParenLid(t.st, "100001", "Gr03-", "A", "Bos");
    ParenLid(t.st, "100002", "Gr03-", "", "bakker", "Piet", "de");
    ParenLid(t.st, "100004", "Gr03-", "a", "Dood", "", "", "Overleden");
    ParenLid(t.st, "100005", "Gr04-", "", "Ander");
    ParenLid(t.st, "100006", "Gr03-", "a", "Kras", "", "", "overl.");
    // "Gr03-A" and "Gr03-a" stay two entries in this list, although Spelers treats them as one
    // below.
    EXPECT_EQ((QStringList{"Gr03-", "Gr03-A", "Gr03-a"}), modParen::GroepSubgroepen(t.st, "Gr03-"));
    const auto gr03 = modParen::Spelers(t.st, "Gr03-", "Gr03-");
    ASSERT_EQ(2u, gr03.size());
    // "bakker" precedes "Zee" only because case is ignored; by character code "Z" would come
    // before "b".
    EXPECT_EQ("100002 bakker Piet de", gr03[0].rij());
    EXPECT_EQ("100003 Zee Jan", gr03[1].rij());
    // Subgroups a and A offer the players of both; the deceased one is left out.
    const auto a = modParen::Spelers(t.st, "Gr03-", "Gr03-a");
    ASSERT_EQ(2u, a.size());
    EXPECT_EQ("100001", a[0].key);
    EXPECT_EQ("100006", a[1].key);
}

TEST(modParen, GevormdeParenMetOntbrekendeSpeler) {
    std::vector<modParen::LosseSpeler> pool = {{"Bos", "100001"}, {"Smit", "100002"}, {"Zee", "100003"}};
    // The first pair takes 100003 and 100001 out of the pool. The second takes 100002 and misses
    // 100009, so the third finds neither of its keys and the pool ends empty.
    const auto g = modParen::ToonGevormdeParen({"100003-100001", "100002-100009", "100001-100002"}, pool);
    EXPECT_TRUE(pool.empty());
    ASSERT_EQ(3, g.rijen.size());
    EXPECT_EQ("100003 Zee          +100001 Bos", g.rijen[0]);
    EXPECT_EQ("100002 Smit          +100009 ??????", g.rijen[1]);
    // A key in two pairs is found for the first only.
    EXPECT_EQ("100001 ??????          +100002 ??????", g.rijen[2]);
    EXPECT_EQ((QStringList{"100002 Smit - 100009 ??????", "100001 ?????? - 100002 ??????"}), g.losseSpelers);

    QStringList rijen = g.rijen;
    modParen::SorteerParen(rijen);
    EXPECT_EQ((QStringList{g.rijen[2], g.rijen[1], g.rijen[0]}), rijen);
    EXPECT_EQ("100009", modParen::PaarKey(g.rijen[1], 1));
    EXPECT_EQ("??????", modParen::PaarNaam(g.rijen[1], 1));
}

TEST(modParen, CsvLijstenBeideSoorten) {
    TestStaat t;
    ParenLid(t.st, "100001", "Gr01-", "", "S", "F", "P");
    ParenLid(t.st, "100002", "Gr02-", "", "S", "F");
    const QStringList rijen = {modParen::PaarRij("100001 S F P", "100002 ??????"),
                               modParen::PaarRij("100001 S F P", "100077 ??????")};
    EXPECT_EQ((QStringList{"1;F P S - F S", "2;F P S - 100077"}), modParen::ParenCSV(t.st, rijen, 1));
    EXPECT_EQ((QStringList{"1;F P S;F S", "2;F P S;100077"}), modParen::ParenCSV(t.st, rijen, 2));
    ASSERT_TRUE(modParen::SchrijfParenCSV(t.st, rijen, 2));
    // Pairs are numbered from 1, there is no heading line, and the last line ends in CR LF too.
    EXPECT_EQ(QByteArray("1;F P S;F S\r\n2;F P S;100077\r\n"), ParenLees(t.pad("DiverseUitvoer/TLMparenCSV2.csv")));
    EXPECT_TRUE(t.env.meldingen.teksten().last().startsWith("Het parenbestand 'TLMparenCSV2.csv' is opgeslagen"));
}

}  // namespace modparen_test
