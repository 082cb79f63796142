#include "modGidsbriefjes.h"

#include "GidsbriefTekening.h"
#include "Opnamevlak.h"
#include "Opmaakkeuring.h"
#include "PdfBestand.h"
#include "ToetsLangeNamen.h"
#include "Staat.h"
#include "TestOmgeving.h"
#include "ToetsLeden.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <algorithm>

#include <gtest/gtest.h>

namespace modgidsbriefjes_test {

namespace {

using talmoro::TestStaat;
using namespace modGidsbriefjes;

// Lines of `paren` pairs and `rondes` rounds, every pair selected but the sit-out pair.
void GbLijnen(TestStaat& t, const std::vector<std::pair<int, int>>& lijnen, int stilzit = 0) {
    auto& st = t.st;
    st.LijnTabel.maak(static_cast<int>(lijnen.size()), 15);
    st.GBSelectie = talmoro::Tabel2<int>(static_cast<int>(lijnen.size()), 36);
    for (size_t i = 0; i < lijnen.size(); ++i) {
        const int l = static_cast<int>(i) + 1;
        st.LijnTabel(l, 2) = QString(QChar(64 + l));
        st.LijnTabel(l, 3) = QString::number(lijnen[i].first);
        st.LijnTabel(l, 14) = QString::number(lijnen[i].second);
        st.LijnTabel(l, 15) = QString::number(stilzit);
        for (int p = 1; p <= lijnen[i].first; ++p) st.GBSelectie(l, p) = p == stilzit ? 0 : 1;
    }
}

std::vector<double> Ys(const std::vector<KaartPlaats>& k, int blad) {
    std::vector<double> ys;
    for (const auto& p : k)
        if (p.blad == blad) ys.push_back(std::round(p.y * 10) / 10);
    return ys;
}

TEST(GidsKaartMaten, KolomX) {
    struct Geval { bool a5, loc, leen; std::array<double, 8> x; };
    const Geval gevallen[] = {{false, false, false, {0, 12, 26, 46, 58, 78, 128, 180}},
                              {false, true, true, {0, 12, 26, 46, 56, 73, 123, 180}},
                              {false, true, false, {0, 12, 26, 46, 56, 60, 110, 180}},
                              {true, false, false, {0, 9, 19, 33, 46, 60, 110, 128}}};
    for (const Geval& g : gevallen) {
        KaartOpties o;
        o.a5 = g.a5;
        o.locatie = g.loc;
        o.leentafel = g.leen;
        const auto m = BepaalKaartMaten(o);
        for (int k = 1; k <= 8; ++k) EXPECT_DOUBLE_EQ(g.x[static_cast<size_t>(k - 1)], m.kolomX[static_cast<size_t>(k)]) << k;
        EXPECT_DOUBLE_EQ(g.a5 ? 10 : 15, m.margeLinks);
    }
    EXPECT_NEAR(47.4, BepaalKaartMaten({}).kaartHoogte(7), 1e-9);
    EXPECT_NEAR(52.0, IndivKaartMaten(10).kaartHoogte(8), 1e-9);
    EXPECT_NEAR(75.0, IndivKaartMaten(10).kaartHoogte(13), 1e-9);
}

TEST(GidsBladen, VijfKaartenPerBlad) {
    TestStaat t;
    GbLijnen(t, {{14, 7}});
    KaartOpties o;
    o.tussenruimte = 10;
    auto k = PlaatsKaarten(t.st, {1}, BepaalKaartMaten(o), false, false);
    ASSERT_EQ(14u, k.size());
    EXPECT_EQ((std::vector<double>{8, 65.4, 122.8, 180.2, 237.6}), Ys(k, 1));
    EXPECT_EQ(2, k[5].blad);
    EXPECT_DOUBLE_EQ(8, k[5].y);
    EXPECT_EQ(3, k.back().blad);
    o.tussenruimte = 0;
    k = PlaatsKaarten(t.st, {1}, BepaalKaartMaten(o), false, false);
    EXPECT_EQ(5u, Ys(k, 1).size());
    // The first sheet only.
    EXPECT_EQ(5u, PlaatsKaarten(t.st, {1}, BepaalKaartMaten(o), false, true).size());
}

// A wide gap: the documented test alone would let cards run off the sheet.
TEST(GidsBladen, GroteTussenruimteBlijftOpHetPapier) {
    TestStaat t;
    GbLijnen(t, {{14, 7}});
    for (const double gap : {22.0, 40.0, 150.0}) {
        KaartOpties o;
        o.tussenruimte = gap;
        const auto m = BepaalKaartMaten(o);
        for (const auto& p : PlaatsKaarten(t.st, {1}, m, false, false))
            EXPECT_LE(p.y + m.kaartHoogte(7), 297.0 + 1e-9) << gap;
    }
}

TEST(GidsBladen, ElkeLijnOpEenNieuwBlad) {
    TestStaat t;
    GbLijnen(t, {{4, 3}, {4, 3}, {4, 3}});
    for (int p = 1; p <= 4; ++p) t.st.GBSelectie(2, p) = 0;  // line B: nothing selected
    const auto m = BepaalKaartMaten({});
    auto k = PlaatsKaarten(t.st, {1, 2, 3}, m, true, false);
    ASSERT_EQ(8u, k.size());
    EXPECT_EQ(1, k[3].blad);
    EXPECT_EQ(2, k[4].blad);  // line C, sheet 2; line B started none
    EXPECT_EQ(3, k[4].lijn);
    EXPECT_DOUBLE_EQ(8, k[4].y);
    k = PlaatsKaarten(t.st, {1, 2, 3}, m, true, true);
    EXPECT_EQ(4u, k.size());
    EXPECT_EQ(8u, PlaatsKaarten(t.st, {1, 2, 3}, m, false, false).size());
    EXPECT_EQ(2, PlaatsKaarten(t.st, {1, 2, 3}, m, false, false).back().blad);  // seven cards of 29 mm a sheet
}

TEST(GidsBladen, AantalTeDrukken) {
    TestStaat t;
    GbLijnen(t, {{14, 7}, {14, 7}}, 14);
    EXPECT_EQ(26, AantalGeselecteerd(t.st));
}

TEST(GidsLijnen, CombinatietafelsNietInDeSelectie) {
    TestStaat t;
    GbLijnen(t, {{8, 7}, {8, 7}, {8, 7}});
    t.st.CombiTafelLijnen = QStringList{QString(), QString(), QStringLiteral("AC"), QString()};
    EXPECT_EQ((std::vector<int>{1, 3}), GidsLijnen(t.st));
}

// Reading a round: the pair's table and direction, its opponent, the boards and the table
// that borrows the same boards.
TEST(GidsRonde, PaarTafelSpellenEnLeentafel) {
    struct Geval {
        const char* ronde; int paar; int stilzit; int tafel; bool nz; int tegen; const char* spellen; int leen;
    };
    const Geval gevallen[] = {
        {"01-01-| 8- 1:A| 2- 4:C| 3- 7:E| 5- 6:B", 1, 0, 1, false, 8, "01-03", 0},
        {"01-01-| 8- 1:A| 2- 4:C| 3- 7:E| 5- 6:B", 5, 0, 4, true, 6, "04-06", 0},
        // Pair 5 is never taken for 15 or 25.
        {"01-01-|15-25:A| 3- 5:B", 5, 0, 2, false, 3, "04-06", 0},
        // Group "@": no boards.
        {"01-01-| 1- 2:@| 3- 4:@", 1, 0, 1, true, 2, "", 0},
        // Two tables of one group borrow from each other; with three, the lowest other one.
        {"01-01-| 1- 2:A| 3- 4:A| 5- 6:B", 3, 0, 2, true, 4, "01-03", 1},
        {"01-01-| 1- 2:A| 3- 4:A| 5- 6:B", 1, 0, 1, true, 2, "01-03", 2},
        {"01-01-| 1- 2:A| 3- 4:A| 5- 6:A", 5, 0, 3, true, 6, "01-03", 1},
        {"01-01-| 1- 2:A| 3- 4:A| 5- 6:A", 1, 0, 1, true, 2, "01-03", 2},
        // A borrowed table beyond the line's rounds at the sit-out pair's table is dropped.
        {"01-01-| 1- 2:A| 3- 4:B| 5- 6:A", 1, 6, 1, true, 2, "01-03", 0},
        // The pair is at no table.
        {"01-01-| 1- 2:A", 7, 0, 0, true, 0, "", 0},
    };
    for (const Geval& g : gevallen) {
        const auto r = BepaalPaarRonde(QString::fromLatin1(g.ronde), g.paar, g.stilzit, 3, 2);
        EXPECT_EQ(g.tafel, r.tafel) << g.ronde << " " << g.paar;
        EXPECT_EQ(g.tafel != 0, r.gevonden);
        if (!r.gevonden) continue;
        EXPECT_EQ(g.nz, r.nz) << g.ronde << " " << g.paar;
        EXPECT_EQ(g.tegen, r.tegen) << g.ronde << " " << g.paar;
        EXPECT_EQ(QString::fromLatin1(g.spellen), r.spellen) << g.ronde << " " << g.paar;
        EXPECT_EQ(g.leen, r.leentafel) << g.ronde << " " << g.paar;
    }
}

// One card of the demo session's line A (schema 108, 8 pairs, 7 rounds).
struct GbKaartStaat : TestStaat {
    GbKaartStaat() {
        QFile::copy(QStringLiteral(TLM_BRONMAP "/talmoro/sessionstore/data/Schemas.txt"), pad(QStringLiteral("Schemas.txt")));
        st.SchemaBestand = pad(QStringLiteral("Schemas.txt"));
        st.LijnTabel.maak(1, 15);
        const char* a[] = {"", "1", "A", "8", "21", "7", "3", "0", "", "", "", "0", "108", "4", "7", "0"};
        for (int k = 1; k <= 15; ++k) st.LijnTabel(1, k) = QString::fromLatin1(a[k]);
        st.SchemaIndex = QStringList(200);
        st.SchemaIndex[108] = QStringLiteral("108##Howell_8_paren");
        st.ZittingTitel = QStringLiteral("Demo dinsdag");
        st.ZittingDatum = QStringLiteral("01-12-2026");
        st.ClubNaam = QStringLiteral("Bridgeclub De Demo");
        st.GBopmLijnTeksten[1] = QStringLiteral("Pauze na ronde 4");
        st.TafelLocaties = QStringLiteral("A0101,A0201,A0302,A0402,");
        st.LocatieTekst(1, 1) = QStringLiteral("Grote zaal");
        st.LocatieTekst(2, 1) = QStringLiteral("Serre");
    }
};

TEST(GidsKaart, PaarA1) {
    GbKaartStaat t;
    KaartOpties o;
    o.zitnaam = o.clubnaam = o.schemanr = o.locatie = o.leentafel = true;
    const auto m = BepaalKaartMaten(o);
    tlm::Opnamevlak v;
    TekenBriefje(v, t.st, o, m, 1, 1, 15, 8, {});
    const auto* titel = v.zoekTekst(QStringLiteral("Paar A1"));
    ASSERT_NE(nullptr, titel);
    EXPECT_TRUE(titel->lettertype.vet);
    EXPECT_NEAR(195, v.zoekTekst(QStringLiteral("Demo dinsdag   01-12-2026"))->rechts(), 0.01);
    EXPECT_NEAR(195, v.zoekTekst(QStringLiteral("Speellocatie:"))->rechts(), 0.01);
    EXPECT_NE(nullptr, v.zoekTekst(QStringLiteral("Schema: Howell_8_paren")));
    EXPECT_NE(nullptr, v.zoekTekst(QStringLiteral("Pauze na ronde 4")));
    EXPECT_NEAR(195, v.zoekTekst(QStringLiteral("Bridgeclub De Demo"))->rechts(), 0.01);
    // Round 1: pair 1 sits OW at table 1 against 8, boards 01-03, in the big room.
    EXPECT_NE(nullptr, v.zoekTekst(QStringLiteral("1-OW")));
    EXPECT_NE(nullptr, v.zoekTekst(QStringLiteral("01-03")));
    const auto zaal = v.zoekTeksten(QStringLiteral("Grote zaal"));
    EXPECT_FALSE(zaal.empty());
    for (const auto& z : zaal) EXPECT_NEAR(195, z.rechts(), 0.01);
    EXPECT_NE(nullptr, v.zoekTekst(QStringLiteral("Serre")));  // round 4: table 4
    EXPECT_EQ(nullptr, v.zoekTekst(QStringLiteral("- STILZIT -")));
}

TEST(GidsKaart, ScoreformulierModusVultDeLijsten) {
    GbKaartStaat t;
    t.st.LijnTabel(1, 3) = QStringLiteral("7");
    t.st.LijnTabel(1, 15) = QStringLiteral("8");  // pair 8 is the sit-out
    t.st.ScoreformulierModus = 1;
    KaartOpties o;
    tlm::Opnamevlak v;
    TekenBriefje(v, t.st, o, BepaalKaartMaten(o), 1, 1, 15, 8, {});
    ASSERT_EQ(7, t.st.GBLeentafels.size());
    EXPECT_EQ(QStringLiteral("A01R0100"), t.st.GBLeentafels[0]);
    EXPECT_EQ(QStringList{QStringLiteral("A010100" "01- STILZIT -#")}, t.st.GBRondeBijzonderheden);
    EXPECT_NE(nullptr, v.zoekTekst(QStringLiteral("- STILZIT -")));
}

TEST(GidsKaart, LaatsteRondeNietEnLogo) {
    GbKaartStaat t;
    QDir().mkpath(t.pad(QStringLiteral("Logos/LogoAfb")));
    QImage b(40, 20, QImage::Format_RGB32);
    b.fill(Qt::blue);
    b.save(t.pad(QStringLiteral("Logos/LogoAfb/Logo.bmp")), "BMP");
    const auto logos = LaadGidsLogos(t.st, {QStringLiteral("Logo,50,567,1134,300,150"), QStringLiteral("Weg,50,0,0,1,1")});
    ASSERT_EQ(1u, logos.size());
    KaartOpties o;
    o.nietLaatsteRonde = true;
    tlm::Opnamevlak v;
    TekenBriefje(v, t.st, o, BepaalKaartMaten(o), 1, 2, 15, 65.4, logos);
    // Six rows: the foot follows the sixth row (65.4 + 10.2 + 6 x 4.6 = 103.2).
    const auto* opm = v.zoekTekst(QStringLiteral("Opm:"));
    ASSERT_NE(nullptr, opm);
    EXPECT_GT(opm->y, 103.2);
    EXPECT_LT(opm->y, 105.0);
    const auto beelden = v.vanSoort(tlm::Opdrachtsoort::Afbeelding);
    ASSERT_EQ(1u, beelden.size());
    EXPECT_NEAR(10.0, beelden[0].x, 0.01);
    EXPECT_NEAR(20.0 + 65.4 - 8, beelden[0].y, 0.01);
    EXPECT_NEAR(40 * 15 / 56.7 / 2, beelden[0].breedte, 0.01);
}

// The cards of the pairs of the table (A4 and A5): the pair's own names up to the session
// in the head, the opponents' names up to the location, both players showing.
TEST(GidsKaart, PaarnamenBinnenHunKolom) {
    for (bool a5 : {false, true}) {
        SCOPED_TRACE(a5);
        GbKaartStaat t;
        t.st.ZittingTitel = QStringLiteral("Demo dinsdag, de lange avond van de voorjaarscompetitie");
        const int n = talmoro::toets::ZetToetsParen(t.st);
        KaartOpties o;
        o.a5 = a5;
        o.spelerNamen = o.tegNamen = o.zitnaam = o.clubnaam = o.locatie = true;
        const auto m = BepaalKaartMaten(o);
        for (int paar = 1; paar <= n; ++paar) {
            SCOPED_TRACE(paar);
            tlm::Opnamevlak v;
            TekenBriefje(v, t.st, o, m, 1, paar, 15, 8, {});
            EXPECT_EQ(tlm::toets::NamenOverDeKolom(v, tlm::toets::HeeftToetsNaam), QStringList());
            const auto paren = tlm::toets::GetoondeParen(v);
            for (const auto& tekst : paren) EXPECT_LE(tekst.rechts(), 15 + m.kolomX[8] + 1e-9) << tekst.tekst.toStdString();
            // The own names in the head and the named opponents (pair 8 has no names) of the 7 rounds.
            EXPECT_EQ(paren.size(), 1u + 6u);
        }
    }
}

// A logo 31 mm into the head of a card whose pair is too long for either side of it: the
// names take the wider part right of the logo, and the 70-character session with its date
// takes the 31 mm left of it (it shared the names' part, cut to "... ronde 3 rond..." at 6
// points, with the left part empty); the session's start whole, cut at its end with the mark.
TEST(GidsKaart, ZittingNeemtDeKopLinksVanHetLogo) {
    QImage beeld(60, 20, QImage::Format_RGB32);
    beeld.fill(Qt::blue);
    GbKaartStaat t;
    t.st.ZittingTitel = tlm::toets::LangeZittingnaam();
    t.st.ZittingDatum = QStringLiteral("01-12-2026");
    talmoro::toets::ZetToetsParen(t.st);
    const auto& lang = tlm::toets::LangeSpelers();
    for (int k = 0; k < 8; ++k) t.st.SpelerNaamdelen.insert(100001 + k, lang[static_cast<size_t>(k) % lang.size()]);
    KaartOpties o;
    o.spelerNamen = o.tegNamen = o.zitnaam = o.clubnaam = o.locatie = true;
    const auto m = BepaalKaartMaten(o);
    const double logoX = 15 + 31 + 1;
    const std::vector<GidsLogo> logos{{beeld, logoX, 8, 16, 5.3}};
    tlm::Opnamevlak v;
    TekenBriefje(v, t.st, o, m, 1, 2, 15, 8, logos);
    EXPECT_EQ(talmoro::toets::Opmaakfouten(v), "") << tlm::toets::Teksten(v).toStdString();
    const auto* zitting = v.zoekTekstMet(QStringLiteral("Donderdag"));
    ASSERT_NE(nullptr, zitting) << tlm::toets::Teksten(v).toStdString();
    EXPECT_TRUE(tlm::toets::LangeZittingnaam().startsWith(zitting->tekst.chopped(1)) || zitting->tekst == tlm::toets::LangeZittingnaam())
        << zitting->tekst.toStdString();
    EXPECT_LE(zitting->rechts(), logoX);
    EXPECT_GE(zitting->links, 15 - 1e-6);
    const auto* datum = v.zoekTekst(QStringLiteral("01-12-2026"));
    ASSERT_NE(nullptr, datum);
    EXPECT_LE(datum->rechts(), logoX);
    const auto* namen = v.zoekTekstMet(QStringLiteral("Oldenbarnevelt"));
    ASSERT_NE(nullptr, namen);
    EXPECT_GE(namen->links, logoX + 16);
    const QString map = qEnvironmentVariable("TLM_BEELDMAP");
    if (!map.isEmpty()) {
        tlm::OpnameDocument doc(v);
        static_cast<void>(tlm::SchrijfPdf(map + QStringLiteral("/gidskaart_logo_links.pdf"), doc, {.maakMap = true}));
    }
}

// A logo of 16 by 5 mm on the head of a card whose pair has the longest names, at the left
// (over where the title begins), in the middle and at the right end (where the session
// stands): the title, the names and the session each keep clear of it, both players show,
// and nothing crosses the head's frame or leaves the card.
TEST(GidsKaart, LogoInDeKopHoudtDeNamenVrij) {
    struct Geval {
        const char* wat;
        double logoX;   // mm from the sheet's left edge
    };
    const std::vector<Geval> gevallen = {{"left", 14}, {"middle", 120}, {"right", 178}};
    QImage beeld(60, 20, QImage::Format_RGB32);
    beeld.fill(Qt::blue);
    for (const Geval& g : gevallen) {
        for (bool zitnaam : {true, false}) {
            SCOPED_TRACE(std::string(g.wat) + (zitnaam ? " with the session" : ""));
            GbKaartStaat t;
            t.st.ZittingTitel = tlm::toets::LangeZittingnaam();
            t.st.ClubNaam = tlm::toets::LangeClubnaam();
            talmoro::toets::ZetToetsParen(t.st);
            const auto& lang = tlm::toets::LangeSpelers();
            for (int k = 0; k < 8; ++k) t.st.SpelerNaamdelen.insert(100001 + k, lang[static_cast<size_t>(k) % lang.size()]);
            KaartOpties o;
            o.spelerNamen = o.tegNamen = o.clubnaam = o.locatie = o.metKader = true;
            o.zitnaam = zitnaam;
            const auto m = BepaalKaartMaten(o);
            const std::vector<GidsLogo> logos{{beeld, g.logoX, 8, 16, 5.3}};
            tlm::Opnamevlak v;
            TekenBriefje(v, t.st, o, m, 1, 2, 15, 8, logos);
            EXPECT_EQ(talmoro::toets::Opmaakfouten(v), "") << tlm::toets::Teksten(v).toStdString();
            ASSERT_EQ(1u, v.vanSoort(tlm::Opdrachtsoort::Afbeelding).size());
            const auto* titel = v.zoekTekstMet(QStringLiteral("Paar A2"));
            ASSERT_NE(nullptr, titel);
            const auto* namen = v.zoekTekstMet(QStringLiteral("Oldenbarnevelt"));
            ASSERT_NE(nullptr, namen) << tlm::toets::Teksten(v).toStdString();
            EXPECT_TRUE(namen->tekst.contains(QStringLiteral(" - "))) << namen->tekst.toStdString();
            if (zitnaam) EXPECT_NE(nullptr, v.zoekTekstMet(QStringLiteral("01-12-2026")));
        }
    }
}

// The players of pair `paar` of the table's line 1 made the long players `a` and `b`.
void ZetLangPaar(talmoro::Staat& st, int paar, const tlm::Naamdelen& a, const tlm::Naamdelen& b) {
    const auto [ka, kb] = tlm::SplitsPaarNaam(st.PaarTabel(1, paar));
    for (const auto& [sleutel, d] : {std::pair{ka.toInt(), a}, std::pair{kb.toInt(), b}}) {
        st.SpelerNamen.zet(sleutel, tlm::VolleNaam(d));
        st.SpelerNaamdelen.insert(sleutel, d);
    }
}

// The texts of a recording that show the pair of `a` and `b` (its first player's first name
// and the second's): the card's heading and the opponents' column alike.
std::vector<tlm::Tekenopdracht> ToontPaar(const tlm::Opnamevlak& v, const tlm::Naamdelen& a, const tlm::Naamdelen& b) {
    std::vector<tlm::Tekenopdracht> uit;
    for (const auto& t : v.vanSoort(tlm::Opdrachtsoort::Tekst))
        if (t.tekst.contains(a.achternaam.left(6)) && t.tekst.contains(QStringLiteral(" - ") + b.voornaam.left(1))) uit.push_back(t);
    return uit;
}

// A pair of 101 characters on every card of its line, A4 and A5 ("Tekstbreedte 13 cm tbv
// A5"): in the heading of its own card and in the opponents' column of the others the same
// rule, each player whole or cut with the mark, never a first name left out (the heading
// showed "Paar A5: van 't Veld-Groot Wassink - van der Meulen-Schuttevaer-Zwanenburg" while
// the column had the names whole); on A5 the column keeps "Cornelia" and the partner's "P."
// of "Cornelia van den Bosch-Hoogeveen-Schimmelpenninck - P. Janssen".
TEST(GidsKaart, LangPaarInKopEnKolomOpDezelfdeWijze) {
    const auto& lang = tlm::toets::LangeSpelers();
    for (const bool a5 : {false, true}) {
        SCOPED_TRACE(a5 ? "A5" : "A4");
        GbKaartStaat t;
        talmoro::toets::ZetToetsParen(t.st);
        ZetLangPaar(t.st, 5, lang[0], lang[1]);   // "Hendrikus ... - Geertruida ...", 101 characters
        ZetLangPaar(t.st, 3, lang[2], lang[3]);   // "Cornelia ... - P. Janssen"
        KaartOpties o;
        o.a5 = a5;
        o.spelerNamen = o.tegNamen = o.zitnaam = o.clubnaam = o.schemanr = true;
        const auto m = BepaalKaartMaten(o);
        tlm::Opnamevlak v;
        for (int paar = 1; paar <= 8; ++paar) {
            if (paar > 1) v.nieuwePagina();
            TekenBriefje(v, t.st, o, m, 1, paar, 15, 8, {});
        }
        EXPECT_EQ(talmoro::toets::Opmaakfouten(v), "") << tlm::toets::Teksten(v).toStdString();
        for (const auto& [a, b] : {std::pair{lang[0], lang[1]}, std::pair{lang[2], lang[3]}}) {
            const auto getoond = ToontPaar(v, a, b);
            ASSERT_GE(getoond.size(), 2u) << tlm::toets::Teksten(v).toStdString();   // its heading and a column
            bool kop = false;
            for (const auto& g : getoond) {
                SCOPED_TRACE(g.tekst.toStdString());
                kop = kop || g.y < 8 + 5;   // the card's head, above its heading band
                // Each player from his first name (or its initials) on: whole, in a shorter form
                // of the one order of names, or that cut with the mark.
                const auto [x, y] = tlm::SplitsPaarNaam(g.tekst);
                for (const auto& [deel, d] : {std::pair{x, a}, std::pair{y, b}}) {
                    const QStringList vormen = tlm::NaamVormen(d);
                    EXPECT_TRUE(vormen.contains(deel) ||
                                (deel.endsWith(QChar(0x2026)) &&
                                 std::any_of(vormen.begin(), vormen.end(), [&](const QString& f) { return f.startsWith(deel.chopped(1)); })))
                        << deel.toStdString();
                }
                EXPECT_GE(g.lettertype.punten, 6.0);
            }
            EXPECT_TRUE(kop);
        }
    }
}

// The 101-character pair with a logo of 16 mm in its heading at 60 mm: the title and the
// names take the wide part right of the logo (they were squeezed into the 44 mm left of it,
// the right part empty), and there show more than that whole left part would hold.
TEST(GidsKaart, LangPaarNeemtHetBredeDeelNaastHetLogo) {
    QImage beeld(60, 20, QImage::Format_RGB32);
    beeld.fill(Qt::blue);
    const auto& lang = tlm::toets::LangeSpelers();
    GbKaartStaat t;
    talmoro::toets::ZetToetsParen(t.st);
    ZetLangPaar(t.st, 5, lang[0], lang[1]);
    KaartOpties o;
    o.spelerNamen = o.tegNamen = o.zitnaam = true;
    const auto m = BepaalKaartMaten(o);
    const std::vector<GidsLogo> logos{{beeld, 60, 8, 16, 5.3}};
    tlm::Opnamevlak v;
    TekenBriefje(v, t.st, o, m, 1, 5, 15, 8, logos);
    EXPECT_EQ(talmoro::toets::Opmaakfouten(v), "") << tlm::toets::Teksten(v).toStdString();
    const auto* titel = v.zoekTekstMet(QStringLiteral("Paar A5"));
    ASSERT_NE(titel, nullptr);
    EXPECT_GE(titel->links, 60 + 16 + 1 - 1e-6);
    const auto kop = ToontPaar(v, lang[0], lang[1]);
    ASSERT_FALSE(kop.empty());
    const auto naam = std::min_element(kop.begin(), kop.end(), [](const auto& p, const auto& q) { return p.y < q.y; });
    EXPECT_GE(naam->links, 60 + 16 + 1 - 1e-6);
    // More than the whole part left of the logo (15 to 59 mm) holds, and not below the floor.
    EXPECT_GT(naam->breedte, 59 - 15);
    EXPECT_GE(naam->lettertype.punten, 6.0);
}

// The session of 70 characters beside a short pair on an A4 card: whole in its narrow face
// with the date (it was cut to "... 2027 rond…" in the half of the head it was kept to), the
// pair whole beside it.
TEST(GidsKaart, LangeZittingnaamNaastEenKortPaar) {
    GbKaartStaat t;
    talmoro::toets::ZetToetsParen(t.st);   // pair 1: "Jan Smit - Els Bos"
    t.st.ZittingTitel = tlm::toets::LangeZittingnaam();
    KaartOpties o;
    o.spelerNamen = o.tegNamen = o.zitnaam = true;
    const auto m = BepaalKaartMaten(o);
    tlm::Opnamevlak v;
    TekenBriefje(v, t.st, o, m, 1, 1, 15, 8, {});
    EXPECT_EQ(talmoro::toets::Opmaakfouten(v), "") << tlm::toets::Teksten(v).toStdString();
    const auto* zitting = v.zoekTekstMet(tlm::toets::LangeZittingnaam());
    ASSERT_NE(zitting, nullptr) << tlm::toets::Teksten(v).toStdString();
    EXPECT_EQ(zitting->tekst, tlm::toets::LangeZittingnaam() + QStringLiteral("   01-12-2026"));
    EXPECT_NEAR(zitting->rechts(), 15 + 180, 1e-6);
    EXPECT_GE(zitting->lettertype.punten, 8.0);
    EXPECT_NE(v.zoekTekst(QStringLiteral("Jan Smit - Els Bos")), nullptr) << tlm::toets::Teksten(v).toStdString();
}

}  // namespace

}  // namespace modgidsbriefjes_test
