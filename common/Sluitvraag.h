#pragma once
// The question of a window that holds settings or work typed and not yet saved, as it is
// about to close.

#include "Melding.h"

#include <QString>

namespace tlm {

// `werk` names what is unsaved ("TopScoreParen is '60,5'; opgeslagen is 63,5."). "Ja" saves
// and closes, "Nee" closes without saving, "Annuleren" (and Escape) keeps the window open
// with what was typed. (A window whose work has no save of its own asks
// Meldingen::vraagSluitenZonderBewaren instead.)
inline Antwoord VraagOpslaanVoorSluiten(Meldingen& meldingen, const QString& werk, const QString& titel = QString()) {
    return meldingen.toon(MeldingSoort::Vraag,
                          werk + QStringLiteral("\r\n\r\nWilt u dit opslaan voordat het venster sluit?\r\n\r\n"
                                                "Ja: opslaan en sluiten.\r\nNee: sluiten zonder op te slaan.\r\n"
                                                "Annuleren: het venster blijft open."),
                          titel, Knoppen::JaNeeAnnuleren);
}

}  // namespace tlm
