/*
 * Parses the movement list from a text in memory; each reading starts its own ItemLezer at the
 * beginning, so calls share no position. LeesSchemaLijst checks the text and indexes the headers
 * by number, while SchemaRondes and SchemaTekst use ZoekBlok to reach one block and then collect
 * its round lines. With a repeated number the index keeps the last header, but the block functions
 * stop at the first.
 */
#include "Schemabestand.h"

#include "Getallen.h"
#include "Tekst.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace tlm {

namespace {

// `begin` counts from 1, as the layout does: in "00000012P12R12T06G12##Lang", begin 16 and length
// 2 give "06", so 6.
int SchemaVeldGetal(const QString& kop, int begin, int lengte) {
    return tlm::RondGeheel(Val(kop.mid(begin - 1, lengte)));
}

bool IsRondeRegel(const QString& item) { return item.left(5).toUpper() == u"RONDE"; }

// Finds the header of `nummer` and passes over description and heading; these two are
// handed back (empty optional when the block is not in the file).
std::optional<QStringList> ZoekBlok(ItemLezer& lezer, int nummer, SchemaBlok& blok) {
    const QString gezocht = MetNullen(nummer, 8);
    for (;;) {
        const auto item = lezer.volgende();
        if (!item) return std::nullopt;
        if (item->left(8) == gezocht) break;
    }
    blok.gevonden = true;
    // `gevonden` is already set here, so a block cut short is told apart from a number that is
    // absent.
    auto kop = lezer.volgende(2);
    if (!kop) blok.ok = false;
    return kop;
}

}  // namespace

bool IsSchemaKop(const QString& item) { return item.mid(20, 2) == u"##"; }

SchemaKopVelden LeesSchemaKop(const QString& kop) {
    SchemaKopVelden v;
    if (kop.isEmpty()) return v;
    v.nummer = SchemaVeldGetal(kop, 1, 8);
    v.paren = SchemaVeldGetal(kop, 10, 2);
    v.rondes = SchemaVeldGetal(kop, 13, 2);
    v.tafels = SchemaVeldGetal(kop, 16, 2);
    v.groepen = SchemaVeldGetal(kop, 19, 2);
    v.naam = kop.mid(22);
    return v;
}

SchemaLijstGelezen LeesSchemaLijst(const QString& inhoud) {
    SchemaLijstGelezen r;
    int hoogste = 0;
    {
        static const QRegularExpression kopBegin(QStringLiteral("^[0-9]{8}P"));
        ItemLezer lezer(inhoud);
        int blokRegels = -1;  // items read since the last header; -1 before any
        int kopRegel = 0;
        const bool regeleindeAchteraan = inhoud.endsWith(u'\n');
        for (;;) {
            auto item = lezer.volgende();
            if (!item) break;
            // The line the item stood on: the reader has passed its line end, unless the item
            // ended at a comma or at the very end of a file without a last line end.
            const int regel = lezer.naKomma() || (!regeleindeAchteraan && lezer.eindeBestand()) ? lezer.regelNummer()
                                                                                               : lezer.regelNummer() - 1;
            if (blokRegels >= 0) ++blokRegels;
            if (!IsSchemaKop(*item)) {
                // "00000105P05R05" has the digits and the P but no "##", so it is refused as a cut
                // header; other items are passed over.
                if (kopBegin.match(item->trimmed()).hasMatch()) {
                    r.foutRegel = regel;
                    r.reden = QStringLiteral("regel ") + QString::number(regel) + QStringLiteral(" ('") + item->trimmed() +
                              QStringLiteral("') begint als een schema, maar is geen hele kopregel");
                    return r;
                }
                continue;
            }
            blokRegels = 0;
            kopRegel = regel;
            // "00040000" exceeds the 16-bit range, so the whole list is refused with that header
            // in `foutKop`.
            const auto nr = NaarInt16(Val(item->left(8)));
            if (!nr || *nr < 0) {
                r.foutKop = *item;
                return r;
            }
            hoogste = std::max(hoogste, *nr);
        }
        // The last schema: at least its description and heading (as SchemaRondes reads a block).
        if (blokRegels >= 0 && blokRegels < 2) {
            r.foutRegel = kopRegel;
            r.reden = QStringLiteral("het bestand eindigt in het schema van regel ") + QString::number(kopRegel);
            return r;
        }
    }
    // Sized only after the first pass has succeeded, so a refused file leaves the list empty.
    // Headers 5, 12 and 5 give 13 entries.
    r.lijst = QStringList(hoogste + 1);
    ItemLezer lezer(inhoud);
    // The number can be dereferenced unchecked, because the first pass has returned on any header
    // without a valid one.
    while (auto item = lezer.volgende())
        if (!item->isEmpty() && IsSchemaKop(*item)) r.lijst[*NaarInt16(Val(item->left(8)))] = *item;
    r.ok = true;
    return r;
}

SchemaBlok SchemaRondes(const QString& inhoud, int lijn, int nummer) {
    SchemaBlok blok;
    ItemLezer lezer(inhoud);
    if (!ZoekBlok(lezer, nummer, blok)) return blok;
    const QString lijnTekst = MetNullen(lijn, 2);
    for (auto item = lezer.volgende(); item && IsRondeRegel(*item); item = lezer.volgende()) {
        const qsizetype streep = item->indexOf(u'|');
        if (streep < 0) {
            blok.ok = false;
            return blok;
        }
        // The last two characters before the "|" hold the round: "Ronde 3" gives " 3" and then
        // "03", "Ronde 12" gives "12".
        const QString ronde = MetNullen(RondHalfEven(Val(item->left(streep).right(2))), 2);
        QString tafels = item->mid(streep);
        // The reader drops a blank group letter at the item's end; "| 4- 2:" gets it back and is 8
        // characters long again.
        if (tafels.endsWith(u':')) tafels += u' ';
        blok.regels << lijnTekst + u'-' + ronde + u'-' + tafels;
    }
    return blok;
}

SchemaBlok SchemaTekst(const QString& inhoud, int nummer) {
    SchemaBlok blok;
    ItemLezer lezer(inhoud);
    const auto kop = ZoekBlok(lezer, nummer, blok);
    if (!kop) return blok;
    // The reader also strips the heading's leading blanks, so a fixed indent of ten is put in
    // front.
    blok.regels << kop->at(0) << QString(10, u' ') + kop->at(1);
    for (auto item = lezer.volgende(); item && IsRondeRegel(*item); item = lezer.volgende()) blok.regels << *item;
    return blok;
}

}  // namespace tlm
