#include "modRekprog.h"

#include "AccessBestand.h"
#include "Bestanden.h"
#include "TestOmgeving.h"
#include "Tekst.h"
#include "modAlgemeen_Hulp.h"
#include "modHaalSchemadata.h"
#include "modzzIndvHaalop.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <set>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modrekprog_test {

using namespace talmoro;

namespace {

const QString kRekprogTestOpties =
    QStringLiteral("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\NBB-Rekenprogramma\\Options\\");

// A state with the federation program installed and a schema database of fake tables.
struct RekprogStaat : TestStaat {
    std::shared_ptr<platform::GeheugenAccess> db = std::make_shared<platform::GeheugenAccess>();
    QString geopend;
    RekprogStaat() {
        env.register_.zet(kRekprogTestOpties + "DataRoot", QStringLiteral("/nbb/data"));
        env.register_.zet(kRekprogTestOpties + "InstallationDirectory", QStringLiteral("/nbb/prog"));
        db->tabelLijst.push_back({QStringLiteral("Index"),
                                  {"nummer", "naam", "paren", "ronden", "tafels", "spelgroepen", "individueel"},
                                  {{"321", "mpx NBB '93", "14", "7", "7", "7", "0"},
                                   {"40", "Howell 6 paren", "6", "5", "3", "5", "0"},
                                   {"900", "acht spelers", "8", "6", "5", "6", "1"},
                                   {"55", "leeg", "4", "3", "2", "3", "0"}}});
        db->tabelLijst.push_back({QStringLiteral("Schema"),
                                  {"schemaid", "ronde", "tafel 1", "tafel 2", "tafel 3"},
                                  {{"40", "1", " 6- 1:A", " 2- 5:B", " 3- 4:C"},
                                   {"40", "2", " 6- 2:B", "", " 4- 5:D"},
                                   {"40", "3", " 6- 3:C", " 4- 1:D", " 5- 2:E"},
                                   {"321", "1", "1-2:A", "3-4:B", ""}}});
        auto* d = db.get();
        st.OpenAccess = [this, d](const QString& pad) {
            geopend = pad;
            return std::shared_ptr<platform::AccessBron>(db, d);
        };
    }
    // An individual schema of `tafels` tables and `rondes` rounds; board group 0 where
    // `uit` says so (round, table).
    void Indiv(int nummer, int rondes, int tafels, std::set<std::pair<int, int>> uit = {}) {
        platform::AccessTabel t{QStringLiteral("schemaindividueel"),
                                {"autoid", "schemaid", "ronde", "tafel", "noord", "zuid", "oost", "west", "spelgroep"},
                                {}};
        int id = 1;
        for (int r = rondes; r >= 1; --r)  // rows out of order: the query orders them
            for (int k = tafels; k >= 1; --k)
                t.rijen.push_back({QString::number(id++), QString::number(nummer), QString::number(r),
                                   QString::number(k), QString::number(k), QString::number(k + 10),
                                   QString::number(r), QString::number(20 + r),
                                   uit.count({r, k}) ? "0" : QString::number(k)});
        db->tabelLijst.push_back(t);
    }
};

}  // namespace

TEST(Rekenprogramma, ZoektDataMapEnSchemabestand) {
    RekprogStaat s;
    modRekprog::ZoekRekenprogramma(s.st);
    EXPECT_EQ(QStringLiteral("/nbb/data"), s.st.RekenprogrammaMap);
    EXPECT_EQ(QStringLiteral("/nbb/data/Data/Schema.dat"), s.st.SchemaDatPad);
    EXPECT_EQ(QStringLiteral("/nbb/prog"), s.st.RekenprogrammaInstallMap);
    EXPECT_EQ(1, s.st.GekozenRekenprogramma);

    TestStaat zonder;
    zonder.st.GekozenRekenprogramma = 2;
    modRekprog::ZoekRekenprogramma(zonder.st);
    EXPECT_TRUE(zonder.st.RekenprogrammaMap.isEmpty());
    EXPECT_EQ(0, zonder.st.GekozenRekenprogramma);
    EXPECT_FALSE(modHaalSchemadata::OpenSchemaDatabase(zonder.st));
    EXPECT_EQ(QStringList{"Kan geen Datamap vinden!"}, zonder.env.meldingen.teksten());
    EXPECT_EQ(1, zonder.st.LeesStatus);
}

TEST(Rekenprogramma, SchemabestandDatNietOpengaatGeeftMelding) {
    TestStaat s;
    s.env.register_.zet(kRekprogTestOpties + "DataRoot", s.pad("nbb"));
    EXPECT_FALSE(modHaalSchemadata::OpenSchemaDatabase(s.st));  // the real reader, no file
    EXPECT_EQ(QStringList{"Schemabestand kan niet geopend worden of is niet aanwezig."}, s.env.meldingen.teksten());
    EXPECT_EQ(1, s.st.LeesStatus);
}

TEST(Rekenprogramma, Win2PDFVolgtHetRegister) {
    TestStaat s;
    modRekprog::ControleerWin2PDF(s.st);
    EXPECT_EQ(0, s.st.Win2PDFAanwezig);
    modRekprog::ZetPDFDriverAanwezig(s.env.register_);
    modRekprog::ControleerWin2PDF(s.st);
    EXPECT_EQ(1, s.st.Win2PDFAanwezig);
}

TEST(SchemaUitNBB, KopTitelTafelsEnRonden) {
    RekprogStaat s;
    ASSERT_TRUE(modHaalSchemadata::OpenSchemaDatabase(s.st));
    ASSERT_TRUE(modRekprog::HaalSchemaUitNBB(s.st, 40));
    EXPECT_EQ(QStringLiteral("00000040P06R05T03G05##Howell_6_paren"), s.st.SchemaKopTekst);
    EXPECT_EQ(QStringList({"", "Schemanr:40 Howell_6_paren", "          T01     T02     T03   ",
                           "Ronde 1| 6- 1:A| 2- 5:B| 3- 4:C",
                           "Ronde 2| 6- 2:B| 4- 5:D",  // an empty table field is left out
                           "Ronde 3| 6- 3:C| 4- 1:D| 5- 2:E"}),
              s.st.SchemaTekstRegels);

    ASSERT_TRUE(modRekprog::HaalSchemaUitNBB(s.st, 321));
    EXPECT_EQ(QStringLiteral("00000321P14R07T07G07##Multiplex_93"), s.st.SchemaKopTekst);
    EXPECT_EQ(QStringLiteral("Schemanr:321 Multiplex_93"), s.st.SchemaTekstRegels[1]);
    EXPECT_EQ(QStringLiteral("          T01     T02   "), s.st.SchemaTekstRegels[2]);
}

TEST(SchemaUitNBB, OnbekendNummerWordtOvergeslagen) {
    RekprogStaat s;
    s.st.SchemaDatabase.reset();
    const QString tekst = modRekprog::HaalSchemas(s.st, modRekprog::SchemaNummers("777,,40,\r\n\r\n55"));
    EXPECT_EQ(QStringLiteral("/nbb/data/Data/Schema.dat"), s.geopend);
    EXPECT_TRUE(tekst.startsWith("\r\n00000040P06R05T03G05##Howell_6_paren\r\nSchemanr:40 Howell_6_paren\r\n"));
    EXPECT_TRUE(tekst.endsWith("Ronde 3| 6- 3:C| 4- 1:D| 5- 2:E\r\n"));
    const QStringList m = s.env.meldingen.teksten();
    ASSERT_EQ(2, m.size());
    EXPECT_TRUE(m[0].contains("777"));
    EXPECT_EQ(QStringLiteral("Voor schemanr 55 zijn geen regels voorhanden!"), m[1]);
    EXPECT_FALSE(s.st.SchemaDatabase);  // released after the import
}

// A table of the schema database that cannot be read whole: the schema is not made of the
// rows before the damage; the message gives the reason.
TEST(SchemaUitNBB, BeschadigdeTabelGeeftGeenSchema) {
    for (const char* tabel : {"Index", "Schema", "schemaindividueel"}) {
        SCOPED_TRACE(tabel);
        RekprogStaat s;
        s.Indiv(900, 6, 5);
        const QString reden = QStringLiteral("Het bestand '/nbb/data/Data/Schema.dat' is beschadigd: de tabel '") + tabel +
                              QStringLiteral("' kan niet helemaal worden gelezen.");
        s.db->beschadigd[tabel] = reden;
        ASSERT_TRUE(modHaalSchemadata::OpenSchemaDatabase(s.st));
        EXPECT_FALSE(modRekprog::HaalSchemaUitNBB(s.st, tabel == QLatin1String("schemaindividueel") ? 900 : 40));
        EXPECT_EQ(QStringList{reden}, s.env.meldingen.teksten());
        EXPECT_EQ(1, s.st.LeesStatus);
        EXPECT_TRUE(s.st.SchemaKopTekst.isEmpty());
    }
}

TEST(SchemaUitNBB, NummersUitDeTekst) {
    EXPECT_EQ(QList<int>({321, 322}), modRekprog::SchemaNummers("321,,322,"));
    EXPECT_EQ(QList<int>({321, 322}), modRekprog::SchemaNummers("321\r\n\r\n322"));
    EXPECT_TRUE(modRekprog::SchemaNummers(" , ").isEmpty());
}

TEST(IndivSchema, VijfTafelsZesRonden) {
    RekprogStaat s;
    s.Indiv(900, 6, 5, {{2, 3}});
    ASSERT_TRUE(modHaalSchemadata::OpenSchemaDatabase(s.st));
    ASSERT_TRUE(modRekprog::HaalSchemaUitNBB(s.st, 900));
    EXPECT_EQ(QStringLiteral("00000900P08R06T05G05##Individueel_acht_spelers"), s.st.SchemaKopTekst);
    EXPECT_EQ(6, s.st.AantalRondes);
    ASSERT_EQ(9, s.st.SchemaTekstRegels.size());
    EXPECT_EQ(QStringLiteral("Schemanr:900 Individueel: voor 8 spelers (= 4 paren) en 5 tafels."),
              s.st.SchemaTekstRegels[1]);
    EXPECT_EQ(QString(13, ' ') + "T01" + QString(11, ' ') + "T02" + QString(11, ' ') + "T03" + QString(11, ' ') +
                  "T04" + QString(11, ' ') + "T05",
              s.st.SchemaTekstRegels[2]);
    EXPECT_EQ(QStringLiteral("Ronde 1|01_11-01_21:A|02_12-01_21:B|03_13-01_21:C|04_14-01_21:D|05_15-01_21:E"),
              s.st.SchemaTekstRegels[3]);
    EXPECT_EQ(QStringLiteral("03_13-02_22:@"), s.st.SchemaTekstRegels[4].mid(8 + 28, 13));  // board group 0
    for (int i = 3; i <= 8; ++i) EXPECT_EQ(4, s.st.SchemaTekstRegels[i].count('|') - 1) << i;
}

TEST(IndivSchema, ZonderRegelsEenMelding) {
    RekprogStaat s;
    s.st.SchemaKopTekst = QStringLiteral("vorige");
    s.st.SchemaDatabase = s.db;
    EXPECT_FALSE(modzzIndvHaalop::HaalIndivSchemaUitNBB(s.st, 901, "x", 8));
    EXPECT_EQ(QStringList{"Voor schemanr 901 zijn geen regels voorhanden!"}, s.env.meldingen.teksten());
    EXPECT_EQ(QStringLiteral("vorige"), s.st.SchemaKopTekst);
}

// Writes the schema just fetched as the schema file, as the collection window keeps it.
static void SchrijfSchemabestand(RekprogStaat& s, bool metStaart) {
    QStringList r{QString(), s.st.SchemaKopTekst};
    r += s.st.SchemaTekstRegels.mid(1);
    if (metStaart) r << QString() << QStringLiteral("00000999P04R03T02G03##Anders");
    s.st.SchemaBestand = s.pad("Schemas.txt");
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(s.st.SchemaBestand, r));
}

TEST(IndivSchema, TerugLezenInDeStoeltabel) {
    for (bool staart : {false, true}) {  // round lines at the end of the file, or not
        RekprogStaat s;
        s.Indiv(900, 6, 5, {{2, 3}});
        ASSERT_TRUE(modHaalSchemadata::OpenSchemaDatabase(s.st));
        ASSERT_TRUE(modRekprog::HaalSchemaUitNBB(s.st, 900));
        SchrijfSchemabestand(s, staart);
        s.st.AantalRondes = 0;
        modzzIndvHaalop::LeesIndivSchema(s.st, 900);
        EXPECT_EQ(6, s.st.AantalRondes);
        EXPECT_EQ(5, s.st.IndivTafels);
        const auto& t = s.st.IndivSchemaTabel;
        EXPECT_EQ(4, t.waarde(6, 4, 1));
        EXPECT_EQ(14, t.waarde(6, 4, 2));
        EXPECT_EQ(6, t.waarde(6, 4, 3));
        EXPECT_EQ(26, t.waarde(6, 4, 4));
        EXPECT_EQ(4, t.waarde(6, 4, 5));
        EXPECT_EQ(0, t.waarde(2, 3, 5));
        EXPECT_EQ(5, t.waarde(2, 5, 5));
        modzzIndvHaalop::LeesIndivSchema(s.st, 123);
        EXPECT_EQ(0, s.st.IndivSchemaTabel.waarde(1, 1, 1));
    }
}

TEST(IndivSchema, RondeTafelParenSlaatTafelsBuitenSpelOver) {
    RekprogStaat s;
    s.Indiv(900, 3, 4, {{2, 3}});
    ASSERT_TRUE(modHaalSchemadata::OpenSchemaDatabase(s.st));
    ASSERT_TRUE(modRekprog::HaalSchemaUitNBB(s.st, 900));
    SchrijfSchemabestand(s, true);
    s.st.LijnTabel.maak(2, 15);
    for (int l : {1, 2}) {
        s.st.LijnTabel(l, 3) = "8";
        s.st.LijnTabel(l, 12) = "900";
        s.st.LijnTabel(l, 14) = "3";
    }
    s.st.LijnTabel(2, 14) = "3";
    s.st.cmbPr = QStringList{"A"};
    modAlgemeen::BouwIndivSchema(s.st);
    const auto& p = s.st.RondeTafelParen;
    EXPECT_EQ(QStringLiteral("01,11"), p.waarde(1, 1, 1));
    EXPECT_EQ(QStringLiteral("1,11"), p.waarde(1, 1, 2));
    EXPECT_EQ(QStringLiteral("01,21"), p.waarde(1, 2, 1));
    // Round 2: tables 1, 2 and 4 in play give positions 1 to 6, table 4 at 5 and 6.
    EXPECT_EQ(QStringLiteral("04,14"), p.waarde(2, 5, 1));
    EXPECT_EQ(QStringLiteral("4,14"), p.waarde(2, 5, 2));
    EXPECT_EQ(QStringLiteral("02,22"), p.waarde(2, 6, 1));
    EXPECT_EQ(QStringLiteral("2,22"), p.waarde(2, 6, 2));
    EXPECT_TRUE(p.waarde(2, 7, 1).isEmpty());
    EXPECT_EQ(QStringLiteral("03,13"), p.waarde(3, 5, 1));
    EXPECT_EQ(0, s.st.LeesStatus);
}

TEST(IndivSchema, RondeTafelParenGroeitVoorEenGroterLijn) {
    talmoro::RondeTafelParenT p;
    p.maak(2, 4);
    p.zet(3, 6, 1, "03,12");
    EXPECT_EQ(QStringLiteral("03,12"), p.waarde(3, 6, 1));
    EXPECT_EQ(3, p.rondes());
    EXPECT_EQ(6, p.posities());
}

TEST(BWSprefix, AlleenMetMinBWS) {
    TestStaat s;
    struct {
        int minBWS;
        const char* in;
        const char* uit;
    } gevallen[] = {{0, "BWS-Dinsdag", "BWS-Dinsdag"}, {1, "BWS-Dinsdag", "Dinsdag"}, {1, "bws-Dinsdag", "Dinsdag"},
                    {1, "BWS-", "BWS-"},            {1, "   ", "   "},        {1, " Club ", "Club"}};
    for (const auto& g : gevallen) {
        s.st.MinBWS = g.minBWS;
        EXPECT_EQ(QString::fromUtf8(g.uit), modAlgemeen::VerwijderBWSprefix(s.st, g.in)) << g.in;
    }
}

TEST(ProgrammaOverzicht, WerkwijzeAlleenZonderDocumentenmap) {
    TestStaat s;
    s.st.OpstartGereed = 1;
    const QString normaal = modToonHelp::ProgrammaOverzicht(s.st);
    for (const char* regel : {"   - Parendrives, met minimaal 4 paren",
                              "   - Individuele drives voor 8 spelers.",
                              "   - Competities: maximaal 24 ronden à 52 zittingen.",
                              "   - Tot 26 lijnen en 32 paren per lijn."})
        EXPECT_TRUE(normaal.split("\r\n").contains(QString::fromUtf8(regel))) << regel;
    EXPECT_FALSE(normaal.contains("WERKWIJZE"));
    // The overview offers individual drives only for the numbers of players whose schema ships.
    QFile schemas(QStringLiteral(TLM_BRONMAP "/talmoro/sessionstore/data/Schemas.txt"));
    ASSERT_TRUE(schemas.open(QIODevice::ReadOnly));
    QStringList spelers;
    for (const QByteArray& regel : schemas.readAll().split('\n'))
        if (regel.contains("##Individueel")) spelers << QString::fromLatin1(regel.mid(9, 2));
    EXPECT_EQ(QStringList{"08"}, spelers);
    s.st.OpstartGereed = 0;
    EXPECT_TRUE(modToonHelp::ProgrammaOverzicht(s.st).contains(
        "\tWat is, in het kort, de WERKWIJZE bij het spelen van een bridgezitting?"));
}

TEST(Hulproutines, NBBgapsEnDocument) {
    TestStaat s;
    s.env.processen.ontbrekend << "/bin/NBBgaps";
    modAlgemeen::StartNBBgaps(s.st, "/bin");
    ASSERT_EQ(1u, s.env.processen.starts.size());
    EXPECT_FALSE(s.env.processen.starts[0].wachten);
    EXPECT_EQ(QStringList{"Het programma 'NBBgaps.exe' is niet te vinden."}, s.env.meldingen.teksten());

    s.env.meldingen.openLukt = false;
    modAlgemeen::OpenWordDoc(s.st, "/x/Uitleg.doc");
    ASSERT_EQ(2u, s.env.meldingen.getoond.size());
    EXPECT_EQ(QStringLiteral("An Error has Occured!"), s.env.meldingen.getoond[1].titel);
    EXPECT_TRUE(s.env.meldingen.getoond[1].tekst.startsWith("The following error has occured.\r\n\r\nError Number: "));
    EXPECT_FALSE(modAlgemeen::ZoekVenster(s.st, "Bridgemate Control Software"));
}

}  // namespace modrekprog_test
