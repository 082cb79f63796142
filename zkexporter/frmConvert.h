#pragma once
// The conversion window "Converteren naar een ander formaat": the loaded series saved as a
// CSV, PBN, DLM, DUP or DUP1 file in the deal folder, under the source file's name.
#include <QDialog>
#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

namespace zkexporter {
struct Staat;

class frmConvert : public QDialog {
public:
    explicit frmConvert(Staat& st, QWidget* ouder = nullptr);
    int GekozenKeuze() const;
    void cmdStartConv_Click();

    Staat& st;
    std::array<QRadioButton*, 5> opt1{};
    QLabel *lblDup = nullptr, *lblMap = nullptr;
    QPushButton *cmdStartConv = nullptr, *cmdTerug = nullptr;
};

}  // namespace zkexporter
