/*
 * Constructing the struct writes a small club with six members into a temporary folder, which Qt
 * removes again together with the struct. The state's program folder points at it, so code that is
 * handed st finds Mappen.ini there. After that a test adds results per round and session with
 * uitslag, from lines that Record builds. Only round 1 gets a RondeData.txt, whatever the number
 * of rounds.
 */
#pragma once
// Small competitions on disk for the tests: a data folder with Mappen.ini, the member file
// and one competition whose session results the test writes.
#include "Bestanden.h"
#include "Melding.h"
#include "Staat.h"

#include <QDir>
#include <QTemporaryDir>
#include <stdexcept>

namespace primavo::test {

struct Competitie {
    QTemporaryDir map;
    tlm::TestMeldingen meldingen;
    // Declared after meldingen because it is built from it: members are initialised in the order
    // of declaration.
    Staat st{meldingen};
    QString naam;

    explicit Competitie(const QString& competitie = QStringLiteral("Voorjaar"), int rondes = 2, int zittingen = 2,
                        int lijnen = 2)
        : naam(competitie) {
        const QString d = map.path();
        st.ProgrammaMap = d;
        schrijf("Mappen.ini", {"TLMmap=" + d, "COMMAP=" + d + "/Comps", "ActCom=" + competitie,
                               "Clubna=De Demo"});
        schrijf("TLMspelers/TLMspelers.txt",
                {"HKEY=200", ",101,Gr01-,Piet,,Jansen,,,,,,,M,,,,,", ",102,Gr01-,Jan,van,Dijk,,,,,,,M,,,,,",
                 ",103,Gr01-,Jan-Willem,de,Boer-Smit,,,,,,,M,,,,,", ",104,Gr01-,Els,,Mulder,,,,,,,V,,,,,",
                 ",105,Gr01-,Anna,,Bos,,,,,,,V,,,,,", ",106,Gr01-,Kees,,Smit,,,,,,,M,,,,,"});
        QStringList comp = {"\"" + competitie + "\"", "\"2026-01-01\"", "\"\"", "\"\"", "\"\"", "\"\"", "\"\"", "4",
                            "\"x\"", "\"x\"", QString::number(rondes), QString::number(zittingen),
                            QString::number(rondes) + "," + QString::number(zittingen) + ",1"};
        // One empty field per session over all rounds: 2 rounds of 2 sessions add 4 lines.
        for (int i = 0; i < rondes * zittingen; ++i) comp << "\"\"";
        schrijf("Comps/" + competitie + "/CompData.txt", comp);
        schrijf("Comps/" + competitie + "/Ronde-1/RondeData.txt",
                {"\"R1\",\"\",\"\",\"\",\"\",\"\",\"\"," + QString::number(lijnen)});
    }
    // The name is relative to the temporary folder, and folders on the way are made first. A
    // failed write throws, so a test stops here instead of running on without its file.
    void schrijf(const QString& naam, const QStringList& regels) {
        const QString pad = map.filePath(naam);
        QDir().mkpath(QFileInfo(pad).path());
        if (!tlm::SchrijfRegelsAtomair(pad, regels))
            throw std::runtime_error("the test's file " + pad.toStdString() + " could not be written");
    }
    // One result record: pair code (A1), keys ("101 - 102"), score, boards.
    static QString Record(const QString& code, const QString& paar, const QString& perc, int spellen) {
        return "\"1\",\"1\",\"" + code + "\",\"" + paar + "\",\"" + perc + "\",\"" + QString::number(spellen) + "\",\"\"";
    }
    void uitslag(int r, int z, const QStringList& records) {
        schrijf(QStringLiteral("Comps/%1/Ronde-%2/Zitting-%3/PercZit-%3.txt").arg(naam).arg(r).arg(z), records);
    }
};

}  // namespace primavo::test
