// The parts of a heading line each in their own room.

#include "Kopregel.h"

#include "Opmaakkeuring.h"
#include "Opnamevlak.h"

#include <gtest/gtest.h>

namespace kopregel_test {

namespace {

using talmoro::Kopdeel;

const tlm::Lettertype kTien{QStringLiteral("Arial"), 10, false};

// Parts that fit keep their width: the left one at the left edge, the right one ending at the
// right edge, the middle one centred on the band; parts that do not fit share the band: one
// that needs less than an equal share keeps its width, the others split what is left.
TEST(Kopregel, RuimtePerDeel) {
    tlm::Opnamevlak v;
    const QString kort = QStringLiteral("05-03-2024");
    const QString lang = tlm::toets::LangeZittingnaam();
    const QString club = tlm::toets::LangeClubnaam();
    const double wk = v.tekstBreedte(kTien, kort), wl = v.tekstBreedte(kTien, lang), wc = v.tekstBreedte(kTien, club);
    ASSERT_GT(wk + wl + wc + 6, 170.0);   // the long ones do not fit the band together
    struct Geval {
        const char* wat;
        QString l, m, r;
        double links[3], breedte[3];
    };
    const double rest = (170.0 - 6.0 - wk) / 2;   // what the two long ones share
    const std::vector<Geval> gevallen = {
        {"alles past", kort, kort, kort, {20, 105 - wk / 2, 190 - wk}, {wk, wk, wk}},
        {"alleen links en rechts", kort, "", club, {20, 0, 190 - wc}, {wk, 0, wc}},
        {"te lang", kort, lang, club, {20, 20 + wk + 3, 190 - rest}, {wk, rest, rest}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        const auto r = talmoro::VerdeelKopregel(v, 20, 170, {{{g.l, kTien, 0}, {g.m, kTien, 0}, {g.r, kTien, 0}}});
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(r[static_cast<size_t>(i)].links, g.links[i], 1e-6) << i;
            EXPECT_NEAR(r[static_cast<size_t>(i)].breedte, g.breedte[i], 1e-6) << i;
        }
    }
}

// Drawn, the parts keep apart and within the band, and each shows: a part cut for room ends
// in the mark.
TEST(Kopregel, GetekendeDelenRakenElkaarNiet) {
    tlm::Opnamevlak v;
    talmoro::TekenKopregel(v, 20, 170,
                           {{{QStringLiteral("Zittinguitslag voor lijn A  (beste gemengde paren)"), {QStringLiteral("Arial"), 14, true}, 20},
                             {tlm::toets::LangeZittingnaam(), kTien, 21},
                             {tlm::toets::LangeClubnaam(), {QStringLiteral("Arial"), 8}, 22}}});
    EXPECT_EQ(tlm::toets::Opmaakfouten(v).join(u'\n').toStdString(), "");
    const auto teksten = v.tekstenOpPagina(1);
    ASSERT_EQ(teksten.size(), 3u);
    EXPECT_GE(teksten[0].links, 20 - 1e-6);
    EXPECT_LE(teksten[2].rechts(), 190 + 1e-6);
    for (size_t i = 0; i + 1 < teksten.size(); ++i) EXPECT_LT(teksten[i].rechts(), teksten[i + 1].links);
    EXPECT_EQ(v.lettertype(), tlm::Lettertype());   // the surface's font as it was
}

}  // namespace

}  // namespace kopregel_test
