/*
 * Turns a saved page of deals into rows of the deal table, one row per board number. The reader
 * checks the heading line first, then looks for board lines and takes each together with the five
 * lines below it: vulnerability, north, south, east and west. The helper for one hand writes into
 * the row named by `t.gekozen`, so that is set before a hand is passed on. A bad board clears the
 * table, so a page is loaded whole or not at all. The last two functions only build texts for the
 * user.
 */
#include "modPlaybridge.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Kaartnotatie.h"
#include "Melding.h"
#include "Tekst.h"
#include "modBigDeal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A hand of four suits separated by two blanks, ranks perhaps separated by single blanks.
bool pbHandNaarTabel(tlm::SpelTabel& t, QString hand, const QString& zetel, int kolom) {
    // Honours become Dutch letters and a "T" becomes "10" here, so "A K 10 2" and "AKT2" both end
    // up as the cell "AH102".
    tlm::VertaalKaartenNL(hand);
    const QStringList kleuren = hand.trimmed().split(QStringLiteral("  "), Qt::SkipEmptyParts);
    // Checked before the first write, so a hand that is too short leaves its cells untouched.
    // Parts after the fourth are ignored.
    if (kleuren.size() < 4) return false;
    t.tabel(t.gekozen, kolom) = zetel;
    for (int i = 0; i < 4; ++i) {
        QString k = kleuren.at(i).trimmed();
        k.remove(u' ');
        t.tabel(t.gekozen, kolom + 1 + i) = k;
    }
    return true;
}

}  // namespace

namespace tlm::modPlaybridge {

int LeesPlaybridge(const QString& pad, SpelTabel& t, Meldingen& m) {
    t.begin();
    // A file that does not read to its end gives no board, with the reason.
    QString fout;
    const auto bytes = LeesBestand(ZoekPad(pad), &fout);
    if (!bytes) {
        m.waarschuwing(QFileInfo::exists(ZoekPad(pad)) ? fout
                                                       : QStringLiteral("Dit is geen juist spellenbestand: '") +
                                                             QDir::toNativeSeparators(ZoekPad(pad)) + QStringLiteral("' bestaat niet."));
        return 1;
    }
    const QStringList regels = SplitsRegels(VanBestandBytes(*bytes));
    const QString naam = QFileInfo(pad).fileName();
    // A board that cannot be read refuses the page: the file and the line are named.
    auto weiger = [&](int regel, const QString& fout) {
        // `regel` counts from 0, the message from 1.
        m.waarschuwing(QStringLiteral("Regel ") + QString::number(regel + 1) + QStringLiteral(" van het bestand '") + naam +
                       QStringLiteral("': ") + fout + QStringLiteral("\r\n\r\nEr worden geen spellen geladen."));
        t.wis();
        return 1;
    };
    if (regels.isEmpty() || regels.first().toUpper().left(25) != QLatin1String("PLAYBRIDGE HAND GENERATOR")) {
        m.waarschuwing(QStringLiteral("Dit is geen juist spellenbestand: '") + QFileInfo(pad).fileName() +
                       QStringLiteral("' begint niet met de regel \"Playbridge Hand Generator\"."));
        return 1;
    }
    for (int i = 0; i < regels.size(); ++i) {
        // Upper case makes the search independent of the page's spelling and gives the dealer's
        // letter as a capital. Lines without the tag are passed over.
        const QString boven = regels.at(i).toUpper();
        const qsizetype p = boven.indexOf(QLatin1String("BOARD: "));
        if (p < 0) continue;
        const QString tekst = boven.mid(p);
        // The three characters after the colon hold the blank and up to two digits: "BOARD:  7"
        // gives "  7" and "BOARD: 12" gives " 12".
        const int bord = tlm::RondGeheel(Val(tekst.mid(6, 3).trimmed()));
        // West's hand stands at i + 5, so this test keeps the `at()` calls below inside the list.
        // It comes before the first write because the number is used as the table row.
        if (bord < 1 || bord > SpelTabel::AantalSpellen || i + 5 >= regels.size()) {
            return weiger(i, QStringLiteral("spel ") + QString::number(bord) +
                                 (bord < 1 || bord > SpelTabel::AantalSpellen ? QStringLiteral(" valt buiten 1 tot 36.")
                                                                              : QStringLiteral(" is onvolledig (het bestand houdt op voor de vier handen).")));
        }
        t.gekozen = bord;
        t.tabel(bord, 1) = QString::number(bord);
        t.laag = std::min(t.laag, bord);
        t.hoog = std::max(t.hoog, bord);
        const QString gever = VertaalWindrichtingNL(tekst.trimmed().right(1));
        QString kw = regels.at(i + 1).trimmed();
        // The line ends in two characters that are no part of the value: "Vul: Both  ." loses "
        // .", and skipping the five characters of "Vul: " leaves "Both".
        kw.chop(2);
        kw = kw.trimmed().mid(5).trimmed();
        t.tabel(bord, 2) = gever + QStringLiteral(" / ") + VertaalKwetsbaarPlaybridge(kw);
        QString zuid = regels.at(i + 3).trimmed();
        // South's line has two closing characters as well, but no seat letter, so nothing is cut
        // from its front.
        zuid.chop(2);
        // The page runs north, south, east, west, but the columns run north 3, east 8, south 13,
        // west 18, five for each seat. The first hand that fails stops the rest.
        const bool heel = pbHandNaarTabel(t, regels.at(i + 2).trimmed().mid(2), QStringLiteral("N"), 3) &&
                          pbHandNaarTabel(t, zuid, QStringLiteral("Z"), 13) &&
                          pbHandNaarTabel(t, regels.at(i + 4).trimmed().mid(2), QStringLiteral("O"), 8) &&
                          pbHandNaarTabel(t, regels.at(i + 5).trimmed(), QStringLiteral("W"), 18);
        if (!heel) {
            return weiger(i, QStringLiteral("spel ") + QString::number(bord) + QStringLiteral(" heeft een hand zonder vier kleuren."));
        }
        // With the loop's own step this goes on at the line after west's hand.
        i += 5;
    }
    return 0;
}

// `host` is the bare name: a scheme or closing slash in it would stand in the address twice.
QString GeneratorAdres(const QString& host) { return QStringLiteral("https://") + host + QStringLiteral("/pbgen_adv_form.asp"); }

QString Werkwijze(const QString& playbridgeMap) {
    const QStringList r = {
        QStringLiteral("In de spellengenerator op onderstaande internetsite moeten bij 'Output Options' of 'Output Format' "),
        QStringLiteral("de volgende handelingen worden uitgevoerd:"),
        QStringLiteral(" -  haal vinkje weg bij 'Bidding practice'"),
        QStringLiteral(" -  zet alleen een vinkje bij 'List'"),
        QStringLiteral(" -  kies 'Compact'"),
        QStringLiteral(" -  kies eventuele voorwaarden en 'Genereer' de spellen"),
        QString(),
        QStringLiteral("Als de spelverdelingen in beeld zijn, doe dan het volgende:"),
        QStringLiteral(" -  kies 'Bestand' en daarna 'Opslaan als...'"),
        QStringLiteral(" -  kies de map: ") + playbridgeMap,
        QStringLiteral(" -  kies bij 'Opslaan als type': Tekstbestand (.txt)"),
        QStringLiteral(" -  Geef een naam aan dit bestand"),
        QStringLiteral(" -  Kies 'Opslaan'"),
        QString(),
        QStringLiteral("Het spellenbestand kan in de genoemde map worden opgehaald."),
    };
    // The empty strings become blank lines, and no line end follows the last line.
    return r.join(QStringLiteral("\r\n"));
}

}  // namespace tlm::modPlaybridge
