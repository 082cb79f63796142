#include "Spelschrijvers.h"

#include "Kaartnotatie.h"
#include "Tekst.h"

#include <array>

namespace tlm {

namespace {

const QString kSchrCrLf = QStringLiteral("\r\n");
// The first column of each seat's four suits: north, east, south, west.
constexpr std::array<int, 4> kSchrBasis = {4, 9, 14, 19};

// The rank index 0 (ace) .. 12 (two) of a rank character, Dutch or English; -1 otherwise.
int SchrRangIndex(QChar c) {
    switch (c.unicode()) {
    case u'A': return 0;
    case u'H': case u'K': return 1;
    case u'V': case u'Q': return 2;
    case u'B': case u'J': return 3;
    case u'T': return 4;
    default: break;
    }
    if (c >= u'2' && c <= u'9') return 4 + (u'9' - c.unicode()) + 1;
    return -1;
}

// The cell of row r, column k; an empty text outside the table (no copy is made).
const QString& SchrCel(const TekstTabel& t, int r, int k) {
    static const QString leeg;
    return t.geldig(r, k) ? t(r, k) : leeg;
}

// The bounds of a text without its leading and trailing blanks (as trimmed() takes them).
void SchrKern(const QString& s, qsizetype& begin, qsizetype& eind) {
    const QChar* d = s.constData();
    begin = 0;
    eind = s.size();
    while (begin < eind && d[begin].isSpace()) ++begin;
    while (eind > begin && d[eind - 1].isSpace()) --eind;
}

// Calls f(card number) for each card of a suit cell of suit `kleur`, in the order the cell
// holds them; "10" is one card, a character that is no rank is passed over.
template <class F>
void SchrVoorKaarten(const QString& cel, int kleur, F&& f) {
    const QChar* d = cel.constData();
    const qsizetype n = cel.size();
    for (qsizetype i = 0; i < n; ++i) {
        int rang;
        if (d[i] == u'1' && i + 1 < n && d[i + 1] == u'0') {
            rang = 4;
            ++i;
        } else {
            rang = SchrRangIndex(d[i]);
        }
        if (rang >= 0) f(kleur * 13 + rang + 1);
    }
}

// Appends a suit cell in English to `uit` (A K Q J T 9..2), a void ("-") as nothing: the
// cell without its blanks, every "10" as "T", H V B as K Q J.
void SchrVoegEngelsToe(QString& uit, const QString& cel) {
    qsizetype b, e;
    SchrKern(cel, b, e);
    const QChar* d = cel.constData();
    if (e - b == 1 && d[b] == u'-') return;
    const qsizetype oud = uit.size();
    uit.resize(oud + (e - b));
    QChar* w = uit.data() + oud;
    for (qsizetype i = b; i < e; ++i) {
        char16_t c = d[i].unicode();
        if (c == u'1' && i + 1 < e && d[i + 1] == u'0') {
            c = u'T';
            ++i;
        } else if (c == u'H') {
            c = u'K';
        } else if (c == u'V') {
            c = u'Q';
        } else if (c == u'B') {
            c = u'J';
        }
        *w++ = QChar(c);
    }
    uit.truncate(w - uit.constData());
}

// Appends a number of at least `breedte` digits, zeros in front.
void SchrVoegGetalToe(QString& uit, int n, int breedte) {
    const QString g = QString::number(n);
    for (qsizetype i = g.size(); i < breedte; ++i) uit += u'0';
    uit += g;
}

void SchrVoegTagToe(QString& uit, QLatin1String naam, QStringView waarde) {
    uit += u'[';
    uit += naam;
    uit += u" \"";
    uit += waarde;
    uit += u"\"]\r\n";
}

// Appends the board of row r in PBN blocks.
void SchrPbnBlok(QString& uit, const TekstTabel& t, int r) {
    const QString gever = GeverKwetsbaarEN(r);
    const QStringView g(gever);
    SchrVoegTagToe(uit, QLatin1String("Board"), QString::number(r));
    SchrVoegTagToe(uit, QLatin1String("Dealer"), g.left(1));
    SchrVoegTagToe(uit, QLatin1String("Vulnerable"), QStringView(gever.section(u'/', 1)).trimmed());
    uit += u"[Deal \"N:";
    for (int z = 0; z < 4; ++z) {
        if (z > 0) uit += u' ';
        for (int k = 0; k < 4; ++k) {
            if (k > 0) uit += u'.';
            SchrVoegEngelsToe(uit, SchrCel(t, r, kSchrBasis[z] + k));
        }
    }
    uit += u"\"]\r\n\r\n";
}

// Seat 0..3 of every card 1..52 of row r (-1 when no seat holds it).
std::array<int, 53> SchrEigenaars(const TekstTabel& t, int r) {
    std::array<int, 53> eigenaar;
    eigenaar.fill(-1);
    for (int z = 3; z >= 0; --z)  // the first seat that holds a card wins, as the search does
        for (int k = 0; k < 4; ++k)
            SchrVoorKaarten(SchrCel(t, r, kSchrBasis[z] + k), k, [&](int n) { eigenaar[static_cast<size_t>(n)] = z; });
    return eigenaar;
}

}  // namespace

QList<int> KaartenVanCel(const QString& cel, int kleur) {
    QList<int> uit;
    SchrVoorKaarten(cel, kleur, [&uit](int n) { uit << n; });
    return uit;
}

bool RijHeeftSpel(const TekstTabel& t, int r) {
    qsizetype b, e;
    SchrKern(SchrCel(t, r, 1), b, e);
    if (b == e) return false;
    // a North of voids only ("-" in every suit) holds no deal
    for (int k = 4; k <= 7; ++k) {
        const QString& cel = SchrCel(t, r, k);
        SchrKern(cel, b, e);
        for (qsizetype i = b; i < e; ++i)
            if (cel.at(i) != u'-') return true;
    }
    return false;
}

namespace modConvertToCSV {
std::optional<QString> ConvNaarCSV(const TekstTabel& t) {
    QString tekst;
    bool iets = false;
    for (int r = 1; r <= 36; ++r) {
        if (!RijHeeftSpel(t, r)) continue;
        if (iets) tekst += kSchrCrLf;
        iets = true;
        tekst += u'"';
        for (int z = 0; z < 4; ++z)
            for (int k = 0; k < 4; ++k) {
                SchrVoegEngelsToe(tekst, SchrCel(t, r, kSchrBasis[z] + k));
                tekst += u"\",\"";
            }
        tekst += SchrCel(t, r, 1);
        tekst += u"\",\"";
        for (QChar c : SchrCel(t, r, 2))
            if (c != u' ') tekst += c;
        tekst += u'"';
    }
    if (!iets) return std::nullopt;
    return tekst;
}
}  // namespace modConvertToCSV

namespace modConvertToPBN {
namespace {
QString SchrPbnKop() {
    QString tekst = QStringLiteral("% PBN 1.0") + kSchrCrLf;
    SchrVoegTagToe(tekst, QLatin1String("Generator"), u"Big Deal version 1.1");
    return tekst;
}
}  // namespace

QString ConvNaarPBN(const TekstTabel& t) {
    QString tekst = SchrPbnKop();
    tekst.reserve(64 + 36 * 160);
    for (int r = 1; r <= 36; ++r)
        if (RijHeeftSpel(t, r)) SchrPbnBlok(tekst, t, r);
    return tekst;
}

QString MaakPBNtekst(const TekstTabel& t) {
    QString tekst = SchrPbnKop() + kSchrCrLf;
    tekst.reserve(64 + std::max(t.bovenRij(), 0) * 160);
    for (int r = 1; r <= t.bovenRij(); ++r)
        if (RijHeeftSpel(t, r)) SchrPbnBlok(tekst, t, r);
    return tekst;
}
}  // namespace modConvertToPBN

namespace modConvertToDLM {
QString HandVanKaart(const TekstTabel& t, int bord, QChar kleur, QChar rang) {
    const int k = QStringLiteral("SHRK").indexOf(kleur);
    const int ri = SchrRangIndex(rang);
    if (k < 0 || ri < 0) return QString();
    const int n = k * 13 + ri + 1;
    const int z = SchrEigenaars(t, bord)[static_cast<size_t>(n)];
    return z < 0 ? QString() : QString(QStringLiteral("NESW").at(z));
}

QString DLMcontrolegetal(int bord, const QString& letters) {
    int c = bord;
    for (QChar l : letters) c ^= l.unicode();
    return QString::number(c).rightJustified(3, u'0');
}

std::optional<QString> ConvNaarDLM(const TekstTabel& t, int hoogste, QString* fout) {
    // The series runs from its lowest board to `hoogste` without a gap: a board within it that
    // has no deal is refused, as the DUP writer does; the boards outside carry the placeholder.
    int laagste = 0;
    for (int g = 1; g <= hoogste && laagste == 0; ++g)
        if (RijHeeftSpel(t, g)) laagste = g;
    for (int g = laagste; laagste > 0 && g <= hoogste; ++g)
        if (!RijHeeftSpel(t, g)) {
            if (fout) *fout = QStringLiteral("Spel ") + QString::number(g) + QStringLiteral(" heeft geen volledige spelverdeling.");
            return std::nullopt;
        }
    QString tekst = QStringLiteral("[Document]\r\nHeadline=Generated by ZKexporter\r\nStatus=Show\r\nDuplicates=1\r\n"
                                   "From board=") +
                    QString::number(std::max(laagste, 1)) + QStringLiteral("\r\nTo board=") + QString::number(hoogste) +
                    QStringLiteral("\r\nNext board to duplimate=0\r\nPrintOuts=0\r\nCrypto key=0\r\nChecksum=0\r\n");
    tekst.reserve(tekst.size() + 99 * 60);
    static const QString kPlaatshouder = QStringLiteral("aaaaaabffffffkkkkkklpppppp");
    QString letters;
    for (int g = 1; g <= 99; ++g) {
        letters = kPlaatshouder;
        if (g >= laagste && g <= hoogste && RijHeeftSpel(t, g)) {
            const auto eigenaar = SchrEigenaars(t, g);
            char16_t l[26];
            for (int p = 0; p < 26; ++p) {
                const int a = eigenaar[static_cast<size_t>(2 * p + 1)], b = eigenaar[static_cast<size_t>(2 * p + 2)];
                if (a < 0 || b < 0) {
                    if (fout) *fout = QStringLiteral("In spel ") + QString::number(g) + QStringLiteral(" ontbreekt een kaart.");
                    return std::nullopt;
                }
                l[p] = static_cast<char16_t>(97 + 4 * a + b);
            }
            letters = QString(reinterpret_cast<const QChar*>(l), 26);
        }
        tekst += u"Duplicates ";
        SchrVoegGetalToe(tekst, g, 2);
        tekst += u"=0\r\nBoard ";
        SchrVoegGetalToe(tekst, g, 2);
        tekst += u'=';
        tekst += letters;
        tekst += DLMcontrolegetal(g, letters);
        tekst += kSchrCrLf;
    }
    tekst.chop(2);  // the saving ends the last line
    return tekst;
}
}  // namespace modConvertToDLM

namespace modConvertToDUP {
std::optional<QString> ConvNaarDUP(const TekstTabel& t, int hoogste, int variant, QString* fout) {
    QString tekst;
    tekst.reserve(std::max(hoogste, 0) * 156);
    QString handen;
    for (int b = 1; b <= hoogste; ++b) {
        char16_t cijfers[80];
        int nCijfers = 0;
        handen.clear();
        int aantal = 0;
        for (int z = 0; z < 4; ++z) {
            static const char16_t codes[4] = {6, 3, 4, 5};
            for (int k = 0; k < 4; ++k) {
                const QString& cel = SchrCel(t, b, kSchrBasis[z] + k);
                handen += QChar(codes[k]);
                SchrVoegEngelsToe(handen, cel);
                SchrVoorKaarten(cel, k, [&](int n) {
                    ++aantal;
                    if (z < 3 && nCijfers + 2 <= 80) {  // more than 78 digits fails below in any case
                        cijfers[nCijfers++] = static_cast<char16_t>(u'0' + n / 10);
                        cijfers[nCijfers++] = static_cast<char16_t>(u'0' + n % 10);
                    } else if (z < 3) {
                        nCijfers = 81;
                    }
                });
            }
        }
        if (aantal != 52 || nCijfers != 78) {
            if (fout) *fout = QStringLiteral("Spel ") + QString::number(b) + QStringLiteral(" heeft geen volledige spelverdeling.");
            return std::nullopt;
        }
        tekst.append(reinterpret_cast<const QChar*>(cijfers), nCijfers);
        tekst += handen;
        if (variant == 1 || b == 1) {
            tekst += u"YN1  ";
            tekst += QChar(variant == 1 ? u'1' : u'0');
            tekst += u' ';
            SchrVoegGetalToe(tekst, hoogste, 2);
            tekst += u' ';
        } else {
            tekst += QString(10, QChar(0));
        }
    }
    return tekst;
}
}  // namespace modConvertToDUP

namespace modSPVD {
QString SpvdRecord(const QStringList& velden) {
    QString uit = QStringLiteral("\"");
    for (qsizetype k = 0; k < velden.size(); ++k) {
        if (k > 0) uit += u"\",\"";
        uit += WriteWaarde(velden[k]);
    }
    return uit + u'"';
}

QString SpvdRecord(const TekstTabel& t, int r) {
    QString uit;
    uit.reserve(96);
    uit += u'"';
    for (int k = 1; k <= 22; ++k) {
        if (k > 1) uit += u"\",\"";
        uit += WriteWaarde(SchrCel(t, r, k));
    }
    uit += u'"';
    return uit;
}
}  // namespace modSPVD

}  // namespace tlm
