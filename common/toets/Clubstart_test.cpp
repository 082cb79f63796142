// Every program that reads Mappen.ini or writes in the club, started as a club starts it (its
// own binary, on a copy of the demo club), on the clubs a new user meets: one table, whose rows
// are the clubs and whose cells say what each program must do there (no box, one box naming
// the file, the folder or both club folders) and which files must stay as they were. Each row
// also checks that the program read and wrote nothing outside the club it was started for: the
// folders beside it (an old copy of the club) are watched for any opening, read or change.
// Then the folders a program opens to write in, and the clearing of what a killed save left.
#include "Clubstart_rijen.h"
#include "Programmastart.h"
#include "Toetsbestanden.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace clubstart_test {

using tlm::toets::ClubStand;
using tlm::toets::StandVerschil;

// A program, and what it writes in the club: the table's columns.
struct Programma {
    const char* naam;
    bool leestMappenIni;
    bool zkArgumenten;   // started as the main program starts the deal exporter
    bool inClubmap;      // writes files directly in the club folder (so the folder's own mark stops it)
    const char* clubWat; // how its box names the club folder
    // A file below the club that it writes, and how its box names where it lies; `eigenInhoud`
    // makes it when the demo does not hold it. None: it writes no file there by name.
    const char* eigen;
    const char* eigenWat;
    const char* eigenInhoud;
    // How its box names what it cannot save in a club copied from a CD (every file with the
    // mark), and a file it names there; none: it writes no file the demo holds.
    const char* cdWat;
    const char* cdBestand;
    // The lock of its one running copy ("talmoro"); none: it may run more than once.
    const char* slot;
    // It writes shared files of the club from memory, and holds a lock in the club folder that
    // keeps a copy on another computer out.
    bool clubslot = false;
};

void PrintTo(const Programma& p, std::ostream* os) { *os << p.naam; }

const Programma kProgrammas[] = {
    {"Talmoro", false, false, true, "de clubmap", "TLM.ini", "de clubmap", nullptr, "de clubmap", "Mappen.ini", "talmoro"},
    {"Rosterix", true, false, true, "de clubmap", "TLMspelers/TLMspelers.txt", "de clubmap", nullptr, "de clubmap",
     "TLMspelers.txt", "rosterix", true},
    {"Seatora", true, false, true, "de clubmap", "Zittingen/Demo dinsdag/Zitdata.txt", "de zitting 'Demo dinsdag'", nullptr,
     "de zitting 'Demo dinsdag'", "Spelers.txt", "seatora", true},
    {"Ranking", true, false, true, "de clubmap", "Ranks.ini", "de clubmap", nullptr, "de clubmap", "Ranks.ini", "ranking", true},
    {"Primavo", true, false, true, "de clubmap", "Primset.ini", "de clubmap", "OPT1=1\r\n", nullptr, nullptr, "primavo", true},
    {"Grandelo", true, false, true, "de clubmap", "Slems.ini", "de clubmap", nullptr, "de clubmap", "Slems.ini", "grandelo", true},
    {"TLMpublish", true, false, true, "de clubmap", "TLMpubl.ini", "de clubmap", "SECONDEN=10\r\n", nullptr, nullptr, "tlmpublish", true},
    {"Webkalo", true, false, false, "de clubmap", "AfmeldSiteScript/dinsdag-avond/dinsdag-avond.ini", "de clubmap", nullptr,
     "de clubmap", "IniKop.ini", "webkalo"},
    {"ZKexporter", true, true, true, "de clubmap", "Zittingen/Demo dinsdag/Spelverd/SPVD-A.txt", "de zitting 'Demo dinsdag'",
     nullptr, "de clubmap", "ZKD.ini", "zkexporter"},
    {"QuadriloNBB4", true, false, true, "de clubmap", "VTalgdata.ini", "de clubmap", nullptr, "de clubmap", "VTalgdata.ini", nullptr},
    {"Vestrel-ZOD28", true, false, true, "de clubmap", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"Absentfetch", true, false, true, "de clubmap", "Quellor.ini", "de clubmap", nullptr, "de clubmap", "Quellor.ini", nullptr},
    {"Absentor", false, false, true, "de afmeldlijsten", "Afmeldlijsten/Demo dinsdag.TLMafm", "de afmeldlijsten", nullptr,
     "de afmeldlijsten", "Quellor.ini", "absentor"},
};

// Where a row's program starts: the club, an old copy of it when the row has one, and the
// folders beside the club that the program must leave alone.
struct Opzet {
    QString map;      // the row's own folder, outside every club
    QString club;     // the club the program is started for
    QString oud;      // the club it was copied from, when it is still there
    QStringList bewaakt;  // folders outside the club that are watched
    QStringList vast;     // files below the club (relative) with the mark: they stay byte for byte, marked
    QStringList onveranderd;  // files below the club (relative) that stay byte for byte
    QProcessEnvironment extra;
    QStringList zonder;   // names taken out of the environment
    // A lock the row left where the program looks for it, and its bytes: the start must not
    // be stopped by it, and takes it over or clears it.
    QString slot;
    QByteArray slotBytes;
};

// What a program must do on a row.
struct Verwacht {
    std::vector<QStringList> boxen;  // each box in order, with the texts it holds
    bool vastAantal = true;          // false: other boxes may come too (their own notices)
    QStringList nooit;               // texts no box may hold
    bool eindigt = false;
    bool heleClubVast = false;       // every file of the club stays byte for byte (new ones may come)
    bool niksNieuwInClub = false;    // nothing new directly in the club folder
    QStringList inMappenIni;         // lines the club's Mappen.ini holds after the start
};

QString N(const QString& pad) { return QDir::toNativeSeparators(pad); }

// The demo club copied into `club`, with the computer's register naming its Documents folder
// inside it (the folder the main program would find there).
void MaakClub(const QString& club) {
    tlm::toets::KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), club);
    QDir().mkpath(club + QStringLiteral("/Documenten"));
    QFile reg(club + QStringLiteral("/registry.ini"));
    ASSERT_TRUE(reg.open(QIODevice::WriteOnly));
    reg.write("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders\\Personal=");
    reg.write((club + QStringLiteral("/Documenten\n")).toUtf8());
}

// Mappen.ini of the demo with every folder the main program writes as an absolute path under
// `basis`, as it writes the file where it last ran, in `bytes` (the file's encoding).
void SchrijfMappenIni(const QString& club, const QString& basis, const std::function<QByteArray(const QString&)>& bytes) {
    QFile in(club + QStringLiteral("/Mappen.ini"));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QStringList regels = QString::fromLatin1(in.readAll()).split(QStringLiteral("\r\n"));
    in.close();
    const QStringList mappen = {"TLMmap=", "ZITmap=", "SpeMap=", "COMMAP=", "ADMMap=", "INDmap=", "WINMAP=", "TLMPDF="};
    for (QString& r : regels)
        for (const QString& m : mappen)
            if (r.startsWith(m)) {
                const QString w = r.mid(m.size());
                r = m + (w == u"." ? basis : basis + (basis.contains(u'\\') ? u'\\' : u'/') + w);
            }
    QFile uit(club + QStringLiteral("/Mappen.ini"));
    ASSERT_TRUE(uit.open(QIODevice::WriteOnly | QIODevice::Truncate));
    uit.write(bytes(regels.join(QStringLiteral("\r\n"))));
}

QByteArray Latijn1MetVraagteken(const QString& t) {
    QByteArray b;
    for (const QChar c : t) b += c.unicode() < 256 ? static_cast<char>(c.unicode()) : '?';
    return b;
}

void Markeer(const QString& pad, mode_t rechten) { ASSERT_EQ(::chmod(QFile::encodeName(pad).constData(), rechten), 0) << pad.toStdString(); }

// The read-only mark as the suite holds it: no write bit for anyone.
bool HeeftKenmerk(const QString& pad) {
    return (QFileInfo(pad).permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)) == 0;
}

void MaakBestand(const QString& pad, const QByteArray& inhoud) {
    QDir().mkpath(QFileInfo(pad).path());
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << pad.toStdString();
    f.write(inhoud);
}

// Foreign files with the read-only mark in `map` (relative to the club), which no program
// writes: they must stay, and no box may name them.
void VreemdeBestanden(Opzet& o, const QString& map, const QStringList& namen) {
    for (const QString& n : namen) {
        const QString rel = map.isEmpty() ? n : map + u'/' + n;
        const QString pad = o.club + u'/' + rel;
        if (!QFileInfo::exists(pad)) MaakBestand(pad, "van een ander programma\r\n");
        Markeer(pad, 0444);
        o.vast << rel;
    }
}

// The boxes of the read-only mark: what cannot be saved, named.
QStringList AlleenLezenBox(const QString& wat, const QString& naam) {
    return {QStringLiteral("Er kan niets worden opgeslagen in ") + wat + QStringLiteral(", want "),
            QStringLiteral("het kenmerk Alleen-lezen (zoals na kopiëren van een cd of een beveiligde stick)"), naam,
            QStringLiteral("haal dat kenmerk weg")};
}
// The box of one file with the mark (`pad` below the club): the file named as read-only, and
// its own properties (not its folder's) as the way forward.
QStringList EenBestandAlleenLezenBox(const QString& wat, const Opzet& o, const QString& pad) {
    return {QStringLiteral("Er kan niets worden opgeslagen in ") + wat + QStringLiteral(", want het bestand '") +
                QFileInfo(pad).fileName() +
                QStringLiteral("' heeft het kenmerk Alleen-lezen (zoals na kopiëren van een cd of een beveiligde stick);"),
            QStringLiteral("haal dat kenmerk weg (Verkenner, Eigenschappen van het bestand '") + N(o.club + u'/' + pad) +
                QStringLiteral("') en open het opnieuw")};
}
// The box of a copied or moved club: both folders named, and the way forward.
QStringList VerplaatstBox(const Opzet& o, const QString& genoemd, bool oudErNog) {
    return {QStringLiteral("Deze clubmap is gekopieerd of verplaatst: het bestand '") + N(o.club + QStringLiteral("/Mappen.ini")) +
                QStringLiteral("' noemt als clubmap '") + N(genoemd) + u'\'',
            oudErNog ? QStringLiteral("een andere map (de oude kopie)") : QStringLiteral("die er op deze computer niet is"),
            QStringLiteral("Dit programma werkt in de map waarvoor het is gestart, '") + N(o.club) +
                QStringLiteral("', en leest of schrijft niets in '") + N(genoemd) + u'\'',
            QStringLiteral("Start Talmoro in deze clubmap")};
}

// Texts that only a fault would put in a box of a club whose folders are fine.
const QStringList kMapfouten = {QStringLiteral("bestaat niet"), QStringLiteral("bestaan niet"), QStringLiteral("Alleen-lezen"),
                                QStringLiteral("gekopieerd of verplaatst"), QStringLiteral("ontbreekt")};

// One row of the table: how its club is made, and what each program must do on it.
struct Rij {
    const char* naam;
    std::function<void(Opzet&, const Programma&)> bereid;
    std::function<Verwacht(const Opzet&, const Programma&)> verwacht;
    // For a program that needs the main program to have run on the club first (a new club).
    bool eerstTalmoro = false;
    // The same program runs on the club first, on another computer (its own name, its own
    // folder of temporary files and process numbers), until the row's start has been seen.
    bool eerstAndereComputer = false;
    // The program runs with process numbers of its own, as every start on that computer does:
    // it gets number 1, as a killed program before it did.
    bool eigenProcesnummers = false;
};

// An empty club folder, on a computer whose home folder has a Documents folder or not; the
// system's Documents folder is then the home folder's.
void NieuweClub(Opzet& o, bool metDocuments) {
    QDir().mkpath(o.club);
    QDir().mkpath(o.map + QStringLiteral("/thuis"));
    if (metDocuments) QDir().mkpath(o.map + QStringLiteral("/thuis/Documents"));
    o.extra.insert(QStringLiteral("HOME"), o.map + QStringLiteral("/thuis"));
    o.zonder << QStringLiteral("XDG_CONFIG_HOME") << QStringLiteral("XDG_DOCUMENTS_DIR");
}

// The main program comes up as a first start does, with the one warning of an empty member
// file; every other program then starts on it without a word about its folders.
Verwacht NieuweClubVerwacht(const Opzet&, const Programma& p) {
    Verwacht v;
    v.nooit = kMapfouten;
    if (QLatin1StringView(p.naam) == QLatin1StringView("Talmoro")) {
        v.boxen = {{QStringLiteral("Het 'Spelerbestand' is nog leeg.\nU moet als eerste zorgen dat er minimaal 1 spelernaam "
                                   "bekend is. U kunt ook een BACKUP terugzetten.")}};
    } else {
        v.vastAantal = false;  // its own notices of a club without sessions
    }
    return v;
}

// This computer's name as the programs of the table know it (TLM_COMPUTERNAAM), and another's.
const char kDezeComputer[] = "clubpc";
const char kAndereComputer[] = "anderepc";

// The lock of the program's one running copy on this computer, where it looks for it: this
// user's folder of locks in the row's own folder of temporary files, named after the program
// and the club.
QString ProgrammaSlot(const Opzet& o, const Programma& p) {
    const QByteArray h = QCryptographicHash::hash(QFileInfo(o.club).canonicalFilePath().toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return o.map + QStringLiteral("/systeem/tlm-slots-%1/").arg(::getuid()) + QString::fromLatin1(p.slot) + u'-' +
           QString::fromLatin1(h) + QStringLiteral(".lock");
}

// A lock left by a program that ran before: its process, program and computer, `oud` seconds
// ago; `bytes` when given (empty, garbage).
void LaatSlot(Opzet& o, const QString& pad, const QByteArray& bytes, qint64 oud) {
    QDir().mkpath(QFileInfo(pad).path());
    ASSERT_TRUE(tlm::toets::SchrijfMetTijd(pad, bytes, oud)) << pad.toStdString();
    o.slot = pad;
    o.slotBytes = bytes;
}

QByteArray SlotVan(qint64 pid, const QString& programma, const char* computer) {
    return QByteArray::number(pid) + '\n' + programma.toUtf8() + '\n' + computer + '\n';
}

// A lock of the program's one running copy: none stops its start, and nothing is said.
Rij ProgrammaslotRij(const char* naam, const char* computer, qint64 oud, std::optional<QByteArray> bytes = std::nullopt) {
    return {naam,
            [=](Opzet& o, const Programma& p) {
                MaakClub(o.club);
                if (!p.slot) return;
                LaatSlot(o, ProgrammaSlot(o, p),
                         bytes ? *bytes : SlotVan(tlm::toets::GeeindigdProces(), QString::fromLatin1(p.naam), computer), oud);
            },
            [](const Opzet&, const Programma&) { return Verwacht{}; }};
}

// A lock of the session the seating program opens ("Demo dinsdag"), left by the main program.
const char kZittingSlot[] = "/Zittingen/Demo dinsdag/.TLMactief.lock";
Rij ZittingslotRij(const char* naam, const char* computer, qint64 oud, std::optional<QByteArray> bytes = std::nullopt) {
    return {naam,
            [=](Opzet& o, const Programma& p) {
                MaakClub(o.club);
                LaatSlot(o, o.club + QString::fromLatin1(kZittingSlot),
                         bytes ? *bytes : SlotVan(tlm::toets::GeeindigdProces(), QStringLiteral("Talmoro"), computer), oud);
                // Only the seating program opens the session at its start (and takes the lock
                // over); the others leave it as it is.
                if (QLatin1StringView(p.naam) != QLatin1StringView("Seatora")) {
                    o.onveranderd << QString::fromLatin1(kZittingSlot).mid(1);
                    o.slot.clear();
                }
            },
            [](const Opzet&, const Programma&) { return Verwacht{}; }};
}

// The start mark of process `pid` as the system gives it: the boot's id and the moment the
// process started (the 22nd field of its stat file).
QByteArray Procesmerk(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid)), boot(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    if (!stat.open(QIODevice::ReadOnly) || !boot.open(QIODevice::ReadOnly)) return {};
    const QByteArray st = stat.readAll();
    return boot.readAll().trimmed() + '/' + st.mid(st.lastIndexOf(')') + 2).split(' ').value(19);
}
QByteArray BootId() { return Procesmerk(::getpid()).split('/').value(0); }

// A lock as this version writes it: the holder's number, program, computer, a mark, its start
// mark and the folder it holds.
QByteArray NieuwSlot(qint64 pid, const QString& programma, const char* computer, const QByteArray& merk, const QString& map) {
    return SlotVan(pid, programma, computer) + "9f1c\n" + merk + '\n' + map.toUtf8() + '\n';
}

// The lock in the club of a program that writes the club's files from memory.
QString ClubSlot(const Opzet& o, const Programma& p) {
    return o.club + QStringLiteral("/.TLMgestart-") + QString::fromLatin1(p.slot) + QStringLiteral(".lock");
}

// A lock in the club of the program's one running copy that holds nothing (stale, or come
// with a copy): the program starts without a word and takes it over.
Rij ClubslotRij(const char* naam, std::function<QByteArray(const Opzet&, const Programma&)> bytes, qint64 oud) {
    return {naam,
            [=](Opzet& o, const Programma& p) {
                MaakClub(o.club);
                if (p.clubslot) LaatSlot(o, ClubSlot(o, p), bytes(o, p), oud);
            },
            [](const Opzet&, const Programma&) { return Verwacht{}; }};
}

// The lock of one running copy a killed program left under the number the next start gets.
Rij EigenNummerRij(const char* naam, bool metStartmerk) {
    Rij r{naam,
          [=](Opzet& o, const Programma& p) {
              MaakClub(o.club);
              if (!p.slot) return;
              const QString programma = QString::fromLatin1(p.naam);
              LaatSlot(o, ProgrammaSlot(o, p),
                       metStartmerk ? NieuwSlot(1, programma, kDezeComputer, BootId() + "/1", o.club)
                                    : SlotVan(1, programma, kDezeComputer),
                       30);
          },
          [](const Opzet&, const Programma&) { return Verwacht{}; }};
    r.eigenProcesnummers = true;
    return r;
}

// One club folder shared by two computers, "pc-zaal" and "pc-bar": the folder itself on a disk
// of its own ("<row>/schijf/club"), reached by each computer by its own path, "<row>/zaal/club"
// and "<row>/bar/club" (each a link to that disk, as a local drive on one and a network drive on
// the other), each computer with its own home and Documents folder. This machine stands for
// both: while one computer runs, the other's paths are put out of sight, as they are not on it.
QString GedeeldeClub(const Opzet& o) { return o.map + QStringLiteral("/schijf/club"); }
QString ClubVan(const Opzet& o, const char* pc) { return o.map + u'/' + QString::fromLatin1(pc) + QStringLiteral("/club"); }
QString ThuisVan(const Opzet& o, const char* pc) { return o.map + QStringLiteral("/thuis-") + QString::fromLatin1(pc); }
QString DocumentsVan(const Opzet& o, const char* pc) { return ThuisVan(o, pc) + QStringLiteral("/Documents"); }

void MaakGedeeldeClub(Opzet& o) {
    MaakClub(GedeeldeClub(o));
    // The register names no Documents folder: each computer's main program takes its user's.
    MaakBestand(GedeeldeClub(o) + QStringLiteral("/registry.ini"), "");
    for (const char* pc : {"zaal", "bar"}) {
        ASSERT_TRUE(QFile::link(o.map + QStringLiteral("/schijf"), o.map + u'/' + QString::fromLatin1(pc)));
        ASSERT_TRUE(QDir().mkpath(DocumentsVan(o, pc)));
    }
}

// The paths of computer `pc` (its path to the club, its home folder) out of sight, or back.
void ZichtbaarOp(const Opzet& o, const char* pc, bool zichtbaar) {
    const QString pad = o.map + u'/' + QString::fromLatin1(pc), thuis = ThuisVan(o, pc);
    for (const QString& p : {pad, thuis}) {
        const QString weg = QFileInfo(p).path() + QStringLiteral("/.weg-") + QFileInfo(p).fileName();
        const QString van = zichtbaar ? weg : p, naar = zichtbaar ? p : weg;
        if (QFileInfo(van).isSymLink() || QFileInfo::exists(van))
            ASSERT_EQ(::rename(QFile::encodeName(van).constData(), QFile::encodeName(naar).constData()), 0) << van.toStdString();
    }
}

// The environment of a start on computer `pc`: its name, its home folder (the Documents folder
// the main program takes), its own folder of temporary files.
void OpComputer(QProcessEnvironment& env, QStringList& zonder, const Opzet& o, const char* pc) {
    env.insert(QStringLiteral("TLM_COMPUTERNAAM"), QStringLiteral("pc-") + QString::fromLatin1(pc));
    env.insert(QStringLiteral("HOME"), ThuisVan(o, pc));
    zonder << QStringLiteral("XDG_CONFIG_HOME") << QStringLiteral("XDG_DOCUMENTS_DIR");
}

// The main program on computer `pc`, started by its own path to the club, until its window is
// up (it has written Mappen.ini then); then closed. It holds the session it hands over while it
// runs: it lets go of it as it closes.
void TalmoroOp(Opzet& o, const char* pc) {
    ZichtbaarOp(o, QLatin1StringView(pc) == QLatin1StringView("zaal") ? "bar" : "zaal", false);
    ZichtbaarOp(o, pc, true);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QStringList zonder;
    OpComputer(env, zonder, o, pc);
    for (const QString& z : zonder) env.remove(z);
    const QString systeem = o.map + QStringLiteral("/systeem-") + QString::fromLatin1(pc);
    env.insert(QStringLiteral("TMPDIR"), systeem);
    QDir().mkpath(systeem);
    QDir().mkpath(o.map + QStringLiteral("/werkmap"));
    const QString verslag = o.map + QStringLiteral("/verslag-talmoro-") + QString::fromLatin1(pc) + QStringLiteral(".txt");
    QProcess p;
    ASSERT_TRUE(tlm::toets::StartProgramma(p, "Talmoro", ClubVan(o, pc), verslag, false, o.map + QStringLiteral("/werkmap"), &env));
    const bool venster = tlm::toets::WachtOpVenster(p, verslag, 40000, 200);
    tlm::toets::StopProgramma(p);
    ASSERT_TRUE(venster) << "Talmoro op pc-" << pc << ":\n" << tlm::toets::VerslagBoxen(verslag).join(u'\n').toStdString();
    const QStringList boxen = tlm::toets::VerslagBoxen(verslag);
    for (const QString& b : boxen)
        for (const QString& t : kMapfouten) EXPECT_FALSE(b.contains(t)) << "Talmoro op pc-" << pc << ": " << b.toStdString();
    QDirIterator it(GedeeldeClub(o), {QStringLiteral(".TLMactief.lock")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) QFile::remove(it.next());
    // The session and competition of the demo chosen there, as the choice hands them over (a
    // start alone chooses none): every other line as the main program wrote it.
    const QString ini = GedeeldeClub(o) + QStringLiteral("/Mappen.ini");
    QStringList regels = QString::fromUtf8(tlm::toets::Bytes(ini)).split(QStringLiteral("\r\n"));
    ASSERT_TRUE(regels.contains(QStringLiteral("TLMpc=pc-") + QString::fromLatin1(pc))) << regels.join(u'\n').toStdString();
    const QStringList keuze = {QStringLiteral("ACTZit=Demo dinsdag"), QStringLiteral("Compet=0"),
                               QStringLiteral("ActCom=Demo Voorjaarscompetitie"), QStringLiteral("ActCRo=2"),
                               QStringLiteral("ActCZi=2")};
    for (QString& r : regels)
        for (const QString& k : keuze)
            if (r.startsWith(k.left(k.indexOf(u'=') + 1))) r = k;
    MaakBestand(ini, regels.join(QStringLiteral("\r\n")).toUtf8());
}

// The start that the row checks: the program on computer `pc` by its own path to the club,
// the other computer's paths out of sight.
void StartOp(Opzet& o, const char* pc) {
    ZichtbaarOp(o, QLatin1StringView(pc) == QLatin1StringView("zaal") ? "bar" : "zaal", false);
    ZichtbaarOp(o, pc, true);
    o.club = ClubVan(o, pc);
    OpComputer(o.extra, o.zonder, o, pc);
}

// What each computer's main program keeps for itself in Mappen.ini.
QStringList EigenRegels(const Opzet& o, const char* pc) {
    const QString naam = QStringLiteral("@pc-") + QString::fromLatin1(pc) + u'=';
    return {QStringLiteral("TLMmap") + naam + ClubVan(o, pc), QStringLiteral("WINMAP") + naam + DocumentsVan(o, pc)};
}

const std::vector<Rij>& Rijen() {
    static const std::vector<Rij> rijen = {
        {"een schone club",
         [](Opzet& o, const Programma&) { MaakClub(o.club); },
         [](const Opzet&, const Programma&) { return Verwacht{}; }},

        {"een vreemd bestand met het kenmerk in de clubmap",
         [](Opzet& o, const Programma&) {
             MaakClub(o.club);
             // The terminals' program, a PDF, an old backup, the movement file (no program
             // here writes it), the terminal database template, a hidden file.
             VreemdeBestanden(o, QString(), {"BMPro.exe", "Uitslag dinsdag.pdf", "TLM backup 2025-11-04.zip", "Schemas.txt",
                                             "TLM00.bws", ".verborgen.ini"});
         },
         [](const Opzet&, const Programma&) { return Verwacht{}; }},

        {"een vreemd bestand met het kenmerk in de ledenmap",
         [](Opzet& o, const Programma&) {
             MaakClub(o.club);
             VreemdeBestanden(o, QStringLiteral("TLMspelers"), {"TLMspelers-oud.txt", "Ledenlijst.pdf", ".verborgen"});
         },
         [](const Opzet&, const Programma&) { return Verwacht{}; }},

        {"een vreemd bestand met het kenmerk in een zitting",
         [](Opzet& o, const Programma&) {
             MaakClub(o.club);
             VreemdeBestanden(o, QStringLiteral("Zittingen/Demo dinsdag"), {"Uitslag.pdf", ".verborgen", "PublAfb.txt"});
             VreemdeBestanden(o, QStringLiteral("Zittingen/Demo dinsdag/Spelverd"), {"Lees mij.txt"});
         },
         [](const Opzet&, const Programma&) { return Verwacht{}; }},

        // The session's result is the main program's (which opens no session at its start): the
        // seating program and the deal exporter, which open the session, do not write it.
        {"de uitslag van de zitting met het kenmerk",
         [](Opzet& o, const Programma&) {
             MaakClub(o.club);
             VreemdeBestanden(o, QStringLiteral("Zittingen/Demo dinsdag"), {"PercZit.txt"});
         },
         [](const Opzet&, const Programma&) { return Verwacht{}; }},

        {"een bestand dat het programma schrijft met het kenmerk",
         [](Opzet& o, const Programma& p) {
             MaakClub(o.club);
             if (!p.eigen) return;
             const QString pad = o.club + u'/' + QString::fromUtf8(p.eigen);
             if (p.eigenInhoud) MaakBestand(pad, p.eigenInhoud);
             ASSERT_TRUE(QFileInfo::exists(pad)) << pad.toStdString();
             Markeer(pad, 0444);
             o.vast << QString::fromUtf8(p.eigen);
         },
         [](const Opzet& o, const Programma& p) {
             Verwacht v;
             if (p.eigen) v.boxen = {EenBestandAlleenLezenBox(QString::fromUtf8(p.eigenWat), o, QString::fromUtf8(p.eigen))};
             return v;
         }},

        {"de clubmap zelf met het kenmerk",
         [](Opzet& o, const Programma&) {
             MaakClub(o.club);
             Markeer(o.club, 0555);
         },
         [](const Opzet& o, const Programma& p) {
             Verwacht v;
             if (p.inClubmap) v.boxen = {AlleenLezenBox(QString::fromUtf8(p.clubWat), QFileInfo(o.club).fileName() + u';')};
             v.heleClubVast = true;
             v.niksNieuwInClub = true;
             return v;
         }},

        {"een club van een cd",
         [](Opzet& o, const Programma&) {
             MaakClub(o.club);
             // Every file carries the mark, its folders do not (as a copy from a CD).
             QDirIterator it(o.club, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             while (it.hasNext()) {
                 const QString f = it.next();
                 if (!f.endsWith(QStringLiteral("registry.ini"))) Markeer(f, 0444);
             }
         },
         [](const Opzet&, const Programma& p) {
             Verwacht v;
             if (p.cdWat) v.boxen = {AlleenLezenBox(QString::fromUtf8(p.cdWat), QString::fromUtf8(p.cdBestand))};
             v.heleClubVast = true;
             return v;
         }},

        {"een gekopieerde club met de oude kopie ernaast",
         [](Opzet& o, const Programma&) {
             // The main program last ran in the old copy: its Mappen.ini names those folders.
             o.oud = o.map + QStringLiteral("/Bridgeclub");
             MaakClub(o.oud);
             SchrijfMappenIni(o.oud, o.oud, [](const QString& t) { return t.toLatin1(); });
             tlm::toets::KopieerMap(o.oud, o.club);
             QFile reg(o.club + QStringLiteral("/registry.ini"));
             ASSERT_TRUE(reg.open(QIODevice::WriteOnly));
             reg.write("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders\\Personal=");
             reg.write((o.club + QStringLiteral("/Documenten\n")).toUtf8());
             QDir().mkpath(o.club + QStringLiteral("/Documenten"));
             o.bewaakt << o.oud;
         },
         [](const Opzet& o, const Programma& p) {
             Verwacht v;
             if (p.leestMappenIni) v.boxen = {VerplaatstBox(o, o.oud, true)};
             return v;
         }},

        {"een verplaatste club waarvan het oude pad weg is",
         [](Opzet& o, const Programma&) {
             MaakClub(o.club);
             SchrijfMappenIni(o.club, o.map + QStringLiteral("/Oude plek/Bridgeclub"), [](const QString& t) { return t.toLatin1(); });
         },
         [](const Opzet& o, const Programma& p) {
             Verwacht v;
             if (p.leestMappenIni) v.boxen = {VerplaatstBox(o, o.map + QStringLiteral("/Oude plek/Bridgeclub"), false)};
             return v;
         }},

        {"een club van een andere computer",
         [](Opzet& o, const Programma&) {
             MaakClub(o.club);
             SchrijfMappenIni(o.club, QStringLiteral("C:\\Bridge\\TLM"), [](const QString& t) { return t.toLatin1(); });
         },
         [](const Opzet& o, const Programma& p) {
             Verwacht v;
             if (p.leestMappenIni) v.boxen = {VerplaatstBox(o, QStringLiteral("C:\\Bridge\\TLM"), false)};
             return v;
         }},

        // The club folder "Bridgeclub Łódź" as an older main program wrote it into a
        // Windows-1252 Mappen.ini: "Bridgeclub ?ód?".
        {"een clubpad met een letter die Mappen.ini als ? hield",
         [](Opzet& o, const Programma&) {
             o.club = o.map + QStringLiteral("/Bridgeclub \u0141\u00f3d\u017a");
             MaakClub(o.club);
             SchrijfMappenIni(o.club, o.club, Latijn1MetVraagteken);
         },
         [](const Opzet& o, const Programma& p) {
             Verwacht v;
             if (!p.leestMappenIni) return v;
             QStringList box = VerplaatstBox(o, QString::fromLatin1(Latijn1MetVraagteken(o.club)), false);
             box << QStringLiteral("een '?' in een naam staat voor een letter die daarin niet werd bewaard");
             v.boxen = {box};
             return v;
         }},

        // The same club with its Mappen.ini in UTF-8, as the main program writes it now.
        {"een clubpad met Poolse letters in een Mappen.ini in UTF-8",
         [](Opzet& o, const Programma&) {
             o.club = o.map + QStringLiteral("/Bridgeclub \u0141\u00f3d\u017a");
             MaakClub(o.club);
             SchrijfMappenIni(o.club, o.club, [](const QString& t) { return QByteArray("\xEF\xBB\xBF") + t.toUtf8(); });
         },
         [](const Opzet&, const Programma&) { return Verwacht{}; }},

        // A club made from nothing: the main program on an empty folder of a computer with a
        // Documents folder, and of one without (the administrator of a fresh system: the main
        // program makes it); every other program then on what it made.
        {"een nieuwe club uit het niets",
         [](Opzet& o, const Programma&) { NieuweClub(o, true); }, NieuweClubVerwacht, true},
        {"een nieuwe club op een computer zonder Documents-map",
         [](Opzet& o, const Programma&) { NieuweClub(o, false); }, NieuweClubVerwacht, true},

        // The lock of one running copy, on this computer (never in the club): one its program
        // left when it ended (killed, the power lost), one that names another computer (a
        // copy of this computer's folder, as a club copied with it), fresh or a day old, one
        // left empty and one of garbage. None keeps the program out ("Het programma is al
        // gestart!").
        ProgrammaslotRij("een slot van deze computer van een beeindigd programma", kDezeComputer, 0),
        ProgrammaslotRij("een vers slot van een andere computer", kAndereComputer, 0),
        ProgrammaslotRij("een slot van een andere computer van een dag oud", kAndereComputer, 25 * 3600),
        ProgrammaslotRij("een leeg slot", kDezeComputer, 300, QByteArray()),
        ProgrammaslotRij("een slot met onzin", kDezeComputer, 300, QByteArray("\x7f" "ELF\x02\x01 onzin", 12)),
        // The lock an older version kept in the club folder, of another computer: nothing to
        // this version, which leaves it as it is.
        {"het slot van een oudere versie in de clubmap",
         [](Opzet& o, const Programma& p) {
             MaakClub(o.club);
             if (!p.slot) return;
             const QString rel = u'.' + QString::fromLatin1(p.slot) + QStringLiteral(".lock");
             LaatSlot(o, o.club + u'/' + rel, SlotVan(4242, QString::fromLatin1(p.naam), kAndereComputer), 600);
             o.onveranderd << rel;
             o.slot.clear();
         },
         [](const Opzet&, const Programma&) { return Verwacht{}; }},

        // The lock of the session the seating program opens: the main program on another
        // computer has it open (fresh): the seating program names the holder and asks whether
        // to open it anyway ("Nee" the default: the lock stays); a day old, one of an ended
        // program of this computer, empty or garbage counts for nothing. The other programs
        // open no session at their start.
        {"het zittingsslot van Talmoro op een andere computer",
         [](Opzet& o, const Programma&) {
             MaakClub(o.club);
             LaatSlot(o, o.club + QString::fromLatin1(kZittingSlot), SlotVan(4242, QStringLiteral("Talmoro"), kAndereComputer), 60);
             o.onveranderd << QString::fromLatin1(kZittingSlot).mid(1);
             o.slot.clear();
         },
         [](const Opzet&, const Programma& p) {
             Verwacht v;
             if (QLatin1StringView(p.naam) == QLatin1StringView("Seatora"))
                 v.boxen = {{QStringLiteral("Let op. De zitting 'Demo dinsdag' is in Talmoro geopend"),
                             QStringLiteral("De zitting is geopend door Talmoro op de computer 'anderepc'"),
                             QStringLiteral("Wilt u de zitting toch openen?")}};
             return v;
         }},
        ZittingslotRij("het zittingsslot van een andere computer van een dag oud", kAndereComputer, 25 * 3600),
        ZittingslotRij("het zittingsslot van deze computer van een beeindigd programma", kDezeComputer, 0),
        ZittingslotRij("een leeg zittingsslot", kDezeComputer, 300, QByteArray()),
        ZittingslotRij("een zittingsslot met onzin", kDezeComputer, 300, QByteArray("\x7f" "ELF\x02\x01 onzin", 12)),
        // A club copied while the main program had the session open: the lock came along and
        // names a main program on this computer that runs (this test stands for it) but holds
        // the session it was copied from. It keeps no one out of this one.
        {"het zittingsslot van een Talmoro die de zitting van een andere map open heeft",
         [](Opzet& o, const Programma& p) {
             MaakClub(o.club);
             LaatSlot(o, o.club + QString::fromLatin1(kZittingSlot),
                      NieuwSlot(::getpid(), QStringLiteral("Talmoro"), kDezeComputer, Procesmerk(::getpid()),
                                o.map + QStringLiteral("/Bridgeclub/Zittingen/Demo dinsdag")),
                      5);
             if (QLatin1StringView(p.naam) != QLatin1StringView("Seatora")) {
                 o.onveranderd << QString::fromLatin1(kZittingSlot).mid(1);
                 o.slot.clear();
             }
         },
         [](const Opzet&, const Programma&) { return Verwacht{}; }},

        // The same program on a second computer of the club: one that writes the club's files
        // from memory keeps the second copy out, naming the computer it runs on (and leaves its
        // lock as it is); any other starts beside it.
        [] {
            Rij r{"hetzelfde programma al open op een andere computer",
                  [](Opzet& o, const Programma&) { MaakClub(o.club); },
                  [](const Opzet&, const Programma& p) {
                      Verwacht v;
                      if (!p.clubslot) return v;
                      v.boxen = {{QString::fromLatin1(p.naam) +
                                      QStringLiteral(" is in deze clubmap al gestart op de computer 'anderepc'."),
                                  QStringLiteral("Sluit ") + QString::fromLatin1(p.naam) + QStringLiteral(" eerst op die computer")}};
                      v.nooit = {QStringLiteral("Het programma is al gestart!")};
                      v.eindigt = true;
                      return v;
                  }};
            r.eerstAndereComputer = true;
            return r;
        }(),
        // What a copy on another computer left in the club and no longer keeps fresh (killed,
        // the power lost), and what came along with a copy of the club on this computer, keep
        // no start out.
        ClubslotRij("een clubslot van een andere computer dat niet meer ververst wordt",
                    [](const Opzet& o, const Programma& p) {
                        return NieuwSlot(4242, QString::fromLatin1(p.naam), kAndereComputer, "b00t/1", o.club);
                    },
                    600),
        ClubslotRij("een clubslot dat met een kopie van de club meekwam",
                    [](const Opzet& o, const Programma& p) {
                        return NieuwSlot(::getpid(), QString::fromLatin1(p.naam), kDezeComputer, Procesmerk(::getpid()),
                                         o.map + QStringLiteral("/Bridgeclub"));
                    },
                    5),
        // One club shared by two computers that reach it by their own paths and have their
        // own Documents folders, whose main programs write Mappen.ini in turn: the last was
        // the other computer's. No program says the club was copied or moved, or names a
        // folder that is not there: the club is the folder it was started for, the Documents
        // folder this computer's own; each computer's own folders stay in Mappen.ini.
        {"een gedeelde club waarvan de andere computer Mappen.ini het laatst schreef",
         [](Opzet& o, const Programma&) {
             MaakGedeeldeClub(o);
             if (::testing::Test::HasFatalFailure()) return;
             TalmoroOp(o, "bar");
             if (::testing::Test::HasFatalFailure()) return;
             TalmoroOp(o, "zaal");
             StartOp(o, "bar");
         },
         [](const Opzet& o, const Programma&) {
             Verwacht v;
             v.nooit = kMapfouten;
             v.inMappenIni = EigenRegels(o, "zaal") + EigenRegels(o, "bar");
             return v;
         }},
        // The same club on a computer whose main program has not written there yet: it takes
        // its own paths (its main program then writes its own beside the other's).
        {"een gedeelde club waarop deze computer nog niet schreef",
         [](Opzet& o, const Programma&) {
             MaakGedeeldeClub(o);
             if (::testing::Test::HasFatalFailure()) return;
             TalmoroOp(o, "zaal");
             StartOp(o, "bar");
         },
         [](const Opzet& o, const Programma& p) {
             Verwacht v;
             v.nooit = kMapfouten;
             v.inMappenIni = EigenRegels(o, "zaal");
             if (QLatin1StringView(p.naam) == QLatin1StringView("Talmoro")) v.inMappenIni << EigenRegels(o, "bar");
             return v;
         }},
        // A club of the two computers copied on one of them, the old copy still there: said as
        // of any copied club.
        {"een gedeelde club die op een van de computers gekopieerd is",
         [](Opzet& o, const Programma&) {
             MaakGedeeldeClub(o);
             if (::testing::Test::HasFatalFailure()) return;
             TalmoroOp(o, "zaal");
             tlm::toets::KopieerMap(GedeeldeClub(o), o.club);
             OpComputer(o.extra, o.zonder, o, "zaal");
             o.bewaakt << GedeeldeClub(o);
         },
         [](const Opzet& o, const Programma& p) {
             Verwacht v;
             if (p.leestMappenIni) v.boxen = {VerplaatstBox(o, ClubVan(o, "zaal"), true)};
             return v;
         }},
        // A killed program's lock of one running copy under the number this start gets.
        EigenNummerRij("een slot van een gedood programma met het nummer van deze start", true),
        EigenNummerRij("een slot van een oudere versie met het nummer van deze start", false),
    };
    return rijen;
}

// The lock files in the club, the locks of sessions aside (those belong in a session, where every
// computer that shares it sees them) and those of the programs that keep a copy on another
// computer out (those belong in the club, where that computer sees them).
QStringList SlotenInClub(const QString& club) {
    QStringList s;
    QDirIterator it(club, {QStringLiteral("*.lock")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        if (const QString f = it.next(); !f.endsWith(QStringLiteral("/.TLMactief.lock")) && !f.contains(QStringLiteral("/.TLMgestart-")))
            s << f.mid(club.size());
    s.sort();
    return s;
}

class Clubtabel : public ::testing::TestWithParam<Programma> {
protected:
    // The rows' clubs go at once, by the system's own removal (every mark is off by then).
    ~Clubtabel() override {
        std::error_code e;
        std::filesystem::remove_all(QFile::encodeName(tmp.path()).toStdString(), e);
    }
    QTemporaryDir tmp;
};

// Every row of the table for one program: the rows' clubs are made, the program is started on
// each (four at a time), and each row's cell is checked: its boxes, whether it ended, the files
// that must stay, and nothing read or written beside the club.
TEST_P(Clubtabel, ElkeRijVanDeTabel) {
    const Programma& p = GetParam();
    const auto& rijen = Rijen();
    struct Werk {
        const Rij* rij;
        Opzet o;
        tlm::toets::Clubrun run;
        QStringList voorBewaakt, voorClub, voorVast, voorSloten;
        std::unique_ptr<tlm::toets::Mapwacht> wacht;
    };
    std::vector<std::unique_ptr<Werk>> werk;
    for (size_t i = 0; i < rijen.size(); ++i) {
        auto w = std::make_unique<Werk>();
        w->rij = &rijen[i];
        w->o.map = tmp.path() + QStringLiteral("/rij%1").arg(i);
        w->o.club = w->o.map + QStringLiteral("/club");
        // A folder beside the club that no program has any business in.
        MaakBestand(w->o.map + QStringLiteral("/ernaast/Zitdata.txt"), "\"niet van deze club\"\r\n");
        w->o.bewaakt << w->o.map + QStringLiteral("/ernaast");
        rijen[i].bereid(w->o, p);
        if (::testing::Test::HasFatalFailure()) return;
        w->run.programma = QString::fromLatin1(p.naam);
        w->run.club = w->o.club;
        w->run.verslag = w->o.map + QStringLiteral("/verslag.txt");
        w->run.werkmap = w->o.map + QStringLiteral("/werkmap");
        w->run.zkArgumenten = p.zkArgumenten;
        // The row's own folder of temporary files (where this computer keeps the locks of one
        // running copy) and this computer's name.
        w->o.extra.insert(QStringLiteral("TMPDIR"), w->o.map + QStringLiteral("/systeem"));
        if (!w->o.extra.contains(QStringLiteral("TLM_COMPUTERNAAM")))  // (a row's own computer stays)
            w->o.extra.insert(QStringLiteral("TLM_COMPUTERNAAM"), QString::fromLatin1(kDezeComputer));
        QDir().mkpath(w->o.map + QStringLiteral("/systeem"));
        w->run.extra = w->o.extra;
        w->run.zonder = w->o.zonder;
        if (w->rij->eigenProcesnummers) w->run.vooraf = tlm::toets::EigenProcesnummers();
        werk.push_back(std::move(w));
    }
    // The same program on the other computer, where a row asks for it: it runs until the row's
    // start has been seen.
    std::vector<std::unique_ptr<QProcess>> daar;
    for (auto& w : werk) {
        if (!w->rij->eerstAndereComputer) continue;
        daar.push_back(std::make_unique<QProcess>());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& k : w->o.extra.keys()) env.insert(k, w->o.extra.value(k));
        env.insert(QStringLiteral("TMPDIR"), w->o.map + QStringLiteral("/systeem-daar"));
        env.insert(QStringLiteral("TLM_COMPUTERNAAM"), QString::fromLatin1(kAndereComputer));
        QDir().mkpath(w->o.map + QStringLiteral("/systeem-daar"));
        QDir().mkpath(w->run.werkmap);
        const QString verslag = w->o.map + QStringLiteral("/verslag-daar.txt");
        ASSERT_TRUE(tlm::toets::StartProgramma(*daar.back(), p.naam, w->o.club, verslag, p.zkArgumenten, w->run.werkmap, &env,
                                               tlm::toets::EigenProcesnummers()));
        ASSERT_TRUE(tlm::toets::WachtOpVenster(*daar.back(), verslag, 40000, 200))
            << p.naam << " op de andere computer:\n" << tlm::toets::VerslagBoxen(verslag).join(u'\n').toStdString();
        if (p.clubslot) {
            w->o.slot = ClubSlot(w->o, p);
            w->o.slotBytes = tlm::toets::Bytes(w->o.slot);
            EXPECT_TRUE(w->o.slotBytes.startsWith("1\n" + QByteArray(p.naam) + "\nanderepc\n")) << w->o.slotBytes.toStdString();
        }
    }
    // A new club is made by the main program first.
    std::vector<tlm::toets::Clubrun> eerst;
    for (auto& w : werk)
        if (w->rij->eerstTalmoro && QLatin1StringView(p.naam) != QLatin1StringView("Talmoro")) {
            tlm::toets::Clubrun r = w->run;
            r.programma = QStringLiteral("Talmoro");
            r.zkArgumenten = false;
            r.verslag = w->o.map + QStringLiteral("/verslag-talmoro.txt");
            eerst.push_back(r);
        }
    {
        std::vector<tlm::toets::Clubrun*> runs;
        for (auto& r : eerst) runs.push_back(&r);
        if (!runs.empty()) tlm::toets::StartAllemaal(runs);
        for (auto& r : eerst) ASSERT_TRUE(r.venster) << "Talmoro op de nieuwe club:\n" << r.boxen.join(u'\n').toStdString();
    }
    for (auto& w : werk) {
        for (const QString& b : w->o.bewaakt) w->voorBewaakt << ClubStand(b);
        w->voorClub = ClubStand(w->o.club);
        w->voorSloten = SlotenInClub(w->o.club);
        for (const QString& v : w->o.vast + w->o.onveranderd)
            w->voorVast << v + u'=' + QString::fromLatin1(tlm::toets::Bytes(w->o.club + u'/' + v).toHex());
        w->wacht = std::make_unique<tlm::toets::Mapwacht>(w->o.bewaakt);
        ASSERT_TRUE(w->wacht->werkt());
    }
    {
        // Four at a time, the next as soon as one is done.
        std::vector<tlm::toets::Clubrun*> runs;
        for (auto& w : werk) runs.push_back(&w->run);
        tlm::toets::StartAllemaal(runs, 8);
    }
    // The lock of the other computer's copy is looked at before that copy ends.
    std::vector<QByteArray> slotDaar;
    for (auto& w : werk)
        if (w->rij->eerstAndereComputer && !w->o.slot.isEmpty()) slotDaar.push_back(tlm::toets::Bytes(w->o.slot));
    // (Each runs under its own process numbers: killing that command takes the program with it.)
    for (auto& d : daar) {
        d->kill();
        d->waitForFinished(5000);
    }
    for (auto& w : werk) {
        SCOPED_TRACE(std::string(p.naam) + ", " + w->rij->naam);
        const QStringList gezien = w->wacht->Gezien();
        EXPECT_TRUE(gezien.isEmpty()) << "buiten de club:\n" << gezien.join(u'\n').toStdString();
        const Verwacht v = w->rij->verwacht(w->o, p);
        const QStringList& boxen = w->run.boxen;
        const std::string alle = boxen.join(QStringLiteral("\n----\n")).toStdString();
        ASSERT_TRUE(w->run.gestart);
        EXPECT_EQ(w->run.geeindigd, v.eindigt) << alle;
        if (!v.eindigt) EXPECT_TRUE(w->run.venster) << alle;
        if (v.vastAantal) {
            EXPECT_EQ(boxen.size(), static_cast<qsizetype>(v.boxen.size())) << alle;
        }
        // Each box that must come, in order, with its texts.
        qsizetype vanaf = 0;
        for (const QStringList& box : v.boxen) {
            qsizetype gevonden = -1;
            for (qsizetype b = vanaf; b < boxen.size() && gevonden < 0; ++b) {
                bool alles = true;
                for (const QString& t : box) alles = alles && boxen[b].contains(t);
                if (alles) gevonden = b;
            }
            EXPECT_GE(gevonden, 0) << "geen box met: " << box.join(QStringLiteral(" | ")).toStdString() << "\nwel:\n" << alle;
            if (gevonden >= 0) vanaf = gevonden + 1;
        }
        for (const QString& b : boxen)
            for (const QString& t : v.nooit) EXPECT_FALSE(b.contains(t)) << b.toStdString();
        if (!v.inMappenIni.isEmpty()) {
            const QStringList mappen = QString::fromUtf8(tlm::toets::Bytes(w->o.club + QStringLiteral("/Mappen.ini"))).split(QStringLiteral("\r\n"));
            for (const QString& r : v.inMappenIni)
                EXPECT_TRUE(mappen.contains(r)) << r.toStdString() << "\nniet in:\n" << mappen.join(u'\n').toStdString();
        }
        QStringList naBewaakt;
        for (const QString& b : w->o.bewaakt) naBewaakt << ClubStand(b);
        EXPECT_TRUE(naBewaakt == w->voorBewaakt) << StandVerschil(w->voorBewaakt, naBewaakt);
        QStringList naVast;
        for (const QString& f : w->o.vast + w->o.onveranderd)
            naVast << f + u'=' + QString::fromLatin1(tlm::toets::Bytes(w->o.club + u'/' + f).toHex());
        EXPECT_TRUE(naVast == w->voorVast) << StandVerschil(w->voorVast, naVast);
        for (const QString& f : w->o.vast) EXPECT_TRUE(HeeftKenmerk(w->o.club + u'/' + f)) << f.toStdString();
        const QStringList naClub = ClubStand(w->o.club);
        if (v.heleClubVast) {
            // Every entry that was there is there as it was; new ones may come where nothing
            // carries the mark.
            QStringList weg;
            for (const QString& r : w->voorClub)
                if (!naClub.contains(r)) weg << r;
            EXPECT_TRUE(weg.isEmpty()) << StandVerschil(w->voorClub, naClub);
        }
        if (v.niksNieuwInClub) {
            QStringList nieuw;
            for (const QString& r : naClub)
                if (!w->voorClub.contains(r) && !r.mid(1).contains(u'/')) nieuw << r;
            EXPECT_TRUE(nieuw.isEmpty()) << nieuw.join(u'\n').toStdString();
        }
        // No program makes a lock of its one running copy on this computer in the club (a club
        // read-only, on a stick, shared with another computer); a lock left where it looks is
        // taken over or cleared. The lock of the copy that runs on the other computer stays.
        EXPECT_EQ(SlotenInClub(w->o.club), w->voorSloten);
        if (w->rij->eerstAndereComputer && !w->o.slot.isEmpty())
            for (const QByteArray& b : slotDaar) EXPECT_EQ(b, w->o.slotBytes) << w->o.slot.toStdString();
        else if (!w->o.slot.isEmpty())
            EXPECT_NE(tlm::toets::Bytes(w->o.slot), w->o.slotBytes) << w->o.slot.toStdString();
        // The marks the test set are taken off again, so that the folder can be removed.
        Markeer(w->o.club, 0755);
    }
}

INSTANTIATE_TEST_SUITE_P(Programmas, Clubtabel, ::testing::ValuesIn(kProgrammas),
                         [](const ::testing::TestParamInfo<Programma>& i) { return tlm::toets::ProgrammaTestnaam(i.param.naam); });

// What the tests of a program's start share, for a table of programs `P` (each with its
// `naam` and `zkArgumenten`).
template <typename P>
class ClubstartBasis : public ::testing::TestWithParam<P> {
protected:
    using ::testing::TestWithParam<P>::GetParam;
    // The demo club copied into `map` under the club's own name.
    QString MaakClub(const QString& naam) {
        const QString club = tmp.path() + u'/' + naam;
        QDir().mkpath(tmp.path() + QStringLiteral("/werkmap"));
        clubstart_test::MaakClub(club);
        return club;
    }

    // Starts the program on the club and waits until it has ended or shows its window; the
    // boxes it showed.
    QStringList StartEnWacht(const QString& club, bool& geeindigd) {
        tlm::toets::Clubrun r;
        r.programma = QString::fromLatin1(GetParam().naam);
        r.club = club;
        r.verslag = tmp.path() + QStringLiteral("/verslag-%1.txt").arg(++m_starts);
        // In a folder of the test: a folder made on a path of another computer would land there.
        r.werkmap = tmp.path() + QStringLiteral("/werkmap");
        r.zkArgumenten = GetParam().zkArgumenten;
        tlm::toets::StartAllemaal({&r});
        EXPECT_TRUE(r.gestart);
        geeindigd = r.geeindigd;
        return r.boxen;
    }

    QTemporaryDir tmp;
    int m_starts = 0;
};

QString Lijst(const QStringList& boxen) { return boxen.join(QStringLiteral("\n----\n")); }
std::string Verschil(const QStringList& voor, const QStringList& na) { return StandVerschil(voor, na); }
QStringList Stand(const QString& club) { return ClubStand(club); }

// A program and the folder it opens to write in: a session (the one Mappen.ini names), its
// own folder in the club, the rankings, the absence lists.
struct Werkmap {
    const char* naam;
    bool zkArgumenten;
    const char* map;    // below the club
    const char* extra;  // a file to make there first (as a list written before), or nothing
    const char* wat;    // as the message names it
    const char* vanMap = nullptr;  // the folder the message says to take the mark off, when not `map`
};

void PrintTo(const Werkmap& w, std::ostream* os) { *os << w.naam; }

const Werkmap kWerkmappen[] = {
    {"Seatora", false, "Zittingen/Demo dinsdag", nullptr, "de zitting 'Demo dinsdag'"},
    {"ZKexporter", true, "Zittingen/Demo dinsdag/Spelverd", nullptr, "de zitting 'Demo dinsdag'"},
    {"Ranking", false, "Rankings/Demo ranking", nullptr, "de rankings"},
    {"Primavo", false, "Primavo", "Primset_Demo_Lijn1.CSV", "de map met de lijsten van Primavo"},
    // (The files of the team-session folder itself are not the program's: it writes the
    // sessions' folders.)
    {"Grandelo", false, "Documenten/NBB4-VTzittingSlems", "VT-Demo/Zitdata.txt", "de teamzittingen en lijsten van Grandelo",
     "Documenten/NBB4-VTzittingSlems/VT-Demo"},
    {"Absentor", false, "Afmeldlijsten", nullptr, "de afmeldlijsten"},
};

class Werkmapstart : public ClubstartBasis<Werkmap> {};

// A club whose own files can be written, but the folder a program opens to write in was
// copied from a CD (its files carry the read-only mark): the program says so once, at its
// start, in one sentence that names what it opens, the files and the folder to take the mark
// off, with the way forward; its window comes up, and nothing in that folder changes.
TEST_P(Werkmapstart, EenMapVanEenCdEenMeldingEnNietsGeschreven) {
    const Werkmap& w = GetParam();
    const QString club = MaakClub(QStringLiteral("club"));
    const QString map = club + u'/' + QString::fromLatin1(w.map);
    if (w.extra) {
        const QString f = map + u'/' + QString::fromLatin1(w.extra);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(f).path()));
        QFile b(f);
        ASSERT_TRUE(b.open(QIODevice::WriteOnly));
        b.write("een bestand van eerder\r\n");
    }
    QDirIterator it(map, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    int gemarkeerd = 0;
    QString eenBestand;   // the file marked, when it is the only one
    while (it.hasNext()) {
        eenBestand = it.next();
        ASSERT_EQ(::chmod(QFile::encodeName(eenBestand).constData(), 0444), 0);
        ++gemarkeerd;
    }
    ASSERT_GT(gemarkeerd, 0);
    const QStringList voor = Stand(map);
    bool geeindigd = false;
    const QStringList boxen = StartEnWacht(club, geeindigd);
    ASSERT_EQ(boxen.size(), 1) << w.naam << ":\n" << Lijst(boxen).toStdString();
    EXPECT_TRUE(boxen[0].startsWith(QStringLiteral("Er kan niets worden opgeslagen in ") + QString::fromUtf8(w.wat) +
                                    QStringLiteral(", want ")))
        << boxen[0].toStdString();
    // One file of the program's with the mark (the only one marked, or the one the program
    // writes in the folder the message names): that file named as read-only, and its own
    // properties as the way.
    const QString vanMap = w.vanMap ? club + u'/' + QString::fromLatin1(w.vanMap) : map;
    const QString eenNaam = boxen[0].section(QStringLiteral("want het bestand '"), 1).section(u'\'', 0, 0);
    if (gemarkeerd == 1 || (!eenNaam.isEmpty() && w.vanMap)) {
        const QString een = gemarkeerd == 1 ? eenBestand : vanMap + u'/' + eenNaam;
        EXPECT_TRUE(QFileInfo::exists(een)) << een.toStdString();
        EXPECT_TRUE(boxen[0].contains(QStringLiteral("want het bestand '") + QFileInfo(een).fileName() +
                                      QStringLiteral("' heeft het kenmerk Alleen-lezen (zoals na kopiëren van een cd of een "
                                                     "beveiligde stick);")))
            << boxen[0].toStdString();
        EXPECT_TRUE(boxen[0].contains(QStringLiteral("haal dat kenmerk weg (Verkenner, Eigenschappen van het bestand '") +
                                      QDir::toNativeSeparators(een) + QStringLiteral("')")))
            << boxen[0].toStdString();
    } else {
        EXPECT_TRUE(boxen[0].contains(QStringLiteral("het kenmerk Alleen-lezen (zoals na kopiëren van een cd of een beveiligde stick): ")))
            << boxen[0].toStdString();
        // The folder to take the mark off, and the way forward.
        EXPECT_TRUE(boxen[0].contains(QStringLiteral("haal dat kenmerk weg (Verkenner, Eigenschappen van de map '") +
                                      QDir::toNativeSeparators(w.vanMap ? club + u'/' + QString::fromLatin1(w.vanMap) : map) +
                                      QStringLiteral("' en de bestanden erin)")))
            << boxen[0].toStdString();
    }
    EXPECT_TRUE(boxen[0].contains(QStringLiteral("of bekijk het nu alleen: wat u wijzigt, wordt niet opgeslagen."))) << boxen[0].toStdString();
    EXPECT_FALSE(geeindigd) << w.naam << " ended";
    QStringList na = Stand(map);
    EXPECT_TRUE(na == voor) << Verschil(voor, na);
}

// A program and the folders it clears at its start of what a save killed while writing left
// behind ("" is the club itself).
struct Opruimstart {
    const char* naam;
    bool zkArgumenten;
    std::vector<const char*> mappen;
};

void PrintTo(const Opruimstart& o, std::ostream* os) { *os << o.naam; }

const Opruimstart kOpruimstarts[] = {
    {"Talmoro", false, {"", "TLMspelers"}},
    {"Rosterix", false, {"", "TLMspelers"}},
    {"Seatora", false, {"", "Zittingen/Demo dinsdag"}},
    {"Ranking", false, {"", "Rankings", "Rankings/Demo ranking", "Rankings/Winter 2026"}},
    {"Primavo", false, {""}},
    {"Grandelo", false, {""}},
    {"TLMpublish", false, {""}},
    {"Webkalo", false, {"AfmeldSiteScript", "AfmeldSiteScript/dinsdag-avond"}},
    {"ZKexporter", true, {"", "Zittingen/Demo dinsdag", "Zittingen/Demo dinsdag/Spelverd"}},
    {"QuadriloNBB4", false, {""}},
    {"Vestrel-ZOD28", false, {""}},
    {"Absentfetch", false, {""}},
    {"Absentor", false, {"", "Afmeldlijsten"}},
};

class Opruimstartmap : public ClubstartBasis<Opruimstart> {};

// A save killed while writing left its temporary file in each folder the program writes; beside
// it lies the temporary file of a program that still runs (this test), and one of an ended
// program in a folder no program writes. The program's start clears what the ended program left
// in its own folders, and only that: every other file stays as it was.
TEST_P(Opruimstartmap, EenAchtergeblevenTijdelijkBestandGaatBijDeStart) {
    const Opruimstart& o = GetParam();
    const QString club = MaakClub(QStringLiteral("club"));
    const qint64 dood = tlm::toets::GeeindigdProces();
    ASSERT_GT(dood, 0);
    const QString doodNaam = QStringLiteral(".HandCtr.txt.~tlm%1-aB3dE9").arg(dood);
    const QString levendNaam = QStringLiteral(".Spelers.txt.~tlm%1-Zz0000").arg(QCoreApplication::applicationPid());
    QStringList weg, blijft;
    const auto leg = [](const QString& pad) {
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << pad.toStdString();
        f.write("\"half geschreven");
    };
    for (const char* m : o.mappen) {
        const QString map = *m ? club + u'/' + QString::fromUtf8(m) : club;
        ASSERT_TRUE(QFileInfo(map).isDir()) << m;
        leg(map + u'/' + doodNaam);
        leg(map + u'/' + levendNaam);
        weg << (map + u'/' + doodNaam).mid(club.size());
        blijft << (map + u'/' + levendNaam).mid(club.size());
    }
    const QString elders = club + QStringLiteral("/Logos/") + doodNaam;
    leg(elders);
    blijft << elders.mid(club.size());
    const QStringList voor = Stand(club);
    bool geeindigd = false;
    const QStringList boxen = StartEnWacht(club, geeindigd);
    EXPECT_FALSE(geeindigd) << o.naam << " ended:\n" << Lijst(boxen).toStdString();
    const QStringList na = Stand(club);
    QSet<QString> paden;
    for (const QString& r : na) paden.insert(r.left(r.lastIndexOf(u'=')));
    for (const QString& w : weg) EXPECT_FALSE(paden.contains(w)) << o.naam << ": still there: " << w.toStdString();
    // Every other file of the club is there still (a program may write its own files anew at
    // its start); the temporary files left beside them, byte for byte.
    for (const QString& r : voor) {
        const QString pad = r.left(r.lastIndexOf(u'='));
        if (weg.contains(pad)) continue;
        EXPECT_TRUE(paden.contains(pad)) << o.naam << ": gone: " << pad.toStdString();
        if (blijft.contains(pad)) EXPECT_TRUE(na.contains(r)) << o.naam << ": changed: " << pad.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Programmas, Opruimstartmap, ::testing::ValuesIn(kOpruimstarts),
                         [](const ::testing::TestParamInfo<Opruimstart>& i) { return tlm::toets::ProgrammaTestnaam(i.param.naam); });

INSTANTIATE_TEST_SUITE_P(Programmas, Werkmapstart, ::testing::ValuesIn(kWerkmappen),
                         [](const ::testing::TestParamInfo<Werkmap>& i) { return tlm::toets::ProgrammaTestnaam(i.param.naam); });

namespace {

// The demo club with its register saved by an editor in UTF-8: member 100001 as
// "Łukasz,,Wiśniewski" (C5 81 and C5 9B).
const QByteArray kLukaszUtf8 = "1,100001,Gr01-,\xC5\x81ukasz,,Wi\xC5\x9Bniewski,";
const QByteArray kLukaszCp1252 = "1,100001,Gr01-,Lukasz,,Wisniewski,";

QString MaakUtf8Register(const QString& club) {
    MaakClub(club);
    const QString pad = club + QStringLiteral("/TLMspelers/TLMspelers.txt");
    QByteArray b = tlm::toets::Bytes(pad);
    b.replace("1,100001,Gr01-,Anneke,,Brouwer,", kLukaszUtf8);
    EXPECT_TRUE(tlm::toets::SchrijfMetTijd(pad, b, 60));
    return pad;
}

// The boxes a start of `programma` on `club` showed that name Łukasz.
QStringList LukaszBoxen(const char* programma, const QString& club, const QString& verslag) {
    QProcess p;
    EXPECT_TRUE(tlm::toets::StartProgramma(p, programma, club, verslag, false));
    tlm::toets::WachtOpVenster(p, verslag);
    tlm::toets::StopProgramma(p);
    QStringList uit;
    for (const QString& b : tlm::toets::VerslagBoxen(verslag))
        if (b.contains(QString::fromUtf8("'Łukasz Wiśniewski' wordt 'Lukasz Wisniewski'"))) uit << b;
    return uit;
}

struct Leesstart {
    const char* eerste;
    const char* tweede;
};

class Registerstart : public ::testing::TestWithParam<Leesstart> {};

}  // namespace

// A register an editor saved in UTF-8, read by two programs one after the other: the first
// says the nearest letters once and writes the register back in Windows-1252, only Łukasz's
// line changed; the second reads it and says nothing. With Rosterix holding the club on
// another computer (its fresh lock) neither writes, and each says the name once in its run.
TEST_P(Registerstart, DeNaasteLettersEenmaalGezegdEnBewaard) {
    const Leesstart l = GetParam();
    {
        QTemporaryDir d;
        const QString club = d.filePath(QStringLiteral("club"));
        const QString pad = MaakUtf8Register(club);
        const QByteArray voor = tlm::toets::Bytes(pad);
        const QStringList eerste = LukaszBoxen(l.eerste, club, d.filePath(QStringLiteral("1.txt")));
        const QStringList tweede = LukaszBoxen(l.tweede, club, d.filePath(QStringLiteral("2.txt")));
        EXPECT_EQ(eerste.size() + tweede.size(), 1) << (eerste + tweede).join(u'|').toStdString();
        EXPECT_EQ(eerste.size(), 1);
        EXPECT_EQ(tlm::toets::Bytes(pad), QByteArray(voor).replace(kLukaszUtf8, kLukaszCp1252));
    }
    {
        QTemporaryDir d;
        const QString club = d.filePath(QStringLiteral("club"));
        const QString pad = MaakUtf8Register(club);
        const QByteArray voor = tlm::toets::Bytes(pad);
        const QString slot = club + QStringLiteral("/.TLMgestart-rosterix.lock");
        const QByteArray rosterix = "4242\nRosterix\nanderepc\nmerk\n";
        ASSERT_TRUE(tlm::toets::SchrijfMetTijd(slot, rosterix, 0));
        EXPECT_EQ(LukaszBoxen(l.eerste, club, d.filePath(QStringLiteral("1.txt"))).size(), 1);
        ASSERT_TRUE(tlm::toets::SchrijfMetTijd(slot, rosterix, 0));   // made fresh, as Rosterix does
        EXPECT_EQ(LukaszBoxen(l.tweede, club, d.filePath(QStringLiteral("2.txt"))).size(), 1);
        EXPECT_EQ(tlm::toets::Bytes(pad), voor);
    }
}

INSTANTIATE_TEST_SUITE_P(Programmas, Registerstart,
                         ::testing::Values(Leesstart{"Talmoro", "Ranking"}, Leesstart{"Grandelo", "Primavo"},
                                           Leesstart{"TLMpublish", "Talmoro"}),
                         [](const ::testing::TestParamInfo<Leesstart>& i) {
                             return tlm::toets::ProgrammaTestnaam(i.param.eerste) + "_" + tlm::toets::ProgrammaTestnaam(i.param.tweede);
                         });

}  // namespace clubstart_test
