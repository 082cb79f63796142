#pragma once
// The team-of-four program's main window: the federation's guide-card CSV and pair-result
// XML, the session's competition, date and club, the lines and triangles, the two readers
// ("Ga verder" for two matches per session, "Print de lijsten ..." for one match and cup
// matches) with the pairs they read, and the deal transfer.
#include <QPointer>
#include <QMainWindow>

#include <functional>
#include <memory>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace tlm {
class Printerkeuze;
}

namespace quadrilo {

struct Staat;
class diaKiesActVT;
class frmGidsbriefjes;
class frmScorebr;
class frmTafelopstelling;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    frmMain(Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder = nullptr);

    // Start-up: Mappen.ini, VTalgdata.ini, the last CSV file.
    void Laden();

    void cmdKiesCSV_Click();
    void cmdKiesXML_Click();
    void cmdGaVerder_Click();
    void cmdPrintLijsten_Click();
    void cmdSpelverd_Click();
    // Reads the chosen file again for every line and shows the participant list.
    void cmdZittinglijst_Click();
    // The session's team database opened once; the score slips when it can be read.
    void cmdScorebr_Click();
    // The table set-up of match 1 round 1 .. match 2 round 2 (1..4); 0: the one-match window.
    void cmdTafels_Click(int keuze);
    // The guide-card selection of the session read: two matches, or one match and cup matches.
    void cmdGidsbriefjes_Click(bool eenWedstrijd);
    // Focus loss of the three header boxes.
    void txtCompNaam_LostFocus();
    void txtDatum_LostFocus();
    void txtClub_LostFocus();

    // The CSV file chosen: its lines into the line choice (all ticked). False, with the
    // reader's message and the buttons that work on a read file disabled, when it cannot be read.
    [[nodiscard]] bool OpenCSV(const QString& pad);
    // The ticked lines as a text of letters ("AC").
    QString GekozenLijnLetters() const;
    // The triangle text "B3 D1": line B's triangle from table 3, line D's from table 1.
    void VulDriehoekTafels();

    QLabel* lblCSVpad = nullptr;
    QLabel* lblCSVfile = nullptr;
    QLabel* lblXML = nullptr;
    QLabel* lblBeker = nullptr;
    QLabel* lblStatus = nullptr;
    QPushButton* cmdKiesCSV = nullptr;
    QPushButton* cmdKiesXML = nullptr;
    QPushButton* cmdGaVerder = nullptr;
    QPushButton* cmdPrintLijsten = nullptr;
    QPushButton* cmdSpelverd = nullptr;
    QPushButton* cmdZittinglijst = nullptr;
    QPushButton* cmdScorebr = nullptr;
    QGroupBox* Frame6 = nullptr;   // "Tafelopstelling" of the two-match session
    QPushButton* cmdTafels[5] = {};
    QPushButton* cmdOptie3 = nullptr;
    QPushButton* cmdGidsbriefjes = nullptr;     // two matches per session
    QPushButton* cmdGidsbriefjes_1 = nullptr;   // one match and cup matches
    // How the selection window is shown; modal by default (tests look at it and close it).
    std::function<void(frmGidsbriefjes&)> toonGidsbriefjes;
    QLabel* lblBWS = nullptr;
    QLineEdit* txtCompNaam = nullptr;
    QLineEdit* txtDatum = nullptr;
    QLineEdit* txtClub = nullptr;
    QLineEdit* txtDriehoek = nullptr;
    QListWidget* lstLijnen = nullptr;
    QTableWidget* grdParen = nullptr;

private:
    void ToonParen();
    // After a read (`gelezen` false: a failed one) of the chosen file: the read buttons, and
    // nothing left of what the previous read showed.
    void ToonLeesKnoppen(bool gelezen);
    void ToonBWS();
    Staat& m_st;
    tlm::Printerkeuze& m_keuze;
    bool m_clubBezig = false;   // the check of the club's name is asking
    QPointer<diaKiesActVT> m_overbrengen;
    std::unique_ptr<frmScorebr> m_scorebr;
    std::unique_ptr<frmTafelopstelling> m_opstelling;
    std::unique_ptr<frmTafelopstelling> m_opstelling1;

public:
    ~frmMain() override;
    frmScorebr* scorebriefjes() const { return m_scorebr.get(); }
    frmTafelopstelling* opstelling(bool eenWedstrijd) const { return eenWedstrijd ? m_opstelling1.get() : m_opstelling.get(); }
};

}  // namespace quadrilo
