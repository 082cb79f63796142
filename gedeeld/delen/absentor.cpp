// Absentor's settings: the keys of Seatini.ini it shares with the seating program.
#include "Gedeeld.h"

#include "Melding.h"
#include "Staat.h"
#include "modAbsentor.h"

namespace gedeeld {

namespace {

// Holds one copy of the settings in memory: the constructor fills it from the club folder, Wijzig
// alters one key at a time, and Bewaar hands the whole state over to be saved. A change stays in
// st until Bewaar is called.
struct Instellingen : Kopie {
    tlm::TestMeldingen meldingen;
    absentor::Staat st{meldingen};
    explicit Instellingen(const QString& club) {
        st.ProgrammaMap = club;
        absentor::modAbsentor::StartInstellingen(st);
    }
    void Wijzig(const QString& w) override {
        // Splits at the first '=' and leaves it on the key: "SPFT=12" gives "SPFT=" and "12".
        // Without '=' the key is empty and the call throws.
        const QString sleutel = w.left(w.indexOf(u'=') + 1), waarde = w.mid(w.indexOf(u'=') + 1);
        if (sleutel == u"SPFT=") st.SpelerLettertype = waarde.toInt();
        else if (sleutel == u"SPFTH=") st.SpelerLettergrootte = waarde.toInt();
        else if (sleutel == u"LBSAVE=") st.GroepenKeuze = waarde;
        else if (sleutel == u"AFML=") st.AfmeldDocPad = waarde;
        else throw std::logic_error("no such setting here: " + w.toStdString());
    }
    bool Bewaar() override { return absentor::modAbsentor::BewaarInstellingen(st, false); }
    QStringList Woorden() const override { return meldingen.teksten(); }
};

}  // namespace

std::unique_ptr<Kopie> AbsentorInstellingen(const QString& club) { return std::make_unique<Instellingen>(club); }

}  // namespace gedeeld
