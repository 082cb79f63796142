#pragma once
// A drawn grid in millimetres, the ranking tables of the satellite programs: a header strip
// of column headings that stays in view, rows of 4 mm under it, light grey rules, and two red
// lines that mark a clicked row.
#include <QColor>
#include <QScrollArea>
#include <QString>
#include <QStringList>
#include <vector>

namespace tlm {

struct RoosterCel {
    QString tekst;
    Qt::Alignment uitlijning = Qt::AlignHCenter;
    bool vet = false;
    QColor kleur = Qt::black;
};

class RoosterVlak;

class Rooster : public QScrollArea {
    Q_OBJECT
public:
    explicit Rooster(QWidget* ouder = nullptr);
    void zetAchtergrond(const QColor& kleur);
    // Columns: headings and widths in mm; rows of cells (one per column).
    void toon(const QStringList& koppen, const std::vector<double>& breedtes,
              const std::vector<std::vector<RoosterCel>>& rijen);
    // Empty ruling without columns.
    void toonLeeg();
    // Width of a text in mm in the grid's font (bold or not).
    double tekstBreedte(const QString& s, bool vet = false) const;
    // Marks the row under y (mm on the content) with the two red lines; hides them.
    void accentueerRegel(double yMm);
    void verbergAccent();
    bool accentZichtbaar() const;
    int aantalRijen() const;
    QStringList koppen() const;
    // The column widths in mm, as last shown.
    const std::vector<double>& breedtes() const;
    const std::vector<std::vector<RoosterCel>>& rijen() const;
    RoosterVlak* vlak() const { return m_vlak; }
private:
    RoosterVlak* m_vlak;
};

}  // namespace tlm
