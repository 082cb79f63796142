/*
 * Drives the export of a contract grid into a federation scoring database from start to end, and
 * the text conversions on their own. Apart from the conversions test, the tests build a fixture
 * that points USERPROFILE at a profile under the test's folder, fill rows of CtrWTabel, call
 * CtrNaarNBB4 and read ReceivedData back with SQL. Answers to questions are queued in `meldingen`
 * before the call, and the texts shown are read from it afterwards. The state's LeesStatus and
 * NBB4BWSpad tell how a run ended and which file it took.
 */
#include "modCtrNaarBWS.h"

#include "BWSTestHulp.h"
#include "TestOmgeving.h"

#include <QDir>
#include <gtest/gtest.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modctrnaarbws_test {

using namespace talmoro;
namespace bt = talmoro::bwstest;

namespace {

// A program folder, a user profile with the federation data folder, and a grid of contracts.
struct CtrNaarBWSOpstelling {
    TestStaat t;
    QString dataMap;
    // Filled by the member initialiser, so before the constructor body overwrites the variable;
    // the destructor puts this value back.
    QByteArray oudProfiel = qgetenv("USERPROFILE");
    CtrNaarBWSOpstelling() {
        // Spelled "AppData" where the header names "Appdata": on a file system that minds case,
        // the export finds this folder only through the lookup without regard to case.
        dataMap = t.pad("profiel/AppData/Local/NBB-Rekenprogramma-4/BWSData");
        QDir().mkpath(dataMap);
        qputenv("USERPROFILE", t.pad("profiel").toLocal8Bit());
        // With this name a database must hold " Jan.bws" in its file name to be found, which is
        // why the tests name their files "x Jan.bws" or "20240305 Jan.bws".
        t.st.ActieveZitting = QStringLiteral("Jan");
        t.st.CtrWTabel.maak(2, 10);
    }
    ~CtrNaarBWSOpstelling() {
        // qgetenv gives an empty array for an unset variable as well as for an empty one, so both
        // end as unset. The environment belongs to the whole process: without this step later
        // tests would look in this fixture's folder.
        if (oudProfiel.isEmpty()) qunsetenv("USERPROFILE");
        else qputenv("USERPROFILE", oudProfiel);
    }
    // Row `r` of line `l`: fields 2..13 from the list.
    void zet(int l, int r, const QStringList& v) {
        // v[0] lands in field 2, so the sixth text, the board, is field 7. A list shorter than
        // twelve leaves the remaining fields as they were.
        for (int i = 0; i < v.size(); ++i) t.st.CtrWTabel(l, r, 2 + i) = v[i];
    }
    // Creates a scoring database in the data folder and returns its full path, the form in which
    // NBB4BWSpad is compared. The check is an EXPECT because gtest's ASSERT macros cannot stand in
    // a function that returns a value.
    QString fed(const QString& naam) {
        const QString p = dataMap + u'/' + naam;
        EXPECT_TRUE(bt::MaakBWS(p));
        return p;
    }
};

// Every form of an adjusted score the contracts file holds (the entry dialog's and the
// terminal import's "100-0", the log import's "NZ100OW0") with the terminal's remark of it.
struct ArbitraleVorm {
    const char* veld10;
    const char* opmerking;
};
// Shared by two tests: one converts these texts directly, the other sends them through the whole
// export, so a form added here is checked on both paths.
const ArbitraleVorm kArbitraleVormen[] = {
    {"100-0", "100%-0%"}, {"NZ100OW0", "100%-0%"}, {"0-100", "0%-100%"}, {"NZ0OW100", "0%-100%"},
    {"50-50", "50%-50%"}, {"NZ50OW50", "50%-50%"}, {"60-40", "60%-40%"}, {"NZ60OW40", "60%-40%"},
    {"40-60", "40%-60%"}, {"NZ40OW60", "40%-60%"},
};

}  // namespace

TEST(modCtrNaarBWS, Omzettingen) {
    struct G { QString in, richting, kleur, uitkomst; };
    // One input goes through all three conversions, so a row also pins what each leaves alone.
    // "SV" becomes "SQ" as a lead and stays "SV" as direction and strain; "R10" changes its first
    // character only, since the second is converted for two characters alone; "HAAS" is too long
    // for a lead and gives "", while the other two pass it on.
    const std::vector<G> gevallen = {
        {"Z", "S", "Z", "Z"},   {"O", "E", "O", "O"},  {"N", "N", "NT", "N"}, {"SA", "SA", "NT", "SA"},
        {"R", "R", "D", "D"},   {"K", "K", "C", "C"},  {"H", "H", "H", "H"},  {"SV", "SV", "SV", "SQ"},
        {"KH", "KH", "KH", "CK"}, {"R10", "R10", "R10", "D10"}, {"H10", "H10", "H10", "H10"},
        {"SB", "SB", "SB", "SJ"}, {"HAAS", "HAAS", "HAAS", ""}, {"  ", "  ", "  ", ""},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(modCtrNaarBWS::RichtingNaarEng(g.in), g.richting) << g.in.toStdString();
        EXPECT_EQ(modCtrNaarBWS::KleurNaarEng(g.in), g.kleur) << g.in.toStdString();
        EXPECT_EQ(modCtrNaarBWS::UitkomstNaarEng(g.in), g.uitkomst) << g.in.toStdString();
    }
    // The terminal's remark of an adjusted score, from either form the contracts file holds;
    // none for a split that holds no shares.
    std::vector<ArbitraleVorm> arbs(std::begin(kArbitraleVormen), std::end(kArbitraleVormen));
    // Added to a copy, so that these two stay out of the export test that runs over the table
    // itself. "60" lacks a second share and 150 is more than a whole.
    arbs.push_back({"60", ""});
    arbs.push_back({"NZ150OW0", ""});
    for (const auto& a : arbs)
        EXPECT_EQ(modCtrNaarBWS::ArbOpmerking(QString::fromLatin1(a.veld10)), QString::fromLatin1(a.opmerking)) << a.veld10;
    EXPECT_EQ(modCtrNaarBWS::ZoekNaam("BWS-Jan"), "Jan");
    // The prefix is matched with its case, so the lower-case form stays part of the name.
    EXPECT_EQ(modCtrNaarBWS::ZoekNaam("bws-Jan"), "bws-Jan");
}

TEST(modCtrNaarBWS, RijenInReceivedData) {
    CtrNaarBWSOpstelling o;
    const QString pad = o.fed("20240305 Jan.bws");
    //        line table round NS EW board decl level  denom   dbl  res   lead
    o.zet(2, 1, {"2", "1", "1", "3", "4", "5", "", "PAS", "", "", "", ""});
    o.zet(2, 2, {"2", "1", "1", "3", "4", "6", "", "NG", "", "", "", ""});
    o.zet(2, 3, {"2", "2", "1", "5", "6", "7", "", "ARBS", "60-40", "", "", ""});
    o.zet(2, 4, {"2", "2", "1", "5", "6", "8", "", "ARBS", "NZ60OW40", "", "", ""});
    o.zet(2, 5, {"2", "3", "2", "7", "8", "9", "O", "4", "H", "x", "C", "SV"});
    o.zet(2, 6, {"2", "3", "2", "7", "8", "10", "Z", "3", "N", "", "+1", "KH"});
    o.zet(2, 7, {"2", "3", "2", "7", "8", "11", "N", "2", "SA", "xx", "-2", "R10"});
    o.zet(2, 8, {"2", "3", "2", "7", "8", "12", "W", "", "", "", "", ""});  // no level: no contract
    // An empty chooser will do here because one file matches and no choice is asked. Calling an
    // empty std::function would throw std::bad_function_call, so a test with several matches has
    // to pass a real one.
    modCtrNaarBWS::CtrNaarNBB4(o.t.st, {});
    EXPECT_EQ(o.t.st.LeesStatus, 0);
    EXPECT_EQ(o.t.st.NBB4BWSpad, pad);
    const auto r = bt::Rijen(pad, "SELECT * FROM ReceivedData ORDER BY ID");
    // Eight rows were filled; the last has no level and is left out.
    ASSERT_EQ(r.size(), 7);
    EXPECT_EQ(r[0]["Contract"], "PASS");
    // The grid names no declarer for a passed-out board, yet the row gets direction "N" and,
    // below, pair 3, the NS pair.
    EXPECT_EQ(r[0]["NS/EW"], "N");
    EXPECT_EQ(r[0]["Declarer"], "3");
    EXPECT_EQ(r[0]["Result"], "");
    EXPECT_EQ(r[0]["Section"], "2");
    EXPECT_EQ(r[0]["Board"], "5");
    EXPECT_EQ(r[1]["Contract"], "");
    EXPECT_EQ(r[1]["Remarks"], "Not played");
    EXPECT_EQ(r[2]["Remarks"], "60%-40%");
    EXPECT_EQ(r[3]["Remarks"], "60%-40%");
    // The declarer is written as a pair number picked by direction: "O" becomes "E" and takes the
    // EW pair 8. Row 5 has "Z", becomes "S" and takes the NS pair 7.
    EXPECT_EQ(r[4]["Declarer"], "8");
    EXPECT_EQ(r[4]["NS/EW"], "E");
    EXPECT_EQ(r[4]["Contract"], "4 H x");
    // "C" in the grid, contract just made, is written as "="; other results such as "+1" go over
    // unchanged.
    EXPECT_EQ(r[4]["Result"], "=");
    EXPECT_EQ(r[4]["LeadCard"], "SQ");
    EXPECT_EQ(r[5]["Declarer"], "7");
    EXPECT_EQ(r[5]["NS/EW"], "S");
    // Level, strain and double are joined with blanks, so an undoubled contract keeps a blank at
    // its end. The comparison depends on it.
    EXPECT_EQ(r[5]["Contract"], "3 NT ");
    EXPECT_EQ(r[5]["Result"], "+1");
    EXPECT_EQ(r[5]["LeadCard"], "CK");
    EXPECT_EQ(r[6]["Contract"], "2 NT xx");
    EXPECT_EQ(r[6]["LeadCard"], "D10");
    EXPECT_EQ(r[6]["Processed"], "0");
    EXPECT_FALSE(r[6]["DateLog"].isEmpty());
    const QString slot = o.t.env.meldingen.teksten().last();
    EXPECT_EQ(slot, "Het BWS-bestand is nu gevuld met:\r\n\r\nLijn-A 0 contracten.\r\nLijn-B 7 contracten.\r\n");
}

// Every adjusted score reaches the terminal's database with the remark of its shares,
// whichever form the contracts file holds it in: the entry dialog's and the terminal
// import's "100-0", the log import's "NZ100OW0".
TEST(modCtrNaarBWS, ArbitraleScoresInReceivedData) {
    CtrNaarBWSOpstelling o;
    const QString pad = o.fed("20240305 Jan.bws");
    const auto& gevallen = kArbitraleVormen;
    int rij = 0;
    for (const auto& g : gevallen) {
        ++rij;
        // The row number doubles as the board number, so the checks below can tell that the rows
        // came back in the order of the table.
        o.zet(1, rij, {"1", "1", "1", "1", "2", QString::number(rij), "", "ARBS", QString::fromLatin1(g.veld10), "", "", ""});
    }
    modCtrNaarBWS::CtrNaarNBB4(o.t.st, {});
    EXPECT_EQ(o.t.st.LeesStatus, 0);
    const auto r = bt::Rijen(pad, "SELECT * FROM ReceivedData ORDER BY ID");
    ASSERT_EQ(r.size(), rij);
    for (int i = 0; i < rij; ++i) {
        SCOPED_TRACE(gevallen[i].veld10);
        EXPECT_EQ(r[i]["Board"], QString::number(i + 1));
        EXPECT_EQ(r[i]["Remarks"], QString::fromLatin1(gevallen[i].opmerking));
        // An adjusted score has no contract: the shares travel in Remarks and this column stays
        // empty.
        EXPECT_EQ(r[i]["Contract"], "");
    }
}

TEST(modCtrNaarBWS, BestaandeUitslagenAnnulerenLaatAllesStaan) {
    CtrNaarBWSOpstelling o;
    const QString pad = o.fed("x Jan.bws");
    // Two rows beforehand, so the question must speak of 2 contracts and a wrongly emptied table
    // shows at once.
    ASSERT_TRUE(bt::Voer(pad, {"INSERT INTO ReceivedData (\"Section\", \"Board\", \"Contract\") VALUES (1, 1, '1 S ')",
                               "INSERT INTO ReceivedData (\"Section\", \"Board\", \"Contract\") VALUES (1, 2, 'PASS')"}));
    o.zet(1, 1, {"1", "1", "1", "1", "2", "3", "N", "1", "S", "", "C", ""});
    // Used up by the first run; the later runs are steered by alsEnter instead.
    o.t.env.meldingen.antwoorden.push_back(tlm::Antwoord::Annuleren);
    modCtrNaarBWS::CtrNaarNBB4(o.t.st, {});
    EXPECT_TRUE(o.t.env.meldingen.teksten().first().startsWith("Dit BWS-bestand ('" + QDir::toNativeSeparators(pad) +
                                                                "') heeft al 2 contracten!"));
    const auto r = bt::Rijen(pad, "SELECT * FROM ReceivedData ORDER BY ID");
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0]["Contract"], "1 S ");
    // Enter answers "Annuleren": the contracts stay.
    o.t.env.meldingen.alsEnter = true;
    modCtrNaarBWS::CtrNaarNBB4(o.t.st, {});
    // Enter cancels because this set of buttons has "Annuleren" as its default. With OK as default
    // a careless Enter would wipe the results.
    EXPECT_EQ(o.t.env.meldingen.getoond.back().knoppen, tlm::Knoppen::OKAnnulerenStandaardAnnuleren);
    // Compared with the complete rows kept from the first cancelled run, not just with their
    // number.
    EXPECT_EQ(bt::Rijen(pad, "SELECT * FROM ReceivedData ORDER BY ID"), r);
    o.t.env.meldingen.alsEnter = false;
    // OK replaces them
    modCtrNaarBWS::CtrNaarNBB4(o.t.st, {});
    // No answer is queued for this third run and the question counts as agreed to. The two old
    // rows are gone and the grid's single row, board 3, is what remains.
    const auto r2 = bt::Rijen(pad, "SELECT * FROM ReceivedData");
    ASSERT_EQ(r2.size(), 1);
    EXPECT_EQ(r2[0]["Board"], "3");
}

TEST(modCtrNaarBWS, FoutBijSchrijvenDraaitAllesTerug) {
    CtrNaarBWSOpstelling o;
    const QString pad = o.fed("x Jan.bws");
    // One row is there already, and the trigger lets board 3 in but aborts on board 4. The failure
    // thus comes after the old row was removed and a new one written, which is the moment where a
    // missing transaction would show.
    ASSERT_TRUE(bt::Voer(pad, {"INSERT INTO ReceivedData (\"Section\", \"Board\") VALUES (1, 1)",
                               // a table that refuses the second row of the grid
                               "CREATE TRIGGER weiger BEFORE INSERT ON ReceivedData WHEN NEW.\"Board\" = 4 "
                               "BEGIN SELECT RAISE(ABORT, 'kapot'); END"}));
    o.zet(1, 1, {"1", "1", "1", "1", "2", "3", "N", "1", "S", "", "C", ""});
    o.zet(1, 2, {"1", "1", "1", "1", "2", "4", "N", "1", "S", "", "C", ""});
    modCtrNaarBWS::CtrNaarNBB4(o.t.st, {});
    EXPECT_EQ(o.t.st.LeesStatus, 1);
    const QString m = o.t.env.meldingen.teksten().last();
    // The message names the place of the refused row, the second one, so the user can find it in
    // the grid.
    EXPECT_TRUE(m.contains("lijn A, tafel 1, ronde 1, spel 4")) << m.toStdString();
    EXPECT_TRUE(m.contains("Er is niets veranderd"));
    const auto r = bt::Rijen(pad, "SELECT * FROM ReceivedData");
    // A single row with board 1 proves both halves of the rollback: the removed row is back and
    // the accepted board 3 is gone.
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0]["Board"], "1");
}

TEST(modCtrNaarBWS, ZoekenEnKiezen) {
    CtrNaarBWSOpstelling o;
    // The leading "BWS-" is dropped by ZoekNaam, so the search is still for "Jan".
    o.t.st.ActieveZitting = QStringLiteral("BWS-Jan");
    // Matches too, since " Jan.bws" is also the end of this name; together with the next file it
    // forces a choice.
    o.fed("20240101 Piet Jan.bws");
    const QString tweede = o.fed("20240305 Jan.bws");
    o.fed("Jan.bws");         // no blank before the name
    o.fed("20240305 jan.bws"); // another case
    o.zet(1, 1, {"1", "1", "1", "1", "2", "3", "N", "1", "S", "", "C", ""});
    QStringList aangeboden;
    o.t.env.meldingen.antwoorden.push_back(tlm::Antwoord::OK);  // the "unusual" question is the window's
    // The chooser records what it was offered and picks the second file, so the test can see both
    // the list and that the answer is followed.
    modCtrNaarBWS::CtrNaarNBB4(o.t.st, [&](const QString&, const QStringList& p) {
        aangeboden = p;
        return tweede;
    });
    ASSERT_EQ(aangeboden.size(), 2);
    EXPECT_EQ(o.t.st.NBB4BWSpad, tweede);
    EXPECT_EQ(bt::Rijen(tweede, "SELECT * FROM ReceivedData").size(), 1);
    // The list is sorted, so entry 0 is the "20240101" file; it was not picked and must stay
    // empty.
    EXPECT_EQ(bt::Rijen(aangeboden[0], "SELECT * FROM ReceivedData").size(), 0);
    // cancelling the choice writes nothing
    o.t.st.CtrWTabel(1, 1, 7) = "9";
    modCtrNaarBWS::CtrNaarNBB4(o.t.st, [](const QString&, const QStringList&) { return QString(); });
    EXPECT_EQ(o.t.st.LeesStatus, 1);
    // The grid's board was changed to 9 before the cancelled run; a 3 here shows that nothing was
    // written.
    EXPECT_EQ(bt::Rijen(tweede, "SELECT * FROM ReceivedData")[0]["Board"], "3");
}

TEST(modCtrNaarBWS, NietGevondenEnAccess) {
    CtrNaarBWSOpstelling o;
    // The data folder exists but is empty, so the search ends without a match and the advice with
    // the session name appears.
    modCtrNaarBWS::CtrNaarNBB4(o.t.st, {});
    EXPECT_EQ(o.t.env.meldingen.teksten().last(),
              "In NBB-4 is het BWS-bestand van zitting 'Jan' niet te vinden!\r\n\r\nControleer in NBB4:\r\n"
              "1. Is deze losse zitting 'Jan' al wel in NBB-4 geimporteerd?\r\n"
              "2. Is daarna het programma voor de Bridgemates (BCS) opgestart?");
    QFile f(o.dataMap + "/x Jan.bws");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The header of an Access file followed by filler. The length 20 is given explicitly because
    // the text holds zero bytes, at which a plain C string would end: 4 bytes, the 15 of "Standard
    // Jet DB" and a closing zero.
    f.write(QByteArray("\0\1\0\0Standard Jet DB\0", 20) + QByteArray(200, '\0'));
    f.close();
    // Read inside a lambda so that this handle is closed again before the export opens the file.
    const QByteArray voor = [&] { QFile g(f.fileName()); g.open(QIODevice::ReadOnly); return g.readAll(); }();
    modCtrNaarBWS::CtrNaarNBB4(o.t.st, {});
    EXPECT_EQ(o.t.st.LeesStatus, 1);
    EXPECT_EQ(o.t.env.meldingen.teksten().last(),
              "Het BWS-bestand '" + f.fileName() + "' is een Access-bestand; dat kan op deze computer alleen gelezen worden.");
    QFile g(f.fileName());
    g.open(QIODevice::ReadOnly);
    // Byte for byte the same: the refusal leaves the file untouched.
    EXPECT_EQ(g.readAll(), voor);
}

}  // namespace modctrnaarbws_test
