#pragma once
// The group dialogs of the member register: own texts of the 50 groups, copying players
// to another group, and deleting a whole subgroup.

#include "Staat.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace rosterix {

// "Groepsnamen ingeven/wijzigen".
class diaGrNamen : public QDialog {
    Q_OBJECT
public:
    diaGrNamen(Staat& st, QWidget* ouder = nullptr);
    bool DialoogAfgebroken = false;
    std::array<QLineEdit*, AantalGroepen + 1> txt1{};
    QPushButton* cmdOK;
    QPushButton* cmdAnnuleren;
    void VeldVerlaten(int i);
private:
    Staat& m_st;
};

// "Kopieer speler(s) naar een andere groep".
class diaKopieer : public QDialog {
    Q_OBJECT
public:
    diaKopieer(Staat& st, QWidget* ouder = nullptr);
    bool DialoogAfgebroken = false;
    QComboBox* cmbUitGroep;
    QComboBox* cmbGrnamen;
    QComboBox* cmbNBBgr;
    QLabel* lblSubgroep;
    QListWidget* lstKeus;
    QCheckBox* chkNBBgrOok;
    QCheckBox* chkNBBnrOok;
    QPushButton* cmdAlles;
    QPushButton* cmdNiets;
    QPushButton* cmdKopieer;
    QPushButton* cmdAnnuleren;
    void KiesBron(int i);
    void KiesSubgroep(int i);
    void cmdKopieer_Click();
private:
    void Knop();
    Staat& m_st;
};

// "Verwijderen van een subgroep".
class frmVerwSubgroep : public QDialog {
    Q_OBJECT
public:
    frmVerwSubgroep(Staat& st, QWidget* ouder = nullptr);
    QComboBox* cmbTLMgr;
    QComboBox* cmbSubGr;
    QLabel* lblSubGr;
    QPushButton* cmdVerwijderen;
    QPushButton* cmdTerug;
    void KiesGroep(int i);
    void cmdVerwijderen_Click();
private:
    Staat& m_st;
};

}  // namespace rosterix
