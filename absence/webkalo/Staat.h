#pragma once
// What Webkalo's windows share for the whole run.

#include "modMaakSript.h"

#include <QString>
#include <QStringList>

namespace tlm { class Meldingen; }

namespace webkalo {

struct Staat {
    explicit Staat(tlm::Meldingen& m) : meldingen(m) {}
    tlm::Meldingen& meldingen;
    QString ProgrammaMap;      // the program's own folder (the overview document)
    QString DataMap;           // TLMmap of Mappen.ini
    QString SpelerMap;         // SpeMap of Mappen.ini
    QString ScriptHoofdmap;    // <DataMap>/AfmeldSiteScript
    QString ActueelMoment;
    QString MomentMap;
    QString MomentIniPad;
    KopInstellingen kop;       // the site header, kept over the moments of one run
    QStringList IniKopGelezen; // the moment's IniKop.ini settings as read or last saved
};

}  // namespace webkalo
