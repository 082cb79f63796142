// Absentor's windows, opened by the buttons of its main window.
#include "Openentabel.h"

#include "Staat.h"
#include "frmMain.h"
#include "modAbsentor.h"

namespace openen {
namespace {

// Starts Absentor on a club folder and keeps it up until this object is destroyed. The paths go
// into `st` first, because StartInstellingen and then the window are handed it. `st` is declared
// before `venster`, so the window goes before the state it was built on.
struct AbsentorLopend : Lopend {
    absentor::Staat st;
    std::unique_ptr<absentor::frmMain> venster;
    AbsentorLopend(const QString& club, Kijker& k) : st(k) {
        st.ProgrammaMap = club;
        st.BinMap = QStringLiteral("/bin-tlm");  // no other program of the suite is started from here
        absentor::modAbsentor::StartInstellingen(st);
        venster = std::make_unique<absentor::frmMain>(st);
        // Answers with an empty name and, unlike Kijker::kiesBestand, records no box for the tests
        // to compare.
        st.kiesBestand = [](const QString&, const QString&) { return QString(); };
        venster->StartAfmeldadresModus();
        venster->show();
    }
    QWidget* hoofdvenster() override { return venster.get(); }
};

}  // namespace

Programma Absentor() {
    Programma p;
    p.naam = QStringLiteral("Absentor");
    p.start = [](const QString& club, Kijker& k) -> std::unique_ptr<Lopend> { return std::make_unique<AbsentorLopend>(club, k); };
    p.vensters = {"cmdInstellingen", "cmdEmailAfm"};
    p.overgeslagen = {
        "cmdAfmeldlijstOphalen: haalt een afmeldlijst op (een import)",
        "cmdAfmeldlijstBewaren: bewaart de afmeldlijst",
        "cmdPrintPR: print",
        "cmdEinde: sluit het programma",
    };
    // The pattern holds no folder, so it matches only directly in the club; the same name in a
    // subfolder would still count as a change.
    p.startbestanden = {
        {"Seatini.ini", "het sluiten van het hoofdvenster schrijft de instellingen die het met het indelen deelt"},
    };
    return p;
}

}  // namespace openen
