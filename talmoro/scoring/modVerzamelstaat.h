#pragma once
// Shared pieces of the session result sheets: shared ranks, the session result file
// PercZit and the number texts of the sheet's keys and file rows.

#include "Tabellen.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace talmoro {
struct Staat;
}

namespace modVerzamelstaat {

// Marks runs of equal score texts (column 2) in a rank table [position][1..2]: every
// position of a run gets "(" + the rank text of its first position + ")" in column 1.
// The walk ends at the last position that has a rank text.
void MarkeerGedeeldeRang(talmoro::TekstTabel& rang);
void MarkeerGedeeldeRang(talmoro::Staat& st);

// Path of the active session's result file: ZittingenMap\session\PercZit.txt, or in a
// competition CompsMap\comp\Ronde-r\Zitting-z\PercZit-z.txt (letter case as on disk).
// Empty when the session or competition name is not one plain folder name.
QString PercZitPad(const talmoro::Staat& st);

// One record of a file in the write format, with the line (1-based) it stands on.
struct RecordRegel {
    int regel = 0;
    QStringList velden;
};
// The records of the lines `regels` (from index `vanaf` on), one a line, each of exactly
// `velden` fields, as the suite writes its tables: blank lines are passed over, and so is
// an end-of-file character after the last line. A line that does not hold one whole record
// (a quote that is not closed: the record was cut inside a field; more or fewer fields)
// makes the whole file unreadable: empty optional, and `reden` says which line and why
// ("regel 12: 5 velden in plaats van 7"), `foutRegel` the line and `afgebroken` whether a
// field was cut.
std::optional<std::vector<RecordRegel>> LeesRecordRegels(QStringList regels, int velden, QString* reden,
                                                         qsizetype vanaf = 0, int* foutRegel = nullptr,
                                                         bool* afgebroken = nullptr);
// "Het bestand '<pad>' is beschadigd (<reden>).": a file that does not read whole.
QString BeschadigdTekst(const QString& pad, const QString& reden);
// The records of a session result file (seven fields each), read whole: empty optional when
// the file cannot be read or holds a line that is no whole record; `fout` then names the file
// and, for a damaged record, the line and why.
std::optional<std::vector<RecordRegel>> LeesPercZitRecords(const QString& pad, QString* fout = nullptr);

// The kind of result a session result file holds, known by the form its writers give the
// scores (field 5): a top-integral group writes each with six decimals and its integral digits
// padded ("00045.138889"; Butler "10000.541667"), a line result as plain number text
// ("45.1388888888889", "57.25", "50", Butler "10000.5").
bool IsTopIntegraalScore(const QString& score);
// True when the records are those of a top-integral group: every score in that form (and at
// least one record).
bool IsTopIntegraal(const std::vector<RecordRegel>& records);
// The line letters of the records (field 3), each once, in order of appearance ("AB").
QString LijnenVan(const std::vector<RecordRegel>& records);

// Writes the rows of PercZitRijen whose column 4 is not empty as records of seven quoted
// fields: replacing the file when PercZitToevoegen is 0, appending when it is 1 (the old
// records and the new ones are written together to a temporary file that replaces the
// old one). Nothing in an individual session. On failure a warning, PercZitFout 1 and
// false: the old file stays whole, and later appends of the same run are left out.
// While PercZitVerzamelen is 1 the records are gathered in PercZitVerzameld instead (a
// replace starts the gathering anew); SchrijfVerzameldePercZit then writes them at once,
// so that a pass over all lines rewrites the file once.
[[nodiscard]] bool SchrijfPercZit(talmoro::Staat& st);
// Starts gathering the records of a pass.
void BeginVerzamelen(talmoro::Staat& st);
// Ends the gathering and writes what was gathered, replacing the file (nothing when no
// line wrote). False, with a warning, when the file cannot be written.
[[nodiscard]] bool SchrijfVerzameldePercZit(talmoro::Staat& st);
// Ends the gathering and drops what was gathered: the file stays as it is (a pass that did
// not compute every line writes none of them).
void LaatVerzameldeWeg(talmoro::Staat& st);

// The score of a sort key: "00000.000000" with "." as decimal point, whatever the
// system's number settings.
QString SleutelGetal(double v);
// "00000.000000" with the given decimal sign.
QString VastGetal(double v, QChar decimaalTeken);
// A number as plain text: up to `cijfers` significant digits (15 for a double, 7 for a
// 4-byte float), the given decimal sign, "0.5" with its leading zero.
QString GetalTekst(double v, int cijfers, QChar decimaalTeken);
// The two player keys of a pair text ("1043 - 1077", "230 - 230", "101 - 1077"), split by
// tlm::SplitsPaarNaam; one key without " - " (an individual session) gives it first and an
// empty second.
std::pair<QString, QString> SpelerSleutels(const QString& paarTekst);
// A board result or total read back: "," is read as a decimal point.
double LeesWaardeAlgemeen(const QString& t);
inline double LeesWaarde(const QString& t) {
    // Short plain numbers ("12", "-3", "15.5", "15,5"), nearly every board result, here:
    // the digits as a whole number divided by a power of ten, as the general reading does.
    const qsizetype n = t.size();
    if (n == 0) return 0;
    // One or two digits (matchpoints of a board), the most common of all.
    if (n <= 2) {
        const char16_t a = t.constData()[0].unicode() - u'0';
        if (a <= 9) {
            if (n == 1) return a;
            const char16_t b = t.constData()[1].unicode() - u'0';
            if (b <= 9) return a * 10 + b;
        }
    }
    if (n <= 8) {
        static constexpr double kMachten[8] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7};
        const QChar* d = t.constData();
        const bool min = d[0] == u'-';
        qsizetype i = (min || d[0] == u'+') ? 1 : 0;
        int m = 0, cijfers = 0, decimalen = 0;
        bool punt = false;
        for (; i < n; ++i) {
            const char16_t c = d[i].unicode();
            if (c >= u'0' && c <= u'9') {
                m = m * 10 + (c - u'0');
                ++cijfers;
                if (punt) ++decimalen;
            } else if ((c == u'.' || c == u',') && !punt) {
                punt = true;
            } else {
                return LeesWaardeAlgemeen(t);
            }
        }
        if (cijfers > 0) {
            const double v = static_cast<double>(m) / kMachten[decimalen];
            return min ? -v : v;
        }
    }
    return LeesWaardeAlgemeen(t);
}

}  // namespace modVerzamelstaat
