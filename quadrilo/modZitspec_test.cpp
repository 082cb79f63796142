/*
 * Writes small CSV, XML and settings files into a temporary folder, has the readers load them into
 * a Staat and checks the tables, status and messages that result. Tests build their own
 * Opstelling, so no files or state pass from one test to the next. Record makes the regular CSV
 * text, and a test then damages or varies the part it is about. The last two tests leave the CSV
 * readers and write VTalgdata.ini from one Staat to read it back into another.
 */
#include "Bestanden.h"
#include "Melding.h"
#include "modAlgemeen.h"
#include "modZitspec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace modzitspec_test {

using namespace quadrilo;

// Member order matters: st is constructed with meldingen, so meldingen has to be declared before
// it and outlives it on destruction. The temporary folder goes, with its files, when the
// Opstelling does.
struct Opstelling {
    QTemporaryDir map;
    tlm::TestMeldingen meldingen;
    Staat st{meldingen};
    // Writes the bytes unchanged, so a test decides on encoding and line ends itself. The QFile
    // closes on return, which puts the content on disk before the caller hands the path to a
    // reader.
    QString schrijf(const QString& naam, const QByteArray& inhoud) {
        const QString pad = map.filePath(naam);
        QFile f(pad);
        f.open(QIODevice::WriteOnly);
        f.write(inhoud);
        return pad;
    }
};

// A pair record: pair line, heading line and `rondes` round lines.
QByteArray Record(const QByteArray& label, const QByteArray& naam, int rondes, int tafel = 1) {
    // Six separators follow the name because "Zitting 3" must land in field 8. Round k gets boards
    // 8k-7 to 8k, so round 3 has 17-24; odd rounds are NZ, even ones OW.
    QByteArray r = label + ";" + naam + ";;;;;;Zitting 3\r\nRonde;Tafel;Richting;Tegen;Paar;Team;Spellen;Opm\r\n";
    for (int k = 1; k <= rondes; ++k)
        r += QByteArray::number(k) + ";" + QByteArray::number(tafel) + ";" + (k % 2 ? "NZ" : "OW") + ";A9;9;;" +
             QByteArray::number(8 * k - 7) + "-" + QByteArray::number(8 * k) + ";\r\n";
    // The extra line end leaves a blank line after the record, so records can be joined with a
    // plain +.
    return r + "\r\n";
}

TEST(modZitspec, TweeWedstrijdenMetBomEnUtf8) {
    Opstelling o;
    // The file opens with a UTF-8 byte order mark; if that stayed in the text, the first label
    // would no longer read as "A1". Line B is left out on purpose of the checks on gaps below.
    const QString pad = o.schrijf("twee.csv", "\xEF\xBB\xBF" + Record("A1", "Anna Dekker & Chlo\xC3\xAB Br\xC3\xB6uwer", 4) +
                                                  Record("A2", "Ren\xC3\xA9 Smit, jr. & Piet Vos", 4, 2) +
                                                  Record("C1", "Kees & Els", 2, 5));
    ASSERT_TRUE(modZitspec::LeesZitspec2wed(o.st, pad, "AC"));
    EXPECT_EQ(o.st.LijstenStatus, 0);
    ASSERT_EQ(o.st.List2.size(), 3u);
    EXPECT_EQ(o.st.List2[0], QStringList({"A", "01", "A1", QString::fromUtf8("Anna Dekker - Chloë Bröuwer"), "3"}));
    EXPECT_EQ(o.st.List2[1][3], QString::fromUtf8("René Smit, jr. - Piet Vos"));   // a "," shifts nothing
    EXPECT_EQ(o.st.List3.size(), 2u);                                                 // line C has one match
    // Two lines are in the file, yet the count is 3: C is the third letter, and the absent B keeps
    // its place with 0 pairs.
    EXPECT_EQ(o.st.AantalLijnen, 3);
    EXPECT_EQ(o.st.AantalParen[1], 2);
    EXPECT_EQ(o.st.AantalParen[2], 0);
    // Column 5 holds the matches per session: four rounds give line A "2", two rounds give line C
    // "1".
    EXPECT_EQ(o.st.LijnInfoTabel.waarde(1, 5), "2");
    EXPECT_EQ(o.st.LijnInfoTabel.waarde(3, 5), "1");
    EXPECT_EQ(o.st.LijnInfoTabel.waarde(1, 2), "1");   // two pairs make one team
    // round line 3 is match 2, round 1; the cell ends with the pair number and the name
    const QStringList cel = o.st.Zitspec.cel(1, 2, 2, 1).split(u';');
    // The eight fields of the round line "3;2;NZ;A9;9;;17-24;" plus pair number and name make ten.
    // Index 1 is the table and index 6 the board range.
    ASSERT_EQ(cel.size(), 10);
    EXPECT_EQ(cel[1], "2");
    EXPECT_EQ(cel[6], "17-24");
    EXPECT_EQ(cel[8], "2");
    EXPECT_EQ(o.st.ZitKopTabel[4], "(uit TLM-CSV)");
    EXPECT_EQ(o.st.ZitKopTabel[5], "8");
    EXPECT_EQ(o.st.ZitKopTabel[6], "3");
    // only the chosen lines
    ASSERT_TRUE(modZitspec::LeesZitspec2wed(o.st, pad, "C"));
    // The same Staat is read into again, so a size of 1 also shows that the three earlier rows
    // were replaced, not added to.
    ASSERT_EQ(o.st.List2.size(), 1u);
    EXPECT_EQ(o.st.List2[0][2], "C1");
}

TEST(modZitspec, EenWedstrijdWindows1252EnDriehoek) {
    Opstelling o;
    // The single bytes E9 and EB are not valid UTF-8 here; they must come out as the Windows-1252
    // letters é and ë.
    const QString pad = o.schrijf("een.csv", Record("B1", "Jos\xE9 & Ma\xEBl", 2, 3) + Record("B2", "An & Bo", 2, 4));
    // Has to be set before reading, since the reader takes the "driehoek" mark of line B (index 2)
    // from it. With a hyphen on both sides of a number, "-3-" is not found inside "-13-".
    o.st.DriehoekTafels[2] = modZitspec::DriehoekTekst(3);
    EXPECT_EQ(o.st.DriehoekTafels[2], "-3--4--5-");
    ASSERT_TRUE(modZitspec::LeesZitspec1wed(o.st, pad, "B"));
    EXPECT_EQ(o.st.List2[0][3], QString::fromUtf8("José - Maël"));
    EXPECT_EQ(o.st.List2[0].size(), 7);
    EXPECT_EQ(o.st.LijnInfoTabel.waarde(2, 6), "driehoek");
    EXPECT_EQ(o.st.LijnGegevens.waarde(2, 1), "2");
    EXPECT_FALSE(o.st.Zitspec.cel(2, 1, 1, 2).isEmpty());
    EXPECT_EQ(o.st.ZitKopTabel[4], "(uit NBB4-CSV)");
}

// The export opened and saved again by a spreadsheet: its blank lines become lines of
// separators, and it adds such lines at the end. They are blank lines: both pairs are read.
TEST(modZitspec, DoorRekenbladOpnieuwOpgeslagen) {
    Opstelling o;
    QByteArray inhoud = Record("A1", "Jan & Piet", 2) + Record("A2", "Kees & Els", 3, 2);
    // Turns the blank line after both records into one of eight empty fields. Counted as a round,
    // it would spoil the sizes checked below.
    inhoud.replace("\r\n\r\n", "\r\n;;;;;;;\r\n");
    inhoud += ";;;;;;;\r\n ; ;\t;\r\n";
    const auto recs = modZitspec::LeesGidsbriefjesCSV(o.schrijf("rekenblad.csv", inhoud));
    ASSERT_TRUE(recs.has_value());
    ASSERT_EQ(recs->size(), 2u);
    EXPECT_EQ((*recs)[0].letter, "A");
    EXPECT_EQ((*recs)[0].paar, 1);
    EXPECT_EQ((*recs)[0].naam, "Jan & Piet");
    EXPECT_EQ((*recs)[0].rondes.size(), 2);
    EXPECT_EQ((*recs)[1].paar, 2);
    EXPECT_EQ((*recs)[1].naam, "Kees & Els");
    EXPECT_EQ((*recs)[1].rondes.size(), 3);
    EXPECT_EQ((*recs)[1].rondes.value(2), "3;2;NZ;A9;9;;17-24;");
}

TEST(modZitspec, Leesfouten) {
    Opstelling o;
    // In order: no such file, a file that does not start with a pair line, a round line where the
    // heading belongs, and pair 40, above the limit of 32.
    const QString gevallen[] = {
        o.map.filePath("bestaat-niet.csv"),
        o.schrijf("geenpaar.csv", "Ronde;Tafel\r\n1;2;NZ\r\n"),
        o.schrijf("geenkop.csv", "A1;Jan & Piet;;;;;;Zitting 1\r\n1;1;NZ;A2;2;;1-8;\r\n"),
        o.schrijf("paar40.csv", Record("A40", "x", 2)),
    };
    for (const QString& pad : gevallen) {
        // Messages and status last across the loop, so both are reset; otherwise an earlier file's
        // error could satisfy the checks.
        o.meldingen.getoond.clear();
        o.st.LijstenStatus = 0;
        EXPECT_FALSE(modZitspec::LeesZitspec2wed(o.st, pad, "A")) << pad.toStdString();
        EXPECT_EQ(o.st.LijstenStatus, 1);
        ASSERT_EQ(o.meldingen.teksten().size(), 1);
        EXPECT_TRUE(o.meldingen.teksten()[0].startsWith("Fout bij het lezen van CSV-bestand '" + QDir::toNativeSeparators(pad) + "': "))
            << pad.toStdString();
    }
}

// A round whose boards are no range "a-b" with a <= b is refused with its line; nothing of
// the file reaches the session tables.
TEST(modZitspec, OngeldigeSpelreeks) {
    struct Geval {
        QByteArray spellen;
        bool goed;
    };
    for (const Geval& g : {Geval{"x-y", false}, Geval{"8-1", false}, Geval{"", false}, Geval{"1-", false},
                           Geval{"0-8", false}, Geval{"1-8-9", false}, Geval{" 9 - 16 ", true}, Geval{"5-5", true}}) {
        Opstelling o;
        QByteArray inhoud = Record("A1", "Jan & Piet", 2) + Record("A2", "Kees & Els", 2);
        inhoud.replace("9-16;", g.spellen + ";");   // round 2 of pair A1 (line 4 of the file)
        const QString pad = o.schrijf("reeks.csv", inhoud);
        // A value this file cannot produce, as it holds line A only; finding 7 afterwards proves
        // the table was not touched.
        o.st.AantalLijnen = 7;
        const bool gelezen = modZitspec::LeesZitspec1wed(o.st, pad, "A");
        EXPECT_EQ(gelezen, g.goed) << g.spellen.constData();
        if (g.goed) {
            EXPECT_TRUE(o.meldingen.teksten().isEmpty()) << g.spellen.constData();
            continue;
        }
        EXPECT_EQ(o.st.LijstenStatus, 1);
        EXPECT_EQ(o.st.AantalLijnen, 7) << "de tabellen blijven zoals ze waren";
        ASSERT_EQ(o.meldingen.teksten().size(), 1);
        EXPECT_EQ(o.meldingen.teksten()[0], "Fout bij het lezen van CSV-bestand '" + QDir::toNativeSeparators(pad) + "': regel 4: de spellen '" +
                                                 QString::fromLatin1(g.spellen) + "' zijn geen reeks van-tot (zoals 1-8)");
    }
}

TEST(modZitspec, UitslagXML) {
    Opstelling o;
    // The XML declaration must be the very first characters of the document, so no line break may
    // follow the opening of the raw string.
    const QString pad = o.schrijf("uitslag.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<Export><CompetitionName>Viertallen Noord</CompetitionName><CompetitionRoundNumber>2</CompetitionRoundNumber>
<SessionNumber>3</SessionNumber><SessionDate>2026-03-05T00:00:00</SessionDate>
<Movements><ReportableMovement><UniversalId>Beker-4</UniversalId></ReportableMovement></Movements>
<Results><ReportableSessionResult><ParticipantLabel>A1</ParticipantLabel><TeamName>De Ruiters</TeamName>
<ParticipantName>Anna Dekker &amp; Zoë Brouwer (12)</ParticipantName></ReportableSessionResult>
<ReportableSessionResult><ParticipantLabel>A2</ParticipantLabel><TeamName>Noord</TeamName>
<ParticipantName>ONBEKEND</ParticipantName></ReportableSessionResult></Results></Export>)");
    ASSERT_TRUE(modZitspec::LeesVTParenzitUitslagXML(o.st, pad));
    EXPECT_EQ(o.st.CompNaam, "Viertallen Noord");
    EXPECT_EQ(o.st.ZitDatum, "5 mrt 2026");
    // Only the UniversalId "Beker-4" points to a cup match in this XML; the competition name does
    // not.
    EXPECT_EQ(o.st.BekerWedstrijd, 1);
    EXPECT_EQ(o.st.ParenXML(1, 1, 1), "De Ruiters");
    // The "&" becomes "-" and the trailing "(12)" is dropped. The name ONBEKEND of pair 2 gives an
    // empty text.
    EXPECT_EQ(o.st.ParenXML(1, 1, 2), QString::fromUtf8("Anna Dekker - Zoë Brouwer"));
    EXPECT_EQ(o.st.ParenXML(1, 2, 2), "");
    EXPECT_FALSE(modZitspec::LeesVTParenzitUitslagXML(o.st, o.schrijf("kapot.xml", "<a><b></a>")));
    EXPECT_EQ(o.st.LijstenStatus, 1);
}

TEST(modAlgemeen, VTalgdataHeenEnTerug) {
    Opstelling o;
    o.st.ProgrammaMap = o.map.path();
    o.st.CSVPad = "/data/NBB export";
    o.st.CSVFile = "Gidsbriefjes wedstrijd 3.csv";
    o.st.VTClubNaam = QString::fromUtf8("BC Zuidoëver");
    ASSERT_TRUE(modAlgemeen::SchrijfVTalgdata(o.st));
    Staat terug(o.meldingen);
    // Only the folder is set, since that is where the settings are looked for; the values compared
    // below can then come from the file alone.
    terug.ProgrammaMap = o.map.path();
    modAlgemeen::LeesVTalgdata(terug);
    EXPECT_EQ(terug.CSVPad, o.st.CSVPad);
    EXPECT_EQ(terug.CSVFile, o.st.CSVFile);
    EXPECT_EQ(terug.VTClubNaam, o.st.VTClubNaam);
}

// The export folder chosen inside the club is kept relative to it: a copy of the club reads its
// own exports, not those of the club it was copied from.
TEST(modAlgemeen, VTalgdataInDeClubWordtMetDeClubGekopieerd) {
    Opstelling o;
    const QString oud = o.map.filePath("oud"), nieuw = o.map.filePath("nieuw");
    // Both folders must exist beforehand: QFile::copy does not create the target's folder.
    for (const QString& c : {oud, nieuw}) QDir().mkpath(c + "/Documenten/Export");
    o.st.ProgrammaMap = oud;
    o.st.CSVPad = oud + "/Documenten/Export";
    o.st.CSVFile = "Beker.csv";
    ASSERT_TRUE(modAlgemeen::SchrijfVTalgdata(o.st));
    const auto regels = tlm::LeesRegels(oud + "/VTalgdata.ini");
    ASSERT_TRUE(regels);
    EXPECT_EQ(regels->value(0), "CSVPAD=Documenten/Export");
    ASSERT_TRUE(QFile::copy(oud + "/VTalgdata.ini", nieuw + "/VTalgdata.ini"));
    Staat kopie(o.meldingen);
    kopie.ProgrammaMap = nieuw;
    modAlgemeen::LeesVTalgdata(kopie);
    // Cleaned before comparing, so that the way the relative part is joined to the club folder
    // does not matter.
    EXPECT_EQ(QDir::cleanPath(kopie.CSVPad), nieuw + "/Documenten/Export");
}

}  // namespace modzitspec_test
