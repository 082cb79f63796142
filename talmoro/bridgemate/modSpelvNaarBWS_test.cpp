#include "modSpelvNaarBWS.h"

#include "Beschadigd.h"
#include "MaakBWSTestHulp.h"
#include "modMaakBWS.h"
#include "ZitdataBestand.h"
#include "Toetsbestanden.h"

#include <QFile>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modspelvnaarbws_test {

using namespace talmoro;
namespace sv = talmoro::modSpelvNaarBWS;

namespace {
// A deal file of `n` boards, each the same deal of 52 cards: north's spades "AHVB1098", east's
// spades "-".
void SpelvBestand(const QString& pad, int n, int eerste = 1) {
    QStringList r;
    for (int b = eerste; b < eerste + n; ++b) {
        tlm::WriteRegel w;
        w.tekst(QString::number(b)).tekst("N / Niem").tekst("N").tekst("AHVB1098").tekst("32").tekst("32").tekst("32");
        w.tekst("O").tekst("-").tekst("AHVB").tekst("AHVB").tekst("AHVB10");
        w.tekst("Z").tekst("765").tekst("10987").tekst("10987").tekst("98");
        w.tekst("W").tekst("432").tekst("654").tekst("654").tekst("7654");
        r << w.regel();
    }
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(pad, r));
}

// The session's Zitdata.txt with line A playing `a` boards (groups of 4) and line C `c`
// (groups of 2); line B has no pairs.
void SchrijfZitdata(Staat& st, const QString& map, int a, int c) {
    auto& L = st.LijnTabel;
    L(1, 5) = QString::number(a / 4), L(1, 6) = "4";
    L(3, 5) = QString::number(c / 2), L(3, 6) = "2";
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(map + "/Zitdata.txt", tlm::ZitdataRegels("Dinsdag", "05-03-2024", L)));
}

QByteArray Inhoud(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(ontbreekt)");
}
}  // namespace

TEST(modSpelvNaarBWS, NaarDeZittingEnTerug) {
    bwstest::MaakBWSOpstelling o;
    ASSERT_TRUE(modMaakBWS::KopieerSjabloon(o.t.st, o.map));
    ASSERT_TRUE(bwstest::Voer(o.bws(), {"INSERT INTO HandRecord (\"Section\", \"Board\") VALUES (2, 1)"}));
    EXPECT_EQ(sv::ToEng("AHVB1098"), "AKQJT98");
    EXPECT_EQ(sv::ToEng("-"), "");
    const QString spv = o.map + "/Spelverd";
    QDir().mkpath(spv);
    SchrijfZitdata(o.t.st, o.map, 36, 2);
    SpelvBestand(spv + "/SPVD-A.txt", 36);
    SpelvBestand(spv + "/SPVD-C.txt", 2);
    sv::SpelvTLMnaarBCS(o.t.st, o.map);
    EXPECT_TRUE(o.t.env.meldingen.getoond.empty()) << o.t.env.meldingen.teksten().join('|').toStdString();
    const auto r = bwstest::Rijen(o.bws(), "SELECT * FROM HandRecord ORDER BY rowid");
    // all 36 boards of line A go over, none is dropped
    ASSERT_EQ(r.size(), 38);
    EXPECT_EQ(r[0]["Section"], "1");
    EXPECT_EQ(r[0]["NorthSpades"], "AKQJT98");
    EXPECT_EQ(r[0]["EastSpades"], "");
    EXPECT_EQ(r[35]["Board"], "36");
    EXPECT_EQ(r[37]["Section"], "3");

    // back: files of lines A and C in "SpelVerd", an unrelated file of line B stays
    SpelvBestand(spv + "/SPVD-B.txt", 1);
    QFile::remove(spv + "/SPVD-A.txt");
    ASSERT_TRUE(sv::LeesHandRecord(o.t.st, o.map));
    const auto a = tlm::LeesRegels(spv + "/SPVD-A.txt");
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->size(), 36);
    EXPECT_TRUE(a->at(4).startsWith("\"5\",\"N / N-Z\",\"N\",\"AHVB1098\"")) << a->at(4).toStdString();
    EXPECT_TRUE(a->at(0).contains("\"O\",\"\",")) << a->at(0).toStdString();
    EXPECT_EQ(tlm::LeesRegels(spv + "/SPVD-B.txt")->size(), 1);
}

// HandRecord with a page of zeros amid its rows: said, naming the file, and no deal file is
// written of the boards before the damage.
TEST(modSpelvNaarBWS, BeschadigdeHandRecordSchrijftGeenSpelverdeling) {
    bwstest::MaakBWSOpstelling o;
    ASSERT_TRUE(modMaakBWS::KopieerSjabloon(o.t.st, o.map));
    QStringList rijen{"BEGIN"};
    for (int s = 1; s <= 26; ++s)
        for (int b = 1; b <= 30; ++b)
            rijen << QString("INSERT INTO HandRecord (\"Section\", \"Board\", \"NorthSpades\", \"NorthHearts\", "
                             "\"EastSpades\", \"EastHearts\") VALUES (%1, %2, 'AKQJT98', '765432', 'AKQJT98', '765432')")
                         .arg(s)
                         .arg(b);
    rijen << "COMMIT";
    const auto voor = tlm::toets::LeesSqlitePaginas(o.bws());
    ASSERT_TRUE(bwstest::Voer(o.bws(), rijen));
    // The rows went in last: the pages the file grew by are the table's.
    const auto paginas = tlm::toets::LeesSqlitePaginas(o.bws());
    ASSERT_GT(paginas.aantal - voor.aantal, 4);
    ASSERT_TRUE(tlm::toets::NulPagina(o.bws(), paginas.aantal - 2, paginas.grootte));
    EXPECT_FALSE(sv::LeesHandRecord(o.t.st, o.map));
    ASSERT_EQ(o.t.env.meldingen.teksten().size(), 1);
    EXPECT_TRUE(o.t.env.meldingen.teksten()[0].startsWith("Het bestand '" + o.bws() +
                                                          "' is beschadigd: de tabel 'HandRecord' kan niet helemaal worden gelezen"))
        << o.t.env.meldingen.teksten()[0].toStdString();
    EXPECT_TRUE(QDir(o.map + "/SpelVerd").entryList(QDir::Files).isEmpty());
}

// Deals back from the session's database run whole or not at all: HandRecord with a board
// too many, a section that is no line, a board twice or no rows at all, or a deal file that
// cannot be replaced, leaves every deal file as it was (line B's older file too) and one
// message names the database and what is wrong with it (the line and the board).
TEST(modSpelvNaarBWS, TerugAllesOfNiets) {
    struct Geval {
        const char* naam;
        QStringList rijen;   // Section, Board of HandRecord, after line A's boards 1-4
        const char* fout;    // the message after the file's name
        bool vastB = false;  // line B's deal file cannot be replaced
    };
    QStringList eenTeVeel;
    for (int b = 1; b <= 51; ++b) eenTeVeel << QString("2,%1").arg(b);
    const Geval gevallen[] = {
        {"heel", {"2,1", "2,2"}, nullptr},
        {"51 spellen in lijn B", eenTeVeel, "' is niet in orde: lijn B heeft meer dan 50 spellen (spel 51 is het 51e)."},
        {"sectie 27", {"2,1", "27,1"}, "' is niet in orde: rij 6 heeft sectie '27', die ligt niet tussen 1 en 26 (lijn A tot en met Z)."},
        {"spel twee keer", {"2,1", "2,1"}, "' is niet in orde: lijn B heeft spel 1 twee keer."},
        {"spelnummer 0", {"2,0"}, "' is niet in orde: lijn B heeft spelnummer '0', dat ligt niet tussen 1 en 99."},
        {"B niet te vervangen", {"2,1", "2,2"}, nullptr, true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        bwstest::MaakBWSOpstelling o;
        ASSERT_TRUE(modMaakBWS::KopieerSjabloon(o.t.st, o.map));
        QStringList sql{"BEGIN"};
        QStringList rijen;
        for (int b = 1; b <= 4; ++b) rijen << QString("1,%1").arg(b);
        rijen << g.rijen;
        for (const QString& r : rijen)
            sql << QString("INSERT INTO HandRecord (\"Section\", \"Board\", \"NorthSpades\") VALUES (%1, 'AKQ')").arg(r);
        sql << "COMMIT";
        ASSERT_TRUE(bwstest::Voer(o.bws(), sql));
        const QString spv = o.map + "/SpelVerd";
        QDir().mkpath(spv);
        SpelvBestand(spv + "/SPVD-A.txt", 2);
        SpelvBestand(spv + "/SPVD-B.txt", 3);
        const QByteArray oudA = Inhoud(spv + "/SPVD-A.txt"), oudB = Inhoud(spv + "/SPVD-B.txt");
        std::optional<tlm::toets::Onveranderbaar> vast;
        if (g.vastB) {
            vast.emplace(spv + "/SPVD-B.txt");
            if (!vast->gelukt) GTEST_SKIP() << "chattr +i is hier niet mogelijk";
        }
        const bool gelukt = sv::LeesHandRecord(o.t.st, o.map);
        const QStringList teksten = o.t.env.meldingen.teksten();
        if (!g.fout && !g.vastB) {
            EXPECT_TRUE(gelukt);
            EXPECT_TRUE(teksten.isEmpty()) << teksten.join('|').toStdString();
            EXPECT_EQ(tlm::LeesRegels(spv + "/SPVD-A.txt")->size(), 4);
            EXPECT_EQ(tlm::LeesRegels(spv + "/SPVD-B.txt")->size(), 2);
            continue;
        }
        EXPECT_FALSE(gelukt);
        EXPECT_EQ(Inhoud(spv + "/SPVD-A.txt"), oudA);
        EXPECT_EQ(Inhoud(spv + "/SPVD-B.txt"), oudB);
        ASSERT_EQ(teksten.size(), 1) << teksten.join('|').toStdString();
        if (g.vastB) {
            EXPECT_TRUE(teksten[0].startsWith("Het bestand '" + spv + "/SPVD-B.txt' kan niet worden geschreven: "))
                << teksten[0].toStdString();
            EXPECT_TRUE(teksten[0].endsWith("\r\nEr is geen spelverdeling geschreven; de spelverdelingen zijn zoals ze waren."));
        } else {
            EXPECT_EQ(teksten[0].toStdString(), ("De tabel 'HandRecord' van '" + o.bws() + QString::fromUtf8(g.fout) +
                                                 "\r\nEr is geen spelverdeling geschreven.")
                                                    .toStdString());
        }
    }
}

// No rows in HandRecord, or no database: said, naming the file, and nothing is written.
TEST(modSpelvNaarBWS, TerugZonderSpelverdelingen) {
    bwstest::MaakBWSOpstelling o;
    ASSERT_TRUE(modMaakBWS::KopieerSjabloon(o.t.st, o.map));
    EXPECT_FALSE(sv::LeesHandRecord(o.t.st, o.map));
    EXPECT_EQ(o.t.env.meldingen.teksten(), QStringList({"De tabel 'HandRecord' van '" + o.bws() +
                                                        "' heeft geen spelverdelingen.\r\nEr is geen spelverdeling overgenomen."}));
    QFile::remove(o.bws());
    o.t.env.meldingen.getoond.clear();
    EXPECT_FALSE(sv::LeesHandRecord(o.t.st, o.map));
    ASSERT_EQ(o.t.env.meldingen.teksten().size(), 1);
    EXPECT_TRUE(o.t.env.meldingen.teksten()[0].startsWith("Het BWS-bestand '" + o.bws() + "' kan niet worden geopend: "));
    EXPECT_FALSE(QDir(o.map + "/SpelVerd").exists());
}

TEST(modSpelvNaarBWS, FoutLaatHandRecordStaan) {
    bwstest::MaakBWSOpstelling o;
    ASSERT_TRUE(modMaakBWS::KopieerSjabloon(o.t.st, o.map));
    ASSERT_TRUE(bwstest::Voer(o.bws(), {"INSERT INTO HandRecord (\"Section\", \"Board\") VALUES (2, 1)",
                                        "CREATE TRIGGER weiger BEFORE INSERT ON HandRecord WHEN NEW.\"Section\" = 3 "
                                        "BEGIN SELECT RAISE(ABORT, 'kapot'); END"}));
    const QString spv = o.map + "/Spelverd";
    QDir().mkpath(spv);
    SchrijfZitdata(o.t.st, o.map, 4, 2);
    SpelvBestand(spv + "/SPVD-A.txt", 4);
    SpelvBestand(spv + "/SPVD-C.txt", 2);
    sv::SpelvTLMnaarBCS(o.t.st, o.map);
    ASSERT_EQ(o.t.env.meldingen.getoond.size(), 1u);
    EXPECT_TRUE(o.t.env.meldingen.teksten()[0].contains("lijn C, spel 1")) << o.t.env.meldingen.teksten()[0].toStdString();
    const auto r = bwstest::Rijen(o.bws(), "SELECT * FROM HandRecord");
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0]["Section"], "2");
}

// The deals of the start window go to the session's own database only when the deal files
// are whole; a file that is not says so once and leaves the database as it was.
TEST(modSpelvNaarBWS, StartvensterAlleenHeleBestanden) {
    bwstest::MaakBWSOpstelling o;
    ASSERT_TRUE(modMaakBWS::KopieerSjabloon(o.t.st, o.map));
    ASSERT_TRUE(bwstest::Voer(o.bws(), {"INSERT INTO HandRecord (\"Section\", \"Board\") VALUES (2, 1)"}));
    const QString spv = o.map + "/Spelverd";
    QDir().mkpath(spv);
    SchrijfZitdata(o.t.st, o.map, 8, 2);
    SpelvBestand(spv + "/SPVD-A.txt", 6);
    SpelvBestand(spv + "/SPVD-C.txt", 2);
    const QByteArray voor = Inhoud(o.bws());
    sv::SpelvTLMnaarBCS(o.t.st, o.map);
    EXPECT_EQ(Inhoud(o.bws()), voor);
    EXPECT_EQ(o.t.env.meldingen.teksten(),
              QStringList({"De spelverdelingen kunnen niet worden gelezen, lijn A: '" + spv +
                           "/SPVD-A.txt' heeft 6 spellen; de lijn speelt er 8.\r\nEr is niets overgebracht; het BWS-bestand is niet veranderd."}));
    EXPECT_EQ(o.t.env.meldingen.getoond[0].soort, tlm::MeldingSoort::Waarschuwing);
}

// "Spelverdeling direct naar NBB4" on the demo club's deal files of "Demo dinsdag" (line A 21
// boards, line B 24, as its Zitdata.txt says), with line B's file whole or not. Only the whole
// file changes the federation program's HandRecord; every other one leaves the database byte
// for byte, one message names the line, the file and the line of the file or both counts, and
// the run never says "Klaar".
TEST(modSpelvNaarBWS, DirectNaarNBB4AlleenHeleBestanden) {
    const QString demo = QStringLiteral(TLM_BRONMAP "/demo/club/Zittingen/Demo dinsdag/");
    const auto demoB = tlm::LeesRegels(demo + "Spelverd/SPVD-B.txt");
    ASSERT_TRUE(demoB);
    ASSERT_EQ(demoB->size(), 24);
    struct Geval {
        const char* naam;
        std::function<void(const QString& pad)> maak;  // line B's deal file
        const char* fout;                               // after the file's name; null for the whole file
    };
    const QByteArray heel = Inhoud(demo + "Spelverd/SPVD-B.txt");
    const auto schrijf = [](const QString& pad, const QByteArray& inhoud) {
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
    };
    const auto regels = [&](const QString& p, QStringList r) { ASSERT_TRUE(tlm::SchrijfRegelsAtomair(p, r)); };
    const Geval gevallen[] = {
        {"heel", [&](const QString& p) { schrijf(p, heel); }, nullptr},
        {"afgebroken bij een recordgrens", [&](const QString& p) { regels(p, demoB->mid(0, 12)); },
         "' heeft 12 spellen; de lijn speelt er 24"},
        {"afgebroken in een veld van het eerste record",
         [&](const QString& p) { schrijf(p, heel.left(heel.indexOf("\"AV87") + 3)); }, "', regel 1: het record is afgebroken"},
        {"afgebroken tussen de velden van het eerste record", [&](const QString& p) { schrijf(p, heel.left(heel.indexOf(",\"AV87"))); },
         "', regel 1: 10 velden in plaats van 22"},
        {"kort record",
         [&](const QString& p) {
             QStringList r = *demoB;
             r[2] = r[2].section(u',', 0, 20);
             regels(p, r);
         },
         "', regel 3: 21 velden in plaats van 22"},
        {"een spel twee keer",
         [&](const QString& p) {
             QStringList r = *demoB;
             r << QString(r[1]).replace(QStringLiteral("\"2\","), QStringLiteral("\"1\","));
             regels(p, r);
         },
         "', regel 25: spel 1 komt twee keer voor (ook op regel 1)"},
        {"een gat",
         [&](const QString& p) {
             QStringList r = *demoB;
             r.removeAt(4);
             regels(p, r);
         },
         "', regel 5: spel 5 ontbreekt: na spel 4 komt spel 6"},
        {"een onmogelijke kaart",
         [&](const QString& p) {
             QStringList r = *demoB;
             r[0].replace(QStringLiteral("\"HB108\""), QStringLiteral("\"HB10X\""));
             regels(p, r);
         },
         "', regel 1: spel 1 is geen geldige spelverdeling: onbekende kaart 'X' in de hand van Noord"},
        {"leeg", [&](const QString& p) { schrijf(p, QByteArray()); }, nullptr},
        {"onleesbaar", [&](const QString& p) { QFile::link(p + ".weg", p); }, "' kan niet worden gelezen"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        bwstest::MaakBWSOpstelling o;
        ASSERT_TRUE(QFile::remove(o.map + "/Zitdata.txt"));
        ASSERT_TRUE(QFile::copy(demo + "Zitdata.txt", o.map + "/Zitdata.txt"));
        const QString spv = o.map + "/Spelverd";
        QDir().mkpath(spv);
        ASSERT_TRUE(QFile::copy(demo + "Spelverd/SPVD-A.txt", spv + "/SPVD-A.txt"));
        g.maak(spv + "/SPVD-B.txt");
        // The federation program's database of the session, holding one earlier row.
        const QByteArray oudProfiel = qgetenv("USERPROFILE");
        qputenv("USERPROFILE", o.t.pad("profiel").toLocal8Bit());
        const QString nbb = o.t.pad("profiel/Appdata/Local/NBB-Rekenprogramma-4/BWSData");
        QDir().mkpath(nbb);
        const QString db = nbb + "/20261215 Dinsdag.bws";
        ASSERT_TRUE(QFile::copy(o.t.pad("TLM00.bws"), db));
        ASSERT_TRUE(bwstest::Voer(db, {"INSERT INTO HandRecord (\"Section\", \"Board\") VALUES (9, 99)"}));
        const QByteArray voor = Inhoud(db);
        sv::SpelvNaarNBB4(o.t.st, {});
        if (oudProfiel.isEmpty()) qunsetenv("USERPROFILE");
        else qputenv("USERPROFILE", oudProfiel);

        const auto rijen = bwstest::Rijen(db, "SELECT * FROM HandRecord ORDER BY rowid");
        const QStringList teksten = o.t.env.meldingen.teksten();
        ASSERT_EQ(teksten.size(), 1) << teksten.join('|').toStdString();
        if (!g.fout && QByteArray(g.naam) == "heel") {
            EXPECT_EQ(rijen.size(), 45);
            EXPECT_EQ(o.t.st.LeesStatus, 0);
            EXPECT_EQ(teksten[0], "Klaar.\r\n\r\nDe spelverdelingen van alle lijnen zijn naar het BWS-bestand.");
            continue;
        }
        EXPECT_EQ(Inhoud(db), voor);   // HandRecord as it was, byte for byte
        EXPECT_EQ(o.t.st.LeesStatus, 1);
        const QString pad = spv + "/SPVD-B.txt";
        const QString reden = g.fout ? "'" + pad + QString::fromUtf8(g.fout) : "er zitten geen spellenverdelingen in '" + pad + "'";
        EXPECT_EQ(teksten[0].toStdString(), ("De spelverdelingen kunnen niet worden gelezen, lijn B: " + reden +
                                             ".\r\nEr is niets overgebracht; het BWS-bestand is niet veranderd.")
                                                .toStdString());
    }
}

// The federation program's database of the session that is no database: said once, and the
// run does not end with "Klaar".
TEST(modSpelvNaarBWS, DirectNaarNBB4DatabaseOpentNiet) {
    const QString demo = QStringLiteral(TLM_BRONMAP "/demo/club/Zittingen/Demo dinsdag/");
    bwstest::MaakBWSOpstelling o;
    ASSERT_TRUE(QFile::remove(o.map + "/Zitdata.txt"));
    ASSERT_TRUE(QFile::copy(demo + "Zitdata.txt", o.map + "/Zitdata.txt"));
    QDir().mkpath(o.map + "/Spelverd");
    for (const char* l : {"A", "B"})
        ASSERT_TRUE(QFile::copy(demo + "Spelverd/SPVD-" + l + ".txt", o.map + "/Spelverd/SPVD-" + l + ".txt"));
    const QByteArray oudProfiel = qgetenv("USERPROFILE");
    qputenv("USERPROFILE", o.t.pad("profiel").toLocal8Bit());
    const QString nbb = o.t.pad("profiel/Appdata/Local/NBB-Rekenprogramma-4/BWSData");
    QDir().mkpath(nbb);
    const QString db = nbb + "/20261215 Dinsdag.bws";
    {
        QFile f(db);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("SQLite format 3" + QByteArray(1, '\0') + QByteArray(100, 'x'));
    }
    const QByteArray voor = Inhoud(db);
    sv::SpelvNaarNBB4(o.t.st, {});
    if (oudProfiel.isEmpty()) qunsetenv("USERPROFILE");
    else qputenv("USERPROFILE", oudProfiel);
    EXPECT_EQ(Inhoud(db), voor);
    EXPECT_EQ(o.t.st.LeesStatus, 1);
    const QStringList teksten = o.t.env.meldingen.teksten();
    ASSERT_EQ(teksten.size(), 1) << teksten.join('|').toStdString();
    EXPECT_TRUE(teksten[0].startsWith("Fout bij het schrijven van de spelverdelingen, ")) << teksten[0].toStdString();
    EXPECT_TRUE(teksten[0].endsWith(".\r\nHet BWS-bestand is niet veranderd.")) << teksten[0].toStdString();
}

}  // namespace modspelvnaarbws_test
