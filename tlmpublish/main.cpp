// TLMpublish: the standings of the active session, or pictures, on a screen in the playing room.
#include "ProgrammaStart.h"
#include "SchermMeldingen.h"
#include "Staat.h"
#include "frmPublish.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tlm::SchermMeldingen meldingen;
    const QString map = tlm::DataMapUitOmgeving();
    std::unique_ptr<QLockFile> slot;
    if (!tlm::EnkeleStart(slot, map, QStringLiteral(".tlmpublish.lock"))) {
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
