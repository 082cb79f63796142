#include "Houder.h"

#include "Bestandskenmerk.h"
#include "Samenschrijven.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSysInfo>

#include <atomic>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <optional>
#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

std::mutex& HdSlot() {
    static std::mutex m;
    return m;
}
ClubSlotVraag& HdVraag() {
    static ClubSlotVraag v;
    return v;
}

// True when process `proces` runs on this computer and, with a mark or a program, is that one.
bool HdLooptHier(const Houder& h) {
#ifdef Q_OS_UNIX
    if (h.proces <= 0 || h.proces > 0x7fffffff) return false;
    if (h.proces != ::getpid() && ::kill(static_cast<pid_t>(h.proces), 0) != 0 && errno != EPERM) return false;
    if (!h.merk.isEmpty()) {
        const QString nu = Procesmerk(h.proces);
        // A system that cannot say is taken at its word that the process runs.
        if (!nu.isEmpty() && nu != h.merk) return false;
    }
    if (!h.programma.isEmpty() && h.proces != ::getpid()) {
        // The program file the process runs, where the system tells it.
        const QString exe = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(h.proces));
        if (!exe.isEmpty()) {
            QString naam = QFileInfo(exe).fileName();
            if (naam.endsWith(QLatin1String(" (deleted)"))) naam.chop(10);  // rebuilt while it runs
            if (naam != h.programma && QFileInfo(naam).completeBaseName() != h.programma) return false;
        }
    }
    return true;
#else
    return h.proces > 0;
#endif
}

bool HdJong(const Houder& h, const QString& map) {
    return h.sinds.isValid() && OuderdomInMap(h.sinds, h.plaats.isEmpty() ? map : h.plaats) < kJongeMerkTijd;
}

std::atomic<qint64>& HdAfwijking() {
    static std::atomic<qint64> a{0};
    return a;
}

// How far a folder's clock runs from this computer's, as last measured, and when.
struct HdMeting {
    qint64 verschilMs = 0;
    QElapsedTimer gemeten;
};
// A folder's clock is measured again after this long (a computer's clock may be set meanwhile).
constexpr qint64 kHdMeetDuurMs = 5000;

std::mutex& HdMeetSlot() {
    static std::mutex m;
    return m;
}
QHash<QString, HdMeting>& HdMetingen() {
    static QHash<QString, HdMeting> m;
    return m;
}

// The time the file system of `map` stamps on a file written there now; nothing when no file
// can be written there.
std::optional<QDateTime> HdMeetMap(const QString& map) {
#ifdef Q_OS_UNIX
    // A folder with the read-only mark is written by no program of the suite.
    if (IsAlleenLezen(map)) return std::nullopt;
    // A temporary file of the suite's own: one left by a kill is cleared as any other.
    QByteArray sjabloon = TijdelijkSjabloon(map, QStringLiteral("klok"));
    const int fd = ::mkostemp(sjabloon.data(), O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    // Written, not only made: the time a write is stamped with, as a lock made fresh has.
    const bool geschreven = SchrijfAlles(fd, "k", 1);
    ::close(fd);
    std::optional<QDateTime> tijd;
    if (geschreven) {
        const QFileInfo info(QFile::decodeName(sjabloon));
        if (info.exists()) tijd = info.lastModified();
    }
    ::unlink(sjabloon.constData());
    return tijd;
#else
    Q_UNUSED(map);
    return std::nullopt;
#endif
}

}  // namespace

QDateTime Nu() { return QDateTime::currentDateTime().addSecs(HdAfwijking().load()); }

void ZetKlokAfwijking(qint64 seconden) {
    HdAfwijking() = seconden;
    // What was measured against the clock before.
    const std::lock_guard<std::mutex> slot(HdMeetSlot());
    HdMetingen().clear();
}

QDateTime MapTijdNu(const QString& map) {
    const QDateTime nu = Nu();
    if (map.isEmpty()) return nu;
    const QString sleutel = QDir::cleanPath(QFileInfo(map).absoluteFilePath());
    {
        const std::lock_guard<std::mutex> slot(HdMeetSlot());
        const auto it = HdMetingen().constFind(sleutel);
        if (it != HdMetingen().constEnd() && it->gemeten.isValid() && it->gemeten.elapsed() < kHdMeetDuurMs)
            return nu.addMSecs(it->verschilMs);
    }
    const std::optional<QDateTime> daar = HdMeetMap(sleutel);
    // No file can be written there: this computer's clock is all there is to go by.
    if (!daar) return nu;
    HdMeting m;
    m.verschilMs = Nu().msecsTo(*daar);
    m.gemeten.start();
    const std::lock_guard<std::mutex> slot(HdMeetSlot());
    HdMetingen().insert(sleutel, m);
    return *daar;
}

qint64 OuderdomInMap(const QDateTime& tijd, const QString& map) {
    if (!tijd.isValid()) return 0;
    // Either way: a file copied in keeps the time it had, which may lie ahead.
    return std::llabs(tijd.secsTo(MapTijdNu(map)));
}

QString ComputerNaam() {
    const QString gezet = qEnvironmentVariable(kComputerNaamVar);
    return gezet.isEmpty() ? QSysInfo::machineHostName() : gezet;
}

QString ComputerInBestandsnaam(const QString& computer) {
    QString r;
    for (const char c : computer.toUtf8()) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' || u == '_' || u == '.')
            r += QLatin1Char(c);
        else
            r += QStringLiteral("%%1").arg(u, 2, 16, QLatin1Char('0')).toUpper();
    }
    return r;
}

QString ComputerUitBestandsnaam(const QString& deel) {
    // The part holds ASCII alone (the names' pattern): its UTF-8 is its bytes.
    return QString::fromUtf8(QByteArray::fromPercentEncoding(deel.toUtf8()));
}

void ZetClubSlotVraag(ClubSlotVraag vraag) {
    const std::lock_guard<std::mutex> slot(HdSlot());
    HdVraag() = std::move(vraag);
}

bool HouderKanLopen(const Houder& h, const QString& map) {
    const QString hier = ComputerNaam();
    if (h.computer.isEmpty() || h.computer == hier) return HdLooptHier(h);
    if (HdJong(h, map)) return true;
    ClubSlotVraag vraag;
    {
        const std::lock_guard<std::mutex> slot(HdSlot());
        vraag = HdVraag();
    }
    return vraag && vraag(h.computer, map);
}

Houder HouderVanBestand(const QString& pad, const QString& computer, long long proces, const QString& merk) {
    Houder h;
    h.computer = computer;
    h.proces = proces;
    h.merk = merk;
    const QFileInfo info(pad);
    if (info.exists() || info.isSymLink()) h.sinds = info.lastModified();
    h.plaats = info.absolutePath();
    return h;
}

}  // namespace platform
