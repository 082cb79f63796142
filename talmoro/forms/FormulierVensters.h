#pragma once
// The print windows of the session's paper that the main window opens by name:
//   "frmContractBriefjes"  modal, "Print Contractformulieren ..." (and the guide cards)
//   "frmZitDeelnemers"     modal, "Deelnemerslijsten ..."
//   "frmInvulBriefjes"     modal, "Print persoonlijke SCORE-formulieren..." of the guide cards
// and the score slip windows and PDF run of the slip options window:
//
//     if (OpenFormulierVenster(f, st, naam)) return true;        // in the window opener
//     m_scorebriefVensters = MaakScorebriefjesVensters(*this);   // the slip options window's hooks

#include <QString>

#include <memory>

class QWidget;
class ScorebriefjesVensters;
namespace modPdfUitvoer {
class PdfBronnen;
}

namespace talmoro {
class frmMain;
struct Staat;
}
namespace tlm {
class Printerkeuze;
}

// Opens window `naam`; false when it is not one of these windows.
bool OpenFormulierVenster(talmoro::frmMain& f, talmoro::Staat& st, const QString& naam);

// The score slips of every line with the standard options, for the batch run of the
// results step (kinds "C" and "CR").
std::unique_ptr<modPdfUitvoer::PdfBronnen> BatchScorebriefBronnen(talmoro::Staat& st);

// The contract forms window, shown modally on `ouder` (the guide-card window calls this too).
void ToonContractBriefjes(talmoro::Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder);

// The personal score forms window, shown modally on `ouder`: the guide-card windows call
// this after their silent run filled GBRondeBijzonderheden and GBLeentafels, with their
// selection in GBSelectie.
void ToonInvulBriefjes(talmoro::Staat& st, tlm::Printerkeuze& keuze, QWidget* ouder);

// The slip options window's hooks: pair and individual slip windows and the PDF run of
// kinds "C" and "CR" (one PDF per line, without a dialog).
// The main window's printer choice and ranking dialogs are taken when a window opens.
std::unique_ptr<ScorebriefjesVensters> MaakScorebriefjesVensters(talmoro::frmMain& f);
