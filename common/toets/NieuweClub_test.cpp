// The main program started as a new club starts it, from nothing: its own binary on an empty
// data folder (TLM_MAP), for an account whose home folder has no Documents folder (the
// administrator of a freshly installed system). The start makes the Documents folder as it
// makes the data folder, puts the program's movement schemas in the data folder and comes up
// as a first start does; where the Documents folder cannot be made, its one warning names the
// folder looked for and how to give another. Each row also checks that nothing is made beside
// the data folder but the Documents folder.
#include "Programmastart.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace nieuweclub_test {

// The texts of the message boxes of a start report ("modaal=QMessageBox|" and the lines of
// the text up to the report's next entry, a line "--" or "<key>=" in small letters; a text may
// hold a "=" itself), each once.
QStringList Boxen(const QString& verslag) {
    QFile f(verslag);
    if (!f.open(QIODevice::ReadOnly)) return {};
    static const QRegularExpression kSleutel(QStringLiteral("^[a-z]+="));
    QStringList boxen;
    QString box;
    bool inBox = false;
    for (const QString& r : QString::fromUtf8(f.readAll()).split(u'\n')) {
        const bool nieuw = r == u"--" || kSleutel.match(r).hasMatch();
        if (inBox && nieuw) {
            boxen << box;
            inBox = false;
        }
        if (r.startsWith(QStringLiteral("modaal=QMessageBox|"))) {
            box = r.mid(19);
            inBox = true;
        } else if (inBox) {
            box += u'\n' + r;
        }
    }
    if (inBox) boxen << box;
    return boxen;
}

// Every entry below `map`, relative to it, sorted.
QStringList Inhoud(const QString& map) {
    QStringList s;
    QDirIterator it(map, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) s << it.next().mid(map.size());
    s.sort();
    return s;
}

struct Geval {
    const char* naam;
    bool documentenGeblokkeerd;  // a file named Documents stands where the folder would go
};

void PrintTo(const Geval& g, std::ostream* os) { *os << g.naam; }

class NieuweClub : public ::testing::TestWithParam<Geval> {};

const char* const kPersonal =
    "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders\\Personal";

TEST_P(NieuweClub, TalmoroStartVanNiets) {
    const Geval& g = GetParam();
    QTemporaryDir tmp;
    const QString club = tmp.filePath(QStringLiteral("club")), thuis = tmp.filePath(QStringLiteral("thuis")),
                  werk = tmp.filePath(QStringLiteral("werkmap")), documenten = thuis + QStringLiteral("/Documents");
    for (const QString& m : {club, thuis, werk}) ASSERT_TRUE(QDir().mkpath(m));
    if (g.documentenGeblokkeerd) {
        QFile blok(documenten);
        ASSERT_TRUE(blok.open(QIODevice::WriteOnly));
    }
    const QString verslag = tmp.filePath(QStringLiteral("verslag.txt"));
    QProcess p;
    p.setWorkingDirectory(werk);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TLM_MAP"), club);
    env.insert(QStringLiteral("HOME"), thuis);
    // the system's Documents folder is then the home folder's
    for (const char* n : {"XDG_CONFIG_HOME", "XDG_DOCUMENTS_DIR", "http_proxy"}) env.remove(QString::fromLatin1(n));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=" TLM_TOETSSCHERM));
    env.insert(QStringLiteral("TLM_OPSTART_VERSLAG"), verslag);
    env.insert(QStringLiteral("TLM_OPSTART_SLUIT"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral(TLM_BINMAP "/Talmoro"), {});
    ASSERT_TRUE(p.waitForStarted(10000));
    // The window, and a moment after it for a box that would come after it.
    QElapsedTimer t;
    t.start();
    qint64 venster = -1;
    while (t.elapsed() < 40000 && p.state() != QProcess::NotRunning) {
        p.waitForFinished(100);
        QFile f(verslag);
        if (venster < 0 && f.open(QIODevice::ReadOnly) && f.readAll().contains("venster=talmoro::frmMain")) venster = t.elapsed();
        if (venster >= 0 && t.elapsed() - venster > 2500) break;
    }
    const bool geeindigd = p.state() == QProcess::NotRunning;
    tlm::toets::StopProgramma(p);
    EXPECT_FALSE(geeindigd) << "Talmoro ended";
    ASSERT_GE(venster, 0) << "no window";
    // what the box says, without the break opportunities it gives a word longer than its line
    QStringList boxen = Boxen(verslag);
    for (QString& b : boxen) b.remove(QChar(0x200B));
    ASSERT_EQ(boxen.size(), 1) << boxen.join(QStringLiteral("\n----\n")).toStdString();
    if (g.documentenGeblokkeerd) {
        EXPECT_TRUE(boxen[0].startsWith(QStringLiteral("Controleer of de DocumentenMap aanwezig is.\n\nDe map '") +
                                        QDir::toNativeSeparators(documenten) + QStringLiteral("' kan niet worden gemaakt")))
            << boxen[0].toStdString();
        EXPECT_TRUE(boxen[0].contains(QStringLiteral("Geef de map op in het bestand '") +
                                      QDir::toNativeSeparators(club + QStringLiteral("/registry.ini")) +
                                      QStringLiteral("' met de regel:\n") + QString::fromLatin1(kPersonal) +
                                      QStringLiteral("=<de map>")))
            << boxen[0].toStdString();
        EXPECT_TRUE(boxen[0].endsWith(QStringLiteral("U kunt nu niet verder!"))) << boxen[0].toStdString();
        EXPECT_TRUE(QFileInfo(documenten).isFile());
    } else {
        // the first start of a club: its member file is still empty
        EXPECT_EQ(boxen[0], QStringLiteral("Het 'Spelerbestand' is nog leeg.\nU moet als eerste zorgen dat er minimaal 1 "
                                           "spelernaam bekend is. U kunt ook een BACKUP terugzetten."));
        EXPECT_TRUE(QFileInfo(documenten).isDir());
        for (const char* m : {"Backups-TLM", "NBB4-Uitslagen", "NBB4-Leden"})
            EXPECT_TRUE(QFileInfo(documenten + u'/' + QLatin1String(m)).isDir()) << m;
        for (const char* m : {"Zittingen", "TLMspelers", "Comps", "Rankings"})
            EXPECT_TRUE(QFileInfo(club + u'/' + QLatin1String(m)).isDir()) << m;
        EXPECT_TRUE(QFileInfo::exists(club + QStringLiteral("/Mappen.ini")));
    }
    // The program's own schemas, an individual movement among them, byte for byte.
    QFile eigen(club + QStringLiteral("/Schemas.txt")), meegeleverd(QStringLiteral(TLM_BINMAP "/Schemas.txt"));
    ASSERT_TRUE(eigen.open(QIODevice::ReadOnly));
    ASSERT_TRUE(meegeleverd.open(QIODevice::ReadOnly));
    const QByteArray schemas = eigen.readAll();
    EXPECT_EQ(schemas, meegeleverd.readAll());
    EXPECT_TRUE(schemas.contains("##Individueel_08IHOW07"));
    // Nothing beside the club: the folder the program ran in stays empty, and the test's folder
    // holds the club, the home folder and the report.
    EXPECT_TRUE(Inhoud(werk).isEmpty()) << Inhoud(werk).join(u'|').toStdString();
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              QStringList({"club", "thuis", "verslag.txt", "werkmap"}));
}

INSTANTIATE_TEST_SUITE_P(Rijen, NieuweClub,
                         ::testing::Values(Geval{"ZonderDocuments", false}, Geval{"DocumentsKanNietWordenGemaakt", true}),
                         [](const ::testing::TestParamInfo<Geval>& i) { return std::string(i.param.naam); });

}  // namespace nieuweclub_test
