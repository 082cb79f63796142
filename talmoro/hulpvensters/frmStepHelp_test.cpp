/*
 * Checks the help window and its example dialog through their public widgets: the computed layout,
 * the literal texts, printing, closing and the opened pictures. A test printer choice stands in
 * for the real one, and a replaced toonModaal keeps the modal dialog from blocking the run. When
 * certain environment variables name a folder, pictures of the windows are saved there as well.
 */
#include "frmStepHelp.h"
#include "Hulpvenster.h"
#include "Printen.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include "Vensterkeuring.h"

#include <gtest/gtest.h>

namespace frmstephelp_test {

using namespace talmoro;
using hulpvenster::Tw;

// The example button stands in the text block of step B1, right of its short first line.
static const bool uitz_hulpvensters = tlm::toets::VoegUitzonderingenToe({
    {"frmStepHelp", "cmdZieVB1", "'Bekijk voorbeeld' staat in het tekstblok van stap 1, rechts van de korte eerste regel"},
    {"diaOnderdrukken", "fraBinnen", "de lijsten schuiven in dit vak met de schuifbalk ernaast (VScroll1)"},
});

TEST(frmStepHelp, KnoppenEnKaderOpHunPlaats) {
    tlm::TestPrinterkeuze printer;
    frmStepHelp v(printer);
    v.show();
    EXPECT_EQ("Help voor Stepbridge-uitslagen", v.windowTitle());
    const int marge = Tw(100);
    // QRect::right() and bottom() give the last pixel inside, one less than x + width or y +
    // height, hence the + 1.
    EXPECT_EQ(v.width() - marge, v.cmdTerug->geometry().right() + 1);
    EXPECT_EQ(v.height() - marge, v.cmdTerug->geometry().bottom() + 1);
    EXPECT_EQ(v.cmdTerug->y(), v.cmdSchermafdruk->y());
    // Compares doubled centres, so no half pixels arise. The halving in the constructor rounds
    // down, which can leave a difference of 1 when the free width is odd.
    EXPECT_LE(std::abs(v.cmdSchermafdruk->x() * 2 + v.cmdSchermafdruk->width() - v.width()), 1);
    EXPECT_EQ(QRect(marge, marge, v.width() - 2 * marge, v.cmdTerug->y() - 2 * marge), v.Frame1->geometry());
    EXPECT_EQ("Terug", v.cmdTerug->text());
    EXPECT_EQ("Maak vensterafdruk", v.cmdSchermafdruk->text());
    const QString afdruk = qEnvironmentVariable("TLM_SCHERMAFDRUKKEN");  // a folder to look at the window
    if (!afdruk.isEmpty()) v.grab().save(afdruk + "/frmStepHelp.png");
}

TEST(frmStepHelp, TekstenRegelVoorRegel) {
    tlm::TestPrinterkeuze printer;
    // Not shown, because the constructor already sets the texts.
    frmStepHelp v(printer);
    EXPECT_EQ("Het tonen cq printen van een Stepbridge-Competitieoverzict", v.Label[1]->text());
    EXPECT_EQ("Ga met Verkenner in de map 'Stepbridge' en maak er een nieuwe map, bijv: 'Step01-7mei', (mag u vrij kiezen). ",
              v.Label[5]->text());
    // One part per entry: a comma lost between two entries would join them and lower this number.
    EXPECT_EQ(5, v.Label[7]->text().split('\n').size());
    EXPECT_EQ(QString::fromUtf8("3. Het geselecteerde deel is nu donker van kleur, rechstsklik op een donker deel en kies "
                                "'Kopiëren'."),
              v.Label[7]->text().split('\n')[2]);
    EXPECT_EQ("7. Kies nu de knop 'Opslaan' en klaar is kees. ", v.Label[8]->text().split('\n').back());
    EXPECT_EQ("Ga naar 'Rosterix' en type de Stepnaam van de betreffende speler in de kolom 'Div1'.  (Niet "
              "hoofdlettergevoelig)",
              v.Label[10]->text().split('\n').back());
    // The phrase runs across two source literals, so this also proves that the space at the seam
    // is there.
    EXPECT_TRUE(v.Label[6]->text().contains("daarna niet meer. Ook wordt"));
}

TEST(frmStepHelp, VensterafdrukEnTerug) {
    // Declared before the printer and the window, so the folder is removed after both are gone.
    QTemporaryDir map;
    tlm::TestPrinterkeuze printer;
    printer.pdfMap = map.path();
    frmStepHelp v(printer);
    v.show();
    v.cmdSchermafdruk->click();
    // An ASSERT, since the next line reads the first element and would fail on an empty list.
    ASSERT_EQ(1, printer.bestanden.size());
    EXPECT_GT(QFileInfo(printer.bestanden[0]).size(), 0);
    // Printing must leave the window open; closing is up to the "Terug" button.
    EXPECT_TRUE(v.isVisible());
    v.cmdTerug->click();
    EXPECT_FALSE(v.isVisible());
}

TEST(frmStepHelp, VoorbeeldenTonenWatTeSelecteren) {
    tlm::TestPrinterkeuze printer;
    frmStepHelp w(printer);
    w.show();
    bool getoond = false;
    // Replaces exec, which would wait for a user. The dialog is therefore never shown, but its
    // geometry, pictures and buttons exist once it is constructed.
    w.toonModaal = [&](QDialog& d) {
        // The cast to a reference throws if another kind of dialog is passed, which makes the test
        // fail.
        auto& afb = dynamic_cast<diaStepAfb&>(d);
        getoond = true;
        EXPECT_EQ(QStringLiteral("Afbeeldingen"), afb.windowTitle());
        EXPECT_EQ(QStringLiteral("Geselecteerd op  het email-scherm."), afb.Label3->text());
        // A failing ASSERT leaves just this lambda, not the test around it.
        ASSERT_FALSE(afb.Image2->pixmap().isNull());
        EXPECT_EQ(QSize(586, 433), afb.Image2->pixmap().size());
        EXPECT_EQ(QSize(590, 552), afb.Image3->pixmap().size());
        EXPECT_TRUE(afb.Image2->hasScaledContents());
        // Both pictures fit inside the window with the button below them.
        EXPECT_LE(afb.Image3->geometry().right(), afb.width());
        EXPECT_LE(afb.OKButton->geometry().bottom(), afb.height());
        if (!qEnvironmentVariableIsEmpty("TLM_SCHERMAFDRUK"))
            afb.grab().save(qEnvironmentVariable("TLM_SCHERMAFDRUK") + "/diaStepAfb.png");
        afb.OKButton->click();
        EXPECT_EQ(QDialog::Accepted, afb.result());
    };
    ASSERT_TRUE(w.cmdZieVB1->isEnabled());
    w.cmdZieVB1->click();
    // Without this flag the test would also pass if the click never reached the lambda and its
    // checks were skipped.
    EXPECT_TRUE(getoond);
    EXPECT_TRUE(w.isVisible());
}

}  // namespace frmstephelp_test
