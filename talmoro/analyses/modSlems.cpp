/*
 * Picks the level 6 and 7 contracts out of the session's Handctr.txt and lays them out as text.
 * LeesSlemcontracten turns each accepted record into one comma-separated entry whose leading
 * fields give the sort order. The window text and the printed pages both take that sorted list and
 * have slRegel split its entries again. Writer and reader thus share the field order of an entry:
 * a change on one side needs the same change on the other.
 */
#include "modSlems.h"

#include "Bestanden.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"
#include "modAlgemeen.h"
#include "modZitDefaults.h"

#include <algorithm>

namespace modSlems {

namespace {

const QString kSlMarge = QString(13, u' ');
const QString kSlStreep = QString(150, u'-');
constexpr int kSlPerBlad = 56;

// Pads a one-character seat or suit with a blank, so that "N" takes the same width as "NZ" in an
// entry.
QString slTwee(const QString& s) { return s.size() == 1 ? s + u' ' : s; }

// Both codes of a denomination get the same rank ("R" and "D" are 4), and an unknown code sorts
// last with 6.
int slKleurRang(const QString& d) {
    if (d == u"SA" || d == u"N") return 1;
    if (d == u"S") return 2;
    if (d == u"H") return 3;
    if (d == u"R" || d == u"D") return 4;
    if (d == u"K" || d == u"C") return 5;
    return 6;
}

QString slKoppen() {
    return kSlMarge + QStringLiteral("Lijn\tSpelnr\tRicht\tContr\tResult\tUitk\tPaar");
}

// The shown line of an entry.
QString slRegel(const talmoro::Staat& st, const QString& entry) {
    const QStringList v = entry.split(u',');
    // A text with fewer than nine fields cannot be laid out and is shown as it stands; this also
    // keeps the indexing below within the list.
    if (v.size() < 9) return kSlMarge + entry;
    const int lijn = v[0].toInt();
    const QString paar = v[8];
    // The pair field is the line letter followed by the number, so "B7" asks for the name of pair
    // 7.
    const QString naam = modZitDefaults::PaarNaam(st, lijn, paar.mid(1).toInt());
    return kSlMarge + st.LijnTabel.waarde(lijn, 2) + u'\t' + QString::number(v[1].toInt()) + u'\t' + v[4] + u'\t' +
           v[5] + u'\t' + v[6] + u'\t' + v[7] + u'\t' + paar + u'\t' + naam;
}

}  // namespace

QString ZittingKop(const talmoro::Staat& st) {
    const QString kop = st.CompetitieModus == 0
                            ? st.ActieveZitting
                            : st.ActieveCompetitie + QStringLiteral("  Ronde-") + QString::number(st.ActCompRonde) +
                                  QStringLiteral("  Zitting-") + QString::number(st.ActCompZitting);
    return kop.toUpper();
}

QStringList LeesSlemcontracten(talmoro::Staat& st, Soort soort, bool alleenGemaakt) {
    st.LeesStatus = 0;
    QStringList lijst;
    const QString map = modAlgemeen::ZittingMap(st);
    const auto inhoud = map.isEmpty() ? std::nullopt : tlm::LeesTekstBestand(tlm::PadIn(map, QStringLiteral("Handctr.txt")));
    bool ok = inhoud.has_value();
    if (ok) {
        tlm::ItemLezer lz(*inhoud);
        while (!lz.eindeBestand()) {
            const auto r = lz.volgende(13);
            if (!r) {
                ok = false;
                break;
            }
            const QStringList& f = *r;
            if (f[0].isEmpty()) continue;
            const QString niveau = f[8];
            if (niveau != u"7" && niveau != u"6") continue;
            if (soort == Soort::Klein && niveau == u"7") continue;
            if (soort == Soort::Groot && niveau == u"6") continue;
            if (alleenGemaakt && f[11].startsWith(u'-')) continue;
            bool lijnOk = false;
            const int lijn = f[1].trimmed().toInt(&lijnOk);
            // Tested before use, because the number serves as the row in LijnTabel when the entry
            // is built.
            if (!lijnOk || lijn < 1 || lijn > st.LijnTabel.bovenRij()) {
                ok = false;
                break;
            }
            const QString leider = slTwee(f[7]);
            const bool contra = f[0].toUpper().contains(QStringLiteral("CONTRAZIT"));
            const bool nz = leider == u"NZ" || leider == u"N " || leider == u"Z ";
            // Field 4 holds the pair for an NZ declarer and field 5 for the other side; a
            // CONTRAZIT record turns this round. Declarer "Z" gives field 4 normally and field 5
            // with CONTRAZIT.
            const QString paar = (nz != contra) ? f[4] : f[5];
            lijst << tlm::MetNullen(lijn, 2) + u',' + tlm::MetNullen(f[6].trimmed().toInt(), 2) + u',' +
                         (niveau == u"7" ? u'1' : u'2') + u',' + QString::number(slKleurRang(f[9])) + u',' + leider +
                         u',' + f[8] + slTwee(f[9]) + u' ' + f[10] + u',' + f[11] + u',' + f[12] + u',' +
                         st.LijnTabel.waarde(lijn, 2) + paar;
        }
    }
    std::sort(lijst.begin(), lijst.end());
    if (!ok) {
        st.meldingen().waarschuwing(QStringLiteral("Er is een fout opgetreden bij het lezen van het Contracten-bestand.\n"));
        st.LeesStatus = 1;
    }
    return lijst;
}

QString ToonSlemcontracten(const talmoro::Staat& st, const QStringList& lijst) {
    QStringList r;
    r << QString() << kSlMarge + QStringLiteral("Slemcontracten in de zitting van: ") + ZittingKop(st) << QString();
    r << slKoppen() << kSlMarge + kSlStreep;
    QString vorige;
    for (const QString& e : lijst) {
        // The first two characters are the line number. vorige is still empty at the first entry,
        // which already has the rule under the headings above it.
        if (!vorige.isEmpty() && e.left(2) != vorige) r << kSlMarge + kSlStreep;
        vorige = e.left(2);
        r << slRegel(st, e);
    }
    if (lijst.isEmpty()) r << QString() << kSlMarge + QStringLiteral("Er zijn geen slem-contracten in deze zitting.");
    return r.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

int AantalPaginas(const QStringList& lijst) { return static_cast<int>(lijst.size()) / kSlPerBlad + 1; }

QStringList PaginaRegels(const talmoro::Staat& st, const QStringList& lijst, int pagina) {
    const int paginas = AantalPaginas(lijst);
    QStringList r{QString(), QString(), QString()};
    r << kSlMarge + QStringLiteral("Slemcontracten in de zitting van: ") + ZittingKop(st) << QString();
    r << slKoppen() + QString(6, u'\t') + QStringLiteral("Blad ") + QString::number(pagina) + QStringLiteral(" (") +
             QString::number(paginas) + u')';
    r << kSlMarge + kSlStreep;
    // Pages count from 1: page 2 starts at index 56 and ends at 111, or sooner when the list does.
    const int van = (pagina - 1) * kSlPerBlad;
    const int tot = std::min<int>(pagina * kSlPerBlad, static_cast<int>(lijst.size()));
    for (int i = van; i < tot; ++i) {
        // Looks back only within the page, since a line starting at the top has the heading's rule
        // above it.
        if (i > van && lijst[i].left(2) != lijst[i - 1].left(2)) r << kSlMarge + kSlStreep;
        r << slRegel(st, lijst[i]);
    }
    if (lijst.isEmpty()) r << QString() << kSlMarge + QStringLiteral("Er zijn geen slem-contracten in deze zitting.") << QString();
    return r;
}

}  // namespace modSlems
