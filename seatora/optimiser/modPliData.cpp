/*
 * Judges a line folder by its file names alone: PdExports lists them, PdZitting turns each into a
 * session number, and the highest session and the state of the chain are worked out afresh on each
 * call. MagStarten asks for that state before a run. During the run, Indelen turns a synchronised
 * script into an export, and after a refusal it hands the names it wrote to VerwijderGeschreven.
 * Failures reach the user through st.meldingen() or go back to the caller as text.
 */
#include "modPliData.h"

#include "Bestanden.h"
#include "Bestandsacties.h"
#include "Clubmappen.h"
#include "Samenopslag.h"
#include "Mapverwijderen.h"
#include "Melding.h"
#include "Staat.h"

#include "Getallen.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QFile>
#include <QFileInfo>

namespace seatora::modPliData {

namespace {

// The session number of an export's name ("R07D.pro" -> 7); -1 when it is none of this chain.
int PdZitting(const QString& naam, QChar prefix) {
    if (!naam.startsWith(prefix, Qt::CaseInsensitive) || !naam.endsWith(QStringLiteral(".pro"), Qt::CaseInsensitive))
        return -1;
    qsizetype n = 1;
    while (n < naam.size() && naam[n].isDigit()) ++n;
    // n is still 1 when no digit follows the prefix, so "Rest.pro" gives -1. "R07D.pro" stops at n
    // = 3 and reads "07" as 7; the line letter is not checked.
    return n == 1 ? -1 : naam.mid(1, n - 1).toInt();
}

// The files of a line folder as every reader sees them: a save cut off there is finished
// first; one that cannot be finished (the folder read-only now) is read as it leaves the
// folder, so that the chain shows a removal of a session's exports whole or not at all.
QStringList PdExports(const QString& lijnMap) {
    const QString map = tlm::ZoekPad(lijnMap);
    const tlm::OpslagMapstand stand = tlm::OpslagStandVanMap(map);
    if (stand.mapWeg) return {};
    // When leesVan is filled, that folder is listed in place of the line folder. The names in weg
    // are then struck out and those in geplaatst added, so the list can differ from what lies on
    // disk.
    QStringList namen = QDir(stand.leesVan.isEmpty() ? map : stand.leesVan).entryList(QDir::Files, QDir::Name);
    for (const QString& weg : stand.weg) namen.removeIf([&weg](const QString& n) { return n.compare(weg, Qt::CaseInsensitive) == 0; });
    for (const auto& [naam, van] : stand.geplaatst)
        if (!namen.contains(naam, Qt::CaseInsensitive)) namen << naam;
    namen.sort(Qt::CaseInsensitive);
    return namen;
}

}  // namespace

int BepaalLaatsteZitting(const QString& lijnMap, QChar prefix) {
    int hoogste = 0;
    // Starting from 0 absorbs the -1 of other files, so a folder without exports gives 0.
    for (const QString& naam : PdExports(lijnMap)) hoogste = std::max(hoogste, PdZitting(naam, prefix));
    return hoogste;
}

QString LaatsteTekst(int hoogste) { return QStringLiteral("(Laatste was: ") + QString::number(hoogste) + u')'; }

// The first pass gathers the names and the highest session; the second climbs from session 1 and
// stops at the first gap. With two lines and R01A, R01B, R02A and R03A present, hoogste is 3,
// klaar 1, onvolledig 2, and ontbrekend holds only R02B.pro.
KetenStand BepaalKetenStand(const QString& lijnMap, QChar prefix, int lijnen) {
    KetenStand k;
    QSet<QString> aanwezig;
    for (const QString& naam : PdExports(lijnMap)) {
        const int z = PdZitting(naam, prefix);
        if (z < 0) continue;
        k.hoogste = std::max(k.hoogste, z);
        aanwezig.insert(naam.toUpper());
    }
    for (int z = 1; z <= k.hoogste; ++z) {
        for (int l = 1; l <= lijnen; ++l) {
            const QString naam = QString(prefix.toUpper()) + tlm::MetNullen(z, 2) + QChar(64 + l) + QStringLiteral(".pro");
            if (!aanwezig.contains(naam.toUpper())) k.ontbrekend << naam;
        }
        if (!k.ontbrekend.isEmpty()) {
            k.onvolledig = z;
            break;
        }
        k.klaar = z;
    }
    return k;
}

QString LaatsteTekst(const KetenStand& k) {
    if (k.onvolledig == 0) return LaatsteTekst(k.klaar);
    return QStringLiteral("(Laatste was: ") + QString::number(k.klaar) + QStringLiteral("; zitting ") +
           QString::number(k.onvolledig) + QStringLiteral(" is onvolledig)");
}

QString OnvolledigeZittingFout(const KetenStand& k, int zitting) {
    // The incomplete session itself may run, as that is how the gap is filled: with session 2
    // incomplete, 1 and 2 pass and 3 is refused.
    if (k.onvolledig == 0 || zitting <= k.onvolledig) return QString();
    QStringList lijnen;
    // The line letter is the fifth character from the end: index 3, "B", in the 8 characters of
    // "R02B.pro".
    for (const QString& naam : k.ontbrekend) lijnen << naam.mid(naam.size() - 5, 1);
    const bool een = lijnen.size() == 1;
    const QString z = QString::number(k.onvolledig);
    return QStringLiteral("Zitting ") + z + QStringLiteral(" is niet voor alle lijnen geoptimaliseerd: ") +
           (een ? QStringLiteral("de export van lijn ") : QStringLiteral("de exports van de lijnen ")) +
           lijnen.join(QStringLiteral(", ")) + QStringLiteral(" (") + k.ontbrekend.join(QStringLiteral(", ")) +
           (een ? QStringLiteral(") ontbreekt.") : QStringLiteral(") ontbreken.")) + QStringLiteral("\r\n\r\nZitting ") +
           QString::number(zitting) + QStringLiteral(" bouwt daarop voort: optimaliseer (of synchroniseer) eerst zitting ") +
           z + QStringLiteral(" opnieuw.");
}

bool MagSynchroniseren(Staat& st, int zittingNr, int hoogste) {
    // hoogste itself passes, since synchronising works on a session that is already there.
    if (zittingNr <= hoogste) return true;
    st.meldingen().waarschuwing(QStringLiteral("Het zittingnummer is te hoog!\r\n\r\n") +
                                QStringLiteral("Kies een zittingnummer waarvan de ontmoetingen al zijn bepaald!"));
    return false;
}

bool ScriptWordtExport(const QString& lijnMap, const QString& exportNaam, QString* fout) {
    const QString map = tlm::ZoekPad(lijnMap);
    const QString script = QDir(map).filePath(exportNaam + QStringLiteral(".vvv"));
    const QString uit = QDir(map).filePath(exportNaam + QStringLiteral(".pro"));
    // A script that does not read whole becomes no export.
    if (!tlm::LeesBestand(script, fout)) return false;
    // The script takes the export's place in one step (it was written whole, on disk): a kill
    // leaves the old export with the script beside it, or the new export alone.
    return tlm::HernoemBestand(script, uit, fout, tlm::BestaandDoel::Vervangen);
}

QString EigenMapFout(const QString& rankComp) {
    // Blanks become "_" just as in VerwijderRankingData, so the test is on the folder name that
    // would be removed; the two must change together.
    const QString naam = QString(rankComp).replace(u' ', u'_');
    // The two fixed names must match whole, a round only at the end. "Winter Ronde2" becomes
    // "Winter_Ronde2" and is refused; "Ronde 2" becomes "Ronde_2" and is free, because no digits
    // follow "Ronde" directly.
    const bool eigen = naam.compare(QStringLiteral("Schema"), Qt::CaseInsensitive) == 0 ||
                       naam.compare(QStringLiteral("Indeling"), Qt::CaseInsensitive) == 0 ||
                       QRegularExpression(QStringLiteral("_Ronde\\d+$"), QRegularExpression::CaseInsensitiveOption).match(naam).hasMatch();
    if (!eigen) return QString();
    return QStringLiteral("De map van de Ranking-competitie '") + rankComp + QStringLiteral("' in de Plinto-map (") + naam +
           QStringLiteral(") is een map die Plinto zelf gebruikt.\r\n\r\n") +
           QStringLiteral("Geef de Ranking-competitie in de Rankingmanager een andere naam; met deze naam wordt zij niet ingedeeld en wordt er niets verwijderd.");
}

bool VerwijderRankingData(Staat& st, const QString& rankComp) {
    const QString naam = QString(rankComp).replace(u' ', u'_');
    // Comes before the path is built, because the removal below takes a whole folder: a blank name
    // or ".." must not get that far.
    if (naam.trimmed().isEmpty() || !tlm::IsEnkeleNaam(naam)) {
        st.meldingen().waarschuwing(QStringLiteral("Er is geen Ranking-competitie gekozen, er wordt niets verwijderd."));
        return false;
    }
    if (const QString fout = EigenMapFout(rankComp); !fout.isEmpty()) {
        st.meldingen().waarschuwing(fout);
        return false;
    }
    const QString map = tlm::PadIn(st.PlintoMap, naam);
    // A folder that is not there counts as removed, without a message.
    if (!tlm::BestaatMapOpSchijf(map)) return true;
    QString fout;
    // In one step: a power cut leaves the data whole, or gone.
    if (platform::VerwijderMapInEenStap(tlm::ZoekPad(map), tlm::ZoekPad(st.PlintoMap), &fout)) return true;
    st.meldingen().waarschuwing(QStringLiteral("Niet alle plinto-data van '") + rankComp +
                                QStringLiteral("' kon worden verwijderd.\r\n") + fout);
    return false;
}

bool VerwijderZittingExports(Staat& st, const QString& lijnMap, QChar prefix, int zitting) {
    // The session's exports go together (each line's replays the line's before it): as one,
    // so that a kill or power cut leaves the session whole, or gone.
    tlm::Samenopslag weg;
    // Names are picked by number from the listing, not built from line letters, so the exports go
    // whatever their letter. zitting must be 0 or higher, as PdZitting gives -1 to files outside
    // the chain.
    for (const QString& naam : PdExports(lijnMap))
        if (PdZitting(naam, prefix) == zitting) weg.verwijderen << QDir(tlm::ZoekPad(lijnMap)).filePath(naam);
    // With nothing to remove no save is started, and the session is still reported as removed.
    if (QString fout; !weg.verwijderen.isEmpty() && !tlm::SlaSamenOp(tlm::Opslag::SeatoraPlintoZittingWeg, weg, &fout)) {
        st.meldingen().waarschuwing(QStringLiteral("De plintodata van Zitting ") + QString::number(zitting) +
                                    QStringLiteral(" kon niet worden verwijderd; er is niets verwijderd.\r\n\r\n") + fout);
        return false;
    }
    st.meldingen().informatie(QStringLiteral("Verwijderd: plintodata van Zitting ") + QString::number(zitting) +
                              QStringLiteral("!"));
    return true;
}

bool OpenLijnMap(Staat& st, const QString& lijnMap, const QString& wat) {
    const QString map = tlm::ZoekPad(lijnMap);
    return tlm::OpenSchrijfmappen({{QFileInfo(map).path(), {}}, {map, {QStringLiteral("*.pro"), QStringLiteral("*.vvv")}}}, wat,
                                  st.meldingen(), &st.AlleenLezenGemeld);
}

QStringList VerwijderGeschreven(const QString& lijnMap, const QStringList& namen) {
    QStringList gebleven;
    for (const QString& naam : namen) {
        QString fout;
        // A name that is no plain file name is skipped silently, which keeps the removal inside
        // lijnMap. A failure adds its sentence and the loop goes on to the next file.
        if (tlm::IsEnkeleNaam(naam) && !tlm::VerwijderBestand(tlm::PadIn(lijnMap, naam), &fout)) gebleven << fout;
    }
    return gebleven;
}

}  // namespace seatora::modPliData
