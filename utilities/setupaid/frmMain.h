#pragma once
// "TLM-setupaid": what a new computer needs for the suite, per component.

#include "Setupaid.h"

#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;

namespace setupaid {

class frmMain : public QWidget {
public:
    explicit frmMain(Omgeving omgeving, QWidget* ouder = nullptr);

    // "Controleer": the Windows components, then the fonts, then the summary.
    void cmdStarten_Click();
    void cmdCopyFile_Click();
    void cmdInstallTTF_Click();

    std::vector<QLabel*> lblOcx;         // the control files
    std::vector<QLabel*> lblStatus;      // beside them
    std::vector<QLabel*> lblTTF;         // the fonts
    std::vector<QLabel*> lblTTFstatus;   // beside them
    QPushButton* cmdStarten;
    QPushButton* cmdEinde;
    QLabel* lblResultaat;

private:
    Omgeving m_o;
    std::vector<Lettertypestatus> m_fonts;
};

}  // namespace setupaid
