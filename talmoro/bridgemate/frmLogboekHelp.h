#pragma once
// "Toelichting": how contracts are taken from the control software's log into a session.
// Shown modally by the main window's "?" beside the log import and by the log import
// window's "Toelichting":
//
//     frmLogboekHelp venster(&printerkeuze, this);
//     venster.exec();
//
// "Print" prints the text in Arial 10 on the printer as it is set (no dialog).

#include "UitlegVenster.h"

class QPlainTextEdit;
class QPushButton;

namespace talmoro {

class frmLogboekHelp : public UitlegVenster {
    Q_OBJECT
public:
    // Without `printerkeuze` the screen's printer choice is used.
    explicit frmLogboekHelp(tlm::Printerkeuze* printerkeuze = nullptr, QWidget* ouder = nullptr);

    QPlainTextEdit* txtHints = nullptr;
    QPushButton* cmdPrintToel = nullptr;

    // False when printing failed.
    bool cmdPrintToel_Click();
};

// The explanation, every line ended by CR LF.
QString LogboekHelpTekst();

}  // namespace talmoro
