#pragma once
// "Spelverdeling": the deal of one board of one line, the four hands around the compass,
// the dealer and the vulnerability bars. Beside an open score card, else centred.

#include <QDialog>

#include <memory>

class QPushButton;
class TekenPaneel;

namespace talmoro {
struct Staat;
}
namespace tlm {
class Opnamevlak;
class Printerkeuze;
}

class frmPicSpel : public QDialog {
public:
    // `spel` is the board, or while SpelverdelingVanMonitor is 1 the position on a
    // combination-table line (the caption keeps it; the hands show the board).
    frmPicSpel(talmoro::Staat& st, tlm::Printerkeuze& printer, int lijn, int spel, QWidget* ouder);
    ~frmPicSpel() override;
    TekenPaneel* picSpel = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdTerug = nullptr;
    int Lijn = 0;
    int Spel = 0;   // the board shown
    const tlm::Opnamevlak& beeld() const { return *m_beeld; }
    // The width the window needs for caption `titel` beside its title bar's icon and buttons.
    static int TitelBreedte(const QString& titel);

protected:
    void done(int r) override;

private:
    talmoro::Staat& m_st;
    std::unique_ptr<tlm::Opnamevlak> m_beeld;
};
