#pragma once
// "Contract-analyse": the contracts of the chosen session of the backup, for all lines or
// one, on one page that follows the window's size; printed as it is shown.

#include "Contractanalyse.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace tlm {
class Printerkeuze;
}

namespace vestrel {

struct Staat;

class frmCtrAnalyse : public QWidget {
public:
    frmCtrAnalyse(Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder = nullptr);

    // Fills the line choice with "Alle" and the letters of the session's lines.
    void VulLijnKeuze();
    void TelContracten();
    // Draws the page on P1; with one line chosen the direction message follows.
    void Form_Resize();
    // The picture and the controls at their places for the window's size.
    void PlaatsDelen();
    void cmbLijnen_Click();
    // False when the printer dialog was cancelled or the print failed.
    bool cmdPrinten_Click();
    void cmdEinde_Click();

    // The page as drawn last on P1, and its size in mm.
    const QImage& beeld() const { return m_beeld; }
    double paginaBreedte() const;
    double vensterHoogte() const;

    contractanalyse::Telling telling;
    QLabel* P1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QComboBox* cmbLijnen = nullptr;
    QPushButton* cmdPrinten = nullptr;
    QPushButton* cmdEinde = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    double pxPerMm() const;
    void TekenOpScherm();
    void ToonRichting();
    Staat& m_st;
    tlm::Printerkeuze& m_keuze;
    bool m_bezigMetLaden = true;
    bool m_herschikken = false;
    QImage m_beeld;
};

}  // namespace vestrel
