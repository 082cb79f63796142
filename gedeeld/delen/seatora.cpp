// Seatora's settings, Seatini.ini, read at the start and written when a choice changes.
#include "Gedeeld.h"

#include "Melding.h"
#include "Processen.h"
#include "Staat.h"
#include "TestStaat.h"
#include "modAlgemeen.h"
#include "modBord.h"
#include "modVasteParen.h"

namespace gedeeld {

namespace {

// The order of the members matters: omgeving refers to meldingen and processen, and st to
// omgeving, so each must be constructed before the one that uses it.
struct Instellingen : Kopie {
    tlm::TestMeldingen meldingen;
    platform::TestProcessen processen;
    seatora::Omgeving omgeving{meldingen, processen};
    seatora::Staat st{omgeving};
    explicit Instellingen(const QString& club) {
        st.ProgrammaMap = st.DataMap = club;
        seatora::modAlgemeen::LeesSeatiniIni(st);
    }
    void Wijzig(const QString& w) override {
        // Splits at the first "=" only, so the text of KV1 may hold further ones. The value stays
        // text here, and the two numeric settings convert it themselves.
        const QString sleutel = w.left(w.indexOf(u'=') + 1), waarde = w.mid(w.indexOf(u'=') + 1);
        if (sleutel == u"KV1=") st.KleurVolgordeLijnen = waarde;
        else if (sleutel == u"STAOPH=") st.StandaardOphaalBron = waarde.toInt();
        else if (sleutel == u"SPFTH=") st.SpelerLettergrootte = waarde.toInt();
        else throw std::logic_error("no such setting here: " + w.toStdString());
    }
    bool Bewaar() override { return seatora::modAlgemeen::SchrijfSeatiniIni(st); }
    QStringList Woorden() const override { return meldingen.teksten(); }
};

// The fixed pairs of group Gr01-A (TLMspelers/Parenmap/Gr01-A.txt), made and dissolved from
// the board: six members 100001..100006 seated two by two on rows 1 to 3. A change is the row
// ("<row>") whose two players become a fixed pair, or stop being one.
struct VasteParen : Kopie {
    tlm::TestMeldingen meldingen;
    platform::TestProcessen processen;
    seatora::Omgeving omgeving{meldingen, processen};
    seatora::Staat st{omgeving};
    // The rows named by the changes, in the order given; nothing happens to the board until Bewaar
    // works through them.
    std::vector<int> regels;
    explicit VasteParen(const QString& club) {
        st.ProgrammaMap = st.DataMap = club;
        seatora::modAlgemeen::StartInstellingen(st);
        st.SpelersMap = club + QStringLiteral("/TLMspelers");
        st.NieuwePaarGroepen = 1;
        // Indexed by the member key itself, so the size must exceed the highest key used here,
        // 100006.
        st.GroepPerSpeler.assign(200000, QString());
        // An unused label at position 0, so that label i sits at index i, as the names lbl1 to
        // lbl6 on the board lines count.
        st.lblN.assign(1, seatora::Naamlabel{});
        for (int i = 1; i <= 6; ++i) {
            const int sleutel = 100000 + i;
            // The first arg fills both places marked %1, the second the key: for i = 1 the text is
            // "Speler1 #1#Gr01- #2#100001 #3#1".
            st.lblN.push_back(seatora::Naamlabel{QStringLiteral("Speler%1 #1#Gr01- #2#%2 #3#%1").arg(i).arg(sleutel)});
            st.GroepPerSpeler[static_cast<size_t>(sleutel)] = QStringLiteral("Gr01-A");
        }
        seatora::VulBord(st, {"A1||lbl1|lbl2|", "A2||lbl3|lbl4|", "A3||lbl5|lbl6|", ""});
        seatora::modBord::ToonDim(st);
    }
    void Wijzig(const QString& w) override { regels.push_back(w.toInt()); }
    bool Bewaar() override {
        bool goed = true;
        for (int r : regels) {
            // MaakVastPaar is handed no row, only the state, so the row has to be chosen here
            // before each call.
            st.GekozenRegel = r;
            // The call stands left of the && so that it runs for every row, also after one has
            // failed; a single failure still makes the whole result false.
            goed = seatora::modVasteParen::MaakVastPaar(st) && goed;
        }
        return goed;
    }
    QStringList Woorden() const override { return meldingen.teksten(); }
};

}  // namespace

std::unique_ptr<Kopie> SeatoraVasteParen(const QString& club) { return std::make_unique<VasteParen>(club); }
std::unique_ptr<Kopie> SeatoraInstellingen(const QString& club) { return std::make_unique<Instellingen>(club); }

}  // namespace gedeeld
