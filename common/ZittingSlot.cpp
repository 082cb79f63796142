#include "ZittingSlot.h"

#include "Bestanden.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QTimer>

namespace tlm {

namespace {

// The holder's process number, passed on to every program it starts.
constexpr char kZsHouderVar[] = "TLM_ZITTING_HOUDER";

QString ZsPad(const QString& zittingMap) { return QDir(ZoekPad(zittingMap)).filePath(QLatin1String(kZittingSlotBestand)); }

// What the lock in `pad` says of its holder, when it is held and not stale; `slot` has
// failed to take it.
std::optional<ZittingHouder> LeesHouder(QLockFile& slot, const QString& pad) {
    const QFileInfo info(pad);
    const QDateTime sinds = info.lastModified();
    const bool oud = sinds.isValid() && sinds.secsTo(QDateTime::currentDateTime()) > kZittingSlotVerouderd;
    ZittingHouder h;
    h.sinds = sinds;
    QString computer;
    if (!slot.getLockInfo(&h.pid, &computer, &h.programma)) {
        // A lock that does not say who holds it cannot be checked either: it goes with age.
        if (oud) return std::nullopt;
        h.andereComputer = true;
        return h;
    }
    h.computer = computer;
    h.andereComputer = !computer.isEmpty() && computer != QSysInfo::machineHostName();
    // Whether a program on another computer still runs cannot be told: after a day it does not.
    if (h.andereComputer && oud) return std::nullopt;
    return h;
}

// Tries `slot` once, setting a stale lock aside; the holder when another one keeps it.
std::optional<ZittingHouder> Probeer(QLockFile& slot, const QString& pad, bool vreemdOpzij, bool& gelukt) {
    slot.setStaleLockTime(0);  // a holder on this computer is stale only when it is gone
    gelukt = slot.tryLock(0);
    if (gelukt || slot.error() != QLockFile::LockFailedError) return std::nullopt;
    std::optional<ZittingHouder> h = LeesHouder(slot, pad);
    if (h && !(vreemdOpzij && h->andereComputer)) return h;
    // Stale, or set aside by the user: the lock is taken over.
    slot.removeStaleLockFile();
    gelukt = slot.tryLock(0);
    if (gelukt || slot.error() != QLockFile::LockFailedError) return std::nullopt;
    return LeesHouder(slot, pad);  // another program was just quicker
}

}  // namespace

ZittingSlot::ZittingSlot() = default;
ZittingSlot::~ZittingSlot() {
    // The watch goes first: nothing is taken back by a slot that ends.
    m_wacht.reset();
}

ZittingSlot::Uitkomst ZittingSlot::Houd(const QString& zittingMap) { return Neem(zittingMap, false); }

ZittingSlot::Uitkomst ZittingSlot::NeemOver(const QString& zittingMap) { return Neem(zittingMap, true); }

ZittingSlot::Uitkomst ZittingSlot::Neem(const QString& zittingMap, bool vreemdOpzij) {
    const QString map = zittingMap.isEmpty() ? QString() : QDir::cleanPath(ZoekPad(zittingMap));
    if (m_slot && map == m_map) return Uitkomst::Gehouden;
    Vrij();
    // Another session is this program's now: the one handed over is not taken back.
    if (map != m_overgedragen) StopTerugname();
    if (map.isEmpty() || !QFileInfo(map).isDir()) return Uitkomst::Geen;
    const QString pad = ZsPad(map);
    auto slot = std::make_unique<QLockFile>(pad);
    bool gelukt = false;
    const std::optional<ZittingHouder> houder = Probeer(*slot, pad, vreemdOpzij, gelukt);
    if (!gelukt) return houder ? Uitkomst::Bezet : Uitkomst::Geen;  // Geen: the folder takes no lock
    StopTerugname();  // held again
    m_slot = std::move(slot);
    m_map = map;
    qputenv(kZsHouderVar, QByteArray::number(QCoreApplication::applicationPid()));
    return Uitkomst::Gehouden;
}

void ZittingSlot::DraagOver() {
    // The process number stays in the environment: the program started next knows this one
    // as the holder that handed the session over.
    const QString map = m_map;
    StopTerugname();
    Vrij();
    m_overgedragen = map;
}

void ZittingSlot::NeemTerugNa(std::function<bool()> loopt, std::function<bool()> nogActief) {
    if (m_overgedragen.isEmpty() || !loopt) return;
    m_loopt = std::move(loopt);
    m_nogActief = std::move(nogActief);
    if (!m_wacht) {
        m_wacht = std::make_unique<QTimer>();
        m_wacht->setInterval(250);
        QObject::connect(m_wacht.get(), &QTimer::timeout, [this] { KijkOfTerug(); });
    }
    m_wacht->start();
}

bool ZittingSlot::wachtOpTerugkeer() const { return m_wacht && m_wacht->isActive(); }

void ZittingSlot::KijkOfTerug() {
    if (m_overgedragen.isEmpty()) return StopTerugname();
    if (m_loopt && m_loopt()) return;
    const QString map = m_overgedragen;
    const bool terug = !m_slot && (!m_nogActief || m_nogActief());
    StopTerugname();
    if (terug) Neem(map, false);
}

void ZittingSlot::StopTerugname() {
    if (m_wacht) m_wacht->stop();
    m_overgedragen.clear();
    m_loopt = nullptr;
    m_nogActief = nullptr;
}

void ZittingSlot::Vrij() {
    m_slot.reset();  // unlocks and removes the file
    m_map.clear();
}

void ZittingSlot::LaatLos() {
    StopTerugname();
    Vrij();
}

std::optional<ZittingHouder> ZittingHouderVan(const QString& zittingMap) {
    if (zittingMap.isEmpty()) return std::nullopt;
    const QString pad = ZsPad(zittingMap);
    if (!QFileInfo::exists(pad)) return std::nullopt;
    QLockFile slot(pad);
    bool gelukt = false;
    std::optional<ZittingHouder> h = Probeer(slot, pad, false, gelukt);
    if (gelukt) {  // free, or stale
        slot.unlock();
        return std::nullopt;
    }
    if (!h || h->andereComputer) return h;
    if (h->pid == QCoreApplication::applicationPid()) return std::nullopt;
    if (qEnvironmentVariableIntValue(kZsHouderVar) == h->pid) return std::nullopt;
    return h;
}

bool ZittingVastgehouden(const QString& zittingMap) { return ZittingHouderVan(zittingMap).has_value(); }

QString HouderTekst(const ZittingHouder& h) {
    const QString programma = h.programma.isEmpty() ? QStringLiteral("een ander programma") : h.programma;
    if (!h.andereComputer) return programma;
    QString t = programma;
    if (!h.computer.isEmpty()) t += QStringLiteral(" op de computer '") + h.computer + u'\'';
    else t += QStringLiteral(" op een andere computer");
    if (h.sinds.isValid()) t += QStringLiteral(" (sinds ") + h.sinds.toString(QStringLiteral("dd-MM-yyyy HH:mm")) + u')';
    return t;
}

bool ZittingTochOpenen(Meldingen& m, const ZittingHouder& h, const QString& waarschuwing) {
    if (!h.andereComputer) {
        m.waarschuwing(waarschuwing);
        return false;
    }
    const QString vraag =
        waarschuwing + QStringLiteral("\r\n\r\nDe zitting is geopend door ") + HouderTekst(h) +
        QStringLiteral(".\r\nIs het programma daar gesloten of vastgelopen, dan kunt u de zitting hier toch openen.\r\n"
                       "Maar werkt het daar nog met deze zitting, dan overschrijven de twee computers elkaars "
                       "indeling, paren en contracten.\r\n\r\nWilt u de zitting toch openen?");
    return m.vraagVerwijderen(vraag);
}

}  // namespace tlm
