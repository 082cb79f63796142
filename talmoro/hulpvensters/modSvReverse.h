#pragma once
// Recovering a session that was being scored over the internet when its PC broke down:
// the session's three files are fetched from the internet-scoring site, a new session
// "<name>_Rev" is built from them and the site's contracts become the exchange file that
// the contract window imports.

#include "Bestanden.h"
#include "Codepagina.h"

#include <QString>
#include <QSet>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace talmoro {
struct Staat;
}
namespace tlm {
class Meldingen;
}
namespace platform {
class Downloader;
}

namespace modSvReverse {

inline const QString CtrBestand = QStringLiteral("contractenNBB.txt");

// The progress box: every step adds one line; `toon` shows the whole text after each.
struct Voortgang {
    QStringList regels;
    std::function<void(const QString&)> toon;
    void voeg(const QString& regel);
    void wis();
    QString tekst() const;  // CR LF after every line
};

// --- The site's contract file ---
struct Decodering {
    QString fout;          // not empty: the file is malformed; no record is kept then
    QStringList records;   // twelve quoted fields each, in the file's order
};
Decodering DecodeerSiteContracten(const QString& tekst);
// Reads <pcMap>/<session>.ctr and writes contractenNBB.txt in pcMap (atomically). False
// after a message when the file is missing, malformed or cannot be written; the exchange
// file then stays as it was.
// `bron`: the folder the site's file was fetched into (else pcMap).
bool Decodeer_Contracten(const QString& pcMap, const QString& zitting, Voortgang& v, tlm::Meldingen& m,
                         const QString& bron = QString());
// The records of contractenNBB.txt from the text of the site's contract file (empty optional:
// not there); empty optional with the message to show when it is missing or malformed.
std::optional<QStringList> SiteContractRecords(const std::optional<QString>& siteContracten, QString* melding);

// --- Rebuilding the session from zitinfo.js and schemas.html ---
// A text of the site's files with each escape "\uXXXX" (four hexadecimal digits, either
// case) as its character: "\u00e9" is "é", "\u0141" "Ł", and a letter outside the basic
// plane, sent as its two halves ("\ud83d\ude00"), that letter; a control character ("\u000a")
// a blank.
QString SiteTekst(const QString& tekst);

struct SiteSessie {
    bool individueel = false;
    QString fout;            // not empty: what could not be read
    bool foutInSchemas = false;  // ... and it lies in schemas.html
    QStringList spelers;     // Spelers.txt
    QStringList zitdata;     // Zitdata.txt
    QStringList schemas;     // BWSschemas.txt (sessions whose name begins "BWS")
    QStringList stilzitters; // for the progress: each place without a record taken as its line's sit-out
    // The names Spelers.txt holds otherwise than the site sent them (a comma or "#" made a
    // blank, a letter the session's files cannot hold its nearest): said once by the run.
    tlm::Cp1252Aanpassingen aangepast;
};
// The pairs the site's contract file shows playing: "A08" for pair 8 of line A, for every
// pair named at a table of a contract that was played (a contract, a pass, a score given;
// not a board marked "NG"). Empty optional, with `fout`, when the file does not decode.
std::optional<QSet<QString>> SpelendeParen(const QString& siteContracten, QString* fout = nullptr);
// `zitting` is the session name on the site, `datum` today's date ("dd-mm-yyyy"),
// `siteContracten` the text of the site's contract file (empty optional: not there). A line
// whose last place has no record in zitinfo.js has that pair as its sit-out only when the
// contracts do not show it playing; otherwise the file is refused, naming the pair.
SiteSessie LeesSiteSessie(const QString& zitinfo, const QString& schemasHtml, const QString& zitting,
                          const QString& datum, const std::optional<QString>& siteContracten);

struct HaalDataUitkomst {
    bool fout = false;        // data could not be gathered or the session not be made
    bool afgebroken = false;  // an individual session, or the user kept the earlier session
    bool behouden = false;    // ... the latter: the user kept the earlier session
    bool geweigerd = false;   // the earlier session is in use: it stays as it was
    bool opgeslagen = false;  // the session and the working files were saved
    // The site's contracts: saved with the session as contractenNBB.txt in pcMap, or why not.
    bool contracten = false;
    QString contractenFout;
};
// Makes the new session folder <session>_Rev in the sessions folder, built whole beside an
// earlier one, which it then replaces, and with it the working files in pcMap (the pairs'
// names, the line table): nothing of them is written before the session is agreed, and they
// are saved with it (see SvrBouwMap), so that they never belong to another state of the
// session. An earlier session that holds what the user entered (WatVerlorenGaat) goes only
// after a question naming it; one that is in use (WaaromNietVervangen) stays. On a failure
// the earlier session and working files stay as they were.
// `bron`: the folder the site's files were fetched into (else pcMap); their contracts, decoded,
// are saved with the session as contractenNBB.txt. `ook`: further working files saved with it
// (the names typed, Rev_Clubnaam.txt).
[[nodiscard]] HaalDataUitkomst HaalData(const talmoro::Staat& st, const QString& pcMap, const QString& zitting,
                          const QString& datum, Voortgang& v, tlm::Meldingen& m, const QString& bron = QString(),
                          const std::vector<tlm::TeSchrijvenBestand>& ook = {});

// What replacing the session folder `map` would take away that the recovery does not make
// anew (its contracts, results, the pairs with their member keys, deal files, ...): one
// line each, in the folder's order, for the question. Empty when the folder is not there
// or holds no more than a recovery writes.
// `nieuw`: the files the recovery writes into the folder (their earlier contents are the
// site's too), of which "Spelers.txt" still counts when it holds member keys.
QStringList WatVerlorenGaat(const QString& map, const QStringList& nieuw);
// Why the session `naam` (in the sessions folder) may not be replaced now: it is the
// session this program has active, or another program holds it. Empty when it may.
QString WaaromNietVervangen(const talmoro::Staat& st, const QString& naam);

// --- The recovery run ---
// The site's host and FTP account: settings in Scorevia/SvReverse.ini ("SITEDOMEIN=",
// "SITEACCOUNT="); defaults when the file or a line is missing.
struct SiteInstellingen {
    QString domein = QStringLiteral("scorevia.nl");
    QString account = QStringLiteral("s10000");
};
SiteInstellingen LeesSiteInstellingen(const talmoro::Staat& st);

QString ScoreviaMap(const talmoro::Staat& st);
// The internet-scoring folder and the recovery folders in it: where the recovery's working
// files are saved (with its session, as one).
QStringList WerkMappen(const talmoro::Staat& st);
// Rev_Clubnaam.txt: club and session of the last run, two plain lines; a save of a run cut
// off in WerkMappen is finished (or its new files go) first.
QStringList LeesRevClubnaam(const talmoro::Staat& st);
[[nodiscard]] bool SchrijfRevClubnaam(const talmoro::Staat& st, const QString& club, const QString& zitting,
                                      QString* fout = nullptr);

// The three remote files: zitinfo.js, schemas.html and <session>.ctr, in that order.
QStringList SiteBestanden(const SiteInstellingen& s, const QString& club, const QString& zitting);

// Geweigerd: the session to rebuild is in use (nothing downloaded or changed).
// ZittingBehouden: the user kept the earlier session; the site's contracts are decoded all
// the same, for the contract window to import. ZonderContracten: the session was made, but
// the site's contract file could not be decoded (said then).
enum class Einde {
    Klaar,
    GeenWachtwoord,
    OngeldigeNaam,
    DownloadMislukt,
    Afgebroken,
    Fout,
    Geweigerd,
    ZittingBehouden,
    ZonderContracten
};
// The whole run of "Start". `datum` is today's date ("dd-mm-yyyy").
Einde Start(const talmoro::Staat& st, platform::Downloader& downloader, const QString& club, const QString& zitting,
            const QString& wachtwoord, const QString& datum, Voortgang& v, tlm::Meldingen& m);

// The messages when the transfer program is missing.
QString GeenDownloaderTekst();
QString KanNietVerderTekst();

// The order of work after a recovery (CR LF after every line).
QString Werkvolgorde();

}  // namespace modSvReverse
