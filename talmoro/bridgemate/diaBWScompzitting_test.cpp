/*
 * Checks the session dialog through st.BWSkeuze, the visibility of its widgets and the questions
 * it asks, with a TestStaat whose messages are answered from a prepared list. CompzitZet fills the
 * state and has to run before the dialog is constructed, since the constructor already reads it.
 * The first test walks a table of states and compares frames and labels; the second clicks the
 * buttons by object name and compares the answer left behind.
 */
#include "diaBWScompzitting.h"

#include "TestOmgeving.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace diabwscompzitting_test {

using namespace talmoro;

namespace {
// A competition session whose line A carries `import` in column 9 (no line table when empty).
void CompzitZet(TestStaat& t, const char* import, int bwsOk1 = 1) {
    t.st.CompetitieModus = 1;
    t.st.ActieveCompetitie = "Najaar";
    t.st.ActCompRonde = 2;
    t.st.ActCompZitting = 3;
    t.st.BWSok1 = bwsOk1;
    // An empty string starts with its terminating null, so "" skips the table and geldig(1, 9) is
    // expected to fail. Otherwise 2 rows of 15 columns are enough to hold cell (1, 9).
    if (*import) {
        t.st.LijnTabel.maak(2, 15);
        t.st.LijnTabel(1, 9) = QString::fromLatin1(import);
    }
    t.st.BWSkeuze = 7;   // the dialog sets it to 0 on loading
}
}  // namespace

TEST(diaBWScompzitting, KadersEnRodeRegels) {
    // The value 2 for bwsOk1 shows that the import is offered at exactly 1, not at every value
    // other than 0.
    struct Geval {
        const char* import;
        int bwsOk1;
        bool bwsKader, gewoonBestaat, bwsBestaat;
    } gevallen[] = {
        {"0", 1, true, true, false},
        {"", 1, true, false, false},     // no line table: neither label
        {"1", 1, true, false, true},
        {"1", 0, false, false, true},    // the import not offered: only the normal frame
        {"0", 2, false, true, false},
    };
    for (const Geval& g : gevallen) {
        TestStaat t;
        CompzitZet(t, g.import, g.bwsOk1);
        diaBWScompzitting d(t.st);
        // isVisible stays false for child widgets until the dialog itself is shown.
        d.show();
        EXPECT_EQ("Keus voor zitting indelen", d.windowTitle());
        EXPECT_EQ(0, t.st.BWSkeuze);
        EXPECT_TRUE(d.fraGewoon->isVisible()) << g.import;
        EXPECT_EQ(g.bwsKader, d.fraBWS->isVisible()) << g.import << g.bwsOk1;
        EXPECT_EQ(g.gewoonBestaat, d.lblGewoonBestaat->isVisibleTo(d.fraGewoon)) << g.import;
        // isVisibleTo asks whether the label would show if its frame did. With import "1" and
        // bwsOk1 0 the frame is hidden, so isVisible would give false although the label is
        // switched on.
        EXPECT_EQ(g.bwsBestaat, d.lblBWSbestaat->isVisibleTo(d.fraBWS)) << g.import;
        EXPECT_TRUE(d.cmdOKnormaal->isDefault());
    }
}

TEST(diaBWScompzitting, AntwoordenVanDeKnoppen) {
    // The question names the session that would go; Enter answers "Annuleren".
    const QString normaal =
        "U wilt een normale zitting aanmaken?\r\n(De huidige BWS-zitting 'Najaar  Zitting-3 (Ronde-2)' wordt dus verwijderd!)";
    const QString importeren = "U wilt een BWS-zitting importeren?";
    // An answer of 0 does not tell the cases apart, hence the separate field open: refusing the
    // removal closes the dialog, while Annuleren on the import question leaves it on screen.
    struct Geval {
        const char* knop;
        int bwsImport;
        std::vector<tlm::Antwoord> antwoorden;
        int keuze;
        bool open;            // the dialog stays open
        QStringList vragen;
        bool enter = false;   // the questions answered as Enter does
    } gevallen[] = {
        {"cmdOKnormaal", 0, {}, 1, false, {}},
        {"cmdOKnormaal", 1, {tlm::Antwoord::OK}, 1, false, {normaal}},
        {"cmdOKnormaal", 1, {tlm::Antwoord::Annuleren}, 0, false, {normaal}},
        {"cmdOKnormaal", 1, {}, 0, false, {normaal}, true},
        {"cmdOKbws", 0, {tlm::Antwoord::Ja}, 2, false, {importeren}},
        {"cmdOKbws", 0, {tlm::Antwoord::Nee}, 3, false, {importeren}},
        {"cmdOKbws", 1, {tlm::Antwoord::Annuleren}, 0, true, {importeren}},
        {"cmdAnnuleren", 1, {}, 0, false, {}},
    };
    for (const Geval& g : gevallen) {
        TestStaat t;
        // The table mark is "1" in each case while BWSimportZitting varies. The first case thus
        // shows that the mark alone does not bring up the removal question.
        CompzitZet(t, "1");
        t.st.BWSimportZitting = g.bwsImport;
        for (auto a : g.antwoorden) t.env.meldingen.antwoorden.push_back(a);
        t.env.meldingen.alsEnter = g.enter;
        diaBWScompzitting d(t.st);
        d.show();
        d.findChild<QPushButton*>(QString::fromLatin1(g.knop))->click();
        EXPECT_EQ(g.keuze, t.st.BWSkeuze) << g.knop << g.bwsImport;
        EXPECT_EQ(g.open, d.isVisible()) << g.knop;
        EXPECT_EQ(g.vragen, t.env.meldingen.teksten()) << g.knop;
        for (const auto& m : t.env.meldingen.getoond) EXPECT_EQ(tlm::MeldingSoort::Informatie, m.soort);
    }
    // The close box leaves 0 too.
    TestStaat t;
    CompzitZet(t, "0");
    diaBWScompzitting d(t.st);
    // A visible dialog passes close() on to reject(), so it is shown first, as a user would have
    // it.
    d.show();
    d.close();
    EXPECT_EQ(0, t.st.BWSkeuze);
    // With this variable set to a path, a picture of the dialog is saved there. Without it nothing
    // is written, and the result of the test does not depend on it.
    const QString uit = qEnvironmentVariable("TLM_SCHERMAFBEELDING_BWSCOMPZITTING");
    if (!uit.isEmpty()) {
        diaBWScompzitting b(t.st);
        b.show();
        b.grab().save(uit);
    }
}

}  // namespace diabwscompzitting_test
