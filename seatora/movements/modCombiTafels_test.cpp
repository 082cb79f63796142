#include "TestStaat.h"
#include "modCombiTafels.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace modcombitafels_test {

using namespace seatora;

// Four lines with a sit-out each (A: Howell 14 with pair 14 out, B: Howell 10, C: Howell 12,
// D: Howell 6), 3 boards a round, line A playing 8 rounds.
struct CtOpzet : TestStaat {
    CtOpzet() {
        QFile::copy(QStringLiteral(TLM_BRONMAP) + "/talmoro/sessionstore/data/Schemas.txt", pad("Schemas.txt"));
        st.ZittingenMap = pad("Zittingen");
        st.ActueleZitting = "Dinsdag";
        st.ZitdataNaam = "Zitdata.txt";
        QDir().mkpath(pad("Zittingen/Dinsdag"));
        st.LijnTabel.maak(4, 15);
        const int schema[] = {114, 110, 112, 106};
        for (int i = 1; i <= 4; ++i) {
            st.LijnTabel(i, 1) = QString::number(i);
            st.LijnTabel(i, 2) = QString(QChar(64 + i));
            st.LijnTabel(i, 3) = QString::number(schema[i - 1] - 100);
            st.LijnTabel(i, 6) = "3";
            st.LijnTabel(i, 12) = QString::number(schema[i - 1]);
            st.LijnTabel(i, 14) = i == 1 ? "8" : QString::number(schema[i - 1] - 101);
            st.LijnTabel(i, 15) = QString::number(schema[i - 1] - 100);
        }
    }
};

TEST(modCombiTafels, StelIn) {
    CtOpzet t;
    EXPECT_EQ(modCombiTafels::LijnenMetStilzit(t.st), QStringList({"Lijn A", "Lijn B", "Lijn C", "Lijn D"}));
    QStringList lijst;
    EXPECT_EQ(modCombiTafels::StelIn(t.st, lijst, "Lijn C", "Lijn A"), "Hogere lijn altijd NZ!");
    EXPECT_EQ(modCombiTafels::StelIn(t.st, lijst, "Lijn A", "Lijn C"), "");
    EXPECT_EQ(lijst, QStringList({"Combitafel  E1:  Lijn A - Lijn C"}));
    EXPECT_EQ(modCombiTafels::StelIn(t.st, lijst, "Lijn A", "Lijn B"), "Lijn A is al ingesteld!");
    t.st.LijnTabel(4, 6) = "2";
    EXPECT_EQ(modCombiTafels::StelIn(t.st, lijst, "Lijn B", "Lijn D"),
              "Deze combinatie is niet mogelijk omdat het aantal spellen per ronde van beide lijnen niet gelijk is!");
    bool geweigerd = false;
    EXPECT_EQ(modCombiTafels::StelIn(t.st, lijst, "Lijn B", "Lijn B", &geweigerd), "");
    EXPECT_TRUE(geweigerd);
    EXPECT_EQ(lijst.size(), 1);
    // 25 lines: the first combination becomes Z, a second one is refused.
    t.st.LijnTabel.behoudMaak(25, 15);
    lijst.clear();
    t.st.LijnTabel(4, 6) = "3";
    EXPECT_EQ(modCombiTafels::StelIn(t.st, lijst, "Lijn A", "Lijn C"), "");
    EXPECT_EQ(lijst.value(0), "Combitafel  Z1:  Lijn A - Lijn C");
    EXPECT_EQ(modCombiTafels::StelIn(t.st, lijst, "Lijn B", "Lijn D"), "Alle 26 lijnen zijn bezet, er kan geen combitafel meeer bij!");
}

TEST(modCombiTafels, StilzitInEenRonde) {
    int tegen = 0;
    QChar groep;
    ASSERT_TRUE(modCombiTafels::ZoekStilzit("01-02-| 1- 2:A|14- 5:B", 14, tegen, groep));
    EXPECT_EQ(tegen, 5);
    EXPECT_EQ(groep, 'B');
    ASSERT_TRUE(modCombiTafels::ZoekStilzit("01-02-| 1- 2:A| 9-14:D", 14, tegen, groep));
    EXPECT_EQ(tegen, 9);
    EXPECT_EQ(groep, 'D');
    EXPECT_FALSE(modCombiTafels::ZoekStilzit("01-02-|11- 4:C", 1, tegen, groep));
}

TEST(modCombiTafels, AkkoordSchrijftTweeCombitafels) {
    CtOpzet t;
    const QStringList lijst{"Combitafel  E1:  Lijn A - Lijn C", "Combitafel  F1:  Lijn B - Lijn D"};
    ASSERT_TRUE(modCombiTafels::Akkoord(t.st, lijst, true));
    EXPECT_TRUE(QFile::exists(t.pad("Zittingen/Dinsdag/CTspecs-E.txt")));
    EXPECT_TRUE(QFile::exists(t.pad("Zittingen/Dinsdag/CTspecs-F.txt")));
    const QStringList schemas = QString::fromLatin1(t.lees("Zittingen/Dinsdag/Schemas.txt")).split("\r\n");
    EXPECT_EQ(schemas.value(1), "00000005P16R08T01G01");
    EXPECT_EQ(schemas.value(2), "Schemanr:5  E-lijn (Combitafel AC)");
    EXPECT_EQ(schemas.value(3), "          T01");
    // Round 1: pair 14 of A meets pair 1; pair 12 of C meets pair 1 as well.
    // "Autom": line A plays 8 rounds of Howell 14, whose rounds 1 to 8 use all 13 board groups
    // A to M (L in round 1, M in round 2); line C (Howell 12, 11 rounds) uses A to K. The
    // combination table takes group N, boards 13 x 3 + 1 = 40 to 42.
    EXPECT_EQ(schemas.value(4), "Ronde 1| 1- 1:N");
    EXPECT_TRUE(schemas.contains("00000006P18R09T01G01"));
    EXPECT_EQ(schemas.last(), "");
    EXPECT_EQ(t.st.LijnTabel.rijen(), 6);
    EXPECT_EQ(t.st.LijnTabel(5, 4), "42");
    EXPECT_EQ(t.st.LijnTabel(5, 6), "3");
    EXPECT_EQ(t.st.LijnTabel(5, 7), "1");
    EXPECT_EQ(t.st.LijnTabel(5, 12), "5");
    EXPECT_EQ(t.st.LijnTabel(5, 3), "16");
    EXPECT_TRUE(QString::fromLatin1(t.lees("Zittingen/Dinsdag/Zitdata.txt")).contains("6,15"));
    // F: line B (Howell 10, 9 rounds: groups A to I) with D (Howell 6, 5 rounds: A to F):
    // group J, boards 9 x 3 + 1 = 28 to 30.
    EXPECT_EQ(t.st.LijnTabel(6, 4), "30");
    EXPECT_TRUE(schemas.contains("Ronde 1| 1- 1:J")) << schemas.join('|').toStdString();

    // "1": boards 1 to 3 and letter A.
    CtOpzet u;
    const auto o = modCombiTafels::MaakOpzet(u.st, {lijst[0]}, false);
    EXPECT_EQ(o.ctspecs[5](1, 9), "1");
    EXPECT_EQ(o.ctspecs[5](1, 10), "3");
    EXPECT_EQ(o.schemas.value(4), "Ronde 1| 1- 1:A");
    EXPECT_EQ(o.ctspecs[5](2, 3), "A");
    EXPECT_EQ(o.ctspecs[5](2, 4), "C");
}

// "Autom" is the first board after the highest board either line plays, in the group after
// their last group: worked out by hand from the demo club's movements, 2 lines A and B.
TEST(modCombiTafels, AutomNaDeSpellenVanBeideLijnen) {
    struct Lijn {
        int schema, paren, ronden, stilzit;
    };
    struct Geval {
        const char* naam;
        Lijn a, b;
        int spellenA, spellenB;  // boards a round of each line
        int eerste, laatste;
        QChar groep;
    };
    const Geval gevallen[] = {
        // Howell 6: 5 rounds over 6 groups A-F, so boards 1-24 at 4 a round; the old
        // "rounds x boards + 1" gave 21, group F, which both lines play in round 4 (1-2:F).
        {"Howell 6, 4 per ronde", {106, 5, 5, 6}, {106, 5, 5, 6}, 4, 4, 25, 28, u'G'},
        // Howell 8: 7 rounds over 7 groups A-G, boards 1-21 at 3 a round.
        {"Howell 8, 3 per ronde", {108, 7, 7, 8}, {108, 7, 7, 8}, 3, 3, 22, 24, u'H'},
        // Howell 6 (groups A-F, boards 1-18) with Howell 8 (A-G, 1-21): the EW line's boards
        // go higher; the NS line alone would give 19.
        {"Howell 6 met Howell 8", {106, 5, 5, 6}, {108, 7, 7, 8}, 3, 3, 22, 24, u'H'},
        // Mitchell 6 tables with a skip (12 places, 11 pairs, 12 out): 5 rounds over 6 groups
        // A-F; with Howell 6 at 2 a round: boards 1-12, so 13-14.
        {"Mitchell 6 met Howell 6", {206, 11, 5, 12}, {106, 5, 5, 6}, 2, 2, 13, 14, u'G'},
        // Lines at their own pace ("Demo combitafel" with line A on Howell 8): A plays 7 groups
        // at 3 a round, boards 1-21; B 6 groups at 4, boards 1-24. The combination table plays
        // A's 3 a round from 24 + 1 = 25: 25-27, the group after 24 / 3 = 8 groups of 3, I.
        // (Counting A's boards a round for both lines gave 7 x 3 + 1 = 22: 22-24, in B's F.)
        {"Howell 8 op 3 met Howell 6 op 4", {108, 7, 7, 8}, {106, 5, 5, 6}, 3, 4, 25, 27, u'I'},
        // The other way round: A 6 x 4 = 24, B 7 x 3 = 21; A's 4 a round from 25: 25-28, G.
        {"Howell 6 op 4 met Howell 8 op 3", {106, 5, 5, 6}, {108, 7, 7, 8}, 4, 3, 25, 28, u'G'},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        TestStaat t;
        ASSERT_TRUE(QFile::copy(QStringLiteral(TLM_BRONMAP) + "/demo/club/Schemas.txt", t.pad("Schemas.txt")));
        t.st.LijnTabel.maak(2, 15);
        const Lijn lijnen[] = {g.a, g.b};
        for (int i = 1; i <= 2; ++i) {
            const Lijn& l = lijnen[i - 1];
            t.st.LijnTabel(i, 1) = QString::number(i);
            t.st.LijnTabel(i, 2) = QString(QChar(64 + i));
            t.st.LijnTabel(i, 3) = QString::number(l.paren);
            t.st.LijnTabel(i, 6) = QString::number(i == 1 ? g.spellenA : g.spellenB);
            t.st.LijnTabel(i, 12) = QString::number(l.schema);
            t.st.LijnTabel(i, 14) = QString::number(l.ronden);
            t.st.LijnTabel(i, 15) = QString::number(l.stilzit);
        }
        const auto o = modCombiTafels::MaakOpzet(t.st, {"Combitafel  C1:  Lijn A - Lijn B"}, true);
        EXPECT_EQ(o.ctspecs[3](1, 9), QString::number(g.eerste));
        EXPECT_EQ(o.ctspecs[3](1, 10), QString::number(g.laatste));
        const QStringList rondes = o.schemas.filter(QRegularExpression("^Ronde "));
        EXPECT_EQ(rondes.size(), g.a.ronden);
        for (const QString& r : rondes) EXPECT_TRUE(r.endsWith(u':' + QString(g.groep))) << r.toStdString();
    }
}

}  // namespace modcombitafels_test
