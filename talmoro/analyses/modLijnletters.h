#pragma once
// Large line letters for the tables where a line's pairs sign in: "Lijn" above one letter on
// a portrait A4 page, or two such halves side by side on a landscape sheet with cut marks.

#include <QString>

namespace tlm {
class Tekenvlak;
}

namespace modLijnletters {

struct Keuze {
    bool liggend = false;
    QChar van = u'A', tot = u'A';
    QString font = QStringLiteral("Arial Narrow");
    QString titel;
    bool printTitel = true;
    bool kader = true;
};

// Pages (portrait) or sheets (landscape) of the range.
int AantalPaginas(const Keuze& k);
// Page `pagina` (from 1) of the range.
void TekenPagina(tlm::Tekenvlak& v, const Keuze& k, int pagina);

}  // namespace modLijnletters
