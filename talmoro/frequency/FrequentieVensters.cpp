/*
 * Turns a window name into an open window, and hands the result windows' helper a callback for the
 * alternative result options. Modal windows are local objects that live as long as f.toonModaal
 * runs; the session result is allocated, stays open after the return and deletes itself on
 * closing.
 */
#include "FrequentieVensters.h"

#include "Staat.h"
#include "UitslagVensterHulp.h"
#include "diaUitslagAltern.h"
#include "frmAlphalijst.h"
#include "frmCompIndInst.h"
#include "frmFQSmain.h"
#include "frmMain.h"
#include "frmUitslagNZ.h"

bool OpenFrequentieVenster(talmoro::frmMain& f, talmoro::Staat& st, const QString& naam) {
    if (naam == u"frmFQSmain") {
        frmFQSmain venster(st, f.printerkeuze(), &f);
        venster.toonModaal = f.toonModaal;
        f.toonModaal(venster);
        return true;
    }
    if (naam == u"frmCompIndInst") {
        frmCompIndInst venster(st, f.printerkeuze(), &f.opener(), &f);
        venster.toonModaal = f.toonModaal;
        f.toonModaal(venster);
        return true;
    }
    if (naam == u"frmUitslagNZ") {
        // A new result replaces the one still open: it reads the session result anew.
        if (auto* oud = f.findChild<frmUitslagNZ*>(QString(), Qt::FindDirectChildrenOnly)) {
            // Deletion waits for the event loop, so the old window is detached first; otherwise a
            // next findChild could still find it.
            oud->setParent(nullptr);
            oud->close();
            oud->deleteLater();
        }
        auto* venster = new frmUitslagNZ(st, f.printerkeuze(), &f);
        venster->toonModaal = f.toonModaal;
        venster->setAttribute(Qt::WA_DeleteOnClose);
        venster->show();
        return true;
    }
    if (naam == u"frmAlphalijst") {
        frmAlphalijst venster(st, f.printerkeuze(), &f);
        f.toonModaal(venster);
        return true;
    }
    return false;
}

void VerbindResultaatlijsten(talmoro::frmMain& f, talmoro::Staat& st, UitslagVensterHulp& hulp) {
    // Holds references, so f and st must outlive the helper's use of it. The answer is read from
    // st after the dialog closes.
    hulp.uitslagAltern = [&f, &st] {
        diaUitslagAltern venster(st, &f);
        f.toonModaal(venster);
        return st.AantalBesteParenPerClub;
    };
}
