/*
 * Builds the empty contracts file of a session and supports the entry of contracts into the grid.
 * VulTafelRondeLijst turns the schemas of the lines into a list of tables per round,
 * LegeContractRegels expands that list to one record per board, and MaakLeegCtrBestand joins the
 * two and writes the file. BewaarContract changes only the grid in memory. VulParenlijst makes the
 * texts that ZoekPaarRij takes apart again, so those two must keep the same layout. The line table
 * in Staat has to be filled first.
 */
#include "modContrIngave.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"
#include "modHaalSchemadata.h"
#include "modLeesCtrTbvWijz.h"

#include <algorithm>
#include <cmath>

namespace modContrIngave {

using modLeesCtrTbvWijz::CtrWTabelT;
namespace v = modLeesCtrTbvWijz;

namespace {

// Numbers up to kMaxNummer all come out two wide, so keys compared as text follow their numbers:
// "02" sorts before "10", which "2" would not.
QString Twee(int n) { return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0')); }

QString LijnLetter(int lijn) { return QString(QChar(static_cast<char16_t>(64 + lijn))); }

// A whole number from a schema cell ("  7", " 12"); -1 when it is none.
int Nummer(const QString& t) {
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    return ok ? n : -1;
}

}  // namespace

QString TafelRonde::sleutel() const {
    return LijnLetter(lijn) + u'R' + Twee(ronde) + u'T' + Twee(tafel) + u'-' + Twee(nz) + Twee(ow) + u'#' +
           Twee(eersteSpel);
}

// Reads the schema of each line with pairs into st.SchemaRondes in turn, which is why st is not
// const. The first problem ends the whole build.
bool VulTafelRondeLijst(Staat& st, std::vector<TafelRonde>& tafels, QString* fout) {
    tafels.clear();
    const auto weiger = [&](const QString& reden) {
        if (fout) *fout = reden;
        return false;
    };
    const auto& lt = st.LijnTabel;
    const bool indiv = st.IndivSchema == 1;
    if (lt.bovenRij() > v::kHoogsteLijn)
        return weiger(QStringLiteral("De zitting heeft meer dan %1 lijnen.").arg(v::kHoogsteLijn));
    for (int lijn = 1; lijn <= lt.bovenRij(); ++lijn) {
        const QString letter = lt.waarde(lijn, 2).trimmed();
        const QString naam = QStringLiteral("Lijn ") + (letter.isEmpty() ? LijnLetter(lijn) : letter);
        if (tlm::Val(lt.waarde(lijn, 3)) <= 0) continue;   // a line without pairs plays nothing
        const int sppr = tlm::GeheelDeel(tlm::Val(lt.waarde(lijn, 6)));
        const int rondes = tlm::GeheelDeel(tlm::Val(lt.waarde(lijn, 14)));
        const int schema = tlm::GeheelDeel(tlm::Val(lt.waarde(lijn, 12)));
        if (sppr < 1)
            return weiger(naam + QStringLiteral(": het aantal spellen per ronde ontbreekt."));
        if (rondes < 1 || rondes > kMaxNummer)
            return weiger(naam + QStringLiteral(": het aantal ronden moet tussen 1 en %1 liggen.").arg(kMaxNummer));
        if (!modHaalSchemadata::LeesSchemaRondes(st, lijn, schema))
            return weiger(naam + QStringLiteral(": het schema %1 kon niet worden gelezen.").arg(schema));
        // Round r stands at index r and index 0 is not a round, hence the - 1. A schema number
        // that the file lacks also ends here, with too few rounds.
        if (st.SchemaRondes.size() - 1 < rondes)
            return weiger(naam + QStringLiteral(": het schema %1 heeft geen %2 ronden in het schemabestand.")
                                     .arg(schema)
                                     .arg(rondes));
        // The first board of a cell's board group ("@": boards 51 and on); -1 after a refusal.
        const auto eersteSpelVan = [&](QChar groep, int r, QString* reden) {
            if (groep != u'@') {
                if (groep < u'A' || groep > u'Z') {
                    *reden = naam + QStringLiteral(", ronde %1: onbekende spelgroep \"%2\".").arg(r).arg(groep);
                    return -1;
                }
                // At 4 boards a round group C starts at 2 * 4 + 1 = 9. The last board is what
                // counts for the limit: group Y starts at 97 but would end at 100, so it is
                // refused.
                const int eerste = (groep.unicode() - 'A') * sppr + 1;
                if (eerste + sppr - 1 > kMaxNummer) {
                    *reden = naam + QStringLiteral(": spelnummers vanaf 100 worden niet ondersteund.");
                    return -1;
                }
                return eerste;
            }
            if (50 + sppr > kMaxNummer) {
                *reden = naam + QStringLiteral(": spelnummers vanaf 100 worden niet ondersteund.");
                return -1;
            }
            // 0 marks the group "@" and must stay distinct from the -1 of a refusal;
            // LegeContractRegels turns it into board 51.
            return 0;
        };
        for (int r = 1; r <= rondes && indiv; ++r) {
            // Individual schemas: four players a table; the two seat pairs of every table in
            // play are numbered on within the round, the seat pairs are the key's pairs.
            const QString rest = st.SchemaRondes[r].mid(6);
            const int cellen = tlm::RondGeheel(rest.size() / 14.0);
            // The last seat pair number given out in this round; it moves on only for a table in
            // play.
            int k = 0;
            for (int t = 1; t <= cellen; ++t) {
                // Each cell is one separator and 13 characters, so the cells start at 1, 15, 29.
                // In "01_02-03_04:A" the players stand at 0, 3, 6 and 9 and the board group at 12.
                const QString cel = rest.mid(14 * t - 13, 13);
                // A skipped cell still uses up its table number, so later tables keep theirs. Any
                // cell of group "@" is skipped here, while the pair loop below keeps one that
                // names real pairs.
                if (cel.trimmed().isEmpty() || cel == u"  -  : " || cel == u" 0- 0:@" || cel.endsWith(u'@')) continue;
                // The length is tested first because the group is read at position 12 further on.
                // The player numbers only have to be readable; they do not go into the list.
                if (cel.size() < 13 || Nummer(cel.mid(0, 2)) < 0 || Nummer(cel.mid(3, 2)) < 0 ||
                    Nummer(cel.mid(6, 2)) < 0 || Nummer(cel.mid(9, 2)) < 0)
                    return weiger(naam + QStringLiteral(", ronde %1: de tafel \"%2\" in het schema is onleesbaar.")
                                             .arg(r)
                                             .arg(cel));
                QString reden;
                const int eerste = eersteSpelVan(cel.at(12), r, &reden);
                if (eerste < 0) return weiger(reden);
                if (t > kMaxNummer || k + 2 > kMaxNummer)
                    return weiger(naam + QStringLiteral(": tafel- en paarnummers moeten onder de 100 blijven."));
                tafels.push_back({lijn, r, t, k + 1, k + 2, eerste});
                k += 2;
            }
        }
        for (int r = 1; r <= rondes && !indiv; ++r) {
            const QString rest = st.SchemaRondes[r].mid(6);
            const int cellen = tlm::RondGeheel(rest.size() / 8.0);
            for (int t = 1; t <= cellen; ++t) {
                const QString cel = rest.mid(8 * t - 7, 7);
                if (cel.trimmed().isEmpty() || cel == u"  -  : " || cel == u" 0- 0:@") continue;
                const qsizetype streep = cel.indexOf(u'-');
                const qsizetype dubbelepunt = cel.indexOf(u':');
                const int nz = streep < 0 ? -1 : Nummer(cel.left(streep));
                // A missing colon gives -1, which is also below the dash, so one comparison covers
                // a missing and a misplaced colon. In " 1- 4:A" the dash is at 2 and the colon at
                // 5, which leaves " 4".
                const int ow = (streep < 0 || dubbelepunt < streep) ? -1
                                                                    : Nummer(cel.mid(streep + 1, dubbelepunt - streep - 1));
                if (nz < 0 || ow < 0)
                    return weiger(naam + QStringLiteral(", ronde %1: de tafel \"%2\" in het schema is onleesbaar.")
                                             .arg(r)
                                             .arg(cel));
                if (t > kMaxNummer || nz > kMaxNummer || ow > kMaxNummer)
                    return weiger(naam + QStringLiteral(": tafel- en paarnummers moeten onder de 100 blijven."));
                QString reden;
                const int eerste = eersteSpelVan(cel.at(cel.size() - 1), r, &reden);
                if (eerste < 0) return weiger(reden);
                tafels.push_back({lijn, r, t, nz, ow, eerste});
            }
        }
    }
    // The keys sorted as text: by line, round and table.
    std::stable_sort(tafels.begin(), tafels.end(), [](const TafelRonde& a, const TafelRonde& b) {
        return a.sleutel() < b.sleutel();
    });
    return true;
}

// Each record has 13 fields: the key, six numbers and six empty contract fields.
// WelkeLijnenInCtrBestand takes a shorter record as damaged. Table comes before round here,
// although the list is sorted by round first.
QStringList LegeContractRegels(const Staat& st, const std::vector<TafelRonde>& tafels) {
    QStringList regels;
    int sleutel = 0;
    for (const TafelRonde& t : tafels) {
        const int sppr = tlm::GeheelDeel(tlm::Val(st.LijnTabel.waarde(t.lijn, 6)));
        for (int k = 1; k <= sppr; ++k) {
            const int spel = t.eersteSpel == 0 ? 50 + k : t.eersteSpel + k - 1;
            tlm::WriteRegel w;
            w.tekst(QString::number(++sleutel));
            for (int n : {t.lijn, t.tafel, t.ronde, t.nz, t.ow, spel}) w.tekst(QString::number(n));
            for (int i = 0; i < 6; ++i) w.tekst(QString());
            regels << w.regel();
        }
    }
    return regels;
}

// The whole list is built before the file is touched, so a refused schema leaves an existing file
// as it was. A file with contracts filled in differs from these empty records and is replaced, so
// the caller must decide beforehand whether that may happen.
bool MaakLeegCtrBestand(Staat& st) {
    std::vector<TafelRonde> tafels;
    QString fout;
    if (!VulTafelRondeLijst(st, tafels, &fout)) {
        st.meldingen().waarschuwing(
            QStringLiteral("Het lege contractenbestand kan niet worden gemaakt.\n") + fout);
        return false;
    }
    const QStringList regels = LegeContractRegels(st, tafels);
    if (const auto nu = tlm::LeesTekstBestand(tlm::ZoekPad(st.ContractenBestand)); nu && tlm::SplitsRegels(*nu) == regels)
        return true;   // already the records of this seating
    if (!tlm::SchrijfRegelsAtomair(st.ContractenBestand, regels, &fout)) {
        st.meldingen().waarschuwing(QStringLiteral("Het contractenbestand kon niet worden geschreven.\n") + fout);
        return false;
    }
    return true;
}

QStringList ItemsVanRegel(const QString& regel) {
    QStringList items = tlm::LeesItems(regel);
    return items;
}

// Every record is checked, but the lists follow the line number of the last one, not the highest.
// After a damaged record both lists are empty while `leeg` is false, which tells that case from an
// empty file.
LijnenInBestand WelkeLijnenInCtrBestand(const Staat& st) {
    LijnenInBestand uit;
    const auto inhoud = tlm::LeesTekstBestand(st.ContractenBestand);
    if (!inhoud) return uit;
    uit.gelezen = true;
    const QStringList regels = tlm::SplitsRegels(*inhoud);
    int laatste = -1;
    for (int i = 0; i < regels.size(); ++i) {
        if (regels[i].trimmed().isEmpty()) continue;
        uit.leeg = false;
        const QStringList items = ItemsVanRegel(regels[i]);
        bool ok = false;
        const int l = items.size() >= 13 ? items[1].trimmed().toInt(&ok) : -1;
        if (!ok || l < 0 || l > v::kHoogsteLijn) {
            uit.fout = QStringLiteral("Regel %1 van het contractenbestand is beschadigd:\n%2")
                           .arg(i + 1)
                           .arg(regels[i].left(120));
            uit.cmbIngW.clear();
            uit.cmbDummy.clear();
            return uit;
        }
        laatste = l;
    }
    for (int l = 1; l <= laatste; ++l) {
        uit.cmbIngW << LijnLetter(l);
        if (tlm::Val(st.LijnTabel.waarde(l, 3)) > 0) uit.cmbDummy << LijnLetter(l);
    }
    return uit;
}

// None of the letters returned is itself a tested name, so a value that is already a letter passes
// unchanged.
QString KleurLetter(const QString& kleur) {
    const QString k = kleur.toUpper();
    if (k == u"SA") return QStringLiteral("N");
    if (k == u"SCH") return QStringLiteral("S");
    if (k == u"HA") return QStringLiteral("H");
    if (k == u"RU") return QStringLiteral("R");
    if (k == u"KL") return QStringLiteral("K");
    return kleur;
}

// A row outside the grid, or one without a line number, gives false without a message; only an
// incomplete contract shows one.
bool BewaarContract(Staat& st, CtrWTabelT& t, int lijn, int regel, PPvakjes& b, bool contrazit,
                    bool leegBevestigd) {
    if (!t.geldig(lijn, regel, v::kVeldExtra) || t(lijn, regel, v::kVeldLijn).isEmpty()) return false;
    const auto wisVelden = [&] {
        for (int f = v::kVeldLeider; f <= v::kVeldUitkomst; ++f) t(lijn, regel, f).clear();
    };
    if (leegBevestigd) {
        wisVelden();
        t(lijn, regel, v::kVeldExtra).clear();
        return true;
    }
    const QString niveau = b[1];
    if (niveau == u"PAS" || niveau == u"NG" || niveau == u"ARBS") {
        // Copied out before fill overwrites all six boxes; ARBS needs the split again below.
        const QString split = b[2];
        b.fill(QStringLiteral("."));
        wisVelden();
        b[1] = niveau;
        t(lijn, regel, v::kVeldNiveau) = niveau;
        if (niveau == u"ARBS") {
            b[2] = split;
            t(lijn, regel, v::kVeldKleur) = split;
        }
    } else {
        // Doubling (3) and lead (5) may stay open. The four others are checked before the first
        // field is written, so a refusal leaves the old contract whole.
        for (int i : {0, 1, 2, 4}) {
            if (b[static_cast<size_t>(i)].isEmpty() || b[static_cast<size_t>(i)] == u".") {
                st.meldingen().waarschuwing(kMeldingOnvolledig);
                return false;
            }
        }
        t(lijn, regel, v::kVeldLeider) = b[0];
        t(lijn, regel, v::kVeldNiveau) = b[1];
        t(lijn, regel, v::kVeldKleur) = KleurLetter(b[2]);
        t(lijn, regel, v::kVeldDoublering) = b[3] == u"." ? QString() : b[3];
        t(lijn, regel, v::kVeldResultaat) = b[4];
        t(lijn, regel, v::kVeldUitkomst) = b[5] == u"." ? QString() : b[5];
    }
    // Written on each store that gets here, PAS included, so an earlier mark disappears when
    // contrazit is false.
    t(lijn, regel, v::kVeldExtra) = contrazit ? QStringLiteral("ContraZit") : QString();
    return true;
}

QStringList AlleResultaten() {
    QStringList r{QStringLiteral("C")};
    for (int i = 1; i <= 6; ++i) r << QStringLiteral("+%1").arg(i);
    for (int i = 1; i <= 13; ++i) r << QStringLiteral("-%1").arg(i);
    return r;
}

// Counted from 1, place 1 is "C", 2 to 7 are the overtricks and 8 to 20 the undertricks. Level 4
// takes places 1 to 4, "C" to "+3", and 8 to 17, "-1" to "-10".
QStringList ResultatenVoorNiveau(int niveau) {
    if (niveau < 1 || niveau > 7) return {};
    const QStringList alle = AlleResultaten();
    QStringList r;
    for (int e = 1; e <= 20; ++e)
        if (e <= 8 - niveau || (e >= 8 && e <= niveau + 13)) r << alle[e - 1];
    return r;
}

// 4 boards, 6 pairs and 2 rounds give 4 * 12 / 2 = 24 rows. The schema is not consulted: 3 boards,
// 6 pairs and 1 round give 9 rows, even when only two tables are in play and the file gets 6
// records.
int AantalRijen(const Staat& st, int lijn) {
    const auto& lt = st.LijnTabel;
    long long n = tlm::RondHalfEven(tlm::Val(lt.waarde(lijn, 6)) * (tlm::Val(lt.waarde(lijn, 3)) *
                                                                    tlm::Val(lt.waarde(lijn, 14))) / 2.0);
    if (st.IndivSchema == 1) n = tlm::RondHalfEven(n / 2.0);
    return static_cast<int>(std::clamp<long long>(n, 0, 100000));
}

namespace {
QString Drie(int n) { return n < 10 ? QStringLiteral("  ") + QString::number(n) : QString::number(n); }
}  // namespace

// A row is compared only with the last one that had two pairs, so pairs that come back later are
// listed again. Rows with a pair 0 are passed over without being remembered and do not break a
// run.
QStringList VulParenlijst(const CtrWTabelT& t, int lijn) {
    QStringList lijst;
    int vorigNz = -1, vorigOw = -1;
    for (int r = 1; r <= t.bovenRecord(); ++r) {
        const int nz = tlm::GeheelDeel(tlm::Val(t.waarde(lijn, r, v::kVeldNZ)));
        const int ow = tlm::GeheelDeel(tlm::Val(t.waarde(lijn, r, v::kVeldOW)));
        if (nz == 0 || ow == 0) continue;
        if (nz != vorigNz || ow != vorigOw) lijst << Drie(nz) + QStringLiteral(" - ") + Drie(ow);
        vorigNz = nz;
        vorigOw = ow;
    }
    std::sort(lijst.begin(), lijst.end());
    return lijst;
}

// The first three characters cover both "  5" and "12 ", the last two both " 5" and "12", which
// holds for pair numbers below 100. Direction counts: "12 -   5" does not find a row of 5 against
// 12.
int ZoekPaarRij(const CtrWTabelT& t, int lijn, const QString& item) {
    const double a = tlm::Val(item.left(3));
    const double e = tlm::Val(item.right(2));
    for (int r = 1; r <= t.bovenRecord(); ++r)
        if (!t.waarde(lijn, r, v::kVeldLijn).isEmpty() && tlm::Val(t.waarde(lijn, r, v::kVeldNZ)) == a &&
            tlm::Val(t.waarde(lijn, r, v::kVeldOW)) == e)
            return r;
    return 0;
}

}  // namespace modContrIngave
