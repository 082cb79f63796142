#pragma once
// "Printen van de gidsbriefjes" for an individual session: one card per player.
//
//     frmGidsbriefjesINDIV venster(st, printerkeuze, ouder);
//     venster.openInvulBriefjes = [&] { ... "frmInvulBriefjes" modal ... };
//     venster.exec();

#include "GidsSelectie.h"
#include "IndivTekening.h"

#include <QDialog>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace talmoro {
struct Staat;
}
namespace tlm {
class Printerkeuze;
}

class frmGidsbriefjesINDIV : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxLijnen = 15;

    frmGidsbriefjesINDIV(talmoro::Staat& st, tlm::Printerkeuze& printerkeuze, QWidget* ouder = nullptr);

    std::function<void(QDialog&)> toonModaal;
    // Opens the personal score-form window (frmInvulBriefjes) modally; set by the main window.
    std::function<void()> openInvulBriefjes;

    GidsSelectie* P7 = nullptr;
    QCheckBox* chkAlle = nullptr;
    QCheckBox* chkZitnaam = nullptr;
    QCheckBox* chkSPnamen = nullptr;
    QCheckBox* chkTegNamen = nullptr;
    QComboBox* cmbGBafstand = nullptr;
    QPushButton* cmdGBonderhoud = nullptr;
    QPushButton* cmdToon1e = nullptr;
    QPushButton* cmdAfdPrinten = nullptr;
    QPushButton* cmdPDF = nullptr;   // "PDF maken ...": the selected cards as a PDF file
    QPushButton* cmdInvulbriefjes = nullptr;
    QPushButton* cmdEinde = nullptr;

    modIndivGids::IndivOpties Opties() const;
    std::vector<modGidsbriefjes::KaartPlaats> Kaarten(bool eersteBlad) const;

    void cmdAfdPrinten_Click();
    // The path of the PDF written; empty when cancelled or not written (said).
    QString cmdPDF_Click();
    void cmdInvulbriefjes_Click();
    void cmdToon1e_Click();
    void cmdGBonderhoud_Click();

protected:
    void done(int r) override;

private:
    void Toon(QDialog& d);

    talmoro::Staat& m_st;
    tlm::Printerkeuze& m_printerkeuze;
    std::vector<int> m_rijen;
};
