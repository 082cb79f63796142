#pragma once
// The main window's road from "Zittinguitslag" to a session result, without the window
// itself: checks, the pair corrections of a single session, reading and scoring the
// contracts, the combination tables, the result sheet of the chosen line or top-integral
// group, and the final pass that rewrites the session result file for every line.
// The windows it opens are reached through UitslagVensters.

namespace talmoro {
struct Staat;
}

namespace frmMainUitslag {

// What the result action opens or changes in the main window. The main window gives its
// real windows; every call has an empty default so tests override only what they follow.
class UitslagVensters {
public:
    virtual ~UitslagVensters() = default;
    virtual void toonVerzamelst() {}           // frmToonVerzamelst, modal
    virtual void laadVerzamelstVerborgen() {}  // frmToonVerzamelst loaded hidden (PDFauto)
    virtual void toonVerzamelstTI() {}         // frmToonVerzamelst_TI, modal
    virtual void toonUitslagNZ() {}            // frmUitslagNZ, not modal
    virtual void cmdOKUitsl_Click() {}         // back to the step buttons
    virtual void zetBezig(bool /*bezig*/) {}   // hourglass and main window disabled
    virtual void toonScorekaart() {}           // frmToonSckrt, modal
    virtual void toonZitCorr() {}              // frmZitCorr, modal
};

// The session result action (cmdZittingUitslag_Click). LeesStatus 1 after a refusal or a
// failed contract read. The chosen line is UitvLijn (kept by the line combo's handler).
void cmdZittingUitslag_Click(talmoro::Staat& st, UitslagVensters& vensters);

// The session result file holds the kind of result that is set: the top-integral group
// (`topIntegraal`, the lines of TIlijnen, every line with pairs when empty) or each line's
// own. When the file holds the other kind it is made anew at once, with no window, as the
// result action makes it (LeesStatus 1 after a refusal, said by the action). True when the
// file holds the kind set (or is not there: a session without a result yet, or without
// contracts, or an individual one); false, after a warning naming the file and the kind it
// still holds, when it could not be made. The state (UitvLijn, TopIntegraal, chkUitslag_TI,
// TIlijnen, AlleenBerekenen) is as it was.
[[nodiscard]] bool ZetUitslagSoort(talmoro::Staat& st, UitslagVensters& vensters, bool topIntegraal);

// The score-card action (cmdToonScorekrt_Click): reads and scores the contracts of the
// chosen line (or of the top-integral group) and opens the score cards.
void cmdToonScorekrt_Click(talmoro::Staat& st, UitslagVensters& vensters);

// The corrections action (cmdZitCorr_Click): the session result without a window, the
// corrections window, and the session result again with the new corrections.
void cmdZitCorr_Click(talmoro::Staat& st, UitslagVensters& vensters);

// The competition file action (cmdCompZitPercNaarBest_Click): the session result of every
// line (or the top-integral group once) with the session result file written.
void cmdCompZitPercNaarBest_Click(talmoro::Staat& st, UitslagVensters& vensters);

// ZitCorrecties from PercZitGecorr.txt of the active single session ("" without one). False,
// with LeesStatus 1 and a warning naming the file and the line (none while UitslagStil), when
// the file is there but does not read whole: no result is made from part of the corrections.
[[nodiscard]] bool LeesZitCorrecties(talmoro::Staat& st);

// TIparenPerLijn, TIparen and TIaantalParen from the lines in TIlijnen.
void BouwTIparen(talmoro::Staat& st);

// UitvLijn from the first entry of cmbDummy (the first line with pairs).
void ZetUitvLijnUitDummy(talmoro::Staat& st);

// Computes combination table ctLijn: scores its contracts, totals them per round and side
// into CTspecsTabel fields 11..14 and finds each line's board group per round (fields 7
// and 8). LeesStatus 0, 1 when its specifications could not be loaded, 9 with a warning on
// any other failure. TopCombitafel is its matchpoint top (0 with Butler imps).
void BerekenCTtafels(talmoro::Staat& st, int ctLijn);

}  // namespace frmMainUitslag
