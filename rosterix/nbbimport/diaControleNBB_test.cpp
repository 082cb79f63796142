/*
 * Drives the check dialog through the import window, as a user would: choose a folder, tick the
 * files, open the list, sort it and print. The dialog is caught in the replaced toonModaal, so the
 * checks on its contents run inside that function while the dialog exists. The files on disk are
 * made by CtlXml and CtlLid.
 */
#include "diaControleNBB.h"

#include "AccessBestand.h"
#include "Printen.h"
#include "TestOmgeving.h"
#include "UiTestHulp.h"
#include "frmImportNBB.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace diacontrolenbb_test {

using namespace rosterix;

namespace {

QByteArray CtlXml(const QByteArray& leden) {
    return "<ReportableMembersList><Name>X</Name><Members>" + leden + "</Members></ReportableMembersList>";
}
// An empty argument gives an empty element, which is how the test makes a player without a number
// or without M/V.
QByteArray CtlLid(const char* nr, const char* geslacht, const char* achter) {
    return QByteArray("<ReportableMember><LeagueId>") + nr + "</LeagueId><Geslacht>" + geslacht +
           "</Geslacht><Achternaam>" + achter + "</Achternaam></ReportableMember>";
}

}  // namespace

TEST(diaControleNBB, LijstVanDeGevinkteBestandenOrdenenEnPrinten) {
    TestStaat t;
    const QString leden = t.pad("Docs/NBB4-Leden");
    ASSERT_TRUE(SchrijfTestBestand(leden + "/Een 2026.xml", CtlXml(CtlLid("12", "Male", "Beer") + CtlLid("", "Female", "Aap"))));
    ASSERT_TRUE(SchrijfTestBestand(leden + "/Twee.xml", CtlXml(CtlLid("12", "Male", "Beer") + CtlLid("7", "", "Cavia"))));
    // Breaks off inside an element, so it is no well-formed XML and reading it has to fail.
    ASSERT_TRUE(SchrijfTestBestand(leden + "/Kapot.xml", "<ReportableMembersList><ReportableMember><LeagueId>"));
    frmImportNBB imp(t.st, [](const QString&) { return std::unique_ptr<platform::AccessBron>(); });
    // One file is picked, but all three of its folder are expected in the list.
    t.env.meldingen.gekozenBestanden = {leden + "/Twee.xml"};
    imp.cmdKiesExportMap->click();
    ASSERT_EQ(3, imp.lstNBBbest->count());
    EXPECT_FALSE(imp.cmdControleNBBnrs->isEnabled());
    // Ticking sends itemChanged, which makes LijstGewijzigd enable the button checked next.
    for (int i = 0; i < 3; ++i) imp.lstNBBbest->item(i)->setCheckState(Qt::Checked);
    EXPECT_TRUE(imp.cmdControleNBBnrs->isEnabled());

    tlm::TestPrinterkeuze printer;
    printer.pdfMap = t.pad("pdf");
    QDir().mkpath(printer.pdfMap);
    // Must be set before the click below: without it the import window makes its own on-screen
    // printer choice.
    imp.printerkeuze = &printer;
    int geopend = 0;
    imp.toonModaal = [&](QDialog& d) -> int {
        auto& c = dynamic_cast<diaControleNBB&>(d);
        ++geopend;
        // The broken file shows its own message and adds nothing; the others are listed.
        EXPECT_TRUE(t.env.meldingen.teksten().filter("Fout bij het lezen van het NBB4-XML-ledenbestand '" + leden).size() == 1)
            << t.env.meldingen.teksten().join("|").toStdString();
        EXPECT_EQ("Controle NBB-spelers op ontbrekende NBBnrs en M/V", c.windowTitle());
        QStringList regels;
        for (const auto& r : c.lstN9) regels << r.tekst;
        // The player without a number comes first, then 7 before 12, which plain text order would
        // reverse. Equal numbers follow the subgroup, Een before Twee, and "Een 2026.xml" shows as
        // Een.
        EXPECT_EQ((QStringList{QString(12, u' ') + "V  Een" + QString(10, u' ') + "Aap",
                               QString(9, u' ') + "7    Twee" + QString(9, u' ') + "Cavia",
                               QString(8, u' ') + "12  M  Een" + QString(10, u' ') + "Beer",
                               QString(8, u' ') + "12  M  Twee" + QString(9, u' ') + "Beer"}),
                  regels);
        // A missing number (Aap) and a missing M/V (Cavia) each make a line red; Beer has both.
        EXPECT_TRUE(c.lstN9[0].rood);
        EXPECT_TRUE(c.lstN9[1].rood);
        EXPECT_FALSE(c.lstN9[2].rood);
        // The toggle reads all ticked files again at once, the broken one included, so the
        // messages had to be counted before it.
        c.chkSort->setChecked(true);
        // Guards the indexes below. ASSERT_EQ cannot be used here, since it returns without a
        // value and this function returns an int.
        if (c.lstN9.size() != 4u) { ADD_FAILURE(); return 0; }
        EXPECT_TRUE(c.lstN9[0].tekst.startsWith(" Aap "));
        EXPECT_TRUE(c.lstN9[3].tekst.startsWith(" Cavia "));
        c.show();
        uitest::Bewaar(c, "diaControleNBB.png");
        // Cancel prints nothing; then one page goes to the printer.
        printer.annuleren = true;
        c.cmdPrint->click();
        EXPECT_EQ(1, c.IngaveFout);
        EXPECT_TRUE(printer.bestanden.isEmpty());
        printer.annuleren = false;
        c.cmdPrint->click();
        EXPECT_EQ(0, c.IngaveFout);
        EXPECT_EQ(1, printer.bestanden.size());
        c.cmdTerug->click();
        return c.result();
    };
    imp.cmdControleNBBnrs->click();
    // Without this count the checks inside toonModaal could be passed over unnoticed when the
    // dialog never opened.
    EXPECT_EQ(1, geopend);
    // The check list changes no member.
    EXPECT_TRUE(t.st.SpelerTabel.empty());
}

}  // namespace diacontrolenbb_test
