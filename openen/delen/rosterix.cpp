// Rosterix's windows, opened by the buttons of its member list.
#include "Openentabel.h"

#include "Processen.h"
#include "Register.h"
#include "Staat.h"
#include "LedenRaster.h"
#include "frmLedenAdmin.h"

#include <QDir>

namespace openen {
namespace {

// The members stand in the order they are needed: register_ and processen must exist before
// omgeving is built from them, and omgeving before st. C++ initialises by this declaration order,
// not by the order in the constructor's list, so moving a member can hand over an object that
// isn't built yet.
struct RosterixLopend : Lopend {
    platform::BestandRegister register_;
    platform::TestProcessen processen;
    rosterix::Omgeving omgeving;
    rosterix::Staat st;
    std::unique_ptr<rosterix::frmLedenAdmin> venster;

    RosterixLopend(const QString& club, Kijker& k)
        : register_(QDir(club).filePath(QStringLiteral("registry.ini"))), omgeving{k, register_, processen}, st(omgeving) {
        venster = std::make_unique<rosterix::frmLedenAdmin>(st);
        // A failed Laden drops the window before show is reached, and the null makes start return
        // nullptr.
        if (!venster->Laden(club)) {
            venster.reset();
            return;
        }
        venster->show();
    }
    QWidget* hoofdvenster() override { return venster.get(); }
    // The point lies at x 10 and halfway down the first row, just below the header: with a header
    // of 20 and rows of 16, y would be 28, inside the row from 20 to 36. Other names go straight
    // to Lopend::open.
    bool open(const QString& naam) override {
        // A member is changed after a click on his row: the first row of the list.
        if (naam == u"cmdWijzig") venster->Selecteer(10.0, rosterix::RasterMaten::KopHoogte + rosterix::RasterMaten::RijHoogte / 2);
        return Lopend::open(naam);
    }
};

}  // namespace

Programma Rosterix() {
    Programma p;
    p.naam = QStringLiteral("Rosterix");
    p.start = [](const QString& club, Kijker& k) -> std::unique_ptr<Lopend> {
        auto l = std::make_unique<RosterixLopend>(club, k);
        if (!l->venster) return nullptr;
        return l;
    };
    p.vensters = {"cmdAanm", "cmdWijzig", "cmdToelichting", "cmdParenOnderhoud", "cmdMaakGrNamen",
                  "cmdKopieer"};
    // An entry is a button's name, a colon and the reason it isn't opened; cmd_* covers a group of
    // buttons by pattern.
    p.overgeslagen = {
        "cmdVerwijder: verwijdert een lid",
        "cmdVerwijderVT: verwijdert een viertal",
        "cmdVerwGroep: verwijdert een groep",
        "cmdKoppel: koppelt een invaller aan een lid (schrijft de zittingen)",
        "cmdHaalNBBnamen: haalt de namen van de bond op (een import)",
        "cmdToonNBBgaps: start een ander programma",
        "cmdPrint: print",
        "cmdSortlijst1: sorteert de lijst",
        "cmdSortlijst2: sorteert de lijst",
        "cmdSortlijst3: sorteert de lijst",
        "cmdEinde: sluit het programma",
        "cmdSpToevoegen: verborgen tot een klik met Shift en Ctrl op het paneel",
        "cmd_*: sorteert de lijst op een kolom",
        "cmdZoekDubbeleNamen: zegt in een melding welke namen dubbel zijn (geen venster)",
        "cmdVerplaats: alleen zichtbaar met spelers gekozen om te verplaatsen",
    };
    return p;
}

}  // namespace openen
