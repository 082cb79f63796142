#pragma once
// The guide-card selection: a grid of the lines by pair numbers in which the director picks
// the pairs, and "Print de invul- gidsbriefjes op A4....", which asks for the count and opens
// the A4 preview of the selected pairs. Two matches per session (frmGidsbriefjes) or one
// match and cup matches (frmGidsbriefjes_1).
#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace tlm {
class Printerkeuze;
}

namespace quadrilo {

struct Staat;
class frmA4ToonVTgb;

class frmGidsbriefjes : public QDialog {
    Q_OBJECT
public:
    frmGidsbriefjes(Staat& st, bool eenWedstrijd, tlm::Printerkeuze& keuze, QWidget* ouder = nullptr);

    // The labels of the selected pairs: lines in letter order, within a line by pair number.
    QStringList GekozenParen() const;
    void KiesPaar(const QString& label, bool aan = true);
    void cmdPrintA4_Click();

    QTableWidget* grdParen = nullptr;
    QCheckBox* chkOpA4 = nullptr;
    QPushButton* cmdAlles = nullptr;
    QPushButton* cmdGeen = nullptr;
    QPushButton* cmdPrintA4 = nullptr;
    QPushButton* cmdEinde = nullptr;
    QLabel* lblAantal = nullptr;

    // How the A4 preview is shown; modal by default (tests look at it and close it).
    std::function<void(frmA4ToonVTgb&)> toonA4;

private:
    void TelGekozen();
    Staat& m_st;
    bool m_een;
    tlm::Printerkeuze& m_keuze;
};

}  // namespace quadrilo
