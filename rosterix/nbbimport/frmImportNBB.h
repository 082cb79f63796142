#pragma once
// "Importeer een NBB-ledenbestand": choosing a member source of the federation's scoring
// program, ticking its member files and importing them into the collecting group.

#include "Staat.h"
#include "modImportNBB.h"

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace platform { class AccessBron; }
namespace tlm { class Printerkeuze; }

namespace rosterix {

class frmImportNBB : public QDialog {
    Q_OBJECT
public:
    using OpenDatabase = std::function<std::unique_ptr<platform::AccessBron>(const QString& pad)>;
    // Opens on the NBBR-4 XML source; Members.mdb is offered when the scoring program's data
    // folder is known.
    frmImportNBB(Staat& st, OpenDatabase openDb, QWidget* ouder = nullptr);

    void KiesBron(modImportNBB::Bron bron);
    void cmdKiesExportMap_Click();
    void cmdImporteer_Click();
    // The check list of the ticked files, modal.
    void cmdControleNBBnrs_Click();
    // Reads one list item into Items; false (after the message) when it cannot be read.
    [[nodiscard]] bool ImportUitCSV(const QString& lijstTekst);
    // The help and hint texts of the window's yellow buttons.
    static QString HelpTekst(const QString& knop, int zod28Uit);

    modImportNBB::Bron bron = modImportNBB::Bron::XmlR4;
    QString ExportMap, ImportSubgroep, TempCSVbestand, MembersPad;
    QStringList Items;

    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option3;
    QRadioButton* Option4;
    QCheckBox* chkNAW;
    QCheckBox* chkTel;
    QCheckBox* chkEmail;
    QLabel* lblExportMap;
    QListWidget* lstNBBbest;
    QPushButton* cmdKiesExportMap;
    QPushButton* cmdImporteer;
    QPushButton* cmdControleNBBnrs;
    QPushButton* cmdAnnuleren;
    QPushButton* cmdHelpImport28;
    QPushButton* cmdHelpImport31;
    QPushButton* cmdHelpImport4;
    QPushButton* cmbHelpCSV;
    QPushButton* cmdHint;
    QLabel* lblNBBR3;

    // Shows a modal dialog; tests put their own driver here.
    std::function<int(QDialog&)> toonModaal = [](QDialog& d) { return d.exec(); };
    // The printer dialog of the check list; the screen's when none is given.
    tlm::Printerkeuze* printerkeuze = nullptr;

private:
    void LijstGewijzigd();
    void LeesMdbLijst();
    modImportNBB::Keuzes Keuzes() const;

    Staat& m_st;
    OpenDatabase m_openDb;
    QString m_rekenprogramma;
};

}  // namespace rosterix
