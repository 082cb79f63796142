/*
 * Matches a window name, builds that window as a local object and shows it modal on the main
 * window. The explanation windows get the main window's printer choice and the message channel;
 * the session-kind dialog gets the shared state instead.
 */
#include "BridgemateVensters.h"

#include "diaBWScompzitting.h"
#include "frmBMhelp.h"
#include "frmBWShelp.h"
#include "frmLogboekHelp.h"
#include "Staat.h"
#include "frmMain.h"

bool OpenBridgemateVenster(talmoro::frmMain& f, talmoro::Staat& st, const QString& naam) {
    if (naam == u"frmBMhelp") {
        talmoro::frmBMhelp venster(&f.printerkeuze(), &f);
        venster.zetMeldingen(&st.meldingen());
        f.toonModaal(venster);
        return true;
    }
    if (naam == u"frmLogboekHelp") {
        talmoro::frmLogboekHelp venster(&f.printerkeuze(), &f);
        venster.zetMeldingen(&st.meldingen());
        f.toonModaal(venster);
        return true;
    }
    if (naam == u"frmBWShelp") {
        talmoro::frmBWShelp venster(&f.printerkeuze(), &f);
        venster.zetMeldingen(&st.meldingen());
        f.toonModaal(venster);
        return true;
    }
    if (naam == u"diaBWScompzitting") {
        talmoro::diaBWScompzitting venster(st, &f);
        f.toonModaal(venster);
        return true;
    }
    // An unknown name is no error: the caller can go on to other windows.
    return false;
}
