/*
 * Keeps registry values in a map under one normal form of their names, and fills that map from a
 * text file. Storing, reading and removing all pass through sleutel, so 'hkcu/Leeg' and
 * 'HKCU\Leeg' are the same value. BestandRegister reads the whole file before it stores the first
 * line, which is why a read error leaves the map empty.
 */
#include "Register.h"

#include <QFile>

namespace platform {

QString GeheugenRegister::sleutel(const QString& naam) {
    QString s = naam.toUpper();
    s.replace(u'/', u'\\');
    return s;
}

std::optional<QString> GeheugenRegister::lees(const QString& naam) const {
    const QString s = sleutel(naam);
    if (s.endsWith(u'\\')) {
        // The default value of a key: present when the key holds anything.
        for (auto it = m_waarden.constBegin(); it != m_waarden.constEnd(); ++it) {
            // The map is sorted, so a default value stored under the key's own name comes before
            // the longer names below it and wins.
            if (it.key() == s) return it.value();
            if (it.key().startsWith(s)) return QString();
        }
        return std::nullopt;
    }
    auto it = m_waarden.constFind(s);
    if (it == m_waarden.constEnd()) return std::nullopt;
    return it.value();
}

void GeheugenRegister::zet(const QString& naam, const QString& waarde) { m_waarden[sleutel(naam)] = waarde; }

void GeheugenRegister::wis(const QString& naam) { m_waarden.remove(sleutel(naam)); }

BestandRegister::BestandRegister(const QString& bestand) {
    QFile f(bestand);
    if (!f.exists()) return;
    const auto onleesbaar = [&] {
        m_fout = QStringLiteral("Het registerbestand '") + bestand + QStringLiteral("' kan niet worden gelezen (") +
                 f.errorString() + QStringLiteral("); er is geen enkele waarde uit overgenomen.");
    };
    if (!f.open(QIODevice::ReadOnly)) {
        onleesbaar();
        return;
    }
    const QByteArray inhoud = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        onleesbaar();
        return;
    }
    for (const QByteArray& r : inhoud.split('\n')) {
        const QString regel = QString::fromUtf8(r).trimmed();
        if (regel.isEmpty() || regel.startsWith(u';') || regel.startsWith(u'#')) continue;
        const qsizetype is = regel.indexOf(u'=');
        if (is <= 0) continue;
        // Only the first '=' splits, and a repeated name keeps its last value. The value's leading
        // blanks stay: 'B= 2 ' gives ' 2'.
        zet(regel.left(is).trimmed(), regel.mid(is + 1));
    }
}

}  // namespace platform
