#pragma once
// "Contracten uit een Bridgemate-logbestand overbrengen naar de actuele zitting.": picks the
// control software's log, one database opening in it, reads its contracts, shows them as a
// list and a picture, filters them and saves the shown ones in "LogCTR.temp" in the program
// folder, from which the contract window imports them. The main window shows it modally:
//
//     frmLogboekImp venster(st, this);
//     venster.exec();

#include "modLogCTR.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class TekenPaneel;
namespace tlm { class Opnamevlak; }

namespace talmoro {
struct Staat;

class frmLogboekImp : public QDialog {
    Q_OBJECT
public:
    explicit frmLogboekImp(Staat& st, QWidget* ouder = nullptr);
    ~frmLogboekImp() override;

    QRadioButton *opt1 = nullptr, *opt2 = nullptr, *opt3 = nullptr;
    QPushButton* cmdKiesMap = nullptr;
    QLineEdit* txtLogPadFile = nullptr;
    QLabel* Label6 = nullptr;   // file size
    QLabel* Label3 = nullptr;   // line counts
    QComboBox* cmbZitting = nullptr;
    QProgressBar* Label1 = nullptr;
    QPushButton* cmdLeesDeZitting = nullptr;
    QLabel *Label8 = nullptr, *Label22 = nullptr, *Label28 = nullptr;
    QLabel* lblNietGetoond = nullptr;   // how far the opening was read, and its lines not shown
    QPushButton* cmdNaarBestand = nullptr;
    QComboBox *cmbL = nullptr, *cmbT = nullptr, *cmbR = nullptr, *cmbN = nullptr, *cmbO = nullptr, *cmbS = nullptr;
    QPushButton *cmdZoek = nullptr, *cmdReset = nullptr;
    QComboBox* cmbSppr = nullptr;
    QLabel* Label26 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    TekenPaneel* P5 = nullptr;
    QScrollArea* P5a = nullptr;
    QPushButton *cmdInstructie = nullptr, *cmdEinde = nullptr;
    // How the explanation window is shown (exec unless set).
    std::function<void(QDialog&)> toonModaal;

    QString LogCTRpad;   // program folder + "LogCTR.temp"
    QString LijnLetters;
    std::vector<modLogboek::LogContractRegel> LogRegelTabel;
    modLogCTR::Getoond ToonRegelTabel;
    modLogCTR::LogFilter filter;

    void txtLogPadFile_Change();
    void cmbZitting_Click();
    void cmdKiesMap_Click();
    void cmdLeesDeZitting_Click();
    void cmdZoek_Click();
    void cmdReset_Click();
    void cmdNaarBestand_Click();
    void TekenAanwezigheid();
    void ToonContractRegels();

    // The folder options' captions: the control software's log folder and the desktop's.
    static QString LogMap1();
    static QString LogMap2();

private:
    void kiesOptie(int n);
    void vulFilterLijsten();
    bool voortgang(long gelezen, long totaal);
    Staat& st;
    long m_bestandsregels = 0;
    bool m_bezig = false;
    std::unique_ptr<tlm::Opnamevlak> m_opname;
};

}  // namespace talmoro
