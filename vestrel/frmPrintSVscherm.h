#pragma once
// "Afdrukvoorbeeld spelverdeling": the deals of the chosen line, page by page on the screen
// (a click on the page toggles between real size and the whole page), and printed in as many
// copies as chosen, each copy a print job of its own.

#include "Spelverdelingprint.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace tlm {
class Paginabeeld;
class Printerkeuze;
}  // namespace tlm

namespace vestrel {

struct Staat;

class frmPrintSVscherm : public QDialog {
public:
    // `lijnKeuze` is the text of the main window's line choice.
    frmPrintSVscherm(Staat& st, const QString& lijnKeuze, tlm::Printerkeuze& keuze, QWidget* ouder = nullptr);
    ~frmPrintSVscherm() override;

    void ToonBlad();
    void Bladscroll_Change(int waarde);
    void P1_MouseDown();
    // The printer dialog once, then every board of the line in cmbCopies print jobs. The
    // number of jobs printed (0 when cancelled or failed).
    int cmdPrinten_Click();

    spelverdelingprint::Afdruk afdruk;
    double ZoomFactor = 1;
    tlm::Document* voorbeeld() const { return m_voorbeeld.get(); }

    tlm::Paginabeeld* P1 = nullptr;
    QLineEdit* txtBlad = nullptr;
    QScrollBar* Bladscroll = nullptr;
    QLineEdit* txtAantPages = nullptr;
    QComboBox* cmbCopies = nullptr;
    QPushButton* cmdPrinten = nullptr;
    QPushButton* cmdEinde = nullptr;

private:
    Staat& m_st;
    tlm::Printerkeuze& m_keuze;
    std::unique_ptr<tlm::Document> m_voorbeeld;
};

}  // namespace vestrel
