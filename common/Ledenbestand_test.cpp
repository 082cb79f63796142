// The member file read whole or refused: the member lines a club's register holds are read
// as they stand; a file that ends inside a member line or holds a line that is no member is
// refused, naming the file and the line.

#include "Ledenbestand.h"

#include "Afbreken.h"
#include "Bestanden.h"
#include "Codepagina.h"
#include "ProgrammaStart.h"
#include "Toetsbestanden.h"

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
    // The same members as other tools save them: a spreadsheet's "quote all" (every field,
    // numbers too), every text field quoted (a script), a line added in UTF-8.
    const QByteArray aTekstenGequoot =
        "1,100001,\"Gr01-\",\"Anneke\",\"\",\"Brouwer\",\"0101-123401\",\"a@b.nl\",,,,,\"V\",\"AnnekeB\",,,,2100001\r\n";
    const QByteArray aAllesGequoot = "\"1\",\"100001\",\"Gr01-\",\"Anneke\",\"\",\"Brouwer\",\"0101-123401\",\"a@b.nl\",\"\",\"\","
                                     "\"\",\"\",\"V\",\"AnnekeB\",\"\",\"\",\"\",\"2100001\"\r\n";
    const QByteArray bAllesGequoot = "\"2\",\"100002\",\"Gr01-\",\"Jan-Willem\",\"van der\",\"Berg-Smit\",\"\",\"\",\"\",\"\","
                                     "\"\",\"\",\"M\",\"\",\"\",\"\",\"\",\"2100002\"\r\n";
    const QByteArray eUtf8 = "5,100005,Gr02-,Zo\xC3\xAB,'t,Hart,,,,,,,V,,,OVERL,,\r\n";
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
        {"een-utf8-regel-in-windows-1252", kop + a + b + c + d + eUtf8, 5, ""},
        {"elk-tekstveld-tussen-aanhalingstekens", kop + aTekstenGequoot + b + c + d + e, 5, ""},
        {"lf-met-laatste-lege-regel", QByteArray(kop + a + b).replace("\r\n", "\n") + "\n", 2, ""},
        {"rekenblad-quote-all", kop + aAllesGequoot + bAllesGequoot, 2, ""},
        {"rekenblad-quote-all-met-blanks-om-de-aanhalingstekens", kop + QByteArray(aAllesGequoot).replace(",", " ,\t") + b, 2, ""},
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
        if (g.leden >= 1) {
            EXPECT_EQ(gelezen->leden[0][1], "100001");
            EXPECT_EQ(gelezen->leden[0][2], "Gr01-");   // in her group
            EXPECT_EQ(gelezen->leden[0][3], "Anneke");
            EXPECT_EQ(gelezen->leden[0][4], "");
            EXPECT_EQ(gelezen->leden[0][5], "Brouwer");
            EXPECT_EQ(gelezen->leden[0][7], "a@b.nl");
            EXPECT_EQ(gelezen->leden[0][17], "2100001");
        }
        if (g.leden >= 2) {
            EXPECT_EQ(gelezen->leden[1][17], "2100002");   // the last field ends at its text
            EXPECT_EQ(gelezen->leden[1][4], "van der");
        }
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

// A register saved by an editor as UTF-8 with its byte-order mark, holding a letter the
// suite's files cannot: both readers give the member with the nearest letters (so that no
// program's save of it is refused) and note the member once under the file, by name; a
// register in Windows-1252 is read as it stands, nothing noted.
TEST(LedenbestandHeel, EenLetterUitEenUtf8RegisterWordtDeLetterDieErOpLijkt) {
    const QByteArray kop = "HKEY=100004\r\n";
    const QByteArray lid = "1,100003,Gr01-,\xC5\x81ukasz,,Wi\xC5\x9Bniewski,,,,,,,M,,,,,2100003\r\n";   // "Łukasz Wiśniewski"
    const QByteArray zoe = "2,100004,Gr01-,Zo\xC3\xAB,van der,Gro\xC3\x9F,,,,,,,V,,,,,\r\n";            // "Zoë van der Groß"
    for (const bool bom : {true, false}) {
        SCOPED_TRACE(bom ? "met byte-order mark" : "zonder");
        QTemporaryDir map;
        Schrijf(map.path(), (bom ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + kop + lid + zoe);
        const QString pad = QDir::toNativeSeparators(map.filePath("TLMspelers.txt"));
        tlm::Cp1252Aanpassingen a, b;
        const auto velden = tlm::LeesLedenVelden(map.path(), &a);
        const auto heel = tlm::LeesLedenHeel(map.path(), nullptr, &b);
        ASSERT_TRUE(velden && heel);
        for (const auto* leden : {&*velden, &heel->leden}) {
            ASSERT_EQ(leden->size(), 2u);
            EXPECT_EQ((*leden)[0].mid(3, 3), (QStringList{"Lukasz", "", "Wisniewski"}));
            EXPECT_EQ((*leden)[0][1], "100003");   // the key, by which the member is found
            EXPECT_EQ((*leden)[1].mid(3, 3), (QStringList{QString::fromUtf8("Zoë"), "van der", QString::fromUtf8("Groß")}));
        }
        const QString gezegd = pad + QString::fromUtf8(":\r\n    'Łukasz Wiśniewski' wordt 'Lukasz Wisniewski'");
        EXPECT_EQ(a.overzicht(), gezegd);
        EXPECT_EQ(b.overzicht(), gezegd);
        // Without a place to note it the letters are taken all the same.
        EXPECT_EQ(tlm::LeesLedenVelden(map.path())->front()[3], "Lukasz");
    }
    QTemporaryDir map;
    Schrijf(map.path(), kop + "2,100004,Gr01-,Zo\xEB,van der,Gro\xDF,,,,,,,V,,,,,\r\n");
    tlm::Cp1252Aanpassingen a;
    const auto velden = tlm::LeesLedenVelden(map.path(), &a);
    ASSERT_TRUE(velden);
    EXPECT_EQ(velden->front()[5], QString::fromUtf8("Groß"));
    EXPECT_TRUE(a.leeg());
}

TEST(LedenbestandHeel, EenOntbrekendBestandWordtGenoemd) {
    QTemporaryDir map;
    QString fout;
    EXPECT_FALSE(tlm::LeesLedenHeel(map.path(), &fout));
    EXPECT_TRUE(fout.contains("TLMspelers.txt")) << fout.toStdString();
}

namespace {

// A club folder with a register an editor saved in UTF-8: the header, member 100001 as
// "Łukasz,,Wiśniewski" (C5 81 and C5 9B), and members in plain letters, by hand.
struct Utf8Register {
    QTemporaryDir club;
    QString map = club.filePath(QStringLiteral("TLMspelers"));
    QString pad = map + QStringLiteral("/TLMspelers.txt");
    QByteArray kop = "HKEY=100003\r\n";
    QByteArray lukasz = "1,100001,Gr01-,\xC5\x81ukasz,,Wi\xC5\x9Bniewski,,,,,,,M,,,,,\r\n";
    QByteArray rest = "2,100002,Gr01-,Bart,de,Vries,0101-123402,,,,,,M,bartdv,,,,2100002\r\n"
                      "3,100003,Gr01-,\"Anneke\",,\"Brouwer, A.\",,,,,,,V,,,,,\r\n";
    Utf8Register() {
        QDir().mkpath(map);
        Schrijf(map, kop + lukasz + rest);
    }
    // What a program's read says.
    tlm::Cp1252Aanpassingen Lees() const {
        tlm::Cp1252Aanpassingen a;
        EXPECT_TRUE(tlm::LeesLedenHeel(map, nullptr, &a));
        return a;
    }
    QByteArray Bytes() const { return tlm::toets::Bytes(pad); }
};

}  // namespace

// The first program that reads the register with nearest letters writes them back once:
// only Łukasz's line changes (to Windows-1252 bytes, by hand), every other line keeps its bytes
// (the quoted name with its comma too), and the next read says nothing.
TEST(LedenTerugschrijven, EenUtf8RegisterKrijgtZijnNaasteLettersEenmaal) {
    Utf8Register r;
    const tlm::Cp1252Aanpassingen a = r.Lees();
    ASSERT_FALSE(a.leeg());
    EXPECT_EQ(tlm::HerschrijfLedenInCp1252(r.map, a), tlm::LedenHerschrijving::Geschreven);
    EXPECT_EQ(r.Bytes(), r.kop + "1,100001,Gr01-,Lukasz,,Wisniewski,,,,,,,M,,,,,\r\n" + r.rest);
    EXPECT_TRUE(r.Lees().leeg());
    EXPECT_FALSE(QFileInfo::exists(r.map + QStringLiteral("/.TLMspelers.lock")));
    // Said and written: a second program has nothing to write.
    EXPECT_EQ(tlm::HerschrijfLedenInCp1252(r.map, r.Lees()), tlm::LedenHerschrijving::NietNodig);
}

// Nothing is written while Rosterix may run on the club (its fresh lock, of this computer's
// running process or of another computer), in a read-only register, for a name nothing comes
// near, nor when the file holds other changes than were said.
TEST(LedenTerugschrijven, NietsGeschrevenWaarRosterixLooptOfHetNietKan) {
    {
        Utf8Register r;
        const auto a = r.Lees();
        ASSERT_TRUE(tlm::toets::SchrijfMetTijd(tlm::ClubSlotPad(r.club.path(), QStringLiteral(".rosterix.lock")),
                                               "4242\nRosterix\nanderepc\nmerk\n", 5));
        EXPECT_EQ(tlm::HerschrijfLedenInCp1252(r.map, a), tlm::LedenHerschrijving::Rosterix);
        EXPECT_EQ(r.Bytes(), r.kop + r.lukasz + r.rest);
        // The same lock two hours old: Rosterix there was killed, and the register is written.
        ASSERT_TRUE(tlm::toets::SchrijfMetTijd(tlm::ClubSlotPad(r.club.path(), QStringLiteral(".rosterix.lock")),
                                               "4242\nRosterix\nanderepc\nmerk\n", 7200));
        EXPECT_EQ(tlm::HerschrijfLedenInCp1252(r.map, a), tlm::LedenHerschrijving::Geschreven);
    }
    {
        Utf8Register r;
        const auto a = r.Lees();
        ASSERT_TRUE(QFile::setPermissions(r.pad, QFile::ReadOwner | QFile::ReadUser));
        EXPECT_EQ(tlm::HerschrijfLedenInCp1252(r.map, a), tlm::LedenHerschrijving::AlleenLezen);
        ASSERT_TRUE(QFile::setPermissions(r.pad, QFile::ReadOwner | QFile::WriteOwner));
        ASSERT_TRUE(QFile::setPermissions(r.map, QFile::ReadOwner | QFile::ExeOwner));
        EXPECT_EQ(tlm::HerschrijfLedenInCp1252(r.map, a), tlm::LedenHerschrijving::AlleenLezen);
        ASSERT_TRUE(QFile::setPermissions(r.map, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        EXPECT_EQ(r.Bytes(), r.kop + r.lukasz + r.rest);
    }
    {
        // A first name of emoji alone: nothing of it comes near a letter.
        Utf8Register r;
        Schrijf(r.map, r.kop + r.lukasz + "4,100004,Gr01-,\xF0\x9F\x98\x80,,Mulder,,,,,,,V,,,,,\r\n");
        EXPECT_EQ(tlm::HerschrijfLedenInCp1252(r.map, r.Lees()), tlm::LedenHerschrijving::Gehouden);
        EXPECT_EQ(r.Bytes(), r.kop + r.lukasz + "4,100004,Gr01-,\xF0\x9F\x98\x80,,Mulder,,,,,,,V,,,,,\r\n");
    }
    {
        // Read with Łukasz alone; another line another tool added since needs a letter too.
        Utf8Register r;
        const auto a = r.Lees();
        const QByteArray erbij = "4,100004,Gr01-,Zo\xC3\xAB,,\xC5\x81ukaszewska,,,,,,,V,,,,,\r\n";
        Schrijf(r.map, r.kop + r.lukasz + r.rest + erbij);
        EXPECT_EQ(tlm::HerschrijfLedenInCp1252(r.map, a), tlm::LedenHerschrijving::Gewijzigd);
        EXPECT_EQ(r.Bytes(), r.kop + r.lukasz + r.rest + erbij);
    }
}

// A file saved between the write-back's read and its new file taking its place (Rosterix's
// save of a change, held here at the write-back's first step) stands: nothing is written.
TEST(LedenTerugschrijven, EenBestandDatIntussenIsOpgeslagenBlijft) {
    Utf8Register r;
    const auto a = r.Lees();
    const QByteArray rosterix = r.kop + "1,100001,Gr01-,Lukasz,,Wisniewski,0101-999999,,,,,,M,,,,,\r\n" + r.rest;
    bool bereikt = false;
    const auto afloop = tlm::toets::HoudBijStap(
        1, [&] { return tlm::HerschrijfLedenInCp1252(r.map, a) == tlm::LedenHerschrijving::Geschreven; },
        [&] { ASSERT_TRUE(tlm::SchrijfAtomair(r.pad, rosterix)); }, QString(), &bereikt);
    EXPECT_TRUE(bereikt);
    EXPECT_EQ(afloop.code, 1);
    EXPECT_EQ(r.Bytes(), rosterix);
    const QStringList rest = QDir(r.map).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(rest, QStringList{"TLMspelers.txt"}) << rest.join(u' ').toStdString();
}

}  // namespace ledenbestand_test
