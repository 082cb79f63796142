#pragma once
// "Starten Bridgemates": prepares the active session's scoring-terminal database and starts
// or continues the control software on it; re-activates its settings, assigns lines to
// top-integral groups and opens the monitor. The main window shows it without waiting:
//
//     auto* w = new frmMaakBWS(st, ouder);
//     w->setAttribute(Qt::WA_DeleteOnClose);
//     w->show();
//
// After a continue or an activation the window waits for the control software's report
// window "Verslag", with "Annuleren" and a time-out (VerslagWachttijdMs).

#include <QDialog>
#include <QTimer>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace talmoro {
struct Staat;

class frmMaakBWS : public QDialog {
    Q_OBJECT
public:
    explicit frmMaakBWS(Staat& st, QWidget* ouder = nullptr);
    ~frmMaakBWS() override;

    QGroupBox *fraProgramma = nullptr, *fraVersie = nullptr, *fraSessie = nullptr, *fraInstellingen = nullptr,
              *fraSpelverd = nullptr, *fraRechts = nullptr;
    QPushButton* cmdKiesMap = nullptr;
    QLabel* lblBCSexe = nullptr;
    QPushButton* cmdBMopstarten = nullptr;
    QCheckBox* chkBMherstart = nullptr;
    QPushButton* cmdBMcontinueren = nullptr;
    QPushButton* cmdActivateBMinst = nullptr;
    QPushButton* cmdSpelvBCSnaarTLM = nullptr;
    QCheckBox* chkSVautom = nullptr;
    QPushButton* cmdTItoewijzing = nullptr;
    QPushButton* cmdMonitor = nullptr;
    QLabel* lblAanwezig = nullptr;   // "JA" / "NEE"
    QLabel* lblAantal = nullptr;     // rows of ReceivedData
    QLabel* lblZitting = nullptr;
    QPushButton *cmdBMhelp = nullptr, *cmdTerug = nullptr;

    QString BWSzittingMap;
    QString ZittingNaam;   // the session the window was opened on, as its label names it
    int Continueren = 1;
    int VerslagWachttijdMs = 120000;
    // How the help window is shown (exec unless set).
    std::function<void(QDialog&)> toonModaal;

    // False (said) when the active session is no longer the one the window was opened on.
    bool EigenZitting();
    void cmdKiesMap_Click();
    void cmdBMopstarten_Click();
    void cmdBMcontinueren_Click();
    void cmdSpelvBCSnaarTLM_Click();
    void chkBMherstart_Click();
    void chkSVautom_Click();
    void cmdActivateBMinst_Click();
    void cmdTItoewijzing_Click();
    void cmdMonitor_Click();
    void cmdBMhelp_Click();

    // Waits until the report window is there; false after "Annuleren" or the time-out.
    bool WachtOpVerslag();
    // The labels of the terminal database ("JA"/"NEE" and its result rows) as the database
    // holds them now: at the opening, after a start, when the window becomes active again
    // and every few seconds while it is open (the results come in during play).
    void ToonScorebestand();
    QTimer ScorebestandTimer;   // 10 s

protected:
    void changeEvent(QEvent* e) override;

private:
    void StartBMPro();
    void zetProgrammaKeuze(bool gekozen);
    Staat& st;
};

}  // namespace talmoro
