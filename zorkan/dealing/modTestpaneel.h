#pragma once
// The test panel's settings and the grey test, which draws the grey profile of the centre
// line of the camera picture into the picture itself.
#include <QString>
#include <optional>

namespace zorkan {
struct Herkenning;

namespace modTestpaneel {

// "MaxLogDagen": the absolute value of the largest whole number not above the text's value,
// as a 16-bit number ("-7.6" gives 8, "12abc" 12, "" 0); empty when it does not fit.
std::optional<int> MaxLogDagenUitTekst(const QString& tekst);

struct GrijsTestUitkomst {
    int punten = 0;  // points measured along the centre line
    int lijnen = 0;  // line pieces of the profile
};
// Draws the profile, the scale, the scan line and the threshold line (the threshold shown in
// `lblGrijsGrenswaarde`) into pic1.
GrijsTestUitkomst GrijsTest(Herkenning& h);

}  // namespace modTestpaneel
}  // namespace zorkan
