#pragma once
// "Instellingen en Tonen/Printen van bijv de stand van een Zomercompetitie": chooses a run
// of loose sessions (the club's own or imported Stepbridge sessions) and lines, computes
// the individual standing and shows it (frmCompStandInd).

#include "modIndivStand.h"

#include <QDialog>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
namespace talmoro {
struct Staat;
class Vensteropener;
}
namespace tlm {
class Printerkeuze;
}

class frmCompIndInst : public QDialog {
    Q_OBJECT
public:
    frmCompIndInst(talmoro::Staat& st, tlm::Printerkeuze& keuze, talmoro::Vensteropener* opener,
                   QWidget* ouder = nullptr);

    std::function<void(QDialog&)> toonModaal;

    void optGewoon_Click();
    void optStepbr_Click();
    void VulZittingenLijst();
    void VulLijnkeuze();
    void cmdSelAlles_Click();
    void cmdSelNiets_Click();
    bool cmdVerwerken_Click();
    void cmdToonOverzInd_Click();
    void cmdSplitsSteplijnen_Click();
    std::vector<modIndivStand::ZittingInfo> gekozenZittingen() const;
    const modIndivStand::IndivStand& stand() const { return m_stand; }
    int StepbridgeModus() const { return m_stepbridge ? 1 : 0; }

    QRadioButton* optGewoon = nullptr;
    QRadioButton* optStepbr = nullptr;
    QRadioButton* opt1_0 = nullptr;
    QRadioButton* opt1_1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QListWidget* lst2Sort = nullptr;
    QLabel* Label10 = nullptr;
    QListWidget* List1 = nullptr;
    QLineEdit* txtIndNaam = nullptr;
    QLineEdit* txtIndDatum = nullptr;
    QPushButton* cmdSelAlles = nullptr;
    QPushButton* cmdSelNiets = nullptr;
    QPushButton* cmdToonOverzInd = nullptr;
    QPushButton* cmdSplitsSteplijnen = nullptr;
    QPushButton* cmdStepHelp = nullptr;
    QPushButton* cmdEinde = nullptr;

private:
    QString basisMap() const;
    void herlees();

    talmoro::Staat& m_st;
    tlm::Printerkeuze& m_keuze;
    talmoro::Vensteropener* m_opener;
    bool m_stepbridge = false;
    // The answer to the asterisk question: every import until the next question keeps it.
    bool m_sterretjeWeg = true;
    bool m_lijstBezig = false;
    // Every session of the folder, read once per source; the filter works on it.
    std::vector<modIndivStand::ZittingInfo> m_alle;
    std::vector<modIndivStand::ZittingInfo> m_getoond;
    modIndivStand::IndivStand m_stand;
};
