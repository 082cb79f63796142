#pragma once
// The ranking table viewer "Ranking-overzicht": the table as a grid with a frozen left
// pane, three row orders and the row and column markers.

#include "Raster.h"
#include "modRKacties.h"

#include <QAbstractScrollArea>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

#include <map>
#include <memory>

namespace tlm {
class Document;
class Printerkeuze;
}

namespace ranking {

struct RankStaat;

class RasterVlak : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit RasterVlak(QWidget* ouder);
    void zet(const RankStaat* st, const RasterMaten& m, Raster r);
    void werkScrollbarsBij();
    RasterMaten maten;
    Raster raster;
    QStringList koppen;      // display column titles
    QStringList tooltips;    // per display column
    std::vector<bool> gevuld;  // per table column: holds a value
    int gemarkeerdeKolom = 0;
    bool kolomZichtbaar = false;
    int gemarkeerdeRij = -1;
    bool paneelAan = true;
    int spelers = 0;
    // The display column whose right edge in the heading strip lies under `pos` (within a
    // few pixels), 0 when none: a drag there widens or narrows that column.
    int kopRandOp(const QPointF& pos) const;
signals:
    // A click on a heading (pressed and let go on it, not on its edge).
    void kopGeklikt(int displayKolom);
    void rechtsGeklikt(int displayKolom, int positie);
    // A heading's edge dragged: the display column's new width in mm.
    void kolomBreedteGewijzigd(int displayKolom, double breedteMm);
    // The view took another size.
    void zichtGewijzigd();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    bool viewportEvent(QEvent* e) override;

private:
    const RankStaat* m_st = nullptr;
    // The heading pressed (a click sorts when let go on it) and the edge being dragged.
    int m_kopGedrukt = 0;
    int m_sleepKolom = 0;
    double m_sleepBeginX = 0, m_sleepBeginBreedte = 0;
};

class frmToonRk : public QWidget {
    Q_OBJECT
public:
    frmToonRk(RankStaat& st, QWidget* ouder = nullptr);
    // Reads RankDim.txt again and builds the whole view.
    void Starten();
    // Draws the table in memory in the current order.
    void ToonData();
    void cmd_Click(int displayKolom);
    // Right click on a cell: the edit box over it (only "Gemidd" and the session columns).
    void StartWijziging(int displayKolom, int positie);
    void EindeWijziging();
    void cmdVerwKolom6_Click();
    void cmdClearTabel_Click();
    void cmdPrint_Click();
    // The printed list of the fixed columns.
    QString PrintTekst() const;
    // The overview as "Print" prints it.
    std::unique_ptr<tlm::Document> Afdruk() const;
    // The printer dialog of "Print kolom 1 t/m 6 ..."; the screen's when none is given.
    tlm::Printerkeuze* printerkeuze = nullptr;
    modRKacties::Volgorde SorteerModus = modRKacties::Volgorde::Regnr;
    int CorrRij = 0, CorrKolom = 0;
    QLineEdit* txtCorr = nullptr;
    QPushButton *cmdClearkol, *cmdVerwKolom6, *cmdClearTabel, *cmdToonTooltips, *cmdPrint, *cmdVerwSpeler,
        *cmdNieuwSeizoen, *cmdToonLijnS;

    RasterVlak* P1;
    QPushButton *cmdSortRegnr, *cmdSortNaam, *cmdSorteerRank, *cmdHints, *cmdEinde, *cmdSluit;
    QCheckBox *chkTekstklein, *chkResScherm;
    QLabel* Label2;
    QWidget* Frame5;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void PlaatsHints();
    // The name column's width when the user has not dragged it: what its widest name needs,
    // as far as the view leaves room.
    double NaamKolomBreedte() const;
    void ZichtGewijzigd();
    RankStaat& m_st;
    std::vector<int> m_volgorde;
    // The widths (mm) the user gave display columns by dragging their heading's edge.
    std::map<int, double> m_breedtes;
};

}  // namespace ranking
