#pragma once
// The seating of the active session as a seating proposal for the newer federation
// program: "<session>.nbbcr" in the Documents exchange folder "NBB4-ZittingIndelingen",
// per line its letter, movement, boards a round, scoring and combination-table marker,
// per pair the two players' federation numbers.
//
//     modNBB4ZitIndeling::MaakNbbcrBestand(st);   // every message included

#include <QString>
#include <QStringList>

namespace talmoro {
struct Staat;
}

namespace modNBB4ZitIndeling {

inline constexpr int kBovenSchemaNaam = 71;

// The movement names of the federation program, entries 0..71: "key,type,variant,name",
// empty where unused.
QStringList VulSchemaNamen();

// The key under which the federation table lists a movement of the suite's own list, only
// where that entry is known to be the same movement: "Howell_8_paren" of 8 pairs, 7 rounds
// and 4 tables is "Howell_8", "Mitchell_7_tafels" of 14 pairs, 7 rounds and 7 tables is
// "OnvMitchell-14p"; such a name of another shape has none (empty). Any other name is its own
// key (a list that uses the federation's names), so a skip Mitchell
// ("Mitchell_8_tafels_OW_slaat_over_na_ronde_4") finds no entry and is named unknown.
QString EigenSchemaSleutel(const QString& naam, int paren, int rondes, int tafels);

// The movement identifier of a schema header ("00000008P08R07T04G07##Howell_8"):
// "Howell-Enkel-8-4-7-7-Howell 8"; empty when the table has no row for it.
QString MovementId(const QStringList& schemaNamen, const QString& kop);

// Text as XML character data in ASCII: & < > as entities, every other character beyond
// ASCII as a numeric reference (&#233;).
QString XmlTekst(const QString& t);

struct Nbbcr {
    bool ok = false;
    QString tekst;        // the file's text
    QString overzicht;    // "Schema's:" and one "Lijn X: ..." line per line
    QString fout;         // the message when it was refused
};
// Builds the file from the pair lines of the session ("A01 100029 - 100030"; comment lines
// beginning with "#" are passed over). Each letter found is its own line of the line table.
Nbbcr BouwNbbcr(const talmoro::Staat& st, const QStringList& paarRegels);

// The export: refusals, the pairs file, the file written atomically, the closing message.
void MaakNbbcrBestand(talmoro::Staat& st);

}  // namespace modNBB4ZitIndeling
