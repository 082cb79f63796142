#include "modCompstand_Verzamelstaat.h"
#include "Spelersbestand.h"

#include "Getallen.h"
#include "Tekst.h"
#include "Staat.h"
#include "modAlgemeen_Spellen.h"
#include "modArbCorrGemidd.h"
#include "modBerekenCtr.h"
#include "modCTroutines.h"
#include "modVerzamelstaat.h"
#include "ContractLezer.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <numeric>
#include <unordered_map>
#include <vector>

namespace modCompstand {

namespace {

void VoegSleutelToe(QStringList& lijst, const QString& sleutel) {
    lijst.insert(std::upper_bound(lijst.cbegin(), lijst.cend(), sleutel) - lijst.cbegin(), sleutel);
}

// The texts of a pair's score: its sort key (SleutelGetal) and its text in the session
// result file (GetalTekst, 15 digits, with the decimal sign). The same score gives the same
// texts: they are kept by the score's exact value in this thread (the monitor scores the
// same session again and again), up to a bound.
struct ScoreTeksten {
    QString sleutel;
    QString bestand;
    QString kop;  // the first 12 characters of the sort key: the key's text in the rank table
};
// `plaats` (not negative) names where the score is of (a line's pair).
const ScoreTeksten& TekstenVanScore(double score, QChar dec, int plaats = -1) {
    struct Sleutel {
        quint64 bits;
        char16_t dec;
        bool operator==(const Sleutel& o) const { return bits == o.bits && dec == o.dec; }
    };
    struct Hash {
        size_t operator()(const Sleutel& k) const { return std::hash<quint64>{}(k.bits * 31 + k.dec); }
    };
    thread_local std::unordered_map<Sleutel, ScoreTeksten, Hash> bewaard;
    thread_local quint64 ronde = 1;  // one more each time `bewaard` is emptied
    quint64 bits;
    std::memcpy(&bits, &score, sizeof bits);
    const Sleutel k{bits, dec.unicode()};
    // The texts each line's pair was given last (a pair's score is mostly as it was: the
    // monitor scores the same session again and again), without a look in `bewaard`.
    struct Vak {
        Sleutel sleutel{};
        quint64 ronde = 0;
        const ScoreTeksten* teksten = nullptr;
    };
    thread_local std::vector<Vak> vakken;
    Vak* vak = nullptr;
    if (plaats >= 0) {
        if (static_cast<size_t>(plaats) >= vakken.size()) vakken.resize(static_cast<size_t>(plaats) + 1);
        vak = &vakken[static_cast<size_t>(plaats)];
        if (vak->ronde == ronde && vak->sleutel == k) return *vak->teksten;
    }
    auto onthoud = [&](const ScoreTeksten& t) -> const ScoreTeksten& {
        if (vak) *vak = Vak{k, ronde, &t};
        return t;
    };
    auto it = bewaard.find(k);
    if (it != bewaard.end()) return onthoud(it->second);
    if (bewaard.size() >= 50000) {
        bewaard.clear();
        ++ronde;
    }
    QString sleutel = modVerzamelstaat::SleutelGetal(score);
    QString kop = sleutel.left(12);
    return onthoud(bewaard.emplace(k, ScoreTeksten{std::move(sleutel), modVerzamelstaat::GetalTekst(score, 15, dec),
                                                   std::move(kop)})
                       .first->second);
}

// A small whole number (a rank, a count of boards) as text: made once per thread, kept for
// good and handed out as a view of the kept text (copied without counting references).
QString KleinGetal(int v) {
    constexpr int kBewaard = 1000;
    if (v < 0 || v >= kBewaard) return QString::number(v);
    thread_local std::vector<QString> teksten(kBewaard);
    QString& t = teksten[static_cast<size_t>(v)];
    if (t.isNull()) t = QString::number(v);
    return QString::fromRawData(t.constData(), t.size());
}

// "<line letter><pair>" ("A12"), the pair's name in the session result file: made once per
// thread and handed out as a view of the kept text, like KleinGetal.
QString PaarNaam(QChar letter, int paar) {
    const int l = letter.unicode() - 64;
    constexpr int kParen = 100;
    if (l < 0 || l > 90 || paar < 0 || paar >= kParen) return letter + QString::number(paar);
    thread_local std::vector<QString> teksten(static_cast<size_t>(91 * kParen));
    QString& t = teksten[static_cast<size_t>(l * kParen + paar)];
    if (t.isNull()) t = letter + QString::number(paar);
    return QString::fromRawData(t.constData(), t.size());
}

// "<score key>--NN": the sort key of a pair, made at its length at once.
QString SorteerSleutel(const QString& score, int paar) {
    if (paar < 0 || paar > 99) return score + QStringLiteral("--") + tlm::MetNullen(paar, 2);
    QString s(score.size() + 4, Qt::Uninitialized);
    QChar* d = s.data();
    std::copy_n(score.constData(), score.size(), d);
    d += score.size();
    *d++ = u'-';
    *d++ = u'-';
    *d++ = QChar(static_cast<char16_t>(u'0' + paar / 10));
    *d = QChar(static_cast<char16_t>(u'0' + paar % 10));
    return s;
}

// The sheet per player of an individual session: a score row per player number, from the
// partnership rows whose field 1 ("3,12") names the player.
void BerekenIndividueel(talmoro::Staat& st, int L) {
    using contractlezer::Geheel;
    using modVerzamelstaat::LeesWaarde;
    const talmoro::ScoreTabelT& t = st.ScoreTabel;
    const int half = tlm::RondGeheel(std::max(0, t.bovenPaar()) / 2.0);
    const int spelers = 2 * half + (st.IndivVariant == 1 ? 1 : 0);
    st.UitslagTabel.maak(L, spelers);
    const int bordenLijn = Geheel(st.LijnTabel.waarde(L, 4));
    int borden = modBerekenCtr::AantalSpellenLijn(st, L);
    if (st.IndivVariant == 1 || st.IndivVariant == 2) borden = bordenLijn - Geheel(st.LijnTabel.waarde(L, 6));
    const bool butler = st.chkImpScores != 0;

    // The two player numbers of every partnership row with a record.
    std::vector<float> totaal(static_cast<size_t>(spelers + 1), 0.0f);
    std::vector<int> nietGespeeld(static_cast<size_t>(spelers + 1), 0);
    std::vector<bool> speelt(static_cast<size_t>(spelers + 1), false);
    const bool lijnGeldig = L >= 0 && L <= t.bovenLijn();
    for (int b = 1; lijnGeldig && b <= std::min(bordenLijn, t.bovenSpel()); ++b) {
        for (int r = 1; r <= std::min(half, t.bovenPaar()); ++r) {
            const QString& veld1 = t(L, b, r, 1);
            const qsizetype komma = veld1.indexOf(u',');
            if (komma < 0) continue;
            const bool gespeeld = !tlm::IsTekst(t(L, b, r, 5), "NG") && !tlm::IsTekst(t(L, b, r, 6), "NG");
            const double waarde = LeesWaarde(t(L, b, r, 7)) + LeesWaarde(t(L, b, r, 8));
            for (const int q : {Geheel(veld1.left(komma)), Geheel(veld1.mid(komma + 1))}) {
                if (q < 1 || q > spelers) continue;
                speelt[static_cast<size_t>(q)] = true;
                if (gespeeld)
                    totaal[static_cast<size_t>(q)] = static_cast<float>(totaal[static_cast<size_t>(q)] + waarde);
                else
                    ++nietGespeeld[static_cast<size_t>(q)];
            }
        }
    }

    st.lstSort1.clear();
    const float kolom3 = static_cast<float>(Geheel(st.LijnTabel.waarde(1, 3)));
    float top = kolom3 / 2 - 2;
    if (st.IndivVariant == 1) top = (kolom3 - 1) / 2 - 2;
    else if (st.IndivVariant == 2) top = (kolom3 - 2) / 2 - 2;
    for (int q = 1; q <= spelers; ++q) {
        const size_t i = static_cast<size_t>(q);
        if (speelt[i]) st.UitslagTabel(L, q, 2) = static_cast<float>(q);
        const int gespeeld = borden - nietGespeeld[i];
        st.UitslagTabel(L, q, 21) = totaal[i];
        st.UitslagTabel(L, q, 22) = static_cast<float>(gespeeld);
        // A player without boards played scores 0.
        double score = 0;
        if (gespeeld > 0)
            score = butler ? totaal[i] / static_cast<float>(gespeeld) : totaal[i] / (top * gespeeld) * 100.0f;
        if (butler) score += 10000;
        st.UitslagTabel(L, q, 20) = static_cast<float>(score);
        VoegSleutelToe(st.lstSort1, modVerzamelstaat::SleutelGetal(score) + QStringLiteral("--") + tlm::MetNullen(q, 2));
    }
}

// The round sums, boards played and arbitral marks of line L's pairs (boards 1..spellen,
// `perRonde` a round), from the fields of the line's rows that they are made of. Those
// fields are kept beside the sums: when the rows hold the same text handles (the same
// shared texts, which cannot change while shared, or the same views of texts kept for
// good), they hold the same texts and the sums kept are the sums. Only the result fields
// are compared when the table notes no other change since (its stamp is the same).
const talmoro::StaatScore::LijnSommen& SommenVanLijn(talmoro::Staat& st, int L, int spellen, int perRonde,
                                                      int rondes) {
    using modVerzamelstaat::LeesWaarde;
    constexpr int kSomVelden[] = {7, 8, 2, 3, 5, 6, 12};  // the result fields first
    constexpr size_t kUitslag = 2;
    constexpr size_t kAantal = std::size(kSomVelden);
    const talmoro::ScoreTabelT& t = st.ScoreTabel;
    const int bovenPaar = std::max(0, t.bovenPaar());
    // The rows of boards 1..spellen of the line lie together in every field.
    const size_t eerste = t.rijNummer(L, 1, 0);
    const size_t n = static_cast<size_t>(spellen) * static_cast<size_t>(bovenPaar + 1);
    if (st.VerzamelstaatSommen.size() <= static_cast<size_t>(L)) st.VerzamelstaatSommen.resize(static_cast<size_t>(L) + 1);
    talmoro::StaatScore::LijnSommen& m = st.VerzamelstaatSommen[static_cast<size_t>(L)];
    bool zelfde = m.spellen == spellen && m.perRonde == perRonde && m.bovenSpel == t.bovenSpel() &&
                  m.bovenPaar == bovenPaar && m.cellen.size() == kAantal * n;
    const quint64 stempel = t.stempel();
    const size_t tot = zelfde && m.stempel == stempel ? kUitslag : kAantal;
    for (size_t k = 0; zelfde && k < tot; ++k)
        zelfde = talmoro::ZelfdeHandvatten(t.veld(kSomVelden[k]) + eerste, m.cellen.data() + k * n, n);
    m.stempel = stempel;
    if (zelfde) return m;

    m.spellen = spellen;
    m.perRonde = perRonde;
    m.bovenSpel = t.bovenSpel();
    m.bovenPaar = bovenPaar;
    m.cellen.resize(kAantal * n);
    for (size_t k = 0; k < kAantal; ++k)
        std::copy_n(t.veld(kSomVelden[k]) + eerste, n, m.cellen.begin() + static_cast<std::ptrdiff_t>(k * n));
    m.rondeSommen.assign(static_cast<size_t>(bovenPaar + 1) * static_cast<size_t>(rondes), 0.0f);
    m.rondeGespeeld.assign(static_cast<size_t>(bovenPaar + 1) * static_cast<size_t>(rondes), 0);
    m.gespeeld.assign(static_cast<size_t>(bovenPaar + 1), 0);
    m.arbitraal.assign(static_cast<size_t>(bovenPaar + 1), 0);
    int ri = 0;
    for (int begin = 1; begin <= spellen; begin += perRonde, ++ri) {
        for (int b = begin; b <= std::min(begin + perRonde - 1, spellen); ++b) {
            for (int p = 1; p <= bovenPaar; ++p) {
                const auto rij = t.rij(L, b, p);  // the fields of the pair's row
                if (rij[2].isEmpty() && rij[3].isEmpty()) continue;
                float& rondeSom =
                    m.rondeSommen[static_cast<size_t>(p) * static_cast<size_t>(rondes) + static_cast<size_t>(ri)];
                rondeSom = static_cast<float>(rondeSom + LeesWaarde(rij[7]) + LeesWaarde(rij[8]));
                if (!tlm::IsTekst(rij[5], "NG") && !tlm::IsTekst(rij[6], "NG")) {
                    ++m.gespeeld[static_cast<size_t>(p)];
                    m.rondeGespeeld[static_cast<size_t>(p) * static_cast<size_t>(rondes) + static_cast<size_t>(ri)] = 1;
                }
                const QString& samenvatting = rij[12];
                if (!samenvatting.isEmpty() && samenvatting.front() == u'A') m.arbitraal[static_cast<size_t>(p)] = 1;
            }
        }
    }
    return m;
}

}  // namespace

void BerekenVerzamelstaat(talmoro::Staat& st) {
    using contractlezer::Geheel;
    using modVerzamelstaat::LeesWaarde;
    const int L = st.UitvLijn;
    const talmoro::ScoreTabelT& t = st.ScoreTabel;
    const int bovenPaar = std::max(0, t.bovenPaar());
    if (st.PercZitSchrijven == 1) st.PercZitRijen.maak(bovenPaar, 7);
    const int aantalParen = Geheel(st.LijnTabel.waarde(L, 3));
    if (aantalParen == 0) return;

    const QChar letter(static_cast<char16_t>(64 + std::clamp(L, 0, 90)));
    // The combination table the line shares, and the line's side at it.
    int e = 0, s = 0;
    if (st.CombiTafelLijnen.size() > 1) {
        for (int i = 1; i < st.CombiTafelLijnen.size(); ++i) {
            const QString& ingang = st.CombiTafelLijnen.at(i);
            if (ingang.contains(letter)) {
                e = i;
                s = ingang.startsWith(letter) ? 0 : 1;
                break;
            }
        }
    }
    st.AantalRondes = Geheel(st.LijnTabel.waarde(L, 14));
    const int perRonde = Geheel(st.LijnTabel.waarde(L, 6));
    st.RondeKolommen = 17;
    st.VerzamelstaatBerekend = 1;

    modAlgemeen::BepaalTopLijn(st, L);
    const int top = st.TopPerSpel;
    st.RangTabel.maak(bovenPaar, 2);
    st.lstSort1.clear();
    st.GesorteerdeUitslag = 1;
    st.UitslagTabel.maak(L, bovenPaar);
    const int spellen = std::min(modBerekenCtr::AantalSpellenLijn(st, L), t.bovenSpel());
    const bool butler = st.chkImpScores != 0;
    const bool lijnGeldig = L >= 0 && L <= t.bovenLijn();
    // Looked up once for the line: the decimal sign, the session number, and whether the
    // session has corrections at all.
    const bool schrijven = st.PercZitSchrijven == 1;
    const QChar dec = schrijven ? tlm::SysteemDecimaalTeken() : QChar(u'.');
    const QString zittingTekst = schrijven ? QString::number(st.ActCompZitting) : QString();
    const bool correcties = st.CompetitieModus == 0 && !st.ZitCorrecties.isEmpty();
    // The rank-table text of each ranked pair's key (the first 12 characters of its sort key).
    thread_local std::vector<QString> kopVanPaar;
    kopVanPaar.assign(static_cast<size_t>(bovenPaar + 1), QString());
    // The pairs' sort keys, gathered and then put in order at once (a stable sort: the order
    // that inserting each key after its equals gives).
    thread_local std::vector<QString> sleutels;
    sleutels.clear();

    // Each pair's round sums, boards played and arbitral mark, gathered board by board (the
    // table's rows of a board lie together); per pair the sums are made in board order.
    // They are kept with the texts they were made of: a line whose rows hold the very same
    // texts as then (the monitor's refresh, or a result that came in on another line) takes
    // them as they are.
    const bool perRondes = lijnGeldig && perRonde > 0;
    const int rondes = perRondes && spellen > 0 ? (spellen + perRonde - 1) / perRonde : 0;
    const talmoro::StaatScore::LijnSommen* sommen = nullptr;
    if (perRondes) sommen = &SommenVanLijn(st, L, spellen, perRonde, rondes);

    for (int p = 1; p <= bovenPaar; ++p) {
        float totaal = 0;
        int gespeeld = 0;
        bool arbitraal = false;
        st.ArbCorrectie = 0;
        st.ArbCorrPercentage = 0;
        if (sommen) {
            const size_t basis = static_cast<size_t>(p) * static_cast<size_t>(rondes);
            for (int r = 1; r <= rondes; ++r) {
                const float rondeSom = sommen->rondeSommen[basis + static_cast<size_t>(r - 1)];
                if (r <= 16) st.UitslagTabel(L, p, r + 2) = rondeSom;  // room for 16 rounds
                if (!sommen->rondeGespeeld[basis + static_cast<size_t>(r - 1)]) st.UitslagTabel.zetNietGespeeld(L, p, r);
                totaal += rondeSom;
            }
            gespeeld = sommen->gespeeld[static_cast<size_t>(p)];
            arbitraal = sommen->arbitraal[static_cast<size_t>(p)] != 0;
        }
        if (e > 0) {
            // Credit for the rounds the pair played at the combination table: one round for a
            // line's sit-out, every round for a pair that plays there all evening.
            for (int i = 1; i <= modCTroutines::kBovenRij; ++i) {
                const QString paar = modCTroutines::CTspecsWaarde(st, e, i, 5 + s);
                if (paar.isEmpty() || Geheel(paar) != p) continue;
                const int groep = Geheel(modCTroutines::CTspecsWaarde(st, e, i, 7 + s));
                float som = static_cast<float>(LeesWaarde(modCTroutines::CTspecsWaarde(st, e, i, 11 + s)));
                const int borden = Geheel(modCTroutines::CTspecsWaarde(st, e, i, 13));
                if (st.TopCombitafel > 0) som = som * static_cast<float>(top) / st.TopCombitafel;
                if (groep >= 1 && groep <= 16) {
                    st.UitslagTabel(L, p, groep + 2) = som;
                    // The round at the combination table is played there.
                    if (borden > 0) st.UitslagTabel.zetGespeeld(L, p, groep);
                }
                totaal += som;
                gespeeld += borden;
            }
        }
        double score =
            modArbCorrGemidd::PaarScore(st, L, p, totaal, gespeeld, top, butler, arbitraal, spellen * top);
        float correctie = 0;
        if (correcties) {
            const QString sleutel = letter + tlm::MetNullen(p, 2);
            if (st.ZitCorrecties.contains(sleutel)) correctie = modAlgemeen::CorrectieVanPaar(st, sleutel);
        }
        score += correctie;
        if (butler) score += 10000;

        st.UitslagTabel(L, p, 1) = static_cast<float>(p);
        st.UitslagTabel(L, p, 2) = static_cast<float>(p);
        if (st.ArbCorrectie != 0) {
            st.UitslagTabel(L, p, 19) = st.ArbCorrectie;
            st.UitslagTabel(L, p, 20) = st.ArbCorrPercentage;
            st.UitslagTabel(L, p, 21) = st.ArbCorrectie + totaal;
        } else {
            st.UitslagTabel(L, p, 20) = static_cast<float>(score);
            st.UitslagTabel(L, p, 21) = totaal;
        }
        st.UitslagTabel(L, p, 22) = static_cast<float>(gespeeld);

        // Only real pairs are ranked and written: rows above the line's pair count (no
        // entry at all), empty pairs ("0 - 0"), a recovered session's sit-out and a place the
        // seating kept with two placeholders ("230 - 230") where no board was played are not.
        const QString paarTekst = st.PaarTabel.waarde(L, p);
        if (p > aantalParen || tlm::IsGeenPaar(paarTekst) || (gespeeld == 0 && tlm::IsPlaatshoudersPaar(paarTekst)))
            continue;
        // The file's text is of the score without the correction: the same text as of the
        // score when there is none.
        const ScoreTeksten& teksten =
            TekstenVanScore(score, dec, L >= 0 && L <= 90 && p < 100 ? L * 100 + p : -1);
        sleutels.push_back(SorteerSleutel(teksten.sleutel, p));
        kopVanPaar[static_cast<size_t>(p)] = teksten.kop;
        if (schrijven) {
            st.PercZitRijen(p, 1) = zittingTekst;
            st.PercZitRijen(p, 3) = PaarNaam(letter, p);
            st.PercZitRijen(p, 4) = paarTekst;
            st.PercZitRijen(p, 5) = correctie == 0 ? teksten.bestand
                                                   : modVerzamelstaat::GetalTekst(score - correctie, 15, dec);
            st.PercZitRijen(p, 6) = KleinGetal(gespeeld);
            st.PercZitRijen(p, 7) = modVerzamelstaat::GetalTekst(correctie, 7, dec);
        }
    }

    // Put in order by their places (moving 32-bit places, not texts).
    thread_local std::vector<int> volgorde;
    volgorde.resize(sleutels.size());
    std::iota(volgorde.begin(), volgorde.end(), 0);
    std::stable_sort(volgorde.begin(), volgorde.end(),
                     [](int a, int b) { return sleutels[static_cast<size_t>(a)] < sleutels[static_cast<size_t>(b)]; });
    st.lstSort1.reserve(st.lstSort1.size() + static_cast<qsizetype>(sleutels.size()));
    for (const int i : volgorde) st.lstSort1.append(std::move(sleutels[static_cast<size_t>(i)]));
    sleutels.clear();

    if (st.IndivSchema == 1) BerekenIndividueel(st, L);

    // Ranks: the highest key is position 1.
    if (st.lstSort1.size() > st.RangTabel.bovenRij()) st.RangTabel.behoudMaak(static_cast<int>(st.lstSort1.size()), 2);
    const int aantal = static_cast<int>(st.lstSort1.size());
    // The pair of each key: its last two characters (keys of pairs 0..99 end in the pair's
    // two digits; any other key is read as text).
    std::vector<int> paarVanRang(static_cast<size_t>(aantal + 1), -1);
    for (int m = 1; m <= aantal; ++m) {
        const QString& sleutel = st.lstSort1.at(aantal - m);
        const qsizetype n = sleutel.size();
        if (n >= 2) {
            const char16_t a = sleutel.at(n - 2).unicode(), b = sleutel.at(n - 1).unicode();
            if (a >= u'0' && a <= u'9' && b >= u'0' && b <= u'9') paarVanRang[static_cast<size_t>(m)] = (a - u'0') * 10 + (b - u'0');
        }
    }
    const bool eigenSleutels = st.IndivSchema != 1;  // the individual sheet keys its own rows
    for (int m = 1; m <= aantal; ++m) {
        const QString& sleutel = st.lstSort1.at(aantal - m);
        st.RangTabel(m, 1) = KleinGetal(m);
        const int paar = paarVanRang[static_cast<size_t>(m)];
        if (eigenSleutels && paar >= 1 && paar <= bovenPaar && sleutel.size() == 16 &&
            !kopVanPaar[static_cast<size_t>(paar)].isNull())
            st.RangTabel(m, 2) = kopVanPaar[static_cast<size_t>(paar)];
        else
            st.RangTabel(m, 2) = sleutel.left(12);
    }
    modVerzamelstaat::MarkeerGedeeldeRang(st.RangTabel);

    if (st.PercZitSchrijven == 1) {
        for (int m = 1; m <= aantal; ++m) {
            const int paar = paarVanRang[static_cast<size_t>(m)] >= 0 ? paarVanRang[static_cast<size_t>(m)]
                                                                      : Geheel(st.lstSort1.at(aantal - m).right(2));
            if (st.PercZitRijen.geldig(paar, 2)) st.PercZitRijen(paar, 2) = st.RangTabel(m, 1);
        }
        // A failure is said there (PercZitFout 1), and the rest of the run appends nothing.
        static_cast<void>(modVerzamelstaat::SchrijfPercZit(st));
        if (st.PercZitToevoegen == 0) st.PercZitToevoegen = 1;
    }
}

}  // namespace modCompstand
