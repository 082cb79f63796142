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
    EXPECT_TRUE(c.meldingen.teksten().back().startsWith("\nFout bij het lezen van de Groepen!\n"));
    EXPECT_TRUE(c.meldingen.teksten().back().contains("TLMspelers.txt")) << c.meldingen.teksten().back().toStdString();
    QFile::remove(c.map.filePath("Mappen.ini"));
    EXPECT_FALSE(modTLM::LeesMappenIni(c.st));
}

#include "ProgrammaStart.h"

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modtlm_test {

TEST(Start, ASecondCopyOnTheSameDataFolderIsRefused) {
    QTemporaryDir map;
    std::unique_ptr<tlm::Slotbestand> eerste, tweede;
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

namespace modtlm_heel_test {

using primavo::test::Competitie;

void Lees(Competitie& c) {
    ASSERT_TRUE(modTLM::LeesMappenIni(c.st));
    modTLM::LeesCompData(c.st, c.st.ActueleCompetitie);
    modTLM::VulRondeTabel(c.st);
    c.st.L = modTLM::LeesLijnAantal(c.st);
    modTLM::LeesSpelerHoofdbestand(c.st);
    modTLM::LeesCompBums(c.st);
}

// A member file cut short (inside its first, a middle or its last member line) is refused,
// naming the file and the line, and no championship is made from the results: its pairs would
// stand without names. What a club's register holds (hyphens, "van der", accents, no first
// name, blank lines, a last line without its line end) is read whole.
TEST(Competitie, EenAfgebrokenLedenbestandGeeftGeenKampioenschap) {
    const QString a = ",101,Gr01-,Jan-Willem,van der,Berg-Smit,,,,,,,M,,,,,";
    const QString b = ",102,Gr01-,,,Mulder,,,,,,,V,,,,,2100102";
    const QString c = ",103,Gr01-,Renée,,Lefèvre,,,,,,,V,,,,,";
    const QString d = ",104,Gr01-,Zoë,'t,Hart,,,,,,,V,,,,,";
    struct Geval {
        const char* naam;
        QStringList regels;
        const char* regel;   // empty: read whole
    } gevallen[] = {
        {"heel", {"HKEY=200", a, b, c, d}, ""},
        {"lege-regels", {"HKEY=200", "", a, "  ", b, c, d, ""}, ""},
        {"afgebroken-in-het-eerste", {"HKEY=200", a.left(20)}, "regel 2 heeft 4 van de 18 velden"},
        {"afgebroken-in-het-middelste", {"HKEY=200", a, b.left(12), c, d}, "regel 3 heeft 5 van de 18 velden"},
        {"afgebroken-in-het-laatste", {"HKEY=200", a, b, c, d.left(d.lastIndexOf(u','))}, "regel 5 heeft 17 van de 18 velden"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Competitie comp;
        comp.schrijf("TLMspelers/TLMspelers.txt", g.regels);
        comp.uitslag(1, 1, {Competitie::Record("A1", "101 - 102", "52,35", 24), Competitie::Record("A2", "103 - 104", "47,65", 24)});
        Lees(comp);
        comp.st.TeBerekenenLijnen = "A";
        modTLM::LeesCompPercentages(comp.st);
        const QString pad = QDir::toNativeSeparators(comp.map.filePath("TLMspelers/TLMspelers.txt"));
        if (!*g.regel) {
            EXPECT_TRUE(comp.meldingen.teksten().isEmpty()) << comp.meldingen.teksten().join('|').toStdString();
            ASSERT_EQ(comp.st.ZittingRegels.size(), 2u);
            EXPECT_EQ(comp.st.ZittingRegels[0].namen, "Jan-Willem van der Berg-Smit - Mulder");
            EXPECT_EQ(comp.st.ZittingRegels[1].namen, QString::fromUtf8("Renée Lefèvre - Zoë 't Hart"));
            continue;
        }
        // Named as it is read, and again as the championship is asked for.
        const QStringList teksten = comp.meldingen.teksten();
        ASSERT_EQ(teksten.size(), 2) << teksten.join('|').toStdString();
        for (const QString& t : teksten) {
            EXPECT_TRUE(t.contains(pad)) << t.toStdString();
            EXPECT_TRUE(t.contains(g.regel)) << t.toStdString();
        }
        EXPECT_TRUE(comp.st.ZittingRegels.empty());
        EXPECT_EQ(comp.st.FoutVlag, 1);
    }
}

// The competition file cut inside its last value (the text without its closing quote) is
// refused, naming the file and the line; the whole file reads.
TEST(Competitie, EenAfgebrokenCompetitiebestandWordtGeweigerd) {
    Competitie c;
    const QString pad = c.map.filePath("Comps/Voorjaar/CompData.txt");
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray heel = f.readAll();
    f.close();
    ASSERT_TRUE(heel.endsWith("\"\"\r\n"));
    const int regels = static_cast<int>(heel.count('\n'));
    ASSERT_TRUE(modTLM::LeesMappenIni(c.st));
    modTLM::LeesCompData(c.st, c.st.ActueleCompetitie);
    EXPECT_EQ(c.st.FoutVlag, 0);
    EXPECT_EQ(c.st.R, 2);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(heel.left(heel.size() - 3));   // ends in '"'
    f.close();
    modTLM::LeesCompData(c.st, c.st.ActueleCompetitie);
    EXPECT_EQ(c.st.FoutVlag, 1);
    EXPECT_EQ(c.st.R, 0);
    ASSERT_FALSE(c.meldingen.teksten().isEmpty());
    EXPECT_EQ(c.meldingen.teksten().back(), "Fout bij het inlezen van de competitiegegevens.\n" + QDir::toNativeSeparators(pad) +
                                                QStringLiteral(", regel %1\n").arg(regels));
}

// A results file without the record of a pair that played (its pairs file names it with its
// players) is refused, naming the file and the pair; an empty place ("A03") and a place without
// players ("0 - 0") have no record, and a file with every pair that played reads.
TEST(Competitie, EenUitslagZonderEenPaarDatSpeeldeWordtGeweigerd) {
    const QStringList alle = {Competitie::Record("A1", "101 - 102", "52,35", 24), Competitie::Record("A2", "103 - 104", "47,65", 24),
                              Competitie::Record("B1", "105 - 106", "50", 24)};
    struct Geval {
        const char* naam;
        QStringList records;
        const char* weg;   // empty: read
    } gevallen[] = {
        {"heel", alle, ""},
        {"zonder-A2", {alle[0], alle[2]}, "A2"},
        {"zonder-B1", {alle[0], alle[1]}, "B1"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Competitie c;
        c.schrijf("Comps/Voorjaar/Ronde-1/Zitting-1/Spelers.txt",
                  {"# dinsdag", "A01 101 - 102", "A02 103 - 104", "A03", "A04 0 - 0", "B01 105 - 106"});
        c.uitslag(1, 1, g.records);
        Lees(c);
        c.st.TeBerekenenLijnen = "AB";
        modTLM::LeesCompPercentages(c.st);
        if (!*g.weg) {
            EXPECT_TRUE(c.meldingen.teksten().isEmpty()) << c.meldingen.teksten().join('|').toStdString();
            EXPECT_EQ(c.st.ZittingRegels.size(), 3u);
            continue;
        }
        EXPECT_TRUE(c.st.ZittingRegels.empty());
        EXPECT_EQ(c.st.FoutVlag, 1);
        ASSERT_EQ(c.meldingen.teksten().size(), 1);
        EXPECT_EQ(c.meldingen.teksten()[0],
                  "Het uitslagbestand '" + QDir::toNativeSeparators(c.map.filePath("Comps/Voorjaar/Ronde-1/Zitting-1/PercZit-1.txt")) +
                      "' is niet heel: de paren " + g.weg +
                      " van het parenbestand Spelers.txt van deze zitting hebben er geen uitslag.\r\n\r\nEr wordt niets "
                      "berekend: herstel eerst het bestand (reken de zitting in Talmoro opnieuw uit).");
    }
}

// A competition session recovered from the site: its pairs file holds the line's sit-out as
// the recovery writes it ("A08 STILZIT") and its results file has no A8 record. That is no
// pair, as in every program of the suite: the championship reads the session whole, and so
// for every form of "no pair".
TEST(Competitie, DeStilzitVanHetHerstelHeeftGeenUitslag) {
    for (const char* stilzit : {"A08 STILZIT", "A08 stilzit", "A08 -- Stilzit --", "A08 0-0", "A08 0 - 0", "A08"}) {
        SCOPED_TRACE(stilzit);
        Competitie c;
        QStringList paren, records;
        for (int p = 1; p <= 7; ++p) {
            paren << QStringLiteral("A%1 %2 - %3").arg(p, 2, 10, QChar('0')).arg(100 + 2 * p - 1).arg(100 + 2 * p);
            records << Competitie::Record(QStringLiteral("A%1").arg(p),
                                          QStringLiteral("%1 - %2").arg(100 + 2 * p - 1).arg(100 + 2 * p), "50", 21);
        }
        paren << stilzit;
        c.schrijf("Comps/Voorjaar/Ronde-1/Zitting-1/Spelers.txt", paren);
        c.uitslag(1, 1, records);
        Lees(c);
        c.st.TeBerekenenLijnen = "A";
        modTLM::LeesCompPercentages(c.st);
        EXPECT_EQ(c.st.FoutVlag, 0);
        EXPECT_TRUE(c.meldingen.teksten().isEmpty()) << c.meldingen.teksten().join('|').toStdString();
        EXPECT_EQ(c.st.ZittingRegels.size(), 7u);
    }
}

}  // namespace modtlm_heel_test
