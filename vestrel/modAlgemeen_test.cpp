#include "modAlgemeen.h"
#include "Spelschrijvers.h"

#include "BwsBestand.h"
#include "VestrelProef.h"
#include "modLeesNBBzittingen.h"

#include "Bestandskenmerk.h"
#include "Houder.h"
#include "Mapverwijderen.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

namespace modAlgemeen_test {

using vestrelproef::ProefOmgeving;

TEST(VerwerkSpelnrs, Spellijsten) {
    struct Geval {
        int totaal;
        QString tekst;
        QString gekozen;
    };
    const std::vector<Geval> gevallen{
        {20, "3,2,5-9,12", "-03--02--05--06--07--08--09--12-"},
        {20, "12,3,3", "-12--03-"},
        {20, "9-5", "-05--06--07--08--09-"},
        {20, "-4", ""},  // no board typed but 4, and "-4" is no board
        {20, "4-", ""},
        {20, "3-5-7", ""},
        {24, "a1b,2", "-02-"},
        {24, " 1 1 , 2", "-02-"},  // "1 1" is no board, never 11
        {24, "3, 2 ,5 - 9;12", "-03--02--05--06--07--08--09--12-"},
        {100, "100", "-100-"},
        {24, "99999999999999999999", ""},
        {24, "3,99,abc", "-03-"},
    };
    for (const Geval& g : gevallen) {
        ProefOmgeving o;
        o.st.TotaalSpellen = g.totaal;
        modAlgemeen::VerwerkSpelnrs(o.st, g.tekst);
        EXPECT_EQ(g.gekozen, o.st.GekozenSpellen) << g.tekst.toStdString();
    }
    // What is said: nothing valid (and what was passed over), some boards passed over, an
    // empty box.
    const QString bereik = QStringLiteral(" (deze lijn heeft de spellen 1 t/m 24)");
    const std::vector<std::pair<QString, QString>> meldingen{
        {"0,25", "Geen geldige spelnummers opgegeven!\r\n\r\n  0" + bereik + "\r\n  25" + bereik},
        {"3,99,abc", "Niet alle opgegeven spelnummers worden gebruikt:\r\n\r\n  99" + bereik + "\r\n  abc (geen spelnummer)"},
        {"", "Geen geldige spelnummers opgegeven!"},
    };
    for (const auto& [tekst, melding] : meldingen) {
        ProefOmgeving o;
        o.st.TotaalSpellen = 24;
        modAlgemeen::VerwerkSpelnrs(o.st, tekst);
        ASSERT_EQ(1u, o.meldingen.getoond.size()) << tekst.toStdString();
        EXPECT_EQ(melding, o.meldingen.getoond[0].tekst);
    }
    EXPECT_EQ(QList<int>({3, 12}), modAlgemeen::GekozenSpelLijst("-03--12-"));
}

TEST(MapInstellingen, DataMapUitMappenIni) {
    ProefOmgeving o;
    vestrel::Staat st;
    st.meldingen = &o.meldingen;
    ASSERT_TRUE(modAlgemeen::LeesMapInstellingen(st, o.data()));
    EXPECT_EQ(o.data(), st.DataMap);
    // No unpack folder in the club: it is made at the fetch, in this computer's own folder.
    EXPECT_TRUE(st.TempMap.isEmpty());
    // The start removes the unpack folder a killed run left there, not one whose run may go on.
    // Each run of this test its own names: the screen variants of this suite run it at once,
    // in the one temporary folder.
    const QString tmp = QDir::tempPath() + "/";
    const auto zes = [] {
        QString z;
        for (int i = 0; i < 6; ++i) z += QChar(u'a' + QRandomGenerator::global()->bounded(26));
        return z;
    };
    const QString dood = tmp + ".vestrel.~tlm999999999@" + platform::ComputerInBestandsnaam(platform::ComputerNaam()) + "-" + zes();
    const QString eigen = tmp + ".vestrel.~tlm" + QString::number(QCoreApplication::applicationPid()) + "@" +
                          platform::ComputerInBestandsnaam(platform::ComputerNaam()) + "-" + zes();
    const QString ander = tmp + ".vestrel.~tlm999999999@andere-pc-" + zes();
    for (const QString& m : {dood, eigen, ander}) {
        ASSERT_TRUE(QDir().mkpath(m + "/sub"));
        QFile f(m + "/sub/Index.dat");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        QFile::setPermissions(m + "/sub/Index.dat", QFile::ReadOwner);
    }
    ASSERT_TRUE(modAlgemeen::LeesMapInstellingen(st, o.data()));
    EXPECT_FALSE(QFileInfo::exists(dood));
    EXPECT_TRUE(QFileInfo::exists(eigen + "/sub/Index.dat"));
    EXPECT_TRUE(QFileInfo::exists(ander + "/sub/Index.dat"));   // young: that computer may still run
    for (const QString& m : {eigen, ander}) {
        QFile::setPermissions(m + "/sub/Index.dat", QFile::ReadOwner | QFile::WriteOwner);
        EXPECT_TRUE(platform::VerwijderMapBoom(m, QDir::tempPath()));
    }
    // The development folder reads the file of its parent, in any case.
    const QString ontw = o.data() + "/source-vestrelzod28";
    QDir().mkpath(ontw);
    ASSERT_TRUE(modAlgemeen::LeesMapInstellingen(st, ontw));
    EXPECT_EQ(o.data(), st.DataMap);
    // Without TLMMAP= the program says so and ends.
    QFile f(o.data() + "/Mappen.ini");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("ZITMAP=x\r\n");
    f.close();
    EXPECT_FALSE(modAlgemeen::LeesMapInstellingen(st, o.data()));
    EXPECT_TRUE(o.meldingen.getoond.back().tekst.contains("TLMMAP="));
}

TEST(Uitpakken, ZipMetSpatieVlakEnZonderKopie) {
    ProefOmgeving o;
    const QString zip = o.ProefZip("Backup NBB.zip");
    ASSERT_TRUE(QFileInfo::exists(zip));
    // An old unpack folder with a read-only file, a hidden file and a read-only subfolder.
    QDir().mkpath(o.st.TempMap + "/sub");
    for (const char* n : {"/Index.dat", "/.verborgen", "/sub/oud.ses"}) {
        QFile f(o.st.TempMap + n);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("oud");
        f.close();
        QFile::setPermissions(o.st.TempMap + n, QFile::ReadOwner);
    }
    QFile::setPermissions(o.st.TempMap + "/sub", QFile::ReadOwner | QFile::ExeOwner);
    const QString oud = o.st.TempMap;
    // The fixed unpack folder of an earlier version in the club: another computer's Vestrel
    // may read from it, so it stays as it is.
    QDir().mkpath(o.data() + "/TempHV");
    QFile vorige(o.data() + "/TempHV/Index.dat");
    ASSERT_TRUE(vorige.open(QIODevice::WriteOnly));
    vorige.write("van de andere computer");
    vorige.close();
    ASSERT_TRUE(modAlgemeen::HaalBackupOp(o.st, zip));
    EXPECT_EQ("Backup NBB.zip", o.st.BackupZipNaam);
    EXPECT_EQ(5, o.st.ZittingLijst.size());
    EXPECT_FALSE(QFileInfo::exists(oud));   // the former unpack folder, read-only entries and all
    EXPECT_FALSE(QFileInfo::exists(o.st.TempMap + "/.verborgen"));
    EXPECT_FALSE(QFileInfo::exists(o.st.TempMap + "/sub"));
    EXPECT_TRUE(QFileInfo::exists(o.st.TempMap + "/Index.dat"));
    EXPECT_EQ(o.st.TempMap, o.st.BackupMap);
    EXPECT_TRUE(o.st.TempMap.startsWith(QDir::tempPath() + "/"));
    EXPECT_FALSE(o.st.TempMap.startsWith(o.data()));
    ASSERT_TRUE(vorige.open(QIODevice::ReadOnly));
    EXPECT_EQ("van de andere computer", vorige.readAll());
    vorige.close();
    EXPECT_TRUE(QFileInfo::exists(zip));                                // unpacked where it lies
    EXPECT_FALSE(QFileInfo::exists(o.data() + "/Backup NBB.zip"));      // no copy in the suite folder
    EXPECT_TRUE(o.meldingen.getoond.empty());

    // Entries in folders land flat.
    ProefOmgeving p;
    const QString bron = p.tmp.path() + "/bron";
    const QStringList namen = vestrelproef::SchrijfProefBackup(bron);
    const QString mapZip = p.tmp.path() + "/inmap.zip";
    ASSERT_TRUE(vestrelproef::PakIn(bron, namen, mapZip, "NBB/Backup"));
    ASSERT_TRUE(modAlgemeen::HaalBackupOp(p.st, mapZip));
    EXPECT_TRUE(QFileInfo::exists(p.st.TempMap + "/Members.mdb"));
    EXPECT_FALSE(QFileInfo::exists(p.st.TempMap + "/NBB"));
}

TEST(Uitpakken, ZonderIndexZonderArchiverEnHangend) {
    ProefOmgeving o;
    const QString bron = o.tmp.path() + "/bron";
    vestrelproef::SchrijfProefBackup(bron);
    const QString zip = o.tmp.path() + "/zonder.zip";
    ASSERT_TRUE(vestrelproef::PakIn(bron, {"Members.mdb"}, zip));
    // A stale Index.dat of an earlier backup does not pass for this one's.
    QDir().mkpath(o.st.TempMap);
    QFile oud(o.st.TempMap + "/Index.dat");
    ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
    oud.close();
    EXPECT_FALSE(modAlgemeen::HaalBackupOp(o.st, zip));
    EXPECT_EQ("In deze backup ontbreekt het bestand 'Index.dat', kies een andere backup!", o.meldingen.getoond.back().tekst);
    EXPECT_EQ(1, o.st.BackupStatus);

    const QString regel995 =
        "Er is een unzip-fout of het bestand '7za.exe' ontbreekt in de map van Halvisto.\r\n"
        "U kunt niet verder met het ophalen van een backup.\r\n";
    o.st.ArchiverPad = o.tmp.path() + "/geen-7za";
    EXPECT_FALSE(modAlgemeen::HaalBackupOp(o.st, zip));
    EXPECT_EQ(regel995, o.meldingen.getoond.back().tekst);

    // An archiver that hangs is ended at the time limit.
    const QString stub = o.tmp.path() + "/7za-hangt";
    QFile s(stub);
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    s.write("#!/bin/sh\nexec sleep 30\n");
    s.close();
    QFile::setPermissions(stub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    o.st.ArchiverPad = stub;
    o.st.ArchiverTijdslimietMs = 300;
    EXPECT_FALSE(modAlgemeen::HaalBackupOp(o.st, zip));
    EXPECT_EQ(regel995, o.meldingen.getoond.back().tekst);
}

// A backup cut short (a broken download or copy) or another file with the zip extension is
// refused with its name; nothing of it is read as a backup.
TEST(Uitpakken, BeschadigdeBackupWordtGeweigerd) {
    ProefOmgeving o;
    const QString goed = o.ProefZip();
    QFile f(goed);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhoud = f.readAll();
    f.close();
    const struct {
        const char* naam;
        QByteArray inhoud;
    } gevallen[] = {{"kapot.zip", inhoud.left(inhoud.size() * 2 / 3)}, {"geen.zip", QByteArray("geen zip\r\n")}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const QString zip = o.tmp.path() + "/" + g.naam;
        QFile z(zip);
        ASSERT_TRUE(z.open(QIODevice::WriteOnly));
        z.write(g.inhoud);
        z.close();
        EXPECT_FALSE(modAlgemeen::HaalBackupOp(o.st, zip));
        EXPECT_EQ(1, o.st.BackupStatus);
        EXPECT_EQ(o.meldingen.getoond.back().tekst,
                  "De backup '" + QDir::toNativeSeparators(zip) +
                      "' kan niet (helemaal) worden uitgepakt: het bestand is beschadigd of is geen zip-bestand.\r\n"
                      "Kies een andere backup.\r\n");
        EXPECT_TRUE(o.st.ZittingLijst.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(o.st.TempMap + "/Index.dat"));
        EXPECT_FALSE(QFileInfo::exists(o.st.TempMap));
    }
}

TEST(Uitpakken, EchtAccessBestandUitDeBackup) {
    const QString echt = QStringLiteral(TLM_BRONMAP) + "/../shared/data/access/DateTestDatabase.mdb";
    if (!QFileInfo::exists(echt)) GTEST_SKIP() << "../shared/data/access/DateTestDatabase.mdb ontbreekt";
    ProefOmgeving o;
    const QString bron = o.tmp.path() + "/bron";
    const QStringList namen = vestrelproef::SchrijfProefBackup(bron);
    ASSERT_TRUE(QFile::copy(echt, bron + "/DateTestDatabase.mdb"));
    const QString zip = o.tmp.path() + "/jet.zip";
    ASSERT_TRUE(vestrelproef::PakIn(bron, namen + QStringList{"DateTestDatabase.mdb"}, zip));
    ASSERT_TRUE(modAlgemeen::HaalBackupOp(o.st, zip));
    // The Jet file comes out of the archive whole and reads through the same reader.
    const auto db = platform::OpenBwsBestand(o.st.TempMap + "/DateTestDatabase.mdb");
    ASSERT_TRUE(db && db->open());
    const auto t = db->leesTabel("datetest");
    ASSERT_TRUE(t.has_value());
    ASSERT_GE(t->rijen.size(), 1u);
    EXPECT_EQ("2021-12-02", modLeesNBBzittingen::DatumTekst(t->waarde(0, "DateTimeCol")));
}

TEST(Uitpakken, ArgumentenVanDeArchiver) {
    ProefOmgeving o;
    platform::TestProcessen nep;
    o.st.processen = &nep;
    o.st.BackupZip = "/ergens/Mijn backup.zip";
    modAlgemeen::PakBackupUit(o.st);
    ASSERT_EQ(1u, nep.starts.size());
    EXPECT_EQ("7za", nep.starts[0].programma);
    EXPECT_EQ(QStringList({"e", "/ergens/Mijn backup.zip", "-aoa", "-o" + o.st.TempMap, "-y", "-pVestrelGeenWachtwoord"}),
              nep.starts[0].argumenten);
    EXPECT_EQ(o.data(), nep.starts[0].werkmap);
    EXPECT_TRUE(QFileInfo(o.st.TempMap).isDir());
    // A folder of this run's own: a temporary name of this process and computer, in this
    // computer's folder of temporary files; nothing in the club.
    EXPECT_EQ(QDir::tempPath(), QFileInfo(o.st.TempMap).path());
    long long proces = 0;
    QString computer;
    ASSERT_TRUE(platform::IsTijdelijkeNaam(QFileInfo(o.st.TempMap).fileName(), &proces, &computer));
    EXPECT_EQ(QCoreApplication::applicationPid(), proces);
    EXPECT_EQ(platform::ComputerNaam(), computer);
    EXPECT_FALSE(QFileInfo::exists(o.data() + "/TempHV"));
    // It goes when the run ends.
    const QString map = o.st.TempMap;
    {
        ProefOmgeving p;
        p.st.processen = &nep;
        p.st.BackupZip = "/ergens/Mijn backup.zip";
        modAlgemeen::PakBackupUit(p.st);
        ASSERT_TRUE(QFileInfo(p.st.TempMap).isDir());
        o.st.TempMap = p.st.TempMap;
    }
    EXPECT_FALSE(QFileInfo::exists(o.st.TempMap));
    EXPECT_TRUE(QFileInfo(map).isDir());
}

namespace {

// The archiver's start held: before it runs, `haak` is called (another run's fetch).
class VasthoudendeProcessen : public platform::EchteProcessen {
public:
    std::function<void()> haak;
    [[nodiscard]] platform::StartResultaat startMetTijdslimiet(const QString& programma, const QStringList& argumenten,
                                                               const QString& werkmap, int ms) override {
        if (haak) std::exchange(haak, nullptr)();
        return platform::EchteProcessen::startMetTijdslimiet(programma, argumenten, werkmap, ms);
    }
};

}  // namespace

// Two Vestrels on one club (here or on its two computers) fetching at once: the one held
// while the other fetches and reads; each keeps its own files, and neither empties the other's.
TEST(Uitpakken, TweeRunsTegelijkHoudenElkHunBestanden) {
    ProefOmgeving a;
    auto b = std::make_unique<ProefOmgeving>();
    const QString zipA = a.ProefZip("A.zip");
    // B's backup holds one file more.
    const QString bronB = b->tmp.path() + "/bron";
    const QStringList namenB = vestrelproef::SchrijfProefBackup(bronB);
    QFile extra(bronB + "/alleenB.txt");
    ASSERT_TRUE(extra.open(QIODevice::WriteOnly));
    extra.write("B");
    extra.close();
    const QString zipB = b->tmp.path() + "/B.zip";
    ASSERT_TRUE(vestrelproef::PakIn(bronB, namenB + QStringList{"alleenB.txt"}, zipB));

    VasthoudendeProcessen vast;
    a.st.processen = &vast;
    QString mapAVoorB;
    vast.haak = [&] {
        mapAVoorB = a.st.TempMap;
        ASSERT_TRUE(modAlgemeen::HaalBackupOp(b->st, zipB));
        EXPECT_EQ(5, b->st.ZittingLijst.size());
        // A's folder, made before its archiver ran, is still there.
        EXPECT_TRUE(QFileInfo(a.st.TempMap).isDir());
    };
    ASSERT_TRUE(modAlgemeen::HaalBackupOp(a.st, zipA));
    EXPECT_TRUE(vast.haak == nullptr);
    EXPECT_EQ(mapAVoorB, a.st.TempMap);
    EXPECT_NE(a.st.TempMap, b->st.TempMap);
    EXPECT_EQ(5, a.st.ZittingLijst.size());
    EXPECT_TRUE(QFileInfo::exists(a.st.TempMap + "/Index.dat"));
    EXPECT_FALSE(QFileInfo::exists(a.st.TempMap + "/alleenB.txt"));
    // B's files stayed while A fetched.
    for (const QString& n : namenB + QStringList{"alleenB.txt"})
        EXPECT_TRUE(QFileInfo::exists(b->st.TempMap + "/" + n)) << n.toStdString();
    EXPECT_TRUE(a.meldingen.getoond.empty());
    EXPECT_TRUE(b->meldingen.getoond.empty());
    // B ends: its folder goes, A's stays.
    const QString mapB = b->st.TempMap;
    b.reset();
    EXPECT_FALSE(QFileInfo::exists(mapB));
    EXPECT_TRUE(QFileInfo::exists(a.st.TempMap + "/Index.dat"));
}

// --- PBN files

TEST(PBN, BestandsnaamUitZittingEnLijn) {
    const QString comp = "    3            2            Voorjaar" + QString(50, u' ') + "  _CID=1";
    EXPECT_EQ("Voorjaar_Ro3_Zi2_LijnB.pbn", modAlgemeen::PBNbestandsnaam(comp, "B                   2", "pbn"));
    const QString raar = "    3            2            Voor/jaar:\"x\"" + QString(50, u' ');
    EXPECT_EQ("Voor_jaar__x__Ro3_Zi2_LijnA.pbn", modAlgemeen::PBNbestandsnaam(raar, "A", "pbn"));
    const QString vrij = "     -" + QString(12, u' ') + " -" + QString(12, u' ') + "Paasdrive Demoklaveren" + QString(50, u' ');
    // A free session: its name and place as far as the first 50 characters of the entry hold them.
    EXPECT_EQ("Paasdrive Demoklav_LijnA.pbn", modAlgemeen::PBNbestandsnaam(vrij, "A", "pbn"));
    EXPECT_EQ("N / None", modAlgemeen::HaalGeverTekstEngels(17));
    EXPECT_EQ("W / All", modAlgemeen::HaalGeverTekstEngels(20));
}

TEST(PBN, TekstVanDeDeals) {
    tlm::TekstTabel t(36, 22);
    t(5, 1) = "5";
    const QStringList hand{"AKQ", "-", "JT9", "8765432", "HVB10", "A", "K", "-", "2", "3", "4", "5", "6", "7", "8", "9"};
    for (int i = 0; i < 16; ++i) t(5, 4 + (i / 4) * 5 + i % 4) = hand[i];
    t(6, 1) = "6";   // "-" in every North holding: no deal
    for (int k = 4; k <= 7; ++k) t(6, k) = "-";
    const QString pbn = tlm::modConvertToPBN::MaakPBNtekst(t);
    EXPECT_EQ("% PBN 1.0\r\n[Generator \"Big Deal version 1.1\"]\r\n\r\n[Board \"5\"]\r\n[Dealer \"N\"]\r\n"
              "[Vulnerable \"NS\"]\r\n[Deal \"N:AKQ..JT9.8765432 KQJT.A.K. 2.3.4.5 6.7.8.9\"]\r\n\r\n",
              pbn);
}

TEST(PBN, OpslaanTegenGoudenBestand) {
    ProefOmgeving o;
    vestrelproef::SchrijfProefBackup(o.st.TempMap);
    o.st.BackupMap = o.st.TempMap;
    o.st.IndexBestand = o.st.TempMap + "/Index.dat";
    modLeesNBBzittingen::LeesZittingenIndex(o.st);
    modLeesNBBzittingen::VulLijnenLijst(o.st, o.st.ZittingLijst[3]);
    ASSERT_TRUE(modLeesNBBzittingen::KiesLijn(o.st, 1));
    modAlgemeen::BewaarPBN(o.st);
    const QString map = o.data() + "/BridgeZK/BigDeal/Spelverdeling_UitZittingen";
    QFile uit(map + "/Voorjaar_Ro3_Zi2_LijnB.pbn"), goud(QStringLiteral(TLM_BRONMAP) + "/vestrel/testdata/Voorjaar_Ro3_Zi2_LijnB.pbn");
    ASSERT_TRUE(uit.open(QIODevice::ReadOnly));
    ASSERT_TRUE(goud.open(QIODevice::ReadOnly));
    EXPECT_EQ(goud.readAll(), uit.readAll());
    ASSERT_EQ(1u, o.meldingen.getoond.size());
    EXPECT_EQ(tlm::MeldingSoort::Informatie, o.meldingen.getoond[0].soort);
    EXPECT_EQ("\r\nDe spelverdelingen van lijn B zijn opgeslagen.\r\n\r\nin bestand: 'Voorjaar_Ro3_Zi2_LijnB.pbn'\r\n\r\n"
              "in de map:  '" + map + "'",
              o.meldingen.getoond[0].tekst);
    // A file that cannot be written there (a folder in its place): the saving problem, naming
    // the file, with the reason.
    {
        const QString pbn = map + "/Voorjaar_Ro3_Zi2_LijnB.pbn";
        ASSERT_TRUE(QFile::remove(pbn));
        ASSERT_TRUE(QDir().mkpath(pbn + "/bezet"));
        modAlgemeen::BewaarPBN(o.st);
        EXPECT_EQ(1, o.st.BackupStatus);
        const QString tekst = o.meldingen.getoond.back().tekst;
        EXPECT_TRUE(tekst.startsWith("Er is een probleem met het opslaan van de spelverdeling.\r\n\r\nDeze aktie wordt afgebroken!\r\n\r\n"
                                     "Het bestand '" + QDir::toNativeSeparators(pbn) + "' kan niet worden geschreven: "))
            << tekst.toStdString();
        ASSERT_TRUE(QDir(pbn).removeRecursively());
    }
    // A folder that cannot be made: the saving problem, with the folder and the reason.
    o.st.DataMap = o.tmp.path() + "/bestaat-niet-als-map";
    QFile blok(o.st.DataMap);
    ASSERT_TRUE(blok.open(QIODevice::WriteOnly));
    blok.close();
    modAlgemeen::BewaarPBN(o.st);
    EXPECT_EQ(1, o.st.BackupStatus);
    const QString tekst = o.meldingen.getoond.back().tekst;
    EXPECT_TRUE(tekst.startsWith("Er is een probleem met het opslaan van de spelverdeling.\r\n\r\nDeze aktie wordt afgebroken!\r\n\r\n"
                                 "De map '"))
        << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QDir::toNativeSeparators(o.st.DataMap))) << tekst.toStdString();
}

}  // namespace modAlgemeen_test
