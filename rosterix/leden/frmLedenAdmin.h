#pragma once
// "Onderhoud speler-administratie": the member register's main window.

#include "LedenRaster.h"
#include "Staat.h"

#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace platform { class AccessBron; }
namespace tlm { class Printerkeuze; }

namespace rosterix {

class OnderPaneel;
class frmParenOnderhoud;
class frmPrintIni;

class frmLedenAdmin : public QWidget {
    Q_OBJECT
public:
    explicit frmLedenAdmin(Staat& st, QWidget* ouder = nullptr);
    ~frmLedenAdmin() override;

    // Start-up on a data folder. False (after a message) when Mappen.ini is missing:
    // the register cannot find its folders then.
    bool Laden(const QString& dataMap);

    // Group choice by list position (0..49); other values show no group.
    void KiesGroep(int positie);
    // Writes the member file, reads it back and shows the chosen group again.
    // Writes the member file and shows what it holds; false when it could not be written.
    bool Verversen();
    // Reads the member file again and shows the chosen group as it holds it.
    void HerlaadTabel();
    // A press on the grid surface at (x, y) millimetres.
    void Selecteer(double xMm, double yMm);
    void WisSelectie();

    void cmdAanm_Click();
    void cmdWijzig_Click();
    void cmdVerwijder_Click();
    void cmdVerwijderVT_Click();
    void cmdZoekDubbeleNamen_Click();
    void cmdSortlijst_Click(int soort);
    void cmdToonNBBgaps_Click();
    void cmdMaakGrNamen_Click();
    void cmdKopieer_Click();
    void cmdVerwGroep_Click();
    void cmdSpToevoegen_Click();
    void cmdToelichting_Click();
    frmParenOnderhoud* cmdParenOnderhoud_Click();
    frmPrintIni* cmdPrint_Click();
    void cmdHaalNBBnamen_Click();
    // The linking of floating players, modal; its button stays hidden.
    void cmdKoppel_Click();
    void chkKolBr_Click();
    // Shift+Ctrl with the left button on the bottom panel shows or hides "Toevoegen (_Rev)".
    void PaneelGedrukt(Qt::MouseButton knop, Qt::KeyboardModifiers toetsen);

    // Shows a modal dialog; tests put their own driver here.
    std::function<int(QDialog&)> toonModaal;
    // The printer dialog of the member lists; tests put a TestPrinterkeuze here.
    tlm::Printerkeuze* printerkeuze = nullptr;
    // Opens the scoring program's member database; tests give fake tables.
    std::function<std::unique_ptr<platform::AccessBron>(const QString&)> openDatabase;

    // The shown group.
    std::vector<Rij> ToonGrTabel;
    int GeselecteerdeRegel = 0;
    int GeselecteerdeKolom = 0;
    QStringList Rubrieken;
    RasterMaten maten;
    QString VerwijderVraag(const QString& deel) const;

    QLabel* lblUitleg;
    QComboBox* cmbGr;
    QPushButton* cmdMaakGrNamen;
    QCheckBox* chkKolBr;
    QGroupBox* fraOverzicht;
    QWidget* picP0;
    LedenRaster* P1;
    QWidget* P2;
    std::array<QPushButton*, 19> cmd{};
    QScrollBar* VScroll1;
    QScrollBar* HScroll1;
    OnderPaneel* paneel;
    QLabel* lblAantal;
    QPushButton* cmdAanm;
    QPushButton* cmdWijzig;
    QPushButton* cmdVerwijder;
    QGroupBox* fraVerwVT;
    QComboBox* cmbVerwVan;
    QComboBox* cmbVerwTot;
    QPushButton* cmdVerwijderVT;
    QPushButton* cmdZoekDubbeleNamen;
    QGroupBox* fraSort;
    QCheckBox* chkToonAlle;
    QPushButton* cmdSortlijst1;
    QPushButton* cmdSortlijst2;
    QPushButton* cmdSortlijst3;
    QPushButton* cmdKopieer;
    QPushButton* cmdVerplaats;
    QPushButton* cmdVerwGroep;
    QPushButton* cmdPrint;
    QPushButton* cmdParenOnderhoud;
    QPushButton* cmdHaalNBBnamen;
    QPushButton* cmdToonNBBgaps;
    QPushButton* cmdKoppel;
    QPushButton* cmdSpToevoegen;
    QPushButton* cmdToelichting;
    QPushButton* cmdEinde;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QString GroepCodeGekozen() const;
    void VulCmbGr();
    void Knoppen();
    void BepaalKolomBreedtes();
    void MeetTekstbr_dimT();
    void MaakKolomKoppen();
    void TekenOverzicht();
    void ZetScrollbars(int extra);
    void Scroll();
    bool OpenIngave(bool aanmaken);

    Staat& m_st;
    std::unique_ptr<tlm::Printerkeuze> m_schermKeuze;
    bool m_laden = false;
};

}  // namespace rosterix
