#pragma once
// The member register's program state: the member table, the group names, the
// folders taken from Mappen.ini and the register's own settings. Owned by main and
// passed by reference; a test builds its own.

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace tlm { class Meldingen; }
namespace platform { class Register; class Processen; }

namespace rosterix {

struct Omgeving {
    tlm::Meldingen& meldingen;
    platform::Register& register_;
    platform::Processen& processen;
};

// One row of the member table: cells 1 to 18 are the member file's fields; cell 19 is
// used by the shown-group table for the member row it was copied from. Cell 0 is unused.
using Rij = std::array<QString, 20>;

// Column numbers of the member table.
enum Kolom {
    kNr = 1, kKey, kGroep, kVoornaam, kTusv, kAchternaam, kTelef, kEmail, kAdres, kPostc,
    kPlaats, kLand, kMV, kDiv1, kDiv2, kStatus, kNBBgr, kNBBnr, kSpelerRij
};

constexpr int AantalGroepen = 50;
constexpr long MinimumKey = 100000;
// The other programs keep their name tables for keys up to this one.
constexpr long HoogsteBruikbareKey = 199999;

struct Staat {
    explicit Staat(Omgeving& e) : env(e) { GroepTeksten.resize(AantalGroepen); }
    Omgeving& env;

    // From Mappen.ini.
    QString ProgrammaMap, AppExeNaam, ZittingenMap, AdminMap, IndMap, SpelerMap, CompsMap;
    QString ImportGroep, DocumentenMap, OnderdrukCodes;
    int NieuwePaarGroepen = 0;
    int ZOD28Uit = 0;

    // Fixed at start-up.
    QString SpelerBestandPad, GroepenBestandPad, SpAdmPad, LedenExportMap, NBBDataMap;
    QString ActieveGroep;

    // The member table, rows 1..n stored at index 0..n-1.
    std::vector<Rij> SpelerTabel;
    long HoogsteKey = 0;
    // Each member's line as the member file held it (blanks around it aside), by key, with the
    // row it gave, for the lines that gave their fields as they stand (no letter taken for
    // another): a member that a save did not change is written as that line again, byte for
    // byte (but its number, which counts the lines), so that a field a spreadsheet quoted keeps
    // its quotes and its comma, and a name of which no letter comes near one the file holds
    // stays as it was read and stops no save of another member.
    struct GelezenRegel {
        QString regel;
        Rij rij;
    };
    QHash<QString, GelezenRegel> GelezenRegels;
    // Set when the member file could not be read whole: the table then lacks rows, so
    // nothing may be written back from it.
    bool LeesMislukt = false;
    // Set when the member file, or its folder, carries the read-only mark (said at the start):
    // the players are shown, and nothing is written.
    bool AlleenBekijken = false;
    // Set when the settings file SpAdm.ini cannot be written (said at the start): the choices
    // hold for this run.
    bool SpAdmAlleenLezen = false;

    QStringList GroepTeksten;  // own text of group i at index i-1

    int OptieIndex = 0;    // "OPTIND="
    int LaatsteGroep = 0;  // "LOSTGR="
};

// "Gr01-" .. "Gr50-" for i = 1..50.
QString GroepCode(int i);
// Group code followed by its own text, as the group chooser lists it.
QString VolleGroepNaam(const Staat& st, int i);

}  // namespace rosterix
