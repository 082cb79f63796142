#include "modAlgemeen_Spelers.h"

#include "Bestanden.h"
#include "Codepagina.h"
#include "Ledenbestand.h"
#include "Tekstbronnen.h"
#include "Tekst.h"
#include "TestOmgeving.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modalgemeen_spelers_test {

namespace {

using talmoro::TestStaat;

const QString kFixtures = QStringLiteral(TLM_BRONMAP "/talmoro/sessionstore/testdata/zitting/");

QByteArray Bytes(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Schrijf(const QString& pad, const QByteArray& inhoud) {
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}

// A member line of 18 fields with the given key, names and features.
QByteArray Lid(const QByteArray& sleutel, const QByteArray& voornaam = "Jan", const QByteArray& tusv = "",
               const QByteArray& achternaam = "Smit") {
    return "1," + sleutel + ",Gr05-," + voornaam + "," + tusv + "," + achternaam + ",,,,,,,M,,,,1,99\r\n";
}

TEST(SpelerNamen, LedenbestandInWindows1252) {
    TestStaat t;
    auto& st = t.st;
    st.SpelersMap = kFixtures;
    ASSERT_TRUE(modAlgemeen::LeesSpelerNamen(st));
    EXPECT_EQ(st.LeesStatus, 0);
    EXPECT_EQ(st.SpelerNamen[101], QString::fromUtf8("René Jansen"));
    EXPECT_EQ(st.SpelerNamen[102], QString::fromUtf8("Joëlle van Dijk"));  // line with blanks around it
    EXPECT_EQ(st.SpelerNamen[103], QString::fromUtf8("Anna de €uro"));
    EXPECT_EQ(st.SpelerNamen[230], "(naam ontbreekt)");  // whatever the file says for 230
    EXPECT_EQ(st.SpelerNamen[104], "");
    EXPECT_EQ(st.SpelerNamen.aantal(), 4);
    EXPECT_TRUE(t.env.meldingen.getoond.empty());
}

// A member file saved as UTF-8 by another editor, with or without byte order mark, shows
// its names as they are; the member register writes Windows-1252 again.
TEST(SpelerNamen, LedenbestandInUtf8) {
    for (const QByteArray& begin : {QByteArray(), QByteArray("\xEF\xBB\xBF")}) {
        SCOPED_TRACE(begin.isEmpty() ? "zonder byte order mark" : "met byte order mark");
        TestStaat t;
        auto& st = t.st;
        st.SpelersMap = t.map.path();
        Schrijf(t.pad("TLMspelers.txt"), begin + "kop\r\n" + Lid("101", "Ren\xC3\xA9", "", "Brouw\xC3\xA9r") +
                                            Lid("102", "Jo\xC3\xABlle", "van", "Dijk"));
        ASSERT_TRUE(modAlgemeen::LeesSpelerNamen(st));
        EXPECT_EQ(st.SpelerNamen[101], QString::fromUtf8("René Brouwér"));
        EXPECT_EQ(st.SpelerNamen[102], QString::fromUtf8("Joëlle van Dijk"));
    }
}

// Every name of the table of text sources, in every form another tool saves the register in
// (UTF-8 with its mark, a UTF-8 line appended to the club's Windows-1252 file, every text field
// quoted, a spreadsheet's "quote all", LF endings with a last empty line), gives Talmoro and
// the shared reader of the other programs the same name, the one the register then holds;
// said at most once per program run, never "(naam ontbreekt)" nor an empty name.
TEST(SpelerNamen, ElkeBronnaamInElkeVormVanHetRegister) {
    for (const tlm::toets::Bronnaam& g : tlm::toets::kBronnamen) {
        for (const auto& vorm : tlm::toets::RegisterVormen(g)) {
            SCOPED_TRACE(g.naam().toStdString() + ", " + vorm.naam);
            TestStaat t;
            auto& st = t.st;
            st.SpelersMap = t.map.path();
            Schrijf(t.pad("TLMspelers.txt"), vorm.inhoud);
            // Talmoro, started twice
            for (int start = 0; start < 2; ++start) {
                ASSERT_TRUE(modAlgemeen::LeesSpelerNamen(st));
                EXPECT_EQ(st.SpelerNamen[100001], g.geschreven());
                EXPECT_EQ(st.SpelerNamen[100002], "Piet Aal");
                EXPECT_TRUE(modAlgemeen::LeesSpelerGegevens(st));
            }
            const QString pad = QDir::toNativeSeparators(tlm::ZoekPad(t.pad("TLMspelers.txt")));
            tlm::toets::ControleerGezegd(t.env.meldingen.teksten(), pad, {g.naam()}, {g.geschreven()});
            // the shared readers of Seatora, TLMpublish, Primavo, Grandelo and the others
            tlm::Cp1252Aanpassingen a, b;
            const auto velden = tlm::LeesLedenVelden(st.SpelersMap, &a);
            QString fout;
            const auto heel = tlm::LeesLedenHeel(st.SpelersMap, &fout, &b);
            ASSERT_TRUE(velden && heel) << fout.toStdString();
            for (const auto* leden : {&*velden, &heel->leden}) {
                bool gevonden = false;
                for (const QStringList& l : *leden) {
                    if (l.value(1) != "100001") continue;
                    gevonden = true;
                    EXPECT_EQ(l.value(2), "Gr01-");
                    EXPECT_EQ(l.value(3) + u' ' + l.value(5), g.geschreven());
                }
                EXPECT_TRUE(gevonden);
            }
            // Talmoro wrote the nearest letters back after saying them: the others say nothing.
            EXPECT_TRUE(a.leeg()) << a.overzicht().toStdString();
            EXPECT_TRUE(b.leeg()) << b.overzicht().toStdString();
        }
    }
}

TEST(SpelerNamen, HoogsteSleutelEnLaterRegelWint) {
    TestStaat t;
    auto& st = t.st;
    st.SpelersMap = t.map.path();
    Schrijf(t.pad("TLMspelers.txt"), "199999\r\n" + Lid("199999", "Els", "", "Hoog") + Lid("5") +
                                         Lid("5", "Piet", "ter", "Horst"));
    ASSERT_TRUE(modAlgemeen::LeesSpelerNamen(st));
    EXPECT_EQ(st.SpelerNamen[199999], "Els Hoog");
    EXPECT_EQ(st.SpelerNamen[5], "Piet ter Horst");
}

struct NamenFout {
    const char* naam;
    QByteArray inhoud;  // empty name: no file at all
    bool bestand;
};

void PrintTo(const NamenFout& g, std::ostream* os) { *os << g.naam; }

class SpelerNamenFouten : public ::testing::TestWithParam<NamenFout> {};

TEST_P(SpelerNamenFouten, Status1ZonderMeldingEnDeNamenTotDaarBlijven) {
    const NamenFout& g = GetParam();
    TestStaat t;
    auto& st = t.st;
    st.SpelersMap = t.map.path();
    st.SpelerNamen.zet(7, "oud");
    if (g.bestand) Schrijf(t.pad("TLMspelers.txt"), g.inhoud);
    EXPECT_FALSE(modAlgemeen::LeesSpelerNamen(st));
    EXPECT_EQ(st.LeesStatus, 1);
    EXPECT_EQ(st.SpelerNamen[7], "");
    EXPECT_EQ(st.SpelerNamen[230], "");  // not set after a failure
    if (g.bestand && !g.inhoud.isEmpty()) {
        EXPECT_EQ(st.SpelerNamen[1], "Jan Smit");
    }
    EXPECT_TRUE(t.env.meldingen.getoond.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, SpelerNamenFouten,
    ::testing::Values(NamenFout{"Ontbreekt", {}, false},
                      NamenFout{"NulBytes", {}, true},
                      NamenFout{"TeWeinigVelden", "2\r\n" + Lid("1") + "1,2,Gr05-,Jan,\r\n" + Lid("3"), true},
                      NamenFout{"SleutelTeHoog", "2\r\n" + Lid("1") + Lid("200000"), true},
                      NamenFout{"SleutelNegatief", "2\r\n" + Lid("1") + Lid("-1"), true}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(SpelerKenmerken, KolommenPerSpeler) {
    TestStaat t;
    auto& st = t.st;
    st.SpelersMap = kFixtures;
    ASSERT_TRUE(modAlgemeen::LeesSpelerGegevens(st));
    const auto& k = st.SpelerKenmerken;
    EXPECT_EQ(k(101, 0), "");
    EXPECT_EQ(k(101, 1), "101");
    EXPECT_EQ(k(101, 2), "Gr05");
    EXPECT_EQ(k(101, 3), "M");
    EXPECT_EQ(k(101, 4), "3");
    EXPECT_EQ(k(101, 5), "12345678");
    EXPECT_EQ(k(102, 2), "Gr01");
    EXPECT_EQ(k(102, 5), "23456789");
    EXPECT_EQ(k(103, 4), "");
    EXPECT_EQ(k(230, 1), "230");
    EXPECT_FALSE(k.bevat(104));
    EXPECT_EQ(k(104, 1), "");
    EXPECT_EQ(k.aantal(), 4);
}

TEST(SpelerKenmerken, SlechteRegelsWordenOvergeslagenEnGemeld) {
    TestStaat t;
    auto& st = t.st;
    st.SpelersMap = t.map.path();
    st.LeesStatus = 0;
    Schrijf(t.pad("TLMspelers.txt"), "9\r\n" + Lid("1") + "1,2,Gr05-,Jan,,Kort\r\n" + Lid("250000") + Lid("3"));
    EXPECT_FALSE(modAlgemeen::LeesSpelerGegevens(st));
    EXPECT_EQ(st.SpelerKenmerken(1, 1), "1");
    EXPECT_EQ(st.SpelerKenmerken(3, 1), "3");
    EXPECT_FALSE(st.SpelerKenmerken.bevat(2));
    EXPECT_EQ(st.SpelerKenmerken.aantal(), 2);
    EXPECT_EQ(st.LeesStatus, 0);

    Schrijf(t.pad("TLMspelers.txt"), "");  // an empty member file is no failure here
    EXPECT_TRUE(modAlgemeen::LeesSpelerGegevens(st));
    EXPECT_EQ(st.SpelerKenmerken.aantal(), 0);
    QFile::remove(t.pad("TLMspelers.txt"));
    EXPECT_FALSE(modAlgemeen::LeesSpelerGegevens(st));
}

TEST(GBopm, OpmerkingenPerLijnHeenEnWeer) {
    TestStaat t;
    auto& st = t.st;
    st.GBopmLijnTeksten[1] = "Let op: =tafel 3= ";
    st.GBopmLijnTeksten[2] = "   ";
    st.GBopmLijnTeksten[3] = QString::fromUtf8("Café");
    const QString pad = t.pad("GBopm.txt");
    ASSERT_TRUE(modAlgemeen::SchrijfGBopm(st, pad));
    EXPECT_EQ(Bytes(pad), QByteArray("OPMLIJN01=Let op: =tafel 3= \r\nOPMLIJN03=Caf\xE9\r\n"));

    st.GBopmLijnTeksten = QStringList(27);
    st.GBopmLijnTeksten[5] = "oud";
    st.LeesStatus = 2;
    ASSERT_TRUE(modAlgemeen::LeesGBopm(st, pad));
    EXPECT_EQ(st.LeesStatus, 0);
    ASSERT_EQ(st.GBopmLijnTeksten.size(), 27);
    EXPECT_EQ(st.GBopmLijnTeksten[1], "Let op: =tafel 3= ");
    EXPECT_EQ(st.GBopmLijnTeksten[2], "");
    EXPECT_EQ(st.GBopmLijnTeksten[3], QString::fromUtf8("Café"));
    EXPECT_EQ(st.GBopmLijnTeksten[5], "");
}

TEST(GBopm, VoorvoegselInElkeLetterEnTeHoogNummer) {
    TestStaat t;
    auto& st = t.st;
    const QString pad = t.pad("GBopm.txt");
    Schrijf(pad, "opmlijn05=a=b\r\nANDERS=x\r\nOpmLijn27=te hoog\r\nOPMLIJN06=niet meer gelezen\r\n");
    EXPECT_FALSE(modAlgemeen::LeesGBopm(st, pad));
    EXPECT_EQ(st.LeesStatus, 0);
    EXPECT_EQ(st.GBopmLijnTeksten[5], "a=b");
    EXPECT_EQ(st.GBopmLijnTeksten[6], "");
}

TEST(GBopmAlg, LegeTekstWordtEenBlank) {
    TestStaat t;
    auto& st = t.st;
    const QString pad = t.pad("GBopmAlg.txt");
    st.GBopmTeksten = QStringList{"", "Eerste", ""};
    ASSERT_TRUE(modAlgemeen::SchrijfGBopmAlg(st, pad));
    EXPECT_EQ(Bytes(pad), QByteArray("VT=Eerste\r\nVT= \r\n"));
    EXPECT_EQ(st.GBopmTeksten, (QStringList{"", "Eerste", " "}));

    Schrijf(pad, "vt=klein\r\nVT=Eerste\r\nXX=niet\r\nVT= \r\n");
    ASSERT_TRUE(modAlgemeen::LeesGBopmAlg(st, pad));
    EXPECT_EQ(st.GBopmTeksten, (QStringList{"", "klein", "Eerste", " "}));

    // Every text removed: a line of another key stays.
    st.GBopmTeksten = QStringList{""};
    ASSERT_TRUE(modAlgemeen::SchrijfGBopmAlg(st, pad));
    EXPECT_TRUE(QFile::exists(pad));
    EXPECT_EQ(Bytes(pad), QByteArray("XX=niet\r\n"));
    EXPECT_FALSE(modAlgemeen::LeesGBopmAlg(st, t.pad("ontbreekt.txt")));
    EXPECT_EQ(st.GBopmTeksten, QStringList{""});
}

TEST(GBopm, SchrijfFoutWordtGemeld) {
    TestStaat t;
    auto& st = t.st;
    EXPECT_FALSE(modAlgemeen::SchrijfGBopm(st, t.pad("GBopm/GBopm.txt")));  // folder not made
    EXPECT_FALSE(modAlgemeen::SchrijfGBopmAlg(st, t.pad("GBopmAlg/GBopmAlg.txt")));
    ASSERT_EQ(t.env.meldingen.getoond.size(), 2u);
    EXPECT_TRUE(t.env.meldingen.getoond[0].tekst.startsWith("Fout bij het schrijven van het bestand "));
}

}  // namespace

// The member file is Windows-1252: names with é, ë and € survive a read and a rewrite
// byte for byte.
TEST(SpelerNamen, LedenbestandHeenEnTerugByteVoorByte) {
    const QString bron = QStringLiteral(TLM_BRONMAP "/talmoro/sessionstore/testdata/zitting/TLMspelers.txt");
    QFile f(bron);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray origineel = f.readAll();
    ASSERT_TRUE(origineel.contains('\xE9') && origineel.contains('\xEB') && origineel.contains('\x80'));

    const auto regels = tlm::LeesRegels(bron);
    ASSERT_TRUE(regels.has_value());
    EXPECT_TRUE(regels->join(u'\n').contains(QString::fromUtf8("Joëlle")));
    talmoro::TestStaat t;
    ASSERT_TRUE(tlm::SchrijfRegelsAtomair(t.pad("TLMspelers.txt"), *regels));
    QFile kopie(t.pad("TLMspelers.txt"));
    ASSERT_TRUE(kopie.open(QIODevice::ReadOnly));
    EXPECT_EQ(origineel, kopie.readAll());
}

}  // namespace modalgemeen_spelers_test
