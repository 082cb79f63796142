#pragma once
// Vestrel-ZOD28's main window: choose a backup of the federation program 2.8, a session and
// a line (or boards of it), and open the sheets.

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QDialog;

namespace tlm {
class Printerkeuze;
}

namespace vestrel {

struct Staat;
class frmUitleg;
class frmCtrAnalyse;
class frmInvulForm;

class frmMain : public QWidget {
public:
    explicit frmMain(Staat& st, QWidget* ouder = nullptr);
    ~frmMain() override;

    // The handlers, callable from tests as the controls call them.
    void cmdKiesNBBDatamap_Click();
    // The backup choice with the file already chosen (the dialog's answer).
    void KiesBackup(const QString& zip);
    void cmbZittingen_Click();
    void cmbNBBlijn_Click();
    void Opt1_Click(int index);
    void txtSpelnr_LostFocus();
    void ToonOpties(int status);
    void cmdAfdruk_Click();
    void cmdAnalyse_Click();
    void cmdThuisFS_Click();
    void cmdToonPrintInvul_Click();
    void cmdPrintPerHand_Click();
    void cmdPrintSVnormaal_Click();
    void cmdUitleg_Click();
    void cmdEinde_Click();

    QPushButton* cmdKiesNBBDatamap;
    QLabel* lblZitfilenaam;
    QComboBox* cmbZittingen;
    QLabel* lblZitdatum;
    QLabel* lblTopIntegraal;
    QLabel* lblCombitafel;
    QLabel* lblZitbestand;
    QLabel* lblLijnen;
    QGroupBox* fraTonen;
    QGroupBox* fraSpelverdelingen;
    QPushButton* cmdPrintPerHand;
    QPushButton* cmdPrintSVnormaal;
    QPushButton* cmdSavePBN;
    QPushButton* cmdAnalyse;
    QPushButton* cmdAfdruk;
    QRadioButton* Opt1_1;
    QRadioButton* Opt1_2;
    QComboBox* cmbNBBlijn;
    QLabel* lblLijnOmschrijving;
    QLineEdit* txtSpelnr;
    QCheckBox* chkDbl;
    QCheckBox* chkRedbl;
    QRadioButton* opt3x1;
    QRadioButton* opt2x2;
    QCheckBox* chkSVprinten;
    QPushButton* cmdToonPrintInvul;
    QPushButton* cmdThuisFS;
    QPushButton* cmdUitleg;
    QPushButton* cmdEinde;

    // The printer dialog of the sheet windows, and how a modal sheet window is shown (tests
    // look at it and close it instead).
    tlm::Printerkeuze* printerkeuze = nullptr;
    std::function<void(QDialog&)> toonModaal;
    // The open contract analysis (null when none).
    frmCtrAnalyse* analyse() const;
    // The open fill-in forms (null when none).
    frmInvulForm* invulForm() const;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ToonSpelverdelingen(int perHandModus);
    void NaBackupKeuze();
    void VulZittingen();
    // Empties everything the window shows of a backup, its sessions and its lines.
    void WisZittinggegevens();
    Staat& m_st;
    frmUitleg* m_uitleg = nullptr;
    QPointer<frmCtrAnalyse> m_analyse;
    QPointer<frmInvulForm> m_invul;
    std::unique_ptr<tlm::Printerkeuze> m_eigenKeuze;
};

}  // namespace vestrel
