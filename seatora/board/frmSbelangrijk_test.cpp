/*
 * Checks the note's wording through the static function, then the title, read-only box and font of
 * a live window, which needs a running QApplication.
 */
#include "frmSbelangrijk.h"

#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace frmSbelangrijk_test {

TEST(frmSbelangrijk, EigenTekst) {
    const QStringList regels = seatora::frmSbelangrijk::SchemaBelangrijk().split("\r\n");
    ASSERT_EQ(regels.size(), 18);  // 17 lines, each ended by CR LF
    EXPECT_EQ(regels[0], "\tWijze van schema's kiezen.");
    EXPECT_EQ(regels[10], QStringLiteral("  Optie 2:  Als lijn A géén 'MULTI'-schema heeft dan moet u aan elke lijn handmatig een schema toekennen."));
    EXPECT_EQ(regels[16], "");
    // On the stack and not closed here, since closing would make Qt delete it.
    seatora::frmSbelangrijk f;
    f.show();
    EXPECT_EQ(f.windowTitle(), "Belangrijk voor het gebruik van schema's");
    EXPECT_TRUE(f.Text1->isReadOnly());
    EXPECT_EQ(f.Text1->font().family(), "Arial");
}

}  // namespace frmSbelangrijk_test
