#include "modCompstand.h"

#include "modVerzamelstaat.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Melding.h"
#include "Namen.h"
#include "Spelersbestand.h"
#include "Staat.h"
#include "Tekst.h"
#include "ZitdataBestand.h"
#include "modComp.h"
#include "modZitDefaults.h"

#include <QDir>
#include <QRegularExpression>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <vector>

namespace modCompstand {

using talmoro::TekstTabel;

QString EnkelTekst(float v, QChar decimaalTeken) {
    QString t = QString::number(static_cast<double>(v), 'g', 7);
    if (t.contains(u'e')) t = QString::number(static_cast<double>(v), 'f', 6);
    t.replace(u'.', decimaalTeken);
    return t;
}

bool LeesCel(const QString& tekst, float* v) {
    QString t = tekst.trimmed();
    t.replace(u',', u'.');
    bool ok = false;
    const double d = QLocale::c().toDouble(t, &ok);
    if (ok && v) *v = static_cast<float>(d);
    return ok;
}

namespace {

// The keys of a session record's pair text "100001 - 100002".
QStringList compstandSleutels(const QString& paar) {
    const auto [een, twee] = tlm::SplitsPaarNaam(paar);
    return tlm::HeeftPaarStreep(paar) ? QStringList{een, twee} : QStringList{een};
}

QStringList compstandParenRegels(const QString& inhoud) {
    QStringList r;
    for (const QString& regel : tlm::SplitsRegels(inhoud)) {
        const QString t = regel.trimmed();
        if (t.isEmpty() || t.startsWith(u'#')) continue;
        r << regel;
    }
    return r;
}

// The places of the round (CorrectieTabel, rows read from RondeSpelers.txt) that the
// session's result `pz` has no record of, by line: "lijn B (B1 t/m B8)". Only a place at
// which the session seated a pair needs one. A place the session's own line table
// (Zitting-N/Zitdata.txt) does not hold is not looked for, nor the line's absent pair (its
// column 15), nor a place whose line in the session's pairs file (Zitting-N/Spelers.txt) is no
// pair ("A08 0 - 0", "A08 STILZIT", an empty place): that pair did not play that evening.
// When a table or file does not read, what it would say is not known and the place is looked
// for. `mist` holds the places the pairs file seats (or, when it does not read, every place
// looked for), `nietGenoemd` those the pairs file reads but holds no line of: either is not
// the session's whole result.
struct CompstandOntbrekend {
    QString mist, nietGenoemd;
    bool isEmpty() const { return mist.isEmpty() && nietGenoemd.isEmpty(); }
};
QString compstandPerLijn(QMap<QChar, std::vector<int>>& weg) {
    QStringList delen;
    for (auto it = weg.begin(); it != weg.end(); ++it) {
        std::vector<int>& paren = it.value();
        std::sort(paren.begin(), paren.end());
        delen << QStringLiteral("lijn ") + it.key() + QStringLiteral(" (") + modZitDefaults::ParenReeksen(it.key(), paren, 1) +
                     u')';
    }
    return delen.join(QStringLiteral(", "));
}
CompstandOntbrekend compstandOntbrekendeRecords(const TekstTabel& t, const TekstTabel& pz, const QString& zittingMap) {
    const auto zitdata = tlm::LeesTekstBestand(tlm::PadIn(zittingMap, QStringLiteral("Zitdata.txt")));
    const tlm::LijnTabelGelezen lijnen = zitdata ? tlm::LeesLijnTabel(*zitdata) : tlm::LijnTabelGelezen{};
    // The places of the session's pairs file ("A4"), and whether each seats a pair.
    const auto spelers = tlm::LeesTekstBestand(tlm::PadIn(zittingMap, QStringLiteral("Spelers.txt")));
    QMap<QString, bool> geplaatst;
    if (spelers)
        for (const QString& item : tlm::PaarItems(*spelers)) {
            bool ok = false;
            const int p = item.mid(1, 2).trimmed().toInt(&ok);
            if (!ok || p < 1) continue;
            const qsizetype blank = item.indexOf(u' ');
            const QString code = item.left(1).toUpper() + QString::number(p);
            geplaatst[code] = geplaatst.value(code) || !tlm::IsGeenPaar(blank < 0 ? QString() : item.mid(blank + 1));
        }
    QSet<QString> codes;
    for (int j = 1; j <= pz.bovenRij(); ++j) codes.insert(pz(j, 3).trimmed());
    QMap<QChar, std::vector<int>> weg, nietGenoemd;
    for (int i = 1; i <= t.bovenRij(); ++i) {
        const QString letter = t(i, 2).trimmed().toUpper();
        bool ok = false;
        const int p = t(i, 3).trimmed().toInt(&ok);
        if (letter.size() != 1 || !ok || p < 1) continue;
        const QString code = letter + QString::number(p);
        if (codes.contains(code)) continue;
        if (lijnen.ok) {
            const int l = letter[0].unicode() - u'A' + 1;
            if (l < 1 || l > lijnen.tabel.bovenRij()) continue;
            if (p > tlm::GeheelDeel(tlm::Val(lijnen.tabel.waarde(l, 3)))) continue;
            if (p == tlm::GeheelDeel(tlm::Val(lijnen.tabel.waarde(l, 15)))) continue;  // the line's absent pair
        }
        if (!spelers) weg[letter[0]].push_back(p);
        else if (!geplaatst.contains(code)) nietGenoemd[letter[0]].push_back(p);
        else if (geplaatst.value(code)) weg[letter[0]].push_back(p);
    }
    return {compstandPerLijn(weg), compstandPerLijn(nietGenoemd)};
}

float compstandCel(const TekstTabel& t, int r, int k, bool* ok) {
    float v = 0;
    *ok = LeesCel(t.waarde(r, k), &v);
    return v;
}

}  // namespace

namespace {
// Why the round's pairs file does not read whole: a line that is no pair ("A01 100001 -
// 100002"), or a line of the round (its Rondedata.txt) with fewer or more pairs than it
// has. Empty when it reads whole.
QString compstandParenFout(const QString& pad, const QString& inhoud) {
    static const QRegularExpression paar(QStringLiteral("^[A-Z][0-9]{2}\\s+[0-9]+\\s*-\\s*[0-9]+$"));
    const QStringList regels = tlm::SplitsRegels(inhoud);
    QMap<QChar, int> perLijn;
    for (qsizetype i = 0; i < regels.size(); ++i) {
        QString regel = regels.at(i);
        if (const qsizetype hekje = regel.indexOf(u'#'); hekje >= 0) regel.truncate(hekje);  // a comment
        // The entries of the line, as the item reader takes them (a comma ends one).
        for (const QString& item : regel.split(u',')) {
            const QString t = item.trimmed();
            if (t.isEmpty()) continue;
            if (!paar.match(t).hasMatch())
                return QStringLiteral("regel ") + QString::number(i + 1) + QStringLiteral(" ('") + t + QStringLiteral("') is geen paar");
            ++perLijn[t.at(0)];
        }
    }
    const auto rondedata = tlm::LeesTekstBestand(tlm::PadIn(QFileInfo(pad).path(), QStringLiteral("Rondedata.txt")));
    const tlm::LijnTabelGelezen lijnen = rondedata ? tlm::LeesLijnTabel(*rondedata) : tlm::LijnTabelGelezen{};
    if (!lijnen.ok) return QString();  // the round's line table says nothing then
    for (int l = 1; l <= lijnen.tabel.bovenRij(); ++l) {
        const QChar letter(static_cast<char16_t>(64 + l));
        const int n = tlm::GeheelDeel(tlm::Val(lijnen.tabel.waarde(l, 3)));
        if (n > 0 && perLijn.value(letter) != n)
            return QStringLiteral("lijn ") + letter + QStringLiteral(" heeft ") + QString::number(perLijn.value(letter)) +
                   QStringLiteral(" paren, de ronde ") + QString::number(n);
    }
    return QString();
}
}  // namespace

bool LeesRondeParen(Staat& st, const QString& pad) {
    st.RondeParenFout = 0;
    const auto inhoud = tlm::LeesTekstBestand(pad);
    if (!inhoud) return false;
    // A pairs file cut short, or without a pair of the round, makes no overview: its pairs
    // would stand without their scores.
    if (const QString fout = compstandParenFout(pad, *inhoud); !fout.isEmpty()) {
        st.LeesStatus = 1;
        st.meldingen().waarschuwing(QStringLiteral("De paren van Ronde-") + QString::number(st.ActCompRonde) +
                                    QStringLiteral(" zijn niet te lezen: ") + QDir::toNativeSeparators(pad) +
                                    QStringLiteral(", ") + fout +
                                    QStringLiteral(".\r\n\r\nEr kan derhalve geen competitieoverzicht worden gemaakt."));
        return false;
    }
    tlm::ItemLezer lz(compstandParenRegels(*inhoud).join(QStringLiteral("\r\n")));
    int i = 0;
    while (!lz.eindeBestand()) {
        const auto item = lz.volgende();
        if (!item) break;
        const QString w = item->trimmed();
        if (w.isEmpty()) continue;
        ++i;
        if (i > st.CorrectieTabel.bovenRij()) break;
        auto& t = st.CorrectieTabel;
        t(i, 1) = QString::number(i);
        t(i, 2) = w.left(1);
        t(i, 3) = w.mid(1, 2);
        const int spatie = w.indexOf(u' ');
        const QString rest = spatie < 0 ? QString() : w.mid(spatie + 1).trimmed();
        const auto [een, twee] = tlm::SplitsPaarNaam(rest);
        t(i, 4) = een;
        t(i, 5) = twee;
        for (const int k : {4, 5})
            if (t(i, k) == QLatin1String("0") || t(i, k) == QLatin1String("230")) st.RondeParenFout = 1;
        if (st.RondeParenFout) break;
    }
    if (st.RondeParenFout)
        st.meldingen().waarschuwing(QStringLiteral("Van sommige Competitie-Paren zijn geen spelernamen opgegeven. \r\n\r\n"
                                                   "Er kan derhalve geen competitieoverzicht worden gemaakt."));
    return st.RondeParenFout == 0;
}

bool LeesPercZit(Staat& st, const QString& pad, int zitting) {
    st.LeesStatus = 0;
    st.PercZitSoort = {};
    const auto inhoud = tlm::LeesTekstBestand(pad);
    if (!inhoud) {
        st.LeesStatus = 1;
        st.PercZitTabel.maak(0, 0);
        st.meldingen().waarschuwing(QStringLiteral("Van Ronde-") + QString::number(st.ActCompRonde) +
                                    QStringLiteral(" Zitting-") + QString::number(zitting) +
                                    QStringLiteral(" is geen uitslag bekend!"));
        return false;
    }
    // One record of seven fields per line; a record that does not read (cut inside a field
    // too) is named with its line.
    QString fout;
    std::vector<QStringList> records;
    int regel = 0;
    bool afgebroken = false;
    if (const auto gelezen = modVerzamelstaat::LeesRecordRegels(tlm::SplitsRegels(*inhoud), 7, nullptr, 0, &regel, &afgebroken);
        !gelezen) {
        fout = QStringLiteral("regel ") + QString::number(regel) +
               (afgebroken ? QStringLiteral(" is afgebroken midden in een veld.")
                           : QStringLiteral(" heeft niet de 7 velden van een uitslag."));
    } else {
        st.PercZitSoort = {modVerzamelstaat::IsTopIntegraal(*gelezen), modVerzamelstaat::LijnenVan(*gelezen)};
        for (const auto& r : *gelezen) {
            const QStringList& rec = r.velden;
            float v = 0;
            bool geheel = true;
            if (!rec.at(5).trimmed().isEmpty()) rec.at(5).trimmed().toInt(&geheel);
            if (!LeesCel(rec.at(4), &v) || !geheel) {
                fout = QStringLiteral("regel ") + QString::number(r.regel) +
                       QStringLiteral(" heeft geen geldige score of geen geldig aantal spellen.");
                break;
            }
            records.push_back(rec);
        }
    }
    if (!fout.isEmpty()) {
        st.LeesStatus = 1;
        st.PercZitTabel.maak(0, 0);
        st.PercZitSoort = {};
        st.meldingen().waarschuwing(QStringLiteral("De uitslag van Ronde-") + QString::number(st.ActCompRonde) +
                                    QStringLiteral(" Zitting-") + QString::number(zitting) +
                                    QStringLiteral(" is beschadigd:\r\n") + QDir::toNativeSeparators(pad) +
                                    QStringLiteral(", ") + fout);
        return false;
    }
    TekstTabel t(static_cast<int>(records.size()), 7);
    for (int k = 1; k <= static_cast<int>(records.size()); ++k) {
        for (int f = 1; f <= 7; ++f) t(k, f) = records[k - 1].at(f - 1);
        float v = 0;
        LeesCel(t(k, 5), &v);
        if (v > 1000) v -= 10000;
        t(k, 5) = EnkelTekst(v, st.DecimaalTeken);
    }
    st.PercZitTabel = std::move(t);
    return true;
}

namespace {
// The message for a session whose result file holds the other kind of result than the
// competition counts: which kind it holds, what the competition counts for it, and how the
// session gets the other.
QString compstandAndereSoortTekst(const Staat& st, int zitting, const talmoro::ZitUitslagSoort& soort) {
    const QString sessie = QStringLiteral("De uitslag van Ronde-") + QString::number(st.ActCompRonde) +
                           QStringLiteral(" Zitting-") + QString::number(zitting);
    if (soort.topIntegraal)
        return sessie + QStringLiteral(" is de topintegraal-uitslag") +
               (soort.lijnen.isEmpty() ? QString() : QStringLiteral(" van de groep ") + soort.lijnen) +
               QStringLiteral(", terwijl de competitie niet topintegraal is: de competitie telt voor deze zitting de "
                              "percentages van de groep.\r\n\r\nWilt u de uitslag per lijn, haal dan in die zitting het "
                              "vinkje 'Topintegraal uitslag' weg.");
    return sessie + QStringLiteral(" is de uitslag per lijn, terwijl de competitie topintegraal is: de competitie telt "
                                   "voor deze zitting de percentages per lijn.\r\n\r\nWilt u de topintegraal-uitslag, "
                                   "zet dan in die zitting het vinkje 'Topintegraal uitslag' aan.");
}
}  // namespace

void BouwCompOverzicht(Staat& st) {
    st.CorrectieTabelVolledig = false;
    const int z = std::max(st.ActCompZitting, 0);
    st.ZitUitslagSoorten.assign(static_cast<size_t>(z) + 1, {});
    const auto ronde = modComp::ActieveRondeMap(st);
    const QString paren = ronde ? tlm::PadIn(*ronde, QStringLiteral("RondeSpelers.txt")) : QString();
    const auto inhoud = ronde ? tlm::LeesTekstBestand(paren) : std::nullopt;
    const int p = inhoud ? static_cast<int>(compstandParenRegels(*inhoud).size()) : 0;
    st.CorrectieTabel.maak(p, 3 * z + 7);
    st.BumsBestaat = ronde && tlm::BestaatBestand(tlm::PadIn(*ronde, QStringLiteral("CompBums.txt"))) ? 1 : 0;
    if (!ronde || !LeesRondeParen(st, paren)) return;
    st.EersteZitKolom = 8;
    st.KolommenPerZit = 3;
    auto& t = st.CorrectieTabel;
    for (int c = 1; c <= z; ++c) {
        const QString pad = tlm::PadIn(*ronde, QStringLiteral("Zitting-%1/PercZit-%1.txt").arg(c));
        if (!LeesPercZit(st, pad, c)) {
            // A damaged result stops the overview: a standing without that session would
            // look complete.
            if (tlm::BestaatBestand(pad)) return;
            continue;
        }
        const auto& pz = st.PercZitTabel;
        // A result short of pairs of the round (a cut copy) would give those pairs no score
        // for the session, as if they had not played: the overview stops as for a damaged one.
        // A pair that missed the evening (its place the sit-out) has no record and no score
        // for it; the standing does not count the session for that pair.
        const QString zittingMap = tlm::PadIn(*ronde, QStringLiteral("Zitting-%1").arg(c));
        if (const CompstandOntbrekend o = compstandOntbrekendeRecords(t, pz, zittingMap); !o.isEmpty()) {
            st.LeesStatus = 1;
            const QString sessie = QStringLiteral("Ronde-") + QString::number(st.ActCompRonde) + QStringLiteral(" Zitting-") +
                                   QString::number(c);
            QString tekst;
            if (!o.mist.isEmpty())
                tekst = QStringLiteral("De uitslag van ") + sessie + QStringLiteral(" mist de paren van ") + o.mist +
                        QStringLiteral(":\r\n") + QDir::toNativeSeparators(pad) +
                        QStringLiteral("\r\n\r\nBereken de uitslag van deze zitting opnieuw.");
            if (!o.nietGenoemd.isEmpty())
                tekst += (tekst.isEmpty() ? QString() : QStringLiteral("\r\n\r\n")) + QStringLiteral("De uitslag van ") +
                         sessie + QStringLiteral(" heeft geen score van ") + o.nietGenoemd +
                         QStringLiteral(", en het parenbestand van de zitting noemt die plaatsen niet:\r\n") +
                         QDir::toNativeSeparators(tlm::PadIn(zittingMap, QStringLiteral("Spelers.txt"))) +
                         QStringLiteral("\r\n\r\nZo is niet te zien of die paren gespeeld hebben. Zet elke plaats in het "
                                        "parenbestand, een paar dat niet speelde als stilzit (\"0 - 0\"), en bereken de "
                                        "uitslag van deze zitting opnieuw.");
            st.meldingen().waarschuwing(tekst);
            return;
        }
        // The competition counts the file as it is; it says so when that is the other kind
        // of result than the competition's own.
        st.ZitUitslagSoorten[static_cast<size_t>(c)] = st.PercZitSoort;
        if (st.PercZitSoort.isAndereSoort(st.CompTopIntegraal == 1))
            st.meldingen().informatie(compstandAndereSoortTekst(st, c, st.PercZitSoort));
        for (int i = 1; i <= t.bovenRij(); ++i) {
            if (t(i, 1).isEmpty()) continue;
            for (int j = 1; j <= pz.bovenRij(); ++j) {
                const QStringList sl = compstandSleutels(pz(j, 4));
                if (!sl.contains(t(i, 4)) && !sl.contains(t(i, 5))) continue;
                float score = 0, corr = 0;
                LeesCel(pz(j, 5), &score);
                LeesCel(pz(j, 7), &corr);
                t(i, ScoreKolom(c)) = EnkelTekst(score + corr, st.DecimaalTeken);
                t(i, ScoreKolom(c) + 1) = pz(j, 6);
                t(i, MarkKolom(c)).clear();
                break;
            }
        }
    }
    st.CorrectieTabelVolledig = true;
}

namespace {

bool compstandIsMarkGetal(const QString& m) { return !m.isEmpty() && (m[0] == u'+' || m[0] == u'-'); }

float compstandRijGemiddelde(const TekstTabel& t, int rij, int z, bool gewogen, int minZit) {
    float som = 0, borden = 0;
    int n = 0;
    for (int s = 1; s <= z; ++s) {
        const int k = ScoreKolom(s);
        if (t.waarde(rij, k).isEmpty() || t.waarde(rij, k + 1).isEmpty()) continue;
        bool ok = false;
        const float score = compstandCel(t, rij, k, &ok);
        const int b = tlm::GeheelDeel(tlm::Val(t.waarde(rij, k + 1)));
        ++n;
        if (gewogen) {
            som += static_cast<double>(score) * b;
            borden += static_cast<float>(b);
        } else {
            som += score;
        }
    }
    float gem = 0;
    if (gewogen) gem = borden < 1 ? 0.0f : som / borden;
    else gem = n == 0 ? 0.0f : som / static_cast<float>(n);
    if (minZit > n) gem = 0;
    return gem;
}

}  // namespace

int ZittingSpellen(const TekstTabel& t, int zitting) {
    const int k = ScoreKolom(zitting) + 1;
    int meeste = 0;
    for (int i = 1; i <= t.bovenRij(); ++i) {
        bool ok = false;
        const int n = t.waarde(i, k).trimmed().toInt(&ok);
        if (ok) meeste = std::max(meeste, n);
    }
    return meeste;
}

void BerekenCompStand(Staat& st, bool gewogen, int minZit) {
    auto& t = st.CorrectieTabel;
    const auto& kopie = st.CorrectieTabelKopie;
    const bool heeftKopie = kopie.bovenRij() == t.bovenRij() && kopie.bovenKolom() == t.bovenKolom() && t.bovenRij() >= 0;
    const int z = std::min(std::max(st.ActCompZitting, 0), (t.bovenKolom() - 7) / 3);
    const QChar dt = st.DecimaalTeken;
    for (int i = 1; i <= t.bovenRij(); ++i) {
        for (int s = 1; s <= z; ++s) {
            const int k = ScoreKolom(s);
            const QString mark = t(i, k + 2).trimmed();
            // Scores and boards that a removed "TNM" emptied come back from the copy.
            if (heeftKopie && mark != QLatin1String("TNM")) {
                t(i, k) = kopie(i, k);
                t(i, k + 1) = kopie(i, k + 1);
            }
            if (mark == QLatin1String("TNM")) {
                t(i, k).clear();
                t(i, k + 1).clear();
            } else if (!mark.isEmpty()) {
                float v = 0;
                if (!LeesCel(mark, &v)) continue;
                if (compstandIsMarkGetal(mark)) {
                    float basis = 0;
                    bool ok = false;
                    basis = compstandCel(heeftKopie ? kopie : t, i, k, &ok);
                    if (ok) t(i, k) = EnkelTekst(basis + v, dt);
                } else {
                    t(i, k) = EnkelTekst(v, dt);
                    // A replacement for a session the pair missed counts with the session's
                    // boards; a session no pair has boards of yet cannot hold it, and shows none.
                    if (t(i, k + 1).trimmed().isEmpty()) {
                        const int spellen = ZittingSpellen(heeftKopie ? kopie : t, s);
                        if (spellen > 0) t(i, k + 1) = QString::number(spellen);
                        else t(i, k).clear();
                    }
                }
            }
        }
        float gem = compstandRijGemiddelde(t, i, z, gewogen, minZit);
        const QString pm = t(i, 6).trimmed();
        float v = 0;
        if (!pm.isEmpty() && pm != QLatin1String("BUM") && LeesCel(pm, &v)) gem = compstandIsMarkGetal(pm) ? gem + v : v;
        t(i, 7) = gem == 0 ? QStringLiteral("0") : EnkelTekst(gem, dt);
    }
}

float GemiddeldeZonderPaarmark(const Staat& st, int rij, bool gewogen, int minZit) {
    const auto& t = st.CorrectieTabel;
    return compstandRijGemiddelde(t, rij, std::min(st.ActCompZitting, (t.bovenKolom() - 7) / 3), gewogen, minZit);
}

void VergrootBumsTabel(Staat& st) {
    st.BumsTabel.behoudMaak(std::max(st.BumsTabel.bovenRij(), 0), st.CorrectieTabel.bovenKolom());
}

namespace {
int compstandZoekPaar(const TekstTabel& b, const QString& k1, const QString& k2) {
    for (int j = 1; j <= b.bovenRij(); ++j) {
        const QString a = b.waarde(j, 4), c = b.waarde(j, 5);
        if ((a == k1 && c == k2) || (a == k2 && c == k1)) return j;
    }
    return 0;
}
}  // namespace

void ZetBumsInTabel(Staat& st) {
    if (st.BumsTabel.bovenKolom() < st.CorrectieTabel.bovenKolom()) VergrootBumsTabel(st);
    if (st.BumsBestaat != 1) return;
    auto& t = st.CorrectieTabel;
    for (int i = 1; i <= t.bovenRij(); ++i) {
        const int j = compstandZoekPaar(st.BumsTabel, t(i, 4), t(i, 5));
        if (j == 0) continue;
        for (int k = 6; k <= t.bovenKolom(); ++k)
            if (!st.BumsTabel(j, k).isEmpty()) t(i, k) = st.BumsTabel(j, k);
    }
}

TekstTabel MaakBumsTabel(const TekstTabel& tabel, int zittingenPerRonde, int actZitting, const TekstTabel* bestaand) {
    const int c = 3 * zittingenPerRonde + 7;
    const int r = std::max(tabel.bovenRij(), 0);
    TekstTabel b(r, c);
    for (int i = 1; i <= r; ++i) {
        for (int k = 1; k <= 6; ++k) b(i, k) = tabel.waarde(i, k);
        for (int s = 1; s <= std::min(actZitting, zittingenPerRonde); ++s) b(i, MarkKolom(s)) = tabel.waarde(i, MarkKolom(s));
        if (!bestaand) continue;
        const int j = compstandZoekPaar(*bestaand, b(i, 4), b(i, 5));
        if (j == 0) continue;
        for (int s = actZitting + 1; s <= zittingenPerRonde; ++s) b(i, MarkKolom(s)) = bestaand->waarde(j, MarkKolom(s));
    }
    return b;
}

QStringList TabelRegels(const TekstTabel& t) {
    const int r = std::max(t.bovenRij(), 0), c = std::max(t.bovenKolom(), 0);
    QStringList regels{tlm::WriteRegel().geheel(r).geheel(c).regel()};
    for (int i = 1; i <= r; ++i) {
        tlm::WriteRegel w;
        for (int k = 1; k <= c; ++k) w.tekst(t(i, k));
        regels << w.regel();
    }
    return regels;
}

namespace {
bool compstandSchrijf(Staat& st, const QString& naam, const QStringList& regels) {
    const auto ronde = modComp::ActieveRondeMap(st);
    QString fout;
    const QString pad = ronde ? tlm::PadIn(*ronde, naam) : naam;
    // Written on every fill of the overview: a file that already holds this standing stays as it is.
    if (ronde && tlm::SchrijfAtomairAlsAnders(pad, tlm::CodeerCp1252(tlm::VoegRegelsSamen(regels)), &fout)) return true;
    st.meldingen().waarschuwing(QStringLiteral("Fout bij het schrijven van '") + QDir::toNativeSeparators(pad) +
                                QStringLiteral("'.\r\n") + fout);
    return false;
}
}  // namespace

BumsLezing LeesBumsBestand(const QString& pad) {
    BumsLezing l;
    l.pad = tlm::ZoekPad(pad);
    if (!tlm::BestaatBestand(pad)) {
        l.uitkomst = BumsLezing::Ontbreekt;
        return l;
    }
    const auto fout = [&](int regel, const QString& reden) {
        l.uitkomst = BumsLezing::Beschadigd;
        l.regel = regel;
        l.reden = reden;
        return l;
    };
    const auto inhoud = tlm::LeesTekstBestand(pad);
    if (!inhoud) return fout(0, QStringLiteral("het bestand kan niet worden geopend."));
    const QStringList regels = tlm::SplitsRegels(*inhoud);
    // The items of one line, all of them; a quoted text may hold commas.
    const auto items = [&](int nr) {
        QStringList r;
        tlm::ItemLezer lz(regels.value(nr - 1));
        while (const auto item = lz.volgende()) r << *item;
        return r;
    };
    if (regels.isEmpty()) return fout(1, QStringLiteral("het bestand is leeg."));
    const QStringList grenzen = items(1);
    const auto r = grenzen.size() == 2 ? tlm::LeesAantal(grenzen.at(0), 10000) : std::nullopt;
    const auto c = grenzen.size() == 2 ? tlm::LeesAantal(grenzen.at(1), 1000) : std::nullopt;
    if (!r || !c || *c < 6)
        return fout(1, QStringLiteral("er staan geen geldige aantallen rijen en kolommen (") + regels.at(0).trimmed() +
                           QStringLiteral(")."));
    // Rows the file does not hold are not made first.
    const int aanwezig = static_cast<int>(regels.size()) - 1;
    if (*r > aanwezig)
        return fout(aanwezig + 2, QStringLiteral("het bestand eindigt na ") + QString::number(aanwezig) + QStringLiteral(" van de ") +
                                      QString::number(*r) + QStringLiteral(" rijen."));
    TekstTabel t(*r, *c);
    for (int i = 1; i <= *r; ++i) {
        const QStringList rij = items(i + 1);
        if (rij.size() != *c)
            return fout(i + 1, QStringLiteral("de rij heeft ") + QString::number(rij.size()) + QStringLiteral(" in plaats van ") +
                                   QString::number(*c) + QStringLiteral(" waarden."));
        // All its values, but the last one cut inside its quotes.
        if (regels.value(i).count(u'"') % 2 != 0)
            return fout(i + 1, QStringLiteral("de rij is afgebroken midden in een waarde."));
        for (int k = 1; k <= *c; ++k) t(i, k) = rij.at(k - 1);
    }
    for (int n = *r + 2; n <= regels.size(); ++n)
        if (!regels.at(n - 1).trimmed().isEmpty())
            return fout(n, QStringLiteral("na de ") + QString::number(*r) + QStringLiteral(" rijen staat nog een regel."));
    l.uitkomst = BumsLezing::Gelezen;
    l.tabel = std::move(t);
    return l;
}

QString BumsFoutTekst(const BumsLezing& l) {
    return QStringLiteral("Het bestand met de markeringen en correcties van deze competitieronde is beschadigd:\r\n") +
           QDir::toNativeSeparators(l.pad) + QStringLiteral(", regel ") + QString::number(l.regel) + QStringLiteral(": ") +
           l.reden +
           QStringLiteral("\r\n\r\nDe markeringen (BUM, TNM en correcties) kunnen niet worden gelezen; het overzicht wordt "
                          "niet geopend en het bestand wordt niet overschreven. Herstel het bestand of haal het weg.");
}

namespace {
QString compstandBumsPad(const Staat& st) {
    const auto ronde = modComp::ActieveRondeMap(st);
    return ronde ? tlm::PadIn(*ronde, QStringLiteral("CompBums.txt")) : QString();
}
}  // namespace

bool SchrijfCompBums(Staat& st) {
    // A partial overview (stopped at a pair without players) holds no complete marks.
    if (!st.CorrectieTabelVolledig) return false;
    const QString pad = compstandBumsPad(st);
    if (pad.isEmpty()) return false;
    // The file as it is keeps the marks of later sessions; one that does not read is
    // never written over.
    const BumsLezing oud = LeesBumsBestand(pad);
    if (oud.uitkomst == BumsLezing::Beschadigd) {
        st.meldingen().waarschuwing(BumsFoutTekst(oud));
        return false;
    }
    const int zpr = tlm::GeheelDeel(tlm::Val(st.Competitiedata.waarde(0, 4)));
    const QStringList regels = TabelRegels(MaakBumsTabel(st.CorrectieTabel, std::max(zpr, st.ActCompZitting),
                                                         st.ActCompZitting,
                                                         oud.uitkomst == BumsLezing::Gelezen ? &oud.tabel : nullptr));
    // An unchanged table writes nothing.
    if (oud.uitkomst == BumsLezing::Gelezen && TabelRegels(oud.tabel) == regels) return true;
    return compstandSchrijf(st, QStringLiteral("CompBums.txt"), regels);
}

BumsLezing::Uitkomst LeesCompBumsBestand(Staat& st) {
    st.LeesStatus = 0;
    const QString pad = compstandBumsPad(st);
    BumsLezing l;
    if (!pad.isEmpty()) l = LeesBumsBestand(pad);
    if (l.uitkomst != BumsLezing::Gelezen) {
        // Missing or damaged: the table keeps what it held; a damaged file is named.
        st.LeesStatus = 1;
        if (l.uitkomst == BumsLezing::Beschadigd) st.meldingen().waarschuwing(BumsFoutTekst(l));
        return l.uitkomst;
    }
    st.BumsTabel = std::move(l.tabel);
    return BumsLezing::Gelezen;
}

bool LeesCompBums(Staat& st) { return LeesCompBumsBestand(st) == BumsLezing::Gelezen; }

bool SchrijfCompPerc(Staat& st) { return compstandSchrijf(st, QStringLiteral("CompPerc.txt"), TabelRegels(st.CorrectieTabel)); }

MarkInvoer NeemMarkOver(const QString& invoer, bool correctie, float basis) {
    MarkInvoer m;
    QString t = invoer.trimmed();
    if (t.isEmpty()) {
        m.ok = true;
        return m;
    }
    t.replace(u'.', u',');
    const double v = tlm::LeesDecimaal(t);
    const double toets = correctie ? basis + v : v;
    if (toets > 100) {
        m.melding = QStringLiteral("Waarde te groot!");
        return m;
    }
    if (toets < 0) {
        m.melding = QStringLiteral("Waarde te klein!");
        return m;
    }
    QString s = QString::number(v, 'g', 15);
    s.replace(u'.', u',');
    if (correctie && v >= 0) s.prepend(u'+');
    m.ok = true;
    m.opgeslagen = s;
    return m;
}

float CorrectieBasis(const Staat& st, int rij, int kolom, bool gewogen, int minZit) {
    const auto& t = st.CorrectieTabel;
    if (kolom == 6) return GemiddeldeZonderPaarmark(st, rij, gewogen, minZit);
    const auto& kopie = st.CorrectieTabelKopie;
    const bool heeftKopie = kopie.bovenRij() == t.bovenRij() && kopie.bovenKolom() == t.bovenKolom();
    float v = 0;
    LeesCel((heeftKopie ? kopie : t).waarde(rij, kolom - 2), &v);
    return v;
}

}  // namespace modCompstand
