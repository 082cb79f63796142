/*
 * Checks the schema reader first on small files, copied from a fixture or written by the tests,
 * and then on the Schemas.txt that ships with the program. The small tests follow the order of
 * use, from the index to the rounds of one line and the choice of a schema per line, and compare
 * both the messages and the state left after an error. The tests on the shipped file play every
 * schema round by round, counting meetings, board groups and pairs that sit out, and compare the
 * file with the output of its generator.
 */
#include "modHaalSchemadata.h"

#include "Bestanden.h"
#include "TestOmgeving.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <gtest/gtest.h>

#include <map>
#include <set>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modhaalschemadata_test {

using namespace talmoro;

namespace {

// TLM_BRONMAP is a string literal from the build, joined to the path at compile time.
const QString kFixture = QStringLiteral(TLM_BRONMAP "/talmoro/sessionstore/testdata/schemas/Schemas.txt");
const QString kDataMap = QStringLiteral(TLM_BRONMAP "/talmoro/sessionstore/data");

// Writes the bytes as they are, without translating line ends, and replaces an existing file. A
// failing ASSERT leaves only this helper; the calling test goes on.
void Schrijf(const QString& pad, const QByteArray& inhoud) {
    QDir().mkpath(QFileInfo(pad).path());
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}

// A state whose master schema file is the fixture, with one line of `paren` pairs.
struct SchemaStaat : TestStaat {
    SchemaStaat() {
        // The tests work on a copy, so they can overwrite Schemas.txt without touching the
        // fixture.
        QFile::copy(kFixture, pad("Schemas.txt"));
        st.SchemaBestand = pad("Schemas.txt");
        // Columns 7 and 9 stay empty, so the line reads the master file until a test sets one of
        // them to "1".
        st.LijnTabel.maak(1, 15);
        st.LijnTabel(1, 1) = "1";
        st.LijnTabel(1, 2) = "A";
    }
};

}  // namespace

// A header is stored at its own number, so the highest number, 901, needs 902 elements with 0
// included, and the numbers in between stay empty.
TEST(SchemaIndex, HoogsteNummer901GeeftIndexVan902) {
    SchemaStaat t;
    ASSERT_TRUE(modHaalSchemadata::LeesSchemaIndex(t.st));
    EXPECT_EQ(0, t.st.LeesStatus);
    EXPECT_EQ(901, t.st.MaxSchemaNr);
    ASSERT_EQ(902, t.st.SchemaIndex.size());
    EXPECT_EQ("00000003P09R07T05G07##Test_drie", t.st.SchemaIndex[3]);
    EXPECT_EQ("00000901P08R02T02G02##Individueel_test", t.st.SchemaIndex[901]);
    int gevuld = 0;
    for (const QString& kop : t.st.SchemaIndex) gevuld += kop.isEmpty() ? 0 : 1;
    EXPECT_EQ(3, gevuld);  // title, table and round lines are no headers
    EXPECT_TRUE(t.env.meldingen.getoond.empty());
}

TEST(SchemaIndex, FoutenGevenStatusEnDeJuisteMelding) {
    // One row per kind of failure. "%1" in a message stands for the path of the file, which
    // differs for each state and is filled in at the comparison.
    struct Geval {
        const char* naam;
        QByteArray inhoud;  // empty: no file
        int bwsImport;
        QString melding;
    };
    const QString geenBestand = "Er is nog geen Schemabestand aanwezig!";
    const QString bws = "U moet nu deze BWS-zitting verwijderen en opnieuw importeren!";
    // The number takes the first eight positions of a header, sign included, so "-0000005" is
    // still seen as a header, with number -5. The good header in front of 99999999 does not save
    // the read: one number outside 0..32767 fails the whole file.
    const std::vector<Geval> gevallen{
        {"ontbreekt", {}, 0, geenBestand},
        {"ontbreekt in BWS-zitting", {}, 1, bws},
        // A file that is there but cannot be read is named, and never called missing.
        {"nummer boven 32767", "00040000P08R07T04G07##Te_groot\r\n", 0,
         "Fout bij het lezen van het Schemabestand '%1'!\r\n"
         "Ongeldig schemanummer in de kopregel '00040000P08R07T04G07##Te_groot'."},
        {"nummer 99999999", "00000001P08R07T04G07##Goed\r\n99999999P08R07T04G07##Te_groot\r\n", 0,
         "Fout bij het lezen van het Schemabestand '%1'!\r\n"
         "Ongeldig schemanummer in de kopregel '99999999P08R07T04G07##Te_groot'."},
        {"negatief nummer", "-0000005P08R07T04G07##Negatief\r\n", 0,
         "Fout bij het lezen van het Schemabestand '%1'!\r\n"
         "Ongeldig schemanummer in de kopregel '-0000005P08R07T04G07##Negatief'."},
        {"nummer 99999999 in BWS-zitting", "99999999P08R07T04G07##Te_groot\r\n", 1,
         "Fout bij het lezen van het Schemabestand '%1'!\r\n"
         "Ongeldig schemanummer in de kopregel '99999999P08R07T04G07##Te_groot'.\r\n" + bws},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        TestStaat t;
        // An index of an earlier read, to see what a failure does to it.
        t.st.SchemaIndex = QStringList{"", "oud"};
        t.st.BWSimportZitting = g.bwsImport;
        t.st.SchemaBestand = t.pad("Schemas.txt");
        if (!g.inhoud.isEmpty()) Schrijf(t.st.SchemaBestand, g.inhoud);
        EXPECT_FALSE(modHaalSchemadata::LeesSchemaIndex(t.st));
        EXPECT_EQ(1, t.st.LeesStatus);
        // Comparing the whole list also proves that there is just one message.
        EXPECT_EQ(QStringList{QString(g.melding).replace("%1", t.st.SchemaBestand)}, t.env.meldingen.teksten());
        // Checked only for the absent file, the case in which the header promises that the old
        // index stays.
        if (g.inhoud.isEmpty()) EXPECT_EQ((QStringList{"", "oud"}), t.st.SchemaIndex);
    }
}

TEST(SchemaRondes, RondenUitHetBestand) {
    SchemaStaat t;
    t.st.ProgrammaMap = t.map.path();
    ASSERT_TRUE(modHaalSchemadata::LeesSchemaRondes(t.st, 2, 3));
    EXPECT_EQ(0, t.st.LeesStatus);
    // Round 12 keeps its two digits, a lower-case round 3 reads as "03", and a round line
    // that ends in ":" gets one blank behind it.
    EXPECT_EQ((QStringList{"", "02-01-| 1- 2:A| 3- 4:B", "02-03-| 5- 6:C| 7- 8: ", "02-12-| 9-10:D|11-12:E"}),
              t.st.SchemaRondes);
}

TEST(SchemaRondes, LaatsteRondeAanHetEindVanHetBestandIsGeenFout) {
    SchemaStaat t;
    ASSERT_TRUE(modHaalSchemadata::LeesSchemaRondes(t.st, 1, 901));
    EXPECT_EQ(0, t.st.LeesStatus);
    // An individual schema has four players in a cell where a pairs schema has two pairs; the
    // reader passes both on unchanged.
    EXPECT_EQ((QStringList{"", "01-01-|01_02-03_04:A|05_06-07_08:B", "01-02-|01_03-05_07:B|02_04-06_08:A"}),
              t.st.SchemaRondes);
    EXPECT_TRUE(t.env.meldingen.getoond.empty());

    // The same without a line end after the last round line.
    Schrijf(t.pad("Schemas.txt"), "00000007P04R01T02G01##Kort\r\nSchemanr:7 Kort\r\n  T01\r\nRonde 1| 1- 2:A");
    ASSERT_TRUE(modHaalSchemadata::LeesSchemaRondes(t.st, 1, 7));
    EXPECT_EQ((QStringList{"", "01-01-| 1- 2:A"}), t.st.SchemaRondes);
}

TEST(SchemaRondes, OnbekendNummerGeeftLegeRondenZonderMelding) {
    SchemaStaat t;
    // A leftover that must be gone afterwards, although no schema is found to replace it.
    t.st.SchemaRondes << "oud";
    ASSERT_TRUE(modHaalSchemadata::LeesSchemaRondes(t.st, 1, 4));
    EXPECT_EQ(0, t.st.LeesStatus);
    // Just the empty element 0: a caller recognises an unknown number by the missing rounds, not
    // by LeesStatus.
    EXPECT_EQ(QStringList{""}, t.st.SchemaRondes);
    EXPECT_TRUE(t.env.meldingen.getoond.empty());
}

TEST(SchemaRondes, LeesfoutenGevenStatusEnMelding) {
    const QString melding = "\r\nFout bij het lezen van het Schemabestand!\r\n";
    struct Geval {
        const char* naam;
        QByteArray inhoud;  // empty: no file
        QStringList rondes;
    };
    // The second file stops before its table-number line. In the third, "Ronde 2" has no "|" with
    // tables behind it, so the read fails there and round 1 is kept.
    const std::vector<Geval> gevallen{
        {"geen bestand", {}, {""}},
        {"bestand eindigt na de kop", "00000007P04R01T02G01##Kort\r\nSchemanr:7 Kort\r\n", {""}},
        {"rondelijn zonder tafels", "00000007P04R02T02G01##K\r\nS\r\nT\r\nRonde 1| 1- 2:A\r\nRonde 2\r\n",
         {"", "01-01-| 1- 2:A"}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        TestStaat t;
        // The flags in columns 7 and 9 of the line are read before the file is chosen, so the
        // table needs a row 1.
        t.st.LijnTabel.maak(1, 15);
        if (!g.inhoud.isEmpty()) Schrijf(t.pad("Schemas.txt"), g.inhoud);
        EXPECT_FALSE(modHaalSchemadata::LeesSchemaRondes(t.st, 1, 7));
        EXPECT_EQ(1, t.st.LeesStatus);
        EXPECT_EQ(QStringList{melding}, t.env.meldingen.teksten());
        EXPECT_EQ(g.rondes, t.st.SchemaRondes);  // the rounds read before the error stay
    }
}

TEST(SchemaRondes, CombitafelVanCompetitieLeestEigenSchemabestand) {
    SchemaStaat t;
    Staat& st = t.st;
    // These five values together make the folder "Voorjaar/Ronde-2/Zitting-3" below CompsMap; the
    // path given to Schrijf has to agree with them.
    st.CompetitieModus = 1;
    st.CompsMap = t.pad("Comps");
    st.ActieveCompetitie = st.ActieveZitting = "Voorjaar";
    st.ActCompRonde = 2;
    st.ActCompZitting = 3;
    // The blank first line belongs to no schema and is passed over. Schema 3 has a single round
    // here, so the result shows which file was read.
    Schrijf(t.pad("Comps/Voorjaar/Ronde-2/Zitting-3/Schemas.txt"),
            "\r\n00000003P09R07T05G07##Eigen\r\nSchemanr:3 Eigen\r\n T01\r\nRonde 1|11- 4:C\r\n\r\n");
    st.LijnTabel.maak(2, 15);
    st.LijnTabel(2, 7) = "1";
    ASSERT_TRUE(modHaalSchemadata::LeesSchemaRondes(st, 2, 3));
    EXPECT_EQ((QStringList{"", "02-01-|11- 4:C"}), st.SchemaRondes);

    // Line 1 is no combination table: the master file.
    ASSERT_TRUE(modHaalSchemadata::LeesSchemaRondes(st, 1, 3));
    // The empty element 0 and the three rounds of the master file; the session's own file would
    // give 2.
    EXPECT_EQ(4, st.SchemaRondes.size());

    // An individual session always reads the master file.
    st.IndivSchema = 1;
    ASSERT_TRUE(modHaalSchemadata::LeesSchemaRondes(st, 2, 3));
    EXPECT_EQ(4, st.SchemaRondes.size());
}

TEST(SchemaRondes, BWSzittingLeestEigenSchemabestand) {
    SchemaStaat t;
    Staat& st = t.st;
    st.ZittingenMap = t.pad("Zittingen");
    st.ActieveZitting = "BWS_Dinsdag";
    Schrijf(t.pad("Zittingen/BWS_Dinsdag/Schemas.txt"),
            "00000003P09R07T05G07##Eigen\r\nSchemanr:3 Eigen\r\n T01\r\nRonde 1| 3- 4:A\r\n");
    // Column 9 leads to the session folder just as column 7 does; here that folder lies directly
    // below ZittingenMap.
    st.LijnTabel(1, 9) = "1";
    ASSERT_TRUE(modHaalSchemadata::LeesSchemaRondes(st, 1, 3));
    EXPECT_EQ((QStringList{"", "01-01-| 3- 4:A"}), st.SchemaRondes);

    // A session name that is no plain name is not joined to a folder.
    st.ActieveZitting = "../Zittingen/BWS_Dinsdag";
    EXPECT_FALSE(modHaalSchemadata::LeesSchemaRondes(st, 1, 3));
    EXPECT_EQ(1, st.LeesStatus);
}

TEST(ZoekSchemaVoorLijn, KiestHetLaagsteNummerVoorParenEnRonden) {
    SchemaStaat t;
    Staat& st = t.st;
    ASSERT_TRUE(modHaalSchemadata::LeesSchemaIndex(st));
    // Makes the table anew with two lines: one that finds a schema and one that does not.
    st.LijnTabel.maak(2, 15);
    st.LijnTabel(1, 3) = "9";  // searches P09R07: schemas 3 and 5 both match
    st.LijnTabel(1, 14) = "7";
    st.LijnTabel(2, 3) = "12";
    // Filled beforehand, to show that a line without a match keeps its tables and rounds.
    st.LijnTabel(2, 13) = "6";
    st.LijnTabel(2, 14) = "5";
    modHaalSchemadata::ZoekSchemaVoorLijn(st);
    EXPECT_EQ("3", st.LijnTabel(1, 12));
    EXPECT_EQ("5", st.LijnTabel(1, 13));
    EXPECT_EQ("7", st.LijnTabel(1, 14));
    // No schema for 12 pairs in 5 rounds: column 12 "0", the others as they were.
    EXPECT_EQ("0", st.LijnTabel(2, 12));
    EXPECT_EQ("6", st.LijnTabel(2, 13));
    EXPECT_EQ("5", st.LijnTabel(2, 14));
    EXPECT_EQ(0, st.GevondenSchemaNr);
    EXPECT_EQ("00000003P09R07T05G07##Test_drie", st.SchemaKopTekst);
}

TEST(ZoekSchemaVoorLijn, SmalleLijntabelWordtVerbreed) {
    SchemaStaat t;
    Staat& st = t.st;
    ASSERT_TRUE(modHaalSchemadata::LeesSchemaIndex(st));
    st.LijnTabel.maak(1, 3);  // a line table with three columns only
    st.LijnTabel(1, 3) = "9";
    modHaalSchemadata::ZoekSchemaVoorLijn(st);
    // Widening must keep what was there: the "9" in column 3 is needed for the search that
    // follows.
    ASSERT_EQ(15, st.LijnTabel.bovenKolom());
    EXPECT_EQ("9", st.LijnTabel(1, 3));
    // The new column 14 is empty and counts as 0 rounds, and no header has "R00".
    EXPECT_EQ("0", st.LijnTabel(1, 12));  // searched for P09R00
}

// --- The master Schemas.txt that ships with the program ---

namespace {

// One table in one round: the pair sitting North-South, the pair sitting East-West and the letter
// of the board group they play.
struct Cel {
    int ns, ow;
    QChar groep;
};

// The tables of one round string: "01-03-| 1- 8:C| 2- 7:D".
std::vector<Cel> Tafels(const QString& ronde) {
    std::vector<Cel> cellen;
    // The first seven characters, "01-03-|", are line and round. What remains splits into cells of
    // seven: in " 1- 8:C" the pairs stand at 0 and 3 and the group at 6.
    const QStringList delen = ronde.mid(7).split(u'|');
    for (const QString& d : delen) {
        EXPECT_EQ(7, d.size()) << qPrintable(ronde);
        EXPECT_EQ(u'-', d[2]);
        EXPECT_EQ(u':', d[5]);
        cellen.push_back({d.mid(0, 2).trimmed().toInt(), d.mid(3, 2).trimmed().toInt(), d[6]});
    }
    return cellen;
}

// An individual schema: per round every player at one seat, "NN_ZZ-OO_WW:G" at each table
// (North and South against East and West); every two players partner once and meet twice as
// opponents, every player plays every board group once, and both tables of a round play its
// group (its boards shared, as at a two-table Howell).
void ControleerIndividueel(Staat& st, int nr, int spelers, int ronden, int tafels, int groepen) {
    // A failing ASSERT returns from this helper only, so the caller wraps the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_TRUE(modHaalSchemadata::LeesSchemaRondes(st, 1, nr));
    ASSERT_EQ(ronden + 1, st.SchemaRondes.size());
    EXPECT_EQ(spelers, 4 * tafels);  // nobody sits out
    // The lower number comes first in the key, so that 3 with 5 and 5 with 3 count as the same two
    // players. A map holds just the couples that occurred, which is why its size is checked
    // besides its counts.
    std::map<std::pair<int, int>, int> partners, tegenstanders;
    std::map<int, std::set<QChar>> groepenVan;
    for (int r = 1; r <= ronden; ++r) {
        const QString rs = st.SchemaRondes[r];
        EXPECT_TRUE(rs.startsWith(QString("01-%1-|").arg(r, 2, 10, QChar('0')))) << qPrintable(rs);
        const QStringList cellen = rs.mid(7).split(u'|');
        ASSERT_EQ(tafels, cellen.size()) << qPrintable(rs);
        // insert() reports false for a number that is already there, which catches a player seated
        // twice; the size afterwards catches a player left out.
        std::set<int> zit;
        for (const QString& c : cellen) {
            ASSERT_EQ(13, c.size()) << qPrintable(c);
            EXPECT_EQ(u'_', c[2]);
            EXPECT_EQ(u'-', c[5]);
            EXPECT_EQ(u'_', c[8]);
            EXPECT_EQ(u':', c[11]);
            // In "01_03-05_07:B" the players are 1, 3, 5 and 7: partners are 1-3 and 5-7,
            // opponents 1-5, 1-7, 3-5 and 3-7.
            const int s[4] = {c.mid(0, 2).toInt(), c.mid(3, 2).toInt(), c.mid(6, 2).toInt(), c.mid(9, 2).toInt()};
            for (int v : s) {
                EXPECT_TRUE(v >= 1 && v <= spelers) << v;
                EXPECT_TRUE(zit.insert(v).second) << "speler " << v << " twee keer in ronde " << r;
                EXPECT_TRUE(groepenVan[v].insert(c[12]).second) << "speler " << v << " speelt groep twee keer";
            }
            // The group follows from the round: round 1 plays A, round 3 plays C, at every table.
            EXPECT_EQ(QChar(u'A' + r - 1), c[12]) << "ronde " << r;
            ++partners[{std::min(s[0], s[1]), std::max(s[0], s[1])}];
            ++partners[{std::min(s[2], s[3]), std::max(s[2], s[3])}];
            for (int i : {0, 1})
                for (int j : {2, 3}) ++tegenstanders[{std::min(s[i], s[j]), std::max(s[i], s[j])}];
        }
        EXPECT_EQ(static_cast<size_t>(spelers), zit.size()) << "ronde " << r;
    }
    // 8 players: 28 pairs of players, each once partners (7 rounds x 4 partnerships) and twice
    // opponents (7 rounds x 8 meetings = 56)
    EXPECT_EQ(static_cast<size_t>(spelers * (spelers - 1) / 2), partners.size());
    EXPECT_EQ(static_cast<size_t>(spelers * (spelers - 1) / 2), tegenstanders.size());
    // A count of one for each couple, with all 28 couples present for 8 players, means that
    // everybody partners everybody exactly once.
    for (const auto& [paar, aantal] : partners) EXPECT_EQ(1, aantal) << paar.first << "-" << paar.second;
    for (const auto& [paar, aantal] : tegenstanders) EXPECT_EQ(2, aantal) << paar.first << "-" << paar.second;
    // No player repeats a group, so a set as large as the number of groups means that each of them
    // was played.
    for (const auto& [speler, g] : groepenVan) EXPECT_EQ(static_cast<size_t>(groepen), g.size()) << "speler " << speler;
}

}  // namespace

// Takes the numbers in each header as the promise and the round lines as the proof. The kinds
// found are gathered in a set, so that a schema that disappears or is added shows up at the end.
TEST(MeegeleverdSchemabestand, ElkeBewegingKlopt) {
    TestStaat t;
    Staat& st = t.st;
    st.ProgrammaMap = kDataMap;
    st.SchemaBestand = kDataMap + "/Schemas.txt";
    ASSERT_TRUE(modHaalSchemadata::LeesSchemaIndex(st));
    st.LijnTabel.maak(1, 15);

    std::set<QString> gevonden;
    for (int nr = 1; nr < st.SchemaIndex.size(); ++nr) {
        const QString kop = st.SchemaIndex[nr];
        // Numbers without a schema are empty places in the index.
        if (kop.isEmpty()) continue;
        SCOPED_TRACE(kop.toStdString());
        const int paren = kop.mid(9, 2).toInt(), ronden = kop.mid(12, 2).toInt();
        const int tafels = kop.mid(15, 2).toInt(), groepen = kop.mid(18, 2).toInt();
        // The block is built again from the numbers read. Text that is no number reads as 0 and
        // would come back as "00", so this also checks that the header holds digits in the right
        // places.
        ASSERT_EQ(QString("P%1R%2T%3G%4##").arg(paren, 2, 10, QChar('0')).arg(ronden, 2, 10, QChar('0'))
                      .arg(tafels, 2, 10, QChar('0')).arg(groepen, 2, 10, QChar('0')),
                  kop.mid(8, 14));
        const QString naam = kop.mid(22);
        if (naam.startsWith("Individueel_")) {
            // For an individual schema the "P" number counts players. Its cells hold four of them,
            // so the checks for pairs below do not fit and are skipped.
            ASSERT_NO_FATAL_FAILURE(ControleerIndividueel(st, nr, paren, ronden, tafels, groepen));
            gevonden.insert(QString("Individueel %1").arg(paren));
            continue;
        }
        const bool howell = naam.startsWith("Howell_");
        const bool multi = naam == "MultiLijn";  // the first rounds of a Howell or, from 7 tables, a Mitchell
        // A "MultiLijn" schema of seven tables or more must follow the Mitchell rule below; a
        // smaller one has neither the fixed North-South seats nor the full set of meetings
        // checked.
        const bool mitchell = naam.startsWith("Mitchell_") || (multi && tafels >= 7);
        ASSERT_TRUE(howell || mitchell || multi);
        // Howell and MultiLijn schemas are labelled by their pairs, Mitchell schemas by their
        // tables; the expected set below uses the same labels.
        gevonden.insert(multi ? QString("MultiLijn %1 %2r").arg(paren).arg(ronden)
                        : howell ? QString("Howell %1").arg(paren) : QString("Mitchell %1").arg(tafels));
        // Only the two-table Howells play one board group at both tables of a round.
        const bool gedeeld = naam.contains("gedeelde_spellen");

        ASSERT_TRUE(modHaalSchemadata::LeesSchemaRondes(st, 1, nr));
        ASSERT_EQ(ronden + 1, st.SchemaRondes.size());
        std::map<std::pair<int, int>, int> ontmoetingen;
        std::map<int, std::set<QChar>> paarGroepen;
        // Counts the rounds a pair sits out; a pair that plays in every round gets no entry.
        std::map<int, int> stilzit;
        for (int r = 1; r <= ronden; ++r) {
            const QString rs = st.SchemaRondes[r];
            EXPECT_TRUE(rs.startsWith(QString("01-%1-|").arg(r, 2, 10, QChar('0'))));
            const auto cellen = Tafels(rs);
            ASSERT_EQ(static_cast<size_t>(tafels), cellen.size());
            std::set<int> speelt;
            std::map<QChar, int> groepInRonde;
            for (size_t tafel = 0; tafel < cellen.size(); ++tafel) {
                const Cel& c = cellen[tafel];
                EXPECT_TRUE(c.ns >= 1 && c.ns <= paren && c.ow >= 1 && c.ow <= paren && c.ns != c.ow);
                // With seven groups the letters run from A to G.
                EXPECT_TRUE(c.groep >= u'A' && c.groep.unicode() < u'A' + groepen);
                EXPECT_TRUE(speelt.insert(c.ns).second) << "paar " << c.ns << " twee keer in ronde " << r;
                EXPECT_TRUE(speelt.insert(c.ow).second) << "paar " << c.ow << " twee keer in ronde " << r;
                // Lower pair number first, so a second meeting with the seats exchanged is counted
                // too.
                ++ontmoetingen[{std::min(c.ns, c.ow), std::max(c.ns, c.ow)}];
                EXPECT_TRUE(paarGroepen[c.ns].insert(c.groep).second) << "paar " << c.ns << " speelt groep twee keer";
                EXPECT_TRUE(paarGroepen[c.ow].insert(c.groep).second) << "paar " << c.ow << " speelt groep twee keer";
                ++groepInRonde[c.groep];
                // Table indexes start at 0 and pair numbers at 1: pair 1 stays at the first table.
                if (mitchell) EXPECT_EQ(static_cast<int>(tafel) + 1, c.ns);  // NS stays at its table
            }
            // Nobody sits out, but one pair a round with an odd number of pairs.
            EXPECT_EQ(static_cast<size_t>(paren - paren % 2), speelt.size()) << "ronde " << r;
            for (int p = 1; p <= paren; ++p)
                if (!speelt.count(p)) ++stilzit[p];
            // Normally a group lies at one table per round; where the boards are shared, every
            // table has the same one.
            for (const auto& [groep, aantal] : groepInRonde)
                EXPECT_EQ(gedeeld ? tafels : 1, aantal) << "groep " << QString(groep).toStdString() << " ronde " << r;
        }
        // At most one meeting for each two pairs; couples that never meet have no entry and pass.
        for (const auto& [paar, aantal] : ontmoetingen) EXPECT_EQ(1, aantal) << paar.first << "-" << paar.second;
        for (const auto& [paar, aantal] : stilzit) EXPECT_EQ(1, aantal) << "paar " << paar << " zit vaker stil";
        // With an odd number every pair must have sat out, and the loop above holds that to one
        // round each: nine entries of 1 for 9 pairs. With an even number there may be none.
        EXPECT_EQ(static_cast<size_t>(paren % 2 ? paren : 0), stilzit.size());
        // A full Howell lets every pair meet every other: 8 pairs give 28 meetings. The other
        // kinds do not promise this.
        if (howell) EXPECT_EQ(static_cast<size_t>(paren * (paren - 1) / 2), ontmoetingen.size());
    }
    std::set<QString> verwacht{"Howell 4",   "Howell 5",   "Howell 6",   "Howell 8",   "Howell 10",  "Howell 12",
                                     "Howell 14",  "Mitchell 5", "Mitchell 6", "Mitchell 7", "Mitchell 8",
                                     "Mitchell 9", "Mitchell 10"};
    // Even numbers of pairs from 8, up to 24 for six rounds and up to 28 for seven, which gives 9
    // and 11 labels.
    for (int ronden : {6, 7})
        for (int paren = 8; paren <= (ronden == 6 ? 24 : 28); paren += 2)
            verwacht.insert(QString("MultiLijn %1 %2r").arg(paren).arg(ronden));
    verwacht.insert("Individueel 8");  // a new club can play an individual drive
    // Comparing the sets both ways means that a new kind of schema in the file has to be added
    // here as well.
    EXPECT_EQ(verwacht, gevonden);
    EXPECT_TRUE(t.env.meldingen.getoond.empty());
}

// Runs the generator as a separate program that writes to the path it is given. Generator and
// shipped file have to change together, or this test fails.
TEST(MeegeleverdSchemabestand, GeneratorSchrijftHetzelfdeBestand) {
    TestStaat t;
    const QString uit = t.pad("Schemas.txt");
    QProcess p;
    p.start(QStringLiteral(TLM_BINMAP "/MaakSchemas"), {uit});
    // Also false when the program cannot be started, so the exit code is looked at only after a
    // real run.
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(0, p.exitCode()) << p.readAllStandardError().toStdString();
    QFile nieuw(uit), meegeleverd(kDataMap + "/Schemas.txt");
    ASSERT_TRUE(nieuw.open(QIODevice::ReadOnly));
    ASSERT_TRUE(meegeleverd.open(QIODevice::ReadOnly));
    // Both files are opened without text translation, so a difference in line ends counts too.
    EXPECT_EQ(meegeleverd.readAll(), nieuw.readAll());
}

}  // namespace modhaalschemadata_test
