// Tikkora: the round clock for the playing room.
#include "Form1.h"
#include "SchermMeldingen.h"
#include "Startroutine.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tlm::Startroutine start(app);
    // Both are declared before the window that is given them and so are destroyed after it;
    // `meldingen` can get its parent only once the window exists.
    tikkora::Geluid geluid;
    tlm::SchermMeldingen meldingen;
    tikkora::Form1 venster(QDir(start.dataMap()).filePath(QStringLiteral("Tikset.ini")), geluid, meldingen);
    meldingen.zetOuder(&venster);
    venster.show();
    venster.Laden();
    return app.exec();
}
