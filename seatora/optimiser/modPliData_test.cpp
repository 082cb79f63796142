#include "TestStaat.h"
#include "modPliData.h"
#include "Toetsbestanden.h"
#include "Bestandskenmerk.h"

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

// A session's exports go together: when one of them cannot go (it carries the read-only mark),
// none goes, and that is said naming it; the session stays the last one done.
TEST(modPliData, ZittingVerwijderenGaatHeelOfNiet) {
    PdOpzet t;
    const QString lijn = t.pad("Plinto/Winter_2026/A");
    ASSERT_TRUE(platform::ZetAlleenLezen(lijn + "/R07C.pro", true));
    EXPECT_FALSE(modPliData::VerwijderZittingExports(t.st, lijn, 'R', 7));
    ASSERT_TRUE(platform::ZetAlleenLezen(lijn + "/R07C.pro", false));
    ASSERT_EQ(t.meldingen.teksten().size(), 1);
    const QString tekst = t.meldingen.teksten().first();
    EXPECT_TRUE(tekst.startsWith("De plintodata van Zitting 7 kon niet worden verwijderd; er is niets verwijderd.\r\n\r\n")) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains("R07C.pro")) << tekst.toStdString();
    for (const char* n : {"R07A.pro", "R07B.pro", "R07C.pro", "R07D.pro"}) EXPECT_TRUE(QFile::exists(lijn + "/" + n)) << n;
    EXPECT_EQ(modPliData::BepaalKetenStand(lijn, 'R', 4).klaar, 7);
    // Without the mark they all go.
    EXPECT_TRUE(modPliData::VerwijderZittingExports(t.st, lijn, 'R', 7));
    EXPECT_EQ(QDir(lijn).entryList({"R07*"}, QDir::Files | QDir::Hidden), QStringList());
    EXPECT_EQ(modPliData::BepaalKetenStand(lijn, 'R', 4).klaar, 6);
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

// The script takes the export's place in one step, as it is: one with the read-only mark (a
// club copied from a CD, the mark taken off the folder only) does so too, and is not left
// beside the export it became.
TEST(modPliData, ScriptWordtInEenStapDeExport) {
    PdOpzet t;
    const QString script = t.pad("Plinto/Winter_2026/A/R07A.vvv");
    t.schrijf("Plinto/Winter_2026/A/R07A.vvv", {"Indeling 2 1;"});
    ASSERT_TRUE(platform::ZetAlleenLezen(script, true));
    QString fout;
    EXPECT_TRUE(modPliData::ScriptWordtExport(t.pad("Plinto/Winter_2026/A"), "R07A", &fout)) << fout.toStdString();
    EXPECT_EQ(t.lees("Plinto/Winter_2026/A/R07A.pro"), QByteArray("Indeling 2 1;\r\n"));
    EXPECT_FALSE(QFileInfo::exists(script));
    // An export with the mark is not replaced: both stay as they were, and that is said.
    const QString uit = t.pad("Plinto/Winter_2026/A/R07B.pro");
    t.schrijf("Plinto/Winter_2026/A/R07B.vvv", {"Indeling 3 4;"});
    ASSERT_TRUE(platform::ZetAlleenLezen(uit, true));
    EXPECT_FALSE(modPliData::ScriptWordtExport(t.pad("Plinto/Winter_2026/A"), "R07B", &fout));
    ASSERT_TRUE(platform::ZetAlleenLezen(uit, false));
    EXPECT_TRUE(fout.contains("R07B.pro")) << fout.toStdString();
    EXPECT_EQ(t.lees("Plinto/Winter_2026/A/R07B.pro"), QByteArray("x\r\n"));
    EXPECT_EQ(t.lees("Plinto/Winter_2026/A/R07B.vvv"), QByteArray("Indeling 3 4;\r\n"));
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
