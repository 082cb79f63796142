// The lock files of the suite, and the lock of one running copy of a program, which this
// computer keeps outside the club: whatever a killed program, a stick or another computer
// left, only a copy that runs keeps a second one out.
#include "Alleenlezen.h"
#include "Bestanden.h"
#include "Bestandsacties.h"
#include "Houder.h"
#include "ProgrammaStart.h"
#include "Slotbestand.h"
#include "Toetsbestanden.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

namespace slotbestand_test {

using tlm::toets::GeeindigdProces;

void Schrijf(const QString& pad, const QByteArray& bytes, qint64 secondenGeleden = 0) {
    ASSERT_TRUE(tlm::toets::SchrijfMetTijd(pad, bytes, secondenGeleden)) << pad.toStdString();
}

using tlm::toets::Bytes;

// For the time of a test: this process on a computer of that name.
struct OpComputer {
    explicit OpComputer(const char* naam) : m_oud(qgetenv(tlm::kComputerNaamVar)) { qputenv(tlm::kComputerNaamVar, naam); }
    ~OpComputer() {
        if (m_oud.isEmpty()) qunsetenv(tlm::kComputerNaamVar);
        else qputenv(tlm::kComputerNaamVar, m_oud);
    }
    QByteArray m_oud;
};

// This process's start mark, from the system's own files: the boot's id and the 22nd field of
// /proc/self/stat (the fields after the program's name in brackets).
QByteArray EigenMerk() {
    QFile stat(QStringLiteral("/proc/self/stat")), boot(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    if (!stat.open(QIODevice::ReadOnly) || !boot.open(QIODevice::ReadOnly)) return {};
    const QByteArray s = stat.readAll();
    const QList<QByteArray> velden = s.mid(s.lastIndexOf(')') + 2).split(' ');
    return boot.readAll().trimmed() + '/' + velden.value(19);
}

TEST(Slotbestand, EenSlotNoemtZijnHouderEnLaatAlleenZichzelfLos) {
    QTemporaryDir d;
    const QString pad = d.filePath("x.lock");
    OpComputer pc("pc-zaal");
    tlm::Slotbestand a(pad);
    ASSERT_EQ(a.Neem(), tlm::Slotbestand::Uitkomst::Vast);
    EXPECT_TRUE(a.vast());
    EXPECT_TRUE(a.nogVanMij());
    // The number, the program file (as the C library names this process), the computer and
    // a mark of 36 signs.
    // a mark of 36 signs, this process's start mark (the system's start and the moment the
    // process started, as the system's own files give them) and no folder (none given).
    const QList<QByteArray> regels = Bytes(pad).split('\n');
    ASSERT_EQ(regels.size(), 7) << Bytes(pad).toStdString();
    EXPECT_EQ(regels[0], QByteArray::number(::getpid()));
    EXPECT_EQ(regels[1], QByteArray(program_invocation_short_name));
    EXPECT_EQ(regels[2], "pc-zaal");
    EXPECT_EQ(regels[3].size(), 36);
    EXPECT_EQ(regels[4], EigenMerk());
    EXPECT_EQ(regels[5], "");
    EXPECT_EQ(regels[6], "");

    // A second lock finds it taken; set aside, the first one sees it is no longer its own,
    // and letting go leaves the other's lock in place.
    tlm::Slotbestand b(pad);
    EXPECT_EQ(b.Neem(), tlm::Slotbestand::Uitkomst::Bezet);
    const auto gezien = tlm::LeesSlotbestand(pad);
    ASSERT_TRUE(gezien.has_value());
    EXPECT_TRUE(gezien->leesbaar);
    EXPECT_EQ(gezien->pid, ::getpid());
    EXPECT_EQ(gezien->computer, "pc-zaal");
    EXPECT_EQ(b.NeemOverVan(*gezien), tlm::Slotbestand::Uitkomst::Vast);
    EXPECT_FALSE(a.nogVanMij());
    EXPECT_TRUE(b.nogVanMij());
    const QByteArray vanB = Bytes(pad);
    EXPECT_NE(vanB, gezien->bytes);
    a.LaatLos();
    EXPECT_EQ(Bytes(pad), vanB);
    // Setting aside a lock seen before another took its place: refused.
    tlm::Slotbestand c(pad);
    EXPECT_EQ(c.NeemOverVan(*gezien), tlm::Slotbestand::Uitkomst::Bezet);
    EXPECT_EQ(Bytes(pad), vanB);
    b.LaatLos();
    EXPECT_FALSE(QFileInfo::exists(pad));

    // A folder that is not there takes no lock: the reason names the file.
    tlm::Slotbestand nergens(d.filePath("bestaat niet/x.lock"));
    QString fout;
    EXPECT_EQ(nergens.Neem(&fout), tlm::Slotbestand::Uitkomst::Fout);
    EXPECT_TRUE(fout.startsWith("Het slotbestand '")) << fout.toStdString();
    EXPECT_TRUE(fout.contains("bestaat niet")) << fout.toStdString();
}

// A folder with the read-only mark (a club copied from a CD) takes no lock: none is left
// behind that no one could let go of, and the refusal names the lock and the folder.
TEST(Slotbestand, EenMapMetAlleenLezenKrijgtGeenSlot) {
    QTemporaryDir d;
    const QString map = d.filePath("Zitting");
    ASSERT_TRUE(QDir().mkpath(map));
    const QString pad = map + "/.TLMactief.lock";
    ASSERT_TRUE(platform::ZetAlleenLezen(map, true));
    QString fout;
    {
        tlm::Slotbestand s(pad);
        EXPECT_EQ(s.Neem(&fout), tlm::Slotbestand::Uitkomst::Fout);
        EXPECT_FALSE(s.vast());
    }
    EXPECT_FALSE(QFileInfo::exists(pad));
    EXPECT_TRUE(fout.contains(QDir::toNativeSeparators(pad))) << fout.toStdString();
    EXPECT_TRUE(fout.contains("Alleen-lezen")) << fout.toStdString();
    ASSERT_TRUE(platform::ZetAlleenLezen(map, false));
    // Without the mark the lock is made, and goes with it.
    {
        tlm::Slotbestand s(pad);
        EXPECT_EQ(s.Neem(), tlm::Slotbestand::Uitkomst::Vast);
        EXPECT_TRUE(QFileInfo::exists(pad));
    }
    EXPECT_FALSE(QFileInfo::exists(pad));
}

TEST(Slotbestand, WatEenSlotbestandZegt) {
    struct Geval {
        const char* naam;
        QByteArray bytes;
        bool leesbaar;
        qint64 pid;
        const char* programma;
        const char* computer;
    };
    const Geval gevallen[] = {
        {"een ouder slot", "12345\nTalmoro\nanderepc\n", true, 12345, "Talmoro", "anderepc"},
        {"met regeleinden van Windows", "12345\r\nTalmoro\r\nanderepc\r\n", true, 12345, "Talmoro", "anderepc"},
        {"met een kenmerk", "77\nSeatora\npc\nabc\n", true, 77, "Seatora", "pc"},
        {"leeg", "", false, 0, "", ""},
        {"afgebroken", "12345\nTal", false, 0, "", ""},
        {"geen nummer", "abc\nTalmoro\npc\n", false, 0, "", ""},
        {"nummer nul", "0\nTalmoro\npc\n", false, 0, "", ""},
        {"onzin", QByteArray("\xff\xfe\x00\x01zz", 6), false, 0, "", ""},
    };
    QTemporaryDir d;
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const QString pad = d.filePath("s.lock");
        Schrijf(pad, g.bytes, 60);
        const auto s = tlm::LeesSlotbestand(pad);
        ASSERT_TRUE(s.has_value());
        EXPECT_EQ(s->leesbaar, g.leesbaar);
        EXPECT_EQ(s->pid, g.pid);
        if (!g.leesbaar) continue;
        EXPECT_EQ(s->programma, g.programma);
        EXPECT_EQ(s->computer, g.computer);
    }
    EXPECT_FALSE(tlm::LeesSlotbestand(d.filePath("niets.lock")).has_value());
}

// The lock of one running copy: where it lies, and which lock keeps a second start out.
class ProgrammaSlot : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid() && systeem.isValid());
        m_oud = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(systeem.path()));
        ASSERT_TRUE(QDir().mkpath(club()));
    }
    void TearDown() override {
        if (m_oud.isEmpty()) qunsetenv("TMPDIR");
        else qputenv("TMPDIR", m_oud);
    }
    QString club() const { return tmp.filePath("club"); }
    QTemporaryDir tmp, systeem;

private:
    QByteArray m_oud;
};

TEST_F(ProgrammaSlot, HetSlotLigtOpDezeComputerBuitenDeClub) {
    const QString pad = tlm::ProgrammaSlotPad(club(), QStringLiteral(".talmoro.lock"));
    // In this user's folder of the system's temporary files, named after the program.
    EXPECT_TRUE(pad.startsWith(systeem.path() + QStringLiteral("/tlm-slots-%1/talmoro-").arg(::getuid()))) << pad.toStdString();
    EXPECT_TRUE(pad.endsWith(".lock"));
    // The same club by another path is the same club; another club has its own.
    ASSERT_TRUE(QFile::link(club(), tmp.filePath("ook")));
    EXPECT_EQ(tlm::ProgrammaSlotPad(tmp.filePath("ook"), QStringLiteral(".talmoro.lock")), pad);
    EXPECT_EQ(tlm::ProgrammaSlotPad(club() + QStringLiteral("/"), QStringLiteral(".talmoro.lock")), pad);
    EXPECT_EQ(tlm::ProgrammaSlotPad(tmp.filePath("club/../club"), QStringLiteral(".talmoro.lock")), pad);
    EXPECT_NE(tlm::ProgrammaSlotPad(tmp.filePath("andere"), QStringLiteral(".talmoro.lock")), pad);
    EXPECT_NE(tlm::ProgrammaSlotPad(club(), QStringLiteral(".seatora.lock")), pad);

    // Held and let go: nothing of it in the club.
    {
        std::unique_ptr<tlm::Slotbestand> slot;
        ASSERT_TRUE(tlm::EnkeleStart(slot, club(), QStringLiteral(".talmoro.lock")));
        ASSERT_TRUE(slot);
        EXPECT_TRUE(QFileInfo::exists(pad));
        EXPECT_TRUE(QDir(club()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
        // This program's folder is its user's alone.
        EXPECT_EQ(QFileInfo(QFileInfo(pad).path()).permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther |
                                                                      QFileDevice::ReadGroup | QFileDevice::WriteGroup),
                  QFileDevice::Permissions());
        // A second copy is kept out while the first runs.
        std::unique_ptr<tlm::Slotbestand> tweede;
        EXPECT_FALSE(tlm::EnkeleStart(tweede, club(), QStringLiteral(".talmoro.lock")));
    }
    EXPECT_FALSE(QFileInfo::exists(pad));
}

// A lock found in place of this program's: only a copy that runs keeps this one out. What a
// killed program, a lock copied in from another computer, one left empty or garbage leave
// is taken over, and the lock is this program's then.
TEST_F(ProgrammaSlot, AlleenEenLopendeKopieHoudtEenTweedeStartTegen) {
    const qint64 dood = GeeindigdProces();
    ASSERT_GT(dood, 0);
    QProcess slaper;  // a program that runs, but is no copy of this one
    slaper.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(slaper.waitForStarted());
    const QByteArray zelf = QByteArray(program_invocation_short_name);
    const QByteArray hier = QSysInfo::machineHostName().toUtf8();
    const auto slot = [](qint64 pid, const QByteArray& programma, const QByteArray& computer) {
        return QByteArray::number(pid) + '\n' + programma + '\n' + computer + '\n';
    };
    const auto loopt = [](qint64 pid, const QByteArray& programma, const QByteArray& computer, const QByteArray& merk) {
        return QByteArray::number(pid) + '\n' + programma + '\n' + computer + "\nabc\n" + merk + "\n\n";
    };
    struct Geval {
        const char* naam;
        QByteArray bytes;
        qint64 secondenGeleden;
        bool tegengehouden;
    };
    const Geval gevallen[] = {
        {"een kopie die loopt", loopt(::getpid(), zelf, hier, EigenMerk()), 0, true},
        {"een kopie die loopt, op een computer die toen anders heette", loopt(::getpid(), zelf, "oudenaam", EigenMerk()), 0, true},
        // A killed program's lock that names the number this start got: its start mark, or
        // its lack of one (an older version's), tells it from this one.
        {"het nummer van deze start, een andere starttijd", loopt(::getpid(), zelf, hier, "b00t/1"), 0, false},
        {"het nummer van deze start, van een oudere versie", slot(::getpid(), zelf, hier), 0, false},
        {"van deze computer, het programma is beeindigd", slot(dood, zelf, hier), 0, false},
        {"het nummer is van een ander programma", slot(slaper.processId(), zelf, hier), 0, false},
        {"van een andere computer, vers", slot(dood, zelf, "anderepc"), 0, false},
        {"van een andere computer, een dag oud", slot(dood, zelf, "anderepc"), 25 * 3600, false},
        {"leeg, na een onderbroken start", QByteArray(), 60, false},
        {"leeg, zojuist", QByteArray(), 0, false},
        {"onzin", QByteArray("\x01\x02garbage\xff", 11), 60, false},
    };
    const QString pad = tlm::ProgrammaSlotPad(club(), QStringLiteral(".talmoro.lock"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(pad).path()));
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Schrijf(pad, g.bytes, g.secondenGeleden);
        std::unique_ptr<tlm::Slotbestand> s;
        QString fout;
        const bool gestart = tlm::EnkeleStart(s, club(), QStringLiteral(".talmoro.lock"), &fout);
        EXPECT_EQ(gestart, !g.tegengehouden);
        EXPECT_TRUE(fout.isEmpty()) << fout.toStdString();
        if (g.tegengehouden) {
            EXPECT_EQ(Bytes(pad), g.bytes);  // left as it was
            continue;
        }
        ASSERT_TRUE(s && s->vast());
        EXPECT_TRUE(Bytes(pad).startsWith(QByteArray::number(::getpid()) + '\n' + zelf + '\n'));
        s.reset();
        EXPECT_FALSE(QFileInfo::exists(pad));
    }
    slaper.kill();
    slaper.waitForFinished();
}

// The locks that killed programs left (of other clubs, other programs) go at a start; those of
// programs that run, and one being written, stay.
TEST_F(ProgrammaSlot, VerlatenSlotenGaanBijEenStart) {
    const qint64 dood = GeeindigdProces();
    ASSERT_GT(dood, 0);
    const QString map = tlm::ProgrammaSlotMap();
    ASSERT_TRUE(QDir().mkpath(map));
    const QByteArray zelf = QByteArray(program_invocation_short_name);
    Schrijf(map + "/seatora-0000000000000001.lock", QByteArray::number(dood) + "\nSeatora\npc\n");
    Schrijf(map + "/ranking-0000000000000002.lock", QByteArray(), 3600);
    Schrijf(map + "/rosterix-0000000000000003.lock",
            QByteArray::number(::getpid()) + '\n' + zelf + "\npc\nabc\n" + EigenMerk() + "\n\n");
    Schrijf(map + "/primavo-0000000000000004.lock", QByteArray());
    Schrijf(map + "/iets-anders.txt", QByteArray::number(dood) + "\nSeatora\npc\n");
    std::unique_ptr<tlm::Slotbestand> s;
    ASSERT_TRUE(tlm::EnkeleStart(s, club(), QStringLiteral(".talmoro.lock")));
    QStringList over = QDir(map).entryList(QDir::Files | QDir::Hidden);
    over.sort();
    EXPECT_EQ(over, QStringList({"iets-anders.txt", "primavo-0000000000000004.lock", "rosterix-0000000000000003.lock",
                                 QFileInfo(s->pad()).fileName()}))
        << over.join(", ").toStdString();
}

// Where no lock can be made (the system's folder for temporary files cannot be written), the
// program starts all the same, and says nothing of a copy that would run.
TEST_F(ProgrammaSlot, ZonderSlotStartHetProgrammaToch) {
    Schrijf(tmp.filePath("bestand"), "een bestand, geen map");
    // A folder for temporary files in which no folder can be made, and one that is not there:
    // no lock, and none in the folder the program runs in either.
    for (const QString& map : {tmp.filePath("bestand"), tmp.filePath("niet/te/vinden")}) {
        SCOPED_TRACE(map.toStdString());
        qputenv("TMPDIR", QFile::encodeName(map));
        const QStringList voor = QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        std::unique_ptr<tlm::Slotbestand> s;
        QString fout;
        EXPECT_TRUE(tlm::EnkeleStart(s, club(), QStringLiteral(".talmoro.lock"), &fout));
        EXPECT_FALSE(s);
        EXPECT_FALSE(fout.isEmpty());
        EXPECT_EQ(QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), voor);
    }
}

// The one decision of every lock: may the holder it names still run and hold what it holds?
// By the process number and start mark together on this computer, with the folder it names;
// by its freshness for another computer.
TEST(Slotbestand, OfDeHouderVanEenSlotNogKanLopen) {
    QTemporaryDir d;
    ASSERT_TRUE(QDir().mkpath(d.filePath("club")) && QDir().mkpath(d.filePath("kopie")));
    ASSERT_TRUE(QFile::link(d.filePath("club"), d.filePath("ook")));
    const QString club = d.filePath("club");
    const qint64 dood = GeeindigdProces();
    ASSERT_GT(dood, 0);
    QProcess slaper;  // another program that runs
    slaper.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(slaper.waitForStarted());
    QFile stat(QStringLiteral("/proc/%1/stat").arg(slaper.processId()));
    ASSERT_TRUE(stat.open(QIODevice::ReadOnly));
    const QByteArray s = stat.readAll();
    const QByteArray slaperMerk = EigenMerk().left(EigenMerk().indexOf('/') + 1) + s.mid(s.lastIndexOf(')') + 2).split(' ').value(19);
    const QByteArray hier = QSysInfo::machineHostName().toUtf8();
    const QByteArray zelf = QByteArray(program_invocation_short_name);
    const auto slot = [](qint64 pid, const QByteArray& computer, const QByteArray& merk, const QString& map) {
        return QByteArray::number(pid) + "\nRosterix\n" + computer + "\nabc\n" + merk + '\n' + map.toUtf8() + '\n';
    };
    struct Geval {
        const char* naam;
        QByteArray bytes;
        qint64 secondenGeleden;
        bool loopt;
    };
    const Geval gevallen[] = {
        {"van dit proces", slot(::getpid(), hier, EigenMerk(), club), 0, true},
        {"van dit proces, de club langs een ander pad", slot(::getpid(), hier, EigenMerk(), d.filePath("ook")), 0, true},
        {"van dit proces, zonder map (ouder)", slot(::getpid(), hier, EigenMerk(), QString()), 0, true},
        {"hetzelfde nummer, een andere starttijd", slot(::getpid(), hier, "b00t/1", club), 0, false},
        {"hetzelfde nummer, een oudere versie zonder starttijd",
         QByteArray::number(::getpid()) + '\n' + zelf + '\n' + hier + '\n', 0, false},
        {"een ander proces dat loopt", slot(slaper.processId(), hier, slaperMerk, club), 0, true},
        {"het nummer van een ander proces, een andere starttijd", slot(slaper.processId(), hier, "b00t/1", club), 0, false},
        {"een beeindigd proces", slot(dood, hier, EigenMerk(), club), 0, false},
        {"een andere computer, vers", slot(dood, "anderepc", "b00t/1", "C:/Bridge/TLM"), 10, true},
        {"een andere computer, niet meer ververst", slot(dood, "anderepc", "b00t/1", club), tlm::kVersSlotDuur + 60, false},
        {"meegekomen met een kopie van de map", slot(::getpid(), hier, EigenMerk(), d.filePath("kopie")), 0, false},
        {"leeg", QByteArray(), 60, false},
        {"onzin", QByteArray("\x7f" "ELF\x02\x01 onzin", 12), 60, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Schrijf(d.filePath("s.lock"), g.bytes, g.secondenGeleden);
        const auto gezien = tlm::LeesSlotbestand(d.filePath("s.lock"));
        ASSERT_TRUE(gezien.has_value());
        EXPECT_EQ(tlm::HouderKanLopen(*gezien, club, tlm::kVersSlotDuur), g.loopt);
    }
    slaper.kill();
    slaper.waitForFinished();
}

// The lock in the club folder of a program that writes the club's files from memory: a copy on
// another computer that keeps it fresh keeps a second start out, naming that computer; what a
// killed program, a power cut or a copy left is taken over. Made fresh, it keeps its bytes.
TEST(Slotbestand, HetSlotInDeClubHoudtEenKopieOpEenAndereComputerTegen) {
    QTemporaryDir d;
    const QString club = d.filePath("club");
    ASSERT_TRUE(QDir().mkpath(club));
    const QString pad = tlm::ClubSlotPad(club, QStringLiteral(".rosterix.lock"));
    EXPECT_EQ(pad, club + "/.TLMgestart-rosterix.lock");
    const qint64 dood = GeeindigdProces();
    const auto slot = [](qint64 pid, const char* computer, const QString& map) {
        return QByteArray::number(pid) + "\nRosterix\n" + computer + "\nabc\nb00t/1\n" + map.toUtf8() + '\n';
    };
    struct Geval {
        const char* naam;
        QByteArray bytes;
        qint64 secondenGeleden;
        bool tegengehouden;
    };
    const Geval gevallen[] = {
        {"geen slot", {}, -1, false},
        {"van een andere computer, vers", slot(dood, "pc-zaal", club), 5, true},
        {"van een andere computer, langs een ander pad", slot(dood, "pc-zaal", "//server/club"), 5, true},
        {"van een andere computer, niet meer ververst", slot(dood, "pc-zaal", club), tlm::kVersSlotDuur + 10, false},
        {"van deze computer, beeindigd", slot(dood, "clubpc", club), 0, false},
        {"leeg", QByteArray(), 60, false},
        {"onzin", QByteArray("\x01\x02garbage\xff", 11), 60, false},
    };
    OpComputer pc("clubpc");
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        static_cast<void>(QFile::remove(pad));
        if (g.secondenGeleden >= 0) Schrijf(pad, g.bytes, g.secondenGeleden);
        std::unique_ptr<tlm::Slotbestand> s;
        std::optional<tlm::SlotInhoud> houder;
        const tlm::ClubSlotUitkomst u = tlm::NeemClubSlot(s, club, QStringLiteral(".rosterix.lock"), &houder);
        if (g.tegengehouden) {
            EXPECT_EQ(u, tlm::ClubSlotUitkomst::Bezet);
            EXPECT_FALSE(s);
            ASSERT_TRUE(houder.has_value());
            EXPECT_EQ(Bytes(pad), g.bytes);
            EXPECT_EQ(tlm::ClubSlotTekst(QStringLiteral("Rosterix"), *houder),
                      "Rosterix is in deze clubmap al gestart op de computer 'pc-zaal'.\r\nTwee computers die tegelijk met "
                      "Rosterix in dezelfde clubmap werken, schrijven elk hun eigen gegevens over de wijzigingen van de "
                      "ander heen. Sluit Rosterix eerst op die computer en start het daarna hier.\r\nIs het programma daar "
                      "vastgelopen of de computer uitgevallen, dan kan het hier over twee minuten worden gestart.");
            continue;
        }
        ASSERT_EQ(u, tlm::ClubSlotUitkomst::Vast);
        ASSERT_TRUE(s);
        const QByteArray eigen = Bytes(pad);
        EXPECT_TRUE(eigen.startsWith(QByteArray::number(::getpid()) + '\n' + program_invocation_short_name + "\nclubpc\n"))
            << eigen.toStdString();
        EXPECT_TRUE(eigen.endsWith('\n' + EigenMerk() + '\n' + QFileInfo(club).canonicalFilePath().toUtf8() + '\n'))
            << eigen.toStdString();
        // Made fresh: the same bytes, the time now.
        ASSERT_TRUE(tlm::toets::SchrijfMetTijd(pad, eigen, 100));
        EXPECT_TRUE(s->Ververs());
        EXPECT_EQ(Bytes(pad), eigen);
        EXPECT_LT(std::abs(QFileInfo(pad).lastModified().secsTo(QDateTime::currentDateTime())), 5);
        // A second start on another computer is kept out by it now.
        {
            OpComputer ander("pc-bar");
            std::unique_ptr<tlm::Slotbestand> tweede;
            EXPECT_EQ(tlm::NeemClubSlot(tweede, club, QStringLiteral(".rosterix.lock")), tlm::ClubSlotUitkomst::Bezet);
        }
        s.reset();
        EXPECT_FALSE(QFileInfo::exists(pad));
    }
}

// A club lock taken over while its program runs: pc1's went stale (the computer slept), pc2's
// Rosterix took it. pc1's next refresh finds it, with pc2 named; from then on pc1's copy saves
// nothing into the club (a file outside it is written as ever), until it is lifted.
TEST(Slotbestand, ClubslotOvergenomenTerwijlHetProgrammaLoopt) {
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    const QString club = d.filePath("Bridgeclub");
    ASSERT_TRUE(QDir().mkpath(club + "/TLMspelers"));
    const QString pad = tlm::ClubSlotPad(club, QStringLiteral(".rosterix.lock"));
    std::unique_ptr<tlm::Slotbestand> eerste, tweede;
    {
        OpComputer pc("pc1");
        ASSERT_EQ(tlm::NeemClubSlot(eerste, club, QStringLiteral(".rosterix.lock")), tlm::ClubSlotUitkomst::Vast);
        // A refresh while it is still its own.
        std::optional<tlm::SlotInhoud> houder;
        EXPECT_EQ(tlm::VerversClubSlot(eerste, club, &houder), tlm::ClubSlotVerversing::Vast);
        EXPECT_FALSE(houder.has_value());
    }
    // Not made fresh for three minutes: pc2 takes it over.
    ASSERT_TRUE(tlm::toets::SchrijfMetTijd(pad, Bytes(pad), 180));
    {
        OpComputer pc("pc2");
        ASSERT_EQ(tlm::NeemClubSlot(tweede, club, QStringLiteral(".rosterix.lock")), tlm::ClubSlotUitkomst::Vast);
    }
    const QByteArray vanTweede = Bytes(pad);
    OpComputer pc("pc1");
    std::optional<tlm::SlotInhoud> houder;
    ASSERT_EQ(tlm::VerversClubSlot(eerste, club, &houder), tlm::ClubSlotVerversing::Overgenomen);
    ASSERT_TRUE(houder.has_value());
    EXPECT_EQ(houder->computer, QStringLiteral("pc2"));
    EXPECT_EQ(Bytes(pad), vanTweede);  // pc2's lock stays as it is
    EXPECT_EQ(tlm::ClubSlotOvergenomenTekst(QStringLiteral("Rosterix"), *houder),
              "Rosterix is intussen in deze clubmap gestart op de computer 'pc2': deze computer hield de clubmap een tijd "
              "niet vast (hij sliep, of de schijf reageerde niet), en daar kan sindsdien zijn opgeslagen.\r\nOm dat werk niet "
              "te overschrijven, slaat Rosterix hier niets meer op in de clubmap. Sluit Rosterix hier, en start het opnieuw "
              "als het op die computer is gesloten.");
    const QString reden = tlm::ClubSlotOvergenomenReden(QStringLiteral("Rosterix"), *houder);
    EXPECT_EQ(reden, "Rosterix is intussen in deze clubmap gestart op de computer 'pc2', en hier wordt niets meer opgeslagen");
    const QString leden = club + "/TLMspelers/TLMspelers.txt";
    ASSERT_TRUE(tlm::SchrijfAtomair(leden, QByteArray("HKEY=100005\r\n")));
    tlm::ZetClubAlleenBekijken(club, reden);
    QString fout;
    EXPECT_FALSE(tlm::SchrijfAtomair(leden, QByteArray("HKEY=100004\r\n"), &fout));
    EXPECT_EQ(fout, reden);
    EXPECT_EQ(Bytes(leden), QByteArray("HKEY=100005\r\n"));
    EXPECT_FALSE(tlm::VerwijderBestand(leden));
    EXPECT_TRUE(QFileInfo::exists(leden));
    EXPECT_TRUE(tlm::SchrijfAtomair(d.filePath("Elders.txt"), QByteArray("x\r\n")));
    tlm::ZetClubAlleenBekijken(QString(), QString());
    EXPECT_TRUE(tlm::SchrijfAtomair(leden, QByteArray("HKEY=100004\r\n")));
    // pc1's copy lets go of nothing that is pc2's.
    eerste.reset();
    EXPECT_EQ(Bytes(pad), vanTweede);
}

// This computer's clock set off for the time of a test, put back after.
struct KlokAf {
    explicit KlokAf(qint64 seconden) { platform::ZetKlokAfwijking(seconden); }
    ~KlokAf() { platform::ZetKlokAfwijking(0); }
};

// Whether the club lock is still made fresh is judged by the clock of the club folder's file
// system, which stamps the lock as it is made fresh: pc1's clock running minutes behind or ahead
// of pc2's keeps pc2 out all the same, and a lock no longer made fresh (pc1 killed or lost with
// the power) is taken over all the same.
TEST(Slotbestand, DeVersheidVanHetClubslotHangtNietAfVanDeKlokkenVanDeComputers) {
    QTemporaryDir d;
    const QString club = d.filePath("club");
    ASSERT_TRUE(QDir().mkpath(club));
    const QString naam = QStringLiteral(".rosterix.lock");
    const QString pad = tlm::ClubSlotPad(club, naam);
    for (const qint64 afwijking : {qint64(-150), qint64(150), qint64(-3600), qint64(3600)}) {
        SCOPED_TRACE(afwijking);
        static_cast<void>(QFile::remove(pad));
        std::unique_ptr<tlm::Slotbestand> eerste, tweede;
        {
            // pc1, its clock `afwijking` seconds off, holds the lock and makes it fresh.
            OpComputer pc("pc1");
            const KlokAf klok(afwijking);
            ASSERT_EQ(tlm::NeemClubSlot(eerste, club, naam), tlm::ClubSlotUitkomst::Vast);
            const QByteArray eigen = Bytes(pad);
            ASSERT_TRUE(tlm::toets::SchrijfMetTijd(pad, eigen, 100));
            EXPECT_TRUE(eerste->Ververs());
            EXPECT_EQ(Bytes(pad), eigen);
            // Stamped by the file system's clock, not by pc1's.
            EXPECT_LT(std::abs(QFileInfo(pad).lastModified().secsTo(QDateTime::currentDateTime())), 5);
        }
        {
            // pc2, its clock as far off the other way, is kept out and sees pc1 hold the club.
            OpComputer pc("pc2");
            const KlokAf klok(-afwijking);
            std::optional<tlm::SlotInhoud> houder;
            EXPECT_EQ(tlm::NeemClubSlot(tweede, club, naam, &houder), tlm::ClubSlotUitkomst::Bezet);
            ASSERT_TRUE(houder.has_value());
            EXPECT_EQ(houder->computer, QStringLiteral("pc1"));
            EXPECT_TRUE(tlm::ComputerHoudtClub(club, "pc1", club));
            // Made fresh 100 s ago: still pc1's.
            ASSERT_TRUE(tlm::toets::SchrijfMetTijd(pad, Bytes(pad), 100));
            EXPECT_EQ(tlm::NeemClubSlot(tweede, club, naam), tlm::ClubSlotUitkomst::Bezet);
            // No longer made fresh: taken over.
            ASSERT_TRUE(tlm::toets::SchrijfMetTijd(pad, Bytes(pad), tlm::kVersSlotDuur + 30));
            EXPECT_FALSE(tlm::ComputerHoudtClub(club, "pc1", club));
            ASSERT_EQ(tlm::NeemClubSlot(tweede, club, naam), tlm::ClubSlotUitkomst::Vast);
            EXPECT_TRUE(Bytes(pad).contains("\npc2\n")) << Bytes(pad).toStdString();
        }
        const QByteArray vanTweede = Bytes(pad);
        {
            // pc1 finds it taken over at its next refresh, and leaves pc2's lock as it is.
            OpComputer pc("pc1");
            const KlokAf klok(afwijking);
            std::optional<tlm::SlotInhoud> houder;
            EXPECT_EQ(tlm::VerversClubSlot(eerste, club, &houder), tlm::ClubSlotVerversing::Overgenomen);
            eerste.reset();
            EXPECT_EQ(Bytes(pad), vanTweede);
        }
    }
}

// A mark another computer left in a folder of the club (a save's note, a temporary file) is that
// computer's while its program holds the club: its club lock, kept fresh, names that computer.
TEST(Slotbestand, EenAndereComputerHoudtDeClubZolangZijnClubslotVersIs) {
    QTemporaryDir d;
    const QString club = d.filePath("club");
    ASSERT_TRUE(QDir().mkpath(club + "/Zittingen/Demo dinsdag") && QDir().mkpath(d.filePath("ernaast")));
    const QString zitting = club + "/Zittingen/Demo dinsdag";
    EXPECT_FALSE(tlm::ComputerHoudtClub(club, "pc-zaal", zitting));
    Schrijf(club + "/.TLMgestart-seatora.lock", "4242\nSeatora\npc-zaal\nabc\nb00t/1\n/mnt/club\n", 30);
    EXPECT_TRUE(tlm::ComputerHoudtClub(club, "pc-zaal", zitting));
    EXPECT_TRUE(tlm::ComputerHoudtClub(club, "pc-zaal", club));
    EXPECT_FALSE(tlm::ComputerHoudtClub(club, "pc-bar", zitting));
    EXPECT_FALSE(tlm::ComputerHoudtClub(club, "pc-zaal", d.filePath("ernaast")));  // not this club's folder
    // No longer made fresh: that computer's program was killed or lost with the power.
    Schrijf(club + "/.TLMgestart-seatora.lock", "4242\nSeatora\npc-zaal\nabc\nb00t/1\n/mnt/club\n", tlm::kVersSlotDuur + 30);
    EXPECT_FALSE(tlm::ComputerHoudtClub(club, "pc-zaal", zitting));
    // Asked of this computer: its lock holds while its process runs, however fresh the file, as
    // every lock is judged.
    const QString hier = tlm::ComputerNaam();
    ASSERT_NE(tlm::toets::GeeindigdProces(), 0);
    Schrijf(club + "/.TLMgestart-seatora.lock", QByteArray::number(tlm::toets::GeeindigdProces()) + "\nSeatora\n" + hier.toUtf8() +
                                                   "\nabc\nb00t/1\n" + club.toUtf8() + "\n", 1);
    EXPECT_FALSE(tlm::ComputerHoudtClub(club, hier, zitting));
}

}  // namespace slotbestand_test
