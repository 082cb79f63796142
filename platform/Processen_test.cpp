#include "Processen.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace processen_test {

using namespace platform;

TEST(Processen, StartMetArgumentenZonderShell) {
    QTemporaryDir d;
    const QString uit = d.path() + "/uit.txt";
    EchteProcessen p;
    // An argument with shell characters arrives as it is: no shell sees it.
    const auto r = p.start("/bin/sh", {"-c", "printf '%s' \"$1\" > \"$2\"", "x", "a; rm -rf $HOME", uit}, true, true);
    ASSERT_TRUE(r.gestart);
    EXPECT_EQ(0, r.exitCode);
    QFile f(uit);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QByteArray("a; rm -rf $HOME"), f.readAll());
}

TEST(Processen, MislukteStartGemeld) {
    EchteProcessen p;
    const auto r = p.start("/bestaat/niet", {}, false, true);
    EXPECT_FALSE(r.gestart);
    EXPECT_FALSE(r.fout.isEmpty());
    EXPECT_FALSE(VensterZoeker().vind("Talmoro"));
}

TEST(Processen, TijdslimietBeeindigtHangendProgramma) {
    EchteProcessen p;
    // A program that waits for input gets none; one that hangs is ended at the limit.
    const auto leest = p.startMetTijdslimiet("/bin/sh", {"-c", "read x; exit 3"}, QString(), 5000);
    ASSERT_TRUE(leest.gestart);
    EXPECT_FALSE(leest.tijdOm);
    EXPECT_EQ(3, leest.exitCode);
    const auto hangt = p.startMetTijdslimiet("/bin/sh", {"-c", "exec sleep 30"}, QString(), 200);
    ASSERT_TRUE(hangt.gestart);
    EXPECT_TRUE(hangt.tijdOm);
    EXPECT_FALSE(p.startMetTijdslimiet("/bestaat/niet", {}, QString(), 200).gestart);
}

// Waiting with a wait screen: the program's own thread goes on handling its events (a timer
// runs while the started program waits for it), the screen is told when the wait begins and
// ends, and the exit code comes back as ever.
TEST(Processen, WachtenMetWachtschermHoudtDeGebeurtenissenGaande) {
    int argc = 1;
    char naam[] = "processen_test";
    char* argv[] = {naam, nullptr};
    QCoreApplication app(argc, argv);
    QTemporaryDir d;
    const QString klaar = d.path() + "/klaar";
    struct Scherm : Wachtscherm {
        QStringList gezien;
        void begin(const QString& programma) override { gezien << "begin " + programma; }
        void einde() override { gezien << "einde"; }
    } scherm;
    EchteProcessen p;
    p.zetWachtscherm(&scherm);
    int tikken = 0;
    QTimer tik;
    QObject::connect(&tik, &QTimer::timeout, [&] {
        // The started program ends only once this thread has run its events for a while.
        if (++tikken == 5) QFile(klaar).open(QIODevice::WriteOnly);
    });
    tik.start(20);
    const auto r = p.start("/bin/sh", {"-c", "while [ ! -e \"$1\" ]; do sleep 0.02; done; exit 4", "x", klaar}, true, true);
    tik.stop();
    ASSERT_TRUE(r.gestart);
    EXPECT_EQ(4, r.exitCode);
    EXPECT_GE(tikken, 5);
    EXPECT_EQ(QStringList({"begin /bin/sh", "einde"}), scherm.gezien);
    // A start that fails tells no wait screen anything.
    scherm.gezien.clear();
    EXPECT_FALSE(p.start("/bestaat/niet", {}, false, true).gestart);
    EXPECT_TRUE(scherm.gezien.isEmpty());
    // Without waiting, nor.
    EXPECT_TRUE(p.start("/bin/true", {}, false, false).gestart);
    EXPECT_TRUE(scherm.gezien.isEmpty());
}

// A program started without waiting is known by its process number for as long as it runs,
// and no longer once it has ended.
TEST(Processen, ZonderWachtenLooptTotHetEinde) {
    QTemporaryDir d;
    const QString klaar = d.path() + "/klaar";
    EchteProcessen p;
    const auto r = p.start("/bin/sh", {"-c", "while [ ! -e \"$1\" ]; do sleep 0.02; done", "x", klaar}, false, false);
    ASSERT_TRUE(r.gestart);
    ASSERT_GT(r.pid, 0);
    EXPECT_TRUE(p.loopt(r.pid));
    QFile(klaar).open(QIODevice::WriteOnly);
    bool gestopt = false;
    for (int i = 0; i < 500 && !gestopt; ++i) {
        gestopt = !p.loopt(r.pid);
        if (!gestopt) QThread::msleep(10);
    }
    EXPECT_TRUE(gestopt);
    EXPECT_FALSE(p.loopt(0));
}

TEST(Opdracht, ArgumentenBlijvenHeel) {
    const platform::Opdracht o =
        platform::SuiteProgramma("/opt/tlm/bin", "ZKexporter", platform::TLM2Argumenten("/home/club/Club Bridge"));
    EXPECT_EQ(QStringLiteral("/opt/tlm/bin/ZKexporter"), o.programma);
    EXPECT_EQ(QStringList({"/TLM2", "//home/club/Club Bridge"}), o.argumenten);
    EXPECT_EQ(QStringLiteral("/opt/tlm/bin/ZKexporter /TLM2 //home/club/Club Bridge"), o.regel());
}

// The windows the stand-ins announce: a file per running process, one title a line; the
// file of a process that is gone, or of no process number, counts for nothing.
TEST(VensterZoeker, AangekondigdeVensters) {
    QTemporaryDir d;
    const QByteArray oud = qgetenv("TLM_VENSTERMAP");
    qputenv("TLM_VENSTERMAP", d.path().toUtf8());
    const auto schrijf = [&](const QString& naam, const QByteArray& inhoud) {
        QFile f(d.filePath(naam));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
    };
    platform::VensterZoeker echt;
    EXPECT_TRUE(echt.vindMetDeel("Bridgemate").isEmpty());
    schrijf(QString::number(QCoreApplication::applicationPid()) + ".vensters",
            "Bridgemate\xc2\xae Control Software - /club/Zittingen/Les/TLM00.bws\r\nVerslag\n");
    schrijf("999999999.vensters", "Oud venster\n");
    schrijf("geen.vensters", "Niets\n");
    EXPECT_TRUE(echt.vind("Verslag"));
    EXPECT_TRUE(echt.vind(QStringLiteral("Bridgemate\u00AE Control Software - /club/Zittingen/Les/TLM00.bws")));
    EXPECT_FALSE(echt.vind("Verslag "));
    EXPECT_FALSE(echt.vind("Oud venster"));
    EXPECT_FALSE(echt.vind("Niets"));
    EXPECT_EQ(echt.vindMetDeel("Control Software - "),
              QStringLiteral("Bridgemate\u00AE Control Software - /club/Zittingen/Les/TLM00.bws"));
    if (oud.isEmpty()) qunsetenv("TLM_VENSTERMAP");
    else qputenv("TLM_VENSTERMAP", oud);
}

TEST(VensterZoeker, TitelMetDeel) {
    platform::TestVensterZoeker nep;
    nep.titels = {"Kladblok", "Bridgemate Control Software - C:\\TLM\\x.bws"};
    EXPECT_EQ(QStringLiteral("Bridgemate Control Software - C:\\TLM\\x.bws"), nep.vindMetDeel("Control Software - "));
    EXPECT_TRUE(nep.vindMetDeel("Scorevia").isEmpty());
}

}  // namespace processen_test
