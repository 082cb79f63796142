// Writes the master movement schema file Schemas.txt that ships with the program:
//   MaakSchemas <output file>
// The shipped copy is talmoro/sessionstore/data/Schemas.txt; a test checks that this
// tool still writes exactly that file.
//
// Movements:
// - Howell for 4, 6, ..., 14 pairs: every pair meets every other pair once. The rounds are
//   the translates of a starter over Z_m (m = pairs - 1) with the last pair fixed at table
//   1; the board groups come from an adder, so that every board group is played at most
//   once a round and by every pair at most once (a Room square). For 6 pairs no such
//   square exists: six board groups are spread by a search instead. For 4 pairs the two
//   tables share the board group of the round, as two-table Howells are played; so do the
//   two tables of the five-pair Howell, in which one pair sits out each round.
// - Mitchell for 5 to 10 tables: NS pairs 1..n stay at their tables, EW pairs n+1..2n move
//   one table up and the boards one table down each round. With an even number of tables
//   the EW pairs skip one table after half the rounds, and the movement has n - 1 rounds.
// - MultiLijn for 8 to 24 pairs in 6 rounds and 8 to 28 pairs in 7 rounds (numbers 3PP and
//   4PP): the schema group from which the lines of a competition take their schemas.
// - An individual for 8 players at 2 tables in 7 rounds (number 908): every player partners
//   every other once and meets him twice as an opponent. Player 8 stays at table 1; the others
//   are the elements of Z_7, the rounds the translates of a base round found by search; both
//   tables play the round's board group, as the two-table Howells do.

#include "Bestanden.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace {

struct Tafel {
    int ns = 0;
    int ow = 0;
    int groep = 0;  // 0 = board group "A"
};

struct Schema {
    int nummer = 0;
    QString naam;
    int paren = 0;
    int groepen = 0;
    std::vector<std::vector<Tafel>> rondes;  // [round][table]
};

using Paar = std::pair<int, int>;

int Mod(int a, int m) { return ((a % m) + m) % m; }

// Starters of Z_m: the non-zero elements in pairs whose differences (up to sign) are all
// different. Calls `probeer` with each until it answers true.
template <class F>
bool ZoekStarter(int m, std::vector<int>& rest, std::vector<Paar>& paren, std::set<int>& verschillen, F& probeer) {
    if (rest.empty()) return probeer(paren);
    const int x = rest.front();
    for (size_t j = 1; j < rest.size(); ++j) {
        const int y = rest[j];
        const int d = std::min(Mod(x - y, m), Mod(y - x, m));
        if (verschillen.count(d)) continue;
        std::vector<int> verder;
        for (int e : rest)
            if (e != x && e != y) verder.push_back(e);
        paren.push_back({x, y});
        verschillen.insert(d);
        if (ZoekStarter(m, verder, paren, verschillen, probeer)) return true;
        paren.pop_back();
        verschillen.erase(d);
    }
    return false;
}

// An adder for the starter: distinct non-zero a_i such that all a_i - x_i and a_i - y_i are
// non-zero and distinct. Then pair {x_i + t, y_i + t} plays board group t + a_i in round t.
bool ZoekOpteller(int m, const std::vector<Paar>& s, size_t i, std::vector<int>& a, std::set<int>& bezet) {
    if (i == s.size()) return true;
    for (int v = 1; v < m; ++v) {
        bool gebruikt = false;
        for (int w : a) gebruikt = gebruikt || w == v;
        if (gebruikt) continue;
        const int p = Mod(v - s[i].first, m), q = Mod(v - s[i].second, m);
        if (p == 0 || q == 0 || bezet.count(p) || bezet.count(q)) continue;
        a.push_back(v);
        bezet.insert(p);
        bezet.insert(q);
        if (ZoekOpteller(m, s, i + 1, a, bezet)) return true;
        a.pop_back();
        bezet.erase(p);
        bezet.erase(q);
    }
    return false;
}

// Howell from a starter and adder; empty when Z_m has none.
std::optional<Schema> HowellUitStarter(int paren) {
    const int m = paren - 1;
    std::vector<int> rest;
    for (int e = 1; e < m; ++e) rest.push_back(e);
    std::vector<Paar> gekozen;
    std::vector<int> opteller;
    std::vector<Paar> werk;
    std::set<int> verschillen;
    auto probeer = [&](const std::vector<Paar>& s) {
        std::vector<int> a;
        std::set<int> bezet;
        if (!ZoekOpteller(m, s, 0, a, bezet)) return false;
        gekozen = s;
        opteller = a;
        return true;
    };
    if (!ZoekStarter(m, rest, werk, verschillen, probeer)) return std::nullopt;

    Schema s;
    s.paren = paren;
    s.groepen = m;
    for (int t = 0; t < m; ++t) {
        std::vector<Tafel> ronde{{paren, t + 1, t}};  // the last pair stays at table 1
        for (size_t i = 0; i < gekozen.size(); ++i)
            ronde.push_back({Mod(gekozen[i].first + t, m) + 1, Mod(gekozen[i].second + t, m) + 1,
                             Mod(t + opteller[i], m)});
        s.rondes.push_back(ronde);
    }
    return s;
}

// Howell on the rounds of the patterned starter ({t+k, t-k} in round t), with board groups
// found by search: `groepen` groups, each played at most once a round and by every pair
// at most once.
std::optional<Schema> HowellDoorZoeken(int paren, int groepen) {
    const int m = paren - 1;
    struct Wedstrijd {
        int ronde, ns, ow;
    };
    std::vector<Wedstrijd> w;
    for (int t = 0; t < m; ++t) {
        w.push_back({t, paren, t + 1});
        for (int k = 1; k < paren / 2; ++k) w.push_back({t, Mod(t + k, m) + 1, Mod(t - k, m) + 1});
    }
    std::vector<int> groep(w.size(), -1);
    std::vector<std::set<int>> paarGroepen(static_cast<size_t>(paren) + 1);
    auto zoek = [&](auto& zelf, size_t i) -> bool {
        if (i == w.size()) return true;
        for (int g = 0; g < groepen; ++g) {
            bool vrij = !paarGroepen[w[i].ns].count(g) && !paarGroepen[w[i].ow].count(g);
            for (size_t j = 0; vrij && j < i; ++j) vrij = !(w[j].ronde == w[i].ronde && groep[j] == g);
            if (!vrij) continue;
            groep[i] = g;
            paarGroepen[w[i].ns].insert(g);
            paarGroepen[w[i].ow].insert(g);
            if (zelf(zelf, i + 1)) return true;
            paarGroepen[w[i].ns].erase(g);
            paarGroepen[w[i].ow].erase(g);
        }
        groep[i] = -1;
        return false;
    };
    if (!zoek(zoek, 0)) return std::nullopt;
    Schema s;
    s.paren = paren;
    s.groepen = groepen;
    s.rondes.assign(static_cast<size_t>(m), {});
    for (size_t i = 0; i < w.size(); ++i) s.rondes[w[i].ronde].push_back({w[i].ns, w[i].ow, groep[i]});
    return s;
}

// Two tables, three rounds: both tables play the round's board group.
Schema HowellTweeTafels() {
    Schema s;
    s.paren = 4;
    s.groepen = 3;
    for (int t = 0; t < 3; ++t)
        s.rondes.push_back({{4, t + 1, t}, {Mod(t + 1, 3) + 1, Mod(t + 2, 3) + 1, t}});
    return s;
}

// Five pairs at two tables, five rounds: pair r sits out in round r, the other four meet
// as r+1 - r+4 and r+2 - r+3 (mod 5), so every pair meets every other once; both tables
// play the round's board group.
Schema HowellVijfParen() {
    Schema s;
    s.paren = 5;
    s.groepen = 5;
    for (int r = 0; r < 5; ++r)
        s.rondes.push_back({{Mod(r + 1, 5) + 1, Mod(r + 4, 5) + 1, r}, {Mod(r + 2, 5) + 1, Mod(r + 3, 5) + 1, r}});
    return s;
}

Schema Howell(int paren) {
    Schema s;
    if (paren == 4) {
        s = HowellTweeTafels();
        s.naam = QStringLiteral("Howell_4_paren_gedeelde_spellen");
    } else if (paren == 5) {
        s = HowellVijfParen();
        s.naam = QStringLiteral("Howell_5_paren_gedeelde_spellen");
    } else if (auto st = HowellUitStarter(paren)) {
        s = *st;
    } else {
        for (int g = paren - 1;; ++g) {
            if (auto z = HowellDoorZoeken(paren, g)) {
                s = *z;
                break;
            }
        }
    }
    s.nummer = 100 + paren;
    if (s.naam.isEmpty()) s.naam = QStringLiteral("Howell_%1_paren").arg(paren);
    return s;
}

Schema Mitchell(int n) {
    Schema s;
    s.nummer = 200 + n;
    s.paren = 2 * n;
    s.groepen = n;
    const bool overslaan = n % 2 == 0;
    const int ronden = overslaan ? n - 1 : n;
    s.naam = overslaan ? QStringLiteral("Mitchell_%1_tafels_OW_slaat_over_na_ronde_%2").arg(n).arg(n / 2)
                       : QStringLiteral("Mitchell_%1_tafels").arg(n);
    for (int r = 1; r <= ronden; ++r) {
        const int sprong = (overslaan && r > n / 2) ? 1 : 0;
        std::vector<Tafel> ronde;
        for (int t = 1; t <= n; ++t) {
            const int ow = Mod(t - 1 - (r - 1) - sprong, n) + 1;  // EW pairs move up
            ronde.push_back({t, n + ow, Mod(t - 1 + r - 1, n)});  // boards move down
        }
        s.rondes.push_back(ronde);
    }
    return s;
}

// A multi-line schema: every line of a competition session plays R rounds whatever its
// number of pairs, so the lines of one session keep step. Up to 12 pairs the first R rounds
// of the Howell, from 14 pairs the first R rounds of the Mitchell for pairs / 2 tables:
// every pair meets R different pairs and plays every board group at most once. The board
// groups are lettered in the order they are first played.
Schema Multi(int paren, int ronden) {
    Schema s = paren <= 12 ? Howell(paren) : Mitchell(paren / 2);
    s.rondes.resize(static_cast<size_t>(ronden));
    std::vector<int> nieuw(64, -1);
    int groepen = 0;
    for (auto& ronde : s.rondes)
        for (Tafel& t : ronde) {
            if (nieuw[static_cast<size_t>(t.groep)] < 0) nieuw[static_cast<size_t>(t.groep)] = groepen++;
            t.groep = nieuw[static_cast<size_t>(t.groep)];
        }
    s.groepen = groepen;
    s.nummer = (ronden == 6 ? 300 : 400) + paren;
    s.naam = QStringLiteral("MultiLijn");
    return s;
}

// An individual movement: per round and table the four players, the partnership North-South
// (noord, zuid) against East-West (oost, west), and the board group.
struct IndivTafel {
    int noord = 0, zuid = 0, oost = 0, west = 0;
    int groep = 0;
};

struct IndivSchema {
    int nummer = 0;
    QString naam;
    int spelers = 0;
    int groepen = 0;
    std::vector<std::vector<IndivTafel>> rondes;  // [round][table]
};

// Eight players: player 8 and the player of Z_7 element x against y and z at table 1, a and b
// against c and d at table 2, all moved on by one each round. The partnerships' differences
// must be 1, 2 and 3 (so that every two players of Z_7 partner once; player 8 partners each in
// turn), and the twelve opponent meetings' differences 1, 1, 2, 2, 3 and 3 between the seven
// (so that every two meet twice; player 8 meets y and z, which run through Z_7 twice). The
// first base in the order of the search.
IndivSchema IndividueelAcht() {
    const int m = 7;
    const auto verschil = [m](int a, int b) { return std::min(Mod(a - b, m), Mod(b - a, m)); };
    std::vector<int> e{1, 2, 3, 4, 5, 6};  // x = 0
    do {
        const int x = 0, y = e[0], z = e[1], a = e[2], b = e[3], c = e[4], d = e[5];
        if (y > z || a > b || c > d || a > c) continue;  // each base once
        std::multiset<int> partners{verschil(y, z), verschil(a, b), verschil(c, d)};
        std::multiset<int> tegen{verschil(x, y), verschil(x, z), verschil(a, c), verschil(a, d), verschil(b, c), verschil(b, d)};
        if (partners != std::multiset<int>{1, 2, 3} || tegen != std::multiset<int>{1, 1, 2, 2, 3, 3}) continue;
        IndivSchema s;
        s.nummer = 908;
        s.naam = QStringLiteral("Individueel_08IHOW07");
        s.spelers = 8;
        s.groepen = m;
        const auto speler = [m](int el, int r) { return Mod(el + r, m) + 1; };
        for (int r = 0; r < m; ++r)
            s.rondes.push_back({{8, speler(x, r), speler(y, r), speler(z, r), r},
                                {speler(a, r), speler(b, r), speler(c, r), speler(d, r), r}});
        return s;
    } while (std::next_permutation(e.begin(), e.end()));
    return {};
}

QString Twee(int v) { return QString::number(v).rightJustified(2, u' '); }
QString TweeNullen(int v) { return QString::number(v).rightJustified(2, u'0'); }

// The header of a schema: number, pairs (players), rounds, tables, board groups and name.
QString KopRegel(int nummer, int paren, size_t ronden, int tafels, int groepen, const QString& naam) {
    return QString::number(nummer).rightJustified(8, u'0') + u'P' + TweeNullen(paren) + u'R' +
           TweeNullen(static_cast<int>(ronden)) + u'T' + TweeNullen(tafels) + u'G' + TweeNullen(groepen) +
           QStringLiteral("##") + naam;
}

void VoegToe(QStringList& regels, const Schema& s) {
    const int tafels = static_cast<int>(s.rondes.front().size());
    regels << QString();
    regels << KopRegel(s.nummer, s.paren, s.rondes.size(), tafels, s.groepen, s.naam);
    regels << QStringLiteral("Schemanr:") + QString::number(s.nummer) + u' ' + s.naam;
    QString kop(8, u' ');
    for (int t = 1; t <= tafels; ++t) kop += QStringLiteral("  T") + TweeNullen(t) + QStringLiteral("   ");
    regels << kop;
    for (size_t r = 0; r < s.rondes.size(); ++r) {
        QString regel = QStringLiteral("Ronde ") + QString::number(r + 1);
        for (const Tafel& t : s.rondes[r])
            regel += u'|' + Twee(t.ns) + u'-' + Twee(t.ow) + u':' + QChar(u'A' + t.groep);
        regels << regel;
    }
}

// An individual schema as the program writes one it takes from the federation program: the
// header, the description, the table line and per round the tables as
// "North_South-East_West:board group".
void VoegToe(QStringList& regels, const IndivSchema& s) {
    const int tafels = static_cast<int>(s.rondes.front().size());
    regels << QString();
    regels << KopRegel(s.nummer, s.spelers, s.rondes.size(), tafels, s.groepen, s.naam);
    regels << QStringLiteral("Schemanr:") + QString::number(s.nummer) + QStringLiteral(" Individueel: voor ") +
                  QString::number(s.spelers) + QStringLiteral(" spelers (= ") + QString::number(s.spelers / 2) +
                  QStringLiteral(" paren) en ") + QString::number(tafels) + QStringLiteral(" tafels.");
    QString kop;
    for (int t = 1; t <= tafels; ++t) kop += QString(t == 1 ? 13 : 11, u' ') + u'T' + TweeNullen(t);
    regels << kop;
    for (size_t r = 0; r < s.rondes.size(); ++r) {
        QString regel = QStringLiteral("Ronde ") + QString::number(r + 1);
        for (const IndivTafel& t : s.rondes[r])
            regel += u'|' + TweeNullen(t.noord) + u'_' + TweeNullen(t.zuid) + u'-' + TweeNullen(t.oost) + u'_' +
                     TweeNullen(t.west) + u':' + QChar(u'A' + t.groep);
        regels << regel;
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "Gebruik: MaakSchemas <uitvoerbestand>\n");
        return 2;
    }
    QStringList regels;
    for (int paren : {4, 5, 6, 8, 10, 12, 14}) VoegToe(regels, Howell(paren));
    for (int tafels = 5; tafels <= 10; ++tafels) VoegToe(regels, Mitchell(tafels));
    for (int paren = 8; paren <= 24; paren += 2) VoegToe(regels, Multi(paren, 6));
    for (int paren = 8; paren <= 28; paren += 2) VoegToe(regels, Multi(paren, 7));
    VoegToe(regels, IndividueelAcht());
    regels << QString();  // one more line end closes the file
    QString fout;
    if (!tlm::SchrijfRegelsAtomair(args[1], regels, &fout)) {
        std::fprintf(stderr, "%s\n", qPrintable(fout));
        return 1;
    }
    return 0;
}
