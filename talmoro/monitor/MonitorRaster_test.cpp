#include "MonitorRaster.h"

#include "Getallen.h"
#include "Opmaakkeuring.h"
#include "Opnamevlak.h"
#include "Staat.h"
#include "TestOmgeving.h"
#include "ToetsLeden.h"
#include "modCTroutines.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace MonitorRaster_test {

using namespace modMonitorRaster;
using talmoro::TestStaat;

struct LijnOpzet {
    int tafels, rondes, spr;
};

// A session whose lines play synthetic schemas 501, 502, ...: in round r at table t pair
// 2t - 1 (NS) meets pair 2t (EW), with board set ((t + r - 2) mod rounds) + 1.
struct RasterStaat : TestStaat {
    explicit RasterStaat(const std::vector<LijnOpzet>& lijnen) {
        st.ZittingenMap = map.path() + QStringLiteral("/Zittingen");
        st.ActieveZitting = QStringLiteral("Ras");
        QDir().mkpath(st.ZittingenMap + QStringLiteral("/Ras"));
        st.LijnTabel.maak(static_cast<int>(lijnen.size()), 15);
        QString schemas;
        for (size_t i = 0; i < lijnen.size(); ++i) {
            const int l = static_cast<int>(i) + 1;
            const auto& o = lijnen[i];
            auto& lt = st.LijnTabel;
            lt(l, 2) = QChar(64 + l);
            lt(l, 3) = QString::number(2 * o.tafels);
            lt(l, 5) = QString::number(o.rondes);
            lt(l, 6) = QString::number(o.spr);
            lt(l, 7) = "0";
            lt(l, 12) = QString::number(500 + l);
            lt(l, 13) = QString::number(o.tafels);
            lt(l, 14) = QString::number(o.rondes);
            lt(l, 15) = "0";
            schemas += tlm::MetNullen(500 + l, 8) + "P00R00T00G00##S\r\nSchemanr\r\nT\r\n";
            for (int r = 1; r <= o.rondes; ++r) {
                QString regel = QStringLiteral("Ronde %1").arg(r, 2);
                for (int t = 1; t <= o.tafels; ++t)
                    regel += QStringLiteral("|%1-%2:%3").arg(2 * t - 1, 2).arg(2 * t, 2).arg(QChar(u'A' + (t + r - 2) % o.rondes));
                schemas += regel + "\r\n";
            }
            schemas += "\r\n";
        }
        QFile f(pad("Schemas.txt"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(schemas.toLatin1());
    }
    RasterGeometrie teken(const QString& lijnen, RasterOpties o = {}) {
        return Teken(st, data, kleuren, cache, vlak, lijnen, o);
    }
    modMonitor::MonitorData data;
    modMonitor::MonitorKleuren kleuren = modMonitor::VulKleurenDims();
    SchemaCache cache;
    tlm::Opnamevlak vlak;
};

TEST(MonitorRaster, TweeLijnenVanZevenRonden) {
    RasterStaat s({{4, 7, 3}, {4, 7, 3}});
    const RasterGeometrie g = s.teken("0102");
    EXPECT_DOUBLE_EQ(266, g.hoogte);
    ASSERT_EQ(3u, g.LijnVakken.size());
    EXPECT_DOUBLE_EQ(12, g.LijnVakken[1].boven);
    EXPECT_DOUBLE_EQ(142.5, g.LijnVakken[2].boven);
    EXPECT_DOUBLE_EQ(147.5, g.LijnVakken[2].boven + g.TafelKopHoogte);
    const tlm::Tekenopdracht* kop = s.vlak.zoekTekst("Lijn B");
    ASSERT_NE(nullptr, kop);
    EXPECT_DOUBLE_EQ(135.5, kop->y);
    EXPECT_NE(nullptr, s.vlak.zoekTekst("NBB-schemanr: 502"));
    EXPECT_NE(nullptr, s.vlak.zoekTekst("Geen spelverdelingen:"));
    EXPECT_NE(nullptr, s.vlak.zoekTekst("Arb.score"));
}

TEST(MonitorRaster, RijhoogteVolgtDeOpties) {
    const struct {
        bool namen, spellen;
        double hoogte;
    } gevallen[] = {{true, true, 15.5}, {true, false, 10.5}, {false, true, 10}, {false, false, 5}};
    for (const auto& c : gevallen) {
        RasterStaat s({{2, 3, 2}});
        const RasterGeometrie g = s.teken("01", {c.namen, c.spellen, false});
        EXPECT_DOUBLE_EQ(c.hoogte, g.RondeHoogte);
        EXPECT_EQ(c.spellen, s.vlak.zoekTekst("Contrazit") != nullptr);
    }
}

TEST(MonitorRaster, SpelbreedteOpSchermEnPapier) {
    const struct {
        LijnOpzet lijn;
        bool printer;
        double spel;
        tlm::Stand stand;
    } gevallen[] = {{{4, 3, 4}, false, 5, tlm::Stand::Staand},     {{4, 3, 3}, false, 17.0 / 3, tlm::Stand::Staand},
                    {{9, 3, 4}, true, 5, tlm::Stand::Staand},      {{10, 3, 4}, true, 5, tlm::Stand::Liggend},
                    {{14, 3, 4}, true, 4.75, tlm::Stand::Liggend}, {{16, 3, 4}, true, 4.25, tlm::Stand::Liggend}};
    for (const auto& c : gevallen) {
        RasterStaat s({c.lijn});
        const RasterGeometrie g = s.teken("01", {true, true, c.printer});
        EXPECT_DOUBLE_EQ(c.spel, g.LijnVakken[1].spelBreedte) << c.lijn.tafels;
        if (c.printer) EXPECT_EQ(c.stand, s.vlak.formaatVanPagina(1).stand()) << c.lijn.tafels;
        if (c.lijn.tafels == 16) {
            EXPECT_DOUBLE_EQ(288, g.LijnVakken[1].rechts);
            EXPECT_DOUBLE_EQ(1, g.schaal);   // it fits: documented sizes
        }
    }
    RasterStaat smal({{1, 2, 2}});
    EXPECT_DOUBLE_EQ(150, smal.teken("01").breedte);
}

TEST(MonitorRaster, TeGrootVoorHetPapierWordtVerkleind) {
    RasterStaat s({{18, 14, 4}});
    const RasterGeometrie g = s.teken("01", {true, true, true});
    ASSERT_LT(g.schaal, 1);
    tlm::Opnamevlak papier(tlm::Paginaformaat::A4(tlm::Stand::Liggend));
    SchaalOpname(s.vlak, g.schaal, papier);
    for (const auto& o : papier.opdrachten()) {
        EXPECT_LE(std::max(o.x, o.x2) + (o.soort == tlm::Opdrachtsoort::Lijn ? 0 : o.breedte), 297.01);
        EXPECT_LE(std::max(o.y, o.y2) + (o.soort == tlm::Opdrachtsoort::Lijn ? 0 : o.hoogte), 210.01);
    }
}

TEST(MonitorRaster, SpelnummersEnKleurPerContract) {
    RasterStaat s({{2, 3, 3}});
    modCtrImport::BCtabelT t;
    modCtrImport::BCrij r;
    // Round 1, table 2 plays set B (boards 4-6): board 5 not played, board 6 wrong direction.
    r[2] = "1", r[3] = "2", r[4] = "1", r[7] = "5", r[9] = "NG";
    t.rijen.push_back(r);
    r[1] = "7_CONTRAZIT", r[7] = "6", r[9] = "3";
    t.rijen.push_back(r);
    s.data.zetTabel(t);
    s.teken("01");
    const auto vlakken = s.vlak.vanSoort(tlm::Opdrachtsoort::Vlak);
    const auto heeft = [&](const QColor& k, double b) {
        return std::any_of(vlakken.begin(), vlakken.end(), [&](const auto& o) { return o.kleur == k && std::abs(o.breedte - b) < 1e-9; });
    };
    EXPECT_TRUE(heeft(QColor(255, 0, 0), 17.0 / 3));     // red board box
    EXPECT_TRUE(heeft(QColor(128, 255, 128), 17.0 / 3)); // played
    EXPECT_EQ(1, std::count_if(vlakken.begin(), vlakken.end(), [](const auto& o) {
                  return o.kleur == QColor(255, 0, 0) && std::abs(o.hoogte - 5.0 / 3) < 1e-9 && o.y < 60;   // the legend lies lower
              }));
    for (const char* spel : {"4", "5", "6"}) EXPECT_NE(nullptr, s.vlak.zoekTekst(spel));
}

TEST(MonitorRaster, KlikOpSpelPaarEnSerie) {
    RasterStaat s({{3, 4, 3}, {3, 4, 3}});
    const RasterGeometrie g = s.teken("0102");
    const LijnVak& b = g.LijnVakken[1];
    const double top = b.boven + g.TafelKopHoogte;
    // Round 3, table 2 plays set ((2 + 3 - 2) mod 4) + 1 = D: boards 10-12 (set starts at 10).
    const double x0 = g.RasterLinks + b.tafelBreedte;
    const double ySpel = top + 2 * g.RondeHoogte + g.SpelBandOffset + 2;
    Klik k = LosKlikOp(g, x0 + 2.5 * b.spelBreedte, ySpel);
    EXPECT_EQ(KlikVak::Spel, k.vak);
    EXPECT_EQ(1, k.lijn);
    EXPECT_EQ(3, k.ronde);
    EXPECT_EQ(2, k.tafel);
    EXPECT_EQ(12, k.spel);
    EXPECT_EQ(" 3- 4:D|10#03", k.tafelInfo);
    // The heading row and the round labels give round 0 and table 0.
    k = LosKlikOp(g, x0 + 1, b.boven + 1);
    EXPECT_EQ(0, k.ronde);
    EXPECT_EQ(KlikVak::Geen, k.vak);
    k = LosKlikOp(g, b.links + 1, ySpel);
    EXPECT_EQ(0, k.tafel);
    // The set box.
    const double yPaar = top + 2 * g.RondeHoogte + g.NaamBandHoogte + 2;
    k = LosKlikOp(g, x0 + 2 * g.PaarVakBreedte + 1, yPaar);
    EXPECT_EQ(KlikVak::Serie, k.vak);
    EXPECT_EQ("D", k.serie);
    EXPECT_EQ(3u, KnipperSerie(g, 1, "D").size());   // rounds 2, 3 and 4 play D
    // NS pair 5 of line B (table 3): every box of pair 5 in line B.
    const LijnVak& b2 = g.LijnVakken[2];
    const double top2 = b2.boven + g.TafelKopHoogte;
    k = LosKlikOp(g, g.RasterLinks + 2 * b2.tafelBreedte + 1, top2 + g.NaamBandHoogte + 2);
    EXPECT_EQ(KlikVak::NZ, k.vak);
    EXPECT_EQ(2, k.lijn);
    EXPECT_EQ(5, k.nz);
    const auto marks = KnipperPaar(g, 2, 5);
    ASSERT_EQ(4u, marks.size());
    EXPECT_DOUBLE_EQ(8.5, marks[0].width());
    EXPECT_DOUBLE_EQ(7, marks[0].height());
    EXPECT_DOUBLE_EQ(g.RasterLinks + 2 * b2.tafelBreedte - 1, marks[0].left());
    EXPECT_DOUBLE_EQ(top2 + g.NaamBandHoogte - 1, marks[0].top());
}

TEST(MonitorRaster, CombitafelGeeftPositie) {
    RasterStaat s({{1, 2, 3}});
    s.st.LijnTabel(1, 7) = "1";
    modCTroutines::MaakCTspecsTabel(s.st);
    s.st.CTspecsTabel[1](1, 3) = "A";
    s.st.CTspecsTabel[1](1, 4) = "B";
    s.st.CTspecsTabel[1](1, 9) = "13";
    s.st.CTspecsTabel[1](1, 10) = "15";
    s.st.CTspecsTabel[1](1, 5) = "2";
    s.st.CTspecsTabel[1](1, 6) = "7";
    s.st.CombiTafelLijnen = QStringList{QString(), "AB"};
    const RasterGeometrie g = s.teken("01");
    EXPECT_NE(nullptr, s.vlak.zoekTekst("Lijn A = CombiTafel (A-B)"));
    EXPECT_EQ(nullptr, s.vlak.zoekTekstMet("NBB-schemanr"));
    EXPECT_NE(nullptr, s.vlak.zoekTekst("14"));
    const LijnVak& b = g.LijnVakken[1];
    const Klik k = LosKlikOp(g, g.RasterLinks + 2.5 * b.spelBreedte, b.boven + g.TafelKopHoogte + g.SpelBandOffset + 2);
    EXPECT_EQ(1, k.combi);
    EXPECT_EQ(3, k.spel);
}

// The pair names of the table in the grid's cells, on the screen and on paper (narrower
// cells): infix and surname of both players from the register, within the cell.
TEST(MonitorRaster, PaarnamenBinnenHunVak) {
    for (const auto& [tafels, printer] : {std::pair{4, false}, std::pair{4, true}, std::pair{16, true}}) {
        SCOPED_TRACE(tafels);
        RasterStaat s({{tafels, 3, 3}});
        talmoro::toets::ZetToetsParen(s.st);
        s.teken("01", {true, true, printer});
        EXPECT_EQ(tlm::toets::NamenOverDeKolom(s.vlak, tlm::toets::HeeftToetsNaam), QStringList());
        const auto paren = tlm::toets::GetoondeParen(s.vlak, 1, [](const tlm::Tekenopdracht& o, const tlm::toets::ToetsPaar& p) {
            // The register's infixes stay with the surname, in their short form where the cell
            // asks for it.
            if (p.tweede.achternaam == "Fuente")
                EXPECT_TRUE(o.tekst.contains(" - de la") || o.tekst.contains(" - dl ")) << o.tekst.toStdString();
        });
        // Each of the 7 pairs in each of the 3 rounds.
        EXPECT_EQ(paren.size(), 7u * 3u);
    }
}

// The grid as the monitor prints it (one line on A4, shrunk to the page when it is wider),
// with the club's longest names in its cells: no text over another or past the paper, each
// pair by infix and surname (the grid's own form), whole or cut with the mark.
TEST(MonitorRaster, LangeNamenOpmaak) {
    for (const int tafels : {4, 16}) {
        SCOPED_TRACE(tafels);
        RasterStaat s({{tafels, 3, 3}});
        const auto& lang = tlm::toets::LangeSpelers();
        talmoro::toets::ZetLangeParen(s.st, 2 * tafels);
        const RasterGeometrie g = s.teken("01", {true, true, true});
        tlm::Opnamevlak papier(s.vlak.formaatVanPagina(1));
        if (g.schaal < 1) SchaalOpname(s.vlak, g.schaal, papier);
        const tlm::Opnamevlak& blad = g.schaal < 1 ? papier : s.vlak;
        // The grid's cells are small: its floor is the grid's own size, shrunk with the page.
        tlm::toets::Naamkeuring namen;
        namen.korteVorm = true;
        namen.vloer = 0;
        // The "-" between the two pair numbers stands on the border of their boxes by design.
        QStringList fouten = tlm::toets::Opmaakfouten(blad, namen);
        fouten.removeIf([](const QString& f) { return f.contains(QStringLiteral(": - | rand op x = ")); });
        EXPECT_EQ(fouten.join(u'\n').toStdString(), "") << tlm::toets::Teksten(blad).toStdString();
        EXPECT_NE(blad.zoekTekstMet(tlm::AfgekorteNaam(lang[1]).left(4)), nullptr) << tlm::toets::Teksten(blad).toStdString();
    }
}

}  // namespace MonitorRaster_test
