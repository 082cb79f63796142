/*
 * Divides an unlettered board list into lines with the help of two competition tables. TIopdelen
 * reads paren and compstand once and wraps them in two lookups, member id to rank and member id to
 * line, which own their table data. The board in Staat then passes through three steps: HerSorteer
 * orders the rows by rank, NieuweParen moves unranked rows towards their line, and VerdeelInLijnen
 * hands out the letters. The order matters, because NieuweParen places rows by position in a list
 * that is already sorted. A refusal shows a message and ends the chain.
 */
#include "modTopInt.h"

#include "AccessBestand.h"
#include "Bestanden.h"
#include "Melding.h"
#include "Staat.h"
#include "modAlgemeen.h"
#include "modBord.h"
#include "modNBBComp.h"

#include <algorithm>
#include <map>

namespace seatora::modTopInt {

namespace {
// Serves as both sort key and marker: std::min prefers a partner's lower rank, an ascending sort
// puts it last, and NieuweParen tests for equality with it. A stored rank of exactly 32000 would
// therefore read as no rank.
constexpr int kTiGeenRang = 32000;
}

// Every check on the file and its tables comes before the first change to the board, so a refusal
// up to that point leaves the rows as they were.
bool TIopdelen(Staat& st, int maxLijnGrootte) {
    if (st.FoutGezien == 1) {
        st.meldingen().waarschuwing(QStringLiteral("U bent nog niet klaar met het toewijzen van spelers."));
        return false;
    }
    // Reset after the check above, so a refusal for unassigned players leaves FoutVlag at its
    // earlier value.
    st.FoutVlag = 0;
    if (st.NBBCompBestand.isEmpty()) {
        st.FoutVlag = 1;
        st.meldingen().waarschuwing(
            QStringLiteral("Het Actuele competitiebestand is niet te vinden.\nWaarschijnlijk is de Actuele zitting een "
                           "'Losse zitting', kies een TI-Competitiezitting.\n\nEr wordt afgebroken!"));
        return false;
    }
    // The stored name must be one plain file name inside the federation data folder.
    const QString naam = st.NBBCompBestand.startsWith(u'\\') ? st.NBBCompBestand.mid(1) : st.NBBCompBestand;
    // One leading backslash has been dropped by now, so "\comp7.mdb" is tested as "comp7.mdb"; a
    // second one would still be part of the name.
    if (!tlm::IsEnkeleNaam(naam) || modNBBComp::DataMap(st).isEmpty()) {
        st.FoutVlag = 1;
        st.meldingen().waarschuwing(QStringLiteral("Het competitiebestand kan niet worden geopend."));
        return false;
    }
    const auto db = st.omgeving.openAccess(tlm::PadIn(modNBBComp::DataMap(st), naam));
    if (!db->open()) {
        st.FoutVlag = 1;
        st.meldingen().waarschuwing(QStringLiteral("Het competitiebestand kan niet worden geopend."));
        return false;
    }
    // A table read in part would rank and place the pairs by what came before the damage.
    auto paren = db->leesTabel(QStringLiteral("paren"));
    auto stand = db->leesTabel(QStringLiteral("compstand"));
    for (const platform::TabelLezing* t : {&paren, &stand})
        if (t->beschadigd()) {
            st.FoutVlag = 1;
            st.meldingen().waarschuwing(t->reden() + QStringLiteral("\n\nEr wordt afgebroken!"));
            return false;
        }
    // paren is copied here because the line lookup below needs it too; stand has its last use and
    // is moved.
    const RangVan rang = RangUitTabellen(paren, std::move(stand), st.NBBCompRonde);
    if (!HerSorteer(st, rang)) return false;
    if (!NieuweParen(st, rang, LijnUitTabel(std::move(paren), st.NBBCompRonde))) return false;
    VerdeelInLijnen(st, maxLijnGrootte);
    return true;
}

RangVan RangUitDatabase(const platform::AccessBron& db, const QString& ronde) {
    return RangUitTabellen(db.leesTabel(QStringLiteral("paren")), db.leesTabel(QStringLiteral("compstand")), ronde);
}

// The lookup tells three outcomes apart: true with a rank, true with 32000 for a player without
// one, and false when the pair has a total but its rank is no whole number. For example, total
// "52.5" with rank "4" gives 4, total "0" with rank "1" gives 32000, and total "50" with rank "x"
// gives false.
RangVan RangUitTabellen(platform::TabelLezing paren, platform::TabelLezing stand, const QString& ronde) {
    return [paren = std::move(paren), stand = std::move(stand), ronde](long long id, int& rang) {
        rang = kTiGeenRang;
        if (!paren) return true;
        QString paar;
        // The search ends at the first pair number found, so the first matching row of the round
        // decides. Rounds are compared as trimmed text, so "02" is not "2".
        for (size_t r = 0; r < paren->rijen.size() && paar.isEmpty(); ++r) {
            if (paren->waarde(r, QStringLiteral("compronde")).trimmed() != ronde.trimmed()) continue;
            // An empty third cell converts to 0 and so matches no positive member id.
            for (const char* veld : {"idspeler1", "idspeler2", "idspeler3"})
                if (paren->waarde(r, QLatin1String(veld)).trimmed().toLongLong() == id) {
                    paar = paren->waarde(r, QStringLiteral("competitiepaarid")).trimmed();
                    break;
                }
        }
        if (paar.isEmpty() || !stand) return true;
        for (size_t r = 0; r < stand->rijen.size(); ++r) {
            if (stand->waarde(r, QStringLiteral("paarid")).trimmed() != paar) continue;
            // Tested before the rank, so a pair that has not scored never causes a refusal,
            // whatever its rank cell holds. Text that is no number converts to 0 and counts as no
            // total.
            if (stand->waarde(r, QStringLiteral("totaal")).trimmed().toDouble() <= 0) return true;
            bool ok = false;
            const int v = stand->waarde(r, QStringLiteral("rangberekendti")).trimmed().toInt(&ok);
            if (!ok) return false;
            rang = v;
            return true;
        }
        return true;
    };
}

// The new order is built in a separate table and assigned once all keys are known, so a refusal
// halfway leaves the rows in place.
bool HerSorteer(Staat& st, const RangVan& rang) {
    st.FoutVlag = 0;
    std::vector<std::pair<int, int>> sleutels;  // (rank, row)
    for (int r = 1; r <= st.BordTabel.N(); ++r) {
        // Rows with an empty first cell get no key; they drop out here and the filled rows close
        // up at the top.
        if (st.BordTabel(r, 1).isEmpty()) continue;
        const int n1 = modAlgemeen::LabelNummer(st.BordTabel(r, 3)), n2 = modAlgemeen::LabelNummer(st.BordTabel(r, 5));
        const int aantal = static_cast<int>(st.lblN.size());
        // Label numbers index lblN from 1; 0 and numbers past the end are refused before they are
        // used as an index below.
        if (n1 <= 0 || n2 <= 0 || n1 >= aantal || n2 >= aantal) {
            st.meldingen().waarschuwing(QStringLiteral("Op regel ") + QString::number(r) +
                                        QStringLiteral(" ontbreken 1 of 2 spelers, er wordt afgebroken."));
            st.FoutVlag = 1;
            return false;
        }
        int beste = kTiGeenRang;
        for (int n : {n1, n2}) {
            int v = kTiGeenRang;
            if (!rang(modAlgemeen::HaalIdUitTekst(st.lblN[static_cast<size_t>(n)].tekst), v)) {
                st.meldingen().waarschuwing(QStringLiteral("Er bestaat geen Topintegraal-Rang in deze competitie."));
                st.FoutVlag = 1;
                return false;
            }
            beste = std::min(beste, v);
        }
        sleutels.emplace_back(beste, r);
    }
    // The row number is the second part of the key, which keeps equal ranks in board order without
    // a stable sort.
    std::sort(sleutels.begin(), sleutels.end());
    BordTabelT nieuw;
    nieuw.maak(st.BordTabel.N());
    int k = 0;
    for (const auto& [v, r] : sleutels) {
        ++k;
        // Columns 1 to 6 travel with the pair, while column 7 belongs to the position and is
        // numbered afresh.
        for (int c = 1; c <= 6; ++c) nieuw(k, c) = st.BordTabel(r, c);
        nieuw(k, 7) = QString::number(k);
    }
    // The first free row after the pairs also shows its number, provided the table has room for
    // it.
    if (k + 1 <= nieuw.N()) nieuw(k + 1, 7) = QString::number(k + 1);
    st.BordTabel = nieuw;
    modBord::ToonDim(st);
    modBord::FoutControle(st);
    return true;
}

LijnVan LijnUitDatabase(const platform::AccessBron& db, const QString& ronde) {
    return LijnUitTabel(db.leesTabel(QStringLiteral("paren")), ronde);
}

// The first row of the round that names the player decides, even if its line cell is unusable and
// gives 0.
LijnVan LijnUitTabel(platform::TabelLezing paren, const QString& ronde) {
    return [paren = std::move(paren), ronde](long long id) {
        if (!paren) return 0;
        for (size_t r = 0; r < paren->rijen.size(); ++r) {
            if (paren->waarde(r, QStringLiteral("compronde")).trimmed() != ronde.trimmed()) continue;
            for (const char* veld : {"idspeler1", "idspeler2", "idspeler3"}) {
                if (paren->waarde(r, QLatin1String(veld)).trimmed().toLongLong() != id) continue;
                // The line as a number or as its letter.
                const QString l = paren->waarde(r, QStringLiteral("lijn")).trimmed();
                bool ok = false;
                const int n = l.toInt(&ok);
                // A number outside 1 to 26 has no letter and counts as no line, so "3" gives 3 and
                // "27" gives 0.
                if (ok) return n > 0 && n <= 26 ? n : 0;
                const QChar c = l.isEmpty() ? QChar() : l[0].toUpper();
                return c >= u'A' && c <= u'Z' ? c.unicode() - 64 : 0;
            }
        }
        return 0;
    };
}

bool NieuweParen(Staat& st, const RangVan& rang, const LijnVan& lijn) {
    st.FoutVlag = 0;
    const int aantal = static_cast<int>(st.lblN.size());
    const auto spelers = [&](int r, long long& a, long long& b) {
        const int n1 = modAlgemeen::LabelNummer(st.BordTabel(r, 3)), n2 = modAlgemeen::LabelNummer(st.BordTabel(r, 5));
        if (n1 <= 0 || n2 <= 0 || n1 >= aantal || n2 >= aantal) return false;
        a = modAlgemeen::HaalIdUitTekst(st.lblN[static_cast<size_t>(n1)].tekst);
        b = modAlgemeen::HaalIdUitTekst(st.lblN[static_cast<size_t>(n2)].tekst);
        return true;
    };
    // Each pass moves at most one row and then searches again from the bottom, since a move shifts
    // the rows in between. A moved row still has no rank and can be picked again, so this fixed
    // number of passes is what guarantees an end.
    for (int ronde = 1; ronde < st.BordTabel.N(); ++ronde) {
        int regel = 0, lijnNr = 0;
        for (int r = st.BordTabel.N(); r >= 1 && regel == 0; --r) {
            if (st.BordTabel(r, 1).isEmpty()) continue;
            long long a = 0, b = 0;
            if (!spelers(r, a, b)) {
                st.meldingen().waarschuwing(QStringLiteral("Op regel ") + QString::number(r) +
                                            QStringLiteral(" ontbreken 1 of 2 spelers, er wordt afgebroken."));
                st.FoutVlag = 1;
                return false;
            }
            int ra = kTiGeenRang, rb = kTiGeenRang;
            if (!rang(a, ra) || !rang(b, rb)) {
                st.meldingen().waarschuwing(QStringLiteral("Er bestaat geen Topintegraal-Rang in deze competitie."));
                st.FoutVlag = 1;
                return false;
            }
            // One ranked player is enough to leave the row where the sort put it.
            if (ra != kTiGeenRang || rb != kTiGeenRang) continue;
            const int l = std::max(lijn(a), lijn(b));
            if (l == 0) continue;
            regel = r;
            lijnNr = l;
        }
        if (regel == 0) break;
        modBord::VerplaatsDeRegel(st, lijnNr, regel);
    }
    modBord::ToonDim(st);
    return true;
}

// Fewer than 20 pairs stay one line and 20 to 35 make two, whatever maxLijnGrootte says; from 36
// on it sets the number of lines. The sizes add up to paren. For 37 pairs and a maximum of 12
// there are 37 / 12 + 1 = 4 lines, first 10, 9, 9, 9, and after evening out 10, 10, 8, 9.
std::vector<int> LijnGroottes(int paren, int maxLijnGrootte) {
    int lijnen = 1;
    if (paren >= 36) lijnen = paren / std::max(1, maxLijnGrootte) + 1;
    else if (paren >= 20) lijnen = 2;
    // Lines are lettered A to Z, so more than 26 cannot be named; the sizes then grow past the
    // maximum.
    lijnen = std::min(lijnen, 26);
    std::vector<int> g(static_cast<size_t>(lijnen), paren / lijnen);
    for (int i = 0; i < paren % lijnen; ++i) ++g[static_cast<size_t>(i)];
    for (size_t i = 0; i + 1 < g.size(); ++i)
        if (g[i] % 2 == 1 && g[i + 1] % 2 == 1) {
            // Moving one pair to the left neighbour makes two odd lines even and keeps the total,
            // as 11 and 11 become 12 and 10.
            ++g[i];
            --g[i + 1];
        }
    return g;
}

// Letters are assigned from the computed sizes first, as the empty rows mark the borders between
// those lines. The display and the error check come last, so that they see the finished board. A
// board without pairs is left untouched.
void VerdeelInLijnen(Staat& st, int maxLijnGrootte) {
    const int n = modBord::PaarRegels(st);
    if (n == 0) return;
    modBord::LijnLettersToekennen(st, LijnGroottes(n, maxLijnGrootte));
    modBord::MaakLegeRegelNaLijn(st);
    modBord::lstLijnBijwerken(st);
    modBord::EvenParenMaken(st);
    modBord::ToonDim(st);
    modBord::FoutControle(st);
}

}  // namespace seatora::modTopInt
