#pragma once
// The alphabetical participant list of the active session: every player of the pairs file
// by surname, with pair code, first names, federation number, telephone and e-mail from
// the member file; on the screen and on A4 (58 persons a page).

#include <QString>

#include <memory>
#include <vector>

namespace talmoro {
struct Staat;
}
namespace tlm {
class Document;
}

namespace modAlphalijst {

struct Deelnemer {
    QString code;        // "A7"
    QString achternaam;
    QString voornamen;
    QString telefoon;
    QString email;
    QString nbbnr;
};

struct Deelnemers {
    bool ok = false;     // false after the open or read message
    int paren = 0;       // qualifying pair lines
    std::vector<Deelnemer> lijst;   // in alphabetical order
};

// Reads the pairs file of the active session (keys, or names in a session imported from a
// Bridgemate database) against the member file.
Deelnemers LeesDeelnemers(talmoro::Staat& st);
// The session title of the list.
QString LijstTitel(const talmoro::Staat& st);

struct Kolommen {
    bool nbbnr = false;
    bool telefoon = false;
    bool email = false;
};

// The list on the screen: one sheet as long as the list.
std::unique_ptr<tlm::Document> MaakSchermDocument(const Deelnemers& d, const Kolommen& k);
// The print: A4 portrait, 58 persons a page, header and heads on every page.
std::unique_ptr<tlm::Document> MaakPrintDocument(const talmoro::Staat& st, const Deelnemers& d, const Kolommen& k);

}  // namespace modAlphalijst
