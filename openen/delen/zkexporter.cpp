// ZKexporter's windows, opened by the buttons of its main window, started as the main program
// starts it.
#include "Openentabel.h"

#include "Printen.h"
#include "Processen.h"
#include "Routines.h"
#include "Staat.h"
#include "frmMain.h"

#include <QCoreApplication>

namespace openen {
namespace {

// printer and processen are handed to the window along with st, so all three are declared before
// venster and outlive it.
struct ZkexporterLopend : Lopend {
    zkexporter::Staat st;
    tlm::TestPrinterkeuze printer;
    platform::TestProcessen processen;
    std::unique_ptr<zkexporter::frmMain> venster;
    ZkexporterLopend(const QString& club, Kijker& k) : st(k) {
        // Set before the window gets the printer, so a print choice is already answered with a
        // cancel.
        printer.annuleren = true;
        // Lets pending Qt events run whenever the state's code gives others a turn.
        st.geefBeurt = [] { QCoreApplication::processEvents(); };
        // The folder travels inside a command line instead of being set directly: for a club at
        // /tmp/club the text is "/TLM2 //tmp/club", and the mode and folder read from it go to
        // ZetMappen.
        const auto regel = zkexporter::Routines::LeesOpdrachtregel(QStringLiteral("/TLM2 /") + club);
        zkexporter::Routines::ZetMappen(st, regel.modus, regel.map);
        // ZetMappen has run by now, so the flag can stop the start before a window is built. A
        // failed Laden below also leaves venster null, and both cases give nullptr from start.
        if (st.MappenOntbreken) return;
        venster = std::make_unique<zkexporter::frmMain>(st, printer, processen);
        if (!venster->Laden()) {
            venster.reset();
            return;
        }
        venster->show();
    }
    QWidget* hoofdvenster() override { return venster.get(); }
};

}  // namespace

Programma Zkexporter() {
    Programma p;
    p.naam = QStringLiteral("ZKexporter");
    p.start = [](const QString& club, Kijker& k) -> std::unique_ptr<Lopend> {
        auto l = std::make_unique<ZkexporterLopend>(club, k);
        if (!l->venster) return nullptr;
        return l;
    };
    p.vensters = {"cmdCSVuitleg", "cmdKiesSpellenbestand", "cmdPrintenDoel"};
    // cmdNaarConv and cmdPrintenBron need a chosen deal file; cmdKiesSpellenbestand is opened
    // above, but these two stay skipped.
    p.overgeslagen = {
        "cmdNaarConv: alleen met een gekozen spellenbestand",
        "cmdPrintenBron: alleen met een gekozen spellenbestand",
        "cmdBigdealNew: start de spelgenerator (een ander programma)",
        "cmdPlaybridge: haalt spellen van internet (een import)",
        "cmdVerversen: leest de zitting opnieuw",
        "cmdSCVerwijder: verwijdert de spelverdelingen",
        "cmdMaakPBN: schrijft een PBN-bestand",
        "cmdExpNaarPelvoro: schrijft de spellen in de zitting",
        "cmdEinde: sluit het programma",
    };
    return p;
}

}  // namespace openen
