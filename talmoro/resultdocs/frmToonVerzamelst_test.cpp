// The result sheet window on a small session whose result the scoring code computes.

#include "frmToonVerzamelst.h"

#include "ContractLezer.h"
#include "Getallen.h"
#include "Opnamevlak.h"
#include "Printen.h"
#include "ResultatenTestHulp.h"
#include "TestOmgeving.h"
#include "UitslagVensterHulp.h"
#include "Voorbeeldvenster.h"
#include "frmMainUitslag.h"
#include "modZitData.h"
#include "modZitDefaults.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <memory>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace frmtoonverzamelst_test {

namespace {

// Stands in for the dialogs: keeps the editorial text, counts how often each ranking dialog is
// asked for and writes zetRankCompl to the state as the user's choice. The value 0 plays a
// cancelled choice.
struct Hulp : UitslagVensterHulp {
    QString redactie;
    int rankSpecs = 0;
    int rankOpm = 0;
    int zetRankCompl = 0;
    void frmRedactieTXT(const QString& t) override { redactie = t; }
    void diaRankSpecs(talmoro::Staat& st) override {
        ++rankSpecs;
        st.RankCompl = zetRankCompl;
    }
    void diaRankRekenOpm() override { ++rankOpm; }
};

// Opens the window the way the session result action does.
struct Vensters : frmMainUitslag::UitslagVensters {
    talmoro::Staat* st = nullptr;
    tlm::Printerkeuze* keuze = nullptr;
    Hulp* hulp = nullptr;
    // Passed to the constructor of the window, so a test must set it before Open.
    QString pdfSoort;
    std::unique_ptr<frmToonVerzamelst> venster;
    void toonVerzamelst() override {
        venster = std::make_unique<frmToonVerzamelst>(*st, *keuze, *hulp, nullptr, pdfSoort);
        venster->show();
    }
};

// Unlike a fixture that opens its window in SetUp, this one only prepares the session. Each test
// first changes the state it needs and then calls Open, because the window reads settings while it
// is being built.
class ToonVerzamelstTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(resultatentest::OpenTestZitting(ts, "paren"));
        map = st.ZittingenMap + "/Paren";
        st.ClubNaam = "BC De Troef";
        const char* namen[] = {"Jan Jansen", "Piet Pietersen", "Klaas Vaak", "Anna Smit", "Els de Vries", "Rob Bakker",
                               "Mies Bouwman", "Henk Visser"};
        for (int i = 0; i < 8; ++i) {
            st.SpelerNamen.zet(101 + i, namen[i]);
            // Line B gets the same names in reverse order with a suffix: key 201 has the last name
            // and 208 the first. A mix-up of the lines therefore shows in the names.
            st.SpelerNamen.zet(201 + i, QString(namen[7 - i]) + " B");
        }
        vensters.st = &st;
        vensters.keuze = &keuze;
        vensters.hulp = &hulp;
    }
    // Opens the window for one line, 1 for A and 2 for B. A second call in the same test would
    // replace the window and leave the earlier reference invalid.
    frmToonVerzamelst& Open(int lijn) {
        st.UitvLijn = lijn;
        frmMainUitslag::cmdZittingUitslag_Click(st, vensters);
        // EXPECT and not ASSERT, because the fatal form returns without a value and cannot be used
        // in a function that returns a reference.
        EXPECT_EQ(st.LeesStatus, 0);
        EXPECT_NE(vensters.venster, nullptr);
        return *vensters.venster;
    }
    QString Pct(const QString& s) const { return QString(s).replace(u',', tlm::SysteemDecimaalTeken()); }

    // The order counts at destruction: vensters is declared after the state, the printer choice
    // and the helper, so the window disappears before the objects it refers to.
    talmoro::TestStaat ts;
    talmoro::Staat& st = ts.st;
    tlm::TestPrinterkeuze keuze;
    Hulp hulp;
    Vensters vensters;
    QString map;
};

// The rows here are 5.5 mm high: row 1 lies between 45.5 and 51 mm. A row past the last pair gives
// an empty list.
QStringList Rij(const tlm::Opnamevlak& v, int k) {
    QStringList t;
    for (const auto& o : v.tekstenInBand(1, 40 + 5.5 * k, 45.5 + 5.5 * k)) t << o.tekst;
    return t;
}

TEST_F(ToonVerzamelstTest, OpentOpDeUitslagVanDeLijn) {
    frmToonVerzamelst& w = Open(2);
    EXPECT_EQ(w.windowTitle(), "Uitslag en Verzamelstaat");
    EXPECT_TRUE(w.optUitslag->isChecked());
    EXPECT_FALSE(w.optSekse1->isChecked() || w.optSekse2->isChecked() || w.optSekse3->isChecked());
    EXPECT_FALSE(w.Label1->isVisible());
    EXPECT_TRUE(w.Frame3->isVisible());
    EXPECT_FALSE(w.cmdMaakRedTxt->isVisible());   // KnopRT 0
    EXPECT_FALSE(w.chkToonRank->isVisible());     // RankAan 0
    struct Tekst { const char* naam; const char* tekst; };
    for (const Tekst& t : std::vector<Tekst>{{"optVerzamelstaat", "Toon Scores per Ronde"},
                                             {"optSekse3", "Beste gemengde paren"},
                                             {"cmdPrint", "Printen"},
                                             {"cmdEinde", "Einde"},
                                             {"cmdMaakRedTxt", "Maak Redactietekst"}}) {
        // Looks the button up by object name, so this checks the names as well as the captions.
        auto* k = w.findChild<QAbstractButton*>(t.naam);
        ASSERT_NE(k, nullptr) << t.naam;
        EXPECT_EQ(k->text(), t.tekst);
    }
    const tlm::Opnamevlak& v = w.opname();
    EXPECT_NE(v.zoekTekst("Zittinguitslag voor lijn B"), nullptr);
    // Line B plays as line A: pair 1 10 of 12, pairs 2 and 4 6 each, pair 3 2.
    EXPECT_EQ(Rij(v, 1), QStringList({"1", "B1", modZitDefaults::PaarNaam(st, 2, 1), Pct("83,33%"), Pct("10,0"), "6"}));
    EXPECT_EQ(Rij(v, 2).mid(0, 2), QStringList({"(2)", "B4"}));
    EXPECT_EQ(Rij(v, 3).mid(0, 2), QStringList({"(2)", "B2"}));
    EXPECT_EQ(Rij(v, 4).mid(0, 2), QStringList({"4", "B3"}));
    EXPECT_TRUE(Rij(v, 5).isEmpty());
    EXPECT_FALSE(w.P7a->beeld().isNull());
    // The picture's width in device pixels, divided by the pixels per mm and the device pixel
    // ratio, must give back the page width of 210 mm, with 1 mm allowed for rounding.
    EXPECT_NEAR(w.P7a->beeld().width() / w.P7a->pxPerMm() / std::max(1.0, w.P7a->beeld().devicePixelRatio()), 210, 1);
}

TEST_F(ToonVerzamelstTest, WeergavenEnRedactietekst) {
    st.KnopRT = 1;
    st.ActieveZitting = "Paren";
    frmToonVerzamelst& w = Open(1);
    EXPECT_TRUE(w.cmdMaakRedTxt->isVisible());
    EXPECT_TRUE(w.cmdMaakRedTxt->isEnabled());
    // Taken after opening, which has already drawn; the test below needs the difference that one
    // click makes.
    const int voor = w.tekeningen();

    w.optVerzamelstaat->click();
    EXPECT_EQ(w.tekeningen(), voor + 1);
    EXPECT_FALSE(w.cmdMaakRedTxt->isEnabled());
    EXPECT_FALSE(w.Label1->isVisible());   // pairs session
    EXPECT_NE(w.opname().zoekTekst("Overzicht MP per ronde voor lijn A"), nullptr);

    w.optUitslag->click();
    EXPECT_TRUE(w.cmdMaakRedTxt->isEnabled());
    w.cmdMaakRedTxt->click();
    const QString naam1 = modZitDefaults::PaarNaam(st, 1, 1);
    // The editorial text has a point as decimal sign whatever the system uses, so these
    // percentages do not go through Pct as those on the sheet do.
    EXPECT_EQ(hulp.redactie, "Zittinguitslag: Paren\r\n\r\nLijn-A\r\n 1 " + naam1 + " 83.33%, (2) " +
                                 modZitDefaults::PaarNaam(st, 1, 4) + " 50.00%, (2) " +
                                 modZitDefaults::PaarNaam(st, 1, 2) + " 50.00%, 4 " +
                                 modZitDefaults::PaarNaam(st, 1, 3) + " 16.67%,");
    EXPECT_EQ(w.RedactieTekst(), hulp.redactie);

    // A gender filter: the titles say so; every redraw starts the editorial text anew.
    st.PaarTabel(1, 1) = "100001 - 100002";   // member keys have six digits
    // Both players of pair 1 become M, which makes it a men's pair. It is the only one left after
    // the filter, so row 2 is empty and the editorial lines hold one entry.
    st.SpelerKenmerken.zetRij(100001, {"", "", "", "M", "", ""});
    st.SpelerKenmerken.zetRij(100002, {"", "", "", "M", "", ""});
    w.optSekse1->click();
    EXPECT_NE(w.opname().zoekTekst("Zittinguitslag voor lijn A  (beste herenparen)"), nullptr);
    EXPECT_EQ(Rij(w.opname(), 1).mid(0, 2), QStringList({"1", "A1"}));
    EXPECT_TRUE(Rij(w.opname(), 2).isEmpty());
    EXPECT_EQ(w.RedactieRegels(), " 1 " + modZitDefaults::PaarNaam(st, 1, 1) + " 83.33%,");
}

TEST_F(ToonVerzamelstTest, IndividueelToontDeRodeNoot) {
    // Must be set before Open: an individual session hides the best pairs frame from the start.
    st.IndivSchema = 1;
    // The session's schema as an individual one: the reader names the players of each seat pair.
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(ts.pad("Schemas.txt"),
                                          {"", "00001001P08R03T02G03##Individueel_proef", "Schemanr:1001 Individueel", "T",
                                           "Ronde 1|01_02-03_04:A|05_06-07_08:A", "Ronde 2|01_03-02_04:B|05_07-06_08:B",
                                           "Ronde 3|01_04-02_03:C|05_08-06_07:C", ""}));
    // The note in Label1 belongs to the scores per round of an individual session: it appears with
    // that view and goes away with the final one.
    frmToonVerzamelst& w = Open(1);
    EXPECT_FALSE(w.Frame3->isVisible());
    w.optVerzamelstaat->click();
    EXPECT_TRUE(w.Label1->isVisible());
    w.optUitslag->click();
    EXPECT_FALSE(w.Label1->isVisible());
}

TEST_F(ToonVerzamelstTest, Rankpunten) {
    st.RankAan = 1;
    struct Geval { int rankCompl; bool aangevinkt; int vragen; QString label; };
    // The cases run in this order in one window and the number of questions adds up, hence 1 and
    // then 2.
    const std::vector<Geval> gevallen = {
        {0, false, 1, "(Aant stand lijnen 0)"},   // the ranking choice cancelled
        {4, true, 2, "(Aant stand lijnen 4)"},
    };
    frmToonVerzamelst& w = Open(1);
    EXPECT_TRUE(w.chkToonRank->isVisible());
    for (const Geval& g : gevallen) {
        hulp.zetRankCompl = g.rankCompl;
        // Makes sure the box is unticked, so that the next click ticks it and asks for the ranking
        // choice.
        if (w.chkToonRank->isChecked()) w.chkToonRank->click();
        w.chkToonRank->click();
        EXPECT_EQ(w.chkToonRank->isChecked(), g.aangevinkt);
        EXPECT_EQ(hulp.rankSpecs, g.vragen);
        EXPECT_EQ(w.Label2->text(), g.label);
        // The ranking column must be on the sheet exactly when the box has stayed ticked.
        EXPECT_EQ(w.opname().zoekTekst("Rankpu") != nullptr, g.aangevinkt);
    }
    w.cmdRank->click();
    EXPECT_EQ(hulp.rankOpm, 1);
}

TEST_F(ToonVerzamelstTest, PrintenNaDeDialoog) {
    QTemporaryDir uit;
    keuze.pdfMap = uit.path();
    frmToonVerzamelst& w = Open(1);
    // A cancelled printer dialog sets LeesStatus to 1 and leaves no file. The second attempt must
    // put it back to 0, and the two questions show that the dialog came up both times.
    keuze.annuleren = true;
    w.cmdPrint->click();
    EXPECT_EQ(st.LeesStatus, 1);
    EXPECT_TRUE(keuze.bestanden.isEmpty());
    keuze.annuleren = false;
    w.cmdPrint->click();
    EXPECT_EQ(st.LeesStatus, 0);
    EXPECT_EQ(keuze.vragen.size(), 2u);
    ASSERT_EQ(keuze.bestanden.size(), 1);
    EXPECT_EQ(w.laatstePrint().paginas, 1);
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    // Only the text check depends on the external program; the number of files and pages has been
    // checked by now.
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) ontbreekt: de tekst van de PDF is niet gecontroleerd";
    QProcess p;
    p.start(pdftotext, {"-layout", keuze.bestanden[0], "-"});
    ASSERT_TRUE(p.waitForFinished(-1));
    const QString tekst = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(tekst.contains("Zittinguitslag voor lijn A")) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(Pct("83,33%")));
    const QString png = qEnvironmentVariable("TLM_VERZAMELST_PDF");   // to look at by hand
    // The temporary directory is removed at the end of the test, so a copy is needed to keep the
    // PDF. QFile::copy does not overwrite, so an existing file at that path stays as it is.
    if (!png.isEmpty()) QFile::copy(keuze.bestanden[0], png);
}

TEST_F(ToonVerzamelstTest, DocumentrunPrintZonderDialoogEnSluit) {
    QTemporaryDir uit;
    keuze.pdfMap = uit.path();
    // With RankAan 0 the box stays hidden, while the ranking settings below still lead to a ticked
    // box in this run. All of it must be ready before Open, as the printing is done by the time
    // Open returns.
    st.RankAan = 0;
    st.RankCompl = 3;
    st.RankParam[1] = 1;
    st.RankParam[3] = 1;
    vensters.pdfSoort = "ZR";
    frmToonVerzamelst& w = Open(1);
    EXPECT_TRUE(keuze.vragen.empty());   // no printer dialog
    ASSERT_EQ(keuze.bestanden.size(), 1);
    EXPECT_TRUE(w.chkToonRank->isChecked());   // hidden, ticked by the run
    EXPECT_FALSE(w.chkToonRank->isVisible());
    // Lets waiting events run, so that the closing has taken effect before the window's visibility
    // is checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.isVisible());   // closed itself when shown
}

}  // namespace

}  // namespace frmtoonverzamelst_test
