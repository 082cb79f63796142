#pragma once
// Splitting a board of a pairs line into at most four groups that are matchpointed apart.
// The split records live in SplitsRegels and in the session's SpelSplitsingen.txt, one
// record a line ("A05_AG2_GROEP1_NZ,1,3,_OW,2,4,_GROEP2_NZ,5,_OW,6,").
//
//     auto tafels = modSpelSplitsen::TafelParen(st.SplitsTafels);
//     std::vector<int> groepen = ...;           // group per pair number, 0 = no box
//     QString regel;
//     switch (modSpelSplitsen::WijzigGroepen(st, lijn, spel, groepen, tafels, regel)) ...

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace talmoro {
struct Staat;
}

namespace modSpelSplitsen {

// A table that played the board: its North-South and East-West pair.
struct Tafel {
    int nz = 0;
    int ow = 0;
};

// The key of a board: line letter and board number in two digits ("A05").
QString Sleutel(int lijn, int spel);
// The tables of SplitsTafels ("A050307": North-South 3, East-West 7), in table order.
std::vector<Tafel> TafelParen(const QStringList& SplitsTafels);
// The first record of SplitsRegels with the key, or an empty text.
QString HuidigeRegel(const QStringList& SplitsRegels, const QString& sleutel);
// The group of every pair p (index p, 1..aantalParen) that stands in a North-South list of
// the record; the others keep `standaard`.
std::vector<int> GroepenUitRegel(const QString& regel, int aantalParen, int standaard = 0);
// The group of every pair (index p) that stands in a North-South or East-West list of
// group 2, 3 or 4 of the record, else 0: which rows are shaded.
std::vector<int> GekleurdeGroepen(const QString& regel, int aantalParen);

// The record for the boxes: groepen[p] is the group typed for pair p (0 for no box).
// Empty optional when the numbering is not consecutive (3 without 2, 4 without 2 or 3);
// an empty text when every box is group 1.
std::optional<QString> BouwRegel(const QString& sleutel, const std::vector<int>& groepen,
                                 const std::vector<Tafel>& tafels);
// Puts the record into the list: an empty record empties every entry with the key, else
// the first entry with the key is replaced or the record appended.
void ZetRegel(QStringList& SplitsRegels, const QString& sleutel, const QString& regel);
// Rewrites SplitsingenBestand from SplitsRegels (entries empty after trimming left out),
// atomically. False with "Fout bij het opslaan!" when that fails; the old file stays.
[[nodiscard]] bool SchrijfSplitsingen(talmoro::Staat& st);

enum class Uitkomst { Opgeslagen, NietOpvolgend, SchrijfFout };
// The whole step after a box changed: checks the numbering ("De Groep-nummering moet
// opvolgend zijn!"), stores the record, rescores the board, writes the file and reads it
// back. After a failed write the stored records are read back and the board is scored
// with them again, so the board shows what the file holds. `regel` becomes the board's
// current record.
Uitkomst WijzigGroepen(talmoro::Staat& st, int lijn, int spel, const std::vector<int>& groepen,
                       const std::vector<Tafel>& tafels, QString& regel);

// The explanation of the split window, one line ended by CR LF each.
QString Toelichting();

}  // namespace modSpelSplitsen
