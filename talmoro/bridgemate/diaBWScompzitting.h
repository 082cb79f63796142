#pragma once
// "Keus voor zitting indelen": asks, for a competition session about to be seated, whether
// it is made or changed by hand as a normal session or imported whole from a terminal
// database. The caller shows it modally and reads the answer in `st.BWSkeuze`:
//
//     diaBWScompzitting keuze(st, this);
//     keuze.exec();
//     if (st.BWSkeuze == 2) ...   // 0 cancelled, 1 normal, 2 import, 3 no import

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;

namespace talmoro {
struct Staat;

class diaBWScompzitting : public QDialog {
    Q_OBJECT
public:
    explicit diaBWScompzitting(Staat& st, QWidget* ouder = nullptr);

    QGroupBox* fraGewoon = nullptr;
    QGroupBox* fraBWS = nullptr;
    QLabel* lblGewoonBestaat = nullptr;
    QLabel* lblBWSbestaat = nullptr;
    QPushButton* cmdOKnormaal = nullptr;
    QPushButton* cmdOKbws = nullptr;
    QPushButton* cmdAnnuleren = nullptr;

    void Form_Load();
    void cmdOKnormaal_Click();
    void cmdOKbws_Click();
    void cmdAnnuleren_Click();

private:
    Staat& st;
};

}  // namespace talmoro
