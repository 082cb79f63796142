#pragma once
// The frame the two result windows share ("Uitslag en Verzamelstaat" of one line and the
// top-integral result over several lines): the page in its grey area with its scroll bars;
// below it the bar with "Toon de beste paren", the ranking-points box with "?" and its
// label, "Maak Redactietekst", "Printen" and "Einde"; the recording on the page, the
// printer, the last print and the editorial text. Each window places these controls in its
// bar beside its own and draws its own sheet.
//
//     class frmToonX : public frmToonVerzamelstBasis {
//         frmToonX(...) : frmToonVerzamelstBasis(QStringLiteral("frmToonX"), st, keuze, hulp, ouder, 103) {
//             auto* pl = new QHBoxLayout(P9);
//             pl->addWidget(Frame3);
//             pl->addWidget(rank);
//             ...
//         }
//     };

#include "Tabellen.h"

#include <QDialog>
#include <QString>

#include <initializer_list>
#include <memory>

class QCheckBox;
class QGridLayout;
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

class frmToonVerzamelstBasis : public QDialog {
public:
    ~frmToonVerzamelstBasis() override;

    // The printer to print on; without it a printer of the window's own.
    void zetPrinter(QPrinter* printer) { m_printer = printer; }

    tlm::Paginabeeld* P7a = nullptr;   // the page in its grey area
    QScrollBar* VScroll1 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QWidget* P9 = nullptr;                     // the bar of controls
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

    void cmdRank_Click();
    void cmdEinde_Click();

    // What the page shows: the recording of the last drawing on the page.
    const tlm::Opnamevlak& opname() const { return *m_opname; }
    tlm::Document& voorbeeld() { return *m_voorbeeld; }
    const QString& RedactieRegels() const { return m_RedactieRegels; }
    // The text handed to the editorial-text window by the last click of its button.
    const QString& RedactieTekst() const { return m_RedactieTekst; }
    const tlm::Printresultaat& laatstePrint() const;

protected:
    // The window `naam`, its bar `p9Hoogte` pixels high, 820 pixels wide and the screen high.
    frmToonVerzamelstBasis(const QString& naam, talmoro::Staat& st, tlm::Printerkeuze& printerkeuze,
                           UitslagVensterHulp& hulp, QWidget* ouder, int p9Hoogte);

    // The ranking-points box: the check box and "?" above the label; row 2 of its grid is free.
    QWidget* rank = nullptr;
    QGridLayout* rankRaster = nullptr;

    void ToonRankLabel();
    // The box was clicked: the ranking is chosen (or the box cleared) and the label follows.
    void KiesRank();
    // Clears options of a group, none left chosen.
    static void WisOpties(std::initializer_list<QRadioButton*> opties);
    // Puts `opname` on the page, at the scroll position it had when `houdPositie`.
    void ToonOpname(std::unique_ptr<tlm::Opnamevlak> opname, bool houdPositie);
    // Prints `doc` on the window's printer and keeps the outcome: LeesStatus 1 when the
    // dialog was cancelled, a warning when printing failed.
    void Print(tlm::Document& doc, bool dialoog, const QString& documentnaam);
    // "Zittinguitslag: " and the session, the heading line and the collected lines, handed
    // to the editorial-text window.
    void ToonRedactieTekst(const QString& zitting, const QString& kop);

    talmoro::Staat& m_st;
    tlm::Printerkeuze& m_printerkeuze;
    UitslagVensterHulp& m_hulp;
    QString m_RedactieRegels;
    QString m_RedactieTekst;
    talmoro::TekstTabel m_SpelersNBBnrTabel;

private:
    QPrinter* m_printer = nullptr;
    std::unique_ptr<QPrinter> m_eigenPrinter;
    std::unique_ptr<tlm::Opnamevlak> m_opname;
    std::unique_ptr<tlm::Document> m_voorbeeld;
    std::unique_ptr<tlm::Printresultaat> m_laatste;
};
