#include "mod1BerekenMPs.h"

#include "Contractscore.h"

#include "Getallen.h"
#include "Tekst.h"
#include "Staat.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>
#include <utility>

namespace mod1BerekenMPs {

namespace {

enum class Soort { Leeg, Getal, Arbitraal, NietGespeeld, DH };

Soort SoortVan(const QString& s) {
    if (s.isEmpty()) return Soort::Leeg;
    if (s.front() == u'A') return Soort::Arbitraal;
    if (tlm::IsTekst(s, "NG")) return Soort::NietGespeeld;
    if (tlm::IsTekst(s, "DH")) return Soort::DH;
    return Soort::Getal;
}

// A score text as a whole number (16-bit range); a text without a number gives 0.
int GeheelVan(const QString& s) {
    // The common case, a plain whole number such as "-420", without the general reader.
    if (!s.isEmpty() && s.size() <= 6) {
        qsizetype i = (s.front() == u'-' || s.front() == u'+') ? 1 : 0;
        int w = 0;
        const qsizetype begin = i;
        for (; i < s.size() && s[i] >= u'0' && s[i] <= u'9'; ++i) w = w * 10 + (s[i].unicode() - u'0');
        if (i == s.size() && i > begin) return s.front() == u'-' ? -w : w;
    }
    const long long v = tlm::RondHalfEven(tlm::Val(s));
    return static_cast<int>(v < -32768 ? -32768 : (v > 32767 ? 32767 : v));
}

int Rijen(const TekstTabel& t) { return t.bovenRij(); }

// A count of matchpoints as text; the small ones are made once per thread and kept for
// good, and handed out as views of the kept text (copied and let go of without counting
// references).
constexpr int kBewaardeTellingen = 4096;
struct Tellingen {
    std::vector<QString> eigen = std::vector<QString>(kBewaardeTellingen);
    std::vector<QString> zicht = std::vector<QString>(kBewaardeTellingen);  // the views handed out
};
Tellingen& BewaardeTellingen() {
    thread_local Tellingen tellingen;
    return tellingen;
}
QString TelTekst(int g) {
    if (g < 0 || g >= kBewaardeTellingen) return QString::number(g);
    Tellingen& t = BewaardeTellingen();
    QString& zicht = t.zicht[static_cast<size_t>(g)];
    if (zicht.isNull()) {
        QString& eigen = t.eigen[static_cast<size_t>(g)];
        eigen = QString::number(g);
        zicht = QString::fromRawData(eigen.constData(), eigen.size());
    }
    return zicht;
}

int AantalIngevuld(const TekstTabel& t, int kolom) {
    int n = 0;
    for (int r = 1; r <= Rijen(t); ++r)
        if (!t(r, kolom).isEmpty()) ++n;
    return n;
}

// Scores the rows of one column that are neither arbitral nor not played: the raw
// matchpoints g (2 for every lower score, 1 for every equal one), or the adjusted value
// when `aanpassen` is set.
void ScoorKolom(TekstTabel& t, int kolom, bool aanpassen, int n, int M, int SpelTop, QChar decimaal) {
    const int N = Rijen(t);
    // The working lists are kept from board to board (no allocation per column).
    thread_local std::vector<Soort> soort;
    thread_local std::vector<int> telling;
    thread_local std::vector<std::pair<int, int>> getallen;  // score and row
    soort.assign(static_cast<size_t>(N + 1), Soort::Leeg);
    telling.assign(static_cast<size_t>(N + 1), 0);
    getallen.clear();
    for (int r = 1; r <= N; ++r) {
        soort[r] = SoortVan(t(r, kolom));
        if (soort[r] == Soort::Getal) getallen.emplace_back(GeheelVan(t(r, kolom)), r);
    }
    // 2 for every lower score and 1 for every equal one, less 1 for the row itself: one
    // pass over the sorted scores gives each run of equal scores its count.
    std::sort(getallen.begin(), getallen.end());
    for (size_t i = 0; i < getallen.size();) {
        size_t j = i;
        while (j < getallen.size() && getallen[j].first == getallen[i].first) ++j;
        const int g = static_cast<int>(2 * i + (j - i)) - 1;
        for (size_t k = i; k < j; ++k) telling[static_cast<size_t>(getallen[k].second)] = g;
        i = j;
    }
    for (int r = 1; r <= N; ++r) {
        QString& uit = t(r, kolom + 2);
        switch (soort[r]) {
        case Soort::Arbitraal:
        case Soort::NietGespeeld:
            continue;
        case Soort::Leeg:
        case Soort::DH:
            uit.clear();
            continue;
        case Soort::Getal:
            break;
        }
        const int g = telling[static_cast<size_t>(r)];
        if (aanpassen)
            uit = HalveDecimaalTekst(AangepasteWaarde(g, n, M, SpelTop), SpelTop, decimaal);
        else
            uit = TelTekst(g);
    }
}

int AantalOpSpel(const Staat& st, int spel) {
    return (spel >= 0 && spel < static_cast<int>(st.AantalPerSpel.size()))
               ? st.AantalPerSpel[static_cast<size_t>(spel)]
               : 0;
}

int LijnGetal(const Staat& st, int lijn, int kolom) {
    return tlm::RondGeheel(tlm::LeesDecimaal(st.LijnTabel.waarde(lijn, kolom)));
}

// The board's scores in a working table kept from board to board (no allocation per board).
TekstTabel& LeesSpel(const Staat& st, int lijn, int spel, int N) {
    thread_local TekstTabel t;
    t.maak(N < 0 ? 0 : N, 3);
    const talmoro::ScoreTabelT& sc = st.ScoreTabel;
    for (int r = 1; r <= N; ++r) {
        if (!sc.geldig(lijn, spel, r, 6)) break;  // rows beyond the table stay empty
        t(r, 0) = sc(lijn, spel, r, 5);
        t(r, 1) = sc(lijn, spel, r, 6);
    }
    return t;
}

// Writes the result columns back into fields 7 and 8; with `alleenIngevuld` only the
// results that are not empty (a split board keeps what the other fields held).
// The results are moved out of `t`.
void SchrijfSpel(Staat& st, int lijn, int spel, TekstTabel& t, bool alleenIngevuld) {
    for (int r = 1; r <= Rijen(t); ++r) {
        if (!st.ScoreTabel.geldig(lijn, spel, r, 8)) break;
        const auto uitslag = st.ScoreTabel.uitslagVelden(lijn, spel, r);
        if (!alleenIngevuld || !t(r, 2).isEmpty()) uitslag[0] = std::move(t(r, 2));
        if (!alleenIngevuld || !t(r, 3).isEmpty()) uitslag[1] = std::move(t(r, 3));
    }
}

// The datums of the board, kept in DatumScores (entry b for board b when scored from 1).
Datum BerekenDatumScores(Staat& st, const TekstTabel& t, int spel) {
    if (spel == 1) st.DatumScores = QStringList{QString()};
    const Datum d = BerekenDatum(t);
    st.DatumScores << QString::number(d.nz) + u'_' + QString::number(d.ow);
    return d;
}

}  // namespace

// ---- Plain-data engine -------------------------------------------------------------------

TekstTabel MaakSpelScoreTabel(int N) { return TekstTabel(N < 0 ? 0 : N, 3); }

int TelArbitraalEnNG(TekstTabel& tabel, int kolom, int SpelTop, QChar decimaal) {
    int e = 0;
    for (int r = 1; r <= Rijen(tabel); ++r) {
        const QString& s = tabel(r, kolom);
        const Soort soort = SoortVan(s);
        if (soort == Soort::Arbitraal) {
            ++e;
            const float aandeel = static_cast<float>(tlm::Val(s.mid(1))) / 100.0f * static_cast<float>(SpelTop);
            tabel(r, kolom + 2) = FormatDecimalen(aandeel, 1, decimaal);
        } else if (soort == Soort::NietGespeeld) {
            ++e;
            tabel(r, kolom + 2).clear();
        }
    }
    return e;
}

void BerekenMPs(TekstTabel& tabel, const BordTop& top, QChar decimaal) {
    for (int kolom = 0; kolom <= 1; ++kolom) {
        const int afwijkend = TelArbitraalEnNG(tabel, kolom, top.SpelTop, decimaal);
        // Tables fewer than on the board played most.
        const int d = tlm::RondGeheel((top.TopPerSpel + 2 - top.AantalOpSpel) / 2.0);
        const int e = afwijkend + d;
        const int ingevuld = AantalIngevuld(tabel, kolom);
        // Only the rows really compared count, whether or not tables are missing.
        const int n = ingevuld - afwijkend;
        const int M = d > 0 ? ingevuld + d : ingevuld;
        ScoorKolom(tabel, kolom, e >= 1, n, M, top.SpelTop, decimaal);
    }
}

void VulSplitsGroep(const TekstTabel& spel, TekstTabel& groep, const QString& nzLijst,
                    const QString& owLijst) {
    for (int r = 1; r <= Rijen(spel) && r <= Rijen(groep); ++r) {
        const QString sleutel = u',' + QString::number(r) + u',';
        if (nzLijst.contains(sleutel)) groep(r, 0) = spel(r, 0);
        if (owLijst.contains(sleutel)) groep(r, 1) = spel(r, 1);
    }
}

void BerekenMPsSplitsGroep(TekstTabel& groep, int SpelTop, int verwacht, QChar decimaal) {
    for (int kolom = 0; kolom <= 1; ++kolom) {
        // Deviating rows are those of the group itself, and so are its arbitral prices.
        const int e = TelArbitraalEnNG(groep, kolom, SpelTop, decimaal);
        const int n = AantalIngevuld(groep, kolom) - e;
        ScoorKolom(groep, kolom, true, n, verwacht, SpelTop, decimaal);
    }
}

int TafelsSplitsing(int N, const QString& stilzitPaar) {
    int M = tlm::RondGeheel(N / 2.0);
    if (tlm::Val(stilzitPaar) != 0) M -= 1;  // "0" and empty: no sit-out pair
    return M;
}

QString ZoekSplitsRegel(const QStringList& SplitsRegels, int lijn, int spel) {
    if (std::all_of(SplitsRegels.cbegin(), SplitsRegels.cend(), [](const QString& r) { return r.isEmpty(); }))
        return QString();
    const QString sleutel = QChar(64 + lijn) + tlm::MetNullen(spel, 2);
    for (const QString& r : SplitsRegels)
        if (!r.isEmpty() && r.left(3) == sleutel) return r;
    return QString();
}

void BerekenSplitsSpel(TekstTabel& spel, const QString& splitsRegel, int SpelTop, int verwacht,
                       QChar decimaal) {
    const QStringList velden = splitsRegel.split(u'_');
    const int groepen = tlm::GeheelDeel(tlm::Val(velden.value(1).mid(2, 1)));
    for (int g = 1; g <= groepen; ++g) {
        TekstTabel groep = MaakSpelScoreTabel(Rijen(spel));
        VulSplitsGroep(spel, groep, velden.value(3 * g), velden.value(3 * g + 1));
        BerekenMPsSplitsGroep(groep, SpelTop, verwacht, decimaal);
        for (int r = 1; r <= Rijen(spel); ++r) {
            if (!groep(r, 2).isEmpty()) spel(r, 2) = groep(r, 2);
            if (!groep(r, 3).isEmpty()) spel(r, 3) = groep(r, 3);
        }
    }
}

// |v| in units of 1/f, halves away from zero (as FormatDecimalen rounds).
static long long AfgerondeEenheden(double v, long long f) {
    const double x = std::fabs(v) * static_cast<double>(f);
    double r = std::floor(x);
    if (x - r >= 0.5) r += 1;  // halves away from zero
    return static_cast<long long>(r);
}

float AangepasteWaarde(int g, int n, int M, int SpelTop) {
    float v = 0;
    if (n >= 4 || (n == 3 && M < 10)) {
        v = static_cast<float>(static_cast<double>(g + 1) * M / n - 1);
    } else if (n == 3) {
        static constexpr double aandeel[5] = {0.50, 0.55, 0.60, 0.65, 0.70};
        if (g >= 0 && g <= 4) v = static_cast<float>(SpelTop * aandeel[g]);
    } else if (n == 2) {
        static constexpr double aandeel[3] = {0.55, 0.60, 0.65};
        if (g >= 0 && g <= 2) v = static_cast<float>(SpelTop * aandeel[g]);
    } else if (n == 1 && g == 0) {
        v = static_cast<float>(SpelTop * 0.60);
    }
    return v;
}

QString HalveDecimaalTekst(float v, int SpelTop, QChar decimaal) {
    // Whether the value to two decimals ends in 5: the last digit of the rounded hundredths.
    const long long honderdsten = AfgerondeEenheden(v, 100);
    const bool vijf = honderdsten >= 0 ? honderdsten % 10 == 5 : FormatDecimalen(v, 2, u'.', 2).endsWith(u'5');
    const double half = SpelTop / 2.0;
    if (vijf && v < half) v = static_cast<float>(static_cast<double>(v) + 0.1);
    if (vijf && v > half) v = static_cast<float>(static_cast<double>(v) - 0.1);
    return FormatDecimalen(v, 1, decimaal);
}

QString FormatDecimalen(double v, int decimalen, QChar decimaal, int minCijfers) {
    const long long f = static_cast<long long>(std::llround(std::pow(10.0, decimalen)));
    const long long i = AfgerondeEenheden(v, f);
    // The usual case in one buffer: at most 19 digits before and 9 after the separator.
    if (i >= 0 && decimalen >= 0 && decimalen <= 9 && minCijfers <= 20) {
        char16_t buf[64];
        char16_t cijfers[20];
        int n = 0;
        if (v < 0 && i != 0) buf[n++] = u'-';
        long long geheel = i / f;
        int c = 0;
        do {
            cijfers[c++] = static_cast<char16_t>(u'0' + geheel % 10);
            geheel /= 10;
        } while (geheel > 0);
        for (int k = c; k < minCijfers; ++k) buf[n++] = u'0';
        while (c > 0) buf[n++] = cijfers[--c];
        if (decimalen > 0) {
            buf[n++] = decimaal.unicode();
            long long rest = i % f;
            for (int k = decimalen - 1; k >= 0; --k) {
                buf[n + k] = static_cast<char16_t>(u'0' + rest % 10);
                rest /= 10;
            }
            n += decimalen;
        }
        return QString(reinterpret_cast<const QChar*>(buf), n);
    }
    QString t = QString::number(i / f).rightJustified(minCijfers, u'0');
    if (decimalen > 0) t += decimaal + QString::number(i % f).rightJustified(decimalen, u'0');
    if (v < 0 && i != 0) t.prepend(u'-');
    return t;
}

const std::array<int, 26>& ImpSchaalGrenzen() { return tlm::ImpSchaalGrenzen(); }

int ImpsVan(int verschil) { return tlm::ImpsVan(verschil); }

QString ImpsVoorVerschil(int verschil) {
    // The scale has 49 values (-24..+24): their texts are made once and shared.
    static const std::array<QString, 49> teksten = [] {
        std::array<QString, 49> t;
        for (int imps = -24; imps <= 24; ++imps)
            t[static_cast<size_t>(imps + 24)] =
                imps == 0 ? QStringLiteral("0") : (imps < 0 ? u'-' : u'+') + QString::number(std::abs(imps));
        return t;
    }();
    const QString& t = teksten[static_cast<size_t>(ImpsVan(verschil) + 24)];
    return QString::fromRawData(t.constData(), t.size());  // a view of the kept text
}

Datum BerekenDatum(const TekstTabel& tabel) {
    int datum[2] = {0, 0};
    for (int kolom = 0; kolom <= 1; ++kolom) {
        long long som = 0;
        int aantal = 0;
        for (int r = 1; r <= Rijen(tabel); ++r) {
            const QString& s = tabel(r, kolom);
            const Soort soort = SoortVan(s);
            // Not played and arbitral rows have no score to average.
            if (soort == Soort::Leeg || soort == Soort::NietGespeeld || soort == Soort::Arbitraal) continue;
            som += GeheelVan(s);
            ++aantal;
        }
        const long long gemiddeld = aantal == 0 ? 0 : tlm::RondHalfEven(static_cast<double>(som) / aantal);
        datum[kolom] = static_cast<int>(gemiddeld / 10 * 10);
    }
    return {datum[0], datum[1]};
}

void BerekenButlerImps(TekstTabel& tabel, Datum datum) {
    for (int kolom = 0; kolom <= 1; ++kolom) {
        const int d = kolom == 0 ? datum.nz : datum.ow;
        for (int r = 1; r <= Rijen(tabel); ++r) {
            const QString& s = tabel(r, kolom);
            QString& uit = tabel(r, kolom + 2);
            switch (SoortVan(s)) {
            case Soort::Arbitraal: {
                const QString p = s.mid(1);
                uit = tlm::IsTekst(p, "40") ? QStringLiteral("-3")
                                            : (tlm::IsTekst(p, "60") ? QStringLiteral("+3") : QString());
                break;
            }
            case Soort::Leeg:
            case Soort::NietGespeeld:
            case Soort::DH:
                uit.clear();
                break;
            case Soort::Getal:
                uit = ImpsVoorVerschil(GeheelVan(s) - d);
                break;
            }
        }
    }
}

void BerekenViertallenImps(TekstTabel& tabel) {
    if (Rijen(tabel) < 4) return;  // a team match needs four rows
    const int c = GeheelVan(tabel(1, 0)) + GeheelVan(tabel(4, 1));
    const QString k = u'+' + QString::number(std::abs(ImpsVan(c)));
    const bool wint = c > 10, verliest = c < -10;
    tabel(1, 2) = wint ? k : QString();
    tabel(4, 3) = wint ? k : QString();
    tabel(3, 2) = verliest ? k : QString();
    tabel(2, 3) = verliest ? k : QString();
}

// ---- Entry points ------------------------------------------------------------------------

namespace {

// A board of a line as it was scored last, in this thread: its scores (fields 5 and 6 of
// its rows), the settings the scoring reads, and what it wrote (fields 7 and 8, and with
// Butler the board's datums). The result of a board depends on these alone, so a board
// whose scores are the same texts as then (the same shared text of every cell: an
// unchanged contracts file gives the same table back) takes the kept result. The kept
// copies hold their texts, so a cell changed since has another text.
struct GescoordSpel {
    bool gezet = false;
    int N = 0, top = 0, aantal = 0;
    bool butler = false, viertallen = false;
    QChar decimaal;
    // Fields 5 and 6 (`scores`), and 7 and 8 (`uitslag`, see UitslagCode), of rows 1..rijen:
    // a field's rows one after the other, as they lie in the table.
    std::vector<QString> scores;
    std::vector<quint32> uitslag;
    std::vector<QString> uitslagAnders;  // the result texts that are no kept count
    QString datums;
    // The stamp of the table (ScoreTabelT::stempel) when its fields 5 and 6 were last seen to
    // hold `scores`: the same stamp now means that they still do, without a look at them.
    quint64 stempel = 0;
};

// A result cell as kept with its board, in few bytes (the kept results of every board are
// read back on every refresh): 0 for a null text, 1 + g for the kept text of a count g
// (TelTekst, the very same text handle), kAnders + i for any other text, anders[i].
constexpr quint32 kAnders = 0x80000000u;
const QString kGeenTekst;
quint32 UitslagCode(const QString& s, std::vector<QString>& anders) {
    const QString leeg;
    if (talmoro::ZelfdeHandvatten(&s, &leeg)) return 0;
    const qsizetype n = s.size();
    if (n >= 1 && n <= 4) {
        int g = 0;
        qsizetype i = 0;
        for (; i < n && s[i] >= u'0' && s[i] <= u'9'; ++i) g = g * 10 + (s[i].unicode() - u'0');
        if (i == n && g < kBewaardeTellingen) {
            const QString bewaard = TelTekst(g);
            if (talmoro::ZelfdeHandvatten(&s, &bewaard)) return 1 + static_cast<quint32>(g);
        }
    }
    anders.push_back(s);
    return kAnders + static_cast<quint32>(anders.size() - 1);
}

// Cell `doel` becomes the text of `code` (only when it does not hold that text handle
// already); `tellingen`: the views of the kept counts (TelTekst).
void ZetUitslag(QString& doel, quint32 code, const std::vector<QString>& anders, const std::vector<QString>& tellingen) {
    const QString& t = code >= kAnders ? anders[code - kAnders] : (code == 0 ? kGeenTekst : tellingen[code - 1]);
    if (talmoro::ZelfdeHandvatten(&doel, &t)) return;
    QString kopie(t);  // (exchanged with the cell: no call out, as an assignment makes)
    doel.swap(kopie);
}

// The kept board of a line, made when first asked for.
std::vector<std::vector<GescoordSpel>>& GescoordPerLijn() {
    thread_local std::vector<std::vector<GescoordSpel>> perLijn;
    return perLijn;
}

GescoordSpel& GescoordVan(int lijn, int spel) {
    std::vector<std::vector<GescoordSpel>>& perLijn = GescoordPerLijn();
    const auto l = static_cast<size_t>(lijn), s = static_cast<size_t>(spel);
    if (l >= perLijn.size()) perLijn.resize(l + 1);
    std::vector<GescoordSpel>& spellen = perLijn[l];
    if (s >= spellen.size()) spellen.resize(s + 1);
    return spellen[s];
}

// The boards of a line are scored one after the other, and what is kept of each lies apart
// in memory: what the next boards will ask for is asked for ahead.
void VraagVooruit(const Staat& st, int lijn, int spel) {
    // The result fields of the next board's rows (rows 1..bovenPaar of a field lie together).
    const talmoro::ScoreTabelT& t = st.ScoreTabel;
    if (t.geldig(lijn, spel + 1, 1)) {
        const size_t rijen = static_cast<size_t>(t.bovenPaar());
        const QString* veld7 = t.veld(7) + t.rijNummer(lijn, spel + 1, 1);
        for (const QString* veld : {veld7, veld7 + t.aantalRijen()}) {
            const char* begin = reinterpret_cast<const char*>(veld);
            for (size_t b = 0; b < rijen * sizeof(QString); b += 64) __builtin_prefetch(begin + b, 1);
        }
    }
    const std::vector<std::vector<GescoordSpel>>& perLijn = GescoordPerLijn();
    const auto l = static_cast<size_t>(lijn), s = static_cast<size_t>(spel);
    if (l >= perLijn.size()) return;
    const std::vector<GescoordSpel>& spellen = perLijn[l];
    if (s + 2 < spellen.size()) {
        const char* verder = reinterpret_cast<const char*>(&spellen[s + 2]);
        for (size_t b = 0; b < sizeof(GescoordSpel); b += 64) __builtin_prefetch(verder + b);
        __builtin_prefetch(verder + sizeof(GescoordSpel) - 1);
    }
    if (s + 1 < spellen.size()) {
        const std::vector<quint32>& codes = spellen[s + 1].uitslag;
        const char* begin = reinterpret_cast<const char*>(codes.data());
        for (size_t b = 0; b < codes.size() * sizeof(quint32); b += 64) __builtin_prefetch(begin + b);
    }
}

// The rows of the board in the table (1..rijen): those LeesSpel reads and SchrijfSpel writes.
int SpelRijen(const Staat& st, int lijn, int spel, int N) {
    // Within the table's lines and boards, the rows that exist (field 8 is in every row).
    if (st.ScoreTabel.geldig(lijn, spel, 0, 8)) return std::max(0, std::min(N, st.ScoreTabel.bovenPaar()));
    int rijen = 0;
    while (rijen < N && st.ScoreTabel.geldig(lijn, spel, rijen + 1, 8)) ++rijen;
    return rijen;
}

bool NeemGescoordOver(Staat& st, GescoordSpel& g, int lijn, int spel, int rijen) {
    const auto n = static_cast<size_t>(rijen);
    if (!g.gezet || g.scores.size() != 2 * n) return false;
    const quint64 stempel = st.ScoreTabel.stempel();
    if (rijen > 0) {
        // Rows 1..rijen of a field lie one after the other: each field is compared at once
        // (unless the table noted no change since they were last seen equal).
        if (g.stempel != stempel) {
            const auto rij = std::as_const(st.ScoreTabel).rij(lijn, spel, 1);
            if (!talmoro::ZelfdeHandvatten(&rij[5], &g.scores[0], n) ||
                !talmoro::ZelfdeHandvatten(&rij[6], &g.scores[n], n))
                return false;
        }
        // A cell that already holds the kept text (the table taken over unchanged) stays.
        const auto uitslag = st.ScoreTabel.uitslagVelden(lijn, spel, 1);
        const std::vector<QString>& tellingen = BewaardeTellingen().zicht;
        for (int v = 0; v < 2; ++v) {
            QString* doel = &uitslag[v];
            const quint32* code = &g.uitslag[static_cast<size_t>(v) * n];
            for (size_t i = 0; i < n; ++i) ZetUitslag(doel[i], code[i], g.uitslagAnders, tellingen);
        }
    }
    if (g.butler && !g.viertallen) {  // as BerekenDatumScores leaves them
        if (spel == 1) st.DatumScores = QStringList{QString()};
        st.DatumScores << g.datums;
    }
    g.stempel = stempel;
    return true;
}

void BewaarGescoord(const Staat& st, GescoordSpel& g, int lijn, int spel, int rijen) {
    const talmoro::ScoreTabelT& sc = st.ScoreTabel;
    const auto n = static_cast<size_t>(rijen);
    g.scores.resize(2 * n);
    g.uitslag.resize(2 * n);
    g.uitslagAnders.clear();
    for (int r = 1; r <= rijen; ++r) {
        const auto i = static_cast<size_t>(r - 1);
        g.scores[i] = sc(lijn, spel, r, 5);
        g.scores[n + i] = sc(lijn, spel, r, 6);
        g.uitslag[i] = UitslagCode(sc(lijn, spel, r, 7), g.uitslagAnders);
        g.uitslag[n + i] = UitslagCode(sc(lijn, spel, r, 8), g.uitslagAnders);
    }
    g.datums = g.butler && !g.viertallen && !st.DatumScores.isEmpty() ? st.DatumScores.last() : QString();
    g.stempel = sc.stempel();
    g.gezet = true;
}

}  // namespace

bool HeeftVergelijkbaarSpel(const Staat& st, int lijn, int spellen) {
    const talmoro::ScoreTabelT& sc = st.ScoreTabel;
    for (int b = 1; b <= std::min(spellen, sc.bovenSpel()); ++b) {
        int scores = 0;
        for (int r = 1; sc.geldig(lijn, b, r, 5); ++r)
            if (SoortVan(sc(lijn, b, r, 5)) == Soort::Getal && ++scores >= 2) return true;
    }
    return false;
}

void BerekenSpelLijn(Staat& st, int lijn, int spel) {
    if (!st.ScoreTabel.geldig(lijn, spel, 0)) return;
    BerekenSpelLijn(st, lijn, spel, tlm::SysteemDecimaalTeken());
}

void BerekenSpelLijn(Staat& st, int lijn, int spel, QChar decimaal) {
    if (!st.ScoreTabel.geldig(lijn, spel, 0)) return;
    const int telling = LijnGetal(st, lijn, 3);
    const bool indiv = st.IndivSchema == 1;
    const int N = indiv ? tlm::RondGeheel((telling - st.IndivVariant) / 2.0) : telling;
    const int SpelTop = indiv ? 2 * (N / 2) - 2 : st.TopPerSpel;
    const bool butler = st.chkImpScores != 0;

    if (!indiv && !butler) {
        const QString regel = ZoekSplitsRegel(st.SplitsRegels, lijn, spel);
        if (!regel.isEmpty()) {
            TekstTabel& tabel = LeesSpel(st, lijn, spel, N);
            const int verwacht = TafelsSplitsing(N, st.LijnTabel.waarde(lijn, 15));
            BerekenSplitsSpel(tabel, regel, SpelTop, verwacht, decimaal);
            SchrijfSpel(st, lijn, spel, tabel, true);
            return;
        }
    }

    // A board scored before with the same scores and settings takes that result.
    GescoordSpel* kept = nullptr;
    int rijen = 0;
    if (!indiv) {
        GescoordSpel& g = GescoordVan(lijn, spel);
        VraagVooruit(st, lijn, spel);
        const bool viertallen = st.chkVTimps != 0;
        const int aantal = AantalOpSpel(st, spel);
        if (g.N != N || g.top != SpelTop || g.aantal != aantal || g.butler != butler ||
            g.viertallen != viertallen || g.decimaal != decimaal) {
            g = GescoordSpel{};
            g.N = N, g.top = SpelTop, g.aantal = aantal, g.butler = butler, g.viertallen = viertallen;
            g.decimaal = decimaal;
        }
        rijen = SpelRijen(st, lijn, spel, N);
        if (NeemGescoordOver(st, g, lijn, spel, rijen)) return;
        kept = &g;
    }

    TekstTabel& tabel = LeesSpel(st, lijn, spel, N);
    if (butler) {
        if (st.chkVTimps != 0)
            BerekenViertallenImps(tabel);
        else
            BerekenButlerImps(tabel, BerekenDatumScores(st, tabel, spel));
    } else {
        BerekenMPs(tabel, BordTop{SpelTop, st.TopPerSpel, AantalOpSpel(st, spel)}, decimaal);
    }
    SchrijfSpel(st, lijn, spel, tabel, false);
    if (kept) BewaarGescoord(st, *kept, lijn, spel, rijen);
}

void BerekenSpelTI(Staat& st, int /*lijn*/, int spel) {
    constexpr int kGroep = 1;
    if (!st.ScoreTabel.geldig(kGroep, spel, 0)) return;
    int N = 0;
    for (int l = 1; l <= st.LijnTabel.bovenRij(); ++l)
        if (st.TIlijnen.contains(QChar(64 + l))) N += LijnGetal(st, l, 3);
    TekstTabel& tabel = LeesSpel(st, kGroep, spel, N);
    if (st.chkImpScores != 0)
        BerekenButlerImps(tabel, BerekenDatumScores(st, tabel, spel));
    else
        BerekenMPs(tabel, BordTop{st.TopPerSpel, st.TopPerSpel, AantalOpSpel(st, spel)},
                   tlm::SysteemDecimaalTeken());
    SchrijfSpel(st, kGroep, spel, tabel, false);
}

void VulImpSchaal(Staat& st) { tlm::VulImpSchaal(st.ImpSchaal); }

}  // namespace mod1BerekenMPs
