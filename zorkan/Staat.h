#pragma once
// The dealing program's state: folders, user settings, the current machine's parameters,
// the motor board's outputs and inputs, the chosen option and board, the deal table and
// everything a dealing run keeps (per-card table, flap state, time trace, opener events,
// counters and reports). One object, owned by main; tests build their own.
#include "Handgeschud.h"
#include "modBigDeal.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

namespace tlm {
class Meldingen;
}
namespace platform {
class MotorBord;
class Klok;
}  // namespace platform

namespace zorkan {

// The camera's card reading: part of the run's bookkeeping is built against it.
class KaartLezer {
public:
    virtual ~KaartLezer() = default;
    virtual bool aangesloten() const = 0;
    // Grabs and recognises the card under the camera: its code, empty when unreadable.
    virtual QString lees() = 0;
};

// One card in transit (a slot of Verd): compartment (0 free), tick at LDR3, sort value,
// card number.
struct VerdSlot {
    int vak = 0;
    qint64 tik = 0;
    int waarde = 0;
    int nummer = 0;
};

// One row of the opener events: tick, 1 open / 0 closed, 5 - compartment (5 camera, 0 start).
struct OpenerRij {
    qint64 tik = 0;
    int stand = 0;
    int vakcode = 0;
};

struct Staat {
    Staat(tlm::Meldingen& m, platform::MotorBord& b, platform::Klok& k) : meldingen(m), bord(&b), klok(&k) {}

    tlm::Meldingen& meldingen;
    platform::MotorBord* bord;
    platform::Klok* klok;
    KaartLezer* lezer = nullptr;           // none: no camera
    std::function<void()> geefBeurt;       // lets the window system handle its events
    // Lets the window system handle its events for `ms` milliseconds, waiting for them meanwhile:
    // for a loop that waits for the operator (a board to be placed), which would otherwise keep
    // a processor busy doing nothing. None set: geefBeurt.
    std::function<void(int ms)> wachtBeurt;

    // Folders and files
    QString ProgrammaMap, BridgeZKMap, ExcelMap, BigdealMap, ZKDMap, PlaybridgeMap;
    QString HandleidingPad, GebruikersIniPad, MachineIniPad;
    QStringList GebruikersIniGelezen;  // ZKU.ini's own lines as read or last written (none: not read)
    QString ProgrammaVersie = QStringLiteral("103h");
    int FoutStatus = 0;
    // The motor board did not answer (not found at start-up, or its library failed once): the
    // exchanges after that are skipped without a message each, the operator was told once.
    bool MotorBordWeg = false;

    // User settings (ZKU.ini) and what they set
    QString AktueleMachineNr;
    QString SpelingTekst = QStringLiteral("25");
    bool NOWZ = false;                     // optNOWZ selected; else NOZW (when enabled)
    bool NOZW = true;
    int GekozenKaartSoort = 0;
    int BordStart = 0;
    int BordAanwControle = 0;              // "Bord aanwezig controle"
    int ToonAlleOpties = 0, ToonGenerOpties = 0;
    int LogAan = 0;
    QString MaxLogDagenTekst;
    int MaxLogDagen = 0;
    int GevoelsIndex = -1;                 // list index of "GevoelOffset (mm):"

    // Machine file (ZKR.ini) and the current machine
    QStringList MachineLijst;
    QString MachineRegel;
    double Werkspanning = 0;
    int NaloopTijd = 0, Meetafstand = 0, Houdtijd = 0;
    double Looptijdaftrek = 0;
    double BandSnelheid = 0;
    std::array<int, 5> Afstanden{}, Correcties{};
    std::array<qint64, 5> Looptijden{};
    QString CameraType, CameraPositie;
    int MachineZoom = 0, BeeldSpiegelen = 0, BeeldFlippen = 0;
    double BeeldVerschuivingHor = 0, BeeldVerschuivingVer = 0;
    QStringList MachineInstelRegels;       // the 16 lines of cmbTPinstel
    QString MachineDataKop;                // "Machinedata van ..."

    // Motor board: outputs (LED kb-sh-tr1, LED tranp2, LED camera, Motor aan/uit),
    // flap boxes Vak-1..4, inputs
    std::array<int, 4> Uitgang{};
    std::array<int, 4> Relais{};
    int KaartbakLDR = 0, ShotLDR = 0, Trans1LDR = 0, Trans2LDR = 0, BordAanw = 1, Noodstop = 1;
    QString OutputTekst, InputTekst;
    int OntkoppelCamera = 0;
    int CameraAangesloten = 0;

    // Operator window choices
    int GekozenOptie = 0;
    int HandStartGevraagd = 0;
    int StopBordStartLoop = 0;
    int GekozenSpelNr = 0;
    int ActSpelNr = 0;
    int SCspelNr = 0, SCmaxSpel = 36;
    bool VolgensSpel = false;              // optSpel: deal by the loaded deals; else optTestspel
    int Opt5Test = 0;                      // option 5: 0 by suit, 1 high left, low right
    int TijdControleAan = 0, OnderdrukNOZW = 0, OpenerHistorieAan = 0;
    QString Label21;                       // "Laatst verwerkte spel = ..."

    // Sequences and test deals
    std::array<QString, 3> TestSpellen;    // entries 1 and 2
    int AantalTestSpellen = 0;
    QString SorteerVolgorde;
    std::array<int, 58> VakReeks{};

    // Deal table and deal strings
    tlm::SpelTabel Spellen;
    QStringList VerdeelString;             // index 0..highest board; empty list: never built
    bool VerdeelStringGemaakt = false;
    QString SpellenBestandMap, SpellenBestandNaam;

    // Flaps and the time trace
    std::array<VerdSlot, 7> Verd{};        // slots 0..6, 1..6 used
    std::array<qint64, 5> VakOpenTik{};
    std::array<QString, 5> VakOpenTekst;
    std::array<int, 5> VakkenGeopend{};
    QString VakvlgvanOpenen, VakvlgBijStart;
    bool TVregelsBestaan = false;
    std::vector<qint64> TVtick{0};         // entry 0 unused
    QStringList TVaktie{QString()};
    std::vector<OpenerRij> OpenerRegels{OpenerRij{}};  // row 0 unused; grows
    int AantalOpenerRegels() const { return static_cast<int>(OpenerRegels.size()) - 1; }

    // Run state
    int LoopTeller = 0, KaartTeller = 0, VorigTrans1 = 0;
    int NoodstopActief = 0;
    QString LaatstGelezen, VorigGelezen;
    int AantalGelezen = 0, AantalValide = 0;
    QString RestKaarten, Doublures;
    int DubbelGelezen = 0;
    QString GelezenKaartenLijst;
    QStringList HandgeschuddeKaarten{QString()};  // element 0 unused
    int OnleesbaarBinnen52 = 0;
    // readings of this run that read no card while one lay under the camera, and the margin
    // ("Speling") they were read with
    int NietGelezenMetKaart = 0, NietGelezenSpeling = 0;
    std::vector<qint64> GrabTijden;
    QString MeldingTekst;
    int MeldingFout = 0;
    // Texts of the run's report in the operator window
    QString VakkenGeopendTekst;
    bool VakkenGeopendBlauw = false;
    QString BordtijdTekst, LoopsTekst = QStringLiteral("0"), GrabtijdenTekst, TotaaltijdTekst;
    QString GemisteTekst, HandTekst;       // check strip
    std::array<int, 4> ControleTellingen{};

    // Dealing log
    QString LogMap, LogBestandNaam;

    // Hand-shuffled boards (option 9)
    HandgeschudStaat Handgeschud;
    // The deal source of the deal choice: 0 the generator's files, 1 a saved Playbridge page,
    // 2 a sheet of a workbook;
    // the Playbridge generator's host (a setting)
    int SpelBron = 0;
    QString PlaybridgeHost = QStringLiteral("www.playbridge.com");
    // The sheets of the chosen workbook (index 0 not used) and the one chosen; empty after Cancel
    QStringList ExcelBladen;
    QString GekozenExcelBlad;
    // The active card type's scan band: centre-line offset and half height in picture
    // units (a typical card type's values until the card-type activation sets them)
    double SymbF = 0, SymbG1 = 10;
    // What the recognition of the last card reported: its time (ms, "Leestijd:"), the phase
    // it reached and the attempt that matched ("Pogingnr:"; empty before the last phase)
    QString Leestijd, Pogingnr;
    int FaseNr = 0;

    // The serial-controller build (Zorkan-N): its ZKU.ini keeps the chip list's index
    // ("ZKRCH=", 0 "Nano", 1 "Nano-Esp32") and no "MAXLOGDAGEN="; it keeps no dealing log;
    // its own dealing run and belt-speed measurement (speed, "Meting:" and "1 cm =" texts)
    // take the place of the motor board's. Empty in the motor-board build.
    bool SerieleBouw = false;
    int ChipIndex = 0;
    std::function<void(Staat&)> SerieleRun;
    std::function<bool(Staat&, double&, QString&, QString&)> SerieleBandMeting;
    // Called after a hand-shuffled board was stored (false) or deleted (true).
    std::function<void(Staat&, bool)> NaHandgeschudBestand;
};

}  // namespace zorkan
