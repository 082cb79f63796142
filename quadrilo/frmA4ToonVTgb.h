#pragma once
// "Afdrukvoorbeeld van een A4-gidsbriefje": the A4 fill-in guide cards of the selected pairs,
// one landscape sheet each, in the suite's preview window with the print options, the
// victory-point column of blank sheets, "Print dit getoonde blad" and "Print alle (n)
// A4-gidsbriefjes". Two matches per session (frmA4ToonVTgb) or one match and cup matches
// (frmA4ToonVTgb_1).
#include "modA4Gidsbrief.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;

namespace tlm {
class FunctieDocument;
class Printerkeuze;
class Voorbeeldvenster;
struct Printresultaat;
}  // namespace tlm

namespace quadrilo {

class frmA4ToonVTgb {
public:
    frmA4ToonVTgb(Staat& st, bool eenWedstrijd, tlm::Printerkeuze& keuze, QWidget* ouder = nullptr);
    ~frmA4ToonVTgb();

    tlm::Voorbeeldvenster& venster() { return *m_venster; }
    modA4Gidsbrief::Opties Opties() const;
    // The shown sheet anew (every option box and the column choice).
    void TekenOpnieuw();
    void chkBlanco_Click();
    tlm::Printresultaat cmdPrint1blad_Click();
    // Every sheet into a PDF file the user names (also without a printer); true when written.
    bool cmdPdf_Click();
    tlm::Printresultaat cmdPrinten_Click();
    // A click on the page: the whole page height in view, and back to one to one.
    void Zoom();

    QCheckBox* chkCompnaam = nullptr;
    QCheckBox* chkNamenTeg = nullptr;
    QCheckBox* chkClubnaam = nullptr;
    QCheckBox* chkOpmDH = nullptr;           // two matches
    QCheckBox* chkPaarnrs = nullptr;
    QCheckBox* chkTeamnamen = nullptr;
    QCheckBox* chkDatum = nullptr;
    QCheckBox* chkRonde = nullptr;
    QCheckBox* chkSpeelpaar = nullptr;
    QCheckBox* chkNevenpaar = nullptr;
    QCheckBox* chkBlanco = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* cmbWPtabel = nullptr;
    QCheckBox* chkParaafvakTonen = nullptr;
    QCheckBox* chkWijZijInKleur = nullptr;   // two matches
    QCheckBox* chkOpmNietWassen = nullptr;   // one match
    QCheckBox* chkOdrukOntbrN = nullptr;     // one match
    QPushButton* cmdPrint1blad = nullptr;
    QPushButton* cmdPdf = nullptr;           // "Maak PDF-bestand"
    QPushButton* cmdPrinten = nullptr;       // the preview's print button
    QPushButton* cmdEinde = nullptr;         // "Terug"

private:
    void TekenBlad(tlm::Tekenvlak& v, int blad);
    Staat& m_st;
    bool m_een;
    bool m_bezig = false;
    int m_laatsteSpellen = 0;   // boards per round of the last sheet drawn
    tlm::Printerkeuze& m_keuze;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<tlm::FunctieDocument> m_doc;
    std::unique_ptr<tlm::FunctieDocument> m_eenBlad;
    std::unique_ptr<tlm::Voorbeeldvenster> m_venster;
};

}  // namespace quadrilo
