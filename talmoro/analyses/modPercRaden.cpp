#include "modPercRaden.h"

#include "Naampassing.h"

#include "Bestanden.h"
#include "Samenopslag.h"
#include "Getallen.h"
#include "Spelersbestand.h"
#include "Staat.h"
#include "Tekenvlak.h"
#include "Tekst.h"
#include "ZittingScan.h"
#include "modAlgemeen.h"
#include "modZitDefaults.h"
#include "modVerzamelstaat.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace modPercRaden {

namespace {

// A single-precision number as the runtime writes it: shortest form, "." as decimal point,
// no leading zero before the point.
QString prEnkel(float v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    QString t = QString::fromLatin1(buf, static_cast<qsizetype>(r.ptr - buf));
    if (t.startsWith(QStringLiteral("0."))) t.remove(0, 1);
    else if (t.startsWith(QStringLiteral("-0."))) t.remove(1, 1);
    return t;
}

}  // namespace

QString PercRaPad(const talmoro::Staat& st) {
    return tlm::PadIn(tlm::PadIn(st.ZittingenMap, st.ActieveZitting), QStringLiteral("PercRa.txt"));
}

QString PercRaParenPad(const QString& percRaPad) {
    return tlm::PadIn(QFileInfo(percRaPad).path(), QStringLiteral("PercRaParen.txt"));
}

namespace {

// The two keys of a pair, in a fixed order, so that a pair is found whichever player the
// pairs file names first.
QString prPaarSleutel(const QString& paar) {
    auto [a, b] = modVerzamelstaat::SpelerSleutels(paar);
    if (b < a) std::swap(a, b);
    return a + QStringLiteral(" - ") + b;
}

// The pairs of PercRaParen.txt by line and row; empty when there is none (or it does not read).
QHash<QPair<int, int>, QString> prOpgeslagenParen(const QString& percRaPad) {
    QHash<QPair<int, int>, QString> paren;
    const auto regels = tlm::LeesRegels(PercRaParenPad(percRaPad));
    if (!regels) return paren;
    const auto records = modVerzamelstaat::LeesRecordRegels(*regels, 3, nullptr);
    if (!records) return paren;  // a damaged list of pairs: the guesses go by their rows
    for (const auto& r : *records) {
        bool ok1 = false, ok2 = false;
        const int lijn = r.velden.at(0).trimmed().toInt(&ok1);
        const int rij = r.velden.at(1).trimmed().toInt(&ok2);
        if (ok1 && ok2 && !r.velden.at(2).trimmed().isEmpty()) paren.insert({lijn, rij}, prPaarSleutel(r.velden.at(2)));
    }
    return paren;
}

}  // namespace

bool LeesPercRa(const QString& pad, Gegevens& g, int& overgeslagen, int* vervallen) {
    overgeslagen = 0;
    if (vervallen) *vervallen = 0;
    const auto regels = tlm::LeesRegels(pad);
    if (!regels) return false;
    const auto paren = prOpgeslagenParen(pad);
    // Where each pair sits now, and the rows that a guess of its own pair has taken.
    QHash<QString, QList<QPair<int, int>>> plaatsen;
    for (int l = 1; l <= g.aantalLijnen; ++l)
        for (int k = 1; k < static_cast<int>(g.tabel[static_cast<size_t>(l)].size()); ++k)
            if (g.rij(l, k).gevuld && !g.rij(l, k).paar.isEmpty()) plaatsen[prPaarSleutel(g.rij(l, k).paar)] << qMakePair(l, k);
    QSet<QPair<int, int>> bezet;
    for (const QString& r : *regels) {
        if (r.trimmed().isEmpty()) continue;
        const QStringList v = r.split(u',');
        bool ok1 = false, ok2 = false, ok3 = false;
        int lijn = v.size() == 3 ? v[0].trimmed().toInt(&ok1) : 0;
        int rij = v.size() == 3 ? v[1].trimmed().toInt(&ok2) : 0;
        const float gok = v.size() == 3 ? v[2].trimmed().toFloat(&ok3) : 0;
        if (!ok1 || !ok2 || !ok3) {
            ++overgeslagen;   // this record only: the others still count
            continue;
        }
        if (const auto p = paren.constFind({lijn, rij}); p != paren.cend()) {
            // The pair the guess was made for: its own row now, in any line.
            const QList<QPair<int, int>> daar = plaatsen.value(*p);
            const auto vrij = std::find_if(daar.cbegin(), daar.cend(), [&](const QPair<int, int>& w) {
                return w == qMakePair(lijn, rij) || !bezet.contains(w);
            });
            const auto zelfde = std::find(daar.cbegin(), daar.cend(), qMakePair(lijn, rij));
            const auto plek = zelfde != daar.cend() ? zelfde : vrij;
            if (plek == daar.cend()) {
                if (gok != 0 && vervallen) ++*vervallen;  // that pair does not play now
                continue;
            }
            lijn = plek->first;
            rij = plek->second;
            bezet.insert(*plek);
        } else if (lijn < 1 || lijn > g.aantalLijnen || rij < 1 ||
                   rij >= static_cast<int>(g.tabel[static_cast<size_t>(lijn)].size())) {
            ++overgeslagen;
            continue;
        }
        g.rij(lijn, rij).geraden = gok;
    }
    return true;
}

bool SchrijfPercRa(const QString& pad, const Gegevens& g, QString* fout) {
    QStringList r, p;
    for (int l = 1; l <= g.aantalLijnen; ++l)
        for (int k = 1; k <= g.rijen[static_cast<size_t>(l)]; ++k) {
            const QString plaats = QString::number(l) + u',' + QString::number(k) + u',';
            r << plaats + prEnkel(g.rij(l, k).geraden);
            p << plaats + tlm::WriteTekst(k < static_cast<int>(g.tabel[static_cast<size_t>(l)].size()) && g.rij(l, k).gevuld
                                              ? g.rij(l, k).paar
                                              : QString());
        }
    return tlm::SchrijfAllesAtomair(tlm::Opslag::TalmoroPercentageRaden, {{pad, tlm::CodeerCp1252(tlm::VoegRegelsSamen(r))},
                                     {PercRaParenPad(pad), tlm::CodeerCp1252(tlm::VoegRegelsSamen(p))}},
                                    fout);
}

Gokken GokkenVan(const Gegevens& g) {
    Gokken r(g.tabel.size());
    for (size_t l = 0; l < g.tabel.size(); ++l)
        for (const Rij& rij : g.tabel[l]) r[l].push_back(rij.geraden);
    return r;
}

QString VerschilTekst(float verschil) {
    const double a = std::abs(static_cast<double>(verschil));
    return u' ' + tlm::FormatVastHalfEven(a, 4, u'.').rightJustified(7, u'0');
}

QString Sleutel(int lijn, int rij, float verschil, bool totaal) {
    const QString l = tlm::MetNullen(lijn, 2), r = tlm::MetNullen(rij, 2), d = VerschilTekst(verschil);
    return totaal ? d + QStringLiteral("___") + l + QStringLiteral("___") + r
                  : l + QStringLiteral("___") + d + QStringLiteral("___") + r;
}

Gegevens HaalParenEnUitslag(talmoro::Staat& st, bool uitslag, bool totaal, const Gokken* gokken, Uitkomst* uitkomst) {
    Gegevens g;
    const auto& lt = st.LijnTabel;
    g.aantalLijnen = std::max(0, lt.bovenRij());
    g.rijen.assign(static_cast<size_t>(g.aantalLijnen) + 1, 0);
    int grens = 0;
    for (int i = 1; i <= g.aantalLijnen; ++i) {
        int n = tlm::GeheelDeel(tlm::Val(lt.waarde(i, 3)));
        grens = std::max(grens, n);
        if (tlm::Val(lt.waarde(i, 15)) != 0) --n;
        g.rijen[static_cast<size_t>(i)] = std::max(n, 0);
        g.aantalRegels += std::max(n, 0);
    }
    g.tabel.assign(static_cast<size_t>(g.aantalLijnen) + 1, std::vector<Rij>(static_cast<size_t>(grens) + 1));

    // The real pairs of each line, in the order of the pairs file.
    const QString map = tlm::PadIn(st.ZittingenMap, st.ActieveZitting);
    const auto regels = analysescan::PaarRegels(tlm::PadIn(map, QStringLiteral("Spelers.txt")));
    for (int c = 1; c <= g.aantalLijnen && regels; ++c) {
        int rij = 0;
        const QChar letter(64 + c);
        for (const QString& item : *regels) {
            if (item.isEmpty() || item[0] != letter || tlm::IsGeenPaar(item.mid(3))) continue;
            if (++rij > grens) break;   // more pairs than the line has places: no room
            Rij& r = g.rij(c, rij);
            const int paar = tlm::GeheelDeel(tlm::Val(item.mid(1, 2)));
            r.gevuld = true;
            r.paar = item.mid(item.indexOf(u' ') + 1).trimmed();
            r.naam = modZitDefaults::PaarNaam(st, c, paar);
            r.label = QString(letter) + QString::number(paar);
        }
    }

    // The achieved percentages: the first record of each pair, its score plus correction.
    // A result file that does not read whole gives none of them.
    Uitkomst u;
    const QString percZit = modVerzamelstaat::PercZitPad(st);
    QString fout;
    if (const auto records = percZit.isEmpty() ? std::nullopt : modVerzamelstaat::LeesPercZitRecords(percZit, &fout)) {
        u.topIntegraal = modVerzamelstaat::IsTopIntegraal(*records);
        QHash<QString, float> behaald;
        for (const auto& r : *records) {
            const QStringList& rec = r.velden;
            if (behaald.contains(rec.at(2))) continue;
            float score = static_cast<float>(tlm::LeesDecimaal(rec.at(4)));
            if (score > 1000) score -= 10000;   // a Butler score
            // The correction as the correction window stores it: "+1,5".
            behaald.insert(rec.at(2), score + static_cast<float>(tlm::LeesDecimaal(rec.at(6))));
        }
        QStringList zonder;  // the pairs of the session the result has no record of
        for (int l = 1; l <= g.aantalLijnen; ++l)
            for (Rij& r : g.tabel[static_cast<size_t>(l)]) {
                if (!r.gevuld) continue;
                if (behaald.contains(r.label)) r.behaald = behaald.value(r.label);
                else zonder << r.label;
            }
        // A result that lacks a pair of the session is not the session's result: none of the
        // pairs is ranked on it (a pair at 0 would stand first).
        if (uitslag && !zonder.isEmpty())
            u.uitslagFout = QStringLiteral("De zittinguitslag '") + QDir::toNativeSeparators(percZit) +
                            QStringLiteral("' heeft geen uitslag van ") +
                            (zonder.size() == 1 ? QStringLiteral("paar ") : QStringLiteral("de paren ")) +
                            zonder.join(QStringLiteral(", ")) +
                            QStringLiteral(": de geraden percentages kunnen niet worden vergeleken.\n\nMaak de "
                                           "zittinguitslag opnieuw (stap 7, 'Zittinguitslag').");
    } else if (percZit.isEmpty() || !tlm::BestaatIets(percZit)) {
        u.uitslagFout = QStringLiteral("Van deze zitting is nog geen uitslag berekend: de geraden percentages kunnen nog "
                                       "niet worden vergeleken.\n\nMaak eerst de zittinguitslag (stap 7, 'Zittinguitslag').");
    } else {
        u.uitslagFout = QStringLiteral("De zittinguitslag is niet te lezen: de geraden percentages kunnen niet worden "
                                       "vergeleken.\n") + fout;
    }

    if (gokken) {
        for (size_t l = 0; l < g.tabel.size() && l < gokken->size(); ++l)
            for (size_t k = 0; k < g.tabel[l].size() && k < (*gokken)[l].size(); ++k) g.tabel[l][k].geraden = (*gokken)[l][k];
        u.percRaGelezen = true;
    } else {
        u.percRaGelezen = LeesPercRa(PercRaPad(st), g, u.overgeslagen, &u.vervallen);
    }
    if (uitkomst) *uitkomst = u;

    for (int l = 1; l <= g.aantalLijnen; ++l)
        for (int k = 1; k <= g.rijen[static_cast<size_t>(l)] && k <= grens; ++k) {
            Rij& r = g.rij(l, k);
            r.verschil = r.behaald ? r.geraden - *r.behaald : 0.0f;
            if (uitslag && r.gevuld) g.sleutels << Sleutel(l, k, r.verschil, totaal);
        }
    g.sleutels.sort();
    return g;
}

std::optional<QChar> Toets(const QString& tekst, int positie, QChar c) {
    // Either sign types the machine's decimal sign.
    const QChar dec = tlm::SysteemDecimaalTeken();
    if (c == u'.' || c == u',') c = dec;
    if (c == u'0') return positie > 0 ? std::optional<QChar>(c) : std::nullopt;
    if (c == u'\b' || (c >= u'1' && c <= u'9') || c == dec) return c;
    // Any other character is kept as typed: a text that is not one number is marked and
    // refused when the guesses are saved, never read as another number.
    (void)tekst;
    return c.isPrint() ? std::optional<QChar>(c) : std::nullopt;
}

std::optional<float> LeesGok(const QString& tekst) {
    const QString t = tekst.trimmed();
    if (t.isEmpty()) return 0.0f;
    // One number: digits with at most one decimal sign, nothing else ("5 5", "55,,5",
    // "1.000,5" and "1e2" are none).
    static const QRegularExpression getal(QStringLiteral("^(?:[0-9]+(?:[.,][0-9]*)?|[.,][0-9]+)$"));
    if (!getal.match(t).hasMatch()) return std::nullopt;
    bool ok = false;
    const float v = QString(t).replace(u',', u'.').toFloat(&ok);
    if (!ok) return std::nullopt;
    return v;
}

QString GokTekst(float v) {
    if (v == 0) return QString();
    const QChar dec = tlm::SysteemDecimaalTeken();
    QString t = prEnkel(v).replace(u'.', dec);
    return t.startsWith(dec) ? u'0' + t : t;
}

// --- The pages.

namespace {

constexpr double kPrLinks = 18, kPrBreedte = 174, kPrKop = 15, kPrBand = 30, kPrRij = 4.7, kPrReserve = 17;
constexpr double kPrEerste = 38;

double prX(const std::vector<double>& k, int c) { return kPrLinks + k[static_cast<size_t>(c)]; }

void prMidden(tlm::Tekenvlak& v, const std::vector<double>& k, int a, int b, double y, const QString& t) {
    v.tekstInKolom(prX(k, a), k[static_cast<size_t>(b)] - k[static_cast<size_t>(a)], y, t);
}

void prRechts(tlm::Tekenvlak& v, const std::vector<double>& k, int b, double y, const QString& t) {
    v.tekst(prX(k, b) - 2, y, t, tlm::Uitlijning::Rechts);
}

void prLijn(tlm::Tekenvlak& v, double y) { v.lijn(kPrLinks, y, kPrLinks + kPrBreedte, y); }

// The name in its column: narrower, smaller, or cut per player, never over the next column.
void prNaam(tlm::Tekenvlak& v, double x, double y, const QString& naam, double grens) {
    tlm::TekenPassend(v, x, grens, y, naam);
}

void prPaginakop(tlm::Tekenvlak& v, const Opmaak& o) {
    v.vulRechthoek(kPrLinks, 26.3, kPrBreedte, 0.4, Qt::black);
    v.zetLettertype({QStringLiteral("Arial"), 14, true});
    QString titel = o.uitslag ? QStringLiteral("Zittinguitslag 'Percentage raden'")
                              : QStringLiteral("Zittingdeelnemers 'Percentage raden'");
    if (o.topInt) titel += QStringLiteral(" (TopInt)");
    v.tekst(19, kPrKop, titel);
    v.zetLettertype({QStringLiteral("Arial"), 10});
    v.tekstInKolom(kPrLinks, kPrBreedte, 22, o.titelSessie);
    v.zetLettertype({QStringLiteral("Arial"), 8});
    v.tekst(191, 17, o.club, tlm::Uitlijning::Rechts);
}

void prKopbalk(tlm::Tekenvlak& v, const Opmaak& o, const std::vector<double>& k) {
    v.vulRechthoek(kPrLinks, kPrBand, kPrBreedte, 8, QColor(192, 192, 192));
    v.zetLettertype({QStringLiteral("Arial"), 10, true});
    const double y1 = kPrBand, y2 = 33.5;
    if (!o.uitslag) {
        prMidden(v, k, 1, 2, y1, QStringLiteral("Paar"));
        prMidden(v, k, 3, 4, y1, QStringLiteral("Noteer hier de"));
        prMidden(v, k, 1, 2, y2, QStringLiteral("nr"));
        v.tekst(prX(k, 2), y2, QStringLiteral("Paar"));
        prMidden(v, k, 3, 4, y2, QStringLiteral("geraden percentages"));
    } else {
        prMidden(v, k, 2, 3, y1, QStringLiteral("Paar"));
        prMidden(v, k, 4, 5, y1, QStringLiteral("Geraden"));
        prMidden(v, k, 5, 6, y1, QStringLiteral("Behaald"));
        prMidden(v, k, 6, 7, y1, QStringLiteral("Verschil"));
        prMidden(v, k, 1, 2, y2, QStringLiteral("Rang"));
        prMidden(v, k, 2, 3, y2, QStringLiteral("nr"));
        for (int c = 4; c <= 6; ++c) prMidden(v, k, c, c + 1, y2, QStringLiteral("%"));
    }
    v.zetLettertype({QStringLiteral("Arial"), 8});
}

}  // namespace

std::vector<double> Kolommen(bool uitslag) {
    if (uitslag) return {0, 0, 15, 27, 107, 125, 143, 161, 174};
    return {0, 0, 15, 95, 111, 111, 111, 111, 174};
}

double SchermHoogte(const Gegevens& g, const Opmaak&) {
    return kPrRij * (g.aantalLijnen - 1) + kPrKop + 15 + 8 + kPrReserve + kPrRij * g.aantalRegels;
}

void TekenOverzicht(tlm::Tekenvlak& v, const Gegevens& g, const Opmaak& o,
                    const std::function<void(int, int, double)>& invulRij) {
    const std::vector<double> k = Kolommen(o.uitslag);
    const bool papier = v.opPapier();
    const int dec = o.vierDecimalen ? 4 : 2;
    const auto getal = [&](double x) { return tlm::FormatVast(x, dec, o.decimaal); };
    // The name's room: up to the next column (in the fill-in form up to the guess box, which
    // begins 2 mm before its column), a millimetre free.
    const double naamGrens = o.uitslag ? k[4] - k[3] - 1 : k[3] - k[2] - 3;
    double y = 0;
    bool begonnen = false;
    int positie = 0, lijnTeller = 0;
    const auto nieuweKop = [&] {
        if (begonnen) v.nieuwePagina();
        begonnen = true;
        prPaginakop(v, o);
        prKopbalk(v, o, k);
        v.zetKleur(Qt::black);
        prLijn(v, kPrEerste);
        y = kPrEerste;
    };
    for (int l = 1; l <= g.aantalLijnen; ++l) {
        if (g.rijen[static_cast<size_t>(l)] == 0) continue;
        ++lijnTeller;
        if (!papier && (!o.uitslag || !o.totaal) && lijnTeller > 1 && begonnen) {
            y += kPrRij;
            prLijn(v, y + kPrRij);
        }
        bool eersteVanLijn = true;
        int rang = 0;
        const int grens = std::min<int>(g.rijen[static_cast<size_t>(l)], static_cast<int>(g.tabel[static_cast<size_t>(l)].size()) - 1);
        for (int r = 1; r <= grens; ++r) {
            if (!g.rij(l, r).gevuld) continue;
            // The bottom of the row before: beyond it no row fits on the paper.
            const bool vol = begonnen && y + kPrRij > 297 - kPrReserve - 2 * kPrRij;
            y += kPrRij;
            if (!papier) {
                if (!begonnen) nieuweKop();
            } else if ((!o.uitslag || !o.totaal) ? (eersteVanLijn || vol) : (!begonnen || vol)) {
                nieuweKop();
            }
            eersteVanLijn = false;
            v.zetKleur(Qt::black);
            if (!o.uitslag) {
                const Rij& rij = g.rij(l, r);
                v.zetLettertype({QStringLiteral("Arial"), 10});
                const double t = v.midden(y, kPrRij);
                v.tekst(kPrLinks + k[1] + 2, t, rij.label);
                prNaam(v, prX(k, 2), v.midden(y, kPrRij), rij.naam, naamGrens);
                v.zetLettertype({QStringLiteral("Arial"), 10});
                if (rij.geraden != 0) prMidden(v, k, 3, 4, t, GokTekst(rij.geraden));
                // The guess box's sides, on the screen round the box that takes the guess.
                v.lijn(prX(k, 3) - 2, y, prX(k, 3) - 2, y + kPrRij);
                v.lijn(prX(k, 4) + 2, y, prX(k, 4) + 2, y + kPrRij);
                if (papier) prLijn(v, y);
                else if (invulRij) invulRij(l, r, t);
                prLijn(v, y + kPrRij);
                continue;
            }
            // The ranking: the key at this position names the row (and the line).
            if (positie >= g.sleutels.size()) continue;
            const QString s = g.sleutels[positie++];
            ++rang;
            const int toonRij = s.right(2).toInt();
            const int toonLijn = o.totaal ? s.right(7).left(2).toInt() : l;
            const Rij& rij = g.rij(toonLijn, toonRij);
            v.zetLettertype({QStringLiteral("Arial"), 10, true});
            const double t = v.midden(y, kPrRij);
            prMidden(v, k, 1, 2, t, QString::number(o.totaal ? positie : rang));
            v.zetLettertype({QStringLiteral("Arial"), 10});
            v.tekst(prX(k, 2) + 2, t, rij.label);
            prNaam(v, prX(k, 3), t, rij.naam, naamGrens);
            prRechts(v, k, 5, t, getal(rij.geraden));
            if (rij.behaald) prRechts(v, k, 6, t, getal(*rij.behaald));
            v.zetVet(true);
            prRechts(v, k, 7, t, getal(rij.verschil));
            v.zetLettertype({QStringLiteral("Arial"), 10});
            prLijn(v, y + kPrRij);
            for (int c : {1, 2, 4, 5, 6, 7, 8}) v.lijn(prX(k, c), y, prX(k, c), y + kPrRij);
        }
    }
}

}  // namespace modPercRaden
