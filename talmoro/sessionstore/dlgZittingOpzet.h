#pragma once
// "Ingeven zittinggegevens": a new single session with its name and movement schema.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace talmoro {
struct Staat;

class dlgZittingOpzet : public QDialog {
    Q_OBJECT
public:
    explicit dlgZittingOpzet(Staat& st, QWidget* ouder = nullptr);

    QLabel* Label1;
    QLabel* Label3;
    QLineEdit* txtZitnaam;
    QComboBox* cmbSchemas;
    QPushButton* cmdOK;
    QPushButton* cmdAnnuleren;
    QPushButton* cmdBelangrijk;
    QPushButton* Command2;
    QPushButton* Command3;

    void cmdOK_Click();
    void Command3_Click();
    void cmdBelangrijk_Click();
    void Command2_Click();

private:
    Staat& m_st;
    QDialog* m_belangrijk = nullptr;
};

}  // namespace talmoro
