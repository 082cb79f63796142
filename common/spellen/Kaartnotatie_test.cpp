/*
 * Pins the notation helpers with literal inputs and outputs: rank letters, seats, vulnerability
 * words, the board cycle and the check that sixteen holdings form one deal. The rank and deal
 * tests loop over tables whose rows are independent, and each failure message carries the input or
 * the case name. The expected Dutch sentences are compared whole, so a change of wording in the
 * helper has to be made here as well.
 */
#include "Kaartnotatie.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace kaartnotatie_test {

using namespace tlm;

TEST(VertaalKaartenNL, RangenEnTienen) {
    struct Geval { const char* in; const char* uit; };
    // Each ten moves the position on by two. With six tens the limit is 6 + 4 = 10: five tens
    // bring the position to 10, so the sixth T is copied as it stands. With five tens the limit is
    // 9 and the last T sits at position 8, so it is still translated.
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
        // A fresh string for every row, because the call rewrites its argument; both the result
        // and the argument are checked.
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
    // Each source has its own words: "none" means no side in PBN only, and the other two tables
    // hand it back upper-cased as unknown.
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
    // Unknown to the CSV table, so the typed case survives instead of "NONE".
    EXPECT_EQ("None", VertaalKwetsbaarCSVEigenCase(" None "));
    EXPECT_EQ("Allen", VertaalKwetsbaarCSVEigenCase("all"));
}

TEST(GeverKwetsbaar, Cyclus) {
    EXPECT_EQ("N / Niem", GeverKwetsbaarVanSpel(1));
    EXPECT_EQ("W / O-W", GeverKwetsbaarVanSpel(16));
    // (17 - 1) % 16 + 1 = 1, so board 17 starts the cycle again, while 16 still gives the last
    // entry.
    EXPECT_EQ("N / Niem", GeverKwetsbaarVanSpel(17));
    EXPECT_EQ("Z / Allen", GeverKwetsbaarVanSpel(7));
    EXPECT_EQ("", GeverKwetsbaarVanSpel(0));
}

TEST(Kaartnotatie, GeverTabelEnNederlandseLetters) {
    std::array<QString, 17> tabel;
    // Filled beforehand so that the empty entry 0 proves it was overwritten, not just left
    // untouched.
    tabel.fill(QStringLiteral("oud"));
    VulGeverTabel(tabel);
    EXPECT_EQ("", tabel[0]);
    EXPECT_EQ("O / N-Z", tabel[2]);
    EXPECT_EQ("W / O-W", tabel[16]);
    EXPECT_EQ("AHVB1098", VertaalKaartLetters("AKQJT98"));
    EXPECT_EQ("10", VertaalKaartLetters("T"));
    EXPECT_EQ("", VertaalKaartLetters(""));
}

// Four hands of four holdings make a deal only with 52 different cards, 13 to each hand; the
// first fault met (hand by hand, suit by suit) is named.
TEST(SpelverdelingFout, VierHandenVanDertienVerschillendeKaarten) {
    const QStringList zetels{"Noord", "Oost", "Zuid", "West"};
    // Each hand one suit, voids written as "-", as nothing or with blanks around.
    const QStringList kleuren{"AHVB1098765432", "-", "", " - ", "", "AHVB1098765432", "-", "",
                              "-", "", "AHVB1098765432", "", "", "", "", " AHVB1098765432 "};
    // Index is 4 * hand + suit, with hands in the order of the seat names and suits S, H, R, K;
    // entry 6 is therefore East's diamonds.
    const QStringList gemengd{"A10", "H9",  "V8",   "B765432", "H98", "A1032", "AHB",   "AHV",
                              "VB765", "VB87", "1097", "10",     "432", "654",   "65432", "98"};
    // Takes the list by value, so each case alters one holding of its own copy and the base deals
    // stay valid.
    auto met = [](QStringList h, int i, const char* houding) {
        h[i] = QString::fromLatin1(houding);
        return h;
    };
    // The order of checking decides which fault is named. "AHB10" gives East 14 cards and also
    // repeats South's ten of diamonds, but East is counted before South is read. "AH10" keeps East
    // at 13, so the repeated R10 surfaces in South. A repeated card is reported as soon as it is
    // met, before that hand is counted. Holdings beyond the end of a short list count as voids,
    // hence South with 0 cards.
    const struct Geval {
        const char* naam;
        QStringList houdingen;
        const char* fout;  // "" for a deal
    } gevallen[] = {
        {"elke hand een kleur", kleuren, ""},
        {"gemengd", gemengd, ""},
        {"twaalf kaarten", met(kleuren, 0, "AHVB109876543"), "de hand van Noord heeft 12 kaarten in plaats van 13"},
        {"een kaart te veel", met(gemengd, 6, "AHB10"), "de hand van Oost heeft 14 kaarten in plaats van 13"},
        {"dezelfde kaart in twee handen", met(kleuren, 12, "A"), "de kaart SA komt twee keer voor"},
        {"dezelfde tien in twee handen", met(gemengd, 6, "AH10"), "de kaart R10 komt twee keer voor"},
        {"een tien twee keer in een hand", met(gemengd, 0, "1010"), "de kaart S10 komt twee keer voor"},
        {"een kaart twee keer in een hand", met(gemengd, 0, "AA"), "de kaart SA komt twee keer voor"},
        {"een 1 zonder 0", met(gemengd, 0, "A1"), "onbekende kaart '1' in de hand van Noord"},
        {"een 0 alleen", met(gemengd, 0, "A0"), "onbekende kaart '0' in de hand van Noord"},
        {"Engelse letters", met(gemengd, 9, "QJ87"), "onbekende kaart 'Q' in de hand van Zuid"},
        {"kleine letters", met(gemengd, 12, "h32"), "onbekende kaart 'h' in de hand van West"},
        {"een blanco in de kleur", met(gemengd, 1, "H 9"), "onbekende kaart ' ' in de hand van Noord"},
        {"te weinig kleuren", gemengd.mid(0, 8), "de hand van Zuid heeft 0 kaarten in plaats van 13"},
        {"geen kleuren", {}, "de hand van Noord heeft 0 kaarten in plaats van 13"},
    };
    for (const Geval& g : gevallen) EXPECT_EQ(SpelverdelingFout(g.houdingen, zetels), QString::fromLatin1(g.fout)) << g.naam;
}

}  // namespace kaartnotatie_test
