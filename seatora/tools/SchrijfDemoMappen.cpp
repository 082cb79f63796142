// Writes Mappen.ini in a club's data folder for one of its single sessions, or for a session
// of a competition round, as the main program does right before it starts the seating program:
//   SchrijfDemoMappen <data folder> <session name>
//   SchrijfDemoMappen <data folder> <session name> <competition> <round> <session number>
// The main program's own start-up and writer are used, so the file is exactly theirs.

#include "Bestanden.h"
#include "Contractenbestand.h"
#include "Melding.h"
#include "Opstart.h"
#include "Processen.h"
#include "Register.h"
#include "Staat.h"
#include "Tekst.h"
#include "modAlgemeen.h"
#include "modComp.h"
#include "modCompBord.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3 && argc != 6) {
        std::fprintf(stderr, "gebruik: SchrijfDemoMappen <datamap> <zitting> [<competitie> <ronde> <zittingnr>]\n");
        return 2;
    }
    const QString map = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString zitting = QString::fromLocal8Bit(argv[2]);
    tlm::TestMeldingen meldingen;
    platform::BestandRegister register_(QDir(map).filePath(QStringLiteral("registry.ini")));
    if (!register_.fout().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(register_.fout()));
        return 1;
    }
    platform::TestProcessen processen;
    platform::VensterZoeker vensters;
    talmoro::Omgeving omgeving{meldingen, register_, processen, vensters};
    talmoro::Staat st(omgeving);
    talmoro::ZetProgrammaMappen(st, map);
    // What the main program's start does first: the Documents folder, and the movement schemas
    // that ship with the programs for a new data folder.
    const QString documentenFout =
        talmoro::BereidDataMapVoor(register_, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), map,
                                   QCoreApplication::applicationDirPath(), meldingen);
    if (!meldingen.getoond.empty()) {
        std::fprintf(stderr, "%s\n", qPrintable(meldingen.teksten().join(u'\n')));
        return 1;
    }
    const auto verslag = talmoro::Opstarten(st);
    if (!verslag.documentenGevonden) {
        std::fprintf(stderr, "geen Documenten-map in %s %s\n", qPrintable(map), qPrintable(documentenFout));
        return 1;
    }
    if (!talmoro::KiesZitting(st, zitting)) {
        std::fprintf(stderr, "zitting %s niet gelezen\n", qPrintable(zitting));
        return 1;
    }
    // What the main window decides before it starts the seating program: one line or
    // more, and whether the seating may still change (no contracts yet).
    st.EenLijn = st.LijnTabel.bovenRij() == 1 ? 1 : 0;
    st.WijzigenOk = tlm::ContractenbestandHeeftContract(st.ContractenBestand) ? 0 : 1;
    if (argc == 6) {
        // A session of a competition round, as the competition window's board chooses it.
        const QString competitie = QString::fromLocal8Bit(argv[3]);
        const int ronde = QString::fromLocal8Bit(argv[4]).toInt(), nummer = QString::fromLocal8Bit(argv[5]).toInt();
        const QString map = QDir(st.CompsMap).filePath(competitie + QStringLiteral("/Ronde-") + QString::number(ronde) +
                                                            QStringLiteral("/Zitting-") + QString::number(nummer));
        if (!tlm::IsEnkeleNaam(competitie) || ronde < 1 || nummer < 1 || !QFileInfo(map).isDir()) {
            std::fprintf(stderr, "competitiezitting %s niet gevonden\n", qPrintable(map));
            return 1;
        }
        if (!modComp::LeesCompdata(st, competitie)) {
            std::fprintf(stderr, "competitiebestand van %s niet te lezen\n", qPrintable(competitie));
            return 1;
        }
        modCompBord::KiesZitting(st, competitie, ronde, nummer);
        st.WijzigenOk = tlm::ContractenbestandHeeftContract(QDir(map).filePath(QStringLiteral("HandCtr.txt"))) ? 0 : 1;
    }
    QString fout;
    if (!::modAlgemeen::SchrijfMappenIni(st, &fout)) {
        std::fprintf(stderr, "Mappen.ini niet geschreven: %s\n", qPrintable(fout));
        return 1;
    }
    return 0;
}
