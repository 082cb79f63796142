// The parts of a heading line each in their own room.

#include "Kopregel.h"

#include "Naampassing.h"
#include "Opmaakkeuring.h"
#include "Opnamevlak.h"

#include <gtest/gtest.h>

namespace kopregel_test {

namespace {

using talmoro::Kopdeel;

const tlm::Lettertype kTien{QStringLiteral("Arial"), 10, false};

// Parts that fit keep their width: the left one at the left edge, the right one ending at the
// right edge, the middle one centred on the band; parts that do not fit share the band: one
// that needs less than an equal share keeps its width, the others split what is left, and
// what a part fitted whole in the narrow face leaves goes to a part that would be cut.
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
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        const auto r = talmoro::VerdeelKopregel(v, 20, 170, {{{g.l, kTien, 0}, {g.m, kTien, 0}, {g.r, kTien, 0}}});
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(r[static_cast<size_t>(i)].links, g.links[i], 1e-6) << i;
            EXPECT_NEAR(r[static_cast<size_t>(i)].breedte, g.breedte[i], 1e-6) << i;
        }
    }
    // Too long for the band: the short one keeps its width, the long ones share the rest, and
    // what one fitted whole (narrower or smaller) leaves goes to the other while it is cut.
    const auto heel = [&v](const QString& t, double breedte) { return !tlm::PasTekst(v, kTien, t, breedte).ingekort; };
    {
        SCOPED_TRACE("te lang");
        const auto r = talmoro::VerdeelKopregel(v, 20, 170, {{{kort, kTien, 0}, {lang, kTien, 0}, {club, kTien, 0}}});
        EXPECT_NEAR(r[0].links, 20, 1e-6);
        EXPECT_NEAR(r[0].breedte, wk, 1e-6);
        EXPECT_NEAR(r[2].links + r[2].breedte, 190, 1e-6);
        for (size_t i : {1u, 2u}) {
            EXPECT_LE(r[i].breedte, rest + 1e-6) << i;
            EXPECT_TRUE(heel(i == 1 ? lang : club, r[i].breedte)) << i;   // both whole, neither cut
        }
        EXPECT_GE(r[1].links, 20 + wk + 3 - 1e-6);
        EXPECT_LE(r[1].links + r[1].breedte, r[2].links - 3 + 1e-6);
    }
    {
        SCOPED_TRACE("veel te lang");
        const QString dubbel = lang + u' ' + lang;   // cut even at the floor
        const auto r = talmoro::VerdeelKopregel(v, 20, 170, {{{kort, kTien, 0}, {dubbel, kTien, 0}, {club, kTien, 0}}});
        EXPECT_TRUE(heel(club, r[2].breedte));
        EXPECT_LT(r[2].breedte, rest);
        EXPECT_FALSE(heel(dubbel, r[1].breedte));
        // The session has all the club leaves.
        EXPECT_NEAR(r[0].breedte + r[1].breedte + r[2].breedte, 170 - 6, 1e-6);
        EXPECT_NEAR(r[1].links, 20 + wk + 3, 1e-6);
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
