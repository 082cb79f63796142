#include "modBackup.h"

#include "Afbreken.h"
#include "Bestanden.h"
#include "Terugzetting.h"
#include "Bestandskenmerk.h"
#include "Clubmappen.h"
#include "Opstart.h"
#include "TestOmgeving.h"
#include "Tekst.h"
#include "Toetsbestanden.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modbackup_test {

using namespace talmoro;
using BackupUitkomst = modBackup::Uitkomst;

namespace {

#define VEREIS_7ZA()                                                                               \
    if (QStandardPaths::findExecutable(QStringLiteral("7za")).isEmpty())                           \
        GTEST_SKIP() << "7za is not installed (Debian package p7zip-full, scripts/install-deps)";

void BackupSchrijf(const QString& pad, const QByteArray& inhoud) {
    QDir().mkpath(QFileInfo(pad).path());
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}

// Every file under `map` with its content, by relative path.
QMap<QString, QByteArray> BackupBoom(const QString& map) {
    QMap<QString, QByteArray> r;
    QDirIterator it(map, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        QFile f(p);
        f.open(QIODevice::ReadOnly);
        r.insert(QDir(map).relativeFilePath(p), f.readAll());
    }
    return r;
}

// A club with real processes (7za runs for real) and a Documents folder with Backups-TLM.
struct BackupStaat {
    tlm::TestMeldingen meldingen;
    platform::GeheugenRegister register_;
    platform::EchteProcessen processen;
    platform::TestVensterZoeker vensters;
    Omgeving omgeving{meldingen, register_, processen, vensters};
    QTemporaryDir map;
    Staat st{omgeving};
    QString A;
    BackupStaat() {
        A = map.path() + "/TLM";
        ZetProgrammaMappen(st, A);
        st.BackupStandaardMap = map.path() + "/Docs/Backups-TLM";
        QDir().mkpath(st.BackupStandaardMap);
        BackupSchrijf(A + "/Zittingen/Dinsdag/Zitdata.txt", "\"Dinsdag\"\r\n");
        BackupSchrijf(A + "/Comps/Winter/Compdata.txt", "c");
        BackupSchrijf(A + "/TLMspelers/TLMspelers.txt", "s");
        BackupSchrijf(A + "/Plinto/Schema/s1.txt", "schema");
        BackupSchrijf(A + "/Plinto/Werk/w.txt", "werk");
        BackupSchrijf(A + "/Plinto/plinto.exe", "exe");
        BackupSchrijf(A + "/Plinto/SEED.txt", "seed");
        BackupSchrijf(A + "/Plinto/los.txt", "los");
        BackupSchrijf(A + "/Slems.ini", "slems");
        BackupSchrijf(A + "/TLM.ini", "tlm");
    }
};

}  // namespace

TEST(Backup, NaamEnLaBU) {
    VEREIS_7ZA();
    BackupStaat s;
    ASSERT_EQ(BackupUitkomst::Gelukt, modBackup::MaakBackup(s.st, "Club 2024"));
    EXPECT_TRUE(QFileInfo::exists(s.st.BackupStandaardMap + "/Club 2024.zip"));
    EXPECT_EQ(QByteArray("Club 2024\r\n"), BackupBoom(s.A).value("LaBU.txt"));
    EXPECT_EQ(QStringLiteral("(Club 2024)"), s.st.LaatsteBackupTekst);
    EXPECT_EQ(QStringLiteral("De backup 'Club 2024' is gemaakt en bevindt zich in de map '") + s.st.BackupStandaardMap +
                  "'",
              s.meldingen.teksten().last());
    ASSERT_EQ(BackupUitkomst::Gelukt, modBackup::MaakBackup(s.st, "x.zip"));
    EXPECT_EQ(QStringList({"Club 2024.zip", "x.zip"}), QDir(s.st.BackupStandaardMap).entryList(QDir::Files, QDir::Name));
}

TEST(Backup, OverschrijvenAnnulerenLaatHetArchiefStaan) {
    VEREIS_7ZA();
    BackupStaat s;
    BackupSchrijf(s.st.BackupStandaardMap + "/Oud.zip", "oud archief");
    s.meldingen.antwoorden.push_back(tlm::Antwoord::Annuleren);
    EXPECT_EQ(BackupUitkomst::Geannuleerd, modBackup::MaakBackup(s.st, "Oud"));
    EXPECT_EQ(QStringList{"Deze Backup-naam bestaat al.\r\n\r\nOverschrijven Ja/Nee?"}, s.meldingen.teksten());
    EXPECT_EQ(QByteArray("oud archief"), BackupBoom(s.st.BackupStandaardMap).value("Oud.zip"));
    // Enter answers "Annuleren": the archive stays.
    s.meldingen.getoond.clear();
    s.meldingen.alsEnter = true;
    EXPECT_EQ(BackupUitkomst::Geannuleerd, modBackup::MaakBackup(s.st, "Oud"));
    ASSERT_EQ(s.meldingen.getoond.size(), 1u);
    EXPECT_EQ(s.meldingen.getoond[0].knoppen, tlm::Knoppen::OKAnnulerenStandaardAnnuleren);
    EXPECT_EQ(QByteArray("oud archief"), BackupBoom(s.st.BackupStandaardMap).value("Oud.zip"));
}

TEST(Backup, OptimaliseerderBestandenInElkeSchrijfwijzeNietInDeBackup) {
    VEREIS_7ZA();
    for (const char* seed : {"SEED.txt", "seed.txt", "Seed.TXT"}) {
        BackupStaat s;
        QFile::remove(s.A + "/Plinto/SEED.txt");
        QFile::remove(s.A + "/Plinto/plinto.exe");
        BackupSchrijf(s.A + "/Plinto/" + seed, "seed");
        BackupSchrijf(s.A + "/Plinto/Plinto.EXE", "exe");
        BackupSchrijf(s.A + "/Plinto/tlmpli.INI", "ini");
        ASSERT_EQ(BackupUitkomst::Gelukt, modBackup::MaakBackup(s.st, "Club")) << seed;
        QTemporaryDir uit;
        QProcess p;
        p.start(s.st.ZipProgramma.isEmpty() ? QStringLiteral("7za") : s.st.ZipProgramma,
                {"x", s.st.BackupStandaardMap + "/Club.zip", "-o" + uit.path(), "-y"});
        ASSERT_TRUE(p.waitForFinished(30000));
        const auto boom = BackupBoom(uit.path());
        EXPECT_TRUE(boom.contains("Plinto/los.txt")) << seed;
        EXPECT_TRUE(boom.contains("Plinto/Schema/s1.txt")) << seed;
        for (const QString& weg : {"Plinto/" + QString::fromLatin1(seed), QStringLiteral("Plinto/Plinto.EXE"),
                                   QStringLiteral("Plinto/tlmpli.INI")})
            EXPECT_FALSE(boom.contains(weg)) << weg.toStdString();
    }
}

TEST(Backup, MislukteZipRunHoudtHetOudeArchief) {
    BackupStaat s;
    BackupSchrijf(s.st.BackupStandaardMap + "/Oud.zip", "oud archief");
    s.st.ZipProgramma = QStringLiteral("/bin/false");  // every run fails
    EXPECT_EQ(BackupUitkomst::Mislukt, modBackup::MaakBackup(s.st, "Oud"));
    EXPECT_EQ(QStringList{"Oud.zip"}, QDir(s.st.BackupStandaardMap).entryList(QDir::Files | QDir::Hidden));
    EXPECT_EQ(QByteArray("oud archief"), BackupBoom(s.st.BackupStandaardMap).value("Oud.zip"));
    EXPECT_TRUE(s.meldingen.teksten().last().contains("is NIET gemaakt"));
    EXPECT_FALSE(QFileInfo::exists(s.A + "/LaBU.txt"));
}

TEST(Backup, VreemdeNamenGeweigerd) {
    BackupStaat s;
    EXPECT_EQ(BackupUitkomst::Geweigerd, modBackup::ZetBackupTerug(s.st, ".."));
    for (const char* naam : {"../x", "a/b", "a\\b", "a\"b", "a\tb"}) {
        EXPECT_EQ(BackupUitkomst::Geweigerd, modBackup::MaakBackup(s.st, naam)) << naam;
        EXPECT_EQ(BackupUitkomst::Geweigerd, modBackup::ZetBackupTerug(s.st, naam)) << naam;
    }
    EXPECT_TRUE(QDir(s.st.BackupStandaardMap).entryList(QDir::Files).isEmpty());
}

TEST(Backup, TerugzettenGeeftDezelfdeBoomEnHoudtPlintoSchema) {
    VEREIS_7ZA();
    BackupStaat s;
    ASSERT_EQ(BackupUitkomst::Gelukt, modBackup::MaakBackup(s.st, "Club"));
    auto voor = BackupBoom(s.A);
    // The optimiser's programs and seed are not in the backup.
    voor.remove("Plinto/plinto.exe");
    voor.remove("Plinto/SEED.txt");
    voor.remove("LaBU.txt");

    // Empty the data folders, add things the restore must remove or keep.
    QDir(s.A + "/Zittingen").removeRecursively();
    QDir(s.A + "/Comps").removeRecursively();
    BackupSchrijf(s.A + "/Zittingen/Nieuw/Zitdata.txt", "weg");
    BackupSchrijf(s.A + "/Rankings/r.txt", "weg");  // no Rankings in the archive: stays absent
    BackupSchrijf(s.A + "/Plinto/Ander/a.txt", "weg");
    BackupSchrijf(s.A + "/Plinto/Schema/eigen.txt", "blijft");
    ASSERT_EQ(BackupUitkomst::Gelukt, modBackup::ZetBackupTerug(s.st, "Club.zip"));
    auto na = BackupBoom(s.A);
    EXPECT_EQ(QByteArray("blijft"), na.take("Plinto/Schema/eigen.txt"));
    EXPECT_EQ(QByteArray("exe"), na.take("Plinto/plinto.exe"));  // loose files of Plinto stay
    EXPECT_EQ(QByteArray("seed"), na.take("Plinto/SEED.txt"));
    EXPECT_EQ(QByteArray("Club.zip\r\n"), na.take("LaBU.txt"));
    EXPECT_EQ(voor, na);
    EXPECT_FALSE(QFileInfo::exists(s.A + "/Rankings"));
    EXPECT_EQ(QStringLiteral("De backup 'Club.zip' is teruggezet!\r\n\r\nHet programma wordt nu beeindigd en moet "
                             "opnieuw gestart worden."),
              s.meldingen.teksten().last());
    // No work folder is left behind.
    EXPECT_TRUE(QDir(s.A).entryList({".terugzet-*"}, QDir::AllEntries | QDir::Hidden).isEmpty());
}

// Contracts entered and a result made since the backup: restoring it names both sessions
// first; "Nee" leaves every file as it was, "Ja" restores. A played session the backup holds
// as it is now is not named.
TEST(Backup, TerugzettenNoemtGespeeldeZittingenDieVerlorenGaan) {
    VEREIS_7ZA();
    BackupStaat s;
    const QByteArray contract = R"("1","1","1","1","8","1","1","W","3","S","","-1","H3")" "\r\n";
    BackupSchrijf(s.A + "/Comps/Winter/Ronde-1/Zitting-1/HandCtr.txt", contract);
    ASSERT_EQ(BackupUitkomst::Gelukt, modBackup::MaakBackup(s.st, "Club"));
    BackupSchrijf(s.A + "/Zittingen/Dinsdag/HandCtr.txt", contract);
    BackupSchrijf(s.A + "/Zittingen/Nieuw/PercZit.txt", R"("0","1","A1","1 - 2","55","21","0")" "\r\n");
    const auto voor = BackupBoom(s.A);
    s.meldingen.getoond.clear();
    s.meldingen.antwoorden = {tlm::Antwoord::OK, tlm::Antwoord::Nee};
    EXPECT_EQ(BackupUitkomst::Geannuleerd, modBackup::ZetBackupTerug(s.st, "Club.zip"));
    ASSERT_EQ(s.meldingen.getoond.size(), 2u);
    EXPECT_EQ(s.meldingen.getoond[0].knoppen, tlm::Knoppen::OKAnnulerenStandaardAnnuleren);
    EXPECT_EQ(s.meldingen.getoond[1].knoppen, tlm::Knoppen::JaNeeStandaardNee);
    EXPECT_EQ(s.meldingen.getoond[1].tekst,
              "Deze zittingen hebben contracten of een uitslag die niet zo in de backup staan; die gaan bij het terugzetten "
              "verloren:\r\n\r\n   " + QDir::toNativeSeparators("Zittingen/Dinsdag") + ": contracten (anders in de backup)\r\n   " +
                  QDir::toNativeSeparators("Zittingen/Nieuw") + ": een uitslag (niet in de backup)\r\n\r\n"
              "Wilt u de backup toch terugzetten?");
    EXPECT_EQ(voor, BackupBoom(s.A));
    EXPECT_TRUE(QDir(s.A).entryList({".terugzet-*"}, QDir::AllEntries | QDir::Hidden).isEmpty());
    // Enter on either question keeps every file.
    for (const bool eersteGoed : {false, true}) {
        s.meldingen.antwoorden.clear();
        if (eersteGoed) s.meldingen.antwoorden = {tlm::Antwoord::OK};
        s.meldingen.alsEnter = true;
        EXPECT_EQ(BackupUitkomst::Geannuleerd, modBackup::ZetBackupTerug(s.st, "Club.zip"));
        EXPECT_EQ(voor, BackupBoom(s.A));
    }
    s.meldingen.alsEnter = false;
    s.meldingen.antwoorden = {tlm::Antwoord::OK, tlm::Antwoord::Ja};
    EXPECT_EQ(BackupUitkomst::Gelukt, modBackup::ZetBackupTerug(s.st, "Club.zip"));
    EXPECT_FALSE(QFileInfo::exists(s.A + "/Zittingen/Nieuw"));
    EXPECT_FALSE(QFileInfo::exists(s.A + "/Zittingen/Dinsdag/HandCtr.txt"));
    EXPECT_TRUE(QFileInfo::exists(s.A + "/Comps/Winter/Ronde-1/Zitting-1/HandCtr.txt"));
}

TEST(Backup, KapotArchiefHoudtDeGegevens) {
    VEREIS_7ZA();
    BackupStaat s;
    BackupSchrijf(s.st.BackupStandaardMap + "/Kapot.zip", "geen zip");
    const auto voor = BackupBoom(s.A);
    EXPECT_EQ(BackupUitkomst::Mislukt, modBackup::ZetBackupTerug(s.st, "Kapot.zip"));
    EXPECT_EQ(voor, BackupBoom(s.A));
    EXPECT_TRUE(s.meldingen.teksten().last().contains("is NIET teruggezet"));
}

TEST(Backup, PadenBuitenDeProgrammamapGeweigerd) {
    for (const char* p : {"../buiten.txt", "Zittingen/../../x", "/etc/passwd", "C:\\Windows\\x", "..\\x"})
        EXPECT_FALSE(modBackup::PadVeilig(QString::fromLatin1(p))) << p;
    for (const char* p : {"Zittingen/Dinsdag/Zitdata.txt", "Slems.ini", "Plinto/Schema/..x.txt"})
        EXPECT_TRUE(modBackup::PadVeilig(QString::fromLatin1(p))) << p;
}

TEST(Backup, LijstOudsteEerstEnVerwijderen) {
    BackupStaat s;
    const QDateTime t = QDateTime::currentDateTime().addDays(-2);
    struct {
        const char* naam;
        int sec;
    } b[] = {{"b.zip", 10}, {"a.txt", 5}, {"c.zip", 10}, {"d.zip", 0}};
    for (const auto& x : b) {
        const QString p = s.st.BackupStandaardMap + "/" + x.naam;
        BackupSchrijf(p, "z");
        QFile f(p);
        f.open(QIODevice::ReadWrite);
        f.setFileTime(t.addSecs(x.sec), QFileDevice::FileModificationTime);
    }
    EXPECT_EQ(QStringList({"d.zip", "a.txt", "b.zip", "c.zip"}), modBackup::ToonBackups(s.st));

    s.meldingen.antwoorden.push_back(tlm::Antwoord::Annuleren);
    EXPECT_EQ(BackupUitkomst::Geannuleerd, modBackup::VerwijderBackup(s.st, "b.zip"));
    // Enter answers "Annuleren": the backup stays.
    s.meldingen.alsEnter = true;
    EXPECT_EQ(BackupUitkomst::Geannuleerd, modBackup::VerwijderBackup(s.st, "b.zip"));
    EXPECT_EQ(s.meldingen.getoond.back().knoppen, tlm::Knoppen::OKAnnulerenStandaardAnnuleren);
    EXPECT_TRUE(QFileInfo::exists(s.st.BackupStandaardMap + "/b.zip"));
    s.meldingen.alsEnter = false;
    EXPECT_EQ(BackupUitkomst::Gelukt, modBackup::VerwijderBackup(s.st, "b.zip"));
    EXPECT_EQ(QStringLiteral("Backup 'b.zip' is verwijderd."), s.meldingen.teksten().last());
    EXPECT_EQ(BackupUitkomst::Mislukt, modBackup::VerwijderBackup(s.st, "b.zip"));
    EXPECT_EQ(QStringLiteral("Backup b.zip bestaat niet in deze standaardmap."), s.meldingen.teksten().last());
}

// A backup that cannot be removed is said, naming it, and stays.
TEST(Backup, NietVerwijderdeBackupWordtGemeld) {
    BackupStaat s;
    const QString pad = s.st.BackupStandaardMap + "/b.zip";
    BackupSchrijf(pad, "z");
    tlm::toets::Onveranderbaar slot(s.st.BackupStandaardMap);
    if (!slot.gelukt) GTEST_SKIP() << "chattr +i is not available here";
    s.meldingen.getoond.clear();
    EXPECT_EQ(BackupUitkomst::Mislukt, modBackup::VerwijderBackup(s.st, "b.zip"));
    ASSERT_EQ(s.meldingen.getoond.size(), 2u);  // the question, then why it was not removed
    EXPECT_TRUE(s.meldingen.getoond[1].tekst.startsWith("Backup 'b.zip' is niet verwijderd.\r\n")) << s.meldingen.getoond[1].tekst.toStdString();
    EXPECT_TRUE(s.meldingen.getoond[1].tekst.contains("b.zip'")) << s.meldingen.getoond[1].tekst.toStdString();
    EXPECT_TRUE(QFile::exists(pad));
}

// The next start of any program on the club: what it says of a restore cut off there.
QStringList BackupVolgendeStart(const QString& A) {
    tlm::TestMeldingen m;
    static_cast<void>(tlm::OpenSchrijfmappen({{A, {}}}, QStringLiteral("de clubmap"), m));
    return m.teksten();
}

// The club's tree without LaBU.txt (written after a restore).
QMap<QString, QByteArray> BackupData(const QString& A) {
    auto b = BackupBoom(A);
    b.remove("LaBU.txt");
    return b;
}

// The club of the restore tests: a backup "Club" made (its data in `backup`), then a new
// session, a competition gone, the settings changed; the restore's question answered "OK".
void BackupGemaaktEnVeranderd(BackupStaat& s, QMap<QString, QByteArray>* backup) {
    ASSERT_EQ(BackupUitkomst::Gelukt, modBackup::MaakBackup(s.st, "Club"));
    if (backup) *backup = BackupData(s.A);
    BackupSchrijf(s.A + "/Zittingen/Na/Zitdata.txt", "\"Na\"\r\n");
    ASSERT_TRUE(QDir(s.A + "/Comps").removeRecursively());
    BackupSchrijf(s.A + "/Slems.ini", "anders");
    s.meldingen.getoond.clear();
    s.meldingen.antwoorden = {tlm::Antwoord::OK};
}

// That club's data before the restore and after it (run whole), and the restore's steps.
void BackupVoorEnNa(QMap<QString, QByteArray>* vandaag, QMap<QString, QByteArray>* backup, QList<tlm::toets::Opslagstap>* stappen) {
    BackupStaat s;
    BackupGemaaktEnVeranderd(s, backup);
    *vandaag = BackupData(s.A);
    bool gelukt = false;
    *stappen = tlm::toets::StappenVan([&] { return modBackup::ZetBackupTerug(s.st, "Club.zip") == BackupUitkomst::Gelukt; }, &gelukt);
    ASSERT_TRUE(gelukt);
    EXPECT_EQ(*backup, BackupData(s.A));
    EXPECT_TRUE(BackupVolgendeStart(s.A).isEmpty());
}

// A restore killed at each of its steps (its note written, each item moved aside, each item of
// the backup moved in, its work folder gone): the next start finds the club whole as it was or
// whole as the backup holds it, never empty and never a mix, and says which in one sentence.
TEST(Backup, TerugzettenAfgebrokenBijElkeStapGeeftDeClubOfDeBackupEnZegtWelke) {
    VEREIS_7ZA();
    QMap<QString, QByteArray> backup, vandaag;
    QList<tlm::toets::Opslagstap> stappen;
    BackupVoorEnNa(&vandaag, &backup, &stappen);
    ASSERT_NE(backup, vandaag);
    int verplaatsingen = 0;
    for (const auto& stap : stappen) verplaatsingen += stap.soort == u"vervang";
    // Zittingen, TLMspelers, Slems.ini and Plinto/Werk aside (Comps is gone); Comps, Zittingen,
    // TLMspelers and Slems.ini in; Plinto merged (Schema/s1.txt, Werk, los.txt); the work folder away.
    EXPECT_EQ(verplaatsingen, 12);
    const QString afgemaakt = "Het terugzetten van de backup 'Club.zip' werd onderbroken en is nu afgemaakt: de club heeft de "
                              "gegevens van de backup.";
    const QString gebleven = "Het terugzetten van de backup 'Club.zip' werd onderbroken voordat er iets veranderde: de gegevens "
                             "van de club zijn gebleven zoals ze waren.";
    const QString opgeruimd = "Een onderbroken terugzetting van een backup is opgeruimd; de gegevens van de club zijn niet "
                              "veranderd.";
    for (const auto& stap : stappen) {
        SCOPED_TRACE(QStringLiteral("stap %1 (%2 %3)").arg(stap.nummer).arg(stap.soort, stap.bestand).toStdString());
        BackupStaat s;
        BackupGemaaktEnVeranderd(s, nullptr);
        ASSERT_TRUE(tlm::toets::DraaiInKind(stap.nummer, "dood", [&] {
                        return modBackup::ZetBackupTerug(s.st, "Club.zip") == BackupUitkomst::Gelukt;
                    }).gedood);
        const QStringList gezegd = BackupVolgendeStart(s.A);
        const auto na = BackupData(s.A);
        if (na == backup) {
            // Finished; nothing to say only when it was done but for its work folder.
            EXPECT_TRUE(gezegd == QStringList{afgemaakt} || (gezegd.isEmpty() && stap.nummer == stappen.last().nummer))
                << gezegd.join(" / ").toStdString();
        } else {
            EXPECT_EQ(na, vandaag);
            // Killed before its first note was written: the work folder says no backup's name.
            EXPECT_EQ(gezegd, QStringList{stap.nummer == stappen.first().nummer ? opgeruimd : gebleven});
        }
        EXPECT_TRUE(QDir(s.A).entryList({".terugzet-*"}, QDir::AllEntries | QDir::Hidden).isEmpty());
        // The start after it has nothing more to say.
        EXPECT_TRUE(BackupVolgendeStart(s.A).isEmpty());
    }
}

// A restore cut off while the club folder is read-only at the next start: it can be neither
// finished nor undone; the start says so, naming the club folder and the work folder, and
// the start after the mark is gone finishes it.
TEST(Backup, TerugzettenAfgebrokenInEenMapDieNuAlleenLezenIsWordtGezegd) {
    VEREIS_7ZA();
    BackupStaat s;
    ASSERT_EQ(BackupUitkomst::Gelukt, modBackup::MaakBackup(s.st, "Club"));
    const auto backup = BackupData(s.A);
    BackupSchrijf(s.A + "/Zittingen/Na/Zitdata.txt", "\"Na\"\r\n");
    s.meldingen.antwoorden = {tlm::Antwoord::OK};
    int stap = 0;
    {
        BackupStaat t;
        ASSERT_EQ(BackupUitkomst::Gelukt, modBackup::MaakBackup(t.st, "Club"));
        t.meldingen.antwoorden = {tlm::Antwoord::OK};
        for (const auto& st : tlm::toets::StappenVan([&] { return modBackup::ZetBackupTerug(t.st, "Club.zip") == BackupUitkomst::Gelukt; }))
            if (st.soort == u"vervang" && stap == 0) stap = st.nummer + 2;   // three items aside
    }
    ASSERT_GT(stap, 0);
    ASSERT_TRUE(tlm::toets::DraaiInKind(stap, "dood", [&] { return modBackup::ZetBackupTerug(s.st, "Club.zip") == BackupUitkomst::Gelukt; }).gedood);
    ASSERT_TRUE(platform::ZetAlleenLezen(s.A, true));
    const QStringList gezegd = BackupVolgendeStart(s.A);
    // Part of the club lies aside: the programs open nothing of it (no half club shown).
    EXPECT_TRUE(tlm::IsTerugzettingOnaf(s.A));
    ASSERT_TRUE(platform::ZetAlleenLezen(s.A, false));
    const QStringList werk = QDir(s.A).entryList({".terugzet-*"}, QDir::Dirs | QDir::Hidden);
    ASSERT_EQ(werk.size(), 1);
    QStringList over;
    for (const QString& t : gezegd)
        if (t.contains("terugzetten")) over << t;
    ASSERT_EQ(over.size(), 1) << gezegd.join(" / ").toStdString();
    EXPECT_TRUE(over.first().startsWith("Het terugzetten van de backup 'Club.zip' werd onderbroken en kan niet worden afgemaakt in "
                                        "de clubmap '" + QDir::toNativeSeparators(s.A) + "': "))
        << over.first().toStdString();
    EXPECT_TRUE(over.first().endsWith("\r\nEen deel van de gegevens van de club staat nu in de werkmap '" +
                                      QDir::toNativeSeparators(QDir(s.A).filePath(werk.first())) +
                                      "'. Zolang dat zo is, opent het programma de club niet. Maak de clubmap weer schrijfbaar (zet "
                                      "de schrijfbeveiliging uit, of kopieer de clubmap met de werkmap naar een schijf waarop "
                                      "geschreven kan worden) en start opnieuw: dan wordt het terugzetten afgemaakt."))
        << over.first().toStdString();
    EXPECT_EQ(BackupVolgendeStart(s.A),
              QStringList{"Het terugzetten van de backup 'Club.zip' werd onderbroken en is nu afgemaakt: de club heeft de gegevens van "
                          "de backup."});
    EXPECT_EQ(backup, BackupData(s.A));
    EXPECT_FALSE(tlm::IsTerugzettingOnaf(s.A));
}

// A work folder that an earlier version left without a note, holding the club's own items: it
// stays, and the start names it.
TEST(Backup, EenWerkmapZonderNotitieMetGegevensBlijftEnWordtGenoemd) {
    QTemporaryDir d;
    BackupSchrijf(d.path() + "/.terugzet-1a2b/oud/Zittingen/Dinsdag/Zitdata.txt", "z");
    EXPECT_EQ(BackupVolgendeStart(d.path()),
              QStringList{"De werkmap '" + QDir::toNativeSeparators(d.path() + "/.terugzet-1a2b") +
                          "' van een onderbroken terugzetting van een backup bevat nog gegevens van de club; zet die zelf terug "
                          "waar ze ontbreken."});
    EXPECT_TRUE(QFileInfo::exists(d.path() + "/.terugzet-1a2b/oud/Zittingen/Dinsdag/Zitdata.txt"));
}

// A restore that the other computer of a shared club is making (its work folder and note name
// that computer, written just now): a start here leaves it, before its note and after, says
// that the restore runs there, and opens nothing of the club until it is done. The same work
// folder an hour old is a restore that computer can no longer be making: the start clears it.
TEST(Backup, EenTerugzettingOpDeAndereComputerWordtGelatenEnGezegd) {
    QTemporaryDir d;
    const QString werk = d.path() + "/.terugzet-1a2b-4242@pc-bar";
    ASSERT_TRUE(QDir().mkpath(werk + "/nieuw"));
    // Before its note: being unpacked.
    const QString bezig = "In de clubmap '" + QDir::toNativeSeparators(d.path()) + "' wordt ";
    const QString daar = "teruggezet op de computer 'pc-bar'. Zolang dat bezig is, opent het programma de club niet; start het "
                         "opnieuw als het terugzetten klaar is.";
    EXPECT_EQ(BackupVolgendeStart(d.path()), QStringList{bezig + "een backup " + daar});
    EXPECT_TRUE(QFileInfo::exists(werk + "/nieuw"));
    EXPECT_TRUE(tlm::IsTerugzettingOnaf(d.path()));
    // Its note of the moves, the club's sessions aside.
    BackupSchrijf(werk + "/terugzet.txt",
                  "TLM-terugzet 1\nbackup\tClub.zip\nproces\t4242\t\ncomputer\tpc-bar\noud\tZittingen\nnieuw\tZittingen\n"
                  "verplaatsen\neinde\n");
    BackupSchrijf(werk + "/oud/Zittingen/Dinsdag/Zitdata.txt", "z");
    BackupSchrijf(werk + "/nieuw/Zittingen/Woensdag/Zitdata.txt", "w");
    EXPECT_EQ(BackupVolgendeStart(d.path()), QStringList{bezig + "de backup 'Club.zip' " + daar});
    EXPECT_TRUE(QFileInfo::exists(werk + "/oud/Zittingen/Dinsdag/Zitdata.txt"));
    EXPECT_FALSE(QFileInfo::exists(d.path() + "/Zittingen"));
    EXPECT_TRUE(tlm::IsTerugzettingOnaf(d.path()));
    // An hour old: that computer is not making it any more; the start finishes it.
    struct timespec tijden[2];
    ::clock_gettime(CLOCK_REALTIME, &tijden[0]);
    tijden[0].tv_sec -= 3600;
    tijden[1] = tijden[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(werk + "/terugzet.txt").constData(), tijden, 0), 0);
    EXPECT_EQ(BackupVolgendeStart(d.path()),
              QStringList{"Het terugzetten van de backup 'Club.zip' werd onderbroken en is nu afgemaakt: de club heeft de gegevens van "
                          "de backup."});
    EXPECT_TRUE(QFileInfo::exists(d.path() + "/Zittingen/Woensdag/Zitdata.txt"));
    EXPECT_FALSE(tlm::IsTerugzettingOnaf(d.path()));
}

// A restore held at each of its steps while a program starts on the club's other computer, its
// marks (the work folder, the note) old by then, as a share that stalled leaves them: that
// start finishes the restore, or clears it when nothing moved yet. The restoring program then
// goes on without undoing or doubling it: it says what the club holds (the backup, with who
// finished it; or the club's own data kept), and the next start has nothing left to do.
TEST(Backup, EenTerugzettingDieDeAndereComputerIntussenAfmaaktWordtNietOngedaan) {
    VEREIS_7ZA();
    QMap<QString, QByteArray> backup, vandaag;
    QList<tlm::toets::Opslagstap> stappen;
    BackupVoorEnNa(&vandaag, &backup, &stappen);
    ASSERT_NE(backup, vandaag);
    ASSERT_GT(stappen.size(), 3);
    const QString elders = "Een programma dat intussen op de club startte (op een andere computer) nam het terugzetten voor een "
                           "onderbroken terugzetting en heeft het afgemaakt.";
    int afgemaakt = 0;
    for (const auto& stap : stappen) {
        SCOPED_TRACE(QStringLiteral("stap %1 (%2 %3)").arg(stap.nummer).arg(stap.soort, stap.bestand).toStdString());
        BackupStaat s;
        BackupGemaaktEnVeranderd(s, nullptr);
        QTemporaryDir d;
        const QString uit = d.filePath("meldingen.txt");
        QString ander;
        bool bereikt = false;
        const auto a = tlm::toets::HoudBijStap(
            stap.nummer,
            [&] {
                const bool goed = modBackup::ZetBackupTerug(s.st, "Club.zip") == BackupUitkomst::Gelukt;
                QFile f(uit);
                if (f.open(QIODevice::WriteOnly)) f.write(s.meldingen.teksten().join("\n|").toUtf8());
                return goed;
            },
            [&] {
                tlm::toets::MaakMerkenOud({s.A}, 3600);
                ander = tlm::toets::OpAndereComputer("pc-ander", [&] { return BackupVolgendeStart(s.A).join(" / "); });
            },
            uit, &bereikt);
        ASSERT_TRUE(bereikt);
        ASSERT_TRUE(a.code == 0 || a.code == 1) << a.code;
        const auto na = BackupData(s.A);
        if (a.code == 0) {
            EXPECT_EQ(na, backup) << a.uitvoer.toStdString();
            EXPECT_TRUE(a.uitvoer.contains("De backup 'Club.zip' is teruggezet!")) << a.uitvoer.toStdString();
            afgemaakt += a.uitvoer.contains(elders);
        } else {
            // Cleared before anything moved: the club's own data, and the restore says it did not happen.
            EXPECT_EQ(na, vandaag) << a.uitvoer.toStdString();
            EXPECT_TRUE(a.uitvoer.contains("De backup 'Club.zip' is NIET teruggezet.")) << a.uitvoer.toStdString();
            EXPECT_TRUE(a.uitvoer.contains("De bestaande gegevens zijn bewaard.")) << a.uitvoer.toStdString();
            EXPECT_FALSE(a.uitvoer.contains("is teruggezet!")) << a.uitvoer.toStdString();
        }
        // The other start said what it did, in one sentence; nothing only when the restore was
        // done but for its work folder going.
        EXPECT_TRUE(!ander.isEmpty() || stap.nummer == stappen.last().nummer);
        EXPECT_FALSE(ander.contains(" / ")) << ander.toStdString();
        EXPECT_TRUE(QDir(s.A).entryList({".terugzet-*"}, QDir::AllEntries | QDir::Hidden).isEmpty());
        EXPECT_TRUE(BackupVolgendeStart(s.A).isEmpty());
    }
    // Each hold from the first move on, but for the work folder going: finished by the other
    // start, and said so.
    int vanafEersteZet = 0;
    for (const auto& stap : stappen) vanafEersteZet += stap.soort == u"vervang" && stap.nummer != stappen.last().nummer;
    EXPECT_GT(vanafEersteZet, 0);
    EXPECT_EQ(afgemaakt, vanafEersteZet);
}

}  // namespace modbackup_test
