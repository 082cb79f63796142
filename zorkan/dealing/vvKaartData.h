#pragma once
// The four card sets the machine reads and, per set, where suit symbol and rank letter stand
// on the card and at which points they are dark or light. Choosing a set parses its texts
// into the active card type that the recognition and the frame correction read.
#include <QString>
#include <array>

namespace tlm {
class Meldingen;
}

namespace zorkan {

// The parameters of a symbol-position line, one field per key.
struct SymbPositieVelden {
    float A = 0, B = 0, C = 0, D = 0;
    int E0 = 0;
    float E1 = 0, F = 0, G1 = 0, G2 = 0, G3 = 0, G4 = 0;
    int H = 0, I = 0, J = 0;
};

// Where a set's print puts one sign (card units): a suit sign runs `lengte` from the print's
// left edge, `half` each side of the symbol line; a rank sign spans its nominal letter width
// and lies `half` each side of its middle, `midden` above the symbol line.
struct Tekenvak {
    float lengte = 0, half = 0, midden = 0;
};

struct KaartType {
    // KaartsoortLijst: sets 1..4, each (name, picture file, type number).
    std::array<std::array<QString, 3>, 5> KaartsoortLijst;
    // KaartsoortTabel(column 0..25, row 1..20); rows 11..14 are filled.
    std::array<std::array<QString, 21>, 26> KaartsoortTabel;
    // The active card type.
    std::array<QString, 26> Dimregels;
    std::array<std::array<float, 41>, 20> KXa{};
    SymbPositieVelden SymbPositie;
    // The boxes of the active set's signs: ranks 2..14, suits 16..19; all 0 when the set has
    // no description of its print.
    std::array<Tekenvak, 20> Tekenvakken{};
    int KaartsoortNr = 0;
    QString Label45;  // "Poging(" + I + "):"

    float letterBreedte(int rang) const;   // nominal letter width of rank 2..14
    float letterOffset(int kleur) const;   // letter offset of suit code 16..19
};

// The captions of the four option buttons of "Kaartsoort".
QString KaartsoortKnopTekst(int set);

}  // namespace zorkan

namespace vvKaartData {
using zorkan::KaartType;

// Fills the list and the table; types 11 and 14 take their symbol-position line by machine.
void VulKaartData(KaartType& kt, const QString& machineNaam);
// Parses the sample lists of Dimregels into KXa; the status word (0, or 1 after a message).
int NaarKXa(KaartType& kt, tlm::Meldingen& m);
// Parses a symbol-position line into SymbPositie and consumes the caller's copy; false on an
// element without "=" (the elements before it are taken).
bool Haal_SymbPositie(KaartType& kt, QString& regel);
// Makes set `nr` (1..4) the active card type. The status word: 0 done (KaartsoortNr is 0 when
// the choice was undone), 1 a sample list failed to parse.
int Initieer_GekozenKaartsoort(KaartType& kt, int nr, const QString& cameraPositie, tlm::Meldingen& m);

}  // namespace vvKaartData
