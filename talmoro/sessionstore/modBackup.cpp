#include "modBackup.h"

#include "Bestanden.h"
#include "Bestandskenmerk.h"
#include "Mapverwijderen.h"
#include "Samenopslag.h"
#include "Samenschrijven.h"
#include "Contractenbestand.h"
#include "Melding.h"
#include "Processen.h"
#include "Staat.h"
#include "Terugzetting.h"
#include "modAlgemeen.h"
#include "modDeleteDir.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>

#include <algorithm>
#include <optional>
#include <utility>

namespace modBackup {

using talmoro::Staat;

namespace {

const QString kBackupTitel = QStringLiteral("TLM");
const QString kBackupPlinto = QStringLiteral("Plinto");

// One plain file name: no folder parts, quotes or control characters.
bool BackupNaamGoed(const QString& naam) {
    return tlm::IsEnkeleNaam(naam) && !naam.contains(u'"') && !naam.contains(u'*') && !naam.contains(u'?') &&
           !naam.contains(u'<') && !naam.contains(u'>') && !naam.contains(u'|');
}

void BackupWeiger(Staat& st, const QString& naam) {
    st.meldingen().waarschuwing(QStringLiteral("De naam '") + naam +
                                    QStringLiteral("' kan niet als backupnaam gebruikt worden.\r\n\r\n"
                                                   "Gebruik letters en/of cijfers, geen vreemde tekens."),
                                kBackupTitel);
}

struct BackupZipRun {
    bool gelukt = false;
    QString uitvoer;
};

// Runs 7za with its arguments in `werkmap` and waits for it. Exit status 0 is success.
BackupZipRun BackupZip(Staat& st, const QStringList& argumenten, const QString& werkmap, int toegestaan = 0) {
    BackupZipRun r;
    const auto s = st.omgeving.processen.start(st.ZipProgramma, argumenten, true, true, werkmap);
    if (!s.gestart) {
        r.uitvoer = QStringLiteral("Het programma '") + st.ZipProgramma + QStringLiteral("' kan niet gestart worden. ") +
                    s.fout;
        return r;
    }
    r.gelukt = s.exitCode <= toegestaan;
    if (!r.gelukt)
        r.uitvoer = QStringLiteral("'") + st.ZipProgramma + QStringLiteral("' meldt fout ") +
                    QString::number(s.exitCode) + QStringLiteral(" bij '") + argumenten.value(0) + QStringLiteral("'.");
    return r;
}

// Moves a file or a folder; `fout` names it and says why when it cannot.
bool BackupVerplaats(const QString& van, const QString& naar, QString* fout = nullptr) {
    return tlm::HernoemBestand(van, naar, fout);
}

// The sessions of the data folder `A` that hold contracts or a result which the unpacked
// backup `uit` does not hold as they are: the restore would lose them. One text each, the
// session's folder within A and what it holds ("Zittingen\Dinsdag: contracten (niet in de
// backup)").
QStringList BackupVerlorenZittingen(const QString& A, const QString& uit) {
    QStringList r;
    for (const QString& wortel : {QStringLiteral("Zittingen"), QStringLiteral("Comps")}) {
        const QString begin = tlm::ZoekPad(tlm::PadIn(A, wortel));
        if (!QFileInfo(begin).isDir()) continue;
        QStringList mappen;
        QDirIterator it(begin, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
        while (it.hasNext()) mappen << it.next();
        mappen.sort(Qt::CaseInsensitive);
        for (const QString& map : mappen) {
            const tlm::Speelgegevens g = tlm::SpeelgegevensVan(map);
            if (!g.iets()) continue;
            const QString rel = QDir(A).relativeFilePath(map);
            const QString daar = tlm::ZoekPad(tlm::PadIn(uit, rel));
            bool zelfde = QFileInfo(daar).isDir();
            const bool inBackup = zelfde;
            // The contracts file and every result file as the backup holds them. A file that
            // does not read whole (on either side) is never taken for the same.
            QString leesfout;
            const QStringList namen = tlm::MapInhoud(map, {QStringLiteral("HandCtr.txt"), QStringLiteral("PercZit*.txt")}, QDir::Files);
            for (const QString& naam : namen) {
                if (!zelfde) break;
                const QString ander = tlm::ZoekPad(tlm::PadIn(daar, naam));
                if (!QFileInfo(ander).isFile()) {
                    zelfde = false;
                    break;
                }
                const auto hier = tlm::LeesBestand(tlm::PadIn(map, naam), &leesfout);
                const auto daarBytes = hier ? tlm::LeesBestand(ander, &leesfout) : std::nullopt;
                zelfde = hier && daarBytes && *hier == *daarBytes;
            }
            if (zelfde) continue;
            r << QDir::toNativeSeparators(rel) + QStringLiteral(": ") + tlm::SpeelgegevensTekst(g) +
                     (!leesfout.isEmpty() ? QStringLiteral(" - ") + leesfout
                      : inBackup          ? QStringLiteral(" (anders in de backup)")
                                          : QStringLiteral(" (niet in de backup)"));
        }
    }
    return r;
}

// The entries of an archive as 7za lists them; empty with `fout` when it cannot be read.
std::optional<QStringList> BackupInhoud(const Staat& st, const QString& archief, QString& fout) {
    // The listing is read from 7za's output (an argument list, no shell).
    QProcess p;
    p.setProgram(st.ZipProgramma);
    p.setArguments({QStringLiteral("l"), QStringLiteral("-slt"), archief});
    p.start();
    if (!p.waitForStarted() || !p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        fout = QStringLiteral("Het gekozen ZIP-bestand kan niet gelezen worden.");
        return std::nullopt;
    }
    QStringList paden;
    bool entries = false;  // the archive's own description comes before the line of dashes
    for (QString regel : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n')) {
        regel = regel.trimmed();
        if (regel == u"----------") entries = true;
        else if (entries && regel.startsWith(QLatin1String("Path = "))) paden << regel.mid(7);
    }
    return paden;
}

}  // namespace

bool PadVeilig(const QString& pad) {
    QString p = pad;
    p.replace(u'\\', u'/');
    if (p.startsWith(u'/') || (p.size() > 1 && p.at(1) == u':')) return false;
    for (const QString& deel : p.split(u'/'))
        if (deel == u"..") return false;
    return true;
}

namespace {

bool BackupHeeftLink(const QString& map) {
    QDirIterator it(map, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileInfo().isSymLink()) return true;
    }
    return false;
}

}  // namespace

QStringList DataMappen() {
    return {QStringLiteral("Comps"),   QStringLiteral("Zittingen"), QStringLiteral("TLMspelers"),
            QStringLiteral("GBopmAlg"), QStringLiteral("Logos"),    QStringLiteral("Rankings"),
            kBackupPlinto,              QStringLiteral("Stepbridge")};
}
QStringList InstellingBestanden() {
    return {QStringLiteral("Primset.ini"), QStringLiteral("Slems.ini"), QStringLiteral("Seatini.ini")};
}
QStringList VerwijderdeItems() {
    return {QStringLiteral("Plinto/*.exe"), QStringLiteral("Plinto/SEED.txt"), QStringLiteral("Plinto/TLMpli.ini"),
            QStringLiteral("Plinto/PliIndelen.bat")};
}

QStringList ToonBackups(const Staat& st) {
    QFileInfoList items = QDir(st.BackupStandaardMap).entryInfoList(QDir::Files | QDir::Hidden);
    std::vector<std::pair<QString, QString>> sleutels;
    for (const QFileInfo& i : items)
        sleutels.emplace_back(i.lastModified().toString(QStringLiteral("yyyy-MM-ddhh:mm:ss")), i.fileName());
    std::sort(sleutels.begin(), sleutels.end());
    QStringList namen;
    for (const auto& s : sleutels) namen << s.second;
    return namen;
}

QString ArchiefNaam(const QString& naam) { return naam.right(4) == u".zip" ? naam : naam + QStringLiteral(".zip"); }

Uitkomst MaakBackup(Staat& st, const QString& naam) {
    if (naam.trimmed().isEmpty()) {
        st.meldingen().waarschuwing(QStringLiteral("U moet eerst een naam opgeven."), kBackupTitel);
        return Uitkomst::Geweigerd;
    }
    const QString bestand = ArchiefNaam(naam);
    if (!BackupNaamGoed(bestand)) {
        BackupWeiger(st, naam);
        return Uitkomst::Geweigerd;
    }
    if (!modAlgemeen::MaakMapAlsNodig(st.BackupStandaardMap)) {
        st.meldingen().waarschuwing(QStringLiteral("De map '") + st.BackupStandaardMap +
                                        QStringLiteral("' kan niet gemaakt worden."),
                                    kBackupTitel);
        return Uitkomst::Mislukt;
    }
    const QString z = QDir(st.BackupStandaardMap).filePath(bestand);
    if (QFileInfo::exists(z) &&
        !st.meldingen().vraagVerwijderen(QStringLiteral("Deze Backup-naam bestaat al.\r\n\r\nOverschrijven Ja/Nee?"),
                                         kBackupTitel, tlm::MeldingSoort::Vraag, tlm::VerliesKnoppen::OKAnnuleren))
        return Uitkomst::Geannuleerd;

    // The archive is made in a work folder of its own beside its place (7za writes it there,
    // and rewrites it through a file of its own at each addition), and moved into its place in
    // one step when it is whole: a kill at any moment leaves the earlier backup of that name,
    // or the new one. What a backup cut off left there goes first (once its program no longer runs).
    static_cast<void>(tlm::MaakOnderbrokenOpslagenAf({st.BackupStandaardMap}));
    QByteArray sjabloon = platform::TijdelijkSjabloon(st.BackupStandaardMap, bestand);
    if (QString reden; !platform::MaakNieuweMap(sjabloon, &reden)) {
        st.meldingen().waarschuwing(QStringLiteral("De backup '") + naam + QStringLiteral("' is NIET gemaakt.\r\nIn de map '") +
                                        st.BackupStandaardMap + QStringLiteral("' kan niet geschreven worden: ") + reden,
                                    kBackupTitel);
        return Uitkomst::Mislukt;
    }
    const QString werk = QFile::decodeName(sjabloon);
    const QString nieuw = QDir(werk).filePath(bestand);
    const auto ruimOp = [&](QString* wisFout) { return platform::VerwijderMapBoom(werk, st.BackupStandaardMap, wisFout); };
    const auto mislukt = [&](const QString& reden) {
        // The half-made archive goes; one that cannot go is named.
        QString wisFout;
        const bool weg = ruimOp(&wisFout);
        st.meldingen().waarschuwing(QStringLiteral("De backup '") + naam + QStringLiteral("' is NIET gemaakt.\r\n") +
                                        reden + QStringLiteral("\r\n\r\nEen bestaande backup met die naam is bewaard.") +
                                        (weg ? QString() : QStringLiteral("\r\n") + wisFout),
                                    kBackupTitel);
        return Uitkomst::Mislukt;
    };
    bool plinto = false;
    for (const QString& item : InstellingBestanden() + DataMappen()) {
        if (!QFileInfo::exists(QDir(st.ProgrammaMap).filePath(item))) continue;  // nothing to save
        const BackupZipRun r = BackupZip(st, {QStringLiteral("a"), QStringLiteral("-tzip"), nieuw, item}, st.ProgrammaMap);
        if (!r.gelukt) return mislukt(r.uitvoer);
        plinto = plinto || item == kBackupPlinto;
    }
    if (!QFileInfo::exists(nieuw)) return mislukt(QStringLiteral("Er zijn geen gegevens om op te slaan."));
    if (plinto)
        for (const QString& item : VerwijderdeItems()) {
            // The names come from Windows: "seed.txt" and "Plinto.EXE" go as well ("-ssc-").
            const BackupZipRun r = BackupZip(
                st, {QStringLiteral("d"), nieuw, item, QStringLiteral("-r"), QStringLiteral("-ssc-")}, st.ProgrammaMap);
            if (!r.gelukt) return mislukt(r.uitvoer);
        }
    if (!BackupVerplaats(nieuw, z)) return mislukt(QStringLiteral("Het archief kan niet op zijn plaats gezet worden."));
    static_cast<void>(ruimOp(nullptr));   // empty now; one left is cleared at the next backup

    st.meldingen().informatie(QStringLiteral("De backup '") + naam +
                                  QStringLiteral("' is gemaakt en bevindt zich in de map '") + st.BackupStandaardMap +
                                  u'\'',
                              kBackupTitel);
    if (!modAlgemeen::SchrijfLaatsteBackup(st, naam))
        st.meldingen().waarschuwing(QStringLiteral("LaBU.txt kan niet geschreven worden."), kBackupTitel);
    modAlgemeen::ToonLaatsteBackup(st);
    return Uitkomst::Gelukt;
}

Uitkomst ZetBackupTerug(Staat& st, const QString& naam) {
    if (naam.trimmed().isEmpty()) {
        st.meldingen().waarschuwing(QStringLiteral("U hebt nog geen zip-bestand gekozen!"), kBackupTitel);
        return Uitkomst::Geweigerd;
    }
    if (!BackupNaamGoed(naam)) {
        BackupWeiger(st, naam);
        return Uitkomst::Geweigerd;
    }
    if (!st.meldingen().vraagVerwijderen(
            QStringLiteral("ALLE bestaande bridge-data in de huidige TLM worden verwijderd!\r\n\r\nDoorgaan?"),
            kBackupTitel, tlm::MeldingSoort::Vraag, tlm::VerliesKnoppen::OKAnnuleren))
        return Uitkomst::Geannuleerd;

    const QString A = st.ProgrammaMap;
    const QString archief = QDir(st.BackupStandaardMap).filePath(naam);
    // The restore works in a folder of its own in the club folder, with a note that every
    // start reads first (common/Terugzetting.h): a power cut at any moment leaves the club as
    // it was or as the backup holds it, and the next start says which.
    const QString werk = tlm::NieuweTerugzetMap(A);
    // The work folder goes when the restore ends; one that cannot go is said, naming it.
    const auto ruimWerkOp = [&] {
        QString wisFout;
        if (!QFileInfo::exists(werk) || modDeleteDir::VerwijderMapBoom(werk, A, &wisFout)) return;
        st.meldingen().waarschuwing(QStringLiteral("De werkmap '") + QDir::toNativeSeparators(werk) +
                                        QStringLiteral("' kan niet worden verwijderd: ") + wisFout,
                                    kBackupTitel);
    };
    const auto mislukt = [&](const QString& reden) {
        ruimWerkOp();
        st.meldingen().waarschuwing(QStringLiteral("De backup '") + naam + QStringLiteral("' is NIET teruggezet.\r\n") +
                                        reden + QStringLiteral("\r\n\r\nDe bestaande gegevens zijn bewaard."),
                                    kBackupTitel);
        return Uitkomst::Mislukt;
    };
    if (!QFileInfo(archief).isFile()) return mislukt(QStringLiteral("Het gekozen ZIP-bestand is er niet."));
    QString fout;
    const auto inhoud = BackupInhoud(st, archief, fout);
    if (!inhoud) return mislukt(fout);
    for (const QString& p : *inhoud)
        if (!PadVeilig(p))
            return mislukt(QStringLiteral("Het ZIP-bestand bevat een pad buiten de programmamap: '") + p + u'\'');

    // Only the known items are taken from the archive.
    const QString uit = QDir(werk).filePath(QStringLiteral("nieuw"));
    if (!tlm::BeginTerugzetting(werk, naam, &fout))
        return mislukt(QStringLiteral("Er kan geen werkmap gemaakt worden.\r\n") + fout);
    QStringList args{QStringLiteral("x"), archief, QStringLiteral("-aoa"), QStringLiteral("-y"),
                     QStringLiteral("-o") + uit};
    for (const QString& m : DataMappen()) args << m;
    args += InstellingBestanden();
    const BackupZipRun r = BackupZip(st, args, A, 1);
    if (!r.gelukt) return mislukt(QStringLiteral("Het gekozen ZIP-bestand kan niet ge-unzipped worden!\r\n") + r.uitvoer);
    if (BackupHeeftLink(uit)) return mislukt(QStringLiteral("Het ZIP-bestand bevat verwijzingen (links)."));

    // Played sessions the backup does not hold as they are now are named before they go.
    if (const QStringList verloren = BackupVerlorenZittingen(A, uit); !verloren.isEmpty()) {
        QString lijst;
        for (const QString& v : verloren) lijst += QStringLiteral("   ") + v + QStringLiteral("\r\n");
        if (!st.meldingen().vraagVerwijderen(QStringLiteral("Deze zittingen hebben contracten of een uitslag die niet zo in de "
                                                            "backup staan; die gaan bij het terugzetten verloren:\r\n\r\n") +
                                                 lijst + QStringLiteral("\r\nWilt u de backup toch terugzetten?"),
                                             kBackupTitel)) {
            ruimWerkOp();
            return Uitkomst::Geannuleerd;
        }
    }

    // What the restore moves: the club's items aside (Plinto's own folders but its schemas),
    // the backup's into their places; Plinto is merged into what was kept of it.
    tlm::Terugzetting t;
    t.backup = naam;
    QStringList weg;
    for (const QString& m : DataMappen())
        if (m != kBackupPlinto) weg << m;
    weg += InstellingBestanden();
    for (const QString& item : weg) {
        const QString van = QDir(uit).filePath(item);
        if (QFileInfo::exists(van)) t.nieuw << item;
    }
    const QDir plintoMap(tlm::PadIn(A, kBackupPlinto));
    if (plintoMap.exists())
        for (const QString& sub : plintoMap.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
            if (sub != u"Schema") weg << kBackupPlinto + u'/' + sub;
    for (const QString& item : weg) {
        const QString van = QDir(A).filePath(item);
        if (QFileInfo::exists(van) || QFileInfo(van).isSymLink()) t.oud << item;
    }
    if (QFileInfo(QDir(uit).filePath(kBackupPlinto)).isDir()) t.samen << kBackupPlinto;
    if (!tlm::LegTerugzettingVast(werk, t, &fout)) return mislukt(fout);
    tlm::Overname overname = tlm::Overname::Geen;
    const bool voltooid = tlm::VoltooiTerugzetting(A, werk, t, &fout, &overname);
    // A start elsewhere (the other computer of a shared club) took the restore for one cut off
    // and finished or undid it meanwhile: the club is as it left it, and nothing is put back.
    const QString elders = QStringLiteral("Een programma dat intussen op de club startte (op een andere computer) nam het "
                                          "terugzetten voor een onderbroken terugzetting en heeft het ");
    if (overname == tlm::Overname::Teruggedraaid)
        return mislukt(elders + QStringLiteral("teruggedraaid."));
    if (overname == tlm::Overname::Onduidelijk) {
        st.meldingen().waarschuwing(QStringLiteral("De backup '") + naam + QStringLiteral("' is mogelijk maar voor een deel teruggezet.\r\n") + elders +
                                        QStringLiteral("overgenomen; de club houdt nu gegevens van de backup en van de bestaande "
                                                       "club. Start het programma opnieuw en controleer de gegevens."),
                                    kBackupTitel);
        return Uitkomst::Mislukt;
    }
    if (!voltooid && overname == tlm::Overname::Geen) {
        // What moved goes back; what cannot is named, and the work folder that holds it then
        // stays (a failed restore never loses the data it would have replaced).
        QStringList nietTerug;
        if (tlm::ZetTerugzettingTerug(A, werk, t, &nietTerug)) return mislukt(fout);
        st.meldingen().waarschuwing(QStringLiteral("De backup '") + naam + QStringLiteral("' is NIET teruggezet.\r\n") + fout +
                                        QStringLiteral("\r\n\r\nNiet alles kon worden teruggezet zoals het was:\r\n") +
                                        nietTerug.join(QStringLiteral("\r\n")) +
                                        QStringLiteral("\r\nDe bestaande gegevens staan nog in de werkmap '") +
                                        QDir::toNativeSeparators(werk) + QStringLiteral("'."),
                                    kBackupTitel);
        return Uitkomst::Mislukt;
    }

    // Said before the program ends, as after a backup made.
    if (!modAlgemeen::SchrijfLaatsteBackup(st, naam))
        st.meldingen().waarschuwing(QStringLiteral("LaBU.txt kan niet geschreven worden."), kBackupTitel);
    st.meldingen().informatie(QStringLiteral("De backup '") + naam + QStringLiteral("' is teruggezet!\r\n\r\n") +
                                  (overname == tlm::Overname::Afgemaakt ? elders + QStringLiteral("afgemaakt.\r\n\r\n") : QString()) +
                                  QStringLiteral("Het programma wordt nu beeindigd en moet opnieuw gestart worden."),
                              kBackupTitel);
    return Uitkomst::Gelukt;
}

Uitkomst VerwijderBackup(Staat& st, const QString& naam) {
    if (!st.meldingen().vraagVerwijderen(QStringLiteral("Weet u zeker dat backup '") + naam +
                                             QStringLiteral("' verwijderd mag worden?"),
                                         QString(), tlm::MeldingSoort::Informatie, tlm::VerliesKnoppen::OKAnnuleren))
        return Uitkomst::Geannuleerd;
    const QString pad = QDir(st.BackupStandaardMap).filePath(naam);
    if (!BackupNaamGoed(naam) || !QFileInfo(pad).isFile()) {
        st.meldingen().waarschuwing(QStringLiteral("Backup ") + naam +
                                    QStringLiteral(" bestaat niet in deze standaardmap."));
        return Uitkomst::Mislukt;
    }
    QString fout;
    if (!tlm::VerwijderBestand(pad, &fout)) {
        st.meldingen().waarschuwing(QStringLiteral("Backup '") + naam + QStringLiteral("' is niet verwijderd.\r\n") + fout,
                                    kBackupTitel);
        return Uitkomst::Mislukt;
    }
    st.meldingen().informatie(QStringLiteral("Backup '") + naam + QStringLiteral("' is verwijderd."), kBackupTitel);
    return Uitkomst::Gelukt;
}

}  // namespace modBackup
