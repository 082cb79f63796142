#pragma once
// Importing members from the federation's scoring program: its member sources (CSV and
// XML exports, the member files of its Members.mdb), the import list of 11-field items,
// and the refresh-or-add of those items into the collecting group of the member table.

#include "Staat.h"
#include "Codepagina.h"

#include <QHash>

#include <optional>
#include <vector>

namespace platform { class AccessBron; }

namespace rosterix::modImportNBB {

enum class Bron { Mdb = 1, Csv = 2, XmlR3 = 3, XmlR4 = 4 };

// The fields an import item carries besides the fixed name, gender and number.
struct Keuzes {
    bool naw = false;
    bool tel = false;
    bool email = false;
};

// Code above which leading characters of a federation number are dropped.
constexpr int MaxTekenCode = 240;
// Drops leading characters whose Windows code is above MaxTekenCode.
QString SchoonNummer(const QString& nummer);
// The subgroup of a list item: the text before its first blank, else before its first ".".
QString Subgroep(const QString& lijstTekst);
// The temporary member CSV of a subgroup in the program folder; the subgroup is made
// one plain file name.
QString TempCsvPad(const Staat& st, const QString& subgroep);

// The fields of a member CSV line, separated by ";": each without the blanks and tabs around
// it and, when it is quoted (as a spreadsheet writes it), without its quotes (a doubled quote
// inside is one quote, a ";" inside is the field's own).
QStringList CsvVelden(const QString& regel);
// One import item ("first,prefix,surname,street,postcode,place,phone,email,country,MV,number")
// from a member CSV line (its fields as CsvVelden reads them); commas inside values become "_".
// Empty when the line lacks columns the chosen fields need.
std::optional<QString> ImportRegel(const QString& csvRegel, const Keuzes& k);
// True when the line is skipped: empty (blanks and separators only), or the export's mark line
// "Import=Speler". An "=" elsewhere (an e-mail address) is a member's value.
bool IsOverslaanRegel(const QString& csvRegel);
// Every item of a member CSV text. Empty with `fout` set when a line is too short; the
// items read before it are in `items`.
bool LeesLedenCsv(const QString& tekst, const Keuzes& k, QStringList& items);

// The fields of the lines (separated by `scheiding`; the name in the fields `voornaam`, `tusv`
// and `achternaam`, the federation number in `nummer`) with every letter that Windows-1252
// cannot hold replaced by the nearest letter it holds ("Ł" by "L"), a letter with none near
// left out; letters it holds ("ë", "ß", "Ç") stay as they are. Each member changed is noted in
// `aangepast` under `bestand`, by its name as read, to be said once (tlm::ZegAanpassingen). A
// name part that would be left empty (not one letter of it near one the file holds) is never
// emptied: that member's name parts as read (first name, infix, surname) are given by number,
// for ZetBewaardeNamen, and noted as kept.
QHash<QString, QStringList> MaakPassendVoorCp1252(QStringList& regels, QChar scheiding, int voornaam, int tusv, int achternaam,
                                                  int nummer, const QString& bestand, tlm::Cp1252Aanpassingen& aangepast);
// Puts the name parts kept by MaakPassendVoorCp1252 back into the import items (name in
// fields 0 to 2, number in field 10).
void ZetBewaardeNamen(QStringList& items, const QHash<QString, QStringList>& bewaard);

// Which source an XML export belongs to.
enum class XmlSoort { Geen, NBBR3, NBBR4 };
XmlSoort SoortXml(const QString& tekst);
bool IsLedenCsv(const QString& tekst);
// The names of the folder's files of the source (extension without regard to case),
// kept only when their content belongs to it; directory order.
QStringList BestandenVoorBron(const QString& map, Bron bron);

// "M", "V" or empty from the gender words of a source.
QString GeslachtXml(const QString& woord);
QString GeslachtMdb(const QString& woord);

// The temporary CSV lines ("v1;v2;...;v16;") of an XML export. Empty with `naam` set to
// the export's name as far as it was read when the file is unreadable or malformed.
std::optional<QStringList> XmlNaarCsv(const QString& pad, XmlSoort soort, QString& naam);
// The member files of Members.mdb as list items: name, 50 blanks, id with at least three
// digits. Empty when there are none or the database cannot be read; `fout` holds the reason
// (naming the file) when the table cannot be read whole, and is emptied otherwise.
[[nodiscard]] std::optional<QStringList> MdbLedenbestanden(const platform::AccessBron& db, QString* fout = nullptr);
// The id of a list item of Members.mdb: the whole number behind its blanks.
long MdbId(const QString& lijstTekst);
// The temporary CSV lines of the living members with a surname of member file `id`, by
// surname. Empty when there are none or the database cannot be read; `fout` as above.
[[nodiscard]] std::optional<QStringList> MdbNaarCsv(const platform::AccessBron& db, long id, QString* fout = nullptr);

// The federation number as compared: trimmed, and without leading zeros when numeric.
QString VergelijkNummer(const QString& nummer);

struct Uitkomst {
    int ververst = 0;
    int toegevoegd = 0;
    QStringList nietVerwerkt;  // items without a number
    QStringList overgeslagen;  // items neither refreshed nor added (a number twice, no key left)
};
// Refreshes the members of the collecting group whose number an item holds and adds the
// others with new keys; the subgroup is stored upper-cased. A refresh changes only the fields
// the item gives a value for (an empty item field leaves the member's field as it is).
Uitkomst Importeer(Staat& st, const QStringList& items, const QString& subgroep);
// The messages after one file, as the window shows them.
QString NietVerwerktTekst(const Uitkomst& u);
QString TellingTekst(const Uitkomst& u);

}  // namespace rosterix::modImportNBB
