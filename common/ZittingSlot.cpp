#include "ZittingSlot.h"

#include "Bestanden.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

namespace tlm {

namespace {

// The holder's process number, passed on to every program it starts.
constexpr char kZsHouderVar[] = "TLM_ZITTING_HOUDER";

QString ZsPad(const QString& zittingMap) { return QDir(ZoekPad(zittingMap)).filePath(QLatin1String(kZittingSlotBestand)); }

}  // namespace

ZittingSlot::ZittingSlot() = default;
ZittingSlot::~ZittingSlot() = default;

void ZittingSlot::Houd(const QString& zittingMap) {
    const QString map = zittingMap.isEmpty() ? QString() : QDir::cleanPath(ZoekPad(zittingMap));
    if (m_slot && map == m_map) return;
    LaatLos();
    if (map.isEmpty() || !QFileInfo(map).isDir()) return;
    auto slot = std::make_unique<QLockFile>(ZsPad(map));
    slot->setStaleLockTime(0);  // only a holder that is gone makes it stale
    if (!slot->tryLock(0)) return;
    m_slot = std::move(slot);
    m_map = map;
    qputenv(kZsHouderVar, QByteArray::number(QCoreApplication::applicationPid()));
}

void ZittingSlot::LaatLos() {
    m_slot.reset();  // unlocks and removes the file
    m_map.clear();
}

bool ZittingVastgehouden(const QString& zittingMap) {
    if (zittingMap.isEmpty()) return false;
    const QString pad = ZsPad(zittingMap);
    if (!QFileInfo::exists(pad)) return false;
    QLockFile slot(pad);
    slot.setStaleLockTime(0);
    if (slot.tryLock(0)) {  // free, or left by a holder that is gone
        slot.unlock();
        return false;
    }
    if (slot.error() != QLockFile::LockFailedError) return false;
    qint64 pid = 0;
    QString host, programma;
    if (slot.getLockInfo(&pid, &host, &programma) && host == QSysInfo::machineHostName()) {
        if (pid == QCoreApplication::applicationPid()) return false;
        if (qEnvironmentVariableIntValue(kZsHouderVar) == pid) return false;
    }
    return true;
}

}  // namespace tlm
