/*
 * Finds, reads and writes the location file of a session and keeps the table-to-location string
 * that goes with it. LoadLocs works out the path and hands it to LeesLocaties, which cuts the
 * lines into fields and fills the state; LocatieRecords turns that state back into lines and
 * SchrijfLocaties stores them. A line that could not be read waits in LocatieOnleesbaar between
 * the two and is written back unchanged. MaakTafelLocaties builds the string that LocatieNummer
 * and HeeftLocaties take apart by position, so all three must agree on its six characters per
 * table.
 */
#include "modLocaties.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Staat.h"
#include "Tekst.h"
#include "modAlgemeen.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace modLocaties {

namespace {

// The fields of one record of the write format: bare items or texts between double quotes
// (no quote inside). Empty when the record is not of that form.
std::optional<QStringList> LocVelden(const QString& regel) {
    QStringList velden;
    qsizetype i = 0;
    const qsizetype n = regel.size();
    // Blanks and tabs around an item are no part of it, as the item reader takes them.
    const auto blank = [&regel](qsizetype k) { return regel[k] == u' ' || regel[k] == u'\t'; };
    for (;;) {
        while (i < n && blank(i)) ++i;
        if (i < n && regel[i] == u'"') {
            const qsizetype eind = regel.indexOf(u'"', i + 1);
            if (eind < 0) return std::nullopt;
            velden << regel.mid(i + 1, eind - i - 1);
            i = eind + 1;
            while (i < n && blank(i)) ++i;
        } else {
            // A bare item runs to the next comma; a quoted one runs to its closing quote, so a
            // comma within quotes does not split it.
            qsizetype eind = regel.indexOf(u',', i);
            if (eind < 0) eind = n;
            const QString item = regel.mid(i, eind - i).trimmed();
            if (item.contains(u'"')) return std::nullopt;
            velden << item;
            i = eind;
        }
        if (i >= n) return velden;
        if (regel[i] != u',') return std::nullopt;  // something after a closing quote
        ++i;
    }
}

bool LocIsGetal(const QString& s) {
    bool ok = false;
    s.toInt(&ok);
    return ok;
}

}  // namespace

QString LocatieMap(const Staat& st) {
    const QString zitting = modAlgemeen::ZittingMap(st);
    if (zitting.isEmpty()) return QString();
    return tlm::PadIn(zitting, st.LocatieMapNaam);
}

QString LocatieBestand(const Staat& st) {
    const QString map = LocatieMap(st);
    return map.isEmpty() ? QString() : tlm::PadIn(map, st.LocatieBestandNaam);
}

LocatieLezing LoadLocs(Staat& st) {
    // Must be set before the read, since LeesLocaties takes no more records than AantalLocaties.
    st.AantalLocaties = 50;
    st.LocatieMap = LocatieMap(st);
    return LeesLocaties(st, LocatieBestand(st));
}

LocatieLezing LeesLocaties(Staat& st, const QString& pad) {
    LocatieLezing uit;
    // Emptied before the early returns, so that a missing file leaves nothing behind of the
    // session read before.
    st.LocatieTekst.maak(50, 3);
    st.TafelLocaties.clear();
    st.LocatieOnleesbaar.clear();
    if (pad.isEmpty()) return uit;
    const auto regels = tlm::LeesRegels(tlm::ZoekPad(pad));
    if (!regels) return uit;
    uit.bestaat = true;
    const int aantal = std::min(st.AantalLocaties, 50);
    for (int k = 1; k <= aantal && k <= regels->size(); ++k) {
        // Counted before the record is judged: a bad record among the fifty does not keep record
        // 51 from being read.
        ++uit.records;
        const auto velden = LocVelden(regels->at(k - 1));
        // The number in the record must be a whole number but is not compared with k; the place in
        // the file decides which row is filled.
        if (!velden || velden->size() != 4 || !LocIsGetal(velden->at(0))) {
            uit.overgeslagen << k;
            st.LocatieOnleesbaar.insert(k, regels->at(k - 1));
            continue;
        }
        for (int kol = 1; kol <= 3; ++kol) st.LocatieTekst(k, kol) = velden->at(kol);
    }
    // The table string only after all fifty location records.
    if (uit.records == 50 && regels->size() > 50) {
        const auto velden = LocVelden(regels->at(50));
        if (velden && velden->size() == 1) {
            st.TafelLocaties = velden->at(0);
        } else {
            uit.overgeslagen << 51;
            st.LocatieOnleesbaar.insert(51, regels->at(50));
        }
    }
    return uit;
}

QString OnleesbaarMelding(const LocatieLezing& lezing, const Staat& st, const QString& pad) {
    // The lines are taken from the state, so ask for the message before another read empties
    // LocatieOnleesbaar.
    if (lezing.overgeslagen.isEmpty()) return QString();
    QString t = QStringLiteral("In het bestand '") + QDir::toNativeSeparators(pad) +
                QStringLiteral("' kon(den) de volgende regel(s) niet worden gelezen:\r\n");
    for (const int k : lezing.overgeslagen)
        t += QStringLiteral("\r\nregel ") + QString::number(k) + QStringLiteral(": ") + st.LocatieOnleesbaar.value(k);
    t += QStringLiteral("\r\n\r\nDeze regel(s) blijven ongewijzigd bewaard tot u die locatie (of de tafels) "
                        "opnieuw invult.");
    return t;
}

QStringList LocatieRecords(const Staat& st) {
    QStringList records;
    for (int n = 1; n <= 50; ++n) {
        // A kept line goes before the row in LocatieTekst. New texts for location n reach the file
        // only once its entry is gone from LocatieOnleesbaar.
        if (st.LocatieOnleesbaar.contains(n)) {
            records << st.LocatieOnleesbaar.value(n);
            continue;
        }
        tlm::WriteRegel r;
        r.geheel(n);
        for (int kol = 1; kol <= 3; ++kol) r.tekst(VeiligeLocatieTekst(st.LocatieTekst.waarde(n, kol)));
        records << r.regel();
    }
    records << (st.LocatieOnleesbaar.contains(51) ? st.LocatieOnleesbaar.value(51)
                                                   : tlm::WriteRegel().tekst(VeiligeLocatieTekst(st.TafelLocaties)).regel());
    return records;
}

bool SchrijfLocaties(Staat& st, QString* fout) {
    // A folder already in the state is used as it stands; after a change of session it has to be
    // cleared or set anew by LoadLocs.
    if (st.LocatieMap.isEmpty()) st.LocatieMap = LocatieMap(st);
    if (st.LocatieMap.isEmpty()) {
        st.LeesStatus = 1;
        return false;
    }
    return SchrijfLocaties(st, tlm::PadIn(st.LocatieMap, st.LocatieBestandNaam), fout);
}

bool SchrijfLocaties(Staat& st, const QString& pad, QString* fout) {
    // A failure over the folder sets LeesStatus but leaves `fout` untouched, so a caller cannot
    // count on a text there.
    st.LeesStatus = 0;
    const QString map = QFileInfo(pad).absolutePath();
    // One level only: the session folder itself must exist.
    if (!tlm::BestaatMap(map) && !(tlm::BestaatMap(QFileInfo(map).absolutePath()) && tlm::MaakMap(map))) {
        st.LeesStatus = 1;
        return false;
    }
    if (!tlm::SchrijfRegelsAtomair(tlm::ZoekPad(pad), LocatieRecords(st), fout)) {
        st.LeesStatus = 1;
        return false;
    }
    return true;
}

QString VeiligeLocatieTekst(const QString& tekst) {
    QString t = tekst;
    t.replace(u'"', u'\'');
    // A record is one line of the file. A line break within a text would move the records after it
    // to other locations.
    t.remove(u'\r');
    t.remove(u'\n');
    return t;
}

std::vector<TafelLocatie> TafelLijst(const Staat& st) {
    std::vector<TafelLocatie> rijen;
    for (int l = 1; l <= st.LijnTabel.bovenRij(); ++l) {
        const QString letter = st.LijnTabel.waarde(l, 2).trimmed();
        if (letter.isEmpty()) continue;
        const int tafels = tlm::GeheelDeel(tlm::Val(st.LijnTabel.waarde(l, 13)));
        // Stops at 99 because the string has two digits for a table. A line "A" with 3 tables
        // gives A1, A2 and A3.
        for (int t = 1; t <= tafels && t < 100; ++t) rijen.push_back({letter.back(), t, QString()});
    }
    return rijen;
}

QString MaakTafelLocaties(const std::vector<TafelLocatie>& rijen) {
    QString s;
    s.reserve(static_cast<qsizetype>(rijen.size()) * 6);
    for (const TafelLocatie& r : rijen) {
        // Held to two digits so that an entry stays six characters long: line A, table 2, location
        // "3" becomes "A0203,".
        const int loc = std::clamp(tlm::GeheelDeel(tlm::Val(r.locatie)), 0, 99);
        s += r.lijn + tlm::MetNullen(r.tafel, 2) + tlm::MetNullen(loc, 2) + u',';
    }
    return s;
}

int LocatieNummer(const QString& tafelLocaties, QChar lijn, int tafel) {
    const QString sleutel = lijn + tlm::MetNullen(tafel, 2);
    const qsizetype i = tafelLocaties.indexOf(sleutel);
    // For A and 2 the key is "A02"; found in "A0203," the two digits after it give 3.
    if (i < 0) return 0;
    return tlm::GeheelDeel(tlm::Val(tafelLocaties.mid(i + 3, 2)));
}

bool HeeftLocaties(const QString& tafelLocaties) {
    // Adding 3 before the division also counts a last entry without its comma: 29 characters give
    // 5 entries, just as 30 do.
    const qsizetype aantal = (tafelLocaties.size() + 3) / 6;  // rounded, as the count is
    for (qsizetype i = 0; i < aantal; ++i) {
        const QString nr = tafelLocaties.mid(6 * i + 3, 2);
        if (!nr.isEmpty() && nr != u"00") return true;
    }
    return false;
}

QString LocatieRegel(const Staat& st, QChar lijn, int tafel) {
    const int k = LocatieNummer(st.TafelLocaties, lijn, tafel);
    // The string can hold numbers up to 99, but there are fifty rows of texts.
    if (k < 1 || k > 50) return QString();
    const QString t = st.LocatieTekst.waarde(k, 1).trimmed() + QStringLiteral("  ") +
                      st.LocatieTekst.waarde(k, 2).trimmed() + QStringLiteral("  ") +
                      st.LocatieTekst.waarde(k, 3).trimmed();
    return t.trimmed();
}

}  // namespace modLocaties
