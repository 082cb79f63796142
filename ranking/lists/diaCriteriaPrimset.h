#pragma once
// The dialog "Instellingen " of the championships: the sessions they run over and, for the
// pair championship, all lines together or one line, and per line the required scores and
// the number of lowest scores that may be dropped.

#include <QDialog>

#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace ranking {

struct RankStaat;

class diaCriteriaPrimset : public QDialog {
    Q_OBJECT
public:
    // `soort` 3 the individual, 4 the pair championship.
    diaCriteriaPrimset(RankStaat& st, int soort, QWidget* ouder = nullptr);
    void VulZittingenLijst();
    void KiesAlles(bool aan);
    void List1_Click();
    void Option_Click(bool alleLijnen);
    void cmbLijnen_Click();
    void cmb_Click(int rij);  // a minimum chosen in row `rij` (from 1)
    void VulAantallen();
    void cmdOK_Click();
    void cmdAnnuleren_Click();

    struct LijnRegel {
        QLabel* label;
        QComboBox *minimum, *verval;
    };
    QListWidget* List1;
    QLabel *lblTitel, *lblAantal, *lblGeselecteerd, *lblLijnen, *lblKiesLijn;
    QGroupBox *FrameHoe, *FrameScores;
    QRadioButton *Option1, *Option2;
    QComboBox* cmbLijnen;
    QPushButton *cmdSelectAll, *cmdUnSelectAll, *cmdOK, *cmdAnnuleren;
    std::vector<LijnRegel> regels;  // row k at index k - 1

    void reject() override;

private:
    void MaakLijnRegels();
    void WisLijnRegels();
    int Aangevinkt() const;
    RankStaat& m_st;
    int m_soort;
    std::vector<int> m_zittingen;  // the session number of each list entry
    bool m_klaar = false;
};

}  // namespace ranking
