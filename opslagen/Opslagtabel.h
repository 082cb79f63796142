#pragma once
// The kill table of the saves: every save of several files, and every file or folder made in
// steps, that the programs make, as a row. A row makes its club anew for every run (a copy of
// the demo club, the program's state on it), runs the program's own save, and after it makes
// the program's next start and tells in figures what that start opens. Each program's rows are
// built with that program's headers alone (opslagen/delen).
#include "Samenopslag.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace opslagen {

// One run of a row: its club and the program's state on it.
struct Geval {
    virtual ~Geval() = default;
    // The save as the program makes it (in a child process of the test); true when the
    // program says it succeeded.
    virtual bool opslaan() = 0;
    // What the program said during the save.
    virtual QStringList meldingen() = 0;
    // The program's next start on the club, and what it opens: the figures of the row (the
    // seating, the scores, the corrections, ...) and whatever that start said.
    virtual QString stand() = 0;
    // The folders the save writes in: after the next start nothing of the save's own (a note,
    // a file written beside its place, a folder being built) is left there.
    virtual QStringList mappen() = 0;
    // A start of the program on the club's other computer while the save is held at a step:
    // what it opens (by default the next start's).
    virtual QString andereStart() { return stand(); }
    // True when andereStart tells the row's figures (as the next start does): a start that
    // finished or undid the save then shows the old ones or the new ones.
    virtual bool andereStartToontCijfers() const { return true; }
};

struct Rij {
    tlm::Opslag opslag;
    QString wat;                                    // the save, as a club's scorer knows it
    std::function<std::unique_ptr<Geval>()> maak;   // a club made anew, the save ready to be made
    QString oud, nieuw;                             // the figures before and after the save, by hand
    QString gelukt;                                 // what the program says only when the save succeeded
    // Why the save is two saves on the shared form, one after the other (a new folder, and
    // files outside it that the shared form cannot move in with it); empty for one save.
    QString tweeOpslagen = QString();
};

// An action of a program that is no save of the kill table (a backup made, a session removed,
// a deal file rewritten): the check on what one action changes runs it as it runs the rows.
// `opslaan` makes the action; the club's folders it changes lie below `mappen`.
// What a next start shows that opens nothing of the club, having said why and what to do (a
// restore of a backup cut off in a club folder read-only now): no figures of half a club.
inline const QString kNietGeopend = QStringLiteral("de club niet geopend");

struct Actie {
    QString wat;                                    // the action, as a club's scorer knows it
    std::function<std::unique_ptr<Geval>()> maak;   // a club made anew, the action ready to be made
    // The files the action writes that are each whole on their own and that nothing reads as a
    // set (one file per line or format, a note of the last backup), by file name (a wildcard
    // pattern), with why.
    QStringList zelfstandig;
    QString waarom;
};

std::vector<Actie> TalmoroActies();
std::vector<Actie> ZorkanActies();
std::vector<Actie> ZkexporterActies();
std::vector<Actie> RankingActies();
std::vector<Actie> WebkaloActies();
std::vector<Actie> SeatoraActies();

std::vector<Rij> ProefRijen();
std::vector<Rij> SeatoraRijen();
std::vector<Rij> RankingRijen();
std::vector<Rij> TalmoroRijen();
std::vector<Rij> GrandeloRijen();
std::vector<Rij> RosterixRijen();
std::vector<Rij> ZorkanRijen();

// Every row of the table, each program's after the last's.
inline const std::vector<Rij>& Rijen() {
    static const std::vector<Rij> rijen = [] {
        std::vector<Rij> r;
        for (auto deel : {ProefRijen, SeatoraRijen, RankingRijen, TalmoroRijen, GrandeloRijen, RosterixRijen, ZorkanRijen})
            for (Rij& rij : deel()) r.push_back(std::move(rij));
        return r;
    }();
    return rijen;
}

// A row's name in a test's name: its save, with a number behind a second row of one save (a
// new folder and one that is there).
inline std::string RijNaam(size_t rij) {
    const Rij& r = Rijen().at(rij);
    std::string n = tlm::OpslagNaam(r.opslag);
    size_t k = 0;
    for (size_t j = 0; j < rij; ++j) k += Rijen().at(j).opslag == r.opslag;
    return k == 0 ? n : n + "_" + std::to_string(k + 1);
}

}  // namespace opslagen
