#pragma once
// The session result by direction: per line the odd pairs ("NZ", club X) and the even pairs
// ("OW", club Y) ranked apart, with the average percentages of both groups per line and
// over several lines, optionally only the best men's, women's or mixed pairs; and the club
// assignment that moves a pair seated on the other club's number to its own group.
//
//     modCompstand::LeesPercZit(st, pad, 1);                       // PercZitTabel
//     auto lijst = modUitslagNZ::VulSorteerlijst(st.PercZitTabel);
//     QStringList clubs = modUitslagNZ::VulClubIndeling(st.PercZitTabel);   // "A0110", ...
//     modUitslagNZ::WijzigClub(clubs, lijst, 3, false);            // row 3 belongs to club Y
//     modUitslagNZ::Weergave w;  w.lijn = u'A';
//     tlm::StroomDocument doc(tlm::Paginaformaat::A4(), [&](tlm::Tekenvlak& v) {
//         modUitslagNZ::TekenUitslag(v, st, lijst, w); });

#include "Tabellen.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace talmoro {
struct Staat;
}
namespace tlm {
class Tekenvlak;
}

namespace modUitslagNZ {

using talmoro::Staat;

// One pair of the result: an item of the sorted list.
struct Item {
    QChar lijn;          // line letter
    bool nz = true;      // direction: "NZ" (club X) or "OW" (club Y)
    float perc = 0;      // the score (percentage, or imps in Butler scoring)
    int paar = 0;        // pair number
    QString richting() const { return nz ? QStringLiteral("NZ") : QStringLiteral("OW"); }
};

// Items in the list's order: by line letter, NZ before OW, score from high to low (equal to
// six decimals: the lower pair number first). The order holds for any score, also 0 % and
// negative Butler imps.
using Sorteerlijst = std::vector<Item>;

// The list item as text: line letter, direction, the key 1000 minus the score in
// "000.000000" and the pair number in two digits ("A NZ 942.750000 03" for 57.25 %).
QString ItemTekst(const Item& item);

// Adds an item in its place.
void VoegToe(Sorteerlijst& lijst, const Item& item);
// One item per row of the session result (field 3 the pair label, field 5 the score); the
// direction from the pair number, odd NZ and even OW.
Sorteerlijst VulSorteerlijst(const talmoro::TekstTabel& percZit);

// The club-assignment table: entry 0 unused, entry i for row i: line letter, pair number in
// two digits, then "10" (club X, odd number) or "01" (club Y).
QStringList VulClubIndeling(const talmoro::TekstTabel& percZit);
// Row i (from 1) belongs to club X (`clubX`) or Y: its table entry changes and its item moves
// to the other group. An entry whose pair has no item changes the table only.
void WijzigClub(QStringList& clubIndeling, Sorteerlijst& lijst, int i, bool clubX);

enum class Sekse { Alle, Heren, Dames, Gemengd };
// Whether the pair of line `lijnIndex` passes the gender option. Sessions with an individual
// schema or imported from a terminal database, and pairs with a missing player, always pass;
// a key without a member record has no gender and fails every option.
bool PastSekse(const Staat& st, int lijnIndex, int paar, Sekse sekse);

// The means of the NZ and OW items of one line; 0 for a group without items. Every pair of
// the line counts, whatever the gender option.
struct Gemiddelden {
    float nz = 0;
    float ow = 0;
};
Gemiddelden BerekenLijnGemiddelden(const Sorteerlijst& lijst, QChar lijn);
// Per line index 1..26 (A is 1) the means of the ticked lines; 0 for the others.
std::array<Gemiddelden, 27> BerekenGemiddeldenPerLijn(const Sorteerlijst& lijst, const QList<QChar>& aangevinkt);
// The plain mean of the line averages above 0 (each line counts once); 0 without any.
Gemiddelden TotaalGemiddelde(const std::array<Gemiddelden, 27>& perLijn);
// "50.12345%", or "---" for an average not above 0.
QString GemiddeldeTekst(float gemiddelde);

// What the window shows.
struct Weergave {
    QChar lijn;                    // the line shown
    Sekse sekse = Sekse::Alle;
    bool toonGemiddelden = false;  // "Toon gemidd %" pressed
    bool totaal = false;           // averages over the ticked lines (else of the shown line)
    QList<QChar> aangevinkt;       // the ticked lines
    bool topIntegraal = false;     // the result file holds a top-integral group's result
};

// The page header, both direction sections and, when asked, the averages block. Rows and a
// block that run past the bottom of a sheet go on on the next one, under the page header and
// the section's band again.
void TekenUitslag(tlm::Tekenvlak& v, const Staat& st, const Sorteerlijst& lijst, const Weergave& w);

}  // namespace modUitslagNZ
