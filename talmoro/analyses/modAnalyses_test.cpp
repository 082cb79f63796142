// The slam list and the improbable contracts on small fixtures.

#include "Opnamevlak.h"
#include "Staat.h"
#include "TestOmgeving.h"
#include "modOnwContr.h"
#include "modSlems.h"
#include "modLijnletters.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace modAnalyses_test {

using talmoro::TestStaat;

struct Slemzitting : TestStaat {
    explicit Slemzitting(const QByteArray& contracten) {
        st.ZittingenMap = pad("Zittingen");
        st.ActieveZitting = "Slemmen";
        QDir().mkpath(st.ZittingenMap + "/Slemmen");
        QFile f(st.ZittingenMap + "/Slemmen/HandCtr.txt");
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contracten);
        st.LijnTabel.maak(2, 15);
        st.LijnTabel(1, 2) = "A";
        st.LijnTabel(2, 2) = "B";
    }
};

// The second field is the line, the fifth and sixth are the pairs, then come board, direction,
// level, strain, doubling, result and lead. N and Z take the fifth field as the pair and O the
// sixth, but in the CONTRAZIT_ record N gives pair 4, not 3. The last three records, among them a
// pass and a contract at level 4, may not appear in a result.
const QByteArray kSlemContracten =
    "\"1\",\"1\",\"1\",\"1\",\"1\",\"2\",\"5\",\"N\",\"6\",\"S\",\"\",\"C\",\"K3\"\r\n"
    "\"2\",\"1\",\"2\",\"1\",\"7\",\"8\",\"5\",\"O\",\"7\",\"SA\",\"\",\"-1\",\"H2\"\r\n"
    "\"3\",\"1\",\"3\",\"1\",\"3\",\"4\",\"5\",\"Z\",\"6\",\"N\",\"x\",\"+1\",\"R9\"\r\n"
    "\"CONTRAZIT_4\",\"2\",\"1\",\"1\",\"3\",\"4\",\"2\",\"N\",\"6\",\"H\",\"\",\"C\",\"S2\"\r\n"
    "\"\",\"1\",\"1\",\"1\",\"5\",\"6\",\"9\",\"N\",\"6\",\"H\",\"\",\"C\",\"S2\"\r\n"
    "\"6\",\"1\",\"1\",\"1\",\"5\",\"6\",\"9\",\"N\",\"PAS\",\"\",\"\",\"\",\"\"\r\n"
    "\"7\",\"1\",\"1\",\"1\",\"5\",\"6\",\"10\",\"W\",\"4\",\"H\",\"\",\"C\",\"S2\"\r\n";

// An entry starts with line, board, 1 for a grand or 2 for a small slam, and a rank for the
// strain, so text order is the expected order: on board 5, 7SA (1,1) comes before 6N (2,1) and 6S
// (2,2). With gemaakt set, 7SA with -1 drops out, while C and +1 stay.
TEST(Slems, ReadSortAndChooseTheSlams) {
    Slemzitting z(kSlemContracten);
    const struct {
        modSlems::Soort soort;
        bool gemaakt;
        QStringList verwacht;
    } gevallen[] = {
        {modSlems::Soort::Beide, true,
         {"01,05,2,1,Z ,6N  x,+1,R9,A3", "01,05,2,2,N ,6S  ,C,K3,A1", "02,02,2,3,N ,6H  ,C,S2,B4"}},
        {modSlems::Soort::Beide, false,
         {"01,05,1,1,O ,7SA ,-1,H2,A8", "01,05,2,1,Z ,6N  x,+1,R9,A3", "01,05,2,2,N ,6S  ,C,K3,A1",
          "02,02,2,3,N ,6H  ,C,S2,B4"}},
        {modSlems::Soort::Groot, false, {"01,05,1,1,O ,7SA ,-1,H2,A8"}},
        {modSlems::Soort::Klein, true,
         {"01,05,2,1,Z ,6N  x,+1,R9,A3", "01,05,2,2,N ,6S  ,C,K3,A1", "02,02,2,3,N ,6H  ,C,S2,B4"}},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(modSlems::LeesSlemcontracten(z.st, g.soort, g.gemaakt), g.verwacht);
        EXPECT_EQ(z.st.LeesStatus, 0);
    }
}

// Board 05 of the entry is shown as 5. Rows 5 and 6 hold the slams of line A, row 7 is the rule at
// the change of line and row 8 starts line B.
TEST(Slems, ScreenTextBoardWithoutZeroAndSeparatorBetweenLines) {
    Slemzitting z(kSlemContracten);
    const QStringList lijst = modSlems::LeesSlemcontracten(z.st, modSlems::Soort::Beide, true);
    const QStringList regels = modSlems::ToonSlemcontracten(z.st, lijst).split("\r\n");
    const QString marge(13, u' ');
    EXPECT_EQ(regels[1], marge + "Slemcontracten in de zitting van: SLEMMEN");
    EXPECT_EQ(regels[3], marge + "Lijn\tSpelnr\tRicht\tContr\tResult\tUitk\tPaar");
    EXPECT_EQ(regels[4], marge + QString(150, u'-'));
    EXPECT_EQ(regels[5], marge + "A\t5\tZ \t6N  x\t+1\tR9\tA3\t");
    EXPECT_EQ(regels[7], marge + QString(150, u'-'));
    EXPECT_TRUE(regels[8].startsWith(marge + "B\t2\tN \t6H  \tC\tS2\tB4"));
    EXPECT_EQ(modSlems::ToonSlemcontracten(z.st, {}).split("\r\n")[6],
              marge + "Er zijn geen slem-contracten in deze zitting.");
}

// A record of three fields is too short to read, which must give status 1 and exactly one message.
TEST(Slems, DamagedFileIsTold) {
    Slemzitting z("\"1\",\"1\",\"1\"\r\n");
    modSlems::LeesSlemcontracten(z.st, modSlems::Soort::Beide, true);
    EXPECT_EQ(z.st.LeesStatus, 1);
    EXPECT_EQ(z.env.meldingen.teksten(),
              QStringList{"Er is een fout opgetreden bij het lezen van het Contracten-bestand.\n"});
}

// The expected counts follow n / 56 + 1 in whole numbers: 55 gives 1 and 56 gives 2. At exactly 56
// the last page has no entries but still carries its page number.
TEST(Slems, PagesOf56Entries) {
    Slemzitting z("");
    const struct {
        int n;
        int paginas;
        int opLaatste;
    } gevallen[] = {{55, 1, 55}, {56, 2, 0}, {57, 2, 1}, {0, 1, 0}};
    for (const auto& g : gevallen) {
        QStringList lijst;
        for (int i = 0; i < g.n; ++i) lijst << "01,01,2,1,N ,6SA ,C,x,A1";
        EXPECT_EQ(modSlems::AantalPaginas(lijst), g.paginas) << g.n;
        const QStringList laatste = modSlems::PaginaRegels(z.st, lijst, g.paginas);
        EXPECT_EQ(laatste.filter("\tA1\t").size(), g.opLaatste) << g.n;
        EXPECT_TRUE(laatste[5].endsWith(QString("Blad %1 (%2)").arg(g.paginas).arg(g.paginas))) << g.n;
    }
}

// A line of 8 pairs and board bound 20 of the score table.
struct Onwzitting : TestStaat {
    Onwzitting() {
        st.LijnTabel.maak(2, 15);
        st.LijnTabel(1, 2) = "A";
        st.LijnTabel(2, 2) = "B";
        st.ScoreTabel.maak(2, 20, 8);
    }
    // Slot 2 holds a contract played by NS and slot 3 one by EW. The text is level and strain,
    // with the doubling mark in the fourth place.
    void nz(int l, int b, int p, const char* c) { st.ScoreTabel(l, b, p, 2) = c; }
    void ow(int l, int b, int p, const char* c) { st.ScoreTabel(l, b, p, 3) = c; }
};

// A find needs the same strain in both directions on one board, each at the given level or higher.
// On board 5 pair 2 has -1-, which is no contract, so pair 6 is the EW pair.
TEST(OnwContr, FindsPerLevelStrainAndDoubling) {
    Onwzitting z;
    z.nz(1, 5, 1, "3SA ");
    z.ow(1, 5, 6, "4SA ");
    z.ow(1, 5, 2, "-1-");
    auto v = modOnwContr::HaalOnwContracten(z.st, {1, 2}, 3);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].lijn, 1);
    EXPECT_EQ(v[0].spel, 5);
    EXPECT_EQ(v[0].nz, "3SA");
    EXPECT_EQ(v[0].nzPaar, 1);
    EXPECT_EQ(v[0].ow, "4SA");
    EXPECT_EQ(v[0].owPaar, 6);

    // Doubled never; 2H/4H only from level 2; lower NS pair taken.
    z.nz(1, 7, 3, "4S x");
    z.ow(1, 7, 4, "4S ");
    z.nz(1, 8, 1, "2H ");
    z.ow(1, 8, 2, "4H ");
    z.nz(1, 2, 5, "4S ");
    z.nz(1, 2, 3, "4S ");
    z.ow(1, 2, 7, "5S ");
    // On board 7 the doubled 4S does not count, and on board 8 2H is below level 3. Boards 2 and 5
    // remain; on board 2 pairs 3 and 5 both played 4S, and 3 is taken.
    v = modOnwContr::HaalOnwContracten(z.st, {1}, 3);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].spel, 2);   // spades before no trump
    EXPECT_EQ(v[0].nzPaar, 3);
    EXPECT_EQ(v[1].spel, 5);
    // A bound of 2 lets board 8 in. The order then runs by strain, not by board: 8, 2, 5.
    v = modOnwContr::HaalOnwContracten(z.st, {1}, 2);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].spel, 8);   // hearts first
    EXPECT_EQ(v[0].nz, "2H ");
}

TEST(OnwContr, SixteenFindsKeepFifteen) {
    Onwzitting z;
    for (int b = 1; b <= 16; ++b) {
        z.nz(1, b, 1, "4K ");
        z.ow(1, b, 2, "5K ");
    }
    EXPECT_EQ(modOnwContr::HaalOnwContracten(z.st, {1}, 3).size(), 15u);
}

// The recording surface keeps texts and colours for lookup afterwards. The second call has no
// finds, and its message must name the line and level it was given.
TEST(OnwContr, ListingAndNoFind) {
    Onwzitting z;
    z.nz(1, 5, 1, "3SA ");
    z.ow(1, 5, 6, "4SA ");
    z.nz(1, 6, 1, "4H ");
    z.ow(1, 6, 6, "4H ");
    const auto v = modOnwContr::HaalOnwContracten(z.st, {1}, 3);
    tlm::Opnamevlak o;
    modOnwContr::LeesDim(o, z.st, v, {"", 3, "Zitting: Proef", 120});
    EXPECT_NE(o.zoekTekst("Onwaarschijnlijke Contracten in deze zitting."), nullptr);
    EXPECT_NE(o.zoekTekst("(Er worden maximaal 15 regels getoond)"), nullptr);
    EXPECT_EQ(o.zoekTekst("NZ")->kleur, QColor(Qt::red));
    EXPECT_NE(o.zoekTekst("3SA"), nullptr);
    // The heart contract: its level and the heart sign in red.
    const auto tekens = o.zoekTeksten(QString(tlm::KaartkleurTeken(tlm::Kaartkleur::Harten)));
    // Board 6 has hearts in both directions, which gives one sign for each.
    ASSERT_EQ(tekens.size(), 2u);
    EXPECT_EQ(tekens[0].kleur, QColor(Qt::red));
    tlm::Opnamevlak leeg;
    modOnwContr::LeesDim(leeg, z.st, {}, {"B", 4, "Zitting: Proef", 120});
    EXPECT_NE(leeg.zoekTekst("Er zijn in deze zitting in lijn B"), nullptr);
    EXPECT_NE(leeg.zoekTekst(" van niveau 4 of hoger aangetroffen."), nullptr);
}

// Two letters share a sheet, so A to E takes three, with E alone on the last. The 297 wide sheet
// is halved at 148.5, where each page has two cut marks.
TEST(Lijnletters, LandscapeSheetsTwoLettersWithCutMarks) {
    modLijnletters::Keuze k;
    k.liggend = true;
    k.van = 'A';
    k.tot = 'E';
    EXPECT_EQ(modLijnletters::AantalPaginas(k), 3);
    tlm::Opnamevlak v(tlm::Paginaformaat::A4(tlm::Stand::Liggend));
    for (int p = 1; p <= 3; ++p) {
        if (p > 1) v.nieuwePagina();
        modLijnletters::TekenPagina(v, k, p);
    }
    ASSERT_EQ(v.aantalPaginas(), 3);
    const auto letters = [&](int p) {
        QStringList r;
        for (const auto& t : v.tekstenOpPagina(p))
            if (t.tekst.size() == 1) r << t.tekst;
        return r;
    };
    EXPECT_EQ(letters(1), QStringList({"A", "B"}));
    EXPECT_EQ(letters(3), QStringList({"E"}));
    for (int p = 1; p <= 3; ++p) {
        int sneden = 0;
        for (const auto& l : v.vanSoort(tlm::Opdrachtsoort::Lijn, p))
            if (l.x == 148.5 && l.x2 == 148.5) ++sneden;
        EXPECT_EQ(sneden, 2) << p;
    }
    const tlm::Tekenopdracht* e = v.zoekTekst("E", 3);
    ASSERT_NE(e, nullptr);
    EXPECT_LT(e->rechts(), 148.5);   // alone on the left half
    // The size scales with the sheet height: 580 * 210 / 297 is about 410.1 points.
    EXPECT_NEAR(e->lettertype.punten, 580 * 210.0 / 297.0, 1e-9);

    k.van = 'Y';
    k.tot = 'Z';
    tlm::Opnamevlak z(tlm::Paginaformaat::A4(tlm::Stand::Liggend));
    modLijnletters::TekenPagina(z, k, 1);
    EXPECT_NE(z.zoekTekst("Z"), nullptr);
}

// Title and border are drawn unless switched off. The letter ends at 279, 18 above the bottom
// edge, and is centred on 105, half the sheet width.
TEST(Lijnletters, PortraitLetterAboveTheBottomGapWithTitleAndBorder) {
    modLijnletters::Keuze k;
    k.van = 'C';
    k.tot = 'C';
    k.titel = "Inschrijving";
    tlm::Opnamevlak v;
    modLijnletters::TekenPagina(v, k, 1);
    const tlm::Tekenopdracht* c = v.zoekTekst("C");
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(c->y + c->hoogte, 297 - 18, 1e-6);
    EXPECT_NEAR(c->links + c->breedte / 2, 105, 1e-6);
    EXPECT_TRUE(c->lettertype.vet);
    EXPECT_EQ(c->lettertype.naam, "Arial Narrow");
    EXPECT_NE(v.zoekTekst("Lijn"), nullptr);
    EXPECT_NE(v.zoekTekst("Inschrijving"), nullptr);
    ASSERT_EQ(v.vanSoort(tlm::Opdrachtsoort::Rechthoek).size(), 1u);
    // k.titel keeps its text here, so the switch alone must suppress the title.
    k.printTitel = false;
    k.kader = false;
    tlm::Opnamevlak zonder;
    modLijnletters::TekenPagina(zonder, k, 1);
    EXPECT_EQ(zonder.zoekTekst("Inschrijving"), nullptr);
    EXPECT_TRUE(zonder.vanSoort(tlm::Opdrachtsoort::Rechthoek).empty());
}

}  // namespace modAnalyses_test
