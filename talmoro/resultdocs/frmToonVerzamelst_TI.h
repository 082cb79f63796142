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

#include <QDialog>
#include <QString>

#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPrinter;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QWidget;
class UitslagVensterHulp;

namespace talmoro {
struct Staat;
}
namespace tlm {
class Document;
class Opnamevlak;
class Paginabeeld;
class Printerkeuze;
struct Printresultaat;
}

class frmToonVerzamelst_TI : public QDialog {
    Q_OBJECT
public:
    frmToonVerzamelst_TI(talmoro::Staat& st, tlm::Printerkeuze& printerkeuze, UitslagVensterHulp& hulp,
                         QWidget* ouder = nullptr);
    ~frmToonVerzamelst_TI() override;

    void zetPrinter(QPrinter* printer) { m_printer = printer; }

    tlm::Paginabeeld* P7a = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QWidget* P9 = nullptr;
    QGroupBox* Frame1 = nullptr;               // the views and "Uitslag in 5 decimalen"
    QRadioButton* optUitslag = nullptr;        // "Toon Einduitslag"
    QRadioButton* optVerzamelstaat = nullptr;  // "Toon Scores per Ronde"
    QCheckBox* chk5Dec = nullptr;              // "Uitslag in 5 decimalen"
    QGroupBox* Frame3 = nullptr;               // "Toon de beste paren"
    QRadioButton* optSekse1 = nullptr;
    QRadioButton* optSekse2 = nullptr;
    QRadioButton* optSekse3 = nullptr;
    QRadioButton* optClubBesten = nullptr;     // "Beste ... paren per club "
    QCheckBox* chkToonRank = nullptr;
    QPushButton* cmdRank = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* cmdMaakRedTxt = nullptr;
    QGroupBox* FramePrint = nullptr;           // "Printen"
    QRadioButton* optPrintAlle = nullptr;      // "Print ALLE paren"
    QRadioButton* optPrintOneven = nullptr;    // "Print ONEVEN paarnrs"
    QRadioButton* optPrintEven = nullptr;      // "Print EVEN paarnrs "
    QPushButton* cmdPrint = nullptr;           // "Printen"
    QPushButton* cmdEinde = nullptr;           // "Einde"

    void MaakVerzamelstaatTI();
    void optUitslag_Click();
    void optVerzamelstaat_Click();
    void optSekse_Click();
    void optClubBesten_Click();
    void chk5Dec_Click();
    void chkToonRank_Click();
    void cmdRank_Click();
    void cmdMaakRedTxt_Click();
    void cmdPrint_Click();
    void cmdEinde_Click();

    VerzamelstaatTITekening::Opties opties() const;
    const tlm::Opnamevlak& opname() const { return *m_opname; }
    tlm::Document& voorbeeld() { return *m_voorbeeld; }
    const QString& RedactieRegels() const { return m_RedactieRegels; }
    const QString& RedactieTekst() const { return m_RedactieTekst; }
    int AantalClubBesten() const { return m_AantalClubBesten; }
    const tlm::Printresultaat& laatstePrint() const;

private:
    void ToonRankLabel();
    void WisBeste();
    void ZetKeuzesAan(bool aan);

    talmoro::Staat& m_st;
    tlm::Printerkeuze& m_printerkeuze;
    UitslagVensterHulp& m_hulp;
    QPrinter* m_printer = nullptr;
    std::unique_ptr<QPrinter> m_eigenPrinter;
    QString m_RedactieRegels;
    QString m_RedactieTekst;
    int m_AantalClubBesten = 0;
    talmoro::TekstTabel m_SpelersNBBnrTabel;
    VerzamelstaatTITekening::Clublijsten m_clubs;
    std::unique_ptr<tlm::Opnamevlak> m_opname;
    std::unique_ptr<tlm::Document> m_voorbeeld;
    std::unique_ptr<tlm::Printresultaat> m_laatste;
};
