/*
 * Pairs up lines that have a sit-out and turns each pairing into a one-table line of its own.
 * StelIn checks two choices and appends a fixed-layout text to the list; MaakOpzet later takes the
 * letters back out of that text by position, so the two must change together. For each line
 * MaakOpzet loads its schema into the shared st.SchemaTekstRegels, and ZoekStilzit and
 * HoogsteGroep read the round lines from there. Akkoord turns the result into file contents and
 * new rows of LijnTabel, and hands both to one combined write.
 */
#include "modCombiTafels.h"

#include "Bestanden.h"
#include "CTspecsBestand.h"
#include "Getallen.h"
#include "Melding.h"
#include "Samenopslag.h"
#include "Staat.h"
#include "modCTroutines.h"
#include "modMDB.h"

#include <algorithm>
#include <vector>

namespace seatora::modCombiTafels {

namespace {

int CtGetal(const QString& t) { return tlm::RondGeheel(tlm::Val(t)); }

// Takes the line number from the last character: "Lijn C" ends in C, code 67, so 67 - 64 = 3. An
// empty choice gives 0.
int CtLijnNr(const QString& keuze) { return keuze.isEmpty() ? 0 : keuze.back().unicode() - 64; }

QString CtTwee(const QString& veld) { return veld.isEmpty() ? QStringLiteral(" ") : veld.rightJustified(2); }

// The highest board group (A = 1) in a round line "01-03-|11- 4:C|12- 6:D"; 0 for none.
int HoogsteGroep(const QString& rondeRegel) {
    int hoogste = 0;
    const qsizetype bar = rondeRegel.indexOf(u'|');
    if (bar < 0) return 0;
    for (const QString& tafel : rondeRegel.mid(bar + 1).split(u'|')) {
        const qsizetype dubbel = tafel.indexOf(u':');
        // A table without a colon, or with nothing after it, has no group and is passed over
        // rather than ending the search.
        if (dubbel < 0 || dubbel + 1 >= tafel.size()) continue;
        const QChar g = tafel[dubbel + 1].toUpper();
        if (g >= u'A' && g <= u'Z') hoogste = std::max(hoogste, g.unicode() - 64);
    }
    return hoogste;
}

}  // namespace

QStringList LijnenMetStilzit(const Staat& st) {
    QStringList l;
    for (int i = 1; i <= st.LijnTabel.rijen(); ++i)
        if (CtGetal(st.LijnTabel.waarde(i, 15)) != 0) l << QStringLiteral("Lijn ") + QChar(64 + i);
    return l;
}

QString StelIn(const Staat& st, QStringList& lijst, const QString& ns, const QString& ew, bool* geweigerd) {
    // Set to refused up front so that every early return below counts as a refusal, including the
    // one with an empty text; it is cleared once the line has been added.
    if (geweigerd) *geweigerd = true;
    if (ns.isEmpty() || ew.isEmpty() || ns == u"----" || ew == u"----" || ns == ew) return QString();
    const int a = CtLijnNr(ns), b = CtLijnNr(ew);
    if (CtGetal(st.LijnTabel.waarde(a, 6)) != CtGetal(st.LijnTabel.waarde(b, 6)))
        return QStringLiteral("Deze combinatie is niet mogelijk omdat het aantal spellen per ronde van beide lijnen niet gelijk is!");
    if (ns > ew) return QStringLiteral("Hogere lijn altijd NZ!");
    // A line may sit in one combination at most, whether as NS or as EW, so both choices are
    // looked up in all texts added so far.
    for (const QString& keuze : {ns, ew})
        for (const QString& regel : lijst)
            if (regel.contains(keuze)) return keuze + QStringLiteral(" is al ingesteld!");
    // New letters follow the existing lines and the combinations already in the list: 4 lines and
    // an empty list give 5, letter E. With 25 lines the first combination gets 26, Z, and the next
    // is refused.
    const int d = st.LijnTabel.rijen() + static_cast<int>(lijst.size()) + 1;
    if (d > 26) return QStringLiteral("Alle 26 lijnen zijn bezet, er kan geen combitafel meeer bij!");
    // MaakOpzet reads this text by position: the table letter at index 12, the NS letter at index
    // 22 and the EW letter as the last character. Changing the spacing or wording here breaks
    // that.
    lijst << QStringLiteral("Combitafel  ") + QChar(64 + d) + QStringLiteral("1:  ") + ns + QStringLiteral(" - ") + ew;
    if (geweigerd) *geweigerd = false;
    return QString();
}

bool ZoekStilzit(const QString& rondeRegel, int stilzit, int& tegenstander, QChar& groep) {
    const qsizetype bar = rondeRegel.indexOf(u'|');
    if (bar < 0) return false;
    for (const QString& tafel : rondeRegel.mid(bar + 1).split(u'|')) {
        const qsizetype streep = tafel.indexOf(u'-'), dubbel = tafel.indexOf(u':');
        // A missing colon gives -1, which is below any dash position, so this one test also drops
        // tables without a colon.
        if (streep < 0 || dubbel < streep) continue;
        const int ns = CtGetal(tafel.left(streep)), ew = CtGetal(tafel.mid(streep + 1, dubbel - streep - 1));
        if (ns != stilzit && ew != stilzit) continue;
        // The sit-out pair may stand on either side: for pair 14, "14- 5:B" gives opponent 5 and "
        // 9-14:D" gives 9.
        tegenstander = ns == stilzit ? ew : ns;
        groep = dubbel + 1 < tafel.size() ? tafel[dubbel + 1] : QChar(u' ');
        return true;
    }
    return false;
}

Opzet MaakOpzet(Staat& st, const QStringList& lijst, bool autom) {
    Opzet o;
    o.ctspecs = tlm::MaakCTspecsTabel();
    for (const QString& regel : lijst)
        if (regel.size() >= 23) o.combiLijnen << QString(regel[12]) + regel[22] + regel.back();
    // Per combination line the highest board its two lines play: "Autom" gives it the boards
    // after it, so that no pair meets a deal twice and no board is wanted at two tables of a
    // round. Each line plays its own groups at its own boards a round.
    std::vector<int> hoogsteSpel(27, 0);
    for (const QString& c : o.combiLijnen) {
        const int q = c[0].unicode() - 64;
        const QChar letters[2] = {c[1], c[2]};
        tlm::TekstTabel& t = o.ctspecs[static_cast<size_t>(q)];
        for (int s = 0; s < 2; ++s) {
            const int l = letters[s].unicode() - 64;
            // Each call replaces the round lines in st.SchemaTekstRegels, so all work on one line
            // has to be finished before the loop loads the other. Afterwards st still holds the
            // schema of the line read last.
            modCTroutines::LeesSchemaRondes(st, l, CtGetal(st.LijnTabel.waarde(l, 12)));
            const int stilzit = CtGetal(st.LijnTabel.waarde(l, 15));
            // The groups in play: those of the rounds the line plays, and never fewer than
            // the line table counts.
            const int ronden = CtGetal(st.LijnTabel.waarde(l, 14));
            int hoogste = std::max(CtGetal(st.LijnTabel.waarde(l, 5)), 0);
            // Entry 0 is not read as a round. A round count of 0 or less in column 14 means that
            // all rounds of the schema count.
            for (int j = 1; j < st.SchemaTekstRegels.size() && (ronden <= 0 || j <= ronden); ++j)
                hoogste = std::max(hoogste, HoogsteGroep(st.SchemaTekstRegels[j]));
            const int spellen = std::max(CtGetal(st.LijnTabel.waarde(l, 6)), 0);
            // Groups times boards a round gives the line's highest board: 13 groups of 3 give 39.
            // The larger of the two lines is kept, since either may reach further.
            hoogsteSpel[static_cast<size_t>(q)] = std::max(hoogsteSpel[static_cast<size_t>(q)], hoogste * spellen);
            // Rows are filled for all rounds of the schema, up to kCTBovenRij, even where the line
            // plays fewer; the played count limits the group search above and the schema text
            // below.
            for (int j = 1; j < st.SchemaTekstRegels.size() && j <= tlm::kCTBovenRij; ++j) {
                t(j, 1) = QString::number(q);
                t(j, 2) = QString::number(j);
                t(j, 3) = letters[0];
                t(j, 4) = letters[1];
                int tegen = 0;
                QChar groep;
                // A round without the sit-out pair leaves that side of the row empty.
                if (!ZoekStilzit(st.SchemaTekstRegels[j], stilzit, tegen, groep)) continue;
                // With s = 0 the NS line fills columns 5 and 7, with s = 1 the EW line fills 6 and
                // 8: first the opponent, then the group as a number.
                t(j, 5 + s) = QString::number(tegen);
                t(j, 7 + s) = QString::number(groep.unicode() - 64);
            }
        }
        const int a = letters[0].unicode() - 64;
        const int sppr = CtGetal(st.LijnTabel.waarde(a, 6));
        const int eerste = autom ? hoogsteSpel[static_cast<size_t>(q)] + 1 : 1;
        // First and last board stand in row 1 only, and Akkoord reads them back from there. With
        // 39 as highest board and 3 a round they become 40 and 42.
        t(1, 9) = QString::number(eerste);
        t(1, 10) = QString::number(eerste + sppr - 1);
    }
    // The schemas of the combination lines in ascending order.
    QStringList gesorteerd = o.combiLijnen;
    // Each code starts with its table letter, so a plain text sort puts the schemas in table
    // order.
    gesorteerd.sort();
    for (const QString& c : gesorteerd) {
        const int q = c[0].unicode() - 64, a = c[1].unicode() - 64;
        // The number of rounds comes from the NS line; that of the EW line plays no part here.
        const int r = CtGetal(st.LijnTabel.waarde(a, 14));
        const tlm::TekstTabel& t = o.ctspecs[static_cast<size_t>(q)];
        o.schemas << QString() << tlm::MetNullen(q, 8) + u'P' + tlm::MetNullen(2 * r, 2) + u'R' + tlm::MetNullen(r, 2) + QStringLiteral("T01G01")
                  << QStringLiteral("Schemanr:") + QString::number(q) + QStringLiteral("  ") + c[0] + QStringLiteral("-lijn (Combitafel ") + c.mid(1) + u')'
                  << QString(10, u' ') + QStringLiteral("T01");
        // The group of the combination table's boards at its own boards a round: the one after
        // the last group that holds the highest board played.
        const int sppr = std::max(CtGetal(st.LijnTabel.waarde(a, 6)), 1);
        // Division rounded up, so a partly used group counts as taken: highest board 24 at 3 a
        // round gives (24 + 2) / 3 = 8 groups, and 65 + 8 is letter I. The minimum of 1 for sppr
        // prevents a division by zero, and the letter stops at Z.
        const int groepen = (hoogsteSpel[static_cast<size_t>(q)] + sppr - 1) / sppr;
        const QChar letter = autom ? QChar(65 + std::min(groepen, 25)) : QChar(u'A');
        for (int i = 1; i <= r; ++i)
            o.schemas << QStringLiteral("Ronde ") + QString::number(i) + u'|' + CtTwee(t.waarde(i, 5)) + u'-' + CtTwee(t.waarde(i, 6)) + u':' + letter;
    }
    o.schemas << QString();
    return o;
}

bool Akkoord(Staat& st, const QStringList& lijst, bool autom) {
    const Opzet o = MaakOpzet(st, lijst, autom);
    const QString map = modMDB::ZittingMap(st);
    // The tables' files and the schemas go with the line table that names them, as one.
    tlm::Samenopslag samen;
    for (const QString& c : o.combiLijnen) {
        const int q = c[0].unicode() - 64;
        samen.schrijven.emplace_back(tlm::PadIn(map, QStringLiteral("CTspecs-") + c[0] + QStringLiteral(".txt")),
                                     tlm::CodeerCp1252(tlm::VoegRegelsSamen(tlm::CTspecsRegels(o.ctspecs, q))));
    }
    samen.schrijven.emplace_back(tlm::PadIn(map, QStringLiteral("Schemas.txt")), tlm::CodeerCp1252(tlm::VoegRegelsSamen(o.schemas)));
    const int n = st.LijnTabel.rijen();
    // The new rows are built in a copy, so the values of the existing lines are still read from
    // the unchanged st.LijnTabel.
    TekstTabel t = st.LijnTabel;
    t.behoudMaak(n + static_cast<int>(o.combiLijnen.size()), std::max(t.kolommen(), 15));
    for (const QString& c : o.combiLijnen) {
        const int q = c[0].unicode() - 64, a = c[1].unicode() - 64;
        if (q > t.rijen()) continue;
        const tlm::TekstTabel& s = o.ctspecs[static_cast<size_t>(q)];
        const int r = CtGetal(st.LijnTabel.waarde(a, 14));
        t(q, 1) = QString::number(q);
        t(q, 2) = c[0];
        t(q, 3) = QString::number(2 * r);
        t(q, 4) = s.waarde(1, 10);
        t(q, 5) = QStringLiteral("1");
        // Boards a round follow from the row 1 limits: 42 - 40 + 1 = 3.
        t(q, 6) = QString::number(CtGetal(s.waarde(1, 10)) - CtGetal(s.waarde(1, 9)) + 1);
        t(q, 7) = QStringLiteral("1");
        t(q, 12) = QString::number(q);
        t(q, 13) = QStringLiteral("1");
        t(q, 14) = QString::number(r);
        t(q, 15) = QString();
    }
    // The old table is kept because the write call takes it along with the batch, at a moment when
    // st already holds the extended one.
    const TekstTabel oud = st.LijnTabel;
    st.LijnTabel = t;
    return modMDB::SchrijfZitdataSamen(st, oud, samen, QStringLiteral("Fout bij het schrijven van de Combitafels!\r\n"));
}

}  // namespace seatora::modCombiTafels
