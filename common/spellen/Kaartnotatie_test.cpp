#include "Kaartnotatie.h"

#include <gtest/gtest.h>

namespace kaartnotatie_test {

using namespace tlm;

TEST(VertaalKaartenNL, RangenEnTienen) {
    struct Geval { const char* in; const char* uit; };
    const Geval gevallen[] = {
        {"AKQJT98765432", "AHVB1098765432"},
        {"T9.KT8.QT7.JT6", "109.H108.V107.B106"},
        {"kqjt", "kqjt"},
        {"", ""},
        // five tens: positions beyond the starting length plus four are not examined
        {"TTTTT", "1010101010"},
        {"TTTTTT", "1010101010T"},
    };
    for (const Geval& g : gevallen) {
        QString t = QString::fromLatin1(g.in);
        EXPECT_EQ(QString::fromLatin1(g.uit), VertaalKaartenNL(t)) << g.in;
        EXPECT_EQ(QString::fromLatin1(g.uit), t) << "in place: " << g.in;
    }
}

TEST(Vertaal, WindrichtingEnKwetsbaarheid) {
    EXPECT_EQ("O", VertaalWindrichtingNL(" e "));
    EXPECT_EQ("Z", VertaalWindrichtingNL("S"));
    EXPECT_EQ("SOUTH", VertaalWindrichtingNL("south"));
    EXPECT_EQ("N", VertaalWindrichtingNL("n"));
    EXPECT_EQ("Niem", VertaalKwetsbaarPBN(" none "));
    EXPECT_EQ("NONE", VertaalKwetsbaarCSV("none"));
    EXPECT_EQ("NONE", VertaalKwetsbaarPlaybridge("none"));
    EXPECT_EQ("Niem", VertaalKwetsbaarCSV("-"));
    // the words of the PBN standard
    EXPECT_EQ("Niem", VertaalKwetsbaarPBN("-"));
    EXPECT_EQ("Niem", VertaalKwetsbaarPBN("Love"));
    EXPECT_EQ("Allen", VertaalKwetsbaarPBN("Both"));
    EXPECT_EQ("Allen", VertaalKwetsbaarPBN("All"));
    EXPECT_EQ("N-Z", VertaalKwetsbaarPBN("NS"));
    EXPECT_EQ("XY", VertaalKwetsbaarPBN("xy"));
    EXPECT_EQ("Allen", VertaalKwetsbaarPlaybridge("Both"));
    EXPECT_EQ("O-W", VertaalKwetsbaarPBN("ew"));
    EXPECT_EQ("N-Z", VertaalKwetsbaarPlaybridge("N-S"));
    EXPECT_EQ("None", VertaalKwetsbaarCSVEigenCase(" None "));
    EXPECT_EQ("Allen", VertaalKwetsbaarCSVEigenCase("all"));
}

TEST(GeverKwetsbaar, Cyclus) {
    EXPECT_EQ("N / Niem", GeverKwetsbaarVanSpel(1));
    EXPECT_EQ("W / O-W", GeverKwetsbaarVanSpel(16));
    EXPECT_EQ("N / Niem", GeverKwetsbaarVanSpel(17));
    EXPECT_EQ("Z / Allen", GeverKwetsbaarVanSpel(7));
    EXPECT_EQ("", GeverKwetsbaarVanSpel(0));
}

TEST(Kaartnotatie, GeverTabelEnNederlandseLetters) {
    std::array<QString, 17> tabel;
    tabel.fill(QStringLiteral("oud"));
    VulGeverTabel(tabel);
    EXPECT_EQ("", tabel[0]);
    EXPECT_EQ("O / N-Z", tabel[2]);
    EXPECT_EQ("W / O-W", tabel[16]);
    EXPECT_EQ("AHVB1098", VertaalKaartLetters("AKQJT98"));
    EXPECT_EQ("10", VertaalKaartLetters("T"));
    EXPECT_EQ("", VertaalKaartLetters(""));
}

}  // namespace kaartnotatie_test
