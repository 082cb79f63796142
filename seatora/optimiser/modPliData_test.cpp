#include "TestStaat.h"
#include "modPliData.h"
#include "Toetsbestanden.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace modplidata_test {

using namespace seatora;

struct PdOpzet : TestStaat {
    PdOpzet() {
        st.PlintoMap = pad("Plinto");
        for (int s = 1; s <= 7; ++s)
            for (QChar l : QString("ABCD")) schrijf(QString("Plinto/Winter_2026/A/R%1%2.pro").arg(s, 2, 10, QChar('0')).arg(l), {"x"});
        schrijf("Plinto/Winter_2026/ParenA.txt", {" 125 "});
        schrijf("Plinto/Voorjaar/A/R01A.pro", {"x"});
    }
};

TEST(modPliData, LaatsteZittingEnVerwijderen) {
    PdOpzet t;
    const QString lijn = t.pad("Plinto/Winter_2026/A");
    EXPECT_EQ(modPliData::BepaalLaatsteZitting(lijn, 'R'), 7);
    EXPECT_EQ(modPliData::LaatsteTekst(7), "(Laatste was: 7)");
    EXPECT_TRUE(modPliData::VerwijderZittingExports(t.st, lijn, 'R', 7));
    EXPECT_EQ(modPliData::BepaalLaatsteZitting(lijn, 'R'), 6);
    EXPECT_EQ(t.meldingen.teksten().value(0), "Verwijderd: plintodata van Zitting 7!");
    EXPECT_EQ(modPliData::BepaalLaatsteZitting(t.pad("Plinto/Leeg/A"), 'R'), 0);
    EXPECT_TRUE(modPliData::VerwijderZittingExports(t.st, t.pad("Plinto/Leeg/A"), 'R', 0));
    EXPECT_EQ(t.meldingen.teksten().value(1), "Verwijderd: plintodata van Zitting 0!");

    // A refused run takes away what it wrote, not the exports made before it.
    t.schrijf("Plinto/Winter_2026/A/R06A.vvv", {"x"});
    EXPECT_TRUE(modPliData::VerwijderGeschreven(lijn, {"R06A.vvv"}).isEmpty());
    EXPECT_FALSE(QFile::exists(lijn + "/R06A.vvv"));
    EXPECT_TRUE(QFile::exists(lijn + "/R06A.pro"));
}

TEST(modPliData, RankingDataAlleenVanDeCompetitie) {
    PdOpzet t;
    // No competition chosen: refused, the optimiser folder stays whole.
    EXPECT_FALSE(modPliData::VerwijderRankingData(t.st, ""));
    EXPECT_FALSE(modPliData::VerwijderRankingData(t.st, ".."));
    EXPECT_TRUE(QFile::exists(t.pad("Plinto/Winter_2026/ParenA.txt")));
    EXPECT_TRUE(modPliData::VerwijderRankingData(t.st, "Winter 2026"));
    EXPECT_FALSE(QDir(t.pad("Plinto/Winter_2026")).exists());
    EXPECT_TRUE(QFile::exists(t.pad("Plinto/Voorjaar/A/R01A.pro")));
}

TEST(modPliData, Synchroniseren) {
    PdOpzet t;
    EXPECT_FALSE(modPliData::MagSynchroniseren(t.st, 5, 4));
    EXPECT_TRUE(t.meldingen.teksten().value(0).startsWith("Het zittingnummer is te hoog!"));
    EXPECT_TRUE(modPliData::MagSynchroniseren(t.st, 4, 4));
    t.schrijf("Plinto/Winter_2026/A/R07A.vvv", {"Indeling 1 2;"});
    ASSERT_TRUE(modPliData::ScriptWordtExport(t.pad("Plinto/Winter_2026/A"), "R07A"));
    EXPECT_EQ(t.lees("Plinto/Winter_2026/A/R07A.pro"), QByteArray("Indeling 1 2;\r\n"));
    EXPECT_FALSE(QFile::exists(t.pad("Plinto/Winter_2026/A/R07A.vvv")));
}

// A synchronised line whose script does not read to its end makes no export of what was read:
// the old export and the script stay, and the reason names the script.
TEST(modPliData, ScriptMetLeesfoutWordtGeenExport) {
    PdOpzet t;
    const QString script = t.pad("Plinto/Winter_2026/A/R07A.vvv");
    ASSERT_TRUE(tlm::toets::MaakLeesfoutBestand(script));
    QString fout;
    EXPECT_FALSE(modPliData::ScriptWordtExport(t.pad("Plinto/Winter_2026/A"), "R07A", &fout));
    EXPECT_TRUE(fout.startsWith("Het bestand '" + script + "' kan niet helemaal worden gelezen (")) << fout.toStdString();
    EXPECT_EQ(t.lees("Plinto/Winter_2026/A/R07A.pro"), QByteArray("x\r\n"));
    EXPECT_TRUE(QFileInfo(script).isSymLink());
}

// A ranking competition named as a folder the optimiser keeps for itself, or as a
// competition round's folder: its data is not removed, and the folder stays whole.
TEST(modPliData, EigenMappenWordenNietVerwijderd) {
    struct Geval {
        const char* competitie;
        const char* map;
        bool eigen;
    };
    const Geval gevallen[] = {{"Schema", "Schema", true},           {"indeling", "Indeling", true},
                              {"Winter Ronde2", "Winter_Ronde2", true}, {"Demo_najaar_ronde12", "Demo_najaar_ronde12", true},
                              {"Schema 2026", "Schema_2026", false},  {"Ronde 2", "Ronde_2", false},
                              {"Indelingen", "Indelingen", false}};
    for (const Geval& g : gevallen) {
        PdOpzet t;
        t.schrijf(QString("Plinto/%1/N108_Howell_8_paren.txt").arg(g.map), {"x"});
        const QString fout = modPliData::EigenMapFout(g.competitie);
        EXPECT_EQ(!fout.isEmpty(), g.eigen) << g.competitie;
        EXPECT_EQ(modPliData::VerwijderRankingData(t.st, g.competitie), !g.eigen) << g.competitie;
        EXPECT_EQ(QFile::exists(t.pad(QString("Plinto/%1/N108_Howell_8_paren.txt").arg(g.map))), g.eigen) << g.competitie;
        if (g.eigen) {
            EXPECT_TRUE(fout.startsWith(QString("De map van de Ranking-competitie '%1' in de Plinto-map (%2) is een map die Plinto zelf gebruikt.")
                                            .arg(g.competitie, QString(g.competitie).replace(' ', '_'))))
                << fout.toStdString();
            EXPECT_EQ(t.meldingen.teksten(), QStringList{fout});
        }
    }
}

}  // namespace modplidata_test
