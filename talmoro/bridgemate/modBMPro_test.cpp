#include "modBMPro.h"

#include "MaakBWSTestHulp.h"
#include "modMaakBWS.h"

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modbmpro_test {

using namespace talmoro;
namespace bp = talmoro::modBMPro;

TEST(modBMPro, Argumenten) {
    EXPECT_EQ(bp::Argumenten("/z/TLM00.bws", true, 3),
              QStringList({"/f:[/z/TLM00.bws]", "/s", "/r", "/h:[1,2,3]", "/t2"}));
    EXPECT_EQ(bp::Argumenten("/z/TLM00.bws", false, 2), QStringList({"/f:[/z/TLM00.bws]", "/r", "/h:[1,2]", "/t2"}));
    EXPECT_EQ(bp::Argumenten("/a b/TLM00.bws", false, 0).at(2), "/h:[]");
}

// Every pair of members and every guest typed in by name goes to the terminals; a pair with
// the missing player's 230, a 0 or a short key is refused, each named with its line and pair
// and the way to put it right.
TEST(modBMPro, ParenControle) {
    TestStaat t;
    t.st.PaarTabel.maak(2, 6);
    t.st.PaarTabel(1, 1) = "100001 - 100002";
    t.st.PaarTabel(1, 2) = "0 - 0";
    t.st.PaarTabel(1, 3) = "230 - 230";
    t.st.PaarTabel(1, 4) = "Jan-Willem de Wit - 100005";      // a guest by name, hyphen and infix
    t.st.PaarTabel(1, 5) = QString::fromUtf8("100006 - Zoë van 't Hek");   // accent, apostrophe
    t.st.PaarTabel(1, 6) = "Anne de Wit-Bakker - Piet Gast";   // two guests
    t.st.PaarTabel(2, 1) = "100003 - 10004";
    t.st.PaarTabel(2, 2) = "100007 - 0";
    t.st.PaarTabel(2, 3) = "-- Stilzit --";
    EXPECT_EQ(bp::OnbekendeParen(t.st),
              QStringList({"Lijn A, paar 3: 230 - 230", "Lijn B, paar 1: 100003 - 10004", "Lijn B, paar 2: 100007 - 0"}));
    EXPECT_FALSE(bp::ControleerParen(t.st));
    EXPECT_EQ(t.env.meldingen.teksten().last(),
              "De volgende paren zijn niet bekend in TLM, u moet dit eerst in orde maken anders kunt u niet verder!"
              "\r\n\r\nLijn A, paar 3: 230 - 230\r\nLijn B, paar 1: 100003 - 10004\r\nLijn B, paar 2: 100007 - 0"
              "\r\n\r\nGeef elke speler zijn lid uit het ledenbestand met 'Deze zitting indelen' (stap 3); een gast mag "
              "er met zijn naam in staan.");
    t.st.PaarTabel(1, 3).clear();
    t.st.PaarTabel(2, 1).clear();
    t.st.PaarTabel(2, 2).clear();
    EXPECT_TRUE(bp::ControleerParen(t.st));
}

TEST(modBMPro, StartenEnVensters) {
    bwstest::MaakBWSOpstelling o;
    auto& st = o.t.st;
    // no program chosen
    EXPECT_FALSE(bp::StartBMPro(st, o.map, false, {}));
    EXPECT_EQ(o.t.env.meldingen.teksten().last(), "U moet eerst het programma 'BMPro.exe' kiezen.");
    EXPECT_TRUE(o.t.env.processen.starts.empty());
    EXPECT_FALSE(modMaakBWS::TLM00aanwezig(o.map));

    st.BCSexe = o.t.pad("Bridge mate/BMPro.exe");
    QDir().mkpath(o.t.pad("Bridge mate"));
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(st.BCSexe, {"stub"}));
    st.SpelverdNaarBM = 1;
    int spelverdelingen = 0;
    ASSERT_TRUE(bp::StartBMPro(st, o.map, false, [&] { ++spelverdelingen; }));
    EXPECT_EQ(spelverdelingen, 1);
    ASSERT_EQ(o.t.env.processen.starts.size(), 1u);
    const auto& s = o.t.env.processen.starts[0];
    EXPECT_EQ(s.programma, st.BCSexe);
    EXPECT_EQ(s.argumenten, QStringList({"/f:[" + o.map + "/TLM00.bws]", "/s", "/r", "/h:[1,2]", "/t2"}));
    EXPECT_FALSE(s.wachten);
    EXPECT_EQ(modMaakBWS::AantalResultaten(o.map).value_or(-1), 0);

    // continue: no /s; a failed start is reported
    o.t.env.processen.ontbrekend << st.BCSexe;
    EXPECT_FALSE(bp::StartBMPro(st, o.map, true, {}));
    EXPECT_EQ(o.t.env.processen.starts.back().argumenten.size(), 4);
    EXPECT_EQ(o.t.env.meldingen.teksten().last(), "Fout bij het opstarten van 'BMpro.exe'.");

    platform::TestVensterZoeker v;
    EXPECT_FALSE(bp::AlOpen(v, bp::SessieBWSpad(o.map)));
    v.titels << QString::fromUtf8("Bridgemate\u00AE Control Software - ") + o.map + "/TLM00.bws";
    EXPECT_TRUE(bp::AlOpen(v, bp::SessieBWSpad(o.map)));
    EXPECT_FALSE(bp::VerslagZichtbaar(v));
    v.titels << "Verslag";
    EXPECT_TRUE(bp::VerslagZichtbaar(v));
}

}  // namespace modbmpro_test
