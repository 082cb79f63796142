#pragma once
// "Overbrengen": copies the deals of the main program's active session into a team database
// of the federation program 4 that the user picks.
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace quadrilo {

struct Staat;

class diaKiesActVT : public QDialog {
    Q_OBJECT
public:
    explicit diaKiesActVT(Staat& st, QWidget* ouder = nullptr);

    void VulBWSLijst();
    void cmdOverbrengen_Click();

    QLabel* Label2 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* cmdOverbrengen = nullptr;
    QPushButton* cmdAnnu = nullptr;

private:
    Staat& m_st;
    QString m_map;
};

}  // namespace quadrilo
