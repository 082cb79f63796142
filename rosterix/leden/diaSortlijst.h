#pragma once
// "Gesorteerde spelerlijst": a sort list drawn as a table; shows only.

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;
class QScrollBar;

namespace rosterix {

class diaSortlijst : public QDialog {
    Q_OBJECT
public:
    diaSortlijst(const QStringList& lijst, int soort, bool importGroep, QWidget* ouder = nullptr);

    // Column edges x1..x7 in millimetres (index 1..7).
    std::array<double, 8> x{};
    double VlakHoogte() const { return static_cast<double>(m_lijst.size()) * 4.5 + 9; }
    QStringList Koppen() const;

    QLabel* lblKop;
    QWidget* vlak;
    QScrollBar* VScroll1;
    QPushButton* cmdTerug;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    friend class SortlijstVlak;
    void ZetScroll();
    QStringList m_lijst;
    int m_soort;
    bool m_import;
};

}  // namespace rosterix
