#pragma once
// "Scorekaart": every pair's result on one board of one line, computed afresh from the
// contracts file at every drawing; printed centred on A4, with the deal under the table.
//
// Other windows open it with the line and board and say who opens it; the pairs it
// highlights follow from that (the monitor: the clicked table's pairs; the unlikely-
// contracts list: OnwNZpaar and OnwOWpaar, set before; the quick lookup: none):
//
//     st.OnwNZpaar = "5"; st.OnwOWpaar = "12";
//     ToonScorekaart(st, printerkeuze, lijn, spel, talmoro::KaartOpener::Onwaarschijnlijk, this);

#include "StaatMonitor.h"

#include <QDialog>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class TekenPaneel;

namespace talmoro {
struct Staat;
}
namespace tlm {
class Opnamevlak;
class Printerkeuze;
}

class frmScorekaart : public QDialog {
public:
    frmScorekaart(talmoro::Staat& st, tlm::Printerkeuze& printer, int lijn, int spel, talmoro::KaartOpener opener,
                  QWidget* ouder);
    ~frmScorekaart() override;

    TekenPaneel* pic1 = nullptr;
    QPushButton* cmdTerug = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdToonSpelverd = nullptr;
    QCheckBox* chkPrSpelVerd = nullptr;
    QCheckBox* chkWit = nullptr;
    QCheckBox* chkNamenZwart = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    int Lijn = 0;
    int Spel = 0;
    const tlm::Opnamevlak& kaart() const { return *m_kaart; }

    void Vernieuw();
    void cmdPrint_Click();
    void cmdToonSpelverd_Click();
    // How the deal picture is shown (modal); tests replace it.
    std::function<void(QDialog&)> toonModaal;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void done(int r) override;

private:
    talmoro::Staat& m_st;
    tlm::Printerkeuze& m_printer;
    talmoro::KaartOpener m_opener;
    std::unique_ptr<tlm::Opnamevlak> m_kaart;
};

// Closes an open score card and shows one modally for line `lijn` (1 = A), board `spel`.
void ToonScorekaart(talmoro::Staat& st, tlm::Printerkeuze& printer, int lijn, int spel, talmoro::KaartOpener opener,
                    QWidget* ouder);
