#include "frmMain.h"

#include "Opstart.h"
#include "TestOmgeving.h"
#include "modZitDefaults.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace talmoro;

namespace {
void KopieerMap(const QString& van, const QString& naar) {
    QDir().mkpath(naar);
    for (const QFileInfo& fi : QDir(van).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (fi.isDir()) KopieerMap(fi.filePath(), naar + u'/' + fi.fileName());
        else QFile::copy(fi.filePath(), naar + u'/' + fi.fileName());
    }
}
}  // namespace

TEST(frmMain, LadenToontDeDemoclub) {
    TestStaat t;
    QDir().mkpath(t.pad("Docs"));
    KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), t.map.path());
    QFile::copy(QStringLiteral(TLM_BRONMAP "/talmoro/sessionstore/data/Schemas.txt"), t.pad("Schemas.txt"));
    t.env.register_.zet(
        "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders\\Personal",
        t.pad("Docs"));
    ZetProgrammaMappen(t.st, t.map.path());
    frmMain f(t.st);
    f.Laden();
    f.show();
    const QString tekst = f.Text1->toPlainText();
    EXPECT_TRUE(tekst.contains("Demo dinsdag"));
    EXPECT_TRUE(tekst.contains("Lijn A:  8 pa")) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains("Lijn B:  6 pa")) << tekst.toStdString();
    EXPECT_EQ("Anneke Brouwer - Bart de Vries", modZitDefaults::PaarNaam(t.st, 1, 1));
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
