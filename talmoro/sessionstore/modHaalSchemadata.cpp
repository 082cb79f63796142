/*
 * Reads movement schemas from a text file into the session state, chooses one for each line and
 * opens the schema database. LeesSchemaIndex has to run before ZoekSchemaVoorLijn, which searches
 * the SchemaIndex it fills; the rounds are read straight from the file and do not need the index.
 * The readers share their outcome through Staat: a failure sets LeesStatus to 1, shows a warning
 * and returns false.
 */
#include "modHaalSchemadata.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Melding.h"
#include "Schemabestand.h"
#include "Staat.h"
#include "Tekst.h"
#include "modAlgemeen.h"

#include <algorithm>
#include <optional>

namespace modHaalSchemadata {

using talmoro::Staat;

namespace {

const QString kSchemas = QStringLiteral("Schemas.txt");

const QString kBWSopnieuw = QStringLiteral("U moet nu deze BWS-zitting verwijderen en opnieuw importeren!");

void IndexFout(Staat& st) {
    st.LeesStatus = 1;
    st.meldingen().waarschuwing(st.BWSimportZitting == 1 ? kBWSopnieuw
                                                         : QStringLiteral("Er is nog geen Schemabestand aanwezig!"));
}

// A schema file that is there but holds a header whose number no index can have.
void KopFout(Staat& st, const QString& kop) {
    st.LeesStatus = 1;
    QString t = QStringLiteral("Fout bij het lezen van het Schemabestand '") + st.SchemaBestand +
                QStringLiteral("'!\r\nOngeldig schemanummer in de kopregel '") + kop + QStringLiteral("'.");
    if (st.BWSimportZitting == 1) t += QStringLiteral("\r\n") + kBWSopnieuw;
    st.meldingen().waarschuwing(t);
}

// Returns false so that a caller can report and leave in one statement.
bool RondenFout(Staat& st) {
    st.LeesStatus = 1;
    st.meldingen().waarschuwing(QStringLiteral("\r\nFout bij het lezen van het Schemabestand!\r\n"));
    return false;
}

// A whole number read leniently from a text cell.
long long Getal(const QString& cel) { return tlm::RondHalfEven(tlm::Val(cel)); }

}  // namespace

bool LeesSchemaIndex(Staat& st) {
    st.LeesStatus = 0;
    st.MaxSchemaNr = 0;
    const auto inhoud = tlm::LeesTekstBestand(tlm::ZoekPad(st.SchemaBestand));
    if (!inhoud) {
        IndexFout(st);
        return false;
    }
    tlm::SchemaLijstGelezen gelezen = tlm::LeesSchemaLijst(*inhoud);
    // A filled reden means the file broke off; a failure without one is a bad header and is
    // handled below with foutKop.
    if (!gelezen.ok && !gelezen.reden.isEmpty()) {
        // Cut short: not an index of part of the schemas.
        st.LeesStatus = 1;
        QString t = QStringLiteral("Fout bij het lezen van het Schemabestand '") + st.SchemaBestand +
                    QStringLiteral("'!\r\nHet bestand is afgebroken: ") + gelezen.reden + u'.';
        if (st.BWSimportZitting == 1) t += QStringLiteral("\r\n") + kBWSopnieuw;
        st.meldingen().waarschuwing(t);
        return false;
    }
    if (!gelezen.ok) {
        KopFout(st, gelezen.foutKop);
        return false;
    }
    // Replaced only after all checks, so a failed read leaves the former list in place.
    st.SchemaIndex = std::move(gelezen.lijst);
    // Element 0 stands for no schema: 902 elements give 901 as the highest number.
    st.MaxSchemaNr = static_cast<int>(st.SchemaIndex.size()) - 1;
    return true;
}

QString SchemaBestandVoorLijn(const Staat& st, int lijn) {
    const QString master = tlm::PadIn(st.ProgrammaMap, kSchemas);
    // Tested first, so the flags in columns 7 and 9 do not count for an individual session.
    if (st.IndivSchema == 1) return master;
    if (st.LijnTabel.waarde(lijn, 7) != u"1" && st.LijnTabel.waarde(lijn, 9) != u"1") return master;
    // The session's own copy; its name comes from the user and must be one plain name.
    const QString map = modAlgemeen::ZittingMap(st);
    // An empty folder is passed on as an empty path; joined to the file name it would point
    // somewhere else.
    return map.isEmpty() ? QString() : tlm::PadIn(map, kSchemas);
}

bool LeesSchemaRondes(Staat& st, int lijn, int schemaNr) {
    return LeesSchemaRondesUit(st, lijn, schemaNr, SchemaBestandVoorLijn(st, lijn));
}

bool LeesSchemaRondesUit(Staat& st, int lijn, int schemaNr, const QString& pad) {
    st.LeesStatus = 0;
    // Drops the rounds of an earlier call and keeps an empty element 0, so that round r stands at
    // index r.
    st.SchemaRondes = QStringList{QString()};

    const auto inhoud = pad.isEmpty() ? std::nullopt : tlm::LeesTekstBestand(pad);
    if (!inhoud) return RondenFout(st);
    const tlm::SchemaBlok blok = tlm::SchemaRondes(*inhoud, lijn, schemaNr);
    // Added before the outcome is tested, which keeps the rounds that precede an error.
    st.SchemaRondes << blok.regels;
    return blok.ok ? true : RondenFout(st);
}

void ZoekSchemaVoorLijn(Staat& st) {
    talmoro::TekstTabel& lt = st.LijnTabel;
    // Columns 12 to 14 are written below; a table read from a file with fewer columns
    // is widened to the program's own 15 columns first.
    if (lt.bovenRij() >= 1 && lt.bovenKolom() < 14) lt.behoudMaak(lt.bovenRij(), 15);

    for (int i = 1; i <= lt.bovenRij(); ++i) {
        // 9 pairs and 7 rounds give "P09R07", found in "00000003P09R07T05G07##Test_drie". Empty
        // cells count as 0, and unused index entries are empty and cannot match.
        const QString zoek = u'P' + tlm::MetNullen(Getal(lt(i, 3)), 2) + u'R' +
                             tlm::MetNullen(Getal(lt(i, 14)), 2);
        // Reset per line; after the loop it holds the result of the last line, not of the whole
        // table.
        st.GevondenSchemaNr = 0;
        for (int n = 1; n < st.SchemaIndex.size(); ++n) {
            if (st.SchemaIndex[n].contains(zoek)) {
                st.GevondenSchemaNr = n;
                break;
            }
        }
        if (st.GevondenSchemaNr == 0) {
            lt(i, 12) = QStringLiteral("0");
            continue;
        }
        st.SchemaKopTekst = st.SchemaIndex[st.GevondenSchemaNr];
        lt(i, 12) = QString::number(st.GevondenSchemaNr);
        // Positions count from 0: the two digits after "T" start at 15 and those after "R" at 12,
        // so "T05" is stored as "5".
        lt(i, 13) = QString::number(Getal(st.SchemaKopTekst.mid(15, 2)));
        lt(i, 14) = QString::number(Getal(st.SchemaKopTekst.mid(12, 2)));
    }
}

}  // namespace modHaalSchemadata

#include "AccessBestand.h"
#include "modRekprog.h"

namespace modHaalSchemadata {

bool OpenSchemaDatabase(Staat& st) {
    modRekprog::ZoekRekenprogramma(st);
    // Released before any check, so a failure leaves no earlier database behind.
    st.SchemaDatabase.reset();
    if (st.RekenprogrammaMap.isEmpty()) {
        st.meldingen().waarschuwing(QStringLiteral("Kan geen Datamap vinden!"));
        st.LeesStatus = 1;
        return false;
    }
    st.LeesStatus = 0;
    const QString pad = tlm::ZoekPad(st.SchemaDatPad);
    std::shared_ptr<platform::AccessBron> db;
    // An opener set in the state replaces the real file reader; it may return null, which is
    // tested before open().
    if (st.OpenAccess) db = st.OpenAccess(pad);
    else db = std::make_shared<platform::AccessBestand>(pad);
    if (!db || !db->open()) {
        st.LeesStatus = 1;
        st.meldingen().waarschuwing(QStringLiteral("Schemabestand kan niet geopend worden of is niet aanwezig."));
        return false;
    }
    st.SchemaDatabase = std::move(db);
    return true;
}

}  // namespace modHaalSchemadata
