// Absentor: the absence-list editor of the club's absence address.
#include "Startroutine.h"
#include "SchermMeldingen.h"
#include "Staat.h"
#include "frmMain.h"
#include "modAbsentor.h"

#include <QApplication>
#include <QFileDialog>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tlm::Startroutine start(app);
    tlm::SchermMeldingen meldingen;
    // On Linux the program folder is the club's data folder.
    const QString map = start.dataMap();
    if (!start.EnigeKopie(QStringLiteral(".absentor.lock"),
                          [&meldingen] { meldingen.bericht(QStringLiteral("Het programma is al gestart!...")); }))
        return 0;
    absentor::Staat st(meldingen);
    st.ProgrammaMap = map;
    st.BinMap = QCoreApplication::applicationDirPath();
    absentor::modAbsentor::StartInstellingen(st);

    absentor::frmMain venster(st);
    st.kiesBestand = [&venster](const QString& start, const QString& filter) {
        // "Afmeldlijst (*.TLMafm)|*.TLMafm": the part before "|" is the Qt filter.
        return QFileDialog::getOpenFileName(&venster, QString(), start, filter.section(u'|', 0, 0));
    };
    meldingen.zetOuder(&venster);
    start.zetHoofdvenster(&venster);
    venster.StartAfmeldadresModus();
    venster.show();
    return app.exec();
}
