#pragma once
// The sit-out of an odd ranking seating: the dialog that asks which line takes it, and the
// window that shows how often the lines of earlier sessions had one.

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace seatora {

struct Staat;

class frmToonLijnStilzit : public QDialog {
    Q_OBJECT
public:
    explicit frmToonLijnStilzit(Staat& st, QWidget* ouder = nullptr);
    void LeesLosseZittingen();
    void LeesCompetitieZittingen();
    QLabel* Label2;
    QRadioButton *Option1, *Option2;
    QCheckBox* chkRank;
    QPlainTextEdit* Text1;
    QPushButton* cmdTerug;

private:
    Staat& m_st;
};

// "Lijnindeling": the line that gets the odd pair (StilzitLijn; 0 = drawn at random).
class diaIndelingVoorw : public QDialog {
    Q_OBJECT
public:
    diaIndelingVoorw(Staat& st, int paren, int lijnen, QWidget* ouder = nullptr);
    int StilzitLijn() const { return m_stilzitLijn; }
    void Option1_Click();
    void Option2_Click();
    QLabel* Label1;
    QRadioButton *Option1, *Option2;
    QComboBox* cmbLijnen;
    QPushButton *cmdLeesStilzits, *cmdEinde;
    // Opens the statistics; tests replace it.
    std::function<void()> toonStilzits;

private:
    int m_lijnen;
    int m_stilzitLijn = 0;
};

}  // namespace seatora
