/*
 * Works out the room for a header logo, scales a picture into it, checks a typed header width and
 * files a newly chosen picture under a free number. Nothing is kept between calls: settings and
 * paths come in as arguments. BewaarLogo ties the filing together: it takes a name from
 * VolgendeLogonaam, copies the picture and only then clears the folder's other pictures, so a
 * failed copy leaves the old logo in place. It changes logofile only in the settings passed in.
 */
#include "modSitekop.h"

#include "Bestanden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace webkalo::modSitekop {

namespace {

const QStringList& SkPlaatjes() {
    static const QStringList p{QStringLiteral("*.jpg"), QStringLiteral("*.bmp"), QStringLiteral("*.gif"), QStringLiteral("*.ico")};
    return p;
}

// Removes the pictures of `map` but `behalve` (full paths compared as canonical paths).
void SkVerwijderPlaatjes(const QString& map, const QStringList& behalve) {
    QStringList houden;
    // The files to keep must exist by now: canonicalFilePath gives an empty string for a missing
    // one, which matches no picture.
    for (const QString& b : behalve) houden << QFileInfo(b).canonicalFilePath();
    const QDir d(map);
    for (const QString& naam : d.entryList(SkPlaatjes(), QDir::Files)) {
        const QString pad = d.filePath(naam);
        // A picture of before that stays is not shown: the site names only the logo file.
        if (!houden.contains(QFileInfo(pad).canonicalFilePath())) (void)tlm::VerwijderBestand(pad);
    }
}

}  // namespace

QSize LogoRuimte(const KopInstellingen& kop) {
    return {static_cast<int>(std::lround(kop.kopvakbr / 3.0)), kop.kopvakho};
}

LogoMaat SchaalLogo(QSize ruimte, int marge, QSize beeld) {
    LogoMaat m;
    if (beeld.width() <= 0 || beeld.height() <= 0) return m;
    // The tighter side decides: room 300 x 120, margin 10 and picture 100 x 200 give min(2.8, 0.5)
    // = 0.5, so the picture becomes 50 x 100 and the area 70 wide.
    m.k = std::min((ruimte.width() - 2.0 * marge) / beeld.width(), (ruimte.height() - 2.0 * marge) / beeld.height());
    m.beeld = QRectF(marge, marge, m.k * beeld.width(), m.k * beeld.height());
    m.vakBreedte = m.k * beeld.width() + 2.0 * marge;
    return m;
}

QString ControleerBreedte(int breedte) {
    if (breedte >= 500 && breedte <= 999) return QString();
    return QStringLiteral("Breedte-waarde is 500 t/m 999. \r\nWijzig de waarde");
}

QString VolgendeLogonaam(const QString& map, const QString& extensie) {
    for (int n = 1; n <= 999999; ++n) {
        const QString naam = QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')) + extensie;
        if (!QFileInfo::exists(QDir(map).filePath(naam))) return naam;
    }
    return QString();
}

bool BewaarLogo(const QString& momentMap, const QString& nieuwBeeld, KopInstellingen& kop, QString* fout) {
    if (nieuwBeeld.isEmpty()) {
        if (kop.logofile.isEmpty()) SkVerwijderPlaatjes(momentMap, {});
        return true;
    }
    const QString naam = QFileInfo(nieuwBeeld).fileName();
    const qsizetype punt = naam.lastIndexOf(u'.');
    const QString ext = punt < 0 ? QString() : naam.mid(punt);
    // Chosen while the old logo still holds its name: beside 000001.jpg a new .jpg becomes
    // 000002.jpg.
    const QString doelNaam = VolgendeLogonaam(momentMap, ext);
    if (doelNaam.isEmpty()) {
        if (fout) *fout = QStringLiteral("De map '") + momentMap + QStringLiteral("' heeft geen vrije naam voor het logo.");
        return false;
    }
    const QString doel = QDir(momentMap).filePath(doelNaam);
    // Copy first: the chosen picture may itself lie in the moment folder.
    if (!tlm::KopieerBestand(nieuwBeeld, doel, fout)) return false;
    SkVerwijderPlaatjes(momentMap, {doel, nieuwBeeld});
    kop.logofile = doelNaam;
    return true;
}

}  // namespace webkalo::modSitekop
