#pragma once
// The window "Scorekaarten": the score cards of every board of the chosen line (or of the
// top-integral group) on one tall zoomable sheet, and their print on A4 pages.
//
//     tlm::SchermPrinterkeuze keuze(this);
//     frmToonSckrt venster(st, keuze, this);     // after the boards were scored
//     venster.exec();
//
// A click on the sheet zooms: left 1x <-> 2x, Shift+Ctrl+left 1x <-> 3.8x.

#include "ScorekaartTekening.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPrinter;
class QPushButton;
class QScrollBar;

namespace talmoro {
struct Staat;
}
namespace tlm {
class Document;
class Paginabeeld;
class Printerkeuze;
struct Printresultaat;
}

class frmToonSckrt : public QDialog {
    Q_OBJECT
public:
    frmToonSckrt(talmoro::Staat& st, tlm::Printerkeuze& printerkeuze, QWidget* ouder = nullptr,
                 const Scorekaarten::Keuze* keuze = nullptr);
    ~frmToonSckrt() override;

    // The printer to print on; without it a printer of the window's own.
    void zetPrinter(QPrinter* printer) { m_printer = printer; }

    tlm::Paginabeeld* P6a = nullptr;   // the sheet in its grey frame
    QScrollBar* HScroll1 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QPushButton* cmdPrint = nullptr;   // "Printen ..."
    QPushButton* cmdEinde = nullptr;   // "Einde"
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;

    double zoom() const { return m_zoom; }
    const Scorekaarten::Indeling& indeling() const { return m_indeling; }
    tlm::Document& voorbeeld() { return *m_voorbeeld; }

    void ToonScorekaarten();
    // Shows the printer dialog and prints; LeesStatus 1 when the dialog was cancelled.
    void cmdPrint_Click();
    void cmdEinde_Click();
    // The click on the sheet.
    void P6_MouseDown(Qt::MouseButton knop, Qt::KeyboardModifiers toetsen);
    const tlm::Printresultaat& laatstePrint() const;

private:
    talmoro::Staat& m_st;
    tlm::Printerkeuze& m_printerkeuze;
    QPrinter* m_printer = nullptr;
    std::unique_ptr<QPrinter> m_eigenPrinter;
    Scorekaarten::Keuze m_keuze;
    Scorekaarten::Indeling m_indeling;
    std::unique_ptr<tlm::Document> m_voorbeeld;
    std::unique_ptr<tlm::Printresultaat> m_laatste;
    double m_zoom = 1.0;
};
