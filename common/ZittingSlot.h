#pragma once
// The session the main program has active, held as a lock file in that session's folder
// (beside the program's own single-instance lock), so that another program of the suite
// can tell that the main program holds the session open. Holding another session, LaatLos
// and the end of the holder release it; a lock left by a crash is stale and counts for
// nothing (the holder's process is gone).
//
//     st.ZittingSlot.Houd(zittingMap);                 // the main program, at each choice
//     if (tlm::ZittingVastgehouden(zittingMap)) ...     // a satellite, before it seats it

#include <QString>
#include <memory>

class QLockFile;

namespace tlm {

inline constexpr char kZittingSlotBestand[] = ".TLMactief.lock";

class ZittingSlot {
public:
    ZittingSlot();
    ~ZittingSlot();
    ZittingSlot(const ZittingSlot&) = delete;
    ZittingSlot& operator=(const ZittingSlot&) = delete;
    // Holds the session in `zittingMap`, releasing the one held before; an empty or missing
    // folder holds none. A session another running holder has is not taken.
    void Houd(const QString& zittingMap);
    void LaatLos();
    // The folder held; empty when none.
    QString map() const { return m_map; }

private:
    std::unique_ptr<QLockFile> m_slot;
    QString m_map;
};

// True when a running program other than this one holds the session in `zittingMap` open.
// A program that the holder started itself (it handed the session over, as the main program
// does when it starts the seating program) is not kept out.
bool ZittingVastgehouden(const QString& zittingMap);

}  // namespace tlm
