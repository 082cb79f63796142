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

// The main program of one computer rewrites the file with its own lines in their order, the
// computer that wrote them and that computer's own folders; what else the file held stays: the
// other computer's folders, a key of another program or version, a remark. Lines of this
// computer's own an earlier write left (in any letter case) go.
TEST(MappenIni, EenComputerSchrijftDeZijneEnLaatDeRestStaan) {
    const QStringList bestaand = {"TLMmap=Z:\\Bridge\\Club", "ZITmap=Z:\\Bridge\\Club\\Zittingen",
                                  "WINMAP=C:\\Users\\Zaal\\Documents", "STAOPH=0", "TLMpc=pc-zaal",
                                  "TLMmap@pc-zaal=Z:\\Bridge\\Club", "WINMAP@pc-zaal=C:\\Users\\Zaal\\Documents",
                                  "TLMmap@PC-BAR=/oude/plek", "winmap@pc-bar=/oude/plek/Documenten", "; opmerking", "",
                                  "ZITmap=/nog/een", "   "};
    const QStringList eigen = {"TLMmap=/srv/club", "ZITmap=/srv/club/Zittingen", "WINMAP=/home/bar/Documents"};
    const QStringList verwacht = {"TLMmap=/srv/club", "ZITmap=/srv/club/Zittingen", "WINMAP=/home/bar/Documents",
                                  "TLMpc=pc-bar", "TLMmap@pc-bar=/srv/club", "WINMAP@pc-bar=/home/bar/Documents",
                                  "STAOPH=0", "TLMmap@pc-zaal=Z:\\Bridge\\Club", "WINMAP@pc-zaal=C:\\Users\\Zaal\\Documents",
                                  "; opmerking"};
    const QStringList uit = tlm::MappenIniRegelsVanComputer(bestaand, eigen, "pc-bar");
    EXPECT_EQ(uit, verwacht) << uit.join(" | ").toStdString();
    // And read back: the flat values are pc-bar's, each computer's own kept apart.
    const auto m = tlm::LeesMappenIniRegels(uit);
    EXPECT_EQ(m.TLMMAP, "/srv/club");
    EXPECT_EQ(m.TLMPC, "pc-bar");
    EXPECT_FALSE(m.VanAndereComputer("PC-bar"));
    EXPECT_TRUE(m.VanAndereComputer("pc-zaal"));
    ASSERT_TRUE(m.VanComputer("pc-zaal"));
    EXPECT_EQ(m.VanComputer("pc-zaal")->TLMMAP, "Z:\\Bridge\\Club");
    EXPECT_EQ(m.VanComputer("PC-ZAAL")->WINMAP, "C:\\Users\\Zaal\\Documents");
    ASSERT_TRUE(m.VanComputer("pc-bar"));
    EXPECT_EQ(m.VanComputer("pc-bar")->WINMAP, "/home/bar/Documents");
    EXPECT_FALSE(m.VanComputer("pc-keuken"));
    // The same computer again: the same lines.
    EXPECT_EQ(tlm::MappenIniRegelsVanComputer(uit, eigen, "pc-bar"), verwacht);
    // A file without computers (an older version) names no writer and no computer's own.
    const auto oud = tlm::LeesMappenIniRegels({"TLMmap=/club", "WINMAP=/docs"});
    EXPECT_TRUE(oud.TLMPC.isEmpty());
    EXPECT_TRUE(oud.computers.isEmpty());
    EXPECT_FALSE(oud.VanAndereComputer("pc-bar"));
}

// A computer's name with characters a key cannot hold stands as in a file name; the line is
// one an older reader takes for a key it does not know.
TEST(MappenIni, EenComputernaamMetVreemdeTekensInDeSleutel) {
    EXPECT_EQ(tlm::MappenIniComputerSleutel("TLMmap=", "Zaal PC=1"), "TLMmap@Zaal%20PC%3D1=");
    const QStringList uit = tlm::MappenIniRegelsVanComputer({}, {"TLMmap=/club", "WINMAP=/docs"}, "Zaal PC=1");
    EXPECT_EQ(uit, (QStringList{"TLMmap=/club", "WINMAP=/docs", "TLMpc=Zaal%20PC%3D1", "TLMmap@Zaal%20PC%3D1=/club",
                                "WINMAP@Zaal%20PC%3D1=/docs"}));
    const auto m = tlm::LeesMappenIniRegels(uit + QStringList{"TLMmap@=/leeg", "@pc=/x"});
    EXPECT_EQ(m.TLMMAP, "/club");
    EXPECT_EQ(m.WINMAP, "/docs");
    ASSERT_EQ(m.computers.size(), 1);
    EXPECT_EQ(m.VanComputer("Zaal PC=1")->TLMMAP, "/club");
    EXPECT_FALSE(m.VanAndereComputer("Zaal PC=1"));
    // A computer with no name writes no lines of its own, and names no writer.
    EXPECT_EQ(tlm::MappenIniRegelsVanComputer({"TLMpc=pc-zaal"}, {"TLMmap=/club"}, ""),
              (QStringList{"TLMmap=/club", "TLMpc="}));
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
