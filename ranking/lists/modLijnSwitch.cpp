/*
 * Turns the stored pair records into a chart of the line a pair played in per session, and draws
 * it page by page. Lees filters the records, takes the session range from them and sorts the rows;
 * AantalBladen and TekenBlad then work from the Overzicht it returns. While drawing, rijen gives
 * the order and the names, but the coloured cells are looked up again in entries, so the two have
 * to come from the same Lees call.
 */
#include "modLijnSwitch.h"

#include "MiddenOfPassend.h"
#include "Naampassing.h"

#include "Bestanden.h"
#include "Getal.h"
#include "Getallen.h"
#include "RankStaat.h"
#include "Recordbestand.h"
#include "Tekenvlak.h"
#include "Tekst.h"
#include "modKampioen.h"

#include <QDate>
#include <QLocale>

#include <algorithm>
#include <map>

namespace ranking::modLijnSwitch {

namespace {

QColor Kleur(QChar lijn) {
    static const int rgb[7][3] = {{253, 40, 0}, {0, 160, 255}, {255, 255, 0}, {255, 164, 0},
                                  {0, 255, 0},  {255, 0, 255}, {0, 255, 255}};
    const int i = lijn.unicode() - 'A';
    if (i < 0 || i > 6) return QColor(160, 160, 160);  // lines beyond G in grey
    return QColor(rgb[i][0], rgb[i][1], rgb[i][2]);
}

// In "100001 - 100002,ZITB06" the pair fills positions 0 to 14, the comma 15, ZIT 16 to 18 and the
// line letter 19, so the number starts at 20 and gives 6.
int SessieNr(const QString& entry) { return static_cast<int>(LeidendGetal(entry.mid(20))); }

}  // namespace

// A missing file and a damaged one both return with gelezen false, but for a missing file fout
// stays empty. Without entries hoogste and laagste keep their start values 0 and 1000.
Overzicht Lees(const RankStaat& st, const QString& pad, const QString* vaste) {
    Overzicht o;
    if (!tlm::BestaatBestand(pad)) return o;
    // A pair file that does not read whole shows nothing: a chart of the records before the
    // damaged one would lose the later sessions without a word.
    const auto recs = LeesRankZitPa(pad, &o.fout);
    if (!recs) return o;
    o.gelezen = true;
    for (const ZitPaar& z : *recs) {
        if (z.paar.isEmpty()) continue;
        const QString k1 = z.paar.left(6), k2 = z.paar.right(6);
        // Either order of the two players matches: a record "100003 - 100004" passes on a fixed
        // pair "100004-100003".
        if (vaste && !vaste->contains(k2 + u'-' + k1) && !vaste->contains(k1 + u'-' + k2)) continue;
        o.entries << z.paar + u',' + z.code;
    }
    // Per pair: its sessions per line; listed once, under the first line it played in.
    std::map<QString, std::map<QChar, int>> perPaar;
    QStringList volgorde;
    for (const QString& e : o.entries) {
        const QString paar = e.left(15);
        const int nr = SessieNr(e);
        // The range is taken before the line letter is looked at, so a session marked "-" widens
        // the chart although it gets no colour.
        o.hoogste = std::max(o.hoogste, nr);
        o.laagste = std::min(o.laagste, nr);
        // This test must stay ahead of perPaar[paar] below, which creates the key; after it no
        // pair would reach volgorde.
        if (!perPaar.count(paar)) volgorde << paar;
        const QChar lijn = e.size() > 19 ? e[19] : QChar(u'-');
        auto& tel = perPaar[paar];
        if (lijn != u'-') ++tel[lijn];
    }
    struct Sort {
        QString sleutel;
        Rij rij;
    };
    std::vector<Sort> lijst;
    for (const QString& paar : volgorde) {
        const auto& tel = perPaar[paar];
        if (tel.empty()) continue;
        // The map is ordered by letter, so this is the lowest line and not the earliest: a pair
        // with B06, B07, B08 and A09 is listed under A with a count of 1.
        const auto eerste = tel.begin();
        const auto naam = [&](const QString& k) { return st.naam(static_cast<int>(LeidendGetal(k))); };
        const QString n1 = paar.left(6) == u"000000" ? QString() : naam(paar.left(6));
        const QString n2 = paar.right(6) == u"000000" ? QString() : naam(paar.right(6));
        const QString sorteer = n1.mid(n1.lastIndexOf(u' ') + 1);
        Rij r{paar, n1 + QStringLiteral(" - ") + n2, eerste->first, eerste->second};
        // Subtracting from 1000 makes text order put the most sessions first: 2 sessions give 998
        // and 1 gives 999. The keys at the end settle equal surnames.
        lijst.push_back({QString(eerste->first) + u',' + tlm::MetNullen(1000 - eerste->second, 3) + u',' + sorteer + u',' + paar, r});
    }
    std::stable_sort(lijst.begin(), lijst.end(),
                     [](const Sort& a, const Sort& b) { return a.sleutel.compare(b.sleutel, Qt::CaseInsensitive) < 0; });
    for (auto& s : lijst) o.rijen.push_back(s.rij);
    return o;
}

// Rounds up: in portrait 50 rows give 49 / 50 + 1 = 1 and 51 give 2. An empty chart still has one
// page, as -1 / 50 truncates to 0.
int AantalBladen(const Overzicht& o, const Opmaak& m) {
    return (static_cast<int>(o.rijen.size()) - 1) / m.rijenPerBlad() + 1;
}

void TekenBlad(tlm::Tekenvlak& v, const RankStaat& st, const Overzicht& o, const Opmaak& m, int blad) {
    const double breed = m.liggend ? 297 : 210;
    const double lm = 15, bm = m.liggend ? 10 : 15;
    const QColor rand(50, 50, 50);
    v.zetLettertype({QStringLiteral("Arial"), 14});
    v.tekst(lm, bm, QStringLiteral("Overzicht van Lijnwisselingen (zgn. prom/degr)."));
    const double y1 = bm + v.tekstHoogte();
    v.zetLettertype({QStringLiteral("Arial"), 10});
    // The club's name at the left, the date at the right, the session's name centred when it
    // clears both, else in the room between them.
    const QLocale nl(QLocale::Dutch, QLocale::Netherlands);
    QString maand = nl.monthName(QDate::currentDate().month(), QLocale::ShortFormat);
    if (maand.endsWith(u'.')) maand.chop(1);
    const QString datum =
        QStringLiteral("%1 %2 %3").arg(QDate::currentDate().day()).arg(maand.left(3)).arg(QDate::currentDate().year());
    const double rechts = v.tekst(breed - lm, y1, datum, tlm::Uitlijning::Rechts) - v.tekstBreedte(datum) - 2;
    const auto club = tlm::TekenPassend(v, lm, (breed - 2 * lm) / 3, y1, st.ClubNaam);
    const double links = lm + tlm::Breedte(v, club) + 2;
    const QString sessie = QStringLiteral("Rankingsessie:  ") + st.SessieNaam;
    MiddenOfPassend(v, 0, breed, links, rechts, y1, sessie, tlm::Uitlijning::Midden);
    v.zetLijndikte(0.5);
    v.lijn(lm, bm + 11, breed - lm, bm + 11);
    v.zetLijndikte(0.2);
    const double y0 = bm + 11 + 3;
    // Legend of lines A to D.
    v.tekst(lm + 8 + 3, v.midden(y0, 4.8), QStringLiteral("Lijn: "));
    for (int k = 1; k <= 4; ++k) {
        const double x = lm + 19 + (k - 1) * 6.8;
        v.vulRechthoek(x, y0, 4.8, 4.8, Kleur(QChar(u'A' + k - 1)));
        v.zetKleur(rand);
        v.rechthoek(x, y0, 4.8, 4.8);
        v.zetKleur(Qt::black);
        v.tekstInKolom(x, 4.8, v.midden(y0, 4.8), QString(QChar(u'A' + k - 1)));
    }
    // Session headings from the first stored session on; the cells narrower where that many
    // would not fit on the paper.
    const int n = o.kolommen();
    // Portrait leaves 210 - 30 - 78 = 102 mm, so 20 sessions keep a width of 5 mm and 30 shrink to
    // 3.4 mm. The max keeps the divisor positive when nothing was read and kolommen() is -999.
    const double vakBreedte = std::min(m.vakBreedte, (breed - 2 * lm - 78) / std::max(n, 1));
    v.zetPunten(8);
    for (int z = 0; z < n; ++z) {
        const double x = lm + 78 + z * vakBreedte;
        v.vulRechthoek(x, y0, vakBreedte, 8, QColor(200, 200, 200));
        v.zetKleur(rand);
        v.rechthoek(x, y0, vakBreedte, 8);
        v.zetKleur(Qt::black);
        v.tekstInKolom(x, vakBreedte, y0, QStringLiteral("zit"));
        v.tekstInKolom(x, vakBreedte, y0 + 3.8, QString::number(o.laagste + z - modKampioen::StartScores(st)));
    }
    v.zetPunten(10);
    const int per = m.rijenPerBlad();
    const int van = (blad - 1) * per;
    const int tot = std::min<int>(van + per, static_cast<int>(o.rijen.size()));
    for (int i = van; i < tot; ++i) {
        const Rij& r = o.rijen[static_cast<size_t>(i)];
        // In portrait 50 rows end at 15 + 14 + 8 + 240 = 277 of the 297 mm, in landscape 35 rows
        // end at 200 of the 210 mm; taller rows need a lower rijenPerBlad.
        const double y = y0 + 8 + (i - van) * 4.8;
        v.zetKleur(rand);
        v.rechthoek(lm, y, 78 + n * vakBreedte, 4.8);
        for (double x : {8.0, 78.0}) v.lijn(lm + x, y, lm + x, y + 4.8);
        for (int k = 1; k <= n; ++k) v.lijn(lm + 78 + k * vakBreedte, y, lm + 78 + k * vakBreedte, y + 4.8);
        v.zetKleur(Qt::black);
        v.tekstInKolom(lm, 8, v.midden(y, 4.8), QString::number(i + 1));
        // The pair fits its column: narrower, smaller, then each player cut to half the room.
        tlm::TekenPassend(v, lm + 8 + 1, 70 - 2, v.midden(y, 4.8), r.namen, tlm::Passing{.naam = true});
        // The full entries list is scanned for each row. When a pair has two records for one
        // session, the later one in the file paints over the earlier.
        for (const QString& e : o.entries) {
            if (!e.startsWith(r.paar)) continue;
            const QChar lijn = e.size() > 19 ? e[19] : QChar(u'-');
            if (lijn == u'-') continue;
            const double x = lm + 78 + (SessieNr(e) - o.laagste) * vakBreedte;
            v.vulRechthoek(x, y, vakBreedte, 4.8, Kleur(lijn));
            v.zetKleur(rand);
            v.rechthoek(x, y, vakBreedte, 4.8);
            v.zetKleur(Qt::black);
        }
    }
}

}  // namespace ranking::modLijnSwitch
