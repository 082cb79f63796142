/*
 * Runs a seating program's readers on the club folder and on files handed to them, covering
 * sessions, schemas, drafts, exports and ranking settings. Each function builds a new Seatora,
 * which does the program's start, fills in the further folders or tables its reader needs, and
 * calls that reader. Results are read back from the state, since many of the readers return
 * nothing and mark a failure in FoutVlag. The collected messages go into every outcome.
 */
#include "Delen.h"

#include "Bestanden.h"
#include "FuzzHulp.h"
#include "Melding.h"
#include "Processen.h"
#include "Staat.h"
#include "modAfmeldlijst.h"
#include "modAlgemeen.h"
#include "modCTroutines.h"
#include "modBord.h"
#include "modConcept.h"
#include "modHoofdvenster.h"
#include "modMDB.h"
#include "modPliInstellingen.h"
#include "modPlintoOpzet.h"
#include "modRanking.h"
#include "modSchemas.h"
#include "modTerugNaarBord.h"

namespace fuzz::seatora {
namespace {

// The program as it stands after its start. omgeving is built with the two members above it and st
// with omgeving, so the order of declaration has to stay as it is.
struct Seatora {
    tlm::TestMeldingen meldingen;
    platform::TestProcessen processen;
    ::seatora::Omgeving omgeving{meldingen, processen};
    ::seatora::Staat st{omgeving};
    Seatora() {
        // Both folders are filled in before StartInstellingen, which gets nothing but the state to
        // work from.
        st.ProgrammaMap = Club();
        st.DataMap = Club();
        ::seatora::modAlgemeen::StartInstellingen(st);
    }
    // The pairs on the board: rows with "+" between two places.
    int paren() const {
        int n = 0;
        for (int r = 1; r <= st.BordTabel.N(); ++r) n += st.BordTabel(r, 4) == QStringLiteral("+") ? 1 : 0;
        return n;
    }
};

}  // namespace

Uitkomst Zitting() {
    Seatora s;
    ::seatora::modMDB::LeesZitdata(s.st);
    // Without session data the messages are the whole outcome: the settings below are not
    // reported.
    if (s.st.FoutVlag != 0) return Van(s.meldingen);
    Uitkomst u;
    const auto& st = s.st;
    const auto n = [](int v) { return QString::number(v); };
    Instellingen(u, QStringLiteral("Seatora"),
                 {{"TLMMAP", InClub(st.DataMap)}, {"ZITMAP", InClub(st.ZittingenMap)}, {"SPEMAP", InClub(st.SpelersMap)},
                  {"COMMAP", InClub(st.CompetitiesMap)}, {"WINMAP", InClub(st.DocumentenMap)}, {"ACTZIT", st.ActueleZitting},
                  {"ACTCOM", st.ActueleCompetitie}, {"ACTCRO", n(st.ActueleRonde)}, {"ACTCZI", n(st.ActueleRondeZitting)},
                  {"COMPET", n(st.IsCompetitie)}, {"INDIVI", n(st.IsIndividueel)}, {"CLUBNA", st.ClubNaam},
                  {"ZINFOF", st.ZitdataNaam}, {"ZSPEFI", st.SpelersNaam}, {"NEWPAGR", n(st.NieuwePaarGroepen)},
                  {"ZOD28UIT", n(st.ZOD28Uit)}, {"ODKEYS", st.OnderdrukSleutels},
                  {"KV1", st.KleurVolgordeLijnen}, {"KV2", st.KleurVolgordeGroepen}, {"STAOPH", n(st.StandaardOphaalBron)},
                  {"LBSAVE", st.GroepenKeuze}, {"LIJNINFO", n(st.ToonLijnInfo)}, {"AFML", st.AfmeldDocPad},
                  {"SPFT", n(st.SpelerLettertype)}, {"SPFTH", n(st.SpelerLettergrootte)}, {"MELDOPH", n(st.MeldingNaOphalen)},
                  {"TOONVTP", n(st.ToonVastTafelPaar)}, {"CLIENT", n(st.AfmeldadresModus)},
                  {"VERWLIJNSP", n(st.MenuVerwijderLijnSpelers)}, {"VULLIJNSP", n(st.MenuVulLijnSpelers)},
                  {"SPMELDNIET", n(st.MeldSpelersNiet)}, {"PLIMAKER", st.PlintoMaker}, {"PLISITE", st.PlintoSite}});
    u.aantallen[QStringLiteral("lijnen")] = s.st.LijnTabel.bovenRij();
    ::seatora::modMDB::LeesLedenbestand(s.st);
    u.aantallen[QStringLiteral("leden")] = s.st.LedenTabel.bovenRij();
    QStringList leden;
    for (int r = 1; r <= s.st.LedenTabel.bovenRij(); ++r) {
        QStringList velden;
        // Rows and columns count from 1, and empty fields are written too, so each line has the
        // same number of fields and can be compared place by place.
        for (int k = 1; k <= s.st.LedenTabel.bovenKolom(); ++k) velden << s.st.LedenTabel.waarde(r, k);
        leden << velden.join(u',');
    }
    u.waarden[QStringLiteral("leden")] = leden.join(u'|');
    ::seatora::modMDB::LeesZittingParen(s.st);
    // The pairs are counted on the board itself. After a failed reading the count is left out, so
    // a half-filled board is not taken for a result.
    if (s.st.FoutVlag == 0) u.aantallen[QStringLiteral("paren")] = s.paren();
    return Neem(u, s.meldingen);
}

Uitkomst Schemas() {
    Seatora s;
    ::seatora::modSchemas::LeesSchemasTxt(s.st);
    Uitkomst u;
    int n = 0;
    // The list can have empty places; these do not count as schemas.
    for (const QString& k : s.st.SchemaLijst) n += k.isEmpty() ? 0 : 1;
    u.aantallen[QStringLiteral("schemas")] = n;
    // The readers get the position in the list, so empty places are passed over and not removed: a
    // schema at place 5 is asked for as 5. The limit of 64 places bounds the time for a long list.
    for (int i = 0; i < s.st.SchemaLijst.size() && i < 64; ++i) {
        if (s.st.SchemaLijst[i].isEmpty()) continue;
        ::seatora::modSchemas::LeesSchemaTekst(s.st, 1, i);
        ::seatora::modCTroutines::LeesSchemaRondes(s.st, 1, i);
    }
    return Neem(u, s.meldingen);
}

Uitkomst Afmeldlijst(const QString& pad) {
    Seatora s;
    Uitkomst u;
    // The counts bear the same names as those that gemeen::Afmeldlijst gives in its plain mode,
    // and the same string of numbers goes in, so the two can be laid side by side.
    if (::seatora::modAfmeldlijst::LeesAfmeldlijst(s.st, pad, QStringLiteral("1,2,3,4,5,6,7,"))) {
        u.aantallen[QStringLiteral("bordregels")] = s.st.BordTabel.N();
        // The first entry is not a name: a table of 7 entries gives 6.
        u.aantallen[QStringLiteral("namen")] = static_cast<int>(s.st.LabelTekstTabel.size()) - 1;
        u.aantallen[QStringLiteral("ledengroepen")] = static_cast<int>(s.st.lstB.size());
    }
    return Neem(u, s.meldingen);
}

Uitkomst Concept(const QString& pad) {
    // The way "uit bewaard Concept" takes a concept: over a board that holds a seating, read,
    // its label numbers matched to the labels by name, drawn and checked.
    Seatora s;
    s.st.ConceptenMap = Pad(QStringLiteral("SeatiniConcepten"));
    // Six labels to match against, each a name filled out to 50 characters and followed by its
    // marked fields. Label 2 is "Speler2" with 43 spaces, then " #1#Gr01- #2#100002 #3#2". The
    // last number is the one that the board uses in "lbl2".
    for (int i = 1; i <= 6; ++i)
        s.st.lblN.push_back(afmelding::Naamlabel{(QStringLiteral("Speler") + QString::number(i)).leftJustified(50) +
                                                 QStringLiteral(" #1#Gr01- #2#") + QString::number(100000 + i) +
                                                 QStringLiteral(" #3#") + QString::number(i)});
    // Four rows for three pairs, so the last row has no players and the board is not full.
    s.st.BordTabel.maak(4);
    // Row p gets the labels 2p-1 and 2p: row 2 is place A2 with lbl3 and lbl4. In this way each of
    // the six labels is on the board exactly once.
    for (int p = 1; p <= 3; ++p) {
        s.st.BordTabel(p, 1) = QStringLiteral("A") + QString::number(p);
        s.st.BordTabel(p, 3) = QStringLiteral("lbl") + QString::number(2 * p - 1);
        s.st.BordTabel(p, 4) = QStringLiteral("+");
        s.st.BordTabel(p, 5) = QStringLiteral("lbl") + QString::number(2 * p);
    }
    // Column 7 holds the row's own number, in the row without players as well.
    for (int r = 1; r <= 4; ++r) s.st.BordTabel(r, 7) = QString::number(r);
    ::seatora::modBord::ToonDim(s.st);
    // In place before the two window routines below are called, so that a question for a file is
    // answered with pad and no window is needed.
    s.omgeving.kiesBestand = [&pad](const QString&, const QString&) { return pad; };
    ::seatora::modHoofdvenster::Opt_Click(s.st, 5);
    Uitkomst u;
    // Counted from the board after HaalParen has succeeded; otherwise the three pairs put there
    // above could be taken for those of the draft.
    if (::seatora::modHoofdvenster::HaalParen(s.st)) u.aantallen[QStringLiteral("paren")] = s.paren();
    return Neem(u, s.meldingen);
}

Uitkomst PlintoExport(const QString& pad) {
    Seatora s;
    Uitkomst u;
    // The seating comes back as one text with spaces between the places. Empty parts are skipped,
    // so a double space adds nothing: "3 1  2" counts as 3 places.
    if (const auto indeling = ::seatora::modTerugNaarBord::HaalNieuweIndeling(s.st, pad))
        u.aantallen[QStringLiteral("plaatsen")] = static_cast<int>(indeling->split(u' ', Qt::SkipEmptyParts).size());
    return Neem(u, s.meldingen);
}

Uitkomst RankingIni() {
    Seatora s;
    // Set after the start and before the first reading, because the readers below get only the
    // state and the name of the session.
    s.st.RankingMap = tlm::PadIn(Club(), QStringLiteral("Rankings"));
    const QString sessie = QStringLiteral("Demo ranking");
    Uitkomst u;
    Instellingen(u, QStringLiteral("Seatora"),
                 {{"COMPL", QString::number(::seatora::modRanking::RankingIniWaarde(s.st, sessie, QStringLiteral("COMPL=")))},
                  {"AANTR", QString::number(::seatora::modRanking::RankingIniWaarde(s.st, sessie, QStringLiteral("AANTR=")))}});
    // The optimiser's lines and member group of a ranking.
    int lijnen = -1;
    QString groep;
    // The values are reported even when the reading fails. lijnen starts at -1, so a COMPL of -1
    // shows that no number of lines was filled in.
    if (!::seatora::modPlintoOpzet::LeesRankingIni(s.st, sessie, lijnen, groep)) Reden(u, QStringLiteral("Ranking.ini"), QStringLiteral("niet gelezen"));
    Instellingen(u, QStringLiteral("Seatora Plinto"), {{"COMPL", QString::number(lijnen)}, {"LEDENBN", groep}});
    return Neem(u, s.meldingen);
}

Uitkomst TlmpliIni() {
    Seatora s;
    s.st.PlintoMap = tlm::PadIn(Club(), QStringLiteral("Plinto"));
    // The path is worked out from the state, so PlintoMap has to be filled first, and the load
    // below in turn relies on the path set here.
    s.st.OptInstellingenPad = ::seatora::modPliInstellingen::InstellingenPad(s.st);   // as the optimiser's window sets it
    Uitkomst u;
    const QString fout = ::seatora::modPliInstellingen::Load_TLMpliIniFile(s.st);
    // An error text does not end the run: the settings are still reported, with the values the
    // state holds after the attempt.
    if (!fout.isEmpty()) u.meldingen << fout;
    const auto& st = s.st;
    const auto n = [](int v) { return QString::number(v); };
    Instellingen(u, QStringLiteral("Seatora"),
                 {{"SAMP", n(st.AantalSamples)}, {"BATCHAAN", n(st.ToonOptimaliseerActies)}, {"PLILAAN", n(st.LogboekAan)},
                  {"PLILMOD", n(st.LogboekNiveau)}, {"PLIOPT", n(st.OptimaliseerWijze)}, {"DEFPRC", st.StandaardRankComp},
                  {"RTOVERN", n(st.RusttafelsVorigeRonden)}});
    return Neem(u, s.meldingen);
}

Uitkomst RankDim() {
    Seatora s;
    // The ranking sessions of the club, as Mappen.ini names them where they are in use.
    s.st.RankingMap = tlm::PadIn(Club(), QStringLiteral("Rankings"));
    ::seatora::modRanking::RankStaat rs;
    // The session is named in rs before the reading, as the call below is not given it separately.
    rs.sessie = QStringLiteral("Demo ranking");
    Uitkomst u;
    // The players are counted only after a successful reading; a failure shows in the messages and
    // by the lack of a count.
    if (::seatora::modRanking::LeesRankingDatabase(s.st, rs)) u.aantallen[QStringLiteral("spelers")] = static_cast<int>(rs.lstRanks.size());
    return Neem(u, s.meldingen);
}

}  // namespace fuzz::seatora
