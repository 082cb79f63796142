#pragma once
// The seating program's text windows: "Hints" (hints on seating the players, editable, not
// saved) and "Toelichting" (notes on the whole window, printable). Both stay open beside the
// main window.

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace tlm { class Printerkeuze; class Tekenvlak; }

namespace seatora {

class frmHelp1 : public QDialog {
    Q_OBJECT
public:
    explicit frmHelp1(QWidget* ouder = nullptr);
    static QString Tekst();
    QPlainTextEdit* txtHelp;
};

class frmToelichting : public QDialog {
    Q_OBJECT
public:
    frmToelichting(tlm::Printerkeuze& keuze, QWidget* ouder = nullptr);
    static QString Tekst();
    // Prints the text line by line in Times New Roman 10, long lines cut at the paper's edge.
    // False when the printer dialog was cancelled or printing failed.
    bool cmdPrintToel_Click();
    QPlainTextEdit* txtToel;
    QPushButton* cmdPrintToel;
    QPushButton* cmdEinde;

private:
    tlm::Printerkeuze& m_keuze;
};

// The notes as printed: one line after the other from the top margin, a new page when full.
void TekenToelichting(tlm::Tekenvlak& v, const QString& tekst);

}  // namespace seatora
