#pragma once
// The question of a window that holds settings or work typed and not yet saved, as it is
// about to close or to show another record in their place.

#include "Melding.h"

#include <QString>

namespace tlm {

// `werk` names what is unsaved ("TopScoreParen is '60,5'; opgeslagen is 63,5."); `voor` says
// what comes after the answer ("voordat het venster sluit"), `ja`, `nee` and `annuleren` what
// each answer does. "Annuleren" (and Escape) keeps what was typed.
inline Antwoord VraagOpslaanVoor(Meldingen& meldingen, const QString& werk, const QString& voor, const QString& ja,
                                 const QString& nee, const QString& annuleren, const QString& titel = QString()) {
    return meldingen.toon(MeldingSoort::Vraag,
                          werk + QStringLiteral("\r\n\r\nWilt u dit opslaan ") + voor + QStringLiteral("?\r\n\r\nJa: ") + ja +
                              QStringLiteral(".\r\nNee: ") + nee + QStringLiteral(".\r\nAnnuleren: ") + annuleren + u'.',
                          titel, Knoppen::JaNeeAnnuleren);
}

// As the window closes: "Ja" saves and closes, "Nee" closes without saving, "Annuleren"
// keeps the window open with what was typed. (A window whose work has no save of its own
// asks Meldingen::vraagSluitenZonderBewaren instead.)
inline Antwoord VraagOpslaanVoorSluiten(Meldingen& meldingen, const QString& werk, const QString& titel = QString()) {
    return VraagOpslaanVoor(meldingen, werk, QStringLiteral("voordat het venster sluit"), QStringLiteral("opslaan en sluiten"),
                            QStringLiteral("sluiten zonder op te slaan"), QStringLiteral("het venster blijft open"), titel);
}

// As the window shows another record (`naar`, a session chosen in a list) in place of the one
// whose fields hold typed work (`huidig`): "Ja" saves and shows the other, "Nee" shows it
// without saving, "Annuleren" keeps `huidig` chosen with what was typed or composed.
inline Antwoord VraagOpslaanVoorWisselen(Meldingen& meldingen, const QString& werk, const QString& huidig,
                                         const QString& naar, const QString& titel = QString()) {
    const QString n = u'\'' + naar + u'\'';
    return VraagOpslaanVoor(meldingen, werk, QStringLiteral("voordat u %1 kiest").arg(n),
                            QStringLiteral("opslaan en %1 kiezen").arg(n),
                            QStringLiteral("%1 kiezen zonder op te slaan").arg(n),
                            QStringLiteral("'%1' blijft gekozen, met wat u hebt ingevoerd").arg(huidig), titel);
}

}  // namespace tlm
