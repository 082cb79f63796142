// Every program of the suite started as a club starts it, on a copy of the demo club: Qt's
// own buttons speak Dutch, a window comes up, and a second start of a program that runs once
// brings the first copy forward and ends.
#include "Programmastart.h"
#include "Toetsbestanden.h"
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace opstart_test {

struct Programma {
    const char* naam;
    bool eenKopie;            // refuses a second start of itself
    const char* registerRegels;     // extra lines of the registry stand-in
    bool zkArgumenten;        // started as the main program starts the deal exporter
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Programma; failures then show the name instead of raw bytes.
void PrintTo(const Programma& p, std::ostream* os) { *os << p.naam; }

const Programma kProgrammas[] = {
    {"Talmoro", true, "", false},
    {"Rosterix", true, "", false},
    {"Seatora", true, "", false},
    {"Ranking", true, "", false},
    {"Primavo", true, "", false},
    {"Grandelo", true, "", false},
    {"TLMpublish", true, "", false},
    {"Absentor", true, "", false},
    {"Webkalo", true, "", false},
    {"NBBgaps", true, "", false},
    {"TLM-setupaid", true, "", false},
    {"Zorkan", true, "HKEY_CURRENT_USER\\Software\\Zorkan\\MotorBord=simulator\n", false},
    {"Zorkan-N", true, "HKEY_CURRENT_USER\\Software\\Talmoro\\Zorkan-N\\Controller=emulator\n", false},
    {"ZKexporter", true, "", true},
    {"QuadriloNBB4", false, "", false},
    {"Vestrel-ZOD28", false, "", false},
    {"Absentfetch", false, "", false},
    {"Tikkora", false, "", false},
    {"Kruisor", false, "", false},
};

using tlm::toets::KopieerMap;

// The last whole report the program wrote: its lines up to the last "--".
QStringList LaatsteVerslag(const QString& pad) {
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QStringList regels = QString::fromUtf8(f.readAll()).split(u'\n');
    const qsizetype eind = regels.lastIndexOf(QStringLiteral("--"));
    if (eind < 0) return {};
    const qsizetype begin = regels.lastIndexOf(QStringLiteral("--"), eind - 1) + 1;
    return regels.mid(begin, eind - begin);
}

// Unlike LaatsteVerslag, this also keeps earlier reports and a tail still being written.
QStringList AlleRegels(const QString& pad) {
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split(u'\n');
}

template <typename F>
bool WachtOp(F klaar, int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        if (klaar()) return true;
        QThread::msleep(50);
    }
    // One last look after the deadline, so a condition met during the final sleep still counts.
    return klaar();
}

class Programmastart : public ::testing::TestWithParam<Programma> {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), club());
        QDir().mkpath(club() + QStringLiteral("/Documenten"));
        QFile reg(club() + QStringLiteral("/registry.ini"));
        ASSERT_TRUE(reg.open(QIODevice::WriteOnly));
        reg.write("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders\\Personal=");
        reg.write((club() + QStringLiteral("/Documenten\n")).toUtf8());
        // The file is closed and flushed when SetUp returns, so it is complete on disk before a
        // program starts.
        reg.write(GetParam().registerRegels);
    }
    QString club() const { return tmp.path() + QStringLiteral("/club"); }

    void Start(QProcess& p, const QString& verslag) {
        ASSERT_TRUE(tlm::toets::StartProgramma(p, GetParam().naam, club(), verslag, GetParam().zkArgumenten)) << GetParam().naam;
    }

    static void Stop(QProcess& p) { tlm::toets::StopProgramma(p); }

    QTemporaryDir tmp;
};

TEST_P(Programmastart, NederlandsEenVensterEnEenTweedeStartHaaltHetEersteNaarVoren) {
    const Programma& prog = GetParam();
    const QString verslag1 = tmp.path() + QStringLiteral("/verslag1.txt");
    QProcess eerste;
    Start(eerste, verslag1);
    const auto heeftVenster = [&] {
        for (const QString& r : LaatsteVerslag(verslag1))
            if (r.startsWith(u"venster=")) return true;
        return false;
    };
    const bool gestart = WachtOp(heeftVenster, 30000);
    // Read again after the wait, so this can be a later report than the one that ended it.
    const QStringList v = LaatsteVerslag(verslag1);
    for (const QString& r : AlleRegels(verslag1))
        if (r.startsWith(u"modaal=")) std::cout << prog.naam << " bij het starten: " << r.toStdString() << "\n";
    if (!gestart) {
        // FAIL returns from the test at once, so the process has to be stopped first.
        Stop(eerste);
        FAIL() << prog.naam << " toont geen venster:\n" << AlleRegels(verslag1).join(u'\n').toStdString();
    }
    EXPECT_TRUE(v.contains(QStringLiteral("vertaling=Annuleren"))) << v.join(u'\n').toStdString();

    if (prog.eenKopie) {
        const QString verslag2 = tmp.path() + QStringLiteral("/verslag2.txt");
        QProcess tweede;
        Start(tweede, verslag2);
        const bool geeindigd = tweede.waitForFinished(20000);
        // Stopped here so that the exit status below is not read from a process still running.
        if (!geeindigd) Stop(tweede);
        EXPECT_TRUE(geeindigd) << prog.naam << ": de tweede start eindigt niet";
        EXPECT_EQ(tweede.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(tweede.exitCode(), 0);
        // The whole file is searched, because a box closed in an early report need not appear in
        // the last one.
        const QStringList r2 = AlleRegels(verslag2);
        bool melding = false;
        for (const QString& r : r2)
            if (r.startsWith(u"modaal=QMessageBox|Het programma is al gestart!")) melding = true;
        EXPECT_TRUE(melding) << r2.join(u'\n').toStdString();
        // The notice is itself a window, so lines that name QMessageBox are let through.
        for (const QString& r : r2) EXPECT_FALSE(r.startsWith(u"venster=") && !r.contains(u"QMessageBox")) << r.toStdString();
        const bool naarVoren = WachtOp([&] { return AlleRegels(verslag1).filter(QStringLiteral("naarvoren=")).size() > 0; }, 5000);
        EXPECT_TRUE(naarVoren) << prog.naam << ": het eerste venster komt niet naar voren";
    }
    Stop(eerste);
}

// Test names may hold only letters, digits and underscores, so "TLM-setupaid" becomes
// "TLM_setupaid"; names in the table must remain distinct after that.
INSTANTIATE_TEST_SUITE_P(Programmas, Programmastart, ::testing::ValuesIn(kProgrammas),
                         [](const ::testing::TestParamInfo<Programma>& i) { return tlm::toets::ProgrammaTestnaam(i.param.naam); });

}  // namespace opstart_test
