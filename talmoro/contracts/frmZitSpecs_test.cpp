/*
 * Runs the dialog against a copy of the demo session in a test folder, from choosing the session
 * to the drawn table.
 */
#include "frmZitSpecs.h"

#include "Opnamevlak.h"
#include "Opstart.h"
#include "TestOmgeving.h"
#include "modHaalSchemadata.h"

#include <QDir>
#include <QFile>
#include <QScrollArea>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace frmzitspecs_test {

TEST(frmZitSpecs, DemoDinsdag) {
    talmoro::TestStaat t;
    const QString bron = QStringLiteral(TLM_BRONMAP "/demo/club/Zittingen/Demo dinsdag");
    QDir().mkpath(t.pad("Zittingen/Demo dinsdag"));
    // The target folder has to exist by now, since QFile::copy creates no directories.
    for (const QString& f : QDir(bron).entryList(QDir::Files))
        QFile::copy(bron + u'/' + f, t.pad("Zittingen/Demo dinsdag/") + f);
    QFile::copy(QStringLiteral(TLM_BRONMAP "/talmoro/sessionstore/data/Schemas.txt"), t.pad("Schemas.txt"));
    talmoro::ZetProgrammaMappen(t.st, t.map.path());
    ASSERT_TRUE(talmoro::KiesZitting(t.st, "Demo dinsdag"));
    t.st.SchemaBestand = t.pad("Schemas.txt");
    ASSERT_TRUE(modHaalSchemadata::LeesSchemaIndex(t.st));
    // Built only after the session and the scheme index are loaded, because the constructor reads
    // the state once. It is shown with show(), not exec(), so the test does not wait for a user.
    frmZitSpecs f(t.st);
    f.show();
    EXPECT_EQ(f.windowTitle(), "Zittingspecificatie van zitting:    Demo dinsdag");
    // An assert, so that a wrong row count stops the test before the rows are indexed.
    ASSERT_EQ(f.specs().rijen.size(), 3u);
    EXPECT_EQ(f.specs().rijen[1][0], "A");
    EXPECT_EQ(f.specs().rijen[2][3], "4");
    EXPECT_EQ(f.specs().rijen[1][9], "Howell_8_paren");
    EXPECT_NE(f.tekening().zoekTekst("Schemanr"), nullptr);
    // A picture of the dialog is saved only when this variable names a file.
    const QString uit = qEnvironmentVariable("TLM_SCHERMAFBEELDING_SPECS");
    if (!uit.isEmpty()) f.grab().save(uit);
}

}  // namespace frmzitspecs_test
