/*
 * Starts the companion programs behind a set of buttons, and adds a label for the active session
 * and a hard exit. A button name is looked up in a fixed table, the entry is turned into a
 * command, and the command is started after a permission check. Failure to start gives the user a
 * warning and the caller false.
 */
#include "modDiversen.h"

#include "Bestanden.h"
#include "Melding.h"
#include "Staat.h"
#include "modAlgemeen.h"

#include <cstdio>
#include <cstdlib>

namespace modDiversen {

const QList<Starter>& Starters() {
    static const QList<Starter> starters = {
        {"cmdTikkora", "Tikkora", false, "Het programma 'Tikkora.exe' is niet te vinden.", false},
        {"cmdTLMUSS", "TLM_USS", true, "Het programma 'TLM_USS.exe' is niet te vinden.", false},
        {"cmdRanking", "Ranking", false, "Het programma 'Ranking.exe' is niet te vinden.", false},
        {"cmdGrandelo", "Grandelo", false, "Fout bij het aanroepen van 'Grandelo'.", false},
        {"cmdQuadrilo", "QuadriloNBB4", false, "Het programma 'QuadriloNBB4.exe' is niet te vinden.", false},
        {"cmdStartZorkan", "Zorkan", false, "Het programma 'Zorkan.exe' is niet te vinden.", true},
        {"cmdStartZorkanNANO", "Zorkan-N", false, "Het programma 'Zorkan-N.exe' is niet te vinden.", true},
        {"cmdThuisFS", "Vestrel-ZOD28", false, "Het programma 'Vestrel-ZOD28.exe' is niet te vinden.", true},
    };
    return starters;
}

// The pointer refers to the static table and stays valid; an unknown name gives null. The
// comparison is case-sensitive.
const Starter* StarterVan(const QString& knop) {
    for (const Starter& s : Starters())
        if (knop == QLatin1String(s.knop)) return &s;
    return nullptr;
}

platform::Opdracht Opdracht(const Staat& st, const Starter& s) {
    const QString naam = QString::fromLatin1(s.programma);
    // These programs are run from ProgrammaMap, without arguments or a working folder of their
    // own.
    if (s.buiten) return {tlm::PadIn(st.ProgrammaMap, naam + QStringLiteral(".exe")), {}, QString()};
    return platform::SuiteProgramma(st.BinMap, naam);
}

bool Start(Staat& st, const Starter& s) {
    // Not on a Mappen.ini that names another session than the one chosen (said).
    if (!modAlgemeen::MagStarten(st, QString::fromLatin1(s.programma))) return false;
    // Reached only with permission; a refusal returns earlier, without the warning below.
    const platform::Opdracht o = Opdracht(st, s);
    if (st.omgeving.processen.start(o.programma, o.argumenten, false, false, o.werkmap).gestart) return true;
    st.meldingen().waarschuwing(QString::fromUtf8(s.waarschuwing));
    return false;
}

// The same steps as Start, for a program that has no entry in the table.
bool StartNBBgaps(Staat& st) {
    if (!modAlgemeen::MagStarten(st, QStringLiteral("NBBgaps"))) return false;
    const platform::Opdracht o = platform::SuiteProgramma(st.BinMap, QStringLiteral("NBBgaps"));
    if (st.omgeving.processen.start(o.programma, o.argumenten, false, false, o.werkmap).gestart) return true;
    st.meldingen().waarschuwing(QStringLiteral("Het programma 'NBBgaps.exe' is niet te vinden."));
    return false;
}

QString ZittingTekst(const Staat& st) {
    if (st.ActieveZitting.isEmpty()) return QStringLiteral("...");
    // In mode 1, competition "X" with round 3 and session 5 gives "X Ronde-3 Zitting-5".
    if (st.CompetitieModus != 1) return st.ActieveZitting;
    return st.ActieveCompetitie + QStringLiteral(" Ronde-") + QString::number(st.ActCompRonde) +
           QStringLiteral(" Zitting-") + QString::number(st.ActCompZitting);
}

void BeeindigEigenProces() {
    // _Exit runs no destructors or exit handlers and need not flush C streams, so that is done
    // first.
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace modDiversen
