#pragma once
// "Maak een Grandelo": the kinds of sessions, the session list, the member groups and the
// points of a slam; "Slems ophalen" collects and ranks, the table shows the ranking, the
// options and the grouping change it, and the output dialog takes it out.
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;

namespace tlm {
class Printerkeuze;
class Rooster;
}  // namespace tlm

namespace grandelo {

struct Staat;
class frmToelichting;
class diaUitvoer;

class frmMain : public QWidget {
    Q_OBJECT
public:
    frmMain(Staat& st, tlm::Printerkeuze& printerkeuze, QWidget* ouder = nullptr);
    ~frmMain() override;

    // Start-up: hand-over file, settings, member groups, then the saved session kinds.
    void Laden();

    void chk1_Click();
    void chk2_Click();
    void chk2a_Click();
    void chk4_Click();
    // Reads the team databases into team sessions again; when the team sessions' folder has
    // the read-only mark now (said once), the team sessions stay as they are.
    void cmdVerwerkVT_Click();
    void cmdSelectAlles_Click();
    void cmdSelectNiets_Click();
    void cmdSelSave_Click();
    void cmdSelSave1_Click();
    void cmdHaalSlems_Click();
    void chkRang_Click();
    void chkSpecs_Click();
    void chkNulTonen_Click();
    void cmdToonGroep_Click();
    void cmdToelichting_Click();
    // Shows the output dialog; `modaal` false leaves it open for a test or a screenshot.
    void cmdUitvoer_Click(bool modaal = true);
    void cmdHelp_Click();
    void cmdInstr_Click();
    void cmdEinde_Click();

    void BlokkeerUitvoer();
    void ToonSLG1dims();
    void ToonP1_leeg();
    void HerberekenKlassement();

    // Where the federation program keeps team-session files in the local data folder
    // (a test sets another).
    QString lokaleBwsMap;

    QGroupBox* Frame1;
    QGroupBox* Frame5;
    QCheckBox* chk1;
    QCheckBox* chk2;
    QCheckBox* chk4;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label18;
    QLabel* Label20;
    QLineEdit* Text2;
    QCheckBox* chk2a;
    QPushButton* cmdInstr;
    QPushButton* cmdVerwerkVT;
    QLabel* Label17;
    QLabel* Label15;
    QLabel* Label14;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QListWidget* List1;
    QPushButton* cmdSelectAlles;
    QPushButton* cmdSelectNiets;
    QPushButton* cmdSelSave;
    QLabel* Label21;
    QListWidget* lstGroepNrs;
    QPushButton* cmdHelp;
    QGroupBox* Frame2;
    QLabel* Label11;
    QLabel* Label10;
    QComboBox* cmb6;
    QLabel* Label6;
    QComboBox* cmb7;
    QLabel* Label13;
    QComboBox* cmb6down;
    QLabel* Label9;
    QComboBox* cmb7down;
    QPushButton* cmdHaalSlems;
    QLabel* Label5;
    QLabel* lblVG;
    QCheckBox* chkRang;
    QCheckBox* chkSpecs;
    QCheckBox* chkNulTonen;
    QGroupBox* Frame3;
    QLabel* Label16;
    QPlainTextEdit* Text1;
    QPushButton* cmdToonGroep;
    QPushButton* cmdToelichting;
    QPushButton* cmdSelSave1;
    QGroupBox* Frame4;
    QPushButton* cmdUitvoer;
    QLabel* Label12;
    tlm::Rooster* picP0;
    QPushButton* cmdEinde;

    frmToelichting* toelichting() const { return m_toelichting; }
    diaUitvoer* uitvoer() const { return m_uitvoer; }
    QStringList aangevinkteZittingen() const;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void VulZittingLijst();
    void MaakGroepString();
    void LeesKeuzes();
    void Schikken();
    void ZetVinkje(QCheckBox* chk, int waarde, void (frmMain::*klik)());
    void List1_ItemChanged();
    void lstGroepNrs_ItemChanged();

    Staat& m_st;
    tlm::Printerkeuze& m_printerkeuze;
    bool m_laden = false;
    bool m_vullen = false;
    bool m_opschriftenPassend = false;
    int m_aantalAangevinkt = 0;
    frmToelichting* m_toelichting = nullptr;
    diaUitvoer* m_uitvoer = nullptr;
};

// "Toelichting": what the program does, how grouping works, the disclaimer and the terms.
class frmToelichting : public QWidget {
public:
    explicit frmToelichting(QWidget* ouder);
    QPlainTextEdit* Text1;
    static QString Tekst();
protected:
    void resizeEvent(QResizeEvent* e) override;
};

}  // namespace grandelo
