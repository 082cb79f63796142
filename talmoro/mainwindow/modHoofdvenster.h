#pragma once
// The main window's work without the widgets: the step digits, the session list, the
// loading chain of a chosen session, the schema label, the hidden line lists, the
// member-file test and the session settings. The window (frmMain) shows what these give.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace talmoro {
struct Staat;
}
namespace tlm {
class Document;
struct ZittingHouder;
}

namespace modHoofdvenster {

using talmoro::Staat;

// --- Step column ---
// The button positions a digit string names: 1 step 1, 2 the step-3 button, 4..7 steps
// 4..7; any other character names none. In string order, repeats kept.
QList<int> StapKnoppen(const QString& cijfers);

// Twips to pixels (15 to one).
inline int Px(int twips) { return (twips * 2 + 15) / 30; }

// Panel 2: the left edges of its four source frames (1800 wide each) in a panel of the
// given width: equal gaps g = (width - 7200) / 5, halves to even, the first at g.
QList<int> BronFrameLinks(int paneelBreedte);

// True when `token` stands anywhere in the suppression codes.
bool Onderdrukt(const Staat& st, const QString& token);

// --- Start-up ---
// 0 when the member file holds at least two non-blank lines, else 1 (missing or
// unreadable files included). Sets LeesStatus too.
int BestaatSpelerBestand(Staat& st);
// GroepenLijst from the group file: every item that begins with "Gr".
void LeesGroepen(Staat& st);
// Player names, member table and groups, in this order.
void LeesSpelersEnGroepen(Staat& st);
// The scanner program is present (ScannerAanwezig).
bool ZoekScanner(Staat& st);
// Opens `bestand` of the program folder with the system's own program; "Instructie niet
// aanwezig!" when it is missing.
void OpenDocument(Staat& st, const QString& bestand);
// Which federation scoring program is installed; `kies` answers 1 or 2 when both are.
void BepaalRekenprogramma(Staat& st, const std::function<int()>& kies);

// --- Session list ---
// The date of a Zitdata.txt item as yyyy-mm-dd (d-m-yyyy, yyyy-m-d, d/m/yyyy and d.m.yyyy
// are read); any other text is returned as it is.
QString DatumSleutel(const QString& datum);
// One entry of the session list: the name stored in Zitdata.txt, the folder that holds it
// (every path and the deletion go by the folder) and the text the list shows: the name,
// followed by " (map <folder>)" when more than one folder holds that name. A Zitdata.txt
// the line-table reader cannot read is listed by its folder name, not `leesbaar`.
struct ZittingKeuze {
    QString naam;
    QString map;
    QString tekst;
    bool leesbaar = true;
    bool operator==(const ZittingKeuze&) const = default;
};
// The single sessions under ZittingenMap, newest first, by the name stored in their
// Zitdata.txt, then those whose Zitdata.txt cannot be read, by folder. A folder without a
// Zitdata.txt, or whose readable file stores no name, is left out.
QList<ZittingKeuze> ZittingenOpDatum(const QString& zittingenMap);
// The entry chosen when the list is filled: the active session's folder when it reads; with
// no active session the first that reads; -1 (none) otherwise. An unreadable session is
// never chosen for the user.
int VoorkeurZitting(const QList<ZittingKeuze>& lijst, const QString& actieveMap);

// --- Paths and header ---
// The active paths of a single session named `lijstTekst` (CompetitieModus 0) or of the
// competition session (1). False when a name is not one plain folder name.
[[nodiscard]] bool MaakPaden(Staat& st, const QString& lijstTekst);
// 1 when the session has been played: its contracts file holds a contract (the empty file
// that opening the contract entry writes does not count), else 0.
int CtrBestBestaat(const Staat& st);
// Caption of the session header frame.
QString KopTitel(const Staat& st);

// What the loading chain leaves for the window to show.
struct ZittingBeeld {
    bool geladen = false;          // false: the list was empty or the name unusable
    bool leesfout = false;         // Zitdata.txt could not be read: the line table is empty
    bool bwsImport = false;
    QString bwsNaam = QStringLiteral(".");  // label under the schema label
    int zitTI = 0;                 // "Deze zitting is Topintegraal ..." from line A column 10
    int butlerZit = 0;             // "Butlertelling ipv %" from column 11
    bool tiBoxAan = false;         // more than one line
    bool instellingBoxenAan = true;
    QString schemaWaarschuwing;    // "TopInt en Butler niet mogelijk met dit schema."
    bool vtImpsAan = false;        // "in Viertallen-imps" may be ticked (08IHOW07)
    bool ctrOfBws = false;         // contracts present or a Bridgemate import
    bool indiv = false;
    bool schemaKnopAan = false;    // "Toon Zitting-schemas"
    bool schemaKnopGezet = false;  // false: no lines, the button keeps its state
    bool vast = false;             // another program holds the session: said, nothing loaded
};

// The loading chain of a chosen single session (the window's list click) without the
// controls: `map` is the session's folder, `naam` the name the list shows it by (its title
// on documents; the folder name when empty). With LijstVullen 1 the combination tables and
// print lists are left out. A session another program holds is not loaded (`vast`; see
// NeemZitting).
ZittingBeeld LaadZitting(Staat& st, const QString& map, const QString& naam = QString());

// True when no line of the line table has a movement (column 12 is 0 in every line): a team
// evening, whose contracts and result come from the federation program and QuadriloNBB4.
bool ZonderSchema(const Staat& st);
// The schema label of such a session.
inline constexpr char kGeenSchemaLabel[] = "Geen schema (viertallen)";
// What step 6 says for it, once, instead of trying what it cannot do.
QString ZonderSchemaMelding(const QString& zitting);

// Holds the lock of the session in folder `map` as the active session. When another
// program holds it (the seating program seats it), its warning is shown, for a lock from
// another computer with the offer to open the session anyway, and the answer is false:
// the session is not taken. `naam` is the name the user knows it by.
bool NeemZitting(Staat& st, const QString& map, const QString& naam);
// The warning when `houder` holds the session `naam`.
QString ZittingVastMelding(const QString& naam, const tlm::ZittingHouder& houder);
// The warning when a program on another computer (`houder`) has opened the session `naam`
// anyway, taking over its lock from this program: both work on it now.
QString ZittingOvergenomenMelding(const QString& naam, const tlm::ZittingHouder& houder);

// Per round of an individual schema 899..901 the players who sit out (StilzitSpelers):
// variant 1 the first absent number, variant 2 every absent number, two digits each.
void BepaalStilzitters(Staat& st, int variant);

// --- Schema label and settings (panel 0) ---
// Schema label, schema kind, pair table size, AantalRondes and the pairs.
void TooncmbSchema_cmbSPPR(Staat& st);
// The schema label of index entry `kop` for schema `nummer`.
QString SchemaLabel(const QString& kop, int nummer);
// The settings of panel 0, each written to Zitdata.txt at once. False when nothing changed:
// the write was refused (the session's Zitdata.txt could not be read) or failed, and then
// the line table, the date and the flags are as they were; or the value was refused.
// Column 6 of every line = `perRonde`, column 4 = column 14 x column 6.
[[nodiscard]] bool ZetBordenPerRonde(Staat& st, const QString& perRonde);
// "Deze zitting is Topintegraal" changed. False (after the refusal) when a line is a
// combination table; the box must then be unticked again.
[[nodiscard]] bool ZetZitTI(Staat& st, bool aan);
// "Butlertelling ipv %" changed: column 11 of every line and PercentageTelling.
[[nodiscard]] bool ZetButlerZit(Staat& st, bool aan);
// True when one of the accepted forms of DatumSleutel reads the text as a date.
bool IsZitdatum(const QString& datum);
// The date box lost its focus; a text that is no date is refused with a message.
[[nodiscard]] bool ZetZitdatum(Staat& st, const QString& datum);

// --- Line lists ---
// cmbPr and the emptied cmbPrL.
void VulPrintLijnen(Staat& st);
// cmbPrL, cmbUitvLijn, cmbDummy and txtLijnInfo.
void WelkeGidsbriefLijnen(Staat& st);

// --- "Akkoord" ---
// Empty when the session's pairs file (Spelers.txt) reads whole and holds every pair of
// its lines (modZitDefaults::OntbrekendeParen); otherwise the message that names the file
// and the lines that lack pairs: such a session is not taken, for its results would drop
// those pairs.
QString ParenBestandFout(Staat& st);
// The parts of "Akkoord" after the loading chain: paths, pairs, WijzigenOk, the USS
// folder and the split boards. True when the contracts file can be opened (step 7 free).
bool Akkoord(Staat& st);
// The active session read again as it is now, before its contracts are worked on: another
// program (the seating program, the member register, a recovery) may have changed its line
// table, pairs or contracts since "Akkoord". False when it cannot be read (the reader or
// the pairs check has said why); the contracts are then not to be touched.
[[nodiscard]] bool HerleesActieveZitting(Staat& st);

// --- Contracts reset ---
// Deletes the contracts, results, corrections and top-integral groups of the active
// session (single or competition); its own schema file and combination-table files
// (CTspecs) stay. Returns the names of the files deleted; the paths of those that could not
// be deleted go into `gebleven`, each as a sentence naming it and why.
QStringList VerwijderContractbestanden(Staat& st, QStringList* gebleven = nullptr);
// The question before that: it names the session and every contract and result that goes.
QString VerwijderContractbestandenVraag(const Staat& st);

// --- Quick board lookup ---
// A key the lookup box accepts: a digit, a letter A-Z or a-z, or a control key below 13.
bool SnelSpelToets(int code);
struct SnelSpel {
    bool geldig = false;
    int lijn = 0;
    int spel = 0;
    bool verdeling = false;  // "S" at the end: the deal picture
};
// Reads "a4", "b12s": a line letter of cmbUitvLijn and a board from 1 to the line's board
// count (column 4).
SnelSpel LeesSnelSpel(const Staat& st, const QString& tekst);

// --- Help ---
// The explanations of the internet scoring program and the form scanner: title and text.
QString QVuitlegTitel();
QString QVuitlegTekst();
QString FSuitlegTitel();
QString FSuitlegTekst();
// The overview text as a printed document, line by line in the given font.
std::unique_ptr<tlm::Document> OverzichtDocument(const QString& tekst, const QString& letter, double punten);
// The documents in the program folder opened by the help buttons.
QString MethodeDocument(int methode);

}  // namespace modHoofdvenster
