/*
 * Checks the settings file, the count-down and the time bar without a window or a timer. The
 * settings tests write a file in a temporary folder of their own and read it back. The clock tests
 * call tik() once for each second, so a loop count is a number of seconds and the expected time
 * can be worked out from it. The bar tests first tick a clock to a known time and then compare
 * positions in twips.
 */
#include "Klok.h"

#include "Bestanden.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace klok_test {

using tikkora::Klok;
using tikkora::Toon;

// The folder is new and empty, so the file cannot exist; the other settings tests lean on these
// same defaults.
TEST(Tikset, NoFileGivesTheDefaults) {
    QTemporaryDir map;
    const tikkora::Tikset t = tikkora::LeesTikset(map.filePath("Tikset.ini"));
    EXPECT_EQ(t.ronde, "30");
    EXPECT_EQ(t.alarm, "5");
    EXPECT_EQ(t.pauze, "2");
    EXPECT_EQ(t.geluid, 1);
}

// Keys count in capitals at the line start only; a value the clock cannot use takes its
// default and is named, what it can use is taken.
TEST(Tikset, SleutelsEnOnbruikbareWaarden) {
    QTemporaryDir map;
    const QString pad = map.filePath("Tikset.ini");
    struct Geval {
        QStringList regels;
        QString ronde, alarm, pauze;
        int geluid;
        QStringList onbruikbaar = {};
    };
    // Each row holds the lines of a file, then the round, alarm, pause and sound expected, and
    // last the messages, in the order of the keys and not of the lines. PAUZE=3.6 must round to 4
    // and PAUZE=99.4 to 99, while RONDE=100 is over the limit and falls back to 30.
    const std::vector<Geval> gevallen = {
        {{"ronde=45"}, "30", "5", "2", 1},
        {{"RONDE=45"}, "45", "5", "2", 1},
        {{" RONDE=45", "PAUZE=3.6", "GELUID=0"}, "30", "5", "4", 0},
        {{"RONDE=-1", "ALARM=0"}, "30", "0", "2", 1},   // -1 counts as missing
        {{"iets anders", "ALARM=7", "RONDE=20", "RONDE=25"}, "25", "7", "2", 1},
        {{"RONDE=99999999999", "ALARM=-5", "PAUZE=abc"},
         "30", "5", "2", 1,
         {"RONDE=99999999999: rondetijd 30 minuten", "ALARM=-5: alarmtijd 5 minuten", "PAUZE=abc: pauzetijd 2 minuten"}},
        {{"RONDE=99", "ALARM=0", "PAUZE=0", "GELUID=0"}, "99", "0", "0", 0},
        {{"RONDE=100", "PAUZE=99.4", "GELUID=2"}, "30", "5", "99", 1,
         {"RONDE=100: rondetijd 30 minuten", "GELUID=2: geluid aan"}},
        {{"RONDE=", "ALARM= 7 ", "PAUZE=3x"}, "30", "7", "2", 1,
         {"RONDE=: rondetijd 30 minuten", "PAUZE=3x: pauzetijd 2 minuten"}},
        // A later good line mends an earlier bad one; -1 still counts as missing.
        {{"RONDE=abc", "RONDE=25", "ALARM=-1"}, "25", "5", "2", 1},
        {{"RONDE=25", "RONDE=-3"}, "30", "5", "2", 1, {"RONDE=-3: rondetijd 30 minuten"}},
    };
    for (const Geval& g : gevallen) {
        // One file serves all rows, so each row must replace it whole; if that fails, the checks
        // after it would say nothing.
        ASSERT_TRUE(tlm::SchrijfRegelsAtomair(pad, g.regels));
        // Starts with an old entry, to show that LeesTikset empties the list before filling it.
        QStringList onbruikbaar{"oud"};
        const tikkora::Tikset t = tikkora::LeesTikset(pad, &onbruikbaar);
        // The lines joined by "|" name the row in a failure message.
        const std::string naam = g.regels.join('|').toStdString();
        EXPECT_EQ(t.ronde, g.ronde) << naam;
        EXPECT_EQ(t.alarm, g.alarm) << naam;
        EXPECT_EQ(t.pauze, g.pauze) << naam;
        EXPECT_EQ(t.geluid, g.geluid) << naam;
        EXPECT_EQ(onbruikbaar, g.onbruikbaar) << naam << ": " << onbruikbaar.join('|').toStdString();
        EXPECT_EQ(tikkora::OnbruikbaarBericht(pad, onbruikbaar).isEmpty(), g.onbruikbaar.isEmpty()) << naam;
    }
}

TEST(Tikset, WrittenAsFourLinesAndReadBack) {
    QTemporaryDir map;
    const QString pad = map.filePath("Tikset.ini");
    tikkora::Tikset t;
    t.ronde = "28";
    t.alarm = "4";
    t.pauze = "0";
    t.geluid = 0;
    // Without `gelezen` all four settings count as changed, so a file that is not there yet gets
    // every line.
    ASSERT_TRUE(tikkora::SchrijfTikset(pad, t));
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Read as bytes, so that the order of the keys and the CR LF after the last line are checked
    // too.
    EXPECT_EQ(f.readAll(), QByteArray("RONDE=28\r\nALARM=4\r\nPAUZE=0\r\nGELUID=0\r\n"));
    const tikkora::Tikset terug = tikkora::LeesTikset(pad);
    EXPECT_EQ(terug.ronde, "28");
    EXPECT_EQ(terug.pauze, "0");
    EXPECT_EQ(terug.geluid, 0);
}

TEST(Klok, BothTimesZeroDoesNotStart) {
    Klok k;
    EXPECT_FALSE(k.start(0, 0));
    // A refused start must leave the phase empty, as it was.
    EXPECT_TRUE(k.fase().isEmpty());
}

// A round of 30 minutes: 29:59 after the first tick; orange from 4:59 with alarm 5, the
// alarm tone at 5:00; 0:00 is the round's last second.
TEST(Klok, ThirtyMinuteRound) {
    Klok k;
    ASSERT_TRUE(k.start(30, 2));
    tikkora::Beeld b = k.tik(30, 5, 2);
    EXPECT_EQ(b.tekst, "29:59");
    EXPECT_EQ(b.kleur, Klok::kGroen);
    EXPECT_EQ(b.status, "rondetijd");
    EXPECT_EQ(b.tonen, std::vector<Toon>{Toon::RondeBegin});
    // Starts at 2 because one tick is already done: 1500 ticks in all are 25 minutes, which leaves
    // 5:00.
    for (int i = 2; i <= 25 * 60; ++i) b = k.tik(30, 5, 2);
    EXPECT_EQ(b.tekst, "5:00");
    EXPECT_EQ(b.kleur, Klok::kGroen);
    EXPECT_EQ(b.tonen, std::vector<Toon>{Toon::Alarm});
    b = k.tik(30, 5, 2);
    EXPECT_EQ(b.tekst, "4:59");
    EXPECT_EQ(b.kleur, Klok::kOranje);
    EXPECT_EQ(b.status, "rondetijd: laatste minuten .....");
    // From 4:59 down to 0:00 is 299 ticks.
    for (int i = 1; i <= 4 * 60 + 59; ++i) b = k.tik(30, 5, 2);
    EXPECT_EQ(b.tekst, "0:00");
    EXPECT_EQ(b.tonen, std::vector<Toon>{Toon::RondeEinde});
    // The pause has no 2:00 of its own: the tick after 0:00 already shows 1:59.
    b = k.tik(30, 5, 2);
    EXPECT_EQ(b.tekst, "1:59");
    EXPECT_EQ(b.kleur, Klok::kRood);
    EXPECT_EQ(b.status, "pauzetijd");
}

// Round 1, pause 1, alarm 0: 0:59..0:00 green, 0:59..0:00 red, then 0:59 green; tones at
// the first 0:59 and at 0:00 of each round.
TEST(Klok, OneMinuteRoundAndPause) {
    Klok k;
    ASSERT_TRUE(k.start(1, 1));
    QStringList teksten;
    std::vector<QColor> kleuren;
    std::vector<int> toonTikken;
    // 60 ticks of round, 60 of pause and the first of the next round.
    for (int tik = 1; tik <= 121; ++tik) {
        const tikkora::Beeld b = k.tik(1, 0, 1);
        teksten << b.tekst;
        kleuren.push_back(b.kleur);
        for (Toon t : b.tonen) {
            (void)t;
            // Adds the tick once for every tone, so two tones in one tick would show as a double
            // number.
            toonTikken.push_back(tik);
        }
    }
    // The lists count from 0, so at(59) is tick 60; toonTikken holds the tick numbers themselves.
    EXPECT_EQ(teksten.at(0), "0:59");
    EXPECT_EQ(teksten.at(59), "0:00");
    EXPECT_EQ(kleuren.at(59), Klok::kGroen);
    EXPECT_EQ(teksten.at(60), "0:59");
    EXPECT_EQ(kleuren.at(60), Klok::kRood);
    EXPECT_EQ(teksten.at(119), "0:00");
    EXPECT_EQ(kleuren.at(119), Klok::kRood);
    EXPECT_EQ(teksten.at(120), "0:59");
    EXPECT_EQ(kleuren.at(120), Klok::kGroen);
    // Tick 120, the pause's own 0:00, is silent; the next round's first second sounds.
    EXPECT_EQ(toonTikken, (std::vector<int>{1, 60, 121}));
}

TEST(Klok, PauseOfZeroGoesStraightToTheNextRound) {
    Klok k;
    ASSERT_TRUE(k.start(1, 0));
    tikkora::Beeld b;
    for (int i = 0; i < 60; ++i) b = k.tik(1, 0, 0);
    EXPECT_EQ(b.tekst, "0:00");
    // Tick 61 runs through the empty pause and lands in the new round, without a second lost or a
    // red picture between.
    b = k.tik(1, 0, 0);
    EXPECT_EQ(b.tekst, "0:59");
    EXPECT_EQ(b.kleur, Klok::kGroen);
}

// Round 20, pause 5, alarm 4 on a 10000-twip bar: 400 twips a minute.
TEST(Tijdbalk, ZonesTicksAndMarker) {
    Klok k;
    ASSERT_TRUE(k.start(20, 5));
    for (int i = 0; i < 3 * 60; ++i) k.tik(20, 4, 5);   // 17:00 shown
    const tikkora::Tijdbalk t = tikkora::TekenTijdbalk(20, 5, 4, 10000, k);
    ASSERT_EQ(t.zones.size(), 3u);
    EXPECT_EQ(t.zones[0].x, 0);
    EXPECT_EQ(t.zones[0].breedte, 8000);
    EXPECT_EQ(t.zones[1].x, 6400);
    EXPECT_EQ(t.zones[1].breedte, 1600);
    EXPECT_EQ(t.zones[2].x, 8000);
    EXPECT_EQ(t.zones[2].breedte, 2000);
    ASSERT_EQ(t.streepjes.size(), 26u);
    EXPECT_EQ(t.streepjes.back(), 10000);
    ASSERT_TRUE(t.marker);
    // 17:00 ends the third minute, so the marker stands in the middle of it, at 1000.
    EXPECT_EQ(t.markerX, (20 - 17) * 400 - 200);
    EXPECT_EQ(t.markerY, 277);
    EXPECT_DOUBLE_EQ(t.straal, 200);
    EXPECT_DOUBLE_EQ(t.verhouding, 600.0 / 1400);

    EXPECT_TRUE(tikkora::TekenTijdbalk(0, 5, 4, 10000, k).zones.empty());
    // Never started, so it still shows 0:00 and the bar has no marker.
    Klok stil;
    EXPECT_FALSE(tikkora::TekenTijdbalk(20, 5, 4, 10000, stil).marker);
}

TEST(Tijdbalk, MarkerInThePause) {
    Klok k;
    ASSERT_TRUE(k.start(1, 5));
    // 60 ticks bring the round to 0:00, and the 61st opens the pause.
    for (int i = 0; i < 61; ++i) k.tik(1, 0, 5);   // pause, 4:59 shown
    ASSERT_EQ(k.fase(), "pauzetijd");
    const tikkora::Tijdbalk t = tikkora::TekenTijdbalk(1, 5, 0, 6000, k);
    // Six minutes on 6000 twips are 1000 each: 1000 for the round, then the middle of the pause's
    // first minute, 1500.
    EXPECT_EQ(t.markerX, 1 * 1000 + (5 - 4) * 1000 - 500);
}

TEST(Tijd, TimeOfDayText) { EXPECT_EQ(tikkora::TijdTekst(9, 5), "Actuele tijd\r\n09:05 uur"); }

}  // namespace klok_test
