#include "modHoofdvenster.h"

#include "TestStaat.h"
#include "modAlgemeen.h"

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modhoofdvenster_test {

using namespace seatora;

namespace {

QString GrLid(const QString& key, const QString& groep, const QString& sub) {
    QStringList f(18);
    f[1] = key; f[2] = groep; f[3] = "Voor"; f[5] = "Naam" + key; f[16] = sub;
    return f.join(',');
}

struct GroepStaat : TestStaat {
    GroepStaat() {
        modAlgemeen::StartInstellingen(st);
        st.SpelersMap = pad("TLMspelers");
        schrijf("TLMspelers/TLMspelers.txt", {"100003", GrLid("100001", "Gr01-", "a"), GrLid("100002", "Gr02-", "b"),
                                              GrLid("100003", "Gr03-", "c")});
    }
    QStringList gekozen() const {
        QStringList r;
        for (int i = 0; i < t_lstB().size(); ++i)
            if (st.lstBGekozen[static_cast<size_t>(i)]) r << st.lstB[i];
        return r;
    }
    const QStringList& t_lstB() const { return st.lstB; }
};

TEST(Groepenlijst, ZonderOpgeslagenKeuzeAllesGekozen) {
    GroepStaat t;
    modHoofdvenster::VulGroepen(t.st);
    EXPECT_EQ(t.st.lstB, (QStringList{"Gr01-A", "Gr02-B", "Gr03-C"}));
    EXPECT_EQ(t.gekozen(), t.st.lstB);
}

TEST(Groepenlijst, OpgeslagenVolgordeNieuweGroepAchteraanVervallenGroepWeg) {
    GroepStaat t;
    // B, A (A unselected) stored, plus a group that no longer exists; C is new.
    t.st.GroepenKeuze = "00-1-Gr02-B,01-0-Gr01-A,02-1-Gr09-X,";
    modHoofdvenster::VulGroepen(t.st);
    EXPECT_EQ(t.st.lstB, (QStringList{"Gr02-B", "Gr01-A", "Gr03-C"}));
    EXPECT_EQ(t.gekozen(), QStringList{"Gr02-B"});
    // A stored choice whose groups all vanished still leaves the new groups unselected.
    t.st.GroepenKeuze = "00-1-Gr09-X,";
    modHoofdvenster::VulGroepen(t.st);
    EXPECT_TRUE(t.gekozen().isEmpty());
}

TEST(Groepenlijst, VerplaatsenEnBewaren) {
    GroepStaat t;
    modHoofdvenster::VulGroepen(t.st);
    modHoofdvenster::GroepVerplaatsen(t.st, 2, -1);  // "up" on C
    EXPECT_EQ(t.st.lstB, (QStringList{"Gr01-A", "Gr03-C", "Gr02-B"}));
    modHoofdvenster::GroepVerplaatsen(t.st, 0, -1);  // nothing above the first
    modHoofdvenster::GroepVerplaatsen(t.st, 2, +1);  // nothing below the last
    EXPECT_EQ(t.st.lstB, (QStringList{"Gr01-A", "Gr03-C", "Gr02-B"}));
    modHoofdvenster::LBakkoord(t.st);
    EXPECT_EQ(t.st.GroepenKeuze, "00-1-Gr01-A,01-1-Gr03-C,02-0-Gr02-B,");
    EXPECT_TRUE(t.lees("Seatini.ini").contains("LBSAVE=00-1-Gr01-A,01-1-Gr03-C,02-0-Gr02-B,"));
    // Labels only for the selected groups.
    EXPECT_EQ(t.st.lblN.size(), 3u);
    // Read back in the same order and selection.
    modHoofdvenster::VulGroepen(t.st);
    EXPECT_EQ(t.st.lstB, (QStringList{"Gr01-A", "Gr03-C", "Gr02-B"}));
    EXPECT_EQ(t.gekozen(), (QStringList{"Gr01-A", "Gr03-C"}));
}

TEST(Groepenlijst, WijzigenNaWaarschuwing) {
    GroepStaat t;
    modHoofdvenster::VulGroepen(t.st);
    modHoofdvenster::ToonLeden(t.st);
    ASSERT_EQ(t.st.lblN.size(), 4u);
    t.meldingen.antwoorden.push_back(tlm::Antwoord::Annuleren);
    EXPECT_FALSE(modHoofdvenster::GroepenWijzigen(t.st));
    EXPECT_EQ(t.st.lblN.size(), 4u);
    EXPECT_TRUE(modHoofdvenster::GroepenWijzigen(t.st));
    EXPECT_EQ(t.meldingen.teksten().back(), "Als u verder gaat worden alle namen verwijderd en opnieuw opgehaald!");
    EXPECT_EQ(t.st.lblN.size(), 1u);
}

TEST(Groepenlijst, MaakAfmeldlijstenWeigert) {
    GroepStaat t;
    EXPECT_FALSE(modHoofdvenster::MaakAfmeldlijstenMag(t.st));
    EXPECT_EQ(t.meldingen.teksten().back(), "Haal eerst de paren op.");
    t.st.BordTabel.maak(3);
    t.st.IsIndividueel = 1;
    EXPECT_FALSE(modHoofdvenster::MaakAfmeldlijstenMag(t.st));
    EXPECT_EQ(t.meldingen.teksten().back(), "Niet voor Individuele zittingen.");
    t.st.IsIndividueel = 0;
    EXPECT_TRUE(modHoofdvenster::MaakAfmeldlijstenMag(t.st));
}

TEST(Hoofdvenster, LaatsteLijnVerwijderenVraagtBevestiging) {
    GroepStaat t;
    t.st.WijzigenToegestaan = 1;
    t.st.BordTabel.maak(4);
    t.st.BordTabel(1, 1) = "A1";
    t.st.BordTabel(3, 1) = "B1";
    t.meldingen.antwoorden.push_back(tlm::Antwoord::Annuleren);
    modHoofdvenster::LaatsteLijnVerwijderen(t.st);
    EXPECT_EQ(t.meldingen.teksten(), QStringList{"Weet u zeker dat lijn B verwijderd moet worden?"});
    EXPECT_EQ(t.st.BordTabel.N(), 4);
}

// Every question of the board whose "OK" loses players, pairs or a line asks with
// "Annuleren" as its default: Enter keeps them (the names and labels, the line's players, the
// line with its players, the seating not written to the session).
TEST(Hoofdvenster, EnterBijEenVerliesvraagHoudtAlles) {
    GroepStaat t;
    modHoofdvenster::VulGroepen(t.st);
    modHoofdvenster::ToonLeden(t.st);
    ASSERT_EQ(t.st.lblN.size(), 4u);
    t.meldingen.alsEnter = true;
    // "Wijzigen" of the member groups.
    EXPECT_FALSE(modHoofdvenster::GroepenWijzigen(t.st));
    EXPECT_EQ(t.st.lblN.size(), 4u);
    // A board of two lines with players.
    VulBord(t.st, {"A1||lbl1|lbl2|", "A2||0|0|", "|||", "B1||lbl3|0|", "B2||0|0|", "|||"});
    for (int n = 1; n <= 3; ++n) t.st.lblN[static_cast<size_t>(n)].opBord = true;
    const auto bord = t.st.BordTabel.rijen;
    // "Verwijder alle spelers uit lijn A..." of the pop-up menu.
    modHoofdvenster::VoerUit(t.st, modHoofdvenster::PopActie::VerwLijnSpelers, 1);
    // "Laatste lijn B verwijderen", and, that one answered "OK", the question of its players.
    t.st.WijzigenToegestaan = 1;
    modHoofdvenster::LaatsteLijnVerwijderen(t.st);
    t.meldingen.antwoorden = {tlm::Antwoord::OK};
    modHoofdvenster::LaatsteLijnVerwijderen(t.st);
    EXPECT_EQ(t.st.BordTabel.rijen, bord);
    EXPECT_TRUE(t.st.lblN[3].opBord);
    std::vector<tlm::Knoppen> knoppen;
    for (const auto& g : t.meldingen.getoond) knoppen.push_back(g.knoppen);
    EXPECT_EQ(knoppen, std::vector<tlm::Knoppen>(5, tlm::Knoppen::OKAnnulerenStandaardAnnuleren));
    EXPECT_EQ(t.meldingen.teksten().last(), "Let op: Alle spelers in deze lijn worden ook verwijderd!");
}

}  // namespace


// The federation-competition source (option 3) is offered only where the lines may no longer
// change (contracts processed: only the pairs are taken over), and not when the hand-over
// switches that source off for a seating per session.
TEST(Ophaalopties, OptieDrieAlleenZonderWijzigenEnNietUitgeschakeld) {
    struct Geval {
        int wijzigen, zod28Uit, individueel;
        const char* rondeIndeling;
        bool zichtbaar;
    } gevallen[] = {
        {1, 0, 0, "0", false}, {1, 0, 0, "1", false}, {0, 0, 0, "0", true},
        {0, 1, 0, "0", false}, {0, 1, 0, "1", true},  {0, 1, 1, "0", true},
    };
    for (const Geval& g : gevallen) {
        TestStaat t;
        t.st.WijzigenToegestaan = g.wijzigen;
        t.st.ZOD28Uit = g.zod28Uit;
        t.st.IsIndividueel = g.individueel;
        t.st.RondeIndeling = QString::fromLatin1(g.rondeIndeling);
        const auto zicht = modHoofdvenster::ZichtbareOpties(t.st);
        EXPECT_EQ(g.zichtbaar, zicht[3]) << g.wijzigen << g.zod28Uit << g.individueel << g.rondeIndeling;
        EXPECT_TRUE(zicht[0]);
        EXPECT_FALSE(zicht[1]);
        EXPECT_FALSE(zicht[4]);
    }
}

// The session counts as played (only the names may change) once its contracts file holds a
// contract; the empty file the contract entry makes when it opens does not.
TEST(Opstarten, GespeeldAlsErEenContractIs) {
    struct Geval {
        const char* naam;
        QStringList regels;
        int gespeeld;
    } gevallen[] = {
        {"leeg bestand", {}, 0},
        {"lege regels", {"", "  "}, 0},
        {"lege contractregels",
         {"\"1\",\"1\",\"1\",\"1\",\"8\",\"1\",\"1\",\"\",\"\",\"\",\"\",\"\",\"\"",
          "\"2\",\"1\",\"1\",\"1\",\"8\",\"1\",\"2\",\"\",\"\",\"\",\"\",\"\",\"\""},
         0},
        {"een contract",
         {"\"1\",\"1\",\"1\",\"1\",\"8\",\"1\",\"1\",\"\",\"\",\"\",\"\",\"\",\"\"",
          "\"2\",\"1\",\"1\",\"1\",\"8\",\"1\",\"2\",\"W\",\"5\",\"SA\",\"\",\"+1\",\"KH\""},
         1},
    };
    for (const Geval& g : gevallen) {
        DemoStaat t;
        t.schrijf("Zittingen/Demo dinsdag/HandCtr.txt", g.regels);
        modAlgemeen::StartInstellingen(t.st);
        modHoofdvenster::BestaatCtrBestand(t.st);
        EXPECT_EQ(t.st.CtrBestandBestaat, g.gespeeld) << g.naam;
        EXPECT_EQ(modHoofdvenster::AlleenNamen(t.st), g.gespeeld == 1) << g.naam;
    }
    // As the demo club ships it: played.
    DemoStaat t;
    modAlgemeen::StartInstellingen(t.st);
    modHoofdvenster::BestaatCtrBestand(t.st);
    EXPECT_EQ(t.st.CtrBestandBestaat, 1);
}

// The demo club as it ships, with its own hand-over file whose folders are relative: the
// start-up finds the movement list and the session beside that file, wherever the program
// was started from.
TEST(Opstarten, DemoClubMetEigenMappenIni) {
    TestStaat t;
    DemoStaat::kopieer(QStringLiteral(TLM_BRONMAP) + QStringLiteral("/demo/club"), t.map.path());
    const QString elders = QDir::currentPath();
    QTemporaryDir leeg;
    QDir::setCurrent(leeg.path());
    const bool info = modHoofdvenster::Opstarten(t.st);
    QDir::setCurrent(elders);
    EXPECT_TRUE(t.meldingen.teksten().isEmpty()) << t.meldingen.teksten().join(" | ").toStdString();
    EXPECT_TRUE(info);
    EXPECT_EQ(t.st.DataMap, t.map.path());
    EXPECT_EQ(t.st.ZittingenMap, t.pad("Zittingen"));
    EXPECT_FALSE(t.st.SchemaLijst.isEmpty());
    EXPECT_EQ(t.st.ActueleZitting, "Demo dinsdag");
    EXPECT_GT(t.st.LijnTabel.rijen(), 1);
}

}  // namespace modhoofdvenster_test
