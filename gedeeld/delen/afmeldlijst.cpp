// An absence list of the club (Afmeldlijsten/<name>.TLMafm), as the absence-list editor fetches
// it onto its board and saves it: the board is the list whole, written from memory. The editor
// holds no lock in the club, so it may have the list open on both computers; a save over a list
// changed since it was fetched asks first ("Nee" the default), and the user here takes the
// default.
#include "Gedeeld.h"

#include "Melding.h"
#include "Staat.h"
#include "modAbsentor.h"
#include "modClient.h"

namespace gedeeld {

namespace {

// "<row>|<column>|<value>": one cell of the board.
struct Afmeldlijst : Kopie {
    tlm::TestMeldingen meldingen;
    absentor::Staat st{meldingen};
    explicit Afmeldlijst(const QString& club) {
        meldingen.alsEnter = true;
        st.ProgrammaMap = club;
        absentor::modAbsentor::StartInstellingen(st);
        st.AfmeldadresModus = 1;
        st.kiesBestand = [club](const QString&, const QString&) { return club + QStringLiteral("/Afmeldlijsten/Dinsdag.TLMafm"); };
        if (!afmelding::modClient::AfmeldlijstOphalen(st))
            throw std::runtime_error("Dinsdag.TLMafm: " + meldingen.teksten().join(u'|').toStdString());
    }
    void Wijzig(const QString& w) override {
        const QStringList d = w.split(u'|');
        st.BordTabel(d.value(0).toInt(), d.value(1).toInt()) = d.value(2);
    }
    bool Bewaar() override {
        if (afmelding::modClient::MeldAfmeldlijstOpgeslagen(st)) return true;
        // Kept from writing over the other's save, and said so: the save did what it must.
        return ZegtVraag();
    }
    bool ZegtVraag() const {
        for (const QString& t : meldingen.teksten())
            if (t.contains(QLatin1String("is gewijzigd sinds ze hier werd opgehaald"))) return true;
        return false;
    }
    // Every message but the report of a save.
    QStringList Woorden() const override {
        QStringList w;
        for (const QString& t : meldingen.teksten())
            if (!t.startsWith(QLatin1String("De Afmeldlijst is opgeslagen."))) w << t;
        return w;
    }
};

}  // namespace

std::unique_ptr<Kopie> AbsentorAfmeldlijst(const QString& club) { return std::make_unique<Afmeldlijst>(club); }

}  // namespace gedeeld
