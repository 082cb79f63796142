// Tikkora: the round clock for the playing room.
#include "Form1.h"
#include "ProgrammaStart.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tikkora::Geluid geluid;
    tikkora::Form1 venster(QDir(tlm::DataMapUitOmgeving()).filePath(QStringLiteral("Tikset.ini")), geluid);
    venster.show();
    return app.exec();
}
