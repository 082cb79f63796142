#pragma once
// "Alternatieve uitslag-opties": how many best pairs per club the top-integral result
// averages. "Bereken" keeps the number chosen (1 to 10, 3 at the start) in
// AantalBesteParenPerClub, "Annuleren" sets it to 0; the close box leaves it as it was.
//
//     diaUitslagAltern dia(st, hoofdvenster);
//     dia.exec();
//     if (st.AantalBesteParenPerClub != 0) ...

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
namespace talmoro {
struct Staat;
}

class diaUitslagAltern : public QDialog {
    Q_OBJECT
public:
    explicit diaUitslagAltern(talmoro::Staat& st, QWidget* ouder = nullptr);

    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* cmdAnnuleren = nullptr;

private:
    talmoro::Staat& m_st;
};
