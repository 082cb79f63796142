#include "Codepagina.h"

#include "Melding.h"
#include "Tekst.h"

#include <QChar>

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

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

// A letter of another alphabet in which European names are written (Cyrillic, Greek,
// Armenian, Georgian): nothing in Windows-1252 looks like it, yet it has a standard Latin
// spelling. Signs of other scripts (Chinese characters, as a file read in the wrong code
// gives them) have none here.
bool IsSchriftletter(char32_t c) {
    if (InCp1252(c) || !QChar::isLetter(c)) return false;
    switch (QChar::script(c)) {
        case QChar::Script_Cyrillic: case QChar::Script_Greek: case QChar::Script_Armenian: case QChar::Script_Georgian:
            return true;
        default: return false;
    }
}

bool HeeftSchriftletter(const QString& t) {
    for (char32_t c : t.toUcs4())
        if (IsSchriftletter(c)) return true;
    return false;
}

// The letters that tell a Ukrainian name from a Russian one: each language has its own
// standard romanization ("Ігор" is "Ihor", "Сергей" is "Sergey").
bool IsOekraiens(const QString& t) {
    for (const QChar c : t)
        switch (c.unicode()) {
            case 0x0404: case 0x0454: case 0x0406: case 0x0456: case 0x0407: case 0x0457: case 0x0490: case 0x0491:
                return true;
            default: break;
        }
    return false;
}

// The Latin spelling of a text's letters of those alphabets by the standard romanizations
// (the BGN/PCGN forms for Cyrillic, the UN form for Greek, ICU's own for Armenian and
// Georgian): "Олена Шевченко" is "Olena Shevchenko". Latin letters and signs stay as they are;
// what the spelling gives outside Windows-1252 takes its nearest letter after it.
QString InLatijnseLetters(const QString& tekst) {
    if (!HeeftSchriftletter(tekst)) return tekst;
    struct Omzetters {
        std::unique_ptr<icu::Transliterator> russisch, oekraiens;
    };
    // A transliterator is not to be shared between threads: each thread makes its own, once.
    thread_local Omzetters omzetters;
    std::unique_ptr<icu::Transliterator>& t = IsOekraiens(tekst) ? omzetters.oekraiens : omzetters.russisch;
    if (!t) {
        UErrorCode fout = U_ZERO_ERROR;
        UParseError waar;
        const char* id = &t == &omzetters.oekraiens ? "Ukrainian-Latin/BGN; Greek-Latin/UNGEGN; Armenian-Latin; Georgian-Latin"
                                                    : "Russian-Latin/BGN; Greek-Latin/UNGEGN; Armenian-Latin; Georgian-Latin";
        t.reset(icu::Transliterator::createInstance(icu::UnicodeString::fromUTF8(id), UTRANS_FORWARD, waar, fout));
        if (U_FAILURE(fout)) t.reset();
        if (!t) return tekst;
    }
    icu::UnicodeString u(reinterpret_cast<const UChar*>(tekst.utf16()), static_cast<int32_t>(tekst.size()));
    t->transliterate(u);
    return QString(reinterpret_cast<const QChar*>(u.getBuffer()), u.length()).normalized(QString::NormalizationForm_C);
}

QString TegenhangerVan(char32_t c);

// The nearest form of a text without a letter of another script, character by character.
QString NaasteLetters(const QString& tekst, std::vector<qsizetype>* weg);

QString TegenhangerVan(char32_t c) {
    if (IsSchriftletter(c)) {
        // A capital alone is spelled as the first letter of a name ("Ж" is "Zh", not "ZH").
        const QString letter = QString::fromUcs4(&c, 1);
        QString latijn = InLatijnseLetters(letter.toLower());
        if (letter != letter.toLower() && !latijn.isEmpty()) latijn[0] = latijn[0].toUpper();
        return HeeftSchriftletter(latijn) ? QString() : NaasteLetters(latijn, nullptr);
    }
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

bool LetterlijkInCp1252(const QString& tekst) {
    for (const QChar c : tekst)
        if (!Cp1252Byte(c)) return false;
    return true;
}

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

namespace {
QString NaasteLetters(const QString& tekst, std::vector<qsizetype>* weg) {
    QString uit;
    for (char32_t c : tekst.toUcs4()) {
        const QString t = InCp1252(c) ? QString::fromUcs4(&c, 1) : IsSchriftletter(c) ? QString() : TegenhangerVan(c);
        if (t.isEmpty() && weg && (weg->empty() || weg->back() != uit.size())) weg->push_back(uit.size());
        uit += t;
    }
    return uit;
}
}  // namespace

QString Cp1252Voorstel(const QString& tekst) {
    std::vector<qsizetype> weg;   // where a character was left out
    // A name in another script is spelled as a whole, so that each letter is read in its
    // place ("Олена" is "Olena", "Євген" "Yevhen").
    QString uit = NaasteLetters(InLatijnseLetters(tekst.normalized(QString::NormalizationForm_C)), &weg);
    // A character left out leaves no blank doubled, nor one at the text's start or end that it
    // had not ("Ingrid 😀 Bakker" is "Ingrid Bakker", "😀 Łoś" "Los").
    for (auto p = weg.rbegin(); p != weg.rend(); ++p) {
        const qsizetype i = *p;
        const bool ervoor = i > 0 && uit.at(i - 1) == u' ', erna = i < uit.size() && uit.at(i) == u' ';
        if (ervoor && erna) uit.remove(i, 1);
        else if (erna && i == 0) uit.remove(0, 1);
        else if (ervoor && i == uit.size()) uit.chop(1);
    }
    return uit;
}

Cp1252Aanpassingen::Bestand& Cp1252Aanpassingen::bestand(const QString& naam) {
    auto b = std::find_if(m_bestanden.begin(), m_bestanden.end(), [&naam](const Bestand& x) { return x.naam == naam; });
    if (b == m_bestanden.end()) b = m_bestanden.insert(m_bestanden.end(), Bestand{naam, {}, {}});
    return *b;
}

namespace {

// What the overview adds of the letters of a text that took no letter at all.
QString Weggelaten(const QString& samengesteld) {
    QStringList weg;
    for (const VreemdTeken& v : TekensBuitenCp1252(samengesteld))
        if (v.voorstel.isEmpty()) weg << u'\'' + v.teken + u'\'';
    return weg.isEmpty() ? QString()
                         : QStringLiteral(" (") + Opsomming(weg) + QStringLiteral(" weggelaten: daar lijkt geen letter op)");
}

QString WordtRegel(const QString& was, const QString& wordt) {
    return u'\'' + was + QStringLiteral("' wordt '") + wordt + u'\'';
}

}  // namespace

QString Cp1252Aanpassingen::pas(const QString& bestand, const QString& tekst) {
    const QString samengesteld = tekst.normalized(QString::NormalizationForm_C);
    if (PastHeel(samengesteld)) return samengesteld;
    const QString voorstel = Cp1252Voorstel(samengesteld);
    Bestand& b = this->bestand(bestand);
    if (b.teksten.contains(samengesteld)) return voorstel;
    b.teksten << samengesteld;
    b.regels << QStringLiteral("    ") + WordtRegel(samengesteld, voorstel) + Weggelaten(samengesteld);
    return voorstel;
}

QStringList Cp1252Aanpassingen::pasVelden(const QString& bestand, const QStringList& velden, const QString& wie) {
    QStringList uit;
    uit.reserve(velden.size());
    const QString naam = wie.normalized(QString::NormalizationForm_C);
    QStringList anders;   // the changed fields that are no part of the name
    QString vreemd = PastHeel(naam) ? QString() : naam;   // every text that changed, for the letters left out
    for (const QString& v : velden) {
        const QString samengesteld = v.normalized(QString::NormalizationForm_C);
        if (PastHeel(samengesteld)) {
            uit << samengesteld;
            continue;
        }
        uit << Cp1252Voorstel(samengesteld);
        vreemd += samengesteld;
        if (!naam.contains(samengesteld.trimmed())) anders << WordtRegel(samengesteld, uit.last());
    }
    if (vreemd.isEmpty()) return uit;
    QString regel = QStringLiteral("    ");
    if (PastHeel(naam)) regel += naam + QStringLiteral(": ");
    else regel += WordtRegel(naam, Cp1252Voorstel(naam)) + (anders.isEmpty() ? QString() : QStringLiteral(", "));
    regel += anders.join(QStringLiteral(", ")) + Weggelaten(vreemd);
    Bestand& b = this->bestand(bestand);
    if (!b.regels.contains(regel)) b.regels << regel;
    return uit;
}

void Cp1252Aanpassingen::noteer(const QString& bestand, const QString& was, const QString& wordt, const QString& waarom) {
    const QString samengesteld = was.normalized(QString::NormalizationForm_C);
    const QString regel = QStringLiteral("    ") + WordtRegel(samengesteld, wordt) +
                          (waarom.isEmpty() ? QString() : QStringLiteral(" (") + waarom + u')') + Weggelaten(samengesteld);
    Bestand& b = this->bestand(bestand);
    if (!b.regels.contains(regel)) b.regels << regel;
}

void Cp1252Aanpassingen::noteerGehouden(const QString& bestand, const QString& tekst, const QString& waarom) {
    const QString regel = QStringLiteral("    '") + tekst.normalized(QString::NormalizationForm_C) + QStringLiteral("' blijft zoals het is: ") + waarom;
    Bestand& b = this->bestand(bestand);
    if (!b.regels.contains(regel)) b.regels << regel;
}

void Cp1252Aanpassingen::voegToe(const Cp1252Aanpassingen& ander) {
    for (const Bestand& a : ander.m_bestanden) {
        Bestand& b = bestand(a.naam);
        for (qsizetype i = 0; i < a.regels.size(); ++i)
            if (!b.regels.contains(a.regels[i])) b.regels << a.regels[i];
        for (const QString& t : a.teksten)
            if (!b.teksten.contains(t)) b.teksten << t;
    }
}

QString Cp1252Aanpassingen::overzicht() const {
    QStringList uit;
    for (const Bestand& b : m_bestanden) uit << b.naam + u':' << b.regels;
    return uit.join(QStringLiteral("\r\n"));
}

QString AanpassingenInleiding() {
    return QStringLiteral("De volgende namen zijn overgenomen met een andere letter: de bestanden van het programma kennen "
                          "alleen de letters van Windows-1252, en een letter daarbuiten is de letter geworden die er het "
                          "meest op lijkt.");
}

bool ZegAanpassingen(Meldingen& meldingen, const Cp1252Aanpassingen& aanpassingen) {
    QStringList uit;
    for (const Cp1252Aanpassingen::Bestand& b : aanpassingen.m_bestanden) {
        QStringList nieuw;
        for (const QString& r : b.regels)
            if (meldingen.eersteKeer(b.naam + u'\n' + r)) nieuw << r;
        if (!nieuw.isEmpty()) uit << b.naam + u':' << nieuw;
    }
    if (uit.isEmpty()) return false;
    meldingen.informatie(AanpassingenInleiding() + QStringLiteral("\r\n\r\n") + uit.join(QStringLiteral("\r\n")));
    return true;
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
