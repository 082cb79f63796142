#include "Opmaakkeuring.h"

#include <QImage>

#include <gtest/gtest.h>

namespace opmaakkeuring_test {

namespace {

using tlm::Opnamevlak;
using tlm::toets::Opmaakfouten;

// Each drawing is made by hand with its places in mm, so what overlaps is known apart from
// the check: a row of a table, a heading over a name, a name past its card's frame.
TEST(Opmaakkeuring, VindtWatOverElkaarLigtEnNietsAnders) {
    struct Geval {
        const char* wat;
        std::function<void(Opnamevlak&)> teken;
        int fouten;
    };
    const QImage logo(40, 20, QImage::Format_RGB32);
    const std::vector<Geval> gevallen = {
        {"a table row and the next at the font's own height",
         [](Opnamevlak& v) {
             v.zetLettertype({"Arial", 10});
             const double h = v.tekstHoogte();
             for (int r = 0; r < 3; ++r) {
                 v.tekst(20, 40 + r * h, QStringLiteral("Jansen - Smit"));
                 v.tekst(120, 40 + r * h, QStringLiteral("57,12%"), tlm::Uitlijning::Rechts);
             }
             v.rechthoek(15, 38, 110, 3 * h + 4);
         },
         0},
        {"two rows a little closer than the font's height",
         [](Opnamevlak& v) {
             v.zetLettertype({"Arial", 10});
             v.tekst(20, 40, QStringLiteral("Jansen"));
             v.tekst(20, 40 + 0.8 * v.tekstHoogte(), QStringLiteral("Smit"));
         },
         0},
        {"the club name over the session name",
         [](Opnamevlak& v) {
             v.zetLettertype({"Arial", 12, true});
             v.tekst(20, 20, QStringLiteral("Bridgeclub De Zwaan 's-Hertogenbosch"));
             v.tekst(60, 20, QStringLiteral("Demo dinsdag"));
         },
         1},
        {"a name under the logo",
         [&logo](Opnamevlak& v) {
             v.tekst(20, 20, QStringLiteral("Paar A2: Anne-Marie van den Heuvel"));
             v.afbeelding(40, 18, 20, 10, logo);
         },
         1},
        {"a name through its card's frame",
         [](Opnamevlak& v) {
             v.rechthoek(10, 10, 40, 30);
             v.tekst(12, 20, QStringLiteral("Johanna Wilhelmina van Barneveld"));
         },
         1},
        {"a title past the paper's right edge",
         [](Opnamevlak& v) {
             v.zetLettertype({"Arial", 20, true});
             v.tekst(175, 10, QStringLiteral("Paren-kampioen"));
         },
         1},
        {"the same text twice in one place",
         [](Opnamevlak& v) {
             v.tekst(20, 20, QStringLiteral("Uitslag"));
             v.tekst(20.1, 20, QStringLiteral("Uitslag"));
         },
         0},
    };
    for (const Geval& g : gevallen) {
        Opnamevlak v;
        g.teken(v);
        EXPECT_EQ(Opmaakfouten(v).size(), g.fouten) << g.wat << ": " << Opmaakfouten(v).join(" / ").toStdString();
    }
}

TEST(Opmaakkeuring, DeLangeNamenZijnZoLangAlsDeClubZeHeeft) {
    EXPECT_EQ(tlm::toets::LangeZittingnaam().size(), 68);
    EXPECT_EQ(tlm::toets::LangePaarnaam(0),
              QString::fromUtf16(u"Johanna Wilhelmina van Barneveld-Oudshoorn-Hoogendijk - Anne-Marie van den Heuvel-Brinkhorst"));
    EXPECT_EQ(tlm::SplitsPaarNaam(tlm::toets::LangePaarnaam(2)).second,
              QString::fromUtf16(u"Maria-José Oosterhout-van Schaijk"));
}

}  // namespace

}  // namespace opmaakkeuring_test
