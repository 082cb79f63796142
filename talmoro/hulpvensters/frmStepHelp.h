#pragma once
// "Help voor Stepbridge-uitslagen": how the results of sessions played on Stepbridge reach
// the competition standing, step by step.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace tlm {
class Printerkeuze;
}

namespace talmoro {

class frmStepHelp : public QDialog {
    Q_OBJECT
public:
    frmStepHelp(tlm::Printerkeuze& printer, QWidget* ouder = nullptr);

    QFrame* Frame1 = nullptr;
    QLabel* Label[11] = {};  // Label1 to Label10
    QPushButton* cmdZieVB1 = nullptr;
    QPushButton* cmdSchermafdruk = nullptr;
    QPushButton* cmdTerug = nullptr;

private:
    tlm::Printerkeuze& m_printer;
};

}  // namespace talmoro
