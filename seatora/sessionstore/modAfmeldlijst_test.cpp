#include "modAfmeldlijst.h"

#include "TestStaat.h"
#include "modAlgemeen.h"
#include "modBord.h"
#include "modConcept.h"
#include "modHoofdvenster.h"

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modafmeldlijst_test {

using namespace seatora;

namespace {

// An absence list as the absence address sends it back; `rijen` in file order.
QStringList AfmLijst(const QStringList& rijen, bool einde = true) {
    QStringList r{"---Basis---,", "---RE---," + QString::number(rijen.size()) + ",7,C:\\x\\Les.TLMafm,"};
    r += rijen;
    r += QStringList{"---lstB---,", "0,Gr01-,", "---lstHulp---,1,1,",
                     "1,00 #1#Gr01-#a$Berg#n#Jan Berg" + QString(42, ' ') + " #1#Gr01- #2#100001,",
                     "2,00 #1#Gr01-#a$Smit#n#Piet Smit" + QString(41, ' ') + " #1#Gr01- #2#100002,", "---SpLijn---,1,0,", "---LBdim---,0,3,",
                     "0,Gr01-,05,,", "---Diverse---,", "654321,987654321,"};
    if (einde) r << "---Einde---,";
    return r;
}

struct AfmLijstStaat : TestStaat {
    AfmLijstStaat() {
        modAlgemeen::StartInstellingen(st);
        st.lblN.assign(1, Naamlabel{});
        // The current labels are numbered otherwise than in the file: names decide.
        for (const char* naam : {"Kees Dam", "Piet Smit", "Jan Berg"})
            st.lblN.push_back(Naamlabel{QString(naam) + " #1#Gr01- #2#1 #3#" + QString::number(st.lblN.size())});
        modBord::LabelsTerugNaarP2(st);
    }
};

TEST(Afmeldlijst, RijenNaarHunRegelnummerEnLabelsOpNaam) {
    AfmLijstStaat t;
    t.schrijf("Afmeldlijsten/Les.TLMafm", AfmLijst({"A2,,-Kees Dam,+,lbl1,:Afwezig,2,", "A1,,lbl1,+,lbl2,,1,", ",,,,,,3,"}));
    modAfmeldlijst::LeesAfmeldlijst(t.st, t.pad("Afmeldlijsten/Les.TLMafm"), "2,4,");
    EXPECT_EQ(t.st.FoutVlag, 0);
    ASSERT_EQ(t.st.BordTabel.N(), 3);
    EXPECT_EQ(t.st.BordTabel(1, 1), "A1");
    EXPECT_EQ(t.st.BordTabel(2, 6), ":Afwezig");
    // "2,4," leaves the member groups and colour orders alone.
    EXPECT_EQ(t.st.KleurVolgordeLijnen, "123456");
    EXPECT_TRUE(t.st.lstB.isEmpty());
    modBord::LabelnrsNaarRE_vanuitClient(t.st);
    EXPECT_EQ(t.st.BordTabel(1, 3), "lbl3");
    EXPECT_EQ(t.st.BordTabel(1, 5), "lbl2");
    EXPECT_EQ(t.st.BordTabel(2, 3), "-Kees Dam");
    modAfmeldlijst::LeesAfmeldlijst(t.st, t.pad("Afmeldlijsten/Les.TLMafm"), "1,2,3,4,5,6,7,");
    EXPECT_EQ(t.st.FoutVlag, 0);
    EXPECT_EQ(t.st.KleurVolgordeLijnen, "654321");
    EXPECT_EQ(t.st.lstB, QStringList{"Gr01-"});
}

TEST(Afmeldlijst, FoutenWordenGemeld) {
    struct Geval {
        QStringList inhoud;
        QString secties;
    };
    const std::vector<Geval> gevallen{
        {AfmLijst({"A1,,lbl1,+,lbl2,,"}), "2,4,"},           // an empty row number: row 0, no failure
        {AfmLijst({"A1,lbl1,+,lbl2,1,"}), "2,4,"},           // six values
        {AfmLijst({"A1,,lbl1,+,lbl2,,9,"}), "2,4,"},         // row outside the marker's count
        {AfmLijst({"A1,,lbl1,+,lbl2,,1,"}, false), "2,7,"},  // no end marker behind section 7
        {AfmLijst({"A1,,lbl1,+,lbl2,,1,"}), "8,"},           // no such section
    };
    for (size_t i = 0; i < gevallen.size(); ++i) {
        AfmLijstStaat t;
        t.schrijf("l.TLMafm", gevallen[i].inhoud);
        modAfmeldlijst::LeesAfmeldlijst(t.st, t.pad("l.TLMafm"), gevallen[i].secties);
        if (i == 0) {
            EXPECT_EQ(t.st.FoutVlag, 0) << i;  // an empty row number puts the row at 0
            EXPECT_EQ(t.st.BordTabel(1, 1), "") << i;
            continue;
        }
        EXPECT_EQ(t.st.FoutVlag, 1) << i;
        EXPECT_EQ(t.meldingen.teksten(), QStringList{"Fout bij het lezen van HV-afmeldlijst!"}) << i;
        EXPECT_EQ(t.st.BordTabel.N(), 0) << i;
    }
    AfmLijstStaat t;
    t.schrijf("l.TLMafm", AfmLijst({"A1,,lbl1,+,lbl2,,1,"}, false));
    modAfmeldlijst::LeesAfmeldlijst(t.st, t.pad("l.TLMafm"), "2,4,");
    EXPECT_EQ(t.st.FoutVlag, 0);
}

TEST(Afmeldlijst, BronZesHaaltDeLijstOpHetBord) {
    AfmLijstStaat t;
    t.schrijf("Afmeldlijsten/Les.TLMafm", AfmLijst({"A1,,lbl1,+,lbl2,,1,", ",,,,,,2,"}));
    QString startMap;
    t.omgeving.kiesBestand = [&](const QString& map, const QString&) {
        startMap = map;
        return t.pad("Afmeldlijsten/Les.TLMafm");
    };
    modHoofdvenster::Opt_Click(t.st, 6);
    EXPECT_TRUE(modHoofdvenster::HaalParen(t.st));
    EXPECT_EQ(startMap, t.pad("Afmeldlijsten"));
    EXPECT_EQ(t.st.Label5, "(Opgehaald uit TLM-Afmeldlijst)");
    EXPECT_EQ(t.st.AfmeldlijstNaam, "Les.TLMafm");
    EXPECT_EQ(t.st.BordTabel(1, 3), "lbl3");
    EXPECT_TRUE(t.st.lblN[3].opBord);
    EXPECT_EQ(t.st.lstLijn.size(), 1);
    ASSERT_EQ(t.meldingen.teksten().size(), 1);
    EXPECT_TRUE(t.meldingen.teksten()[0].startsWith("Wat u ziet zijn de spelers"));
    // Cancelled: the heading still names the source, the board stays empty.
    t.omgeving.kiesBestand = [](const QString&, const QString&) { return QString(); };
    modHoofdvenster::Opt_Click(t.st, 6);
    EXPECT_FALSE(modHoofdvenster::HaalParen(t.st));
    EXPECT_EQ(t.st.Label5, "(Opgehaald uit TLM-Afmeldlijst)");
    EXPECT_EQ(t.st.BordTabel.N(), 0);
}

}  // namespace

}  // namespace modafmeldlijst_test
