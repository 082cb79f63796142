#pragma once
// "Importeren van gegevens uit een BWS-bestand.": the two ways of using a session of the
// federation program through its terminal database. Shown modally by the settings dialog's
// "Lees hier hoe":
//
//     frmBWShelp venster(&printerkeuze, this);
//     venster.exec();
//
// "Print" shows the printer dialog (cancel prints nothing), then prints the text.

#include "UitlegVenster.h"

class QPlainTextEdit;
class QPushButton;

namespace talmoro {

class frmBWShelp : public UitlegVenster {
    Q_OBJECT
public:
    // Without `printerkeuze` the screen's printer dialog is used.
    explicit frmBWShelp(tlm::Printerkeuze* printerkeuze = nullptr, QWidget* ouder = nullptr);

    QPlainTextEdit* Text1 = nullptr;
    QPushButton* cmdPrint = nullptr;

    void VulToelichting();
    // False when the dialog was cancelled or printing failed: nothing was printed.
    bool cmdPrint_Click();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void PlaatsDelen();
};

// The explanation, every line ended by CR LF, the first one empty.
QString BWShelpTekst();

}  // namespace talmoro
