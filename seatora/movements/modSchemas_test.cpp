#include "Melding.h"
#include "TestStaat.h"
#include "ZittingHouders.h"
#include "modCTroutines.h"
#include "modMDB.h"
#include "modSchemas.h"

#include <gtest/gtest.h>

namespace modschemas_test {

using namespace seatora;

// Schema 3: three tables, NS pairs 1-3 stay put for 3 rounds; table 3 has an empty NS place
// in round 2. Schema 4: two tables. Schema 12: round lines of two-digit rounds.
const QStringList kSchemas{
    "00000003P06R03T03G03##Drie_tafels",
    "Schemanr:3",
    "        T01     T02     T03",
    "Ronde 1| 1- 4:A| 2- 5:B| 3- 6:C",
    "Ronde 2| 1- 5:B| 2- 6:C|  - 4:A",
    "Ronde 3| 1- 6:C| 2- 4:A| 3- 5:B",
    "",
    "00000004P04R03T02G03##Howell_4",
    "Schemanr:4",
    "        T01     T02",
    "Ronde 1| 1- 4:A| 2- 3:B",
    "Ronde 2| 3- 1:B| 4- 2:",
    "Ronde 3| 2- 4:C| 1- 3:A",
    "",
    "00000012P12R12T06G12##Lang",
    "Schemanr:12",
    "        T01",
    "Ronde 12|11- 4:C|12- 6:D",
    ""};

struct Opzet : TestStaat {
    Opzet() {
        schrijf("Schemas.txt", kSchemas);
        modSchemas::LeesSchemasTxt(st);
        VulBord(st, {"A1|+|lbl1|lbl2|", "A2|+|lbl3|lbl4|"});
        st.AantalRondes = 3;
    }
    void lijnen(const QStringList& schemaNummers, const QStringList& kol7 = {}) {
        st.LijnTabel.maak(static_cast<int>(schemaNummers.size()), 15);
        for (int i = 1; i <= schemaNummers.size(); ++i) {
            st.LijnTabel(i, 2) = QChar(64 + i);
            st.LijnTabel(i, 7) = kol7.value(i - 1);
            st.LijnTabel(i, 12) = schemaNummers[i - 1];
        }
    }
};

TEST(modSchemas, LijstEnTekst) {
    Opzet t;
    ASSERT_EQ(t.st.SchemaLijst.size(), 13);
    EXPECT_EQ(t.st.SchemaLijst[4], "00000004P04R03T02G03##Howell_4");
    modSchemas::LeesSchemaTekst(t.st, 1, 4);
    EXPECT_EQ(t.st.FoutVlag, 0);
    ASSERT_EQ(t.st.SchemaTekstRegels.size(), 6);
    EXPECT_EQ(t.st.SchemaTekstRegels[2], "          T01     T02");
    EXPECT_EQ(t.st.SchemaTekstRegels[4], "Ronde 2| 3- 1:B| 4- 2:");
    modSchemas::LeesSchemaTekst(t.st, 1, 7);  // no such block: empty, no message
    EXPECT_EQ(t.st.FoutVlag, 0);
    EXPECT_EQ(t.st.SchemaTekstRegels.size(), 1);
    EXPECT_TRUE(t.meldingen.teksten().isEmpty());
}

// The movement list cut short in its last schema (in a header, before the first round, in a
// line that is no round line) is not taken, naming the file and the schema; what a real list
// holds beside (blank lines at its end, a short last schema) is. A block cut short is named
// with its file when it is read.
TEST(modSchemas, AfgesnedenSchemaNoemtHetBestand) {
    struct Geval {
        QStringList regels;
        bool heel;
    };
    const Geval gevallen[] = {
        {kSchemas, true},
        {kSchemas + QStringList{"", "  "}, true},
        {kSchemas.mid(0, 13), true},                                  // schema 4 without its blank line after it
        {kSchemas.mid(0, 8) + QStringList{"Schemanr:4"}, false},      // cut before its first round
        {kSchemas.mid(0, 14) + QStringList{"00000012P12R"}, false},   // cut in a header
        {kSchemas.mid(0, 7) + QStringList{"00000004P04R03T02G03##How"}, false},
        {kSchemas.mid(0, 12) + QStringList{"Ron"}, false},            // cut in a round line
    };
    for (const Geval& g : gevallen) {
        TestStaat t;
        t.schrijf("Schemas.txt", g.regels);
        t.st.DataMap = t.pad("");
        modSchemas::LeesSchemasTxt(t.st);
        EXPECT_EQ(t.st.SchemaLijst.isEmpty(), !g.heel) << g.regels.join('|').toStdString();
        EXPECT_EQ(t.meldingen.teksten().filter("Schemas.txt': ").size(), g.heel ? 0 : 1)
            << t.meldingen.teksten().join('|').toStdString();
    }
    TestStaat t;
    t.st.DataMap = t.pad("");
    t.schrijf("Schemas.txt", kSchemas.mid(0, 8) + QStringList{"Schemanr:4"});
    t.st.SchemasTxtInhoud = tlm::VoegRegelsSamen(kSchemas.mid(0, 8) + QStringList{"Schemanr:4"});
    modSchemas::LeesSchemaTekst(t.st, 1, 4);
    EXPECT_EQ(t.st.FoutVlag, 1);
    ASSERT_FALSE(t.meldingen.teksten().isEmpty());
    EXPECT_TRUE(t.meldingen.teksten().last().contains("Schemas.txt': schema 4 is niet heel")) << t.meldingen.teksten().last().toStdString();
    modCTroutines::LeesSchemaRondes(t.st, 1, 4);
    EXPECT_EQ(t.st.FoutVlag, 1);
    EXPECT_TRUE(t.meldingen.teksten().last().contains("Schemas.txt': schema 4 is niet heel")) << t.meldingen.teksten().last().toStdString();
}

TEST(modSchemas, GeenSchemabestand) {
    TestStaat t;
    modSchemas::LeesSchemasTxt(t.st);
    ASSERT_EQ(t.meldingen.teksten().size(), 1);
    EXPECT_EQ(t.meldingen.teksten()[0], "Er is nog geen Schemabestand aanwezig!");
}

TEST(modSchemas, VasteTafelParen) {
    Opzet t;
    t.lijnen({"3", "0", "4"}, {"0", "", "0"});
    modSchemas::BepaalLijnSchemas(t.st);
    EXPECT_EQ(t.st.FoutVlag, 0);
    // Pair 3 counts the round with the empty NS place at its table; pairs 4..6 meet that
    // place once only. Line B (schema 0) and line C (a Howell) add nothing.
    EXPECT_EQ(t.st.LijnSchemaLijst, "#A1##A2##A3#");
    // Only when the count equals the session's rounds.
    t.st.AantalRondes = 4;
    modSchemas::BepaalLijnSchemas(t.st);
    EXPECT_EQ(t.st.LijnSchemaLijst, "");
}

TEST(modSchemas, VasteTafelParenNietBepaald) {
    struct Geval {
        const char* naam;
        std::function<void(Opzet&)> zet;
        QString lijst;
        int fout;
    };
    const std::vector<Geval> gevallen{
        {"ti", [](Opzet& t) { t.st.BordTabel(1, 1) = "ti"; }, "", 0},
        {"individueel", [](Opzet& t) { t.st.IsIndividueel = 1; }, "", 0},
        {"BWS", [](Opzet& t) { t.st.ZittingKeuzeTekst = "BWS 12-03"; }, "", 0},
        {"leeg schemanummer", [](Opzet& t) { t.st.LijnTabel(2, 12) = ""; }, "", 1},
        {"nummer buiten de lijst", [](Opzet& t) { t.st.LijnTabel(2, 12) = "40"; }, "#A1##A2##A3#", 1},
        {"combinatielijn niet bekeken", [](Opzet& t) { t.st.LijnTabel(2, 7) = "1"; t.st.LijnTabel(2, 12) = ""; },
         "#A1##A2##A3#", 0},
    };
    for (const Geval& g : gevallen) {
        Opzet t;
        t.lijnen({"3", "3"});
        g.zet(t);
        modSchemas::BepaalLijnSchemas(t.st);
        EXPECT_EQ(t.st.LijnSchemaLijst, g.lijst) << g.naam;
        EXPECT_EQ(t.st.FoutVlag, g.fout) << g.naam;
    }
}

TEST(modSchemas, Tussenvoegsels) {
    const std::vector<std::pair<QString, QString>> gevallen{
        {"van der", "vd"}, {"van den", "vd"}, {"van de", "vd"}, {"van", "v"},
        {"Van", "Van"},    {"de", "de"},      {"ter", "ter"},   {"", ""}};
    for (const auto& [in, uit] : gevallen) EXPECT_EQ(modSchemas::TussenvoegselInkorten(in), uit) << in.toStdString();
}

TEST(modCTroutines, RondesVoorCombitafel) {
    Opzet t;
    modCTroutines::LeesSchemaRondes(t.st, 2, 12);
    ASSERT_EQ(t.st.SchemaTekstRegels.size(), 2);
    EXPECT_EQ(t.st.SchemaTekstRegels[1], "02-12-|11- 4:C|12- 6:D");
    modCTroutines::LeesSchemaRondes(t.st, 1, 4);
    EXPECT_EQ(t.st.SchemaTekstRegels[2], "01-02-| 3- 1:B| 4- 2: ");
}

TEST(modCTroutines, VerwijderCombitafels) {
    Opzet t;
    t.st.ZittingenMap = t.pad("Zittingen");
    t.st.ActueleZitting = "Dinsdag 12";
    t.schrijf("Zittingen/Dinsdag 12/CTspecs-D.txt", {"26,20,15"});
    t.schrijf("Zittingen/Dinsdag 12/CTspecs-Q.txt", {"26,20,15"});
    t.schrijf("Zittingen/Dinsdag 12/Schemas.txt", {"x"});
    t.lijnen({"3", "3", "3", "90"}, {"0", "", "0", "1"});
    t.st.LijnTabel(3, 15) = "7";
    modCTroutines::VerwijderCombitafels(t.st);
    EXPECT_FALSE(QFile::exists(t.pad("Zittingen/Dinsdag 12/CTspecs-D.txt")));
    EXPECT_FALSE(QFile::exists(t.pad("Zittingen/Dinsdag 12/CTspecs-Q.txt")));
    EXPECT_FALSE(QFile::exists(t.pad("Zittingen/Dinsdag 12/Schemas.txt")));
    EXPECT_EQ(t.st.LijnTabel.rijen(), 3);
    EXPECT_EQ(t.st.LijnTabel(3, 15), "7");
    EXPECT_TRUE(QFile::exists(t.pad("Zittingen/Dinsdag 12/Zitdata.txt")));

    // Without combination lines the line table is not written.
    QFile::remove(t.pad("Zittingen/Dinsdag 12/Zitdata.txt"));
    modCTroutines::VerwijderCombitafels(t.st);
    EXPECT_FALSE(QFile::exists(t.pad("Zittingen/Dinsdag 12/Zitdata.txt")));

    // Seating per competition round: nothing happens.
    t.st.IsCompetitie = 1;
    t.st.RondeIndeling = "1";
    t.lijnen({"3", "90"}, {"0", "1"});
    modCTroutines::VerwijderCombitafels(t.st);
    EXPECT_EQ(t.st.LijnTabel.rijen(), 2);
}

// A session Talmoro holds open: opening it here removes none of its combination tables and
// writes none of its files (the session box then says who holds it).
TEST(modCTroutines, ZittingDieTalmoroOpenHoudtBlijftZoalsZeIs) {
    Opzet t;
    t.st.ZittingenMap = t.pad("Zittingen");
    t.st.ActueleZitting = "Dinsdag 12";
    t.schrijf("Zittingen/Dinsdag 12/CTspecs-D.txt", {"26,20,15"});
    t.schrijf("Zittingen/Dinsdag 12/Schemas.txt", {"x"});
    t.lijnen({"3", "3", "3", "90"}, {"0", "", "0", "1"});
    tlm::toets::ZittingHouderProces talmoro(tlm::toets::kTalmoroHouder, t.pad("Zittingen/Dinsdag 12"));
    modCTroutines::ZittingGeopend(t.st, true);
    EXPECT_TRUE(QFile::exists(t.pad("Zittingen/Dinsdag 12/CTspecs-D.txt")));
    EXPECT_TRUE(QFile::exists(t.pad("Zittingen/Dinsdag 12/Schemas.txt")));
    EXPECT_EQ(t.st.LijnTabel.rijen(), 4);
    EXPECT_FALSE(modMDB::SchrijfZitdata(t.st));
    EXPECT_FALSE(modMDB::SchrijfSpelers(t.st));
    EXPECT_FALSE(QFile::exists(t.pad("Zittingen/Dinsdag 12/Zitdata.txt")));
    EXPECT_TRUE(t.meldingen.teksten().isEmpty()) << t.meldingen.teksten().join('|').toStdString();
    // Released, the same opening clears the combination tables as always.
    talmoro.Stop();
    modCTroutines::ZittingGeopend(t.st, true);
    EXPECT_FALSE(QFile::exists(t.pad("Zittingen/Dinsdag 12/CTspecs-D.txt")));
    EXPECT_TRUE(QFile::exists(t.pad("Zittingen/Dinsdag 12/Zitdata.txt")));
}

}  // namespace modschemas_test
