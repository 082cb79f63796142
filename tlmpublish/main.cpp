// TLMpublish: the standings of the active session, or pictures, on a screen in the playing room.
#include "SchermMeldingen.h"
#include "Staat.h"
#include "frmPublish.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tlm::SchermMeldingen meldingen;
    const QString env = qEnvironmentVariable("TLM_MAP");
    const QString map = env.isEmpty() ? QDir::home().filePath(QStringLiteral("TLM")) : QDir(env).absolutePath();
    QDir().mkpath(map);

    QLockFile slot(QDir(map).filePath(QStringLiteral(".tlmpublish.lock")));
    slot.setStaleLockTime(0);
    if (!slot.tryLock(0)) {
        meldingen.bericht(QStringLiteral("Het programma is al gestart!..."));
        return 0;
    }

    tlmpublish::Staat st(meldingen);
    st.ProgrammaMap = map;
    tlmpublish::frmPublish venster(st);
    meldingen.zetOuder(&venster);
    venster.show();
    venster.Laden();
    return app.exec();
}
