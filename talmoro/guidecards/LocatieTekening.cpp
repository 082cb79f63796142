/*
 * Prints a table of location numbers 1 to 50, each with its three texts and the tables assigned to
 * it. Rows are placed by a running height that a small helper advances, turning the page when
 * needed. A list of tables too wide for its column moves to a line of its own, so a location can
 * take two lines.
 */
#include "LocatieTekening.h"

#include "Naampassing.h"
#include "Staat.h"
#include "Tekenvlak.h"

namespace {

constexpr double kLocKolomNr = 15.0;
constexpr double kLocKolom1 = 22.0;
constexpr double kLocKolom2 = 67.0;
constexpr double kLocKolom3 = 108.0;
constexpr double kLocKolomTafels = 135.0;
constexpr double kLocRechts = 195.0;
constexpr double kLocOnderkant = 285.0;  // a row that would end below this goes to a new page
constexpr double kLocBovenkant = 18.0;

}  // namespace

void TekenLocatieOverzicht(tlm::Tekenvlak& v, const talmoro::Staat& st,
                           const std::vector<modLocaties::TafelLocatie>& rijen, const QString& titel) {
    v.zetLettertype({QStringLiteral("Arial"), 12, true});
    tlm::TekenPassend(v, kLocKolomNr, kLocRechts - kLocKolomNr, 18, QStringLiteral("Overzicht locaties en tafels voor: ") + titel);
    v.zetLettertype({QStringLiteral("Arial"), 10});
    v.tekst(kLocKolomNr, 25, QStringLiteral("Locaties"));
    v.tekst(kLocKolomTafels, 25, QStringLiteral("Tafels"));
    v.lijn(kLocKolomNr, 29, kLocRechts, 29);
    const double h = v.tekstHoogte();
    double y = 29.0;
    // Moves down one line and turns the page if that line would end below the limit. It must run
    // before the next text is drawn, not after.
    auto volgendeRegel = [&] {
        y += h;
        if (y + h > kLocOnderkant) {
            v.nieuwePagina();
            y = kLocBovenkant;
        }
    };
    for (int n = 1; n <= 50; ++n) {
        v.tekst(kLocKolomNr, y, QString::number(n));
        // Each text in its own column: narrower, smaller, then cut with the mark.
        tlm::TekenPassend(v, kLocKolom1, kLocKolom2 - kLocKolom1 - 1, y, st.LocatieTekst.waarde(n, 1));
        tlm::TekenPassend(v, kLocKolom2, kLocKolom3 - kLocKolom2 - 1, y, st.LocatieTekst.waarde(n, 2));
        tlm::TekenPassend(v, kLocKolom3, kLocKolomTafels - kLocKolom3 - 1, y, st.LocatieTekst.waarde(n, 3));
        QStringList tafels;
        // The tables keep the order of the input. Location 0 means none and matches no row, as the
        // numbers start at 1.
        for (const auto& r : rijen)
            if (static_cast<int>(r.locatie.toInt()) == n) tafels << r.lijn + QString::number(r.tafel);
        const QString lijst = tafels.join(QStringLiteral(", "));
        // The list may run 5 past the right margin, so it has 195 + 5 - 135 = 65 of room.
        if (!lijst.isEmpty() && v.tekstBreedte(lijst) <= kLocRechts + 5 - kLocKolomTafels) {
            v.tekst(kLocKolomTafels, y, lijst);
        } else if (!lijst.isEmpty()) {
            // The extra line can fall on a new page, apart from the location's number and texts.
            volgendeRegel();
            v.tekst(kLocRechts, y, QStringLiteral("Tafels: ") + lijst, tlm::Uitlijning::Rechts);
        }
        volgendeRegel();
    }
}
