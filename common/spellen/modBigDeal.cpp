#include "modBigDeal.h"

#include <QDir>
#include <QFileInfo>

#include "Bestanden.h"
#include "Getallen.h"
#include "Kaartnotatie.h"
#include "Melding.h"
#include "Tekst.h"

#include <QFile>

#include <algorithm>
#include <optional>
#include <utility>

namespace tlm {

namespace {

constexpr int kBigDealKolommen = 22;
const QString kBigDealCrLf = QStringLiteral("\r\n");

// A failure while a board is read: the reader ends at once.
struct BigDealLeesFout {};

QString BigDealTeVeel() {
    return kBigDealCrLf + QStringLiteral("Er zijn meer dan ") + QString::number(SpelTabel::AantalSpellen) +
           QStringLiteral(" spellen in dit bestand.") + kBigDealCrLf +
           QStringLiteral("Er worden 36 spellen genomen.") + kBigDealCrLf;
}

QString BigDealOpenTekst(const char* soort) {
    return QStringLiteral("Er is een fout opgetreden tijdens het openen van het BigDeal-") +
           QLatin1String(soort) + QStringLiteral("-spellenbestand!") + kBigDealCrLf;
}
QString BigDealLeesTekst(const char* soort) {
    return QStringLiteral("Er is een fout opgetreden tijdens het lezen van het BigDeal-") +
           QLatin1String(soort) + QStringLiteral("-spellenbestand!") + kBigDealCrLf;
}

// The whole file as lines, or nothing when it cannot be opened or read to its end (no boards
// of the lines before a fault); an end-of-file character after the last line is passed over.
std::optional<QStringList> BigDealRegels(const QString& pad) {
    const auto bytes = LeesBestand(ZoekPad(pad));
    if (!bytes) return std::nullopt;
    return SplitsRegels(VanBestandBytes(*bytes));
}

// Column 1 of board r: beyond the table it is the too-many case.
void BigDealZetNummer(SpelTabel& t, int r, int& bezig) {
    bezig = r;
    if (r > SpelTabel::AantalSpellen || r < 0) throw BigDealLeesFout{};
    t.tabel(r, 1) = QString::number(r);
    if (r < t.laag) t.laag = r;
    if (r > t.hoog) t.hoog = r;
}

void BigDealZetKader(SpelTabel& t, int r) {
    t.tabel(r, 2) = GeverKwetsbaarVanSpel(r);
    t.tabel(r, 3) = QStringLiteral("N");
    t.tabel(r, 8) = QStringLiteral("O");
    t.tabel(r, 13) = QStringLiteral("Z");
    t.tabel(r, 18) = QStringLiteral("W");
}

int BigDealSuitOffset(QChar kleur) {
    switch (kleur.unicode()) {
    case u'S': return 0;
    case u'H': return 1;
    case u'R': return 2;
    case u'K': return 3;
    default: return -1;
    }
}

// Collects the ranks that one board's reading appends to its suit cells (columns 0..22) and
// appends them to the cells in one go, also when the reading stops halfway.
class BigDealCellen {
public:
    explicit BigDealCellen(SpelTabel& t, int r) : m_t(t), m_r(r) {}
    BigDealCellen(const BigDealCellen&) = delete;
    BigDealCellen& operator=(const BigDealCellen&) = delete;
    ~BigDealCellen() {
        for (int k = 0; k <= kBigDealKolommen; ++k)
            if (m_n[k] > 0) schuif(k);
    }
    // Appends rank character `rang` ("T" as "10") to column `kolom`.
    void rang(int kolom, char16_t rang) {
        if (m_n[kolom] + 2 > kRuimte) schuif(kolom);
        if (rang == u'T') {
            m_tekens[kolom][m_n[kolom]++] = u'1';
            m_tekens[kolom][m_n[kolom]++] = u'0';
        } else {
            m_tekens[kolom][m_n[kolom]++] = rang;
        }
    }
private:
    static constexpr int kRuimte = 32;
    void schuif(int kolom) {
        QString& cel = m_t.tabel(m_r, kolom);
        const QChar* tekens = reinterpret_cast<const QChar*>(m_tekens[kolom]);
        if (cel.isEmpty()) cel = QString(tekens, m_n[kolom]);
        else cel.append(tekens, m_n[kolom]);
        m_n[kolom] = 0;
    }
    SpelTabel& m_t;
    int m_r;
    char16_t m_tekens[kBigDealKolommen + 1][kRuimte];
    int m_n[kBigDealKolommen + 1] = {};
};

// The two-digit card number at `p` of `cijfers` as the runtime's Val reads it.
long long BigDealKaartNummer(const QString& cijfers, qsizetype p) {
    if (p + 2 <= cijfers.size()) {
        const char16_t a = cijfers.at(p).unicode(), b = cijfers.at(p + 1).unicode();
        if (a >= u'0' && a <= u'9' && b >= u'0' && b <= u'9') return (a - u'0') * 10 + (b - u'0');
    }
    return RondHalfEven(Val(cijfers.mid(p, 2)));
}

// A holding in Dutch rank letters ("10" for the ten) with its cards high to low.
void BigDealHoogNaarLaag(QString& cel) {
    static const char* const kRangen[13] = {"A", "H", "V", "B", "10", "9", "8", "7", "6", "5", "4", "3", "2"};
    int aantal[13] = {};
    bool anders = false;
    int vorige = -1;
    for (qsizetype i = 0; i < cel.size(); ++i) {
        int r = -1;
        if (cel.at(i) == u'1' && i + 1 < cel.size() && cel.at(i + 1) == u'0') {
            r = 4;
            ++i;
        } else {
            for (int k = 0; k < 13; ++k)
                if (k != 4 && cel.at(i) == QLatin1Char(kRangen[k][0])) r = k;
        }
        if (r < 0) return;  // not a holding of rank letters: left as it is
        ++aantal[r];
        anders = anders || r < vorige;
        vorige = r;
    }
    if (!anders) return;
    QString uit;
    for (int k = 0; k < 13; ++k)
        for (int n = 0; n < aantal[k]; ++n) uit += QLatin1String(kRangen[k]);
    cel = uit;
}

// The hands of one BRI word or DUP record: `groepen` groups of 13 two-digit card numbers,
// then west gets every card not listed. Each holding stands high to low, whatever the order
// of the card numbers in the file.
void BigDealDecodeer(SpelTabel& t, int r, const QString& cijfers, int groepen) {
    struct Sorteer {
        SpelTabel& t;
        int r;
        ~Sorteer() {
            for (int k = 4; k <= 22; ++k)
                if (k % 5 != 3) BigDealHoogNaarLaag(t.tabel(r, k));
        }
    } sorteer{t, r};
    bool gedeeld[52] = {};
    BigDealCellen cellen(t, r);
    for (int k = 1; k <= groepen; ++k) {
        for (int c = 0; c < 13; ++c) {
            const long long n = BigDealKaartNummer(cijfers, static_cast<qsizetype>(k - 1) * 26 + c * 2);
            if (n < 1 || n > 52) throw BigDealLeesFout{};
            const qsizetype p = (n - 1) * 2;
            if (gedeeld[n - 1]) continue;  // listed twice: already dealt
            const int kolom = 5 * k - 1 + BigDealSuitOffset(QLatin1Char(kKaartIndex52[p]));
            if (kolom > kBigDealKolommen) throw BigDealLeesFout{};
            cellen.rang(kolom, static_cast<char16_t>(kKaartIndex52[p + 1]));
            gedeeld[n - 1] = true;
        }
    }
    for (int n = 0; n < 52; ++n) {
        if (gedeeld[n]) continue;
        cellen.rang(19 + BigDealSuitOffset(QLatin1Char(kKaartIndex52[2 * n])), static_cast<char16_t>(kKaartIndex52[2 * n + 1]));
    }
}

// Ends a reader after a failure: the too-many message above row 36, else the read message.
void BigDealNaFout(int bezig, Meldingen& m, const QString& leesTekst) {
    if (bezig > SpelTabel::AantalSpellen) m.waarschuwing(BigDealTeVeel());
    else m.waarschuwing(leesTekst);
}

// Cuts `tekst` at the first `scheiding`: the part before it; the rest after the separator.
// Throws when the separator is missing.
QString BigDealKnip(QString& tekst, QChar scheiding) {
    const qsizetype p = tekst.indexOf(scheiding);
    if (p < 0) throw BigDealLeesFout{};
    const QString voor = tekst.left(p);
    tekst = tekst.mid(p + 1);
    return voor;
}

// A field without its enclosing delimiters; a field shorter than two characters, or one
// whose two ends are not the same delimiter (a line cut inside it), fails.
QString BigDealZonderOmhulling(const QString& veld) {
    if (veld.size() < 2 || veld.front() != veld.back()) throw BigDealLeesFout{};
    return veld.mid(1, veld.size() - 2);
}

// True when `tekst` in capitals begins with `begin` (capitals, ASCII): what
// tekst.toUpper().startsWith(begin) tells, without the copy when the first characters are ASCII.
bool BigDealBegintMet(QStringView tekst, QLatin1String begin) {
    const qsizetype n = begin.size();
    if (tekst.size() < n) return tekst.toString().toUpper().startsWith(begin);
    for (qsizetype i = 0; i < n; ++i) {
        char16_t c = tekst.at(i).unicode();
        if (c >= 0x80) return tekst.toString().toUpper().startsWith(begin);
        if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
        if (c != static_cast<unsigned char>(begin.at(i).toLatin1())) return false;
    }
    return true;
}

// True when the text holds nothing but blanks (what trimmed() leaves empty).
bool BigDealAlleenWit(QStringView tekst) {
    for (QChar c : tekst)
        if (!c.isSpace()) return false;
    return true;
}

// A refusal of a file's contents: the message names the file and the line, the table is
// emptied (nothing read before the fault is taken) and the reader stops the load.
int BigDealWeiger(const QString& pad, SpelTabel& t, Meldingen& m, const QString& waar, const QString& fout) {
    m.waarschuwing(waar + QStringLiteral(" van het bestand '") + QFileInfo(pad).fileName() + QStringLiteral("': ") + fout + u'.' +
                   kBigDealCrLf + kBigDealCrLf + QStringLiteral("Er worden geen spellen geladen."));
    t.wis();
    return 1;
}
QString BigDealRegel(int nr) { return QStringLiteral("Regel ") + QString::number(nr); }

// A board number as a file writes it: digits only (blanks around them allowed) and not 0.
// Its value (any number above 36 as 37: a board beyond the table), or -1 for no board number.
int BigDealSpelnummer(QStringView tekst) {
    tekst = tekst.trimmed();
    if (tekst.isEmpty()) return -1;
    int n = 0;
    for (QChar c : tekst) {
        if (c < u'0' || c > u'9') return -1;
        n = std::min(n * 10 + (c.unicode() - u'0'), SpelTabel::AantalSpellen + 1);
    }
    return n >= 1 ? n : -1;
}
QString BigDealGeenSpelnummer(QStringView tekst) {
    return QStringLiteral("het spelnummer '") + tekst.trimmed().toString() + QStringLiteral("' is geen getal van 1 tot ") +
           QString::number(SpelTabel::AantalSpellen);
}

// Whether a CSV line is a heading: it names no card ranks 2 to 9 nor any number (a line of a
// board holds at least the board number, and a deal of 52 cards its twos to nines).
bool BigDealCsvKop(QStringView regel) {
    for (QChar c : regel)
        if (c >= u'0' && c <= u'9') return false;
    return true;
}

// Refuses board n seen before on line `eerder` with another deal: both lines named.
int BigDealDubbel(const QString& pad, SpelTabel& t, Meldingen& m, int n, int eerder, int nu) {
    m.waarschuwing(QStringLiteral("Spel ") + QString::number(n) + QStringLiteral(" staat twee keer in het bestand '") + QFileInfo(pad).fileName() +
                   QStringLiteral("' met een andere verdeling: op regel ") + QString::number(eerder) + QStringLiteral(" en op regel ") +
                   QString::number(nu) + u'.' + kBigDealCrLf + kBigDealCrLf + QStringLiteral("Er worden geen spellen geladen."));
    t.wis();
    return 1;
}

// True when a tag value is the standard's "#" (blanks around it allowed).
bool BigDealHekje(QStringView w) {
    qsizetype b = 0, e = w.size();
    while (b < e && w.at(b).isSpace()) ++b;
    while (e > b && w.at(e - 1).isSpace()) --e;
    return e - b == 1 && w.at(b) == u'#';
}

// What a board's row holds (number, dealer and vulnerability, the hands): a board that a file
// gives again (one game for every table that played it) is the same board when this is.
QStringList BigDealRij(const SpelTabel& t, int r) {
    QStringList cellen;
    for (int k = 1; k <= kBigDealKolommen; ++k) cellen << t.tabel.waarde(r, k);
    return cellen;
}

// The too-many case of a file that numbers its own boards (PBN, CSV): the reading stops at a
// board above the table's 36, and the message says which boards were taken. A file of boards
// 1 to 36 and more keeps the message of every reader.
QString BigDealTeVeelGenomen(const QString& pad, const SpelTabel& t) {
    std::vector<int> genomen;
    for (int r = 1; r <= SpelTabel::AantalSpellen; ++r)
        if (!t.tabel.waarde(r, 1).isEmpty()) genomen.push_back(r);
    if (static_cast<int>(genomen.size()) == SpelTabel::AantalSpellen) return BigDealTeVeel();
    QStringList reeksen;
    for (size_t i = 0; i < genomen.size();) {
        size_t j = i;
        while (j + 1 < genomen.size() && genomen[j + 1] == genomen[j] + 1) ++j;
        reeksen << (j == i ? QString::number(genomen[i])
                           : QString::number(genomen[i]) + (j == i + 1 ? QStringLiteral(" en ") : QStringLiteral(" tot en met ")) +
                                 QString::number(genomen[j]));
        i = j + 1;
    }
    const QString naam = QFileInfo(pad).fileName();
    QString tekst = kBigDealCrLf + QStringLiteral("In het bestand '") + naam +
                    QStringLiteral("' staat een spel met een nummer boven 36, het hoogste dat de spellentabel kan houden; "
                                   "daar stopt het lezen.") +
                    kBigDealCrLf;
    if (genomen.empty()) return tekst + QStringLiteral("Er is geen spel genomen.") + kBigDealCrLf;
    const QString lijst = reeksen.size() == 1 ? reeksen[0]
                                              : QStringList(reeksen.mid(0, reeksen.size() - 1)).join(QStringLiteral(", ")) +
                                                    QStringLiteral(" en ") + reeksen.last();
    return tekst + (genomen.size() == 1 ? QStringLiteral("Genomen is spel ") + lijst + u'.'
                                        : QStringLiteral("Genomen zijn de spellen ") + lijst + QStringLiteral(" (") +
                                              QString::number(genomen.size()) + QStringLiteral(" spellen).")) +
           kBigDealCrLf;
}

// One tag line of a PBN file, "[Name "value"]": blanks may stand around each part and after
// the closing bracket. False when the line is no tag in that form.
// The name of the tag a line opens ("[Deal\t\"N:...\"]" gives "Deal"), whatever blanks or
// tabs stand around it; empty for a line that opens none.
QStringView BigDealTagNaam(QStringView regel) {
    regel = regel.trimmed();
    if (!regel.startsWith(u'[')) return {};
    qsizetype b = 1;
    while (b < regel.size() && regel.at(b).isSpace()) ++b;
    qsizetype e = b;
    while (e < regel.size() && !regel.at(e).isSpace() && regel.at(e) != u'"' && regel.at(e) != u']') ++e;
    return regel.mid(b, e - b);
}
// The number of one of the four tags of a game (Board, Dealer, Vulnerable, Deal) that the line
// opens, in any letter case; -1 for any other line.
int BigDealSpeltag(QStringView regel) {
    const QStringView naam = BigDealTagNaam(regel);
    static const char* const kNamen[4] = {"Board", "Dealer", "Vulnerable", "Deal"};
    for (int k = 0; k < 4; ++k)
        if (naam.compare(QLatin1String(kNamen[k]), Qt::CaseInsensitive) == 0) return k;
    return -1;
}

bool BigDealPbnTag(QStringView regel, QStringView& naam, QStringView& waarde) {
    regel = regel.trimmed();
    if (!regel.startsWith(u'[') || !regel.endsWith(u']')) return false;
    QStringView binnen = regel.mid(1, regel.size() - 2).trimmed();
    qsizetype i = 0;
    while (i < binnen.size() && !binnen.at(i).isSpace() && binnen.at(i) != u'"') ++i;
    naam = binnen.left(i);
    QStringView rest = binnen.mid(i).trimmed();
    if (naam.isEmpty() || rest.size() < 2 || !rest.startsWith(u'"') || !rest.endsWith(u'"')) return false;
    waarde = rest.mid(1, rest.size() - 2);
    return true;
}

}  // namespace

QString VertaalKwetsbaarCSVNL(const QString& woord) {
    // the Dutch words, as the deal exporter writes them, stand as they are
    const QString t = woord.trimmed();
    for (const char* nl : {"Niem", "Allen", "N-Z", "O-W"})
        if (t.compare(QLatin1String(nl), Qt::CaseInsensitive) == 0) return QLatin1String(nl);
    return VertaalKwetsbaarCSV(woord);
}

int StopBijSpelBovenTabel(const QString& pad, SpelTabel& t, Meldingen& m) {
    m.waarschuwing(BigDealTeVeelGenomen(pad, t));
    if (t.hoog > 0) return 0;
    t.wis();
    return 1;
}

void SpelTabel::begin() {
    tabel.maak(AantalSpellen, kBigDealKolommen);
    laag = AantalSpellen;
    hoog = 0;
}

void SpelTabel::wis() {
    tabel.maak(AantalSpellen, kBigDealKolommen);
    laag = 0;
    hoog = 0;
    gekozen = 0;
}

bool HandPuntNaarTabel(SpelTabel& t, const QString& hand, const QString& zetel, int kolom) {
    // The suits of hand + "." one by one; the blanks after each "." are passed over.
    const qsizetype n = hand.size();
    qsizetype pos = 0;
    t.tabel(t.gekozen, kolom) = zetel;
    for (int i = 1; i <= 4; ++i) {
        if (pos > n) return false;
        qsizetype p = hand.indexOf(u'.', pos);
        if (p < 0) p = n;  // the "." added at the end
        t.tabel(t.gekozen, kolom + i) = hand.mid(pos, p - pos);
        pos = p + 1;
        while (pos < n && hand.at(pos) == u' ') ++pos;
    }
    return true;
}

namespace modBigDealBRI {
int LeesBRI(const QString& pad, SpelTabel& t, Meldingen& m, const BigDealOpties& o) {
    t.begin();
    const auto regels = BigDealRegels(pad);
    if (!regels || regels->isEmpty()) {
        m.waarschuwing(BigDealOpenTekst("BRI"));
        return 0;
    }
    QString rest = regels->first().trimmed();
    int bord = 0, bezig = 0;
    try {
        while (!rest.isEmpty()) {
            const qsizetype spatie = rest.indexOf(u' ');
            const QString woord = spatie < 0 ? rest : rest.left(spatie);
            rest = spatie < 0 ? QString() : rest.mid(spatie).trimmed();
            ++bord;
            BigDealZetNummer(t, bord, bezig);
            BigDealZetKader(t, bord);
            BigDealDecodeer(t, bord, woord, tlm::RondGeheel(woord.size() / 26.0));
        }
    } catch (const BigDealLeesFout&) {
        BigDealNaFout(bezig, m, BigDealLeesTekst("BRI") + (o.briLeesfoutTweeRegels ? kBigDealCrLf : QString()));
    }
    return 0;
}
}  // namespace modBigDealBRI

namespace modBigDealDUP {
int LeesDUP(const QString& pad, SpelTabel& t, Meldingen& m, const BigDealOpties& o) {
    t.begin();
    const auto regels = BigDealRegels(pad);
    if (!regels || regels->isEmpty()) {
        m.waarschuwing(BigDealOpenTekst("DUP"));
        return 0;
    }
    // The records are read from `pos` on, each at most 78 digits. Between records stand blanks
    // and, where a record ends in an empty information field, its characters of code 0: the
    // exporter writes that field on every board, BigDeal only on the first.
    const QString& regel = regels->first();
    const qsizetype n = regel.size();
    qsizetype pos = 0;
    auto slaSpatiesOver = [&] {
        while (pos < n && (regel.at(pos) == u' ' || regel.at(pos) == QChar(0))) ++pos;
    };
    auto restLeeg = [&] {
        for (qsizetype i = pos; i < n; ++i)
            if (!regel.at(i).isSpace()) return false;
        return true;
    };
    slaSpatiesOver();
    int bord = 0, bezig = 0;
    try {
        while (!restLeeg()) {
            ++bord;
            BigDealZetNummer(t, bord, bezig);
            BigDealZetKader(t, bord);
            // the three hands are 78 digits: a record shorter than that was cut
            if (n - pos < 78) throw BigDealLeesFout{};
            BigDealDecodeer(t, bord, regel.mid(pos, 78), 3);
            const int volgende = (o.dup1 || bord == 1) ? 157 : 147;
            pos = std::min(n, pos + volgende - 1);
            slaSpatiesOver();
        }
    } catch (const BigDealLeesFout&) {
        if (bezig > SpelTabel::AantalSpellen) {
            m.waarschuwing(BigDealTeVeel());
            return 0;
        }
        // the file and the board, then what may be the cause
        m.waarschuwing(BigDealLeesTekst("DUP") + kBigDealCrLf + QStringLiteral("Spel ") + QString::number(bezig) +
                       QStringLiteral(" van het bestand '") + QFileInfo(pad).fileName() +
                       QStringLiteral("' is afgebroken of heeft een kaartnummer dat niet van 1 tot 52 is.") + kBigDealCrLf + kBigDealCrLf +
                       QStringLiteral("Het is mogelijk dat de bestandsindeling (zoals geconstateerd bij NBB) iets afwijkt.") +
                       kBigDealCrLf + kBigDealCrLf + QStringLiteral("'Dup1' aan- of afvinken en nogmaals proberen.") +
                       kBigDealCrLf + kBigDealCrLf);
        t.wis();
        return 1;
    }
    return 0;
}
}  // namespace modBigDealDUP

namespace modBigDealDGE {
int LeesDGE(const QString& pad, SpelTabel& t, Meldingen& m, const BigDealOpties&) {
    t.begin();
    const auto regels = BigDealRegels(pad);
    if (!regels || regels->isEmpty()) {
        m.waarschuwing(BigDealOpenTekst("DGE"));
        return 0;
    }
    QString rest = regels->first().trimmed();
    if (rest.isEmpty()) {
        m.waarschuwing(QStringLiteral("Dit bestand is leeg"));
        return 0;
    }
    int bord = 0, bezig = 0;
    try {
        while (rest.startsWith(QChar(6))) {
            const bool laatste = rest.size() == 68;
            ++bord;
            BigDealZetNummer(t, bord, bezig);
            BigDealZetKader(t, bord);
            QString hand = rest.mid(1);
            for (int h = 0; h < 4; ++h) {
                const int basis = 4 + 5 * h;
                for (int s = 0; s < 3; ++s) {
                    QString kleur = BigDealKnip(hand, QChar(3 + s));
                    t.tabel(bord, basis + s) = VertaalKaartenNL(kleur);
                }
                QString klaveren;
                if (laatste && h == 3) {
                    klaveren = hand;
                    hand.clear();
                } else {
                    const qsizetype p = hand.indexOf(QChar(6));
                    if (p < 0) throw BigDealLeesFout{};
                    klaveren = hand.left(p);
                    hand = h == 3 ? hand.mid(p) : hand.mid(p + 1);
                }
                t.tabel(bord, basis + 3) = VertaalKaartenNL(klaveren);
            }
            if (laatste) break;
            rest = hand.trimmed();
        }
    } catch (const BigDealLeesFout&) {
        BigDealNaFout(bezig, m, BigDealLeesTekst("DGE"));
    }
    return 0;
}
}  // namespace modBigDealDGE

namespace modBigDealCSV {
int LeesCSV(const QString& pad, SpelTabel& t, Meldingen& m, const BigDealOpties& o) {
    t.begin();
    const auto regels = BigDealRegels(pad);
    if (!regels) {
        m.waarschuwing(BigDealOpenTekst("CSV"));
        return 0;
    }
    int bezig = 0;
    std::array<int, SpelTabel::AantalSpellen + 1> regelVan{};  // the line each board stands on
    qsizetype nr = 0;
    try {
        bool eerste = true;
        for (; nr < regels->size(); ++nr) {
            // (an empty row that a spreadsheet saved as its commas is an empty line)
            if (IsLegeRegel(regels->at(nr), u',')) continue;
            QString regel = regels->at(nr).trimmed();
            // a first line that names the columns ("Board;Dealer;...") is passed over
            if (std::exchange(eerste, false) && BigDealCsvKop(regel)) continue;
            // the fields at their commas, blanks and tabs around each one white space (as a
            // spreadsheet or a script may write them: `"AKQJ", "T98", ...`)
            QStringList velden = regel.split(u',');
            for (QString& v : velden) v = v.trimmed();
            if (velden.size() < 18) throw BigDealLeesFout{};
            const QString gever = BigDealZonderOmhulling(velden.last());
            const QString zetel = VertaalWindrichtingNL(gever.left(1));
            const QString kw = o.csvEigenCase ? VertaalKwetsbaarCSVEigenCase(gever.mid(2)) : VertaalKwetsbaarCSVNL(gever.mid(2));
            const QString veld = BigDealZonderOmhulling(velden.at(velden.size() - 2));
            const int bord = BigDealSpelnummer(veld);
            const int regelNr = static_cast<int>(nr) + 1;
            if (bord < 0) return BigDealWeiger(pad, t, m, BigDealRegel(regelNr), BigDealGeenSpelnummer(veld));
            // a board beyond the table ends the read: the boards before it are taken
            if (bord > SpelTabel::AantalSpellen) return StopBijSpelBovenTabel(pad, t, m);
            // a board given again is the same board when its deal is the same
            const int eerder = regelVan[static_cast<size_t>(bord)];
            std::optional<QStringList> vorige;
            if (eerder != 0) vorige = BigDealRij(t, bord);
            else regelVan[static_cast<size_t>(bord)] = regelNr;
            t.gekozen = bord;
            BigDealZetNummer(t, bord, bezig);
            t.tabel(bord, 2) = zetel + QStringLiteral(" / ") + kw;
            static const char* const kZetels[4] = {"N", "O", "Z", "W"};
            for (int i = 0; i < 16; ++i) {
                if (i % 4 == 0) t.tabel(bord, 3 + 5 * (i / 4)) = QLatin1String(kZetels[i / 4]);
                QString kaarten = velden.at(i);
                if (kaarten.size() < 2) throw BigDealLeesFout{};  // a field shorter than two characters
                VertaalKaartenNL(kaarten);
                t.tabel(bord, 4 + 5 * (i / 4) + i % 4) = kaarten.mid(1, kaarten.size() - 2);
            }
            if (vorige && BigDealRij(t, bord) != *vorige) return BigDealDubbel(pad, t, m, bord, eerder, regelNr);
        }
    } catch (const BigDealLeesFout&) {
        // a line cut short (or with a field lost) is no board: nothing of the file is taken
        if (bezig > SpelTabel::AantalSpellen) return StopBijSpelBovenTabel(pad, t, m);
        return BigDealWeiger(pad, t, m, BigDealRegel(static_cast<int>(nr) + 1),
                             QStringLiteral("de regel heeft niet de zestien kleuren, het spelnummer en de gever, elk tussen "
                                            "aanhalingstekens en gescheiden door komma's"));
    }
    return 0;
}
}  // namespace modBigDealCSV

namespace modBigDealPBN {

int ZetOmNaarBigDealPBN(const QString& pad, PBNKopie& kopie, Meldingen& m) {
    kopie = PBNKopie{};
    const QString fout = kBigDealCrLf + QStringLiteral("Bij het lezen van dit PBN-formaat is een fout opgetreden!") + kBigDealCrLf;
    QStringList lijst(200);
    std::vector<int> bronRegels(200, 0);
    lijst[0] = QStringLiteral("% PBN 1.0");
    lijst[1] = QStringLiteral("[Generator \"Big Deal version 1.0\"]");
    const auto regels = BigDealRegels(pad);
    if (!regels) {
        m.waarschuwing(fout + QStringLiteral("Het bestand '") + QDir::toNativeSeparators(ZoekPad(pad)) +
                       QStringLiteral("' kan niet (helemaal) worden gelezen.") + kBigDealCrLf);
        return 1;
    }
    // The tag lines kept, each with the line it stands on in the file; where the file ends a
    // game (an empty line after tags), the copy has one empty line too.
    int vrij = 3;
    bool inSpel = false;
    for (qsizetype nr = 0; nr < regels->size(); ++nr) {
        const QString& r = regels->at(nr);
        // the copy grows with the file: a file of more boards than the table holds is read to
        // its end, and its reader takes the first ones with the too-many message
        if (vrij + 1 >= lijst.size()) {
            lijst.resize(lijst.size() + 200);
            bronRegels.resize(bronRegels.size() + 200, 0);
        }
        if (BigDealAlleenWit(r)) {
            if (inSpel) {
                ++vrij;
                inSpel = false;
            }
            continue;
        }
        qsizetype begin = 0;
        while (begin < r.size() && r.at(begin).isSpace()) ++begin;
        const QStringView tag = QStringView(r).mid(begin);
        // a tag stands on one line, "[" and its name to "]": a line that opens one and never
        // closes it was cut (the file ends inside the tag)
        if (tag.size() >= 2 && tag.at(0) == u'[' && tag.at(1).isLetter() && !tag.contains(u']')) {
            m.waarschuwing(BigDealRegel(static_cast<int>(nr) + 1) + QStringLiteral(" van het bestand '") + QFileInfo(pad).fileName() +
                           QStringLiteral("': de tag is niet gesloten (er ontbreekt een ']'); het bestand is afgebroken.") +
                           kBigDealCrLf + kBigDealCrLf + QStringLiteral("Er worden geen spellen geladen."));
            return 1;
        }
        // any run of blanks and tabs between a tag's name and its value
        if (BigDealSpeltag(tag) < 0) continue;
        bronRegels[static_cast<size_t>(vrij)] = static_cast<int>(nr) + 1;
        lijst[vrij++] = r;
        inSpel = true;
    }
    // The copy stays in memory: the file is only read, so a file on a stick or a CD that cannot
    // be written is read all the same, and nothing is left beside it.
    kopie.pad = pad;
    kopie.regels = std::move(lijst);
    kopie.bronRegels = std::move(bronRegels);
    return 0;
}

int LeesPBN(const PBNKopie& kopie, SpelTabel& t, Meldingen& m, const BigDealOpties&) {
    t.begin();
    const QStringList* const regels = &kopie.regels;
    // the file the user chose and the line a line of the copy stood on there
    const QString& pad = kopie.pad;
    auto bronRegel = [&](qsizetype i) {
        return i < static_cast<qsizetype>(kopie.bronRegels.size()) && kopie.bronRegels[static_cast<size_t>(i)] > 0
                   ? kopie.bronRegels[static_cast<size_t>(i)]
                   : static_cast<int>(i) + 1;
    };
    // The games: the tags Board, Dealer, Vulnerable and Deal in any order, a game ending at an
    // empty line or where one of its tags comes again.
    struct Tag {
        QString waarde;
        int regel = 0;
    };
    struct Spel {
        Tag tag[4];  // Board, Dealer, Vulnerable, Deal
        int eersteRegel = 0;
        bool leeg() const { return eersteRegel == 0; }
    };
    static const char* const kNamen[4] = {"Board", "Dealer", "Vulnerable", "Deal"};
    std::vector<Spel> spellen;
    Spel spel;
    auto sluit = [&] {
        if (!spel.leeg()) spellen.push_back(spel);
        spel = Spel{};
    };
    for (qsizetype i = 0; i < regels->size(); ++i) {
        const QString& r = regels->at(i);
        if (BigDealAlleenWit(r)) {
            sluit();
            continue;
        }
        QStringView naam, waarde;
        const bool tag = BigDealPbnTag(r, naam, waarde);
        int soort = -1;
        for (int k = 0; k < 4 && tag; ++k)
            if (naam.compare(QLatin1String(kNamen[k]), Qt::CaseInsensitive) == 0) soort = k;
        if (soort < 0) {
            // a line the copy kept for one of the four tags but not in the form of a tag
            if (BigDealSpeltag(r) >= 0)
                return BigDealWeiger(pad, t, m, BigDealRegel(bronRegel(i)),
                                     QStringLiteral("de regel is geen PBN-tag in de vorm [Naam \"waarde\"]"));
            continue;
        }
        if (spel.tag[soort].regel != 0) sluit();
        if (spel.leeg()) spel.eersteRegel = bronRegel(i);
        // "#" is the standard's shorthand for the value of the game before
        if (waarde.size() <= 3 && BigDealHekje(waarde)) {
            if (spellen.empty() || spellen.back().tag[soort].regel == 0)
                return BigDealWeiger(pad, t, m, BigDealRegel(bronRegel(i)),
                                     QStringLiteral("de waarde '#' van de tag [") + QLatin1String(kNamen[soort]) +
                                         QStringLiteral("] herhaalt die van het spel ervoor, maar daar staat die tag niet"));
            spel.tag[soort] = {spellen.back().tag[soort].waarde, bronRegel(i)};
            continue;
        }
        spel.tag[soort] = {waarde.toString(), bronRegel(i)};
    }
    sluit();

    static const char* const kVolgordes[4] = {"NOZW", "OZWN", "ZWNO", "WNOZ"};
    static const int kKolommen[4][4] = {{3, 8, 13, 18}, {8, 13, 18, 3}, {13, 18, 3, 8}, {18, 3, 8, 13}};
    std::array<int, SpelTabel::AantalSpellen + 1> regelVan{};
    int bezig = 0;
    for (const Spel& g : spellen) {
        if (g.tag[0].regel == 0)
            return BigDealWeiger(pad, t, m, BigDealRegel(g.eersteRegel), QStringLiteral("bij dit spel ontbreekt de tag [Board]"));
        const int bord = BigDealSpelnummer(g.tag[0].waarde);
        if (bord < 0) return BigDealWeiger(pad, t, m, BigDealRegel(g.tag[0].regel), BigDealGeenSpelnummer(g.tag[0].waarde));
        // a board beyond the table ends the read: the boards before it are taken
        if (bord > SpelTabel::AantalSpellen) return StopBijSpelBovenTabel(pad, t, m);
        // a board given again (a game for every table that played it) is the same board when
        // its deal is the same; another deal under its number is refused
        const int eerder = regelVan[static_cast<size_t>(bord)];
        std::optional<QStringList> vorige;
        if (eerder != 0) vorige = BigDealRij(t, bord);
        else regelVan[static_cast<size_t>(bord)] = g.tag[0].regel;
        const QString spelnaam = QStringLiteral("bij spel ") + QString::number(bord);
        for (int k = 1; k < 4; ++k)
            if (g.tag[k].regel == 0)
                return BigDealWeiger(pad, t, m, BigDealRegel(g.tag[0].regel),
                                     spelnaam + QStringLiteral(" ontbreekt de tag [") + QLatin1String(kNamen[k]) + u']');
        const QString gever = g.tag[1].waarde.trimmed().toUpper();
        if (gever.size() != 1 || !QStringLiteral("NESW").contains(gever))
            return BigDealWeiger(pad, t, m, BigDealRegel(g.tag[1].regel),
                                 QStringLiteral("de gever '") + g.tag[1].waarde.trimmed() + QStringLiteral("' is geen N, E, S of W"));
        // "N:" and the four hands, clockwise from that seat
        const QString deal = g.tag[3].waarde.trimmed();
        const qsizetype eerste = deal.isEmpty() ? -1 : QStringLiteral("NESW").indexOf(deal.at(0).toUpper());
        QStringList handen = deal.mid(2).split(u' ', Qt::SkipEmptyParts);
        if (eerste < 0 || deal.size() < 2 || deal.at(1) != u':' || handen.size() != 4)
            return BigDealWeiger(pad, t, m, BigDealRegel(g.tag[3].regel),
                                 spelnaam + QStringLiteral(" is de verdeling geen zetel (N, E, S of W), een dubbele punt en vier handen"));
        t.gekozen = bord;
        BigDealZetNummer(t, bord, bezig);
        t.tabel(bord, 2) = VertaalWindrichtingNL(gever) + QStringLiteral(" / ") + VertaalKwetsbaarPBN(g.tag[2].waarde);
        for (int h = 0; h < 4; ++h) {
            QString hand = handen[h];
            VertaalKaartenNL(hand);
            if (hand.count(u'.') != 3 ||
                !HandPuntNaarTabel(t, hand, QString(QLatin1Char(kVolgordes[eerste][h])), kKolommen[eerste][h]))
                return BigDealWeiger(pad, t, m, BigDealRegel(g.tag[3].regel),
                                     spelnaam + QStringLiteral(" heeft hand ") + QString::number(h + 1) +
                                         QStringLiteral(" van de verdeling geen vier kleuren, gescheiden door punten"));
        }
        if (vorige && BigDealRij(t, bord) != *vorige) return BigDealDubbel(pad, t, m, bord, eerder, g.tag[0].regel);
    }
    return 0;
}

int LeesPBNBestand(const QString& pad, SpelTabel& t, Meldingen& m, const BigDealOpties& o) {
    PBNKopie kopie;
    const int status = ZetOmNaarBigDealPBN(pad, kopie, m);
    if (status != 0) {
        t.wis();  // a copy that failed leaves no table of an earlier file
        return status;
    }
    return LeesPBN(kopie, t, m, o);
}

}  // namespace modBigDealPBN

namespace modBigDealDLM {
int LeesDLM(const QString& pad, SpelTabel& t, Meldingen& m) {
    t.begin();
    const auto regels = BigDealRegels(pad);
    if (!regels) {
        m.waarschuwing(QStringLiteral("Er is een fout opgetreden tijdens het openen van het DLM-spellenbestand!") + kBigDealCrLf +
                       QStringLiteral("Het bestand '") + QDir::toNativeSeparators(ZoekPad(pad)) +
                       QStringLiteral("' kan niet (helemaal) worden gelezen.") + kBigDealCrLf);
        return 1;
    }
    static const int basis[4] = {4, 9, 14, 19};
    // the board the exporter writes where a series holds no board: north all spades, east all
    // hearts, south all diamonds, west all clubs; no deal
    static const QString kPlaatshouder = QStringLiteral("aaaaaabffffffkkkkkklpppppp");
    // The range of the header says which boards are taken; the boards offered are those the
    // file holds within it.
    int van = SpelTabel::AantalSpellen, tot = 0;
    std::array<int, SpelTabel::AantalSpellen + 1> regelVan{};
    std::array<QString, SpelTabel::AantalSpellen + 1> lettersVan;
    for (qsizetype nr = 0; nr < regels->size(); ++nr) {
        QString item = regels->at(nr).trimmed();
        if (item.size() >= 2 && item.startsWith(u'"') && item.endsWith(u'"')) item = item.mid(1, item.size() - 2);
        // a name and its value at the "=", any blanks and tabs around either ("Board 01 = ...")
        const qsizetype is = item.indexOf(u'=');
        const QString sleutel = (is < 0 ? item : item.left(is)).simplified().toUpper();
        const QString waarde = is < 0 ? QString() : item.mid(is + 1).trimmed();
        if (sleutel == QLatin1String("FROM BOARD")) {
            van = std::clamp(tlm::GeheelDeel(Val(waarde)), 1, SpelTabel::AantalSpellen);
        } else if (sleutel == QLatin1String("TO BOARD")) {
            tot = std::clamp(tlm::GeheelDeel(Val(waarde)), 0, SpelTabel::AantalSpellen);
        } else if (sleutel.startsWith(QLatin1String("BOARD "))) {
            const int n = tlm::GeheelDeel(Val(sleutel.mid(6)));
            if (n < 1 || n > SpelTabel::AantalSpellen || n < van || n > tot || is < 0) continue;
            const QStringView letters = QStringView(waarde).left(26);
            if (letters == kPlaatshouder) continue;
            const int regelNr = static_cast<int>(nr) + 1;
            // the letters of the seat pairs are small; in capitals (a file edited by hand, or
            // written by another program) they hold no card
            if (std::any_of(letters.begin(), letters.end(), [](QChar c) { return c >= u'A' && c <= u'P'; }))
                return BigDealWeiger(pad, t, m, BigDealRegel(regelNr),
                                     QStringLiteral("de kaarten van spel %1 staan in hoofdletters; in een DLM-bestand zijn het "
                                                    "kleine letters (a tot en met p)")
                                         .arg(n));
            // a board given again is the same board when its letters are the same
            if (regelVan[static_cast<size_t>(n)] != 0) {
                if (letters == lettersVan[static_cast<size_t>(n)]) continue;
                return BigDealDubbel(pad, t, m, n, regelVan[static_cast<size_t>(n)], regelNr);
            }
            regelVan[static_cast<size_t>(n)] = regelNr;
            lettersVan[static_cast<size_t>(n)] = letters.toString();
            t.tabel(n, 1) = QString::number(n);
            t.tabel(n, 2) = GeverKwetsbaarVanSpel(n);
            t.laag = std::min(t.laag, n);
            t.hoog = std::max(t.hoog, n);
            {
                BigDealCellen cellen(t, n);
                for (qsizetype i = 0; i < letters.size(); ++i) {
                    const int code = letters.at(i).unicode() - 'a';
                    if (code < 0 || code > 15) continue;  // no seat pair: the two cards stay undealt
                    for (int j = 0; j < 2; ++j) {
                        const int zetel = j == 0 ? code / 4 : code % 4;
                        const char* kaart = kKaartIndex52 + 4 * i + 2 * j;
                        cellen.rang(basis[zetel] + BigDealSuitOffset(QLatin1Char(kaart[0])), static_cast<char16_t>(kaart[1]));
                    }
                }
            }
            for (int z = 0; z < 4; ++z)
                for (int k = 0; k < 4; ++k)
                    if (t.tabel(n, basis[z] + k).isEmpty()) t.tabel(n, basis[z] + k) = QStringLiteral("-");
        }
    }
    return 0;
}
}  // namespace modBigDealDLM

int ControleerSpelTabel(const QString& pad, SpelTabel& t, Meldingen& m) {
    static const QStringList zetels = {QStringLiteral("Noord"), QStringLiteral("Oost"), QStringLiteral("Zuid"),
                                       QStringLiteral("West")};
    static const int basis[4] = {4, 9, 14, 19};
    const QString naam = QFileInfo(pad).fileName();
    int spellen = 0;
    for (int bord = 1; bord <= SpelTabel::AantalSpellen; ++bord) {
        if (t.tabel(bord, 1).isEmpty()) continue;
        QStringList houdingen;
        for (int z : basis)
            for (int k = 0; k < 4; ++k) houdingen << t.tabel(bord, z + k);
        const QString fout = SpelverdelingFout(houdingen, zetels);
        if (!fout.isEmpty()) {
            m.waarschuwing(QStringLiteral("Spel %1 in het bestand '%2' is geen geldige spelverdeling:").arg(bord).arg(naam) + kBigDealCrLf +
                           fout + QLatin1Char('.') + kBigDealCrLf + kBigDealCrLf + QStringLiteral("Er worden geen spellen geladen."));
            t.wis();
            return 1;
        }
        ++spellen;
    }
    if (spellen == 0) {
        m.waarschuwing(QStringLiteral("Er zitten geen spellenverdelingen in dit bestand.") + kBigDealCrLf + naam);
        t.wis();
        return 1;
    }
    return 0;
}

int LeesBigDealBestand(const QString& pad, SpelTabel& t, Meldingen& m, const BigDealOpties& o, bool* gelezen) {
    const QString ext = pad.right(4).toUpper();
    if (gelezen) *gelezen = true;
    int status = 0;
    if (ext == u".PBN") status = modBigDealPBN::LeesPBNBestand(pad, t, m, o);
    else if (ext == u".CSV") status = modBigDealCSV::LeesCSV(pad, t, m, o);
    else if (ext == u".BRI") status = modBigDealBRI::LeesBRI(pad, t, m, o);
    else if (ext == u".DGE") status = modBigDealDGE::LeesDGE(pad, t, m, o);
    else if (ext == u".DUP") status = modBigDealDUP::LeesDUP(pad, t, m, o);
    else if (ext == u".DLM") status = modBigDealDLM::LeesDLM(pad, t, m);
    else {
        if (gelezen) *gelezen = false;
        return 0;
    }
    // Nothing downstream takes a board that is no deal: a damaged file loads nothing.
    return status == 0 ? ControleerSpelTabel(pad, t, m) : status;
}

}  // namespace tlm
