// TLMpublish's settings, TLMpubl.ini, read at the start and written when a choice changes.
#include "Gedeeld.h"

#include "Instellingen.h"
#include "Melding.h"
#include "Staat.h"

namespace gedeeld {

namespace {

struct Instellingen : Kopie {
    tlm::TestMeldingen meldingen;
    // Built on meldingen, which is therefore declared first; Woorden later reads the messages back
    // from that same object.
    tlmpublish::Staat st{meldingen};
    explicit Instellingen(const QString& club) {
        st.ProgrammaMap = club;
        tlmpublish::LeesPublIni(st);
    }
    void Wijzig(const QString& w) override {
        const QString sleutel = w.left(w.indexOf(u'=') + 1);
        // Both settings handled here are whole numbers, so the value is converted once for the
        // two: "SCHAAL=80" sets schaal to 80, and a value that is no number sets 0.
        const int waarde = w.mid(w.indexOf(u'=') + 1).toInt();
        if (sleutel == u"SCHAAL=") st.keuzes.schaal = waarde;
        else if (sleutel == u"PAUZE1=") st.keuzes.pauze1 = waarde;
        else throw std::logic_error("no such setting here: " + w.toStdString());
    }
    bool Bewaar() override { return tlmpublish::SchrijfPublIni(st); }
    QStringList Woorden() const override { return meldingen.teksten(); }
};

}  // namespace

std::unique_ptr<Kopie> TlmpublishInstellingen(const QString& club) { return std::make_unique<Instellingen>(club); }

}  // namespace gedeeld
