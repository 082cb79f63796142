#pragma once
// The seating program's absence windows: "Internet afmeldingen" (fetch, overview and the
// processing of the notices into this board).

class QWidget;

namespace afmelding { class AfmeldBord; }
namespace platform { class HttpHaler; }
namespace tlm { class Printerkeuze; }

namespace seatora {

struct Staat;

// "Internet afmeldingen": opens the fetch window beside `hoofd` (it closes itself).
QWidget* OpenInternetAfmeldingen(Staat& st, QWidget* hoofd, platform::HttpHaler& http, afmelding::AfmeldBord& bord,
                                 tlm::Printerkeuze* printerkeuze = nullptr);

}  // namespace seatora
