#include "Opstart.h"

#include "Tekst.h"
#include "TestOmgeving.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace opstart_test {

using namespace talmoro;

namespace {
const QString kPersonal =
    "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders\\Personal";
}

TEST(Opstart, ZonderSchemabestandGemeld) {
    TestStaat t;
    QDir().mkpath(t.pad("Docs"));
    t.env.register_.zet(kPersonal, t.pad("Docs"));
    ZetProgrammaMappen(t.st, t.map.path());
    const auto v = Opstarten(t.st);
    EXPECT_EQ(1, t.st.OpstartGereed);
    ASSERT_FALSE(v.meldingen.isEmpty());
    EXPECT_TRUE(v.meldingen.front().startsWith("Schemabestand niet gelezen"));
}

TEST(Opstart, ZonderDocumentenStopt) {
    TestStaat t;
    ZetProgrammaMappen(t.st, t.map.path());
    const auto v = Opstarten(t.st);
    EXPECT_FALSE(v.documentenGevonden);
    EXPECT_EQ(0, t.st.OpstartGereed);
    EXPECT_FALSE(QFileInfo::exists(t.pad("Zittingen")));
    EXPECT_EQ(1, t.st.KnopRT);  // the settings were read all the same
}

TEST(Opstart, MaaktMappenEnMappenIni) {
    TestStaat t;
    QDir().mkpath(t.pad("Docs"));
    t.env.register_.zet(kPersonal, t.pad("Docs"));
    QFile::copy(QStringLiteral(TLM_BRONMAP "/talmoro/sessionstore/data/Schemas.txt"), t.pad("Schemas.txt"));
    ZetProgrammaMappen(t.st, t.map.path());
    const auto v = Opstarten(t.st);
    EXPECT_TRUE(v.documentenGevonden);
    EXPECT_EQ(429, t.st.SchemaIndex.size());  // schemas up to 428
    EXPECT_TRUE(QFileInfo::exists(t.pad("TLMspelers/TLMspelers.txt")));  // made empty
    EXPECT_TRUE(v.meldingen.isEmpty()) << v.meldingen.join("; ").toStdString();
    EXPECT_EQ(1, t.st.OpstartGereed);
    for (const char* m : {"Zittingen", "TLMspelers/Parenmap", "Comps", "Rankings", "TLMpdfs", "Plinto",
                          "Docs/ZOD28-Uitslagen", "Docs/NBB4-VTzittingSlems"})
        EXPECT_TRUE(QFileInfo(t.pad(m)).isDir()) << m;
    EXPECT_EQ("Gr05-", t.st.StandaardImportGroep);
    EXPECT_EQ(49, tlm::LeesRegels(t.pad("Mappen.ini"))->size());
}

// A pairs file with a pair beyond the lines of the session is named in a warning, instead
// of the session silently staying closed; a session without pairs file says nothing.
TEST(Opstart, OnplaatsbaarParenbestandGemeld) {
    const QString fixtures = QStringLiteral(TLM_BRONMAP "/talmoro/sessionstore/testdata/zitting/");
    struct Geval {
        const char* naam;
        QByteArray paren;  // empty: no pairs file
        bool geopend;
    };
    for (const Geval& g : {Geval{"paar A99999999999", "A01 1 - 2\r\nA99999999999 3 - 4\r\n", false},
                           Geval{"geen parenbestand", {}, false}, Geval{"goed", "A01 1 - 2\r\n", true}}) {
        SCOPED_TRACE(g.naam);
        TestStaat t;
        ZetProgrammaMappen(t.st, t.map.path());
        const QString map = t.pad("Zittingen/Z");
        QDir().mkpath(map);
        ASSERT_TRUE(QFile::copy(fixtures + "Zitdata.txt", map + "/Zitdata.txt"));
        if (!g.paren.isEmpty()) {
            QFile f(map + "/Spelers.txt");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(g.paren);
        }
        EXPECT_EQ(KiesZitting(t.st, "Z"), g.geopend);
        if (QByteArray(g.naam).startsWith("paar")) {
            EXPECT_EQ(t.env.meldingen.teksten(),
                      QStringList{"Fout bij het inlezen van de paren uit '" + t.st.SpelersBestand +
                                  "'.\r\nEen paar past niet bij de lijnen van deze zitting."});
            EXPECT_EQ(t.st.PaarTabel(1, 1), "1 - 2");  // the pairs before it stand
        } else {
            EXPECT_TRUE(t.env.meldingen.teksten().isEmpty());
        }
    }
}

// A pairs file saved as UTF-8 (here with byte order mark) is read as UTF-8.
TEST(Opstart, ParenbestandInUtf8) {
    TestStaat t;
    ZetProgrammaMappen(t.st, t.map.path());
    const QString map = t.pad("Zittingen/Z");
    QDir().mkpath(map);
    ASSERT_TRUE(QFile::copy(QStringLiteral(TLM_BRONMAP "/talmoro/sessionstore/testdata/zitting/Zitdata.txt"),
                            map + "/Zitdata.txt"));
    QFile f(map + "/Spelers.txt");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\xEF\xBB\xBF" "A01 Brouw\xC3\xA9r - 12\r\nA02 3 - 4\r\n");
    f.close();
    EXPECT_TRUE(KiesZitting(t.st, "Z"));
    EXPECT_EQ(t.st.PaarTabel(1, 1), QString::fromUtf8("Brouwér - 12"));
    EXPECT_EQ(t.st.PaarTabel(1, 2), "3 - 4");
}

}  // namespace opstart_test
