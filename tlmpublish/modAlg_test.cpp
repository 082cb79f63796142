#include "modAlg.h"

#include "Instellingen.h"
#include "TestZitting.h"
#include "Tekst.h"

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modalg_test {

using tlmpublish::test::Zitting;

namespace {

void Lees(Zitting& z) {
    ASSERT_TRUE(modAlg::LeesMappenIni(z.st));
    modAlg::LeesSpelerNamen(z.st);
    modAlg::LeesZitdata(z.st);
    modAlg::LeesSpelers(z.st);
    ASSERT_EQ(z.st.LeesFout, 0);
    modAlg::LeesLijnUitslag(z.st);
}

QStringList Volgorde(const tlmpublish::Staat& st) {
    QStringList v;
    for (auto it = st.Rangorde.rbegin(); it != st.Rangorde.rend(); ++it)
        v << st.UitslagRegels[static_cast<size_t>(it->record)].code;
    return v;
}

}  // namespace

TEST(Publiceren, CompetitionSessionPath) {
    tlm::TestMeldingen m;
    tlmpublish::Staat st(m);
    st.CompsMap = "/club/Comps";
    st.ActieveCompetitie = "Voorjaar";
    st.Competitie = 1;
    st.ActCompRonde = 2;
    st.ActCompZitting = 3;
    st.ZittingMap = modAlg::ZittingMapVan(st);
    EXPECT_EQ(st.ZittingMap, "/club/Comps/Voorjaar/Ronde-2/Zitting-3/");
    EXPECT_EQ(modAlg::UitslagPad(st), "/club/Comps/Voorjaar/Ronde-2/Zitting-3/PercZit-3.txt");
}

TEST(Publiceren, NamesSitOutsAndNameMode) {
    Zitting z({{"1", "A"}}, {"A01 101 - 102", "A02 0 - 0", "A03 150 - 151", "A04 Jansen - 123"}, {});
    Lees(z);
    EXPECT_EQ(modAlg::PaarNaam(z.st, 1, 1), "Piet Jansen - Jan van Dijk");
    EXPECT_EQ(modAlg::PaarNaam(z.st, 1, 2), "-- Stilzit --");
    EXPECT_EQ(modAlg::PaarNaam(z.st, 1, 3), "-- Stilzit --");
    EXPECT_EQ(modAlg::SpelersNaarNamen(z.st, "230 - 101"), "(naam ontbreekt) - Piet Jansen");
    z.st.NaamModus = true;
    EXPECT_EQ(modAlg::PaarNaam(z.st, 1, 4), "Jansen - Kees Smit");
    EXPECT_EQ(modAlg::PaarNaam(z.st, 1, 2), "-- Stilzit --");
    EXPECT_EQ(modAlg::SpelersNaarNamen(z.st, "123"), "Kees Smit");
}

TEST(Publiceren, OrderByLineThenScoreHigherPairFirstOnEqualScores) {
    Zitting z({{"1", "A"}, {"2", "B"}}, {"A01 101 - 102", "A02 103 - 123", "A03 1 - 2", "B01 1 - 2"},
              {Zitting::Record("A1", "101 - 102", "54,32100"), Zitting::Record("A2", "103 - 123", "54,32101"),
               Zitting::Record("A3", "1 - 2", "54,321"), Zitting::Record("B1", "1 - 2", "60", "1", "-2,5"),
               Zitting::Record("A4", "1 - 2", "1500")});
    Lees(z);
    EXPECT_EQ(Volgorde(z.st), (QStringList{"B1", "A4", "A2", "A3", "A1"}));
    EXPECT_EQ(z.st.LijnAantallen, (std::vector<int>{0, 4, 1}));
    EXPECT_DOUBLE_EQ(z.st.UitslagRegels[4].score, 57.5);
}

TEST(Publiceren, TopIntegralRanksAllLinesInOneList) {
    Zitting z({{"1", "A", "", "", "", "", "", "", "", "1"}, {"2", "B"}}, {"A01 101 - 102", "B01 103 - 123"},
              {Zitting::Record("A1", "101 - 102", "50"), Zitting::Record("B1", "103 - 123", "55")});
    Lees(z);
    EXPECT_EQ(z.st.LijnAantallen, (std::vector<int>{0, 2}));
    EXPECT_EQ(Volgorde(z.st), (QStringList{"B1", "A1"}));
}

// A score that is no number is no 0,00% with its old rank: that record is left out and named,
// once, however often the display reads the file again.
TEST(Publiceren, ScoreDieGeenGetalIsWordtGeweigerd) {
    struct Geval {
        const char* score;
        const char* correctie;
        const char* getoond;   // in the message
    };
    for (const Geval& g : {Geval{"abc", "0", "abc"}, Geval{"", "0", ""}, Geval{"54,3x", "0", "54,3x"},
                           Geval{"1.2.3", "0", "1.2.3"}, Geval{"55", "twee", "twee"}}) {
        Zitting z({{"1", "A"}}, {"A01 101 - 102", "A02 103 - 123", "A03 1 - 2"},
                  {Zitting::Record("A1", "101 - 102", "54,5", "2"), Zitting::Record("A2", "103 - 123", g.score, "1", g.correctie),
                   Zitting::Record("A3", "1 - 2", "50.25", "3")});
        for (int keer = 0; keer < 3; ++keer) Lees(z);
        EXPECT_EQ(Volgorde(z.st), (QStringList{"A1", "A3"})) << g.score;
        EXPECT_EQ(z.st.LijnAantallen, (std::vector<int>{0, 2})) << g.score;
        EXPECT_EQ(z.meldingen.teksten(),
                  QStringList({"In " + QDir::toNativeSeparators(z.map.filePath("Zittingen/Dinsdag/PercZit.txt")) +
                               ", regel 2: de score '" + g.getoond + "' van paar A2 is geen getal; deze uitslag wordt niet getoond."}))
            << g.score;
    }
}

// A record cut short (the file broke off in it) is not taken for what it holds: wherever the
// cut lies, the record is left out and named with its file and line, and the others show.
TEST(Publiceren, EenAfgebrokenRecordWordtGenoemd) {
    const QString heel = Zitting::Record("A3", "1 - 2", "54,25", "3", "0");
    ASSERT_EQ(heel, "\"0\",\"3\",\"A3\",\"1 - 2\",\"54,25\",\"21\",\"0\"");
    for (const qsizetype lengte : {20, 25, 28, 29, 33, 34, 35, 36}) {
        const QString deel = heel.left(lengte);
        SCOPED_TRACE(deel.toStdString());
        Zitting z({{"1", "A"}}, {"A01 101 - 102", "A02 103 - 123", "A03 1 - 2"},
                  {Zitting::Record("A1", "101 - 102", "54,5", "2"), Zitting::Record("A2", "103 - 123", "60", "1"), deel});
        Lees(z);
        EXPECT_EQ(Volgorde(z.st), (QStringList{"A2", "A1"}));
        EXPECT_EQ(z.st.LijnAantallen, (std::vector<int>{0, 2}));
        EXPECT_EQ(z.meldingen.teksten(),
                  QStringList({"In " + QDir::toNativeSeparators(z.map.filePath("Zittingen/Dinsdag/PercZit.txt")) +
                               ", regel 3: het record is afgebroken (" + deel + "); deze uitslag wordt niet getoond."}));
        ASSERT_EQ(z.st.Weigeringen.size(), 1u);
        EXPECT_EQ(z.st.Weigeringen[0].kort, "Regel 3 van PercZit.txt is afgebroken; die uitslag wordt niet getoond");
    }
    // The whole record and a blank line at the end read as before.
    Zitting z({{"1", "A"}}, {"A01 101 - 102", "A03 1 - 2"}, {Zitting::Record("A1", "101 - 102", "54,5", "2"), heel, ""});
    Lees(z);
    EXPECT_EQ(Volgorde(z.st), (QStringList{"A1", "A3"}));
    EXPECT_TRUE(z.meldingen.teksten().isEmpty()) << z.meldingen.teksten().join('|').toStdString();
}

// A member without a first name is named by the parts there are, one blank between them; a
// hyphen inside a name does not split a pair of names.
TEST(Publiceren, NamenZonderVoornaamEnMetKoppelteken) {
    Zitting z({{"1", "A"}}, {"A01 140 - 101", "A02 Jan-Willem - Brouwer-Smit", "A03 Olga - 140"}, {});
    z.schrijf("TLMspelers/TLMspelers.txt", {"HKEY=200", Zitting::Lid("101", "Piet", "", "Jansen"), Zitting::Lid("140", "", "", "Mulder"),
                                            Zitting::Lid("141", "", "van der", "Berg")});
    ASSERT_TRUE(modAlg::LeesMappenIni(z.st));
    modAlg::LeesSpelerNamen(z.st);
    modAlg::LeesZitdata(z.st);
    modAlg::LeesSpelers(z.st);
    EXPECT_EQ(modAlg::PaarNaam(z.st, 1, 1), "Mulder - Piet Jansen");
    EXPECT_EQ(modAlg::SpelersNaarNamen(z.st, "141"), "van der Berg");
    z.st.NaamModus = true;
    EXPECT_EQ(modAlg::PaarNaam(z.st, 1, 2), "Jan-Willem - Brouwer-Smit");
    EXPECT_EQ(modAlg::PaarNaam(z.st, 1, 3), "Olga - Mulder");
}

// The member file as the register writes it is read whatever names its members have; a file
// that broke off inside a member line, or a line without a key, is refused with the file and
// the line, and no name of it is taken (no pair would show another's name).
TEST(Publiceren, LedenbestandHeelOfGeweigerd) {
    const QString kop = "HKEY=200";
    const QString piet = Zitting::Lid("101", "Piet", "", "Jansen");
    const QString olga = Zitting::Lid("102", "", "", "Mulder");
    const QString berg = Zitting::Lid("103", "Anna Maria", "van der", "Berg-Smit");
    const QString zoe = Zitting::Lid("104", QString::fromUtf8("Zoë"), "'t", QString::fromUtf8("Çelik"));
    QStringList overleden = Zitting::Lid("105", "Jan", "", "Dood").split(',');
    overleden[15] = "OVERLEDEN";
    struct Geval {
        const char* naam;
        QStringList regels;
        const char* fout;   // empty: read whole
    };
    const std::vector<Geval> gevallen = {
        {"heel", {kop, piet, olga, berg, zoe, overleden.join(',')}, ""},
        {"lege regel en blanco's", {kop, piet, "", "  " + olga + "  ", berg, zoe}, ""},
        {"negentien velden", {kop, piet + ",extra", olga, berg, zoe}, ""},
        {"afgebroken in het eerste lid", {kop, piet.left(12)}, "regel 2 heeft 4 van de 18 velden van een lid (het bestand is daar afgebroken of beschadigd).",},
        {"afgebroken in het laatste lid", {kop, piet, olga, berg, zoe.left(20)},
         "regel 5 heeft 6 van de 18 velden van een lid (het bestand is daar afgebroken of beschadigd)."},
        {"afgebroken in een middelste lid", {kop, piet, olga.left(9), berg, zoe},
         "regel 3 heeft 3 van de 18 velden van een lid (het bestand is daar afgebroken of beschadigd)."},
        {"sleutel geen getal", {kop, piet, Zitting::Lid("1O2", "", "", "Mulder"), berg, zoe},
         "regel 3 heeft '1O2' als spelersleutel, geen getal."},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Zitting z({{"1", "A", "2"}}, {"A01 101 - 102", "A02 103 - 104"}, {});
        z.schrijf("TLMspelers/TLMspelers.txt", g.regels);
        ASSERT_TRUE(modAlg::LeesMappenIni(z.st));
        modAlg::LeesSpelerNamen(z.st);
        const QString pad = QDir::toNativeSeparators(z.map.filePath("TLMspelers/TLMspelers.txt"));
        if (!*g.fout) {
            EXPECT_EQ(z.st.LeesFout, 0);
            EXPECT_FALSE(z.st.LedenOnheel);
            EXPECT_TRUE(z.meldingen.teksten().isEmpty()) << z.meldingen.teksten().join('|').toStdString();
            modAlg::LeesZitdata(z.st);
            modAlg::LeesSpelers(z.st);
            EXPECT_EQ(modAlg::PaarNaam(z.st, 1, 1), "Piet Jansen - Mulder");
            EXPECT_EQ(modAlg::PaarNaam(z.st, 1, 2), QString::fromUtf8("Anna Maria van der Berg-Smit - Zoë 't Çelik"));
        } else {
            EXPECT_EQ(z.st.LeesFout, 1);
            EXPECT_TRUE(z.st.LedenOnheel);
            EXPECT_EQ(z.meldingen.teksten(),
                      QStringList{"Het ledenbestand '" + pad + "' is niet heel: " + QString::fromUtf8(g.fout) +
                                  "\r\n\r\nDe stand wordt niet getoond; herstel het ledenbestand in Rosterix."})
                << z.meldingen.teksten().join('|').toStdString();
            EXPECT_TRUE(modAlg::SpelersNaarNamen(z.st, "101").isEmpty());
        }
    }
    // An empty member file holds no names and stops nothing.
    Zitting z({{"1", "A", "1"}}, {"A01 101 - 102"}, {});
    z.schrijf("TLMspelers/TLMspelers.txt", {});
    ASSERT_EQ(QFileInfo(z.map.filePath("TLMspelers/TLMspelers.txt")).size(), 0);
    ASSERT_TRUE(modAlg::LeesMappenIni(z.st));
    modAlg::LeesSpelerNamen(z.st);
    EXPECT_FALSE(z.st.LedenOnheel);
    EXPECT_TRUE(z.meldingen.teksten().isEmpty()) << z.meldingen.teksten().join('|').toStdString();
}

// The pairs file holds every place of the lines the line table gives, each a pair line as the
// seating writes it: sit-outs, empty places, comments, names of a recovered session and the
// single players of an individual session read; a file that broke off inside a pair or lacks
// a place is refused with the file and the place.
TEST(Publiceren, ParenbestandHeelOfGeweigerd) {
    struct Geval {
        const char* naam;
        QStringList regels;
        const char* fout;   // empty: read whole
    };
    const std::vector<Geval> gevallen = {
        {"heel", {"# Dinsdag", "A01 101 - 102", "A02 103 - 123", "A03 0 - 0", "B01 101-102"}, ""},
        {"lege plaats, commentaar en lege regel", {"A01 101 - 102   # vaste paar", "", "A02", "A03 0 - 0", "B01 101 - 102"}, ""},
        {"namen", {"A01 Jan-Willem - Brouwer-Smit", "A02 STILZIT", "A03 van der Berg - 't Hart", "B01 Eva Smit - AFW Afwezig"}, ""},
        {"namen en keys", {"A01 101 - Brouwer-Smit", "A02 103 - AFW Afwezig", "A03 Olga - 123", "B01 101 - 102"}, ""},
        {"tab en komma's", {"A01\t101 - 102,A02 103 - 123", "A03 0 - 0", "B01 101 - 102"}, ""},
        {"afgebroken in het laatste paar", {"A01 101 - 102", "A02 103 - 123", "A03 0 - 0", "B01 1"},
         ": paar 'B01 1' is afgebroken of beschadigd"},
        {"afgebroken in de paarcode", {"A01 101 - 102", "A02 103 - 123", "A0"}, ": 'A0' is geen paarregel"},
        {"een half paar", {"A01 101 - 102", "A02 103 -", "A03 0 - 0", "B01 101 - 102"},
         ": paar 'A02 103 -' is afgebroken of beschadigd"},
        {"zonder een paar", {"A01 101 - 102", "A03 0 - 0", "B01 101 - 102"}, ": het bestand is niet heel, het paar A02 ontbreekt"},
        {"alleen het eerste paar", {"A01 101 - 102"}, ": het bestand is niet heel, de paren A02, A03, B01 ontbreken"},
        {"zonder lijn B", {"A01 101 - 102", "A02 103 - 123", "A03 0 - 0"}, ": het bestand is niet heel, het paar B01 ontbreekt"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Zitting z({{"1", "A", "3"}, {"2", "B", "1"}}, g.regels, {});
        ASSERT_TRUE(modAlg::LeesMappenIni(z.st));
        modAlg::LeesSpelerNamen(z.st);
        modAlg::LeesZitdata(z.st);
        modAlg::LeesSpelers(z.st);
        if (!*g.fout) {
            EXPECT_EQ(z.st.LeesFout, 0);
            EXPECT_TRUE(z.meldingen.teksten().isEmpty()) << z.meldingen.teksten().join('|').toStdString();
        } else {
            EXPECT_EQ(z.st.LeesFout, 1);
            EXPECT_EQ(z.meldingen.teksten(),
                      QStringList{"Er is een probleem met het lezen van het spelerbestand.\r\n\r\n" +
                                  QDir::toNativeSeparators(z.map.filePath("Zittingen/Dinsdag/Spelers.txt")) + QString::fromUtf8(g.fout)});
        }
    }
    // A session of single players: one key a place.
    Zitting z({{"1", "A", "3"}}, {"A01 101", "A02 102", "A03 123"}, {});
    ASSERT_TRUE(modAlg::LeesMappenIni(z.st));
    modAlg::LeesSpelerNamen(z.st);
    modAlg::LeesZitdata(z.st);
    modAlg::LeesSpelers(z.st);
    EXPECT_EQ(z.st.LeesFout, 0);
    EXPECT_EQ(modAlg::PaarNaam(z.st, 1, 3), "Kees Smit");
}

// A pair of the pairs file without a record in the results file: the file is not the whole
// result; the others show, and the missing pair is named with the file. A sit-out has no
// record, and a record refused for its score is no missing one.
TEST(Publiceren, UitslagZonderEenPaarWordtGenoemd) {
    Zitting z({{"1", "A", "4"}}, {"A01 101 - 102", "A02 103 - 123", "A03 1 - 2", "A04 0 - 0"},
              {Zitting::Record("A1", "101 - 102", "54,5", "2"), Zitting::Record("A3", "1 - 2", "60", "1")});
    Lees(z);
    EXPECT_EQ(Volgorde(z.st), (QStringList{"A3", "A1"}));
    const QString pad = QDir::toNativeSeparators(z.map.filePath("Zittingen/Dinsdag/PercZit.txt"));
    EXPECT_EQ(z.meldingen.teksten(),
              QStringList{"In " + pad + " ontbreekt de uitslag van paar A2: het bestand is niet heel; de stand toont dat paar niet."});
    ASSERT_EQ(z.st.Weigeringen.size(), 1u);
    EXPECT_EQ(z.st.Weigeringen[0].kort, "PercZit.txt mist de uitslag van paar A2");

    Zitting heel({{"1", "A", "4"}}, {"A01 101 - 102", "A02 103 - 123", "A03 1 - 2", "A04 0 - 0"},
                 {Zitting::Record("A1", "101 - 102", "54,5", "2"), Zitting::Record("A02", "103 - 123", "abc", "3"),
                  Zitting::Record("A3", "1 - 2", "60", "1")});
    Lees(heel);
    EXPECT_EQ(Volgorde(heel.st), (QStringList{"A3", "A1"}));
    ASSERT_EQ(heel.meldingen.teksten().size(), 1);
    EXPECT_TRUE(heel.meldingen.teksten()[0].contains("de score 'abc' van paar A02 is geen getal")) << heel.meldingen.teksten()[0].toStdString();
}

TEST(Publiceren, MissingFilesGiveMessages) {
    Zitting z({{"1", "A"}}, {"A01 101 - 102"}, {});
    QFile::remove(z.map.filePath("Zittingen/Dinsdag/PercZit.txt"));
    ASSERT_TRUE(modAlg::LeesMappenIni(z.st));
    modAlg::LeesZitdata(z.st);
    modAlg::LeesSpelers(z.st);
    modAlg::LeesLijnUitslag(z.st);
    EXPECT_EQ(z.st.LeesFout, 1);
    EXPECT_EQ(z.meldingen.teksten().back(), "Er zijn nog geen berekende uitslagen voorhanden.");
    z.schrijf("Zittingen/Dinsdag/Spelers.txt", {"A33 1 - 2"});
    modAlg::LeesSpelers(z.st);
    EXPECT_EQ(z.meldingen.teksten().back(),
              "Er is een probleem met het lezen van het spelerbestand.\r\n\r\n" +
                  QDir::toNativeSeparators(z.map.filePath("Zittingen/Dinsdag/Spelers.txt")) +
                  ": paar 'A33 1 - 2' past niet (hoogstens 32 paren)");
    // The line table cut short: named with the file and the line where it stops.
    const QString zitdata = z.map.filePath("Zittingen/Dinsdag/Zitdata.txt");
    const auto regels = tlm::LeesRegels(zitdata);
    ASSERT_TRUE(regels && regels->size() > 10);
    z.schrijf("Zittingen/Dinsdag/Zitdata.txt", regels->mid(0, 10));
    modAlg::LeesZitdata(z.st);
    EXPECT_EQ(z.st.LeesFout, 1);
    EXPECT_EQ(z.meldingen.teksten().back(), "Het bestand Zitdata.txt van de zitting ontbreekt of is onvolledig.\r\n\r\n" +
                                                QDir::toNativeSeparators(zitdata) + ", regel 11");
    EXPECT_EQ(z.st.L(), 0);
    QFile::remove(zitdata);
    modAlg::LeesZitdata(z.st);
    EXPECT_EQ(z.st.LeesFout, 1);
    QFile::remove(z.map.filePath("Mappen.ini"));
    EXPECT_FALSE(modAlg::LeesMappenIni(z.st));
}

// A club without a session chosen yet (a new club): said so, and no file is called missing.
TEST(Zitdata, ZonderGekozenZittingGeenOntbrekendBestand) {
    Zitting z({{"1", "A"}}, {}, {});
    z.st.ZittingMap.clear();
    modAlg::LeesZitdata(z.st);
    EXPECT_EQ(z.st.LeesFout, 1);
    ASSERT_FALSE(z.meldingen.teksten().isEmpty());
    EXPECT_EQ(z.meldingen.teksten().back(),
              "Er is in Talmoro nog geen zitting gekozen.\r\n\r\nKies daar een zitting en start dit programma opnieuw.");
    EXPECT_EQ(z.st.L(), 0);
}

TEST(PublIni, DefaultsAndAPositionOutsideItsListEndsTheReading) {
    Zitting z({{"1", "A"}}, {}, {});
    ASSERT_TRUE(tlmpublish::SchrijfPublIni(z.st));
    const auto regels = tlm::LeesRegels(z.map.filePath("TLMpubl.ini"));
    ASSERT_TRUE(regels);
    EXPECT_EQ(regels->mid(0, 9), (QStringList{"TOONSP=0", "KOPITEM=0", "LIJNIV=2", "SCRSTEP=2", "SCRSEC=0", "SCHAAL=6",
                                              "MARGELR=10", "PAUZE1=2", "PAUZE2=2"}));
    EXPECT_EQ(regels->size(), 12);
    EXPECT_TRUE(regels->at(9).startsWith("MEHOOG="));
    z.schrijf("TLMpubl.ini", {"toonsp=1", "LIJNIV=5", "SCHAAL=24", "PAUZE1=7"});
    tlmpublish::LeesPublIni(z.st);
    EXPECT_EQ(z.st.keuzes.toonSp, 1);
    EXPECT_EQ(z.st.keuzes.lijnInterval, 5);
    EXPECT_EQ(z.st.keuzes.schaal, 6);
    EXPECT_EQ(z.st.keuzes.pauze1, 2);
}

// Rewriting the settings keeps what the program has no key for: a key of another version of the
// program, a note, an empty line, each where it stood; its own keys take their places.
TEST(PublIni, OnbekendeSleutelsBlijvenStaan) {
    Zitting z({{"1", "A"}}, {}, {});
    z.schrijf("TLMpubl.ini", {"; scherm in de zaal", "SCHAAL=8 \t", "LETTER=Arial", "", "TOONSP=1"});
    tlmpublish::LeesPublIni(z.st);
    EXPECT_EQ(z.st.keuzes.schaal, 8);
    z.st.keuzes.schaal = 9;
    ASSERT_TRUE(tlmpublish::SchrijfPublIni(z.st));
    const auto regels = tlm::LeesRegels(z.map.filePath("TLMpubl.ini"));
    ASSERT_TRUE(regels);
    EXPECT_EQ(*regels, (QStringList{"; scherm in de zaal", "SCHAAL=9", "LETTER=Arial", "", "TOONSP=1", "KOPITEM=0", "LIJNIV=2",
                                    "SCRSTEP=2", "SCRSEC=0", "MARGELR=10", "PAUZE1=2", "PAUZE2=2", "MEHOOG=" + QString::number(z.st.MeHoog),
                                    "MELEFT=" + QString::number(z.st.MeLeft), "METOP=" + QString::number(z.st.MeTop)}));
}

TEST(PublAfb, RoundTripPerSession) {
    Zitting z({{"1", "A"}}, {}, {});
    const QString zit = z.map.filePath("Zittingen/Dinsdag");
    const QString ander = z.map.filePath("Zittingen/Woensdag");
    QDir().mkpath(ander);
    ASSERT_TRUE(tlmpublish::SchrijfPublAfb(zit, "/fotos", {{"a.jpg", true}, {"b.bmp", false}}));
    ASSERT_TRUE(tlmpublish::SchrijfPublAfb(ander, "/andere", {{"c.jpg", true}}));
    QString map;
    std::vector<tlmpublish::AfbeeldingKeuze> lijst;
    ASSERT_TRUE(tlmpublish::LeesPublAfb(zit, map, lijst));
    EXPECT_EQ(map, "/fotos");
    ASSERT_EQ(lijst.size(), 2u);
    EXPECT_EQ(lijst[0].naam, "a.jpg");
    EXPECT_TRUE(lijst[0].gekozen);
    EXPECT_FALSE(lijst[1].gekozen);
    ASSERT_TRUE(tlmpublish::LeesPublAfb(ander, map, lijst));
    EXPECT_EQ(map, "/andere");
    EXPECT_FALSE(tlmpublish::LeesPublAfb(z.map.filePath("Zittingen/Geen"), map, lijst));
}

// The picture folder inside the session is kept relative to it (as the demo holds it): a copy
// of the club shows its own pictures.
TEST(PublAfb, EenMapInDeZittingGaatMeeMetEenKopie) {
    Zitting z({{"1", "A"}}, {}, {});
    const QString zit = z.map.filePath("Zittingen/Dinsdag");
    QDir().mkpath(zit + "/Afbeeldingen");
    ASSERT_TRUE(tlmpublish::SchrijfPublAfb(zit + "/", zit + "/Afbeeldingen", {{"a.jpg", true}}));
    const auto regels = tlm::LeesRegels(zit + "/PublAfb.txt");
    ASSERT_TRUE(regels);
    EXPECT_EQ(regels->value(0), "Afbeeldingen");
    const QString kopie = z.map.filePath("Kopie/Dinsdag");
    QDir().mkpath(kopie);
    ASSERT_TRUE(QFile::copy(zit + "/PublAfb.txt", kopie + "/PublAfb.txt"));
    QString map;
    std::vector<tlmpublish::AfbeeldingKeuze> lijst;
    ASSERT_TRUE(tlmpublish::LeesPublAfb(kopie, map, lijst));
    EXPECT_EQ(map, kopie + "/Afbeeldingen");
}

}  // namespace modalg_test
