#pragma once
// For tests: a program folder BridgeZK/Zorkan with the demo machine "ZKR-SIM", a simulated
// machine in virtual time, recorded messages and the dealing program's state on them.
#include "AppInit.h"
#include "Bestanden.h"
#include "MachineSimulator.h"
#include "Melding.h"
#include "Staat.h"
#include "Tekst.h"
#include "modOpstart.h"

#include <QDir>
#include <QTemporaryDir>
#include <stdexcept>

namespace zorkan {

// The camera as the simulator shows it: the card next to leave the tray; a grab takes 30 ms.
class SimKaartLezer : public KaartLezer {
public:
    explicit SimKaartLezer(platform::MachineSimulator& s) : sim(s) {}
    bool aangesloten() const override { return true; }
    QString lees() override {
        sim.verder(30);
        const QString k = sim.kaartOnderCamera();
        return onleesbaar.contains(k) ? QString() : k;
    }
    platform::MachineSimulator& sim;
    QStringList onleesbaar;
};

inline const char* kSimZKR =
    "TP000=1\r\n"
    "TP001_O:ZKR-SIM_V:12Volt_M:100_B:0.25_A:150_H:200_N:2000_AF1:120_AF2:200_AF3:280_AF4:360_LC1:0_LC2:0_LC3:0_LC4:0"
    "_CAM:sim_CLR:R_CZM:10_CSP:0_CFL:0_CHV:0_CVV:0\r\n";
inline const char* kSimZKU =
    "MACHNR=ZKR-SIM\r\nSPELING=25\r\nOPTNOWZ=1\r\nKRTSRT=1\r\nBORDSTART=0\r\nBORDAANW=1\r\nALLEOPTIES=1\r\n"
    "GENEREEROPTIES=0\r\nLOGAAN=1\r\nMAXLOGDAGEN=30\r\nGEVOELSINDEX=0\r\n";

struct TestMachine {
    QTemporaryDir tmp;
    QString programmaMap;
    platform::VirtueleKlok klok{100000};
    platform::MachineSimulator sim;
    tlm::TestMeldingen meldingen;
    Staat st;
    SimKaartLezer lezer;

    explicit TestMachine(platform::MachineModel model = {}, bool starten = true)
        : programmaMap(QDir(tmp.path()).filePath(QStringLiteral("BridgeZK/Zorkan"))),
          sim(klok, model),
          st(meldingen, sim, klok),
          lezer(sim) {
        QDir().mkpath(programmaMap);
        schrijf(QStringLiteral("ZKR.ini"), kSimZKR);
        schrijf(QStringLiteral("ZKU.ini"), kSimZKU);
        st.ProgrammaMap = programmaMap;
        if (starten) {
            modOpstart::ControleerProgrammaMap(st);
            modOpstart::vvInit(st);
        }
    }
    QString pad(const QString& naam) const { return QDir(programmaMap).filePath(naam); }
    void schrijf(const QString& naam, const QByteArray& inhoud) {
        if (!tlm::SchrijfAtomair(pad(naam), inhoud)) throw std::runtime_error("the test's file " + pad(naam).toStdString() + " could not be written");
    }
    // A pack in the tray: the sorted pack of option 4 or any order.
    static QStringList GesorteerdPak() { return AppInit::GesorteerdPak(); }
};

}  // namespace zorkan
