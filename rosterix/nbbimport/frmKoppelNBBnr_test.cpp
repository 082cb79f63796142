/*
 * Tests the dialog against real session files in a test folder, with the answers to its questions
 * set in advance. The first test walks through a competition and then a loose session, the second
 * changes a file between search and link, and the last two cover an empty start and the opening
 * from the main window. Handlers are often called directly, and because the link step reads the
 * current row of lstSpelers, the tests set that row before calling lstSpelers_Click.
 */
#include "frmKoppelNBBnr.h"

#include "TestOmgeving.h"
#include "UiTestHulp.h"
#include "frmLedenAdmin.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace frmkoppelnbbnr_test {

using namespace rosterix;

namespace {

// Makes a member row in group "Gr05-". The key has six characters, as the dialog takes exactly
// that many from the start of a list row.
Rij KpvLid(const char* key, const char* voor, const char* achter, const char* nr) {
    Rij r;
    r[kKey] = key;
    r[kGroep] = "Gr05-";
    r[kVoornaam] = voor;
    r[kAchternaam] = achter;
    r[kNBBnr] = nr;
    r[kNBBgr] = "CLUB";
    return r;
}

}  // namespace

// Names that resemble each other, "Piet Zee" and "Piet Zeeman", stand in each of the three
// sessions to prove that only the exact name is replaced.
TEST(frmKoppelNBBnr, CompetitieSpelerOveralKoppelenEnLosseZitting) {
    TestStaat t;
    t.st.ZittingenMap = t.pad("Zittingen");
    t.st.CompsMap = t.pad("Comps");
    t.st.SpelerTabel = {KpvLid("100007", "Piet", "Zee", "77"), KpvLid("100008", "Kees", "Bos", "88")};
    const QString comp = t.pad("Comps/Najaar");
    ASSERT_TRUE(SchrijfTestBestand(comp + "/Compdata.txt", "\"Najaar\",\"01-09-2026\"\r\n"));
    for (int z = 1; z <= 3; ++z) {
        const QString m = comp + QStringLiteral("/Ronde-1/Zitting-%1").arg(z);
        ASSERT_TRUE(SchrijfTestBestand(m + "/Spelers.txt", "A01 100001 - Piet Zee\r\nA02 Piet Zeeman - 100004\r\n"));
        // The percentage file holds Piet Zee alone and writes the pair as A1, where Spelers.txt
        // writes A01.
        ASSERT_TRUE(SchrijfTestBestand(m + QStringLiteral("/PercZit-%1.txt").arg(z),
                   "\"" + QByteArray::number(z) + "\",\"1\",\"A1\",\"100001 - Piet Zee\",\"50,00\",\"21\",\"0\"\r\n"));
    }
    ASSERT_TRUE(SchrijfTestBestand(t.pad("Zittingen/Proef/Zitdata.txt"), "\"Proef\",\"Proef\",\"01-12-2026\"\r\n"));
    ASSERT_TRUE(SchrijfTestBestand(t.pad("Zittingen/Proef/Spelers.txt"), "A01 Kees Bos - 100002\r\n"));
    ASSERT_TRUE(SchrijfTestBestand(t.pad("Zittingen/Proef/PercZit.txt"), "\"1\",\"1\",\"A1\",\"Kees Bos - 100002\",\"50\",\"21\",\"0\"\r\n"));

    frmKoppelNBBnr w(t.st);
    EXPECT_EQ("Koppelen van zwevende NBB-spelers  aan TLM-ledenbestand", w.windowTitle());
    EXPECT_TRUE(w.Option2->isChecked());
    ASSERT_EQ(1, w.cmbC->count());
    EXPECT_EQ("Najaar", w.cmbC->currentText());
    EXPECT_EQ("Zoek de zwevende spelers in deze Competitie", w.cmdZoekNamen->text());
    ASSERT_EQ(2, w.lstTLMsp->count());
    // The number 88 is padded with underscores to eight places. Kees Bos comes first although he
    // was entered second, so index 1 below is Piet Zee with key 100007.
    EXPECT_EQ("100008, ______88, Kees  Bos, CLUB", w.lstTLMsp->item(0)->text());
    EXPECT_TRUE(w.lstTLMsp->isHidden());

    w.cmdZoekNamen->click();
    EXPECT_EQ("Gevonden zwevende spelers in deze Competitie", w.Label3->text());
    // Each session gives three finds: two names in Spelers.txt and one in the percentage file.
    // Three sessions make nine.
    ASSERT_EQ(9, w.lstSpelers->count());
    EXPECT_EQ("In R1 - Z1 als A01    Piet Zee", w.lstSpelers->item(0)->text());
    EXPECT_FALSE(w.cmdStartKoppelen->isEnabled());
    w.lstSpelers->setCurrentRow(0);
    w.lstSpelers_Click(0);
    // The dialog has to be shown, because isVisible on the member list stays false while its
    // parent window is hidden.
    w.show();
    w.cmdKiesTLMspeler->click();
    EXPECT_TRUE(w.lstTLMsp->isVisible());
    uitest::Bewaar(w, "frmKoppelNBBnr.png");
    w.lstTLMsp_Click(1);
    EXPECT_TRUE(w.lstTLMsp->isHidden());
    EXPECT_TRUE(w.cmdStartKoppelen->isEnabled());
    // Choosing another floating player empties the member again.
    w.lstSpelers->setCurrentRow(1);
    w.lstSpelers_Click(1);
    // lstSpelers_Click empties the member field, and its textChanged signal disables the button.
    EXPECT_FALSE(w.cmdStartKoppelen->isEnabled());
    w.lstSpelers->setCurrentRow(0);
    w.lstSpelers_Click(0);
    w.lstTLMsp_Click(1);

    // Cancel changes nothing; OK links "Piet Zee" in both files of three sessions, not "Piet Zeeman".
    t.env.meldingen.antwoorden = {tlm::Antwoord::Annuleren};
    w.cmdStartKoppelen->click();
    EXPECT_EQ(9, w.lstSpelers->count());
    // Enter answers "Annuleren" too: the session files stay as they are.
    const QByteArray spelersVoor = LeesTestBestand(comp + "/Ronde-1/Zitting-2/Spelers.txt");
    t.env.meldingen.alsEnter = true;
    w.cmdStartKoppelen->click();
    // Checks that Annuleren is the default button, which is what makes Enter harmless here.
    EXPECT_EQ(tlm::Knoppen::OKAnnulerenStandaardAnnuleren, t.env.meldingen.getoond.back().knoppen);
    EXPECT_EQ(9, w.lstSpelers->count());
    EXPECT_EQ(spelersVoor, LeesTestBestand(comp + "/Ronde-1/Zitting-2/Spelers.txt"));
    t.env.meldingen.alsEnter = false;
    t.env.meldingen.antwoorden = {tlm::Antwoord::OK, tlm::Antwoord::OK};
    w.cmdStartKoppelen->click();
    // Six places: three sessions, each with a find in Spelers.txt and one in the percentage file.
    EXPECT_EQ("Speler Piet Zee is in alle competitie-zittingen gekoppeld (6 keer)", t.env.meldingen.teksten().last());
    // The three finds of Piet Zeeman remain, one per session.
    EXPECT_EQ(3, w.lstSpelers->count());
    // Only the name is replaced by the key; the partner, the other pair and the line endings stay
    // as they were.
    EXPECT_EQ("A01 100001 - 100007\r\nA02 Piet Zeeman - 100004\r\n", LeesTestBestand(comp + "/Ronde-1/Zitting-2/Spelers.txt"));
    EXPECT_EQ("\"3\",\"1\",\"A1\",\"100001 - 100007\",\"50,00\",\"21\",\"0\"\r\n",
              LeesTestBestand(comp + "/Ronde-1/Zitting-3/PercZit-3.txt"));
    EXPECT_TRUE(w.txtSpeler->text().isEmpty());

    // The loose session.
    w.Option1->click();
    EXPECT_EQ("Kies een Zitting", w.Label4->text());
    EXPECT_EQ("Proef", w.cmbC->currentText());
    // Switching the mode drops the finds of the competition, and nothing is listed until the next
    // search.
    EXPECT_EQ(0, w.lstSpelers->count());
    w.cmdZoekNamen->click();
    ASSERT_EQ(2, w.lstSpelers->count());
    // Row 1 is the find with label A1. Spelers.txt, where the same pair is written A01, must
    // change as well, so one place covers both spellings.
    w.lstSpelers->setCurrentRow(1);
    w.lstSpelers_Click(1);
    EXPECT_EQ("als A1    Kees Bos", w.txtSpeler->text());
    w.lstTLMsp_Click(0);
    t.env.meldingen.antwoorden = {tlm::Antwoord::OK, tlm::Antwoord::OK};
    w.cmdStartKoppelen->click();
    EXPECT_EQ("Speler Kees Bos is gekoppeld.", t.env.meldingen.teksten().last());
    EXPECT_EQ("A01 100008 - 100002\r\n", LeesTestBestand(t.pad("Zittingen/Proef/Spelers.txt")));
    EXPECT_EQ("Geen zwevende spelers gevonden", w.Label3->text());
}

// The session is seated again between "Zoek" and "Start koppelen": the player no longer stands
// where the list shows him. Nothing is linked (no success is said), the files stay byte for
// byte and the list shows where he stands now, where he is then linked.
TEST(frmKoppelNBBnr, GewijzigdeZittingNaHetZoekenKoppeltNiets) {
    TestStaat t;
    t.st.ZittingenMap = t.pad("Zittingen");
    t.st.CompsMap = t.pad("Comps");
    t.st.SpelerTabel = {KpvLid("100008", "Kees", "Bos", "88")};
    const QString spelers = t.pad("Zittingen/Proef/Spelers.txt");
    ASSERT_TRUE(SchrijfTestBestand(t.pad("Zittingen/Proef/Zitdata.txt"), "\"Proef\",\"Proef\",\"01-12-2026\"\r\n"));
    // There is no percentage file in this session, so the player is found once. The link at the
    // end still counts as a success without it.
    ASSERT_TRUE(SchrijfTestBestand(spelers, "A01 Kees Bos - 100002\r\nA02 100003 - 100004\r\n"));
    frmKoppelNBBnr w(t.st);
    w.Option1->click();
    w.cmdZoekNamen->click();
    ASSERT_EQ(1, w.lstSpelers->count());
    w.lstSpelers->setCurrentRow(0);
    w.lstSpelers_Click(0);
    w.lstTLMsp_Click(0);
    ASSERT_TRUE(w.cmdStartKoppelen->isEnabled());
    // Kees Bos moves from A01 to A02 in the same session, so his name is still found but under
    // another label.
    const QByteArray herindeling = "A01 100003 - 100002\r\nA02 Kees Bos - 100004\r\n";
    ASSERT_TRUE(SchrijfTestBestand(spelers, herindeling));
    // The OK answers the question, so the refusal that follows comes from the second search and
    // not from a cancel.
    t.env.meldingen.antwoorden = {tlm::Antwoord::OK};
    w.cmdStartKoppelen->click();
    EXPECT_EQ("De zittingbestanden van 'Proef' zijn gewijzigd sinds het zoeken: speler Kees Bos staat niet meer als A01."
              "\r\n\r\nEr is niets gekoppeld. De zwevende spelers zijn opnieuw gezocht.",
              t.env.meldingen.teksten().last());
    EXPECT_FALSE(t.env.meldingen.teksten().contains("Speler Kees Bos is gekoppeld."));
    EXPECT_EQ(herindeling, LeesTestBestand(spelers));
    ASSERT_EQ(1, w.lstSpelers->count());
    // The refused link has refreshed the list, which now shows the new place.
    EXPECT_EQ("als A02    Kees Bos", w.lstSpelers->item(0)->text());
    EXPECT_TRUE(w.txtSpeler->text().isEmpty());
    w.lstSpelers->setCurrentRow(0);
    w.lstSpelers_Click(0);
    w.lstTLMsp_Click(0);
    t.env.meldingen.antwoorden = {tlm::Antwoord::OK};
    // Linking from the refreshed row works, which shows that a refusal leaves the dialog usable.
    w.cmdStartKoppelen->click();
    EXPECT_EQ("Speler Kees Bos is gekoppeld.", t.env.meldingen.teksten().last());
    EXPECT_EQ("A01 100003 - 100002\r\nA02 100008 - 100004\r\n", LeesTestBestand(spelers));
}

// No sessions or members are created, so the constructor itself gives the message and leaves the
// search button disabled.
TEST(frmKoppelNBBnr, ZonderZittingenEenMeldingEnGeenZoekknop) {
    TestStaat t;
    t.st.ZittingenMap = t.pad("Zittingen");
    t.st.CompsMap = t.pad("Comps");
    frmKoppelNBBnr w(t.st);
    EXPECT_FALSE(w.cmdZoekNamen->isEnabled());
    EXPECT_EQ(0, w.cmbC->count());
    EXPECT_EQ("Er zijn nog geen competities voorhanden.\r\n\r\nU dient dus eerst een Competitie aan te maken.",
              t.env.meldingen.teksten().last());
    EXPECT_EQ(0, w.lstTLMsp->count());
}

TEST(frmKoppelNBBnr, HoofdvensterHoudtDeKnopVerborgen) {
    TestStaat t;
    // Works on a copy of the demo club in the test folder, so the source data stays untouched.
    uitest::KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), t.map.path());
    frmLedenAdmin a(t.st);
    ASSERT_TRUE(a.Laden(t.map.path()));
    // The button is hidden in the main window, yet its handler must still open the dialog.
    EXPECT_TRUE(a.cmdKoppel->isHidden());
    bool geopend = false;
    // Replaces the modal display, which would otherwise wait for a user, and records only whether
    // the dialog is of the expected type.
    a.toonModaal = [&](QDialog& d) {
        geopend = dynamic_cast<frmKoppelNBBnr*>(&d) != nullptr;
        return 0;
    };
    a.cmdKoppel_Click();
    EXPECT_TRUE(geopend);
}

}  // namespace frmkoppelnbbnr_test
