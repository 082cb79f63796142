/*
 * Runs the layout check and the name check on drawings whose faults are known beforehand. Each
 * table entry holds a function that draws on a fresh recording surface; the check reads that
 * recording, and its faults are compared by number for the layout and by wording for the names.
 * Entries without faults matter as much as the others, since they keep the checks from flagging
 * good layouts. The test in the middle pins the long sample names, the first pair of which the
 * name drawings spell out again.
 */
#include "Opmaakkeuring.h"

#include <QImage>

#include <gtest/gtest.h>

namespace opmaakkeuring_test {

namespace {

using tlm::Opnamevlak;
using tlm::toets::Opmaakfouten;

// Each drawing is made by hand with its places in mm, so what overlaps is known apart from
// the check: a row of a table, a heading over a name, a name past its card's frame.
TEST(Opmaakkeuring, VindtWatOverElkaarLigtEnNietsAnders) {
    // `fouten` is the exact number: 0 guards against a false alarm, 1 also against one overlap
    // being reported twice, once from each side.
    struct Geval {
        const char* wat;
        std::function<void(Opnamevlak&)> teken;
        int fouten;
    };
    const QImage logo(40, 20, QImage::Format_RGB32);
    const std::vector<Geval> gevallen = {
        {"a table row and the next at the font's own height",
         [](Opnamevlak& v) {
             v.zetLettertype({"Arial", 10});
             // Rows exactly one text height apart touch without overlapping. The frame starts 2 mm
             // above the first row and ends at 42 + 3h, 2 mm below the last one.
             const double h = v.tekstHoogte();
             for (int r = 0; r < 3; ++r) {
                 v.tekst(20, 40 + r * h, QStringLiteral("Jansen - Smit"));
                 v.tekst(120, 40 + r * h, QStringLiteral("57,12%"), tlm::Uitlijning::Rechts);
             }
             v.rechthoek(15, 38, 110, 3 * h + 4);
         },
         0},
        {"two rows a little closer than the font's height",
         [](Opnamevlak& v) {
             v.zetLettertype({"Arial", 10});
             v.tekst(20, 40, QStringLiteral("Jansen"));
             // The second row starts a fifth of the text height inside the first, and that much
             // must still pass.
             v.tekst(20, 40 + 0.8 * v.tekstHoogte(), QStringLiteral("Smit"));
         },
         0},
        {"the club name over the session name",
         [](Opnamevlak& v) {
             v.zetLettertype({"Arial", 12, true});
             v.tekst(20, 20, QStringLiteral("Bridgeclub De Zwaan 's-Hertogenbosch"));
             // Starts 40 mm after the club name, which at 12 points bold is longer than that.
             v.tekst(60, 20, QStringLiteral("Demo dinsdag"));
         },
         1},
        {"a name under the logo",
         [&logo](Opnamevlak& v) {
             v.tekst(20, 20, QStringLiteral("Paar A2: Anne-Marie van den Heuvel-Brinkhorst"));
             // The picture covers 40 to 60 mm across and 18 to 28 mm down, so the text that starts
             // at (20, 20) runs into it.
             v.afbeelding(40, 18, 20, 10, logo);
         },
         1},
        {"a name through its card's frame",
         [](Opnamevlak& v) {
             v.rechthoek(10, 10, 40, 30);
             // The frame ends at 10 + 40 = 50 mm, which leaves 38 mm for a name that needs more.
             v.tekst(12, 20, QStringLiteral("Johanna Wilhelmina van Barneveld-Oudshoorn-Hoogendijk"));
         },
         1},
        {"a title past the paper's right edge",
         [](Opnamevlak& v) {
             v.zetLettertype({"Arial", 20, true});
             // The surface is A4 by default, 210 mm wide, so from 150 mm only 60 mm are left.
             v.tekst(150, 10, QStringLiteral("Paren-kampioenschap 2026"));
         },
         1},
        {"the same text twice in one place",
         [](Opnamevlak& v) {
             v.tekst(20, 20, QStringLiteral("Uitslag"));
             // Equal text shifted by 0.1 mm counts as one text drawn twice, not as two texts in
             // each other's way.
             v.tekst(20.1, 20, QStringLiteral("Uitslag"));
         },
         0},
    };
    for (const Geval& g : gevallen) {
        // A new surface for each case, so no font or drawing carries over into the next one.
        Opnamevlak v;
        g.teken(v);
        EXPECT_EQ(Opmaakfouten(v).size(), g.fouten) << g.wat << ": " << Opmaakfouten(v).join(" / ").toStdString();
    }
}

TEST(Opmaakkeuring, DeLangeNamenZijnZoLangAlsDeClubZeHeeft) {
    EXPECT_EQ(tlm::toets::LangeZittingnaam().size(), 70);
    EXPECT_EQ(tlm::toets::LangePaarnaam(0),
              QString::fromUtf16(u"Hendrikus Antonius Maria van 't Veld-Groot Wassink - Geertruida van der "
                                 u"Meulen-Schuttevaer-Zwanenburg"));
    // 50 characters for the first player, 3 for " - " and 48 for the second.
    EXPECT_EQ(tlm::toets::LangePaarnaam(0).size(), 101);
    EXPECT_EQ(tlm::toets::LangePaarnaam(2), "Cornelia van den Bosch-Hoogeveen-Schimmelpenninck - P. Janssen");
    EXPECT_EQ(tlm::SplitsPaarNaam(tlm::toets::LangePaarnaam(3)).second, QString::fromUtf16(u"Françoise d'Ancona-Lefébure"));
    // Only the " - " with blanks parts the players; the hyphens inside this name must survive the
    // split.
    EXPECT_EQ(tlm::SplitsPaarNaam(tlm::toets::LangePaarnaam(7)).second,
              QString::fromUtf16(u"Maria-José Oosterhout-van Schaijk"));
}

// Each drawing of a name is made by hand, with its places in mm and what it shows written
// out, so whether it is whole, cut with the mark or left with room is known apart from the
// check.
TEST(Opmaakkeuring, VindtElkeNaamDieNietHeelOfGemerktIs) {
    const QString hendrikus = QString::fromUtf16(u"Hendrikus Antonius Maria van 't Veld-Groot Wassink");
    const QString geertruida = QStringLiteral("Geertruida van der Meulen-Schuttevaer-Zwanenburg");
    // The mark for a cut name is the single character U+2026, not three full stops.
    const QString k = QString(QChar(0x2026));
    struct Geval {
        const char* wat;
        std::function<void(Opnamevlak&)> teken;
        QStringList fouten;   // what each fault says after the text
        bool korteVorm = false;
    };
    const std::vector<Geval> gevallen = {
        {"the whole pair in its column, the next column after it",
         [&](Opnamevlak& v) {
             // At 7 points the whole pair passes, although the column has some room left; compare
             // the whole name in 4 points further down.
             v.zetLettertype({"Arial Narrow", 7});
             v.tekst(20, 40, hendrikus + " - " + geertruida);
             v.tekst(150, 40, QStringLiteral("57,12%"));
         },
         {}},
        {"each player cut with the mark up to the next column",
         [&](Opnamevlak& v) {
             v.zetLettertype({"Arial Narrow", 6});
             const QString t = "Paar A5: H.A.M. van 't Veld-Gr" + k + " - G. van der Meulen-Sch" + k;
             // `tekst` gives the place where the text ends. Putting the next column 1.5 mm after
             // it leaves no room for more of the name, so only the way of cutting is judged.
             const double eind = v.tekst(20, 40, t);
             v.tekst(eind + 1.5, 40, QStringLiteral("57,12%"));
         },
         {}},
        {"the surnames cut while the first names stand written out",
         [&](Opnamevlak& v) {
             v.zetLettertype({"Arial Narrow", 6});
             // Differs from the case before in the first names: these must become initials before
             // a surname may lose letters.
             const QString t = "Paar A5: Hendrikus Antonius Maria van 't V" + k + " - Geertruida van der Meulen-Sch" + k;
             const double eind = v.tekst(20, 40, t);
             v.tekst(eind + 1.5, 40, QStringLiteral("57,12%"));
         },
         {"ingekort voor de achternaam"}},
        {"a first name cut before the surname begins",
         [&](Opnamevlak& v) {
             v.zetLettertype({"Arial Narrow", 6});
             const double eind = v.tekst(20, 40, "Hendrikus Anto" + k);
             v.tekst(eind + 1.5, 40, QStringLiteral("57,12%"));
         },
         {"ingekort voor de achternaam"}},
        {"a name drawn smaller than its row with room beside it",
         [&](Opnamevlak& v) {
             v.zetLettertype({"Arial", 8});
             // Tells the surface that the row is meant for 10 points while the name is drawn in 8.
             // It goes back to 0 before the percentage, which belongs to the next column.
             v.zetRijPunten(10);
             v.tekst(20, 40, geertruida);
             v.zetRijPunten(0);
             v.zetLettertype({"Arial", 10});
             v.tekst(150, 40, QStringLiteral("57,12%"));
         },
         {"te klein met ruimte"}},
        {"both first names left out without a mark",
         [](Opnamevlak& v) {
             // Both players lack their first name, yet the expected list has one fault for the
             // whole text.
             v.tekst(20, 40, QStringLiteral("Paar A5: van 't Veld-Groot Wassink - van der Meulen-Schuttevaer-Zwanenburg"));
         },
         {"zonder voornaam"}},
        {"the same short names where the list shows infix and surname",
         [](Opnamevlak& v) {
             // Passes only through `korteVorm`, set in the last field of this case; it also allows
             // "vd" for "van der".
             v.tekst(20, 40, QStringLiteral("van 't Veld-Groot Wassink - vd Meulen-Schuttevaer-Zwanenburg"));
         },
         {},
         true},
        {"a name cut without the mark",
         [](Opnamevlak& v) {
             // Both halves stop in the middle of a surname with nothing to show it, which again
             // gives one fault for the text.
             v.tekst(20, 40, QStringLiteral("Hendrikus Antonius Maria van 't - Geertruida van der Meulen"));
         },
         {"zonder \u2026"}},
        {"a name cut with the mark while 60 mm beside it are empty",
         [&](Opnamevlak& v) {
             v.zetLettertype({"Arial Narrow", 6});
             // The next column starts at 150 mm, so nothing forced the cut.
             v.tekst(20, 40, "G. van der Meulen-Sch" + k);
             v.tekst(150, 40, QStringLiteral("57,12%"));
         },
         {"ingekort met ruimte"}},
        {"a session name right-aligned and cut with 50 mm free before it",
         [&](Opnamevlak& v) {
             v.zetLettertype({"Arial Narrow", 10});
             v.tekst(20, 20, QStringLiteral("Paar A1"));
             // Right-aligned text grows to the left, so the room that counts here lies between
             // "Paar A1" and the start of the name.
             v.tekst(190, 20, "H.A.M. van 't Veld" + k, tlm::Uitlijning::Rechts);
         },
         {"ingekort met ruimte"}},
        {"a whole name in 4 points with 80 mm beside it",
         [&](Opnamevlak& v) {
             v.zetLettertype({"Arial Narrow", 4});
             v.tekst(20, 40, geertruida);
             v.tekst(150, 40, QStringLiteral("57,12%"));
         },
         {"te klein met ruimte"}},
        {"a whole name in 4 points between two rules that hold it tight",
         [&](Opnamevlak& v) {
             v.zetLettertype({"Arial Narrow", 4});
             const double eind = v.tekst(20, 40, geertruida);
             // The rules stand half a millimetre from either end of the name and run past it above
             // and below. With no room to grow, even 4 points must pass.
             v.lijn(19.5, 38, 19.5, 45);
             v.lijn(eind + 0.5, 38, eind + 0.5, 45);
             v.tekst(eind + 1, 40, QStringLiteral("57,12%"));
         },
         {}},
        {"two players whose first names begin alike",
         [](Opnamevlak& v) {
             // "Cornelis" and "Cornelia" share their first seven letters, so neither may be taken
             // for a cut form of the other. "P. Janssen" is whole as it stands: the sample names
             // hold it with just an initial.
             v.tekst(20, 40, QStringLiteral("Cornelis Johannes van Oldenbarnevelt-Schimmelpenninck - P. Janssen"));
             v.tekst(20, 50, QStringLiteral("Cornelia van den Bosch-Hoogeveen-Schimmelpenninck"));
         },
         {}},
        {"a name over two lines at a blank",
         [](Opnamevlak& v) {
             v.tekst(20, 40, QStringLiteral("Hendrikus Antonius Maria van"));
             v.tekst(20, 44, QStringLiteral("'t Veld-Groot Wassink"));
         },
         {}},
    };
    for (const Geval& g : gevallen) {
        Opnamevlak v;
        g.teken(v);
        tlm::toets::Naamkeuring n;
        n.korteVorm = g.korteVorm;
        const QStringList fouten = tlm::toets::Naamfouten(v, n);
        QStringList wat;
        for (const QString& f : fouten) {
            // Keeps the part after the last " | " and then drops everything from the first " (",
            // so a fault ending in "| te klein met ruimte (...)" compares as "te klein met
            // ruimte". Measured values can thus change without breaking the cases.
            QString w = f.section(QStringLiteral(" | "), -1);
            w = w.section(QStringLiteral(" ("), 0, 0);
            wat << w;
        }
        // Comparing whole lists checks the number and the order of the faults too.
        EXPECT_EQ(wat, g.fouten) << g.wat << ": " << fouten.join(" / ").toStdString();
        // The layout check holds the name check.
        for (const QString& f : fouten) EXPECT_TRUE(Opmaakfouten(v, n).contains(f)) << g.wat;
    }
}

}  // namespace

}  // namespace opmaakkeuring_test
