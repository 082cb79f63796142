#include "modOpstart.h"
#include "Bestandskenmerk.h"

#include "TestStaat.h"

#include <gtest/gtest.h>

namespace modOpstart_test {

using namespace seatora;

TEST(modOpstart, KnoppenPerSoortZitting) {
    TestStaat t;
    Staat& st = t.st;
    // A loose session without tokens: the notices are offered.
    EXPECT_TRUE(modOpstart::BepaalKnoppen(st).emailAfm);
    EXPECT_FALSE(modOpstart::BepaalKnoppen(st).hvAfmDataSave);
    // The tokens are found inside longer text, letter case counting.
    st.OnderdrukSleutels = "xxODAFMyy,ODPLI";
    EXPECT_FALSE(modOpstart::BepaalKnoppen(st).emailAfm);
    EXPECT_FALSE(modOpstart::BepaalKnoppen(st).naarPlinto);
    st.OnderdrukSleutels = "odafm";
    EXPECT_TRUE(modOpstart::BepaalKnoppen(st).emailAfm);
    st.ZOD28Uit = 1;
    EXPECT_FALSE(modOpstart::BepaalKnoppen(st).nbbCompOptie);
    // A whole round: lists, no notices, and no tokens applied.
    st.IsCompetitie = 1;
    st.RondeIndeling = "1";
    st.OnderdrukSleutels.clear();
    const auto k = modOpstart::BepaalKnoppen(st);
    EXPECT_TRUE(k.hvAfmDataSave);
    EXPECT_FALSE(k.emailAfm);
    EXPECT_TRUE(k.lijnInfo);
    // A ranking session.
    st.IsCompetitie = 0;
    st.RondeIndeling = "0";
    st.RankingAan = 1;
    EXPECT_TRUE(modOpstart::BepaalKnoppen(st).haalRankParen);
    st.WijzigenToegestaan = 0;
    EXPECT_EQ(modOpstart::HuidigeTekst(st), "Huidige:(Reeds Ctr)");
    st.WijzigenToegestaan = 1;
    EXPECT_EQ(modOpstart::HuidigeTekst(st), "Huidige:");
}

// The line commands by the kind of session: names only (contracts or a Bridgemate import),
// a whole competition round, the optimiser's token.
TEST(modOpstart, RegelknoppenPerSoortZitting) {
    struct Geval {
        const char* naam;
        int competitie;
        const char* rondeIndeling;
        int contracten;
        const char* sleutels;
        bool plinto, husselen, sync, bewaar1;
        const char* schemaKnop;
    } gevallen[] = {
        {"losse zitting", 0, "0", 0, "", true, true, false, false, "Volgende stap: Naar Schema's  >>"},
        // Names only: the pairs keep their positions (the results stand on them), so neither
        // the optimiser nor the shuffle; the optimiser's synchronisation stays.
        {"losse zitting, alleen namen", 0, "0", 1, "", false, false, true, true, "Einde wijziging paarnamen"},
        {"alleen namen, zonder Plinto", 0, "0", 1, "ODPLI#", false, false, false, true, "Einde wijziging paarnamen"},
        {"zonder Plinto", 0, "0", 0, "xODPLIx", false, true, false, false, "Volgende stap: Naar Schema's  >>"},
        {"competitiezitting, alleen namen", 1, "0", 1, "", false, false, false, true, "Einde wijziging paarnamen"},
        {"hele ronde", 1, "1", 0, "", false, false, false, false, "Einde ronde indelen"},
    };
    for (const Geval& g : gevallen) {
        TestStaat t;
        t.st.IsCompetitie = g.competitie;
        t.st.RondeIndeling = QString::fromLatin1(g.rondeIndeling);
        t.st.CtrBestandBestaat = g.contracten;
        t.st.OnderdrukSleutels = QString::fromLatin1(g.sleutels);
        const auto k = modOpstart::BepaalKnoppen(t.st);
        EXPECT_EQ(k.naarPlinto, g.plinto) << g.naam;
        EXPECT_EQ(k.husselen, g.husselen) << g.naam;
        EXPECT_EQ(k.synchroniseren, g.sync) << g.naam;
        EXPECT_EQ(k.bewaarConcept1, g.bewaar1) << g.naam;
        EXPECT_EQ(k.schemaKnop.toStdString(), g.schemaKnop) << g.naam;
    }
}

TEST(modOpstart, ZitiniGemaaktOfGelezen) {
    TestStaat t;
    t.st.ZittingenMap = t.pad("Zittingen");
    t.st.ActueleZitting = "Les";
    QDir().mkpath(t.pad("Zittingen/Les"));
    t.st.MultiUit = 5;
    modOpstart::LeesZitini(t.st);
    EXPECT_EQ(t.st.MultiUit, 0);
    EXPECT_EQ(t.lees("Zittingen/Les/Zitini.txt"), "0\r\n");
    t.schrijf("Zittingen/Les/Zitini.txt", {"1"});
    modOpstart::LeesZitini(t.st);
    EXPECT_EQ(t.st.MultiUit, 1);
    // An individual session leaves the file alone.
    t.st.IsIndividueel = 1;
    modOpstart::LeesZitini(t.st);
    EXPECT_EQ(t.st.MultiUit, 0);
}

// Seatora on the club's other computer writes the session's Zitini.txt between this start's
// check and its making of it: that file is kept, not replaced by "0".
TEST(modOpstart, ZitiniDatIntussenKwamBlijft) {
    TestStaat t;
    t.st.ZittingenMap = t.pad("Zittingen");
    t.st.ActueleZitting = "Les";
    QDir().mkpath(t.pad("Zittingen/Les"));
    platform::ZetVoorHernoemen([&](const QString&) {
        QFile f(t.pad("Zittingen/Les/Zitini.txt"));
        ASSERT_TRUE(f.open(QIODevice::NewOnly));
        f.write("1\r\n");
    });
    modOpstart::LeesZitini(t.st);
    platform::ZetVoorHernoemen({});
    EXPECT_EQ(t.lees("Zittingen/Les/Zitini.txt"), "1\r\n");
    modOpstart::LeesZitini(t.st);
    EXPECT_EQ(t.st.MultiUit, 1);
}

}  // namespace modOpstart_test
