/*
 * Turns the members in an Access database into NBBlidSpecs.txt and loads that file into
 * st.NBBledenTabel; a separate reader fills a table from SpelersNBBnr.txt in the session folder.
 * LeesNBBledenSpecs runs the chain: the member file labels come first because the member rows are
 * matched against them, then the rows are written and read back. The readers show their own
 * warnings and return false or nullopt, while the writer only hands its reason back through
 * `fout`. Table rows and columns are filled from 1.
 */
#include "modHaalNBBleden.h"

#include "Bestanden.h"
#include "Codepagina.h"
#include "Getallen.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"
#include "AccessBestand.h"
#include "modAlgemeen.h"
#include "modHoofdvenster.h"

#include <QDate>
#include <QDir>
#include <algorithm>

namespace modHaalNBBleden {

// The table gets a row for each line of the file, but blank lines do not advance `i`, so unused
// rows end up at the bottom. After a false return the table may still hold the rows read before
// the bad line.
bool LeesSpelersNBBnr(talmoro::Staat& st, talmoro::TekstTabel& tabel) {
    const QString map = modAlgemeen::ZittingMap(st);
    const auto regels = map.isEmpty() ? std::nullopt : tlm::LeesRegels(tlm::PadIn(map, QStringLiteral("SpelersNBBnr.txt")));
    if (!regels) {
        tabel.maak(0, 5);
        st.meldingen().waarschuwing(QStringLiteral("De gegevens hiervoor ontbreken in deze BWS-zitting."));
        return false;
    }
    tabel.maak(int(regels->size()), 5);
    QString melding;
    int i = 0;
    for (const QString& ruw : *regels) {
        const QString regel = ruw.trimmed();
        // Once a message is set the remaining lines are passed over, so only the first incomplete
        // pair is reported.
        if (regel.isEmpty() || !melding.isEmpty()) continue;
        const QStringList v = regel.split(u',');
        // Index 6 is the highest one used below, hence at least seven fields.
        if (v.size() < 7) {
            melding = QStringLiteral("Van 1 of meerdere paren ontbreken gegevens (slechts 1 paar wordt getoond).\r\n\r\n--  ") +
                      regel +
                      QStringLiteral("\r\n\r\nWellicht kan M/V of Groep niet gevonden worden.\r\n"
                                     "Zijn alle NBBnrs (ook van niet-NBBleden) ingevuld?.\r\n\r\n"
                                     "De uitslag is daardoor onbetrouwbaar en wordt niet getoond!");
            continue;
        }
        ++i;
        // The letter stays and the two characters after it are read as a number, which drops a
        // leading zero: "N07" becomes "N7".
        tabel(i, 1) = regel.left(1) + QString::number(tlm::RondHalfEven(tlm::Val(regel.mid(1, 2))));
        tabel(i, 2) = v[3];
        // Fields 4 and 5 change places: column 3 takes v[5] and column 4 takes v[4].
        tabel(i, 3) = v[5];
        tabel(i, 4) = v[4];
        tabel(i, 5) = v[6];
    }
    if (melding.isEmpty()) return true;
    st.meldingen().waarschuwing(melding);
    return false;
}

std::optional<QStringList> LeesLedenbestanden(talmoro::Staat& st, const platform::AccessBron& db) {
    const auto tabel = db.open() ? db.leesTabel(QStringLiteral("ledenbestanden")) : std::nullopt;
    if (!tabel || tabel->kolom(QStringLiteral("id")) < 0 || tabel->kolom(QStringLiteral("bestandsnaam")) < 0) {
        st.meldingen().waarschuwing(tabel.metReden(QStringLiteral("\r\nFout bij het lezen van de ledenbestand-ids!\r\n")));
        return std::nullopt;
    }
    // The empty first entry makes the real labels start at index 1, where LeesNBBleden begins its
    // search.
    QStringList lijst{QString()};
    // Id 12 with name "Club" becomes "00012 Club"; the padded number is the key that members are
    // matched on.
    for (size_t r = 0; r < tabel->rijen.size(); ++r)
        lijst << QString::number(tabel->waarde(r, QStringLiteral("id")).toLongLong()).rightJustified(5, u'0') + u' ' +
                     tabel->waarde(r, QStringLiteral("bestandsnaam"));
    return lijst;
}

std::optional<talmoro::TekstTabel> LeesNBBleden(talmoro::Staat& st, const platform::AccessBron& db,
                                                const QStringList& ledenbestanden) {
    const auto alle = db.open() ? db.leesTabel(QStringLiteral("leden")) : std::nullopt;
    // Every failure in this method ends here, with one warning and nullopt, so no partial list
    // gets out.
    const auto fout = [&] {
        st.meldingen().waarschuwing(alle.metReden(QStringLiteral("\r\nFout bij het ophalen van de ledenspecificatie!\r\n")));
        return std::nullopt;
    };
    if (!alle) return fout();
    for (const char* k : {"id", "achternaam", "voornaam", "tussenvoegsel", "bestand", "geslacht", "bondsnummer", "status"})
        if (alle->kolom(QString::fromLatin1(k)) < 0) return fout();
    platform::AccessTabel leden = alle->filter([](const platform::AccessTabel& t, size_t r) {
        return t.waarde(r, QStringLiteral("status")) != u"Overleden";
    });
    leden.sorteer(QStringLiteral("achternaam"));
    const int n = static_cast<int>(leden.rijen.size());
    if (n == 0) return fout();
    // Sized for all remaining members. Those skipped below do not advance `i`, so the spare rows
    // stay empty at the end and NBBlidSpecsRegels leaves them out.
    talmoro::TekstTabel tabel(n, 6);
    int i = 0;
    for (size_t r = 0; r < leden.rijen.size(); ++r) {
        const auto w = [&](const char* k) { return leden.waarde(r, QString::fromLatin1(k)); };
        // This test comes before the number check, so a skipped row cannot make the whole list
        // fail. It also ensures that each filled row has a name in column 6.
        if (w("id") == u"230" || w("achternaam").trimmed().isEmpty()) continue;
        bool getal = false;
        const long long bestand = w("bestand").trimmed().toLongLong(&getal);
        // One member whose `bestand` is not a whole number stops the entire list.
        if (!getal) return fout();
        ++i;
        tabel(i, 1) = QString::number(i);
        tabel(i, 2) = w("id");
        const QString geslacht = w("geslacht").toUpper();
        tabel(i, 3) = geslacht == u"MAN" ? QStringLiteral("M") : geslacht == u"VROUW" ? QStringLiteral("V") : QString();
        const QString sleutel = QString::number(bestand).rightJustified(5, u'0');
        // The first label with the same five characters wins: 12 looks for "00012". Without a
        // match column 4 stays empty.
        for (int b = 1; b < ledenbestanden.size(); ++b)
            if (ledenbestanden[b].left(5) == sleutel) {
                // The row is later joined and split on commas, so a comma in the label would shift
                // the fields after it.
                tabel(i, 4) = QString(ledenbestanden[b]).replace(u',', u'_');
                break;
            }
        tabel(i, 5) = w("bondsnummer").trimmed();
        QStringList naam;
        // Blank parts are left out to avoid double spaces: "Jan", "" and "Berg" give "Jan Berg".
        for (const char* k : {"voornaam", "tussenvoegsel", "achternaam"})
            if (!w(k).trimmed().isEmpty()) naam << w(k).trimmed();
        tabel(i, 6) = naam.join(u' ');
    }
    return tabel;
}

// The first line holds the row count, the column count 6 and the date. The count is that of the
// table, so it can exceed the number of member lines that follow.
QStringList NBBlidSpecsRegels(const talmoro::TekstTabel& tabel, const QString& datum) {
    const int n = std::max(tabel.bovenRij(), 0);
    QStringList regels{QStringLiteral("%1,6,").arg(n) + datum + QStringLiteral(",,,")};
    for (int r = 1; r <= n; ++r) {
        if (tabel.waarde(r, 6).trimmed().isEmpty()) continue;
        QStringList v;
        for (int k = 1; k <= 6; ++k) v << tabel.waarde(r, k);
        regels << v.join(u',');
    }
    regels << QString();
    return regels;
}

bool SchrijfNBBlidSpecs(const QString& map, const talmoro::TekstTabel& tabel, const QString& datum, QString* fout) {
    return tlm::SchrijfRegelsAtomair(tlm::PadIn(map, QStringLiteral("NBBlidSpecs.txt")), NBBlidSpecsRegels(tabel, datum),
                                     fout);
}

std::optional<talmoro::TekstTabel> LeesNBBlidSpecs(talmoro::Staat& st, const QString& map) {
    const QString pad = tlm::PadIn(map, QStringLiteral("NBBlidSpecs.txt"));
    const auto inhoud = tlm::LeesTekstBestand(pad);
    if (!inhoud) {
        st.meldingen().waarschuwing(QStringLiteral("Het bestand '") + QDir::toNativeSeparators(pad) +
                                    QStringLiteral("' kan niet worden gelezen."));
        return std::nullopt;
    }
    tlm::ItemLezer kop(*inhoud);
    const int rijen = tlm::GeheelDeel(tlm::Val(kop.volgende().value_or(QString())));
    const int kolommen = tlm::GeheelDeel(tlm::Val(kop.volgende().value_or(QString())));
    // Both numbers come from the file and determine the table's size, so they are checked before
    // it is made.
    if (rijen <= 0 || kolommen <= 0 || kolommen > 64) {
        st.meldingen().waarschuwing(QStringLiteral("Geen NBB-spelers gevonden!"));
        return std::nullopt;
    }
    QStringList regels = tlm::SplitsRegels(*inhoud);
    // The header was already read through `kop`; without this it would become the first member
    // row.
    regels.removeFirst();
    // The larger size wins, so each line has a row even when the header counts too few: header 3
    // with 5 lines gives max(4, 5) = 5. Rows at the end can therefore be empty.
    talmoro::TekstTabel tabel(std::max<int>(rijen + 1, static_cast<int>(regels.size())), kolommen);
    for (int r = 1; r <= regels.size(); ++r) {
        const QString& regel = regels[r - 1];
        if (regel.trimmed().isEmpty()) continue;
        const QStringList v = regel.split(u',');
        // Surplus fields are ignored and missing ones leave their cells empty.
        for (int k = 1; k <= kolommen && k <= v.size(); ++k) tabel(r, k) = v[k - 1];
    }
    return tabel;
}

bool LeesNBBledenSpecs(talmoro::Staat& st, const QString& map, const std::function<int()>& kies, const AccessOpener& open) {
    // Must precede the test below, which relies on the folder being determined.
    modHoofdvenster::BepaalRekenprogramma(st, kies);
    if (st.RekenprogrammaMap.isEmpty()) {
        st.meldingen().informatie(QStringLiteral("Geen Rekenprogramma aanwezig, dus geen ledenspecificatie bekend."));
        return false;
    }
    const QString pad = tlm::PadIn(tlm::PadIn(st.RekenprogrammaMap, QStringLiteral("data")), QStringLiteral("Members.mdb"));
    // A caller can supply its own source through `open`; otherwise the database file at `pad` is
    // used.
    std::unique_ptr<platform::AccessBron> db = open ? open(pad) : std::make_unique<platform::AccessBestand>(pad);
    const auto bestanden = LeesLedenbestanden(st, *db);
    if (!bestanden) return false;
    auto leden = LeesNBBleden(st, *db, *bestanden);
    if (!leden) return false;
    // A name of the federation's database that the suite's files cannot hold takes its
    // nearest letters, said once: one member does not stop the list.
    tlm::Cp1252Aanpassingen aangepast;
    // Columns 4 and 6 carry the free text, the file label and the member's name.
    for (int r = 1; r <= leden->bovenRij(); ++r)
        for (const int k : {4, 6}) (*leden)(r, k) = aangepast.pas(QDir::toNativeSeparators(pad), leden->waarde(r, k));
    tlm::ZegAanpassingen(st.meldingen(), aangepast);
    QString fout;
    if (!SchrijfNBBlidSpecs(map, *leden, QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")), &fout)) {
        st.meldingen().waarschuwing(QStringLiteral("NBBlidSpecs.txt kan niet worden geschreven.\r\n") + fout);
        return false;
    }
    const auto terug = LeesNBBlidSpecs(st, map);
    // The table in `st` comes from the file just written, not from `leden`. A failed read-back
    // empties it, whereas the earlier returns leave its previous contents in place.
    st.NBBledenTabel = terug.value_or(talmoro::TekstTabel());
    return terug.has_value();
}

}  // namespace modHaalNBBleden
