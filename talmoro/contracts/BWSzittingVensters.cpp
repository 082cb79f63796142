/*
 * Turns a window name into its action: three names show a dialog modally, which lives on the stack
 * until its branch returns, and two run a job directly. True means that the name was recognised;
 * how the dialog or job ended is not passed on.
 */
#include "BWSzittingVensters.h"

#include "frmBWSzitting.h"
#include "diaNBBacties.h"
#include "frmMain.h"
#include "modNBB4ZitIndeling.h"
#include "modSpelvNaarBWS.h"

#include <QInputDialog>

bool OpenBWSzittingVenster(talmoro::frmMain& f, talmoro::Staat& st, const QString& naam) {
    if (naam == u"frmBWSzitting") {
        talmoro::frmBWSzitting venster(st, false, &f);
        f.toonModaal(venster);
        return true;
    }
    if (naam == u"diaNBBacties") {
        talmoro::diaNBBacties venster(st, &f);
        f.toonModaal(venster);
        return true;
    }
    if (naam == u"diaImpExpMap") {
        talmoro::diaImpExpMap venster(st, &f);
        f.toonModaal(venster);
        return true;
    }
    if (naam == u"modSpelvNaarBWS") {
        // Several matching databases: the user picks one from a list.
        talmoro::modSpelvNaarBWS::SpelvNaarNBB4(st, [&f](const QString& vraag, const QStringList& paden) {
            // Cancelling gives an empty string, whichever path was highlighted; the list takes no
            // typed text.
            bool ok = false;
            const QString k = QInputDialog::getItem(&f, QStringLiteral("BWS-bestand kiezen"), vraag, paden, 0, false, &ok);
            return ok ? k : QString();
        });
        return true;
    }
    if (naam == u"modNBB4ZitIndeling") {
        modNBB4ZitIndeling::MaakNbbcrBestand(st);
        return true;
    }
    return false;
}
