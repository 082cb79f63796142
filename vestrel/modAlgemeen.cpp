#include "modAlgemeen.h"

#include "Spelnummers.h"

#include "Spelschrijvers.h"

#include "Bestanden.h"
#include "Kaartnotatie.h"
#include "Getallen.h"
#include "Clubmappen.h"
#include "MappenIni.h"
#include "Merken.h"
#include "Mapverwijderen.h"
#include "Bestandskenmerk.h"
#include "Samenschrijven.h"
#include "Houder.h"
#include "Staat.h"
#include "modLeesNBBzittingen.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace modAlgemeen {

namespace {

const QString kAlgCrLf = QStringLiteral("\r\n");

// Makes every entry below `map` removable (the old program cleared the attributes first).
void MaakSchrijfbaar(const QString& map) {
    const auto rechten = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    QFile::setPermissions(map, QFile::permissions(map) | rechten);
    QDirIterator it(map, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo fi(it.next());
        if (fi.isSymLink()) continue;
        QFile::setPermissions(fi.filePath(), QFile::permissions(fi.filePath()) | rechten);
    }
}

// Removes the run's unpack folder `map` with all that came out of a backup. True when it is gone.
bool VerwijderTempMap(const QString& map, QString* fout) {
    if (QFileInfo(map).isDir() && !QFileInfo(map).isSymLink()) MaakSchrijfbaar(map);
    // Whether it worked is seen from what is left.
    static_cast<void>(platform::VerwijderMapBoom(map, QFileInfo(map).path(), fout));
    return !QFileInfo::exists(map) && !QFileInfo(map).isSymLink();
}

}  // namespace

bool LeesMapInstellingen(Staat& st, const QString& programmaMap) {
    // A copied or moved club is said, and a folder of another computer, once; the read-only
    // mark on the club folder too, where the program unpacks a backup and keeps its deal files.
    const auto m = tlm::LeesClubMappenIni(programmaMap, QString::fromLatin1(kOntwikkelMap), st.melding(), {},
                                          [](const tlm::MappenIni& m) { return std::vector<tlm::Schrijfmap>{{m.TLMMAP, {}}}; });
    if (!m) return false;
    st.DataMap = m->TLMMAP;
    while (st.DataMap.size() > 1 && (st.DataMap.endsWith(u'/') || st.DataMap.endsWith(u'\\'))) st.DataMap.chop(1);
    if (st.DataMap.isEmpty() || !tlm::BestaatMap(st.DataMap)) {
        st.waarschuwing(QStringLiteral("In Mappen.ini staat geen bestaande map bij 'TLMMAP='.") + kAlgCrLf +
                        QStringLiteral("Start dit programma vanuit Talmoro."));
        return false;
    }
    st.DataMap = tlm::ZoekPad(st.DataMap);
    // The backup is unpacked into a folder of this run's own, made at the fetch: a fixed
    // folder in the club would be emptied by a Vestrel on the other computer while this one
    // reads from it. The "TempHV" an earlier version left there is left alone for the same
    // reason.
    st.TempMap.clear();
    // The unpack folders that killed runs of this program left in this computer's folder of
    // temporary files.
    tlm::RuimAchtergelatenWerkmappenOp(QStringLiteral(".vestrel.~tlm"), [](const QString& pad) { static_cast<void>(VerwijderTempMap(pad, nullptr)); });
    return true;
}

bool LeegTempMap(Staat& st) {
    const QString map = st.EigenTempMap;
    if (map.isEmpty()) return true;
    QString fout;
    if (!VerwijderTempMap(map, &fout)) {
        st.waarschuwing(QStringLiteral("De map '") + map + QStringLiteral("' kan niet worden leeggemaakt.") + kAlgCrLf +
                        fout + kAlgCrLf + QStringLiteral("Er is geen backup opgehaald."));
        return false;
    }
    st.EigenTempMap.clear();
    return true;
}

namespace {

// A new unpack folder of this run's own in this computer's folder of temporary files.
bool MaakEigenTempMap(Staat& st, QString* fout) {
    const QString tijdelijk = QDir::tempPath();
    if (tijdelijk.isEmpty() || !QFileInfo(tijdelijk).isDir()) {
        *fout = QStringLiteral("Er is geen map voor tijdelijke bestanden (TMPDIR='") + qEnvironmentVariable("TMPDIR") +
                QStringLiteral("').");
        return false;
    }
    QByteArray sjabloon = platform::TijdelijkSjabloon(tijdelijk, QStringLiteral("vestrel"));
    if (!platform::MaakNieuweMap(sjabloon, fout)) {
        *fout = QStringLiteral("In de map '") + QDir::toNativeSeparators(tijdelijk) +
                QStringLiteral("' kan geen map worden gemaakt om de backup uit te pakken: ") + *fout;
        return false;
    }
    st.EigenTempMap = QFile::decodeName(sjabloon);
    st.TempMap = st.EigenTempMap;
    return true;
}

}  // namespace

void PakBackupUit(Staat& st) {
    st.BackupStatus = 0;
    if (!LeegTempMap(st)) {
        st.BackupStatus = 1;
        return;
    }
    QString mapfout;
    if (!MaakEigenTempMap(st, &mapfout)) {
        st.waarschuwing(mapfout + kAlgCrLf + kAlgCrLf + QStringLiteral("Er is geen backup opgehaald."));
        st.BackupStatus = 1;
        return;
    }
    // Flat ("e"), overwriting without a question, into the run's folder; the fixed password
    // keeps the archiver from asking for one, and it reads no input.
    const QStringList argumenten{QStringLiteral("e"), st.BackupZip, QStringLiteral("-aoa"),
                                 QStringLiteral("-o") + st.TempMap, QStringLiteral("-y"),
                                 QStringLiteral("-pVestrelGeenWachtwoord")};
    const auto r = st.processen->startMetTijdslimiet(st.ArchiverPad, argumenten, st.DataMap, st.ArchiverTijdslimietMs);
    if (!r.gestart || r.tijdOm) {
        st.waarschuwing(QStringLiteral("Er is een unzip-fout of het bestand '7za.exe' ontbreekt in de map van Halvisto.") +
                        kAlgCrLf + QStringLiteral("U kunt niet verder met het ophalen van een backup.") + kAlgCrLf);
        st.BackupStatus = 1;
        return;
    }
    // The archiver's code 2 and above: the archive is damaged or no zip file; what came out of
    // it is not read as a backup.
    if (r.exitCode >= 2) {
        // What stays behind is said there; nothing of it is read as a backup in any case.
        static_cast<void>(LeegTempMap(st));
        st.waarschuwing(QStringLiteral("De backup '") + QDir::toNativeSeparators(st.BackupZip) +
                        QStringLiteral("' kan niet (helemaal) worden uitgepakt: het bestand is beschadigd of is geen "
                                       "zip-bestand.") +
                        kAlgCrLf + QStringLiteral("Kies een andere backup.") + kAlgCrLf);
        st.BackupStatus = 1;
    }
}

bool HaalBackupOp(Staat& st, const QString& zip) {
    st.BackupStatus = 0;
    modLeesNBBzittingen::SluitVerbindingen(st);
    st.BackupMap.clear();
    st.ZittingLijst.clear();
    st.BackupZip = QFileInfo(zip).absoluteFilePath();
    st.BackupZipNaam = QFileInfo(zip).fileName();
    PakBackupUit(st);
    if (st.BackupStatus == 1) return false;
    if (!tlm::BestaatBestand(st.TempMap + QStringLiteral("/Index.dat"))) {
        st.waarschuwing(QStringLiteral("In deze backup ontbreekt het bestand 'Index.dat', kies een andere backup!"));
        st.BackupStatus = 1;
        return false;
    }
    st.BackupMap = st.TempMap;
    st.IndexVerbinding.reset();
    st.IndexBestand = tlm::PadIn(st.BackupMap, QStringLiteral("Index.dat"));
    st.LedenBestand = tlm::PadIn(st.BackupMap, QStringLiteral("Members.mdb"));
    modLeesNBBzittingen::LeesZittingenIndex(st);
    return st.BackupStatus == 0;
}

void VerwerkSpelnrs(Staat& st, const QString& tekst) {
    const tlm::Spelnummerkeuze k = tlm::LeesSpelnummers(tekst, st.TotaalSpellen);
    st.GekozenSpellen = k.gekozen;
    // What was typed but is not used is said.
    const QString overgeslagen = tlm::OvergeslagenRegels(k);
    if (k.gekozen.isEmpty())
        st.waarschuwing(QStringLiteral("Geen geldige spelnummers opgegeven!") +
                        (overgeslagen.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + overgeslagen));
    else if (!overgeslagen.isEmpty())
        st.waarschuwing(QStringLiteral("Niet alle opgegeven spelnummers worden gebruikt:\r\n\r\n") + overgeslagen);
}

QList<int> GekozenSpelLijst(const QString& gekozen) {
    QList<int> spellen;
    for (const QString& d : gekozen.split(u'-', Qt::SkipEmptyParts)) spellen << d.toInt();
    return spellen;
}

QString HaalGeverTekstEngels(int spel) { return tlm::GeverKwetsbaarEN(spel); }

QString PBNbestandsnaam(const QString& zittingEntry, const QString& lijnEntry, const QString& extensie) {
    const QString L = lijnEntry.left(1);
    const QString e = zittingEntry.left(50).trimmed();
    QString naam;
    if (!e.startsWith(u'-')) {
        const QString ronde = e.section(u' ', 0, 0);
        const QString r = e.mid(ronde.size()).trimmed();
        const QString zitting = r.section(u' ', 0, 0);
        const QString comp = r.mid(zitting.size()).trimmed().left(20).trimmed();
        naam = comp + QStringLiteral("_Ro") + ronde + QStringLiteral("_Zi") + zitting + QStringLiteral("_Lijn") + L + u'.' + extensie;
    } else {
        naam = e.mid(19).trimmed() + QStringLiteral("_Lijn") + L + u'.' + extensie;
    }
    for (QChar& c : naam)
        if (QStringLiteral("\\/?:*><|\"").contains(c) || c.unicode() < 0x20 || c.unicode() == 0x7F) c = u'_';
    return tlm::IsEnkeleNaam(naam) ? naam : QString();
}

void BewaarPBN(Staat& st) {
    st.BackupStatus = 0;
    const QString tekst = tlm::modConvertToPBN::MaakPBNtekst(st.SpelverdelingTabel);
    const QString map = st.DataMap + QStringLiteral("/BridgeZK/BigDeal/Spelverdeling_UitZittingen");
    const QString lijn = st.LijnLijst.value(st.HuidigeLijn - 1);
    const QString naam = PBNbestandsnaam(st.ZittingTekst, lijn, QStringLiteral("pbn"));
    QString fout;
    const bool mapGemaakt = !naam.isEmpty() && tlm::MaakMap(map, &fout);
    if (!mapGemaakt || !tlm::SchrijfAtomair(map + u'/' + naam, tlm::CodeerCp1252(tekst + kAlgCrLf), &fout)) {
        // a file that could not be written is named with the reason
        if (mapGemaakt)
            fout = QStringLiteral("Het bestand '") + QDir::toNativeSeparators(map + u'/' + naam) +
                   QStringLiteral("' kan niet worden geschreven: ") + fout;
        st.BackupStatus = 1;
        st.informatie(QStringLiteral("Er is een probleem met het opslaan van de spelverdeling.") + kAlgCrLf + kAlgCrLf +
                      QStringLiteral("Deze aktie wordt afgebroken!") + kAlgCrLf + kAlgCrLf + fout);
        return;
    }
    st.informatie(kAlgCrLf + QStringLiteral("De spelverdelingen van lijn ") + lijn.left(1) + QStringLiteral(" zijn opgeslagen.") +
                  kAlgCrLf + kAlgCrLf + QStringLiteral("in bestand: '") + naam + u'\'' + kAlgCrLf + kAlgCrLf +
                  QStringLiteral("in de map:  '") + map + u'\'');
}

}  // namespace modAlgemeen

namespace vestrel {

Staat::~Staat() {
    // The databases in the unpack folder are closed before it goes; nothing is said any more.
    modLeesNBBzittingen::SluitVerbindingen(*this);
    if (!EigenTempMap.isEmpty()) static_cast<void>(modAlgemeen::VerwijderTempMap(EigenTempMap, nullptr));
}

}  // namespace vestrel
