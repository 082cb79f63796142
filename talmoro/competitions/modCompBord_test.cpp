#include "modCompBord.h"

#include "Bestanden.h"
#include "TestOmgeving.h"
#include "Tekst.h"

#include <QDir>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modcompbord_test {

namespace {

using talmoro::TestStaat;

TEST(CompBord, LopendeIndexEnMaten) {
    EXPECT_EQ(modCompBord::HaalRo(5, 4), 2);
    EXPECT_EQ(modCompBord::HaalZit(5, 4), 1);
    EXPECT_EQ(modCompBord::HaalRo(12, 4), 3);
    EXPECT_EQ(modCompBord::HaalZit(12, 4), 4);
    EXPECT_DOUBLE_EQ(modCompBord::VlakHoogte(3, 4), 113.5);
    EXPECT_DOUBLE_EQ(modCompBord::RondeTop(2, 4), 41.5);
    EXPECT_DOUBLE_EQ(modCompBord::ZittingTop(2, 1, 4), 47);
}

QString MappenWaarde(const TestStaat& t, const QString& sleutel) {
    const auto regels = tlm::LeesRegels(t.pad("Mappen.ini"));
    if (!regels) return "<geen Mappen.ini>";
    for (const QString& r : *regels)
        if (r.startsWith(sleutel)) return r.mid(sleutel.size());
    return "<ontbreekt>";
}

TEST(CompStarts, MappenIniVoorZittingRondeEnLatereKeuze) {
    TestStaat t;
    auto& st = t.st;
    st.BinMap = "/bin-tlm";
    st.MappenBestand = t.pad("Mappen.ini");
    st.CompsMap = t.pad("Comps");
    st.Competitiedata.maak(0, 15);
    st.Competitiedata(0, 6) = "4";
    st.Competitiedata(0, 14) = "7";
    struct {
        int ronde, zitting;
        const char *actCZi, *spInde;
    } stappen[] = {{1, 2, "2", "0"}, {2, 0, "0", "1"}, {2, 3, "3", "0"}};
    for (const auto& s : stappen) {
        if (s.zitting == 0) {
            ASSERT_TRUE(modCompBord::StartSeatoraRonde(st, "Demo_najaar", s.ronde));
            EXPECT_EQ(st.SpelersIndelen, "0");
        } else {
            modCompBord::KiesZitting(st, "Demo_najaar", s.ronde, s.zitting);
            ASSERT_TRUE(modCompBord::StartSeatoraZitting(st));
        }
        EXPECT_EQ(MappenWaarde(t, "Compet="), "1");
        EXPECT_EQ(MappenWaarde(t, "ActCom="), "Demo_najaar");
        EXPECT_EQ(MappenWaarde(t, "ACTZit="), "Demo_najaar");
        EXPECT_EQ(MappenWaarde(t, "ActCRo="), QString::number(s.ronde));
        EXPECT_EQ(MappenWaarde(t, "ActCZi="), s.actCZi);
        EXPECT_EQ(MappenWaarde(t, "SpInde="), s.spInde);
        EXPECT_EQ(MappenWaarde(t, "WijzOk="), "1");
        EXPECT_EQ(MappenWaarde(t, "ScheTy="), "MULTI");
        EXPECT_EQ(MappenWaarde(t, "AantRo="), "7");
        EXPECT_EQ(MappenWaarde(t, "SpelPR="), "4");
    }
    ASSERT_EQ(t.env.processen.starts.size(), 3u);
    EXPECT_EQ(t.env.processen.starts[0].programma, "/bin-tlm/Seatora");
    EXPECT_TRUE(t.env.processen.starts[0].argumenten.isEmpty());
    EXPECT_FALSE(t.env.processen.starts[0].wachten);
}

TEST(CompStarts, ZKexporterEnAbsentfetch) {
    TestStaat t;
    auto& st = t.st;
    st.BinMap = "/bin-tlm";
    ASSERT_TRUE(modCompBord::StartZKexporter(st));
    ASSERT_TRUE(modCompBord::StartAbsentfetch(st));
    const auto& s = t.env.processen.starts;
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].programma, "/bin-tlm/ZKexporter");
    EXPECT_EQ(s[0].argumenten, (QStringList{"/TLM2", "/" + t.map.path()}));
    EXPECT_FALSE(s[0].wachten);
    EXPECT_EQ(s[1].programma, "/bin-tlm/Absentfetch");
    EXPECT_TRUE(s[1].wachten);
    t.env.processen.ontbrekend = QStringList{"/bin-tlm/ZKexporter", "/bin-tlm/Seatora"};
    EXPECT_FALSE(modCompBord::StartZKexporter(st));
    EXPECT_EQ(t.env.meldingen.teksten().last(), "Fout bij het aanroepen van 'ZKexporter'.\r\nnot found");
    st.MappenBestand = t.pad("Mappen.ini");
    EXPECT_FALSE(modCompBord::StartSeatoraRonde(st, "X", 1));
    EXPECT_EQ(t.env.meldingen.teksten().last(), "Fout bij het aanroepen van 'Seatora'.\r\nnot found");
}

}  // namespace

}  // namespace modcompbord_test
