// The ranking-session dialog and the two explanation windows on their real widgets, and the
// button "Berekening uitslagen" of the corrections window.

#include "diaRankSpecs.h"
#include "diaRekenwijze.h"

#include "Bestanden.h"
#include "Staat.h"
#include "TestOmgeving.h"
#include "frmZitCorr.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace diarankspecs_test {

namespace {

class RankVenster : public ::testing::Test {
protected:
    void SetUp() override {
        st.RankingsMap = ts.pad("Rankings");
        st.ZittingenMap = ts.pad("Zittingen");
        st.ActieveZitting = "Dinsdag";
        QDir().mkpath(st.ZittingenMap + "/Dinsdag");
        QDir().mkpath(st.RankingsMap);
        ASSERT_TRUE(tlm::SchrijfRegelsAtomair(st.ZittingenMap + "/Dinsdag/Spelers.txt",
                                              {"# demo", "A01 1 - 2", "B01 3 - 4", "C01 5 - 6", "D01 7 - 8"}));
    }
    void Ranking(const QString& naam, const QStringList& regels) {
        QDir().mkpath(st.RankingsMap + u'/' + naam);
        ASSERT_TRUE(tlm::SchrijfRegelsAtomair(st.RankingsMap + u'/' + naam + "/Ranking.ini", regels));
    }
    talmoro::TestStaat ts;
    talmoro::Staat& st = ts.st;
};

TEST_F(RankVenster, EersteSessieWordtGekozen) {
    Ranking("Herfst", {R"("COMPL=3")", R"("REKW=2")", R"("CTSP=63,5")"});
    Ranking("Winter", {R"("COMPL=2")", R"("REKW=1")"});
    diaRankSpecs d(st);
    EXPECT_EQ(d.windowTitle(), "Ophalen instellingen van de Ranking-sessie");
    ASSERT_EQ(d.cmbSessies->count(), 2);
    EXPECT_EQ(d.label1->text(), "Deze Sessie heeft standaard 3 Competitie-lijnen.");
    EXPECT_EQ(d.Label6->text(), "Deze zitting bestaat uit 4 lijnen.");
    EXPECT_EQ(st.RankCompl, 3);
    EXPECT_EQ(st.RankAantalLijnen, 4);
    EXPECT_TRUE(ts.env.meldingen.teksten().isEmpty());

    d.cmbSessies->setCurrentIndex(1);
    d.cmbSessies_Click();
    EXPECT_EQ(st.RankCompl, 0);
    EXPECT_EQ(d.label1->text(), "");
    ASSERT_EQ(ts.env.meldingen.getoond.size(), 1u);
    EXPECT_EQ(ts.env.meldingen.getoond[0].soort, tlm::MeldingSoort::Waarschuwing);

    d.cmbSessies->setCurrentIndex(0);
    d.cmbSessies_Click();
    d.cmdAnnuleren->click();
    EXPECT_EQ(st.RankCompl, 0);
}

TEST_F(RankVenster, ZonderSessiesHoudtOKRankCompl) {
    st.RankCompl = 2;
    diaRankSpecs d(st);
    EXPECT_EQ(d.cmbSessies->count(), 0);
    d.cmdOK->click();
    EXPECT_EQ(st.RankCompl, 2);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST(RekenwijzeVensters, TekstenEnKnop) {
    diaRekenwijze rw;
    EXPECT_EQ(rw.windowTitle(), "Wijze van berekening");
    EXPECT_TRUE(rw.Text1->isReadOnly());
    EXPECT_TRUE(rw.Text1->toPlainText().startsWith("\t\tWijze van uitslag-berekening in Talmoro.\n"));
    rw.cmdOK->click();
    EXPECT_EQ(rw.result(), QDialog::Accepted);
    diaRankRekenOpm opm;
    EXPECT_EQ(opm.windowTitle(), "Opmerking over berekening van deze Ranking-punten");
    EXPECT_TRUE(opm.Text1->toPlainText().contains(" STANDAARD\tWERKELIJK\n"));
    EXPECT_EQ(opm.findChildren<QPushButton*>().size(), 0);
}

TEST(RekenwijzeVensters, BerekeningUitslagenToontDeRekenwijze) {
    talmoro::TestStaat ts;
    ts.st.ZittingenMap = ts.pad("Zittingen");
    ts.st.ActieveZitting = "Leeg";
    frmZitCorr v(ts.st);
    QString getoond;
    v.toonModaal = [&](QDialog& d) { getoond = d.objectName(); };
    v.cmdBerekUitslagen->click();
    EXPECT_EQ(getoond, "diaRekenwijze");
}

}  // namespace

}  // namespace diarankspecs_test
