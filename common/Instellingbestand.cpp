/*
 * Merges a program's own "KEY=value" lines or records into a settings file that may have been
 * changed elsewhere since it was read. The merging functions work purely on line lists: `bestaand`
 * is what the file holds now, `gelezen` what it held when read, `eigen` the values here. Comparing
 * the three tells a change made here from one made there; when both changed a value, the one from
 * here wins and the clash goes into `andersGezet`. The two Schrijf functions read the file, merge
 * and write only when the lines differ, and AndersGezetTekst turns the clashes into a message.
 */
#include "Instellingbestand.h"

#include "Bestanden.h"
#include "Tekst.h"

#include <QDir>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace tlm {

// Cuts at the first "=", so "A = b=c" gives "b=c". Without "=", indexOf gives -1 and the whole
// line comes back, trimmed.
QString InstellingWaarde(const QString& regel) { return regel.mid(regel.indexOf(u'=') + 1).trimmed(); }

// Compares only the start of the item, without regard to case, so the caller includes the "=" in
// `sleutel` to match a whole name: "Pad" also matches "Paden=3". No match gives nullopt; a match
// without "=" gives an empty text, which still counts as found.
std::optional<QString> SleutelWaarde(const QString& item, const QString& sleutel) {
    if (item.size() < sleutel.size()) return std::nullopt;
    if (item.left(sleutel.size()).toUpper() != sleutel.toUpper()) return std::nullopt;
    if (!item.contains(u'=')) return QString();
    return InstellingWaarde(item);
}

std::optional<QString> ZoekInstelling(const QStringList& regels, const QString& sleutel) {
    for (const QString& r : regels) {
        if (auto w = SleutelWaarde(r, sleutel)) return w;
    }
    return std::nullopt;
}

// Foreign lines keep their place and text. With A=1, X=9, A=2 in the file and A=3, B=4 as own
// lines, the result is A=3, X=9, B=4: the first A is replaced, the second dropped, and B is added
// at the end.
QStringList VervangEigenRegels(const QStringList& bestaandeRegels, const QStringList& eigen) {
    // (Lines of blanks at the end, as an editor leaves them, are no lines of the file.)
    QStringList bestaand = bestaandeRegels;
    while (!bestaand.isEmpty() && bestaand.last().trimmed().isEmpty()) bestaand.removeLast();
    QStringList sleutels;
    // The key keeps its "=", so "PAD=" does not match "PADEN=1". A line without "=" yields an
    // empty key, which would match every line and is therefore skipped below.
    for (const QString& r : eigen) sleutels << r.left(r.indexOf(u'=') + 1).toUpper();
    QStringList uit;
    QList<bool> geschreven(eigen.size(), false);
    for (const QString& r : bestaand) {
        qsizetype k = -1;
        for (qsizetype i = 0; i < sleutels.size() && k < 0; ++i)
            if (!sleutels.at(i).isEmpty() && r.left(sleutels.at(i).size()).toUpper() == sleutels.at(i)) k = i;
        if (k < 0) {
            uit << r;
        } else if (!geschreven[k]) {
            uit << eigen.at(k);
            geschreven[k] = true;
        }
    }
    for (qsizetype i = 0; i < eigen.size(); ++i)
        if (!geschreven[i]) uit << eigen.at(i);
    return uit;
}

// The own lines go in as one block where the first of them stood, and further own lines in the
// file are dropped; if there were none, the block goes on top. A line is recognised after its
// leading blanks and one opening quote are taken off.
QStringList VervangEigenBlok(const QStringList& bestaand, const QStringList& sleutels, const QStringList& eigen) {
    const auto isEigen = [&sleutels](const QString& regel) {
        QString t = regel.trimmed();
        if (t.startsWith(u'"')) t = t.mid(1);
        return std::any_of(sleutels.begin(), sleutels.end(),
                           [&t](const QString& s) { return t.left(s.size()).toUpper() == s.toUpper(); });
    };
    QStringList rest = bestaand;
    while (!rest.isEmpty() && rest.last().trimmed().isEmpty()) rest.removeLast();
    QStringList uit;
    bool geplaatst = false;
    for (const QString& r : rest) {
        if (!isEigen(r)) {
            uit << r;
        } else if (!geplaatst) {
            uit << eigen;
            geplaatst = true;
        }
    }
    return geplaatst ? uit : eigen + uit;
}

// Keys the file lacks are left out rather than given an empty value: in VoegEigenWijzigingenIn a
// key missing from `gelezen` counts as changed here.
QStringList EigenRegelsZoalsGelezen(const QStringList& bestand, const QStringList& eigen) {
    QStringList uit;
    for (const QString& e : eigen) {
        const QString sleutel = e.left(e.indexOf(u'=') + 1);
        if (const auto w = ZoekInstelling(bestand, sleutel)) uit << sleutel + *w;
    }
    return uit;
}

bool SchrijfEigenRegels(const QString& pad, const QStringList& eigen, QString* fout) {
    // When no lines could be read, the merge starts from an empty list and the equality test below
    // is passed over, so the file is written even if there are no own lines.
    const std::optional<QStringList> bestaand = LeesRegels(ZoekPad(pad));
    const QStringList nieuw = VervangEigenRegels(bestaand.value_or(QStringList{}), eigen);
    // A file that already holds these lines is left as it is.
    if (bestaand && *bestaand == nieuw) return true;
    return SchrijfRegelsAtomair(pad, nieuw, fout);
}

namespace {

QString SleutelVan(const QString& regel) { return regel.left(regel.indexOf(u'=') + 1).toUpper(); }

// The value of key `sleutel` ("KEY=", in capitals) in `regels`: its first line; none when no
// line has it.
std::optional<QString> WaardeVan(const QStringList& regels, const QString& sleutel) {
    // An empty key equals the empty start of every line and would return the first line's value.
    if (sleutel.isEmpty()) return std::nullopt;
    for (const QString& r : regels)
        if (r.left(sleutel.size()).toUpper() == sleutel) return InstellingWaarde(r);
    return std::nullopt;
}

}  // namespace

// Suppose A=1 was read and the file now says A=2. With A=1 here, A=2 stays; with A=3 here, A=3 is
// written and the clash (A, 2, 3) reported.
QStringList VoegEigenWijzigingenIn(const QStringList& bestaand, const QStringList& gelezen, const QStringList& eigen,
                                   std::vector<AndersGezet>* andersGezet) {
    if (andersGezet) andersGezet->clear();
    QStringList schrijf;
    for (const QString& regel : eigen) {
        const QString sleutel = SleutelVan(regel);
        const QString hier = InstellingWaarde(regel);
        const std::optional<QString> toen = WaardeVan(gelezen, sleutel);
        const std::optional<QString> nu = WaardeVan(bestaand, sleutel);
        // A key unchanged here but gone from the file is written again. If the file holds another
        // value, the line stays out of `schrijf`, so VervangEigenRegels passes the file's line
        // through.
        if (toen && *toen == hier) {
            // Not changed here: what the file holds stays (a line of the same value is written
            // as this program writes it).
            if (!nu || *nu == hier) schrijf << regel;
            continue;
        }
        schrijf << regel;
        // A clash needs a value read earlier, since without one it is unknown whether the file
        // changed. Both sides arriving at the same value is no clash.
        if (toen && nu && *nu != *toen && *nu != hier && andersGezet)
            andersGezet->push_back({regel.left(regel.indexOf(u'=')), *nu, hier});
    }
    return VervangEigenRegels(bestaand, schrijf);
}

// `andersGezet` is filled before writing, so after a false return it describes values that were
// not stored.
bool SchrijfEigenWijzigingen(const QString& pad, const QStringList& gelezen, const QStringList& eigen,
                             std::vector<AndersGezet>* andersGezet, QString* fout) {
    const std::optional<QStringList> bestaand = LeesRegels(ZoekPad(pad));
    const QStringList nieuw = VoegEigenWijzigingenIn(bestaand.value_or(QStringList{}), gelezen, eigen, andersGezet);
    if (bestaand && *bestaand == nieuw) return true;
    return SchrijfRegelsAtomair(pad, nieuw, fout);
}

QString AndersGezetTekst(const QString& pad, const std::vector<AndersGezet>& andersGezet) {
    if (andersGezet.empty()) return QString();
    QString t = QStringLiteral("Het instellingenbestand '") + QDir::toNativeSeparators(ZoekPad(pad)) +
                QStringLiteral("' is gewijzigd sinds het hier werd gelezen (op een andere computer of door een ander "
                               "programma). Wat u hier niet wijzigde, houdt de waarde die daar werd opgeslagen.\r\n\r\n"
                               "Deze instellingen zijn daar en hier gewijzigd; de waarde van hier is opgeslagen:");
    for (const AndersGezet& a : andersGezet)
        t += QStringLiteral("\r\n  ") + a.sleutel + QStringLiteral(": daar '") + a.daar + QStringLiteral("', hier '") + a.hier +
             u'\'';
    return t;
}

// Without a `sleutel` function the whole record is its own key, so an edited record counts as one
// removed and one added, and no clash can arise.
QStringList VoegEigenRecordWijzigingenIn(const QStringList& bestaand, const QStringList& gelezen, const QStringList& eigen,
                                         const std::function<QString(const QString&)>& sleutel,
                                         std::vector<AndersGezet>* andersGezet) {
    if (andersGezet) andersGezet->clear();
    const auto sleutelVan = [&sleutel](const QString& r) { return sleutel ? sleutel(r) : r; };
    // The first record of each key, then and here.
    QHash<QString, QString> toen, hier;
    for (const QString& r : gelezen)
        if (!toen.contains(sleutelVan(r))) toen.insert(sleutelVan(r), r);
    for (const QString& r : eigen)
        if (!hier.contains(sleutelVan(r))) hier.insert(sleutelVan(r), r);
    const auto zeg = [andersGezet](const QString& k, const QString& daar, const QString& hierWaarde) {
        if (andersGezet) andersGezet->push_back({k, daar, hierWaarde});
    };
    QStringList uit;
    QSet<QString> gezien;
    QStringList rest = bestaand;
    while (!rest.isEmpty() && rest.last().trimmed().isEmpty()) rest.removeLast();
    for (const QString& r : rest) {
        const QString k = sleutelVan(r);
        const auto t = toen.constFind(k);
        const auto h = hier.constFind(k);
        // `vanHier` means added or changed here, `wegHier` removed here. If neither holds, the
        // file's record stays as it is, including repeats and keys unknown here.
        const bool vanHier = h != hier.constEnd() && (t == toen.constEnd() || *t != *h);
        const bool wegHier = h == hier.constEnd() && t != toen.constEnd();
        if (!vanHier && !wegHier) {
            uit << r;
            gezien.insert(k);
            continue;
        }
        // A record of this copy's: its first line of the key takes its place, a second goes.
        if (gezien.contains(k)) continue;
        gezien.insert(k);
        const bool daarGewijzigd = t != toen.constEnd() && r != *t;
        if (vanHier) {
            uit << *h;
            if (daarGewijzigd && r != *h) zeg(k, r, *h);
        } else if (daarGewijzigd) {
            // Removal here wins over a change there; the clash is reported with an empty value for
            // this side.
            zeg(k, r, QString());
        }
    }
    // What remains are own records whose key the file lacks; they follow at the end in their own
    // order, one for each key.
    for (const QString& r : eigen) {
        const QString k = sleutelVan(r);
        if (gezien.contains(k)) continue;
        gezien.insert(k);
        const auto t = toen.constFind(k);
        // Not changed here and gone from the file: the other removed it.
        if (t != toen.constEnd() && *t == r) continue;
        uit << r;
        // Changed here but removed there: the record returns, reported with an empty value for the
        // file's side. A record new here is no clash.
        if (t != toen.constEnd()) zeg(k, QString(), r);
    }
    return uit;
}

}  // namespace tlm
