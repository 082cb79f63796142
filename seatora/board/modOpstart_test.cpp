#include "modOpstart.h"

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

}  // namespace modOpstart_test
