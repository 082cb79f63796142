#include "modComp.h"

#include "Bestanden.h"
#include "Bestandskenmerk.h"
#include "TestOmgeving.h"
#include "Tekst.h"
#include "ZitdataBestand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDateTime>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modcomp_test {

namespace {

using talmoro::TestStaat;

QByteArray CompBytes(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A state with a competitions folder and a new competition "Voorjaar_2024".
struct CompStaat : TestStaat {
    CompStaat() {
        st.CompsMap = pad("Comps");
        QDir().mkpath(st.CompsMap);
        st.SchemaIndex = QStringList(20);
        st.SchemaIndex[7] = QStringLiteral("00000007P10R07T05G07##Mitchell MULTI 10");
        st.SchemaIndex[9] = QStringLiteral("00000009P12R07T06G07##Mitchell MULTI 12");
        st.SchemaIndex[12] = QStringLiteral("00000012P12R07T06G07##Mitchell MULTI 12b");
    }
    void nieuw(int rondes, int zittingen) {
        modComp::VulCompetitiedata(st, "Voorjaar_2024", "01-03-2024",
                                   QStringLiteral("Mitchell MULTI 12, 7-ronden") + QString(35, u' ') +
                                       "0009-00000009-07",
                                   rondes, zittingen);
        ASSERT_TRUE(modComp::MaakCompetitie(st, "Voorjaar_2024"));
    }
    QString comp(const QString& naam) const { return st.CompsMap + "/Voorjaar_2024/" + naam; }
};

TEST(CompData, NieuweCompetitieVanEenRondeEnZitting) {
    CompStaat t;
    t.nieuw(1, 1);
    const auto regels = tlm::LeesRegels(t.comp("Compdata.txt"));
    ASSERT_TRUE(regels);
    ASSERT_EQ(regels->size(), 29);
    EXPECT_EQ(regels->at(0), "\"Voorjaar_2024\"");
    EXPECT_EQ(regels->at(7), "15");
    EXPECT_EQ(regels->at(12), "\"Mitchell MULTI 12, 7-ronden" + QString(35, u' ') + "0009-00000009-07\"");
    EXPECT_EQ(regels->at(13), "\"4\"");
    EXPECT_EQ(regels->at(19), "\"9\"");
    EXPECT_EQ(regels->at(21), "\"7\"");
    EXPECT_EQ(regels->at(23), "1,1,5");
    for (int i = 24; i < 29; ++i) EXPECT_EQ(regels->at(i), "\"\"");
    EXPECT_TRUE(CompBytes(t.comp("Compdata.txt")).contains("\r\n"));
}

TEST(CompData, GelezenEnWeerGeschrevenIsHetzelfdeBestand) {
    CompStaat t;
    t.nieuw(2, 3);
    t.st.CompZittingTabel.zet(2, 3, 3, "1");
    t.st.Competitiedata(0, 1) = QStringLiteral("Voorjaar_2024");
    t.st.Competitiedata(0, 5) = QStringLiteral("Schéma");  // a character beyond ASCII
    ASSERT_TRUE(modComp::SchrijfCompdata(t.st, "Voorjaar_2024"));
    const QByteArray voor = CompBytes(t.comp("Compdata.txt"));
    EXPECT_TRUE(voor.contains("Sch\xe9ma"));
    talmoro::TestStaat ander;
    ander.st.CompsMap = t.st.CompsMap;
    ASSERT_TRUE(modComp::LeesCompdata(ander.st, "Voorjaar_2024"));
    EXPECT_EQ(ander.st.CompZittingTabel(2, 3, 3), "1");
    ASSERT_TRUE(modComp::SchrijfCompdata(ander.st, "Voorjaar_2024"));
    EXPECT_EQ(CompBytes(t.comp("Compdata.txt")), voor);
}

TEST(CompData, MeerZittingenHoudtDeAfMarkeringen) {
    CompStaat t;
    t.nieuw(1, 2);
    t.st.CompZittingTabel.zet(1, 1, 3, "1");
    t.st.CompZittingTabel.zet(1, 2, 3, "1");
    t.st.CompZittingTabel.behoudMaak(1, 3, 5);
    t.st.Competitiedata(0, 4) = "3";
    ASSERT_TRUE(modComp::SchrijfCompdata(t.st, "Voorjaar_2024"));
    const auto regels = tlm::LeesRegels(t.comp("Compdata.txt"));
    ASSERT_EQ(regels->size(), 24 + 15);
    EXPECT_EQ(regels->at(23), "1,3,5");
    EXPECT_EQ(regels->at(24 + 2), "\"1\"");      // session 1, field 3
    EXPECT_EQ(regels->at(24 + 5 + 2), "\"1\"");  // session 2, field 3
    EXPECT_EQ(regels->at(24 + 10 + 2), "\"\"");
}

TEST(CompData, BeschadigdOfOntbrekendBestand) {
    CompStaat t;
    EXPECT_FALSE(modComp::LeesCompdata(t.st, "Bestaat_niet"));
    EXPECT_EQ(t.st.LeesStatus, 2);
    EXPECT_TRUE(t.env.meldingen.teksten().isEmpty());
    // A file the reader refuses: the warning names the file and the line; the state keeps
    // the competition read before.
    t.nieuw(2, 3);
    const QString kop = "\"Kapot\"\r\n\"01-12-2026\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n";
    QString vijftien = kop + "15\r\n";
    for (int i = 1; i <= 15; ++i) vijftien += "\"" + QString::number(i) + "\"\r\n";
    const struct {
        const char* wat;
        QByteArray inhoud;
        int regel;
        const char* reden;
    } gevallen[] = {
        {"the demo's short file: 5 values",
         "\"Ranking competitie\",\"01-12-2026\",\"\",\"\",\"\",\"\",\"\",5,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n", 1,
         "er staan 5 competitiegegevens, er zijn er 15 nodig."},
        {"cut in the header", "\"Kapot\"\r\n\"x\"\r\n", 3, "het bestand eindigt voor het aantal competitiegegevens."},
        {"cut in the values", (kop + "15\r\n\"a\"\r\n").toLatin1(), 10, "het bestand eindigt midden in de competitiegegevens."},
        {"no rounds", (vijftien + "0,0,0\r\n").toLatin1(), 24, "ongeldig aantal rondes, zittingen of velden (0,0,0)."},
        // found by fuzzing: a count no integer holds
        {"a count past every integer", (kop + "1E79\r\n").toLatin1(), 8, "er staan 1E79 competitiegegevens, er zijn er 15 nodig."},
        {"cut in the table", (vijftien + "3,4,5\r\n\"\"\r\n").toLatin1(), 26, "het bestand eindigt midden in de zittingentabel."},
        // The numbers of rounds and sessions must be the table's bounds: they size the board.
        {"more rounds than the table", (vijftien + "2,4,5\r\n").toLatin1(), 11,
         "het aantal rondes (3) past niet bij de grenzen van de zittingentabel op regel 24 (2,4,5)."},
        {"more sessions than the table", (vijftien + "3,2,5\r\n").toLatin1(), 12,
         "het aantal zittingen per ronde (4) past niet bij de grenzen van de zittingentabel op regel 24 (3,2,5)."},
    };
    QDir().mkpath(t.st.CompsMap + "/Kapot");
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        ASSERT_TRUE(tlm::SchrijfAtomair(t.st.CompsMap + "/Kapot/Compdata.txt", g.inhoud));
        t.env.meldingen.getoond.clear();
        EXPECT_FALSE(modComp::LeesCompdata(t.st, "Kapot"));
        EXPECT_EQ(t.st.LeesStatus, 1);
        ASSERT_EQ(t.env.meldingen.teksten().size(), 1);
        const QString m = t.env.meldingen.teksten().first();
        EXPECT_TRUE(m.contains("Kapot") && m.contains("Compdata.txt, regel " + QString::number(g.regel) + ":")) << m.toStdString();
        EXPECT_TRUE(m.contains(QString::fromUtf8(g.reden))) << m.toStdString();
        EXPECT_EQ(t.st.Competitiedata.waarde(0, 1), "Voorjaar_2024");
        EXPECT_EQ(t.st.CompZittingTabel.rondes(), 2);
    }
    // Every write into the sessions table goes through the index check: a cell outside the
    // table is refused and no other cell changes.
    auto& tabel = t.st.CompZittingTabel;
    ASSERT_EQ(tabel.zittingen(), 3);
    EXPECT_FALSE(tabel.zet(1, 5, 3, "1"));   // round 1 session 5 would be round 2 session 1
    EXPECT_FALSE(tabel.zet(3, 1, 3, "1"));
    EXPECT_FALSE(tabel.zet(1, 1, 6, "1"));
    EXPECT_EQ(tabel(2, 1, 3), "");
    EXPECT_EQ(tabel(1, 5, 3), "");           // read outside: empty
    EXPECT_TRUE(tabel.zet(2, 1, 3, "1"));
    EXPECT_EQ(tabel(2, 1, 3), "1");
    // Nothing outside the values read is set.
    t.st.Competitiedata.maak(0, 5);
    EXPECT_FALSE(modComp::ZetCompWaarde(t.st, 6, "4"));
    EXPECT_FALSE(modComp::ZetCompWaarde(t.st, 0, "4"));
    EXPECT_TRUE(modComp::ZetCompWaarde(t.st, 5, "4"));
    EXPECT_FALSE(modComp::ZetZittingen(t.st, "Voorjaar_2024", 5));
    EXPECT_EQ(t.st.CompZittingTabel.zittingen(), 3);
}

TEST(PromDegr, TweeLijnenTweeOpTweeNeer) {
    CompStaat t;
    t.nieuw(2, 1);
    ASSERT_TRUE(modComp::MaakCompetitieDelen(t.st, "Voorjaar_2024", 2, 1));
    t.st.ActieveCompetitie = "Voorjaar_2024";
    t.st.StandaardPromotie = 2;
    t.st.StandaardDegradatie = 2;
    t.st.PromDegrString = "A0002B0200";
    ASSERT_TRUE(modComp::SchrijfPromDegr(t.st));
    EXPECT_EQ(CompBytes(t.comp("Ronde-1/PromDegr.txt")), QByteArray(" 2\r\n 2\r\nA0002B0200\r\n"));
    t.st.PromDegrString.clear();
    ASSERT_TRUE(modComp::LeesPromDegr(t.st));
    EXPECT_EQ(t.st.PromDegrString, "A0002B0200");
    // Round 2 has no settings file: nothing of round 1 is left over.
    t.st.ActCompRonde = 2;
    EXPECT_FALSE(modComp::LeesPromDegr(t.st));
    EXPECT_EQ(t.st.LeesStatus, 2);
    EXPECT_EQ(t.st.PromDegrString, "");
    EXPECT_EQ(t.st.StandaardPromotie, 0);
}

// The settings as a copy tool or an editor leaves them are read as written: without a last
// line end, with an end-of-file mark, with blanks after the lines. A file cut off between two
// line entries (the round has lines A and B, the file only A's) is refused, naming the file.
TEST(PromDegr, EchteVormenGelezenEnAfgebrokenGeweigerd) {
    CompStaat t;
    t.nieuw(2, 1);
    ASSERT_TRUE(modComp::MaakCompetitieDelen(t.st, "Voorjaar_2024", 2, 1));
    t.st.ActieveCompetitie = "Voorjaar_2024";
    t.st.ActCompRonde = 1;
    ASSERT_TRUE(tlm::SchrijfAtomair(t.comp("Ronde-1/RondeSpelers.txt"),
                                    "A01 100001 - 100002\r\nA02 100003 - 100004\r\nB01 100005 - 100006\r\nB02 100007 - 100008\r\n"));
    const struct {
        const char* naam;
        QByteArray inhoud;
        const char* lijnen;  // nullptr: refused
    } gevallen[] = {
        {"zoals geschreven", " 2\r\n 2\r\nA0002B0200\r\n", "A0002B0200"},
        {"zonder laatste regeleinde", " 2\r\n 2\r\nA0002B0200", "A0002B0200"},
        {"Ctrl-Z", " 2\r\n 2\r\nA0002B0200\r\n\x1a", "A0002B0200"},
        {"blanks achter de regels", " 2 \t\r\n 2 \r\nA0002B0200\t\r\n   \r\n", "A0002B0200"},
        {"geen lijn met eigen waarden", " 2\r\n 2\r\n\r\n", ""},
        {"afgebroken tussen twee lijnen", " 2\r\n 2\r\nA0002", nullptr},
        {"afgebroken in een lijn", " 2\r\n 2\r\nA0002B0", nullptr},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        ASSERT_TRUE(tlm::SchrijfAtomair(t.comp("Ronde-1/PromDegr.txt"), g.inhoud));
        t.env.meldingen.getoond.clear();
        const bool gelezen = modComp::LeesPromDegr(t.st);
        EXPECT_EQ(gelezen, g.lijnen != nullptr);
        if (g.lijnen) {
            EXPECT_TRUE(t.env.meldingen.getoond.empty()) << t.env.meldingen.teksten().join("|").toStdString();
            EXPECT_EQ(t.st.PromDegrString, QString::fromLatin1(g.lijnen));
            EXPECT_EQ(t.st.StandaardPromotie, 2);
            continue;
        }
        ASSERT_EQ(t.env.meldingen.getoond.size(), 1u);
        EXPECT_TRUE(t.env.meldingen.teksten()[0].contains(QDir::toNativeSeparators(t.comp("Ronde-1/PromDegr.txt"))))
            << t.env.meldingen.teksten()[0].toStdString();
        EXPECT_EQ(t.st.PromDegrString, "");
    }
}

TEST(CompBoom, Titels) {
    EXPECT_EQ(modComp::RondeTitel("Voorjaar_2024", 3), "Voorjaar_2024 Ro3");
    EXPECT_EQ(modComp::ZittingTitel("Voorjaar_2024", 3, 2), "Voorjaar_2024 Ro-3 Zit-2");
    EXPECT_EQ(modComp::VandaagTekst(QDate(2024, 3, 5)), "05-03-2024");
}

TEST(CompBoom, StandaardLijnVanEenSchemaVanZevenRonden) {
    CompStaat t;
    t.nieuw(1, 1);
    t.st.SchemaNummer = 0;
    modComp::MaakStandaardLijn(t.st);
    const auto& l = t.st.LijnTabel;
    EXPECT_EQ(l(1, 2), "A");
    EXPECT_EQ(l(1, 3), "12");
    EXPECT_EQ(l(1, 4), "28");
    EXPECT_EQ(l(1, 5), "7");
    EXPECT_EQ(l(1, 14), "7");
    EXPECT_EQ(l(1, 12), "9");  // the first entry with 12 pairs and 7 rounds
    EXPECT_EQ(l(1, 13), "06");
    EXPECT_EQ(l(1, 15), "0");
}

// A competition file that names no boards per round (or a number no round can have) is read
// as 4 boards a round: the standard line of a 7-round schema then holds 28 boards.
TEST(CompBoom, SpellenPerRondeZonderGetalIsVier) {
    const struct {
        const char* waarde;
        int spellen;
    } gevallen[] = {{"", 4}, {" ", 4}, {"0", 4}, {"-2", 4}, {"vier", 4}, {"6", 6}, {"3", 3}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.waarde);
        CompStaat t;
        t.nieuw(1, 1);
        ASSERT_TRUE(modComp::ZetCompWaarde(t.st, 6, QString::fromLatin1(g.waarde)));
        EXPECT_EQ(modComp::SpellenPerRonde(t.st), g.spellen);
        t.st.SchemaNummer = 0;
        modComp::MaakStandaardLijn(t.st);
        EXPECT_EQ(t.st.LijnTabel(1, 6), QString::number(g.spellen));
        EXPECT_EQ(t.st.LijnTabel(1, 4), QString::number(7 * g.spellen));
    }
}

// A value set to what it holds writes nothing: the file keeps its bytes and its time.
TEST(CompBoom, ZelfdeWaardeSchrijftNiets) {
    CompStaat t;
    t.nieuw(1, 1);
    const QString pad = t.comp("Compdata.txt");
    const QDateTime oud(QDate(2020, 1, 1), QTime(12, 0));
    {
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(oud, QFileDevice::FileModificationTime));
    }
    const QByteArray voor = CompBytes(pad);
    EXPECT_TRUE(modComp::ZetEnBewaarCompWaarde(t.st, "Voorjaar_2024", 6, "4"));
    EXPECT_EQ(QFileInfo(pad).lastModified(), oud);
    EXPECT_EQ(CompBytes(pad), voor);
    EXPECT_TRUE(modComp::ZetEnBewaarCompWaarde(t.st, "Voorjaar_2024", 6, "5"));
    EXPECT_EQ(tlm::LeesRegels(pad)->at(13), "\"5\"");
}

TEST(CompBoom, DelenMakenLaatBestaandeBestandenStaan) {
    CompStaat t;
    t.nieuw(2, 2);
    ASSERT_TRUE(modComp::MaakCompetitieDelen(t.st, "Voorjaar_2024", 2, 2));
    EXPECT_EQ(CompBytes(t.comp("Ronde-2/Zitting-2/Spelers.txt")).left(19), QByteArray("A01 230 - 230\r\nA02 "));
    EXPECT_TRUE(CompBytes(t.comp("Ronde-1/RondeSpelers.txt")).endsWith("A12 230 - 230\r\n\r\n"));
    const auto zd = tlm::LeesRegels(t.comp("Ronde-2/Zitting-1/Zitdata.txt"));
    EXPECT_EQ(zd->at(0), "\"Voorjaar_2024 Ro-2 Zit-1\"");
    EXPECT_EQ(tlm::LeesRegels(t.comp("Ronde-2/Rondedata.txt"))->at(0), "\"Voorjaar_2024 Ro2\"");
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(t.comp("Ronde-1/RondeSpelers.txt"), {"A01 1 - 2"}));
    t.st.EenLijn = 1;
    ASSERT_TRUE(modComp::MaakCompetitieDelen(t.st, "Voorjaar_2024", 2, 3));
    EXPECT_EQ(CompBytes(t.comp("Ronde-1/RondeSpelers.txt")), QByteArray("A01 1 - 2\r\n"));
    EXPECT_EQ(CompBytes(t.comp("Ronde-1/Zitting-3/Spelers.txt")), QByteArray("\r\n"));
    EXPECT_TRUE(QFile::exists(t.comp("Ronde-2/Zitting-3/Zitdata.txt")));
}

// The line table of a round and the default pairs file of a session are written only as their
// readers take them back: a line of more than 99 boards, or more than 99 default pairs, is
// refused with a message and nothing is written.
TEST(CompBoom, WatDeLezerWeigertWordtNietGeschreven) {
    CompStaat t;
    t.nieuw(1, 1);
    modComp::MaakStandaardLijn(t.st);
    QDir().mkpath(t.comp("Ronde-1"));
    const QString rd = t.comp("Ronde-1/Rondedata.txt");
    ASSERT_TRUE(modComp::SchrijfRondedata(t.st, rd, "Voorjaar_2024 Ro1"));
    const QByteArray voor = CompBytes(rd);
    t.st.LijnTabel(1, 6) = "15";  // 7 board groups of 15
    t.st.LijnTabel(1, 4) = "105";
    t.env.meldingen.getoond.clear();
    EXPECT_FALSE(modComp::SchrijfRondedata(t.st, rd, "Voorjaar_2024 Ro1"));
    ASSERT_EQ(t.env.meldingen.getoond.size(), 1u);
    EXPECT_TRUE(t.env.meldingen.getoond[0].tekst.startsWith("De lijngegevens zijn niet geschreven in '" +
                                                           QDir::toNativeSeparators(rd) + "':\r\nLijn A: "))
        << t.env.meldingen.getoond[0].tekst.toStdString();
    EXPECT_EQ(CompBytes(rd), voor);

    t.st.StandaardParen = 99;
    ASSERT_TRUE(modComp::MaakParenBestand(t.st, t.comp("Ronde-1"), "RondeSpelers.txt"));
    EXPECT_TRUE(CompBytes(t.comp("Ronde-1/RondeSpelers.txt")).endsWith("A99 230 - 230\r\n\r\n"));
    t.st.StandaardParen = 100;
    t.env.meldingen.getoond.clear();
    EXPECT_FALSE(modComp::MaakParenBestand(t.st, t.comp("Ronde-1"), "Spelers.txt"));
    ASSERT_EQ(t.env.meldingen.getoond.size(), 1u);
    EXPECT_TRUE(t.env.meldingen.getoond[0].tekst.contains("Regel 100 ('A100 230 - 230')")) << t.env.meldingen.getoond[0].tekst.toStdString();
    EXPECT_FALSE(QFile::exists(t.comp("Ronde-1/Spelers.txt")));
}

TEST(CompBoom, EenMapDieNietGemaaktKanWordenStoptMetEenMelding) {
    CompStaat t;
    t.nieuw(1, 1);
    // A file where the round folder should be.
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(t.comp("Ronde-1"), {"x"}));
    EXPECT_FALSE(modComp::MaakCompetitieDelen(t.st, "Voorjaar_2024", 1, 1));
    EXPECT_EQ(t.env.meldingen.getoond.size(), 1u);
}

TEST(CompBoom, VerwijderenBlijftBinnenDeCompetitiemap) {
    CompStaat t;
    t.nieuw(2, 2);
    ASSERT_TRUE(modComp::MaakCompetitieDelen(t.st, "Voorjaar_2024", 2, 2));
    ASSERT_TRUE(modComp::VerwijderZitting(t.st, "Voorjaar_2024", 2, 2));
    EXPECT_FALSE(QDir(t.comp("Ronde-1/Zitting-2")).exists());
    EXPECT_FALSE(QDir(t.comp("Ronde-2/Zitting-2")).exists());
    ASSERT_TRUE(modComp::VerwijderRonde(t.st, "Voorjaar_2024", 2));
    EXPECT_FALSE(QDir(t.comp("Ronde-2")).exists());
    // An empty name or a path is never taken as a competition folder.
    for (const QString naam : {QString(), QStringLiteral(".."), QStringLiteral("Voorjaar_2024/Ronde-1")}) {
        static_cast<void>(modComp::VerwijderCompetitie(t.st, naam));  // whatever it answers, nothing goes
        EXPECT_TRUE(QDir(t.comp("Ronde-1")).exists()) << naam.toStdString();
    }
    EXPECT_TRUE(QDir(t.st.CompsMap).exists());
    ASSERT_TRUE(modComp::VerwijderCompetitie(t.st, "Voorjaar_2024"));
    EXPECT_FALSE(QDir(t.st.CompsMap + "/Voorjaar_2024").exists());
    EXPECT_TRUE(QDir(t.st.CompsMap).exists());
}

TEST(CompNaam, Controle) {
    CompStaat t;
    QDir().mkpath(t.st.CompsMap + "/Najaar_2024");
    const QString lijst = QStringLiteral(".,~/:+\\|{}\"");  // the quote too: it is refused
    struct Geval {
        QString invoer;
        bool ok;
        QString naam;
        QString melding;
    } gevallen[] = {
        {"  Voorjaar  2024 ", true, "Voorjaar__2024", ""},
        {"   ", false, "", ""},
        {"Voor/jaar", false, "", "De letters '" + lijst + "' zijn niet toegestaan in de competitienaam (Voor/jaar).\r\n\r\nKies een andere naam."},
        {"Voor\"jaar", false, "", "De letters '" + lijst + "' zijn niet toegestaan in de competitienaam (Voor\"jaar).\r\n\r\nKies een andere naam."},
        {"Voor\tjaar", false, "", "De letters '" + lijst + "' zijn niet toegestaan in de competitienaam (Voor\tjaar).\r\n\r\nKies een andere naam."},
        {"Najaar 2024", false, "Najaar_2024", "Deze Competitienaam 'Najaar_2024' bestaat al!\r\n\r\nKies een andere naam."},
    };
    for (const auto& g : gevallen) {
        const auto c = modComp::ControleerCompNaam(g.invoer, t.st.CompsMap);
        EXPECT_EQ(c.ok, g.ok) << g.invoer.toStdString();
        EXPECT_EQ(c.naam, g.naam) << g.invoer.toStdString();
        EXPECT_EQ(c.melding, g.melding) << g.invoer.toStdString();
    }
}

// A competition date is taken in the forms a session date is; other text is refused with
// the text as typed.
TEST(CompNaam, DatumMoetEenDatumZijn) {
    for (const char* goed : {"01-09-2026", "1-9-2026", " 01-09-2026 ", "2026-09-01", "1/9/2026", "29-02-2028"})
        EXPECT_EQ(modComp::DatumWeigering(goed), "") << goed;
    for (const char* fout : {"morgen", "", "31-09-2026", "29-02-2027", "01-09"})
        EXPECT_EQ(modComp::DatumWeigering(fout), QStringLiteral("'") + QString(fout).trimmed() +
                                                     "' is geen datum.\r\nGeef de datum van de competitie als dag-maand-jaar, "
                                                     "bijvoorbeeld 01-09-2026.")
            << fout;
}

TEST(CompNaam, SchemaSoortenZonderDubbele) {
    QStringList index(8);
    index[2] = "00000002P10R05T05G05##Howell 10";
    index[3] = "00000003P12R07T06G07##Mitchell MULTI";
    index[4] = "00000004P14R07T07G07##Mitchell MULTI";
    index[5] = "00000005P12R06T06G06##Mitchell MULTI";
    const auto s = modComp::SchemaSoorten(index);
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0], "Mitchell MULTI, 7-ronden" + QString(35, u' ') + "0003-00000003-07");
    EXPECT_EQ(s[1], "Mitchell MULTI, 6-ronden" + QString(35, u' ') + "0005-00000005-06");
}

TEST(CompLijst, MapnaamTeltEnGeenDatumIsHetOudst) {
    CompStaat t;
    const auto maak = [&](const QString& map, const QString& naam, const QString& datum) {
        QDir().mkpath(t.st.CompsMap + "/" + map);
        ASSERT_TRUE(tlm::SchrijfRegelsAtomair(t.st.CompsMap + "/" + map + "/Compdata.txt", {"\"" + naam + "\"", "\"" + datum + "\""}));
    };
    maak("Oud", "Oud", "01-01-2020");
    maak("Nieuw", "Nieuw", "01-01-2025");
    maak("Raar", "Andere naam", "morgen");
    maak("Kort", "Kort", "1-3-2021");  // a date typed short stands by its date
    QDir().mkpath(t.st.CompsMap + "/Leeg");
    const auto l = modComp::LeesCompetities(t.st);
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0].map, "Nieuw");
    EXPECT_EQ(l[1].map, "Kort");
    EXPECT_EQ(l[2].map, "Oud");
    EXPECT_EQ(l[3].map, "Raar");
    EXPECT_EQ(l[3].naam, "Andere naam");
}

}  // namespace

namespace {

// Every competition of the demo club reads, and its competition file and line tables are
// what the program writes from what it read, byte for byte.
TEST(CompData, DemoCompetitiesZijnEigenUitvoer) {
    TestStaat t;
    t.st.CompsMap = QStringLiteral(TLM_BRONMAP "/demo/club/Comps");
    const auto comps = modComp::LeesCompetities(t.st);
    QStringList namen;
    for (const auto& c : comps) namen << c.map;
    EXPECT_EQ(namen, QStringList({"Ranking competitie", "Demo_najaar", "Demo Voorjaarscompetitie"}));
    const auto regelsVan = [](const QString& pad) {
        const auto r = tlm::LeesRegels(pad);
        return r.value_or(QStringList{"<niet te lezen>"});
    };
    for (const auto& c : comps) {
        SCOPED_TRACE(c.map.toStdString());
        ASSERT_TRUE(modComp::LeesCompdata(t.st, c.map));
        EXPECT_EQ(modComp::CompdataRegels(t.st.Competitiedata, t.st.CompZittingTabel),
                  regelsVan(t.st.CompsMap + "/" + c.map + "/Compdata.txt"));
        QStringList tabellen;
        for (int r = 1; r <= t.st.CompZittingTabel.rondes(); ++r) {
            tabellen << QStringLiteral("Ronde-%1/Rondedata.txt").arg(r);
            for (int z = 1; z <= t.st.CompZittingTabel.zittingen(); ++z)
                tabellen << QStringLiteral("Ronde-%1/Zitting-%2/Zitdata.txt").arg(r).arg(z);
        }
        for (const QString& rel : tabellen) {
            const QString pad = t.st.CompsMap + "/" + c.map + "/" + rel;
            const auto inhoud = tlm::LeesTekstBestand(pad);
            ASSERT_TRUE(inhoud.has_value()) << rel.toStdString();
            const auto g = tlm::LeesLijnTabel(*inhoud);
            ASSERT_TRUE(g.ok) << rel.toStdString();
            EXPECT_EQ(tlm::ZitdataRegels(g.naam.value_or(""), g.datum.value_or(""), g.tabel), regelsVan(pad)) << rel.toStdString();
        }
    }
}

TEST(CompInstellen, MinderRondenEnZittingenVerwijdertHunMappen) {
    CompStaat t;
    t.nieuw(4, 6);
    ASSERT_TRUE(modComp::MaakCompetitieDelen(t.st, "Voorjaar_2024", 4, 6));
    t.st.CompZittingTabel.zet(1, 1, 3, "1");
    ASSERT_TRUE(modComp::ZetRondes(t.st, "Voorjaar_2024", 2));
    EXPECT_FALSE(QDir(t.comp("Ronde-3")).exists());
    EXPECT_FALSE(QDir(t.comp("Ronde-4")).exists());
    EXPECT_TRUE(QDir(t.comp("Ronde-2/Zitting-6")).exists());
    ASSERT_TRUE(modComp::ZetZittingen(t.st, "Voorjaar_2024", 4));
    EXPECT_FALSE(QDir(t.comp("Ronde-1/Zitting-5")).exists());
    EXPECT_FALSE(QDir(t.comp("Ronde-2/Zitting-6")).exists());
    EXPECT_TRUE(QDir(t.comp("Ronde-2/Zitting-4")).exists());
    // More sessions make no folder until the parts are made.
    ASSERT_TRUE(modComp::ZetZittingen(t.st, "Voorjaar_2024", 5));
    EXPECT_FALSE(QDir(t.comp("Ronde-1/Zitting-5")).exists());
    talmoro::TestStaat ander;
    ander.st.CompsMap = t.st.CompsMap;
    ASSERT_TRUE(modComp::LeesCompdata(ander.st, "Voorjaar_2024"));
    EXPECT_EQ(ander.st.Competitiedata(0, 3), "2");
    EXPECT_EQ(ander.st.Competitiedata(0, 4), "5");
    EXPECT_EQ(ander.st.CompZittingTabel(1, 1, 3), "1");
}

// Fewer sessions or rounds that cannot be saved (a round folder read-only, as on a stick
// write-protected since): nothing changes, on disk or in memory, and the folder is named.
// Writable again, the same choice saves the count and removes the folders together.
TEST(CompInstellen, MinderDatNietKanWordenOpgeslagenVerandertNiets) {
    CompStaat t;
    t.nieuw(2, 3);
    ASSERT_TRUE(modComp::MaakCompetitieDelen(t.st, "Voorjaar_2024", 2, 3));
    const QByteArray compdata = CompBytes(t.comp("Compdata.txt"));
    ASSERT_TRUE(platform::ZetAlleenLezen(t.comp("Ronde-2"), true));
    t.env.meldingen.getoond.clear();
    EXPECT_FALSE(modComp::ZetZittingen(t.st, "Voorjaar_2024", 2));
    EXPECT_FALSE(modComp::ZetRondes(t.st, "Voorjaar_2024", 1));
    ASSERT_TRUE(platform::ZetAlleenLezen(t.comp("Ronde-2"), false));
    ASSERT_EQ(t.env.meldingen.getoond.size(), 2u);
    EXPECT_TRUE(t.env.meldingen.getoond[0].tekst.startsWith(
        "Het aantal zittingen van de competitie 'Voorjaar_2024' is niet veranderd.\r\nDe map '" +
        QDir::toNativeSeparators(t.comp("Ronde-2/Zitting-3")) + "' kan niet worden verwijderd: "))
        << t.env.meldingen.getoond[0].tekst.toStdString();
    EXPECT_TRUE(t.env.meldingen.getoond[1].tekst.startsWith(
        "Het aantal competitieronden van de competitie 'Voorjaar_2024' is niet veranderd.\r\nDe map '" +
        QDir::toNativeSeparators(t.comp("Ronde-2")) + "' kan niet worden verwijderd: "))
        << t.env.meldingen.getoond[1].tekst.toStdString();
    EXPECT_EQ(t.st.CompZittingTabel.zittingen(), 3);
    EXPECT_EQ(t.st.CompZittingTabel.rondes(), 2);
    EXPECT_EQ(t.st.Competitiedata(0, 3), "2");
    EXPECT_EQ(t.st.Competitiedata(0, 4), "3");
    EXPECT_EQ(CompBytes(t.comp("Compdata.txt")), compdata);
    for (const char* m : {"Ronde-1/Zitting-3", "Ronde-2/Zitting-3", "Ronde-2"}) EXPECT_TRUE(QDir(t.comp(m)).exists()) << m;
    EXPECT_TRUE(QDir(t.comp("Ronde-1")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).filter(".~").isEmpty());

    ASSERT_TRUE(modComp::ZetZittingen(t.st, "Voorjaar_2024", 2));
    EXPECT_FALSE(QDir(t.comp("Ronde-1/Zitting-3")).exists());
    EXPECT_FALSE(QDir(t.comp("Ronde-2/Zitting-3")).exists());
    EXPECT_TRUE(QDir(t.comp("Ronde-2/Zitting-2")).exists());
    talmoro::TestStaat ander;
    ander.st.CompsMap = t.st.CompsMap;
    ASSERT_TRUE(modComp::LeesCompdata(ander.st, "Voorjaar_2024"));
    EXPECT_EQ(ander.st.Competitiedata(0, 4), "2");
    EXPECT_EQ(ander.st.CompZittingTabel.zittingen(), 2);
}

// A competition of 2 rounds of 3 sessions: round 1 session 3 played (contracts and a
// result), round 2 session 3 with a result only, round 2 session 2 with the empty records of
// the contract entry.
struct GespeeldStaat : CompStaat {
    GespeeldStaat() {
        nieuw(2, 3);
        EXPECT_TRUE(modComp::MaakCompetitieDelen(st, "Voorjaar_2024", 2, 3));
        schrijf("Ronde-1/Zitting-3/HandCtr.txt", R"("1","1","1","1","8","1","1","W","3","S","","-1","H3")");
        schrijf("Ronde-1/Zitting-3/PercZit-3.txt", R"("3","1","A1","1 - 2","55","21","0")");
        schrijf("Ronde-2/Zitting-3/PercZit-3.txt", R"("3","1","A1","1 - 2","55","21","0")");
        schrijf("Ronde-2/Zitting-2/HandCtr.txt", R"("1","1","1","1","8","1","1","","","","","","")");
    }
    void schrijf(const QString& naam, const QByteArray& regel) {
        ASSERT_TRUE(tlm::SchrijfAtomair(comp(naam), regel + "\r\n"));
    }
};

// Fewer sessions or rounds, or the whole competition: every session that holds contracts or
// a result is named; "Nee" leaves table, file and folders as they were, "Ja" removes them.
TEST(CompInstellen, GespeeldeZittingenWordenGenoemd) {
    GespeeldStaat t;
    const auto zittingen = modComp::ZittingenWeg(t.st, "Voorjaar_2024", 2);
    EXPECT_EQ(zittingen.mappen.size(), 2);
    EXPECT_EQ(zittingen.gespeeld, QStringList({"Ronde-1 Zitting-3: contracten en een uitslag", "Ronde-2 Zitting-3: een uitslag"}));
    EXPECT_TRUE(zittingen.vast.isEmpty());
    EXPECT_EQ(modComp::RondesWeg(t.st, "Voorjaar_2024", 1).gespeeld, QStringList({"Ronde-2 Zitting-3: een uitslag"}));
    EXPECT_EQ(modComp::CompetitieWeg(t.st, "Voorjaar_2024").gespeeld,
              QStringList({"Ronde-1 Zitting-3: contracten en een uitslag", "Ronde-2 Zitting-3: een uitslag"}));
    // Sessions without contracts or a result: the plain question.
    EXPECT_TRUE(modComp::ZittingenWeg(t.st, "Voorjaar_2024", 3).gespeeld.isEmpty());

    const QByteArray compdata = CompBytes(t.comp("Compdata.txt"));
    t.env.meldingen.antwoorden = {tlm::Antwoord::Nee};
    EXPECT_FALSE(modComp::VraagVerwijderen(t.st, zittingen, "Kop.", "Gewone vraag?", "Niets veranderd."));
    ASSERT_EQ(t.env.meldingen.getoond.size(), 1u);
    EXPECT_EQ(t.env.meldingen.getoond[0].knoppen, tlm::Knoppen::JaNeeStandaardNee);
    EXPECT_EQ(t.env.meldingen.getoond[0].tekst,
              "Kop.\r\n\r\nDeze zittingen bevatten contracten of een uitslag; die gaan dan verloren:\r\n"
              "   Ronde-1 Zitting-3: contracten en een uitslag\r\n   Ronde-2 Zitting-3: een uitslag\r\n\r\n"
              "Wilt u deze zittingen echt verwijderen?");
    EXPECT_TRUE(QFile::exists(t.comp("Ronde-1/Zitting-3/HandCtr.txt")));
    EXPECT_EQ(CompBytes(t.comp("Compdata.txt")), compdata);
    t.env.meldingen.getoond.clear();
    EXPECT_TRUE(modComp::VraagVerwijderen(t.st, modComp::ZittingenWeg(t.st, "Voorjaar_2024", 3), "Kop.", "Gewone vraag?", "-"));
    ASSERT_EQ(t.env.meldingen.getoond.size(), 1u);
    EXPECT_EQ(t.env.meldingen.getoond[0].knoppen, tlm::Knoppen::OKAnnulerenStandaardAnnuleren);
    EXPECT_EQ(t.env.meldingen.getoond[0].tekst, "Gewone vraag?");
    // Enter answers "Nee" and "Annuleren": nothing goes.
    t.env.meldingen.alsEnter = true;
    EXPECT_FALSE(modComp::VraagVerwijderen(t.st, zittingen, "Kop.", "Gewone vraag?", "-"));
    EXPECT_FALSE(modComp::VraagVerwijderen(t.st, modComp::ZittingenWeg(t.st, "Voorjaar_2024", 3), "Kop.", "Gewone vraag?", "-"));
    EXPECT_TRUE(QFile::exists(t.comp("Ronde-1/Zitting-3/HandCtr.txt")));
    EXPECT_EQ(CompBytes(t.comp("Compdata.txt")), compdata);
}

// A session another program holds (here a lock of another computer) is not removed: the
// question is not asked, the warning names it, and nothing changes, also when the number
// is set without the question.
TEST(CompInstellen, ZittingInGebruikWordtNietVerwijderd) {
    GespeeldStaat t;
    {
        QFile f(t.comp("Ronde-2/Zitting-3/.TLMactief.lock"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("12345\nSeatora\nanderepc\n");
    }
    const auto v = modComp::ZittingenWeg(t.st, "Voorjaar_2024", 2);
    ASSERT_EQ(v.vast.size(), 1);
    EXPECT_TRUE(v.vast[0].startsWith("Ronde-2 Zitting-3 (Seatora op de computer 'anderepc' (sinds ")) << v.vast[0].toStdString();
    EXPECT_FALSE(modComp::VraagVerwijderen(t.st, v, "Kop.", "Vraag?", "Het aantal zittingen is niet veranderd."));
    ASSERT_EQ(t.env.meldingen.getoond.size(), 1u);
    EXPECT_EQ(t.env.meldingen.getoond[0].soort, tlm::MeldingSoort::Waarschuwing);
    EXPECT_TRUE(t.env.meldingen.getoond[0].tekst.startsWith(
        "Deze zitting is in gebruik en kan nu niet worden verwijderd:\r\n\r\n   Ronde-2 Zitting-3 (Seatora"));
    EXPECT_TRUE(t.env.meldingen.getoond[0].tekst.endsWith("\r\n\r\nHet aantal zittingen is niet veranderd."));
    const QByteArray compdata = CompBytes(t.comp("Compdata.txt"));
    EXPECT_FALSE(modComp::ZetZittingen(t.st, "Voorjaar_2024", 2));
    EXPECT_FALSE(modComp::ZetRondes(t.st, "Voorjaar_2024", 1));
    EXPECT_EQ(t.st.CompZittingTabel.zittingen(), 3);
    EXPECT_EQ(t.st.CompZittingTabel.rondes(), 2);
    EXPECT_EQ(CompBytes(t.comp("Compdata.txt")), compdata);
    EXPECT_TRUE(QFile::exists(t.comp("Ronde-1/Zitting-3/HandCtr.txt")));
    EXPECT_TRUE(QDir(t.comp("Ronde-2/Zitting-3")).exists());
    EXPECT_FALSE(modComp::VerwijderCompetitie(t.st, "Voorjaar_2024"));
    EXPECT_TRUE(QFile::exists(t.comp("Ronde-1/Zitting-3/HandCtr.txt")));
}

TEST(CompInstellen, GespeeldeEersteZitting) {
    CompStaat t;
    t.nieuw(1, 1);
    ASSERT_TRUE(modComp::MaakCompetitieDelen(t.st, "Voorjaar_2024", 1, 1));
    EXPECT_FALSE(modComp::IsGespeeld(t.st, "Voorjaar_2024"));
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(t.comp("Ronde-1/Zitting-1/PercZit-1.txt"), {"\"1\",\"\",\"A1\",\"1 - 2\",\"0\",\"24\",\"0\""}));
    EXPECT_FALSE(modComp::IsGespeeld(t.st, "Voorjaar_2024"));
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(t.comp("Ronde-1/Zitting-1/PercZit-1.txt"), {"\"1\",\"\",\"A1\",\"1 - 2\",\"52,5\",\"24\",\"0\""}));
    EXPECT_TRUE(modComp::IsGespeeld(t.st, "Voorjaar_2024"));
}

// The line table of a round or session made by another program on the club's other computer
// (the same competition set up there at the same moment) between this program's check and its
// making of the file: that file is kept byte for byte and read, the other one is made, and
// nothing is left beside them. A folder that takes the name meanwhile is said and left.
TEST(CompBoom, LijnbestandDatIntussenKwamBlijft) {
    // Round 1 with 10 pairs, as the other computer wrote it.
    const QByteArray vanAnder = "\"Voorjaar_2024 Ro1\"\r\n\"Voorjaar_2024 Ro1\"\r\n\"2024-03-01\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"
                                "1,15\r\n\"1\"\r\n\"A\"\r\n\"10\"\r\n\"28\"\r\n\"7\"\r\n\"4\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"
                                "\"\"\r\n\"7\"\r\n\"10\"\r\n\"7\"\r\n\"0\"\r\n";
    const struct {
        const char* wat;
        const char* intussen;  // the file that comes meanwhile; nullptr: none
        bool map;              // a folder comes by that name, not a file
        bool gelukt;
    } gevallen[] = {
        {"niets intussen", nullptr, false, true},
        {"Rondedata.txt intussen", "Ronde-1/Rondedata.txt", false, true},
        {"Zitdata.txt intussen", "Ronde-1/Zitting-2/Zitdata.txt", false, true},
        {"een map intussen", "Ronde-1/Zitting-2/Zitdata.txt", true, false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        CompStaat t;
        t.nieuw(1, 2);
        ASSERT_TRUE(modComp::MaakCompetitieDelen(t.st, "Voorjaar_2024", 1, 2));
        const QString rd = t.comp("Ronde-1/Rondedata.txt"), zd = t.comp("Ronde-1/Zitting-2/Zitdata.txt");
        ASSERT_TRUE(tlm::VerwijderBestand(rd));
        ASSERT_TRUE(tlm::VerwijderBestand(zd));
        const QString doel = g.intussen ? t.comp(QString::fromLatin1(g.intussen)) : QString();
        int gemaakt = 0;
        platform::ZetVoorHernoemen([&](const QString& tijdelijk) {
            ++gemaakt;
            if (doel.isEmpty() || !QFileInfo(tijdelijk).fileName().startsWith(u'.' + QFileInfo(doel).fileName() + u'.') ||
                QFileInfo(tijdelijk).path() != QFileInfo(doel).path())
                return;
            if (g.map) {
                ASSERT_TRUE(tlm::MaakMap(doel));
                return;
            }
            QFile f(doel);
            ASSERT_TRUE(f.open(QIODevice::NewOnly));
            f.write(vanAnder);
        });
        t.env.meldingen.getoond.clear();
        const bool gelukt = modComp::MaakCompetitieDelen(t.st, "Voorjaar_2024", 1, 2);
        platform::ZetVoorHernoemen({});
        EXPECT_EQ(gelukt, g.gelukt);
        EXPECT_EQ(gemaakt, 2);  // both files were made with the same step
        if (g.map) {
            ASSERT_EQ(t.env.meldingen.teksten().size(), 1) << t.env.meldingen.teksten().join('|').toStdString();
            EXPECT_EQ(t.env.meldingen.teksten()[0],
                      "Het bestand '" + QDir::toNativeSeparators(zd) +
                          "' is intussen door een ander programma gemaakt, maar kan niet worden gelezen. Het is niet "
                          "overschreven.");
            EXPECT_TRUE(QFileInfo(zd).isDir());
        } else {
            EXPECT_TRUE(t.env.meldingen.getoond.empty()) << t.env.meldingen.teksten().join('|').toStdString();
            // Each file as its maker wrote it: the other computer's, or this program's own.
            EXPECT_EQ(CompBytes(rd) == vanAnder, doel == rd);
            EXPECT_EQ(CompBytes(zd) == vanAnder, doel == zd);
            if (doel != rd) EXPECT_EQ(tlm::LeesRegels(rd)->at(0), "\"Voorjaar_2024 Ro1\"");
            if (doel != zd) EXPECT_EQ(tlm::LeesRegels(zd)->at(0), "\"Voorjaar_2024 Ro-1 Zit-2\"");
        }
        // Nothing of the makings is left beside the files.
        for (const QString& map : {t.comp("Ronde-1"), t.comp("Ronde-1/Zitting-2")})
            EXPECT_TRUE(QDir(map).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden).isEmpty())
                << map.toStdString() << " " << QDir(map).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden).join(u',').toStdString();
    }
}

}  // namespace

}  // namespace modcomp_test
