#include "modBereken.h"

#include "Bestanden.h"
#include "Getal.h"
#include "Getallen.h"
#include "Melding.h"
#include "Namen.h"
#include "RankStaat.h"
#include "Recordbestand.h"
#include "Spelersbestand.h"
#include "Tekst.h"
#include "ZitdataBestand.h"
#include "modRKacties.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

namespace ranking::modBereken {

namespace {

QStringList Submappen(const QString& map) {
    QDir d(tlm::ZoekPad(map));
    if (map.isEmpty() || !d.exists()) return {};
    return tlm::MapInhoud(d.path(), {}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
}

std::optional<QStringList> EersteItems(const QString& pad, int n) {
    const auto inhoud = tlm::LeesTekstBestand(tlm::ZoekPad(pad));
    if (!inhoud) return std::nullopt;
    tlm::ItemLezer l(*inhoud);
    return l.volgende(n);
}

bool KleinerZonderHoofdletters(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

// Puts `tekst` into `regel` from 1-based column `kol`, never making it longer.
void Plaats(QString& regel, int kol, const QString& tekst) {
    for (int i = 0; i < tekst.size(); ++i) {
        const int p = kol - 1 + i;
        if (p < 0 || p >= regel.size()) continue;
        regel[p] = tekst[i];
    }
}

int LetterNr(const QString& letter) {
    if (letter.isEmpty()) return 0;
    const int v = letter[0].toUpper().unicode() - 64;
    return (v >= 1 && v <= 26) ? v : 0;
}

// The parts of a result item. Behind the keys, after a tab, an item may hold the names the
// source gives the pair ("naam1 - naam2"), for a guest, who has no member key to be named by.
struct Delen {
    QString letter, score, rang, punten, sleutels, namen;
};
Delen Splits(const QString& item) {
    const QStringList d = item.split(u'_');
    Delen r;
    if (d.size() > 0) r.letter = d[0];
    if (d.size() > 1) r.score = d[1];
    if (d.size() > 2) r.rang = d[2];
    if (d.size() > 3) r.punten = d[3];
    if (d.size() > 4) r.sleutels = d.mid(4).join(u'_');
    if (const qsizetype tab = r.sleutels.indexOf(u'\t'); tab >= 0) {
        r.namen = r.sleutels.mid(tab + 1);
        r.sleutels.truncate(tab);
    }
    return r;
}

QString Samen(const Delen& d) {
    return d.letter + u'_' + d.score + u'_' + d.rang + u'_' + d.punten + u'_' + d.sleutels +
           (d.namen.isEmpty() ? QString() : u'\t' + d.namen);
}

// Field 7 of a record as the names of a pair with a guest: the federation readers write them
// there ("naam1 - naam2"); the main program writes a correction, a number, which names nobody.
QString NamenUitVeld(const QString& veld) {
    const QString t = tlm::GewoneBlanco(QString(veld).replace(u'\t', u' '));
    if (t.isEmpty() || IsGetal(t)) return QString();
    const auto [a, b] = tlm::SplitsPaarNaam(t);
    return a.isEmpty() || b.isEmpty() ? QString() : t;
}

// The two keys of a pair text ("100001 - 100002", "100001-100002").
std::pair<QString, QString> TweeSleutels(const QString& paar) { return tlm::SplitsPaarNaam(paar); }

int SleutelNr(const QString& t) {
    static const QRegularExpression re(QStringLiteral("^\\d{1,6}$"));
    if (!re.match(t).hasMatch()) return -1;
    return t.toInt();
}

// A pair as the percentages file and the pairs file both name it: its line letter and number
// ("A1" for "A1" and "A01"); empty when the text is no such pair.
QString PaarCode(const QString& tekst) {
    static const QRegularExpression re(QStringLiteral("^([A-Za-z])0*(\\d{1,2})$"));
    const auto m = re.match(tekst.trimmed());
    return m.hasMatch() ? m.captured(1).toUpper() + QString::number(m.captured(2).toInt()) : QString();
}

// The pairs that played the session a percentages file belongs to, from the pairs file beside
// it (Spelers.txt in the same folder): every pair place that holds a pair, but no pair (an
// empty place, the sit-out "0 - 0", the recovery's "STILZIT"), and where the line table (Zitdata.txt) reads, only the places its
// line counts; `spelers` gets the pairs file's path. No value when no pairs file stands beside
// (a result of the federation program): the file then holds what it holds. `fout` gets why
// when the pairs file is there but does not read.
std::optional<QStringList> GespeeldeParen(const QString& percPad, QString& spelers, bool* gelezen, QString* fout) {
    *gelezen = true;
    const QString map = QFileInfo(percPad).path();
    spelers = tlm::ZoekPad(tlm::PadIn(map, QStringLiteral("Spelers.txt")));
    if (!tlm::BestaatIets(spelers)) return std::nullopt;
    QString reden;
    const auto inhoud = tlm::LeesTekstBestand(spelers, &reden);
    if (!inhoud) {
        *gelezen = false;
        *fout = QStringLiteral("Het bestand '%1' kan niet worden gelezen, zo is niet te zien of '%2' een uitslag van elk "
                               "paar van de zitting heeft.")
                    .arg(QDir::toNativeSeparators(spelers), QDir::toNativeSeparators(percPad)) +
                (reden.isEmpty() ? QString() : QStringLiteral("\r\n") + reden);
        return std::nullopt;
    }
    // The places of each line, where the line table says them.
    std::optional<tlm::TekstTabel> lijnen;
    if (const auto zitdata = tlm::LeesTekstBestand(tlm::ZoekPad(tlm::PadIn(map, QStringLiteral("Zitdata.txt"))))) {
        const tlm::LijnTabelGelezen l = tlm::LeesLijnTabel(*zitdata);
        if (l.ok) lijnen = l.tabel;
    }
    QStringList paren;
    for (const QString& item : tlm::PaarItems(*inhoud)) {
        const qsizetype blank = item.indexOf(u' ');
        const QString code = PaarCode(blank < 0 ? item : item.left(blank));
        const QString paar = blank < 0 ? QString() : tlm::GewoneBlanco(item.mid(blank + 1));
        // A place kept with two placeholders ("230 - 230") seats no pair that is owed a result.
        if (code.isEmpty() || tlm::IsGeenPaar(paar) || tlm::IsPlaatshoudersPaar(paar)) continue;
        if (lijnen) {
            const int lijn = code.at(0).unicode() - u'A' + 1;
            if (lijn > lijnen->bovenRij() || code.mid(1).toInt() > LeidendGetal(lijnen->waarde(lijn, 3))) continue;
        }
        if (!paren.contains(code)) paren << code;
    }
    return paren;
}

}  // namespace

QString DatumJMD(const QString& datum) {
    const QString t = datum.trimmed();
    for (const char* f : {"yyyy-MM-dd", "dd-MM-yyyy", "d-M-yyyy", "dd/MM/yyyy", "d/M/yyyy"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(f));
        if (d.isValid()) return d.toString(QStringLiteral("yyyy-MM-dd"));
    }
    return QString();
}

std::vector<ZittingKeuze> LosseZittingen(const RankStaat& st, int* voorkeur) {
    QStringList sleutels;
    for (const QString& m : Submappen(st.ZittingenMap)) {
        const auto items = EersteItems(tlm::PadIn(tlm::PadIn(st.ZittingenMap, m), QStringLiteral("Zitdata.txt")), 3);
        if (!items) continue;
        QString d = DatumJMD(items->at(2));
        if (d.isEmpty()) d = QStringLiteral("0000-00-00");
        sleutels << QStringLiteral("00 ") + d + u' ' + m;
    }
    std::sort(sleutels.begin(), sleutels.end(),
              [](const QString& a, const QString& b) { return KleinerZonderHoofdletters(b, a); });
    std::vector<ZittingKeuze> r;
    for (const QString& s : sleutels) r.push_back({s.mid(14).trimmed(), s.mid(3, 10)});
    if (voorkeur) {
        *voorkeur = r.empty() || !st.ActieveZitting.isEmpty() ? -1 : 0;
        if (!st.ActieveZitting.isEmpty())
            for (size_t i = 0; i < r.size(); ++i)
                if (r[i].naam == st.ActieveZitting) *voorkeur = static_cast<int>(i);
    }
    return r;
}

QStringList Competities(const RankStaat& st) { return Submappen(st.CompsMap); }

QStringList Rondes(const RankStaat& st, const QString& comp) {
    if (!tlm::IsEnkeleNaam(comp)) return {};
    return Submappen(tlm::PadIn(st.CompsMap, comp));
}

QString CompZitNr(const QString& map) {
    const qsizetype i = map.indexOf(u'-');
    return i < 0 ? QString() : map.mid(i + 1);
}

std::vector<ZittingKeuze> CompZittingen(const RankStaat& st, const QString& comp, const QString& ronde) {
    if (!tlm::IsEnkeleNaam(comp) || !tlm::IsEnkeleNaam(ronde)) return {};
    const QString rondeMap = tlm::PadIn(tlm::PadIn(st.CompsMap, comp), ronde);
    QStringList sleutels;
    for (const QString& m : Submappen(rondeMap)) {
        const auto items = EersteItems(tlm::PadIn(tlm::PadIn(rondeMap, m), QStringLiteral("Zitdata.txt")), 3);
        if (!items) continue;
        QString d = DatumJMD(items->at(2));
        if (d.isEmpty()) d = QStringLiteral("0000-00-00");
        sleutels << tlm::MetNullen(LeidendGetal(CompZitNr(m)), 2) + u' ' + d + u' ' + m;
    }
    std::sort(sleutels.begin(), sleutels.end(), KleinerZonderHoofdletters);
    std::vector<ZittingKeuze> r;
    for (const QString& s : sleutels) {
        const qsizetype sp = s.indexOf(u' ');
        r.push_back({s.mid(sp + 12).trimmed(), s.mid(sp + 1, 10)});
    }
    return r;
}

int IsButlerZitting(const QString& pad, Bron bron) {
    const int n = bron == Bron::Los ? 20 : bron == Bron::Competitie ? 19 : 0;
    if (n == 0) return 0;
    const auto items = EersteItems(pad, n);
    if (!items) return 0;
    return static_cast<int>(LeidendGetal(items->last()));
}

bool LeesZitDatum(const QString& zitdataPad, QString* naam, QString* datum) {
    if (naam) naam->clear();
    if (datum) datum->clear();
    const auto items = EersteItems(zitdataPad, 3);
    if (!items) return false;
    if (naam) *naam = items->at(0);
    if (datum) *datum = items->at(2);
    return true;
}

bool IsIndividueleZitting(const QString& spelersPad) {
    const auto regels = tlm::LeesRegels(tlm::ZoekPad(spelersPad));
    if (!regels) return false;
    static const QRegularExpression re(QStringLiteral("^[A-Za-z]\\d\\d\\s+(.*)$"));
    int paren = 0, enkel = 0;
    for (const QString& r : *regels) {
        const auto m = re.match(r.trimmed());
        if (!m.hasMatch()) continue;
        (m.captured(1).contains(u'-') ? paren : enkel)++;
    }
    return enkel > 0 && paren == 0;
}

Rek Rekfactor(const QString& lz, int aantalComp, double sn, double bn, QChar dec) {
    Rek r;
    const double getal = IsGetal(lz) ? LeesGetal(lz) : 0.0;
    float rf = 1.0f;
    if (getal != aantalComp) {
        const long long l = static_cast<long long>(std::floor(getal + 0.5));
        const double deler = static_cast<double>(l - 1) * sn + bn;
        if (deler <= 0 || l < 1 || l > 26) return r;
        rf = static_cast<float>(((aantalComp - 1) * sn + bn) / deler);
    }
    r.rf = Formatteer(rf, 1, 6, dec);
    r.bz = Formatteer(static_cast<double>(rf) * bn, 1, 6, dec);
    r.sz = Formatteer(static_cast<double>(rf) * sn, 1, 6, dec);
    r.geldig = true;
    return r;
}

void Uitslag::voegToe(const QString& item) {
    const auto p = std::upper_bound(lijst.begin(), lijst.end(), item, KleinerZonderHoofdletters);
    lijst.insert(p, item);
}

bool MaakLijnTabel(RankStaat& st, const QString& pad, int methode, int aantalComp, Uitslag& u, QString* label3,
                   QString* label8, const QString& kolomTekst) {
    u.lijst.clear();
    u.lijnLetters.clear();
    u.lijnen = {};
    st.LeesFout = 0;
    const QString echt = tlm::ZoekPad(pad);
    if (!tlm::BestaatBestand(echt)) {
        st.LeesFout = 1;
        st.meldingen.waarschuwing(
            QStringLiteral("Het bestand met de uitslagpercentages van deze zitting bestaat (nog) niet!"), st.titel);
        return false;
    }
    // The percentages are taken whole or not at all: nothing of the part before a fault stays.
    const auto leesfout = [&](const QString& waarom) {
        st.LeesFout = 1;
        u.lijst.clear();
        u.lijnLetters.clear();
        u.lijnen = {};
        st.meldingen.waarschuwing(QStringLiteral("Fout bij het ophalen van de zittingpercentages!\r\n") + waarom, st.titel);
        return false;
    };
    QString fout;
    const auto records = LeesRecords(echt, 7, &fout);
    if (!records) return leesfout(fout);
    struct Rec {
        QString letter, sleutels;
        double score;
    };
    std::vector<Rec> recs;
    for (const Record& rec : *records) {
        const QStringList* v = &rec.velden;
        if (!IsGetal(v->at(4)))
            return leesfout(RecordFout(echt, rec.regel, QStringLiteral("geeft de score '%1', dat is geen getal").arg(v->at(4))));
        // A place of two placeholders without a board played (a result made before such a
        // place was left out) is no pair of the evening: it takes no place in the ranking.
        if (tlm::IsPlaatshoudersPaar(v->at(3)) && IsGetal(v->at(5)) && LeesGetal(v->at(5)) == 0) continue;
        double score = LeesGetal(v->at(4));
        if (u.butler) {
            if (score < 50) score += 100;
            if (score > 5000) score = score - 10000 + 100;
        }
        QString rang = v->at(1).trimmed();
        if (rang.startsWith(u'(')) rang.remove(0, 1);
        if (rang.endsWith(u')')) rang.chop(1);
        const QString letter = u.topIntegraal ? QStringLiteral("A") : v->at(2).left(1).toUpper();
        if (LetterNr(letter) == 0)
            return leesfout(RecordFout(echt, rec.regel, QStringLiteral("geeft het paar '%1', zonder lijnletter").arg(v->at(2))));
        const QString rangDeel = rang.isEmpty() ? QString() : tlm::MetNullen(LeidendGetal(rang), 3);
        Delen d{letter, Formatteer(score, 3, 5, st.dec), rangDeel, QString(9, u' '), v->at(3), NamenUitVeld(v->at(6))};
        d.sleutels.replace(u'\t', u' ');
        u.voegToe(Samen(d));
        if (!u.lijnLetters.contains(letter)) u.lijnLetters += letter;
        recs.push_back({letter, v->at(3), score});
    }
    // A pair of the session without a record: the file is not the session's whole result.
    bool parenGelezen = true;
    QString spelers;
    const auto gespeeld = GespeeldeParen(echt, spelers, &parenGelezen, &fout);
    if (!parenGelezen) return leesfout(fout);
    if (gespeeld) {
        QStringList zonder;
        for (const QString& code : *gespeeld)
            if (!std::any_of(records->begin(), records->end(),
                             [&](const Record& r) { return PaarCode(r.velden.at(2)) == code; }))
                zonder << code;
        if (!zonder.isEmpty())
            return leesfout(QStringLiteral("Het bestand '%1' heeft geen uitslag van %2 %3, %4 volgens '%5' heeft "
                                           "gespeeld: het bestand is niet heel.\r\nMaak de zittinguitslag opnieuw in "
                                           "het hoofdprogramma.")
                                .arg(QDir::toNativeSeparators(echt),
                                     zonder.size() == 1 ? QStringLiteral("paar") : QStringLiteral("de paren"),
                                     zonder.join(QStringLiteral(", ")),
                                     zonder.size() == 1 ? QStringLiteral("dat") : QStringLiteral("die"),
                                     QDir::toNativeSeparators(spelers)));
    }
    const int n = u.aantalLijnen();
    if (methode == 3 && aantalComp > n) {
        st.LeesFout = 1;
        st.meldingen.waarschuwing(QStringLiteral("Deze zitting heeft ") + QString::number(n) +
                                      QStringLiteral(" lijnen, dat is minder dan het aantal 'competitie'-lijnen. "
                                                     "U kunt dan rekenoptie 4 niet gebruiken."),
                                  st.titel);
        return false;
    }
    QString l3;
    for (const QChar c : u.lijnLetters) {
        LijnRij& rij = u.lijnen[static_cast<size_t>(LetterNr(QString(c)))];
        for (const QString& item : u.lijst) {
            if (item[0] != c) continue;
            ++rij.paren;
            float s = static_cast<float>(LeesGetal(item.mid(2, 9)));
            if (u.butler) s -= 100;
            rij.hoogste = std::max(rij.hoogste, s);
            rij.laagste = std::min(rij.laagste, s);
        }
        l3 += QString(c) + u'=' + QString::number(rij.paren) + QStringLiteral("pa,   ");
    }
    if (label3) *label3 = l3;
    if (methode == 3 && n > 0) {
        // The average ranking of each line's players, as the table holds it without the
        // columns that already hold this evening: a corrected evening stored again gets the
        // points a first store gives it, not points raised or lowered by its own first ones.
        QSet<int> zonder;
        if (!kolomTekst.isEmpty())
            for (const int c : KolommenMetZitting(st, kolomTekst)) zonder.insert(c);
        QString letters = u.lijnLetters;
        std::sort(letters.begin(), letters.end());
        for (const QChar c : letters) {
            float som = 0;
            int aantal = 0;
            bool iemand = false;
            for (const Rec& r : recs) {
                if (r.letter[0] != c || r.score == 0) continue;
                iemand = true;
                const auto [k1, k2] = TweeSleutels(r.sleutels);
                for (const QString& k : {k1, k2}) {
                    for (int i = 1; i <= st.Tabel.R(); ++i) {
                        if (st.Tabel(i, 1) != k) continue;
                        const QString g = zonder.isEmpty() ? st.Tabel(i, 4)
                                                           : modRKacties::GemiddeldeZonder(st, i, st.AantRanks, zonder);
                        if (g.isEmpty() || LeesGetal(g) <= 0) continue;
                        som += static_cast<float>(LeesGetal(g));
                        ++aantal;
                        break;
                    }
                }
            }
            if (!iemand) continue;
            if (aantal == 0) {
                st.LeesFout = 1;
                st.meldingen.waarschuwing(
                    QStringLiteral("De gemiddelde Rank van de lijn is 0. Deze berekening heeft dus geen zin!"), st.titel);
                return false;
            }
            u.lijnen[static_cast<size_t>(LetterNr(QString(c)))].gemRank = som / static_cast<float>(aantal);
        }
        if (label8) {
            QString l8 = QStringLiteral("Gemidd: ");
            for (const QChar c : letters)
                l8 += QString(c) + u'=' +
                      Formatteer(u.lijnen[static_cast<size_t>(LetterNr(QString(c)))].gemRank, 1, 1, st.dec) +
                      QStringLiteral("  ");
            *label8 = l8;
        }
    }
    if (n == 0) {
        st.meldingen.waarschuwing(QStringLiteral("Het bestand met de uitslagpercentages is leeg!"), st.titel);
        return false;
    }
    return true;
}

float Punten(const Parameters& p, const LijnRij& lijn, int letter, float score, int rang, bool butler,
             bool* ongeldig) {
    if (ongeldig) *ongeldig = false;
    const float top = p.gn - static_cast<float>(letter - 1) * p.sz;
    const float bodem = p.gn - p.bz - static_cast<float>(letter - 1) * p.sz;
    const float s = butler ? score - 100.0f : score;
    const float ts = butler ? p.tsb : p.tsp;
    const float sgem = butler ? p.sgemB : p.sgemP;
    float pt = 0;
    switch (p.methode) {
    case 0: {
        const int n = lijn.paren;
        if (n <= 1) {
            pt = top;
        } else {
            const float stap = (top - bodem) / static_cast<float>(n - 1);
            pt = top - stap * static_cast<float>(rang - 1);
        }
        break;
    }
    case 1: {
        const float hl = lijn.hoogste - lijn.laagste;
        if (hl == 0) {
            pt = (top + bodem) / 2.0f;
        } else {
            const float deel = (top - bodem) * (lijn.hoogste - s);
            pt = top - deel / hl;
        }
        break;
    }
    case 2:
    case 3: {
        if (ts == sgem) {
            if (ongeldig) *ongeldig = true;
            return 0;
        }
        const float f = (s - sgem) / (ts - sgem);
        if (p.methode == 2) {
            const float mid = (top + bodem) / 2.0f;
            const float breed = f * p.bz;
            pt = mid + breed / 2.0f;
        } else {
            const float breed = f * p.bn;
            pt = breed / 2.0f + lijn.gemRank;
        }
        break;
    }
    default:
        break;
    }
    return pt < 0 ? 0.0f : pt;
}

QString PuntenTekst(float punten, QChar dec) {
    return (u' ' + Formatteer(static_cast<double>(punten), 2, 5, dec)).left(9);
}

bool BerekenPunten(RankStaat& st, Uitslag& u, const Parameters& p) {
    if (p.methode >= 2) {
        const float ts = u.butler ? p.tsb : p.tsp;
        const float sgem = u.butler ? p.sgemB : p.sgemP;
        if (ts == sgem) {
            st.meldingen.waarschuwing(
                QStringLiteral("De TopScore is gelijk aan het RankingGemiddelde (%1), zo kan er niet worden gerekend.\r\n"
                               "Pas de TopScore aan bij 'Sessie-instellingen'.")
                    .arg(SingleTekst(sgem, st.dec)),
                st.titel);
            return false;
        }
    }
    float laatste = 0;
    bool berekend = false;
    for (QString& item : u.lijst) {
        Delen d = Splits(item);
        const float score = static_cast<float>(LeesGetal(d.score));
        if (u.butler && score <= 0) continue;
        const int letter = LetterNr(d.letter);
        if (letter == 0) continue;
        const LijnRij& lijn = u.lijnen[static_cast<size_t>(letter)];
        if (d.rang.isEmpty()) {
            const int n = lijn.paren;
            d.rang = tlm::MetNullen(n, 3);
            const auto [k1, k2] = TweeSleutels(d.sleutels);
            const QString tekst = QStringLiteral(" is de rang onbekend, er wordt ") + QString::number(n) +
                                  QStringLiteral(" genomen.");
            const int k = SleutelNr(d.sleutels.left(6));
            if (k >= 0) st.meldingen.waarschuwing(QStringLiteral("Van speler ") + st.naam(k) + tekst, st.titel);
            st.meldingen.waarschuwing(QStringLiteral("Van speler ") + d.sleutels + tekst, st.titel);
        }
        const float pt = Punten(p, lijn, letter, score, static_cast<int>(LeidendGetal(d.rang)), u.butler);
        d.punten = PuntenTekst(pt, st.dec);
        item = Samen(d);
        laatste = pt;
        berekend = true;
    }
    return berekend && laatste > 0;
}

QString TitelRegel(bool butler) {
    QString t(70, u' ');
    Plaats(t, 1, QStringLiteral("Lijn"));
    Plaats(t, 8, butler ? QStringLiteral("  Imps") : QStringLiteral("Zit%"));
    Plaats(t, 16, QStringLiteral("Z-Rang"));
    Plaats(t, 24, QStringLiteral("Rankpu"));
    Plaats(t, 34, QStringLiteral("Paar"));
    return t;
}

QString ToonTekst(const RankStaat& st, const Uitslag& u) {
    QString letters = u.lijnLetters;
    std::sort(letters.begin(), letters.end());
    // A player by his member key; a guest (key 0) by the name the source gives him, when it
    // gives one; a player the main program names by name (he has no key) by that name.
    const auto naam = [&](const QString& k, const QString& gegeven) -> QString {
        const int n = SleutelNr(k);
        if (n == 0 && !gegeven.isEmpty()) return gegeven;
        if (n >= 0) return st.naam(n);
        static const QRegularExpression letter(QStringLiteral("[^\\d\\s-]"));
        return k.contains(letter) ? k : QStringLiteral("?");
    };
    QString uit;
    for (const QChar c : letters) {
        for (qsizetype i = u.lijst.size() - 1; i >= 0; --i) {
            const QString& item = u.lijst[i];
            if (item[0] != c) continue;
            const Delen d = Splits(item);
            QString r(70, u' ');
            Plaats(r, 2, d.letter);
            if (IsGetal(d.score)) {
                const double s = LeesGetal(d.score);
                if (u.butler) {
                    const QString t = Formatteer(s - 100, 1, 2, st.dec);
                    Plaats(r, 14 - static_cast<int>(t.size()), t);
                } else {
                    Plaats(r, 7, Formatteer(s, 1, 2, st.dec));
                }
            }
            if (IsGetal(d.rang)) Plaats(r, 17, Formatteer(LeesGetal(d.rang), 2, 0, st.dec));
            if (IsGetal(d.punten)) Plaats(r, 24, Formatteer(LeesGetal(d.punten), 2, 2, st.dec));
            // The pair takes the rest of the row whole, however long the two names are.
            auto [k1, k2] = tlm::SplitsPaarNaam(d.sleutels);
            if (k2.isEmpty()) std::tie(k1, k2) = TweeSleutels(d.sleutels);
            const auto [n1, n2] = tlm::SplitsPaarNaam(d.namen);
            uit += r.left(33) + naam(k1, n1) + QStringLiteral(" - ") + naam(k2, n2) + QStringLiteral("\r\n");
        }
        uit += QStringLiteral("\r\n");
    }
    return uit;
}

QList<int> KolommenMetZitting(const RankStaat& st, const QString& kolomTekst) {
    QList<int> r;
    if (kolomTekst.isEmpty()) return r;
    const QStringList gebruikt = modRKacties::BepaalLegeKolommen(st).gebruikt.split(u',', Qt::SkipEmptyParts);
    for (const QString& k : gebruikt) {
        const int i = k.toInt();
        if (i < st.lstToolTips.size() && st.lstToolTips[i] == kolomTekst) r << i;
    }
    return r;
}

QStringList KolomKeuze(const RankStaat& st, const QString& kolomTekst) {
    const QStringList leeg = modRKacties::BepaalLegeKolommen(st).leeg.split(u',', Qt::SkipEmptyParts);
    QStringList r;
    for (const QString& k : leeg) {
        const int c = k.toInt();
        if (st.StartRankingsAan && c <= VasteKolommen + st.AantRanks) continue;
        r << QStringLiteral("Zit-") + QString::number(c - VasteKolommen);
    }
    // The column that holds this evening already: a store there replaces it (a corrected
    // evening), in its place among the others.
    const QList<int> eigen = KolommenMetZitting(st, kolomTekst);
    if (eigen.isEmpty()) return r;
    QList<int> alle = eigen;
    for (const QString& k : r) alle << static_cast<int>(KolomUitTekst(k)) + VasteKolommen;
    std::sort(alle.begin(), alle.end());
    r.clear();
    for (const int c : alle) r << QStringLiteral("Zit-") + QString::number(c - VasteKolommen);
    return r;
}

namespace {
// The number of a column text: the whole number after the first "-" (the whole text when
// it holds no "-"); none when no number stands there.
std::optional<long long> KolomNummer(const QString& t) {
    const qsizetype i = t.indexOf(u'-');
    const QString n = (i < 0 ? t : t.mid(i + 1)).trimmed();
    static const QRegularExpression re(QStringLiteral("^[+-]?\\d+"));
    const auto m = re.match(n);
    if (!m.hasMatch()) return std::nullopt;
    bool ok = false;
    const long long v = m.captured(0).left(12).toLongLong(&ok);
    return ok ? v : 0;
}
}  // namespace

long long KolomUitTekst(const QString& t) { return KolomNummer(t).value_or(0); }

QString KolomWeigering(const RankStaat& st, const QString& t) {
    const int laatste = st.Tabel.C() - VasteKolommen;
    const QString geldig = QStringLiteral("Kies een kolom van Zit-1 t/m Zit-%1: kies er een uit de lijst, of typ "
                                          "'Zit-' met het nummer van de kolom.")
                               .arg(laatste);
    const QString getypt = t.trimmed();
    const auto n = KolomNummer(getypt);
    if (!n) return QStringLiteral("'%1' noemt geen kolom: er staat geen nummer van een kolom in.\r\n").arg(getypt) + geldig;
    if (*n < 1) return QStringLiteral("'%1' is geen geldige kolom: de kolommen beginnen bij Zit-1.\r\n").arg(getypt) + geldig;
    if (*n > laatste)
        return QStringLiteral("'%1' is geen geldige kolom: de tabel heeft %2 zittingen (Max=%2).\r\n").arg(getypt).arg(laatste) +
               geldig + QStringLiteral("\r\nU kunt het aantal zittingen veranderen bij 'Sessie-Instellingen'.");
    return {};
}

bool IsTLMkey(const QString& t) {
    static const QRegularExpression re(QStringLiteral("^[0-9]{6}$"));
    return re.match(t).hasMatch();
}

int OpslaanRankingpunten(RankStaat& st, const Uitslag& u, long long n, QStringList* nietVerwerkt) {
    const auto niet = [&](const QString& wie) {
        if (nietVerwerkt) *nietVerwerkt << wie;
    };
    RankTabel& t = st.Tabel;
    const int sessieKolommen = t.C() - VasteKolommen;
    if (n < 1 || n > 32767) {
        st.meldingen.waarschuwing(
            QStringLiteral("'Zit-%1' is geen geldige kolom. Kies een kolom van Zit-1 t/m Zit-%2.").arg(n).arg(sessieKolommen),
            st.titel);
        return -1;
    }
    const int c = VasteKolommen + static_cast<int>(n);
    if (c > t.C()) {
        st.meldingen.waarschuwing(QStringLiteral("Teveel zittingen! (Max=") + QString::number(sessieKolommen) +
                                      QStringLiteral(")\r\nU kunt het aantal zittingen veranderen bij 'Sessie-Instellingen'."),
                                  st.titel);
        return -1;
    }
    static const std::array<const char*, 7> start = {"80", "70", "60", "50", "40", "30", "20"};
    int aantal = 0;
    int verwerkteParen = 0;
    for (const QString& item : u.lijst) {
        const Delen d = Splits(item);
        const auto [k1, k2] = TweeSleutels(d.sleutels);
        if (d.punten.trimmed().isEmpty()) continue;
        if (!IsTLMkey(k1) || !IsTLMkey(k2)) {
            const QString k = IsTLMkey(k1) ? k2 : k1;
            // A player of whom the result holds nothing is named by the partner.
            const QString& ander = IsTLMkey(k1) ? k1 : k2;
            const QString partnerNaam = IsTLMkey(ander) ? st.naam(ander.toInt()) : QString();
            const QString partner = !IsTLMkey(ander) ? QString()
                                    : QStringLiteral(" (partner van ") + (partnerNaam.isEmpty() ? ander : partnerNaam) + u')';
            if (SleutelNr(k) == 0) {
                // Key 0: a guest, who played without a federation number; no member, so no ranking.
                const QString wie = QStringLiteral("de gast zonder NBBnr") + partner;
                st.meldingen.waarschuwing(QStringLiteral("Het paar van ") + wie +
                                              QStringLiteral(" krijgt geen rankingpunten: een gast is geen lid van de club."),
                                          st.titel);
                niet(QStringLiteral("het paar van ") + wie);
                continue;
            }
            const QString wie = !k.isEmpty() ? k : QStringLiteral("zonder naam") + partner;
            st.meldingen.waarschuwing(QStringLiteral("De speler ") + wie +
                                          QStringLiteral(" heeft geen NBBnr of zijn NBBnr komt in TLM niet voor, hij wordt overgeslagen!"),
                                      st.titel);
            niet(QStringLiteral("het paar van ") + wie);
            continue;
        }
        bool tweedeGeenRij = false;
        bool paarOpgeslagen = true;
        for (int speler = 0; speler < 2; ++speler) {
            const QString& k = speler == 0 ? k1 : k2;
            int rij = 0;
            for (int r = 1; r <= t.R(); ++r)
                if (t(r, 1).isEmpty() || t(r, 1) == k) {
                    rij = r;
                    break;
                }
            if (rij == 0) {
                paarOpgeslagen = false;
                st.meldingen.waarschuwing(
                    QStringLiteral("De opslagtabel is vol (") + QString::number(t.R()) +
                        QStringLiteral(" regels), NIET alle uitslagen kunnen worden verwerkt!\r\n\r\nVan de ") +
                        QString::number(u.lijst.size()) + QStringLiteral(" paren zijn er ") +
                        QString::number(verwerkteParen) + QStringLiteral(" verwerkt!\r\n\r\nOplossing:\r\nMaak 'Zit-") +
                        QString::number(n) +
                        QStringLiteral(" leeg\r\nVerander het aantal speler-regels bij 'Sessie-Instellingen' en verwerk de zitting nogmaals."),
                    st.titel);
                if (speler == 1) tweedeGeenRij = true;
                niet(st.naam(k.toInt()).isEmpty() ? k : st.naam(k.toInt()));
                continue;
            }
            if (t(rij, 1).isEmpty()) {
                t(rij, 1) = k;
                t(rij, 2) = modRKacties::TabelNaam(st, k.toInt());
                t(rij, c) = d.punten;
                if (st.StartRankingsAan) {
                    const int ln = LetterNr(d.letter);
                    const QString s = (ln >= 1 && ln <= 7) ? QString::fromLatin1(start[static_cast<size_t>(ln - 1)])
                                                           : QStringLiteral("0");
                    for (int j = 1; j <= st.AantRanks && VasteKolommen + j <= t.C(); ++j) t(rij, VasteKolommen + j) = s;
                }
            } else {
                t(rij, c) = d.punten;
                // The key is the player: a name the member file has corrected reaches the table.
                if (const QString naam = modRKacties::TabelNaam(st, k.toInt()); !naam.isEmpty()) t(rij, 2) = naam;
            }
            ++aantal;
        }
        if (paarOpgeslagen) ++verwerkteParen;
        if (tweedeGeenRij) break;
    }
    if (aantal > 0) modRKacties::BerekenGemiddelden(st, st.AantRanks);
    return aantal;
}

QStringList ZitParen(const QString& percPad, int n, bool* gelezen, QString* fout, QSet<QString>* spelers) {
    QStringList r;
    const auto records = LeesRecords(percPad, 7, fout);
    if (gelezen) *gelezen = records.has_value();
    if (!records) return r;
    for (const Record& rec : *records) {
        const QStringList& v = rec.velden;
        const QString letter = v.at(2).left(1);
        QString k1 = v.at(3).left(6), k2 = v.at(3).right(6);
        const bool g1 = IsTLMkey(k1), g2 = IsTLMkey(k2);
        if (!g1 && !g2) continue;
        if (!g1) k1 = QStringLiteral("000000");
        if (!g2) k2 = QStringLiteral("000000");
        if (spelers) {
            if (g1) spelers->insert(k1);
            if (g2) spelers->insert(k2);
        }
        if (k2 < k1) std::swap(k1, k2);
        r << tlm::WriteTekst(k1 + QStringLiteral(" - ") + k2) + u',' +
                 tlm::WriteTekst(QStringLiteral("ZIT") + letter + tlm::MetNullen(n, 2));
    }
    return r;
}

namespace {

// The new content of RankZitPa.txt: the pairs stored so far and those of this session (`nieuw`
// false when the session has none to add). A store into a column replaces what that column
// held of the session's players: the records of column `n` whose pair has a player of this
// session go; a pair none of whose players is in it keeps its record, as its players keep
// their scores in the column. A store that replaces the column (`vervang`: the evening stored
// again in its own column, a corrected evening) replaces all its records, so that the column
// holds the pairs of the evening as it is now, each once. Empty optional, after the message,
// when the result file or the pair file does not read whole: the pair file is never written
// from part of either.
struct ZitParenInhoud {
    QStringList regels;
    bool nieuw = false;
};
std::optional<ZitParenInhoud> NieuweZitParen(RankStaat& st, const QString& percPad, int n, bool vervang) {
    bool gelezen = false;
    QString fout;
    QSet<QString> spelers;
    const QStringList paren = ZitParen(percPad, n, &gelezen, &fout, &spelers);
    if (!gelezen) {
        st.meldingen.waarschuwing(QStringLiteral("Er is niets opgeslagen: de paren van deze zitting zijn niet te lezen.\r\n") + fout,
                                  st.titel);
        return std::nullopt;
    }
    ZitParenInhoud z;
    z.nieuw = !paren.isEmpty() || vervang;
    if (!z.nieuw) return z;
    const QString pad = tlm::ZoekPad(st.RankZitPaPad);
    if (tlm::BestaatIets(pad)) {
        // The pairs already stored are kept: a file that does not read whole is not replaced.
        const auto oud = LeesRankZitPa(pad, &fout);
        const auto alsRegels = tlm::LeesRegels(pad);
        if (!oud || !alsRegels) {
            st.meldingen.waarschuwing(QStringLiteral("Er is niets opgeslagen: de paren van deze zitting kunnen niet bij de "
                                                     "opgeslagen paren in '%1' worden gezet.\r\n")
                                              .arg(pad) +
                                          (oud ? QStringLiteral("Het bestand '%1' kan niet worden gelezen.").arg(pad) : fout),
                                      st.titel);
            return std::nullopt;
        }
        QSet<int> vervangen;
        for (const ZitPaar& p : *oud) {
            const auto [eerste, tweede] = tlm::SplitsPaarNaam(p.paar);
            if (!p.paar.isEmpty() && p.zitting() == n && (vervang || spelers.contains(eerste) || spelers.contains(tweede)))
                vervangen.insert(p.regel);
        }
        for (qsizetype i = 0; i < alsRegels->size(); ++i)
            if (!vervangen.contains(static_cast<int>(i) + 1)) z.regels << alsRegels->at(i);
        while (!z.regels.isEmpty() && z.regels.last().trimmed().isEmpty()) z.regels.removeLast();
    }
    z.regels += paren;
    return z;
}

bool SchrijfZitParen(RankStaat& st, const ZitParenInhoud& z) {
    if (!z.nieuw) return true;
    const QString pad = tlm::ZoekPad(st.RankZitPaPad);
    QString fout;
    if (tlm::SchrijfRegelsAtomair(pad, z.regels, &fout)) return true;
    st.meldingen.waarschuwing(QStringLiteral("Fout bij het opslaan van '%1'.\r\n").arg(pad) + fout, st.titel);
    return false;
}

}  // namespace

bool OpslaanZitParen(RankStaat& st, const QString& percPad, int n) {
    const auto z = NieuweZitParen(st, percPad, n, false);
    return z && SchrijfZitParen(st, *z);
}

QString KolomSpec(const QString& datumJMD, const QString& bronDeel, bool butler) {
    QString datum;
    const QDate d = QDate::fromString(datumJMD, QStringLiteral("yyyy-MM-dd"));
    if (d.isValid()) {
        const QLocale nl(QLocale::Dutch, QLocale::Netherlands);
        QString maand = nl.monthName(d.month(), QLocale::ShortFormat);
        if (maand.endsWith(u'.')) maand.chop(1);
        datum = QString::number(d.day()) + u'-' + maand.left(3) + u'-' + QString::number(d.year());
    }
    // As the file holds it, so that the text read back compares equal.
    return tlm::WriteWaarde(datum + QStringLiteral("    ") + bronDeel + (butler ? QStringLiteral(" (Butler)") : QString()));
}

namespace {

// The columns, other than `c`, that hold scores of the session described by `kolomTekst`.
QStringList ZelfdeZitting(const RankStaat& st, int c, const QString& kolomTekst) {
    QStringList r;
    for (const int i : KolommenMetZitting(st, kolomTekst))
        if (i != c) r << QStringLiteral("Zit-") + QString::number(i - VasteKolommen);
    return r;
}

bool KolomHeeftScores(const RankStaat& st, int c) {
    for (int r = 1; r <= st.Tabel.R(); ++r)
        if (!st.Tabel(r, c).isEmpty()) return true;
    return false;
}

// The keys of the players a store of `u` gives a ranking: both players of every pair with
// points whose keys are member keys.
QSet<QString> TeVerwerkenSpelers(const Uitslag& u) {
    QSet<QString> r;
    for (const QString& item : u.lijst) {
        const Delen d = Splits(item);
        const auto [k1, k2] = TweeSleutels(d.sleutels);
        if (d.punten.trimmed().isEmpty() || !IsTLMkey(k1) || !IsTLMkey(k2)) continue;
        r << k1 << k2;
    }
    return r;
}

// The players with a score in column `c` that a store of `u` gives none: "Frits Bosman
// (100006)", in the table's order.
QStringList Verliezers(const RankStaat& st, int c, const Uitslag& u) {
    const QSet<QString> blijven = TeVerwerkenSpelers(u);
    QStringList r;
    for (int i = 1; i <= st.Tabel.R(); ++i) {
        if (st.Tabel(i, c).isEmpty() || blijven.contains(st.Tabel(i, 1))) continue;
        const QString naam = st.Tabel(i, 2).trimmed();
        r << (naam.isEmpty() ? st.Tabel(i, 1) : naam + QStringLiteral(" (") + st.Tabel(i, 1) + u')');
    }
    return r;
}

// A store that overwrites scores, or counts a session twice: "Annuleren" is the default.
bool Vraag(RankStaat& st, const QString& tekst) {
    return st.meldingen.vraagVerwijderen(tekst, st.titel, tlm::MeldingSoort::Waarschuwing, tlm::VerliesKnoppen::OKAnnuleren);
}

}  // namespace

bool VervangtKolom(const RankStaat& st, long long n, const QString& kolomTekst) {
    if (n < 1 || n > st.Tabel.C() - VasteKolommen || kolomTekst.isEmpty()) return false;
    const int c = VasteKolommen + static_cast<int>(n);
    return KolommenMetZitting(st, kolomTekst).contains(c);
}

bool MagOpslaanIn(RankStaat& st, long long n, const QString& kolomTekst, const Uitslag& u) {
    if (n < 1 || n > st.Tabel.C() - VasteKolommen) return true;  // refused by the store itself
    const int c = VasteKolommen + static_cast<int>(n);
    const QString zit = QStringLiteral("Zit-") + QString::number(n);
    const QStringList zelfde = ZelfdeZitting(st, c, kolomTekst);
    if (!zelfde.isEmpty() &&
        !Vraag(st, QStringLiteral("Deze zitting (%1) is al opgeslagen in %2.\r\nNogmaals opslaan in %3 telt haar twee keer "
                                  "mee in de gemiddelden en in het parenkampioenschap.\r\n\r\nToch opslaan in %3?")
                       .arg(kolomTekst.simplified(), zelfde.join(QStringLiteral(", ")), zit)))
        return false;
    const bool start = st.StartRankingsAan && static_cast<int>(n) <= st.AantRanks;
    if (start) {
        return Vraag(st, QStringLiteral("%1 is een kolom van de start-rankings (Zit-1 t/m Zit-%2). Wat daar staat wordt "
                                        "overschreven, en spelers die nieuw in de tabel komen krijgen daar hun start-ranking "
                                        "in plaats van de rankingpunten.\r\n\r\nToch opslaan in %1?")
                             .arg(zit)
                             .arg(st.AantRanks));
    }
    if (VervangtKolom(st, n, kolomTekst)) {
        // The evening stored again in its own column: the column becomes this result, and
        // whoever no longer played it loses the score it gave him.
        const QStringList weg = Verliezers(st, c, u);
        return Vraag(st, QStringLiteral("%1 bevat deze zitting al (%2). Opslaan vervangt de hele kolom door deze uitslag.")
                                 .arg(zit, kolomTekst.simplified()) +
                             (weg.isEmpty() ? QString()
                                            : QStringLiteral("\r\n\r\nDeze spelers verliezen hun score in %1, zij staan niet "
                                                             "(meer) met rankingpunten in deze uitslag: %2.")
                                                  .arg(zit, weg.join(QStringLiteral(", ")))) +
                             QStringLiteral("\r\n\r\nToch opslaan in %1?").arg(zit));
    }
    if (KolomHeeftScores(st, c)) {
        const QString omschrijving = c < st.lstToolTips.size() ? st.lstToolTips[c].simplified() : QString();
        const bool beschreven = !omschrijving.isEmpty() && omschrijving != QString::number(c);
        return Vraag(st, QStringLiteral("%1 bevat al scores%2. Die van de spelers van deze zitting worden overschreven; "
                                        "de andere spelers houden hun score in %1.\r\n\r\nToch opslaan in %1?")
                             .arg(zit, beschreven ? QStringLiteral(" (") + omschrijving + u')' : QString()));
    }
    return true;
}

OpslagUitkomst Opslaan(RankStaat& st, const Uitslag& u, long long n, const QString& kolomTekst, const QString& percPad) {
    OpslagUitkomst r;
    if (st.AlleenLezen) {
        static_cast<void>(modRKacties::SchrijfRankDim(st));  // tells the user why nothing is stored
        return r;
    }
    // A score that is no number would count as 0 in every average: refused before anything
    // is stored.
    if (!modRKacties::ScoresZijnGetallen(st)) return r;
    if (!MagOpslaanIn(st, n, kolomTekst, u)) return r;
    const bool vervang = VervangtKolom(st, n, kolomTekst);
    // The pairs go to RankZitPa.txt with the points: a result file or pair file that does not
    // read whole stops the store before the table changes.
    // (A column the store refuses takes no pairs.)
    std::optional<ZitParenInhoud> zitParen = ZitParenInhoud{};
    if (n >= 1 && n <= st.Tabel.C() - VasteKolommen) zitParen = NieuweZitParen(st, percPad, static_cast<int>(n), vervang);
    if (!zitParen) return r;
    // What the table holds now comes back when the store cannot be written whole.
    const RankTabel voorTabel = st.Tabel;
    const QStringList voorSpecs = st.lstToolTips;
    if (vervang) {
        // The table as it stood without the evening, averages and all: the store then gives
        // every player what a first store of this result gives him. A player the evening's
        // first store brought into the table (his row holds nothing but its score and his
        // start rankings) was not in it before.
        const int k = VasteKolommen + static_cast<int>(n);
        for (int i = 1; i <= st.Tabel.R(); ++i) {
            if (modRKacties::AlleenDoor(st, i, {k}))
                for (int j = 1; j <= st.Tabel.C(); ++j) st.Tabel(i, j).clear();
            st.Tabel(i, k).clear();
        }
        static_cast<void>(modRKacties::BerekenGemiddelden(st, st.AantRanks));  // its scores are numbers (checked above)
    }
    QStringList nietVerwerkt;
    const int aantal = OpslaanRankingpunten(st, u, n, &nietVerwerkt);
    if (aantal < 0 || (aantal == 0 && vervang)) st.Tabel = voorTabel;
    if (aantal < 0) return r;
    // A store that left players out does not end as a success.
    const auto verslag = [&](int n) {
        const QString t = QString::number(n) + QStringLiteral(" rankings verwerkt.");
        if (nietVerwerkt.isEmpty()) st.meldingen.informatie(t, st.titel);
        else
            st.meldingen.waarschuwing(t + QStringLiteral("\r\n\r\nNiet verwerkt: ") + nietVerwerkt.join(QStringLiteral(", ")) +
                                          u'.',
                                      st.titel);
    };
    const int c = VasteKolommen + static_cast<int>(n);
    if (aantal == 0) {
        verslag(0);
        // Nothing is written; the column text reaches the file with the next write.
        while (st.lstToolTips.size() <= c) st.lstToolTips << QString::number(st.lstToolTips.size());
        st.lstToolTips[c] = kolomTekst;
        return r;
    }
    while (st.lstToolTips.size() <= c) st.lstToolTips << QString::number(st.lstToolTips.size());
    st.lstToolTips[c] = kolomTekst;
    // The points and the pairs of the evening as one save: a power cut leaves the week in both
    // the player ranking and the pairs championship, or in neither.
    tlm::Samenopslag paren;
    if (zitParen->nieuw) paren.schrijven.push_back({tlm::ZoekPad(st.RankZitPaPad), tlm::CodeerCp1252(tlm::VoegRegelsSamen(zitParen->regels))});
    QString fout;
    if (!modRKacties::SchrijfRankDimSamen(st, tlm::Opslag::RankingOpslaan, paren, voorTabel, voorSpecs, &fout)) {
        if (st.AlleenLezen) return r;   // said there
        const QString dim = tlm::ZoekPad(st.RankDimPad);
        st.meldingen.waarschuwing(
            (fout.contains(tlm::ZoekPad(st.RankZitPaPad))
                 ? QStringLiteral("Er is niets opgeslagen: '%1' is teruggezet zoals het was.").arg(dim)
                 : QStringLiteral("Er is niets opgeslagen: de tabel is zoals zij was.")) +
                QStringLiteral("\r\n") + fout,
            st.titel);
        return r;
    }
    r.aantal = aantal;
    r.geschreven = true;
    verslag(aantal);
    return r;
}

}  // namespace ranking::modBereken
