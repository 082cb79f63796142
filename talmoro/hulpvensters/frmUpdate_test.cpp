/*
 * Checks that the history appears complete and unwrapped, in a box as large as the window.
 */
#include "frmUpdate.h"
#include "modUpdating.h"

#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace frmupdate_test {

using namespace talmoro;

TEST(frmUpdate, ToontDeHistorieOngebroken) {
    frmUpdate v;
    v.show();
    EXPECT_EQ("Update-historie", v.windowTitle());
    EXPECT_TRUE(v.Text1->isReadOnly());
    EXPECT_EQ(QPlainTextEdit::NoWrap, v.Text1->lineWrapMode());
    const QString t = v.Text1->toPlainText();
    EXPECT_TRUE(t.startsWith("\nVersie: 205L3\n")) << t.left(40).toStdString();
    // Each line break starts a new block, so n breaks give n + 1 blocks.
    EXPECT_EQ(modUpdating::UpdateHistorie().count("\r\n") + 1, v.Text1->document()->blockCount());
    // the longest line does not fit: the horizontal scroll bar takes over
    EXPECT_EQ(QRect(QPoint(0, 0), v.size()), v.Text1->geometry());
    qsizetype langste = 0;
    for (const QString& r : t.split('\n')) langste = std::max(langste, r.size());
    // Estimates the width as a row of x's as long as the longest line.
    EXPECT_GT(v.Text1->fontMetrics().horizontalAdvance(QString(langste, 'x')), v.Text1->viewport()->width());
    frmUpdate tweede;
    // A second window must show the same text.
    EXPECT_EQ(t, tweede.Text1->toPlainText());
}

}  // namespace frmupdate_test
