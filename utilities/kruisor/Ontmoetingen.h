#pragma once
// How often the pairs of a movement meet: for the schema itself and for random
// renumberings of its pairs.

#include <QString>
#include <QStringList>

#include <optional>
#include <random>
#include <vector>

namespace kruisor {

// "Howell-8pa-7ro (nr102)" per schema of the schema file, without individual and
// suitcase schemas. Nothing, with `fout` naming the file (and the line), when the file cannot
// be read or is not whole: a header cut short, a file that ends within a schema's first lines,
// fewer round lines than a schema's header announces.
[[nodiscard]] std::optional<QStringList> LeesSchemaLijst(const QString& pad, QString* fout = nullptr);
// The round lines (each followed by CR LF) of the schema an item of that list names.
QString HaalRonderegels(const QString& pad, const QString& item);

// The built-in test schema: four pairs, each meets every other once.
QString TestSchema();

// The meetings of the round lines ("01-02" per table per round) and the highest pair
// number in them.
struct Ronderegels {
    QStringList ontmoetingen;
    int aantalParen = 0;
    // The first table that is not two pair numbers around "-": "regel n: ..."; empty when
    // every line could be read.
    QString fout;
};
Ronderegels LeesRonderegels(const QString& tekst);

// "07paar" for p = 7; element 0 is empty.
QStringList Paren(int n);

// One random renumbering of `paren` (labels 1..n): drawn without replacement.
QStringList Shuffle(const QStringList& paren, std::mt19937& gen);

// Numbering 1 is `paren`; 2..K+1 are renumberings.
std::vector<QStringList> Husselingen(const QStringList& paren, int K, std::mt19937& gen);
// The table of numberings: "org" and -01-, -02-, ... per column.
QString ToonHusselingen(const std::vector<QStringList>& husselingen);

// Meeting counts (n+1) x (n+1): -1 never met. Under every numbering, the pair placed at a
// place meets the pair placed at its opponent's place.
struct Matrix {
    int n = 0;
    std::vector<std::vector<int>> cel;
    double gemiddelde = 0, afwijkingBoven = 0, afwijkingOnder = 0;
    bool heeftCijfers = false;   // false when no pair met another
};
Matrix BerekenOntmoetingen(const QStringList& ontmoetingen, const std::vector<QStringList>& husselingen, int n);
QString ToonMatrix(const Matrix& m, const QStringList& paren);

}  // namespace kruisor
