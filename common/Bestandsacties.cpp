#include "Bestandsacties.h"

#include "Bestanden.h"

#include <QFileInfo>

namespace tlm {

bool KopieerBestand(const QString& van, const QString& naar, QString* fout, BestaandDoel bestaand) {
    return platform::KopieerBestandPad(ZoekPad(van), ZoekPad(naar), fout, bestaand);
}

bool HernoemBestand(const QString& van, const QString& naar, QString* fout, BestaandDoel bestaand) {
    const QString bron = ZoekPad(van);
    QString doel = ZoekPad(naar);
    // The same entry under another spelling: the new spelling, in the folder as it is on disk.
    if (doel == bron) doel = QFileInfo(bron).absolutePath() + u'/' + QFileInfo(naar).fileName();
    return platform::HernoemBestandPad(bron, doel, fout, bestaand);
}

bool VerwijderBestand(const QString& pad, QString* fout) { return platform::VerwijderBestandPad(ZoekPad(pad), fout); }

bool MaakMap(const QString& pad, QString* fout) { return platform::MaakMapPad(ZoekPad(pad), fout); }

bool VerwijderLegeMap(const QString& pad, QString* fout) { return platform::VerwijderLegeMapPad(ZoekPad(pad), fout); }

bool VerwijderMapMetInhoud(const QString& pad, QString* fout) {
    return platform::VerwijderMapMetInhoudPad(ZoekPad(pad), fout);
}

}  // namespace tlm
