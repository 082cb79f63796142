/*
 * Lists the stored sessions, loads the chosen one into the shared Staat, changes its settings and
 * clears away its contracts and results. The functions keep no data of their own: what one leaves
 * in Staat, the next one reads. The usual path runs from ZittingenOpDatum and VoorkeurZitting to
 * LaadZitting, then ParenBestandFout and last Akkoord. MaakPaden has to set the file paths before
 * the line table, pairs or contracts are read. The Zet functions change the line table in memory,
 * write it, and take the change back when the write fails.
 */
#include "modHoofdvenster.h"

#include "Bestanden.h"
#include "Contractenbestand.h"
#include "Document.h"
#include "Getallen.h"
#include "Melding.h"
#include "Register.h"
#include "Rekenprogramma.h"
#include "Staat.h"
#include "Tekst.h"
#include "Tekststroom.h"
#include "ZittingSlot.h"
#include "Clubmappen.h"
#include "Opstart.h"
#include "modAlgemeen.h"
#include "modAlgemeen_Spelers.h"
#include "modAlgemeen_Spellen.h"
#include "modCTroutines.h"
#include "modHaalSchemadata.h"
#include "modZitData.h"
#include "modZitDefaults.h"
#include "ZitdataBestand.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace modHoofdvenster {

namespace {

// Cells of the line table are text, so a numeric column goes through Val and is then rounded to a
// whole number.
int Kolom(const Staat& st, int lijn, int kolom) {
    return tlm::RondGeheel(tlm::Val(st.LijnTabel.waarde(lijn, kolom)));
}

// Lines are numbered from 1, so the highest row is also the count. A negative upper bound becomes
// 0, and the loops from 1 then do not run.
int AantalLijnen(const Staat& st) { return std::max(0, st.LijnTabel.bovenRij()); }

QString Letter(int lijn) { return QString(QChar(static_cast<char16_t>(64 + lijn))); }

// Entry 0 of CombiTafelLijnen is an empty filler, so a list of size 1 means no combination tables.
// A line beyond the end of the list is an ordinary line, not an error.
bool IsCombiTafel(const Staat& st, int lijn) {
    return st.CombiTafelLijnen.size() > 1 && lijn < st.CombiTafelLijnen.size() &&
           !st.CombiTafelLijnen.at(lijn).isEmpty();
}

// A number outside the index gives an empty heading; the mid() calls of the callers then give
// empty text instead of reading out of range.
QString SchemaKop(const Staat& st, int nummer) {
    return (nummer >= 0 && nummer < st.SchemaIndex.size()) ? st.SchemaIndex.at(nummer) : QString();
}

}  // namespace

// Each character stands for one button. Digits other than 1, 2 and 4 to 7 are dropped, as is
// anything that is no digit; order and repeats are kept. "12359" gives 1, 2, 5.
QList<int> StapKnoppen(const QString& cijfers) {
    QList<int> r;
    for (QChar c : cijfers) {
        const int d = c.isDigit() ? c.digitValue() : 0;
        if (d == 1 || d == 2 || (d >= 4 && d <= 7)) r << d;
    }
    return r;
}

// Four frames of 1800 wide (7200 together) are spread with five equal gaps: one before, three
// between and one after. A panel of 10200 gives a gap of 600 and left edges 600, 3000, 5400 and
// 7800; the last frame ends at 9600. Below 7200 the gap turns negative and the frames overlap.
QList<int> BronFrameLinks(int paneelBreedte) {
    const int g = tlm::RondGeheel((paneelBreedte - 7200) / 5.0);
    return {g, 2 * g + 1800, 3 * g + 3600, 4 * g + 5400};
}

// The token must match an entry of the list exactly.
bool Onderdrukt(const Staat& st, const QString& token) { return st.OnderdrukCodes.contains(token); }

// The file is looked for under the program folder. Its existence is checked first, so that a
// missing file gives a warning here and nothing is handed to the outside viewer.
void OpenDocument(Staat& st, const QString& bestand) {
    const QString pad = tlm::PadIn(st.ProgrammaMap, bestand);
    if (!tlm::BestaatBestand(pad)) {
        st.meldingen().waarschuwing(QStringLiteral("Instructie niet aanwezig!"));
        return;
    }
    st.meldingen().openExtern(pad);
}

// All five fields come from one result, so the choice, folders and names in Staat belong to the
// same program. Set them together, never one by one.
void BepaalRekenprogramma(Staat& st, const std::function<int()>& kies) {
    const tlm::Rekenprogramma r = tlm::BepaalRekenprogramma(st.omgeving.register_, kies);
    st.GekozenRekenprogramma = r.keus;
    st.RekenprogrammaMap = r.dataRoot;
    st.RekenprogrammaInstallMap = r.installatieMap;
    st.RekenprogrammaKort = r.kort;
    st.RekenprogrammaNaam = r.naam;
}

// Returns 0 when the players file has at least two non-blank lines and 1 otherwise, also when it
// cannot be read. The same value stays behind in LeesStatus. Counting stops at the second filled
// line, so a long file costs no more than a short one.
int BestaatSpelerBestand(Staat& st) {
    st.LeesStatus = 1;
    const auto inhoud = tlm::LeesTekstBestand(tlm::PadIn(st.SpelersMap, QStringLiteral("TLMspelers.txt")));
    if (inhoud) {
        int gevuld = 0;
        for (const QString& r : inhoud->split(u'\n'))
            if (!r.trimmed().isEmpty() && ++gevuld == 2) break;
        if (gevuld >= 2) st.LeesStatus = 0;
    }
    return st.LeesStatus;
}

// Entry 0 is an empty filler, so the groups count from 1. Without a readable file the list holds
// that filler alone, and nothing of an earlier list stays behind.
void LeesGroepen(Staat& st) {
    st.GroepenLijst = QStringList{QString()};
    const auto inhoud = tlm::LeesTekstBestand(tlm::PadIn(st.SpelersMap, QStringLiteral("TLMgroepen.txt")));
    if (!inhoud) return;
    tlm::ItemLezer lezer(*inhoud);
    while (!lezer.eindeBestand()) {
        const auto item = lezer.volgende();
        // An item that cannot be read ends the reading; the groups found up to there are kept.
        if (!item) break;
        // Only items that begin with "Gr", in exactly these capitals, count as a group.
        if (!item->isEmpty() && item->startsWith(QLatin1String("Gr"))) st.GroepenLijst << *item;
    }
}

// A failure in the members file is reported but does not stop the groups from being read.
void LeesSpelersEnGroepen(Staat& st) {
    if (const QString fout = modAlgemeen::LeesLeden(st); !fout.isEmpty()) st.meldingen().waarschuwing(fout);
    LeesGroepen(st);
}

// The outcome is kept as 1 or 0 in ScannerAanwezig as well as returned, so later code need not
// search the disk again.
bool ZoekScanner(Staat& st) {
    st.ScannerAanwezig = tlm::BestaatBestand(tlm::PadIn(st.FormScannerMap, QStringLiteral("Blankora.exe"))) ? 1 : 0;
    return st.ScannerAanwezig == 1;
}

namespace {

// The date in one of the forms a session date is read in; invalid otherwise.
QDate LeesZitdatum(const QString& t) { return modZitData::LeesZittingDatum(t); }

}  // namespace

// With the year first, text order equals date order: 01-12-2026 becomes 2026-12-01. Text that is
// no date is kept trimmed, so such a session still gets a place in the list.
QString DatumSleutel(const QString& datum) {
    const QString t = datum.trimmed();
    const QDate d = LeesZitdatum(t);
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : t;
}

// Gives the sessions newest first. A folder without Zitdata.txt is no session and is passed over;
// one whose file is unreadable stays in the list, marked as not readable, so that the user can see
// it exists.
QList<ZittingKeuze> ZittingenOpDatum(const QString& zittingenMap) {
    struct Gelezen {
        QString sleutel;  // the hidden sorted list: "yyyy-mm-dd name"
        ZittingKeuze keuze;
    };
    QList<Gelezen> gelezen;
    QList<ZittingKeuze> onleesbaar;
    const QDir map(zittingenMap);
    for (const QString& f : tlm::MapInhoud(map.path(), {}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString pad = tlm::PadIn(map.filePath(f), QStringLiteral("Zitdata.txt"));
        if (!tlm::BestaatBestand(pad)) continue;
        const auto inhoud = tlm::LeesTekstBestand(pad);
        // A file the line-table reader cannot read names nothing: the folder names it.
        if (!inhoud || !tlm::LeesLijnTabel(*inhoud).ok) {
            onleesbaar.append({f, f, f, false});
            continue;
        }
        tlm::ItemLezer lezer(*inhoud);
        // The first item is the session's name and the third its date. A file with fewer than
        // three items, or with a blank name, is left out of the list.
        const auto items = lezer.volgende(3);
        if (!items) continue;
        const QString naam = items->at(0).trimmed();
        if (naam.isEmpty()) continue;
        // The date comes first in the key and the name second, so sessions of one day stand
        // together. Since the list is read backwards, their names run from Z to A.
        gelezen.append({DatumSleutel(items->at(2)) + u' ' + items->at(0), {naam, f, naam}});
    }
    // Sorted as text and read from the last entry to the first; one name in two folders
    // keeps a fixed order by its folders.
    std::sort(gelezen.begin(), gelezen.end(), [](const Gelezen& a, const Gelezen& b) {
        return a.sleutel != b.sleutel ? a.sleutel < b.sleutel : a.keuze.map < b.keuze.map;
    });
    QList<ZittingKeuze> lijst;
    for (auto it = gelezen.crbegin(); it != gelezen.crend(); ++it) lijst << it->keuze;
    // Names that differ only in capitals count as the same. Just the shown text gets the folder
    // added; naam stays as it was, so the counts for the entries that follow are not disturbed.
    for (ZittingKeuze& k : lijst) {
        const auto zelfde = std::count_if(lijst.cbegin(), lijst.cend(), [&](const ZittingKeuze& a) {
            return a.naam.compare(k.naam, Qt::CaseInsensitive) == 0;
        });
        if (zelfde > 1) k.tekst = k.naam + QStringLiteral(" (map ") + k.map + u')';
    }
    // The unreadable ones last, in folder order.
    return lijst + onleesbaar;
}

// Gives the index to select, or -1 for none. An active folder that is unreadable or no longer in
// the list gives -1, so no other session is silently chosen in its place. Only without an active
// folder is the first readable entry taken, which is the newest in the order of ZittingenOpDatum.
int VoorkeurZitting(const QList<ZittingKeuze>& lijst, const QString& actieveMap) {
    for (int i = 0; i < lijst.size(); ++i)
        if (!actieveMap.isEmpty() && lijst.at(i).map == actieveMap) return lijst.at(i).leesbaar ? i : -1;
    if (!actieveMap.isEmpty()) return -1;
    for (int i = 0; i < lijst.size(); ++i)
        if (lijst.at(i).leesbaar) return i;
    return -1;
}

// Sets the title and file paths for the active session. Every check comes before the first
// assignment, so on false the earlier paths and title are still whole. lijstTekst is used for a
// single session only; a competition session is found by its competition, round and session
// number.
bool MaakPaden(Staat& st, const QString& lijstTekst) {
    std::optional<QString> map;
    if (st.CompetitieModus == 0) {
        map = modZitData::ZittingMap(st, lijstTekst);
        if (!map) return false;
        st.ZittingTitel = lijstTekst;
    } else if (st.CompetitieModus == 1) {
        map = modZitData::CompZittingMap(st, st.ActieveCompetitie, st.ActCompRonde, st.ActCompZitting);
        // The round has a folder of its own beside that of the session, and both must be known.
        // The players and data of the round are read from there.
        const auto ronde = modZitData::RondeMap(st, st.ActieveCompetitie, st.ActCompRonde);
        if (!map || !ronde) return false;
        st.RondeSpelersBestand = tlm::PadIn(*ronde, QStringLiteral("RondeSpelers.txt"));
        st.RondedataBestand = tlm::PadIn(*ronde, QStringLiteral("Rondedata.txt"));
        // Competition "Herfst", round 2, session 3 gives "Herfst, Ro-2 Zit-3".
        st.ZittingTitel = st.ActieveCompetitie + QStringLiteral(", Ro-") + QString::number(st.ActCompRonde) +
                          QStringLiteral(" Zit-") + QString::number(st.ActCompZitting);
    } else {
        // With any other mode there is nothing to set: the paths stay as they were and this counts
        // as success.
        return true;
    }
    st.ZitdataBestand = tlm::PadIn(*map, QStringLiteral("Zitdata.txt"));
    st.ContractenBestand = tlm::PadIn(*map, QStringLiteral("HandCtr.txt"));
    st.SpelersBestand = tlm::PadIn(*map, QStringLiteral("Spelers.txt"));
    return true;
}

// Looks at ContractenBestand, so MaakPaden must have run for the session that is meant. A file
// without a contract in it counts as 0, the same as no contracts.
int CtrBestBestaat(const Staat& st) { return tlm::ContractenbestandHeeftContract(st.ContractenBestand) ? 1 : 0; }

QString KopTitel(const Staat& st) {
    return CtrBestBestaat(st) == 1 ? QStringLiteral("Actieve zitting: (er zijn al contracten)")
                                   : QStringLiteral("Actieve zitting: (nog geen contracten)");
}

// Finds per round the players who sit out: those whose two-digit number does not occur in the
// round's text. Needs SchemaRondes filled from entry 1, as LeesSchemaRondes does just before in
// LaadZitting. Without rounds only the empty filler at index 0 remains.
void BepaalStilzitters(Staat& st, int variant) {
    st.StilzitSpelers = QStringList{QString()};
    const int rondes = st.SchemaRondes.size() - 1;
    if (rondes < 1) return;
    // The first 6 characters of a round are skipped and each table takes 14. A rest of 28
    // characters means 2 tables. The first round sets the number of tables for all rounds.
    const int tafels = tlm::RondGeheel(st.SchemaRondes.at(1).mid(6).size() / 14.0);
    for (int i = 1; i <= rondes; ++i) {
        const QString p = st.SchemaRondes.at(i).mid(6);
        QString uit;
        // Four players sit at each table; variant 1 has one player more than that, the other
        // variant two. With 2 tables the numbers 01 to 09 or 01 to 10 are looked up.
        const int boven = variant == 1 ? 4 * tafels + 1 : 4 * tafels + 2;
        for (int n = 1; n <= boven; ++n) {
            const QString twee = tlm::MetNullen(n, 2);
            if (p.contains(twee)) continue;
            uit += twee;
            // Variant 1 has a single sit-out, so the search ends at the first number that is
            // absent. The other variant strings the absent numbers together, as in "0310".
            if (variant == 1) break;
        }
        // A round without sit-outs adds an empty text too, so that the index in the list stays
        // equal to the round number.
        st.StilzitSpelers << uit;
    }
}

// The heading has fixed positions: 8 characters from 0, the number of rounds at 12 and the name
// from 22. Name "Howell", rounds "07" and number 25 give "Howell, 7-ronden", then 35 spaces, then
// "0025-", the first 8 characters and "-07". An edit here must keep these positions equal to those
// in TooncmbSchema_cmbSPPR.
QString SchemaLabel(const QString& kop, int nummer) {
    const QString rondes = kop.mid(12, 2);
    return kop.mid(22).trimmed() + QStringLiteral(", ") + QString::number(tlm::GeheelDeel(tlm::Val(rondes))) +
           QStringLiteral("-ronden") + QString(35, u' ') + tlm::MetNullen(nummer, 4) + u'-' + kop.left(8) + u'-' +
           rondes;
}

// Works from ActSchemaNummer, which must be set first. IndivSchema is only ever raised to 1 here,
// never put back to 0, so the caller has to clear it beforehand, as LaadZitting does.
void TooncmbSchema_cmbSPPR(Staat& st) {
    const QString kop = SchemaKop(st, st.ActSchemaNummer);
    const QString naam = kop.mid(22).trimmed().toUpper();
    // MULTI is tested before INDIV, so a name that holds both is treated as a multi schema.
    if (naam.contains(QLatin1String("MULTI"))) {
        st.SchemaSoortTekst = QStringLiteral("OneLijn=0, Indiv=0");
    } else if (naam.contains(QLatin1String("INDIV"))) {
        st.IndivSchema = 1;
        st.SchemaSoortTekst = QStringLiteral("OneLijn=1, Indiv=1");
    } else {
        st.SchemaSoortTekst = QStringLiteral("OneLijn=1, Indiv=0");
    }
    int breedte = 0;
    if (st.IndivSchema == 1) {
        // An individual schema has its width in the heading itself, in the two characters at
        // position 9; other schemas take it from the session's lines.
        breedte = tlm::GeheelDeel(tlm::Val(kop.mid(9, 2)));
    } else {
        breedte = modZitDefaults::ParenBreedte(st);
    }
    st.MaxParen = breedte;
    // The table gets its size before LeesSpelersParen runs, because the pairs are placed in it.
    // Reading first would put them in a table sized for the previous session.
    st.PaarTabel.maak(AantalLijnen(st), breedte);
    st.lblActSchema = SchemaLabel(kop, st.ActSchemaNummer);
    st.AantalRondes = tlm::GeheelDeel(tlm::Val(kop.mid(12, 2)));
    // A pairs file that cannot be placed is said at "Akkoord" (ParenBestandFout), before the
    // session is taken.
    static_cast<void>(modZitDefaults::LeesSpelersParen(st));
}

namespace {

// Writes the changed line table; when the write is refused or fails, the table, the date and
// the session flags are put back as they were, so that memory stays what the file holds.
bool SchrijfOfHerstel(Staat& st, const talmoro::TekstTabel& tabel, const QString& datum, int topIntegraal,
                      int percentageTelling) {
    if (modZitData::SchrijfZitdata(st)) return true;
    st.LijnTabel = tabel;
    st.ZittingDatum = datum;
    st.TopIntegraal = topIntegraal;
    st.PercentageTelling = percentageTelling;
    return false;
}

// A snapshot of what the Zet functions may change. It holds copies, not references, and must be
// made before the first change; made later, it would put back the changed values.
struct Voor {
    talmoro::TekstTabel tabel;
    QString datum;
    int ti;
    int butler;
    explicit Voor(const Staat& st)
        : tabel(st.LijnTabel), datum(st.ZittingDatum), ti(st.TopIntegraal), butler(st.PercentageTelling) {}
    bool schrijf(Staat& st) const { return SchrijfOfHerstel(st, tabel, datum, ti, butler); }
};

// A session whose Zitdata.txt could not be read changes nothing: the refusal names the file.
bool Schrijfbaar(Staat& st) {
    if (modZitData::ZitdataSchrijfbaar(st)) return true;
    return modZitData::SchrijfZitdata(st);  // refused, with its message
}

}  // namespace

// Sets the number of boards per round for all lines at once and works out their board totals
// again. Returns false with nothing changed when the input is refused.
bool ZetBordenPerRonde(Staat& st, const QString& perRonde) {
    if (!Schrijfbaar(st)) return false;
    // A whole number of boards, 1 or more; what the line table can hold is the writer's check.
    const QString t = perRonde.trimmed();
    // Only the characters 0 to 9 are accepted. A sign, a decimal point or a digit of another
    // script makes the input invalid, where isDigit would let the last one through.
    const bool cijfers = !t.isEmpty() && std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    // At most four characters, so the conversion cannot overflow. "0005" gives 5; "10000" gives 0
    // and is refused below.
    const int aantal = cijfers && t.size() <= 4 ? t.toInt() : 0;
    if (aantal < 1) {
        st.meldingen().waarschuwing(QStringLiteral("'") + t +
                                    QStringLiteral("' is geen aantal spellen per ronde: geef een heel getal van 1 of meer.\r\n"
                                                   "De zittinggegevens zijn niet gewijzigd."));
        return false;
    }
    const Voor voor(st);
    for (int i = 1; i <= AantalLijnen(st); ++i) {
        // A row too short to have column 14 is skipped whole, so that its columns 6 and 4 do not
        // get out of step.
        if (!st.LijnTabel.geldig(i, 14)) continue;
        st.LijnTabel(i, 6) = QString::number(aantal);
        // Column 4 is column 14 times the boards per round: 6 times 4 gives 24. LeesSnelSpel takes
        // column 4 as the highest board number of the line, so both columns must change together.
        st.LijnTabel(i, 4) = QString::number(tlm::GeheelDeel64(tlm::Val(st.LijnTabel(i, 14)) * aantal));
    }
    return voor.schrijf(st);
}

// Switching on is refused as soon as one line has a value above 0 in column 7; switching off has
// no such condition. The check stands before the snapshot, as nothing has changed by then.
bool ZetZitTI(Staat& st, bool aan) {
    if (!Schrijfbaar(st)) return false;
    if (aan) {
        for (int i = 1; i <= AantalLijnen(st); ++i) {
            if (tlm::Val(st.LijnTabel.waarde(i, 7)) > 0) {
                st.meldingen().waarschuwing(
                    QStringLiteral("Een zitting met Combitafels kan niet TopIntegraal berekend worden!"));
                return false;
            }
        }
    }
    const Voor voor(st);
    if (st.LijnTabel.geldig(1, 10)) st.LijnTabel(1, 10) = aan ? QStringLiteral("1") : QStringLiteral("0");
    st.TopIntegraal = aan ? 1 : 0;
    return voor.schrijf(st);
}

bool ZetButlerZit(Staat& st, bool aan) {
    if (!Schrijfbaar(st)) return false;
    const Voor voor(st);
    for (int i = 1; i <= AantalLijnen(st); ++i)
        if (st.LijnTabel.geldig(i, 11)) st.LijnTabel(i, 11) = aan ? QStringLiteral("1") : QStringLiteral("0");
    st.PercentageTelling = aan ? 1 : 0;
    return voor.schrijf(st);
}

bool IsZitdatum(const QString& datum) { return LeesZitdatum(datum.trimmed()).isValid(); }

// The unreadable session is refused first, before the date is judged, so the user is not asked to
// correct a date that could not be stored anyway.
bool ZetZitdatum(Staat& st, const QString& datum) {
    if (!Schrijfbaar(st)) return false;
    if (!IsZitdatum(datum)) {
        st.meldingen().waarschuwing(QStringLiteral("'") + datum.trimmed() +
                                    QStringLiteral("' is geen datum.\nGeef de datum van de zitting als dag-maand-jaar, "
                                                   "bijvoorbeeld 01-12-2026."));
        return false;
    }
    // Stored in the files' own form; the same date in another form changes nothing.
    const QString tekst = modZitData::ZittingDatumTekst(datum);
    if (tekst == st.ZittingDatum) return true;
    const Voor voor(st);
    st.ZittingDatum = tekst;
    return voor.schrijf(st);
}

// Offers the lines that are no combination table. It also empties cmbPrL, which
// WelkeGidsbriefLijnen fills, so this function has to be called first of the two.
void VulPrintLijnen(Staat& st) {
    st.cmbPr.clear();
    st.cmbPrL.clear();
    for (int i = 1; i <= AantalLijnen(st); ++i)
        if (st.CombiTafelLijnen.size() <= 1 || !IsCombiTafel(st, i)) st.cmbPr << Letter(i);
}

// Fills the line lists and picks the line for the results. CombiTafelLijnen must be up to date.
// cmbUitvLijn gets every line in order, so index 0 is line A; LeesSnelSpel depends on that.
void WelkeGidsbriefLijnen(Staat& st) {
    st.cmbPrL.clear();
    st.cmbUitvLijn.clear();
    st.cmbDummy.clear();
    QString combi;
    for (int i = 1; i <= AantalLijnen(st); ++i) {
        st.cmbPrL << Letter(i);
        st.cmbUitvLijn << Letter(i);
        if (Kolom(st, i, 3) > 0) st.cmbDummy << Letter(i);
        if (IsCombiTafel(st, i)) combi += Letter(i);
    }
    st.txtLijnInfo = combi.isEmpty() ? QString() : QStringLiteral("Combitafel(s): ") + combi;
    if (!st.cmbDummy.isEmpty()) st.UitvLijn = st.cmbDummy.front().at(0).unicode() - 64;
    else if (!st.cmbUitvLijn.isEmpty()) st.UitvLijn = 1;
}

QString ZittingVastMelding(const QString& naam, const tlm::ZittingHouder& houder) {
    // An unnamed holder gets general words that also fit in the middle of the sentences below.
    const QString programma = houder.programma.isEmpty() ? QStringLiteral("een ander programma") : houder.programma;
    const QString kop = programma == u"Seatora"
                            ? QStringLiteral("Let op. De zitting '") + naam + QStringLiteral("' wordt in Seatora ingedeeld.")
                            : QStringLiteral("Let op. De zitting '") + naam + QStringLiteral("' is geopend in ") +
                                  programma + u'.';
    return kop + QStringLiteral("\r\n\r\nZolang ") + programma +
           QStringLiteral(" deze zitting open houdt, neemt Talmoro haar niet als actieve zitting: wat hier wordt "
                          "ingevoerd, zou daar kunnen worden overschreven.\r\nSluit eerst ") +
           programma + QStringLiteral(", of kies een andere zitting.");
}

QString ZittingOvergenomenMelding(const QString& naam, const tlm::ZittingHouder& houder) {
    return QStringLiteral("Let op. De zitting '") + naam + QStringLiteral("' is intussen toch geopend door ") +
           tlm::HouderTekst(houder) +
           QStringLiteral(".\r\n\r\nBeide computers werken nu met deze zitting. De contracten die ze opslaan, worden "
                          "per contract samengevoegd; ander werk aan de zitting (indeling, paren, correcties, uitslag) "
                          "overschrijven ze elkaar.\r\nSluit de zitting op een van beide computers: kies hier een andere "
                          "zitting, of sluit het programma daar.");
}

// Returns true when the session may be used here. If another program holds it, the answer comes
// from NeemZittingTochOver, and LaadZitting treats false as a locked session.
bool NeemZitting(Staat& st, const QString& map, const QString& naam) {
    if (const auto houder = tlm::ZittingHouderVan(map)) {
        st.ZittingSlot.LaatLos();  // the session shown before is no longer the active one
        return tlm::NeemZittingTochOver(st.meldingen(), st.ZittingSlot, map, *houder, ZittingVastMelding(naam, *houder));
    }
    // No other program holds it (just asked): it is held now, or, for a folder that is not
    // there, nothing is to be held.
    static_cast<void>(st.ZittingSlot.Houd(map));
    return true;
}

// Loads a session into Staat and returns what the window needs to show it. mapNaam is the folder
// and naam the name to show; an empty naam falls back on the folder. The steps build on each
// other: hold the session, set its paths, read its line table, then the schema, pairs and
// combination tables.
ZittingBeeld LaadZitting(Staat& st, const QString& mapNaam, const QString& naam) {
    ZittingBeeld b;
    // Set before any check, so an empty or unknown folder name also replaces the earlier choice.
    // The result then goes back with its starting values.
    st.ActieveZitting = mapNaam;
    st.IngaveLijn = 1;
    if (mapNaam.isEmpty()) return b;
    const auto map = modZitData::ZittingMap(st, mapNaam);
    if (!map) return b;
    const bool vast = !NeemZitting(st, *map, naam.isEmpty() ? mapNaam : naam);
    // What a save killed while writing left in the session's folder goes, and its read-only
    // mark is said once.
    if (!vast) static_cast<void>(talmoro::MeldAlleenLezenEenmaal(st, {talmoro::ZittingSchrijfmap(*map)}, QStringLiteral("de zitting '") + (naam.isEmpty() ? mapNaam : naam) + u'\''));
    st.ZittingPad = *map;
    st.BWSimportZitting = 0;
    // The name was checked above (ZittingMap).
    static_cast<void>(MaakPaden(st, mapNaam));
    // MaakPaden has just put its own title there, so the shown name can only be set after it.
    if (!naam.isEmpty()) st.ZittingTitel = naam;
    // A locked session stops the test at once, so LeesZitdata is not called for it.
    if (vast || !modZitData::LeesZitdata(st)) {
        // Nothing of another session's line table may stay behind for this one, nor a date
        // read from the damaged file.
        b.vast = vast;
        // A session another program holds is not read here, and so never written from here.
        if (vast) st.ZitdataOnleesbaar = tlm::ZoekPad(st.ZitdataBestand);
        st.LijnTabel = {};
        st.ZittingDatum.clear();
        st.TopIntegraal = 0;
        st.PercentageTelling = 0;
        st.CombiTafelLijnen = QStringList{QString()};
        st.CTLijnVerwijzing.assign(27, 0);
        // With LijstVullen at 1 the line lists are left alone. Otherwise they are rebuilt from the
        // table just emptied and so become empty as well.
        if (st.LijstVullen != 1) {
            VulPrintLijnen(st);
            WelkeGidsbriefLijnen(st);
        }
        b.leesfout = !vast;
        return b;
    }
    b.geladen = true;
    // The boards-per-round list shows line A's value, and Mappen.ini hands it on.
    st.cmbSppr = st.LijnTabel.waarde(1, 6).trimmed();
    // BWSimportZitting was cleared above, so a mark from the previous session cannot carry over.
    if (st.LijnTabel.waarde(1, 9) == u"1") st.BWSimportZitting = 1;
    b.bwsImport = st.BWSimportZitting == 1;
    if (b.bwsImport) {
        static_cast<void>(modAlgemeen::LeesBWSpad(st));  // said there (LeesStatus 1); no database is named
        // Keeps what follows the last slash of either kind. Without a slash both searches give -1,
        // and -1 + 1 = 0 keeps the whole name.
        b.bwsNaam = st.BWSbestand.mid(std::max(st.BWSbestand.lastIndexOf(u'\\'), st.BWSbestand.lastIndexOf(u'/')) + 1);
    }
    // A movement list that cannot be read is said by the reader (LeesStatus 1).
    st.SchemaBestand = tlm::PadIn(st.ProgrammaMap, QStringLiteral("Schemas.txt"));
    static_cast<void>(modHaalSchemadata::LeesSchemaIndex(st));
    // An imported session has a schema list of its own in its folder. It is read second, and
    // SchemaBestand is left pointing at it.
    if (b.bwsImport) {
        st.SchemaBestand = tlm::PadIn(*map, QStringLiteral("Schemas.txt"));
        static_cast<void>(modHaalSchemadata::LeesSchemaIndex(st));
    }
    b.zitTI = Kolom(st, 1, 10);
    b.butlerZit = Kolom(st, 1, 11);

    // Cleared before TooncmbSchema_cmbSPPR, which raises IndivSchema but never lowers it and bases
    // the table width on it.
    st.IndivSchema = 0;
    st.EenLijn = 0;
    st.IndivVariant = 0;
    const int schema = Kolom(st, 1, 12);
    if (schema != 0) {
        st.ActSchemaNummer = schema;
        const QString naam = SchemaKop(st, schema).mid(22).trimmed().toUpper();
        const bool multi = naam.contains(QLatin1String("MULTI"));
        const bool indiv = naam.contains(QLatin1String("INDIV"));
        st.IndivSchema = (!multi && indiv) ? 1 : 0;
        if (st.IndivSchema == 1) {
            // These numbers decide how sit-outs are worked out: 899 and 900 have one per round,
            // 901 two. For other individual schemas the variant stays 0 and BepaalStilzitters is
            // not called.
            if (schema == 899 || schema == 900) st.IndivVariant = 1;
            else if (schema == 901) st.IndivVariant = 2;
            if (st.IndivVariant > 0) {
                // A schema that cannot be read is said by the reader (LeesStatus 1): no sit-outs then.
                if (modHaalSchemadata::LeesSchemaRondes(st, 1, schema)) BepaalStilzitters(st, st.IndivVariant);
            }
            if (naam.contains(QLatin1String("08IHOW07"))) b.vtImpsAan = true;
        }
        st.EenLijn = 0;
        st.SchemaSoort = indiv ? QStringLiteral("INDIV") : multi ? QStringLiteral("MULTI") : QString();
        TooncmbSchema_cmbSPPR(st);
        // Changes are closed off once there are contracts or when the session was imported.
        // Akkoord and HerleesActieveZitting work this out again, since contracts may have been
        // added meanwhile.
        st.WijzigenOk = (CtrBestBestaat(st) == 1 || b.bwsImport) ? 0 : 1;
        // The combination tables of the session before are dropped here; the block below fills
        // them again from this session's own folder.
        st.CombiTafelLijnen = QStringList{QString()};
        st.CTLijnVerwijzing.assign(27, 0);
        modAlgemeen::SchrijfMappenIniMeld(st);
    } else {
        // No movement: the label says so, not the schema of the session chosen before, and
        // the pairs are placed in a table as wide as this session's own lines.
        st.lblActSchema = QString::fromLatin1(kGeenSchemaLabel);
        st.MaxParen = modZitDefaults::ParenBreedte(st);
        st.PaarTabel.maak(AantalLijnen(st), st.MaxParen);
        static_cast<void>(modZitDefaults::LeesSpelersParen(st));  // said at "Akkoord" (ParenBestandFout)
    }
    // The combination tables are settled first, because VulPrintLijnen and WelkeGidsbriefLijnen
    // both sort the lines by them. With LijstVullen at 1 the whole block is passed over.
    if (st.LijstVullen != 1) {
        modCTroutines::ZoekCTspecsBestanden(st, *map);
        if (!st.CTlijnen.isEmpty()) {
            modCTroutines::LeesCTspecs(st);
        } else {
            st.CombiTafelLijnen = QStringList{QString()};
            st.CTLijnVerwijzing.assign(27, 0);
        }
        modZitDefaults::RegelOverzichtLijnen(st);
        VulPrintLijnen(st);
        WelkeGidsbriefLijnen(st);
        st.LijstVullen = 0;
    }
    // The button goes on at the first line with a schema. For a session without lines
    // schemaKnopGezet is not set here, so the caller can tell "off" from "not decided".
    for (int i = 1; i <= AantalLijnen(st); ++i) {
        b.schemaKnopGezet = true;
        b.schemaKnopAan = Kolom(st, i, 12) > 0;
        if (b.schemaKnopAan) break;
    }
    b.tiBoxAan = AantalLijnen(st) > 1;
    b.ctrOfBws = CtrBestBestaat(st) == 1 || b.bwsImport;
    if (schema >= 255 && schema <= 259) {
        b.instellingBoxenAan = false;
        b.schemaWaarschuwing = QStringLiteral("TopInt en Butler niet mogelijk met dit schema.");
    }
    b.indiv = st.IndivSchema == 1;
    return b;
}

// Returns the text of the first problem found, or an empty text when the pairs are complete. It
// reads the pairs file again, so PaarTabel must already have the size of this session. The exact
// causes are tested before the general one, to give the user the most useful message.
QString ParenBestandFout(Staat& st) {
    const QString pad = st.optKiesComp ? st.RondeSpelersBestand : st.SpelersBestand;
    const QString toon = modZitDefaults::ParenBestandNaam(st);
    const QString raad = QStringLiteral("\n\nDeel de zitting opnieuw in of zet een backup terug.");
    if (pad.isEmpty() || !tlm::BestaatBestand(pad))
        return QStringLiteral("Het parenbestand van deze zitting ontbreekt:\n") + toon + raad;
    const bool gelezen = modZitDefaults::LeesSpelersParen(st);
    if (!gelezen) {
        // The raw text is only looked at after a failed read, to tell a file that was cut off from
        // one that is wrong in another way.
        if (const auto inhoud = tlm::LeesTekstBestand(tlm::ZoekPad(pad))) {
            if (const QString afgebroken = modZitDefaults::AfgebrokenPaarregel(*inhoud); !afgebroken.isEmpty())
                return QStringLiteral("Het parenbestand van deze zitting is afgebroken, ") + afgebroken + QStringLiteral(":\n") +
                       toon + raad;
        }
    }
    // One filled cell is enough, and both loops end there. This test stands before the general
    // reading error, so a file in which no pair fits the lines gets its own message.
    bool iets = false;
    for (int i = 1; i <= st.PaarTabel.bovenRij() && !iets; ++i)
        for (int p = 1; p <= st.PaarTabel.bovenKolom() && !iets; ++p) iets = !st.PaarTabel(i, p).trimmed().isEmpty();
    if (!iets)
        return QStringLiteral("Het parenbestand van deze zitting bevat geen enkel paar van haar lijnen:\n") + toon + raad;
    // Read in part, its pairs would be missing from every list and result.
    if (!gelezen)
        return QStringLiteral("Het parenbestand van deze zitting is niet te lezen, of een paar erin past niet bij de "
                              "lijnen van de zitting:\n") +
               toon + raad;
    // A line without (all) its pairs would drop out of the results, whatever contracts it has.
    return modZitDefaults::OntbrekendeParenFout(st);
}

// Makes the chosen session the working one. The paths come first, since the pairs, the contracts
// check and WijzigenOk all depend on them. The result is that of BestaatContractenBestand.
bool Akkoord(Staat& st) {
    // The session's name and its pairs file were checked just before (ParenBestandFout).
    static_cast<void>(MaakPaden(st, st.ActieveZitting));
    static_cast<void>(modZitDefaults::LeesSpelersParen(st));
    st.WijzigenOk = (CtrBestBestaat(st) == 1 || st.BWSimportZitting == 1) ? 0 : 1;
    // A PDF folder that cannot be made is said when a PDF is to be written in it.
    static_cast<void>(modAlgemeen::MaakUSSmap(st));
    if (st.CompetitieModus == 0) {
        // SplitsingenBestand has to point at this session before LeesSpelSplitsingen is called
        // below.
        if (const auto map = modZitData::ZittingMap(st, st.ActieveZitting))
            st.SplitsingenBestand = tlm::PadIn(*map, QStringLiteral("SpelSplitsingen.txt"));
    } else if (const auto map = modZitData::CompZittingMap(st, st.ActieveCompetitie, st.ActCompRonde,
                                                           st.ActCompZitting)) {
        st.SplitsingenBestand = tlm::PadIn(*map, QStringLiteral("SpelSplitsingen.txt"));
    }
    modAlgemeen::LeesSpelSplitsingen(st);
    return modAlgemeen::BestaatContractenBestand(st);
}

// True only when there are lines and column 12 is 0 in all of them. A session without lines gives
// false, as nothing is known about its schema then.
bool ZonderSchema(const Staat& st) {
    if (AantalLijnen(st) < 1) return false;
    for (int i = 1; i <= AantalLijnen(st); ++i)
        if (Kolom(st, i, 12) != 0) return false;
    return true;
}

QString ZonderSchemaMelding(const QString& zitting) {
    return QStringLiteral("De zitting '") + zitting +
           QStringLiteral("' heeft geen schema (een viertallenzitting). Stap 6 kan daarvoor geen contractenbestand maken en "
                          "geen contracten invoeren of importeren: de contracten en de uitslag van een viertallenavond komen "
                          "uit het rekenprogramma en QuadriloNBB4.");
}

// Reads the active session from disk again without choosing it anew: the hold on it and the line
// lists are not touched. False means that its data or, for a single session, its pairs cannot be
// used. In a competition a failure in the pairs is reported but does not change the result.
bool HerleesActieveZitting(Staat& st) {
    // The active session's name was checked when it was chosen.
    static_cast<void>(MaakPaden(st, st.ActieveZitting));
    if (!modZitData::LeesZitdata(st)) return false;
    if (st.CompetitieModus == 0) {
        // As "Akkoord" takes no single session without its pairs.
        if (const QString fout = ParenBestandFout(st); !fout.isEmpty()) {
            st.meldingen().waarschuwing(fout);
            return false;
        }
    } else {
        static_cast<void>(modZitDefaults::LeesSpelersParenMeld(st));  // a failure is said there
    }
    st.WijzigenOk = (CtrBestBestaat(st) == 1 || st.BWSimportZitting == 1) ? 0 : 1;
    return true;
}

namespace {
// The folder of the active session and the files of it that hold its contracts and results.
std::optional<std::pair<QString, QStringList>> Contractbestanden(const Staat& st) {
    // The movement stays: the session's own Schemas.txt (a terminal import can only be made
    // again by importing anew) and its combination tables (CTspecs-*.txt) are kept.
    QStringList namen;
    std::optional<QString> map;
    if (st.CompetitieModus == 1) {
        map = modZitData::CompZittingMap(st, st.ActieveCompetitie, st.ActCompRonde, st.ActCompZitting);
        // In a competition the result file carries the session number: session 3 has
        // PercZit-3.txt.
        namen << QStringLiteral("PercZit-%1.txt").arg(st.ActCompZitting) << QStringLiteral("HandCtr.txt")
              << QStringLiteral("CompBums.txt");
    } else {
        map = modZitData::ZittingMap(st, st.ActieveZitting);
        namen << QStringLiteral("HandCtr.txt") << QStringLiteral("PercZit.txt") << QStringLiteral("PercZitCorr.txt")
              << QStringLiteral("PercZitGeCorr.txt") << QStringLiteral("CompBums.txt") << QStringLiteral("CompPerc.txt");
    }
    // No value means that the folder cannot be determined; an empty list means that there is
    // nothing to remove.
    if (!map) return std::nullopt;
    namen << QStringLiteral("TIgr.txt");
    QStringList paden;
    for (const QString& n : namen) {
        const QString pad = tlm::ZoekPad(tlm::PadIn(*map, n));
        // Only plain files inside the session folder; a link is removed, never followed.
        const QFileInfo fi(pad);
        // exists() follows a link and gives false when its target is gone. The second test keeps
        // such a broken link in the list, so that it can be removed too.
        if (!fi.exists() && !fi.isSymLink()) continue;
        if (fi.isDir() && !fi.isSymLink()) continue;
        paden << pad;
    }
    return std::make_pair(*map, paden);
}
}  // namespace

// Names only what the user would miss: contracts and results. Other files from the list, such as
// CompBums.txt, do get removed but are not mentioned. A contracts file for which ContractenRegel
// gives no text is left out as well.
QString VerwijderContractbestandenVraag(const Staat& st) {
    QStringList verlies;
    if (const auto b = Contractbestanden(st)) {
        for (const QString& pad : b->second) {
            const QString naam = QFileInfo(pad).fileName();
            if (naam.compare(QLatin1String("HandCtr.txt"), Qt::CaseInsensitive) == 0) {
                if (const QString r = tlm::ContractenRegel(pad); !r.isEmpty()) verlies << r;
            } else if (naam.startsWith(QLatin1String("PercZit"), Qt::CaseInsensitive)) {
                verlies << u'\'' + naam + QStringLiteral("': de uitslag");
            }
        }
    }
    QString t = QStringLiteral("Het contractenbestand en de uitslagen van zitting '") + st.ZittingTitel +
                QStringLiteral("' worden verwijderd");
    if (verlies.isEmpty()) {
        t += QStringLiteral("; er zijn nog geen contracten of uitslagen.");
    } else {
        t += QStringLiteral(", daarbij gaat verloren:");
        for (const QString& r : verlies) t += QStringLiteral("\n   - ") + r;
    }
    return t + QStringLiteral("\n\nWeet u het zeker?");
}

// Returns the names of the files that are gone. A failure does not stop the rest; its error text
// goes into gebleven, which may be null. The list is made afresh, so a file that appeared after
// the question was asked is included.
QStringList VerwijderContractbestanden(Staat& st, QStringList* gebleven) {
    QStringList weg;
    const auto b = Contractbestanden(st);
    if (!b) return weg;
    for (const QString& pad : b->second) {
        QString fout;
        if (tlm::VerwijderBestand(pad, &fout)) weg << QFileInfo(pad).fileName();
        else if (gebleven) *gebleven << fout;
    }
    return weg;
}

// Codes below 13 pass, so backspace (8) keeps working. Enter is 13 itself and is refused, as is
// everything else that is no plain letter or digit.
bool SnelSpelToets(int code) {
    if (code < 13) return true;
    return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
}

SnelSpel LeesSnelSpel(const Staat& st, const QString& tekst) {
    SnelSpel s;
    const QString t = tekst.trimmed().toUpper();
    if (t.isEmpty()) return s;
    int lijn = 0;
    for (int i = 0; i < st.cmbUitvLijn.size(); ++i) {
        if (!st.cmbUitvLijn.at(i).isEmpty() && st.cmbUitvLijn.at(i).at(0) == t.at(0)) {
            // The position in the list gives the line number, which holds because
            // WelkeGidsbriefLijnen adds every line in order.
            lijn = i + 1;
            break;
        }
    }
    if (lijn == 0) return s;
    int spel = 0;
    for (QChar c : t.mid(1)) {
        // The number ends at the first character that is no digit. A letter alone, such as "B",
        // leaves 0 and is refused below.
        if (!c.isDigit()) break;
        spel = spel * 10 + c.digitValue();
    }
    // Column 4 of the line is its highest board: with 24 there, "A24" is accepted and "A25" is
    // not.
    if (spel <= 0 || spel > Kolom(st, lijn, 4)) return s;
    s.geldig = true;
    s.lijn = lijn;
    s.spel = spel;
    s.verdeling = t.endsWith(u'S');
    return s;
}

QString QVuitlegTitel() { return QStringLiteral("Wat doet het hulpprogramma 'Scorevia....'?"); }

QString QVuitlegTekst() {
    return QStringLiteral(
        "Met het hulpprogramma 'Scorevia...' kunt u gespeelde contracten doorgeven aan dit Rekenprogramma 'Talmoro'.\n"
        "Vergelijk het met het ingeven van gespeelde contracten via een Bridgemate.\n"
        "Een Bridgemate is echter gebonden aan de ruimte waar het rekenprogramma 'NBBR' of 'Bridge-IT' draait.\n"
        "Scorevia heeft die beperking niet, de scores worden via internet dmv TABLET, MOBILE of PC doorgegeven.\n"
        "De enige voorwaarde is dat er een Internetverbinding of Wifi voorhanden is.\n"
        "Er is dus geen beperking van plaats en met dit Rekenprogramma worden daarna alle scores verwerkt tot een "
        "uitslag.\n"
        "\n"
        "Het programma Scorevia is gratis maar wel club- of gebruikergebonden aangezien de data lopen via een "
        "privésite.\n"
        "Informeer en u krijgt een eigen versie toegestuurd.\n"
        "\n"
        "Voor het gebruik van 'Scorevia...' lees de 'Handleiding' in het voorscherm van het programma.\n"
        "\n");
}

QString FSuitlegTitel() { return QStringLiteral("Wat doet de Blankora'?"); }

QString FSuitlegTekst() {
    return QStringLiteral(
        "Het programma 'Blankora' leest en bewaart contracten die op een zgn 'Pelvoroformulier' zijn opgegeven'.\n"
        "Met dit programma en een beeld-leesapparaat kunnen deze formulieren weer worden gebruikt.\n"
        "Het leesapparaat is te leen.\n"
        "Het wordt met succes toegepast bij Kroegendrives en Thuisbridgers, maar kan ook op clubs gebruikt worden.\n"
        "Het kan gebruikt worden bij Parendrives met maximaal 4 spellen per ronde, dus geen Individuele drives.\n"
        "Pelvoroformulieren zijn nog volop beschikbaar.\n"
        "\n");
}

// The text, font name and size are captured by value, because the drawing function is kept in the
// document and can run after this call has returned.
std::unique_ptr<tlm::Document> OverzichtDocument(const QString& tekst, const QString& letter, double punten) {
    const QStringList regels = tekst.split(u'\n');
    return std::make_unique<tlm::StroomDocument>(
        tlm::Paginaformaat::A4(), [regels, letter, punten](tlm::Tekenvlak& v) {
            v.zetLettertype({letter, punten, false});
            const tlm::Paginaformaat f = v.paginaformaat();
            // A line wider than the page goes on on the next line.
            tlm::Tekstkolom k;
            // The margins are never smaller than 15 above and below and 20 at the sides; a larger
            // page margin wins. A left margin of 10 becomes 20, one of 25 stays 25.
            k.boven = std::max(15.0, f.marges.boven);
            k.onder = f.hoogte - std::max(15.0, f.marges.onder);
            k.links = std::max(20.0, f.marges.links);
            // Uses k.links, so that must be set before. With a left margin of 10 and a right one
            // of 30, the width is the page width less 30 and 20.
            k.breedte = f.breedte - std::max(20.0, f.marges.rechts) - k.links;
            tlm::TekenRegels(v, regels, k, k.boven);
        });
}

QString MethodeDocument(int methode) {
    return QStringLiteral("Werkwijze 'DuriDarArar-erezoz' Methode %1.pdf").arg(methode);
}

}  // namespace modHoofdvenster
