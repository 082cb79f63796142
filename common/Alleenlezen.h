#pragma once
// Files and folders with the read-only mark (copied from a CD, on a write-protected stick):
// why a write is refused, as Windows refuses it, and the one message a program gives when it
// opens a folder it writes in and finds the mark there.

#include <QString>
#include <QStringList>

#include <vector>

namespace tlm {

class Meldingen;

// A folder a program writes in, and the files it writes there: their names as the program
// spells them, or patterns of them ("PercZit*.txt"; "*" for a folder the program holds whole,
// removing what it does not write again). Empty: the program only makes files there that are
// not there yet, so only the folder's own mark counts. Any other file of the folder (a PDF,
// an old backup, a program) is none of the program's business, whatever mark it carries.
struct Schrijfmap {
    QString map;
    QStringList bestanden;
};

// Why the file at `pad` (as spelled) cannot be written, made, replaced or removed as Windows
// would refuse it: the file carries the read-only mark, or the folder it lies in does (nothing
// can be made or removed there). Empty when neither does.
// Also empty for no file of a club this copy of the program no longer holds
// (ZetClubAlleenBekijken): that reason is given instead.
QString AlleenLezenReden(const QString& pad);
// A club this copy of a program no longer holds: its copy on another computer took the club's
// lock over while this one slept or its disk hung, and may have saved since. Every write,
// rename or removal of the suite into the folder `club` is then refused with `reden` (the
// locks of the suite aside, which are their own), so that what this copy holds in memory is
// never saved over the other's work. An empty `club` lifts it.
void ZetClubAlleenBekijken(const QString& club, const QString& reden);
// The same for a folder that is to be made: the nearest folder above it that is there carries
// the mark.
QString AlleenLezenRedenNieuweMap(const QString& pad);

// Of the folders `mappen` (each looked up without regard to letter case), the ones that carry
// the read-only mark and, directly in them, the files the program writes there (names and
// patterns without regard to letter case) that do; with their paths. For a folder that is not
// there yet, the nearest folder above it that is there, when it carries the mark (nothing can
// be made in it).
QStringList AlleenLezenIn(const std::vector<Schrijfmap>& mappen);

// The one sentence a program says when it opens what it writes in (`wat`: "de zitting 'Demo
// dinsdag'", "de clubmap") and finds entries with the read-only mark (`gevonden`, as
// AlleenLezenIn gives them; `map` the folder to take the mark off). One file with the mark, in
// a folder without it, is named with the file's own properties as the way forward.
QString AlleenLezenTekst(const QString& wat, const QString& map, const QStringList& gevonden);

// Looks in `mappen` and, when something there carries the mark, says so once with
// AlleenLezenTekst. True when nothing does (the program can save there).
[[nodiscard]] bool MeldAlleenLezen(const std::vector<Schrijfmap>& mappen, const QString& wat, Meldingen& meldingen,
                                   const QString& titel = QString());

// What a program has said of the mark in this run, so that it says each folder once: a
// folder below one said (a session of a club copied from a CD, after the club was said) is
// not said again.
class AlleenLezenGemeld {
public:
    // MeldAlleenLezen on those of `mappen` not said yet (with `wat` and `titel`); when it says
    // something, those folders count as said. True when nothing in `mappen`, said before or
    // now, carries the mark (the program can save there).
    [[nodiscard]] bool meld(const std::vector<Schrijfmap>& mappen, const QString& wat, Meldingen& meldingen,
                            const QString& titel = QString());
    // True when `map` is a folder said, or lies below one.
    bool isGemeld(const QString& map) const;
    // True the first time it is asked for `sleutel` (a note of a save said once).
    bool eersteKeer(const QString& sleutel) {
        if (m_gezegd.contains(sleutel)) return false;
        m_gezegd << sleutel;
        return true;
    }

private:
    // isGemeld for a path already looked up and cleaned.
    bool isGemeldPad(const QString& pad) const;

    QStringList m_mappen;
    QStringList m_gezegd;
};

}  // namespace tlm
