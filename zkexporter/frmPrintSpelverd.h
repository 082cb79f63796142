#pragma once
// The deal print window "Tonen/printen van spelverdelingen": the loaded source series
// ("BRON") or the deals of the session's lines ("DOEL", with its own line choice), in one of
// the six sheet layouts, shown in the preview and printed; "Maak PDFs" makes one PDF file
// of the deals of every line of the session.
#include "Spelbladen.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tlm {
class Printerkeuze;
class Voorbeeldvenster;
}  // namespace tlm

namespace zkexporter {
struct Staat;

// The deals to print: the source rows 1..highest board, or the chosen line's boards with their
// own board numbers (from EersteSpelnummer in a combination-table line). `aantal` boards.
tlm::TekstTabel PrintTabel(const Staat& st, const QString& bron, int& aantal);
// "2024-03-12" from the session's date ("2024-03-12" or "12-03-2024"); today's date otherwise.
QDate ZittingDatumVan(const QString& tekst);
// One PDF (or print, with PrintenIpvPDF) of the deals of every line of the session that holds
// deals: "<date>_Spelverd_lijn-<letter>.pdf" in the session's USS PDF folder; the report
// " - Gemaakt: PDF-Spelverdelingen voor lijn: <letters>" goes to the PDF log in PDF-auto mode,
// else to the screen. The state's chosen line is left as it was. 0 ok, 1 failed.
[[nodiscard]] int MaakPDFperLijn(Staat& st, const tlm::SpelbladInstelling& basis, tlm::Printerkeuze& keuze);

class frmPrintSpelverd : public QDialog {
public:
    frmPrintSpelverd(Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder = nullptr);

    tlm::SpelbladInstelling Instelling() const;
    // False, after the warning, when the page cannot hold the extra top margin typed.
    bool MargePast();
    void cmbLijn_Click();
    void cmdToon_Click();
    void cmdMaakPDF_S_Click();

    Staat& st;
    tlm::Printerkeuze& keuze;
    QString Bron;                   // "BRON" or "DOEL", taken at opening
    std::array<QRadioButton*, 6> optLay{};
    QCheckBox* chkKofBr = nullptr;
    QLineEdit *txtKoptekst = nullptr, *txtExtraMarge = nullptr;
    QComboBox* cmbLijn = nullptr;
    QLabel* lblInhoud = nullptr;
    QLabel* Picture1 = nullptr;  // the grid of each layout beside its button
    QPushButton *cmdToon = nullptr, *cmdMaakPDF_S = nullptr, *cmdTerug = nullptr;
    // For tests: called with the preview instead of showing it.
    std::function<void(tlm::Voorbeeldvenster&)> voorTonen;

private:
    QString m_lijn;                 // the line shown in "DOEL"
};

}  // namespace zkexporter
