/*
 * Reads the settings, members and partner file of the absence site's script maker, and builds
 * scripts from the last two. Webkalo reports settings from three ini files, while WebkaloLeden and
 * WebkaloPartners each fill a ScriptInvoer with their own part and leave the rest at its defaults.
 * The scripts are built only to exercise the code; what comes back is counts, values and messages.
 */
#include "Delen.h"

#include "FuzzHulp.h"
#include "Ledenbestand.h"
#include "modInstellingen.h"
#include "modMaakSript.h"

namespace fuzz::absence {

// The header settings go from one reader to the next: IniKop.ini fills kop, and the moment's file
// is then read with it. The header values are reported after both reads.
Uitkomst Webkalo(const QString& map) {
    const auto s = ::webkalo::modInstellingen::LeesAfmScriptIni(map + QStringLiteral("/AfmScript.ini"));
    ::webkalo::KopInstellingen kop;
    ::webkalo::modInstellingen::LeesIniKop(map + QStringLiteral("/IniKop.ini"), kop);
    const auto m = ::webkalo::modInstellingen::LeesMomentIni(map + QStringLiteral("/dinsdag-avond.ini"), kop);
    Uitkomst u;
    const auto n = [](int v) { return QString::number(v); };
    QStringList emails;
    // The numbers are made into one text, so 3 and 7 are reported as "3,7".
    for (int i : m.actEmails) emails << n(i);
    // Line ends within the addresses become bars, so two addresses stay on one line as "a|b". This
    // is done on a copy, because replace changes the string it is called on.
    Instellingen(u, QStringLiteral("Webkalo"),
                 {{"SPEELDAG", n(s.speeldag)}, {"CLUBNAAM", s.clubnaam}, {"TOONINVAL", n(s.toonInvallers)},
                  {"KOPVAKBR", n(kop.kopvakbr)}, {"KOPVAKHO", n(kop.kopvakho)}, {"KOPTEKST", kop.koptekst},
                  {"KOPFONT", kop.kopfont}, {"KOPKLEUR", n(kop.kopkleur)}, {"KOPHOOGI", n(kop.kophoogi)},
                  {"KOPHOOG", n(kop.kophoog)}, {"KOPVET", n(kop.kopvet)}, {"KOPBACK", n(kop.kopback)},
                  {"KOPVERTI", n(kop.kopverti)}, {"KOPVERT", n(kop.kopvert)}, {"TEKSTLO", kop.tekstlo},
                  {"TEKSTRO", kop.tekstro}, {"LOGOFILE", kop.logofile}, {"LOGOMARGE", n(kop.logomarge)},
                  {"LOGOJN", n(kop.logojn)}, {"VAN", m.van}, {"TOT", n(m.tot)}, {"CHK1", n(m.chk1)}, {"CHK2", n(m.chk2)},
                  {"CHKPOOK", n(m.chkPook)}, {"CONTPERS", m.contactpersoon}, {"TXTB2A", m.vakken[0]},
                  {"TXTB2B", m.vakken[1]}, {"TXTB2C", m.vakken[2]}, {"TXTB2D", m.vakken[3]}, {"EINDTIJD", m.eindtijd},
                  {"EADRESSEN", QString(m.adressen).replace(QStringLiteral("\r\n"), QStringLiteral("|"))},
                  {"ACTEMAILS", emails.join(u',')}, {"DAGEN", m.dagen}, {"LEDENBEST", m.ledenBest},
                  {"PARTNERBEST", m.partnerBest}, {"TOONPARTNER", n(m.toonPartner)}});
    return u;
}

Uitkomst WebkaloLeden(const QString& spelerMap) {
    Uitkomst u;
    QString fout;
    const auto velden = ::webkalo::modMaakSript::LeesLeden(spelerMap, &fout);
    // The reader's own text is the only thing reported on failure; the count is left out, which
    // differs from a register with 0 members.
    if (!velden) {
        u.meldingen << fout;
        return u;
    }
    u.aantallen[QStringLiteral("leden")] = static_cast<int>(velden->size());
    // The groups are drawn from the members just read and then used to pick the members again, so
    // the list is never out of step with the register.
    const QStringList groepen = ::webkalo::modMaakSript::VulGroepenlijst(*velden);
    ::webkalo::ScriptInvoer in;
    in.leden = ::webkalo::modMaakSript::LeesGroepsleden(*velden, groepen, true);
    ::webkalo::modMaakSript::ToonLedenlijst(in.leden, 10);
    ::webkalo::modMaakSript::BouwScript(in);
    return u;
}

Uitkomst WebkaloPartners(const QString& pad) {
    QString fout;
    const auto gelezen = ::webkalo::modMaakSript::LeesPartnerbestand(pad, &fout);
    if (!gelezen) {
        Uitkomst u;
        u.meldingen << fout;
        return u;
    }
    // Refers to the list inside gelezen, which therefore has to live until the count at the end.
    const QStringList& paren = *gelezen;
    ::webkalo::ScriptInvoer in;
    // The pair list goes in with partners switched on and no members, so this script is built from
    // the partner file alone.
    in.toonPartner = 1;
    in.parenlijst = paren;
    ::webkalo::modMaakSript::ZoekPartner(paren, QStringLiteral("100001"));
    ::webkalo::modMaakSript::BouwScript(in);
    Uitkomst u;
    u.aantallen[QStringLiteral("paren")] = static_cast<int>(paren.size());
    return u;
}

}  // namespace fuzz::absence
