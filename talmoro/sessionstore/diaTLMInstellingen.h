#pragma once
// "Instellingen": club name, ranking decimals, the PDF driver, and the door to feature
// suppression. "OK en opslaan" writes TLM.ini and Mappen.ini.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace talmoro {
struct Staat;
class Vensteropener;

class diaTLMInstellingen : public QDialog {
    Q_OBJECT
public:
    // `opener` opens the suppression editor, the scoring explanation, the BWS help and the
    // gathering of the exchange folders.
    diaTLMInstellingen(Staat& st, Vensteropener* opener = nullptr, QWidget* ouder = nullptr);

    QLineEdit* txtClubnaam;
    QCheckBox* chkRankingAan;
    QPushButton* cmdHelpRanking;
    QLabel* Label5;
    QLabel* lblR;
    QComboBox* cmbRankdec;
    QPushButton* cmdHelpPDF;
    QLabel* Label9;
    QCheckBox* chkWin2PDF;
    QCheckBox* chkMakePDFs;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QPushButton* cmdOD;
    QLabel* Label10;
    QPushButton* cmdBerekUitslag;
    QLabel* Label4;
    QLineEdit* txtDefImpGroep;
    QPushButton* cmdHelpImpGroep;
    QGroupBox* Frame2;
    QPushButton* cmdBWShelp;
    QPushButton* cmdTerug;
    QPushButton* cmdImpExpMap;   // the gathering of the exchange folders

    void ToonAantalOnderdrukt();
    void PasOnderdrukkingToe();
    void cmdOD_Click();
    void cmdTerug_Click();
    // Left without "Terug" (the title bar's button, Escape): the club's name, the ranking
    // decimals and the PDF driver choice are as they were when the window opened, so that no
    // later save of TLM.ini (the program closed) writes what was only typed or tried here.
    void reject() override;

private:
    void ZetWin2PDFKeuze();
    Staat& m_st;
    Vensteropener* m_opener;
    QString m_startClubNaam;
    int m_startRankDecimalen = 0, m_startWin2PDFaan = 0;
};

}  // namespace talmoro
