#pragma once
// "Controle NBB-spelers op ontbrekende NBBnrs en M/V": every player of the ticked member
// files of the import window, by number or by name, scrollable and printable. Changes
// nothing.

#include "Staat.h"
#include "modControleNBB.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QScrollArea;

namespace tlm { class Printerkeuze; }

namespace rosterix {

class frmImportNBB;

class ControleVlak;

class diaControleNBB : public QDialog {
    Q_OBJECT
public:
    diaControleNBB(Staat& st, frmImportNBB& import, tlm::Printerkeuze& keuze, QWidget* ouder = nullptr);

    // Reads the ticked files again and rebuilds the list in the chosen order.
    void VulControleLijst();
    // The printer dialog, then the pages chosen.
    void cmdPrint_Click();

    std::vector<modControleNBB::ControleRegel> lstN9;
    int IngaveFout = 0;

    QCheckBox* chkSort;
    QPushButton* cmdPrint;
    QPushButton* cmdTerug;
    QScrollArea* P0;
    ControleVlak* P1;

private:
    Staat& m_st;
    frmImportNBB& m_import;
    tlm::Printerkeuze& m_keuze;
};

}  // namespace rosterix
