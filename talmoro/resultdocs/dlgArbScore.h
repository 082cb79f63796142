#pragma once
// The arbitral score dialog of the contract entry window: 40, 50 or 60 percent for each
// side. ArbScoreKeuze holds the choice ("40-60") after OK, and stays empty after Cancel
// or the window's close button. A current split that gives a side a share the three options
// do not hold (the terminals' "100%-0%", kept as "100-0" or "NZ100OW0"; a director's 70-30)
// shows that share as a fourth option of the side, chosen, so that OK without changes keeps
// it ("100-0").
//
//     dlgArbScore dlg(lblC[3]->text(), this);    // the current split preselects its options
//     dlg.exec();
//     if (dlg.ArbScoreKeuze.isEmpty()) ...        // cancelled
//
// The option buttons of a side are an array; element i has objectName "optASnz_i" /
// "optASow_i" (0 = 40%, 1 = 50%, 2 = 60%). The fourth option, "optASnz_3" / "optASow_3",
// is there only for such a current share.

#include <QDialog>
#include <QString>

#include <array>

class QGroupBox;
class QPushButton;
class QRadioButton;

class dlgArbScore : public QDialog {
    Q_OBJECT
public:
    // huidigeKleur: the caption of the denomination position of the current contract.
    explicit dlgArbScore(const QString& huidigeKleur, QWidget* ouder = nullptr);

    QString ArbScoreKeuze;

    QGroupBox* Frame1 = nullptr;      // "Ingeven arbitrale score"
    QGroupBox* FrameNZ = nullptr;     // "NZ-score"
    QGroupBox* FrameOW = nullptr;     // "OW-score"
    std::array<QRadioButton*, 3> optASnz{};
    std::array<QRadioButton*, 3> optASow{};
    QRadioButton* optASnzEigen = nullptr;   // the current split's own share, hidden otherwise
    QRadioButton* optASowEigen = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* OKButton = nullptr;

    void Form_Load(const QString& huidigeKleur);
    void OKButton_Click();
    void CancelButton_Click();

private:
    int m_eigenNZ = 0;   // the share of optASnzEigen
    int m_eigenOW = 0;
};
