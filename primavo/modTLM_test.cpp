#include "modTLM.h"

#include "TestCompetitie.h"
#include "modBereken.h"
#include "Toetsbestanden.h"

#include <QDir>

#include <gtest/gtest.h>

using primavo::test::Competitie;

namespace {

void Laad(Competitie& c) {
    ASSERT_TRUE(modTLM::LeesMappenIni(c.st));
    modTLM::LeesCompData(c.st, c.st.ActueleCompetitie);
    ASSERT_EQ(c.st.FoutVlag, 0);
    modTLM::VulRondeTabel(c.st);
    c.st.L = modTLM::LeesLijnAantal(c.st);
    modTLM::LeesSpelerHoofdbestand(c.st);
    modTLM::LeesCompBums(c.st);
}

}  // namespace

TEST(PaarSleutel, LowerKeyFirstEachInEight) {
    EXPECT_EQ(modTLM::MaakPaarSleutel(123, 45), "      45     123");
    EXPECT_EQ(modTLM::MaakPaarSleutel(45, 123), "      45     123");
    EXPECT_EQ(modTLM::MaakPaarSleutel(123456, 654321).size(), 16);
}

TEST(Competitie, ReadsShapeLinesNamesAndResults) {
    Competitie c;
    c.uitslag(1, 1, {Competitie::Record("A1", "101 - 102", "52,35", 24), Competitie::Record("B2", "103-104", "48,1", 20)});
    c.uitslag(2, 2, {Competitie::Record("A3", "102 - 101", "60,00", 20)});
    Laad(c);
    EXPECT_EQ(c.st.ActueleCompetitie, "Voorjaar");
    EXPECT_EQ(c.st.ClubNaam, "De Demo");
    EXPECT_EQ(c.st.R, 2);
    EXPECT_EQ(c.st.Z, 2);
    EXPECT_EQ(c.st.L, 2);
    ASSERT_EQ(c.st.RondeTabel.size(), 2u);
    EXPECT_EQ(c.st.RondeTabel[0].metPerc, 1);
    EXPECT_EQ(c.st.S(), 4);
    EXPECT_EQ(c.st.SpelerNaam(102), "Jan van Dijk");
    EXPECT_EQ(c.st.SpelerNaam(103), "Jan-Willem de Boer-Smit");
    c.st.TeBerekenenLijnen = "A";
    modTLM::LeesCompPercentages(c.st);
    ASSERT_EQ(c.st.ZittingRegels.size(), 2u);
    EXPECT_EQ(c.st.ZittingRegels[0].rzs, "R01-Z01-24");
    EXPECT_EQ(c.st.ZittingRegels[1].rzs, "R02-Z02-20");
    EXPECT_EQ(c.st.ZittingRegels[1].namen, "Jan van Dijk - Piet Jansen");
    EXPECT_EQ(c.st.ZittingRegels[0].sleutel, c.st.ZittingRegels[1].sleutel);
    EXPECT_TRUE(c.meldingen.getoond.empty());
}

// A member without a first name gives "Mulder" beside the partner, not " Mulder".
TEST(Competitie, EenLidZonderVoornaam) {
    Competitie c;
    c.schrijf("TLMspelers/TLMspelers.txt", {"HKEY=200", ",101,Gr01-,Piet,,Jansen,,,,,,,M,,,,,", ",140,Gr01-,,,Mulder,,,,,,,V,,,,,",
                                            ",141,Gr01-,,van der,Berg,,,,,,,M,,,,,"});
    c.uitslag(1, 1, {Competitie::Record("A1", "140 - 101", "52,35", 24), Competitie::Record("A2", "141 - 101", "50", 24)});
    Laad(c);
    c.st.TeBerekenenLijnen = "A";
    modTLM::LeesCompPercentages(c.st);
    ASSERT_EQ(c.st.ZittingRegels.size(), 2u);
    EXPECT_EQ(c.st.ZittingRegels[0].namen, "Mulder - Piet Jansen");
    EXPECT_EQ(c.st.ZittingRegels[1].namen, "van der Berg - Piet Jansen");
}

TEST(Competitie, BadKeyIsReportedAndSkippedOtherLinesSilently) {
    Competitie c;
    c.uitslag(2, 1, {Competitie::Record("A4", "Jansen - 102", "50", 24), Competitie::Record("B1", "x - y", "50", 24),
                     Competitie::Record("A5", "", "50", 24), Competitie::Record("A6", "101 - 104", "50", 24)});
    Laad(c);
    c.st.TeBerekenenLijnen = "A";
    modTLM::LeesCompPercentages(c.st);
    EXPECT_EQ(c.st.ZittingRegels.size(), 1u);
    ASSERT_EQ(c.meldingen.teksten().size(), 1);
    EXPECT_EQ(c.meldingen.teksten()[0],
              "Jansen (R2-Z1-nrA4) komt niet voor in TLM-ledenbestand en wordt overgeslagen!\r\n\r\n"
              "Oplossing: zie bij Rosterix 'Koppelen zwevende spelers'.");
}

// A results file damaged by hand or cut short: the records that cannot be read are named
// with the file and their lines, and nothing is read (a list without them would look whole).
TEST(Competitie, DamagedResultRecordsAreNamedWithTheirLines) {
    Competitie c;
    c.uitslag(1, 1, {Competitie::Record("A1", "101 - 102", "52,35", 24), Competitie::Record("A2", "103 - 104", "abc", 24),
                     "\"1\",\"3\",\"A3\",\"105 - 106\",\"43,64\"", Competitie::Record("A4", "101 - 104", "-1,5", 24),
                     Competitie::Record("B1", "103 - 105", "abc", 24)});
    c.uitslag(2, 1, {Competitie::Record("A1", "101 - 102", "50", 24)});
    Laad(c);
    c.st.TeBerekenenLijnen = "A";
    modTLM::LeesCompPercentages(c.st);
    EXPECT_TRUE(c.st.ZittingRegels.empty());
    EXPECT_EQ(c.st.FoutVlag, 1);
    ASSERT_EQ(c.meldingen.teksten().size(), 1);
    const QString pad = QDir::toNativeSeparators(c.map.filePath("Comps/Voorjaar/Ronde-1/Zitting-1/PercZit-1.txt"));
    EXPECT_EQ(c.meldingen.teksten()[0],
              "Het uitslagbestand '" + pad + "' is beschadigd. Deze regels kunnen niet worden gelezen:"
              "\r\n\r\nregel 2: geen getal als score of aantal spellen: \"1\",\"1\",\"A2\",\"103 - 104\",\"abc\",\"24\",\"\"\r\n"
              "regel 3: het record is afgebroken (5 van de 7 velden): \"1\",\"3\",\"A3\",\"105 - 106\",\"43,64\""
              "\r\n\r\nEr wordt niets berekend: herstel eerst het bestand (reken de zitting in Talmoro opnieuw uit).");
    // Read whole again, it counts.
    c.uitslag(1, 1, {Competitie::Record("A1", "101 - 102", "52,35", 24)});
    c.meldingen.getoond.clear();
    modTLM::LeesCompPercentages(c.st);
    EXPECT_EQ(c.st.FoutVlag, 0);
    EXPECT_EQ(c.st.ZittingRegels.size(), 2u);
    EXPECT_TRUE(c.meldingen.teksten().isEmpty());
}

// A results file cut short wherever the cut lies (inside a record of any line, in a field or
// between fields) is refused, naming the file and the line.
TEST(Competitie, EenAfgebrokenUitslagbestandWordtGeweigerd) {
    const QString laatste = Competitie::Record("B1", "105 - 106", "48", 20);
    for (const qsizetype lengte : {5, 20, 30, 33, 35, 36}) {
        SCOPED_TRACE(laatste.left(lengte).toStdString());
        Competitie c;
        c.uitslag(1, 1, {Competitie::Record("A1", "101 - 102", "52,35", 24), Competitie::Record("A2", "103 - 104", "60", 24),
                         laatste.left(lengte)});
        Laad(c);
        c.st.TeBerekenenLijnen = "A";
        modTLM::LeesCompPercentages(c.st);
        EXPECT_TRUE(c.st.ZittingRegels.empty());
        EXPECT_EQ(c.st.FoutVlag, 1);
        ASSERT_EQ(c.meldingen.teksten().size(), 1);
        EXPECT_TRUE(c.meldingen.teksten()[0].startsWith(
            "Het uitslagbestand '" + QDir::toNativeSeparators(c.map.filePath("Comps/Voorjaar/Ronde-1/Zitting-1/PercZit-1.txt")) +
            "' is beschadigd. Deze regels kunnen niet worden gelezen:\r\n\r\nregel 3: het record is afgebroken ("))
            << c.meldingen.teksten()[0].toStdString();
    }
}

TEST(Competitie, MemberSearchCoversAllLines) {
    Competitie c;
    c.uitslag(1, 1, {Competitie::Record("A1", "101 - 102", "52", 24), Competitie::Record("B1", "103 - 104", "50", 24),
                     Competitie::Record("B2", "105 - 101", "50", 24)});
    Laad(c);
    c.st.TeBerekenenLijnen = c.st.LijnLetters();
    c.st.LidFilterAan = 1;
    c.st.LidZoektekst = "JANS";
    modTLM::LeesCompPercentages(c.st);
    ASSERT_EQ(c.st.ZittingRegels.size(), 2u);
    EXPECT_EQ(c.st.ZittingRegels[1].lijn, "B");
}

TEST(Competitie, BumMarksOnlyItsRoundInEitherKeyOrder) {
    Competitie c;
    c.schrijf("Comps/Voorjaar/Ronde-2/CompBums.txt",
              {"2,6", "\"1\",\"A1\",\"\",\"102\",\"101\",\"bum\"", "\"2\",\"A2\",\"\",\"103\",\"104\",\"\""});
    for (int r = 1; r <= 2; ++r)
        for (int z = 1; z <= 2; ++z) c.uitslag(r, z, {Competitie::Record("A1", "101 - 102", "55", 24)});
    Laad(c);
    ASSERT_EQ(c.st.BumLijst, QStringList{"02,102,101,bum"});
    c.st.TeBerekenenLijnen = "AB";
    modTLM::LeesCompPercentages(c.st);
    ASSERT_EQ(c.st.ZittingRegels.size(), 4u);
    EXPECT_EQ(c.st.ZittingRegels[0].bum, "");
    EXPECT_EQ(c.st.ZittingRegels[1].bum, "");
    EXPECT_EQ(c.st.ZittingRegels[2].bum, "BUM");
    EXPECT_EQ(c.st.ZittingRegels[3].bum, "BUM");
}

TEST(Competitie, MissingFilesGiveMessagesNotCrashes) {
    Competitie c;
    QFile::remove(c.map.filePath("Comps/Voorjaar/CompData.txt"));
    ASSERT_TRUE(modTLM::LeesMappenIni(c.st));
    modTLM::LeesCompData(c.st, c.st.ActueleCompetitie);
    EXPECT_EQ(c.st.FoutVlag, 2);
    EXPECT_EQ(c.meldingen.teksten().back(), "Geen bestand met competitiegegevens aanwezig.\n");
    c.schrijf("Comps/Voorjaar/CompData.txt", {"\"a\",\"b\""});
    modTLM::LeesCompData(c.st, c.st.ActueleCompetitie);
    EXPECT_EQ(c.st.FoutVlag, 1);
    EXPECT_EQ(c.st.R, 0);
    EXPECT_EQ(c.meldingen.teksten().back(), "Fout bij het inlezen van de competitiegegevens.\n" +
                                                QDir::toNativeSeparators(c.map.filePath("Comps/Voorjaar/CompData.txt")) +
                                                ", regel 2\n");

    QFile::remove(c.map.filePath("Comps/Voorjaar/Ronde-1/RondeData.txt"));
    EXPECT_EQ(modTLM::LeesLijnAantal(c.st), -1);
    QFile::remove(c.map.filePath("TLMspelers/TLMspelers.txt"));
    modTLM::LeesSpelerHoofdbestand(c.st);
    EXPECT_EQ(c.meldingen.teksten().back(), "\nFout bij het lezen van de Groepen!\n");
    QFile::remove(c.map.filePath("Mappen.ini"));
    EXPECT_FALSE(modTLM::LeesMappenIni(c.st));
}

#include "ProgrammaStart.h"

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modtlm_test {

TEST(Start, ASecondCopyOnTheSameDataFolderIsRefused) {
    QTemporaryDir map;
    std::unique_ptr<QLockFile> eerste, tweede;
    EXPECT_TRUE(tlm::EnkeleStart(eerste, map.path(), QStringLiteral(".primavo.lock")));
    EXPECT_FALSE(tlm::EnkeleStart(tweede, map.path(), QStringLiteral(".primavo.lock")));
    eerste.reset();
    EXPECT_TRUE(tlm::EnkeleStart(tweede, map.path(), QStringLiteral(".primavo.lock")));
}

}  // namespace modtlm_test

// A results file or a marks file that does not read whole is named: a results file so makes
// no championship at all (no pair gets a score read before the fault, and the list does not
// stand as whole without it); a marks file gives no pair of that round a mark.
TEST(Competitie, EenBestandDatNietHeelTeLezenIsTeltNiet) {
    struct Geval {
        const char* naam;
        bool uitslagOnleesbaar;
        QStringList bums;      // empty: the marks file is made unreadable
        const char* melding;   // the start of the one message, after the file's path
    } gevallen[] = {
        {"UitslagOnleesbaar", true, {"1,6", "\"1\",\"A1\",\"\",\"101\",\"102\",\"BUM\""}, nullptr},
        {"MarkeringenOnleesbaar", false, {}, nullptr},
        {"MarkeringenAfgebroken", false, {"2,6", "\"1\",\"A1\",\"\",\"101\",\"102\",\"BUM\""},
         "' is beschadigd: het bestand houdt op na 1 van de 2 paren.\r\n\r\nDe markeringen van ronde 2 tellen niet mee."},
        {"MarkeringenZonderAantallen", false, {"\"1\""},
         "' is beschadigd: de eerste regel noemt geen aantallen.\r\n\r\nDe markeringen van ronde 2 tellen niet mee."},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Competitie c;
        c.uitslag(1, 1, {Competitie::Record("A1", "101 - 102", "55", 24)});
        c.uitslag(2, 1, {Competitie::Record("A1", "101 - 102", "45", 24)});
        const QString uitslag = c.map.filePath("Comps/Voorjaar/Ronde-2/Zitting-1/PercZit-1.txt");
        const QString bums = c.map.filePath("Comps/Voorjaar/Ronde-2/CompBums.txt");
        if (g.uitslagOnleesbaar) ASSERT_TRUE(tlm::toets::MaakLeesfoutBestand(uitslag));
        if (g.bums.isEmpty())
            ASSERT_TRUE(tlm::toets::MaakLeesfoutBestand(bums));
        else
            c.schrijf("Comps/Voorjaar/Ronde-2/CompBums.txt", g.bums);
        Laad(c);
        c.st.TeBerekenenLijnen = "A";
        modTLM::LeesCompPercentages(c.st);
        const QStringList teksten = c.meldingen.teksten();
        ASSERT_EQ(teksten.size(), 1) << teksten.join('|').toStdString();
        if (g.uitslagOnleesbaar) {
            // Nothing is read, of round 1 either; the mark of round 2 stays (the marks file is whole).
            EXPECT_TRUE(c.st.ZittingRegels.empty());
            EXPECT_EQ(c.st.FoutVlag, 1);
            EXPECT_EQ(c.st.BumLijst, QStringList{"02,101,102,BUM"});
            EXPECT_TRUE(teksten[0].startsWith("Het bestand '" + uitslag + "' kan niet helemaal worden gelezen ("))
                << teksten[0].toStdString();
            EXPECT_TRUE(teksten[0].endsWith("\r\n\r\nEr wordt niets berekend: herstel eerst het bestand (reken de "
                                            "zitting in Talmoro opnieuw uit)."));
            continue;
        }
        // Both results count; no mark of round 2, not even the one before the fault.
        ASSERT_EQ(c.st.ZittingRegels.size(), 2u);
        EXPECT_TRUE(c.st.BumLijst.isEmpty());
        EXPECT_EQ(c.st.ZittingRegels[1].bum, "");
        if (g.melding)
            EXPECT_EQ(teksten[0], "Het markeringenbestand '" + QDir::toNativeSeparators(bums) + g.melding);
        else
            EXPECT_TRUE(teksten[0].startsWith("Het bestand '" + bums + "' kan niet helemaal worden gelezen (") &&
                        teksten[0].endsWith("\r\n\r\nDe markeringen van ronde 2 tellen niet mee."))
                << teksten[0].toStdString();
    }
}
