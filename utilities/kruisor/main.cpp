// Kruisor: how often the pairs of a movement meet, also under random renumberings.
#include "Form1.h"
#include "Startroutine.h"
#include "SchermMeldingen.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tlm::Startroutine start(app);
    tlm::SchermMeldingen meldingen;
    // The club's own schema file, else the one shipped beside the programs.
    QString schemas = QDir(start.dataMap()).filePath(QStringLiteral("Schemas.txt"));
    if (!QFile::exists(schemas)) schemas = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Schemas.txt"));
    kruisor::Form1 venster(schemas, meldingen);
    meldingen.zetOuder(&venster);
    start.zetHoofdvenster(&venster);
    venster.show();
    venster.Laden();
    return app.exec();
}
