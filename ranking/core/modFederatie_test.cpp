#include "TestHulp.h"
#include "modFederatie.h"

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modfederatie_test {

using namespace ranking;

namespace {
struct Fed : test::Omgeving {
    Fed() {
        st.SpelerNBBnrs[100001] = QStringLiteral("1000001");
        st.SpelerNBBnrs[100002] = QStringLiteral("1000002");
        st.SpelerNBBnrs[100003] = QStringLiteral("1000003");
        st.SpelerNBBnrs[100004] = QStringLiteral("1000004");
        st.SpelerNBBnrs[100010] = QStringLiteral("1000004");  // the lower key wins
        st.SpelerNBBnrs[99] = QStringLiteral("1000003");      // below 100001: not for XML
    }
    QString kopie(const QString& naam) {
        const QString doel = pad(naam);
        QFile::copy(QStringLiteral(RANKING_TESTDATA "/") + naam, doel);
        return doel;
    }
};
}  // namespace

TEST(Federatie, XmlKopEnTussenbestandVeldVoorVeld) {
    Fed o;
    const QString xml = o.kopie("Clubavond_2026-12-01.xml");
    const auto kop = modFederatie::LeesXmlKop(xml);
    ASSERT_TRUE(kop.gelezen);
    EXPECT_EQ(kop.naam, "Clubavond");
    EXPECT_EQ(kop.datum, "2026-12-01");
    EXPECT_EQ(kop.butler, 0);
    EXPECT_EQ(kop.label, "Clubavond    1-dec-2026");
    ASSERT_TRUE(modFederatie::LeesXmlUitslag(o.st, xml));
    EXPECT_EQ(modFederatie::TussenPad(xml), o.pad("Clubavond_2026-12-01.tmp"));
    const auto r = tlm::LeesRegels(o.pad("Clubavond_2026-12-01.tmp"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->join(u'|'),
              "\"1\",\"1\",\"A1\",\"100001 - 100002\",\"58,75\",\"24\",\"0\"|"
              "\"1\",\"(2)\",\"A2\",\" - 100003\",\"-1,25\",\"24\",\"0\"|"
              "\"1\",\"1\",\"B1\",\"100004 - 100001\",\"50\",\"21\",\"0\"");
}

TEST(Federatie, XmlZonderUitslagen) {
    Fed o;
    o.schrijf("leeg.xml", {"<Results/>"});
    EXPECT_FALSE(modFederatie::LeesXmlUitslag(o.st, o.pad("leeg.xml")));
    EXPECT_EQ(o.st.LeesFout, 1);
    EXPECT_EQ(o.meldingen.teksten().last(), "Er zijn geen uitslagen in dit bestand.");
    EXPECT_FALSE(QFile::exists(o.pad("leeg.tmp")));
}

TEST(Federatie, Zod28TussenbestandVeldVoorVeld) {
    Fed o;
    const QString txt = o.kopie("Clubavond_01-12-2026_0.txt");
    EXPECT_FALSE(modFederatie::Zod28IsButler("Clubavond_01-12-2026_0.txt"));
    EXPECT_TRUE(modFederatie::Zod28IsButler("Onbekend_01-12-2026_1.txt"));
    QString naam, datum;
    modFederatie::Zod28NaamDatum("Club_avond_01-12-2026_0.txt", &naam, &datum);
    EXPECT_EQ(naam, "Club");
    modFederatie::Zod28NaamDatum("Clubavond_01-12-2026_0.txt", &naam, &datum);
    EXPECT_EQ(naam, "Clubavond");
    EXPECT_EQ(datum, "01-12-2026");
    ASSERT_TRUE(modFederatie::LeesZOD28Uitslag(o.st, txt));
    const auto r = tlm::LeesRegels(o.pad("Clubavond_01-12-2026_0.tmp"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->join(u'|'),
              "\"1\",\"1\",\"A1\",\"100001 - 100002\",\"58,75\",\"24\",\"0\"|"
              "\"1\",\"(2)\",\"A2\",\"99 - 100004\",\"41,25\",\"24\",\"0\"");
}

TEST(Federatie, Zod28OnbekendNummerStoptVoorDatPaar) {
    Fed o;
    const QString txt = o.kopie("Onbekend_01-12-2026_1.txt");
    EXPECT_FALSE(modFederatie::LeesZOD28Uitslag(o.st, txt));
    EXPECT_EQ(o.st.LeesFout, 2);
    ASSERT_EQ(o.meldingen.getoond.size(), 2u);
    EXPECT_TRUE(o.meldingen.teksten()[0].startsWith("Van de speler met NBBnr 5555555 (= ONBEKEND EEN) bestaat geen NBBnr"));
    const auto r = tlm::LeesRegels(o.pad("Onbekend_01-12-2026_1.tmp"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->size(), 1);
}

}  // namespace modfederatie_test
