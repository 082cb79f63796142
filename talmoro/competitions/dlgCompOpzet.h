#pragma once
// The dialog "Ingeven Competitiedata": the name, date and schema kind of a new competition;
// "OK en Aanmaken" checks the name, makes the folder and writes Compdata.txt.

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace talmoro {
struct Staat;
}

class dlgCompOpzet : public QDialog {
    Q_OBJECT
public:
    // `rondes` and `zittingen`: the competition window's current numbers.
    dlgCompOpzet(talmoro::Staat& st, int rondes, int zittingen, QWidget* ouder = nullptr);

    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtCompNaam = nullptr;
    QLineEdit* txtCompDatum = nullptr;
    QComboBox* cmbSchemas = nullptr;
    QPushButton* Command2 = nullptr;  // "Schema-uitleg"
    QPushButton* Command1 = nullptr;  // "Bekijk voorhanden schema's"
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdAnnuleren = nullptr;

    void cmdOK_Click();
    void Command1_Click();
    void Command2_Click();
    // Shows the two schema windows; exec when not set (tests set it).
    std::function<void(QDialog&)> toonModaal;
    // The name of the competition made; empty when none was made.
    QString NieuweNaam() const { return m_nieuw; }

private:
    talmoro::Staat& m_st;
    int m_rondes, m_zittingen;
    QString m_nieuw;
};
