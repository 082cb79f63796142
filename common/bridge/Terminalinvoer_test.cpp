/*
 * Feeds small hand-made ReceivedData tables to LaatsteInvoer and checks which rows stand, which
 * erasures stand and which entries those take away. Tabel turns lists of text into the table; the
 * expected results are row indices counted from 0, not IDs. The first test goes through the
 * ordering by day, time, ID and table position with one board or two per case. The other two
 * follow a longer table in which erasures and new entries of several boards are mixed.
 */
#include "Terminalinvoer.h"

#include "AccessBestand.h"

#include <gtest/gtest.h>

namespace terminalinvoer_test {

// ID, Section, Table, Round, Board, Contract, Remarks, DateLog, TimeLog
platform::AccessTabel Tabel(const std::vector<QStringList>& rijen) {
    // The column names have to be those LaatsteInvoer looks up, since an unknown column is read as
    // empty text. Contract is there for the reader of the test; the choice of rows does not use
    // it.
    platform::AccessTabel t;
    t.naam = "ReceivedData";
    t.kolommen = QStringList{"ID", "Section", "Table", "Round", "Board", "Contract", "Remarks", "DateLog", "TimeLog"};
    t.rijen = rijen;
    return t;
}

// The entries as each table last made them, worked out by hand for each case.
TEST(Terminalinvoer, WatEenTafelHetLaatstInvoerde) {
    // Several cases would go wrong if dates or times were compared as text. "12/31/99" is read as
    // 1999 and "01/01/00" as 2000, so the second is later; "9:05:00" comes before "20:05". The
    // date in front of an Access time is dropped. Without date, time and ID both rows give the
    // same values (0, -1, -1), and the row index decides. A replaced erasure counts as a replaced
    // row: entered, erased and entered again gives 2 replaced and 0 erasures.
    const struct {
        const char* geval;
        std::vector<QStringList> rijen;
        std::vector<std::size_t> staand;
        int vervangen, wissingen;
    } gevallen[] = {
        {"een correctie",
         {{"1", "1", "1", "1", "3", "6 S", "", "2026-11-26", "20:03:00"},
          {"9", "1", "1", "1", "3", "5 S", "", "2026-11-26", "20:10:00"}},
         {1}, 1, 0},
        {"een correctie in de volgorde van de database omgekeerd",
         {{"9", "1", "1", "1", "3", "5 S", "", "2026-11-26", "20:10:00"},
          {"1", "1", "1", "1", "3", "6 S", "", "2026-11-26", "20:03:00"}},
         {0}, 1, 0},
        {"twee keer verzonden",
         {{"4", "1", "2", "1", "3", "6 NT x", "", "2026-11-26", "20:06:00"},
          {"10", "1", "2", "1", "3", "6 NT x", "", "2026-11-26", "20:11:00"}},
         {1}, 1, 0},
        {"gewist",
         {{"1", "1", "1", "1", "2", "2 H", "", "11/26/26 00:00:00", "12/30/99 20:01:00"},
          {"2", "1", "1", "1", "2", "", "Result erased", "11/26/26 00:00:00", "12/30/99 20:02:00"}},
         {}, 1, 1},
        {"gewist en opnieuw ingevoerd",
         {{"1", "1", "1", "1", "2", "2 H", "", "2026-11-26", "20:01:00"},
          {"2", "1", "1", "1", "2", "", "RESULT ERASED", "2026-11-26", "20:02:00"},
          {"3", "1", "1", "1", "2", "3 H", "", "2026-11-26", "20:05:00"}},
         {2}, 2, 0},
        {"twee lijnen met dezelfde tafel en hetzelfde spel",
         {{"1", "1", "1", "1", "2", "2 H", "", "2026-11-26", "20:01:00"},
          {"2", "2", "1", "1", "2", "3 H", "", "2026-11-26", "20:02:00"}},
         {0, 1}, 0, 0},
        {"hetzelfde spelnummer in een andere ronde",
         {{"1", "1", "1", "1", "2", "2 H", "", "2026-11-26", "20:01:00"},
          {"2", "1", "1", "2", "2", "3 H", "", "2026-11-26", "20:32:00"}},
         {0, 1}, 0, 0},
        {"dezelfde tijd: het hoogste ID",
         {{"7", "1", "3", "1", "5", "4 S", "", "2026-11-26", "20:01:00"},
          {"6", "1", "3", "1", "5", "3 S", "", "2026-11-26", "20:01:00"}},
         {0}, 1, 0},
        {"Access-datums: de latere dag, ook over de eeuwwisseling",
         {{"1", "1", "1", "1", "4", "2 S", "", "12/31/99 00:00:00", "12/30/99 23:50:00"},
          {"2", "1", "1", "1", "4", "3 S", "", "01/01/00 00:00:00", "12/30/99 00:10:00"}},
         {1}, 1, 0},
        {"een uur van een cijfer tegen een tijd zonder seconden",
         {{"1", "1", "1", "1", "6", "2 S", "", "2026-11-26", "9:05:00"},
          {"2", "1", "1", "1", "6", "3 S", "", "2026-11-26", "20:05"}},
         {1}, 1, 0},
        {"een jaar van vier cijfers tegen de ISO-vorm",
         {{"2", "1", "1", "1", "7", "3 S", "", "2026-11-26", "01:00:00"},
          {"1", "1", "1", "1", "7", "2 S", "", "11/25/2026", "23:00:00"}},
         {0}, 1, 0},
        {"na middernacht is later",
         {{"5", "1", "3", "4", "5", "4 S", "", "2026-11-27", "00:10:00"},
          {"6", "1", "3", "4", "5", "3 S", "", "2026-11-26", "23:55:00"}},
         {0}, 1, 0},
        {"zonder datum en tijd: de volgorde van de tabel",
         {{"", "1", "3", "1", "5", "4 S", "", "", ""}, {"", "1", "3", "1", "5", "3 S", "", "", ""}},
         {1}, 1, 0},
    };
    for (const auto& g : gevallen) {
        // Adds the case's name to a failure, as all cases share the same checks.
        SCOPED_TRACE(g.geval);
        const tlm::StaandeInvoer s = tlm::LaatsteInvoer(Tabel(g.rijen));
        EXPECT_EQ(s.rijen, g.staand);
        EXPECT_EQ(s.vervangen, g.vervangen);
        EXPECT_EQ(s.wissingen, g.wissingen);
        // The count and the list of standing erasures have to agree.
        EXPECT_EQ(s.gewist.size(), static_cast<std::size_t>(g.wissingen));
    }
}

// The erasures that stand are named by their rows, so that a reader can show the board as
// erased.
TEST(Terminalinvoer, DeWissingenDieStaan) {
    // Board 2 has rows 0 and 2, the newest an erasure, so row 2 is a standing one. Board 3 has
    // rows 1, 3 and 4; its erasure in row 3 is overtaken by the entry in row 4 and is not listed.
    const tlm::StaandeInvoer s = tlm::LaatsteInvoer(Tabel({{"1", "1", "1", "1", "2", "2 H", "", "2026-11-26", "20:01:00"},
                                                           {"2", "1", "1", "1", "3", "4 S", "", "2026-11-26", "20:02:00"},
                                                           {"3", "1", "1", "1", "2", "", "Result erased", "2026-11-26", "20:03:00"},
                                                           {"4", "1", "1", "1", "3", "", "Result erased", "2026-11-26", "20:04:00"},
                                                           {"5", "1", "1", "1", "3", "5 S", "", "2026-11-26", "20:05:00"}}));
    EXPECT_EQ(s.rijen, std::vector<std::size_t>({4}));
    EXPECT_EQ(s.gewist, std::vector<std::size_t>({2}));
    EXPECT_EQ(s.wissingen, 1);
}

// The entries an erasure that stands takes away again: every entry of its board, also one a
// correction replaced; an erasure followed by a new entry takes nothing away.
TEST(Terminalinvoer, WatEenWissingWegneemt) {
    // Board 2 is entered, corrected and erased (rows 0, 2, 3), board 3 entered, erased and entered
    // again (rows 1, 4, 5). Board 4 at table 2 has nothing but an erasure, in row 6.
    const tlm::StaandeInvoer s = tlm::LaatsteInvoer(Tabel({
        {"1", "1", "1", "1", "2", "2 H", "", "2026-11-26", "20:01:00"},
        {"2", "1", "1", "1", "3", "4 S", "", "2026-11-26", "20:02:00"},
        {"3", "1", "1", "1", "2", "3 H", "", "2026-11-26", "20:03:00"},
        {"4", "1", "1", "1", "2", "", "Result erased", "2026-11-26", "20:04:00"},
        {"5", "1", "1", "1", "3", "", "Result erased", "2026-11-26", "20:05:00"},
        {"6", "1", "1", "1", "3", "5 S", "", "2026-11-26", "20:06:00"},
        {"7", "1", "2", "1", "4", "", "Result erased", "2026-11-26", "20:07:00"},
    }));
    EXPECT_EQ(s.rijen, (std::vector<std::size_t>{5}));
    // Rows 0 and 2 belong to board 2. Row 1 is not taken away, as row 5 stands for its board, and
    // the erasure of board 4 has no entry to take away.
    EXPECT_EQ(s.weggenomen, (std::vector<std::size_t>{0, 2}));
    // An erasure of a board without any entry stands as well, which makes two with that of board
    // 2.
    EXPECT_EQ(s.wissingen, 2);
    // Seven rows for three boards: the rows beyond the first of each board count, 7 - 3 = 4.
    EXPECT_EQ(s.vervangen, 4);
}

}  // namespace terminalinvoer_test
