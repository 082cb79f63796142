// The member file read whole or refused: the member lines a club's register holds are read
// as they stand; a file that ends inside a member line or holds a line that is no member is
// refused, naming the file and the line.

#include "Ledenbestand.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ledenbestand_test {

namespace {

void Schrijf(const QString& map, const QByteArray& inhoud) {
    QFile f(map + QStringLiteral("/TLMspelers.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}

}  // namespace

TEST(LedenbestandHeel, LeestWatHetRegisterHoudtEnWeigertEenAfgebrokenBestand) {
    const QByteArray kop = "HKEY=100005\r\n";
    const QByteArray a = "1,100001,Gr01-,Anneke,,Brouwer,0101-123401,a@b.nl,,,,,V,AnnekeB,,,,2100001\r\n";
    // Hyphens, "van der", accents (Windows-1252 bytes), no first name, a guest without a number.
    const QByteArray b = "2,100002,Gr01-,Jan-Willem,van der,Berg-Smit,,,,,,,M,,,,,2100002\r\n";
    const QByteArray c = "3,100003,Gr01-,Ren\xe9" "e,,Lef\xe8vre,,,,,,,V,,,,,\r\n";
    const QByteArray d = "4,100004,Gr02-,,,Mulder,,,,,,,V,,,,,0\r\n";
    const QByteArray e = "5,100005,Gr02-,Zo\xeb,'t,Hart,,,,,,,V,,,OVERL,,\r\n";
    struct Geval {
        const char* naam;
        QByteArray inhoud;
        int leden;          // -1: refused
        const char* regel;  // in the refusal
    };
    const Geval gevallen[] = {
        {"heel", kop + a + b + c + d + e, 5, ""},
        {"lege-regels-en-blanken", kop + "\r\n" + a + "   \r\n  " + b.trimmed() + "  \r\n" + c + d + e + "\r\n\r\n", 5, ""},
        {"zonder-laatste-regeleinde", kop + a + b.trimmed(), 2, ""},
        {"alleen-lf", QByteArray(kop + a + b).replace("\r\n", "\n"), 2, ""},
        // An old copy tool's end-of-file mark, after the last line end or on a line of its own,
        // an editor's last line of blanks, blanks and tabs after the lines, a byte-order mark.
        {"ctrl-z", kop + a + b + c + d + e + "\x1a", 5, ""},
        {"ctrl-z-op-eigen-regel", kop + a + b + c + d + e + "\x1a\r\n", 5, ""},
        {"ctrl-z-zonder-laatste-regeleinde", kop + a + b.trimmed() + "\x1a", 2, ""},
        {"laatste-regel-van-blanks", kop + a + b + "   \r\n", 2, ""},
        {"blanks-en-tabs-achter-de-regels", QByteArray(kop + a + b).replace("\r\n", " \t \r\n"), 2, ""},
        {"byte-order-mark", "\xEF\xBB\xBF" + kop + a + b, 2, ""},
        {"meer-velden", kop + a.trimmed() + ",extra\r\n", 1, ""},
        {"zonder-leden", kop, 0, ""},
        {"afgebroken-in-het-laatste", kop + a + b + b.left(30), -1, "regel 4 heeft 5 van de 18 velden"},
        {"afgebroken-in-het-eerste", kop + a.left(20), -1, "regel 2 heeft 4 van de 18 velden"},
        {"afgebroken-in-het-laatste-veld-na-komma", kop + a + a.left(a.lastIndexOf(',')), -1, "regel 3 heeft 17 van de 18 velden"},
        {"sleutel-geen-getal", kop + "1,1000x1,Gr01-,A,,B,,,,,,,V,,,,,\r\n", -1, "regel 2 heeft '1000x1' als spelersleutel"},
        {"leeg", "", -1, "is leeg"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        QTemporaryDir map;
        Schrijf(map.path(), g.inhoud);
        QString fout;
        const auto gelezen = tlm::LeesLedenHeel(map.path(), &fout);
        if (g.leden < 0) {
            ASSERT_FALSE(gelezen);
            EXPECT_TRUE(fout.contains(QDir::toNativeSeparators(map.path() + "/TLMspelers.txt"))) << fout.toStdString();
            EXPECT_TRUE(fout.contains(QString::fromUtf8(g.regel))) << fout.toStdString();
            continue;
        }
        ASSERT_TRUE(gelezen) << fout.toStdString();
        EXPECT_EQ(gelezen->kop, "HKEY=100005");
        ASSERT_EQ(static_cast<int>(gelezen->leden.size()), g.leden);
        ASSERT_EQ(gelezen->regels.size(), gelezen->leden.size());
        if (g.leden >= 1) EXPECT_EQ(gelezen->leden[0][5], "Brouwer");
        if (g.leden >= 2) EXPECT_EQ(gelezen->leden[1][17], "2100002");   // the last field ends at its text
        if (g.leden == 5) EXPECT_EQ(gelezen->leden[4][3], QString::fromUtf8("Zoë"));
    }
    // The accented names come through as the register wrote them.
    QTemporaryDir map;
    Schrijf(map.path(), kop + c + e);
    const auto gelezen = tlm::LeesLedenHeel(map.path());
    ASSERT_TRUE(gelezen);
    EXPECT_EQ(gelezen->leden[0][3], QString::fromUtf8("Renée"));
    EXPECT_EQ(gelezen->leden[1][3], QString::fromUtf8("Zoë"));
    EXPECT_EQ(gelezen->regels[1], 3);
}

TEST(LedenbestandHeel, EenOntbrekendBestandWordtGenoemd) {
    QTemporaryDir map;
    QString fout;
    EXPECT_FALSE(tlm::LeesLedenHeel(map.path(), &fout));
    EXPECT_TRUE(fout.contains("TLMspelers.txt")) << fout.toStdString();
}

}  // namespace ledenbestand_test
