#include "ZitdataBestand.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Tekst.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tlm {

namespace {

// The counts of a line the suite can hold, by column: pairs, boards per pair, board
// groups, boards per round, schema number, tables, rounds and the pair that sits out.
// Pair, table, round and group numbers have two digits in the pairs and schema files.
struct ZdbGrens {
    int kolom;
    int boven;
};
constexpr ZdbGrens kZdbGrenzen[] = {{3, 99}, {4, 99}, {5, 99}, {6, 99}, {12, 32767}, {13, 99}, {14, 99}, {15, 99}};
// Boards in play of a line (board groups times boards per round).
constexpr int kZdbMaxSpellen = 99;

// A count cell: empty, or a number (a decimal comma or point allowed) within 0..boven.
// Anything else (text, "1e9", a negative or giant number) makes the table unreadable, so
// that no table is ever made from an unchecked count.
std::optional<double> ZdbAantal(const QString& cel, int boven) {
    QString t = cel.trimmed();
    if (t.isEmpty()) return 0.0;
    for (QChar c : t)
        if (!(c.isDigit() || c == u'.' || c == u',')) return std::nullopt;
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !(v >= 0 && v <= boven)) return std::nullopt;
    return v;
}

// The first cell (line, column) whose count lies beyond what the suite holds; nullopt when
// every count fits.
std::optional<std::pair<int, int>> ZdbTeGroteCel(const TekstTabel& tabel) {
    for (int i = 1; i <= tabel.bovenRij(); ++i) {
        for (const ZdbGrens& g : kZdbGrenzen)
            if (g.kolom <= tabel.bovenKolom() && !ZdbAantal(tabel(i, g.kolom), g.boven))
                return std::pair{i, g.kolom};
        if (tabel.bovenKolom() >= 6 &&
            *ZdbAantal(tabel(i, 5), kZdbMaxSpellen) * *ZdbAantal(tabel(i, 6), kZdbMaxSpellen) > kZdbMaxSpellen)
            return std::pair{i, 6};
    }
    return std::nullopt;
}

// True when the text holds a control character: no name or date does.
bool ZdbHeeftStuurteken(const QString& t) {
    return std::any_of(t.cbegin(), t.cend(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
}

// What a count column holds, for a message.
QString ZdbKolomNaam(int kolom) {
    switch (kolom) {
    case 3: return QStringLiteral("het aantal paren");
    case 4: return QStringLiteral("het aantal spellen");
    case 5: return QStringLiteral("het aantal spelgroepen");
    case 6: return QStringLiteral("het aantal spellen per ronde");
    case 12: return QStringLiteral("het schemanummer");
    case 13: return QStringLiteral("het aantal tafels");
    case 14: return QStringLiteral("het aantal ronden");
    case 15: return QStringLiteral("het stilzittende paar");
    default: return QStringLiteral("kolom ") + QString::number(kolom);
    }
}

}  // namespace

QStringList ZitdataKop(const QString& naam, const QString& datum, int lijnen, int kolommen) {
    QStringList r;
    r << WriteRegel().tekst(naam).regel() << WriteRegel().tekst(naam).regel()
      << WriteRegel().tekst(datum).regel();
    for (int i = 0; i < 4; ++i) r << WriteRegel().tekst(QString()).regel();
    r << WriteRegel().geheel(lijnen).geheel(kolommen).regel();
    return r;
}

QStringList ZitdataRegels(const QString& naam, const QString& datum, const TekstTabel& tabel) {
    // A table that was never made is written as one with only its empty row 0.
    const int lijnen = std::max(tabel.bovenRij(), 0);
    const int kolommen = std::max(tabel.bovenKolom(), 0);
    QStringList r = ZitdataKop(naam, datum, lijnen, kolommen);
    for (int i = 1; i <= lijnen; ++i)
        for (int k = 1; k <= kolommen; ++k) r << WriteRegel().tekst(tabel(i, k)).regel();
    return r;
}

LijnTabelGelezen LeesLijnTabel(const QString& inhoud) {
    LijnTabelGelezen g;
    ItemLezer lezer(inhoud);
    // The two names, the date and four empty texts.
    for (int i = 0; i < 7; ++i) {
        g.foutRegel = lezer.regelNummer();
        const auto item = lezer.volgende();
        if (!item || ZdbHeeftStuurteken(*item)) return g;
        if (i == 1) g.naam = *item;
        if (i == 2) g.datum = *item;
    }
    g.foutRegel = lezer.regelNummer();
    const auto l = lezer.volgende();
    const auto c = l ? lezer.volgende() : std::nullopt;
    if (!l || !c) return g;
    // Bounds outside what a line table can be count as unreadable, so that a damaged
    // header never makes a giant table.
    const auto lijnen = LeesAantal(*l, kMaxLijnen);
    const auto kolommen = LeesAantal(*c, 32767);
    if (!lijnen || !kolommen) return g;
    g.tabel.maak(*lijnen, *kolommen);
    g.tabelGemaakt = true;
    // The line each cell was read from, so that a count beyond its bounds is named by it.
    std::vector<int> regels;
    regels.reserve(static_cast<size_t>(*lijnen) * static_cast<size_t>(*kolommen));
    for (int i = 1; i <= *lijnen; ++i) {
        for (int k = 1; k <= *kolommen; ++k) {
            g.foutRegel = lezer.regelNummer();
            const auto item = lezer.volgende();
            if (!item) return g;
            g.tabel(i, k) = *item;
            regels.push_back(g.foutRegel);
        }
    }
    // A table with counts beyond what the suite holds is not taken at all.
    const auto cel = ZdbTeGroteCel(g.tabel);
    g.ok = !cel;
    g.tabelGemaakt = g.ok;
    g.foutRegel = cel ? regels[static_cast<size_t>((cel->first - 1) * *kolommen + cel->second - 1)] : 0;
    return g;
}

QString LijnTabelSchrijffout(const QString& naam, const QString& datum, const TekstTabel& tabel) {
    if (ZdbHeeftStuurteken(WriteWaarde(naam)) || ZdbHeeftStuurteken(WriteWaarde(datum)))
        return QStringLiteral("De naam of de datum van de zitting bevat een teken dat in het bestand niet kan staan.");
    if (tabel.bovenRij() > kMaxLijnen)
        return QStringLiteral("Een zitting kan ten hoogste ") + QString::number(kMaxLijnen) + QStringLiteral(" lijnen hebben, niet ") +
               QString::number(tabel.bovenRij()) + u'.';
    // The counts as the file will hold them.
    TekstTabel geschreven = tabel;
    for (int i = 1; i <= geschreven.bovenRij(); ++i)
        for (int k = 1; k <= geschreven.bovenKolom(); ++k) geschreven(i, k) = WriteWaarde(geschreven(i, k));
    if (const auto cel = ZdbTeGroteCel(geschreven)) {
        const auto [i, k] = *cel;
        const QString lijn = QStringLiteral("Lijn ") + QChar(static_cast<char16_t>(64 + i)) + QStringLiteral(": ");
        const QString waarde = geschreven(i, k).trimmed();
        const int boven = k == 12 ? 32767 : 99;
        if (const auto v = ZdbAantal(waarde, 1 << 30); !v)
            return lijn + QStringLiteral("'") + waarde + QStringLiteral("' is geen geldige waarde voor ") + ZdbKolomNaam(k) +
                   QStringLiteral(" (kolom ") + QString::number(k) + QStringLiteral(").");
        if (k == 6 && ZdbAantal(waarde, boven))
            return lijn + geschreven(i, 5).trimmed() + QStringLiteral(" spelgroepen van ") + waarde +
                   QStringLiteral(" spellen per ronde geven meer dan de ") + QString::number(kZdbMaxSpellen) +
                   QStringLiteral(" spellen die een lijn kan hebben.");
        if (k == 4)
            return lijn + QStringLiteral("het aantal spellen (kolom 4) wordt ") + waarde + QStringLiteral("; een lijn kan ten hoogste ") +
                   QString::number(kZdbMaxSpellen) + QStringLiteral(" spellen hebben.");
        return lijn + ZdbKolomNaam(k) + QStringLiteral(" (kolom ") + QString::number(k) + QStringLiteral(") wordt ") + waarde +
               QStringLiteral("; dat kan ten hoogste ") + QString::number(boven) + QStringLiteral(" zijn.");
    }
    // Whatever else the reader would not take back whole.
    const LijnTabelGelezen g = LeesLijnTabel(VoegRegelsSamen(ZitdataRegels(naam, datum, tabel)));
    if (!g.ok)
        return QStringLiteral("Regel ") + QString::number(g.foutRegel) +
               QStringLiteral(" van het bestand zou niet meer te lezen zijn.");
    return QString();
}

bool SchrijfLijnTabel(const QString& pad, const QString& naam, const QString& datum, const TekstTabel& tabel,
                      QString* fout) {
    if (const QString reden = LijnTabelSchrijffout(naam, datum, tabel); !reden.isEmpty()) {
        if (fout) *fout = reden;
        return false;
    }
    return SchrijfRegelsAtomair(pad, ZitdataRegels(naam, datum, tabel), fout);
}

}  // namespace tlm
