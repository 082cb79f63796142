#include "Bestandsacties.h"

#include "Bestanden.h"
#include "Toetsbestanden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace bestandsacties_test {

using namespace tlm;

QByteArray Inhoud(const QString& pad) { return LeesBestand(pad).value_or(QByteArray("<geen bestand>")); }

void Leg(const QString& pad, const QByteArray& inhoud) { ASSERT_TRUE(SchrijfAtomair(pad, inhoud)); }

// Every entry of a folder, hidden ones too (a temporary copy left behind would show).
QStringList Alles(const QString& map) {
    return QDir(map).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A copy is the source's bytes and mode under the new name, and nothing else in the folder;
// an existing target is kept unless it is to be replaced.
TEST(Bestandsacties, KopierenNaarEenNieuwEnEenBestaandDoel) {
    QTemporaryDir d;
    const QString a = d.path() + "/HandCtr.txt", b = d.path() + "/HandCtr.bak";
    Leg(a, "1,2,3\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(a).constData(), 0640), 0);
    QString fout;
    ASSERT_TRUE(KopieerBestand(a, b, &fout)) << fout.toStdString();
    EXPECT_EQ(Inhoud(b), "1,2,3\r\n");
    EXPECT_EQ(QFileInfo(b).permissions(), QFileInfo(a).permissions());
    EXPECT_EQ(Alles(d.path()), QStringList({"HandCtr.bak", "HandCtr.txt"}));

    Leg(a, "nieuw");
    EXPECT_FALSE(KopieerBestand(a, b, &fout));
    EXPECT_EQ(fout.toStdString(), ("Het bestand '" + a + "' kan niet worden gekopieerd naar '" + b +
                                   "': er staat al een bestand of map met die naam.").toStdString());
    EXPECT_EQ(Inhoud(b), "1,2,3\r\n");
    ASSERT_TRUE(KopieerBestand(a, b, &fout, BestaandDoel::Vervangen)) << fout.toStdString();
    EXPECT_EQ(Inhoud(b), "nieuw");
    EXPECT_EQ(Alles(d.path()), QStringList({"HandCtr.bak", "HandCtr.txt"}));
}

// Names are looked up without regard to letter case, as the data comes from Windows.
TEST(Bestandsacties, NamenInElkeSpelling) {
    QTemporaryDir d;
    ASSERT_TRUE(QDir(d.path()).mkdir("Zittingen"));
    Leg(d.path() + "/Zittingen/Spelers.txt", "x");
    QString fout;
    ASSERT_TRUE(KopieerBestand(d.path() + "/ZITTINGEN/spelers.TXT", d.path() + "/zittingen/Kopie.txt", &fout))
        << fout.toStdString();
    EXPECT_EQ(Inhoud(d.path() + "/Zittingen/Kopie.txt"), "x");
    ASSERT_TRUE(HernoemBestand(d.path() + "/zittingen/kopie.txt", d.path() + "/Zittingen/KOPIE.txt", &fout))
        << fout.toStdString();   // only the case changes
    EXPECT_EQ(Alles(d.path() + "/Zittingen"), QStringList({"KOPIE.txt", "Spelers.txt"}));
    ASSERT_TRUE(VerwijderBestand(d.path() + "/zittingen/kopie.TXT", &fout)) << fout.toStdString();
    EXPECT_EQ(Alles(d.path() + "/Zittingen"), QStringList({"Spelers.txt"}));
}

TEST(Bestandsacties, HernoemenWeigertEenBestaandDoelTenzijVervangen) {
    QTemporaryDir d;
    const QString a = d.path() + "/PercZit.tmp", b = d.path() + "/PercZit.txt";
    Leg(a, "nieuw");
    Leg(b, "oud");
    QString fout;
    EXPECT_FALSE(HernoemBestand(a, b, &fout));
    EXPECT_TRUE(fout.endsWith("': er staat al een bestand of map met die naam.")) << fout.toStdString();
    EXPECT_EQ(Inhoud(b), "oud");
    ASSERT_TRUE(HernoemBestand(a, b, &fout, BestaandDoel::Vervangen));
    EXPECT_EQ(Inhoud(b), "nieuw");
    EXPECT_FALSE(QFile::exists(a));
    // A folder is renamed as a whole.
    ASSERT_TRUE(QDir(d.path()).mkpath("Oud/Ronde-1"));
    ASSERT_TRUE(HernoemBestand(d.path() + "/Oud", d.path() + "/Nieuw", &fout)) << fout.toStdString();
    EXPECT_TRUE(QFileInfo(d.path() + "/Nieuw/Ronde-1").isDir());
    // A source that is not there is named.
    EXPECT_FALSE(HernoemBestand(d.path() + "/Weg.txt", d.path() + "/Ander.txt", &fout));
    EXPECT_EQ(fout.toStdString(), ("Het bestand '" + d.path() + "/Weg.txt' kan niet worden hernoemd tot '" + d.path() +
                                   "/Ander.txt': het bestand of de map bestaat niet.").toStdString());
}

// A message of a file action names the file the scorer knows: a new version written beside its
// file under a temporary name, or a folder built under one, is named as what it is to become.
TEST(Bestandsacties, EenTijdelijkeNaamWordtGenoemdAlsHetBestandZelf) {
    QTemporaryDir d;
    const QString n = QDir::toNativeSeparators(d.path());
    struct Geval {
        const char* naam;
        QString pad, bekend;
    };
    const std::vector<Geval> gevallen = {
        {"gewoon", d.path() + "/Slems.ini", n + "/Slems.ini"},
        {"een nieuwe versie", d.path() + "/.Slems.ini.~tlm4711@pc%20zaal-aB3dE9", n + "/Slems.ini"},
        {"een versie van een opslag", d.path() + "/Zittingen/Dinsdag/.Zitdata.txt.~tlmnieuw12-aaaaaa",
         n + "/Zittingen/Dinsdag/Zitdata.txt"},
        {"in een map in opbouw", d.path() + "/Zittingen/.Woensdag 2.~tlm12@pc-q9w8e7/Spelers.txt",
         n + "/Zittingen/Woensdag 2/Spelers.txt"},
        {"een naam die er alleen op lijkt", d.path() + "/.Slems.ini.~tlm", n + "/.Slems.ini.~tlm"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(platform::BekendPad(g.pad), g.bekend);
    }
    // The new version gone before it took its place (another computer's start cleared it).
    const QString tijdelijk = d.path() + "/.Slems.ini.~tlm4711@pc-aB3dE9";
    QString fout;
    EXPECT_FALSE(HernoemBestand(tijdelijk, d.path() + "/Slems.ini", &fout, BestaandDoel::Vervangen));
    EXPECT_EQ(fout, "Het bestand '" + n + "/Slems.ini' kan niet worden vervangen door zijn nieuwe versie: het bestand of de map "
                    "bestaat niet.");
    EXPECT_FALSE(KopieerBestand(tijdelijk, d.path() + "/Slems.bak", &fout));
    EXPECT_EQ(fout, "Het bestand '" + n + "/Slems.ini' kan niet worden gekopieerd naar '" + n +
                        "/Slems.bak': het bestand of de map bestaat niet.");
}

// What is not there is gone: removing it is no failure.
TEST(Bestandsacties, VerwijderenVanWatErNietIs) {
    QTemporaryDir d;
    QString fout;
    EXPECT_TRUE(VerwijderBestand(d.path() + "/nooit.txt", &fout));
    EXPECT_TRUE(VerwijderLegeMap(d.path() + "/nooit", &fout));
    EXPECT_TRUE(VerwijderMapMetInhoud(d.path() + "/nooit", &fout));
    EXPECT_TRUE(fout.isEmpty());
    ASSERT_TRUE(QDir(d.path()).mkpath("map/sub"));
    EXPECT_FALSE(VerwijderLegeMap(d.path() + "/map", &fout));
    EXPECT_EQ(fout.toStdString(), ("De map '" + d.path() + "/map' kan niet worden verwijderd: de map is niet leeg.").toStdString());
    EXPECT_FALSE(VerwijderBestand(d.path() + "/map", &fout));   // a folder is no file
    EXPECT_TRUE(QFileInfo(d.path() + "/map").isDir());
}

TEST(Bestandsacties, MapMetTussenmappen) {
    QTemporaryDir d;
    QString fout;
    ASSERT_TRUE(MaakMap(d.path() + "/Comps/Demo/Ronde-1", &fout)) << fout.toStdString();
    EXPECT_TRUE(QFileInfo(d.path() + "/Comps/Demo/Ronde-1").isDir());
    EXPECT_TRUE(MaakMap(d.path() + "/comps/demo", &fout));   // already there, in another spelling
    EXPECT_EQ(Alles(d.path() + "/Comps"), QStringList({"Demo"}));
    Leg(d.path() + "/Comps/bestand", "x");
    EXPECT_FALSE(MaakMap(d.path() + "/Comps/bestand/sub", &fout));
    EXPECT_EQ(fout.toStdString(),
              ("De map '" + d.path() + "/Comps/bestand/sub' kan niet worden gemaakt: een deel van het pad is geen map.").toStdString());
}

// A folder goes with all it holds; a link in it goes as a link, and what it points to stays.
TEST(Bestandsacties, MapMetInhoudVolgtGeenKoppeling) {
    QTemporaryDir d;
    ASSERT_TRUE(QDir(d.path()).mkpath("buiten"));
    Leg(d.path() + "/buiten/blijft.txt", "x");
    ASSERT_TRUE(QDir(d.path()).mkpath("Zitting/Spelverd"));
    Leg(d.path() + "/Zitting/Spelverd/SPVD-A.txt", "x");
    ASSERT_EQ(::symlink(QFile::encodeName(d.path() + "/buiten").constData(),
                        QFile::encodeName(d.path() + "/Zitting/koppeling").constData()),
              0);
    QString fout;
    ASSERT_TRUE(VerwijderMapMetInhoud(d.path() + "/Zitting", &fout)) << fout.toStdString();
    EXPECT_FALSE(QFileInfo::exists(d.path() + "/Zitting"));
    EXPECT_EQ(Inhoud(d.path() + "/buiten/blijft.txt"), "x");
}

// A file that cannot go is named with a Dutch reason, under every language of the system,
// and stays as it was; a copy or a rename into a folder that cannot change leaves nothing
// behind there.
TEST(Bestandsacties, WatNietKanWordtGenoemdInHetNederlands) {
    QTemporaryDir d;
    const QString map = d.path() + "/Spelverd";
    ASSERT_TRUE(QDir(d.path()).mkpath("Spelverd"));
    const QString spvd = map + "/SPVD-A.txt";
    Leg(spvd, "21 spellen");
    Leg(d.path() + "/bron.txt", "bron");
    for (const char* taal : {"C.UTF-8", "nl_NL.UTF-8"}) {
        SCOPED_TRACE(taal);
        const std::string oud = std::setlocale(LC_ALL, nullptr);
        if (!std::setlocale(LC_ALL, taal)) continue;
        toets::Onveranderbaar vast(map);
        if (!vast.gelukt) {
            std::setlocale(LC_ALL, oud.c_str());
            GTEST_SKIP() << "chattr +i is hier niet mogelijk";
        }
        const QString reden = QStringLiteral("de actie is niet toegestaan (het bestand of de map is beveiligd).");
        QString fout;
        EXPECT_FALSE(VerwijderBestand(spvd, &fout));
        EXPECT_EQ(fout.toStdString(), ("Het bestand '" + spvd + "' kan niet worden verwijderd: " + reden).toStdString());
        EXPECT_FALSE(VerwijderMapMetInhoud(map, &fout));
        EXPECT_EQ(fout.toStdString(), ("Het bestand '" + spvd + "' kan niet worden verwijderd: " + reden).toStdString());
        EXPECT_FALSE(KopieerBestand(d.path() + "/bron.txt", map + "/SPVD-B.txt", &fout));
        EXPECT_TRUE(fout.endsWith(reden)) << fout.toStdString();
        EXPECT_FALSE(HernoemBestand(spvd, d.path() + "/elders.txt", &fout));
        EXPECT_TRUE(fout.endsWith(reden)) << fout.toStdString();
        EXPECT_FALSE(MaakMap(map + "/sub", &fout));
        EXPECT_EQ(fout.toStdString(), ("De map '" + map + "/sub' kan niet worden gemaakt: " + reden).toStdString());
        // What Qt says of a file it cannot write is Dutch too.
        EXPECT_FALSE(SchrijfAtomair(map + "/nieuw.txt", "x", &fout));
        EXPECT_EQ(fout.toStdString(), reden.chopped(1).toStdString());
        EXPECT_EQ(Alles(map), QStringList({"SPVD-A.txt"}));
        EXPECT_EQ(Inhoud(spvd), "21 spellen");
        std::setlocale(LC_ALL, oud.c_str());
    }
}

// The system's reasons in any language become the one Dutch text; another text stays.
TEST(Bestandsacties, RedenenVanHetSysteem) {
    const std::string oud = std::setlocale(LC_ALL, nullptr);
    for (const char* taal : {"C.UTF-8", "nl_NL.UTF-8"}) {
        if (!std::setlocale(LC_ALL, taal)) continue;
        SCOPED_TRACE(taal);
        EXPECT_EQ(NederlandseReden(QString::fromLocal8Bit(std::strerror(ENOSPC))), "de schijf is vol");
        EXPECT_EQ(NederlandseReden(QString::fromLocal8Bit(std::strerror(EACCES))),
                  "geen toegang (het bestand of de map is afgeschermd)");
        EXPECT_EQ(NederlandseReden("Cannot open: " + QString::fromLocal8Bit(std::strerror(EROFS))),
                  "Cannot open: de schijf kan alleen worden gelezen");
    }
    std::setlocale(LC_ALL, oud.c_str());
    EXPECT_EQ(NederlandseReden("Operation not permitted"), SysteemReden(EPERM));
    EXPECT_EQ(NederlandseReden("Actie is niet toegestaan"), SysteemReden(EPERM));
    EXPECT_EQ(NederlandseReden("regel 12 is te kort"), "regel 12 is te kort");
}

}  // namespace bestandsacties_test
