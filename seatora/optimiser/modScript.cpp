/*
 * Builds the text of an optimiser script from a line's rows, the slot lines and the run's
 * settings. MaakPresetReeks or PresetDummyLijn first works out the presence that ScriptRegels
 * prints. In synchronise mode ScriptRegels stops before optimising and exporting, and
 * SyncIndelingRegels supplies the seating as played. What links them is the four-digit slot number
 * that opens a slot line; the functions share no other state.
 */
#include "modScript.h"

#include "Getallen.h"
#include "Spelersbestand.h"
#include "Tekst.h"

#include <utility>
#include <vector>

namespace seatora::modScript {

namespace {

// The leading blank belongs to the entry: 7 becomes " 0007". Entries are thus five characters
// long, which the counting by length and the removal by text in MaakPresetReeks rely on.
QString ScId(int n) { return u' ' + tlm::MetNullen(n, 4); }

int ScGetal(const QString& t) { return tlm::RondGeheel(tlm::Val(t)); }

QString ScVeld(const QString& item, int veld) { return item.split(u'\t').value(veld); }

// The identification text (fourth field) of the first slot numbered `nr`.
QString ScIdentTekst(const QStringList& pid, int nr) {
    for (const QString& item : pid)
        if (ScGetal(item.left(4)) == nr) return ScVeld(item, 3);
    return QString();
}

// The last registered slot (from aantalVaste - 1 back) that holds this key; empty if none.
QString ScZoekLaatste(const QStringList& pid, int aantalVaste, const QString& sleutel) {
    // The lower of the two counts is the limit, so an aantalVaste larger than the list does not
    // read past its end.
    for (int i = std::min<int>(aantalVaste, static_cast<int>(pid.size())) - 1; i >= 0; --i)
        if (pid[i].contains(sleutel)) return pid[i];
    return QString();
}

QString ScLabel(int paar) { return (paar < 10 ? QStringLiteral(" ") : QString()) + QString::number(paar); }

}  // namespace

Presets MaakPresetReeks(const QStringList& pid, int aantalVaste, const std::vector<LijnRij>& rijen,
                        const ScriptInvoer& in) {
    Presets p;
    std::vector<std::pair<QString, QString>> paren;
    for (size_t r = 0; r < rijen.size(); ++r) {
        // An unused row is skipped but still counts in r, so legePaarNr remains the row's position
        // in the line.
        if (rijen[r].letter.isEmpty()) continue;
        if (tlm::IsGeenPaar(rijen[r].k1 + QStringLiteral(" - ") + rijen[r].k2)) {
            p.heeftLegePaar = 1;
            p.legePaarNr = static_cast<int>(r) + 1;
            continue;  // an empty position adds nothing
        }
        paren.emplace_back(rijen[r].k1.trimmed(), rijen[r].k2.trimmed());
    }
    const int vast = std::min<int>(aantalVaste, static_cast<int>(pid.size()));
    // A slot with both members wins over one with either, hence two passes. Both run from the last
    // registered slot back.
    for (const auto& [a, b] : paren) {
        QString gevonden;
        for (int i = vast - 1; i >= 0 && gevonden.isEmpty(); --i)
            if (pid[i].contains(b) && pid[i].contains(a)) gevonden = pid[i];
        for (int i = vast - 1; i >= 0 && gevonden.isEmpty(); --i)
            if (pid[i].contains(a) || pid[i].contains(b)) gevonden = pid[i];
        // Two rows mixed from pairs 3 and 17 both find slot 17 first, giving " 0017 0017". The
        // double entry is needed: it makes the count below 2, one for each row.
        if (!gevonden.isEmpty()) p.aanwezig += u' ' + gevonden.left(4);
    }
    // The blank in front keeps a number from matching across two neighbouring entries.
    for (const QString& item : pid)
        if (!p.aanwezig.contains(u' ' + item.left(4))) p.afwezig += u' ' + item.left(4);
    // Pairs without a registered player have no slot to list, so they are added to the count here.
    p.aantalAanwezig = static_cast<int>(p.aanwezig.size() / 5 + in.nieuweParen.size());
    // A mixed row put at most one of its two slots in aanwezig, so the other one ended up absent.
    // Both are taken out: "#MIX 3 17" removes " 0003" and " 0017".
    for (const QString& m : in.mixParen) {
        const QStringList w = m.split(u' ');
        for (int k : {1, 2}) p.afwezig.replace(ScId(ScGetal(w.value(k))), QString());
    }
    for (const QString& m : in.partnerParen) p.afwezig.replace(ScId(ScGetal(m.left(4))), QString());
    // Counted after the removals, so that the number matches the list printed beside it.
    p.aantalAfwezig = static_cast<int>(p.afwezig.size() / 5);
    return p;
}

// With nobody seated, the whole slot list is absent and the present count stays 0.
Presets PresetDummyLijn(const QStringList& pid) {
    Presets p;
    for (const QString& item : pid) p.afwezig += u' ' + item.left(4);
    p.aantalAfwezig = static_cast<int>(pid.size());
    return p;
}

QString FixRegel(const QString& item) {
    // This finds the first of the two arrows, so the label before them must not contain '>'
    // itself.
    const qsizetype pijl = item.indexOf(u'>');
    QString positie = item.mid(pijl + 2);
    positie.chop(4);
    // The first character of the position is dropped: an item ending in "  >>  A12   0007" leaves
    // "A12", then "12", and gives "FIX 7 12;".
    positie = positie.trimmed().mid(1).trimmed();
    return QStringLiteral("FIX ") + QString::number(ScGetal(item.right(4))) + u' ' + positie + u';';
}

QStringList ScriptRegels(const ScriptInvoer& in, const Presets& p) {
    QStringList s;
    const QString lijn = in.rondeMap + u'/' + in.lijnMapNaam;
    // The first script of a chain names the line and its pairs file; later ones build on the
    // previous export instead.
    if (in.eersteScript) {
        s << QStringLiteral("Lijn ") + lijn + u';';
        s << QStringLiteral("Paren ") + in.rondeMap + QStringLiteral("/Paren") + in.lijnMapNaam + QStringLiteral(".txt;");
    } else {
        s << (in.syncModus ? QStringLiteral("LGO -w ") : QStringLiteral("IMPORT ")) + lijn + u'/' +
                 in.vorigeExportNaam + QStringLiteral(".pro;");
    }
    s << QStringLiteral("SESSION ") + QString::number(in.sessieNr) + u';';
    if (!in.dummyLijn) s << QStringLiteral("SCHEMA ") + in.schemaPad + u';';
    s << QStringLiteral("SAMPLES ") + QString::number(in.samples) + u';';
    s << QStringLiteral("PRESENT ") + QString::number(p.aantalAanwezig) + u';';
    for (const QString& n : in.nieuweParen) s << QStringLiteral("Invallers ") + n.left(13) + u';';
    // The ABSENT statement spans two lines of the script; the semicolon after the list closes it.
    s << QStringLiteral("ABSENT ") + QString::number(p.aantalAfwezig) + QStringLiteral(", ");
    s << p.afwezig + u';';
    if (!in.dummyLijn) {
        if (!in.syncModus)
            for (const QString& f : in.fixItems) s << FixRegel(f);
        if (p.heeftLegePaar == 1) {
            // A combined table is written in a competition only; outside one, combiTafel
            // suppresses the rest-table line as well.
            if (in.combiTafel && in.competitie) s << QStringLiteral("Combitafel ") + QString::number(p.legePaarNr) + u';';
            else if (!in.combiTafel) s << QStringLiteral("Rusttafel ") + QString::number(p.legePaarNr) + u';';
        }
        // The text from after '#' is already the statement: "k1-k2#MIX 3 17" gives "MIX 3 17;".
        for (const QString& m : in.mixParen)
            if (m.contains(QStringLiteral("#MIX"))) s << m.mid(m.indexOf(u'#') + 1) + u';';
        // The seating is already known here, so nothing is optimised or exported. A dummy line
        // does not reach this return and gets its EXPORT in either mode.
        if (in.syncModus) return s;
        if (in.optimaliseerWijze == 0) s << QStringLiteral("OPTIMAL c;");
        else if (in.optimaliseerWijze == 1) s << QStringLiteral("OPTIMAL o;");
    }
    s << QStringLiteral("EXPORT ") + in.rondeMap + u'\\' + in.lijnMapNaam + u'\\' + in.exportNaam + QStringLiteral(".pro;");
    if (in.competitie) s << QStringLiteral("EXPORT -p;");
    return s;
}

// Gives each used row one element, trying in turn a mixed entry, a slot with both members, a slot
// with one member and a new pair. The elements are positional, so a row that cannot be resolved
// still yields "0"; leaving it out would shift the rows after it.
QStringList SyncIndelingRegels(const QStringList& pid, int aantalVaste, const std::vector<LijnRij>& rijen,
                               const ScriptInvoer& in) {
    QStringList elementen, commentaar;
    for (const LijnRij& r : rijen) {
        if (r.letter.isEmpty()) continue;
        const QString label = u'#' + ScLabel(r.paar);
        if (r.k1.isEmpty() && r.k2.isEmpty()) {
            elementen << QStringLiteral("0");
            commentaar << label + QStringLiteral(" --");
            continue;
        }
        const QString heen = r.k1 + u'-' + r.k2, terug = r.k2 + u'-' + r.k1;
        QString element, tekst;
        for (const QString& m : in.mixParen)
            if (m.left(13) == heen) {
                const QStringList w = m.split(u' ');
                const int x = ScGetal(w.value(1)), y = ScGetal(w.value(2));
                // The first slot number stands for the mixed row, while the comment names both
                // pairs: "#MIX 3 17" gives element 3.
                element = QString::number(x);
                tekst = ScIdentTekst(pid, x) + QStringLiteral(" + ") + ScIdentTekst(pid, y);
                break;
            }
        if (element.isEmpty() && !r.k1.isEmpty() && !r.k2.isEmpty())
            for (const QString& item : pid)
                if (item.contains(heen) || item.contains(terug)) {
                    element = QString::number(ScGetal(item.left(4)));
                    tekst = ScVeld(item, 3);
                    break;
                }
        if (element.isEmpty()) {
            const QString p1 = r.k1.isEmpty() ? QString() : ScZoekLaatste(pid, aantalVaste, r.k1).left(4);
            const QString p2 = r.k2.isEmpty() ? QString() : ScZoekLaatste(pid, aantalVaste, r.k2).left(4);
            if (p1.isEmpty() && p2.isEmpty()) {
                for (const QString& n : in.nieuweParen)
                    if (n.left(13) == heen) {
                        // The number starts after the 13 characters of the two keys and the
                        // underscore: "k1-k2_126" gives 126.
                        element = QString::number(ScGetal(n.mid(14)));
                        tekst = heen;
                        break;
                    }
            } else {
                // One registered player, or two of different registered pairs without a
                // mixed entry: the pair of the first player found stands for the row.
                const int m = ScGetal(p1.isEmpty() ? p2 : p1);
                element = QString::number(m);
                tekst = ScIdentTekst(pid, m);
            }
        }
        if (element.isEmpty()) {  // known nowhere: the row keeps its place as an empty one
            elementen << QStringLiteral("0");
            commentaar << label + QStringLiteral(" --");
            continue;
        }
        elementen << element;
        commentaar << label + QStringLiteral(" (") + element + QStringLiteral(") ") + tekst;
    }
    QStringList uit;
    // The seating is one statement; the lines after it start with '#' and explain its elements row
    // by row.
    uit << QStringLiteral("Indeling ") + elementen.join(u' ') + u';';
    uit << QStringLiteral("#     Dit is een gesynchroniseerde lijn.");
    uit << commentaar;
    return uit;
}

}  // namespace seatora::modScript
