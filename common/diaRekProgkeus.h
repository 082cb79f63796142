#pragma once
// "Maak een keus": which of the two installed federation scoring programs to use.

#include <QDialog>

class QRadioButton;
class QPushButton;

namespace tlm {

class diaRekProgkeus : public QDialog {
    Q_OBJECT
public:
    explicit diaRekProgkeus(QWidget* ouder = nullptr);
    // 1 NBB-Rekenprogramma, 2 Bridge-It; the selected one also after the close box.
    int RekenprogrammaKeus = 0;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QPushButton* cmdOK;
};

// Shows the dialog modally and returns the choice.
int KiesRekenprogramma(QWidget* ouder);

}  // namespace tlm
