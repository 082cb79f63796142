// The session's deal files as read by the terminal transfers: a damaged file is refused,
// naming the file and the line, and gives nothing that could replace good hands.
#include "Spelverdeling.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <tuple>

#include <gtest/gtest.h>

namespace spelverdeling_test {

// Builds one deal line of 22 quoted fields closed by CRLF: the board number, a second text field,
// then four blocks of a seat letter and four suits (2 + 4 x 5 = 22). The four hands hold 13 cards
// each and together 52 different ones, so a changed suit must keep that or the undamaged cases are
// refused too. The cases below damage a record by replacing a quoted field such as "42" or "A982";
// those texts must stay unique in the record, because replace() changes all matches.
QByteArray Record(int bord) {
    return QByteArray("\"") + QByteArray::number(bord) +
           "\",\"N / Niem\",\"N\",\"B1064\",\"B86\",\"A8\",\"AHB5\",\"O\",\"A982\",\"107\",\"B943\",\"V76\",\"Z\",\"H\","
           "\"V5432\",\"HV10\",\"10983\",\"W\",\"V753\",\"AH9\",\"7652\",\"42\"\r\n";
}

// Boards 1 to n in ascending order, one per line, so a record's line number equals its board
// number. All have the same hands; n = 0 gives an empty array.
QByteArray Spellen(int n) {
    QByteArray b;
    for (int i = 1; i <= n; ++i) b += Record(i);
    return b;
}

struct Geval {
    // Becomes part of the gtest test name, so it has to be unique in its list and made of letters
    // and digits.
    const char* naam;
    QByteArray inhoud;   // empty with `bestaat` false: no file
    // Separates an empty file, refused because it holds no deals, from an absent one, refused
    // because it cannot be read.
    bool bestaat;
    int spellen;         // boards read; -1: refused
    const char* fout;    // what the reason holds besides the file's name
};

// gtest finds this through argument-dependent lookup, so it has to stay in the namespace of Geval.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const Geval& g, std::ostream* os) { *os << g.naam; }

class Bestanden : public ::testing::TestWithParam<Geval> {};

// Runs the reader without an expected board range: it judges the form of the records and the
// maximum of 36, not whether the line's boards are complete. A refusal has to come back as an
// empty optional together with a reason that holds the full path.
TEST_P(Bestanden, HeelOfGeweigerdMetBestandEnRegel) {
    const Geval& g = GetParam();
    QTemporaryDir tmp;
    const QString pad = tmp.filePath("SPVD-A.txt");
    if (g.bestaat) {
        // The inner block closes the file, and so flushes it, before the reader opens the same
        // path.
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(g.inhoud);
    }
    QString fout;
    const auto rijen = tlm::LeesSPVDbestand(pad, &fout);
    if (g.spellen < 0) {
        EXPECT_FALSE(rijen.has_value());
        EXPECT_TRUE(fout.contains(pad)) << fout.toStdString();
        // A part of the reason is enough here, which lets a case give just its beginning, such as
        // "regel 1: 23 velden".
        EXPECT_TRUE(fout.contains(QString::fromUtf8(g.fout))) << fout.toStdString();
    } else {
        // An ASSERT, because the lines after it dereference the optional.
        ASSERT_TRUE(rijen.has_value()) << fout.toStdString();
        EXPECT_EQ(g.spellen, static_cast<int>(rijen->size()));
        for (const QStringList& r : *rijen) EXPECT_EQ(22, r.size());
        // Field 14 is the second suit of the third hand: 2 leading fields, two blocks of 5, the
        // seat letter at 12 and the first suit at 13. A field lost or shifted on the way would
        // show up here.
        EXPECT_EQ("V5432", rijen->front().at(14));
    }
}

// The cut lengths are chosen to hit a particular place. left(50) of a record with a one-digit
// board number ends just after an opening quote, so the field stays open: "afgebroken". left(19)
// ends on the comma after the third field, which counts as a fourth, empty one: "4 velden". Blank
// lines are skipped between records, but a file of nothing else has no deals. The character 0x1A
// is accepted at the end, with or without a line end around it; with a record after it, its line
// counts as one of 0 fields.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, Bestanden,
    ::testing::Values(
        Geval{"Heel", Spellen(3), true, 3, ""},
        Geval{"HeelMetLFenLegeRegel", Spellen(2).replace("\r\n", "\n") + "\n" + Record(3), true, 3, ""},
        Geval{"ZesendertigSpellen", Spellen(36), true, 36, ""},
        Geval{"AfgebrokenInEenVeld", Spellen(2) + Record(3).left(50), true, -1, "regel 3: het record is afgebroken"},
        Geval{"AfgebrokenTussenVelden", Spellen(1) + Record(2).left(19), true, -1, "regel 2: 4 velden in plaats van 22"},
        Geval{"KortRecord", Record(1).replace(",\"42\"", "") + Record(2), true, -1, "regel 1: 21 velden in plaats van 22"},
        Geval{"TeLangRecord", Record(1).replace("\"42\"", "\"42\",\"x\"") + Record(2), true, -1, "regel 1: 23 velden"},
        Geval{"GeenSpelnummer", Spellen(1) + Record(2).replace("\"2\"", "\"x7\""), true, -1, "regel 2: spelnummer 'x7'"},
        Geval{"TeveelSpellen", Spellen(37), true, -1, "regel 37: meer dan 36 spellen"},
        // the end-of-file character some editors leave after the last line, alone or behind it
        Geval{"EindtekenNaDeLaatsteRegel", Spellen(3) + "\x1a", true, 3, ""},
        Geval{"EindtekenAchterDeLaatsteRegel", Spellen(3).chopped(2) + "\x1a", true, 3, ""},
        Geval{"EindtekenMetRegeleinde", Spellen(3) + "\x1a\r\n", true, 3, ""},
        Geval{"EindtekenMiddenIn", Spellen(1) + "\x1a\r\n" + Record(2), true, -1, "regel 2: 0 velden in plaats van 22"},
        Geval{"Leeg", QByteArray(), true, -1, "geen spellenverdelingen"},
        Geval{"AlleenWitregels", QByteArray("\r\n  \r\n"), true, -1, "geen spellenverdelingen"},
        Geval{"Ontbreekt", QByteArray(), false, -1, "kan niet worden gelezen"}),
    [](const ::testing::TestParamInfo<Geval>& i) { return std::string(i.param.naam); });

// Replaces what the file held, since WriteOnly truncates; the tests use that to damage and restore
// the same file. The file is closed on return and can be read at once.
void Schrijf(const QString& pad, const QByteArray& inhoud) {
    QFile f(pad);
    // A failed ASSERT leaves just this helper, not the test that called it. It also requires the
    // helper to return void.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}

// A line table of Zitdata.txt: per line its letter, board groups, boards per round and the
// combination-table mark.
QByteArray Zitdata(const std::vector<std::tuple<const char*, int, int, bool, int>>& lijnen) {
    // Seven quoted header lines, then the size of the table as "rows,columns". The 15 has to match
    // the number of cells written per line below.
    QByteArray b = "\"Z\"\r\n\"Z\"\r\n\"01-12-2026\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n" +
                   QByteArray::number(static_cast<int>(lijnen.size())) + ",15\r\n";
    int i = 0;
    for (const auto& [letter, groepen, perRonde, combi, hoogste] : lijnen) {
        // Cell 1 is the line's number, counted from 1, cell 2 its letter, cell 4 the highest
        // board, 5 the board groups, 6 the boards per round and 7 the combination mark.
        // SpellenVanDeLijn below fills the same columns 4 to 7 directly.
        const QByteArray cellen[15] = {QByteArray::number(++i), letter, "8", QByteArray::number(hoogste),
                                       QByteArray::number(groepen), QByteArray::number(perRonde), combi ? "1" : "", "", "", "",
                                       "0", "108", "4", "7", "0"};
        // The table is written row by row with one quoted cell per text line, not as
        // comma-separated rows.
        for (const QByteArray& c : cellen) b += "\"" + c + "\"\r\n";
    }
    return b;
}

TEST(Spelverdmap, EenBeschadigdBestandWeigertDeMapEnNoemtDeLijn) {
    QTemporaryDir tmp;
    // The files have to match the table: line A plays 7 x 3 = 21 boards and line B 6 x 4 = 24,
    // though the highest board given for B is 20. The second file's name differs in letter case
    // from the first and is expected to be found all the same.
    Schrijf(tmp.filePath("Zitdata.txt"), Zitdata({{"A", 7, 3, false, 21}, {"B", 6, 4, false, 20}}));
    Schrijf(tmp.filePath("SPVD-A.txt"), Spellen(21));
    Schrijf(tmp.filePath("spvd-b.TXT"), Spellen(24));
    QString fout;
    auto lijnen = tlm::LeesSpelverdMap(tmp.path(), tmp.filePath("Zitdata.txt"), &fout);
    ASSERT_TRUE(lijnen.has_value()) << fout.toStdString();
    ASSERT_EQ(2u, lijnen->size());
    // Sections are numbered from 1, so the second line, B, is section 2.
    EXPECT_EQ(2, lijnen->at(1).sectie);
    EXPECT_EQ(24u, lijnen->at(1).rijen.size());

    // The cut at 30 characters falls inside the fifth field of board 2. Line A's file is still
    // whole, yet the result has no value at all: one damaged file refuses the folder.
    Schrijf(tmp.filePath("spvd-b.TXT"), Spellen(1) + Record(2).left(30));
    lijnen = tlm::LeesSpelverdMap(tmp.path(), tmp.filePath("Zitdata.txt"), &fout);
    EXPECT_FALSE(lijnen.has_value());
    EXPECT_TRUE(fout.startsWith("lijn B: ")) << fout.toStdString();
    EXPECT_TRUE(fout.contains("spvd-b.TXT', regel 2")) << fout.toStdString();

    // A deal file of a line the session does not have, or no line table at all: refused.
    Schrijf(tmp.filePath("spvd-b.TXT"), Spellen(24));
    // Line B's file has been made whole again, so the refusal can come from the extra file alone.
    Schrijf(tmp.filePath("SPVD-D.txt"), Spellen(12));
    EXPECT_FALSE(tlm::LeesSpelverdMap(tmp.path(), tmp.filePath("Zitdata.txt"), &fout).has_value());
    EXPECT_EQ("lijn D: '" + tmp.filePath("SPVD-D.txt") + "' heeft 12 spellen; de lijn speelt er geen", fout);
    // Takes away the previous cause first; the refusal that follows is then due to the absent line
    // table.
    QFile::remove(tmp.filePath("SPVD-D.txt"));
    QFile::remove(tmp.filePath("Zitdata.txt"));
    EXPECT_FALSE(tlm::LeesSpelverdMap(tmp.path(), tmp.filePath("Zitdata.txt"), &fout).has_value());
    EXPECT_EQ("de lijnen van de zitting zijn niet bekend, '" + tmp.filePath("Zitdata.txt") + "' kan niet worden gelezen", fout);
    // No deal files: nothing to read, the line table is not needed.
    QFile::remove(tmp.filePath("SPVD-A.txt"));
    QFile::remove(tmp.filePath("spvd-b.TXT"));
    lijnen = tlm::LeesSpelverdMap(tmp.path(), tmp.filePath("Zitdata.txt"), &fout);
    // A value holding an empty list means that there was nothing to read, which a caller has to
    // tell apart from a refusal. The reason still holds the text of the previous call, so it is
    // not looked at here.
    ASSERT_TRUE(lijnen.has_value());
    EXPECT_TRUE(lijnen->empty());
}

TEST(Spelverdmap, SpellenVanDeLijn) {
    tlm::TekstTabel t;
    t.maak(4, 15);
    // The arguments follow the order groups, boards per round, mark, highest board; the highest
    // board goes to column 4, before the other three.
    const auto lijn = [&](int i, const char* groepen, const char* perRonde, const char* combi, const char* hoogste) {
        t(i, 5) = groepen, t(i, 6) = perRonde, t(i, 7) = combi, t(i, 4) = hoogste;
    };
    lijn(1, "7", "3", "", "21");      // Howell of 8 pairs: 21 boards in play
    lijn(2, "6", "4", "0", "20");     // 6 pairs, 5 rounds of 4: each pair plays 20 of the 24
    lijn(3, "1", "4", "1", "24");     // a combination table playing boards 21 to 24
    lijn(4, "", "", "", "");
    // The first board and the number of boards, as a pair that gtest can compare in one go.
    const auto s = [&](int i) { return std::pair{tlm::SpellenVanLijn(t, i).eerste, tlm::SpellenVanLijn(t, i).aantal}; };
    // The number is groups x boards per round, starting at board 1: 7 x 3 = 21. A combination
    // table ends at its highest board instead: 1 x 4 boards up to 24 start at 24 - 4 + 1 = 21. The
    // mark "0" counts as no mark. An empty row, and the numbers 5 and 0 outside the four lines,
    // give no boards.
    EXPECT_EQ(s(1), std::pair(1, 21));
    EXPECT_EQ(s(2), std::pair(1, 24));
    EXPECT_EQ(s(3), std::pair(21, 4));
    EXPECT_EQ(s(4), std::pair(1, 0));
    EXPECT_EQ(s(5), std::pair(1, 0));
    EXPECT_EQ(s(0), std::pair(1, 0));
}

// One line's deal file read for a transfer: only the whole file is taken; every other one is
// refused with the file and its line, or the file and both counts.
struct HeelGeval {
    const char* naam;
    QByteArray inhoud;
    // The first board and the number of boards the line plays: {21, 4} stands for boards 21 to 24.
    tlm::LijnSpellen spellen;
    const char* fout;   // the reason after the file's name; null: taken
};

void PrintTo(const HeelGeval& g, std::ostream* os) { *os << g.naam; }

class HeelBestand : public ::testing::TestWithParam<HeelGeval> {};

// Uses the overload that knows which boards the line plays, and compares the whole reason instead
// of a part of it.
TEST_P(HeelBestand, AlleenHeelGaatOver) {
    const HeelGeval& g = GetParam();
    QTemporaryDir tmp;
    const QString pad = tmp.filePath("SPVD-B.txt");
    Schrijf(pad, g.inhoud);
    QString fout;
    const auto rijen = tlm::LeesSPVDbestand(pad, g.spellen, &fout);
    if (!g.fout) {
        ASSERT_TRUE(rijen.has_value()) << fout.toStdString();
        EXPECT_EQ(g.spellen.aantal, static_cast<int>(rijen->size()));
        // The board number is the first field of a row and stays text.
        EXPECT_EQ(QString::number(g.spellen.eerste), rijen->front().at(0));
        return;
    }
    EXPECT_FALSE(rijen.has_value());
    const QString verwacht = QString::fromUtf8(g.fout);
    // A reason that starts with "er zitten" has the quoted path behind it; the others have it in
    // front. Compared as std::string, a difference is printed as readable text.
    EXPECT_EQ((verwacht.startsWith("er zitten") ? verwacht + " '" + pad + "'" : "'" + pad + "'" + verwacht).toStdString(),
              fout.toStdString());
}

// Boards in exactly the order given, so that gaps, repeats and other starting numbers can be made,
// which Spellen cannot do.
QByteArray Nummers(std::initializer_list<int> spellen) {
    QByteArray b;
    for (int s : spellen) b += Record(s);
    return b;
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, HeelBestand,
    ::testing::Values(
        HeelGeval{"Heel", Spellen(24), {1, 24}, nullptr},
        HeelGeval{"HeelInEngelseLetters", Spellen(2).replace("\"AHB5\"", "\"AKJ5\"").replace("\"B1064\"", "\"JT64\""), {1, 2}, nullptr},
        HeelGeval{"Combitafel", Nummers({21, 22, 23, 24}), {21, 4}, nullptr},
        HeelGeval{"AfgebrokenBijEenRecordgrens", Spellen(12), {1, 24}, " heeft 12 spellen; de lijn speelt er 24"},
        HeelGeval{"EenSpelTeveel", Spellen(25), {1, 24}, " heeft 25 spellen; de lijn speelt er 24"},
        HeelGeval{"AfgebrokenInEenRecord", Spellen(12) + Record(13).left(Record(13).indexOf("V5432") + 2), {1, 24},
                  ", regel 13: het record is afgebroken"},
        HeelGeval{"AfgebrokenTussenVelden", Spellen(12) + Record(13).left(Record(13).indexOf(",\"B1064\"")), {1, 24},
                  ", regel 13: 3 velden in plaats van 22"},
        HeelGeval{"SpelTweeKeer", Spellen(24) + Record(1), {1, 24}, ", regel 25: spel 1 komt twee keer voor (ook op regel 1)"},
        HeelGeval{"EindtekenNaDeLaatsteRegel", Spellen(24) + "\x1a", {1, 24}, nullptr},
        HeelGeval{"SpelTweeKeerInPlaatsVanEenAnder", Nummers({1, 1, 3}), {1, 3}, ", regel 2: spel 1 komt twee keer voor (ook op regel 1)"},
        HeelGeval{"Gat", Nummers({1, 2, 3, 5, 6}), {1, 6}, ", regel 4: spel 4 ontbreekt: na spel 3 komt spel 5"},
        HeelGeval{"GroterGat", Nummers({1, 5, 6}), {1, 6}, ", regel 2: spel 2 tot en met 4 ontbreken: na spel 1 komt spel 5"},
        HeelGeval{"EersteOntbreekt", Nummers({2, 3}), {1, 3}, ", regel 1: spel 1 ontbreekt: het bestand begint met spel 2"},
        HeelGeval{"SpelNietVanDeLijn", Nummers({1, 2, 3}), {21, 3}, ", regel 1: spel 1 hoort niet bij de lijn, die spel 21 tot en met 23 speelt"},
        HeelGeval{"OnmogelijkeKaart", Record(1).replace("\"B1064\"", "\"B10X4\"") + Spellen(2).mid(Record(1).size()), {1, 2},
                  ", regel 1: spel 1 is geen geldige spelverdeling: onbekende kaart 'X' in de hand van Noord"},
        HeelGeval{"KaartTweeKeer", Spellen(1) + Record(2).replace("\"A982\"", "\"AH82\""), {1, 2},
                  ", regel 2: spel 2 is geen geldige spelverdeling: de kaart SH komt twee keer voor"},
        HeelGeval{"HandVanTwaalf", Spellen(1) + Record(2).replace("\"42\"", "\"4\""), {1, 2},
                  ", regel 2: spel 2 is geen geldige spelverdeling: de hand van West heeft 12 kaarten in plaats van 13"},
        HeelGeval{"GeenSpelnummer", Spellen(1) + Record(2).replace("\"2\"", "\"\""), {1, 2}, ", regel 2: het spelnummer ontbreekt"},
        HeelGeval{"Leeg", QByteArray(), {1, 24}, "er zitten geen spellenverdelingen in"}),
    [](const ::testing::TestParamInfo<HeelGeval>& i) { return std::string(i.param.naam); });

// Read record by record, a damaged record stands alone: the records after it are read, and
// each fault names its line of the file, so a display can leave out just that board.
TEST(SPVDrecords, EenBeschadigdRecordStaatOpZichzelf) {
    QTemporaryDir tmp;
    const QString pad = tmp.filePath("SPVD-A.txt");
    Schrijf(pad, Record(1) + Record(2).left(40) + "\r\n" + Record(3).replace("\"HV10\"", "\"HVX0\"") + Record(4) + Record(1) +
                     Record(5));
    QString fout;
    const auto records = tlm::LeesSPVDrecords(pad, &fout);
    ASSERT_TRUE(records.has_value()) << fout.toStdString();
    // Damaged records keep their place in the list, each with its reason, so the count equals the
    // lines of the file.
    ASSERT_EQ(6u, records->size());
    QStringList gezien;
    for (const tlm::SPVDrecord& r : *records)
        gezien << QString::number(r.regel) + u'/' + QString::number(r.spel) + u'/' + QString::number(r.velden.size()) + u'/' + r.fout;
    // Per record: line, board, number of fields, reason. A record that cannot be split has board 0
    // and no fields; one with a wrong card or a repeated number keeps its board and its 22 fields.
    // Nothing after the last slash means no fault.
    EXPECT_EQ(QStringList({"1/1/22/", "2/0/0/het record is afgebroken",
                           "3/3/22/spel 3 is geen geldige spelverdeling: onbekende kaart 'X' in de hand van Zuid", "4/4/22/",
                           "5/1/22/spel 1 komt twee keer voor (ook op regel 1)", "6/5/22/"})
                  .join('|')
                  .toStdString(),
              gezien.join('|').toStdString());
    // A file that cannot be opened is the case without a value; damaged records alone do not lead
    // to that.
    EXPECT_FALSE(tlm::LeesSPVDrecords(tmp.filePath("weg.txt"), &fout).has_value());
    EXPECT_EQ("'" + tmp.filePath("weg.txt") + "' kan niet worden gelezen", fout);
}

// What a transfer deletes: every row, or only the sections it writes; a failure changes nothing.
TEST(VulHandRecord, AllesOfAlleenDeGeschrevenLijnen) {
    QTemporaryDir tmp;
    // Puts the table into one sorted string, as section/board/first suit of North/last suit of
    // West. An SQL NULL becomes empty text, as in "2/1/x/". The connection is looked up by name
    // and its handle ends with the call, so none is left when the connection is removed.
    const auto rijen = [] {
        QStringList uit;
        QSqlDatabase db = QSqlDatabase::database("spelverdeling_test");
        QSqlQuery q(db);
        q.exec("SELECT Section, Board, NorthSpades, WestClubs FROM HandRecord ORDER BY Section, Board");
        while (q.next()) uit << q.value(0).toString() + u'/' + q.value(1).toString() + u'/' + q.value(2).toString() + u'/' + q.value(3).toString();
        return uit.join(' ').toStdString();
    };
    {
        // The inner block ends the handle and the query before removeDatabase below, which Qt
        // requires: no object may still use the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "spelverdeling_test");
        db.setDatabaseName(tmp.filePath("v.bws"));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        QString kol;
        for (const char* k : {"NorthSpades", "NorthHearts", "NorthDiamonds", "NorthClubs", "EastSpades", "EastHearts", "EastDiamonds",
                              "EastClubs", "SouthSpades", "SouthHearts", "SouthDiamonds", "SouthClubs", "WestSpades", "WestHearts",
                              "WestDiamonds", "WestClubs"})
            kol += QStringLiteral(", %1 TEXT").arg(k);
        ASSERT_TRUE(q.exec("CREATE TABLE HandRecord (Section INTEGER, Board INTEGER" + kol + ")"));
        // Puts back the same three rows, in sections 1, 2 and 3, before each transfer. Board 7 of
        // section 1 and board 9 of section 3 are not among the boards written, so they show
        // whether old rows were deleted.
        const auto zet = [&] {
            ASSERT_TRUE(q.exec("DELETE FROM HandRecord"));
            ASSERT_TRUE(q.exec("INSERT INTO HandRecord (Section, Board, NorthSpades) VALUES (1, 7, 'AKQ'), (2, 1, 'x'), (3, 9, 'y')"));
        };
        // Section 1 gets boards 1 and 2, section 3 just board 1. Section 2 is left out, so its row
        // shows how far the deleting goes.
        std::vector<tlm::SpelvLijn> ac{{1, {}}, {3, {}}};
        for (int b = 1; b <= 2; ++b) {
            // Splitting on the comma works because no field of Record holds one.
            QStringList r = QString::fromLatin1(Record(b)).trimmed().remove(u'"').split(u',');
            ac[0].rijen.push_back(r);
            if (b == 1) ac[1].rijen.push_back(r);
        }
        zet();
        // An empty text means success.
        EXPECT_EQ("", tlm::Vul_HandRecord(db, ac, tlm::HandRecordVervangen::AlleenDezeLijnen).toStdString());
        // Section 2 keeps its row, while the old boards 7 and 9 are gone. The hands are stored in
        // English letters with one character per card: B1064 becomes JT64.
        EXPECT_EQ("1/1/JT64/42 1/2/JT64/42 2/1/x/ 3/1/JT64/42", rijen());
        zet();
        // Without the last argument the whole table is replaced, the row of section 2 included.
        EXPECT_EQ("", tlm::Vul_HandRecord(db, ac).toStdString());
        EXPECT_EQ("1/1/JT64/42 1/2/JT64/42 3/1/JT64/42", rijen());
        // A row that cannot be written: the deletes are undone as well.
        zet();
        // Has to come after the reset, which itself inserts a row for section 3. ABORT undoes just
        // the failing statement in SQLite, so the earlier deletes and inserts come back only if
        // the transfer rolls back its transaction.
        ASSERT_TRUE(q.exec("CREATE TRIGGER weiger BEFORE INSERT ON HandRecord WHEN NEW.Section = 3 BEGIN SELECT RAISE(ABORT, 'kapot'); END"));
        const QString fout = tlm::Vul_HandRecord(db, ac, tlm::HandRecordVervangen::AlleenDezeLijnen);
        EXPECT_TRUE(fout.startsWith("lijn C, spel 1: ")) << fout.toStdString();
        // The starting rows exactly, without the new boards of section 1, which stands before
        // section 3 in the list.
        EXPECT_EQ("1/7/AKQ/ 2/1/x/ 3/9/y/", rijen());
        db.close();
    }
    QSqlDatabase::removeDatabase("spelverdeling_test");
}

}  // namespace spelverdeling_test
