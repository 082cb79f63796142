// Quellor.ini, the settings of the internet notice fetch: the seating program's fetch window
// and the absence fetcher each read it when they open and write their own keys back.
#include "Gedeeld.h"

#include "Bestanden.h"
#include "Instellingbestand.h"
#include "modAlg.h"

namespace gedeeld {

namespace {

namespace modAlg = afmelding::modAlg;

struct Quellor : Kopie {
    QString map;
    bool ophaler;
    modAlg::QuellorInstellingen inst, gelezen;
    QStringList woorden;
    Quellor(const QString& club, bool o) : map(club), ophaler(o), inst(modAlg::LeesQuellorIni(club)), gelezen(inst) {}
    void Wijzig(const QString& w) override {
        const QString sleutel = w.left(w.indexOf(u'=') + 1), waarde = w.mid(w.indexOf(u'=') + 1);
        if (sleutel == u"SPEELD=") inst.speeld = waarde.toInt();
        else if (sleutel == u"DOMNAAM=") inst.domein = waarde;
        else if (sleutel == u"ZOOM=") inst.zoom = waarde.toInt();
        else throw std::logic_error("no such setting here: " + w.toStdString());
    }
    bool Bewaar() override {
        std::vector<tlm::AndersGezet> anders;
        const bool ok = ophaler ? modAlg::SchrijfQuellorIniOphaler(map, inst, gelezen, &anders)
                                : modAlg::SchrijfQuellorIni(map, inst, gelezen, &anders);
        if (ok) gelezen = inst;
        // What the windows say of it.
        if (!anders.empty()) woorden << tlm::AndersGezetTekst(tlm::PadIn(map, QStringLiteral("Quellor.ini")), anders);
        return ok;
    }
    QStringList Woorden() const override { return woorden; }
};

}  // namespace

std::unique_ptr<Kopie> SeatoraAfmeldingen(const QString& club) { return std::make_unique<Quellor>(club, false); }
std::unique_ptr<Kopie> AbsentfetchInstellingen(const QString& club) { return std::make_unique<Quellor>(club, true); }

}  // namespace gedeeld
