#pragma once
// Program-wide state of the analyses: the press text that a result window hands over.

#include <QString>

namespace talmoro {

struct StaatAnalyses {
    // The press text a result window sets right before it opens "Redactie-tekst"; that
    // window may change it in place (one entry a line).
    QString RedactieTekst;
};

}  // namespace talmoro
