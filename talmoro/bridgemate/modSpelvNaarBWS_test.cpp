#include "modSpelvNaarBWS.h"

#include "MaakBWSTestHulp.h"
#include "modMaakBWS.h"

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modspelvnaarbws_test {

using namespace talmoro;
namespace sv = talmoro::modSpelvNaarBWS;

namespace {
// A deal file of `n` boards; board b's north spades "AHVB1098", east's spades "-".
void SpelvBestand(const QString& pad, int n) {
    QStringList r;
    for (int b = 1; b <= n; ++b) {
        tlm::WriteRegel w;
        w.tekst(QString::number(b)).tekst("N / Niem").tekst("N").tekst("AHVB1098").tekst("H2").tekst("R3").tekst("K4");
        w.tekst("O").tekst("-").tekst("H3").tekst("R4").tekst("K5");
        w.tekst("Z").tekst("7").tekst("H4").tekst("R5").tekst("K6");
        w.tekst("W").tekst("6").tekst("H5").tekst("R6").tekst("K7");
        r << w.regel();
    }
    tlm::SchrijfRegelsAtomair(pad, r);
}
}  // namespace

TEST(modSpelvNaarBWS, NaarDeZittingEnTerug) {
    bwstest::MaakBWSOpstelling o;
    ASSERT_TRUE(modMaakBWS::KopieerSjabloon(o.t.st, o.map));
    ASSERT_TRUE(bwstest::Voer(o.bws(), {"INSERT INTO HandRecord (\"Section\", \"Board\") VALUES (2, 1)"}));
    EXPECT_EQ(sv::ToEng("AHVB1098"), "AKQJT98");
    EXPECT_EQ(sv::ToEng("-"), "");
    const QString spv = o.map + "/Spelverd";
    QDir().mkpath(spv);
    SpelvBestand(spv + "/SPVD-A.txt", 36);
    SpelvBestand(spv + "/SPVD-C.txt", 2);
    sv::SpelvTLMnaarBCS(o.t.st, o.map);
    EXPECT_TRUE(o.t.env.meldingen.getoond.empty());
    const auto r = bwstest::Rijen(o.bws(), "SELECT * FROM HandRecord ORDER BY rowid");
    // all 36 boards of line A go over, none is dropped
    ASSERT_EQ(r.size(), 38);
    EXPECT_EQ(r[0]["Section"], "1");
    EXPECT_EQ(r[0]["NorthSpades"], "AKQJT98");
    EXPECT_EQ(r[0]["EastSpades"], "");
    EXPECT_EQ(r[35]["Board"], "36");
    EXPECT_EQ(r[37]["Section"], "3");

    // back: files of lines A and C in "SpelVerd", an unrelated file of line B stays
    SpelvBestand(spv + "/SPVD-B.txt", 1);
    QFile::remove(spv + "/SPVD-A.txt");
    ASSERT_TRUE(sv::LeesHandRecord(o.t.st, o.map));
    const auto a = tlm::LeesRegels(spv + "/SPVD-A.txt");
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->size(), 36);
    EXPECT_TRUE(a->at(4).startsWith("\"5\",\"N / N-Z\",\"N\",\"AHVB1098\"")) << a->at(4).toStdString();
    EXPECT_TRUE(a->at(0).contains("\"O\",\"\",")) << a->at(0).toStdString();
    EXPECT_EQ(tlm::LeesRegels(spv + "/SPVD-B.txt")->size(), 1);
}

TEST(modSpelvNaarBWS, FoutLaatHandRecordStaan) {
    bwstest::MaakBWSOpstelling o;
    ASSERT_TRUE(modMaakBWS::KopieerSjabloon(o.t.st, o.map));
    ASSERT_TRUE(bwstest::Voer(o.bws(), {"INSERT INTO HandRecord (\"Section\", \"Board\") VALUES (2, 1)",
                                        "CREATE TRIGGER weiger BEFORE INSERT ON HandRecord WHEN NEW.\"Section\" = 3 "
                                        "BEGIN SELECT RAISE(ABORT, 'kapot'); END"}));
    const QString spv = o.map + "/Spelverd";
    QDir().mkpath(spv);
    SpelvBestand(spv + "/SPVD-A.txt", 2);
    SpelvBestand(spv + "/SPVD-C.txt", 2);
    sv::SpelvTLMnaarBCS(o.t.st, o.map);
    ASSERT_EQ(o.t.env.meldingen.getoond.size(), 1u);
    EXPECT_TRUE(o.t.env.meldingen.teksten()[0].contains("lijn C, spel 1")) << o.t.env.meldingen.teksten()[0].toStdString();
    const auto r = bwstest::Rijen(o.bws(), "SELECT * FROM HandRecord");
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0]["Section"], "2");
}

}  // namespace modspelvnaarbws_test
