#include "modHerkenning.h"

#include "Getallen.h"
#include "Melding.h"
#include "vvKaartData.h"

#include <QPainter>
#include <cmath>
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

// Examines the sample points of list k at the picture points (s*(x0 + rek*|x|), s*(lijn - y));
// true when every point matched. SamplesDim holds the matching points.
bool herkenSamples(Herkenning& h, int k, float s, float x0, float rek, float lijn) {
    h.SamplesDim = {};
    int n = 0, m = 0;
    const auto& lijst = h.kt.KXa[static_cast<size_t>(k)];
    for (int p = 1; p <= 20; ++p) {
        const float x = lijst[static_cast<size_t>(2 * p - 1)];
        const float y = lijst[static_cast<size_t>(2 * p)];
        if (x == 0.0f) break;
        ++n;
        const float px = s * (x0 + rek * std::fabs(x));
        const float py = s * (lijn - y);
        const bool donker = herkenDonker(h, px, py);
        if ((x > 0) == donker) {
            ++m;
            if (n <= 30) {
                h.SamplesDim[static_cast<size_t>(n)][1] = x < 0 ? -px : px;
                h.SamplesDim[static_cast<size_t>(n)][2] = py;
            }
        }
    }
    return m == n;
}

float herkenVal(const QString& t) { return static_cast<float>(tlm::Val(t)); }

// The end steps of a reading: the code from the text the reading left, yellow when it is one.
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

// Whether every sample point of list k also holds a little beside its place: a match that
// rests on the edge of a stroke is no reading.
bool herkenRuimMatch(const Herkenning& h, int k, float s, float x0, float rek, float lijn) {
    constexpr float d = 0.03f;  // card units
    const auto& lijst = h.kt.KXa[static_cast<size_t>(k)];
    for (int p = 1; p <= 20; ++p) {
        const float x = lijst[static_cast<size_t>(2 * p - 1)];
        const float y = lijst[static_cast<size_t>(2 * p)];
        if (x == 0.0f) break;
        const float px = x0 + rek * std::fabs(x), py = lijn - y;
        for (const auto& [dx, dy] : {std::pair{d, 0.0f}, {-d, 0.0f}, {0.0f, d}, {0.0f, -d}})
            if ((x > 0) != herkenDonker(h, s * (px + dx), s * (py + dy))) return false;
    }
    return true;
}

// No suit but `kleur` matches the symbol.
bool herkenEnigeKleur(Herkenning& h, int kleur, float s, float SB) {
    const auto bewaard = h.SamplesDim;
    bool enige = true;
    for (int c = 16; c <= 19 && enige; ++c)
        if (c != kleur && herkenSamples(h, c, s, SB, 1.0f, h.HorLijnSymb)) enige = false;
    h.SamplesDim = bewaard;
    return enige;
}

int herkenAantalPunten(const Herkenning& h, int k) {
    const auto& lijst = h.kt.KXa[static_cast<size_t>(k)];
    int n = 0;
    while (n < 20 && lijst[static_cast<size_t>(2 * n + 1)] != 0.0f) ++n;
    return n;
}

// The letter measures between 0.9 and 1.1 times the nominal width of `rang` (a letter found
// whole is as wide as the set prints it, give or take the scans' pixel), and no other rank
// of the range matches it in any attempt. The card-type lists lean on the order in which the
// ranks are tried: a later rank with a shorter list may fit the same letter (a 3 of the
// duplimate set also meets the few points of its 6), and the rank tried first holds. A later
// rank whose list tests as many points or more, or an earlier one, leaves two readings.
bool herkenEnigeRang(Herkenning& h, int rang, int van, int tot, float s, float LB, float LE) {
    if (LB == 0.0f || LE == 0.0f || LE <= LB) return false;
    const float rek = (LE - LB - 0.2f) / h.kt.letterBreedte(rang);
    if (rek < 0.9f || rek > 1.1f) return false;
    static const float verschuiving[] = {0, 0, -0.3f, 0.3f, -0.7f, 0.7f};
    const auto bewaard = h.SamplesDim;
    const int punten = herkenAantalPunten(h, rang);
    bool enige = true;
    for (int r = van; r <= tot && enige; ++r) {
        if (r == rang || (r > rang && herkenAantalPunten(h, r) < punten)) continue;
        const float k = (LE - LB - 0.2f) / h.kt.letterBreedte(r);
        for (int w = 1; w <= h.kt.SymbPositie.I && enige; ++w)
            if (herkenSamples(h, r, s, LB, k, h.HorLijnSymb + verschuiving[std::min(w, 5)])) enige = false;
    }
    h.SamplesDim = bewaard;
    return enige;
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
    float xb = xa - 1;
    for (float x = xa - 1; x >= xa - 40; x -= 0.5f) {
        xb = x;
        const bool d = herkenDonker(h, x, Hgt / 2 + 10);
        if (merk) h.pic1.PSet(x, Hgt / 2 + 10, kMerkZwart);
        if (d) break;
    }
    float xc = xb - 20;
    for (float x = xb - 20; x >= xb - 40; x -= 2) {
        xc = x;
        if (!herkenKolomDonker(h, x, L + 4, L + 18, 1.5f)) break;
    }
    float xd = xc - 2;
    for (float x = xc - 2; x >= xc - 40; x -= 1) {
        xd = x;
        if (herkenKolomDonker(h, x, L + 4, L + 18, 1.5f)) break;
    }
    float xe = xd - 15;
    for (float x = xd - 15; x >= xd - 30; x -= 0.5f) {
        xe = x;
        if (!herkenKolomDonker(h, x, L + 4, L + 18, 1.5f)) break;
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
    // A magnification of 0 or less means no print was measured: no card can be read.
    if (h.Lensvergroting <= 0.0f) {
        h.GelezenKaartCode.clear();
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

    // stage 6: suit
    int kleur = 0;
    for (int c = 16; c <= 19; ++c)
        if (herkenSamples(h, c, s, SB, 1.0f, h.HorLijnSymb)) {
            if (h.ToonSamples1) ToonSamplesDim(h);
            kleur = c;
            break;
        }
    // The samples must point to one suit of the set: when another suit matches as well, the
    // symbol is not what the set prints (a smudge, a fold, another kind of card).
    if (kleur != 0 && (!herkenEnigeKleur(h, kleur, s, SB) || !herkenRuimMatch(h, kleur, s, SB, 1.0f, h.HorLijnSymb))) kleur = 0;
    if (SB == 0.0f || SE == 0.0f) kleur = 0;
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
        // stage 9: rank
        int van = 2, tot = 14;
        if (h.kt.KaartsoortNr == 3) {
            van = h.OmtrekGevonden == 1 ? 11 : 2;
            tot = h.OmtrekGevonden == 1 ? 14 : 10;
        }
        static const float verschuiving[] = {0, 0, -0.3f, 0.3f, -0.7f, 0.7f};
        QString rangTekst;
        int poging = 0;
        int rang = 0;
        float rangLijn = 0;
        for (int r = van; r <= tot && rangTekst.isEmpty(); ++r) {
            const float rek = (LE - LB - 0.2f) / h.kt.letterBreedte(r);
            for (int w = 1; w <= p.I; ++w) {
                poging = w;
                const float Lw = h.HorLijnSymb + verschuiving[std::min(w, 5)];
                const bool alle = herkenSamples(h, r, s, LB, rek, Lw);
                if (h.ToonSamples && herkenVal(h.SampleLetter) == static_cast<float>(r) &&
                    herkenVal(h.SamplePoging) == static_cast<float>(w)) {
                    ToonSamplesDim(h);
                    break;
                }
                if (alle) {
                    h.lblLeestijd = QString::number((h.tik ? h.tik() : 0) - h.StartTik);
                    if (h.ToonSamples1) ToonSamplesDim(h);
                    rangTekst = r <= 10 ? QString::number(r) : QString(QLatin1Char("BVHA"[r - 11]));
                    rang = r;
                    rangLijn = Lw;
                    break;
                }
            }
            if (!rangTekst.isEmpty()) break;
            poging = p.I + 1;
        }
        // A letter whose scan began on dark print was not found from its begin: the symbol's
        // end was taken too early (a light speck inside it) and the letter begin lies inside
        // the symbol. Likewise one rank only, and a letter about as wide as the set prints it;
        // without its begin or end the letter was not found at all.
        if (!lichtVoorLetter) rangTekst.clear();
        if (!rangTekst.isEmpty() && (!herkenEnigeRang(h, rang, van, tot, s, LB, LE) ||
                                     !herkenRuimMatch(h, rang, s, LB, (LE - LB - 0.2f) / h.kt.letterBreedte(rang), rangLijn)))
            rangTekst.clear();
        if (rangTekst.isEmpty()) poging = p.I + 1;
        h.lblPogingnr = QString::number(poging);
        h.FaseNr = 9;
        if (!rangTekst.isEmpty()) h.txtGelezenKaart = QLatin1String(kHerkenKleurNamen[kleur - 16]) + QLatin1Char(' ') + rangTekst;
        else h.txtGelezenKaart.clear();
    }

    herkenEindstappen(h);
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
