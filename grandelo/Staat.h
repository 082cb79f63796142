#pragma once
// The slam ranking's state: the folders from the hand-over file, the members and their
// groups, the settings, the chosen sessions, the points per player and the ranked tables.
#include <QHash>
#include "Alleenlezen.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace tlm {
class Meldingen;
}

namespace grandelo {

// Fixed columns in front of the session columns of the points table.
inline constexpr int kAantalVasteKolommen = 4;
// Characters of a session line that identify it in the saved selection (from character 6).
inline constexpr int kSelectieLengte = 50;
// Above this many session columns (minus one) the grouping text is compulsory.
inline constexpr int kMaxZitKolommen = 35;
// The member key that stands for a missing player.
inline constexpr int kOntbrekendId = 230;

inline const QString kSettingsNaam = QStringLiteral("Slems.ini");
inline const QString kCsvNaam = QStringLiteral("SlemsCSV.csv");
inline const QString kHtmlNaam = QStringLiteral("SlemHtml.html");

// One player met in a collection: the member key and the points per chosen session.
struct SpelerPunten {
    int sleutel = 0;
    int totaal = 0;
    std::vector<int> punten;   // index s - 1 for chosen session s
};

// One row of a ranked table: rank, name, total, then one cell per session or group.
using KlassementRij = QStringList;

struct Staat {
    explicit Staat(tlm::Meldingen& m) : meldingen(m) {}
    tlm::Meldingen& meldingen;
    // The folders whose read-only mark has been said in this run (the club's, the program's own).
    tlm::AlleenLezenGemeld AlleenLezenGemeld;

    QString ProgrammaMap;   // the program's own folder (on Linux the club's data folder)

    // From Mappen.ini.
    QString DataMap;
    QString SpelerMap;       // member folder of the team-session import
    QString ZittingenMap;
    QString CompetitiesMap;
    QString DocumentenMap;
    QString NBBSLMAP;
    QString ImportGroep;     // DFIMPG
    QString ClubNaam;
    QString PdfMap;
    int Win2PdfKeuze = 0;
    QString VTbasis;         // the documents folder

    int FoutVlag = 0;

    // Members, by key 0..HKEY.
    int HKEY = 0;
    std::vector<QString> SpelerNaam;
    std::vector<QString> SpelerGroep;
    // Why the member file was refused (it does not read whole); empty when it was read. No
    // slams are then gathered from the sessions: their players would have no group.
    QString LedenFout;
    QStringList Groepen;     // the entries of the member-group list

    // Settings (Slems.ini) and choices of the main window.
    int CHK1 = 0, CHK2 = 0, CHK2A = 0, CHK4 = 0;
    int CMB6 = -1, CMB7 = -1, CMB6D = -1, CMB7D = -1;   // chosen positions, -1 none
    int RangExEquo = 0;
    int ToonSpecs = 0;
    int NulTonen = 0;
    int GroeperenAan = 0;
    QString GroepTekst;      // the grouping text box, lines separated by "\n"
    QString GRSTRING;
    QString FILTER;
    QStringList ZittingSelectie;

    // The chosen sessions: each line from character 6 on, and its two-digit label.
    QStringList Zfiles;
    QStringList ZitKolomLabels;

    // The collection: one entry per player met, in order of first appearance, and the
    // row of each member key.
    std::vector<SpelerPunten> SlemPunten;
    QHash<int, int> SpelerIndex;

    // The ranking.
    std::vector<int> SorteerTabel;            // rows of SlemPunten in rank order
    std::vector<KlassementRij> Klassement;
    std::vector<KlassementRij> KlassementExEquo;
    QStringList GroepRegels;

    QString Naam(int sleutel) const {
        return sleutel >= 0 && static_cast<size_t>(sleutel) < SpelerNaam.size() ? SpelerNaam[static_cast<size_t>(sleutel)]
                                                                                : QString();
    }
    QString Groep(int sleutel) const {
        return sleutel >= 0 && static_cast<size_t>(sleutel) < SpelerGroep.size() ? SpelerGroep[static_cast<size_t>(sleutel)]
                                                                                 : QString();
    }
};

// Points of a position in a point list: made lists "1".."10", down lists "0", "-1".."-5".
inline int PuntenGemaakt(int positie) { return positie >= 0 && positie < 10 ? positie + 1 : 0; }
inline int PuntenDown(int positie) { return positie >= 0 && positie < 6 ? -positie : 0; }

}  // namespace grandelo
