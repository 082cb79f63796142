/*
 * Drives the BWS import dialog without a user: a fixture lays out the program folders with the
 * demo database, lambdas answer the list choice and supply the member database, and the dialog's
 * own buttons are clicked. Results are read back from two places, the files in the new session
 * folder and the fields of the shared Staat. The order of steps matters: KiesUitLijst is set
 * before a folder button is clicked, and a database is chosen before the session is built.
 */
#include "frmBWSzitting.h"

#include "Bestanden.h"
#include "Melding.h"
#include "TestOmgeving.h"
#include "diaKiesBWS.h"
#include "modBWSzitting.h"
#include "AccessBestand.h"
#include "TestKlik.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace frmbwszitting_test {

using talmoro::frmBWSzitting;
namespace toets = talmoro::toets;

// TLM_BRONMAP has to be a string literal given by the build, because it is joined to the rest of
// the path at compile time.
const QString kDemoBws = QStringLiteral(TLM_BRONMAP "/demo/club/Documenten/NBB-Rekenprogramma/BWSdata/Demo BWS.bws");

// A program folder with the demo's terminal database in its Documents folder and the
// demo members.
struct DemoOmgeving {
    talmoro::TestStaat t;
    // The folders are made before the copies, since QFile::copy creates no missing directory. It
    // only returns false, so a copy that fails shows up later as an empty list of databases.
    DemoOmgeving() {
        t.st.DocumentenMap = t.pad("Documenten");
        t.st.ZittingenMap = t.pad("Zittingen");
        t.st.SpelersMap = t.pad("TLMspelers");
        t.st.StandaardImportGroep = "Gr05-";
        QDir().mkpath(t.st.ZittingenMap);
        QDir().mkpath(t.st.SpelersMap);
        QDir().mkpath(t.pad("Documenten/NBB-Rekenprogramma/BWSdata"));
        QFile::copy(kDemoBws, t.pad("Documenten/NBB-Rekenprogramma/BWSdata/Demo BWS.bws"));
        QFile::copy(QStringLiteral(TLM_BRONMAP "/demo/club/TLMspelers/TLMspelers.txt"), t.pad("TLMspelers/TLMspelers.txt"));
    }
};

TEST(frmBWSzitting, LadenZonderKeuze) {
    DemoOmgeving d;
    frmBWSzitting f(d.t.st, false);
    EXPECT_EQ("Kies het BWS-bestand ", f.windowTitle());
    EXPECT_FALSE(f.cmdStartOphalen->isEnabled());
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(f.chk[i]->isChecked());
        EXPECT_FALSE(f.chk[i]->isEnabled());
    }
    EXPECT_TRUE(f.chk[4]->isHidden());
    EXPECT_TRUE(f.cmdKiesMap3->isHidden());
    // Spaces alone count as no choice; one visible character is enough to enable the button.
    f.Text1->setText("   ");
    EXPECT_FALSE(f.cmdStartOphalen->isEnabled());
    f.Text1->setText("x");
    EXPECT_TRUE(f.cmdStartOphalen->isEnabled());
}

TEST(frmBWSzitting, HaalNBBlidSpecsVoorDeOpgehaaldeZitting) {
    DemoOmgeving d;
    // DataRoot points at NBBR in the test folder; the path expected below, NBBR/data/Members.mdb,
    // follows from it.
    d.t.env.register_.zet("HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\NBB-Rekenprogramma\\Options\\DataRoot",
                          d.t.pad("NBBR"));
    frmBWSzitting f(d.t.st, false);
    // isVisible is false for a child of a window that is not shown, so the checks on the button
    // need the window on screen.
    f.show();
    f.KiesUitLijst = [](const QStringList& lijst) { return talmoro::BWSkeuzeRegels(lijst).value(0); };
    QStringList geopend;
    f.OpenLedenbestand = [&](const QString& pad) -> std::unique_ptr<platform::AccessBron> {
        geopend << pad;
        platform::GeheugenAccess db;
        // The two tables belong together by number: both members carry 12 in 'bestand', the id of
        // the list 'Clubleden'.
        db.tabelLijst = {{"ledenbestanden", {"id", "bestandsnaam"}, {{"12", "Clubleden"}}},
                         {"leden",
                          {"id", "achternaam", "voornaam", "tussenvoegsel", "bestand", "geslacht", "bondsnummer", "status"},
                          {{"5", "Vries", "Jan", "de", "12", "Man", "1234", ""},
                           {"6", "Dam", "Els", "van", "12", "vrouw", "555", ""}}}};
        return std::make_unique<platform::GeheugenAccess>(db);
    };
    // Before a session is built there is nothing to give it to.
    EXPECT_TRUE(f.cmdHaalNBBlidSpecs->isVisible());
    EXPECT_FALSE(f.cmdHaalNBBlidSpecs->isEnabled());
    // Choosing fills the text, building makes the session, and only then does the button for the
    // member details come on.
    f.cmdKiesMap4->click();
    f.cmdStartOphalen->click();
    ASSERT_TRUE(f.cmdHaalNBBlidSpecs->isEnabled());
    ASSERT_TRUE(toets::Klikbaar(f.cmdHaalNBBlidSpecs));
    // The messages of the import go first, so that the last check sees only what the member
    // details reported.
    d.t.env.meldingen.getoond.clear();
    toets::KlikOpPlaats(f.cmdHaalNBBlidSpecs);
    // The slash of 'Demo BWS A/B' cannot stand in a folder name and becomes an underscore.
    const QString bestand = d.t.st.ZittingenMap + "/BWS-Demo BWS A_B/NBBlidSpecs.txt";
    ASSERT_EQ(QStringList{d.t.pad("NBBR/data/Members.mdb")}, geopend);
    const auto inhoud = tlm::LeesTekstBestand(bestand);
    ASSERT_TRUE(inhoud.has_value()) << d.t.env.meldingen.teksten().join('|').toStdString();
    // The name is put together from three columns: voornaam 'Jan', tussenvoegsel 'de', achternaam
    // 'Vries'.
    EXPECT_TRUE(inhoud->contains("Jan de Vries"));
    EXPECT_TRUE(inhoud->contains("Els van Dam"));
    EXPECT_EQ(QStringList{"De ledenspecificatie van 2 NBB-leden is opgeslagen in '" + bestand + "'."},
              d.t.env.meldingen.teksten());
}

TEST(frmBWSzitting, KiesImporteerEnTerug) {
    DemoOmgeving d;
    frmBWSzitting f(d.t.st, false);
    QStringList aangeboden;
    f.KiesUitLijst = [&](const QStringList& lijst) {
        aangeboden = lijst;
        return talmoro::BWSkeuzeRegels(lijst).value(0);
    };
    f.cmdKiesMap4->click();
    ASSERT_EQ(1, aangeboden.size());
    // The first 16 characters are cut off because an offered entry begins with its stamp.
    EXPECT_EQ("05mrt2023  Demo BWS A/B  #Demo BWS.bws", aangeboden[0].mid(16).trimmed());
    // The chosen line is split: the date goes to Label3 and the rest stays in Text1.
    EXPECT_EQ("Demo BWS A/B  #Demo BWS.bws", f.Text1->text());
    EXPECT_EQ("05mrt2023", f.Label3->text());
    EXPECT_EQ(1, d.t.st.CustomParen);
    EXPECT_TRUE(f.cmdStartOphalen->isEnabled());

    f.cmdStartOphalen->click();
    const QString map = d.t.st.ZittingenMap + "/BWS-Demo BWS A_B";
    for (const char* n : {"Zitdata.txt", "Schemas.txt", "Spelers.txt", "SpelersNBBnr.txt", "BWSpad.txt", "CTspecs-C.txt",
                          "SpelVerd/SPVD-A.txt", "SpelVerd/SPVD-B.txt"})
        EXPECT_TRUE(QFile::exists(map + '/' + QLatin1String(n))) << n;
    // The window is not shown here, so isVisibleTo asks whether the tick would show along with its
    // window.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(f.Image1[i]->isVisibleTo(&f)) << i;
    // The pairs of the combination table have their numbers in their own lines.
    QFile spelers(map + "/Spelers.txt");
    ASSERT_TRUE(spelers.open(QIODevice::ReadOnly));
    const QByteArray sp = spelers.readAll();
    // The line break before the pair number proves that the pair starts a line of its own.
    EXPECT_TRUE(sp.contains("\r\nA07 ") && sp.contains("\r\nB07 ")) << sp.toStdString();
    EXPECT_FALSE(sp.contains("00 ")) << sp.toStdString();
    EXPECT_TRUE(f.cmdStartOphalen->isEnabled());
    const QString uit = qEnvironmentVariable("TLM_SCHERMAFBEELDING_BWSZITTING");
    if (!uit.isEmpty()) {
        f.grab().save(uit);
        // The session beside the picture, to look at.
        const QString kopie = uit + ".zitting";
        // The former copy is removed first, as QFile::copy does not overwrite an existing file.
        QDir(kopie).removeRecursively();
        QDir().mkpath(kopie + "/SpelVerd");
        for (const QString& n : QDir(map).entryList(QDir::Files)) QFile::copy(map + '/' + n, kopie + '/' + n);
        for (const QString& n : QDir(map + "/SpelVerd").entryList(QDir::Files))
            QFile::copy(map + "/SpelVerd/" + n, kopie + "/SpelVerd/" + n);
    }

    f.cmdTerug->click();
    // The name handed over lacks the 'BWS-' with which the folder name begins.
    EXPECT_EQ("Demo BWS A_B", d.t.st.NieuweBWSZitting);
    EXPECT_TRUE(d.t.st.BWSbestandsnaam.isEmpty());
}

// An answer that was not in the offered list must change nothing: the text stays empty and the
// earlier database stays chosen.
TEST(frmBWSzitting, AlleenAangebodenKeuzes) {
    DemoOmgeving d;
    d.t.st.BWSbestand = "vorige.bws";
    frmBWSzitting f(d.t.st, false);
    f.KiesUitLijst = [](const QStringList&) { return QStringLiteral("05mrt2023  x  #../../geheim.bws"); };
    f.cmdKiesMap4->click();
    EXPECT_TRUE(f.Text1->text().isEmpty());
    EXPECT_EQ("vorige.bws", d.t.st.BWSbestand);
    EXPECT_FALSE(f.cmdStartOphalen->isEnabled());
}

// In contract mode the first three steps disappear, the fourth becomes a free choice that starts
// unticked, and the fifth is ticked and locked.
TEST(frmBWSzitting, ContractModus) {
    DemoOmgeving d;
    frmBWSzitting f(d.t.st, true);
    EXPECT_EQ("Ophalen van de contracten uit een BWS-zitting", f.Label1->text());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(f.chk[i]->isHidden());
    EXPECT_EQ("Haal tevens de Spelverdelingen", f.chk[3]->text());
    EXPECT_FALSE(f.chk[3]->isChecked());
    EXPECT_TRUE(f.chk[4]->isChecked());
    EXPECT_FALSE(f.chk[4]->isEnabled());
    f.KiesUitLijst = [](const QStringList& l) { return talmoro::BWSkeuzeRegels(l).value(0); };
    f.cmdKiesMap4->click();
    f.cmdTerug->click();
    EXPECT_TRUE(d.t.st.BWSbestand.endsWith("/Demo BWS.bws"));
    // No session was built, so there is no name for the main window to select.
    EXPECT_TRUE(d.t.st.NieuweBWSZitting.isEmpty());
}

}  // namespace frmbwszitting_test
