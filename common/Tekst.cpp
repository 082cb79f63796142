#include "Tekst.h"

#include "Bestanden.h"
#include "Codepagina.h"

#include <algorithm>
#include <utility>
#include <vector>
#include <QFile>
#include <QStringDecoder>
#include <QStringView>
#include <QtCore/qstringalgorithms.h>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace tlm {
namespace {

// Code points of bytes 0x80..0x9F in Windows-1252; 0 where the byte is undefined
// (those bytes map to the C1 control of the same value).
constexpr std::array<char16_t, 32> kCp1252Hoog = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013,
    0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

}  // namespace

QString VanCp1252(const QByteArray& bytes) {
    // Without a byte in 0x80..0x9F Windows-1252 and Latin-1 are the same.
    bool eigen = false;
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b < 0xA0) {
            eigen = true;
            break;
        }
    }
    if (!eigen) return QString::fromLatin1(bytes);
    QString uit;
    uit.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b < 0xA0 && kCp1252Hoog[b - 0x80] != 0)
            uit.append(QChar(kCp1252Hoog[b - 0x80]));
        else
            uit.append(QChar(static_cast<char16_t>(b)));
    }
    return uit;
}

std::optional<unsigned char> Cp1252Byte(QChar ch) {
    const char16_t u = ch.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<unsigned char>(u);
    for (int i = 0; i < 32; ++i)
        if (kCp1252Hoog[i] == u || (kCp1252Hoog[i] == 0 && u == 0x80 + i)) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

QByteArray Cp1252Bytes(const QString& tekst, Cp1252Bron) {
    const Cp1252Codering c = CodeerCp1252(tekst);
    return c.heel() ? *c.bytes() : CodeerCp1252(Cp1252Voorstel(tekst)).bytes().value_or(QByteArray());
}

std::optional<QByteArray> Cp1252Codering::bytes() const {
    if (!heel()) return std::nullopt;
    return m_bytes;
}

std::optional<QByteArray> Cp1252Codering::bytes(const QString& pad, QString* fout) const {
    if (heel()) return m_bytes;
    if (fout) *fout = weigering(pad);
    return std::nullopt;
}

Cp1252Codering CodeerCp1252(const QString& tekst) {
    Cp1252Codering c;
    // Plain ASCII, nearly every file written, is the same in Windows-1252: converted at once.
    if (QtPrivate::isAscii(QStringView(tekst))) {
        c.m_bytes = tekst.toLatin1();
        return c;
    }
    // One byte per character: written in place.
    c.m_bytes = QByteArray(tekst.size(), Qt::Uninitialized);
    char* p = c.m_bytes.data();
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        if (const auto b = Cp1252Byte(tekst[i])) {
            *p++ = static_cast<char>(*b);
            continue;
        }
        *p++ = '?';
        // A character outside the basic plane is one character: its two halves stay together.
        const qsizetype n = tekst[i].isHighSurrogate() && i + 1 < tekst.size() && tekst[i + 1].isLowSurrogate() ? 2 : 1;
        const QString teken = tekst.mid(i, n);
        if (c.m_buiten.isEmpty()) {
            const qsizetype begin = tekst.lastIndexOf(u'\n', i) + 1;
            qsizetype einde = tekst.indexOf(u'\n', i);
            if (einde < 0) einde = tekst.size();
            c.m_regel = tekst.mid(begin, einde - begin).trimmed();
        }
        if (!c.m_buiten.contains(teken)) c.m_buiten << teken;
        i += n - 1;
    }
    c.m_bytes.truncate(p - c.m_bytes.data());
    return c;
}

QStringList SplitsRegels(const QString& inhoud) {
    QStringList regels;
    qsizetype begin = 0;
    const qsizetype n = inhoud.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (inhoud[i] == u'\n') {
            qsizetype eind = i;
            if (eind > begin && inhoud[eind - 1] == u'\r') --eind;
            regels.append(inhoud.mid(begin, eind - begin));
            begin = i + 1;
        }
    }
    if (begin < n) {
        QString laatste = inhoud.mid(begin);
        if (laatste.endsWith(u'\r')) laatste.chop(1);
        regels.append(laatste);
    }
    return regels;
}

void LaatEindtekenWeg(QString& tekst) {
    constexpr char16_t kEindteken = 0x1a;
    qsizetype n = tekst.size();
    while (n > 0 && tekst.at(n - 1).isSpace()) --n;
    if (n == 0 || tekst.at(n - 1) != kEindteken) return;
    // The marks and the blanks of their line go; the line end before them stays.
    while (n > 0 && (tekst.at(n - 1) == kEindteken || tekst.at(n - 1) == u' ' || tekst.at(n - 1) == u'\t')) --n;
    tekst.truncate(n);
}

void LaatEindtekenWeg(QStringList& regels) {
    for (qsizetype i = regels.size() - 1; i >= 0; --i) {
        if (regels.at(i).trimmed().isEmpty()) continue;  // a blank line after the last one
        LaatEindtekenWeg(regels[i]);
        return;
    }
}

bool IsLegeRegel(QStringView regel, QChar scheiding) {
    for (const QChar c : regel)
        if (!c.isSpace() && (scheiding.isNull() || c != scheiding)) return false;
    return true;
}

QString VoegRegelsSamen(const QStringList& regels) {
    qsizetype lengte = 2 * regels.size();
    for (const QString& r : regels) lengte += r.size();
    QString uit;
    uit.reserve(lengte);  // made at its full length at once
    for (const QString& r : regels) {
        uit += r;
        uit += QStringLiteral("\r\n");
    }
    return uit;
}

namespace {
QString TekstVanBytes(const QByteArray& bytes) {
    // Plain ASCII, most files of the suite, at once.
    if (std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return QString::fromLatin1(bytes);
    if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    // UTF-16 with its byte order mark (a list saved as "Unicode" by a Windows editor).
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(bytes.at(0) == '\xFF' ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        return utf16(bytes);  // the mark itself is left out
    }
    if (IsUtf8(bytes)) return QString::fromUtf8(bytes);
    // A file of the suite in Windows-1252 with lines another tool added in UTF-8 (a script, a
    // merge, a list mailed and pasted): a line whose high bytes all form UTF-8 sequences is
    // read as UTF-8, every other line as Windows-1252 ("Zoë" stays "Zoë", not "ZoÃ«").
    // (The lines are looked at first, so that a file without such a line, the club's own,
    // is decoded at once.)
    std::vector<std::pair<qsizetype, qsizetype>> utf8;   // start and end of each such line
    for (qsizetype begin = 0; begin < bytes.size();) {
        qsizetype eind = bytes.indexOf('\n', begin);
        eind = eind < 0 ? bytes.size() : eind + 1;
        if (IsUtf8(QByteArrayView(bytes).sliced(begin, eind - begin))) utf8.emplace_back(begin, eind);
        begin = eind;
    }
    if (utf8.empty()) return VanCp1252(bytes);
    QString uit;
    uit.reserve(bytes.size());
    qsizetype vanaf = 0;
    for (const auto& [begin, eind] : utf8) {
        uit += VanCp1252(bytes.sliced(vanaf, begin - vanaf));
        uit += QString::fromUtf8(QByteArrayView(bytes).sliced(begin, eind - begin));
        vanaf = eind;
    }
    return uit + VanCp1252(bytes.sliced(vanaf));
}
}  // namespace

QString VanBestandBytes(const QByteArray& bytes) {
    QString tekst = TekstVanBytes(bytes);
    // The end-of-file mark an old copy tool or editor left after the last line is no text.
    LaatEindtekenWeg(tekst);
    return tekst;
}

bool IsUtf8(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    bool hoog = false;
    for (qsizetype i = 0; i < n;) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        hoog = true;
        // Lead byte: the length of the sequence and the range of its second byte (no
        // overlong forms, no surrogates, nothing above U+10FFFF).
        int lengte;
        unsigned char laag = 0x80, hoogst = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) lengte = 2;
        else if (b == 0xE0) lengte = 3, laag = 0xA0;
        else if (b >= 0xE1 && b <= 0xEC) lengte = 3;
        else if (b == 0xED) lengte = 3, hoogst = 0x9F;
        else if (b >= 0xEE && b <= 0xEF) lengte = 3;
        else if (b == 0xF0) lengte = 4, laag = 0x90;
        else if (b >= 0xF1 && b <= 0xF3) lengte = 4;
        else if (b == 0xF4) lengte = 4, hoogst = 0x8F;
        else return false;
        if (i + lengte > n) return false;
        if (p[i + 1] < laag || p[i + 1] > hoogst) return false;
        for (int k = 2; k < lengte; ++k)
            if (p[i + k] < 0x80 || p[i + k] > 0xBF) return false;
        i += lengte;
    }
    return hoog;
}

std::optional<QString> LeesTekstBestand(const QString& pad, QString* fout) {
    const auto bytes = LeesBestand(pad, fout);
    if (!bytes) return std::nullopt;
    return VanBestandBytes(*bytes);
}

std::optional<QStringList> LeesRegels(const QString& pad, QString* fout) {
    auto inhoud = LeesTekstBestand(pad, fout);
    if (!inhoud) return std::nullopt;
    return SplitsRegels(*inhoud);
}

bool HeeftWriteTeken(const QString& s) {
    for (const QChar c : s)
        if (c.unicode() <= u'"' && WriteTeken(c.unicode()) != c.unicode()) return true;
    return false;
}

QString WriteWaarde(const QString& s) {
    if (!HeeftWriteTeken(s)) return s;
    QString uit = s;
    for (QChar& c : uit) c = QChar(WriteTeken(c.unicode()));
    return uit;
}

QString WriteTekst(const QString& s) {
    QString uit;
    uit.reserve(s.size() + 2);
    uit += u'"';
    uit += WriteWaarde(s);
    uit += u'"';
    return uit;
}

void WriteRegel::komma() {
    if (!m_leeg) m_regel += u',';
    m_leeg = false;
}

WriteRegel& WriteRegel::tekst(const QString& s) {
    komma();
    // Room for the item and its quotes at once, growing as appending would.
    const qsizetype nodig = m_regel.size() + s.size() + 2;
    if (nodig > m_regel.capacity()) m_regel.reserve(std::max<qsizetype>(nodig, 2 * m_regel.capacity()) + 16);
    m_regel += u'"';
    if (HeeftWriteTeken(s)) m_regel += WriteWaarde(s);
    else m_regel += s;
    m_regel += u'"';
    return *this;
}

WriteRegel& WriteRegel::getal(double v) {
    komma();
    m_regel += WriteGetal(v);
    return *this;
}

WriteRegel& WriteRegel::geheel(long long v) {
    komma();
    m_regel += QString::number(v);
    return *this;
}

QString BridgeclubNaam(const QString& clubNaam) {
    const QString naam = clubNaam.trimmed();
    if (naam.startsWith(QStringLiteral("Bridgeclub"), Qt::CaseInsensitive)) return naam;
    return QStringLiteral("Bridgeclub ") + naam;
}

QString WriteGetal(double v) {
    if (v == 0) return QStringLiteral("0");
    if (v == std::floor(v) && std::fabs(v) < 1e15) return QString::number(static_cast<long long>(v));
    // Shortest of up to 15 significant digits that reads back as the same double,
    // else 17 (the runtime kept 15 digits for doubles).
    // Always with a point, whatever the machine's language (printf follows the locale).
    char buf[40];
    size_t lengte = 0;
    for (int p = 7; p <= 17; ++p) {
        const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, p);
        lengte = static_cast<size_t>(r.ptr - buf);
        double terug = 0;
        std::from_chars(buf, r.ptr, terug, std::chars_format::general);
        if (terug == v || p == 15) break;
    }
    QString s = QString::fromLatin1(buf, static_cast<qsizetype>(lengte));
    if (s.startsWith(QLatin1String("0."))) s.remove(0, 1);
    else if (s.startsWith(QLatin1String("-0."))) s.remove(1, 1);
    return s;
}

ItemLezer::ItemLezer(QString inhoud) : m_t(std::move(inhoud)) {}

void ItemLezer::slaRegeleindeOver() {
    if (m_pos < m_t.size() && m_t[m_pos] == u'\r') ++m_pos;
    if (m_pos < m_t.size() && m_t[m_pos] == u'\n') {
        ++m_pos;
        ++m_regelNr;
    }
}

bool ItemLezer::eindeBestand() const {
    for (qsizetype i = m_pos; i < m_t.size(); ++i) {
        const QChar c = m_t[i];
        if (c != u'\r' && c != u'\n' && c != u' ' && c != u'\t' && c != QChar(0x1A)) return false;
    }
    return !m_naItem;
}

std::optional<QString> ItemLezer::volgende() {
    const qsizetype n = m_t.size();
    // Before the item: blanks, and (when no comma is pending) empty line ends.
    for (;;) {
        while (m_pos < n && (m_t[m_pos] == u' ' || m_t[m_pos] == u'\t')) ++m_pos;
        if (!m_naItem && m_pos < n && (m_t[m_pos] == u'\r' || m_t[m_pos] == u'\n')) {
            slaRegeleindeOver();
            continue;
        }
        break;
    }
    if (m_pos >= n || m_t[m_pos] == QChar(0x1A)) {
        if (m_naItem) {  // "a," at the very end: one more empty item
            m_naItem = false;
            return QString();
        }
        return std::nullopt;
    }
    QString item;
    if (m_t[m_pos] == u'"') {
        const qsizetype sluit = m_t.indexOf(u'"', m_pos + 1);
        qsizetype eind = sluit < 0 ? n : sluit;
        // a quoted item does not run past the end of its line
        const qsizetype lf = m_t.indexOf(u'\n', m_pos + 1);
        if (lf >= 0 && lf < eind) eind = (lf > 0 && m_t[lf - 1] == u'\r') ? lf - 1 : lf;
        item = m_t.mid(m_pos + 1, eind - m_pos - 1);
        m_pos = (eind == sluit) ? eind + 1 : eind;
        while (m_pos < n && m_t[m_pos] != u',' && m_t[m_pos] != u'\r' && m_t[m_pos] != u'\n') ++m_pos;
    } else {
        const qsizetype begin = m_pos;
        while (m_pos < n && m_t[m_pos] != u',' && m_t[m_pos] != u'\r' && m_t[m_pos] != u'\n') ++m_pos;
        item = m_t.mid(begin, m_pos - begin).trimmed();
    }
    if (m_pos < n && m_t[m_pos] == u',') {
        ++m_pos;
        m_naItem = true;
    } else {
        m_naItem = false;
        slaRegeleindeOver();
    }
    return item;
}

std::optional<QStringList> ItemLezer::volgende(int aantal) {
    QStringList uit;
    for (int i = 0; i < aantal; ++i) {
        auto it = volgende();
        if (!it) return std::nullopt;
        uit.append(*it);
    }
    return uit;
}

std::optional<QString> ItemLezer::regel() {
    const qsizetype n = m_t.size();
    if (m_pos >= n) return std::nullopt;
    qsizetype eind = m_t.indexOf(u'\n', m_pos);
    if (eind < 0) eind = n;
    QString r = m_t.mid(m_pos, eind - m_pos);
    if (r.endsWith(u'\r')) r.chop(1);
    m_pos = eind;
    m_naItem = false;
    slaRegeleindeOver();
    return r;
}

QStringList LeesItems(const QString& regel) {
    ItemLezer lezer(regel);
    QStringList items;
    while (!lezer.eindeBestand()) {
        const auto item = lezer.volgende();
        if (!item) break;
        items << *item;
    }
    return items;
}

}  // namespace tlm
