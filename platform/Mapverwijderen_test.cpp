/*
 * Tries VerwijderMapBoom on real files: a whole tree goes, links are not followed, and targets not
 * inside the outer folder are refused. Each test builds its own tree in a temporary folder, so
 * their order does not matter.
 */
#include "Mapverwijderen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace mapverwijderen_test {

using namespace platform;

namespace {
// Makes the folders on the way and a file of one byte. A failed ASSERT leaves only this helper;
// the test that called it goes on.
void Maak(const QString& pad) {
    QDir().mkpath(QFileInfo(pad).path());
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}
}  // namespace

TEST(VerwijderMapBoom, AllesWegOokAlleenLezenEnVerborgen) {
    QTemporaryDir d;
    Maak(d.path() + "/Zittingen/Z1/.verborgen/a.txt");
    // On a POSIX system removing a file takes write permission on its folder, not on the file
    // itself, so this one must go too.
    QFile::setPermissions(d.path() + "/Zittingen/Z1/.verborgen/a.txt", QFile::ReadOwner);
    QDir().mkpath(d.path() + "/Zittingen/Z1/leeg");
    QString fout;
    EXPECT_TRUE(VerwijderMapBoom(d.path() + "/Zittingen/Z1", d.path() + "/Zittingen", &fout)) << fout.toStdString();
    EXPECT_FALSE(QFileInfo::exists(d.path() + "/Zittingen/Z1"));
    EXPECT_TRUE(QFileInfo::exists(d.path() + "/Zittingen"));
}

TEST(VerwijderMapBoom, VolgtGeenLinks) {
    QTemporaryDir d;
    Maak(d.path() + "/buiten/bewaar.txt");
    Maak(d.path() + "/data/Z1/a.txt");
    // If the link were followed, bewaar.txt outside the tree would be lost.
    ASSERT_TRUE(QFile::link(d.path() + "/buiten", d.path() + "/data/Z1/link"));
    EXPECT_TRUE(VerwijderMapBoom(d.path() + "/data/Z1", d.path() + "/data"));
    EXPECT_TRUE(QFileInfo::exists(d.path() + "/buiten/bewaar.txt"));
    EXPECT_FALSE(QFileInfo::exists(d.path() + "/data/Z1"));
}

TEST(VerwijderMapBoom, WeigertBuitenDeMap) {
    QTemporaryDir d;
    Maak(d.path() + "/data/Z1/a.txt");
    Maak(d.path() + "/anders/b.txt");
    QString fout;
    // In turn: a folder beside it, the same one reached through "..", the outer folder itself, and
    // the root, which has no last part.
    for (const QString& doel : {d.path() + "/anders", d.path() + "/data/../anders", d.path() + "/data", QString("/")}) {
        EXPECT_FALSE(VerwijderMapBoom(doel, d.path() + "/data", &fout)) << doel.toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(d.path() + "/anders/b.txt"));
    // A link inside the folder that points out is removed as a link.
    ASSERT_TRUE(QFile::link(d.path() + "/anders", d.path() + "/data/uit"));
    EXPECT_TRUE(VerwijderMapBoom(d.path() + "/data/uit", d.path() + "/data"));
    EXPECT_TRUE(QFileInfo::exists(d.path() + "/anders/b.txt"));
}

}  // namespace mapverwijderen_test
