#include "modRev.h"

#include "TestOmgeving.h"
#include "modLeden.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modrev_test {

using namespace rosterix;

namespace {
void Schrijf(const QString& pad, const QByteArray& inhoud) {
    QDir().mkpath(QFileInfo(pad).absolutePath());
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}
}  // namespace

TEST(modRev, NamenWordenLedenVanGr08) {
    TestStaat t;
    t.st.HoogsteKey = 100010;
    Rij oud{};
    oud[kKey] = QStringLiteral("100009");
    oud[kGroep] = QStringLiteral("Gr08-");
    oud[kAchternaam] = QStringLiteral("Oud");
    t.st.SpelerTabel.push_back(oud);
    const QString pad = modRev::ZittingSpelersPad(t.st, QStringLiteral("Proef_Rev"));
    Schrijf(pad, "A01 Carla van der Berg - Daan Kok\r\nA05 AFW Afwezig - w1 w2 w3 w4\r\nA06 STILZIT\r\n");
    EXPECT_EQ(QStringList{"Proef_Rev"}, modRev::RevZittingen(t.st));
    const auto z = modRev::LeesZittingSpelers(pad);
    ASSERT_FALSE(z.heeftKeys);
    ASSERT_EQ(6u, z.spelers.size());
    EXPECT_EQ(QStringLiteral("van der"), z.spelers[0].tussen);
    EXPECT_EQ(QStringLiteral("Berg"), z.spelers[0].achternaam);
    EXPECT_EQ(QStringLiteral("w2 w3"), z.spelers[3].tussen);
    EXPECT_EQ(QStringLiteral("STIL"), z.spelers[4].voornaam);
    modRev::VerwijderGroepSpelers(t.st, modRev::DoelGroep);
    EXPECT_TRUE(t.st.SpelerTabel.empty());
    const auto tekst = modRev::RevNamenToevoegen(t.st, z.spelers);
    ASSERT_TRUE(tekst.has_value());
    EXPECT_EQ(QStringLiteral("A01 100011 - 100012\r\nA05 0 - 100013\r\nA06 0 - 0\r\n"), *tekst);
    ASSERT_EQ(3u, t.st.SpelerTabel.size());  // the absent and sit-out players add nobody
    EXPECT_EQ(QStringLiteral("w1"), t.st.SpelerTabel[2][kVoornaam]);
    EXPECT_EQ(QStringLiteral("w4"), t.st.SpelerTabel[2][kAchternaam]);
    EXPECT_EQ(QStringLiteral("Gr08-"), t.st.SpelerTabel[2][kGroep]);

    Schrijf(pad, "A01 100011 - 100012\r\n");
    EXPECT_TRUE(modRev::LeesZittingSpelers(pad).heeftKeys);
}

// A rebuilt pair file is read whole or not at all: the first line that is no pair line is
// named and the list stays empty.
TEST(modRev, EenOnleesbareRegelWeigertDeZitting) {
    struct Geval {
        const char* inhoud;
        const char* fout;  // empty: read
        size_t spelers;
    };
    const Geval gevallen[] = {
        {"A01 Anne de Wit - Bert Zwart\r\nA02 Eva Smit\r\nA03 Frank Jansen - Gerda Post\r\n",
         "regel 2: geen '-' tussen de twee spelers: A02 Eva Smit", 0},
        {"A01 Anne de Wit - Bert Zwart\r\n\r\nA03 Frank Jansen\n", "regel 3: geen '-' tussen de twee spelers: A03 Frank Jansen", 0},
        {"A01 Anne de Wit - Bert Zwart, Jr - Kees Kok\r\n", "regel 1: geen paarcode (zoals A01) aan het begin: Jr - Kees Kok", 0},
        {"A1 Anne de Wit - Bert Zwart\r\n", "regel 1: geen paarcode (zoals A01) aan het begin: A1 Anne de Wit - Bert Zwart", 0},
        {"A01 Anne de Wit - Bert Zwart\r\nA03 Frank Jansen - \r\nA04 - Gerda Post\r\nA08 STILZIT\r\n", "", 8},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.inhoud);
        TestStaat t;
        const QString pad = modRev::ZittingSpelersPad(t.st, QStringLiteral("Proef_Rev"));
        Schrijf(pad, g.inhoud);
        const auto z = modRev::LeesZittingSpelers(pad);
        EXPECT_FALSE(z.heeftKeys);
        EXPECT_EQ(QString::fromLatin1(g.fout), z.fout);
        ASSERT_EQ(g.spelers, z.spelers.size());
        if (g.spelers == 0) continue;
        // The empty names add nobody and get key 0.
        t.st.HoogsteKey = 100010;
        const auto tekst = modRev::RevNamenToevoegen(t.st, z.spelers);
        ASSERT_TRUE(tekst.has_value());
        EXPECT_EQ(QStringLiteral("A01 100011 - 100012\r\nA03 100013 - 0\r\nA04 0 - 100014\r\nA08 0 - 0\r\n"), *tekst);
        ASSERT_EQ(4u, t.st.SpelerTabel.size());
        for (const Rij& r : t.st.SpelerTabel) EXPECT_FALSE(r[kAchternaam].isEmpty());
    }
}

// The players of a recovered pair file, with hyphens in each place of both names: the pair
// splits at its " - " only; a name keeps its own hyphens; "STILZIT" and "0 - 0" are no pair.
TEST(modRev, StreepjesInDeNamenBlijvenInDeNaam) {
    TestStaat t;
    const QString pad = modRev::ZittingSpelersPad(t.st, QStringLiteral("Proef_Rev"));
    Schrijf(pad, QString::fromUtf8("A01 Anne de Wit-Bakker - Bert Zwart\r\n"
                                   "A02 Bert Zwart - Anne de Wit-Bakker\r\n"
                                   "A03 Marie-Louise Jansen - Gerda Post\r\n"
                                   "A04 Gerda Post - Marie-Louise Jansen\r\n"
                                   "A05 Jan-Willem van der Berg - Zoë 't Hof-Müller\r\n"
                                   "A06 STILZIT\r\n"
                                   "A07 0 - 0\r\n")
                     .toLatin1());   // the code page of the suite's files
    const auto z = modRev::LeesZittingSpelers(pad);
    ASSERT_TRUE(z.fout.isEmpty()) << z.fout.toStdString();
    // first name | infix | surname, two a line
    const QStringList verwacht = {
        "Anne|de|Wit-Bakker", "Bert||Zwart",      "Bert||Zwart",        "Anne|de|Wit-Bakker",
        "Marie-Louise||Jansen", "Gerda||Post",    "Gerda||Post",        "Marie-Louise||Jansen",
        QString::fromUtf8("Jan-Willem|van der|Berg"), QString::fromUtf8("Zoë|'t|Hof-Müller"),
        "STIL||ZIT",          "STIL||ZIT",        "STIL||ZIT",          "STIL||ZIT",
    };
    ASSERT_EQ(z.spelers.size(), static_cast<size_t>(verwacht.size()));
    for (size_t i = 0; i < z.spelers.size(); ++i) {
        const auto& s = z.spelers[i];
        EXPECT_EQ(s.voornaam + u'|' + s.tussen + u'|' + s.achternaam, verwacht[static_cast<qsizetype>(i)]) << i;
    }
}

// Members of Gr08- with the session's names: each found once, in list order; other groups
// and other names are not.
TEST(modRev, BestaandeLedenVanGr08) {
    TestStaat t;
    const auto lid = [&t](const char* key, const char* groep, const char* voor, const char* tus, const char* achter) {
        Rij r{};
        r[kKey] = QString::fromLatin1(key);
        r[kGroep] = QString::fromLatin1(groep);
        r[kVoornaam] = QString::fromLatin1(voor);
        r[kTusv] = QString::fromLatin1(tus);
        r[kAchternaam] = QString::fromLatin1(achter);
        t.st.SpelerTabel.push_back(r);
    };
    lid("100001", "Gr01-", "Anne", "de", "Wit");
    lid("100002", "Gr08-", "Anne", "de", "Wit");
    lid("100003", "Gr08-", "Bert", "", "Zwart");
    const std::vector<modRev::RevSpeler> spelers = {{"Anne", "de", "Wit", "A01"},
                                                     {"Bert", "", "Zwart", "A01"},
                                                     {"Anne", "de", "Wit", "A02"},
                                                     {"", "", "", "A02"}};
    EXPECT_EQ(std::vector<long>({100002, 100003, 0, 0}), modRev::BestaandeLeden(t.st, spelers));
}

}  // namespace modrev_test
