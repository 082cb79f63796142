/*
 * Turns a Lettertype into a Qt font and measures text with it in millimetres. Each measurement
 * builds its font through MaakQFont, which first has the font files registered and then looks the
 * name up in a fixed table. Sizes are set in layout units, so Qt's metrics come back in those
 * units and are divided by kEenhedenPerMm. Qt's font database needs a QGuiApplication to exist
 * before the first call.
 */
#include "Lettertypen.h"

#include "Tekenvlak.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>

#include <mutex>

namespace tlm {

namespace {

const char* const kLiberatie = "/usr/share/fonts/truetype/liberation/";
const char* const kDejaVu = "/usr/share/fonts/truetype/dejavu/";

struct Vertaling {
    // Must be lower case: the lookup lowers the name asked for, not this key.
    const char* naam;
    const char* familie;
};

// Windows names and the families loaded for them.
const Vertaling kVertalingen[] = {
    {"arial", "Liberation Sans"},
    {"arial narrow", "Liberation Sans Narrow"},
    {"times new roman", "Liberation Serif"},
    {"times", "Liberation Serif"},
    {"courier new", "Liberation Mono"},
    {"courier", "Liberation Mono"},
    {"symbol", "DejaVu Sans"},
    {"liberation sans", "Liberation Sans"},
    {"liberation sans narrow", "Liberation Sans Narrow"},
    {"liberation serif", "Liberation Serif"},
    {"liberation mono", "Liberation Mono"},
    {"dejavu sans", "DejaVu Sans"},
};

}  // namespace

QStringList LettertypeBestanden() {
    QStringList b;
    for (const char* familie : {"LiberationSans", "LiberationSansNarrow", "LiberationSerif",
                                "LiberationMono"}) {
        for (const char* stijl : {"Regular", "Bold", "Italic", "BoldItalic"})
            b << QString::fromLatin1(kLiberatie) + QLatin1String(familie) + u'-' +
                     QLatin1String(stijl) + QStringLiteral(".ttf");
    }
    for (const char* bestand : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                "DejaVuSans-BoldOblique.ttf"})
        b << QString::fromLatin1(kDejaVu) + QLatin1String(bestand);
    return b;
}

bool LaadLettertypen(QStringList* ontbrekend) {
    // The font database is one per process, so the files are loaded once.
    static std::once_flag eenmaal;
    // Filled only inside call_once; later calls just read it, so a font file installed afterwards
    // goes unnoticed until a restart.
    static QStringList missend;
    std::call_once(eenmaal, [] {
        for (const QString& pad : LettertypeBestanden()) {
            // addApplicationFont gives -1 on failure, so a file that exists but cannot be loaded
            // counts as missing too.
            if (!QFile::exists(pad) || QFontDatabase::addApplicationFont(pad) < 0) missend << pad;
        }
    });
    if (ontbrekend) *ontbrekend = missend;
    return missend.isEmpty();
}

QString LettertypeFamilie(const QString& naam) {
    // Only outer blanks go; a doubled blank inside a name misses the table and falls back.
    const QString n = naam.trimmed().toLower();
    for (const Vertaling& v : kVertalingen) {
        if (n == QLatin1String(v.naam)) return QString::fromLatin1(v.familie);
    }
    return QStringLiteral("Liberation Sans");
}

QFont MaakQFont(const Lettertype& l) {
    // A font file that is missing leaves Qt's nearest font in its place; the font test names
    // the files, and a drawing is still made.
    static_cast<void>(LaadLettertypen());
    QFont f;
    f.setFamilies({LettertypeFamilie(l.naam)});
    // 8.5 points become 850 pixels, so sizes differ down to a hundredth of a point. The floor of 1
    // is there because Qt refuses a pixel size of 0.
    f.setPixelSize(qMax(1, qRound(l.punten * kEenhedenPerPunt)));
    f.setBold(l.vet);
    f.setItalic(l.cursief);
    f.setUnderline(l.onderstreept);
    // Widths as the font file gives them: no kerning, no hinting.
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

double TekstBreedteMm(const Lettertype& l, const QString& tekst) {
    return QFontMetricsF(MaakQFont(l)).horizontalAdvance(tekst) / kEenhedenPerMm;
}

double TekstHoogteMm(const Lettertype& l) {
    const QFontMetricsF m(MaakQFont(l));
    // The font's leading is left out, so lines stacked by this height get no extra gap.
    return (m.ascent() + m.descent()) / kEenhedenPerMm;
}

double StijgingMm(const Lettertype& l) {
    return QFontMetricsF(MaakQFont(l)).ascent() / kEenhedenPerMm;
}

}  // namespace tlm
