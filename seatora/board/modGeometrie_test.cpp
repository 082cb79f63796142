#include "modGeometrie.h"

#include "TestStaat.h"
#include "modAlgemeen.h"
#include "modOpstart.h"

#include <gtest/gtest.h>

namespace modGeometrie_test {

using namespace seatora;

TEST(modGeometrie, MatenVanHetBord) {
    TestStaat t;
    modAlgemeen::StartInstellingen(t.st);
    const Staat& st = t.st;
    EXPECT_NEAR(modGeometrie::HoogteNaTekenen(st, 100), 433, 1e-9);
    EXPECT_NEAR(modGeometrie::HoogteNaTekenen(st, 10, 200), 200, 1e-9);  // a low board fills the view
    EXPECT_EQ(modGeometrie::RasterLijnLengte(st, 37), 157);
    EXPECT_NEAR(modGeometrie::HoogteNaResize(st, 150), 637.5, 1e-9);
    EXPECT_EQ(modGeometrie::ScrollMaximum(637.5, 150), 488);
    EXPECT_EQ(modGeometrie::ScrollMaximum(100, 150), 0);
    EXPECT_NEAR(modGeometrie::StartHoogte(st), 426, 1e-9);
    EXPECT_NEAR(modGeometrie::StartBreedte(st), 147.2, 1e-9);
    EXPECT_NEAR(modGeometrie::FrameBreedteTwips(st), 10954.44, 1e-6);
}

}  // namespace modGeometrie_test
