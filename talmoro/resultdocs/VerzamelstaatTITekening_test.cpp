/*
 * Draws the top-integral sheet and the club view on a recording surface and checks the texts,
 * their places and the page count. ZetTI fills the Staat by hand, a test sets its options in o,
 * draws, and reads the recorded texts back through Rij or zoekTekst. The club view needs a fixed
 * order: TekenVerzamelstaat gathers the Clublijsten, BerekenClubBesten turns them into entries,
 * and TekenClubBesten draws those. Page breaks are tested through MaakDocument and TekenDocument
 * instead of a direct drawing call. Within one test st and o keep their values from one loop pass
 * to the next, so a loop must set again whatever it varies.
 */
#include "VerzamelstaatTITekening.h"

#include "Opmaakkeuring.h"
#include "Opnamevlak.h"
#include "PdfBestand.h"
#include "TestOmgeving.h"
#include "ToetsPaarnamen.h"
#include "VerzamelstaatTekening.h"

#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace verzamelstaattitekening_test {

using namespace VerzamelstaatTITekening;

namespace {

struct TIPaar {
    int lijn;
    int paar;
    double score;   // percentage, or imps + 10000
    QString club;   // group code of the first player
    QString geslachten = "MV";
};

// A top-integral result as the computation leaves it: the pairs given best first, row i.
void ZetTI(talmoro::Staat& st, const std::vector<TIPaar>& paren, int rondes = 7) {
    // The position in this text gives the letter of a line, so the line numbers in the test data
    // must be 1 or 2.
    st.TIlijnen = "AB";
    st.AantalRondes = rondes;
    st.PaarTabel.maak(3, 40);
    st.UitslagTabel.maak(1, static_cast<int>(paren.size()) + 1);
    st.RangTabel.maak(static_cast<int>(paren.size()) + 1, 2);
    // Several tests call ZetTI again on the same Staat; without this the sort keys of the previous
    // result would stay in the list.
    st.lstSort1.clear();
    st.TIaantalParen = static_cast<int>(paren.size());
    st.ZittingDatum = "05-03-2024";
    st.ZittingTitel = "Dinsdagavond";
    st.ClubNaam = "BC De Troef";
    for (size_t i = 0; i < paren.size(); ++i) {
        const TIPaar& p = paren[i];
        const int rij = static_cast<int>(i) + 1;
        // Every player gets a key of their own, derived from line and pair: B7 gives 100000 + 200
        // + 14 = 100214 and 100215. Pair numbers must stay below 50, or the keys run into those of
        // the next line.
        const int k1 = 100000 + p.lijn * 100 + p.paar * 2, k2 = k1 + 1;
        st.PaarTabel(p.lijn, p.paar) = QString::number(k1) + " - " + QString::number(k2);
        st.SpelerNamen.zet(k1, QString("Speler %1").arg(k1));
        st.SpelerNamen.zet(k2, QString("Speler %1").arg(k2));
        // Column 2 holds the group code and column 3 the gender, counted from 0; the club and
        // gender filters are tested on these two.
        st.SpelerKenmerken.zetRij(k1, {"", "", p.club, p.geslachten.left(1), "", ""});
        st.SpelerKenmerken.zetRij(k2, {"", "", p.club, p.geslachten.mid(1, 1), "", ""});
        st.UitslagTabel(1, rij, 1) = static_cast<float>(rij);
        // Line and pair packed into one number: B7 is 2 * 100 + 7 = 207.
        st.UitslagTabel(1, rij, 2) = static_cast<float>(p.lijn * 100 + p.paar);
        // Round r goes to column 2 + r with the value r, so a misplaced round shows at once. At
        // most 17 rounds fit before the score in column 20 is reached.
        for (int r = 1; r <= rondes; ++r) st.UitslagTabel(1, rij, 2 + r) = static_cast<float>(r);
        st.UitslagTabel(1, rij, 20) = static_cast<float>(p.score);
        st.UitslagTabel(1, rij, 21) = 50.5f;
        st.UitslagTabel(1, rij, 22) = 24;
        st.RangTabel(rij, 1) = QString::number(rij);
        // The score is padded to a fixed width, so that text order equals numeric order: 60
        // becomes "00060.000000" and 10001.25 becomes "10001.250000". The 10000 added to imps also
        // keeps negative averages positive here. As the pairs come in best first, prepending
        // leaves the lowest score at the front.
        st.lstSort1.prepend(QString::asprintf("%012.6f--%03d-%02d%02d", p.score, rij, p.lijn, p.paar));
    }
}

// Shared fixture; gtest builds a new one for every test, so nothing carries over between tests.
class TITekeningTest : public ::testing::Test {
protected:

    talmoro::TestStaat t;
    // A reference into t, so t has to be declared before it: members are initialised in the order
    // of declaration.
    talmoro::Staat& st = t.st;
    // A fixed comma, because an empty sign would take the system's number settings and the
    // expected texts would then depend on the machine.
    Opties o{.decimaalTeken = u','};
};

// The texts drawn in row k of a page: row 0 is the header row at 40 to 45 mm, row 1 lies at 45 to
// 50 mm. A cell without text yields no entry at all, so the entries after it move up one place.
QStringList Rij(const tlm::Opnamevlak& v, int k, int pagina = 1) {
    QStringList r;
    for (const auto& x : v.tekstenInBand(pagina, 40 + 5.0 * k, 45 + 5.0 * k)) r << x.tekst;
    return r;
}

// Every name of the club's register fits its column on the top-integral sheet: it ends left of
// the score, with and without the ranking points, and of a cut pair name both players show.
TEST_F(TITekeningTest, NaamPastInZijnKolom) {
    for (const auto& paar : tlm::toets::ToetsPaarnamen()) {
        SCOPED_TRACE(paar.naam().toStdString());
        ZetTI(st, {{1, 7, 52.94, "GR01"}});
        // The first key of pair A7 by ZetTI's formula, 100000 + 1 * 100 + 7 * 2. It has to follow
        // that formula, or the names set below would go to players who are not on the sheet.
        const int k1 = 100000 + 100 + 14;
        st.SpelerNamen.zet(k1, tlm::VolleNaam(paar.eerste));
        st.SpelerNamen.zet(k1 + 1, tlm::VolleNaam(paar.tweede));
        for (const bool rank : {false, true}) {
            o.toonRank = rank;
            // The ranking parameters are set in both passes; only toonRank differs, and with it
            // the width that NaamBreedte gives the name.
            st.RankParam[1] = 0.2f;
            st.RankParam[2] = -4.0f;
            tlm::Opnamevlak v;
            TekenVerzamelstaat(v, st, o, Doel::Printer);
            const auto band = v.tekstenInBand(1, 45, 50);
            // The score and the name are found by their text, not by their place in the row, as
            // toonRank may change what else is drawn there.
            const auto score = std::find_if(band.cbegin(), band.cend(), [](const tlm::Tekenopdracht& d) { return d.tekst == "52,94%"; });
            const auto naam = std::find_if(band.cbegin(), band.cend(), [](const tlm::Tekenopdracht& d) { return d.tekst.contains(" - "); });
            ASSERT_NE(score, band.cend());
            ASSERT_NE(naam, band.cend());
            // Up to 1.5 mm before the row's score: its column, and what the score leaves.
            EXPECT_LE(naam->rechts(), score->links - 1.5 + 1e-6);
            EXPECT_LE(naam->rechts(), std::max(VerzamelstaatTekening::kLinks + VerzamelstaatTekening::KolomLinks(3) +
                                                   VerzamelstaatTekening::NaamBreedte(rank),
                                               score->links - 1.5) +
                                          1e-6);
            // A name cut to fit must still split into two parts that are not blank; a cut that
            // loses the separator or a whole player fails here.
            const QStringList delen = naam->tekst.split(QStringLiteral(" - "));
            ASSERT_EQ(delen.size(), 2);
            EXPECT_FALSE(delen[0].trimmed().isEmpty());
            EXPECT_FALSE(delen[1].trimmed().isEmpty());
        }
    }
}

TEST_F(TITekeningTest, EinduitslagEnVijfDecimalen) {
    ZetTI(st, {{2, 7, 57.123456, "GR01"}, {1, 3, 50.0, "GR01"}});
    st.KnopRT = 1;
    struct Geval { bool vijf; QString tekst; QString redactie; };
    // The sheet shows the comma set in o, while the line for the press keeps a point; both follow
    // the choice of two or five decimals.
    for (const Geval& g : std::vector<Geval>{{false, "57,12%", " 1 Speler 100214 - Speler 100215 57.12%,"},
                                             {true, "57,12346%", " 1 Speler 100214 - Speler 100215 57.12346%,"}}) {
        o.vijfDecimalen = g.vijf;
        tlm::Opnamevlak v(tlm::Paginaformaat{210, VoorbeeldHoogte(st), {}});
        // Starts with old text to show that the drawing replaces the string instead of adding to
        // it: the result must begin with the first pair.
        QString redactie = "oud";
        EXPECT_EQ(TekenVerzamelstaat(v, st, o, Doel::Voorbeeld, &redactie), 2);
        EXPECT_EQ(Rij(v, 1), QStringList({"1", "B7", "Speler 100214 - Speler 100215", g.tekst, "50,5", "24"}));
        const auto* s = v.zoekTekst(g.tekst);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->lettertype.vet);
        EXPECT_NEAR(s->links + s->breedte / 2, VerzamelstaatTekening::kLinks + 129 + 8.5, 1e-6);   // centred in column 20
        EXPECT_NEAR(v.zoekTekst("50,5")->rechts(), VerzamelstaatTekening::kLinks + 158, 1e-6);
        EXPECT_TRUE(redactie.startsWith(g.redactie)) << redactie.toStdString();
        EXPECT_NE(v.zoekTekst("Zittinguitslag (TopInt AB)"), nullptr);
        EXPECT_NEAR(v.zoekTekst("BC De Troef")->y, 27.5, 1e-9);
    }
    // Two pairs of 5 mm each and 50 mm: 2 * 5 + 50.
    EXPECT_DOUBLE_EQ(VoorbeeldHoogte(st), 60);
}

TEST_F(TITekeningTest, PrintfilterEnGeslacht) {
    // Pair A5 is odd and made up of two men by its data, yet it is expected under Even, Dames and
    // Gemengd as well, because of the placeholder text set next.
    ZetTI(st, {{2, 7, 60, "A", "MM"}, {2, 8, 55, "A", "VV"}, {1, 2, 50, "A", "MV"}, {1, 5, 45, "A", "MM"}});
    st.PaarTabel(1, 5) = "230 - 100103";   // a placeholder pair is always shown
    struct Geval { Printfilter f; Beste b; QStringList paren; QString sub; };
    const std::vector<Geval> gevallen = {
        {Printfilter::Even, Beste::Alle, {"B8", "A2", "A5"}, ""},
        {Printfilter::Oneven, Beste::Alle, {"B7", "A5"}, ""},
        {Printfilter::Alle, Beste::Heren, {"B7", "A5"}, "Beste herenparen"},
        {Printfilter::Alle, Beste::Dames, {"B8", "A5"}, "Beste damesparen"},
        {Printfilter::Alle, Beste::Gemengd, {"A2", "A5"}, "Beste gemengde paren"},
    };
    for (const Geval& g : gevallen) {
        o.filter = g.f;
        o.beste = g.b;
        tlm::Opnamevlak v;
        EXPECT_EQ(TekenVerzamelstaat(v, st, o, Doel::Voorbeeld), g.paren.size());
        // The rank texts are used in the order of the rows drawn, not taken from the pair's own
        // row. With Even, B8 is second in the whole result but gets "1", and A2, which is third,
        // gets "2".
        for (int k = 1; k <= g.paren.size(); ++k)   // rank texts from the first on
            EXPECT_EQ(Rij(v, k).mid(0, 2), QStringList({QString::number(k), g.paren[k - 1]}));
        // Subtitles are aligned to the right margin, so the right edge is compared and the length
        // of the text does not matter.
        if (!g.sub.isEmpty()) EXPECT_NEAR(v.zoekTekst(g.sub)->rechts(), 210 - VerzamelstaatTekening::kLinks, 1e-6);
    }
}

TEST_F(TITekeningTest, PerRondeEnButler) {
    // Scores carry the 10000 of the imp results: 10001.25 must appear as "1,25" and 9999.5 as
    // "-0,50".
    ZetTI(st, {{1, 1, 10001.25, "A"}, {1, 2, 9999.5, "A"}}, 8);
    st.chkImpScores = 1;
    o.weergave = Weergave::PerRonde;
    tlm::Opnamevlak v;
    TekenVerzamelstaat(v, st, o, Doel::Voorbeeld);
    EXPECT_NE(v.zoekTekst("Overzicht IMPs per ronde. (Topint AB)"), nullptr);
    EXPECT_EQ(Rij(v, 0), QStringList({"Rang", "Paar", "R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "Gemid IMP",
                                      "IMPs", "Spellen"}));
    EXPECT_EQ(Rij(v, 1), QStringList({"1", "A1", "1,0", "2,0", "3,0", "4,0", "5,0", "6,0", "7,0", "8,0", "1,25",
                                      "50,5", "24"}));
    // Entry 10 is the average: rank and pair come first, then the eight rounds in entries 2 to 9.
    EXPECT_EQ(Rij(v, 2)[10], "-0,50");
    o.weergave = Weergave::Einduitslag;
    tlm::Opnamevlak e;
    TekenVerzamelstaat(e, st, o, Doel::Voorbeeld);
    EXPECT_NE(e.zoekTekst("Zittinguitslag (TopInt AB, Butler)"), nullptr);
}

// Rounds a pair did not play (marked so by the computation) stay empty on the sheet per
// round; the rounds it played show their sums.
TEST_F(TITekeningTest, NietGespeeldeRondenBlijvenLeeg) {
    ZetTI(st, {{1, 1, 55.0, "A"}, {1, 2, 45.0, "A"}}, 4);
    // The last argument is the round, not the table column: the first row loses R2 and the second
    // row loses R4.
    st.UitslagTabel.zetNietGespeeld(1, 1, 2);
    st.UitslagTabel.zetNietGespeeld(1, 2, 4);
    o.weergave = Weergave::PerRonde;
    tlm::Opnamevlak v;
    TekenVerzamelstaat(v, st, o, Doel::Voorbeeld);
    // Eight entries instead of nine: the text of R2 is missing, and neither a zero nor the stored
    // 2,0 may take its place.
    EXPECT_EQ(Rij(v, 1), QStringList({"1", "A1", "1,0", "3,0", "4,0", "55,00%", "50,5", "24"}));
    EXPECT_EQ(Rij(v, 2), QStringList({"2", "A2", "1,0", "2,0", "3,0", "45,00%", "50,5", "24"}));
}

TEST_F(TITekeningTest, GedruktVijftigParenOpTweePaginas) {
    std::vector<TIPaar> paren;
    // Pairs 1 to 25 on line A, then 1 to 25 on line B, with scores falling from 70.0 to 45.5 so
    // that the order is beyond doubt.
    for (int i = 0; i < 50; ++i) paren.push_back({1 + i / 25, 1 + i % 25, 70.0 - i * 0.5, "A"});
    ZetTI(st, paren);
    const auto doc = MaakDocument(st, o, Doel::Printer);
    ASSERT_EQ(doc->aantalPaginas(), 2);
    tlm::Opnamevlak v;
    tlm::TekenDocument(*doc, v);
    for (int p = 1; p <= 2; ++p) {
        EXPECT_NE(v.zoekTekst("Zittinguitslag (TopInt AB)", p), nullptr);
        EXPECT_NE(v.zoekTekst("Rang", p), nullptr);
    }
    // Page 1 is full at row 45. On page 2 the rows start again at the top while the rank goes on,
    // so 46 stands in row 1 and 50 in row 5.
    EXPECT_EQ(Rij(v, 45, 1)[0], "45");
    EXPECT_TRUE(Rij(v, 46, 1).isEmpty());
    EXPECT_EQ(Rij(v, 1, 2)[0], "46");
    EXPECT_EQ(Rij(v, 5, 2)[0], "50");
    EXPECT_TRUE(Rij(v, 6, 2).isEmpty());
    const auto voorbeeld = MaakDocument(st, o, Doel::Voorbeeld);
    EXPECT_EQ(voorbeeld->aantalPaginas(), 1);
    // The preview does not turn the page but grows with the result: 50 * 5 + 50 = 300 mm.
    EXPECT_DOUBLE_EQ(voorbeeld->formaat(1).hoogte, 300);
}

TEST_F(TITekeningTest, ClubgemiddeldeButler) {
    // Club GR01: 0.50, 1.25 and -0.30 (and a fourth, weaker pair); GR02 only two pairs.
    ZetTI(st, {{1, 1, 10001.25, "Gr01"}, {2, 3, 10000.9, "Gr02"}, {1, 2, 10000.50, "Gr01"},
               {2, 4, 9999.9, "Gr02"}, {1, 3, 9999.70, "Gr01"}, {1, 4, 9999.0, "Gr01"}, {2, 5, 9998.0, ""}});
    st.chkImpScores = 1;
    o.beste = Beste::PerClub;
    o.AantalClubBesten = 3;
    Clublijsten cl;
    tlm::Opnamevlak v;
    TekenVerzamelstaat(v, st, o, Doel::Voorbeeld, nullptr, &cl);
    // The codes were entered as "Gr01" and "Gr02" and are gathered in capitals. The pair without a
    // code adds no club here.
    EXPECT_EQ(cl.lstGr, QStringList({"GR01", "GR02"}));
    // All seven pairs have an entry, including the one without a club; only BerekenClubBesten
    // drops what does not count.
    EXPECT_EQ(cl.lstC.size(), 7);
    const QStringList List1 = BerekenClubBesten(st, o, cl);
    ASSERT_EQ(List1.size(), 3);   // GR02 too small, the pair without a club drops out too
    // The average of the best three is (1.25 + 0.50 - 0.30) / 3 = 0.48; the fourth pair at -1.00
    // is left out. "00" is the index of the club. The entries keep a point as decimal sign, since
    // the comma separates their fields.
    EXPECT_EQ(List1[0], "0.48,00,1,A1,Speler 100102 - Speler 100103,1.25,GR01");
    EXPECT_EQ(List1[1].section(u',', 0, 3), "0.48,00,2,A2");
    EXPECT_EQ(List1[2].section(u',', 0, 3), "0.48,00,3,A3");
    tlm::Opnamevlak c;
    // The return value counts clubs, not pairs: three entries of one club give 1.
    EXPECT_EQ(TekenClubBesten(c, st, o, List1, Doel::Voorbeeld), 1);
    EXPECT_NE(c.zoekTekst("3 beste van de Groep cq Club"), nullptr);
    EXPECT_NE(c.zoekTekst("Gem.Imps"), nullptr);
    EXPECT_EQ(c.zoekTekst("Spellen"), nullptr);
    // The club view shows its figures with the sheet's decimal sign, as the sheet does.
    EXPECT_EQ(c.zoekTekst("0.48"), nullptr);
    const auto* gem = c.zoekTekst("0,48");
    ASSERT_NE(gem, nullptr);
    EXPECT_TRUE(gem->lettertype.vet);
    // The average starts 2 mm to the right of where the results of the pairs end, at 142 mm from
    // the left margin.
    EXPECT_NEAR(gem->x, VerzamelstaatTekening::kLinks + 144, 1e-9);
    EXPECT_NE(c.zoekTekst("Gemiddelde voor: GR01"), nullptr);
    ASSERT_NE(c.zoekTekst("1,25"), nullptr);
    EXPECT_NEAR(c.zoekTekst("1,25")->rechts(), VerzamelstaatTekening::kLinks + 142, 1e-6);
    // Again on the same lists: the same result.
    EXPECT_EQ(BerekenClubBesten(st, o, cl), List1);
}

TEST_F(TITekeningTest, ClubsOpGemiddeldeEnNul) {
    // Averages: X (60 + 56) / 2 = 58, Y (59 + 57) / 2 = 58, Z (52 + 50) / 2 = 51. The equal
    // averages of X and Y test the order on a tie.
    ZetTI(st, {{1, 1, 60, "X"}, {1, 2, 59, "Y"}, {1, 3, 57, "Y"}, {1, 4, 56, "X"}, {1, 5, 52, "Z"}, {1, 6, 50, "Z"}});
    o.beste = Beste::PerClub;
    o.AantalClubBesten = 2;
    Clublijsten cl;
    tlm::Opnamevlak v;
    TekenVerzamelstaat(v, st, o, Doel::Voorbeeld, nullptr, &cl);
    const QStringList List1 = BerekenClubBesten(st, o, cl);
    ASSERT_EQ(List1.size(), 6);
    // In the entries X still comes first, with index 00; the order by average is only made when
    // the club view is drawn.
    EXPECT_TRUE(List1[0].startsWith("58.00%,00,1,A1"));
    tlm::Opnamevlak c;
    EXPECT_EQ(TekenClubBesten(c, st, o, List1, Doel::Voorbeeld), 3);
    // X and Y both 58.00%: Y (the later code) first.
    EXPECT_TRUE(c.zoekTeksten("58.00%").empty());
    const auto gem = c.zoekTeksten("58,00%");
    // Each average is drawn once per club, not once per pair: two clubs at 58,00% give two texts.
    ASSERT_EQ(gem.size(), 2u);
    EXPECT_LT(c.zoekTekst("Gemiddelde voor: Y")->y, c.zoekTekst("Gemiddelde voor: X")->y);
    EXPECT_LT(c.zoekTekst("Gemiddelde voor: X")->y, c.zoekTekst("Gemiddelde voor: Z")->y);

    // With no pairs asked for per club, the result is an empty list and not clubs without an
    // average. New lists are used because BerekenClubBesten changes the ones it gets.
    o.AantalClubBesten = 0;
    Clublijsten nul;
    TekenVerzamelstaat(v, st, o, Doel::Voorbeeld, nullptr, &nul);
    EXPECT_TRUE(BerekenClubBesten(st, o, nul).isEmpty());
}

// The gender and club filters take the keys from the pair text split at " - ", for keys
// of three, four and six digits.
TEST_F(TITekeningTest, FiltersMetSleutelsVanElkeLengte) {
    for (int cijfers : {3, 4, 6}) {
        ZetTI(st, {{1, 1, 60, "GR01", "MM"}, {1, 2, 55, "GR02", "VV"}, {1, 3, 50, "GR01", "MV"}});
        // The keys run from 102, 1002 or 100002 upwards, so they have three, four or six digits
        // and differ from the ones ZetTI gave out.
        const int basis = cijfers == 3 ? 100 : cijfers == 4 ? 1000 : 100000;
        for (int p = 1; p <= 3; ++p) {
            // the same players under keys of `cijfers` digits
            const int k1 = 100000 + 100 + p * 2, k2 = k1 + 1;
            const int n1 = basis + 2 * p, n2 = n1 + 1;
            st.SpelerKenmerken.zetRij(n1, {"", "", st.SpelerKenmerken(k1, 2), st.SpelerKenmerken(k1, 3), "", ""});
            st.SpelerKenmerken.zetRij(n2, {"", "", st.SpelerKenmerken(k2, 2), st.SpelerKenmerken(k2, 3), "", ""});
            // Only the pair text points to the new keys, so the filters have to read them from
            // there, whatever their length.
            st.PaarTabel(1, p) = QString::number(n1) + " - " + QString::number(n2);
        }
        // One pair of each kind, so every filter must leave exactly one row, and the name of that
        // row tells which pair passed.
        for (auto [beste, paar] : std::vector<std::pair<Beste, QString>>{
                 {Beste::Heren, "A1"}, {Beste::Dames, "A2"}, {Beste::Gemengd, "A3"}}) {
            o.beste = beste;
            tlm::Opnamevlak v;
            EXPECT_EQ(TekenVerzamelstaat(v, st, o, Doel::Voorbeeld), 1) << cijfers;
            EXPECT_EQ(Rij(v, 1).value(1), paar) << cijfers;
        }
        o.beste = Beste::PerClub;
        o.AantalClubBesten = 1;
        Clublijsten cl;
        tlm::Opnamevlak v;
        TekenVerzamelstaat(v, st, o, Doel::Voorbeeld, nullptr, &cl);
        // GR01 has two pairs but is listed once.
        EXPECT_EQ(cl.lstGr, QStringList({"GR01", "GR02"})) << cijfers;
        o.beste = Beste::Alle;
    }
}

// The sheet keeps to the page's margins, equal left and right.
TEST_F(TITekeningTest, BinnenDeMarges) {
    ZetTI(st, {{2, 7, 57.123456, "GR01"}, {1, 3, 50.0, "GR01"}});
    for (Weergave w : {Weergave::Einduitslag, Weergave::PerRonde}) {
        o.weergave = w;
        o.beste = Beste::Heren;   // the subtitle at the right
        tlm::Opnamevlak v;
        TekenVerzamelstaat(v, st, o, Doel::Printer);
        const double marge = VerzamelstaatTekening::kLinks;
        for (const auto& d : v.opdrachten()) {
            // What a recorded item covers depends on its kind: a text has its own left and right
            // edge, a line may run in either direction, and other shapes start at x and are
            // breedte wide.
            const double l = d.soort == tlm::Opdrachtsoort::Tekst ? d.links : std::min(d.x, d.soort == tlm::Opdrachtsoort::Lijn ? d.x2 : d.x);
            const double r = d.soort == tlm::Opdrachtsoort::Tekst ? d.rechts()
                             : d.soort == tlm::Opdrachtsoort::Lijn ? std::max(d.x, d.x2)
                                                                   : d.x + d.breedte;
            EXPECT_GE(l, marge - 1e-6) << d.tekst.toStdString();
            EXPECT_LE(r, 210 - marge + 1e-6) << d.tekst.toStdString();
        }
    }
}

// A PDF of the sheet and of the club view; TLM_TI_PDF names copies to look at by hand.
TEST_F(TITekeningTest, AlsPdf) {
    std::vector<TIPaar> paren;
    const char* clubs[] = {"GR01", "GR02", "GR03"};
    // Four pairs for each of the three clubs, so every club has enough for the best three and the
    // club view still fits on one page.
    for (int i = 0; i < 12; ++i) paren.push_back({1 + i % 2, 1 + i / 2, 64.2 - i * 1.7, clubs[i % 3]});
    ZetTI(st, paren);
    for (Beste b : {Beste::Alle, Beste::PerClub}) {
        o.beste = b;
        o.AantalClubBesten = 3;
        const auto doc = MaakDocument(st, o, Doel::Printer);
        EXPECT_EQ(doc->aantalPaginas(), 1);
        const QString pad = t.pad(b == Beste::Alle ? "ti.pdf" : "club.pdf");
        QString fout;
        ASSERT_TRUE(tlm::SchrijfPdf(pad, *doc, {}, &fout)) << fout.toStdString();
        const QString kopie = qEnvironmentVariable("TLM_TI_PDF");
        // The variable holds the start of a path to which the endings are added. QFile::copy does
        // not overwrite, so an existing copy of that name stays as it is.
        if (!kopie.isEmpty()) QFile::copy(pad, kopie + (b == Beste::Alle ? "-blad.pdf" : "-club.pdf"));
    }
}

// The club's own longest names, in memory only: the players of every pair, the club and the session.
void ZetLangeNamenInGeheugen(talmoro::Staat& st) {
    const auto& lang = tlm::toets::LangeSpelers();
    int i = 0;
    // The list of long names is repeated when there are more players than names; it may not be
    // empty, as the index is taken modulo its size.
    for (const int k : st.SpelerNamen.alle().keys()) st.SpelerNamen.zet(k, tlm::VolleNaam(lang[static_cast<size_t>(i++) % lang.size()]));
    st.ClubNaam = tlm::toets::LangeClubnaam();
    st.ZittingTitel = tlm::toets::LangeZittingnaam();
}

// The sheet in every view with the club's longest names: no text over another, over a rule
// or past the paper; the special lists' title keeps clear of the club name, the club name of
// the session name.
TEST_F(TITekeningTest, LangeNamenOpmaak) {
    struct Geval {
        const char* wat;
        Beste beste;
        Weergave weergave;
        bool butler;
        bool rank;
    };
    const std::vector<Geval> gevallen = {
        {"einduitslag", Beste::Alle, Weergave::Einduitslag, false, false},
        {"met rankpunten", Beste::Alle, Weergave::Einduitslag, false, true},
        {"per ronde", Beste::Alle, Weergave::PerRonde, false, false},
        {"butler per ronde", Beste::Alle, Weergave::PerRonde, true, false},
        {"herenparen", Beste::Heren, Weergave::Einduitslag, false, false},
        {"damesparen", Beste::Dames, Weergave::Einduitslag, false, false},
        {"gemengde paren", Beste::Gemengd, Weergave::Einduitslag, false, false},
        {"per club", Beste::PerClub, Weergave::Einduitslag, false, false},
    };
    for (const Geval& g : gevallen) {
        for (const Doel doel : {Doel::Printer, Doel::Voorbeeld}) {
            SCOPED_TRACE(std::string(g.wat) + (doel == Doel::Printer ? " (print)" : " (voorbeeld)"));
            // Two men, two women, and mixed pairs in both orders, so every special list has a row.
            // Both clubs have two pairs, just enough for the two best per club set below.
            ZetTI(st, {{1, 1, 60, "GR01", "MM"}, {2, 2, 55, "GR01", "VV"}, {1, 3, 50, "GR02", "MV"},
                       {2, 4, 45, "GR02", "VM"}});
            ZetLangeNamenInGeheugen(st);
            // Set to 0 explicitly as well, because st still holds the value of the previous case.
            st.chkImpScores = g.butler ? 1 : 0;
            if (g.butler) {
                // Here r counts rows, not rounds: the four scores get the 10000 of imp results, so
                // 60 becomes 10060 and is shown as 60 imps.
                for (int r = 1; r <= 4; ++r) st.UitslagTabel(1, r, 20) += 10000.0f;
            }
            st.RankParam[1] = 0.2f;
            st.RankParam[2] = -4.0f;
            o.beste = g.beste;
            o.weergave = g.weergave;
            o.toonRank = g.rank;
            o.AantalClubBesten = 2;
            const auto doc = MaakDocument(st, o, doel);
            tlm::Opnamevlak v;
            tlm::TekenDocument(*doc, v);
            // The faults are joined into one text and compared with an empty one, so a failure
            // prints every fault together with the texts on the sheet.
            EXPECT_EQ(tlm::toets::Opmaakfouten(v).join(u'\n').toStdString(), "") << tlm::toets::Teksten(v).toStdString();
        }
    }
}

// A special list without a pair that qualifies says so, rather than showing an empty table.
TEST_F(TITekeningTest, LegeLijstZegtHet) {
    for (const auto& [beste, regel] : std::vector<std::pair<Beste, QString>>{
             {Beste::Heren, "Geen herenparen in deze uitslag."},
             {Beste::Dames, "Geen damesparen in deze uitslag."},
             {Beste::Gemengd, "Geen gemengde paren in deze uitslag."}}) {
        // The single pair never matches the list asked for: two women for the men's list, two men
        // for the women's and the mixed list.
        ZetTI(st, {{1, 1, 60, "GR01", (beste == Beste::Heren ? "VV" : "MM")}});
        if (beste == Beste::Heren) st.SpelerKenmerken.zetRij(100103, {"", "", "GR01", "V", "", ""});
        o.beste = beste;
        tlm::Opnamevlak v;
        // The message does not count as a row, so the return value stays 0 although a text is
        // drawn.
        EXPECT_EQ(TekenVerzamelstaat(v, st, o, Doel::Printer), 0);
        EXPECT_NE(v.zoekTekst(regel), nullptr) << tlm::toets::Teksten(v).toStdString();
    }
    o.beste = Beste::Alle;
    ZetTI(st, {{1, 1, 60, "GR01", "VV"}});
    tlm::Opnamevlak v;
    // The full list has no gender filter, so the pair is drawn and no message beginning with "Geen
    // " may appear.
    EXPECT_EQ(TekenVerzamelstaat(v, st, o, Doel::Printer), 1);
    EXPECT_EQ(v.zoekTekstMet("Geen "), nullptr);
}

}  // namespace

}  // namespace verzamelstaattitekening_test
