#pragma once
// "Zittingdeelnemers alphabetisch ": the players of the active session by surname, with
// their contact data on request; printed in any number of copies, each a print job.

#include "modAlphalijst.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPrinter;
class QPushButton;
namespace talmoro {
struct Staat;
}
namespace tlm {
class Document;
class Paginabeeld;
class Printerkeuze;
}

class frmAlphalijst : public QDialog {
    Q_OBJECT
public:
    frmAlphalijst(talmoro::Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder = nullptr);
    ~frmAlphalijst() override;
    void ToonLijst();
    // Returns the number of print jobs made.
    int cmdPrinten_Click();
    const modAlphalijst::Deelnemers& deelnemers() const { return m_d; }
    tlm::Document& scherm() const { return *m_scherm; }

    QGroupBox* Frame1 = nullptr;
    tlm::Paginabeeld* P2 = nullptr;
    QCheckBox* chkNBBnr = nullptr;
    QCheckBox* chkTelnr1 = nullptr;
    QCheckBox* chkEmail1 = nullptr;
    QComboBox* cmbCopies = nullptr;
    QPushButton* cmdPrinten = nullptr;
    QPushButton* cmdEinde = nullptr;
    QPrinter* printer = nullptr;

private:
    modAlphalijst::Kolommen kolommen() const;
    talmoro::Staat& m_st;
    tlm::Printerkeuze& m_keuze;
    modAlphalijst::Deelnemers m_d;
    std::unique_ptr<tlm::Document> m_scherm;
    std::unique_ptr<QPrinter> m_eigenPrinter;
};
