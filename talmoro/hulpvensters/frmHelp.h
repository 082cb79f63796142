#pragma once
// The three working-method help windows ("1. TLM-standaard", "2. TLM en Ranking",
// "3. TLM en NBB-4"): one read-only text, "Printen" and "Sluiten".

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace tlm {
class Printerkeuze;
}

namespace talmoro {

class frmHelp : public QDialog {
    Q_OBJECT
public:
    // `nummer` 1 to 3 picks the text; the window is as high as `ouder`.
    frmHelp(int nummer, tlm::Printerkeuze& printer, QWidget* ouder = nullptr);

    // The printer dialog, then the text in Arial 10 from four empty lines down. False when
    // the dialog was cancelled or printing failed: nothing was printed.
    bool cmdPrinten_Click();

    QPlainTextEdit* Text1 = nullptr;
    QPushButton* cmdPrinten = nullptr;
    QPushButton* cmdSluiten = nullptr;

private:
    tlm::Printerkeuze& m_printer;
};

}  // namespace talmoro
