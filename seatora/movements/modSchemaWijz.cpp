/*
 * Keeps the schema columns of LijnTabel in step with the headers in SchemaLijst, where the index
 * of a header is its schema number. The functions that change the table copy it first, change the
 * cells and then hand the copy to SchrijfZitdataOfTerug, so that a failed write can be undone.
 * ZoekSchemas makes the entries of the choice list, NummerVanKeuze takes the number back out of an
 * entry and ZetSchema puts that number into a line. The remaining functions give row texts, store
 * the MULTI switch or pick the step that follows the window.
 */
#include "modSchemaWijz.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Schemabestand.h"
#include "Staat.h"
#include "modMDB.h"

namespace seatora::modSchemaWijz {

namespace {

int SwGetal(const QString& cel) { return tlm::RondGeheel(tlm::Val(cel)); }

// Gives an empty text for 0, a negative number, a number beyond the list and a gap in the
// numbering alike, so callers need one isEmpty test for "no such schema".
QString SwKop(const Staat& st, int nummer) {
    return nummer > 0 && nummer < st.SchemaLijst.size() ? st.SchemaLijst[nummer] : QString();
}

// Columns 4, 5, 12, 13 and 14 of a line from a header line.
void SwNeemKop(Staat& st, int lijn, const QString& kop) {
    const tlm::SchemaKopVelden v = tlm::LeesSchemaKop(kop);
    st.LijnTabel(lijn, 5) = QString::number(v.groepen);
    st.LijnTabel(lijn, 12) = QString::number(v.nummer);
    st.LijnTabel(lijn, 13) = QString::number(v.tafels);
    st.LijnTabel(lijn, 14) = QString::number(v.rondes);
    // Column 6 belongs to the line and stays as it is; column 4 is the product and must follow the
    // new rounds: 7 rounds of 4 boards give 28.
    st.LijnTabel(lijn, 4) = QString::number(v.rondes * SwGetal(st.LijnTabel(lijn, 6)));
}

}  // namespace

// The pair count comes from the caller and not from the header, so the row shows the line's own
// pairs even when its schema is meant for another number.
QString RijTekst(const Staat& st, int lijn, int paren) {
    const int n = SwGetal(st.LijnTabel.waarde(lijn, 12));
    const QString kop = SwKop(st, n);
    const tlm::SchemaKopVelden v = tlm::LeesSchemaKop(kop);
    return (paren < 10 ? QStringLiteral("  ") : QString()) + QString::number(paren) + QStringLiteral("-pa,  ") +
           QString::number(kop.isEmpty() ? 0 : v.rondes) + QStringLiteral("-ro,  ") +
           (kop.isEmpty() ? QStringLiteral("Onbekend") : v.naam);
}

QString RijSpellen(const Staat& st, int lijn) { return QString::number(SwGetal(st.LijnTabel.waarde(lijn, 6))); }

QString RijScore(const Staat& st, int lijn) {
    return SwGetal(st.LijnTabel.waarde(lijn, 11)) == 1 ? QStringLiteral("B") : QStringLiteral("%");
}

std::vector<bool> ToetsLijnSchemas(Staat& st, const std::vector<int>& paren) {
    const int L = st.LijnTabel.rijen();
    // Copied before the table is widened, so that a failed write also brings back the old width.
    const TekstTabel oud = st.LijnTabel;
    if (st.LijnTabel.kolommen() < 15) st.LijnTabel.behoudMaak(L, 15);
    bool gewijzigd = false;
    std::vector<bool> past(static_cast<size_t>(L + 1), false);
    for (int i = 1; i <= L; ++i) {
        const int n = SwGetal(st.LijnTabel(i, 12));
        if (n == 0) continue;
        // A number beyond the movement list has no name: the line has no fitting schema.
        const QString kop = SwKop(st, n);
        const QString naam = tlm::LeesSchemaKop(kop).naam;
        const int rondes = SwGetal(st.LijnTabel(i, 14));
        // A line beyond the end of `paren` counts as 0 pairs and so fits only a header that has 0
        // pairs itself.
        const int p = i < static_cast<int>(paren.size()) ? paren[static_cast<size_t>(i)] : 0;
        int gevonden = 0;
        // The search stops at the first hit, which makes it the lowest number. When headers 4 and
        // 9 agree in name, rounds and pairs, a line on 9 moves to 4.
        for (int m = 1; !kop.isEmpty() && m < st.SchemaLijst.size() && gevonden == 0; ++m) {
            if (st.SchemaLijst[m].isEmpty()) continue;
            const tlm::SchemaKopVelden v = tlm::LeesSchemaKop(st.SchemaLijst[m]);
            if (v.rondes == rondes && v.paren == p && v.naam == naam) gevonden = m;
        }
        if (gevonden != 0) {
            if (gevonden != n) {
                SwNeemKop(st, i, st.SchemaLijst[gevonden]);
                gewijzigd = true;
            }
            past[static_cast<size_t>(i)] = true;
        } else {
            // Only the number goes; the rounds in column 14 and the other schema columns keep
            // their values. The line's place in the result stays false.
            st.LijnTabel(i, 12).clear();
            gewijzigd = true;
        }
    }
    // Written once, and only when a line changed; a table that cannot be written (said there)
    // stays as the file has it.
    if (gewijzigd) static_cast<void>(modMDB::SchrijfZitdataOfTerug(st, oud));
    return past;
}

QStringList ZoekSchemas(const Staat& st, int rondes, int paren) {
    QStringList uit;
    for (int i = 1; i < st.SchemaLijst.size(); ++i) {
        const QString& kop = st.SchemaLijst[i];
        if (kop.isEmpty()) continue;
        const tlm::SchemaKopVelden v = tlm::LeesSchemaKop(kop);
        if (v.rondes != rondes || v.paren != paren) continue;
        // NummerVanKeuze reads the number back from behind "nr:", so that tail must stay last in
        // the entry.
        uit << QString::number(paren) + QStringLiteral("-Paren, ") + QString::number(rondes) +
                   QStringLiteral("-Ronden, ") + v.naam.left(20) + QStringLiteral("  nr:") + QString::number(v.nummer);
    }
    return uit;
}

int NummerVanKeuze(const QString& keuze) {
    // Searches from the end, because the schema name earlier in the entry could hold "nr:" as
    // well. An entry ending in "nr:45" gives 45.
    const qsizetype p = keuze.lastIndexOf(QStringLiteral("nr:"));
    return p < 0 ? 0 : SwGetal(keuze.mid(p + 3));
}

// Refuses in one direction only: a row with an ordinary schema may still take an individual one,
// and a session of one line may take anything.
bool MengingGeweigerd(const Staat& st, const QString& rijTekst, const QString& keuze) {
    return st.LijnTabel.rijen() >= 2 && rijTekst.contains(QStringLiteral("INDIV"), Qt::CaseInsensitive) &&
           !keuze.contains(QStringLiteral("INDIV"), Qt::CaseInsensitive);
}

void ZetSchema(Staat& st, int lijn, int nummer) {
    const QString kop = SwKop(st, nummer);
    // An unknown schema or a line outside the table leaves everything as it was, without a write
    // or a message.
    if (kop.isEmpty() || lijn < 1 || lijn > st.LijnTabel.rijen()) return;
    const TekstTabel oud = st.LijnTabel;
    SwNeemKop(st, lijn, kop);
    // A table that cannot be written (said there, FoutVlag 1) stays as the file has it.
    static_cast<void>(modMDB::SchrijfZitdataOfTerug(st, oud));
}

void ZetSpellenPerRonde(Staat& st, int lijn, int spellen) {
    if (lijn < 1 || lijn > st.LijnTabel.rijen()) return;
    const TekstTabel oud = st.LijnTabel;
    st.LijnTabel(lijn, 6) = QString::number(spellen);
    // Column 4 follows from the rounds in column 14, so both cells change before the single write:
    // 6 rounds of 4 boards give 24.
    st.LijnTabel(lijn, 4) = QString::number(SwGetal(st.LijnTabel(lijn, 14)) * spellen);
    // A table that cannot be written (said there, FoutVlag 1) stays as the file has it.
    static_cast<void>(modMDB::SchrijfZitdataOfTerug(st, oud));
}

int LijnenMetStilzit(const Staat& st) {
    int k = 0;
    for (int i = 1; i <= st.LijnTabel.rijen(); ++i)
        if (SwGetal(st.LijnTabel.waarde(i, 15)) != 0) ++k;
    return k;
}

bool ZetMultiUit(Staat& st, bool uit) {
    // The switch is set in memory before the write, so it keeps the new value when the file cannot
    // be written; only the return value tells the two apart.
    st.MultiUit = uit ? 1 : 0;
    if (st.ZitiniBestand.isEmpty()) return true;
    return tlm::SchrijfRegelsAtomair(st.ZitiniBestand, {QString::number(st.MultiUit)});
}

Einde EindeOpzetten(const Staat& st) {
    if (st.RondeIndeling == u"1") return Einde::Programma;
    const int k = LijnenMetStilzit(st);
    if (st.LijnTabel.rijen() == 26) return Einde::ProgrammaNaMelding26;
    if (k > 1 && SwGetal(st.LijnTabel.waarde(1, 10)) == 1) return Einde::ProgrammaNaTopintegraal;
    return k > 1 ? Einde::Combitafels : Einde::Programma;
}

// The steps described here rest on ZoekSchemas, ZetSchema and ZetSpellenPerRonde, so a change in
// how those work needs a look at this text too.
QString Toelichting() {
    return QStringLiteral(
        "U kunt in dit venster de volgende aanpassingen doen (zolang er nog geen contracten zijn verwerkt!):\r\n"
        "\r\n"
        "Schema wijzigen (3 stappen):\r\n"
        "   1. Zoek rechts alternatieve schema's en kies het gewenste schema uit de lijst.\r\n"
        "   2. Klik bij de betreffende lijn op 'Wijzig', de grote groene knop wordt nu actief.\r\n"
        "   3. Klik hierop en het schema van die lijn wordt aangepast.\r\n"
        "RODE schematekst van de lijn betekent dat het schema niet correspondeert met het aantal paren en/of ronden "
        "van die lijn. U moet dan een ander schema kiezen of u gaat terug om het aantal paren aan te passen.\r\n"
        "\r\n"
        "Spellen per ronde wijzigen:\r\n"
        "   U kunt bij elke lijn direct het aantal wijzigen.\r\n"
        "\r\n"
        "U kunt ten allen tijde alternatieve schema's zoeken en bekijken, ook als er al contracten zijn verwerkt.\r\n"
        "Klik op een van de 'huidige lijnschema's' om de inhoud te zien.\r\n");
}

}  // namespace seatora::modSchemaWijz
