/*
 * Derives from the shared Staat what a session's screens need about boards: results counted per
 * board with the top that follows, a pair's correction, the dealer of a board, and the deal files
 * of the active session. Most functions store their outcome in Staat instead of returning it, so a
 * call replaces what an earlier one left there. Both top functions end in one counting routine
 * that remembers its outcome per line. The file readers resolve the session folder first and treat
 * a missing folder like a missing file.
 */
#include "modAlgemeen_Spellen.h"

#include "Spelverdeling.h"

#include "Kaartnotatie.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"
#include "modAlgemeen.h"
#include "modCTroutines.h"

#include <QFile>
#include <algorithm>
#include <optional>

namespace modAlgemeen {

using talmoro::Staat;

namespace {

long long Getal(const QString& cel) { return tlm::RondHalfEven(tlm::Val(cel)); }

// Counts the pair rows with a result on boards van..tot of line `lijn` into a fresh
// AantalPerSpel sized by the board bound of ScoreTabel, and sets TopPerSpel from the
// fullest board. Boards outside the score table are not counted.
void TelResultaten(Staat& st, int lijn, long long van, long long tot) {
    const talmoro::ScoreTabelT& sc = st.ScoreTabel;
    // The counts rest on field 1 alone: while the table notes no change, they stand.
    const quint64 stempel = sc.stempel();
    constexpr int kBewaardeLijnen = 1000;
    auto* geteld = lijn >= 0 && lijn < kBewaardeLijnen ? &st.GeteldeLijnen : nullptr;
    if (geteld && static_cast<size_t>(lijn) < geteld->size()) {
        const auto& g = (*geteld)[static_cast<size_t>(lijn)];
        // The range belongs to the match because a whole line and a combined table can ask for
        // different boards of the same line number.
        if (g.stempel == stempel && g.van == van && g.tot == tot) {
            st.AantalPerSpel = g.aantal;
            st.TopPerSpel = g.top;
            return;
        }
    }
    // The bounds are kept as asked, before clamping. If the clamped ones were stored, a request
    // from board 0 would be saved as 1 and never match again.
    const long long gevraagdVan = van, gevraagdTot = tot;
    const int bovenSpel = std::max(sc.bovenSpel(), 0);
    // One extra place lets the board number be the index; place 0 stays 0.
    st.AantalPerSpel.assign(static_cast<size_t>(bovenSpel) + 1, 0);
    van = std::max<long long>(van, 1);
    tot = std::min<long long>(tot, bovenSpel);
    int meest = 0;
    const bool lijnGeldig = sc.geldig(lijn, 0, 0, 1);
    for (long long b = van; b <= tot; ++b) {
        int aantal = 0;
        for (int r = 1; lijnGeldig && r <= sc.bovenPaar(); ++r)
            if (!sc(lijn, static_cast<int>(b), r, 1).isEmpty()) ++aantal;
        st.AantalPerSpel[static_cast<size_t>(b)] = aantal;
        meest = std::max(meest, aantal);
    }
    // Each table gives two rows with a result: n tables give a top of 2n - 2.
    st.TopPerSpel = meest - 2;
    // Seven tables give 14 rows and a top of 12; one table gives 2 rows, so 0, which becomes 1.
    // Only exactly 0 is replaced: without any result the top is -2.
    if (st.TopPerSpel == 0) st.TopPerSpel = 1;  // a board played at one table only
    if (geteld) {
        if (static_cast<size_t>(lijn) >= geteld->size()) geteld->resize(static_cast<size_t>(lijn) + 1);
        (*geteld)[static_cast<size_t>(lijn)] = {stempel, gevraagdVan, gevraagdTot, st.AantalPerSpel, st.TopPerSpel};
    }
}

// The active session's folder, when its name may be part of a path.
std::optional<QString> SessieMap(const Staat& st) {
    const QString map = ZittingMap(st);
    if (map.isEmpty()) return std::nullopt;
    return map;
}

}  // namespace

// With TopIntegraal 0 and a zero in field 3 of the line, nothing is counted and the previous
// AantalPerSpel and TopPerSpel remain.
void BepaalTopLijn(Staat& st, int lijn) {
    if (st.TopIntegraal == 0 && tlm::Val(st.LijnTabel.waarde(lijn, 3)) == 0) return;
    TelResultaten(st, lijn, 1, st.ScoreTabel.bovenSpel());
}

void BepaalTopCombitafel(Staat& st, int lijn) {
    // This range is empty, so a line without an entry in CTspecsTabel gets zero counts for all
    // boards instead of keeping old ones.
    long long van = 0, tot = -1;
    if (lijn >= 0 && static_cast<size_t>(lijn) < st.CTspecsTabel.size()) {
        van = Getal(st.CTspecsTabel[static_cast<size_t>(lijn)].waarde(1, 9));
        tot = Getal(st.CTspecsTabel[static_cast<size_t>(lijn)].waarde(1, 10));
    }
    TelResultaten(st, lijn, van, tot);
}

bool LijnInLijst(const Staat& st, int lijn) {
    if (lijn < 1 || lijn > 26) return false;
    return st.TIlijnen.contains(QChar(64 + lijn));
}

float CorrectieVanPaar(const Staat& st, const QString& sleutel) {
    if (sleutel.isEmpty()) return 0.0f;
    const qsizetype plek = st.ZitCorrecties.indexOf(sleutel);
    if (plek < 0) return 0.0f;
    // The fixed 4 assumes a key of three characters. In "A05_12#" with key "A05" the value starts
    // at 4, the "#" is at 6, and "12" is cut out. A last entry without "#" runs to the end of the
    // text.
    const qsizetype begin = plek + 4;  // past the key and its "_"
    const qsizetype eind = st.ZitCorrecties.indexOf(u'#', begin);
    const QString waarde = st.ZitCorrecties.mid(begin, eind < 0 ? -1 : eind - begin);
    return static_cast<float>(tlm::LeesDecimaal(waarde));
}

// True only if the file can be opened for reading, so one that exists but cannot be opened counts
// as absent.
bool BestaatContractenBestand(const Staat& st) {
    if (st.ContractenBestand.isEmpty()) return false;
    QFile f(tlm::ZoekPad(st.ContractenBestand));
    return f.open(QIODevice::ReadOnly);
}

// Gives the first board of a group when each group plays `spellen` boards in turn: group "B" with
// "4" gives (66 - 65) * 4 + 1 = 5, written "05". Only the first character of the group counts.
QString EersteSpelLijn(const QString& groep, const QString& spellen) {
    if (groep.isEmpty()) return QString();
    const int code = tlm::Cp1252Byte(groep[0]).value_or('?');   // as the runtime's Asc gives it
    return tlm::MetNullen(tlm::RondHalfEven((code - 65) * tlm::Val(spellen) + 1), 2);
}

void VulGeverTabel(Staat& st) { tlm::VulGeverTabel(st.GeverKwetsbaarTabel); }

QString GeverVanSpel(Staat& st, int spel) {
    VulGeverTabel(st);
    if (spel < 0) return QString();  // no such board
    // The dealer pattern repeats every 16 boards: board 16 reads place 16 and board 17 reads place
    // 1 again. Board 0 reads place 0.
    return st.GeverKwetsbaarTabel[static_cast<size_t>((spel - 1) % 16 + 1)];
}

bool LeesBWSpad(Staat& st) {
    // For these session names BWSbestand and LeesStatus stay as they were; the file is not
    // consulted.
    if (st.ActieveZitting.startsWith(u"BWS_") && st.ActieveZitting.endsWith(u"_Rev")) return true;
    st.LeesStatus = 0;
    const auto map = SessieMap(st);
    const auto inhoud = map ? tlm::LeesTekstBestand(tlm::PadIn(*map, QStringLiteral("BWSpad.txt")))
                            : std::nullopt;
    std::optional<QString> pad;
    if (inhoud) pad = tlm::ItemLezer(*inhoud).volgende();
    if (!pad) {
        st.LeesStatus = 1;
        st.meldingen().waarschuwing(QStringLiteral("Fout met het lezen van BWSpad."));
        return false;
    }
    st.BWSbestand = *pad;
    return true;
}

void ToonSpelverdLijnen(Staat& st) {
    st.SpelverdLijnen.clear();
    const auto map = SessieMap(st);
    st.SpelverdMap = map ? tlm::PadIn(*map, QStringLiteral("Spelverd")) : QString();
    for (int i = 1; i <= st.LijnTabel.bovenRij(); ++i) {
        // The position in SpelverdLijnen is the line number less one: three lines with files for A
        // and C give "A-C". Without a session folder each place is a dash.
        const QChar letter(64 + i);
        const bool bestaat =
            map && tlm::BestaatBestand(tlm::PadIn(st.SpelverdMap, QStringLiteral("SPVD-") + letter + QStringLiteral(".txt")));
        st.SpelverdLijnen += bestaat ? letter : QChar(u'-');
    }
    st.lblSPVDserie = QStringLiteral("Spelverd: ") + st.SpelverdLijnen;
}

bool LeesSpelverdelingen(Staat& st) {
    constexpr int kBovenSpel = 36, kVelden = 22;
    // The table is renewed before anything can fail, so no early return leaves the deals of a
    // previous line behind.
    st.SpelverdelingTabel.maak(kBovenSpel, kVelden);
    st.LeesStatus = 0;
    st.LaatsteSpelnummer = 0;
    const auto map = SessieMap(st);
    st.SpelverdMap = map ? tlm::PadIn(*map, QStringLiteral("Spelverd")) : QString();

    QString letter;
    if (st.TopIntegraal == 0) {
        if (st.UitvLijn >= 1 && st.UitvLijn <= 26) letter = QChar(64 + st.UitvLijn);
    } else {
        // With an integral top, the first line with a positive field 3 supplies the deals, by the
        // letter in its field 2.
        for (int i = 1; i <= st.LijnTabel.bovenRij(); ++i) {
            if (tlm::Val(st.LijnTabel(i, 3)) > 0) {
                letter = st.LijnTabel.waarde(i, 2);
                break;
            }
        }
    }

    const QString naam = QStringLiteral("SPVD-") + letter + QStringLiteral(".txt");
    // The letter may come from a table cell, so the name must be a single file name before it is
    // joined to the folder. Otherwise the path stays empty and the file counts as missing: status
    // 1 without a warning.
    const QString pad = (map && tlm::IsEnkeleNaam(naam)) ? tlm::PadIn(st.SpelverdMap, naam) : QString();
    if (pad.isEmpty() || !tlm::BestaatBestand(pad)) {
        st.LeesStatus = 1;
        return false;
    }
    // A file of blank lines holds no deals, and is no fault.
    if (const auto regels = tlm::LeesRegels(pad);
        regels && std::all_of(regels->cbegin(), regels->cend(), [](const QString& r) { return r.trimmed().isEmpty(); }))
        return true;
    // Every record whole, and no fewer boards than the line plays: a file cut short or missing
    // a board is named, and nothing of it is taken for the deals of the line.
    QString fout;
    const auto rijen = tlm::LeesSPVDbestand(pad, &fout);
    int laatste = 0;
    if (rijen) {
        const tlm::LijnSpellen spellen = tlm::SpellenVanLijn(st.LijnTabel, letter.isEmpty() ? 0 : letter.at(0).unicode() - 64);
        // A line for which no number of boards is known (0) skips this check. A shortage fills
        // `fout`, which stops the loop below before its first record is stored.
        if (spellen.aantal > 0 && static_cast<int>(rijen->size()) < spellen.aantal)
            fout = QStringLiteral("'") + pad + QStringLiteral("' heeft ") + QString::number(rijen->size()) +
                   QStringLiteral(" spellen; de lijn speelt er ") + QString::number(spellen.aantal);
        for (const QStringList& rij : *rijen) {
            if (!fout.isEmpty()) break;
            if (rij.at(0).trimmed().isEmpty()) continue;  // a record without a board
            const long long b = Getal(rij.at(0));
            if (b < 1 || b > kBovenSpel) {
                fout = QStringLiteral("'") + pad + QStringLiteral("': spel ") + rij.at(0) + QStringLiteral(" kan er niet in staan");
                break;
            }
            // Table fields count from 1 and record fields from 0. A board that occurs twice keeps
            // its later record.
            for (int v = 1; v <= kVelden; ++v) st.SpelverdelingTabel(static_cast<int>(b), v) = rij.at(v - 1);
            // This is the board of the last record stored, not the highest: records for boards 2
            // and then 1 give 1.
            laatste = static_cast<int>(b);
        }
    }
    if (!rijen || !fout.isEmpty()) {
        // Records ahead of a bad one are already in the table by now, so it is made anew;
        // LaatsteSpelnummer still holds the 0 set at the start.
        st.SpelverdelingTabel.maak(kBovenSpel, kVelden);
        st.LeesStatus = 1;
        st.meldingen().waarschuwing(QStringLiteral("De spelverdelingen van lijn ") + letter +
                                    QStringLiteral(" zijn niet te lezen: ") + fout + u'.');
        return false;
    }
    st.LaatsteSpelnummer = laatste;
    return true;
}

}  // namespace modAlgemeen
