// The dealing program's machine lines, BridgeZK/Zorkan/ZKR.ini: its window "Machine parameters"
// reads them when it opens, and "Opslaan in 'ZKR.ini'" saves them. Both builds of the program
// (the motor board's and the serial controller's) write the file, each with its own lock of one
// running copy on this computer alone, so no lock keeps the other out.
#include "Gedeeld.h"

#include "AppInit.h"
#include "Melding.h"
#include "MotorBord.h"
#include "Staat.h"
#include "modTransport.h"

#include <stdexcept>

namespace gedeeld {

namespace {

struct Machines : Kopie {
    tlm::TestMeldingen meldingen;
    platform::GeenMotorBord bord;
    platform::VirtueleKlok klok;
    zorkan::Staat st{meldingen, bord, klok};
    modTransport::Lijst lijst;
    explicit Machines(const QString& club) {
        st.ProgrammaMap = club + QStringLiteral("/BridgeZK/Zorkan");
        st.MachineIniPad = st.ProgrammaMap + QStringLiteral("/ZKR.ini");
        modTransport::LoadInifile_ZKR(st, lijst);
        if (st.FoutStatus != 0 || lijst.MachineRegels.isEmpty()) throw std::runtime_error("the machine file");
        // the program runs with the file's first machine (the rows leave it as it is)
        st.AktueleMachineNr = AppInit::MachineCode(lijst.MachineRegels.first());
    }
    qsizetype Plek(const QString& code) const {
        for (qsizetype i = 0; i < lijst.MachineRegels.size(); ++i)
            if (AppInit::MachineCode(lijst.MachineRegels.at(i)) == code) return i;
        throw std::runtime_error("no such machine here: " + code.toStdString());
    }
    // The boxes as the window fills them when the line at `i` is chosen.
    modTransport::Velden Getoond(qsizetype i) {
        modTransport::Velden v;
        modTransport::ToonMachineParameters(st, lijst.MachineRegels.at(i), v);
        return v;
    }
    void Wijzig(const QString& w) override {
        if (w.startsWith(QStringLiteral("TP000="))) {
            lijst.DefaultPositie = w.mid(6).toInt();
        } else if (w.startsWith(u'+')) {
            modTransport::Velden v = Getoond(0);
            v.oms = w.mid(1);
            modTransport::Toevoegen(lijst, v);
        } else if (w.startsWith(u'-')) {
            modTransport::Verwijder(lijst, static_cast<int>(Plek(w.mid(1))));
        } else {
            const QStringList d = w.split(u'|');
            const qsizetype i = Plek(d.value(0));
            modTransport::Velden v = Getoond(i);
            const QString veld = d.value(1), waarde = d.value(2);
            if (veld == u"B") v.bandsnelheid = waarde;
            else if (veld == u"H") v.houdtijd = waarde;
            else if (veld == u"N") v.naloop = waarde;
            else if (veld == u"CAM") v.camera = waarde;
            else throw std::logic_error("no such box here: " + w.toStdString());
            modTransport::Update(lijst, static_cast<int>(i), v);
        }
    }
    bool Bewaar() override { return modTransport::SaveInifile_ZKR(st, lijst); }
    // Every message but the save's own word that it saved.
    QStringList Woorden() const override {
        QStringList w;
        for (const QString& t : meldingen.teksten())
            if (!t.startsWith(QStringLiteral("\r\nOpgeslagen in bestand "))) w << t;
        return w;
    }
};

}  // namespace

std::unique_ptr<Kopie> ZorkanMachines(const QString& club) { return std::make_unique<Machines>(club); }

}  // namespace gedeeld
