#include "Slotbestand.h"

#include "Alleenlezen.h"
#include "Bestandsacties.h"
#include "Houder.h"
#include "Samenschrijven.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QUuid>


namespace tlm {

namespace {

// A lock is written at once after it is made: one that is still empty this long after its
// making was left so by a program that ended in between.
constexpr qint64 kSchrijfTijd = 2;  // seconds

SlotInhoud LeesInhoud(const QString& pad, const QFileInfo& info) {
    SlotInhoud s;
    s.sinds = info.lastModified();
    s.pad = pad;
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly)) return s;
    s.bytes = f.read(4096);
    const QList<QByteArray> regels = s.bytes.split('\n');
    // Three whole lines at least: the number, the program and the computer.
    if (regels.size() < 4) return s;
    const auto regel = [&regels](int i) {
        QByteArray r = regels.value(i);
        if (r.endsWith('\r')) r.chop(1);
        return QString::fromUtf8(r);
    };
    bool ok = false;
    s.pid = regel(0).trimmed().toLongLong(&ok);
    if (!ok || s.pid <= 0) {
        s.pid = 0;
        return s;
    }
    s.programma = regel(1);
    s.computer = regel(2);
    if (regels.size() >= 5) s.kenmerk = regel(3);
    if (regels.size() >= 6) s.procesmerk = regel(4);
    if (regels.size() >= 7) s.map = regel(5);
    s.leesbaar = true;
    return s;
}

}  // namespace

QString VasteMap(const QString& map) {
    const QFileInfo info(map);
    const QString vast = info.canonicalFilePath();
    return vast.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : vast;
}

QString EigenProcesmerk() {
    static const QString merk = platform::Procesmerk(QCoreApplication::applicationPid());
    return merk;
}

bool SlotInhoud::vanDitProces() const {
    return leesbaar && pid == QCoreApplication::applicationPid() && !procesmerk.isEmpty() && procesmerk == EigenProcesmerk();
}

bool HouderKanLopen(const SlotInhoud& s, const QString& map, qint64 versDuur) {
    if (!s.leesbaar) return false;
    // Another computer's lock: by the freshness this kind of lock keeps.
    if (s.andereComputer()) return s.ouderdom() < versDuur;
    // A lock that names another folder than the one it lies for came along with a copy.
    if (!map.isEmpty() && !s.map.isEmpty() && VasteMap(s.map) != VasteMap(map)) return false;
    // This process's own only by its number and start mark together.
    if (s.pid == QCoreApplication::applicationPid()) return s.vanDitProces();
    platform::Houder h;
    h.computer = ComputerNaam();
    h.proces = s.pid;
    h.merk = s.procesmerk;
    // An older lock has no start mark: the program it names tells a number come round again.
    if (s.procesmerk.isEmpty()) h.programma = s.programma;
    h.sinds = s.sinds;
    return platform::HouderKanLopen(h, map);
}

QString ComputerNaam() { return platform::ComputerNaam(); }

QString EigenProgrammaNaam() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationName();
#ifdef Q_OS_UNIX
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).fileName();
#else
    return QString();
#endif
}

bool SlotInhoud::andereComputer() const { return !computer.isEmpty() && computer != ComputerNaam(); }

qint64 SlotInhoud::ouderdom() const {
    return platform::OuderdomInMap(sinds, pad.isEmpty() ? QString() : QFileInfo(pad).absolutePath());
}

std::optional<SlotInhoud> LeesSlotbestand(const QString& pad, bool wachtOpSchrijver) {
    QElapsedTimer wacht;
    wacht.start();
    for (;;) {
        const QFileInfo info(pad);
        if (!info.exists()) return std::nullopt;
        SlotInhoud s = LeesInhoud(pad, info);
        if (!wachtOpSchrijver || s.leesbaar || s.ouderdom() >= kSchrijfTijd || wacht.elapsed() >= kSchrijfTijd * 1000)
            return s;
        QThread::msleep(50);
    }
}

bool ProgrammaLoopt(qint64 pid, const QString& programma) {
    platform::Houder h;
    h.computer = platform::ComputerNaam();
    h.proces = pid;
    h.programma = programma;
    return platform::HouderKanLopen(h);
}

Slotbestand::Slotbestand(QString pad, QString houdt)
    : m_pad(std::move(pad)), m_houdt(houdt.isEmpty() ? QString() : VasteMap(houdt)) {}

Slotbestand::~Slotbestand() { LaatLos(); }

Slotbestand::Uitkomst Slotbestand::Neem(QString* fout) {
    if (m_vast) return Uitkomst::Vast;
    // A folder with the read-only mark takes no lock, as it takes no other file: a lock made
    // there could not be let go of.
    if (!QFileInfo::exists(m_pad) && !QFileInfo(m_pad).isSymLink())
        if (const QString reden = AlleenLezenReden(m_pad); !reden.isEmpty()) {
            if (fout)
                *fout = QStringLiteral("Het slotbestand '") + QDir::toNativeSeparators(m_pad) +
                        QStringLiteral("' kan niet worden gemaakt: ") + reden;
            return Uitkomst::Fout;
        }
    QFile f(m_pad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (QFileInfo::exists(m_pad) || QFileInfo(m_pad).isSymLink()) return Uitkomst::Bezet;
        if (fout)
            *fout = QStringLiteral("Het slotbestand '") + QDir::toNativeSeparators(m_pad) +
                    QStringLiteral("' kan niet worden gemaakt: ") + platform::NederlandseReden(f.errorString());
        return Uitkomst::Fout;
    }
    const QByteArray bytes = QByteArray::number(QCoreApplication::applicationPid()) + '\n' + EigenProgrammaNaam().toUtf8() +
                             '\n' + ComputerNaam().toUtf8() + '\n' +
                             QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + '\n' + EigenProcesmerk().toUtf8() + '\n' +
                             m_houdt.toUtf8() + '\n';
    const bool geschreven = f.write(bytes) == bytes.size() && f.flush();
    const QString reden = f.errorString();
    f.close();
    if (!geschreven) {
        // Half a lock would keep the others out for a moment and then count for nothing.
        static_cast<void>(VerwijderBestand(m_pad));
        if (fout)
            *fout = QStringLiteral("Het slotbestand '") + QDir::toNativeSeparators(m_pad) +
                    QStringLiteral("' kan niet worden geschreven: ") + platform::NederlandseReden(reden);
        return Uitkomst::Fout;
    }
    m_bytes = bytes;
    m_vast = true;
    return Uitkomst::Vast;
}

Slotbestand::Uitkomst Slotbestand::NeemOverVan(const SlotInhoud& gezien, QString* fout) {
    if (m_vast) return Uitkomst::Vast;
    const auto nu = LeesSlotbestand(m_pad);
    if (nu) {
        // Another program was quicker and put a lock of its own there.
        if (!nu->zelfde(gezien)) return Uitkomst::Bezet;
        QString reden;
        if (!VerwijderBestand(m_pad, &reden) && QFileInfo::exists(m_pad)) {
            if (fout) *fout = reden;
            return Uitkomst::Fout;
        }
    }
    return Neem(fout);
}

bool Slotbestand::nogVanMij() const {
    if (!m_vast) return false;
    QFile f(m_pad);
    // A file that is there but cannot be read just now is taken for this lock's own still.
    if (!f.open(QIODevice::ReadOnly)) return QFileInfo::exists(m_pad);
    return f.read(m_bytes.size() + 1) == m_bytes;
}

bool Slotbestand::Ververs() {
    if (!m_vast) return false;
    QFile f(m_pad);
    // The file as it is now: one another program made in its place (after setting this one
    // aside) is another file, and is left as it is.
    if (!f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) return false;
    if (f.read(m_bytes.size() + 1) != m_bytes) return false;
    // The same bytes over themselves: a reader meanwhile reads the lock whole.
    return f.seek(0) && f.write(m_bytes) == m_bytes.size() && f.flush();
}

void Slotbestand::LaatLos() {
    if (!m_vast) return;
    m_vast = false;
    // Another program's lock, written after this one was set aside, stays.
    QFile f(m_pad);
    if (!f.open(QIODevice::ReadOnly) || f.read(m_bytes.size() + 1) != m_bytes) return;
    f.close();
    static_cast<void>(VerwijderBestand(m_pad));
}

}  // namespace tlm
