#pragma once
// The choice "Spel splitsen": a line and a board number; "OK" sets SplitsLijn and
// SplitsSpel and opens the split window.
//
//     auto* keus = new frmSpelSplitsenKeus(st, ouder);   // not modal
//     keus->setAttribute(Qt::WA_DeleteOnClose);
//     keus->show();

#include <QDialog>
#include <functional>

class QComboBox;
class QPushButton;

namespace talmoro {
struct Staat;
}

class frmSpelSplitsenKeus : public QDialog {
    Q_OBJECT
public:
    frmSpelSplitsenKeus(talmoro::Staat& st, QWidget* ouder = nullptr);

    QComboBox* cmbLijn = nullptr;
    QComboBox* cmbSpelnr = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdAnnuleren = nullptr;

    void cmbLijn_Click();
    void cmdOK_Click();

    // Opens the split window after "OK"; by default modal on the parent of this dialog.
    std::function<void(talmoro::Staat&)> openSplitsVenster;

private:
    talmoro::Staat& st;
    // The session the window was opened on.
    QString m_zittingMap;
    QString m_zittingNaam;
};
