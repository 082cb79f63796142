#pragma once
// "Bridge Invulformulieren": two blank home-bridge fill-in forms on a landscape sheet for the
// rounds and boards per round of the chosen line (both can be changed); printed in as many
// sheets as the printer dialog's copies ask, in one print job.

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

namespace tlm {
class Printerkeuze;
}

namespace vestrel {

struct Staat;

class frmInvulForm : public QWidget {
public:
    frmInvulForm(Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder = nullptr);

    void cmbAantRo_Click();
    void cmbSppr_Click();
    // The number of sheets printed (0 when cancelled, failed or not possible).
    int cmdPrinten_Click();

    int AantRo = 0;
    int Sppr = 0;
    QLabel* P0 = nullptr;
    QComboBox* cmbSppr = nullptr;
    QComboBox* cmbAantRo = nullptr;
    QPushButton* cmdPrinten = nullptr;
    QPushButton* cmdTerug = nullptr;

private:
    void TekenVoorbeeld();
    Staat& m_st;
    tlm::Printerkeuze& m_keuze;
};

}  // namespace vestrel
