#include "AfmeldVensters.h"

#include "Staat.h"
#include "frmAfmHalen.h"

namespace seatora {

QWidget* OpenInternetAfmeldingen(Staat& st, QWidget* hoofd, platform::HttpHaler& http, afmelding::AfmeldBord& bord,
                                 tlm::Printerkeuze* printerkeuze) {
    afmelding::OverzichtOmgeving o{&st.meldingen(), &bord, printerkeuze, st.LedenSleutels, st.ClubNaam, &st.InternetAfmVerwerkt};
    auto* f = new afmelding::frmAfmHalen(st.DataMap, http, o, hoofd);
    f->setAttribute(Qt::WA_DeleteOnClose);
    if (hoofd) {
        // Right edge on the main window's right edge, centred in its height.
        const QRect h = hoofd->geometry();
        f->move(h.right() - f->width(), h.top() + (h.height() - f->height()) / 2);
    }
    f->show();
    return f;
}

}  // namespace seatora
