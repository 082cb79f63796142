#pragma once
// The ranking table as a fixed-layout HTML page, Slem1.html in the Rankings folder: fixed
// titles, headings and 25 sample rows; only the club name comes from the club's data.

#include <QString>

namespace ranking {
struct RankStaat;
}

namespace ranking::modMaakHtmls {

// The whole page as one text.
QString RankingHtml(const QString& clubNaam);
// Writes Rankings/Slem1.html (replacing it whole); false with a message when it cannot.
[[nodiscard]] bool MaakRankingHtml(RankStaat& st);

}  // namespace ranking::modMaakHtmls
