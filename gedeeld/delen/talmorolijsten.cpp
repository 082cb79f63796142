// Talmoro's lists of the club that its windows write whole from what they hold: the guide cards'
// standard texts (GBopmAlg.txt), the logo library (LogoInfo.txt) and the meetings window's saved
// selection (Ontm.ini). Talmoro takes no lock in the club, so each is open on both computers;
// each copy reads and writes through the routines its window uses.
#include "Gedeeld.h"

#include "Instellingbestand.h"
#include "TestOmgeving.h"
#include "modAlgemeen_Spelers.h"
#include "modLogos.h"
#include "modOntmoetingen.h"

namespace gedeeld {

namespace {

// "+<text>" a new standard text, "-<text>" one removed.
struct Standaardteksten : Kopie {
    talmoro::TestOmgeving env;
    talmoro::Staat st{env.omgeving};
    QString pad;
    explicit Standaardteksten(const QString& club) : pad(club + QStringLiteral("/GBopmAlg/GBopmAlg.txt")) {
        st.ProgrammaMap = club;
        if (!modAlgemeen::LeesGBopmAlg(st, pad)) throw std::runtime_error("GBopmAlg.txt");
    }
    void Wijzig(const QString& w) override {
        if (w.startsWith(u'+')) st.GBopmTeksten << w.mid(1);
        else if (w.startsWith(u'-') && st.GBopmTeksten.indexOf(w.mid(1), 1) > 0) st.GBopmTeksten.removeAt(st.GBopmTeksten.indexOf(w.mid(1), 1));
        else throw std::logic_error("no such text here: " + w.toStdString());
    }
    bool Bewaar() override { return modAlgemeen::SchrijfGBopmAlg(st, pad); }
    QStringList Woorden() const override { return env.meldingen.teksten(); }
};

// The logo library: "+<name>|<rest>" a new logo, "<name>|<rest>" one changed, "-<name>" one
// removed (rest: the sizes after the name's comma).
struct Logos : Kopie {
    QString pad;
    QStringList gelezen, regels, woorden;
    explicit Logos(const QString& club) : pad(club + QStringLiteral("/Logos/LogoInfoMap/LogoInfo.txt")) {
        const modLogos::LogoInfo info = modLogos::LeesLogoInfo(pad);
        if (!info.bestaat) throw std::runtime_error("LogoInfo.txt");
        gelezen = regels = info.regels;
    }
    qsizetype Logo(const QString& naam) const {
        for (qsizetype i = 0; i < regels.size(); ++i)
            if (regels[i].section(u',', 0, 0).trimmed() == naam) return i;
        return -1;
    }
    void Wijzig(const QString& w) override {
        const bool nieuw = w.startsWith(u'+'), weg = w.startsWith(u'-');
        const QString naam = w.mid(nieuw || weg ? 1 : 0).section(u'|', 0, 0);
        const QString record = naam.leftJustified(modLogos::NaamBreedte, u' ') + u',' + w.section(u'|', 1);
        const qsizetype i = Logo(naam);
        if (nieuw && i < 0) regels << record;
        else if (weg && i >= 0) regels.removeAt(i);
        else if (!nieuw && !weg && i >= 0) regels[i] = record;
        else throw std::logic_error("no such change here: " + w.toStdString());
    }
    bool Bewaar() override {
        std::vector<tlm::AndersGezet> anders;
        if (!modLogos::BewaarLogoInfo(pad, gelezen, regels, &anders)) return false;
        gelezen = regels;
        if (!anders.empty()) woorden << tlm::AndersGezetTekst(pad, anders);
        return true;
    }
    QStringList Woorden() const override { return woorden; }
};

// The meetings window's saved selection: "+<key>" a session ticked, "-<key>" one unticked.
struct Ontmoetingen : Kopie {
    QString pad;
    modOntmoetingen::Instellingen gelezen, hier;
    explicit Ontmoetingen(const QString& club) : pad(club + QStringLiteral("/Ontm.ini")) {
        if (!modOntmoetingen::LeesInstellingen(pad, gelezen)) throw std::runtime_error("Ontm.ini");
        hier = gelezen;
    }
    void Wijzig(const QString& w) override {
        if (w.startsWith(u'+')) hier.sleutels << w.mid(1);
        else if (w.startsWith(u'-') && hier.sleutels.removeAll(w.mid(1)) > 0) return;
        else throw std::logic_error("no such key here: " + w.toStdString());
    }
    bool Bewaar() override {
        if (!modOntmoetingen::BewaarInstellingen(pad, gelezen, hier.soort, hier.sleutels)) return false;
        gelezen = hier;
        return true;
    }
    QStringList Woorden() const override { return {}; }
};

}  // namespace

std::unique_ptr<Kopie> TalmoroStandaardteksten(const QString& club) { return std::make_unique<Standaardteksten>(club); }
std::unique_ptr<Kopie> TalmoroLogos(const QString& club) { return std::make_unique<Logos>(club); }
std::unique_ptr<Kopie> TalmoroOntmoetingen(const QString& club) { return std::make_unique<Ontmoetingen>(club); }

}  // namespace gedeeld
