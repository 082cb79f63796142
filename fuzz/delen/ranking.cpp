/*
 * Starts the ranking program on the club folder with one demo session and runs its calculation on
 * files handed to it. Each entry point builds a Ranking, whose constructor reads the settings,
 * members and ranking data and already fills the outcome u. Result files in another format are
 * first converted by a reader, and the points are then calculated from the file that left behind.
 * The method uitkomst closes each run, joining u to the messages.
 */
#include "Delen.h"

#include "FuzzHulp.h"
#include "Bestanden.h"
#include "Melding.h"
#include "RankStaat.h"
#include "modAlgemeen.h"
#include "modBereken.h"
#include "modFederatie.h"
#include "modLijnSwitch.h"
#include "modRKacties.h"

namespace fuzz::ranking {
namespace {

namespace rk = ::ranking;

// One started session: collector, state and outcome together. The collector is declared first
// because st is built with it.
struct Ranking {
    tlm::TestMeldingen meldingen;
    rk::RankStaat st{meldingen};
    Uitkomst u;
    bool gestart = false;
    Ranking() {
        // Leaving here keeps gestart false and u empty: without the folder settings no members and
        // no settings are reported.
        if (!rk::modAlgemeen::LeesMappenIni(st, Club())) return;
        // As the main window sets it.
        st.RankingsMap = tlm::PadIn(st.ProgrammaMap, QStringLiteral("Rankings"));
        rk::modAlgemeen::LeesSpelerHoofdbestand(st);
        // The members as the ranking knows them: key, name, group, federation number.
        QStringList leden;
        // The index is the member's key and runs alike through the names, groups and numbers.
        // Empty names are skipped without shifting the keys: names at 3 and 7 give lines that
        // start with 3 and 7.
        for (size_t k = 0; k < st.SpelerNamen.size(); ++k)
            if (!st.SpelerNamen[k].isEmpty())
                leden << QString::number(k) + u',' + st.SpelerNamen[k] + u',' + st.SpelerGroepen[k] + u',' + st.SpelerNBBnrs[k];
        u.waarden[QStringLiteral("leden (ranking)")] = leden.join(u'|');
        // As the main window reads it.
        st.RanksIniPad = tlm::PadIn(st.ProgrammaMap, QStringLiteral("Ranks.ini"));
        rk::modAlgemeen::LeesRanksIni(st);
        // LeesRankingIni is given only the state, so the paths of the session have to be in it
        // first.
        rk::modAlgemeen::MaakSessiePaden(st, QStringLiteral("Demo ranking"));
        rk::modAlgemeen::LeesRankingIni(st);
        const auto n = [](int v) { return QString::number(v); };
        // QString::number keeps six significant digits, which hides the rounding of a float: 0.1
        // shows as 0.1 and not as 0.100000001.
        const auto g = [](float v) { return QString::number(static_cast<double>(v)); };
        Instellingen(u, QStringLiteral("Ranking"),
                     {{"TLMMAP", InClub(st.ProgrammaMap)}, {"SPEMAP", InClub(st.SpelersMap)}, {"ZITMAP", InClub(st.ZittingenMap)},
                      {"COMMAP", InClub(st.CompsMap)}, {"ACTZIT", st.ActieveZitting}, {"INDIVI", n(st.IndivSchema)},
                      {"CLUBNA", st.ClubNaam}, {"NEWPAGR", n(st.ParenPerGroep)}, {"TLMPDF", InClub(st.PdfMap)},
                      {"WIN2PDF", n(st.Win2PdfAan)}, {"MAAKPDF", n(st.MaakPDF)}, {"PDFAUTO", n(st.PDFauto)},
                      {"RANKDEC", n(st.RankDecimalen)}, {"ZOD28UIT", n(st.ZOD28Uit)}, {"WINMAP", InClub(st.DocumentenMap)},
                      {"RCINDEX", n(st.RankSessieIndex)}, {"RCNAAM", st.RankSessieNaam},
                      {"COMPL", n(st.AantalCompLijnen)}, {"CTSP", g(st.TopScoreParen)}, {"CTSB", g(st.TopScoreButler)},
                      {"CTSV", g(st.TopScoreViertallen)}, {"AANTR", n(st.AantalLaatsteScores)}, {"REKW", n(st.RekenWijze)},
                      {"KIESC", n(st.UitslagBron)}, {"LZINDEX", n(st.LosseZittingIndex)}, {"CCINDEX", n(st.CompIndex)},
                      {"CRINDEX", n(st.CompRondeIndex)}, {"CZINDEX", n(st.CompZittingIndex)}, {"TXTKL", n(st.TxtKl)},
                      {"LEDENB", n(st.LedenGroepIndex)}, {"LEDENBN", st.LedenGroepNaam}, {"KAMPA", n(st.KampioenAlleLijnen)},
                      {"LZNAAM", st.LosseZittingNaam}, {"overig", st.RankingIniOverig.join(u'|')}});
        QString fout;
        // Becomes true only here, as the last step, so it stands for a start in which both the
        // folder settings and RankDim.txt were read. A failure leaves its reason beside the
        // settings already reported.
        gestart = rk::modRKacties::LeesRankDim(st, &fout);
        if (!gestart) Reden(u, QStringLiteral("RankDim.txt"), fout);
    }
    // The three steps of the calculation on a percentages file; the store's column is
    // computed but the session's table is not written.
    void punten(const QString& pad) {
        rk::modBereken::Uitslag uitslag;
        // Without a table of lines there is nothing to calculate: no count is set, and the steps
        // below are not run.
        if (!rk::modBereken::MaakLijnTabel(st, pad, 2, 4, uitslag)) return;
        u.aantallen[QStringLiteral("paren")] = static_cast<int>(uitslag.lijst.size());
        rk::modBereken::BerekenPunten(st, uitslag, rk::modBereken::Parameters{});
        rk::modBereken::ToonTekst(st, uitslag);
        // Works from the path and not from uitslag, so it goes to the file apart from the steps
        // above.
        rk::modBereken::ZitParen(pad, 1);
    }
    Uitkomst uitkomst() { return Neem(u, meldingen); }
};

}  // namespace

Uitkomst Sessie() {
    Ranking r;
    // The averages need the data of RankDim.txt; when that was not read, the outcome is what the
    // constructor reported.
    if (r.gestart) rk::modRKacties::BerekenGemiddelden(r.st, 6);
    return r.uitkomst();
}

Uitkomst Uitslag(const QString& pad) {
    Ranking r;
    r.punten(pad);
    return r.uitkomst();
}

Uitkomst FederatieXml(const QString& pad) {
    Ranking r;
    rk::modFederatie::LeesXmlKop(pad);
    // The calculation does not get the XML file but the file at TussenPad, so it may run only
    // after LeesXmlUitslag has succeeded. The head read above has no say in this.
    if (rk::modFederatie::LeesXmlUitslag(r.st, pad)) r.punten(rk::modFederatie::TussenPad(r.st, pad));
    return r.uitkomst();
}

Uitkomst Zod28(const QString& pad) {
    Ranking r;
    // The same route as for the XML file: convert first, then calculate from the file at
    // TussenPad.
    if (rk::modFederatie::LeesZOD28Uitslag(r.st, pad)) r.punten(rk::modFederatie::TussenPad(r.st, pad));
    return r.uitkomst();
}

Uitkomst LijnSwitch() {
    Ranking r;
    // The path comes from the state that the constructor filled, which is why this entry point
    // takes no file.
    const auto o = rk::modLijnSwitch::Lees(r.st, r.st.RankZitPaPad, nullptr);
    if (o.gelezen) r.u.aantallen[QStringLiteral("records")] = static_cast<int>(o.entries.size());
    else Reden(r.u, r.st.RankZitPaPad, QStringLiteral("niet gelezen"));
    return r.uitkomst();
}

}  // namespace fuzz::ranking
