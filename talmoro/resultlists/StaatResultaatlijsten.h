#pragma once
// Program-wide state of the special result lists.

namespace talmoro {

struct StaatResultaatlijsten {
    // The number of best pairs per club chosen in "Alternatieve uitslag-opties" (1 to 10);
    // 0 at the start and after "Annuleren". The top-integral result window reads it.
    int AantalBesteParenPerClub = 0;
};

}  // namespace talmoro
