/*
 * Tests the location file and the table-to-location string against real files in the folder of a
 * TestStaat. MaakZitting sets up a session of five tables and VolBestand the bytes of a full file;
 * the tests then write, load, or do both, and compare the state or the bytes on disk. Besides the
 * plain round trip they cover short, missing and damaged files, quotes in a text, and a session
 * whose folder does not exist.
 */
#include "modLocaties.h"

#include "Staat.h"
#include "Tekst.h"
#include "TestOmgeving.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace modlocaties_test {

namespace {

using talmoro::TestStaat;

// A file that cannot be opened gives empty bytes, so a missing file shows up as a failed
// comparison in the test that asked for it.
QByteArray LocBytes(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void LocSchrijf(const QString& pad, const QByteArray& inhoud) {
    QFile f(pad);
    // ASSERT in a helper leaves this helper only; the calling test goes on and fails later on what
    // it reads.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}

// A single session "Avond" with line A of 3 tables and line B of 2 tables.
void MaakZitting(TestStaat& t) {
    auto& st = t.st;
    st.ZittingenMap = t.pad(QStringLiteral("Zittingen"));
    st.ActieveZitting = QStringLiteral("Avond");
    QDir().mkpath(st.ZittingenMap + QStringLiteral("/Avond"));
    // Fifteen columns, of which TafelLijst reads two: the letter in column 2 and the number of
    // tables in column 13.
    st.LijnTabel.maak(2, 15);
    st.LijnTabel(1, 2) = QStringLiteral("A");
    st.LijnTabel(1, 13) = QStringLiteral("3");
    st.LijnTabel(2, 2) = QStringLiteral("B");
    st.LijnTabel(2, 13) = QStringLiteral("2");
}

// The 51 records of a file whose location k has texts "Zaal k", "", "boven".
QByteArray VolBestand(const QByteArray& record51) {
    // Record 51 is passed in with its own line end, or empty for a file that stops after fifty
    // records.
    QByteArray b;
    for (int k = 1; k <= 50; ++k) b += QByteArray::number(k) + ",\"Zaal " + QByteArray::number(k) + "\",\"\",\"boven\"\r\n";
    return b + record51;
}

TEST(Locaties, TafelLijstEnRecord51) {
    TestStaat t;
    MaakZitting(t);
    auto rijen = modLocaties::TafelLijst(t.st);
    ASSERT_EQ(5u, rijen.size());
    // Rows follow the line order A1, A2, A3, B1, B2, so index 1 is table A2 and its entry becomes
    // "A0203,".
    rijen[1].locatie = QStringLiteral("3");
    EXPECT_EQ(QStringLiteral("A0100,A0203,A0300,B0100,B0200,"), modLocaties::MaakTafelLocaties(rijen));
    t.st.TafelLocaties = modLocaties::MaakTafelLocaties(rijen);
    EXPECT_EQ(3, modLocaties::LocatieNummer(t.st.TafelLocaties, u'A', 2));
    // Table B2 is present with "00" and line C is absent altogether; both must give 0.
    EXPECT_EQ(0, modLocaties::LocatieNummer(t.st.TafelLocaties, u'B', 2));
    EXPECT_EQ(0, modLocaties::LocatieNummer(t.st.TafelLocaties, u'C', 1));
    EXPECT_TRUE(modLocaties::HeeftLocaties(t.st.TafelLocaties));
    EXPECT_FALSE(modLocaties::HeeftLocaties(QStringLiteral("A0100,A0200,")));
    EXPECT_FALSE(modLocaties::HeeftLocaties(QString()));

    ASSERT_TRUE(modLocaties::SchrijfLocaties(t.st));  // makes GBlocaties
    const QString pad = t.pad(QStringLiteral("Zittingen/Avond/GBlocaties/Locaties.txt"));
    const QStringList regels = tlm::SplitsRegels(tlm::VanCp1252(LocBytes(pad)));
    ASSERT_EQ(51, regels.size());
    EXPECT_EQ(QStringLiteral("1,\"\",\"\",\"\""), regels[0]);
    EXPECT_EQ(QStringLiteral("\"A0100,A0203,A0300,B0100,B0200,\""), regels[50]);
}

TEST(Locaties, BestandGaatHeenEnTerugByteVoorByte) {
    TestStaat t;
    MaakZitting(t);
    QDir().mkpath(t.pad(QStringLiteral("Zittingen/Avond/GBlocaties")));
    const QString pad = t.pad(QStringLiteral("Zittingen/Avond/GBlocaties/Locaties.txt"));
    // B2 points to location 50, the highest that has a row of texts.
    QByteArray inhoud = VolBestand("\"A0101,A0202,A0300,B0101,B0250,\"\r\n");
    // The quotes in the search text keep "Zaal 17" and the like out of the replacement.
    inhoud.replace("\"Zaal 7\"", "\"Caf\xe9 de Kroon, zaal 7\"");  // a comma and Windows-1252
    LocSchrijf(pad, inhoud);
    const auto lezing = modLocaties::LoadLocs(t.st);
    EXPECT_TRUE(lezing.bestaat);
    EXPECT_TRUE(lezing.overgeslagen.isEmpty());
    EXPECT_EQ(QStringLiteral("Caf\u00e9 de Kroon, zaal 7"), t.st.LocatieTekst(7, 1));
    // Four blanks: two before and two after the empty middle text.
    EXPECT_EQ(QStringLiteral("Zaal 2    boven"), modLocaties::LocatieRegel(t.st, u'A', 2));
    EXPECT_EQ(QString(), modLocaties::LocatieRegel(t.st, u'A', 3));
    EXPECT_EQ(QStringLiteral("Zaal 50    boven"), modLocaties::LocatieRegel(t.st, u'B', 2));
    ASSERT_TRUE(modLocaties::SchrijfLocaties(t.st));
    // Compares raw bytes, so the quoting, the line ends and the single byte for the é must all
    // come back as they were.
    EXPECT_EQ(inhoud, LocBytes(pad));
}

// The three texts joined by two blanks; empty outer fields trimmed away, an empty middle
// one keeps its blanks.
TEST(Locaties, LocatieRegel) {
    TestStaat t;
    // Table A1 points to location 4, hence the row filled below.
    t.st.TafelLocaties = QStringLiteral("A0104,");
    struct Geval { const char* a; const char* b; const char* c; const char* uit; };
    const Geval gevallen[] = {{"Zaal", "", "boven", "Zaal    boven"},
                              {"", " Kelder ", "", "Kelder"},
                              {"", "", "", ""},
                              {"1e", "etage", "links", "1e  etage  links"}};
    for (const Geval& g : gevallen) {
        t.st.LocatieTekst(4, 1) = QString::fromUtf8(g.a);
        t.st.LocatieTekst(4, 2) = QString::fromUtf8(g.b);
        t.st.LocatieTekst(4, 3) = QString::fromUtf8(g.c);
        // The three input texts are printed on failure, to tell which case went wrong.
        EXPECT_EQ(QString::fromUtf8(g.uit), modLocaties::LocatieRegel(t.st, u'A', 1)) << g.a << g.b << g.c;
    }
}

// Short files, missing files and records that cannot be read: the rows read stay, a bad
// record is passed over and the ones after it are still read.
TEST(Locaties, OntbrekendKortEnOnleesbaar) {
    TestStaat t;
    MaakZitting(t);
    QDir().mkpath(t.pad(QStringLiteral("Zittingen/Avond/GBlocaties")));
    const QString pad = t.pad(QStringLiteral("Zittingen/Avond/GBlocaties/Locaties.txt"));

    // An old value that must be gone even though there is no file to read.
    t.st.TafelLocaties = QStringLiteral("oud");
    auto lezing = modLocaties::LoadLocs(t.st);  // no file
    EXPECT_FALSE(lezing.bestaat);
    EXPECT_EQ(QString(), t.st.TafelLocaties);
    EXPECT_EQ(50, t.st.AantalLocaties);

    QByteArray twintig;
    // With twenty lines the read stops at record 20, and the table string is not looked for
    // because fifty records were not reached.
    for (int k = 1; k <= 20; ++k) twintig += QByteArray::number(k) + ",\"T" + QByteArray::number(k) + "\",\"\",\"\"\r\n";
    LocSchrijf(pad, twintig);
    lezing = modLocaties::LoadLocs(t.st);
    EXPECT_EQ(20, lezing.records);
    EXPECT_EQ(QStringLiteral("T20"), t.st.LocatieTekst(20, 1));
    EXPECT_EQ(QString(), t.st.LocatieTekst(21, 1));
    EXPECT_EQ(QString(), t.st.TafelLocaties);

    LocSchrijf(pad, VolBestand(""));  // no record 51
    lezing = modLocaties::LoadLocs(t.st);
    EXPECT_EQ(QStringLiteral("Zaal 50"), t.st.LocatieTekst(50, 1));
    EXPECT_EQ(QString(), t.st.TafelLocaties);

    // A quote inside a text, as an older program wrote it: that record is passed over.
    QByteArray kapot = VolBestand("\"A0103,A0200,A0300,B0100,B0200,\"\r\n");
    // The line becomes 3,"Zaal "De Kroon"","","boven". The field ends at the second quote, and the
    // D after it is no comma, so the record is refused.
    kapot.replace("3,\"Zaal 3\"", "3,\"Zaal \"De Kroon\"\"");
    LocSchrijf(pad, kapot);
    lezing = modLocaties::LoadLocs(t.st);
    EXPECT_EQ(QList<int>{3}, lezing.overgeslagen);
    EXPECT_EQ(QString(), t.st.LocatieTekst(3, 1));
    EXPECT_EQ(QStringLiteral("Zaal 4"), t.st.LocatieTekst(4, 1));
    EXPECT_EQ(QStringLiteral("Zaal 50"), t.st.LocatieTekst(50, 1));
    // The refused record 3 still counts towards the fifty, so the table string is read.
    EXPECT_EQ(QStringLiteral("A0103,A0200,A0300,B0100,B0200,"), t.st.TafelLocaties);
}

// A double quote can never reach the file: it is written as an apostrophe, and the file
// reads back whole.
TEST(Locaties, AanhalingstekenBreektHetBestandNiet) {
    TestStaat t;
    MaakZitting(t);
    t.st.LocatieTekst(2, 2) = QStringLiteral("Zaal \"De Kroon\"");
    // A later location, to show that the records after the one with the quotes keep their place.
    t.st.LocatieTekst(9, 1) = QStringLiteral("negen");
    ASSERT_TRUE(modLocaties::SchrijfLocaties(t.st));
    // Loading empties the table first, so the texts checked below come from the file and not from
    // the assignments above.
    EXPECT_TRUE(modLocaties::LoadLocs(t.st).overgeslagen.isEmpty());
    EXPECT_EQ(QStringLiteral("Zaal 'De Kroon'"), t.st.LocatieTekst(2, 2));
    EXPECT_EQ(QStringLiteral("negen"), t.st.LocatieTekst(9, 1));
}

TEST(Locaties, ZonderZittingsmapWordtNietsGeschreven) {
    TestStaat t;
    MaakZitting(t);
    // The parent of GBlocaties is missing here, so the write must give up without making folders.
    t.st.ActieveZitting = QStringLiteral("Bestaat-niet");
    EXPECT_FALSE(modLocaties::SchrijfLocaties(t.st));
    EXPECT_EQ(1, t.st.LeesStatus);
    // The failed write above left its folder in the state; without this the second write would use
    // that folder and not look at the new session name.
    t.st.LocatieMap.clear();
    t.st.ActieveZitting = QStringLiteral("../buiten");
    EXPECT_FALSE(modLocaties::SchrijfLocaties(t.st));
    // The place where "../buiten" would end up, seen from the folder Zittingen.
    EXPECT_FALSE(QFile::exists(t.pad(QStringLiteral("buiten"))));
}

TEST(Locaties, CompetitieZitting) {
    TestStaat t;
    auto& st = t.st;
    st.CompetitieModus = 1;
    st.CompsMap = t.pad(QStringLiteral("Comps"));
    st.ActieveCompetitie = QStringLiteral("Voorjaar");
    st.ActCompRonde = 2;
    st.ActCompZitting = 3;
    // Only the path is worked out; this test makes none of these folders.
    EXPECT_EQ(t.pad(QStringLiteral("Comps/Voorjaar/Ronde-2/Zitting-3/GBlocaties")), modLocaties::LocatieMap(st));
}

}  // namespace

}  // namespace modlocaties_test
