// Talmoro's settings, TLM.ini, read at the start and written by every window that changes one.
#include "Gedeeld.h"

#include "TestOmgeving.h"
#include "modAlgemeen.h"

namespace gedeeld {

namespace {

struct Instellingen : Kopie {
    talmoro::TestOmgeving env;
    talmoro::Staat st{env.omgeving};
    explicit Instellingen(const QString& club) {
        // Must come before the reading, which gets nothing but the state to find the club by.
        st.ProgrammaMap = club;
        modAlgemeen::LeesInstellingen(st);
    }
    void Wijzig(const QString& w) override {
        // Cuts at the first "=" and keeps it on the name: "CLUBN=A=B" gives "CLUBN=" and "A=B". A
        // change without any "=" gives an empty name, matches no setting and throws.
        const QString sleutel = w.left(w.indexOf(u'=') + 1), waarde = w.mid(w.indexOf(u'=') + 1);
        if (sleutel == u"CLUBN=") st.ClubNaam = waarde;
        else if (sleutel == u"KNOPRT=") st.KnopRT = waarde.toInt();
        else if (sleutel == u"DFIMPG=") st.StandaardImportGroep = waarde;
        else if (sleutel == u"DEFSCH=") st.StandaardSchema = waarde;
        else throw std::logic_error("no such setting here: " + w.toStdString());
    }
    bool Bewaar() override { return modAlgemeen::SchrijfInstellingenMeld(st); }
    QStringList Woorden() const override { return env.meldingen.teksten(); }
};

}  // namespace

std::unique_ptr<Kopie> TalmoroInstellingen(const QString& club) { return std::make_unique<Instellingen>(club); }

}  // namespace gedeeld
