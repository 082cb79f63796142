/*
 * Checks the order of the offered files and the text left in st.GekozenBWSregel after OK,
 * Annuleren, the close box and an empty list. Each dialog gets the same two sorted entries, except
 * the last, which gets none.
 */
#include "diaKiesBWS.h"

#include "TestOmgeving.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace diakiesbws_test {

using namespace talmoro;

namespace {
// Sorted from old to new, as the dialog expects, so the March entry has to come out on top.
const QStringList kKiesBWSList2 = {
    "2024021220:00:00  12feb2024  Dinsdag  #20240212 Dinsdag.bws",
    "2024030519:30:00  05mrt2024  Donderdag  #20240305 Donderdag.bws",
};
}

TEST(diaKiesBWS, NieuwsteEerstEnVoorgekozen) {
    TestStaat t;
    t.st.BWSkeuzeMap = "/data/BWSData";
    // A leftover value, to prove that constructing the dialog already clears it.
    t.st.GekozenBWSregel = "oud";
    diaKiesBWS dia(t.st, kKiesBWSList2);
    EXPECT_EQ(dia.windowTitle(), "BWS-bestand kiezen");
    EXPECT_EQ(dia.lblMap->text(), "Uit map: /data/BWSData");
    EXPECT_EQ(t.st.GekozenBWSregel, "");
    ASSERT_EQ(dia.cmbBWSfiles->count(), 2);
    EXPECT_EQ(dia.cmbBWSfiles->itemText(0), "05mrt2024  Donderdag  #20240305 Donderdag.bws");
    EXPECT_EQ(dia.cmbBWSfiles->currentIndex(), 0);
    EXPECT_FALSE(dia.cmbBWSfiles->isEditable());
    dia.show();
    dia.OKButton->click();
    EXPECT_EQ(t.st.GekozenBWSregel, "05mrt2024  Donderdag  #20240305 Donderdag.bws");
}

TEST(diaKiesBWS, AndereKeuzeAnnulerenEnLeeg) {
    TestStaat t;
    {
        diaKiesBWS dia(t.st, kKiesBWSList2);
        dia.show();
        // Index 1 is the older file, which stands first in List2.
        dia.cmbBWSfiles->setCurrentIndex(1);
        dia.findChild<QPushButton*>("OKButton")->click();
        EXPECT_EQ(t.st.GekozenBWSregel, "12feb2024  Dinsdag  #20240212 Dinsdag.bws");
    }
    {
        diaKiesBWS dia(t.st, kKiesBWSList2);
        dia.show();
        dia.findChild<QPushButton*>("CancelButton")->click();
        // The choice from the block above is still in t.st when this dialog is made, so the empty
        // string shows that it was really dropped.
        EXPECT_EQ(t.st.GekozenBWSregel, "");
    }
    {
        diaKiesBWS dia(t.st, kKiesBWSList2);
        dia.show();
        dia.close();
        EXPECT_EQ(t.st.GekozenBWSregel, "");
    }
    {
        diaKiesBWS dia(t.st, {});
        EXPECT_EQ(dia.cmbBWSfiles->count(), 0);
        dia.show();
        // OK on an empty box must not fail on index -1; it leaves the choice empty.
        dia.OKButton->click();
        EXPECT_EQ(t.st.GekozenBWSregel, "");
    }
}

}  // namespace diakiesbws_test
