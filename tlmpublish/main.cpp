// TLMpublish: the standings of the active session, or pictures, on a screen in the playing room.
#include "Startroutine.h"
#include "SchermMeldingen.h"
#include "Staat.h"
#include "frmPublish.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tlm::Startroutine start(app);
    tlm::SchermMeldingen meldingen;
    const QString map = start.dataMap();
    if (!start.EnigeKopieInClub(QStringLiteral(".tlmpublish.lock"),
                          [&meldingen] { meldingen.bericht(QStringLiteral("Het programma is al gestart!...")); }))
        return 0;

    tlmpublish::Staat st(meldingen);
    st.ProgrammaMap = map;
    tlmpublish::frmPublish venster(st);
    meldingen.zetOuder(&venster);
    start.zetHoofdvenster(&venster);
    venster.show();
    venster.Laden();
    return app.exec();
}
