/*
 * Feeds one file or folder at a time to readers that need no program state, and reports the
 * counts, values and messages that come out. The functions share nothing, so they can be called in
 * any order. A reader that fails leaves a message or a reason in the outcome. Afmeldlijst and Spvd
 * then still go on with their other readings, where the others stop or report what they have.
 */
#include "Delen.h"

#include "AfmeldlijstBestand.h"
#include "BigDealRun.h"
#include "FuzzHulp.h"
#include "LogAnalyse.h"
#include "Klok.h"
#include "Ontmoetingen.h"
#include "Rusttafels.h"
#include "Spelverdeling.h"
#include "Tekst.h"
#include "ZKDbestand.h"
#include "modAlg.h"
#include "modMeldingen.h"

#include <QDate>
#include <QFileInfo>

namespace fuzz::gemeen {

Uitkomst Afmeldlijst(const QByteArray& inhoud, const QString& pad) {
    Uitkomst u;
    const QString tekst = tlm::VanBestandBytes(inhoud);
    // The same text is read in both modes, each time into a new list, so nothing of the first
    // reading reaches the second. A failure in one mode adds its message and the other mode still
    // gets its turn.
    for (const bool adres : {false, true}) {
        afmelding::Afmeldlijst l;
        QString fout;
        if (!afmelding::LeesAfmeldlijstTekst(tekst, QStringLiteral("1,2,3,4,5,6,7,"), adres, l, &fout)) {
            u.meldingen << afmelding::AfmeldlijstLeesfout(pad, fout);
            continue;
        }
        afmelding::LijstMetBondsnummers(l.lstHulp);
        // The suffix keeps the two readings apart in aantallen; without it the second pass would
        // overwrite the counts of the first.
        const QString modus = adres ? QStringLiteral(" (afmeldadres)") : QString();
        u.aantallen[QStringLiteral("bordregels") + modus] = l.RE.bovenRij();
        // In the plain mode the first entry of the label table does not count as a name: 7 entries
        // give 6 names. The helper list of the other mode counts in full.
        u.aantallen[QStringLiteral("namen") + modus] =
            static_cast<int>(adres ? l.lstHulp.size() : l.AfmeldLabelTabel.size() - 1);
        u.aantallen[QStringLiteral("ledengroepen") + modus] = static_cast<int>(l.lstB.size());
    }
    return u;
}

Uitkomst Meldingen(const QString& pad) {
    Uitkomst u;
    for (const auto optie : {afmelding::DatumOptie::A, afmelding::DatumOptie::B, afmelding::DatumOptie::C}) {
        // As the programs take the fetched file: its line ends mended in place, then read.
        afmelding::AfmeldGegevens g;
        QString fout;
        // The day is fixed, so the choice of notices by date does not change with the day of the
        // run.
        const auto gelezen = afmelding::modAlg::MeldingenInlezen(g, pad, optie, QDate(2026, 12, 1), &fout);
        // Leaving at the first option that fails gives one reason for the file instead of three.
        if (gelezen == afmelding::modAlg::Inlezing::Onleesbaar || gelezen == afmelding::modAlg::Inlezing::Ontbreekt) {
            Reden(u, pad, fout.isEmpty() ? QStringLiteral("niet gelezen") : fout);
            return u;
        }
        // The notices of the coming week as the window lists them, and every notice of the file.
        if (optie == afmelding::DatumOptie::A) u.aantallen[QStringLiteral("meldingen deze week")] = static_cast<int>(g.lstA.size());
        // Option C alone gets past this line, so its count stands under its own name beside that
        // of option A, and each unreadable line is reported once.
        if (optie != afmelding::DatumOptie::C) continue;
        u.aantallen[QStringLiteral("meldingen")] = static_cast<int>(g.lstA.size());
        for (const int r : g.OnleesbareRegels)
            Reden(u, QStringLiteral("afmeldingen"), QStringLiteral("regel ") + QString::number(r) + QStringLiteral(" kan niet worden gelezen"));
    }
    return u;
}

Uitkomst Rusttafel(const QString& rondeMap) {
    Uitkomst u;
    rusttafels::Tabel t;
    QString fout;
    // The first entry of cellen is not a pair: 9 entries give 8 pairs, and an empty table gives 0
    // rather than -1.
    if (!rusttafels::LeesRusttafel(rondeMap, QStringLiteral("A"), t, &fout)) u.meldingen << fout;
    else u.aantallen[QStringLiteral("paren")] = std::max(static_cast<int>(t.cellen.size()) - 1, 0);
    return u;
}

Uitkomst Tikset(const QString& pad) {
    Uitkomst u;
    QStringList onbruikbaar;
    const tikkora::Tikset t = tikkora::LeesTikset(pad, &onbruikbaar);
    Instellingen(u, QStringLiteral("Tikkora"),
                 {{"RONDE", t.ronde}, {"ALARM", t.alarm}, {"PAUZE", t.pauze}, {"GELUID", QString::number(t.geluid)}});
    // Unusable values do not stop the reading: the settings are reported as they came back, and
    // all rejected values go into one message, which is left out when it is empty.
    const QString bericht = tikkora::OnbruikbaarBericht(pad, onbruikbaar);
    if (!bericht.isEmpty()) u.meldingen << bericht;
    return u;
}

Uitkomst BigDealIni(const QString& map) {
    Uitkomst u;
    Instellingen(u, QStringLiteral("BigDeal"), {{"FORMATS", tlm::modBigDealRun::LeesBigDealFormaat(map)}});
    return u;
}

Uitkomst Kruisor(const QString& pad) {
    Uitkomst u;
    const auto lijst = kruisor::LeesSchemaLijst(pad);
    // A file that cannot be read gives a reason and no count; one that is read but holds no
    // schemas gives a count of 0.
    if (!lijst) {
        Reden(u, pad, QStringLiteral("het schemabestand kan niet worden gelezen"));
        return u;
    }
    u.aantallen[QStringLiteral("schemas")] = static_cast<int>(lijst->size());
    // Only the first eight schemas are worked out, which bounds the time a long list can take; the
    // count above is still that of the whole list.
    for (int i = 0; i < lijst->size() && i < 8; ++i) {
        const auto r = kruisor::LeesRonderegels(kruisor::HaalRonderegels(pad, lijst->at(i)));
        if (!r.fout.isEmpty()) Reden(u, pad, r.fout);
        // The number of pairs comes from the file, so it is bounded before the calculation: 64
        // pairs are still worked out, 0 or 65 are not. The result is dropped.
        if (r.aantalParen > 0 && r.aantalParen <= 64)
            kruisor::BerekenOntmoetingen(r.ontmoetingen, {kruisor::Paren(r.aantalParen)}, r.aantalParen);
    }
    return u;
}

Uitkomst Testlog(const QString& pad) {
    Uitkomst u;
    QString fout;
    const auto log = LogAnalyse::LeesTestlog(pad, &fout);
    if (!log) {
        u.meldingen << fout;
        return u;
    }
    u.aantallen[QStringLiteral("regels")] = static_cast<int>(log->List2.size());
    // The time of each line is worked out and dropped, so that every line of the log passes
    // through RegelTijd.
    for (const QString& r : log->List2) LogAnalyse::RegelTijd(r);
    return u;
}

Uitkomst Zkd(const QString& pad) {
    Uitkomst u;
    tlm::ZkdInhoud z;
    QString fout;
    if (!tlm::LeesZkdBestand(pad, z, &fout)) {
        u.meldingen << fout;
        return u;
    }
    // Skipped parts do not fail the file: each gives a reason, and the boards that were read are
    // still counted.
    for (const QString& o : z.overgeslagen) Reden(u, pad, o);
    u.aantallen[QStringLiteral("spellen")] = static_cast<int>(z.borden.size());
    return u;
}

Uitkomst Spvd(const QString& pad) {
    Uitkomst u;
    QString fout;
    if (const auto b = tlm::LeesSPVDbestand(pad, &fout)) {
        u.aantallen[QStringLiteral("spellen")] = static_cast<int>(b->size());
        QStringList rijen;
        // The fields of a board are joined by commas and the boards by bars, which puts the whole
        // file in one value that can be compared.
        for (const QStringList& r : *b) rijen << r.join(u',');
        u.waarden[QStringLiteral("spellen")] = rijen.join(u'|');
    } else {
        u.meldingen << fout;
    }
    // A second reading of the same file, record by record. It runs whether or not the first
    // succeeded, and a bad record gives a reason with its line number while the others go on.
    if (const auto r = tlm::LeesSPVDrecords(pad, &fout)) {
        for (const auto& rec : *r)
            if (!rec.fout.isEmpty()) Reden(u, pad, QStringLiteral("regel ") + QString::number(rec.regel) + QStringLiteral(": ") + rec.fout);
    } else {
        u.meldingen << fout;
    }
    // Boards 3 to 36 asked of the file: only for the fuzzer, which looks for crashes here.
    static_cast<void>(tlm::LeesSPVDbestand(pad, {3, 34}));
    // The deal folder of a session, with the session's line table beside it.
    const QString map = QFileInfo(pad).path();
    // The line table is looked for one level above the deal folder: for S/D/f.txt the folder is
    // S/D and the table S/Zitdata.txt.
    if (!tlm::LeesSpelverdMap(map, QFileInfo(map).path() + QStringLiteral("/Zitdata.txt"), &fout)) u.meldingen << fout;
    return u;
}

}  // namespace fuzz::gemeen
