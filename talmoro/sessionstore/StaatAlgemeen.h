#pragma once
// Program-wide state of the main program: its settings (TLM.ini), the folders and the
// active session, and the values of main-window controls that the library reads.

#include "Alleenlezen.h"
#include "Namen.h"
#include "Tabellen.h"

#include <QHash>

#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace talmoro {

struct StaatAlgemeen {
    // Status word of the readers: 0 ok, 1 read error (or cancelled print), 2 file missing.
    int LeesStatus = 0;

    // --- Settings kept in TLM.ini (start values 0 / empty) ---
    int CompetitieModus = 0;
    int chkQVKnopAan = 0;  // check box "Internetknop aan": 0, 1 or 2
    QString ScoreviaExe;
    QString ClubNaam;
    int KnopRT = 0;
    int RankAan = 0;
    int MaakPDF = 0;
    int Win2PDFaan = 0;
    int TLMussAan = 0;
    int ZOD28Uit = 0;
    int BWSok1 = 0;
    int BWSok2 = 0;
    int LogboekOk = 0;
    int MinBWS = 0;
    QString StandaardImportGroep;
    int CompVensterTop = 0;
    QString BCSexe;
    int SpelverdNaarBM = 0;
    int MeldingPaGr = 0;
    int GBZitnaam = 0;
    int GBSpelernamen = 0;
    int GBTegenstanders = 0;
    int GBClubnaam = 0;
    int GBSchemanr = 0;
    int GBLocatie = 0;
    int GBNieuwBlad = 0;
    int GBLeentafel = 0;
    int RankDecimalen = 0;
    QString StandaardSchema;
    int TLMimexAan = 0;
    int ImpBrit = 0;
    QString OnderdrukCodes;

    // --- Other program globals of the start-up ---
    QString InstellingenBestand;
    // The settings' own lines as they stood when TLM.ini was last read or written: a save puts
    // only what changed since onto the file (a Talmoro on another computer of the club writes it too).
    QStringList InstellingenGelezen;
    QString ScoreviaMap;
    QString DocumentenMap;
    // Why the start found no Documents folder (the folder looked for and why it could not be
    // made), for the message that says so; empty when nothing is known of it.
    QString DocumentenMapFout;
    QStringList RankFormuleRijen{QString()};  // 1..n, element 0 empty
    int RankCompl = 0;
    int RankAantalLijnen = 0;
    QString RankFormuleTekst;
    std::array<float, 7> RankParam{};  // RankParam1..RankParam6 at 1..6
    QStringList SplitsRegels{QString()};  // 1..n, element 0 empty
    std::array<QColor, 5> GroepKleuren{};
    QString PDFLogNaam = QStringLiteral("LogPdf.txt");
    QString ZipProgramma = QStringLiteral("7za");  // the zip program of the backups
    QString LaatsteBackupTekst;  // label lblLaBU, "(" name ")"
    int OpstartGereed = 0;

    // --- Folders and files (set by the main window's load and path routines) ---
    QString ProgrammaMap;
    QString MappenBestand;
    // What Mappen.ini holds for the other programs: the session it names since this program
    // last wrote it (nothing before the first write), why its last write failed (empty when
    // it worked), and whether that failure has been said (once, until a write works).
    std::optional<QString> MappenIniSessie;
    QString MappenIniFout;
    bool MappenIniGemeld = false;
    // The folders whose read-only mark has been said in this run (MeldAlleenLezenEenmaal).
    tlm::AlleenLezenGemeld AlleenLezenGemeld;
    QString ZittingenMap;
    QString SpelersMap;
    QString CompsMap;
    QString RankingsMap;
    QString PDFMap;
    QString PlintoMap;
    QString FormScannerMap;
    QString AdminMap;
    QString IndelingMap;
    QString BackupStandaardMap;
    QString SchemaBestand;
    QString ZitdataBestand;
    QString ContractenBestand;
    QString SpelersBestand;
    QString RondedataBestand;
    QString RondeSpelersBestand;
    QString SplitsingenBestand;
    QString ZittingPad;
    QString FormScannerZitMap;

    // --- The active session ---
    QString ActieveZitting;       // single session: its folder name; or the competition's name
    QString ZitdataNaam;          // the session name the Zitdata.txt read last holds
    QString ZitdataNaamBestand;   // ... and that file
    QString ZitdataOnleesbaar;    // the Zitdata.txt whose last read failed: never written over
    QString ActieveCompetitie;
    int ActCompRonde = 1;
    int ActCompZitting = 1;
    QString ZittingTitel;
    QString ZittingDatum;
    int BWSimportZitting = 0;
    int IndivSchema = 0;
    int EenLijn = 0;
    QString SchemaSoort;          // "MULTI", "INDIV" or empty
    int MaxParen = 0;
    int ActiefSchemaNummer = 0;   // schema of the session made last by the new-session dialog
    QString SpelersIndelen = QStringLiteral("0");
    int MultiSchema = 0;
    int AantalRondes = 0;
    int WijzigenOk = 0;
    int CompTopIntegraal = 0;
    int IndivVariant = 0;         // individual schema variant 0, 1 (899, 900) or 2 (901)
    QString ButlerLijnen;
    QString CTspelTekst;
    int PDFauto = 0;
    int PrintIpvPDF = 0;
    TekstTabel Competitiedata;    // values of the active competition, [0][1..n]

    // --- Values of main-window controls read by the library ---
    int optKiesComp = 0;          // "Competitieparen" chosen
    int chkUitslag_TI = 0;        // "Topintegraal uitslag"
    int TopIntegraal = 0;
    QString TIlijnen;
    int UitvLijn = 0;
    QStringList cmbUitvLijn;      // entries begin with the line letter
    QStringList cmbZittingen;     // the folders of the session list, in list order
    QString lblActSchema;         // label of the active schema
    QString cmbSppr;              // boards per round
    int chkImpScores = 0;
    int chkVTimps = 0;
    QString txtPaInfo;            // per-line overview of the pairs

    // --- Tables of the active session ---
    TekstTabel LijnTabel;         // [line 1..L][column 1..15]
    TekstTabel PaarTabel;         // [line 0..L][pair 0..MaxParen]
    ScoreTabelT ScoreTabel;       // [line][board][pair row][field 0..13]
    SpelerTekstMap SpelerNamen;   // by player key
    QHash<int, tlm::Naamdelen> SpelerNaamdelen;   // by player key: the register's name fields
    QString ZitCorrecties;        // "#A01_2##B03_-1,5#"
};

}  // namespace talmoro
