#include "Delen.h"

#include "FuzzHulp.h"
#include "Melding.h"
#include "Processen.h"
#include "Staat.h"
#include "modAfmeldlijst.h"
#include "modAlgemeen.h"
#include "modCTroutines.h"
#include "modBord.h"
#include "modConcept.h"
#include "modHoofdvenster.h"
#include "modMDB.h"
#include "modRanking.h"
#include "modSchemas.h"
#include "modTerugNaarBord.h"

namespace fuzz::seatora {
namespace {

struct Seatora {
    tlm::TestMeldingen meldingen;
    platform::TestProcessen processen;
    ::seatora::Omgeving omgeving{meldingen, processen};
    ::seatora::Staat st{omgeving};
    Seatora() {
        st.ProgrammaMap = Club();
        st.DataMap = Club();
        ::seatora::modAlgemeen::StartInstellingen(st);
    }
};

}  // namespace

void Zitting() {
    Seatora s;
    ::seatora::modMDB::LeesZitdata(s.st);
    if (s.st.FoutVlag != 0) return;
    ::seatora::modMDB::LeesLedenbestand(s.st);
    ::seatora::modMDB::LeesZittingParen(s.st);
}

void Schemas() {
    Seatora s;
    ::seatora::modSchemas::LeesSchemasTxt(s.st);
    for (int n = 0; n < s.st.SchemaLijst.size() && n < 64; ++n) {
        if (s.st.SchemaLijst[n].isEmpty()) continue;
        ::seatora::modSchemas::LeesSchemaTekst(s.st, 1, n);
        ::seatora::modCTroutines::LeesSchemaRondes(s.st, 1, n);
    }
}

void Afmeldlijst(const QString& pad) {
    Seatora s;
    ::seatora::modAfmeldlijst::LeesAfmeldlijst(s.st, pad, QStringLiteral("1,2,3,4,5,6,7,"));
}

void Concept(const QString& pad) {
    // The way "uit bewaard Concept" takes a concept: over a board that holds a seating, read,
    // its label numbers matched to the labels by name, drawn and checked.
    Seatora s;
    s.st.ConceptenMap = Pad(QStringLiteral("SeatiniConcepten"));
    for (int i = 1; i <= 6; ++i)
        s.st.lblN.push_back(afmelding::Naamlabel{(QStringLiteral("Speler") + QString::number(i)).leftJustified(50) +
                                                 QStringLiteral(" #1#Gr01- #2#") + QString::number(100000 + i) +
                                                 QStringLiteral(" #3#") + QString::number(i)});
    s.st.BordTabel.maak(4);
    for (int p = 1; p <= 3; ++p) {
        s.st.BordTabel(p, 1) = QStringLiteral("A") + QString::number(p);
        s.st.BordTabel(p, 3) = QStringLiteral("lbl") + QString::number(2 * p - 1);
        s.st.BordTabel(p, 4) = QStringLiteral("+");
        s.st.BordTabel(p, 5) = QStringLiteral("lbl") + QString::number(2 * p);
    }
    for (int r = 1; r <= 4; ++r) s.st.BordTabel(r, 7) = QString::number(r);
    ::seatora::modBord::ToonDim(s.st);
    s.omgeving.kiesBestand = [&pad](const QString&, const QString&) { return pad; };
    ::seatora::modHoofdvenster::Opt_Click(s.st, 5);
    ::seatora::modHoofdvenster::HaalParen(s.st);
}

void PlintoExport(const QString& pad) {
    Seatora s;
    ::seatora::modTerugNaarBord::HaalNieuweIndeling(s.st, pad);
}

void RankDim() {
    Seatora s;
    ::seatora::modRanking::RankStaat rs;
    rs.sessie = QStringLiteral("Demo ranking");
    ::seatora::modRanking::LeesRankingDatabase(s.st, rs);
}

}  // namespace fuzz::seatora
