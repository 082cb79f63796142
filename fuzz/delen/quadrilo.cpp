#include "Delen.h"

#include "FuzzHulp.h"
#include "Melding.h"
#include "Staat.h"
#include "modAlgemeen.h"
#include "modZitspec.h"

namespace fuzz::quadrilo {

namespace {
struct Quadrilo {
    tlm::TestMeldingen m;
    ::quadrilo::Staat st{m};
    bool gestart = false;
    Quadrilo() {
        st.ProgrammaMap = Club();
        gestart = ::quadrilo::modAlgemeen::LeesMapInstellingen(st);
        if (gestart) ::quadrilo::modAlgemeen::LeesVTalgdata(st);
    }
};
}  // namespace

void Start() { Quadrilo q; }

void GidsCsv(const QString& pad) {
    Quadrilo q;
    const auto records = ::quadrilo::modZitspec::LeesGidsbriefjesCSV(pad);
    if (records) {
        ::quadrilo::modZitspec::VulLijnInfoTabel(q.st, *records);
        const QString lijnen = ::quadrilo::modZitspec::LijnenInBestand(*records).join(QString());
        ::quadrilo::modZitspec::LeesZitspec2wed(q.st, pad, lijnen);
        ::quadrilo::modZitspec::LeesZitspec1wed(q.st, pad, lijnen);
    }
    ::quadrilo::modZitspec::LeesZitlijstCSV(q.st, pad);
}

void UitslagXml(const QString& pad) {
    Quadrilo q;
    ::quadrilo::modZitspec::LeesVTParenzitUitslagXML(q.st, pad);
}

}  // namespace fuzz::quadrilo
