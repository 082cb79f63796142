/*
 * Places one script in a chain of optimiser runs and launches the console on it. The two chain
 * functions turn a session and line into a sequence number, an export name and the export to
 * replay. ConsoleArgumenten builds the script path and log switches from such a name, and
 * StartConsole hands the finished list to the process service held in st.
 */
#include "modPlintoRun.h"

#include "Bestanden.h"
#include "Getallen.h"
#include "Staat.h"

#include <QDir>

namespace seatora::modPlintoRun {

namespace {

QString PrNaam(QChar prefix, int sessie, QChar lijn) { return QString(prefix) + tlm::MetNullen(sessie, 2) + lijn; }

}  // namespace

KetenPlek RankingKeten(int sessie, int lijn, int lijnen) {
    KetenPlek k;
    k.sessieNr = (sessie - 1) * lijnen + lijn;
    k.exportNaam = PrNaam(u'R', sessie, QChar(64 + lijn));
    k.eersteScript = k.sessieNr == 1;
    if (!k.eersteScript)
        k.vorigeExportNaam = lijn > 1 ? PrNaam(u'R', sessie, QChar(63 + lijn)) : PrNaam(u'R', sessie - 1, QChar(64 + lijnen));
    return k;
}

KetenPlek RondeKeten(int sessie, QChar lijn) {
    KetenPlek k;
    k.sessieNr = sessie;
    k.exportNaam = PrNaam(u'C', sessie, lijn);
    k.eersteScript = sessie == 1;
    if (!k.eersteScript) k.vorigeExportNaam = PrNaam(u'C', sessie - 1, lijn);
    return k;
}

QStringList ConsoleArgumenten(const Staat& st, const QString& rondeMap, const QString& lijnMapNaam,
                              const QString& exportNaam, bool competitie) {
    QStringList a{QStringLiteral("-q"), rondeMap + u'/' + lijnMapNaam + u'/' + exportNaam + QStringLiteral(".vvv")};
    if (st.LogboekAan == 1) {
        a << QStringLiteral("-f") << QStringLiteral("plinto.log");
        // A level outside 0..2 drops the -v switch but keeps the log file.
        if (st.LogboekNiveau >= 0 && st.LogboekNiveau <= 2) a << QStringLiteral("-v") << QString::number(st.LogboekNiveau);
    } else if (competitie) {
        a << QStringLiteral("-f") << QStringLiteral("plinto.log") << QStringLiteral("-v") << QStringLiteral("2");
    }
    return a;
}

platform::StartResultaat StartConsole(Staat& st, const QStringList& argumenten) {
    // The script path in the arguments is relative, so the working folder has to be PlintoMap.
    return st.omgeving.processen.start(QDir(st.BinMap).filePath(QStringLiteral("plintoconsole")), argumenten,
                                       st.ToonOptimaliseerActies != 1, true, tlm::ZoekPad(st.PlintoMap));
}

}  // namespace seatora::modPlintoRun
