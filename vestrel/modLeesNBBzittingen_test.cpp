/*
 * Drives the reading of a bridge club's backup from session index to board results, against small
 * databases written into a temporary folder. Control follows one chain: LeesZittingenIndex fills
 * the session list, VulLijnenLijst takes one entry of it and finds the session file and its lines,
 * KiesLijn loads the line at a list position, and LeesSpelUitslagen fills the result table. The
 * steps hand their results on through the shared state `st`, so a test that skips a step has to
 * set the fields it would have filled. Failures show up as BackupStatus 1 and as texts collected
 * in `meldingen.getoond`, which keeps earlier messages within a test.
 */
#include "modLeesNBBzittingen.h"

#include "Beschadigd.h"
#include "BwsBestand.h"
#include "Getallen.h"
#include "VestrelProef.h"
#include "modAlgemeen.h"

#include <gtest/gtest.h>

namespace modLeesNBBzittingen_test {

using namespace modLeesNBBzittingen;
using vestrelproef::ProefOmgeving;

// The test backup unpacked by hand into the unpack folder, its index read.
struct Uitgepakt : ProefOmgeving {
    // The backup folder and the unpack folder are the same here, so session files are found
    // without an unpacking step. The files must be written and the paths set before the index is
    // read, because LeesZittingenIndex works from `st`.
    Uitgepakt() {
        vestrelproef::SchrijfProefBackup(st.TempMap);
        st.BackupMap = st.TempMap;
        st.IndexBestand = st.TempMap + QStringLiteral("/Index.dat");
        st.LedenBestand = st.TempMap + QStringLiteral("/Members.mdb");
        LeesZittingenIndex(st);
    }
    // The entry whose visible part contains `deel`.
    QString Entry(const QString& deel) const {
        // Looks at the first 60 characters so that a search text cannot match inside the hidden
        // tags. In a competition entry the name starts at position 30 and is followed by 50
        // blanks, so the tags begin well past 60. The first match wins, and no match gives a null
        // string.
        for (const QString& e : st.ZittingLijst)
            if (e.left(60).contains(deel)) return e;
        return QString();
    }
    QString Cel(int r, int k) const { return st.UitslagTabel(r, k); }
};

// Cuts the entry at the first "  _", where the hidden tags start, or keeps it whole when there is
// none. The column padding then shrinks to single blanks, so "    3            2
// Voorjaar" becomes "3 2 Voorjaar".
QString Zichtbaar(const QString& e) { return e.left(e.indexOf(QStringLiteral("  _")) >= 0 ? e.indexOf(QStringLiteral("  _")) : e.size()).trimmed().simplified(); }

TEST(ZittingenIndex, NieuwsteEerstNaDatumEnMethode) {
    Uitgepakt u;
    ASSERT_EQ(0, u.st.BackupStatus);
    QStringList zichtbaar;
    for (const QString& e : u.st.ZittingLijst) zichtbaar << Zichtbaar(e);
    // Not before 2007, no free session of method 2; the same date in descending text order.
    EXPECT_EQ(QStringList({"- - Lopend Zeist", "- - Vrije Butler Zeist", "- - Vrije TI Zeist", "3 2 Voorjaar", "3 1 Voorjaar"}),
              zichtbaar);
    EXPECT_TRUE(u.meldingen.getoond.empty());
    const QString comp = u.st.ZittingLijst[3];
    // TagWaarde returns what stands between two tags, so these checks also fix the order of the
    // tags in an entry: _ZST follows _ZFN and _RNR follows _CSM.
    EXPECT_EQ("\\C0001.ses", TagWaarde(comp, "_ZFN=", "_ZST"));
    EXPECT_EQ("0", TagWaarde(comp, "_CSM=", "_RNR"));
    EXPECT_EQ("2008-03-15", TagWaarde(comp, "_ZDT=", QString()).section(u' ', 0, 0));
    EXPECT_TRUE(comp.startsWith("    3            2            Voorjaar" + QString(50, u' ') + "  _CID=1  _CFN=\\C1.cmp"));
}

// Two different failures share status 1 and are told apart by their message: an index that can be
// read but yields no session, and an index file that does not exist.
TEST(ZittingenIndex, GeenGeschikteZittingOfOnleesbaar) {
    ProefOmgeving o;
    QDir().mkpath(o.st.TempMap);
    o.st.BackupMap = o.st.TempMap;
    o.st.IndexBestand = o.st.TempMap + "/Index.dat";
    ASSERT_TRUE(platform::MaakSqliteBestand(o.st.IndexBestand,
                                            "[competitieZittingen] zittingnummer|competitierondenummer|competitieID|filenaam|status|datum|verwerkt\n"
                                            "1|1|1|\\C1.ses|x|2007-01-01 00:00:00|0\n"
                                            "[zittingen] ID|filenaam|naam|plaats|status|datum|scoremethode\n"
                                            "1|\\Z1.ses|a|b|x|2006-06-01 00:00:00|0\n"));
    LeesZittingenIndex(o.st);
    EXPECT_EQ(1, o.st.BackupStatus);
    ASSERT_EQ(1u, o.meldingen.getoond.size());
    EXPECT_EQ("Er zijn geen geschikte zittingen aangetroffen in:\r\n" + o.st.IndexBestand, o.meldingen.getoond[0].tekst);
    EXPECT_EQ("Vestrel-ZOD28", o.meldingen.getoond[0].titel);

    o.st.IndexBestand = o.st.TempMap + "/Ontbreekt.dat";
    LeesZittingenIndex(o.st);
    EXPECT_EQ(1, o.st.BackupStatus);
    // The message of the first call is still in the record, so the new one is looked up at the
    // end.
    EXPECT_EQ("\r\n" + o.st.IndexBestand + " is niet vinden of niet te lezen!\r\n\r\nControleer of de mappen goed zijn ingesteld!",
              o.meldingen.getoond.back().tekst);
}

TEST(ZittingKeuze, BestandDatumTitelEnLijnen) {
    Uitgepakt u;
    VulLijnenLijst(u.st, u.Entry("3            2"));
    EXPECT_EQ(0, u.st.BackupStatus);
    // The index stores the name with a leading backslash, "\C0001.ses"; the path is expected with
    // a forward slash after the folder, and the label without any separator.
    EXPECT_EQ(u.st.TempMap + "/C0001.ses", u.st.ZittingBestand);
    EXPECT_EQ("C0001.ses", u.st.ZittingBestandLabel);
    EXPECT_EQ("15-mrt-2008", u.st.ZittingDatum);
    EXPECT_EQ("Voorjaar  Ronde-3  Zitting-2  15-mrt-2008", u.st.ZittingTitel);
    EXPECT_EQ("A-B ", u.st.LijnenLabel);
    ASSERT_EQ(2, u.st.LijnLijst.size());
    // The line list is laid out in fixed columns: the letter at position 0, the next value at 20
    // and the last at 30.
    EXPECT_EQ("A" + QString(19, u' ') + "1" + QString(9, u' ') + "4", u.st.LijnLijst[0]);

    // An open session in any case reads temp.ses; a free session's heading has no round.
    VulLijnenLijst(u.st, u.Entry("Lopend"));
    EXPECT_EQ(u.st.TempMap + "/temp.ses", u.st.ZittingBestand);
    EXPECT_EQ("temp.ses", u.st.ZittingBestandLabel);
    EXPECT_EQ("Lopend Zeist  01-mei-2008", u.st.ZittingTitel);
    EXPECT_EQ("-", u.st.RondeNr);
    EXPECT_EQ("D ", u.st.LijnenLabel);

    // A name longer than 20 characters is cut in the heading.
    u.st.ZittingTekst = "    1            4            Oude competitie met een lange naam" + QString(50, u' ') + "  _ZDT=2009-01-02";
    // The entry text is set by hand, so the date has to be read from its _ZDT tag before the
    // heading is made; the heading ends with that date and would otherwise still have the one of
    // the previous session, 01-mei-2008.
    LeesZittingDatum(u.st);
    MaakZittingTitel(u.st);
    // The first 20 characters of the name are "Oude competitie met " with a blank at the end. That
    // blank is not added to the two that separate the parts of the heading.
    EXPECT_EQ("Oude competitie met  Ronde-1  Zitting-4  02-jan-2009", u.st.ZittingTitel);
}

TEST(ZittingKeuze, ZonderLijnenOfBestand) {
    Uitgepakt u;
    // Replaces the session file by one whose line table exists but has no rows. That is reported
    // as a session probably not closed yet, while the removed file further down gets a message of
    // its own.
    ASSERT_TRUE(platform::MaakSqliteBestand(u.st.TempMap + "/C0002.ses", "[lijnen] id|letter|totaalspelleninzitting\n"));
    VulLijnenLijst(u.st, u.Entry("3            1"));
    EXPECT_EQ(1, u.st.BackupStatus);
    EXPECT_EQ("\r\nFout bij het lezen van bestand: " + u.st.ZittingBestand +
                  "\r\n\r\nWaarschijnlijk is deze zitting nog niet afgesloten!\r\n",
              u.meldingen.getoond.back().tekst);
    QFile::remove(u.st.TempMap + "/C0002.ses");
    VulLijnenLijst(u.st, u.Entry("3            1"));
    EXPECT_EQ("\r\nHet zittingbestand " + u.st.ZittingBestand + " bestaat waarschijnlijk niet!\r\n",
              u.meldingen.getoond.back().tekst);
}

// A session database with its board table damaged offers no line, and says so naming the
// file; an index with a damaged table offers no session.
TEST(ZittingKeuze, BeschadigdeDatabaseGeeftGeenLijnen) {
    Uitgepakt u;
    const QString pad = u.st.TempMap + "/C0001.ses";
    const auto paginas = tlm::toets::LeesSqlitePaginas(pad);
    // The damage is in SpelTabel and not in the table of lines, yet no line may be offered: a line
    // whose boards cannot be read must not be open to choice.
    ASSERT_TRUE(tlm::toets::NulPagina(pad, paginas.wortel.at("SpelTabel"), paginas.grootte));
    VulLijnenLijst(u.st, u.Entry("3            2"));
    EXPECT_EQ(1, u.st.BackupStatus);
    EXPECT_TRUE(u.st.LijnLijst.isEmpty());
    // Exactly one message: the one about the damage must not be followed by the general reading
    // error, which would point to a session not yet closed.
    ASSERT_EQ(1u, u.meldingen.getoond.size());
    EXPECT_TRUE(u.meldingen.getoond[0].tekst.startsWith("\r\nHet bestand '" + pad + "' is beschadigd: de tabel 'SpelTabel'"))
        << u.meldingen.getoond[0].tekst.toStdString();

    const auto index = tlm::toets::LeesSqlitePaginas(u.st.IndexBestand);
    ASSERT_TRUE(tlm::toets::NulPagina(u.st.IndexBestand, index.wortel.at("zittingen"), index.grootte));
    LeesZittingenIndex(u.st);
    EXPECT_EQ(1, u.st.BackupStatus);
    // The fixture had already filled this list, so a failed second reading must also clear the old
    // entries.
    EXPECT_TRUE(u.st.ZittingLijst.isEmpty());
    EXPECT_TRUE(u.meldingen.getoond.back().tekst.startsWith("\r\nHet bestand '" + u.st.IndexBestand +
                                                           "' is beschadigd: de tabel 'zittingen'"))
        << u.meldingen.getoond.back().tekst.toStdString();
}

TEST(LijnKeuze, LeestDeLijnBijHaarIdNietBijDePlaats) {
    Uitgepakt u;
    // Session 1 has only line C, whose id is 3: the first entry of the list.
    VulLijnenLijst(u.st, u.Entry("3            1"));
    // KiesLijn takes a position counted from 0, while HuidigeLijn counts from 1. Position 0
    // therefore gives HuidigeLijn 1 and LijnId 3; using the position as id would look for the data
    // of another line.
    ASSERT_TRUE(KiesLijn(u.st, 0));
    EXPECT_EQ(1, u.st.HuidigeLijn);
    EXPECT_EQ(3, u.st.LijnId);
    EXPECT_EQ("C", u.st.LijnLetter);
    EXPECT_EQ(4, u.st.TotaalSpellen);
    EXPECT_EQ(2, u.st.AantalRonden);
    EXPECT_FLOAT_EQ(2.0f, u.st.TopMP);
    EXPECT_FLOAT_EQ(6.0f, u.st.TopMPTI);
    EXPECT_EQ(0, u.st.CombiTafelAanwezig);
    EXPECT_EQ(0, u.st.ButlerZitting);
    EXPECT_EQ(0, u.st.TopIntegraalModus);
    // Deals: the highest board read, dealer texts by the cycle; a row without spades is none.
    EXPECT_EQ(17, u.st.AantalSpelverdelingen);
    EXPECT_EQ("Spelverdelingen: (17)", u.st.SpelverdelingenKop);
    EXPECT_TRUE(u.st.PBNknopAan);
    // Dealer repeats every 4 boards and vulnerability every 16, so board 17 equals board 1: north
    // deals, nobody vulnerable. Rows are indexed by board number, which is why row 3 can be empty
    // while the count is 17.
    EXPECT_EQ("N / Niem", u.st.SpelverdelingTabel(17, 2));
    EXPECT_EQ("O / N-Z", u.st.SpelverdelingTabel(2, 2));
    EXPECT_EQ("KQJT9853", u.st.SpelverdelingTabel(2, 4));
    EXPECT_EQ("AKQT9", u.st.SpelverdelingTabel(1, 22));
    EXPECT_EQ("", u.st.SpelverdelingTabel(3, 1));
}

TEST(LijnKeuze, ScoremethodeEnTopIntegraal) {
    Uitgepakt u;
    VulLijnenLijst(u.st, u.Entry("Vrije TI"));
    ASSERT_TRUE(KiesLijn(u.st, 0));
    EXPECT_EQ(1, u.st.TopIntegraalModus);
    VulLijnenLijst(u.st, u.Entry("Vrije Butler"));
    ASSERT_TRUE(KiesLijn(u.st, 0));
    EXPECT_EQ(1, u.st.ButlerZitting);
    // The same `st` had this mode on after the previous session, so choosing a line must reset it
    // and not just set it when needed.
    EXPECT_EQ(0, u.st.TopIntegraalModus);
    // A competition with a method above 1 is listed, and refused at the line choice.
    VulLijnenLijst(u.st, u.Entry("3            2"));
    // The lines are already listed when the method is changed, so the refusal shows that KiesLijn
    // takes the method from ZittingTekst at the moment of choice.
    u.st.ZittingTekst.replace("_CSM=0", "_CSM=2");
    EXPECT_FALSE(KiesLijn(u.st, 0));
    EXPECT_EQ(1, u.st.BackupStatus);
    EXPECT_EQ("Deze methode van scoreberekening voor deze zitting is onbekend en wordt niet verwerkt!",
              u.meldingen.getoond.back().tekst);
}

TEST(Spelverdelingen, Bord37IsEenLeesfout) {
    ProefOmgeving o;
    QDir().mkpath(o.st.TempMap);
    o.st.ZittingBestand = o.st.TempMap + "/X.ses";
    ASSERT_TRUE(platform::MaakSqliteBestand(o.st.ZittingBestand,
                                            "[spelverdeling] lijn|spel|noordschoppen|oostschoppen|zuidschoppen|westschoppen\n"
                                            "1|5|A|K|Q|J\n1|37|A|K|Q|J\n1|6|A|K|Q|J\n"));
    o.st.LijnId = 1;
    LeesSpelverdelingen(o.st);
    EXPECT_EQ(1, o.st.BackupStatus);
    EXPECT_EQ("Er is een leesfout met " + o.st.ZittingBestand + "\r\n\r\n", o.meldingen.getoond.back().tekst);
    // Rows are read in the order 5, 37, 6 and reading stops at 37. Board 5 stays in the table,
    // board 6 is not reached, and the count remains 0, so a filled row does not prove that the
    // reading succeeded.
    EXPECT_EQ("5", o.st.SpelverdelingTabel(5, 1));
    EXPECT_EQ("", o.st.SpelverdelingTabel(6, 1));
    EXPECT_EQ(0, o.st.AantalSpelverdelingen);
    EXPECT_EQ("Spelverdelingen: ", o.st.SpelverdelingenKop);
}

TEST(Leden, TussenvoegselsEnNamen) {
    Uitgepakt u;
    LeesLeden(u.st);
    // This is the highest id and not the number of members: id 7 is missing. Below it a gap gives
    // an empty name, above it there is no value at all, and id 0 gives the text for an unknown
    // name.
    EXPECT_EQ(8, u.st.HoogsteLidId);
    u.st.NaamKeuze = 1;
    EXPECT_EQ("vd Berg", SpelerNaam(u.st, 1).value());
    EXPECT_EQ("Vries", SpelerNaam(u.st, 2).value());      // "de" is left out
    EXPECT_EQ("Horst", SpelerNaam(u.st, 3).value());      // "ter" too
    EXPECT_EQ("v Dam", SpelerNaam(u.st, 4).value());
    EXPECT_EQ("vd Heuvel", SpelerNaam(u.st, 6).value());
    EXPECT_EQ("", SpelerNaam(u.st, 7).value());           // a gap in the ids
    EXPECT_FALSE(SpelerNaam(u.st, 9).has_value());
    EXPECT_EQ("Naam onbekend!", SpelerNaam(u.st, 0).value());
    u.st.NaamKeuze = 0;
    EXPECT_EQ("Jan vd Berg", SpelerNaam(u.st, 1).value());
    EXPECT_EQ("Rob Smit", SpelerNaam(u.st, 8).value());
    EXPECT_EQ("Naam onbekend!", SpelerNaam(u.st, 0).value());
    const std::vector<std::pair<QString, QString>> gevallen{
        {"van der", "vd"}, {"van den", "vd"}, {"van de", "vd"}, {"van", "v"}, {"de", ""}, {"Van", ""}, {"ter", ""}};
    // The comparison is case-sensitive: "van" becomes "v", but "Van" is dropped like the other
    // prefixes that get no short form.
    for (const auto& [in, uit] : gevallen) EXPECT_EQ(uit, TussenvoegselInkorten(in)) << in.toStdString();
}

// --- Board results

struct Uitslagen : Uitgepakt {
    Uitslagen() {
        // The order matters: the entry gives the session file and lines, the choice sets the line
        // id, and the members supply the names for the result rows. The check on opening is an
        // EXPECT because a fatal ASSERT cannot be used in a constructor.
        VulLijnenLijst(st, Entry("3            2"));
        KiesLijn(st, 0);
        LeesLeden(st);
        EXPECT_TRUE(OpenZittingDB(st));
        st.RijenPerSpel = 2;
    }
    void Lees(int spel) {
        st.HuidigSpel = spel;
        LeesSpelUitslagen(st);
    }
};

TEST(SpelUitslagen, ContractLeiderParenEnPercentages) {
    Uitslagen u;
    u.Lees(1);
    const QChar k = tlm::SysteemDecimaalTeken();
    (void)k;
    // NS declared 4H =: column 1, declarer n.
    EXPECT_EQ("4H =", u.Cel(1, 1));
    EXPECT_EQ("", u.Cel(1, 2));
    EXPECT_EQ("n", u.Cel(1, 3));
    EXPECT_EQ("A1  vd Berg - Vries", u.Cel(1, 4));
    EXPECT_EQ("A3  Bakker - vd Heuvel", u.Cel(1, 5));
    EXPECT_EQ("S5", u.Cel(1, 6));
    EXPECT_EQ("420", u.Cel(1, 7));
    EXPECT_EQ("2", u.Cel(1, 8));
    EXPECT_EQ("0", u.Cel(1, 9));
    EXPECT_EQ("100", u.Cel(1, 10));
    EXPECT_EQ("0", u.Cel(1, 11));
    // The opponents declared ("-"): their contract, declarer and lead; W puts it in column 2.
    EXPECT_EQ("", u.Cel(2, 1));
    EXPECT_EQ("3SAx =", u.Cel(2, 2));
    EXPECT_EQ("w", u.Cel(2, 3));
    EXPECT_EQ("H2", u.Cel(2, 6));
    // The pair number is padded to two positions, so the blank comes from "4 " and not from a
    // separator before ".Afwezig".
    EXPECT_EQ("A4 .Afwezig", u.Cel(2, 5));
    EXPECT_EQ("2", u.Cel(2, 9));
}

TEST(SpelUitslagen, NietGespeeldArbitraalPasEnAfwezig) {
    Uitslagen u;
    u.Lees(2);
    // Played rows first: the adjusted score, then the not-played one.
    EXPECT_EQ("ArbS", u.Cel(1, 1));
    EXPECT_EQ("", u.Cel(1, 3));
    EXPECT_EQ("", u.Cel(1, 7));
    EXPECT_EQ("60", u.Cel(1, 10));
    for (int k : {1, 2, 3, 8, 9, 10, 11}) EXPECT_EQ("", u.Cel(2, k)) << k;
    EXPECT_EQ("NG", u.Cel(2, 7));
    EXPECT_EQ("A1  vd Berg - Vries", u.Cel(2, 4));
    u.Lees(3);
    EXPECT_EQ("PAS", u.Cel(1, 1));
    EXPECT_EQ("", u.Cel(1, 3));
    // Row 2 showed "NG" in column 7 for the previous board, so this also checks that old cells are
    // cleared when another board is read.
    for (int k : {3, 7, 8, 9, 10, 11}) EXPECT_EQ("", u.Cel(2, k)) << k;
    EXPECT_EQ("A2  Horst - v Dam", u.Cel(2, 4));
    // A board without rows leaves the table empty; fewer rows than room leave rows empty.
    u.st.RijenPerSpel = 3;
    u.Lees(4);
    EXPECT_EQ("", u.Cel(1, 4));
}

TEST(SpelUitslagen, ButlerEnTopIntegraal) {
    Uitslagen u;
    // Set after the fixture has chosen its line, since KiesLijn sets this flag from the session's
    // own method.
    u.st.ButlerZitting = 1;
    u.Lees(1);
    EXPECT_EQ("", u.Cel(1, 10));
    EXPECT_EQ("", u.Cel(2, 11));
    EXPECT_FLOAT_EQ(12.5f, u.st.DatumScore);
    EXPECT_FLOAT_EQ(7.5f, u.st.DatumScoreTI);
    u.st.ButlerZitting = 0;
    u.st.TopIntegraalModus = 1;
    u.st.RijenPerSpel = 4;
    u.Lees(1);
    // Both lines of the session, by top-integral matchpoints; each pair with its own letter.
    EXPECT_EQ("4", u.Cel(1, 8));
    EXPECT_EQ("2", u.Cel(1, 9));
    EXPECT_TRUE(u.Cel(1, 4).startsWith("A1 ") || u.Cel(1, 4).startsWith("B1 "));
    // The results of lines A and B tie here, so either may come first; what counts is that the
    // second row is from the other line.
    EXPECT_TRUE(u.Cel(2, 4).startsWith(u.Cel(1, 4).left(1) == "A" ? "B1 " : "A1 "));
    // The pair's 4 points and the opponents' 2 make a top of 6, so the cell is 4/6 as a
    // percentage, 66.66667 in seven significant digits, with the system's decimal sign.
    EXPECT_EQ(QString::number(4.0 / 6.0 * 100.0, 'g', 7).replace('.', tlm::SysteemDecimaalTeken()), u.Cel(1, 10));
}

TEST(SpelUitslagen, KleineRoutines) {
    EXPECT_EQ("1 ", PaarNrTekst(1));
    EXPECT_EQ("12", PaarNrTekst(12));
    // The doubling sign moves up against the contract while the blank before the result stays; a
    // contract without doubling is returned unchanged.
    EXPECT_EQ("3SAx =", PlakDoubleerTeken("3SA x ="));
    EXPECT_EQ("2Sxx -1", PlakDoubleerTeken("2S xx -1"));
    EXPECT_EQ("4H =", PlakDoubleerTeken("4H ="));
    // Pair 12 of line A without players: no blank before ".Afwezig".
    EXPECT_EQ("A12.Afwezig", "A" + PaarNrTekst(12) + ".Afwezig");
}

}  // namespace modLeesNBBzittingen_test
