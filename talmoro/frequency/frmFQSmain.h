#pragma once
// "Frequentiestaten en Vestrel": for the line chosen in the main window (or the
// top-integral group) the frequency tables, the declarer performances, the home-bridge
// scorecards, the blank fill-in list and the home-bridge explanation. While the window is
// open the contracts readers work on this one line only.

#include "FQSafdrukken.h"
#include "modFrequentie.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace talmoro {
struct Staat;
}
namespace tlm {
class Printerkeuze;
}

class frmFQSmain : public QDialog {
    Q_OBJECT
public:
    frmFQSmain(talmoro::Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder = nullptr);
    ~frmFQSmain() override;

    // How the window shows the windows it opens (tests replace it).
    std::function<void(QDialog&)> toonModaal;

    void Option1_Click();
    void Option2_Click();
    void opt1_Click(int index);
    void VerwerkSpelnrs();
    void cmdAfdrukFS_Click();
    void cmdLP_Click();
    void cmdThuisFS_Click();
    void cmdToonPrintInvul_Click();
    void cmdUitleg_Click();
    void cmdEinde_Click();

    // The options as the print windows read them.
    FQSafdrukken::Opties afdrukOpties() const;
    bool engelseKaarten() const;
    const modFrequentie::FrequentieGegevens& gegevens() const { return m_fg; }

    QGroupBox* fraKies = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QGroupBox* fraTonen = nullptr;
    QRadioButton* opt1_1 = nullptr;
    QRadioButton* opt1_2 = nullptr;
    QLineEdit* txtSpelnr = nullptr;
    QLabel* lblMax = nullptr;
    QCheckBox* chkSVprinten = nullptr;
    QWidget* fraFreq = nullptr;
    QRadioButton* optTaal0 = nullptr;
    QRadioButton* optTaal1 = nullptr;
    QCheckBox* chkSymbJa = nullptr;
    QLabel* lblKrtTekens = nullptr;
    QPushButton* cmdAfdrukFS = nullptr;
    QGroupBox* fraLP = nullptr;
    QPushButton* cmdLP = nullptr;
    QWidget* fraThuis = nullptr;
    QCheckBox* chkDbl = nullptr;
    QCheckBox* chkRedbl = nullptr;
    QRadioButton* opt3x1 = nullptr;
    QRadioButton* opt2x2 = nullptr;
    QPushButton* cmdThuisFS = nullptr;
    QPushButton* cmdUitleg = nullptr;
    QPushButton* cmdToonPrintInvul = nullptr;
    QPushButton* cmdEinde = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;

private:
    void InitKaarten();
    void toon(QDialog& d);

    talmoro::Staat& m_st;
    tlm::Printerkeuze& m_keuze;
    modFrequentie::FrequentieGegevens m_fg;
    QStringList m_KaartKleurTekens;
};
