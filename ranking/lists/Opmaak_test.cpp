#include "../core/TestHulp.h"
#include "Namen.h"
#include "Opmaakkeuring.h"
#include "Opnamevlak.h"
#include "Tekstafdruk.h"
#include "modLijnSwitch.h"
#include "modRKacties.h"
#include "modUitvoer.h"

#include <gtest/gtest.h>

// Every list of the ranking drawn with a club's longest names, club name and session name:
// no text over another, over a rule of the table or past the paper.
// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace rankopmaak_test {

using namespace ranking;
using tlm::toets::LangeClubnaam;
using tlm::toets::LangePaarnaam;
using tlm::toets::LangeSpelers;
using tlm::toets::LangeZittingnaam;

namespace {

QString Lang(int i) { return tlm::VolleNaam(LangeSpelers()[static_cast<size_t>(i) % LangeSpelers().size()]); }

// Eight members of subgroup "Gr01-Zuid" with the longest names and five scores each, in a
// session of the longest name of a club of the longest name.
struct Club : test::Omgeving {
    Club() {
        sessie(QStringLiteral("Winter"));
        st.SessieNaam = LangeZittingnaam();
        st.ClubNaam = LangeClubnaam();
        modRKacties::NieuweTabel(st, 200, 65);
        st.ParenPerGroep = 1;
        st.LedenGroepNaam = QStringLiteral("Gr01-Zuid");
        st.AantRanks = 5;
        st.RankDecimalen = 2;
        for (int i = 1; i <= 8; ++i) {
            const int k = 100000 + i;
            st.SpelerGroepen[static_cast<size_t>(k)] = st.LedenGroepNaam;
            st.SpelerNamen[static_cast<size_t>(k)] = Lang(i - 1);
            st.Tabel(i, 1) = QString::number(k);
            st.Tabel(i, 2) = Lang(i - 1);
            // The newest score low, so that the +/- shows its widest ("-12,3").
            for (int z = 1; z <= 5; ++z) st.Tabel(i, 5 + z) = QString::number(z == 5 ? 41 + i : 90 - i - z);
        }
        modRKacties::BerekenGemiddelden(st, 5);
    }
    modUitvoer::TekenOpties opties() const {
        modUitvoer::TekenOpties o;
        o.laatsteZitDag = QStringLiteral("25-nov-2026");
        return o;
    }
};

// The faults of a recording, one a line, for a readable failure.
std::string Fouten(const tlm::Opnamevlak& v, const tlm::toets::Naamkeuring& namen = {}) {
    return tlm::toets::Opmaakfouten(v, namen).join(u'\n').toStdString();
}

std::string Fouten(const Club& c, const modUitvoer::Uitvoer& u, const modUitvoer::TekenOpties& o,
                   const tlm::toets::Naamkeuring& namen = {}) {
    tlm::Opnamevlak v;
    modUitvoer::TekenPagina(v, c.st, u, 1, o);
    return Fouten(v, namen);
}

// A championship's rows as its calculation leaves them: place, average, count, name.
modUitvoer::Uitvoer Kampioen(int soort, int rijen) {
    modUitvoer::Uitvoer u;
    u.soort = soort;
    u.tabel.assign(static_cast<size_t>(rijen) + 1, {});
    for (int i = 1; i <= rijen; ++i) {
        auto& r = u.tabel[static_cast<size_t>(i)];
        r[1] = QString::number(i);
        r[3] = QStringLiteral("55,50000");
        r[4] = QStringLiteral("006");
        r[5] = soort == 3 ? Lang(i) : QStringLiteral("(C)  ") + LangePaarnaam(i);
    }
    return u;
}

}  // namespace

// The ranking per player: a long name stays in its column, left of the average and the
// "+/-"; the session name, the group, the club name and the date each have their own room.
TEST(RankOpmaak, RankingPerSpeler) {
    for (const bool plusMin : {true, false}) {
        Club c;
        modUitvoer::Uitvoer u;
        ASSERT_TRUE(modUitvoer::BerekenRankingSpelers(c.st, {c.st.LedenGroepNaam, plusMin}, u));
        ASSERT_EQ(u.aantalRegels(), 8);
        auto o = c.opties();
        o.plusMin = plusMin;
        EXPECT_TRUE(Fouten(c, u, o).empty()) << Fouten(c, u, o) << "\nplus/min " << plusMin;
        // A 32-character name too.
        c.st.Tabel(1, 2) = QStringLiteral("Wilhelmina Barneveld-Oudshoorn32");
        ASSERT_TRUE(modUitvoer::BerekenRankingSpelers(c.st, {c.st.LedenGroepNaam, plusMin}, u));
        tlm::toets::Naamkeuring namen{.spelers = LangeSpelers()};
        namen.spelers.push_back({QStringLiteral("Wilhelmina"), QString(), QStringLiteral("Barneveld-Oudshoorn32")});
        EXPECT_TRUE(Fouten(c, u, o, namen).empty()) << Fouten(c, u, o, namen) << "\nplus/min " << plusMin;
    }
}

// The ranking per pair: each player of the pair in his own room, the second never over the
// first nor over the note on the last row of a line.
TEST(RankOpmaak, RankingPerPaar) {
    Club c;
    modUitvoer::Uitvoer u;
    ASSERT_TRUE(modUitvoer::BerekenRankingParen(
        c.st, "100001-100002#100003-100004#100005-100006#100007-100008#100002-100003#100004-100005#", c.st.LedenGroepNaam, u));
    ASSERT_EQ(u.aantalRegels(), 6);
    for (const bool kleur : {true, false}) {
        auto o = c.opties();
        o.kleur = kleur;
        o.aantalLijnen = 3;   // notes on rows 2 and 4
        tlm::Opnamevlak v;
        modUitvoer::TekenPagina(v, c.st, u, 1, o);
        ASSERT_NE(v.zoekTekstMet(QStringLiteral("Fictieve scheiding van lijn A en B")), nullptr) << tlm::toets::Teksten(v).toStdString();
        EXPECT_TRUE(Fouten(v).empty()) << Fouten(v);
    }
}

// The championships: a long pair inside the table's border; the club name clear of
// "Van:" and "(over 6 zittingen) Tot:", and of the criteria line.
TEST(RankOpmaak, Kampioenschappen) {
    struct Geval {
        int soort, minimum, verval;
        int alleLijnen;
    };
    for (const Geval g : {Geval{3, 1, 0, 1}, Geval{3, 5, 2, 1}, Geval{4, 1, 0, 1}, Geval{4, 5, 2, 0}}) {
        Club c;
        c.st.KampioenAlleLijnen = g.alleLijnen;
        c.st.LijnenInRankZitPa = QStringLiteral("ACD");
        c.st.Kamp.GekozenLijn = 2;
        c.st.Kamp.MinScoresPerLijn = QStringList{QString(), QStringLiteral("A=1"), QStringLiteral("C=%1").arg(g.minimum)};
        c.st.Kamp.VervalPerLijn = QStringList{QString(), QStringLiteral("A=0"), QStringLiteral("C=%1").arg(g.verval)};
        c.st.Kamp.AantalGekozenZittingen = 6;
        c.st.Kamp.VanZitting = QStringLiteral("06-okt-2026    ") + LangeZittingnaam();
        c.st.Kamp.TotZitting = QStringLiteral("24-nov-2026    ") + LangeZittingnaam();
        auto o = c.opties();
        o.minimum = g.minimum;
        o.verval = g.verval;
        const auto u = Kampioen(g.soort, 6);
        tlm::Opnamevlak v;
        modUitvoer::TekenPagina(v, c.st, u, 1, o);
        EXPECT_TRUE(Fouten(v).empty()) << Fouten(v) << "\nsoort " << g.soort << ", " << g.minimum << " vereist, " << g.verval << " vervallen";
    }
}

// The printed texts of the windows (the championship's explanation, the list of sessions,
// the calculation, the overview): a line wider than the paper goes on at the next line, a
// page full at the next page; nothing past the edge, nothing lost.
TEST(RankOpmaak, Tekstafdrukken) {
    QStringList regels;
    for (int i = 0; i < 70; ++i)
        regels << QStringLiteral("Zit-%1\t  25-nov-2026 ").arg(i + 1) + LangeZittingnaam() + QStringLiteral("\t") +
                      LangePaarnaam(i) + QStringLiteral("\t61,25%");
    struct Geval {
        tlm::Lettertype letter;
        double links, regelafstand;
        int perPagina;
    };
    for (const Geval g : {Geval{{QStringLiteral("Courier New"), 10}, 15, 4.4, 60}, Geval{{QStringLiteral("Courier New"), 10}, 20, 4.4, 60},
                          Geval{{QStringLiteral("Courier New"), 9, true}, 12, 4.3, 62}}) {
        ranking::Tekstopmaak o;
        o.letter = g.letter;
        o.links = o.boven = g.links;
        o.regelafstand = g.regelafstand;
        o.perPagina = g.perPagina;
        const auto doc = ranking::TekstDocument(regels, o);
        tlm::Opnamevlak v;
        tlm::TekenDocument(*doc, v);
        EXPECT_TRUE(Fouten(v).empty()) << Fouten(v);
        // Each line on two or more lines of print, all of it there.
        EXPECT_GE(v.tekstenOpPagina(0).size(), 140u);
        EXPECT_EQ(v.aantalPaginas(), static_cast<int>((v.tekstenOpPagina(0).size() + g.perPagina - 1) / g.perPagina));
        const QString alles = v.tekstregels().join(u' ').simplified();
        EXPECT_TRUE(alles.contains(LangePaarnaam(69).simplified())) << alles.right(300).toStdString();
    }
    // A tab to the next multiple of eight, as the screen shows it.
    EXPECT_EQ(ranking::TabsUitgeschreven(QStringLiteral("ab\tc\t\td")), QStringLiteral("ab      c               d"));
}

// The overview of line switches: the club name, the session name and the date each in
// their own room, a long pair in its column, the session cells on the paper.
TEST(RankOpmaak, LijnWisselingen) {
    Club c;
    QStringList recs;
    const char lijnen[] = "ABCD";
    for (int z = 6; z <= 29; ++z)
        for (int p = 0; p < 4; ++p)
            recs << QStringLiteral("\"%1 - %2\",\"ZIT%3%4\"")
                        .arg(100001 + 2 * p)
                        .arg(100002 + 2 * p)
                        .arg(QChar(lijnen[(p + z) % 4]))
                        .arg(z, 2, 10, QChar(u'0'));
    c.schrijf("Rankings/Winter/RankZitPa.txt", recs);
    const auto ov = modLijnSwitch::Lees(c.st, c.st.RankZitPaPad, nullptr);
    ASSERT_EQ(ov.rijen.size(), 4u);
    for (const bool liggend : {false, true})
        for (const double vak : {5.0, 15.0}) {
            tlm::Opnamevlak v(tlm::Paginaformaat::A4(liggend ? tlm::Stand::Liggend : tlm::Stand::Staand));
            modLijnSwitch::TekenBlad(v, c.st, ov, {liggend, vak}, 1);
            EXPECT_TRUE(Fouten(v).empty()) << Fouten(v) << "\nliggend " << liggend << ", vak " << vak;
        }
}

}  // namespace rankopmaak_test
