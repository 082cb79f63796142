#pragma once
// Fonts. The documents name the Windows fonts; here they are drawn with their metric twins
// from the Debian font packages, loaded from their files, so that a measured text width is
// the same on every machine:
//   "Arial" -> Liberation Sans, "Arial Narrow" -> Liberation Sans Narrow,
//   "Times New Roman" -> Liberation Serif, "Courier New" -> Liberation Mono,
//   "Symbol" -> DejaVu Sans (it has the suit signs). Any other name -> Liberation Sans.
//
// The program calls LaadLettertypen() once after making its QApplication (the surfaces call
// it too, so a test need not). Measuring through the surface:
//
//     tlm::Opnamevlak v;                               // any Tekenvlak measures the same
//     v.zetLettertype({"Arial", 10});
//     double b = v.tekstBreedte("Uitslag");            // 10.78 mm
//     double b2 = tlm::TekstBreedteMm({"Arial Narrow", 8}, "12,5");   // without a surface

#include <QString>
#include <QStringList>

class QFont;

namespace tlm {

struct Lettertype;

// Fonts are laid out in units of 1/7200 inch (1 point = 100 units), whatever the device.
inline constexpr double kEenhedenPerInch = 7200.0;
inline constexpr double kEenhedenPerMm = kEenhedenPerInch / 25.4;
inline constexpr double kEenhedenPerPunt = 100.0;

// The font files loaded, Debian paths.
QStringList LettertypeBestanden();
// Loads the font files into the application's font database; only the first call works.
// True when every file was there; the missing paths go to `ontbrekend`.
[[nodiscard]] bool LaadLettertypen(QStringList* ontbrekend = nullptr);

// The family that stands for a font name (without regard to letter case).
QString LettertypeFamilie(const QString& naam);

// The Qt font for a Lettertype, sized in layout units (see above): a painter draws it with
// a transformation of device units per layout unit.
QFont MaakQFont(const Lettertype& l);

// Measures in mm.
double TekstBreedteMm(const Lettertype& l, const QString& tekst);
double TekstHoogteMm(const Lettertype& l);   // ascent + descent
double StijgingMm(const Lettertype& l);      // ascent: from the top of the line to the baseline

}  // namespace tlm
