#include "modOntbrCtr.h"

#include "Opmaakkeuring.h"
#include "Opnamevlak.h"
#include "TestOmgeving.h"
#include "modLeesCtrTbvWijz.h"


#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modontbrctr_test {

using namespace modOntbrCtr;
using modLeesCtrTbvWijz::CtrWTabelT;

namespace {

// Lines: pairs, boards per round, tables, rounds, sit-out pair.
void ZetLijnen(talmoro::Staat& st, const std::vector<std::array<int, 5>>& lijnen) {
    st.LijnTabel.maak(static_cast<int>(lijnen.size()), 15);
    for (size_t i = 0; i < lijnen.size(); ++i) {
        const int l = static_cast<int>(i) + 1;
        st.LijnTabel(l, 3) = QString::number(lijnen[i][0]);
        st.LijnTabel(l, 6) = QString::number(lijnen[i][1]);
        st.LijnTabel(l, 13) = QString::number(lijnen[i][2]);
        st.LijnTabel(l, 14) = QString::number(lijnen[i][3]);
        st.LijnTabel(l, 15) = QString::number(lijnen[i][4]);
    }
}

void ZetRecord(CtrWTabelT& g, int l, int j, int tafel, int ronde, int nz, int ow, int spel,
               const QString& niveau) {
    using namespace modLeesCtrTbvWijz;
    g(l, j, kVeldLijn) = QString::number(l);
    g(l, j, kVeldTafel) = QString::number(tafel);
    g(l, j, kVeldRonde) = QString::number(ronde);
    g(l, j, kVeldNZ) = QString::number(nz);
    g(l, j, kVeldOW) = QString::number(ow);
    g(l, j, kVeldSpel) = QString::number(spel);
    g(l, j, kVeldNiveau) = niveau;
}

}  // namespace

class OntbrekendeContractenTest : public ::testing::Test {};

TEST_F(OntbrekendeContractenTest, KaderEnMaten) {
    talmoro::TestStaat t;
    ZetLijnen(t.st, {{12, 3, 6, 5, 0}, {0, 2, 0, 0, 0}, {8, 4, 4, 7, 0}});
    tlm::Opnamevlak v;
    const Overzichtmaten m = ToonOntbrekendeContracten(t.st, {"A", "C"}, v);
    EXPECT_DOUBLE_EQ(m.H, 7 * 1.8 + 10);
    EXPECT_DOUBLE_EQ(m.breedte, 6 * 7 + 4);
    EXPECT_DOUBLE_EQ(m.hoogte, m.H * 2 + 3);
    EXPECT_NEAR(v.paginaformaat().breedte, 46, 1e-9);
    const auto* kop = v.zoekTekst("Lijn C");
    ASSERT_NE(kop, nullptr);
    EXPECT_TRUE(kop->lettertype.vet);
    EXPECT_NEAR(kop->y, 8 + m.H - 7.5, 1e-9);
    EXPECT_EQ(v.zoekTeksten("T6").size(), 1u);
    EXPECT_EQ(v.zoekTeksten("T4").size(), 2u);
    EXPECT_EQ(v.vanSoort(tlm::Opdrachtsoort::Rechthoek).size(), 6u * 5 + 4u * 7);
    EXPECT_EQ(ScrollBereik(m.hoogte, 20), static_cast<int>(std::lround(m.hoogte - 20)));
    EXPECT_EQ(ScrollBereik(10, 20), 0);

    // A second drawing for a smaller session is sized for it alone.
    ZetLijnen(t.st, {{4, 2, 2, 3, 0}});
    tlm::Opnamevlak v2;
    EXPECT_DOUBLE_EQ(ToonOntbrekendeContracten(t.st, {"A"}, v2).breedte, 2 * 7 + 4);
}

TEST_F(OntbrekendeContractenTest, Cellen) {
    talmoro::TestStaat t;
    // line A without pairs takes no block; line B 3 boards per round, sit-out pair 9;
    // line C 4 boards per round
    ZetLijnen(t.st, {{0, 2, 0, 0, 0}, {9, 3, 5, 9, 9}, {8, 4, 4, 7, 0}});
    tlm::Opnamevlak v;
    const Overzichtmaten m = ToonOntbrekendeContracten(t.st, {"B", "C"}, v);
    CtrWTabelT g;
    g.maak(3, 10);
    ZetRecord(g, 2, 1, 2, 3, 1, 2, 7, "4");     // first cell of table 2, round 3, green
    ZetRecord(g, 2, 2, 2, 3, 1, 2, 9, "");      // third cell, white
    ZetRecord(g, 2, 3, 1, 1, 9, 3, 1, "3");     // sit-out pair: red cross
    ZetRecord(g, 2, 4, 1, 2, 4, 5, 53, "");     // board 53 is board 3
    ZetRecord(g, 3, 1, 4, 1, 1, 2, 2, "PAS");   // line C is block 2
    ZetRecord(g, 3, 2, 9, 1, 1, 2, 2, "PAS");   // table 9 does not exist: not drawn
    const size_t voor = v.opdrachten().size();
    ZoekOntbrekendeContracten(t.st, g, m, v);

    std::vector<tlm::Tekenopdracht> vlakken;
    for (size_t i = voor; i < v.opdrachten().size(); ++i)
        if (v.opdrachten()[i].soort == tlm::Opdrachtsoort::Vlak) vlakken.push_back(v.opdrachten()[i]);
    ASSERT_EQ(vlakken.size(), 4u);
    struct Verwacht { double x, y, b; QColor kleur; };
    const double w = 7.0 / 3;
    const std::vector<Verwacht> verwacht = {
        {9, 8 + 2 * 1.8, w, QColor(0, 255, 0)},
        {9 + 2 * w, 8 + 2 * 1.8, w, QColor(255, 255, 255)},
        {2 + 2 * w, 8 + 1.8, w, QColor(255, 255, 255)},
        {23 + 1.75, 8 + m.H, 1.75, QColor(0, 255, 0)},   // board 2: second cell
    };
    for (size_t i = 0; i < verwacht.size(); ++i) {
        EXPECT_NEAR(vlakken[i].x, verwacht[i].x, 1e-9) << i;
        EXPECT_NEAR(vlakken[i].y, verwacht[i].y, 1e-9) << i;
        EXPECT_NEAR(vlakken[i].breedte, verwacht[i].b, 1e-9) << i;
        EXPECT_EQ(vlakken[i].kleur, verwacht[i].kleur) << i;
    }
    const auto lijnen = v.vanSoort(tlm::Opdrachtsoort::Lijn);
    ASSERT_EQ(lijnen.size(), 2u);
    EXPECT_EQ(lijnen[0].kleur, QColor(255, 0, 0));
    EXPECT_NEAR(lijnen[0].x, 2, 1e-9);
    EXPECT_NEAR(lijnen[0].x2, 2 + w, 1e-9);
    EXPECT_NEAR(lijnen[0].y2, 8 + 1.8, 1e-9);
}

TEST_F(OntbrekendeContractenTest, LeegRooster) {
    talmoro::TestStaat t;
    tlm::Opnamevlak v;
    CtrWTabelT g;
    g.maak(0, 0);
    ZoekOntbrekendeContracten(t.st, g, Overzichtmaten{}, v);
    EXPECT_TRUE(v.opdrachten().empty());
}

// The overview beside the contract grid as the window paints it, for a small line and for
// lines of many tables and rounds: the line headings and the table numbers (two digits among
// them) each in their own room, nothing past the surface it sized.
TEST_F(OntbrekendeContractenTest, OverzichtZonderOverlap) {
    for (const std::vector<std::array<int, 5>>& lijnen :
         {std::vector<std::array<int, 5>>{{4, 2, 2, 3, 0}}, std::vector<std::array<int, 5>>{{27, 2, 14, 13, 27}, {24, 3, 12, 11, 0}}}) {
        talmoro::TestStaat t;
        ZetLijnen(t.st, lijnen);
        QStringList namen;
        for (size_t i = 0; i < lijnen.size(); ++i) namen << QString(QChar(static_cast<char16_t>(u'A' + i)));
        tlm::Opnamevlak v;
        const Overzichtmaten m = ToonOntbrekendeContracten(t.st, namen, v);
        CtrWTabelT g;
        g.maak(static_cast<int>(lijnen.size()), 4);
        ZetRecord(g, 1, 1, 1, 1, 1, 2, 1, "4");
        ZetRecord(g, 1, 2, 2, 1, 3, 4, 2, "");
        ZoekOntbrekendeContracten(t.st, g, m, v);
        const QStringList fouten = tlm::toets::Opmaakfouten(v);
        EXPECT_TRUE(fouten.isEmpty()) << fouten.join("\n").toStdString() << "\n" << lijnen.size() << " lijnen";
        EXPECT_NE(v.zoekTekst("Lijn A"), nullptr) << tlm::toets::Teksten(v).toStdString();
    }
}

}  // namespace modontbrctr_test
