// What the seating program gives the shared absence code: its file dialog and the line
// markers after a run of internet notices.
#include "Staat.h"

namespace seatora {

QString Staat::KiesBestand(const QString& startMap, const QString& filter) {
    return omgeving.kiesBestand ? omgeving.kiesBestand(startMap, filter) : QString();
}

void Staat::NaMeldingenVerwerkt() {
    // The line markers show in a competition session; the editor leaves its switch alone.
    if (AfmeldadresModus != 1) ToonLijnInfo = IsCompetitie == 1 ? 1 : 0;
}

}  // namespace seatora
