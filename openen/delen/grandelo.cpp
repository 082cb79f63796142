// Grandelo's windows, opened by the buttons of its main window.
#include "Openentabel.h"

#include "Printen.h"
#include "Staat.h"
#include "frmMain.h"

namespace openen {
namespace {

// Starts Grandelo on a club folder, shows its main window and only then loads, all before `start`
// returns. Draai has recorded the club by then, so what Laden writes counts as a change unless
// `startbestanden` names it, while boxes shown during the start are cleared before the row's
// control is clicked. `st` and `printer` are declared before `venster`, so they outlive the window
// built on them.
struct GrandeloLopend : Lopend {
    grandelo::Staat st;
    tlm::TestPrinterkeuze printer;
    std::unique_ptr<grandelo::frmMain> venster;
    GrandeloLopend(const QString& club, Kijker& k) : st(k) {
        st.ProgrammaMap = club;
        printer.annuleren = true;
        venster = std::make_unique<grandelo::frmMain>(st, printer);
        venster->show();
        venster->Laden();
    }
    QWidget* hoofdvenster() override { return venster.get(); }
};

}  // namespace

Programma Grandelo() {
    Programma p;
    p.naam = QStringLiteral("Grandelo");
    p.start = [](const QString& club, Kijker& k) -> std::unique_ptr<Lopend> { return std::make_unique<GrandeloLopend>(club, k); };
    p.vensters = {"cmdInstr", "cmdHelp", "cmdToelichting"};
    p.overgeslagen = {
        "cmdUitvoer: alleen met gekozen zittingen",
        "cmdToonGroep: alleen met gekozen zittingen",
        "cmdVerwerkVT: haalt de viertallenzittingen op (een import)",
        "cmdSelectAlles: kiest in de lijst",
        "cmdSelectNiets: kiest in de lijst",
        "cmdSelSave: bewaart de instellingen",
        "cmdSelSave1: bewaart de ingaven",
        "cmdHaalSlems: haalt de slems op (een import)",
        "cmdEinde: sluit het programma",
    };
    // Stand ends a folder's key in a slash and `*` does not cross one: below the slems folder
    // `VT-1/` and `VT-1/a.txt` pass, `VT-1/b/a.txt` does not.
    p.startbestanden = {
        {"Slems.ini", "het sluiten van het hoofdvenster schrijft de keuzes"},
        {"Documenten/NBB4-VTzittingSlems/VT-*/", "de start haalt de viertallenzittingen op wanneer die keus bewaard staat (een afgeleide kopie)"},
        {"Documenten/NBB4-VTzittingSlems/VT-*/*", "de start haalt de viertallenzittingen op wanneer die keus bewaard staat (een afgeleide kopie)"},
    };
    return p;
}

}  // namespace openen
