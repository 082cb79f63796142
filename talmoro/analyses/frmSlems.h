#pragma once
// "Slemcontracten": the small and grand slams of the active session as lines of text,
// made only or every slam bid, printed 56 entries a page.

#include "modSlems.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace talmoro {
struct Staat;
}
namespace tlm {
class Printerkeuze;
class Tekenvlak;
}

class frmSlems : public QDialog {
    Q_OBJECT
public:
    frmSlems(talmoro::Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder = nullptr);

    void cmdToon_Click();
    void cmdPrint_Click();
    const QStringList& List1() const { return m_lijst; }

    QPlainTextEdit* Text1 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QRadioButton* Option4 = nullptr;
    QRadioButton* Option5 = nullptr;
    QPushButton* cmdToon = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdTerug = nullptr;

private:
    void ZetTabs();

    talmoro::Staat& m_st;
    tlm::Printerkeuze& m_keuze;
    QStringList m_lijst;
};

namespace modSlems {
// The distance between two tab stops after the margin, on paper and on screen.
inline constexpr double TabStapMm = 16.0;
// Draws the printed pages (Arial 10, tab stops every 16 mm after the margin).
void TekenSlems(tlm::Tekenvlak& v, const talmoro::Staat& st, const QStringList& lijst);
}
