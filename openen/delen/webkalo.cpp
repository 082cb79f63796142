// Webkalo's windows, opened by the buttons of its main window.
#include "Openentabel.h"

#include "Bestanden.h"
#include "Clubmappen.h"
#include "MappenIni.h"
#include "Staat.h"
#include "frmStart.h"

#include <QDir>

namespace openen {
namespace {

struct WebkaloLopend : Lopend {
    // A pointer, because the state is made after the folder checks: on an early return neither it
    // nor the window exists. It is declared before venster, which is built from it, so the window
    // goes first.
    std::unique_ptr<webkalo::Staat> st;
    std::unique_ptr<webkalo::frmStart> venster;
    WebkaloLopend(const QString& club, Kijker& k) {
        const auto c = tlm::LeesClub(tlm::MappenIniPad(club, QStringLiteral("WEBKALO")));
        // An unreadable club and one without a TLMMAP end the same way, with a null window and so
        // a nullptr from start.
        if (!c || c->mappen.TLMMAP.isEmpty()) return;
        const QString scripts = tlm::PadIn(c->mappen.TLMMAP, QStringLiteral("AfmeldSiteScript"));
        std::vector<tlm::Schrijfmap> schrijft{{scripts, {QStringLiteral("AfmScript.ini")}}};
        // Each folder listed under scripts adds an entry of its own: with two such folders
        // schrijft ends with three entries, the first being the one for AfmScript.ini. Without
        // subfolders that first one remains alone.
        for (const QString& moment : QDir(tlm::ZoekPad(scripts)).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            schrijft.push_back({tlm::PadIn(scripts, moment), {QStringLiteral("*.ini"), QStringLiteral("webkalo.js")}});
        // A missing folder stops the start before any state is built; every other answer lets it
        // go on.
        if (tlm::ControleerClub(*c, {{QStringLiteral("TLMmap="), c->mappen.TLMMAP}, {QStringLiteral("SpeMap="), c->mappen.SPEMAP}},
                                schrijft, k) == tlm::Clubstart::MapOntbreekt)
            return;
        st = std::make_unique<webkalo::Staat>(k);
        st->ProgrammaMap = club;
        st->DataMap = c->mappen.TLMMAP;
        st->SpelerMap = c->mappen.SPEMAP;
        venster = std::make_unique<webkalo::frmStart>(*st);
        // The form is loaded before it is shown, so it appears with its contents in place.
        venster->Form_Load();
        venster->show();
    }
    QWidget* hoofdvenster() override { return venster.get(); }
};

}  // namespace

Programma Webkalo() {
    Programma p;
    p.naam = QStringLiteral("Webkalo");
    p.start = [](const QString& club, Kijker& k) -> std::unique_ptr<Lopend> {
        auto l = std::make_unique<WebkaloLopend>(club, k);
        if (!l->venster) return nullptr;
        return l;
    };
    p.vensters = {"Command1"};
    p.overgeslagen = {
        "cmdAfmeld: schrijft de afmeldgegevens van de site",
        "cmdVerwijderDag: verwijdert een speeldag",
        "cmdEinde: sluit het programma",
    };
    p.startbestanden = {
        {"AfmeldSiteScript/AfmScript.ini", "het sluiten van het hoofdvenster schrijft de instellingen van het startvenster"},
    };
    return p;
}

}  // namespace openen
