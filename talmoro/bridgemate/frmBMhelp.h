#pragma once
// "Uitleg over het gebruik van Bridgemates met TLM.": how a session is played with the
// scoring terminals. Shown modally by the terminal start window's "Help" and the main
// window's "?" beside "Start Bridgemates":
//
//     frmBMhelp venster(&printerkeuze, this);
//     venster.exec();
//
// "Print" prints the text in Arial 10 on the printer as it is set (no dialog); "Terug" closes.

#include "UitlegVenster.h"

class QPlainTextEdit;
class QPushButton;

namespace talmoro {

class frmBMhelp : public UitlegVenster {
    Q_OBJECT
public:
    // Without `printerkeuze` the screen's printer choice is used.
    explicit frmBMhelp(tlm::Printerkeuze* printerkeuze = nullptr, QWidget* ouder = nullptr);

    QPlainTextEdit* Text1 = nullptr;
    QPushButton* cmdPrintToel = nullptr;
    QPushButton* cmdEinde = nullptr;

    // False when printing failed.
    bool cmdPrintToel_Click();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void PlaatsDelen();
};

// The explanation, lines joined by CR LF.
QString BMhelpTekst();

}  // namespace talmoro
