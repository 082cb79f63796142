#pragma once
// Whether ranking points can be shown for the active session: the ranking session it
// belongs to must be scored by method 3 with the club's top, and the session may have at
// most one line more than the ranking session has as standard. Also the fixed texts that
// explain the ranking points and the way results are computed.
//
//     auto k = modRankSpecs::KiesRankingSessie(st, "Demo ranking");
//     // k.waarschuwing shown when not empty; st.RankCompl and st.RankAantalLijnen are set

#include <QString>
#include <QStringList>

namespace talmoro {
struct Staat;
}

namespace modRankSpecs {

// The keys of a ranking session's Ranking.ini that decide the check; 0 when missing.
struct RankingInstellingen {
    int COMPL = 0;
    float CTSP = 0;
    float CTSB = 0;
    int REKW = 0;
};
// Reads <RankingsMap>/<naam>/Ranking.ini; the last occurrence of a key wins. A missing or
// unreadable file gives zeros.
RankingInstellingen LeesRankingIni(const talmoro::Staat& st, const QString& naam);
// The ranking sessions: the folders in RankingsMap, in name order.
QStringList RankingSessies(const talmoro::Staat& st);
// The distinct first characters of the pairs of the active session's Spelers.txt (comment
// lines left out); empty when the file is missing.
QStringList LijnenVanZitting(const talmoro::Staat& st);

// What choosing a ranking session shows.
struct Keuze {
    QString label1;        // "Deze Sessie heeft standaard 3 Competitie-lijnen."
    QString Label6;        // "Deze zitting bestaat uit 4 lijnen."
    QString waarschuwing;  // shown with a warning icon when not empty
};
// Chooses ranking session `naam`: sets RankCompl (0 when the points cannot be shown) and
// RankAantalLijnen.
Keuze KiesRankingSessie(talmoro::Staat& st, const QString& naam);

// The notes on the ranking points and the way of computing, each line ended by CR LF.
QString RankRekenOpmTekst();
QString RekenwijzeTekst();

}  // namespace modRankSpecs
