// Zorkan-N: the card-dealing machine on its serial controller (or the controller emulator).
#include "Bestanden.h"
#include "Camera.h"
#include "ControllerEmulator.h"
#include "MachineSimulator.h"
#include "MotorBord.h"
#include "NanoProgramma.h"
#include "Startroutine.h"
#include "QtCameraBron.h"
#include "Register.h"
#include "SchermMeldingen.h"
#include "SeriePoort.h"
#include "frmMain.h"
#include "frmSplash.h"
#include "modOpstart.h"

#include <QApplication>
#include <QDir>
#include <QRandomGenerator>

namespace {

// The controller emulator's machine gets a shuffled pack after every deal.
QStringList NanoSchudPak() {
    QStringList pak;
    for (const char* kleur : {"K", "R", "H", "S"})
        for (const char* rang : {"2", "3", "4", "5", "6", "7", "8", "9", "10", "B", "V", "H", "A"})
            pak << QLatin1String(kleur) + QLatin1String(rang);
    for (qsizetype i = pak.size() - 1; i > 0; --i) pak.swapItemsAt(i, QRandomGenerator::global()->bounded(i + 1));
    return pak;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tlm::Startroutine start(app);
    tlm::SchermMeldingen meldingen;
    const QString data = start.dataMap();
    if (!start.EnigeKopie(QStringLiteral(".zorkan-n.lock"),
                          [&meldingen] { meldingen.informatie(QStringLiteral("Het programma is al gestart!     ")); }))
        return 0;
    // Both builds run from the same program folder and share its settings files.
    const QString programmaMap = tlm::PadIn(data, QStringLiteral("BridgeZK/Zorkan"));
    modOpstart::ZetVoorbeeldbestandenKlaar(programmaMap);

    // The registry stand-in can ask for the controller emulator on a pseudo-terminal: it
    // runs the simulated machine in real time and is the last port of the list.
    platform::BestandRegister register_(QDir(data).filePath(QStringLiteral("registry.ini")));
    const bool emulator = register_.lees(QStringLiteral("HKEY_CURRENT_USER\\Software\\Talmoro\\Zorkan-N\\Controller"))
                              .value_or(QString())
                              .compare(QStringLiteral("emulator"), Qt::CaseInsensitive) == 0;
    std::unique_ptr<platform::ControllerEmulator> emu;
    platform::VirtueleKlok simKlok;
    platform::MachineModel model;
    model.ioLatentie = 0;
    model.motorLatentie = 0;
    platform::MachineSimulator sim(simKlok, model);
    QStringList poorten = platform::PoortLijst(&register_);
    if (emulator) {
        sim.automatisch = true;
        sim.bijvullen = NanoSchudPak;
        sim.vulBak(NanoSchudPak());
        emu = std::make_unique<platform::ControllerEmulator>();
        emu->zetMachine(&sim);
        if (!emu->apparaat().isEmpty() && !poorten.contains(emu->apparaat())) poorten << emu->apparaat();
    }
    platform::QtSeriePoort poort(poorten);
    platform::SysteemKlok klok;
    zorkan::serieel::NanoProgramma programma(poort, klok, meldingen, programmaMap);
    zorkan::CameraKaartLezer camera(programma.st);
    zorkan::serieel::ZetSerieleHerkenning(camera.h);
    std::unique_ptr<zorkan::BeeldBron> beelden;
    if (emu) beelden = std::make_unique<zorkan::serieel::EmulatorBeeldBron>(*emu, camera);
    else beelden = std::make_unique<zorkan::QtCameraBron>();
    camera.zetBron(beelden.get());
    programma.st.lezer = &camera;

    frmMain& venster = *programma.venster;
    start.zetHoofdvenster(&venster);
    frmSplash splash(&venster);
    splash.ShowSplash();
    QCoreApplication::processEvents();
    if (!programma.Opstarten()) return 0;
    meldingen.zetOuder(&venster);
    splash.ReadyToWork();
    // while no machine answered, the operator is told so as the window comes up
    if (programma.link.MachineGevonden == 0) QMetaObject::invokeMethod(&venster, [&] { programma.link.Form_Activate(); }, Qt::QueuedConnection);
    const int rc = app.exec();
    programma.Afsluiten();
    return rc;
}
