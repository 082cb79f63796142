/*
 * Checks font loading, name lookup and text measures against the real font files, so the fonts
 * must be installed at the paths the loader uses. Expected measures are worked out from font
 * design units: units / 2048 gives ems, times the point size gives points, and / 72 * 25.4 gives
 * millimetres. Loading needs no set-up step in the tests, because each measurement triggers it.
 */
#include "Lettertypen.h"

#include "Opnamevlak.h"
#include "Tekenvlak.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QRawFont>

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace lettertypen_test {

namespace {

using tlm::Lettertype;

TEST(Lettertypen, AlleBestandenGeladen) {
    QStringList ontbrekend;
    // On failure the message lists the paths that did not load.
    EXPECT_TRUE(tlm::LaadLettertypen(&ontbrekend)) << ontbrekend.join(u' ').toStdString();
    // Four Liberation families in four styles plus four DejaVu files: 4 * 4 + 4 = 20. A font added
    // to the list changes this count.
    EXPECT_EQ(tlm::LettertypeBestanden().size(), 20);
}

TEST(Lettertypen, NaamWordtFamilieDieOokGekozenWordt) {
    struct Geval {
        const char* naam;
        const char* familie;
    };
    // Besides the plain names, these cover letter case, outer blanks, an unknown name and an empty
    // one; the last two take the fallback.
    const Geval gevallen[] = {
        {"Arial", "Liberation Sans"},
        {"ARIAL", "Liberation Sans"},
        {"Arial Narrow", "Liberation Sans Narrow"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Symbol", "DejaVu Sans"},
        {" symbol ", "DejaVu Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"", "Liberation Sans"},
    };
    for (const Geval& g : gevallen) {
        const QString familie = tlm::LettertypeFamilie(QString::fromUtf8(g.naam));
        EXPECT_EQ(familie, QString::fromUtf8(g.familie)) << g.naam;
        // The font database really resolves to that family, in plain and bold.
        for (bool vet : {false, true}) {
            const QFontInfo info(tlm::MaakQFont({QString::fromUtf8(g.naam), 10, vet}));
            // QFontInfo describes the font Qt matched, not the one requested, so a substitute
            // shows up here as another family.
            EXPECT_EQ(info.family(), familie) << g.naam << (vet ? " vet" : "");
            EXPECT_EQ(info.bold(), vet) << g.naam;
        }
    }
}

TEST(Lettertypen, BreedteVanArialIsDieVanHetBestand) {
    // "Uitslag" in the Arial metrics: 6260 units of 2048 per em at 10 pt.
    const double verwacht = 6260.0 / 2048.0 * 10.0 / 72.0 * 25.4;
    // Worked out: 6260 / 2048 = 3.0566 em, at 10 points 30.566 points, which is 10.783 mm.
    const double b = tlm::TekstBreedteMm({"Arial", 10}, QStringLiteral("Uitslag"));
    EXPECT_NEAR(b, verwacht, 0.001);

    // The same from the font file itself.
    QRawFont bestand(QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"),
                     10 * tlm::kEenhedenPerPunt, QFont::PreferNoHinting);
    // Stops the test here, since an invalid font has no advances to add up.
    ASSERT_TRUE(bestand.isValid());
    const QList<quint32> glyphs = bestand.glyphIndexesForString(QStringLiteral("Uitslag"));
    double som = 0;
    // These are plain advances without kerning, comparable with b because MaakQFont turns kerning
    // off.
    for (const QPointF& p : bestand.advancesForGlyphIndexes(glyphs)) som += p.x();
    EXPECT_NEAR(b, som / tlm::kEenhedenPerMm, 0.001);

    // A surface measures the same.
    tlm::Opnamevlak v;
    v.zetLettertype({"Arial", 10});
    // Much stricter than the 0.001 mm above: the surface may differ only in the last bits.
    EXPECT_DOUBLE_EQ(v.tekstBreedte(QStringLiteral("Uitslag")), b);
}

TEST(Lettertypen, BreedteSchaaltEnVerschiltPerLettertype) {
    const QString t = QStringLiteral("Topintegraal 57,12%");
    const double arial10 = tlm::TekstBreedteMm({"Arial", 10}, t);
    EXPECT_NEAR(tlm::TekstBreedteMm({"Arial", 20}, t), 2 * arial10, 0.001);
    EXPECT_NEAR(tlm::TekstBreedteMm({"Arial", 8.5}, t), 0.85 * arial10, 0.01);
    // If the narrow face resolved to the regular one, the widths would be equal and this would
    // fail.
    EXPECT_LT(tlm::TekstBreedteMm({"Arial Narrow", 10}, t), 0.9 * arial10);
    EXPECT_GT(tlm::TekstBreedteMm({"Arial", 10, true}, t), arial10);
    EXPECT_EQ(tlm::TekstBreedteMm({"Arial", 10}, QString()), 0.0);
    // Courier New is monospaced: 1229 units of 2048 per character.
    EXPECT_NEAR(tlm::TekstBreedteMm({"Courier New", 10}, QStringLiteral("iiii")),
                4 * 1229.0 / 2048.0 * 10 / 72.0 * 25.4, 0.001);
}

TEST(Lettertypen, HoogteEnStijgingVanArial) {
    // Ascent 1854 and descent 434 of 2048.
    EXPECT_NEAR(tlm::TekstHoogteMm({"Arial", 10}), 2288.0 / 2048.0 * 10 / 72.0 * 25.4, 0.001);
    // 1854 / 2048 of 10 points is 9.053 points, or 3.194 mm.
    EXPECT_NEAR(tlm::StijgingMm({"Arial", 10}), 1854.0 / 2048.0 * 10 / 72.0 * 25.4, 0.001);
}

TEST(Lettertypen, SymboolHeeftDeKaartkleuren) {
    const QFontMetricsF m(tlm::MaakQFont({"Symbol", 10}));
    for (auto k : {tlm::Kaartkleur::Schoppen, tlm::Kaartkleur::Harten, tlm::Kaartkleur::Ruiten,
                   tlm::Kaartkleur::Klaveren}) {
        // EXPECT lets the loop go on after a failure, so one run reports each suit that fails, by
        // its number.
        EXPECT_TRUE(m.inFont(tlm::KaartkleurTeken(k))) << int(k);
        EXPECT_GT(m.horizontalAdvance(tlm::KaartkleurTeken(k)), 0.0);
    }
}

}  // namespace

}  // namespace lettertypen_test
