/*
 * Turns the seats in the player rows into one line per pair for two player texts, plus a report of
 * guests without a number. CombiParen first condenses the combination tables found by
 * modBWSschemas, so both of its readers must have run, and DefaultTLMgroep_naarDim loads the
 * members. LeesBWSspelers brings these together: it groups seats by line and table, looks up each
 * player among the members and takes the pair number from the round-1 seating or, failing that,
 * from a combination table.
 */
#include "modBWSspelers.h"

#include "Codepagina.h"
#include "Ledenbestand.h"
#include "Namen.h"
#include "Spelersbestand.h"

#include "AccessBestand.h"
#include "Bestanden.h"
#include "Getallen.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"
#include "modBWSschemas.h"

#include <QFile>

#include <map>
#include <optional>

namespace modBWSspelers {

namespace {

const QString kSpelersCrLf = QStringLiteral("\r\n");

// One seat as it stands in the player rows, before trimming or member lookup.
struct SpelersZetel {
    QString nummer, naam;
};

// A seat after lookup. An empty `sleutel` means that no member gave one, so `weergave` is shown in
// its place; `leeg` stays true when the seat has neither number nor name.
struct SpelersSpeler {
    QString nummer, naam, sleutel, weergave, mv, groep;
    bool leeg = true;
};

// An unfilled seat, or one with a blank number and name, gives an empty player. Otherwise the
// number is looked up in the members, the first match supplying key, full name and group; without
// a match the seat's own name is displayed. `aangepast` is handed on to the name conversion.
SpelersSpeler SpelersZoekLid(const std::optional<SpelersZetel>& z, const std::vector<ImportLid>& leden,
                             tlm::Cp1252Aanpassingen& aangepast, const QString& bron) {
    SpelersSpeler s;
    if (!z) return s;
    const QString nummer = z->nummer.trimmed(), naam = tlm::NaamVoorParenBestand(z->naam, &aangepast, bron);
    if (nummer.isEmpty() && naam.isEmpty()) return s;
    s.leeg = false;
    s.naam = naam;
    // The dashes fill the number field of the text and are also the mark by which LeesBWSspelers
    // recognises a guest for its report.
    s.nummer = nummer.isEmpty() ? QStringLiteral("-----") : nummer;
    for (const ImportLid& l : leden)
        if (l.nbbNr == s.nummer) {
            s.sleutel = l.sleutel;
            s.weergave = l.voornaam + u' ' + (l.tusv.isEmpty() ? QString() : l.tusv + u' ') + l.achternaam;
            s.mv = l.mv;
            s.groep = l.nbbGroep;
            return s;
        }
    s.weergave = naam;
    return s;
}

// Reads the six-character entries that LeesBWSschemas wrote. In " 1- 4_ 2- 5_" the East-West pair
// of table 2 starts at 6 * 1 + 3 = 9 and gives 5. A table beyond the end reads empty text and
// gives 0, the sign that there is no seating; tables must count from 1.
int SpelersPaarNummer(const QString& ronde1, int tafel, bool oostWest) {
    const qsizetype pos = 6 * (tafel - 1) + (oostWest ? 3 : 0);
    return tlm::GeheelDeel(tlm::Val(ronde1.mid(pos, 2)));
}

// The names of the players on the North-South side (0) and the East-West side (1) of
// table 1 of a combination-table section, trimmed.
std::array<QStringList, 2> SpelersCombiNamen(const platform::AccessTabel& pn, int sectie) {
    std::array<QStringList, 2> namen;
    for (size_t r = 0; r < pn.rijen.size(); ++r) {
        if (tlm::GeheelDeel(tlm::Val(pn.waarde(r, QStringLiteral("Section")))) != sectie ||
            tlm::GeheelDeel(tlm::Val(pn.waarde(r, QStringLiteral("Table")))) != 1)
            continue;
        const QString d = pn.waarde(r, QStringLiteral("Direction"));
        // The same conversion as in SpelersZoekLid, because the names are later compared for
        // equality with the ones made there.
        const QString naam = tlm::NaamVoorParenBestand(pn.waarde(r, QStringLiteral("Name")));
        if (naam.isEmpty()) continue;
        if (d == u"N" || d == u"S") namen[0].append(naam);
        else if (d == u"E" || d == u"W") namen[1].append(naam);
    }
    return namen;
}

}  // namespace

// Gives one entry per section that has two line letters, and nothing when there is no combination
// table. From "AB7" the North-South line is A and the East-West line B.
std::vector<CombiPaar> CombiParen(const modBWSschemas::BWSschemas& s) {
    std::vector<CombiPaar> uit;
    if (!s.heeftCombitafel()) return uit;
    for (int c = 1; c < s.CombiTafelLijnen.size() && c <= 26; ++c) {
        const QString& ingang = s.CombiTafelLijnen[c];
        if (ingang.size() < 2 || static_cast<size_t>(c) >= s.CTspecsTabel.size()) continue;
        CombiPaar p;
        p.sectie = c;
        p.nzLijn = ingang.at(0);
        p.owLijn = ingang.at(1);
        // The first round the table plays.
        for (const auto& rij : s.CTspecsTabel[static_cast<size_t>(c)]) {
            // Row 0 is never filled, and row 1 can hold board numbers without its round being
            // played, so field 1 decides.
            if (rij[1].isEmpty()) continue;
            p.nzPaar = tlm::GeheelDeel(tlm::Val(rij[5]));
            p.owPaar = tlm::GeheelDeel(tlm::Val(rij[6]));
            break;
        }
        uit.push_back(p);
    }
    return uit;
}

// Replaces the members by those whose line contains the default import group. A missing file or a
// line with too few fields gives a warning and false.
bool DefaultTLMgroep_naarDim(talmoro::Staat& st, std::vector<ImportLid>& leden) {
    const auto faal = [&] {
        st.meldingen().waarschuwing(QStringLiteral("Kan bestand 'TLMspelers.txt' niet openen"));
        return false;
    };
    // A member file that does not read to its end gives no member: what was loaded stays.
    const auto bytes = tlm::LeesBestand(tlm::ZoekPad(tlm::PadIn(st.SpelersMap, QStringLiteral("TLMspelers.txt"))));
    if (!bytes) return faal();
    const QStringList regels = tlm::SplitsRegels(tlm::VanBestandBytes(*bytes));
    const QString groep = st.StandaardImportGroep;
    bool iets = false;
    // Looked up before anything is cleared: when no line mentions the group, the members already
    // loaded remain and the result is still true.
    for (const QString& r : regels) iets = iets || r.contains(groep);
    if (!iets) return true;
    leden.clear();
    // The first line of the file is not read as a member.
    for (qsizetype i = 1; i < regels.size(); ++i) {
        if (!regels[i].contains(groep)) continue;
        const QStringList v = tlm::LedenVeldenCp1252(tlm::LedenRegelVelden(regels[i]), QString(), nullptr);
        // Field 17 is the last one used, so a line needs at least 18 fields before it can be
        // indexed.
        if (v.size() < 18) return faal();
        leden.push_back({v[1], v[2], v[3], v[4], v[5], v[12], v[16], v[17]});
    }
    return true;
}

// Leaves out combination-table sections, since their players are listed under their own lines.
// Without a usable seat the result comes back with `gelezen` not set here.
BWSspelers LeesBWSspelers(const platform::AccessTabel& pn, const QString& ctLijnLetters,
                          const std::array<QString, 27>& ronde1Paren, const std::vector<ImportLid>& leden,
                          const std::vector<CombiPaar>& combiParen, const QString& bron) {
    BWSspelers u;
    std::vector<std::array<QStringList, 2>> combiNamen;
    // Kept parallel to combiParen: the index of a pair entry is also the index of its names.
    for (const CombiPaar& c : combiParen) combiNamen.push_back(SpelersCombiNamen(pn, c.sectie));
    // A pair without round-1 seating in its line: the pair number of the combination table
    // at which one of its players sits on the side of this line; 0 when there is none.
    const auto combiPaarNummer = [&](QChar letter, const SpelersSpeler& a, const SpelersSpeler& b) {
        for (size_t i = 0; i < combiParen.size(); ++i) {
            const CombiPaar& c = combiParen[i];
            for (const int kant : {0, 1}) {
                // A line can supply either side of a combination table, so its letter decides
                // which names and which pair number apply.
                if ((kant == 0 ? c.nzLijn : c.owLijn) != letter) continue;
                const QStringList& namen = combiNamen[i][static_cast<size_t>(kant)];
                if ((!a.naam.isEmpty() && namen.contains(a.naam)) || (!b.naam.isEmpty() && namen.contains(b.naam)))
                    return kant == 0 ? c.nzPaar : c.owPaar;
            }
        }
        return 0;
    };
    // The seats of every table by line and table: N, S, E, W. Of two rows for one seat the
    // first in the order number, name counts.
    std::map<std::pair<int, int>, std::array<std::optional<SpelersZetel>, 4>> tafels;
    static const QString richtingen = QStringLiteral("NSEW");
    for (size_t r = 0; r < pn.rijen.size(); ++r) {
        const int lijn = tlm::GeheelDeel(tlm::Val(pn.waarde(r, QStringLiteral("Section"))));
        if (lijn < 1 || lijn > 26 || ctLijnLetters.contains(QChar(static_cast<char16_t>(64 + lijn)))) continue;
        const qsizetype d = richtingen.indexOf(pn.waarde(r, QStringLiteral("Direction")));
        // The length must be tested as well: an empty direction is found at position 0 and "NS"
        // matches too, so both would otherwise pass for North.
        if (d < 0 || pn.waarde(r, QStringLiteral("Direction")).size() != 1) continue;
        const int tafel = tlm::GeheelDeel(tlm::Val(pn.waarde(r, QStringLiteral("Table"))));
        if (tafel < 1) continue;
        auto& zetel = tafels[{lijn, tafel}][static_cast<size_t>(d)];
        const SpelersZetel nieuw{pn.waarde(r, QStringLiteral("Number")), pn.waarde(r, QStringLiteral("Name"))};
        // Keeping the smaller of number and name makes the choice between duplicate rows
        // independent of their order. The comparison is on text, so "10" comes before "9".
        if (!zetel || std::make_pair(nieuw.nummer, nieuw.naam) < std::make_pair(zetel->nummer, zetel->naam))
            zetel = nieuw;
    }
    if (tafels.empty()) return u;
    u.gelezen = true;
    for (const auto& [sleutel, zetels] : tafels) {
        const auto [lijn, tafel] = sleutel;
        const QChar letter(static_cast<char16_t>(64 + lijn));
        for (const bool oostWest : {false, true}) {
            // Seats 0 and 1 are North and South, 2 and 3 East and West. A side with one filled
            // seat still gives a pair; a side with none is passed over.
            const size_t eerste = oostWest ? 2 : 0;
            if (!zetels[eerste] && !zetels[eerste + 1]) continue;
            const SpelersSpeler a = SpelersZoekLid(zetels[eerste], leden, u.aangepast, bron);
            const SpelersSpeler b = SpelersZoekLid(zetels[eerste + 1], leden, u.aangepast, bron);
            int paar = SpelersPaarNummer(ronde1Paren[static_cast<size_t>(lijn)], tafel, oostWest);
            // 0 means the line has no seating at this table. If no combination table knows the
            // players either, it stays 0 and the code becomes, for example, "A00".
            if (paar == 0) paar = combiPaarNummer(letter, a, b);
            const QString paarCode = letter + QStringLiteral("%1").arg(paar, 2, 10, QLatin1Char('0'));
            // A guest is named by the pair code that Spelers.txt gives his pair.
            for (const SpelersSpeler* s : {&a, &b})
                if (!s->leeg && s->sleutel.isEmpty() && s->nummer == u"-----" && !s->naam.isEmpty())
                    u.rapport += QStringLiteral("-- ") + paarCode + u' ' + s->naam + kSpelersCrLf;
            // A member is written by key, anyone else by display name; the text with numbers below
            // uses the seat names instead.
            const auto toon = [](const SpelersSpeler& s) { return s.sleutel.isEmpty() ? s.weergave : s.sleutel; };
            QString namen = a.naam + QStringLiteral(" - ") + b.naam;
            QString paarTekst = toon(a) + QStringLiteral(" - ") + toon(b);
            // Without any name on either seat, both texts get "0 - 0".
            if (namen == u" - ") namen = paarTekst = QStringLiteral("0 - 0");
            u.SpelersTekst += paarCode + u' ' + paarTekst + kSpelersCrLf;
            // Seven fields separated by commas: code with names, both numbers, then `mv` and
            // `groep` for each player. Values that were not found remain as empty fields, so the
            // count stays the same.
            u.SpelersNBBnrTekst += QStringList{paarCode + u' ' + namen, a.nummer, b.nummer, a.mv, a.groep, b.mv, b.groep}.join(u',') +
                                   kSpelersCrLf;
        }
    }
    return u;
}

// Expects the lines collected in `rapport`, each of which already ends with CR LF, and puts them
// between the heading and the advice.
QString RapportMelding(const QString& rapport) {
    return QStringLiteral("Spelers zonder NBBnr:") + kSpelersCrLf + kSpelersCrLf + rapport + kSpelersCrLf +
           QStringLiteral("U kunt doorgaan voor normale uitslagen e.d. maar u kunt geen gebruik van de SPECIALE "
                          "uitslagen-functies") +
           kSpelersCrLf +
           QStringLiteral("Daarvoor moet u eerst in NBBR fictieve unieke NBBnrs ingeven (vanaf 1 tot 9999) en voer "
                          "daarna opnieuw deze aktie uit.") +
           kSpelersCrLf;
}

}  // namespace modBWSspelers
