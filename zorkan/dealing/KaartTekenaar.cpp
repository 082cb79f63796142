#include "KaartTekenaar.h"

#include "Beeld.h"
#include "Melding.h"
#include "modHerkenning.h"
#include "vvKaartData.h"

#include <QPainter>
#include <cmath>

namespace {

constexpr QRgb kTekenPapier = 0xffebebeb;  // grey 235
constexpr QRgb kTekenInkt = 0xff282828;    // grey 40
constexpr float kTekenStip = 0.3f;         // dot radius, card units
constexpr int kTekenLinks = 9;             // left bound of the print, picture units
constexpr float kTekenRandMarge = 0.3f;    // the print's ends beyond the whole millimetres, picture units
constexpr float kTekenStreep = 0.25f;      // width of the letter's begin and end strokes, card units
constexpr float kTekenStreepHoogte = 0.3f; // their half height
constexpr float kTekenVrij = 0.6f;         // room print keeps around a light point, card units

class TekenStilleMeldingen : public tlm::Meldingen {
public:
    tlm::Antwoord toon(tlm::MeldingSoort, const QString&, const QString&, tlm::Knoppen) override { return tlm::Antwoord::OK; }
};

}  // namespace

namespace zorkan {

bool KaartCodeDelen(const QString& code, int& kleur, int& rang) {
    if (code.size() < 2) return false;
    const int k = QStringLiteral("KRHS").indexOf(code.at(0));
    if (k < 0) return false;
    const QString r = code.mid(1);
    const int eer = QStringLiteral("BVHA").indexOf(r);
    bool ok = false;
    const int n = r.toInt(&ok);
    if (r.size() == 1 && eer >= 0) rang = 11 + eer;
    else if (ok && n >= 2 && n <= 10) rang = n;
    else return false;
    kleur = 16 + k;
    return true;
}

KaartTekenaar::KaartTekenaar(const KaartType& kt) : kt_(kt) {}

QImage KaartTekenaar::teken(int kleur, int rang, const Aanvulling& aanvulling, const QTransform& naarFrame) const {
    QImage img(kBeeldBreedte, kBeeldHoogte, QImage::Format_RGB32);
    img.fill(kTekenPapier);
    const SymbPositieVelden& p = kt_.SymbPositie;
    if (p.A <= 0) return img;
    const auto H = static_cast<float>(kBeeldHoogte * kMmPerPixel);
    const int rechts = kTekenLinks + static_cast<int>(std::lround(p.A * 4)) - 2;
    const float s = static_cast<float>(rechts - kTekenLinks + 2) / p.A;
    // The print's outer ends lie a little inside the whole millimetres the magnification
    // scan probes, so that a pixel more or less after the frame correction changes neither
    // edge; the symbol's points count from the left bound itself.
    const float links = -kTekenRandMarge / s;
    const float P = (static_cast<float>(rechts - kTekenLinks) + kTekenRandMarge) / s;  // right end, card units
    const float cy = H / 2 + p.F;
    QPainter pt(&img);
    pt.setWorldTransform(naarFrame);
    pt.setPen(Qt::NoPen);
    pt.setBrush(QColor::fromRgb(kTekenInkt));
    pt.setRenderHint(QPainter::Antialiasing, false);
    const double schaal = 1.0 / kMmPerPixel;
    const auto px = [&](float x) { return (kTekenLinks + s * x) * schaal; };
    const auto py = [&](float y) { return (cy - s * y) * schaal; };
    // card units from the print's left end and the symbol line (up positive) to pixels
    auto blok = [&](float x1, float y1, float x2, float y2) { pt.drawRect(QRectF(px(x1), py(y2), px(x2) - px(x1), py(y1) - py(y2))); };
    auto stip = [&](float x, float y) {
        pt.drawEllipse(QPointF(px(x), py(y)), s * kTekenStip * schaal, s * kTekenStip * schaal);
    };
    // Dots stay within their part of the print, so that they move none of its edges.
    auto binnen = [&](float x1, float x2) {
        pt.setClipRect(QRectF(px(x1), 0, px(x2) - px(x1), kBeeldHoogte * schaal));
    };
    // the symbol: a bar along its line, a post across it, the dark sample points
    const auto& sym = kt_.KXa[static_cast<size_t>(kleur)];
    float maxDonker = 0, maxLicht = 0;
    binnen(0, P);
    for (int i = 1; i <= 20 && sym[static_cast<size_t>(2 * i - 1)] != 0.0f; ++i) {
        const float x = sym[static_cast<size_t>(2 * i - 1)];
        maxLicht = std::max(maxLicht, -x);
        if (x > 0) {
            stip(x, sym[static_cast<size_t>(2 * i)]);
            maxDonker = std::max(maxDonker, x);
        }
    }
    for (const Stip& e : aanvulling.symbool) {
        stip(e.x, e.y);
        maxDonker = std::max(maxDonker, e.x);
    }
    pt.setClipping(false);
    // the bar runs past the dots that keep other suits out, so the letter stays behind them
    const float eind = std::max(maxDonker + 0.5f, p.E1 + 1.0f);
    blok(links, -0.2f, eind, 0.2f);
    // The post makes the symbol line's scan symmetric where a dot meets it. Without such a
    // dot the bar does that alone, and the post goes where it would stand too close to one
    // of the symbol's own light points.
    bool dotBijPaal = false, lichtBijPaal = false;
    for (int i = 1; i <= 20 && sym[static_cast<size_t>(2 * i - 1)] != 0.0f; ++i) {
        const float x = sym[static_cast<size_t>(2 * i - 1)], y = sym[static_cast<size_t>(2 * i)];
        const float dx = std::max(std::fabs(std::fabs(x) - p.E1) - 0.1f, 0.0f);
        if (x > 0) dotBijPaal = dotBijPaal || dx < kTekenStip + 0.1f;
        else lichtBijPaal = lichtBijPaal || std::hypot(dx, std::max(std::fabs(y) - 1.0f, 0.0f)) < kTekenVrij;
    }
    const float paal = lichtBijPaal && !dotBijPaal ? 0.2f : 1.0f;
    blok(p.E1 - 0.1f, -paal, p.E1 + 0.1f, paal);
    // the letter, stretched between its begin and the print's right end
    // the letter begins behind the symbol's own light points
    float lb = std::max(eind + kt_.letterOffset(kleur) + 0.45f, maxLicht + 0.5f);
    if (kt_.KaartsoortNr == 3 && rang >= 11) {
        // A court card of this set shows the line of its picture frame above the index; the
        // recognition then hides everything but the strip below it, between the frame's
        // right side and the symbol. The letter keeps a gap to the symbol for that.
        auto vlak = [&](double x1, double y1, double x2, double y2) {
            pt.drawRect(QRectF(x1 * schaal, y1 * schaal, (x2 - x1) * schaal, (y2 - y1) * schaal));
        };
        vlak(10, 14.0, 65, 14.8);    // the frame line
        vlak(43, 19.3, 64.5, 20.1);  // the picture's lower edge inside the strip
        vlak(82.9, 41.4, 83.6, 42.1);  // the frame's right side
        lb = std::max(lb, (42.0f - kTekenLinks) / s);
    }
    // The letter's begin and end strokes are wider than the coarsest edge scans step, and
    // stand at a height where the letter's own light points leave room: the first free one
    // from the chosen start among the line and above and below it.
    const auto& let = kt_.KXa[static_cast<size_t>(rang)];
    const float rek = (P - kTekenRandMarge / s - lb - 0.2f) / kt_.letterBreedte(rang);
    auto vrijeHoogte = [&](float x1, float x2) {
        static const float hoogten[] = {0.0f, 0.8f, -0.8f, 1.6f, -1.6f};
        float beste = 0, ruimte = -1;
        for (int k = 0; k < 5; ++k) {
            const float yc = hoogten[(aanvulling.streep + k) % 5];
            float r = 99;
            for (int i = 1; i <= 20 && let[static_cast<size_t>(2 * i - 1)] != 0.0f; ++i) {
                const float x = let[static_cast<size_t>(2 * i - 1)];
                if (x >= 0) continue;
                const float lx = lb + rek * -x, ly = let[static_cast<size_t>(2 * i)];
                const float dx = std::max({x1 - lx, lx - x2, 0.0f}), dy = std::max(std::fabs(ly - yc) - kTekenStreepHoogte, 0.0f);
                r = std::min(r, std::hypot(dx, dy));
            }
            if (r >= kTekenVrij) return yc;
            if (r > ruimte) beste = yc, ruimte = r;
        }
        return beste;
    };
    binnen(lb, P);
    for (int i = 1; i <= 20 && let[static_cast<size_t>(2 * i - 1)] != 0.0f; ++i) {
        const float x = let[static_cast<size_t>(2 * i - 1)];
        if (x > 0) stip(lb + rek * x, let[static_cast<size_t>(2 * i)]);
    }
    for (const Stip& e : aanvulling.letter) stip(lb + rek * e.x, e.y);
    pt.setClipping(false);
    const float yb = vrijeHoogte(lb, lb + kTekenStreep), ye = vrijeHoogte(P - kTekenStreep, P);
    blok(lb, yb - kTekenStreepHoogte, lb + kTekenStreep, yb + kTekenStreepHoogte);
    blok(P - kTekenStreep, ye - kTekenStreepHoogte, P, ye + kTekenStreepHoogte);
    return img;
}

QImage KaartTekenaar::Frame(const QString& kaartCode) {
    const QString sleutel = QString::number(kt_.KaartsoortNr) + QLatin1Char(':') + kaartCode;
    if (auto it = cache_.find(sleutel); it != cache_.end()) return it->second;
    int kleur = 0, rang = 0;
    if (!KaartCodeDelen(kaartCode, kleur, rang) || kt_.KaartsoortNr == 0) {
        QImage leeg(kBeeldBreedte, kBeeldHoogte, QImage::Format_RGB32);
        leeg.fill(kTekenPapier);
        return leeg;
    }
    // Where another suit or a lower rank would match as well, a dot on one of its light
    // points (away from this card's own light points) tells them apart.
    Aanvulling aanvulling;
    auto blokkeer = [&](int lijst, int eigen, std::vector<Stip>& extra) {
        const auto& l = kt_.KXa[static_cast<size_t>(lijst)];
        const auto& e = kt_.KXa[static_cast<size_t>(eigen)];
        for (int i = 1; i <= 20 && l[static_cast<size_t>(2 * i - 1)] != 0.0f; ++i) {
            const float x = l[static_cast<size_t>(2 * i - 1)], y = l[static_cast<size_t>(2 * i)];
            if (x >= 0) continue;
            bool vrij = true;
            for (int j = 1; j <= 20 && e[static_cast<size_t>(2 * j - 1)] != 0.0f; ++j) {
                const float ex = e[static_cast<size_t>(2 * j - 1)], ey = e[static_cast<size_t>(2 * j)];
                if (ex < 0 && std::hypot(std::fabs(ex) + x, ey - y) < kTekenVrij) vrij = false;
            }
            bool al = false;
            for (const Stip& s : extra) al = al || (s.x == -x && s.y == y);
            if (vrij && !al) {
                extra.push_back({-x, y});
                return true;
            }
        }
        return false;
    };
    TekenStilleMeldingen stil;
    Herkenning h(kt_, stil);
    QImage img;
    for (int poging = 0; poging < 12; ++poging) {
        img = teken(kleur, rang, aanvulling);
        h.pic1 = Beeld(img);
        modHerkenning::LeesKaart(h);
        if (h.GelezenKaartCode == kaartCode) break;
        int gk = 0, gr = 0;
        if (!KaartCodeDelen(h.GelezenKaartCode, gk, gr)) {
            // nothing read: the strokes may have made a line that the recognition takes for
            // the frame of a court card; they move to the next free height
            if (++aanvulling.streep >= 5) break;
        } else if (gk != kleur) {
            if (!blokkeer(gk, kleur, aanvulling.symbool)) break;
        } else if (!blokkeer(gr, rang, aanvulling.letter)) {
            break;
        }
    }
    cache_[sleutel] = img;
    aanvullingen_[sleutel] = aanvulling;
    return img;
}

QImage KaartTekenaar::FrameVoorCamera(const QString& kaartCode, const QRectF& bronRect) {
    const QImage kaart = Frame(kaartCode);
    const QString sleutel = QString::number(kt_.KaartsoortNr) + QLatin1Char(':') + kaartCode;
    int kleur = 0, rang = 0;
    const auto it = aanvullingen_.find(sleutel);
    if (it == aanvullingen_.end() || !KaartCodeDelen(kaartCode, kleur, rang)) return kaart;
    QTransform t;
    t.translate(bronRect.x(), bronRect.y());
    t.scale(bronRect.width() / kBeeldBreedte, bronRect.height() / kBeeldHoogte);
    return teken(kleur, rang, it->second, t);
}

}  // namespace zorkan
