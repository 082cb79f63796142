// Rosterix's files: the member register, the group names and its own settings, each read at
// the start and written whole from the window's table.
#include "Gedeeld.h"

#include "TestOmgeving.h"
#include "modLeden.h"

namespace gedeeld {

namespace {

// Holds the club state that the three copies below start from. env is declared before st because
// st is built on env.omgeving and members are constructed in declaration order; with the two
// swapped, st would start on an object that does not exist yet.
struct Basis : Kopie {
    rosterix::TestOmgeving env;
    rosterix::Staat st{env.omgeving};
    explicit Basis(const QString& club) {
        st.ProgrammaMap = st.AdminMap = club;
        st.SpelerMap = club + QStringLiteral("/TLMspelers");
        // Runs after the folders are filled in, since st is all it is given. The derived
        // constructors do their reading after this body, so they find both the folders and this
        // step done.
        rosterix::modLeden::ZetPaden(st);
    }
    QStringList Woorden() const override { return env.meldingen.teksten(); }
};

struct Leden : Basis {
    explicit Leden(const QString& club) : Basis(club) {
        if (!rosterix::modLeden::LeesSpelerHoofdbestand(st)) throw std::runtime_error("the member file");
    }
    // Searches by the text of the key, not by row number. Gives end() when no row has it, so a
    // caller must test for that first, and must not keep the result after the table grows or
    // shrinks.
    std::vector<rosterix::Rij>::iterator Lid(const QString& key) {
        return std::find_if(st.SpelerTabel.begin(), st.SpelerTabel.end(),
                            [&key](const rosterix::Rij& r) { return r[rosterix::kKey] == key; });
    }
    // The first character picks the change: "+Jan|van|Dijk" adds a member, "-12" removes the one
    // with key 12, and "12|3|x" puts x in column 3 of member 12. It touches the table only; Bewaar
    // writes the file.
    void Wijzig(const QString& w) override {
        if (w.startsWith(u'+')) {
            const QStringList d = w.mid(1).split(u'|');
            const auto key = rosterix::modLeden::VolgendeKey(st);
            if (!key) throw std::runtime_error("no key");
            rosterix::Rij r{};
            r[rosterix::kKey] = QString::number(*key);
            r[rosterix::kGroep] = QStringLiteral("Gr01-");
            // value() gives an empty string for a part that is not there, so "+Jan" alone adds a
            // member with an empty kTusv and kAchternaam.
            r[rosterix::kVoornaam] = d.value(0);
            r[rosterix::kTusv] = d.value(1);
            r[rosterix::kAchternaam] = d.value(2);
            st.SpelerTabel.push_back(r);
        } else if (w.startsWith(u'-')) {
            const auto it = Lid(w.mid(1));
            if (it == st.SpelerTabel.end()) throw std::runtime_error("no such member");
            st.SpelerTabel.erase(it);
        } else {
            const QStringList d = w.split(u'|');
            const auto it = Lid(d.value(0));
            if (it == st.SpelerTabel.end()) throw std::runtime_error("no such member");
            (*it)[static_cast<size_t>(d.value(1).toInt())] = d.value(2);
        }
    }
    bool Bewaar() override { return rosterix::modLeden::SchrijfSpelerHoofdbestand(st); }
};

struct Groepen : Basis {
    explicit Groepen(const QString& club) : Basis(club) { rosterix::modLeden::LeesGroepNamen(st); }
    void Wijzig(const QString& w) override {
        const QStringList d = w.split(u'|');
        // The number in the change counts from 1 and the list from 0: "3|Dames" sets the text at
        // index 2.
        st.GroepTeksten[d.value(0).toInt() - 1] = d.value(1);
    }
    bool Bewaar() override { return rosterix::modLeden::SchrijfGroepNamen(st); }
};

struct Instellingen : Basis {
    explicit Instellingen(const QString& club) : Basis(club) { rosterix::modLeden::LeesSpAdmIni(st); }
    void Wijzig(const QString& w) override {
        // The "=" stays on the name: "OPTIND=4" splits into "OPTIND=" and 4. Without a "=" indexOf
        // gives -1, the name comes out empty, and the change ends in the throw below.
        const QString sleutel = w.left(w.indexOf(u'=') + 1);
        const int waarde = w.mid(w.indexOf(u'=') + 1).toInt();
        if (sleutel == u"OPTIND=") st.OptieIndex = waarde;
        else if (sleutel == u"LOSTGR=") st.LaatsteGroep = waarde;
        else throw std::logic_error("no such setting here: " + w.toStdString());
    }
    bool Bewaar() override { return rosterix::modLeden::SchrijfSpAdmIni(st); }
};

}  // namespace

std::unique_ptr<Kopie> RosterixLeden(const QString& club) { return std::make_unique<Leden>(club); }
std::unique_ptr<Kopie> RosterixGroepen(const QString& club) { return std::make_unique<Groepen>(club); }
std::unique_ptr<Kopie> RosterixInstellingen(const QString& club) { return std::make_unique<Instellingen>(club); }

}  // namespace gedeeld
