#pragma once
// Puts the control files and the "Arial Narrow" fonts the suite needs on a new computer:
// copied from "HulpFiles" beside the program into the system and fonts folders.

#include <QString>
#include <QStringList>

#include <functional>

namespace platform {
class Register;
}

namespace tlm {
class Meldingen;
}

namespace setupaid {

// The control files, in the order of the list.
QStringList Besturingen();
// The fonts: registered name and file.
struct Font {
    QString naam;
    QString bestand;
};
const std::vector<Font>& Fonts();

// "a" (a SysWoW64 folder: 64 bits) or "b".
QString Variant(const QString& windowsMap);
// The system folder of the variant.
QString SysteemMap(const QString& windowsMap);

// Registers a control file: 0 registered, another number a failure code. A call that
// cannot be made gives an error number and its description.
struct Registratie {
    bool aangeroepen = false;
    int resultaat = 0;
    int foutnummer = 0;
    QString omschrijving;
};
using Registreerder = std::function<Registratie(const QString& pad)>;
// This machine has no registration entry points: a missing file is error 53, a present
// one cannot be loaded (48).
Registratie RegistreerNiet(const QString& pad);

struct Omgeving {
    QString programmaMap;
    QString windowsMap;
    const platform::Register& reg;
    tlm::Meldingen& meldingen;
    Registreerder registreer = RegistreerNiet;
};

// The control-file step: per file "Niet in bron", "Bestaat al" or "Gekopieerd", then
// "Geregistreerd" or "NIET geregistreerd" (a failed call keeps the copy status).
QStringList KopieerBesturingen(const Omgeving& o);
// The font step: per font "Bestaat al", "Geinstalleerd", "Niet geinstalleerd" or "Ontbreekt".
QStringList InstalleerFonts(const Omgeving& o);

}  // namespace setupaid
