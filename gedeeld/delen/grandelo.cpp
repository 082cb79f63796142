// Grandelo's settings, Slems.ini, read at the start and written with the ticked sessions: the
// selection is the program's own list, written whole.
#include "Gedeeld.h"

#include "Melding.h"
#include "Staat.h"
#include "modAlgemeen.h"

namespace gedeeld {

namespace {

struct Instellingen : Kopie {
    tlm::TestMeldingen meldingen;
    grandelo::Staat st{meldingen};
    QStringList selectie;  // the ticked sessions of the list, as the window ticks what was read
    explicit Instellingen(const QString& club) {
        st.ProgrammaMap = club;
        modAlgemeen::LeesSlemsIni(st);
        for (const QString& deel : st.ZittingSelectie)
            if (modAlgemeen::IsSelectieRegel(deel)) selectie << deel;
    }
    // "+<part>" ticks a session, "-<part>" unticks it; else "KEY=value".
    void Wijzig(const QString& w) override {
        if (w.startsWith(u'+')) {
            selectie << w.mid(1);
            return;
        }
        if (w.startsWith(u'-')) {
            selectie.removeAll(w.mid(1));
            return;
        }
        const QString sleutel = w.left(w.indexOf(u'=') + 1), waarde = w.mid(w.indexOf(u'=') + 1);
        if (sleutel == u"CHK1=") st.CHK1 = waarde.toInt();
        else if (sleutel == u"FILTER=") st.FILTER = waarde;
        else if (sleutel == u"GRSTRING=") st.GRSTRING = waarde;
        else throw std::logic_error("no such setting here: " + w.toStdString());
    }
    bool Bewaar() override { return modAlgemeen::SchrijfSlemsIni(st, selectie); }
    QStringList Woorden() const override { return meldingen.teksten(); }
};

}  // namespace

std::unique_ptr<Kopie> GrandeloInstellingen(const QString& club) { return std::make_unique<Instellingen>(club); }

}  // namespace gedeeld
