#include "Getal.h"

#include <QRegularExpression>

#include <cmath>

namespace ranking {

bool IsGetal(const QString& tekst) {
    static const QRegularExpression re(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    return re.match(tekst.trimmed()).hasMatch();
}

double LeesGetal(const QString& tekst) {
    QString t = tekst.trimmed();
    t.replace(u',', u'.');
    static const QRegularExpression re(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)"));
    const auto m = re.match(t);
    if (!m.hasMatch()) return 0.0;
    return m.captured(0).toDouble();
}

long long LeidendGetal(const QString& tekst) {
    const QString t = tekst.trimmed();
    qsizetype i = 0;
    bool min = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) min = t[i++] == u'-';
    long long v = 0;
    while (i < t.size() && t[i].isDigit() && v < 1000000000000LL) v = v * 10 + t[i++].digitValue();
    return min ? -v : v;
}

QString Formatteer(double v, int heel, int decimalen, QChar dec) {
    const double schaal = std::pow(10.0, decimalen);
    const bool negatief = v < 0;
    double a = std::floor(std::fabs(v) * schaal + 0.5) / schaal;
    QString s = QString::number(a, 'f', decimalen);
    qsizetype punt = s.indexOf(u'.');
    if (punt < 0) punt = s.size();
    if (punt < heel) s.prepend(QString(heel - punt, u'0'));
    if (heel == 0 && s.startsWith(QStringLiteral("0."))) s.remove(0, 1);
    s.replace(u'.', dec);
    if (negatief && a != 0.0) s.prepend(u'-');
    return s;
}

QString SingleTekst(float v, QChar dec) {
    QString s = QString::number(static_cast<double>(v), 'g', 7);
    if (s.contains(u'e')) s = QString::number(static_cast<double>(v), 'f', 7);
    s.replace(u'.', dec);
    return s;
}

}  // namespace ranking
