#include "modBigDeal.h"
#include "ZKDbestand.h"
#include "modPlaybridge.h"
#include "Toetsbestanden.h"

#include "Melding.h"
#include "Tekst.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace modbigdeal_test {

using namespace tlm;

// Card numbers of KaartIndex52 as BRI digits.
QString Nummers(std::initializer_list<int> n) {
    QString s;
    for (int k : n) s += QString::asprintf("%02d", k);
    return s;
}
QString Reeks(int van, int tot) {
    QString s;
    for (int k = van; k <= tot; ++k) s += QString::asprintf("%02d", k);
    return s;
}

struct Map {
    QTemporaryDir dir;
    QString schrijf(const QString& naam, const QByteArray& inhoud) {
        const QString pad = QDir(dir.path()).filePath(naam);
        QFile f(pad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
        return pad;
    }
};

TEST(LeesBRI, DrieHandenEnWest) {
    Map m;
    // north the spades, east the hearts, south the diamonds: west all clubs
    const QString woord = Reeks(1, 13) + Reeks(14, 26) + Reeks(27, 39);
    TestMeldingen mel;
    SpelTabel t;
    EXPECT_EQ(0, modBigDealBRI::LeesBRI(m.schrijf("a.bri", (woord + "   " + Reeks(40, 52) + "\r\n").toLatin1()), t, mel));
    EXPECT_TRUE(mel.getoond.empty());
    EXPECT_EQ(1, t.laag);
    EXPECT_EQ(2, t.hoog);
    EXPECT_EQ("AHVB1098765432", t.tabel(1, 4));
    EXPECT_EQ("", t.tabel(1, 5));
    EXPECT_EQ("AHVB1098765432", t.tabel(1, 10));
    EXPECT_EQ("AHVB1098765432", t.tabel(1, 16));
    EXPECT_EQ("AHVB1098765432", t.tabel(1, 22));
    EXPECT_EQ("N / Niem", t.tabel(1, 2));
    EXPECT_EQ("O", t.tabel(1, 8));
    // a word of 26 digits: north its clubs, west the 39 others
    EXPECT_EQ("AHVB1098765432", t.tabel(2, 7));
    EXPECT_EQ("AHVB1098765432", t.tabel(2, 19));
    EXPECT_EQ("AHVB1098765432", t.tabel(2, 21));
    EXPECT_EQ("", t.tabel(2, 22));
    EXPECT_EQ("O / N-Z", t.tabel(2, 2));
}

TEST(LeesBRI, TeveelSpellenEnLeesfout) {
    Map m;
    QString regel;
    const QString woord = Reeks(1, 39);
    for (int i = 0; i < 40; ++i) regel += woord + " ";
    TestMeldingen mel;
    SpelTabel t;
    EXPECT_EQ(0, modBigDealBRI::LeesBRI(m.schrijf("veel.bri", regel.toLatin1()), t, mel));
    ASSERT_EQ(1u, mel.getoond.size());
    EXPECT_EQ("\r\nEr zijn meer dan 36 spellen in dit bestand.\r\nEr worden 36 spellen genomen.\r\n", mel.teksten()[0]);
    EXPECT_EQ(1, t.laag);
    EXPECT_EQ(36, t.hoog);

    // card 00 in the second word: the read message, board 1 stays
    TestMeldingen mel2;
    SpelTabel t2;
    EXPECT_EQ(0, modBigDealBRI::LeesBRI(m.schrijf("fout.bri", (woord + " 00" + woord.mid(2)).toLatin1()), t2, mel2));
    ASSERT_EQ(1u, mel2.getoond.size());
    EXPECT_EQ("Er is een fout opgetreden tijdens het lezen van het BigDeal-BRI-spellenbestand!\r\n", mel2.teksten()[0]);
    EXPECT_EQ(1, t2.laag);
    EXPECT_EQ(2, t2.hoog);  // board 2's number was stored before its cards failed
    EXPECT_EQ("AHVB1098765432", t2.tabel(1, 4));

    // the exporter's message ends with two line ends; an empty file gives the open message
    TestMeldingen mel3;
    BigDealOpties o;
    o.briLeesfoutTweeRegels = true;
    EXPECT_EQ(0, modBigDealBRI::LeesBRI(m.schrijf("fout2.bri", (Nummers({0}) + Reeks(2, 13)).toLatin1()), t2, mel3, o));
    EXPECT_TRUE(mel3.teksten().value(0).endsWith("!\r\n\r\n"));
    TestMeldingen mel4;
    EXPECT_EQ(0, modBigDealBRI::LeesBRI(m.schrijf("leeg.bri", ""), t2, mel4));
    EXPECT_EQ("Er is een fout opgetreden tijdens het openen van het BigDeal-BRI-spellenbestand!\r\n", mel4.teksten().value(0));
}

TEST(LeesDUP, StappenVanDup1) {
    Map m;
    const QString rec = Reeks(1, 39);  // 78 digits
    const QString a = rec + QString(78, u'x');            // 156 characters
    const QString b = rec + QString(68, u'x');            // 146 characters
    // laid out for "Dup1": steps of 156
    {
        TestMeldingen mel;
        SpelTabel t;
        BigDealOpties o;
        o.dup1 = true;
        EXPECT_EQ(0, modBigDealDUP::LeesDUP(m.schrijf("a.dup", (a + a + a).toLatin1()), t, mel, o));
        EXPECT_TRUE(mel.getoond.empty());
        EXPECT_EQ(3, t.hoog);
        EXPECT_EQ("AHVB1098765432", t.tabel(3, 22));
    }
    // without: 157 for the second record, then 146
    {
        TestMeldingen mel;
        SpelTabel t;
        EXPECT_EQ(0, modBigDealDUP::LeesDUP(m.schrijf("b.dup", (a + b + b + rec).toLatin1()), t, mel));
        EXPECT_TRUE(mel.getoond.empty());
        EXPECT_EQ(4, t.hoog);
        EXPECT_EQ("AHVB1098765432", t.tabel(4, 16));
        EXPECT_EQ("W / Allen", t.tabel(4, 2));
    }
    // the first layout read the other way: the read message and status 1
    {
        TestMeldingen mel;
        SpelTabel t;
        EXPECT_EQ(1, modBigDealDUP::LeesDUP(m.schrijf("c.dup", (a + a + a).toLatin1()), t, mel));
        ASSERT_EQ(1u, mel.getoond.size());
        EXPECT_TRUE(mel.teksten()[0].startsWith("Er is een fout opgetreden tijdens het lezen van het BigDeal-DUP-spellenbestand!"));
        EXPECT_TRUE(mel.teksten()[0].contains("'Dup1' aan- of afvinken en nogmaals proberen."));
    }
}

// Card numbers not in order in a record: every holding reads high to low, west's as before.
TEST(LeesDUP, HoldingsHighToLow) {
    Map m;
    // north: the spade two, ten, ace, the heart king (cards 13, 5, 1, 15), then the rest of the
    // spades down from the queen; east and south in reversed order
    QString noord = Nummers({13, 5, 1, 15}) + Nummers({3, 4, 6, 7, 8, 9, 10, 11, 12});
    QString oost, zuid;
    for (int k = 27; k >= 16; --k) oost += QString::asprintf("%02d", k);
    oost += Nummers({2});
    for (int k = 40; k >= 28; --k) zuid += QString::asprintf("%02d", k);
    const QString rec = noord + oost + zuid + QString(78, u'x');
    TestMeldingen mel;
    SpelTabel t;
    BigDealOpties o;
    o.dup1 = true;
    ASSERT_EQ(0, modBigDealDUP::LeesDUP(m.schrijf("los.dup", rec.toLatin1()), t, mel, o));
    EXPECT_EQ("AVB1098765432", t.tabel(1, 4));
    EXPECT_EQ("H", t.tabel(1, 5));
    EXPECT_EQ("H", t.tabel(1, 9));
    EXPECT_EQ("VB1098765432", t.tabel(1, 10));
    EXPECT_EQ("A", t.tabel(1, 11));
    EXPECT_EQ("A", t.tabel(1, 20));
    EXPECT_EQ("HVB1098765432", t.tabel(1, 16));
    EXPECT_EQ("A", t.tabel(1, 17));
    EXPECT_EQ("HVB1098765432", t.tabel(1, 22));
    // the same cards in a BRI word
    TestMeldingen mel2;
    SpelTabel t2;
    ASSERT_EQ(0, modBigDealBRI::LeesBRI(m.schrijf("los.bri", (noord + oost + zuid).toLatin1()), t2, mel2));
    for (int k = 4; k <= 22; ++k) EXPECT_EQ(t.tabel(1, k), t2.tabel(1, k)) << k;
}

QByteArray PbnBord(int nr, const char* gever, const char* kw, const char* deal) {
    return QStringLiteral("[Event \"x\"]\r\n[Board \"%1\"]\r\n[Dealer \"%2\"]\r\n[Vulnerable \"%3\"]\r\n[Deal \"%4\"]\r\n\r\n")
        .arg(nr).arg(gever, kw, deal).toLatin1();
}
const char* const kDealN = "N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432";
const char* const kDealS = "S:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432";

TEST(LeesPBN, BordenGeverEnEersteHand) {
    Map m;
    QByteArray inhoud = "% PBN 2.1\r\n";
    inhoud += PbnBord(8, "E", "All", kDealS);
    inhoud += PbnBord(5, "N", "None", kDealN);
    inhoud += PbnBord(6, "S", "Both", kDealN);
    const QString pad = m.schrijf("reeks.pbn", inhoud);
    TestMeldingen mel;
    SpelTabel t;
    EXPECT_EQ(0, modBigDealPBN::LeesPBNBestand(pad, t, mel));
    EXPECT_TRUE(mel.getoond.empty()) << mel.teksten().join("|").toStdString();
    EXPECT_EQ(5, t.laag);
    EXPECT_EQ(8, t.hoog);
    EXPECT_EQ("O / Allen", t.tabel(8, 2));
    EXPECT_EQ("N / Niem", t.tabel(5, 2));
    EXPECT_EQ("Z / Allen", t.tabel(6, 2));
    // a deal from S puts its first hand to south, its last to east
    EXPECT_EQ("Z", t.tabel(8, 13));
    EXPECT_EQ("AHVB1098765432", t.tabel(8, 14));
    EXPECT_EQ("AHVB1098765432", t.tabel(8, 12));
    EXPECT_EQ("AHVB1098765432", t.tabel(5, 4));
    EXPECT_TRUE(t.tabel(7, 1).isEmpty());
    EXPECT_FALSE(QFile::exists(pad + "tmp"));  // nothing beside the file
}

// A series on a stick or a CD that cannot be written: its file read-only and nothing can be
// made in its folder (not even by the administrator the tests run as). The file is read whole,
// nothing is said, and the folder holds what it held.
TEST(LeesPBN, VanEenMapDieNietKanWordenBeschreven) {
    Map m;
    const QString pad = m.schrijf("serie.pbn", "% PBN 2.1\r\n" + PbnBord(1, "N", "None", kDealN) + PbnBord(2, "E", "NS", kDealS));
    ASSERT_TRUE(QFile::setPermissions(pad, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    tlm::toets::Onveranderbaar vast(m.dir.path());
    if (!vast.gelukt) GTEST_SKIP() << "chattr +i is not available here";
    const auto inhoud = [&] { return QDir(m.dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); };
    const QStringList voor = inhoud();
    TestMeldingen mel;
    SpelTabel t;
    EXPECT_EQ(0, LeesBigDealBestand(pad, t, mel));
    EXPECT_TRUE(mel.getoond.empty()) << mel.teksten().join("|").toStdString();
    EXPECT_EQ(1, t.laag);
    EXPECT_EQ(2, t.hoog);
    EXPECT_EQ("O / N-Z", t.tabel(2, 2));
    EXPECT_EQ("AHVB1098765432", t.tabel(2, 14));  // the deal from S: its first hand is south's
    EXPECT_EQ(voor, inhoud());
}

TEST(LeesPBN, KopieVanTweehonderdRegels) {
    // Boards beyond the table have no row: of 37, 40 or 120 boards (a copy of more than two
    // hundred lines) boards 1 to 36 are taken, with the too-many message.
    Map m;
    for (int aantal : {37, 40, 120}) {
        SCOPED_TRACE(aantal);
        QByteArray inhoud;
        for (int b = 1; b <= aantal; ++b) inhoud += PbnBord(b, "N", "None", kDealN);
        TestMeldingen mel;
        SpelTabel t;
        EXPECT_EQ(0, modBigDealPBN::LeesPBNBestand(m.schrijf(QStringLiteral("spellen%1.pbn").arg(aantal), inhoud), t, mel));
        EXPECT_EQ(QStringList{"\r\nEr zijn meer dan 36 spellen in dit bestand.\r\nEr worden 36 spellen genomen.\r\n"}, mel.teksten());
        EXPECT_EQ(1, t.laag);
        EXPECT_EQ(36, t.hoog);
        EXPECT_EQ("AHVB1098765432", t.tabel(36, 4));
        EXPECT_EQ("AHVB1098765432", t.tabel(1, 4));
    }
}

TEST(LeesCSV, GeverUitHetBestandEnKopregel) {
    Map m;
    QString r = "\"AKQJT98765432\",\"\",\"\",\"\",\"\",\"AKQJT98765432\",\"\",\"\",\"\",\"\",\"AKQJT98765432\",\"\","
                "\"\",\"\",\"\",\"AKQJT98765432\",\"7\",\"W/EW\"\r\n\r\n";
    TestMeldingen mel;
    SpelTabel t;
    EXPECT_EQ(0, modBigDealCSV::LeesCSV(m.schrijf("a.csv", r.toLatin1()), t, mel));
    EXPECT_TRUE(mel.getoond.empty());
    EXPECT_EQ("W / O-W", t.tabel(7, 2));
    EXPECT_EQ("AHVB1098765432", t.tabel(7, 4));
    EXPECT_EQ("AHVB1098765432", t.tabel(7, 22));
    EXPECT_EQ("O", t.tabel(7, 8));
    EXPECT_EQ(7, t.laag);
    EXPECT_EQ(7, t.hoog);
    // a heading line has no board number: no row 0 for it, the file is refused naming its line
    r += "\"a\",\"b\",\"c\",\"d\",\"e\",\"f\",\"g\",\"h\",\"i\",\"j\",\"k\",\"l\",\"m\",\"n\",\"o\",\"p\",\"Board\",\"Dealer\"\r\n";
    TestMeldingen mel2;
    EXPECT_EQ(1, modBigDealCSV::LeesCSV(m.schrijf("kop.csv", r.toLatin1()), t, mel2));
    EXPECT_EQ("Regel 3 van het bestand 'kop.csv': het spelnummer 'Board' is geen getal van 1 tot 36.\r\n\r\nEr worden geen spellen geladen.",
              mel2.teksten().value(0));
    EXPECT_TRUE(t.tabel(0, 2).isEmpty());
    EXPECT_TRUE(t.tabel(7, 4).isEmpty());
    EXPECT_EQ(0, t.hoog);
}

// Board numbers, a heading and the end-of-file character, through the deal choice's reading
// (reader and check of every board): which boards are taken and what is said.
TEST(LeesBigDealBestand, BoardNumbersHeadingAndEndCharacter) {
    auto csv = [](const QString& bord) {
        return QStringLiteral("\"AKQJT98765432\",\"\",\"\",\"\",\"\",\"AKQJT98765432\",\"\",\"\",\"\",\"\",\"AKQJT98765432\",\"\","
                              "\"\",\"\",\"\",\"AKQJT98765432\",\"%1\",\"N/-\"\r\n")
            .arg(bord)
            .toLatin1();
    };
    auto pbn = [](const QString& bord) {
        return QStringLiteral("[Board \"%1\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n[Deal \"%2\"]\r\n\r\n")
            .arg(bord, QLatin1String(kDealN))
            .toLatin1();
    };
    auto reeks = [](auto regel, int van, int tot) {
        QByteArray r;
        for (int b = van; b <= tot; ++b) r += regel(QString::number(b));
        return r;
    };
    const QString teVeel = QStringLiteral("\r\nEr zijn meer dan 36 spellen in dit bestand.\r\nEr worden 36 spellen genomen.\r\n");
    auto genomen = [](const char* bestand, const char* welke) {
        return QStringLiteral("\r\nIn het bestand '%1' staat een spel met een nummer boven 36, het hoogste dat de spellentabel kan houden; "
                              "daar stopt het lezen.\r\nGenomen %2 %3.\r\n")
            .arg(QLatin1String(bestand), QLatin1String(QByteArray(welke).startsWith("spel ") ? "is" : "zijn"), QLatin1String(welke));
    };
    auto geenGenomen = [](const char* bestand) {
        return QStringLiteral("\r\nIn het bestand '%1' staat een spel met een nummer boven 36, het hoogste dat de spellentabel kan "
                              "houden; daar stopt het lezen.\r\nEr is geen spel genomen.\r\n")
            .arg(QLatin1String(bestand));
    };
    auto geen = [](const char* bestand, int regel, const char* nummer) {
        return QStringLiteral("Regel %1 van het bestand '%2': het spelnummer '%3' is geen getal van 1 tot 36.\r\n\r\nEr worden geen spellen geladen.")
            .arg(regel)
            .arg(QLatin1String(bestand), QLatin1String(nummer));
    };
    const QByteArray kop = "Board;Dealer;Vulnerable;North;East;South;West\r\n";
    const QByteArray kopCsv = "\"a\",\"b\",\"c\",\"d\",\"e\",\"f\",\"g\",\"h\",\"i\",\"j\",\"k\",\"l\",\"m\",\"n\",\"o\",\"p\",\"Board\",\"Dealer\"\r\n";
    struct Geval {
        const char* naam;
        QByteArray inhoud;
        int laag, hoog;         // the boards taken; 0, 0: none
        QStringList meldingen;  // all that is said
    };
    const Geval gevallen[] = {
        {"zevendertig.pbn", reeks(pbn, 1, 37), 1, 36, {teVeel}},
        {"veertig.pbn", reeks(pbn, 1, 40), 1, 36, {teVeel}},
        {"honderd.pbn", reeks(pbn, 1, 100), 1, 36, {teVeel}},
        {"veertig.csv", reeks(csv, 1, 40), 1, 36, {teVeel}},
        // a board above 36 among smaller ones: the boards before it are taken, not those after,
        // and the message says which were taken
        {"gat.pbn", reeks(pbn, 1, 3) + pbn("40") + reeks(pbn, 4, 5), 1, 3, {genomen("gat.pbn", "de spellen 1 tot en met 3 (3 spellen)")}},
        {"gat.csv", reeks(csv, 5, 8) + csv("99999") + csv("9"), 5, 8, {genomen("gat.csv", "de spellen 5 tot en met 8 (4 spellen)")}},
        // the second half of a series of 48: boards 25 to 36 fit the table
        {"25-48.pbn", reeks(pbn, 25, 48), 25, 36, {genomen("25-48.pbn", "de spellen 25 tot en met 36 (12 spellen)")}},
        {"25-48.csv", reeks(csv, 25, 48), 25, 36, {genomen("25-48.csv", "de spellen 25 tot en met 36 (12 spellen)")}},
        {"36-40.pbn", reeks(pbn, 36, 40), 36, 36, {genomen("36-40.pbn", "spel 36")}},
        // the second part of a series of 60, none of whose boards fits the table: said once, that
        // no board was taken, and nothing after it says the file holds no deals
        {"37-60.pbn", reeks(pbn, 37, 60), 0, 0, {geenGenomen("37-60.pbn")}},
        {"37-60.csv", reeks(csv, 37, 60), 0, 0, {geenGenomen("37-60.csv")}},
        // a board given again with the same deal (one game for every table that played it) is one board
        {"herhaald.pbn", reeks(pbn, 1, 3) + pbn("2") + pbn("1"), 1, 3, {}},
        {"herhaald.csv", reeks(csv, 1, 3) + csv("2"), 1, 3, {}},
        // the standard's "#": the value of the game before, here a second table's game of board 1
        {"hekje.pbn", pbn("1") + "[Board \"#\"]\r\n[Dealer \"#\"]\r\n[Vulnerable \"#\"]\r\n[Deal \"#\"]\r\n\r\n" + pbn("2"), 1, 2, {}},
        {"woord.pbn", pbn("1") + pbn("abc"), 0, 0, {geen("woord.pbn", 6, "abc")}},
        {"nul.pbn", pbn("0"), 0, 0, {geen("nul.pbn", 1, "0")}},
        {"min.pbn", pbn("2") + pbn("-1"), 0, 0, {geen("min.pbn", 6, "-1")}},
        {"blanco.pbn", pbn("1") + pbn(" "), 0, 0, {geen("blanco.pbn", 6, "")}},
        {"woord.csv", csv("1") + csv("abc"), 0, 0, {geen("woord.csv", 2, "abc")}},
        {"nul.csv", csv("0"), 0, 0, {geen("nul.csv", 1, "0")}},
        {"min.csv", csv("-1"), 0, 0, {geen("min.csv", 1, "-1")}},
        {"blanco.csv", csv("1") + csv(""), 0, 0, {geen("blanco.csv", 2, "")}},
        // a first line that names the columns is passed over; a heading further down is no board
        {"kop.csv", kop + reeks(csv, 1, 4), 1, 4, {}},
        {"kopveld.csv", "\r\n" + kopCsv + reeks(csv, 1, 2), 1, 2, {}},
        {"kopdaarna.csv", csv("1") + kopCsv, 0, 0, {geen("kopdaarna.csv", 2, "Board")}},
        // the end-of-file character some editors leave after the last line
        {"eind.csv", reeks(csv, 1, 3) + "\x1a", 1, 3, {}},
        {"eindregel.csv", reeks(csv, 1, 3).chopped(2) + "\x1a\r\n", 1, 3, {}},
        {"eind.pbn", reeks(pbn, 1, 2) + "\x1a", 1, 2, {}},
    };
    for (const Geval& g : gevallen) {
        Map m;
        TestMeldingen mel;
        SpelTabel t;
        const int status = LeesBigDealBestand(m.schrijf(QLatin1String(g.naam), g.inhoud), t, mel);
        EXPECT_EQ(mel.teksten(), g.meldingen) << g.naam;
        EXPECT_EQ(status, g.hoog == 0 ? 1 : 0) << g.naam;
        EXPECT_EQ(t.laag, g.laag) << g.naam;
        EXPECT_EQ(t.hoog, g.hoog) << g.naam;
        for (int b = 0; b <= SpelTabel::AantalSpellen; ++b)
            EXPECT_EQ(t.tabel(b, 4).isEmpty(), b < g.laag || b > g.hoog || g.hoog == 0) << g.naam << " board " << b;
    }
}

TEST(LeesDGE, LaatsteBordVan68Tekens) {
    Map m;
    auto hand = [](const char* s, const char* h, const char* r, const char* k, bool slot) {
        QByteArray b = s;
        b += '\x03';
        b += h;
        b += '\x04';
        b += r;
        b += '\x05';
        b += k;
        if (slot) b += '\x06';
        return b;
    };
    QByteArray bord = "\x06";
    bord += hand("AKQJT98765432", "", "", "", true);
    bord += hand("", "AKQJT98765432", "", "", true);
    bord += hand("", "", "AKQJT98765432", "", true);
    const QByteArray laatste = bord + hand("", "", "", "AKQJT98765432", false);
    ASSERT_EQ(68, laatste.size());
    const QByteArray eerste = bord + hand("", "", "", "AKQJT98765432", false);
    TestMeldingen mel;
    SpelTabel t;
    EXPECT_EQ(0, modBigDealDGE::LeesDGE(m.schrijf("a.dge", eerste + laatste + "\r\n"), t, mel));
    EXPECT_TRUE(mel.getoond.empty()) << mel.teksten().join("|").toStdString();
    EXPECT_EQ(2, t.hoog);
    EXPECT_EQ("AHVB1098765432", t.tabel(2, 22));
    EXPECT_EQ("AHVB1098765432", t.tabel(1, 10));
    // a text that does not begin with code 6 loads nothing and says nothing
    TestMeldingen mel2;
    EXPECT_EQ(0, modBigDealDGE::LeesDGE(m.schrijf("b.dge", "xyz"), t, mel2));
    EXPECT_TRUE(mel2.getoond.empty());
    EXPECT_EQ(0, t.hoog);
}

}  // namespace modbigdeal_test

namespace modbigdeal_test {

// A damaged deal file loads nothing: the message names the file, the board and what is wrong.
TEST(LeesBigDealBestand, DamagedFilesLoadNothing) {
    const QString goedBri = Reeks(1, 13) + Reeks(14, 26) + Reeks(27, 39) + "\r\n";
    const QByteArray dlmKop = "[Document]\r\nFrom board=1\r\nTo board=1\r\n";
    struct Geval {
        const char* naam;
        QByteArray inhoud;
        const char* reden;  // "" for a good file
    };
    const Geval gevallen[] = {
        {"goed.bri", goedBri.toLatin1(), ""},
        {"dubbel.bri", (Reeks(1, 13) + Reeks(14, 26) + Nummers({1}) + Reeks(28, 39) + "\r\n").toLatin1(),
         "is geen geldige spelverdeling"},
        {"goed.pbn", "% PBN 2.1\r\n" + PbnBord(1, "N", "None", kDealN), ""},
        {"twaalf.pbn", "% PBN 2.1\r\n" + PbnBord(1, "N", "None", "N:AKQJT9876543... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432"),
         "de hand van Noord heeft 12 kaarten in plaats van 13"},
        {"xz.pbn", "% PBN 2.1\r\n" + PbnBord(1, "N", "None", "N:AKQJT98765XZ... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432"),
         "onbekende kaart 'X' in de hand van Noord"},
        {"goed.dlm", dlmKop + "Board 01=aaaaaaffffffkkkkkkppppppbo\r\n", ""},
        {"letter.dlm", dlmKop + "Board 01=aaaaaaffffffkkkkkkppppppbz\r\n", "heeft 12 kaarten in plaats van 13"},
        {"tekst.dge", "Dit is een brief en geen spelverdeling.\r\n", "Er zitten geen spellenverdelingen in dit bestand."},
        {"leeg.pbn", "", "Er zitten geen spellenverdelingen in dit bestand."},
    };
    for (const Geval& g : gevallen) {
        Map m;
        const QString pad = m.schrijf(QLatin1String(g.naam), g.inhoud);
        TestMeldingen mel;
        SpelTabel t;
        const int status = LeesBigDealBestand(pad, t, mel);
        if (QByteArray(g.reden).isEmpty()) {
            EXPECT_EQ(status, 0) << g.naam << ": " << mel.teksten().join("|").toStdString();
            EXPECT_EQ(t.laag, 1) << g.naam;
            continue;
        }
        EXPECT_EQ(status, 1) << g.naam;
        EXPECT_EQ(t.hoog, 0) << g.naam;
        EXPECT_TRUE(t.tabel(1, 4).isEmpty()) << g.naam;
        ASSERT_FALSE(mel.getoond.empty()) << g.naam;
        const QString tekst = mel.teksten().last();
        EXPECT_TRUE(tekst.contains(QLatin1String(g.reden))) << g.naam << ": " << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(QLatin1String(g.naam))) << tekst.toStdString();
        if (!tekst.startsWith(QLatin1String("Er zitten"))) EXPECT_TRUE(tekst.startsWith(QLatin1String("Spel 1 "))) << tekst.toStdString();
    }
}

// A deal file that opens but does not read to its end loads no board (not the boards before
// the fault), whichever reader takes it, and that is said; the deal-set file of the dealing
// program and the Playbridge page alike.
TEST(LeesBigDealBestand, LeesfoutLaadtGeenSpel) {
    for (const char* naam : {"spellen.bri", "spellen.dup", "spellen.dge", "spellen.csv", "spellen.pbn", "spellen.dlm"}) {
        SCOPED_TRACE(naam);
        Map m;
        const QString pad = m.schrijf(QLatin1String(naam), "x");
        ASSERT_TRUE(toets::MaakLeesfoutBestand(pad));
        TestMeldingen mel;
        SpelTabel t;
        bool gelezen = false;
        EXPECT_EQ(LeesBigDealBestand(pad, t, mel, {}, &gelezen), 1);  // refused
        EXPECT_TRUE(gelezen);
        EXPECT_EQ(t.hoog, 0);
        EXPECT_TRUE(t.tabel.waarde(1, 4).isEmpty());
        ASSERT_FALSE(mel.getoond.empty());
        EXPECT_TRUE(mel.teksten().last().contains(QLatin1String(naam))) << mel.teksten().join("|").toStdString();  // the file named
    }
    Map m;
    const QString pad = m.schrijf("spel.txt", "x");
    ASSERT_TRUE(toets::MaakLeesfoutBestand(pad));
    TestMeldingen mel;
    SpelTabel t;
    EXPECT_EQ(modPlaybridge::LeesPlaybridge(pad, t, mel), 1);
    EXPECT_EQ(t.hoog, 0);
    ASSERT_EQ(mel.teksten().size(), 1);
    EXPECT_TRUE(mel.teksten()[0].startsWith("Het bestand '" + pad + "' kan niet helemaal worden gelezen (")) << mel.teksten()[0].toStdString();
    ZkdInhoud z;
    QString fout;
    bool leeg = true;
    EXPECT_FALSE(LeesZkdBestand(pad, z, &fout, &leeg));
    EXPECT_FALSE(leeg);
    EXPECT_TRUE(z.borden.empty());
    EXPECT_TRUE(fout.startsWith("Het bestand '" + pad + "' kan niet helemaal worden gelezen (")) << fout.toStdString();
    // An empty deal-set file is read whole and holds nothing.
    EXPECT_FALSE(LeesZkdBestand(m.schrijf("leeg.zkd", ""), z, &fout, &leeg));
    EXPECT_TRUE(leeg);
}

// The range of a DLM file: the boards it holds within its header's range, within the 36 of
// the table; a header that promises more offers no board it does not hold.
TEST(LeesDLM, TheRangeIsTheBoardsRead) {
    struct Geval {
        const char* van;
        const char* tot;
        int laag, hoog;
    };
    // a number no whole number holds reads as none (found by fuzzing)
    const Geval gevallen[] = {{"1", "99", 1, 2},  {"0", "10", 1, 2},   {"2", "36", 2, 2},
                              {"40", "50", 36, 0}, {"3", "-2", 36, 0}, {"1E302", "1E302", 36, 0}};
    for (const Geval& g : gevallen) {
        Map m;
        QByteArray inhoud = QStringLiteral("From board=%1\r\nTo board=%2\r\n").arg(QLatin1String(g.van), QLatin1String(g.tot)).toLatin1();
        inhoud += "Board 01=aaaaaaffffffkkkkkkppppppbo\r\nBoard 02=aaaaaaffffffkkkkkkppppppbo\r\n";
        const QString pad = m.schrijf("reeks.dlm", inhoud);
        TestMeldingen mel;
        SpelTabel t;
        ASSERT_EQ(modBigDealDLM::LeesDLM(pad, t, mel), 0);
        EXPECT_EQ(t.laag, g.laag) << g.van << "-" << g.tot;
        EXPECT_EQ(t.hoog, g.hoog) << g.van << "-" << g.tot;
    }
}

// A DLM file whose seat-pair letters are capitals holds no card there: it is refused, naming
// its line and saying that the letters are small; the same board in small letters loads.
TEST(LeesDLM, CapitalLettersAreRefusedWithTheirReason) {
    Map m;
    const QByteArray kop = "From board=1\r\nTo board=2\r\n";
    const QByteArray klein = "Board 01=aaaaaaffffffkkkkkkppppppbo\r\n", groot = "Board 02=AAAAAAFFFFFFKKKKKKPPPPPPBO\r\n";
    TestMeldingen mel;
    SpelTabel t;
    EXPECT_EQ(1, LeesBigDealBestand(m.schrijf("groot.DLM", kop + klein + groot), t, mel, BigDealOpties{}));
    EXPECT_EQ(QStringList{"Regel 4 van het bestand 'groot.DLM': de kaarten van spel 2 staan in hoofdletters; in een DLM-bestand zijn "
                          "het kleine letters (a tot en met p).\r\n\r\nEr worden geen spellen geladen."},
              mel.teksten());
    EXPECT_EQ(0, t.hoog);
    EXPECT_TRUE(t.tabel(1, 4).isEmpty());
    TestMeldingen mel2;
    EXPECT_EQ(0, LeesBigDealBestand(m.schrijf("klein.dlm", kop + klein + groot.toLower().replace("board", "Board")), t, mel2, BigDealOpties{}));
    EXPECT_TRUE(mel2.teksten().isEmpty()) << mel2.teksten().join("|").toStdString();
    EXPECT_EQ(2, t.hoog);
}

}  // namespace modbigdeal_test

namespace modbigdeal_test {

// A file cut inside a record (the program that wrote it stopped, a copy broke off) is refused,
// naming the file and the line, and loads no board; beside it, what real deal files hold reads
// whole: line ends CR LF or LF, a last line without line end, an end-of-file character after
// it, blank lines, blanks around a line, a heading line, the tags the reader does not take.
TEST(LeesBigDealBestand, CutInsideARecordIsRefusedBesideWhatRealFilesHold) {
    // Three boards of hands of one suit each (north spades, east hearts, south diamonds, west
    // clubs), numbered 1 to 3, in each format as written by hand.
    const QByteArray csv1 = "\"AKQJT98765432\",\"\",\"\",\"\",\"\",\"AKQJT98765432\",\"\",\"\",\"\",\"\",\"AKQJT98765432\",\"\",\"\",\"\",\"\","
                            "\"AKQJT98765432\",\"1\",\"N/-\"";
    QByteArray csv2 = csv1, csv3 = csv1;
    csv2.replace("\"1\",\"N/-\"", "\"2\",\"E/NS\"");
    csv3.replace("\"1\",\"N/-\"", "\"3\",\"S/EW\"");
    const QByteArray csv = csv1 + "\r\n" + csv2 + "\r\n" + csv3 + "\r\n";
    const QByteArray pbn = "% PBN 2.1\r\n[Event \"Clubavond\"]\r\n[Site \"\"]\r\n"
                           "[Board \"1\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n[Deal \"" + QByteArray(kDealN) + "\"]\r\n\r\n"
                           "[Board \"2\"]\r\n[Dealer \"E\"]\r\n[Vulnerable \"NS\"]\r\n[Deal \"" + QByteArray(kDealN) + "\"]\r\n\r\n"
                           "[Board \"3\"]\r\n[Dealer \"S\"]\r\n[Vulnerable \"EW\"]\r\n[Deal \"" + QByteArray(kDealN) + "\"]\r\n";
    // DUP: each record the 78 digits of north, east and south, then BigDeal's information field
    // (on the first board only) up to 156 characters, then 146 for every next record.
    const QByteArray digits = Reeks(1, 39).toLatin1();
    const QByteArray dup = digits + QByteArray(78, ' ') + digits + QByteArray(68, ' ') + digits + "\r\n";
    const auto zonderEinde = [](QByteArray b) {
        b.chop(2);
        return b;
    };
    const auto lf = [](QByteArray b) { return b.replace("\r\n", "\n"); };
    struct Geval {
        const char* naam;
        QByteArray inhoud;
        const char* fout;  // what the refusal names after the file (its line); nullptr: boards 1 to 3
    };
    const Geval gevallen[] = {
        {"heel.csv", csv, nullptr},
        {"lf.csv", lf(csv), nullptr},
        {"zonderregeleinde.csv", zonderEinde(csv), nullptr},
        {"ctrlz.csv", csv + "\x1a", nullptr},
        {"ctrlzzonderregeleinde.csv", zonderEinde(csv) + "\x1a", nullptr},
        {"blanco.csv", "\r\n  " + csv1 + "  \r\n\r\n" + csv2 + "\t\r\n   \r\n" + csv3 + "\r\n\r\n", nullptr},
        {"kop.csv", "Noord S,Noord H,Noord R,Noord K,Oost S,Oost H,Oost R,Oost K,Zuid S,Zuid H,Zuid R,Zuid K,West S,West H,West R,"
                    "West K,Spel,Gever\r\n" + csv, nullptr},
        {"afgebroken-midden.csv", csv1 + "\r\n" + csv2.left(30), "Regel 2 van het bestand 'afgebroken-midden.csv': "},
        {"afgebroken-kaarten.csv", csv1 + "\r\n" + csv2 + "\r\n" + csv3.left(5), "Regel 3 van het bestand 'afgebroken-kaarten.csv': "},
        {"afgebroken-nummer.csv", csv1 + "\r\n" + csv2 + "\r\n" + csv3.left(csv3.indexOf("\"3\"") + 2),
         "Regel 3 van het bestand 'afgebroken-nummer.csv': "},
        {"afgebroken-gever.csv", csv1 + "\r\n" + csv2 + "\r\n" + csv3.left(csv3.size() - 2), "Regel 3 van het bestand 'afgebroken-gever.csv': "},

        {"heel.pbn", pbn, nullptr},
        {"lf.pbn", lf(pbn), nullptr},
        {"zonderregeleinde.pbn", zonderEinde(pbn), nullptr},
        {"ctrlz.pbn", pbn + "\x1a", nullptr},
        {"blanco.pbn", QByteArray(pbn).replace("\r\n\r\n", "\r\n  \r\n\t\r\n\r\n") + "\r\n\r\n", nullptr},
        {"afgebroken-tag.pbn", pbn.left(pbn.indexOf("[Board \"2\"]") + 4), "Regel 9 van het bestand 'afgebroken-tag.pbn': "},
        {"afgebroken-deal.pbn", pbn.left(pbn.lastIndexOf("[Deal") + 12), "Regel 17 van het bestand 'afgebroken-deal.pbn': "},
        {"afgebroken-waarde.pbn", pbn.left(pbn.indexOf("[Board \"3\"]") + 8), "Regel 14 van het bestand 'afgebroken-waarde.pbn': "},

        {"heel.dup", dup, nullptr},
        {"zonderregeleinde.dup", zonderEinde(dup), nullptr},
        {"ctrlz.dup", dup + "\x1a", nullptr},
        {"blanco.dup", zonderEinde(dup) + "   \r\n", nullptr},
        {"afgebroken.dup", dup.left(156 + 30), "Spel 2 van het bestand 'afgebroken.dup' "},
        {"afgebroken-laatste.dup", dup.left(156 + 146 + 77), "Spel 3 van het bestand 'afgebroken-laatste.dup' "},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Map m;
        TestMeldingen mel;
        SpelTabel t;
        const int status = LeesBigDealBestand(m.schrijf(QLatin1String(g.naam), g.inhoud), t, mel);
        if (!g.fout) {
            EXPECT_EQ(status, 0);
            EXPECT_TRUE(mel.getoond.empty()) << mel.teksten().join("|").toStdString();
            EXPECT_EQ(t.laag, 1);
            EXPECT_EQ(t.hoog, 3);
            for (int b = 1; b <= 3; ++b) {
                EXPECT_EQ(t.tabel(b, 4), "AHVB1098765432") << b;
                EXPECT_EQ(t.tabel(b, 22), "AHVB1098765432") << b;
            }
            continue;
        }
        EXPECT_EQ(status, 1);
        EXPECT_EQ(t.hoog, 0);
        EXPECT_TRUE(t.tabel.waarde(1, 4).isEmpty());
        ASSERT_EQ(mel.teksten().size(), 1) << mel.teksten().join("|").toStdString();
        EXPECT_TRUE(mel.teksten()[0].contains(QLatin1String(g.fout))) << mel.teksten()[0].toStdString();
    }
}

// The Playbridge page as the dealing program takes it, and a PBN page from the exporter's
// source of saved pages: cut inside a board, refused with the file and the line; whole, with
// the variants of a saved page, read.
TEST(LeesPlaybridge, CutInsideABoardIsRefusedBesideWhatSavedPagesHold) {
    const QByteArray bord = "BOARD:  %1      Dealer: N\r\n"
                            "Vul: Neither  .\r\n"
                            "N:A K Q J T 9 8 7 6 5 4 3 2  -  -  -\r\n"
                            "-  -  A K Q J T 9 8 7 6 5 4 3 2  - .\r\n"
                            "E:-  A K Q J T 9 8 7 6 5 4 3 2  -  -\r\n"
                            "-  -  -  A K Q J T 9 8 7 6 5 4 3 2\r\n\r\n";
    QByteArray pagina = "Playbridge Hand Generator\r\n\r\n";
    for (int b = 1; b <= 3; ++b) pagina += QByteArray(bord).replace("%1", QByteArray::number(b));
    QByteArray zonderEinde = pagina;
    zonderEinde.chop(4);
    struct Geval {
        const char* naam;
        QByteArray inhoud;
        const char* fout;
    };
    const Geval gevallen[] = {
        {"heel.txt", pagina, nullptr},
        {"lf.txt", QByteArray(pagina).replace("\r\n", "\n"), nullptr},
        {"zonderregeleinde.txt", zonderEinde, nullptr},
        {"ctrlz.txt", zonderEinde + "\x1a", nullptr},
        {"afgebroken-midden.txt", pagina.left(pagina.indexOf("BOARD:  2") + 60), "Regel 10 van het bestand 'afgebroken-midden.txt': spel 2 "},
        {"afgebroken-laatste.txt", pagina.left(pagina.indexOf("BOARD:  3") + 20), "Regel 17 van het bestand 'afgebroken-laatste.txt': spel 3 "},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Map m;
        const QString pad = m.schrijf(QLatin1String(g.naam), g.inhoud);
        TestMeldingen mel;
        SpelTabel t;
        int status = modPlaybridge::LeesPlaybridge(pad, t, mel);
        if (status == 0) status = ControleerSpelTabel(pad, t, mel);
        if (!g.fout) {
            EXPECT_EQ(status, 0) << mel.teksten().join("|").toStdString();
            EXPECT_EQ(t.hoog, 3);
            EXPECT_EQ(t.tabel(3, 4), "AHVB1098765432");
            EXPECT_EQ(t.tabel(3, 22), "AHVB1098765432");
            continue;
        }
        EXPECT_EQ(status, 1);
        EXPECT_EQ(t.hoog, 0);
        ASSERT_EQ(mel.teksten().size(), 1);
        EXPECT_TRUE(mel.teksten()[0].startsWith(QLatin1String(g.fout))) << mel.teksten()[0].toStdString();
        EXPECT_TRUE(mel.teksten()[0].endsWith(QLatin1String("Er worden geen spellen geladen."))) << mel.teksten()[0].toStdString();
    }
    // A saved page with the PBN tags between its HTML, as the exporter's page source takes it:
    // the copy step and the reading; cut inside a tag it is refused.
    const QByteArray html = "<html><body><pre>\r\n[Event \"Playbridge\"]\r\n[Board \"1\"]\r\n[Dealer \"N\"]\r\n[Vulnerable \"None\"]\r\n"
                            "[Deal \"" + QByteArray(kDealN) + "\"]\r\n\r\n[Board \"2\"]\r\n[Dealer \"E\"]\r\n[Vulnerable \"NS\"]\r\n"
                            "[Deal \"" + QByteArray(kDealN) + "\"]\r\n</pre></body></html>\r\n";
    for (const auto& [inhoud, fout] : {std::pair<QByteArray, QString>{html, QString()},
                                       {html.left(html.indexOf("[Board \"2\"]") + 3), "Regel 8 van het bestand 'pagina.html': "}}) {
        Map m;
        const QString pad = m.schrijf("pagina.html", inhoud);
        TestMeldingen mel;
        SpelTabel t;
        modBigDealPBN::PBNKopie kopie;
        int status = modBigDealPBN::ZetOmNaarBigDealPBN(pad, kopie, mel);
        if (status == 0) status = modBigDealPBN::LeesPBN(kopie, t, mel);
        if (status == 0) status = ControleerSpelTabel(pad, t, mel);
        if (fout.isEmpty()) {
            EXPECT_EQ(status, 0) << mel.teksten().join("|").toStdString();
            EXPECT_EQ(t.hoog, 2);
        } else {
            EXPECT_EQ(status, 1);
            EXPECT_EQ(t.hoog, 0);
            ASSERT_EQ(mel.teksten().size(), 1);
            EXPECT_TRUE(mel.teksten()[0].startsWith(fout)) << mel.teksten()[0].toStdString();
        }
    }
}

}  // namespace modbigdeal_test
