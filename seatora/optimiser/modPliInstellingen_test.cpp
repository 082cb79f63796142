/*
 * Checks the optimiser settings against real files: a table of inputs for loading, a load and save
 * that must reproduce the file byte for byte, and a save that must fail. Each case starts from a
 * new PliOpzet, so no setting carries over from one to the next.
 */
#include "TestStaat.h"
#include "modPliInstellingen.h"

#include <gtest/gtest.h>

namespace modpliinstellingen_test {

using namespace seatora;

// The path is derived after PlintoMap is set, and the folder is made so that files can be written
// in it. "eerder" and 1 are recognisable starting values: a case that still finds them shows that
// loading left those two settings alone.
struct PliOpzet : TestStaat {
    PliOpzet() {
        st.PlintoMap = pad("Plinto");
        QDir().mkpath(st.PlintoMap);
        st.OptInstellingenPad = modPliInstellingen::InstellingenPad(st);
        st.StandaardRankComp = "eerder";
        st.RusttafelsVorigeRonden = 1;
    }
};

TEST(modPliInstellingen, LezenEnSchrijven) {
    struct Geval {
        const char* naam;
        QStringList bestand;
        int samples, batch, logAan, niveau, optim;
        QString comp;
        int rust;
    };
    // In "te groot stopt" the 1 of PLILAAN falls back to 0 at SAMP=99999, and DEFPRC and RTOVERN
    // after it are not reached, so "eerder" and 1 remain. In "negatief" reading goes on after
    // SAMP=-5, so RTOVERN=0 does arrive.
    const std::vector<Geval> gevallen{
        {"geen bestand", {}, 200, 0, 0, 0, 0, "eerder", 1},
        {"alles", {"SAMP=400", "BATCHAAN=1", "PLILAAN=1", "PLILMOD=2", "PLIOPT=1", "DEFPRC=Winter 2026", "RTOVERN=0"},
         400, 1, 1, 2, 1, "Winter 2026", 0},
        {"300 en kleine letters", {"samp=300", "plilaan=1"}, 300, 0, 1, 0, 0, "eerder", 1},
        {"te groot stopt", {"PLILAAN=1", "SAMP=99999", "DEFPRC=later", "RTOVERN=0"}, 200, 0, 0, 0, 0, "eerder", 1},
        {"komma in de naam", {"DEFPRC=Najaar, A"}, 200, 0, 0, 0, 0, "Najaar", 1},
        {"laatste telt", {"SAMP=600", "SAMP=800"}, 800, 0, 0, 0, 0, "eerder", 1},
        // Numbers the console cannot use: 200, said; the other settings as read.
        {"nul samples", {"SAMP=0", "PLILAAN=1"}, 200, 0, 1, 0, 0, "eerder", 1},
        {"negatief", {"SAMP=-5", "RTOVERN=0"}, 200, 0, 0, 0, 0, "eerder", 0},
        {"te veel", {"SAMP=20000"}, 200, 0, 0, 0, 0, "eerder", 1},
        {"het meeste", {"SAMP=10000"}, 10000, 0, 0, 0, 0, "eerder", 1},
    };
    for (const Geval& g : gevallen) {
        PliOpzet t;
        t.st.AantalSamples = 200;  // as the defaults before a read
        // An empty list writes no file at all, which makes the first case the one of a missing
        // file.
        if (!g.bestand.isEmpty()) t.schrijf("Plinto/TLMpli.ini", g.bestand);
        const QString melding = modPliInstellingen::Load_TLMpliIniFile(t.st);
        EXPECT_EQ(t.st.AantalSamples, g.samples) << g.naam;
        // The expected message hangs on the case's name, so renaming a case in the table means
        // changing it here too.
        const bool fout = QString(g.naam) == "nul samples" || QString(g.naam) == "negatief" || QString(g.naam) == "te veel";
        EXPECT_EQ(melding.contains(": het aantal samples moet tussen 1 en 10000 liggen."), fout) << g.naam;
        const bool teGroot = QString(g.naam) == "te groot stopt";
        EXPECT_EQ(melding.contains(" staat SAMP=99999: dat getal is te groot."), teGroot) << g.naam;
        // Outside these four cases the text must be empty, also for the missing file and for
        // 10000, the upper limit itself.
        EXPECT_EQ(melding.isEmpty(), !fout && !teGroot) << g.naam;
        EXPECT_EQ(t.st.ToonOptimaliseerActies, g.batch) << g.naam;
        EXPECT_EQ(t.st.LogboekAan, g.logAan) << g.naam;
        EXPECT_EQ(t.st.LogboekNiveau, g.niveau) << g.naam;
        EXPECT_EQ(t.st.OptimaliseerWijze, g.optim) << g.naam;
        EXPECT_EQ(t.st.StandaardRankComp, g.comp) << g.naam;
        EXPECT_EQ(t.st.RusttafelsVorigeRonden, g.rust) << g.naam;
    }
}

TEST(modPliInstellingen, SchrijftZevenRegelsByteVoorByte) {
    PliOpzet t;
    const QStringList regels{"SAMP=200", "BATCHAAN=0", "PLILAAN=1", "PLILMOD=2", "PLIOPT=0", "DEFPRC=Winter_2026", "RTOVERN=1"};
    t.schrijf("Plinto/TLMpli.ini", regels);
    const QByteArray voor = t.lees("Plinto/TLMpli.ini");
    EXPECT_EQ(modPliInstellingen::Load_TLMpliIniFile(t.st), "");
    ASSERT_TRUE(modPliInstellingen::Save_TLMpliIniFile(t.st));
    EXPECT_EQ(t.lees("Plinto/TLMpli.ini"), voor);
    // Fixes the bytes themselves, with CR LF after the last line too; the comparison above only
    // shows that saving left the file equal to what was loaded.
    EXPECT_EQ(voor, QByteArray("SAMP=200\r\nBATCHAAN=0\r\nPLILAAN=1\r\nPLILMOD=2\r\nPLIOPT=0\r\nDEFPRC=Winter_2026\r\nRTOVERN=1\r\n"));
}

TEST(modPliInstellingen, SchrijvenZonderMapMislukt) {
    PliOpzet t;
    // The path is filled but its folder does not exist, so the failure comes from the writing and
    // not from the check on an empty path.
    t.st.OptInstellingenPad = t.pad("bestaat/niet/TLMpli.ini");
    QString fout;
    EXPECT_FALSE(modPliInstellingen::Save_TLMpliIniFile(t.st, &fout));
}

}  // namespace modpliinstellingen_test
