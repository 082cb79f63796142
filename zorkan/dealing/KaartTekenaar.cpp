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
constexpr float kTekenStip = 0.2f;         // dot radius, card units
constexpr int kTekenLinks = 9;             // left bound of the print, picture units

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

QImage KaartTekenaar::teken(int kleur, int rang, const std::vector<Stip>& extraSymbool, const std::vector<Stip>& extraLetter,
                            const QTransform& naarFrame) const {
    QImage img(kBeeldBreedte, kBeeldHoogte, QImage::Format_RGB32);
    img.fill(kTekenPapier);
    const SymbPositieVelden& p = kt_.SymbPositie;
    if (p.A <= 0) return img;
    const auto H = static_cast<float>(kBeeldHoogte * kMmPerPixel);
    const int rechts = kTekenLinks + static_cast<int>(std::lround(p.A * 4)) - 2;
    const float s = static_cast<float>(rechts - kTekenLinks + 2) / p.A;
    const float P = static_cast<float>(rechts - kTekenLinks) / s;  // print width, card units
    const float cy = H / 2 + p.F;
    QPainter pt(&img);
    pt.setWorldTransform(naarFrame);
    pt.setPen(Qt::NoPen);
    pt.setBrush(QColor::fromRgb(kTekenInkt));
    pt.setRenderHint(QPainter::Antialiasing, false);
    const double schaal = 1.0 / kMmPerPixel;
    // card units from the print's left end and the symbol line (up positive) to pixels
    auto blok = [&](float x1, float y1, float x2, float y2) {
        const double a = (kTekenLinks + s * x1) * schaal, b = (kTekenLinks + s * x2) * schaal;
        const double c = (cy - s * y2) * schaal, d = (cy - s * y1) * schaal;
        pt.drawRect(QRectF(a, c, b - a, d - c));
    };
    auto stip = [&](float x, float y) {
        pt.drawEllipse(QPointF((kTekenLinks + s * x) * schaal, (cy - s * y) * schaal), s * kTekenStip * schaal,
                       s * kTekenStip * schaal);
    };
    // the symbol: a bar along its line, a post across it, the dark sample points
    const auto& sym = kt_.KXa[static_cast<size_t>(kleur)];
    float maxDonker = 0, maxLicht = 0;
    for (int i = 1; i <= 20 && sym[static_cast<size_t>(2 * i - 1)] != 0.0f; ++i) {
        const float x = sym[static_cast<size_t>(2 * i - 1)];
        maxLicht = std::max(maxLicht, -x);
        if (x > 0) {
            stip(x, sym[static_cast<size_t>(2 * i)]);
            maxDonker = std::max(maxDonker, x);
        }
    }
    for (const Stip& e : extraSymbool) stip(e.x, e.y);
    const float eind = std::max(maxDonker + 0.5f, p.E1 + 1.0f);
    blok(0, -0.2f, eind, 0.2f);
    blok(p.E1 - 0.1f, -1.0f, p.E1 + 0.1f, 1.0f);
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
    const float rek = (P - lb - 0.2f) / kt_.letterBreedte(rang);
    const auto& let = kt_.KXa[static_cast<size_t>(rang)];
    for (int i = 1; i <= 20 && let[static_cast<size_t>(2 * i - 1)] != 0.0f; ++i) {
        const float x = let[static_cast<size_t>(2 * i - 1)];
        if (x > 0) stip(lb + rek * x, let[static_cast<size_t>(2 * i)]);
    }
    for (const Stip& e : extraLetter) stip(lb + rek * e.x, e.y);
    blok(lb, -0.2f, lb + 0.15f, 0.2f);
    blok(P - 0.15f, -0.2f, P, 0.2f);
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
    std::vector<Stip> extraS, extraL;
    auto blokkeer = [&](int lijst, int eigen, std::vector<Stip>& extra) {
        const auto& l = kt_.KXa[static_cast<size_t>(lijst)];
        const auto& e = kt_.KXa[static_cast<size_t>(eigen)];
        for (int i = 1; i <= 20 && l[static_cast<size_t>(2 * i - 1)] != 0.0f; ++i) {
            const float x = l[static_cast<size_t>(2 * i - 1)], y = l[static_cast<size_t>(2 * i)];
            if (x >= 0) continue;
            bool vrij = true;
            for (int j = 1; j <= 20 && e[static_cast<size_t>(2 * j - 1)] != 0.0f; ++j) {
                const float ex = e[static_cast<size_t>(2 * j - 1)], ey = e[static_cast<size_t>(2 * j)];
                if (ex < 0 && std::hypot(std::fabs(ex) + x, ey - y) < 0.6f) vrij = false;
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
        img = teken(kleur, rang, extraS, extraL);
        h.pic1 = Beeld(img);
        modHerkenning::LeesKaart(h);
        if (h.GelezenKaartCode == kaartCode) break;
        int gk = 0, gr = 0;
        if (!KaartCodeDelen(h.GelezenKaartCode, gk, gr)) break;
        if (gk != kleur) {
            if (!blokkeer(gk, kleur, extraS)) break;
        } else if (!blokkeer(gr, rang, extraL)) {
            break;
        }
    }
    cache_[sleutel] = img;
    extra_[sleutel] = {extraS, extraL};
    return img;
}

QImage KaartTekenaar::FrameVoorCamera(const QString& kaartCode, const QRectF& bronRect) {
    const QImage kaart = Frame(kaartCode);
    const QString sleutel = QString::number(kt_.KaartsoortNr) + QLatin1Char(':') + kaartCode;
    int kleur = 0, rang = 0;
    const auto it = extra_.find(sleutel);
    if (it == extra_.end() || !KaartCodeDelen(kaartCode, kleur, rang)) return kaart;
    QTransform t;
    t.translate(bronRect.x(), bronRect.y());
    t.scale(bronRect.width() / kBeeldBreedte, bronRect.height() / kBeeldHoogte);
    return teken(kleur, rang, it->second.first, it->second.second, t);
}

}  // namespace zorkan
