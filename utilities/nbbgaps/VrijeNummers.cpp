/*
 * Lists the members whose number does not exceed kHoogsteNummer, as lines of text.
 * BepaalLedenBestand works out the path of the members file; LeesGebruikteNummers reads the table
 * 'leden' and has Regel lay out a line per member. An empty path or an absent list means there is
 * no result, with the reason given through m or through fout.
 */
#include "VrijeNummers.h"

#include "AccessBestand.h"
#include "Bestanden.h"
#include "Getallen.h"
#include "Melding.h"
#include "Rekenprogramma.h"
#include "Register.h"

#include <algorithm>

namespace nbbgaps {

// The number is set right in eight places, so that sorting the lines as text puts 999 before 1000.
// A blank tussenvoegsel is left out, as it would leave extra spaces before the first name.
QString Regel(const QString& nummer, const QString& achternaam, const QString& tussenvoegsel, const QString& voornaam) {
    QString r = QStringLiteral("  ") + nummer.rightJustified(8, u' ') + QStringLiteral("  ") + achternaam;
    if (!tussenvoegsel.trimmed().isEmpty()) r += u' ' + tussenvoegsel;
    return r + u' ' + voornaam;
}

std::optional<QStringList> LeesGebruikteNummers(const platform::AccessBron& db, const QString& pad, QString* fout) {
    const auto tabel = db.open() ? db.leesTabel(QStringLiteral("leden")) : std::nullopt;
    if (!tabel || tabel->kolom(QStringLiteral("bondsnummer")) < 0 || tabel->kolom(QStringLiteral("achternaam")) < 0) {
        if (fout)
            *fout = tabel.beschadigd() ? tabel.reden()
                                       : QStringLiteral("Het bestand '") + pad +
                                             QStringLiteral("' heeft geen tabel 'leden' met de kolommen 'bondsnummer' en 'achternaam'.");
        return std::nullopt;
    }
    // Living members with a surname, by number (members without a number first).
    struct Lid {
        bool heeftNummer;
        long long nummer;
        size_t rij;
    };
    std::vector<Lid> leden;
    for (size_t r = 0; r < tabel->rijen.size(); ++r) {
        if (tabel->waarde(r, QStringLiteral("achternaam")).isEmpty()) continue;
        if (tabel->waarde(r, QStringLiteral("status")) == QLatin1String("Overleden")) continue;
        const QString nr = tabel->waarde(r, QStringLiteral("bondsnummer")).trimmed();
        leden.push_back({!nr.isEmpty(), nr.isEmpty() ? 0 : tlm::RondHalfEven(tlm::Val(nr)), r});
    }
    // Members without a number must come first: n is then still 0 when the loop below holds them
    // against kHoogsteNummer. Equal numbers keep the order of the table.
    std::stable_sort(leden.begin(), leden.end(), [](const Lid& a, const Lid& b) {
        if (a.heeftNummer != b.heeftNummer) return !a.heeftNummer;
        return a.nummer < b.nummer;
    });
    // A member without a number counts as the number before it.
    QStringList regels;
    long long n = 0;
    for (const Lid& l : leden) {
        const QString nr = tabel->waarde(l.rij, QStringLiteral("bondsnummer")).trimmed();
        if (l.heeftNummer) n = l.nummer;
        if (n > kHoogsteNummer) continue;
        regels << Regel(nr, tabel->waarde(l.rij, QStringLiteral("achternaam")),
                        tabel->waarde(l.rij, QStringLiteral("tussenvoegsel")), tabel->waarde(l.rij, QStringLiteral("voornaam")));
    }
    // This final order replaces the one above: lines with the same number now follow the surname.
    regels.sort();
    return regels;
}

// Gives an empty path, after a warning, when no program is chosen (keus 0) or its data folder is
// unknown. Otherwise the path is put together without checking here that the file exists.
QString BepaalLedenBestand(const platform::Register& reg, const std::function<int()>& kies, tlm::Meldingen& m) {
    const tlm::Rekenprogramma r = tlm::BepaalRekenprogramma(reg, kies);
    if (r.keus == 0) {
        m.waarschuwing(QStringLiteral("Het Rekenprogramma bevindt zich niet op deze pc, dus geen resultaten."));
        return QString();
    }
    if (r.dataRoot.isEmpty()) {
        m.waarschuwing(QStringLiteral("Kan het ") + (r.keus == 1 ? QStringLiteral("NBB") : QStringLiteral("BridgeIt")) +
                       QStringLiteral("-Rekenprogramma niet vinden, dus geen resultaten."));
        return QString();
    }
    return tlm::PadIn(tlm::PadIn(r.dataRoot, QStringLiteral("data")), QStringLiteral("Members.mdb"));
}

}  // namespace nbbgaps
