#include "Clubmappen.h"

#include "Bestanden.h"
#include "Bestandskenmerk.h"
#include "Melding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace clubmappen_test {

using namespace tlm;

namespace {

QStringList Alles(const QString& map) {
    return QDir(map).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The number of a process that ran and has ended.
qint64 GeendigdProces() {
    QProcess p;
    p.start(QStringLiteral("true"), {});
    p.waitForFinished();
    return p.processId() > 0 ? p.processId() : 999999;
}

}  // namespace

// A save killed at the moment of writing (here by the file size limit, which the system
// enforces with a signal in the middle of the write) leaves the old file whole and its
// temporary file behind; the next start clears that temporary file, and only it: not the
// temporary file of a program that still runs, nor a file of the club's own with a name
// that looks like one.
TEST(TijdelijkeBestanden, EenAfgebrokenOpslagLaatZijnTijdelijkeBestandAchterTotDeVolgendeStart) {
    QTemporaryDir d;
    const QString pad = d.path() + "/HandCtr.txt";
    ASSERT_TRUE(SchrijfAtomair(pad, "oud record\r\n"));
    const QByteArray groot(1 << 20, 'x');
    const auto schrijfTotDeGrens = [&] {
        rlimit geen{0, 0};
        setrlimit(RLIMIT_CORE, &geen);
        rlimit grens{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &grens);
        (void)SchrijfAtomair(pad, groot);
        _exit(0);
    };
    EXPECT_EXIT(schrijfTotDeGrens(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(LeesBestand(pad), QByteArray("oud record\r\n"));
    const QStringList achter = Alles(d.path());
    ASSERT_EQ(achter.size(), 2) << achter.join(' ').toStdString();
    const QString tijdelijk = achter.first() == "HandCtr.txt" ? achter.last() : achter.first();
    EXPECT_TRUE(platform::IsTijdelijkeNaam(tijdelijk)) << tijdelijk.toStdString();

    // Beside it: the temporary file of a program that still runs (this one's parent), one of
    // this process, and names of the club's own.
    const QString levend = QStringLiteral(".Spelers.txt.~tlm%1-aB3dE9").arg(::getppid());
    const QString eigen = QStringLiteral(".Zitdata.txt.~tlm%1-Zz0000").arg(::getpid());
    const QString dood = QStringLiteral(".PercZit.txt.~tlm%1-q1w2e3").arg(GeendigdProces());
    const QStringList vanDeClub = {"HandCtr.txt.bewaar", ".HandCtr.txt.~tlm-abcdef", "HandCtr.txt.~tlm12-abcdef",
                                   ".HandCtr.txt.~tlm12-abcdefg", "Spelers.txt.a1b2c3"};
    for (const QString& n : QStringList{levend, eigen, dood} + vanDeClub) ASSERT_TRUE(SchrijfAtomair(d.path() + u'/' + n, "x"));
    ASSERT_TRUE(MaakMap(d.path() + "/Sub"));
    ASSERT_TRUE(SchrijfAtomair(d.path() + "/Sub/" + dood, "x"));

    EXPECT_EQ(RuimTijdelijkeBestandenOp({d.path(), d.path() + "/BESTAAT-NIET"}), 2);
    QStringList verwacht = QStringList{"HandCtr.txt", "Sub", levend, eigen} + vanDeClub;
    verwacht.sort();
    EXPECT_EQ(Alles(d.path()), verwacht);
    EXPECT_EQ(Alles(d.path() + "/Sub"), QStringList{dood});  // only the folders it writes
}

// A Mappen.ini whose folders are not on this computer: one message naming each missing folder
// with its key and the file it comes from, and the way forward; nothing is made.
TEST(MappenIniMappen, EenOntbrekendeMapWordtEenKeerGenoemd) {
    QTemporaryDir d;
    ASSERT_TRUE(MaakMap(d.path() + "/Zittingen"));
    ASSERT_TRUE(MaakMap(d.path() + "/Bridgeclub \u0141\u00f3d\u017a/Zittingen"));
    const QString ini = d.path() + "/Mappen.ini";
    struct Geval {
        const char* naam;
        std::vector<MappenIniMap> mappen;
        QString verwacht;  // the list of folders in the message; empty: no message
    };
    const QString echt = d.path() + "/Zittingen";
    const std::vector<Geval> gevallen = {
        {"alle mappen bestaan", {{"TLMmap=", d.path()}, {"ZITmap=", echt}, {"WINMAP=", ""}}, ""},
        {"spelling op schijf anders", {{"ZITmap=", d.path() + "/ZITTINGEN"}}, ""},
        {"een map in de club die er nog niet is", {{"TLMmap=", d.path()}, {"SpeMap=", d.path() + "/TLMspelers"}}, ""},
        {"een map van de club elders", {{"TLMmap=", d.path()}, {"SpeMap=", "/bestaat/niet/TLMspelers"}},
         "Deze map bestaat niet op deze computer: '/bestaat/niet/TLMspelers' (SpeMap=)."},
        {"andere computer",
         {{"TLMmap=", "C:\\Bridge\\TLM"}, {"ZITmap=", "C:\\Bridge\\TLM\\Zittingen"}, {"SpeMap=", "C:\\Bridge\\TLM\\Zittingen"}},
         "Deze mappen bestaan niet op deze computer: 'C:\\Bridge\\TLM' (TLMmap=), 'C:\\Bridge\\TLM\\Zittingen' (ZITmap=), "
         "'C:\\Bridge\\TLM\\Zittingen' (SpeMap=)."},
        // The club folder "Bridgeclub \u0141\u00f3d\u017a" as a Windows-1252 file held it.
        {"letter als ?", {{"TLMmap=", d.path() + "/Bridgeclub ?\u00f3d?"}, {"ZITmap=", d.path() + "/Bridgeclub ?\u00f3d?/Zittingen"}},
         "Deze mappen bestaan niet op deze computer: '" + QDir::toNativeSeparators(d.path() + "/Bridgeclub ?\u00f3d?") +
             "' (TLMmap=), '" + QDir::toNativeSeparators(d.path() + "/Bridgeclub ?\u00f3d?/Zittingen") + "' (ZITmap=)."},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const QStringList voor = Alles(d.path());
        TestMeldingen m;
        const Clubstart start = ControleerClubMappen(ini, g.mappen, {}, m, "Rosterix");
        EXPECT_EQ(Alles(d.path()), voor);
        if (g.verwacht.isEmpty()) {
            EXPECT_EQ(start, Clubstart::Goed);
            EXPECT_TRUE(m.getoond.empty());
            continue;
        }
        EXPECT_EQ(start, Clubstart::MapOntbreekt);
        ASSERT_EQ(m.getoond.size(), 1u);
        const QString t = m.getoond[0].tekst;
        EXPECT_EQ(m.getoond[0].titel, "Rosterix");
        EXPECT_TRUE(t.startsWith(g.verwacht + "\r\nDe instelling komt uit het bestand '" + QDir::toNativeSeparators(ini) +
                                 "', dat Talmoro schrijft"))
            << t.toStdString();
        EXPECT_EQ(t.contains("een '?' in een naam staat voor een letter die daarin niet werd bewaard"), g.verwacht.contains(u'?'));
        EXPECT_TRUE(t.endsWith("Start Talmoro in deze clubmap: het schrijft Mappen.ini opnieuw met de mappen van deze "
                               "computer. Start dit programma daarna vanuit Talmoro. Er is niets gemaakt of gewijzigd."));
    }
}

// The folders are there, but the club's files carry the read-only mark: said once, with the
// way forward; only the folders and files the program writes are looked at (a session's file,
// or the terminals' program beside the club, is no reason).
TEST(MappenIniMappen, AlleenLezenInDeClubWordtEenKeerGenoemd) {
    QTemporaryDir d;
    ASSERT_TRUE(MaakMap(d.path() + "/Zittingen"));
    for (const QString& f : {d.path() + "/Zittingen/HandCtr.txt", d.path() + "/BMPro.exe"}) {
        ASSERT_TRUE(SchrijfAtomair(f, "x"));
        ASSERT_TRUE(platform::ZetAlleenLezen(f, true));
    }
    TestMeldingen m;
    const std::vector<MappenIniMap> mappen = {{"TLMmap=", d.path()}, {"ZITmap=", d.path() + "/Zittingen"}};
    const std::vector<Schrijfmap> schrijft = {{d.path(), {"Seatini.ini"}}};
    EXPECT_EQ(ControleerClubMappen(d.path() + "/Mappen.ini", mappen, schrijft, m), Clubstart::Goed);
    EXPECT_TRUE(m.getoond.empty());
    ASSERT_TRUE(SchrijfAtomair(d.path() + "/Seatini.ini", "x"));
    ASSERT_TRUE(platform::ZetAlleenLezen(d.path() + "/Seatini.ini", true));
    EXPECT_EQ(ControleerClubMappen(d.path() + "/Mappen.ini", mappen, schrijft, m, "Seatora"), Clubstart::AlleenLezen);
    ASSERT_EQ(m.getoond.size(), 1u);
    // The one file named as read-only, and its own properties (not the folder's) as the way.
    EXPECT_EQ(m.getoond[0].tekst, "Er kan niets worden opgeslagen in de clubmap, want het bestand 'Seatini.ini' heeft het "
                                  "kenmerk Alleen-lezen (zoals na kopiëren van een cd of een beveiligde stick);\r\nhaal dat "
                                  "kenmerk weg (Verkenner, Eigenschappen van het bestand '" +
                                      QDir::toNativeSeparators(d.path() + "/Seatini.ini") +
                                      "') en open het opnieuw, of bekijk het nu alleen: wat u wijzigt, wordt niet opgeslagen.");
}

// A club read from the folder it was started for. Its Mappen.ini names, by "TLMmap=", the
// club folder the main program last ran in: when that is another folder the club was copied
// or moved, and every folder of the club is taken at its place in this one (in either
// separator, any letter case), a folder outside it (the computer's Documents) as it stands.
TEST(Club, EenGekopieerdeOfVerplaatsteClubWerktInZijnEigenMap) {
    QTemporaryDir d;
    const QString oud = d.path() + "/a", nieuw = d.path() + "/b", docs = d.path() + "/Documenten";
    for (const QString& m : {oud + "/Zittingen", nieuw + "/Zittingen", nieuw + "/TLMspelers", docs})
        ASSERT_TRUE(MaakMap(m));
    ASSERT_TRUE(QFile::link(nieuw, d.path() + "/koppeling"));
    struct Geval {
        const char* naam;
        QString tlmmap;        // as the file holds it
        QStringList overig;    // further lines
        QString genoemd;       // expected: the other club folder, or empty
        QString zitmap, spemap, winmap;  // expected folders
    };
    const std::vector<Geval> gevallen = {
        {"dezelfde map", nieuw, {"ZITmap=" + nieuw + "/Zittingen", "WINMAP=" + docs}, "", nieuw + "/Zittingen", "", docs},
        {"relatief", ".", {"ZITmap=Zittingen", "SpeMap=TLMspelers"}, "", nieuw + "/Zittingen", nieuw + "/TLMspelers", ""},
        {"via een koppeling", d.path() + "/koppeling", {"ZITmap=" + d.path() + "/koppeling/Zittingen"}, "",
         d.path() + "/koppeling/Zittingen", "", ""},
        {"gekopieerd, de oude er nog", oud,
         {"ZITmap=" + oud + "/Zittingen", "SpeMap=" + oud + "/TLMSPELERS", "WINMAP=" + docs}, oud, nieuw + "/Zittingen",
         nieuw + "/TLMspelers", docs},
        {"verplaatst van een andere computer", "C:\\Bridge\\TLM",
         {"ZITmap=C:\\Bridge\\TLM\\Zittingen", "SpeMap=c:\\bridge\\tlm\\TLMspelers", "WINMAP=C:\\Users\\Piet\\Documents"},
         "C:\\Bridge\\TLM", nieuw + "/Zittingen", nieuw + "/TLMspelers", "C:\\Users\\Piet\\Documents"},
        {"een oude map met een naam die begint als de nieuwe", oud, {"ZITmap=" + oud + "x/Zittingen"}, oud, oud + "x/Zittingen",
         "", ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        ASSERT_TRUE(SchrijfRegelsAtomair(nieuw + "/Mappen.ini", QStringList{"TLMmap=" + g.tlmmap} + g.overig));
        const auto club = LeesClub(nieuw + "/MAPPEN.INI");
        ASSERT_TRUE(club);
        EXPECT_EQ(club->map, nieuw);
        EXPECT_EQ(club->genoemd, g.genoemd);
        EXPECT_EQ(club->mappen.TLMMAP, g.genoemd.isEmpty() ? MapVanuitBestand(nieuw + "/Mappen.ini", g.tlmmap) : nieuw);
        EXPECT_EQ(club->mappen.ZITMAP, g.zitmap);
        EXPECT_EQ(club->mappen.SPEMAP, g.spemap);
        EXPECT_EQ(club->mappen.WINMAP, g.winmap);
        // A key a program reads itself is taken the same way.
        EXPECT_EQ(club->Map(g.overig.value(0).section(u'=', 1)), g.zitmap);
    }
    EXPECT_FALSE(LeesClub(d.path() + "/geen/Mappen.ini"));
}

// What a program says of a copied or moved club: one message that names both folders and the
// way forward, after which it works in its own folder (the read-only mark there said after);
// a folder outside the club that is not on this computer is said in the same message, and the
// program stops, having made nothing.
TEST(Club, EenVerplaatsteClubWordtEenKeerGenoemd) {
    QTemporaryDir d;
    const QString oud = d.path() + "/a", nieuw = d.path() + "/Bridgeclub \u0141\u00f3d\u017a";
    ASSERT_TRUE(MaakMap(oud));
    ASSERT_TRUE(MaakMap(nieuw + "/Zittingen"));
    struct Geval {
        const char* naam;
        QString tlmmap, winmap;
        QString begin;   // the message begins so
        bool stopt;
    };
    const QString ini = QDir::toNativeSeparators(nieuw + "/Mappen.ini");
    const std::vector<Geval> gevallen = {
        {"de oude er nog", oud, "", "Deze clubmap is gekopieerd of verplaatst: het bestand '" + ini + "' noemt als clubmap '" +
                                        QDir::toNativeSeparators(oud) + "', een andere map (de oude kopie).\r\nDit programma werkt in de map waarvoor het is gestart, '" +
                                        QDir::toNativeSeparators(nieuw) + "', en leest of schrijft niets in '" + QDir::toNativeSeparators(oud) + "'.",
         false},
        {"een letter als ?", d.path() + "/Bridgeclub ?\u00f3d?", "",
         "Deze clubmap is gekopieerd of verplaatst: het bestand '" + ini + "' noemt als clubmap '" +
             QDir::toNativeSeparators(d.path() + "/Bridgeclub ?\u00f3d?") +
             "', die er op deze computer niet is; een '?' in een naam staat voor een letter die daarin niet werd bewaard.\r\n",
         false},
        {"Documenten van de andere computer", "C:\\Bridge\\TLM", "C:\\Users\\Piet\\Documents",
         "Deze clubmap is gekopieerd of verplaatst: het bestand '" + ini +
             "' noemt als clubmap 'C:\\Bridge\\TLM', die er op deze computer niet is.\r\nDeze map bestaat niet op deze computer: "
             "'C:\\Users\\Piet\\Documents' (WINMAP=).",
         true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        QStringList regels{"TLMmap=" + g.tlmmap, "ZITmap=" + g.tlmmap + "/Zittingen"};
        if (!g.winmap.isEmpty()) regels << "WINMAP=" + g.winmap;
        ASSERT_TRUE(SchrijfRegelsAtomair(nieuw + "/Mappen.ini", regels));
        ASSERT_TRUE(SchrijfAtomair(nieuw + "/Seatini.ini", "x"));
        ASSERT_TRUE(platform::ZetAlleenLezen(nieuw + "/Seatini.ini", true));
        const auto club = LeesClub(nieuw + "/Mappen.ini");
        ASSERT_TRUE(club);
        const QStringList voorOud = Alles(oud), voorNieuw = Alles(nieuw);
        TestMeldingen m;
        const Clubstart start =
            ControleerClub(*club, {{"TLMmap=", club->mappen.TLMMAP}, {"ZITmap=", club->mappen.ZITMAP}, {"WINMAP=", club->mappen.WINMAP}},
                           {{club->mappen.TLMMAP, {"Seatini.ini"}}}, m, "Seatora");
        EXPECT_EQ(start, g.stopt ? Clubstart::MapOntbreekt : Clubstart::AlleenLezen);
        ASSERT_EQ(m.getoond.size(), g.stopt ? 1u : 2u);
        EXPECT_EQ(m.getoond[0].titel, "Seatora");
        EXPECT_TRUE(m.getoond[0].tekst.startsWith(g.begin)) << m.getoond[0].tekst.toStdString();
        EXPECT_TRUE(m.getoond[0].tekst.contains("Start Talmoro in deze clubmap")) << m.getoond[0].tekst.toStdString();
        if (!g.stopt)
            EXPECT_TRUE(m.getoond[1].tekst.startsWith("Er kan niets worden opgeslagen in de clubmap, want het bestand 'Seatini.ini' "
                                                      "heeft het kenmerk Alleen-lezen"))
                << m.getoond[1].tekst.toStdString();
        EXPECT_EQ(Alles(oud), voorOud);
        EXPECT_EQ(Alles(nieuw), voorNieuw);
        ASSERT_TRUE(platform::ZetAlleenLezen(nieuw + "/Seatini.ini", false));
    }
}

namespace {

// An environment variable set for the length of a test, and put back after it.
class Omgeving {
public:
    Omgeving(const char* naam, const QByteArray& waarde) : m_naam(naam), m_had(qEnvironmentVariableIsSet(naam)), m_oud(qgetenv(naam)) {
        qputenv(naam, waarde);
    }
    ~Omgeving() {
        if (m_had) qputenv(m_naam, m_oud);
        else qunsetenv(m_naam);
    }
    Omgeving(const Omgeving&) = delete;
    Omgeving& operator=(const Omgeving&) = delete;

private:
    const char* m_naam;
    bool m_had;
    QByteArray m_oud;
};

}  // namespace

// One club folder shared by two computers, "pc-zaal" and "pc-bar", that reach it by their own
// paths and have their own Documents folders; this computer is "pc-bar", the file written by
// hand as the main programs write it. The folders another computer wrote are this club's, taken
// at their place in the folder the program was started for; the Documents folder is this
// computer's own. Only this computer's own path to another folder, or a file it wrote itself
// (or one of an older version, which names no computer) naming another folder, is a club copied
// or moved.
TEST(Club, EenClubVanTweeComputersIsOpElkeComputerDeEigen) {
    QTemporaryDir d;
    const QString club = d.path() + "/club", oud = d.path() + "/a", thuis = d.path() + "/thuis";
    const QString docsBar = d.path() + "/bar/Documents", docsThuis = thuis + "/Documents";
    for (const QString& m : {club + "/Zittingen", club + "/TLMspelers", club + "/Documenten", oud + "/Zittingen", docsBar, docsThuis})
        ASSERT_TRUE(MaakMap(m));
    const Omgeving computer("TLM_COMPUTERNAAM", "pc-bar");
    // (This user's Documents folder, as the system names it.)
    const Omgeving home("HOME", QFile::encodeName(thuis));
    const Omgeving xdg("XDG_CONFIG_HOME", QFile::encodeName(thuis + "/.config"));
    const QStringList zaal = {"TLMmap=Z:\\Bridge\\Club", "ZITmap=Z:\\Bridge\\Club\\Zittingen",
                              "SpeMap=Z:\\Bridge\\Club\\TLMspelers", "WINMAP=C:\\Users\\Zaal\\Documents",
                              "TLMpc=pc-zaal", "TLMmap@pc-zaal=Z:\\Bridge\\Club", "WINMAP@pc-zaal=C:\\Users\\Zaal\\Documents"};
    struct Geval {
        const char* naam;
        QStringList regels;
        QString genoemd;             // expected: the other club folder, or empty
        QString tlmmap, zitmap, spemap, winmap;
    };
    const std::vector<Geval> gevallen = {
        {"pc-zaal schreef, pc-bar heeft zijn eigen regels",
         zaal + QStringList{"TLMmap@pc-bar=" + club, "WINMAP@pc-bar=" + docsBar}, "", club, club + "/Zittingen",
         club + "/TLMspelers", docsBar},
        {"pc-bar bereikt de club langs een eigen pad (hoofdletters in de naam)",
         zaal + QStringList{"TLMmap@PC-BAR=" + d.path() + "/./club", "WINMAP@PC-BAR=" + docsBar}, "", club,
         club + "/Zittingen", club + "/TLMspelers", docsBar},
        {"pc-bar nog zonder eigen regels: de Documenten van dit systeem", zaal, "", club, club + "/Zittingen",
         club + "/TLMspelers", docsThuis},
        {"pc-bar nog zonder eigen regels, de Documenten in de club",
         QStringList{"TLMmap=Z:\\Bridge\\Club", "ZITmap=Z:\\Bridge\\Club\\Zittingen", "WINMAP=Z:\\Bridge\\Club\\Documenten",
                     "TLMpc=pc-zaal", "TLMmap@pc-zaal=Z:\\Bridge\\Club"},
         "", club, club + "/Zittingen", "", club + "/Documenten"},
        // Both computers keep their club at the same path, each its own folder there: the
        // other computer's is none of this one's business.
        {"het pad van pc-zaal is hier een andere map",
         QStringList{"TLMmap=" + oud, "ZITmap=" + oud + "/Zittingen", "WINMAP=" + oud + "/Documenten", "TLMpc=pc-zaal",
                     "TLMmap@pc-zaal=" + oud, "TLMmap@pc-bar=" + club, "WINMAP@pc-bar=" + docsBar},
         "", club, club + "/Zittingen", "", docsBar},
        // Copied or moved on this computer: told as before.
        {"gekopieerd op pc-bar, pc-zaal schreef het laatst",
         zaal + QStringList{"TLMmap@pc-bar=" + oud, "WINMAP@pc-bar=" + oud + "/Documenten"}, oud, club, club + "/Zittingen",
         club + "/TLMspelers", club + "/Documenten"},
        {"gekopieerd op pc-bar, dat het laatst schreef",
         QStringList{"TLMmap=" + oud, "ZITmap=" + oud + "/Zittingen", "WINMAP=" + docsBar, "TLMpc=pc-bar",
                     "TLMmap@pc-zaal=Z:\\Bridge\\Club", "TLMmap@pc-bar=" + oud, "WINMAP@pc-bar=" + docsBar},
         oud, club, club + "/Zittingen", "", docsBar},
        {"het laatst geschreven door PC-BAR", QStringList{"TLMmap=" + oud, "ZITmap=" + oud + "/Zittingen", "TLMpc=PC-BAR"}, oud,
         club, club + "/Zittingen", "", ""},
        // A file of an older version names no computer: as it stands.
        {"een bestand zonder computers",
         QStringList{"TLMmap=Z:\\Bridge\\Club", "ZITmap=Z:\\Bridge\\Club\\Zittingen", "WINMAP=C:\\Users\\Zaal\\Documents"},
         "Z:\\Bridge\\Club", club, club + "/Zittingen", "", "C:\\Users\\Zaal\\Documents"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        ASSERT_TRUE(SchrijfRegelsAtomair(club + "/Mappen.ini", g.regels));
        const auto c = LeesClub(club + "/Mappen.ini");
        ASSERT_TRUE(c);
        EXPECT_EQ(c->genoemd, g.genoemd);
        EXPECT_EQ(c->mappen.TLMMAP, g.tlmmap);
        EXPECT_EQ(c->mappen.ZITMAP, g.zitmap);
        EXPECT_EQ(c->mappen.SPEMAP, g.spemap);
        EXPECT_EQ(c->mappen.WINMAP, g.winmap);
        // A key a program reads itself is taken the same way.
        EXPECT_EQ(c->Map(g.regels.value(1).section(u'=', 1)), g.zitmap);
        // The start says nothing of a club reached by another path, nor of the other
        // computer's folders; a copy is said, once.
        TestMeldingen m;
        const Clubstart start = ControleerClub(*c,
                                               {{"TLMmap=", c->mappen.TLMMAP},
                                                {"ZITmap=", c->mappen.ZITMAP},
                                                {"WINMAP=", c->mappen.WINMAP}},
                                               {}, m, "Seatora");
        if (g.genoemd.isEmpty()) {
            EXPECT_EQ(start, Clubstart::Goed);
            EXPECT_TRUE(m.getoond.empty()) << m.getoond.front().tekst.toStdString();
        } else {
            ASSERT_FALSE(m.getoond.empty());
            EXPECT_TRUE(m.getoond[0].tekst.startsWith("Deze clubmap is gekopieerd of verplaatst: het bestand '" +
                                                      QDir::toNativeSeparators(club + "/Mappen.ini") + "' noemt als clubmap '" +
                                                      QDir::toNativeSeparators(g.genoemd) + "'"))
                << m.getoond[0].tekst.toStdString();
        }
    }
}

// A folder kept in a settings file of the club: relative when it lies in the club, so that a
// copy points into itself; elsewhere as it stands.
TEST(Club, EenMapInDeClubWordtRelatiefBewaard) {
    struct Geval {
        const char* basis;
        const char* pad;
        const char* verwacht;
    };
    for (const Geval& g : {Geval{"/club", "/club/Documenten/Export", "Documenten/Export"},
                           Geval{"/club/", "/club/Logos/", "Logos"},
                           Geval{"/club", "/club", "."},
                           Geval{"/club", "/clubje/Export", "/clubje/Export"},
                           Geval{"/club", "/andere/club/Export", "/andere/club/Export"},
                           Geval{"/club", "Documenten/Export", "Documenten/Export"},
                           Geval{"/club", "", ""},
                           Geval{"", "/club/Export", "/club/Export"}}) {
        SCOPED_TRACE(std::string(g.basis) + " " + g.pad);
        EXPECT_EQ(PadVanafClub(g.basis, g.pad), g.verwacht);
    }
}

}  // namespace clubmappen_test
