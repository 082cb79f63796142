/*
 * Builds the guide-card window asked for by name and shows it modally through the main window,
 * leaving other names to the caller.
 */
#include "GidsbriefVensters.h"

#include "Vensteropener.h"
#include "frmLocaties.h"
#include "frmMain.h"

bool OpenGidsbriefVenster(talmoro::frmMain& f, talmoro::Staat& st, const QString& naam) {
    if (naam == u"frmLocaties") {
        frmLocaties venster(st, f.printerkeuze(), [&f] { f.opener().open(QStringLiteral("frmSchemaTonen"), talmoro::Wijze::Modaal); },
                            &f);
        f.toonModaal(venster);
        return true;
    }
    return false;
}
