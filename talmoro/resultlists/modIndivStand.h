#pragma once
// The individual standing of players over a chosen run of loose sessions (a summer
// competition): every player gets the plain average of the scores his pairs made in the
// chosen sessions he played. Also the Stepbridge import that turns result lists copied
// from Stepbridge into such loose sessions.
//
//     auto alle = modIndivStand::LeesZittingen(st, st.ZittingenMap);       // once
//     auto lijst = modIndivStand::FilterZittingen(alle, "zomer", false);   // per keystroke
//     modIndivStand::IndivStand stand;
//     if (modIndivStand::BerekenIndivStand(st, st.ZittingenMap, lijst, "A,B", stand)) ...

#include "Tabellen.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace talmoro {
struct Staat;
}
namespace tlm {
class Cp1252Aanpassingen;
}

namespace modIndivStand {

using talmoro::Staat;

// One listed session: the folder name, its date "yyyy-mm-dd" and line A's flags.
struct ZittingInfo {
    QString naam;
    QString datum;
    int topIntegraal = 0;
    int butler = 0;
    QString schemaKop;
    // "2024-06-04 00 Zomer 1": the entry of the session list.
    QString regel() const;
};

// Every sub-folder of `basisMap` with a readable Zitdata.txt, read once (not into the
// active session's tables).
std::vector<ZittingInfo> LeesZittingen(const Staat& st, const QString& basisMap);
// The sessions the list shows: name containing `filter` (upper-cased), not individual or
// "HervDoorw", the scoring kind chosen; sorted by their entry text (by date).
std::vector<ZittingInfo> FilterZittingen(const std::vector<ZittingInfo>& alle, const QString& filter, bool butler);

// The line letters of the result files of the chosen sessions, in order of finding.
QString VindLijnen(const QString& basisMap, const std::vector<ZittingInfo>& gekozen);

struct IndivStand {
    QStringList ZittingLijst{QString()};   // 1..N: the dates of the sessions read
    int AantalZittingen = 0;
    QString Lijnen;                        // "A,B"
    bool butler = false;
    // Rows 1..P, columns 2 position, 3 player, 4 average, 5 + k the score in session k.
    talmoro::TekstTabel Tabel;
};

// Computes the standing over the chosen sessions (in list order) for the lines in
// `lijnen` ("A,B"). Messages for sessions without a result file and for an empty result;
// false when nothing could be computed (the standing window is not opened then).
bool BerekenIndivStand(Staat& st, const QString& basisMap, const std::vector<ZittingInfo>& gekozen,
                       const QString& lijnen, IndivStand& stand);

// A single-precision value as plain text with `decimaal` as its separator: "55,3".
QString IndivGetal(double v, QChar decimaal);

// --- Stepbridge ---

// The date of a result list: the first "dd-mm-yyyy" of its first 200 characters (then
// "dd-m-yyyy", "d-mm-yyyy", "d-m-yyyy"), standing apart from other digits, as "dd-mm-yyyy";
// an impossible date is passed over; empty when none is a real date.
QString ZoekStepDatum(const QString& inhoud);
// One result line as a PercZit record ("1","3","A","Aaa - Bbb","56,73","24","0"); empty
// when the line is not a result line, and when its score is refused: the score is a number
// with "," or "." as its decimal sign followed by "%" (a percentage from 0 to 100) or, with
// `butler`, by "IMP", with or without a blank before it. A refused line leaves its reason in
// `fout` ("de score 'x5,0%' is geen getal"); `fout` stays empty for a line that is no result
// line. Names that Windows-1252 cannot hold (a list saved as UTF-8) get the nearest letters
// when `aanpassingen` is given, noted there under `bestand`.
QString StepRegelNaarPercZit(const QString& regel, bool butler, bool sterretjeWeg, QString* fout = nullptr,
                             tlm::Cp1252Aanpassingen* aanpassingen = nullptr, const QString& bestand = QString());
// Rebuilds the working copy "SB" from the folder "Stepbridge" in the data folder: per
// session Step.txt, Zitdata.txt and PercZit.txt. A list is read as Windows-1252, UTF-8 or
// UTF-16 (with its byte order mark); a list without a result line makes no session and is
// named in a warning, and so are the result lines whose score is refused (file and line;
// they get no record). A list that scores the other way than `butler` asks (its first "1."
// line) is passed over: it would not be listed. False after its message when no session
// could be made; the result lists without a date are named in one warning.
// The copy is renewed session by session: a list that does not read to its end is refused
// with the reason, and a session whose files cannot all be written is named with the file and
// the reason and keeps every file an earlier import wrote for it; what the folder Stepbridge
// no longer gives leaves the copy. A name with a letter the result file cannot hold takes the
// nearest letter, so that "Łukasz" of a UTF-8 list is the "Lukasz" of a Windows-1252 one; one
// message names, per list, the names so changed.
[[nodiscard]] bool ImporteerStepZittingen(Staat& st, bool butler, bool sterretjeWeg);
// Splits the result list of Stepbridge session `naam` into one session per line
// ("naam_A", "naam_B", ...). Returns the new folder names (empty after its message).
QStringList SplitsStepLijnen(Staat& st, const QString& naam);

QString StepbridgeMap(const Staat& st);
QString StepKopieMap(const Staat& st);

}  // namespace modIndivStand
