#pragma once
// "Onwaarschijnlijke contracten": boards on which both sides declared one strain from a
// chosen level up, each with a button that opens the score card of the board.

#include "modOnwContr.h"

#include <QDialog>
#include <functional>
#include <memory>

class QComboBox;
class QPushButton;

namespace talmoro {
struct Staat;
}
namespace tlm {
class Document;
class Paginabeeld;
class Printerkeuze;
}

class frmOnwContr : public QDialog {
    Q_OBJECT
public:
    frmOnwContr(talmoro::Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder = nullptr);
    ~frmOnwContr() override;

    // Opens the score card of line `lijn` (LijnTabel index) and board `spel` with the two
    // pairs highlighted; the main window connects it. Without it the button says the card is
    // not available.
    std::function<void(int lijn, int spel, const QString& nzPaar, const QString& owPaar)> ToonScorekaart;

    void cmdToon_Click();
    void cmd1_Click(int index);
    void cmdPrint_Click();
    const std::vector<modOnwContr::Vondst>& OnwTabel() const { return m_vondsten; }
    // The page the picture shows (after "Toon").
    tlm::Document* document() const { return m_doc.get(); }

    tlm::Paginabeeld* pic1 = nullptr;
    QPushButton* cmd1[modOnwContr::MaxRegels + 2] = {};
    QComboBox* cmbCtrLijn = nullptr;
    QComboBox* cmbNiveau = nullptr;
    QPushButton* cmdToon = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdTerug = nullptr;

private:
    talmoro::Staat& m_st;
    tlm::Printerkeuze& m_keuze;
    std::vector<int> m_keuzeLijnen;
    std::vector<modOnwContr::Vondst> m_vondsten;
    bool m_bezigMetOpbouw = true;
    std::unique_ptr<tlm::Document> m_doc;
};
