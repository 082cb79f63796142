#pragma once
// "Redactie-tekst": the press text of a result, handed over in RedactieTekst, to correct,
// copy, print in the box's font, or save as a text file.

#include <QDialog>
#include <QString>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace talmoro {
struct Staat;
}
namespace tlm {
class Printerkeuze;
}

class frmRedactieTXT : public QDialog {
    Q_OBJECT
public:
    frmRedactieTXT(talmoro::Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder = nullptr);

    void ToonTekst();
    void optFont_Click(int index);
    void optSize_Click(int index);
    void chkNamenopregel_Click();
    void cmdPrint_Click();
    void cmdOpslaan_Click();

    QPlainTextEdit* Text1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QRadioButton* optFont[3] = {};
    QRadioButton* optSize[3] = {};
    QCheckBox* chkNamenopregel = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdOpslaan = nullptr;
    QPushButton* cmdEinde = nullptr;
    QString Bestandsnaam;   // the name chosen in the save dialog

private:
    talmoro::Staat& m_st;
    tlm::Printerkeuze& m_keuze;
    QString m_overgedragen;
};
