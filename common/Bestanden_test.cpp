#include "Bestanden.h"
#include "Samenopslag.h"

#include "Tekst.h"
#include "Toetsbestanden.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <vector>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace bestanden_test {

using namespace tlm;

TEST(Atomair, SchrijftEnVervangt) {
    QTemporaryDir d;
    const QString p = d.path() + "/a.txt";
    ASSERT_TRUE(SchrijfRegelsAtomair(p, {QString::fromUtf8("é"), "b"}));
    ASSERT_TRUE(SchrijfRegelsAtomair(p, {"c"}));
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QByteArray("c\r\n"), f.readAll());
    EXPECT_EQ(QStringList({"a.txt"}), QDir(d.path()).entryList(QDir::Files));  // no temporary left
}

TEST(Atomair, MisluktLaatOudBestandHeel) {
    QTemporaryDir d;
    const QString p = d.path() + "/sub/a.txt";
    QString fout;
    EXPECT_FALSE(SchrijfAtomair(p, "x", &fout));  // folder missing
    EXPECT_FALSE(fout.isEmpty());
}

// A file that already holds the bytes is left as it is (the same file, not a new one put in
// its place); any other content, also one differing in a single byte past the first block,
// is written.
TEST(Atomair, AlsAndersLaatGelijkBestandStaan) {
    QTemporaryDir d;
    const QString p = d.path() + "/PercZit.txt";
    auto inode = [&p] {
        struct stat s {};
        return ::stat(QFile::encodeName(p).constData(), &s) == 0 ? s.st_ino : ino_t{0};
    };
    QByteArray groot(200000, 'x');
    QByteArray grootAnders = groot;
    grootAnders[grootAnders.size() - 1] = 'y';
    struct G {
        const char* naam;
        QByteArray oud, nieuw;
        bool gelaten;
    };
    for (const G& g : std::vector<G>{{"gelijk", "a;b\r\n", "a;b\r\n", true},
                                     {"beide leeg", "", "", true},
                                     {"groot gelijk", groot, groot, true},
                                     {"zelfde lengte", "a;b\r\n", "a;c\r\n", false},
                                     {"langer", "a;b\r\n", "a;b\r\nc\r\n", false},
                                     {"korter", "a;b\r\nc\r\n", "a;b\r\n", false},
                                     {"leeg gemaakt", "a", "", false},
                                     {"laatste byte", groot, grootAnders, false}}) {
        SCOPED_TRACE(g.naam);
        ASSERT_TRUE(SchrijfAtomair(p, g.oud));
        const auto voor = inode();
        QString fout;
        ASSERT_TRUE(SchrijfAtomairAlsAnders(p, g.nieuw, &fout)) << fout.toStdString();
        EXPECT_EQ(g.gelaten, inode() == voor);
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(g.nieuw, f.readAll());
    }
    // A missing file is written; in a missing folder it fails with the reason.
    QFile::remove(p);
    EXPECT_TRUE(SchrijfAtomairAlsAnders(p, "z"));
    EXPECT_TRUE(HeeftInhoud(p, "z"));
    QString fout;
    EXPECT_FALSE(SchrijfAtomairAlsAnders(d.path() + "/sub/a.txt", "", &fout));
    EXPECT_FALSE(fout.isEmpty());
}

// A file that opens but fails halfway gives no content at all, whichever reader of the
// shared text code takes it, and the reason names the file; a file that reads gives all of it.
TEST(Lezen, EenLeesfoutGeeftGeenInhoud) {
    QTemporaryDir d;
    const QString heel = d.path() + "/heel.txt", kapot = d.path() + "/kapot.txt", weg = d.path() + "/weg.txt";
    {
        QFile f(heel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\"a\",1\r\n\"b\",2\r\n");
    }
    ASSERT_TRUE(toets::MaakLeesfoutBestand(kapot));
    EXPECT_EQ(LeesBestand(heel), QByteArray("\"a\",1\r\n\"b\",2\r\n"));
    EXPECT_EQ(LeesRegels(heel), QStringList({"\"a\",1", "\"b\",2"}));
    QString fout = "oud";
    EXPECT_EQ(LeesBestand(heel, &fout).value_or(QByteArray()).size(), 14);
    EXPECT_EQ(fout, "oud");   // untouched after a whole read
    struct Geval {
        const char* naam;
        std::function<bool(const QString&, QString*)> lees;
    };
    const Geval lezers[] = {
        {"LeesBestand", [](const QString& p, QString* f) { return LeesBestand(p, f).has_value(); }},
        {"LeesTekstBestand", [](const QString& p, QString* f) { return LeesTekstBestand(p, f).has_value(); }},
        {"LeesRegels", [](const QString& p, QString* f) { return LeesRegels(p, f).has_value(); }},
    };
    for (const Geval& g : lezers) {
        SCOPED_TRACE(g.naam);
        fout.clear();
        EXPECT_FALSE(g.lees(kapot, &fout));
        EXPECT_TRUE(fout.startsWith("Het bestand '" + kapot + "' kan niet helemaal worden gelezen (")) << fout.toStdString();
        fout.clear();
        EXPECT_FALSE(g.lees(weg, &fout));
        EXPECT_TRUE(fout.startsWith("Het bestand '" + weg + "' kan niet worden geopend (")) << fout.toStdString();
        EXPECT_FALSE(g.lees(kapot, nullptr));
    }
    // A copy is never made of a file that does not read whole.
    EXPECT_FALSE(BewaarKopieNaast(kapot, ".bak").has_value());
    EXPECT_FALSE(QFile::exists(kapot + ".bak"));
}

// Several files as one: a file that cannot be replaced leaves every file as it was, the
// ones written before it too (and a new one written before it goes again).
TEST(Atomair, AllesOfNiets) {
    QTemporaryDir d;
    const QString a = d.path() + "/SPVD-A.txt", b = d.path() + "/SPVD-B.txt", c = d.path() + "/SPVD-C.txt";
    ASSERT_TRUE(SchrijfAtomair(b, "oud B"));
    ASSERT_TRUE(SchrijfAtomair(c, "oud C"));
    {
        toets::Onveranderbaar vast(c);
        if (!vast.gelukt) GTEST_SKIP() << "chattr +i is hier niet mogelijk";
        QString fout;
        EXPECT_FALSE(SchrijfAllesAtomair(Opslag::Proef, {{a, "nieuw A"}, {b, "nieuw B"}, {c, "nieuw C"}}, &fout));
        EXPECT_TRUE(fout.startsWith("Het bestand '" + c + "' kan niet worden geschreven: ")) << fout.toStdString();
        // The file the scorer knows, once, and the reason; not the name of its new version.
        EXPECT_EQ(fout, "Het bestand '" + c + "' kan niet worden geschreven: de actie is niet toegestaan (het bestand of de map "
                        "is beveiligd).");
        EXPECT_FALSE(QFile::exists(a));
        EXPECT_EQ(LeesBestand(b), QByteArray("oud B"));
        EXPECT_EQ(LeesBestand(c), QByteArray("oud C"));
    }
    EXPECT_TRUE(SchrijfAllesAtomair(Opslag::Proef, {{a, "nieuw A"}, {b, "nieuw B"}, {c, "nieuw C"}}));
    EXPECT_EQ(LeesBestand(a), QByteArray("nieuw A"));
    EXPECT_EQ(LeesBestand(c), QByteArray("nieuw C"));
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files).size(), 3);   // no temporary left
}

// Every writer of a Windows-1252 file goes through its one encoder. Zoë, Groß, Çelik and the
// dash "–" are letters of that code page and are written as they are; a text with "Ł", "Đ",
// "Ş" or "≥" is refused, naming the letter and the file, and nothing is written: the old file
// stays, and of several files written as one not even the first.
TEST(Atomair, LetterBuitenWindows1252WordtGeweigerd) {
    struct Schrijver {
        const char* naam;
        bool toevoegen;
        std::function<bool(const QString& pad, const QString& tekst, QString* fout)> schrijf;
    };
    const std::vector<Schrijver> schrijvers = {
        {"SchrijfRegelsAtomair", false, [](const QString& p, const QString& t, QString* f) { return SchrijfRegelsAtomair(p, {t}, f); }},
        {"SchrijfAtomair", false,
         [](const QString& p, const QString& t, QString* f) { return SchrijfAtomair(p, CodeerCp1252(t + "\r\n"), f); }},
        {"SchrijfAtomairAlsAnders", false,
         [](const QString& p, const QString& t, QString* f) { return SchrijfAtomairAlsAnders(p, CodeerCp1252(t + "\r\n"), f); }},
        {"SchrijfAllesAtomair", false,
         [](const QString& p, const QString& t, QString* f) {
             return SchrijfAllesAtomair(Opslag::Proef, {{p + ".eerst", QByteArray("eerst")}, {p, CodeerCp1252(t + "\r\n")}}, f);
         }},
        {"VoegRegelToe", true, [](const QString& p, const QString& t, QString* f) { return VoegRegelToe(p, t, f); }},
    };
    const struct {
        const char16_t* tekst;
        const char* bytes;       // as the file then holds it, by hand; null: refused
        const char16_t* letter;  // as the refusal names it
    } gevallen[] = {
        {u"Zoë Groß – Çelik", "Zo\xEB Gro\xDF \x96 \xC7" "elik", nullptr},
        {u"Łukasz Nowak", nullptr, u"De letter 'Ł' in 'Łukasz Nowak' kan niet worden bewaard in 'Spelers.txt'"},
        {u"Đorđe Petrović", nullptr, u"De letters 'Đ', 'đ' en 'ć' in 'Đorđe Petrović' kunnen niet worden bewaard in 'Spelers.txt'"},
        {u"Emre Şahin", nullptr, u"De letter 'Ş' in 'Emre Şahin' kan"},
        {u"koffie ≥ 10 min", nullptr, u"De letter '≥' in 'koffie ≥ 10 min' kan"},
    };
    for (const Schrijver& w : schrijvers) {
        for (const auto& g : gevallen) {
            const QString tekst = QString::fromUtf16(g.tekst);
            SCOPED_TRACE(std::string(w.naam) + ": " + tekst.toStdString());
            QTemporaryDir d;
            const QString p = d.path() + "/Spelers.txt";
            ASSERT_TRUE(SchrijfAtomair(p, QByteArray("oud\r\n")));
            QString fout;
            const bool geschreven = w.schrijf(p, tekst, &fout);
            if (g.bytes) {
                EXPECT_TRUE(geschreven) << fout.toStdString();
                EXPECT_EQ(LeesBestand(p), (w.toevoegen ? QByteArray("oud\r\n") : QByteArray()) + g.bytes + "\r\n");
                continue;
            }
            EXPECT_FALSE(geschreven);
            EXPECT_TRUE(fout.startsWith(QString::fromUtf16(g.letter))) << fout.toStdString();
            EXPECT_TRUE(fout.contains("Daarom is 'Spelers.txt' niet geschreven.")) << fout.toStdString();
            EXPECT_EQ(LeesBestand(p), QByteArray("oud\r\n"));
            EXPECT_FALSE(QFile::exists(p + ".eerst"));
            EXPECT_EQ(QDir(d.path()).entryList(QDir::Files), QStringList{"Spelers.txt"});   // no temporary left
        }
    }
}

// A text that holds Windows-1252 letters by its source, as the call says: its bytes; a letter
// it holds all the same takes the nearest one, never a "?".
TEST(Atomair, BekendeBronGeeftNooitEenVraagteken) {
    EXPECT_EQ(Cp1252Bytes(QStringLiteral("01 N:AKQ.JT9 0"), Cp1252Bron::Programma), QByteArray("01 N:AKQ.JT9 0"));
    EXPECT_EQ(Cp1252Bytes(QString::fromUtf8("Zoë – Łukasz"), Cp1252Bron::Programma), QByteArray("Zo\xEB \x96 Lukasz"));
}

TEST(Paden, HoofdletterongevoeligOpgezocht) {
    QTemporaryDir d;
    QDir(d.path()).mkpath("Zittingen/Di 5 Maart");
    QFile f(d.path() + "/Zittingen/Di 5 Maart/PercZit.txt");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(d.path() + "/Zittingen/Di 5 Maart/PercZit.txt", PadIn(d.path(), "zittingen\\di 5 maart\\Perczit.txt"));
    EXPECT_EQ(d.path() + "/Zittingen/Nieuw/Zitdata.txt", PadIn(d.path(), "ZITTINGEN/Nieuw/Zitdata.txt"));
    EXPECT_TRUE(BestaatBestand(d.path() + "/ZITTINGEN/DI 5 MAART/perczit.TXT"));
    EXPECT_TRUE(BestaatMap(d.path() + "/zittingen"));
}

// The spelling on disk for every component that exists in any case, whether the whole path,
// only its folder or less exists as given; separators made "/", a final "/" kept.
TEST(Paden, SpellingPerComponent) {
    QTemporaryDir d;
    QDir(d.path()).mkpath("Spelverd/Sub");
    for (const char* naam : {"Spelverd/SPVD-A.txt", "Spelverd/Sub/x.pbn"}) {
        QFile f(d.path() + "/" + naam);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString b = d.path();
    struct G {
        QString gegeven, verwacht;
    };
    for (const G& g : std::vector<G>{
             {b + "/Spelverd/SPVD-A.txt", b + "/Spelverd/SPVD-A.txt"},
             {b + "/Spelverd/spvd-a.TXT", b + "/Spelverd/SPVD-A.txt"},
             {b + "/Spelverd/SPVD-B.txt", b + "/Spelverd/SPVD-B.txt"},
             {b + "/spelverd/SPVD-A.txt", b + "/Spelverd/SPVD-A.txt"},
             {b + "/spelverd/sub/X.PBN", b + "/Spelverd/Sub/x.pbn"},
             {b + "/spelverd/nieuw/X.PBN", b + "/Spelverd/nieuw/X.PBN"},
             {b + "\\SPELVERD//Sub\\", b + "/Spelverd/Sub/"},
             {b + "/Spelverd/Sub/", b + "/Spelverd/Sub/"},
             {b + "/spelverd/./sub/../SPVD-a.txt", b + "/Spelverd/./Sub/../SPVD-A.txt"},
             {b + "/Spelverd/../Spelverd/spvd-a.txt", b + "/Spelverd/../Spelverd/SPVD-A.txt"},
         }) {
        EXPECT_EQ(ZoekPad(g.gegeven), g.verwacht) << g.gegeven.toStdString();
    }
    EXPECT_EQ(ZoekPad("/"), "/");
    EXPECT_EQ(ZoekPad(""), "");
    const QString oud = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(b));
    EXPECT_EQ(ZoekPad("spelverd/spvd-a.txt"), "Spelverd/SPVD-A.txt");
    EXPECT_EQ(ZoekPad("Spelverd"), "Spelverd");
    EXPECT_EQ(ZoekPad("nieuw.txt"), "nieuw.txt");
    QDir::setCurrent(oud);
}

TEST(Paden, EnkeleNaam) {
    struct G { const char* naam; bool goed; };
    for (const G& g : std::vector<G>{{"Di 5 maart", true}, {"BWS-Zitting 1", true}, {"", false}, {".", false},
                                     {"..", false}, {"a/b", false}, {"a\\b", false}, {"c:", false}, {"   ", false}}) {
        EXPECT_EQ(g.goed, IsEnkeleNaam(g.naam)) << g.naam;
    }
}

// The profile folder is read one way for every program: USERPROFILE, else userprofile (what
// `make run` sets), else the home folder; a Windows-style path below it gets "/" and the
// spelling on disk.
TEST(Profiel, EenVolgordeVoorElkProgramma) {
    QTemporaryDir a, b;
    const QByteArray oudGroot = qgetenv("USERPROFILE"), oudKlein = qgetenv("userprofile");
    struct Geval { const char* groot; const char* klein; QString verwacht; };
    const std::vector<Geval> gevallen = {
        {"", "", QDir::homePath()},
        {"", "b", b.path()},
        {"a", "", a.path()},
        {"a", "b", a.path()},
    };
    for (const Geval& g : gevallen) {
        const auto zet = [&](const char* naam, const char* welke) {
            if (*welke == 0) qunsetenv(naam);
            else qputenv(naam, (QString::fromLatin1(welke) == u"a" ? a.path() : b.path()).toLocal8Bit());
        };
        zet("USERPROFILE", g.groot);
        zet("userprofile", g.klein);
        EXPECT_EQ(g.verwacht, ProfielMap()) << g.groot << "/" << g.klein;
    }
    ASSERT_TRUE(QDir(a.path()).mkpath(QStringLiteral("desktop/BWSdata")));
    EXPECT_EQ(a.path() + QStringLiteral("/desktop/BWSdata"), ProfielPad(QStringLiteral("Desktop\\Bwsdata")));
    if (qEnvironmentVariableIsEmpty("LOCALAPPDATA") && qEnvironmentVariableIsEmpty("localappdata"))
        EXPECT_EQ(a.path() + QStringLiteral("/AppData/Local"), LokaleAppdataMap());
    oudGroot.isNull() ? qunsetenv("USERPROFILE") : qputenv("USERPROFILE", oudGroot);
    oudKlein.isNull() ? qunsetenv("userprofile") : qputenv("userprofile", oudKlein);
}

}  // namespace bestanden_test
