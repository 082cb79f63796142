/*
 * Fills the tables of a session's BWS database from the lines, movements and pairs held in Staat.
 * KopieerSjabloon puts the database in the session folder first; VulBWStabellen then builds a
 * sorted list of round and table entries and runs the table writers one by one, and VulTables
 * rewrites a single table. Both go through MaakBWSVul, which wraps the steps in one transaction,
 * so a failing step undoes the earlier ones. Lines are numbered from 1 and lettered from A;
 * combination lines take their rounds and tables from their own specifications and not from the
 * movement list.
 */
#include "modMaakBWS.h"

#include "AccessBestand.h"
#include "BWSdatabase.h"
#include "BwsBestand.h"
#include "Bestanden.h"
#include "Getallen.h"
#include "Melding.h"
#include "Namen.h"
#include "Staat.h"
#include "Tekst.h"
#include "Terminalinvoer.h"
#include "modAlgemeen_Spellen.h"
#include "modHaalSchemadata.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTime>
#include <QVariant>

#include <set>

namespace talmoro::modMaakBWS {

namespace {

// Takes the digits at the start of the trimmed text: "12a" gives 12. Empty text, a word or "-3"
// gives 0, which the callers use as "nothing there".
int MaakBWSGetal(const QString& s) {
    const QString t = s.trimmed();
    long long v = 0;
    for (int i = 0; i < t.size() && t[i].isDigit() && v < 1000000000; ++i) v = v * 10 + t[i].digitValue();
    return static_cast<int>(v);
}

// "7" becomes "07" and empty text "00". The list entries are later cut at fixed positions, so
// numbers must stay below 100.
QString MaakBWSTwee(const QString& s) {
    const QString t = s.trimmed();
    if (t.isEmpty()) return QStringLiteral("00");
    return QStringLiteral("%1").arg(MaakBWSGetal(t), 2, 10, QChar(u'0'));
}

// Capped at 26 because a line is also written as one letter, A to Z.
int MaakBWSAantalLijnen(const Staat& st) { return std::min(26, st.LijnTabel.bovenRij()); }
// The writers skip a line without pairs by this same test, so Settings, Section and Tables
// describe the same set of lines.
bool MaakBWSHeeftParen(const Staat& st, int l) { return MaakBWSGetal(st.LijnTabel.waarde(l, 3)) > 0; }

// Row r, field f of the combination-table specifications of line l.
QString MaakBWSCtSpec(const Staat& st, int l, int r, int f) {
    // A line without specifications gives empty text, which MaakBWSGetal turns into 0.
    if (l < 0 || l >= static_cast<int>(st.CTspecsTabel.size())) return QString();
    return st.CTspecsTabel[static_cast<size_t>(l)].waarde(r, f);
}

// The round count of the reference line of combination line l.
int MaakBWSCombiRondes(const Staat& st, int l) {
    const QString e = st.CombiTafelLijnen.value(l);
    if (e.isEmpty()) return 0;
    const int L1 = e[0].unicode() - 64;
    return MaakBWSGetal(st.LijnTabel.waarde(L1, 14));
}

// Writes the tables, one method for each: it empties the table, inserts the rows, and returns
// false at the first failure with the reason in fout. It neither starts nor commits a transaction;
// MaakBWSVul does so around it. The combination letters and groups are fixed when it is built, so
// all tables agree on them.
class MaakBWSVuller {
public:
    MaakBWSVuller(Staat& st, QSqlDatabase db, QString combi, TIgroepen ti)
        : st(st), db(db), q(db), combi(std::move(combi)), ti(std::move(ti)) {}

    QString fout;   // the table that failed, with the database's words

    // Removes the rows and keeps the table. A table name cannot be a bound value, so it goes into
    // the statement as text: pass fixed names only.
    bool leeg(const QString& tabel) {
        if (q.exec(QStringLiteral("DELETE FROM \"") + tabel + u'"')) return true;
        fout = q.lastError().text();
        return false;
    }
    // Columns and values belong together by position, so both lists need the same length. Columns
    // ID and Name give ("ID","Name") VALUES (?,?).
    bool voegToe(const QString& tabel, const QStringList& kolommen, const QVariantList& waarden) {
        QStringList k, v;
        for (const QString& c : kolommen) {
            k << u'"' + c + u'"';
            v << QStringLiteral("?");
        }
        QSqlQuery ins(db);
        ins.prepare(QStringLiteral("INSERT INTO \"") + tabel + QStringLiteral("\" (") + k.join(u',') +
                    QStringLiteral(") VALUES (") + v.join(u',') + u')');
        // Values are bound and not pasted into the statement, so an apostrophe in a name does no
        // harm.
        for (int i = 0; i < waarden.size(); ++i) ins.bindValue(i, BWSWaarde(waarden[i]));
        if (ins.exec()) return true;
        fout = ins.lastError().text();
        return false;
    }

    bool Settings() {
        if (!leeg(QStringLiteral("Settings"))) return false;
        // Field 10 of the first line decides for all sections. This local hides the member of the
        // same name, which holds the groups.
        const bool ti = MaakBWSGetal(st.LijnTabel.waarde(1, 10)) != 0;
        for (int l = 1; l <= MaakBWSAantalLijnen(st); ++l)
            if (MaakBWSHeeftParen(st, l) &&
                !voegToe(QStringLiteral("Settings"), {QStringLiteral("Section"), QStringLiteral("GroupSections")}, {l, ti}))
                return false;
        return true;
    }

    bool Session(const QString& naam, const QString& datum) {
        if (!leeg(QStringLiteral("Session"))) return false;
        // A single row with ID 1. The time is that of the filling; name and date come from the
        // session file.
        return voegToe(QStringLiteral("Session"),
                       {QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("Date"), QStringLiteral("Time"),
                        QStringLiteral("GUID")},
                       {1, naam, datum, QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), QString()});
    }

    bool Section() {
        if (!leeg(QStringLiteral("Section"))) return false;
        for (int l = 1; l <= MaakBWSAantalLijnen(st); ++l) {
            if (!MaakBWSHeeftParen(st, l)) continue;
            const bool isCombi = combi.contains(QChar(u'A' + l - 1));
            // A combination line gets one table for each round of its reference line, because
            // RoundData and Tables give each of those rounds a table number. Other lines take
            // field 13.
            const double tafels = isCombi ? MaakBWSCombiRondes(st, l) : MaakBWSGetal(st.LijnTabel.waarde(l, 13));
            const QString soort = st.LijnTabel.waarde(l, 11).trimmed();
            // Empty or "0" gives 1, "1" gives 2, and other text gives 0.
            const int scoring = (soort.isEmpty() || soort == u"0") ? 1 : soort == u"1" ? 2 : 0;
            if (!voegToe(QStringLiteral("Section"),
                         {QStringLiteral("ID"), QStringLiteral("Custom_SessionGUID"), QStringLiteral("Custom_Group"),
                          QStringLiteral("Letter"), QStringLiteral("Tables"), QStringLiteral("MissingPair"),
                          QStringLiteral("ScoringType")},
                         {l, QStringLiteral("AA"), l, QString(QChar(u'A' + l - 1)), tafels,
                          static_cast<double>(MaakBWSGetal(st.LijnTabel.waarde(l, 15))), scoring}))
                return false;
        }
        return true;
    }

    bool ronde(int s, int tafel, int r, int ns, int ow, int laag, int hoog) {
        return voegToe(QStringLiteral("RoundData"),
                       {QStringLiteral("Section"), QStringLiteral("Table"), QStringLiteral("Round"),
                        QStringLiteral("NSPair"), QStringLiteral("EWPair"), QStringLiteral("LowBoard"),
                        QStringLiteral("HighBoard"), QStringLiteral("CustomBoards")},
                       {s, tafel, r, ns, ow, laag, hoog, QString()});
    }

    // Ordinary lines come from the list and combination lines from their specifications, so the
    // first loop has to skip the letters that the second one handles.
    bool RoundData(const QStringList& lijst) {
        if (!leeg(QStringLiteral("RoundData"))) return false;
        for (const QString& e : lijst) {
            // An entry has fixed positions: "AR02T03-0512#07" is line A, round 2, table 3, pair 5
            // against pair 12, first board 7. A change in the way VulRondeTafelLijst builds it
            // must be followed here and in PlayerNumbers.
            const int l = e[0].unicode() - 64;
            if (combi.contains(e[0])) continue;
            const int laag = e.mid(13, 2).toInt();
            // First board 7 with 4 boards a round gives 10. Without a first board both stay 0;
            // otherwise the sum would give a range of 0 to 3.
            const int hoog = laag == 0 ? 0 : laag + MaakBWSGetal(st.LijnTabel.waarde(l, 6)) - 1;
            if (!ronde(l, e.mid(5, 2).toInt(), e.mid(2, 2).toInt(), e.mid(8, 2).toInt(), e.mid(10, 2).toInt(), laag, hoog))
                return false;
        }
        for (const QChar c : combi) {
            const int l = c.unicode() - 64;
            if (!MaakBWSHeeftParen(st, l)) continue;
            const int R = MaakBWSCombiRondes(st, l);
            // The board range stands in the first specification row and is used for all rounds at
            // table 1.
            const int laag = MaakBWSGetal(MaakBWSCtSpec(st, l, 1, 9)), hoog = MaakBWSGetal(MaakBWSCtSpec(st, l, 1, 10));
            for (int k = 1; k <= R; ++k) {
                const int ns = MaakBWSGetal(MaakBWSCtSpec(st, l, k, 5)), ow = MaakBWSGetal(MaakBWSCtSpec(st, l, k, 6));
                // Specification row 1 is table 1; each further row also becomes a table with a
                // round 1 of its own, numbered 4047 + k, so row 2 is table 4049. With three rounds
                // this loop writes tables 1, 4049 and 4050.
                const bool ok = k == 1 ? ronde(l, 1, 1, ns, ow, laag, hoog) : ronde(l, 4047 + k, 1, ns, ow, 127, 127);
                if (!ok) return false;
            }
            // Table 1 also plays the later rounds, with the pairs of row r. Three rounds therefore
            // give five rows in all.
            for (int r = 2; r <= R; ++r)
                if (!ronde(l, 1, r, MaakBWSGetal(MaakBWSCtSpec(st, l, r, 5)), MaakBWSGetal(MaakBWSCtSpec(st, l, r, 6)), laag, hoog))
                    return false;
        }
        return true;
    }

    bool Tables() {
        if (!leeg(QStringLiteral("Tables"))) return false;
        const auto groepen = TafelGroepen(st, combi, ti);
        for (int l = 1; l <= MaakBWSAantalLijnen(st); ++l) {
            if (!MaakBWSHeeftParen(st, l)) continue;
            const bool isCombi = combi.contains(QChar(u'A' + l - 1));
            const int n = isCombi ? MaakBWSCombiRondes(st, l) : MaakBWSGetal(st.LijnTabel.waarde(l, 13));
            for (int j = 1; j <= n; ++j) {
                // Must number the tables just as RoundData and PlayerNumbers do, or rounds and
                // players would point to tables that are not listed here.
                const int tafel = isCombi && j > 1 ? 4047 + j : j;
                if (!voegToe(QStringLiteral("Tables"),
                             {QStringLiteral("Section"), QStringLiteral("Table"), QStringLiteral("ComputerID"),
                              QStringLiteral("Status"), QStringLiteral("CurrentRound"), QStringLiteral("CurrentBoard"),
                              QStringLiteral("UpdateFromRound"), QStringLiteral("Group")},
                             {l, tafel, 1, 1, 0, 0, 1, groepen[static_cast<size_t>(l)]}))
                    return false;
            }
        }
        return true;
    }

    // One seat: a member by his key (number and name), a guest typed by name (his name, no
    // number, so the terminal shows who sits there), or nobody.
    bool speler(int s, int tafel, const QString& richting, const QString& kant) {
        QStringList k{QStringLiteral("Section"), QStringLiteral("Table"), QStringLiteral("Direction"),
                      QStringLiteral("Updated")};
        QVariantList v{s, tafel, richting, 1};
        // A cell starting with a number above zero is a member key; the name is then looked up by
        // that key. A seat with nobody gets a row without the Number and Name columns.
        const int sleutel = MaakBWSGetal(kant);
        if (sleutel > 0) {
            k << QStringLiteral("Number") << QStringLiteral("Name");
            v << static_cast<qlonglong>(sleutel) << Verkort(st.SpelerNamen[sleutel]);
        } else if (IsGastNaam(kant)) {
            k << QStringLiteral("Name");
            v << Verkort(tlm::GewoneBlanco(kant));
        }
        return voegToe(QStringLiteral("PlayerNumbers"), k, v);
    }
    // A side that holds a name instead of a member key: a guest the seating named.
    static bool IsGastNaam(const QString& kant) {
        // A digit at the start rules out a guest, so "0" is neither a member nor a guest and
        // counts as an empty seat.
        const QString t = kant.trimmed();
        return !t.isEmpty() && !t[0].isDigit();
    }
    // Each cell holds a pair, split into two players: North and South from the first cell, East
    // and West from the second. One known member or guest is enough to write all four seats;
    // altijd also writes them for an empty table.
    bool vierSpelers(int s, int tafel, const QString& nsCel, const QString& owCel, bool altijd) {
        const auto [n, z] = tlm::SplitsPaarNaam(nsCel);
        const auto [o, w] = tlm::SplitsPaarNaam(owCel);
        const auto niemand = [](const QString& kant) { return MaakBWSGetal(kant) == 0 && !IsGastNaam(kant); };
        if (!altijd && niemand(n) && niemand(z) && niemand(o) && niemand(w)) return true;
        // The local names are Dutch, the stored directions English: z goes to "S" and o to "E".
        // The chain stops at the first insert that fails.
        return speler(s, tafel, QStringLiteral("N"), n) && speler(s, tafel, QStringLiteral("S"), z) &&
               speler(s, tafel, QStringLiteral("E"), o) && speler(s, tafel, QStringLiteral("W"), w);
    }

    bool PlayerNumbers(const QStringList& lijst) {
        if (!leeg(QStringLiteral("PlayerNumbers"))) return false;
        for (const QString& e : lijst) {
            const int l = e[0].unicode() - 64;
            // Only round 1 is used, since the table holds who sits where at the start. Later
            // rounds would insert the same seats again.
            if (combi.contains(e[0]) || e.mid(2, 2).toInt() != 1) continue;
            if (!vierSpelers(l, e.mid(5, 2).toInt(), st.PaarTabel.waarde(l, e.mid(8, 2).toInt()),
                             st.PaarTabel.waarde(l, e.mid(10, 2).toInt()), false))
                return false;
        }
        for (const QChar c : combi) {
            const int l = c.unicode() - 64;
            if (!MaakBWSHeeftParen(st, l)) continue;
            const int R = MaakBWSCombiRondes(st, l);
            for (int r = 1; r <= R; ++r) {
                // The two pairs of a combination table can come from different lines: columns 3
                // and 4 hold the line letters, columns 5 and 6 the pair numbers in those lines.
                const QString nsL = MaakBWSCtSpec(st, l, r, 3), owL = MaakBWSCtSpec(st, l, r, 4);
                const int nsLijn = nsL.isEmpty() ? 0 : nsL[0].unicode() - 64;
                const int owLijn = owL.isEmpty() ? 0 : owL[0].unicode() - 64;
                // Here each row r is a table, also past round 1, and its four seats are written
                // even when nobody is known.
                if (!vierSpelers(l, r == 1 ? 1 : 4047 + r, st.PaarTabel.waarde(nsLijn, MaakBWSGetal(MaakBWSCtSpec(st, l, r, 5))),
                                 st.PaarTabel.waarde(owLijn, MaakBWSGetal(MaakBWSCtSpec(st, l, r, 6))), true))
                    return false;
            }
        }
        return true;
    }

private:
    // Held by reference, so the state must outlive this object; MaakBWSVul keeps it just for one
    // filling.
    Staat& st;
    // A copy of a QSqlDatabase refers to the same connection, so these statements fall inside the
    // transaction the caller started.
    QSqlDatabase db;
    QSqlQuery q;
    QString combi;
    TIgroepen ti;
};

QString MaakBWSPad(const QString& map) { return tlm::PadIn(map, kTLM00); }

// Used both when the database does not open and when no transaction can be started.
void MaakBWSMeldNietOpen(Staat& st) {
    st.meldingen().waarschuwing(QStringLiteral("Het bestand '") + kTLM00 + QStringLiteral("' in zitting '") +
                                st.ActieveZitting + QStringLiteral("' bestaat niet.") + QStringLiteral("\r\n") +
                                QStringLiteral("Wellicht staat BCS nog open voor een andere zitting, sluit BCS."));
}

}  // namespace

// Fits a name into 18 characters in steps, each tried only while the name is too long; a name of
// 18 or fewer is returned unchanged.
QString Verkort(const QString& naam) {
    if (naam.size() <= 18) return naam;
    QString n = naam;
    // The longer forms go first. Were "van " replaced before them, "van den " would end as "v. d.
    // " instead of "v.d. ".
    n.replace(QStringLiteral("van den "), QStringLiteral("v.d. "));
    n.replace(QStringLiteral("van der "), QStringLiteral("v.d. "));
    n.replace(QStringLiteral("van "), QStringLiteral("v. "));
    n.replace(QStringLiteral("den "), QStringLiteral("d. "));
    if (n.size() > 18) {
        const qsizetype b = n.indexOf(u' ');
        // Shortens the first word to its initial and a point, keeping the blank behind it. A first
        // word of one or two characters stays, as little would be won.
        if (b > 2) n = n.left(1) + u'.' + n.mid(b);
        if (n.size() > 18) n = n.left(18);
    }
    return n;
}

// Makes one entry for each occupied table in each round, for lines with pairs. The movement of a
// line is read into the state and used before the next line is read, so the calls cannot be moved
// out of this loop.
QStringList VulRondeTafelLijst(Staat& st) {
    QStringList lijst;
    for (int l = 1; l <= MaakBWSAantalLijnen(st); ++l) {
        if (!MaakBWSHeeftParen(st, l)) continue;
        const QString letter = st.LijnTabel.waarde(l, 2);
        const QString spr = st.LijnTabel.waarde(l, 6);
        // A movement that cannot be read was said (LeesStatus 1): no tables from half of it.
        if (!modHaalSchemadata::LeesSchemaRondes(st, l, MaakBWSGetal(st.LijnTabel.waarde(l, 12)))) return {};
        const int rondes = MaakBWSGetal(st.LijnTabel.waarde(l, 14));
        for (int r = 1; r <= rondes; ++r) {
            const QString t = st.SchemaRondes.value(r).mid(6);
            const int groepen = tlm::RondGeheel(t.size() / 8.0);
            for (int g = 1; g <= groepen; ++g) {
                // Groups are eight characters apart and seven are used: the first takes positions
                // 1 to 7, the second 9 to 15. The group number is the table number, so a blank
                // group leaves a gap and the tables after it keep their numbers.
                const QString d = t.mid((g - 1) * 8 + 1, 7);
                if (d.trimmed().isEmpty()) continue;
                // " 5-12:C" has its dash at 2 and its colon at 5: NS becomes "05", EW "12", and
                // the "C" goes to EersteSpelLijn to find the first board.
                const qsizetype streep = d.indexOf(u'-'), dp = d.indexOf(u':');
                const QString ns = MaakBWSTwee(streep < 0 ? d : d.left(streep));
                const QString owTekst = streep < 0 ? QString() : d.mid(streep + 1, dp < 0 ? -1 : dp - streep - 1);
                QString ow = MaakBWSTwee(owTekst), eerste;
                if (owTekst.trimmed().isEmpty()) {
                    // Without an opponent both the pair and the first board are "00"; RoundData
                    // reads that as no boards.
                    ow = eerste = QStringLiteral("00");
                } else {
                    eerste = modAlgemeen::EersteSpelLijn(dp < 0 ? QString() : d.mid(dp + 1, 1), spr).right(2);
                    if (eerste.isEmpty()) eerste = QStringLiteral("00");
                }
                lijst << letter + u'R' + QStringLiteral("%1").arg(r, 2, 10, QChar(u'0')) + u'T' +
                             QStringLiteral("%1").arg(g, 2, 10, QChar(u'0')) + u'-' + ns + ow + u'#' + eerste;
            }
        }
    }
    // The numbers are padded with zeros, so sorting as text gives the order line, round, table.
    lijst.sort();
    return lijst;
}

// The combination lines in the state count only if the session folder holds a specification file;
// otherwise the result is empty and all lines are treated as ordinary ones.
QString CombiLijnLetters(const Staat& st, const QString& zittingMap) {
    const QStringList ct = tlm::MapInhoud(zittingMap, {QStringLiteral("CTspecs*.txt")}, QDir::Files);
    bool gevonden = !ct.isEmpty();
    if (!gevonden) {  // names from Windows may differ in case
        for (const QString& n : tlm::MapInhoud(zittingMap, {}, QDir::Files))
            if (n.startsWith(QStringLiteral("ctspecs"), Qt::CaseInsensitive) && n.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
                gevonden = true;
    }
    if (!gevonden) return QString();
    QString letters;
    // Slot l belongs to line l, so slot 0 is passed over; the list may be shorter than 26.
    for (int l = 1; l <= 26 && l < st.CombiTafelLijnen.size(); ++l)
        if (!st.CombiTafelLijnen[l].isEmpty()) letters += QChar(u'A' + l - 1);
    return letters;
}

// Without the file the text stays empty, which TafelGroepen takes as "no groups given".
TIgroepen LeesTIgroepen(const QString& zittingMap) {
    TIgroepen ti;
    const auto inhoud = tlm::LeesTekstBestand(tlm::PadIn(zittingMap, QStringLiteral("TIgr.txt")));
    if (!inhoud) return ti;
    tlm::ItemLezer lezer(*inhoud);
    ti.tekst = lezer.volgende().value_or(QString());
    const QString rest = ti.tekst.mid(5);
    if (!rest.trimmed().isEmpty()) {
        const QStringList d = rest.split(u',');
        // The numbers start after the first five characters. "1,1,2" puts lines A and B in group 1
        // and C in group 2; a line past the end of the list gets no number from it.
        for (int a = 1; a <= 26 && a <= d.size(); ++a) ti.groep[static_cast<size_t>(a)] = MaakBWSGetal(d[a - 1]);
    }
    return ti;
}

// Gives each line with pairs a group number, and 0 to the others. Lines given the same group share
// it; a line without one must not land in a group that is in use. If A and B are in group 3 and C
// has none, C cannot keep its own 3 and gets 1.
std::array<int, 27> TafelGroepen(const Staat& st, const QString& combi, const TIgroepen& ti) {
    std::array<int, 27> g{};
    std::set<int> gebruikt;
    std::vector<int> zonder;
    for (int l = 1; l <= MaakBWSAantalLijnen(st); ++l) {
        if (!MaakBWSHeeftParen(st, l)) continue;
        const bool isCombi = combi.contains(QChar(u'A' + l - 1));
        const int groep = ti.groep[static_cast<size_t>(l)];
        // A combination line never takes the group from the file, even when one is listed for it.
        if (!isCombi && !ti.tekst.isEmpty() && groep >= 1) {
            g[static_cast<size_t>(l)] = groep;
            gebruikt.insert(groep);
        } else {
            zonder.push_back(l);
        }
    }
    // A line without a group keeps its section number when no group uses it.
    std::vector<int> botsend;
    // Lines that can keep their own number claim it first. Handing out free numbers in the same
    // pass could give a clashing line the number of a later one.
    for (int l : zonder) {
        if (gebruikt.count(l)) botsend.push_back(l);
        else {
            g[static_cast<size_t>(l)] = l;
            gebruikt.insert(l);
        }
    }
    int vrij = 1;
    for (int l : botsend) {
        while (gebruikt.count(vrij)) ++vrij;
        g[static_cast<size_t>(l)] = vrij;
        gebruikt.insert(vrij);
    }
    return g;
}

bool TLM00aanwezig(const QString& zittingMap) { return tlm::BestaatBestand(MaakBWSPad(zittingMap)); }

std::optional<long> AantalResultaten(const QString& zittingMap) { return AantalResultatenIn(MaakBWSPad(zittingMap)); }

// No value means that the database could not be opened or its table not read; 0 means that it was
// read and holds no results. Callers have to keep the two apart.
std::optional<long> AantalResultatenIn(const QString& pad) {
    auto db = platform::OpenBwsBestand(pad);   // opened for this reading only
    if (!db) return std::nullopt;
    const auto rd = db->leesTabel(QStringLiteral("ReceivedData"));
    if (!rd) return std::nullopt;
    // Counts the rows that LaatsteInvoer leaves, not the raw rows of the table.
    return static_cast<long>(tlm::LaatsteInvoer(*rd).rijen.size());
}

// A database that is already there is left as it is and counts as success, so the results in it
// are not overwritten by the template.
bool KopieerSjabloon(const Staat& st, const QString& zittingMap, QString* fout) {
    if (TLM00aanwezig(zittingMap)) return true;
    const QString bron = tlm::PadIn(st.ProgrammaMap, kTLM00);
    // A template that does not read whole gives the session no database.
    const auto inhoud = tlm::LeesBestand(bron, fout);
    if (!inhoud) return false;
    return tlm::SchrijfAtomair(MaakBWSPad(zittingMap), *inhoud, fout);
}

namespace {

// Runs the steps as one whole: all changes are committed or none. stappen returns the name of the
// step that failed, or empty text when all went well.
bool MaakBWSVul(Staat& st, const QString& zittingMap, const std::function<QString(MaakBWSVuller&)>& stappen) {
    BWSVerbinding v(MaakBWSPad(zittingMap));
    if (!v.open()) {
        if (v.staat() == BWSVerbinding::Staat::Access) st.meldingen().waarschuwing(v.melding());
        else MaakBWSMeldNietOpen(st);
        return false;
    }
    QSqlDatabase db = v.db();
    if (!db.transaction()) {
        MaakBWSMeldNietOpen(st);
        return false;
    }
    // The letters and groups are read from the session folder once, here, so a file that changes
    // during the filling cannot make the tables disagree.
    MaakBWSVuller vul(st, db, CombiLijnLetters(st, zittingMap), LeesTIgroepen(zittingMap));
    const QString mislukt = stappen(vul);
    // The commit is tried only when no step failed. If the commit itself fails there is no step
    // name, so the message uses "VulBWStabellen".
    if (!mislukt.isEmpty() || !db.commit()) {
        db.rollback();
        st.meldingen().informatie(QStringLiteral("Fout in ") + (mislukt.isEmpty() ? QStringLiteral("VulBWStabellen") : mislukt) +
                                  QStringLiteral(".") + (vul.fout.isEmpty() ? QString() : QStringLiteral("\r\n") + vul.fout) +
                                  QStringLiteral("\r\nHet BWS-bestand is niet veranderd."));
        return false;
    }
    return true;
}

}  // namespace

// With continueren the received results and the session row stay, and the other tables are rebuilt
// around them. Without it the session starts with no results.
bool VulBWStabellen(Staat& st, const QString& zittingMap, bool continueren) {
    // session name and date: items 1 and 3 of the session file
    const auto inhoud = tlm::LeesTekstBestand(st.ZitdataBestand);
    std::optional<QStringList> items;
    if (inhoud) items = tlm::ItemLezer(*inhoud).volgende(3);
    // Stops before the database is opened, so nothing has to be undone when the session file
    // cannot be read.
    if (!items) {
        st.meldingen().waarschuwing(QStringLiteral("Fout bij lezen van ZittingData."));
        return false;
    }
    const QString naam = (*items)[0], datum = (*items)[2];
    // Built before the transaction starts and used by two steps, so RoundData and PlayerNumbers
    // work from the same tables.
    const QStringList lijst = VulRondeTafelLijst(st);
    // Each step names itself when it fails; that name ends up in the message, with the database's
    // own words from fout below it.
    return MaakBWSVul(st, zittingMap, [&](MaakBWSVuller& v) -> QString {
        if (!continueren) {
            if (!v.leeg(QStringLiteral("ReceivedData"))) return QStringLiteral("Vul_ReceivedData");
        }
        if (!v.Settings()) return QStringLiteral("Vul_Settings");
        if (!continueren && !v.Session(naam, datum)) return QStringLiteral("Vul_Session");
        if (!v.Section()) return QStringLiteral("Vul_Section");
        if (!v.RoundData(lijst)) return QStringLiteral("Vul_Rounddata");
        if (!v.Tables()) return QStringLiteral("Vul_Tables");
        if (!v.PlayerNumbers(lijst)) return QStringLiteral("Vul_PlayerNumbers");
        return QString();
    });
}

// Rewrites the table rows, with the groups read afresh from the session folder. Rounds, players
// and results are not touched, but the status and current round of each table return to their
// starting values.
bool VulTables(Staat& st, const QString& zittingMap) {
    return MaakBWSVul(st, zittingMap, [](MaakBWSVuller& v) -> QString {
        return v.Tables() ? QString() : QStringLiteral("Vul_Tables");
    });
}

}  // namespace talmoro::modMaakBWS
