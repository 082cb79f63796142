#pragma once
// The contract forms of a session: six blank forms an A4 page (two side by side, three
// above each other), one per line, round and table, on which a table writes the contracts
// and results of the round's boards.
//
//     Contractformulier::Gegevens g = Contractformulier::Maak(st);   // forms of every line
//     const auto lay = Contractformulier::KolomLayout_Toekennen(Contractformulier::Optie::B);
//     Contractformulier::TekenPagina(v, st, g, lay, Contractformulier::AlleFormulieren(g), 1);
//     // a print of line A, rounds 1 to 7:
//     const QList<int> keuze = Contractformulier::Selectie(g, "A", "-01-02-03-04-05-06-07");

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace talmoro {
struct Staat;
}
namespace tlm {
class Tekenvlak;
}

namespace Contractformulier {

using talmoro::Staat;

enum class Optie { A, B, C };

struct Layout {
    Optie optie = Optie::B;
    std::array<double, 9> KolomGrens{};   // 1..8: x of the vertical rules from the form's left edge
    double TabelTop = 17;
    double RijHoogte = 7;
    double FormBreedte = 0;
    int FormsPerRij = 2;
    int FormsPerKolom = 3;
    double RuimteX = 0, StapX = 0, RuimteY = 0, StapY = 0;
    double MargeLinks = 10, MargeBoven = 20, MargeOnder = 20;
    double BladBreedte = 210, BladHoogte = 297;
    int perPagina() const { return FormsPerRij * FormsPerKolom; }
};

Layout KolomLayout_Toekennen(Optie optie);

// Pair labels [line][pair]: line "00", pair "00", two blanks, the line's letter, the pair
// without leading zero, three blanks and the pair's name ("0105  A5   Jan - Piet").
using PaarLabelTabel = std::vector<QStringList>;
// The labels of the lines whose letters begin the entries of `lijnen`, in a table sized by
// `lijnenBovengrens` lines and the pair bound of PaarTabel.
PaarLabelTabel NBBzitparenNaarDim(const Staat& st, const QStringList& lijnen, int lijnenBovengrens);

struct Gegevens {
    QStringList List3;            // the form entries, sorted
    PaarLabelTabel PaarLabels;
    bool locatieTonen = false;    // "Locatie tonen": TafelLocaties and LocatieTekst of the state
};

// The form entries (pair or individual schema) of every line of cmbPrL and the labels of
// the lines with pairs.
Gegevens Maak(Staat& st);

QList<int> AlleFormulieren(const Gegevens& g);
// The forms of line `lijn` whose round ("00") occurs in `rondeSelectie`.
QList<int> Selectie(const Gegevens& g, const QString& lijn, const QString& rondeSelectie);
int AantalPaginas(const QList<int>& formulieren, const Layout& lay);

// One form with its top-left corner at (x, y).
void TekenContractFormulier(tlm::Tekenvlak& v, const Staat& st, const Gegevens& g, const Layout& lay, double x,
                            double y, int index);
// Page `pagina` of the forms `formulieren` (indices in List3), six to a page.
void TekenPagina(tlm::Tekenvlak& v, const Staat& st, const Gegevens& g, const Layout& lay,
                 const QList<int>& formulieren, int pagina);

}  // namespace Contractformulier
