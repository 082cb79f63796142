/*
 * Runs a member administration's readers on the club folder and on single import files. Leden
 * needs the whole program and builds a Rosterix for it, which reads the folder settings and sets
 * the paths. The other functions call readers that work from a path or a text, and so do without
 * that state. Whole member lists go into the outcome as one value beside their count.
 */
#include "Delen.h"

#include "FuzzHulp.h"
#include "Melding.h"
#include "Processen.h"
#include "Register.h"
#include "Staat.h"
#include "Tekst.h"
#include "modImportNBB.h"
#include "modLeden.h"
#include "modParen.h"
#include "modRev.h"

namespace fuzz::rosterix {
namespace {

namespace rx = ::rosterix;

// The order of the members matters: omgeving is built with the collector, register and processes
// above it, and st with omgeving. Moved up, either would be handed objects that are not built yet.
struct Rosterix {
    tlm::TestMeldingen meldingen;
    platform::GeheugenRegister register_;
    platform::TestProcessen processen;
    rx::Omgeving omgeving{meldingen, register_, processen};
    rx::Staat st{omgeving};
    bool gestart = false;
    Rosterix() {
        gestart = rx::modLeden::LeesMappenIni(st, Club() + QStringLiteral("/Mappen.ini"));
        // The paths follow from the folders just read, so they are set only when that reading
        // succeeded.
        if (gestart) rx::modLeden::ZetPaden(st);
    }
};

}  // namespace

Uitkomst Leden() {
    Rosterix r;
    if (!r.gestart) return Van(r.meldingen);
    Uitkomst u;
    rx::modLeden::LeesSpAdmIni(r.st);
    const auto& st = r.st;
    const auto n = [](int v) { return QString::number(v); };
    Instellingen(u, QStringLiteral("Rosterix"),
                 {{"TLMMAP", InClub(st.ProgrammaMap)}, {"APPEXE", st.AppExeNaam}, {"ZITMAP", InClub(st.ZittingenMap)},
                  {"ADMMAP", InClub(st.AdminMap)}, {"INDMAP", InClub(st.IndMap)}, {"SPEMAP", InClub(st.SpelerMap)},
                  {"COMMAP", InClub(st.CompsMap)}, {"DFIMPG", st.ImportGroep}, {"WINMAP", InClub(st.DocumentenMap)},
                  {"ODKEYS", st.OnderdrukCodes}, {"NEWPAGR", n(st.NieuwePaarGroepen)}, {"ZOD28UIT", n(st.ZOD28Uit)},
                  {"OPTIND", n(st.OptieIndex)}, {"LOSTGR", n(st.LaatsteGroep)}});
    // The settings are already in u, so a member file that is refused costs only the list, its
    // count and the group names.
    if (rx::modLeden::LeesSpelerHoofdbestand(r.st)) {
        u.aantallen[QStringLiteral("leden")] = static_cast<int>(r.st.SpelerTabel.size());
        QStringList leden;
        for (const rx::Rij& rij : r.st.SpelerTabel) {
            QStringList velden;
            // Columns 1 to 18 are all written, empty ones as well, so a field keeps its place in
            // the line: an empty second column gives "x,,y".
            for (int c = 1; c <= 18; ++c) velden << rij[c];
            leden << velden.join(u',');
        }
        u.waarden[QStringLiteral("leden")] = leden.join(u'|');
        rx::modLeden::LeesGroepNamen(r.st);
    }
    return Neem(u, r.meldingen);
}

Uitkomst Paren(const QString& pad) {
    Uitkomst u;
    const auto g = rx::modParen::LeesParenBestand(pad);
    // A fault does not stop the count: the reason and the number of pairs that came back are
    // reported together.
    if (!g.fout.isEmpty()) Reden(u, pad, g.fout);
    u.aantallen[QStringLiteral("paren")] = static_cast<int>(g.paren.size());
    return u;
}

Uitkomst RevSpelers(const QString& pad) {
    Uitkomst u;
    const auto z = rx::modRev::LeesZittingSpelers(pad);
    // Here it is the one or the other: with a fault no players are counted.
    if (!z.fout.isEmpty()) Reden(u, pad, z.fout);
    else u.aantallen[QStringLiteral("spelers")] = static_cast<int>(z.spelers.size());
    return u;
}

Uitkomst LedenCsv(const QString& pad) {
    Uitkomst u;
    const auto tekst = tlm::LeesTekstBestand(pad);
    // The text has to be tested first: the second half looks into it, and runs only when there is
    // one.
    if (!tekst || !rx::modImportNBB::IsLedenCsv(*tekst)) {
        Reden(u, pad, QStringLiteral("geen ledenbestand"));
        return u;
    }
    // Read with all choices off and then with all on. A failure gives a reason in either pass, but
    // only the list with everything on is reported.
    for (const bool alles : {false, true}) {
        QStringList items;
        if (!rx::modImportNBB::LeesLedenCsv(*tekst, rx::modImportNBB::Keuzes{alles, alles, alles}, items))
            Reden(u, pad, QStringLiteral("niet gelezen"));
        else if (alles) {
            u.aantallen[QStringLiteral("leden")] = static_cast<int>(items.size());
            u.waarden[QStringLiteral("leden")] = items.join(u'|');
        }
    }
    return u;
}

Uitkomst LedenXml(const QString& pad) {
    Uitkomst u;
    const auto tekst = tlm::LeesTekstBestand(pad);
    // A file that could not be loaded ends here with an empty outcome, without a reason.
    if (!tekst) return u;
    const auto soort = rx::modImportNBB::SoortXml(*tekst);
    QString naam;
    if (soort == rx::modImportNBB::XmlSoort::Geen) Reden(u, pad, QStringLiteral("geen ledenbestand"));
    // The kind that was recognised comes first, then both known kinds, so each converter also gets
    // files that are not its own. For a file of kind NBBR3 the passes are NBBR3, NBBR3 and NBBR4.
    for (const auto s : {soort, rx::modImportNBB::XmlSoort::NBBR3, rx::modImportNBB::XmlSoort::NBBR4}) {
        if (s == rx::modImportNBB::XmlSoort::Geen) continue;
        const auto csv = rx::modImportNBB::XmlNaarCsv(pad, s, naam);
        // Conversions to a kind other than the recognised one are run and dropped. If no kind was
        // recognised, both converters still run and neither is reported.
        if (s != soort) continue;
        if (!csv) Reden(u, pad, QStringLiteral("niet gelezen"));
        else {
            u.aantallen[QStringLiteral("leden")] = static_cast<int>(csv->size());
            u.waarden[QStringLiteral("leden")] = csv->join(u'|');
        }
    }
    return u;
}

}  // namespace fuzz::rosterix
