/*
 * Reads a score of two percentages from text and writes it in one of three spellings.
 * LeesArbitraleScore first walks the text with ArbLezer in a free form, then falls back on fixed
 * places. ArbitraleSplits reads, writes and reads back its own result. Text that does not fit
 * gives nullopt; the shares need not add up to 100.
 */
#include "Arbitraal.h"

namespace tlm {

namespace {

// A cursor over a view, so the text must outlive it. woord and teken move on only when they match,
// which lets a caller try an optional part and ignore the answer.
class ArbLezer {
public:
    explicit ArbLezer(QStringView t) : m_t(t) {}
    void blanco() {
        while (m_i < m_t.size() && m_t[m_i].isSpace()) ++m_i;
    }
    bool woord(const char* w) {
        const QLatin1String l(w);
        if (m_t.mid(m_i).startsWith(l, Qt::CaseInsensitive)) {
            m_i += l.size();
            return true;
        }
        return false;
    }
    bool teken(char16_t c) {
        if (m_i < m_t.size() && m_t[m_i] == c) {
            ++m_i;
            return true;
        }
        return false;
    }
    // A share: one to three digits, at most 100.
    std::optional<int> aandeel() {
        int v = 0;
        qsizetype n = 0;
        while (m_i < m_t.size() && m_t[m_i] >= u'0' && m_t[m_i] <= u'9') {
            // Stops at the fourth digit, before v can overflow: "060" gives 60, "101" and "1000"
            // give nothing.
            if (++n > 3) return std::nullopt;
            v = v * 10 + (m_t[m_i].unicode() - u'0');
            ++m_i;
        }
        if (n == 0 || v > 100) return std::nullopt;
        return v;
    }
    bool klaar() const { return m_i == m_t.size(); }

private:
    QStringView m_t;
    qsizetype m_i = 0;
};

// Plain 0 to 9, where QChar::isDigit would also accept the digits of other scripts.
bool IsCijfer(QChar c) { return c >= u'0' && c <= u'9'; }

std::optional<int> TweeCijfers(QStringView t) {
    if (t.size() != 2 || t[0] < u'0' || t[0] > u'9' || t[1] < u'0' || t[1] > u'9') return std::nullopt;
    return (t[0].unicode() - u'0') * 10 + (t[1].unicode() - u'0');
}

}  // namespace

std::optional<ArbitraleScore> LeesArbitraleScore(QStringView split) {
    ArbLezer l(split);
    l.blanco();
    l.woord("NZ");
    l.blanco();
    const auto nz = l.aandeel();
    l.blanco();
    l.teken(u'%');
    l.blanco();
    // Between the shares a "-", an "OW" or both.
    const bool streep = l.teken(u'-');
    l.blanco();
    const bool ow = l.woord("OW");
    l.blanco();
    const auto owAandeel = l.aandeel();
    l.blanco();
    l.teken(u'%');
    l.blanco();
    // One separator is required, so "60 40" is refused here, while "NZ60OW40" and "60% - 40%" both
    // give 60 and 40.
    if (nz && owAandeel && l.klaar() && (streep || ow)) return ArbitraleScore{*nz, *owAandeel};
    // Eight characters read at their fixed places.
    if (split.size() == 8 && !IsCijfer(split[0]) && !IsCijfer(split[1]) && !IsCijfer(split[4]) && !IsCijfer(split[5])) {
        // "AB60CD40" gives 60 and 40; with two digits a share, 100 cannot be read this way.
        const auto a = TweeCijfers(split.mid(2, 2)), b = TweeCijfers(split.mid(6, 2));
        if (a && b) return ArbitraleScore{*a, *b};
    }
    return std::nullopt;
}

// For 60 and 40 the forms are "60-40", "NZ60OW40" and "60%-40%".
QString ArbitraleSplitsTekst(ArbitraleScore score, ArbitraleVorm vorm) {
    const QString nz = QString::number(score.nz), ow = QString::number(score.ow);
    switch (vorm) {
    case ArbitraleVorm::Kort: return nz + u'-' + ow;
    case ArbitraleVorm::Lang: return QStringLiteral("NZ") + nz + QStringLiteral("OW") + ow;
    case ArbitraleVorm::Opmerking: return nz + QStringLiteral("%-") + ow + u'%';
    }
    return QString();
}

std::optional<QString> ArbitraleSplits(QStringView bron, ArbitraleVorm vorm) {
    const auto score = LeesArbitraleScore(bron);
    if (!score) return std::nullopt;
    QString tekst = ArbitraleSplitsTekst(*score, vorm);
    // The text is handed out only if it reads back as the same score, so a new form must also be
    // readable by LeesArbitraleScore.
    if (LeesArbitraleScore(tekst) != score) return std::nullopt;
    return tekst;
}

}  // namespace tlm
