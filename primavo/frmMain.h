#pragma once
// The championship's main window: the active competition's rounds, one row per line with
// its minimum and the buttons "Bereken" and "Controle", the options, the output and the
// member control list, and the result grid.
#include <QWidget>
#include <memory>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QPrinter;

namespace tlm {
class Document;
class Printerkeuze;
class Rooster;
}

namespace primavo {

struct Staat;
using tlm::Rooster;
class frmPrinten;
class frmPrintenTI;
class frmToelichting;

class frmMain : public QWidget {
    Q_OBJECT
public:
    frmMain(Staat& st, tlm::Printerkeuze& printerkeuze, QWidget* ouder = nullptr);
    ~frmMain() override;

    // Start-up: settings, Mappen.ini, the competition.
    void Laden();
    void LaadCompetitie();
    void Resets();
    void cmd1_Click(int i);
    void cmd2_Click(int i);
    void cmdControleLijstLid_Click();
    void cmdPrinten_Click();
    void chkGewogen_Click();
    void chkZitDetails_Click();
    void chkGemAlleLijnen_Click();
    void chkBuiMed_Click();
    // Focus leaves the minimum box of row i: false (message, focus back) above 20.
    bool txt1_Validate(int i);
    // The heading as typed, checked against the code page of the files it goes into (the
    // settings file, the CSV and HTML lists): false, with the box's focus, when the user puts
    // it right himself.
    bool NeemKoptekst();
    void cmdToelichting_Click();
    // "Einde": the settings of the competition written, the windows closed. Settings that
    // cannot be written are named, and the window stays open unless the user lets them go.
    void cmdEinde_Click();

    void Toon_in_P10();
    void ToonLvwRes();
    void ToonLvwR();
    // The member's control list as "Print deze controlelijst" prints it.
    std::unique_ptr<tlm::Document> Controlelijst() const;

    QGroupBox* Frame1;
    QLabel* Label1;
    Rooster* P10;
    QListWidget* List2;
    QPushButton* Command1;
    QGroupBox* Frame3;
    QScrollArea* P0;
    QWidget* P1;
    std::vector<QLabel*> lbl1;
    std::vector<QLineEdit*> txt1;
    std::vector<QPushButton*> cmd1;
    std::vector<QPushButton*> cmd2;
    QLabel* Label5;
    QGroupBox* Frame2;
    QCheckBox* chkBuiMed;
    QCheckBox* chkGemAlleLijnen;
    QCheckBox* chkZitDetails;
    QCheckBox* chkGewogen;
    QGroupBox* Frame4;
    QLineEdit* txtKop1;
    QPushButton* cmdPrinten;
    QGroupBox* Frame5;
    QLineEdit* txtPersoon;
    QPushButton* cmdControleLijstLid;
    QPushButton* cmdControlePDF;   // the member's control list as a PDF file, also without a printer
    QLabel* lblResultKop;
    Rooster* P20;
    QPushButton* cmdToelichting;
    QPushButton* cmdEinde;

    frmPrinten* printen() const { return m_printen; }
    frmPrintenTI* printenTI() const { return m_printenTI; }
    frmToelichting* toelichting() const { return m_toelichting; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void HaalCompLijnen_TLM();
    void Verwijder_LblTxtCmds();
    void VerwerkIniVariabelen();
    void LeesMinima();
    void ZetOptie(QCheckBox* chk, int waarde);
    void OptieGeklikt();
    void PrintZDregels(QPrinter& printer);
    // Remembers the list P20 shows, to fit it again when the window's width changes.
    void ToonInP20(void (frmMain::*lijst)());
    void LeegP20();

    Staat& m_st;
    tlm::Printerkeuze& m_printerkeuze;
    bool m_bezigMetLaden = false;
    bool m_koptekstBezig = false;
    frmPrinten* m_printen = nullptr;
    frmPrintenTI* m_printenTI = nullptr;
    frmToelichting* m_toelichting = nullptr;
    void (frmMain::*m_lijstInP20)() = nullptr;   // the list P20 shows, or none
    int m_gepastOpBreedte = -1;                  // P20's width in pixels it was fitted to
};

}  // namespace primavo
