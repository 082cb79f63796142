#pragma once
// The lock of a session, a file in the session's folder that every program of the suite
// sees: the main program holds the session it has active, the seating program the session
// it seats. Holding another session, LaatLos and the end of the holder release it. A lock
// whose holder is gone counts for nothing; so does a lock written on another computer
// (clubs share session folders between computers) more than a day ago, as no one there can
// be asked whether it still runs, and a lock left empty or unreadable (its program ended
// while it made it).
//
// The user may open a session anyway that a program on another computer holds (NeemOver):
// that program, should it still run, is told once it sees its lock taken (BijVerlies), and
// both then work on the session.
//
//     if (auto h = tlm::ZittingHouderVan(map)) ...    // another program has it: say so
//     st.ZittingSlot.Houd(map);                       // hold it while working on it
//
// The main program hands its session over to the seating program it starts on it
// (DraagOver): the seating program then holds it, and is not kept out should the main
// program have taken it back first. A program it does not wait for is watched
// (NeemTerugNa): once that has ended, the session is held here again.
//
//     const QString map = st.ZittingSlot.map();
//     st.ZittingSlot.DraagOver();
//     const auto r = processen.start(seatora, {}, false, false);
//     if (!r.gestart) st.ZittingSlot.Houd(map);                         // back at once
//     else st.ZittingSlot.NeemTerugNa([&] { return processen.loopt(r.pid); });

#include "Melding.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QTimer;

namespace tlm {

class Slotbestand;
struct SlotInhoud;

inline constexpr char kZittingSlotBestand[] = ".TLMactief.lock";
// A lock from another computer older than this is stale.
inline constexpr qint64 kZittingSlotVerouderd = 24 * 60 * 60;  // seconds

// Who holds a session, as its lock says.
struct ZittingHouder {
    qint64 pid = 0;
    QString programma;  // the holder's program ("Talmoro", "Seatora")
    QString computer;
    QDateTime sinds;     // when the lock was written
    bool andereComputer = false;
};

class ZittingSlot {
public:
    enum class Uitkomst {
        Gehouden,  // this program holds the session (now, or already)
        Geen,      // no session (an empty name or a folder that is not there)
        Bezet,     // another program holds it
    };
    ZittingSlot();
    ~ZittingSlot();
    ZittingSlot(const ZittingSlot&) = delete;
    ZittingSlot& operator=(const ZittingSlot&) = delete;
    // Holds the session in `zittingMap`, releasing the one held before. A session another
    // running program holds is not taken; a stale lock is taken over.
    [[nodiscard]] Uitkomst Houd(const QString& zittingMap);
    // Holds the session whatever lock another computer left on it, also while the program
    // there still runs: the user chose to open it anyway. A program on this computer that
    // holds it is not set aside.
    [[nodiscard]] Uitkomst NeemOver(const QString& zittingMap);
    // Releases the session for the program this one starts on it, which takes it over.
    void DraagOver();
    // Holds the session handed over last (DraagOver) again once the program it was handed
    // to has ended: `loopt` is asked four times a second, while this program's events run,
    // whether that program still runs. The session is taken back only when this program
    // has held or let go of no session meanwhile and `nogActief` (when given) still says it
    // is the session this program works on. A later hand-over replaces the watch.
    void NeemTerugNa(std::function<bool()> loopt, std::function<bool()> nogActief = {});
    // True while a session handed over is watched for its return.
    bool wachtOpTerugkeer() const;
    // Lets go of the session held, and of one handed over: that one is not taken back.
    void LaatLos();
    // The folder held; empty when none.
    QString map() const { return m_map; }

    // `bijVerlies` is told, once for each session held, when a program on another computer
    // has taken over the session held here (it opened it anyway), with that program: the lock
    // is looked at every five seconds while this program's events run, and at Controleer.
    void BijVerlies(std::function<void(const ZittingHouder& nieuw)> bijVerlies);
    // Looks at once whether the session held is still held here; false, after telling
    // BijVerlies (the first time), when another program took it over.
    bool Controleer();
    // True once the session held here was taken over by another program.
    bool overgenomen() const { return m_overgenomen; }

private:
    Uitkomst Neem(const QString& zittingMap, bool vreemdOpzij);
    void Vrij();
    void StopTerugname();
    void KijkOfTerug();
    void StartControle();

    std::unique_ptr<Slotbestand> m_slot;
    QString m_map;
    bool m_overgenomen = false;
    std::function<void(const ZittingHouder&)> m_bijVerlies;
    std::unique_ptr<QTimer> m_controle;
    // The session handed over and the watch for the end of the program that has it.
    QString m_overgedragen;
    std::function<bool()> m_loopt, m_nogActief;
    std::unique_ptr<QTimer> m_wacht;
};

// The program that keeps this one out of the session in `zittingMap`: a running program
// other than this one, or one on another computer whose lock is less than a day old.
// Nothing when the session is free, its lock stale, or held by the program that started
// this one (it handed the session over).
std::optional<ZittingHouder> ZittingHouderVan(const QString& zittingMap);
bool ZittingVastgehouden(const QString& zittingMap);

// The session folders directly below the folders `mappen` whose lock names the same holder as
// `houder` (the lock of another running program: its process, start mark and computer), as a
// second start tells what a running copy holds when that copy does not answer.
QStringList ZittingenVanHouder(const QStringList& mappen, const SlotInhoud& houder);

// The holder in words: "Talmoro op de computer 'anderepc' (sinds 12-03-2026 19:45)", or
// "Talmoro" on this computer.
QString HouderTekst(const ZittingHouder& houder);

// Shows `waarschuwing`, the program's own words on the session another program holds.
// For a holder on another computer it also asks whether to open the session anyway, naming
// the risk; true when the user answers "Ja" (the caller then takes the lock with NeemOver).
bool ZittingTochOpenen(Meldingen& meldingen, const ZittingHouder& houder, const QString& waarschuwing);

// ZittingTochOpenen, and on "Ja" the session in `zittingMap` taken over with `slot`. True when
// this program may work on the session now: held here, or in a folder that takes no lock.
// False after "Nee", after the warning alone (a holder on this computer), and when another
// program took the lock that very moment (said, naming it).
bool NeemZittingTochOver(Meldingen& meldingen, ZittingSlot& slot, const QString& zittingMap, const ZittingHouder& houder,
                         const QString& waarschuwing);

}  // namespace tlm
