/*
 * Builds the entries from which a competition and a round are chosen, and turns the chosen round
 * into pair lines for the club. VulCompetities and VulRonden pack a file name or id behind the
 * visible text; HaalID and CompetitiePad take them out again, so both sides must keep the same
 * markers. Akkoord runs the chain in order: LeesCompParen collects pairs by player id,
 * LeesSpelerGegevens adds names and federation numbers, and MaakParenRegels swaps those numbers
 * for the club's member keys. A failing step ends the chain with a message, and the results reach
 * Staat only after the last step.
 */
#include "modNBBComp.h"

#include "AccessBestand.h"
#include "Bestanden.h"
#include "Getallen.h"
#include "Melding.h"
#include "Namen.h"
#include "Staat.h"
#include "modMDB.h"

#include <algorithm>
#include <map>

namespace seatora::modNBBComp {

namespace {

// Text that is no number also gives 0, so a caller that must tell a real 0 from unreadable text
// passes `ok`.
long long NbGetal(const QString& s, bool* ok = nullptr) { return s.trimmed().toLongLong(ok); }

// A federation number as ten digits with leading zeros (texts that are no number stay as they are).
QString NbBondsnr(const QString& s) {
    // "22", " 22 " and "022" all become "0000000022", so numbers written with different leading
    // zeros meet as one map key in MaakParenRegels.
    bool ok = false;
    const long long v = NbGetal(s, &ok);
    return ok ? tlm::MetNullen(v, 10) : s.trimmed();
}

// The parts that are there, one blank apart (a member without a first name has no blank before).
QString NbNaam(const platform::AccessTabel& t, size_t r) {
    return tlm::VolleNaam({t.waarde(r, QStringLiteral("voornaam")), t.waarde(r, QStringLiteral("tussenvoegsel")),
                           t.waarde(r, QStringLiteral("achternaam"))});
}

QString NbZonderSpaties(QString s) { return s.remove(u' '); }

}  // namespace

// Must stay wider than 40 characters: Akkoord keeps the first 40 of an entry as its visible name,
// and this gap holds the markers out of that cut.
QString Opvulling() { return QString(45, u' '); }

long long HaalID(const QString& entry) {
    const int i = entry.indexOf(QStringLiteral("-#"));
    if (i < 0) return 0;
    bool ok = false;
    const long long v = NbZonderSpaties(entry.mid(i + 2)).toLongLong(&ok);
    return ok ? v : 0;
}

QStringList VulCompetities(const platform::AccessBron& index, QString* fout) {
    QStringList lijst;
    const auto t = index.open() ? index.leesTabel(QStringLiteral("competities")) : std::nullopt;
    // Set before the early return, so a reason left in `fout` by an earlier call does not survive
    // this one.
    if (fout) *fout = t.reden();
    if (!t) return lijst;
    for (size_t r = 0; r < t->rijen.size(); ++r)
        lijst << t->waarde(r, QStringLiteral("naam")) + Opvulling() + QStringLiteral("## ") +
                     t->waarde(r, QStringLiteral("filenaam")) + QStringLiteral(" -# ") + t->waarde(r, QStringLiteral("id"));
    return lijst;
}

QStringList VulRonden(const platform::AccessBron& index, long long competitieId, QString* fout) {
    QStringList lijst;
    const auto t = index.open() ? index.leesTabel(QStringLiteral("competitieronden")) : std::nullopt;
    if (fout) *fout = t.reden();
    if (!t) return lijst;
    for (size_t r = 0; r < t->rijen.size(); ++r) {
        bool ok = false;
        // NbGetal has to run first, as it sets `ok`. Without the `ok` test a row with an
        // unreadable id would count as 0 and match competitieId 0, which is what HaalID gives for
        // an entry without an id.
        if (NbGetal(t->waarde(r, QStringLiteral("competitieid")), &ok) != competitieId || !ok) continue;
        lijst << t->waarde(r, QStringLiteral("competitierondenummer")) + Opvulling() + QStringLiteral("-# ") +
                     t->waarde(r, QStringLiteral("ID"));
    }
    return lijst;
}

QString CompetitiePad(const QString& nbbDataMap, const QString& competitieEntry) {
    const int a = competitieEntry.indexOf(QStringLiteral("##")), b = competitieEntry.indexOf(QStringLiteral("-#"));
    // A missing "-#" makes b -1, so `b < a` covers that case too. A round entry has no "##" and
    // therefore gives no path.
    if (a < 0 || b < a) return QString();
    QString naam = NbZonderSpaties(competitieEntry.mid(a + 2, b - a - 2));
    // The stored name begins with its own separator.
    if (naam.startsWith(u'\\') || naam.startsWith(u'/')) naam = naam.mid(1);
    // Only one leading separator was removed: "\comp7.mdb" arrives here as "comp7.mdb" and passes,
    // while "\..\x.mdb" arrives as "..\x.mdb" and is refused.
    if (!tlm::IsEnkeleNaam(naam)) return QString();
    return tlm::PadIn(nbbDataMap, naam);
}

std::vector<CompPaar> LeesCompParen(const platform::AccessBron& competitie, const QString& rondeEntry, QString* fout) {
    std::vector<CompPaar> paren;
    const auto t = competitie.open() ? competitie.leesTabel(QStringLiteral("paren")) : std::nullopt;
    if (fout) *fout = t.reden();
    if (!t) return paren;
    bool ok = false;
    // The entry "1" plus its blanks gives "1  " and so 1. An entry that does not start with a
    // number yields no pairs, which Akkoord reports as an empty round.
    const long long ronde = NbZonderSpaties(rondeEntry.left(3)).toLongLong(&ok);
    if (!ok) return paren;
    for (size_t r = 0; r < t->rijen.size(); ++r) {
        bool rok = false;
        if (NbGetal(t->waarde(r, QStringLiteral("compronde")), &rok) != ronde || !rok) continue;
        CompPaar p;
        p.ronde = t->waarde(r, QStringLiteral("compronde"));
        p.lijn = t->waarde(r, QStringLiteral("lijn"));
        p.id1 = t->waarde(r, QStringLiteral("idspeler1"));
        p.id2 = t->waarde(r, QStringLiteral("idspeler2"));
        paren.push_back(p);
    }
    // Stable, because the database order within a line decides the pair numbers that
    // MaakParenRegels hands out.
    std::stable_sort(paren.begin(), paren.end(),
                     [](const CompPaar& a, const CompPaar& b) { return NbGetal(a.lijn) < NbGetal(b.lijn); });
    return paren;
}

// Fills `paren` in place and looks at all pairs before judging, so one message names every gap.
// The pairs may therefore be changed even when the result is false.
bool LeesSpelerGegevens(Staat& st, const platform::AccessBron& leden, std::vector<CompPaar>& paren) {
    const auto t = leden.open() ? leden.leesTabel(QStringLiteral("leden")) : std::nullopt;
    if (!t || t->kolom(QStringLiteral("ID")) < 0) {
        st.meldingen().waarschuwing(t.metReden(QStringLiteral("Fout bij het lezen van Ledenbestand."), QStringLiteral("\n\n")));
        return false;
    }
    std::map<long long, size_t> perId;
    for (size_t r = 0; r < t->rijen.size(); ++r) {
        bool ok = false;
        const long long id = NbGetal(t->waarde(r, QStringLiteral("ID")), &ok);
        if (ok) perId.emplace(id, r);  // the first record of an id counts
    }
    QString ontbreekt;
    for (CompPaar& p : paren) {
        for (int s = 0; s < 2; ++s) {
            // Ids are compared as numbers, not as text. A player who is not found gets an empty
            // name and number, and so ends up in the list of missing numbers as well.
            const auto it = perId.find(NbGetal(s == 0 ? p.id1 : p.id2));
            const QString naam = it == perId.end() ? QString() : NbNaam(*t, it->second);
            const QString nr = it == perId.end() ? QString() : t->waarde(it->second, QStringLiteral("bondsnummer")).trimmed();
            (s == 0 ? p.naam1 : p.naam2) = naam;
            (s == 0 ? p.bondsnr1 : p.bondsnr2) = nr;
        }
        if (p.bondsnr1.isEmpty()) ontbreekt += QStringLiteral("- ") + p.naam1 + u'\n';
        if (p.bondsnr2.isEmpty()) ontbreekt += QStringLiteral("- ") + p.naam2 + u'\n';
    }
    if (!ontbreekt.isEmpty()) {
        st.meldingen().waarschuwing(
            QStringLiteral("Van onderstaande spelers ontbreekt het (evt fictieve) NBB-nummer.\n"
                           "Geef ze in NBB alsnog een nummer en importeer de spelers in TLM. Herhaal daarna deze actie!\n"
                           "Er wordt nu afgebroken!\n\nSpelers met ontbrekend NBB-nr:\n") +
            ontbreekt);
        return false;
    }
    return true;
}

bool MaakParenRegels(Staat& st, const std::vector<CompPaar>& paren, QStringList& regels) {
    // Refreshes LedenTabel, from which the map below is built, so this call has to come first.
    modMDB::LeesLedenbestand(st);
    // Members of the collecting group of imported members, by federation number (first one counts).
    std::map<QString, QString> sleutelPerNr;
    // Rows and columns count from 1; column 2 holds the member key, 3 the group and 18 the
    // federation number. A member of another group is skipped even when the number would match.
    for (int r = 1; r <= st.LedenTabel.rijen(); ++r) {
        if (st.LedenTabel.waarde(r, 3) != u"Gr05-") continue;
        const QString nr = st.LedenTabel.waarde(r, 18).trimmed();
        if (!nr.isEmpty()) sleutelPerNr.emplace(NbBondsnr(nr), st.LedenTabel.waarde(r, 2).trimmed());
    }
    regels.clear();
    QString ontbreekt;
    int paarNr = 0;
    QString vorigeLijn;
    for (size_t i = 0; i < paren.size(); ++i) {
        const CompPaar& p = paren[i];
        paarNr = (i == 0 || p.lijn != vorigeLijn) ? 1 : paarNr + 1;
        vorigeLijn = p.lijn;
        QString sleutels[2];
        for (int s = 0; s < 2; ++s) {
            const QString nr = s == 0 ? p.bondsnr1 : p.bondsnr2;
            const auto it = nr.isEmpty() ? sleutelPerNr.end() : sleutelPerNr.find(NbBondsnr(nr));
            if (it != sleutelPerNr.end()) {
                sleutels[s] = it->second;
            } else {
                sleutels[s] = QString::number(st.OntbrekendId);
                ontbreekt += (s == 0 ? p.naam1 : p.naam2) + QStringLiteral("   NBBnr:") + nr + u'\n';
            }
        }
        regels << QChar(static_cast<char16_t>(64 + NbGetal(p.lijn))) + tlm::MetNullen(paarNr, 2) + u' ' + sleutels[0] +
                      QStringLiteral(" - ") + sleutels[1];
    }
    if (!ontbreekt.trimmed().isEmpty()) {
        st.meldingen().waarschuwing(
            QStringLiteral("De volgende speler(s) komen nog niet voor in het TLM-ledenbestand (Gr05-), die moet u eerst "
                           "importeren!\nEr wordt afgebroken!\n\n") +
            ontbreekt);
        return false;
    }
    return true;
}

QString DataMap(const Staat& st) { return st.NBBDataRoot.isEmpty() ? QString() : tlm::PadIn(st.NBBDataRoot, QStringLiteral("Data")); }

bool Akkoord(Staat& st, const QString& competitieEntry, const QString& rondeEntry) {
    const QString pad = CompetitiePad(DataMap(st), competitieEntry);
    if (competitieEntry.isEmpty() || rondeEntry.isEmpty() || pad.isEmpty()) {
        st.meldingen().waarschuwing(QStringLiteral("Kies eerst een competitie en een ronde."));
        return false;
    }
    const auto comp = st.omgeving.openAccess(pad);
    QString fout;
    std::vector<CompPaar> paren = LeesCompParen(*comp, rondeEntry, &fout);
    // Tested before the empty list, since an unreadable table gives no pairs either and would
    // otherwise be reported as a round without pairs.
    if (!fout.isEmpty()) {
        st.meldingen().waarschuwing(fout);
        return false;
    }
    if (paren.empty()) {
        st.meldingen().waarschuwing(QStringLiteral("In deze competitieronde zijn geen paren gevonden."));
        return false;
    }
    const auto leden = st.omgeving.openAccess(tlm::PadIn(DataMap(st), QStringLiteral("Members.mdb")));
    if (!LeesSpelerGegevens(st, *leden, paren)) return false;
    QStringList regels;
    if (!MaakParenRegels(st, paren, regels)) return false;
    // The handover happens only here, so after any failure above the lines and names of an earlier
    // choice are still in place.
    st.CompParenRegels = regels;
    st.GekozenNBBCompetitie = competitieEntry.left(40).trimmed();
    st.GekozenNBBRonde = rondeEntry.left(40).trimmed();
    st.FoutVlag = 0;
    return true;
}

}  // namespace seatora::modNBBComp
