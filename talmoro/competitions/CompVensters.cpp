#include "CompVensters.h"

#include "Bestanden.h"
#include "Melding.h"
#include "Staat.h"
#include "UitslagVensterHulp.h"
#include "frmCompWijz.h"
#include "frmMain.h"
#include "frmMainUitslag.h"
#include "modComp.h"
#include "modCompstand.h"

#include <QPointer>

namespace {
// The open correction window: a rebuild under it would replace the grid it shows and
// later saves.
QPointer<frmCompWijz>& OpenCompWijz() {
    static QPointer<frmCompWijz> open;
    return open;
}
}  // namespace

void SluitCompVenster(const QString& naam) {
    if (naam == u"frmCompWijz" && OpenCompWijz()) OpenCompWijz()->close();
}

bool OpenCompVenster(talmoro::frmMain& f, talmoro::Staat& st, const QString& naam) {
    if (naam != u"frmCompWijz") return false;
    QPointer<frmCompWijz>& open = OpenCompWijz();
    if (open) {
        open->show();
        open->raise();
        open->activateWindow();
        return true;
    }
    frmMainUitslag::cmdCompZitPercNaarBest_Click(st, f.uitslagVensters());
    modCompstand::BouwCompOverzicht(st);
    // A pair without players stops the overview (its message is shown): nothing to correct.
    if (!st.CorrectieTabelVolledig) return true;
    // A marks file that does not read: a standing without its BUM, TNM and corrections would
    // promote the wrong pairs, and closing the window would write over the file.
    if (const auto ronde = modComp::ActieveRondeMap(st)) {
        const auto marks = modCompstand::LeesBumsBestand(tlm::PadIn(*ronde, QStringLiteral("CompBums.txt")));
        if (marks.uitkomst == modCompstand::BumsLezing::Beschadigd) {
            st.LeesStatus = 1;
            st.CorrectieTabelVolledig = false;  // no standing is made from the overview either
            st.meldingen().waarschuwing(modCompstand::BumsFoutTekst(marks));
            return true;
        }
    }
    auto* venster = new frmCompWijz(st, f.printerkeuze(), &f);
    venster->setAttribute(Qt::WA_DeleteOnClose);
    venster->toonModaal = f.toonModaal;
    venster->ToonRedactieTekst = [&f](const QString& tekst) { f.uitslagHulp().frmRedactieTXT(tekst); };
    open = venster;
    if (st.PDFauto == 1) return true;  // loaded for the batch run, not shown
    venster->setWindowFlag(Qt::Window);
    venster->show();
    return true;
}
