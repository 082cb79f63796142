/*
 * Checks how a pairs file becomes the pair table, how a cell becomes names and how the lines of a
 * session are summed up in text. Tests that need session state build a fresh TestStaat, so
 * settings and recorded messages do not carry over. Where a pairs file is read, the lines and
 * MaxParen are set first, because they fix the size of PaarTabel, and then the path of the file.
 * Results are checked through the return value, PaarTabel, LeesStatus and the messages in env.
 */
#include "modZitDefaults.h"

#include "Spelersbestand.h"
#include "TestOmgeving.h"

#include <QFile>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modzitdefaults_test {

namespace {

using talmoro::TestStaat;

const QString kFixtures = QStringLiteral(TLM_BRONMAP "/talmoro/sessionstore/testdata/zitting/");

// Opened without text translation, so the "\r\n" in a test reaches the disk as written. A failed
// ASSERT leaves this helper only: the calling test is marked failed but runs on.
void Schrijf(const QString& pad, const QByteArray& inhoud) {
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}

// A session of `lijnen` lines.
void MaakLijnen(talmoro::Staat& st, int lijnen, int maxParen) {
    // Column 2 holds the line letter: i = 1 gives character 65, 'A', and i = 3 gives 'C'.
    st.LijnTabel.maak(lijnen, 15);
    for (int i = 1; i <= lijnen; ++i) st.LijnTabel(i, 2) = QChar(64 + i);
    st.MaxParen = maxParen;
}

void ZetNamen(talmoro::Staat& st) {
    st.SpelerNamen.zet(101, "René Jansen");
    st.SpelerNamen.zet(102, "Joëlle van Dijk");
    st.SpelerNamen.zet(230, "(naam ontbreekt)");
}

TEST(ZitDefaults, ParenUitHetSpelersbestand) {
    TestStaat t;
    auto& st = t.st;
    MaakLijnen(st, 2, 12);  // line C of the file belongs to no line
    st.SpelersBestand = kFixtures + "Spelers.txt";
    ASSERT_TRUE(modZitDefaults::LeesSpelersParen(st));
    EXPECT_EQ(st.PaarTabel.bovenRij(), 2);
    EXPECT_EQ(st.PaarTabel.bovenKolom(), 12);
    EXPECT_EQ(st.PaarTabel(1, 1), "101 - 102");
    EXPECT_EQ(st.PaarTabel(1, 2), "109 - 110");  // the later entry counts
    EXPECT_EQ(st.PaarTabel(1, 3), "");           // "a03": lower case is not line A
    EXPECT_EQ(st.PaarTabel(1, 7), "105 - 106");  // "A7 ": a one-digit pair number
    EXPECT_EQ(st.PaarTabel(2, 1), "0 - 0");
    EXPECT_EQ(st.PaarTabel(2, 2), "230 - 230");
    EXPECT_EQ(st.PaarTabel(2, 3), "");           // commented out
    EXPECT_TRUE(t.env.meldingen.getoond.empty());
}

TEST(ZitDefaults, CompetitieparenKomenUitDeRonde) {
    TestStaat t;
    auto& st = t.st;
    MaakLijnen(st, 1, 4);
    Schrijf(t.pad("Spelers.txt"), "A01 1 - 2\r\n");
    Schrijf(t.pad("RondeSpelers.txt"), "A01 3 - 4\r\n");
    st.SpelersBestand = t.pad("Spelers.txt");
    st.RondeSpelersBestand = t.pad("RondeSpelers.txt");
    // With 1 the pairs come from RondeSpelersBestand, with 0 from SpelersBestand. The files hold a
    // different A01, so the cell tells which was read; the second read must also replace the "3 -
    // 4" of the first.
    st.optKiesComp = 1;
    ASSERT_TRUE(modZitDefaults::LeesSpelersParen(st));
    EXPECT_EQ(st.PaarTabel(1, 1), "3 - 4");
    st.optKiesComp = 0;
    ASSERT_TRUE(modZitDefaults::LeesSpelersParen(st));
    EXPECT_EQ(st.PaarTabel(1, 1), "1 - 2");
}

TEST(ZitDefaults, KommaEindigtEenItemEnCommentaar) {
    // A comment runs from "#" to the next comma or line end, so "# x, B01 9 - 9" still yields the
    // item B01. Blanks and quotes around an item are dropped, and empty lines give no item.
    const QStringList items = modZitDefaults::PaarItems(
        "# kop\r\n  A01 1 - 2 , A02 3 - 4\r\n\"A03 5 - 6\" # vast\r\nA04 7 - 8 # x, B01 9 - 9\r\n\r\n");
    EXPECT_EQ(items, (QStringList{"A01 1 - 2", "A02 3 - 4", "A03 5 - 6", "A04 7 - 8", "B01 9 - 9"}));
}

TEST(ZitDefaults, PaarBovenMaxParenStoptHetPlaatsen) {
    TestStaat t;
    auto& st = t.st;
    MaakLijnen(st, 2, 7);
    // With seven places B09 does not fit. Placing goes line by line, not in file order: A01 and
    // A02 go in first, then B09 stops the work before B01 has its turn. LeesStatus stays 0 and no
    // message appears, so the return value is what tells the caller.
    Schrijf(t.pad("Spelers.txt"), "A01 1 - 2\r\nB09 3 - 4\r\nB01 5 - 6\r\nA02 7 - 8\r\n");
    st.SpelersBestand = t.pad("Spelers.txt");
    EXPECT_FALSE(modZitDefaults::LeesSpelersParen(st));
    EXPECT_EQ(st.PaarTabel(1, 1), "1 - 2");
    EXPECT_EQ(st.PaarTabel(1, 2), "7 - 8");  // line A is placed before line B
    EXPECT_EQ(st.PaarTabel(2, 1), "");       // after the entry that did not fit
    EXPECT_EQ(st.LeesStatus, 0);
    EXPECT_TRUE(t.env.meldingen.getoond.empty());
}

// A pairs file cut off in its last line is told from one that only lacks its last line end:
// the variants real files hold are taken, a pair cut short is refused naming its line, and
// none of its pairs is placed.
TEST(ZitDefaults, AfgebrokenLaatstePaarregel) {
    // A single number is taken in "A02 100018", where the line before also holds one number, but
    // refused in "B06 10002", where the lines before hold pairs. "A02 Carla van" after a pair of
    // names is refused likewise. A place with nothing behind it, "A02", counts as empty.
    const struct {
        const char* wat;
        const char* inhoud;
        const char* fout;  // empty: taken
    } gevallen[] = {
        {"heel", "A01 100001 - 100002\r\nA02 100003 - 100004\r\n", ""},
        {"zonder regeleinde na een heel paar", "A01 100001 - 100002\r\nA02 100003 - 100004", ""},
        {"een lege plek aan het eind", "A01 100001 - 100002\r\nA02", ""},
        {"de stilzitter aan het eind", "A01 100001 - 100002\r\nA02 0 - 0", ""},
        {"een herstelde zitting met STILZIT", "A01 Anne de Wit - Bert Zwart\r\nA02 STILZIT", ""},
        {"namen met een streepje", "A01 Anne de Wit - Bert Zwart\r\nA02 Jan-Willem van Dam - Els Mulder", ""},
        {"een individuele zitting", "A01 100017\r\nA02 100018", ""},
        {"commentaar aan het eind", "A01 100001 - 100002\r\n# einde", ""},
        {"commentaar achter het laatste paar", "A01 100001 - 100002\r\nA02 100003 - 100004 # laat", ""},
        {"in de tweede sleutel", "A01 100001 - 100002\r\nB06 100027 -", "regel 2: de paarregel 'B06 100027 -' is afgebroken"},
        {"na de eerste sleutel", "A01 100001 - 100002\r\nA02 100003 - 100004\r\nB06 10002",
         "regel 3: de paarregel 'B06 10002' is afgebroken"},
        {"in een naam", "A01 Anne de Wit - Bert Zwart\r\nA02 Carla van",
         "regel 2: de paarregel 'A02 Carla van' is afgebroken"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        const QString fout = modZitDefaults::AfgebrokenPaarregel(QString::fromUtf8(g.inhoud));
        // An empty string starts with its closing zero, so this is true for the cases that must be
        // taken.
        if (!*g.fout) {
            EXPECT_EQ(QString(), fout);
            continue;
        }
        EXPECT_EQ(QString::fromUtf8(g.fout) + QStringLiteral(" (het bestand houdt daar op)"), fout);
        TestStaat t;
        auto& st = t.st;
        MaakLijnen(st, 2, 8);
        Schrijf(t.pad("Spelers.txt"), g.inhoud);
        st.SpelersBestand = t.pad("Spelers.txt");
        EXPECT_FALSE(modZitDefaults::LeesSpelersParenMeld(st));
        EXPECT_EQ(QString(), st.PaarTabel(1, 1));  // nothing of the file is taken
        ASSERT_EQ(1u, t.env.meldingen.getoond.size());
        EXPECT_EQ(QStringLiteral("Fout bij het inlezen van de paren uit '") + st.SpelersBestand + QStringLiteral("', ") +
                      QString::fromUtf8(g.fout) +
                      QStringLiteral(" (het bestand houdt daar op).\r\nGeen paar van deze zitting is overgenomen."),
                  t.env.meldingen.getoond[0].tekst);
        // A refused file sets LeesStatus to 1, unlike a pair above MaxParen read with
        // LeesSpelersParen, which leaves it at 0.
        EXPECT_EQ(1, st.LeesStatus);
    }
}

// What holds no pair that plays: the empty slot, "0 - 0" and a recovered session's sit-out
// marks; a name that only holds the word, or a guest, is a pair.
TEST(ZitDefaults, GeenPaar) {
    for (const char* cel : {"", "  ", "0 - 0", "STILZIT", "-- STILZIT --", "-- Stilzit --", " stilzit "})
        EXPECT_TRUE(tlm::IsGeenPaar(QString::fromUtf8(cel))) << cel;
    // One side 0 is not enough: "100001 - 0" still has a player. The mark must also fill the whole
    // cell, so "Stilzitter - Bo" stays a pair.
    for (const char* cel : {"100001 - 100002", "230 - 230", "100001 - 0", "Anne de Wit - Bert Zwart", "Stilzitter - Bo",
                            "AFW Afwezig - AFW Afwezig"})
        EXPECT_FALSE(tlm::IsGeenPaar(QString::fromUtf8(cel))) << cel;
}

TEST(ZitDefaults, OntbrekendBestandGeeftEenLegeTabel) {
    TestStaat t;
    auto& st = t.st;
    MaakLijnen(st, 3, 10);
    // The table starts with an old cell: after the failed read it must be 3 by 10 and empty, so
    // that pairs read earlier cannot pass for those of this session.
    st.PaarTabel.maak(1, 1);
    st.PaarTabel(1, 1) = "oud";
    st.SpelersBestand = t.pad("Spelers.txt");
    EXPECT_FALSE(modZitDefaults::LeesSpelersParen(st));
    EXPECT_EQ(st.PaarTabel.bovenRij(), 3);
    EXPECT_EQ(st.PaarTabel.bovenKolom(), 10);
    EXPECT_EQ(st.PaarTabel(1, 1), "");
    EXPECT_EQ(modZitDefaults::PaarNaam(st, 1, 1), "");
    EXPECT_TRUE(t.env.meldingen.getoond.empty());
}

struct NaamGeval {
    int bws;
    const char* cel;
    const char* naam;
};

// GoogleTest finds this through the namespace of its argument and prints the cell when a case
// fails; without it the struct would be shown as raw bytes.
void PrintTo(const NaamGeval& g, std::ostream* os) { *os << g.bws << " \"" << g.cel << '"'; }

class PaarNamen : public ::testing::TestWithParam<NaamGeval> {};

TEST_P(PaarNamen, AlsInDeLijsten) {
    const NaamGeval& g = GetParam();
    TestStaat t;
    auto& st = t.st;
    ZetNamen(st);
    st.BWSimportZitting = g.bws;
    st.PaarTabel.maak(1, 3);
    st.PaarTabel(1, 2) = QString::fromUtf8(g.cel);
    EXPECT_EQ(modZitDefaults::PaarNaam(st, 1, 2), QString::fromUtf8(g.naam)) << g.cel;
}

// The sides are looked up separately: a known number gives its name, an unknown one "(naam
// ontbreekt)", and a text stays as it is. "0 - 0" is the sit-out, but a single 0 gives an empty
// side, so "101 - 0" ends in " - ". A hyphen without blanks does split "101-102" and "101-Anna de
// Wit", where a number stands before it.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, PaarNamen,
    ::testing::Values(NaamGeval{0, "101 - 102", "René Jansen - Joëlle van Dijk"},
                      NaamGeval{0, "0 - 0", "-- Stilzit --"},
                      NaamGeval{0, "230 - 230", "(naam ontbreekt) - (naam ontbreekt)"},
                      NaamGeval{0, "101 - 4711", "René Jansen - (naam ontbreekt)"},
                      NaamGeval{0, "4711 - 4712", "(naam ontbreekt) - (naam ontbreekt)"},
                      NaamGeval{0, "101 - 0", "René Jansen - "},
                      // A pairs file edited by hand: a side that holds a name is that name, so a
                      // played pair never shows as a sit-out.
                      NaamGeval{0, "x - 102", "x - Joëlle van Dijk"},
                      NaamGeval{0, "Jan Smit - Els Bos", "Jan Smit - Els Bos"},
                      NaamGeval{0, "Jan Smit - 102", "Jan Smit - Joëlle van Dijk"},
                      NaamGeval{0, "Jan Smit", "Jan Smit"},
                      NaamGeval{0, "102", "Joëlle van Dijk"},
                      NaamGeval{0, "", ""},
                      NaamGeval{1, "0 - 0", "-- Stilzit --"},
                      NaamGeval{1, "", ""},
                      NaamGeval{1, "101 - 102", "René Jansen - Joëlle van Dijk"},
                      NaamGeval{1, "Piet Klaassen - 102", "Piet Klaassen - Joëlle van Dijk"},
                      NaamGeval{1, "101 - 4711", "René Jansen - (naam ontbreekt)"},
                      NaamGeval{1, "101-Anna de Wit", "René Jansen - Anna de Wit"},
                      // Names with hyphens in each place: the pair splits at its " - " only.
                      NaamGeval{1, "Anne de Wit-Bakker - Bert Zwart", "Anne de Wit-Bakker - Bert Zwart"},
                      NaamGeval{1, "Bert Zwart - Anne de Wit-Bakker", "Bert Zwart - Anne de Wit-Bakker"},
                      NaamGeval{1, "Marie-Louise Jansen - 102", "Marie-Louise Jansen - Joëlle van Dijk"},
                      NaamGeval{1, "101 - Marie-Louise Jansen", "René Jansen - Marie-Louise Jansen"},
                      NaamGeval{1, "STILZIT", "-- Stilzit --"},
                      NaamGeval{0, "101-102", "René Jansen - Joëlle van Dijk"}));

TEST(ZitDefaults, PaarNaamBuitenDeTabelEnSpelersNaarNamen) {
    TestStaat t;
    auto& st = t.st;
    ZetNamen(st);
    st.PaarTabel.maak(1, 3);
    // The table is 1 by 3. Row 5 and row -1 lie outside it and give an empty name, so a caller
    // need not check the bounds first.
    EXPECT_EQ(modZitDefaults::PaarNaam(st, 5, 99), "");
    EXPECT_EQ(modZitDefaults::PaarNaam(st, -1, 1), "");
    QString invoer = "101 - 102";
    // The argument is overwritten with the text that is returned, so a caller that still needs the
    // numbers must keep a copy.
    EXPECT_EQ(modZitDefaults::SpelersNaarNamen(st, invoer), "René Jansen - Joëlle van Dijk");
    EXPECT_EQ(invoer, "René Jansen - Joëlle van Dijk");
    invoer = "99999999999 - 1e300";  // keys far outside any table: no member has them
    EXPECT_EQ(modZitDefaults::SpelersNaarNamen(st, invoer), "(naam ontbreekt) - (naam ontbreekt)");
}

TEST(ZitDefaults, OverzichtPerLijn) {
    TestStaat t;
    auto& st = t.st;
    MaakLijnen(st, 3, 12);
    // Column 3 is the number of pairs and column 15 the absent pair, where "0" means none: "12"
    // and "7" on line A give "12 paren, afw: A7". The count is padded to two places, so "9" gets a
    // blank in front.
    st.LijnTabel(1, 3) = "12";
    st.LijnTabel(1, 15) = "7";
    st.LijnTabel(2, 3) = "9";
    st.LijnTabel(2, 15) = "0";
    st.LijnTabel(3, 3) = "10";
    st.txtPaInfo = "oud";
    modZitDefaults::RegelOverzichtLijnen(st);
    EXPECT_EQ(st.txtPaInfo, "Lijn A: 12 paren, afw: A7\r\nLijn B:  9 paren\r\nLijn C: 10 paren\r\n");

    // The list is indexed by line number with entry 0 unused, so "C-12" at index 3 belongs to line
    // C. IndivSchema changes the word "paren" into "spelers".
    st.CombiTafelLijnen = QStringList{"", "", "", "C-12"};
    st.IndivSchema = 1;
    modZitDefaults::RegelOverzichtLijnen(st);
    EXPECT_EQ(st.txtPaInfo, "Lijn A: 12 spelers, afw: A7\r\nLijn B:  9 spelers\r\nLijn C: 10 spelers  CombiT-C-12\r\n");
}

}  // namespace

}  // namespace modzitdefaults_test
