#pragma once
// The window "Spel splitsen": board SplitsSpel of line SplitsLijn with one group box per
// North-South pair. Every accepted change of a box is rescored and written at once, so
// "Akkoord" only closes the window.
//
//     st.SplitsLijn = 1; st.SplitsSpel = 5;
//     frmSpelSplitsen venster(st, ouder);   // reads the split records and the contracts
//     venster.exec();
//
// diaSpelSplitsenToel is its explanation ("Toelichting").

#include "SpelSplitsenTekening.h"

#include <QDialog>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class TekenPaneel;

namespace talmoro {
struct Staat;
}
namespace tlm {
class Opnamevlak;
}

class frmSpelSplitsen : public QDialog {
    Q_OBJECT
public:
    frmSpelSplitsen(talmoro::Staat& st, QWidget* ouder = nullptr);
    ~frmSpelSplitsen() override;

    QScrollArea* P0 = nullptr;
    TekenPaneel* P1 = nullptr;
    std::vector<QLineEdit*> txtGr;     // index p = pair number; element 0 unused
    QPushButton* cmdToelichting = nullptr;
    QPushButton* cmdAkkoord = nullptr;
    QLabel* lblRegel = nullptr;        // diagnostics: the current record
    QLabel* lblAantal = nullptr;       // "Aantal SplitsSpellen-regels = n"

    const tlm::Opnamevlak& opname() const { return *m_opname; }
    const QString& huidigeRegel() const { return m_gegevens.regel; }
    bool heeftGrid() const { return m_geladen; }
    // The group typed for pair p (what KeyPress does with the key).
    void typGroep(int p, QChar toets);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void ZetGroep(int p, const QString& waarde);
    void KleurVak(QLineEdit* vak);
    void GroepGewijzigd();
    void ZetVakkenUitRegel();
    void Teken();

    talmoro::Staat& st;
    spelsplitsentekening::Gegevens m_gegevens;
    spelsplitsentekening::Maten m_maten;
    std::unique_ptr<tlm::Opnamevlak> m_opname;
    bool m_laden = false;
    bool m_geladen = false;
};

class diaSpelSplitsenToel : public QDialog {
    Q_OBJECT
public:
    explicit diaSpelSplitsenToel(QWidget* ouder = nullptr);
    QPlainTextEdit* Text1 = nullptr;
};
