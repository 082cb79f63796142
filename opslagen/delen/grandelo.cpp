// Grandelo's save: the read of the team databases into the team sessions, on the demo club.
#include "Opslagtabel.h"

#include "Bestanden.h"
#include "Melding.h"
#include "Staat.h"
#include "Toetsbestanden.h"
#include "modNBB4leesBWS.h"
#include "modTLM.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace opslagen {

namespace {

// The demo club with Grandelo started on it; of the demo's two team databases in the Documents
// folder, "vDemo viertallen.bws" was read before (its team session there), and the read is made
// again with both.
struct Teams : Geval {
    QTemporaryDir d;
    tlm::TestMeldingen m;
    grandelo::Staat st{m};
    std::vector<modNBB4leesBWS::BwsBestand> bestanden;
    static void Start(grandelo::Staat& s, const QString& club) {
        s.ProgrammaMap = club;
        if (!modTLM::LeesMappenIni(s)) throw std::runtime_error("Grandelo does not start on the demo club");
        modTLM::LeesSpelerHoofdbestand(s);
        modTLM::LeesGroepen(s);
    }
    Teams() {
        tlm::toets::KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), d.path());
        Start(st, d.path());
        const auto alle = modNBB4leesBWS::ZoekBwsBestanden(QString(), modNBB4leesBWS::DocumentenBwsMap(st));
        for (const auto& b : alle)
            if (b.pad.endsWith(QStringLiteral("/vDemo viertallen.bws"))) bestanden.push_back(b);
        modNBB4leesBWS::LeesBWSbestanden(st, bestanden);
        if (st.FoutVlag != 0 || !m.teksten().isEmpty()) throw std::runtime_error("the demo's team database does not read");
        bestanden = alle;
        m.getoond.clear();
    }
    bool opslaan() override {
        modNBB4leesBWS::LeesBWSbestanden(st, bestanden);
        return st.FoutVlag == 0;
    }
    QStringList meldingen() override { return m.teksten(); }
    // The team sessions as the next start lists and counts them, and every team session folder
    // with what its files hold: the session's date, its pairs, its slams.
    QString stand() override {
        tlm::TestMeldingen mn;
        grandelo::Staat s{mn};
        Start(s, d.path());
        const auto lijst = modTLM::VulZittingLijst(s, false, false, false, true);
        QStringList r;
        for (const QString& regel : lijst.regels) r << regel.mid(5).simplified();
        QStringList mappen;
        for (const QString& m : modNBB4leesBWS::TeamMappen(s).mid(1)) {
            // A folder that holds nothing holds no session (not listed, not counted).
            if (QDir(m).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) continue;
            const auto zitdata = tlm::LeesRegels(tlm::PadIn(m, QStringLiteral("Zitdata.txt")));
            const auto spelers = tlm::LeesRegels(tlm::PadIn(m, QStringLiteral("Spelers.txt")));
            const auto slems = tlm::LeesRegels(tlm::PadIn(m, QStringLiteral("HandCtr.txt")));
            mappen << QFileInfo(m).fileName() + QStringLiteral(" (") + (zitdata ? zitdata->value(2) : QStringLiteral("geen datum")) +
                          QStringLiteral(", ") + QString::number(spelers ? spelers->filter(QStringLiteral(" - ")).size() : 0) +
                          QStringLiteral(" paren, ") + QString::number(slems ? slems->size() : 0) + QStringLiteral(" slems)");
        }
        return QStringLiteral("geteld: ") + r.join(QStringLiteral(", ")) + QStringLiteral(" | mappen: ") + mappen.join(QStringLiteral(", ")) +
               (mn.teksten().isEmpty() ? QString() : QStringLiteral(" | gezegd: ") + mn.teksten().join(QStringLiteral(" / ")));
    }
    QStringList mappen() override { return modNBB4leesBWS::TeamMappen(st); }
};

}  // namespace

std::vector<Rij> GrandeloRijen() {
    return {{tlm::Opslag::GrandeloBwsZitting, QStringLiteral("Grandelo, de teamdatabases inlezen"), [] { return std::make_unique<Teams>(); },
             QStringLiteral("geteld: 2026-11-26 VT-Demo viertallen ronde 1uitDoc | mappen: VT-Demo viertallen ronde 1uitDoc "
                            "(2026-11-26 00:00:00, 4 paren, 4 slems)"),
             // The second database of the Documents folder, a team evening of 14 pairs without a
             // slam: a session, not counted in the slam ranking (no contracts).
             QStringLiteral("geteld: 2026-11-26 VT-Demo viertallen ronde 1uitDoc | mappen: VT-Demo Viertallen - Competitieronde 2 - "
                            "Zitting 3uitDoc (2026-12-10 00:00:00, 14 paren, 0 slems), VT-Demo viertallen ronde 1uitDoc "
                            "(2026-11-26 00:00:00, 4 paren, 4 slems)"),
             QString()}};
}

}  // namespace opslagen
