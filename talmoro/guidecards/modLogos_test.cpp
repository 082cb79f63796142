/*
 * Checks the text form of logo records, the rules for logo names and the library's handling of its
 * folders and file. The record tests work on strings alone: a record is written or parsed and then
 * filtered per target by LogoKeuzes. Tests that need a program folder build a TestStaat of their
 * own. Those about files put raw bytes in place with LogoSchrijf, run the library on them and look
 * at the result with LogoBytes, so that code page and line ends count too.
 */
#include "modLogos.h"

#include "Staat.h"
#include "Tekst.h"
#include "TestOmgeving.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace modlogos_test {

namespace {

using talmoro::TestStaat;

// A file that cannot be opened gives an empty array, the same as an empty file; a test that must
// tell the two apart has to check that itself.
QByteArray LogoBytes(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Makes the folders above the file first, so a test can write LogoInfo.txt without calling
// LogoMap_Aanmaken. The ASSERT leaves only this helper, not the calling test, which then runs on
// without the file. The bytes are flushed when `f` goes out of scope, before the caller reads the
// file.
void LogoSchrijf(const QString& pad, const QByteArray& inhoud) {
    QDir().mkpath(QFileInfo(pad).absolutePath());
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}

TEST(Logos, RecordVanKerst2014) {
    modLogos::LogoRecord r{QStringLiteral("#1p Kerst 2014"), 50, 600, 1200, 1134, 567};
    const QString tekst = r.tekst();
    // The name is padded with blanks to 70 characters, so the first comma stands at index 70.
    EXPECT_EQ(QStringLiteral("#1p Kerst 2014").leftJustified(70, u' ') + QStringLiteral(",50,600,1200,1134,567"), tekst);
    const auto terug = modLogos::LeesLogoRecord(tekst);
    ASSERT_TRUE(terug);
    EXPECT_EQ(QStringLiteral("#1p Kerst 2014"), terug->naam);
    EXPECT_EQ(50, terug->schaal);
    EXPECT_EQ(600, terug->links);
    EXPECT_EQ(1200, terug->boven);
    EXPECT_EQ(567, terug->hoogte);
    // The cast cuts off, it does not round: 10 * 56.7 gives 567, the height used in the record
    // above.
    EXPECT_EQ(567, static_cast<int>(10 * modLogos::TwipsPerMM));  // 10 mm
    const auto keuzes = modLogos::LogoKeuzes(QStringList{tekst}, modLogos::LogoDoel::Gidsbriefjes);
    ASSERT_EQ(1u, keuzes.size());
    // The name starts with "#1p": the "1" keeps it to guide cards, the "p" as third character
    // ticks it. The score forms below therefore get an empty list.
    EXPECT_TRUE(keuzes[0].aangevinkt);
    EXPECT_TRUE(modLogos::LogoKeuzes(QStringList{tekst}, modLogos::LogoDoel::Scoreformulieren).empty());
}

// Numbers as an older writer put them: leading blanks and a decimal point; negatives.
TEST(Logos, RecordLezen) {
    // `schaal` and `links` count only where `goed` is true; the refused texts carry zeros as
    // filler.
    struct Geval { const char* tekst; bool goed; int schaal; int links; };
    const Geval gevallen[] = {{"Clublogo,50,600,1200,10,20", true, 50, 600},
                              {"Clublogo , 75, -120, 1200.0, 10, 20", true, 75, -120},
                              {"Clublogo,50,600,1200,10", false, 0, 0},
                              {"Clublogo", false, 0, 0},
                              {",50,600,1200,10,20", false, 0, 0},
                              {"Clublogo,vijftig,600,1200,10,20", false, 0, 0}};
    for (const Geval& g : gevallen) {
        const auto r = modLogos::LeesLogoRecord(QString::fromUtf8(g.tekst));
        EXPECT_EQ(g.goed, r.has_value()) << g.tekst;
        // Without this test a wrongly refused record would be dereferenced while empty; the EXPECT
        // above does not stop the loop.
        if (r && g.goed) {
            EXPECT_EQ(g.schaal, r->schaal) << g.tekst;
            EXPECT_EQ(g.links, r->links) << g.tekst;
        }
    }
}

TEST(Logos, NaamgevingBepaaltWaarEenLogoStaat) {
    // "#3 Oud" and "#Geen" start with "#" but have neither 1 nor 2 behind it, so neither target
    // offers them. The last two entries are shorter than three characters and are passed over.
    const QStringList regels = {QStringLiteral("Clublogo,50,0,0,1,1"),    QStringLiteral("#1 Kerst,50,0,0,1,1"),
                                QStringLiteral("#2 Sponsor,50,0,0,1,1"),  QStringLiteral("#3 Oud,50,0,0,1,1"),
                                QStringLiteral("#Geen,50,0,0,1,1"),       QStringLiteral("Appel,50,0,0,1,1"),
                                QStringLiteral("#2P Altijd,50,0,0,1,1"),  QStringLiteral("  "),
                                QStringLiteral("ab")};
    // Brings each choice down to its name, the part before the first comma, with "+" behind it
    // when it is ticked in advance. One list comparison then checks selection, file order and
    // ticks together.
    auto namen = [](const std::vector<modLogos::LogoKeus>& k) {
        QStringList n;
        for (const auto& e : k) n << e.tekst.section(u',', 0, 0) + (e.aangevinkt ? QStringLiteral("+") : QString());
        return n;
    };
    // "Appel" is ticked in advance too: its third character is a "p".
    EXPECT_EQ(QStringList({"Clublogo", "#1 Kerst", "Appel+"}),
              namen(modLogos::LogoKeuzes(regels, modLogos::LogoDoel::Gidsbriefjes)));
    EXPECT_EQ(QStringList({"Clublogo", "#2 Sponsor", "Appel+", "#2P Altijd+"}),
              namen(modLogos::LogoKeuzes(regels, modLogos::LogoDoel::Scoreformulieren)));
}

TEST(Logos, Namen) {
    const QString twaalf = QStringLiteral("Deze letters mag u niet gebruiken: *:|/\\'!@%$&\"");
    EXPECT_EQ(QStringLiteral("U dient een naam op te geven voor deze instellingen, bijv 'LogoA'."),
              modLogos::NaamFout(QStringLiteral("   ")));
    // Each refused character is tried alone at the end of a good name; the message lists the whole
    // set, whichever one was typed.
    for (const QChar c : modLogos::kVerbodenLetters)
        EXPECT_EQ(twaalf, modLogos::NaamFout(QStringLiteral("Logo") + c)) << QString(c).toStdString();
    EXPECT_EQ(12, modLogos::kVerbodenLetters.size());
    // These four are refused as well but are not part of kVerbodenLetters, so only the presence of
    // a message is checked, not its text.
    for (const char* naam : {"Logo,A", "Wat?", "a<b", "a>b"})
        EXPECT_FALSE(modLogos::NaamFout(QString::fromUtf8(naam)).isEmpty()) << naam;
    // The limit lies between these two: 71 characters are refused, 70 just fit the name field of a
    // record.
    EXPECT_FALSE(modLogos::NaamFout(QString(71, u'x')).isEmpty());
    EXPECT_TRUE(modLogos::NaamFout(QString(70, u'x')).isEmpty());
    EXPECT_TRUE(modLogos::NaamFout(QStringLiteral("#1p Kerst 2014")).isEmpty());
}

// The picture of a record comes from one plain name inside LogoAfb, whatever the file says.
TEST(Logos, AfbeeldingAlleenInLogoAfb) {
    TestStaat t;
    // The blanks around the name are trimmed before the path is made.
    EXPECT_EQ(t.pad(QStringLiteral("Logos/LogoAfb/Clublogo.bmp")), modLogos::LogoAfbeeldingPad(t.st, QStringLiteral(" Clublogo ")));
    for (const char* naam : {"../../TLM", "..\\geheim", "/etc/passwd", "a:b", ""})
        EXPECT_EQ(QString(), modLogos::LogoAfbeeldingPad(t.st, QString::fromUtf8(naam))) << naam;
}

// A logo folder that cannot be made (a file by its name stands in the way) says which
// folder and why.
TEST(Logos, LogomapDieNietKanWordenGemaakt) {
    TestStaat t;
    // A plain file now has the name the folder needs, so making the folder must fail.
    LogoSchrijf(t.pad(QStringLiteral("Logos")), "geen map");
    QString fout;
    EXPECT_FALSE(modLogos::LogoMap_Aanmaken(t.st, &fout));
    EXPECT_TRUE(fout.contains(QDir::toNativeSeparators(t.pad(QStringLiteral("Logos"))))) << fout.toStdString();
    // The file in the way must still be there with its content after the failed attempt.
    EXPECT_EQ(LogoBytes(t.pad(QStringLiteral("Logos"))), QByteArray("geen map"));
}

TEST(Logos, BestandHeenEnTerugByteVoorByte) {
    TestStaat t;
    ASSERT_TRUE(modLogos::LogoMap_Aanmaken(t.st));
    EXPECT_TRUE(QDir(t.pad(QStringLiteral("Logos/LogoAfb"))).exists());
    const QString pad = modLogos::LogoInfoBestand(t.st);
    EXPECT_EQ(t.pad(QStringLiteral("Logos/LogoInfoMap/LogoInfo.txt")), pad);
    // The byte E9 is é in Windows-1252, one byte for one character, so padding the bytes to 70
    // also gives 70 characters. The second record has a negative left position, which must survive
    // as well.
    const QByteArray inhoud = "\"" + QByteArray("#1p Caf\xe9").leftJustified(70, ' ') + ",50,600,1200,1134,567\"\r\n\"" +
                              QByteArray("Clublogo").leftJustified(70, ' ') + ",100,-30,0,800,400\"\r\n";
    LogoSchrijf(pad, inhoud);
    const auto info = modLogos::LeesLogoInfo(t.st);
    ASSERT_EQ(2, info.regels.size());
    EXPECT_EQ(QStringLiteral("#1p Caf\u00e9"), modLogos::LeesLogoRecord(info.regels[0])->naam);
    ASSERT_TRUE(modLogos::SchrijfLogoInfo(pad, info.regels, info.onleesbaar));
    EXPECT_EQ(inhoud, LogoBytes(pad));
}

// A hand-made file: names not filled, a line without comma and an overlong name in the
// middle. Those are passed over and reported; the lines after them are read, and writing
// back keeps them.
TEST(Logos, OnleesbareRegelsGaanNietVerloren) {
    TestStaat t;
    const QString pad = modLogos::LogoInfoBestand(t.st);
    const QByteArray lang(80, 'x');
    // Four lines: a good one, one without a comma, one whose name has 80 characters, and a good
    // one. The third ends in a bare line feed, so the reader has to take mixed line ends.
    LogoSchrijf(pad, "\"Eerste,50,0,0,10,10\"\r\n\"kapot zonder komma\"\r\n\"" + lang +
                         ",50,0,0,1,1\"\n\"Laatste,20,5,5,1,1\"\r\n");
    const auto info = modLogos::LeesLogoInfo(pad);
    ASSERT_EQ(2, info.regels.size());
    EXPECT_EQ(QStringLiteral("Eerste").leftJustified(70, u' ') + QStringLiteral(",50,0,0,10,10"), info.regels[0]);
    EXPECT_TRUE(info.regels[1].startsWith(QStringLiteral("Laatste ")));
    // Line numbers count from 1 over the whole file, not over the unreadable lines alone.
    EXPECT_EQ(QList<int>({2, 3}), info.onleesbaarNr);
    ASSERT_TRUE(modLogos::SchrijfLogoInfo(pad, info.regels, info.onleesbaar));
    const QStringList terug = tlm::SplitsRegels(tlm::VanCp1252(LogoBytes(pad)));
    ASSERT_EQ(4, terug.size());
    // The two records are written first, so the unreadable lines move to index 2 and 3. They keep
    // the quotes they had in the file and get no second pair.
    EXPECT_EQ(QStringLiteral("\"kapot zonder komma\""), terug[2]);
    EXPECT_FALSE(modLogos::LeesLogoInfo(t.pad(QStringLiteral("weg.txt"))).bestaat);
}

}  // namespace

}  // namespace modlogos_test
