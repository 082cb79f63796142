/*
 * Builds command lines for the other programs, starts them and decides beforehand whether a start
 * is allowed. A command line comes from one of the small builders, which read folders from Staat,
 * and goes to StartEnWacht or StartNietWachten; both ask modAlgemeen::MagStarten first and turn a
 * failed start into a message. ZoekScorevia fills ScoreviaExe, which the Scorevia builder and
 * HaalQVspecs read later, so the search has to come before them. The two checks at the end start
 * nothing themselves: they ask or refuse, and return the answer.
 */
#include "modStarters.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Melding.h"
#include "Staat.h"
#include "modAlgemeen.h"
#include "modCTroutines.h"
#include "modZitData.h"

#include <QDir>

namespace modStarters {

namespace {

// The program's name as a message names it: its file name.
QString Naam(const platform::Opdracht& o) {
    // Takes the later of the two separators. When neither occurs, both searches give -1 and the
    // cut starts at 0, so a bare name is kept whole.
    return o.programma.mid(std::max(o.programma.lastIndexOf(u'/'), o.programma.lastIndexOf(u'\\')) + 1);
}

}  // namespace

bool StartEnWacht(Staat& st, const platform::Opdracht& o) {
    if (!modAlgemeen::MagStarten(st, Naam(o))) return false;  // said
    // The fourth argument makes the call wait; StartNietWachten passes false there. The result
    // tells whether the program started, and no exit code is looked at here.
    const platform::StartResultaat r =
        st.omgeving.processen.start(o.programma, o.argumenten, false, true, o.werkmap);
    if (r.gestart) return true;
    st.meldingen().toon(tlm::MeldingSoort::Waarschuwing,
                        QStringLiteral("Error starting task: ") + o.regel() + u'\n' + r.fout,
                        QStringLiteral("Error"), tlm::Knoppen::OK);
    return false;
}

bool StartNietWachten(Staat& st, const platform::Opdracht& o, const QString& bestandsnaam) {
    if (!modAlgemeen::MagStarten(st, Naam(o))) return false;  // said
    // Returns as soon as the start itself is known, so true does not mean that the program has
    // finished.
    const platform::StartResultaat r =
        st.omgeving.processen.start(o.programma, o.argumenten, false, false, o.werkmap);
    if (r.gestart) return true;
    st.meldingen().waarschuwing(QStringLiteral("Het programma '") + bestandsnaam + QStringLiteral("' is niet te vinden!"));
    return false;
}

platform::Opdracht Rosterix(const Staat& st) { return platform::SuiteProgramma(st.BinMap, QStringLiteral("Rosterix")); }
platform::Opdracht Seatora(const Staat& st) { return platform::SuiteProgramma(st.BinMap, QStringLiteral("Seatora")); }
// The argument list carries the data folder, because the program sits in BinMap and the data does
// not. Blanks in that folder's name must not split it into several arguments.
platform::Opdracht ZKexporter(const Staat& st) {
    return platform::SuiteProgramma(st.BinMap, QStringLiteral("ZKexporter"), platform::TLM2Argumenten(st.ProgrammaMap));
}
platform::Opdracht Absentfetch(const Staat& st) {
    return platform::SuiteProgramma(st.BinMap, QStringLiteral("Absentfetch"));
}
platform::Opdracht Primavo(const Staat& st) { return platform::SuiteProgramma(st.BinMap, QStringLiteral("Primavo")); }
platform::Opdracht TLMpublish(const Staat& st) {
    return platform::SuiteProgramma(st.BinMap, QStringLiteral("TLMpublish"));
}
// The mode follows the shared arguments as the last one. ScoreviaExe is empty until ZoekScorevia
// has found the program.
platform::Opdracht Scorevia(const Staat& st, const QString& modus) {
    return {st.ScoreviaExe, platform::TLM2Argumenten(st.ProgrammaMap) << modus, QString()};
}
// The third field is the working folder: this program runs in its own folder, whereas Scorevia
// leaves the field empty.
platform::Opdracht Blankora(const Staat& st) {
    return {tlm::PadIn(st.FormScannerMap, QStringLiteral("Blankora.exe")), {}, st.FormScannerMap};
}

QString CombiTafelSpellen(const Staat& st) {
    QStringList delen;
    // Entry 0 is skipped, as lines count from 1. The index itself never reaches the result; the
    // line number comes from the first letter of the entry.
    for (int i = 1; i < st.CombiTafelLijnen.size(); ++i) {
        const QString e = st.CombiTafelLijnen.at(i);
        if (e.isEmpty()) continue;
        const int eerste = e.at(0).unicode() - 64;
        const int lijn = (eerste >= 0 && static_cast<size_t>(eerste) < st.CTLijnVerwijzing.size())
                             ? st.CTLijnVerwijzing[static_cast<size_t>(eerste)]
                             : 0;
        delen << QString::number(lijn) + u',' + modCTroutines::CTspecsWaarde(st, lijn, 1, 9) + u',' +
                     modCTroutines::CTspecsWaarde(st, lijn, 1, 10);
    }
    return delen.join(u'#');
}

QString ZittingMapVanSessie(const Staat& st) {
    const auto map = st.CompetitieModus == 1
                         ? modZitData::CompZittingMap(st, st.ActieveCompetitie, st.ActCompRonde, st.ActCompZitting)
                         : modZitData::ZittingMap(st, st.ActieveZitting);
    // Without a valid folder the result is an empty string, so callers that append a file name get
    // a path starting at the root.
    return map.value_or(QString());
}

QString IndelenWaarschuwing(const QString& zitting) {
    return QStringLiteral("LET OP: \nHet contractenbestand van '") + zitting +
           QStringLiteral("' bestaat al, u mag daarom het AANTAL PAREN in een lijn niet meer wijzigen!\n"
                          "Alleen spelers mag u nog uitwisselen of wijzigen in een stilzit.\n\n"
                          "Als wijziging leidt tot een ander schema of combitafel dan moet u eerst het "
                          "contractenbestand verwijderen!\n"
                          "Rechtsklik in een hulpkolom om te zien welke mogelijkheden er nog zijn.\n");
}

QString QVlabel(const QString& bestandsnaam) {
    // Cuts four characters without checking that they are ".exe". "Scorevia-2.3.exe" becomes
    // "Scorevia-2.3", and the break goes in after position 8, where the dash stands; a name
    // without a dash stays on one line.
    const QString naam = bestandsnaam.left(bestandsnaam.size() - 4);
    const qsizetype streep = naam.indexOf(u'-');
    return streep < 0 ? naam : naam.left(streep + 1) + u'\n' + naam.mid(streep + 1);
}

QString ZoekScorevia(Staat& st) {
    // The entries in the order the file system lists them.
    return ZoekScoreviaIn(st, QDir(st.ProgrammaMap)
                                  .entryList({QStringLiteral("Scorevia*")}, QDir::AllEntries | QDir::NoDotAndDotDot,
                                             QDir::Unsorted));
}

QString ZoekScoreviaIn(Staat& st, const QStringList& mappen) {
    // Cleared before any return, so a failed search cannot leave the path of an earlier one
    // behind.
    st.ScoreviaExe.clear();
    if (mappen.isEmpty()) return QStringLiteral("Niet aanwezig");
    const QString map = QDir(st.ProgrammaMap).filePath(mappen.front());
    // An entry that is a plain file, or a folder without a matching program, gives an empty list
    // here and ends the search.
    const QStringList exes = QDir(map).entryList({QStringLiteral("Scorevia*.exe")}, QDir::Files, QDir::Unsorted);
    if (exes.isEmpty()) return QStringLiteral("Niet aanwezig");
    st.ScoreviaExe = map + u'/' + exes.front();
    return QVlabel(exes.front());
}

QString HaalQVspecs(Staat& st) {
    st.LeesStatus = 0;
    const QString naam = st.ScoreviaExe.mid(std::max(st.ScoreviaExe.lastIndexOf(u'\\'), st.ScoreviaExe.lastIndexOf(u'/')) + 1);
    // Stricter than the search, which also accepts a name without a dash: "Scorevia.exe" can be
    // found there and still give status 1 here. Only the name is tested, not whether the file
    // exists.
    if (!naam.startsWith(QLatin1String("Scorevia-"))) {
        st.LeesStatus = 1;
        return QStringLiteral("niet gevonden");
    }
    return QVlabel(naam);
}

bool MagBlankoraStarten(Staat& st) {
    if (st.IndivSchema == 1) {
        st.meldingen().waarschuwing(QStringLiteral("Individuele zittingen kunnen niet met de Blankora worden verwerkt."));
        return false;
    }
    // Row i is line i, and its letter is character 64 + i, so row 3 is asked about as line C.
    // Exactly 4 boards passes without a question; the first answer other than OK ends the check,
    // and later lines are not asked about.
    for (int i = 1; i <= st.LijnTabel.bovenRij(); ++i) {
        if (tlm::Val(st.LijnTabel.waarde(i, 6)) <= 4) continue;
        const QString vraag = QStringLiteral("In lijn ") + QChar(static_cast<char16_t>(64 + i)) +
                              QStringLiteral(" is het aantal spellen per ronde groter dan 4.\n"
                                             "Op de formulieren kunnen maximaal 4 spellen per ronde worden aangestreept!\n"
                                             "Wilt u verder gaan?");
        if (st.meldingen().toon(tlm::MeldingSoort::Waarschuwing, vraag, QString(), tlm::Knoppen::OKAnnuleren) !=
            tlm::Antwoord::OK)
            return false;
    }
    return true;
}

bool MagBridgematesStarten(Staat& st) {
    if (st.IndivSchema == 1) {
        st.meldingen().waarschuwing(
            QStringLiteral("Bij zittingen met een Indivdueel schema kunt u geen Bridgemates gebruiken!"));
        return false;
    }
    const QString titel = st.omgeving.vensters.vindMetDeel(st.BCSVensterTitel);
    if (titel.isEmpty()) return true;
    const qsizetype streep = titel.indexOf(QLatin1String(" - "));
    // The text after the first " - " is the open database. A title without that separator gives an
    // empty name, which can't equal a path ending in "/TLM00.bws", so the window is refused.
    const QString database = streep < 0 ? QString() : titel.mid(streep + 3);
    const QString eigen = ZittingMapVanSessie(st) + QStringLiteral("/TLM00.bws");
    // Both spellings count, since the title may show the path with the platform's own separators
    // while `eigen` is built with forward slashes.
    if (database != eigen && database != QDir::toNativeSeparators(eigen)) {
        st.meldingen().waarschuwing(QStringLiteral(
            "U moet het programma 'Bridgemate Control Software' eerst sluiten, want u hebt een andere zitting gekozen!"));
        return false;
    }
    return true;
}

}  // namespace modStarters
