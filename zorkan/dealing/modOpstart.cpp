#include "modOpstart.h"

#include "Bestandsacties.h"
#include "AppInit.h"
#include "Bestanden.h"
#include "Melding.h"
#include "MotorBord.h"
#include "Staat.h"
#include "modLogFiles.h"
#include "modMachine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// The shipped files live in the program's resources (a static library registers them
// when asked).
static void ZorkanBronnenLaden() { Q_INIT_RESOURCE(zorkan); }

namespace modOpstart {

namespace {
const QString kOpstartCrLf = QStringLiteral("\r\n");
}

void ZetVoorbeeldbestandenKlaar(const QString& programmaMap) {
    ZorkanBronnenLaden();
    // a folder that cannot be made leaves the copies for the next start, as one that cannot be
    // written does
    static_cast<void>(tlm::MaakMap(programmaMap));
    // both builds share the program folder: each finds its manual there, the serial build also
    // the instructions its no-answer message points to
    for (const char* naam : {"ZKU-voorbeeld.txt", "ZKR-voorbeeld.txt", "Zorkan Handleiding.pdf", "Zorkan-N Handleiding.pdf",
                             "SerieleCompoortInstallatie.txt"}) {
        const QString doel = tlm::PadIn(programmaMap, QLatin1String(naam));
        if (tlm::BestaatIets(doel)) continue;
        QFile bron(QStringLiteral(":/zorkan/") + QLatin1String(naam));
        // Copies of the program's own samples and manuals, made only where none is (also not one
        // another start put there meanwhile): one that cannot be written now is tried again at
        // the next start.
        if (bron.open(QIODevice::ReadOnly)) static_cast<void>(tlm::MaakBestandAlsNieuw(doel, bron.readAll()));
    }
}

void ControleerProgrammaMap(Staat& st) {
    st.FoutStatus = 0;
    const QString ouder = QFileInfo(st.ProgrammaMap).absolutePath();
    if (QFileInfo(ouder).fileName().toUpper() != u"BRIDGEZK") {
        st.meldingen.waarschuwing(QStringLiteral("Dit programma 'Zorkan' bevindt zich NIET in de juiste map.") + kOpstartCrLf +
                                  QStringLiteral("U moet de map 'Zorkan' plaatsen in de map 'BridgeZK'."));
        st.FoutStatus = 9;
        return;
    }
    st.BridgeZKMap = ouder + u'/';
    st.ExcelMap = tlm::PadIn(ouder, QStringLiteral("Excelmap"));
    st.BigdealMap = tlm::PadIn(ouder, QStringLiteral("Bigdeal"));
    st.ZKDMap = tlm::PadIn(ouder, QStringLiteral("ZKDmap"));
    st.PlaybridgeMap = tlm::PadIn(ouder, QStringLiteral("PlayBridge"));
}

bool MaakInstellingenAan(Staat& st) {
    bool gemaakt = false;
    for (const auto& [doel, bron] : {std::pair{st.GebruikersIniPad, QStringLiteral("ZKU-voorbeeld.txt")},
                                     std::pair{st.MachineIniPad, QStringLiteral("ZKR-voorbeeld.txt")}}) {
        if (tlm::BestaatBestand(doel)) continue;
        const QString bronPad = tlm::PadIn(st.ProgrammaMap, bron);
        // A sample that does not read whole makes no settings file of what could be read.
        QString fout;
        const auto inhoud = tlm::BestaatIets(bronPad) ? tlm::LeesBestand(bronPad, &fout) : std::nullopt;
        if (!inhoud) {
            if (!fout.isEmpty())
                st.meldingen.waarschuwing(QStringLiteral("Het bestand '") + QFileInfo(doel).fileName() +
                                          QStringLiteral("' is niet aangemaakt.") + kOpstartCrLf + fout);
            continue;
        }
        // Made only while no settings file is there: one that a start of the program on another
        // computer of the club made meanwhile is kept as it is, and this start reads that one.
        switch (tlm::MaakBestandAlsNieuw(doel, *inhoud, &fout)) {
            case tlm::NieuwBestand::Gemaakt: gemaakt = true; break;
            case tlm::NieuwBestand::WasEr: break;
            case tlm::NieuwBestand::Mislukt:
                st.meldingen.waarschuwing(QStringLiteral("Het bestand '") + QDir::toNativeSeparators(doel) +
                                          QStringLiteral("' kan niet worden aangemaakt: ") + fout + u'.');
                break;
        }
    }
    if (gemaakt) {
        st.meldingen.informatie(
            QStringLiteral("\t\tATTENTIE") + kOpstartCrLf +
            QStringLiteral("Het is de eerste keer dat u het programma 'Zorkan' start vanuit 'Talmoro'.") + kOpstartCrLf +
            QStringLiteral("Voor de machine- en gebruikers-instellingen zijn alvast 2 dummy-bestanden aangemaakt ('ZKU.ini' en "
                           "'ZKR.ini') zodat u direct kunt starten.") +
            kOpstartCrLf + kOpstartCrLf +
            QStringLiteral("Hebt u al een werkende machine op deze pc dan moet u de 2 bestanden ('ZKU.ini' en 'ZKR.ini') kopieren van "
                           "uw huidige map 'Documenten\\BridgeZK\\Zorkan' naar de map '...Documenten\\Talmoro\\BridgeZK\\Zorkan.") +
            kOpstartCrLf + QStringLiteral("U hebt dan uw eigen instellingen weer beschikbaar!"));
    }
    return gemaakt;
}

void Option1_Click(Staat& st, int index) {
    st.GekozenOptie = index + 1;
    st.Uitgang[2] = 0;
    modMachine::LeesMotor_IO(st);
    if (st.GekozenOptie == 8) st.GekozenOptie = 1;
    const int o = st.GekozenOptie;
    st.NOWZ = o != 7;
    st.NOZW = false;
    if (o == 1 || o == 5 || o == 6 || o == 9) {
        st.Uitgang[2] = 1;
        modMachine::LeesMotor_IO(st);
    }
}

void vvInit(Staat& st) {
    st.HandleidingPad = tlm::PadIn(st.ProgrammaMap, QStringLiteral("Zorkan Handleiding.pdf"));
    st.SpelingTekst = QStringLiteral("25");
    st.NOZW = true;
    st.NOWZ = false;
    st.GevoelsIndex = -1;
    st.GebruikersIniPad = tlm::PadIn(st.ProgrammaMap, QStringLiteral("ZKU.ini"));
    st.MachineIniPad = tlm::PadIn(st.ProgrammaMap, QStringLiteral("ZKR.ini"));
    MaakInstellingenAan(st);
    AppInit::LeesGebruikersIni(st);
    if (st.FoutStatus == 1) return;
    AppInit::ZoekMachineRegel(st);
    if (st.FoutStatus == 1) return;
    modMachine::HaalDataVanAktueleMachineNr(st);
    AppInit::LeesMachineLijst(st);
    if (st.FoutStatus == 1) return;
    st.OpenerHistorieAan = 0;
    if (st.GekozenKaartSoort == 0) st.GekozenKaartSoort = 1;
    st.VolgensSpel = false;
    AppInit::VulTestSpellen(st);
    st.ActSpelNr = 1;
    st.FoutStatus = 0;
    modMachine::InitieerMotobee(st);
    const int status = st.FoutStatus;
    st.Uitgang[0] = 1;
    st.Uitgang[1] = 0;
    st.Uitgang[2] = 0;
    modMachine::LeesMotor_IO(st);
    Option1_Click(st, 5);
    st.TijdControleAan = 0;
    st.OnderdrukNOZW = 0;
    modMachine::cmdResetRelais_Click(st);
    st.FoutStatus = status;
}

void cmdEinde(Staat& st) {
    modLogFiles::SluitLog(st, QStringLiteral("Gestopt ('Einde-toets'): "));
    if (!AppInit::SchrijfGebruikersIni(st))
        st.meldingen.waarschuwing(QStringLiteral("De instellingen konden niet worden bewaard in '") +
                                  QDir::toNativeSeparators(st.GebruikersIniPad) + QStringLiteral("'."));
    int in = 0;
    st.Uitgang.fill(0);
    st.Relais.fill(0);
    if (st.bord->Digital_IO(in, 0)) st.bord->SetMotors(0, 254, 0, 254, 0, 254, 0, 254, 0);
    st.CameraAangesloten = 0;
}

}  // namespace modOpstart
