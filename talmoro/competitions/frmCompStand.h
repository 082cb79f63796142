#pragma once
// The window "Competiestand ": the standing list of the active competition round as an A4
// page preview, with the line, the range of sessions and two display options; it prints
// the list (each copy its own print job), makes one PDF per line and hands the editorial
// text on. CorrectieTabel must hold the computed standing.
//
//     frmCompStand venster(st, printerkeuze, ouder);
//     venster.ToonRedactieTekst = [](const QString& t) { /* the editorial-text window */ };
//     venster.exec();

#include "modCompStandLijst.h"

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPrinter;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;
namespace tlm {
class Paginabeeld;
class Printerkeuze;
}

class frmCompStand : public QDialog {
    Q_OBJECT
public:
    frmCompStand(talmoro::Staat& st, tlm::Printerkeuze& printerkeuze, QWidget* ouder = nullptr);
    ~frmCompStand() override;

    // The editorial-text window; without it the button does nothing visible.
    std::function<void(const QString&)> ToonRedactieTekst;
    // The printer to print on; without it one of the window's own.
    void zetPrinter(QPrinter* printer) { m_printer = printer; }

    tlm::Paginabeeld* P1 = nullptr;
    QWidget* P9 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton *optPr1 = nullptr, *optPr2 = nullptr, *optPr3 = nullptr, *optPr4 = nullptr;
    QLabel* Label4 = nullptr;
    QCheckBox* chkPromHide = nullptr;
    QGroupBox* framePrint = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* cmbPrUitsl = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* cmbCopies = nullptr;
    QCheckBox* chk5Dec = nullptr;
    QPushButton* cmdPrinten = nullptr;
    QPushButton* cmdMaakPDF_E = nullptr;
    QPushButton* cmdMaakRedTxt = nullptr;
    QPushButton* cmdEinde = nullptr;
    QGroupBox* frameAfdrukv = nullptr;  // page chooser, shown when the list has more pages
    QSpinBox* txtBlad = nullptr;
    QLabel* txtAantPages = nullptr;

    void cmbPrUitsl_Click();
    void TekenStand();
    // Print: the dialog unless a PDF run of kind "E" is going on, then one job per copy.
    void cmdPrinten_Click();
    QStringList cmdMaakPDF_E_Click();
    void cmdMaakRedTxt_Click();

    bool heeftLijst() const { return m_heeftLijst; }
    const modCompStandLijst::StandLijst& lijst() const { return m_lijst; }
    modCompStandLijst::Opties opties() const;
    tlm::Document* voorbeeld() { return m_voorbeeld.get(); }
    const QString& RedactieTekst() const { return m_redactieTekst; }
    int printtaken() const { return m_taken; }

private:
    talmoro::Staat& m_st;
    tlm::Printerkeuze& m_printerkeuze;
    QPrinter* m_printer = nullptr;
    std::unique_ptr<QPrinter> m_eigenPrinter;
    modCompStandLijst::StandLijst m_lijst;
    std::unique_ptr<tlm::Document> m_voorbeeld;
    QString m_pdfSoort;
    QString m_redactieTekst;
    bool m_butler = false;
    bool m_openen = true;
    bool m_heeftLijst = false;
    int m_taken = 0;
};
