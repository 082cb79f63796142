#pragma once
// "Importeer Competitie-deelnemers": lists the competitions and rounds of the federation
// program's databases and hands the participants of the chosen round over as pairs.

#include <QDialog>

class QComboBox;

namespace seatora {

struct Staat;

class frmNBBCompDeeln : public QDialog {
    Q_OBJECT
public:
    explicit frmNBBCompDeeln(Staat& st, QWidget* ouder = nullptr);
    // Shows the window modally; true when it handed pairs over (FoutVlag 0).
    static bool Toon(Staat& st, QWidget* ouder);

    void cmbComps_Click();
    void cmdEinde_Click();

private:
    Staat& m_st;
    QComboBox* m_comps = nullptr;
    QComboBox* m_ronden = nullptr;
};

}  // namespace seatora
