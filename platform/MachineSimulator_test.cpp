#include "MachineSimulator.h"

#include <gtest/gtest.h>

namespace machinesimulator_test {

using namespace platform;

TEST(MachineSimulator, SensorenEnKleppen) {
    VirtueleKlok klok(0);
    MachineSimulator sim(klok);
    sim.vulBak({"K2", "K3"});
    int in = 0;
    ASSERT_TRUE(sim.Digital_IO(in, 0));
    EXPECT_EQ(1 | 32, in);  // cards in the tray, board present, no emergency stop
    EXPECT_EQ(12, klok.tik());
    EXPECT_EQ("K2", sim.kaartOnderCamera());
    // motor on: K2 leaves at once, reaches LDR2 (-60) after 80 ms and LDR3 after 320 ms
    sim.Digital_IO(in, 8);
    EXPECT_EQ("K3", sim.kaartOnderCamera());
    sim.verder(80);
    sim.Digital_IO(in, 8);
    EXPECT_TRUE(in & 2);
    sim.verder(320 - klok.tik() + 12);
    sim.Digital_IO(in, 8);
    EXPECT_TRUE(in & 4);
    // flap 2 (200 mm) open while K2 arrives there: it drops in compartment 2
    sim.SetMotors(0, 254, -1, 254, 0, 254, 0, 254, 0);
    sim.verder(1000);
    EXPECT_EQ(QStringList{"K2"}, sim.inVak(2));
    sim.SetMotors(0, 254, 0, 254, 0, 254, 0, 254, 0);
    sim.verder(3000);
    EXPECT_EQ(QStringList{"K3"}, sim.inVak(0));  // flaps closed: off the belt
    ASSERT_EQ(2u, sim.klepbewegingen().size());
    EXPECT_TRUE(sim.klepbewegingen()[0].open);
    sim.Digital_IO(in, 8);
    EXPECT_EQ(32, in);  // tray empty
    sim.zetBord(false);
    sim.zetNoodstop(true);
    sim.Digital_IO(in, 0);
    EXPECT_EQ(16, in);
}

}  // namespace machinesimulator_test
