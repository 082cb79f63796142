#pragma once
// Showing and printing the deal sheets of the loaded deals: the window with the layout
// chooser, the header text and the extra top margin, and the preview that shows the sheets
// page by page and prints them in copies on the chosen printer.
#include "Spelbladen.h"

#include <QDialog>
#include <QWidget>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QGroupBox;

namespace tlm {
class Paginabeeld;
class Printerkeuze;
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

class frmPrintSVscherm : public QDialog {
public:
    frmPrintSVscherm(zorkan::Staat& st, const frmPrintSpelverd& keus, tlm::Printerkeuze& keuze, QWidget* ouder = nullptr);
    ~frmPrintSVscherm() override;

    void ToonBlad();
    void Bladscroll_Change(int waarde);
    void P1_MouseDown();
    // Prints every board in the copies asked for, each copy a print job of its own, on the
    // printer chosen in the dialog; false when cancelled or failed.
    bool cmdPrinten_Click();

    zorkan::Staat& st;
    tlm::Printerkeuze& keuze;
    int PrintLayoutNr = 1;
    int AantalPaginas = 1;
    int AantalPrintSpellen = 0;
    double Zoomfactor = 1;
    tlm::SpelbladDocument* document = nullptr;
    tlm::Paginabeeld* P1 = nullptr;
    QLineEdit *txtBlad = nullptr, *txtAantPages = nullptr;
    QScrollBar* Bladscroll = nullptr;
    QPushButton *cmdPrinten = nullptr, *cmdEinde = nullptr;

private:
    std::unique_ptr<tlm::SpelbladDocument> m_doc;
};
