#include "modKeus7naarPBN.h"

#include "Bestanden.h"

#include "Toetsbestanden.h"
#include "ZKDbestand.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace modkeus7naarpbn_test {

namespace {

// Cards 1..52 dealt round: north gets 1, 5, 9 ..., east 2, 6, ..., and so on.
QString RondGedeeld() {
    QString hand[4];
    for (int c = 1; c <= 52; ++c) hand[(c - 1) % 4] += tlm::ZkdTeken(c);
    return hand[0] + hand[1] + hand[2] + hand[3];
}

QString Lees(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QStringLiteral("<ontbreekt>");
}

}  // namespace

TEST(modKeus7naarPBN, KopBordenGeverEnKwetsbaarheid) {
    // Boards 3 and 1 in that order, and 16, 17 and 36: in board order with their dealers.
    std::map<int, QString> borden;
    for (int n : {3, 1, 16, 17, 36}) borden[n] = RondGedeeld();
    const QStringList regels = QString::fromLatin1(modKeus7naarPBN::PBNtekst(borden)).split("\r\n");
    ASSERT_GE(regels.size(), 12);
    EXPECT_EQ(regels.mid(0, 7), QStringList({"% PBN 1.0", "[Generator \"Big Deal version 1.0\"]", "", "[Board \"1\"]",
                                             "[Dealer \"N\"]", "[Vulnerable \"None\"]",
                                             "[Deal \"N:AT62.J73.Q84.K95 K95.AT62.J73.Q84 Q84.K95.AT62.J73 "
                                             "J73.Q84.K95.AT62\"]"}));
    EXPECT_EQ(regels[8], "[Board \"3\"]");
    EXPECT_EQ(regels.mid(13, 3), QStringList({"[Board \"16\"]", "[Dealer \"W\"]", "[Vulnerable \"EW\"]"}));
    EXPECT_EQ(regels.mid(18, 3), QStringList({"[Board \"17\"]", "[Dealer \"N\"]", "[Vulnerable \"None\"]"}));
    EXPECT_EQ(regels.mid(23, 3), QStringList({"[Board \"36\"]", "[Dealer \"W\"]", "[Vulnerable \"All\"]"}));
    EXPECT_EQ(regels.last(), "");   // every line ends in CR LF
    // No boards: the two header lines only.
    EXPECT_EQ(modKeus7naarPBN::PBNtekst({}), "% PBN 1.0\r\n[Generator \"Big Deal version 1.0\"]\r\n");
}

TEST(modKeus7naarPBN, VolgordeVanDeKaartenEnEenLegeKleur) {
    // North: spade K Q J T in index order, then the same cards reversed for south; north and
    // south hold no hearts.
    const auto kaart = [](const char* code) { return tlm::ZkdTeken(tlm::ZkdKaartNummer(code)); };
    QString noord, zuid, oost, west;
    for (const char* c : {"SH", "SV", "SB", "S10", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "R9", "R10"}) noord += kaart(c);
    for (const char* c : {"S9", "S8", "S7", "S6", "S5", "S4", "S3", "S2", "RA", "RH", "RV", "RB", "KA"}) zuid += kaart(c);
    for (int c = 14; c <= 26; ++c) oost += tlm::ZkdTeken(c);   // all hearts
    for (int c = 40; c <= 52; ++c) west += tlm::ZkdTeken(c);   // clubs
    QString omgekeerd = noord;
    std::reverse(omgekeerd.begin(), omgekeerd.begin() + 4);
    const QString deal = QString::fromLatin1(modKeus7naarPBN::PBNtekst({{1, noord + oost + zuid + west}, {2, omgekeerd + oost + zuid + west}}));
    EXPECT_TRUE(deal.contains("[Deal \"N:KQJT..23456789T. .AKQJT98765432.. 98765432..AKQJ.A ...AKQJT98765432\"]"))
        << deal.toStdString();
    EXPECT_TRUE(deal.contains("[Deal \"N:TJQK..23456789T."));
}

TEST(modKeus7naarPBN, BestandEnNaam) {
    QTemporaryDir map;
    const QString zkd = map.filePath("ZKDmap"), bd = map.filePath("Bigdeal");
    QDir().mkpath(zkd);
    QDir().mkpath(bd);
    const std::map<int, QString> borden{{2, RondGedeeld()}};
    for (const char* naam : {"serie3.zkd", "SERIE3.ZKD"}) {
        QFile f(zkd + "/" + naam);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tlm::ZkdTekst(borden));
    }
    EXPECT_EQ(modKeus7naarPBN::PBNnaam("serie3.zkd"), "serie3.pbn");
    EXPECT_EQ(modKeus7naarPBN::PBNnaam("SERIE3.ZKD"), "SERIE3.PBN");
    EXPECT_EQ(modKeus7naarPBN::PBNnaam("Serie3.Zkd"), "Serie3.pbn");
    EXPECT_EQ(modKeus7naarPBN::PBNnaam("zkdserie.zkd"), "zkdserie.pbn");   // "zkd" in the name stays
    EXPECT_EQ(modKeus7naarPBN::PBNnaam("serie3"), "serie3.pbn");
    ASSERT_TRUE(modKeus7naarPBN::MaakPBNbestand(zkd, bd, "serie3.zkd"));
    ASSERT_TRUE(modKeus7naarPBN::MaakPBNbestand(zkd, bd, "SERIE3.ZKD"));
    EXPECT_EQ(Lees(bd + "/serie3.pbn"), QString::fromLatin1(modKeus7naarPBN::PBNtekst(borden)));
    // (the names found in any case, as on the club's computer: the copy of the one is the other's)
    EXPECT_TRUE(Lees(tlm::ZoekPad(bd + "/SERIE3.PBN")).contains("[Board \"2\"]"));
    EXPECT_FALSE(QFile::exists(bd + "/SERIE3.ZKD"));   // no copy under the deal file's own name
    {
        // The upper-case deal file alone: its copy is the PBN file of that name.
        QTemporaryDir apart;
        const QString zkd2 = apart.filePath("ZKDmap"), bd2 = apart.filePath("Bigdeal");
        QDir().mkpath(zkd2);
        QDir().mkpath(bd2);
        QFile f(zkd2 + "/SERIE3.ZKD");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tlm::ZkdTekst(borden));
        f.close();
        ASSERT_TRUE(modKeus7naarPBN::MaakPBNbestand(zkd2, bd2, "SERIE3.ZKD"));
        EXPECT_EQ(QDir(bd2).entryList(QDir::Files), QStringList{"SERIE3.PBN"});
        EXPECT_EQ(Lees(bd2 + "/SERIE3.PBN"), QString::fromLatin1(modKeus7naarPBN::PBNtekst(borden)));
    }
    EXPECT_TRUE(Lees(zkd + "/serie3.zkd").startsWith("02"));   // the deal file stays as it was
    // A deal file that is not there: nothing is written.
    EXPECT_FALSE(modKeus7naarPBN::MaakPBNbestand(zkd, bd, "ontbreekt.zkd"));
    EXPECT_FALSE(QFile::exists(bd + "/ontbreekt.pbn"));
    // An empty deal file: the header alone. A missing BigDeal folder is passed over.
    QFile leeg(zkd + "/leeg.zkd");
    ASSERT_TRUE(leeg.open(QIODevice::WriteOnly));
    leeg.close();
    ASSERT_TRUE(modKeus7naarPBN::MaakPBNbestand(zkd, bd, "leeg.zkd"));
    EXPECT_EQ(Lees(bd + "/leeg.pbn"), "% PBN 1.0\r\n[Generator \"Big Deal version 1.0\"]\r\n");
    EXPECT_TRUE(modKeus7naarPBN::MaakPBNbestand(zkd, map.filePath("bestaat-niet"), "serie3.zkd"));
    // A copy that cannot be written is named, and the copy before stays.
    const QString voor = Lees(bd + "/serie3.pbn");
    tlm::toets::Onveranderbaar vast(bd);
    if (!vast.gelukt) GTEST_SKIP() << "chattr +i is not available here";
    QString fout;
    EXPECT_FALSE(modKeus7naarPBN::MaakPBNbestand(zkd, bd, "serie3.zkd", &fout));
    EXPECT_TRUE(fout.startsWith("De PBN-kopie '" + QDir::toNativeSeparators(bd + "/serie3.pbn") + "' kan niet worden geschreven: "))
        << fout.toStdString();
    EXPECT_EQ(Lees(bd + "/serie3.pbn"), voor);
}

// A line of the deal file that holds no board (cut short while it was written, a card twice) is
// not in the copy, and is named; the boards around it are.
TEST(modKeus7naarPBN, ALinePassedOverIsNamed) {
    QTemporaryDir map;
    const QString zkd = map.filePath("ZKDmap"), bd = map.filePath("Bigdeal");
    QDir().mkpath(zkd);
    QDir().mkpath(bd);
    const QString heel = RondGedeeld();
    QString dubbel = heel;
    dubbel[5] = dubbel[4];
    QFile f(zkd + "/avond.zkd");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(("01" + heel + "\r\n04" + heel.left(20) + "\r\n06" + dubbel + "\r\n09" + heel + "\r\n").toLatin1());
    f.close();
    QString fout;
    QStringList overgeslagen;
    ASSERT_TRUE(modKeus7naarPBN::MaakPBNbestand(zkd, bd, "avond.zkd", &fout, &overgeslagen));
    EXPECT_EQ(overgeslagen, QStringList({"Regel van spel 4 heeft geen 52 geldige kaarten.", "Regel van spel 6 heeft geen 52 geldige kaarten."}));
    const QString pbn = Lees(bd + "/avond.pbn");
    EXPECT_EQ(pbn, QString::fromLatin1(modKeus7naarPBN::PBNtekst({{1, heel}, {9, heel}})));
    // a file without such lines names none
    ASSERT_TRUE(modKeus7naarPBN::MaakPBNbestand(zkd, bd, "avond.zkd", &fout, &overgeslagen));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(("01" + heel + "\r\n").toLatin1());
    f.close();
    ASSERT_TRUE(modKeus7naarPBN::MaakPBNbestand(zkd, bd, "avond.zkd", &fout, &overgeslagen));
    EXPECT_TRUE(overgeslagen.isEmpty());
}

}  // namespace modkeus7naarpbn_test
