/*
 * Runs the main program's readers on files in a demo club and gathers what they make of them in a
 * Uitkomst: counts in aantallen, texts in waarden and messages in meldingen. Functions that need
 * program state build a new TalmoroStaat, so nothing read in one call stays in memory for the
 * next; only the files on disk are shared. Readers that need a session first choose one with
 * KiesZitting, and the competition readers first run fuzz::CompStand on the same state. Van
 * returns the messages alone, while Neem adds them to a result already filled.
 */
#include "Delen.h"

#include "FuzzHulp.h"
#include "Ledenbestand.h"
#include "Scorebriefjes.h"
#include "TalmoroHulp.h"
#include "modAlgemeen_Spelers.h"
#include "modAlgemeen_Spellen.h"
#include "modBWSzitting.h"
#include "modCompGrid.h"
#include "modCompStandLijst.h"
#include "modCtrImport.h"
#include "modHaalSchemadata.h"
#include "modHoofdvenster.h"
#include "modIndivStand.h"
#include "modLocaties.h"
#include "modLogboek.h"
#include "modLogos.h"
#include "modMaakBWS.h"
#include "modMonitor.h"
#include "modOntmoetingen.h"
#include "modPercRaden.h"
#include "modRankSpecs.h"
#include "modSvReverse.h"
#include "modTIgroepen.h"
#include "modZitData.h"
#include "modZitDefaults.h"

#include <QDir>

#include <algorithm>

namespace fuzz::talmoro {

namespace {
// The call is qualified because this overload hides the one in fuzz, which takes the message
// collector and not the state.
Uitkomst Van(const TalmoroStaat& t) { return fuzz::Van(t.env.meldingen); }
// Hands back the caller's own u by reference; the functions below return Uitkomst by value, so it
// is copied before their local goes away.
Uitkomst& Neem(Uitkomst& u, const TalmoroStaat& t) { return fuzz::Neem(u, t.env.meldingen); }
}  // namespace

// Copies a test session from the source tree into the club under another name. TLM_BRONMAP must be
// a string literal, since it is joined to the path at compile time.
void TestZitting(const QString& bron, const QString& naam) {
    const QString doel = Club() + QStringLiteral("/Zittingen/") + naam;
    // A folder that is already there is kept as it stands, so repeated calls cost no copying, but
    // changes made in it also stay.
    if (QDir(doel).exists()) return;
    KopieerMap(QStringLiteral(TLM_BRONMAP "/talmoro/scoring/testdata/") + bron, doel);
}

// Makes the result of one session and writes down what the score table then holds, so that two
// runs can be compared on content and not just on messages.
Uitkomst Zitting(const QString& zitting) {
    TalmoroStaat t;
    Uitkomst u;
    // The leading colons are needed: inside fuzz::talmoro a plain talmoro:: would name this
    // namespace. If the choice fails the count is left out, yet the result is still made.
    if (::talmoro::KiesZitting(t.st, zitting)) u.aantallen[QStringLiteral("lijnen")] = t.st.LijnTabel.bovenRij();
    ZittingUitslag(t.st, zitting);
    // What the result was made of: each contract read (field 12) and its score (fields 5, 6).
    QStringList contracten;
    const auto& s = t.st.ScoreTabel;
    for (int l = 0; l <= s.bovenLijn(); ++l)
        for (int b = 0; b <= s.bovenSpel(); ++b)
            for (int r = 0; r <= s.bovenPaar(); ++r)
                if (!s.waarde(l, b, r, 12).isEmpty())
                    contracten << QStringLiteral("%1/%2/%3 %4 %5%6").arg(l).arg(b).arg(r).arg(s.waarde(l, b, r, 12), s.waarde(l, b, r, 5),
                                                                           s.waarde(l, b, r, 6));
    u.aantallen[QStringLiteral("contracten in de scoretabel")] = static_cast<int>(contracten.size());
    u.waarden[QStringLiteral("contracten en scores")] = contracten.join(u'|');
    return Neem(u, t);
}

// Reads the program's settings and lists them as name and value pairs; numbers pass through n
// because every value must be a text.
Uitkomst Instellingen() {
    TalmoroStaat t;
    modAlgemeen::LeesInstellingen(t.st);
    Uitkomst u;
    const auto& st = t.st;
    const auto n = [](int v) { return QString::number(v); };
    // Qualified, since the function being defined here has the same name and would hide the
    // helper.
    fuzz::Instellingen(u, QStringLiteral("Talmoro"),
                       {{"CLUBN", st.ClubNaam}, {"KNOPRT", n(st.KnopRT)}, {"RANKAAN", n(st.RankAan)}, {"MAKEPDF", n(st.MaakPDF)},
                        {"TLMUSS", n(st.TLMussAan)}, {"BWSOK1", n(st.BWSok1)}, {"BWSOK2", n(st.BWSok2)}, {"MINBWS", n(st.MinBWS)},
                        {"RANKDEC", n(st.RankDecimalen)}, {"COMPE", n(st.CompetitieModus)}, {"QVEXE", st.ScoreviaExe},
                        {"DFIMPG", st.StandaardImportGroep}, {"DEFSCH", st.StandaardSchema}, {"ODKEYS", st.OnderdrukCodes},
                        {"GBPRMERK", st.GBPrinterMerk}, {"BCSEXE", st.BCSexe}});
    return Neem(u, t);
}

// Runs the program's own reading for its messages, then reads the raw fields once more for the
// content to report.
Uitkomst Leden() {
    TalmoroStaat t;
    modHoofdvenster::LeesSpelersEnGroepen(t.st);
    Uitkomst u;
    if (const auto velden = tlm::LeesLedenVelden(t.st.SpelersMap)) {
        u.aantallen[QStringLiteral("leden")] = static_cast<int>(velden->size());
        QStringList leden;
        // Fields are joined by commas and members by bars: records (1, A) and (2, B) become
        // "1,A|2,B". Nothing is escaped, so a comma inside a field looks like a separator.
        for (const QStringList& v : *velden) leden << v.join(u',');
        u.waarden[QStringLiteral("leden")] = leden.join(u'|');
    } else Reden(u, t.st.SpelersMap + QStringLiteral("/TLMspelers.txt"), QStringLiteral("niet gelezen"));
    return Neem(u, t);
}

// Reports messages only; the groups themselves stay in the state and are dropped with it.
Uitkomst Groepen() {
    TalmoroStaat t;
    modHoofdvenster::LeesGroepen(t.st);
    return Van(t);
}

Uitkomst Schemas() {
    TalmoroStaat t;
    Uitkomst u;
    if (modHaalSchemadata::LeesSchemaIndex(t.st)) {
        int n = 0;
        // The fixed limit keeps the loop at numbers 0 to 3999, however high MaxSchemaNr is.
        for (int i = 0; i <= t.st.MaxSchemaNr && i < 4000; ++i) {
            // Empty entries are skipped before n goes up, so gaps in the numbering are not
            // counted.
            if (t.st.SchemaIndex.value(i).isEmpty()) continue;
            // Every schema counted; the rounds of the first 64 read.
            if (++n > 64) continue;
            // A schema that fails gives a reason and the loop goes on. With 70 filled entries, 64
            // have their rounds read and n still ends at 70.
            if (!modHaalSchemadata::LeesSchemaRondes(t.st, 1, i))
                Reden(u, t.st.SchemaBestand, QStringLiteral("schema ") + QString::number(i) + QStringLiteral(" niet gelezen"));
        }
        u.aantallen[QStringLiteral("schemas")] = n;
    } else {
        Reden(u, t.st.SchemaBestand, QStringLiteral("niet gelezen"));
    }
    // Stands outside the if, so a session result is made even when the index could not be read.
    ZittingUitslag(t.st, QStringLiteral("Demo dinsdag"));
    return Neem(u, t);
}

Uitkomst CompStand() {
    TalmoroStaat t;
    fuzz::CompStand(t.st);
    return Van(t);
}

// Loads the competition standing first, then reads MinZit.txt into that same state.
Uitkomst MinZit() {
    TalmoroStaat t;
    fuzz::CompStand(t.st);
    Uitkomst u;
    if (!modCompGrid::LeesMinZit(t.st)) Reden(u, QStringLiteral("MinZit.txt"), QStringLiteral("niet gelezen"));
    return Neem(u, t);
}

Uitkomst PromDegr() {
    TalmoroStaat t;
    fuzz::CompStand(t.st);
    Uitkomst u;
    // The count comes from splitting PromDegrString, which is looked at only after a successful
    // read.
    if (modComp::LeesPromDegr(t.st)) u.aantallen[QStringLiteral("lijnen")] = static_cast<int>(modCompStandLijst::LeesLijnPromDegr(t.st.PromDegrString).size());
    else Reden(u, QStringLiteral("PromDegr.txt"), QStringLiteral("niet gelezen"));
    return Neem(u, t);
}

Uitkomst Rondedata() {
    TalmoroStaat t;
    fuzz::CompStand(t.st);
    // Both competition settings are put in place after the standing is loaded and before MaakPaden
    // gets the state.
    t.st.CompetitieModus = 1;
    t.st.optKiesComp = 1;
    Uitkomst u;
    // The round data is read only if the paths could be made; if either step fails, just the
    // messages remain.
    if (modHoofdvenster::MaakPaden(t.st, QString()) && modZitData::LeesRondedata(t.st)) {
        u.aantallen[QStringLiteral("lijnen")] = t.st.LijnTabel.bovenRij();
        // Takes the highest number in column 3 over rows 1 to bovenRij: values 12, 14 and 9 give
        // 14. Starting from 0 means an empty table gives 0 and a negative value never counts. This
        // is done before LeesSpelersParen gets the state.
        t.st.MaxParen = 0;
        for (int i = 1; i <= t.st.LijnTabel.bovenRij(); ++i)
            t.st.MaxParen = std::max(t.st.MaxParen, tlm::GeheelDeel(tlm::Val(t.st.LijnTabel.waarde(i, 3))));
        // A pairs file that does not fit is shown by the reader.
        static_cast<void>(modZitDefaults::LeesSpelersParen(t.st));
    }
    return Neem(u, t);
}

// Calls the same reader twice on one state, with both switches off and then with both on; only the
// first call hands back a report.
Uitkomst PercRa() {
    TalmoroStaat t;
    Uitkomst u;
    if (::talmoro::KiesZitting(t.st, QStringLiteral("Demo dinsdag"))) {
        modPercRaden::Uitkomst gelezen;
        modPercRaden::HaalParenEnUitslag(t.st, false, false, nullptr, &gelezen);
        // The records passed over are the window's to tell.
        if (gelezen.overgeslagen > 0)
            Reden(u, modPercRaden::PercRaPad(t.st), QString::number(gelezen.overgeslagen) + QStringLiteral(" records overgeslagen"));
        modPercRaden::HaalParenEnUitslag(t.st, true, true);
    }
    return Neem(u, t);
}

// Reads with both switches on from the start and reports why no ranking came out, then reads the
// percentages of single pairs.
Uitkomst PercZitLos() {
    TalmoroStaat t;
    Uitkomst u;
    if (::talmoro::KiesZitting(t.st, QStringLiteral("Demo dinsdag"))) {
        modPercRaden::Uitkomst gelezen;
        modPercRaden::HaalParenEnUitslag(t.st, true, true, nullptr, &gelezen);
        // The window says why it ranks nothing.
        if (!gelezen.uitslagFout.isEmpty()) Reden(u, QStringLiteral("PercZit.txt"), gelezen.uitslagFout);
        // Pair numbers 1 to 8 are tried on each line, whatever number of pairs the line has; the
        // answers are not kept.
        for (int l = 1; l <= t.st.LijnTabel.bovenRij(); ++l)
            for (int p = 1; p <= 8; ++p) Scorebriefjes::Lees_Zitperc(t.st, l, p);
    }
    return Neem(u, t);
}

// Needs no program state, so a failed read is told by the reason added here and not by collected
// messages.
Uitkomst OntmIni(const QString& pad) {
    modOntmoetingen::Instellingen inst;
    Uitkomst u;
    if (!modOntmoetingen::LeesInstellingen(pad, inst)) {
        Reden(u, pad, QStringLiteral("niet gelezen"));
        return u;
    }
    fuzz::Instellingen(u, QStringLiteral("Talmoro"), {{"OPTIE", QString::number(inst.soort)}, {"sleutels", inst.sleutels.join(u'|')}});
    return u;
}

Uitkomst SvReverseIni() {
    TalmoroStaat t;
    const auto s = modSvReverse::LeesSiteInstellingen(t.st);
    Uitkomst u;
    fuzz::Instellingen(u, QStringLiteral("Talmoro"), {{"SITEDOMEIN", s.domein}, {"SITEACCOUNT", s.account}});
    return Neem(u, t);
}

// The cast selects the double version of QString::number, which writes six significant digits:
// 0.3333333 is reported as 0.333333, so smaller differences do not show.
Uitkomst RankingIni() {
    TalmoroStaat t;
    const auto r = modRankSpecs::LeesRankingIni(t.st, QStringLiteral("Demo ranking"));
    Uitkomst u;
    fuzz::Instellingen(u, QStringLiteral("Talmoro"),
                       {{"COMPL", QString::number(r.COMPL)}, {"CTSP", QString::number(static_cast<double>(r.CTSP))},
                        {"CTSB", QString::number(static_cast<double>(r.CTSB))}, {"REKW", QString::number(r.REKW)}});
    return Neem(u, t);
}

// The session result is made between the two reads, so LeesSpelSplitsingen works on a state that
// already went through ZittingUitslag.
Uitkomst RankFormules() {
    TalmoroStaat t;
    modAlgemeen::LeesRankFormules(t.st);
    ZittingUitslag(t.st, QStringLiteral("Demo dinsdag"));
    modAlgemeen::LeesSpelSplitsingen(t.st);
    return Van(t);
}

Uitkomst Spelverdelingen() {
    TalmoroStaat t;
    Uitkomst u;
    if (::talmoro::KiesZitting(t.st, QStringLiteral("Demo dinsdag"))) {
        // LeesStatus tells the caller; the file's own readers name what they refuse. Line A,
        // as the result window of the line reads it.
        t.st.UitvLijn = 1;
        static_cast<void>(modAlgemeen::LeesSpelverdelingen(t.st));
        // The monitor's own reading: the boards it marks, and each board's hands.
        modMonitor::HaalLijnSpelvNrs(t.st, 1);
        // Thirty-one board numbers are tried, 0 included, whether or not HaalLijnSpelvNrs marked
        // them.
        for (int spel = 0; spel <= 30; ++spel) modMonitor::LeesSpelverdeling(t.st, 1, spel);
    }
    return Neem(u, t);
}

// Imports without and then with butler on one state, so the second pass meets whatever the first
// left there. Lines are split only after an import that succeeded.
Uitkomst Stepbridge() {
    TalmoroStaat t;
    for (const bool butler : {false, true})
        if (modIndivStand::ImporteerStepZittingen(t.st, butler, true))
            modIndivStand::SplitsStepLijnen(t.st, QStringLiteral("Zomer online 1"));
    return Van(t);
}

Uitkomst Locaties(const QString& pad) {
    TalmoroStaat t;
    Uitkomst u;
    // The records that could not be read are the caller's to tell.
    const auto l = modLocaties::LeesLocaties(t.st, pad);
    for (const int r : l.overgeslagen) Reden(u, pad, QStringLiteral("record ") + QString::number(r) + QStringLiteral(" niet gelezen"));
    // A missing file leaves the count out, which keeps it apart from a file that is there but
    // holds no records.
    if (l.bestaat) u.aantallen[QStringLiteral("locaties")] = l.records;
    return Neem(u, t);
}

// The count is always given, so a file without usable lines shows as 0 next to the reasons for its
// unreadable ones.
Uitkomst LogoInfo(const QString& pad) {
    Uitkomst u;
    const auto l = modLogos::LeesLogoInfo(pad);
    for (const int r : l.onleesbaarNr) Reden(u, pad, QStringLiteral("regel ") + QString::number(r) + QStringLiteral(" niet gelezen"));
    u.aantallen[QStringLiteral("logos")] = static_cast<int>(l.regels.size());
    return u;
}

Uitkomst GBopm(const QString& pad, const QString& alg) {
    TalmoroStaat t;
    // They show what they refuse.
    static_cast<void>(modAlgemeen::LeesGBopm(t.st, pad));
    static_cast<void>(modAlgemeen::LeesGBopmAlg(t.st, alg));
    return Van(t);
}

Uitkomst Logboek(const QString& pad) {
    Uitkomst u;
    // Answers true on every call, so the readers are never told to stop early.
    const auto verder = [](long, long) { return true; };
    QString fout;
    const auto open = ::talmoro::modLogboek::LeesOpeningen(pad, verder, &fout);
    if (open) {
        u.aantallen[QStringLiteral("openingen")] = static_cast<int>(open->regels.size());
        // Only the first four openings are followed up, which bounds the work when a log has
        // thousands of them.
        for (int i = 0; i < open->regels.size() && i < 4; ++i) {
            // Each opening is turned into a choice, and the log is read again for the contracts of
            // that choice. An empty answer is passed over without a reason.
            const auto k = ::talmoro::modLogboek::KeuzeUitRegel(open->regels[i], open->bestandsregels);
            if (const auto z = ::talmoro::modLogboek::LeesLogContracten(pad, k, verder))
                ::talmoro::modLogboek::NietGetoondTekst(*z, QStringLiteral("BMProlog.log"));
        }
    } else {
        Reden(u, pad, fout);
    }
    // Only a crash counts here: the answers are dropped on purpose.
    static_cast<void>(modCtrImport::LeesLogLijnen(pad));
    return u;
}

// Puts the groups file through both of its readers and then adds the outcome of a session. That
// session is always "Demo dinsdag", whatever folder is passed in.
Uitkomst TIgroepen(const QString& zittingMap) {
    Uitkomst u;
    QString fout;
    // The groups window says why it shows them empty.
    if (!modTIgroepen::Lees(zittingMap + QStringLiteral("/TIgr.txt"), &fout)) u.meldingen << fout;
    ::talmoro::modMaakBWS::LeesTIgroepen(zittingMap);
    u += Zitting(QStringLiteral("Demo dinsdag"));
    return u;
}

// Imports the file twice into one state: first with the default choice and no session chosen, then
// with both options on and a session chosen. Without the session the second import is skipped.
Uitkomst Bws(const QString& pad) {
    TalmoroStaat t;
    modBWSzitting::ImportKeuze k;
    // Only a crash counts here: the answers are dropped on purpose.
    static_cast<void>(modBWSzitting::HaalBWSzittingOp(t.st, pad, k));
    k.customParen = true;
    k.contractModus = true;
    if (::talmoro::KiesZitting(t.st, QStringLiteral("Demo dinsdag"))) static_cast<void>(modBWSzitting::HaalBWSzittingOp(t.st, pad, k));
    return Van(t);
}

}  // namespace fuzz::talmoro
