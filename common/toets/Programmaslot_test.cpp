// Every program that runs once, started as a club starts it (its own binary, on a copy of the
// demo club) after what a lock of one running copy can leave behind: a copy of it killed on
// this computer, a lock that names another computer (fresh, or a day old), one left empty and
// one of garbage, beside the lock an older version left in the club folder. Each starts without
// "Het programma is al gestart!" and makes no lock in the club. And a second Seatora says what
// the first one seats and what to do.
#include "Programmastart.h"
#include "Toetsbestanden.h"
#include "ZittingHouders.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

namespace programmaslot_test {

struct Programma {
    const char* naam;
    const char* oudSlot;          // the lock an older version kept in the club folder
    const char* registerRegels;   // extra lines of the registry stand-in
    bool zkArgumenten;            // started as the main program starts the deal exporter
};

void PrintTo(const Programma& p, std::ostream* os) { *os << p.naam; }

const Programma kProgrammas[] = {
    {"Talmoro", ".talmoro.lock", "", false},
    {"Rosterix", ".rosterix.lock", "", false},
    {"Seatora", ".seatora.lock", "", false},
    {"Ranking", ".ranking.lock", "", false},
    {"Primavo", ".primavo.lock", "", false},
    {"Grandelo", ".grandelo.lock", "", false},
    {"TLMpublish", ".tlmpublish.lock", "", false},
    {"Absentor", ".absentor.lock", "", false},
    {"Webkalo", ".webkalo.lock", "", false},
    {"NBBgaps", ".nbbgaps.lock", "", false},
    {"TLM-setupaid", ".tlmsetupaid.lock", "", false},
    {"Zorkan", ".zorkan.lock", "HKEY_CURRENT_USER\\Software\\Zorkan\\MotorBord=simulator\n", false},
    {"Zorkan-N", ".zorkan-n.lock", "HKEY_CURRENT_USER\\Software\\Talmoro\\Zorkan-N\\Controller=emulator\n", false},
    {"ZKexporter", ".zkexporter.lock", "", true},
};

void Schrijf(const QString& pad, const QByteArray& bytes, qint64 secondenGeleden) {
    ASSERT_TRUE(tlm::toets::SchrijfMetTijd(pad, bytes, secondenGeleden)) << pad.toStdString();
}

using tlm::toets::Bytes;

// The lock files below `map`, the locks of sessions aside (those belong in the session, where
// every computer that shares it sees them), and the club locks of the programs that keep a copy
// on another computer out (those belong in the club, where that computer sees them).
QStringList Sloten(const QString& map) {
    QStringList s;
    QDirIterator it(map, {QStringLiteral("*.lock")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        if (const QString f = it.next(); !f.endsWith(QStringLiteral("/.TLMactief.lock")) && !f.contains(QStringLiteral("/.TLMgestart-")))
            s << f.mid(map.size());
    s.sort();
    return s;
}

// A test whose programs keep their system's files (the locks of one running copy among them)
// in a folder of the test's own.
class MetEigenSysteemmap {
protected:
    void ZetSysteemmap(const QString& map) {
        m_oud = qgetenv("TMPDIR");
        QDir().mkpath(map);
        qputenv("TMPDIR", QFile::encodeName(map));
    }
    ~MetEigenSysteemmap() {
        if (m_oud.isEmpty()) qunsetenv("TMPDIR");
        else qputenv("TMPDIR", m_oud);
    }
    QString SlotMap(const QString& systeem) const { return systeem + QStringLiteral("/tlm-slots-%1").arg(::getuid()); }

private:
    QByteArray m_oud;
};

QString MaakClub(const QString& club, const char* registerRegels) {
    tlm::toets::KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), club);
    QDir().mkpath(club + QStringLiteral("/Documenten"));
    QFile reg(club + QStringLiteral("/registry.ini"));
    if (!reg.open(QIODevice::WriteOnly)) return QString();
    reg.write("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders\\Personal=");
    reg.write((club + QStringLiteral("/Documenten\n")).toUtf8());
    reg.write(registerRegels);
    return club;
}

class Programmaslot : public ::testing::TestWithParam<Programma>, protected MetEigenSysteemmap {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        ZetSysteemmap(systeem());
        ASSERT_FALSE(MaakClub(club(), GetParam().registerRegels).isEmpty());
    }
    QString club() const { return tmp.path() + QStringLiteral("/club"); }
    QString systeem() const { return tmp.path() + QStringLiteral("/systeem"); }

    // Starts the program and waits for its window; the boxes it showed before. A start that a
    // lock holds back says so before any window and ends, so the window is the whole answer.
    bool Start(QProcess& p, QStringList& boxen) {
        const QString verslag = tmp.path() + QStringLiteral("/verslag-%1.txt").arg(++m_starts);
        if (!tlm::toets::StartProgramma(p, GetParam().naam, club(), verslag, GetParam().zkArgumenten)) return false;
        const bool venster = tlm::toets::WachtOpVenster(p, verslag, 40000, 200);
        boxen = tlm::toets::VerslagBoxen(verslag);
        return venster;
    }

    QTemporaryDir tmp;
    int m_starts = 0;
};

TEST_P(Programmaslot, GeenAchtergelatenSlotHoudtDeStartTegen) {
    const Programma& prog = GetParam();
    // An older version's lock in the club, of another computer, less than an hour old.
    const QString oud = club() + u'/' + QString::fromLatin1(prog.oudSlot);
    Schrijf(oud, QByteArray("4242\n") + prog.naam + "\nanderepc\n", 600);
    const QStringList slotenInDeClub = Sloten(club());

    QProcess eerste;
    QStringList boxen;
    ASSERT_TRUE(Start(eerste, boxen)) << prog.naam << " toont geen venster:\n" << boxen.join("\n----\n").toStdString();
    // Its lock is on this computer: the one lock in the system's folder, naming this process.
    const QStringList sloten = Sloten(SlotMap(systeem()));
    ASSERT_EQ(sloten.size(), 1) << sloten.join(", ").toStdString();
    const QString slot = SlotMap(systeem()) + sloten[0];
    EXPECT_TRUE(Bytes(slot).startsWith(QByteArray::number(eerste.processId()) + '\n' + prog.naam + '\n'))
        << Bytes(slot).toStdString();
    // Killed: its lock stays behind, naming a process that has ended.
    qint64 dood = eerste.processId();
    eerste.kill();
    ASSERT_TRUE(eerste.waitForFinished(10000));
    ASSERT_TRUE(QFileInfo::exists(slot));

    struct Geval {
        const char* naam;
        bool schrijf;
        QByteArray bytes;
        qint64 secondenGeleden;
    };
    const QByteArray ander = QByteArray::number(dood) + '\n' + prog.naam + "\nanderepc\n";
    const Geval gevallen[] = {
        {"van deze computer, het programma is beeindigd", false, {}, 0},
        {"van een andere computer, vers", true, ander, 0},
        {"van een andere computer, een dag oud", true, ander, 25 * 3600},
        {"leeg", true, QByteArray(), 300},
        {"onzin", true, QByteArray("\x7f" "ELF\x02\x01 onzin", 12), 300},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        if (g.schrijf) Schrijf(slot, g.bytes, g.secondenGeleden);
        QProcess p;
        const bool gestart = Start(p, boxen);
        for (const QString& b : boxen) EXPECT_FALSE(b.startsWith(QStringLiteral("Het programma is al gestart!"))) << b.toStdString();
        EXPECT_TRUE(gestart) << prog.naam << " toont geen venster:\n" << boxen.join("\n----\n").toStdString();
        EXPECT_TRUE(Bytes(slot).startsWith(QByteArray::number(p.processId()) + '\n')) << Bytes(slot).toStdString();
        p.kill();
        p.waitForFinished(10000);
    }
    // No lock was made in the club; the older one is left as it was.
    EXPECT_EQ(Sloten(club()), slotenInDeClub);
    EXPECT_EQ(Bytes(oud), QByteArray("4242\n") + prog.naam + "\nanderepc\n");
}

INSTANTIATE_TEST_SUITE_P(Programmas, Programmaslot, ::testing::ValuesIn(kProgrammas),
                         [](const ::testing::TestParamInfo<Programma>& i) { return tlm::toets::ProgrammaTestnaam(i.param.naam); });

// "Deze zitting indelen" while a Seatora started from the desktop is open: the Seatora that
// Talmoro starts ends, and says which session the open one has, whether it can seat it there,
// and what to do.
class SeatoraTweedeStart : public ::testing::Test, protected MetEigenSysteemmap {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        ZetSysteemmap(tmp.path() + QStringLiteral("/systeem"));
        ASSERT_FALSE(MaakClub(club(), "").isEmpty());
    }
    QString club() const { return tmp.path() + QStringLiteral("/club"); }
    QString verslag(int n) const { return tmp.path() + QStringLiteral("/verslag-%1.txt").arg(n); }

    // The box of the second start, its line ends as in the text.
    QString TweedeStart() {
        QProcess tweede;
        EXPECT_TRUE(tlm::toets::StartProgramma(tweede, "Seatora", club(), verslag(2), false));
        const bool geeindigd = tweede.waitForFinished(20000);
        EXPECT_TRUE(geeindigd);
        if (!geeindigd) tlm::toets::StopProgramma(tweede);
        const QStringList boxen = tlm::toets::VerslagBoxen(verslag(2));
        EXPECT_EQ(boxen.size(), 1) << boxen.join("\n----\n").toStdString();
        return boxen.value(0).remove(u'\r');
    }
    QTemporaryDir tmp;
};

TEST_F(SeatoraTweedeStart, ZegtWelkeZittingDeOpenSeatoraHeeftEnWatTeDoen) {
    QProcess eerste;
    ASSERT_TRUE(tlm::toets::StartProgramma(eerste, "Seatora", club(), verslag(1), false));
    ASSERT_TRUE(tlm::toets::WachtOpVenster(eerste, verslag(1)));
    EXPECT_EQ(TweedeStart(), QStringLiteral("Het programma is al gestart!...\n\n"
                                            "Er is al een Seatora geopend, die de zitting 'Demo dinsdag' indeelt.\n"
                                            "Maak het indelen daar af (of sluit die Seatora) en kies daarna opnieuw "
                                            "'Deze zitting indelen' in Talmoro."));
    tlm::toets::StopProgramma(eerste);
}

// The open Seatora is busy (in a save, stood for here by holding it still) and cannot answer: a
// second start waits for its answer a while, and gets it once the first is done; when no answer
// comes, it says the session the first holds as the session's lock tells it.
TEST_F(SeatoraTweedeStart, WachtOpEenBezigeSeatoraOfZegtDeZittingUitHetSlot) {
    QProcess eerste;
    ASSERT_TRUE(tlm::toets::StartProgramma(eerste, "Seatora", club(), verslag(1), false));
    ASSERT_TRUE(tlm::toets::WachtOpVenster(eerste, verslag(1)));
    const pid_t pid = static_cast<pid_t>(eerste.processId());
    // Busy for a few seconds: the answer comes when it is done.
    ASSERT_EQ(::kill(pid, SIGSTOP), 0);
    QProcess tweede;
    ASSERT_TRUE(tlm::toets::StartProgramma(tweede, "Seatora", club(), verslag(3), false));
    QThread::sleep(3);
    ASSERT_EQ(::kill(pid, SIGCONT), 0);
    ASSERT_TRUE(tweede.waitForFinished(20000));
    const QStringList boxen = tlm::toets::VerslagBoxen(verslag(3));
    ASSERT_EQ(boxen.size(), 1) << boxen.join("\n----\n").toStdString();
    EXPECT_TRUE(boxen[0].contains(QStringLiteral("Er is al een Seatora geopend, die de zitting 'Demo dinsdag' indeelt.")))
        << boxen[0].toStdString();
    // Busy all the while: the session as its lock names it.
    ASSERT_EQ(::kill(pid, SIGSTOP), 0);
    EXPECT_EQ(TweedeStart(), QStringLiteral("Het programma is al gestart!...\n\n"
                                            "Er is al een Seatora geopend, die nu bezig is en geen antwoord gaf; volgens "
                                            "het slot van de zitting heeft die Seatora de zitting 'Demo dinsdag' geopend.\n"
                                            "Wacht tot die Seatora klaar is, maak het indelen daar af (of sluit die Seatora) "
                                            "en kies daarna opnieuw 'Deze zitting indelen' in Talmoro."));
    ::kill(pid, SIGCONT);
    tlm::toets::StopProgramma(eerste);
}

// The open Seatora was started while Talmoro had the session active: it shows the session
// without seating it. Talmoro then hands the session over and starts a second one.
TEST_F(SeatoraTweedeStart, ZegtDatDeOpenSeatoraDeZittingNietKanIndelen) {
    QProcess eerste;
    {
        tlm::toets::ZittingHouderProces talmoro(tlm::toets::kTalmoroHouder, club() + QStringLiteral("/Zittingen/Demo dinsdag"));
        ASSERT_TRUE(tlm::toets::StartProgramma(eerste, "Seatora", club(), verslag(1), false));
        ASSERT_TRUE(tlm::toets::WachtOpVenster(eerste, verslag(1)));
        const QStringList boxen = tlm::toets::VerslagBoxen(verslag(1));
        ASSERT_FALSE(boxen.isEmpty());
        EXPECT_TRUE(boxen[0].startsWith(QStringLiteral("Let op. De zitting 'Demo dinsdag' is in Talmoro geopend"))) << boxen[0].toStdString();
    }
    EXPECT_EQ(TweedeStart(), QStringLiteral("Het programma is al gestart!...\n\n"
                                            "Er is al een Seatora geopend met de zitting 'Demo dinsdag'; daar kan de "
                                            "indeling niet worden gewijzigd, want de zitting was in een ander programma "
                                            "geopend toen die Seatora startte.\n"
                                            "Sluit die Seatora en kies daarna opnieuw 'Deze zitting indelen' in Talmoro."));
    tlm::toets::StopProgramma(eerste);
}

}  // namespace programmaslot_test
