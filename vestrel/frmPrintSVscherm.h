#pragma once
// "Afdrukvoorbeeld spelverdeling": the deals of the chosen line in the deal-print frame, page
// by page on the screen and printed in as many copies as the list "Print-exemplaren:" says.

#include "Spelverdelingprint.h"

#include <memory>

class QWidget;

namespace tlm {
class Printerkeuze;
class Spelbladvenster;
}  // namespace tlm

namespace vestrel {

struct Staat;

class frmPrintSVscherm {
public:
    // `lijnKeuze` is the text of the main window's line choice; PerHandModus sets the layout.
    frmPrintSVscherm(Staat& st, const QString& lijnKeuze, tlm::Printerkeuze& keuze, QWidget* ouder = nullptr);
    ~frmPrintSVscherm();

    spelverdelingprint::Afdruk afdruk;
    std::unique_ptr<tlm::Document> voorbeeld;
    std::unique_ptr<tlm::Spelbladvenster> venster;
};

}  // namespace vestrel
