#pragma once
// The top-integral result window: the ranking over the lines of TIlijnen on one long
// white page, with the final view or the scores per round, five decimals, the best men's,
// women's or mixed pairs or the best pairs per club, ranking points, printing of all,
// odd or even pair numbers, and the editorial text.
//
//     tlm::SchermPrinterkeuze keuze(this);
//     frmToonVerzamelst_TI venster(st, keuze, hulp, this);   // after the boards were scored
//     venster.exec();

#include "VerzamelstaatTITekening.h"
#include "frmToonVerzamelstBasis.h"

#include <memory>

class QCheckBox;
class QGroupBox;
class QRadioButton;
class QWidget;
class UitslagVensterHulp;

namespace talmoro {
struct Staat;
}
namespace tlm {
class Document;
class Printerkeuze;
}

class frmToonVerzamelst_TI : public frmToonVerzamelstBasis {
    Q_OBJECT
public:
    frmToonVerzamelst_TI(talmoro::Staat& st, tlm::Printerkeuze& printerkeuze, UitslagVensterHulp& hulp,
                         QWidget* ouder = nullptr);

    QGroupBox* Frame1 = nullptr;               // the views and "Uitslag in 5 decimalen"
    QRadioButton* optUitslag = nullptr;        // "Toon Einduitslag"
    QRadioButton* optVerzamelstaat = nullptr;  // "Toon Scores per Ronde"
    QCheckBox* chk5Dec = nullptr;              // "Uitslag in 5 decimalen"
    QRadioButton* optClubBesten = nullptr;     // "Beste ... paren per club " (in Frame3)
    QGroupBox* FramePrint = nullptr;           // "Printen", with cmdPrint
    QRadioButton* optPrintAlle = nullptr;      // "Print ALLE paren"
    QRadioButton* optPrintOneven = nullptr;    // "Print ONEVEN paarnrs"
    QRadioButton* optPrintEven = nullptr;      // "Print EVEN paarnrs "

    void MaakVerzamelstaatTI();
    void optUitslag_Click();
    void optVerzamelstaat_Click();
    void optSekse_Click();
    void optClubBesten_Click();
    void chk5Dec_Click();
    void chkToonRank_Click();
    void cmdMaakRedTxt_Click();
    void cmdPrint_Click();
    // What "Printen" prints with the window's choices: A4 pages.
    std::unique_ptr<tlm::Document> PrintDocument();

    VerzamelstaatTITekening::Opties opties() const;
    int AantalClubBesten() const { return m_AantalClubBesten; }

private:
    void ZetKeuzesAan(bool aan);

    int m_AantalClubBesten = 0;
    VerzamelstaatTITekening::Clublijsten m_clubs;
};
