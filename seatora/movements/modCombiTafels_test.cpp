#include "TestStaat.h"
#include "modCombiTafels.h"

#include <QFile>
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
    EXPECT_EQ(schemas.value(4), "Ronde 1| 1- 1:I");
    EXPECT_TRUE(schemas.contains("00000006P18R09T01G01"));
    EXPECT_EQ(schemas.last(), "");
    EXPECT_EQ(t.st.LijnTabel.rijen(), 6);
    EXPECT_EQ(t.st.LijnTabel(5, 4), "27");
    EXPECT_EQ(t.st.LijnTabel(5, 6), "3");
    EXPECT_EQ(t.st.LijnTabel(5, 7), "1");
    EXPECT_EQ(t.st.LijnTabel(5, 12), "5");
    EXPECT_EQ(t.st.LijnTabel(5, 3), "16");
    EXPECT_TRUE(QString::fromLatin1(t.lees("Zittingen/Dinsdag/Zitdata.txt")).contains("6,15"));

    // "1": boards 1 to 3 and letter A.
    CtOpzet u;
    const auto o = modCombiTafels::MaakOpzet(u.st, {lijst[0]}, false);
    EXPECT_EQ(o.ctspecs[5](1, 9), "1");
    EXPECT_EQ(o.ctspecs[5](1, 10), "3");
    EXPECT_EQ(o.schemas.value(4), "Ronde 1| 1- 1:A");
    EXPECT_EQ(o.ctspecs[5](2, 3), "A");
    EXPECT_EQ(o.ctspecs[5](2, 4), "C");
}

}  // namespace modcombitafels_test
