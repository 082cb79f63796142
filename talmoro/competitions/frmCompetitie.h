#pragma once
// The competition window "Aanmaken en kiezen van Competities en zittingen": the active
// competition with its round and session board (choose and seat), the set-up panel
// "Instellen Competities", and "Akkoord" that makes the chosen session the active one.
//
//     frmCompetitie venster(st, ouder);
//     venster.exec();   // GekozenMetAkkoord() tells how it was left

#include <QDialog>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QWidget;
namespace talmoro {
struct Staat;
class Vensteropener;
}

class frmCompetitie : public QDialog {
    Q_OBJECT
public:
    explicit frmCompetitie(talmoro::Staat& st, QWidget* ouder = nullptr);

    bool GekozenMetAkkoord() const { return m_gekozenMetAkkoord; }
    // Opens the windows a session button asks for ("diaBWScompzitting", "frmBWSzitting");
    // without one they are shown here with exec.
    void zetOpener(talmoro::Vensteropener* opener) { m_opener = opener; }

    // Board panel.
    QGroupBox* Frame1 = nullptr;
    QComboBox* cmbActComp = nullptr;
    QLabel *lblDatum = nullptr, *lblSchema = nullptr, *lblRonden = nullptr, *lblZittingen = nullptr,
           *lblTI = nullptr, *lblButler = nullptr;
    QPushButton* cmdToonRoZi = nullptr;
    QPushButton* cmdToonIndeelknoppen = nullptr;
    QLabel* lblOF = nullptr;
    QPushButton* cmdAfmTonen = nullptr;
    QLabel* lblRood = nullptr;
    QScrollArea* Pa = nullptr;
    QWidget* Pb = nullptr;
    std::vector<QPushButton*> cmdR1, cmdZ, cmdZ1;  // element 0 unused
    std::vector<QLabel*> lblRo;
    std::vector<QCheckBox*> chkAf;
    QPushButton* cmdSpelverd = nullptr;
    QPushButton* cmdCompInst = nullptr;
    QLabel* lblStatus = nullptr;
    QPushButton* cmdAnnuleren = nullptr;
    QPushButton* cmdAkkoord = nullptr;

    // Set-up panel.
    QGroupBox* Frame2 = nullptr;
    QPushButton* cmdCompNieuw = nullptr;
    QComboBox* cmbComps = nullptr;
    QLabel *lblCompDatum = nullptr, *lblSchemasoort = nullptr;
    QComboBox *cmbAantRO = nullptr, *cmbAantZit = nullptr, *cmbSPPR = nullptr;
    QCheckBox *chkCompTI = nullptr, *chkButlerComp = nullptr;
    QLabel* Label18 = nullptr;
    QCheckBox* chkVerwComp = nullptr;
    QPushButton* cmdCompVerwijderen = nullptr;
    QPushButton* cmdAnnul = nullptr;
    QLabel* lblDirectOpgeslagen = nullptr;  // each change of the panel is stored as it is made
    QPushButton* cmdOKCaanmaak = nullptr;

    // The handlers, also for tests.
    void cmbActComp_Click();
    void cmdToonRoZi_Click();
    void cmdToonIndeelknoppen_Click();
    void cmdZ1_Click(int n);
    void cmdZ_Click(int n);
    void cmdR1_Click(int r);
    void chkAf_Click(int n);
    void cmdSpelverd_Click();
    void cmdAfmTonen_Click();
    void cmdAkkoord_Click();
    void cmdAnnuleren_Click();
    void cmdCompInst_Click();
    void cmbComps_Click();
    void cmdCompNieuw_Click();
    void cmbAantRo_Click();
    void cmbAantZit_Click();
    void cmbSppr_Click();
    void chkCompTI_Click();
    void chkButlerComp_Click();
    void cmdCompVerwijderen_Click();
    void cmdAnnul_Click();
    void cmdOKCaanmaak_Click();

private:
    void VulCompetitieLijst(QComboBox* lijst);
    void ToonZitKnoppen(int rondes, int zittingen);
    void ZetKiesModus(bool kiezen);
    void TerugNaarBord();
    void ZetSamenvatting(bool leeg);
    // Drops the chosen session: no button yellow, "Akkoord" off until the board is shown
    // again. The session state keeps naming the session chosen last, whole.
    void LaatKeuzeLos();
    // The session state for session z of round r of the list's competition.
    void KiesVanLijst(int r, int z);
    // The paths of the chosen competition session; false, with a warning, when its name is no folder name.
    [[nodiscard]] bool ZetPaden();
    // The chosen session's folder holds its line table: false, after a message that names the
    // folder and says how the missing sessions are made, when it does not.
    [[nodiscard]] bool ZittingAangemaakt();
    QString setupNaam() const;
    void OpenModaal(const QString& naam);
    // Sets value i of the competition in the set-up panel and writes its file.
    void ZetSetupWaarde(int i, const QString& waarde);
    // The scoring values of the panel as Competitiedata holds them.
    void ToonTelling();
    // The active session is scored as the competition says (top integral, Butler).
    void ZetTellingVanDeCompetitie();

    talmoro::Staat& m_st;
    talmoro::Vensteropener* m_opener = nullptr;
    bool m_gekozenMetAkkoord = false;
    bool m_bezigMetVullen = false;
    bool m_actGelezen = false;    // the active competition's file was read
    bool m_setupGelezen = false;  // the set-up panel's competition's file was read
    int m_gekozen = 0;  // running index of the chosen session, 0 none
    QString m_gekozenComp;  // the competition of the chosen session
    int m_zittingen = 1;
    int m_standaardRondes = 1, m_standaardZittingen = 1;
};
