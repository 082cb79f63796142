// Quadrilo's settings, VTalgdata.ini, read at the start and written when the club or the
// export changes.
#include "Gedeeld.h"

#include "Melding.h"
#include "Staat.h"
#include "modAlgemeen.h"

namespace gedeeld {

namespace {

// Loads the settings into st at construction, changes them there by key and writes them when
// Bewaar is called; Woorden returns the messages collected in meldingen.
struct Instellingen : Kopie {
    tlm::TestMeldingen meldingen;
    // Built from meldingen, so it must stay declared after it: members are initialised in
    // declaration order.
    quadrilo::Staat st{meldingen};
    explicit Instellingen(const QString& club) {
        st.ProgrammaMap = club;
        quadrilo::modAlgemeen::LeesVTalgdata(st);
    }
    void Wijzig(const QString& w) override {
        const QString sleutel = w.left(w.indexOf(u'=') + 1), waarde = w.mid(w.indexOf(u'=') + 1);
        if (sleutel == u"CLUBN=") st.VTClubNaam = waarde;
        else if (sleutel == u"CSVFILE=") st.CSVFile = waarde;
        else throw std::logic_error("no such setting here: " + w.toStdString());
    }
    bool Bewaar() override { return quadrilo::modAlgemeen::SchrijfVTalgdata(st); }
    QStringList Woorden() const override { return meldingen.teksten(); }
};

}  // namespace

// Each call reads anew and returns a separate copy, owned by the caller.
std::unique_ptr<Kopie> QuadriloInstellingen(const QString& club) { return std::make_unique<Instellingen>(club); }

}  // namespace gedeeld
