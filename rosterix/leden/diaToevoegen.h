#pragma once
// "Spelers toevoegen (speciaal)": the players of a rebuilt internet-scoring session
// become members of group Gr08-.

#include "modRev.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace rosterix {

class diaToevoegen : public QDialog {
    Q_OBJECT
public:
    explicit diaToevoegen(Staat& st, QWidget* ouder = nullptr);
    bool RevAfgebroken = false;
    QComboBox* Combo1;
    QListWidget* lstN2;
    QLabel* lblAantal;
    QPushButton* cmdStart;
    QPushButton* OKButton;
    QPushButton* cmdAnnuleren;
    void KiesZitting(int i);
    void cmdStart_Click();
    void cmdAnnuleren_Click();
private:
    Staat& m_st;
    std::vector<modRev::RevSpeler> m_spelers;
    QString m_pad;
};

}  // namespace rosterix
