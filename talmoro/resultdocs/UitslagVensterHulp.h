#pragma once
// What the result windows take from elsewhere: the dialogs they open (ranking session
// choice and notes, editorial text, club-list options) and the reader of an imported
// session's player-number file. The program gives its real ones; every call has a
// harmless default, so a test overrides only what it follows.
//
//     struct Hulp : UitslagVensterHulp {
//         void frmRedactieTXT(const QString& tekst) override { getoond = tekst; }
//         QString getoond;
//     } hulp;
//     frmToonVerzamelst venster(st, keuze, hulp);

#include "Tabellen.h"

#include <QString>

#include <functional>

namespace talmoro {
struct Staat;
}

class UitslagVensterHulp {
public:
    virtual ~UitslagVensterHulp() = default;
    // "Ophalen instellingen van de Ranking-sessie": sets RankCompl (0 when cancelled).
    virtual void diaRankSpecs(talmoro::Staat& st) { (void)st; }
    // The notes on ranking points.
    virtual void diaRankRekenOpm() {}
    // "Redactie-tekst": shows the editorial text for editing, printing and saving.
    virtual void frmRedactieTXT(const QString& tekst) {
        if (redactieTekst) redactieTekst(tekst);
    }
    // What frmRedactieTXT opens; the main window sets it.
    std::function<void(const QString&)> redactieTekst;
    // "Alternatieve uitslag-opties": the number of best pairs per club, 0 when cancelled.
    virtual int diaUitslagAltern() { return uitslagAltern ? uitslagAltern() : 3; }
    // What diaUitslagAltern opens; the main window sets it.
    std::function<int()> uitslagAltern;
    // Reads the active session's SpelersNBBnr.txt into `tabel`. False, after its own
    // warning, when the file is missing or a line lacks fields.
    [[nodiscard]] virtual bool LeesSpelersNBBnr(talmoro::Staat& st, talmoro::TekstTabel& tabel);
};

// "Rankpunten tonen" ticked or cleared: without a chosen ranking formula the ranking
// session is asked first and its formula chosen. True when the ranking points can be shown
// (the box stays ticked).
bool KiesRankVoorTonen(talmoro::Staat& st, UitslagVensterHulp& hulp, bool aangevinkt);

namespace UitslagTeksten {

// Caption beside the ranking box: "(Aant stand lijnen n)".
QString RankLabel(const talmoro::Staat& st);

}  // namespace UitslagTeksten
