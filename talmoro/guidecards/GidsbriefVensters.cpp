#include "GidsbriefVensters.h"

#include "Staat.h"
#include "Vensteropener.h"
#include "frmGidsbriefjes.h"
#include "frmGidsbriefjesINDIV.h"
#include "frmLocaties.h"
#include "frmMain.h"

namespace {

// The guide-card windows open the personal score forms through the main window's opener.
template <class Venster>
void GbToonKaartvenster(talmoro::frmMain& f, talmoro::Staat& st) {
    Venster venster(st, f.printerkeuze(), &f);
    venster.toonModaal = f.toonModaal;
    venster.openInvulBriefjes = [&f] { f.opener().open(QStringLiteral("frmInvulBriefjes"), talmoro::Wijze::Modaal); };
    f.toonModaal(venster);
}

}  // namespace

bool OpenGidsbriefVenster(talmoro::frmMain& f, talmoro::Staat& st, const QString& naam) {
    if (naam == u"frmLocaties") {
        frmLocaties venster(st, f.printerkeuze(), [&f] { f.opener().open(QStringLiteral("frmSchemaTonen"), talmoro::Wijze::Modaal); },
                            &f);
        f.toonModaal(venster);
        return true;
    }
    if (naam == u"frmGidsbriefjes") {
        GbToonKaartvenster<frmGidsbriefjes>(f, st);
        return true;
    }
    if (naam == u"frmGidsbriefjesINDIV") {
        GbToonKaartvenster<frmGidsbriefjesINDIV>(f, st);
        return true;
    }
    return false;
}
