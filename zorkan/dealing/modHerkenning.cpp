#include "modHerkenning.h"

#include "Getallen.h"
#include "Melding.h"
#include "Tekenvormen.h"
#include "vvKaartData.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using zorkan::Herkenning;

const char* const kHerkenKleurNamen[] = {"Klaveren", "Ruiten", "Harten", "Schoppen"};
const char* const kHerkenGeldigeWoorden = " Klaveren Ruiten Harten Schoppen 2 3 4 5 6 7 8 9 10 B V H A ";

int herkenGrijs(const Herkenning& h, float x, float y) {
    const qint32 kleur = h.pic1.Point(x, y);
    return h.GrijsModulo ? static_cast<int>(kleur % 256) : zorkan::Kleurwaarde(kleur);
}
bool herkenDonker(const Herkenning& h, float x, float y) { return herkenGrijs(h, x, y) < h.GrijsGrenswaarde; }
// The dark test of the scans: with a sensitivity offset the point below must be dark too.
bool herkenDonkerDubbel(const Herkenning& h, int grijs, float x, float y) {
    if (grijs >= h.GrijsGrenswaarde) return false;
    return h.GevoelOffset == 0.0f || herkenDonker(h, x, y + h.GevoelOffset);
}
bool herkenLoopt(float v, float eind, float stap) { return stap >= 0 ? v <= eind : v >= eind; }

// Half a pixel of the picture, in picture units: the step with which a scan's first hit is
// placed. The scans step a millimetre or more of the picture; a card that lies a pixel further
// would move their hits by a whole step, and every sample point with them.
constexpr float kHerkenFijn = static_cast<float>(zorkan::kMmPerPixel / 2);

// How a reading must hold. The sample points read as the card type's lists say: the first suit
// (the first rank) whose points all match. Another list comes near when it matches a little
// beside its place (kHerkenBuur, card units, each way) or misses one point only. The symbol's
// and the letter's box fit the set's print: length and half height at most kHerkenVakMarge more
// and kHerkenVakKorter less (blur takes the thin tips of a print), the letter's middle across
// the line within kHerkenMiddenMarge (card units). The picture's sign is held against every
// suit's (every rank's) own sign laid into that box with kHerkenVormRuimte (card units) of room
// each way, and the sign read must be the nearest of them by the margins below. The bounds and
// margins hold for faces of other prints under turns, blur, shear, zoom, noise and heavier or
// lighter strokes: such a face reads as its own card or not at all. The symbol's line slopes at
// most kHerkenMaxHelling; a slope under kHerkenGeenHelling is none.
constexpr float kHerkenBuur = 0.03f;
constexpr float kHerkenVakMarge = 0.3f, kHerkenVakKorter = 0.8f;
constexpr float kHerkenMiddenMarge = 0.45f;
constexpr float kHerkenVormRuimte = 0.15f;
// The outline comparison's word on a sign read by the sample points: its own deviation at most
// `grens`; every other sign compared at least `factor` times it plus `marge` beyond it, or, a
// sign whose list comes near the picture too, `nabijFactor` times it plus `nabijMarge`. Between
// two signs whose lists both (nearly) hold the outlines decide, and may do so by less; a sign
// whose list stays far must lie clearly further, for a face of another print can meet the few
// points of a list by its shape alone (a club of a heavy print meets a spade's).
struct HerkenOordeel {
    float grens, factor, marge, nabijFactor, nabijMarge;
};
constexpr HerkenOordeel kHerkenKleurOordeel{0.3f, 2.0f, 0.06f, 1.5f, 0.03f}, kHerkenRangOordeel{0.45f, 3.0f, 0.05f, 1.5f, 0.03f};
// A suit whose list holds nowhere where the scans laid it is looked for a little beside: the
// list moved by up to kHerkenNaastRingen steps of kHerkenNaastStap (card units) each way.
constexpr float kHerkenNaastStap = 0.1f;
constexpr int kHerkenNaastRingen = 2;
// The parts where two suits' signs differ decide too: the picture must ink the part where the
// suit read alone prints more than the part where the other suit alone prints (shares of those
// parts), by kHerkenVerschil against a suit whose list comes near the symbol too and by
// kHerkenVerschilVer against the others. A heavy club of another print inks the paper between
// its leaves where a spade's list wants ink and lies near the set's spade as a whole, but still
// inks where the set's club alone prints. Parts of fewer pixels than kHerkenVerschilMin say
// nothing.
constexpr float kHerkenVerschil = 0.3f, kHerkenVerschilVer = 0.15f;
constexpr int kHerkenVerschilMin = 12;
constexpr float kHerkenMaxHelling = 0.09f, kHerkenGeenHelling = 0.007f;
// The slope of the symbol's line is looked for within 6 degrees each way, in tenths of a degree.
constexpr double kHerkenMaxHoek = 6 * 3.14159265358979 / 180, kHerkenHoekStap = 0.1 * 3.14159265358979 / 180;
// A pixel weighs in the symbol's body by how far its grey lies below the threshold plus this.
constexpr int kHerkenGewichtBoven = 60;
// The gap between the symbol and the letter is at least this wide (card units).
constexpr float kHerkenGat = 0.4f;
// A letter is about as wide as the set prints it: the stretch of its sample points lies between
// these. Out of focus and turned, the thin ends of a letter (the tips of a 10's nought) come out
// lighter than the threshold and the letter measures narrower: the reading as a sharp print
// allows kHerkenRekMinOnscherp.
constexpr float kHerkenRekMin = 0.9f, kHerkenRekMax = 1.1f, kHerkenRekMinOnscherp = 0.85f;
// A picture shows a card when at least this many points of the threshold's line are dark and
// as many light: print on paper.
constexpr int kHerkenKaartPunten = 3;

// Places the first hit of a scan that ran from `begin` in steps of `stap` and met its test at
// `treffer`: the scan again over the step or two before it, in fine steps. The result is the
// first fine value that meets the test; the hit itself when it was the scan's first value.
template <class Test>
float herkenVerfijn(float begin, float treffer, float stap, float fijn, Test test) {
    if (treffer == begin) return treffer;
    float van = treffer - 2 * stap;
    if (stap > 0 ? van < begin : van > begin) van = begin;
    const float f = stap > 0 ? fijn : -fijn;
    for (float v = van; stap > 0 ? v < treffer : v > treffer; v += f)
        if (test(v)) return v;
    return treffer;
}

// Whether column x holds a dark point in the band y from a to b in steps (marking them).
bool herkenKolomDonker(Herkenning& h, float x, float a, float b, float stap) {
    for (float y = a; herkenLoopt(y, b, stap); y += stap) {
        const bool d = herkenDonker(h, x, y);
        if (h.ToonSamplesOmtrek) h.pic1.PSet(x, y, zorkan::modHerkenning::kMerkZwart);
        if (d) return true;
    }
    return false;
}

// Whether column x holds a dark point anywhere in the band y from a to b (a < b): every half
// pixel of it is looked at. The band under the court frame's top line crosses the rank letter's
// strokes askew; a thin stroke out of focus keeps a dark core of a pixel or two, which points a
// step of the band apart pass by. The marks stand at the band's steps of `stap`, up to the hit.
bool herkenBandDonker(Herkenning& h, float x, float a, float b, float stap) {
    float tot = b;
    bool donker = false;
    for (float y = a; y <= b && !donker; y += kHerkenFijn)
        if (herkenDonker(h, x, y)) {
            donker = true;
            tot = y;
        }
    // the marks after the looking: a black mark reads as print
    if (h.ToonSamplesOmtrek)
        for (float y = a; y <= tot; y += stap) h.pic1.PSet(x, y, zorkan::modHerkenning::kMerkZwart);
    return donker;
}

// Where the points of a sample list are laid: from x0 along the line through (x0, lijn) with
// slope `helling` (card units, y down), the x of each point stretched by `rek` and measured
// along the line, its y up from the line. With slope 0 a point (x, y) lies at
// (x0 + rek*|x|, lijn - y).
struct HerkenLigging {
    float x0 = 0, lijn = 0, helling = 0, rek = 1;
};

// Examines the sample points of list k laid as `l` (picture point s times the card point);
// true when every point matched. With `bewaar` SamplesDim holds the matching points. With
// `donkerGrens` above the threshold a point that must be dark is dark below that grey (a point
// that must be light still by the threshold).
bool herkenSamples(Herkenning& h, int k, float s, const HerkenLigging& l, bool bewaar = true, int donkerGrens = 0) {
    if (bewaar) h.SamplesDim = {};
    const float c = 1.0f / std::sqrt(1.0f + l.helling * l.helling), sn = l.helling * c;
    int n = 0, m = 0;
    const auto& lijst = h.kt.KXa[static_cast<size_t>(k)];
    for (int p = 1; p <= 20; ++p) {
        const float x = lijst[static_cast<size_t>(2 * p - 1)];
        const float y = lijst[static_cast<size_t>(2 * p)];
        if (x == 0.0f) break;
        ++n;
        const float u = l.rek * std::fabs(x);
        const float px = s * (l.x0 + u * c + y * sn);
        const float py = s * (l.lijn + u * sn - y * c);
        const bool donker = x > 0 && donkerGrens > h.GrijsGrenswaarde ? herkenGrijs(h, px, py) < donkerGrens : herkenDonker(h, px, py);
        if ((x > 0) == donker) {
            ++m;
            if (bewaar && n <= 30) {
                h.SamplesDim[static_cast<size_t>(n)][1] = x < 0 ? -px : px;
                h.SamplesDim[static_cast<size_t>(n)][2] = py;
            }
        } else if (!bewaar) {
            return false;
        }
    }
    return m == n;
}

float herkenVal(const QString& t) { return static_cast<float>(tlm::Val(t)); }

// Whether the picture shows a card: the frame of a court picture, or print and paper along the
// threshold's line.
bool herkenKaartGezien(const Herkenning& h) {
    return h.OmtrekGevonden == 1 || (h.DonkerOpLijn >= kHerkenKaartPunten && h.LichtOpLijn >= kHerkenKaartPunten);
}

// The end steps of a reading: the code from the text the reading left, yellow when it is one;
// whether a card lay there unread.
void herkenEindstappen(Herkenning& h) {
    h.GelezenKaartCode.clear();
    h.txtGelezenKaartGeel = false;
    const QString t = h.txtGelezenKaart.trimmed();
    const int spatie = t.indexOf(QLatin1Char(' '));
    const QString woorden = QLatin1String(kHerkenGeldigeWoorden);
    if (spatie >= 0 && woorden.contains(t.mid(spatie + 1)) && woorden.contains(t.left(spatie))) {
        h.txtGelezenKaartGeel = true;
        QString staart = t.right(2);
        staart.remove(QLatin1Char(' '));
        h.GelezenKaartCode = t.left(1).toUpper() + staart;
    }
    h.KaartNietGelezen = h.GelezenKaartCode.isEmpty() && herkenKaartGezien(h);
    h.FoutStatus = 0;
}

// Both edges of the print found, each with light paper beyond it on the centre line.
bool herkenOmtrekAannemelijk(const Herkenning& h) {
    const float W = h.pic1.W();
    const float Cy = h.pic1.Hgt() / 2 + h.kt.SymbPositie.F;
    if (h.LinkerRand < 2 || h.RechterRand == 0 || static_cast<float>(h.RechterRand) > W - 2) return false;
    for (float x = 0.5f; x < static_cast<float>(h.LinkerRand) - 1; x += 0.5f)
        if (herkenDonker(h, x, Cy)) return false;
    for (float x = static_cast<float>(h.RechterRand) + 1.5f; x < W; x += 0.5f)
        if (herkenDonker(h, x, Cy)) return false;
    return true;
}

// Whether list k matches a little beside where `l` lays it, any of the four ways.
bool herkenMatchtBij(Herkenning& h, int k, float s, const HerkenLigging& l, float d) {
    for (const auto& [dx, dy] : {std::pair{d, 0.0f}, {-d, 0.0f}, {0.0f, d}, {0.0f, -d}}) {
        HerkenLigging v = l;
        v.x0 += dx;
        v.lijn += dy + l.helling * dx;
        if (herkenSamples(h, k, s, v, false)) return true;
    }
    return false;
}

// How many points of list k fail where `l` lays it.
int herkenMissers(Herkenning& h, int k, float s, const HerkenLigging& l) {
    const float c = 1.0f / std::sqrt(1.0f + l.helling * l.helling), sn = l.helling * c;
    int mis = 0;
    const auto& lijst = h.kt.KXa[static_cast<size_t>(k)];
    for (int p = 1; p <= 20; ++p) {
        const float x = lijst[static_cast<size_t>(2 * p - 1)];
        const float y = lijst[static_cast<size_t>(2 * p)];
        if (x == 0.0f) break;
        const float u = l.rek * std::fabs(x);
        if ((x > 0) != herkenDonker(h, s * (l.x0 + u * c + y * sn), s * (l.lijn + u * sn - y * c))) ++mis;
    }
    return mis;
}

// Whether list k comes near the picture where `l` lays it: its points all match there or a
// little beside it, or all but one match there.
bool herkenKomtNabij(Herkenning& h, int k, float s, const HerkenLigging& l, float d) {
    return herkenMissers(h, k, s, l) <= 1 || herkenMatchtBij(h, k, s, l, d);
}

// A length or half height of the picture's sign against the set's.
bool herkenMaatPast(float gemeten, float eigen) { return gemeten <= eigen + kHerkenVakMarge && gemeten >= eigen - kHerkenVakKorter; }

int herkenAantalPunten(const Herkenning& h, int k) {
    const auto& lijst = h.kt.KXa[static_cast<size_t>(k)];
    int n = 0;
    while (n < 20 && lijst[static_cast<size_t>(2 * n + 1)] != 0.0f) ++n;
    return n;
}

// The greys of the picture's pixels as the build reads them, read straight from its rows;
// outside the picture light (255) for the motor-board build, -1 (dark) for the serial build.
// Made anew where it is used: marks drawn into the picture may move its rows.
class HerkenRaster {
public:
    explicit HerkenRaster(const Herkenning& h) : HerkenRaster(h.pic1.image(), h.GrijsModulo) {}
    // the picture `beeld` (of the format of pic1, kept alive by the caller) read as `h` reads
    HerkenRaster(const QImage& beeld, bool modulo)
        : m_bits(beeld.constBits()), m_bpl(beeld.bytesPerLine()), m_w(beeld.width()), m_h(beeld.height()),
          m_schuif(modulo ? 16 : 0), m_buiten(modulo ? -1 : 255) {}
    int grijs(int ix, int iy) const {
        if (ix < 0 || iy < 0 || ix >= m_w || iy >= m_h) return m_buiten;
        return static_cast<int>((reinterpret_cast<const QRgb*>(m_bits + iy * m_bpl)[ix] >> m_schuif) & 0xffu);
    }
    int breedte() const { return m_w; }
    // row iy (inside the picture) and the grey of one of its pixels
    const QRgb* rij(int iy) const { return reinterpret_cast<const QRgb*>(m_bits + iy * m_bpl); }
    int grijsVan(QRgb c) const { return static_cast<int>((c >> m_schuif) & 0xffu); }

private:
    const uchar* m_bits;
    qsizetype m_bpl;
    int m_w, m_h, m_schuif, m_buiten;
};

int herkenPixel(float kaart, float s) { return static_cast<int>(std::floor(static_cast<double>(s * kaart) / zorkan::kMmPerPixel)); }
float herkenKaart(float pixel, float s) { return static_cast<float>(pixel * zorkan::kMmPerPixel) / s; }

// The outer edges of the dark print in pixel column ix between the rows a and b: where the
// grey crosses the threshold going down from a and going up from b, between the centres of
// the last light and the first dark pixel (pixel units, a pixel's centre at iy + 0.5). False
// when the column holds no dark pixel there.
bool herkenKolomRanden(const Herkenning& h, const HerkenRaster& beeld, int ix, int a, int b, float& boven, float& onder) {
    const int t = h.GrijsGrenswaarde;
    auto kruising = [&](int licht, int donker) {
        const int gl = beeld.grijs(ix, licht), gd = beeld.grijs(ix, donker);
        const float f = gl > gd ? std::clamp(static_cast<float>(gl - t) / static_cast<float>(gl - gd), 0.0f, 1.0f) : 0.5f;
        return static_cast<float>(licht) + 0.5f + f * static_cast<float>(donker - licht);
    };
    int i = a;
    while (i <= b && beeld.grijs(ix, i) >= t) ++i;
    if (i > b) return false;
    int j = b;
    while (beeld.grijs(ix, j) >= t) --j;
    boven = i > a ? kruising(i - 1, i) : static_cast<float>(i);
    onder = j < b ? kruising(j + 1, j) : static_cast<float>(j + 1);
    return true;
}

// Out of focus a stroke's ink spreads over the paper beside it, and the threshold, near the
// ink's grey, meets the stroke well inside its edge: the letter's begin and end found by the
// threshold move inwards, and the sample points laid from them slide off the thin strokes at
// the letter's ends. The edge that a scan met at pixel column `rand` (the first column holding
// print as seen from the side `buiten`, -1 the left, +1 the right) is placed where the darkest
// grey of each column (rows a to b) crosses the middle between the ink's grey and the paper
// beside the letter, and where it crosses the threshold, both between pixel centres. The result
// is how many pixels the first lies beyond the second, less kHerkenScherpeRand: what an edge in
// focus gives at most, so that a sharp print keeps the edge the threshold finds.
constexpr float kHerkenScherpeRand = 0.8f;
constexpr int kHerkenRandBereik = 6;  // pixels looked at beyond the edge
float herkenVervaagdeRand(const Herkenning& h, const HerkenRaster& beeld, int rand, int buiten, int a, int b) {
    const int t = h.GrijsGrenswaarde, inkt = h.Inktgrijs;
    if (inkt <= 0 || a > b) return 0;
    auto donkerst = [&](int d) {  // the darkest grey of the column d pixels beyond the edge
        int g = 255;
        for (int iy = a; iy <= b; ++iy) g = std::min(g, beeld.grijs(rand + buiten * d, iy));
        return g;
    };
    std::array<int, kHerkenRandBereik + 1> p{};  // each column's darkest grey, measured once
    p[0] = donkerst(0);
    p[1] = donkerst(1);
    if (p[0] >= t || p[1] < t) return 0;
    int papier = p[1];
    for (int d = 2; d <= kHerkenRandBereik; ++d) {
        p[d] = donkerst(d);
        papier = std::max(papier, p[d]);
    }
    const int midden = (inkt + papier) / 2;
    if (midden <= t) return 0;
    // where the grey, rising from column d - 1 to column d, crosses v
    auto kruising = [&](int d, int v) {
        const int binnen = p[d - 1], buitenGrijs = p[d];
        return static_cast<float>(d - 1) + static_cast<float>(v - binnen) / static_cast<float>(std::max(1, buitenGrijs - binnen));
    };
    int d = 1;
    while (d < kHerkenRandBereik && p[d] < midden) ++d;
    if (p[d] < midden) return 0;
    return std::max(0.0f, kruising(d, midden) - kruising(1, t) - kHerkenScherpeRand);
}

// The line of the suit symbol as the picture shows it: every suit sign is mirrored about its
// line, and on a card that lies askew that line slopes.
struct HerkenAs {
    bool gemeten = false;
    float helling = 0;
    float half = 0;    // half the height of the symbol across its line (card units)
    float einde = 0;   // the symbol's last column (card units)
};

HerkenAs herkenMeetAs(const Herkenning& h, float s, float SB, float lijn, float band, float kortste) {
    HerkenAs as;
    const HerkenRaster beeld(h);
    const int a = herkenPixel(lijn - band, s), b = herkenPixel(lijn + band, s);
    auto kolomDonker = [&](int ix) {
        for (int iy = a; iy <= b; ++iy)
            if (beeld.grijs(ix, iy) < h.GrijsGrenswaarde) return true;
        return false;
    };
    // the symbol ends where the gap before the letter begins: light columns over a width of
    // kHerkenGat card units, not before most of the set's shortest sign (a thin stroke inside a
    // sign, blurred, may leave light columns)
    const int begin = herkenPixel(SB, s) + 1;
    const int gat = std::max(2, herkenPixel(kHerkenGat, s));
    const int breedte = beeld.breedte();
    const int vroegst = herkenPixel(SB + 0.6f * kortste, s);
    int eind = begin, licht = 0;
    for (int ix = begin; ix < breedte && (licht < gat || ix - gat <= vroegst); ++ix) {
        if (kolomDonker(ix)) {
            eind = ix;
            licht = 0;
        } else {
            ++licht;
        }
    }
    as.einde = herkenKaart(static_cast<float>(eind + 1), s);
    if (eind - begin < 8) return as;
    // The symbol's print as a body, each pixel weighed by how much darker than the threshold it
    // is. Mirrored about its line, the body has no moment across the line of odd order (xy,
    // x²y, y³ about its middle): the slope is the one at which those vanish, looked for to a
    // tenth of a degree within the slopes a card can have.
    std::vector<std::array<double, 3>> punten;  // x, y, weight
    float grootste = 0;
    // from a little left of where the scan met the symbol: on a card askew part of its foot
    // lies left of that column
    const int links = herkenPixel(SB - kHerkenGat, s);
    for (int ix = links; ix <= eind + 2; ++ix) {
        float boven = 0, onder = 0;
        if (herkenKolomRanden(h, beeld, ix, a, b, boven, onder)) grootste = std::max(grootste, onder - boven);
        for (int iy = a; iy <= b; ++iy) {
            const int w = h.GrijsGrenswaarde + kHerkenGewichtBoven - beeld.grijs(ix, iy);
            if (w > 0) punten.push_back({ix + 0.5, iy + 0.5, static_cast<double>(w)});
        }
    }
    double n = 0, mx = 0, my = 0;
    for (const auto& [x, y, w] : punten) {
        n += w;
        mx += w * x;
        my += w * y;
    }
    if (n <= 0) return as;
    mx /= n;
    my /= n;
    double m20 = 0, m11 = 0, m02 = 0, m30 = 0, m21 = 0, m12 = 0, m03 = 0;
    for (const auto& [x0, y0, w] : punten) {
        const double x = x0 - mx, y = y0 - my;
        m20 += w * x * x;
        m11 += w * x * y;
        m02 += w * y * y;
        m30 += w * x * x * x;
        m21 += w * x * x * y;
        m12 += w * x * y * y;
        m03 += w * y * y * y;
    }
    const double var = (m20 + m02) / n;
    auto scheefheid = [&](double hoek) {
        const double c = std::cos(hoek), sn = std::sin(hoek);
        const double a11 = -c * sn * m20 + (c * c - sn * sn) * m11 + c * sn * m02;
        const double a21 = -c * c * sn * m30 + (c * c * c - 2 * c * sn * sn) * m21 + (2 * c * c * sn - sn * sn * sn) * m12 + sn * sn * c * m03;
        const double a03 = -sn * sn * sn * m30 + 3 * sn * sn * c * m21 - 3 * sn * c * c * m12 + c * c * c * m03;
        constexpr double lambda = 0.1;  // the moments of third order weigh less: small flaws of a print move them most
        return (a11 * a11 / (var * var) + lambda * (a21 * a21 + a03 * a03) / (var * var * var)) / (n * n);
    };
    double beste = 0, laagste = scheefheid(0);
    for (double hoek = -kHerkenMaxHoek; hoek <= kHerkenMaxHoek + 1e-9; hoek += kHerkenHoekStap) {
        const double v = scheefheid(hoek);
        if (v < laagste) {
            laagste = v;
            beste = hoek;
        }
    }
    as.helling = static_cast<float>(std::tan(beste));
    as.gemeten = true;
    as.half = herkenKaart(grootste / 2, s) / std::sqrt(1.0f + as.helling * as.helling);
    return as;
}

// The rows of the letter's print across the line (card units, y down, relative to the line
// through (x0, lijn) with slope `helling`): its top and bottom over the columns xa to xb, each
// column looked at within `band` of the line. False when the columns hold no print.
bool herkenLetterVak(const Herkenning& h, float s, float xa, float xb, float x0, float lijn, float helling, float band, float& boven,
                     float& onder) {
    const HerkenRaster beeld(h);
    bool iets = false;
    boven = 1e9f;
    onder = -1e9f;
    for (int ix = herkenPixel(xa, s); ix <= herkenPixel(xb, s); ++ix) {
        const float x = herkenKaart(static_cast<float>(ix) + 0.5f, s);
        const float y = lijn + helling * (x - x0);
        float b = 0, o = 0;
        if (!herkenKolomRanden(h, beeld, ix, herkenPixel(y - band, s), herkenPixel(y + band, s), b, o)) continue;
        iets = true;
        boven = std::min(boven, herkenKaart(b, s) - y);
        onder = std::max(onder, herkenKaart(o, s) - y);
    }
    const float c = 1.0f / std::sqrt(1.0f + helling * helling);
    boven *= c;
    onder *= c;
    return iets;
}

// How a sign of the picture lies from each of a set's signs laid into the box where it was
// found, along the line as `l` lays the sample points (`vormen` in card units: x along the line,
// y up from it): the share of the picture's dark pixels there that lie off the sign by more than
// a little, plus the share of the sign's print that the picture leaves light by more than a
// little. The sign itself printed askew, blurred or a pixel off lies near 0; another sign, or a
// sign of another print, further. An empty sign gives -1.
// With `verschil`, also per pair of signs (a, b), at verschil[a * n + b]: the share of the part of
// a's print that lies off b's (by more than the room) that the picture inks. Where two signs
// differ, the picture's sign shows which it is: ink where one alone prints, paper where the
// other alone does. A part of fewer than kHerkenVerschilMin pixels gives -1.
std::vector<float> herkenVormAfwijkingen(const Herkenning& h, float s, const std::vector<QPainterPath>& vormen, const HerkenLigging& l,
                                         std::vector<float>* verschil = nullptr) {
    std::vector<float> uitkomst(vormen.size(), -1.0f);
    if (verschil) verschil->assign(vormen.size() * vormen.size(), -1.0f);
    const HerkenRaster beeld(h);
    const double k = s / zorkan::kMmPerPixel;
    const double c = 1.0 / std::sqrt(1.0 + static_cast<double>(l.helling) * l.helling), sn = l.helling * c;
    const QTransform naarBeeld(k * c, k * sn, k * sn, -k * c, k * l.x0 * (1 - c), k * (l.lijn - sn * l.x0));
    const int r = std::max(1, static_cast<int>(std::lround(kHerkenVormRuimte * k)));
    // one area for all signs: they lie in the same box
    QRect omvat;
    for (const QPainterPath& v : vormen)
        if (!v.isEmpty()) omvat |= naarBeeld.mapRect(v.controlPointRect()).toAlignedRect();
    const QRect gebied = omvat.adjusted(-2 * r, -2 * r, 2 * r, 2 * r) & h.pic1.image().rect();
    if (omvat.isEmpty() || gebied.isEmpty()) return uitkomst;
    const int w = gebied.width(), hg = gebied.height();
    // the signs and the picture's dark pixels as masks of the area, 64 pixels a word
    const int woorden = (w + 63) / 64;
    using Masker = std::vector<uint64_t>;
    const size_t n = static_cast<size_t>(woorden) * static_cast<size_t>(hg);
    Masker donker(n, 0);
    for (int y = 0; y < hg; ++y) {
        uint64_t* d = donker.data() + static_cast<size_t>(y) * static_cast<size_t>(woorden);
        const QRgb* foto = beeld.rij(gebied.top() + y) + gebied.left();
        for (int x = 0; x < w; ++x)
            if (beeld.grijsVan(foto[x]) < h.GrijsGrenswaarde) d[x >> 6] |= uint64_t{1} << (x & 63);
    }
    // A mask widened by r pixels each way; outside the area counts unset. Along a row the mask
    // shifted each way over up to r pixels, then the rows within r.
    auto schuif = [&](const uint64_t* rij, int d, int i) {  // word i of the row moved d pixels to the right
        const int heel = d >= 0 ? d / 64 : -((-d + 63) / 64), rest = d - heel * 64;
        const int j = i - heel;
        const uint64_t hier = j >= 0 && j < woorden ? rij[j] : 0, ervoor = j - 1 >= 0 && j - 1 < woorden ? rij[j - 1] : 0;
        return rest == 0 ? hier : (hier << rest) | (ervoor >> (64 - rest));
    };
    const uint64_t laatste = (w & 63) == 0 ? ~uint64_t{0} : (uint64_t{1} << (w & 63)) - 1;
    Masker rijen(n);
    auto verbreed = [&](const Masker& in, Masker& uit) {
        for (int y = 0; y < hg; ++y) {
            const uint64_t* van = in.data() + static_cast<size_t>(y) * static_cast<size_t>(woorden);
            uint64_t* naar = rijen.data() + static_cast<size_t>(y) * static_cast<size_t>(woorden);
            for (int i = 0; i < woorden; ++i) {
                uint64_t v = van[i];
                for (int d = 1; d <= r; ++d) v |= schuif(van, d, i) | schuif(van, -d, i);
                naar[i] = i == woorden - 1 ? v & laatste : v;
            }
        }
        for (int y = 0; y < hg; ++y)
            for (int i = 0; i < woorden; ++i) {
                uint64_t v = rijen[static_cast<size_t>(y * woorden + i)];
                for (int d = 1; d <= r; ++d)
                    for (const int yy : {y - d, y + d})
                        if (yy >= 0 && yy < hg) v |= rijen[static_cast<size_t>(yy * woorden + i)];
                uit[static_cast<size_t>(y * woorden + i)] = v;
            }
    };
    Masker breed(n), teken(n), ruim(n);
    verbreed(donker, breed);
    int nDonker = 0;
    for (size_t i = 0; i < n; ++i) nDonker += std::popcount(donker[i]);
    QImage masker(w, hg, QImage::Format_RGB32);
    std::vector<Masker> tekens(vormen.size()), ruimtes(vormen.size());
    for (size_t v = 0; v < vormen.size(); ++v) {
        if (vormen[v].isEmpty()) continue;
        masker.fill(0);
        {
            QPainter p(&masker);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setTransform(naarBeeld * QTransform::fromTranslate(-gebied.left(), -gebied.top()));
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawPath(vormen[v]);
        }
        std::fill(teken.begin(), teken.end(), uint64_t{0});
        for (int y = 0; y < hg; ++y) {
            const QRgb* rij = reinterpret_cast<const QRgb*>(masker.constScanLine(y));
            uint64_t* t = teken.data() + static_cast<size_t>(y) * static_cast<size_t>(woorden);
            for (int x = 0; x < w; ++x)
                if (rij[x] & 0xffu) t[x >> 6] |= uint64_t{1} << (x & 63);
        }
        verbreed(teken, ruim);
        int nTeken = 0, nBuiten = 0, nMist = 0;
        for (size_t i = 0; i < n; ++i) {
            nTeken += std::popcount(teken[i]);
            nBuiten += std::popcount(donker[i] & ~ruim[i]);
            nMist += std::popcount(teken[i] & ~breed[i]);
        }
        const float buiten = nDonker > 0 ? static_cast<float>(nBuiten) / static_cast<float>(nDonker) : 1.0f;
        const float mist = nTeken > 0 ? static_cast<float>(nMist) / static_cast<float>(nTeken) : 1.0f;
        uitkomst[v] = buiten + mist;
        if (verschil) {
            tekens[v] = teken;
            ruimtes[v] = ruim;
        }
    }
    if (verschil)
        for (size_t a = 0; a < vormen.size(); ++a)
            for (size_t o = 0; o < vormen.size(); ++o) {
                if (a == o || tekens[a].empty() || tekens[o].empty()) continue;
                int deel = 0, geinkt = 0;
                for (size_t i = 0; i < n; ++i) {
                    const uint64_t alleen = tekens[a][i] & ~ruimtes[o][i];
                    deel += std::popcount(alleen);
                    geinkt += std::popcount(alleen & donker[i]);
                }
                if (deel >= kHerkenVerschilMin) (*verschil)[a * vormen.size() + o] = static_cast<float>(geinkt) / static_cast<float>(deel);
            }
    return uitkomst;
}

// Whether the outline comparison lets sign `gekozen` stand among the signs van..tot that were
// compared (a deviation below 0: not compared), `nabij` marking those whose lists come near the
// picture too. A sign not compared is not read.
bool herkenVormStaatToe(const std::array<float, 20>& afwijking, int gekozen, int van, int tot, const std::array<bool, 20>& nabij,
                        const HerkenOordeel& m) {
    const float eigen = afwijking[static_cast<size_t>(gekozen)];
    if (eigen < 0 || eigen > m.grens) return false;
    for (int k = van; k <= tot; ++k) {
        const float ander = afwijking[static_cast<size_t>(k)];
        if (k == gekozen || ander < 0) continue;
        if (nabij[static_cast<size_t>(k)] ? ander < m.nabijFactor * eigen + m.nabijMarge : ander < m.factor * eigen + m.marge) return false;
    }
    return true;
}

// Every pixel's grey (the component the build reads) becomes the median of its 3 x 3
// neighbourhood, and the pixel that grey: a speck of camera noise inside the print or on the
// paper is gone, while the edges of the strokes stay where they are. The recognition reads
// single pixels, and one speck would end a scan or fail a sample point.
void herkenZonderSpikkels(QImage& img, bool rood) {
    if (img.format() != QImage::Format_RGB32 && img.format() != QImage::Format_ARGB32) img = img.convertToFormat(QImage::Format_RGB32);
    const int w = img.width(), hg = img.height();
    if (w < 3 || hg < 3) return;
    const int schuif = rood ? 16 : 0;  // QRgb holds blue in its low byte, red in the third
    std::vector<uint8_t> g(static_cast<size_t>(w) * static_cast<size_t>(hg));
    for (int y = 0; y < hg; ++y) {
        const QRgb* rij = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) g[static_cast<size_t>(y * w + x)] = static_cast<uint8_t>((rij[x] >> schuif) & 0xffu);
    }
    auto mediaan3 = [](int a, int b, int c) { return std::max(std::min(a, b), std::min(std::max(a, b), c)); };
    // per column of three its lowest, middle and highest value; the median of the nine is the
    // median of the highest low, the middle middle and the lowest high of three columns
    std::vector<int> laag(static_cast<size_t>(w)), mid(static_cast<size_t>(w)), hoog(static_cast<size_t>(w));
    for (int y = 1; y < hg - 1; ++y) {
        for (int x = 0; x < w; ++x) {
            int a = g[static_cast<size_t>((y - 1) * w + x)], b = g[static_cast<size_t>(y * w + x)], c = g[static_cast<size_t>((y + 1) * w + x)];
            if (a > b) std::swap(a, b);
            if (b > c) std::swap(b, c);
            if (a > b) std::swap(a, b);
            laag[static_cast<size_t>(x)] = a;
            mid[static_cast<size_t>(x)] = b;
            hoog[static_cast<size_t>(x)] = c;
        }
        QRgb* doel = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 1; x < w - 1; ++x) {
            const auto k = static_cast<size_t>(x);
            const int l = std::max(std::max(laag[k - 1], laag[k]), laag[k + 1]);
            const int m = mediaan3(mid[k - 1], mid[k], mid[k + 1]);
            const int h = std::min(std::min(hoog[k - 1], hoog[k]), hoog[k + 1]);
            const int v = mediaan3(l, m, h);
            doel[x] = qRgb(v, v, v);
        }
    }
}

}  // namespace

namespace zorkan::modHerkenning {

void Bepaal_Grijsgrens(Herkenning& h) {
    std::array<int, 256> n{};
    const float W = h.pic1.W(), Hgt = h.pic1.Hgt();
    const float yl = static_cast<float>(tlm::RondHalfEven(Hgt / 2)) + h.kt.SymbPositie.F;
    const long long xmax = tlm::RondHalfEven(W - 1);
    int eerste = 0, laatste = 0;
    for (long long x = 1; x <= xmax; x += 2) {
        const int v = herkenGrijs(h, static_cast<float>(x), yl);
        ++n[static_cast<size_t>(v)];
        if (x == 1) eerste = v;
        laatste = v;
    }
    h.lblGrijswaardeLR = QString::number(eerste) + QLatin1Char('-') + QString::number(laatste);
    int m = 0, beste = 0;
    for (int v = 1; v <= 125; ++v)
        if (n[static_cast<size_t>(v)] > beste) {
            beste = n[static_cast<size_t>(v)];
            m = v;
        }
    h.GrijsGrenswaarde = h.Speling + m;
    h.Inktgrijs = m;
    h.DonkerOpLijn = h.LichtOpLijn = 0;
    for (int v = 0; v < 256; ++v) (v < h.GrijsGrenswaarde ? h.DonkerOpLijn : h.LichtOpLijn) += n[static_cast<size_t>(v)];
    h.Label18 = h.Label19 = QString::number(m);
    if (!h.optGW1) {
        h.lblGrijsGrenswaarde = QString::number(h.GrijsGrenswaarde);
    } else {
        const int e = std::min(eerste, laatste);
        h.lblGrijsGrenswaarde = QString::number((e + m) / 2.0);
        h.Label24 = QString::number((e - m) / 2.0);
    }
}

void Bepaal_Omtreklijn(Herkenning& h) {
    h.OmtrekGevonden = 0;
    const float W = h.pic1.W(), Hgt = h.pic1.Hgt();
    const bool merk = h.ToonSamplesOmtrek;
    // top band: rows with dark print from y 6 on
    float y0 = 6;
    for (float y = 6; y <= 30; y += 2) {
        y0 = y;
        bool gevonden = false;
        for (float x = 1; x <= W - 20; x += 3) {
            const bool d = herkenDonker(h, x, y);
            if (merk) h.pic1.PSet(x, y, kMerkZwart);
            if (d) {
                gevonden = true;
                break;
            }
        }
        if (!gevonden) break;
    }
    const float s = y0 + 1;
    std::array<float, 5> yk{};
    for (int k = 1; k <= 4; ++k) {
        const float xk = (W / 2 - 30) + static_cast<float>(k - 1) * 50.0f / 3.0f;
        for (float y = s; y <= Hgt / 2 + 10; y += 0.8f) {
            const bool d = herkenDonker(h, xk, y);
            if (merk) h.pic1.PSet(xk, y, kMerkZwart);
            if (d) {
                yk[static_cast<size_t>(k)] = y;
                break;
            }
        }
    }
    for (int k = 1; k <= 4; ++k)
        if (yk[static_cast<size_t>(k)] == 0.0f) return;
    for (int k = 1; k < 4; ++k)
        if (std::fabs(yk[static_cast<size_t>(k + 1)] - yk[static_cast<size_t>(k)]) > 1.0f) return;
    h.OmtrekGevonden = 1;
    const float L = std::max(std::max(yk[1], yk[2]), std::max(yk[3], yk[4]));
    // right edge region
    float xa = W - 0.5f;
    for (float x = W - 0.5f; x >= W - 30; x -= 2) {
        xa = x;
        if (!herkenKolomDonker(h, x, Hgt - 12, Hgt - 35, -3)) break;
    }
    // The left side of the picture's frame is a thin line. Out of focus its ink spreads over the
    // paper beside it and its darkest pixel may stay above the threshold: then the scan would
    // run past it to the letter, and the masks would cover the letter. So the row is looked at
    // pixel by pixel, and a point counts as the line when it is dark or when its grey lies
    // below the middle between the ink's grey (the most frequent dark grey of the threshold)
    // and the lightest paper the scan has passed.
    const int inkt = h.Inktgrijs;
    int papier = 0;
    float xb = xa - 1;
    for (float x = xa - 1; x >= xa - 40; x -= kHerkenFijn) {
        xb = x;
        const int g = herkenGrijs(h, x, Hgt / 2 + 10);
        if (merk) h.pic1.PSet(x, Hgt / 2 + 10, kMerkZwart);
        papier = std::max(papier, g);
        if (g < h.GrijsGrenswaarde || 2 * g < papier + inkt) break;
    }
    float xc = xb - 20;
    for (float x = xb - 20; x >= xb - 40; x -= 2) {
        xc = x;
        if (!herkenBandDonker(h, x, L + 4, L + 18, 1.5f)) break;
    }
    float xd = xc - 2;
    for (float x = xc - 2; x >= xc - 40; x -= 1) {
        xd = x;
        if (herkenBandDonker(h, x, L + 4, L + 18, 1.5f)) break;
    }
    float xe = xd - 15;
    for (float x = xd - 15; x >= xd - 30; x -= 0.5f) {
        xe = x;
        if (!herkenBandDonker(h, x, L + 4, L + 18, 1.5f)) break;
    }
    if (!merk) {
        h.pic1.Vul(0, 0, W, L + 1.6f, kMaskerGrijs);
        h.pic1.Vul(0, L + 1, xe - 0.5f, Hgt, kMaskerGrijs);
        h.pic1.Vul(xb - 1.5f, L + 1.5f, W, Hgt, kMaskerGrijs);
    }
}

void Bepaal_Lensvergroting(Herkenning& h) {
    h.LinkerRand = 0;
    h.RechterRand = 0;
    const SymbPositieVelden& p = h.kt.SymbPositie;
    const float W = h.pic1.W(), Hgt = h.pic1.Hgt();
    const float Cy = Hgt / 2 + p.F;
    const float a = p.H == 1 ? Cy - p.G1 : Cy + p.G1;
    const float b = p.H == 1 ? Cy + p.G1 : Cy - p.G1;
    const float stap = p.H == 1 ? h.BandStap : -h.BandStap;
    auto donker = [&](float x, float y) {
        return herkenDonker(h, x, y) && (h.GevoelOffset == 0.0f || herkenDonker(h, x, y + h.GevoelOffset));
    };
    auto kolom = [&](float x) {
        for (float y = a; herkenLoopt(y, b, stap); y += stap) {
            if (h.ToonLensvergroting) h.pic1.PSet(x, y, kMerkZwart);
            if (donker(x, y)) return true;
        }
        return false;
    };
    // the same column probed at every half pixel of the band
    auto kolomFijn = [&](float x) {
        for (float y = std::min(a, b); y <= std::max(a, b); y += kHerkenFijn)
            if (donker(x, y)) return true;
        return false;
    };
    float links = 0, rechts = 0;
    for (float x = 1; x <= 40; x += 1)
        if (kolom(x)) {
            h.LinkerRand = tlm::RondGeheel(x);
            links = herkenVerfijn(1, x, 1, kHerkenFijn, kolomFijn);
            break;
        }
    for (float x = W - 1; x >= 50; x -= 1)
        if (kolom(x)) {
            h.RechterRand = tlm::RondGeheel(x);
            rechts = herkenVerfijn(W - 1, x, -1, kHerkenFijn, kolomFijn);
            break;
        }
    h.LinkerRandFijn = links;
    h.RechterRandFijn = rechts;
    if (p.A == 0.0f) h.Lensvergroting = 0;
    // Both edges found: the print's width from its edges placed to the pixel, plus the one
    // picture unit by which the whole-unit bounds measure a print wider on average; so the
    // magnification no longer jumps when the card moves a pixel over a whole unit.
    else if (links > 0 && rechts > 0) h.Lensvergroting = (rechts - links + 1) / p.A;
    else h.Lensvergroting = static_cast<float>((h.RechterRand + 1) - (h.LinkerRand - 1)) / p.A;
}

void ToonSamplesDim(Herkenning& h) {
    for (size_t k = 1; k <= 30; ++k) {
        const float x0 = h.SamplesDim[k][1], y = h.SamplesDim[k][2];
        const QRgb kleur = x0 >= 0 ? kMerkGrijs : kMerkZwart;
        const float x = std::fabs(x0);
        h.pic1.PSet(x, y, kleur);
        if (!h.SampleStip) {
            h.pic1.PSet(x + 0.25f, y, kleur);
            h.pic1.PSet(x - 0.25f, y, kleur);
            h.pic1.PSet(x, y - 0.25f, kleur);
            h.pic1.PSet(x, y + 0.25f, kleur);
        }
    }
}

void LeesKaart(Herkenning& h) {
    const SymbPositieVelden& p = h.kt.SymbPositie;
    h.FaseNr = 0;
    h.KaartNietGelezen = false;
    h.Vormafwijking.fill(-1.0f);
    h.lblGrijswaardeLR.clear();
    h.GevoelOffset = herkenVal(h.GevoelOffsetTekst);
    herkenZonderSpikkels(h.pic1.image(), h.GrijsModulo);
    Bepaal_Grijsgrens(h);
    h.FaseNr = 1;
    const float W = h.pic1.W(), Hgt = h.pic1.Hgt();
    h.pic1.Vul(0, 0, W, 12, kMaskerGrijs);
    if (h.kt.KaartsoortNr == 3) Bepaal_Omtreklijn(h);
    h.FaseNr = 2;
    if (p.A > 0) Bepaal_Lensvergroting(h);
    else h.Lensvergroting = 0;
    // A magnification of 0 or less means no print was measured: no card can be read. When the
    // picture does show a card (the frame of a court picture, or print and paper along the
    // threshold's line), the card lies there but its print did not come out dark enough or
    // sharp enough: the message says what to try instead of asking for a card.
    if (h.Lensvergroting <= 0.0f) {
        h.GelezenKaartCode.clear();
        h.KaartNietGelezen = herkenKaartGezien(h);
        if (h.KaartNietGelezen)
            h.meldingen.waarschuwing(QStringLiteral("De Lens-vergroting kan niet worden bepaald, maar er ligt wel een kaart in het kaartvak.\r\n\r\n") +
                                     LeesAdvies(h.Speling));
        else
            h.meldingen.waarschuwing(QStringLiteral("De Lens-vergroting kan niet worden bepaald.\r\nEr moet een kaart in het kaartvak liggen!"));
        return;
    }
    h.FaseNr = 3;
    h.FoutStatus = 0;
    h.txtGelezenKaart.clear();
    h.lblPogingnr.clear();
    h.GelezenKaartCode.clear();
    h.SymboolBegin = h.SymboolEinde = h.LetterBegin = h.LetterEinde = 0;
    // A card lies on light paper: its print begins after a light margin on the left and ends
    // before one on the right. A frame that is dark at its edge, or holds no print, is no card.
    if (!herkenOmtrekAannemelijk(h)) {
        herkenEindstappen(h);
        return;
    }
    const float s = h.Lensvergroting;
    const float Cy = Hgt / 2 + p.F;

    // stage 4: symbol begin
    float SB = 0, yhit = 0;
    {
        bool klaar = false;
        const float a = Cy + p.G2 * s, b = Cy - p.G2 * s, stap = -h.SymbStapY * s;
        const float begin = h.LinkerRand / s - 0.6f;
        for (float X = begin; X <= h.LinkerRand / s + 3 && !klaar; X += h.SymbStapX) {
            float y = a;
            for (; y >= b; y += stap) {
                const int g = herkenGrijs(h, s * X, y);
                if (h.ToonTestlijn) h.pic1.PSet(s * X, y, kMerkZwart);
                if (herkenDonkerDubbel(h, g, s * X, y)) {
                    SB = X;
                    klaar = true;
                    break;
                }
            }
            yhit = y;
        }
        // the symbol's left end placed to the pixel, with the row where it was hit
        if (klaar)
            SB = herkenVerfijn(begin, SB, h.SymbStapX, kHerkenFijn / s, [&](float X) {
                for (float y = a; y >= b; y -= kHerkenFijn)
                    if (herkenDonkerDubbel(h, herkenGrijs(h, s * X, y), s * X, y)) {
                        yhit = y;
                        return true;
                    }
                return false;
            });
    }
    h.SymboolBegin = SB;
    h.FaseNr = 4;

    // stage 5: horizontal line through the symbol and its right end
    const float PX = SB + p.E1;
    auto merk = [&](float x, float y, QRgb kleur) {
        if (h.ToonTestlijn) h.pic1.PSet(x, y, kleur);
    };
    h.HorLijnSymb = 0;
    // the edges of the symbol's stroke along column PX, each placed to the pixel
    const float fijn = kHerkenFijn / s;
    const auto licht = [&](float Y) { return herkenGrijs(h, s * PX, s * Y) > h.GrijsGrenswaarde; };
    if (p.E0 == 0) {
        const float Y0 = yhit / s;
        float Yd = 0, Yu = 0;
        for (float Y = Y0; Y <= Y0 + p.G3; Y += 0.1f) {
            const int g = herkenGrijs(h, s * PX, s * Y);
            merk(s * PX, s * Y, kMerkGrijs);
            if (g > h.GrijsGrenswaarde) {
                Yd = herkenVerfijn(Y0, Y, 0.1f, fijn, licht);
                break;
            }
        }
        for (float Y = Y0 - 0.1f; Y >= Y0 - p.G3; Y -= 0.1f) {
            const int g = herkenGrijs(h, s * PX, s * Y);
            merk(s * PX, s * Y, kMerkGrijs);
            if (g > h.GrijsGrenswaarde) {
                Yu = herkenVerfijn(Y0 - 0.1f, Y, -0.1f, fijn, licht);
                break;
            }
        }
        h.HorLijnSymb = (Yd + Yu) / 2;
    } else {
        const float Y0 = 15 / s;
        float Yt = 0, Yb = 0;
        for (float Y = Y0; Y <= Y0 + 20; Y += 0.07f * p.G2) {
            const int g = herkenGrijs(h, s * PX, s * Y);
            merk(s * PX, s * Y, kMerkZwart);
            if (g < h.GrijsGrenswaarde) {
                Yt = herkenVerfijn(Y0, Y, 0.07f * p.G2, fijn,
                                   [&](float v) { return herkenGrijs(h, s * PX, s * v) < h.GrijsGrenswaarde; });
                break;
            }
        }
        for (float Y = Yt + 0.1f; Y <= Yt + 15; Y += 0.07f) {
            const int g = herkenGrijs(h, s * PX, s * Y);
            merk(s * PX, s * Y, kMerkGrijs);
            if (g > h.GrijsGrenswaarde) {
                // the last dark point above the first light one
                Yb = herkenVerfijn(Yt + 0.1f, Y, 0.07f, fijn, licht) - fijn;
                break;
            }
        }
        h.HorLijnSymb = (Yt + Yb) / 2;
    }
    float SE = 0;
    for (float X = PX + 0.4f; X <= PX + 6; X += 0.1f) {
        const int g = herkenGrijs(h, s * X, s * h.HorLijnSymb);
        merk(s * X, s * h.HorLijnSymb - 0.3f, kMerkGrijs);
        if (g >= h.GrijsGrenswaarde) {
            SE = herkenVerfijn(PX + 0.4f, X, 0.1f, fijn,
                               [&](float v) { return herkenGrijs(h, s * v, s * h.HorLijnSymb) >= h.GrijsGrenswaarde; });
            break;
        }
    }
    h.SymboolEinde = SE;
    h.FaseNr = 5;

    // The symbol's line as the picture shows it: through the probe column at the height found
    // above, with the slope of the symbol's middles. The sample points of suit and rank are
    // laid along it, so a card that lies a little askew is read as it lies.
    const auto& vakken = h.kt.Tekenvakken;
    float kleurBand = 0, rangBand = 0;
    for (int c = 16; c <= 19; ++c) kleurBand = std::max(kleurBand, vakken[static_cast<size_t>(c)].half);
    for (int r = 2; r <= 14; ++r)
        rangBand = std::max(rangBand, vakken[static_cast<size_t>(r)].half + std::fabs(vakken[static_cast<size_t>(r)].midden));
    const bool beschreven = kleurBand > 0 && rangBand > 0;
    float kortste = 0;
    for (int c = 16; c <= 19; ++c) {
        const float l = vakken[static_cast<size_t>(c)].lengte;
        if (l > 0 && (kortste == 0 || l < kortste)) kortste = l;
    }
    const HerkenAs as = SB > 0 ? herkenMeetAs(h, s, SB, h.HorLijnSymb, kleurBand + 1.0f, kortste) : HerkenAs{};
    // a slope within what the measure can tell from none counts as none
    const float helling = as.gemeten && std::fabs(as.helling) > kHerkenGeenHelling ? as.helling : 0.0f;
    const auto lijnBij = [&](float x) { return h.HorLijnSymb + helling * (x - PX); };
    h.SymboolHelling = helling;
    h.SymboolRechts = as.einde;
    h.SymboolHalf = as.half;

    // stage 6: suit
    int kleur = 0;
    const HerkenLigging kleurLigging0{SB, lijnBij(SB), helling, 1.0f};
    HerkenLigging kleurLigging = kleurLigging0;
    for (int c = 16; c <= 19; ++c)
        if (herkenSamples(h, c, s, kleurLigging)) {
            if (h.ToonSamples1) ToonSamplesDim(h);
            kleur = c;
            break;
        }
    // A sign that lies a little beside where the scans put it (the foot of another print, a
    // card a little askew): the lists laid beside, nearest first, in the order of the suits.
    for (int ring = 1; ring <= kHerkenNaastRingen && kleur == 0; ++ring)
        for (int ix = -ring; ix <= ring && kleur == 0; ++ix)
            for (int iy = -ring; iy <= ring && kleur == 0; ++iy) {
                if (std::max(std::abs(ix), std::abs(iy)) != ring) continue;
                HerkenLigging v = kleurLigging0;
                v.x0 += static_cast<float>(ix) * kHerkenNaastStap;
                v.lijn += (static_cast<float>(iy) + helling * static_cast<float>(ix)) * kHerkenNaastStap;
                for (int c = 16; c <= 19; ++c)
                    if (herkenSamples(h, c, s, v)) {
                        if (h.ToonSamples1) ToonSamplesDim(h);
                        kleur = c;
                        kleurLigging = v;
                        break;
                    }
            }
    // The other suits whose lists come near the symbol too: between those and the suit read the
    // outline comparison below decides.
    std::array<bool, 20> kleurNabij{};
    if (kleur != 0) {
        const auto bewaard = h.SamplesDim;
        for (int c = 16; c <= 19; ++c) kleurNabij[static_cast<size_t>(c)] = c != kleur && herkenKomtNabij(h, c, s, kleurLigging, kHerkenBuur);
        h.SamplesDim = bewaard;
    }
    // The symbol must be as long and as high as the set prints that suit, on a line that slopes
    // little.
    if (SB == 0.0f || SE == 0.0f) kleur = 0;
    if (kleur != 0 && beschreven) {
        const Tekenvak& v = vakken[static_cast<size_t>(kleur)];
        const float lengte = (as.einde - SB) * std::sqrt(1.0f + helling * helling);
        if (!as.gemeten || std::fabs(as.helling) > kHerkenMaxHelling ||
            !herkenMaatPast(lengte, v.lengte) || !herkenMaatPast(as.half, v.half))
            kleur = 0;
    }
    // The symbol held against every suit's own sign, laid into the box where it was found: the
    // suit read must be the nearest, clearly so against a suit whose list stays far.
    if (kleur != 0 && beschreven) {
        const QRectF vak(SB, -as.half, as.einde - SB, 2 * as.half);
        std::vector<QPainterPath> vormen;
        for (int c = 16; c <= 19; ++c) {
            const QPainterPath eigen = zorkan::KleurVorm(h.kt, c);
            const QRectF b = eigen.boundingRect();
            vormen.push_back(b.isEmpty() || vak.isEmpty() ? QPainterPath()
                                                          : (QTransform::fromTranslate(-b.left(), -b.top()) *
                                                             QTransform::fromScale(vak.width() / b.width(), vak.height() / b.height()) *
                                                             QTransform::fromTranslate(vak.left(), vak.top()))
                                                                .map(eigen));
        }
        std::vector<float> verschil;
        const std::vector<float> afwijking = herkenVormAfwijkingen(h, s, vormen, kleurLigging0, &verschil);
        for (int c = 16; c <= 19; ++c) h.Vormafwijking[static_cast<size_t>(c)] = afwijking[static_cast<size_t>(c - 16)];
        // the parts where the suit read and each other suit differ must say the suit read
        h.VormVerschil = {};
        bool onderscheiden = true;
        for (int c = 16; c <= 19; ++c) {
            if (c == kleur) continue;
            const float eigen = verschil[static_cast<size_t>((kleur - 16) * 4 + (c - 16))];
            const float ander = verschil[static_cast<size_t>((c - 16) * 4 + (kleur - 16))];
            h.VormVerschil[static_cast<size_t>(c)] = {eigen, ander};
            if (eigen >= 0 && ander >= 0 && eigen < ander + (kleurNabij[static_cast<size_t>(c)] ? kHerkenVerschil : kHerkenVerschilVer))
                onderscheiden = false;
        }
        if (!onderscheiden || !herkenVormStaatToe(h.Vormafwijking, kleur, 16, 19, kleurNabij, kHerkenKleurOordeel)) kleur = 0;
    }
    if (kleur != 0) {
        h.FaseNr = 6;
        auto kolomScan = [&](float X) {
            for (float Y = h.HorLijnSymb + p.G4; Y >= h.HorLijnSymb - p.G4; Y -= h.LetterStapY) {
                const int g = herkenGrijs(h, s * X, s * Y);
                merk(s * X, s * Y, kMerkZwart);
                if (herkenDonkerDubbel(h, g, s * X, s * Y)) return true;
            }
            return false;
        };
        // the same column probed at every half pixel, for placing a hit
        auto kolomFijn = [&](float X) {
            for (float Y = h.HorLijnSymb + p.G4; Y >= h.HorLijnSymb - p.G4; Y -= fijn)
                if (herkenDonkerDubbel(h, herkenGrijs(h, s * X, s * Y), s * X, s * Y)) return true;
            return false;
        };
        // the picture before the marks of the letter's scans
        const QImage schoon = h.ToonTestlijn ? h.pic1.image().copy() : QImage();
        // stage 7: letter begin
        const float X0 = SE + h.kt.letterOffset(kleur);
        float LB = 0;
        bool lichtVoorLetter = false;  // a light column before the letter: the scan began outside the print
        for (float X = X0 + 0.2f; X <= X0 + 6; X += h.LetterStapX)
            if (kolomScan(X)) {
                LB = herkenVerfijn(X0 + 0.2f, X, h.LetterStapX, fijn, kolomFijn);
                lichtVoorLetter = LB > X0 + 0.2f;
                break;
            }
        h.LetterBegin = LB;
        h.FaseNr = 7;
        // stage 8: letter end
        float LE = 0;
        for (float X = h.RechterRand / s + 0.5f; X >= h.RechterRand / s - 3; X -= h.LetterStapX)
            if (kolomScan(X)) {
                LE = herkenVerfijn(h.RechterRand / s + 0.5f, X, -h.LetterStapX, fijn, kolomFijn);
                break;
            }
        h.LetterEinde = LE;
        h.FaseNr = 8;
        // The letter's print across the line: where its top and bottom lie against the line.
        float boven = 0, onder = 0, letterHalf = 0, letterMidden = 0;  // y up from the line
        bool vakGemeten = false;
        const auto meetLetterVak = [&] {
            vakGemeten = beschreven && LB > 0 && LE > LB &&
                         herkenLetterVak(h, s, LB, LE, PX, h.HorLijnSymb, helling, rangBand + 1.5f, boven, onder);
            h.LetterBoven = vakGemeten ? boven : 0;
            h.LetterOnder = vakGemeten ? onder : 0;
            letterHalf = (onder - boven) / 2;
            letterMidden = -(onder + boven) / 2;
        };
        meetLetterVak();
        // stage 9: rank
        int van = 2, tot = 14;
        if (h.kt.KaartsoortNr == 3) {
            van = h.OmtrekGevonden == 1 ? 11 : 2;
            tot = h.OmtrekGevonden == 1 ? 14 : 10;
        }
        static const float verschuiving[] = {0, 0, -0.3f, 0.3f, -0.7f, 0.7f};
        // A rank can be the letter only when its box fits the letter's print: as high as the
        // set prints it, its middle as far from the line (without a description of the print,
        // every rank fits). The first such rank and attempt, in the order of the search, whose
        // points all match is the reading.
        auto rangPast = [&](int r) {
            if (!beschreven) return true;
            const Tekenvak& v = vakken[static_cast<size_t>(r)];
            return vakGemeten && herkenMaatPast(letterHalf, v.half) &&
                   std::fabs(letterMidden - v.midden) <= kHerkenMiddenMarge;
        };
        auto ligging = [&](int r, int w) {
            const float d = verschuiving[std::min(w, 5)];
            return HerkenLigging{LB, lijnBij(LB) + d, helling, (LE - LB - 0.2f) / h.kt.letterBreedte(r)};
        };
        float rekMin = kHerkenRekMin;
        auto rekPast = [&](int r) {
            const float rek = (LE - LB - 0.2f) / h.kt.letterBreedte(r);
            return LB > 0 && LE > LB && rek >= rekMin && rek <= kHerkenRekMax;
        };
        QString rangTekst;
        int poging = 0;
        int rang = 0, rangPoging = 0;
        bool bekeken = false;  // the sample view stopped a rank's attempts
        // The search of the rank; a point that must be dark is dark below `donkerGrens` (0: below
        // the threshold).
        const auto zoekRang = [&](int donkerGrens) {
            for (int r = van; r <= tot && rangTekst.isEmpty(); ++r) {
                for (int w = 1; w <= p.I; ++w) {
                    poging = w;
                    const HerkenLigging l = ligging(r, w);
                    const bool alle = herkenSamples(h, r, s, l, true, donkerGrens);
                    if (donkerGrens == 0 && h.ToonSamples && herkenVal(h.SampleLetter) == static_cast<float>(r) &&
                        herkenVal(h.SamplePoging) == static_cast<float>(w)) {
                        ToonSamplesDim(h);
                        bekeken = true;
                        break;
                    }
                    if (alle && rangPast(r)) {
                        h.lblLeestijd = QString::number((h.tik ? h.tik() : 0) - h.StartTik);
                        if (h.ToonSamples1) ToonSamplesDim(h);
                        rangTekst = r <= 10 ? QString::number(r) : QString(QLatin1Char("BVHA"[r - 11]));
                        rang = r;
                        rangPoging = w;
                        break;
                    }
                }
                if (!rangTekst.isEmpty()) break;
                poging = p.I + 1;
            }
            // A letter whose scan began on dark print was not found from its begin: the
            // symbol's end was taken too early (a light speck inside it) and the letter begin
            // lies inside the symbol. Likewise a letter about as wide as the set prints it;
            // without its begin or end the letter was not found at all.
            if (!lichtVoorLetter || (rang != 0 && !rekPast(rang))) {
                rangTekst.clear();
                rang = 0;
            }
        };
        zoekRang(0);
        // Out of focus the ink of a thin stroke spreads over the paper beside it: only a narrow
        // core stays darker than the threshold, the letter's begin and end move inwards, and the
        // sample points laid from them slide off the thin strokes at the letter's ends or lie
        // beside the core. When no rank was read, the letter is read once more as a sharp print
        // would show it: its edges where the grey crosses the middle between the ink and the
        // paper (herkenVervaagdeRand), its width a little narrower allowed, and a point that
        // must be dark dark below that middle, where the stroke lies in focus (a point that must
        // be light still by the threshold). What that reading finds must stand out in the
        // outline comparison against every other rank by the margins for a rank whose list
        // stays far. Not while the sample view shows the points of an attempt.
        bool opMidden = false;
        if (rangTekst.isEmpty() && !bekeken && lichtVoorLetter && beschreven && vakGemeten && h.Inktgrijs > 0 && LB > 0 && LE > LB) {
            const HerkenRaster beeld(h.ToonTestlijn ? schoon : h.pic1.image(), h.GrijsModulo);
            const int a = herkenPixel(h.HorLijnSymb - p.G4, s), b = herkenPixel(h.HorLijnSymb + p.G4, s);
            const float pixel = static_cast<float>(kMmPerPixel) / s;
            LB -= pixel * herkenVervaagdeRand(h, beeld, herkenPixel(LB, s), -1, a, b);
            LE += pixel * herkenVervaagdeRand(h, beeld, herkenPixel(LE, s), 1, a, b);
            h.LetterBegin = LB;
            h.LetterEinde = LE;
            meetLetterVak();
            rekMin = kHerkenRekMinOnscherp;
            int papier = 0;
            for (int ix = herkenPixel(LB - kHerkenGat, s); ix <= herkenPixel(LE + kHerkenGat, s); ++ix)
                for (int iy = a; iy <= b; ++iy)
                    papier = std::max(papier, beeld.grijs(ix, iy));
            const int midden = (h.Inktgrijs + papier) / 2;
            if (midden > h.GrijsGrenswaarde && vakGemeten) {
                zoekRang(midden);
                opMidden = !rangTekst.isEmpty();
            }
        }
        // The other ranks whose box fits and whose lists come near the letter in any attempt:
        // between those and the rank read the outline comparison decides. Without a
        // description of the print there is no outline to decide by: another rank that
        // matches, or matches a little beside, undoes the reading, except a later rank with a
        // shorter list (a 3 of the duplimate set also meets the few points of its 6), where the
        // rank tried first holds.
        std::array<bool, 20> rangNabij{};
        if (!rangTekst.isEmpty() && !opMidden) {
            const auto bewaard = h.SamplesDim;
            const int punten = herkenAantalPunten(h, rang);
            for (int r = van; r <= tot && !rangTekst.isEmpty(); ++r) {
                if (r == rang || !rekPast(r) || !rangPast(r)) continue;
                if (!beschreven && r > rang && herkenAantalPunten(h, r) < punten) continue;
                for (int w = 1; w <= p.I; ++w) {
                    const HerkenLigging l = ligging(r, w);
                    if (beschreven ? herkenKomtNabij(h, r, s, l, kHerkenBuur)
                                   : herkenSamples(h, r, s, l, false) || herkenMatchtBij(h, r, s, l, kHerkenBuur)) {
                        rangNabij[static_cast<size_t>(r)] = true;
                        break;
                    }
                }
                if (!beschreven && rangNabij[static_cast<size_t>(r)]) rangTekst.clear();
            }
            h.SamplesDim = bewaard;
        }
        // The letter held against the set's own sign of every rank that may be tried, laid into
        // the box the letter was found in: the rank read must be the nearest, clearly so against
        // a rank whose list stays far (a letter of another print may meet the few points of a
        // rank it is not).
        if (!rangTekst.isEmpty() && beschreven) {
            std::vector<QPainterPath> vormen;
            const QRectF vak(LB, -onder, LE - LB, onder - boven);
            for (int r = van; r <= tot; ++r) vormen.push_back(zorkan::TekenInVak(zorkan::RangVorm(h.kt, r), vak));
            const std::vector<float> afwijking = herkenVormAfwijkingen(h, s, vormen, HerkenLigging{LB, lijnBij(LB), helling, 1.0f});
            for (int r = van; r <= tot; ++r) h.Vormafwijking[static_cast<size_t>(r)] = afwijking[static_cast<size_t>(r - van)];
            if (!herkenVormStaatToe(h.Vormafwijking, rang, van, tot, rangNabij, kHerkenRangOordeel)) rangTekst.clear();
        }
        if (rangTekst.isEmpty()) poging = p.I + 1;
        else poging = rangPoging;
        h.lblPogingnr = QString::number(poging);
        h.FaseNr = 9;
        if (!rangTekst.isEmpty()) h.txtGelezenKaart = QLatin1String(kHerkenKleurNamen[kleur - 16]) + QLatin1Char(' ') + rangTekst;
        else h.txtGelezenKaart.clear();
    }

    herkenEindstappen(h);
}

QString LeesAdvies(int speling) {
    return QStringLiteral("Probeer een grotere 'Speling' (nu %1, bijvoorbeeld %2) of stel de camera scherper.")
        .arg(speling)
        .arg(std::max(50, speling + 10));
}

QString NietGelezenMelding(int speling) {
    return QStringLiteral("Er ligt een kaart in het kaartvak, maar die is niet gelezen.\r\n\r\n") + LeesAdvies(speling);
}

QString NietGelezenAdvies(const Herkenning& h) {
    return h.KaartNietGelezen && h.FaseNr > 2 ? NietGelezenMelding(h.Speling) : QString();
}

QString NietGelezenInRun(int aantal, int speling) {
    return (aantal == 1 ? QStringLiteral("1 kaart lag onder de camera, maar is niet gelezen.")
                        : QStringLiteral("%1 kaarten lagen onder de camera, maar zijn niet gelezen.").arg(aantal)) +
           QStringLiteral("\r\n\r\n") + LeesAdvies(speling);
}

Correctie BerekenCorrectie(const KaartType& kt, const CameraInstelling& c, float Wp, float Hp) {
    Correctie r{};
    r.x1 = c.BeeldSpiegelen == 0 ? 0 : Wp;
    r.w1 = c.BeeldSpiegelen == 0 ? Wp : -Wp;
    r.y1 = c.BeeldFlippen == 0 ? 0 : Hp;
    r.h1 = c.BeeldFlippen == 0 ? Hp : -Hp;
    const float px = c.KaartPan0 ? 0.0f : kt.SymbPositie.C;
    const float py = c.KaartPan0 ? 0.0f : kt.SymbPositie.D;
    float sx0 = 0, sy0 = 0;
    if (c.CameraPositie == QLatin1String("R")) {
        sx0 = c.VerschuivingHor - px;
        sy0 = c.VerschuivingVer - py;
    } else if (c.CameraPositie == QLatin1String("L")) {
        sx0 = c.VerschuivingHor + px;
        sy0 = c.VerschuivingVer + py;
    }
    const auto z = static_cast<float>(static_cast<qint16>(c.MachineZoom + kt.SymbPositie.J));
    r.x2 = (z / 2) * Wp / 100 + sx0;
    r.y2 = (z / 2) * Hp / 100 + sy0;
    r.w2 = (100 - z) * Wp / 100;
    r.h2 = (100 - z) * Hp / 100;
    return r;
}

void CorrigeerCameraPositie(Herkenning& h, const CameraInstelling& c) {
    const float Wp = h.pic2.W(), Hp = h.pic2.Hgt();
    const Correctie r = BerekenCorrectie(h.kt, c, Wp, Hp);
    const auto px = [](float v) { return static_cast<double>(v) / kMmPerPixel; };
    // A negative destination width paints the picture from right to left (mirrored).
    QImage bron = h.pic2.image().copy().mirrored(r.w1 < 0, r.h1 < 0);
    QRectF bronRect(px(r.x2), px(r.y2), px(r.w2), px(r.h2));
    if (r.w1 < 0) bronRect.moveLeft(bron.width() - bronRect.right());
    if (r.h1 < 0) bronRect.moveTop(bron.height() - bronRect.bottom());
    QImage& doel = h.pic1.image();
    doel.fill(Qt::white);
    QPainter schilder(&doel);
    schilder.setRenderHint(QPainter::SmoothPixmapTransform, false);
    schilder.drawImage(QRectF(0, 0, doel.width(), doel.height()), bron, bronRect);
}

}  // namespace zorkan::modHerkenning
