/*
 * Drives the copy-and-explain dialog through its real buttons and checks what comes out: the
 * messages, the rows in the scoring database and the printed file. Each test builds the fixture
 * before the dialog, because the dialog keeps working on the fixture's Staat. The fixture points
 * USERPROFILE at a test folder, so a database that a test puts there is the one the copy fills.
 */
#include "frmHelpCtrBws.h"

#include "BWSTestHulp.h"
#include "Printen.h"
#include "TestOmgeving.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace frmhelpctrbws_test {

using namespace talmoro;

namespace {
struct HelpCtrBwsOpstelling {
    TestStaat t;
    // Read by the member initialiser, so it holds the value from before the constructor body
    // replaces the variable.
    QByteArray oud = qgetenv("USERPROFILE");
    QString dataMap;
    HelpCtrBwsOpstelling() {
        dataMap = t.pad("p/AppData/Local/NBB-Rekenprogramma-4/BWSData");
        QDir().mkpath(dataMap);
        qputenv("USERPROFILE", t.pad("p").toLocal8Bit());
        t.st.CtrWTabel.maak(1, 2);
        const QStringList v{"1", "1", "1", "1", "2", "3", "N", "1", "S", "", "C", ""};
        // The twelve values land in fields 2 to 13. Field 9 ("1") and field 10 ("S") come back as
        // the contract "1 S " in the copy test.
        for (int i = 0; i < v.size(); ++i) t.st.CtrWTabel(1, 1, 2 + i) = v[i];
    }
    // An empty old value and a missing one look alike here, so both end as unset.
    ~HelpCtrBwsOpstelling() {
        if (oud.isEmpty()) qunsetenv("USERPROFILE");
        else qputenv("USERPROFILE", oud);
    }
};
}  // namespace

TEST(frmHelpCtrBws, VensterEnUitleg) {
    HelpCtrBwsOpstelling o;
    frmHelpCtrBws f(o.t.st);
    EXPECT_EQ(f.windowTitle(), "Talmoro (TLM)");
    EXPECT_TRUE(f.Text1->isReadOnly());
    const QString tekst = f.Text1->toPlainText();
    EXPECT_TRUE(tekst.startsWith("\t\tKopieren van Contracten uit deze TLM-zitting naar een NBB-4-zitting."));
    EXPECT_TRUE(tekst.contains("Dat kan op de volgende manier:"));
    EXPECT_TRUE(tekst.endsWith("Laat voor het gemak de vensters van TLM en NBB-4 beide open staan."));
    EXPECT_EQ(f.cmdBreng->text(), "Breng de contracten naar NBB-4 (BWS-bestand)");
}

TEST(frmHelpCtrBws, WeigeringenEnVraag) {
    struct G { QString zitting; int comp; int indiv; std::vector<tlm::Antwoord> antw; QStringList teksten; };
    const QString vraag = "Dit is een ongebruikelijke actie, maar is wel toegestaan, in de hoop dat u beseft wat er mis kan gaan.";
    // The prefix counts in either case. Cancelling the question ends the action there, while OK
    // goes on to the next check, which is why the second case expects two messages.
    const std::vector<G> gevallen = {
        {"bws-Jan", 0, 0, {tlm::Antwoord::Annuleren}, {vraag}},
        {"BWS-Jan", 1, 0, {tlm::Antwoord::OK}, {vraag, "Alleen contracten van losse zittingen toegestaan!"}},
        {"Jan", 1, 0, {}, {"Alleen contracten van losse zittingen toegestaan!"}},
        {"Jan", 0, 1, {}, {"Contracten van Individuele zitting zijn niet toegestaan!"}},
    };
    for (const auto& g : gevallen) {
        // A new fixture for each case keeps queued answers and collected messages from running
        // over into the next.
        HelpCtrBwsOpstelling o;
        o.t.st.ActieveZitting = g.zitting;
        o.t.st.CompetitieModus = g.comp;
        o.t.st.IndivSchema = g.indiv;
        for (auto a : g.antw) o.t.env.meldingen.antwoorden.push_back(a);
        frmHelpCtrBws f(o.t.st);
        f.cmdBreng->click();
        EXPECT_EQ(o.t.env.meldingen.teksten(), g.teksten) << g.zitting.toStdString();
    }
}

TEST(frmHelpCtrBws, BrengtDeContracten) {
    HelpCtrBwsOpstelling o;
    o.t.st.ActieveZitting = "BWS-Jan";
    const QString pad = o.dataMap + "/20240305 Jan.bws";
    ASSERT_TRUE(bwstest::MaakBWS(pad));
    frmHelpCtrBws f(o.t.st);
    f.show();
    f.cmdBreng->click();
    EXPECT_TRUE(f.isVisible());
    const auto r = bwstest::Rijen(pad, "SELECT * FROM ReceivedData");
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0]["Contract"], "1 S ");
    EXPECT_TRUE(o.t.env.meldingen.teksten().last().startsWith("Het BWS-bestand is nu gevuld met:"));
}

TEST(frmHelpCtrBws, Printen) {
    HelpCtrBwsOpstelling o;
    tlm::TestPrinterkeuze keuze;
    keuze.pdfMap = o.t.pad("");
    frmHelpCtrBws f(o.t.st);
    f.printerkeuze = &keuze;
    // Cancelling must leave status 1 and no file. The second click on the same window then shows
    // that the status goes back to 0.
    keuze.annuleren = true;
    f.cmdPrinten->click();
    EXPECT_EQ(o.t.st.LeesStatus, 1);
    EXPECT_TRUE(keuze.bestanden.isEmpty());
    keuze.annuleren = false;
    f.cmdPrinten->click();
    EXPECT_EQ(o.t.st.LeesStatus, 0);
    ASSERT_EQ(keuze.bestanden.size(), 1);
    EXPECT_GT(QFileInfo(keuze.bestanden[0]).size(), 1000);
}

}  // namespace frmhelpctrbws_test
