// Primavo's settings, Primset.ini: the lines of each competition, read at the start; a save
// writes the chosen competition's block.
#include "Gedeeld.h"

#include "Melding.h"
#include "Staat.h"
#include "modAlgemeen.h"

namespace gedeeld {

namespace {

// Keeps one competition's settings in memory from construction to save. Wijzig changes st alone,
// Bewaar passes it to SchrijfPrimsetIni, and the messages gathered in meldingen come back through
// Woorden.
struct Instellingen : Kopie {
    tlm::TestMeldingen meldingen;
    primavo::Staat st{meldingen};
    Instellingen(const QString& club, const QString& competitie) {
        // Folder and competition are set before the read; VerwerkIniVariabelen comes last, once
        // LeesPrimsetIni has run.
        st.ProgrammaMap = club;
        st.ActueleCompetitie = competitie;
        st.L = 2;
        modAlgemeen::LeesPrimsetIni(st);
        modAlgemeen::VerwerkIniVariabelen(st);
    }
    void Wijzig(const QString& w) override {
        const QString sleutel = w.left(w.indexOf(u'=') + 1), waarde = w.mid(w.indexOf(u'=') + 1);
        // A nonzero number counts as on: "CHK1=-1" gives true, while "CHK1=0" and text that is no
        // number give false.
        if (sleutel == u"CHK1=") st.GewogenGemiddelde = waarde.toInt() != 0;
        else if (sleutel == u"TXTKOP=") st.KopTekst = waarde;
        else if (sleutel == u"TXT2=") st.Minima[2] = waarde;
        else throw std::logic_error("no such setting here: " + w.toStdString());
    }
    bool Bewaar() override { return modAlgemeen::SchrijfPrimsetIni(st); }
    QStringList Woorden() const override { return meldingen.teksten(); }
};

}  // namespace

std::unique_ptr<Kopie> PrimavoNajaar(const QString& club) { return std::make_unique<Instellingen>(club, QStringLiteral("Najaar")); }
// Differs from PrimavoNajaar in the competition name alone.
std::unique_ptr<Kopie> PrimavoVoorjaar(const QString& club) {
    return std::make_unique<Instellingen>(club, QStringLiteral("Voorjaar"));
}

}  // namespace gedeeld
