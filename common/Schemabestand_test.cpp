#include "CTspecsBestand.h"
#include "Schemabestand.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace schemabestand_test {

const QString kLijst = QStringLiteral(
    "00000005P04R03T02G03##Howell_4\r\n"
    "Schemanr:5 vier paren\r\n"
    "        T01     T02\r\n"
    "Ronde 1| 1- 4:A| 2- 3:B\r\n"
    "Ronde 2| 3- 1:B| 4- 2:\r\n"
    "ronde 3|  - 2:C| 4- 3:A\r\n"
    "\r\n"
    "00000012P12R12T06G12##Lang\r\n"
    "Schemanr:12\r\n"
    "        T01\r\n"
    "Ronde 11| 1- 2:K\r\n"
    "Ronde 12|11- 4:C|12- 6:D\r\n"
    "00000005P06R03T03G03##Later\r\n"
    "Schemanr:5 later\r\n"
    "        T01\r\n"
    "Ronde 1| 1- 2:A\r\n");

TEST(Schemabestand, LijstHoudtLaatsteKopPerNummer) {
    const auto g = tlm::LeesSchemaLijst(kLijst);
    ASSERT_TRUE(g.ok);
    ASSERT_EQ(g.lijst.size(), 13);
    EXPECT_EQ(g.lijst[5], "00000005P06R03T03G03##Later");
    EXPECT_EQ(g.lijst[12], "00000012P12R12T06G12##Lang");
    EXPECT_TRUE(g.lijst[0].isEmpty());
    EXPECT_TRUE(g.lijst[7].isEmpty());
    const auto v = tlm::LeesSchemaKop(g.lijst[12]);
    EXPECT_EQ(v.nummer, 12);
    EXPECT_EQ(v.paren, 12);
    EXPECT_EQ(v.rondes, 12);
    EXPECT_EQ(v.tafels, 6);
    EXPECT_EQ(v.groepen, 12);
    EXPECT_EQ(v.naam, "Lang");
}

TEST(Schemabestand, NummerBuiten16BitIsFout) {
    const auto g = tlm::LeesSchemaLijst(QStringLiteral("00040000P04R03T02G03##Te_hoog\r\n"));
    EXPECT_FALSE(g.ok);
    EXPECT_EQ(g.foutKop, "00040000P04R03T02G03##Te_hoog");
    EXPECT_TRUE(g.lijst.isEmpty());
}

// A list cut short is refused, naming the line: a header cut inside itself, or a file that
// ends within the description and heading of its last schema. A list whose last schema has
// its description and heading (rounds or not), blank lines and a header in any column read.
TEST(Schemabestand, AfgebrokenLijstWordtGeweigerd) {
    const QString blok1 = "00000104P04R03T02G03##Howell_4\r\nSchemanr:104\r\n  T01  T02\r\nRonde 1| 4- 1:A| 2- 3:A\r\n";
    const QString kop2 = "00000105P05R05T02G05##Howell_5";
    struct Geval {
        const char* naam;
        QString inhoud;
        int regel;  // 0: read
    };
    const Geval gevallen[] = {
        {"heel", blok1 + "\r\n" + kop2 + "\r\nSchemanr:105\r\n  T01\r\nRonde 1| 2- 5:A\r\n", 0},
        {"laatste zonder ronden", blok1 + kop2 + "\r\nSchemanr:105\r\n  T01\r\n", 0},
        {"kop afgebroken", blok1 + "\r\n" + kop2.left(14), 6},
        {"na de kop afgebroken", blok1 + kop2 + "\r\nSchemanr:1", 5},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const tlm::SchemaLijstGelezen r = tlm::LeesSchemaLijst(g.inhoud);
        EXPECT_EQ(r.ok, g.regel == 0) << r.reden.toStdString();
        EXPECT_EQ(r.foutRegel, g.regel);
        if (g.regel == 0) EXPECT_EQ(r.lijst.value(105), kop2);
        else EXPECT_TRUE(r.lijst.isEmpty());
    }
}

TEST(Schemabestand, RondesInCombitafelVorm) {
    auto b = tlm::SchemaRondes(kLijst, 2, 12);
    ASSERT_TRUE(b.gevonden);
    EXPECT_TRUE(b.ok);
    ASSERT_EQ(b.regels.size(), 2);
    EXPECT_EQ(b.regels[0], "02-11-| 1- 2:K");
    EXPECT_EQ(b.regels[1], "02-12-|11- 4:C|12- 6:D");
    // The first block of number 5; a missing last letter becomes ": " so entries stay 8 long.
    b = tlm::SchemaRondes(kLijst, 1, 5);
    ASSERT_EQ(b.regels.size(), 3);
    EXPECT_EQ(b.regels[1], "01-02-| 3- 1:B| 4- 2: ");
    EXPECT_EQ(b.regels[2], "01-03-|  - 2:C| 4- 3:A");
}

TEST(Schemabestand, OntbrekendBlokEnAfgebrokenBlok) {
    auto b = tlm::SchemaRondes(kLijst, 1, 99);
    EXPECT_FALSE(b.gevonden);
    EXPECT_TRUE(b.ok);
    EXPECT_TRUE(b.regels.isEmpty());
    // The file ends within the block's first two lines.
    b = tlm::SchemaTekst(QStringLiteral("00000003P04R03T02G03##Kort\r\nSchemanr:3\r\n"), 3);
    EXPECT_TRUE(b.gevonden);
    EXPECT_FALSE(b.ok);
    // A round line without tables.
    b = tlm::SchemaRondes(QStringLiteral("00000003P04R03T02G03##K\r\nS\r\nT01\r\nRonde 1 geen\r\n"), 1, 3);
    EXPECT_FALSE(b.ok);
}

TEST(Schemabestand, TekstVoorWeergave) {
    // The last block of the file ends at the end of the file without a fault.
    const auto b = tlm::SchemaTekst(kLijst, 12);
    EXPECT_TRUE(b.ok);
    ASSERT_EQ(b.regels.size(), 4);
    EXPECT_EQ(b.regels[0], "Schemanr:12");
    EXPECT_EQ(b.regels[1], "          T01");
    EXPECT_EQ(b.regels[3], "Ronde 12|11- 4:C|12- 6:D");
}

TEST(CTspecsBestand, SchrijftKopEnTwintigRijen) {
    QTemporaryDir map;
    auto tabel = tlm::MaakCTspecsTabel();
    tabel[5](1, 1) = "5";
    tabel[5](1, 3) = "A";
    tabel[5](1, 9) = "25";
    tabel[5](1, 10) = "27";
    const QString pad = QDir(map.path()).filePath("CTspecs-E.txt");
    ASSERT_TRUE(tlm::SchrijfCTspecs(tabel, 5, pad));
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhoud = f.readAll();
    const QByteArray leeg = ",,,,,,,,,,,,,,\r\n";
    QByteArray verwacht = "26,20,15\r\n5,,A,,,,,,25,27,,,,,\r\n";
    for (int i = 2; i <= 20; ++i) verwacht += leeg;
    EXPECT_EQ(inhoud, verwacht);
}

}  // namespace schemabestand_test
