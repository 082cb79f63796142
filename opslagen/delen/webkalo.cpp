// Webkalo's actions on the demo club: a day's folder of the absence site removed.
#include "Opslagtabel.h"

#include "Bestanden.h"
#include "Melding.h"
#include "Staat.h"
#include "Toetsbestanden.h"
#include "frmStart.h"

#include <QListWidget>
#include <QTemporaryDir>

namespace opslagen {

namespace {

// The demo club's day "dinsdag-avond" (its settings, its heading and its logo) with its script
// made; the start window open, the day ticked, "Verwijder dag" and "OK" to the question.
struct DagVerwijderen : Geval {
    QTemporaryDir d;
    tlm::TestMeldingen m;
    webkalo::Staat st{m};
    std::unique_ptr<webkalo::frmStart> f;
    QString dag;
    DagVerwijderen() {
        tlm::toets::KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), d.path());
        dag = tlm::PadIn(d.path(), QStringLiteral("AfmeldSiteScript/dinsdag-avond"));
        if (!tlm::SchrijfAtomair(tlm::PadIn(dag, QStringLiteral("webkalo.js")), "var dagen = [];\r\n"))
            throw std::runtime_error("the script of the day");
        st.DataMap = st.ProgrammaMap = d.path();
        st.SpelerMap = tlm::PadIn(d.path(), QStringLiteral("TLMspelers"));
        f = std::make_unique<webkalo::frmStart>(st);
        f->Form_Load();
        m.getoond.clear();
    }
    bool opslaan() override {
        auto* lijst = f->findChild<QListWidget*>(QStringLiteral("lstHulp"));
        if (!lijst || lijst->count() != 1) return false;
        lijst->item(0)->setCheckState(Qt::Checked);
        f->cmdVerwijderDag_Click();
        return !tlm::BestaatIets(dag) && lijst->count() == 0;
    }
    QStringList meldingen() override { return m.teksten(); }
    QString stand() override { return QString(); }
    QStringList mappen() override { return {tlm::PadIn(d.path(), QStringLiteral("AfmeldSiteScript"))}; }
};

}  // namespace

std::vector<Actie> WebkaloActies() {
    return {{QStringLiteral("Webkalo, een dag van de afmeldsite verwijderen"), [] { return std::make_unique<DagVerwijderen>(); }, {}, {}}};
}

}  // namespace opslagen
