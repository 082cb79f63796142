// Serves a folder on 127.0.0.1 as a club's web site: ProefSite <folder> <port>.
#include "ProefSite.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "gebruik: ProefSite <map> <poort>\n");
        return 2;
    }
    platform::ProefSite site(args[1]);
    if (!site.start(static_cast<quint16>(args[2].toUInt()))) {
        std::fprintf(stderr, "ProefSite: poort %s is niet vrij\n", qPrintable(args[2]));
        return 1;
    }
    return app.exec();
}
