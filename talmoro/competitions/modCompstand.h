#pragma once
// The round overview of a competition and its standing: the overview built from the round's
// pairs and the session results, the marks kept in CompBums.txt, the calculation of every
// pair's average, and the computed overview CompPerc.txt.

#include "Tabellen.h"

#include <QString>
#include <QStringList>

namespace talmoro {
struct Staat;
}

namespace modCompstand {

using talmoro::Staat;

inline int ScoreKolom(int zitting) { return 8 + 3 * (zitting - 1); }
inline int MarkKolom(int zitting) { return 10 + 3 * (zitting - 1); }

// A single-precision number as a cell text (at most seven significant digits) with the
// given decimal sign.
QString EnkelTekst(float v, QChar decimaalTeken);
// A cell text as a number; a comma or a point marks the decimals. False when it holds none.
bool LeesCel(const QString& tekst, float* v);

// Reads the round pairs file into rows of CorrectieTabel (columns 1..5); lines starting
// with "#" are comments. Sets RondeParenFout on a placeholder player and shows the message.
[[nodiscard]] bool LeesRondeParen(Staat& st, const QString& pad);
// Reads one session result file into PercZitTabel (field 5 with the Butler raise taken
// off). A missing file: LeesStatus 1 and "... is geen uitslag bekend!". A record that does
// not read (not seven fields, no score): LeesStatus 1 too, with a message naming the file
// and the line; nothing of the file is kept. BouwCompOverzicht stops at such a file.
// PercZitSoort tells the kind of result the file holds (a top-integral group's and its lines,
// or each line's own), known by the form of its scores.
[[nodiscard]] bool LeesPercZit(Staat& st, const QString& pad, int zitting);
// Builds CorrectieTabel for the active round, sessions 1..ActCompZitting. Sets
// CorrectieTabelVolledig only when the whole overview was built. Every session's file counts
// as it is; ZitUitslagSoorten keeps the kind each held, and a session whose file holds the
// other kind than the competition's setting (CompTopIntegraal) is said once, naming it.
void BouwCompOverzicht(Staat& st);

// The standing calculation on CorrectieTabel.
void BerekenCompStand(Staat& st, bool gewogen, int minZit);
// The average of one row as the calculation makes it, before the pair's own mark.
float GemiddeldeZonderPaarmark(const Staat& st, int rij, bool gewogen, int minZit);
void VergrootBumsTabel(Staat& st);
void ZetBumsInTabel(Staat& st);

// The marks table of CompBums.txt from CorrectieTabel. Marks of later sessions in
// `bestaand` (the file as it was) are kept for the pairs they belong to.
talmoro::TekstTabel MaakBumsTabel(const talmoro::TekstTabel& tabel, int zittingenPerRonde, int actZitting,
                                  const talmoro::TekstTabel* bestaand);
QStringList TabelRegels(const talmoro::TekstTabel& tabel);
// CompBums.txt as read: the table when the file reads whole (line 1 the counts of rows and
// columns, then exactly that many rows of that many values); else the line and the reason.
struct BumsLezing {
    enum Uitkomst { Gelezen, Ontbreekt, Beschadigd } uitkomst = Ontbreekt;
    talmoro::TekstTabel tabel;
    QString pad;
    int regel = 0;
    QString reden;
};
[[nodiscard]] BumsLezing LeesBumsBestand(const QString& pad);
// The warning for a damaged marks file: the file, the line and that it is not written over.
QString BumsFoutTekst(const BumsLezing& lezing);
// Writes CompBums.txt of the active round; never from a partial overview, never over a file
// that does not read (the warning then names it), and not at all when nothing changed.
[[nodiscard]] bool SchrijfCompBums(Staat& st);
// Reads CompBums.txt of the active round into BumsTabel. Missing: LeesStatus 1, quietly.
// Damaged: LeesStatus 1 and a warning naming the file and the line; BumsTabel keeps what it held.
BumsLezing::Uitkomst LeesCompBumsBestand(Staat& st);
[[nodiscard]] bool LeesCompBums(Staat& st);
[[nodiscard]] bool SchrijfCompPerc(Staat& st);

// Taking over a typed mark. `basis` is the value a correction applies to.
struct MarkInvoer {
    bool ok = false;
    QString opgeslagen;  // the text the cell receives ("" removes the mark)
    QString melding;     // "Waarde te groot!" or "Waarde te klein!"
};
// The stored mark has a decimal comma whatever the system number settings ("+1,5", "45,66"),
// so CompBums.txt holds one form; the readers take a point as well.
MarkInvoer NeemMarkOver(const QString& invoer, bool correctie, float basis);
// The boards of session `zitting` of the overview: the most any pair played in it (0 when
// none did). A replacement score for a session a pair missed counts with these boards.
int ZittingSpellen(const talmoro::TekstTabel& t, int zitting);
// The value a correction of cell (rij, kolom) is checked against: the unmarked session
// score from the copy, or the pair's average without its own mark.
float CorrectieBasis(const Staat& st, int rij, int kolom, bool gewogen, int minZit);

}  // namespace modCompstand
