#pragma once
// What the start-up of the board window decides from the kind of session: which of the
// buttons that depend on it show, the session's 'Multi' switch (Zitini.txt) and the
// caption of the current-session label.

#include <QString>

namespace seatora {

struct Staat;

namespace modOpstart {

struct Knoppen {
    bool emailAfm = false;      // "Internet afmeldingen"
    bool hvAfmDataSave = false; // "Maak afmeldlijsten"
    bool haalRankParen = false; // "Haal RankAfmParen"
    bool lijnInfo = false;      // "LijnInfo"
    bool nbbCompOptie = true;   // the source "uit NBB-Competitie-Ronde" may be offered
    bool naarPlinto = true;     // "Plinto" and "Reset Plinto"
    bool husselen = true;       // "Husselen" and "Reset husselen"
    bool synchroniseren = false;  // "Synchroniseren ...": a loose session whose names only may change
    bool bewaarConcept1 = false;  // the second "Bewaar concept", where the processing panel stood
    // The caption of "Volgende stap: Naar Schema's  >>".
    QString schemaKnop = QStringLiteral("Volgende stap: Naar Schema's  >>");
};
Knoppen BepaalKnoppen(const Staat& st);

// Reads the session's Zitini.txt into MultiUit (and its path into ZitiniBestand); a missing
// file reads as 0 and is not made (the schema window writes it). A file that does not read
// or holds no 0 or 1 is said and left alone, MultiUit 0. Nothing for a whole round or an
// individual session.
void LeesZitini(Staat& st);
QString ZitIniPad(const Staat& st);

// "Huidige:", or "Huidige:(Reeds Ctr)" once contracts were processed.
QString HuidigeTekst(const Staat& st);

}  // namespace modOpstart
}  // namespace seatora
