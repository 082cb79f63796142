#pragma once
// Webkalo's settings files (AfmScript.ini, the moment's <moment>.ini, IniKop.ini), the
// season calendar of a playing moment and the checks of the typed values.

#include "Instellingbestand.h"
#include "modMaakSript.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace webkalo::modInstellingen {

// --- AfmScript.ini of the script folder.
struct StartInstellingen {
    int speeldag = 0;  // -1: nothing chosen
    QString clubnaam;
    int toonInvallers = 0;
};
StartInstellingen LeesAfmScriptIni(const QString& pad);
// The own lines of AfmScript.ini, as they are written.
QStringList AfmScriptRegels(const StartInstellingen& s);
// Writes the settings over what the file holds now: only a setting changed since `gelezen`
// (AfmScriptRegels of what was read; none: every one) goes onto it, so that Webkalo on another
// computer of the club keeps its saved change; a setting both changed is one of `andersGezet`.
// The file's other lines stay.
[[nodiscard]] bool SchrijfAfmScriptIni(const QString& pad, const StartInstellingen& s, const QStringList& gelezen = {},
                                       std::vector<tlm::AndersGezet>* andersGezet = nullptr);

// --- The moment's own settings file.
struct MomentInstellingen {
    QString van;                      // first season month "yyyy-mm-dd"; empty: not set
    int tot = 15;
    int chk1 = 1, chk2 = 1, chkPook = 1;
    QString contactpersoon;
    std::array<QString, 4> vakken;
    QString eindtijd;
    QString adressen;                 // the address box's text (CR LF between lines)
    std::vector<int> actEmails;       // ticked positions of the address list
    QString dagen;                    // saved days: two digits per ticked calendar position
    QString ledenBest;                // saved groups "(Gr01-),(Gr05-A)"
    QString partnerBest;
    int toonPartner = 0;
};
// Reads what the file holds up to its first error; a line of no key sets the header's box
// height to 100 when it is still 0.
MomentInstellingen LeesMomentIni(const QString& pad, KopInstellingen& kop);
// The own lines of the file ("KEY=value"), and those the file at `pad` holds as it stands, for
// a save's `gelezen`.
QStringList MomentIniRegels(const MomentInstellingen& m);
QStringList MomentIniZoalsGelezen(const QString& pad);
// A file not there is written whole. Over one that is, only a setting changed since `gelezen`
// (none: every one) goes, so that Webkalo on another computer of the club keeps its saved
// change; a setting both changed is one of `andersGezet`. The file's other lines stay.
[[nodiscard]] bool SchrijfMomentIni(const QString& pad, const MomentInstellingen& m, const QStringList& gelezen = {},
                                    std::vector<tlm::AndersGezet>* andersGezet = nullptr);

// --- IniKop.ini: the file's values over `kop` (up to the first error).
void LeesIniKop(const QString& pad, KopInstellingen& kop);
QStringList IniKopRegels(const KopInstellingen& kop);
QStringList IniKopZoalsGelezen(const QString& pad);
// Writes it; a box width or height of 0 becomes 750 or 100, also in `kop`. The moment and the
// club's name head it; of the settings only those changed since `gelezen` (none: every one) go
// over what the file holds, as SchrijfMomentIni does.
[[nodiscard]] bool SchrijfIniKop(const QString& pad, const QString& moment, const QString& clubnaam, KopInstellingen& kop,
                                 const QStringList& gelezen = {}, std::vector<tlm::AndersGezet>* andersGezet = nullptr);
// The designer's values for what is unset (box 750 x 100, text, font, height 24, yellow, ...).
void VulKopStandaard(KopInstellingen& kop);

// --- The address box: blank lines removed, one CR LF at the end; the list's lines.
QString SchoonAdressen(const QString& tekst);
QStringList AdresRegels(const QString& tekst);

// --- Season months and the calendar.
// The 16 month entries from the base month: "januari 2025" + 40 blanks + "2025-01-01".
QStringList Maandlijst(const QDate& basis);
// Every playing weekday of the moment from the first day of `vanMaand` up to the last day of
// `totMaand` (at most 82): moment + long date from its first blank, 40 blanks, "yyyymmdd".
QStringList MaakSpeelkalender(const QString& moment, const QDate& vanMaand, const QDate& totMaand);
// The saved days as positions.
std::vector<int> Posities(const QString& tweeCijfers);
QString Tweecijferig(const std::vector<int>& posities);

// --- Checks of typed values: the message, or empty when the value is good.
// The closing time is taken as a club writes it: 17:00, 17.00, 9.30 or 9:30 uur; the site's
// script gets it as hours and minutes in two digits each (EindtijdVorm: "09:30"; empty when
// the text is no time).
QString ControleerEindtijd(const QString& tekst);
QString EindtijdVorm(const QString& tekst);
// "#001#003" for the ticked entries of the group list.
QString AangevinkteGroepen(const QStringList& groepen, const std::vector<bool>& aangevinkt);
struct VakFout {
    int vak = 0;  // 0..3
    QString melding;
    bool waarschuwing = true;  // the warning icon, else none
};
// Leaving an input box.
std::optional<VakFout> ControleerVakBijVerlaten(int vak, const QString& tekst, const QString& aangevinkt);
// Closing the window: box 2 takes box 1 with partner display on; the first failing box.
std::optional<VakFout> ControleerKeuzevakken(std::array<QString, 4>& vakken, bool toonPartner,
                                             const QStringList& groepen, const std::vector<bool>& aangevinkt,
                                             const QString& partnerBestand);

}  // namespace webkalo::modInstellingen
