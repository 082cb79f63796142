// Grandelo's settings, Slems.ini, read at the start and written whole with the chosen sessions.
#include "Gedeeld.h"

#include "Melding.h"
#include "Staat.h"
#include "modAlgemeen.h"

namespace gedeeld {

namespace {

struct Instellingen : Kopie {
    tlm::TestMeldingen meldingen;
    grandelo::Staat st{meldingen};
    explicit Instellingen(const QString& club) {
        st.ProgrammaMap = club;
        modAlgemeen::LeesSlemsIni(st);
    }
    void Wijzig(const QString& w) override {
        const QString sleutel = w.left(w.indexOf(u'=') + 1), waarde = w.mid(w.indexOf(u'=') + 1);
        if (sleutel == u"CHK1=") st.CHK1 = waarde.toInt();
        else if (sleutel == u"FILTER=") st.FILTER = waarde;
        else if (sleutel == u"GRSTRING=") st.GRSTRING = waarde;
        else throw std::logic_error("no such setting here: " + w.toStdString());
    }
    bool Bewaar() override { return modAlgemeen::SchrijfSlemsIni(st, {}); }
    QStringList Woorden() const override { return meldingen.teksten(); }
};

}  // namespace

std::unique_ptr<Kopie> GrandeloInstellingen(const QString& club) { return std::make_unique<Instellingen>(club); }

}  // namespace gedeeld
