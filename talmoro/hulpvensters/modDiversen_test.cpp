#include "modDiversen.h"

#include "TestOmgeving.h"

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace moddiversen_test {

using namespace talmoro;

TEST(modDiversen, ProgrammasEnWaarschuwingen) {
    TestStaat t;
    t.st.BinMap = "/bin/suite";
    struct Geval {
        const char* knop;
        const char* programma;
        bool eindigt;
    } gevallen[] = {
        {"cmdRanking", "/bin/suite/Ranking", false},
        {"cmdQuadrilo", "/bin/suite/QuadriloNBB4", false},
        {"cmdStartZorkanNANO", "/bin/suite/Zorkan-N", true},
        {"cmdThuisFS", "/bin/suite/Vestrel-ZOD28", true},
    };
    for (const Geval& g : gevallen) {
        const modDiversen::Starter* s = modDiversen::StarterVan(g.knop);
        ASSERT_NE(nullptr, s) << g.knop;
        EXPECT_EQ(g.programma, modDiversen::Opdracht(t.st, *s).programma) << g.knop;
        EXPECT_TRUE(modDiversen::Opdracht(t.st, *s).argumenten.isEmpty());
        EXPECT_EQ(g.eindigt, s->eindigt) << g.knop;
    }
    // The results-site maker is an outside program in the data folder.
    EXPECT_EQ(t.pad("TLM_USS.exe"), modDiversen::Opdracht(t.st, *modDiversen::StarterVan("cmdTLMUSS")).programma);
    // A failed start warns with the real program name.
    t.env.processen.ontbrekend << "/bin/suite/QuadriloNBB4";
    EXPECT_FALSE(modDiversen::Start(t.st, *modDiversen::StarterVan("cmdQuadrilo")));
    EXPECT_EQ(QStringList({"Het programma 'QuadriloNBB4.exe' is niet te vinden."}), t.env.meldingen.teksten());
    t.env.processen.ontbrekend << "/bin/suite/NBBgaps";
    EXPECT_FALSE(modDiversen::StartNBBgaps(t.st));
    EXPECT_EQ("Het programma 'NBBgaps.exe' is niet te vinden.", t.env.meldingen.teksten().back());
}

TEST(modDiversen, ZittingTekst) {
    TestStaat t;
    EXPECT_EQ("...", modDiversen::ZittingTekst(t.st));
    t.st.ActieveZitting = "Demo dinsdag";
    EXPECT_EQ("Demo dinsdag", modDiversen::ZittingTekst(t.st));
    t.st.CompetitieModus = 1;
    t.st.ActieveCompetitie = "Voorjaar";
    t.st.ActCompRonde = 2;
    t.st.ActCompZitting = 3;
    EXPECT_EQ("Voorjaar Ronde-2 Zitting-3", modDiversen::ZittingTekst(t.st));
}

TEST(modDiversenDeathTest, EigenProcesEindigtMetCode0) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(modDiversen::BeeindigEigenProces(), ::testing::ExitedWithCode(0), "");
}

}  // namespace moddiversen_test
