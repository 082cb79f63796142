#pragma once
// "Thuisbridge Invulformulieren": two blank fill-in forms on a landscape sheet, for a
// chosen number of rounds and boards per round; each copy is a print job of one sheet.

#include <QDialog>

#include <memory>

class QComboBox;
class QPrinter;
class QPushButton;
class QSpinBox;
namespace tlm {
class FunctieDocument;
class Paginabeeld;
class Printerkeuze;
}

class frmFQSinvulForm : public QDialog {
    Q_OBJECT
public:
    explicit frmFQSinvulForm(tlm::Printerkeuze& keuze, QWidget* ouder = nullptr);
    ~frmFQSinvulForm() override;
    void cmbAantRo_Click();
    void cmbSppr_Click();
    // Returns the number of sheets printed.
    int cmdPrinten_Click();
    int rondes() const { return m_rondes; }
    int perRonde() const { return m_perRonde; }
    tlm::FunctieDocument& document() const { return *m_doc; }

    tlm::Paginabeeld* P0 = nullptr;
    QComboBox* cmbSppr = nullptr;
    QComboBox* cmbAantRo = nullptr;
    QSpinBox* txtKopieen = nullptr;
    QPushButton* cmdPrinten = nullptr;
    QPushButton* cmdTerug = nullptr;
    QPrinter* printer = nullptr;   // the printer to print on; a default one when none

private:
    tlm::Printerkeuze& m_keuze;
    int m_rondes = 6;
    int m_perRonde = 4;
    std::unique_ptr<tlm::FunctieDocument> m_doc;
    std::unique_ptr<QPrinter> m_eigenPrinter;
};
