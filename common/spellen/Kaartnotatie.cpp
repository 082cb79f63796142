#include "Kaartnotatie.h"

#include <QStringList>

namespace tlm {

QString VertaalKaartenNL(QString& tekst) {
    // Positions 0 .. size + 3 of the growing text are looked at: every "T" becomes "10" (its
    // "0" is looked at next), so past the fourth ten the last characters stay as they are.
    const qsizetype n = tekst.size();
    const QChar* d = tekst.constData();
    qsizetype i = 0;
    while (i < n && d[i] != u'K' && d[i] != u'Q' && d[i] != u'J' && d[i] != u'T') ++i;
    if (i == n) return tekst;  // nothing to translate
    const qsizetype grens = n + 4;
    QString uit(2 * n - i, Qt::Uninitialized);  // room for every "T" from i on as "10"
    QChar* w = uit.data();
    for (qsizetype j = 0; j < i; ++j) *w++ = d[j];
    qsizetype plek = i;  // the position of d[i] in the growing text
    for (; i < n; ++i) {
        const QChar c = d[i];
        if (plek >= grens) {
            for (; i < n; ++i) *w++ = d[i];
            break;
        }
        if (c == u'K') *w++ = u'H';
        else if (c == u'Q') *w++ = u'V';
        else if (c == u'J') *w++ = u'B';
        else if (c == u'T') {
            *w++ = u'1';
            *w++ = u'0';
            ++plek;
        } else *w++ = c;
        ++plek;
    }
    uit.truncate(w - uit.constData());
    tekst = uit;
    return tekst;
}

QString VertaalWindrichtingNL(const QString& tekst) {
    const QString t = tekst.trimmed().toUpper();
    if (t == u"E") return QStringLiteral("O");
    if (t == u"S") return QStringLiteral("Z");
    return t;
}

namespace {
QString KwetsbaarNaarNL(const QString& woord, const char* niem, const char* allen, const char* nz,
                        const char* ow) {
    const QString t = woord.trimmed().toUpper();
    if (t == QLatin1String(niem)) return QStringLiteral("Niem");
    if (t == QLatin1String(allen)) return QStringLiteral("Allen");
    if (t == QLatin1String(nz)) return QStringLiteral("N-Z");
    if (t == QLatin1String(ow)) return QStringLiteral("O-W");
    return t;
}
}  // namespace

QString VertaalKwetsbaarPBN(const QString& woord) {
    // The PBN standard writes "None", "Love" or "-" for no side and "All" or "Both" for both.
    const QString t = woord.trimmed().toUpper();
    if (t == u"LOVE" || t == u"-") return QStringLiteral("Niem");
    if (t == u"BOTH") return QStringLiteral("Allen");
    return KwetsbaarNaarNL(woord, "NONE", "ALL", "NS", "EW");
}
QString VertaalKwetsbaarCSV(const QString& woord) { return KwetsbaarNaarNL(woord, "-", "ALL", "NS", "EW"); }
QString VertaalKwetsbaarPlaybridge(const QString& woord) {
    return KwetsbaarNaarNL(woord, "NEITHER", "BOTH", "N-S", "E-W");
}
QString VertaalKwetsbaarCSVEigenCase(const QString& woord) {
    const QString nl = VertaalKwetsbaarCSV(woord);
    return nl == woord.trimmed().toUpper() ? woord.trimmed() : nl;
}

namespace {
const char* const kGeverCyclus[17] = {
    "",        "N / Niem", "O / N-Z",  "Z / O-W",   "W / Allen", "N / N-Z",
    "O / O-W", "Z / Allen", "W / Niem", "N / O-W",  "O / Allen", "Z / Niem",
    "W / N-Z", "N / Allen", "O / Niem", "Z / N-Z",  "W / O-W"};
}  // namespace

QString GeverKwetsbaarVanSpel(int spel) {
    if (spel < 0) return QString();
    return QString::fromLatin1(kGeverCyclus[spel == 0 ? 0 : (spel - 1) % 16 + 1]);
}

QString GeverKwetsbaarEN(int spel) {
    static const char* const engels[16] = {"N / None", "E / NS",   "S / EW",  "W / All",  "N / NS",   "E / EW",
                                           "S / All",  "W / None", "N / EW",  "E / All",  "S / None", "W / NS",
                                           "N / All",  "E / None", "S / NS",  "W / EW"};
    if (spel < 1) return QString();
    return QString::fromLatin1(engels[(spel - 1) % 16]);
}

void VulGeverTabel(std::array<QString, 17>& tabel) {
    for (size_t i = 0; i < tabel.size(); ++i) tabel[i] = QString::fromLatin1(kGeverCyclus[i]);
}

QString NaarEngelseKaarten(const QString& tekst) {
    // The first "10" as "T" (a holding has one ten at most), H V B as K Q J.
    const qsizetype tien = tekst.indexOf(QLatin1String("10"));
    const qsizetype n = tekst.size();
    const QChar* d = tekst.constData();
    QString t(n, Qt::Uninitialized);
    QChar* w = t.data();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = d[i].unicode();
        if (i == tien) {
            *w++ = u'T';
            ++i;
        } else if (c == u'H') {
            *w++ = u'K';
        } else if (c == u'V') {
            *w++ = u'Q';
        } else if (c == u'B') {
            *w++ = u'J';
        } else {
            *w++ = d[i];
        }
    }
    t.truncate(w - t.constData());
    return t;
}

QString VertaalKaartLetters(const QString& tekst) {
    QString t = tekst;
    const qsizetype tien = t.indexOf(u'T');  // a suit holds one ten at most
    if (tien >= 0) t.replace(tien, 1, QStringLiteral("10"));
    t.replace(u'K', u'H');
    t.replace(u'Q', u'V');
    t.replace(u'J', u'B');
    return t;
}

namespace {
// The place of a rank among the thirteen of a suit: A H V B 10 9 ... 2; -1 for no rank (the
// ten is found by its two characters).
int RangPlaats(char16_t c) {
    switch (c) {
    case u'A': return 0;
    case u'H': return 1;
    case u'V': return 2;
    case u'B': return 3;
    default: return c >= u'2' && c <= u'9' ? 12 - (c - u'2') : -1;
    }
}
}  // namespace

QString SpelverdelingFout(const QStringList& houdingen, const QStringList& zetels) {
    static const char* const kleuren[4] = {"S", "H", "R", "K"};
    // Every deal read goes through here: the cards met so far are bits of one word (13 to a suit).
    quint64 gezien = 0;
    for (int hand = 0; hand < 4; ++hand) {
        int aantal = 0;
        for (int k = 0; k < 4; ++k) {
            const qsizetype nr = 4 * hand + k;
            const QStringView h = nr < houdingen.size() ? QStringView(houdingen.at(nr)).trimmed() : QStringView();
            if (h == u"-" || h.isEmpty()) continue;
            for (qsizetype i = 0; i < h.size(); ++i) {
                int plaats;
                bool tien = false;
                if (h[i] == u'1' && i + 1 < h.size() && h[i + 1] == u'0') {
                    plaats = 4;
                    tien = true;
                } else if ((plaats = RangPlaats(h[i].unicode())) < 0) {
                    return QStringLiteral("onbekende kaart '%1' in de hand van %2").arg(h.at(i)).arg(zetels.value(hand));
                }
                const quint64 bit = quint64{1} << (13 * k + plaats);
                if (gezien & bit) {
                    const QString kaart = QLatin1String(kleuren[k]) + (tien ? QStringLiteral("10") : QString(h.at(i)));
                    return QStringLiteral("de kaart %1 komt twee keer voor").arg(kaart);
                }
                gezien |= bit;
                ++aantal;
                if (tien) ++i;
            }
        }
        if (aantal != 13)
            return QStringLiteral("de hand van %1 heeft %2 kaarten in plaats van 13").arg(zetels.value(hand)).arg(aantal);
    }
    return {};
}

}  // namespace tlm
