/*
 * Checks the ranks, pages, texts and layout of the individual standing. The print tests fill a
 * standing with MaakStand, give it to a document builder and play the document into an Opnamevlak,
 * which they then ask which texts were drawn, on which page and where. The ranking and name tests
 * call their function directly and compare strings. Tests that need member names or a club name
 * put them in the state of their own TestStaat before the call, so no test depends on what another
 * one left behind.
 */
#include "IndivStandTekening.h"

#include "Bestanden.h"
#include "Document.h"
#include "Opmaakkeuring.h"
#include "Opnamevlak.h"
#include "TestOmgeving.h"
#include "ToetsPaarnamen.h"

#include <QDir>
#include <gtest/gtest.h>

namespace indivstandtekening_test {

namespace {

// Builds a standing without any session files. Rows and columns count from 1: column 3 holds the
// player, column 4 the average, and session k stands in column k + 5, which is why the table is
// zittingen + 5 wide. Only column 6, the first session, gets a result, equal to the average, so
// every player has played exactly one session until a test fills more cells.
modIndivStand::IndivStand MaakStand(const QStringList& gemiddelden, int zittingen, bool butler = false) {
    modIndivStand::IndivStand s;
    s.AantalZittingen = zittingen;
    s.butler = butler;
    s.Lijnen = "A";
    // The day is k % 28 + 1, so it stays within 1 to 28 for any number of sessions: k = 1 gives
    // 2024-06-02, k = 27 gives 2024-06-28 and k = 28 starts again at 2024-06-01. From k = 29 on
    // dates repeat, so they cannot identify a session.
    for (int k = 1; k <= zittingen; ++k) s.ZittingLijst << QStringLiteral("2024-06-%1").arg(k % 28 + 1, 2, 10, QChar(u'0'));
    s.Tabel.maak(static_cast<int>(gemiddelden.size()), zittingen + 5);
    for (int r = 1; r <= gemiddelden.size(); ++r) {
        s.Tabel(r, 2) = QString::number(r);
        s.Tabel(r, 3) = QStringLiteral("Speler %1").arg(r);
        s.Tabel(r, 4) = gemiddelden.at(r - 1);
        s.Tabel(r, 6) = gemiddelden.at(r - 1);
    }
    return s;
}

// Equal averages share the rank of the first of them, in brackets, and the next player's rank
// counts everyone above: after two players at (3) comes 5, after three comes 6.
TEST(BepaalRangen, GedeeldeRangen) {
    auto labels = [](const modIndivStand::IndivStand& s, int minimum) {
        QStringList l;
        for (const auto& r : IndivStandTekening::BepaalRangen(s, minimum)) l << r.label;
        return l;
    };
    EXPECT_EQ(labels(MaakStand({"60", "55", "50", "50", "40"}, 1), 1), (QStringList{"1", "2", "(3)", "(3)", "5"}));
    EXPECT_EQ(labels(MaakStand({"60", "55", "50", "50", "50", "40"}, 1), 1),
              (QStringList{"1", "2", "(3)", "(3)", "(3)", "6"}));
    // Column 7 is the second session, so only row 2 has now played twice. With a minimum of 2 that
    // player gets rank 1 although 60 stands above him, because ranks are counted among the players
    // who qualify. A minimum of 3 leaves nobody and gives an empty list.
    auto s = MaakStand({"60", "55", "50"}, 3);
    s.Tabel(2, 7) = "50";
    EXPECT_EQ(labels(s, 2), QStringList{"1"});
    EXPECT_TRUE(labels(s, 3).isEmpty());
}

// Tests both sides of the page limits: 49 rows fill one portrait page and a 50th opens a second,
// while in landscape 31 rows already need two pages. The averages fall by 0.5 from 70 to 45.5, so
// no two players are equal.
TEST(IndivPrint, PaginasEnKolommen) {
    talmoro::TestStaat ts;
    QStringList gem;
    for (int i = 0; i < 50; ++i) gem << QString::number(70 - i * 0.5);
    EXPECT_EQ(IndivStandTekening::RijenPerPagina(false), 49);
    EXPECT_EQ(IndivStandTekening::RijenPerPagina(true), 30);
    {
        auto s = MaakStand(gem.mid(0, 49), 3);
        IndivStandTekening::Opties o;
        EXPECT_EQ(IndivStandTekening::MaakPrintDocument(ts.st, s, o)->aantalPaginas(), 1);
        auto s2 = MaakStand(gem, 3);
        auto doc = IndivStandTekening::MaakPrintDocument(ts.st, s2, o);
        EXPECT_EQ(doc->aantalPaginas(), 2);
        tlm::Opnamevlak v;
        tlm::TekenDocument(*doc, v);
        // The second page must repeat the title as well as carry the one row that did not fit.
        EXPECT_NE(v.zoekTekst("Indiv. Competitiestand", 2), nullptr);
        EXPECT_NE(v.zoekTekst("Speler 50", 2), nullptr);
        EXPECT_EQ(v.zoekTekst("Z1"), nullptr);   // without session columns
    }
    // Thirty session columns turn the sheet to landscape, and even then they do not all fit: the
    // heading stops at Z27 and the text >Z30 tells the reader that the sessions run on to 30.
    auto s = MaakStand(gem.mid(0, 31), 30);
    IndivStandTekening::Opties o;
    o.zittingKolommen = true;
    auto doc = IndivStandTekening::MaakPrintDocument(ts.st, s, o);
    EXPECT_EQ(doc->formaat(1).stand(), tlm::Stand::Liggend);
    EXPECT_EQ(doc->aantalPaginas(), 2);
    tlm::Opnamevlak v;
    tlm::TekenDocument(*doc, v);
    EXPECT_NE(v.zoekTekst("Z27", 1), nullptr);
    EXPECT_EQ(v.zoekTekst("Z28", 1), nullptr);
    EXPECT_NE(v.zoekTekst(">Z30", 1), nullptr);
    EXPECT_NE(v.zoekTekst("voor lijn: A    "), nullptr);
}

// A Butler average can be negative and must appear as it stands in the table. The test also rules
// out 498,75, which is 500 - 1,25, so a value shifted by 500 may not reach the sheet.
TEST(IndivPrint, ButlerWaarden) {
    const talmoro::Landinstelling nl("nl_NL");   // a Dutch machine: a decimal comma
    talmoro::TestStaat ts;
    auto s = MaakStand({"3", "-1,25"}, 1, true);
    IndivStandTekening::Opties o;
    auto doc = IndivStandTekening::MaakVoorbeeldDocument(ts.st, s, o);
    tlm::Opnamevlak v;
    tlm::TekenDocument(*doc, v);
    EXPECT_NE(v.zoekTekst("-1,25"), nullptr);
    EXPECT_EQ(v.zoekTekst("498,75"), nullptr);
    EXPECT_NE(v.zoekTekst("GemIMP"), nullptr);
    EXPECT_NE(v.zoekTekstMet("(Butlertelling)"), nullptr);
}

// Every player of the names table, as member (by key) and as Stepbridge name: the name ends
// left of the average, on the sheet with and without session columns.
TEST(IndivPrint, ElkeNaamEindigtVoorHetGemiddelde) {
    const talmoro::Landinstelling nl("nl_NL");   // a Dutch machine: a decimal comma
    talmoro::TestStaat ts;
    QStringList namen;
    for (const auto& paar : tlm::toets::ToetsPaarnamen())
        for (const auto& d : {paar.eerste, paar.tweede}) namen << tlm::VolleNaam(d);
    QStringList gem;
    for (int i = 0; i < namen.size(); ++i) gem << QString::number(70 - i);
    // Each average is a different whole number, 70 for row 1, 69 for row 2 and so on, so that the
    // average's text can serve below to find a player's row on the sheet.
    auto s = MaakStand(gem, 3);
    for (int r = 1; r <= namen.size(); ++r) {
        // The cell holds the member key as text and the name is stored under that key, so the
        // drawn name has to come through the lookup in SpelerNamen.
        ts.st.SpelerNamen.zet(100000 + r, namen[r - 1]);
        s.Tabel(r, 3) = QString::number(100000 + r);
    }
    for (const bool kolommen : {false, true}) {
        SCOPED_TRACE(kolommen ? "met zittingkolommen" : "zonder");
        IndivStandTekening::Opties o;
        o.zittingKolommen = kolommen;
        tlm::Opnamevlak v;
        tlm::TekenDocument(*IndivStandTekening::MaakPrintDocument(ts.st, s, o), v);
        for (int r = 1; r <= namen.size(); ++r) {
            const QString gemiddelde = QString::number(70 - (r - 1)) + ",00 %";
            const auto* g = v.zoekTekst(gemiddelde);
            ASSERT_NE(g, nullptr) << gemiddelde.toStdString();
            // Takes the texts within 1.0 above and below the average, that is, the other cells of
            // the same row.
            const auto rij = v.tekstenInBand(1, g->y - 1.0, g->y + g->hoogte + 1.0);
            QString getekend;
            for (const auto& t : rij) {
                // Keeps what starts at 23 (12 + 11) or further right but before the average, which
                // leaves the name. The 1e-9 keeps a text that starts at exactly 23 from dropping
                // out through rounding. The pieces are joined, so a name drawn in several parts is
                // still compared as a whole.
                if (t.links < 12 + 11 - 1e-9 || t.links >= g->links) continue;
                getekend += t.tekst;
                EXPECT_LE(t.rechts(), g->links) << t.tekst.toStdString();
            }
            EXPECT_FALSE(getekend.isEmpty()) << namen[r - 1].toStdString();
            // What was cut shows the name's beginning, or its first names as initials.
            const tlm::Naamdelen eerste = tlm::NaamdelenUitTekst(tlm::SplitsPaarNaam(namen[r - 1]).first);
            EXPECT_TRUE(namen[r - 1].startsWith(getekend.left(4)) ||
                        (!eerste.voornaam.isEmpty() && getekend.startsWith(tlm::Voorletters(eerste.voornaam))))
                << getekend.toStdString();
        }
    }
}

// With the Stepbridge option off only a member key is translated, and a number without a stored
// name, such as 250000, comes back unchanged.
TEST(SpelerTekst, SleutelsEnStepnamen) {
    talmoro::TestStaat ts;
    ts.st.SpelerNamen.zet(12, "Jan Smit");
    const QStringList step = {"jsmit = Jan Smit", "12 Abc = Els Bos"};
    EXPECT_EQ(IndivStandTekening::SpelerTekst(ts.st, "12", step, false), "Jan Smit");
    // A Stepbridge name that begins with digits is no member key.
    EXPECT_EQ(IndivStandTekening::SpelerTekst(ts.st, "12 Abc", step, true), "Els Bos");
    EXPECT_EQ(IndivStandTekening::SpelerTekst(ts.st, "JSMIT", step, true), "Jan Smit");
    EXPECT_EQ(IndivStandTekening::SpelerTekst(ts.st, "onbekend", step, true), "onbekend");
    EXPECT_EQ(IndivStandTekening::SpelerTekst(ts.st, "250000", step, false), "250000");
}

// A Stepbridge name shows a member only when it is that member's Stepbridge name or full
// name (letter case aside); a short name that stands inside another entry stays as it is.
TEST(SpelerTekst, AlleenEenGelijkeStepnaam) {
    talmoro::TestStaat ts;
    // The order matters: AnnekeB comes before B, so a search for any entry containing a "B" would
    // stop at the wrong member.
    const QStringList step = {"AnnekeB = Anneke Brouwer", "bartdv = Bart de Vries", "B = Bea Bos", "ElsM = Els Mulder"};
    const struct {
        const char* cel;
        const char* getoond;
    } gevallen[] = {
        {"AnnekeB", "Anneke Brouwer"}, {"annekeb", "Anneke Brouwer"}, {" ANNEKEB ", "Anneke Brouwer"},
        {"Anneke Brouwer", "Anneke Brouwer"}, {"anneke brouwer", "Anneke Brouwer"},
        {"A", "A"},             // in "AnnekeB = Anneke Brouwer", but no one's name
        {"Anneke", "Anneke"},   // part of a name
        {"Brouwer", "Brouwer"},
        {"nekeB", "nekeB"},
        {"B", "Bea Bos"},       // the member whose Stepbridge name it is, not the first that holds a "B"
        {"bartdv 61,25", "bartdv 61,25"},
        {"Els", "Els"},
        {"", ""},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(IndivStandTekening::SpelerTekst(ts.st, QString::fromUtf8(g.cel), step, true), QString::fromUtf8(g.getoond))
            << g.cel;
    // Outside Stepbridge mode no cell is looked up.
    EXPECT_EQ(IndivStandTekening::SpelerTekst(ts.st, "AnnekeB", step, false), "AnnekeB");
}

// Of the four lines only one may give an entry: the first has no member fields, the member Els Bos
// has an empty field where the other has jsmit, and the last line is too short to hold that field.
// The infix "van" has to end up in the full name.
TEST(SpelerTekst, LeesStepNamen) {
    talmoro::TestStaat ts;
    ts.st.SpelersMap = ts.pad("TLMspelers");
    QDir().mkpath(ts.st.SpelersMap);
    // An assertion rather than an expectation, because without the file the comparison below says
    // nothing.
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(
        ts.st.SpelersMap + "/TLMspelers.txt",
        {"HKEY=3", "x,1,x,Jan,van,Smit,0612,j@x.nl,x,x,x,x,x,jsmit,x,x,x,123", "x,2,x,Els,,Bos,,,x,x,x,x,x,,x,x,x,1",
         "kort,3"}));
    EXPECT_EQ(IndivStandTekening::LeesStepNamen(ts.st), QStringList{"jsmit = Jan van Smit"});
}

// The standing with the club's longest names and club name, a long name of its own and the
// Butler count, on paper (with and without session columns, portrait and landscape) and on
// the preview: no text over another, over a rule or past the paper.
TEST(IndivPrint, LangeNamenOpmaak) {
    const talmoro::Landinstelling nl("nl_NL");
    const auto& lang = tlm::toets::LangeSpelers();
    struct Geval {
        const char* wat;
        int zittingen;
        bool kolommen;
        bool butler;
        bool voorbeeld;
        QString naam;
        QString lijnen;
    };
    const std::vector<Geval> gevallen = {
        {"staand", 3, false, false, false, "", "A"},
        {"met zittingen", 12, true, false, false, tlm::toets::LangeZittingnaam(), "ABC"},
        {"liggend butler", 20, true, true, false, tlm::toets::LangeZittingnaam(), "A"},
        {"voorbeeld", 20, true, true, true, "", "AB"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        talmoro::TestStaat ts;
        ts.st.ClubNaam = tlm::toets::LangeClubnaam();
        QStringList gem;
        for (int i = 0; i < 8; ++i) gem << QString::number(g.butler ? 3 - i : 62 - i);
        auto s = MaakStand(gem, g.zittingen, g.butler);
        s.Lijnen = g.lijnen;
        for (int r = 1; r <= gem.size(); ++r) {
            // The remainder keeps the index within the list whatever its length; row 1 takes the
            // second name when there are at least two.
            ts.st.SpelerNamen.zet(100000 + r, tlm::VolleNaam(lang[static_cast<size_t>(r) % lang.size()]));
            s.Tabel(r, 3) = QString::number(100000 + r);
            // Fills every session cell, including the one MaakStand set, with a wide value so that
            // the columns are tested at their tightest.
            for (int k = 1; k <= g.zittingen; ++k) s.Tabel(r, k + 5) = g.butler ? "-12,25" : "55,55";
        }
        IndivStandTekening::Opties o;
        o.naam = g.naam;
        o.datum = "dinsdag 5 maart 2024";
        o.zittingKolommen = g.kolommen;
        const auto doc = g.voorbeeld ? IndivStandTekening::MaakVoorbeeldDocument(ts.st, s, o)
                                     : IndivStandTekening::MaakPrintDocument(ts.st, s, o);
        tlm::Opnamevlak v;
        tlm::TekenDocument(*doc, v);
        // Comparing the joined faults with an empty string makes a failure print each fault,
        // followed by the drawn texts.
        EXPECT_EQ(tlm::toets::Opmaakfouten(v).join(u'\n').toStdString(), "") << tlm::toets::Teksten(v).toStdString();
    }
}

}  // namespace

}  // namespace indivstandtekening_test
