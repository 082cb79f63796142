#pragma once
// "Tafelopstelling": the room plan in the suite's preview window, with a board-colour button
// for every row of tables, "Tafels 2-3 omkeren" and "Uitleg". Two matches per session: the
// match and round chosen on the main window. One match (and cup matches): "Ronde 1" and
// "Ronde 2" inside the window.
#include "modTafelopstelling.h"

#include <memory>

class QCheckBox;
class QGridLayout;
class QPushButton;
class QRadioButton;
class QWidget;

namespace tlm {
class FunctieDocument;
class Printerkeuze;
class Voorbeeldvenster;
}  // namespace tlm

namespace quadrilo {

class frmTafelopstelling {
public:
    // keuze 1..4 for two matches (match 1 round 1 .. match 2 round 2); 0 for the one-match window.
    frmTafelopstelling(Staat& st, int keuze, tlm::Printerkeuze& keuze2, QWidget* ouder = nullptr);
    ~frmTafelopstelling();

    tlm::Voorbeeldvenster& venster() { return *m_venster; }
    const modTafelopstelling::Plan& plan() const { return m_plan; }
    int Keuze() const { return m_keuze; }
    // The colour button of row `rij`, colour `kleur` (1..8).
    void cmdK_Click(int rij, int kleur);
    void TekenOpnieuw();
    void cmdUitleg_Click();

    QCheckBox* chk23Ruil = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QPushButton* cmdUitleg = nullptr;
    QPushButton* cmdPDF = nullptr;   // "PDF maken ..."
    QWidget* P4 = nullptr;   // the board-colour panel

private:
    Staat& m_st;
    bool m_een;
    int m_keuze;
    modTafelopstelling::Plan m_plan;
    std::vector<std::vector<QColor>> m_rijKleuren;   // per choice, per row (row 0 unused)
    std::unique_ptr<tlm::FunctieDocument> m_doc;
    std::unique_ptr<tlm::Voorbeeldvenster> m_venster;
};

}  // namespace quadrilo
