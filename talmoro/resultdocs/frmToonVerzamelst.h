#pragma once
// The window "Uitslag en Verzamelstaat": the result sheet of the line UitvLijn on a white
// A4 page, with the final view or the scores per round, the best men's, women's or mixed
// pairs, ranking points, printing and the editorial text.
//
//     tlm::SchermPrinterkeuze keuze(this);
//     UitslagVensterHulp hulp;                        // the program's dialogs
//     frmToonVerzamelst venster(st, keuze, hulp, this);
//     venster.exec();
//
// In a result-document run (pdfSoort "Z" or "ZR") the window prints at once on the printer
// given with zetPrinter(), without the printer dialog, and closes itself when it is shown.

#include "VerzamelstaatTekening.h"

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

class frmToonVerzamelst : public QDialog {
    Q_OBJECT
public:
    frmToonVerzamelst(talmoro::Staat& st, tlm::Printerkeuze& printerkeuze, UitslagVensterHulp& hulp,
                      QWidget* ouder = nullptr, const QString& pdfSoort = QString(),
                      QPrinter* printer = nullptr);
    ~frmToonVerzamelst() override;

    // The printer to print on; without it a printer of the window's own.
    void zetPrinter(QPrinter* printer) { m_printer = printer; }

    tlm::Paginabeeld* P7a = nullptr;   // the page in its grey area
    QScrollBar* VScroll1 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QWidget* P9 = nullptr;
    QRadioButton* optUitslag = nullptr;        // "Toon Einduitslag"
    QRadioButton* optVerzamelstaat = nullptr;  // "Toon Scores per Ronde"
    QLabel* Label1 = nullptr;
    QGroupBox* Frame3 = nullptr;               // "Toon de beste paren"
    QRadioButton* optSekse1 = nullptr;
    QRadioButton* optSekse2 = nullptr;
    QRadioButton* optSekse3 = nullptr;
    QCheckBox* chkToonRank = nullptr;          // "Toon Rankpunten"
    QPushButton* cmdRank = nullptr;            // "?"
    QLabel* Label2 = nullptr;                  // "(Aant stand lijnen n)"
    QPushButton* cmdMaakRedTxt = nullptr;      // "Maak Redactietekst"
    QPushButton* cmdPrint = nullptr;           // "Printen"
    QPushButton* cmdEinde = nullptr;           // "Einde"

    // Recomputes the line's result and draws it (on the page, or on the printer while
    // printing).
    void MaakVerzamelstaat();
    void optUitslag_Click();
    void optVerzamelstaat_Click();
    void optSekse_Click();
    void chkToonRank_Click();
    void cmdRank_Click();
    void cmdMaakRedTxt_Click();
    void cmdPrint_Click();
    void cmdEinde_Click();

    // The options of the drawing as the controls set them.
    VerzamelstaatTekening::Opties opties() const;
    // What the page shows: the recording of the last drawing on the page.
    const tlm::Opnamevlak& opname() const { return *m_opname; }
    tlm::Document& voorbeeld() { return *m_voorbeeld; }
    const QString& RedactieRegels() const { return m_RedactieRegels; }
    // The text handed to the editorial-text window by the last click of its button.
    const QString& RedactieTekst() const { return m_RedactieTekst; }
    const tlm::Printresultaat& laatstePrint() const;
    int tekeningen() const { return m_tekeningen; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ToonRankLabel();
    void WisSekse();

    talmoro::Staat& m_st;
    tlm::Printerkeuze& m_printerkeuze;
    UitslagVensterHulp& m_hulp;
    QString m_pdfSoort;
    QPrinter* m_printer = nullptr;
    std::unique_ptr<QPrinter> m_eigenPrinter;
    int m_printvlag = 0;
    QString m_RedactieRegels;
    QString m_RedactieTekst;
    talmoro::TekstTabel m_SpelersNBBnrTabel;
    std::unique_ptr<tlm::Opnamevlak> m_opname;
    std::unique_ptr<tlm::Document> m_voorbeeld;
    std::unique_ptr<tlm::Printresultaat> m_laatste;
    int m_tekeningen = 0;
};
