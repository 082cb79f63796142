/*
 * Checks the board, line and deal-file routines against a fresh TestStaat for each case, so that
 * no count, message or file carries over unless a test builds on it on purpose. The helpers fill
 * the state's tables or write small session files, the routine under test runs, and the test
 * compares the fields it left in the state, its return value and the messages shown. Fields that
 * must stay untouched first get a marker such as 99, 7 or "vorige". Tables are made before their
 * cells are filled, and board and row numbers start at 1, so element 0 is left empty or 0.
 */
#include "modAlgemeen_Spellen.h"

#include "Tekst.h"
#include "modCTroutines.h"
#include "TestOmgeving.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <functional>
#include <tuple>
#include <unistd.h>

// The tests of this file keep their helpers to themselves: the build compiles
// several test files as one unit.
namespace modalgemeen_spellen_test {

using namespace talmoro;

namespace {

// Makes the parent folders first, so a test can name a deep path straight away. A failing
// ASSERT_TRUE leaves only this helper: the calling test is marked as failed but runs on.
void Schrijf(const QString& pad, const QByteArray& inhoud) {
    QDir().mkpath(QFileInfo(pad).path());
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}

// Marks `rijen` pair rows of board `spel` of line `lijn` as having a result.
void Speel(Staat& st, int lijn, int spel, int rijen) {
    // Any text in field 1 counts as a result; the row number is just a handy one. Rows above
    // `rijen` are not cleared, so a second call with a smaller number does not lower the count,
    // and 0 writes nothing.
    for (int r = 1; r <= rijen; ++r) st.ScoreTabel(lijn, spel, r, 1) = QString::number(r);
}

// A line table of `lijnen` lines with `paren` pairs each.
void MaakLijnen(Staat& st, int lijnen, int paren) {
    st.LijnTabel.maak(lijnen, 15);
    for (int i = 1; i <= lijnen; ++i) {
        st.LijnTabel(i, 1) = QString::number(i);
        st.LijnTabel(i, 2) = QString(QChar(64 + i));
        st.LijnTabel(i, 3) = QString::number(paren);
    }
}

}  // namespace

// --- Tops ---

TEST(BepaalTopLijn, TopUitHetVolsteSpel) {
    // The top is the largest count less 2, and only an outcome of exactly 0 is raised to 1: 12
    // rows give 10, 2 rows give 0 and so 1, while 1 row stays -1 and no rows stay -2.
    struct Geval {
        const char* naam;
        std::vector<int> rijenPerSpel;  // boards 1..
        int top;
    };
    const std::vector<Geval> gevallen{
        {"zes tafels", {12, 10, 12, 4}, 10},
        {"elk spel aan een tafel", {2, 2, 2, 2}, 1},
        {"geen uitslag", {0, 0, 0, 0}, -2},
        {"hoogstens een rij", {1, 0, 1, 0}, -1},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        TestStaat t;
        MaakLijnen(t.st, 2, 12);
        t.st.ScoreTabel.maak(2, 4, 12);
        // The list counts from 0 and the boards from 1, hence the + 1.
        for (size_t b = 0; b < g.rijenPerSpel.size(); ++b) Speel(t.st, 2, static_cast<int>(b) + 1, g.rijenPerSpel[b]);
        Speel(t.st, 1, 1, 12);  // another line does not count
        modAlgemeen::BepaalTopLijn(t.st, 2);
        EXPECT_EQ(g.top, t.st.TopPerSpel);
        // AantalPerSpel is indexed by board number, so four boards give five elements with a 0 in
        // front.
        std::vector<int> verwacht{0};
        verwacht.insert(verwacht.end(), g.rijenPerSpel.begin(), g.rijenPerSpel.end());
        EXPECT_EQ(verwacht, t.st.AantalPerSpel);
    }
}

// The counts of a line are kept while the table notes no change: every change of field 1
// (through a cell, a row, a table made anew), another range or another line counts again.
TEST(BepaalTopLijn, TellingVolgtElkeWijziging) {
    TestStaat t;
    MaakLijnen(t.st, 2, 12);
    // The reference stays good through the whole test: maak refills this same table object and
    // does not replace it.
    auto& sc = t.st.ScoreTabel;
    sc.maak(2, 4, 12);
    for (int b = 1; b <= 4; ++b) Speel(t.st, 2, b, 8);
    Speel(t.st, 1, 2, 12);
    // The steps share one state and each builds on the one before, so their order matters. Board 1
    // goes from 8 to 9 when row 10 is filled while row 9 is still empty: filled rows are counted,
    // not the highest row number.
    struct Stap {
        const char* naam;
        std::function<void()> wijzig;
        int lijn;
        std::vector<int> aantal;
        int top;
    };
    const std::vector<Stap> stappen{
        {"eerste telling", [] {}, 2, {0, 8, 8, 8, 8, 0}, 6},
        {"opnieuw", [] {}, 2, {0, 8, 8, 8, 8, 0}, 6},
        {"andere lijn", [] {}, 1, {0, 0, 12, 0, 0, 0}, 10},
        {"cel gewist", [&] { sc(2, 3, 8, 1) = QString(); }, 2, {0, 8, 8, 7, 8, 0}, 6},
        {"rij gevuld", [&] { sc.rij(2, 1, 10)[1] = "10"; }, 2, {0, 9, 8, 7, 8, 0}, 7},
        {"uitslag telt niet", [&] { sc.uitslagVelden(2, 1, 11)[0] = "5"; }, 2, {0, 9, 8, 7, 8, 0}, 7},
        {"tabel opnieuw gemaakt", [&] { sc.maak(2, 4, 12); Speel(t.st, 2, 4, 3); }, 2, {0, 0, 0, 0, 3, 0}, 1},
        {"andere lijn weer", [] {}, 1, {0, 0, 0, 0, 0, 0}, -2},
    };
    for (const Stap& s : stappen) {
        SCOPED_TRACE(s.naam);
        s.wijzig();
        modAlgemeen::BepaalTopLijn(t.st, s.lijn);
        // The expected lists are written with six elements; this cuts them to the boards the table
        // has, five elements for boards 0 to 4.
        std::vector<int> verwacht = s.aantal;
        verwacht.resize(static_cast<size_t>(sc.bovenSpel()) + 1);
        EXPECT_EQ(verwacht, t.st.AantalPerSpel);
        EXPECT_EQ(s.top, t.st.TopPerSpel);
    }
    // Only boards 2..3 of line 2 (a combination table's range): counted apart.
    Speel(t.st, 2, 2, 6);
    // Counts the whole line first, giving 6 rows on board 2 and 3 on board 4. The combination
    // count that follows must not reuse this: with boards 2..3 the 3 of board 4 has to drop out.
    modAlgemeen::BepaalTopLijn(t.st, 2);
    t.st.CTspecsTabel.assign(3, talmoro::TekstTabel());
    t.st.CTspecsTabel[2].maak(1, 10);
    t.st.CTspecsTabel[2](1, 9) = "2";
    t.st.CTspecsTabel[2](1, 10) = "3";
    modAlgemeen::BepaalTopCombitafel(t.st, 2);
    EXPECT_EQ((std::vector<int>{0, 0, 6, 0, 0}), t.st.AantalPerSpel);
    EXPECT_EQ(4, t.st.TopPerSpel);
    // Only the range changes here, not the score table, and that alone must lead to a new count.
    // Boards 3..4 leave out the 6 of board 2 and keep the 3 of board 4, so the top is 1; board 3
    // alone has no results and gives -2.
    for (const auto& [van, tot, aantal, top] :
         std::vector<std::tuple<const char*, const char*, std::vector<int>, int>>{{"3", "4", {0, 0, 0, 0, 3}, 1},
                                                                                 {"3", "3", {0, 0, 0, 0, 0}, -2}}) {
        t.st.CTspecsTabel[2](1, 9) = van;
        t.st.CTspecsTabel[2](1, 10) = tot;
        modAlgemeen::BepaalTopCombitafel(t.st, 2);
        EXPECT_EQ(aantal, t.st.AantalPerSpel) << van << ".." << tot;
        EXPECT_EQ(top, t.st.TopPerSpel) << van << ".." << tot;
    }
}

TEST(BepaalTopLijn, LijnZonderParenLaatTopStaanBehalveBijTopintegraal) {
    TestStaat t;
    MaakLijnen(t.st, 1, 0);
    t.st.ScoreTabel.maak(1, 2, 8);
    Speel(t.st, 1, 1, 8);
    // Markers: without pairs the routine must return before it touches either field, although
    // board 1 has 8 results.
    t.st.TopPerSpel = 99;
    t.st.AantalPerSpel = {0, 5};
    modAlgemeen::BepaalTopLijn(t.st, 1);
    EXPECT_EQ(99, t.st.TopPerSpel);
    EXPECT_EQ((std::vector<int>{0, 5}), t.st.AantalPerSpel);

    // The same line is now counted in spite of its 0 pairs: 8 - 2 = 6, and the list is built anew
    // for the two boards of the table.
    t.st.TopIntegraal = 1;
    modAlgemeen::BepaalTopLijn(t.st, 1);
    EXPECT_EQ(6, t.st.TopPerSpel);
    EXPECT_EQ((std::vector<int>{0, 8, 0}), t.st.AantalPerSpel);
}

TEST(BepaalTopLijn, LegeOfTeKleineScoretabel) {
    TestStaat t;
    MaakLijnen(t.st, 3, 8);
    // The list takes its length from the score table and not from the line: one element without a
    // table, three with two boards. In both cases the largest count is 0, which gives -2.
    modAlgemeen::BepaalTopLijn(t.st, 3);  // no score table yet
    EXPECT_EQ(-2, t.st.TopPerSpel);
    EXPECT_EQ(std::vector<int>{0}, t.st.AantalPerSpel);
    t.st.ScoreTabel.maak(1, 2, 4);
    modAlgemeen::BepaalTopLijn(t.st, 3);  // line beyond the score table
    EXPECT_EQ(-2, t.st.TopPerSpel);
    EXPECT_EQ((std::vector<int>{0, 0, 0}), t.st.AantalPerSpel);
}

TEST(BepaalTopCombitafel, TeltAlleenDeSpellenVanDeCombitafel) {
    TestStaat t;
    MaakLijnen(t.st, 2, 0);  // a combination table is not tested on its pairs
    t.st.ScoreTabel.maak(2, 10, 12);
    // Counted by mistake, these 12 rows would make the top 10. Within boards 5..8 the largest
    // count is the 6 of board 6, which gives 4.
    Speel(t.st, 2, 2, 12);  // outside the table's boards
    Speel(t.st, 2, 6, 6);
    Speel(t.st, 2, 8, 4);
    modCTroutines::MaakCTspecsTabel(t.st);
    t.st.CTspecsTabel[2](1, 9) = "5";
    t.st.CTspecsTabel[2](1, 10) = "8";
    modAlgemeen::BepaalTopCombitafel(t.st, 2);
    EXPECT_EQ(4, t.st.TopPerSpel);
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0, 0, 0, 6, 0, 4, 0, 0}), t.st.AantalPerSpel);

    // A board range beyond the score table counts the boards the table has.
    t.st.CTspecsTabel[2](1, 10) = "40";
    // Boards 11..40 do not exist in the table, so the list keeps its 11 elements and the top does
    // not change.
    modAlgemeen::BepaalTopCombitafel(t.st, 2);
    EXPECT_EQ(4, t.st.TopPerSpel);
    EXPECT_EQ(11u, t.st.AantalPerSpel.size());

    // A line without CTspecs counts no board.
    modAlgemeen::BepaalTopCombitafel(t.st, 1);
    EXPECT_EQ(-2, t.st.TopPerSpel);
    EXPECT_EQ(std::vector<int>(11, 0), t.st.AantalPerSpel);
}

// --- Lines, pairs and the contracts file ---

TEST(LijnInLijst, LetterInDeTopintegraalLijnen) {
    TestStaat t;
    t.st.TIlijnen = "ABD";
    EXPECT_TRUE(modAlgemeen::LijnInLijst(t.st, 2));
    EXPECT_TRUE(modAlgemeen::LijnInLijst(t.st, 4));
    EXPECT_FALSE(modAlgemeen::LijnInLijst(t.st, 3));
    t.st.TIlijnen = "ACD";
    EXPECT_FALSE(modAlgemeen::LijnInLijst(t.st, 2));
    t.st.TIlijnen = "abd";  // letters compare with their case
    EXPECT_FALSE(modAlgemeen::LijnInLijst(t.st, 2));
}

TEST(CorrectieVanPaar, WaardeTussenSleutelEnHekje) {
    TestStaat t;
    // The value runs from the "_" after the key to the next "#", or to the end of the text. Both a
    // decimal comma and a decimal point are read. A result of 0 can mean an absent pair as well as
    // a correction of 0.
    t.st.ZitCorrecties = "#A01_2##B03_-1,5#";
    EXPECT_FLOAT_EQ(-1.5f, modAlgemeen::CorrectieVanPaar(t.st, "B03"));
    EXPECT_FLOAT_EQ(2.0f, modAlgemeen::CorrectieVanPaar(t.st, "A01"));
    EXPECT_FLOAT_EQ(0.0f, modAlgemeen::CorrectieVanPaar(t.st, "C01"));  // no such pair
    t.st.ZitCorrecties = "#A01_0.5";  // the last entry without its closing "#"
    EXPECT_FLOAT_EQ(0.5f, modAlgemeen::CorrectieVanPaar(t.st, "A01"));
}

TEST(BestaatContractenBestand, AlleenEenLeesbaarBestand) {
    TestStaat t;
    t.st.ContractenBestand = t.pad("Zittingen/Club/HandCtr.txt");
    EXPECT_FALSE(modAlgemeen::BestaatContractenBestand(t.st));
    Schrijf(t.pad("Zittingen/Club/handctr.TXT"), "A,1\r\n");  // letter case as Windows left it
    EXPECT_TRUE(modAlgemeen::BestaatContractenBestand(t.st));

    // mkpath makes a folder that bears the file's name, so a check on the name alone would wrongly
    // find it.
    QDir().mkpath(t.pad("Zittingen/Map/HandCtr.txt"));
    t.st.ContractenBestand = t.pad("Zittingen/Map/HandCtr.txt");
    EXPECT_FALSE(modAlgemeen::BestaatContractenBestand(t.st));  // a folder is no file
}

TEST(BestaatContractenBestand, NietLeesbaarBestand) {
    // Root may read a file whatever its permission bits say, so the check below would fail there
    // without meaning anything.
    if (geteuid() == 0) GTEST_SKIP() << "als root is een leesverbod niet te testen";
    TestStaat t;
    t.st.ContractenBestand = t.pad("HandCtr.txt");
    Schrijf(t.st.ContractenBestand, "A,1\r\n");
    // The file still exists but its owner may only write to it: existing is not enough, it has to
    // open for reading.
    QFile::setPermissions(t.st.ContractenBestand, QFileDevice::WriteOwner);
    EXPECT_FALSE(modAlgemeen::BestaatContractenBestand(t.st));
}

// --- Boards ---

TEST(EersteSpelLijn, EersteSpelVanDeGroep) {
    // The first board is (group number - 1) * boards + 1. "C" with 4 gives 2 * 4 + 1 = 9, padded
    // to "09"; "Z" with 4 gives 25 * 4 + 1 = 101, which keeps its three digits.
    struct Geval {
        QString groep, spellen, eerste;
    };
    const std::vector<Geval> gevallen{
        {"C", "4", "09"}, {"A", "3", "01"}, {"D", "3", "10"}, {"E", "4", "17"},
        {"Z", "4", "101"}, {"B", "2.5", "04"},  // 3.5 goes to the even 4
        {"", "4", ""},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(g.eerste, modAlgemeen::EersteSpelLijn(g.groep, g.spellen)) << g.groep.toStdString();
}

TEST(VertaalKaartLetters, NederlandseLetters) {
    // "T" becomes the two characters "10", so the result can be longer than the input. Spaces,
    // digits and "-" pass through unchanged.
    const std::vector<std::pair<QString, QString>> gevallen{
        {"AKQJT98", "AHVB1098"},
        {"A K Q J T 9 8", "A H V B 10 9 8"},
        {"KJ2", "HB2"},
        {"", ""},
        {"-", "-"},
        {"T", "10"},
    };
    for (const auto& [in, uit] : gevallen) EXPECT_EQ(uit, modAlgemeen::VertaalKaartLetters(in)) << in.toStdString();
}

TEST(GeverVanSpel, ZestienLabelsHerhaald) {
    TestStaat t;
    const QStringList labels{"N / Niem", "O / N-Z",   "Z / O-W",  "W / Allen", "N / N-Z",  "O / O-W",
                             "Z / Allen", "W / Niem", "N / O-W",  "O / Allen", "Z / Niem", "W / N-Z",
                             "N / Allen", "O / Niem", "Z / N-Z",  "W / O-W"};
    // Boards 17 to 32 must repeat the labels of 1 to 16, which (spel - 1) % 16 expresses: board 17
    // gives index 0 again. The test does not call VulGeverTabel beforehand.
    for (int spel = 1; spel <= 32; ++spel)
        EXPECT_EQ(labels[(spel - 1) % 16], modAlgemeen::GeverVanSpel(t.st, spel)) << spel;
    EXPECT_EQ("", modAlgemeen::GeverVanSpel(t.st, 0));
    EXPECT_EQ("", modAlgemeen::GeverVanSpel(t.st, -5));
    EXPECT_EQ("", t.st.GeverKwetsbaarTabel[0]);
    EXPECT_EQ("W / O-W", t.st.GeverKwetsbaarTabel[16]);
}

// --- Deal files and the Bridgemate database ---

namespace {

// A state with an ordinary session "Dinsdag" whose folder exists but is empty. It has no Spelverd
// folder until a test writes a file there.
struct SessieStaat : TestStaat {
    SessieStaat() {
        st.ZittingenMap = pad("Zittingen");
        st.ActieveZitting = "Dinsdag";
        QDir().mkpath(pad("Zittingen/Dinsdag"));
    }
    QString sessie(const QString& naam) const { return pad("Zittingen/Dinsdag/" + naam); }
};

// One board of a deal file: 22 quoted items.
QByteArray Spel(int nr) {
    // The number and the label are followed by four hands of five items, the hand letter and its
    // four suits: 2 + 4 * 5 = 22. The "AKT" holdings so land in fields 4, 9, 14 and 19. The label
    // is the same for each board, whatever its number.
    tlm::WriteRegel w;
    w.tekst(QString::number(nr)).tekst("N / Niem");
    for (const char* hand : {"N", "O", "Z", "W"}) {
        w.tekst(hand);
        for (int kleur = 0; kleur < 4; ++kleur) w.tekst(kleur == 0 ? QString("AKT") : QString("-"));
    }
    return w.regel().toLatin1() + "\r\n";
}

}  // namespace

TEST(LeesBWSpad, LeestHetPadBehalveBijEenRevZitting) {
    struct Geval {
        QString zitting;
        bool gelezen;
    };
    // Both the "BWS_" in front and the "_Rev" at the end are needed to pass a session over; one of
    // them is not enough. The return value is true either way, so only the markers "vorige" and 7
    // show whether the file was read.
    for (const Geval& g : std::vector<Geval>{{"BWS_Dinsdag_Rev", false}, {"BWS_Dinsdag", true}, {"Dinsdag_Rev", true}}) {
        SCOPED_TRACE(g.zitting.toStdString());
        SessieStaat t;
        t.st.ActieveZitting = g.zitting;
        Schrijf(t.pad("Zittingen/" + g.zitting + "/BWSpad.txt"), "\"C:\\BMpro\\Dinsdag.bws\"\r\n");
        t.st.BWSbestand = "vorige";
        t.st.LeesStatus = 7;
        EXPECT_TRUE(modAlgemeen::LeesBWSpad(t.st));
        EXPECT_EQ(g.gelezen ? "C:\\BMpro\\Dinsdag.bws" : "vorige", t.st.BWSbestand);
        EXPECT_EQ(g.gelezen ? 0 : 7, t.st.LeesStatus);
    }
}

TEST(LeesBWSpad, OntbrekendBestandGeeftMelding) {
    // Empty content stands for no file at all, the other case for a file with just an empty line.
    // Both count as unreadable, and the path read earlier is kept.
    for (const QByteArray& inhoud : {QByteArray(), QByteArray("\r\n")}) {
        SessieStaat t;
        if (!inhoud.isEmpty()) Schrijf(t.sessie("BWSpad.txt"), inhoud);
        t.st.BWSbestand = "vorige";
        EXPECT_FALSE(modAlgemeen::LeesBWSpad(t.st));
        EXPECT_EQ(1, t.st.LeesStatus);
        EXPECT_EQ(QStringList{"Fout met het lezen van BWSpad."}, t.env.meldingen.teksten());
        EXPECT_EQ("vorige", t.st.BWSbestand);
    }
}

TEST(ToonSpelverdLijnen, LetterPerLijnMetSpelverdeling) {
    SessieStaat t;
    MaakLijnen(t.st, 4, 8);
    modAlgemeen::ToonSpelverdLijnen(t.st);  // no Spelverd folder
    EXPECT_EQ("----", t.st.SpelverdLijnen);
    Schrijf(t.sessie("Spelverd/SPVD-A.txt"), Spel(1));
    Schrijf(t.sessie("Spelverd/spvd-c.TXT"), Spel(1));
    // The text is built anew on each call, so the dashes of the first call do not remain. The file
    // of line C is found although its name differs in letter case.
    modAlgemeen::ToonSpelverdLijnen(t.st);
    EXPECT_EQ("A-C-", t.st.SpelverdLijnen);
    EXPECT_EQ("Spelverd: A-C-", t.st.lblSPVDserie);
}

TEST(LeesSpelverdelingen, RijPerSpelnummer) {
    SessieStaat t;
    MaakLijnen(t.st, 2, 8);
    t.st.UitvLijn = 2;
    QByteArray inhoud;
    for (int b = 1; b <= 24; ++b) inhoud += Spel(b);
    Schrijf(t.sessie("Spelverd/SPVD-B.txt"), inhoud);
    ASSERT_TRUE(modAlgemeen::LeesSpelverdelingen(t.st));
    EXPECT_EQ(0, t.st.LeesStatus);
    EXPECT_EQ(24, t.st.LaatsteSpelnummer);
    // The table has its 36 rows whatever the file holds; boards without a record, such as 25 here,
    // stay empty.
    EXPECT_EQ(36, t.st.SpelverdelingTabel.bovenRij());
    EXPECT_EQ(22, t.st.SpelverdelingTabel.bovenKolom());
    EXPECT_EQ("24", t.st.SpelverdelingTabel(24, 1));
    EXPECT_EQ("N / Niem", t.st.SpelverdelingTabel(24, 2));
    EXPECT_EQ("AKT", t.st.SpelverdelingTabel(24, 4));
    EXPECT_EQ("-", t.st.SpelverdelingTabel(24, 22));
    EXPECT_TRUE(t.st.SpelverdelingTabel(25, 1).isEmpty());
    EXPECT_TRUE(t.st.SpelverdelingTabel(24, 0).isEmpty());
}

TEST(LeesSpelverdelingen, LaatsteRijIsHetLaatsteSpelnummer) {
    SessieStaat t;
    MaakLijnen(t.st, 1, 8);
    t.st.UitvLijn = 1;
    // The board number in the record decides the row, not its place in the file. LaatsteSpelnummer
    // is the number of the last record, 3, and not the highest, 12. The gaps are accepted here,
    // where fields 5 and 6 of the line are not filled.
    Schrijf(t.sessie("Spelverd/SPVD-A.txt"), Spel(5) + Spel(12) + Spel(3));
    ASSERT_TRUE(modAlgemeen::LeesSpelverdelingen(t.st));
    EXPECT_EQ(3, t.st.LaatsteSpelnummer);
    EXPECT_EQ("12", t.st.SpelverdelingTabel(12, 1));
    EXPECT_EQ("5", t.st.SpelverdelingTabel(5, 1));
}

// A missing file is LeesStatus 1 without a word; a file that does not read whole (a board
// outside 1..36, a record cut short, fewer boards than the line plays) is LeesStatus 1 with
// a message naming the file, and nothing of it stands in the table.
TEST(LeesSpelverdelingen, FoutenGevenStatusEnNoemenHetBestand) {
    struct Geval {
        const char* naam;
        QByteArray inhoud;  // empty: no file
        int bordenPerRonde = 0;  // the line's boards: 7 board groups of these
    };
    QByteArray twintig;
    // Twenty records, 1 to 21 without 11. The highest number still equals the 7 * 3 = 21 boards of
    // the line, so looking at that number alone would not reveal the gap.
    for (int b = 1; b <= 21; ++b)
        if (b != 11) twintig += Spel(b);
    const std::vector<Geval> gevallen{
        {"geen bestand", {}},
        {"spel 37", Spel(1) + Spel(37)},
        {"negatief spel", Spel(-1)},
        {"bestand eindigt midden in een spel", Spel(2) + "\"3\",\"N / Niem\"\r\n"},
        {"een spel minder dan de lijn speelt", twintig, 3},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        SessieStaat t;
        MaakLijnen(t.st, 1, 8);
        // Only the last case tells how many boards the line plays; the others must fail on the
        // content of the file itself.
        if (g.bordenPerRonde > 0) {
            t.st.LijnTabel(1, 5) = "7";
            t.st.LijnTabel(1, 6) = QString::number(g.bordenPerRonde);
        }
        t.st.UitvLijn = 1;
        if (!g.inhoud.isEmpty()) Schrijf(t.sessie("Spelverd/SPVD-A.txt"), g.inhoud);
        EXPECT_FALSE(modAlgemeen::LeesSpelverdelingen(t.st));
        EXPECT_EQ(1, t.st.LeesStatus);
        EXPECT_EQ(0, t.st.LaatsteSpelnummer);
        if (g.inhoud.isEmpty()) {
            EXPECT_TRUE(t.env.meldingen.getoond.empty());
            continue;
        }
        ASSERT_EQ(t.env.meldingen.getoond.size(), 1u);
        EXPECT_TRUE(t.env.meldingen.getoond[0].tekst.startsWith("De spelverdelingen van lijn A zijn niet te lezen: '"))
            << t.env.meldingen.getoond[0].tekst.toStdString();
        EXPECT_TRUE(t.env.meldingen.getoond[0].tekst.contains("SPVD-A.txt"));
        // In the case with board 37, board 1 was a whole record ahead of the wrong one. It must
        // not be left in the table either.
        for (int b = 1; b <= 36; ++b) EXPECT_TRUE(t.st.SpelverdelingTabel(b, 1).isEmpty()) << b;
    }
    // The whole 21 boards of that line read.
    SessieStaat t;
    MaakLijnen(t.st, 1, 8);
    t.st.LijnTabel(1, 5) = "7";
    t.st.LijnTabel(1, 6) = "3";
    t.st.UitvLijn = 1;
    // Board 11 comes last in the file: the set is complete, so its order does not matter, and
    // LaatsteSpelnummer becomes 11 instead of 21.
    Schrijf(t.sessie("Spelverd/SPVD-A.txt"), twintig + Spel(11));
    EXPECT_TRUE(modAlgemeen::LeesSpelverdelingen(t.st));
    EXPECT_EQ(11, t.st.LaatsteSpelnummer);
}

TEST(LeesSpelverdelingen, LeegBestandIsGeenFout) {
    SessieStaat t;
    MaakLijnen(t.st, 1, 8);
    t.st.UitvLijn = 1;
    // A file without any record reads as zero boards and succeeds, unlike a missing deal file and
    // unlike a BWSpad.txt with just an empty line.
    Schrijf(t.sessie("Spelverd/SPVD-A.txt"), "\r\n");
    EXPECT_TRUE(modAlgemeen::LeesSpelverdelingen(t.st));
    EXPECT_EQ(0, t.st.LeesStatus);
    EXPECT_EQ(0, t.st.LaatsteSpelnummer);
}

TEST(LeesSpelverdelingen, TopintegraalNeemtDeEersteLijnMetParen) {
    SessieStaat t;
    MaakLijnen(t.st, 2, 8);
    t.st.LijnTabel(1, 3) = "0";
    t.st.TopIntegraal = 1;
    t.st.UitvLijn = 1;
    // The result line has a deal file of its own, but with one board. Only the 2 of line B's file
    // shows that line A, having no pairs, was skipped.
    Schrijf(t.sessie("Spelverd/SPVD-A.txt"), Spel(1));
    Schrijf(t.sessie("Spelverd/SPVD-B.txt"), Spel(1) + Spel(2));
    ASSERT_TRUE(modAlgemeen::LeesSpelverdelingen(t.st));
    EXPECT_EQ(2, t.st.LaatsteSpelnummer);
}

TEST(LeesSpelverdelingen, CompetitieZittingLeestUitDeZittingmap) {
    TestStaat t;
    t.st.CompetitieModus = 1;
    t.st.CompsMap = t.pad("Comps");
    // The folder is put together from the competition fields: CompsMap, the name, "Ronde-1" from
    // ActCompRonde and "Zitting-2" from ActCompZitting. Round and session differ, so swapping them
    // would miss the file.
    t.st.ActieveCompetitie = t.st.ActieveZitting = "Najaar";
    t.st.ActCompRonde = 1;
    t.st.ActCompZitting = 2;
    MaakLijnen(t.st, 1, 8);
    t.st.UitvLijn = 1;
    Schrijf(t.pad("Comps/Najaar/Ronde-1/Zitting-2/Spelverd/SPVD-A.txt"), Spel(7));
    ASSERT_TRUE(modAlgemeen::LeesSpelverdelingen(t.st));
    EXPECT_EQ(7, t.st.LaatsteSpelnummer);
}

}  // namespace modalgemeen_spellen_test
