// The absence site's script maker, Webkalo: its start window reads AfmScript.ini in the club's
// script folder and writes it when a moment opens and when it closes. It holds no lock in the
// club: it may run on each computer.
#include "Gedeeld.h"

#include "Melding.h"
#include "Staat.h"
#include "frmStart.h"
#include "modInstellingen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace gedeeld {

namespace {

struct Instellingen : Kopie {
    tlm::TestMeldingen meldingen;
    webkalo::Staat st{meldingen};
    // A pointer, because the window may be made only after the constructor has filled in the
    // folders of st. Being the last member it is also destroyed first, while st still exists.
    std::unique_ptr<webkalo::frmStart> f;
    explicit Instellingen(const QString& club) {
        st.DataMap = club;
        st.SpelerMap = club + QStringLiteral("/TLMspelers");
        st.ProgrammaMap = club;
        f = std::make_unique<webkalo::frmStart>(st);
        // Called directly, so the window has loaded its settings before the first change is put
        // into its boxes.
        f->Form_Load();
    }
    void Wijzig(const QString& w) override {
        const QString sleutel = w.left(w.indexOf(u'=') + 1), waarde = w.mid(w.indexOf(u'=') + 1);
        // The boxes are found by object name and the result is used without a test, so these names
        // must stay equal to the ones frmStart gives its boxes. For Speeldag the value is the
        // position in the list, from 0, not the text of a day.
        if (sleutel == u"Speeldag=") f->findChild<QComboBox*>(QStringLiteral("cmbSpeeldag"))->setCurrentIndex(waarde.toInt());
        else if (sleutel == u"Clubnaam=") f->findChild<QLineEdit*>(QStringLiteral("txtClubnaam"))->setText(waarde);
        else if (sleutel == u"Tooninval=")
            f->findChild<QCheckBox*>(QStringLiteral("chkToonInvallers"))->setChecked(waarde != u"0");
        else throw std::logic_error("no such setting here: " + w.toStdString());
    }
    bool Bewaar() override {
        // The outcome of the save is read from its messages. The count taken beforehand keeps
        // older ones out: with 2 messages already there, the loop starts at index 2, so an earlier
        // failure does not make a later save count as failed.
        const qsizetype voor = meldingen.teksten().size();
        f->SchrijfInstellingen();
        for (qsizetype i = voor; i < meldingen.teksten().size(); ++i)
            if (meldingen.teksten().at(i).contains(QLatin1String("kan niet worden opgeslagen"))) return false;
        return true;
    }
    QStringList Woorden() const override { return meldingen.teksten(); }
};

// A playing moment's own settings file, read when its window opens and saved when it closes,
// as the window does (through the same reading and writing routines).
struct Moment : Kopie {
    // The constructor's initialisers rely on this order: pad and kop must exist before m is read
    // with them, and the lines as read are fetched last.
    QString pad;
    webkalo::KopInstellingen kop;
    webkalo::modInstellingen::MomentInstellingen m;
    // gelezen holds the file's lines as this copy last knew them and goes along with every save;
    // woorden collects the texts about values reported back in anders.
    QStringList gelezen, woorden;
    explicit Moment(const QString& club)
        : pad(club + QStringLiteral("/AfmeldSiteScript/dinsdag-avond/dinsdag-avond.ini")),
          m(webkalo::modInstellingen::LeesMomentIni(pad, kop)),
          gelezen(webkalo::modInstellingen::MomentIniZoalsGelezen(pad)) {}
    void Wijzig(const QString& w) override {
        const QString sleutel = w.left(w.indexOf(u'=') + 1), waarde = w.mid(w.indexOf(u'=') + 1);
        if (sleutel == u"ContPers=") m.contactpersoon = waarde;
        else if (sleutel == u"eindtijd=") m.eindtijd = waarde;
        else if (sleutel == u"Tot=") m.tot = waarde.toInt();
        else throw std::logic_error("no such setting here: " + w.toStdString());
    }
    bool Bewaar() override {
        std::vector<tlm::AndersGezet> anders;
        // On a failure nothing else changes: gelezen keeps the earlier lines, so a next attempt
        // starts from the same basis.
        if (!webkalo::modInstellingen::SchrijfMomentIni(pad, m, gelezen, &anders)) return false;
        // After a good save the lines made from m become the new basis. Leaving this out would
        // make a second save compare with the lines from before the first.
        gelezen = webkalo::modInstellingen::MomentIniRegels(m);
        if (!anders.empty()) woorden << tlm::AndersGezetTekst(pad, anders);
        return true;
    }
    QStringList Woorden() const override { return woorden; }
};

// The moment's site header, IniKop.ini: read when the moment opens, saved by the header window.
struct Kop : Kopie {
    QString pad;
    webkalo::KopInstellingen kop;
    // Same roles as in Moment, here for the header's own file.
    QStringList gelezen, woorden;
    explicit Kop(const QString& club) : pad(club + QStringLiteral("/AfmeldSiteScript/dinsdag-avond/IniKop.ini")) {
        webkalo::modInstellingen::LeesIniKop(pad, kop);
        gelezen = webkalo::modInstellingen::IniKopZoalsGelezen(pad);
    }
    void Wijzig(const QString& w) override {
        const QString sleutel = w.left(w.indexOf(u'=') + 1), waarde = w.mid(w.indexOf(u'=') + 1);
        if (sleutel == u"koptekst=") kop.koptekst = waarde;
        else if (sleutel == u"kopkleur=") kop.kopkleur = waarde.toInt();
        else if (sleutel == u"logojn=") kop.logojn = waarde.toInt();
        else throw std::logic_error("no such setting here: " + w.toStdString());
    }
    bool Bewaar() override {
        std::vector<tlm::AndersGezet> anders;
        // The moment's and the club's name are fixed texts here; the moment's must match the
        // folder in pad.
        if (!webkalo::modInstellingen::SchrijfIniKop(pad, QStringLiteral("dinsdag-avond"), QStringLiteral("BC Noord"), kop,
                                                     gelezen, &anders))
            return false;
        // Only reached when the write succeeded, so gelezen follows what was saved and not merely
        // what was changed.
        gelezen = webkalo::modInstellingen::IniKopRegels(kop);
        if (!anders.empty()) woorden << tlm::AndersGezetTekst(pad, anders);
        return true;
    }
    QStringList Woorden() const override { return woorden; }
};

}  // namespace

std::unique_ptr<Kopie> WebkaloMoment(const QString& club) { return std::make_unique<Moment>(club); }
std::unique_ptr<Kopie> WebkaloKop(const QString& club) { return std::make_unique<Kop>(club); }

std::unique_ptr<Kopie> WebkaloInstellingen(const QString& club) { return std::make_unique<Instellingen>(club); }

}  // namespace gedeeld
