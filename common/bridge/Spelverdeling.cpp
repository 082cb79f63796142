/*
 * Turns the deal files of a session into rows of HandRecord. Each line of a file is split into
 * fields, LeesSPVDrecords checks every record on its own, and the LeesSPVDbestand overload with
 * LijnSpellen then demands exactly the boards that the line plays. LeesSpelverdMap does this for
 * each letter found and hands back the lot or a refusal, and Vul_HandRecord writes such a list in
 * one transaction. The LeesSPVDbestand without LijnSpellen is a separate, lighter reading that
 * checks neither cards nor order. Reasons for a refusal travel upward as Dutch text, each level
 * putting its own place in front.
 */
#include "Spelverdeling.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Kaartnotatie.h"
#include "Tekst.h"
#include "ZitdataBestand.h"

#include <algorithm>

#include <QDir>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace tlm {

namespace {
// The order matters: entry i here belongs to entry i of kSpelverdelingVelden, and Vul_HandRecord
// pairs them by position. EastSpades, entry 4, is thus filled from field 9.
const QStringList kSpelverdelingKolommen = {
    QStringLiteral("NorthSpades"), QStringLiteral("NorthHearts"), QStringLiteral("NorthDiamonds"), QStringLiteral("NorthClubs"),
    QStringLiteral("EastSpades"),  QStringLiteral("EastHearts"),  QStringLiteral("EastDiamonds"),  QStringLiteral("EastClubs"),
    QStringLiteral("SouthSpades"), QStringLiteral("SouthHearts"), QStringLiteral("SouthDiamonds"), QStringLiteral("SouthClubs"),
    QStringLiteral("WestSpades"),  QStringLiteral("WestHearts"),  QStringLiteral("WestDiamonds"),  QStringLiteral("WestClubs")};
// Deal-file fields (from 1) of the sixteen suit columns.
constexpr int kSpelverdelingVelden[16] = {4, 5, 6, 7, 9, 10, 11, 12, 14, 15, 16, 17, 19, 20, 21, 22};

// An empty text is stored as "", never as NULL (the columns say NOT NULL).
QVariant SpelverdelingWaarde(const QString& t) { return t.isNull() ? QVariant(QStringLiteral("")) : QVariant(t); }
}  // namespace

QString ToEng(const QString& k) {
    // This null text becomes "" in SpelverdelingWaarde before it is bound to a column.
    if (k == u"-") return QString();
    QString t = k;
    // No replacement yields a letter that a later one looks for, so "HVB10" becomes "KQJT", and a
    // holding already in English letters passes unchanged.
    t.replace(u'H', u'K').replace(u'V', u'Q').replace(u'B', u'J').replace(QStringLiteral("10"), QStringLiteral("T"));
    return t;
}

QStringList SpelverdLetters(const QString& spelverdMap) {
    // Entry 0 stays empty, so that the index equals the line number, A = 1 to Z = 26.
    QStringList letters(27);
    const QStringList namen = QDir(spelverdMap).entryList(QDir::Files | QDir::System);   // a broken link too: it is reported
    for (const QString& n : namen) {
        // The length test comes first because n[5] is read below. A name without a letter,
        // "SPVD-.txt", gets past these tests but has a dot in that place and falls outside A to Z.
        if (n.size() < 6 || !n.startsWith(QStringLiteral("SPVD-"), Qt::CaseInsensitive) ||
            !n.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
            continue;
        const QChar c = n[5].toUpper();
        if (c >= u'A' && c <= u'Z') letters[c.unicode() - 64] = QString(c);
    }
    return letters;
}

namespace {

constexpr int kSpvdVelden = 22;

// Splits one line of a deal file into its fields. Empty text when it holds a record of 22
// fields; otherwise what is wrong with it.
QString SpvdVelden(const QString& regel, QStringList& velden) {
    // LeesSPVDbestand passes the same list for each line, so the fields of the line before must go
    // first.
    velden.clear();
    // A quote that is not closed means the record was cut inside a field.
    if (regel.count(u'"') % 2 != 0) return QStringLiteral("het record is afgebroken");
    ItemLezer lezer(regel);
    // Reading goes on to one field past the 22, which is enough to see that a record is too long
    // without splitting the rest of it.
    while (!lezer.eindeBestand() && velden.size() <= kSpvdVelden) {
        const auto v = lezer.volgende();
        if (!v) break;
        velden << *v;
    }
    // A record that ends on a comma has one more field, an empty one, which must count towards the
    // 22.
    if (lezer.naKomma()) velden << QString();
    if (velden.size() != kSpvdVelden)
        return QString::number(velden.size()) + QStringLiteral(" velden in plaats van ") + QString::number(kSpvdVelden);
    return QString();
}

// The board number of a record: a whole number above 0; 0 for an empty field, -1 for a text
// that is no board number.
int SpvdSpel(const QString& veld) {
    const QString bord = veld.trimmed();
    if (bord.isEmpty()) return 0;
    bool getal = false;
    const int n = bord.toInt(&getal);
    // toInt also fails on a number too large for an int and on text such as "12a", so these give
    // -1, as do 0 and negative numbers.
    return getal && n > 0 ? n : -1;
}

QString SpvdGeenSpelnummer(const QString& veld) {
    return QStringLiteral("spelnummer '") + veld + QStringLiteral("' is geen spelnummer");
}

// Whether the sixteen holdings of a record (fields 4-7, 9-12, 14-17, 19-22) make one deal.
QString SpvdKaartfout(const QStringList& velden) {
    // The seats stand in the order of the fields, four holdings to each: fields 4-7 are Noord,
    // 9-12 Oost, and so on.
    static const QStringList zetels = {QStringLiteral("Noord"), QStringLiteral("Oost"), QStringLiteral("Zuid"),
                                       QStringLiteral("West")};
    QStringList houdingen;
    houdingen.reserve(16);
    // Field numbers count from 1 and the list from 0. at() does not allow an index outside the
    // list, so only a record that SpvdVelden accepted may come here.
    for (const int v : kSpelverdelingVelden) houdingen << VertaalKaartLetters(velden.at(v - 1).trimmed());
    return SpelverdelingFout(houdingen, zetels);
}

QString SpvdPlek(const QString& pad, int regel) {
    return QStringLiteral("'") + pad + QStringLiteral("', regel ") + QString::number(regel) + QStringLiteral(": ");
}

QString SpvdAantal(int n) { return n == 0 ? QStringLiteral("geen") : QString::number(n); }

QString SpvdReeks(int van, int tot) {
    // A range of one board is named singly: 5 and 5 give "spel 5", 5 and 7 give "spel 5 tot en met
    // 7".
    return van == tot ? QStringLiteral("spel ") + QString::number(van)
                      : QStringLiteral("spel ") + QString::number(van) + QStringLiteral(" tot en met ") + QString::number(tot);
}

}  // namespace

std::optional<std::vector<QStringList>> LeesSPVDbestand(const QString& pad, QString* fout) {
    // Callers may pass no fout at all, so each refusal goes through here and tests the pointer.
    const auto weiger = [&](const QString& reden) -> std::optional<std::vector<QStringList>> {
        if (fout) *fout = reden;
        return std::nullopt;
    };
    auto regels = LeesRegels(pad);
    if (!regels) return weiger(QStringLiteral("'") + pad + QStringLiteral("' kan niet worden gelezen"));
    std::vector<QStringList> rijen;
    QStringList velden;
    for (qsizetype i = 0; i < regels->size(); ++i) {
        const QString& regel = regels->at(i);
        // Blank lines are skipped but still counted, so that the number in a message is the line's
        // real place in the file.
        if (regel.trimmed().isEmpty()) continue;
        const auto fouteRegel = [&](const QString& wat) { return weiger(SpvdPlek(pad, static_cast<int>(i + 1)) + wat); };
        const QString vorm = SpvdVelden(regel, velden);
        if (!vorm.isEmpty()) return fouteRegel(vorm);
        // Only -1 is refused. An empty board field gives 0 and the record is kept, to be passed
        // over later by Vul_HandRecord.
        if (SpvdSpel(velden[0]) < 0) return fouteRegel(SpvdGeenSpelnummer(velden[0]));
        // Tested before the record is added: 36 records are accepted and the next one refuses the
        // file. Records without a board number count as well.
        if (static_cast<int>(rijen.size()) == kMaxSPVDspellen)
            return fouteRegel(QStringLiteral("meer dan ") + QString::number(kMaxSPVDspellen) + QStringLiteral(" spellen"));
        rijen.push_back(velden);
    }
    if (rijen.empty()) return weiger(QStringLiteral("er zitten geen spellenverdelingen in '") + pad + u'\'');
    return rijen;
}

// A fault in a record is stored in that record and the loop goes on; only an unreadable file gives
// an empty optional. A file with nothing but blank lines gives an empty list, which the caller has
// to judge.
std::optional<std::vector<SPVDrecord>> LeesSPVDrecords(const QString& pad, QString* fout) {
    auto regels = LeesRegels(pad);
    if (!regels) {
        if (fout) *fout = QStringLiteral("'") + pad + QStringLiteral("' kan niet worden gelezen");
        return std::nullopt;
    }
    std::vector<SPVDrecord> records;
    QHash<int, int> regelVanSpel;  // board number -> the line it was first seen on
    int spellen = 0;
    for (qsizetype i = 0; i < regels->size(); ++i) {
        const QString& regel = regels->at(i);
        if (regel.trimmed().isEmpty()) continue;
        SPVDrecord r;
        r.regel = static_cast<int>(i + 1);
        r.fout = SpvdVelden(regel, r.velden);
        if (!r.fout.isEmpty()) {
            // Drops the fields split so far, so that an empty velden tells a caller that the
            // record itself was unreadable.
            r.velden.clear();
            records.push_back(std::move(r));
            continue;
        }
        const int spel = SpvdSpel(r.velden[0]);
        if (spel <= 0) {
            r.fout = spel == 0 ? QStringLiteral("het spelnummer ontbreekt") : SpvdGeenSpelnummer(r.velden[0]);
        } else {
            r.spel = spel;
            // Counts the records with a usable board number, repeated ones included. The tests are
            // chained, so a record gets the first fault that applies and its cards are looked at
            // only when the others pass.
            if (++spellen > kMaxSPVDspellen) {
                r.fout = QStringLiteral("meer dan ") + QString::number(kMaxSPVDspellen) + QStringLiteral(" spellen");
            } else if (const int eerder = regelVanSpel.value(spel); eerder > 0) {
                r.fout = QStringLiteral("spel ") + QString::number(spel) + QStringLiteral(" komt twee keer voor (ook op regel ") +
                         QString::number(eerder) + u')';
            } else {
                // Noted before the cards are checked, so a later record with the same number is
                // reported as a repeat even when this one turns out not to be a valid deal. A
                // lookup gives 0 for a board not yet seen, which cannot be confused with a line,
                // as lines start at 1.
                regelVanSpel.insert(spel, r.regel);
                const QString kaarten = SpvdKaartfout(r.velden);
                if (!kaarten.isEmpty())
                    r.fout = QStringLiteral("spel ") + QString::number(spel) + QStringLiteral(" is geen geldige spelverdeling: ") + kaarten;
            }
        }
        records.push_back(std::move(r));
    }
    return records;
}

LijnSpellen SpellenVanLijn(const TekstTabel& lijnTabel, int lijn) {
    LijnSpellen s;
    // The defaults, first board 1 and no boards, are the answer for a line outside the table.
    if (lijn < 1 || lijn > lijnTabel.bovenRij()) return s;
    const auto getal = [&](int kolom) { return GeheelDeel(LeesDecimaal(lijnTabel.waarde(lijn, kolom))); };
    if (lijnTabel.waarde(lijn, 7).trimmed() == u"1") {
        s.aantal = std::max(getal(6), 0);
        // Column 4 holds the last board, so the first is found by counting back: last board 24
        // with 8 boards gives 24 - 8 + 1 = 17.
        s.eerste = getal(4) - s.aantal + 1;
        // Counting back past board 1, such as last board 5 with 8 boards, makes the row unusable,
        // and the line then plays none.
        if (s.eerste < 1) s = LijnSpellen{};
        return s;
    }
    // The product is rounded, not the two factors, so 2.5 groups of 4 boards count as 10. A
    // negative outcome is held to 0.
    s.aantal = std::max(RondGeheel(LeesDecimaal(lijnTabel.waarde(lijn, 5)) * LeesDecimaal(lijnTabel.waarde(lijn, 6))), 0);
    return s;
}

std::optional<std::vector<QStringList>> LeesSPVDbestand(const QString& pad, const LijnSpellen& spellen, QString* fout) {
    const auto weiger = [&](const QString& reden) -> std::optional<std::vector<QStringList>> {
        if (fout) *fout = reden;
        return std::nullopt;
    };
    QString leesfout;
    const auto records = LeesSPVDrecords(pad, &leesfout);
    if (!records) return weiger(leesfout);
    // When the line plays no boards this is one below eerste, so that any board number falls
    // outside the range and is refused below.
    const int laatste = spellen.eerste + spellen.aantal - 1;
    std::vector<QStringList> rijen;
    rijen.reserve(records->size());
    for (const SPVDrecord& r : *records) {
        if (!r.fout.isEmpty()) return weiger(SpvdPlek(pad, r.regel) + r.fout);
        // The boards one after another from the line's first: a board out of place is
        // missing boards before it, or one the line does not play.
        const int verwacht = spellen.eerste + static_cast<int>(rijen.size());
        // Repeats were already refused through r.fout, and the boards before verwacht have all
        // been seen. A number within the range that differs from verwacht is therefore higher, and
        // verwacht to r.spel - 1 is the gap. If 7 follows 4, the message says that boards 5 to 6
        // are missing.
        if (r.spel != verwacht) {
            if (r.spel < spellen.eerste || r.spel > laatste)
                return weiger(SpvdPlek(pad, r.regel) + QStringLiteral("spel ") + QString::number(r.spel) +
                              QStringLiteral(" hoort niet bij de lijn, die ") +
                              (spellen.aantal > 0 ? SpvdReeks(spellen.eerste, laatste) + QStringLiteral(" speelt")
                                                  : QStringLiteral("geen spellen speelt")));
            const QString ontbreekt = SpvdReeks(verwacht, r.spel - 1) +
                                      (r.spel - 1 > verwacht ? QStringLiteral(" ontbreken") : QStringLiteral(" ontbreekt"));
            return weiger(SpvdPlek(pad, r.regel) + ontbreekt +
                          (rijen.empty() ? QStringLiteral(": het bestand begint met spel ") + QString::number(r.spel)
                                         : QStringLiteral(": na spel ") + QString::number(verwacht - 1) +
                                               QStringLiteral(" komt spel ") + QString::number(r.spel)));
        }
        rijen.push_back(r.velden);
    }
    // Stands before the comparison of counts, so a file without records is refused even for a line
    // that plays no boards.
    if (rijen.empty()) return weiger(QStringLiteral("er zitten geen spellenverdelingen in '") + pad + u'\'');
    // Only too few boards can be left to find here, since one past the last was refused in the
    // loop: the file stopped early, for instance after 20 of 24.
    if (static_cast<int>(rijen.size()) != spellen.aantal)
        return weiger(QStringLiteral("'") + pad + QStringLiteral("' heeft ") + QString::number(rijen.size()) +
                      (rijen.size() == 1 ? QStringLiteral(" spel") : QStringLiteral(" spellen")) +
                      QStringLiteral("; de lijn speelt er ") + SpvdAantal(spellen.aantal));
    return rijen;
}

std::optional<std::vector<SpelvLijn>> LeesSpelverdMap(const QString& spelverdMap, const TekstTabel& lijnTabel, QString* fout) {
    const QStringList letters = SpelverdLetters(spelverdMap);
    std::vector<SpelvLijn> lijnen;
    for (int s = 1; s <= 26; ++s) {
        if (letters[s].isEmpty()) continue;
        const QString pad = PadIn(spelverdMap, QStringLiteral("SPVD-") + letters[s] + QStringLiteral(".txt"));
        QString reden;
        // The first file that is refused ends the whole reading, so a caller never gets part of
        // the lines.
        auto rijen = LeesSPVDbestand(pad, SpellenVanLijn(lijnTabel, s), &reden);
        if (!rijen) {
            if (fout) *fout = QStringLiteral("lijn ") + letters[s] + QStringLiteral(": ") + reden;
            return std::nullopt;
        }
        lijnen.push_back({s, std::move(*rijen)});
    }
    return lijnen;
}

std::optional<std::vector<SpelvLijn>> LeesSpelverdMap(const QString& spelverdMap, const QString& zitdataPad, QString* fout) {
    const QStringList letters = SpelverdLetters(spelverdMap);
    // Without deal files the answer is an empty list, and a missing session file does not matter.
    if (std::all_of(letters.cbegin(), letters.cend(), [](const QString& l) { return l.isEmpty(); }))
        return std::vector<SpelvLijn>{};
    const auto inhoud = LeesTekstBestand(zitdataPad);
    const LijnTabelGelezen tabel = inhoud ? LeesLijnTabel(*inhoud) : LijnTabelGelezen{};
    if (!tabel.ok) {
        if (fout)
            *fout = QStringLiteral("de lijnen van de zitting zijn niet bekend, '") + zitdataPad +
                    QStringLiteral("' kan niet worden gelezen");
        return std::nullopt;
    }
    return LeesSpelverdMap(spelverdMap, tabel.tabel, fout);
}

// All deletes come before the first insert, and each error path goes through the fout helper,
// which rolls back. The caller must look at the returned text, as an empty one is the only sign of
// success.
QString Vul_HandRecord(QSqlDatabase& db, const std::vector<SpelvLijn>& lijnen, HandRecordVervangen wat) {
    QSqlQuery q(db);
    auto fout = [&](const QString& reden) {
        db.rollback();
        // An error without a text must not come back empty, because that would read as success.
        // The reason is fetched as the argument, so before the rollback can change the last error.
        return reden.isEmpty() ? QStringLiteral("onbekende fout") : reden;
    };
    if (!db.transaction()) return fout(db.lastError().text());
    if (wat == HandRecordVervangen::Alles) {
        // This empties the table even when lijnen is empty; the other choice then deletes nothing.
        if (!q.exec(QStringLiteral("DELETE FROM HandRecord"))) return fout(q.lastError().text());
    } else {
        if (!q.prepare(QStringLiteral("DELETE FROM HandRecord WHERE \"Section\" = ?"))) return fout(q.lastError().text());
        for (const SpelvLijn& l : lijnen) {
            q.bindValue(0, l.sectie);
            if (!q.exec()) return fout(q.lastError().text());
        }
    }
    // The list of columns and the list of question marks grow together to 18 entries, in the order
    // in which the values are bound below: section, board, then the sixteen holdings.
    QStringList kol{QStringLiteral("\"Section\""), QStringLiteral("\"Board\"")}, plek{QStringLiteral("?"), QStringLiteral("?")};
    for (const QString& k : kSpelverdelingKolommen) {
        kol << u'"' + k + u'"';
        plek << QStringLiteral("?");
    }
    QSqlQuery ins(db);
    if (!ins.prepare(QStringLiteral("INSERT INTO HandRecord (") + kol.join(u',') + QStringLiteral(") VALUES (") +
                     plek.join(u',') + u')'))
        return fout(ins.lastError().text());
    for (const SpelvLijn& l : lijnen) {
        for (const QStringList& r : l.rijen) {
            if (r.value(0).isEmpty()) continue;
            ins.bindValue(0, l.sectie);
            ins.bindValue(1, SpelverdelingWaarde(r.value(0)));
            // Positions 0 and 1 are taken by section and board, so holding i goes to 2 + i.
            // value() gives an empty text for a field that a shorter row does not have.
            for (int i = 0; i < 16; ++i) ins.bindValue(2 + i, SpelverdelingWaarde(ToEng(r.value(kSpelverdelingVelden[i] - 1))));
            if (!ins.exec())
                return fout(QStringLiteral("lijn ") + QChar(u'A' + l.sectie - 1) + QStringLiteral(", spel ") + r.value(0) +
                            QStringLiteral(": ") + ins.lastError().text());
        }
    }
    // A failed commit is rolled back too and its reason returned; only after a commit that went
    // through does the empty text follow.
    if (!db.commit()) return fout(db.lastError().text());
    return QString();
}

}  // namespace tlm
