#pragma once
// The check list of the member files to import: one fixed-width line per player with the
// federation number, gender, the file's subgroup and the name, ordered by number or by
// surname; players without a number or gender stand out in bold red.

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace tlm { class Tekenvlak; class Document; }

namespace rosterix::modControleNBB {

constexpr int RegelsPerPagina = 65;
constexpr double RegelAfstand = 3.8;

struct ControleRegel {
    QString tekst;
    bool rood = false;  // no federation number or no gender
    int naamVan = 0;    // where the player's name begins in `tekst` (0: nowhere apart)
};

// The file's subgroup cut or filled to 10 characters.
QString BestandLabel(const QString& subgroep);
// The line of one import item ("first,prefix,surname,...,MV,number"); false when the item
// has fewer than 11 fields.
bool MaakRegel(const QString& item, const QString& label, bool opNaam, ControleRegel& regel);
// Adds the lines of one file's items, keeping the list in the order of the whole line,
// letters compared without regard to case (equal lines in the order they came).
// False when an item could not be read; the lines before it are added.
bool VoegBestandToe(std::vector<ControleRegel>& lijst, const QStringList& items, const QString& subgroep, bool opNaam);
QString Kop(bool opNaam);
// Printed pages: 65 lines a page, at least one page.
int AantalPaginas(int regels);

// Draws `aantal` lines from `eerste` (from 0) with the header above the first, from the
// top margin `boven` and the left margin `links`. A line wider than the surface (less a
// right margin as wide as the left one, at most 10 mm) keeps its columns; its name is drawn
// smaller in the room left, then cut with a mark.
void TekenRegels(tlm::Tekenvlak& v, const std::vector<ControleRegel>& lijst, bool opNaam, int eerste, int aantal,
                 double boven, double links);
// The height of the whole list on the screen, in millimetres.
double SchermHoogte(int regels);
constexpr double SchermBoven = 4.0;
constexpr double SchermLinks = 2.0;

// The printed list on A4, page k holding lines 65(k-1)+1 .. 65k (top margin 15, left 20).
// The document refers to `lijst`, which must outlive it.
std::unique_ptr<tlm::Document> MaakDocument(const std::vector<ControleRegel>& lijst, bool opNaam);

}  // namespace rosterix::modControleNBB
