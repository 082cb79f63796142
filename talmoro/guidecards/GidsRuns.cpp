/*
 * Carries out the guide-card runs: printing, PDF, the score-form lists and a view of the first
 * sheet, each over a drawing function handed in by the caller. Checks come first; then a document
 * is wrapped around the drawing and given to the printer, the PDF writer or the view. The shared
 * state links the runs: ScoreformulierModus turns the print run into a silent drawing, and
 * LeesStatus is set to 1 at several of the points where a run stops.
 */
#include "GidsRuns.h"

#include "Document.h"
#include "FormulierVoorbeeld.h"
#include "Melding.h"
#include "Opnamevlak.h"
#include "Printen.h"
#include "Staat.h"
#include "frmToonGB.h"
#include "modGidsbriefjes.h"
#include "modZitData.h"

#include <QPrinter>

bool ElkBladEigenTaak(const QString& printerNaam, const QString& merk) {
    // The test for an empty word is needed because every text contains the empty one. The word
    // "abc" is found in "Kantoor ABC 2"; a setting of blanks matches no printer.
    const QString woord = merk.trimmed().toUpper();
    return !woord.isEmpty() && printerNaam.toUpper().contains(woord);
}

QString GidsLijnenZonderSchema(const talmoro::Staat& st, const QString& wat) {
    std::vector<int> lijnen;
    for (int l = 1; l <= st.GBSelectie.bovenRij(); ++l)
        for (int p = 1; p <= st.GBSelectie.bovenKolom(); ++p)
            if (st.GBSelectie(l, p) == 1) {
                lijnen.push_back(l);
                // One selected card is enough; going on would list the line again for each further
                // card.
                break;
            }
    return modZitData::LijnenZonderSchema(st, lijnen, wat);
}

namespace {

// Said, and true, when a line with a selected card has no schema: nothing is made then.
bool ZegLijnZonderSchema(talmoro::Staat& st, const QString& wat) {
    const QString melding = GidsLijnenZonderSchema(st, wat);
    if (melding.isEmpty()) return false;
    st.LeesStatus = 1;
    st.meldingen().waarschuwing(melding);
    return true;
}

}  // namespace

void GidsPrintRun(talmoro::Staat& st, tlm::Printerkeuze& keuze, const GidsTekening& teken) {
    if (st.ScoreformulierModus != 1 && ZegLijnZonderSchema(st, QStringLiteral("gidsbriefjes"))) return;
    // In this mode the schemas were already checked by GidsScoreformRun, before it set the mode.
    if (st.ScoreformulierModus == 1) {
        tlm::Opnamevlak onzichtbaar;  // nothing of it is seen
        teken(onzichtbaar);
        return;
    }
    // Without a printer nothing is asked first.
    if (!keuze.heeftPrinter()) {
        st.LeesStatus = 1;
        st.meldingen().waarschuwing(tlm::kGeenPrinterTekst);
        return;
    }
    if (!st.meldingen().vraagOKAnnuleren(QStringLiteral("U gaat ") + QString::number(modGidsbriefjes::AantalGeselecteerd(st)) +
                                         QStringLiteral(" gidsbriefjes afdrukken...")))
        return;
    tlm::StroomDocument doc(tlm::Paginaformaat::A4(), [&](tlm::Tekenvlak& v) { teken(v); });
    st.LeesStatus = 0;
    QPrinter printer;
    printer.setDocName(QStringLiteral("Gidsbriefjes"));
    // The dialog first: which printer decides whether each sheet is a job of its own.
    tlm::Paginabereik bereik{0, 0};
    if (!keuze.kies(printer, {1, 2, true}, bereik)) {
        st.LeesStatus = 1;
        return;
    }
    tlm::Printopdracht opdracht;
    opdracht.dialoog = false;
    opdracht.documentnaam = QStringLiteral("Gidsbriefjes");
    // Asked after the dialog, because another printer may have been chosen there; 1 gives each
    // sheet its own job, 0 sets no limit.
    opdracht.maxPerKeer = ElkBladEigenTaak(keuze.printerNaam(printer), st.GBPrinterMerk) ? 1 : 0;
    const auto r = tlm::Print(doc, printer, keuze, opdracht);
    if (r.uitkomst == tlm::Printuitkomst::Geannuleerd) st.LeesStatus = 1;
    else if (r.uitkomst == tlm::Printuitkomst::Mislukt) st.meldingen().waarschuwing(r.fout);
}

QString GidsPdfRun(talmoro::Staat& st, const GidsTekening& teken) {
    if (modGidsbriefjes::AantalGeselecteerd(st) == 0) {
        st.meldingen().waarschuwing(QStringLiteral("Er is geen gidsbriefje geselecteerd."));
        return QString();
    }
    if (ZegLijnZonderSchema(st, QStringLiteral("gidsbriefjes"))) return QString();
    tlm::StroomDocument doc(tlm::Paginaformaat::A4(), [&](tlm::Tekenvlak& v) { teken(v); });
    return FormulierPdfMaken(st, doc, QStringLiteral("Gidsbriefjes opslaan als PDF"),
                             FormulierPdfVoorstel(st, QStringLiteral("_Gidsbriefjes"), QString()), QStringLiteral("Gidsbriefjes"),
                             QStringLiteral("De gidsbriefjes staan in het PDF-bestand:"));
}

void GidsScoreformRun(talmoro::Staat& st, const std::function<void()>& printRun,
                      const std::function<void()>& openInvulBriefjes) {
    if (ZegLijnZonderSchema(st, QStringLiteral("scoreformulieren"))) return;
    st.ScoreformulierModus = 1;
    st.GBRondeBijzonderheden.clear();
    st.GBLeentafels.clear();
    // The mode must be set and the lists emptied before this call, since the drawing fills them.
    // The mode goes back to 0 after the window has been opened, so that step still finds it at 1.
    printRun();
    if (openInvulBriefjes) openInvulBriefjes();
    st.ScoreformulierModus = 0;
}

void GidsToonEersteBlad(const GidsTekening& eersteBlad, QWidget* ouder, const std::function<void(QDialog&)>& toon) {
    // Document and view live on the stack, so toon must be finished with the view when it returns.
    tlm::FunctieDocument doc(1, tlm::Paginaformaat::A4(), [&](tlm::Tekenvlak& v, int) { eersteBlad(v); });
    frmToonGB view(doc, ouder);
    if (toon) toon(view);
    else view.exec();
}
