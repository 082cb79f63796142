#include "Opstart.h"

#include "Bestanden.h"
#include "Staat.h"
#include "modAlgemeen.h"

#include <QDir>

namespace talmoro {

void ZetProgrammaMappen(Staat& st, const QString& programmaMap) {
    st.ProgrammaMap = programmaMap;
    const auto in = [&](const char* naam) { return tlm::PadIn(programmaMap, QString::fromLatin1(naam)); };
    st.InstellingenBestand = in("TLM.ini");
    st.MappenBestand = in("Mappen.ini");
    st.ZittingenMap = in("Zittingen");
    st.SpelersMap = in("TLMspelers");
    st.CompsMap = in("Comps");
    st.RankingsMap = in("Rankings");
    st.PDFMap = in("TLMpdfs");
    st.PlintoMap = in("Plinto");
    st.FormScannerMap = in("Blankora");
    st.AdminMap = programmaMap;
    st.IndelingMap = programmaMap;
}

OpstartVerslag Opstarten(Staat& st) {
    OpstartVerslag v;
    modAlgemeen::LeesInstellingen(st);
    modAlgemeen::LeesDocumentenMap(st);
    if (st.DocumentenMap.isEmpty()) return v;
    v.documentenGevonden = true;

    QStringList mappen = {st.ZittingenMap, st.SpelersMap, st.CompsMap, st.RankingsMap, st.PDFMap,
                          tlm::PadIn(st.SpelersMap, QStringLiteral("Parenmap")), st.PlintoMap};
    QStringList uitwissel;
    if (st.ZOD28Uit == 0) uitwissel << QStringLiteral("ZOD28-Uitslagen");
    uitwissel << QStringLiteral("NBB4-Leden") << QStringLiteral("NBB4-Uitslagen")
              << QStringLiteral("NBB4-ZittingIndelingen") << QStringLiteral("NBB4-Diversen")
              << QStringLiteral("NBB4-VTzittingSlems");
    for (const QString& u : uitwissel) mappen << tlm::PadIn(st.DocumentenMap, u);
    for (const QString& m : mappen) {
        if (!modAlgemeen::MaakMapAlsNodig(m)) v.meldingen << QStringLiteral("Map niet gemaakt: ") + m;
    }

    st.BackupStandaardMap = tlm::PadIn(st.DocumentenMap, QStringLiteral("Backups-TLM"));
    if (st.StandaardImportGroep.isEmpty()) st.StandaardImportGroep = QStringLiteral("Gr05-");
    st.SpelersIndelen = QStringLiteral("0");
    st.ActCompRonde = 1;
    st.ActCompZitting = 1;
    st.SchemaBestand = tlm::PadIn(st.ProgrammaMap, QStringLiteral("Schemas.txt"));
    QString fout;
    if (!modAlgemeen::SchrijfMappenIni(st, &fout)) v.meldingen << QStringLiteral("Mappen.ini: ") + fout;
    st.MeldingPaGr = 1;
    modAlgemeen::LeesRankFormules(st);
    modAlgemeen::ToonLaatsteBackup(st);
    st.OpstartGereed = 1;
    return v;
}

QStringList ZittingNamen(const Staat& st) {
    QStringList namen = QDir(st.ZittingenMap).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    return namen;
}

}  // namespace talmoro
