#include "TestHulp.h"
#include "Tekstbronnen.h"
#include "Toetsbestanden.h"
#include "Bestanden.h"

#include <QDir>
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
    // the intermediate file goes into the club's rankings folder, not beside the export
    EXPECT_EQ(modFederatie::TussenPad(o.st, xml), o.pad("Rankings/Clubavond_2026-12-01.tmp"));
    EXPECT_FALSE(QFile::exists(o.pad("Clubavond_2026-12-01.tmp")));
    const auto r = tlm::LeesRegels(o.pad("Rankings/Clubavond_2026-12-01.tmp"));
    ASSERT_TRUE(r);
    // " 01000004 " is the number 1000004: the lower of its two keys.
    EXPECT_EQ(r->join(u'|'),
              "\"1\",\"1\",\"A1\",\"100001 - 100002\",\"58,75\",\"24\",\"0\"|"
              "\"1\",\"(2)\",\"A2\",\"100004 - 100003\",\"-1,25\",\"24\",\"0\"|"
              "\"1\",\"1\",\"B1\",\"100004 - 100001\",\"50\",\"21\",\"0\"");
}

// An export on a stick or a CD that cannot be written (read-only, nothing can be made in its
// folder, not even by the administrator the tests run as), of either version: it is read,
// nothing appears beside it, and the intermediate file lies in the rankings folder.
TEST(Federatie, UitslagOpEenStickDieNietKanWordenBeschreven) {
    Fed o;
    QTemporaryDir stick;
    const QString xml = stick.filePath("Clubavond_2026-12-01.xml");
    ASSERT_TRUE(QFile::copy(QStringLiteral(RANKING_TESTDATA "/Clubavond_2026-12-01.xml"), xml));
    const QString txt = stick.filePath("Avond_01-12-2026_0.txt");
    {
        QFile f(txt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\"1\",\"1\",\"A1\",\"1000001 - 1000002\",\"58,75\",\"24\",\"Anneke Brouwer - Bart de Vries\"\r\n");
    }
    for (const QString& b : {xml, txt})
        ASSERT_TRUE(QFile::setPermissions(b, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    const QStringList voor = tlm::toets::InhoudVan(stick.path());
    tlm::toets::Onveranderbaar vast(stick.path());
    if (!vast.gelukt) GTEST_SKIP() << "chattr +i is not available here";
    ASSERT_TRUE(modFederatie::LeesXmlUitslag(o.st, xml)) << o.meldingen.teksten().join('|').toStdString();
    EXPECT_EQ(tlm::LeesRegels(o.pad("Rankings/Clubavond_2026-12-01.tmp"))->value(0),
              "\"1\",\"1\",\"A1\",\"100001 - 100002\",\"58,75\",\"24\",\"0\"");
    ASSERT_TRUE(modFederatie::LeesZOD28Uitslag(o.st, txt)) << o.meldingen.teksten().join('|').toStdString();
    EXPECT_EQ(tlm::LeesRegels(o.pad("Rankings/Avond_01-12-2026_0.tmp"))->value(0),
              "\"1\",\"1\",\"A1\",\"100001 - 100002\",\"58,75\",\"24\",\"0\"");
    EXPECT_TRUE(o.meldingen.getoond.empty()) << o.meldingen.teksten().join('|').toStdString();
    EXPECT_EQ(voor, tlm::toets::InhoudVan(stick.path()));
}

namespace {
QString XmlPaar(const QString& label, const QString& nr1, const QString& nr2, const QString& naam1 = {}) {
    return "<ReportableSessionResult><PlayerOne><LeagueId>" + nr1 + "</LeagueId>" +
           (naam1.isEmpty() ? QString() : "<Name>" + naam1 + "</Name>") + "</PlayerOne><PlayerTwo><LeagueId>" + nr2 +
           "</LeagueId></PlayerTwo><ParticipantLabel>" + label +
           "</ParticipantLabel><ParticipantRank>1</ParticipantRank><Result>50</Result>"
           "<NumberOfBoards>24</NumberOfBoards></ReportableSessionResult>";
}
void SchrijfXml(test::Omgeving& o, const QString& naam, const QStringList& paren) {
    o.schrijf(naam, {"<SessionResultExport><Results>" + paren.join(QString()) + "</Results></SessionResultExport>"});
}
}  // namespace

// Federation numbers are compared as numbers: blanks around them and leading zeros do not
// count, in the file or in the member file; zero and empty are no number: a guest, key 0, and
// the result is read; a number that is not only digits matches the same text only; a number
// no member has refuses the result.
TEST(Federatie, NummersAlsGetallen) {
    struct Geval {
        const char* inBestand;
        const char* vanLid;
        const char* sleutel;  // empty: refused
    };
    const Geval gevallen[] = {
        {"2100005", "2100005", "100021"},   {"02100005", "2100005", "100021"}, {"2100005", "002100005", "100021"},
        {" 2100005 ", "2100005", "100021"}, {"2100005", " 2100005", "100021"}, {"9999999", "2100005", ""},
        {"", "2100005", "0"},               {"0", "0", "0"},                   {"000", "00", "0"},
        {" 0 ", "2100005", "0"},            {"00000000", "2100005", "0"},      {"21OO005", "21OO005", "100021"},
        {"2100005x", "2100005", ""},        {"+2100005", "2100005", ""},       {"210005", "2100005", ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string("'") + g.inBestand + "' tegen '" + g.vanLid + "'");
        const QString sleutel = QString::fromLatin1(g.sleutel);
        const bool gelezen = !sleutel.isEmpty();
        Fed o;
        o.st.SpelerNBBnrs[100021] = QString::fromLatin1(g.vanLid);
        SchrijfXml(o, "Een.xml", {XmlPaar("A1", QString::fromLatin1(g.inBestand), "1000001")});
        EXPECT_EQ(modFederatie::LeesXmlUitslag(o.st, o.pad("Een.xml")), gelezen);
        EXPECT_EQ(o.st.LeesFout, gelezen ? 0 : 2);
        if (gelezen) {
            EXPECT_EQ(tlm::LeesRegels(o.pad("Rankings/Een.tmp"))->value(0),
                      "\"1\",\"1\",\"A1\",\"" + sleutel + " - 100001\",\"50\",\"24\",\"0\"");
            EXPECT_TRUE(o.meldingen.getoond.empty());
        } else {
            EXPECT_FALSE(QFile::exists(o.pad("Rankings/Een.tmp")));
        }
        // The result text of version 2.8 takes the same comparison.
        o.meldingen.getoond.clear();
        o.st.LeesFout = 0;
        const QString keys = modFederatie::NBBnrsNaarKeys(o.st, QString::fromLatin1(g.inBestand) + " - 1000001", "X - Y");
        EXPECT_EQ(keys, sleutel + " - 100001");
        EXPECT_EQ(o.st.LeesFout, gelezen ? 0 : 2);
        EXPECT_EQ(o.meldingen.getoond.size(), gelezen ? 0u : 1u);
    }
}

// Players whose federation number the suite does not know are named, with the name the file
// gives, when the file is read; the result is not taken in part (a pair without one of its
// players would be stored for nobody, or for one).
TEST(Federatie, XmlOnbekendeNummersGenoemdEnNietsGeschreven) {
    Fed o;
    o.st.SpelerNBBnrs[100021] = QStringLiteral("2100001");
    o.st.SpelerNBBnrs[100022] = QStringLiteral("2100002");
    o.st.SpelerNBBnrs[100023] = QStringLiteral("2100003");
    o.st.SpelerNBBnrs[100025] = QStringLiteral("2100005");
    o.st.SpelerNBBnrs[100026] = QStringLiteral("2100006");
    o.st.SpelerNBBnrs[100027] = QStringLiteral("2100007");
    o.st.SpelerNBBnrs[100028] = QStringLiteral("2100008");
    o.schrijf("Rankings/Avond.tmp", {"oud"});
    // A5's guest has no number: he is no member and no fault.
    SchrijfXml(o, "Avond.xml",
               {XmlPaar("A1", "2100001", "2100002"), XmlPaar("A2", "2100003", "9999999"),
                XmlPaar("A3", "02100005", "2100006"), XmlPaar("A4", "2100004", "2100008", "Dirk van Dam"),
                XmlPaar("A5", "", "2100007", "Gast")});
    EXPECT_FALSE(modFederatie::LeesXmlUitslag(o.st, o.pad("Avond.xml")));
    EXPECT_EQ(o.st.LeesFout, 2);
    ASSERT_EQ(o.meldingen.getoond.size(), 1u);
    EXPECT_EQ(o.meldingen.getoond[0].soort, tlm::MeldingSoort::Waarschuwing);
    EXPECT_EQ(o.meldingen.teksten()[0],
              "Van deze spelers in 'Avond.xml' bestaat het NBBnr niet in TLM, dit moet u eerst herstellen:\r\n\r\n"
              "  paar A2, speler 2: NBBnr 9999999\r\n"
              "  paar A4, speler 1: NBBnr 2100004 (= DIRK VAN DAM)\r\n\r\n"
              "U kunt dit doen door in TLM (bij Speler-adm) die speler het juiste NBBnr te geven.\r\n"
              "De uitslag wordt niet verwerkt.");
    EXPECT_EQ(o.bytes("Rankings/Avond.tmp"), "oud\r\n");  // not written from a result that was not taken
}

// An export cut short (or damaged) is no export without results: it is refused naming the
// file and the line where it stops, and nothing is written from the part before.
TEST(Federatie, XmlAfgebrokenWordtGenoemd) {
    Fed o;
    const QString xml = o.kopie("Clubavond_2026-12-01.xml");
    const auto regels = tlm::LeesRegels(xml);
    ASSERT_TRUE(regels);
    ASSERT_GT(regels->size(), 20);
    for (const int tot : {12, 20, static_cast<int>(regels->size()) - 1}) {
        SCOPED_TRACE(tot);
        o.meldingen.getoond.clear();
        o.schrijf("Kort.xml", regels->mid(0, tot));
        EXPECT_FALSE(modFederatie::LeesXmlUitslag(o.st, o.pad("Kort.xml")));
        EXPECT_EQ(o.st.LeesFout, 1);
        ASSERT_EQ(o.meldingen.getoond.size(), 1u);
        const QString m = o.meldingen.teksten()[0];
        EXPECT_TRUE(m.startsWith("Het bestand '" + o.pad("Kort.xml") + "' kan niet worden gelezen: regel ")) << m.toStdString();
        EXPECT_TRUE(m.endsWith("is geen heel XML meer: het document houdt daar op of is daar beschadigd.\r\n"
                               "De uitslag wordt niet verwerkt."))
            << m.toStdString();
        EXPECT_FALSE(QFile::exists(o.pad("Rankings/Kort.tmp")));
    }
}

TEST(Federatie, XmlZonderUitslagen) {
    Fed o;
    o.schrijf("leeg.xml", {"<Results/>"});
    EXPECT_FALSE(modFederatie::LeesXmlUitslag(o.st, o.pad("leeg.xml")));
    EXPECT_EQ(o.st.LeesFout, 1);
    EXPECT_EQ(o.meldingen.teksten().last(), "Er zijn geen uitslagen in dit bestand.");
    EXPECT_FALSE(QFile::exists(o.pad("Rankings/leeg.tmp")));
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
    const auto r = tlm::LeesRegels(o.pad("Rankings/Clubavond_01-12-2026_0.tmp"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->join(u'|'),
              "\"1\",\"1\",\"A1\",\"100001 - 100002\",\"58,75\",\"24\",\"0\"|"
              "\"1\",\"(2)\",\"A2\",\"99 - 100004\",\"41,25\",\"24\",\"0\"");
}

TEST(Federatie, Zod28TussenbestandDatNietKanWordenGeschrevenWordtGemeld) {
    Fed o;
    const QString txt = o.kopie("Clubavond_01-12-2026_0.txt");
    tlm::toets::Onveranderbaar vast(o.st.RankingsMap);
    if (!vast.gelukt) GTEST_SKIP() << "chattr +i is not available here";
    EXPECT_FALSE(modFederatie::LeesZOD28Uitslag(o.st, txt));
    EXPECT_EQ(o.st.LeesFout, 1);
    ASSERT_EQ(o.meldingen.getoond.size(), 1u);
    EXPECT_TRUE(o.meldingen.teksten()[0].startsWith("Het tussenbestand '" +
                                                    QDir::toNativeSeparators(o.pad("Rankings/Clubavond_01-12-2026_0.tmp")) +
                                                    "' kan niet worden geschreven: "))
        << o.meldingen.teksten()[0].toStdString();
    EXPECT_FALSE(QFile::exists(o.pad("Rankings/Clubavond_01-12-2026_0.tmp")));
}

TEST(Federatie, Zod28OnbekendNummerStoptVoorDatPaar) {
    Fed o;
    const QString txt = o.kopie("Onbekend_01-12-2026_1.txt");
    EXPECT_FALSE(modFederatie::LeesZOD28Uitslag(o.st, txt));
    EXPECT_EQ(o.st.LeesFout, 2);
    ASSERT_EQ(o.meldingen.getoond.size(), 2u);
    EXPECT_TRUE(o.meldingen.teksten()[0].startsWith("Van de speler met NBBnr 5555555 (= ONBEKEND EEN) bestaat geen NBBnr"));
    const auto r = tlm::LeesRegels(o.pad("Rankings/Onbekend_01-12-2026_1.tmp"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->size(), 1);
}

// A guest plays without a federation number: the export of version 4 leaves his LeagueId
// empty or writes 0, the result text of version 2.8 writes 0. He is no member (key 0) and the
// evening is read whole; a number the club does not hold still refuses it.
TEST(Federatie, GastZonderNummerWordtGelezen) {
    Fed o;
    SchrijfXml(o, "Gasten.xml",
               {XmlPaar("A1", "1000001", "1000002"), XmlPaar("A2", "1000003", "", "Gast"), XmlPaar("A3", "0", "1000004"),
                XmlPaar("A4", "0001000004", "00")});
    ASSERT_TRUE(modFederatie::LeesXmlUitslag(o.st, o.pad("Gasten.xml"))) << o.meldingen.teksten().join('|').toStdString();
    EXPECT_EQ(o.st.LeesFout, 0);
    EXPECT_TRUE(o.meldingen.getoond.empty());
    EXPECT_EQ(tlm::LeesRegels(o.pad("Rankings/Gasten.tmp"))->join(u'|'),
              "\"1\",\"1\",\"A1\",\"100001 - 100002\",\"50\",\"24\",\"0\"|"
              "\"1\",\"1\",\"A2\",\"100003 - 0\",\"50\",\"24\",\"0\"|"
              "\"1\",\"1\",\"A3\",\"0 - 100004\",\"50\",\"24\",\"0\"|"
              "\"1\",\"1\",\"A4\",\"100004 - 0\",\"50\",\"24\",\"0\"");
    // A guest the export names: his name goes with the pair, so that the processing list can
    // name him; a member the export does not name goes by his name in the member file.
    o.st.SpelerNamen[100003] = QStringLiteral("Carla Smit");
    SchrijfXml(o, "Gast.xml", {XmlPaar("A1", "", "1000003", "Jan \"Gast\" - de Wit")});
    ASSERT_TRUE(modFederatie::LeesXmlUitslag(o.st, o.pad("Gast.xml"))) << o.meldingen.teksten().join('|').toStdString();
    EXPECT_EQ(tlm::LeesRegels(o.pad("Rankings/Gast.tmp"))->join(u'|'),
              "\"1\",\"1\",\"A1\",\"0 - 100003\",\"50\",\"24\",\"Jan 'Gast'-de Wit - Carla Smit\"");
    // Version 2.8: a guest numbered 0 and one without a number.
    o.schrijf("Gasten_01-12-2026_0.txt", {"\"1\",\"1\",\"A1\",\"1000001 - 0\",\"58,75\",\"24\",\"Anneke Brouwer - Gast\"",
                                          "\"1\",\"2\",\"A2\",\" - 1000002\",\"41,25\",\"24\",\"Gast - Bart de Vries\""});
    ASSERT_TRUE(modFederatie::LeesZOD28Uitslag(o.st, o.pad("Gasten_01-12-2026_0.txt")))
        << o.meldingen.teksten().join('|').toStdString();
    EXPECT_TRUE(o.meldingen.getoond.empty());
    EXPECT_EQ(tlm::LeesRegels(o.pad("Rankings/Gasten_01-12-2026_0.tmp"))->join(u'|'),
              "\"1\",\"1\",\"A1\",\"100001 - 0\",\"58,75\",\"24\",\"Anneke Brouwer - Gast\"|"
              "\"1\",\"2\",\"A2\",\"0 - 100002\",\"41,25\",\"24\",\"Gast - Bart de Vries\"");
    // Beside them a number no member holds: refused, naming him.
    SchrijfXml(o, "Vreemd.xml", {XmlPaar("A1", "1000001", ""), XmlPaar("A2", "1000003", "7777777", "Vreemde Eend")});
    EXPECT_FALSE(modFederatie::LeesXmlUitslag(o.st, o.pad("Vreemd.xml")));
    EXPECT_EQ(o.st.LeesFout, 2);
    ASSERT_EQ(o.meldingen.getoond.size(), 1u);
    EXPECT_TRUE(o.meldingen.teksten()[0].contains("  paar A2, speler 2: NBBnr 7777777\r\n")) << o.meldingen.teksten()[0].toStdString();
    EXPECT_FALSE(o.meldingen.teksten()[0].contains("paar A1"));
}

// A guest the federation's export names with a letter the ranking's files cannot hold (the
// export in UTF-8, a version 2.8 result an editor saved so): the evening is read, the guest
// with the nearest letters in the intermediate file, said once naming the export.
TEST(Federatie, GastMetLettersBuitenDeCodepagina) {
    for (const tlm::toets::Bronnaam& g : tlm::toets::kBronnamen) {
        SCOPED_TRACE(g.naam().toStdString());
        Fed o;
        o.st.SpelerNamen[100003] = QStringLiteral("Carla Smit");
        const QString xml = o.pad("Gast.xml");
        ASSERT_TRUE(tlm::SchrijfAtomair(xml, ("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<SessionResultExport><Results>" +
                                              XmlPaar("A1", "", "1000003", g.naam()) + "</Results></SessionResultExport>")
                                                 .toUtf8()));
        ASSERT_TRUE(modFederatie::LeesXmlUitslag(o.st, xml)) << o.meldingen.teksten().join('|').toStdString();
        EXPECT_TRUE(tlm::toets::HoudtTekst(tlm::toets::Bytes(modFederatie::TussenPad(o.st, xml)),
                                           "\"1\",\"1\",\"A1\",\"0 - 100003\",\"50\",\"24\",\"" + g.geschreven() + " - Carla Smit\"\r\n"));
        tlm::toets::ControleerGezegd(o.meldingen.teksten(), QDir::toNativeSeparators(xml), {g.naam() + " - Carla Smit"},
                                     {g.geschreven() + " - Carla Smit"});
        const QString zod = o.pad("Gast_01-12-2026_0.txt");
        ASSERT_TRUE(tlm::SchrijfAtomair(zod, tlm::toets::Utf8MetMerk("\"1\",\"1\",\"A1\",\"0 - 1000003\",\"58,75\",\"24\",\"" +
                                                                    g.naam() + " - Carla Smit\"\r\n")));
        o.meldingen.getoond.clear();
        ASSERT_TRUE(modFederatie::LeesZOD28Uitslag(o.st, zod)) << o.meldingen.teksten().join('|').toStdString();
        EXPECT_TRUE(tlm::toets::HoudtTekst(tlm::toets::Bytes(modFederatie::TussenPad(o.st, zod)),
                                           "\"24\",\"" + g.geschreven() + " - Carla Smit\"\r\n"));
        tlm::toets::ControleerGezegd(o.meldingen.teksten(), QDir::toNativeSeparators(zod), {g.naam() + " - Carla Smit"},
                                     {g.geschreven() + " - Carla Smit"});
    }
}

// The federation program writes its export in Windows-1252 as often as in UTF-8: the session
// name keeps its accented letters either way, as the member import reads that program's files.
TEST(Federatie, XmlKopInWindows1252EnUtf8) {
    Fed o;
    const QByteArray romp = "<SessionResultExport><Session><SessionName>Caf\xe9 Zo\xebtmulder \x96 Pr\xe9</SessionName>"
                            "<SessionDate>2026-12-01</SessionDate></Session><Results><ReportableSessionResult>"
                            "<ScoreMethod>MATCHPOINT</ScoreMethod><PlayerOne><LeagueId>1000001</LeagueId><Name>Ren\xe9" "e</Name>"
                            "</PlayerOne><PlayerTwo><LeagueId>1000002</LeagueId></PlayerTwo><ParticipantLabel>A1</ParticipantLabel>"
                            "<ParticipantRank>1</ParticipantRank><Result>55.5</Result><NumberOfBoards>24</NumberOfBoards>"
                            "</ReportableSessionResult></Results></SessionResultExport>";
    const QString verwacht = QStringLiteral("Caf\u00e9 Zo\u00ebtmulder \u2013 Pr\u00e9");
    const auto leg = [&](const QString& naam, const QByteArray& bytes) {
        QFile f(o.pad(naam));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    leg("w1252.xml", "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n" + romp);
    leg("utf8.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n" + tlm::VanCp1252(romp).toUtf8());
    leg("bom.xml", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n" + tlm::VanCp1252(romp).toUtf8());
    for (const char* naam : {"w1252.xml", "utf8.xml", "bom.xml"}) {
        SCOPED_TRACE(naam);
        const auto kop = modFederatie::LeesXmlKop(o.pad(QString::fromLatin1(naam)));
        ASSERT_TRUE(kop.gelezen);
        EXPECT_EQ(kop.naam, verwacht);
        EXPECT_EQ(kop.label, verwacht + "    1-dec-2026");
        ASSERT_TRUE(modFederatie::LeesXmlUitslag(o.st, o.pad(QString::fromLatin1(naam))));
        EXPECT_EQ(tlm::LeesRegels(modFederatie::TussenPad(o.st, o.pad(QString::fromLatin1(naam))))->value(0),
                  "\"1\",\"1\",\"A1\",\"100001 - 100002\",\"55,5\",\"24\",\"0\"");
    }
}

// A result text of version 2.8 with a record cut short is refused, naming the file and the
// line; nothing of it reaches the intermediate file.
TEST(Federatie, Zod28AfgebrokenRecordWordtGenoemd) {
    Fed o;
    o.schrijf("Kort_01-12-2026_0.txt", {"\"1\",\"1\",\"A1\",\"1000001 - 1000002\",\"58,75\",\"24\",\"Anneke Brouwer - Bart de Vries\"",
                                        "\"1\",\"(2)\",\"A2\",\"1000003 - 10",
                                        "\"1\",\"3\",\"A3\",\"1000001 - 1000004\",\"40\",\"24\",\"A - B\""});
    EXPECT_FALSE(modFederatie::LeesZOD28Uitslag(o.st, o.pad("Kort_01-12-2026_0.txt")));
    EXPECT_EQ(o.st.LeesFout, 1);
    ASSERT_EQ(o.meldingen.getoond.size(), 1u);
    EXPECT_EQ(o.meldingen.teksten()[0], "Fout bij het lezen van " + o.pad("Kort_01-12-2026_0.txt") + ".\r\nHet bestand '" +
                                            o.pad("Kort_01-12-2026_0.txt") +
                                            "' kan niet worden gelezen: regel 2 houdt 4 van de 7 velden van een regel.");
    EXPECT_FALSE(QFile::exists(o.pad("Rankings/Kort_01-12-2026_0.tmp")));
}

}  // namespace modfederatie_test
