/*
 * Drives both dialogs through their buttons, each on a TestStaat of its own, and reads the outcome
 * from the state, the printed files and the messages shown. A fake printer choice takes the place
 * of the printer dialog, so no click waits for a user.
 */
#include "diaNBBacties.h"

#include "Printen.h"
#include "TestOmgeving.h"

#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace dianbbacties_test {

TEST(diaNBBacties, OverzichtEnPrinten) {
    talmoro::TestStaat t;
    talmoro::diaNBBacties f(t.st);
    EXPECT_EQ("Akties NBB4 -  TLM ", f.windowTitle());
    EXPECT_TRUE(f.Text1->isReadOnly());
    EXPECT_TRUE(f.Text1->toPlainText().contains("NBB4 (Volledige zitting-importeren):"));
    tlm::TestPrinterkeuze keuze;
    keuze.pdfMap = t.pad("");
    f.printerkeuze = &keuze;
    // Cancelling comes first: it must set LeesStatus to 1 and leave no file. The second click then
    // shows that a real print puts that 1 back to 0.
    keuze.annuleren = true;
    f.cmdPrinten->click();
    EXPECT_EQ(1, t.st.LeesStatus);
    EXPECT_TRUE(keuze.bestanden.isEmpty());
    keuze.annuleren = false;
    f.cmdPrinten->click();
    EXPECT_EQ(0, t.st.LeesStatus);
    ASSERT_EQ(1, keuze.bestanden.size());
    // More than 1000 bytes rules out an empty file; the content of the page is not checked here.
    EXPECT_GT(QFileInfo(keuze.bestanden[0]).size(), 1000);
    const QString uit = qEnvironmentVariable("TLM_SCHERMAFBEELDING_NBBACTIES");
    if (!uit.isEmpty()) f.grab().save(uit);
}

TEST(diaImpExpMap, ZesMappen) {
    talmoro::TestStaat t;
    talmoro::diaImpExpMap f(t.st);
    EXPECT_EQ("Aanmaken van een Verzamelmap", f.windowTitle());
    EXPECT_EQ("Backups-TLM\nNBB4-Diversen\nNBB4-Leden\nNBB4-Uitslagen\nNBB4-VTzittingSlems\nNBB4-Zittingindelingen\n",
              f.Label2->text());
    t.st.DocumentenMap = t.pad("Documenten");
    f.cmdVerplaats->click();   // nothing to move: none of the six is there, each named
    EXPECT_EQ(1, t.st.TLMimexAan);
    EXPECT_EQ("De mappen zijn verplaatst naar de map 'Documents\\TLM-ImportExport'.\r\n\r\nNiet gevonden (dus niet verplaatst): "
              "Backups-TLM, NBB4-Diversen, NBB4-Leden, NBB4-Uitslagen, NBB4-VTzittingSlems, NBB4-Zittingindelingen.",
              t.env.meldingen.getoond.back().tekst.toStdString());
}

}  // namespace dianbbacties_test
