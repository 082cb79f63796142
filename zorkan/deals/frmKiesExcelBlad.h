#pragma once
// "Kies een blad uit het Excelbestand": the sheet chooser of a workbook deal source. OK
// keeps the shown sheet in GekozenExcelBlad, Cancel empties it.
#include <QDialog>

class QComboBox;
class QPushButton;

namespace zorkan {
struct Staat;
}

class frmKiesExcelBlad : public QDialog {
    Q_OBJECT
public:
    frmKiesExcelBlad(zorkan::Staat& st, QWidget* ouder = nullptr);
    void cmdOK_Click();
    void cmdCancel_Click();

    zorkan::Staat& st;
    QComboBox* cmbExcelBlad = nullptr;
    QPushButton *cmdOK = nullptr, *cmdCancel = nullptr;
};
