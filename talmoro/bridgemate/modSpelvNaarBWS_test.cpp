#include "modSpelvNaarBWS.h"

#include "MaakBWSTestHulp.h"
#include "modMaakBWS.h"

#include <QFile>
#include <functional>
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

// "Spelverdeling direct naar NBB4" on the demo club's deal files of "Demo dinsdag" (line A 21
// boards, line B 24), with line B's file whole or damaged. Only the whole file changes the
// federation program's HandRecord; a damaged one is named with its line, and the run never
// says "Klaar".
TEST(modSpelvNaarBWS, DirectNaarNBB4BeschadigdBestand) {
    const QString demo = QStringLiteral(TLM_BRONMAP "/demo/club/Zittingen/Demo dinsdag/Spelverd/");
    const auto demoB = tlm::LeesRegels(demo + "SPVD-B.txt");
    ASSERT_TRUE(demoB);
    struct Geval {
        const char* naam;
        std::function<void(const QString& pad)> maak;  // line B's deal file
        const char* fout;                               // in the message; null for the whole file
    };
    const QByteArray heel = [&] {
        QFile f(demo + "SPVD-B.txt");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const auto schrijf = [](const QString& pad, const QByteArray& inhoud) {
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
    };
    const Geval gevallen[] = {
        {"heel", [&](const QString& p) { schrijf(p, heel); }, nullptr},
        {"afgebroken in een veld van het eerste record",
         [&](const QString& p) { schrijf(p, heel.left(heel.indexOf("\"AV87") + 3)); }, "regel 1: het record is afgebroken"},
        {"afgebroken tussen de velden van het eerste record", [&](const QString& p) { schrijf(p, heel.left(heel.indexOf(",\"AV87"))); },
         "regel 1: 10 velden in plaats van 22"},
        {"kort record",
         [&](const QString& p) {
             QStringList r = *demoB;
             r[2] = r[2].section(u',', 0, 20);
             tlm::SchrijfRegelsAtomair(p, r);
         },
         "regel 3: 21 velden in plaats van 22"},
        {"leeg", [&](const QString& p) { schrijf(p, QByteArray()); }, "er zitten geen spellenverdelingen in"},
        {"onleesbaar", [&](const QString& p) { QFile::link(p + ".weg", p); }, "kan niet worden gelezen"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        bwstest::MaakBWSOpstelling o;
        const QString spv = o.map + "/Spelverd";
        QDir().mkpath(spv);
        ASSERT_TRUE(QFile::copy(demo + "SPVD-A.txt", spv + "/SPVD-A.txt"));
        g.maak(spv + "/SPVD-B.txt");
        // The federation program's database of the session, holding one earlier row.
        const QByteArray oudProfiel = qgetenv("USERPROFILE");
        qputenv("USERPROFILE", o.t.pad("profiel").toLocal8Bit());
        const QString nbb = o.t.pad("profiel/Appdata/Local/NBB-Rekenprogramma-4/BWSData");
        QDir().mkpath(nbb);
        const QString db = nbb + "/20261215 Dinsdag.bws";
        ASSERT_TRUE(QFile::copy(o.t.pad("TLM00.bws"), db));
        ASSERT_TRUE(bwstest::Voer(db, {"INSERT INTO HandRecord (\"Section\", \"Board\") VALUES (9, 99)"}));
        sv::SpelvNaarNBB4(o.t.st, {});
        if (oudProfiel.isEmpty()) qunsetenv("USERPROFILE");
        else qputenv("USERPROFILE", oudProfiel);

        const auto rijen = bwstest::Rijen(db, "SELECT * FROM HandRecord ORDER BY rowid");
        const QStringList teksten = o.t.env.meldingen.teksten();
        ASSERT_EQ(teksten.size(), 1) << teksten.join('|').toStdString();
        if (!g.fout) {
            EXPECT_EQ(rijen.size(), 45);
            EXPECT_EQ(o.t.st.LeesStatus, 0);
            EXPECT_TRUE(teksten[0].startsWith("Klaar."));
            continue;
        }
        ASSERT_EQ(rijen.size(), 1);  // HandRecord as it was
        EXPECT_EQ(rijen[0]["Board"], "99");
        EXPECT_EQ(o.t.st.LeesStatus, 1);
        EXPECT_FALSE(teksten[0].contains("Klaar"));
        EXPECT_TRUE(teksten[0].startsWith("De spelverdelingen kunnen niet worden gelezen, lijn B: ")) << teksten[0].toStdString();
        EXPECT_TRUE(teksten[0].contains(spv + "/SPVD-B.txt")) << teksten[0].toStdString();
        EXPECT_TRUE(teksten[0].contains(QString::fromLatin1(g.fout))) << teksten[0].toStdString();
    }
}

}  // namespace modspelvnaarbws_test
