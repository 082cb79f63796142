#pragma once
// Names as clubs write them: a pair's name split into its players, the blanks of any kind
// that a text from outside may hold, a name joined from its parts, the short name of a pair
// and the order in which Dutch lists put names.
//
//     tlm::Naamdelen a{"Maria-José", "", "Oosterhout-van Schaijk"};
//     tlm::Naamdelen b{"J.P.", "", "Brink"};
//     tlm::VolleNaam(a);                       // "Maria-José Oosterhout-van Schaijk"
//     tlm::KortePaarNaam(a, b);                // "Oosterhout-van Schaijk - Brink"
//     tlm::KortePaarNaam(a, b, 20);            // "Oosterhout. - Brink": both players show
//     tlm::VergelijkNederlands("Çelik", "Dekker") < 0;   // Ç sorts as C

#include <QChar>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

namespace tlm {

// True for a blank of any kind: the ordinary one, a tab, the non-breaking and the narrow
// non-breaking blank, the figure blank and the other Unicode blanks.
bool IsBlanco(QChar c);
// The text with every run of blanks of any kind as one ordinary blank, and none at its ends.
QString GewoneBlanco(const QString& tekst);

// The two players of a pair's name "Anneke Brouwer - Renée Dubois", or of a pair of member
// keys "100001 - 100002": split at the first " - " (a hyphen with a blank of any kind on each
// side, or at the text's start or end: "Frank Jansen -", "- Gerda Post" leave one side empty),
// each part without blanks around it. A hyphen inside a name ("jan-willem", "Brouwer-Smit",
// "Oosterhout-van Schaijk", "Anne de Wit-Bakker") does not split; a member key joined by a
// bare hyphen ("100001-100002", "101-Anna de Wit") does. A name without either is one player
// (the second part empty).
// Every program splits a pair's text with this, whatever it holds: names, keys or both.
std::pair<QString, QString> SplitsPaarNaam(const QString& paarNaam);
// True when the text holds the hyphen SplitsPaarNaam splits at: it names two places, even
// when one of them is empty ("Frank Jansen -"); false for one player ("Eva Smit", "100001").
bool HeeftPaarStreep(const QString& paarNaam);
// The pair's name of two players, as the suite writes it: "eerste - tweede", each without
// blanks around it; a player that is empty is left out, with the " - ".
QString PaarNaam(const QString& eerste, const QString& tweede);

// The parts of a name that are not empty, joined with one blank: {"", "van", "Dam"} gives
// "van Dam", never " van Dam" or "van  Dam". Blanks of any kind inside a part become one. A
// part that ends in an apostrophe joins the next without a blank: {"Françoise", "d'",
// "Ancona"} gives "Françoise d'Ancona" ("van 't Veld" keeps its blanks).
QString VoegNaamSamen(const QStringList& delen);
// True when the text ends in an apostrophe (' or ’), as the infixes "d'" and "l'" do.
bool EindigtOpApostrof(const QString& deel);

// A member's name as the register keeps it: first name, infix ("van der") and surname apart.
struct Naamdelen {
    QString voornaam;
    QString tussenvoegsel;
    QString achternaam;
    bool leeg() const;
    bool operator==(const Naamdelen&) const = default;
};

// "Johanna Wilhelmina van Barneveld-Oudshoorn-Hoogendijk": the parts that are not empty.
QString VolleNaam(const Naamdelen& d);
// "van Barneveld-Oudshoorn-Hoogendijk": infix and surname; the first name for a member
// without a surname.
QString KorteNaam(const Naamdelen& d);

// "vd Berg", "v Dam", "de la Fuente": infix and surname with the infixes "van den", "van der",
// "van de" as "vd" and "van" as "v" (small letters only: "Van den Berg" stays).
QString AfgekorteNaam(const Naamdelen& d);

// A text's width in some unit: characters, or millimetres in a font.
using Tekstmaat = std::function<double(const QString&)>;

// The first names as initials: "Johanna Wilhelmina Frederika" -> "J.W.F.", "Anne-Marie" ->
// "A.M.", "IJsbrand" -> "IJ.", "Jan P." -> "J.P."; initials stay as they are ("J.P.").
QString Voorletters(const QString& voornaam);
// The infix in its shortest form, for a place that has no room for more: "van der" -> "vd",
// "van" -> "v", "de la" -> "dl", "de" -> "d", "ter" -> "t"; "'t", "'s", "d'" and "l'" are
// short already, and an infix with a capital ("Van den") stays.
QString KortsteTussenvoegsel(const QString& tussenvoegsel);

// The one order in which a name gives way to its room, on paper and on screen: the whole
// name; the first names as initials; then the infix short ("vd", "v"); then the infix in
// its shortest form; only then the surname, cut at its end with the mark. The forms before
// the cut, one per step (a step that changes nothing gives the same text again):
//     {"Johanna Wilhelmina", "van", "Barneveld"} -> "Johanna Wilhelmina van Barneveld",
//     "J.W. van Barneveld", "J.W. v Barneveld", "J.W. v Barneveld"
// `kort`: the name as the short lists show it, infix and surname without first names:
//     "van der Berg", "vd Berg", "vd Berg"; "de la Rie", "de la Rie", "dl Rie".
QStringList NaamVormen(const Naamdelen& d, bool kort = false);
// A pair's forms in that order: at each step the player whose form is the longer gives way
// first, then both; the forms of the two joined by " - " (a player without a name left out).
QStringList PaarNaamVormen(const Naamdelen& eerste, const Naamdelen& tweede, bool kort = false);
// The player's name in `ruimte` (in the unit of `maat`): the first of its forms that fits,
// else its last form with the surname cut at its end and `teken` behind it. Where not even
// a few letters of the surname would stay after the initials and the infix, the surname
// stands alone, cut.
QString PasNaam(const Naamdelen& d, double ruimte, const Tekstmaat& maat, const QString& teken,
                bool kort = false);
// The same for a pair: the first form that fits, else each player's last form cut as above,
// each to half the room (a player that needs less leaving the rest to the other).
QString PasPaarNaam(const Naamdelen& eerste, const Naamdelen& tweede, double ruimte, const Tekstmaat& maat,
                    const QString& teken, bool kort = false);
// True when the text reads as a player's name: a surname of letters, no digit in it.
bool IsSpelersnaam(const QString& tekst);

// The parts of a member line of the member file, split at its commas (first name, infix and
// surname are its fourth, fifth and sixth fields); missing fields are empty.
Naamdelen NaamdelenUitLedenregel(const QStringList& velden);

// The parts of a player's name that comes as one text, where the register's fields are not
// at hand: the surname begins at the first infix ("van", "de", "der", "'t", "la", ...; "Van"
// too, but not as the first word of a longer name) or is the last word, with the words
// before it that end in a joined infix ("Oosterhout-van Schaijk"); the words before it are
// the first names or initials. A text in brackets or of dashes ("(naam ontbreekt)",
// "-- Stilzit --") is one surname as it stands.
Naamdelen NaamdelenUitTekst(const QString& naam);

// The short name of a pair: infix and surname of each player joined by " - ". Without
// room given it is whole. With room (`ruimte` in the unit of `maat`), when the whole does
// not fit, the infixes are abbreviated ("van der" -> "vd", "van" -> "v") and then each half
// is cut to half the room (a half that needs less leaves the rest to the other), a cut
// half ending in `teken` ("." in a text of characters, "…" on paper); so both players always
// show. A player without a name is left out.
QString KortePaarNaam(const Naamdelen& eerste, const Naamdelen& tweede);
QString KortePaarNaam(const Naamdelen& eerste, const Naamdelen& tweede, double ruimte, const Tekstmaat& maat,
                      const QString& teken = QStringLiteral("."));
QString KortePaarNaam(const Naamdelen& eerste, const Naamdelen& tweede, int tekens);
// The same for a pair's name that comes as text: split with SplitsPaarNaam, each player
// through NaamdelenUitTekst. A text that is no pair ("-- Stilzit --", one player) stays as
// it is, cut to the room with a "." when it is too long.
QString KortePaarNaam(const QString& paarNaam);
QString KortePaarNaam(const QString& paarNaam, double ruimte, const Tekstmaat& maat,
                      const QString& teken = QStringLiteral("."));
QString KortePaarNaam(const QString& paarNaam, int tekens);

// The text cut at its end until it with `teken` behind it fits `ruimte` (blanks and hyphens
// at the cut dropped); at least its first character stays. A text that fits comes back as
// it is.
QString KnipNaam(const QString& naam, double ruimte, const Tekstmaat& maat, const QString& teken);
// Two players' names in `ruimte` with `tussen` between them: each cut with `teken` to half
// the room, a half that needs less leaving the rest to the other.
QString KnipPaarHelften(const QString& eerste, const QString& tweede, double ruimte, const Tekstmaat& maat,
                        const QString& teken, const QString& tussen = QStringLiteral(" - "));

// The Dutch order of names: letter case ignored, a letter with an accent or stroke as its base
// letter (Çelik under C, Ø as O, ß as ss, Æ as AE), blanks of any kind as one. Negative when
// `a` comes before `b`, 0 only for equal texts: texts equal but for case and accents follow
// plain before accented, capital before small, so an order is always the same.
int VergelijkNederlands(const QString& a, const QString& b);
inline bool NederlandsVoor(const QString& a, const QString& b) { return VergelijkNederlands(a, b) < 0; }
// The form the comparison orders by: small letters without accents.
QString SorteerVorm(const QString& tekst);
// Members in the order of a register: by surname with the infix ignored ("van der Berg"
// under B), then first name, then infix.
int VergelijkLeden(const Naamdelen& a, const Naamdelen& b);

}  // namespace tlm
