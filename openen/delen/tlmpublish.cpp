// TLMpublish's windows, opened by the buttons of its main window.
#include "Openentabel.h"

#include "Staat.h"
#include "frmPublish.h"

namespace openen {
namespace {

// The window is declared after the state it is built from, so it is destroyed first.
struct PublishLopend : Lopend {
    tlmpublish::Staat st;
    std::unique_ptr<tlmpublish::frmPublish> venster;
    PublishLopend(const QString& club, Kijker& k) : st(k) {
        st.ProgrammaMap = club;
        venster = std::make_unique<tlmpublish::frmPublish>(st);
        venster->show();
        venster->Laden();
    }
    QWidget* hoofdvenster() override { return venster.get(); }
};

}  // namespace

Programma Tlmpublish() {
    Programma p;
    p.naam = QStringLiteral("TLMpublish");
    // No null check is needed here: the PublishLopend constructor has no early return, so venster
    // is set whenever it finishes.
    p.start = [](const QString& club, Kijker& k) -> std::unique_ptr<Lopend> { return std::make_unique<PublishLopend>(club, k); };
    p.vensters = {"cmdHelp"};
    p.overgeslagen = {
        "cmdInstel: toont de instellingen in het hoofdvenster zelf (geen venster)",
        "cmdHaalAfb: alleen bij de keus voor een afbeelding",
        "cmdEinde: sluit het programma",
    };
    // This write belongs to closing the main window, not to the window that cmdHelp opens.
    p.startbestanden = {
        {"TLMpubl.ini", "het sluiten van het hoofdvenster schrijft de instellingen en de plaats van het venster"},
    };
    return p;
}

}  // namespace openen
