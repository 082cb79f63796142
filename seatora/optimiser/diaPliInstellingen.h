#pragma once
// "Plinto Algemen Instellingen": samples, the console's window, its log and the way it
// optimises. Every control changes the setting at once; "OK en Opslaan" also writes
// TLMpli.ini, "Annuleren" only closes.

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace seatora {

struct Staat;

class diaPliInstellingen : public QDialog {
    Q_OBJECT
public:
    explicit diaPliInstellingen(Staat& st, QWidget* ouder = nullptr);
    void SlaInstellingenOp();
    void cmdOk_Click();

    QComboBox* cmbSamples;
    QCheckBox *chkBatch, *chkLogboekAan;
    std::array<QRadioButton*, 3> optLog{};
    QRadioButton *optOptimC, *optOptimO;
    QPushButton *cmdOk, *cmdAnnuleren;

private:
    Staat& m_st;
};

}  // namespace seatora
