#include "Delen.h"

#include "FuzzHulp.h"
#include "Melding.h"
#include "Processen.h"
#include "Staat.h"
#include "modAfmeldlijst.h"
#include "modAlgemeen.h"
#include "modCTroutines.h"
#include "modConcept.h"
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
    Seatora s;
    s.st.ConceptBestandNaam = pad;
    ::seatora::modAlgemeen::LeesConcept(s.st, QStringLiteral("1,2,"));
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
