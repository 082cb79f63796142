#include "Contractenbestand.h"

#include "Bestanden.h"
#include "Samenopslag.h"
#include "Tekst.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace tlm {

bool HeeftContract(const QString& inhoud) {
    for (const QString& regel : SplitsRegels(inhoud)) {
        ItemLezer lezer(regel);
        int veld = 0;
        while (const auto item = lezer.volgende()) {
            if (++veld > 7 && !item->trimmed().isEmpty()) return true;
        }
    }
    return false;
}

namespace {

// What the bytes of a file tell about its records before they are turned into text. The
// characters that divide a record (quote, comma, blank, tab, line ends, end-of-file mark)
// are ASCII and stand at the same places in every encoding the suite reads (Windows-1252,
// Latin-1, UTF-8 without a byte order mark): no other byte becomes one of them. A field of
// ASCII blanks alone is empty and one with any other ASCII character is filled, whatever
// the encoding; only a field of blanks and non-ASCII bytes depends on the encoding (a
// no-break space is a blank). So does a field whose only other byte is an end-of-file mark:
// the text has none where it ends the file.
enum class Bevinding { Nee, Ja, Onbeslist };

Bevinding VeldGevuld(const char* b, const char* e) {
    bool hoog = false;
    for (; b < e; ++b) {
        const auto c = static_cast<unsigned char>(*b);
        if (c >= 0x80 || c == 0x1a) hoog = true;
        else if (c != ' ' && (c < '\t' || c > '\r')) return Bevinding::Ja;
    }
    return hoog ? Bevinding::Onbeslist : Bevinding::Nee;
}

// One line without its line end, field by field as ItemLezer reads it: Ja when a field
// after the board is filled.
Bevinding RegelHeeftContract(const char* p, const char* e) {
    bool naKomma = false;
    int veld = 0;
    Bevinding uit = Bevinding::Nee;
    for (;;) {
        for (;;) {
            while (p < e && (*p == ' ' || *p == '\t')) ++p;
            if (!naKomma && p < e && *p == '\r') {
                ++p;
                continue;
            }
            break;
        }
        // (After a comma at the end: one more field, empty.)
        if (p >= e || *p == '\x1a') return uit;
        const char* begin;
        const char* eind;
        if (*p == '"') {
            begin = p + 1;
            const auto* sluit = static_cast<const char*>(std::memchr(begin, '"', static_cast<size_t>(e - begin)));
            eind = sluit ? sluit : e;
            p = sluit ? sluit + 1 : e;
            while (p < e && *p != ',' && *p != '\r') ++p;
        } else {
            begin = p;
            while (p < e && *p != ',' && *p != '\r') ++p;
            eind = p;
        }
        if (p < e && *p == ',') {
            ++p;
            naKomma = true;
        } else {
            naKomma = false;
            if (p < e && *p == '\r') ++p;
        }
        if (++veld > 7) {
            const Bevinding a = VeldGevuld(begin, eind);
            if (a == Bevinding::Ja) return a;
            if (a == Bevinding::Onbeslist) uit = a;
        }
    }
}

// The file as text, record by record (the rare file whose answer hangs on its encoding).
bool HeeftContractAlsTekst(const QString& pad) {
    const auto inhoud = LeesTekstBestand(pad);
    return inhoud && HeeftContract(*inhoud);
}

}  // namespace

bool ContractenbestandHeeftContract(const QString& pad) {
    if (pad.isEmpty()) return false;
    const QString gevonden = ZoekPad(pad);
    // Read as the shared reader reads it: a save cut off in its folder finished first.
    const QString leespad = OpslagLeespad(gevonden);
    if (leespad.isEmpty()) return false;   // removed by a save cut off that stays
    QFile f(leespad);
    if (!f.open(QIODevice::ReadOnly)) return false;
    // A block at a time, up to the first record with a contract: in a played session mostly
    // the first. The lines of the file are those SplitsRegels gives.
    char blok[4096];
    QByteArray buffer;
    qsizetype begin = 0;   // the first byte of the line being read
    qsizetype gezocht = 0;  // the line end is not before this byte
    bool begonnen = false;
    bool onbeslist = false;
    for (;;) {
        const qint64 n = f.read(blok, sizeof blok);
        const bool einde = n <= 0;
        if (!einde) buffer.append(blok, n);
        if (!begonnen) {
            if (buffer.size() < 3 && !einde) continue;
            begonnen = true;
            // A byte order mark makes the text UTF-8 (a damaged sequence included), or UTF-16 (an
            // editor's "Unicode"), whose bytes are no characters: read as text.
            if (buffer.startsWith("\xEF\xBB\xBF") || buffer.startsWith("\xFF\xFE") || buffer.startsWith("\xFE\xFF"))
                return HeeftContractAlsTekst(gevonden);
        }
        const char* d = buffer.constData();
        for (qsizetype lf; (lf = buffer.indexOf('\n', gezocht)) >= 0; begin = gezocht = lf + 1) {
            const char* eind = d + lf;
            if (eind > d + begin && eind[-1] == '\r') --eind;
            const Bevinding a = RegelHeeftContract(d + begin, eind);
            if (a == Bevinding::Ja) return true;
            if (a == Bevinding::Onbeslist) onbeslist = true;
        }
        if (einde) {
            const char* eind = d + buffer.size();
            if (eind > d + begin && eind[-1] == '\r') --eind;
            const Bevinding a = RegelHeeftContract(d + begin, eind);
            if (a == Bevinding::Ja) return true;
            if (a == Bevinding::Onbeslist) onbeslist = true;
            break;
        }
        buffer.remove(0, begin);
        begin = 0;
        gezocht = buffer.size();
    }
    return onbeslist && HeeftContractAlsTekst(gevonden);
}

Speelgegevens SpeelgegevensVan(const QString& zittingMap) {
    Speelgegevens s;
    if (zittingMap.isEmpty()) return s;
    const QString map = ZoekPad(zittingMap);
    s.contracten = ContractenbestandHeeftContract(PadIn(map, QStringLiteral("HandCtr.txt")));
    // Name filters ignore letter case unless told otherwise.
    s.uitslag = !MapInhoud(map, {QStringLiteral("PercZit*.txt")}, QDir::Files | QDir::Hidden).isEmpty();
    return s;
}

QString SpeelgegevensTekst(const Speelgegevens& s) {
    if (s.contracten && s.uitslag) return QStringLiteral("contracten en een uitslag");
    if (s.contracten) return QStringLiteral("contracten");
    if (s.uitslag) return QStringLiteral("een uitslag");
    return QString();
}

std::optional<int> AantalContracten(const QString& pad) {
    const auto inhoud = pad.isEmpty() ? std::nullopt : LeesTekstBestand(ZoekPad(pad));
    if (!inhoud) return std::nullopt;
    int n = 0;
    for (const QString& regel : SplitsRegels(*inhoud)) n += HeeftContract(regel) ? 1 : 0;
    return n;
}

QString ContractenRegel(const QString& pad) {
    const QString gevonden = ZoekPad(pad);
    if (!BestaatBestand(gevonden)) return QString();
    const QString naam = u'\'' + QFileInfo(gevonden).fileName() + u'\'';
    const auto n = AantalContracten(gevonden);
    if (!n) return naam + QStringLiteral(" (niet te lezen)");
    if (*n == 0) return QString();
    return naam + QStringLiteral(": ") + QString::number(*n) + (*n == 1 ? QStringLiteral(" contract") : QStringLiteral(" contracten"));
}

}  // namespace tlm
