/*
 * Checks the printed member list from row choice to drawn page. Lid and Tabel build small inputs;
 * the documents are then drawn on a recording surface, where texts and shapes are looked up by
 * page and compared in millimetres. Most expected positions are written as plain sums of margin,
 * header band and row height at scale 1, so a change to those measures in the layout breaks them
 * here. The last test hands whole documents with long names to a general layout check.
 */
#include "modLedenlijst.h"

#include "Opmaakkeuring.h"
#include "Opnamevlak.h"
#include "TestOmgeving.h"

#include <gtest/gtest.h>

namespace modledenlijst_test {

using namespace rosterix;
using namespace rosterix::modLedenlijst;

namespace {

// Sets just the four fields that the choice and the sort look at.
Rij Lid(const QString& groep, const QString& voor, const QString& achter, const QString& sub = {}) {
    Rij r;
    r[kGroep] = groep;
    r[kVoornaam] = voor;
    r[kAchternaam] = achter;
    r[kNBBgr] = sub;
    return r;
}

// The number in each surname equals its row number, so finding "Smit56" on a page shows where row
// 56 landed.
PrintTabel Tabel(int n) {
    PrintTabel t;
    t.GekozenRubrieken = {QStringLiteral("Voornaam"), QStringLiteral("Achternaam")};
    t.SubgroepTekst = QStringLiteral("Subgroep(en): ");
    for (int i = 1; i <= n; ++i) t.PrintDim.push_back({QStringLiteral("Jan"), QStringLiteral("Smit%1").arg(i)});
    return t;
}

}  // namespace

TEST(Ledenlijst, RegelsPerPaginaPerSchaal) {
    // Worked out for 1.3 in landscape: (190 - 19.5 - 5.85) / 5.85 = 28.1, so 28. Portrait at 1.0
    // comes to exactly 55 and guards the rounding tolerance.
    const struct { double schaal; int staand, liggend; } gevallen[] = {
        {0.7, 80, 55}, {0.8, 69, 48}, {0.9, 61, 42}, {1.0, 55, 37}, {1.1, 49, 34}, {1.2, 45, 30}, {1.3, 41, 28}};
    for (const auto& g : gevallen) {
        EXPECT_EQ(RegelsPerPagina(g.schaal, tlm::Stand::Staand), g.staand) << g.schaal;
        EXPECT_EQ(RegelsPerPagina(g.schaal, tlm::Stand::Liggend), g.liggend) << g.schaal;
    }
    EXPECT_EQ(Schalen().size(), 7);
}

TEST(Ledenlijst, StandVolgtDeTabelbreedte) {
    // Starts as true, so the first check fails if KiesStand leaves the flag untouched instead of
    // clearing it.
    bool teBreed = true;
    EXPECT_EQ(KiesStand(180.0, &teBreed), tlm::Stand::Staand);
    EXPECT_FALSE(teBreed);
    // A tenth of a millimetre over the 180 limit turns the page, but the table still fits.
    EXPECT_EQ(KiesStand(180.1, &teBreed), tlm::Stand::Liggend);
    EXPECT_FALSE(teBreed);
    EXPECT_EQ(KiesStand(267.0, &teBreed), tlm::Stand::Liggend);
    EXPECT_FALSE(teBreed);
    // Past 267 the direction can't change any more; only the flag tells that columns will be lost.
    EXPECT_EQ(KiesStand(267.1, &teBreed), tlm::Stand::Liggend);
    EXPECT_TRUE(teBreed);
}

TEST(Ledenlijst, SubgroepenRijenEnVolgorde) {
    TestStaat t;
    // The subgroups are given untidily: " b" and "B" must merge, "a" must become "A" and the empty
    // one "GEEN". Kees belongs to another group and must not turn up.
    t.st.SpelerTabel = {Lid("Gr05-", "Piet", "de Vries", " b"), Lid("Gr05-", "Jan", "smit", ""),
                        Lid("Gr06-", "Kees", "Aap", "A"), Lid("Gr05-", "Anna", "Smit", "a"),
                        Lid("Gr05-", "Bob", "Bakker", "B")};
    EXPECT_EQ(VulSubgroepen(t.st, QStringLiteral("Gr05-Leden")),
              (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("GEEN")}));

    // The lower-case title shows that SorteerHP finds its column whatever the case.
    const QStringList titels{QStringLiteral("Voornaam"), QStringLiteral("achternaam")};
    // GEEN lets Jan through and A lets Anna through; Piet and Bob are both in B and drop out.
    PrintTabel p = GroepsNamenNaarPrintDim(t.st, QStringLiteral("Gr05-Leden"), {kVoornaam, kAchternaam}, titels,
                                           {QStringLiteral("GEEN"), QStringLiteral("A")});
    // The subgroups are printed in the order they were passed, not sorted.
    EXPECT_EQ(p.SubgroepTekst, QStringLiteral("Subgroep(en): GEEN + A"));
    SorteerHP(p);
    ASSERT_EQ(p.PrintDim.size(), 2u);
    // "smit" and "Smit" are equal names: member-table order stays.
    EXPECT_EQ(p.PrintDim[0][0], QStringLiteral("Jan"));
    EXPECT_EQ(p.PrintDim[1][0], QStringLiteral("Anna"));

    // An empty subgroup list means no filter, so all four members of group 05 are expected.
    PrintTabel alle = GroepsNamenNaarPrintDim(t.st, QStringLiteral("Gr05-Leden"), {kAchternaam}, {titels[1]}, {});
    SorteerHP(alle);
    ASSERT_EQ(alle.PrintDim.size(), 4u);
    EXPECT_EQ(alle.PrintDim[0][0], QStringLiteral("Bakker"));
    // The order is Bakker, de Vries, smit, Smit: Anna comes after Jan because equal names keep
    // their table order.
    EXPECT_EQ(alle.PrintDim[3][0], QStringLiteral("Smit"));
}

TEST(Ledenlijst, PaginaKopRubriekenEnRegels) {
    // 56 rows are one more than a portrait page holds at scale 1, which forces a second page with
    // a single row.
    LedenlijstDocument doc(Tabel(56), 1.0, {QStringLiteral("Talmoro"), QStringLiteral("Gr01-Leden"),
                                            QStringLiteral("17-12-2026")});
    const BladLayout& l = doc.layout();
    EXPECT_EQ(l.formaat.stand(), tlm::Stand::Staand);
    EXPECT_EQ(l.regelsPerPagina, 55);
    ASSERT_EQ(doc.aantalPaginas(), 2);
    tlm::Opnamevlak v;
    tlm::TekenDocument(doc, v);
    ASSERT_EQ(v.aantalPaginas(), 2);

    const tlm::Tekenopdracht* app = v.zoekTekst(QStringLiteral("Talmoro"), 1);
    ASSERT_NE(app, nullptr);
    // Left margin 15 plus the 1 mm that PrintKop keeps inside the frame.
    EXPECT_NEAR(app->x, 16.0, 1e-6);
    EXPECT_NEAR(app->y, 15.0, 1e-6);
    EXPECT_DOUBLE_EQ(app->lettertype.punten, 8.0);
    // The heading's frame: as wide as the table, or as its texts need (the group and the
    // subgroups side by side).
    const auto randen = v.vanSoort(tlm::Opdrachtsoort::Rechthoek, 1);
    ASSERT_FALSE(randen.empty());
    // Relies on the header frame being the first rectangle drawn on the page; drawing another one
    // earlier would make this measure the wrong box.
    const double kop = randen[0].breedte;
    EXPECT_NEAR(randen[0].y, 15.0, 1e-6);
    EXPECT_GE(kop, l.breedte - 1e-9);
    const tlm::Tekenopdracht* datum = v.zoekTekst(QStringLiteral("17-12-2026"), 1);
    ASSERT_NE(datum, nullptr);
    // The date is right-aligned, half a millimetre inside the frame.
    EXPECT_NEAR(datum->rechts(), 15.0 + kop - 0.5, 1e-6);
    const tlm::Tekenopdracht* titel = v.zoekTekst(QStringLiteral("Spelerinformatie"), 1);
    ASSERT_NE(titel, nullptr);
    EXPECT_NEAR(titel->links + titel->breedte / 2, 15.0 + kop / 2, 1e-6);
    // Top margin 15 plus 3.8; the group line further down sits at 15 + 10.5 = 25.5.
    EXPECT_NEAR(titel->y, 18.8, 1e-6);
    EXPECT_FALSE(titel->lettertype.vet);
    ASSERT_NE(v.zoekTekst(QStringLiteral("Groep:  Gr01-Leden"), 1), nullptr);
    EXPECT_NEAR(v.zoekTekst(QStringLiteral("Groep:  Gr01-Leden"), 1)->y, 25.5, 1e-6);

    const tlm::Tekenopdracht* kol = v.zoekTekst(QStringLiteral("Achternaam"), 1);
    ASSERT_NE(kol, nullptr);
    EXPECT_TRUE(kol->lettertype.vet);
    // Achternaam is the second chosen column, and RegNr takes the first place, so it lies between
    // x[2] and x[3] with its title centred.
    EXPECT_NEAR(kol->links + kol->breedte / 2, 15.0 + (l.x[2] + l.x[3]) / 2, 1e-6);
    EXPECT_NEAR(l.x[3], l.breedte, 1e-9);
    // The widest of a column is its widest cell or its bold title, plus two margins.
    EXPECT_GT(l.x[3] - l.x[2], kol->breedte + 1.6 - 1e-6);

    // Page 1: rows 1..55; the first row's top lies under the heading band.
    EXPECT_NE(v.zoekTekst(QStringLiteral("Smit55"), 1), nullptr);
    EXPECT_EQ(v.zoekTekst(QStringLiteral("Smit56"), 1), nullptr);
    // The first row lies below the top margin (15), the header band (15) and the column titles
    // (4.5): from 34.5 to 39 mm.
    const auto rij1 = v.tekstenInBand(1, 15.0 + 15.0 + 4.5, 15.0 + 15.0 + 9.0);
    // The row number, the first name and the surname.
    ASSERT_EQ(rij1.size(), 3u);
    EXPECT_EQ(rij1[0].tekst, QStringLiteral("1"));
    // Cells start one cell margin, 0.8 mm, inside their column.
    EXPECT_NEAR(rij1[1].x, 15.0 + l.x[1] + 0.8, 1e-6);
    // Page 2 starts at 56, alone.
    const auto rij56 = v.tekstenInBand(2, 15.0 + 15.0 + 4.5, 15.0 + 15.0 + 9.0);
    ASSERT_EQ(rij56.size(), 3u);
    EXPECT_EQ(rij56[0].tekst, QStringLiteral("56"));
    EXPECT_EQ(rij56[2].tekst, QStringLiteral("Smit56"));
    // The five header texts are the program name, the date, the title, the group and the
    // subgroups.
    EXPECT_EQ(v.tekstenOpPagina(2).size(), 5u + 3u + 3u);   // header, headings, one row
    // The heading band is filled grey.
    const auto vlakken = v.vanSoort(tlm::Opdrachtsoort::Vlak, 1);
    ASSERT_EQ(vlakken.size(), 1u);
    EXPECT_EQ(vlakken[0].kleur, QColor(220, 220, 220));
}

TEST(Ledenlijst, EmptyCellsDrawNothingAndLimitOfThirtyPages) {
    // 31 full pages, one more than the limit, with no partly filled page.
    PrintTabel t = Tabel(31 * 55);
    t.PrintDim[0][0].clear();
    LedenlijstDocument doc(std::move(t), 1.0, {});
    // The layout reports the real number of pages; only the document cuts it to the limit.
    EXPECT_EQ(doc.layout().paginas, 31);
    EXPECT_EQ(doc.aantalPaginas(), kPaginaLimiet);
    tlm::Opnamevlak v;
    tlm::TekenDocument(doc, v, 1, 1);
    const auto rij1 = v.tekstenInBand(1, 34.5, 39.0);
    // The row number and the surname remain: an empty cell records no text at all, not an empty
    // one.
    ASSERT_EQ(rij1.size(), 2u);
    EXPECT_EQ(rij1[1].tekst, QStringLiteral("Smit1"));
}

TEST(Ledenlijst, LandscapeWithSmallerMargins) {
    PrintTabel t = Tabel(40);
    // One wide cell is enough, as the widest cell sets the width of its column; sixty capitals W
    // push the table past 180 mm.
    t.PrintDim[0][1] = QString(60, u'W');
    LedenlijstDocument doc(std::move(t), 1.0, {});
    const BladLayout& l = doc.layout();
    EXPECT_GT(l.breedte, 180.0);
    EXPECT_EQ(l.formaat.stand(), tlm::Stand::Liggend);
    EXPECT_DOUBLE_EQ(l.formaat.marges.boven, 10.0);
    EXPECT_EQ(l.regelsPerPagina, 37);
    // 40 rows at 37 a page: (40 + 36) / 37 gives 2.
    EXPECT_EQ(doc.aantalPaginas(), 2);
}

// The member list with a club's longest names: few columns under a long heading, many
// columns in landscape, more than landscape holds; at every scale nothing over another text,
// across a rule or past the paper.
TEST(Ledenlijst, OpmaakMetLangeNamen) {
    // Fills each column by its title. Titles not named below, such as Telef, Div1 and Div2, get
    // the phone number, so a new title needs no extra branch to be filled.
    const auto rijen = [](const QStringList& rubrieken) {
        PrintTabel t;
        t.GekozenRubrieken = rubrieken;
        t.SubgroepTekst = QStringLiteral("Subgroep(en): DINSDAGAVOND + DONDERDAGMIDDAG + ZONDAG-VIERTALLEN");
        for (const auto& d : tlm::toets::LangeSpelers()) {
            QStringList r;
            for (const QString& k : rubrieken) {
                if (k == u"Voornaam") r << d.voornaam;
                else if (k == u"Tusv") r << d.tussenvoegsel;
                else if (k == u"Achternaam") r << d.achternaam;
                else if (k == u"Email") r << (d.achternaam + QStringLiteral("@bridgeclub-hoekje-zwaan.nl")).toLower();
                else if (k == u"Adres") r << QStringLiteral("Burgemeester van Oldenbarneveltstraat 123-bis");
                else if (k == u"Plaats") r << QStringLiteral("'s-Hertogenbosch");
                else r << QStringLiteral("06-12345678");
            }
            t.PrintDim.push_back(r);
        }
        return t;
    };
    const QStringList weinig{QStringLiteral("Voornaam")};
    const QStringList veel{"Voornaam", "Tusv", "Achternaam", "Telef", "Email", "Plaats"};
    const QStringList teVeel{"Voornaam", "Tusv", "Achternaam", "Telef", "Email", "Adres", "Plaats", "Div1", "Div2"};
    // Three column sets at three scales make nine documents, each judged on its own.
    for (const QStringList& kolommen : {weinig, veel, teVeel})
        for (const double schaal : {0.7, 1.0, 1.3}) {
            LedenlijstDocument doc(rijen(kolommen), schaal,
                                   {QStringLiteral("Rosterix"), QStringLiteral("Gr01-") + tlm::toets::LangeClubnaam(),
                                    QStringLiteral("17-12-2026")});
            tlm::Opnamevlak v;
            tlm::TekenDocument(doc, v);
            // First name, infix and surname each in a column of their own.
            const tlm::toets::Naamkeuring velden{.spelers = tlm::toets::NaamVelden(tlm::toets::LangeSpelers(), true),
                                                 .vloer = 6.0 * schaal};
            // All findings are joined into one text, so a failure shows them together with the
            // column count and scale that caused them.
            const QString fouten = tlm::toets::Opmaakfouten(v, velden).join(u'\n');
            EXPECT_TRUE(fouten.isEmpty()) << fouten.toStdString() << "\n" << kolommen.size() << " kolommen, schaal " << schaal;
        }
}

}  // namespace modledenlijst_test
