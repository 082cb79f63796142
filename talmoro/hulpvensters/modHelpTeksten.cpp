#include "modHelpTeksten.h"

#include <QStringList>

namespace talmoro::modHelpTeksten {

namespace {

const char* const helpStandaard[] = {
    "",
    "\tWat is de 'standaard' WERKWIJZE voor het spelen van een bridge-zitting met TLM?",
    "",
    "1. Voer de namen van de spelers in.",
    "     De achternaam is voldoende. Groepen helpen u later bij het verwijderen van namen.",
    "     Staat er al een backup op de computer, dan zijn de namen daarin al aanwezig.",
    "     Namen kunnen ook worden ingelezen uit de ledenbestanden van de NBB.",
    "2. Kies een losse zitting of een competitiezitting.",
    "     Een competitie bestaat uit meerdere zittingen met promotie en degradatie.",
    "3. Geef de nieuwe zitting haar gegevens: de naam van de zitting en het schema.",
    "     Alles van een zitting wordt onder haar naam bewaard.",
    "     Een schema bepaalt wie wanneer tegen wie speelt.",
    "     Deel daarna in door elke speler naar een zittingnummer te slepen. '(naam ontbreekt)' mag even blijven",
    "     staan, maar uiteindelijk moet elk nummer bezet zijn.",
    "     Pas daarna per lijn het schema aan, het aantal spellen per ronde, de combinatietabellen van lijnen",
    "     met een oneven aantal paren, maak per lijn de spelverdelingen en bewaar ze voor een",
    "     kaartverdeelmachine.",
    "4. Print de deelnemerslijsten en bekijk de schema's.",
    "5. Print de looproutekaartjes, of geef de spelers in plaats daarvan een A4-scoreformulier,",
    "     en geef de speellocaties op die op de looproutekaartjes komen.",
    "6. Speel en voer de contracten in of wijzig ze: met de hand, met de formulierscanner, uit het",
    "     logboek van de Bridgemates, uit het internet-scoreprogramma of met de Bridgemates.",
    "7. Reken de uitslag uit en print die, en andere lijsten zoals de persoonlijke scorestaten.",
    "",
    "Alle stappen zijn te vinden in het hoofdscherm, in dezelfde volgorde.",
    "BELANGRIJK: Alle gele knoppen/knopjes in de schermen zijn hints, instructies of nadere uitleg.",
    "",
    "Backup-routine.",
    "     Alle zittingen, competities en spelers komen in één backupbestand. Daarmee kunt u ze naar een",
    "     andere computer overzetten of ze terugzetten als er iets mis is gegaan.",
    "",
    "Foutmelding bij het opstarten.",
    "     In de submap 'Hulp bij foutmelding' staan mogelijke oplossingen.",
};

const char* const helpRanking[] = {
    "",
    "\t\tWat is de WERKWIJZE als u Ranking speelt met TLM?",
    "",
    "1. Zet eerst Ranking aan onder 'Instellingen'.",
    "     Bij Ranking volgt de indeling van de lijnen de rankingstand.",
    "     Op de website van de NBB staan de regels; lees daar ook de 'Sessie-instellingen'.",
    "2. Voordat u begint moeten de paren bekend zijn ('Rosterix' > 'Paren-onderhoud').",
    "3. Maak per seizoen een rankingsessie (competitie) met haar instellingen.",
    "     In het eerste scherm daarvan geeft u de spelersgroep en de subgroep op.",
    "4. Een rankingzitting wordt op de gewone manier als losse zitting gespeeld.",
    "5. Daarna worden de percentages omgezet in rankingpunten met de knop 'Diversen' > 'Start RankingManager',",
    "     dan 'Zittinguitslag verwerken': kies de zittinguitslag, de instellingen van de club en de knoppen 1, 2 en 3.",
    "6. Bij de volgende zitting deelt u de paren in met de knop 'Indelen naar Ranking' van het indeelprogramma.",
    "7. Om rankinguitslagen te publiceren zijn PDF-bestanden van de lijsten nodig: vink 'PDF-knoppen tonen' aan",
    "     onder 'Instellingen'. Met de gratis PDF-printer Win2Pdf geïnstalleerd en aangevinkt worden de",
    "     PDF-bestanden snel gemaakt.",
};

const char* const helpNbb4[] = {
    "",
    "\t\tGebruik van Talmoro in combinatie met NBB-4.",
    "",
    "TLM en het NBB-Rekenprogramma 4 wisselen op twee manieren gegevens uit:",
    "1. Indirect via XML- of CSV-bestanden.",
    "     Uit NBB-4: leden, de zittinguitslag en viertallenformulieren.",
    "     Naar NBB-4: alleen de indeling van losse zittingen; competitiezittingen zijn daar niet mogelijk.",
    "2. Direct via het BWS-bestand van het Bridgemate-systeem.",
    "     Daaruit: de zittinggegevens en de contracten. Daarnaar: de spelverdelingen.",
    "     Beide programma's mogen tegelijk openstaan.",
    "",
    "Elke parenzitting van NBB-4 kan als 'BWS'-zitting worden ingelezen. Daarna kunnen alle extra functies",
    "van TLM haar uitslagen en lijsten tonen en printen (instellingen onder 'Instellingen voor BWS-zittingen').",
    "Ingelezen zittingen tellen ook mee voor de rankingsessie.",
    "",
    "Waarom indelen in TLM?",
    "     Met automatische verwerking van afmeldingen wordt de indeling gemaakt en met één knop in NBB-4",
    "     ingelezen. Dat verkleint de kans op fouten in indelingen.",
    "     (meer onder 'Diversen' > 'Maak Scripts voor Aan- of Afmeldsites')",
    "",
    "De ledengegevens van beide programma's moeten gelijk zijn (zie '1. Speler-Adminstratie').",
    "Elke NBB-speler moet een bondsnummer hebben, zo nodig een fictief nummer (kleiner dan 9999).",
    "Het parenbestand wordt gebruikt voor de afmeldlijst, de indeling en de club- en lijnkampioenen",
    "en moet dus bijgehouden worden.",
    "",
    "De volgorde van werken:",
    "1. In TLM: zet de zitting op en deel in (afwezigen, invallers, rankingvolgorde);",
    "     print de formulieren en de looproutekaartjes.",
    "2. In NBB-4: lees haar in als losse zitting en start de Bridgemates (dan wordt het BWS-bestand gemaakt).",
    "3. In TLM, tijdens of na de zitting: kies 'Losse zitting' en 'Importeer een BWS-zitting',",
    "     lees de contracten in (menu 6), toon en print de uitslagen, de scorestaten en de ranking,",
    "     en exporteer de spelverdelingen naar het BWS-bestand.",
};

template <std::size_t N>
QString HelpRegels(const char* const (&regels)[N]) {
    QStringList r;
    for (const char* regel : regels) r << QString::fromUtf8(regel);
    return r.join(QStringLiteral("\r\n"));
}

}  // namespace

QString VulHelpTekst(int nummer) {
    switch (nummer) {
    case 1: return HelpRegels(helpStandaard);
    case 2: return HelpRegels(helpRanking);
    case 3: return HelpRegels(helpNbb4);
    default: return {};
    }
}

}  // namespace talmoro::modHelpTeksten
