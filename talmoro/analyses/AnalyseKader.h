#pragma once
// What the analysis windows share: the preview frame (an A4 page picture in a grey
// surround with scroll bars, and a bottom bar for the window's options and buttons) and
// printing a document after the printer dialog, with a failure told to the user.

#include <QDialog>

#include <memory>

class QPushButton;
class QWidget;

namespace tlm {
class Document;
class Paginabeeld;
class Printerkeuze;
}
namespace talmoro {
struct Staat;
}

namespace analyses {

// Prints `doc` after the printer dialog. LeesStatus 1 when the dialog was cancelled or the
// print failed (the failure is told); 0 when it was printed.
bool PrintAnalyse(talmoro::Staat& st, tlm::Printerkeuze& keuze, tlm::Document& doc, const QString& naam,
                  bool paginabereik = false);

// A window with the page picture above and its bottom bar below.
class Voorbeeldkader : public QDialog {
    Q_OBJECT
public:
    Voorbeeldkader(talmoro::Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder, int balkHoogteMm);
    ~Voorbeeldkader() override;

    tlm::Paginabeeld* P1 = nullptr;   // the page picture with its scroll bars
    QWidget* P9 = nullptr;            // the bottom bar

    // The document the page picture shows.
    tlm::Document* document() const { return m_doc.get(); }

protected:
    // Shows `doc` (the window keeps it) at page 1.
    void toonDocument(std::unique_ptr<tlm::Document> doc);
    // The green closing button on the bottom bar ("Terug" or "Einde").
    QPushButton* maakSluitknop(const QString& tekst);
    // A light-green print button on the bottom bar.
    QPushButton* maakPrintknop(const QString& tekst);

    talmoro::Staat& m_st;
    tlm::Printerkeuze& m_keuze;

private:
    std::unique_ptr<tlm::Document> m_doc;
};

}  // namespace analyses
