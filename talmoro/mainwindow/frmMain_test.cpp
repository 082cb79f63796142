#include "frmMain.h"

#include "Opstart.h"
#include "TestOmgeving.h"

#include <QDir>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace talmoro;

TEST(frmMain, LadenToontDeDemoclub) {
    TestStaat t;
    QDir().mkpath(t.pad("Docs"));
    QDir().mkpath(t.pad("Zittingen/Demo dinsdag"));
    t.env.register_.zet(
        "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders\\Personal",
        t.pad("Docs"));
    ZetProgrammaMappen(t.st, t.map.path());
    frmMain f(t.st);
    f.Laden();
    f.show();
    EXPECT_TRUE(f.Text1->toPlainText().contains("Demo dinsdag"));
    EXPECT_TRUE(t.env.meldingen.getoond.empty());
    f.close();
    EXPECT_TRUE(QFileInfo::exists(t.pad("TLM.ini")));
}

TEST(frmMain, ZonderDocumentenWaarschuwt) {
    TestStaat t;
    ZetProgrammaMappen(t.st, t.map.path());
    frmMain f(t.st);
    f.Laden();
    EXPECT_EQ(QStringList({"U kunt nu niet verder!", "Controleer of de DocumentenMap aanwezig is."}),
              t.env.meldingen.teksten());
    f.close();
    EXPECT_FALSE(QFileInfo::exists(t.pad("TLM.ini")));  // nothing written after a failed start
}
