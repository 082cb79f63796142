#include "Delen.h"

#include "FuzzHulp.h"
#include "Melding.h"
#include "Processen.h"
#include "Register.h"
#include "Staat.h"
#include "Tekst.h"
#include "modImportNBB.h"
#include "modLeden.h"
#include "modParen.h"
#include "modRev.h"

namespace fuzz::rosterix {
namespace {

namespace rx = ::rosterix;

struct Rosterix {
    tlm::TestMeldingen meldingen;
    platform::GeheugenRegister register_;
    platform::TestProcessen processen;
    rx::Omgeving omgeving{meldingen, register_, processen};
    rx::Staat st{omgeving};
    bool gestart = false;
    Rosterix() {
        gestart = rx::modLeden::LeesMappenIni(st, Club() + QStringLiteral("/Mappen.ini"));
        if (gestart) rx::modLeden::ZetPaden(st);
    }
};

}  // namespace

void Leden() {
    Rosterix r;
    if (!r.gestart) return;
    rx::modLeden::LeesSpAdmIni(r.st);
    if (rx::modLeden::LeesSpelerHoofdbestand(r.st)) rx::modLeden::LeesGroepNamen(r.st);
}

void Paren(const QString& pad) { rx::modParen::LeesParenBestand(pad); }

void RevSpelers(const QString& pad) { rx::modRev::LeesZittingSpelers(pad); }

void LedenCsv(const QString& pad) {
    const auto tekst = tlm::LeesTekstBestand(pad);
    if (!tekst || !rx::modImportNBB::IsLedenCsv(*tekst)) return;
    for (const bool alles : {false, true}) {
        QStringList items;
        rx::modImportNBB::LeesLedenCsv(*tekst, rx::modImportNBB::Keuzes{alles, alles, alles}, items);
    }
}

void LedenXml(const QString& pad) {
    const auto tekst = tlm::LeesTekstBestand(pad);
    if (!tekst) return;
    const auto soort = rx::modImportNBB::SoortXml(*tekst);
    QString naam;
    for (const auto s : {soort, rx::modImportNBB::XmlSoort::NBBR3, rx::modImportNBB::XmlSoort::NBBR4})
        if (s != rx::modImportNBB::XmlSoort::Geen) rx::modImportNBB::XmlNaarCsv(pad, s, naam);
}

}  // namespace fuzz::rosterix
