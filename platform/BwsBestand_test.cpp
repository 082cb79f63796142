#include "BwsBestand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace bwsbestand_test {

using namespace platform;

namespace {
// A small terminal-shaped database written with plain statements.
void MaakSqlite(const QString& pad, const QStringList& opdrachten) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bws-test-maak"));
        db.setDatabaseName(pad);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        for (const QString& o : opdrachten) ASSERT_TRUE(q.exec(o)) << o.toStdString();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bws-test-maak"));
}
}  // namespace

TEST(BwsBestand, SqliteRijenAlsTekstNullLeegNaamZonderHoofdletters) {
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("TLM00.bws"));
    MaakSqlite(pad, {QStringLiteral("CREATE TABLE ReceivedData (Section INTEGER, [Table] INTEGER, Contract TEXT, Remarks TEXT)"),
                     QStringLiteral("INSERT INTO ReceivedData VALUES (1, 3, '4 H', NULL)"),
                     QStringLiteral("INSERT INTO ReceivedData VALUES (2, 1, 'PASS', 'Wrong direction')")});
    QString fout;
    auto db = OpenBwsBestand(pad, &fout);
    ASSERT_TRUE(db) << fout.toStdString();
    EXPECT_TRUE(db->tabellen().contains(QStringLiteral("ReceivedData")));
    auto t = db->leesTabel(QStringLiteral("receiveddata"));
    ASSERT_TRUE(t.has_value());
    ASSERT_EQ(2u, t->rijen.size());
    EXPECT_EQ(QStringLiteral("3"), t->waarde(0, QStringLiteral("TABLE")));
    EXPECT_EQ(QStringLiteral("4 H"), t->waarde(0, QStringLiteral("Contract")));
    EXPECT_EQ(QString(), t->waarde(0, QStringLiteral("Remarks")));
    EXPECT_EQ(QStringLiteral("Wrong direction"), t->waarde(1, QStringLiteral("Remarks")));
    EXPECT_FALSE(db->leesTabel(QStringLiteral("HandRecord")).has_value());
    // A name that is no table of the file never reaches a statement.
    EXPECT_FALSE(db->leesTabel(QStringLiteral("ReceivedData\"; DROP TABLE ReceivedData; --")).has_value());
}

TEST(BwsBestand, NooitGeschreven) {
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("a.bws"));
    MaakSqlite(pad, {QStringLiteral("CREATE TABLE Session (Name TEXT)"), QStringLiteral("INSERT INTO Session VALUES ('x')")});
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray voor = f.readAll();
    f.close();
    {
        auto db = OpenBwsBestand(pad);
        ASSERT_TRUE(db);
        ASSERT_TRUE(db->leesTabel(QStringLiteral("Session")).has_value());
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(voor, f.readAll());
    EXPECT_FALSE(QFileInfo::exists(pad + QStringLiteral("-journal")));
}

TEST(BwsBestand, OntbrekendOfOnleesbaarGeeftReden) {
    QTemporaryDir map;
    QString fout;
    EXPECT_FALSE(OpenBwsBestand(map.filePath(QStringLiteral("weg.bws")), &fout));
    EXPECT_TRUE(fout.contains(QStringLiteral("niet gevonden"))) << fout.toStdString();
    const QString rommel = map.filePath(QStringLiteral("rommel.bws"));
    QFile f(rommel);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("geen database");
    f.close();
    EXPECT_FALSE(OpenBwsBestand(rommel, &fout));
    EXPECT_FALSE(fout.isEmpty());
}

TEST(BwsBestand, BestandUitTekst) {
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("t.bws"));
    QString fout;
    ASSERT_TRUE(MaakSqliteBestand(pad, "[Session] Name|Date\nA/B|2023-03-05\nNULL|x\n", &fout)) << fout.toStdString();
    auto db = OpenBwsBestand(pad);
    ASSERT_TRUE(db);
    const auto t = db->leesTabel(QStringLiteral("Session"));
    ASSERT_TRUE(t.has_value());
    ASSERT_EQ(2u, t->rijen.size());
    EXPECT_EQ(QStringLiteral("A/B"), t->waarde(0, QStringLiteral("Name")));
    EXPECT_EQ(QString(), t->waarde(1, QStringLiteral("Name")));
    EXPECT_FALSE(MaakSqliteBestand(pad, "[T] a|b\n1\n", &fout));
    EXPECT_FALSE(fout.isEmpty());
}

TEST(BwsBestand, JetBestandGaatNaarDeAccesslezer) {
    const QString pad = QDir::cleanPath(QStringLiteral(TLM_BRONMAP "/../shared/data/access/DateTestDatabase.mdb"));
    if (!QFileInfo::exists(pad)) GTEST_SKIP() << "Access test files absent";
    EXPECT_FALSE(IsSqliteBestand(pad));
    QString fout;
    auto db = OpenBwsBestand(pad, &fout);
    ASSERT_TRUE(db) << fout.toStdString();
    EXPECT_FALSE(db->tabellen().isEmpty());
}

}  // namespace bwsbestand_test
