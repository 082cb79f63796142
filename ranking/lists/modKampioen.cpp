/*
 * Calculates the championships per player and per pair from the score table and the chosen
 * criteria, and prepares the texts for choosing sessions and criteria. Both calculations filter
 * the scores through IsGekozen, sort them as text, let KampVerval drop the lowest and hand their
 * candidates to KampVulLijst for places and rows. The player calculation sets st.AantalStartScores
 * itself; the pair calculation uses the value it finds, so that must match the one with which
 * GekozenKolommen was made. The pair calculation refreshes st.LijnenInRankZitPa first, because its
 * letter order decides which criteria row belongs to a line.
 */
#include "modKampioen.h"

#include "Bestanden.h"
#include "Getal.h"
#include "Getallen.h"
#include "Melding.h"
#include "Namen.h"
#include "RankStaat.h"
#include "Recordbestand.h"
#include "Tekst.h"
#include "modRKacties.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace ranking::modKampioen {

namespace {

// Sorts as text, which equals sorting by value because scores are written with three digits before
// and five after the decimal sign: "059,50000" comes before "061,50000".
void KampSorteer(QStringList& l) {
    std::stable_sort(l.begin(), l.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

// The group text of a member key; empty for a key that is no member key.
QString KampGroep(const RankStaat& st, const QString& key) {
    bool ok = false;
    const int k = key.toInt(&ok);
    if (!ok || k < 0 || k >= static_cast<int>(st.SpelerGroepen.size())) return QString();
    return st.SpelerGroepen[static_cast<size_t>(k)];
}

// The name with its last word in front ("Jan de Vries" -> "Vries Jan de").
QString KampAchternaamVoor(const QString& naam) {
    const qsizetype b = naam.lastIndexOf(u' ');
    if (b < 0) return naam;
    return naam.mid(b + 1) + u' ' + naam.left(b);
}

const QString KampZestigSpaties = QString(60, u' ');

// One listed competitor: its candidate entry (the sort text, read from the highest down; `prefix`
// characters before the average), its cells and its entry of the explanation list.
struct KampRij {
    QString kandidaat, gemidd, aantal, kolom5, controle;
};

// Places, rows and explanation entries of the candidates.
void KampVulLijst(std::vector<KampRij> rijen, int prefix, QChar dec, modUitvoer::Uitvoer& u, Uitkomst& uit) {
    std::stable_sort(rijen.begin(), rijen.end(), [](const KampRij& a, const KampRij& b) {
        return a.kandidaat.compare(b.kandidaat, Qt::CaseInsensitive) < 0;
    });
    const int n = static_cast<int>(rijen.size());
    QStringList sleutels;
    // Takes the nine characters of the average ("059,50000"), skipping the leading character of a
    // pair candidate, so that count and key play no part in who shares a place.
    for (int i = n - 1; i >= 0; --i) sleutels << rijen[static_cast<size_t>(i)].kandidaat.mid(prefix, 9);
    const QStringList plaatsen = modUitvoer::MaakEqos(sleutels);
    // Row 0 stays empty: row j is filled from the j-th candidate counted from the end. u.sortering
    // keeps the ascending order, the reverse of the rows.
    u.tabel.assign(static_cast<size_t>(n) + 1, {});
    u.sortering.clear();
    for (const KampRij& r : rijen) u.sortering << r.kandidaat;
    QStringList controle;
    for (int j = 1; j <= n; ++j) {
        const KampRij& r = rijen[static_cast<size_t>(n - j)];
        auto& rij = u.tabel[static_cast<size_t>(j)];
        rij[1] = plaatsen[j - 1];
        rij[3] = Formatteer(LeesGetal(r.gemidd), 1, 5, dec);
        rij[4] = r.aantal;
        rij[5] = r.kolom5;
        controle << r.controle;
    }
    KampSorteer(controle);
    uit.controle = QStringList{GeenKeuze()} + controle;
}

}  // namespace

int StartScores(const RankStaat& st) { return st.StartRankingsAan ? st.AantRanks : 0; }

bool IsGekozen(const RankStaat& st, int z) {
    // The commas on both sides keep the numbers apart: with 5 start scores Zit-2 looks for ",7,",
    // which ",17," does not contain.
    return st.Kamp.GekozenKolommen.contains(u',' + QString::number(z + st.AantalStartScores) + u',');
}

bool WelkeLijnenInPa(RankStaat& st, QString* fout) {
    st.LeesFout = 0;
    // Nothing of another session's file, or of the part of this one before a fault, stays.
    st.LijnenInRankZitPa.clear();
    const QString pad = tlm::ZoekPad(st.RankZitPaPad);
    if (st.RankZitPaPad.isEmpty() || !tlm::BestaatBestand(pad)) {
        st.LeesFout = 1;
        st.meldingen.waarschuwing(QStringLiteral("Er zijn nog geen parengegevens voorhanden."), st.titel);
        return false;
    }
    const auto recs = LeesRankZitPa(pad, fout);
    if (!recs) {
        st.LeesFout = 1;
        return false;
    }
    QString lijnen;
    // Letters in order of first appearance: records on A, C, D and A give "ACD". This position,
    // not the alphabet, numbers the criteria rows, so D is row 3.
    for (const ZitPaar& z : *recs) {
        const QChar c = z.lijn();
        if (!lijnen.contains(c)) lijnen += c;
    }
    st.LijnenInRankZitPa = lijnen;
    return true;
}

// Drops at most k scores but does not go below the minimum m. With 12 scores and k = 4, m = 1
// leaves 8, while m = 10 leaves 10 because just two can go. A count of m or less comes back
// unchanged, so the caller still has to test it against the minimum.
int AantalTellend(int aantal, int m, int k) {
    if (k != 0 && aantal > m) return aantal - m < k ? m : aantal - k;
    return aantal;
}

QString GeenKeuze() { return QStringLiteral("-----") + KampZestigSpaties + QStringLiteral("_-----"); }

// Expects the items in ascending order, since it takes the last ones as those that count. An item
// starts with the score up to the first underscore and ends with the session after the last one,
// which fits players as well as pairs, whose items carry the pair text in between.
QString Toelichting(const QString& kop, const QStringList& items, int m, int tellend, double gemiddelde, QChar dec) {
    const int s = static_cast<int>(items.size());
    QString t = kop;
    t += QStringLiteral("Hij/zij heeft totaal %1 scores.\r\n").arg(s);
    t += QStringLiteral("Vereiste minimum aantal is %1.\r\n").arg(m);
    t += QStringLiteral("Er vervallen %1 lage scores.\r\n\r\n").arg(s - tellend);
    t += QStringLiteral("Aantal\t\r\nscores\tRANKING\t  Vervalt  Zitnr\r\n") + QString(33, u'-') + QStringLiteral("\r\n");
    int j = 0;
    const auto score = [&](const QString& item) { return Formatteer(LeesGetal(item.section(u'_', 0, 0)), 2, 5, dec); };
    const auto zit = [](const QString& item) { return item.section(u'_', -1); };
    // With 12 items and 8 counting, this loop runs from index 11 down to 4 and the next from 3 to
    // 0 with an extra tab, which moves the score to the next column. j runs on through both.
    for (int i = s - 1; i >= s - tellend; --i)
        t += QStringLiteral("  %1\t").arg(++j) + score(items[i]) + QStringLiteral("\t   Zit-") + zit(items[i]) + QStringLiteral("\r\n");
    for (int i = s - tellend - 1; i >= 0; --i)
        t += QStringLiteral("  %1\t\t ").arg(++j) + score(items[i]) + QStringLiteral("  Zit-") + zit(items[i]) + QStringLiteral("\r\n");
    t += QStringLiteral("\t--------\r\n");
    if (tellend > 0) t += QStringLiteral("Gemidd:\t") + Formatteer(gemiddelde, 2, 5, dec);
    t += QStringLiteral("\r\n\r\n");
    return t;
}

namespace {

// The scores of one competitor after the drop rule: count and average.
struct KampScores {
    int tellend = 0;
    double gemiddelde = 0;
};

KampScores KampVerval(const QStringList& items, double som, int m, int k) {
    const int s = static_cast<int>(items.size());
    KampScores r;
    r.tellend = AantalTellend(s, m, k);
    if (r.tellend == s) {
        r.gemiddelde = s > 0 ? som / s : 0;
        return r;
    }
    double nieuw = 0;
    // Adds the highest scores from their texts, so the items must be sorted and the scores enter
    // with five decimals.
    for (int i = s - 1; i >= s - r.tellend; --i) nieuw += LeesGetal(items[i].section(u'_', 0, 0));
    r.gemiddelde = r.tellend > 0 ? nieuw / r.tellend : 0;
    return r;
}

bool KampFout(RankStaat& st, const QString& tekst) {
    st.LeesFout = 1;
    st.meldingen.waarschuwing(tekst, st.titel);
    return false;
}

}  // namespace

// Goes through the table row by row and makes a candidate of a player in the fixed pairs who
// reaches the minimum. u and uit are emptied first, so after a failure no rows of an earlier list
// remain.
bool BerekenKampioenSpelers(RankStaat& st, const Keuze& k, modUitvoer::Uitvoer& u, Uitkomst& uit) {
    st.LeesFout = 0;
    u = modUitvoer::Uitvoer{};
    u.soort = 3;
    uit = Uitkomst{};
    st.AantalStartScores = StartScores(st);
    const RankTabel& t = st.Tabel;
    const bool groepTest = (st.ParenPerGroep == 0 && st.AlleenLeden) || st.ParenPerGroep == 1;
    const QString gekozen = k.controle.section(u'_', 1, 1);
    std::vector<KampRij> rijen;
    for (int r = 1; r <= t.R(); ++r) {
        const QString& key = t(r, 1);
        if (key.isEmpty() || modUitvoer::IsPlaatshouder(t(r, 2))) continue;
        if (!st.VastePaarkeys.contains(key)) continue;
        QStringList items;
        double som = 0;
        bool anderGroep = false;
        for (int c = VasteKolommen + st.AantalStartScores + 1; c <= t.C(); ++c) {
            const QString& cel = t(r, c);
            if (cel.isEmpty() || !IsGekozen(st, c - VasteKolommen)) continue;
            // The group is tested at the first filled cell of a chosen session; a mismatch skips
            // the entire row.
            if (groepTest && KampGroep(st, key) != st.LedenGroepNaam) {
                anderGroep = true;
                break;
            }
            if (!IsGetal(cel)) return KampFout(st, QStringLiteral("Fout bij het lezen van het overzicht."));
            const double v = LeesGetal(cel);
            if (v <= 0) continue;
            som += v;
            items << Formatteer(v, 3, 5, st.dec) + u'_' + QString::number(c - VasteKolommen);
        }
        if (anderGroep) continue;
        KampSorteer(items);
        const KampScores sc = KampVerval(items, som, k.minimum, k.verval);
        // Stands before the minimum test, so a player who falls short can still have the
        // calculation explained.
        if (!gekozen.isEmpty() && gekozen != u"-----" && gekozen == key)
            uit.toelichting = Toelichting(QStringLiteral("Berekening voor speler:\r\n\t") + t(r, 2) + QStringLiteral("\r\n\r\n"),
                                          items, k.minimum, sc.tellend, sc.gemiddelde, st.dec);
        if (sc.tellend < k.minimum) continue;
        const QString gem = Formatteer(sc.gemiddelde, 3, 5, st.dec);
        const QString aantal = tlm::MetNullen(sc.tellend, 3);
        rijen.push_back({gem + u'_' + aantal + u'_' + key + u'_' + t(r, 2), gem, aantal, t(r, 2),
                         KampAchternaamVoor(t(r, 2)) + KampZestigSpaties + u'_' + key});
    }
    if (rijen.empty()) return KampFout(st, QStringLiteral("Er zijn nog geen scores van deze groep."));
    KampVulLijst(std::move(rijen), 0, st.dec, u, uit);
    return true;
}

// Works in steps: records from the pair file, one entry per pair and line, then scores from the
// table row of the pair's first key. The criteria come from st.Kamp per line; from k just the
// chosen explanation is used. When the chosen line has no candidates it still returns true, with
// an empty list.
bool BerekenKampioenParen(RankStaat& st, const Keuze& k, modUitvoer::Uitvoer& u, Uitkomst& uit) {
    u = modUitvoer::Uitvoer{};
    u.soort = 4;
    uit = Uitkomst{};
    const QString leesfout = QStringLiteral("Fout bij het lezen van RankZitPa.txt.");
    QString bestandFout;
    if (!WelkeLijnenInPa(st, &bestandFout)) return KampFout(st, bestandFout.isEmpty() ? leesfout : bestandFout);
    st.LeesFout = 0;
    const auto recs = LeesRankZitPa(st.RankZitPaPad, &bestandFout);
    if (!recs) return KampFout(st, bestandFout);
    // The fixed pairs ("k1-k2#" items): a record counts only when its two players are one of
    // them, in either order, not when each plays in some fixed pair.
    QSet<QString> vasteParen;
    for (const QString& p : st.VastePaarkeys.split(u'#', Qt::SkipEmptyParts)) {
        if (!tlm::HeeftPaarStreep(p)) continue;
        const auto [een, twee] = tlm::SplitsPaarNaam(p);
        vasteParen.insert(een + u'-' + twee);
        vasteParen.insert(twee + u'-' + een);
    }
    const auto isVastPaar = [&](const QString& k1, const QString& k2) { return vasteParen.contains(k1 + u'-' + k2); };
    // The accepted records: "key1 - key2" + line + "_" + two-digit session; a record that
    // stands twice in the file (an older version appended a session stored again) counts once.
    QStringList records;
    QSet<QString> gezien;
    for (const ZitPaar& r : *recs) {
        const QString& paar = r.paar;
        const QString& item = r.code;
        // A record an older version left without its pair names nobody.
        if (paar.isEmpty()) continue;
        // A code such as "ZITC08" has the line at position 3 and the session in the two digits
        // after it.
        const int z = item.mid(4, 2).toInt();
        if (!IsGekozen(st, z)) continue;
        if (st.ParenPerGroep == 1) {
            const auto [k1, k2] = tlm::SplitsPaarNaam(paar);
            if (!isVastPaar(k1, k2)) continue;
            if (KampGroep(st, k1) != st.LedenGroepNaam || KampGroep(st, k2) != st.LedenGroepNaam) continue;
        }
        // Gives for instance "100003 - 100004C_08": 15 characters for the pair, the line as the
        // 16th. The fixed positions used below depend on keys of six characters.
        const QString record = paar + item.at(3) + u'_' + item.mid(4, 2);
        if (gezien.contains(record)) continue;
        gezien.insert(record);
        records << record;
    }
    if (records.isEmpty()) return KampFout(st, QStringLiteral("Er zijn nog geen scores aanwezig"));
    // Brings the records of one pair and line together, which the loop below needs because it
    // compares just with the last entry.
    KampSorteer(records);
    // One entry per pair and line with its sessions in list order.
    QStringList entries;
    for (const QString& r : records) {
        const QString kop = r.left(16);
        if (entries.isEmpty() || !entries.last().startsWith(kop)) entries << kop;
        entries.last() += r.mid(16);
    }
    const RankTabel& t = st.Tabel;
    // The first row of each key.
    QHash<QString, int> sleutelRij;
    // Runs from the bottom up because insert replaces an earlier value, so the topmost row
    // remains.
    for (int r = t.R(); r >= 1; --r)
        if (!t(r, 1).isEmpty()) sleutelRij.insert(t(r, 1), r);
    const auto rijVan = [&](const QString& key) { return sleutelRij.value(key, 0); };
    const bool alle = st.KampioenAlleLijnen == 1;
    const qsizetype streep = k.controle.indexOf(u'_');
    const QString gekozen = streep < 0 ? QString() : k.controle.mid(streep + 1);
    std::vector<KampRij> rijen;
    for (const QString& e : entries) {
        const QString k1 = e.left(6), k2 = e.mid(9, 6), paar = e.left(15), kop = e.left(16);
        const QChar lijn = e.at(15);
        const int r1 = rijVan(k1);
        // Without a row for the first key there are no scores to read, and the calculation stops;
        // a missing second key merely leaves its name empty.
        if (r1 == 0) return KampFout(st, leesfout);
        QStringList items;
        double som = 0;
        for (const QString& zt : e.mid(17).split(u'_')) {
            const int z = zt.toInt();
            const int c = VasteKolommen + z;
            if (c > t.C()) continue;
            const QString& cel = t(r1, c);
            if (cel.isEmpty()) continue;
            if (!IsGetal(cel)) return KampFout(st, leesfout);
            const double v = LeesGetal(cel);
            if (v <= 0) continue;
            som += v;
            // Gives for instance "055,00000_100003 - 100004C_12"; the pair with its line starts at
            // position 10 and is 16 long, which the comparison with the chosen entry uses.
            items << Formatteer(v, 3, 5, st.dec) + u'_' + kop + u'_' + QString::number(z);
        }
        KampSorteer(items);
        // Criteria row k belongs to the k-th line letter of the pair file.
        const int rij = alle ? 1 : static_cast<int>(st.LijnenInRankZitPa.indexOf(lijn)) + 1;
        // Index 0 of the criteria lists is a filler. A list too short for this line's row stops
        // the calculation instead of being read past its end.
        if (rij < 1 || rij >= st.Kamp.MinScoresPerLijn.size() || rij >= st.Kamp.VervalPerLijn.size())
            return KampFout(st, leesfout);
        const int m = modUitvoer::WaardeUit(st.Kamp.MinScoresPerLijn[rij]);
        const int weg = modUitvoer::WaardeUit(st.Kamp.VervalPerLijn[rij]);
        const KampScores sc = KampVerval(items, som, m, weg);
        if (!items.isEmpty() && !gekozen.isEmpty() && gekozen != u"-----" && gekozen == items.first().mid(10, 16))
            uit.toelichting = Toelichting(QStringLiteral("Berekening voor paar: \r\n ") + k.controle.left(streep).trimmed() +
                                              QStringLiteral("\r\n\r\n"),
                                          items, m, sc.tellend, sc.gemiddelde, st.dec);
        const int r2 = rijVan(k2);
        const QString naam1 = t(r1, 2), naam2 = r2 > 0 ? t(r2, 2) : QString();
        if (sc.tellend < m) continue;
        const QString gem = Formatteer(sc.gemiddelde, 3, 5, st.dec);
        const QString aantal = tlm::MetNullen(sc.tellend, 3);
        const QString kolom5 = u'(' + QString(lijn) + QStringLiteral(")  ") + naam1 + QStringLiteral(" - ") + naam2;
        // The leading character is the line letter for the filter below, or Z over all lines, so
        // that the average decides across them.
        rijen.push_back({QString(alle ? QChar(u'Z') : lijn) + gem + u'_' + aantal + u'_' + paar + u'_' + kolom5, gem, aantal,
                         kolom5, kolom5 + KampZestigSpaties + u'_' + paar + lijn});
    }
    // The list: every candidate over all lines, else those of the chosen line.
    if (!alle) {
        // GekozenLijn counts from 1: with "ACD", 2 means C. Out of range it becomes the null
        // character, which matches no candidate.
        const int g = st.Kamp.GekozenLijn;
        const QChar gekozenLijn = g >= 1 && g <= st.LijnenInRankZitPa.size() ? st.LijnenInRankZitPa.at(g - 1) : QChar(u'\0');
        std::erase_if(rijen, [&](const KampRij& r) { return r.kandidaat.at(0) != gekozenLijn; });
    }
    KampVulLijst(std::move(rijen), 1, st.dec, u, uit);
    return true;
}

std::vector<Zitting> ZittingenLijst(const RankStaat& st, int s) {
    std::vector<Zitting> r;
    const QStringList gebruikt = modRKacties::BepaalLegeKolommen(st).gebruikt.split(u',', Qt::SkipEmptyParts);
    for (int c = VasteKolommen + s + 1; c <= st.Tabel.C(); ++c) {
        if (!gebruikt.contains(QString::number(c))) continue;
        QString titel = QStringLiteral("Zit-") + QString::number(c - VasteKolommen);
        if (titel.size() == 5) titel += u' ';
        QString tekst = titel.leftJustified(9);
        const QString kolomTip = st.lstToolTips.value(c);
        // Columns without a stored session hold their own number as text.
        bool alleenNummer = false;
        // The length test alone would let a column number of three digits through, so a tooltip
        // that is a plain number is recognised separately.
        kolomTip.toInt(&alleenNummer);
        if (kolomTip.size() > 2 && !alleenNummer) {
            const qsizetype b = kolomTip.indexOf(u' ');
            QString datum = b < 0 ? kolomTip : kolomTip.left(b);
            if (datum.size() == 10) datum.prepend(u' ');
            tekst += datum + (b < 0 ? QString() : kolomTip.mid(b + 1));
        }
        r.push_back({tekst, c - VasteKolommen});
    }
    return r;
}

QString KortVan(const QString& tekst) {
    const qsizetype tab = tekst.indexOf(u'\t');
    const QString t = (tab < 0 ? tekst : tekst.mid(tab + 1)).trimmed();
    const qsizetype b = t.indexOf(u' ');
    return (b < 0 ? t : t.left(b)).trimmed();
}

// Must be given the same s that IsGekozen later adds. Sessions 12 and 13 with s = 5 give
// ",17,,18,", each number with its own commas.
QString GekozenKolommen(const std::vector<int>& zittingen, int s) {
    QString r;
    for (int z : zittingen) r += u',' + QString::number(z + s) + u',';
    return r;
}

QStringList Getallen(int van, int tot) {
    QStringList r;
    for (int i = van; i <= tot; ++i) r << QString::number(i);
    return r;
}

// Letters follow the position, not the line letters of the pair file: the values 1, 1, 1 give
// "A=1,B=1,C=1".
QString PerLijnTekst(const std::vector<int>& waarden) {
    QStringList d;
    for (size_t k = 0; k < waarden.size(); ++k)
        d << QString(QChar(u'A' + static_cast<int>(k))) + u'=' + QString::number(waarden[k]);
    return d.join(u',');
}

// The filler at index 0 lets criteria row k be read at index k.
QStringList PerLijn(const QString& tekst) { return QStringList{QStringLiteral(" ")} + tekst.split(u','); }

}  // namespace ranking::modKampioen
