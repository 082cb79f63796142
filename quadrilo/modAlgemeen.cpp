#include "modAlgemeen.h"
#include "Verzamelmap.h"

#include "Bestanden.h"
#include "Instellingbestand.h"
#include "Clubmappen.h"
#include "MappenIni.h"
#include "Melding.h"
#include "Tekst.h"

#include <QDir>

namespace quadrilo::modAlgemeen {

bool LeesMapInstellingen(Staat& st) {
    // A copied or moved club is said, and a folder of another computer, once; the read-only
    // mark on the program's settings file too.
    const auto m = tlm::LeesClubMappenIni(
        st.ProgrammaMap, QStringLiteral("Quadril"), st.meldingen, {QStringLiteral("ZITmap=")},
        [&st](const tlm::MappenIni&) { return std::vector<tlm::Schrijfmap>{{st.ProgrammaMap, {QStringLiteral("VTalgdata.ini")}}}; });
    if (!m) return false;
    st.ActueleZitting = m->ACTZIT;
    st.IsCompetitie = m->COMPET.trimmed().toInt();
    st.ZittingenMap = m->ZITMAP;
    st.DocumentenMap = m->WINMAP;
    // The suite's PDF folder; without a setting the one beside the data.
    st.PdfMap = m->TLMPDF.isEmpty() ? tlm::PadIn(st.ProgrammaMap, QStringLiteral("TLMpdfs")) : m->TLMPDF;
    return true;
}

namespace {
// The own lines of VTalgdata.ini. A folder in the club is kept relative to it: a copied club
// reads its own exports.
QStringList VTalgdataRegels(const Staat& st) {
    return {QStringLiteral("CSVPAD=") + tlm::PadVanafClub(st.ProgrammaMap, st.CSVPad), QStringLiteral("CSVFILE=") + st.CSVFile,
            QStringLiteral("CLUBN=") + st.VTClubNaam};
}
}  // namespace

void LeesVTalgdata(Staat& st) {
    const auto regels = tlm::LeesRegels(tlm::PadIn(st.ProgrammaMap, QStringLiteral("VTalgdata.ini")));
    if (!regels) return;
    st.CSVPad = tlm::ZoekInstelling(*regels, QStringLiteral("CSVPAD=")).value_or(QString());
    // A relative folder (a club folder that was moved or copied) is taken from the data folder.
    if (!st.CSVPad.isEmpty() && QDir::isRelativePath(st.CSVPad)) st.CSVPad = QDir(st.ProgrammaMap).filePath(st.CSVPad);
    st.CSVFile = tlm::ZoekInstelling(*regels, QStringLiteral("CSVFILE=")).value_or(QString());
    st.VTClubNaam = tlm::ZoekInstelling(*regels, QStringLiteral("CLUBN=")).value_or(QString());
    st.VTalgdataGelezen = VTalgdataRegels(st);
}

bool SchrijfVTalgdata(Staat& st, QString* fout) {
    // Only what changed here since the file was read goes onto it: Quadrilo on another computer
    // of the club may have saved its own change meanwhile. A setting both changed is said.
    const QStringList regels = VTalgdataRegels(st);
    const QString pad = tlm::PadIn(st.ProgrammaMap, QStringLiteral("VTalgdata.ini"));
    std::vector<tlm::AndersGezet> anders;
    if (!tlm::SchrijfEigenWijzigingen(pad, st.VTalgdataGelezen, regels, &anders, fout)) return false;
    st.VTalgdataGelezen = regels;
    if (!anders.empty()) st.meldingen.informatie(tlm::AndersGezetTekst(pad, anders));
    return true;
}

QString BWSDataMap(const Staat& st) {
    return tlm::Versie4BwsMap(st.LokaleAppdataMap);
}

bool ZoekBWSbestand(Staat& st) {
    st.BWSMap.clear();
    st.BWSNaam.clear();
    const QString comp = st.CompNaam.toUpper();
    const QString ronde = QStringLiteral("COMPETITIERONDE ") + QString::number(st.XMLCompRondeNr);
    const QString zitting = QStringLiteral("ZITTING ") + st.XMLZittingNr.trimmed();
    // (The federation program's own folder stays in the Documents folder itself when the
    // exchange folders are gathered.)
    const QString mappen[] = {tlm::ZoekPad(QDir(tlm::DocumentenZelf(st.DocumentenMap)).filePath(QStringLiteral("NBB-Rekenprogramma/BWSdata"))),
                              tlm::ZoekPad(BWSDataMap(st))};
    for (const QString& map : mappen) {
        for (const QString& naam : QDir(map).entryList(QDir::Files, QDir::Name)) {
            if (!naam.startsWith(u'v')) continue;
            const QString groot = naam.toUpper();
            if (groot.contains(comp) && groot.contains(ronde) && groot.contains(zitting)) {
                st.BWSMap = map;
                st.BWSNaam = naam;   // kept as found: the folder may be case-sensitive
                return true;
            }
        }
    }
    return false;
}

}  // namespace quadrilo::modAlgemeen
