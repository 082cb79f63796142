#pragma once
// "Toon/print Contract-formuliertjes.": every contract form of the session, six to a page;
// a print or a PDF file holds the forms of one line for one round or for all rounds.
//
//     frmContractBriefjes venster(st, keuze, this);
//     venster.exec();

#include "Contractformulier.h"
#include "FormulierVoorbeeld.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace talmoro {
struct Staat;
}

struct ContractBriefjesBron {
    explicit ContractBriefjesBron(talmoro::Staat& st);
    talmoro::Staat& st;
    Contractformulier::Gegevens gegevens;
    Contractformulier::Layout layout;
    QList<int> alle;
    tlm::FunctieDocument doc;
};

class frmContractBriefjes : public FormulierVoorbeeld {
    Q_OBJECT
public:
    frmContractBriefjes(talmoro::Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder = nullptr);
    ~frmContractBriefjes() override;

    QCheckBox* chkLocatieTonen = nullptr; // "Locatie tonen"
    QGroupBox* Frame1 = nullptr;          // "Printen"
    QLabel* Label2 = nullptr;             // "Lijn: "
    QComboBox* cmbLijn = nullptr;
    QLabel* Label3 = nullptr;             // "Ronde:"
    QComboBox* cmbRonde = nullptr;
    QCheckBox* chkAlleRonden = nullptr;   // "Alle ronden"
    QPushButton* cmdPrinten = nullptr;    // "Printen ..."
    QPushButton* cmdPDF = nullptr;        // "PDF maken ..."
    // (List2 holds the pair labels, hidden with its selection buttons)

    const Contractformulier::Gegevens& gegevens() const { return m_bron->gegevens; }
    const Contractformulier::Layout& layout() const { return m_bron->layout; }
    tlm::Document& document() { return m_bron->doc; }
    // The rounds of the last print ("-01-02..." or "03").
    QString RondeSelectie;

    void opt_Click();
    void chkAlleRonden_Click();
    // Says first when the computer has no printer; then asks, and prints.
    tlm::Printresultaat cmdPrinten_Click();
    // The forms of the chosen line and round(s) as a PDF file, under a name the user confirms
    // (the dated proposal in the PDF folder). The path written, empty when none was.
    QString cmdPDF_Click();
    QString PdfVoorstel() const;
    // Reads the session's play locations anew (an individual session has none): "Locatie
    // tonen" enabled and ticked when a table has a location.
    void BepaalLocatieTonen();

private:
    // A chosen line without a schema: said, and true (nothing is made).
    bool LijnZonderSchema();
    frmContractBriefjes(std::unique_ptr<ContractBriefjesBron> bron, tlm::Printerkeuze& keuze, QWidget* ouder);
    // The forms the chosen line and round(s) select (every list entry ticked); sets RondeSelectie.
    QList<int> KiesSelectie();
    std::unique_ptr<tlm::FunctieDocument> SelectieDocument(const QList<int>& keuze);
    std::unique_ptr<ContractBriefjesBron> m_bron;
    tlm::Printerkeuze& m_keuze;
};
