/*
 * Runs the rest-table code on real files below the test's own folder. RtOpzet sets up round 3 with
 * a slot list, and kLog plays the optimiser's log for it. The tests cover the way from log to
 * file, a write that fails, and the counts carried over from round 2.
 */
#include "TestStaat.h"
#include "Toetsbestanden.h"
#include "modRustta.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace modrustta_test {

using namespace seatora;

// Fifty slots, of which 12 are filled. Pair i has members 100000 + 2i - 1 and 100000 + 2i, so pair
// 7 is 100013-100014 and pair 12 is 100023-100024.
struct RtOpzet : TestStaat {
    RtOpzet() {
        st.PlintoMap = pad("Plinto");
        st.ActueleCompetitie = "Voorjaar A";
        st.ActueleRonde = 3;
        st.ActueleRondeZitting = 3;
        st.MaxVasteParen = 50;
        for (int i = 1; i <= 50; ++i)
            st.lstPID << QString("%1\t0\t0\t%2").arg(i, 4, 10, QChar('0'))
                             .arg(i <= 12 ? QString("%1-%2-N%3 - M%3").arg(100000 + 2 * i - 1).arg(100000 + 2 * i).arg(i)
                                          : QString("000000-000000"));
    }
};

// Session 2 holds the awkward cases: a list heading with no pairs under it, then a second heading
// with the real list, and in that p126, which lies above MaxVasteParen.
const QString kLog = QStringLiteral(
    "LIJN: Voorjaar_A_Ronde3/A\n\n\nSESSION 1\nEen rusttafel hebben:\np7  100013-100014-N7 - M7\nklaar\n"
    "\n\nSESSION 2\nEen rusttafel hebben:\nnog niets\nEen rusttafel hebben:\np12 100023-100024-N12 - M12\n"
    "p126 200001-200002 (nieuw)\nklaar\n\n\nSESSION 3\nEen rusttafel hebben:\np7  100013-100014-N7 - M7\nklaar\n");

TEST(modRustta, BestandUitHetLogboek) {
    RtOpzet t;
    EXPECT_EQ(modRustta::RondeMapNaam(t.st, 3), "Voorjaar_A_Ronde3");
    const QStringList r = modRustta::RusttaRegels(t.st, 'A', 3, kLog);
    // One heading line plus the 12 filled slots; the free slot 13 ends the rows.
    ASSERT_EQ(r.size(), 13);
    EXPECT_EQ(r[0], "\"A\",50,6");
    // Pair 7 is named in sessions 1 and 3, hence marks in the first and third session columns and
    // a total of 2.
    EXPECT_EQ(r[7], "\"7\",\"100013-100014-N7 - M7\",\"1\",\"\",\"1\",\"2\"");
    EXPECT_EQ(r[12], "\"12\",\"100023-100024-N12 - M12\",\"\",\"1\",\"\",\"1\"");
    EXPECT_EQ(r[1], "\"1\",\"100001-100002-N1 - M1\",\"\",\"\",\"\",\"0\"");

    // Written to the round folder, then the log is gone.
    QDir().mkpath(t.pad("Plinto/Voorjaar_A_Ronde3"));
    t.schrijf("Plinto/plinto.log", kLog.split('\n'));
    modRustta::BewaarRusttafels(t.st, 'A');
    EXPECT_FALSE(QFile::exists(t.pad("Plinto/plinto.log")));
    EXPECT_TRUE(t.lees("Plinto/Voorjaar_A_Ronde3/Rustta-A.txt").startsWith("\"A\",50,6\r\n\"1\","));
    // Without a log: no marks.
    EXPECT_EQ(modRustta::RusttaRegels(t.st, 'A', 3, QString())[7], "\"7\",\"100013-100014-N7 - M7\",\"\",\"\",\"\",\"0\"");
    // A list whose first slot is free: line 1 only.
    t.st.lstPID.prepend("0000\t0\t0\t000000-000000");
    // The free slot now stands first, so the rows stop before any pair and the heading remains
    // alone.
    EXPECT_EQ(modRustta::RusttaRegels(t.st, 'A', 1, kLog).size(), 1);
}

// A rest-table file that cannot be written is named, and the log it is made from stays for
// the next try.
TEST(modRustta, LogBlijftAlsHetBestandNietKanWordenGeschreven) {
    RtOpzet t;
    QDir().mkpath(t.pad("Plinto/Voorjaar_A_Ronde3"));
    t.schrijf("Plinto/plinto.log", kLog.split('\n'));
    // The lock is on the round folder, while the log lies one level higher. The log therefore
    // survives because BewaarRusttafels returns early, not because it is locked too.
    tlm::toets::Onveranderbaar slot(t.pad("Plinto/Voorjaar_A_Ronde3"));
    if (!slot.gelukt) GTEST_SKIP() << "chattr +i is not available here";
    modRustta::BewaarRusttafels(t.st, 'A');
    EXPECT_TRUE(QFile::exists(t.pad("Plinto/plinto.log")));
    EXPECT_FALSE(QFile::exists(t.pad("Plinto/Voorjaar_A_Ronde3/Rustta-A.txt")));
    // One message, from the failed write; the delete step, with its own warning, is not reached.
    ASSERT_EQ(t.meldingen.teksten().size(), 1);
    EXPECT_TRUE(t.meldingen.teksten()[0].contains("Rustta-A.txt")) << t.meldingen.teksten()[0].toStdString();
}

TEST(modRustta, TellingenVanDeVorigeRonde) {
    RtOpzet t;
    t.st.ParenBestand = t.pad("Plinto/Voorjaar_A_Ronde3/ParenA.txt");
    // The counts start at 0, so a changed value can have come from round 2's file alone.
    t.schrijf("Plinto/Voorjaar_A_Ronde3/ParenA.txt",
              {" 3 ", "ID\tRust\tAanw\tNamen", "0001\t0\t0\t100001-100002-N1 - M1", "0002\t0\t0\t100003-100004-N2 - M2",
               "0003\t0\t0\t000000-000000"});
    // Round 2's updated file: pair 2 played as (member 2, member 1).
    t.schrijf("Plinto/Voorjaar_A_Ronde2/ParenA_upd.txt",
              {"Rusttafels bijgewerkt", "Deze gegevens NIET verwerken in de parenfile", "x", "3",
               "Ident\tRust\tAanw\tNamen", "  1\t 1\t 4\t100001-100002-N1 - M1", "  2\t 2\t 3\t100004-100003-M2 - N2",
               "  3\t 0\t 0\t000000-000000"});
    modRustta::NeemRusttafelsOver(t.st, 'A');
    EXPECT_TRUE(t.meldingen.teksten().isEmpty());
    // Row 2 gets its counts although the members were swapped, and keeps the current order of
    // names. The padding of the counts comes along, and the free slot's row stays as it was.
    EXPECT_EQ(t.lees("Plinto/Voorjaar_A_Ronde3/ParenA.txt"),
              QByteArray(" 3 \r\nID\tRust\tAanw\tNamen\r\n0001\t 1\t 4\t100001-100002-N1 - M1\r\n"
                         "0002\t 2\t 3\t100003-100004-N2 - M2\r\n0003\t0\t0\t000000-000000\r\n"));

    // Round 1: no round 0 to carry from.
    t.st.ActueleRonde = 1;
    modRustta::NeemRusttafelsOver(t.st, 'A');
    // The first call left no message, so index 0 is the warning of this second call.
    EXPECT_EQ(t.meldingen.teksten().value(0),
              "Kan de rusttafels van de vorige ronde niet ovenemen, het bestand bestaat niet.\r\nWordt overgeslagen!");
}

}  // namespace modrustta_test
