#pragma once
// Which federation scoring program is installed ("NBB-Rekenprogramma" or Bridge-It),
// found from their program settings in the register.

#include <QString>
#include <functional>

namespace platform { class Register; }

namespace tlm {

struct Rekenprogramma {
    int keus = 0;            // 0 none, 1 NBB-Rekenprogramma, 2 Bridge-It
    QString dataRoot;        // setting "DataRoot"
    QString installatieMap;  // setting "InstallationDirectory"
    QString kort;            // "NBBR" or "BRIT"
    QString naam;            // "NBB-R" or "Bridge-It"
};

// Looks for the data-root settings of both programs; with both present `kies` is asked
// (1 or 2; the dialog preselects the federation program). With neither, keus is 0 and the
// texts stay empty.
Rekenprogramma BepaalRekenprogramma(const platform::Register& reg, const std::function<int()>& kies);

}  // namespace tlm
