/*
 * Checks the day limit on a table of texts and one number that is too large, and the grey test on
 * a plain white picture, where the drawn pixels can be worked out beforehand.
 */
#include "modTestpaneel.h"

#include "Melding.h"
#include "modHerkenning.h"
#include "vvKaartData.h"

#include <gtest/gtest.h>

namespace modtestpaneel_test {

using namespace zorkan;

TEST(Testpaneel, MaxLogDagen) {
    struct Geval {
        const char* tekst;
        int dagen;
    } gevallen[] = {{"-7.6", 8}, {"12abc", 12}, {"", 0}, {"30", 30}, {"7.9", 7}};
    for (const Geval& g : gevallen) EXPECT_EQ(modTestpaneel::MaxLogDagenUitTekst(QLatin1String(g.tekst)), g.dagen) << g.tekst;
    EXPECT_FALSE(modTestpaneel::MaxLogDagenUitTekst("40000").has_value());
}

TEST(Testpaneel, GreyTestDrawsTheProfile) {
    KaartType kt;
    tlm::TestMeldingen m;
    vvKaartData::VulKaartData(kt, "X");
    vvKaartData::Initieer_GekozenKaartsoort(kt, 1, "R", m);
    Herkenning h(kt, m);
    // a picture 84.5 units wide: 166 points, 165 lines
    QImage img(static_cast<int>(84.5 / 0.2645833) + 1, 240, QImage::Format_RGB32);
    img.fill(Qt::white);
    h.pic1 = Beeld(img);
    ASSERT_NEAR(h.pic1.W(), 84.5, 0.3);
    h.lblGrijsGrenswaarde = "65";
    h.ToonTestlijn = true;
    const auto u = modTestpaneel::GrijsTest(h);
    // The picture is 319 + 1 = 320 pixels wide, or 84.67 units; (84.67 - 2) / 0.5 = 165.3, so
    // there are 166 points.
    const int verwacht = static_cast<int>(std::floor((h.pic1.W() - 1 - 1) / 0.5)) + 1;
    EXPECT_EQ(u.punten, 166);
    EXPECT_EQ(u.punten, verwacht);
    EXPECT_EQ(u.lijnen, verwacht - 1);
    EXPECT_FALSE(h.ToonTestlijn);
    // white plots along the top edge: green there
    EXPECT_EQ(h.pic1.image().pixel(100, 0), qRgb(0, 255, 0));
    // the scan line in magenta
    EXPECT_EQ(h.pic1.image().pixel(static_cast<int>(40 / 0.2645833), static_cast<int>(31.75 / 0.2645833)), qRgb(255, 0, 255));
}

}  // namespace modtestpaneel_test
