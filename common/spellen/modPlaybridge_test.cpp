/*
 * Writes small pages to a temporary folder, reads them through `LeesPlaybridge` and compares table
 * cells, status and message. One sample page serves the good reading and, with an empty line put
 * before it, a refusal. The instructions and the form address are checked without a file.
 */
#include "modPlaybridge.h"

#include "Bestanden.h"
#include "Melding.h"
#include "modBigDeal.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace modplaybridge_test {

using namespace tlm;

// Both boards hold the same cards in two spellings: board 7 with blanks between the ranks and
// "10", board 8 closed up with "T". The ends of the vulnerability and south lines differ too, but
// take two characters each time.
QByteArray Pagina() {
    return "Playbridge Hand Generator\r\n\r\n"
           "BOARD:  7     Dealer: E\r\n"
           "Vul: Both  .\r\n"
           "N:A K 10 2  Q J 3  K 5 4  7 6 2\r\n"
           "9 8 7  A K 2  Q J 10  A K 5 4 :.\r\n"
           "E:Q J 6 5  10 9 8  A 9 8 7  Q 3\r\n"
           "4 3  7 6 5 4  6 3 2  J 10 9 8\r\n"
           "BOARD: 8 S\r\n"
           "Vul: NEITHER ..\r\n"
           "N:AKT2  QJ3  K54  762\r\n"
           "987  AK2  QJT  AK54 ..\r\n"
           "E:QJ65  T98  A987  Q3\r\n"
           "43  7654  632  JT98\r\n";
}

TEST(LeesPlaybridge, BoardsDealerVulnerabilityHands) {
    QTemporaryDir tmp;
    const QString pad = QDir(tmp.path()).filePath("pb.txt");
    ASSERT_TRUE(SchrijfAtomair(pad, Pagina()));
    SpelTabel t;
    TestMeldingen m;
    ASSERT_EQ(modPlaybridge::LeesPlaybridge(pad, t, m), 0) << m.teksten().join("|").toStdString();
    EXPECT_EQ(t.laag, 7);
    EXPECT_EQ(t.hoog, 8);
    EXPECT_EQ(t.tabel(7, 1), "7");
    // The dealer is the last letter of the board line, so E for east becomes O.
    EXPECT_EQ(t.tabel(7, 2), "O / Allen");
    EXPECT_EQ(t.tabel(7, 4), "AH102");
    // south's hand: the line after north's, without a seat letter
    EXPECT_EQ(t.tabel(7, 13), "Z");
    EXPECT_EQ(t.tabel(7, 14), "987");
    EXPECT_EQ(t.tabel(7, 15), "AH2");
    EXPECT_EQ(t.tabel(7, 17), "AH54");
    EXPECT_EQ(t.tabel(8, 14), "987");
    EXPECT_EQ(t.tabel(7, 9), "VB65");
    EXPECT_EQ(t.tabel(7, 22), "B1098");
    EXPECT_EQ(t.tabel(8, 2), "Z / Niem");
    EXPECT_EQ(t.tabel(8, 4), "AH102");
}

TEST(LeesPlaybridge, RefusedPages) {
    QTemporaryDir tmp;
    const QString pad = QDir(tmp.path()).filePath("pb.txt");
    // The heading must be the very first line, so one empty line above it is enough for a refusal.
    ASSERT_TRUE(SchrijfAtomair(pad, "\r\n" + Pagina()));
    SpelTabel t;
    TestMeldingen m;
    EXPECT_EQ(modPlaybridge::LeesPlaybridge(pad, t, m), 1);
    EXPECT_EQ(m.teksten().value(0), "Dit is geen juist spellenbestand: 'pb.txt' begint niet met de regel \"Playbridge Hand Generator\".");
    // Board 40 lies above 36 and its hands are absent as well; either is enough for status 1.
    ASSERT_TRUE(SchrijfAtomair(pad, "Playbridge Hand Generator\r\nBOARD: 40 N\r\nVul: Both ..\r\n"));
    EXPECT_EQ(modPlaybridge::LeesPlaybridge(pad, t, m), 1);
}

TEST(LeesPlaybridge, Instructions) {
    const QString w = modPlaybridge::Werkwijze("/club/Playbridge");
    EXPECT_TRUE(w.contains(" -  kies de map: /club/Playbridge\r\n"));
    EXPECT_FALSE(w.endsWith("\r\n"));
    EXPECT_EQ(modPlaybridge::GeneratorAdres("example.org"), "https://example.org/pbgen_adv_form.asp");
}

}  // namespace modplaybridge_test
