#pragma once
// The standings display window "Standen in de zitting": one page at a time, the standings of
// a line of the active session or a chosen picture, cycling on its own; the settings panel
// "Instellingen"; and the picture chooser.
#include "Cyclus.h"
#include "Pagina.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QWidget>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;

namespace tlmpublish {

struct Staat;
struct AfbeeldingKeuze;

// The picture chooser "Publish ".
class diaKiesAfb : public QDialog {
public:
    // `kiesBestand` asks for one picture file (title, start folder, filter); empty on cancel.
    using Bestandskeuze = std::function<QString(const QString&, const QString&, const QString&)>;
    diaKiesAfb(Staat& st, Bestandskeuze kiesBestand, QWidget* ouder = nullptr);
    void LeesPublAfb();
    void cmdKiesAfbMap_Click();
    void cmdSelAll_Click();
    void cmdSelNone_Click();
    void cmdToonSel_Click();
    void CancelButton_Click();
    void VulLijst();

    QGroupBox* Frame1;
    QPushButton* cmdKiesAfbMap;
    QLabel* lblAfbMap;
    QListWidget* lstFig;
    QPushButton* cmdSelAll;
    QPushButton* cmdSelNone;
    QPushButton* cmdToonSel;
    QPushButton* CancelButton;

private:
    void KnoppenBij();
    Staat& m_st;
    Bestandskeuze m_kies;
};

class PaginaVlak;
class KopVlak;

class frmPublish : public QWidget, private CyclusOmgeving {
public:
    frmPublish(Staat& st, QWidget* ouder = nullptr);
    ~frmPublish() override;

    // Start-up: settings, folders, defaults, then the session display.
    void Laden();
    void Option1_Click();
    void Option2_Click();
    void cmdHaalAfb_Click();
    void cmdInstel_Click();
    void PaginaKlik();
    void cmdHelp_Click();
    void KeuzeGewijzigd();   // a list or check box of the settings panel changed

    // The clock of the cycle (ms); tests put their own.
    void zetKlok(std::function<qint64()> klok) { m_klok = std::move(klok); }
    // Does what the cycle has due now; the time it wants to be called again (-1: stopped).
    qint64 Tik();
    Cyclus& cyclus() { return m_cyclus; }
    const Maten& maten() const { return m_maten; }
    double paginaTopMm() const { return m_top; }
    int getoondePagina() const { return m_pagina; }
    bool afbeeldingModus() const;
    diaKiesAfb::Bestandskeuze kiesBestand;
    // Runs the chooser; tests replace it (returns false when cancelled).
    std::function<bool(diaKiesAfb&)> toonKiezer;

    QGroupBox* Frame1;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QPushButton* cmdHaalAfb;
    QCheckBox* chkKopItem;
    QCheckBox* chkToonSp;
    QComboBox* cmbPauze1;
    QComboBox* cmbLijnInterval;
    QComboBox* cmbPauze2;
    QComboBox* cmbScroll;
    QComboBox* cmbScrollSec;
    QComboBox* cmbMargeLR;
    QComboBox* cmbSchaal;
    QPushButton* cmdHelp;
    QPushButton* cmdInstel;
    QPushButton* cmdEinde;
    KopVlak* Pkop;
    QWidget* P7a;
    PaginaVlak* P7;
    QLabel* lblW;
    QScrollBar* VScroll1;
    QScrollBar* HScroll1;
    // The strip beside the buttons that names what the running display left out.
    QLabel* lblWeigering;

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // Keeps the choices and the window's place in TLMpubl.ini; a file that cannot keep them is
    // said, naming it (they hold for this run all the same).
    void BewaarPublIni();
    // The cycle's view of the window.
    int aantalPaginas() override;
    bool overslaan(int pagina) override;
    void toonPagina(int pagina) override;
    double paginaHoogte() override { return m_paginaHoogte; }
    double viewportHoogte() override;
    double paginaTop() override { return m_top; }
    void zetPaginaTop(double top) override;
    void zetMarker(int stap, int stappen) override;
    const Keuzes& keuzes() override;

    void StartCyclus();
    void ToonWeigeringen();
    // At a first start (no height stored): high enough that the settings panel stands under
    // the rows of the longest line, as far as the screen allows.
    void HoogteVoorDeLijst();
    void Plaats_P7a();
    void PlaatsPagina();
    void LeesKeuzes();
    void ZetKeuzes();
    void Plan(qint64 volgende);
    double pxPerMm() const;

    Staat& m_st;
    Cyclus m_cyclus;
    QTimer* m_timer;
    QElapsedTimer m_start;
    std::function<qint64()> m_klok;
    Maten m_maten;
    bool m_stil = false;
    int m_pagina = 0;
    double m_paginaHoogte = 297;
    double m_rijenHoogte = 0;
    double m_top = 0;
    QImage m_beeld;
    QString m_beeldNaam;
    friend class PaginaVlak;
    friend class KopVlak;
};

}  // namespace tlmpublish
