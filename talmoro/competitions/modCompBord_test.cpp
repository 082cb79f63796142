#include "modCompBord.h"

#include "Bestanden.h"
#include "TestOmgeving.h"
#include "Tekst.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modcompbord_test {

namespace {

using talmoro::TestStaat;

// Sessions are numbered through the rounds: with 4 per round, 5 is the first of round 2 and 12 the
// last of round 3. A round takes 5.5 * 4 + 12.5 = 34.5 mm, so three rounds plus 10 give 113.5,
// round 2 starts at 7 + 34.5 = 41.5 and its first session row lies 5.5 lower, at 47.
TEST(CompBord, LopendeIndexEnMaten) {
    EXPECT_EQ(modCompBord::HaalRo(5, 4), 2);
    EXPECT_EQ(modCompBord::HaalZit(5, 4), 1);
    EXPECT_EQ(modCompBord::HaalRo(12, 4), 3);
    EXPECT_EQ(modCompBord::HaalZit(12, 4), 4);
    EXPECT_DOUBLE_EQ(modCompBord::VlakHoogte(3, 4), 113.5);
    EXPECT_DOUBLE_EQ(modCompBord::RondeTop(2, 4), 41.5);
    EXPECT_DOUBLE_EQ(modCompBord::ZittingTop(2, 1, 4), 47);
}

// Gives the text after the first line that starts with the key, so the key has to include its '='.
// The two bracketed answers let a failed comparison tell an absent file from an absent key.
QString MappenWaarde(const TestStaat& t, const QString& sleutel) {
    const auto regels = tlm::LeesRegels(t.pad("Mappen.ini"));
    if (!regels) return "<geen Mappen.ini>";
    for (const QString& r : *regels)
        if (r.startsWith(sleutel)) return r.mid(sleutel.size());
    return "<ontbreekt>";
}

// A program folder with its competitions folder; the suite's programs in "/bin-tlm".
void ZetBord(TestStaat& t) {
    t.st.BinMap = "/bin-tlm";
    t.st.MappenBestand = t.pad("Mappen.ini");
    t.st.CompsMap = t.pad("Comps");
    t.st.Competitiedata.maak(0, 15);
}

TEST(CompStarts, MappenIniVoorZittingRondeEnLatereKeuze) {
    TestStaat t;
    auto& st = t.st;
    ZetBord(t);
    // These two values must turn up in Mappen.ini as SpelPR (4) and AantRo (7).
    st.Competitiedata(0, 6) = "4";
    st.Competitiedata(0, 14) = "7";
    struct {
        int ronde, zitting;
        const char *actCZi, *spInde;
    } stappen[] = {{1, 2, "2", "0"}, {2, 0, "0", "1"}, {2, 3, "3", "0"}};
    // Session 0 stands for a whole round. The third step follows a round start, so it shows that
    // choosing a session sets ActCZi and SpInde anew instead of leaving them at 0 and 1.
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
    // Mappen.ini has to be writable here, or the call would fail before it reached the start that
    // this check is about.
    st.MappenBestand = t.pad("Mappen.ini");
    EXPECT_FALSE(modCompBord::StartSeatoraRonde(st, "X", 1));
    EXPECT_EQ(t.env.meldingen.teksten().last(), "Fout bij het aanroepen van 'Seatora'.\r\nnot found");
}

// The session this program holds is handed to the Seatora started on it: held here again at
// once when that cannot be started, and once it has ended when it could.
TEST(CompStarts, SlotTerugNaSeatora) {
    TestStaat t;
    auto& st = t.st;
    ZetBord(t);
    // The lock's folder is compared as text, so the expected path is brought to its clean form
    // first.
    const QString map = QDir::cleanPath(t.pad("Comps/Najaar/Ronde-1/Zitting-1"));
    ASSERT_TRUE(QDir().mkpath(map));
    modCompBord::KiesZitting(st, "Najaar", 1, 1);
    t.env.processen.ontbrekend = QStringList{"/bin-tlm/Seatora"};
    EXPECT_FALSE(modCompBord::StartSeatoraZitting(st));
    EXPECT_EQ(st.ZittingSlot.map(), map);
    EXPECT_FALSE(st.ZittingSlot.wachtOpTerugkeer());
    t.env.processen.ontbrekend.clear();
    ASSERT_TRUE(modCompBord::StartSeatoraZitting(st));
    EXPECT_TRUE(st.ZittingSlot.map().isEmpty());
    EXPECT_TRUE(st.ZittingSlot.wachtOpTerugkeer());
    ASSERT_EQ(t.env.processen.lopend.size(), 1u);
    t.env.processen.Beeindig(t.env.processen.lopend.front());
    // The lock returns by way of events, which nothing else processes in a test. The bound of 300
    // rounds, each with 10 ms of sleep, ends the wait after some seconds if the lock stays away.
    for (int i = 0; i < 300 && st.ZittingSlot.map().isEmpty(); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
    EXPECT_EQ(st.ZittingSlot.map(), map);
    // A whole round: no session of it is this program's active one, none is taken back.
    ASSERT_TRUE(modCompBord::StartSeatoraRonde(st, "Najaar", 1));
    EXPECT_TRUE(st.ZittingSlot.map().isEmpty());
    EXPECT_FALSE(st.ZittingSlot.wachtOpTerugkeer());
}

}  // namespace

}  // namespace modcompbord_test
