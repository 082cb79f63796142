#pragma once
// The fetcher's own overview layout: its row height, margins and type size, the rule that
// keeps the sheet within 4200 mm by lowering the rows (never below 3 mm: beyond that the
// sheet grows), and the window's height and place per date option.

#include "OverzichtTekening.h"

namespace absentfetch::modOverzicht {

constexpr double kMaxBladHoogte = 4200;  // mm
constexpr double kMinRijHoogte = 3;      // mm
constexpr int kMinBreedte = 11000, kMinHoogte = 6000;  // twips

// The start values: rows 5.5 mm, gap 8 mm, first block 6 mm from the top, type size 12; on
// paper each date at 6 mm on its own page, unscaled.
afmelding::OverzichtTekening::Indeling BladIndelingInstellen();
// The sheet's height for d dates with r notices in all, lowering the rows in steps of 0.3 mm
// (gap 3 mm from the first step; type size 10 below 4.8 mm, 8 below 3.5 mm) while the sheet
// is higher than 4200 mm and the rows are above 3 mm.
double BerekenBladHoogte(afmelding::OverzichtTekening::Indeling& ind, int dagen, int meldingen);

// The window's top and height in twips: options B and C nearly the screen's height, option A
// fitted to the sheet (at least the minimum height), centred in the screen less 700.
struct VensterMaat {
    int boven = 0;
    int hoogte = 0;
};
VensterMaat VensterHoogte(bool optieA, double bladHoogteMm, int schermHoogte);

}  // namespace absentfetch::modOverzicht
