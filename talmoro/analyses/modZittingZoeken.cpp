/*
 * Walks the folders of loose and competition sessions and reads the pairs list of each, either to
 * find where one player occurs or to collect the lines with a sit-out pair. For a search, an entry
 * of the player list is turned back into its key, and each session with a hit gives one text with
 * its first matching pairs line. For the sit-outs, the line letters are gathered per session and
 * then laid out as a text table with totals. No state is kept between calls, and the optional
 * callback gets a turn as the sessions go by.
 */
#include "modZittingZoeken.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Namen.h"
#include "Spelersbestand.h"
#include "Staat.h"
#include "Tekst.h"
#include "ZittingScan.h"

#include <algorithm>

namespace {

QString zzSpelers(const QString& map) { return tlm::PadIn(map, QStringLiteral("Spelers.txt")); }

// True when a pairs line (line letter, pair number, blank, keys joined by "-") holds the key.
bool zzHeeftSleutel(const QString& item, long long sleutel) {
    // Key 0 stands for an empty place, so it must never match. The keys start at index 4, after
    // the letter, two digits and the blank.
    if (sleutel <= 0 || item.size() < 5) return false;
    const auto [een, twee] = tlm::SplitsPaarNaam(item.mid(4));
    for (const QString& deel : {een, twee}) {
        bool ok = false;
        // Compared as numbers, so leading zeros make no difference; text that is not a number
        // fails on ok.
        if (deel.toLongLong(&ok) == sleutel && ok) return true;
    }
    return false;
}

std::optional<QString> zzEersteMet(const QString& map, long long sleutel) {
    const auto items = analysescan::PaarRegels(zzSpelers(map));
    // A list that gives no lines counts as no hit, so a search goes on past it.
    if (!items) return std::nullopt;
    for (const QString& it : *items)
        if (zzHeeftSleutel(it, sleutel)) return it;
    return std::nullopt;
}

}  // namespace

namespace modKomtVoorIn {

QStringList SpelerLijst(const talmoro::Staat& st) {
    QStringList hulp;
    const auto& namen = st.SpelerNamen.alle();
    for (auto it = namen.cbegin(); it != namen.cend(); ++it) {
        // Number 230 is kept out of the list, as are numbers below 1 and empty names.
        if (it.key() < 1 || it.key() == 230 || it.value().isEmpty()) continue;
        const QString entry = tlm::MetNullen(it.key(), 4) + u' ' + st.SpelerKenmerken(it.key(), 2) +
                              QStringLiteral("  ") + it.value();
        const QString naam = it.value().trimmed();
        // The last word of the name goes in front as sort key: "Jan de Vries" with number 12
        // becomes "Vries##0012 ...". Equal last words then follow the number, which sorts
        // correctly as text because of its leading zeros.
        hulp << naam.mid(naam.lastIndexOf(u' ') + 1) + QStringLiteral("##") + entry;
    }
    hulp.sort();
    QStringList r{QStringLiteral("-----")};
    // The sort key is cut off again, so each entry starts with its number, as Sleutel expects.
    for (const QString& h : hulp) r << h.mid(h.indexOf(QStringLiteral("##")) + 2);
    return r;
}

long long Sleutel(const QString& entry) {
    bool ok = false;
    const long long k = entry.section(u' ', 0, 0).toLongLong(&ok);
    // The "-----" entry has no number and gives 0, with which a search finds nothing.
    return ok ? k : 0;
}

QStringList ZoekInLosseZittingen(const talmoro::Staat& st, long long sleutel, const std::function<void()>& beurt) {
    QStringList r;
    for (const QString& naam : analysescan::SubMappen(st.ZittingenMap)) {
        if (const auto regel = zzEersteMet(tlm::PadIn(st.ZittingenMap, naam), sleutel))
            r << naam + QStringLiteral("    in: ") + *regel;
        if (beurt) beurt();
    }
    return r;
}

QStringList ZoekInCompZittingen(const talmoro::Staat& st, long long sleutel, const std::function<void()>& beurt) {
    QStringList r;
    for (const analysescan::Competitie& c : analysescan::Competities(st.CompsMap, beurt)) {
        for (int ro = 1; ro <= std::min(c.rondes, 999); ++ro) {
            for (int z = 1; z <= std::min(c.zittingen, 999); ++z) {
                if (const auto regel = zzEersteMet(analysescan::CompZittingMap(st.CompsMap, c.naam, ro, z), sleutel))
                    r << QStringLiteral("Comp ") + c.naam + QStringLiteral("__R-") + QString::number(ro) +
                             QStringLiteral("__Z-") + QString::number(z) + QStringLiteral("    in: ") + *regel;
                if (beurt) beurt();
            }
        }
    }
    return r;
}

}  // namespace modKomtVoorIn

namespace modLijnStilzit {

namespace {

// Adds the line letters of the sit-out items; false when one has no letter A to Z.
bool lsLetters(const QStringList& items, bool los, QString& letters) {
    for (const QString& it : items) {
        // No pair ("0 - 0", the recovery's "STILZIT", an empty place); one key 0 only in a
        // single session.
        const QString paar = it.mid(3).trimmed();
        const bool eenSleutel = !paar.isEmpty() && paar.front().isDigit() && !tlm::HeeftPaarStreep(paar);
        const bool stilzit = tlm::IsGeenPaar(paar) && (los || !eenSleutel);
        if (!stilzit) continue;
        // StilzitTabel uses the letter as an index from 1 to 26, so any other character must be
        // stopped here.
        if (it[0] < u'A' || it[0] > u'Z') return false;
        letters += it[0];
    }
    return true;
}

}  // namespace

bool LosseStilzits(const talmoro::Staat& st, bool alleenRank, bool alleenBWS, std::vector<Zitting>& uit,
                   const std::function<void()>& beurt) {
    uit.clear();
    for (const QString& naam : analysescan::SubMappen(st.ZittingenMap)) {
        // With both filters on, a name must contain both words; case does not matter.
        if (alleenRank && !naam.toUpper().contains(QStringLiteral("RANK"))) continue;
        if (alleenBWS && !naam.toUpper().contains(QStringLiteral("BWS"))) continue;
        const auto items = analysescan::PaarRegels(zzSpelers(tlm::PadIn(st.ZittingenMap, naam)));
        Zitting z{naam, QString()};
        // One failing session ends the whole run; uit then holds only the sessions before it.
        if (!items || !lsLetters(*items, true, z.letters)) return false;
        uit.push_back(z);
        if (beurt) beurt();
    }
    return true;
}

bool CompStilzits(const talmoro::Staat& st, std::vector<Zitting>& uit, const std::function<void()>& beurt) {
    uit.clear();
    for (const analysescan::Competitie& c : analysescan::Competities(st.CompsMap, beurt)) {
        for (int ro = 1; ro <= std::min(c.rondes, 999); ++ro) {
            for (int zi = 1; zi <= std::min(c.zittingen, 999); ++zi) {
                const auto items = analysescan::PaarRegels(zzSpelers(analysescan::CompZittingMap(st.CompsMap, c.naam, ro, zi)));
                // Unlike the loose sessions, a session without usable lines, or whose first line
                // has no "-", is passed over and does not end the run.
                if (!items || items->isEmpty() || !items->first().contains(u'-')) continue;
                Zitting z{c.naam + QStringLiteral("_R") + QString::number(ro) + QStringLiteral("_Z") + QString::number(zi),
                          QString()};
                if (!lsLetters(*items, false, z.letters)) return false;
                // Only sessions with a sit-out are kept here, while LosseStilzits also keeps those
                // without.
                if (!z.letters.isEmpty()) uit.push_back(z);
                if (beurt) beurt();
            }
        }
    }
    return true;
}

QString StilzitTabel(const std::vector<Zitting>& zittingen) {
    // At least 12 wide, so that "Totalen:" fits in front of the letter columns.
    int W = 12;
    for (const Zitting& z : zittingen) W = std::max(W, static_cast<int>(z.naam.size()));
    std::array<int, 27> tel{};
    QStringList rijen;
    for (const Zitting& z : zittingen) {
        QString deel(130, u' ');
        for (const QChar l : z.letters) {
            const int i = l.unicode() - 64;
            ++tel[static_cast<size_t>(i)];
            // Five positions a letter: A lands at index 4, Z at 129, the last of the 130. A letter
            // that occurs twice in a session shows once but counts twice.
            deel[5 * i - 1] = l;
        }
        while (deel.endsWith(u' ')) deel.chop(1);
        rijen << z.naam.leftJustified(W, u' ') + deel;
    }
    QString totaal(W + 131, u' ');
    totaal.replace(W - 8, 8, QStringLiteral("Totalen:"));
    for (int i = 1; i <= 26; ++i) {
        if (tel[static_cast<size_t>(i)] == 0) continue;
        // Two positions a count; a count from 100 takes the blank before them.
        const QString t = QString::number(tel[static_cast<size_t>(i)]).rightJustified(2, u' ');
        // The last digit stands under its letter: with W 12, a count of 15 for B fills positions
        // 20 and 21, and the B itself is at 12 + 9 = 21.
        totaal.replace(W + 5 * i - t.size(), t.size(), t);
    }
    while (totaal.endsWith(u' ')) totaal.chop(1);
    // The totals come first, although they are known only after all rows are built; hence the
    // separate list of rows.
    QString r = totaal + QStringLiteral("\r\n") + QString(totaal.size(), u'-') + QStringLiteral("\r\n");
    for (const QString& rij : rijen) r += rij + QStringLiteral("\r\n");
    return r;
}

}  // namespace modLijnStilzit
