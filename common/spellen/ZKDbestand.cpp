/*
 * Converts deals between the ZKD text, its form in binary digits, lists of card codes and the deal
 * table. The text of ZkdCellen is the common key: a card's place in it gives its number, and 64
 * plus that number its character. LeesZkd first settles whether the bytes are coded, then passes
 * the board lines one by one to zkdRegelLezen, which files good boards by number and notes the
 * reason for bad ones. ZkdTekst followed by ZkdCodeer goes the other way.
 */
#include "ZKDbestand.h"

#include "Bestanden.h"
#include "Kaartnotatie.h"
#include "Melding.h"
#include "Tekst.h"
#include "modBigDeal.h"

#include <QFile>
#include <array>

namespace tlm {

// Padding to four gives fixed cells, "SA  " and "S10 " alike, so that card n starts at 4 * (n -
// 1). ZkdKaartNummer, ZkdKaartCode and ZkdNaarSpelTabel all depend on that width and order.
QString ZkdCellen() {
    QString t;
    for (const char* kleur : {"S", "H", "R", "K"})
        for (const char* rang : {"A", "H", "V", "B", "10", "9", "8", "7", "6", "5", "4", "3", "2"})
            t += (QLatin1String(kleur) + QLatin1String(rang)).leftJustified(4, QLatin1Char(' '));
    return t;
}

int ZkdKaartNummer(const QString& code) {
    static const QString cellen = ZkdCellen();
    const QString c = code.trimmed();
    if (c.size() < 2 || c.size() > 3) return 0;
    // Compares whole cells, as a search through the joined text could match across a cell border.
    // "H2" is cell 25 counted from 0, which makes it card 26. Case matters.
    for (int k = 0; k < 52; ++k)
        if (cellen.mid(4 * k, 4).trimmed() == c) return k + 1;
    return 0;
}

QString ZkdKaartCode(int nummer) {
    static const QString cellen = ZkdCellen();
    return nummer >= 1 && nummer <= 52 ? cellen.mid(4 * (nummer - 1), 4).trimmed() : QString();
}

// Pads but does not cut: the reader takes exactly two digits, so the number has to stay below 100.
QString ZkdRegel(int bord, const QString& kaarten) { return QString::number(bord).rightJustified(2, QLatin1Char('0')) + kaarten; }

QString ZkdVanGelezenKaarten(const QStringList& codes) {
    if (codes.size() != 52) return {};
    QString tekst;
    std::array<bool, 53> gemerkt{};
    for (int i = 0; i < 52; ++i) {
        const int k = ZkdKaartNummer(codes.at(i));
        if (k == 0) return {};
        gemerkt[static_cast<size_t>(k)] = true;
        // After each thirteenth card the marks are written out in ascending order, which sorts the
        // hand. A card marked twice is written once and leaves the text short of 52.
        if ((i + 1) % 13 == 0) {
            for (int n = 1; n <= 52; ++n)
                if (gemerkt[static_cast<size_t>(n)]) tekst += ZkdTeken(n);
            gemerkt = {};
        }
    }
    if (tekst.size() != 52) return {};  // a card read twice within a hand
    // read north, east, west, south: the fourth group is south, the third west
    return tekst.left(26) + tekst.mid(39, 13) + tekst.mid(26, 13);
}

QByteArray ZkdCodeer(const QByteArray& platteTekst, Meldingen* m) {
    QByteArray uit;
    uit.reserve(platteTekst.size() * 7 + 2);
    for (char c : platteTekst) {
        // Plain char may be signed, in which case 0xE9 would be negative and slip past the test
        // against 127.
        const auto v = static_cast<unsigned char>(c);
        if (v > 127) {
            if (m) m->waarschuwing(QStringLiteral("Groter dan 127 is niet toegestaan!"));
            continue;
        }
        // Highest bit first: A (65) becomes 1000001. ZkdDecodeer rebuilds the value in the same
        // order.
        for (int bit = 6; bit >= 0; --bit) uit += ((v >> bit) & 1) ? '1' : '0';
    }
    return uit + "\r\n";
}

QByteArray ZkdDecodeer(const QByteArray& cijfers) {
    QByteArray uit;
    const QByteArray c = cijfers.trimmed();
    // A tail of fewer than seven digits is dropped, and a character other than 1 counts as 0.
    for (qsizetype i = 0; i + 7 <= c.size(); i += 7) {
        int v = 0;
        for (qsizetype j = 0; j < 7; ++j) v = v * 2 + (c.at(i + j) == '1' ? 1 : 0);
        uit += static_cast<char>(v);
    }
    return uit;
}

namespace {

// Only the first line that is not blank decides. Its first two characters are skipped, since a
// plain board number such as 10 also consists of binary digits; the 13 after it are card
// characters from code 65 up in a plain file, and 0 or 1 in a coded one.
bool zkdIsGecodeerd(const QByteArray& inhoud) {
    for (const QByteArray& r : inhoud.split('\n')) {
        const QByteArray t = r.trimmed();
        if (t.isEmpty()) continue;
        const QByteArray deel = t.mid(2, 13);
        if (deel.size() < 13) return false;
        for (char ch : deel)
            if (ch != '0' && ch != '1') return false;
        return true;
    }
    return false;
}

void zkdRegelLezen(const QString& regel, ZkdInhoud& uit) {
    // Trimming removes the CR left by the split and cannot take a card, as the card codes 65..116
    // include no white space.
    const QString r = regel.trimmed();
    if (r.size() <= 2) return;
    bool ok = false;
    const int bord = r.left(2).toInt(&ok);
    if (!ok || bord < 1 || bord > 36) {
        uit.overgeslagen << QStringLiteral("Regel \"%1\": spelnummer buiten 1 tot 36.").arg(r.left(20));
        return;
    }
    const QString kaarten = r.mid(2);
    bool geldig = kaarten.size() == 52;
    std::array<bool, 53> gezien{};
    for (int i = 0; geldig && i < 52; ++i) {
        const int n = kaarten.at(i).unicode() - 64;
        // The range test comes first and guards the index into gezien. With 52 characters, all in
        // range and none repeated, the line holds the full pack.
        geldig = n >= 1 && n <= 52 && !gezien[static_cast<size_t>(n)];
        if (geldig) gezien[static_cast<size_t>(n)] = true;
    }
    if (!geldig) {
        uit.overgeslagen << QStringLiteral("Regel van spel %1 heeft geen 52 geldige kaarten.").arg(bord);
        return;
    }
    // Assignment replaces an earlier line of the same board; a bad later line returns above and
    // leaves the earlier one in place.
    uit.borden[bord] = kaarten;
}

}  // namespace

ZkdInhoud LeesZkd(const QByteArray& bytes) {
    ZkdInhoud uit;
    // The file's text as every reader takes it (a byte-order mark of an editor, an end-of-file
    // mark), back in the bytes of its code page.
    const QByteArray inhoud = CodeerCp1252(VanBestandBytes(bytes)).bytes().value_or(QByteArray());
    if (zkdIsGecodeerd(inhoud)) {
        uit.gecodeerd = true;
        const QByteArray plat = ZkdDecodeer(inhoud);
        // A decoded board takes 56 bytes: 2 digits, 52 cards, CR and LF. The text is cut by that
        // width and not at line ends, so a line of another length would shift the boards after it.
        for (qsizetype i = 0; i < plat.size(); i += 56) zkdRegelLezen(QString::fromLatin1(plat.mid(i, 54)), uit);
        return uit;
    }
    for (const QByteArray& r : inhoud.split('\n')) zkdRegelLezen(QString::fromLatin1(r), uit);
    return uit;
}

bool LeesZkdBestand(const QString& pad, ZkdInhoud& uit, QString* fout, bool* leeg) {
    if (leeg) *leeg = false;
    // A file that does not read to its end gives no board of the lines before the fault.
    const auto inhoud = LeesBestand(pad, fout);
    if (!inhoud) return false;
    // A file of nothing but white space counts as empty. On both failures uit keeps what it held.
    if (inhoud->trimmed().isEmpty()) {
        if (fout) *fout = QStringLiteral("het bestand is leeg");
        if (leeg) *leeg = true;
        return false;
    }
    uit = LeesZkd(*inhoud);
    return true;
}

QByteArray ZkdTekst(const std::map<int, QString>& borden) {
    QByteArray uit;
    // The map runs in ascending key order, which puts the boards in order.
    for (const auto& [bord, kaarten] : borden) uit += Cp1252Bytes(ZkdRegel(bord, kaarten) + QStringLiteral("\r\n"), Cp1252Bron::Programma);
    return uit;
}

void ZkdNaarSpelTabel(const std::map<int, QString>& borden, SpelTabel& t) {
    t.tabel.maak(SpelTabel::AantalSpellen, 22);
    static const QString cellen = ZkdCellen();
    for (const auto& [bord, kaarten] : borden) {
        if (kaarten.isEmpty() || bord < 0 || bord > SpelTabel::AantalSpellen) continue;
        for (int p = 0; p < kaarten.size() && p < 52; ++p) {
            const int c = kaarten.at(p).unicode();
            if (c < 65 || c > 116) continue;
            // 4 * c - 260 is 4 * (c - 65), the start of the card's cell. Code 78 gives 52, "HA";
            // at position 20 (east) it goes to column 9 + 1 = 10 as "A".
            const QString cel = cellen.mid(4 * c - 260, 4).trimmed();
            static const int hand[4] = {4, 9, 14, 19};
            const int kolom = hand[p / 13] + QStringLiteral("SHRK").indexOf(cel.at(0));
            // Ranks are appended in the order of the characters, so a hand that is not sorted
            // gives unsorted cells.
            t.tabel(bord, kolom) += cel.mid(1);
        }
        t.tabel(bord, 1) = QString::number(bord);
        t.tabel(bord, 2) = GeverKwetsbaarVanSpel(bord);
        // The run includes the seat columns 8, 13 and 18, which therefore hold "-" as well, while
        // column 3 stays empty.
        for (int k = 4; k <= 22; ++k)
            if (t.tabel(bord, k).isEmpty()) t.tabel(bord, k) = QStringLiteral("-");
    }
}

}  // namespace tlm
