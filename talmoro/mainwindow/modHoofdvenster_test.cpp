// The main window's library: step digits, the session list, the loading chain, the schema
// label, the session settings and the line lists.

#include "modHoofdvenster.h"
#include "Opmaakkeuring.h"
#include "Opnamevlak.h"
#include "ToetsLangeTekst.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Opstart.h"
#include "Tekst.h"
#include "TestOmgeving.h"
#include "Toetsbestanden.h"
#include "frmMainUitslag.h"
#include "Document.h"
#include "Opnamevlak.h"
#include "modZitData.h"

#include <QDir>
#include <QProcess>
#include <QFile>
#include <QFileInfo>
#include <QDateTime>
#include <QRegularExpression>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modhoofdvenster_test {

using namespace talmoro;
namespace mh = modHoofdvenster;

namespace {

struct LijnSpec {
    int paren;
    int schema;
    QString kolom7 = QStringLiteral("0");
};

// A single session folder with its Zitdata.txt (columns 1..15 of each line).
void MaakZitting(TestStaat& t, const QString& map, const QString& naam, const QString& datum,
                 const std::vector<LijnSpec>& lijnen) {
    TekstTabel tabel;
    tabel.maak(static_cast<int>(lijnen.size()), 15);
    for (int i = 1; i <= static_cast<int>(lijnen.size()); ++i) {
        const LijnSpec& l = lijnen[static_cast<size_t>(i - 1)];
        tabel(i, 1) = QString::number(i);
        tabel(i, 2) = QString(QChar(64 + i));
        tabel(i, 3) = QString::number(l.paren);
        tabel(i, 4) = "21";
        tabel(i, 5) = "7";
        tabel(i, 6) = "3";
        tabel(i, 7) = l.kolom7;
        tabel(i, 10) = "0";
        tabel(i, 11) = "0";
        tabel(i, 12) = QString::number(l.schema);
        tabel(i, 14) = "7";
        tabel(i, 15) = "0";
    }
    QDir().mkpath(t.pad("Zittingen/" + map));
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(t.pad("Zittingen/" + map + "/Zitdata.txt"),
                                          modZitData::ZitdataRegels(naam, datum, tabel)));
}

// Session "Z" of the given lines, read as the active session.
void LeesZittingZ(TestStaat& t, const std::vector<LijnSpec>& lijnen) {
    ZetProgrammaMappen(t.st, t.map.path());
    ASSERT_NO_FATAL_FAILURE(MaakZitting(t, "Z", "Z", "01-12-2026", lijnen));
    ASSERT_TRUE(mh::MaakPaden(t.st, "Z"));
    t.st.ZittingPad = t.pad("Zittingen/Z");
    ASSERT_TRUE(modZitData::LeesZitdata(t.st));
}

QByteArray Bytes(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A schema file holding the headers (and the rounds) given.
void MaakSchemas(TestStaat& t, const QStringList& regels) {
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(t.pad("Schemas.txt"), regels));
}

}  // namespace

TEST(modHoofdvenster, StapCijfersNoemenKnopposities) {
    struct {
        const char* cijfers;
        QList<int> knoppen;
    } gevallen[] = {
        {"1234567", {1, 2, 4, 5, 6, 7}}, {"3", {}}, {"", {}}, {"124567", {1, 2, 4, 5, 6, 7}},
        {"34567", {4, 5, 6, 7}},         {"a0892", {2}},
    };
    for (const auto& g : gevallen) EXPECT_EQ(g.knoppen, mh::StapKnoppen(g.cijfers)) << g.cijfers;
}

TEST(modHoofdvenster, BronFramesMetGelijkeTussenruimte) {
    // g = (width - 7200) / 5 to the nearest whole number.
    EXPECT_EQ(QList<int>({149, 2098, 4047, 5996}), mh::BronFrameLinks(7945));
    EXPECT_EQ(QList<int>({3, 1806, 3609, 5412}), mh::BronFrameLinks(7213));
    EXPECT_EQ(QList<int>({2, 1804, 3606, 5408}), mh::BronFrameLinks(7212));
}

TEST(modHoofdvenster, DatumSleutel) {
    EXPECT_EQ("2023-01-05", mh::DatumSleutel("05-01-2023"));
    EXPECT_EQ("2023-01-05", mh::DatumSleutel("5-1-2023"));
    EXPECT_EQ("2024-02-01", mh::DatumSleutel("2024-02-01"));
    EXPECT_EQ("morgen", mh::DatumSleutel("morgen"));
}

TEST(modHoofdvenster, ZittingenNieuwsteEerstOnderOpgeslagenNaam) {
    TestStaat t;
    ZetProgrammaMappen(t.st, t.map.path());
    ASSERT_NO_FATAL_FAILURE(MaakZitting(t, "a", "Oud", "05-01-2023", {{8, 108}}));
    ASSERT_NO_FATAL_FAILURE(MaakZitting(t, "b", "Nieuw", "01-02-2024", {{8, 108}}));
    ASSERT_NO_FATAL_FAILURE(MaakZitting(t, "Oudjaar", "Oudjaar", "31-12-2023", {{8, 108}}));
    QDir().mkpath(t.pad("Zittingen/ZonderZitdata"));
    // Paths go by the folder: a stored name that is no folder name is listed as it stands.
    ASSERT_NO_FATAL_FAILURE(MaakZitting(t, "c", "..", "01-01-2025", {{8, 108}}));
    // Two folders with one name: the list names the folder of each.
    ASSERT_NO_FATAL_FAILURE(MaakZitting(t, "Oud kopie", "Oud", "05-01-2023", {{8, 108}}));
    using K = mh::ZittingKeuze;
    EXPECT_EQ(QList<K>({{"..", "c", ".."},
                        {"Nieuw", "b", "Nieuw"},
                        {"Oudjaar", "Oudjaar", "Oudjaar"},
                        {"Oud", "a", "Oud (map a)"},
                        {"Oud", "Oud kopie", "Oud (map Oud kopie)"}}),
              mh::ZittingenOpDatum(t.st.ZittingenMap));
}

// A Zitdata.txt of random bytes names no session: it is listed last, by its folder, and
// never chosen for the user, neither as the active session nor as the first of the list.
TEST(modHoofdvenster, OnleesbareZittingOnderHaarMapEnNooitVoorgekozen) {
    TestStaat t;
    ZetProgrammaMappen(t.st, t.map.path());
    ASSERT_NO_FATAL_FAILURE(MaakZitting(t, "b", "Nieuw", "01-02-2024", {{8, 108}}));
    ASSERT_NO_FATAL_FAILURE(MaakZitting(t, "a", "Oud", "05-01-2023", {{8, 108}}));
    QDir().mkpath(t.pad("Zittingen/Rommel"));
    QFile f(t.pad("Zittingen/Rommel/Zitdata.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Its first items read as a name "ÿ" and a date that sorts before every other.
    f.write(QByteArray::fromHex("22ff220d0a22ff220d0a227a7a7a220d0a8f1e00c3a9ff2c0d0a7f4b2c2c0d0a"));
    f.close();
    ASSERT_NO_FATAL_FAILURE(MaakZitting(t, "Afgekapt", "Afgekapt", "01-01-2030", {{8, 108}}));
    const QString afgekapt = t.pad("Zittingen/Afgekapt/Zitdata.txt");
    ASSERT_TRUE(tlm::SchrijfAtomair(afgekapt, Bytes(afgekapt).left(60)));
    using K = mh::ZittingKeuze;
    const QList<K> lijst = mh::ZittingenOpDatum(t.st.ZittingenMap);
    EXPECT_EQ(QList<K>({{"Nieuw", "b", "Nieuw"},
                        {"Oud", "a", "Oud"},
                        {"Afgekapt", "Afgekapt", "Afgekapt", false},
                        {"Rommel", "Rommel", "Rommel", false}}),
              lijst);
    EXPECT_EQ(0, mh::VoorkeurZitting(lijst, QString()));
    EXPECT_EQ(1, mh::VoorkeurZitting(lijst, "a"));
    EXPECT_EQ(-1, mh::VoorkeurZitting(lijst, "Rommel"));
    EXPECT_EQ(-1, mh::VoorkeurZitting(lijst, "weg"));
    EXPECT_EQ(-1, mh::VoorkeurZitting(lijst.mid(2), QString()));
}

// The date of a session is a date in one of the forms the list sorts by.
TEST(modHoofdvenster, AlleenEenDatumIsDeZittingsdatum) {
    struct Geval {
        const char* tekst;
        bool datum;
    };
    for (const Geval& g : {Geval{"09-12-2026", true}, Geval{"9-12-2026", true}, Geval{" 2026-12-09 ", true},
                           Geval{"09/12/2026", true}, Geval{"9.12.2026", true}, Geval{"zaterdag", false},
                           Geval{"", false}, Geval{"31-02-2026", false}, Geval{"09-12-26", false},
                           Geval{"12-2026", false}, Geval{"2026", false}}) {
        SCOPED_TRACE(g.tekst);
        EXPECT_EQ(g.datum, mh::IsZitdatum(g.tekst));
    }
    TestStaat t;
    ASSERT_NO_FATAL_FAILURE(LeesZittingZ(t, {{8, 108}}));
    const QByteArray voor = Bytes(t.st.ZitdataBestand);
    EXPECT_FALSE(mh::ZetZitdatum(t.st, "zaterdag"));
    EXPECT_EQ(QStringList({"'zaterdag' is geen datum.\nGeef de datum van de zitting als dag-maand-jaar, bijvoorbeeld "
                           "01-12-2026."}),
              t.env.meldingen.teksten());
    EXPECT_EQ("01-12-2026", t.st.ZittingDatum);
    EXPECT_EQ(voor, Bytes(t.st.ZitdataBestand));
    EXPECT_TRUE(mh::ZetZitdatum(t.st, "09-12-2026"));
    ASSERT_TRUE(modZitData::LeesZitdata(t.st));
    EXPECT_EQ("09-12-2026", t.st.ZittingDatum);
}

// A date typed in any form that is accepted is stored as every session file holds it,
// "dd-mm-jjjj" (a list sorted by date and every other program read that form), and the same
// date in another form writes nothing.
TEST(modHoofdvenster, EenDatumWordtInDeVormVanDeBestandenBewaard) {
    struct Geval {
        const char* getypt;
        const char* bewaard;
    };
    for (const Geval& g : {Geval{"31.12.2026", "31-12-2026"}, Geval{"1.3.2027", "01-03-2027"}, Geval{"9/12/2026", "09-12-2026"},
                           Geval{" 2026-12-09 ", "09-12-2026"}, Geval{"9-12-2026", "09-12-2026"}}) {
        SCOPED_TRACE(g.getypt);
        TestStaat t;
        ASSERT_NO_FATAL_FAILURE(LeesZittingZ(t, {{8, 108}}));
        EXPECT_TRUE(mh::ZetZitdatum(t.st, g.getypt));
        const QByteArray na = Bytes(t.st.ZitdataBestand);
        EXPECT_TRUE(na.contains(QByteArray("\r\n\"") + g.bewaard + "\"\r\n")) << na.left(80).constData();
        ASSERT_TRUE(modZitData::LeesZitdata(t.st));
        EXPECT_EQ(g.bewaard, t.st.ZittingDatum);
        // The stored date typed again in another form: nothing is written.
        const QFileInfo voor(t.st.ZitdataBestand);
        const QDateTime tijd = voor.lastModified();
        {
            QFile f(t.st.ZitdataBestand);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite | QIODevice::Append));
            ASSERT_TRUE(f.setFileTime(tijd.addSecs(-100), QFileDevice::FileModificationTime));
        }
        EXPECT_TRUE(mh::ZetZitdatum(t.st, QString::fromLatin1(g.bewaard).replace(u'-', u'.')));
        EXPECT_EQ(tijd.addSecs(-100), QFileInfo(t.st.ZitdataBestand).lastModified());
        EXPECT_EQ(na, Bytes(t.st.ZitdataBestand));
    }
}

// A change that cannot be written leaves the line table, the date and the flags as the file
// holds them.
TEST(modHoofdvenster, NietGeschrevenInstellingBlijftOngedaan) {
    TestStaat t;
    ASSERT_NO_FATAL_FAILURE(LeesZittingZ(t, {{8, 108}, {6, 106}}));
    const TekstTabel voor = t.st.LijnTabel;
    t.st.ZittingPad = t.pad("Zittingen/weg");  // no such folder: the write fails
    EXPECT_FALSE(mh::ZetButlerZit(t.st, true));
    EXPECT_FALSE(mh::ZetZitTI(t.st, true));
    EXPECT_FALSE(mh::ZetBordenPerRonde(t.st, "4"));
    EXPECT_FALSE(mh::ZetZitdatum(t.st, "09-12-2026"));
    EXPECT_EQ(4, t.env.meldingen.getoond.size());
    for (int l : {1, 2})
        for (int k = 1; k <= 15; ++k) EXPECT_EQ(voor(l, k), t.st.LijnTabel(l, k)) << l << "," << k;
    EXPECT_EQ(0, t.st.PercentageTelling);
    EXPECT_EQ(0, t.st.TopIntegraal);
    EXPECT_EQ("01-12-2026", t.st.ZittingDatum);
}

// "Akkoord" takes no session without its pairs: a missing pairs file, one that seats no
// pair of the session's lines, one that does not read whole, and one that lacks pairs of a
// line are named, the last with the pairs it lacks. (One pair of the session's 14 was once
// enough: the results then dropped the other lines.)
TEST(modHoofdvenster, ParenbestandMoetParenVanDeZittingHouden) {
    TestStaat t;
    ZetProgrammaMappen(t.st, t.map.path());
    ASSERT_NO_FATAL_FAILURE(MaakZitting(t, "Z", "Z", "01-12-2026", {{8, 108}, {6, 106}}));
    ASSERT_TRUE(mh::MaakPaden(t.st, "Z"));
    ASSERT_TRUE(modZitData::LeesZitdata(t.st));
    t.st.MaxParen = 8;
    const QString pad = QDir::toNativeSeparators(t.pad("Zittingen/Z/Spelers.txt"));
    const QString raad = "\n\nDeel de zitting opnieuw in of zet een backup terug.";
    EXPECT_EQ("Het parenbestand van deze zitting ontbreekt:\n" + pad + raad, mh::ParenBestandFout(t.st));
    QStringList heel{"# Z"};
    for (int p = 1; p <= 8; ++p) heel << QStringLiteral("A%1 %2 - %3").arg(p, 2, 10, QChar(u'0')).arg(2 * p - 1).arg(2 * p);
    for (int p = 1; p <= 6; ++p) heel << QStringLiteral("B%1 %2 - %3").arg(p, 2, 10, QChar(u'0')).arg(2 * p + 19).arg(2 * p + 20);
    const QString geen = "Het parenbestand van deze zitting bevat geen enkel paar van haar lijnen:\n";
    const QString mist = "Het parenbestand van deze zitting mist de paren van ";
    struct Geval {
        QStringList regels;
        QString fout;
    };
    const Geval gevallen[] = {
        {{"# leeg"}, geen + pad + raad},
        {{"C01 1 - 2", "a01 1 - 2"}, geen + pad + raad},
        {{"B06 3 - 4"}, mist + "de lijnen A (alle 8 paren) en B (B01 t/m B05):\n" + pad + raad},
        {{"A01 230 - 230"}, mist + "de lijnen A (A02 t/m A08) en B (alle 6 paren):\n" + pad + raad},
        {heel.mid(0, 9), mist + "lijn B (alle 6 paren):\n" + pad + raad},           // cut after A08
        {heel.mid(0, 12), mist + "lijn B (B04 t/m B06):\n" + pad + raad},           // cut after B03
        {QStringList(heel).replaceInStrings("A05 9 - 10", "# A05"), mist + "lijn A (A05):\n" + pad + raad},
        {heel.mid(0, 3) + heel.mid(4, 4) + heel.mid(9, 1) + heel.mid(11),
         mist + "de lijnen A (A03, A08) en B (B02):\n" + pad + raad},
        {heel + QStringList{"A09 1 - 2"},
         "Het parenbestand van deze zitting is niet te lezen, of een paar erin past niet bij de lijnen van de zitting:\n" +
             pad + raad},
        {heel, QString()},
        {QStringList(heel).replaceInStrings("B06 31 - 32", "B06 0 - 0"), QString()},  // an empty position is a pair entry
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.regels.join('|').toStdString());
        ASSERT_TRUE(tlm::SchrijfRegelsAtomair(t.st.SpelersBestand, g.regels));
        EXPECT_EQ(g.fout, mh::ParenBestandFout(t.st));
    }
    // Line B's absent pair (column 15) needs no line: a file without B06 is whole then, one
    // without B05 still lacks B05.
    t.st.LijnTabel(2, 15) = "6";
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(t.st.SpelersBestand, heel.mid(0, 14)));
    EXPECT_EQ(QString(), mh::ParenBestandFout(t.st));
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(t.st.SpelersBestand, heel.mid(0, 13) + heel.mid(14)));
    EXPECT_EQ(mist + "lijn B (B05):\n" + pad + raad, mh::ParenBestandFout(t.st));
    t.st.LijnTabel(2, 15) = "0";
    // Cut off inside its last pair: named with the line, and nothing of it is placed; the same
    // file whole without a line end after its last pair is taken.
    const QByteArray zonderEinde = heel.join("\r\n").toLatin1();
    ASSERT_TRUE(tlm::SchrijfAtomair(t.st.SpelersBestand, zonderEinde));
    EXPECT_EQ(QString(), mh::ParenBestandFout(t.st));
    ASSERT_TRUE(tlm::SchrijfAtomair(t.st.SpelersBestand, zonderEinde.left(zonderEinde.size() - 3)));
    EXPECT_EQ("Het parenbestand van deze zitting is afgebroken, regel 15: de paarregel 'B06 31 -' is afgebroken (het "
              "bestand houdt daar op):\n" +
                  pad + raad,
              mh::ParenBestandFout(t.st));
    EXPECT_EQ(QString(), t.st.PaarTabel(1, 1));
}

// A line without pairs in the line table whose contracts are in the contracts file lacks
// its pairs as well; a combination table, which seats the pairs of other lines, does not.
TEST(modHoofdvenster, LijnMetContractenZonderParen) {
    TestStaat t;
    ZetProgrammaMappen(t.st, t.map.path());
    ASSERT_NO_FATAL_FAILURE(MaakZitting(t, "Z", "Z", "01-12-2026", {{2, 108}, {0, 108}, {2, 108, "1"}}));
    ASSERT_TRUE(mh::MaakPaden(t.st, "Z"));
    ASSERT_TRUE(modZitData::LeesZitdata(t.st));
    t.st.MaxParen = 2;
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(t.st.SpelersBestand, {"A01 1 - 2", "A02 3 - 4"}));
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(t.st.ContractenBestand, {R"("1","1","1","1","1","2","1","","","","","","")"}));
    EXPECT_EQ(QString(), mh::ParenBestandFout(t.st));  // line B has an empty record only
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(t.st.ContractenBestand, {R"("1","1","1","1","1","2","1","","","","","","")",
                                                                   R"("2","2","1","1","1","2","1","N","3","SA","","C","")",
                                                                   R"("3","3","1","1","1","2","1","N","3","SA","","C","")"}));
    EXPECT_EQ("Het parenbestand van deze zitting mist de paren van lijn B (contracten, maar geen paren):\n" +
                  QDir::toNativeSeparators(t.pad("Zittingen/Z/Spelers.txt")) +
                  "\n\nDeel de zitting opnieuw in of zet een backup terug.",
              mh::ParenBestandFout(t.st));
}

// Contract files that cannot be removed are named, each with the reason, and stay.
TEST(modHoofdvenster, NietVerwijderdeContractbestandenWordenGenoemd) {
    TestStaat t;
    ASSERT_NO_FATAL_FAILURE(LeesZittingZ(t, {{8, 108}}));
    t.st.ActieveZitting = "Z";
    const QString map = t.pad("Zittingen/Z");
    for (const char* n : {"HandCtr.txt", "PercZit.txt"}) ASSERT_TRUE(tlm::SchrijfAtomair(map + "/" + n, "x"));
    QStringList gebleven, weg;
    {
        tlm::toets::Onveranderbaar slot(map);
        if (!slot.gelukt) GTEST_SKIP() << "chattr +i is not available here";
        weg = mh::VerwijderContractbestanden(t.st, &gebleven);
    }
    EXPECT_TRUE(weg.isEmpty());
    ASSERT_EQ(gebleven.size(), 2);
    for (const QString& g : gebleven) EXPECT_TRUE(g.contains(QDir::toNativeSeparators(map))) << g.toStdString();
    EXPECT_TRUE(QFile::exists(map + "/HandCtr.txt"));
}

TEST(modHoofdvenster, GroepenAlleenMetGr) {
    TestStaat t;
    ZetProgrammaMappen(t.st, t.map.path());
    QDir().mkpath(t.st.SpelersMap);
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(t.st.SpelersMap + "/TLMGroepen.txt", {"\"Gr01-x\",\"Ab\""}));
    mh::LeesGroepen(t.st);
    EXPECT_EQ(QStringList({"", "Gr01-x"}), t.st.GroepenLijst);
}

TEST(modHoofdvenster, SchemaLabelEnBordenPerRonde) {
    EXPECT_EQ("Howell_8_paren, 7-ronden" + QString(35, ' ') + "0012-00000012-07",
              mh::SchemaLabel("00000012P08R07T04G07##Howell_8_paren", 12));
    TestStaat t;
    ZetProgrammaMappen(t.st, t.map.path());
    ASSERT_NO_FATAL_FAILURE(MaakZitting(t, "Z", "Z", "01-12-2026", {{8, 108}, {6, 106}}));
    ASSERT_TRUE(mh::MaakPaden(t.st, "Z"));
    t.st.ZittingPad = t.pad("Zittingen/Z");
    ASSERT_TRUE(modZitData::LeesZitdata(t.st));
    ASSERT_TRUE(mh::ZetBordenPerRonde(t.st, "3"));
    ASSERT_TRUE(modZitData::LeesZitdata(t.st));
    for (int l : {1, 2}) {
        EXPECT_EQ("3", t.st.LijnTabel(l, 6));
        EXPECT_EQ("21", t.st.LijnTabel(l, 4));
    }
}

// Boards per round as typed: a whole number whose boards the line table can hold is taken;
// the rest is refused with a message, the file and the table in memory as they were.
TEST(modHoofdvenster, BordenPerRondeAlleenWatDeZittingKanHebben) {
    TestStaat t;
    ASSERT_NO_FATAL_FAILURE(LeesZittingZ(t, {{8, 108}, {6, 106}}));
    const QString pad = t.pad("Zittingen/Z/Zitdata.txt");
    const struct {
        const char* getypt;
        bool genomen;
        const char* spellen;  // column 4 afterwards
    } gevallen[] = {{"15", false, "21"}, {"99", false, "21"}, {"0", false, "21"}, {"abc", false, "21"},
                    {"3,5", false, "21"}, {"-4", false, "21"}, {"", false, "21"}, {" 4 ", true, "28"}, {"14", true, "98"}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.getypt);
        const QByteArray voor = Bytes(pad);
        const TekstTabel tabel = t.st.LijnTabel;
        t.env.meldingen.getoond.clear();
        EXPECT_EQ(mh::ZetBordenPerRonde(t.st, QString::fromLatin1(g.getypt)), g.genomen);
        EXPECT_EQ(t.env.meldingen.getoond.size(), g.genomen ? 0u : 1u);
        if (!g.genomen) {
            EXPECT_EQ(Bytes(pad), voor);
            EXPECT_EQ(t.st.LijnTabel.waarde(1, 4), tabel.waarde(1, 4));
            EXPECT_EQ(t.st.LijnTabel.waarde(1, 6), tabel.waarde(1, 6));
        }
        ASSERT_TRUE(modZitData::LeesZitdata(t.st));  // the file reads, whatever was typed
        EXPECT_EQ(t.st.LijnTabel(1, 4), g.spellen);
        EXPECT_EQ(t.st.LijnTabel(2, 4), g.spellen);
    }
}

TEST(modHoofdvenster, InstellingenVanDeZitting) {
    TestStaat t;
    ZetProgrammaMappen(t.st, t.map.path());
    ASSERT_NO_FATAL_FAILURE(MaakZitting(t, "Z", "Z", "01-12-2026", {{8, 108}, {6, 106}, {0, 0, "1"}}));
    ASSERT_TRUE(mh::MaakPaden(t.st, "Z"));
    t.st.ZittingPad = t.pad("Zittingen/Z");
    ASSERT_TRUE(modZitData::LeesZitdata(t.st));
    // A session with a combination-table line cannot be top-integral.
    EXPECT_FALSE(mh::ZetZitTI(t.st, true));
    EXPECT_EQ(QStringList({"Een zitting met Combitafels kan niet TopIntegraal berekend worden!"}),
              t.env.meldingen.teksten());
    EXPECT_EQ("0", t.st.LijnTabel(1, 10));
    EXPECT_EQ(0, t.st.TopIntegraal);
    ASSERT_TRUE(mh::ZetButlerZit(t.st, true));
    ASSERT_TRUE(modZitData::LeesZitdata(t.st));
    for (int l : {1, 2, 3}) EXPECT_EQ("1", t.st.LijnTabel(l, 11));
    EXPECT_EQ(1, t.st.PercentageTelling);
}

TEST(modHoofdvenster, LaadketenSchemaGevallen) {
    struct Geval {
        int schema;
        QString naam;
        bool boxenAan;
        int indiv;
        QString soort;
    } gevallen[] = {
        {257, "Howell_NZOW", false, 0, ""},
        {254, "Howell_a", true, 0, ""},
        {260, "Howell_b", true, 0, ""},
        {255, "Howell_c", false, 0, ""},
        {300, "INDIV_MULTI_proef", true, 0, "INDIV"},
        {301, "Proef_INDIV", true, 1, "INDIV"},
        {302, "Proef_MULTI", true, 0, "MULTI"},
    };
    for (const Geval& g : gevallen) {
        TestStaat t;
        ZetProgrammaMappen(t.st, t.map.path());
        ASSERT_NO_FATAL_FAILURE(MaakSchemas(t, {QStringLiteral("%1P08R07T04G07##").arg(g.schema, 8, 10, QChar('0')) + g.naam,
                                                "Schemanr", "  T01"}));
        ASSERT_NO_FATAL_FAILURE(MaakZitting(t, "Z", "Z", "01-12-2026", {{8, g.schema}, {8, g.schema}}));
        const mh::ZittingBeeld b = mh::LaadZitting(t.st, "Z");
        ASSERT_TRUE(b.geladen);
        EXPECT_EQ(g.boxenAan, b.instellingBoxenAan) << g.schema;
        EXPECT_EQ(g.boxenAan ? QString() : QStringLiteral("TopInt en Butler niet mogelijk met dit schema."),
                  b.schemaWaarschuwing);
        EXPECT_EQ(g.indiv, t.st.IndivSchema) << g.schema;
        EXPECT_EQ(g.soort, t.st.SchemaSoort) << g.schema;
        EXPECT_EQ(g.schema, t.st.ActSchemaNummer);
        EXPECT_TRUE(b.tiBoxAan);
        EXPECT_FALSE(b.ctrOfBws);
        EXPECT_EQ(1, t.st.WijzigenOk);
        EXPECT_TRUE(QFileInfo::exists(t.st.MappenBestand)) << g.schema;
    }
}

TEST(modHoofdvenster, IndividueelSchemaStilzitters) {
    TestStaat t;
    // Three tables of four players: "|01-02-03-04:A" per table.
    const auto ronde = [](int r, QList<int> spelers) {
        QString s = QStringLiteral("Ronde%1").arg(r);
        for (int t = 0; t < 3; ++t) {
            QStringList vier;
            for (int i = 0; i < 4; ++i) vier << tlm::MetNullen(spelers[t * 4 + i], 2);
            s += u'|' + vier.join(u'-') + QStringLiteral(":A");
        }
        return s;
    };
    // Round 1 lacks 05 and 13 (and 14), round 2 lacks 01 and 14.
    t.st.SchemaRondes = {QString(), ronde(1, {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 14}),
                         ronde(2, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})};
    ASSERT_EQ(42, t.st.SchemaRondes[1].mid(6).size());
    mh::BepaalStilzitters(t.st, 1);
    EXPECT_EQ(QStringList({"", "05", "01"}), t.st.StilzitSpelers);
    mh::BepaalStilzitters(t.st, 2);
    EXPECT_EQ(QStringList({"", "0513", "0114"}), t.st.StilzitSpelers);
}

TEST(modHoofdvenster, LijnlijstenMetCombitafel) {
    TestStaat t;
    t.st.LijnTabel.maak(3, 15);
    t.st.LijnTabel(1, 3) = "10";
    t.st.LijnTabel(2, 3) = "0";
    t.st.LijnTabel(3, 3) = "4";
    t.st.CombiTafelLijnen = QStringList({"", "", "", "AB"});
    mh::VulPrintLijnen(t.st);
    mh::WelkeGidsbriefLijnen(t.st);
    EXPECT_EQ(QStringList({"A", "B", "C"}), t.st.cmbPrL);
    EXPECT_EQ(QStringList({"A", "B", "C"}), t.st.cmbUitvLijn);
    EXPECT_EQ(QStringList({"A", "B"}), t.st.cmbPr);
    EXPECT_EQ(QStringList({"A", "C"}), t.st.cmbDummy);
    EXPECT_EQ("Combitafel(s): C", t.st.txtLijnInfo);
    // Without combination tables every line is printed.
    t.st.CombiTafelLijnen = QStringList{QString()};
    mh::VulPrintLijnen(t.st);
    EXPECT_EQ(QStringList({"A", "B", "C"}), t.st.cmbPr);
}

TEST(modHoofdvenster, TopintegraalParenlijst) {
    TestStaat t;
    t.st.LijnTabel.maak(3, 15);
    t.st.LijnTabel(1, 3) = "10";
    t.st.LijnTabel(2, 3) = "6";
    t.st.LijnTabel(3, 3) = "8";
    t.st.TIlijnen = "AC";
    frmMainUitslag::BouwTIparen(t.st);
    std::vector<int> verwacht{0};
    for (int p = 1; p <= 10; ++p) verwacht.push_back(100 + p);
    for (int p = 1; p <= 8; ++p) verwacht.push_back(300 + p);
    EXPECT_EQ(verwacht, t.st.TIparen);
    EXPECT_EQ(std::vector<int>({0, 10, 0, 8}), t.st.TIparenPerLijn);
    EXPECT_EQ(18, t.st.TIaantalParen);
}

TEST(modHoofdvenster, PadenVanEenCompetitiezitting) {
    TestStaat t;
    ZetProgrammaMappen(t.st, t.map.path());
    t.st.CompetitieModus = 1;
    t.st.ActieveCompetitie = "Voorjaar";
    t.st.ActCompRonde = 2;
    t.st.ActCompZitting = 3;
    ASSERT_TRUE(mh::MaakPaden(t.st, "Voorjaar"));
    EXPECT_EQ("Voorjaar, Ro-2 Zit-3", t.st.ZittingTitel);
    EXPECT_TRUE(t.st.ContractenBestand.endsWith("Comps/Voorjaar/Ronde-2/Zitting-3/HandCtr.txt"));
    EXPECT_TRUE(t.st.RondedataBestand.endsWith("Comps/Voorjaar/Ronde-2/Rondedata.txt"));
    t.st.CompetitieModus = 0;
    EXPECT_FALSE(mh::MaakPaden(t.st, ".."));
}

TEST(modHoofdvenster, OverzichtOpHetOpnamevlak) {
    QString tekst;
    for (int i = 1; i <= 120; ++i) tekst += QStringLiteral("Regel %1\n").arg(i);
    const auto doc = mh::OverzichtDocument(tekst, "Arial", 8);
    tlm::Opnamevlak v;
    tlm::TekenDocument(*doc, v);
    EXPECT_EQ(2, v.aantalPaginas());
    const tlm::Tekenopdracht* eerste = v.zoekTekst("Regel 1");
    ASSERT_NE(nullptr, eerste);
    EXPECT_EQ(QStringLiteral("Arial"), eerste->lettertype.naam);
    EXPECT_EQ(8.0, eerste->lettertype.punten);
    ASSERT_NE(nullptr, v.zoekTekst("Regel 120"));
    // Every line once, in order down the page.
    const tlm::Tekenopdracht* tweede = v.zoekTekst("Regel 2");
    ASSERT_NE(nullptr, tweede);
    EXPECT_GT(tweede->y, eerste->y);
}

TEST(modHoofdvenster, DeDemoclubIsSamenhangend) {
    // Every session of the demo club finds each of its lines' schemas in the demo's
    // Schemas.txt, with the rounds the line plays; its deal files use Dutch rank letters.
    // On a copy: loading a session takes its lock, and the demo in the source stays as it is.
    TestStaat t;
    const QString club = t.pad("club");
    ASSERT_EQ(QProcess::execute("cp", {"-r", QStringLiteral(TLM_BRONMAP "/demo/club"), club}), 0);
    ZetProgrammaMappen(t.st, club);
    t.st.MappenBestand = t.pad("Mappen.ini");
    t.st.LijstVullen = 1;                      // no combination tables or print lists
    for (const mh::ZittingKeuze& k : mh::ZittingenOpDatum(t.st.ZittingenMap)) {
        SCOPED_TRACE(k.map.toStdString());
        t.st.CompetitieModus = 0;
        t.env.meldingen.getoond.clear();
        const mh::ZittingBeeld b = mh::LaadZitting(t.st, k.map, k.naam);
        ASSERT_TRUE(b.geladen) << t.env.meldingen.teksten().join('|').toStdString();
        for (int l = 1; l <= t.st.LijnTabel.bovenRij(); ++l) {
            const int schema = static_cast<int>(tlm::Val(t.st.LijnTabel(l, 12)));
            if (schema == 0) continue;
            const QString kop = t.st.SchemaIndex.value(schema);
            ASSERT_FALSE(kop.isEmpty()) << "schema " << schema;
            EXPECT_EQ(t.st.LijnTabel(l, 14).toInt(), kop.mid(12, 2).toInt()) << "line " << l;
        }
        EXPECT_FALSE(t.st.lblActSchema.contains(", 0-ronden")) << t.st.lblActSchema.toStdString();
        // A pair plays no more boards than its line's rounds hold; with an odd number of
        // pairs it sits out one round.
        if (const auto perczit = tlm::LeesTekstBestand(club + "/Zittingen/" + k.map + "/PercZit.txt")) {
            for (const QString& r : tlm::SplitsRegels(*perczit)) {
                tlm::ItemLezer lezer(r);
                const auto v = lezer.volgende(7);
                if (!v || v->at(2).isEmpty()) continue;
                const int l = v->at(2).at(0).unicode() - 64;
                const int paren = t.st.LijnTabel(l, 3).toInt(), rondes = t.st.LijnTabel(l, 14).toInt();
                const int perRonde = t.st.LijnTabel(l, 6).toInt();
                EXPECT_LE(v->at(5).toInt(), (rondes - paren % 2) * perRonde) << r.toStdString();
            }
        }
        for (const QFileInfo& f : QDir(club + "/Zittingen/" + k.map + "/Spelverd").entryInfoList({"SPVD-*.txt"})) {
            const auto inhoud = tlm::LeesTekstBestand(f.filePath());
            ASSERT_TRUE(inhoud.has_value());
            for (const QString& r : tlm::SplitsRegels(*inhoud)) {
                tlm::ItemLezer lezer(r);
                const auto v = lezer.volgende(22);
                if (!v) continue;
                for (int i : {3, 4, 5, 6, 8, 9, 10, 11, 13, 14, 15, 16, 18, 19, 20, 21})
                    EXPECT_FALSE(v->at(i).contains(QRegularExpression("[KQJT]"))) << f.fileName().toStdString() << " "
                                                                                  << r.left(20).toStdString();
            }
        }
    }
}

// The overview with the club's longest names in lines wider than the page and a word wider
// than the page: every line stays on the paper, none over another.
TEST(modHoofdvenster, LangeNamenOpmaak) {
    const QString tekst = talmoro::toets::LangeTekst();
    for (const auto& [letter, punten] : std::vector<std::pair<QString, double>>{{"Arial", 8}, {"Courier New", 10}}) {
        const auto doc = mh::OverzichtDocument(tekst, letter, punten);
        tlm::Opnamevlak v;
        tlm::TekenDocument(*doc, v);
        EXPECT_EQ(tlm::toets::Opmaakfouten(v).join(u'\n').toStdString(), "") << tlm::toets::Teksten(v).toStdString();
        EXPECT_NE(v.zoekTekstMet("Uitslag Donderdagmiddag Voorjaarscompetitie"), nullptr);
    }
}

}  // namespace modhoofdvenster_test
