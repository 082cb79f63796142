#include "Beschadigd.h"
#include "BwsBestand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <functional>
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
    const auto weg = db->leesTabel(QStringLiteral("HandRecord"));
    EXPECT_FALSE(weg.has_value());
    EXPECT_FALSE(weg.beschadigd());   // absent is not damaged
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

namespace {
// Two tables of several pages each, written one after the other: ReceivedData holds
// `kRijen` rows "r1" .. "r300", HandRecord as many after it.
constexpr int kRijen = 300;
void MaakTweeTabellen(const QString& pad) {
    QStringList o{QStringLiteral("BEGIN"), QStringLiteral("CREATE TABLE ReceivedData (Nr TEXT, Tekst TEXT)")};
    const QString vulsel(100, u'x');
    for (int i = 1; i <= kRijen; ++i)
        o << QStringLiteral("INSERT INTO ReceivedData VALUES ('r%1', '%2')").arg(i).arg(vulsel);
    o << QStringLiteral("CREATE TABLE HandRecord (Nr TEXT, Tekst TEXT)");
    for (int i = 1; i <= kRijen; ++i) o << QStringLiteral("INSERT INTO HandRecord VALUES ('h%1', '%2')").arg(i).arg(vulsel);
    o << QStringLiteral("COMMIT");
    MaakSqlite(pad, o);
}
}  // namespace

// A table is read whole or not at all: a damaged one gives a reason that names the file and
// says it is damaged, never the rows before the damage. The other table of a file is read as
// it is; a file cut short does not open.
TEST(BwsBestand, BeschadigdeDatabaseGeeftGeenDeelVanEenTabel) {
    using tlm::toets::SqlitePaginas;
    struct Geval {
        const char* naam;
        std::function<bool(const QString&, const SqlitePaginas&)> beschadig;
        bool opent, receivedDataHeel, handRecordHeel;
    };
    const std::vector<Geval> gevallen = {
        {"heel", [](const QString&, const SqlitePaginas&) { return true; }, true, true, true},
        // A page amid the table's leaves: the walk has delivered rows before it.
        {"een pagina van de tabel genuld",
         [](const QString& p, const SqlitePaginas& s) {
             return tlm::toets::NulPagina(p, (s.wortel.at("ReceivedData") + s.wortel.at("HandRecord")) / 2, s.grootte);
         },
         true, false, true},
        {"de eerste pagina van de tabel genuld",
         [](const QString& p, const SqlitePaginas& s) { return tlm::toets::NulPagina(p, s.wortel.at("ReceivedData"), s.grootte); },
         true, false, true},
        {"afgekapt",
         [](const QString& p, const SqlitePaginas& s) {
             return tlm::toets::KapAf(p, qint64((s.wortel.at("HandRecord") + s.aantal) / 2) * s.grootte);
         },
         false, false, false},
        {"een pagina van een andere tabel genuld",
         [](const QString& p, const SqlitePaginas& s) {
             return tlm::toets::NulPagina(p, (s.wortel.at("HandRecord") + s.aantal) / 2 + 1, s.grootte);
         },
         true, true, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("vTLM - Zitting 1.bws"));
        MaakTweeTabellen(pad);
        const SqlitePaginas s = tlm::toets::LeesSqlitePaginas(pad);
        ASSERT_EQ(s.wortel.size(), 2u);
        ASSERT_GT(s.wortel.at("HandRecord") - s.wortel.at("ReceivedData"), 4) << "ReceivedData spans several pages";
        ASSERT_GT(s.aantal - s.wortel.at("HandRecord"), 4) << "HandRecord spans several pages";
        ASSERT_TRUE(g.beschadig(pad, s));
        const QString beschadigd = QStringLiteral("Het bestand '") + pad + QStringLiteral("' is beschadigd: ");
        QString fout;
        const auto db = OpenBwsBestand(pad, &fout);
        if (!g.opent) {
            EXPECT_FALSE(db);
            EXPECT_TRUE(fout.startsWith(beschadigd)) << fout.toStdString();
            continue;
        }
        ASSERT_TRUE(db) << fout.toStdString();
        for (const auto& [tabel, heel, eerste] : {std::tuple{"ReceivedData", g.receivedDataHeel, "r"},
                                                  std::tuple{"HandRecord", g.handRecordHeel, "h"}}) {
            SCOPED_TRACE(tabel);
            const auto t = db->leesTabel(QLatin1String(tabel));
            if (heel) {
                ASSERT_TRUE(t.has_value()) << t.reden().toStdString();
                EXPECT_FALSE(t.beschadigd());
                ASSERT_EQ(t->rijen.size(), size_t(kRijen));
                EXPECT_EQ(t->waarde(0, "Nr"), QLatin1String(eerste) + u'1');
                EXPECT_EQ(t->waarde(kRijen - 1, "Nr"), QLatin1String(eerste) + QString::number(kRijen));
            } else {
                EXPECT_FALSE(t.has_value());
                ASSERT_TRUE(t.beschadigd());
                EXPECT_TRUE(t.reden().startsWith(beschadigd + QStringLiteral("de tabel '") + QLatin1String(tabel) +
                                                 QStringLiteral("' kan niet helemaal worden gelezen")))
                    << t.reden().toStdString();
            }
        }
    }
}

// While another program writes the terminal database, it is said to be in use, with the way
// forward, not to be damaged: at the opening and at a table of a file opened before. Once the
// write is done, it reads whole, the new row with it.
TEST(BwsBestand, EenDatabaseDieWordtGeschrevenIsInGebruik) {
    const QString kNieuweRij = QStringLiteral("INSERT INTO ReceivedData VALUES ('r-nieuw', 'nog niet af')");
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("TLM00.bws"));
    MaakTweeTabellen(pad);
    const QString inGebruik = QStringLiteral("Het bestand '") + pad +
                              QStringLiteral("' is in gebruik: een ander programma schrijft er nu in, zodat het nu niet "
                                             "helemaal kan worden gelezen.\r\nProbeer het over enkele seconden opnieuw.");
    {
        tlm::toets::SqliteSchrijver terminal(pad, kNieuweRij);
        ASSERT_TRUE(terminal.bezig());
        QString fout;
        bool bezet = false;
        EXPECT_FALSE(OpenBwsBestand(pad, &fout, &bezet));
        EXPECT_TRUE(bezet);
        EXPECT_EQ(fout.toStdString(), inGebruik.toStdString());
    }
    QString fout;
    bool bezet = true;
    const auto db = OpenBwsBestand(pad, &fout, &bezet);
    ASSERT_TRUE(db) << fout.toStdString();
    EXPECT_FALSE(bezet);
    {
        tlm::toets::SqliteSchrijver terminal(pad, kNieuweRij);
        ASSERT_TRUE(terminal.bezig());
        const auto t = db->leesTabel(QStringLiteral("ReceivedData"));
        EXPECT_FALSE(t.has_value());
        EXPECT_TRUE(t.inGebruik());
        EXPECT_TRUE(t.beschadigd());   // nothing of it is used
        EXPECT_EQ(t.reden().toStdString(), inGebruik.toStdString());
        terminal.Klaar();
        const auto weer = db->leesTabel(QStringLiteral("ReceivedData"));
        ASSERT_TRUE(weer.has_value()) << weer.reden().toStdString();
        EXPECT_EQ(weer->rijen.size(), size_t(kRijen + 2));   // the rows of both writes
    }
    // A file that is damaged, with no write going on, is damaged still.
    const auto heel = db->leesTabel(QStringLiteral("HandRecord"));
    EXPECT_FALSE(heel.inGebruik());
}

// A Jet file that cannot be read whole while the program that has it open keeps its lock file
// beside it ("TLM00.ldb", in any letter case) is said to be in use; without that lock file it
// is damaged.
TEST(BwsBestand, EenJetBestandMetZijnSlotbestandIsInGebruik) {
    const QString bron = QDir::cleanPath(QStringLiteral(TLM_BRONMAP "/../shared/data/access/nwind.mdb"));
    if (!QFileInfo::exists(bron)) GTEST_SKIP() << "Access test files absent";
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "met slotbestand" : "zonder slotbestand");
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("TLM00.bws"));
        QFile in(bron);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        QFile uit(pad);
        ASSERT_TRUE(uit.open(QIODevice::WriteOnly));
        uit.write(in.read(4096 * 2));   // the header and one page: the catalogue is not there
        uit.close();
        if (open) {
            QFile slot(map.filePath(QStringLiteral("TLM00.LDB")));
            ASSERT_TRUE(slot.open(QIODevice::WriteOnly));
        }
        QString fout;
        bool bezet = !open;
        EXPECT_FALSE(OpenBwsBestand(pad, &fout, &bezet));
        EXPECT_EQ(bezet, open);
        if (open)
            EXPECT_EQ(fout, QStringLiteral("Het bestand '") + pad +
                                QStringLiteral("' is in gebruik: een ander programma heeft het open ('TLM00.LDB') en schrijft "
                                               "erin, zodat het nu niet helemaal kan worden gelezen.\r\nProbeer het over enkele "
                                               "seconden opnieuw; lukt het dan nog niet, dan is het bestand beschadigd."));
        else
            EXPECT_TRUE(fout.startsWith(QStringLiteral("Het bestand '") + pad + QStringLiteral("' is "))) << fout.toStdString();
        EXPECT_FALSE(fout.contains(QStringLiteral("in gebruik")) && !open) << fout.toStdString();
    }
}

// The fake source of the logic tests reads a table as damaged when told so.
TEST(BwsBestand, GeheugenbronKentBeschadigdeTabellen) {
    GeheugenAccess db;
    db.tabelLijst.push_back({QStringLiteral("leden"), {"id"}, {{"1"}}});
    db.beschadigd[QStringLiteral("Leden")] = QStringLiteral("stuk");
    const auto t = db.leesTabel(QStringLiteral("LEDEN"));
    EXPECT_FALSE(t.has_value());
    EXPECT_EQ(t.reden(), QStringLiteral("stuk"));
}

}  // namespace bwsbestand_test
