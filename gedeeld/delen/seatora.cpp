// Seatora's settings, Seatini.ini, read at the start and written when a choice changes.
#include "Gedeeld.h"

#include "Melding.h"
#include "Processen.h"
#include "Staat.h"
#include "modAlgemeen.h"

namespace gedeeld {

namespace {

struct Instellingen : Kopie {
    tlm::TestMeldingen meldingen;
    platform::TestProcessen processen;
    seatora::Omgeving omgeving{meldingen, processen};
    seatora::Staat st{omgeving};
    explicit Instellingen(const QString& club) {
        st.ProgrammaMap = st.DataMap = club;
        seatora::modAlgemeen::LeesSeatiniIni(st);
    }
    void Wijzig(const QString& w) override {
        const QString sleutel = w.left(w.indexOf(u'=') + 1), waarde = w.mid(w.indexOf(u'=') + 1);
        if (sleutel == u"KV1=") st.KleurVolgordeLijnen = waarde;
        else if (sleutel == u"STAOPH=") st.StandaardOphaalBron = waarde.toInt();
        else if (sleutel == u"SPFTH=") st.SpelerLettergrootte = waarde.toInt();
        else throw std::logic_error("no such setting here: " + w.toStdString());
    }
    bool Bewaar() override { return seatora::modAlgemeen::SchrijfSeatiniIni(st); }
    QStringList Woorden() const override { return meldingen.teksten(); }
};

}  // namespace

std::unique_ptr<Kopie> SeatoraInstellingen(const QString& club) { return std::make_unique<Instellingen>(club); }

}  // namespace gedeeld
