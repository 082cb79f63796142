#pragma once
// The member lists of one group: the choice of columns, subgroups and scale, then the
// preview of the list, page by page, from which the page shown is printed.

#include "Staat.h"

#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace tlm { class Document; class Printerkeuze; class Voorbeeldvenster; }

namespace rosterix {

namespace modLedenlijst { class LedenlijstDocument; }

class frmPrintIni : public QWidget {
    Q_OBJECT
public:
    // groepKeus: the text of the register window's group choice, read when the window opens
    // and again at "Printen..."; titels: the titles of member-table columns 4 to 18.
    frmPrintIni(Staat& st, std::function<QString()> groepKeus, const QStringList& titels,
                tlm::Printerkeuze& keuze, QWidget* ouder = nullptr);
    ~frmPrintIni() override;

    void VulSubgroepen();
    // Opens the preview; nullptr after a warning.
    tlm::Voorbeeldvenster* cmdPrinten_Click();
    // The page shown goes to the printer (after the printer dialog).
    void PrintBlad();
    // Page `pagina` of the list as "Printen" sends it: a document of that one page.
    std::unique_ptr<tlm::Document> Blad(int pagina) const;
    tlm::Voorbeeldvenster* voorbeeld() const { return m_voorbeeld.get(); }
    modLedenlijst::LedenlijstDocument* document() const { return m_doc.get(); }

    QLabel* lblGroep;
    QListWidget* lstKeus;
    QLabel* lblNBBgr;
    QListWidget* lstNBBgr;
    QComboBox* cmbSchaal;
    QLabel* lblLeeg;
    QLabel* lblFormaat = nullptr;   // on the preview's bar
    QPushButton* cmdSelAlles;
    QPushButton* cmdSelNiets;
    QPushButton* cmdPrinten;
    QPushButton* cmdTerug;
    QPushButton* cmdPDF = nullptr;   // the preview's "PDF maken ...", once it is open

private:
    void Selecteer(bool aan);

    Staat& m_st;
    std::function<QString()> m_groepKeus;
    tlm::Printerkeuze& m_keuze;
    std::unique_ptr<modLedenlijst::LedenlijstDocument> m_doc;
    std::unique_ptr<tlm::Voorbeeldvenster> m_voorbeeld;
};

}  // namespace rosterix
