/*
 * Tests the card numbering, the plain and coded ZKD texts and the filling of the deal table.
 * Nearly all of it rests on the pack in card order from AlleKaarten, which read as a deal gives
 * north the spades, east the hearts, south the diamonds and west the clubs. Tests then disturb
 * that text by a swap, a cut or a wrong board number.
 */
#include "ZKDbestand.h"

#include "Melding.h"
#include "modBigDeal.h"

#include <gtest/gtest.h>

namespace zkdbestand_test {

using namespace tlm;

QString AlleKaarten() {
    QString t;
    for (int n = 1; n <= 52; ++n) t += ZkdTeken(n);
    return t;
}

TEST(ZkdBestand, CardCharacters) {
    EXPECT_EQ(ZkdTeken(ZkdKaartNummer("SA")), QChar('A'));
    // Thirteen cards per suit make the heart two number 26, code 90, and the diamond ace number
    // 27, code 91, the character after Z.
    EXPECT_EQ(ZkdTeken(ZkdKaartNummer("H2")), QChar('Z'));
    EXPECT_EQ(ZkdTeken(ZkdKaartNummer("RA")), QChar('['));
    EXPECT_EQ(ZkdTeken(ZkdKaartNummer("K2")), QChar('t'));
    EXPECT_EQ(ZkdKaartNummer("S10"), 5);
    EXPECT_EQ(ZkdKaartCode(5), QStringLiteral("S10"));
    EXPECT_EQ(ZkdKaartNummer("X1"), 0);
    EXPECT_EQ(ZkdRegel(1, AlleKaarten()), QStringLiteral("01") + AlleKaarten());
    EXPECT_EQ(AlleKaarten().front().unicode(), 65);
    EXPECT_EQ(AlleKaarten().back().unicode(), 116);
}

// One suit in a jumbled order, so that a sorted result can only come from the function under test.
QStringList Hand(const char* kleur) {
    QStringList l;
    for (const char* r : {"2", "10", "A", "5", "3", "4", "6", "7", "8", "9", "B", "V", "H"}) l << QLatin1String(kleur) + QLatin1String(r);
    return l;
}

TEST(ZkdBestand, HandShuffledStackIsStoredNorthEastSouthWest) {
    // read north (spades), east (hearts), west (clubs), south (diamonds), in any order
    const QStringList gelezen = Hand("S") + Hand("H") + Hand("K") + Hand("R");
    EXPECT_EQ(ZkdVanGelezenKaarten(gelezen), AlleKaarten());
    QStringList kort = gelezen;
    kort.removeLast();
    EXPECT_TRUE(ZkdVanGelezenKaarten(kort).isEmpty());
    QStringList dubbel = gelezen;
    // Replaces the spade ten while the ace is also at index 2: north then has 12 different cards
    // and the result would be 51 long.
    dubbel[1] = "SA";
    EXPECT_TRUE(ZkdVanGelezenKaarten(dubbel).isEmpty());
}

TEST(ZkdBestand, LastLineOfABoardIsKept) {
    QString ander = AlleKaarten();
    // Swapping two cards keeps the pack complete, so the line stays valid yet differs from the
    // first one of board 3.
    std::swap(ander[0], ander[51]);
    const QByteArray tekst = (ZkdRegel(3, AlleKaarten()) + "\r\n" + ZkdRegel(1, AlleKaarten()) + "\r\n\r\n" + ZkdRegel(3, ander) + "\r\n").toLatin1();
    const ZkdInhoud z = LeesZkd(tekst);
    ASSERT_EQ(z.borden.size(), 2u);
    EXPECT_EQ(z.borden.at(3), ander);
    // Neither the blank line nor the repeated board is reported as passed over.
    EXPECT_TRUE(z.overgeslagen.isEmpty());
}

TEST(ZkdBestand, BadLinesArePassedOverByName) {
    const QByteArray tekst = (ZkdRegel(37, AlleKaarten()) + "\r\n" + ZkdRegel(2, AlleKaarten().left(20)) + "\r\n07\r\n" + ZkdRegel(5, AlleKaarten()) + "\r\n").toLatin1();
    const ZkdInhoud z = LeesZkd(tekst);
    ASSERT_EQ(z.borden.size(), 1u);
    EXPECT_TRUE(z.borden.count(5));
    // Two notes for three useless lines: "07" is only two characters long and is dropped without
    // one. Board 5 is still read after them.
    ASSERT_EQ(z.overgeslagen.size(), 2);
    EXPECT_TRUE(z.overgeslagen[0].contains("37"));
    EXPECT_TRUE(z.overgeslagen[1].contains("spel 2"));
}

TEST(ZkdBestand, CodedFileRoundTrips) {
    const QByteArray plat = (ZkdRegel(1, AlleKaarten()) + "\r\n").toLatin1();
    const QByteArray code = ZkdCodeer(plat);
    // One line is 2 + 52 + 2 = 56 bytes, and 56 * 7 = 392 digits.
    EXPECT_EQ(code.size(), 392 + 2);
    EXPECT_TRUE(code.endsWith("\r\n"));
    EXPECT_EQ(ZkdDecodeer(code), plat);
    const ZkdInhoud z = LeesZkd(code);
    EXPECT_TRUE(z.gecodeerd);
    ASSERT_EQ(z.borden.size(), 1u);
    EXPECT_EQ(ZkdCodeer(ZkdTekst(z.borden)), code);
    // plain round trip byte for byte
    const QByteArray twee = (ZkdRegel(1, AlleKaarten()) + "\r\n" + ZkdRegel(2, AlleKaarten()) + "\r\n").toLatin1();
    EXPECT_EQ(ZkdTekst(LeesZkd(twee).borden), twee);
    TestMeldingen m;
    // 0xE9 is 233, above 127: it is left out with a message and the A before it is still coded.
    EXPECT_EQ(ZkdCodeer(QByteArray("A\xE9", 2), &m), "1000001\r\n");
    EXPECT_EQ(m.teksten().value(0), QStringLiteral("Groter dan 127 is niet toegestaan!"));
}

TEST(ZkdBestand, DealTableRows) {
    std::map<int, QString> borden{{7, AlleKaarten()}};
    SpelTabel t;
    ZkdNaarSpelTabel(borden, t);
    EXPECT_EQ(t.tabel(7, 1), "7");
    EXPECT_EQ(t.tabel(7, 2), "Z / Allen");
    // Each seat holds one whole suit, so the full cells step along the seats: 4 + 0, 9 + 1, 14 + 2
    // and 19 + 3.
    EXPECT_EQ(t.tabel(7, 4), "AHVB1098765432");
    EXPECT_EQ(t.tabel(7, 5), "-");
    EXPECT_EQ(t.tabel(7, 8), "-");
    EXPECT_EQ(t.tabel(7, 10), "AHVB1098765432");
    EXPECT_EQ(t.tabel(7, 16), "AHVB1098765432");
    EXPECT_EQ(t.tabel(7, 22), "AHVB1098765432");
    EXPECT_EQ(t.tabel(7, 3), "");
    // A row without a board gets no dashes, which keeps it distinct from a board with voids.
    EXPECT_EQ(t.tabel(1, 4), "");
}

}  // namespace zkdbestand_test
