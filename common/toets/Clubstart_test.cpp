// Every program that reads Mappen.ini or writes in the club, started as a club starts it (its
// own binary, on a copy of the demo club), on the clubs that trouble a new user: a Mappen.ini
// from another computer, a club folder with a letter Windows-1252 cannot hold (written into
// Mappen.ini as "?" by an older main program, or in UTF-8 as it is written now), and a club
// copied from a CD, whose files carry the read-only mark. Each says what is wrong once, with
// the way forward, and makes nothing beside the club.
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
#include <sys/stat.h>

namespace clubstart_test {

struct Programma {
    const char* naam;
    bool leestMappenIni;
    bool zkArgumenten;  // started as the main program starts the deal exporter
};

void PrintTo(const Programma& p, std::ostream* os) { *os << p.naam; }

const Programma kProgrammas[] = {
    {"Talmoro", false, false},    {"Rosterix", true, false},       {"Seatora", true, false},
    {"Ranking", true, false},     {"Primavo", true, false},        {"Grandelo", true, false},
    {"TLMpublish", true, false},  {"Webkalo", true, false},        {"ZKexporter", true, true},
    {"QuadriloNBB4", true, false}, {"Vestrel-ZOD28", true, false}, {"Absentfetch", true, false},
};

// What the club holds: every entry below it (a folder as "<map>") with a hash of its bytes;
// the locks of the running programs aside (the system's, not the club's).
QStringList Stand(const QString& club) {
    QStringList s;
    QDirIterator it(club, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        if (p.endsWith(QStringLiteral(".lock"))) continue;
        QString regel = p.mid(club.size());
        if (it.fileInfo().isDir()) {
            regel += QStringLiteral("=<map>");
        } else {
            QFile f(p);
            regel += u'=' + QString::fromLatin1(QCryptographicHash::hash(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(),
                                                                          QCryptographicHash::Md5).toHex());
        }
        s << regel;
    }
    s.sort();
    return s;
}

// The message boxes the program showed: the text of each "modaal=" entry of its report (a
// box is closed at the report that shows it, so each box is there once).
QStringList Boxen(const QString& verslag) {
    QFile f(verslag);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QStringList regels = QString::fromUtf8(f.readAll()).split(u'\n');
    QStringList boxen;
    for (qsizetype i = 0; i < regels.size(); ++i) {
        if (!regels[i].startsWith(QStringLiteral("modaal=QMessageBox|"))) continue;
        QString tekst = regels[i].mid(19);
        for (qsizetype j = i + 1; j < regels.size() && !regels[j].startsWith(u"--") && !regels[j].contains(u'=');
             ++j)
            tekst += u'\n' + regels[j];
        boxen << tekst;
    }
    return boxen;
}

// True when the report shows a window of the program other than a message box.
bool HeeftVenster(const QString& verslag) {
    QFile f(verslag);
    if (!f.open(QIODevice::ReadOnly)) return false;
    for (const QString& r : QString::fromUtf8(f.readAll()).split(u'\n'))
        if (r.startsWith(u"venster=") && !r.startsWith(u"venster=QMessageBox")) return true;
    return false;
}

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
        tlm::toets::KopieerMap(QStringLiteral(TLM_BRONMAP "/demo/club"), club);
        QDir().mkpath(club + QStringLiteral("/Documenten"));
        QFile reg(club + QStringLiteral("/registry.ini"));
        EXPECT_TRUE(reg.open(QIODevice::WriteOnly));
        reg.write("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders\\Personal=");
        reg.write((club + QStringLiteral("/Documenten\n")).toUtf8());
        return club;
    }

    // Mappen.ini of the demo with every folder the main program writes as an absolute path
    // under `basis`, in `bytes` (the file's encoding).
    static void SchrijfMappenIni(const QString& club, const QString& basis, const std::function<QByteArray(const QString&)>& bytes) {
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

    // Starts the program on the club and waits until it has ended or shows its window; the
    // boxes it showed.
    QStringList StartEnWacht(const QString& club, bool& geeindigd) {
        const QString verslag = tmp.path() + QStringLiteral("/verslag-%1.txt").arg(++m_starts);
        QProcess p;
        // In a folder of the test: a folder made on a path of another computer would land there.
        const QString werk = tmp.path() + QStringLiteral("/werkmap");
        EXPECT_TRUE(tlm::toets::StartProgramma(p, GetParam().naam, club, verslag, GetParam().zkArgumenten, werk));
        QElapsedTimer t;
        t.start();
        // A window a second after the last box (a box may come after the window is up).
        qint64 venster = -1;
        while (t.elapsed() < 40000 && p.state() != QProcess::NotRunning) {
            p.waitForFinished(100);
            if (HeeftVenster(verslag) && venster < 0) venster = t.elapsed();
            if (venster >= 0 && t.elapsed() - venster > 2500) break;
        }
        geeindigd = p.state() == QProcess::NotRunning;
        tlm::toets::StopProgramma(p);
        return Boxen(verslag);
    }

    QTemporaryDir tmp;
    int m_starts = 0;
};

class Clubstart : public ClubstartBasis<Programma> {};

QString Lijst(const QStringList& boxen) { return boxen.join(QStringLiteral("\n----\n")); }

// What differs between two states of the club, for the message of a failure.
std::string Verschil(const QStringList& voor, const QStringList& na) {
    QStringList v;
    for (const QString& r : na)
        if (!voor.contains(r)) v << QStringLiteral("+ ") + r;
    for (const QString& r : voor)
        if (!na.contains(r)) v << QStringLiteral("- ") + r;
    return v.join(u'\n').toStdString();
}

// A Mappen.ini from another computer, and one in which an older main program wrote the club
// folder "Bridgeclub Łódź" as "Bridgeclub ?ód?": one message, which names the folder, the key
// and Mappen.ini, and the way forward; the program makes nothing, in the club or beside it.
TEST_P(Clubstart, MappenVanEenAndereComputerEenMeldingEnNietsGemaakt) {
    if (!GetParam().leestMappenIni) GTEST_SKIP() << "reads no Mappen.ini";
    struct Geval {
        const char* naam;
        QString clubnaam;
        QString basis;  // empty: the club's own folder, with its letters as the file holds them
    };
    for (const Geval& g : {Geval{"andere computer", QStringLiteral("club"), QStringLiteral("C:\\Bridge\\TLM")},
                           Geval{"letter als ?", QStringLiteral("Bridgeclub \u0141\u00f3d\u017a"), QString()}}) {
        SCOPED_TRACE(g.naam);
        const QString club = MaakClub(g.clubnaam);
        const QString basis = g.basis.isEmpty() ? club : g.basis;
        SchrijfMappenIni(club, basis, [](const QString& t) {
            QByteArray b;
            for (const QChar c : t) b += c.unicode() < 256 ? static_cast<char>(c.unicode()) : '?';
            return b;
        });
        const QStringList voor = Stand(tmp.path());
        bool geeindigd = false;
        const QStringList boxen = StartEnWacht(club, geeindigd);
        ASSERT_EQ(boxen.size(), 1) << GetParam().naam << ":\n" << Lijst(boxen).toStdString();
        EXPECT_TRUE(boxen[0].startsWith(QStringLiteral("Deze map bestaat niet op deze computer: ")) ||
                    boxen[0].startsWith(QStringLiteral("Deze mappen bestaan niet op deze computer: ")))
            << boxen[0].toStdString();
        EXPECT_TRUE(boxen[0].contains(QStringLiteral("(TLMmap=)"))) << boxen[0].toStdString();
        EXPECT_TRUE(boxen[0].contains(QStringLiteral("Mappen.ini"))) << boxen[0].toStdString();
        EXPECT_TRUE(boxen[0].contains(QStringLiteral("Start Talmoro in deze clubmap"))) << boxen[0].toStdString();
        QStringList na = Stand(tmp.path());
        na.removeIf([](const QString& r) { return r.startsWith(u"/verslag-"); });
        QStringList voorZonder = voor;
        voorZonder.removeIf([](const QString& r) { return r.startsWith(u"/verslag-"); });
        EXPECT_TRUE(na == voorZonder) << Verschil(voorZonder, na);
    }
}

// The same club folder "Bridgeclub Łódź" with a Mappen.ini in UTF-8 (its byte order mark
// first), as the main program writes it now: every program finds its folders and starts.
TEST_P(Clubstart, EenClubpadMetPoolseLettersInUtf8WordtGelezen) {
    if (!GetParam().leestMappenIni) GTEST_SKIP() << "reads no Mappen.ini";
    const QString club = MaakClub(QStringLiteral("Bridgeclub \u0141\u00f3d\u017a"));
    SchrijfMappenIni(club, club, [](const QString& t) { return QByteArray("\xEF\xBB\xBF") + t.toUtf8(); });
    bool geeindigd = false;
    const QStringList boxen = StartEnWacht(club, geeindigd);
    for (const QString& b : boxen) {
        EXPECT_FALSE(b.contains(QStringLiteral("bestaat niet")) || b.contains(QStringLiteral("bestaan niet")) ||
                     b.contains(QStringLiteral("Mappen.ini")))
            << GetParam().naam << ": " << b.toStdString();
    }
    EXPECT_FALSE(geeindigd) << GetParam().naam << " ended:\n" << Lijst(boxen).toStdString();
}

// A club copied from a CD: every file carries the read-only mark (its folders do not, as on
// a copy from a CD, so a program may still make a folder or a file of its own). One message,
// naming the mark and the way forward; the window comes up and shows the files, and no file
// of the club changes or goes.
TEST_P(Clubstart, EenClubVanEenCdEenMeldingEnGeenBestandVeranderd) {
    const QString club = MaakClub(QStringLiteral("club"));
    QDirIterator it(club, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        if (f.endsWith(QStringLiteral("registry.ini"))) continue;
        ASSERT_EQ(::chmod(QFile::encodeName(f).constData(), 0444), 0);
    }
    QStringList voor = Stand(club);
    bool geeindigd = false;
    const QStringList boxen = StartEnWacht(club, geeindigd);
    ASSERT_EQ(boxen.size(), 1) << GetParam().naam << ":\n" << Lijst(boxen).toStdString();
    EXPECT_TRUE(boxen[0].startsWith(QStringLiteral("Er kan niets worden opgeslagen in de clubmap, want deze hebben het kenmerk Alleen-lezen")))
        << boxen[0].toStdString();
    EXPECT_TRUE(boxen[0].contains(QStringLiteral("haal dat kenmerk weg"))) << boxen[0].toStdString();
    EXPECT_FALSE(geeindigd) << GetParam().naam << " ended";
    QSet<QString> paden;
    for (const QString& r : voor) paden.insert(r.left(r.lastIndexOf(u'=')));
    QStringList na = Stand(club);
    na.removeIf([&paden](const QString& r) { return !paden.contains(r.left(r.lastIndexOf(u'='))); });
    EXPECT_TRUE(na == voor) << Verschil(voor, na);
}

// A program and the folder it opens to write in: a session (the one Mappen.ini names), its
// own folder in the club, the rankings, the absence lists.
struct Werkmap {
    const char* naam;
    bool zkArgumenten;
    const char* map;    // below the club
    const char* extra;  // a file to make there first (as a list written before), or nothing
    const char* wat;    // as the message names it
};

void PrintTo(const Werkmap& w, std::ostream* os) { *os << w.naam; }

const Werkmap kWerkmappen[] = {
    {"Seatora", false, "Zittingen/Demo dinsdag", nullptr, "de zitting 'Demo dinsdag'"},
    {"ZKexporter", true, "Zittingen/Demo dinsdag", nullptr, "de zitting 'Demo dinsdag'"},
    {"Ranking", false, "Rankings/Demo ranking", nullptr, "de rankings"},
    {"Primavo", false, "Primavo", "Primset_Demo_Lijn1.CSV", "de map met de lijsten van Primavo"},
    {"Grandelo", false, "Documenten/NBB4-VTzittingSlems", "VT-Demo/Zitdata.txt", "de teamzittingen en lijsten van Grandelo"},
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
    while (it.hasNext()) {
        ASSERT_EQ(::chmod(QFile::encodeName(it.next()).constData(), 0444), 0);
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
    EXPECT_TRUE(boxen[0].contains(QStringLiteral("het kenmerk Alleen-lezen (zoals na kopiëren van een cd of een beveiligde stick): ")))
        << boxen[0].toStdString();
    // The folder to take the mark off, and the way forward.
    EXPECT_TRUE(boxen[0].contains(QStringLiteral("haal dat kenmerk weg (Verkenner, Eigenschappen van de map '") +
                                  QDir::toNativeSeparators(map) + QStringLiteral("' en de bestanden erin)")))
        << boxen[0].toStdString();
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
    {"Webkalo", false, {""}},
    {"ZKexporter", true, {"", "Zittingen/Demo dinsdag", "Zittingen/Demo dinsdag/Spelverd"}},
    {"QuadriloNBB4", false, {""}},
    {"Vestrel-ZOD28", false, {""}},
    {"Absentfetch", false, {""}},
    {"Absentor", false, {"", "Afmeldlijsten"}},
};

class Opruimstartmap : public ClubstartBasis<Opruimstart> {};

// The number of a process that ran and has ended (0 when none could be started).
qint64 GeendigdProces() {
    QProcess p;
    p.start(QStringLiteral("true"), {});
    if (!p.waitForStarted()) return 0;
    const qint64 id = p.processId();
    p.waitForFinished();
    return ::kill(static_cast<pid_t>(id), 0) != 0 && errno == ESRCH ? id : 0;
}

// A save killed while writing left its temporary file in each folder the program writes; beside
// it lies the temporary file of a program that still runs (this test), and one of an ended
// program in a folder no program writes. The program's start clears what the ended program left
// in its own folders, and only that: every other file stays as it was.
TEST_P(Opruimstartmap, EenAchtergeblevenTijdelijkBestandGaatBijDeStart) {
    const Opruimstart& o = GetParam();
    const QString club = MaakClub(QStringLiteral("club"));
    const qint64 dood = GeendigdProces();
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

INSTANTIATE_TEST_SUITE_P(Programmas, Clubstart, ::testing::ValuesIn(kProgrammas),
                         [](const ::testing::TestParamInfo<Programma>& i) { return tlm::toets::ProgrammaTestnaam(i.param.naam); });

}  // namespace clubstart_test
