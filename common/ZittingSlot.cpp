#include "ZittingSlot.h"

#include "Bestanden.h"
#include "Slotbestand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace tlm {

namespace {

// The holder's process number, passed on to every program it starts.
constexpr char kZsHouderVar[] = "TLM_ZITTING_HOUDER";

QString ZsPad(const QString& zittingMap) { return QDir(ZoekPad(zittingMap)).filePath(QLatin1String(kZittingSlotBestand)); }

// The holder a lock of the session in `map` names, when it holds the session still: a program
// on this computer that runs and holds this folder (not the one a copy was made of), or one on
// another computer whose lock is less than a day old (whether it still runs cannot be told from
// here). A lock that does not say who holds it counts for nothing.
std::optional<ZittingHouder> HouderUit(const SlotInhoud& s, const QString& map) {
    if (!HouderKanLopen(s, map, kZittingSlotVerouderd)) return std::nullopt;
    ZittingHouder h;
    h.pid = s.pid;
    h.programma = s.programma;
    h.computer = s.computer;
    h.sinds = s.sinds;
    h.andereComputer = s.andereComputer();
    return h;
}

// Tries the lock `slot` once, setting a stale lock aside (and one of another computer, with
// `vreemdOpzij`); the holder when another one keeps it. `gelukt` tells whether it is held now.
std::optional<ZittingHouder> Probeer(Slotbestand& slot, const QString& map, bool vreemdOpzij, bool& gelukt) {
    gelukt = false;
    for (int poging = 0; poging < 3; ++poging) {
        const Slotbestand::Uitkomst u = slot.Neem();
        if (u == Slotbestand::Uitkomst::Vast) {
            gelukt = true;
            return std::nullopt;
        }
        if (u == Slotbestand::Uitkomst::Fout) return std::nullopt;
        const std::optional<SlotInhoud> gezien = LeesSlotbestand(slot.pad());
        if (!gezien) continue;  // gone meanwhile: tried again
        std::optional<ZittingHouder> h = HouderUit(*gezien, map);
        if (h && !(vreemdOpzij && h->andereComputer)) return h;
        // Stale, or set aside by the user: the lock is taken over.
        const Slotbestand::Uitkomst o = slot.NeemOverVan(*gezien);
        if (o == Slotbestand::Uitkomst::Vast) {
            gelukt = true;
            return std::nullopt;
        }
        if (o == Slotbestand::Uitkomst::Fout) return std::nullopt;
        // Another program was just quicker: looked at again.
    }
    if (const auto gezien = LeesSlotbestand(slot.pad())) return HouderUit(*gezien, map);
    return std::nullopt;
}

}  // namespace

ZittingSlot::ZittingSlot() = default;
ZittingSlot::~ZittingSlot() {
    // The watches go first: nothing is taken back or said by a slot that ends.
    m_wacht.reset();
    m_controle.reset();
}

ZittingSlot::Uitkomst ZittingSlot::Houd(const QString& zittingMap) { return Neem(zittingMap, false); }

ZittingSlot::Uitkomst ZittingSlot::NeemOver(const QString& zittingMap) { return Neem(zittingMap, true); }

ZittingSlot::Uitkomst ZittingSlot::Neem(const QString& zittingMap, bool vreemdOpzij) {
    const QString map = zittingMap.isEmpty() ? QString() : QDir::cleanPath(ZoekPad(zittingMap));
    // Held still, unless another program took it over meanwhile: then it is asked for anew.
    if (m_slot && map == m_map && !m_overgenomen && m_slot->nogVanMij()) return Uitkomst::Gehouden;
    Vrij();
    // Another session is this program's now: the one handed over is not taken back.
    if (map != m_overgedragen) StopTerugname();
    if (map.isEmpty() || !QFileInfo(map).isDir()) return Uitkomst::Geen;
    auto slot = std::make_unique<Slotbestand>(ZsPad(map), map);
    bool gelukt = false;
    const std::optional<ZittingHouder> houder = Probeer(*slot, map, vreemdOpzij, gelukt);
    if (!gelukt) return houder ? Uitkomst::Bezet : Uitkomst::Geen;  // Geen: the folder takes no lock
    StopTerugname();  // held again
    m_slot = std::move(slot);
    m_map = map;
    qputenv(kZsHouderVar, QByteArray::number(QCoreApplication::applicationPid()));
    StartControle();
    return Uitkomst::Gehouden;
}

void ZittingSlot::StartControle() {
    if (!m_bijVerlies || !m_slot || m_overgenomen || !QCoreApplication::instance()) return;
    if (!m_controle) {
        m_controle = std::make_unique<QTimer>();
        m_controle->setInterval(5000);
        QObject::connect(m_controle.get(), &QTimer::timeout, [this] { static_cast<void>(Controleer()); });
    }
    m_controle->start();
}

void ZittingSlot::BijVerlies(std::function<void(const ZittingHouder&)> bijVerlies) {
    m_bijVerlies = std::move(bijVerlies);
    StartControle();
}

bool ZittingSlot::Controleer() {
    if (!m_slot) return true;
    if (m_overgenomen) return false;
    if (m_slot->nogVanMij()) return true;
    // A lock that is gone (removed by hand) is made again: no other program has the session.
    if (!QFileInfo::exists(m_slot->pad())) {
        auto nieuw = std::make_unique<Slotbestand>(m_slot->pad(), m_map);
        if (nieuw->Neem() == Slotbestand::Uitkomst::Vast) {
            m_slot = std::move(nieuw);
            return true;
        }
    }
    m_overgenomen = true;
    if (m_controle) m_controle->stop();
    ZittingHouder nieuw;
    if (const auto s = LeesSlotbestand(m_slot->pad()); s && s->leesbaar) {
        nieuw.pid = s->pid;
        nieuw.programma = s->programma;
        nieuw.computer = s->computer;
        nieuw.sinds = s->sinds;
        nieuw.andereComputer = s->andereComputer();
    } else {
        nieuw.andereComputer = true;
    }
    if (m_bijVerlies) m_bijVerlies(nieuw);
    return false;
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
    if (m_controle) m_controle->stop();
    m_slot.reset();  // removes the file, when it is this program's own still
    m_map.clear();
    m_overgenomen = false;
}

void ZittingSlot::LaatLos() {
    StopTerugname();
    Vrij();
}

std::optional<ZittingHouder> ZittingHouderVan(const QString& zittingMap) {
    if (zittingMap.isEmpty()) return std::nullopt;
    const std::optional<SlotInhoud> s = LeesSlotbestand(ZsPad(zittingMap));
    if (!s) return std::nullopt;
    std::optional<ZittingHouder> h = HouderUit(*s, ZoekPad(zittingMap));  // nothing: stale
    if (!h || h->andereComputer) return h;
    if (s->vanDitProces()) return std::nullopt;
    if (qEnvironmentVariableIntValue(kZsHouderVar) == h->pid) return std::nullopt;
    return h;
}

QStringList ZittingenVanHouder(const QStringList& mappen, const SlotInhoud& houder) {
    QStringList gevonden;
    if (!houder.leesbaar) return gevonden;
    for (const QString& m : mappen) {
        if (m.isEmpty()) continue;
        const QDir map(ZoekPad(m));
        for (const QString& z : map.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            const std::optional<SlotInhoud> s = LeesSlotbestand(ZsPad(map.filePath(z)), false);
            if (s && s->leesbaar && s->pid == houder.pid && s->computer == houder.computer &&
                s->procesmerk == houder.procesmerk)
                gevonden << map.filePath(z);
        }
    }
    return gevonden;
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

bool NeemZittingTochOver(Meldingen& m, ZittingSlot& slot, const QString& zittingMap, const ZittingHouder& houder,
                         const QString& waarschuwing) {
    if (!ZittingTochOpenen(m, houder, waarschuwing)) return false;
    if (slot.NeemOver(zittingMap) != ZittingSlot::Uitkomst::Bezet) return true;
    const std::optional<ZittingHouder> nu = ZittingHouderVan(zittingMap);
    m.waarschuwing(QStringLiteral("De zitting kon niet worden overgenomen: ") +
                   (nu ? HouderTekst(*nu) : QStringLiteral("een ander programma")) +
                   QStringLiteral(" heeft haar zojuist geopend.\r\nKies de zitting opnieuw zodra dat programma haar "
                                  "heeft gesloten."));
    return false;
}

}  // namespace tlm
