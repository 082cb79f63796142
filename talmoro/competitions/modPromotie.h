#pragma once
// Promotion and relegation between the lines of a competition round: the new numbers of
// pairs per line, the settings text, the final standing with its moves, the new division
// and the files of the next round.

#include "Tabellen.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace talmoro {
struct Staat;
}

namespace modPromotie {

using talmoro::Staat;

// Lines of a round pairs file: one more at every change of the first character.
int TelLijnen(const QStringList& items);
// How many pairs of a line with `paren` pairs in competition go up and down for `prom`
// promotions and `degr` relegations: never more than the line has; where the two would take
// the same pairs, promotion goes first (the best pairs go up, the rest of the count down).
struct Verplaatsing {
    int op = 0;
    int neer = 0;
};
Verplaatsing Verplaatsingen(int paren, int prom, int degr);
// New number of pairs per line (index 0 = line A) from the current numbers and the
// promotions and relegations, as promotion carries them out: line A's promotions and the
// last line's relegations do not count, and of each line only its pairs in competition (the
// current number less `buiten`, its pairs out of competition) move.
std::vector<int> NieuweAantallen(const std::vector<int>& huidig, const std::vector<int>& prom,
                                 const std::vector<int>& degr, const std::vector<int>& buiten = {});
// Per line letter the pairs of the round overview marked out of competition ("BUM").
std::vector<int> BuitenMededinging(const Staat& st, const QStringList& letters);
// "A0002B0202C0200": letter, promotions "00", relegations "00" per line.
QString MaakPromDegrString(const QStringList& letters, std::vector<int> prom, std::vector<int> degr);
// The numbers of block i (0-based) of the settings text; 0 beyond its end.
int PromUit(const QString& tekst, int i);
int DegrUit(const QString& tekst, int i);

enum class Beweging { Geen, Op, Neer };

struct StandRegel {
    QString lijn;
    float resultaat = 0;
    QString compNr;  // letter and pair number, "A03"
    int paarNr = 0;
    QString mark;    // "___", "BUM", "_P_" (promoted) or "_D_" (relegated)
    QString eigenMark;  // the pair's own correction or replacement ("+1,5", "55,5"), shown apart
    Beweging beweging = Beweging::Geen;
    QString namen;
    QString sleutels;  // "100001 - 100002"
    QString tekst(QChar decimaalTeken) const;  // the text shown in the standing list
};

struct Eindstand {
    QStringList letters;       // the round's lines, in alphabetical order
    std::vector<int> aantal;   // pairs per line
    std::vector<int> prom, degr;
    std::vector<StandRegel> regels;  // line by line, highest result first
    bool akkoordMogelijk = false;
    QString overzicht() const;  // "Lijn\tProm\tDegr\r\n" and one line per line
};

// The final standing of the active round from CorrectieTabel and PromDegr.txt.
Eindstand BepaalEindstand(Staat& st);

struct NieuwRegel {
    QString lijn;
    QChar teken;  // ' ' stays, '+' promoted into the line, '-' relegated into it
    QString namen;
    QString sleutels;
    int nummer = 0;
    QString tekst() const;
};
// The new division: by new line, then sign and names (case-insensitive), numbered per line.
std::vector<NieuwRegel> NieuweIndeling(const Eindstand& e);

// The sessions of round `ronde` that already hold work: seated (a pair with players of its
// own) or played (contracts or a result), one text each; empty when there is none.
QStringList WerkInRonde(const Staat& st, int ronde);
// The question asked before promotion replaces round ActCompRonde + 1 when that round
// already holds work; empty when there is nothing to ask.
QString VervangVraag(const Staat& st);
// The line table of the next round: per line its number, letter and new pair count; a line
// of `bestaand` (the round's table as it is) keeps its columns, but what the movement gives
// (columns 4, 5, 12 to 15) when its pair count changes; boards a round from the competition.
talmoro::TekstTabel VolgendeLijnTabel(const Staat& st, const Eindstand& e, const std::vector<int>& paren,
                                      const talmoro::TekstTabel* bestaand);
// Writes Rondedata.txt and RondeSpelers.txt of round ActCompRonde + 1. Refuses a line of
// more than 99 pairs and a Rondedata.txt that does not read. False with a message on failure
// (the old files stay whole).
[[nodiscard]] bool SchrijfVolgendeRonde(Staat& st, const Eindstand& e, const std::vector<NieuwRegel>& indeling);

}  // namespace modPromotie
