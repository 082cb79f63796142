// Ranking's windows, opened by the buttons of its main window.
#include "Openentabel.h"

#include "Clubmappen.h"
#include "RankStaat.h"
#include "frmMain.h"
#include "modAlgemeen.h"

#include <optional>

namespace openen {
namespace {

// Keeps the state and the main window of one running Ranking together. The window stays null when
// the constructor gives up early, and the start function below reads that null as a failed start.
// st is declared before venster, so the window is destroyed before the state it was built from.
struct RankingLopend : Lopend {
    ranking::RankStaat st;
    std::unique_ptr<ranking::frmMain> venster;

    RankingLopend(const QString& club, Kijker& k) : st(k) {
        std::optional<tlm::Club> c;
        if (!ranking::modAlgemeen::LeesMappenIni(st, club, &c) || st.ProgrammaMap.isEmpty()) return;
        // Dereferencing c relies on LeesMappenIni having filled it when it returned true. The
        // check gets the three folders, each with its key, and Ranks.ini as the file that goes
        // with the program folder.
        const auto clubstart = tlm::ControleerClub(*c,
                                                   {{QStringLiteral("TLMmap="), st.ProgrammaMap},
                                                    {QStringLiteral("SpeMap="), st.SpelersMap},
                                                    {QStringLiteral("WINMAP="), st.DocumentenMap}},
                                                   {{st.ProgrammaMap, {QStringLiteral("Ranks.ini")}}}, k, st.titel);
        if (clubstart == tlm::Clubstart::MapOntbreekt) return;
        // MapOntbreekt alone stops the start here; with any other result than Goed the folders are
        // still opened, but with false as the second argument.
        ranking::modAlgemeen::OpenRankingmappen(st, clubstart == tlm::Clubstart::Goed);
        venster = std::make_unique<ranking::frmMain>(st);
        venster->show();
        venster->Form_Load();
    }
    QWidget* hoofdvenster() override { return venster.get(); }
};

}  // namespace

Programma Ranking() {
    Programma p;
    p.naam = QStringLiteral("Ranking");
    p.start = [](const QString& club, Kijker& k) -> std::unique_ptr<Lopend> {
        auto l = std::make_unique<RankingLopend>(club, k);
        if (!l->venster) return nullptr;
        return l;
    };
    // cmdInstel opens no window by itself, hence its own entry in overgeslagen; here it stands in
    // front of cmdDBgrootte in one combined name.
    p.vensters = {"cmdMaakNieuw", "cmdToonRanking", "cmdPrimset", "cmdRankSpeler", "cmdRankPaar", "cmdSpelerk", "cmdInstel>cmdDBgrootte"};
    p.overgeslagen = {
        "cmdVerwijder: verwijdert een ranking",
        "cmdVerwerkUitslag: verwerkt een uitslag in de ranking",
        "cmdWijzOpslaan: bewaart de instellingen",
        "cmdInstel: toont de bladzijde met instellingen in het hoofdvenster (geen venster)",
        "cmdOK: legt de keuze op die bladzijde vast",
        "cmdAnnuleren: verlaat die bladzijde",
        "cmdEinde: sluit het programma",
    };
    p.startbestanden = {
        {"Ranks.ini", "het sluiten van het hoofdvenster schrijft de gekozen ranking met haar plaats in de lijst (die de "
                      "tijden van de mappen volgt)"},
    };
    return p;
}

}  // namespace openen
