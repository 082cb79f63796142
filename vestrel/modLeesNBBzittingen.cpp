/*
 * Turns an unpacked backup into the session list, the lines, the deals and the board results that
 * Staat holds. The index database yields one text entry per session, with tags behind the visible
 * part; a chosen entry leads to the session database, whose tables are read once per opening and
 * kept in st.ZittingTabellen. The order is LeesZittingenIndex, VulLijnenLijst with an entry,
 * KiesLijn, and then LeesSpelUitslagen per board, which takes the players' names from an earlier
 * LeesLeden. Problems are mostly told through st.waarschuwing with BackupStatus 1, but several
 * readers set that status back to 0 when they start, so it has to be tested directly after the
 * call that matters.
 */
#include "modLeesNBBzittingen.h"

#include "Namen.h"

#include "Bestanden.h"
#include "BwsBestand.h"
#include "Getallen.h"
#include "Kaartnotatie.h"
#include "Staat.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>

namespace modLeesNBBzittingen {

namespace {

const QString kNbbCrLf = QStringLiteral("\r\n");

using platform::AccessTabel;

// A yes/no column: -1 (or 1, "true") is yes.
bool NbbWaar(const QString& w) {
    // Whatever is not in this list counts as no, an empty value included.
    const QString t = w.trimmed().toLower();
    return t == u"-1" || t == u"1" || t == u"true" || t == u"waar" || t == u"ja";
}

// Column values arrive as text; going through this makes ids and board numbers compare as numbers
// instead of as strings.
long long NbbGeheel(const QString& w) { return tlm::GeheelDeel64(tlm::Val(w.trimmed())); }

double NbbGetal(const QString& w) { return tlm::LeesDecimaal(w.trimmed()); }

// For file names and directions, whose upper and lower case may differ between tables.
bool NbbGelijk(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; }

// Without a connection the reading is empty, so a caller tests only the reading and not the
// connection as well.
platform::TabelLezing NbbTabel(platform::AccessBron* bron, const char* naam) {
    if (!bron) return std::nullopt;
    return bron->leesTabel(QString::fromLatin1(naam));
}

// A table of another database that cannot be read whole: said, naming the file; true then.
bool NbbBeschadigd(Staat& st, const platform::TabelLezing& t) {
    // False does not mean that the table is there: a reading can be empty without being damaged,
    // and the caller decides whether it can do without.
    if (!t.beschadigd()) return false;
    st.waarschuwing(kNbbCrLf + t.reden() + kNbbCrLf);
    st.BackupStatus = 1;
    return true;
}

// Tries the notations in turn and takes the first that fits the whole text; a date without a time
// becomes midnight. Empty or unreadable text gives nullopt.
std::optional<QDateTime> NbbDatumTijd(const QString& waarde) {
    const QString t = waarde.trimmed();
    for (const char* f : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd", "MM/dd/yy HH:mm:ss", "MM/dd/yyyy HH:mm:ss",
                          "MM/dd/yy", "MM/dd/yyyy"}) {
        QDateTime d = QDateTime::fromString(t, QString::fromLatin1(f));
        if (d.isValid()) {
            // Qt puts a two-digit year in the 1900s: "12/02/21" is read as 1921 and becomes 2021,
            // while "12/02/35" stays 1935.
            if (d.date().year() < 1930) d = d.addYears(100);   // two-digit years
            return d;
        }
    }
    return std::nullopt;
}

// The file of the backup that an index name ("\C0001.ses") stands for: its last part in the
// backup folder (the backup is unpacked flat); empty when that is not one plain name.
QString BackupBestand(const Staat& st, const QString& naam) {
    QString n = naam;
    // Turning the backslashes first lets one section call find the last part, whichever separator
    // the index uses: "\C0001.ses" becomes "/C0001.ses" and then "C0001.ses".
    n.replace(u'\\', u'/');
    n = n.section(u'/', -1);
    if (!tlm::IsEnkeleNaam(n)) return QString();
    return tlm::PadIn(st.BackupMap, n);
}

void NbbLeesfoutLijnen(Staat& st) {
    st.waarschuwing(kNbbCrLf + QStringLiteral("Fout bij het lezen van bestand: ") + st.ZittingBestand + kNbbCrLf + kNbbCrLf +
                    QStringLiteral("Waarschijnlijk is deze zitting nog niet afgesloten!") + kNbbCrLf);
    st.BackupStatus = 1;
}

}  // namespace

// --- Connections -----------------------------------------------------------------------

const AccessTabel* ZittingTabel(Staat& st, const char* naam) {
    // The cache key is the lower-case name, so "SpelTabel" and "speltabel" share one reading. The
    // pointer returned points into the cache: it ends when OpenZittingDB or SluitVerbindingen
    // clears that, and must be fetched anew afterwards.
    const QString sleutel = QString::fromLatin1(naam).toLower();
    auto it = st.ZittingTabellen.find(sleutel);
    if (it == st.ZittingTabellen.end()) {
        // An empty or damaged reading is stored too. The table is therefore not tried again on
        // this connection, and the damage is said once instead of at each lookup.
        it = st.ZittingTabellen.emplace(sleutel, NbbTabel(st.ZittingVerbinding.get(), naam)).first;
        NbbBeschadigd(st, it->second);
    }
    return it->second ? &*it->second : nullptr;
}

// Loads the session's tables ahead of their use and stops at the first damaged one, so one message
// appears. A table that is merely absent does not count as damage here; its reader deals with
// that.
bool ZittingTabellenHeel(Staat& st) {
    for (const char* naam : {"lijnen", "overzichtspellen", "paren", "spelverdeling", "SpelTabel"}) {
        ZittingTabel(st, naam);
        // ZittingTabel has just stored this key, so at() finds it; the lower-casing must stay the
        // same as the one there.
        if (st.ZittingTabellen.at(QString::fromLatin1(naam).toLower()).beschadigd()) return false;
    }
    return true;
}

// The cached tables go together with the connection they were read from; left behind, they would
// answer for the next session.
void SluitVerbindingen(Staat& st) {
    st.ZittingVerbinding.reset();
    st.IndexVerbinding.reset();
    st.LedenVerbinding.reset();
    st.ZittingTabellen.clear();
}

// Opens afresh on each call, also when the same file is already open: the cache is emptied,
// earlier table pointers end and BackupStatus returns to 0. Code that holds a table pointer or
// still has to test an earlier status must not call this in between.
bool OpenZittingDB(Staat& st) {
    st.BackupStatus = 0;
    st.ZittingVerbinding.reset();
    st.ZittingTabellen.clear();
    // The path is empty when BackupBestand found no plain name in the index; that ends in the same
    // message as a file that does not open.
    auto db = st.ZittingBestand.isEmpty() ? nullptr : platform::OpenBwsBestand(st.ZittingBestand);
    if (!db || !db->open()) {
        st.waarschuwing(kNbbCrLf + QStringLiteral("Het zittingbestand ") + st.ZittingBestand +
                        QStringLiteral(" bestaat waarschijnlijk niet!") + kNbbCrLf);
        st.BackupStatus = 1;
        return false;
    }
    st.ZittingVerbinding = std::move(db);
    return true;
}

// Opened at the first need and then shared until SluitVerbindingen. Failure gives only false,
// without a message or a status, because some callers can go on without the index.
bool OpenIndexDB(Staat& st) {
    if (!st.IndexVerbinding) {
        auto db = platform::OpenBwsBestand(st.IndexBestand);
        if (!db || !db->open()) return false;
        st.IndexVerbinding = std::move(db);
    }
    return true;
}

// Works as OpenIndexDB does: one shared connection, and a silent false on failure.
bool OpenLedenDB(Staat& st) {
    if (!st.LedenVerbinding) {
        auto db = platform::OpenBwsBestand(st.LedenBestand);
        if (!db || !db->open()) return false;
        st.LedenVerbinding = std::move(db);
    }
    return true;
}

// --- Session index ---------------------------------------------------------------------

QString DatumTekst(const QString& waarde) {
    // Gives the day alone, as "2021-12-02" for "12/02/21 19:30:00", and empty text for a value
    // that is no date.
    const auto d = NbbDatumTijd(waarde);
    return d ? d->date().toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

void LeesZittingenIndex(Staat& st) {
    // OpenIndexDB reuses an open connection, so without this step a second backup would be listed
    // from the index of the first.
    SluitVerbindingen(st);
    st.BackupStatus = 0;
    st.ZittingLijst.clear();
    auto fout = [&st] {
        st.waarschuwing(kNbbCrLf + st.IndexBestand + QStringLiteral(" is niet vinden of niet te lezen!") + kNbbCrLf +
                        kNbbCrLf + QStringLiteral("Controleer of de mappen goed zijn ingesteld!"));
        st.BackupStatus = 1;
    };
    if (!OpenIndexDB(st)) return fout();
    const auto cz = NbbTabel(st.IndexVerbinding.get(), "competitieZittingen");
    const auto comp = NbbTabel(st.IndexVerbinding.get(), "competities");
    const auto ronden = NbbTabel(st.IndexVerbinding.get(), "competitieronden");
    const auto vrij = NbbTabel(st.IndexVerbinding.get(), "zittingen");
    // Damage in one of the four tables stops the listing, since a list built from half a table
    // would look complete.
    for (const platform::TabelLezing* t : {&cz, &comp, &ronden, &vrij})
        if (NbbBeschadigd(st, *t)) return;
    // The two session tables are required. The competition and round tables may be absent as long
    // as no session row needs them; the lookup below fails otherwise.
    if (!cz || !vrij) return fout();
    // Sessions up to and including 1 January 2007 at 00:00 are left out, and so are rows without a
    // readable date.
    const QDateTime grens(QDate(2007, 1, 1), QTime(0, 0));
    const QString vijftig(50, u' ');
    QStringList werk;
    for (size_t r = 0; r < cz->rijen.size(); ++r) {
        const auto datum = NbbDatumTijd(cz->waarde(r, "datum"));
        if (!datum || *datum <= grens) continue;
        const long long cid = NbbGeheel(cz->waarde(r, "competitieID"));
        const long long rnr = NbbGeheel(cz->waarde(r, "competitierondenummer"));
        std::optional<size_t> c, o;
        // The first competition with this id wins; the loop ends as soon as c is set. The round
        // below needs both the competition id and the round number, as a round number by itself
        // recurs in other competitions.
        for (size_t i = 0; comp && i < comp->rijen.size() && !c; ++i)
            if (NbbGeheel(comp->waarde(i, "id")) == cid) c = i;
        for (size_t i = 0; ronden && i < ronden->rijen.size() && !o; ++i)
            if (NbbGeheel(ronden->waarde(i, "competitieid")) == cid &&
                NbbGeheel(ronden->waarde(i, "competitierondenummer")) == rnr)
                o = i;
        // One session without its competition or round fails the whole index rather than being
        // skipped. ZittingLijst is still empty then, because the entries are gathered in werk
        // first.
        if (!c || !o) return fout();
        const QString znr = QString::number(NbbGeheel(cz->waarde(r, "zittingnummer")));
        // The layout is an agreement with the readers below. MaakZittingTitel takes round, session
        // and name by position, ZittingOmschrijving cuts at the first two blanks with an
        // underscore, and TagWaarde reads up to a named following tag. So _RNR has to follow _CSM,
        // _ZST has to follow _ZFN, and _ZDT has to follow _ZST.
        const QString e = QStringLiteral("    ") + QString::number(rnr) + QString(12, u' ') + znr + QString(12, u' ') +
                          comp->waarde(*c, "naam") + vijftig + QStringLiteral("  _CID=") + comp->waarde(*c, "id") +
                          QStringLiteral("  _CFN=") + comp->waarde(*c, "filenaam") + QStringLiteral("  _CST=") +
                          comp->waarde(*c, "status").toUpper() + QStringLiteral("  _CSM=") +
                          comp->waarde(*c, "scoremethode").toUpper() + QStringLiteral("  _RNR=") +
                          cz->waarde(r, "competitierondenummer") + QStringLiteral("  _RST=") +
                          ronden->waarde(*o, "status").toUpper() + QStringLiteral("  _RID=") +
                          ronden->waarde(*o, "id").toUpper() + QStringLiteral("  _ZNR=") +
                          cz->waarde(r, "zittingnummer") + QStringLiteral("  _ZFN=") + cz->waarde(r, "filenaam") +
                          QStringLiteral("  _ZST=") + cz->waarde(r, "status").toUpper() + QStringLiteral("  _ZDT=") +
                          datum->date().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("  ZVW=") +
                          cz->waarde(r, "verwerkt").toUpper();
        // The date in front, ten characters as "2021-12-02", serves only the sorting; mid(10)
        // takes it off again below.
        werk << datum->date().toString(QStringLiteral("yyyy-MM-dd")) + e;
    }
    for (size_t r = 0; r < vrij->rijen.size(); ++r) {
        const auto datum = NbbDatumTijd(vrij->waarde(r, "datum"));
        if (!datum || *datum <= grens) continue;
        // Free sessions with a higher score method are not listed at all. Competition sessions are
        // listed whatever their method, and BepaalScoremethode refuses them when a line is chosen.
        if (NbbGeheel(vrij->waarde(r, "scoremethode")) > 1) continue;
        // A dash stands where a competition entry has its round and session number;
        // MaakZittingTitel recognises a free session by it. There is no _CSM tag, so the score
        // method of such a session comes from the index later.
        const QString e = QStringLiteral("     -") + QString(12, u' ') + QStringLiteral(" -") + QString(12, u' ') +
                          vrij->waarde(r, "naam") + u' ' + vrij->waarde(r, "plaats") + vijftig +
                          QStringLiteral("  _ZFN=") + vrij->waarde(r, "filenaam") + QStringLiteral("  _ZST=") +
                          vrij->waarde(r, "status").toUpper() + QStringLiteral("  _ZDT=") +
                          datum->date().toString(QStringLiteral("yyyy-MM-dd"));
        werk << datum->date().toString(QStringLiteral("yyyy-MM-dd")) + e;
    }
    // Sorted upwards and then read backwards, which puts the newest day first. Within a day the
    // entry text decides: a free entry starts with one blank more, sorts lower and so ends up
    // below the competition sessions of that day.
    std::stable_sort(werk.begin(), werk.end(),
                     [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    for (auto it = werk.crbegin(); it != werk.crend(); ++it) st.ZittingLijst << it->mid(10);
    // A readable index without a single usable session also counts as a failed choice.
    if (st.ZittingLijst.isEmpty()) {
        st.waarschuwing(QStringLiteral("Er zijn geen geschikte zittingen aangetroffen in:") + kNbbCrLf + st.IndexBestand);
        st.BackupStatus = 1;
    }
}

QString ZittingOmschrijving(const QString& entry) {
    // The fifty blanks before the tags fall away with the trim; an entry without tags comes back
    // whole.
    const qsizetype tags = entry.indexOf(QStringLiteral("  _"));
    return (tags < 0 ? entry : entry.left(tags)).trimmed();
}

QString TagWaarde(const QString& entry, const QString& tag, const QString& volgende) {
    // The next tag is searched only from behind the value's start. From "_ZFN=\C0001.ses
    // _ZST=OPEN" with "_ZST" as the next tag comes "\C0001.ses". A missing tag gives empty text;
    // an empty or absent next tag means up to the end of the entry.
    const qsizetype i = entry.indexOf(tag);
    if (i < 0) return QString();
    const qsizetype begin = i + tag.size();
    const qsizetype eind = volgende.isEmpty() ? -1 : entry.indexOf(volgende, begin);
    return (eind < 0 ? entry.mid(begin) : entry.mid(begin, eind - begin)).trimmed();
}

void BepaalZittingBestand(Staat& st) {
    // Kept with its leading backslash: BepaalScoremethode looks at the first two characters and
    // compares the whole name with the index.
    st.ZittingFilenaam = TagWaarde(st.ZittingTekst, QStringLiteral("_ZFN="), QStringLiteral("_ZST"));
    const QString status = TagWaarde(st.ZittingTekst, QStringLiteral("_ZST="), QStringLiteral("_ZDT")).toUpper();
    // A session with status OPEN is read from temp.ses in the backup folder instead of from the
    // file that the index names.
    if (status != u"OPEN") {
        st.ZittingBestand = BackupBestand(st, st.ZittingFilenaam);
        st.ZittingBestandLabel = st.ZittingFilenaam.startsWith(u'\\') ? st.ZittingFilenaam.mid(1) : st.ZittingFilenaam;
    } else {
        st.ZittingBestand = tlm::PadIn(st.BackupMap, QStringLiteral("temp.ses"));
        st.ZittingBestandLabel = QStringLiteral("temp.ses");
    }
}

namespace {
// Fixed abbreviations instead of those of the system's language. LeesZittingDatum writes them and
// ZittingDatumOpmaak reads them back, so both have to use this one table.
const char* const kNbbMaanden[12] = {"jan", "feb", "mrt", "apr", "mei", "jun", "jul", "aug", "sep", "okt", "nov", "dec"};
}  // namespace

// Takes the form that LeesZittingDatum makes. "02-dec-2021" gives "20211202" for yyyymmdd,
// "2-dec-21" for d-mmm-yy and "02 dec 2021" for another vorm. Text that is no existing date, such
// as 31 feb, gives an empty result.
QString ZittingDatumOpmaak(const QString& zittingDatum, const QString& vorm) {
    const QStringList d = zittingDatum.trimmed().split(u'-');
    if (d.size() != 3) return QString();
    int maand = 0;
    for (int m = 0; m < 12; ++m)
        if (d[1].compare(QLatin1String(kNbbMaanden[m]), Qt::CaseInsensitive) == 0) maand = m + 1;
    bool okDag = false, okJaar = false;
    const int dag = d[0].toInt(&okDag), jaar = d[2].toInt(&okJaar);
    if (!okDag || !okJaar || maand == 0 || !QDate(jaar, maand, dag).isValid()) return QString();
    const QString mmm = QString::fromLatin1(kNbbMaanden[maand - 1]);
    if (vorm == u"yyyymmdd") return QString::number(jaar) + tlm::MetNullen(maand, 2) + tlm::MetNullen(dag, 2);
    if (vorm == u"d-mmm-yy") return QString::number(dag) + u'-' + mmm + u'-' + tlm::MetNullen(jaar % 100, 2);
    return tlm::MetNullen(dag, 2) + u' ' + mmm + u' ' + QString::number(jaar);
}

void LeesZittingDatum(Staat& st) {
    const auto& maanden = kNbbMaanden;
    // _ZDT is the last tag with an underscore, but a competition entry has ZVW= behind it; the
    // first word alone is the date.
    const QString t = TagWaarde(st.ZittingTekst, QStringLiteral("_ZDT="), QString()).section(u' ', 0, 0);
    const QDate d = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    st.ZittingDatum = d.isValid() ? tlm::MetNullen(d.day(), 2) + u'-' + QString::fromLatin1(maanden[d.month() - 1]) + u'-' +
                                        QString::number(d.year())
                                  : QString();
}

// Reads by position, after trimming, from "3            2            Voorjaar": two characters for
// the round, two for the session and at most twenty for the name. With the date that makes
// "Voorjaar  Ronde-3  Zitting-2  02-dec-2021". LeesZittingDatum must have run for this entry, or
// the title carries the former date.
void MaakZittingTitel(Staat& st) {
    const QString t = st.ZittingTekst.trimmed();
    st.RondeNr = t.left(2).trimmed();
    const QString r = t.mid(2).trimmed();
    st.ZittingNr = r.left(2).trimmed();
    const QString naam = r.mid(2).trimmed().left(20).trimmed();
    st.ZittingTitel = st.RondeNr != u"-" ? naam + QStringLiteral("  Ronde-") + st.RondeNr + QStringLiteral("  Zitting-") + st.ZittingNr
                                         : naam;
    st.ZittingTitel += QStringLiteral("  ") + st.ZittingDatum;
}

// The order is fixed: the three helpers read ZittingTekst, the title needs the date, and opening
// needs the path from BepaalZittingBestand. If a step fails, LijnLijst stays empty and
// BackupStatus is 1.
void VulLijnenLijst(Staat& st, const QString& entry) {
    st.BackupStatus = 0;
    st.LijnLijst.clear();
    st.LijnenLabel.clear();
    st.ZittingTekst = entry;
    BepaalZittingBestand(st);
    LeesZittingDatum(st);
    MaakZittingTitel(st);
    if (!OpenZittingDB(st)) return;
    // An index that cannot be opened was said (BackupStatus 1); the session is read without it.
    static_cast<void>(OpenIndexDB(st));
    // A session whose database is damaged offers no line: nothing of it is shown or printed.
    if (!ZittingTabellenHeel(st)) return;
    const AccessTabel* lijnen = ZittingTabel(st, "lijnen");
    // A session without any line is treated like one that cannot be read.
    if (!lijnen || lijnen->rijen.empty()) return NbbLeesfoutLijnen(st);
    for (size_t r = 0; r < lijnen->rijen.size(); ++r) {
        const QString letter = lijnen->waarde(r, "letter");
        // LijnIdVan and KiesLijn take this entry apart again: the first character is the letter,
        // the first word after it the id, as 2 in "B                   2         24".
        st.LijnLijst << letter + QString(19, u' ') + lijnen->waarde(r, "id") + QString(9, u' ') +
                            lijnen->waarde(r, "totaalspelleninzitting");
        st.LijnenLabel += letter + u'-';
    }
    // The loop leaves "A-B-"; the last dash makes way for a blank, giving "A-B ". The table has at
    // least one row here, so there is a dash to remove.
    st.LijnenLabel.chop(1);
    st.LijnenLabel += u' ';
}

// The first two characters of the index name decide where the method is found. For "\C" it is in
// the entry's _CSM tag and only the top-integral flag comes from the index; for "\Z" both come
// from the index. With another start, or when the index does not open, what was not read stays 0.
void BepaalScoremethode(Staat& st) {
    st.BackupStatus = 0;
    st.ButlerZitting = 0;
    st.TopIntegraalZitting = 0;
    const QString begin = st.ZittingFilenaam.left(2).toUpper();
    if (begin == u"\\C") {
        st.ButlerZitting = tlm::GeheelDeel(tlm::Val(TagWaarde(st.ZittingTekst, QStringLiteral("_CSM="), QStringLiteral("_RNR"))));
        if (OpenIndexDB(st)) {
            const auto cz = NbbTabel(st.IndexVerbinding.get(), "competitiezittingen");
            if (NbbBeschadigd(st, cz)) return;
            for (size_t r = 0; cz && r < cz->rijen.size(); ++r)
                if (NbbGelijk(cz->waarde(r, "filenaam"), st.ZittingFilenaam)) {
                    // This table spells the column with a hyphen, while zittingen below has it
                    // without; the two names cannot be merged.
                    st.TopIntegraalZitting = NbbWaar(cz->waarde(r, "top-integraal")) ? 1 : 0;
                    break;
                }
        }
    } else if (begin == u"\\Z") {
        if (OpenIndexDB(st)) {
            const auto z = NbbTabel(st.IndexVerbinding.get(), "zittingen");
            if (NbbBeschadigd(st, z)) return;
            for (size_t r = 0; z && r < z->rijen.size(); ++r)
                if (NbbGelijk(z->waarde(r, "filenaam"), st.ZittingFilenaam)) {
                    st.ButlerZitting = static_cast<int>(NbbGeheel(z->waarde(r, "scoremethode")));
                    st.TopIntegraalZitting = NbbWaar(z->waarde(r, "topintegraal")) ? 1 : 0;
                    break;
                }
        }
    }
    // Only 0 and 1 can be processed: LeesSpelUitslagen works out percentages for 0, and for 1 it
    // reads the datum scores and leaves the percentages blank.
    if (st.ButlerZitting > 1 || st.ButlerZitting < 0) {
        st.waarschuwing(QStringLiteral("Deze methode van scoreberekening voor deze zitting is onbekend en wordt niet verwerkt!"));
        st.BackupStatus = 1;
    }
}

// --- Lines, pairs, tops ----------------------------------------------------------------

int LijnIdVan(const QString& lijnEntry) {
    // Skips the letter and takes the first word, so the number of blanks between the columns does
    // not matter. An entry with nothing behind the letter gives 0.
    const QStringList delen = lijnEntry.mid(1).split(u' ', Qt::SkipEmptyParts);
    return delen.isEmpty() ? 0 : tlm::GeheelDeel(tlm::Val(delen.first()));
}

// Searches the entries of the session now listed; an id that is not among them gives an empty
// letter, and the pair label then starts with the number.
QString LijnLetterVan(const Staat& st, int id) {
    for (const QString& e : st.LijnLijst)
        if (LijnIdVan(e) == id) return e.left(1);
    return QString();
}

// The top of board 1 stands for the whole line. Without such a row both tops stay 0, and
// LeesSpelUitslagen then leaves the percentages at 0 instead of dividing.
void LeesTops(Staat& st, int lijn) {
    st.TopMP = st.TopMPTI = 0;
    if (!OpenZittingDB(st)) return;
    const AccessTabel* t = ZittingTabel(st, "overzichtspellen");
    for (size_t r = 0; t && r < t->rijen.size(); ++r)
        if (NbbGeheel(t->waarde(r, "lijn")) == lijn && NbbGeheel(t->waarde(r, "spelnummer")) == 1) {
            st.TopMP = static_cast<float>(NbbGetal(t->waarde(r, "topmp")));
            st.TopMPTI = static_cast<float>(NbbGetal(t->waarde(r, "topmpti")));
        }
}

// Looks at all lines of the session, not just the chosen one. LeesLijn, which KiesLijn calls
// afterwards, resets the field and fills it for the chosen line.
void ZoekCombiTafel(Staat& st) {
    st.CombiTafelAanwezig = 0;
    if (!OpenZittingDB(st)) return;
    const AccessTabel* t = ZittingTabel(st, "lijnen");
    for (size_t r = 0; t && r < t->rijen.size(); ++r)
        if (NbbWaar(t->waarde(r, "Combitafel"))) st.CombiTafelAanwezig = 1;
}

// LijnId must have been set. When no row has that id the counts stay 0, without a message.
void LeesLijn(Staat& st) {
    st.BackupStatus = 0;
    st.AantalRonden = st.SpellenPerRonde = st.TotaalSpellen = st.CombiNZLijn = st.CombiOWLijn = 0;
    st.CombiTafelAanwezig = 0;
    st.LijnOmschrijving.clear();
    auto fout = [&st] {
        st.waarschuwing(kNbbCrLf + QStringLiteral("Fout bij het lezen van bestand: ") + st.ZittingBestand + kNbbCrLf +
                        kNbbCrLf + QStringLiteral("Waarschijnlijk is deze NBB-zitting nog niet afgesloten!") + kNbbCrLf);
        st.BackupStatus = 1;
    };
    if (!OpenZittingDB(st)) return;
    const AccessTabel* t = ZittingTabel(st, "lijnen");
    if (!t) return fout();
    for (size_t r = 0; r < t->rijen.size(); ++r) {
        if (NbbGeheel(t->waarde(r, "id")) != st.LijnId) continue;
        auto getal = [&](const char* kolom) -> std::optional<int> {
            // An absent column and an empty cell both count as no value, which is something other
            // than a 0 that was filled in.
            if (t->kolom(QString::fromLatin1(kolom)) < 0 || t->waarde(r, kolom).trimmed().isEmpty()) return std::nullopt;
            return tlm::NaarInt16(tlm::Val(t->waarde(r, kolom)));
        };
        const auto ronden = getal("ronden"), spr = getal("spellenperronde"), totaal = getal("totaalspelleninzitting"),
                   nz = getal("combiNZlijn"), ow = getal("combiOWlijn");
        // The three counts are required, and an unfinished session may lack them. The two combi
        // lines are optional and become 0.
        if (!ronden || !spr || !totaal) return fout();
        st.AantalRonden = *ronden;
        st.SpellenPerRonde = *spr;
        st.TotaalSpellen = *totaal;
        const QString combi = t->waarde(r, "Combitafel");
        // A value that is not a yes is kept as its number; LeesSpelUitslagen treats only exactly 1
        // as a combi table.
        st.CombiTafelAanwezig = NbbWaar(combi) ? 1 : static_cast<int>(NbbGeheel(combi));
        st.CombiNZLijn = nz.value_or(0);
        st.CombiOWLijn = ow.value_or(0);
        st.LijnOmschrijving = t->waarde(r, "omschrijving");
    }
}

// Reads through the cache and does not reopen the session, because LeesSpelUitslagen calls this
// while it holds pointers into the cached tables. The same goes for LeesSpelLabel and
// LeesPaarSpelers.
void LeesLijnTop(Staat& st) {
    st.LijnTopMP = 0;
    st.LijnOmschrijving.clear();
    const AccessTabel* t = ZittingTabel(st, "lijnen");
    for (size_t r = 0; t && r < t->rijen.size(); ++r)
        if (NbbGeheel(t->waarde(r, "id")) == st.LijnId) {
            st.LijnTopMP = static_cast<float>(NbbGetal(t->waarde(r, "topmp")));
            st.LijnOmschrijving = t->waarde(r, "omschrijving");
        }
}

// The label stays 0 when the chosen line has no row for this board.
void LeesSpelLabel(Staat& st, int spel) {
    st.SpelLabel = 0;
    const AccessTabel* t = ZittingTabel(st, "overzichtspellen");
    for (size_t r = 0; t && r < t->rijen.size(); ++r)
        if (NbbGeheel(t->waarde(r, "lijn")) == st.LijnId && NbbGeheel(t->waarde(r, "spelnummer")) == spel)
            st.SpelLabel = static_cast<int>(NbbGeheel(t->waarde(r, "spellabel")));
}

// A pair that is not found gives {0, 0}, the same as a pair without players; the result table
// shows both as ".Afwezig".
std::pair<int, int> LeesPaarSpelers(Staat& st, int lijn, int paar) {
    std::pair<int, int> ids{0, 0};
    const AccessTabel* t = ZittingTabel(st, "paren");
    for (size_t r = 0; t && r < t->rijen.size(); ++r)
        if (NbbGeheel(t->waarde(r, "lijn")) == lijn && NbbGeheel(t->waarde(r, "paarnummer")) == paar)
            ids = {static_cast<int>(NbbGeheel(t->waarde(r, "idspeler1"))), static_cast<int>(NbbGeheel(t->waarde(r, "idspeler2")))};
    return ids;
}

bool KiesLijn(Staat& st, int index) {
    // An index outside the list gives an empty entry. The choice is then skipped, and the line
    // chosen before is read again with its LijnId.
    const QString entry = st.LijnLijst.value(index);
    if (!entry.isEmpty()) {
        st.LijnLetter = entry.left(1);
        st.HuidigeLijn = 0;
        // HuidigeLijn counts from 1, with 0 for none; the first entry with the same letter wins.
        for (int i = 0; i < st.LijnLijst.size() && st.HuidigeLijn == 0; ++i)
            if (st.LijnLijst[i].left(1) == st.LijnLetter) st.HuidigeLijn = i + 1;
        if (st.HuidigeLijn == 0) {
            st.waarschuwing(QStringLiteral("Er is een niet bestaand lijnnummer opgegeven.") + kNbbCrLf);
            st.BackupStatus = 1;
            return false;
        }
        st.LijnId = LijnIdVan(st.LijnLijst[st.HuidigeLijn - 1]);
        LeesTops(st, st.LijnId);
        // The status has to be tested right after this call: ZoekCombiTafel and LeesLijn reopen
        // the session, which sets BackupStatus back to 0 and would hide a refused method.
        BepaalScoremethode(st);
        // A method that is not processed stops the choice: nothing of it is shown.
        if (st.BackupStatus == 1) return false;
        st.TopIntegraalModus = st.TopIntegraalZitting == 1 ? 1 : 0;
        ZoekCombiTafel(st);
    }
    LeesLijn(st);
    if (st.BackupStatus == 1) return false;
    // A problem with the deals does not change the result: the choice still returns true, and
    // BackupStatus 1 is what tells it.
    LeesSpelverdelingen(st);
    return true;
}

// --- Deals and members -----------------------------------------------------------------

void LeesSpelverdelingen(Staat& st) {
    std::array<QString, 17> gever;
    tlm::VulGeverTabel(gever);
    // The row is the board number. Column 1 holds that number, column 2 the dealer text, and the
    // holdings stand in columns 4-7 for North, 9-12 for East, 14-17 for South and 19-22 for West.
    st.SpelverdelingTabel.maak(36, 22);
    st.BackupStatus = 0;
    st.AantalSpelverdelingen = 0;
    st.SpelverdelingenKop = QStringLiteral("Spelverdelingen: ");
    auto fout = [&st] {
        st.waarschuwing(QStringLiteral("Er is een leesfout met ") + st.ZittingBestand + kNbbCrLf + kNbbCrLf);
        st.BackupStatus = 1;
        st.AantalSpelverdelingen = 0;
    };
    if (!OpenZittingDB(st)) return;
    const AccessTabel* t = ZittingTabel(st, "spelverdeling");
    if (!t) return fout();
    static const char* const kolommen[16] = {"noordschoppen", "noordharten", "noordruiten", "noordklaver",
                                             "oostschoppen",  "oostharten",  "oostruiten",  "oostklaver",
                                             "zuidschoppen",  "zuidharten",  "zuidruiten",  "zuidklaver",
                                             "westschoppen",  "westharten",  "westruiten",  "westklaver"};
    // Becomes the highest board number, not the number of deals: with boards 1, 2 and 24 the
    // heading says 24.
    int hoogste = 0;
    for (size_t r = 0; r < t->rijen.size(); ++r) {
        if (NbbGeheel(t->waarde(r, "lijn")) != st.LijnId) continue;
        // An empty spade field in one of the hands means that the deal was not entered; the row is
        // passed over without a message.
        if (t->waarde(r, "noordschoppen").isEmpty() || t->waarde(r, "oostschoppen").isEmpty() ||
            t->waarde(r, "zuidschoppen").isEmpty() || t->waarde(r, "westschoppen").isEmpty())
            continue;
        const auto b = tlm::NaarInt16(tlm::Val(t->waarde(r, "spel")));
        // One board number outside 0 to 36 rejects the deals as a whole, since it would fall
        // outside the table.
        if (!b || *b < 0 || *b > 36) return fout();
        st.SpelverdelingTabel(*b, 1) = QString::number(*b);
        // The dealer table repeats after 16 boards: board 16 uses entry 16, board 17 entry 1 and
        // board 36 entry 4. Board 0 has no dealer.
        st.SpelverdelingTabel(*b, 2) = *b == 0 ? QString() : gever[static_cast<size_t>((*b - 1) % 16 + 1)];
        // k / 4 is the hand and k % 4 the suit, so kolommen must stay in this order; k = 5, East's
        // hearts, lands in column 10.
        for (int k = 0; k < 16; ++k) st.SpelverdelingTabel(*b, 4 + (k / 4) * 5 + k % 4) = t->waarde(r, kolommen[k]);
        hoogste = std::max(hoogste, *b);
    }
    st.AantalSpelverdelingen = hoogste;
    st.SpelverdelingenKop = QStringLiteral("Spelverdelingen: (") + QString::number(hoogste) + u')';
    st.PBNknopAan = hoogste > 0;
}

QString TussenvoegselInkorten(const QString& tussenvoegsel) {
    // The longer forms come first because each of them also contains "van". Thus "van der" gives
    // "vd" and "van 't" gives "v"; an infix without "van", such as "de", gives nothing. Capitals
    // are not recognised.
    if (tussenvoegsel.contains(u"van den") || tussenvoegsel.contains(u"van der") || tussenvoegsel.contains(u"van de"))
        return QStringLiteral("vd");
    if (tussenvoegsel.contains(u"van")) return QStringLiteral("v");
    return QString();
}

void LeesLeden(Staat& st) {
    st.LedenNamen.clear();
    st.LedenAchternamen.clear();
    // With -1 SpelerNaam has no name for any positive id, which is also the outcome when the
    // member file does not open.
    st.HoogsteLidId = -1;
    if (!OpenLedenDB(st)) return;
    const auto t = NbbTabel(st.LedenVerbinding.get(), "leden");
    // No name of a member table read in part: the sheets show the numbers' want of a name.
    if (NbbBeschadigd(st, t)) return;
    for (size_t r = 0; t && r < t->rijen.size(); ++r) {
        const long long id = NbbGeheel(t->waarde(r, "id"));
        if (id < 0) continue;
        const QString i = t->waarde(r, "tussenvoegsel").trimmed().isEmpty()
                              ? QString()
                              : TussenvoegselInkorten(t->waarde(r, "tussenvoegsel"));
        const QString v = t->waarde(r, "voornaam"), a = t->waarde(r, "achternaam");
        // Joined as every list joins a name: an infix "d'" without a blank after it.
        st.LedenNamen.insert(id, tlm::VoegNaamSamen({v, i, a}));
        st.LedenAchternamen.insert(id, tlm::VoegNaamSamen({i, a}));
        // SpelerNaam uses this as its upper bound, to tell an id beyond the list from a gap within
        // it.
        st.HoogsteLidId = std::max(st.HoogsteLidId, id);
    }
}

// Three outcomes: id 0 gives a fixed text, an id below 0 or above the highest gives nullopt, and
// an id in between that has no member gives an empty name. On nullopt the caller leaves the whole
// pair cell empty.
std::optional<QString> SpelerNaam(const Staat& st, long long id) {
    if (id == 0) return QStringLiteral("Naam onbekend!");
    if (id < 0 || id > st.HoogsteLidId) return std::nullopt;
    if (st.NaamKeuze == 0) return st.LedenNamen.value(id);
    if (st.NaamKeuze == 1) return st.LedenAchternamen.value(id);
    return QString();
}

// --- Board results ---------------------------------------------------------------------

QString PaarNrTekst(long long nr) {
    // One digit gets a blank behind it, "7 " next to "12", so that the names after it line up.
    QString t = QString::number(nr);
    if (t.size() < 2) t += u' ';
    return t;
}

QString PlakDoubleerTeken(const QString& tekst) {
    QString t = tekst;
    // Takes out only the blank before the first x: "4H x +1" becomes "4Hx +1" and "4H xx" becomes
    // "4Hxx".
    const qsizetype i = t.indexOf(u" x");
    if (i >= 0) t.remove(i, 1);
    return t;
}

QString EnkelTekst(double v) {
    // Narrowed to single precision first, then written with at most seven significant digits and
    // the system's decimal sign: 62.5 shows as "62,5" where that is a comma.
    QString t = QString::number(static_cast<float>(v), 'g', 7);
    t.replace(u'.', tlm::SysteemDecimaalTeken());
    return t;
}

// Works on the session and line that KiesLijn has set up, for the board in HuidigSpel. The caller
// also sets RijenPerSpel, the number of rows in the result. Without a SpelTabel the result stays
// blank and nothing is said.
void LeesSpelUitslagen(Staat& st) {
    st.DatumScore = st.DatumScoreTI = 0;
    st.UitslagTabel.maak(std::max(0, st.RijenPerSpel), 11);
    const AccessTabel* t = ZittingTabel(st, "SpelTabel");
    if (!t) return;
    const bool ti = st.TopIntegraalModus == 1;
    const bool combi = st.CombiTafelAanwezig == 1;
    std::vector<size_t> rijen;
    // Each result is taken from its North-South row; the East-West side is looked up from there.
    // In top-integral mode the rows of all lines take part, otherwise those of the chosen line.
    for (size_t r = 0; r < t->rijen.size(); ++r)
        if (NbbGeheel(t->waarde(r, "spel")) == st.HuidigSpel && NbbGelijk(t->waarde(r, "richting").trimmed(), QStringLiteral("nz")) &&
            (ti || NbbGeheel(t->waarde(r, "lijn")) == st.LijnId))
            rijen.push_back(r);
    // Yes is -1: descending puts the played rows, and the rows with opponents, first.
    auto ja = [t](size_t r, const char* k) { return NbbWaar(t->waarde(r, k)) ? -1 : 0; };
    const char* mpKolom = ti ? "mptopintegraal" : "mp";
    // Within the groups the highest score comes first, from the column that belongs to the mode;
    // equal scores keep the order of the table.
    std::stable_sort(rijen.begin(), rijen.end(), [&](size_t a, size_t b) {
        if (ja(a, "nietgespeeld") != ja(b, "nietgespeeld")) return ja(a, "nietgespeeld") > ja(b, "nietgespeeld");
        if (ja(a, "geenpaar") != ja(b, "geenpaar")) return ja(a, "geenpaar") > ja(b, "geenpaar");
        return NbbGetal(t->waarde(a, mpKolom)) > NbbGetal(t->waarde(b, mpKolom));
    });
    const AccessTabel* overzicht = st.ButlerZitting == 1 ? ZittingTabel(st, "overzichtspellen") : nullptr;
    int r = 0;
    for (size_t rij : rijen) {
        ++r;
        auto w = [&](const char* k) { return t->waarde(rij, k); };
        const long long lijn = NbbGeheel(w("lijn"));
        const QString richting = w("richting").trimmed().toUpper();
        const long long paar = NbbGeheel(w("paar")), tegenpaar = NbbGeheel(w("tegenpaar"));
        const QString contract = w("contract").trimmed(), resultaat = w("resultaat").trimmed();
        const QString leider = w("leider").trimmed(), uitkomst = w("uitkomst").trimmed();
        const QString ctrT = w("ContractTegenstander").trimmed(), resT = w("ResultaatTegenstander").trimmed();
        const QString leiderT = w("leidertegenstander").trimmed(), uitkomstT = w("uitkomsttegenstander").trimmed();
        QString score = w("score").trimmed();
        const float mp = static_cast<float>(NbbGetal(w("mp")));
        const float mpti = static_cast<float>(NbbGetal(w("mptopintegraal")));
        const bool geenpaar = NbbWaar(w("geenpaar"));
        // The line in which this row's pairs are looked up. In top-integral mode the row may come
        // from another line, so its own line counts; otherwise, and with a combi table, it is the
        // chosen one.
        const long long L = (ti && !combi) ? lijn : st.LijnId;
        float mpOW = 0, mptiOW = 0;
        // Finds the opponents' own row for this board, for their score. With a combi table the two
        // sides come from different lines, so one pair number can occur in both directions and the
        // direction is tested too. Without a match both scores stay 0.
        for (size_t o = 0; o < t->rijen.size(); ++o)
            if (NbbGeheel(t->waarde(o, "lijn")) == L && NbbGeheel(t->waarde(o, "spel")) == st.HuidigSpel &&
                NbbGeheel(t->waarde(o, "paar")) == tegenpaar &&
                (!combi || NbbGelijk(t->waarde(o, "richting").trimmed(), QStringLiteral("ow")))) {
                mpOW = static_cast<float>(NbbGetal(t->waarde(o, "mp")));
                mptiOW = static_cast<float>(NbbGetal(t->waarde(o, "mptopintegraal")));
                break;
            }
        if (combi) LeesSpelLabel(st, st.HuidigSpel);
        for (size_t o = 0; overzicht && o < overzicht->rijen.size(); ++o)
            if (NbbGeheel(overzicht->waarde(o, "lijn")) == st.LijnId &&
                NbbGeheel(overzicht->waarde(o, "spelnummer")) == st.HuidigSpel) {
                st.DatumScore = static_cast<float>(NbbGetal(overzicht->waarde(o, "datumscore")));
                st.DatumScoreTI = static_cast<float>(NbbGetal(overzicht->waarde(o, "datumscoreTI")));
            }
        // A question mark in both fields is handled as "NG" from here on, so the tests below need
        // to know only that.
        if (contract == u"?" && score == u"?") score = QStringLiteral("NG");
        QString ctrTekst, door, uitk = uitkomst;
        float pNZ = 0, pOW = 0;
        // The order of the cases matters: a pass by either side first, then a score in percent,
        // which is shown as "ArbS" without a score, then the contract of the side that played it.
        // A contract starting with a dash means that the opponents played, and their fields are
        // used instead.
        if (score != u"NG") {
            if (contract == u"PAS" || ctrT == u"PAS") {
                ctrTekst = QStringLiteral("PAS");
            } else if (score.endsWith(u'%')) {
                ctrTekst = QStringLiteral("ArbS");
                score.clear();
            } else if (!contract.startsWith(u'-')) {
                ctrTekst = PlakDoubleerTeken(contract + u' ' + resultaat);
                // Without a declarer the side stands in: "nz" here, as the rows are North-South,
                // and "ow" in the branch for the opponents. It decides the contract's column below
                // and is wiped there afterwards.
                door = !leider.isEmpty() ? leider.toLower()
                                         : (richting == u"NZ" ? QStringLiteral("nz") : richting == u"OW" ? QStringLiteral("ow") : QString());
            } else {
                ctrTekst = PlakDoubleerTeken(ctrT + u' ' + resT);
                door = !leiderT.isEmpty() ? leiderT.toLower()
                                          : (richting == u"NZ" ? QStringLiteral("ow") : richting == u"OW" ? QStringLiteral("nz") : QString());
                uitk = uitkomstT;
            }
            LeesLijnTop(st);
            if (st.ButlerZitting == 0) {
                float top = st.TopMP, a = mp, b = mpOW;
                // The combi table goes first, also in top-integral mode: it uses the line's own
                // top with the ordinary scores. The branch after it sets three values in one
                // statement with commas, so an addition there needs braces.
                if (combi) top = st.LijnTopMP;
                else if (ti) top = st.TopMPTI, a = mpti, b = mptiOW;
                // A score of 15 on a top of 24 gives 62.5 percent; a top of 0 means that none was
                // found, and both percentages stay 0.
                if (top != 0) {
                    pNZ = a / top * 100.0f;
                    pOW = b / top * 100.0f;
                }
            }
        }
        // The label is line letter, pair number and both names; pair 7 of line B without players
        // gives "B7 .Afwezig". One unknown player id empties the whole label.
        auto paarTekst = [&](long long lijnNr, long long nr) -> QString {
            const auto [id1, id2] = LeesPaarSpelers(st, static_cast<int>(lijnNr), static_cast<int>(nr));
            const QString kop = LijnLetterVan(st, static_cast<int>(lijnNr)) + PaarNrTekst(nr);
            if (id1 == 0 && id2 == 0) return kop + QStringLiteral(".Afwezig");
            const auto n1 = SpelerNaam(st, id1), n2 = SpelerNaam(st, id2);
            if (!n1 || !n2) return QString();
            return kop + u' ' + *n1 + QStringLiteral(" - ") + *n2;
        };
        // With a combi table the North-South pair belongs to the one line and the East-West pair
        // to the other, each with its own letter and players.
        const QString paarNZ = combi ? paarTekst(st.CombiNZLijn, paar) : paarTekst(L, paar);
        const QString paarOW = combi ? paarTekst(st.CombiOWLijn, tegenpaar) : paarTekst(L, tegenpaar);
        // UitslagTabel has just RijenPerSpel rows; results beyond that are not written.
        if (r > st.RijenPerSpel) continue;
        auto& u = st.UitslagTabel;
        // Column 1 is the contract when North-South played it; it moves to column 2 when East-West
        // did. Column 3 is the declarer, 4 and 5 the pairs, 6 the lead, 7 the score, 8 and 9 the
        // points and 10 and 11 the percentages, North-South first.
        u(r, 1) = ctrTekst;
        u(r, 3) = door;
        u(r, 4) = paarNZ;
        u(r, 5) = paarOW;
        u(r, 6) = uitk;
        u(r, 7) = score;
        u(r, 8) = EnkelTekst(mp);
        u(r, 9) = EnkelTekst(mpOW);
        u(r, 10) = EnkelTekst(pNZ);
        u(r, 11) = EnkelTekst(pOW);
        // Copied before column 3 may be wiped: "NZ" and "OW" name a side and not a player, so they
        // are not shown, yet "OW" must still move the contract.
        const QString d = u(r, 3).toUpper();
        if (d == u"NZ" || d == u"OW") u(r, 3).clear();
        if (d == u"OW" || d == u"O" || d == u"W") {
            u(r, 2) = u(r, 1);
            u(r, 1).clear();
        }
        if (st.ButlerZitting == 1) u(r, 10).clear(), u(r, 11).clear();
        if (ti) u(r, 8) = EnkelTekst(mpti), u(r, 9) = EnkelTekst(mptiOW);
        if (u(r, 1) == u"PAS" || u(r, 1).toUpper() == u"ARBS") u(r, 3).clear();
        // An absent pair keeps its label, but the score and points would show as a played result
        // and are taken out.
        if (score == u"AFW" || (score == u"WT" && geenpaar))
            for (int k : {3, 7, 8, 9, 10, 11}) u(r, k).clear();
        // Comes last because the lines above have already put "0" in the number columns. For a
        // board not played only the pairs, the lead and "NG" remain.
        if (score == u"NG") {
            for (int k : {1, 2, 3, 8, 9, 10, 11}) u(r, k).clear();
            u(r, 7) = QStringLiteral("NG");
        }
    }
}

}  // namespace modLeesNBBzittingen
