#pragma once
// "Printen van de gidsbriefjes": choose the pairs whose guide card is printed (whole lines,
// or pair by pair on the picture of all pair numbers), what the cards show and how far apart
// they stand, tick logos, view the first sheet, print, and gather the data of the personal
// score forms.
//
//     frmGidsbriefjes venster(st, printerkeuze, ouder);
//     venster.openInvulBriefjes = [&] { ... "frmInvulBriefjes" modal ... };
//     venster.exec();

#include "GidsSelectie.h"
#include "GidsbriefTekening.h"
#include "modGidsbriefjes.h"

#include <QDialog>
#include <QImage>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;

namespace talmoro {
struct Staat;
}
namespace tlm {
class Printerkeuze;
}

class frmGidsbriefjes : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxVakken = 36;  // cells a row of the selection picture has room for

    frmGidsbriefjes(talmoro::Staat& st, tlm::Printerkeuze& printerkeuze, QWidget* ouder = nullptr);
    ~frmGidsbriefjes() override;

    // How the windows this one opens are shown (exec by default; tests look and close).
    std::function<void(QDialog&)> toonModaal;
    // Opens the personal score-form window (frmInvulBriefjes) modally; set by the main window.
    std::function<void()> openInvulBriefjes;

    QScrollArea* P7scroll = nullptr;
    GidsSelectie* P7 = nullptr;            // the selection picture
    QCheckBox* chkAlle = nullptr;
    QCheckBox* chkZitnaam = nullptr;
    QCheckBox* chkSPnamen = nullptr;
    QCheckBox* chkTegNamen = nullptr;
    QCheckBox* chkClubnaam = nullptr;
    QCheckBox* chkSchemanr = nullptr;
    QCheckBox* chkLocatieVermelden = nullptr;
    QCheckBox* chkNieuwBlad = nullptr;
    QCheckBox* chkToonLeentafel = nullptr;
    QCheckBox* chkBreedteA5 = nullptr;
    QCheckBox* chkNietTonenLaRo = nullptr;
    QPushButton* cmdNietTonenLaRo = nullptr;
    QComboBox* cmbGBafstand = nullptr;
    QLineEdit* txtPrinterMerk = nullptr;   // the printer-make word (GBPRMERK)
    QLabel* lblLogoKeus = nullptr;
    QListWidget* lstLogoKeus = nullptr;
    QPushButton* cmdLogoMaken = nullptr;
    QPushButton* cmdGBonderhoud = nullptr;
    QPushButton* cmdToon1e = nullptr;
    QPushButton* cmdAfdPrinten = nullptr;
    QPushButton* cmdPDF = nullptr;   // "PDF maken ...": the selected cards as a PDF file
    QPushButton* cmdInvulbriefjes = nullptr;
    QPushButton* cmdEinde = nullptr;

    // The line numbers of the selection rows.
    const std::vector<int>& Rijen() const { return m_rijen; }
    // The options as the check boxes stand.
    modGidsbriefjes::KaartOpties Opties() const;
    // The cards of the selection; with `eersteBlad` only those of the first sheet.
    std::vector<modGidsbriefjes::KaartPlaats> Kaarten(bool eersteBlad) const;
    // The logos ticked in the choice list.
    std::vector<GidsLogo> GekozenLogos() const;
    // The page on which the logo library places logos (the first sheet with frames).
    QImage picLogoHulp;

    void LeesLogoInfo_naar_lstLogoKeus();

    void cmdAfdPrinten_Click();
    // The path of the PDF written; empty when cancelled or not written (said).
    QString cmdPDF_Click();
    void cmdInvulbriefjes_Click();
    void cmdToon1e_Click();
    void cmdLogoMaken_Click();
    void cmdGBonderhoud_Click();
    void cmdNietTonenLaRo_Click();
    void chkBreedteA5_Click();

protected:
    void done(int r) override;

private:
    void InitSelectieRaster();
    void ControleerLocaties();
    void Toon(QDialog& d);

    talmoro::Staat& m_st;
    tlm::Printerkeuze& m_printerkeuze;
    std::vector<int> m_rijen;
};
