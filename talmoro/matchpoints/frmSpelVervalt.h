#pragma once
// The dialog "Spel vervalt": voids a board of the contract window's line, or restores it.
// After each action the contract window writes HandCtr.txt, reads it back and redraws.
//
//     frmSpelVervalt::OpenVoor(st, contractvenster);   // the button "Spel laten vervallen ..."

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class frmContrIngWijz;

namespace talmoro {
struct Staat;
}

class frmSpelVervalt : public QDialog {
    Q_OBJECT
public:
    // `naActie` writes the grid, reads it back and redraws it.
    frmSpelVervalt(talmoro::Staat& st, const QString& lijnLetter, std::function<void()> naActie,
                   QWidget* ouder = nullptr);

    // Modal on the contract window, working on its current line and grid.
    static void OpenVoor(talmoro::Staat& st, frmContrIngWijz& venster);

    QLabel* lblLijn = nullptr;           // "Uit lijn A"
    QComboBox* cmbSpelnr = nullptr;
    QPushButton* cmdOK = nullptr;        // "Spel A5 laten vervallen"
    QPushButton* cmdHerstel = nullptr;   // "Spel A5 herstellen"
    QPushButton* cmdAnnuleren = nullptr;

    void cmbSpelnr_Click();
    void cmdOK_Click();
    void cmdHerstel_Click();

private:
    talmoro::Staat& st;
    QString m_letter;
    int m_lijn = 0;
    int m_spel = 0;
    std::function<void()> m_naActie;
};
