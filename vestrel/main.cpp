// Vestrel-ZOD28: frequency sheets, home-bridge cards and deal files from the old backups of
// the federation scoring program 2.8.
#include "Startroutine.h"
#include "Register.h"
#include "SchermMeldingen.h"
#include "Staat.h"
#include "frmMain.h"
#include "modAlgemeen.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

// `st` keeps bare pointers to `meldingen` and `processen`, so both are declared before it and are
// destroyed after it.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tlm::Startroutine start(app);
    tlm::SchermMeldingen meldingen;
    platform::EchteProcessen processen;
    vestrel::Staat st;
    st.meldingen = &meldingen;
    st.processen = &processen;
    const QString map = start.dataMap();
    // Reading the folder settings can give warnings through `st`, so the pointers are set first.
    // On failure the program ends with code 1 before a main window exists.
    if (!modAlgemeen::LeesMapInstellingen(st, map)) return 1;
    const platform::BestandRegister register_(QDir(map).filePath(QStringLiteral("registry.ini")));
    if (!register_.fout().isEmpty()) meldingen.waarschuwing(register_.fout());
    // The registry file's value goes first; without one, Qt's own documents folder is used.
    st.DocumentenMap = register_
                           .lees(QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\"
                                                "Explorer\\Shell Folders\\Personal"))
                           .value_or(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    vestrel::frmMain venster(st);
    // Only from here on do messages have a parent window.
    meldingen.zetOuder(&venster);
    start.zetHoofdvenster(&venster);
    venster.show();
    return app.exec();
}
