/*
 * Checks start-up, the two ini files, colours, label texts, file and folder names, program starts
 * and the change from member keys to label keys. Tests that need program state build a TestStaat
 * of their own, so nothing carries over between them. The ini tests first write a file into its
 * folder and then call StartInstellingen, because that call reads it. What SchrijfSeatiniIni
 * writes is read from disk again and compared as bytes or as lines.
 */
#include "modAlgemeen.h"

#include "TestStaat.h"

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modalgemeen_test {

using namespace seatora;

namespace {

// No ini file is written first, so these are the bare start values. Positions count from 1: the
// loop skips slot 0 of `verwacht`, and the colour tables have an extra slot 0, so nine group
// colours make 10 entries.
TEST(StartInstellingen, StartwaardenEnGeenSeatini) {
    TestStaat t;
    modAlgemeen::StartInstellingen(t.st);
    const double verwacht[9] = {0, 0, 7, 39, 71, 74.5, 106.5, 138.5, 146.5};
    for (int i = 1; i <= 8; ++i) EXPECT_DOUBLE_EQ(t.st.KolomPosities[static_cast<size_t>(i)], verwacht[i]) << i;
    EXPECT_DOUBLE_EQ(t.st.RegelHoogte, 4.23);
    EXPECT_DOUBLE_EQ(t.st.BordBoven, 0.45);
    EXPECT_DOUBLE_EQ(t.st.BeschikbaarLinks, 0.3);
    EXPECT_EQ(t.st.KleurVolgordeLijnen, "123456");
    EXPECT_EQ(t.st.KleurVolgordeGroepen, "123456789");
    EXPECT_EQ(t.st.LijnKleurTabel, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(t.st.LedenGroepKleurTabel.size(), 10u);
    EXPECT_EQ(t.st.OntbrekendeNaamTekst, "  (naam ontbreekt)");
    EXPECT_DOUBLE_EQ(t.st.RoodVakBreedte, 23);
}

// SpInde here and SPINDE in the next test are the same key, so the case of a key does not count.
// 1.0 must come out as the text "1", because ConceptBasisNaam compares RondeIndeling with exactly
// that.
TEST(StartInstellingen, MappenIniSleutels) {
    TestStaat t;
    t.schrijf("Mappen.ini", {"TLMmap=" + t.map.path(), "ZITmap=" + t.pad("x/Zittingen"), "ACTZit=Dinsdag 12",
                             "ONElin=0", "Compet=1", "SpInde=1.0", "ActCom=Voorjaar", "ActCRo=2", "ActCZi=3",
                             "Clubna=Club=Een", "WijzOk=1", "AantRo=x7", "ODKEYS=ODPLI#"});
    modAlgemeen::StartInstellingen(t.st);
    EXPECT_EQ(t.st.ZittingenMap, t.pad("x/Zittingen"));
    EXPECT_EQ(t.st.ActueleZitting, "Dinsdag 12");
    EXPECT_EQ(t.st.IsCompetitie, 1);
    EXPECT_EQ(t.st.RondeIndeling, "1");
    EXPECT_EQ(t.st.ActueleCompetitie, "Voorjaar");
    EXPECT_EQ(t.st.ActueleRonde, 2);
    EXPECT_EQ(t.st.ActueleRondeZitting, 3);
    EXPECT_EQ(t.st.ClubNaam, "Club=Een");  // a value with "=" is kept whole
    EXPECT_EQ(t.st.WijzigenToegestaan, 1);
    EXPECT_EQ(t.st.AantalRondes, 0);       // no leading number
    EXPECT_EQ(t.st.OnderdrukSleutels, "ODPLI#");
    EXPECT_TRUE(QDir(t.pad("SeatiniConcepten")).exists());
    EXPECT_TRUE(QDir(t.pad("Afmeldlijsten")).exists());
}

TEST(StartInstellingen, LegeSpindeIsNul) {
    TestStaat t;
    t.schrijf("Mappen.ini", {"TLMmap=" + t.map.path(), "SPINDE="});
    modAlgemeen::StartInstellingen(t.st);
    EXPECT_EQ(t.st.RondeIndeling, "0");
}

// The same program folder gives two answers: the parent's Mappen.ini while it has none of its own,
// its own once that exists. The file is therefore written between the two calls.
TEST(MappenIniPad, ProgrammanaamInHetPad) {
    QTemporaryDir d;
    QDir(d.path()).mkpath("SeAtOrA-ontw");
    const QString prog = d.path() + "/SeAtOrA-ontw";
    EXPECT_EQ(modAlgemeen::MappenIniPad(prog), d.path() + "/Mappen.ini");
    QDir(d.path()).mkpath("club");
    EXPECT_EQ(modAlgemeen::MappenIniPad(d.path() + "/club"), d.path() + "/club/Mappen.ini");
    // A data folder of its own below such a folder keeps its own file.
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(prog + "/Mappen.ini", {"TLMmap=x"}));
    EXPECT_EQ(modAlgemeen::MappenIniPad(prog), prog + "/Mappen.ini");
}

TEST(Seatini, LezenSchrijvenRondreis) {
    TestStaat t;
    const QStringList regels = {"KV1=213456", "KV2=987654321", "STAOPH=0", "LBSAVE=00-1-Gr01-,01-0-Gr02-,",
                                "LIJNINFO=1", "AFML=", "SPFT=2", "SPFTH=2", "MELDOPH=0", "TOONVTP=0",
                                "CLIENT=0", "VERWLIJNSP=1", "VULLIJNSP=0", "SPMELDNIET=1"};
    t.schrijf("Seatini.ini", regels);
    const QByteArray voor = t.lees("Seatini.ini");
    modAlgemeen::StartInstellingen(t.st);
    EXPECT_EQ(t.st.KleurVolgordeLijnen, "213456");
    EXPECT_EQ(t.st.SpelerLettertype, 2);
    EXPECT_EQ(t.st.SpelerLettergrootte, 2);
    EXPECT_EQ(t.st.GroepenKeuze, "00-1-Gr01-,01-0-Gr02-,");
    EXPECT_EQ(modAlgemeen::LijnKleur(t.st, 1), QColor(0, 0, 255));
    ASSERT_TRUE(modAlgemeen::SchrijfSeatiniIni(t.st));
    EXPECT_EQ(t.lees("Seatini.ini"), voor);
}

TEST(Seatini, SleutelsEnFouten) {
    struct Geval {
        QStringList regels;
        int lettertype, grootte, client;
        QString kv1;
    };
    // SPFTH begins with SPFT, so a reader that matched on the start of a line would take spfth=2
    // for the font too. SPFT=9 and a seventh digit in KV1 fall back to the default and are not cut
    // to fit.
    const Geval gevallen[] = {
        {{"spfth=2"}, 0, 2, 0, "123456"},                 // SPFTH never sets the font
        {{"CLIENT=1", "x=y", "KV1=654321"}, 0, 1, 0, "654321"},  // absence mode turned off
        {{"KV1=1234567"}, 0, 1, 0, "123456"},            // a digit outside 1-6: default order
        {{"KV1="}, 0, 1, 0, "123456"},
        {{"SPFT=9"}, 0, 1, 0, "123456"},
    };
    for (const auto& g : gevallen) {
        TestStaat t;
        t.schrijf("Seatini.ini", g.regels);
        modAlgemeen::StartInstellingen(t.st);
        EXPECT_EQ(t.st.SpelerLettertype, g.lettertype) << g.regels.join('|').toStdString();
        EXPECT_EQ(t.st.SpelerLettergrootte, g.grootte) << g.regels.join('|').toStdString();
        EXPECT_EQ(t.st.AfmeldadresModus, g.client);
        EXPECT_EQ(t.st.KleurVolgordeLijnen, g.kv1);
        ASSERT_TRUE(modAlgemeen::SchrijfSeatiniIni(t.st));
        const auto geschreven = tlm::LeesRegels(t.pad("Seatini.ini"));
        ASSERT_TRUE(geschreven);
        // All fourteen lines, and a line of a key the program does not know, kept.
        EXPECT_EQ(geschreven->size(), 14 + (g.regels.contains("x=y") ? 1 : 0));
        if (g.regels.contains("x=y")) EXPECT_TRUE(geschreven->contains("x=y"));
        EXPECT_TRUE(geschreven->contains("CLIENT=0"));
    }
}

TEST(Seatini, PlintoMakerEnSite) {
    // The optimiser's maker and page: read when present, written back after the fourteen lines.
    TestStaat t;
    // When neither of the last two keys was read, neither line is written: SleutelsEnFouten counts
    // fourteen without them. The byte comparison here also fixes their mutual order, maker before
    // page.
    const QStringList regels = {"KV1=123456", "KV2=123456789", "STAOPH=0", "LBSAVE=", "LIJNINFO=0", "AFML=",
                                "SPFT=0", "SPFTH=1", "MELDOPH=1", "TOONVTP=0", "CLIENT=0", "VERWLIJNSP=0",
                                "VULLIJNSP=0", "SPMELDNIET=0", "PLIMAKER=J. de Vries",
                                "PLISITE=https://example.org/indelen?a=1"};
    t.schrijf("Seatini.ini", regels);
    const QByteArray voor = t.lees("Seatini.ini");
    modAlgemeen::StartInstellingen(t.st);
    EXPECT_EQ(t.st.PlintoMaker, "J. de Vries");
    EXPECT_EQ(t.st.PlintoSite, "https://example.org/indelen?a=1");  // "=" in the value kept
    ASSERT_TRUE(modAlgemeen::SchrijfSeatiniIni(t.st));
    EXPECT_EQ(t.lees("Seatini.ini"), voor);
}

TEST(Kleuren, ZevendeLijnHerhaalt) {
    TestStaat t;
    modAlgemeen::StartInstellingen(t.st);
    EXPECT_EQ(modAlgemeen::LijnKleur(t.st, 7), modAlgemeen::LijnKleur(t.st, 1));
    EXPECT_EQ(modAlgemeen::GroepKleur(t.st, 9), modAlgemeen::GroepKleur(t.st, 0));
}

// In a label text the group follows #1#, the member key #2# and the label number #3#.
// HaalNaamUitTekst gives the group part, not the name in front of the marks. Spaces alone count as
// no group, and a missing or blank key gives 0.
TEST(LabelTekst, NaamEnSleutel) {
    struct Geval {
        QString tekst, groep;
        long long sleutel;
    };
    const Geval gevallen[] = {
        {"Anneke Brouwer  #1#Gr01-  #2#100001 #3#1", "Gr01-", 100001},
        {"Anneke Brouwer  #1#     #2#100001 #3#1", "", 100001},
        {"Anneke Brouwer", "", 0},
        {"Anneke #1#Gr01- #2# #3#4", "Gr01-", 0},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(modAlgemeen::HaalNaamUitTekst(g.tekst), g.groep) << g.tekst.toStdString();
        EXPECT_EQ(modAlgemeen::HaalIdUitTekst(g.tekst), g.sleutel) << g.tekst.toStdString();
    }
}

// Each forbidden character becomes one underscore, so the length stays the same: the third text is
// eight characters once its C++ escapes are resolved.
TEST(SchoneBestandsnaam, VervangtTekens) {
    EXPECT_EQ(modAlgemeen::SchoneBestandsnaam("a/b:c"), "a_b_c");
    EXPECT_EQ(modAlgemeen::SchoneBestandsnaam("Kerst 2013"), "Kerst 2013");
    EXPECT_EQ(modAlgemeen::SchoneBestandsnaam("\\?*><'|\""), "________");
}

TEST(MaakMapAan, BestandBlijft) {
    TestStaat t;
    t.schrijf("iets", {"x"});
    EXPECT_FALSE(modAlgemeen::MaakMapAan(t.pad("iets")));
    EXPECT_TRUE(QFileInfo(t.pad("iets")).isFile());
    EXPECT_TRUE(modAlgemeen::MaakMapAan(t.pad("nieuw")));
    EXPECT_TRUE(modAlgemeen::MaakMapAan(t.pad("nieuw")));
}

// The process object of TestStaat records the starts, so no real program runs. Window style 0 has
// to arrive as hidden. The last comparison also proves that the first, successful start gave no
// message, as it expects exactly one in total.
TEST(ShellAndWait, StartUitBinMapOfMeldt) {
    TestStaat t;
    t.st.BinMap = "/bin/suite";
    EXPECT_TRUE(modAlgemeen::ShellAndWait(t.st, "plintoconsole", {"-q", "s.txt"}, 0, "/p"));
    ASSERT_EQ(t.processen.starts.size(), 1u);
    EXPECT_EQ(t.processen.starts[0].programma, "/bin/suite/plintoconsole");
    EXPECT_TRUE(t.processen.starts[0].wachten);
    EXPECT_TRUE(t.processen.starts[0].verborgen);
    t.processen.ontbrekend << "/bin/suite/Ranking";
    EXPECT_FALSE(modAlgemeen::ShellAndWait(t.st, "Ranking", {}, 1));
    EXPECT_EQ(t.meldingen.teksten(), QStringList{"Fout in Shell"});
}

TEST(SpelerIdsNaarLabelnrs, SleutelsWordenLabels) {
    TestStaat t;
    modAlgemeen::StartInstellingen(t.st);
    t.st.lblN = {Naamlabel{}, Naamlabel{"A #1#G #2#100005 #3#1"}, Naamlabel{"B #1#G #2#100007 #3#2"},
                 Naamlabel{"C #1#G #2#100005 #3#3"}};
    t.st.BordTabel.maak(2);
    // Slot 0 of lblN is filler, so an index there is the label number. 100007 belongs to label 2,
    // but column 2 is no player column and it must stay. Neither 230 nor 100099 has a label, yet
    // 230 becomes the missing-name text and 100099 stays as it is.
    t.st.BordTabel(1, 3) = "100005";
    t.st.BordTabel(1, 5) = "230";
    t.st.BordTabel(1, 2) = "100007";
    t.st.BordTabel(2, 3) = "100099";
    modLeesUitZitting::SpelerIdsNaarLabelnrs(t.st);
    EXPECT_EQ(t.st.BordTabel(1, 3), "lbl1");  // the lower label number of two
    EXPECT_EQ(t.st.BordTabel(1, 5), "(naam ontbreekt)");
    EXPECT_EQ(t.st.BordTabel(1, 2), "100007");  // other columns untouched
    EXPECT_EQ(t.st.BordTabel(2, 3), "100099");
    EXPECT_EQ(t.st.BordTabel(2, 5), "");
}

}  // namespace

}  // namespace modalgemeen_test
