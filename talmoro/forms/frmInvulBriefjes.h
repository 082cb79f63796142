#pragma once
// "Toon/print Persoonlijke Scoreformulieren.": one sheet per selected pair (player) of the
// guide cards, a cell per round; the ticked sheets are printed, or put in a PDF file, with
// the chosen logos.
//
//     frmInvulBriefjes venster(st, keuze, this);   // after the guide cards filled their lists
//     venster.exec();

#include "FormulierVoorbeeld.h"
#include "Scoreformulier.h"

#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace talmoro {
struct Staat;
}

struct InvulBriefjesBron {
    explicit InvulBriefjesBron(talmoro::Staat& st);
    talmoro::Staat& st;
    Scoreformulier::Gegevens gegevens;
    Scoreformulier::Layout layout;
    std::vector<Scoreformulier::Blad> bladen;   // the preview's pages
    tlm::FunctieDocument doc;
};

class frmInvulBriefjes : public FormulierVoorbeeld {
    Q_OBJECT
public:
    frmInvulBriefjes(talmoro::Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder = nullptr);
    ~frmInvulBriefjes() override;

    // (List2 holds the sheets)
    QRadioButton* optD = nullptr;
    QCheckBox* chkTafelTonen = nullptr;      // "Tafelnummers tonen"
    QCheckBox* chkLeentaTonen = nullptr;     // "Leentafels tonen"
    QCheckBox* chkLocatieVermelden = nullptr;// "Locatie tonen"
    QLabel* Label3 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* cmdPrinten = nullptr;       // "Printen ..."
    QPushButton* cmdPDF = nullptr;           // "PDF maken ..."
    QLabel* Label5 = nullptr;                // "Afbeelding(en) kiezen:"
    QListWidget* lstLogoKeus = nullptr;
    QPushButton* cmdLogoMaken = nullptr;     // "Afbeelding aanmaken"

    const Scoreformulier::Gegevens& gegevens() const { return m_bron->gegevens; }
    const Scoreformulier::Layout& layout() const { return m_bron->layout; }
    const std::vector<Scoreformulier::Blad>& bladen() const { return m_bron->bladen; }
    tlm::Document& document() { return m_bron->doc; }

    void opt_Click();
    void List2_Click();
    tlm::Printresultaat cmdPrinten_Click();
    // The ticked sheets as a PDF file under a name the user confirms (the dated proposal in
    // the PDF folder). The path written, empty when none was.
    QString cmdPDF_Click();
    // Fills the logo list from the logo library (the library calls this when it closes).
    void LeesLogoInfo_naar_lstLogoKeus();
    // Opens the logo library on the current page ("Afbeelding aanmaken").
    std::function<void(frmInvulBriefjes&)> openLogoBibliotheek;

private:
    // A selected line without a schema: said, and true (nothing is made).
    bool LijnZonderSchema(const QStringList& selectie);
    frmInvulBriefjes(std::unique_ptr<InvulBriefjesBron> bron, tlm::Printerkeuze& keuze, QWidget* ouder);
    void BepaalLocatieTonen();
    void SelectieGewijzigd() override { List2_Click(); }
    void ZetLogos();
    void cmdLogoMaken_Click();
    void Herteken();
    // The ticked entries of List2 as sheet keys ("A03"), and the document of their sheets
    // (none: no sheet to print).
    QStringList Selectie() const;
    std::unique_ptr<tlm::FunctieDocument> SelectieDocument(const QStringList& selectie) const;
    std::unique_ptr<InvulBriefjesBron> m_bron;
    tlm::Printerkeuze& m_keuze;
    bool m_logoStil = false;
};
