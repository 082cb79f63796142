#pragma once
// "Maken van Afmeldlijsten": the board as it stands written into absence lists, one per
// competition session of a range or one for a loose session. The window stays open beside
// the board: the board and its source heading are read when the lists are made.

#include <QWidget>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace seatora {

struct Staat;

class frmAfmelden : public QWidget {
    Q_OBJECT
public:
    explicit frmAfmelden(Staat& st, QWidget* ouder = nullptr);
    void Option1_Click();
    void Option2_Click();
    void cmbVanZit_Click();
    // Writes the lists; the window closes after success. True when every list was written.
    bool cmdMaakAfmeldlijsten_Click();

private:
    Staat& m_st;
    QRadioButton *m_opt1 = nullptr, *m_opt2 = nullptr;
    QComboBox *m_van = nullptr, *m_tot = nullptr;
    QLineEdit* m_naam = nullptr;
    QList<QWidget*> m_competitieDelen;
    QWidget* m_label3 = nullptr;
};

}  // namespace seatora
