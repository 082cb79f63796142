#include "modPromotie.h"

#include "Bestanden.h"
#include "TestOmgeving.h"
#include "Tekst.h"
#include "ZitdataBestand.h"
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

// A line moves no more pairs than it has in competition; where promotion and relegation
// would take the same pairs, promotion goes first. The new counts follow those moves.
TEST(PromDegrInstelling, NietMeerDanDeLijnHeeft) {
    const struct {
        int paren, prom, degr, op, neer;
    } gevallen[] = {{8, 0, 9, 0, 8}, {8, 3, 7, 3, 5}, {3, 2, 2, 2, 1}, {0, 2, 2, 0, 0}, {5, -1, 2, 0, 2}, {12, 2, 2, 2, 2}};
    for (const auto& g : gevallen) {
        const auto v = modPromotie::Verplaatsingen(g.paren, g.prom, g.degr);
        EXPECT_EQ(v.op, g.op) << g.paren << " " << g.prom << " " << g.degr;
        EXPECT_EQ(v.neer, g.neer) << g.paren << " " << g.prom << " " << g.degr;
    }
    EXPECT_EQ(modPromotie::NieuweAantallen({8, 8}, {0, 3}, {9, 0}), (std::vector<int>{3, 13}));
    EXPECT_EQ(modPromotie::NieuweAantallen({8, 8}, {0, 3}, {9, 0}, {1, 0}), (std::vector<int>{4, 12}));
    // Three lines of 3: B relegates 3 and promotes 2 - only one pair is left to go down.
    EXPECT_EQ(modPromotie::NieuweAantallen({3, 3, 3}, {0, 2, 0}, {0, 3, 0}), (std::vector<int>{5, 0, 4}));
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
            EXPECT_TRUE(modComp::SchrijfPromDegr(st));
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
        for (const auto& s : e.regels)
            r << s.compNr + u' ' + s.mark + (s.eigenMark.isEmpty() ? QString() : " (" + s.eigenMark + ")");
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
    EXPECT_EQ(PromStaat::marks(e), (QStringList{"A04 ___ (+1,5)", "A02 ___", "A01 _D_", "A05 _D_", "A03 BUM",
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

// A pair's own correction or replacement figure is shown beside the move marker, never with
// the marker's letter put into it ("55,5" became "5P,5", "+1,5" became "+D,5").
TEST(PromUitvoer, EigenMarkNaastDeBeweging) {
    PromStaat p("A0001B0100");
    p.tabel({{"A", 1, "60", ""}, {"A", 2, "40", "+1,5"}, {"B", 1, "55,5", "55,5"}, {"B", 2, "45", ""}});
    const auto e = modPromotie::BepaalEindstand(p.st);
    EXPECT_EQ(PromStaat::marks(e), (QStringList{"A01 ___", "A02 _D_ (+1,5)", "B01 _P_ (55,5)", "B02 ___"}));
    const QString tekst = e.regels[2].tekst(u',');
    EXPECT_EQ(tekst.mid(16, 3), "_P_");
    EXPECT_TRUE(tekst.startsWith("B 55,500000 B01 _P_ (55,5) Speler03 - Partner03")) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains("5P,5"));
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

// The next round's line table: a line whose pair count stays keeps its row whole; one whose
// count changes loses what its movement gave (boards a pair plays, board sets, schema,
// tables, rounds, sit-out pair) and keeps the rest; boards a round come from the competition.
TEST(PromUitvoer, VolgendeRondeHoudtWatDeParenNietVeranderen) {
    PromStaat p("A0001B0100C0000");
    p.st.Competitiedata.maak(0, 15);
    p.st.Competitiedata(0, 6) = "3";
    p.tabel({{"A", 1, "60", ""}, {"A", 2, "50", ""}, {"A", 3, "40", ""}, {"B", 1, "55", ""}, {"B", 2, "45", ""},
             {"B", 3, "35", ""}, {"C", 1, "50", ""}});
    // Round 2 as the seating program left it: lines A and B of 3 pairs, no line C.
    talmoro::TekstTabel oud(2, 15);
    for (int l = 1; l <= 2; ++l) {
        const QStringList rij = {QString::number(l), QString(QChar(64 + l)), "3", "21", "7", "4", "", "", "", "", "1", "108", "4",
                                 "7", "0"};
        for (int k = 1; k <= 15; ++k) oud(l, k) = rij[k - 1];
    }
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(p.comp + "/Ronde-2/Rondedata.txt", tlm::ZitdataRegels("Test Ro2", "01-10-2026", oud)));
    // A promoted, B relegated: A and B keep 3 pairs; line C is new.
    const auto e = modPromotie::BepaalEindstand(p.st);
    const std::vector<int> zelfde{3, 3, 1};
    const auto lt = modPromotie::VolgendeLijnTabel(p.st, e, zelfde, &oud);
    for (int l = 1; l <= 2; ++l)
        for (int k = 1; k <= 15; ++k) EXPECT_EQ(lt.waarde(l, k), oud.waarde(l, k)) << l << "," << k;
    EXPECT_EQ(lt.waarde(3, 6), "3");  // a new line: the competition's boards a round
    for (const int k : {4, 5, 11, 12, 13, 14, 15}) EXPECT_EQ(lt.waarde(3, k), "") << k;
    // A line that gets a pair more keeps its boards a round and its scoring, not its movement.
    const auto anders = modPromotie::VolgendeLijnTabel(p.st, e, {4, 2, 1}, &oud);
    EXPECT_EQ(anders.waarde(1, 3), "4");
    EXPECT_EQ(anders.waarde(1, 6), "4");
    EXPECT_EQ(anders.waarde(1, 11), "1");
    for (const int k : {4, 5, 12, 13, 14, 15}) EXPECT_EQ(anders.waarde(1, k), "") << k;
    // Written through the whole run: what the file held and the new counts.
    ASSERT_TRUE(modPromotie::SchrijfVolgendeRonde(p.st, e, modPromotie::NieuweIndeling(e)));
    const auto g = tlm::LeesLijnTabel(*tlm::LeesTekstBestand(p.comp + "/Ronde-2/Rondedata.txt"));
    ASSERT_TRUE(g.ok);
    EXPECT_EQ(g.tabel.waarde(1, 12), "108");
    EXPECT_EQ(g.tabel.waarde(3, 6), "3");
}

// A new round whose line table its reader would refuse (here 150 boards a round for a new
// line) is not written: neither Rondedata.txt nor RondeSpelers.txt changes.
TEST(PromUitvoer, VolgendeRondeDieDeLezerWeigertWordtNietGeschreven) {
    PromStaat p("A0001B0100C0000");
    p.st.Competitiedata.maak(0, 15);
    p.st.Competitiedata(0, 6) = "150";
    p.tabel({{"A", 1, "60", ""}, {"A", 2, "50", ""}, {"B", 1, "55", ""}, {"B", 2, "45", ""}, {"C", 1, "50", ""}});
    ASSERT_TRUE(tlm::SchrijfAtomair(p.comp + "/Ronde-2/Rondedata.txt", "\"oud\"\r\n"));
    ASSERT_TRUE(tlm::SchrijfAtomair(p.comp + "/Ronde-2/RondeSpelers.txt", "A01 1 - 2\r\n"));
    // (the old Rondedata.txt does not read: the run takes no table from it)
    QFile::remove(p.comp + "/Ronde-2/Rondedata.txt");
    const auto e = modPromotie::BepaalEindstand(p.st);
    p.env.meldingen.getoond.clear();
    EXPECT_FALSE(modPromotie::SchrijfVolgendeRonde(p.st, e, modPromotie::NieuweIndeling(e)));
    ASSERT_EQ(p.env.meldingen.getoond.size(), 1u);
    EXPECT_TRUE(p.env.meldingen.getoond[0].tekst.startsWith("De nieuwe competitie-Ronde is niet geschreven:\r\nLijn "))
        << p.env.meldingen.getoond[0].tekst.toStdString();
    EXPECT_FALSE(QFile::exists(p.comp + "/Ronde-2/Rondedata.txt"));
    QFile f(p.comp + "/Ronde-2/RondeSpelers.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "A01 1 - 2\r\n");
}

// The work a round already holds: a session seated with players of its own, or played.
TEST(PromUitvoer, WerkInDeVolgendeRonde) {
    PromStaat p("A0000");
    p.st.Competitiedata.maak(0, 15);
    p.st.Competitiedata(0, 4) = "3";
    EXPECT_TRUE(modPromotie::WerkInRonde(p.st, 2).isEmpty());
    EXPECT_TRUE(modPromotie::VervangVraag(p.st).isEmpty());
    const QString r2 = p.comp + "/Ronde-2/";
    QDir().mkpath(r2 + "Zitting-1");
    QDir().mkpath(r2 + "Zitting-2");
    QDir().mkpath(r2 + "Zitting-3");
    // A new session holds placeholders only.
    ASSERT_TRUE(tlm::SchrijfAtomair(r2 + "Zitting-1/Spelers.txt", modComp::ParenBestandInhoud(4)));
    EXPECT_TRUE(modPromotie::WerkInRonde(p.st, 2).isEmpty());
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(r2 + "Zitting-2/Spelers.txt", {"A01 100001 - 100002", "A02 230 - 230"}));
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(r2 + "Zitting-3/PercZit-3.txt", {"\"1\""}));
    EXPECT_EQ(modPromotie::WerkInRonde(p.st, 2),
              (QStringList{"Zitting-2: de paren zijn al ingedeeld", "Zitting-3: er zijn al contracten of een uitslag"}));
    EXPECT_TRUE(modPromotie::VervangVraag(p.st).startsWith("Competitie-Ronde 2 is al in gebruik:\r\nZitting-2: "));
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
