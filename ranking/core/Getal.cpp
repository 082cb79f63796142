#include "Getal.h"

#include "Getallen.h"


#include <cmath>

namespace ranking {

namespace {

// The span of a decimal number at the start of `t` (after blanks): sign, digits, one
// decimal sign, digits. Returns its end and whether digits were found.
qsizetype GetalEinde(const QString& t, qsizetype i, bool* cijfers) {
    *cijfers = false;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
    while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128) {
        ++i;
        *cijfers = true;
    }
    if (i < t.size() && (t[i] == u',' || t[i] == u'.')) {
        ++i;
        while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128) {
            ++i;
            *cijfers = true;
        }
    }
    return i;
}

}  // namespace

bool IsGetal(const QString& tekst) {
    qsizetype b = 0, e = tekst.size();
    while (b < e && tekst[b].isSpace()) ++b;
    while (e > b && tekst[e - 1].isSpace()) --e;
    bool cijfers = false;
    return b < e && GetalEinde(tekst, b, &cijfers) == e && cijfers;
}

double LeesGetal(const QString& tekst) {
    qsizetype b = 0;
    while (b < tekst.size() && tekst[b].isSpace()) ++b;
    bool cijfers = false;
    const qsizetype e = GetalEinde(tekst, b, &cijfers);
    if (!cijfers) return 0.0;
    QByteArray a = tekst.mid(b, e - b).toUtf8();   // digits and a separator only
    a.replace(',', '.');
    return a.toDouble();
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

namespace {
// The fixed text of tlm::FormatVast ("." as decimal point) with at least `heel` integer digits.
QString MetHeleCijfers(QString s, int heel, QChar dec) {
    const bool negatief = s.startsWith(u'-');
    if (negatief) s.remove(0, 1);
    qsizetype punt = s.indexOf(u'.');
    if (punt < 0) punt = s.size();
    if (punt < heel) s.prepend(QString(heel - punt, u'0'));
    if (heel == 0 && s.startsWith(QStringLiteral("0."))) s.remove(0, 1);
    s.replace(u'.', dec);
    if (negatief) s.prepend(u'-');
    return s;
}
}  // namespace

QString Formatteer(double v, int heel, int decimalen, QChar dec) {
    return MetHeleCijfers(tlm::FormatVast(v, decimalen, u'.'), heel, dec);
}

QString Formatteer(float v, int heel, int decimalen, QChar dec) {
    return MetHeleCijfers(tlm::FormatVast(v, decimalen, u'.'), heel, dec);
}

QString SingleTekst(float v, QChar dec) {
    QString s = QString::number(static_cast<double>(v), 'g', 7);
    if (s.contains(u'e')) s = QString::number(static_cast<double>(v), 'f', 7);
    s.replace(u'.', dec);
    return s;
}

}  // namespace ranking
