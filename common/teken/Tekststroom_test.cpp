#include "Opnamevlak.h"
#include "Tekststroom.h"

#include <gtest/gtest.h>

namespace tekststroom_test {

// A running text: a line over the column's width goes on on the next line, a line whose
// bottom would come below the bottom goes to the top of the next page, and an empty line
// takes its room, drawn or (when asked) not.
TEST(Tekststroom, BrekenEnNieuwePagina) {
    for (const bool overslaan : {false, true}) {
        tlm::Opnamevlak v;
        v.zetLettertype({QStringLiteral("Courier New"), 10});
        const double h = v.tekstHoogte(), teken = v.tekstBreedte(QStringLiteral("x"));
        tlm::Tekstkolom k;
        k.links = 12.0;
        k.breedte = 10.5 * teken;   // ten characters of the fixed-pitch font
        k.boven = 20.0;
        k.onder = 20.0 + 3.5 * h;    // three lines a page
        k.leegOverslaan = overslaan;
        const double na = tlm::TekenRegels(v, {QStringLiteral("aaaa bbbb cccc"), QString(), QStringLiteral("dd")}, k, 20.0 + h);
        // "aaaa bbbb" and "cccc" on page 1 below the first line's room; the empty line at the
        // top of page 2, "dd" under it.
        EXPECT_EQ(v.aantalPaginas(), 2);
        const auto een = v.tekstenOpPagina(1), twee = v.tekstenOpPagina(2);
        ASSERT_EQ(een.size(), 2u);
        EXPECT_EQ(een[0].tekst, QStringLiteral("aaaa bbbb"));
        EXPECT_DOUBLE_EQ(een[0].x, 12.0);
        EXPECT_DOUBLE_EQ(een[0].y, 20.0 + h);
        EXPECT_EQ(een[1].tekst, QStringLiteral("cccc"));
        EXPECT_DOUBLE_EQ(een[1].y, 20.0 + 2 * h);
        ASSERT_EQ(twee.size(), overslaan ? 1u : 2u);
        EXPECT_EQ(twee.back().tekst, QStringLiteral("dd"));
        EXPECT_DOUBLE_EQ(twee.back().y, 20.0 + h);
        if (!overslaan) EXPECT_DOUBLE_EQ(twee.front().y, 20.0);
        EXPECT_DOUBLE_EQ(na, 20.0 + 2 * h);
    }
}

}  // namespace tekststroom_test
