#include "FrequentieVensters.h"

#include "Staat.h"
#include "frmAlphalijst.h"
#include "frmCompIndInst.h"
#include "frmFQSmain.h"
#include "frmMain.h"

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
    if (naam == u"frmAlphalijst") {
        frmAlphalijst venster(st, f.printerkeuze(), &f);
        f.toonModaal(venster);
        return true;
    }
    return false;
}
