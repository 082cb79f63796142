/*
 * Starts the publishing program's reading on the demo club and reports its settings, line count
 * and result lines, and separately reads a list of images to publish. Start passes one Staat
 * through all readers in turn, and their messages collect in the TestMeldingen it was built on.
 * PublAfb needs no state and works from a folder path alone.
 */
#include "Delen.h"

#include "FuzzHulp.h"
#include "Instellingen.h"
#include "Melding.h"
#include "Staat.h"
#include "modAlg.h"

#include <vector>

namespace fuzz::tlmpublish {

Uitkomst Start() {
    tlm::TestMeldingen m;
    ::tlmpublish::Staat st(m);
    st.ProgrammaMap = Club();
    Uitkomst u;
    // Without the folder settings nothing further is read, and only the messages so far come back.
    if (!::modAlg::LeesMappenIni(st)) return Neem(u, m);
    ::tlmpublish::LeesPublIni(st);
    const auto n = [](int v) { return QString::number(v); };
    const auto& k = st.keuzes;
    Instellingen(u, QStringLiteral("TLMpublish"),
                 {{"ZITMAP", InClub(st.ZittingenMap)}, {"SPEMAP", InClub(st.SpelersMap)}, {"ACTZIT", st.ActieveZitting},
                  {"INDIVI", n(st.Individueel)}, {"COMMAP", InClub(st.CompsMap)}, {"COMPET", n(st.Competitie)},
                  {"ACTCOM", st.ActieveCompetitie}, {"ACTCRO", n(st.ActCompRonde)}, {"ACTCZI", n(st.ActCompZitting)},
                  {"TOONSP", n(k.toonSp)}, {"KOPITEM", n(k.kopItem)}, {"LIJNIV", n(k.lijnInterval)}, {"SCRSTEP", n(k.scroll)},
                  {"SCRSEC", n(k.scrollSec)}, {"SCHAAL", n(k.schaal)}, {"MARGELR", n(k.margeLR)}, {"PAUZE1", n(k.pauze1)},
                  {"PAUZE2", n(k.pauze2)}, {"MEHOOG", n(st.MeHoog)}, {"MELEFT", n(st.MeLeft)}, {"METOP", n(st.MeTop)}});
    ::modAlg::LeesSpelerNamen(st);
    ::modAlg::LeesZitdata(st);
    // One row is taken off the size: 3 rows count as 2 lines. The lower bound of 0 keeps an empty
    // table from giving -1. After a read error the count is left out, but the readers below still
    // run.
    if (st.LeesFout == 0) u.aantallen[QStringLiteral("lijnen")] = std::max(static_cast<int>(st.LijnTabel.size()) - 1, 0);
    ::modAlg::LeesSpelers(st);
    ::modAlg::LeesLijnUitslag(st);
    u.aantallen[QStringLiteral("uitslagregels")] = static_cast<int>(st.UitslagRegels.size());
    return Neem(u, m);
}

// The file name is added without a slash, so zittingMap must end in one for the reason to show the
// right path.
Uitkomst PublAfb(const QString& zittingMap) {
    QString map;
    std::vector<::tlmpublish::AfbeeldingKeuze> lijst;
    Uitkomst u;
    if (::tlmpublish::LeesPublAfb(zittingMap, map, lijst)) u.aantallen[QStringLiteral("afbeeldingen")] = static_cast<int>(lijst.size());
    else Reden(u, zittingMap + QStringLiteral("PublAfb.txt"), QStringLiteral("niet gelezen"));
    return u;
}

}  // namespace fuzz::tlmpublish
