#pragma once
// "BWS-bestand kiezen": offers the scoring-terminal databases found in a folder, newest
// first, the newest preselected, and hands back the entry chosen in st.GekozenBWSregel
// (empty after "Annuleren" or the close box).
//
//     st.BWSkeuzeMap = map;
//     diaKiesBWS dia(st, List2);   // List2: the sorted entries, each "<16-char stamp>  <ddmmmyyyy>  <name>  #<file>"
//     dia.exec();
//     if (!st.GekozenBWSregel.isEmpty()) ...
//
// Only offered entries can be chosen: the box takes no typed text.

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;
class QPushButton;

namespace talmoro {
struct Staat;

class diaKiesBWS : public QDialog {
    Q_OBJECT
public:
    diaKiesBWS(Staat& st, const QStringList& List2, QWidget* ouder = nullptr);

    QLabel* lblMap = nullptr;
    QComboBox* cmbBWSfiles = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

    void OKButton_Click();
    void CancelButton_Click();

private:
    Staat& st;
};

// The entries of the box: List2 from last to first, each without its 16-character stamp, trimmed.
QStringList BWSkeuzeRegels(const QStringList& List2);

}  // namespace talmoro
