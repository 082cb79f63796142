/*
 * Draws the recurring parts of a score slip in millimetres on a Tekenvlak. Only Paginering keeps
 * state, its counters running on from slip to slip; the rest share the surface's current font and
 * colour. PrintContract and the name shorteners use the font the caller has set, while head,
 * footer and remark end by setting 8-point Arial for what follows. For each slip the caller asks
 * Paginering::volgende first and draws on true.
 */
#include "Contractnotatie.h"

#include "Kopregel.h"
#include "Naampassing.h"
#include "Namen.h"
#include "Paarnamen.h"
#include "Tekenvlak.h"
#include "VerzamelstaatTekening.h"

#include <algorithm>
#include <cmath>

namespace Contractnotatie {

// A W of 3 or less ends in an empty name, on which the loop stops.
QString NaamInkorten1(const tlm::Tekenvlak& v, QString naam, double W) {
    while (!naam.isEmpty() && v.tekstBreedte(naam) >= W - 3) naam.chop(1);
    return naam;
}

QString NaamInkorten2(const tlm::Tekenvlak& v, QString naam, double W) {
    while (!naam.isEmpty() && v.tekstBreedte(naam) >= W - 1) naam.chop(1);
    return naam;
}

void PrintContract(tlm::Tekenvlak& v, double x, double y, QString& tekst, bool symbolen, double punten) {
    // Tested first because PAS and ArbS hold a capital S, which the suit search below would draw
    // as a spade.
    if (tekst == QLatin1String("NG") || tekst == QLatin1String("PAS") || tekst == QLatin1String("ArbS")) {
        v.tekst(x, y, tekst);
        return;
    }
    // SA goes before the suits, or its S would pass for spades. The search ignores case and the
    // caller's string itself changes: "*z3SAx -1" has SA at 3, so "*z3", "N" and "x -1" are
    // joined.
    const qsizetype sa = tekst.toUpper().indexOf(QLatin1String("SA"));
    if (sa >= 0) {
        tekst = tekst.left(sa) + u'N' + tekst.mid(sa + 2);
        v.tekst(x, y, tekst);
        return;
    }
    struct Kleur {
        QChar letter;
        tlm::Kaartkleur k;
    };
    const Kleur kleuren[] = {{u'K', tlm::Kaartkleur::Klaveren},
                             {u'R', tlm::Kaartkleur::Ruiten},
                             {u'H', tlm::Kaartkleur::Harten},
                             {u'S', tlm::Kaartkleur::Schoppen}};
    // Letters are tried in array order, not by their place in the text, and as capitals only.
    // Without symbols the first hit leaves the loop, and the last line draws the whole text.
    for (const Kleur& k : kleuren) {
        const qsizetype i = tekst.indexOf(k.letter);
        if (i < 0) continue;
        if (!symbolen) break;
        double xx = i == 0 ? x : v.tekst(x, y, tekst.left(i));
        const tlm::Lettertype oud = v.lettertype();
        const bool papier = v.opPapier();
        v.zetLettertype({QStringLiteral("Symbol"), papier ? punten + 1 : punten, false});
        xx = v.kaartkleur(xx, papier ? y - 0.7 : y, k.k);
        v.zetLettertype(oud);
        v.zetKleur(Qt::black);
        // What follows the suit gets a space to clear the card sign: "4H=" continues with " =".
        // The x of "4Hx" stays close, and " -1" already has its space.
        QString rest = tekst.mid(i + 1);
        if (!rest.isEmpty() && !rest.startsWith(u'x') && !rest.startsWith(u' ')) rest.prepend(u' ');
        v.tekst(xx, y, rest);
        return;
    }
    v.tekst(x, y, tekst);
}

void StreepPuntLijn(tlm::Tekenvlak& v, double x1, double y1, double x2, double y2) {
    const double lengte = std::hypot(x2 - x1, y2 - y1);
    if (lengte <= 0) return;
    const double dx = (x2 - x1) / lengte, dy = (y2 - y1) / lengte;
    auto stuk = [&](double van, double tot) {
        tot = std::min(tot, lengte);
        if (tot > van) v.lijn(x1 + dx * van, y1 + dy * van, x1 + dx * tot, y1 + dy * tot);
    };
    // One period of 3.4 mm is a 2.0 dash, a 0.6 gap, a 0.2 dot and a 0.6 gap. A 30 mm mark starts
    // its ninth and last period at 27.2.
    for (double a = 0; a < lengte; a += 3.4) {
        stuk(a, a + 2.0);
        stuk(a + 2.6, a + 2.8);
    }
}

// On true, BriefjeOpBlad is the slip's place on its page, from 1. Pages of 297 mm leave 273 for
// slips of 90: three take 270, and the fourth, needing 360, opens the next page. stop is never
// cleared here, so the caller must start it at false.
bool Paginering::volgende(tlm::Tekenvlak& v, double bladHoogte, double briefjeHoogte, int van, int tot, bool& stop) {
    ++BriefjeOpBlad;
    if (BriefjeOpBlad * briefjeHoogte > bladHoogte - 24) {
        // Skipped pages and the last page of the range must not add an empty sheet.
        if (begonnen && BladNr >= van && BladNr < tot) v.nieuwePagina();
        ++BladNr;
        BriefjeOpBlad = 1;
    }
    if (BladNr > tot) {
        stop = true;
        return false;
    }
    if (BladNr < van) return false;
    begonnen = true;
    return true;
}

void TekenKop(tlm::Tekenvlak& v, double briefjeTop, const QString& paar, double breedte) {
    v.zetKleur(Qt::black);
    v.zetLettertype({QStringLiteral("Arial"), 10, true});
    if (breedte > 0) tlm::TekenPassend(v, 11, breedte, briefjeTop + 2.9, paar);
    else v.tekst(11, briefjeTop + 2.9, paar);
    v.zetLettertype({QStringLiteral("Arial"), 8, false});
}

void Knipstreepjes(tlm::Tekenvlak& v, double y, double bladBreedte) {
    StreepPuntLijn(v, 5, y, 35, y);
    StreepPuntLijn(v, bladBreedte - 35, y, bladBreedte - 5, y);
}

void TekenTegenstanders(tlm::Tekenvlak& v, double kolom, double namenTop, const QString& namen, double W) {
    const auto [a, b] = tlm::SplitsPaarNaam(namen);
    // A text that is no player's name ("-- Stilzit --") stays as it is.
    const auto delen = [](const QString& naam) {
        return naam.startsWith(u'-') ? tlm::Naamdelen{QString(), QString(), naam} : tlm::NaamdelenUitTekst(naam);
    };
    TekenTegenstanders(v, kolom, namenTop, delen(a), delen(b), W);
}

void TekenTegenstanders(tlm::Tekenvlak& v, double kolom, double namenTop, const tlm::Naamdelen& eerste,
                        const tlm::Naamdelen& tweede, double W) {
    const double links = kolom + 1, breedte = W - 2;
    const double y1 = namenTop + 4.2, y2 = namenTop + 7.9;
    // With one player missing, the other takes the first line without a plus sign.
    if (eerste.leeg() || tweede.leeg()) {
        Paarnamen::TekenSpeler(v, links, breedte, y1, eerste.leeg() ? tweede : eerste);
        return;
    }
    Paarnamen::TekenSpeler(v, links, breedte, y1, eerste, {}, QStringLiteral("+"));
    Paarnamen::TekenSpeler(v, links, breedte, y2, tweede);
}

QString RondeTotaal(bool butler, double waarde, QChar dec) {
    using VerzamelstaatTekening::Formatteer;
    return butler ? Formatteer(waarde, 0, dec) + QStringLiteral(" IMP") : Formatteer(waarde, 1, dec) + u'%';
}

QString Voettekst(bool butler, QChar dec, int gespeeld, double gespeeldSom, int tegen, double tegenSom) {
    using VerzamelstaatTekening::Formatteer;
    auto deel = [&](const QString& kop, int aantal, double totaal) {
        return kop + QString::number(aantal) + QStringLiteral("x (") +
               (butler ? Formatteer(totaal, 0, dec) + QStringLiteral(" imp)")
                       : Formatteer(totaal / aantal, 0, dec) + QStringLiteral("%)"));
    };
    // A count of 0 must not reach deel, which divides by it for the percentage: 5 boards summing
    // to 275 give 55%.
    const QString D = gespeeld > 0 ? deel(QStringLiteral("gespeeld: "), gespeeld, gespeeldSom) : QString();
    const QString T = tegen > 0 ? deel(QStringLiteral("tegengespeeld: "), tegen, tegenSom) : QString();
    return !D.isEmpty() && !T.isEmpty() ? D + QStringLiteral("   ") + T : D + T;
}

void TekenVoetregel(tlm::Tekenvlak& v, double links, double breedte, double voetTop, const QString& totalen,
                    const QString& sessie, const QString& club) {
    const tlm::Lettertype acht{QStringLiteral("Arial"), 8, false};
    talmoro::TekenKopregel(v, links + 1, breedte - 2,
                           {{{totalen, acht, voetTop + 1}, {sessie, acht, voetTop + 1}, {club, acht, voetTop + 1}}});
    v.zetLettertype(acht);
}

void TekenOpmerking(tlm::Tekenvlak& v, double links, double breedte, double rondenBreedte, double voetTop,
                    const QString& opmerking) {
    if (!opmerking.isEmpty()) {
        v.zetLettertype({QStringLiteral("Arial"), 10, true});
        const double midden = links + rondenBreedte / 2;
        // The smaller distance from the centre to either edge sets both halves, which keeps the
        // text centred. With links 10, breedte 100 and rondenBreedte 60 the centre is 40, the
        // distances are 29 and 69, and the room runs from 11 to 69.
        const double half = std::max(0.0, std::min(midden - links - 1, links + breedte - 1 - midden));
        tlm::TekenPassend(v, midden - half, 2 * half, voetTop + 4.7, opmerking, {}, tlm::Uitlijning::Midden);
    }
    v.zetLettertype({QStringLiteral("Arial"), 8, false});
}

}  // namespace Contractnotatie
