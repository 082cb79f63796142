// Makes the template session database TLM00.bws from its SQL text:
//     MaakBWSsjabloon TLM00.sql TLM00.bws
#include "BWSdatabase.h"
#include "Bestanden.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

// Exits with 2 on wrong usage, 1 when a step fails and 0 once the database is made.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "gebruik: MaakBWSsjabloon <sql> <bws>\n");
        return 2;
    }
    QFile f(QString::fromLocal8Bit(argv[1]));
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "kan %s niet lezen\n", argv[1]);
        return 1;
    }
    const QString uit = QString::fromLocal8Bit(argv[2]);
    QString fout;
    // The old output goes only after the SQL file has opened, so a mistyped input path does not
    // cost an existing template.
    if (!tlm::VerwijderBestand(uit, &fout)) {
        std::fprintf(stderr, "%s\n", qPrintable(fout));
        return 1;
    }
    const QByteArray sql = f.readAll();
    // readAll returns whatever it got, so only error() shows a read that broke off; without this
    // check a template could be built from half the SQL.
    if (f.error() != QFileDevice::NoError) {
        std::fprintf(stderr, "kan %s niet helemaal lezen (%s)\n", argv[1], qPrintable(f.errorString()));
        return 1;
    }
    if (!talmoro::MaakBWSuitSql(QString::fromUtf8(sql), uit, &fout)) {
        std::fprintf(stderr, "%s\n", qPrintable(fout));
        return 1;
    }
    return 0;
}
