#pragma once
// "Zittingdeelnemers": the pairs of one line with their names (LijnParenTekst), read-only,
// in the top right corner of the monitor; "Print" prints the window as it is shown.

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace talmoro {
struct Staat;
}
namespace tlm {
class Printerkeuze;
}

class frmToonLijnParen : public QDialog {
public:
    frmToonLijnParen(talmoro::Staat& st, tlm::Printerkeuze& printer, QWidget* monitor);
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdTerug = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    tlm::Printerkeuze& m_printer;
};

// Prints the window's client area as it is on the screen, on an A4 page from its corner.
void PrintVensterbeeld(QWidget& venster, tlm::Printerkeuze& keuze, talmoro::Staat& st);
