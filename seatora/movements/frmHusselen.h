#pragma once
// "Husselen": the pairs of the chosen lines redistributed, within each line or over several
// lines, shown as a report and as rows of coloured numbered boxes (the starting seating
// above, the new one below); "Akkoord en verwerken" writes it onto the board.

#include "modHusselen.h"

#include <QDialog>
#include <functional>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace seatora {

struct Staat;

class frmHusselen : public QDialog {
    Q_OBJECT
public:
    explicit frmHusselen(Staat& st, QWidget* ouder = nullptr);
    void cmdStart_Click();
    void cmdResetAll_Click();
    void cmdHussNaarRE_Click();
    // The picture of the seating, as drawn (pixels of 4 per millimetre).
    QPixmap TekenLijnPa() const;
    const modHusselen::Lijnen& lijnen() const { return m_lijnen; }

    // After a write-back: the main window redraws and checks its board and enables its reset.
    std::function<void()> naVerwerken;

    QListWidget* lstLijn;
    QRadioButton *optPerLijn, *optMeerLijn;
    QPushButton *cmdStart, *cmdResetAll, *cmdHussNaarRE, *cmdEinde;
    QPlainTextEdit* txt3;
    QLabel* P1;
    int HusselenGestart = 0;

private:
    void toon();
    std::vector<int> gekozen() const;
    Staat& m_st;
    modHusselen::Lijnen m_lijnen, m_org;
};

}  // namespace seatora
