#pragma once
// "Talmoro (TLM)": explains how a session scored here reaches the federation program
// (version 4), and copies the session's contracts from the contract entry grid into that
// program's scoring database of the session. Shown modally by the contract window:
//
//     frmHelpCtrBws venster(st, this);
//     venster.exec();
//
// Tests set `printerkeuze` and `kiesBestand` (several matching databases) to fakes.

#include "modCtrNaarBWS.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace tlm { class Printerkeuze; }

namespace talmoro {
struct Staat;

class frmHelpCtrBws : public QDialog {
    Q_OBJECT
public:
    explicit frmHelpCtrBws(Staat& st, QWidget* ouder = nullptr);
    ~frmHelpCtrBws() override;

    QPlainTextEdit* Text1 = nullptr;
    QPushButton* cmdPrinten = nullptr;
    QPushButton* cmdBreng = nullptr;
    QPushButton* cmdSluiten = nullptr;

    tlm::Printerkeuze* printerkeuze = nullptr;   // the screen's printer dialog unless set
    modCtrNaarBWS::KiesBestand kiesBestand;      // a list choice on the screen unless set

    void Form_Load();
    void ToonUitleg();
    void cmdBreng_Click();
    void cmdPrinten_Click();
    void Printen_dialoog();
    void cmdSluiten_Click();

private:
    Staat& st;
    std::unique_ptr<tlm::Printerkeuze> m_eigenKeuze;
};

// The explanation shown in the window.
QString UitlegCtrNaarBWS();

}  // namespace talmoro
