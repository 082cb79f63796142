#pragma once
// A ranking state on a temporary data folder, for the tests.

#include "Bestanden.h"
#include "Melding.h"
#include "RankStaat.h"
#include "Tekst.h"
#include "Toetsbestanden.h"
#include "modAlgemeen.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <stdexcept>
#include <sys/resource.h>

namespace ranking::test {

using tlm::toets::Onveranderbaar;

// A folder a test needs: made, or the test stops.
inline void MaakToetsMap(const QString& map) {
    QString fout;
    if (!tlm::MaakMap(map, &fout)) throw std::runtime_error("the test's folder could not be made: " + fout.toStdString());
}

struct Omgeving {
    QTemporaryDir tmp;
    tlm::TestMeldingen meldingen;
    RankStaat st{meldingen};
    Omgeving() {
        st.ProgrammaMap = tmp.path();
        st.RankingsMap = tmp.filePath(QStringLiteral("Rankings"));
        st.RanksIniPad = tmp.filePath(QStringLiteral("Ranks.ini"));
        st.SpelersMap = tmp.filePath(QStringLiteral("TLMspelers"));
        st.ZittingenMap = tmp.filePath(QStringLiteral("Zittingen"));
        st.CompsMap = tmp.filePath(QStringLiteral("Comps"));
        MaakToetsMap(st.RankingsMap);
        st.SpelerNamen.assign(MaxSleutel + 1, QString());
        st.SpelerGroepen.assign(MaxSleutel + 1, QString());
        st.SpelerNBBnrs.assign(MaxSleutel + 1, QString());
    }
    QString pad(const QString& rel) const { return tmp.filePath(rel); }
    void schrijf(const QString& rel, const QStringList& regels) {
        const QString p = pad(rel);
        MaakToetsMap(QFileInfo(p).path());
        if (!tlm::SchrijfRegelsAtomair(p, regels))
            throw std::runtime_error("the test's file " + p.toStdString() + " could not be written");
    }
    QByteArray bytes(const QString& rel) const {
        QFile f(pad(rel));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    void sessie(const QString& naam) {
        MaakToetsMap(st.RankingsMap + u'/' + naam);
        modAlgemeen::MaakSessiePaden(st, naam);
    }
};

// Files larger than `bytes` cannot be written while it lives, as on a disk with that little
// room left: a write beyond it fails with "het bestand wordt te groot".
struct Schrijfgrens {
    rlimit oud{};
    void (*oudSignaal)(int) = nullptr;
    explicit Schrijfgrens(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &oud);
        oudSignaal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit nieuw = oud;
        nieuw.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &nieuw);
    }
    ~Schrijfgrens() {
        setrlimit(RLIMIT_FSIZE, &oud);
        std::signal(SIGXFSZ, oudSignaal);
    }
    Schrijfgrens(const Schrijfgrens&) = delete;
    Schrijfgrens& operator=(const Schrijfgrens&) = delete;
};

}  // namespace ranking::test
