/*
 * Holds the Access reader to two real databases from the shared data folder, to spoiled copies of
 * one of them and to a table kept in memory. A test that needs a shared database skips itself
 * where the file is absent. Several tests call leesTabel without open() before it, so the reader
 * must open the file by itself. The shared files are only read; damage is done to copies in a
 * temporary folder.
 */
#include "AccessBestand.h"
#include "NederlandseTaal.h"

#include <cstdio>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace accessbestand_test {

using namespace platform;

namespace {
QString Testbestand(const char* naam) {
    return QDir::cleanPath(QStringLiteral(TLM_BRONMAP "/../shared/data/access/") + QString::fromLatin1(naam));
}
// GTEST_SKIP returns from the function it stands in, so this belongs in the test body itself: from
// a helper, only the helper would end.
#define VEREIS_BESTAND(p)                                                                          \
    if (!QFileInfo::exists(p)) GTEST_SKIP() << "Access test files not found at " << p.toStdString() \
                                            << " (the shared data folder is absent)";
}  // namespace

TEST(AccessBestand, Jet3TabellenEnCodetabel) {
    const QString pad = Testbestand("nwind.mdb");
    VEREIS_BESTAND(pad);
    AccessBestand db(pad);
    ASSERT_TRUE(db.open()) << db.fout().toStdString();
    const QStringList t = db.tabellen();
    EXPECT_TRUE(t.contains(QStringLiteral("Shippers")));
    // Jet 3 keeps text in a single-byte code page, so the "ä" is right only when the reader
    // decodes names by that page.
    EXPECT_TRUE(t.contains(QStringLiteral("Umsätze")));
    EXPECT_TRUE(std::none_of(t.begin(), t.end(), [](const QString& n) { return n.startsWith("MSys"); }));
    ASSERT_TRUE(db.leesTabel(QStringLiteral("umsätze")).has_value());  // case ignored, non-ASCII name
}

TEST(AccessBestand, RijenAlsTekstOpKolomnaamFilterEnVolgorde) {
    const QString pad = Testbestand("nwind.mdb");
    VEREIS_BESTAND(pad);
    AccessBestand db(pad);
    auto t = db.leesTabel(QStringLiteral("SHIPPERS"));
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(QStringList({"ShipperID", "CompanyName", "Phone"}), t->kolommen);
    ASSERT_EQ(3u, t->rijen.size());
    EXPECT_EQ(QStringLiteral("Speedy Express"), t->waarde(0, QStringLiteral("companyname")));
    EXPECT_EQ(QStringLiteral("(503) 555-3199"), t->waarde(1, QStringLiteral("Phone")));
    AccessTabel f = t->filter([](const AccessTabel& tb, size_t r) { return tb.waarde(r, "ShipperID") != "2"; });
    f.sorteer(QStringLiteral("CompanyName"));
    // Three rows less the one with ShipperID 2 leaves two, and "Federal Shipping" comes before
    // "Speedy Express" by name, so row 0 shows the sorting.
    ASSERT_EQ(2u, f.rijen.size());
    EXPECT_EQ(QStringLiteral("Federal Shipping"), f.waarde(0, QStringLiteral("CompanyName")));
    EXPECT_FALSE(db.leesTabel(QStringLiteral("Bestaatniet")).has_value());
}

// A number column of an outside party's file reads with a point on a Dutch machine as well,
// and another program part that writes numbers afterwards still writes them the Dutch way.
TEST(AccessBestand, GetallenGelijkInElkeTaal) {
    const QString pad = Testbestand("nwind.mdb");
    VEREIS_BESTAND(pad);
    tlm::toets::NederlandseTaal nl;
    TLM_VEREIS_NEDERLANDSE_TAAL(nl);
    AccessBestand db(pad);
    const auto t = db.leesTabel(QStringLiteral("Order Details"));
    ASSERT_TRUE(t.has_value());
    QStringList kortingen;
    for (size_t r = 0; r < t->rijen.size() && kortingen.size() < 2; ++r)
        if (t->waarde(r, "OrderID") == "10250") kortingen << t->waarde(r, "UnitPrice") + u'/' + t->waarde(r, "Discount");
    // Money carries the four decimals of an Access currency value; 0.15000001 is the
    // single-precision number nearest 0.15 (about 0.150000006) at eight significant digits.
    EXPECT_EQ(QStringList({"7.7000/0", "42.4000/0.15000001"}), kortingen);
    char buf[16];
    // snprintf follows the locale of the C library: a reader that switched it to the plain one and
    // left it so would give "0.5" here.
    std::snprintf(buf, sizeof buf, "%.1f", 0.5);
    EXPECT_STREQ("0,5", buf);
}

TEST(AccessBestand, Jet4Datums) {
    const QString pad = Testbestand("DateTestDatabase.mdb");
    VEREIS_BESTAND(pad);
    AccessBestand db(pad);
    auto t = db.leesTabel(QStringLiteral("DateTest"));
    ASSERT_TRUE(t.has_value());
    ASSERT_GE(t->rijen.size(), 1u);
    EXPECT_EQ(QStringLiteral("Hello"), t->waarde(0, QStringLiteral("LongTextCol")));
    EXPECT_TRUE(t->waarde(0, QStringLiteral("DateCol")).startsWith(QStringLiteral("2021-12-02")))
        << t->waarde(0, QStringLiteral("DateCol")).toStdString();
}

TEST(AccessBestand, OntbrekendOfGeenDatabase) {
    QTemporaryDir map;
    AccessBestand weg(map.filePath(QStringLiteral("weg.mdb")));
    EXPECT_FALSE(weg.open());
    EXPECT_TRUE(weg.fout().contains(QStringLiteral("niet gevonden")));
    QFile f(map.filePath(QStringLiteral("rommel.mdb")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    AccessBestand rommel(f.fileName());
    EXPECT_FALSE(rommel.open());
    EXPECT_TRUE(rommel.tabellen().isEmpty());
    EXPECT_FALSE(rommel.leesTabel(QStringLiteral("leden")).has_value());
}

// A table of an outside party's file is read whole or not at all. Jet pages are 2048 bytes
// in this file; page 420 holds rows of Order Details, page 450 rows of Orders, and the
// first 1000000 bytes end amid the pages of Orders.
TEST(AccessBestand, BeschadigdeDatabaseGeeftGeenDeelVanEenTabel) {
    const QString bron = Testbestand("nwind.mdb");
    VEREIS_BESTAND(bron);
    struct Geval {
        const char* naam;
        int nulPagina;         // 0: none
        qint64 lengte;         // 0: whole
        const char* tabel;
        size_t rijen;          // 0: damaged
    };
    // The first case proves the row count of the whole file, so that a failure further on comes
    // from the damage; the last shows that a spoiled page of Orders does not cost Order Details
    // its rows.
    const Geval gevallen[] = {
        {"heel", 0, 0, "Order Details", 2155},
        {"een pagina van de tabel genuld", 420, 0, "Order Details", 0},
        {"afgekapt", 0, 1000000, "Orders", 0},
        {"een pagina van een andere tabel genuld", 450, 0, "Order Details", 2155},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("Members.mdb"));
        ASSERT_TRUE(QFile::copy(bron, pad));
        // The copy takes over the permissions of its source, and a read-only copy could not be
        // opened for writing below.
        QFile::setPermissions(pad, QFile::ReadOwner | QFile::WriteOwner);
        if (g.nulPagina) {
            QFile f(pad);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            // Pages count from 0: page 420 starts at byte 420 * 2048 = 860160. ReadWrite does not
            // truncate, so the rest of the file and its length stay as they were.
            ASSERT_TRUE(f.seek(qint64(g.nulPagina) * 2048));
            ASSERT_EQ(f.write(QByteArray(2048, '\0')), 2048);
        }
        if (g.lengte) ASSERT_TRUE(QFile::resize(pad, g.lengte));
        AccessBestand db(pad);
        // Opening must succeed in each case, the damaged ones too; the damage comes out only when
        // the table is read.
        ASSERT_TRUE(db.open()) << db.fout().toStdString();
        const auto t = db.leesTabel(QLatin1String(g.tabel));
        if (g.rijen) {
            ASSERT_TRUE(t.has_value()) << t.reden().toStdString();
            EXPECT_EQ(t->rijen.size(), g.rijen);
        } else {
            EXPECT_FALSE(t.has_value());
            EXPECT_TRUE(t.reden().startsWith(QStringLiteral("Het bestand '") + pad + QStringLiteral("' is beschadigd: de tabel '") +
                                             QLatin1String(g.tabel) + QStringLiteral("' kan niet helemaal worden gelezen")))
                << t.reden().toStdString();
        }
    }
}

TEST(AccessBestand, GeheugenTabellenVoorLogica) {
    GeheugenAccess db;
    db.tabelLijst.push_back({QStringLiteral("leden"), {"lidnr", "naam"}, {{"12", "Smit"}, {"7", "Bos"}}});
    auto t = db.leesTabel(QStringLiteral("LEDEN"));
    ASSERT_TRUE(t.has_value());
    // As text "12" comes before "7" and Smit would stay in front; with the second argument true,
    // Bos (7) must come first.
    t->sorteer(QStringLiteral("lidnr"), true);
    EXPECT_EQ(QStringLiteral("Bos"), t->waarde(0, QStringLiteral("naam")));
}

}  // namespace accessbestand_test
