/*
 * Gives the main program small helpers for headings, window lookup and starting things outside
 * itself, and builds the Dutch overview text of the start panel. Settings and services both come
 * in through the Staat argument: flags such as MinBWS and OpstartGereed choose a result, while its
 * window, process and message objects do the outside work. Nothing is kept here between calls and
 * no setting is changed directly. The helpers that start or open something return nothing, so a
 * failure reaches the user as a message and the caller does not learn of it.
 */
#include "modAlgemeen_Hulp.h"

#include "Melding.h"
#include "Processen.h"
#include "Staat.h"
#include "modAlgemeen.h"

namespace modAlgemeen {

// The result is trimmed only when MinBWS is 1 and something remains after trimming; otherwise the
// caller gets its own string back, outer blanks included.
QString VerwijderBWSprefix(const talmoro::Staat& st, const QString& naam) {
    const QString kaal = naam.trimmed();
    if (st.MinBWS != 1 || kaal.isEmpty()) return naam;
    // The length test comes first so that a bare "BWS-" never becomes an empty heading. With
    // MinBWS 1, " bws-Najaar " is trimmed to "bws-Najaar" and gives "Najaar". One prefix is
    // removed, so "BWS-BWS-A" gives "BWS-A", and the rest is not trimmed again: "BWS- A" keeps the
    // blank before the A.
    if (kaal.size() > 4 && kaal.left(4).toUpper() == QLatin1String("BWS-")) return kaal.mid(4);
    return kaal;
}

// Passes on only whether the lookup found something; the window itself is not handed to the
// caller.
bool ZoekVenster(const talmoro::Staat& st, const QString& titel) { return st.omgeving.vensters.vind(titel); }

void StartNBBgaps(talmoro::Staat& st, const QString& binMap) {
    // Must come before the start, because NBBgaps works from Mappen.ini and would otherwise run on
    // a file that does not name the active session. MagStarten has already told the user why it
    // refuses, so a second message here would only repeat it.
    if (!MagStarten(st, QStringLiteral("NBBgaps"))) return;  // said
    // The slash is added here, so binMap is given without one at the end: "/opt/tlm" becomes
    // "/opt/tlm/NBBgaps". The program gets no arguments; what it needs to know about the session
    // goes through Mappen.ini.
    const auto r = st.omgeving.processen.start(binMap + QStringLiteral("/NBBgaps"), {}, false, false);
    if (!r.gestart) st.meldingen().waarschuwing(QStringLiteral("Het programma 'NBBgaps.exe' is niet te vinden."));
}

// The path goes to the system as it is, with no check on the extension, so despite the name this
// is not limited to Word documents.
void OpenWordDoc(talmoro::Staat& st, const QString& pad) {
    if (st.meldingen().openExtern(pad)) return;
    // The number 2 and the source name are fixed text in the box, not values reported by the
    // system; only the path varies.
    st.meldingen().toon(tlm::MeldingSoort::Fout,
                        QStringLiteral("The following error has occured.\r\n\r\nError Number: 2\r\n"
                                       "Error Source: OpenWordDoc\r\nError Description: ") +
                            QStringLiteral("Het document '") + pad + QStringLiteral("' kan niet geopend worden."),
                        QStringLiteral("An Error has Occured!"), tlm::Knoppen::OK);
}

}  // namespace modAlgemeen

namespace modToonHelp {

QString ProgrammaOverzicht(const talmoro::Staat& st) {
    // Each entry becomes one line and an empty QString a blank one. Every block but the last ends
    // with a blank entry, so a block can be left out without running its neighbours together.
    QStringList r;
    r << QString() << QStringLiteral("\t\t\tTalmoro (TLM)\tOverzicht van de mogelijkheden van dit BRIDGE-RekenProgramma.")
      << QString() << QStringLiteral("Zie verderop de werkwijze.") << QString();
    r << QStringLiteral("Met dit programma kan men volledig zelfstandig bridgedrives opzetten en afhandelen.")
      << QStringLiteral(" - Bruikbaar voor clubs, cafédrives, thuisbridge en koffertjesbridge.")
      << QStringLiteral(" - Schaduwdraaien en live volgen van NBB-zittingen.")
      << QStringLiteral(" - Zelfstandig gebruik van Bridgemates bij parendrives.")
      << QStringLiteral(" - Parendrives voor losse zittingen en competities.")
      << QStringLiteral(" - Een geïntegreerde Ranking-competitie, ook te gebruiken met NBB-Rekenprogramma 4.")
      << QStringLiteral(" - Optimale indeling van ranking- en competitiezittingen met Plinto.")
      << QStringLiteral(" - Competitiestanden uit losse Stepbridge-zittingen.")
      << QStringLiteral(" - Lijsten voor viertallenzittingen uit NBB-Rekenprogramma 4.")
      << QStringLiteral(" - Snel en eenvoudig te bedienen.") << QString();
    // The limits named here (4 paren, 24 ronden, 52 zittingen, 26 lijnen, 32 paren) are plain
    // text, not read from the code that applies them, so a changed limit has to be changed here
    // too.
    r << QStringLiteral("Mogelijkheden: ") << QStringLiteral("   - Parendrives, met minimaal 4 paren")
      << QStringLiteral("   - Individuele drives voor 8 spelers.")
      << QStringLiteral("   - Competities: maximaal 24 ronden à 52 zittingen.")
      << QStringLiteral("   - Tot 26 lijnen en 32 paren per lijn.")
      << QStringLiteral("   - Ledenadministratie met groepen.")
      << QStringLiteral("   - Schema's: Multiplex, Howell, individueel.")
      << QStringLiteral("   - Flexibele indeling, deelnemerslijsten en spelverdelingen.")
      << QStringLiteral("   - Uitslagen in percentages of Butler-imps, aparte NZ-OW uitslagen en bijzondere uitslagen.")
      << QStringLiteral("   - Slem- en clubkampioenschappen, zittingmonitor, BWS-import, combitafels.")
      << QStringLiteral("   - Onwaarschijnlijke contracten, Percentage raden en Zitting-Teams, redactieteksten.")
      << QStringLiteral("   - Backups, publiceren op scherm of beamer, afmeld- en aanmeldsites.")
      << QStringLiteral("   - Viertallenlijsten, grote lijnletters, de rondeklok, het Ranking-systeem,")
      << QStringLiteral("     paren-ontmoetingen, een uitslagensite en de schudmachine (Zorkan).") << QString();
    r << QStringLiteral("Gidsbriefjes:  ") << QStringLiteral("   - Opmerkingen per lijn, versierde gidsbriefjes, speellocaties.")
      << QStringLiteral("   - Persoonlijke scoreformulieren en contractformulieren.") << QString();
    r << QStringLiteral("Gespeelde Contracten verwerken.")
      << QStringLiteral("   - Intikken door klikken in de volgorde van de ronden.")
      << QStringLiteral("   - Via Bridgemates.")
      << QStringLiteral("   - Met tablet, laptop of pc via Internet met het extra programma Scorevia.")
      << QStringLiteral("   - Met de formulierscanner Blankora.") << QStringLiteral("   - Uit BWS-bestanden.") << QString();
    r << QStringLiteral("Overzichten en Uitslagen.") << QStringLiteral("   - Tonen en printen van uitslagen en lijsten.")
      << QStringLiteral("   - Publiceren.") << QString();
    // The only part that depends on the state. When it is skipped, the blank entry before it still
    // separates the text from the backup block.
    if (st.OpstartGereed != 1) {
        r << QStringLiteral("\tWat is, in het kort, de WERKWIJZE bij het spelen van een bridgezitting?")
          << QStringLiteral("   1. Namen van de spelers ingeven (Rosterix).")
          << QStringLiteral("   2. Kiezen: losse zitting of competitie.")
          << QStringLiteral("   3. Een nieuwe zitting maken met naam en schema, en de indeling.")
          << QStringLiteral("   4. Deelnemerslijsten en schema's.")
          << QStringLiteral("   5. Gidsbriefjes en scoreformulieren.")
          << QStringLiteral("   6. Contracten ingeven: met de hand, Blankora, logboek, Internet of Bridgemates.")
          << QStringLiteral("   7. De uitslag en overige lijsten.")
          << QStringLiteral("In de diverse deelschermen vind je ondersteuning voor het gebruik van de vele functies.")
          << QStringLiteral("BELANGRIJK: Alle gele knoppen/knopjes in de schermen zijn hints, instructies of nadere uitleg.")
          << QString();
    }
    r << QStringLiteral("Backup-routine.")
      << QStringLiteral("   Een backup bevat de gegevens van alle zittingen, competities en spelers.")
      << QStringLiteral("   Hij wordt als zip-bestand in de map Backups-TLM in Documenten bewaard.")
      << QStringLiteral("   Hiermee brengt u alle gegevens over naar een andere pc.") << QString();
    r << QStringLiteral("Foutmelding bij het opstarten.")
      << QStringLiteral("   In de ondermap 'Hulp bij foutmelding' vind je mogelijke oplossingen.") << QString();
    r << QStringLiteral("VRIJWARING")
      << QStringLiteral("   Het gebruik van dit programma is voor eigen risico; de makers zijn niet aansprakelijk voor schade.")
      << QString() << QStringLiteral("Licentie en kosten")
      << QStringLiteral("   Het programma mag door bridgeclubs vrij gebruikt en doorgegeven worden.") << QString()
      << QStringLiteral("Opmerkingen en suggesties zijn welkom bij de beheerder van uw club.");
    // The separator goes between entries only: the text opens with a line break, because the first
    // entry is empty, and ends without one.
    return r.join(QStringLiteral("\r\n"));
}

}  // namespace modToonHelp
