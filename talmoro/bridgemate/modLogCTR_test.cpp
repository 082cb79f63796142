/*
 * Checks the filter, the window's text, the transfer file and the presence drawing on small
 * hand-made sets of records. The first two tests share one set whose lines stand out of order, so
 * that log order and grouping by line give different results. The drawing is made on a recording
 * surface, from which the rectangles and texts are read back and compared in mm.
 */
#include "modLogCTR.h"

#include "Opnamevlak.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modlogctr_test {

using namespace talmoro;
namespace lc = talmoro::modLogCTR;

namespace {
lc::LogContractRegel LogCtrRegel(const QStringList& v) {
    lc::LogContractRegel r;
    // The first text goes to field 1; field 0 of a record stays empty.
    for (int i = 0; i < v.size(); ++i) r[i + 1] = v[i];
    return r;
}
const std::vector<lc::LogContractRegel> kLogCtrRegels = {
    LogCtrRegel({"3", "1", "1", "1", "2", "5", "N", "3", "SA", "", "C", "SV", ""}),
    LogCtrRegel({"1", "2", "1", "3", "4", "5", "Z", "4", "H", "x", "+1", "H10", ""}),
    LogCtrRegel({"1", "2", "2", "3", "4", "6", "", "NG", "", "", "", "", "Gewist"}),
    LogCtrRegel({"2", "3", "2", "5", "6", "7", "O", "2", "S", "", "C", "", "Contrazit"}),
    LogCtrRegel({"1", "2", "1", "3", "4", "5", "Z", "4", "H", "", "C", "é", ""}),
};
}  // namespace

TEST(modLogCTR, FilterEnTellingen) {
    struct G { lc::LogFilter f; long getoond, gewist, ng; };
    // The filter values stand in the order line, table, round, NS, EW, board. The record that is
    // both erased and not played counts once in each total, as the case with round 2 and NS 3
    // shows.
    const std::vector<G> gevallen = {
        {{}, 5, 1, 1},
        {{1, 0, 0, 0, 0, 0}, 3, 1, 1},
        {{2, 0, 0, 0, 0, 7}, 1, 0, 0},
        {{0, 0, 0, 0, 0, 5}, 3, 0, 0},
        {{0, 0, 2, 3, 0, 0}, 1, 1, 1},
        {{4, 0, 0, 0, 0, 0}, 0, 0, 0},
    };
    for (const auto& g : gevallen) {
        const auto t = lc::FilterRegels(kLogCtrRegels, g.f);
        // The size stays that of the input under every filter: rows that fail are empty places,
        // not removed ones.
        EXPECT_EQ(t.rijen.size(), kLogCtrRegels.size());
        EXPECT_EQ(t.getoond, g.getoond);
        EXPECT_EQ(t.gewist, g.gewist);
        EXPECT_EQ(t.nietGespeeld, g.ng);
    }
    EXPECT_EQ(lc::FilterLijst(kLogCtrRegels, 6), QStringList({"--", "05", "06", "07"}));
    const auto alles = lc::FilterRegels(kLogCtrRegels, {});
    const QString t = lc::ToonTekst(alles, "zTLM", "05-03-2024  19:30:00");
    EXPECT_TRUE(t.startsWith("\t\t\tLosse zitting: zTLM, regels vanaf: 05-03-2024  19:30:00\r\n3 (C)\t1\t1\t1\t2\t5\tN\t3\tSA\t\tC\tSV\t\r\n"));
    EXPECT_EQ(lc::ToonTekst(lc::FilterRegels(kLogCtrRegels, {4}), "x", "y"),
              "\t\tGeen contracten voor deze zitting gevonden.");
    // "T" is none of the known first letters, so the general heading is used.
    EXPECT_TRUE(lc::ToonTekst(alles, "TLM00", "p").startsWith("\t\t\tZitting: "));
}

TEST(modLogCTR, Overdrachtsbestand) {
    QTemporaryDir d;
    const auto g = lc::FilterRegels(kLogCtrRegels, {});
    long n = 0;
    const QStringList r = lc::LogCTRregels("05-03-2024  19:30:00   TLM00", g, "ABC", &n);
    EXPECT_EQ(n, 5);
    const QString pad = d.filePath("LogCTR.temp");
    ASSERT_TRUE(lc::SchrijfLogCTR(pad, r));
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // "é" must be the single byte E9, as in the Windows code page; UTF-8 would write two bytes.
    const QByteArray verwacht =
        "\"05-03-2024  19:30:00   TLM00\"\r\n"
        "\"1\",\"2\",\"1\",\"3\",\"4\",\"5\",\"Z\",\"4\",\"H\",\"x\",\"+1\",\"H10\",\"\"\r\n"
        "\"1\",\"2\",\"2\",\"3\",\"4\",\"6\",\"\",\"NG\",\"\",\"\",\"\",\"\",\"Gewist\"\r\n"
        "\"1\",\"2\",\"1\",\"3\",\"4\",\"5\",\"Z\",\"4\",\"H\",\"\",\"C\",\"\xe9\",\"\"\r\n"
        "\"2\",\"3\",\"2\",\"5\",\"6\",\"7\",\"O\",\"2\",\"S\",\"\",\"C\",\"\",\"Contrazit\"\r\n"
        "\"3\",\"1\",\"1\",\"1\",\"2\",\"5\",\"N\",\"3\",\"SA\",\"\",\"C\",\"SV\",\"\"\r\n";
    EXPECT_EQ(f.readAll(), verwacht);
    // only the ticked lines; nothing shown gives only the first record
    EXPECT_EQ(lc::LogCTRregels("k", g, "C").size(), 2);
    EXPECT_EQ(lc::LogCTRregels("k", lc::FilterRegels(kLogCtrRegels, {4}), "ABC", &n).size(), 1);
    // The count is set to 0 and does not keep the 5 of the earlier call.
    EXPECT_EQ(n, 0);
    // a folder that cannot be written is reported
    QString fout;
    // The folder "geen/map" does not exist, so the write has to fail and give its reason.
    EXPECT_FALSE(lc::SchrijfLogCTR(d.filePath("geen/map/LogCTR.temp"), r, &fout));
    EXPECT_FALSE(fout.isEmpty());
}

TEST(modLogCTR, Aanwezigheidsplaatje) {
    std::vector<lc::LogContractRegel> r = {
        LogCtrRegel({"2", "3", "2", "5", "6", "7", "", "1", "S", "", "C", "", ""}),
        LogCtrRegel({"1", "1", "1", "1", "2", "1", "", "1", "S", "", "C", "", ""}),
        LogCtrRegel({"1", "1", "1", "1", "2", "1", "", "1", "S", "", "C", "", "Gewist"}),
        LogCtrRegel({"3", "1", "1", "1", "2", "2", "", "1", "S", "", "C", "", "Gewist"}),
        LogCtrRegel({"3", "1", "1", "1", "2", "2", "", "1", "S", "", "C", "", ""}),
    };
    tlm::Opnamevlak v;
    const auto m = lc::TekenAanwezigheid(v, lc::FilterRegels(r, {}), 4);
    EXPECT_DOUBLE_EQ(m.breedte, 9 + 3 * 7 + 9);
    // Three blocks of 5.6 mm plus a margin of 5 on both sides: 26.8.
    EXPECT_DOUBLE_EQ(m.hoogte, 5 + (2 * 1.3 + 3) * 3 + 5);
    const auto vlakken = v.vanSoort(tlm::Opdrachtsoort::Vlak);
    // One filled rectangle per record, not per board; the later ones lie over the earlier.
    ASSERT_EQ(vlakken.size(), 5u);
    EXPECT_DOUBLE_EQ(vlakken[0].x, 26.5);
    EXPECT_DOUBLE_EQ(vlakken[0].y, (2 * 1.3 + 3) * 1 + 5 + 1.3);
    EXPECT_EQ(vlakken[1].kleur, QColor(0, 255, 0));
    EXPECT_EQ(vlakken[2].kleur, QColor(Qt::white));   // erased last: white
    EXPECT_EQ(vlakken[4].kleur, QColor(0, 255, 0));   // entered again: green over it
    EXPECT_NE(v.zoekTekst("Lijn B"), nullptr);
    EXPECT_NE(v.zoekTekst("3T"), nullptr);
}

}  // namespace modlogctr_test
