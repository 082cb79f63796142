#include "LeiderPrTekening.h"

#include "Naampassing.h"
#include "Staat.h"
#include "Tekenvlak.h"
#include "modAlgemeen_Hulp.h"

namespace LeiderPrTekening {

void TekenOverzicht(tlm::Tekenvlak& v, const talmoro::Staat& st, const QStringList& rijen, const QString& lijn) {
    constexpr double links = 20.0, boven = 15.0, breedte = 170.0, band = 30.0, rij = 4.8;
    v.zetLettertype({QStringLiteral("Arial"), 10, true});
    const double d = (rij - v.tekstHoogte()) / 2.0;
    // Header.
    v.vulRechthoek(links, 27.0 - 0.4, breedte, 0.4, Qt::black);
    // The title with the club right of it, the date with the session right of it: each part
    // in its own room, fitted (the club on up to two lines), cut with the mark where it must.
    v.zetLettertype({QStringLiteral("Arial"), 14, true});
    const double titelEind = v.tekst(21, boven, QStringLiteral("Overzicht LEIDER-prestaties in de zitting"));
    v.zetLettertype({QStringLiteral("Arial"), 10});
    tlm::Passing club;
    club.regels = 2;
    club.hoogte = 22.0 - 17.0;
    tlm::TekenPassend(v, titelEind + 3, 189 - titelEind - 3, 17, st.ClubNaam, club, tlm::Uitlijning::Rechts);
    const double datumEind = v.tekst(21, 22, st.ZittingDatum + QStringLiteral(" (uit TLM)"));
    const QString zitting = modAlgemeen::VerwijderBWSprefix(st, st.ZittingTitel);
    // Centred on the page while that keeps clear of the date, else in the room after it.
    if (links + (breedte - v.tekstBreedte(zitting)) / 2 >= datumEind + 3)
        v.tekstInKolom(links, breedte, 22, zitting);
    else
        tlm::TekenPassend(v, datumEind + 3, links + breedte - datumEind - 3, 22, zitting);
    // Table.
    v.vulRechthoek(links, band, breedte, 10, QColor(192, 192, 192));
    v.zetLettertype({QStringLiteral("Arial"), 14, true});
    v.tekst(63, 31, QStringLiteral("Lijn ") + lijn);
    v.zetLettertype({QStringLiteral("Arial"), 10, true});
    v.tekst(115.5, 32, QStringLiteral("Aantal"));
    v.tekst(20, 35.5, QStringLiteral("Zitnr"));
    v.tekst(37, 35.5, QStringLiteral("Speler"));
    v.tekst(92, 35.5, QStringLiteral("Gemidd.%"));
    v.tekst(114, 35.5, QStringLiteral("gespeeld"));
    v.zetLettertype({QStringLiteral("Arial"), 10});
    int n = 0;
    for (const QString& item : rijen) {
        const QStringList d4 = item.split(u'#');
        const QString sleutel = d4.value(0);
        if (sleutel.isEmpty() || lijn.isEmpty() || sleutel.left(1) != lijn.left(1)) continue;
        const double y = band + 10 + rij * n + d;
        if (y + rij > 297.0) break;   // one page
        const bool b = sleutel.endsWith(u'b');
        v.tekst(b ? 22 : 20, y, sleutel);
        tlm::TekenPassend(v, 37, 94 - 37 - 1.5, y, d4.value(1));   // the name up to the average
        v.tekst(94, y, d4.value(2));
        v.tekst(123, y, d4.value(3), tlm::Uitlijning::Rechts);
        ++n;
        if (b) v.lijn(links, band + 10 + rij * n, links + breedte, band + 10 + rij * n);
    }
}

}  // namespace LeiderPrTekening
