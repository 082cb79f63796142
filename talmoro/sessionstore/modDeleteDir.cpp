/*
 * Starts an external program and blocks until it has ended, after modAlgemeen has agreed to the
 * start; folder removal goes straight to the platform layer.
 */
#include "modDeleteDir.h"

#include "Mapverwijderen.h"
#include "Melding.h"
#include "Processen.h"
#include "Staat.h"
#include "modAlgemeen.h"

#include <QCoreApplication>

namespace modDeleteDir {

bool StartEnWacht(talmoro::Staat& st, const QString& programma, const QStringList& argumenten,
                  VensterStijl stijl, const QString& werkmap) {
    // The check gets the bare file name: "/opt/Rosterix" gives "Rosterix". Without a slash
    // lastIndexOf gives -1, so mid(0) keeps the whole text.
    if (!modAlgemeen::MagStarten(st, programma.mid(programma.lastIndexOf(u'/') + 1))) return false;  // said
    const auto r = st.omgeving.processen.start(programma, argumenten, stijl == VensterStijl::Verborgen,
                                               /*wachten=*/true, werkmap);
    // Only the start itself is judged; how the program ended does not change the result.
    if (!r.gestart) {
        const QString opdracht = (QStringList{programma} + argumenten).join(u' ');
        st.meldingen().toon(tlm::MeldingSoort::Waarschuwing,
                            QStringLiteral("Error starting task: ") + opdracht + QStringLiteral("\r\n") + r.fout,
                            QStringLiteral("Error"), tlm::Knoppen::OK);
        return false;
    }
    return true;
}

bool VerwijderMapBoom(const QString& map, const QString& binnen, QString* fout) {
    return platform::VerwijderMapBoom(map, binnen, fout);
}

}  // namespace modDeleteDir
