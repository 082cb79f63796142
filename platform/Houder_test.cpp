#include "Houder.h"
#include "Bestandskenmerk.h"
#include "Samenschrijven.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace houder_test {

using namespace platform;

// The computer name as a test sets it, put back after.
class AndereNaam {
public:
    explicit AndereNaam(const QByteArray& naam) : m_oud(qgetenv(kComputerNaamVar)), m_had(qEnvironmentVariableIsSet(kComputerNaamVar)) {
        qputenv(kComputerNaamVar, naam);
    }
    ~AndereNaam() {
        if (m_had) qputenv(kComputerNaamVar, m_oud);
        else qunsetenv(kComputerNaamVar);
    }

private:
    QByteArray m_oud;
    bool m_had;
};

// The number of a process that ran and has ended (and was waited for).
long long GeendigdProces() {
    const pid_t kind = ::fork();
    if (kind == 0) ::_exit(0);
    int status = 0;
    ::waitpid(kind, &status, 0);
    return kind;
}

Houder Merk(const QString& computer, long long proces, qint64 ouderdom, const QString& merk = QString()) {
    Houder h;
    h.computer = computer;
    h.proces = proces;
    h.merk = merk;
    h.sinds = QDateTime::currentDateTime().addSecs(-ouderdom);
    return h;
}

TEST(Houder, DezeComputerBijProcesEnMerk) {
    const AndereNaam naam("pc-zaal");
    const long long eigen = ::getpid();
    const QString merk = Procesmerk(eigen);
    ASSERT_FALSE(merk.isEmpty());
    // The file's age counts for nothing on this computer: its process table says it.
    EXPECT_TRUE(HouderKanLopen(Merk("pc-zaal", eigen, 3600)));
    EXPECT_TRUE(HouderKanLopen(Merk("pc-zaal", eigen, 3600, merk)));
    // The same number with another mark: a process that had it before the system started anew.
    EXPECT_FALSE(HouderKanLopen(Merk("pc-zaal", eigen, 0, QStringLiteral("ander-systeem/12345"))));
    EXPECT_FALSE(HouderKanLopen(Merk("pc-zaal", GeendigdProces(), 0)));
    EXPECT_FALSE(HouderKanLopen(Merk("pc-zaal", 0, 0)));
}

TEST(Houder, AndereComputerBijOuderdomOfClubslot) {
    const AndereNaam naam("pc-zaal");
    const long long eigen = ::getpid();
    // A number that runs here says nothing of the other computer's processes.
    EXPECT_TRUE(HouderKanLopen(Merk("pc-bar", GeendigdProces(), 5)));
    EXPECT_TRUE(HouderKanLopen(Merk("pc-bar", GeendigdProces(), -30)));   // its clock a little ahead
    EXPECT_TRUE(HouderKanLopen(Merk("pc-bar", eigen, kJongeMerkTijd - 10)));
    EXPECT_FALSE(HouderKanLopen(Merk("pc-bar", eigen, kJongeMerkTijd + 10)));
    EXPECT_FALSE(HouderKanLopen(Merk("pc-bar", eigen, 3600, Procesmerk(eigen))));
    Houder zonderTijd = Merk("pc-bar", eigen, 0);
    zonderTijd.sinds = QDateTime();
    EXPECT_FALSE(HouderKanLopen(zonderTijd));
    // While that computer's program holds its lock in the club, an old mark of it is in use.
    QStringList gevraagd;
    ZetClubSlotVraag([&gevraagd](const QString& computer, const QString& map) {
        gevraagd << computer + u'@' + map;
        return computer == u"pc-bar";
    });
    EXPECT_TRUE(HouderKanLopen(Merk("pc-bar", eigen, 3600), QStringLiteral("/club")));
    EXPECT_FALSE(HouderKanLopen(Merk("pc-keuken", eigen, 3600), QStringLiteral("/club")));
    ZetClubSlotVraag({});
    EXPECT_FALSE(HouderKanLopen(Merk("pc-bar", eigen, 3600), QStringLiteral("/club")));
    EXPECT_EQ((QStringList{QStringLiteral("pc-bar@/club"), QStringLiteral("pc-keuken@/club")}), gevraagd);
}

TEST(Houder, MerkZonderComputerVanEenEerdereVersie) {
    // Read as this computer's: by its process alone, young or old.
    EXPECT_TRUE(HouderKanLopen(Merk(QString(), ::getpid(), 3600)));
    EXPECT_FALSE(HouderKanLopen(Merk(QString(), GeendigdProces(), 10)));
    EXPECT_FALSE(HouderKanLopen(Merk(QString(), GeendigdProces(), kJongeMerkTijd + 10)));
}

TEST(Houder, ComputerNaamUitOmgevingOfHost) {
    {
        const AndereNaam naam("pc-bar");
        EXPECT_EQ(QStringLiteral("pc-bar"), ComputerNaam());
    }
    const AndereNaam leeg("");
    EXPECT_FALSE(ComputerNaam().isEmpty());
}

TEST(Houder, ComputerInBestandsnaam) {
    struct Geval {
        QString naam, inBestand;
    } gevallen[] = {
        {QStringLiteral("pc-zaal"), QStringLiteral("pc-zaal")},
        {QStringLiteral("PC_Bar.club"), QStringLiteral("PC_Bar.club")},
        {QStringLiteral("pc zaal/2"), QStringLiteral("pc%20zaal%2F2")},
        {QStringLiteral("café"), QStringLiteral("caf%C3%A9")},
        {QStringLiteral("a%b"), QStringLiteral("a%25b")},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(g.inBestand, ComputerInBestandsnaam(g.naam));
        EXPECT_EQ(g.naam, ComputerUitBestandsnaam(g.inBestand));
    }
}

TEST(Houder, TijdVanHetBestandZelf) {
    QTemporaryDir d;
    const QString pad = d.filePath(QStringLiteral("merk"));
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const Houder h = HouderVanBestand(pad, QStringLiteral("pc-bar"), 42);
    EXPECT_EQ(QStringLiteral("pc-bar"), h.computer);
    EXPECT_EQ(42, h.proces);
    ASSERT_TRUE(h.sinds.isValid());
    EXPECT_LT(std::llabs(h.sinds.secsTo(QDateTime::currentDateTime())), 5);
    EXPECT_FALSE(HouderVanBestand(d.filePath(QStringLiteral("weg")), QStringLiteral("pc-bar"), 42).sinds.isValid());
}

// This computer's clock set off for the time of a test, put back after.
class AndereKlok {
public:
    explicit AndereKlok(qint64 afwijking) { ZetKlokAfwijking(afwijking); }
    ~AndereKlok() { ZetKlokAfwijking(0); }
};

// Gives the file at `pad` the time `secondenGeleden` before now, by the system's clock (the
// clock of the file system that holds it).
bool ZetTijd(const QString& pad, qint64 secondenGeleden) {
    timespec nu{};
    ::clock_gettime(CLOCK_REALTIME, &nu);
    nu.tv_sec -= secondenGeleden;
    const timespec tijden[2] = {nu, nu};
    return ::utimensat(AT_FDCWD, QFile::encodeName(pad).constData(), tijden, 0) == 0;
}

// Another computer's mark is young or old by the clock of the folder it lies in, which stamped
// it: this computer's clock running minutes behind or ahead of it changes nothing.
TEST(Houder, EenMerkVanEenAndereComputerNaarDeKlokVanZijnMap) {
    QTemporaryDir d;
    const AndereNaam naam("pc-zaal");
    const QString pad = d.filePath(QStringLiteral(".Spelers.txt.~tlm42@pc-bar-abcdef"));
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    struct Geval {
        const char* naam;
        qint64 afwijking;  // this computer's clock, seconds ahead
        qint64 ouderdom;   // the mark's age by the folder's clock
        bool loopt;
    };
    const Geval gevallen[] = {
        {"net geschreven, de klok gelijk", 0, 0, true},
        {"net geschreven, deze klok tien minuten achter", -600, 0, true},
        {"net geschreven, deze klok tien minuten voor", 600, 0, true},
        {"net geschreven, deze klok een dag voor", 86400, 0, true},
        {"twee minuten oud, deze klok tien minuten voor", 600, 120, true},
        {"oud, de klok gelijk", 0, kJongeMerkTijd + 30, false},
        {"oud, deze klok tien minuten achter", -600, kJongeMerkTijd + 30, false},
        {"oud, deze klok tien minuten voor", 600, kJongeMerkTijd + 30, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        ASSERT_TRUE(ZetTijd(pad, g.ouderdom));
        const AndereKlok klok(g.afwijking);
        EXPECT_EQ(HouderKanLopen(HouderVanBestand(pad, QStringLiteral("pc-bar"), 42), d.path()), g.loopt);
    }
    // The file the folder's clock was read from is gone again.
    EXPECT_EQ(QDir(d.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QFileInfo(pad).fileName()});
}

// A folder's clock is the time its file system stamps a file written there now; a folder that
// takes no file (with the read-only mark, or gone) has this computer's clock for it.
TEST(Houder, DeKlokVanEenMap) {
    QTemporaryDir d;
    const QString schrijfbaar = d.filePath(QStringLiteral("club")), alleenLezen = d.filePath(QStringLiteral("cd"));
    ASSERT_TRUE(QDir().mkpath(schrijfbaar) && QDir().mkpath(alleenLezen));
    ASSERT_TRUE(ZetAlleenLezen(alleenLezen, true));
    const AndereKlok klok(900);
    const QDateTime echt = QDateTime::currentDateTime();
    EXPECT_LT(std::llabs(MapTijdNu(schrijfbaar).secsTo(echt)), 5);
    EXPECT_LT(std::llabs(MapTijdNu(alleenLezen).secsTo(echt.addSecs(900))), 5);
    EXPECT_LT(std::llabs(MapTijdNu(d.filePath(QStringLiteral("weg"))).secsTo(echt.addSecs(900))), 5);
    EXPECT_LT(std::llabs(Nu().secsTo(echt.addSecs(900))), 5);
    EXPECT_TRUE(QDir(schrijfbaar).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_TRUE(QDir(alleenLezen).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_FALSE(QFileInfo::exists(d.filePath(QStringLiteral("weg"))));
    ASSERT_TRUE(ZetAlleenLezen(alleenLezen, false));
}

}  // namespace houder_test
