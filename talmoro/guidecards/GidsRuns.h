#pragma once
// The runs behind the buttons of both guide-card windows, over a drawing of all cards
// (`teken` draws every selected card, sheet after sheet) or of the first sheet.

#include <QString>
#include <functional>

class QDialog;
class QWidget;
namespace talmoro {
struct Staat;
}
namespace tlm {
class Printerkeuze;
class Tekenvlak;
}  // namespace tlm

using GidsTekening = std::function<void(tlm::Tekenvlak&)>;

// Whether a printer gets each sheet as a print job of its own: its name, in capitals, holds
// the printer-make word of the settings (an empty word: no printer).
bool ElkBladEigenTaak(const QString& printerNaam, const QString& merk);
// The lines with a selected card that have no schema, said as modZitData::LijnenZonderSchema
// ("Lijn B heeft nog geen schema."); empty when none. The runs below say it and make nothing.
QString GidsLijnenZonderSchema(const talmoro::Staat& st, const QString& wat);
// "Print alle geselecteerde (groene) gidsbriefjes ...": says so when the computer has no
// printer; else asks "U gaat n gidsbriefjes afdrukken...", shows the printer dialog
// (LeesStatus 1 when cancelled) and prints every sheet, one job a sheet on a printer whose
// name holds GBPrinterMerk. In score-form mode it asks nothing and draws the cards where nobody sees them, which
// fills the score-form lists.
void GidsPrintRun(talmoro::Staat& st, tlm::Printerkeuze& keuze, const GidsTekening& teken);
// "PDF maken ...": every selected card as a PDF file, for a club without a printer or to print
// elsewhere: asks where to save it (the session's date and "_Gidsbriefjes" in the PDF folder),
// writes it and says where it went. The path written; empty when cancelled or not written (said).
[[nodiscard]] QString GidsPdfRun(talmoro::Staat& st, const GidsTekening& teken);
// "Print persoonlijke SCORE-formulieren...": the silent run, then the score-form window.
void GidsScoreformRun(talmoro::Staat& st, const std::function<void()>& printRun,
                      const std::function<void()>& openInvulBriefjes);
// "Toon 1e printblad": the first sheet in the view window, shown by `toon`.
void GidsToonEersteBlad(const GidsTekening& eersteBlad, QWidget* ouder, const std::function<void(QDialog&)>& toon);
