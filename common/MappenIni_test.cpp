#include "MappenIni.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "Bestanden.h"

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace mappenini_test {

// A value keeps no blanks or tabs an editor left around it: "Demo dinsdag " is the session
// "Demo dinsdag".
TEST(MappenIni, KeysMatchInAnyCaseValueTrimmedLaterLineWins) {
    const auto m = tlm::LeesMappenIniRegels({
        "actcom=Voorjaar", "TLMmap=/club", "COMMAP=/club/Comps\t", "Clubna= De Demo ",
        "ACTCOMX=no key", "ActCRo=2 ", "ActCZi=3", "Compet=1", "NBBSLMAP=NBB4-VTzittingSlems",
        "ACTZIT=Demo dinsdag \t ", "ACTCOM=Najaar=2", "WIN2PDF=0", "rommel"});
    EXPECT_EQ(m.ACTCOM, "Najaar=2");  // later line wins, value after the first "="
    EXPECT_EQ(m.TLMMAP, "/club");
    EXPECT_EQ(m.COMMAP, "/club/Comps");
    EXPECT_EQ(m.CLUBNA, "De Demo");
    EXPECT_EQ(m.ACTZIT, "Demo dinsdag");
    EXPECT_EQ(m.NBBSLMAP, "NBB4-VTzittingSlems");
    EXPECT_TRUE(m.competitie());
    EXPECT_EQ(m.ronde(), 2);
    EXPECT_EQ(m.zitting(), 3);
    EXPECT_EQ(tlm::LeesMappenIniRegels({"actcom=Voorjaar"}).ACTCOM, "Voorjaar");
}

TEST(MappenIni, DevelopmentFolderMarkerTakesTheParent) {
    struct Geval { const char* map; const char* merk; const char* pad; };
    const Geval gevallen[] = {
        {"C:\\Primset-bron\\bin", "Primset", "C:\\Primset-bron\\Mappen.ini"},
        {"/home/club/PRIMSET/bin", "Primset", "/home/club/PRIMSET/Mappen.ini"},
        {"/home/club/tlm", "Primset", "/home/club/tlm/Mappen.ini"},
        {"/home/Source Publish/x", "Source Publish", "/home/Source Publish/Mappen.ini"},
        {"/club/", "", "/club/Mappen.ini"},
    };
    for (const auto& g : gevallen) EXPECT_EQ(tlm::MappenIniPad(g.map, g.merk), g.pad) << g.map;
}

// A club folder that lies below a folder whose name holds a program's marker keeps its own
// Mappen.ini; the program's own source folder (its name holds the marker, or it has no file
// and its parent has) takes the parent's.
TEST(MappenIni, HetMerkGeldtAlleenVoorDeBronmapZelf) {
    QTemporaryDir d;
    const QString b = d.path();
    const auto maak = [](const QString& map, bool metIni) {
        ASSERT_TRUE(QDir().mkpath(map));
        if (metIni) ASSERT_TRUE(tlm::SchrijfRegelsAtomair(map + "/Mappen.ini", {"TLMmap=."}));
    };
    maak(b + "/Club Webkalo-site/club", true);
    maak(b + "/ouder met/Quadrilo-club/club", true);
    maak(b + "/ouder met/Quadrilo-club", true);
    maak(b + "/bron", true);
    maak(b + "/bron/webkalo", false);
    maak(b + "/bron/absentfetch-bron", false);
    maak(b + "/bron/absentfetch-bron/bin", false);
    maak(b + "/alleen/Webkalo", true);
    struct Geval { QString map; const char* merk; QString pad; };
    const Geval gevallen[] = {
        {b + "/Club Webkalo-site/club", "WEBKALO", b + "/Club Webkalo-site/club/Mappen.ini"},
        {b + "/Club Webkalo-site/club/", "WEBKALO", b + "/Club Webkalo-site/club/Mappen.ini"},
        {b + "/ouder met/Quadrilo-club/club", "QUADRILO", b + "/ouder met/Quadrilo-club/club/Mappen.ini"},
        {b + "/bron/webkalo", "WEBKALO", b + "/bron/Mappen.ini"},
        {b + "/bron/absentfetch-bron", "ABSENTFETCH", b + "/bron/Mappen.ini"},
        {b + "/alleen/Webkalo", "WEBKALO", b + "/alleen/Webkalo/Mappen.ini"},
    };
    for (const auto& g : gevallen) EXPECT_EQ(tlm::MappenIniPad(g.map, g.merk), g.pad) << g.map.toStdString();
}

TEST(MappenIni, MissingFileGivesNothing) {
    QTemporaryDir d;
    EXPECT_FALSE(tlm::LeesMappenIni(d.filePath("Mappen.ini")));
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(d.filePath("MAPPEN.INI"), {"ACTCOM=Voorjaar"}));
    const auto m = tlm::LeesMappenIni(d.filePath("Mappen.ini"));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->ACTCOM, "Voorjaar");
}

TEST(MappenIni, RelativeFoldersAreTakenFromTheFilesFolder) {
    QTemporaryDir d;
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(d.filePath("Mappen.ini"),
                                          {"TLMmap=.", "COMMAP=Comps", "ZITmap=/abs/Zittingen", "WINMAP=C:\\Docs"}));
    const auto m = tlm::LeesMappenIni(d.filePath("Mappen.ini"));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->TLMMAP, QDir::cleanPath(d.path()));
    EXPECT_EQ(m->COMMAP, QDir::cleanPath(d.path()) + "/Comps");
    EXPECT_EQ(m->ZITMAP, "/abs/Zittingen");
    EXPECT_EQ(m->WINMAP, "C:\\Docs");
}

TEST(MappenIni, RegisterKeysAndTheirRelativeFolders) {
    QTemporaryDir d;
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(d.filePath("Mappen.ini"),
                                          {"APPEXE=Talmoro", "ADMMap=Admin", "INDMAP=/abs/Ind", "NEWPAGR=1",
                                           "ZOD28UIT=0", "ODKEYS=#ODNBB28#", "ODKEYS=#ODNBB4SP#"}));
    const auto m = tlm::LeesMappenIni(d.filePath("Mappen.ini"));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->APPEXE, "Talmoro");
    EXPECT_EQ(m->ADMMAP, QDir::cleanPath(d.path()) + "/Admin");
    EXPECT_EQ(m->INDMAP, "/abs/Ind");
    EXPECT_EQ(m->NEWPAGR, "1");
    EXPECT_EQ(m->ZOD28UIT, "0");
    EXPECT_EQ(m->ODKEYS, "#ODNBB4SP#");
}

}  // namespace mappenini_test
