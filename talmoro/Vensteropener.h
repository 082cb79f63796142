#pragma once
// How the main window opens the windows that other parts of the program provide: it names
// the window and says whether it waits for it. A part that has its window overrides
// `open` for that name; a window that is not part of this version yet gets one
// information message that names it.

#include "Melding.h"

#include <QString>

namespace talmoro {

enum class Wijze { Modaal, NietModaal };

class Vensteropener {
public:
    explicit Vensteropener(tlm::Meldingen& meldingen) : m_meldingen(meldingen) {}
    virtual ~Vensteropener() = default;

    // Opens window `naam` (its class name, "frmCompetitie"). True when a window was opened.
    virtual bool open(const QString& naam, Wijze wijze) {
        (void)wijze;
        m_meldingen.informatie(NietBeschikbaar(naam));
        return false;
    }

    // Closes (unloads) window `naam` when it is open; nothing otherwise.
    virtual void sluit(const QString& naam) { (void)naam; }

    // The message for a window that this version does not have yet.
    static QString NietBeschikbaar(const QString& naam) {
        return QStringLiteral("Het venster '") + Titel(naam) + QStringLiteral("' (") + naam +
               QStringLiteral(") is in deze versie nog niet beschikbaar.");
    }

    // The caption by which the user knows the window.
    static QString Titel(const QString& naam) {
        static const struct {
            const char* naam;
            const char* titel;
        } titels[] = {
            {"frmCompetitie", "Competitie"},
            {"frmCompWijz", "Competitie-overzicht en correcties"},
            {"frmContrIngWijz", "Contracten ingeven, wijzigen of importeren"},
            {"frmMonitor", "ZittingMonitor"},
            {"diaTLMInstellingen", "Instellingen"},
            {"diaBackuppen", "Backup ..."},
            {"dlgZittingOpzet", "Maak een nieuwe zitting"},
            {"frmSchemaTonen", "Schema's"},
            {"frmSchemaUitleg", "Schema-uitleg"},
            {"frmSchemasNaarBestand", "Schemadata naar bestand"},
            {"frmDiversen", "Diverse Functies en Routines"},
            {"frmMaakAllePDFs", "Snelprint-uitslagen en maken van PDF's"},
            {"diaSvReverse", "SvReverse"},
            {"frmHelp1", "1. TLM-standaard"},
            {"frmHelp2", "2. TLM en Ranking"},
            {"frmHelp3", "3. TLM en NBB-4"},
            {"frmUpdate", "Update-historie"},
            {"frmFQSmain", "Frequentiestaten"},
            {"frmSlems", "Zitting-slems"},
            {"frmOnwContr", "Onwaarsch. contracten"},
            {"frmPercentageRaden", "Percentage raden"},
            {"frmZitTeamUitslag", "Zitting-Teams"},
            {"frmAlphalijst", "Alpfabetische deelnemerslijst"},
            {"frmZitSpecs", "ZitSpecs"},
            {"frmZitCorr", "Correctie op de (losse) zittinguitslag"},
            {"frmSpelSplitsenKeus", "Spel splitsen"},
            {"frmUitslagNZ", "Aparte NZ-OW uitslag"},
            {"frmLocaties", "Speellocaties opgeven"},
            {"frmContractBriefjes", "Contractformulieren"},
            {"frmGidsbriefjes", "Gidsbriefjes en persoonlijke scoreformulieren"},
            {"frmGidsbriefjesINDIV", "Gidsbriefjes Individueel"},
            {"frmZitDeelnemers", "Deelnemerslijsten"},
            {"frmBridgemate", "Bridgemates"},
            {"frmBMhelp", "Uitleg over het gebruik van Bridgemates met TLM."},
            {"frmLogboekHelp", "Toelichting"},
            {"frmLogboek", "Contracten ophalen uit logboek"},
            {"dlgBWSimport", "Importeer een BWSzitting"},
            {"frmAfmeldingen", "Afmeldingen bekijken"},
            {"diaOnderdrukken", "Onderdrukken van functies die u niet gebruikt"},
            {"diaNBBacties", "Alle NBB4-acties"},
            {"modNBB4ZitIndeling", "Zitting-indeling opslaan tbv NBBR-4"},
            {"modSpelvNaarBWS", "Spelverdeling direct naar NBB4"},
            {"frmKomtVoorIn", "Speler komt voor in?"},
            {"frmOntmIngave", "Aantal ontmoetingen?"},
            {"frmToonLijnStilzit", "Lijnen met Stilzits"},
            {"diaBekijkSchemas", "Alle voorhanden schema's"},
            {"frmLijnletters", "Print grote LIJN-letters"},
            {"frmCtrAnalyse", "Analyse van zitting-contracten"},
            {"frmCompIndInst", "Overzicht 'Zomercompetitie'"},
            {"diaScripts", "Maken van Scripts tbv Internetsite"},
            {"frmSbelangrijk", "Belangrijk voor het gebruik van schema's"},
        };
        for (const auto& t : titels)
            if (naam == QLatin1String(t.naam)) return QString::fromUtf8(t.titel);
        return naam;
    }

private:
    tlm::Meldingen& m_meldingen;
};

}  // namespace talmoro
