#pragma once
// "Viertallen scorebriefjes": the personal score slips of the chosen lines in the suite's
// preview window (at most 36 pages), with "Naar 1 kolom" for one-match slips and "PDF maken ..."
// for a club without a printer.
#include "modScorebr.h"

#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;

namespace tlm {
class FunctieDocument;
class Printerkeuze;
class Voorbeeldvenster;
}  // namespace tlm

namespace quadrilo {

class frmScorebr {
public:
    // `uitslagen`: ReceivedData of the session's team database, read once.
    frmScorebr(Staat& st, modTeamuitslag::Uitslagen uitslagen, tlm::Printerkeuze& keuze, QWidget* ouder = nullptr);
    ~frmScorebr();

    tlm::Voorbeeldvenster& venster() { return *m_venster; }
    const modScorebr::Indeling& indeling() const { return m_indeling; }
    // Reads the guide-card file again and counts the pages (page 1 shown).
    void LeesZitspecEnTel();
    void chkInEenKolom_Click();

    QCheckBox* chkInEenKolom = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* cmdPDF = nullptr;   // "PDF maken ...": the slips as a PDF file, also without a printer

private:
    // The slips read the guide-card file as one match per session, whatever the evening is:
    // into a copy of the program's state, so the other windows (the A4 guide cards of a
    // two-match evening) print what they read.
    Staat& m_bron;
    std::unique_ptr<Staat> m_eigen;
    Staat& m_st;
    modTeamuitslag::Uitslagen m_uitslagen;
    modScorebr::Indeling m_indeling;
    std::unique_ptr<tlm::FunctieDocument> m_doc;
    std::unique_ptr<tlm::Voorbeeldvenster> m_venster;
};

}  // namespace quadrilo
