#pragma once
// "Koppelen van zwevende NBB-spelers  aan TLM-ledenbestand": finds the floating players of a
// loose session or of a competition and, for the member of the collecting group the user
// chooses, puts the member key in the session's pairs and percentage files.

#include "Staat.h"
#include "modKoppelNBB.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace rosterix {

class frmKoppelNBBnr : public QDialog {
    Q_OBJECT
public:
    explicit frmKoppelNBBnr(Staat& st, QWidget* ouder = nullptr);

    // Loose sessions (true) or competitions (false) in the session box.
    void KiesLosseZittingen(bool los);
    void cmbC_Click();
    void cmdZoekNamen_Click();
    void lstSpelers_Click(int rij);
    void cmdKiesTLMspeler_Click();
    void lstTLMsp_Click(int rij);
    void cmdStartKoppelen_Click();

    QGroupBox* Frame3;
    QGroupBox* Frame4;
    QGroupBox* Frame1;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label8;
    QComboBox* cmbC;
    QPushButton* cmdZoekNamen;
    QListWidget* lstSpelers;
    QLineEdit* txtSpeler;
    QPushButton* cmdKiesTLMspeler;
    QLineEdit* txtTLMspeler;
    QPushButton* cmdStartKoppelen;
    QListWidget* lstTLMsp;
    QPushButton* cmdEinde;

    std::vector<modKoppelNBB::Vondst> Vondsten;  // the entries of lstSpelers, in its order

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void VulSessies();
    void KnopStart();
    bool Losse() const;
    QString HuidigeMap() const;

    Staat& m_st;
    std::vector<modKoppelNBB::Keuze> m_keuzes;
};

}  // namespace rosterix
