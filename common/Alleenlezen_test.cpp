#include "Alleenlezen.h"

#include "Bestanden.h"
#include "Samenopslag.h"
#include "Bestandsacties.h"
#include "Bestandskenmerk.h"
#include "Melding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

namespace alleenlezen_test {

using namespace tlm;

namespace {

QByteArray Inhoud(const QString& pad) { return LeesBestand(pad).value_or(QByteArray("<geen bestand>")); }

// Every entry below a folder with its bytes (a folder as "<map>"), so that any change shows.
QStringList Stand(const QString& map) {
    QStringList s;
    const QDir d(map);
    for (const QString& n : d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString p = d.filePath(n);
        if (QFileInfo(p).isDir()) {
            s << n + "/<map>";
            for (const QString& e : Stand(p)) s << n + u'/' + e;
        } else {
            s << n + u'=' + QString::fromLatin1(Inhoud(p));
        }
    }
    return s;
}

// Marks with the permission bits as a CD's copy has them: no write bit for anyone.
void Markeer(const QString& pad, mode_t rechten) { ASSERT_EQ(::chmod(QFile::encodeName(pad).constData(), rechten), 0); }

}  // namespace

// The stand-in of the mark: no write bit for anyone. One write bit, for anyone, is no mark.
TEST(AlleenLezen, HetKenmerkIsGeenSchrijfbitVoorWieDanOok) {
    QTemporaryDir d;
    const QString f = d.path() + "/TLMspelers.txt";
    ASSERT_TRUE(SchrijfAtomair(f, "HKEY=1000\r\n"));
    struct G { mode_t rechten; bool gemerkt; };
    for (const G g : {G{0444, true}, G{0400, true}, G{0, true}, G{0555, true}, G{0644, false}, G{0464, false}, G{0446, false}, G{0200, false}}) {
        Markeer(f, g.rechten);
        EXPECT_EQ(platform::IsAlleenLezen(f), g.gemerkt) << std::oct << g.rechten;
    }
    EXPECT_FALSE(platform::IsAlleenLezen(d.path() + "/bestaat-niet.txt"));
    Markeer(f, 0444);
    ASSERT_TRUE(platform::ZetAlleenLezen(f, false));
    EXPECT_FALSE(platform::IsAlleenLezen(f));
    ASSERT_TRUE(platform::ZetAlleenLezen(f, true));
    EXPECT_TRUE(platform::IsAlleenLezen(f));
}

// Every checked routine refuses to write, replace or remove a marked file, or to make or
// remove anything in a marked folder, as Windows refuses it for every user: the tests run as
// the system's administrator, whom the permission bits do not stop. Nothing changes in the
// folder (no temporary file either), and the reason names the mark.
TEST(AlleenLezen, DeSchrijfroutinesWeigerenAlsWindows) {
    struct Geval {
        const char* naam;
        const char* gemerkt;  // "HandCtr.txt": the file; ".": the folder "Zitting"
        std::function<bool(const QString& zitting, QString* fout)> doe;
    };
    const std::vector<Geval> gevallen = {
        {"SchrijfAtomair", "HandCtr.txt", [](const QString& z, QString* f) { return SchrijfAtomair(z + "/HandCtr.txt", "nieuw", f); }},
        {"SchrijfAtomair in spelling", "HandCtr.txt", [](const QString& z, QString* f) { return SchrijfAtomair(z + "/HANDCTR.TXT", "nieuw", f); }},
        {"SchrijfRegelsAtomair", "HandCtr.txt", [](const QString& z, QString* f) { return SchrijfRegelsAtomair(z + "/HandCtr.txt", {"nieuw"}, f); }},
        {"SchrijfAtomairAlsAnders", "HandCtr.txt", [](const QString& z, QString* f) { return SchrijfAtomairAlsAnders(z + "/HandCtr.txt", "nieuw", f); }},
        {"SchrijfAllesAtomair", "HandCtr.txt", [](const QString& z, QString* f) {
             return SchrijfAllesAtomair(Opslag::Proef, {{z + "/Spelers.txt", "nieuw"}, {z + "/HandCtr.txt", "nieuw"}}, f);
         }},
        {"VoegRegelToe", "HandCtr.txt", [](const QString& z, QString* f) { return VoegRegelToe(z + "/HandCtr.txt", "nieuw", f); }},
        {"KopieerBestand Vervangen", "HandCtr.txt", [](const QString& z, QString* f) {
             return KopieerBestand(z + "/Spelers.txt", z + "/HandCtr.txt", f, BestaandDoel::Vervangen);
         }},
        {"HernoemBestand Vervangen", "HandCtr.txt", [](const QString& z, QString* f) {
             return HernoemBestand(z + "/Spelers.txt", z + "/HandCtr.txt", f, BestaandDoel::Vervangen);
         }},
        {"VerwijderBestand", "HandCtr.txt", [](const QString& z, QString* f) { return VerwijderBestand(z + "/HandCtr.txt", f); }},
        {"VerwijderMapMetInhoud", "HandCtr.txt", [](const QString& z, QString* f) { return VerwijderMapMetInhoud(z, f); }},
        {"SchrijfAtomair nieuw in map", ".", [](const QString& z, QString* f) { return SchrijfAtomair(z + "/PercZit.txt", "nieuw", f); }},
        {"SchrijfAtomair bestaand in map", ".", [](const QString& z, QString* f) { return SchrijfAtomair(z + "/Spelers.txt", "nieuw", f); }},
        {"KopieerBestand in map", ".", [](const QString& z, QString* f) { return KopieerBestand(z + "/Spelers.txt", z + "/Kopie.txt", f); }},
        {"HernoemBestand in map", ".", [](const QString& z, QString* f) { return HernoemBestand(z + "/Spelers.txt", z + "/Oud.txt", f); }},
        {"HernoemBestand uit map", ".", [](const QString& z, QString* f) {
             return HernoemBestand(z + "/Spelers.txt", QFileInfo(z).path() + "/Spelers.txt", f);
         }},
        {"VerwijderBestand in map", ".", [](const QString& z, QString* f) { return VerwijderBestand(z + "/Spelers.txt", f); }},
        {"MaakMap in map", ".", [](const QString& z, QString* f) { return MaakMap(z + "/USS/PDFs", f); }},
        {"VerwijderLegeMap", ".", [](const QString& z, QString* f) { return VerwijderLegeMap(z + "/Leeg", f); }},
        {"VerwijderMapMetInhoud map", ".", [](const QString& z, QString* f) { return VerwijderMapMetInhoud(z, f); }},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        QTemporaryDir d;
        const QString z = d.path() + "/Zitting";
        ASSERT_TRUE(MaakMap(z + "/Leeg"));
        ASSERT_TRUE(SchrijfAtomair(z + "/HandCtr.txt", "oud"));
        ASSERT_TRUE(SchrijfAtomair(z + "/Spelers.txt", "spelers"));
        const QString gemerkt = g.gemerkt == QStringLiteral(".") ? z : z + u'/' + g.gemerkt;
        if (gemerkt == z) Markeer(z + "/Leeg", 0555);
        Markeer(gemerkt, gemerkt == z ? 0555 : 0444);
        const QStringList voor = Stand(d.path());
        QString fout;
        EXPECT_FALSE(g.doe(z, &fout));
        EXPECT_TRUE(fout.contains("Alleen-lezen")) << fout.toStdString();
        EXPECT_EQ(Stand(d.path()), voor);
        // The way forward: with the mark taken away the same call works.
        ASSERT_TRUE(platform::ZetAlleenLezen(gemerkt, false));
        if (gemerkt == z) ASSERT_TRUE(platform::ZetAlleenLezen(z + "/Leeg", false));
        EXPECT_TRUE(g.doe(z, &fout)) << fout.toStdString();
    }
}

// What Windows lets a marked file undergo: it is read, copied (the copy keeps the mark, as a
// copy on Windows does), and renamed in a folder without the mark.
TEST(AlleenLezen, EenGemerktBestandWordtGelezenGekopieerdEnHernoemd) {
    QTemporaryDir d;
    const QString f = d.path() + "/Zitdata.txt";
    ASSERT_TRUE(SchrijfAtomair(f, "inhoud"));
    Markeer(f, 0444);
    EXPECT_EQ(Inhoud(f), "inhoud");
    QString fout;
    ASSERT_TRUE(KopieerBestand(f, d.path() + "/Kopie.txt", &fout)) << fout.toStdString();
    EXPECT_TRUE(platform::IsAlleenLezen(d.path() + "/Kopie.txt"));
    ASSERT_TRUE(HernoemBestand(f, d.path() + "/Zitdata.oud", &fout)) << fout.toStdString();
    EXPECT_EQ(Inhoud(d.path() + "/Zitdata.oud"), "inhoud");
    // Bytes that are already there are no write: nothing is refused.
    EXPECT_TRUE(SchrijfAtomairAlsAnders(d.path() + "/Zitdata.oud", "inhoud", &fout));
}

// A write that is refused names the file once, in the sentence the callers already give.
TEST(AlleenLezen, AllesAtomairNoemtHetBestand) {
    QTemporaryDir d;
    const QString a = d.path() + "/Spelers.txt", b = d.path() + "/HandCtr.txt";
    ASSERT_TRUE(SchrijfAtomair(a, "a"));
    ASSERT_TRUE(SchrijfAtomair(b, "b"));
    Markeer(b, 0444);
    QString fout;
    EXPECT_FALSE(SchrijfAllesAtomair(Opslag::Proef, {{a, "nieuw a"}, {b, "nieuw b"}}, &fout));
    EXPECT_EQ(fout, "Het bestand '" + b + "' kan niet worden geschreven: het bestand heeft het kenmerk Alleen-lezen");
    EXPECT_EQ(Inhoud(a), "a");  // the first one was never written
}

// Opening what a program writes in: the marked folder and files are found, and said in one
// message that names them and gives the way forward.
TEST(AlleenLezen, EenMeldingMetDeWegVooruit) {
    QTemporaryDir d;
    const QString z = d.path() + "/Demo dinsdag";
    ASSERT_TRUE(MaakMap(z));
    for (const char* n : {"HandCtr.txt", "Spelers.txt", "Zitdata.txt"}) ASSERT_TRUE(SchrijfAtomair(z + u'/' + n, "x"));
    const QStringList sessie = {"HandCtr.txt", "Spelers.txt", "Zitdata.txt"};
    TestMeldingen m;
    EXPECT_TRUE(MeldAlleenLezen({{z, sessie}}, "de zitting 'Demo dinsdag'", m));
    EXPECT_TRUE(m.getoond.empty());
    Markeer(z + "/HandCtr.txt", 0444);
    Markeer(z + "/Zitdata.txt", 0444);
    EXPECT_EQ(AlleenLezenIn({{d.path() + "/demo DINSDAG", sessie}, {d.path() + "/bestaat-niet", sessie}}),
              QStringList({z + "/HandCtr.txt", z + "/Zitdata.txt"}));
    EXPECT_FALSE(MeldAlleenLezen({{z, sessie}}, "de zitting 'Demo dinsdag'", m, "Talmoro"));
    ASSERT_EQ(m.getoond.size(), 1u);
    EXPECT_EQ(m.getoond[0].soort, MeldingSoort::Waarschuwing);
    EXPECT_EQ(m.getoond[0].tekst,
              "Er kan niets worden opgeslagen in de zitting 'Demo dinsdag', want deze hebben het kenmerk Alleen-lezen "
              "(zoals na kopiëren van een cd of een beveiligde stick): HandCtr.txt, Zitdata.txt;\r\nhaal dat kenmerk weg "
              "(Verkenner, Eigenschappen van de map '" + QDir::toNativeSeparators(z) +
              "' en de bestanden erin) en open het opnieuw, of bekijk het nu alleen: wat u wijzigt, wordt niet opgeslagen.");
    // The folder itself, and many files: the folder's name, four names and how many more.
    for (const char* n : {"A.txt", "B.txt", "C.txt"}) {
        ASSERT_TRUE(SchrijfAtomair(z + u'/' + n, "x"));
        Markeer(z + u'/' + n, 0444);
    }
    Markeer(z, 0555);
    const QString t = AlleenLezenTekst("de zitting", z, AlleenLezenIn({{z, {"*.txt"}}}));
    EXPECT_TRUE(t.contains("Alleen-lezen (zoals na kopiëren van een cd of een beveiligde stick): Demo dinsdag, A.txt, B.txt, C.txt en nog 2;"))
        << t.toStdString();
    Markeer(z, 0755);
}

// Only what the program writes counts. A foreign file with the mark (the scoring terminals'
// program, a PDF, an old backup, the movement file of a program that does not write it, the
// terminal database template, a hidden file) is never found, whatever the folder; a file the
// program writes is found by its name or pattern in any letter case; a folder the program is
// to make is found when the folder it is to be made in carries the mark.
TEST(AlleenLezen, AlleenWatHetProgrammaSchrijftTelt) {
    QTemporaryDir d;
    const QString club = d.path() + "/club";
    ASSERT_TRUE(MaakMap(club + "/Zittingen/Avond"));
    const QStringList vreemd = {"BMPro.exe", "Uitslag.pdf", "Backup 2025.zip", "Schemas.txt", "TLM00.bws", ".verborgen"};
    for (const QString& n : vreemd + QStringList{"TLM.ini", "percZIT-3.TXT"}) {
        ASSERT_TRUE(SchrijfAtomair(club + u'/' + n, "x"));
        Markeer(club + u'/' + n, 0444);
    }
    struct Geval {
        const char* naam;
        std::vector<Schrijfmap> mappen;
        QStringList verwacht;
    };
    const std::vector<Geval> gevallen = {
        {"alleen vreemde bestanden", {{club, {"Mappen.ini", "Seatini.ini"}}}, {}},
        {"alleen de map", {{club, {}}}, {}},
        {"een eigen bestand", {{club, {"Mappen.ini", "TLM.ini"}}}, {club + "/TLM.ini"}},
        {"een patroon in andere letters", {{club, {"PercZit*.txt"}}}, {club + "/percZIT-3.TXT"}},
        {"een map in de club", {{club + "/Zittingen/Avond", {"*"}}}, {}},
        {"een nieuwe map in een map zonder kenmerk", {{club + "/Primavo", {"*.csv"}}}, {}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(AlleenLezenIn(g.mappen), g.verwacht);
        TestMeldingen m;
        EXPECT_EQ(MeldAlleenLezen(g.mappen, "de clubmap", m), g.verwacht.isEmpty());
        EXPECT_EQ(m.getoond.size(), g.verwacht.isEmpty() ? 0u : 1u);
    }
    // The folder itself carries the mark: it is found for what is written there or made in it,
    // and not for a folder below it that is already there.
    Markeer(club, 0555);
    EXPECT_EQ(AlleenLezenIn({{club, {"Mappen.ini"}}}), QStringList{club});
    EXPECT_EQ(AlleenLezenIn({{club + "/Primavo/Lijsten", {"*.csv"}}}), QStringList{club});
    EXPECT_EQ(AlleenLezenIn({{club + "/Zittingen/Avond", {"Zitdata.txt"}}}), QStringList{});
    Markeer(club, 0755);
}

// A program that opens a club, then a session in it, then another: the club copied from a
// CD is said once, its session below it not again; a session elsewhere with the mark is said
// once, the second time it is opened nothing is said, and each time the answer is that
// nothing can be saved there; a session without the mark can be saved.
TEST(AlleenLezen, ElkeMapWordtEenKeerGemeld) {
    QTemporaryDir d;
    const QString club = d.path() + "/club", zitting = club + "/Zittingen/Demo dinsdag", ander = d.path() + "/stick/Avond",
                  vrij = d.path() + "/Vrij";
    for (const QString& m : {zitting, ander, vrij}) {
        ASSERT_TRUE(MaakMap(m));
        ASSERT_TRUE(SchrijfAtomair(m + "/Zitdata.txt", "x"));
    }
    ASSERT_TRUE(SchrijfAtomair(club + "/Mappen.ini", "x"));
    for (const QString& f : {club + "/Mappen.ini", zitting + "/Zitdata.txt", ander + "/Zitdata.txt"}) Markeer(f, 0444);
    TestMeldingen m;
    AlleenLezenGemeld gemeld;
    EXPECT_FALSE(gemeld.meld({{club, {"Mappen.ini"}}}, "de clubmap", m));
    EXPECT_EQ(m.getoond.size(), 1u);
    EXPECT_TRUE(gemeld.isGemeld(zitting));
    EXPECT_FALSE(gemeld.meld({{zitting, {"Zitdata.txt"}}}, "de zitting 'Demo dinsdag'", m));
    EXPECT_EQ(m.getoond.size(), 1u);
    EXPECT_FALSE(gemeld.meld({{ander + "/", {"Zitdata.txt"}}}, "de zitting 'Avond'", m));
    ASSERT_EQ(m.getoond.size(), 2u);
    EXPECT_EQ(m.getoond[1].tekst, "Er kan niets worden opgeslagen in de zitting 'Avond', want het bestand 'Zitdata.txt' heeft "
                                  "het kenmerk Alleen-lezen (zoals na kopiëren van een cd of een beveiligde stick);\r\nhaal dat "
                                  "kenmerk weg (Verkenner, Eigenschappen van het bestand '" +
                                      QDir::toNativeSeparators(ander + "/Zitdata.txt") +
                                      "') en open het opnieuw, of bekijk het nu alleen: wat u wijzigt, wordt niet opgeslagen.");
    EXPECT_FALSE(gemeld.meld({{ander, {"Zitdata.txt"}}}, "de zitting 'Avond'", m));
    EXPECT_TRUE(gemeld.meld({{vrij, {"Zitdata.txt"}}}, "de zitting 'Vrij'", m));
    EXPECT_EQ(m.getoond.size(), 2u);
    EXPECT_FALSE(gemeld.isGemeld(vrij));
    EXPECT_FALSE(gemeld.isGemeld(d.path() + "/clubje"));
}

}  // namespace alleenlezen_test
