#pragma once
// The absence site's data script webkalo.js of one playing moment: the member groups and
// members of the member file, the partners of a pair file, the header settings and the
// script text itself.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace tlm {
class Cp1252Aanpassingen;
}

namespace webkalo {

// The site header (IniKop.ini), kept for the whole run.
struct KopInstellingen {
    int kopvakbr = 0, kopvakho = 0;
    QString koptekst, kopfont;
    int kopkleur = 0;
    int kophoogi = 0, kophoog = 0, kopvet = 0;
    int kopback = 0;
    int kopverti = 0, kopvert = 0;
    QString tekstlo, tekstro, logofile;
    int logomarge = 0, logojn = 0;
};

// One member of the member list (one line of the sorted list).
struct Lid {
    int groep = 0;          // number in the group list
    QString achternaam;
    QString groepTekst;     // group and subgroup as in the member file
    QString sleutel;
    QString naam;           // display name
    QString bondsnummer;    // "0" when the file has none
    QString regel() const;  // the list line of six fields
};

// What the script is made of (the windows' state when it is made).
struct ScriptInvoer {
    QString clubnaam, moment;
    int chk1 = 1, chk2 = 1, toonInvallers = 0, toonPartner = 0;
    QString contactpersoon, eindtijd;
    KopInstellingen kop;
    QStringList adressen;                // the ticked addresses, as typed
    QStringList dagen;                   // the ticked calendar entries
    std::array<QString, 4> groepvakken;  // the four group boxes
    std::array<QString, 4> vaknamen{QStringLiteral("naam1"), QStringLiteral("partner"), QStringLiteral("inval1"),
                                    QStringLiteral("inval3")};
    bool partnerOok = true;              // "Speler 'Partner..' ook tonen"
    std::vector<Lid> leden;              // the member list, in its order
    QStringList parenlijst;              // the pair file's entries (partner display on)
};

namespace modMaakSript {

// The group list: "n  (Gr05-A)" per distinct group text (subgroup upper-cased), sorted
// without regard to case; one blank before "(" from number 10 on.
QStringList VulGroepenlijst(const std::vector<QStringList>& ledenVelden);
// The group text between the entry's first "(" and first ")".
QString GroepUitRegel(const QString& entry);
// The members of the ticked entries of the group list, sorted (group number, surname).
std::vector<Lid> LeesGroepsleden(const std::vector<QStringList>& ledenVelden, const QStringList& aangevinkt,
                                 bool partnerOok);
// The overview text of the member list.
QString ToonLedenlijst(const std::vector<Lid>& leden, int groepBreedte);
// The member lines of <spelerMap>/TLMspelers.txt (after its header line, empty lines left
// out, each split at its commas), only when the file is whole (tlm::LeesLedenHeel). Otherwise
// empty, and `fout` is a Dutch sentence naming the file and the line (or why it could not be
// read).
// The fields come as tlm::LeesLedenHeel gives them, noted in `aangepast`.
[[nodiscard]] std::optional<std::vector<QStringList>> LeesLeden(const QString& spelerMap, QString* fout = nullptr,
                                                                tlm::Cp1252Aanpassingen* aangepast = nullptr);
// The pair file's entries: its first line up to a comma, split at "#" (the empty entry after
// the last "#" kept). A file that is not there holds no pairs (an empty list). Every entry is
// a pair of two six-digit keys ("100001-100002") followed by "#": an entry cut short or
// damaged gives no list, and `fout` names the file and the entry.
[[nodiscard]] std::optional<QStringList> LeesPartnerbestand(const QString& pad, QString* fout = nullptr);
// The partner key of a member, or empty (the last matching pair counts).
QString ZoekPartner(const QStringList& parenlijst, const QString& sleutel);
// "#000" and each number of the box with three digits ("1,3" -> "#000#001#003").
QString GroepLijst(const QString& vak);
// A text value for the script: quote and backslash escaped, every character above 127 and
// every control character as \uXXXX.
QString ScriptTekst(const QString& waarde);
QString RgbTekst(int kleur);
// The whole script text (CR LF line ends, ending with an empty line).
QString BouwScript(const ScriptInvoer& in);
// Writes it (Windows-1252, atomically). False on failure.
[[nodiscard]] bool SchrijfScriptbestand(const QString& pad, const QString& tekst, QString* fout = nullptr);

}  // namespace modMaakSript
}  // namespace webkalo
