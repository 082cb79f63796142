#pragma once
// The preview window of the home-bridge score cards ("Vestrel"): page by page, at most 30
// pages, and the print through the printer dialog.

#include "Thuisstaten.h"

#include <memory>

class QWidget;

namespace tlm {
class Printerkeuze;
class Voorbeeldvenster;
}  // namespace tlm

namespace vestrel {

struct Staat;

class frmThuisFS {
public:
    frmThuisFS(Staat& st, const thuisstaten::Opties& o, tlm::Printerkeuze& keuze, QWidget* ouder = nullptr);
    ~frmThuisFS();
    thuisstaten::Indeling indeling;
    std::unique_ptr<tlm::Document> document;
    std::unique_ptr<tlm::Voorbeeldvenster> venster;
};

}  // namespace vestrel
