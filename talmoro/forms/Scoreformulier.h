#pragma once
// The personal score forms: one A4 sheet per pair (player) with a cell per round that tells
// where the pair plays and holds a small board table for its contracts, eight cells a page;
// rounds 9 and later continue on a further page. Logos are painted on a sheet whose line
// has fewer than eight rounds.
//
//     Scoreformulier::Gegevens g = Scoreformulier::Maak(st);       // entries and sheets
//     g.geselecteerd = [&](int lijn, int paar) { return ...; };     // the guide cards' choice
//     const auto lay = Scoreformulier::KolomLayout_Toekennen(Scoreformulier::Optie::D);
//     const auto bladen = Scoreformulier::Bladen(st, g, {});         // every selected sheet
//     Scoreformulier::TekenBlad(v, st, g, lay, bladen[0]);

#include "Contractformulier.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

namespace talmoro {
struct Staat;
}
namespace tlm {
class Tekenvlak;
}

namespace Scoreformulier {

using talmoro::Staat;

enum class Optie { A, B, C, D };

struct Layout {
    Optie optie = Optie::D;
    std::array<double, 9> KolomGrens{};
    double TabelTop = 14, RijHoogte = 7, FormBreedte = 0;
    int FormsPerRij = 2, FormsPerKolom = 4;
    double RuimteX = 0, StapX = 0, StapY = 66;
    double MargeLinks = 13, MargeBoven = 21, BladBreedte = 210;
    int perPagina() const { return FormsPerRij * FormsPerKolom; }
};
Layout KolomLayout_Toekennen(Optie optie);

// A logo as it is painted: the picture and its place and size on the page in mm.
struct Logo {
    QImage beeld;
    double x = 0, y = 0, breedte = 0, hoogte = 0;
};
// A logo of scale `schaal` % whose picture is `breedteMm` x `hoogteMm` at `links`, `boven` twips.
Logo LogoOpBlad(const QImage& beeld, double breedteMm, double hoogteMm, double schaal, double links, double boven);

struct Gegevens {
    QStringList List1;                 // the movement entries, sorted
    QStringList List2;                 // the sheet list, sorted (pair labels)
    Contractformulier::PaarLabelTabel PaarLabels;
    bool tafelTonen = true;            // "Tafelnummers tonen"
    bool leentaTonen = true;           // "Leentafels tonen"
    bool locatieVermelden = false;     // "Locatie tonen": TafelLocaties and LocatieTekst of the state
    QStringList BijzondereRondes;      // sit-out and combination-table rounds of the pairs
    QStringList LeenTafels;            // "A05R0307": borrowed table per pair and round
    std::function<bool(int lijn, int paar)> geselecteerd;         // selected on the guide cards
    std::vector<Logo> logos;           // the ticked logos, in list order
};

// The entries of every line of cmbPrL (pairs, or players with their rest entries) and the
// sheets of the pairs (players) that PaarTabel holds.
Gegevens Maak(Staat& st);

// One cell of a sheet: the entry and where it goes.
struct Vak {
    int index = 0;   // in List1
    int cel = 1;     // 1..8
};
// One page: the cells, with the header above cell 1, and the logos after the last round.
struct Blad {
    QList<Vak> vakken;
    bool logos = false;
};
// The pages of the selected sheets; with `selectie` (the ticked sheets' first three
// characters, "A05" ...) only those. A page begins at every new sheet, and at rounds 9, 17 ...
std::vector<Blad> Bladen(const Staat& st, const Gegevens& g, const QStringList* selectie);

void TekenFormulierKop(tlm::Tekenvlak& v, const Staat& st, const Gegevens& g, const Layout& lay, double x, double y,
                       int index);
void TekenRondeVak(tlm::Tekenvlak& v, const Staat& st, const Gegevens& g, const Layout& lay, double x, double y,
                   int index);
void TekenBlad(tlm::Tekenvlak& v, const Staat& st, const Gegevens& g, const Layout& lay, const Blad& blad);

}  // namespace Scoreformulier
