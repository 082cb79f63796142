#include "Namen.h"

namespace tlm {

bool IsBlanco(QChar c) { return c.isSpace() || c == QChar(0x180E) || c == QChar(0xFEFF); }

QString GewoneBlanco(const QString& tekst) {
    QString r;
    r.reserve(tekst.size());
    bool blanco = false;
    for (QChar c : tekst) {
        if (IsBlanco(c)) {
            blanco = !r.isEmpty();
            continue;
        }
        if (blanco) r += u' ';
        blanco = false;
        r += c;
    }
    return r;
}

std::pair<QString, QString> SplitsPaarNaam(const QString& paarNaam) {
    for (qsizetype i = 1; i + 1 < paarNaam.size(); ++i) {
        if (paarNaam[i] != u'-' || !IsBlanco(paarNaam[i - 1]) || !IsBlanco(paarNaam[i + 1])) continue;
        return {GewoneBlanco(paarNaam.left(i)), GewoneBlanco(paarNaam.mid(i + 1))};
    }
    return {GewoneBlanco(paarNaam), QString()};
}

QString PaarNaam(const QString& eerste, const QString& tweede) {
    if (eerste.isEmpty()) return tweede;
    if (tweede.isEmpty()) return eerste;
    return eerste + QStringLiteral(" - ") + tweede;
}

}  // namespace tlm
