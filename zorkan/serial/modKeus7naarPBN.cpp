#include "modKeus7naarPBN.h"

#include "Bestanden.h"
#include "Kaartnotatie.h"
#include "ZKDbestand.h"

#include <QDir>
#include <QStringList>

namespace modKeus7naarPBN {

QString PBNnaam(const QString& naam) {
    // The extension only, in any case, and in the case it had ("SERIE3.ZKD" gives "SERIE3.PBN");
    // "zkd" elsewhere in the name is the name's own.
    const QString ext = QStringLiteral(".zkd");
    if (!naam.endsWith(ext, Qt::CaseInsensitive)) return naam + QStringLiteral(".pbn");
    const QString stam = naam.left(naam.size() - ext.size());
    const QString oud = naam.right(3);
    return stam + (oud == oud.toUpper() ? QStringLiteral(".PBN") : QStringLiteral(".pbn"));
}

namespace {

// One hand of 13 card characters as "spades.hearts.diamonds.clubs", ranks in the order the
// cards stand in the line.
QString pbnHand(const QString& kaarten) {
    QString kleuren[4];
    static const QString letters = QStringLiteral("SHRK");
    for (QChar c : kaarten) {
        const QString code = tlm::ZkdKaartCode(c.unicode() - 64);
        if (code.isEmpty()) continue;   // no card of that character: nothing is added
        const qsizetype k = letters.indexOf(code.at(0));
        if (k >= 0) kleuren[k] += code.mid(1);
    }
    return kleuren[0] + u'.' + kleuren[1] + u'.' + kleuren[2] + u'.' + kleuren[3];
}

QString pbnLabel(const QString& naam, const QString& waarde) {
    return u'[' + naam + QStringLiteral(" \"") + waarde + QStringLiteral("\"]");
}

}  // namespace

QByteArray PBNtekst(const std::map<int, QString>& borden) {
    QStringList regels{QStringLiteral("% PBN 1.0"), QStringLiteral("[Generator \"Big Deal version 1.0\"]")};
    for (const auto& [n, kaarten] : borden) {
        if (n < 1 || n > 36) continue;
        const QString gk = tlm::GeverKwetsbaarEN(n);
        QStringList handen;
        for (int k = 0; k < 4; ++k) handen << pbnHand(kaarten.mid(13 * k, 13));
        QString deal = QStringLiteral("N:") + handen.join(u' ');
        deal.replace(u'H', u'K').replace(u'V', u'Q').replace(u'B', u'J').replace(QLatin1String("10"), QLatin1String("T"));
        regels << QString() << pbnLabel(QStringLiteral("Board"), QString::number(n))
               << pbnLabel(QStringLiteral("Dealer"), gk.left(1)) << pbnLabel(QStringLiteral("Vulnerable"), gk.mid(4))
               << pbnLabel(QStringLiteral("Deal"), deal);
    }
    QByteArray uit;
    for (const QString& r : regels) uit += tlm::Cp1252Bytes(r + QStringLiteral("\r\n"), tlm::Cp1252Bron::Programma);
    return uit;
}

bool MaakPBNbestand(const QString& zkdMap, const QString& bigdealMap, const QString& naam, QString* fout, QStringList* overgeslagen) {
    if (overgeslagen) overgeslagen->clear();
    tlm::ZkdInhoud inhoud;
    bool leeg = false;
    if (!tlm::LeesZkdBestand(tlm::PadIn(zkdMap, naam), inhoud, fout, &leeg)) {
        // An empty deal file holds no boards: its copy is the header alone. One that is not
        // there, or does not read to its end, gives no copy.
        if (!leeg) return false;
        if (fout) fout->clear();
        inhoud = {};
    }
    if (overgeslagen) *overgeslagen = inhoud.overgeslagen;
    // Without a BigDeal folder there is no copy to keep.
    if (!tlm::BestaatMap(bigdealMap)) return true;
    const QString pad = tlm::PadIn(bigdealMap, PBNnaam(naam));
    QString reden;
    if (!tlm::SchrijfAtomair(pad, PBNtekst(inhoud.borden), &reden)) {
        if (fout)
            *fout = QStringLiteral("De PBN-kopie '") + QDir::toNativeSeparators(pad) +
                    QStringLiteral("' kan niet worden geschreven: ") + reden;
        return false;
    }
    return true;
}

}  // namespace modKeus7naarPBN
