/*
 * Google Test cases that hold the name functions of `tlm` to results written out by hand. Most
 * tests walk a table of inputs and expected texts and put the input or the expected text in a
 * `SCOPED_TRACE`, so a failure shows its row. They follow a name along its path: a pair's text is
 * split into two players, a player's text into first name, infix and surname, and these parts are
 * joined again, shortened to a room or put in order. Room is counted in characters, except in one
 * test that brings its own measure. There is no fixture and no shared state, so the tests can run
 * in any order.
 */
#include "Namen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace namen_test {

using tlm::SplitsPaarNaam;

// Pair names as the lists of clubs and sites hold them, split by hand.
TEST(Namen, PaarNaamGesplitst) {
    // The texts are UTF-16 literals, so accents and the non-breaking blank reach
    // `QString::fromUtf16` as exact code units. The rows come in contrasts that a change must keep
    // apart: "Brouwer -Smit" stays whole while "100001 -100002" splits, because a member key may
    // be joined by a hyphen without blanks on both sides. In "A - B - C" the first " - " decides
    // and the rest, "B - C", stays together as the second part.
    const struct {
        const char16_t* naam;
        const char16_t* eerste;
        const char16_t* tweede;
    } gevallen[] = {
        {u"Anneke Brouwer - Renée Dubois", u"Anneke Brouwer", u"Renée Dubois"},
        {u"jan-willem - ElsM", u"jan-willem", u"ElsM"},
        {u"Brouwer-Smit - Bart de Vries", u"Brouwer-Smit", u"Bart de Vries"},
        {u"Maria-José Oosterhout-van Schaijk - J.P. Brink", u"Maria-José Oosterhout-van Schaijk", u"J.P. Brink"},
        {u"Jan van der Berg - Piet 't Hart", u"Jan van der Berg", u"Piet 't Hart"},
        {u"Łukasz Wójcik\u00A0-\u00A0Çelik", u"Łukasz Wójcik", u"Çelik"},   // non-breaking blanks
        {u"CarlaS\t-  ElsM ", u"CarlaS", u"ElsM"},
        {u"  Olga Hendriks -  Mulder", u"Olga Hendriks", u"Mulder"},
        {u"Jan-Willem", u"Jan-Willem", u""},       // one player
        {u"Brouwer -Smit", u"Brouwer -Smit", u""},  // no blank after the hyphen: no split
        {u"A - B - C", u"A", u"B - C"},
        {u"", u"", u""},
        // Hyphens in each place of both names, infixes and accents.
        {u"Anne de Wit-Bakker - Bert Zwart", u"Anne de Wit-Bakker", u"Bert Zwart"},
        {u"Marie-Louise Jansen - Gerda Post", u"Marie-Louise Jansen", u"Gerda Post"},
        {u"Bert Zwart - Anne de Wit-Bakker", u"Bert Zwart", u"Anne de Wit-Bakker"},
        {u"Gerda Post - Marie-Louise Jansen", u"Gerda Post", u"Marie-Louise Jansen"},
        {u"Jan-Willem van der Berg-de Vries - Anne-Marie van den Heuvel-Brinkhorst", u"Jan-Willem van der Berg-de Vries",
         u"Anne-Marie van den Heuvel-Brinkhorst"},
        {u"Zoë van 't Hof-Müller - Çelik-Şahin", u"Zoë van 't Hof-Müller", u"Çelik-Şahin"},
        // Member keys, as the pairs files hold them, also joined by a bare hyphen.
        {u"100001 - 100002", u"100001", u"100002"},
        {u"100001-100002", u"100001", u"100002"},
        {u"100001 -100002", u"100001", u"100002"},
        {u"0 - 0", u"0", u"0"},
        {u"Anne de Wit-Bakker - 100002", u"Anne de Wit-Bakker", u"100002"},
        {u"101-Anna de Wit", u"101", u"Anna de Wit"},
        {u"Anne de Wit-Bakker-100002", u"Anne de Wit-Bakker-100002", u""},   // the first hyphen joins no key
        {u"01-12-2026", u"01-12-2026", u""},   // a date is no pair of keys
        // One side empty: the hyphen at the start or the end.
        {u"Frank Jansen -", u"Frank Jansen", u""},
        {u"- Gerda Post", u"", u"Gerda Post"},
        {u"-- Stilzit --", u"-- Stilzit --", u""},
    };
    for (const auto& g : gevallen) {
        const QString naam = QString::fromUtf16(g.naam);
        SCOPED_TRACE(naam.toStdString());
        // An empty second part has two meanings here: "Jan-Willem" is one player, "Frank Jansen -"
        // a pair with an open place. The split gives both the same shape, so a caller that must
        // tell them apart needs `HeeftPaarStreep`.
        const auto [a, b] = SplitsPaarNaam(naam);
        EXPECT_EQ(a, QString::fromUtf16(g.eerste));
        EXPECT_EQ(b, QString::fromUtf16(g.tweede));
    }
}

// Whether a text names two places (one may be empty), as every reader of a pairs file asks
// before it takes a text for one player.
TEST(Namen, PaarStreep) {
    // A key on one side of a bare hyphen is enough to make two places, as "100001-Bert" shows;
    // between two names the hyphen needs its blanks or the text's end.
    for (const char16_t* ja : {u"Anne de Wit-Bakker - Bert Zwart", u"100001-100002", u"0 - 0", u"Frank Jansen -",
                               u"- Gerda Post", u"Olga\u00A0-\u00A0Mulder", u"100001-Bert"})
        EXPECT_TRUE(tlm::HeeftPaarStreep(QString::fromUtf16(ja))) << QString::fromUtf16(ja).toStdString();
    // "100001-" is the near miss of "Frank Jansen -": at the end of the text a hyphen counts when
    // a blank stands before it, and a key directly before it does not replace that blank. The date
    // has digits around its hyphens and still names no pair.
    for (const char16_t* nee : {u"Eva Smit", u"Marie-Louise Jansen", u"100001", u"-- Stilzit --", u"Brouwer -Smit",
                                u"100001-", u"01-12-2026", u""})
        EXPECT_FALSE(tlm::HeeftPaarStreep(QString::fromUtf16(nee))) << QString::fromUtf16(nee).toStdString();
}

TEST(Namen, BlancoVanElkeSoort) {
    // The message casts the character to `int` so a failure prints its code, for instance 8239 for
    // U+202F, where the blank itself would be invisible.
    for (char16_t c : {u' ', u'\t', u'\u00A0', u'\u202F', u'\u2007', u'\u2009', u'\u3000'})
        EXPECT_TRUE(tlm::IsBlanco(QChar(c))) << int(c);
    // U+200D, the zero-width joiner, is invisible too but separates nothing, so it must not count
    // as a blank; a test on visibility alone would get this wrong.
    for (char16_t c : {u'a', u'-', u'%', u'\u200D'}) EXPECT_FALSE(tlm::IsBlanco(QChar(c))) << int(c);
    // Three things happen at once: the leading blank goes, the non-breaking one before "%" becomes
    // an ordinary one, and the mixed run at the end (ordinary plus U+202F) disappears whole.
    EXPECT_EQ(tlm::GewoneBlanco(QString::fromUtf16(u" 61,25\u00A0% \u202F")), "61,25 %");
    EXPECT_EQ(tlm::PaarNaam("Olga Hendriks", ""), "Olga Hendriks");
    EXPECT_EQ(tlm::PaarNaam("A", "B"), "A - B");
}

// The parts that are not empty, joined with one blank.
TEST(Namen, DelenMetEenBlancoSamengevoegd) {
    // A part made of blanks alone counts as empty, so {"", " ", ""} gives an empty text and no
    // stray blank. Joining without a blank depends on the last character of a part: "d'" and "l’"
    // end in an apostrophe, straight or curly, whereas "van 't" ends in a t and keeps its blank
    // before "Veld".
    const struct {
        QStringList delen;
        const char16_t* naam;
    } gevallen[] = {
        {{"Olga", "", "Hendriks"}, u"Olga Hendriks"},
        {{"", "", "Mulder"}, u"Mulder"},
        {{"", "van", "Dam"}, u"van Dam"},
        {{" Anna\u00A0 ", "van  der", "Berg "}, u"Anna van der Berg"},
        {{"Sjoerd", "", ""}, u"Sjoerd"},
        {{"", " ", ""}, u""},
        {{}, u""},
        // An infix that ends in an apostrophe joins the surname; one that begins with it not.
        {{"Françoise", "d'", "Ancona-Lefébure"}, u"Françoise d'Ancona-Lefébure"},
        {{"Lucie", "l’", "Espérance"}, u"Lucie l’Espérance"},
        {{"", "d'", "Ancona"}, u"d'Ancona"},
        {{"Hendrikus", "van 't", "Veld"}, u"Hendrikus van 't Veld"},
        {{"Piet", "'t", "Hart"}, u"Piet 't Hart"},
    };
    for (const auto& g : gevallen) {
        // Joined with "|", the trace keeps the borders of the parts and the empty ones visible:
        // "|van|Dam" tells more than the expected "van Dam" would.
        SCOPED_TRACE(g.delen.join(u'|').toStdString());
        EXPECT_EQ(tlm::VoegNaamSamen(g.delen), QString::fromUtf16(g.naam));
    }
    // A member without a first name beside another in a pair's name: one blank each side.
    EXPECT_EQ(tlm::PaarNaam("Olga Hendriks", tlm::VolleNaam({"", "", "Mulder"})), "Olga Hendriks - Mulder");
    // `PaarNaam` trims each player itself, so a name that arrives with a leading blank does not
    // produce two blanks after the hyphen.
    EXPECT_EQ(tlm::PaarNaam("Olga Hendriks", " Mulder"), "Olga Hendriks - Mulder");
    EXPECT_EQ(tlm::PaarNaam("  ", "Mulder"), "Mulder");
    EXPECT_EQ(tlm::VolleNaam({"Johanna Wilhelmina", "van", "Barneveld-Oudshoorn-Hoogendijk"}),
              "Johanna Wilhelmina van Barneveld-Oudshoorn-Hoogendijk");
    EXPECT_EQ(tlm::KorteNaam({"Carmen", "de la", "Fuente"}), "de la Fuente");
    // Without infix and surname the first name takes their place; otherwise such a member would
    // vanish from a short list.
    EXPECT_EQ(tlm::KorteNaam({"Sjoerd", "", ""}), "Sjoerd");
    EXPECT_EQ(tlm::AfgekorteNaam({"Jan", "van den", "Berg"}), "vd Berg");
    EXPECT_EQ(tlm::AfgekorteNaam({"Jan", "van der", "Berg"}), "vd Berg");
    EXPECT_EQ(tlm::AfgekorteNaam({"Henk", "van de", "Ven"}), "vd Ven");
    EXPECT_EQ(tlm::AfgekorteNaam({"Dirk", "van", "Dam"}), "v Dam");
    // The match on infixes heeds letter case: "Van den" is left as written, while "van den" two
    // cases earlier becomes "vd".
    EXPECT_EQ(tlm::AfgekorteNaam({"Kees", "Van den", "Berg"}), "Van den Berg");
    // `AfgekorteNaam` leaves "de la" whole. The shorter "dl" belongs to the later step of
    // `KortsteTussenvoegsel`, so the two functions must not be merged into one table of
    // abbreviations.
    EXPECT_EQ(tlm::AfgekorteNaam({"Carmen", "de la", "Fuente"}), "de la Fuente");
    EXPECT_EQ(tlm::AfgekorteNaam({"Piet", "'t", "Hart"}), "'t Hart");
    // The same joining in the short forms and in a pair's name read back as text.
    const tlm::Naamdelen francoise{QString::fromUtf16(u"Françoise"), "d'", QString::fromUtf16(u"Ancona-Lefébure")};
    EXPECT_EQ(tlm::KorteNaam(francoise), QString::fromUtf16(u"d'Ancona-Lefébure"));
    EXPECT_EQ(tlm::AfgekorteNaam(francoise), QString::fromUtf16(u"d'Ancona-Lefébure"));
    EXPECT_EQ(tlm::KortePaarNaam(francoise, {"Jan", "", "Smit"}), QString::fromUtf16(u"d'Ancona-Lefébure - Smit"));
    // A round trip from text: "d'" stands apart from the surname in the input, is taken as the
    // infix, and comes back joined to "Ancona-Lefébure" without the blank.
    EXPECT_EQ(tlm::VolleNaam(tlm::NaamdelenUitTekst(QString::fromUtf16(u"Françoise d' Ancona-Lefébure"))),
              QString::fromUtf16(u"Françoise d'Ancona-Lefébure"));
}

// The fields are found by position, so the line must be split with its empty fields kept, as
// `QString::split` does by default. If empty fields were skipped, "7,100007,Gr01-,,,Mulder" would
// put the surname in the place of the first name.
TEST(Namen, DelenUitLedenregel) {
    const QString regel = QStringLiteral("4,100004,Gr01-,Dirk,van,Dam,0101-123404,dirk@voorbeeld.nl,,,,,M,,,,,2100004");
    // The parentheses around `tlm::Naamdelen{...}` are needed: the preprocessor does not see
    // braces as grouping and would take the commas inside as separators between macro arguments.
    EXPECT_EQ(tlm::NaamdelenUitLedenregel(regel.split(u',')), (tlm::Naamdelen{"Dirk", "van", "Dam"}));
    EXPECT_EQ(tlm::NaamdelenUitLedenregel(QStringLiteral("7,100007,Gr01-,,,Mulder").split(u',')),
              (tlm::Naamdelen{"", "", "Mulder"}));
    // Three fields end before the first name at index 3. The short line must give empty parts, and
    // must not read past the end of the list.
    EXPECT_TRUE(tlm::NaamdelenUitLedenregel(QStringLiteral("1,2,3").split(u',')).leeg());
}

// A player's name that comes as text, parted as the register would have it.
TEST(Namen, DelenUitTekst) {
    // Capitals and position decide together: "de la Fuente" opens with a small infix and is
    // parted, "Van den Berg" opens with a capital and stays one surname, yet "Kees Van den Berg"
    // has the infix "Van den" because a word stands before it. In "Maria-José Oosterhout-van
    // Schaijk" the word before the last ends in a joined infix, so it goes with the surname and
    // just "Maria-José" is left as first name.
    const struct {
        const char16_t* naam;
        tlm::Naamdelen delen;
    } gevallen[] = {
        {u"Jan Smit", {"Jan", "", "Smit"}},
        {u"J.P. Brink", {"J.P.", "", "Brink"}},
        {u"A. B. Smit", {"A. B.", "", "Smit"}},
        {u"Johanna Wilhelmina van Barneveld-Oudshoorn-Hoogendijk",
         {"Johanna Wilhelmina", "van", "Barneveld-Oudshoorn-Hoogendijk"}},
        {u"Maria-José Oosterhout-van Schaijk", {QString::fromUtf16(u"Maria-José"), "", "Oosterhout-van Schaijk"}},
        {u"Carmen de la Fuente", {"Carmen", "de la", "Fuente"}},
        {u"de la Fuente", {"", "de la", "Fuente"}},
        {u"Jan van der Berg", {"Jan", "van der", "Berg"}},
        {u"Piet 't Hart", {"Piet", "'t", "Hart"}},
        {u"Kees Van den Berg", {"Kees", "Van den", "Berg"}},
        {u"Van den Berg", {"", "", "Van den Berg"}},
        {u"jan-willem de Vries", {"jan-willem", "de", "Vries"}},
        {u"Anneke Brouwer-Smit", {"Anneke", "", "Brouwer-Smit"}},
        {u"Brouwer-Smit", {"", "", "Brouwer-Smit"}},
        {u"ElsM", {"", "", "ElsM"}},
        {u"Sjoerd Zoëtmulder", {"Sjoerd", "", QString::fromUtf16(u"Zoëtmulder")}},
        {u"  Olga\u00A0 Hendriks ", {"Olga", "", "Hendriks"}},
        {u"(naam ontbreekt)", {"", "", "(naam ontbreekt)"}},
        {u"-- Stilzit --", {"", "", "-- Stilzit --"}},
        {u"", {}},
    };
    for (const auto& g : gevallen) {
        const QString naam = QString::fromUtf16(g.naam);
        SCOPED_TRACE(naam.toStdString());
        const tlm::Naamdelen d = tlm::NaamdelenUitTekst(naam);
        // The fields are compared one by one, so a failure names the part that went to the wrong
        // place; a joined name could look right with a word in the wrong field.
        EXPECT_EQ(d.voornaam, g.delen.voornaam);
        EXPECT_EQ(d.tussenvoegsel, g.delen.tussenvoegsel);
        EXPECT_EQ(d.achternaam, g.delen.achternaam);
    }
}

// Short pair names from the members' own fields, whole and cut to a room of characters.
TEST(Namen, KortePaarNaamUitDeVelden) {
    // Row two fits exactly: 34 characters, 3 for " - " and 5 for "Brink" make 42. At 30 the infix
    // becomes "v", which still needs 40, so the cut follows: 30 less 3 leaves 27, "Brink" takes 5,
    // and the other half gets 22, the length of "v Barneveld-Oudshoorn." with its mark. The last
    // row is wider than its room, "O. - B." being 7 characters in 5, because each player keeps at
    // least one letter; this loop therefore compares the text and not its length.
    const tlm::Naamdelen johanna{"Johanna Wilhelmina", "van", "Barneveld-Oudshoorn-Hoogendijk"};
    const tlm::Naamdelen brink{"J.P.", "", "Brink"};
    const tlm::Naamdelen maria{QString::fromUtf16(u"Maria-José"), "", "Oosterhout-van Schaijk"};
    const tlm::Naamdelen carmen{"Carmen", "de la", "Fuente"};
    const tlm::Naamdelen jan{"Jan", "van der", "Berg"};
    const tlm::Naamdelen mulder{"", "", "Mulder"};
    const tlm::Naamdelen leeg{};
    const struct {
        tlm::Naamdelen a, b;
        int ruimte;   // characters; 0: no room given
        const char16_t* kort;
    } gevallen[] = {
        {johanna, brink, 0, u"van Barneveld-Oudshoorn-Hoogendijk - Brink"},
        {johanna, brink, 42, u"van Barneveld-Oudshoorn-Hoogendijk - Brink"},
        {johanna, brink, 30, u"v Barneveld-Oudshoorn. - Brink"},
        {johanna, brink, 20, u"v Barneveld. - Brink"},
        {maria, brink, 0, u"Oosterhout-van Schaijk - Brink"},
        {maria, brink, 20, u"Oosterhout. - Brink"},
        {maria, johanna, 30, u"Oosterhout-v. - v Barneveld-O."},
        {maria, johanna, 11, u"Oos. - v B."},
        {carmen, jan, 0, u"de la Fuente - van der Berg"},
        {carmen, jan, 22, u"de la Fuente - vd Berg"},
        {carmen, mulder, 0, u"de la Fuente - Mulder"},
        {leeg, mulder, 0, u"Mulder"},
        {brink, leeg, 3, u"Br."},
        {maria, brink, 5, u"O. - B."},
    };
    for (const auto& g : gevallen) {
        const QString verwacht = QString::fromUtf16(g.kort);
        SCOPED_TRACE(verwacht.toStdString());
        // Zero is a marker of this table and is not passed on: it selects the overload without
        // room. A positive number goes as `int` to the overload that counts characters.
        const QString kort = g.ruimte > 0 ? tlm::KortePaarNaam(g.a, g.b, g.ruimte) : tlm::KortePaarNaam(g.a, g.b);
        EXPECT_EQ(kort, verwacht);
    }
}

// The same for pair names that come as text; a text that is no pair stays as it is.
TEST(Namen, KortePaarNaamUitTekst) {
    // A pair is reduced to surnames, but a lone "Sjoerd Zoëtmulder" keeps the first name, since a
    // text that is no pair is not parted. For 16 characters "Jan van den Berg - Piet de Vries" has
    // 13 left beside the hyphen: "vd Be." takes 6 and "de Vri." 7, which fills the room to the
    // last character.
    const struct {
        const char16_t* naam;
        int ruimte;
        const char16_t* kort;
    } gevallen[] = {
        {u"Johanna Wilhelmina van Barneveld-Oudshoorn-Hoogendijk - J.P. Brink", 0,
         u"van Barneveld-Oudshoorn-Hoogendijk - Brink"},
        {u"Johanna Wilhelmina van Barneveld-Oudshoorn-Hoogendijk - J.P. Brink", 20, u"v Barneveld. - Brink"},
        {u"Maria-José Oosterhout-van Schaijk - Carmen de la Fuente", 0, u"Oosterhout-van Schaijk - de la Fuente"},
        {u"Anneke Brouwer-Smit - Bart de Vries", 0, u"Brouwer-Smit - de Vries"},
        {u"Brouwer-Smit - Bart de Vries", 0, u"Brouwer-Smit - de Vries"},
        {u"Jan van den Berg - Piet de Vries", 18, u"vd Berg - de Vries"},
        {u"Jan van den Berg - Piet de Vries", 16, u"vd Be. - de Vri."},
        {u"Henk van de Ven - Kees Van den Berg", 0, u"van de Ven - Van den Berg"},
        {u"A. B. Smit - C. Dekker", 0, u"Smit - Dekker"},
        {u"jan-willem - ElsM", 0, u"jan-willem - ElsM"},
        {u"Olga Hendriks -  Mulder", 0, u"Hendriks - Mulder"},
        {u"(naam ontbreekt) - Jan Smit", 0, u"(naam ontbreekt) - Smit"},
        {u"-- Stilzit --", 0, u"-- Stilzit --"},
        {u"-- Stilzit --", 8, u"-- Stil."},
        {u"Sjoerd Zoëtmulder", 0, u"Sjoerd Zoëtmulder"},
        {u"", 0, u""},
    };
    for (const auto& g : gevallen) {
        const QString naam = QString::fromUtf16(g.naam);
        SCOPED_TRACE(naam.toStdString());
        const QString kort = g.ruimte > 0 ? tlm::KortePaarNaam(naam, g.ruimte) : tlm::KortePaarNaam(naam);
        EXPECT_EQ(kort, QString::fromUtf16(g.kort));
        // The length is checked just for rows with a room; the others have 0 there, which their
        // text would exceed.
        if (g.ruimte > 0) EXPECT_LE(kort.size(), g.ruimte);
    }
}

// Cut to a room in any unit: here twice the characters, a blank counting once.
TEST(Namen, KnippenInEenEigenMaat) {
    // With unequal widths a function that counts characters instead of calling `maat` gives other
    // results. "Hoogendijk" measures 20 and fits 20; at 19 the mark costs 2, leaving 17, so eight
    // letters stay and "Hoogendi." measures 18.
    const tlm::Tekstmaat maat = [](const QString& s) {
        double b = 0;
        for (QChar c : s) b += c == u' ' ? 1.0 : 2.0;
        return b;
    };
    EXPECT_EQ(tlm::KnipNaam("Hoogendijk", 20, maat, "."), "Hoogendijk");
    EXPECT_EQ(tlm::KnipNaam("Hoogendijk", 19, maat, "."), "Hoogendi.");
    // "van" with its blank and the mark would measure 9 and fit, but a blank may not stand before
    // the mark, so the result is "van." at 8.
    EXPECT_EQ(tlm::KnipNaam("van Dam", 9, maat, "."), "van.");    // the blank at the cut goes
    // The separator measures 4, leaving 21. "Bos" needs 6, less than half, so the first name may
    // use 15: six letters and the mark make 14, a seventh would make 16.
    EXPECT_EQ(tlm::KnipPaarHelften("Brouwer-Smit", "Bos", 25, maat, "."), "Brouwe. - Bos");
}

// Surnames in the Dutch order, written by hand: accents as their base letter, case ignored.
TEST(Namen, NederlandseVolgorde) {
    // Celik, Çelik and celik differ in case and accent alone, so the tie rule fixes their places.
    // "Groß" compares as "gross" and so falls between "Grootveld" and "Gruber"; by code point Ç,
    // Đ, Ł and Ø would all come after Z.
    const QStringList verwacht = {
        u"Aalders"_s, u"Álvarez"_s, u"bakker"_s, u"Brouwer"_s, u"Celik"_s, u"Çelik"_s, u"celik"_s,
        u"Cohen"_s,   u"Dekker"_s,  u"Đorđević"_s, u"Eerden"_s, u"Émile"_s, u"Grootveld"_s, u"Groß"_s,
        u"Gruber"_s,  u"Łukasz"_s,  u"Oosterhout"_s, u"Ørsted"_s, u"Öztürk"_s, u"Wójcik"_s, u"Zoëtmulder"_s,
    };
    QStringList lijst = {
        u"Wójcik"_s, u"Çelik"_s, u"Zoëtmulder"_s, u"Groß"_s, u"Aalders"_s, u"Ørsted"_s, u"Émile"_s,
        u"Brouwer"_s, u"Álvarez"_s, u"celik"_s, u"bakker"_s, u"Đorđević"_s, u"Dekker"_s, u"Öztürk"_s,
        u"Cohen"_s, u"Celik"_s, u"Gruber"_s, u"Eerden"_s, u"Łukasz"_s, u"Grootveld"_s, u"Oosterhout"_s,
    };
    // `std::sort` is not stable and needs a strict order. That holds because the comparison gives
    // 0 for equal texts alone; if it gave 0 for Celik and Çelik as well, their order could depend
    // on the input.
    std::sort(lijst.begin(), lijst.end(), tlm::NederlandsVoor);
    EXPECT_EQ(lijst, verwacht);
    EXPECT_EQ(tlm::VergelijkNederlands(u"Çelik"_s, u"Çelik"_s), 0);
    EXPECT_LT(tlm::VergelijkNederlands(u"Çelik"_s, u"Dekker"_s), 0);
    EXPECT_GT(tlm::VergelijkNederlands(u"Wójcik"_s, u"Çelik"_s), 0);
    // One letter can become two in the sort form (Æ as ae, ß as ss), so its length and positions
    // do not match those of the original text.
    EXPECT_EQ(tlm::SorteerVorm(u"Ærø\u00A0 Groß"_s), u"aero gross"_s);
}

// Members by surname with the infix ignored, then first name.
TEST(Namen, LedenOpAchternaam) {
    // With the infix counted, "van der Berg" would land near the end; by surname it stands between
    // Bakker and Brink. The two members named Vries share surname and infix, so the first name
    // places Bart before Kees.
    std::vector<tlm::Naamdelen> leden = {
        {"Kees", "de", "Vries"}, {"Anna", "", QString::fromUtf16(u"Çelik")}, {"Jan", "van der", "Berg"},
        {"Piet", "", "Bakker"},  {"Els", "", "Brink"},  {"Bart", "de", "Vries"},
    };
    std::sort(leden.begin(), leden.end(),
              [](const tlm::Naamdelen& a, const tlm::Naamdelen& b) { return tlm::VergelijkLeden(a, b) < 0; });
    QStringList namen;
    for (const auto& d : leden) namen << tlm::VolleNaam(d);
    EXPECT_EQ(namen, (QStringList{"Piet Bakker", "Jan van der Berg", "Els Brink", QString::fromUtf16(u"Anna Çelik"),
                                  "Bart de Vries", "Kees de Vries"}));
}

}  // namespace namen_test

// The one order in which a name gives way: first names to initials, the infix short, then
// shortest, the surname last.
TEST(Namen, VoorlettersEnKortsteTussenvoegsel) {
    EXPECT_EQ(tlm::Voorletters("Johanna Wilhelmina Frederika"), "J.W.F.");
    EXPECT_EQ(tlm::Voorletters("Anne-Marie"), "A.M.");
    // IJ is one letter in Dutch, so both characters make the initial; taking the first character
    // would give "I.".
    EXPECT_EQ(tlm::Voorletters("IJsbrand"), "IJ.");
    // Full names and initials may be mixed: "Jan" is reduced and "P." is kept without a second
    // full stop.
    EXPECT_EQ(tlm::Voorletters("Jan P."), "J.P.");
    EXPECT_EQ(tlm::Voorletters("J.P."), "J.P.");
    EXPECT_EQ(tlm::Voorletters(QString::fromUtf16(u"Françoise")), "F.");
    // An empty first name gives an empty text, without a lone full stop that would later appear
    // before the surname.
    EXPECT_EQ(tlm::Voorletters(""), "");
    EXPECT_EQ(tlm::KortsteTussenvoegsel("van der"), "vd");
    EXPECT_EQ(tlm::KortsteTussenvoegsel("de la"), "dl");
    EXPECT_EQ(tlm::KortsteTussenvoegsel("ter"), "t");
    EXPECT_EQ(tlm::KortsteTussenvoegsel("van"), "v");
    EXPECT_EQ(tlm::KortsteTussenvoegsel("de"), "de");
    EXPECT_EQ(tlm::KortsteTussenvoegsel("'t"), "'t");
    // Words of an infix are treated apart: "van" shrinks to "v", while "'t" is short already and
    // keeps its blank.
    EXPECT_EQ(tlm::KortsteTussenvoegsel("van 't"), "v 't");
    EXPECT_EQ(tlm::KortsteTussenvoegsel("d'"), "d'");
    EXPECT_EQ(tlm::KortsteTussenvoegsel("Van den"), "Van den");
}

// The forms keep fixed places in the list even when a step changes nothing: johanna's third and
// fourth are equal because "v" cannot become shorter. With `kort` the step of the initials is
// absent, so there are three forms and the same index means another step.
TEST(Namen, EenVolgordeVanInkorten) {
    const tlm::Naamdelen johanna{"Johanna Wilhelmina Frederika", "van", "Barneveld-Oudshoorn"};
    const tlm::Naamdelen jan{"Jan-Willem", "van 't", "Hoff-Smit"};
    const tlm::Naamdelen ingrid{"Ingrid", "de la", "Rie"};
    const tlm::Naamdelen francoise{QString::fromUtf16(u"Françoise"), "d'", QString::fromUtf16(u"Ancona-Lefébure")};
    EXPECT_EQ(tlm::NaamVormen(johanna),
              QStringList({"Johanna Wilhelmina Frederika van Barneveld-Oudshoorn", "J.W.F. van Barneveld-Oudshoorn",
                           "J.W.F. v Barneveld-Oudshoorn", "J.W.F. v Barneveld-Oudshoorn"}));
    EXPECT_EQ(tlm::NaamVormen(ingrid, true), QStringList({"de la Rie", "de la Rie", "dl Rie"}));
    EXPECT_EQ(tlm::NaamVormen(francoise).at(1), QString::fromUtf16(u"F. d'Ancona-Lefébure"));
    // Characters as the unit, "." as the mark. Figures counted by hand.
    const struct {
        tlm::Naamdelen a, b;
        int ruimte;
        bool kort;
        const char16_t* uit;
    } gevallen[] = {
        {johanna, jan, 200, false, u"Johanna Wilhelmina Frederika van Barneveld-Oudshoorn - Jan-Willem van 't Hoff-Smit"},
        // The longer player gives way first.
        {johanna, jan, 70, false, u"J.W.F. van Barneveld-Oudshoorn - Jan-Willem van 't Hoff-Smit"},
        {johanna, jan, 54, false, u"J.W.F. van Barneveld-Oudshoorn - J.W. van 't Hoff-Smit"},
        {johanna, jan, 50, false, u"J.W.F. v Barneveld-Oudshoorn - J.W. v 't Hoff-Smit"},
        // Then the surnames, each cut at its end; the initials stay.
        {johanna, jan, 45, false, u"J.W.F. v Barneveld-Oud. - J.W. v 't Hoff-Smit"},
        {johanna, jan, 40, false, u"J.W.F. v Barnevel. - J.W. v 't Hoff-Smit"},
        {ingrid, jan, 30, true, u"de la Rie - van 't Hoff-Smit"},
        {ingrid, jan, 25, true, u"dl Rie - v 't Hoff-Smit"},
        {ingrid, jan, 20, true, u"dl Rie - v 't Hoff."},
    };
    // At 50, johanna's "v" alone gives 28 + 3 + 21 = 52, so jan's infix shrinks too and 28 + 3 +
    // 19 fits exactly. At 45 the room beside the hyphen is 42; jan needs 19, which leaves 23 for
    // "J.W.F. v Barneveld-Oud.". In the last row "v 't Hoff-." would still fit, but a hyphen at
    // the cut is dropped, so the result has 19 characters in a room of 20.
    for (const auto& g : gevallen) {
        const QString verwacht = QString::fromUtf16(g.uit);
        SCOPED_TRACE(verwacht.toStdString());
        const QString uit = tlm::PasPaarNaam(g.a, g.b, g.ruimte, [](const QString& s) { return double(s.size()); },
                                             QStringLiteral("."), g.kort);
        EXPECT_EQ(uit, verwacht);
        EXPECT_LE(uit.size(), g.ruimte);
    }
    // One player: whole, initials, the surname cut with the initials before it.
    const auto tekens = [](const QString& s) { return double(s.size()); };
    // The rooms sit on the borders between the forms: the whole name has 27 characters and the
    // form with initials 21, so one less, 20, moves on to the short infix with 19. At 14, "J.W. v
    // 't " takes 10 and leaves three letters and the mark. At 8 those 10 no longer fit, and at 5
    // the infix with its blank would fill the room by itself.
    EXPECT_EQ(tlm::PasNaam(jan, 27, tekens, "."), "Jan-Willem van 't Hoff-Smit");
    EXPECT_EQ(tlm::PasNaam(jan, 21, tekens, "."), "J.W. van 't Hoff-Smit");
    EXPECT_EQ(tlm::PasNaam(jan, 20, tekens, "."), "J.W. v 't Hoff-Smit");
    EXPECT_EQ(tlm::PasNaam(jan, 14, tekens, "."), "J.W. v 't Hof.");
    // No room for a letter of the surname after the initials: without them, the infix shortest.
    EXPECT_EQ(tlm::PasNaam(jan, 8, tekens, "."), "v 't Ho.");
    // Not even after the infix: the surname alone.
    EXPECT_EQ(tlm::PasNaam(jan, 5, tekens, "."), "Hoff.");
}
