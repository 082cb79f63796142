/*
 * Checks the notice text by its line numbers, and then the window, whose text box has to follow
 * every resize.
 */
#include "frmSbelangrijk.h"

#include <QPlainTextEdit>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace frmsbelangrijk_test {

using namespace talmoro;

TEST(frmSbelangrijk, VijftienRegelsMetCrLf) {
    const QString t = frmSbelangrijk::Tekst();
    ASSERT_TRUE(t.endsWith("\r\n"));
    // The final CR LF is cut off first; otherwise the split would give a sixteenth, empty part
    // after it.
    const QStringList r = t.left(t.size() - 2).split("\r\n");
    ASSERT_EQ(15, r.size());
    EXPECT_EQ("\tWijze van schema's kiezen.", r[0]);
    EXPECT_EQ(" Als u een nieuwe zitting aanmaakt moet u daarbij een schema kiezen.", r[2]);
    EXPECT_EQ(QString::fromUtf8("  - Als lijn A géén 'MULTI'-schema heeft dan moet u aan elke lijn handmatig een schema "
                                "toekennen."),
              r[10]);
    EXPECT_EQ("    Dit is niet van toepassing op Individuele zittingen.", r[13]);
    for (int i : {1, 5, 7, 9, 12, 14}) EXPECT_TRUE(r[i].isEmpty()) << i;
}

TEST(frmSbelangrijk, TekstvakVultHetVenster) {
    frmSbelangrijk v;
    // Shown before resizing, because Qt puts off the resize event of a hidden widget and the text
    // box would not have followed yet.
    v.show();
    for (QSize maat : {QSize(700, 300), QSize(200, 80), QSize(1, 1), QSize(900, 500)}) {
        v.resize(maat);
        // Compares with the size the window really got, which may be larger than the 1 x 1 asked
        // for.
        EXPECT_EQ(QRect(QPoint(0, 0), v.size()), v.Text1->geometry()) << maat.width();
    }
    EXPECT_TRUE(v.Text1->isReadOnly());
    EXPECT_EQ("Arial", v.Text1->font().family());
    EXPECT_EQ(10, v.Text1->font().pointSize());
    EXPECT_TRUE(v.Text1->toPlainText().startsWith("\tWijze"));
}

}  // namespace frmsbelangrijk_test
