// Ranking's files: the chosen session (Ranks.ini) and a ranking's table (RankDim.txt), each
// read when the program opens it and written whole from memory.
#include "Gedeeld.h"

#include "Melding.h"
#include "RankStaat.h"
#include "modAlgemeen.h"
#include "modRKacties.h"

namespace gedeeld {

namespace {

struct Basis : Kopie {
    tlm::TestMeldingen meldingen;
    ranking::RankStaat st{meldingen};
    explicit Basis(const QString& club) {
        st.ProgrammaMap = club;
        st.RankingsMap = club + QStringLiteral("/Rankings");
        st.RanksIniPad = club + QStringLiteral("/Ranks.ini");
    }
    QStringList Woorden() const override { return meldingen.teksten(); }
};

struct Sessiekeuze : Basis {
    explicit Sessiekeuze(const QString& club) : Basis(club) { ranking::modAlgemeen::LeesRanksIni(st); }
    void Wijzig(const QString& w) override {
        const QString sleutel = w.left(w.indexOf(u'=') + 1), waarde = w.mid(w.indexOf(u'=') + 1);
        if (sleutel == u"RCINDEX=") st.RankSessieIndex = waarde.toInt();
        else if (sleutel == u"RCNAAM=") st.RankSessieNaam = waarde;
        else throw std::logic_error("no such setting here: " + w.toStdString());
    }
    bool Bewaar() override { return ranking::modAlgemeen::SchrijfRanksIni(st); }
};

// "<row>|<column>|<value>": one cell of the table.
struct Tabel : Basis {
    explicit Tabel(const QString& club) : Basis(club) {
        ranking::modAlgemeen::MaakSessiePaden(st, QStringLiteral("S"));
        if (!ranking::modRKacties::LeesRankDim(st)) throw std::runtime_error("RankDim.txt");
    }
    void Wijzig(const QString& w) override {
        const QStringList d = w.split(u'|');
        st.Tabel(d.value(0).toInt(), d.value(1).toInt()) = d.value(2);
    }
    bool Bewaar() override { return ranking::modRKacties::SchrijfRankDim(st); }
};

// A ranking's settings, Ranking.ini.
struct Instellingen : Basis {
    explicit Instellingen(const QString& club) : Basis(club) {
        ranking::modAlgemeen::MaakSessiePaden(st, QStringLiteral("S"));
        ranking::modAlgemeen::LeesRankingIni(st);
    }
    void Wijzig(const QString& w) override {
        const QString sleutel = w.left(w.indexOf(u'=') + 1), waarde = w.mid(w.indexOf(u'=') + 1);
        if (sleutel == u"COMPL=") st.AantalCompLijnen = waarde.toInt();
        else if (sleutel == u"AANTR=") st.AantalLaatsteScores = waarde.toInt();
        else if (sleutel == u"TXTKL=") st.TxtKl = waarde.toInt();
        else if (sleutel == u"LEDENBN=") st.LedenGroepNaam = waarde;
        else throw std::logic_error("no such setting here: " + w.toStdString());
    }
    // As the main window's "Wijzigingen opslaan" saves: the lines and the number of scores
    // set here go with the other items.
    bool Bewaar() override { return ranking::modAlgemeen::SchrijfRankingIniMetInstellingen(st); }
};

}  // namespace

std::unique_ptr<Kopie> RankingInstellingen(const QString& club) { return std::make_unique<Instellingen>(club); }
std::unique_ptr<Kopie> RankingSessiekeuze(const QString& club) { return std::make_unique<Sessiekeuze>(club); }
std::unique_ptr<Kopie> RankingTabel(const QString& club) { return std::make_unique<Tabel>(club); }

}  // namespace gedeeld
