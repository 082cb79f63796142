#include "Houder.h"

#include "Samenschrijven.h"

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#ifdef Q_OS_UNIX
#include <csignal>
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

bool HdJong(const Houder& h) {
    // Either way: a shared folder's clock may run ahead of this one.
    return h.sinds.isValid() && std::llabs(h.sinds.secsTo(QDateTime::currentDateTime())) < kJongeMerkTijd;
}

}  // namespace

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
    if (HdJong(h)) return true;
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
    return h;
}

}  // namespace platform
