#pragma once
// The notice fetch's settings file Quellor.ini, the playing moments, the address of a
// moment's notice file on the club's site and its download into a local copy.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace platform { class HttpHaler; }
namespace tlm {
class Meldingen;
struct AndersGezet;
}
class QDate;

namespace afmelding {
struct AfmeldGegevens;
enum class DatumOptie;
}

namespace afmelding::modAlg {

struct QuellorInstellingen {
    int speeld = 0;               // position in the list of playing moments
    QString domein;               // the club's domain, without "http://www."
    std::optional<int> zoom;      // size of the overview (0..4); absent when the file has none
    int geenVoorscherm = 0;
};

// "-------", the six weekdays, then each weekday with "-morgen", "-middag", "-avond".
QStringList Speeldagen();
// Reads <map>/Quellor.ini. Missing file: defaults. A line that cannot be applied (a playing
// moment outside the list) ends the reading there.
QuellorInstellingen LeesQuellorIni(const QString& dataMap);
// Rewrites its own lines (atomically), keeping the file's other lines and their order;
// "GEENVS=" always 0, ZOOM only when known. With `gelezen` (the settings as this window read
// them) only what changed since goes onto the file: the seating program, the editor and the
// fetcher write it, on each computer of the club; a setting another changed too is one of
// `andersGezet`. False on failure.
[[nodiscard]] bool SchrijfQuellorIni(const QString& dataMap, const QuellorInstellingen& inst,
                                     const std::optional<QuellorInstellingen>& gelezen = std::nullopt,
                                     std::vector<tlm::AndersGezet>* andersGezet = nullptr);
// The fetcher's own three lines, DOMNAAM, SPEELD and GEENVS, the same way (ZOOM and the
// other lines stay as they are). False on failure.
[[nodiscard]] bool SchrijfQuellorIniOphaler(const QString& dataMap, const QuellorInstellingen& inst,
                                            const std::optional<QuellorInstellingen>& gelezen = std::nullopt,
                                            std::vector<tlm::AndersGezet>* andersGezet = nullptr);
// "http://www." + domain + "/afm/" + moment + "/afmelddata.txt".
QString MaakAfmeldURL(const QString& domein, const QString& speeldag);
// <DataMap>/AfmeldData and the local copy <DataMap>/AfmeldData/<moment>.txt.
QString AfmeldDataMap(const QString& dataMap);
QString AfmeldBestandPad(const QString& dataMap, const QString& speeldag);

// Downloads the notice file into `pad`. Only a whole 2xx answer replaces the local copy
// (atomically); a 404 or a page saying "not found" gives the not-yet-available message and
// removes the copy; another failure gives the download message and keeps the old copy.
// True when a new copy was written.
[[nodiscard]] bool DownloadAfmeldbestand(platform::HttpHaler& http, const QString& url, const QString& pad, tlm::Meldingen& m);

// Reads the local copy of a notice file into `g` (the sorted list and the dates, for the
// option's dates): the line ends are repaired first and the copy rewritten so. A copy that
// opens but does not read to its end gives no notice at all and is not rewritten
// (Onleesbaar, `fout` names the file and the reason).
enum class Inlezing { Gelezen, Ontbreekt, NietHerschreven, Onleesbaar };
[[nodiscard]] Inlezing MeldingenInlezen(AfmeldGegevens& g, const QString& pad, DatumOptie optie, const QDate& vandaag,
                                        QString* fout = nullptr);

}  // namespace afmelding::modAlg
