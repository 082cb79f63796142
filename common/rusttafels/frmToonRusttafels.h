#pragma once
// "Overzicht Rusttafels per lijn": per competition round and line, which pairs had the
// rest table in which session of the round and how many in all. The host program gives
// its optimiser folder and club name (the main program its PlintoMap and ClubNaam, the
// seating program the "PLINTOMAP" and "Clubna" of Mappen.ini).

#include "Rusttafels.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

namespace tlm {
class Document;
class Meldingen;
class Paginabeeld;
class Printerkeuze;
}

class frmToonRusttafels : public QDialog {
    Q_OBJECT
public:
    frmToonRusttafels(const QString& optimiserMap, const QString& clubNaam, tlm::Meldingen& meldingen,
                      tlm::Printerkeuze& keuze, QWidget* ouder = nullptr);
    ~frmToonRusttafels() override;

    void cmbComps_Click();
    void cmbLijn_Click();
    void cmdPrinten_Click();
    // The overview shown as a PDF file the user names (also without a printer); the path, or empty.
    QString cmdPDF_Click();
    const rusttafels::Tabel& tabel() const { return m_tabel; }
    int Status() const { return m_status; }

    tlm::Paginabeeld* P1 = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* cmbComps = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* cmbLijn = nullptr;
    QPushButton* cmdPrinten = nullptr;
    QPushButton* cmdPDF = nullptr;   // "PDF maken ..."
    QPushButton* cmdEinde = nullptr;

private:
    rusttafels::Kop kop() const;

    QString m_map;
    QString m_club;
    tlm::Meldingen& m_meldingen;
    tlm::Printerkeuze& m_keuze;
    rusttafels::Tabel m_tabel;
    rusttafels::Kop m_getekend;
    int m_status = 0;
    std::unique_ptr<tlm::Document> m_doc;
};

// The opener of the host's button: the window when a round folder holds a rest-table file,
// else the warning "Er zijn geen Competities-Ronden met rusttafels voorhanden.". `toon`
// shows the window modally.
void ToonRusttafels(const QString& optimiserMap, const QString& clubNaam, tlm::Meldingen& meldingen,
                    tlm::Printerkeuze& keuze, QWidget* ouder, const std::function<void(QDialog&)>& toon);
