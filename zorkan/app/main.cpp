// Zorkan: the card-dealing machine on its motor board (or the simulated machine).
#include "Bestanden.h"
#include "MachineSimulator.h"
#include "ProgrammaStart.h"
#include "Register.h"
#include "SchermMeldingen.h"
#include "Staat.h"
#include "frmMain.h"
#include "modOpstart.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

namespace {
// The simulated machine's pack after each deal: the pack sorted as option 4 wants it.
QStringList ZorkanGesorteerdPak() {
    QStringList p;
    for (const char* k : {"K", "R", "H", "S"})
        for (const char* r : {"2", "3", "4", "5", "6", "7", "8", "9", "10", "B", "V", "H", "A"}) p << QLatin1String(k) + QLatin1String(r);
    return p;
}
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tlm::SchermMeldingen meldingen;
    const QString data = tlm::DataMapUitOmgeving();
    std::unique_ptr<QLockFile> slot;
    if (!tlm::EnkeleStart(slot, data, QStringLiteral(".zorkan.lock"))) {
        meldingen.informatie(QStringLiteral("Het programma is al gestart!     "));
        return 0;
    }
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
        sim.automatisch = true;
        sim.bijvullen = ZorkanGesorteerdPak;
        sim.vulBak(ZorkanGesorteerdPak());
        bord = &sim;
    }
    zorkan::Staat st(meldingen, *bord, klok);
    st.ProgrammaMap = programmaMap;
    frmMain venster(st);
    meldingen.zetOuder(&venster);
    if (!venster.Laden()) return 0;
    venster.show();
    return app.exec();
}
