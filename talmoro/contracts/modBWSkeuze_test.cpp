/*
 * Checks the parsing and naming functions with tables of literal cases, and the listing with small
 * databases made in a temporary folder. The folder test steers the results through environment
 * variables.
 */
#include "modBWSkeuze.h"

#include "BwsBestand.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modbwskeuze_test {

namespace modbwskeuzetest {

using namespace modBWSkeuze;

TEST(BWSkeuze, JuisteCompZitting) {
    // The failing rows each miss one condition: another session number, no opening bracket,
    // brackets in reverse order, no dash. The last row shows that spaces around the numbers do not
    // matter.
    const struct {
        const char* tekst;
        int ronde, zitting;
        bool juist;
    } gevallen[] = {{"Competitie (3-2)", 3, 2, true}, {"Competitie (3-2)", 3, 1, false}, {"3-2)", 3, 2, false},
                    {")3-2(", 3, 2, false},          {"(32)", 3, 2, false},             {"x ( 3 - 2 ) y", 3, 2, true}};
    for (const auto& g : gevallen)
        EXPECT_EQ(g.juist, JuisteCompZitting(QString::fromLatin1(g.tekst), g.ronde, g.zitting)) << g.tekst;
}

TEST(BWSkeuze, NamenEnDatums) {
    // The outer spaces are trimmed before the replacement, so they leave no underscores behind.
    EXPECT_EQ(QStringLiteral("A_B"), BWSzitNaam(" A/B "));
    EXPECT_EQ(QStringLiteral("a_b_c_d_e_f_g_h_i"), BWSzitNaam("a\\b:c*d?e\"f<g>h|i"));
    EXPECT_EQ(QStringLiteral("a_b"), BWSzitNaam(QStringLiteral("a\tb")));
    EXPECT_EQ(QStringLiteral("05-03-2023"), BWSDatum("2023-03-05 00:00:00"));
    EXPECT_EQ(QStringLiteral("05-03-2023"), BWSDatum("5-3-2023"));
    EXPECT_EQ(QStringLiteral("geen"), BWSDatum("geen"));
    EXPECT_EQ(QStringLiteral("05mrt2023"), BWSDatumKort("2023-03-05"));
    EXPECT_EQ(QStringLiteral("I-3 maart.bws"), BepaalBwsOrgNaam("Clubavond (I-3 maart).bws"));
    EXPECT_EQ(QStringLiteral("Clubavond.bws"), BepaalBwsOrgNaam("Clubavond.bws"));
    // A missing closing bracket is accepted: what follows the "(" becomes the name.
    EXPECT_EQ(QStringLiteral("b.bws"), BepaalBwsOrgNaam("a (b"));
}

TEST(BWSkeuze, WelkeBestandenWordenAangeboden) {
    const struct {
        const char* naam;
        bool vt, comp, over;
    } gevallen[] = {{"V20240312.bws", false, false, true}, {"i-zitting.bws", false, false, true},
                    {"TEMP.BWS", false, false, true},      {"temp.bws", true, false, true},
                    {"Z-avond.bws", false, false, false},  {"Z-avond.bws", false, true, true},
                    {"V20240312.bws", true, false, false}, {"i-zitting.bws", true, false, true},
                    {"Clubavond.bws", false, true, false}};
    for (const auto& g : gevallen)
        EXPECT_EQ(g.over, SlaBestandOver(QString::fromLatin1(g.naam), g.vt, g.comp)) << g.naam;
}

// Writes a database with one table, Session; each entry of `rijen` is a row with its fields split
// by "|". The function returns void because ASSERT_TRUE needs that, and a failure leaves only this
// helper, not the calling test.
void MaakSessie(const QString& pad, const QStringList& rijen) {
    ASSERT_TRUE(platform::MaakSqliteBestand(pad, "[Session] Name|Date|Time\n" + rijen.join(u'\n')));
}

TEST(BWSkeuze, LijstNieuwsteEerstEnAlleenAangebodenKeuzes) {
    QTemporaryDir map;
    // The time field carries a date of its own here, which must not reach the stamp.
    MaakSessie(map.filePath("Feb.bws"), {"Februari|2024-02-12 00:00:00|1899-12-30 19:30:00"});
    // Two rows in one file, entered with the earlier first, so that the list has to reverse them.
    MaakSessie(map.filePath("Mrt.bws"), {"Maart vroeg|2024-03-05|13:00", "Maart laat|2024-03-05|19:30"});
    MaakSessie(map.filePath("V20240312.bws"), {"Verborgen|2024-03-12|19:30"});
    // Plain text under a database name: it has to be reported as unreadable without ending the
    // listing of the others.
    QFile rommel(map.filePath("Kapot.bws"));
    ASSERT_TRUE(rommel.open(QIODevice::WriteOnly));
    rommel.write("rommel");
    rommel.close();

    const auto l = LijstBWSbestanden(map.path(), false, false);
    // Three lines from two files: the V file is skipped before it is opened, so it appears neither
    // here nor among the unreadable ones.
    ASSERT_EQ(3, l.regels.size());
    EXPECT_EQ(QStringLiteral("2024030519:30:00  05mrt2024  Maart laat  #Mrt.bws"), l.regels[0]);
    EXPECT_TRUE(l.regels[1].contains("Maart vroeg"));
    EXPECT_EQ(QStringLiteral("2024021219:30:00  12feb2024  Februari  #Feb.bws"), l.regels[2]);
    EXPECT_EQ(QStringList{"Kapot.bws"}, l.onleesbaar);

    EXPECT_EQ(map.filePath("Feb.bws"), PadVanKeuze(map.path(), l.regels[2], l.regels));
    EXPECT_TRUE(PadVanKeuze(map.path(), "#../../etc/passwd", l.regels).isEmpty());   // typed, not offered
}

TEST(BWSkeuze, MappenUitDeOmgeving) {
    // The variables belong to the whole process, so the order of the steps matters: each later
    // expectation builds on what has been set or removed before it.
    qputenv("localappdata", "/l");
    qputenv("userprofile", "/u");
    EXPECT_EQ(QStringLiteral("/l/NBB-Rekenprogramma-4/BwsData"), BWSkeuzeMap(4, false, "/d"));
    EXPECT_EQ(QStringLiteral("/l/Bridge-It-5/BwsData"), BWSkeuzeMap(4, true, "/d"));
    EXPECT_EQ(QStringLiteral("/u/Desktop/Bwsdata"), BWSkeuzeMap(2, true, "/d"));
    EXPECT_EQ(QStringLiteral("/d/Bridge-It/BWSdata"), BWSkeuzeMap(1, true, "/d"));
    // The exchange folders gathered: the federation program's folder stays in the Documents folder.
    EXPECT_EQ(QStringLiteral("/d/NBB-Rekenprogramma/BWSdata"), BWSkeuzeMap(1, false, "/d/TLM-ImportExport"));
    qunsetenv("localappdata");
    qunsetenv("LOCALAPPDATA");
    qunsetenv("USERPROFILE");
    // without local application data: the one in the profile folder
    EXPECT_EQ(QStringLiteral("/u/AppData/Local/NBB-Rekenprogramma/BwsData"), BWSkeuzeMap(3, false, "/d"));
    // With the profile variable gone as well, the home folder takes its place.
    qunsetenv("userprofile");
    EXPECT_EQ(QDir::homePath() + QStringLiteral("/Desktop/Bwsdata"), BWSkeuzeMap(2, false, "/d"));
}

}  // namespace modbwskeuzetest

}  // namespace modbwskeuze_test
