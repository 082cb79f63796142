#pragma once
// "Uitslag en gemiddelde percentages": the session result split by direction. Per line the
// odd pairs and the even pairs are ranked apart on an A4 sheet, with the average
// percentages of both groups for the shown line or over the ticked lines, optionally only
// the best men's, women's or mixed pairs. "evt. clubcorrectie " moves pairs seated on the
// other club's numbers; the corrections last while this window is open. Not modal.
//
//     auto* venster = new frmUitslagNZ(st, printerkeuze, hoofdvenster);
//     venster->setAttribute(Qt::WA_DeleteOnClose);
//     venster->show();

#include "modUitslagNZ.h"

#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QListWidget;
class QPrinter;
class QPushButton;
class QRadioButton;
class QSpinBox;
namespace tlm {
class Document;
class Opnamevlak;
class Paginabeeld;
class Printerkeuze;
}

class frmUitslagNZ : public QWidget {
    Q_OBJECT
public:
    frmUitslagNZ(talmoro::Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder = nullptr);
    ~frmUitslagNZ() override;

    // The redraw after every choice.
    void TekenUitslag();
    // Returns true when the print went to the printer.
    bool cmdPrint_Click();
    // "PDF maken ...": the sheet as a PDF file, for a club without a printer or to print
    // elsewhere. The path written; empty when cancelled or not written (said).
    QString cmdPDF_Click();
    void cmdClubCorr_Click();

    // What the sheet shows now, and the window state the club correction changes.
    const tlm::Opnamevlak& voorbeeld() const { return *m_opname; }
    modUitslagNZ::Sorteerlijst& lstSort2() { return m_lijst; }
    QStringList& ClubIndeling() { return m_clubIndeling; }
    int ToonGemiddelden = 0;

    tlm::Paginabeeld* P7 = nullptr;
    QLabel* lblPagina = nullptr;
    QSpinBox* spnPagina = nullptr;   // the sheet shown, when the result takes more than one
    QComboBox* cmbCCLijnen = nullptr;
    QRadioButton* optLijnGem = nullptr;
    QRadioButton* optTotGem = nullptr;
    QListWidget* lstLijnen = nullptr;
    QPushButton* cmdToon = nullptr;
    QGroupBox* fraSekse = nullptr;
    QRadioButton* optSekse1 = nullptr;
    QRadioButton* optSekse2 = nullptr;
    QRadioButton* optSekse3 = nullptr;
    QPushButton* cmdClubCorr = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdPDF = nullptr;
    QPushButton* cmdEinde = nullptr;
    // The printer to print on; without it a default one.
    QPrinter* printer = nullptr;
    // Shows a dialog modally; a test answers it itself.
    std::function<void(QDialog&)> toonModaal;

private:
    void Laden();
    modUitslagNZ::Weergave weergave() const;
    void optLijnGem_Click();
    void optTotGem_Click();
    bool EigenZitting();

    talmoro::Staat& m_st;
    tlm::Printerkeuze& m_keuze;
    talmoro::TekstTabel m_percZit;
    bool m_topIntegraal = false;  // m_percZit is a top-integral group's result
    modUitslagNZ::Sorteerlijst m_lijst;
    QStringList m_clubIndeling;
    bool m_geladen = false;
    // The session the window was opened on.
    QString m_zittingMap;
    QString m_zittingNaam;
    std::unique_ptr<tlm::Opnamevlak> m_opname;
    std::unique_ptr<tlm::Document> m_doc;
    std::unique_ptr<QPrinter> m_eigenPrinter;
};
