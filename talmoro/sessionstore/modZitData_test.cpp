/*
 * Checks the reading and writing of a session's Zitdata.txt, and of Rondedata.txt, by running
 * modZitData against real files and comparing table cells, LeesStatus, shown messages and file
 * bytes. Apart from the test of the date forms, each test builds its own TestStaat, which supplies
 * the program state (t.st), a folder for the files (t.pad) and a record of the messages shown
 * (t.env.meldingen). A test fills the paths and names in the state first, since the functions
 * under test take their input from there, and then looks at what the call left behind. Failing
 * reads of both file kinds share one parameterised test, in which expected line numbers follow
 * from the file layout. The remaining tests cover refused writes, the dates of a competition round
 * and the folder names of sessions.
 */
#include "modZitData.h"

#include "Bestanden.h"
#include "TestOmgeving.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modzitdata_test {

namespace {

using talmoro::TestStaat;

// TLM_BRONMAP has to be a string literal set by the build, because it is joined to the text after
// it at compile time. The closing slash is needed: the tests append bare file names.
const QString kFixtures = QStringLiteral(TLM_BRONMAP "/talmoro/sessionstore/testdata/zitting/");

// A file that cannot be opened gives the same empty array as an empty file, so a comparison says
// something only when one side is known to hold bytes.
QByteArray Bytes(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Makes the parent folders first, because QFile does not create them. The file is closed when f
// goes out of scope, so the bytes are on disk before the caller reads them. ASSERT_TRUE needs a
// void function and on failure leaves only this helper, not the test that called it.
void Schrijf(const QString& pad, const QByteArray& inhoud) {
    QDir().mkpath(QFileInfo(pad).path());
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}

TEST(ZitData, GelezenEnWeerGeschrevenIsHetzelfdeBestand) {
    TestStaat t;
    auto& st = t.st;
    st.ZitdataBestand = kFixtures + "Zitdata.txt";
    ASSERT_TRUE(modZitData::LeesZitdata(st));
    EXPECT_EQ(st.LeesStatus, 0);
    EXPECT_EQ(st.ZittingDatum, "14-05-2024");
    ASSERT_EQ(st.LijnTabel.bovenRij(), 2);
    ASSERT_EQ(st.LijnTabel.bovenKolom(), 15);
    EXPECT_EQ(st.LijnTabel(1, 2), "A");
    EXPECT_EQ(st.LijnTabel(1, 15), "7");
    EXPECT_EQ(st.LijnTabel(2, 12), "2012");
    EXPECT_EQ(st.LijnTabel(2, 8), "");
    EXPECT_EQ(st.LijnTabel(0, 0), "");

    st.ActieveZitting = "Dinsdag_14-05";
    st.ZittingPad = t.pad("Zittingen/Dinsdag_14-05");
    // The writer does not make the session's folder: a folder that does not exist is one of the
    // write errors tested further on.
    QDir().mkpath(st.ZittingPad);
    ASSERT_TRUE(modZitData::SchrijfZitdata(st));
    EXPECT_EQ(st.LeesStatus, 0);
    // Comparing bytes rather than cells also catches a change in quoting, line ends or the order
    // of the header lines.
    EXPECT_EQ(Bytes(st.ZittingPad + "/Zitdata.txt"), Bytes(kFixtures + "Zitdata.txt"));
    EXPECT_TRUE(t.env.meldingen.getoond.empty());
}

TEST(ZitData, NieuweZittingSchrijftDeNaamUitHetDialoogEnEenCelMetKomma) {
    TestStaat t;
    auto& st = t.st;
    st.ZittingPad = t.map.path();
    st.ActieveZitting = "Oud";
    st.txtZitnaam = "Nieuw";
    // With this flag set the name in the file comes from txtZitnaam, so "Oud" must not appear in
    // the bytes expected below.
    st.NieuweZittingOpzet = 1;
    st.ZittingDatum = "01-02-2025";
    st.LijnTabel.maak(1, 3);
    st.LijnTabel(1, 1) = "1";
    st.LijnTabel(1, 2) = "x,y";
    st.LijnTabel(1, 3) = " 3 ";
    ASSERT_TRUE(modZitData::SchrijfZitdata(st));
    EXPECT_EQ(Bytes(t.pad("Zitdata.txt")),
              QByteArray("\"Nieuw\"\r\n\"Nieuw\"\r\n\"01-02-2025\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"
                         "1,3\r\n\"1\"\r\n\"x,y\"\r\n\" 3 \"\r\n"));

    // Empties the table and the date, so that the values checked below can only come from the
    // file.
    st.LijnTabel.maak(0, 0);
    st.ZittingDatum.clear();
    st.ZitdataBestand = t.pad("zitdata.TXT");  // letter case of the disk does not matter
    ASSERT_TRUE(modZitData::LeesZitdata(st));
    EXPECT_EQ(st.ZittingDatum, "01-02-2025");
    EXPECT_EQ(st.LijnTabel(1, 2), "x,y");
    EXPECT_EQ(st.LijnTabel(1, 3), " 3 ");
}

// The session's date in every form a session's file or the user gives it; the PDF names and
// the orders by date read it with this (the score forms' PDF took today's date for
// "1-12-2026").
TEST(ZitData, DeDatumVanDeZittingInElkeVorm) {
    for (const char* tekst : {"01-12-2026", "1-12-2026", " 1-12-2026 ", "1/12/2026", "01/12/2026", "1.12.2026", "2026-12-01"})
        EXPECT_EQ(modZitData::LeesZittingDatum(QString::fromLatin1(tekst)), QDate(2026, 12, 1)) << tekst;
    // "32-12-2026" has the right shape but names no existing day, so matching the pattern alone is
    // not enough. A missing day and a month written as a word are refused too, with an invalid
    // QDate as the answer.
    for (const char* tekst : {"", "dinsdag", "32-12-2026", "12-2026", "1 december 2026"})
        EXPECT_FALSE(modZitData::LeesZittingDatum(QString::fromLatin1(tekst)).isValid()) << tekst;
}

TEST(ZitData, KopMetNulLijnenGeeftAlleenRijNul) {
    TestStaat t;
    auto& st = t.st;
    Schrijf(t.pad("Zitdata.txt"), "\"a\"\r\n\"a\"\r\n\"d\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n0,15\r\n");
    st.ZitdataBestand = t.pad("Zitdata.txt");
    ASSERT_TRUE(modZitData::LeesZitdata(st));
    // A table without lines is a valid file, not a read error, and it still takes its 15 columns
    // from the bounds.
    EXPECT_EQ(st.LijnTabel.bovenRij(), 0);
    EXPECT_EQ(st.LijnTabel.bovenKolom(), 15);
}

struct FoutGeval {
    // Also becomes the last part of the test's name, so it must be unique and hold only letters,
    // digits or underscores, as GoogleTest requires.
    const char* naam;
    bool ronde;                 // Rondedata.txt instead of Zitdata.txt
    const char* fixture;        // nullptr: the file is missing
    QByteArray inhoud;          // used when fixture is ""
    // In these cases 2 stands for a file that is not there and 1 for a file that is there but
    // cannot be taken.
    int status;
    // Only the fixed first sentence; the test adds the folder, file and line when regel is not
    // negative.
    const char* melding;
    int bovenRijNa;             // LijnTabel's line bound after the read
    int regel = -1;             // the line the message names; -1: no place (a missing file)
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FoutGeval. Without it a failing case is printed as raw bytes.
void PrintTo(const FoutGeval& g, std::ostream* os) { *os << g.naam; }

class ZitDataFouten : public ::testing::TestWithParam<FoutGeval> {};

TEST_P(ZitDataFouten, ZetStatusEnMelding) {
    const FoutGeval& g = GetParam();
    TestStaat t;
    auto& st = t.st;
    // No case has a file with 5 as its line bound, so a bound of 5 after the read means that the
    // old table was left in place.
    st.LijnTabel.maak(5, 15);  // the table before the read
    const QString pad = t.pad("bestand.txt");
    // Three ways to prepare the file: nullptr writes nothing, "" writes inhoud, and another name
    // copies that fixture. The target has the same name in each case, which lets the expected
    // message spell out 'bestand.txt'.
    if (g.fixture && QString(g.fixture).isEmpty()) Schrijf(pad, g.inhoud);
    else if (g.fixture) QFile::copy(kFixtures + g.fixture, pad);
    (g.ronde ? st.RondedataBestand : st.ZitdataBestand) = pad;
    const bool ok = g.ronde ? modZitData::LeesRondedata(st) : modZitData::LeesZitdata(st);
    EXPECT_FALSE(ok);
    EXPECT_EQ(st.LeesStatus, g.status);
    // An unreadable file is named by its folder, its name and the line that failed.
    QString melding = QString::fromUtf8(g.melding);
    if (g.regel >= 0)
        melding += "Map '" + QDir(t.map.path()).dirName() + "', bestand 'bestand.txt'" +
                   (g.regel > 0 ? ", regel " + QString::number(g.regel) : QString()) + ".\r\n";
    // Comparing the whole list also proves that one failure gives one message, not several.
    EXPECT_EQ(t.env.meldingen.teksten(), QStringList{melding});
    EXPECT_EQ(st.LijnTabel.bovenRij(), g.bovenRijNa);
}

const QByteArray kKop = "\"a\"\r\n\"a\"\r\n\"d\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n";

INSTANTIATE_TEST_SUITE_P(
    Gevallen, ZitDataFouten,
    ::testing::Values(
        FoutGeval{"ZitdataOntbreekt", false, nullptr, {}, 2,
                  "Geen bestand met zittinggegevens aanwezig.\r\n", 5},
        FoutGeval{"ZitdataAfgekapt", false, "ZitdataAfgekapt.txt", {}, 1,
                  "Fout bij het inlezen van de zittinggegevens.\r\n", 2, 25},
        FoutGeval{"RondedataOntbreekt", true, nullptr, {}, 2,
                  "Geen bestand met Ronde-gegevens aanwezig.\r\n", 5},
        FoutGeval{"RondedataAfgekapt", true, "ZitdataAfgekapt.txt", {}, 1,
                  "Fout bij het inlezen van de Ronde-gegevens.\r\n", 2, 25},
        FoutGeval{"KopZonderGrenzen", false, "", kKop, 1,
                  "Fout bij het inlezen van de zittinggegevens.\r\n", 5, 8},
        FoutGeval{"ReuzeKop", false, "", kKop + "30000,30000\r\n", 1,
                  "Fout bij het inlezen van de zittinggegevens.\r\n", 5, 8},
        FoutGeval{"NegatieveKop", false, "", kKop + "-1,15\r\n", 1,
                  "Fout bij het inlezen van de zittinggegevens.\r\n", 5, 8},
        FoutGeval{"KopGeenGetal", false, "", kKop + "twee,15\r\n", 1,
                  "Fout bij het inlezen van de zittinggegevens.\r\n", 5, 8},
        FoutGeval{"WillekeurigeBytes", false, "",
                  QByteArray::fromHex("8f1e00c3a9ff2c0d0a7f4b2c2c0d0a31322c33340d0a0000e2"), 1,
                  "Fout bij het inlezen van de zittinggegevens.\r\n", 5, 1},
        FoutGeval{"ParenGeenGetal", false, "", kKop + "1,3\r\n\"1\"\r\n\"A\"\r\n\"veel\"\r\n", 1,
                  "Fout bij het inlezen van de zittinggegevens.\r\n", 5, 11},
        FoutGeval{"Paren99999999", false, "", kKop + "1,3\r\n\"1\"\r\n\"A\"\r\n\"99999999\"\r\n", 1,
                  "Fout bij het inlezen van de zittinggegevens.\r\n", 5, 11},
        FoutGeval{"SpelgroepenEenE9", false, "",
                  kKop + "1,6\r\n\"1\"\r\n\"A\"\r\n\"8\"\r\n\"24\"\r\n\"1e9\"\r\n\"4\"\r\n", 1,
                  "Fout bij het inlezen van de zittinggegevens.\r\n", 5, 13},
        FoutGeval{"SpellenInHetSpel", false, "",
                  kKop + "1,6\r\n\"1\"\r\n\"A\"\r\n\"8\"\r\n\"24\"\r\n\"50\"\r\n\"50\"\r\n", 1,
                  "Fout bij het inlezen van de zittinggegevens.\r\n", 5, 14},
        FoutGeval{"RondenRondedata", true, "",
                  kKop + "1,14\r\n" + QByteArray("\"1\"\r\n").repeated(13) + "\"100\"\r\n", 1,
                  "Fout bij het inlezen van de Ronde-gegevens.\r\n", 5, 22}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(ZitData, AfgekaptBestandHoudtWatGelezenIs) {
    TestStaat t;
    auto& st = t.st;
    st.ZitdataBestand = kFixtures + "ZitdataAfgekapt.txt";
    EXPECT_FALSE(modZitData::LeesZitdata(st));
    EXPECT_EQ(st.ZittingDatum, "14-05-2024");
    EXPECT_EQ(st.LijnTabel(1, 15), "7");
    EXPECT_EQ(st.LijnTabel(2, 1), "2");
    EXPECT_EQ(st.LijnTabel(2, 2), "");
}

TEST(ZitData, SchrijfFoutWordtGemeld) {
    TestStaat t;
    auto& st = t.st;
    st.LijnTabel.maak(1, 15);
    // The message names the file and why it was not written.
    const struct {
        QString map, begin;
    } gevallen[] = {
        {t.pad("bestaat-niet"), "Fout bij het schrijven van de zittinggegevens in het bestand '" + t.pad("bestaat-niet") +
                                    "/Zitdata.txt'.\r\n"},
        {QString(), "Fout bij het schrijven van de zittinggegevens in het bestand 'Zitdata.txt'.\r\n"
                    "Er is geen map van de zitting gekozen."},
    };
    for (const auto& g : gevallen) {
        // The record keeps messages from the previous round of the loop, and the check for exactly
        // one message needs it empty.
        t.env.meldingen.getoond.clear();
        st.ZittingPad = g.map;
        EXPECT_FALSE(modZitData::SchrijfZitdata(st));
        EXPECT_EQ(st.LeesStatus, 1);
        ASSERT_EQ(t.env.meldingen.getoond.size(), 1u);
        const QString tekst = t.env.meldingen.getoond[0].tekst;
        // Only the start is compared. For the folder that does not exist, the text must go on
        // after it with a reason of any wording; for the empty folder, begin already contains the
        // reason, so an equal length is enough there.
        EXPECT_TRUE(tekst.startsWith(g.begin)) << tekst.toStdString();
        // A reason follows the file's name.
        EXPECT_GT(tekst.size(), g.begin.size() - (g.map.isEmpty() ? 1 : 0)) << tekst.toStdString();
    }
    // With an empty ZittingPad a bare file name would end up in the working directory of the test
    // run, so nothing may have been made there.
    EXPECT_FALSE(QFile::exists("Zitdata.txt"));
}

// A line table the reader would refuse is not written: the message names the file, the line
// and the column, and the file stays as it was.
TEST(ZitData, EenTabelDieDeLezerWeigertWordtNietGeschreven) {
    TestStaat t;
    auto& st = t.st;
    st.ZitdataBestand = kFixtures + "Zitdata.txt";
    ASSERT_TRUE(modZitData::LeesZitdata(st));
    st.ActieveZitting = "Dinsdag_14-05";
    st.ZittingPad = t.pad("Zittingen/Dinsdag_14-05");
    QDir().mkpath(st.ZittingPad);
    const QString pad = st.ZittingPad + "/Zitdata.txt";
    ASSERT_TRUE(modZitData::SchrijfZitdata(st));
    const QByteArray voor = Bytes(pad);
    // 105 is over the limit of 99 that the message names; the 99 set further down is the highest
    // count that still passes.
    st.LijnTabel(1, 4) = "105";
    EXPECT_FALSE(modZitData::SchrijfZitdata(st));
    EXPECT_EQ(st.LeesStatus, 1);
    ASSERT_EQ(t.env.meldingen.getoond.size(), 1u);
    EXPECT_EQ(t.env.meldingen.getoond[0].tekst,
              "De zittinggegevens zijn niet opgeslagen in '" + QDir::toNativeSeparators(pad) +
                  "':\r\nLijn A: het aantal spellen (kolom 4) wordt 105; een lijn kan ten hoogste 99 spellen hebben.\r\n"
                  "Het bestand is niet gewijzigd.");
    EXPECT_EQ(Bytes(pad), voor);
    // The same table with a count the reader takes is written.
    st.LijnTabel(1, 4) = "99";
    EXPECT_TRUE(modZitData::SchrijfZitdata(st));
    EXPECT_TRUE(modZitData::LeesZitdata(st));
}

TEST(ZitData, EenNietGelezenBestandWordtNietOverschreven) {
    TestStaat t;
    auto& st = t.st;
    st.ActieveZitting = "Kapot";
    st.ZittingPad = t.pad("Zittingen/Kapot");
    const QString pad = st.ZittingPad + "/Zitdata.txt";
    const QByteArray kapot = "\"Kapot\"\r\n\"Kapot\"\r\n\"01-12-2026\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n2,abc\r\n\"1\"\r\n";
    Schrijf(pad, kapot);
    st.ZitdataBestand = t.pad("Zittingen/Kapot/ZITDATA.txt");  // found whatever its letter case
    EXPECT_FALSE(modZitData::LeesZitdata(st));
    EXPECT_EQ(t.env.meldingen.teksten(),
              QStringList{"Fout bij het inlezen van de zittinggegevens.\r\nMap 'Kapot', bestand 'Zitdata.txt', regel 8.\r\n"});
    // The failed read is remembered for this file, and the writer goes by that. The steps below
    // depend on this order: refused, another folder, a new session, then repaired.
    EXPECT_FALSE(modZitData::ZitdataSchrijfbaar(st));
    // Whatever the program holds of it, the file stays as it was.
    t.env.meldingen.getoond.clear();
    // An empty table has nothing in it to refuse, so the refusal below comes from the failed read
    // alone.
    st.LijnTabel.maak(0, 0);
    EXPECT_FALSE(modZitData::SchrijfZitdata(st));
    EXPECT_EQ(st.LeesStatus, 1);
    EXPECT_EQ(Bytes(pad), kapot);
    EXPECT_EQ(t.env.meldingen.teksten(),
              QStringList{"De zittinggegevens zijn niet gelezen en worden niet overschreven.\r\nMap 'Kapot', bestand "
                          "'Zitdata.txt'.\r\nHerstel het bestand en kies de zitting opnieuw.\r\n"});
    // Another session's folder is written as ever.
    st.ZittingPad = t.pad("Zittingen/Ander");
    QDir().mkpath(st.ZittingPad);
    EXPECT_TRUE(modZitData::SchrijfZitdata(st));
    // A new session made over it writes its first file.
    st.ZittingPad = t.pad("Zittingen/Kapot");
    // Setting up a new session lifts the refusal for this same folder, since its first file is
    // meant to replace what is there.
    st.NieuweZittingOpzet = 1;
    st.txtZitnaam = "Kapot";
    EXPECT_TRUE(modZitData::SchrijfZitdata(st));
    // Back to an ordinary session, so that the last write is not let through by the flag.
    st.NieuweZittingOpzet = 0;
    // Read again once repaired, it is written again.
    Schrijf(pad, kapot.left(kapot.indexOf("2,abc")) + "0,15\r\n");
    // The repaired file keeps the seven header lines up to "2,abc" and ends in "0,15", a valid
    // table without lines. A successful read is what makes the file writable again.
    EXPECT_TRUE(modZitData::LeesZitdata(st));
    EXPECT_TRUE(modZitData::ZitdataSchrijfbaar(st));
    EXPECT_TRUE(modZitData::SchrijfZitdata(st));
}

// Writes the smallest valid session file, with bounds "0,15" and no cells, since only the date
// matters here. Competition and round are fixed in the path, so a test that uses it must set
// ActCompRonde to 2.
void MaakCompZitting(const TestStaat& t, int z, const QString& datum) {
    const QByteArray inhoud = "\"C\"\r\n\"C\"\r\n\"" + datum.toLatin1() + "\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n0,15\r\n";
    Schrijf(t.pad("Comps/Woensdag/Ronde-2/Zitting-" + QString::number(z) + "/Zitdata.txt"), inhoud);
}

TEST(ZitData, DatumsVanDeRondeInVolgorde) {
    TestStaat t;
    auto& st = t.st;
    st.CompsMap = t.pad("Comps");
    st.ActieveCompetitie = "woensdag";  // the folder is found whatever its letter case
    st.ActCompRonde = 2;
    st.ActCompZitting = 3;
    MaakCompZitting(t, 1, "01-10-2024");
    MaakCompZitting(t, 2, "08-10-2024");
    MaakCompZitting(t, 3, "15-10-2024");
    ASSERT_TRUE(modZitData::LeesZittingDatums(st));
    EXPECT_EQ(st.LeesStatus, 0);
    // Entry 0 stays empty so that the index equals the session number: ZittingDatums[2] is the
    // date of Zitting-2.
    EXPECT_EQ(st.ZittingDatums, (QStringList{"", "01-10-2024", "08-10-2024", "15-10-2024"}));
}

TEST(ZitData, DatumsZonderZittingOfMetOntbrekendeZitting) {
    TestStaat t;
    auto& st = t.st;
    st.CompsMap = t.pad("Comps");
    st.ActieveCompetitie = "Woensdag";
    st.ActCompRonde = 2;
    MaakCompZitting(t, 1, "01-10-2024");

    st.ActCompZitting = 0;
    EXPECT_FALSE(modZitData::LeesZittingDatums(st));
    EXPECT_EQ(st.LeesStatus, 2);
    // Even without sessions the list holds its empty entry 0; it is not an empty list.
    EXPECT_EQ(st.ZittingDatums, QStringList{""});
    EXPECT_EQ(t.env.meldingen.teksten(),
              QStringList{"Er zijn nog geen Competitie-Zittingen aangemaakt!\r\n"});

    t.env.meldingen.getoond.clear();
    st.ActCompZitting = 2;  // Zitting-2 has no Zitdata.txt
    EXPECT_FALSE(modZitData::LeesZittingDatums(st));
    EXPECT_EQ(st.LeesStatus, 2);
    // Reading stops at the session without a file, and the dates found before it are kept.
    EXPECT_EQ(st.ZittingDatums, (QStringList{"", "01-10-2024"}));
    EXPECT_EQ(t.env.meldingen.teksten(), QStringList{"Geen bestand met zittinggegevens aanwezig.\r\n"});

    t.env.meldingen.getoond.clear();
    st.ActieveCompetitie = "../Woensdag";  // never leaves the competitions folder
    EXPECT_FALSE(modZitData::LeesZittingDatums(st));
    EXPECT_EQ(st.LeesStatus, 1);
}

TEST(ZitData, MappenVanDeZittingenAlleenVoorEenEnkeleNaam) {
    TestStaat t;
    auto& st = t.st;
    st.ZittingenMap = t.pad("Zittingen");
    st.CompsMap = t.pad("Comps");
    // Only this folder is made. The competition paths below are expected although nothing exists
    // on disk for them, so they are composed from the parts, while "dinsdag" takes the letter case
    // of the folder that is there.
    QDir().mkpath(t.pad("Zittingen/Dinsdag"));
    EXPECT_EQ(modZitData::ZittingMap(st, "dinsdag"), t.pad("Zittingen/Dinsdag"));
    EXPECT_EQ(modZitData::CompZittingMap(st, "Woensdag", 2, 3), t.pad("Comps/Woensdag/Ronde-2/Zitting-3"));
    EXPECT_EQ(modZitData::RondeMap(st, "Woensdag", 1), t.pad("Comps/Woensdag/Ronde-1"));
    // A name must be a single folder name: empty, the parent folder, either kind of slash and a
    // drive colon are each refused with a result that tests as false, so that a caller can tell
    // refusal from a path.
    for (const QString& naam : {QString(), QString(".."), QString("a/b"), QString("a\\b"), QString("c:")}) {
        EXPECT_FALSE(modZitData::ZittingMap(st, naam)) << naam.toStdString();
        EXPECT_FALSE(modZitData::CompZittingMap(st, naam, 1, 1)) << naam.toStdString();
    }
}

}  // namespace

}  // namespace modzitdata_test
