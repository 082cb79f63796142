#pragma once
// The individual standing on paper and on the preview: title block, heading band with the
// session columns, and one row per shown player with shared ranks for equal averages.

#include "modIndivStand.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace talmoro {
struct Staat;
}
namespace tlm {
class Document;
class Tekenvlak;
}

namespace IndivStandTekening {

struct Rang {
    QString label;     // "1", "(3)"
    QString gemiddelde;
    int rij = 0;       // row of the standing table
};

// The players who played at least `minimum` sessions, with their rank labels.
std::vector<Rang> BepaalRangen(const modIndivStand::IndivStand& stand, int minimum);

// "Div1 = full name" of every member with a Stepbridge name, from the member file.
QStringList LeesStepNamen(const talmoro::Staat& st);
// The text shown for a player cell: a member's name for a member key, else (with
// `stepbridge`) the full name of the first member whose Stepbridge name or full name the
// cell is (compared in capitals), else the cell as it stands.
QString SpelerTekst(const talmoro::Staat& st, const QString& cel, const QStringList& stepNamen, bool stepbridge);

struct Opties {
    QString naam;              // "Naam voor dit overzicht:"
    QString datum;             // "Datum:"
    int minimum = 1;
    bool zittingKolommen = false;   // "incl. Zitting-%"
    bool stepbridge = false;
    QStringList stepNamen;
};

// Rows a printed page holds: 49 portrait, 30 landscape.
int RijenPerPagina(bool liggend);
bool Liggend(const modIndivStand::IndivStand& stand, const Opties& o);

// The print: pages of 49 (30) rows, title and heading on every page.
std::unique_ptr<tlm::Document> MaakPrintDocument(const talmoro::Staat& st, const modIndivStand::IndivStand& stand,
                                                 const Opties& o);
// The preview: one sheet as wide as all session columns need and as long as all rows.
std::unique_ptr<tlm::Document> MaakVoorbeeldDocument(const talmoro::Staat& st,
                                                     const modIndivStand::IndivStand& stand, const Opties& o);

}  // namespace IndivStandTekening
