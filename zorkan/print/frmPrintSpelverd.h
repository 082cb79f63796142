#pragma once
// Showing and printing the deal sheets of the loaded deals: the window with the layout
// chooser, the header text and the extra top margin, and the preview, the shared deal-print
// frame, that shows the sheets page by page and prints them in copies on the chosen printer.
#include "Spelbladen.h"

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;

namespace tlm {
class Printerkeuze;
class Spelbladvenster;
}  // namespace tlm
namespace zorkan {
struct Staat;
}

class frmPrintSpelverd : public QWidget {
public:
    frmPrintSpelverd(zorkan::Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder = nullptr);

    // The chooser: the selected layout index and the Kofferbridge box.
    int GekozenLayout() const;
    tlm::SpelbladInstelling Instelling() const;
    void chkKofBr_Click();
    void cmdToon_Click();
    static QImage Teken_layouts();

    zorkan::Staat& st;
    tlm::Printerkeuze& keuze;
    int AantalPrintSpellen = 0;
    QGroupBox *Frame3 = nullptr, *Frame1 = nullptr;
    std::array<QRadioButton*, 6> optLay{};
    QLabel* Picture1 = nullptr;
    QCheckBox* chkKofBr = nullptr;
    QLineEdit *txtKoptekst = nullptr, *txtExtraMarge = nullptr;
    QPushButton *cmdToon = nullptr, *cmdTerug = nullptr;
    // for tests: called with the preview before it is shown modally
    std::function<void(class frmPrintSVscherm&)> voorTonen;
};

// "Afdrukvoorbeeld spelverdeling": the loaded deals in the chosen layout in the deal-print
// frame; "Print ...." prints every board in the copies of the printer dialog, each copy a
// print job of its own.
class frmPrintSVscherm {
public:
    frmPrintSVscherm(zorkan::Staat& st, const frmPrintSpelverd& keus, tlm::Printerkeuze& keuze, QWidget* ouder = nullptr);
    ~frmPrintSVscherm();

    int PrintLayoutNr = 1;
    int AantalPaginas = 0;
    int AantalPrintSpellen = 0;
    std::unique_ptr<tlm::SpelbladDocument> document;
    std::unique_ptr<tlm::Spelbladvenster> venster;
};
