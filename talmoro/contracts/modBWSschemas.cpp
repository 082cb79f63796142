/*
 * Turns the player rows and round rows of a terminal database into the combination tables, line
 * measures, schema text and round-1 seating held in one BWSschemas. BepaalCombitafelLijnen goes
 * first: it leaves the section list, the line letters and an empty specification table in the
 * struct, and LeesBWSschemas relies on them to tell ordinary lines from combination tables.
 * LeesBWSschemas then works in passes over a sorted copy of the rounds: check the limits, measure
 * each line, write the text. Both report a refusal through `fout` and a false return.
 */
#include "modBWSschemas.h"

#include "AccessBestand.h"
#include "Getallen.h"

#include <algorithm>
#include <cmath>

namespace modBWSschemas {

namespace {

const QString kSchemaCrLf = QStringLiteral("\r\n");
// Shared by the two refusals of BepaalCombitafelLijnen: no player rows at all, or a combination
// table found while there are no round rows.
const QString kSchemaGeenCombi = QStringLiteral("Kan niet bepalen welke lijnen aan de combitafels zitten.");

// Cells are text, so each number passes through Val first; an empty cell counts as 0, just like a
// written "0".
int SchemaGetal(const platform::AccessTabel& t, size_t r, const char* kolom) {
    return tlm::GeheelDeel(tlm::Val(t.waarde(r, QLatin1String(kolom))));
}

// 1 gives A and 26 gives Z. Subtracting 64 from the letter turns it back into the line number,
// which the code below does in several places.
QChar SchemaLetter(int n) { return QChar(static_cast<char16_t>(64 + n)); }

// Rounds to the nearest whole number, halves to the even one.
int SchemaAfronden(double v) { return tlm::GeheelDeel(std::nearbyint(v)); }

// 3 becomes "03". The width is a minimum, so 100 would take three characters and shift the fixed
// fields; LeesBWSschemas therefore refuses counts of 100 or more.
QString SchemaTwee(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// 4 becomes " 4" and 13 stays "13". The round-1 seating is read back by character position, so
// each pair number must take exactly two places.
QString SchemaPaar(int n) { return n < 10 ? u' ' + QString::number(n) : QString::number(n); }

}  // namespace

// A section counts as a combination table when table 1 holds exactly four players without a number
// and at least one of them also plays in another section. Its two lines are then found through the
// names of its North and East players. Without such a section the result is true and the round
// rows are not looked at.
bool BepaalCombitafelLijnen(const platform::AccessTabel& pnIn, const platform::AccessTabel& rd, BWSschemas& s) {
    s.fout.clear();
    s.CTsectieLijst.clear();
    s.EersteCTsectie = s.LaatsteCTsectie = 0;
    if (pnIn.rijen.empty()) {
        s.fout = kSchemaGeenCombi;
        return false;
    }
    platform::AccessTabel pn = pnIn;
    // The minor key is sorted first and Section last, so rows end up by section and, within it, by
    // table. The name search further down takes the first match and so depends on this order.
    pn.sorteer(QStringLiteral("Table"), true);
    pn.sorteer(QStringLiteral("Section"), true);
    const auto sectie = [&](size_t r) { return SchemaGetal(pn, r, "Section"); };
    // Whether a player of table 1 of `sec` also plays in another section: the pairs of a
    // combination table come from lines of their own.
    const auto elders = [&](int sec, size_t rij) {
        const QString naam = pn.waarde(rij, QStringLiteral("Name"));
        // Without this test two unnamed seats in different sections would pass for the same
        // player.
        if (naam.isEmpty()) return false;
        for (size_t r = 0; r < pn.rijen.size(); ++r)
            if (sectie(r) != sec && pn.waarde(r, QStringLiteral("Name")) == naam) return true;
        return false;
    };
    for (int sec = 1; sec <= 26; ++sec) {
        int n = 0;
        bool vanElders = false;
        for (size_t r = 0; r < pn.rijen.size(); ++r)
            if (sectie(r) == sec && SchemaGetal(pn, r, "Table") == 1 && tlm::Val(pn.waarde(r, QStringLiteral("Number"))) == 0) {
                ++n;
                vanElders = vanElders || elders(sec, r);
            }
        // Four guests without a federation number at table 1 of an ordinary line are no
        // combination table: their names stand nowhere else.
        if (n == 4 && vanElders) s.CTsectieLijst += SchemaTwee(sec);
    }
    if (!s.CTsectieLijst.isEmpty()) {
        // The sections were appended in rising order, two digits each, so the ends of the list are
        // the lowest and highest: "0304" gives 3 and 4. Both stay 0 when the list is empty.
        s.EersteCTsectie = s.CTsectieLijst.left(2).toInt();
        s.LaatsteCTsectie = s.CTsectieLijst.right(2).toInt();
    }
    s.SpelersZonderNBBnr.clear();
    for (size_t r = 0; r < pn.rijen.size(); ++r) {
        const int sec = sectie(r);
        // Here Number must be empty text, whereas the search above also accepts "0". A guest with
        // "0" is thus counted at table 1 but not listed among the names.
        if ((sec < s.EersteCTsectie || sec > s.LaatsteCTsectie) && pn.waarde(r, QStringLiteral("Number")).isEmpty() &&
            !pn.waarde(r, QStringLiteral("Name")).isEmpty())
            s.SpelersZonderNBBnr += pn.waarde(r, QStringLiteral("Name")) + kSchemaCrLf;
    }
    s.CTLijnVerwijzing.assign(27, 0);
    // One entry means no combination table: heeftCombitafel() looks for a size above 1. The list
    // grows to 27 only once a section has been found.
    s.CombiTafelLijnen = QStringList{QString()};
    if (s.LaatsteCTsectie == 0) return true;
    s.CombiTafelLijnen = QStringList(27, QString());
    QString naam;
    for (int i = 0; i + 1 < s.CTsectieLijst.size(); i += 2) {
        const int c = s.CTsectieLijst.mid(i, 2).toInt();
        // North stands for the pair of the first line and East for that of the second, so the
        // order of the two directions fixes the order of the letters.
        for (const char* richting : {"N", "E"}) {
            for (size_t r = 0; r < pn.rijen.size(); ++r)
                if (sectie(r) == c && SchemaGetal(pn, r, "Table") == 1 &&
                    pn.waarde(r, QStringLiteral("Direction")) == QLatin1String(richting)) {
                    naam = pn.waarde(r, QStringLiteral("Name"));
                    break;
                }
            for (size_t r = 0; r < pn.rijen.size(); ++r)
                if (pn.waarde(r, QStringLiteral("Name")) == naam) {
                    const int l = sectie(r);
                    // Player Ab sits North at section 3 and is first found in section 1, giving A;
                    // Bb sits East and is found in section 2, giving B. The entry for section 3
                    // becomes "AB".
                    if (l >= 1 && l <= 26) s.CombiTafelLijnen[c] += SchemaLetter(l);
                    break;
                }
        }
    }
    if (rd.rijen.empty()) {
        s.fout = kSchemaGeenCombi;
        return false;
    }
    for (int c = 1; c <= 26; ++c) {
        if (s.CombiTafelLijnen[c].isEmpty()) continue;
        // The highest round number is appended to the letters: "AB" with rounds 1 to 7 becomes
        // "AB7".
        int hoogste = 0;
        for (size_t r = 0; r < rd.rijen.size(); ++r)
            if (SchemaGetal(rd, r, "Section") == c) hoogste = std::max(hoogste, SchemaGetal(rd, r, "Round"));
        s.CombiTafelLijnen[c] += QString::number(hoogste);
    }
    for (int c = 1; c <= 26; ++c) {
        const QString& e = s.CombiTafelLijnen[c];
        // Only the first two characters can be line letters; what follows is the round count.
        // "AB7" for section 3 sets entries 1 and 2 to 3, and a digit that ends up here falls
        // outside 1 to 26 and is passed over.
        for (int k = 0; k < std::min<qsizetype>(2, e.size()); ++k) {
            const int l = e.at(k).unicode() - 64;
            if (l >= 1 && l <= 26) s.CTLijnVerwijzing[static_cast<size_t>(l)] = c;
        }
    }
    // Sized by section and round so that both serve directly as index; row 0 is spare because
    // rounds count from 1. LeesBWSschemas fills the rows.
    s.CTspecsTabel.assign(27, std::vector<std::array<QString, 16>>(kMaxCTrondes + 1));
    return true;
}

// The schema text is assigned only at the very end, so a refusal leaves it empty. Measures and
// letters may already be filled by then, so a caller must not use them after a false return.
bool LeesBWSschemas(const platform::AccessTabel& rdIn, bool customParen, BWSschemas& s) {
    s.fout.clear();
    s.Ronde1Paren.fill(QString());
    s.BWSschemaTekst.clear();
    if (rdIn.rijen.empty()) return true;
    platform::AccessTabel rd = rdIn;
    // Sorted from the least to the most important key, giving section, then round, then table. The
    // headings, the round lines and the position of each table in the seating all follow from this
    // order.
    rd.sorteer(QStringLiteral("Table"), true);
    rd.sorteer(QStringLiteral("Round"), true);
    rd.sorteer(QStringLiteral("Section"), true);
    const auto g = [&](size_t r, const char* k) { return SchemaGetal(rd, r, k); };
    const auto weiger = [&](const QString& m) {
        s.fout = QStringLiteral("Het BWS-bestand kan niet als schema worden gelezen: ") + m;
        return false;
    };

    // Limits of the schema lines, checked before anything is built.
    for (size_t r = 0; r < rd.rijen.size(); ++r) {
        // Tables numbered above 1000 are left out of the limits, the measures and the text;
        // numbers from 100 to 1000 are refused below.
        if (g(r, "Table") > 1000) continue;
        const int sec = g(r, "Section");
        if (sec < 1 || sec > 26) return weiger(QStringLiteral("lijnnummer %1 ligt niet tussen 1 en 26.").arg(sec));
        for (const char* k : {"Round", "Table", "HighBoard", "LowBoard"})
            if (g(r, k) >= 100) return weiger(QStringLiteral("%1 %2 is 100 of meer.").arg(QLatin1String(k)).arg(g(r, k)));
        for (const char* k : {"NSPair", "EWPair", "Custom_NSPair", "Custom_EWPair"})
            if (g(r, k) >= 100) return weiger(QStringLiteral("paarnummer %1 heeft drie cijfers.").arg(g(r, k)));
    }

    s.CTlijnLetters.clear();
    // "0304" becomes "CD". With an empty section list, each line is treated as an ordinary one.
    for (int i = 0; i + 1 < s.CTsectieLijst.size(); i += 2) s.CTlijnLetters += SchemaLetter(s.CTsectieLijst.mid(i, 2).toInt());
    s.BWSlijnLetters.clear();
    int d = 0;
    for (size_t r = 0; r < rd.rijen.size(); ++r)
        if (g(r, "Section") > d) {
            d = g(r, "Section");
            if (!s.CTlijnLetters.contains(SchemaLetter(d))) s.BWSlijnLetters += SchemaLetter(d);
        }
    const QString alle = s.BWSlijnLetters + s.CTlijnLetters;
    int hoogsteLijn = 0;
    for (const QChar c : alle) hoogsteLijn = std::max(hoogsteLijn, c.unicode() - 64);
    const int laatsteGewoon = s.BWSlijnLetters.isEmpty() ? 0 : s.BWSlijnLetters.back().unicode() - 64;
    // Indexed by line number, with entry 0 unused. Lines that do not occur keep zeros.
    s.BWSlijnTabel.assign(static_cast<size_t>(hoogsteLijn + 1), std::array<int, 7>{});

    int spellenPerRonde = 0;
    for (int n = 1; n <= hoogsteLijn; ++n) {
        if (!alle.contains(SchemaLetter(n))) continue;
        int rondes = 0, tafels = 0, nsMax = 0, owMax = 0, afwezig = 0, hoogsteSpel = 0;
        for (size_t r = 0; r < rd.rijen.size(); ++r) {
            if (g(r, "Section") != n || g(r, "Table") > 1000) continue;
            rondes = std::max(rondes, g(r, "Round"));
            tafels = std::max(tafels, g(r, "Table"));
            const int ns = g(r, "NSPair"), ow = g(r, "EWPair");
            if (!customParen) {
                nsMax = std::max(nsMax, ns);
                owMax = std::max(owMax, ow);
            } else {
                if (ns > nsMax) nsMax = g(r, "Custom_NSPair");
                if (ow > owMax) owMax = g(r, "Custom_EWPair");
                // With custom numbers, a 0 on one side facing a pair on the other marks the absent
                // pair, whose own number stands in the custom column: NS 0 with custom 3 against
                // EW 4 gives 3.
                if (ns == 0 && ow > 0) afwezig = g(r, "Custom_NSPair");
                if (ow == 0 && ns > 0) afwezig = g(r, "Custom_EWPair");
            }
            if (g(r, "HighBoard") > 0 && g(r, "LowBoard") > 0) spellenPerRonde = g(r, "HighBoard") - g(r, "LowBoard") + 1;
            hoogsteSpel = std::max(hoogsteSpel, g(r, "HighBoard"));
        }
        // This also guards the divisions by the boards per round, here and in the text pass.
        if (spellenPerRonde <= 0)
            return weiger(QStringLiteral("lijn %1 heeft geen spellen per ronde.").arg(SchemaLetter(n)));
        auto& rij = s.BWSlijnTabel[static_cast<size_t>(n)];
        rij[1] = rondes;
        rij[2] = tafels;
        rij[4] = spellenPerRonde;
        if (n <= laatsteGewoon) {
            const int paren = std::max(nsMax, owMax);
            // An odd highest pair number is raised to the next even one: 13 gives 14.
            rij[3] = paren % 2 ? paren + 1 : paren;
            // The number of board groups: highest board 28 at four boards a round gives 7.
            rij[5] = SchemaAfronden(static_cast<double>(hoogsteSpel) / spellenPerRonde);
            if (customParen) rij[6] = afwezig;
        } else {
            if (rondes > kMaxCTrondes)
                return weiger(QStringLiteral("combitafel %1 heeft meer dan %2 rondes.").arg(SchemaLetter(n)).arg(kMaxCTrondes));
            // Seven rounds give 14 pairs, and the group count is fixed at 1.
            rij[3] = 2 * rondes;
            rij[5] = 1;
            if (static_cast<size_t>(n) < s.CTspecsTabel.size()) {
                // First and last board of the final set: highest board 27 at three boards a round
                // gives 25 and 27.
                s.CTspecsTabel[static_cast<size_t>(n)][1][9] = QString::number(hoogsteSpel - spellenPerRonde + 1);
                s.CTspecsTabel[static_cast<size_t>(n)][1][10] = QString::number(hoogsteSpel);
            }
        }
        // Each of these measures is meant for a two-digit place in the schema lines.
        for (int k = 1; k <= 5; ++k)
            if (rij[k] >= 100) return weiger(QStringLiteral("een aantal van lijn %1 is 100 of meer.").arg(SchemaLetter(n)));
    }

    QString tekst;
    int vorigeLijn = 0, vorigeRonde = 0;
    for (size_t r = 0; r < rd.rijen.size(); ++r) {
        const int n = g(r, "Section");
        if (g(r, "Table") > 1000) {
            vorigeLijn = n;
            continue;
        }
        const auto& rij = s.BWSlijnTabel[static_cast<size_t>(n)];
        const bool nieuweLijn = n != vorigeLijn;
        if (nieuweLijn) {
            tekst += kSchemaCrLf + kSchemaCrLf;
            // The heading has fixed places for number, pairs, rounds, tables and groups, such as
            // "00000001P06R03T03G03##BWS".
            tekst += QStringLiteral("%1P%2R%3T%4G%5##BWS")
                         .arg(n, 8, 10, QLatin1Char('0'))
                         .arg(SchemaTwee(rij[3]), SchemaTwee(rij[1]), SchemaTwee(rij[2]), SchemaTwee(rij[5])) +
                     kSchemaCrLf;
            tekst += QStringLiteral("Schemanr:%1 BWS %2-lijn").arg(n).arg(SchemaLetter(n));
            if (s.CTlijnLetters.contains(SchemaLetter(n)) && n < s.CombiTafelLijnen.size())
                tekst += QStringLiteral(" (Combitafel ") + s.CombiTafelLijnen[n] + u')';
            // Each table heading is eight characters wide, the same as a cell such as "| 1- 4:A",
            // so that the columns line up under each other.
            tekst += kSchemaCrLf + QStringLiteral("     ");
            for (int t = 1; t <= rij[2]; ++t) tekst += QStringLiteral("     T") + SchemaTwee(t);
        }
        const int ronde = g(r, "Round");
        if (nieuweLijn || ronde != vorigeRonde) {
            tekst += kSchemaCrLf + QStringLiteral("Ronde ") + rd.waarde(r, "Round").trimmed();
            vorigeRonde = ronde;
        }
        int ns = g(r, "NSPair"), ow = g(r, "EWPair");
        // Custom numbers only fill in a missing pair here; a pair number that is present is kept.
        if (customParen && ns == 0) ns = g(r, "Custom_NSPair");
        if (customParen && ow == 0) ow = g(r, "Custom_EWPair");
        const QString NS = SchemaPaar(ns), EW = SchemaPaar(ow);
        // The cell ends with the letter of its board group: boards 3-4 at two a round give 4 / 2 =
        // 2, so B.
        tekst += u'|' + NS + u'-' + EW + u':' + SchemaLetter(SchemaAfronden(static_cast<double>(g(r, "HighBoard")) / rij[4]));
        const bool gewoon = !s.CTlijnLetters.contains(SchemaLetter(n));
        if (gewoon && ronde == 1) {
            if (nieuweLijn) s.Ronde1Paren[static_cast<size_t>(n)].clear();
            // Six characters per table, such as " 1- 4_". The entry carries no table number: its
            // place in the string is the table, so the rows must come in table order.
            s.Ronde1Paren[static_cast<size_t>(n)] += NS + u'-' + EW + u'_';
        }
        if (s.heeftCombitafel() && n < s.CombiTafelLijnen.size() && !s.CombiTafelLijnen[n].isEmpty() && ronde >= 1 &&
            ronde <= kMaxCTrondes && static_cast<size_t>(n) < s.CTspecsTabel.size()) {
            auto& ct = s.CTspecsTabel[static_cast<size_t>(n)][static_cast<size_t>(ronde)];
            // Fields 1 to 6 hold section, round, the two line letters and the two pair numbers. A
            // filled field 1 is also how CombiParen recognises a round that is played.
            ct[1] = QString::number(n);
            ct[2] = QString::number(ronde);
            ct[3] = s.CombiTafelLijnen[n].left(1);
            ct[4] = s.CombiTafelLijnen[n].mid(1, 1);
            ct[5] = QString::number(ns);
            ct[6] = QString::number(ow);
        }
        vorigeLijn = n;
    }
    s.BWSschemaTekst = tekst + kSchemaCrLf + kSchemaCrLf;
    return true;
}

}  // namespace modBWSschemas
