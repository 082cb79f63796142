#pragma once
// The window that has a set of deals made by the deal generator: the number of boards and a
// file name; the generator runs in its own folder and its deal file is moved to the deal
// folder. Shared by the dealing programs and the deal exporter.
#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tlm {
class Meldingen;
}
namespace platform {
class Processen;
}

class frmGenereerBDnew : public QDialog {
public:
    // `generator`: the generator program; it runs with bigdealMap + "/BDprog" as its folder.
    frmGenereerBDnew(tlm::Meldingen& m, platform::Processen& p, const QString& bigdealMap, const QString& generator,
                     QWidget* ouder = nullptr);

    void Text1_Change();
    void cmdBigdeal_Click();

    QString BDprogMap, UitvoerFormaat, Entropie;
    QGroupBox* Frame1 = nullptr;
    QLabel *Label1 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr;
    QComboBox* cmbAantSp = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton *cmdBigdeal = nullptr, *cmdEinde = nullptr;

private:
    tlm::Meldingen& m_meldingen;
    platform::Processen& m_processen;
    QString m_bigdealMap, m_generator;
};
