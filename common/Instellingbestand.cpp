#include "Instellingbestand.h"

#include "Bestanden.h"
#include "Tekst.h"

namespace tlm {

QString InstellingWaarde(const QString& regel) { return regel.mid(regel.indexOf(u'=') + 1).trimmed(); }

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

QStringList VervangEigenRegels(const QStringList& bestaandeRegels, const QStringList& eigen) {
    // (Lines of blanks at the end, as an editor leaves them, are no lines of the file.)
    QStringList bestaand = bestaandeRegels;
    while (!bestaand.isEmpty() && bestaand.last().trimmed().isEmpty()) bestaand.removeLast();
    QStringList sleutels;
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

bool SchrijfEigenRegels(const QString& pad, const QStringList& eigen, QString* fout) {
    const std::optional<QStringList> bestaand = LeesRegels(ZoekPad(pad));
    const QStringList nieuw = VervangEigenRegels(bestaand.value_or(QStringList{}), eigen);
    // A file that already holds these lines is left as it is.
    if (bestaand && *bestaand == nieuw) return true;
    return SchrijfRegelsAtomair(pad, nieuw, fout);
}

}  // namespace tlm
