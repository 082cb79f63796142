#pragma once
// What the tables last entered, from the table ReceivedData of a scoring-terminal database.
// The database keeps every entry a table makes: a correction is a later row for the same
// board, a result sent again is a repeat, and an erasure is a row with the remark
// "Result erased". Every reader of ReceivedData takes its entries through this one rule.

#include <QString>

#include <cstddef>
#include <vector>

namespace platform {
struct AccessTabel;
}

namespace tlm {

// The rows that stand, per section, table, round and board: the newest row (by DateLog, then
// TimeLog, then ID; a row without any of them comes after the rows before it in the table),
// unless that newest row is an erasure: then the board has no entry, until a later row
// enters it again.
struct StaandeInvoer {
    std::vector<std::size_t> rijen;   // indices into the table's rows, in table order
    int vervangen = 0;                // rows a later row of the same board took the place of
    int wissingen = 0;                // erasures that stand: each leaves its board without an entry
    std::vector<std::size_t> gewist;  // those erasures, indices into the table's rows, in table order
    // The entries (erasures not counted) of the boards such an erasure left without one, in
    // table order: what they placed before is taken away again.
    std::vector<std::size_t> weggenomen;
};
StaandeInvoer LaatsteInvoer(const platform::AccessTabel& receivedData);

// True when the row's remark is an erasure ("Result erased", any letter case).
bool IsWissing(const QString& opmerking);

}  // namespace tlm
