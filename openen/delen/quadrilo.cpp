// QuadriloNBB4's windows, opened by the buttons of its main window.
#include "Openentabel.h"

#include "Printen.h"
#include "Staat.h"
#include "frmMain.h"

#include <QDir>

namespace openen {
namespace {

// Starts Quadrilo with a second folder beside the club: for a club at /tmp/x/QuadriloNBB4 it is
// /tmp/x/.lokaal-quadrilo. Stand walks the club alone, so writes there are not compared, and
// Schoon does not empty it, so its contents carry over to the next run. The paths and the
// printer's answer are set before the window is built on them.
struct QuadriloLopend : Lopend {
    quadrilo::Staat st;
    tlm::TestPrinterkeuze printer;
    std::unique_ptr<quadrilo::frmMain> venster;
    QuadriloLopend(const QString& club, Kijker& k) : st(k) {
        st.ProgrammaMap = club;
        // This computer's own folder of the federation program, outside the club.
        st.LokaleAppdataMap = QDir::cleanPath(club + QStringLiteral("/../.lokaal-quadrilo"));
        printer.annuleren = true;
        venster = std::make_unique<quadrilo::frmMain>(st, printer);
        venster->show();
        venster->Laden();
    }
    QWidget* hoofdvenster() override { return venster.get(); }
};

}  // namespace

Programma Quadrilo() {
    Programma p;
    // Clubs::Schoon uses this as the folder name and Inventaris as the test name without replacing
    // characters, so it must be unique in the table and keep to letters, digits and underscores.
    p.naam = QStringLiteral("QuadriloNBB4");
    p.start = [](const QString& club, Kijker& k) -> std::unique_ptr<Lopend> { return std::make_unique<QuadriloLopend>(club, k); };
    p.vensters = {"cmdKiesCSV", "cmdKiesXML", "cmdZittinglijst", "cmdScorebr"};
    p.overgeslagen = {
        "cmdOptie3: alleen na 'Ga verder' met gekozen bestanden",
        "cmdGidsbriefjes_1: alleen na 'Ga verder' met gekozen bestanden",
        "cmdGidsbriefjes: alleen na 'Ga verder' met gekozen bestanden",
        "cmdTafels4: alleen na 'Ga verder' met gekozen bestanden",
        "cmdTafels3: alleen na 'Ga verder' met gekozen bestanden",
        "cmdTafels2: alleen na 'Ga verder' met gekozen bestanden",
        "cmdTafels1: alleen na 'Ga verder' met gekozen bestanden",
        "cmdGaVerder: verwerkt de gekozen bestanden",
        "cmdPrintLijsten: print",
        "cmdSpelverd: schrijft de spelverdeling naar een bestand",
    };
    return p;
}

}  // namespace openen
