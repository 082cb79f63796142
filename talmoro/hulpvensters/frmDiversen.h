#pragma once
// "Diverse Functies en Routines": the launcher of the satellite programs and of the analysis
// and help windows that are not a step of the club evening.

#include <QDialog>

#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;

namespace talmoro {

struct Staat;
class Vensteropener;

class frmDiversen : public QDialog {
    Q_OBJECT
public:
    // `zittingLijstLeeg` tells whether the main window's session list shows no session.
    frmDiversen(Staat& st, Vensteropener& opener, std::function<bool()> zittingLijstLeeg, QWidget* ouder = nullptr);

    // How the program ends itself after a start that must not run beside it (a test
    // records it instead).
    std::function<void()> beeindig;

    void StartProgramma(QPushButton* knop);
    void cmdSpelvNaarBWS_Click();
    void cmdZomerComp_Click();
    void cmdInfoSchermen_Click();
    void cmdToonNBBgaps_Click();

    QGroupBox* fraViertallen = nullptr;
    QGroupBox* fraRanking = nullptr;
    QGroupBox* fraNBB4 = nullptr;
    QGroupBox* fraAlgemeen = nullptr;
    QGroupBox* fraAllerlei = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QPushButton* cmdQuadrilo = nullptr;
    QPushButton* cmdRanking = nullptr;
    QPushButton* cmdNBB4acties = nullptr;
    QPushButton* cmdIndelingNBB4 = nullptr;
    QPushButton* cmdSpelvNaarBWS = nullptr;
    QPushButton* cmdGrandelo = nullptr;
    QPushButton* cmdZomerComp = nullptr;
    QPushButton* cmdTLMUSS = nullptr;
    QPushButton* cmdKomtVoorIn = nullptr;
    QPushButton* cmdOntm = nullptr;
    QPushButton* cmdLijnStilzits = nullptr;
    QPushButton* cmdToonAlleSchemas = nullptr;
    QPushButton* cmdSchemaUitleg = nullptr;
    QPushButton* cmdPrLijnL = nullptr;
    QPushButton* cmdTikkora = nullptr;
    QPushButton* cmdCtrAnalyse = nullptr;
    QPushButton* cmdThuisFS = nullptr;
    QPushButton* cmdMaakScripts = nullptr;
    QPushButton* cmdToonNBBgaps = nullptr;
    QPushButton* cmdStartZorkanNANO = nullptr;
    QPushButton* cmdStartZorkan = nullptr;
    QPushButton* cmdInfoSchermen = nullptr;
    QPushButton* cmdTerug = nullptr;
    QPushButton* cmdToonRusttafels = nullptr;   // "Rusttafels uit Plinto", not shown

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    void Laden();
    Staat& m_st;
    Vensteropener& m_opener;
    std::function<bool()> m_zittingLijstLeeg;
};

}  // namespace talmoro
