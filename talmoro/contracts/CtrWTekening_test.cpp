#include "CtrWTekening.h"

#include "Opmaakkeuring.h"
#include "Opnamevlak.h"
#include "Staat.h"
#include "TestOmgeving.h"
#include "modLeesCtrTbvWijz.h"

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace ctrwtekening_test {

namespace {

// Line `lijn` of 4 tables, 1 round, 3 boards a round; pair 8 sits out at table 4.
struct Rooster {
    talmoro::TestStaat ts;
    talmoro::Staat& st = ts.st;
    modLeesCtrTbvWijz::CtrWTabelT& t = st.CtrWTabel;
    explicit Rooster(int lijn, const QString& stilzit) {
        st.LijnTabel.maak(lijn, 15);
        st.LijnTabel(lijn, 3) = "8";
        st.LijnTabel(lijn, 6) = "3";
        st.LijnTabel(lijn, 14) = "1";
        st.LijnTabel(lijn, 15) = stilzit;
        t.maak(lijn, 12);
        int r = 0;
        for (int tafel = 1; tafel <= 4; ++tafel)
            for (int b = 1; b <= 3; ++b) {
                ++r;
                const QStringList velden{QString::number(r), QString::number(lijn), QString::number(tafel), "1",
                                         QString::number(tafel), QString::number(9 - tafel),
                                         QString::number(3 * tafel - 3 + b), "N", "4", "H", "", "C", "", ""};
                for (int f = 1; f <= 14; ++f) t(lijn, r, f) = velden[f - 1];
            }
        t(lijn, 12, 14) = "ContraZit";
    }
};

TEST(CtrWTekening, StilzittafelWordtLeeggemaaktEnDoorgekruist) {
    Rooster r(1, "8");   // table 1 seats pair 1 against pair 8
    tlm::Opnamevlak vlak;
    const auto stil = CtrWTekening::ToonCtrW(r.st, r.t, 1, 12, vlak);
    for (int j = 1; j <= 12; ++j) EXPECT_EQ(stil[static_cast<size_t>(j)], j <= 3) << j;
    for (int j = 1; j <= 3; ++j) {
        EXPECT_TRUE(r.t(1, j, 9).isEmpty());
        EXPECT_EQ(r.t(1, j, 7), QString::number(j));   // the board stays
    }
    EXPECT_EQ(r.t(1, 4, 9), "4");
    EXPECT_EQ(vlak.zoekTeksten("Stilzit-tafel").size(), 3u);
    EXPECT_EQ(r.t(1, 12, 14), "ContraZit");
}

// An adjusted score's split stands within its own column, whole ("ARBS" and "NZ60OW40" ran
// together over two columns as "ARBSNZ60OW40"); the longest splits too.
TEST(CtrWTekening, ArbitraleScoreBinnenZijnKolom) {
    for (const char* splits : {"NZ60OW40", "NZ100OW0", "NZ40OW60", "NZ50OW50"}) {
        SCOPED_TRACE(splits);
        Rooster r(1, "0");
        r.t(1, 1, 9) = "ARBS";
        r.t(1, 1, 10) = splits;
        r.t(1, 1, 8) = "";
        tlm::Opnamevlak vlak;
        CtrWTekening::ToonCtrW(r.st, r.t, 1, 12, vlak);
        EXPECT_EQ(tlm::toets::Opmaakfouten(vlak), QStringList());
        const auto& K = CtrWTekening::KolomGrenzen();
        const tlm::Tekenopdracht* arbs = vlak.zoekTekst("ARBS");
        const tlm::Tekenopdracht* split = vlak.zoekTekst(splits);
        ASSERT_NE(arbs, nullptr) << tlm::toets::Teksten(vlak).toStdString();
        ASSERT_NE(split, nullptr) << tlm::toets::Teksten(vlak).toStdString();
        EXPECT_GE(split->links, K[9] - 1e-9);
        EXPECT_LE(split->rechts(), K[10] + 1e-9);
        EXPECT_LE(arbs->rechts(), K[9] + 1e-9);
        EXPECT_LT(arbs->rechts(), split->links);
    }
}

TEST(CtrWTekening, GeenStilzitBijNul) {
    for (const char* s : {"0", ""}) {
        Rooster r(1, s);
        tlm::Opnamevlak vlak;
        CtrWTekening::ToonCtrW(r.st, r.t, 1, 12, vlak);
        EXPECT_TRUE(vlak.zoekTeksten("Stilzit-tafel").empty());
        EXPECT_EQ(r.t(1, 1, 9), "4");
    }
}

TEST(CtrWTekening, SpelnummerWitOpRoodEnBlauw) {
    struct Geval {
        int lijn;
        QColor kleur;
        QString tekst;
    } gevallen[] = {{1, Qt::white, "A1"}, {2, Qt::white, "B1"}, {3, Qt::black, "C1"}, {7, Qt::white, "G1"},
                    {26, Qt::white, "Z1"}, {6, Qt::black, "F1"}};
    for (const auto& g : gevallen) {
        Rooster r(g.lijn, "0");
        tlm::Opnamevlak vlak;
        CtrWTekening::ToonCtrW(r.st, r.t, g.lijn, 12, vlak);
        const auto* t = vlak.zoekTekst(g.tekst);
        ASSERT_NE(t, nullptr) << g.lijn;
        EXPECT_EQ(t->kleur, g.kleur) << g.lijn;
    }
}

TEST(CtrWTekening, ParenVanOmEnOmSterkerGeel) {
    Rooster r(1, "0");
    tlm::Opnamevlak vlak;
    CtrWTekening::ToonCtrW(r.st, r.t, 1, 12, vlak);
    std::vector<double> sterk;
    for (const auto& o : vlak.vanSoort(tlm::Opdrachtsoort::Vlak))
        if (o.kleur == QColor(255, 255, 128)) sterk.push_back(o.y);
    // Blocks 1 and 3 (rows 1-3 and 7-9).
    ASSERT_EQ(sterk.size(), 2u);
    EXPECT_DOUBLE_EQ(sterk[0], 0.0);
    EXPECT_DOUBLE_EQ(sterk[1], 6 * 4.5);
}

TEST(CtrWTekening, Kolomgrenzen) {
    const auto& K = CtrWTekening::KolomGrenzen();
    EXPECT_DOUBLE_EQ(K[6], 55.0);
    EXPECT_DOUBLE_EQ(K[7], 68.0);
    EXPECT_DOUBLE_EQ(K[14], 162.0);
}

}  // namespace

// The panels of the contract window as they are painted: the column headings, and the
// grid of a line with a sit-out table and with the players of an individual session, every
// text within its column and on the panel.
TEST(CtrWTekening, SchermvlakkenZonderOverlap) {
    tlm::Opnamevlak koppen(tlm::Paginaformaat{CtrWTekening::RasterBreedte + 0.5, CtrWTekening::KopHoogte, {}});
    CtrWTekening::ToonKolomkoppen(koppen);
    EXPECT_TRUE(tlm::toets::Opmaakfouten(koppen).isEmpty()) << tlm::toets::Opmaakfouten(koppen).join("\n").toStdString();
    for (const int indiv : {0, 1}) {
        Rooster r(1, "8");
        r.st.IndivSchema = indiv;
        r.st.RondeTafelParen.maak(1, 8);
        for (int p = 1; p <= 8 && indiv; ++p) r.st.RondeTafelParen.zet(1, p, 2, QStringLiteral("%1,%2").arg(10 + p).arg(20 + p));
        for (int j = 4; j <= 12; ++j) r.t(1, j, 14) = QStringLiteral("ContraZit");
        tlm::Opnamevlak raster(tlm::Paginaformaat{CtrWTekening::RasterBreedte, 13 * CtrWTekening::RijHoogte, {}});
        CtrWTekening::ToonCtrW(r.st, r.t, 1, 12, raster);
        const QStringList fouten = tlm::toets::Opmaakfouten(raster);
        EXPECT_TRUE(fouten.isEmpty()) << fouten.join("\n").toStdString() << "\nindividueel " << indiv;
        EXPECT_EQ(raster.zoekTeksten("Stilzit-tafel").size(), 3u);
    }
}

}  // namespace ctrwtekening_test
