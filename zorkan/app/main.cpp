// Zorkan: the card-dealing machine on its motor board (or the simulated machine).
#include "AppInit.h"
#include "Camera.h"
#include "QtCameraBron.h"
#include "Bestanden.h"
#include "MachineSimulator.h"
#include "Startroutine.h"
#include "Register.h"
#include "SchermMeldingen.h"
#include "Staat.h"
#include "frmMain.h"
#include "frmSplash.h"
#include "modMachine.h"
#include "modOpstart.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tlm::Startroutine start(app);
    tlm::SchermMeldingen meldingen;
    const QString data = start.dataMap();
    if (!start.EnigeKopie(QStringLiteral(".zorkan.lock"),
                          [&meldingen] { meldingen.informatie(QStringLiteral("Het programma is al gestart!     ")); }))
        return 0;
    const QString programmaMap = tlm::PadIn(data, QStringLiteral("BridgeZK/Zorkan"));
    modOpstart::ZetVoorbeeldbestandenKlaar(programmaMap);

    // The registry stand-in names the machine: "simulator" runs the simulated machine in
    // virtual time; without a driver the board is not found.
    platform::BestandRegister register_(QDir(data).filePath(QStringLiteral("registry.ini")));
    const QString soort = register_.lees(QStringLiteral("HKEY_CURRENT_USER\\Software\\Zorkan\\MotorBord")).value_or(QString());
    platform::VirtueleKlok klok;
    platform::MachineSimulator sim(klok);
    platform::GeenMotorBord geen;
    platform::MotorBord* bord = &geen;
    if (soort.compare(QStringLiteral("simulator"), Qt::CaseInsensitive) == 0) {
        // the operator puts a pack sorted for option 4 in the tray after every deal
        sim.automatisch = true;
        sim.bijvullen = AppInit::GesorteerdPak;
        sim.vulBak(AppInit::GesorteerdPak());
        bord = &sim;
    }
    zorkan::Staat st(meldingen, *bord, klok);
    st.ProgrammaMap = programmaMap;
    // The camera: the simulated machine's own, or the first camera device.
    zorkan::CameraKaartLezer camera(st);
    std::unique_ptr<zorkan::BeeldBron> beelden;
    if (bord == &sim) beelden = std::make_unique<zorkan::SimBeeldBron>(sim, camera);
    else beelden = std::make_unique<zorkan::QtCameraBron>();
    camera.zetBron(beelden.get());
    camera.bedienVakken = [&st] {
        modMachine::Doe_NOZW(st);
        modMachine::RelaisAfval(st);
    };
    st.lezer = &camera;
    st.PlaybridgeHost = register_.lees(QStringLiteral("HKEY_CURRENT_USER\\Software\\Zorkan\\PlaybridgeHost")).value_or(st.PlaybridgeHost);
    frmMain venster(st);
    start.zetHoofdvenster(&venster);
    // the splash stays at least 300 ms and until the start-up has finished; it shows the
    // operator window when it closes
    frmSplash splash(&venster);
    splash.ShowSplash();
    QCoreApplication::processEvents();
    // messages of the start-up stand on their own: the operator window is disabled meanwhile
    if (!venster.Laden()) return 0;
    venster.Opwarmen();
    meldingen.zetOuder(&venster);
    splash.ReadyToWork();
    return app.exec();
}
