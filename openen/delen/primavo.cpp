// Primavo's windows, opened by the buttons of its main window.
#include "Openentabel.h"

#include "Printen.h"
#include "Staat.h"
#include "frmMain.h"

namespace openen {
namespace {

// Starts Primavo with its loading done before `start` returns, and leaves the clicking to
// Lopend::open, which looks up the buttons by objectName below the window handed out here. That
// window stays owned by this object.
struct PrimavoLopend : Lopend {
    primavo::Staat st;
    tlm::TestPrinterkeuze printer;
    std::unique_ptr<primavo::frmMain> venster;
    PrimavoLopend(const QString& club, Kijker& k) : st(k) {
        st.ProgrammaMap = club;
        printer.annuleren = true;
        venster = std::make_unique<primavo::frmMain>(st, printer);
        venster->show();
        venster->Laden();
    }
    QWidget* hoofdvenster() override { return venster.get(); }
};

}  // namespace

Programma Primavo() {
    Programma p;
    p.naam = QStringLiteral("Primavo");
    p.start = [](const QString& club, Kijker& k) -> std::unique_ptr<Lopend> { return std::make_unique<PrimavoLopend>(club, k); };
    // Two names give three rows, since Rijen puts the main window alone in front; each run of a
    // row gets a fresh club.
    p.vensters = {"cmdControleLijstLid", "cmdToelichting"};
    // Inventaris takes the text before the first colon as a wildcard pattern, so the control's
    // name must come first.
    p.overgeslagen = {
        "cmd2_2: berekent of controleert in het hoofdvenster zelf (geen venster)",
        "cmd1_2: berekent of controleert in het hoofdvenster zelf (geen venster)",
        "cmd2_1: berekent of controleert in het hoofdvenster zelf (geen venster)",
        "cmd1_1: berekent of controleert in het hoofdvenster zelf (geen venster)",
        "cmdPrinten: alleen na een berekening",
        "Command1: alleen na een berekening",
        "cmdControlePDF: schrijft een PDF-bestand",
        "cmdEinde: sluit het programma",
    };
    return p;
}

}  // namespace openen
