#include "modPromotie.h"

#include "Bestanden.h"
#include "TestOmgeving.h"
#include "Tekst.h"
#include "modComp.h"
#include "modCompstand.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modpromotie_test {

namespace {

using talmoro::TestStaat;

TEST(PromDegrInstelling, NieuweAantallen) {
    struct {
        std::vector<int> p, d, verwacht;
    } gevallen[] = {
        {{0, 2, 2}, {2, 2, 0}, {12, 14, 10}},
        {{0, 2, 2}, {2, 3, 0}, {12, 13, 11}},
        {{5, 2, 2}, {2, 2, 7}, {12, 14, 10}},  // line A's promotions, the last line's relegations do not count
    };
    for (const auto& g : gevallen) EXPECT_EQ(modPromotie::NieuweAantallen({12, 14, 10}, g.p, g.d), g.verwacht);
    EXPECT_EQ(modPromotie::MaakPromDegrString({"A", "B", "C"}, {3, 2, 2}, {2, 2, 2}), "A0002B0202C0200");
    EXPECT_EQ(modPromotie::TelLijnen({"A01 1 - 2", "A02 3 - 4", "B01 5 - 6", " ", "B02 7 - 8", "A03 9 - 10"}), 3);
    EXPECT_EQ(modPromotie::PromUit("A0002B0302", 1), 3);
    EXPECT_EQ(modPromotie::DegrUit("A0002B0302", 0), 2);
    EXPECT_EQ(modPromotie::DegrUit("A0002", 3), 0);
}

// A round with its overview computed and its settings file.
struct PromStaat : TestStaat {
    QString comp;
    PromStaat(const QString& promDegr) {
        st.CompsMap = pad("Comps");
        st.ActieveCompetitie = "Test";
        st.ActCompRonde = 1;
        st.DecimaalTeken = u',';
        comp = st.CompsMap + "/Test";
        QDir().mkpath(comp + "/Ronde-1");
        QDir().mkpath(comp + "/Ronde-2");
        if (!promDegr.isEmpty()) {
            st.StandaardPromotie = 2;
            st.StandaardDegradatie = 2;
            st.PromDegrString = promDegr;
            modComp::SchrijfPromDegr(st);
        }
    }
    // Rows: letter, pair number, result, mark.
    void tabel(const std::vector<std::tuple<QString, int, QString, QString>>& rijen) {
        st.CorrectieTabel.maak(static_cast<int>(rijen.size()), 7);
        int i = 0;
        for (const auto& [l, nr, res, mark] : rijen) {
            ++i;
            auto& t = st.CorrectieTabel;
            t(i, 1) = QString::number(i);
            t(i, 2) = l;
            t(i, 3) = QStringLiteral("%1").arg(nr, 2, 10, QChar(u'0'));
            t(i, 4) = QString::number(1000 + i);
            t(i, 5) = QString::number(2000 + i);
            t(i, 6) = mark;
            t(i, 7) = res;
            st.SpelerNamen.zet(1000 + i, QStringLiteral("Speler%1").arg(i, 2, 10, QChar(u'0')));
            st.SpelerNamen.zet(2000 + i, QStringLiteral("Partner%1").arg(i, 2, 10, QChar(u'0')));
        }
    }
    static QStringList marks(const modPromotie::Eindstand& e) {
        QStringList r;
        for (const auto& s : e.regels) r << s.compNr + u' ' + s.mark;
        return r;
    }
};

TEST(PromUitvoer, ButlerMinstePaarDegradeert) {
    PromStaat p("A0001B0000");
    p.tabel({{"A", 1, "-0,5", ""}, {"A", 2, "-2,1", ""}, {"A", 3, "1,2", ""}, {"B", 1, "50", ""}});
    const auto e = modPromotie::BepaalEindstand(p.st);
    EXPECT_TRUE(e.akkoordMogelijk);
    EXPECT_EQ(PromStaat::marks(e), (QStringList{"A03 ___", "A01 ___", "A02 _D_", "B01 ___"}));
    EXPECT_TRUE(e.regels[2].tekst(u',').startsWith("A -02,100000 A02 _D_ Speler02 - Partner02"));
    EXPECT_EQ(e.overzicht(), "Lijn\tProm\tDegr\r\nA\t0\t1\r\nB\t0\t0\r\n");
}

TEST(PromUitvoer, GelijkeStandenEnBuitenMededinging) {
    PromStaat p("A0002B0100");
    p.tabel({{"A", 1, "50", ""},  {"A", 2, "50", ""},    {"A", 3, "40", "BUM"}, {"A", 4, "60", "+1,5"},
             {"A", 5, "45", ""},  {"B", 1, "55", ""},    {"B", 2, "55", ""},    {"B", 3, "30", ""}});
    const auto e = modPromotie::BepaalEindstand(p.st);
    // Down: BUM is passed over; of the equal 50s the lower number goes first. Up in B: the higher number.
    EXPECT_EQ(PromStaat::marks(e), (QStringList{"A04 +1,5", "A02 ___", "A01 _D_", "A05 _D_", "A03 BUM",
                                                 "B02 _P_", "B01 ___", "B03 ___"}));
    const auto n = modPromotie::NieuweIndeling(e);
    QStringList teksten;
    for (const auto& r : n) teksten << r.tekst().left(r.tekst().indexOf(QString(70, u' ')));
    EXPECT_EQ(teksten, (QStringList{"A1  Speler02 - Partner02", "A2  Speler03 - Partner03", "A3  Speler04 - Partner04",
                                    "A4  + Speler07 - Partner07", "B1  Speler06 - Partner06", "B2  Speler08 - Partner08",
                                    "B3  - Speler01 - Partner01", "B4  - Speler05 - Partner05"}));
    ASSERT_TRUE(modPromotie::SchrijfVolgendeRonde(p.st, e, n));
    const auto paren = tlm::LeesRegels(p.comp + "/Ronde-2/RondeSpelers.txt");
    ASSERT_EQ(paren->size(), 8);
    EXPECT_EQ(paren->at(3), "A04     1007 - 2007");
    EXPECT_EQ(paren->at(7), "B04     1005 - 2005");
    const auto rd = tlm::LeesRegels(p.comp + "/Ronde-2/Rondedata.txt");
    EXPECT_EQ(rd->at(0), "\"Test Ro2\"");
    EXPECT_EQ(rd->at(1), "\"Test Ro2\"");
    EXPECT_EQ(rd->at(2), "\"" + modComp::VandaagTekst() + "\"");
    EXPECT_EQ(rd->at(7), "2,15");
    EXPECT_EQ(rd->mid(8, 6), (QStringList{"\"1\"", "\"A\"", "\"4\"", "\"\"", "\"\"", "\"4\""}));
}

TEST(PromUitvoer, LijnlettersInEigenVolgorde) {
    // Lines B and D only, listed D first: the moves follow the round's own letters.
    PromStaat p("B0001D0100");
    p.tabel({{"D", 1, "70", ""}, {"D", 2, "20", ""}, {"B", 1, "60", ""}, {"B", 2, "10", ""}});
    const auto e = modPromotie::BepaalEindstand(p.st);
    EXPECT_EQ(e.letters, (QStringList{"B", "D"}));
    const auto n = modPromotie::NieuweIndeling(e);
    ASSERT_EQ(n.size(), 4u);
    EXPECT_EQ(n[0].lijn + n[0].teken + n[0].sleutels, "B 1003 - 2003");
    EXPECT_EQ(n[1].lijn + n[1].teken + n[1].sleutels, "B+1001 - 2001");
    EXPECT_EQ(n[2].lijn + n[2].teken + n[2].sleutels, "D 1002 - 2002");
    EXPECT_EQ(n[3].lijn + n[3].teken + n[3].sleutels, "D-1004 - 2004");
}

TEST(PromUitvoer, ZonderInstellingenGeenAkkoord) {
    PromStaat p("");
    // Settings left in memory by an earlier round do not count.
    p.st.PromDegrString = "A0002B0200";
    p.tabel({{"A", 1, "50", ""}, {"B", 1, "40", ""}});
    const auto e = modPromotie::BepaalEindstand(p.st);
    EXPECT_FALSE(e.akkoordMogelijk);
    EXPECT_TRUE(e.regels.empty());
}

TEST(PromUitvoer, MeerDan99ParenInEenLijnWordtGeweigerd) {
    PromStaat p("A0000");
    std::vector<std::tuple<QString, int, QString, QString>> rijen;
    for (int i = 1; i <= 100; ++i) rijen.emplace_back("A", i, "50", "");
    p.tabel(rijen);
    const auto e = modPromotie::BepaalEindstand(p.st);
    EXPECT_FALSE(modPromotie::SchrijfVolgendeRonde(p.st, e, modPromotie::NieuweIndeling(e)));
    EXPECT_FALSE(QFile::exists(p.comp + "/Ronde-2/RondeSpelers.txt"));
    EXPECT_EQ(p.env.meldingen.getoond.size(), 1u);
}

}  // namespace

}  // namespace modpromotie_test
