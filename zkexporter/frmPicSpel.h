#pragma once
// The deal pictures of the exporter: one board of the source series ("Spelverdeling van spel
// 5") or of the chosen session line ("Spelverdeling van NBB-spel A19"), the dialog that saves
// deal pictures as PNG files, and the folder chooser "Kies map" it uses.
#include "Tabel2.h"

#include <QDialog>
#include <QImage>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTreeView;
class QFileSystemModel;

namespace tlm {
class Meldingen;
}

namespace zkexporter {

// The picture of row `rij` of a deal table, numbered `nummer`: board and vulnerability, a
// compass and the four hands with a suit sign before each suit (289 x 241 pixels).
QImage TekenSpelbeeld(const tlm::TekstTabel& tabel, int rij, const QString& nummer);

class frmPicSpel : public QDialog {
public:
    // `nummerVan`: the board number shown for a row of the table.
    frmPicSpel(tlm::Meldingen& m, const tlm::TekstTabel& tabel, int rij, const QString& titel,
               std::function<QString(int)> nummerVan, const QString& startMap, QWidget* ouder = nullptr);
    void cmdOpslaan_Click();

    tlm::Meldingen& meldingen;
    tlm::TekstTabel tabel;
    int rij;
    std::function<QString(int)> nummerVan;
    QString startMap;
    QLabel* picSpel = nullptr;
    QPushButton *cmdOpslaan = nullptr, *cmdTerug = nullptr;
    std::function<void(QDialog&)> bijModaal;  // for tests: instead of exec()
};

// The dialog that saves the deal pictures of boards van..tot (rows of the table) as
// "Spel-<number>.png" in a chosen folder.
class diaSaveFig : public QDialog {
public:
    diaSaveFig(tlm::Meldingen& m, const tlm::TekstTabel& tabel, int van, int tot, int hoogste, const QString& map,
               const std::function<QString(int)>& nummerVan, QWidget* ouder = nullptr);
    void cmdKiesMap_Click();
    // Saves the pictures; the number of files written (0 with a message on failure).
    int cmdOpslaan_Click();

    tlm::Meldingen& meldingen;
    tlm::TekstTabel tabel;
    std::function<QString(int)> nummerVan;
    QString GekozenMap;
    QLineEdit* txtMap = nullptr;
    QSpinBox *spnVan = nullptr, *spnTot = nullptr;
    QPushButton *cmdKiesMap = nullptr, *cmdOpslaan = nullptr, *cmdAnnuleren = nullptr;
    std::function<void(QDialog&)> bijModaal;  // for tests: instead of exec() of the chooser
};

// The folder chooser "Kies map": the folder handed in is shown (a folder that does not exist
// is reported: "Map ... is niet te vinden!"); "OK" hands the chosen folder back in GekozenMap,
// "Annuleren" leaves it unchanged.
class frmKiesMap : public QDialog {
public:
    frmKiesMap(tlm::Meldingen& m, const QString& gekozenMap, QWidget* ouder = nullptr);
    void cmdOK_Click();
    void kies(const QString& map);

    QString GekozenMap;
    QFileSystemModel* model = nullptr;
    QTreeView* lstMappen = nullptr;
    QLabel* lblMap = nullptr;
    QPushButton *cmdOK = nullptr, *cmdAnnuleren = nullptr;
};

}  // namespace zkexporter
