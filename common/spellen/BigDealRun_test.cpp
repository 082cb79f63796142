/*
 * Runs the helpers around a deal generator run against small inputs and throwaway folders. The
 * first test is pure text work, the other two write files into a QTemporaryDir and judge the
 * helpers by what is left on disk.
 */
#include "BigDealRun.h"

#include "Bestanden.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace bigdealrun_test {

using namespace tlm::modBigDealRun;

TEST(BigDealRun, AllowedCharactersAndArguments) {
    EXPECT_EQ(ToegestaneTekens().size(), 64);
    EXPECT_EQ(FiltreerNaam("club 1!"), "club1");
    QRandomGenerator rng(7);
    const QString e = NieuweEntropie(rng);
    EXPECT_EQ(e.size(), 64);
    // Filtering changes nothing only if all 64 drawn characters are allowed ones.
    EXPECT_EQ(FiltreerNaam(e), e);
    EXPECT_NE(NieuweEntropie(rng), e);  // fresh every run
    EXPECT_EQ(Argumenten(24, "club", e), (QStringList{"-n24", "-pclub", "-e" + e}));
}

TEST(BigDealRun, FormatFromTheSettings) {
    QTemporaryDir tmp;
    EXPECT_EQ(LeesBigDealFormaat(tmp.path()), "");
    // Splitting at the line feed leaves a carriage return on the line, so the expected "dup" also
    // depends on the value being trimmed; the key is matched in lower case too.
    ASSERT_TRUE(tlm::SchrijfAtomair(QDir(tmp.path()).filePath("bigdeal.ini"), "[x]\r\nformats= dup \r\n"));
    EXPECT_EQ(LeesBigDealFormaat(tmp.path()), "dup");
}

TEST(BigDealRun, CleanUpByFullPathAndMove) {
    QTemporaryDir tmp;
    const QString deal = QDir(tmp.path()).filePath("Bigdeal"), prog = QDir(deal).filePath("BDprog");
    // The deal folder is not made until mkpath below, which creates it along with its subfolder.
    EXPECT_FALSE(RuimBigDealMapOp(deal));
    QDir().mkpath(prog);
    for (const char* n : {"oud.exe", "Bigdeal.ini", "BD-TEST.PBN", "x.txt", "dist1_1.zip", "a.pbn", "b.dup", "c.dlm"})
        ASSERT_TRUE(tlm::SchrijfAtomair(QDir(deal).filePath(n), "x"));
    EXPECT_TRUE(RuimBigDealMapOp(deal));
    QStringList over = QDir(deal).entryList(QDir::Files);
    over.sort();
    EXPECT_EQ(over, (QStringList{"a.pbn", "b.dup", "c.dlm"}));
    // Two of the four move: BD-TEST is skipped by its base name although it is a PBN file, and
    // bigdeal.ini matches neither pattern.
    for (const char* n : {"club.pbn", "BD-TEST.PBN", "club.dup", "bigdeal.ini"}) ASSERT_TRUE(tlm::SchrijfAtomair(QDir(prog).filePath(n), "nieuw"));
    const QStringList v = VerplaatsUitvoer(prog, deal, "dup");
    EXPECT_EQ(v.size(), 2);
    EXPECT_TRUE(QFile::exists(QDir(deal).filePath("club.pbn")));
    EXPECT_TRUE(QFile::exists(QDir(deal).filePath("club.dup")));
    EXPECT_FALSE(QFile::exists(QDir(prog).filePath("club.pbn")));
    EXPECT_TRUE(QFile::exists(QDir(prog).filePath("BD-TEST.PBN")));
}

}  // namespace bigdealrun_test
