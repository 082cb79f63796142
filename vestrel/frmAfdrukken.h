#pragma once
// The preview window of the normal frequency sheets: page by page, at most 30 pages, and
// the print through the printer dialog.

#include "Frequentiestaten.h"

#include <QString>

#include <memory>

class QWidget;

namespace tlm {
class Printerkeuze;
class Voorbeeldvenster;
}  // namespace tlm

namespace vestrel {

struct Staat;

// The preview window of a sheet document of this program: its name and caption, messages
// through the state, and at most `maxPaginas` pages with the warning when there are more; its
// "PDF maken ..." proposes `pdfNaam` in the Documents folder.
std::unique_ptr<tlm::Voorbeeldvenster> MaakVoorbeeld(Staat& st, tlm::Document& doc, tlm::Printerkeuze& keuze, QWidget* ouder,
                                                     const QString& naam, const QString& titel, int maxPaginas,
                                                     const QString& pdfNaam);

class frmAfdrukken {
public:
    frmAfdrukken(Staat& st, const frequentiestaten::Opties& o, tlm::Printerkeuze& keuze, QWidget* ouder = nullptr);
    ~frmAfdrukken();
    frequentiestaten::Indeling indeling;
    std::unique_ptr<tlm::Document> document;
    std::unique_ptr<tlm::Voorbeeldvenster> venster;
};

}  // namespace vestrel
