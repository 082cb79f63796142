#include "CompVensters.h"

#include "Staat.h"
#include "UitslagVensterHulp.h"
#include "frmCompWijz.h"
#include "frmMain.h"
#include "frmMainUitslag.h"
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
