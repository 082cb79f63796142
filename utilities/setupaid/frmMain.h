#pragma once
// "TLM-setupaid": installs the control files and fonts on a new computer.

#include "Setupaid.h"

#include <QWidget>

#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace setupaid {

class frmMain : public QWidget {
public:
    explicit frmMain(Omgeving& omgeving, QWidget* ouder = nullptr);

    void cmdStarten_Click();
    void cmdCopyFile_Click();
    void cmdInstallTTF_Click();
    void cmdVraag_Click();

    QListWidget* lstOcx;
    std::vector<QLabel*> lblStatus;      // beside the control files
    QListWidget* lstTTF;                 // hidden
    std::vector<QLabel*> lblTTFstatus;   // hidden
    QPushButton* cmdStarten;
    QPushButton* cmdCopyFile;
    QPushButton* cmdInstallTTF;
    QPushButton* cmdVraag;
    QPushButton* cmdEinde;
    QLabel* lblResultaat;
    QLabel* lblWindowsMap;

private:
    Omgeving& m_o;
};

}  // namespace setupaid
