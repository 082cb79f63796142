#include "Codepagina.h"

#include "Melding.h"
#include "Tekst.h"

#include <QChar>

#include <algorithm>

namespace tlm {

namespace {

// The characters of 0x80..0x9F that Windows-1252 gives other code points.
constexpr char32_t kCp1252Hoog[] = {0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
                                    0x0160, 0x2039, 0x0152, 0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};

bool InCp1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return true;
    for (char32_t h : kCp1252Hoog)
        if (h == c) return true;
    return false;
}

bool PastHeel(const QString& t) {
    for (char32_t c : t.toUcs4())
        if (!InCp1252(c)) return false;
    return true;
}

// Letters that are letters of their own, not a letter with an accent, and signs that have a
// plain counterpart.
QString EigenTegenhanger(char32_t c) {
    switch (c) {
        case 0x0141: return QStringLiteral("L");   // Ł
        case 0x0142: return QStringLiteral("l");   // ł
        case 0x0110: return QStringLiteral("D");   // Đ
        case 0x0111: return QStringLiteral("d");   // đ
        case 0x0126: return QStringLiteral("H");   // Ħ
        case 0x0127: return QStringLiteral("h");   // ħ
        case 0x0131: return QStringLiteral("i");   // ı
        case 0x0166: return QStringLiteral("T");   // Ŧ
        case 0x0167: return QStringLiteral("t");   // ŧ
        case 0x014A: return QStringLiteral("N");   // Ŋ
        case 0x014B: return QStringLiteral("n");   // ŋ
        case 0x0138: return QStringLiteral("k");   // ĸ
        case 0x018F: return QStringLiteral("E");   // Ə
        case 0x0259: return QStringLiteral("e");   // ə
        case 0x1E9E: return QString(QChar(0x00DF));   // ẞ
        case 0x02BC:                                   // ʼ
        case 0x2032: return QStringLiteral("'");       // ′
        case 0x2033: return QStringLiteral("\"");      // ″
        case 0x2010:                                   // the hyphens and the minus
        case 0x2011:
        case 0x2012:
        case 0x2212: return QStringLiteral("-");
        case 0x2015: return QString(QChar(0x2014));   // ―
        case 0x2264: return QStringLiteral("<=");      // ≤
        case 0x2265: return QStringLiteral(">=");      // ≥
        default: return {};
    }
}

bool IsTeken(char32_t c) {
    const QChar::Category k = QChar::category(c);
    return k == QChar::Mark_NonSpacing || k == QChar::Mark_SpacingCombining || k == QChar::Mark_Enclosing;
}

QString TegenhangerVan(char32_t c) {
    const QString eigen = EigenTegenhanger(c);
    if (!eigen.isEmpty()) return eigen;
    // The letter with fewer accents, the last ones first: "ǘ" becomes "ü", "ć" becomes "c".
    std::vector<char32_t> d;
    for (char32_t x : QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_D).toUcs4()) d.push_back(x);
    while (d.size() > 1 && IsTeken(d.back())) {
        d.pop_back();
        const QString n = QString::fromUcs4(d.data(), static_cast<qsizetype>(d.size())).normalized(QString::NormalizationForm_C);
        if (PastHeel(n)) return n;
        const QList<uint> u = n.toUcs4();
        if (u.size() == 1) {
            const QString e = EigenTegenhanger(u[0]);
            if (!e.isEmpty()) return e;
        }
    }
    // What it stands for in plain letters ("ĳ" is "ij", "ﬁ" is "fi"), without accents.
    QString plat;
    for (char32_t x : QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD).toUcs4()) {
        if (IsTeken(x)) continue;
        if (InCp1252(x)) plat += QString::fromUcs4(&x, 1);
        else if (const QString e = EigenTegenhanger(x); !e.isEmpty()) plat += e;
        else return {};
    }
    return plat == QString::fromUcs4(&c, 1) ? QString() : plat;
}

QString Opsomming(const QStringList& delen) {
    if (delen.size() <= 1) return delen.value(0);
    return QStringList(delen.mid(0, delen.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" en ") + delen.last();
}

}  // namespace

bool PastInCp1252(const QString& tekst) { return PastHeel(tekst.normalized(QString::NormalizationForm_C)); }

std::vector<VreemdTeken> TekensBuitenCp1252(const QString& tekst) {
    std::vector<VreemdTeken> uit;
    for (char32_t c : tekst.normalized(QString::NormalizationForm_C).toUcs4()) {
        if (InCp1252(c)) continue;
        const QString t = QString::fromUcs4(&c, 1);
        if (std::any_of(uit.begin(), uit.end(), [&t](const VreemdTeken& v) { return v.teken == t; })) continue;
        uit.push_back({t, TegenhangerVan(c)});
    }
    return uit;
}

QString Cp1252Voorstel(const QString& tekst) {
    QString uit;
    for (char32_t c : tekst.normalized(QString::NormalizationForm_C).toUcs4())
        uit += InCp1252(c) ? QString::fromUcs4(&c, 1) : TegenhangerVan(c);
    return uit;
}

QString Cp1252Aanpassingen::pas(const QString& bestand, const QString& tekst) {
    const QString samengesteld = tekst.normalized(QString::NormalizationForm_C);
    if (PastHeel(samengesteld)) return samengesteld;
    const QString voorstel = Cp1252Voorstel(samengesteld);
    auto b = std::find_if(m_bestanden.begin(), m_bestanden.end(), [&bestand](const Bestand& x) { return x.naam == bestand; });
    if (b == m_bestanden.end()) b = m_bestanden.insert(m_bestanden.end(), Bestand{bestand, {}, {}});
    if (b->teksten.contains(samengesteld)) return voorstel;
    QStringList weg;
    for (const VreemdTeken& v : TekensBuitenCp1252(samengesteld))
        if (v.voorstel.isEmpty()) weg << u'\'' + v.teken + u'\'';
    b->teksten << samengesteld;
    b->regels << QStringLiteral("    '") + samengesteld + QStringLiteral("' wordt '") + voorstel + u'\'' +
                     (weg.isEmpty() ? QString()
                                    : QStringLiteral(" (") + Opsomming(weg) + QStringLiteral(" weggelaten: daar lijkt geen letter op)"));
    return voorstel;
}

QString Cp1252Aanpassingen::overzicht() const {
    QStringList uit;
    for (const Bestand& b : m_bestanden) uit << b.naam + u':' << b.regels;
    return uit.join(QStringLiteral("\r\n"));
}

QString Cp1252Codering::weigering(const QString& pad) const {
    if (heel()) return QString();
    QStringList letters, voorstellen;
    for (const QString& t : m_buiten) {
        letters << u'\'' + t + u'\'';
        const std::vector<VreemdTeken> v = TekensBuitenCp1252(t);
        if (!v.empty() && !v.front().voorstel.isEmpty()) voorstellen << u'\'' + t + QStringLiteral("' wordt '") + v.front().voorstel + u'\'';
    }
    // The line as far as it helps to find it.
    QString regel = m_regel;
    if (regel.size() > 80) {
        const qsizetype p = std::max<qsizetype>(0, regel.indexOf(m_buiten.front()) - 30);
        regel = (p > 0 ? QStringLiteral("...") : QString()) + regel.mid(p, 60) + QStringLiteral("...");
    }
    const QString naam = pad.section(u'/', -1).section(u'\\', -1);
    return (letters.size() == 1 ? QStringLiteral("De letter ") : QStringLiteral("De letters ")) + Opsomming(letters) +
           QStringLiteral(" in '") + regel + u'\'' + (letters.size() == 1 ? QStringLiteral(" kan") : QStringLiteral(" kunnen")) +
           QStringLiteral(" niet worden bewaard in '") + naam +
           QStringLiteral("', dat alleen de letters van Windows-1252 kent: er zou een '?' van worden. Daarom is '") + naam +
           QStringLiteral("' niet geschreven.") +
           (voorstellen.isEmpty() ? QString()
                                  : (voorstellen.size() == 1 ? QStringLiteral(" De letter die erop lijkt: ")
                                                             : QStringLiteral(" De letters die erop lijken: ")) +
                                        Opsomming(voorstellen) + u'.');
}

std::optional<QString> ControleerCp1252(Meldingen& meldingen, const QString& veld, const QString& tekst,
                                        const QString& bestand) {
    const QString samengesteld = tekst.normalized(QString::NormalizationForm_C);
    const std::vector<VreemdTeken> vreemd = TekensBuitenCp1252(samengesteld);
    if (vreemd.empty()) return samengesteld;
    QStringList letters, zonder, voorstellen;
    for (const VreemdTeken& v : vreemd) {
        letters << u'\'' + v.teken + u'\'';
        if (v.voorstel.isEmpty()) zonder << u'\'' + v.teken + u'\'';
        else voorstellen << u'\'' + v.teken + QStringLiteral("' wordt '") + v.voorstel + u'\'';
    }
    const QString kop = QStringLiteral("In het veld '") + veld + QStringLiteral("' staat '") + samengesteld + QStringLiteral("'.\r\n") +
                        (letters.size() == 1 ? QStringLiteral("De letter ") : QStringLiteral("De letters ")) + Opsomming(letters) +
                        (letters.size() == 1 ? QStringLiteral(" kan") : QStringLiteral(" kunnen")) +
                        QStringLiteral(" niet worden bewaard in '") + bestand +
                        QStringLiteral("', dat alleen de letters van Windows-1252 kent: er zou een '?' van worden.");
    if (!zonder.isEmpty()) {
        meldingen.waarschuwing(kop + QStringLiteral("\r\n\r\nVoor ") + Opsomming(zonder) +
                               QStringLiteral(" is er geen letter die erop lijkt. Verander het veld '") + veld +
                               QStringLiteral("' zelf, bijvoorbeeld in Latijnse letters."));
        return std::nullopt;
    }
    const QString voorstel = Cp1252Voorstel(samengesteld);
    const QString vraag = kop + QStringLiteral("\r\n\r\nVoorstel: ") + Opsomming(voorstellen) + QStringLiteral(", zodat er '") + voorstel +
                          QStringLiteral("' staat.\r\n\r\nJa: '") + voorstel +
                          QStringLiteral("' opslaan.\r\nNee: terug naar het veld om het zelf te veranderen.");
    if (meldingen.toon(MeldingSoort::Vraag, vraag, QString(), Knoppen::JaNeeStandaardNee) != Antwoord::Ja) return std::nullopt;
    return voorstel;
}

}  // namespace tlm
