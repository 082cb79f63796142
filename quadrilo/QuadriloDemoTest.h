#pragma once
// For the window tests: a copy of the demo club's team-of-four files in a temporary folder,
// and the screenshots a developer asks for.
#include "Melding.h"
#include "Printen.h"
#include "Staat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>

namespace quadrilo::demotest {

// The demo club as `make run` copies it.
struct DemoClub {
    // Not under a name holding "Quadril": that would be taken for a development folder.
    QTemporaryDir tmp{QDir::tempPath() + "/democlub-XXXXXX"};
    tlm::TestMeldingen meldingen;
    tlm::TestPrinterkeuze keuze;
    Staat st{meldingen};
    DemoClub() {
        const QString bron = QStringLiteral(TLM_BRONMAP) + "/demo/club/";
        for (const char* deel : {"Mappen.ini", "VTalgdata.ini", "Documenten/NBB-Rekenprogramma", "Profiel",
                                 "Zittingen/Demo dinsdag/Spelverd", "Zittingen/Demo dinsdag/Zitdata.txt",
                                 "Zittingen/Demo viertallen"}) {
            const QFileInfo fi(bron + deel);
            if (fi.isDir()) Kopieer(fi.filePath(), tmp.filePath(deel));
            else QFile::copy(fi.filePath(), tmp.filePath(deel));
        }
        st.ProgrammaMap = tmp.path();
        st.LokaleAppdataMap = tmp.filePath("Profiel/Appdata/Local");
        keuze.pdfMap = tmp.path();
    }
    static void Kopieer(const QString& van, const QString& naar) {
        QDir().mkpath(naar);
        for (const QFileInfo& fi : QDir(van).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (fi.isDir()) Kopieer(fi.filePath(), naar + u'/' + fi.fileName());
            else QFile::copy(fi.filePath(), naar + u'/' + fi.fileName());
        }
    }
    // The main program has made `zitting` its active session: its line in Mappen.ini (of two
    // lines for one key, the later counts).
    void KiesZitting(const QString& zitting) {
        QFile f(tmp.filePath("Mappen.ini"));
        if (f.open(QIODevice::Append)) f.write(("ACTZit=" + zitting + "\r\n").toLatin1());
    }
    // A file of the federation program's export folder.
    QString Export(const QString& naam) const { return tmp.filePath("Documenten/NBB-Rekenprogramma/Export/" + naam); }
};

// With QUADRILO_SCHERMBEELDEN naming a folder, the windows are saved there as PNG files
// (to look at them as a club's scorer would).
inline void Bewaar(QWidget& w, const char* naam) {
    const QString map = qEnvironmentVariable("QUADRILO_SCHERMBEELDEN");
    if (map.isEmpty()) return;
    w.show();
    w.grab().save(QDir(map).filePath(QString::fromLatin1(naam) + ".png"));
}

}  // namespace quadrilo::demotest
