#include "modBWSzitting.h"

#include "Tekstbronnen.h"

#include "AccessBestand.h"
#include "Beschadigd.h"
#include "Bestanden.h"
#include "BwsBestand.h"
#include "Spelersbestand.h"
#include "Tekst.h"
#include "TestOmgeving.h"
#include "ZittingHouders.h"
#include "modBWSschemas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace modbwszitting_test {

using namespace modBWSzitting;
using modBWSschemas::BWSschemas;

QByteArray Lees(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Two lines of three tables over three rounds, two boards a round; pairs 1-3 NS, 4-6 EW.
// With `combi`: pair 7 of A (North-South) and pair 7 of B (East-West) play at combination
// table C; in their own lines they have rows at a table 4 that the movement does not seat.
QString Database(const QString& naam = "Club A/B", int hoogsteBordB = 2, bool combi = false) {
    QString t = "[Session] Name|Date|Time\nOude|2023-01-01 00:00:00|19:00\n" + naam + "|2023-03-05 00:00:00|19:30\n";
    t += "[Section] id|Letters|missingpair\n1|A|0\n2|B|5\n";
    t += "[RoundData] Section|Table|Round|NSPair|EWPair|LowBoard|HighBoard|Custom_NSPair|Custom_EWPair\n";
    for (int s = 1; s <= 2; ++s)
        for (int r = 1; r <= 3; ++r)
            for (int tf = 1; tf <= 3; ++tf) {
                const int g = (tf - r + 3) % 3;
                const int hoog = s == 2 && r == 3 && tf == 3 ? hoogsteBordB : 2 * g + 2;
                t += QStringLiteral("%1|%2|%3|%2|%4|%5|%6|0|0\n").arg(s).arg(tf).arg(r).arg(3 + (tf + r - 2) % 3 + 1).arg(2 * g + 1).arg(hoog);
            }
    if (combi)
        for (int r = 1; r <= 3; ++r) t += QStringLiteral("3|1|%1|7|7|%2|%3|7|7\n").arg(r).arg(2 * r - 1).arg(2 * r);
    t += "[PlayerNumbers] Section|Table|Direction|Number|Name\n";
    for (int s = 1; s <= 2; ++s)
        for (int tf = 1; tf <= 3; ++tf)
            for (const char* d : {"N", "S", "E", "W"}) t += QStringLiteral("%1|%2|%3|%1%2%3|Speler %1%2%3\n").arg(s).arg(tf).arg(d);
    if (combi)
        t += "1|4|N|301|Kees Combi\n1|4|S|302|Karin Combi\n2|4|E|303|Bert Combi\n2|4|W|304|Bea Combi\n"
             "3|1|N||Kees Combi\n3|1|S||Karin Combi\n3|1|E||Bert Combi\n3|1|W||Bea Combi\n";
    t += "[HandRecord] Section|Board|NorthSpades|NorthHearts\n1|1|AKQ|JT9\n1|2|2|3\n";
    return t;
}

struct Fixture {
    talmoro::TestStaat t;
    QString bws;
    Fixture(const QString& tekst = Database()) {
        t.st.ZittingenMap = t.pad("Zittingen");
        QDir().mkpath(t.st.ZittingenMap);
        t.st.SpelersMap = t.map.path();
        t.st.StandaardImportGroep = "Gr05-";
        EXPECT_TRUE(tlm::SchrijfRegelsAtomair(t.pad("TLMspelers.txt"), {"HKEY=100002", "1,100001,Gr01-,Anneke,,Brouwer,,,,,,,V,,,,,2100001"}));
        bws = t.pad("Club.bws");
        QString fout;
        EXPECT_TRUE(platform::MaakSqliteBestand(bws, tekst, &fout)) << fout.toStdString();
    }
    QString map() const { return t.st.ZittingenMap + "/BWS-Club A_B"; }
    QStringList teksten() const {
        QStringList r;
        for (const auto& g : t.env.meldingen.getoond) r << g.tekst;
        return r;
    }
};

TEST(BWSzitting, LijnTabelVanGewoneEnCombitafelLijnen) {
    BWSschemas s;
    s.BWSlijnTabel.assign(5, std::array<int, 7>{});
    s.BWSlijnTabel[1] = {0, 7, 4, 8, 4, 7, 0};   // 7 rounds of 4 boards
    s.BWSlijnTabel[2] = {0, 3, 3, 6, 2, 3, 5};
    s.BWSlijnTabel[4] = {0, 3, 1, 6, 3, 1, 0};   // the combination table
    s.CombiTafelLijnen = QStringList(27);
    s.CombiTafelLijnen[4] = "AB3";
    s.CTspecsTabel.assign(27, std::vector<std::array<QString, 16>>(21));
    s.CTspecsTabel[4][1][9] = "25";
    s.CTspecsTabel[4][1][10] = "27";
    const auto t = BouwLijnTabel(s);
    ASSERT_EQ(4, t.bovenRij());
    const auto rij = [&](int i) {
        QStringList r;
        for (int k = 1; k <= 15; ++k) r << t(i, k);
        return r.join(u',');
    };
    EXPECT_EQ("1,A,8,28,7,4,,,1,,,1,4,7,0", rij(1));
    EXPECT_EQ("2,B,6,6,3,2,,,1,,,2,3,3,5", rij(2));
    EXPECT_EQ("3,C,0,0,0,0,,,1,,,3,0,0,0", rij(3));   // a line the database lacks
    EXPECT_EQ("4,D,6,27,1,3,1,,1,,,4,1,3,", rij(4));
}

TEST(BWSzitting, ZittingDataLaatsteSessieEnAfwezigPaar) {
    Fixture f;
    auto db = platform::OpenBwsBestand(f.bws);
    BWSschemas s;
    s.BWSlijnTabel.assign(3, std::array<int, 7>{});
    ZitNaamDatum z;
    const auto tabel = [](const platform::AccessBron& b, const char* naam) {
        auto t = b.leesTabel(QLatin1String(naam));
        EXPECT_TRUE(t.has_value()) << naam;
        return t ? *t : platform::AccessTabel{};
    };
    ASSERT_TRUE(LeesBWSzitData(tabel(*db, "Section"), tabel(*db, "Session"), false, s, z));
    EXPECT_EQ("Club A_B", z.naam);
    EXPECT_EQ("2023-03-05 00:00:00", z.datum);
    EXPECT_EQ(5, s.BWSlijnTabel[2][6]);

    Fixture leeg("[Session] Name|Date\nX|2023-03-05\n[Section] id|missingpair\n");
    auto db2 = platform::OpenBwsBestand(leeg.bws);
    EXPECT_FALSE(LeesBWSzitData(tabel(*db2, "Section"), tabel(*db2, "Session"), false, s, z));
    EXPECT_TRUE(LeesBWSzitData(tabel(*db2, "Section"), tabel(*db2, "Session"), true, s, z));   // the newer program's Section is not read
}

TEST(BWSzitting, ImportSchrijftDeZitting) {
    Fixture f;
    const auto u = HaalBWSzittingOp(f.t.st, f.bws, ImportKeuze{});
    ASSERT_TRUE(u.klaar) << f.teksten().join('|').toStdString();
    EXPECT_EQ("Club A_B", u.naam);
    EXPECT_TRUE(u.zittingGedaan && u.namenGedaan && u.spelverdGedaan);
    const QString m = f.map();
    EXPECT_TRUE(Lees(m + "/Zitdata.txt").startsWith("\"BWS-Club A_B\"\r\n\"BWS-Club A_B\"\r\n\"05-03-2023\"\r\n"));
    EXPECT_EQ(f.bws.toUtf8() + "\r\n", Lees(m + "/BWSpad.txt"));
    EXPECT_TRUE(Lees(m + "/Schemas.txt").contains("00000001P06R03T03G03##BWS\r\nSchemanr:1 BWS A-lijn"));
    EXPECT_TRUE(Lees(m + "/Spelers.txt").startsWith("A01 Speler 11N - Speler 11S\r\nA04 Speler 11E - Speler 11W\r\n"));
    EXPECT_TRUE(Lees(m + "/SpelersNBBnr.txt").startsWith("A01 Speler 11N - Speler 11S,11N,11S,,,,\r\n"));
    EXPECT_TRUE(Lees(m + "/SpelVerd/SPVD-A.txt").startsWith("\"1\",\"N / Niem\",\"N\",\"AHV\",\"B109\""));
    EXPECT_FALSE(QDir(m + "/.BWS-import").exists());
    EXPECT_EQ(QStringList{kKlaar}, f.teksten());
}

// A database whose RoundData lacks a column the pairs are read from says so, naming the
// database and the column, and makes no session: no "Klaar".
TEST(BWSzitting, EenOntbrekendeKolomMaaktGeenZitting) {
    for (const char* kolom : {"NSPair", "EWPair", "Round"}) {
        SCOPED_TRACE(kolom);
        QString tekst = Database();
        const QString kop = "[RoundData] Section|Table|Round|NSPair|EWPair|";
        ASSERT_TRUE(tekst.contains(kop));
        tekst.replace(kop, QString(kop).replace(QLatin1String(kolom) + QLatin1Char('|'), QStringLiteral("Iets|")));
        Fixture f(tekst);
        for (const bool custom : {false, true}) {
            ImportKeuze k;
            k.customParen = custom;
            f.t.env.meldingen.getoond.clear();
            EXPECT_FALSE(HaalBWSzittingOp(f.t.st, f.bws, k).klaar);
            ASSERT_FALSE(f.teksten().isEmpty());
            EXPECT_TRUE(f.teksten().last().startsWith("Het BWS-bestand '" + QDir::toNativeSeparators(f.bws) +
                                                      "' heeft in de tabel RoundData geen kolom " + kolom +
                                                      ": de zitting kan er niet uit worden gelezen."))
                << f.teksten().join('|').toStdString();
            EXPECT_TRUE(f.teksten().last().endsWith("Er is geen zitting gemaakt.")) << f.teksten().last().toStdString();
            EXPECT_FALSE(f.teksten().contains(kKlaar));
            EXPECT_FALSE(QFileInfo::exists(f.map()));
        }
    }
}

TEST(BWSzitting, SpelersVanDeCombitafelKrijgenHunPaarnummer) {
    // The home-table rows have no round-1 seating in their lines: the pairs take the
    // combination table's numbers, also when only the pairs are fetched.
    for (const bool zitting : {true, false}) {
        Fixture f(Database("Club A/B", 2, true));
        ImportKeuze k;
        k.zitting = zitting;
        ASSERT_TRUE(HaalBWSzittingOp(f.t.st, f.bws, k).klaar) << f.teksten().join('|').toStdString();
        const QString spelers = QString::fromLatin1(Lees(f.map() + "/Spelers.txt"));
        EXPECT_TRUE(spelers.contains("A07 Kees Combi - Karin Combi\r\n")) << spelers.toStdString();
        EXPECT_TRUE(spelers.contains("B07 Bert Combi - Bea Combi\r\n")) << spelers.toStdString();
        EXPECT_FALSE(spelers.contains("00 ")) << spelers.toStdString();
        EXPECT_FALSE(spelers.contains("C0"));   // the combination table's own rows are no pairs
        EXPECT_TRUE(Lees(f.map() + "/SpelersNBBnr.txt").contains("A07 Kees Combi - Karin Combi,301,302,,,,\r\n"));
    }
}

// A table of the database that cannot be read whole: said, naming the file, and nothing is
// fetched, an existing session stays as it was.
TEST(BWSzitting, BeschadigdeTabelHaaltNietsOp) {
    for (const char* tabel : {"PlayerNumbers", "Session", "HandRecord"}) {
        SCOPED_TRACE(tabel);
        Fixture f;
        const QString m = f.map();
        QDir().mkpath(m);
        ASSERT_TRUE(tlm::SchrijfAtomair(m + "/Spelers.txt", "oud\r\n"));
        const auto paginas = tlm::toets::LeesSqlitePaginas(f.bws);
        ASSERT_TRUE(tlm::toets::NulPagina(f.bws, paginas.wortel.at(tabel), paginas.grootte));
        const auto u = HaalBWSzittingOp(f.t.st, f.bws, ImportKeuze{});
        EXPECT_FALSE(u.klaar);
        ASSERT_EQ(f.teksten().size(), 1);
        EXPECT_TRUE(f.teksten()[0].startsWith("Het bestand '" + f.bws + "' is beschadigd: de tabel '" + tabel + "'"))
            << f.teksten()[0].toStdString();
        EXPECT_TRUE(f.teksten()[0].endsWith("\r\n\r\nEr is niets opgehaald."));
        EXPECT_EQ("oud\r\n", Lees(m + "/Spelers.txt"));
        EXPECT_EQ(QDir(m).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"Spelers.txt"});
    }
}

TEST(BWSzitting, OverschrijvenNaBevestiging) {
    Fixture f;
    const QString m = f.map();
    QDir().mkpath(m);
    for (const char* n : {"PercZit.txt", "PercZit-3.txt", "CTspecs-C.txt", "Spelers.txt", "SPVD-Z.txt"})
        ASSERT_TRUE(tlm::SchrijfAtomair(m + '/' + QLatin1String(n), "oud\r\n"));
    const QByteArray contracten = "\"1\",\"1\",\"1\",\"1\",\"4\",\"1\",\"1\",\"N\",\"3\",\"SA\",\"\",\"=\",\"H2\"\r\n"
                                  "\"2\",\"1\",\"1\",\"1\",\"4\",\"1\",\"2\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
    ASSERT_TRUE(tlm::SchrijfAtomair(m + "/HandCtr.txt", contracten));

    // Cancel: nothing changes. The question names the session and what goes with it.
    f.t.env.meldingen.antwoorden = {tlm::Antwoord::Annuleren};
    EXPECT_FALSE(HaalBWSzittingOp(f.t.st, f.bws, ImportKeuze{}).klaar);
    EXPECT_EQ(QStringList{kBestaatAl + "\r\n\r\nZitting 'BWS-Club A_B', daarbij gaat verloren:\r\n"
                                       "   - 'HandCtr.txt': 1 contract\r\n"
                                       "   - 'PercZit-3.txt': de uitslag\r\n"
                                       "   - 'PercZit.txt': de uitslag"},
              f.teksten());
    EXPECT_EQ(contracten, Lees(m + "/HandCtr.txt"));
    // Enter answers "Annuleren": nothing changes either.
    f.t.env.meldingen.getoond.clear();
    f.t.env.meldingen.alsEnter = true;
    EXPECT_FALSE(HaalBWSzittingOp(f.t.st, f.bws, ImportKeuze{}).klaar);
    ASSERT_EQ(1u, f.t.env.meldingen.getoond.size());
    EXPECT_EQ(tlm::Knoppen::OKAnnulerenStandaardAnnuleren, f.t.env.meldingen.getoond[0].knoppen);
    EXPECT_EQ(contracten, Lees(m + "/HandCtr.txt"));
    f.t.env.meldingen.alsEnter = false;
    // Held by another program: refused without the question, nothing changes.
    {
        tlm::toets::ZittingHouderProces seatora(tlm::toets::kSeatoraHouder, m);
        ASSERT_TRUE(seatora.vast);
        f.t.env.meldingen.getoond.clear();
        EXPECT_FALSE(HaalBWSzittingOp(f.t.st, f.bws, ImportKeuze{}).klaar);
        ASSERT_EQ(1, f.teksten().size());
        EXPECT_TRUE(f.teksten()[0].startsWith("De zitting 'BWS-Club A_B' is in gebruik bij Seatora")) << f.teksten()[0].toStdString();
        EXPECT_EQ(contracten, Lees(m + "/HandCtr.txt"));
    }
    f.t.env.meldingen.getoond.clear();

    // OK: the contracts, results and combination tables go, the rest is replaced.
    ASSERT_TRUE(HaalBWSzittingOp(f.t.st, f.bws, ImportKeuze{}).klaar);
    for (const char* n : {"HandCtr.txt", "PercZit.txt", "PercZit-3.txt", "CTspecs-C.txt"})
        EXPECT_FALSE(QFile::exists(m + '/' + QLatin1String(n))) << n;
    EXPECT_TRUE(Lees(m + "/Spelers.txt").startsWith("A01 "));
    EXPECT_EQ("oud\r\n", Lees(m + "/SPVD-Z.txt"));   // a file the import does not write stays
}

TEST(BWSzitting, WeigeringLaatDeOudeZittingStaan) {
    // Board 100 cannot stand in a schema line: refused after the confirmation, before anything
    // of the old session goes.
    Fixture f(Database("Club A/B", 100));
    const QString m = f.map();
    QDir().mkpath(m);
    ASSERT_TRUE(tlm::SchrijfAtomair(m + "/HandCtr.txt", "oud\r\n"));
    ASSERT_TRUE(tlm::SchrijfAtomair(m + "/Zitdata.txt", "oud\r\n"));
    const auto u = HaalBWSzittingOp(f.t.st, f.bws, ImportKeuze{});
    EXPECT_FALSE(u.klaar);
    EXPECT_EQ("oud\r\n", Lees(m + "/HandCtr.txt"));
    EXPECT_EQ("oud\r\n", Lees(m + "/Zitdata.txt"));
    EXPECT_FALSE(QDir(m + "/.BWS-import").exists());
    const QStringList t = f.teksten();
    ASSERT_EQ(2, t.size());
    EXPECT_TRUE(t[1].contains("100 of meer")) << t[1].toStdString();
    EXPECT_TRUE(t[1].contains("De bestaande zitting is niet veranderd."));

    // A new session that fails leaves no folder behind.
    Fixture g(Database("Nieuw", 100));
    EXPECT_FALSE(HaalBWSzittingOp(g.t.st, g.bws, ImportKeuze{}).klaar);
    EXPECT_FALSE(QDir(g.t.st.ZittingenMap + "/BWS-Nieuw").exists());
}

TEST(BWSzitting, ContractModusSchrijftAlleenSpelverdelingenVanDeActieveZitting) {
    Fixture f;
    f.t.st.ActieveZitting = "Dinsdag";
    const QString actief = f.t.st.ZittingenMap + "/Dinsdag";
    QDir().mkpath(actief);
    const QString ander = f.map();   // the session the database would make
    QDir().mkpath(ander);
    ASSERT_TRUE(tlm::SchrijfAtomair(ander + "/HandCtr.txt", "oud\r\n"));
    ImportKeuze k;
    k.contractModus = true;
    k.zitting = k.namen = false;
    const auto u = HaalBWSzittingOp(f.t.st, f.bws, k);
    ASSERT_TRUE(u.klaar);
    EXPECT_TRUE(u.spelverdGedaan);
    EXPECT_TRUE(QFile::exists(actief + "/SpelVerd/SPVD-A.txt"));
    EXPECT_FALSE(QFile::exists(actief + "/BWSpad.txt"));
    EXPECT_EQ("oud\r\n", Lees(ander + "/HandCtr.txt"));
    EXPECT_EQ(QStringList{kKlaar}, f.teksten());
}

TEST(BWSzitting, OnleesbaarBestand) {
    talmoro::TestStaat t;
    ASSERT_TRUE(tlm::SchrijfAtomair(t.pad("kapot.bws"), "geen database"));
    EXPECT_FALSE(HaalBWSzittingOp(t.st, t.pad("kapot.bws"), ImportKeuze{}).klaar);
    ASSERT_EQ(1u, t.env.meldingen.getoond.size());
    EXPECT_EQ(kVerbindFout, t.env.meldingen.getoond[0].tekst);
}

// A database the terminal software writes at that moment is said to be in use, to be tried
// again, not only that it cannot be connected to; nothing is fetched.
TEST(BWSzitting, InGebruikBestand) {
    talmoro::TestStaat t;
    const QString bws = t.pad("TLM00.bws");
    ASSERT_TRUE(platform::MaakSqliteBestand(bws, "[Session] Name|Date|Time\nDemo|2024-03-12 00:00:00|19:30\n"));
    tlm::toets::SqliteSchrijver terminal(bws, "INSERT INTO Session VALUES ('Demo', '2024-03-12 00:00:00', '19:31')");
    ASSERT_TRUE(terminal.bezig());
    EXPECT_FALSE(HaalBWSzittingOp(t.st, bws, ImportKeuze{}).klaar);
    ASSERT_EQ(1u, t.env.meldingen.getoond.size());
    EXPECT_EQ(t.env.meldingen.getoond[0].tekst.toStdString(),
              (kVerbindFout + "\r\n\r\nHet bestand '" + bws +
               "' is in gebruik: een ander programma schrijft er nu in, zodat het nu niet helemaal kan worden "
               "gelezen.\r\nProbeer het over enkele seconden opnieuw.")
                  .toStdString());
}

}  // namespace modbwszitting_test

namespace modbwszitting_test {

// The pairs file of an imported session is one its readers take back: the names a terminal
// database holds (hyphens, infixes, accents, an apostrophe) are written whole, and a name that
// would end its entry in the file (a comma, a "#") is written with a blank in its place.
TEST(BWSzitting, ParenbestandDatDeLezersTerugnemen) {
    struct Geval {
        const char* naam;
        const char* geschreven;
    };
    const Geval gevallen[] = {{"Jan-Willem van der Berg", "Jan-Willem van der Berg"}, {"Zoë 't Hart", "Zoë 't Hart"},
                              {"Renée O'Neill", "Renée O'Neill"}, {"Brink, J.P.", "Brink J.P."}, {"Jansen #2", "Jansen 2"}};
    for (const Geval& g : gevallen) {
        QString db = Database();
        db.replace("1|1|N|11N|Speler 11N", QStringLiteral("1|1|N|11N|") + QString::fromUtf8(g.naam));
        Fixture f(db);
        const auto u = HaalBWSzittingOp(f.t.st, f.bws, ImportKeuze{});
        const QString spelers = f.map() + "/Spelers.txt";
        ASSERT_TRUE(u.klaar) << g.naam << ": " << f.teksten().join('|').toStdString();
        const auto inhoud = tlm::LeesTekstBestand(spelers);   // in the suite's code page
        ASSERT_TRUE(inhoud.has_value()) << g.naam;
        const QStringList regels = tlm::SplitsRegels(*inhoud);
        EXPECT_TRUE(tlm::ParenRegelsSchrijffout(regels).isEmpty()) << g.naam;
        EXPECT_EQ(regels.value(0), QStringLiteral("A01 ") + QString::fromUtf8(g.geschreven) + " - Speler 11S") << g.naam;
    }
}

// Names as a terminal database holds them, one with a letter the session's files cannot hold
// or an emoji: the import writes the pairs file and the federation numbers file with the
// nearest letters, says once which names of the database changed, and is done.
TEST(BWSzitting, NamenMetLettersBuitenDeCodepagina) {
    for (const tlm::toets::Bronnaam& g : tlm::toets::kBronnamen) {
        SCOPED_TRACE(g.naam().toStdString());
        QString db = Database();
        db.replace("1|1|N|11N|Speler 11N", QStringLiteral("1|1|N|11N|") + g.naam());
        Fixture f(db);
        const auto u = HaalBWSzittingOp(f.t.st, f.bws, ImportKeuze{});
        ASSERT_TRUE(u.klaar) << f.teksten().join('|').toStdString();
        const QByteArray spelers = tlm::toets::Bytes(f.map() + "/Spelers.txt");
        EXPECT_TRUE(spelers.startsWith(tlm::toets::Cp1252("A01 " + g.geschreven() + " - Speler 11S\r\n"))) << spelers.toStdString();
        EXPECT_TRUE(tlm::toets::HoudtTekst(tlm::toets::Bytes(f.map() + "/SpelersNBBnr.txt"), "A01 " + g.geschreven() + " - Speler 11S,"));
        tlm::toets::ControleerGezegd(f.teksten(), QDir::toNativeSeparators(f.bws), {g.naam()}, {g.geschreven()});
    }
}

}  // namespace modbwszitting_test

#include "Opstart.h"
#include "Toetsbestanden.h"
#include "modHoofdvenster.h"

namespace modbwszitting_demo_test {

// The demo's terminal database (lines A and B of three tables, 6 pairs each, and the
// combination table C: pair 7 of A, Kees and Karin Combi, North-South against pair 7 of B,
// Bert and Bea Combi, East-West, three rounds of two boards) imported into the demo club: the
// main program opens the session it made, every pair placed, the combination pairs in their
// own lines.
TEST(BWSzitting, DeDemoDatabaseGeeftEenZittingDieOpent) {
    talmoro::TestStaat t;
    tlm::toets::KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), t.map.path());
    t.env.register_.zet("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders\\Personal",
                        t.pad("Documenten"));
    talmoro::ZetProgrammaMappen(t.st, t.map.path());
    ASSERT_TRUE(talmoro::Opstarten(t.st).documentenGevonden);
    const QString bws = t.pad("Documenten/NBB-Rekenprogramma/BWSdata/Demo BWS.bws");
    const auto u = modBWSzitting::HaalBWSzittingOp(t.st, bws, modBWSzitting::ImportKeuze{});
    ASSERT_TRUE(u.klaar) << t.env.meldingen.teksten().join('|').toStdString();
    t.env.meldingen.getoond.clear();
    ASSERT_TRUE(talmoro::KiesZitting(t.st, "BWS-Demo BWS A_B")) << t.env.meldingen.teksten().join('|').toStdString();
    EXPECT_TRUE(t.env.meldingen.getoond.empty()) << t.env.meldingen.teksten().join('|').toStdString();
    ASSERT_EQ(t.st.LijnTabel.bovenRij(), 3);
    QStringList lijnen;
    for (int i = 1; i <= 3; ++i) lijnen << t.st.LijnTabel.waarde(i, 2) + ' ' + t.st.LijnTabel.waarde(i, 3);
    // A and B: their six movement pairs and the one at the combination table; C: its three
    // rounds, two pair rows each.
    EXPECT_EQ(lijnen.join(','), "A 7,B 7,C 6");
    QStringList paren;
    for (int i = 1; i <= 2; ++i)
        for (int p = 1; p <= 7; ++p) paren << t.st.PaarTabel.waarde(i, p);
    // By hand from PlayerNumbers: pair n of a line is North-South at table n, pair n + 3
    // East-West at table n; a player is his member key when the register holds his number
    // (1234501-1234504: 100029-100032, 2234505/6: 100033/4, 99: 100036), else his name.
    const QStringList verwacht{"100029 - 100030",           "100033 - 100034", "Gast Twee - Piet Gastspeler",
                               "100031 - 100032",           "100036 - Gast Een", "Riet Gastspeler - 100029",
                               "Kees Combi - Karin Combi",  "100030 - 100031", "100034 - 100036",
                               "Piet Gastspeler - Riet Gastspeler", "100032 - 100033", "Gast Een - Gast Twee",
                               "100029 - 100030",           "Bert Combi - Bea Combi"};
    EXPECT_EQ(paren.join('|').toStdString(), verwacht.join('|').toStdString());
}

}  // namespace modbwszitting_demo_test
