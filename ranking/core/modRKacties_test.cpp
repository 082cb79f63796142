/*
 * Runs the ranking table, the settings files and the member file through the real reading and
 * writing functions and compares the state, the exact file bytes and the messages shown. Each
 * Omgeving carries a state `st`, a folder in which files can be laid out and read back, and the
 * messages collected so far. Tests on session files call sessie() before they touch them, while
 * tests of pure table work start from NieuweTabel. Table positions are literal numbers here:
 * columns 1 to 5 are fixed and Zit-1 is column 6.
 */
#include "TestHulp.h"
#include "modRKacties.h"
#include "modSessies.h"

#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modrkacties_test {

using namespace ranking;

TEST(RankStore, NieuweTabelSchrijftKopTitelsSpecsEnLegeRegels) {
    test::Omgeving o;
    o.sessie(QStringLiteral("Winter"));
    ASSERT_TRUE(modSessies::KiesSessie(o.st, QStringLiteral("Winter")));
    // Choosing the session writes nothing; the empty table is written at the first store.
    EXPECT_FALSE(QFile::exists(o.st.RankDimPad));
    ASSERT_TRUE(modRKacties::SchrijfRankDim(o.st));
    const auto regels = tlm::LeesRegels(o.st.RankDimPad);
    ASSERT_TRUE(regels);
    // 200 player rows after the three leading lines.
    ASSERT_EQ(regels->size(), 203);
    EXPECT_EQ(regels->at(0), "\"Winter\",200,65");
    EXPECT_TRUE(regels->at(1).startsWith("\"Key,Naam,Aant,Gemidd,+of-,Zit-1,Zit-2,"));
    EXPECT_TRUE(regels->at(1).endsWith(",Zit-60\""));
    QStringList specs;
    // 66 texts for 65 columns, because column 0 has one as well.
    for (int i = 0; i <= 65; ++i) specs << u'"' + QString::number(i) + u'"';
    EXPECT_EQ(regels->at(2), specs.join(u','));
    // An empty row still writes all its 65 cells: reading counts items and not lines, so a cell
    // left out would shift everything after it.
    const QString leeg = QStringList(65, QStringLiteral("\"\"")).join(u',');
    for (int i = 3; i < 203; ++i) ASSERT_EQ(regels->at(i), leeg);
    EXPECT_TRUE(o.bytes("Rankings/Winter/RankDim.txt").contains("\r\n"));
}

// Guards the cells against any tidying on the way through: the zeros in front of a key, the blank
// in front of a score, a comma inside a quoted text and a wholly empty row must all come back as
// they were.
TEST(RankStore, RankDimRondreisBytevoorByte) {
    test::Omgeving o;
    o.sessie(QStringLiteral("Zomér"));
    QStringList regels = {"\"Zomér\",3,7", "\"Key,Naam,Aant,Gemidd,+of-,Zit-1,Zit-2\"",
                          "\"0\",\"1\",\"2\",\"3\",\"4\",\"5\",\"5-jan-2026    Demo, dinsdag\",\"7\"",
                          "\"000101\",\"René Brouwer\",\"2\",\"57,50000\",\"+0,3\",\" 55,00000\",\" 60,00000\"",
                          "\"000102\",\"Bart de Vries\",\"1\",\"60,00000\",\"\",\"\",\" 60,00000\"",
                          "\"\",\"\",\"\",\"\",\"\",\"\",\"\""};
    o.schrijf("Rankings/Zomér/RankDim.txt", regels);
    const QByteArray voor = o.bytes("Rankings/Zomér/RankDim.txt");
    ASSERT_TRUE(modRKacties::LeesRankDim(o.st));
    EXPECT_EQ(o.st.Tabel(1, 2), QStringLiteral("René Brouwer"));
    // Index 6 belongs to Zit-1, as the list starts with the text of column 0. The comma in the
    // text must not split it in two.
    EXPECT_EQ(o.st.lstToolTips[6], QStringLiteral("5-jan-2026    Demo, dinsdag"));
    ASSERT_TRUE(modRKacties::SchrijfRankDim(o.st));
    EXPECT_EQ(o.bytes("Rankings/Zomér/RankDim.txt"), voor);
    EXPECT_TRUE(voor.contains("Ren\xe9"));  // Windows-1252
}

TEST(RankStore, OnleesbareRankDimWordtNietOverschreven) {
    test::Omgeving o;
    o.sessie(QStringLiteral("Kapot"));
    // The header promises 7 columns and so 8 column texts, but the file ends after two.
    o.schrijf("Rankings/Kapot/RankDim.txt", {"\"Kapot\",3,7", "\"titels\"", "\"0\",\"1\""});
    const QByteArray voor = o.bytes("Rankings/Kapot/RankDim.txt");
    EXPECT_FALSE(modSessies::KiesSessie(o.st, QStringLiteral("Kapot")));
    EXPECT_EQ(o.st.LeesFout, 1);
    EXPECT_TRUE(o.st.AlleenLezen);
    // Relies on the lock the failed read set. Without it, the empty default table now in memory
    // would replace the damaged file, and with it whatever could still be recovered.
    EXPECT_FALSE(modRKacties::SchrijfRankDim(o.st));
    EXPECT_EQ(o.bytes("Rankings/Kapot/RankDim.txt"), voor);
    // One message comes from choosing the session and one from the refused write.
    EXPECT_GE(o.meldingen.getoond.size(), 2u);
}

// A header whose counts the table cannot hold, or that holds no counts, is refused before
// anything is made of it: the file is named with what is wrong, the session is not opened, and
// the table in memory stays small. Within the limits a table of 700 rows and 105 columns reads.
TEST(RankStore, BeschadigdeKopWordtGeweigerd) {
    // 6 is the five fixed columns plus one session, and 105 is those five plus the most sessions a
    // table may have.
    const QString grens = QStringLiteral("een Ranking-tabel heeft 1 t/m 700 regels en 6 t/m 105 kolommen");
    const QString geenAantallen = QStringLiteral("regel 1 noemt niet het aantal regels en kolommen van de tabel");
    struct Geval {
        QStringList regels;
        QString reden;
    };
    // Gives the first case all 32768 column texts its header calls for, so that the size limit and
    // not a missing text is what refuses it.
    QStringList specs;
    for (int i = 0; i <= 32767; ++i) specs << u'"' + QString::number(i) + u'"';
    const std::vector<Geval> gevallen = {
        {{"\"Demo ranking\",32767,32767", "\"titels\"", specs.join(u',')},
         "regel 1 noemt 32767 regels en 32767 kolommen; " + grens},
        {{"\"K\",701,65", "\"t\""}, "regel 1 noemt 701 regels en 65 kolommen; " + grens},
        {{"\"K\",200,106", "\"t\""}, "regel 1 noemt 200 regels en 106 kolommen; " + grens},
        {{"\"K\",0,65", "\"t\""}, "regel 1 noemt 0 regels en 65 kolommen; " + grens},
        {{"\"K\",-5,65", "\"t\""}, "regel 1 noemt -5 regels en 65 kolommen; " + grens},
        {{"\"K\",200,5", "\"t\""}, "regel 1 noemt 200 regels en 5 kolommen; " + grens},
        {{"\"K\",99999999999,65", "\"t\""}, geenAantallen},
        {{"\"K\",tien,65", "\"t\""}, geenAantallen},
        {{"\"K\""}, geenAantallen},
        {{}, geenAantallen},
        {{"\"K\",3,7"}, "het bestand houdt op in regel 2, voordat de regel met de kolomtitels gelezen is"},
        {{"\"K\",3,7", "\"t\"", "\"0\",\"1\""}, "het bestand houdt op in regel 4, voordat de 8 kolomspecificaties gelezen is"},
        // More than the header announces: a row with a cell too many, or a row too many.
        {{"\"K\",1,6", "\"t\"", "\"0\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\"", "\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\""},
         "het bestand houdt meer dan de 1 x 6 cellen die regel 1 noemt (regel 4)"},
        {{"\"K\",1,6", "\"t\"", "\"0\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\"", "\"1\",\"2\",\"3\",\"4\",\"5\",\"6\"",
          "\"100002\",\"Bart\""},
         "het bestand houdt meer dan de 1 x 6 cellen die regel 1 noemt (regel 5)"},
        {{"\"K\",2,6", "\"t\"", "\"0\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\"", "\"1\",\"2\",\"3\",\"4\",\"5\",\"6\""},
         "het bestand houdt op in regel 5, voordat spelerregel 2 van de 2 gelezen is"},
    };
    for (const Geval& g : gevallen) {
        // value(0) and not at(0), because one case is a file without any line.
        SCOPED_TRACE(g.regels.value(0).toStdString());
        // A new one for each case, so that the message count starts at zero and no lock is carried
        // over from the case before.
        test::Omgeving o;
        o.sessie(QStringLiteral("Kapot"));
        o.schrijf("Rankings/Kapot/RankDim.txt", g.regels);
        const QByteArray voor = o.bytes("Rankings/Kapot/RankDim.txt");
        EXPECT_FALSE(modSessies::KiesSessie(o.st, QStringLiteral("Kapot")));
        EXPECT_EQ(o.st.LeesFout, 1);
        EXPECT_TRUE(o.st.AlleenLezen);
        // The default size, whatever the header asked for: even the 32767 by 32767 case leaves a
        // small table.
        EXPECT_EQ(o.st.Tabel.R(), StandaardRegels);
        EXPECT_EQ(o.st.Tabel.C(), StandaardZittingen + VasteKolommen);
        // Has to be checked before the write further down, whose refusal adds a message of its
        // own.
        ASSERT_EQ(o.meldingen.getoond.size(), 1u);
        EXPECT_EQ(o.meldingen.teksten()[0], "Het bestand '" + o.pad("Rankings/Kapot/RankDim.txt") +
                                                "' kan niet worden gelezen: " + g.reden +
                                                ".\r\n\r\nDe Sessie 'Kapot' wordt niet geopend. Herstel het bestand, of "
                                                "verwijder de Sessie.");
        EXPECT_FALSE(modRKacties::SchrijfRankDim(o.st));
        // Reading the table again is no way around the lock as long as the file is still damaged.
        EXPECT_FALSE(modSessies::LeesTabelOpnieuw(o.st));
        EXPECT_EQ(o.bytes("Rankings/Kapot/RankDim.txt"), voor);
    }
    // The largest table there may be: read, and written back byte for byte.
    test::Omgeving o;
    o.sessie(QStringLiteral("Groot"));
    o.st.SessieNaam = QStringLiteral("Groot");
    modRKacties::NieuweTabel(o.st, MaxRegels, VasteKolommen + MaxZittingen);
    // Fills the very last cell, so that a row or column lost on the way would show.
    o.st.Tabel(MaxRegels, VasteKolommen + MaxZittingen) = QStringLiteral(" 55,00000");
    ASSERT_TRUE(modRKacties::SchrijfRankDim(o.st));
    const QByteArray groot = o.bytes("Rankings/Groot/RankDim.txt");
    EXPECT_TRUE(modSessies::KiesSessie(o.st, QStringLiteral("Groot")));
    EXPECT_EQ(o.st.Tabel(MaxRegels, VasteKolommen + MaxZittingen), " 55,00000");
    ASSERT_TRUE(modRKacties::SchrijfRankDim(o.st));
    EXPECT_EQ(o.bytes("Rankings/Groot/RankDim.txt"), groot);
}

// A player whose every score is emptied has no count, no average and no change of it any
// more; a player who never had a score keeps an average typed for him; the new season that
// keeps no score keeps the averages and their change.
TEST(RankStore, AlleScoresWegMaaktAantEnGemiddLeeg) {
    test::Omgeving o;
    modRKacties::NieuweTabel(o.st, 3, 12);
    // Row 1 has a count of 2 but no session cell filled: a player whose scores were taken away.
    // Row 2 has an average without a count: one typed by hand.
    o.st.Tabel(1, 1) = QStringLiteral("100001");
    o.st.Tabel(1, 3) = QStringLiteral("2");
    o.st.Tabel(1, 4) = QStringLiteral("55,00000");
    o.st.Tabel(1, 5) = QStringLiteral("-9,4");
    o.st.Tabel(2, 1) = QStringLiteral("100002");
    o.st.Tabel(2, 4) = QStringLiteral("55,5");
    // Neither row has a score left. The count in column 3 decides: row 1 has one and loses columns
    // 3 to 5, row 2 has none and keeps 55,5.
    ASSERT_TRUE(modRKacties::BerekenGemiddelden(o.st, 5));
    EXPECT_EQ(o.st.Tabel(1, 3), "");
    EXPECT_EQ(o.st.Tabel(1, 4), "");
    EXPECT_EQ(o.st.Tabel(1, 5), "");
    EXPECT_EQ(o.st.Tabel(2, 4), "55,5");
    // Put back because the first run emptied them; the second run must start from the same row.
    o.st.Tabel(1, 3) = QStringLiteral("2");
    o.st.Tabel(1, 4) = QStringLiteral("55,00000");
    o.st.Tabel(1, 5) = QStringLiteral("-9,4");
    ASSERT_TRUE(modRKacties::BerekenGemiddelden(o.st, 5, false));
    EXPECT_EQ(o.st.Tabel(1, 3), "2");
    EXPECT_EQ(o.st.Tabel(1, 4), "55,00000");
    EXPECT_EQ(o.st.Tabel(1, 5), "-9,4");
}

TEST(RankStore, GemiddeldeOverDeLaatsteScores) {
    test::Omgeving o;
    modRKacties::NieuweTabel(o.st, 3, 12);
    // From the right: 50, empty, 60, 55, 45, 40, 35.
    const char* cellen[] = {"35", "40", "45", "55", "60", "", "50"};
    // Fills columns 6 to 12, Zit-1 to Zit-7, from the oldest score to the newest.
    for (int i = 0; i < 7; ++i) o.st.Tabel(1, 6 + i) = QString::fromLatin1(cellen[i]);
    o.st.Tabel(2, 11) = QStringLiteral(" 60,00000");
    o.st.Tabel(2, 12) = QStringLiteral(" 50,00000");
    // Row 3 starts with an average, so it is the row on which the change column can be tested.
    o.st.Tabel(3, 4) = QStringLiteral("50,00000");
    o.st.Tabel(3, 12) = QStringLiteral(" 50,04000");
    o.st.Tabel(3, 11) = QStringLiteral(" 50,04000");
    // For row 1 the five scores are 50, 60, 55, 45 and 40, together 250, which gives 50. The empty
    // cell takes no place among the five, and the 35 in column 6 falls outside them.
    modRKacties::BerekenGemiddelden(o.st, 5);
    EXPECT_EQ(o.st.Tabel(1, 3), "5");
    EXPECT_EQ(o.st.Tabel(1, 4), "50,00000");
    // Row 1 had no average before, so there is nothing to measure a change against.
    EXPECT_EQ(o.st.Tabel(1, 5), "");
    EXPECT_EQ(o.st.Tabel(2, 3), "2");
    EXPECT_EQ(o.st.Tabel(2, 4), "55,00000");
    // The average goes from 50,00000 to 50,04000. The difference is above zero and gets its sign,
    // though one decimal shows it as 0,0.
    EXPECT_EQ(o.st.Tabel(3, 5), "+0,0");
    // Unchanged average: empty +of-.
    modRKacties::BerekenGemiddelden(o.st, 5);
    EXPECT_EQ(o.st.Tabel(3, 5), "");
}

TEST(RankStore, VolgendeZitEnEersteLegeRegel) {
    test::Omgeving o;
    modRKacties::NieuweTabel(o.st, 200, 65);
    EXPECT_EQ(modRKacties::VolgendeZitNummer(o.st), 1);
    EXPECT_EQ(modRKacties::EersteLegeRegel(o.st), 1);
    // Column 17 is Zit-12, so the next session is 13, although the eleven sessions before it are
    // empty.
    o.st.Tabel(4, 5 + 12) = QStringLiteral("50");
    EXPECT_EQ(modRKacties::VolgendeZitNummer(o.st), 13);
    for (int r = 1; r <= 200; ++r) o.st.Tabel(r, 1) = QString::number(100000 + r);
    // With a key in each of the 200 rows, no free row is left.
    EXPECT_EQ(modRKacties::EersteLegeRegel(o.st), 0);
    const auto k = modRKacties::BepaalLegeKolommen(o.st);
    EXPECT_TRUE(k.leeg.startsWith("6,7,"));
    // The lists hold table columns: 17 here, not session 12.
    EXPECT_EQ(k.gebruikt, "17,");
}

TEST(RankStore, RankingIniStandaardEnAlleenCompl) {
    test::Omgeving o;
    o.sessie(QStringLiteral("S"));
    // Set before the first read to show that the defaults leave them alone: both values turn up in
    // the file that is written.
    o.st.RekenWijze = 2;
    o.st.LedenGroepNaam = QStringLiteral("Gr01-");
    modAlgemeen::LeesRankingIni(o.st);  // missing: defaults and a new file
    EXPECT_EQ(o.st.AantalCompLijnen, 4);
    EXPECT_FLOAT_EQ(o.st.TopScoreParen, 63.5f);
    EXPECT_FLOAT_EQ(o.st.TopScoreButler, 2);
    EXPECT_EQ(o.st.AantalLaatsteScores, 5);
    const auto regels = tlm::LeesRegels(o.st.RankingIniPad);
    ASSERT_TRUE(regels);
    // The order of these fifteen lines is fixed; the test on unknown keys below counts on it by
    // position.
    EXPECT_EQ(regels->join(u'|'),
              "\"COMPL=4\"|\"CTSP=63,5\"|\"CTSB=2\"|\"CTSV=0\"|\"AANTR=5\"|\"REKW=2\"|\"KIESC=0\"|\"LZINDEX=0\"|"
              "\"CCINDEX=0\"|\"CRINDEX=0\"|\"CZINDEX=0\"|\"TXTKL=0\"|\"LEDENB=0\"|\"LEDENBN=Gr01-\"|\"KAMPA=0\"");
    const QByteArray voor = o.bytes("Rankings/S/Ranking.ini");
    modAlgemeen::LeesRankingIni(o.st);
    ASSERT_TRUE(modAlgemeen::SchrijfRankingIni(o.st));
    EXPECT_EQ(o.bytes("Rankings/S/Ranking.ini"), voor);

    // Values left from earlier use, to see which ones a file that holds only COMPL resets.
    // UitslagBron goes back to 0, as do the top scores and the number of last scores, while
    // CompIndex, RekenWijze and LedenGroepNaam keep what they had.
    o.st.UitslagBron = 3;
    o.st.CompIndex = 4;
    o.schrijf("Rankings/S/Ranking.ini", {"\"COMPL=3\""});
    modAlgemeen::LeesRankingIni(o.st);
    EXPECT_EQ(o.st.AantalCompLijnen, 3);
    EXPECT_FLOAT_EQ(o.st.TopScoreParen, 0);
    EXPECT_FLOAT_EQ(o.st.TopScoreButler, 0);
    EXPECT_FLOAT_EQ(o.st.TopScoreViertallen, 0);
    EXPECT_EQ(o.st.AantalLaatsteScores, 0);
    EXPECT_EQ(o.st.UitslagBron, 0);
    EXPECT_EQ(o.st.RekenWijze, 2);
    EXPECT_EQ(o.st.CompIndex, 4);
    EXPECT_EQ(o.st.LedenGroepNaam, "Gr01-");
}

// A settings file with a top score that is no number is named with its line, and the defaults
// hold in memory; the file itself is not written over by reading it (the settings after the
// bad line are read as well). A missing file is a new session's: the defaults are written.
TEST(RankStore, RankingIniMetEenFoutNoemtDeRegel) {
    test::Omgeving o;
    o.sessie(QStringLiteral("S"));
    o.schrijf("Rankings/S/Ranking.ini", {"\"COMPL=3\"", "\"CTSP=6x,5\"", "\"CTSB=2,5\"", "\"AANTR=6\"",
                                          "\"LEDENBN=Gr02-\"", "\"KAMPA=1\""});
    const QByteArray voor = o.bytes("Rankings/S/Ranking.ini");
    modAlgemeen::LeesRankingIni(o.st);
    ASSERT_EQ(o.meldingen.getoond.size(), 1u);
    EXPECT_EQ(o.meldingen.getoond[0].soort, tlm::MeldingSoort::Waarschuwing);
    EXPECT_TRUE(o.meldingen.teksten()[0].startsWith("Het bestand '" + o.pad("Rankings/S/Ranking.ini") +
                                                    "' kan niet worden gelezen: regel 2 geeft 'CTSP=6x,5', dat is geen getal."))
        << o.meldingen.teksten()[0].toStdString();
    EXPECT_EQ(o.bytes("Rankings/S/Ranking.ini"), voor);
    // The default 4 and not the file's 3: one bad number sets aside the good COMPL, CTSB and AANTR
    // as well. The group name and KAMPA from the lines after it do come through.
    EXPECT_EQ(o.st.AantalCompLijnen, 4);
    EXPECT_FLOAT_EQ(o.st.TopScoreParen, 63.5f);
    EXPECT_FLOAT_EQ(o.st.TopScoreButler, 2);
    EXPECT_EQ(o.st.AantalLaatsteScores, 5);
    EXPECT_EQ(o.st.LedenGroepNaam, "Gr02-");
    EXPECT_EQ(o.st.KampioenAlleLijnen, 1);
}

TEST(RankStore, RanksIni) {
    test::Omgeving o;
    o.st.RankSessieIndex = 2;
    ASSERT_TRUE(modAlgemeen::SchrijfRanksIni(o.st));
    // Without a session name only the position is written, with no empty RCNAAM line.
    EXPECT_EQ(o.bytes("Ranks.ini"), QByteArray("\"RCINDEX=2\"\r\n"));
    o.st.RankSessieIndex = 0;
    modAlgemeen::LeesRanksIni(o.st);
    EXPECT_EQ(o.st.RankSessieIndex, 2);
    // The session by name beside its position; the position stays as older files have it.
    o.st.RankSessieNaam = QStringLiteral("Demo, ranking");
    ASSERT_TRUE(modAlgemeen::SchrijfRanksIni(o.st));
    EXPECT_EQ(o.bytes("Ranks.ini"), QByteArray("\"RCINDEX=2\"\r\n\"RCNAAM=Demo, ranking\"\r\n"));
    // Emptied first, so that the name checked next can only have come from the file. Its comma
    // must survive as well.
    o.st.RankSessieNaam.clear();
    modAlgemeen::LeesRanksIni(o.st);
    EXPECT_EQ(o.st.RankSessieNaam, "Demo, ranking");
    EXPECT_EQ(o.st.RankSessieIndex, 2);
}

TEST(RankStore, RankingIniHoudtOnbekendeSleutels) {
    test::Omgeving o;
    o.sessie(QStringLiteral("S"));
    o.schrijf("Rankings/S/Ranking.ini", {"\"COMPL=3\"", "\"EXTRA=iets, met komma\"", "\"LZNAAM=Zomer week 2\""});
    modAlgemeen::LeesRankingIni(o.st);
    EXPECT_EQ(o.st.LosseZittingNaam, "Zomer week 2");
    o.st.TxtKl = 1;
    ASSERT_TRUE(modAlgemeen::SchrijfRankingIni(o.st));
    const auto regels = tlm::LeesRegels(o.st.RankingIniPad);
    ASSERT_TRUE(regels);
    // After the fifteen fixed lines comes LZNAAM, which the program reads itself, and then the key
    // it does not know, although the file had those two the other way round.
    EXPECT_EQ(regels->mid(15), (QStringList{"\"LZNAAM=Zomer week 2\"", "\"EXTRA=iets, met komma\""}));
    EXPECT_EQ(regels->at(11), "\"TXTKL=1\"");
}

// A session cell that is no number would count as 0: the averages are refused, naming the
// player and the column, and nothing changes.
TEST(RankStore, GeenGetalInEenZittingWeigertDeGemiddelden) {
    test::Omgeving o;
    o.sessie(QStringLiteral("S"));
    modRKacties::NieuweTabel(o.st, 5, 10);
    o.st.Tabel(1, 1) = QStringLiteral("100007");
    o.st.Tabel(1, 2) = QStringLiteral("Greet van der Laan");
    o.st.Tabel(1, 4) = QStringLiteral("76,50000");
    o.st.Tabel(1, 6) = QStringLiteral("80");
    // Column 7 is Zit-2, the column the message must name. Counted as 0, this cell would pull the
    // average of 80 down to 40.
    o.st.Tabel(1, 7) = QStringLiteral("abc");
    o.st.Tabel(2, 1) = QStringLiteral("100008");
    o.st.Tabel(2, 6) = QStringLiteral("60");
    const RankTabel voor = o.st.Tabel;
    EXPECT_FALSE(modRKacties::BerekenGemiddelden(o.st, 5));
    EXPECT_TRUE(o.meldingen.teksten().last().startsWith(
        "De score 'abc' van speler Greet van der Laan (100007) in kolom Zit-2 is geen getal."))
        << o.meldingen.teksten().last().toStdString();
    // Row 2 has a good score and no average yet, so this also shows that no row is computed when
    // another one holds a bad cell.
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 10; ++c) ASSERT_EQ(o.st.Tabel(r, c), voor(r, c));
    // Another player's row alone can still be recomputed.
    EXPECT_TRUE(modRKacties::BerekenRijGemiddelde(o.st, 2, 5));
    EXPECT_EQ(o.st.Tabel(2, 4), "60,00000");
    EXPECT_FALSE(modRKacties::BerekenRijGemiddelde(o.st, 1, 5));
}

TEST(RankStore, MappenIniEnSpelerbestand) {
    test::Omgeving o;
    // The club name contains an equals sign itself, so only the first one on a line may part key
    // from value.
    o.schrijf("Mappen.ini", {"  TLMMAP=/fout", "TLMmap=/club", "SpeMap=" + o.st.SpelersMap, "NEWPAGR=1",
                             "CLUBNA=De = Club", "RANKDEC=3", "MAAKPDF=1"});
    // The place is written "oost" for one member and "OOST" for the other, yet both must land in
    // the single group Gr01-OOST. Members without a place are grouped under the bare group code.
    o.schrijf("TLMspelers/TLMspelers.txt",
              {"HKEY=100003", "1,100001,Gr01-,Anneke,,Brouwer,,,,,,,V,,,,oost,1234567",
               "2,100002,Gr01-,Bart,de,Vries,,,,,,,M,,,,OOST,7654321", "3,100003,Gr02-,Cor,,Timmer,,,,,,,M,,,,,",
               "4,100004,Gr02-,,,Mulder,,,,,,,V,,,,,", "5,100005,Gr02-,,van der,Laan,,,,,,,V,,,,,"});
    ASSERT_TRUE(modAlgemeen::LeesMappenIni(o.st, o.tmp.path()));
    // The file names another club folder: the club was copied or moved here, and the program
    // works in the folder the file lies in.
    EXPECT_EQ(o.st.ProgrammaMap, QDir::cleanPath(o.tmp.path()));
    EXPECT_EQ(o.st.ClubNaam, "De = Club");
    EXPECT_EQ(o.st.RankDecimalen, 3);
    modAlgemeen::LeesSpelerHoofdbestand(o.st);
    EXPECT_EQ(o.st.LeesFout, 0);
    EXPECT_EQ(o.st.SpelerNamen[100001], "Anneke Brouwer");
    EXPECT_EQ(o.st.SpelerNamen[100002], "Bart de Vries");
    // A member without a first name: the parts there are, with one blank between.
    EXPECT_EQ(o.st.SpelerNamen[100004], "Mulder");
    EXPECT_EQ(o.st.SpelerNamen[100005], "van der Laan");
    // No line of the member file has key 230, yet its entry holds a text: a filled entry is no
    // proof that the member exists.
    EXPECT_EQ(o.st.SpelerNamen[230], "(naam ontbreekt)");
    EXPECT_EQ(o.st.LidGroepen, QStringList({"Gr01-OOST", "Gr02-"}));
    EXPECT_EQ(o.st.SpelerNBBnrs[100002], "7654321");
    // A last folder Source-Ranking is dropped from the path, while a last folder Ranking, checked
    // at the end of this test, stays.
    EXPECT_EQ(modAlgemeen::MappenIniMap("/a/b/Source-Ranking"), "/a/b");
    // Relative folders are taken from the folder of Mappen.ini.
    o.schrijf("Mappen.ini", {"TLMmap=.", "ZITmap=Zittingen"});
    ASSERT_TRUE(modAlgemeen::LeesMappenIni(o.st, o.tmp.path()));
    EXPECT_EQ(o.st.ProgrammaMap, QDir::cleanPath(o.tmp.path()));
    EXPECT_EQ(o.st.ZittingenMap, o.pad("Zittingen"));
    EXPECT_EQ(modAlgemeen::MappenIniMap("/a/b/Ranking"), "/a/b/Ranking");
}

TEST(RankStore, VolgordeOpNaamEnGemiddelde) {
    test::Omgeving o;
    modRKacties::NieuweTabel(o.st, 5, 8);
    const char* rijen[][3] = {{"100001", "Dirk van Dam", "60,00000"}, {"100002", "Anneke Brouwer", ""},
                              {"100003", "Els Dam", "55,50000"}, {"100004", "Piet Bakker", "60,00000"}};
    // The third value of each entry is the average and goes to column 4; column 3, the count,
    // stays empty.
    for (int i = 0; i < 4; ++i)
        for (int c = 0; c < 3; ++c) o.st.Tabel(i + 1, c == 2 ? 4 : c + 1) = QString::fromUtf8(rijen[i][c]);
    using V = modRKacties::Volgorde;
    // Row 5 has no key and is left out of every order.
    EXPECT_EQ(modRKacties::SorteerVolgorde(o.st, V::Regnr), (std::vector<int>{1, 2, 3, 4}));
    // Bakker, Brouwer, Dam, Dam: "Dirk van Dam" sorts under Dam just like "Els Dam", and the tie
    // leaves row 1 before row 3.
    EXPECT_EQ(modRKacties::SorteerVolgorde(o.st, V::Naam), (std::vector<int>{4, 2, 1, 3}));
    // The player without an average comes first, then 55,50000, then the two with 60,00000 in
    // table order.
    EXPECT_EQ(modRKacties::SorteerVolgorde(o.st, V::Rank), (std::vector<int>{2, 3, 1, 4}));
}

}  // namespace modrkacties_test
