#pragma once
// The exporter's main window: the source side (choice of the deal file, its board strip,
// print and convert), the session side (the active session's lines, the chosen line's strip,
// transfer, deletion, print and PBN) and the generator buttons.
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QDialog;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace tlm {
class Printerkeuze;
}
namespace platform {
class Processen;
}

namespace zkexporter {
struct Staat;
class Strook;
class frmPrintSpelverd;

class frmMain : public QWidget {
public:
    frmMain(Staat& st, tlm::Printerkeuze& keuze, platform::Processen& processen, QWidget* ouder = nullptr);
    ~frmMain() override;

    // Start-up steps 6 to 11 (after the folders were set); false when the PDF-auto run made
    // the PDF files and the program is to end.
    bool Laden();

    void ToonToelichting();
    void ResetBron();
    void cmdKiesSpellenbestand_Click();
    // The steps after the file dialog, for the path chosen.
    void LeesGekozenBestand(const QString& pad);
    void ToonGevulde();
    void KnoppenVrijgaveJN();
    void chkAlleenBD_Click();
    void cmdBigdealNew_Click();
    void cmdPlaybridge_Click();
    void cmdCSVuitleg_Click();
    void cmdNaarConv_Click();
    void cmdPrintenBron_Click();
    void cmdEinde_Click();
    void ToonBronSpel(int spel);   // the deal picture of a source board
    void ToonDoelSpel(int spel);   // the deal picture of a board of the chosen line

    // Session side
    void optRekProg_Click();
    void cmbNBBlijn_Click();
    void BijwerkenPic4NBB();
    void ToonGevuldeNBB();
    void cmdExpNaarPelvoro_Click();
    void cmdSCVerwijder_Click();
    void cmdMaakPBN_Click();
    void cmdPrintenDoel_Click();

    Staat& st;
    tlm::Printerkeuze& keuze;
    platform::Processen& processen;
    QString generatorProgramma;  // the deal generator (tests name a stand-in)

    QGroupBox *fraGenereer = nullptr, *fraBron = nullptr, *fraDoel = nullptr;
    QPushButton *cmdBigdealNew = nullptr, *cmdPlaybridge = nullptr, *cmdCSVuitleg = nullptr;
    QPlainTextEdit* txtToelichting = nullptr;
    std::array<QRadioButton*, 3> opt1{};
    QCheckBox *chkDup1 = nullptr, *chkAlleenBD = nullptr, *chkConvertEng = nullptr;
    QPushButton* cmdKiesSpellenbestand = nullptr;
    QLabel *Label9 = nullptr, *lblBronBestand = nullptr, *lblBoven = nullptr, *lblLinks = nullptr, *lblRechts = nullptr;
    Strook* pic3 = nullptr;
    QPushButton *cmdPrintenBron = nullptr, *cmdNaarConv = nullptr;
    QLabel *lblZitting = nullptr, *lblAantal = nullptr, *lblCombitafel = nullptr, *lblStrookTitel = nullptr, *lblOverschrijven = nullptr;
    QComboBox* cmbNBBlijn = nullptr;
    QPushButton *cmdVerversen = nullptr, *cmdSCVerwijder = nullptr, *cmdPrintenDoel = nullptr, *cmdMaakPBN = nullptr;
    Strook* pic4 = nullptr;
    QPushButton *cmdExpNaarPelvoro = nullptr, *cmdEinde = nullptr;
    QPointer<frmPrintSpelverd> printDoel;  // the print window of the session lines (not modal)

    // For tests: what a modal window does instead of exec() (gets the window, shown).
    std::function<void(QWidget&)> bijModaal;

private:
    int toonModaal(QDialog& d);
    bool m_bezigMetKiezen = false;
};

}  // namespace zkexporter
