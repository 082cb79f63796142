/*
 * Feeds small in-memory HandRecord tables to SchrijfSpelverdelingen and compares the files on
 * disk, or the refusal message, with literal text. One test covers a good table, the other each
 * limit and the empty table. Both work in the folder of their own TestStaat.
 */
#include "modBWSspelverd.h"

#include "AccessBestand.h"
#include "Bestanden.h"
#include "Staat.h"
#include "Tekst.h"
#include "TestOmgeving.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modbwsspelverd_test {

namespace modbwsspelverdtest {

using platform::AccessTabel;

// Builds a table from short rows: the two key columns plus 4 hands of 4 suits make 18, and cells
// left out become empty.
AccessTabel Hr(const std::vector<QStringList>& rijen) {
    AccessTabel t;
    t.kolommen = QStringList{"Section", "Board"};
    for (const char* h : {"North", "East", "South", "West"})
        for (const char* k : {"Spades", "Hearts", "Diamonds", "Clubs"}) t.kolommen << QString::fromLatin1(h) + k;
    for (QStringList r : rijen) {
        while (r.size() < 18) r << QString();
        t.rijen.push_back(r);
    }
    return t;
}

// A file that cannot be opened reads as empty, so a missing deal file shows up as a failed
// comparison.
QByteArray Inhoud(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(BWSspelverd, RegelsPerLijnInTabelvolgorde) {
    talmoro::TestStaat ts;
    // Board 32 stands before 17 to show that table order is kept, not sorted. The row without a
    // board must leave no record in line B, and the unknown letter "x" must come through
    // unchanged.
    const auto hr = Hr({{"2", "32", "AKQJT98", "", "x"}, {"2", "17", "T2"}, {"1", "1", "A"}, {"2", "", "K"}});
    const QString map = ts.pad("SpelVerd");
    QDir().mkpath(map);
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(map + "/SPVD-C.txt", {"oud"}));
    const auto u = modBWSspelverd::SchrijfSpelverdelingen(ts.st, hr, map, "x.bws");
    EXPECT_TRUE(u.opgehaald) << u.fout.toStdString();
    // AKQJT98 becomes AHVB1098: the honours get their Dutch letters and T becomes 10.
    EXPECT_EQ(QByteArray("\"32\",\"W / O-W\",\"N\",\"AHVB1098\",\"\",\"x\",\"\",\"O\",\"\",\"\",\"\",\"\",\"Z\",\"\",\"\",\"\",\"\","
                         "\"W\",\"\",\"\",\"\",\"\"\r\n"
                         "\"17\",\"N / Niem\",\"N\",\"102\",\"\",\"\",\"\",\"O\",\"\",\"\",\"\",\"\",\"Z\",\"\",\"\",\"\",\"\","
                         "\"W\",\"\",\"\",\"\",\"\"\r\n"),
              Inhoud(map + "/SPVD-B.txt"));
    EXPECT_TRUE(Inhoud(map + "/SPVD-A.txt").startsWith("\"1\",\"N / Niem\",\"N\",\"A\""));
    EXPECT_EQ(QByteArray("oud\r\n"), Inhoud(map + "/SPVD-C.txt"));   // a line the table lacks stays
}

TEST(BWSspelverd, GrenzenWeigerenZonderIetsTeSchrijven) {
    talmoro::TestStaat ts;
    std::vector<QStringList> teVeel;
    // The 51 boards are all different and below 100, so only the limit of 50 per line can refuse
    // them.
    for (int s = 1; s <= 51; ++s) teVeel.push_back({"1", QString::number(s)});
    const struct {
        std::vector<QStringList> rijen;
        // The first row here is good, which shows that a fault further on also keeps earlier lines
        // from being written.
        const char* deel;
    } gevallen[] = {{{{"1", "1"}, {"27", "1"}}, "rij 2 heeft sectie '27', die ligt niet tussen 1 en 26 (lijn A tot en met Z)"},
                    {{{"1", "100"}}, "lijn A heeft spelnummer '100', dat ligt niet tussen 1 en 99"},
                    {{{"2", "1"}, {"2", "2"}, {"2", "1"}}, "lijn B heeft spel 1 twee keer"},
                    {teVeel, "lijn A heeft meer dan 50 spellen (spel 51 is het 51e)"}};
    for (const auto& g : gevallen) {
        const auto u = modBWSspelverd::SchrijfSpelverdelingen(ts.st, Hr(g.rijen), ts.pad("SV"), "/x/TLM00.bws");
        EXPECT_FALSE(u.opgehaald);
        EXPECT_EQ(u.fout.toStdString(), ("De tabel 'HandRecord' van '/x/TLM00.bws' is niet in orde: " + QString::fromUtf8(g.deel) +
                                         ".\r\nEr is geen spelverdeling geschreven.")
                                            .toStdString());
        // The folder itself must be absent too, since the checks run before it is made.
        EXPECT_FALSE(QDir(ts.pad("SV")).exists());
    }
    // A table without rows breaks no limit, yet it does not count as fetched.
    EXPECT_FALSE(modBWSspelverd::SchrijfSpelverdelingen(ts.st, Hr({}), ts.pad("SV"), "x.bws").opgehaald);
}

}  // namespace modbwsspelverdtest

}  // namespace modbwsspelverd_test
