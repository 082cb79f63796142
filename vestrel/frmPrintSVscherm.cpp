/*
 * Works out the print layout once, builds the preview from it and hands the sheet window that
 * preview plus a callback that makes the print document on demand.
 */
#include "frmPrintSVscherm.h"

#include "Spelbladvenster.h"
#include "Staat.h"

namespace vestrel {

frmPrintSVscherm::frmPrintSVscherm(Staat& st, const QString& lijnKeuze, tlm::Printerkeuze& keuze, QWidget* ouder) {
    afdruk = spelverdelingprint::BepaalAfdruk(st, st.PerHandModus, lijnKeuze);
    voorbeeld = spelverdelingprint::Voorbeeld(st, afdruk);
    // The callback keeps its own copy of the layout but only refers to `st`, which must outlive
    // the window.
    const spelverdelingprint::Afdruk a = afdruk;
    venster = std::make_unique<tlm::Spelbladvenster>(
        *voorbeeld, [&st, a] { return spelverdelingprint::Printdocument(st, a); }, keuze, true, ouder);
    venster->setWindowTitle(QStringLiteral("Afdrukvoorbeeld spelverdeling"));
    venster->zetMeldingen(st.meldingen, st.Titel);
    // Left so by a failure before: nothing to show or print.
    venster->zetAantalBladen(st.BackupStatus == 1 ? 0 : afdruk.AantalBladen);
}

frmPrintSVscherm::~frmPrintSVscherm() = default;

}  // namespace vestrel
