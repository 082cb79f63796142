/*
 * Exercises the correction grid from table to paint. GridStaat supplies a small table, BouwGrid
 * turns it into a grid, and TekenGrid paints that on a recording surface whose texts, lines and
 * colours are then looked up. Hit testing, the menu rules, MinZit.txt and the TNM and BUM toggles
 * are checked without painting. The last test repeats building and painting with long names and
 * several text sizes.
 */
#include "modCompGrid.h"

#include "Bestanden.h"
#include "Namen.h"
#include "Opmaakkeuring.h"
#include "Opnamevlak.h"
#include "TestOmgeving.h"
#include "modCompstand.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modcompgrid_test {

namespace {

// Three pairs in lines A, B and C with one session in columns 8 to 10. The marks in columns 6 and
// 10 are left empty, and the pair number "05" and the average "52,3" are stored in a form that
// differs from what the grid shows.
struct GridStaat : talmoro::TestStaat {
    GridStaat() {
        st.DecimaalTeken = u',';
        st.ActCompZitting = 1;
        st.CorrectieTabel.maak(3, 10);
        const char* letters[] = {"A", "B", "C"};
        for (int r = 1; r <= 3; ++r) {
            auto& t = st.CorrectieTabel;
            t(r, 1) = QString::number(r);
            t(r, 2) = letters[r - 1];
            t(r, 3) = "05";
            t(r, 4) = "100001";
            t(r, 5) = "100002";
            t(r, 7) = "52,3";
            t(r, 8) = "52,49";
            t(r, 9) = "24";
        }
    }
};

TEST(CompGrid, CeltekstenEnKolommen) {
    GridStaat t;
    modCompGrid::Opties o;
    auto g = modCompGrid::BouwGrid(t.st, o);
    EXPECT_EQ(g.cel(1, 2), "A5");
    EXPECT_EQ(g.cel(1, 7), "52,30");
    EXPECT_EQ(g.cel(1, 8), "52,49");
    EXPECT_EQ(g.kop, QStringList({"", "Nr", "PaNr", "Sp1ID", "Sp2ID", "Paarnamen", "Bijz", "Gemid%", "Zit-1", "Sp", "Bijz"}));
    EXPECT_EQ(g.breedte[3], 0);
    EXPECT_EQ(g.breedte[4], 0);
    // Both key columns have width 0, so column 5 begins at the left edge of column 3.
    EXPECT_DOUBLE_EQ(g.links[5], g.links[3]);
    // No text gives the minimum of 5, plus a margin of 1 on both sides.
    EXPECT_DOUBLE_EQ(g.breedte[10], 7);   // an empty 'Bijz' column
    EXPECT_DOUBLE_EQ(g.breedte[2], 8);
    EXPECT_DOUBLE_EQ(g.breedte[7], 17);
    EXPECT_DOUBLE_EQ(g.regelHoogte, 4.7);
    struct Geval {
        const char* afr;
        bool gem;
        int ho;
        const char* score;
        const char* gemTekst;
        double rh;
    } gevallen[] = {{"0", true, 12, "52", "52,30", 5.2}, {"3", false, 9, "52,490", "52,30000", 4.5}, {"2", true, 11, "52,49", "52,30", 4.9}};
    for (const auto& c : gevallen) {
        o.afronden = c.afr;
        o.gemAfronden = c.gem;
        o.tekstHoogte = c.ho;
        o.verbergKol34 = false;
        g = modCompGrid::BouwGrid(t.st, o);
        EXPECT_EQ(g.cel(1, 8), c.score);
        EXPECT_EQ(g.cel(1, 7), c.gemTekst);
        EXPECT_DOUBLE_EQ(g.regelHoogte, c.rh);
        EXPECT_GT(g.breedte[3], 0);
    }
}

TEST(CompGrid, KleurenLijnenEnKeuze) {
    GridStaat t;
    modCompGrid::Opties o;
    const auto g = modCompGrid::BouwGrid(t.st, o);
    tlm::Opnamevlak v;
    modCompGrid::TekenGrid(v, g, o, -1);
    // A text that was not painted gives an invalid colour, which equals neither blue nor black, so
    // the comparison fails instead of crashing on a null pointer.
    const auto kleurVan = [&](const QString& s) {
        const auto* op = v.zoekTekst(s);
        return op ? op->kleur : QColor();
    };
    EXPECT_EQ(kleurVan("A5"), QColor(0, 0, 255));
    EXPECT_EQ(kleurVan("B5"), QColor(Qt::black));
    EXPECT_EQ(kleurVan("C5"), QColor(0, 0, 255));
    // The keys are hidden by default, so their texts must not reach the surface at all.
    EXPECT_FALSE(v.zoekTekst("100001"));
    // A black separator above every row of a new line.
    int zwart = 0;
    // Only horizontal lines count: the heavier session lines are black too, but they run down,
    // with y and y2 apart. Three pairs in three different lines give three separators.
    for (const auto& l : v.vanSoort(tlm::Opdrachtsoort::Lijn))
        if (l.kleur == QColor(Qt::black) && l.y == l.y2) ++zwart;
    EXPECT_EQ(zwart, 3);
    // Clicks.
    EXPECT_EQ(modCompGrid::RijBij(g, 5 + 4.7 * 1.5), 1);
    // Half a millimetre past the left edge lies within the column; past the right edge of the
    // table no column is found and the answer is 0.
    EXPECT_EQ(modCompGrid::KolomBij(g, g.links[6] + 0.5), 6);
    EXPECT_EQ(modCompGrid::KolomBij(g, g.tabelBreedte + 1), 0);
    const auto gewoon = modCompGrid::MenuVoor(10, false);
    EXPECT_TRUE(gewoon.tnm && gewoon.zitCorr && gewoon.zitScore && !gewoon.bum);
    const auto butler = modCompGrid::MenuVoor(10, true);
    EXPECT_TRUE(butler.tnm && !butler.zitCorr && !butler.zitScore);
    const auto paar = modCompGrid::MenuVoor(6, true);
    EXPECT_TRUE(paar.bum && !paar.compCorr && !paar.compScore && !paar.tnm);
}

TEST(CompGrid, MinZitBestandEnTnm) {
    GridStaat t;
    t.st.CompsMap = t.pad("Comps");
    t.st.ActieveCompetitie = "Najaar";
    t.st.ActCompRonde = 1;
    QDir().mkpath(t.st.CompsMap + "/Najaar/Ronde-1");
    // The round folder exists but holds no MinZit.txt yet, which must read as nothing and not as
    // position 0.
    EXPECT_FALSE(modCompGrid::LeesMinZit(t.st));
    ASSERT_TRUE(modCompGrid::SchrijfMinZit(t.st, 2));
    QFile f(t.st.CompsMap + "/Najaar/Ronde-1/MinZit.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(" 2\r\n"));
    EXPECT_EQ(modCompGrid::LeesMinZit(t.st), 2);
    // TNM on a session, then off: score and boards come back from the copy.
    t.st.CorrectieTabelKopie = t.st.CorrectieTabel;
    modCompGrid::WisselTNM(t.st, 1, 10);
    EXPECT_EQ(t.st.CorrectieTabel(1, 10), "TNM");
    // Emptying score and boards by hand stands for what may happen to them while the mark is set;
    // the second toggle has to fetch both from the copy taken before.
    t.st.CorrectieTabel(1, 8).clear();
    t.st.CorrectieTabel(1, 9).clear();
    modCompGrid::WisselTNM(t.st, 1, 10);
    EXPECT_EQ(t.st.CorrectieTabel(1, 10), "");
    EXPECT_EQ(t.st.CorrectieTabel(1, 8), "52,49");
    EXPECT_EQ(t.st.CorrectieTabel(1, 9), "24");
    // A correction in the pair's cell does not survive two toggles, unlike the session's score and
    // boards above.
    t.st.CorrectieTabel(1, 6) = "+2";
    modCompGrid::WisselBUM(t.st, 1);
    EXPECT_EQ(t.st.CorrectieTabel(1, 6), "BUM");
    modCompGrid::WisselBUM(t.st, 1);
    EXPECT_EQ(t.st.CorrectieTabel(1, 6), "");
}

}  // namespace

// The correction grid of the competition window as it is painted, with a club's longest
// names in every text size: each pair within its column, nothing past the painted area.
TEST(CompGrid, LangeNamenInHetRaster) {
    GridStaat t;
    const auto& spelers = tlm::toets::LangeSpelers();
    // The keys are 100002 and 100003 for row 1, up to 100006 and 100007 for row 3, so no two rows
    // share a player. The remainder by 4 wraps the last partner round to the first name.
    for (int r = 1; r <= 3; ++r) {
        t.st.CorrectieTabel(r, 4) = QString::number(100000 + 2 * r);
        t.st.CorrectieTabel(r, 5) = QString::number(100001 + 2 * r);
        t.st.SpelerNamen.zet(100000 + 2 * r, tlm::VolleNaam(spelers[static_cast<size_t>(r % 4)]));
        t.st.SpelerNamen.zet(100001 + 2 * r, tlm::VolleNaam(spelers[static_cast<size_t>((r + 1) % 4)]));
    }
    for (const int hoogte : {9, 10, 12}) {
        for (const bool verberg : {true, false}) {
            modCompGrid::Opties o;
            o.tekstHoogte = hoogte;
            o.verbergKol34 = verberg;
            const auto g = modCompGrid::BouwGrid(t.st, o);
            // The surface is exactly as large as the grid says it needs, so anything painted
            // beyond those sizes can be reported.
            tlm::Opnamevlak v(tlm::Paginaformaat{g.breedteVlak(), g.hoogte(), {}});
            modCompGrid::TekenGrid(v, g, o, 1);
            const QStringList fouten = tlm::toets::Opmaakfouten(v);
            EXPECT_TRUE(fouten.isEmpty()) << fouten.join("\n").toStdString() << "\nhoogte " << hoogte;
            // Without this the layout check could pass on a grid that shows bare keys instead of
            // the long names.
            EXPECT_NE(v.zoekTekstMet("Hendrikus"), nullptr) << tlm::toets::Teksten(v).toStdString();
        }
    }
}

}  // namespace modcompgrid_test
